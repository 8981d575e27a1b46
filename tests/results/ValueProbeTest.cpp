// The value probes' arithmetic: which sample of the diagrams a hit reads, and where
// the label goes. Element geometry of the main window's diagrams at 1000 pixels (15000
// twips): 100 elements of 135 twips, x0 one element left of the first node at 750.
#include "results/ValueProbe.h"

#include "platform/PictureBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double X0 = 615.0, DX = 135.0;
// Twips of a point f of the way along element e (1-based), and of node i.
double InElement(int e, double f) { return X0 + (e + f) * DX; }
double Node(int i) { return X0 + i * DX; }

} // namespace

TEST(ValueProbe, AHitReadsTheSampleJustRightOfItsElement)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *what;
        double x, dx;
        int nb, n;
    } rows[] = {
        {"inside element 1", InElement(1, 0.5), DX, 100, 3},
        {"inside element 10", InElement(10, 0.5), DX, 100, 21},
        {"inside element 25", InElement(25, 0.1), DX, 100, 51},
        {"on node 26 (left end of element 26)", Node(26), DX, 100, 53},
        {"inside the last element", InElement(100, 0.9), DX, 100, 200},
        {"on the last node, x = 0.95 W", Node(101), DX, 100, 199},
        {"right of the last node", Node(101) + 200, DX, 100, 199},
        {"far right", 1e300, DX, 100, 199},
        {"left of the first node", Node(1) - 10, DX, 100, 1},
        {"far left", -1e300, DX, 100, 1},
        {"the one element of one", X0 + 1.5 * 13500.0, 13500.0, 1, 2},
        {"no element drawn", InElement(10, 0.5), 0.0, 100, 0},
        {"a negative width", InElement(10, 0.5), -DX, 100, 0},
        {"no element count", InElement(10, 0.5), DX, 0, 0},
        {"a width that is not a number", InElement(10, 0.5), std::nan(""), 100, 0},
        {"an infinite width", InElement(10, 0.5), inf, 100, 0},
        {"an abscissa that is not a number", std::nan(""), DX, 100, 0},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ValueProbe::Sample_Position(row.x, X0, row.dx, row.nb), row.n) << row.what;
}

TEST(ValueProbe, TheLabelGoesRightAndAboveOrFlipsAtTheFarEdges)
{
    const QSizeF picture(15000, 6000), label(900, 300);
    const struct {
        const char *what;
        double x, y;
        bool flip;
        double left, top;
    } rows[] = {
        {"inside", 3000, 3000, true, 3150, 2920},
        {"touching the right edge", 13950, 3000, true, 13950 - 900 - 150, 2920},
        {"just inside the right edge", 13949, 3000, true, 14099, 2920},
        {"touching the bottom", 3000, 5780, true, 3150, 5780 - 300 + 80},
        {"both", 14000, 5900, true, 14000 - 900 - 150, 5900 - 300 + 80},
        {"the top edge is not an edge", 3000, 10, true, 3150, -70},
        {"never flipped", 14000, 5900, false, 14150, 5820},
    };
    for (const auto &row : rows) {
        const QPointF at = ValueProbe::Label_Place(row.x, row.y, label, picture, row.flip);
        EXPECT_EQ(at, QPointF(row.left, row.top)) << row.what;
    }
}

// The pointer leaving the picture, straight from a curve, takes the label away: no
// move over the picture would tell it otherwise.
TEST(ValueProbe, TheLabelGoesWhenThePointerLeavesThePicture)
{
    QWidget window;
    window.resize(400, 300);
    auto *picture = new PictureBox(&window);
    picture->setGeometry(0, 0, 400, 200);
    auto *below = new QWidget(&window);
    below->setGeometry(0, 200, 400, 100);
    QLabel *label = ValueProbe::New_Label(picture, QStringLiteral("Lbl_Probe"));
    int moves = 0;
    QObject::connect(picture, &PictureBox::MouseMove, picture, [&](int, int, double x, double y) {
        ++moves;
        ValueProbe::Show_Label(*label, *picture, picture->font(), QStringLiteral("M = 1250"), x, y, true);
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseMove(picture, QPoint(200, 198));
    QCoreApplication::processEvents();
    ASSERT_GT(moves, 0);
    ASSERT_TRUE(label->isVisible());
    const int seen = moves;
    QTest::mouseMove(below, QPoint(200, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(moves, seen); // no move over the picture came
    EXPECT_FALSE(label->isVisible());

    // Back over the picture, the next move shows it again.
    QTest::mouseMove(picture, QPoint(100, 100));
    QCoreApplication::processEvents();
    EXPECT_TRUE(label->isVisible());
}
