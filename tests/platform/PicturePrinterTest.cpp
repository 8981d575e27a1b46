// The printer as a drawing target: a page printed to PDF, rendered back to pixels by
// another program (pdftoppm), has the figure where the user scale puts it. The page
// is kept in the build folder (tests/pictures) for a person to look at.
#include "platform/PicturePrinter.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

bool Reddish(QRgb c) { return qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100; }
bool Bluish(QRgb c) { return qBlue(c) > 150 && qRed(c) < 100 && qGreen(c) < 100; }
bool Whitish(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }

} // namespace

TEST(PicturePrinter, PrintsTheFigureWhereTheUserScalePutsIt)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QString out = QStringLiteral(VORLIX_TEST_OUTPUT_DIR);
    ASSERT_TRUE(QDir().mkpath(out));
    // printed and rendered in the test's own folder (another run of this program may
    // print at the same time), the page then kept in the output folder to be looked at
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    {
        PicturePrinter target(printer);
        // Twips on the printable area at first; then a user scale with the origin in the
        // middle, y upwards and equal units across and down.
        EXPECT_NEAR(target.ScaleWidth(), printer.width() * 1440.0 / printer.resolution(), 1e-6);
        const double r = target.ScaleHeight() / target.ScaleWidth();
        target.Scale(-100, 100 * r, 100, -100 * r);
        target.DrawWidth = 6;
        target.Circle(50, 0, 20, 0x0000C0);
        target.Line(-60, 30, -40, 30, 0xC00000);
        target.Line(-50, 20, -50, 40, 0xC00000);
        target.DrawWidth = 1;
        target.CurrentX = -90;
        target.CurrentY = -40;
        target.Font = QFont(QStringLiteral("DejaVu Sans"), 24);
        target.Print(QStringLiteral("Vorlix"));
        EXPECT_TRUE(target.EndDoc());
        EXPECT_FALSE(target.EndDoc()); // ended once
    }

    // 72 dots per inch: one pixel per point of the page.
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                            QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("printed"))});
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QImage page(dir.filePath(QStringLiteral("printed.png")));
    ASSERT_FALSE(page.isNull());
    TestSupport::Keep(page, out + QStringLiteral("/printed.png"));

    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    ASSERT_NEAR(page.width(), printer.pageLayout().fullRect(QPageLayout::Point).width(), 1);
    const double r = area.height() / area.width();
    auto at = [&](double x, double y) {
        return QPoint(int(std::lround(area.x() + (x + 100) / 200 * area.width())),
                      int(std::lround(area.y() + (100 * r - y) / (200 * r) * area.height())));
    };
    auto any = [&](QPoint p, bool (*test)(QRgb)) {
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                if (test(page.pixel(p.x() + i, p.y() + j)))
                    return true;
        return false;
    };
    for (double a = 0; a < 2 * Pi; a += Pi / 4)
        EXPECT_TRUE(any(at(50 + 20 * std::cos(a), 20 * std::sin(a)), Reddish)) << a;
    EXPECT_TRUE(Whitish(page.pixel(at(50, 0))));
    EXPECT_TRUE(any(at(-50, 30), Bluish));
    EXPECT_TRUE(any(at(-45, 30), Bluish));
    EXPECT_TRUE(any(at(-50, 35), Bluish));
    EXPECT_TRUE(Whitish(page.pixel(at(-45, 35))));
    EXPECT_TRUE(Whitish(page.pixel(at(0, 0))));
    // The text below and right of its point.
    bool ink = false;
    for (int y = at(-90, -40).y(); y < at(-90, -40).y() + 30 && !ink; ++y)
        for (int x = at(-90, -40).x(); x < at(-90, -40).x() + 100 && !ink; ++x)
            ink = qGray(page.pixel(x, y)) < 100;
    EXPECT_TRUE(ink);
}
