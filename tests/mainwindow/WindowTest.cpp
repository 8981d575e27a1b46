// The pages and their controls, the unit labels, the section panels, the shared
// diagram frame, Select_Text, and the internal forces read from the loads page.
#include "WindowFixture.h"
#include "support/TestSupport.h"

#include "app/Progress.h"
#include "dialogs/Frm_Options.h"

#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

// Every control of the pages, by the page whose top frame holds it.
const std::vector<std::pair<int, std::vector<const char *>>> kPages = {
    {0, {"Cdr_Trad[1]", "Cdr_Trad[2]", "Cdr_Trad[3]", "Txt_L", "Unit_L[0]", "Txt_NB", "Txt_E",
         "Txt_G", "Txt_Nu", "Unit_EG[0]", "Unit_EG[1]", "Opt_G", "Opt_Nu", "Opt_Catalogue",
         "Opt_Dimensions", "Opt_Properties", "Img_Section", "Cdr_TabSection", "Img_TabSection[1]",
         "Img_TabSection[2]", "Img_TabSection[3]", "Lbl_SelectedProfile", "Cmd_Catalogue",
         "Cmd_Dimensions", "Cmd_MoreProperties", "Txt_Iz[1]", "Txt_Iz[2]", "Txt_Iz[3]",
         "Txt_It[1]", "Txt_It[2]", "Txt_It[3]", "Txt_Iw[1]", "Txt_Iw[2]", "Txt_Iw[3]",
         "Txt_Betaz[1]", "Txt_Betaz[2]", "Txt_Betaz[3]", "Txt_zS[1]", "Txt_zS[2]", "Txt_h",
         "Txt_bf1", "Txt_tf1", "Txt_bf2", "Txt_tf2", "Txt_tw", "Txt_r1", "Txt_r2", "Unit_Izt[0]",
         "Unit_Izt[1]", "Unit_Izt[2]", "Unit_Izt[3]", "Unit_Izt[4]", "Unit_Izt[5]", "Unit_Iw[0]",
         "Unit_Iw[1]", "Unit_Iw[2]", "Unit_Dim[0]", "Unit_Dim[1]", "Unit_Dim[2]", "Unit_Dim[3]",
         "Unit_Dim[4]", "Unit_Dim[5]", "Unit_Dim[6]", "Unit_Dim[7]", "Unit_Dim[8]", "Unit_Dim[9]",
         "Unit_Dim[10]", "Unit_Dim[21]", "Unit_Dim[22]", "Lbl_Trad[0]", "Lbl_Trad[1]",
         "Lbl_Trad[2]", "Lbl_Trad[3]", "Lbl_Trad[4]"}},
    {1, {"Cdr_Trad[5]", "Cdr_Trad[6]", "Cdr_Trad[7]", "Cdr_Trad[8]", "Cdr_Trad[9]", "Cdr1[0]",
         "Cdr1[1]", "Lst_v1", "Lst_t1", "Lst_vp1", "Lst_tp1", "Unit_v1", "Unit_t1", "Unit_vp1",
         "Unit_tp1", "Txt_zend1", "Unit_Dim[11]", "Lst_v2", "Lst_t2", "Lst_vp2", "Lst_tp2",
         "Unit_v2", "Unit_t2", "Unit_vp2", "Unit_tp2", "Txt_zend2", "Unit_Dim[12]",
         "Chk_Continuous", "Lst_vi_c", "Lst_ti_c", "Lst_vpi_c", "Unit_vi_c", "Unit_ti_c",
         "Unit_vpi_c", "Txt_zint_c", "Unit_Dim[15]", "Chk_Punctual1", "Chk_Punctual2",
         "Txt_xfint1", "Txt_zint_p1", "Unit_Dim[13]", "Lst_vi_p1", "Lst_ti_p1", "Unit_vi_p1",
         "Unit_ti_p1", "Txt_xfint2", "Txt_zint_p2", "Unit_Dim[14]", "Lst_vi_p2", "Lst_ti_p2",
         "Unit_vi_p2", "Unit_ti_p2", "Lbl_Trad[5]", "Lbl_Trad[11]", "Cmd_Help[5]",
         "Cmd_Help[6]"}},
    {2, {"Cdr_Trad[11]", "Cdr_Trad[12]", "Cdr_Trad[13]", "Cdr_Trad[14]", "Cdr_Trad[15]",
         "Cdr_Trad[16]", "Cdr_Trad[17]", "Opt_AA", "Opt_EA", "Opt_EL", "Opt_EE", "Chk_M",
         "Txt_M1", "Txt_M2", "Unit_M[0]", "Unit_M[1]", "Txt_Psi", "Opt_M2", "Opt_Psi", "Chk_q1",
         "Txt_q11", "Txt_xq11", "Txt_q12", "Txt_xq12", "Txt_zq1", "Unit_q[0]", "Unit_q[1]",
         "Unit_Dim[16]", "Chk_q2", "Txt_q21", "Txt_xq21", "Txt_q22", "Txt_xq22", "Txt_zq2",
         "Unit_q[2]", "Unit_q[3]", "Unit_Dim[17]", "Chk_F1", "Chk_F2", "Chk_F3", "Txt_F1",
         "Txt_F2", "Txt_F3", "Txt_xf1", "Txt_xf2", "Txt_xf3", "Txt_zF1", "Txt_zF2", "Txt_zF3",
         "Unit_F[0]", "Unit_F[1]", "Unit_F[2]", "Unit_Dim[18]", "Unit_Dim[19]", "Unit_Dim[20]",
         "Chk_CC", "Txt_CC", "Txt_xfC", "Unit_M[2]", "Img_Loads", "Cmd_RefreshForces",
         "Img_Forces", "Chk_EffM", "Chk_EffV", "Cmd_RefreshMV", "Txt_Mmax[1]", "Lbl_xfMmax[1]",
         "Unit_M[5]", "Cmd_Help[1]", "Cmd_Help[2]", "Cmd_Help[3]", "Cmd_Help[4]", "Lbl_Trad[6]",
         "Lbl_Trad[7]"}},
    {3, {"Cmd_Proceed", "Cdr_Trad[19]", "Cdr_Trad[20]", "Cdr_Trad[21]", "Lbl_Method",
         "Lbl_Tolerance", "Lbl_Trad[10]", "Txt_mucr", "Lbl_Iteration", "Lbl_CurrentValue",
         "Lbl_Comment", "Cmd_StopProcess", "Lbl_Trad[8]", "Lbl_Trad[9]", "Txt_Mmax[0]",
         "Lbl_xfMmax[0]", "Txt_Mcr", "Unit_M[3]", "Unit_M[4]", "Img_Eigenmode", "Chk_v", "Chk_t",
         "Chk_vp", "Chk_tp", "Cmd_Draw3D", "Cmd_EditEigen", "Cmd_RefreshEigen"}},
};
// Maps each page to the Cdr_Trad index of its top frame: page 0 uses Cdr_Trad[0], page 1 uses [4],
// page 2 uses [10] and page 3 uses [18]. It is indexed by the page numbers in kPages, which run
// from 0 to 3.
const int kTopFrame[4] = {0, 4, 10, 18};

} // namespace

