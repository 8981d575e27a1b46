// The 3D view window on a synthetic mode: its controls and their directions, one step
// per change of a scroll bar, the resets, the mouse drag, resizing, reopening, the
// repaint that draws nothing, printing on the page chosen (read back by pdftoppm),
// copying the picture, and its texts, help and quit.
#include "platform/HelpViewer.h"
#include "platform/PictureBox.h"
#include "platform/ScreenMetrics.h"
#include "results/Frm_EigenVector3D.h"
#include "support/LanguageState.h"
#include "support/TestSupport.h"
#include "support/UiFake.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Mod_TriD;

// Used both to build the mode's shape and for the expected angles below; the model keeps its
// angles as floats, so comparisons against it use a tolerance of 1e-6 rather than exact equality.
constexpr double ExactPi = 3.14159265358979323846;

// A simply supported beam's mode: v and theta along a sine, largest v 1.
Type_View3DData SineBeam(int NB = 100, double L = 600)
{
    Type_View3DData d;
    d.L = L;
    d.NB = NB;
    d.Section = Section3D{15, 15, 15, -15};
    // Mode is read 1-based, with four values per node and slot 0 unused, so NB = 100 needs 4 x 101
    // + 1 = 405 entries.
    d.Mode.assign(4 * std::size_t(NB + 1) + 1, 0.0);
    for (int i = 1; i <= NB + 1; ++i) {
        // Node i sits at x = (i - 1) L / NB, so s = sin(pi x / L). Node 1 and node NB + 1 give s =
        // 0, and node 51 of 100 gives s = 1, the largest value.
        const double s = std::sin(ExactPi * (i - 1) / NB), c = std::cos(ExactPi * (i - 1) / NB);
        d.Mode[4 * (i - 1) + 1] = s;
        d.Mode[4 * (i - 1) + 2] = 0.02 * s;
        // Slots 3 and 4 are the x-derivatives of slots 1 and 2: d/dx sin(pi x / L) = (pi / L)
        // cos(pi x / L), and slot 4 carries the same 0.02 factor as slot 2.
        d.Mode[4 * (i - 1) + 3] = ExactPi / L * c;
        d.Mode[4 * (i - 1) + 4] = 0.02 * ExactPi / L * c;
    }
    return d;
}

// Pixels of a colour (0xBBGGRR) in a picture's image.
int Count(const PictureBox *p, unsigned int bgr)
{
    // Converting to RGB32 lets each pixel be compared as a plain QRgb whatever the picture's own
    // format. Only exact matches count, so blended edge pixels in other shades are left out.
    const QImage image = p->image().convertToFormat(QImage::Format_RGB32);
    const QRgb want = Mod_Vorlix::ColourOf(bgr).rgb();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == want;
    return n;
}

// Accepts pixels that are clearly red after PDF rendering and rasterising shift the exact colour.
// For example, qRgb(200, 100, 100) passes, but qRgb(200, 150, 150) fails because red exceeds green
// by only 50, not more than 60.
bool Reddish(QRgb c) { return qRed(c) > 180 && qGreen(c) < 160 && qBlue(c) < 160 && qRed(c) - qGreen(c) > 60; }

