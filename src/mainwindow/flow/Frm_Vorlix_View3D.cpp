#include "mainwindow/View3DData.h"

#include "app/Globals.h"
#include "core/NumberText.h"
#include "core/Profile.h"
#include "mainwindow/Frm_Vorlix.h"
#include "model/Units.h"
#include "platform/TextHelpers.h"

#include <algorithm>

using namespace Mod_Vorlix;

Type_View3DData View3D_Data(Frm_Vorlix &window)
{
    Type_View3DData data;
    data.FileData = Mode_FileData;
    const Mod_Form::Form_Data &f = window.Form();
    data.L = f.L; // cm
    // A mode is on display while its largest component is known; stale results
    // (data changed since) show no mode.
    const Type_Buckling &b = window.Results.Buckling;
    int nodes = 0;
    if (b.Max_ModeComponent > 0.0f && !b.Mode.empty()) {
        data.Mode = b.Mode;
        nodes = std::min(b.Nb_Nodes, int((b.Mode.size() - 1) / 4));
    }
    data.NB = std::clamp(f.NB, 0, std::max(0, nodes - 1));
    // Dimensions in cm as the fields hold them; zG is kept as a display text.
    const double zG = SafeVal(StdStr(window.Section().zG_Tag())) * Coef_Dim;
    data.Section = Mod_TriD::Section_3D(f.Section, f.L, Profile_h, Profile_b, f.Plates.bf1,
                                        f.Plates.bf2, f.Plates.h, f.Sections[2].zS, zG);
    return data;
}
