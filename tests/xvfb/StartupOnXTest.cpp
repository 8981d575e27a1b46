// The program itself started from its folder on a real X display, as a user starts it:
// with a default data file its first appearance (kept as a screenshot for a person to
// look at), the disclaimer accepted, then the window closed as a window manager closes
// it; with a broken default data file the message above the main window, the disclaimer
// refused, and the folder left as it was.
#include "model/ProjectFile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

const QString OutputDir = QStringLiteral(VORLIX_TEST_OUTPUT_DIR);
const QString BinDir = QStringLiteral(VORLIX_BIN_DIR);

// A top-level window of the display, in stacking order (bottom first).
struct XWindow {
    xcb_window_t id = 0;
    QString name;
    quint32 pid = 0;
    bool mapped = false;
};

class Display {
public:
    Display() : c_(xcb_connect(nullptr, nullptr)) {}
    ~Display() { xcb_disconnect(c_); }
    bool Ok() const { return c_ && !xcb_connection_has_error(c_); }

    // The mapped top-level windows of a process, bottom first.
    QList<XWindow> Windows(qint64 pid)
    {
        QList<XWindow> out;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root), nullptr);
        if (!tree)
            return out;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            XWindow w;
            w.id = children[i];
            if (auto *a = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w.id), nullptr)) {
                w.mapped = a->map_state == XCB_MAP_STATE_VIEWABLE;
                std::free(a);
            }
            const QByteArray pidBytes = Property(w.id, Atom("_NET_WM_PID"));
            if (pidBytes.size() == 4)
                std::memcpy(&w.pid, pidBytes.constData(), 4);
            w.name = QString::fromUtf8(Property(w.id, Atom("_NET_WM_NAME")));
            if (w.mapped && w.pid == static_cast<quint32>(pid))
                out.append(w);
        }
        std::free(tree);
        return out;
    }

    // What a window manager sends when the user clicks a window's close box.
    void Close(xcb_window_t window)
    {
        xcb_client_message_event_t e;
        std::memset(&e, 0, sizeof e);
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = window;
        e.type = Atom("WM_PROTOCOLS");
        e.data.data32[0] = Atom("WM_DELETE_WINDOW");
        e.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&e));
        xcb_flush(c_);
    }

private:
    xcb_atom_t Atom(const char *name)
    {
        auto *r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name),
                                        nullptr);
        const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return atom;
    }
    QByteArray Property(xcb_window_t window, xcb_atom_t property)
    {
        auto *r = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        QByteArray bytes;
        if (r) {
            bytes = QByteArray(static_cast<const char *>(xcb_get_property_value(r)),
                               xcb_get_property_value_length(r));
            std::free(r);
        }
        return bytes;
    }
    xcb_connection_t *c_;
};

// Polls (another process is at work) until `done` holds or `ms` have passed.
bool WaitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

// The main window ("Vorlix - ..."), or a message box (titled with the application
// title alone, other than `splash`, which bears it too); 0 when not shown.
xcb_window_t Named(const QList<XWindow> &windows, bool mainWindow, xcb_window_t splash = 0)
{
    for (const XWindow &w : windows)
        if (mainWindow ? w.name.startsWith(QStringLiteral("Vorlix - "))
                       : w.name == QStringLiteral("Vorlix") && w.id != splash)
            return w.id;
    return 0;
}

int IndexOf(const QList<XWindow> &windows, xcb_window_t id)
{
    for (int i = 0; i < windows.size(); ++i)
        if (windows[i].id == id)
            return i;
    return -1;
}

// A key pressed in a window, through the X server as a keyboard would.
void Key(xcb_window_t window, const char *key)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                                  QString::number(window)});
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)});
}

QImage Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

QStringList Listing(const QString &folder)
{
    QStringList out;
    for (const QFileInfo &f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot))
        out << f.fileName() + QLatin1Char(' ') + QString::number(f.size()) + QLatin1Char(' ')
                   + QString::number(f.lastModified().toMSecsSinceEpoch());
    return out;
}

class StartupOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "xdotool is not installed";
        ASSERT_TRUE(display.Ok());
        ASSERT_TRUE(folder.isValid() && runtime.isValid());
        for (const QString &f : QDir(BinDir).entryList(QDir::Files)) {
            if (f != QStringLiteral("vorlix")) {
                ASSERT_TRUE(QFile::copy(BinDir + QLatin1Char('/') + f, folder.filePath(f)));
            }
        }
        QDir().mkpath(OutputDir);
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }

    // The default data file: the hand-written project on the beam page, or cut short.
    void WriteDefault(bool broken)
    {
        QFile golden(QStringLiteral(VORLIX_TEST_DATA_DIR) + QStringLiteral("/project-golden/Golden.DAT"));
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = golden.readAll().split('\n');
        lines[Mod_Project::L_Page - 1] = " 0 \r";
        if (broken)
            lines = lines.mid(0, 100);
        QFile dft(folder.filePath(QStringLiteral("Vorlix.DFT")));
        ASSERT_TRUE(dft.open(QIODevice::WriteOnly));
        dft.write(lines.join('\n'));
    }

    // Starts the program and waits for its splash screen, the first window it shows.
    void Start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(folder.path());
        program.start(BinDir + QStringLiteral("/vorlix"), {});
        ASSERT_TRUE(program.waitForStarted(10000));
        ASSERT_TRUE(WaitFor([this] { return !Windows().isEmpty(); }, 20000));
        splash = Windows().front().id;
    }

    QList<XWindow> Windows() { return display.Windows(program.processId()); }

    Display display;
    QTemporaryDir folder, runtime;
    QProcess program;
    xcb_window_t splash = 0;
};

