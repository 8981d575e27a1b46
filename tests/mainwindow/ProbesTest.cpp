// The value probes of the diagrams and the mode picture, driven by mouse moves sent to
// the pictures, and the two result buttons beside the mode picture. Each picture is
// given a drawing area of 1000 x 400 pixels at 96 dpi (15 twips a pixel): a node of
// x/L = f at column 50 + 900 f, the axis at row 200, a curve's extreme 160 pixels from
// it (0.4 H, inside the frame, on the diagrams and the mode plot alike). Values are
// checked against the statics of a simple span.
#include "ValidationFixture.h"
#include "support/TestSupport.h"
#include "support/WindowHelpers.h"

#include "app/Globals.h"
#include "platform/EventInhibit.h"
#include "platform/FlexGrid.h"
#include "results/Frm_EigenVector.h"
#include "results/Frm_EigenVector3D.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>

namespace {

using namespace Mod_Vorlix;
using TestSupport::Size;

constexpr long Black = 0x000000, Blue = 0xFF0000, Green = 0x00A500, Red = 0x0000FF;
constexpr double Pi = 3.14159265358979323846;

class ProbesTest : public DefaultWindowTest {
protected:
    void SetUp() override
    {
        DefaultWindowTest::SetUp();
        Decimal_Sep = ".";
        m_table = Frm_EigenVector::Modal_Runner();
        m_view = Frm_EigenVector3D::Modal_Runner();
    }
    void TearDown() override
    {
        Frm_EigenVector::Modal_Runner() = m_table;
        Frm_EigenVector3D::Modal_Runner() = m_view;
        DefaultWindowTest::TearDown();
    }