TEST_F(MainWindowTest, EveryControlSitsInItsPagesTopFrameUnderItsOwnName)
{
    for (const auto &[page, names] : kPages) {
        QGroupBox *top = w->Cdr_Trad[kTopFrame[page]];
        ASSERT_NE(top, nullptr);
        // The page's own widget must find the member itself by its object name. That proves the
        // frame sits on that page, and not just that a widget with the same name exists somewhere.
        EXPECT_EQ(w->Tab_Vorlix->widget(page)->findChild<QGroupBox *>(top->objectName()), top);
        for (const char *name : names) {
            // This searches the whole window rather than the page, so a name used twice anywhere
            // gives a count above one.
            const auto found = w->findChildren<QWidget *>(QLatin1String(name));
            // ASSERT rather than EXPECT: if the name is missing, found.front() on the next line
            // would be invalid. A duplicated name fails here before a wrong control can be
            // checked.
            ASSERT_EQ(found.size(), 1) << name;
            // isAncestorOf looks through any depth of nesting. A control inside an inner frame,
            // such as Lst_ti_p1 inside Cdr1[0] inside Cdr_Trad[8], still counts as under the
            // page's top frame.
            EXPECT_TRUE(top->isAncestorOf(found.front())) << name << " on page " << page;
        }
    }
    // Frames nested as the pages describe them.
    EXPECT_TRUE(w->Cdr_Trad[7]->isAncestorOf(w->Cdr_Trad[8]));
    EXPECT_TRUE(w->Cdr_Trad[7]->isAncestorOf(w->Cdr_Trad[9]));
    EXPECT_TRUE(w->Cdr_Trad[8]->isAncestorOf(w->Cdr1[0]));
    EXPECT_TRUE(w->Cdr_Trad[8]->isAncestorOf(w->Cdr1[1]));
    EXPECT_TRUE(w->Cdr1[0]->isAncestorOf(w->Lst_ti_p1));
    EXPECT_TRUE(w->Cdr_Trad[9]->isAncestorOf(w->Lst_vpi_c));
    // Each of the three section panels, numbered from 1, sits under Cdr_TabSection.
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(w->Cdr_TabSection->isAncestorOf(w->Img_TabSection[k]));
    EXPECT_TRUE(w->Img_TabSection[2]->isAncestorOf(w->Txt_Iz[2]));
    // Txt_Mmax[1] belongs to the diagram frame Cdr_Trad[17], which starts on the loads page, while
    // Txt_Mmax[0] stays on the results page.
    EXPECT_TRUE(w->Cdr_Trad[17]->isAncestorOf(w->Txt_Mmax[1]));
    EXPECT_TRUE(w->Cdr_Trad[20]->isAncestorOf(w->Txt_Mmax[0]));
    // Members are the named controls.
    EXPECT_EQ(w->findChild<QWidget *>(QStringLiteral("Txt_Betaz[3]")), w->Txt_Betaz[3]);
    // Unit_Dim[22] is the highest index listed in kPages, so the member array reaches that far.
    EXPECT_EQ(w->findChild<QWidget *>(QStringLiteral("Unit_Dim[22]")), w->Unit_Dim[22]);
    EXPECT_EQ(w->findChild<QWidget *>(QStringLiteral("Cmd_Help[6]")), w->Cmd_Help[6]);
}

