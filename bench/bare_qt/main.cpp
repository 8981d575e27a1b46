// A bare Qt Widgets program that does the least a batch run must: it shows a small
// window with a label, gives the event loop a turn, puts a number on the clipboard,
// writes a four-line file beside it (in one step, as the batch run does) and quits.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSaveFile>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Computing..."));
    label.show();
    QCoreApplication::processEvents();

    QApplication::clipboard()->setText(QStringLiteral("0.319305"));
    QSaveFile file(QStringLiteral("bare_qt.TMP"));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write("       0.319305\r\n        1340275\r\n           0.39\r\nConvergence reached (0)\r\n");
    return file.commit() ? 0 : 1;
}
