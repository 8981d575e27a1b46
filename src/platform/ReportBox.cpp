#include "platform/ReportBox.h"

#include "platform/ReportWriter.h"
#include "platform/RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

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

namespace {

// The page on which the first line of `block` stands.
int PageOf(QTextDocument &doc, const QTextBlock &block, double pageHeight)
{
    const QRectF rect = doc.documentLayout()->blockBoundingRect(block); // lays it out
    double top = rect.top();
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0)
        top = layout->position().y() + layout->lineAt(0).y();
    return int(std::floor((top + 0.5) / pageHeight));
}

} // namespace

void ReportBox::Keep_WithNext(QTextDocument &doc)
{
    const double pageHeight = doc.pageSize().height();
    if (!(pageHeight > 0) || std::isinf(pageHeight))
        return;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!ReportWriter::KeepsWithNext(b.blockFormat()))
            continue;
        QTextBlock next = b;
        while (next.isValid() && ReportWriter::KeepsWithNext(next.blockFormat()))
            next = next.next();
        if (!next.isValid())
            break;
        const int page = PageOf(doc, b, pageHeight);
        const QTextBlock before = b.previous();
        const bool startsPage = !before.isValid() || PageOf(doc, before, pageHeight) < page;
        if (!startsPage && PageOf(doc, next, pageHeight) > page) {
            QTextBlockFormat format = b.blockFormat();
            format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(b).setBlockFormat(format);
            // Laid out again from the start: the layout mended after a change of one
            // paragraph's format leaves later ones out when their pages change.
            doc.setPageSize(doc.pageSize());
        }
        b = next;
    }
}

void ReportBox::Print_Report(QPrinter *printer, double layoutWidthPx, const QString &pageLabel) const
{
    if (!printer)
        return;
    // A copy to lay out on pages; its pictures are looked up in the box's document.
    QTextDocument *source = document();
    std::unique_ptr<QTextDocument> doc;
    if (printer->printRange() == QPrinter::Selection) {
        if (!textCursor().hasSelection())
            return;
        doc = std::make_unique<QTextDocument>(source);
        doc->setDefaultFont(source->defaultFont());
        QTextCursor(doc.get()).insertFragment(textCursor().selection());
    } else {
        doc.reset(source->clone(source));
    }
    doc->setUseDesignMetrics(source->useDesignMetrics());

    // Page sizes in the document's pixels, which are the screen's.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double screenDpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double screenDpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    const double pageWidth = printer->width() * screenDpiX / printer->logicalDpiX();
    const double pageHeight = printer->height() * screenDpiY / printer->logicalDpiY();
    const double margin = 2.0 / 2.54 * screenDpiX;
    if (layoutWidthPx <= 0)
        layoutWidthPx = source->textWidth() > 0 ? source->textWidth() : source->idealWidth();
    const double fit = std::max(1.0, layoutWidthPx / std::max(1.0, pageWidth - 2 * margin));

    QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    frame.setMargin(margin * fit);
    doc->rootFrame()->setFrameFormat(frame);
    doc->setPageSize(QSizeF(pageWidth * fit, pageHeight * fit));
    Keep_WithNext(*doc);

    // Page by page, each page of the layout on a printed page.
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const QSizeF page = doc->pageSize();
    // The whole document laid out first: the layout is otherwise done as far as asked.
    doc->documentLayout()->blockBoundingRect(doc->lastBlock());
    const int pages = doc->pageCount();
    for (int k = 0; k < pages; ++k) {
        if (k > 0 && !printer->newPage())
            break;
        painter.save();
        painter.scale(printer->width() / page.width(), printer->height() / page.height());
        const QRectF view(0, k * page.height(), page.width(), page.height());
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc->documentLayout()->draw(&painter, context);
        if (!pageLabel.isEmpty()) {
            // The page's number, centred in the bottom margin, in the report's font.
            painter.setClipping(false);
            // Sized in the document's pixels, as its text is, not in the printer's.
            QFont font = doc->defaultFont();
            if (font.pointSizeF() > 0)
                font.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * screenDpiY / 72.0))));
            painter.setFont(font);
            painter.setPen(Qt::black);
            const double marginHeight = frame.margin();
            const QRectF foot(0, view.bottom() - marginHeight, page.width(), marginHeight);
            painter.drawText(foot, Qt::AlignCenter, pageLabel.arg(k + 1).arg(pages));
        }
        painter.restore();
    }
    painter.end();
}