class View3DTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A test may already have closed and deleted its window, and the QPointer is then null.
        // Otherwise the window is closed here, and the flush delivers its deferred deletion before
        // the next test starts.
        if (view)
            view->close();
        Flush();
    }

    Frm_EigenVector3D &Open(const Type_View3DData &data = SineBeam(), bool show = true)
    {
        // Create returns null when the data is refused (see the FileData case below). The EXPECT
        // then records a failure instead of stopping the test.
        view = Frm_EigenVector3D::Create(data);
        EXPECT_TRUE(view);
        if (show) {
            // Waiting for exposure and flushing events ensures the first drawing has been made
            // before a test reads the image or the drawing counters. Passing show = false only
            // builds the window, which is enough for reading its texts.
            view->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(view.data()));
            TestSupport::FlushEvents();
        }
        return *view;
    }

    // Delivers only the pending DeferredDelete events. This is what actually destroys a closed
    // window and nulls the QPointer in view.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A click on a scroll bar's arrow: one step up (+1) or down (-1).
    static void Arrow(QScrollBar *bar, int direction)
    {
        // Acts as a click on an arrow. Each bar has a single step of 1, so every call moves the
        // value by exactly one unit.
        bar->triggerAction(direction > 0 ? QAbstractSlider::SliderSingleStepAdd
                                         : QAbstractSlider::SliderSingleStepSub);
    }

    // The thumb dragged to `value` and released.
    static void DragThumb(QScrollBar *bar, int value)
    {
        // With tracking off, the value only changes when the slider is released. Pressing, moving
        // and releasing therefore emit a single value change for the whole drag, whatever its
        // distance.
        bar->setSliderDown(true);
        bar->setSliderPosition(value);
        bar->setSliderDown(false);
    }

    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at)
    {
        PictureBox *p = view->Img_Plot3D;
        // The event goes straight to the picture with its local and global positions, so no
        // window-system delivery is involved. The buttons argument is the state after the event,
        // which is why a release passes NoButton.
        QMouseEvent e(type, QPointF(at), QPointF(p->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(p, &e);
    }

    // Taken as a copy, so a later call can be compared with it to show whether the view's points
    // have changed.
    std::vector<Type_Section3D> Points() const { return view->Model().P3D; }

    // Becomes null by itself once the window is deleted, which lets TearDown and the tests tell a
    // live window from one that is gone.
    QPointer<Frm_EigenVector3D> view;
};

} // namespace

TEST_F(View3DTest, ControlsTheirRangesAndTheWindowsLeastSize)
{
    Frm_EigenVector3D &v = Open();
    EXPECT_TRUE(v.isModal());
    EXPECT_EQ(v.objectName(), QStringLiteral("Frm_EigenVector3D"));
    const QList<QScrollBar *> bars = v.Scrolls();
    ASSERT_EQ(bars.size(), 8);
    for (QScrollBar *bar : bars) {
        // All eight bars share the range -10000 to 10000 and start at 0. Tracking is off, so a
        // thumb drag counts as one change.
        EXPECT_EQ(bar->minimum(), -10000) << bar->objectName().toStdString();
        EXPECT_EQ(bar->maximum(), 10000);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_FALSE(bar->hasTracking()) << bar->objectName().toStdString();
    }
    EXPECT_EQ(v.Scroll_Z->orientation(), Qt::Vertical);
    EXPECT_EQ(v.Scroll_RotGlob[2]->objectName(), QStringLiteral("Scroll_RotGlob[2]"));
    EXPECT_EQ(v.Cmd_Zoom1->text(), QStringLiteral("1"));
    EXPECT_TRUE(v.Opt_DrawAllSections->isChecked());
    // One remembered value per bar, all at 0 on a fresh window.
    EXPECT_EQ(v.Remembered(), QList<int>(8, 0));

    // At least 5460 twips high and twice the panel wide: a smaller size is refused.
    const QSize least(2 * v.Cdr_Effects->width(), int(std::lround(5460 / Mod_Vorlix::TwipsPerPixelY())));
    EXPECT_EQ(v.minimumSize(), least);
    v.resize(100, 100);
    TestSupport::FlushEvents();
    EXPECT_GE(v.width(), least.width());
    EXPECT_GE(v.height(), least.height());

    // Loaded in the default view, the picture drawn.
    EXPECT_FLOAT_EQ(v.Model().RotGlob[2], float(15 * Pi / 180));
    EXPECT_FLOAT_EQ(v.Model().RotGlob[3], float(-45 * Pi / 180));
    EXPECT_GT(Count(v.Img_Plot3D, Colour_Web), 200);
    EXPECT_GT(Count(v.Img_Plot3D, Colour_Axis), 50);
}

