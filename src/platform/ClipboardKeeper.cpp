#include "platform/ClipboardKeeper.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace ClipboardKeeper {

namespace {

bool IsX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Whether a clipboard manager runs on the display (it owns the CLIPBOARD_MANAGER
// selection); asked on a connection of our own.
bool ClipboardManagerRuns()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    bool runs = false;
    if (c && !xcb_connection_has_error(c)) {
        const char name[] = "CLIPBOARD_MANAGER";
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t *owner =
                xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
            runs = owner && owner->owner != XCB_NONE;
            std::free(owner);
        }
        std::free(atom);
    }
    if (c)
        xcb_disconnect(c);
    return runs;
}

// Runs the event loop until the clipboard is no longer ours or `ms` have passed.
void WaitUntilNotOwned(QClipboard *clipboard, int ms)
{
    if (!clipboard->ownsClipboard())
        return;
    QEventLoop loop;
    QObject::connect(clipboard, &QClipboard::changed, &loop, [&loop, clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

bool IsKeeperCommand(int argc, char **argv)
{
    return argc == 3 && std::strcmp(argv[1], Option) == 0;
}

int Serve(int argc, char **argv)
{
    // Nothing of the parent's is held: descriptors beyond the standard ones (which
    // the parent pointed at /dev/null) are closed, and the keeper leaves the
    // parent's session, so that neither a script's pipes nor its terminal wait on it.
    if (close_range(3, ~0U, 0) != 0)
        for (int fd = 3; fd < 1024; ++fd)
            close(fd);
    setsid();

    // Only an X11 display needs a keeper; without one there is nothing to serve.
    qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    QGuiApplication app(argc, argv);
    if (!IsX11())
        return 1;
    const QString text = QString::fromLocal8Bit(argv[2]);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    if (!clipboard->ownsClipboard())
        return 1;

    // Ends as soon as another client owns the clipboard. The check every second is a
    // safety net should a change of owner ever go unreported.
    auto endWhenTaken = [clipboard] {
        if (!clipboard->ownsClipboard())
            QCoreApplication::quit();
    };
    QObject::connect(clipboard, &QClipboard::changed, &app, [endWhenTaken](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            endWhenTaken();
    });
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &app, endWhenTaken);
    check.start(1000);
    return app.exec();
}

bool KeepAfterExit(QString *error)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Wayland and the off-screen platform: the toolkit's own way. A clipboard no
    // longer ours has nothing to keep.
    if (!clipboard || !IsX11() || !clipboard->ownsClipboard())
        return true;
    // A clipboard manager takes the text over when the program ends.
    if (ClipboardManagerRuns())
        return true;

    QProcess keeper;
    keeper.setProgram(QCoreApplication::applicationFilePath());
    keeper.setArguments({QString::fromLatin1(Option), clipboard->text(QClipboard::Clipboard)});
    keeper.setStandardInputFile(QProcess::nullDevice());
    keeper.setStandardOutputFile(QProcess::nullDevice());
    keeper.setStandardErrorFile(QProcess::nullDevice());
    keeper.setWorkingDirectory(QStringLiteral("/")); // it holds no folder of the user's
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    keeper.setProcessEnvironment(env);
    if (!keeper.startDetached()) {
        if (error)
            *error = keeper.errorString();
        return false;
    }
    // The keeper owns the clipboard once ours is taken.
    WaitUntilNotOwned(clipboard, 10000);
    if (clipboard->ownsClipboard()) {
        if (error)
            error->clear(); // no reason known: the keeper did not take it over in time
        return false;
    }
    return true;
}

} // namespace ClipboardKeeper
