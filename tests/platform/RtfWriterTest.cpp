// The RTF of report documents, byte for byte against hand-written files
// (tests/data/rtf-golden), and its save.
#include "platform/ReportWriter.h"
#include "platform/RtfWriter.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <gtest/gtest.h>

namespace {

// Box width in pixels for most cases; at 15 twips per pixel it gives 9000 twips, and half of that,
// 4500, is where Tabulate(0.5) puts its stop below.
constexpr int W = 600; // 9000 twips

// Font given to every ReportWriter here; 8.25 pt doubles to 16.5 half-points, which the expected
// RTF below writes as \fs17.
QFont boxFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    return f;
}

// A golden file that cannot be opened fails the test by name and yields empty bytes, so the
// comparison after it fails too.
QByteArray golden(const char *name)
{
    QFile f(TestSupport::dataDir() + QStringLiteral("/rtf-golden/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// A 2 x 2 PNG (red, green / blue, white), written by hand.
const QByteArray kPng2x2 = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a73000000124944415478da63f8cfc0c0"
    "00c20cff8100001fee05fbf1abba770000000049454e44ae426082");

} // namespace

TEST(RtfWriter, GoldenFiles)
{
    // Each block calls Start again and compares the whole document with its own golden file, so
    // the test relies on Start dropping what the block before wrote.
    QTextDocument doc;
    ReportWriter w(&doc, boxFont());

    w.Start(W);
    w.WriteLine(QStringLiteral("Span"), QStringLiteral("*m"), QStringLiteral("12.5"), QStringLiteral("m"));
    EXPECT_EQ(RtfWriter::toRtf(doc), golden("one-line.rtf"));

    // a heading kept with the next paragraph; a label column widened for a label of
    // 300 pixels: the stops after the label 60 pixels (900 twips) further right
    w.Start(W);
    w.Send_Text(QStringLiteral("Heading"));
    w.KeepWithNext();
    w.NewParagraph();
    // The 300-pixel label adds 60 pixels, and at 15 twips per pixel that is the 900 twips by which
    // the stops move.
    w.Label_Width(300);
    w.WriteLine(QStringLiteral("Span"), QStringLiteral("*m"), QStringLiteral("12.5"), QStringLiteral("m"));
    EXPECT_EQ(RtfWriter::toRtf(doc), golden("kept-shifted.rtf"));

    w.Start(W);
    w.Send_Text(QString::fromUtf16(u"\\ {{} {}} \u00E9 "));
    w.SetFont_Name(QStringLiteral("Symbol"));
    w.Send_Text(QString::fromUtf16(u"q\u00A2"));
    w.SetFont_Name(QStringLiteral("Arial"));
    // U+1D70E is held as a surrogate pair in the QString, placed next to the C0 and C1 control
    // characters U+0001 and U+0085.
    w.Send_Text(QString::fromUtf16(u" \U0001D70E\u0001\u0085!")); // control characters dropped
    EXPECT_EQ(RtfWriter::toRtf(doc), golden("escapes.rtf"));

    w.Start(W);
    // Each attribute is switched on for one word and off again; only colour and size stay set for
    // Blue.
    w.SetFont_Bold(true);
    w.Send_Text(QStringLiteral("Bold"));
    w.SetFont_Bold(false);
    w.SetFont_Underline(true);
    w.Send_Text(QStringLiteral("Under"));
    w.SetFont_Underline(false);
    w.SetFont_Color(0x0000C0);
    w.Send_Text(QStringLiteral("Red"));
    w.SetFont_Color(0xC00000);
    w.SetFont_Size(12);
    w.Send_Text(QStringLiteral("Blue"));
    w.NewParagraph();
    w.SetFont_Normal();
    w.SetAlignment(2);
    w.Send_Text(QStringLiteral("C"));
    w.SetFont_Name(QStringLiteral("Courier New"));
    w.Send_Text(QStringLiteral("D"));
    EXPECT_EQ(RtfWriter::toRtf(doc), golden("formats.rtf"));

    w.Start(W);
    w.Send_Text(QStringLiteral("P"));
    // The PNG is registered as an image resource under png-1, and the image inserted at the
    // document's end names it, so the writer must find the bytes through that name.
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("png-1")), kPng2x2);
    QTextImageFormat image;
    image.setName(QStringLiteral("png-1"));
    image.setWidth(2);
    image.setHeight(2);
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    cursor.insertImage(image);
    EXPECT_EQ(RtfWriter::toRtf(doc), golden("picture.rtf"));
}

