// The section-shape pages and the other-properties window on a real X display, in
// the languages the program ships: the screen shows each page's sketch as drawn, and
// the screenshots are kept (tests/pictures) for a person to look at.
#include "xvfb/OnX.h"
#include "mainwindow/Frm_Vorlix.h"
#include "app/Apply_Language.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "platform/NumericField.h"
#include "platform/EventInhibit.h"
#include "section/Frm_Properties.h"
#include "section/ShapeSketch.h"
#include "support/LanguageState.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Mod_Vorlix;

const QString OutputDir = QStringLiteral(VORLIX_TEST_OUTPUT_DIR);

// Waits until the window has painted, then grabs it from the screen in RGB32, the format the
// sketches are converted to, so the two can be compared pixel for pixel.
QImage Grab(QWidget *w)
{
    OnX::Painted(w);
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Reads the message file shipped beside the built program for `code`; on a failed read it returns
// false before Load_Messages, and the caller prints Msg_Error.
bool LoadLanguage(const char *code)
{
    Path_App = QStringLiteral(VORLIX_BIN_DIR) + QLatin1Char('/');
    Path_FileMSG = Path_App + QStringLiteral("VORLIX_") + QLatin1String(code) + QStringLiteral(".MSG");
    if (!Read_FileMSG())
        return false;
    Load_Messages();
    return true;
}

} // namespace

TEST(SectionShapesOnX, ScreenshotsOfTheFourShapePagesAndTheOtherProperties)
{
    ASSERT_TRUE(QDir().mkpath(OutputDir));
    // Each sketch is also kept at twice its size, so it is easier for a person to look at.
    for (int k = 0; k < ShapeSketch::Nb_Shapes; ++k)
        TestSupport::Keep(ShapeSketch::Sketch(k).scaled(2 * ShapeSketch::Sketch(k).size()),
            OutputDir + QStringLiteral("/shape-sketch-%1.png").arg(k));

    // The separator is forced to "." for both languages and put back after the loop.
    const std::string sep = Decimal_Sep;
    Decimal_Sep = ".";
    for (const char *code : {"UK", "FR"}) {
        SCOPED_TRACE(code);
        TestSupport::SavedLanguage saved;
        ASSERT_TRUE(LoadLanguage(code)) << Msg_Error;
        Frm_Vorlix w;
        Apply_Language(&w);
        w.Startup().Init_Default();
        w.Opt_Dimensions->setChecked(true);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        for (int page = 0; page < ShapeSketch::Nb_Shapes; ++page) {
            SCOPED_TRACE(page);
            QTabBar *tabs = w.Tab_Dim->tabBar();
            // The tab is clicked at the centre of its tab-bar rectangle, as a user would, so the
            // switch goes through the tab bar itself.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
            ASSERT_EQ(w.Tab_Dim->currentIndex(), page);
            QTest::mouseClick(w.Cmd_Dimensions, Qt::LeftButton);
            // Cmd_Dimensions has filled the computed fields; an empty Iz field would mean the
            // page's shape gave no result.
            ASSERT_FALSE(w.Txt_Iz[2]->text().isEmpty());
            const QImage screen = Grab(&w);
            TestSupport::Keep(screen, OutputDir + QStringLiteral("/shapes-%1-page%2.png").arg(QLatin1String(code)).arg(page));
            // The page's sketch is on screen as drawn.
            QLabel *sketch = w.Img_Dim[page];
            const QImage drawn = ShapeSketch::Sketch(page).convertToFormat(QImage::Format_RGB32);
            // alignedRect places the sketch's size inside the label's contents by the label's
            // alignment; the result is then moved into window coordinates for the crop.
            const QRect inside = QStyle::alignedRect(Qt::LeftToRight, sketch->alignment(), drawn.size(),
                                                     sketch->contentsRect());
            const QRect onScreen = inside.translated(sketch->mapTo(&w, QPoint(0, 0)));
            // At any other pixel ratio, screen pixels no longer match the sketch's pixels one to
            // one, so the exact comparison is made only at 1.
            if (w.devicePixelRatio() == 1.0) {
                EXPECT_TRUE(screen.copy(onScreen) == drawn);
            }
        }

        // The other properties of the mono-symmetric T left on page 3, shown modally.
        bool shown = false;
        // The runner is saved and swapped so the properties window is shown, screenshotted and
        // closed with OK. It is put back right after the click, so later code gets the original
        // runner.
        const auto runner = Frm_Properties::Modal_Runner();
        Frm_Properties::Modal_Runner() = [&](Frm_Properties &p) {
            p.show();
            shown = QTest::qWaitForWindowExposed(&p);
            TestSupport::Keep(Grab(&p), OutputDir + QStringLiteral("/properties-%1.png").arg(QLatin1String(code)));
            p.Cmd_OK->click();
            return 0;
        };
        QTest::mouseClick(w.Cmd_MoreProperties, Qt::LeftButton);
        Frm_Properties::Modal_Runner() = runner;
        EXPECT_TRUE(shown);
        // The beam was changed on no project: closed without the unsaved-changes question.
        w.Startup().Set_CloseQuestion({});
        w.close();
    }
    Decimal_Sep = sep;
}
