#include "platform/ReportBox.h"

#include "platform/RtfWriter.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

ReportBox::ReportBox(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
}

QMimeData *ReportBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto *data = new QMimeData;
    if (!cursor.hasSelection())
        return data;
    // Paragraph breaks as line ends, as a plain-text reader expects them.
    QString text = cursor.selection().toPlainText();
    text.remove(QChar::ObjectReplacementCharacter); // pictures are not text
    data->setText(text);
    data->setData(QStringLiteral("text/rtf"),
                  RtfWriter::toRtf(*document(), cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}
