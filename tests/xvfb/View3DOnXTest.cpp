// The 3D view of a computed beam on a real X display: the screen shows the picture's
// drawing pixel for pixel, and the screenshots (default view, turned, zoomed, light
// selection, seen from above amplified, a drag under way) are kept in the build folder (tests/pictures) for a person
// to look at.
#include "xvfb/OnX.h"
#include "mainwindow/Frm_Vorlix.h"
#include "mainwindow/View3DData.h"
#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/Profile.h"
#include "platform/PictureBox.h"
#include "results/Frm_EigenVector3D.h"
#include "support/UiFake.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Mod_Vorlix;

const QString OutputDir = QStringLiteral(VORLIX_TEST_OUTPUT_DIR);

// Keeps the window's screenshot and checks that the screen shows the picture's image.
void Shot(Frm_EigenVector3D &view, const char *name)
{
    PictureBox *p = view.Img_Plot3D;
    OnX::Painted(p);
    const QImage screen = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
    ASSERT_TRUE(QDir().mkpath(OutputDir));
    TestSupport::Keep(screen, OutputDir + QStringLiteral("/view3d-") + QString::fromLatin1(name) + QStringLiteral(".png"));
    const QRect inside = p->contentsRect().translated(p->mapTo(&view, QPoint(0, 0)));
    const qreal ratio = p->devicePixelRatio();
    const QImage shown = screen.copy(QRect(inside.topLeft() * ratio, inside.size() * ratio));
    EXPECT_TRUE(shown == p->image().convertToFormat(QImage::Format_RGB32)) << name;
}

void Steps(QScrollBar *bar, int steps)
{
    for (int k = 0; k < std::abs(steps); ++k)
        bar->triggerAction(steps > 0 ? QAbstractSlider::SliderSingleStepAdd
                                     : QAbstractSlider::SliderSingleStepSub);
}

} // namespace

TEST(View3DOnX, ScreenshotsOfAComputedBeam)
{
    const std::string sep = Decimal_Sep, comment = Msg_ProcessComment;
    const QString vrx = Path_FileVRX;
    const Type_Profile profile = Profile;
    Decimal_Sep = ".";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Path_FileVRX = dir.filePath(QStringLiteral("Vorlix.VRX"));
    ScriptedUi ui;
    {
        // The built-in beam, computed: 10 m of IPE 300 under a uniform moment.
        Frm_Vorlix w;
        w.Startup().Init_Default();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.Tab_Vorlix->setCurrentIndex(3);
        QTest::mouseClick(w.Cmd_Proceed, Qt::LeftButton);
        ASSERT_GT(w.Results.Buckling.Max_ModeComponent, 0.0f);

        Frm_EigenVector3D *view = Frm_EigenVector3D::Create(View3D_Data(w), &w);
        ASSERT_TRUE(view);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        Shot(*view, "default");

        Steps(view->Scroll_RotGlob[1], -8); // 12 degrees about X: seen more from above
        Steps(view->Scroll_RotGlob[3], 10); // 15 degrees about Z
        Shot(*view, "turned");

        Steps(view->Scroll_Zoom, 8);
        Steps(view->Scroll_X, 3);
        Shot(*view, "zoomed");

        QTest::mouseClick(view->Cmd_Zoom1, Qt::LeftButton);
        QTest::mouseClick(view->Cmd_ReCenter, Qt::LeftButton);
        view->Opt_DrawLight->click();
        Shot(*view, "light");

        // Seen from above at twice the amplification: the axis a half sine, the sections
        // turned with it.
        view->Opt_DrawAllSections->click();
        Steps(view->Scroll_RapDep, 5);
        QTest::mouseClick(view->Cmd_RotGlob0[3], Qt::LeftButton);
        QTest::mouseClick(view->Cmd_RotGlob0[2], Qt::LeftButton);
        Steps(view->Scroll_RotGlob[1], -60); // 90 degrees about X: y up the picture
        Shot(*view, "plan-amplified");

        // A right-button drag under way: the light selection, moved with the pointer.
        view->Opt_DrawAllSections->click();
        PictureBox *p = view->Img_Plot3D;
        const QPoint at = p->contentsRect().center();
        QTest::mousePress(p, Qt::RightButton, {}, at);
        QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(60, 40)),
                         QPointF(p->mapToGlobal(at + QPoint(60, 40))), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p, &move);
        Shot(*view, "dragging");
        QTest::mouseRelease(p, Qt::RightButton, {}, at + QPoint(60, 40));
        view->close();
    }
    Decimal_Sep = sep;
    Msg_ProcessComment = comment;
    Path_FileVRX = vrx;
    Profile = profile;
}
