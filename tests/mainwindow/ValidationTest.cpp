// Validation of the beam description: every check just inside and just outside its
// bound, the order of the checks, non-numeric texts in each kind of field, and the
// section command's own messages.
//
// Default beam: 10 m in m, 100 elements, E in MPa, heights in cm, Iz and It in cm4,
// Iw in cm6, point loads in kN, spring stiffnesses in kN/m, kN.m/rd ...
#include "ValidationFixture.h"

#include "platform/RestraintCombo.h"

#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTabWidget>

#include <functional>

namespace {

using Set = std::function<void(Frm_Vorlix &)>;

struct Check {
    const char *what;
    Set set;
    const char *message; // left in Msg_Error; nullptr: the data pass
    const char *field;   // the field shown selected and focused; nullptr: none
    int page;            // page in front afterwards
};

// Writes a text into a field found by name.
Set Write(const char *field, const char *text)
{
    return [=](Frm_Vorlix &f) {
        QWidget *c = f.findChild<QWidget *>(QLatin1String(field));
        ASSERT_NE(c, nullptr) << field;
        if (auto *list = qobject_cast<RestraintCombo *>(c))
            list->SetText(QString::fromUtf8(text));
        else
            qobject_cast<QLineEdit *>(c)->setText(QString::fromUtf8(text));
    };
}

// A restraint list in the spring state holding `text`.
Set Spring(const char *list, const char *text)
{
    return [=](Frm_Vorlix &f) {
        auto *l = f.findChild<RestraintCombo *>(QLatin1String(list));
        ASSERT_NE(l, nullptr) << list;
        l->SetListIndex(RestraintCombo::Spring);
        l->SetText(QString::fromUtf8(text));
    };
}

// Chooses item `index` of a list (a restraint list's own index semantics).
Set Index(const char *list, int index)
{
    return [=](Frm_Vorlix &f) {
        QComboBox *l = f.findChild<QComboBox *>(QLatin1String(list));
        if (auto *restraint = qobject_cast<RestraintCombo *>(l))
            restraint->SetListIndex(index);
        else
            l->setCurrentIndex(index);
    };
}

Set Tick(const char *box)
{
    return [=](Frm_Vorlix &f) { f.findChild<QCheckBox *>(QLatin1String(box))->setChecked(true); };
}

Set Choose(const char *button)
{
    return [=](Frm_Vorlix &f) { f.findChild<QRadioButton *>(QLatin1String(button))->setChecked(true); };
}

// A step as a project file reader takes it: no change handling runs.
Set Quiet(Set step)
{
    return [=](Frm_Vorlix &f) {
        Mod_Vorlix::Inhibit_Events = true;
        step(f);
        Mod_Vorlix::Inhibit_Events = false;
    };
}

// The section-mode panel k on display.
Set Panel(int k)
{
    return [=](Frm_Vorlix &f) {
        auto *panels = qobject_cast<QStackedWidget *>(f.Img_TabSection[k]->parentWidget());
        ASSERT_NE(panels, nullptr);
        panels->setCurrentWidget(f.Img_TabSection[k]);
    };
}

Set All(std::initializer_list<Set> steps)
{
    std::vector<Set> v(steps);
    return [v](Frm_Vorlix &f) {
        for (const Set &s : v)
            s(f);
    };
}

const char *const Pass = nullptr;

} // namespace

