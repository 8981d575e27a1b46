// The report writer: formatted text, tabs at fractions of the box width, pictures and
// paragraph breaks written straight into a QTextDocument at its end. Nothing is typed
// as keystrokes, the clipboard is never used and the event loop never turns, so a
// click elsewhere during a build cannot send report text to another control.
//
// Every text is inserted as plain text (never markup). In a text, a single character
// between braces stands for itself: "{(}" gives "(".
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextFormat>
#include <cstdint>

class QImage;
class QTextBlockFormat;
class QTextDocument;

class ReportWriter {
public:
    // Writes into `document`; `boxFont` is the box's own font (SetFont_Normal).
    ReportWriter(QTextDocument *document, const QFont &boxFont);

    // Clears the document and starts a report in a box `boxWidthPx` pixels wide; the
    // width holds for the whole build (tab stops are fractions of it). Normal font,
    // Nb_Tabs 0.
    void Start(int boxWidthPx);

    // A new paragraph: left as the previous one is aligned, no tab stops; Nb_Tabs 0.
    void NewParagraph();
    // The box's own font and size, not bold, italic or underlined, black; the Symbol
    // font is left.
    void SetFont_Normal();
    // A picture at the insertion point, kept as a resource of the document.
    void Send_Image(const QImage &picture);
    // Plain text at the insertion point; "{c}" stands for c; in the Symbol font the
    // characters show as SymbolText maps them. An empty text writes nothing.
    void Send_Text(const QString &text);
    // Paragraph alignment: 0 left, 1 right, 2 centre; any other value left.
    void SetAlignment(int value);
    void SetFont_Bold(bool value);
    // Colour 0xBBGGRR.
    void SetFont_Color(std::uint32_t value);
    void SetFont_Italic(bool value);
    // "Symbol" turns the Symbol font on and keeps the face; any other name is the face
    // and turns the Symbol font off.
    void SetFont_Name(const QString &value);
    void SetFont_Size(double points);
    void SetFont_Underline(bool value);
    // Outside 0..1: nothing. Otherwise tab stop Nb_Tabs of the paragraph at
    // position × box width, Nb_Tabs + 1, then a tab.
    void Tabulate(double position);
    // One report line: label at 0.1, symbol at 0.5 ("*" first: in the Symbol font,
    // then the normal font), "=" at 0.56, value at 0.65, unit at 0.75, new paragraph.
    // The last four stops move right by Label_Shift when the label column is widened.
    void WriteLine(const QString &label, const QString &symbol, const QString &value,
                   const QString &unit);

    // The label column of the report lines made wide enough for the widest of
    // `labels` (brace escapes resolved), measured in the box's own font, with room to
    // spare for a reader that draws the font a little larger. Until the next Start.
    void Label_Column(const QStringList &labels);
    // The same for a label `labelWidthPx` pixels wide: the symbol, "=", value and unit
    // stops move right by what the label needs beyond 0.5 of the box width, at most
    // 0.2 of it (the unit then starts at 0.95).
    void Label_Width(double labelWidthPx);
    // How far the symbol, "=", value and unit stops stand right of 0.5, 0.56, 0.65
    // and 0.75 of the box width, in pixels.
    double Label_Shift() const { return m_labelShift; }

    // The paragraph being written stays on the page of the next one (a heading with
    // what it introduces): in the box, in the Rich Text Format file and in print.
    void KeepWithNext();
    static bool KeepsWithNext(const QTextBlockFormat &format);
    // The block format property that marks it.
    static constexpr int KeepWithNextProperty = QTextFormat::UserProperty + 1;
    // The root frame format property that holds the box width of the report, in pixels
    // (set by Start): the width its lines are laid out for.
    static constexpr int BoxWidthProperty = QTextFormat::UserProperty + 2;

    int Nb_Tabs() const { return m_nbTabs; }
    int BoxWidth() const { return m_boxWidth; }
    bool SymbolMode() const { return m_symbol; }
    const QTextCharFormat &CharFormat() const { return m_format; }

    // A text with its brace escapes resolved.
    static QString Unescape(const QString &text);

private:
    QTextDocument *m_doc;
    QFont m_boxFont;
    QTextCursor m_cursor;
    QTextCharFormat m_format;
    bool m_symbol = false;
    int m_nbTabs = 0;
    int m_boxWidth = 0;
    int m_images = 0;
    double m_labelShift = 0;
};