TEST_F(View3DTest, ZoomBarStepsOncePerChangeWhateverTheDistance)
{
    Frm_EigenVector3D &v = Open();
    const long shown = v.Drawings_Shown();
    for (int k = 0; k < 3; ++k)
        Arrow(v.Scroll_Zoom, +1);
    // Three arrow clicks give three steps, so the zoom is 1.1^3.
    EXPECT_EQ(v.Scroll_Zoom->value(), 3);
    EXPECT_NEAR(v.Model().Zoom, std::pow(1.1, 3), 1e-6);
    // A drag from 3 to 2000 is still a single change, so it adds only one step: 1.1^4. The counter
    // of shown drawings grows by 4 in all.
    DragThumb(v.Scroll_Zoom, 2000);
    EXPECT_EQ(v.Scroll_Zoom->value(), 2000);
    EXPECT_NEAR(v.Model().Zoom, std::pow(1.1, 4), 1e-6);
    EXPECT_EQ(v.Drawings_Shown(), shown + 4);
    // Set by code from 2000 to 1: one step out.
    v.Scroll_Zoom->setValue(1);
    EXPECT_NEAR(v.Model().Zoom, std::pow(1.1, 3), 1e-6);
    EXPECT_EQ(v.Remembered()[1], 1);
}

TEST_F(View3DTest, EachBarStepsInItsDirection)
{
    struct Case {
        const char *bar;
        // The quantity a step changes and its change for a step up the bar.
        std::function<double(const TriD &)> of;
        int signUp;
    };
    const Case cases[] = {
        {"Scroll_RapDep", [](const TriD &t) { return t.RapDep; }, +1},
        {"Scroll_Zoom", [](const TriD &t) { return t.Zoom; }, +1},
        {"Scroll_RotGlob[1]", [](const TriD &t) { return t.RotGlob[1]; }, -1},
        {"Scroll_RotGlob[2]", [](const TriD &t) { return t.RotGlob[2]; }, +1},
        {"Scroll_RotGlob[3]", [](const TriD &t) { return t.RotGlob[3]; }, +1},
        {"Scroll_RotLocX", [](const TriD &t) { return t.RotLocTotal; }, -1},
        // Right or down moves the drawing right or down: the scale's left edge goes
        // down, its top edge up.
        {"Scroll_X", [](const TriD &t) { return t.Picture.Left; }, -1},
        {"Scroll_Z", [](const TriD &t) { return t.Picture.Top; }, +1},
    };
    Frm_EigenVector3D &v = Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bar);
        auto *bar = v.findChild<QScrollBar *>(QString::fromLatin1(c.bar));
        ASSERT_TRUE(bar);
        const double before = c.of(v.Model());
        Arrow(bar, +1);
        const double up = c.of(v.Model());
        // Only the sign of the change is checked, never its size, so each bar's step can use its
        // own unit.
        EXPECT_EQ(up > before ? 1 : up < before ? -1 : 0, c.signUp);
        Arrow(bar, -1);
        // A step down must undo the step up, within a tolerance of 1e-5 relative to the value (at
        // least 1), because the model works in floats.
        EXPECT_NEAR(c.of(v.Model()), before, 1e-5 * std::max(1.0, std::abs(before)));
    }
}