TEST_F(MainWindowTest, NamedAccessorsAreTheIndexedControlsTheyStandFor)
{
    // Compares object names as std::string so that a failure prints both names.
    auto name = [](const QWidget *control) { return control->objectName().toStdString(); };
    EXPECT_EQ(name(w->Diagram_Frame()), "Cdr_Trad[17]");
    EXPECT_EQ(name(w->NoRestraint_Notice()), "Lbl_Trad[5]");
    EXPECT_EQ(name(w->Mmax_Unit(0)), "Unit_M[3]");
    EXPECT_EQ(name(w->Mmax_Unit(1)), "Unit_M[5]");
    EXPECT_EQ(name(w->Mcr_Unit()), "Unit_M[4]");
    // The flange captions and units, in the order width, thickness, root radius.
    const char *const captions[2][3] = {{"Lbl[31]", "Lbl[32]", "Lbl[68]"},
                                        {"Lbl[33]", "Lbl[34]", "Lbl[69]"}};
    const char *const units[2][3] = {{"Unit_Dim[3]", "Unit_Dim[4]", "Unit_Dim[21]"},
                                     {"Unit_Dim[5]", "Unit_Dim[6]", "Unit_Dim[22]"}};
    // Flanges are numbered 1 and 2 and map to rows 0 and 1 of the tables above. k runs from 0 to 2
    // in the order width, thickness, root radius.
    for (int flange = 1; flange <= 2; ++flange)
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(name(w->Flange_Caption(flange, k)), captions[flange - 1][k]);
            EXPECT_EQ(name(w->Flange_Unit(flange, k)), units[flange - 1][k]);
        }
}

