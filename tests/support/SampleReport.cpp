/*
 * Writes a fixed sample report through a ReportWriter and lists texts expected in it. Write sends
 * a header, a bold underlined block title, symbol rows, two coloured lines, a drawn picture, a
 * line in the Symbol font and a bold result row. It ends with extraLines numbered rows that
 * lengthen the report. Texts gives a subset of the sent texts, in the order Write sends them, and
 * does not depend on extraLines.
 */
#include "support/SampleReport.h"

#include "platform/ReportWriter.h"

#include <QPainter>

namespace SampleReport {

QImage Picture()
{
    // The border is drawn at 239 by 119 so that its one-pixel frame stays inside the 240 by 120
    // image.
    QImage img(240, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawRect(0, 0, 239, 119);
    p.fillRect(20, 20, 60, 80, QColor(0, 0, 0xC0));
    p.setPen(QPen(QColor(0xC0, 0, 0), 3));
    // Each segment runs from x to x+2 on y = 100 - (x-100)(230-x)/60. That gives y = 100 at x =
    // 100 and at x = 230, and a peak of y = 30 at x = 165 (65·65/60 ≈ 70).
    for (int x = 100; x < 230; x += 2)
        p.drawLine(x, 100 - (x - 100) * (230 - x) / 60, x + 2, 100 - (x + 2 - 100) * (228 - x) / 60);
    return img;
}

void Write(ReportWriter &w, int extraLines)
{
    w.SetFont_Size(12);
    w.SetFont_Bold(true);
    w.Tabulate(0.03);
    w.Send_Text(QStringLiteral("ZUVEK"));
    w.SetFont_Bold(false);
    w.SetFont_Size(8.25);
    w.Tabulate(0.65);
    w.Send_Text(QStringLiteral("12-31-2024  17:05"));
    w.NewParagraph();
    w.SetFont_Size(16);
    w.SetFont_Bold(true);
    w.Tabulate(0.32);
    w.Send_Text(QStringLiteral("Vorlix"));
    w.NewParagraph();
    w.SetFont_Normal();
    w.NewParagraph();

    w.SetFont_Bold(true);
    w.SetFont_Underline(true);
    // Texts expects this line as "Beam (span)", without the braces.
    w.Send_Text(QStringLiteral("Beam {(}span{)}"));
    w.SetFont_Normal();
    w.NewParagraph();
    w.WriteLine(QStringLiteral("Span"), QStringLiteral("L"), QStringLiteral("6.5"), QStringLiteral("m"));
    // In Texts, each starred symbol is matched by a Greek letter: ν for "*n", θ for "*q", ψ for
    // "*y", ε for "*e" and μ for "*m". "*q ¢" is matched by θ followed by ′.
    w.WriteLine(QStringLiteral("Poisson ratio"), QStringLiteral("*n"), QStringLiteral("0.3"), QString());
    w.WriteLine(QStringLiteral("Twist"), QStringLiteral("*q"), QStringLiteral("Fixed"), QString());
    w.WriteLine(QStringLiteral("Warping"), QStringLiteral("*q \u00A2"), QStringLiteral("Free"), QString());
    w.WriteLine(QStringLiteral("Ratio"), QStringLiteral("*y"), QStringLiteral("-0.5"), QString());
    w.WriteLine(QStringLiteral("Strain"), QStringLiteral("*e"), QStringLiteral("1.5E+06"), QStringLiteral("daN.cm"));

    w.SetFont_Color(0x0000C0);
    w.Tabulate(0.1);
    w.Send_Text(QStringLiteral("Moment curve in red"));
    w.NewParagraph();
    w.SetFont_Color(0xC00000);
    w.Tabulate(0.1);
    w.Send_Text(QStringLiteral("Shear curve in blue"));
    w.SetFont_Normal();
    w.NewParagraph();
    w.Send_Image(Picture());
    w.NewParagraph();
    w.SetFont_Name(QStringLiteral("Symbol"));
    w.Send_Text(QStringLiteral("\u00BE\u00BE\u00BE\u00BE"));
    w.SetFont_Normal();
    w.NewParagraph();
    w.SetFont_Bold(true);
    w.WriteLine(QStringLiteral("Critical factor"), QStringLiteral("*m"), QStringLiteral("11.61"), QString());
    w.SetFont_Normal();
    // Each extra row reads "Line i", "x", i, "cm"; with extraLines zero or negative no rows are
    // added.
    for (int i = 1; i <= extraLines; ++i)
        w.WriteLine(QStringLiteral("Line %1").arg(i), QStringLiteral("x"), QString::number(i), QStringLiteral("cm"));
}

QStringList Texts()
{
    // Only the first part of the second header text is listed. The units, the row symbol "L" and
    // the values 0.3, Fixed, Free and -0.5 are not among the expected texts.
    return {QStringLiteral("ZUVEK"), QStringLiteral("12-31-2024"), QStringLiteral("Vorlix"),
            QStringLiteral("Beam (span)"), QStringLiteral("Span"), QStringLiteral("6.5"),
            QStringLiteral("Poisson ratio"), QStringLiteral("\u03BD"), QStringLiteral("Twist"),
            QStringLiteral("\u03B8"), QStringLiteral("Warping"), QStringLiteral("\u03B8"), QStringLiteral("\u2032"),
            QStringLiteral("Ratio"), QStringLiteral("\u03C8"), QStringLiteral("Strain"),
            QStringLiteral("\u03B5"), QStringLiteral("1.5E+06"), QStringLiteral("Moment curve in red"),
            QStringLiteral("Shear curve in blue"), QStringLiteral("Critical factor"),
            QStringLiteral("\u03BC"), QStringLiteral("11.61")};
}

} // namespace SampleReport
