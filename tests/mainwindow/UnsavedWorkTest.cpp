// Work that must not go silently: loads too large for the moments, refused with their
// field's limits before anything is computed or written; and the options' OK, which
// leaves the results and the unsaved state alone unless what it changed decides them.
#include "ValidationFixture.h"

#include "engine/Mod_Efforts.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "dialogs/Frm_Options.h"
#include "support/TestSupport.h"
#include "support/ValueGuard.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace {

using namespace Mod_Vorlix;

// ---- absurd loads ------------------------------------------------------------------------

class AbsurdLoadsTest : public DefaultWindowTest {
protected:
    void SetUp() override
    {
        DefaultWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    QTemporaryDir dir;
    TestSupport::ValueGuard<QString> vrx{Path_FileVRX, dir.filePath(QStringLiteral("Vorlix.VRX"))};
    TestSupport::SepGuard sep{"."};
};

// Each absurd load, ticked or not, typed into a window showing the results page, then
// Proceed pressed: the field's limits message (in the unit shown), the loads page in
// front with the field's text selected, and no solver file written.
TEST_F(AbsurdLoadsTest, LoadsBeyondTheirLimitsAreRefusedBeforeTheSolverFile)
{
    const struct {
        const char *field, *text;
        const char *message;
    } rows[] = {
        {"Txt_q11", "-1E30", "M49 (-1E+08 to 1E+08 kN/m)"},
        {"Txt_q11", "1E30", "M49 (-1E+08 to 1E+08 kN/m)"},
        {"Txt_q12", "-1E308", "M49 (-1E+08 to 1E+08 kN/m)"},
        {"Txt_q22", "1E308", "M49 (-1E+08 to 1E+08 kN/m)"},
        {"Txt_F1", "1E38", "M49 (-1E+11 to 1E+11 kN)"},
        {"Txt_F3", "-1E38", "M49 (-1E+11 to 1E+11 kN)"},
        {"Txt_CC", "1E38", "M49 (-1E+14 to 1E+14 kN.m)"},
        {"Txt_M1", "1E38", "M49 (-1E+14 to 1E+14 kN.m)"},
        {"Txt_M2", "-1.0002E14", "M49 (-1E+14 to 1E+14 kN.m)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.field) + " = " + row.text);
        FreshWindow(3);
        auto *field = w->findChild<QLineEdit *>(QString::fromLatin1(row.field));
        ASSERT_NE(field, nullptr);
        field->setText(QString::fromLatin1(row.text));
        ui.messages.clear();
        QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
        EXPECT_EQ(Shown(), row.message);
        EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 2);
        EXPECT_EQ(field->selectedText(), field->text());
        EXPECT_TRUE(HasFocus(field));
        EXPECT_FALSE(QFile::exists(Path_FileVRX));
        EXPECT_EQ(w->Txt_mucr->text(), QStringLiteral("0"));
    }
}

// Leaving the box of an overflowing load says what is wrong with it, not that the
// largest moment is zero.
TEST_F(AbsurdLoadsTest, LeavingTheBoxOfAnOverflowingLoadNamesItsLimits)
{
    FreshWindow(2);
    w->Chk_q1->setChecked(true);
    w->Txt_q11->setFocus();
    ASSERT_TRUE(HasFocus(w->Txt_q11));
    w->Txt_q11->selectAll();
    QTest::keyClicks(w->Txt_q11, QStringLiteral("-1E308"));
    ui.messages.clear();
    w->Txt_xq11->setFocus();
    TestSupport::FlushEvents(); // the field's lost-focus handling runs once the focus has moved
    EXPECT_EQ(Shown(), "M49 (-1E+08 to 1E+08 kN/m)");
    EXPECT_TRUE(HasFocus(w->Txt_q11));
}

// Every load at its limit, all ticked, on the longest span accepted: accepted, and every
// moment and shear is finite in single precision, Mmax with them.
TEST_F(AbsurdLoadsTest, LoadsAtTheirLimitsGiveFiniteMoments)
{
    for (const char *support : {"Opt_AA", "Opt_EL", "Opt_EA", "Opt_EE"}) {
        SCOPED_TRACE(support);
        FreshWindow(2);
        const Inhibit_Guard quiet;
        w->findChild<QRadioButton *>(QString::fromLatin1(support))->setChecked(true);
        w->Txt_NB->setCurrentIndex(w->Txt_NB->count() - 1); // 200 elements
        w->Txt_L->setText(QStringLiteral("600"));            // 3 m each
        for (QCheckBox *box : {w->Chk_M, w->Chk_F1, w->Chk_F2, w->Chk_F3, w->Chk_CC, w->Chk_q1, w->Chk_q2})
            box->setChecked(true);
        for (QLineEdit *m : {w->Txt_M1, w->Txt_M2, w->Txt_CC})
            m->setText(QStringLiteral("1E14"));
        for (QLineEdit *f : {w->Txt_F1, w->Txt_F2, w->Txt_F3})
            f->setText(QStringLiteral("-1E11"));
        for (QLineEdit *q : {w->Txt_q11, w->Txt_q12, w->Txt_q21, w->Txt_q22})
            q->setText(QStringLiteral("-1E8"));
        w->Txt_xq11->setText(QStringLiteral("0"));
        w->Txt_xq12->setText(QStringLiteral("1"));
        w->Txt_xq21->setText(QStringLiteral("0"));
        w->Txt_xq22->setText(QStringLiteral("1"));
        EXPECT_TRUE(w->Checks().IsDataOK()) << Msg_Error;
        w->Calculer_Efforts();
        const Type_Forces &f = w->Results.Forces;
        ASSERT_EQ(f.M.size(), 401u);
        for (size_t k = 1; k < f.M.size(); ++k) {
            ASSERT_TRUE(std::isfinite(f.M[k]) && std::isfinite(f.V[k])) << k;
        }
        EXPECT_TRUE(std::isfinite(f.Mmax));
        EXPECT_GT(std::fabs(f.Mmax), 1E17f);
    }
}

// End moments at their limit still give the critical moment of ordinary end moments in
// the same ratio (Mcr does not depend on the size of the loads).
TEST_F(AbsurdLoadsTest, EndMomentsAtTheirLimitGiveTheSameCriticalMoment)
{
    auto mcr = [this](const char *m1, const char *m2) {
        FreshWindow(2);
        {
            const Inhibit_Guard quiet;
            for (QCheckBox *box : {w->Chk_F1, w->Chk_F2, w->Chk_F3, w->Chk_CC, w->Chk_q1, w->Chk_q2})
                box->setChecked(false);
            w->Chk_M->setChecked(true);
            w->Opt_M2->setChecked(true);
        }
        w->Txt_M1->setText(QString::fromLatin1(m1));
        w->Txt_M2->setText(QString::fromLatin1(m2));
        ui.messages.clear();
        w->Tab_Vorlix->setCurrentIndex(3); // the moments drawn as the results page comes
        EXPECT_EQ(Shown(), "");
        QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
        EXPECT_EQ(ui.messages.size(), 1) << Shown();
        EXPECT_GT(w->Results.Buckling.mu_cr, 0.0) << Shown();
        return SafeVal(StdStr(w->Txt_Mcr->text()));
    };
    const double ordinary = mcr("100", "-50");
    const double limit = mcr("1E14", "-5E13");
    ASSERT_NE(ordinary, 0.0); // signed as the largest moment
    EXPECT_NEAR(limit / ordinary, 1.0, 1E-3);
}

// ---- the options' OK ----------------------------------------------------------------------

class OptionsOkTest : public DefaultWindowTest {
protected:
    void SetUp() override
    {
        DefaultWindowTest::SetUp();
        m_runner = Frm_Options::Modal_Runner();
        Frm_Options &options = Frm_Options::Instance();
        options.Set_DefaultOptions();
        Set_UnitFactors(options);
        w->Startup().Init_Default();
        w->Fields().Read_Form();
    }
    void TearDown() override
    {
        Frm_Options::Modal_Runner() = m_runner;
        Frm_Options &options = Frm_Options::Instance();
        options.Set_DefaultOptions();
        Set_UnitFactors(options);
        options.Set_MainWindow(nullptr);
        DefaultWindowTest::TearDown();
    }