TEST_F(MainWindowTest, UnitLabelsShowTheUnitsChosenInTheOptions)
{
    Frm_Options &o = Frm_Options::Instance();
    auto unitOf = [](QComboBox *list) { return list->currentText(); };
    // Each member array is copied into a vector through begin and end, so every slot of the array
    // is checked, including slots that kPages never lists.
    const std::pair<std::vector<QLabel *>, QComboBox *> groups[] = {
        {{std::begin(w->Unit_L), std::end(w->Unit_L)}, o.Lst_Unit_L},
        {{std::begin(w->Unit_EG), std::end(w->Unit_EG)}, o.Lst_Unit_EG},
        {{std::begin(w->Unit_Izt), std::end(w->Unit_Izt)}, o.Lst_Unit_Izt},
        {{std::begin(w->Unit_Iw), std::end(w->Unit_Iw)}, o.Lst_Unit_Iw},
        {{std::begin(w->Unit_Dim), std::end(w->Unit_Dim)}, o.Lst_Unit_Dim},
        {{std::begin(w->Unit_M), std::end(w->Unit_M)}, o.Lst_Unit_M},
        {{std::begin(w->Unit_F), std::end(w->Unit_F)}, o.Lst_Unit_F},
        {{std::begin(w->Unit_q), std::end(w->Unit_q)}, o.Lst_Unit_q},
        {{w->Unit_v1, w->Unit_v2, w->Unit_vi_p1, w->Unit_vi_p2}, o.Lst_Unit_v},
        {{w->Unit_t1, w->Unit_t2, w->Unit_ti_p1, w->Unit_ti_p2}, o.Lst_Unit_t},
        {{w->Unit_vp1, w->Unit_vp2}, o.Lst_Unit_vp},
        {{w->Unit_tp1, w->Unit_tp2}, o.Lst_Unit_tp},
        {{w->Unit_vi_c}, o.Lst_Unit_v_c},
        {{w->Unit_ti_c}, o.Lst_Unit_t_c},
        {{w->Unit_vpi_c}, o.Lst_Unit_vp_c},
    };
    for (const auto &[labels, list] : groups)
        for (size_t k = 0; k < labels.size(); ++k) {
            // An empty array slot stops the test here and names the option list and the index,
            // instead of dereferencing null on the next line.
            ASSERT_NE(labels[k], nullptr) << list->objectName().toStdString() << " label " << k;
            EXPECT_EQ(labels[k]->text(), unitOf(list)) << labels[k]->objectName().toStdString();
        }
    // Pins the actual texts of two defaults as well, so the test fails if both the labels and the
    // lists lose their text together.
    EXPECT_EQ(w->Unit_L[0]->text(), QStringLiteral("m"));
    EXPECT_EQ(w->Unit_tp1->text(), QStringLiteral("kN.m3/rd"));
    // A restraint's unit shows only for a spring.
    EXPECT_TRUE(w->Unit_t1->isHidden());
}