TEST_F(View3DTest, ResetsZeroTheBarWithoutAStepAndTheNextClickSteps)
{
    Frm_EigenVector3D &v = Open();
    QScrollBar *y = v.Scroll_RotGlob[2];
    Arrow(y, +1);
    Arrow(y, +1);
    // Two steps from 15 degrees give 18 degrees, so each step of this bar is 1.5 degrees.
    EXPECT_NEAR(v.Model().RotGlob[2], (15 + 3) * ExactPi / 180, 1e-6);
    const long shown = v.Drawings_Shown();
    QTest::mouseClick(v.Cmd_RotGlob0[2], Qt::LeftButton);
    // The reset redraws once. Setting the bar back to 0 must not count as a further step.
    EXPECT_EQ(v.Drawings_Shown(), shown + 1); // the reset's drawing, no step from the bar
    EXPECT_EQ(v.Model().RotGlob[2], 0.0f);
    EXPECT_EQ(y->value(), 0);
    EXPECT_EQ(v.Remembered()[3], 0);
    Arrow(y, +1);
    // The next click steps from 0 instead of from the old value, giving exactly 1.5 degrees.
    EXPECT_NEAR(v.Model().RotGlob[2], 1.5 * ExactPi / 180, 1e-6);

    // Every reset button, after a step of its bar.
    struct Case {
        QPushButton *button;
        QList<QScrollBar *> bars;
    };
    // The recentring button covers both pan bars and still redraws only once.
    const Case cases[] = {
        {v.Cmd_RapDep0, {v.Scroll_RapDep}},         {v.Cmd_Zoom1, {v.Scroll_Zoom}},
        {v.Cmd_RotGlob0[1], {v.Scroll_RotGlob[1]}}, {v.Cmd_RotGlob0[3], {v.Scroll_RotGlob[3]}},
        {v.Cmd_RotLocX0, {v.Scroll_RotLocX}},       {v.Cmd_ReCenter, {v.Scroll_X, v.Scroll_Z}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        for (QScrollBar *bar : c.bars)
            Arrow(bar, -1);
        const long before = v.Drawings_Shown();
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(v.Drawings_Shown(), before + 1);
        for (QScrollBar *bar : c.bars)
            EXPECT_EQ(bar->value(), 0);
    }
    // Index 3 keeps the 1 from the step at the top of the test, because that bar's reset button is
    // not in the list above.
    EXPECT_EQ(v.Remembered(), QList<int>({0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(v.Model().RapDep, 0.0f);   // the undeformed beam
    EXPECT_EQ(v.Model().Zoom, 1.0f);
    EXPECT_EQ(v.Model().RotLocTotal, 0.0f);
    // After recentring, the scale's left edge lies half its width left of the origin.
    EXPECT_DOUBLE_EQ(v.Model().Picture.Left, -v.Model().Picture.Width / 2);
}

TEST_F(View3DTest, ResizingDropsThePanAndKeepsTheView)
{
    Frm_EigenVector3D &v = Open();
    Arrow(v.Scroll_RotGlob[1], +1);
    Arrow(v.Scroll_Zoom, +1);
    Arrow(v.Scroll_X, +1);
    Arrow(v.Scroll_Z, -1);
    const Scale3D panned = v.Model().Picture;
    // Confirms that the steps above really moved the pan, so the check after resizing tests
    // something.
    EXPECT_NE(panned.Left, -panned.Width / 2);
    const auto points = Points();
    const float rx = v.Model().RotGlob[1];
    v.resize(v.width() + 60, v.height() + 40);
    TestSupport::FlushEvents();
    const Scale3D s = v.Model().Picture;
    // Resizing recentres both pan axes, whatever pan was in effect before.
    EXPECT_DOUBLE_EQ(s.Left, -s.Width / 2);
    EXPECT_DOUBLE_EQ(s.Top, -s.Height / 2);
    const QSizeF area = v.Img_Plot3D->contentsRect().size();
    // The scale keeps the picture area's proportions. The ratio's negative sign matches a height
    // that is negative when the width is positive.
    EXPECT_NEAR(s.Height / s.Width, -area.height() / area.width(), 1e-12);
    // The points, the rotation and the one zoom step all survive the resize; only the pan is
    // dropped.
    EXPECT_EQ(Points(), points);
    EXPECT_EQ(v.Model().RotGlob[1], rx);
    EXPECT_NEAR(v.Model().Zoom, 1.1, 1e-6);
    EXPECT_GT(Count(v.Img_Plot3D, Colour_Web), 200);
}

TEST_F(View3DTest, RepaintShowsTheImageAndDrawsNothing)
{
    Frm_EigenVector3D &v = Open();
    const auto points = Points();
    const long shown = v.Drawings_Shown(), drawings = v.Model().Drawings;
    const QImage image = v.Img_Plot3D->image();
    v.Img_Plot3D->update();
    // Both an update and a direct repaint of the picture and the window are requested. Neither may
    // redraw the model or change the image held.
    v.Img_Plot3D->repaint();
    v.repaint();
    TestSupport::FlushEvents();
    EXPECT_EQ(Points(), points);
    EXPECT_EQ(v.Drawings_Shown(), shown);
    EXPECT_EQ(v.Model().Drawings, drawings);
    EXPECT_TRUE(v.Img_Plot3D->image() == image);
}

TEST_F(View3DTest, ReopenedEverythingStartsAtZero)
{
    Frm_EigenVector3D &first = Open();
    for (QScrollBar *bar : first.Scrolls()) {
        // Two steps on every bar, plus the light drawing option, so a reopened window would show
        // if any of this carried over.
        Arrow(bar, +1);
        Arrow(bar, +1);
    }
    first.Opt_DrawLight->click();
    first.close();
    Flush();
    // The close followed by the deferred delete destroyed the window, so the second Open starts
    // from a new one.
    ASSERT_TRUE(view.isNull());

    Frm_EigenVector3D &v = Open();
    for (QScrollBar *bar : v.Scrolls())
        EXPECT_EQ(bar->value(), 0) << bar->objectName().toStdString();
    EXPECT_EQ(v.Remembered(), QList<int>(8, 0));
    EXPECT_TRUE(v.Opt_DrawAllSections->isChecked());
    EXPECT_EQ(v.Model().Zoom, 1.0f);
    // The first click to the left zooms out.
    Arrow(v.Scroll_Zoom, -1);
    EXPECT_NEAR(v.Model().Zoom, 1 / 1.1, 1e-6);
}

TEST_F(View3DTest, RightDragMovesThePictureWithThePointer)
{
    Frm_EigenVector3D &v = Open();
    const QImage before = v.Img_Plot3D->image().convertToFormat(QImage::Format_RGB32);
    const QPoint start = v.Img_Plot3D->contentsRect().center();
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, start);
    // Pressing the button gives the picture its own bitmap cursor, which release removes again.
    EXPECT_EQ(v.Img_Plot3D->cursor().shape(), Qt::BitmapCursor);
    for (int k = 1; k <= 3; ++k)
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, start + QPoint(10 * k, 0));
    // While the button is held, the light selection.
    EXPECT_EQ(v.Model().Sections_Drawn(), 11);
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, start + QPoint(30, 0));
    EXPECT_EQ(v.Model().Sections_Drawn(), 101);
    EXPECT_FALSE(v.Img_Plot3D->testAttribute(Qt::WA_SetCursor));

    // The whole drawing 30 pixels further right.
    const QImage after = v.Img_Plot3D->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(after.size(), before.size());
    int differ = 0, inked = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x + 30 < before.width(); ++x) {
            if (before.pixel(x, y) != qRgb(255, 255, 255))
                ++inked;
            if (before.pixel(x, y) != after.pixel(x + 30, y))
                ++differ;
        }
    EXPECT_GT(inked, 1000);
    EXPECT_EQ(differ, 0);
}

