// A form every check accepts, as the window gathers it (lengths in cm, moduli in
// daN/cm2): the span given, 100 elements, a section by its properties, each load at a
// sound place.
#pragma once

#include "model/FormData.h"

namespace TestSupport {

inline Mod_Form::Form_Data SoundForm(double L)
{
    Mod_Form::Form_Data f;
    f.L = L;
    f.NB = 100;
    f.E = 2.1e6;
    f.Nu = 0.3;
    f.G = 8.08e5;
    f.Section = Mod_Form::Mode_Properties;
    f.Sections[3] = {600, 20, 1.2e5, 0, 0};
    f.xfint1 = f.xfint2 = 0.5;
    for (auto &q : f.q)
        q.xq2 = 1.0;
    for (auto &F : f.F)
        F.xf = 0.5;
    f.xfC = 0.5;
    return f;
}

} // namespace TestSupport