TEST_F(DefaultWindowTest, EveryCheckPassesJustInsideItsBoundAndFailsJustOutside)
{
    const Check checks[] = {
        // ---- beam page: L/N from 1 to 300 cm, E 1000 to 1E7 daN/cm2, nu 0.1 to 0.5
        {"the defaults", [](Frm_Vorlix &) {}, Pass, nullptr, 0},
        {"L just above 0.9999 m", Write("Txt_L", "0.99995"), Pass, nullptr, 0},
        {"L below 0.9999 m", Write("Txt_L", "0.9998"), "L/N : M49 (0.01 to 3 m)", "Txt_L", 0},
        {"L 300.02 m", Write("Txt_L", "300.02"), Pass, nullptr, 0},
        {"L 300.04 m", Write("Txt_L", "300.04"), "L/N : M49 (0.01 to 3 m)", "Txt_L", 0},
        {"L bounds follow N", All({Index("Txt_NB", 3), Write("Txt_L", "1.999")}), "L/N : M49 (0.01 to 3 m)",
         "Txt_L", 0},
        {"L with N 200", All({Index("Txt_NB", 3), Write("Txt_L", "1.99985")}), Pass, nullptr, 0},
        {"L empty", Write("Txt_L", ""), "M42", "Txt_L", 0},
        {"L infinite", Write("Txt_L", "1E999"), "M42", "Txt_L", 0},
        {"no element count", Index("Txt_NB", -1), "M42", "Txt_NB", 0},
        {"E 99 MPa", Write("Txt_E", "99"), "M49 (100 to 1E+06 MPa)", "Txt_E", 0},
        {"E 99.995 MPa", Write("Txt_E", "99.995"), Pass, nullptr, 0},
        {"E 1000100 MPa", Write("Txt_E", "1000100"), Pass, nullptr, 0},
        {"E 1000200 MPa", Write("Txt_E", "1000200"), "M49 (100 to 1E+06 MPa)", "Txt_E", 0},
        {"E not a number", Write("Txt_E", "2.1E"), "M42", "Txt_E", 0},
        {"nu 0.5", Write("Txt_Nu", "0.5"), Pass, nullptr, 0},
        {"nu 0.5001", Write("Txt_Nu", "0.5001"), "M49 (0.1 to 0.5)", "Txt_Nu", 0},
        {"nu 0.099995", Write("Txt_Nu", "0.099995"), Pass, nullptr, 0},
        {"nu 0.09998", Write("Txt_Nu", "0.09998"), "M49 (0.1 to 0.5)", "Txt_Nu", 0},
        {"nu with the other separator", Write("Txt_Nu", "0,3"), "M42", "Txt_Nu", 0},
        {"G is not checked", Quiet(Write("Txt_G", "")), Pass, nullptr, 0},
        {"catalogue members are not checked", Write("Txt_Iz[1]", ""), Pass, nullptr, 0},
        // ---- section by properties: Iz 1E-4.., It 1E-3.., Iw 0..1E15, |betaz| ..150 cm
        {"properties as created", Choose("Opt_Properties"), Pass, nullptr, 0},
        {"Iz 0.0001 cm4", All({Choose("Opt_Properties"), Write("Txt_Iz[3]", "0.0001")}), Pass,
         nullptr, 0},
        {"Iz 0.00009 cm4", All({Choose("Opt_Properties"), Write("Txt_Iz[3]", "0.00009")}), "M49 (0.0001 to 1E+10 cm4)",
         "Txt_Iz[3]", 0},
        {"Iz in mm4", All({Choose("Opt_Properties"), [](Frm_Vorlix &) { Mod_Vorlix::Coef_Izt = 1e-4f; },
                           Write("Txt_Iz[3]", "0.9")}),
         "M49 (1 to 1E+14 cm4)", "Txt_Iz[3]", 0},
        {"It 0.001 cm4", All({Choose("Opt_Properties"), Write("Txt_It[3]", "0.001")}), Pass,
         nullptr, 0},
        {"It 0.00099 cm4", All({Choose("Opt_Properties"), Write("Txt_It[3]", "0.00099")}), "M49 (0.001 to 1E+10 cm4)",
         "Txt_It[3]", 0},
        {"Iw 0", All({Choose("Opt_Properties"), Write("Txt_Iw[3]", "0")}), Pass, nullptr, 0},
        {"Iw 1.0002E15 cm6", All({Choose("Opt_Properties"), Write("Txt_Iw[3]", "1.0002E15")}),
         "M49 (0 to 1E+15 cm6)", "Txt_Iw[3]", 0},
        {"betaz -150", All({Choose("Opt_Properties"), Write("Txt_Betaz[3]", "-150")}), Pass,
         nullptr, 0},
        {"betaz -151", All({Choose("Opt_Properties"), Write("Txt_Betaz[3]", "-151")}), "M49 (-150 to 150 cm)",
         "Txt_Betaz[3]", 0},
        {"betaz 150.02", All({Choose("Opt_Properties"), Write("Txt_Betaz[3]", "150.02")}), "M49 (-150 to 150 cm)",
         "Txt_Betaz[3]", 0},
        {"numbers before ranges", All({Choose("Opt_Properties"), Write("Txt_Iz[3]", "0"),
                                       Write("Txt_Iw[3]", "nan")}),
         "M42", "Txt_Iw[3]", 0},
        {"dimensions not computed",
         All({Choose("Opt_Dimensions"), Panel(2), Write("Txt_Iz[2]", " ")}),
         "M95", "Txt_Iz[2]", 0},
        // ---- restraints page
        {"end height empty", Write("Txt_zend2", ""), "M42", "Txt_zend2", 1},
        {"unticked point height", Write("Txt_zint_p2", "-"), "M42", "Txt_zint_p2", 1},
        {"unticked position", Write("Txt_xfint1", ""), "M42", "Txt_xfint1", 1},
        {"spring just chosen", Spring("Lst_t1", "0"), Pass, nullptr, 0},
        {"spring typed", Spring("Lst_tp2", "500"), Pass, nullptr, 0},
        {"spring empty", Spring("Lst_v1", ""), "M42", "Lst_v1", 1},
        {"spring not a number", Spring("Lst_vi_c", "5x"), "M42", "Lst_vi_c", 1},
        {"negative spring", Spring("Lst_vp2", "-5"), "M49 (at least 0 kN.m)", "Lst_vp2", 1},
        {"spring -1 is not rigid", Spring("Lst_ti_p1", "-1"), "M49 (at least 0 kN.m/rd)", "Lst_ti_p1", 1},
        {"continuous v and theta fixed",
         All({Tick("Chk_Continuous"), Index("Lst_vi_c", 1), Index("Lst_ti_c", 1)}), "M26",
         nullptr, 3},
        {"continuous v' and theta fixed",
         All({Tick("Chk_Continuous"), Index("Lst_vpi_c", 1), Index("Lst_ti_c", 1)}), "M26",
         nullptr, 3},
        {"continuous v and v' fixed",
         All({Tick("Chk_Continuous"), Index("Lst_vi_c", 1), Index("Lst_vpi_c", 1)}), Pass,
         nullptr, 0},
        {"unticked continuous", All({Index("Lst_vi_c", 1), Index("Lst_ti_c", 1)}), Pass, nullptr,
         0},
        {"restraint height 250 cm", Write("Txt_zend1", "250"), Pass, nullptr, 0},
        {"restraint height 250.03 cm", Write("Txt_zend1", "250.03"), "M50", "Txt_zend1", 1},
        {"restraint height -250.03 cm", Write("Txt_zint_c", "-250.03"), "M50", "Txt_zint_c", 1},
        {"restraint heights in mm", All({[](Frm_Vorlix &) { Mod_Vorlix::Coef_Dim = 0.1f; },
                                         Write("Txt_zint_p1", "2500.3")}),
         "M50", "Txt_zint_p1", 1},
        {"position 1", Write("Txt_xfint2", "1"), "M50", "Txt_xfint2", 1},
        {"position 0.96", Write("Txt_xfint1", "0.96"), "M55", "Txt_xfint1", 1},
        {"position 0", Write("Txt_xfint1", "0"), "M55", "Txt_xfint1", 1},
        {"position 0.05", Write("Txt_xfint1", "0.05"), Pass, nullptr, 0},
        {"position 0.95", Write("Txt_xfint2", "0.95"), Pass, nullptr, 0},
        {"negative position", Write("Txt_xfint2", "-0.5"), "M55", "Txt_xfint2", 1},
        {"restraints too close", All({Tick("Chk_Punctual1"), Tick("Chk_Punctual2"),
                                      Write("Txt_xfint1", "0.3"), Write("Txt_xfint2", "0.33")}),
         "M54", "Txt_xfint2", 1},
        {"restraints 0.05 apart", All({Tick("Chk_Punctual1"), Tick("Chk_Punctual2"),
                                       Write("Txt_xfint1", "0.3"), Write("Txt_xfint2", "0.35")}),
         Pass, nullptr, 0},
        {"one restraint ticked", All({Tick("Chk_Punctual1"), Write("Txt_xfint1", "0.3"),
                                      Write("Txt_xfint2", "0.33")}),
         Pass, nullptr, 0},
        // ---- loads page: every field a number, heights up to L/4, positions 0 to 1
        {"unticked force empty", Write("Txt_F2", ""), "M42", "Txt_F2", 2},
        {"point moment position", Write("Txt_xfC", "x"), "M42", "Txt_xfC", 2},
        {"point moment position 2", Write("Txt_xfC", "2"), Pass, nullptr, 0},
        {"psi is not checked", Write("Txt_Psi", ""), Pass, nullptr, 0},
        {"load height -250 cm", Write("Txt_zq1", "-250"), Pass, nullptr, 0},
        {"load height -250.03 cm", Write("Txt_zq1", "-250.03"), "M49 (-250 to 250 cm)", "Txt_zq1", 2},
        {"point load height", Write("Txt_zF3", "250.03"), "M49 (-250 to 250 cm)", "Txt_zF3", 2},
        {"position 1.00005", Write("Txt_xf1", "1.00005"), Pass, nullptr, 0},
        {"position 1.001", Write("Txt_xf1", "1.001"), "M49 (0 to 1)", "Txt_xf1", 2},
        {"negative load position", Write("Txt_xq12", "-0.2"), "M49 (0 to 1)", "Txt_xq12", 2},
        {"load numbers before ranges", All({Write("Txt_zq1", "-300"), Write("Txt_F3", "")}), "M42",
         "Txt_F3", 2},
        // ---- the first failure stops the pass
        {"beam before restraints", All({Write("Txt_zend1", ""), Write("Txt_E", "99")}), "M49 (100 to 1E+06 MPa)",
         "Txt_E", 0},
        {"restraints before loads", All({Write("Txt_xf3", "7"), Write("Txt_xfint1", "0.99")}), "M55",
         "Txt_xfint1", 1},
    };
    for (const Check &c : checks) {
        SCOPED_TRACE(c.what);
        FreshWindow(3);
        c.set(*w);
        Mod_Vorlix::Msg_Error.clear();
        const bool ok = w->Checks().IsDataOK();
        EXPECT_FALSE(Mod_Vorlix::Inhibit_Events); // a validation puts back the value it found
        EXPECT_TRUE(ui.messages.isEmpty()); // the callers show the message
        if (!c.message) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(Mod_Vorlix::Msg_Error, "");
            EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 3);
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(Mod_Vorlix::Msg_Error, c.message);
        EXPECT_EQ(w->Tab_Vorlix->currentIndex(), c.page);
        if (c.field) {
            QWidget *field = w->findChild<QWidget *>(QLatin1String(c.field));
            ASSERT_NE(field, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return HasFocus(field); }, 2000));
            EXPECT_EQ(SelectedText(field), Text(field));
        }
    }
}