TEST_F(MainWindowTest, ArrangeFormShowsTheCatalogueModePanelAlone)
{
    // The three section panels share one QStackedWidget parent, so only one of them can be visible
    // at a time.
    auto *panels = qobject_cast<QStackedWidget *>(w->Img_TabSection[1]->parentWidget());
    ASSERT_NE(panels, nullptr);
    // Panel 3 is put in front first, so the test shows that Arrange_Form brings back panel 1
    // rather than finding it already there.
    panels->setCurrentWidget(w->Img_TabSection[3]);
    w->Startup().Arrange_Form();
    // isVisible is false for every child of a hidden window, so the window must be shown before
    // visibility means anything.
    w->show();
    EXPECT_TRUE(w->Img_TabSection[1]->isVisible());
    EXPECT_FALSE(w->Img_TabSection[2]->isVisible());
    EXPECT_FALSE(w->Img_TabSection[3]->isVisible());
}

TEST_F(MainWindowTest, DiagramFrameMovesBetweenTheLoadsAndResultsPages)
{
    QGroupBox *frame = w->Cdr_Trad[17];
    // The frame starts inside the loads page's top frame, Cdr_Trad[10].
    EXPECT_TRUE(w->Cdr_Trad[10]->isAncestorOf(frame)); // where it starts
    w->Txt_NB->setCurrentIndex(0); // a valid beam: a page change validates it first
    w->show();
    // The page is changed and then Move_DiagramFrame is called directly with the same index, so
    // the move does not depend on the tab's signal.
    w->Tab_Vorlix->setCurrentIndex(3);
    w->Checks().Move_DiagramFrame(3);
    EXPECT_TRUE(w->Cdr_Trad[18]->isAncestorOf(frame));
    EXPECT_FALSE(w->Cdr_Trad[10]->isAncestorOf(frame));
    EXPECT_TRUE(frame->isVisible());
    w->Checks().Move_DiagramFrame(0); // pages 0 and 1 leave it where it is
    EXPECT_TRUE(w->Cdr_Trad[18]->isAncestorOf(frame));
    w->Tab_Vorlix->setCurrentIndex(2);
    w->Checks().Move_DiagramFrame(2);
    EXPECT_TRUE(w->Cdr_Trad[10]->isAncestorOf(frame));
    EXPECT_TRUE(frame->isVisible());
    // Img_Forces moves with the frame, so it comes back to the loads page together with it.
    EXPECT_TRUE(w->Cdr_Trad[10]->isAncestorOf(w->Img_Forces));
}

TEST_F(MainWindowTest, SelectTextShowsThePageAndSelectsTheField)
{
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->Txt_NB->setCurrentIndex(0); // a valid beam: a page change validates it first
    w->Tab_Vorlix->setCurrentIndex(0);
    // The second argument is the page that holds the field. Select_Text brings that page to the
    // front before it selects the field.
    w->Checks().Select_Text(w->Txt_xf1, 2);
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 2);
    // Focus can arrive through the event loop, so this polls for up to 2 s instead of checking
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w->Txt_xf1; }, 2000));
    EXPECT_EQ(w->Txt_xf1->selectedText(), w->Txt_xf1->text());
    // An editable restraint list is selected through its text.
    w->Lst_v1->setEditText(QStringLiteral("500"));
    // For an editable combo box the selection is made in its line edit, so the typed text "500" is
    // what ends up selected.
    w->Checks().Select_Text(w->Lst_v1, 1);
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 1);
    EXPECT_EQ(w->Lst_v1->lineEdit()->selectedText(), QStringLiteral("500"));
}

struct EffortsCase {
    const char *what;
    // Runs on a freshly created window, whose element list already has index 0 chosen.
    std::function<void(Frm_Vorlix &)> setUp; // from the window as created, 100 elements
    const char *mmax;                         // shown in both frames
    // The text of Lbl_xfMmax. In the cases below it is a fraction of the span: 0.500 at mid-span,
    // 0.000 at the first end.
    const char *xf;
};

