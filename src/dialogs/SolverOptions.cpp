#include "dialogs/SolverOptions.h"

#include "dialogs/Frm_Options.h"
#include "platform/TextHelpers.h"
#include "core/NumberText.h"

#include <QComboBox>
#include <QRadioButton>

namespace Mod_Vorlix {

int Options_Method(const Frm_Options &options)
{
    return options.Opt_Eigen->isChecked() ? Method_VectorIteration : Method_Bisection;
}

double Options_Tolerance(const Frm_Options &options)
{
    return SafeVal(StdStr(options.Lst_Tolerance->currentText()));
}

long Options_NbIter(const Frm_Options &options)
{
    return static_cast<long>(SafeVal(StdStr(options.Lst_NbIter->currentText())));
}

int Options_Method() { return Options_Method(Frm_Options::Instance()); }
double Options_Tolerance() { return Options_Tolerance(Frm_Options::Instance()); }
long Options_NbIter() { return Options_NbIter(Frm_Options::Instance()); }

Type_SolveOptions Options_Solve()
{
    const Frm_Options &o = Frm_Options::Instance();
    Type_SolveOptions s;
    s.Method = Options_Method(o);
    s.Tolerance = Options_Tolerance(o);
    s.MaxIterations = Options_NbIter(o);
    s.Batch = false;
    return s;
}

} // namespace Mod_Vorlix
