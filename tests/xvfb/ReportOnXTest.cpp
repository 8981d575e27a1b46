// Screenshots of the results report in its window, for a person to look at: the
// default beam after a computation in English, and a beam using every block in French
// with a comma and other units, each at its top and at its end. They are kept in the
// build folder (tests/pictures, "report-*.png").
#include "xvfb/OnX.h"
#include "mainwindow/Frm_Vorlix.h"
#include "app/Progress.h"
#include "platform/ReportBox.h"
#include "results/Frm_Edit.h"
#include "support/LanguageWindows.h"
#include "support/ProgressViews.h"
#include "support/ReportBeam.h"
#include "support/UiFake.h"
#include "support/ValueGuard.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Mod_Vorlix;

const QString OutputDir = QStringLiteral(VORLIX_TEST_OUTPUT_DIR);

// The window as the screen shows it, kept under `name`.
QImage Shot(QWidget *w, const QString &name)
{
    OnX::Painted(w);
    const QImage image = w->screen()->grabWindow(w->winId()).toImage();
    EXPECT_TRUE(QDir().mkpath(OutputDir));
    EXPECT_TRUE(TestSupport::Keep(image, OutputDir + QStringLiteral("/report-") + name + QStringLiteral(".png"))) << name.toStdString();
    return image;
}

int PixelsOf(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

class ReportOnX : public ::testing::TestWithParam<const char *> {};

TEST_P(ReportOnX, TopAndEndOfTheReport)
{
    const QString code = QString::fromLatin1(GetParam());
    const bool french = code == QStringLiteral("FR");
    LanguageWindows::InLanguage language(GetParam());
    TestSupport::ValueGuard<std::string> separator(Decimal_Sep, french ? "," : ".");
    QTemporaryDir dir;
    TestSupport::ValueGuard<QString> vrx(Path_FileVRX, dir.filePath(QStringLiteral("Vorlix.VRX")));
    ScriptedUi ui;
    std::unique_ptr<Frm_Vorlix> w = LanguageWindows::OpenMainWindow();
    const TestSupport::SavedProgressViews progress;
    Set_ProgressLabels(ProgressTarget::Main, w->Lbl_Comment, w->Lbl_Iteration, w->Lbl_CurrentValue);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    if (french)
        ReportBeam::Fuller_Beam(*w);
    w->Tab_Vorlix->setCurrentIndex(2);
    w->Cmd_Proceed->click();
    ASSERT_EQ(w->Results.Buckling.Status, 0);

    Frm_Edit &f = Frm_Edit::instance();
    // Whole on the screen, most of its height.
    const QRect screen = w->screen()->availableGeometry();
    f.resize(820, screen.height() - 120);
    f.move(screen.topLeft() + QPoint(40, 40));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const Window_Commands::Report_Source source = w->Commands().Report_Gather();
    f.Edit_Results(source.Data, source.Pictures);
    Set_ProgressLabels(ProgressTarget::Main, nullptr, nullptr, nullptr);
    f.raise();
    f.activateWindow();
    f.RichTextBox->verticalScrollBar()->setValue(0);
    Shot(&f, code + QStringLiteral("-top"));
    f.RichTextBox->verticalScrollBar()->setValue(f.RichTextBox->verticalScrollBar()->maximum());
    const QImage end = Shot(&f, code + QStringLiteral("-end"));
    // the mode's legend and curves: v in pure blue as its legend box
    EXPECT_GT(PixelsOf(end, qRgb(0, 0, 255)), 100);
    f.hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportOnX, ::testing::Values("UK", "FR"));

} // namespace
