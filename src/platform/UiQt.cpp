/*
 * Implements the program's UI services on Qt. Each request struct becomes a modal Qt dialog that
 * runs its own event loop through exec(), and the user's choice is mapped back to the program's
 * result types. Message boxes translate the program's icon and button sets into QMessageBox's.
 * File choice uses Qt's widget dialog instead of the desktop's native one. wait runs a local event
 * loop, so windows keep handling events while the caller blocks.
 */
#include "platform/UiQt.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

MsgResult QtUiServices::messageBox(const MsgBoxRequest &request)
{
    QMessageBox box(request.parent);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    switch (request.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    // The program's Exclamation icon is shown as Qt's Warning icon.
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (request.buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        // Escape gives Cancel only in the two sets that have a Cancel button; YesNo and Ok get no
        // escape button here.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // When no button was clicked (the box was closed some other way), clickedButton is null and
    // NoButton reaches the default branch.
    switch (clicked ? box.standardButton(clicked) : QMessageBox::NoButton) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    // A plain Ok box reports Ok even when dismissed, since it offers no other answer; every other
    // set reports Cancel, YesNo included, although it shows no Cancel button.
    default:
        // closed without a button
        return request.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
}

bool QtUiServices::inputBox(const InputBoxRequest &request, QString &answer)
{
    bool ok = false;
    const QString text = QInputDialog::getText(request.parent, request.title, request.prompt,
                                               QLineEdit::Normal, request.defaultText, &ok);
    // answer is only written on acceptance, so a cancelled dialog leaves the caller's previous
    // value untouched.
    if (ok)
        answer = text;
    return ok;
}

QString QtUiServices::chooseFile(const FileDialogRequest &request)
{
    QFileDialog dialog(request.parent, QString(), request.folder);
    // The widget dialog behaves the same on every desktop (filter case, suffix).
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // Clearing QDir::CaseSensitive makes the name filter ignore letter case, so a pattern such as
    // *.rtf also lists REPORT.RTF.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Mode 2 is a save dialog that accepts a new name; any other mode opens an existing file only.
    if (request.mode == 2) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!request.defaultName.isEmpty())
        dialog.selectFile(request.defaultName);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    // Only the first selected file is returned; an empty string means cancelled or nothing chosen.
    return files.isEmpty() ? QString() : files.first();
}

bool QtUiServices::choosePrinter(const PrintDialogRequest &request, QPrinter &printer)
{
    // The range is set on the printer before the dialog opens, so the dialog starts on Selection
    // when there is one.
    printer.setPrintRange(request.selection ? QPrinter::Selection : QPrinter::AllPages);
    QPrintDialog dialog(&printer, request.parent);
    // Page ranges are never offered; the selection choice appears only when the request has a
    // selection.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, request.selection);
    return dialog.exec() == QDialog::Accepted;
}

void QtUiServices::wait(int seconds)
{
    // Zero or negative seconds return at once without entering a loop.
    if (seconds <= 0)
        return;
    // Events are handled meanwhile; the processor is free.
    QEventLoop loop;
    // The timer's context is the loop, so it quits exactly this loop; 3 seconds gives a 3000 ms
    // timer.
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}
