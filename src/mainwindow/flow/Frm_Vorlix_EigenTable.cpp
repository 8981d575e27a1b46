#include "mainwindow/EigenTableData.h"

#include "app/Globals.h"
#include "core/NumberText.h"
#include "engine/SolverResult.h"
#include "mainwindow/Frm_Vorlix.h"
#include "model/Units.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"

using namespace Mod_Vorlix;

Type_EigenTableData EigenTable_Data(const Frm_Vorlix &window)
{
    Type_EigenTableData data;
    data.FileData = Mode_FileData;
    // A mode is on display while its largest component is known; stale results
    // (data changed since) show no mode.
    if (window.Max_ModeComponent > 0.0f) {
        data.Mode = EigenVector;
        data.Nb_Nodes = Nb_Nodes;
    }
    if (!data.FileData)
        data.L = SafeVal(StdStr(window.Txt_L->text())) * double(Coef_L);
    return data;
}
