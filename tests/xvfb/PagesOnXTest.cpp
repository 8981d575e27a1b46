// Screenshots of the main window's four pages at its default size, for a person to look
// at: in English and French, with the default units and with other unit choices, after
// a refused page change and during a computation with its Stop button shown. They are
// kept in the build folder (tests/pictures, "pages-*.png"). The sizes themselves are
// measured by the page-size test of the main window.
#include "xvfb/OnX.h"
#include "mainwindow/Frm_Vorlix.h"
#include "app/Progress.h"
#include "platform/NumericField.h"
#include "platform/RestraintCombo.h"
#include "platform/TextHelpers.h"
#include "dialogs/Frm_About.h"
#include "support/LanguageWindows.h"
#include "support/ProgressViews.h"
#include "support/UiFake.h"
#include "support/ValueGuard.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Mod_Vorlix;

const QString OutputDir = QStringLiteral(VORLIX_TEST_OUTPUT_DIR);

// The window as the screen shows it, kept under `name`.
void Shot(QWidget *w, const QString &name)
{
    OnX::Painted(w);
    const QImage image = w->screen()->grabWindow(w->winId()).toImage();
    ASSERT_TRUE(QDir().mkpath(OutputDir));
    ASSERT_TRUE(TestSupport::Keep(image, OutputDir + QStringLiteral("/pages-") + name + QStringLiteral(".png"))) << name.toStdString();
}

// The unit sets shown: the defaults; lengths in mm and moments in kN.cm; moments in
// daN.cm with "-1.000E+06" in every box.
struct UnitSet {
    const char *name;
    const char *length, *dimensions, *moments;
    bool bigValues;
};
const UnitSet Sets[] = {
    {"default", nullptr, nullptr, nullptr, false},
    {"mm-kNcm", "mm", "mm", "kN.cm", false},
    {"daNcm-big", nullptr, nullptr, "daN.cm", true},
};

class PagesOnX : public ::testing::TestWithParam<const char *> {};

TEST_P(PagesOnX, FourPagesInEveryUnitSet)
{
    const char *code = GetParam();
    LanguageWindows::InLanguage language(code);
    ScriptedUi ui;
    for (const UnitSet &set : Sets) {
        std::unique_ptr<Frm_Vorlix> w = LanguageWindows::OpenMainWindow();
        LanguageWindows::ChooseUnits(*w, [&set](UnitList list, QComboBox *box) {
            const char *name = list == UnitList::L ? set.length
                : list == UnitList::Dim            ? set.dimensions
                : list == UnitList::M              ? set.moments
                                                   : nullptr;
            return name ? box->findText(QLatin1String(name)) : box->currentIndex();
        });
        if (set.bigValues) {
            const Inhibit_Guard inhibit;
            for (QLineEdit *f : w->findChildren<QLineEdit *>())
                if (qobject_cast<NumericField *>(f) || f->isReadOnly())
                    f->setText(QStringLiteral("-1.000E+06"));
        }
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        for (int page = 0; page < 4; ++page) {
            {
                // values no validation accepts: the pages change without it
                const Inhibit_Guard inhibit(set.bigValues || Inhibit_Events);
                w->Tab_Vorlix->setCurrentIndex(page);
                if (set.bigValues && page >= 2)
                    w->Checks().Move_DiagramFrame(page);
            }
            Shot(w.get(), QStringLiteral("%1-%2-%3").arg(QLatin1String(code), QLatin1String(set.name)).arg(page));
        }
    }
}

TEST_P(PagesOnX, RefusedPageChangeAndRunningComputation)
{
    const char *code = GetParam();
    LanguageWindows::InLanguage language(code);
    ScriptedUi ui;
    std::unique_ptr<Frm_Vorlix> w = LanguageWindows::OpenMainWindow();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));

    // A continuous restraint with v and theta fixed, then a click on page 3.
    w->Tab_Vorlix->setCurrentIndex(1);
    w->Chk_Continuous->click();
    w->Lst_vi_c->SetListIndex(RestraintCombo::Fixed);
    w->Lst_ti_c->SetListIndex(RestraintCombo::Fixed);
    w->Tab_Vorlix->setCurrentIndex(3);
    Shot(w.get(), QStringLiteral("%1-refused").arg(QLatin1String(code)));
    w->Chk_Continuous->click();

    // A computation: the screen while the engine runs, Stop shown.
    QTemporaryDir dir;
    TestSupport::ValueGuard<QString> vrx(Path_FileVRX, dir.filePath(QStringLiteral("Vorlix.VRX")));
    w->Tab_Vorlix->setCurrentIndex(3);
    // The progress of a computation shows in this window's labels, as in the shared one's.
    const TestSupport::SavedProgressViews progress;
    Set_ProgressLabels(ProgressTarget::Main, w->Lbl_Comment, w->Lbl_Iteration, w->Lbl_CurrentValue);
    Computation::Engine() = [&](const std::string &, const Type_SolveOptions &, Type_SolverResult &result,
                               EngineObserver &observer) {
        result.mu_cr = 1.2345;
        observer.ShowComment(Msg_Solving);
        observer.ShowIteration(12, 1.2345);
        Shot(w.get(), QStringLiteral("%1-running").arg(QLatin1String(code)));
        Err_Code = 0;
        Msg_Error = Msg_Converged;
        return 0;
    };
    QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.messages.last().text.startsWith(QStr(Msg_Finished))) << ui.messages.last().text.toStdString();
    Shot(w.get(), QStringLiteral("%1-after-run").arg(QLatin1String(code)));
}


} // namespace

namespace {

// The options' three pages and the about box with its system information, in each language.
TEST_P(PagesOnX, OptionsAndAboutBox)
{
    const char *code = GetParam();
    LanguageWindows::InLanguage language(code);
    Frm_Options options;
    options.Form_Load();
    options.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    for (int page = 0; page < 3; ++page) {
        options.Tab_Options->setCurrentIndex(page);
        Shot(&options, QStringLiteral("%1-options-%2").arg(QLatin1String(code)).arg(page));
    }
    options.hide();

    QPointer<Frm_About> about = Frm_About::Create();
    about->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    Shot(about, QStringLiteral("%1-about").arg(QLatin1String(code)));
    about->StartSysInfo();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about->SysInfo_Window()));
    Shot(about->SysInfo_Window(), QStringLiteral("%1-sysinfo").arg(QLatin1String(code)));
    delete about;
}

} // namespace

namespace {
INSTANTIATE_TEST_SUITE_P(Languages, PagesOnX, ::testing::Values("UK", "FR"));
} // namespace
