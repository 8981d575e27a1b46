/*
 * Builds a report by appending to a QTextDocument through a single cursor that each write first
 * moves to the end. m_format holds the current font state, and it is applied to every text, tab
 * and paragraph break inserted. Start sets the box width, and both the tab positions and the label
 * shift are fractions or pixels of that width. WriteLine strings together Tabulate, Send_Text and
 * NewParagraph, shifting its later stops by the amount Label_Column or Label_Width computed.
 */
#include "platform/ReportWriter.h"

#include "platform/SymbolText.h"
#include "platform/Colour.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cmath>

ReportWriter::ReportWriter(QTextDocument *document, const QFont &boxFont)
    : m_doc(document), m_boxFont(boxFont), m_cursor(document)
{
    // Text written before Start already gets the box font; the box width is 0 until Start, so
    // every tab stop is then at 0.
    SetFont_Normal();
}

void ReportWriter::Start(int boxWidthPx)
{
    m_doc->clear();
    m_doc->setDefaultFont(m_boxFont);
    // A fresh cursor on the emptied document, whose first block gets a default format: left
    // aligned, no tab stops, no keep-with-next mark.
    m_cursor = QTextCursor(m_doc);
    m_cursor.setBlockFormat(QTextBlockFormat());
    m_boxWidth = boxWidthPx;
    QTextFrameFormat root = m_doc->rootFrame()->frameFormat();
    // Kept in the document itself, so code that has only the document can read the width the lines
    // were laid out for.
    root.setProperty(BoxWidthProperty, boxWidthPx);
    m_doc->rootFrame()->setFrameFormat(root);
    m_nbTabs = 0;
    m_images = 0;
    m_labelShift = 0;
    m_symbol = false;
    SetFont_Normal();
}

void ReportWriter::NewParagraph()
{
    QTextBlockFormat block;
    // A default block format carries no tab stops, so the new paragraph's Tabulate calls start
    // again at stop 0.
    block.setAlignment(m_cursor.blockFormat().alignment());
    m_cursor.movePosition(QTextCursor::End);
    m_cursor.insertBlock(block, m_format);
    m_nbTabs = 0;
}

void ReportWriter::SetFont_Normal()
{
    m_format = QTextCharFormat();
    m_format.setFontFamilies(QStringList{m_boxFont.family()});
    // pointSizeF is -1 for a font sized in pixels; 8.25 pt is used then.
    m_format.setFontPointSize(m_boxFont.pointSizeF() > 0 ? m_boxFont.pointSizeF() : 8.25);
    m_format.setFontWeight(QFont::Normal);
    m_format.setFontItalic(false);
    m_format.setFontUnderline(false);
    m_format.setForeground(QBrush(Mod_Vorlix::ColourOf(0)));
    m_symbol = false;
}

void ReportWriter::Send_Image(const QImage &picture)
{
    if (picture.isNull())
        return;
    // The counter keeps each picture's resource name distinct within one report.
    const QString name = QStringLiteral("report-image-%1").arg(++m_images);
    m_doc->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    QTextImageFormat image;
    image.setName(name);
    image.setWidth(picture.width());
    image.setHeight(picture.height());
    m_cursor.movePosition(QTextCursor::End);
    m_cursor.insertImage(image);
}