TEST_F(MainWindowTest, InternalForcesComeFromTheTickedLoadsInTheUnitsOnDisplay)
{
    // Worked numbers for the other-units case: 1000 daN × 1000 cm / 4 = 250000 daN.cm, which is
    // 2500 daN.m. That is the 25 kN.m of the point-load case in the units on display.
    const EffortsCase cases[] = {
        // 10 m span, -100 and 100 kN.m at the ends: a uniform moment
        {"end moments", [](Frm_Vorlix &) {}, "100", "0.000"},
        // -10 kN at mid-span: FL/4 = 25 kN.m
        {"point load", [](Frm_Vorlix &f) {
             f.Chk_M->setChecked(false);
             f.Chk_F1->setChecked(true);
         }, "25", "0.500"},
        // in daN.m, cm and daN: 1000 daN at mid-span of 1000 cm
        {"point load in other units", [](Frm_Vorlix &f) {
             // These factors are the display units that the case text names: daN.m for moments, cm
             // for lengths, daN for forces.
             Mod_Vorlix::Coef_M = 100.0f;
             Mod_Vorlix::Coef_L = 1.0f;
             Mod_Vorlix::Coef_F = 1.0f;
             f.Txt_L->setText(QStringLiteral("1000"));
             f.Txt_F2->setText(QStringLiteral("-1000"));
             f.Txt_xf2->setText(QStringLiteral("0.5"));
             f.Chk_M->setChecked(false);
             f.Chk_F2->setChecked(true);
         }, "2500", "0.500"},
        // -10 kN/m over the span: qL^2/8 = 125 kN.m
        {"distributed load 2", [](Frm_Vorlix &f) {
             f.Chk_M->setChecked(false);
             f.Chk_q2->setChecked(true);
         }, "125", "0.500"},
        // cantilever, -10 kN at the free end: -FL = -100 kN.m at the fixed end
        {"support case read from the buttons", [](Frm_Vorlix &f) {
             f.Chk_M->setChecked(false);
             f.Opt_EL->setChecked(true);
             f.Txt_xf3->setText(QStringLiteral("1"));
             f.Txt_F3->setText(QStringLiteral("-10"));
             f.Chk_F3->setChecked(true);
         }, "-100", "0.000"},
        // fixed and simply supported, uniform load: -qL^2/8 at the fixed end
        {"propped cantilever", [](Frm_Vorlix &f) {
             f.Chk_M->setChecked(false);
             f.Opt_EA->setChecked(true);
             f.Chk_q1->setChecked(true);
         }, "-125", "0.000"},
        // nothing ticked: the display keeps its texts
        {"no load", [](Frm_Vorlix &f) { f.Chk_M->setChecked(false); }, "42", "0.500"},
    };
    for (const EffortsCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The unit factors and the window are both rebuilt for each case, so the units and ticks
        // that one case sets never carry into the next.
        Mod_Vorlix::UnitFactors = Mod_Vorlix::Type_UnitFactors{};
        w = std::make_unique<Frm_Vorlix>();
        // Index 0 of the element list gives 100 elements, as the checks of NB below expect.
        w->Txt_NB->setCurrentIndex(0);
        c.setUp(*w);
        ShowResults();
        w->Calculer_Efforts();
        // Both frames, the results page (0) and the diagram frame (1), must show the same maximum
        // and position.
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(w->Txt_Mmax[k]->text().toStdString(), c.mmax);
            EXPECT_EQ(w->Lbl_xfMmax[k]->text().toStdString(), c.xf);
        }
        EXPECT_EQ(w->Results.Forces.NB, 100);
        // 201 moment values for 100 elements, that is 2 × NB + 1.
        EXPECT_EQ(w->Results.Forces.M.size(), 201u);
        // Computing the internal forces must leave the buckling results as they were.
        EXPECT_EQ(Buckling(), Stale::Untouched);
    }
}

TEST_F(MainWindowTest, InternalForcesWithoutAnElementCountAreZero)
{
    // With no element count the computation stores NB 0 and Mmax 0, and leaves the display with
    // the text it already showed.
    ShowResults(); // Txt_NB shows no item as created
    w->Calculer_Efforts();
    EXPECT_EQ(w->Results.Forces.NB, 0);
    EXPECT_EQ(w->Results.Forces.Mmax, 0.0f);
    EXPECT_EQ(w->Txt_Mmax[0]->text(), QStringLiteral("42"));
}