TEST_F(View3DTest, LeftDragTurnsTheViewWithItsCursor)
{
    Frm_EigenVector3D &v = Open();
    const float rx = v.Model().RotGlob[1];
    const QPoint start = v.Img_Plot3D->contentsRect().center();
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, start);
    // A left press chooses the rotation about the first axis. A move down of 20 pixels then raises
    // that angle, as the comment on the check below explains.
    EXPECT_EQ(v.Model().Cursor, Cursor3D::RotX);
    EXPECT_EQ(v.Img_Plot3D->cursor().shape(), Qt::BitmapCursor);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, start + QPoint(0, 20));
    EXPECT_GT(v.Model().RotGlob[1], rx); // dragged down: y up is negative, so a > 0
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, start + QPoint(0, 20));
    // Release leaves no transformation in progress.
    EXPECT_EQ(v.Model().TransfMode, "");
    EXPECT_FALSE(v.Img_Plot3D->testAttribute(Qt::WA_SetCursor));
}

TEST_F(View3DTest, DrawOptionButtons)
{
    Frm_EigenVector3D &v = Open();
    // A click on the button's circle.
    const QPoint circle(8, v.Opt_DrawLight->height() / 2);
    QTest::mouseClick(v.Opt_DrawLight, Qt::LeftButton, {}, circle);
    EXPECT_FALSE(v.Model().DrawAllSections);
    // The light option draws 11 sections. Choosing all sections again brings back 101 for NB =
    // 100.
    EXPECT_EQ(v.Model().Sections_Drawn(), 11);
    QTest::mouseClick(v.Opt_DrawAllSections, Qt::LeftButton, {}, circle);
    EXPECT_TRUE(v.Model().DrawAllSections);
    EXPECT_EQ(v.Model().Sections_Drawn(), 101);
}

