// The moment and shear diagrams and the buckling-mode plot in the main window: drawn
// from the window's data (fields, workflow, legend boxes, the results object), the
// mode of a real computation against the closed form, the refresh button and the
// double clicks, and the redraw on a change of size. Each picture is given a drawing
// area of 1000 x 400 pixels: column 50 + 900 x/L, axis at row 200, a curve's extreme
// 160 pixels from it (0.4 H, inside the frame) on the mode plot and the diagrams.
#include "ValidationFixture.h"
#include "support/TestSupport.h"
#include "support/WindowHelpers.h"

#include "app/Globals.h"
#include "platform/RestraintCombo.h"
#include "dialogs/Frm_Options.h"

#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

using namespace Mod_Vorlix;
using TestSupport::Size;

constexpr double Pi = 3.14159265358979323846;
constexpr long Black = 0x000000, Blue = 0xFF0000, Red = 0x0000FF, Green = 0x00A500, Grey = 0x808080,
               White = 0xFFFFFF;

class ResultPicturesTest : public DefaultWindowTest {
protected:
    // The colour of a pixel, and whether the colour is within `reach` pixels of it.
    static long Pixel(const PictureBox *p, int x, int y)
    {
        return long(BgrOf(QColor(p->image().pixel(x, y))));
    }
    static bool Near(const PictureBox *p, int x, int y, long colour, int reach = 1)
    {
        const QImage image = p->image();
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (image.valid(x + dx, y + dy) && long(BgrOf(QColor(image.pixel(x + dx, y + dy)))) == colour)
                    return true;
        return false;
    }
    static int Count(const PictureBox *p, long colour, const QRect &area = QRect(0, 0, 1000, 400))
    {
        const QImage image = p->image();
        int n = 0;
        const QRect inside = area & image.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                n += long(BgrOf(QColor(image.pixel(x, y)))) == colour;
        return n;
    }
    // The rows of a column that hold the colour lie within a pixel of `row`, some at it.
    static ::testing::AssertionResult Curve(const PictureBox *p, double f, double row, long colour)
    {
        const int x = int(std::lround(50 + 900 * f));
        const QImage image = p->image();
        bool near = false, any = false;
        for (int y = 0; y < image.height(); ++y)
            if (long(BgrOf(QColor(image.pixel(x, y)))) == colour) {
                any = true;
                near = near || std::abs(y - row) <= 1.0;
            }
        if (!near)
            return ::testing::AssertionFailure() << "column " << x << (any ? ": not near row " : ": nothing, row ")
                                                 << row;
        return ::testing::AssertionSuccess();
    }

    void Set(QLineEdit *field, const char *text)
    {
        const Inhibit_Guard quiet;
        field->setText(QString::fromLatin1(text));
    }

    // Solves the beam on display with the real engine.
    void Compute()
    {
        ASSERT_TRUE(dir.isValid());
        Path_FileVRX = dir.filePath(QStringLiteral("Vorlix.VRX"));
        w->Calculer_Efforts(); // Mmax on display, as the window's load leaves it
        QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
        TestSupport::FlushEvents();
        ASSERT_GT(w->Results.Buckling.mu_cr, 0.0) << Shown();
        ui.messages.clear();
    }

