// The report writer on a bare QTextDocument, in a box 600 pixels wide.
#include "platform/ReportWriter.h"
#include "platform/SymbolText.h"
#include "platform/Colour.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <gtest/gtest.h>

namespace {

// W is the box width in pixels given to Start, and every expected stop is a fraction of it. For
// example, 0.5 * W is 300.
constexpr int W = 600;

// Members initialise in declaration order, so doc exists before w takes its address. SetUp calls
// Start before each test body, so each test begins on an empty document with the box width set.
struct Writer : ::testing::Test {
    QTextDocument doc;
    ReportWriter w{&doc, boxFont()};
    // It is static so that it can serve in w's initialiser and again later, where label widths are
    // measured with the same metrics.
    static QFont boxFont()
    {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(8.25);
        return f;
    }
    void SetUp() override { w.Start(W); }

    // The stops are returned in the order they sit in the block format, so the tests check their
    // order as well as their values.
    QList<double> stops(const QTextBlock &b) const
    {
        QList<double> out;
        for (const QTextOption::Tab &t : b.blockFormat().tabPositions())
            out << t.position;
        return out;
    }
    // The format of the character at `index` of block `b`.
    QTextCharFormat formatAt(const QTextBlock &b, int index) const
    {
        // Fragment positions count from the start of the document, so subtracting b.position()
        // makes them relative to the block. An index past every fragment gives an empty format.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (index >= f.position() - b.position() && index < f.position() - b.position() + f.length())
                return f.charFormat();
        }
        return {};
    }
};

} // namespace