TEST_F(View3DTest, PrintsTheViewCentredOnThePageChosen)
{
    // Rendering the PDF needs pdftoppm. Without it the test is skipped rather than failed.
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = QStringLiteral(VORLIX_TEST_OUTPUT_DIR);
    ASSERT_TRUE(QDir().mkpath(out));

    Frm_EigenVector3D &v = Open(SineBeam(100, 600));
    // The beam seen from the side, its axis across the picture, then panned.
    QTest::mouseClick(v.Cmd_RotGlob0[3], Qt::LeftButton);
    QTest::mouseClick(v.Cmd_RotGlob0[2], Qt::LeftButton);
    Arrow(v.Scroll_X, +1);
    Arrow(v.Scroll_Z, +1);

    struct Page {
        const char *name;
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
    };
    for (const Page &page : {Page{"a4-landscape", QPageSize::A4, QPageLayout::Landscape},
                             Page{"letter-portrait", QPageSize::Letter, QPageLayout::Portrait}}) {
        SCOPED_TRACE(page.name);
        const QString pdf = dir.filePath(QString::fromLatin1(page.name) + QStringLiteral(".pdf"));
        const QPageLayout layout(QPageSize(page.size), page.orientation, QMarginsF(10, 10, 10, 10),
                                 QPageLayout::Millimeter);
        ScriptedUi ui;
        // The scripted answer accepts the dialog and gives the PDF file and the page layout to
        // print with.
        ui.printerAnswers.push_back({true, std::nullopt, pdf, layout});
        v.Menu_File_Print->trigger();
        ASSERT_EQ(ui.printerDialogs.size(), 1);
        EXPECT_TRUE(ui.messages.isEmpty());
        ASSERT_TRUE(QFile::exists(pdf));

        // rendered in the test's own folder (another run of this program may render
        // the same page at the same time), then kept in the output folder to be looked at
        const QString png = dir.filePath(QStringLiteral("view3d-") + QString::fromLatin1(page.name));
        QProcess render;
        render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-png"),
                                QStringLiteral("-singlefile"), pdf, png});
        ASSERT_TRUE(render.waitForFinished(30000));
        ASSERT_EQ(render.exitCode(), 0);
        const QImage image(png + QStringLiteral(".png"));
        ASSERT_FALSE(image.isNull());
        TestSupport::Keep(image, out + QStringLiteral("/view3d-") + QString::fromLatin1(page.name) + QStringLiteral(".png"));

        // The red axis from end circle to end circle: the span less L/20 on each side
        // of the printable width, at mid-height, whatever the pan of the picture.
        int left = image.width(), right = -1, top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (Reddish(image.pixel(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0);
        const QRectF area = layout.paintRect(QPageLayout::Point);
        // At 144 dpi, one point of 1/72 inch is 2 pixels.
        const double px = 2.0; // pixels per point at 144 dpi
        const double R = 30.0 / 20; // end circles: the depth over 20
        // The printed span is L + 2 x L/20 = 660 for L = 600, with the axis from 30 to 630 plus
        // the end circles of radius R. For A4 landscape with 10 mm margins, the paint width is 277
        // mm, about 785.2 points. The left edge is then expected at 2 x (28.35 + 785.2 x 28.5 /
        // 660), which is about 124.5 pixels.
        EXPECT_NEAR(left, px * (area.left() + area.width() * (30 - R) / 660), 3);
        EXPECT_NEAR(right, px * (area.left() + area.width() * (630 + R) / 660), 3);
        EXPECT_NEAR((top + bottom) / 2.0, px * area.center().y(), 3);
    }

    // A cancelled dialog prints nothing and says nothing.
    ScriptedUi ui;
    const QString pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
    // A false first answer cancels the dialog. No file may appear and no message may be shown.
    ui.printerAnswers.push_back({false, std::nullopt, pdf});
    v.Menu_File_Print->trigger();
    EXPECT_EQ(ui.printerDialogs.size(), 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(View3DTest, PrinterThatCannotStartIsReported)
{
    Frm_EigenVector3D &v = Open();
    ScriptedUi ui;
    // The folder does not exist, so printing cannot start. Exactly one warning must report it,
    // using the program's message title and naming the path.
    ui.printerAnswers.push_back({true, std::nullopt, QStringLiteral("/nonexistent-folder/x/view.pdf")});
    v.Menu_File_Print->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages[0].title, Mod_Vorlix::MsgTitle());
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("/nonexistent-folder/x/view.pdf")));
}