    // Ticks exactly the mode's legend boxes of `shown` (bits v, theta, v', theta'), as
    // the user does: each click redraws the plot.
    void Show(unsigned shown)
    {
        QCheckBox *boxes[4] = {w->Chk_v, w->Chk_t, w->Chk_vp, w->Chk_tp};
        for (int k = 0; k < 4; ++k)
            if (boxes[k]->isChecked() != bool(shown & (1u << k)))
                boxes[k]->click();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ResultPicturesTest, TheDiagramsOfTheFieldsInTheFormDataWorkflow)
{
    FreshWindow(2);
    PictureBox *p = w->Img_Forces;
    Size(p, 1000, 400);
    // The default beam: a uniform moment of 100 kN.m sagging, no shear.
    w->Pictures().Tracer_Efforts();
    for (double f : {0.0, 0.1, 0.5, 0.9, 1.0})
        EXPECT_TRUE(Curve(p, f, 360, Black)) << f;
    for (double f : {0.05, 0.5, 0.95})
        EXPECT_TRUE(Curve(p, f, 200, Blue)) << f;
    const double W = p->ScaleWidth();
    EXPECT_NEAR(w->Pictures().Efforts_dX, 0.009 * W, 1e-9);
    EXPECT_NEAR(w->Pictures().Efforts_X0, 0.05 * W - 0.009 * W, 1e-9);
    EXPECT_EQ(w->Pictures().Nb_Elements, 100);
    EXPECT_EQ(w->Results.Forces.Mmax, 1.0e6f);

    // Hogging: every moment negative; drawn above the axis, Mmax kept as its magnitude.
    Set(w->Txt_M1, "100");
    Set(w->Txt_M2, "-100");
    w->Pictures().Tracer_Efforts();
    EXPECT_TRUE(Curve(p, 0.5, 40, Black));
    EXPECT_EQ(w->Results.Forces.Mmax, 1.0e6f);
    EXPECT_EQ(w->Txt_Mmax[0]->text(), QStringLiteral("-100")); // recomputed first

    // The element count of the list.
    {
        const Inhibit_Guard quiet;
        w->Txt_NB->setCurrentIndex(w->Txt_NB->findText(QStringLiteral("200")));
    }
    w->Pictures().Tracer_Efforts();
    EXPECT_EQ(w->Pictures().Nb_Elements, 200);
    EXPECT_NEAR(w->Pictures().Efforts_dX, 0.0045 * W, 1e-9);
    EXPECT_EQ(w->Results.Forces.NB, 200);
}

TEST_F(ResultPicturesTest, AUnitChangeAfterTheMomentCurveKeepsTheSignOfMmax)
{
    // The curve leaves Mmax as its magnitude; the hogging Mmax shown keeps its sign in
    // the new unit, beside an Mcr of the same sign.
    FreshWindow(2);
    Set(w->Txt_M1, "100");
    Set(w->Txt_M2, "-100");
    w->Pictures().Tracer_Efforts();
    ASSERT_EQ(w->Txt_Mmax[0]->text(), QStringLiteral("-100"));
    ASSERT_EQ(w->Results.Forces.Mmax, 1.0e6f);
    w->hide(); // no redraw of a picture whose size the new unit labels change
    Frm_Options options;
    options.Set_MainWindow(&w->Options_Link());
    options.BackUp_Options();
    options.Lst_Unit(UnitList::M)->setCurrentIndex(2); // kN.cm
    options.Traiter_Units();
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(w->Txt_Mmax[k]->text().toStdString(), "-10000") << k;
}

TEST_F(ResultPicturesTest, CurveColoursComeFromTheLegendBoxes)
{
    FreshWindow(2);
    PictureBox *p = w->Img_Forces;
    Size(p, 1000, 400);
    QPalette palette = w->Chk_EffM->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 128, 128));
    w->Chk_EffM->setPalette(palette);
    w->Pictures().Tracer_Efforts();
    EXPECT_TRUE(Curve(p, 0.5, 360, 0x808000));
    EXPECT_EQ(Count(p, Black, QRect(51, 21, 898, 358)), 0);

    // Unticking V by a click redraws the diagrams without it.
    ASSERT_GT(Count(p, Blue), 0);
    w->Chk_EffV->click();
    TestSupport::FlushEvents();
    EXPECT_EQ(Count(p, Blue), 0);
    EXPECT_TRUE(Curve(p, 0.5, 360, 0x808000));
    EXPECT_TRUE(ui.messages.isEmpty()) << Shown();
}

TEST_F(ResultPicturesTest, NoForcesLeavesTheDiagramsExactlyAsTheyAre)
{
    FreshWindow(2);
    PictureBox *p = w->Img_Forces;
    Size(p, 1000, 400);
    Draw(p);
    const QImage before = p->image();
    const QString mmax = w->Txt_Mmax[0]->text();
    w->Results.Forces.No_Forces = true;
    Set(w->Txt_M1, "-300");
    w->Pictures().Tracer_Efforts();
    EXPECT_TRUE(p->image() == before);
    EXPECT_EQ(w->Txt_Mmax[0]->text(), mmax); // nothing recomputed
}

