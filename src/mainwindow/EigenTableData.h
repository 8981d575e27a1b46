// The eigenvector table's data, gathered from where the main window keeps the
// results of the last computation.
#pragma once

#include "results/Frm_EigenVector.h"

class Frm_Vorlix;

// The mode on display (none when the window shows no mode), its node count, the
// span in cm read from the beam page (not read in the file-data workflow) and the
// workflow.
Type_EigenTableData EigenTable_Data(Frm_Vorlix &window);
