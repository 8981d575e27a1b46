// The 3D view's data, gathered from the main window: its span, element count and
// section fields, the zG of the section's computation and the mode on display.
#pragma once

#include "results/Frm_EigenVector3D.h"

class Frm_Vorlix;

// The span in cm; the element count of the list, never more than the mode's nodes less
// one (none without a mode); the section by its definition mode, dimensions in cm; the
// mode on display (none when the window shows no mode) and the workflow.
Type_View3DData View3D_Data(Frm_Vorlix &window);