TEST_F(Writer, WriteLinePutsFiveStopsAndTheSymbolInItsOwnFont)
{
    w.SetFont_Bold(true);
    w.WriteLine(QStringLiteral("Span"), QStringLiteral("*m"), QStringLiteral("12.5"), QString());
    const QTextBlock line = doc.firstBlock();
    // Here "*m" comes out as μ, and the empty unit still leaves its closing tab, giving one tab
    // for each of the five stops.
    EXPECT_EQ(line.text(), QStringLiteral("\tSpan\t\u03BC\t=\t12.5\t"));
    // With W = 600 the stops are 60, 300, 336, 390 and 450.
    EXPECT_EQ(stops(line), (QList<double>{0.1 * W, 0.5 * W, 0.56 * W, 0.65 * W, 0.75 * W}));
    EXPECT_EQ(line.next().text(), QString()); // a new paragraph follows
    EXPECT_EQ(w.Nb_Tabs(), 0);

    // before μ: bold as set; after μ: the box's own font, plain, black
    EXPECT_EQ(formatAt(line, 1).fontWeight(), QFont::Bold);
    // The index of '=' picks the first character written after the symbol.
    const QTextCharFormat after = formatAt(line, line.text().indexOf(QLatin1Char('=')));
    EXPECT_EQ(after.fontWeight(), QFont::Normal);
    EXPECT_FALSE(after.fontItalic());
    EXPECT_FALSE(after.fontUnderline());
    EXPECT_EQ(after.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_DOUBLE_EQ(after.fontPointSize(), 8.25);
    // BgrOf of black is 0, so this checks that the colour went back to black after the symbol.
    EXPECT_EQ(Mod_Vorlix::BgrOf(after.foreground().color()), 0u);
    EXPECT_FALSE(w.SymbolMode());
}

TEST_F(Writer, EmptySymbolStillWritesTheEqualsSign)
{
    w.WriteLine(QStringLiteral("a"), QString(), QString(), QString());
    // With no symbol, value or unit, the line still has its five tabs and the '='.
    EXPECT_EQ(doc.firstBlock().text(), QStringLiteral("\ta\t\t=\t\t"));
    EXPECT_EQ(stops(doc.firstBlock()).size(), 5);
}

TEST_F(Writer, TabulateOutsideTheBoxDoesNothingAndStopsArePerParagraph)
{
    // Values above 1, below 0 and NaN are refused and write nothing. The ends 0 and 1 are accepted
    // further down.
    w.Tabulate(1.2);
    w.Tabulate(-0.1);
    w.Tabulate(std::nan(""));
    EXPECT_EQ(doc.toPlainText(), QString());
    EXPECT_TRUE(stops(doc.firstBlock()).isEmpty());
    EXPECT_EQ(w.Nb_Tabs(), 0);

    w.Tabulate(1);
    w.Tabulate(0);
    // The stops keep the order they were added in and are not sorted: 1 then 0 gives {600, 0}.
    EXPECT_EQ(stops(doc.firstBlock()), (QList<double>{double(W), 0.0}));
    EXPECT_EQ(w.Nb_Tabs(), 2);
    w.NewParagraph();
    // The new paragraph starts without the earlier stops, and Tabulate writes a tab character as
    // well as setting a stop.
    w.Tabulate(0.25);
    EXPECT_EQ(stops(doc.lastBlock()), QList<double>{0.25 * W});
    EXPECT_EQ(doc.lastBlock().text(), QStringLiteral("\t"));
}

TEST_F(Writer, TextsAreInsertedAsTypedWithOnlyTheBraceEscape)
{
    struct Case {
        const char16_t *in, *out;
    };
    // Only braced escapes are unwrapped: "{(}" and "{)}" become brackets, "{{}{}}" becomes "{}",
    // and a braced single character outside the BMP is unwrapped. "{ab} {", markup and entities
    // stay as typed.
    const Case cases[] = {
        {u"{(}-M1/M2{)}", u"(-M1/M2)"},
        {u"a+b^c%d~e(f)", u"a+b^c%d~e(f)"},
        {u"<b>x</b>&amp;", u"<b>x</b>&amp;"},
        {u"1.5E+06", u"1.5E+06"},
        {u"{{}{}}", u"{}"},
        {u"{ab} {", u"{ab} {"},
        {u"{\U0001D70E}", u"\U0001D70E"},
    };
    for (const Case &c : cases) {
        // Start empties the document on each round, so the plain text holds only this case. A
        // block count of 1 shows that no paragraph break was made.
        w.Start(W);
        w.Send_Text(QString::fromUtf16(c.in));
        EXPECT_EQ(doc.toPlainText(), QString::fromUtf16(c.out)) << QString::fromUtf16(c.in).toStdString();
        EXPECT_EQ(doc.blockCount(), 1);
    }
    // markup stays text: no bold run appears
    w.Start(W);
    w.Send_Text(QStringLiteral("<b>x</b>"));
    EXPECT_EQ(formatAt(doc.firstBlock(), 3).fontWeight(), QFont::Normal);
}

TEST_F(Writer, SymbolFontShowsTheGreekLettersAndMarks)
{
    EXPECT_EQ(SymbolText::toUnicode(QString::fromUtf16(u"qmeny\u00A2\u00BE A1")),
              QString::fromUtf16(u"\u03B8\u03BC\u03B5\u03BD\u03C8\u2032\u2014 A1"));
    // The mode comes from the font name: "Symbol" sets it and any other name clears it.
    w.SetFont_Name(QStringLiteral("Symbol"));
    EXPECT_TRUE(w.SymbolMode());
    w.Send_Text(QString::fromUtf16(u"q \u00A2"));
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf16(u"\u03B8 \u2032"));
    // the face is kept: the Greek letters come from the box's own font
    EXPECT_EQ(w.CharFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    w.SetFont_Name(QStringLiteral("Times New Roman"));
    EXPECT_FALSE(w.SymbolMode());
    w.Send_Text(QStringLiteral("q"));
    EXPECT_TRUE(doc.toPlainText().endsWith(QLatin1Char('q')));
}

TEST_F(Writer, FormatsColoursAndPictures)
{
    // Colours are given as BGR. 0x0000C0 gives a red of 0xC0, and ColourOf(0xC00000) gives a blue
    // of 0xC0.
    w.SetFont_Color(0x0000C0); // dark red
    w.SetFont_Size(16);
    w.SetFont_Underline(true);
    w.SetFont_Italic(true);
    w.Send_Text(QStringLiteral("T"));
    const QTextCharFormat f = formatAt(doc.firstBlock(), 0);
    EXPECT_EQ(f.foreground().color(), QColor(0xC0, 0, 0));
    EXPECT_DOUBLE_EQ(f.fontPointSize(), 16);
    EXPECT_TRUE(f.fontUnderline());
    EXPECT_TRUE(f.fontItalic());
    EXPECT_EQ(Mod_Vorlix::BgrOf(Mod_Vorlix::ColourOf(0xC00000)), 0xC00000u);
    EXPECT_EQ(Mod_Vorlix::ColourOf(0xC00000), QColor(0, 0, 0xC0));

    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // The clipboard is given text of the user's own and watched, to show that the picture is
    // inserted without passing through it.
    QClipboard *clip = QGuiApplication::clipboard();
    clip->setText(QStringLiteral("the user's"));
    QSignalSpy clipChanged(clip, &QClipboard::dataChanged);
    w.Send_Image(picture);
    w.Send_Image(QImage()); // no picture, nothing written
    // Posted events are flushed here so that a queued dataChanged would be counted.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(clipChanged.count(), 0); // the clipboard is never used
    EXPECT_EQ(clip->text(), QStringLiteral("the user's"));
    const QTextCharFormat img = formatAt(doc.firstBlock(), 1);
    ASSERT_TRUE(img.isImageFormat());
    const QTextImageFormat image = img.toImageFormat();
    EXPECT_EQ(image.width(), 30);
    EXPECT_EQ(image.height(), 20);
    // The picture is stored as a document resource under the name held in its image format.
    EXPECT_EQ(doc.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>(), picture);
    // The empty QImage added no character.
    EXPECT_EQ(doc.characterCount(), 3); // "T", the picture and the closing mark

    // a new build starts from nothing
    w.Start(W);
    EXPECT_EQ(doc.toPlainText(), QString());
    // Start also resets the character colour to black.
    EXPECT_EQ(Mod_Vorlix::BgrOf(w.CharFormat().foreground().color()), 0u);
}

// The label column: the stops after the label move right by what a label needs beyond
// 0.5 of the width (0.1 W before it, the label itself), never left, at most 0.2 W;
// a new report starts without it. Label_Column measures in the box's font.
TEST_F(Writer, LabelColumnMovesTheStopsAfterTheLabel)
{
    // The shift is label − 0.4 W, kept between 0 and 0.2 W. For example, 300 − 240 gives 60, 240
    // and 200 give 0, and 1000 is held at 120.
    const struct {
        double label, shift;
    } cases[] = {{0, 0}, {200, 0}, {240, 0}, {300, 60}, {360, 120}, {1000, 120}};
    for (const auto &c : cases) {
        w.Start(W);
        w.Label_Width(c.label);
        EXPECT_DOUBLE_EQ(w.Label_Shift(), c.shift) << c.label;
        w.WriteLine(QStringLiteral("L"), QStringLiteral("L"), QStringLiteral("1"), QStringLiteral("m"));
        const QList<double> s = stops(doc.firstBlock());
        ASSERT_EQ(s.size(), 5);
        const double expected[] = {0.1 * W, 0.5 * W + c.shift, 0.56 * W + c.shift, 0.65 * W + c.shift,
                                   0.75 * W + c.shift};
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(s[k], expected[k], 1e-9) << c.label << " stop " << k;
    }
    w.Start(W);
    // A new report starts with no shift.
    EXPECT_EQ(w.Label_Shift(), 0.0);

    const QFontMetricsF metrics(boxFont());
    const QString longest = QStringLiteral("Hauteur de la charge au-dessus du centre de cisaillement");
    // The width needed is measured on the text with its escapes unwrapped. The stop must land
    // beyond it, but by less than 0.1 W.
    w.Label_Column({QStringLiteral("L"), QStringLiteral("{(}") + longest + QStringLiteral("{)}")});
    const double needed = 0.1 * W + metrics.horizontalAdvance(QLatin1Char('(') + longest + QLatin1Char(')'));
    EXPECT_GT(0.5 * W + w.Label_Shift(), needed);
    EXPECT_LT(0.5 * W + w.Label_Shift(), needed + 0.1 * W);
    // a paragraph kept with the next: only that one
    w.Start(W);
    w.Send_Text(QStringLiteral("Heading"));
    w.KeepWithNext();
    w.NewParagraph();
    w.Send_Text(QStringLiteral("Text"));
    EXPECT_TRUE(ReportWriter::KeepsWithNext(doc.firstBlock().blockFormat()));
    EXPECT_FALSE(ReportWriter::KeepsWithNext(doc.lastBlock().blockFormat()));
}