    // Tools > Options, the dialog changed by `change` and left by its OK button.
    void OptionsOk(const std::function<void(Frm_Options &)> &change)
    {
        Frm_Options::Modal_Runner() = [change](Frm_Options &d) {
            change(d);
            d.Cmd_OKOptions->click();
            return d.result();
        };
        w->Menu_Tools_Options->trigger();
    }

    // The results on display and pictures drawn, the project taken as saved.
    void Solved()
    {
        ShowResults();
        w->Document().Take_ProjectSnapshot();
        ASSERT_FALSE(w->Document().Project_Modified());
    }

private:
    std::function<int(Frm_Options &)> m_runner;
};

TEST_F(OptionsOkTest, ResultsAndTheUnsavedStateFollowWhatChanged)
{
    const struct {
        const char *what;
        std::function<void(Frm_Vorlix &)> mode;
        std::function<void(Frm_Options &)> change;
        Stale buckling;
        bool modified;
    } rows[] = {
        {"nothing, catalogue section", [](Frm_Vorlix &) {}, [](Frm_Options &) {}, Stale::Untouched, false},
        {"nothing, section of plates",
         [](Frm_Vorlix &f) {
             f.Opt_Dimensions->setChecked(true);
             f.Section().Cmd_Dimensions_Click();
         },
         [](Frm_Options &) {}, Stale::Untouched, false},
        {"nothing, typed section", [](Frm_Vorlix &f) { f.Opt_Properties->setChecked(true); },
         [](Frm_Options &) {}, Stale::Untouched, false},
        {"the length unit", [](Frm_Vorlix &) {},
         [](Frm_Options &d) { d.Lst_Unit_L->setCurrentIndex(d.Lst_Unit_L->currentIndex() == 0 ? 1 : 0); },
         Stale::Untouched, true},
        {"the section unit, section of plates",
         [](Frm_Vorlix &f) {
             f.Opt_Dimensions->setChecked(true);
             f.Section().Cmd_Dimensions_Click();
         },
         [](Frm_Options &d) { d.Lst_Unit_Dim->setCurrentIndex(d.Lst_Unit_Dim->currentIndex() == 0 ? 1 : 0); },
         Stale::Untouched, true},
        {"the method", [](Frm_Vorlix &) {}, [](Frm_Options &d) { d.Opt_Eigen->setChecked(true); },
         Stale::Cleared, true},
        {"the tolerance", [](Frm_Vorlix &) {},
         [](Frm_Options &d) { d.Lst_Tolerance->setCurrentIndex(d.Lst_Tolerance->currentIndex() == 0 ? 1 : 0); },
         Stale::Cleared, true},
        {"the iteration limit", [](Frm_Vorlix &) {},
         [](Frm_Options &d) { d.Lst_NbIter->setCurrentIndex(d.Lst_NbIter->currentIndex() == 0 ? 1 : 0); },
         Stale::Cleared, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        Frm_Options &options = Frm_Options::Instance();
        options.Set_DefaultOptions();
        Set_UnitFactors(options);
        FreshWindow(3);
        {
            const Inhibit_Guard quiet;
            row.mode(*w);
        }
        Solved();
        const QString span = w->Txt_L->text();
        ui.messages.clear();
        OptionsOk(row.change);
        EXPECT_EQ(Shown(), "");
        EXPECT_EQ(Buckling(), row.buckling);
        EXPECT_EQ(Forces(), Stale::Untouched);
        EXPECT_EQ(w->Document().Project_Modified(), row.modified);
        EXPECT_FALSE(Inhibit_Events);
        if (!row.modified) {
            EXPECT_EQ(w->Txt_L->text(), span);
        }
    }
}

} // namespace