TEST_F(ResultPicturesTest, TheFileDataWorkflowDrawsTheForcesOfTheLastComputation)
{
    FreshWindow(2);
    PictureBox *p = w->Img_Forces;
    Size(p, 1000, 400);
    Mode_FileData = true;
    // Ten elements from the engine, whatever the list shows: a moment rising linearly.
    Type_Forces &forces = w->Results.Forces;
    forces.NB = 10;
    forces.M.assign(21, 0.0f);
    forces.V.assign(21, -2.0f);
    for (int i = 1; i <= 20; ++i)
        forces.M[std::size_t(i)] = float((i / 2)) * 10.0f; // left end of element e: 10 (e - 1)
    forces.Mmax = -100.0f;
    const QString mmax = w->Txt_Mmax[0]->text();
    w->Pictures().Tracer_Efforts();
    EXPECT_EQ(w->Pictures().Nb_Elements, 10);
    EXPECT_NEAR(w->Pictures().Efforts_dX, 0.09 * p->ScaleWidth(), 1e-9);
    EXPECT_TRUE(Curve(p, 1.0, 360, Black));
    EXPECT_TRUE(Curve(p, 0.5, 280, Black));
    EXPECT_TRUE(Curve(p, 0.5, 40, Blue));
    EXPECT_EQ(forces.Mmax, 100.0f);
    EXPECT_EQ(w->Txt_Mmax[0]->text(), mmax); // the forms' loads are not read
}

TEST_F(ResultPicturesTest, ADoubleClickOnTheDiagramsValidatesFirst)
{
    FreshWindow(2);
    PictureBox *p = w->Img_Forces;
    Size(p, 1000, 400);
    Set(w->Txt_L, "");
    Draw(p);
    const QImage before = p->image();
    QTest::mouseDClick(p, Qt::LeftButton);
    TestSupport::FlushEvents();
    EXPECT_EQ(Shown(), "M42");
    EXPECT_TRUE(Msg_Error.empty());
    EXPECT_TRUE(p->image() == before);

    ui.messages.clear();
    Set(w->Txt_L, "10");
    w->Tab_Vorlix->setCurrentIndex(2);
    QTest::mouseDClick(p, Qt::LeftButton);
    TestSupport::FlushEvents();
    EXPECT_TRUE(ui.messages.isEmpty()) << Shown();
    EXPECT_TRUE(Curve(p, 0.5, 360, Black));

    // No moment at all: the refresh's own message, the picture left empty.
    {
        const Inhibit_Guard quiet;
        w->Chk_M->setChecked(false);
    }
    w->InitEffortsInfo();
    QTest::mouseDClick(p, Qt::LeftButton);
    TestSupport::FlushEvents();
    EXPECT_EQ(Shown(), "Mmax = 0 ! - M2");
    EXPECT_TRUE(Blank(p));
}

TEST_F(ResultPicturesTest, TheModeOfTheDefaultBeamIsTheHalfSineOfTheClosedForm)
{
    FreshWindow(3);
    PictureBox *p = w->Img_Eigenmode;
    Size(p, 1000, 400);
    EXPECT_EQ(Count(p, Black), Count(p, Black, QRect(250, 200, 750, 200))); // the message only
    Compute();
    ASSERT_EQ(w->Results.Buckling.Nb_Nodes, 101);
    // Each component alone: v and theta at 0.4 H sin(pi x/L) from the axis, v' and
    // theta' at 0.4 H |cos(pi x/L)|, within a pixel.
    const long colours[4] = {Blue, Black, Red, Green};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        Show(1u << k);
        for (double f : {0.1, 0.25, 0.5, 0.75}) {
            const double a = 160 * (k < 2 ? std::sin(Pi * f) : std::fabs(std::cos(Pi * f)));
            EXPECT_TRUE(Curve(p, f, 200 + a, colours[k]) || Curve(p, f, 200 - a, colours[k])) << f;
        }
        for (int j = 0; j < 4; ++j) {
            if (j != k) {
                EXPECT_EQ(Count(p, colours[j], QRect(51, 21, 898, 358)), 0) << j;
            }
        }
    }
    // The crosses of the two held ends, 0.03 H = 12 pixels.
    EXPECT_TRUE(Near(p, 60, 210, Grey));
    EXPECT_TRUE(Near(p, 960, 210, Grey));
    EXPECT_TRUE(ui.messages.isEmpty()) << Shown();

    // No box ticked: frame, grid and crosses, no curve.
    Show(0);
    for (long c : colours)
        EXPECT_EQ(Count(p, c), 0) << c;
    EXPECT_TRUE(Near(p, 50, 100, Grey, 0));
}

