// The default beam's pictures on a real X display as a user sees them, kept in the
// build folder (tests/pictures, "whole-*.png") for a person to look at: the loads
// picture with both end-moment arcs whole, the uniform moment's diagram with its M line
// inside the frame, the section picture of HEB 400 after "By Dimensions" was shown,
// and a probe's label gone once the pointer left the diagrams from the M line.
#include "xvfb/OnX.h"
#include "mainwindow/Frm_Vorlix.h"
#include "app/Progress.h"
#include "core/Profile.h"
#include "platform/PictureBox.h"
#include "section/Frm_Section.h"
#include "support/LanguageWindows.h"
#include "support/ProgressViews.h"
#include "support/UiFake.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Mod_Vorlix;

const QString OutputDir = QStringLiteral(VORLIX_TEST_OUTPUT_DIR);

// The window as the screen shows it, kept under `name`, and the part of it that is
// `picture`'s drawing area.
QImage Shot(QWidget *w, PictureBox *picture, const QString &name)
{
    OnX::Painted(w);
    const QImage screen = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(QDir().mkpath(OutputDir));
    EXPECT_TRUE(TestSupport::Keep(screen, OutputDir + QStringLiteral("/whole-") + name + QStringLiteral(".png")));
    const QRect inside = picture->contentsRect().translated(picture->mapTo(w, QPoint(0, 0)));
    const qreal ratio = picture->devicePixelRatio();
    return screen.copy(QRect(inside.topLeft() * ratio, inside.size() * ratio));
}

int Count(const QImage &image, QRgb colour, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++n;
    return n;
}

class WholeOnX : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        w = LanguageWindows::OpenMainWindow();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    LanguageWindows::InLanguage language{GetParam()};
    ScriptedUi ui;
    std::unique_ptr<Frm_Vorlix> w;
};

TEST_P(WholeOnX, TheDefaultBeamsPicturesAndTheSectionAfterTheDimensions)
{
    const QString code = QLatin1String(GetParam());
    const QRgb red = qRgb(0xC0, 0, 0), black = qRgb(0, 0, 0), grey = qRgb(0x80, 0x80, 0x80);

    // Loading page: the end moments -100 and 100 of the default beam.
    w->Tab_Vorlix->setCurrentIndex(2);
    const QImage loads = Shot(w.get(), w->Img_Loads, code + QStringLiteral("-loads"));
    const QRect all = loads.rect();
    const int red_all = Count(loads, red, all);
    EXPECT_GT(red_all, 0);
    EXPECT_EQ(Count(loads, red, all.adjusted(2, 2, -2, -2)), red_all) << "an arc touches the border";
    // Each arc's far side: red left of the beam's left end and right of its right end.
    int beamLeft = 0;
    while (beamLeft < loads.width() && loads.pixel(beamLeft, loads.height() / 2) != black)
        ++beamLeft;
    int beamRight = loads.width() - 1;
    while (beamRight > 0 && loads.pixel(beamRight, loads.height() / 2) != black)
        --beamRight;
    EXPECT_GT(Count(loads, red, QRect(0, 0, beamLeft - 3, loads.height())), 0);
    EXPECT_GT(Count(loads, red, QRect(beamRight + 4, 0, loads.width() - beamRight - 4, loads.height())), 0);

    // The diagrams of the uniform moment: M a black line of its own inside the frame.
    w->Chk_EffM->setChecked(true);
    w->Checks().Cmd_RefreshMV_Click();
    const QImage diagrams = Shot(w.get(), w->Img_Forces, code + QStringLiteral("-uniform-moment"));
    const int W = diagrams.width(), H = diagrams.height();
    int mRow = -1;
    for (int y = 0; y < H && mRow < 0; ++y)
        if (diagrams.pixel(W / 2, y) == black)
            mRow = y;
    ASSERT_GE(mRow, 0) << "no M line";
    const int frameTop = int(0.05 * H), frameBottom = int(0.95 * H);
    EXPECT_GT(std::min(std::abs(mRow - frameTop), std::abs(mRow - frameBottom)), 0.03 * H);
    EXPECT_GT(Count(diagrams, black, QRect(int(0.06 * W), mRow, int(0.88 * W), 1)), 0.85 * W);
    EXPECT_GT(Count(diagrams, grey, QRect(int(0.06 * W), frameTop - 1, int(0.88 * W), 3)), 0.85 * W);
    EXPECT_GT(Count(diagrams, grey, QRect(int(0.06 * W), frameBottom - 1, int(0.88 * W), 3)), 0.85 * W);

    // The probe on the M line shows its label; the pointer leaving the picture straight
    // down from it takes the label away.
    const QPoint onLine = QPoint(W / 2, mRow) / w->Img_Forces->devicePixelRatio()
                          + w->Img_Forces->contentsRect().topLeft();
    // The pointer itself moves (the X server tells the window).
    QTest::mouseMove(w->Img_Forces, onLine);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Pictures().Lbl_Display_InfoMV->isVisible(); }, 5000));
    Shot(w.get(), w->Img_Forces, code + QStringLiteral("-probe"));
    const QPoint below = w->Img_Forces->mapTo(w.get(), QPoint(onLine.x(), w->Img_Forces->height() + 6));
    QTest::mouseMove(w.get(), below);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->Pictures().Lbl_Display_InfoMV->isVisible(); }, 5000));

    // HEB 400 from the catalogue after "By Dimensions" was shown.
    w->Tab_Vorlix->setCurrentIndex(0);
    QCoreApplication::processEvents();
    const QSize before = w->Img_Section->size();
    QTest::mouseClick(w->Opt_Dimensions, Qt::LeftButton, {}, QPoint(8, w->Opt_Dimensions->height() / 2));
    QCoreApplication::processEvents();
    QTest::mouseClick(w->Opt_Catalogue, Qt::LeftButton, {}, QPoint(8, w->Opt_Catalogue->height() / 2));
    QCoreApplication::processEvents();
    // HEB 400 chosen in the catalogue and transferred by its OK.
    QTest::mouseClick(w->Cmd_Catalogue, Qt::LeftButton);
    Frm_Section *catalogue = Frm_Section::Loaded();
    ASSERT_NE(catalogue, nullptr);
    catalogue->Lst_SectionSerie->setCurrentIndex(catalogue->Lst_SectionSerie->findText(QStringLiteral("HEB")));
    catalogue->Lst_SectionNumber->setCurrentIndex(catalogue->Lst_SectionNumber->findText(QStringLiteral("400")));
    ASSERT_EQ(catalogue->Lbl_SectionLabel->text(), QStringLiteral("HEB 400"));
    QTest::mouseClick(catalogue->Cmd_Transfert, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(w->Lbl_SelectedProfile->text(), QStringLiteral("HEB 400"));
    ASSERT_EQ(Profile.Profile_b, 30.0f);
    EXPECT_EQ(w->Img_Section->size(), before);
    const QImage section = Shot(w.get(), w->Img_Section, code + QStringLiteral("-heb400"));
    for (int y = 0; y < section.height(); ++y)
        for (int x : {0, 1, section.width() - 2, section.width() - 1})
            ASSERT_NE(section.pixel(x, y), black) << x << "," << y;
    EXPECT_GT(Count(section, black, section.rect()), 0);

    QTest::mouseClick(w->Opt_Properties, Qt::LeftButton, {}, QPoint(8, w->Opt_Properties->height() / 2));
    QCoreApplication::processEvents();
    Shot(w.get(), w->Img_Section, code + QStringLiteral("-properties"));
}

