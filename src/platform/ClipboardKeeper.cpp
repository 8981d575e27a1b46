#include "platform/ClipboardKeeper.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ClipboardKeeper {

namespace {

// How often a keeper asks the server who owns the clipboard, besides the events that
// tell it at once (a take-over, a selection cleared).
constexpr int OwnerCheckMs = 200;
// How long a run waits for its keeper to take the clipboard over.
constexpr int HandOverMs = 10000;

bool IsX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

xcb_atom_t Intern(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The owner of a selection as the server has it; XCB_NONE when there is none or the
// connection failed.
xcb_window_t SelectionOwner(xcb_connection_t *c, xcb_atom_t selection)
{
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const xcb_window_t owner = reply ? reply->owner : XCB_NONE;
    std::free(reply);
    return owner;
}

// Whether a window was made by this connection: its id lies in the connection's range.
bool MadeBy(xcb_connection_t *c, xcb_window_t window)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    return window != XCB_NONE && setup && (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

// The mark of the windows a keeper may take the clipboard from: a keeper's own, and a
// run's that hands its clipboard over. A window of any other client never bears it, so
// a clipboard another program took, even one the toolkit missed, is never taken back.
constexpr char HandOverMark[] = "_VORLIX_CLIPBOARD_KEEPER";

void Mark(xcb_connection_t *c, xcb_window_t window)
{
    const xcb_atom_t mark = Intern(c, HandOverMark);
    const char value[] = "Vorlix";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, mark, XCB_ATOM_STRING, 8, sizeof value - 1, value);
    // a round trip: the mark is on the window before anyone else is told of it
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

bool Marked(xcb_connection_t *c, xcb_window_t window)
{
    if (window == XCB_NONE)
        return false;
    const xcb_atom_t mark = Intern(c, HandOverMark);
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, mark, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr);
    const bool marked = reply && reply->type != XCB_NONE; // no reply: the window is gone
    std::free(reply);
    return marked;
}

// Whether a clipboard manager runs on the display (it owns the CLIPBOARD_MANAGER
// selection).
bool ClipboardManagerRuns(xcb_connection_t *c)
{
    const xcb_atom_t manager = Intern(c, "CLIPBOARD_MANAGER");
    return manager != XCB_ATOM_NONE && SelectionOwner(c, manager) != XCB_NONE;
}

// What a keeper serves, and the names it answers to.
struct Served {
    std::string text;
    bool ascii = true;
    xcb_timestamp_t since = XCB_CURRENT_TIME;
    xcb_atom_t clipboard, targets, timestamp, utf8, text_, plain, plainUtf8;
};

// Answers one request for the clipboard's contents (ICCCM: the data written to the
// requestor's property, then a SelectionNotify naming it, or naming none on refusal).
void Answer(xcb_connection_t *c, const Served &s, const xcb_selection_request_event_t &req)
{
    const xcb_atom_t property = req.property == XCB_NONE ? req.target : req.property;
    const auto put = [&](xcb_atom_t type, uint8_t format, uint32_t count, const void *data) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, req.requestor, property, type, format, count, data);
    };
    bool given = true;
    if (req.selection != s.clipboard) {
        given = false;
    } else if (req.target == s.targets) {
        std::vector<xcb_atom_t> list{s.targets, s.timestamp, s.utf8, s.plainUtf8};
        if (s.ascii)
            list.insert(list.end(), {XCB_ATOM_STRING, s.text_, s.plain});
        put(XCB_ATOM_ATOM, 32, static_cast<uint32_t>(list.size()), list.data());
    } else if (req.target == s.timestamp) {
        put(XCB_ATOM_INTEGER, 32, 1, &s.since);
    } else if (req.target == s.utf8 || req.target == s.plainUtf8) {
        put(req.target, 8, static_cast<uint32_t>(s.text.size()), s.text.data());
    } else if (s.ascii && (req.target == XCB_ATOM_STRING || req.target == s.text_ || req.target == s.plain)) {
        put(req.target == s.plain ? s.plain : xcb_atom_t(XCB_ATOM_STRING), 8, static_cast<uint32_t>(s.text.size()), s.text.data());
    } else {
        given = false;
    }
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = req.time;
    notify.requestor = req.requestor;
    notify.selection = req.selection;
    notify.target = req.target;
    notify.property = given ? property : xcb_atom_t(XCB_NONE);
    xcb_send_event(c, 0, req.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&notify));
    xcb_flush(c);
}

// The server's time now: a property of our window changed, and the time of its event.
xcb_timestamp_t ServerTime(xcb_connection_t *c, xcb_window_t window)
{
    const char name[] = "Vorlix clipboard keeper";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof name - 1, name);
    xcb_flush(c);
    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
        const bool ours = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<xcb_property_notify_event_t *>(event)->window == window;
        const xcb_timestamp_t time = ours ? reinterpret_cast<xcb_property_notify_event_t *>(event)->time : 0;
        std::free(event);
        if (ours)
            return time;
    }
    return XCB_CURRENT_TIME;
}