TEST_F(ResultPicturesTest, TheFileDataWorkflowHasNoCrossesAndReadsNoElementCountFromTheList)
{
    FreshWindow(3);
    PictureBox *p = w->Img_Eigenmode;
    Size(p, 1000, 400);
    Compute();
    Show(0x1);
    ASSERT_TRUE(Near(p, 60, 210, Grey));
    Mode_FileData = true;
    {
        const Inhibit_Guard quiet;
        w->Txt_NB->setCurrentIndex(w->Txt_NB->findText(QStringLiteral("200")));
    }
    w->Cmd_RefreshEigen->click();
    EXPECT_FALSE(Near(p, 60, 210, Grey));
    EXPECT_FALSE(Near(p, 960, 210, Grey));
    EXPECT_EQ(w->Pictures().Nb_Elements, 100);
    EXPECT_TRUE(Curve(p, 0.5, 360, Blue) || Curve(p, 0.5, 40, Blue)); // the mode's 100 elements
    EXPECT_TRUE(Near(p, 950, 200, Blue));
}

TEST_F(ResultPicturesTest, ARestraintAtAHeightShowsItsCircle)
{
    FreshWindow(3);
    PictureBox *p = w->Img_Eigenmode;
    Size(p, 1000, 400);
    Compute();
    Show(0x3);
    // Node 51 restrained 10 cm above the shear centre; theta is not 0 there.
    Type_Buckling &b = w->Results.Buckling;
    b.Node_z[51] = 10.0f;
    const double v = b.Mode[201], theta = b.Mode[202];
    ASSERT_NE(theta, 0.0);
    const double wz = v - 10.0 * theta;
    ASSERT_GT(std::fabs(wz), std::fabs(v));
    QTest::mouseDClick(p, Qt::LeftButton);
    TestSupport::FlushEvents();
    const double sign = wz > 0 ? 1.0 : -1.0;
    // The v curve short of 0.4 H, its circle reaching it.
    EXPECT_TRUE(Curve(p, 0.5, 200 + sign * 160 * std::fabs(v / wz), Blue));
    EXPECT_GE(Count(p, Blue, QRect(497, int(200 + sign * 160) - 3, 7, 7)), 8);
}

TEST_F(ResultPicturesTest, TheRefreshButtonAndTheDoubleClickRedrawTheModePicture)
{
    FreshWindow(3);
    PictureBox *p = w->Img_Eigenmode;
    Size(p, 1000, 400);
    // No mode: the message alone, in black at (W/4, H/2).
    for (auto redraw : {+[](Frm_Vorlix *win) { QTest::mouseClick(win->Cmd_RefreshEigen, Qt::LeftButton); },
                        +[](Frm_Vorlix *win) { QTest::mouseDClick(win->Img_Eigenmode, Qt::LeftButton); }}) {
        Draw(p);
        redraw(w.get());
        TestSupport::FlushEvents();
        EXPECT_EQ(Count(p, Red), 0);
        EXPECT_GT(Count(p, Black, QRect(250, 200, 750, 200)), 0);
        EXPECT_EQ(Count(p, Black), Count(p, Black, QRect(250, 200, 750, 200)));
        EXPECT_EQ(Count(p, Grey), 0);
        EXPECT_EQ(Pixel(p, 500, 200), White);
    }
}

TEST_F(ResultPicturesTest, BothPicturesRedrawThemselvesAtANewSize)
{
    FreshWindow(3);
    w->Results.Buckling.Max_ModeComponent = 1.0f;
    w->Results.Buckling.Nb_Nodes = 101;
    w->Results.Buckling.Mode.assign(405, 0.5);
    // Drawn once, as the window's load draws them.
    w->Pictures().Tracer_Efforts();
    w->Pictures().Tracer_VecteurPropre();
    for (PictureBox *p : {w->Img_Forces, w->Img_Eigenmode}) {
        SCOPED_TRACE(p->objectName().toStdString());
        Size(p, 1000, 400);
        ASSERT_TRUE(Near(p, 950, 100, Grey, 0));
        Size(p, 800, 300);
        // The frame's right edge at 0.95 W and its top at 0.05 H of the new size.
        EXPECT_TRUE(Near(p, 760, 100, Grey, 0));
        EXPECT_TRUE(Near(p, 380, 15, Grey, 1));
    }
    // On a page not in front, drawn at its size when read.
    {
        const Inhibit_Guard quiet;
        w->Tab_Vorlix->setCurrentIndex(0);
    }
    w->Img_Eigenmode->setFixedSize(600 + 2 * w->Img_Eigenmode->frameWidth(),
                                   200 + 2 * w->Img_Eigenmode->frameWidth());
    TestSupport::FlushEvents();
    EXPECT_TRUE(Near(w->Img_Eigenmode, 570, 100, Grey, 0));
}