// The mode picture: in a window as narrow as it goes, the no-mode message inside the
// picture ("whole-*-narrow-no-mode.png"); at the window's size, the default beam's
// mode with its extremes 0.05 H inside the frame, not on its lines ("whole-*-mode.png").
TEST_P(WholeOnX, TheModePictureNarrowWithoutAModeAndWithTheMode)
{
    const QString code = QLatin1String(GetParam());
    const QRgb black = qRgb(0, 0, 0), blue = qRgb(0, 0, 0xFF);
    w->Tab_Vorlix->setCurrentIndex(3);
    const QSize size = w->size();
    const int pictureWidth = w->Img_Eigenmode->width();
    w->resize(720, size.height());
    // the picture narrows with the window once the layout has run (at once, or when its
    // posted request is handled)
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Img_Eigenmode->width() < pictureWidth; }, 5000));
    ASSERT_LT(w->width(), size.width());
    const QImage narrow = Shot(w.get(), w->Img_Eigenmode, code + QStringLiteral("-narrow-no-mode"));
    const int text = Count(narrow, black, narrow.rect());
    EXPECT_GT(text, 50);
    // every line ends short of the right side (W/16), none below the picture
    const int W = narrow.width(), H = narrow.height();
    EXPECT_EQ(Count(narrow, black, QRect(W / 4 - 2, H / 2 - 2, W - W / 4 - W / 16 + 4, H / 2)), text);

    w->resize(size);
    QTemporaryDir dir;
    TestSupport::ValueGuard<QString> vrx(Path_FileVRX, dir.filePath(QStringLiteral("Vorlix.VRX")));
    // The progress and status shown as the program's start-up registers them.
    const TestSupport::SavedProgressViews progress;
    Set_ProgressLabels(ProgressTarget::Main, w->Lbl_Comment, w->Lbl_Iteration, w->Lbl_CurrentValue);
    QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
    const bool computed = QTest::qWaitFor([&] { return w->Results.Buckling.mu_cr > 0; }, 60000);
    Set_ProgressLabels(ProgressTarget::Main, nullptr, nullptr, nullptr);
    ASSERT_TRUE(computed);
    for (QCheckBox *box : {w->Chk_t, w->Chk_vp, w->Chk_tp})
        if (box->isChecked())
            box->click();
    QCoreApplication::processEvents();
    const QImage mode = Shot(w.get(), w->Img_Eigenmode, code + QStringLiteral("-mode"));
    const int MW = mode.width(), MH = mode.height();
    int top = -1, bottom = -1;
    for (int y = 0; y < MH; ++y)
        if (mode.pixel(MW / 2, y) == blue) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    ASSERT_GE(top, 0) << "no v curve at mid-span";
    // v's extreme at mid-span 0.4 H from the axis, 0.05 H inside the frame
    const int extreme = std::abs(top - MH / 2) > std::abs(bottom - MH / 2) ? top : bottom;
    EXPECT_NEAR(std::abs(extreme - MH / 2.0), 0.4 * MH, 2.0) << extreme;
    EXPECT_EQ(Count(mode, blue, QRect(0, 0, MW, int(0.07 * MH))) + Count(mode, blue, QRect(0, int(0.93 * MH), MW, MH)), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeOnX, ::testing::Values("UK", "FR"));

} // namespace
