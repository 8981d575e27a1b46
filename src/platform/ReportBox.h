// The rich-text box of the report: a QTextEdit whose copy puts the selection on the
// clipboard as plain text and as Rich Text Format.
#pragma once

#include <QTextEdit>

class ReportBox : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportBox(QWidget *parent = nullptr);

protected:
    QMimeData *createMimeDataFromSelection() const override;
};