TEST_F(StartupOnX, WithADefaultFileTheWindowAppearsDrawnAndClosingEndsTheProgram)
{
    WriteDefault(false);
    const QStringList before = Listing(folder.path());
    Start();
    // The main window up with the disclaimer over it.
    ASSERT_TRUE(WaitFor([this] { return Named(Windows(), true) && Named(Windows(), false, splash); }, 30000));
    QList<XWindow> windows = Windows();
    const xcb_window_t main = Named(windows, true), box = Named(windows, false, splash);
    EXPECT_GT(IndexOf(windows, box), IndexOf(windows, main)); // the box above
    QTest::qWait(300); // the X server has the frames once both have painted
    Screen().save(OutputDir + QStringLiteral("/startup-first-appearance.png"));

    Key(box, "Return");
    ASSERT_TRUE(WaitFor([this] { return Named(Windows(), false, splash) == 0; }, 10000));
    QTest::qWait(300);
    Screen().save(OutputDir + QStringLiteral("/startup-after-disclaimer.png"));
    EXPECT_EQ(program.state(), QProcess::Running);

    // Closed as a window manager closes it: the program ends at once, with status 0.
    QElapsedTimer clock;
    clock.start();
    display.Close(main);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(Listing(folder.path()), before);
}

TEST_F(StartupOnX, ABrokenDefaultFileIsSaidAboveTheWindowAndARefusedDisclaimerEndsTheProgram)
{
    WriteDefault(true);
    const QStringList before = Listing(folder.path());
    Start();
    ASSERT_TRUE(WaitFor([this] { return Named(Windows(), true) && Named(Windows(), false, splash); }, 30000));
    QList<XWindow> windows = Windows();
    const xcb_window_t main = Named(windows, true), box = Named(windows, false, splash);
    EXPECT_GT(IndexOf(windows, box), IndexOf(windows, main)); // the message above the window
    EXPECT_TRUE(windows.size() == 2) << "only the window and its message: no splash screen left";
    QTest::qWait(300);
    Screen().save(OutputDir + QStringLiteral("/startup-broken-default-file.png"));

    // OK on the message, then Escape on the disclaimer that follows.
    Key(box, "Return");
    ASSERT_TRUE(WaitFor([this, box] {
        const xcb_window_t next = Named(Windows(), false, splash);
        return next != 0 && next != box;
    }, 10000));
    Key(Named(Windows(), false, splash), "Escape");
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(Listing(folder.path()), before); // the file and the folder as they were
}

// Tools > its first entry, as the mouse and the keyboard choose it: a click on the
// menu's title in the window's menu bar (the language file's captions carry no
// access keys), Down to the first entry, Return.
void OpenTools(xcb_window_t main)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"),
                                                  QString::number(main), QStringLiteral("97"), QStringLiteral("8"),
                                                  QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(300);
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Down")});
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
}

TEST_F(StartupOnX, BothWorkflowsOnScreenInTwoRuns)
{
    // Two runs from the same folder: each starts as the first did, switches to the
    // file-data workflow (its warning above the window) and back, and ends unasked.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const QStringList before = Listing(folder.path());
        Start();
        ASSERT_TRUE(WaitFor([this] { return Named(Windows(), true) && Named(Windows(), false, splash); }, 30000));
        Key(Named(Windows(), false, splash), "Return"); // the disclaimer
        ASSERT_TRUE(WaitFor([this] { return Named(Windows(), false, splash) == 0; }, 10000));
        const xcb_window_t main = Named(Windows(), true);
        QTest::qWait(300);
        const QString form = OutputDir + QStringLiteral("/menus-form-data-run%1.png").arg(run);
        Screen().save(form);

        // Tools > Proceed using File Data, from the keyboard: its warning comes up.
        OpenTools(main);
        ASSERT_TRUE(WaitFor([this] { return Named(Windows(), false, splash) != 0; }, 10000));
        QTest::qWait(300);
        Screen().save(OutputDir + QStringLiteral("/menus-file-data-warning-run%1.png").arg(run));
        Key(Named(Windows(), false, splash), "Return");
        ASSERT_TRUE(WaitFor([this] { return Named(Windows(), false, splash) == 0; }, 10000));
        QTest::qWait(300);
        Screen().save(OutputDir + QStringLiteral("/menus-file-data-run%1.png").arg(run));

        // And back; nothing of the form changed, so closing asks nothing.
        OpenTools(main);
        QTest::qWait(500);
        EXPECT_EQ(Named(Windows(), false, splash), 0u);
        Screen().save(OutputDir + QStringLiteral("/menus-form-data-again-run%1.png").arg(run));
        display.Close(main);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(Listing(folder.path()), before);
    }
}

} // namespace