// Runs the event loop until the clipboard's owner is no longer `owner` or `ms` passed.
// True when it changed.
bool WaitUntilOwnerChanges(xcb_connection_t *c, xcb_atom_t clipboard, xcb_window_t owner, int ms)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    bool changed = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        changed = SelectionOwner(c, clipboard) != owner;
        if (changed || clock.elapsed() > ms)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    return changed;
}

} // namespace

bool IsKeeperCommand(int argc, char **argv)
{
    return argc == 4 && std::strcmp(argv[1], Option) == 0;
}

int Serve(int argc, char **argv)
{
    if (!IsKeeperCommand(argc, argv))
        return 1;
    // Nothing of the parent's is held: descriptors beyond the standard ones (which
    // the parent pointed at /dev/null) are closed, and the keeper leaves the
    // parent's session, so that neither a script's pipes nor its terminal wait on it.
    if (close_range(3, ~0U, 0) != 0)
        for (int fd = 3; fd < 1024; ++fd)
            close(fd);
    setsid();

    char *end = nullptr;
    const unsigned long expected = std::strtoul(argv[3], &end, 10);
    if (!end || *end != '\0')
        return 1;

    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem) {
        xcb_disconnect(c);
        return 1;
    }

    Served s;
    s.text = argv[2];
    for (unsigned char ch : s.text)
        s.ascii = s.ascii && ch < 0x80;
    s.clipboard = Intern(c, "CLIPBOARD");
    s.targets = Intern(c, "TARGETS");
    s.timestamp = Intern(c, "TIMESTAMP");
    s.utf8 = Intern(c, "UTF8_STRING");
    s.text_ = Intern(c, "TEXT");
    s.plain = Intern(c, "text/plain");
    s.plainUtf8 = Intern(c, "text/plain;charset=utf-8");

    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    s.since = ServerTime(c, window);
    Mark(c, window); // a later run's keeper takes the clipboard over from this one

    // The clipboard is taken only from the owner the run left it with, and only while
    // that window bears the program's mark (a window id of a client gone may be reused
    // by another): under a grab of the server nobody can take it in between. A client
    // that took it since (a later run, the user) keeps it.
    xcb_grab_server(c);
    bool taken = false;
    if (SelectionOwner(c, s.clipboard) == expected && Marked(c, expected)) {
        xcb_set_selection_owner(c, window, s.clipboard, s.since);
        taken = SelectionOwner(c, s.clipboard) == window;
    }
    xcb_ungrab_server(c);
    xcb_flush(c);

    // Serves until the server names another owner: a take-over (its SelectionClear)
    // wakes the keeper at once, the server is asked again every OwnerCheckMs besides.
    const auto handle = [&](xcb_generic_event_t *event) {
        if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST)
            Answer(c, s, *reinterpret_cast<xcb_selection_request_event_t *>(event));
        std::free(event);
    };
    while (taken) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c))
            handle(event);
        if (xcb_connection_has_error(c) || SelectionOwner(c, s.clipboard) != window)
            break;
        if (xcb_generic_event_t *event = xcb_poll_for_queued_event(c)) { // came with the reply
            handle(event);
            continue;
        }
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, OwnerCheckMs);
    }
    xcb_disconnect(c);
    return taken ? 0 : 1;
}

bool KeepAfterExit(const QString &text, QString *error)
{
    if (error)
        error->clear();
    // Wayland and the off-screen platform: the toolkit's own way.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard || !IsX11() || !x11 || !x11->connection())
        return true;
    xcb_connection_t *c = x11->connection();
    const xcb_atom_t atom = Intern(c, "CLIPBOARD");
    const xcb_window_t owner = SelectionOwner(c, atom);
    const bool ours = MadeBy(c, owner);
    // Ours as the server says. Else, while the toolkit believes it ours (its take
    // refused for an old time), an earlier keeper's or another run's: the text is
    // handed on all the same. Any other owner keeps it, even one whose take the
    // toolkit missed, and so does a clipboard left with no owner by a client that took
    // it and went.
    if (!ours && !(clipboard->ownsClipboard() && Marked(c, owner)))
        return true;
    // A clipboard manager takes the text over when the program ends.
    if (ours && ClipboardManagerRuns(c))
        return true;
    if (ours)
        Mark(c, owner); // the keeper takes it from no unmarked window

    QProcess keeper;
    keeper.setProgram(QCoreApplication::applicationFilePath());
    keeper.setArguments({QString::fromLatin1(Option), text, QString::number(owner)});
    keeper.setStandardInputFile(QProcess::nullDevice());
    keeper.setStandardOutputFile(QProcess::nullDevice());
    keeper.setStandardErrorFile(QProcess::nullDevice());
    keeper.setWorkingDirectory(QStringLiteral("/")); // it holds no folder of the user's
    if (!keeper.startDetached()) {
        if (error)
            *error = keeper.errorString();
        return false;
    }
    // The keeper owns the clipboard once the owner has changed (or a later client
    // does, who keeps it).
    return WaitUntilOwnerChanges(c, atom, owner, HandOverMs);
}

} // namespace ClipboardKeeper