// A report's page: A4, its text area the box's width where 2 cm to 1 cm margins allow.
TEST(RtfWriter, PageHoldsTheBoxWidth)
{
    QTextDocument doc;
    ReportWriter w(&doc, boxFont());
    const struct {
        int box, side;
    } cases[] = {{600, 1134}, {662, 988}, {720, 567}, {1200, 567}};
    for (const auto &c : cases) {
        w.Start(c.box);
        w.Send_Text(QStringLiteral("x"));
        // Top and bottom margins stay at 1134 twips whatever the box.
        EXPECT_TRUE(RtfWriter::toRtf(doc).contains("\\paperw11906\\paperh16838\\margl" + QByteArray::number(c.side)
                                                   + "\\margr" + QByteArray::number(c.side)
                                                   + "\\margt1134\\margb1134\n"))
            << c.box;
    }
    QTextDocument plain; // not a report: no page of its own
    QTextCursor(&plain).insertText(QStringLiteral("x"));
    EXPECT_FALSE(RtfWriter::toRtf(plain).contains("\\paperw"));
}

TEST(RtfWriter, PictureOfTheWriterComesBackPixelForPixel)
{
    QTextDocument doc;
    ReportWriter w(&doc, boxFont());
    w.Start(W);
    // One colour with a single red pixel at (3, 2), so a flipped, shifted or colour-swapped
    // picture fails the comparison.
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(QColor(0x12, 0x34, 0x56));
    picture.setPixel(3, 2, qRgb(255, 0, 0));
    w.Send_Image(picture);
    const QByteArray rtf = RtfWriter::toRtf(doc);
    // picw and pich give the size in pixels; the goal sizes are 7 and 5 pixels at 15 twips each,
    // 105 and 75.
    const qsizetype at = rtf.indexOf("\\pict\\pngblip\\picw7\\pich5\\picwgoal105\\pichgoal75\n");
    ASSERT_GE(at, 0) << rtf.constData();
    const qsizetype start = rtf.indexOf('\n', at) + 1;
    // The hex data runs from the line after the picture header to the brace that closes the
    // picture group.
    const QByteArray hex = rtf.mid(start, rtf.indexOf('}', start) - start);
    for (const QByteArray &line : hex.split('\n'))
        EXPECT_LE(line.size(), 128);
    QImage back;
    // Line breaks are stripped before decoding, and the bytes must load on their own as an image.
    ASSERT_TRUE(back.loadFromData(QByteArray::fromHex(QByteArray(hex).replace('\n', ""))));
    // Converting to RGB32 keeps the comparison from depending on the format the decoder chose.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture);
}

TEST(RtfWriter, SelectionEndsParagraphsOnlyWhereItHoldsTheirBreak)
{
    QTextDocument doc;
    ReportWriter w(&doc, boxFont());
    w.Start(W);
    w.Send_Text(QStringLiteral("first"));
    w.NewParagraph();
    // A stop halfway across the 9000-twip box, written as \tx4500 and reached by \tab.
    w.Tabulate(0.5);
    w.Send_Text(QStringLiteral("second"));
    w.NewParagraph();
    w.Send_Text(QStringLiteral("third"));
    // Positions count one per character and one per paragraph break: first is 0 to 4, its break 5,
    // the tab 6, second 7 to 12, its break 13; so 2 to 10 takes rst, the break, the tab and sec, 7
    // to 13 stops before the second break, and 0 to 6 ends just after the first break.
    const QByteArray head = "{\\rtf1\\ansi\\deff0\\uc1\n{\\fonttbl{\\f0\\fnil Arial;}}\n{\\colortbl;\\red0\\green0\\blue0;}\n"
                            "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n";
    // "rst" + break + "\tsec"
    EXPECT_EQ(RtfWriter::toRtf(doc, 2, 10),
              head + "\\pard\\ql{\\f0\\fs17\\cf1 rst}\\par\n\\pard\\ql\\tx4500{\\f0\\fs17\\cf1 \\tab sec}\n}\n");
    // a selection within one paragraph
    EXPECT_EQ(RtfWriter::toRtf(doc, 7, 13), head + "\\pard\\ql\\tx4500{\\f0\\fs17\\cf1 second}\n}\n");
    // a selection that ends just after a break takes nothing of the next paragraph
    EXPECT_EQ(RtfWriter::toRtf(doc, 0, 6), head + "\\pard\\ql{\\f0\\fs17\\cf1 first}\\par\n}\n");
}

TEST(RtfWriter, SaveReplacesWholeOrLeavesTheOldFile)
{
    QTemporaryDir dir;
    QTextDocument doc;
    ReportWriter w(&doc, boxFont());
    w.Start(W);
    w.Send_Text(QStringLiteral("report"));

    // The file already holds old, which the save must replace entirely with the document's RTF.
    const QString path = dir.filePath(QStringLiteral("r.RTF"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_TRUE(RtfWriter::save(doc, path));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), RtfWriter::toRtf(doc));
    old.close();

    // a parent that is a file: nothing written, no temporary file, a reason given
    const QString bad = path + QStringLiteral("/x.RTF");
    QString error;
    // The parent r.RTF is a file, so the path cannot be created; save returns false and fills the
    // error text.
    EXPECT_FALSE(RtfWriter::save(doc, bad, &error));
    EXPECT_FALSE(error.isEmpty());
    // Listing hidden files too shows that no temporary file was left beside r.RTF.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("r.RTF")});
}