TEST_F(MainWindowTest, LeavingALoadFieldRecomputesTheInternalForces)
{
    w->Txt_NB->setCurrentIndex(0);
    w->Chk_M->setChecked(false);
    w->Chk_F1->setChecked(true);
    w->Tab_Vorlix->setCurrentIndex(2);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->Txt_F1->setFocus();
    // Focusing the field selects its whole text. Waiting for "-10" to be selected ensures the
    // keystrokes that follow replace it rather than add to it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Txt_F1->selectedText() == "-10"; }, 2000));
    QTest::keyClicks(w->Txt_F1, QStringLiteral("-20"));
    EXPECT_EQ(w->Txt_Mmax[1]->text(), QStringLiteral("0")); // cleared by the change
    // Tabbing out is the focus-out event that recomputes the forces, which a plain text change
    // does not do.
    w->Txt_xf1->setFocus(Qt::TabFocusReason);
    // -20 kN at mid-span of 10 m gives FL/4 = 20 × 10 / 4 = 50 kN.m.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Txt_Mmax[1]->text() == QStringLiteral("50"); }, 2000));
    // The position shows in the results frame as well, so the recomputation updates both frames.
    EXPECT_EQ(w->Lbl_xfMmax[0]->text(), QStringLiteral("0.500"));

    // The span is not a loading-page field: leaving it draws nothing.
    w->Tab_Vorlix->setCurrentIndex(0);
    w->Txt_L->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Txt_L->selectedText() == "10"; }, 2000));
    QTest::keyClicks(w->Txt_L, QStringLiteral("20"));
    w->Txt_E->setFocus(Qt::TabFocusReason);
    TestSupport::FlushEvents();
    // The diagram still shows the 0 left by the earlier change, so nothing was recomputed.
    EXPECT_EQ(w->Txt_Mmax[1]->text(), QStringLiteral("0"));
}

TEST_F(MainWindowTest, InitialTextsUseTheLocalesSeparator)
{
    // The window is rebuilt after the separator is set, because the initial texts are formatted
    // when the window is created.
    Mod_Vorlix::Decimal_Sep = ",";
    w = std::make_unique<Frm_Vorlix>();
    EXPECT_EQ(w->Txt_Nu->text(), QStringLiteral("0,3"));
    EXPECT_EQ(w->Txt_Iz[1]->text(), QStringLiteral("603,78"));
    EXPECT_EQ(w->Txt_tf1->text(), QStringLiteral("1,07"));
    EXPECT_EQ(w->Txt_xfC->text(), QStringLiteral("0,5"));
    // read as the numbers they show
    EXPECT_DOUBLE_EQ(Mod_Vorlix::SafeVal(w->Txt_It[1]->text().toStdString()), 19.868);
    // A whole number shows no separator at all.
    EXPECT_EQ(w->Txt_L->text(), QStringLiteral("10"));
}

TEST_F(MainWindowTest, TheSharedWindowShowsTheProgressOfAComputation)
{
    Frm_Vorlix &shared = Frm_Vorlix::Instance();
    // Instance returns the same window on every call.
    EXPECT_EQ(&shared, &Frm_Vorlix::Instance());
    // These progress functions write to the shared window, not to the window that the fixture
    // created.
    Mod_Vorlix::ShowComment(std::string("Assembling"));
    Mod_Vorlix::ShowIteration(3, 1.5);
    EXPECT_EQ(shared.Lbl_Comment->text(), QStringLiteral("Assembling"));
    EXPECT_EQ(shared.Lbl_Iteration->text(), QStringLiteral("3"));
    EXPECT_NE(shared.Lbl_CurrentValue->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Lbl_Comment->text(), QString()); // a window of its own is left alone
}
