// The value probes on a real X display: the pointer moved over the curves of a
// computed beam, the floating label as the screen shows it over the picture, kept as
// screenshots (tests/pictures/probe-*.png) for a person to look at.
#include "xvfb/OnX.h"
#include "mainwindow/Frm_Vorlix.h"
#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "engine/EngineState.h"
#include "platform/EventInhibit.h"
#include "platform/NumericField.h"
#include "platform/PictureBox.h"
#include "support/UiFake.h"
#include "support/WindowHelpers.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Mod_Vorlix;

const QString OutputDir = QStringLiteral(VORLIX_TEST_OUTPUT_DIR);

class ProbesOnScreen : public OnX::ResultsPageTest {
protected:

    void Solve()
    {
        w->Checks().Cmd_RefreshMV_Click();
        w->Computation().Proceed();
        ASSERT_TRUE(ui.messages.isEmpty());
        ASSERT_EQ(Err_Code, 0) << Msg_Error;
        ASSERT_GT(w->Results.Buckling.mu_cr, 0.0);
    }

    // The first row of a column of the drawing that has the colour; -1 when none has.
    static int RowOf(const PictureBox *p, int x, BgrColour colour)
    {
        const QImage image = p->image();
        for (int y = 0; y < image.height(); ++y)
            if (BgrOf(QColor(image.pixel(x, y))) == colour)
                return y;
        return -1;
    }

    // The pointer moved to pixel (x, y) of the drawing.
    static void Hover(PictureBox *p, int x, int y)
    {
        const QPointF at = QPointF(p->contentsRect().topLeft()) + QPointF(x, y) / p->devicePixelRatio();
        QMouseEvent move(QEvent::MouseMove, at, p->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(p, &move);
    }

    // Keeps a screenshot of the window and checks that the screen shows the picture's
    // drawing everywhere but under the label, and the label itself (not the drawing)
    // where it lies.
    void Shot(const char *name, PictureBox *p, QLabel *label)
    {
        OnX::Painted(w.get());
        const QImage screen = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(QDir().mkpath(OutputDir));
        TestSupport::Keep(screen, OutputDir + QStringLiteral("/probe-") + QString::fromLatin1(name) + QStringLiteral(".png"));
        const QRect inside = p->contentsRect().translated(p->mapTo(w.get(), QPoint(0, 0)));
        const qreal ratio = p->devicePixelRatio();
        const QImage shown = screen.copy(QRect(inside.topLeft() * ratio, inside.size() * ratio));
        const QImage drawn = p->image().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), drawn.size());
        const QRect under = QRect(label->geometry().topLeft() - p->contentsRect().topLeft(), label->size());
        int differ = 0, differUnder = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (shown.pixel(x, y) != drawn.pixel(x, y)) {
                    if (under.contains(QPoint(x, y) / ratio))
                        ++differUnder;
                    else
                        ++differ;
                }
        EXPECT_EQ(differ, 0) << name;
        EXPECT_GT(differUnder, under.width() * under.height() / 4) << name;
    }

    ScriptedUi ui;
};

} // namespace

TEST_F(ProbesOnScreen, ScreenshotsOfTheLabels)
{
    // A simple span of 6 m under 10 kN/m downwards.
    TestSupport::TypeSimpleSpan(*w);
    Solve();
    PictureBox *forces = w->Img_Forces;
    const QSize area = forces->image().size();
    const BgrColour black = 0x000000, blue = 0xFF0000, green = 0x00A500;

    // M at mid-span: qL^2/8.
    const int mid = int(0.4955 * area.width()); // the middle of element 50
    ASSERT_GE(0.009 * area.width(), 5.0) << "elements too narrow for the scan";
    Hover(forces, mid, RowOf(forces, mid, black));
    ASSERT_TRUE(w->Pictures().Lbl_Display_InfoMV->isVisible());
    EXPECT_EQ(w->Pictures().Lbl_Display_InfoMV->text(), QStringLiteral("M = 45"));
    Shot("M", forces, w->Pictures().Lbl_Display_InfoMV);

    // V at the right end (+qL/2 = 30 kN, in the bottom right-hand corner; the last
    // element's or the one before): the label
    // left of the pixel found, wholly inside the picture.
    const int right = int(0.95 * area.width()) - 3;
    Hover(forces, right, RowOf(forces, right, blue));
    ASSERT_TRUE(w->Pictures().Lbl_Display_InfoMV->isVisible());
    const QString v = w->Pictures().Lbl_Display_InfoMV->text();
    EXPECT_TRUE(v == QStringLiteral("V = 30") || v.startsWith(QStringLiteral("V = 29."))) << v.toStdString();
    const QRect label = w->Pictures().Lbl_Display_InfoMV->geometry();
    EXPECT_LT(label.right(), forces->contentsRect().left() + right);
    EXPECT_TRUE(forces->contentsRect().contains(label));
    Shot("V-flipped", forces, w->Pictures().Lbl_Display_InfoMV);

    // theta' of the mode near the left end, where it is largest.
    PictureBox *mode = w->Img_Eigenmode;
    const int left = int(0.07 * mode->image().width());
    Hover(mode, left, RowOf(mode, left, green));
    ASSERT_TRUE(w->Pictures().Lbl_Display_InfoEigen->isVisible());
    EXPECT_EQ(w->Pictures().Lbl_Display_InfoEigen->text(), QStringLiteral("\u03b8\u2032"));
    Shot("theta-prime", mode, w->Pictures().Lbl_Display_InfoEigen);
}