    // The pointer moved to device pixel (x, y) of the picture's drawing area.
    static void Hover(PictureBox *p, double x, double y)
    {
        const QPointF at = QPointF(p->contentsRect().topLeft()) + QPointF(x, y) / p->devicePixelRatio();
        QMouseEvent move(QEvent::MouseMove, at, p->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(p, &move);
    }

    // The first row of a column that has the colour; -1 when none has.
    static int RowOf(const PictureBox *p, int x, long colour)
    {
        const QImage image = p->image();
        for (int y = 0; y < image.height(); ++y)
            if (long(BgrOf(QColor(image.pixel(x, y)))) == colour)
                return y;
        return -1;
    }

    static bool Visible(const QLabel *label) { return label->isVisible(); }

    // A mark of two pixels in `colour` from device pixel (x, y) to the right.
    static void Dot(PictureBox *p, int x, int y, long colour)
    {
        p->Line(x * 15.0, y * 15.0, x * 15.0 + 15.0, y * 15.0, BgrColour(colour));
    }

    // A simple span of 6 m in 100 elements under 10 kN/m downwards on its axis, its
    // diagrams drawn.
    void SimpleSpan()
    {
        TestSupport::TypeSimpleSpan(*w);
        w->Pictures().Tracer_Efforts();
        ASSERT_EQ(w->Pictures().Nb_Elements, 100);
        ASSERT_EQ(w->Txt_Mmax[0]->text(), QStringLiteral("45"));
    }

    // A mode on display without a computation: half sines along 100 elements, theta and
    // theta' of the opposite sign to v and v', so that no curve hides another.
    void SineMode()
    {
        Type_Buckling &b = w->Results.Buckling;
        b.Nb_Nodes = 101;
        b.Mode.assign(405, 0.0);
        b.Node_z.assign(102, 0.0f);
        for (int i = 1; i <= 101; ++i) {
            const double s = std::sin(Pi * (i - 1) / 100.0), c = std::cos(Pi * (i - 1) / 100.0);
            const std::size_t at = std::size_t(4 * (i - 1));
            b.Mode[at + 1] = s;
            b.Mode[at + 2] = -0.5 * s; // drawn on the other side of the axis from v
            b.Mode[at + 3] = c;
            b.Mode[at + 4] = -0.5 * c;
        }
        b.Max_ModeComponent = 1.0f;
    }

    // The label of the diagrams for a hit in element e (columns of the element: 50 +
    // 9 (e - 1) up to 8 more) on the curve of `colour`; empty when hidden.
    QString AtElement(int e, long colour)
    {
        const int x = 50 + 9 * (e - 1) + 4; // the scan's columns all lie in the element
        const int y = RowOf(w->Img_Forces, x, colour);
        EXPECT_GE(y, 0) << e;
        Hover(w->Img_Forces, x, y);
        return Visible(w->Pictures().Lbl_Display_InfoMV) ? w->Pictures().Lbl_Display_InfoMV->text() : QString();
    }

    QString Sample(const char *caption, const std::vector<float> &values, int n, float factor) const
    {
        return QString::fromLatin1(caption) + QStringLiteral(" = ")
               + QString::fromStdString(FormatSig(values[std::size_t(n)] / factor));
    }

    QTemporaryDir dir;

private:
    std::function<int(Frm_EigenVector &)> m_table;
    std::function<int(Frm_EigenVector3D &)> m_view;
};

} // namespace

TEST_F(ProbesTest, TheDiagramsProbeReadsTheStaticsOfASimpleSpan)
{
    FreshWindow(2);
    Size(w->Img_Forces, 1000, 400);
    SimpleSpan();
    const Type_Forces &f = w->Results.Forces;
    EXPECT_FALSE(Visible(w->Pictures().Lbl_Display_InfoMV)); // hidden until a probe shows it
    // Element 25 ends at L/4: the sample just right of it, position 51. M = q x (L - x) / 2,
    // V = -dM/dx.
    EXPECT_EQ(AtElement(25, Black), QStringLiteral("M = 33.75"));
    EXPECT_EQ(AtElement(25, Blue), QStringLiteral("V = -15"));
    // Mid-span: qL^2/8.
    EXPECT_EQ(AtElement(50, Black), QStringLiteral("M = 45"));
    EXPECT_EQ(AtElement(10, Black), Sample("M", f.M, 21, Coef_M));
    EXPECT_EQ(AtElement(10, Black), QStringLiteral("M = 16.2"));
    EXPECT_EQ(AtElement(100, Black), Sample("M", f.M, 200, Coef_M));
    // Right of the last node (the M curve ends on the axis at column 950 = 0.95 W): the
    // left end of the last element, position 199, as the diagrams have always read.
    ASSERT_NE(Sample("M", f.M, 199, Coef_M), Sample("M", f.M, 200, Coef_M));
    Hover(w->Img_Forces, 952, 200);
    ASSERT_TRUE(Visible(w->Pictures().Lbl_Display_InfoMV));
    EXPECT_EQ(w->Pictures().Lbl_Display_InfoMV->text(), Sample("M", f.M, 199, Coef_M));
    // The label is the diagrams' own plain-text child, in the font of the legend box.
    EXPECT_EQ(w->Pictures().Lbl_Display_InfoMV->parentWidget(), w->Img_Forces);
    EXPECT_EQ(w->Pictures().Lbl_Display_InfoMV->textFormat(), Qt::PlainText);

    // In other units: kN.cm and daN.
    Coef_M = 100.0f;
    Coef_F = 1.0f;
    EXPECT_EQ(AtElement(50, Black), QStringLiteral("M = 4500"));
    EXPECT_EQ(AtElement(25, Blue), QStringLiteral("V = -1500"));
    EXPECT_TRUE(ui.messages.isEmpty()) << Shown();
}

TEST_F(ProbesTest, APointerOutOfReachOfEveryCurveHidesTheLabel)
{
    FreshWindow(2);
    Size(w->Img_Forces, 1000, 400);
    SimpleSpan();
    // Just left of mid-span the M curve runs flat along one row (379 or 380), and V
    // crosses the axis.
    const int m = RowOf(w->Img_Forces, 495, Black);
    for (int x = 493; x <= 497; ++x)
        ASSERT_EQ(RowOf(w->Img_Forces, x, Black), m) << x;
    const struct {
        const char *what;
        int x, y;
        bool shown;
    } rows[] = {
        {"2 pixels above the M curve", 495, m - 2, true},
        {"3 pixels above the M curve", 495, m - 3, false},
        {"on the M curve", 495, m, true},
        {"a grid crossing", 320, 56, false},
        {"the frame's top edge", 500, 20, false},
        {"the frame's left edge", 50, 300, false},
        {"2 pixels below the V curve", 700, RowOf(w->Img_Forces, 700, Blue) + 2, true},
        {"outside the picture", -10, 380, false},
    };
    for (const auto &row : rows) {
        Hover(w->Img_Forces, 495, m); // shown first, so that hiding is seen
        ASSERT_TRUE(Visible(w->Pictures().Lbl_Display_InfoMV));
        Hover(w->Img_Forces, row.x, row.y);
        EXPECT_EQ(Visible(w->Pictures().Lbl_Display_InfoMV), row.shown) << row.what;
    }
    // A new drawing takes the label away: it named what was drawn before.
    Hover(w->Img_Forces, 495, m);
    ASSERT_TRUE(Visible(w->Pictures().Lbl_Display_InfoMV));
    w->Cmd_RefreshMV->click();
    EXPECT_FALSE(Visible(w->Pictures().Lbl_Display_InfoMV));
}

TEST_F(ProbesTest, TheFirstPixelInScanOrderWins)
{
    FreshWindow(2);
    PictureBox *p = w->Img_Forces;
    Size(p, 1000, 400);
    w->Pictures().Efforts_X0 = 615.0;
    w->Pictures().Efforts_dX = 135.0;
    w->Pictures().Nb_Elements = 100;
    w->Results.Forces.M.assign(201, 12345.0f); // 1.2345 kN.m
    w->Results.Forces.V.assign(201, 250.0f);   // 2.5 kN
    const struct {
        const char *what;
        int mx, my, vx, vy;
        const char *label;
    } rows[] = {
        {"V one column left of M", 302, 198, 299, 202, "V = 2.5"},
        {"M one column left of V", 299, 202, 302, 198, "M = 1.2345"},
        {"same column, M above", 300, 199, 300, 201, "M = 1.2345"},
        {"same column, V above", 300, 201, 300, 199, "V = 2.5"},
    };
    for (const auto &row : rows) {
        p->Cls();
        Dot(p, row.vx, row.vy, Blue);
        Dot(p, row.mx, row.my, Black);
        Hover(p, 300, 200);
        ASSERT_TRUE(Visible(w->Pictures().Lbl_Display_InfoMV)) << row.what;
        EXPECT_EQ(w->Pictures().Lbl_Display_InfoMV->text(), QString::fromLatin1(row.label)) << row.what;
    }
}

TEST_F(ProbesTest, TheLabelsSitRightOfAndAboveTheHitAndOnlyTheDiagramsFlip)
{
    FreshWindow(3); // the diagrams come along to the results page
    w->Checks().Tab_Vorlix_Click();
    ASSERT_TRUE(w->Img_Forces->isVisible());
    Size(w->Img_Forces, 1000, 400);
    Size(w->Img_Eigenmode, 1000, 400);
    SineMode();
    w->Pictures().Efforts_X0 = 615.0;
    w->Pictures().Efforts_dX = 135.0;
    w->Pictures().Nb_Elements = 100;
    w->Results.Forces.M.assign(201, -123456.0f);
    w->Results.Forces.V.assign(201, 0.0f);
    enum Side { Normal, Left, Up, LeftUp };
    const struct {
        bool mode;
        int x, y;
        Side side;
    } rows[] = {
        {false, 300, 200, Normal}, {false, 995, 200, Left}, {false, 300, 390, Up},
        {false, 995, 390, LeftUp}, {true, 300, 200, Normal}, {true, 995, 390, Normal},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(::testing::Message() << (row.mode ? "mode " : "diagrams ") << row.x << ", " << row.y);
        PictureBox *p = row.mode ? w->Img_Eigenmode : w->Img_Forces;
        QLabel *label = row.mode ? w->Pictures().Lbl_Display_InfoEigen : w->Pictures().Lbl_Display_InfoMV;
        p->Cls();
        Dot(p, row.x, row.y, row.mode ? Green : Black);
        Hover(p, row.x + 2, row.y + 2); // the scan's first pixel is the mark's
        ASSERT_TRUE(Visible(label));
        EXPECT_EQ(label->text(), row.mode ? QStringLiteral("\u03b8\u2032") : QStringLiteral("M = -12.346"));
        // Its size is its caption's.
        EXPECT_EQ(label->size(), label->sizeHint());
        const QRect at = label->geometry().translated(-p->contentsRect().topLeft());
        const QRect area(0, 0, 1000, 400);
        // 150 twips is 10 pixels at 96 dpi, 80 twips 5.3.
        if (row.side == Normal || row.side == Up)
            EXPECT_EQ(at.left(), row.x + 10);
        else
            EXPECT_EQ(at.right() + 1, row.x - 10);
        if (row.side == Normal || row.side == Left)
            EXPECT_EQ(at.top(), row.y - 5);
        else
            EXPECT_EQ(at.bottom() + 1, row.y + 5);
        if (!row.mode) {
            EXPECT_TRUE(area.contains(at)) << at.x() << ", " << at.y() << " " << at.width() << " x "
                                           << at.height();
        }
    }
    // The mode's label passes the right edge rather than flip.
    EXPECT_GT(w->Pictures().Lbl_Display_InfoEigen->geometry().right(), w->Img_Eigenmode->contentsRect().right());
}

TEST_F(ProbesTest, NoDiagramDrawnGivesNoValue)
{
    // A legend colour in the picture before any diagram was drawn: no element width to
    // divide by, the label stays hidden.
    FreshWindow(2);
    PictureBox *p = w->Img_Forces;
    Size(p, 1000, 400);
    for (double dX : {0.0, -135.0}) {
        w->Pictures().Efforts_X0 = 750.0;
        w->Pictures().Efforts_dX = dX;
        w->Pictures().Nb_Elements = 100;
        w->Results.Forces.M.assign(201, 1.0f);
        p->Cls();
        Dot(p, 300, 200, Black);
        Hover(p, 300, 200);
        EXPECT_FALSE(Visible(w->Pictures().Lbl_Display_InfoMV)) << dX;
    }
    // Element width known but no forces held (cleared since): nothing read beyond them.
    w->Pictures().Efforts_dX = 135.0;
    w->Results.Forces.M.clear();
    Hover(p, 300, 200);
    EXPECT_FALSE(Visible(w->Pictures().Lbl_Display_InfoMV));
    w->Results.Forces.M.assign(201, 1.0f);
    Hover(p, 300, 200);
    EXPECT_TRUE(Visible(w->Pictures().Lbl_Display_InfoMV));
}

TEST_F(ProbesTest, NoModeNoProbeOverTheMessage)
{
    // The no-mode message is printed in theta's black; over it the probe names nothing.
    FreshWindow(3);
    PictureBox *p = w->Img_Eigenmode;
    Size(p, 1000, 400);
    SineMode();
    w->Pictures().Tracer_VecteurPropre();
    Hover(p, 500, RowOf(p, 500, Blue));
    ASSERT_TRUE(Visible(w->Pictures().Lbl_Display_InfoEigen));

    w->Results.Clear_Buckling();
    w->Pictures().Tracer_VecteurPropre();
    int x = 250, y = -1;
    for (; x < 400 && y < 0; ++x)
        y = RowOf(p, x, Black);
    ASSERT_GE(y, 200) << "no message";
    Hover(p, x - 1, y);
    EXPECT_FALSE(Visible(w->Pictures().Lbl_Display_InfoEigen));
}

TEST_F(ProbesTest, TheModeProbeNamesTheCurvesOfTheDefaultBeam)
{
    FreshWindow(3);
    PictureBox *p = w->Img_Eigenmode;
    Size(p, 1000, 400);
    ASSERT_TRUE(dir.isValid());
    Path_FileVRX = dir.filePath(QStringLiteral("Vorlix.VRX"));
    w->Calculer_Efforts();
    QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
    TestSupport::FlushEvents();
    ASSERT_GT(w->Results.Buckling.mu_cr, 0.0) << Shown();
    ui.messages.clear();
    // v and theta' alone: v is a half sine, theta' a cosine.
    for (QCheckBox *box : {w->Chk_t, w->Chk_vp})
        box->click();
    QFont italic = w->Chk_v->font();
    italic.setItalic(true);
    italic.setPointSize(italic.pointSize() + 3);
    w->Chk_v->setFont(italic);

    // v's extreme at mid-span, 0.4 H from the axis, 20 pixels inside the frame: the
    // probe finds it there, off the frame's line.
    const int top = RowOf(p, 500, Blue);
    EXPECT_TRUE(std::abs(top - 40) <= 1 || std::abs(top - 360) <= 1) << top;
    Hover(p, 500, top);
    ASSERT_TRUE(Visible(w->Pictures().Lbl_Display_InfoEigen));
    EXPECT_EQ(w->Pictures().Lbl_Display_InfoEigen->text(), w->Chk_v->text());
    EXPECT_EQ(w->Pictures().Lbl_Display_InfoEigen->text(), QStringLiteral("v"));
    EXPECT_EQ(w->Pictures().Lbl_Display_InfoEigen->font(), italic);

    Hover(p, 70, RowOf(p, 70, Green));
    ASSERT_TRUE(Visible(w->Pictures().Lbl_Display_InfoEigen));
    EXPECT_EQ(w->Pictures().Lbl_Display_InfoEigen->text(), QStringLiteral("\u03b8\u2032"));
    EXPECT_EQ(w->Pictures().Lbl_Display_InfoEigen->font(), w->Chk_tp->font());

    // The grid, far from both curves.
    Hover(p, 320, 56);
    EXPECT_FALSE(Visible(w->Pictures().Lbl_Display_InfoEigen));
    EXPECT_TRUE(ui.messages.isEmpty()) << Shown();
}

// CTest runs this once more with QT_SCALE_FACTOR=2: the scan then reads device pixels.
TEST_F(ProbesTest, CurvesAreFoundAtAnyDevicePixelRatio)
{
    FreshWindow(3);
    w->Checks().Tab_Vorlix_Click();
    if (qgetenv("QT_SCALE_FACTOR") == "2") {
        ASSERT_EQ(w->Img_Forces->devicePixelRatio(), 2.0);
    }
    for (PictureBox *p : {w->Img_Forces, w->Img_Eigenmode}) {
        const int frame = 2 * p->frameWidth();
        p->setFixedSize(500 + frame, 200 + frame);
    }
    TestSupport::FlushEvents();
    SimpleSpan();
    SineMode();
    w->Pictures().Tracer_VecteurPropre();
    const double r = w->Img_Forces->devicePixelRatio();
    const int x = int(std::lround(r * (25 + 450 * 0.3)));

    // Right on a curve's pixel, and a device pixel or two off it.
    for (int off : {0, 1, 2}) {
        SCOPED_TRACE(off);
        Hover(w->Img_Forces, x, RowOf(w->Img_Forces, x, Black) - off);
        ASSERT_TRUE(Visible(w->Pictures().Lbl_Display_InfoMV));
        EXPECT_TRUE(w->Pictures().Lbl_Display_InfoMV->text().startsWith(QStringLiteral("M = ")));
        Hover(w->Img_Eigenmode, x, RowOf(w->Img_Eigenmode, x, Blue) - off);
        ASSERT_TRUE(Visible(w->Pictures().Lbl_Display_InfoEigen));
        EXPECT_EQ(w->Pictures().Lbl_Display_InfoEigen->text(), QStringLiteral("v"));
    }
    // The value at 0.3 L: element 30's right end, sample 61 (x = 0.3 L): 37.8 kN.m.
    const double at = 25 + 4.5 * 29 + 3; // inside element 30, which spans 4.5 pixels
    Hover(w->Img_Forces, r * at, RowOf(w->Img_Forces, int(r * at), Black));
    EXPECT_EQ(w->Pictures().Lbl_Display_InfoMV->text(), QStringLiteral("M = 37.8"));
    // The label 150 twips (10 pixels) right of the pixel found, whatever the ratio.
    const QPointF label = w->Pictures().Lbl_Display_InfoMV->pos() - QPointF(w->Img_Forces->contentsRect().topLeft());
    EXPECT_GE(label.x(), at - 2.0 / r + 10 - 1);
    EXPECT_LE(label.x(), at + 2.0 / r + 10 + 1);
}

TEST_F(ProbesTest, TheResultButtonsFollowTheWorkflowAndTheMode)
{
    FreshWindow(3);
    PictureBox *p = w->Img_Eigenmode;
    Size(p, 1000, 400);
    int tables = 0, views = 0, rows = 0;
    QWidget *parent = nullptr;
    Frm_EigenVector::Modal_Runner() = [&](Frm_EigenVector &t) {
        ++tables;
        rows = t.Grd_Eigen->Rows();
        parent = t.parentWidget();
        t.close();
        return 0;
    };
    Frm_EigenVector3D::Modal_Runner() = [&](Frm_EigenVector3D &v) {
        ++views;
        parent = v.parentWidget();
        v.close();
        return 0;
    };
    // What the mode picture shows after a button: untouched, or the no-mode message
    // alone (black at (W/4, H/2), nothing of the red mark drawn before).
    enum Picture { Untouched, Message };
    auto check = [&](Picture expected, const QImage &before) {
        TestSupport::FlushEvents();
        if (expected == Untouched) {
            EXPECT_TRUE(p->image() == before);
            return;
        }
        EXPECT_EQ(RowOf(p, 0, Red), -1);
        int black = 0;
        for (int x = 250; x < 500; ++x)
            black += RowOf(p, x, Black) >= 200;
        EXPECT_GT(black, 0);
    };
    const struct {
        bool file, mode;
        bool view;  // the 3D view opens
        Picture after3D;
        bool table; // the table opens
        Picture afterTable;
    } cases[] = {
        {false, true, true, Untouched, true, Untouched},
        {false, false, false, Message, false, Message},
        {true, false, false, Untouched, false, Message},
        {true, true, false, Untouched, true, Untouched},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.file ? "file data" : "form data")
                                          << (c.mode ? ", a mode" : ", no mode"));
        Mode_FileData = c.file;
        w->Results.Clear_Buckling();
        if (c.mode)
            SineMode();
        tables = views = 0;

        Draw(p);
        QImage before = p->image();
        QTest::mouseClick(w->Cmd_Draw3D, Qt::LeftButton);
        EXPECT_EQ(views, c.view ? 1 : 0);
        check(c.after3D, before);

        Draw(p);
        before = p->image();
        QTest::mouseClick(w->Cmd_EditEigen, Qt::LeftButton);
        EXPECT_EQ(tables, c.table ? 1 : 0);
        check(c.afterTable, before);
        if (c.table) {
            EXPECT_EQ(rows, 2 + 101); // two heading rows, a row per node
            EXPECT_EQ(parent, w.get());
        }
    }
    // Each window closed is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        EXPECT_EQ(qobject_cast<Frm_EigenVector *>(top), nullptr);
        EXPECT_EQ(qobject_cast<Frm_EigenVector3D *>(top), nullptr);
    }
    EXPECT_TRUE(ui.messages.isEmpty()) << Shown();
}