TEST_F(View3DTest, CopyPutsThePictureOnTheClipboard)
{
    Frm_EigenVector3D &v = Open();
    // The clipboard first holds text, so that a copied image cannot be confused with earlier
    // clipboard contents.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    v.Menu_Edit_Copy->trigger();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    const QImage shown = v.Img_Plot3D->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(copied.isNull());
    // The comparison is exact after both images are converted to the same format.
    EXPECT_TRUE(copied == shown);
}

TEST_F(View3DTest, NotOpenedWithFileDataAndModalOtherwise)
{
    Type_View3DData data = SineBeam();
    data.FileData = true;
    // File data is refused outright: Create returns no window.
    EXPECT_EQ(Frm_EigenVector3D::Create(data), nullptr);
    int opened = 0;
    bool wasModal = false;
    auto closeAny = [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<Frm_EigenVector3D *>(w); t && t->isVisible()) {
                ++opened;
                wasModal = QApplication::activeModalWidget() == t;
                t->close();
            }
    };
    // The zero-delay timer fires inside the next event loop. In this first case that is the flush
    // after Show_View returns, and it finds no visible window to close.
    QTimer::singleShot(0, closeAny);
    Frm_EigenVector3D::Show_View(data); // returns at once
    TestSupport::FlushEvents();
    EXPECT_EQ(opened, 0);

    QTimer::singleShot(0, closeAny);
    // Here Show_View runs the window modally. The timer fires inside that modal loop, closes the
    // window and records whether it was the active modal widget, which lets the call return.
    Frm_EigenVector3D::Show_View(SineBeam());
    Flush();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(wasModal);
    // After the deferred deletions, no 3D view window of any kind is left at the top level.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<Frm_EigenVector3D *>(w), nullptr);
}

TEST_F(View3DTest, NoModeOrNoElementGivesABlankPicture)
{
    Type_View3DData data = SineBeam();
    // With no elements and no mode values, every pixel of the picture stays white.
    data.NB = 0;
    data.Mode.clear();
    Frm_EigenVector3D &v = Open(data);
    const QImage image = v.Img_Plot3D->image().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
    // The controls work on it all the same.
    for (QScrollBar *bar : v.Scrolls())
        Arrow(bar, +1);
    // The test makes no further checks here; it passes if every step and the reset return normally
    // on the empty picture.
    QTest::mouseClick(v.Cmd_RotLocX0, Qt::LeftButton);
}

TEST_F(View3DTest, TextsOfTheLanguageQuitAndHelp)
{
    {
        // Scoped so that the saved language object is destroyed only after this window has been
        // closed and deleted, before the help and quit checks open a new window.
        TestSupport::SavedLanguage saved;
        Mod_Vorlix::Path_FileMSG = TestSupport::binDir() + QStringLiteral("/VORLIX_UK.MSG");
        ASSERT_TRUE(Mod_Vorlix::Read_FileMSG()) << Mod_Vorlix::Msg_Error;
        Frm_EigenVector3D &v = Open(SineBeam(), false);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Buckling Mode - 3D View"));
        EXPECT_EQ(v.Menu_File_Print->text(), QStringLiteral("Print"));
        EXPECT_EQ(v.Menu_Edit_Copy->text(), QStringLiteral("Copy"));
        EXPECT_EQ(v.Cdr_Effects->title(), QStringLiteral("Effects"));
        // The quit entry is compared with the loaded language table rather than with a literal.
        EXPECT_EQ(v.Menu_File_Quit->text(), Mod_Vorlix::Lang_Entry(1, 8));
        v.close();
        Flush();
    }

    Frm_EigenVector3D &v = Open();
    v.Menu_Quid_Help->trigger();
    // Asserting that help has loaded first ensures the viewer instance exists before its
    // visibility is checked.
    ASSERT_TRUE(HelpViewer::Loaded());
    EXPECT_TRUE(HelpViewer::instance().isVisible());
    HelpViewer::instance().close();

    v.Menu_File_Quit->trigger();
    // Quit closes the window, and the deferred delete then destroys it, so the QPointer in view
    // becomes null.
    Flush();
    EXPECT_TRUE(view.isNull());
}
