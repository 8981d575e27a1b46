#include "mainwindow/EigenTableData.h"

#include "app/Globals.h"
#include "core/NumberText.h"
#include "engine/SolverResult.h"
#include "mainwindow/Frm_Vorlix.h"
#include "model/Units.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"

using namespace Mod_Vorlix;

Type_EigenTableData EigenTable_Data(Frm_Vorlix &window)
{
    Type_EigenTableData data;
    data.FileData = Mode_FileData;
    // A mode is on display while its largest component is known; stale results
    // (data changed since) show no mode.
    const Type_Buckling &b = window.Results.Buckling;
    if (b.Max_ModeComponent > 0.0f) {
        data.Mode = b.Mode;
        data.Nb_Nodes = b.Nb_Nodes;
    }
    if (!data.FileData)
        data.L = window.Form().L; // cm
    return data;
}
