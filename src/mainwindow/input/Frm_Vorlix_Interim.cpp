// Call points of the redraws whose real bodies come with the pictures. Until then the
// diagrams are only erased. The code that builds each one removes it from here.
#include "mainwindow/Frm_Vorlix.h"

void Frm_Vorlix::Tracer_Efforts() { Img_Forces->Cls(); }
