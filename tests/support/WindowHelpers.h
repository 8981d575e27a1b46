// Helpers shared by the tests of the main window and its pictures.
#pragma once

#include "support/TestSupport.h"

#include "mainwindow/Frm_Vorlix.h"
#include "dialogs/Frm_Options.h"
#include "dialogs/UnitLists.h"
#include "platform/EventInhibit.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace TestSupport {

// The options dialog's choices as the program's defaults give them, vector iteration
// chosen, and the unit factors they name.
inline void ResetOptions()
{
    Frm_Options &options = Frm_Options::Instance();
    options.Set_DefaultOptions();
    options.Set_Method(2);
    Mod_Vorlix::Set_UnitFactors(options);
}

// Gives the picture a drawing area of w x h pixels (device pixels at a ratio of 1).
inline void Size(PictureBox *p, int width, int height)
{
    const int frame = 2 * p->frameWidth();
    p->setFixedSize(width + frame, height + frame);
    TestSupport::FlushEvents();
    ASSERT_EQ(p->image().size(), QSize(width, height) * p->devicePixelRatio());
}

// A simple span of 6 m under 10 kN/m downwards on its axis, typed into the default
// window's fields while events are inhibited.
inline void TypeSimpleSpan(Frm_Vorlix &w)
{
    const Mod_Vorlix::Inhibit_Guard quiet;
    w.Txt_L->setText(QStringLiteral("6"));
    w.Chk_M->setChecked(false);
    w.Chk_q1->setChecked(true);
    w.Txt_q11->setText(QStringLiteral("-10"));
    w.Txt_q12->setText(QStringLiteral("-10"));
    w.Txt_xq11->setText(QStringLiteral("0"));
    w.Txt_xq12->setText(QStringLiteral("1"));
    w.Txt_zq1->setText(QStringLiteral("0"));
}

} // namespace TestSupport