QString ReportWriter::Unescape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{')) {
            // one character, or one surrogate pair, between braces
            if (i + 2 < text.size() && text[i + 2] == QLatin1Char('}') && !text[i + 1].isSurrogate()) {
                out += text[i + 1];
                i += 2;
                continue;
            }
            // A character outside the basic plane is two UTF-16 units, so its escape is four units
            // long, braces included.
            if (i + 3 < text.size() && text[i + 1].isHighSurrogate() && text[i + 2].isLowSurrogate()
                && text[i + 3] == QLatin1Char('}')) {
                out += text.mid(i + 1, 2);
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void ReportWriter::Send_Text(const QString &text)
{
    if (text.isEmpty())
        return;
    QString plain = Unescape(text);
    // The Symbol mapping sees the text after the escapes are resolved.
    if (m_symbol)
        plain = SymbolText::toUnicode(plain);
    m_cursor.movePosition(QTextCursor::End);
    m_cursor.insertText(plain, m_format);
}

void ReportWriter::SetAlignment(int value)
{
    Qt::Alignment align = Qt::AlignLeft;
    if (value == 1)
        align = Qt::AlignRight;
    else if (value == 2)
        align = Qt::AlignHCenter;
    QTextBlockFormat block = m_cursor.blockFormat();
    block.setAlignment(align);
    m_cursor.setBlockFormat(block);
}

void ReportWriter::SetFont_Bold(bool value)
{
    m_format.setFontWeight(value ? QFont::Bold : QFont::Normal);
}

void ReportWriter::SetFont_Color(std::uint32_t value)
{
    m_format.setForeground(QBrush(Mod_Vorlix::ColourOf(value)));
}

void ReportWriter::SetFont_Italic(bool value)
{
    m_format.setFontItalic(value);
}

void ReportWriter::SetFont_Name(const QString &value)
{
    if (value.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0) {
        m_symbol = true;
        return;
    }
    m_symbol = false;
    m_format.setFontFamilies(QStringList{value});
}

void ReportWriter::SetFont_Size(double points)
{
    if (std::isfinite(points) && points > 0)
        m_format.setFontPointSize(points);
}

void ReportWriter::SetFont_Underline(bool value)
{
    m_format.setFontUnderline(value);
}

void ReportWriter::Tabulate(double position)
{
    // NaN fails both comparisons, so it is refused as well.
    if (!(position >= 0.0 && position <= 1.0)) // NaN included
        return;
    // The stop is set or replaced at this paragraph's index. With a box 600 px wide, Tabulate(0.5)
    // as the second call puts stop 1 at 300 px.
    const int k = m_nbTabs++;
    QTextBlockFormat block = m_cursor.blockFormat();
    QList<QTextOption::Tab> tabs = block.tabPositions();
    const QTextOption::Tab stop(m_boxWidth * position, QTextOption::LeftTab);
    if (k < tabs.size())
        tabs[k] = stop;
    else
        tabs.append(stop);
    block.setTabPositions(tabs);
    m_cursor.movePosition(QTextCursor::End);
    // The stops go on the last block before the tab character is inserted into it.
    m_cursor.setBlockFormat(block);
    m_cursor.insertText(QStringLiteral("\t"), m_format);
}

void ReportWriter::Label_Column(const QStringList &labels)
{
    QFont font = m_boxFont;
    // Uses the same 8.25 pt fallback as SetFont_Normal, so the labels are measured at the size
    // they are written in.
    if (!(font.pointSizeF() > 0))
        font.setPointSizeF(8.25);
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString &label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(Unescape(label)));
    // A reader may round the size up (8.25 pt is written as 8.5) or draw the face a
    // little wider: a twentieth more, and two letters' room before the symbol.
    Label_Width(widest * 1.05 + 2 * metrics.horizontalAdvance(QLatin1Char('M')));
}

void ReportWriter::Label_Width(double labelWidthPx)
{
    // For a box 600 px wide and a label 280 px wide: 60 + 280 − 300 = 40 px of shift. A label 400
    // px wide needs 160 px, which is clamped to 120. Anything under 240 px gives 0.
    const double needed = 0.1 * m_boxWidth + std::max(0.0, labelWidthPx) - 0.5 * m_boxWidth;
    m_labelShift = std::clamp(needed, 0.0, 0.2 * m_boxWidth);
}

void ReportWriter::KeepWithNext()
{
    QTextBlockFormat block = m_cursor.blockFormat();
    block.setProperty(KeepWithNextProperty, true);
    m_cursor.movePosition(QTextCursor::End);
    m_cursor.setBlockFormat(block);
}

bool ReportWriter::KeepsWithNext(const QTextBlockFormat &format)
{
    return format.boolProperty(KeepWithNextProperty);
}

void ReportWriter::WriteLine(const QString &label, const QString &symbol, const QString &value,
                             const QString &unit)
{
    // The stops after the label, at their fractions of the box width and moved right
    // by the label column's widening.
    auto shifted = [this](double position) {
        // Converts the pixel shift to a fraction of the box: a shift of 40 px in a 600 px box
        // moves 0.5 to about 0.567. A box width of 0 leaves the stops where they are.
        return m_boxWidth > 0 ? position + m_labelShift / m_boxWidth : position;
    };
    Tabulate(0.1);
    Send_Text(label);
    Tabulate(shifted(0.5));
    if (symbol.startsWith(QLatin1Char('*'))) {
        SetFont_Name(QStringLiteral("Symbol"));
        Send_Text(symbol.mid(1));
        // Resetting to the normal font also drops any bold, italic, colour or size that was set
        // before the line.
        SetFont_Normal();
    } else {
        Send_Text(symbol);
    }
    Tabulate(shifted(0.56));
    Send_Text(QStringLiteral("="));
    Tabulate(shifted(0.65));
    Send_Text(value);
    Tabulate(shifted(0.75));
    Send_Text(unit);
    NewParagraph();
}
