/*
 * Builds RTF bytes from a QTextDocument range in one pass. toRtf walks the blocks that overlap the
 * range, writes each paragraph's head from paragraphHead, and writes each fragment as a group with
 * its font, size, style and colour. Fonts and colours are gathered into Tables during the walk, so
 * the font and colour tables are written in front of the body only after it is complete. Pictures
 * come from the document's image resource through pictureOf, as PNG, and are written in hex. save
 * writes the whole document through Write_WholeFile and passes its reason on when it fails.
 */
#include "platform/RtfWriter.h"

#include "platform/ReportWriter.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <vector>

namespace RtfWriter {

namespace {

// Also scales tab stops, picture goal sizes and the report's box width: a 100-pixel picture
// becomes \picwgoal1500.
constexpr int kTwipsPerPixel = 15;
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// A picture's PNG bytes and pixel size, from the document's resource.
struct Picture {
    QByteArray png;
    int width = 0;
    int height = 0;
};

// The caller makes sure four bytes exist from `at` on.
quint32 bigEndian32(const QByteArray &bytes, int at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData() + at);
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// False when the resource can't be decoded or saved as PNG, or when a PNG header gives a size of
// zero or less.
bool pictureOf(const QTextDocument &doc, const QTextImageFormat &format, Picture &out)
{
    const QVariant res = doc.resource(QTextDocument::ImageResource, QUrl(format.name()));
    QImage image;
    if (res.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = res.toByteArray();
        // PNG bytes are written as they were given; the size is in the IHDR chunk.
        if (bytes.size() >= 24 && bytes.startsWith(kPngSignature)) {
            out.png = bytes;
            // Width and height sit at offsets 16 and 20, after the 8-byte signature and the IHDR
            // chunk's length and type; 24 bytes is the least that holds both.
            out.width = int(bigEndian32(bytes, 16));
            out.height = int(bigEndian32(bytes, 20));
            return out.width > 0 && out.height > 0;
        }
        // Bytes that are not PNG are decoded here and then encoded as PNG below.
        image.loadFromData(bytes);
    } else if (res.canConvert<QImage>()) {
        image = res.value<QImage>();
    }
    if (image.isNull())
        return false;
    // Emptied so the buffer writes the new PNG into it from the start.
    out.png.clear();
    QBuffer buffer(&out.png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return false;
    out.width = image.width();
    out.height = image.height();
    return true;
}

// Each new family or colour gets the next index; a repeated one gets its earlier index back, so
// the first colour seen is \cf1.
struct Tables {
    QStringList fonts;
    QList<QRgb> colours;
    int font(const QString &family)
    {
        qsizetype i = fonts.indexOf(family);
        if (i < 0) {
            fonts.append(family);
            i = fonts.size() - 1;
        }
        return int(i);
    }
    int colour(QRgb rgb) // 1-based; 0 is the automatic colour
    {
        qsizetype i = colours.indexOf(rgb);
        if (i < 0) {
            colours.append(rgb);
            i = colours.size() - 1;
        }
        return int(i) + 1;
    }
};

// Falls back to the document's default family when the format names none or its first name is
// empty.
QString familyOf(const QTextCharFormat &f, const QTextDocument &doc)
{
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return doc.defaultFont().family();
}

// 12 points when neither the format nor the document's default font gives a positive point size.
double pointSizeOf(const QTextCharFormat &f, const QTextDocument &doc)
{
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
        return f.fontPointSize();
    const double size = doc.defaultFont().pointSizeF();
    return size > 0 ? size : 12.0;
}

// The characters of a run, escaped; the object replacement character is left out.
void appendText(QByteArray &out, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == 0x2028) {
            out += "\\line ";
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else if (c < 0x20 || c == 0x7F || c == 0xFFFC || c == 0x2029 || (c >= 0x80 && c < 0xA0)) {
            // control characters and the picture place-holder are not text
        } else {
            // signed 16-bit code units; a character beyond U+FFFF as its two surrogates
            out += "\\u" + QByteArray::number(int(qint16(c))) + '?';
        }
    }
}

// \picw and \pich carry the PNG's own pixels; the goal sizes use the format's size where it is
// set. A 200×100 PNG shown 50 wide gives \picwgoal750\pichgoal1500.
void appendPicture(QByteArray &out, const Picture &p, const QTextImageFormat &format)
{
    const double w = format.width() > 0 ? format.width() : p.width;
    const double h = format.height() > 0 ? format.height() : p.height;
    out += "{\\pict\\pngblip\\picw" + QByteArray::number(p.width) + "\\pich"
           + QByteArray::number(p.height) + "\\picwgoal"
           + QByteArray::number(qRound(w * kTwipsPerPixel)) + "\\pichgoal"
           + QByteArray::number(qRound(h * kTwipsPerPixel)) + '\n';
    const QByteArray hex = p.png.toHex();
    // The hex is split into lines of 128 characters.
    for (qsizetype at = 0; at < hex.size(); at += 128) {
        out += hex.mid(at, 128);
        out += '\n';
    }
    out += '}';
}

// `picture`: the paragraph holds a picture; its lines are kept together, so that a
// reader that puts a picture wider than its text area on a line of its own never
// leaves the picture's line apart from its paragraph (and from a heading kept with it).
QByteArray paragraphHead(const QTextBlockFormat &block, bool picture)
{
    // \pard resets paragraph properties, so a paragraph inherits nothing from the one before it.
    QByteArray out = "\\pard";
    const Qt::Alignment a = block.alignment() & Qt::AlignHorizontal_Mask;
    // Centre is tested before right and justify; no alignment, or left, gives \ql.
    if (a & Qt::AlignHCenter)
        out += "\\qc";
    else if (a & Qt::AlignRight)
        out += "\\qr";
    else if (a & Qt::AlignJustify)
        out += "\\qj";
    else
        out += "\\ql";
    if (picture)
        out += "\\keep";
    if (ReportWriter::KeepsWithNext(block))
        out += "\\keepn"; // on the page of the next paragraph
    // Stops are written in ascending position, with equal positions keeping their order. A left
    // tab writes only \tx, so 80 pixels gives \tx1200.
    QList<QTextOption::Tab> tabs = block.tabPositions();
    std::stable_sort(tabs.begin(), tabs.end(),
                     [](const QTextOption::Tab &x, const QTextOption::Tab &y) { return x.position < y.position; });
    for (const QTextOption::Tab &t : tabs) {
        if (t.type == QTextOption::RightTab)
            out += "\\tqr";
        else if (t.type == QTextOption::CenterTab)
            out += "\\tqc";
        else if (t.type == QTextOption::DelimiterTab)
            out += "\\tqdec";
        out += "\\tx" + QByteArray::number(qRound(t.position * kTwipsPerPixel));
    }
    return out;
}

} // namespace

QByteArray toRtf(const QTextDocument &document, int from, int to)
{
    from = std::max(from, 0);
    // The last position is the closing paragraph's break, so that break is never in the range and
    // the final paragraph gets no \par.
    to = std::min(to, document.characterCount() - 1);

    Tables tables;
    QByteArray body;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        // A block at 10 of length 6 (five characters and its break) has its break at 15.
        const int blockEnd = block.position() + block.length() - 1; // position of its break
        if (block.position() == to && blockEnd > to)
            break; // the range ends where this paragraph starts
        body += paragraphHead(block.blockFormat(), block.text().contains(QChar::ObjectReplacementCharacter));
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const int start = std::max(frag.position(), from);
            // Fragments are clipped to the range: with from 3 and a fragment at 0 of length 8,
            // positions 3 to 7 are written.
            const int end = std::min(frag.position() + frag.length(), to);
            if (start >= end)
                continue;
            const QString text = frag.text().mid(start - frag.position(), end - start);
            const QTextCharFormat f = frag.charFormat();

            QByteArray run = "{\\f" + QByteArray::number(tables.font(familyOf(f, document)));
            // \fs counts half points: 10.5 points gives \fs21.
            run += "\\fs" + QByteArray::number(qRound(pointSizeOf(f, document) * 2));
            if (f.fontWeight() >= QFont::DemiBold)
                run += "\\b";
            if (f.fontItalic())
                run += "\\i";
            if (f.fontUnderline())
                run += "\\ul";
            // Alpha is masked off, so colours that differ only in transparency share one entry;
            // with no brush, \cf0 selects the automatic colour.
            if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
                run += "\\cf" + QByteArray::number(tables.colour(f.foreground().color().rgb() & 0xFFFFFF));
            else
                run += "\\cf0";
            // Ends the last control word, so the run's text may begin with a letter or digit.
            run += ' ';

            if (f.isImageFormat()) {
                const QTextImageFormat image = f.toImageFormat();
                Picture p;
                // Each replacement character in the fragment writes this format's picture; one
                // that can't be loaded is left out.
                for (QChar c : text)
                    if (c == QChar::ObjectReplacementCharacter && pictureOf(document, image, p))
                        appendPicture(run, p, image);
            } else {
                appendText(run, text);
            }
            run += '}';
            body += run;
        }
        // \par only when the range reaches past this paragraph's break.
        if (blockEnd < to)
            body += "\\par";
        body += '\n';
    }

    QByteArray out = "{\\rtf1\\ansi\\deff0\\uc1\n{\\fonttbl";
    // An empty range still gets font 0, which \deff0 names.
    if (tables.fonts.isEmpty())
        tables.font(document.defaultFont().family());
    for (int i = 0; i < tables.fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil ";
        appendText(out, tables.fonts[i]);
        out += ";}";
    }
    // The empty first entry is colour 0, the automatic colour, so the 1-based indices of
    // Tables::colour match.
    out += "}\n{\\colortbl;";
    for (QRgb c : tables.colours)
        out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue"
               + QByteArray::number(qBlue(c)) + ';';
    out += "}\n";
    // A report: A4 paper whose text area holds the box's width where it can (margins
    // of 2 cm down to 1 cm), so that a reader lays the lines out as the box does.
    const int boxWidth = document.rootFrame()->frameFormat().intProperty(ReportWriter::BoxWidthProperty);
    if (boxWidth > 0) {
        constexpr int paperWidth = 11906, paperHeight = 16838, cm = 567;
        // A box of 700 pixels is 10500 twips, giving margins of (11906 − 10500) / 2 = 703; a box
        // of 600 would give 1453, which is clamped to 1134.
        const int side = std::clamp((paperWidth - boxWidth * kTwipsPerPixel) / 2, cm, 2 * cm);
        out += "\\paperw" + QByteArray::number(paperWidth) + "\\paperh" + QByteArray::number(paperHeight)
               + "\\margl" + QByteArray::number(side) + "\\margr" + QByteArray::number(side) + "\\margt"
               + QByteArray::number(2 * cm) + "\\margb" + QByteArray::number(2 * cm) + '\n';
    }
    out += body;
    out += "}\n";
    return out;
}

QByteArray toRtf(const QTextDocument &document)
{
    return toRtf(document, 0, document.characterCount() - 1);
}

bool save(const QTextDocument &document, const QString &path, QString *error)
{
    QString reason;
    // Any failure, including a failed toRtf of an empty document, is reported with
    // Write_WholeFile's reason.
    if (!Mod_Vorlix::Write_WholeFile(path, toRtf(document), &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    return true;
}

} // namespace RtfWriter