TEST_F(DefaultWindowTest, ARefusedPlateIsShownOnceByTheSectionCommandAndFailsTheBeam)
{
    FreshWindow(3);
    w->Opt_Dimensions->setChecked(true);
    w->Txt_tf1->setText(QStringLiteral("0")); // flange thickness from 0.1 cm
    ShowComputedSection(); // the plates' edit emptied the computed section: as if computed
    EXPECT_FALSE(w->Checks().IsDataOK());
    EXPECT_EQ(Mod_Vorlix::Msg_Error, ""); // nothing more for the caller to show
    EXPECT_EQ(Shown(), "M49 (0.1 to 20 cm)");
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 0);
    EXPECT_FALSE(Mod_Vorlix::Inhibit_Events);

    w->Checks().Refresh_LoadsDiagrams();
    EXPECT_EQ(Shown(), "M49 (0.1 to 20 cm) | M49 (0.1 to 20 cm)"); // the command again, and no box of the caller's

    w->Txt_tf1->setText(QStringLiteral("1.07"));
    ShowComputedSection();
    EXPECT_TRUE(w->Checks().IsDataOK());
}

// Quantities that cannot be negative, pasted negative (the key filter lets no minus
// sign through): Proceed refuses each with the message of its range check, the page
// of the field in front and the field selected; nothing reaches the engine.
TEST_F(DefaultWindowTest, NegativeValuesAreRefusedBeforeTheEngineSeesThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Mod_Vorlix::Path_FileVRX = dir.filePath(QStringLiteral("Vorlix.VRX"));
    // Plates as a project file would set them: the section command then checks them.
    // The lower flange is a field of its own only on the mono-symmetric page (1).
    auto plate = [](const char *field, const char *text, int shape = 0) {
        return All({Choose("Opt_Dimensions"), Panel(2),
                    Quiet([shape](Frm_Vorlix &f) { f.Tab_Dim->setCurrentIndex(shape); }),
                    Quiet(Write(field, text))});
    };
    const Check checks[] = {
        {"span", Write("Txt_L", "-10"), "L/N : M49 (0.01 to 3 m)", "Txt_L", 0},
        {"E", Write("Txt_E", "-210000"), "M49 (100 to 1E+06 MPa)", "Txt_E", 0},
        {"nu typed", Write("Txt_Nu", "-0.3"), "M49 (0.1 to 0.5)", "Txt_Nu", 0},
        {"G typed", All({Choose("Opt_G"), Write("Txt_G", "-80000")}), "M49 (at least 0 MPa)", "Txt_G", 0},
        {"G as read from a file", Quiet(Write("Txt_G", "-80769")), "M49 (at least 0 MPa)", "Txt_G", 0},
        {"Iz", All({Choose("Opt_Properties"), Panel(3), Write("Txt_Iz[3]", "-603.78")}), "M49 (0.0001 to 1E+10 cm4)",
         "Txt_Iz[3]", 0},
        {"It", All({Choose("Opt_Properties"), Panel(3), Write("Txt_It[3]", "-19.868")}), "M49 (0.001 to 1E+10 cm4)",
         "Txt_It[3]", 0},
        {"Iw", All({Choose("Opt_Properties"), Panel(3), Write("Txt_Iw[3]", "-126332")}), "M49 (0 to 1E+15 cm6)",
         "Txt_Iw[3]", 0},
        {"h", plate("Txt_h", "-30"), "M49 (at least 0 cm)", "Txt_h", 0},
        {"bf1", plate("Txt_bf1", "-15"), "M49 (at least 0 cm)", "Txt_bf1", 0},
        {"tf1", plate("Txt_tf1", "-1.07"), "M49 (at least 0 cm)", "Txt_tf1", 0},
        {"r1", plate("Txt_r1", "-1.5"), "M49 (at least 0 cm)", "Txt_r1", 0},
        {"bf2", plate("Txt_bf2", "-15", 1), "M49 (at least 0 cm)", "Txt_bf2", 0},
        {"tf2", plate("Txt_tf2", "-1.07", 1), "M49 (at least 0 cm)", "Txt_tf2", 0},
        {"r2", plate("Txt_r2", "-1.5", 1), "M49 (at least 0 cm)", "Txt_r2", 0},
        {"tw", plate("Txt_tw", "-0.71"), "M49 (at least 0 cm)", "Txt_tw", 0},
    };
    for (const Check &c : checks) {
        SCOPED_TRACE(c.what);
        FreshWindow(3);
        c.set(*w);
        if (w->Opt_Dimensions->isChecked())
            ShowComputedSection(); // computed before the plate was read
        ui.messages.clear();
        QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
        EXPECT_EQ(Shown(), c.message);
        EXPECT_EQ(w->Tab_Vorlix->currentIndex(), c.page);
        QWidget *field = w->findChild<QWidget *>(QLatin1String(c.field));
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return HasFocus(field); }, 2000));
        EXPECT_EQ(SelectedText(field), Text(field));
        EXPECT_FALSE(QFile::exists(Mod_Vorlix::Path_FileVRX));
        EXPECT_EQ(w->Txt_mucr->text(), QStringLiteral("0"));
        EXPECT_TRUE(Mod_Vorlix::Msg_Error.empty());
    }
}
