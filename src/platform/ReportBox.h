// The rich-text box of the report: a QTextEdit whose copy puts the selection on the
// clipboard as plain text and as Rich Text Format, and which prints the report page
// by page with its headings kept with what they introduce.
#pragma once

#include <QTextEdit>

class QPrinter;
class QTextDocument;

class ReportBox : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportBox(QWidget *parent = nullptr);

    // Prints the report, or the selection when that is the printer's range (nothing
    // without a selection then). The lines are laid out `layoutWidthPx` wide as in the
    // box (the box's document width when 0 or less), the pages 2 cm inside the
    // printable area, the whole shrunk to fit the page's width when it is wider. A
    // paragraph that keeps with the next (ReportWriter::KeepWithNext) starts a new
    // page when the next one would begin on the following page. Each page carries
    // `pageLabel` centred in its bottom margin, "%1" standing for the page's number and
    // "%2" for the number of pages (none when the label is empty).
    void Print_Report(QPrinter *printer, double layoutWidthPx = 0,
                      const QString &pageLabel = QString()) const;

    // On the pages of `doc` (its page size): a chain of paragraphs that keep with the
    // next starts a new page when the paragraph after it would start on a later page
    // than the chain, unless the chain already starts a page.
    static void Keep_WithNext(QTextDocument &doc);

protected:
    QMimeData *createMimeDataFromSelection() const override;
};
