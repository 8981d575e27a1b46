// The program itself started from its folder on a real X display, as a user starts it:
// with a default data file its first appearance (kept as a screenshot for a person to
// look at), the disclaimer accepted, then the window closed as a window manager closes
// it; with a broken default data file the message above the main window, the disclaimer
// refused, and the folder left as it was; both workflows; a project saved through the
// file dialog, opened again in a second run and solved in both workflows.
#include "model/ProjectFile.h"
#include "support/LanguageWindows.h"
#include "support/TestSupport.h"
#include "xvfb/OnX.h"

#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include <QClipboard>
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
#include <QTextStream>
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

    // A window's place on the screen: its inside's top-left corner and size.
    QRect Geometry(xcb_window_t window)
    {
        QRect out;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        auto *g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr);
        auto *t = xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, window, root, 0, 0), nullptr);
        if (g && t)
            out = QRect(t->dst_x, t->dst_y, g->width, g->height);
        std::free(g);
        std::free(t);
        return out;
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

using OnX::WaitFor;
using TestSupport::Listing;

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

// The screen once the program has drawn what it was asked to: two grabs in a row
// alike (the program paints in its own time, another process).
QImage Settled()
{
    QImage last = Screen();
    for (int i = 0; i < 100; ++i) {
        QTest::qWait(20);
        QImage now = Screen();
        if (now == last)
            return now;
        last = std::move(now);
    }
    ADD_FAILURE() << "the screen never settled";
    return last;
}

// Where the main window shows what a user clicks, found by its object name in a main
// window made here as the program makes its own (the same language, fonts and size),
// never shown on the screen: in the coordinates of the window's client area.
class MainWindowPlaces {
public:
    MainWindowPlaces()
    {
        w_->setAttribute(Qt::WA_DontShowOnScreen);
        w_->show();
        QCoreApplication::processEvents();
    }
    // The title of a menu in the menu bar.
    QPoint Menu(const char *name) const
    {
        const QMenu *menu = w_->findChild<QMenu *>(QLatin1String(name));
        EXPECT_TRUE(menu) << name;
        if (!menu)
            return {};
        const QRect title = w_->menuBar()->actionGeometry(menu->menuAction());
        return w_->menuBar()->mapTo(w_.get(), title.center());
    }
    // The tab of the page that holds a control.
    QPoint TabOf(const char *control) const
    {
        const QTabWidget *tabs = w_->Tab_Vorlix;
        const int page = PageOf(control);
        return tabs->tabBar()->mapTo(w_.get(), tabs->tabBar()->tabRect(page).center());
    }
    // A control's place in the client area, its page shown.
    QRect Rect(const char *name) const
    {
        const QWidget *c = w_->findChild<QWidget *>(QLatin1String(name));
        EXPECT_TRUE(c) << name;
        if (!c)
            return {};
        w_->Tab_Vorlix->setCurrentIndex(PageOf(name));
        QCoreApplication::processEvents();
        return QRect(c->mapTo(w_.get(), QPoint(0, 0)), c->size());
    }
    // A control's middle, its page shown.
    QPoint Control(const char *name) const { return Rect(name).center(); }

private:
    int PageOf(const char *control) const
    {
        const QWidget *c = w_->findChild<QWidget *>(QLatin1String(control));
        for (int i = 0; c && i < w_->Tab_Vorlix->count(); ++i)
            if (w_->Tab_Vorlix->widget(i)->isAncestorOf(c))
                return i;
        ADD_FAILURE() << control << " is on no page";
        return 0;
    }
    LanguageWindows::InLanguage language_{"UK"};
    std::unique_ptr<Frm_Vorlix> w_ = LanguageWindows::OpenMainWindow();
};

class StartupOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "xdotool is not installed";
        ASSERT_TRUE(display.Ok());
        ASSERT_TRUE(folder.isValid() && runtime.isValid());
        ASSERT_GE(TestSupport::CopyShippedFiles(folder.path()).size(), 6);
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
    TestSupport::Keep(Settled(), OutputDir + QStringLiteral("/startup-first-appearance.png"));

    Key(box, "Return");
    ASSERT_TRUE(WaitFor([this] { return Named(Windows(), false, splash) == 0; }, 10000));
    TestSupport::Keep(Settled(), OutputDir + QStringLiteral("/startup-after-disclaimer.png"));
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

// Without a default data file (the built-in defaults): the section picture under the
// disclaimer is already the one it shows after OK, pixel for pixel where the box leaves
// it in view.
TEST_F(StartupOnX, TheSectionPictureUnderTheDisclaimerIsItsFinalDrawing)
{
    Start();
    ASSERT_TRUE(WaitFor([this] { return Named(Windows(), true) && Named(Windows(), false, splash); }, 30000));
    const QList<XWindow> windows = Windows();
    const xcb_window_t main = Named(windows, true), box = Named(windows, false, splash);
    const QImage under = Settled();
    TestSupport::Keep(under, OutputDir + QStringLiteral("/startup-defaults-under-disclaimer.png"));
    const QRect boxArea = display.Geometry(box);
    const QRect picture = MainWindowPlaces().Rect("Img_Section").translated(display.Geometry(main).topLeft());
    ASSERT_FALSE(boxArea.isEmpty());
    ASSERT_FALSE(picture.isEmpty());

    Key(box, "Return");
    ASSERT_TRUE(WaitFor([this] { return Named(Windows(), false, splash) == 0; }, 10000));
    const QImage after = Settled();
    TestSupport::Keep(after, OutputDir + QStringLiteral("/startup-defaults-after-disclaimer.png"));
    int differ = 0, black = 0;
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        for (int x = picture.left(); x <= picture.right(); ++x) {
            if (boxArea.contains(x, y))
                continue;
            differ += under.pixel(x, y) != after.pixel(x, y);
            black += (after.pixel(x, y) & 0xFFFFFF) == 0;
        }
    EXPECT_GT(black, 100); // a profile is drawn
    EXPECT_EQ(differ, 0);
    display.Close(main);
    ASSERT_TRUE(program.waitForFinished(10000));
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
    TestSupport::Keep(Settled(), OutputDir + QStringLiteral("/startup-broken-default-file.png"));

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
void Click(xcb_window_t window, QPoint at)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"),
                                                  QString::number(window), QString::number(at.x()),
                                                  QString::number(at.y()), QStringLiteral("click"),
                                                  QStringLiteral("1")});
}

void Keys(const QStringList &keys)
{
    QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
}

// A menu's entry chosen as a user does: its title clicked, once the menu is on the
// screen Down to the entry, Return.
void Choose(xcb_window_t main, const char *menu, int downs)
{
    const QImage before = Settled();
    Click(main, MainWindowPlaces().Menu(menu));
    EXPECT_TRUE(WaitFor([&] { return Screen() != before; }, 10000)) << "the menu " << menu << " did not open";
    Settled();
    QStringList keys;
    for (int i = 0; i < downs; ++i)
        keys << QStringLiteral("Down");
    Keys(keys << QStringLiteral("Return"));
}

void OpenTools(xcb_window_t main) { Choose(main, "Menu_Tools", 1); }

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
        const QString form = OutputDir + QStringLiteral("/menus-form-data-run%1.png").arg(run);
        TestSupport::Keep(Settled(), form);

        // Tools > Proceed using File Data, from the keyboard: its warning comes up.
        OpenTools(main);
        ASSERT_TRUE(WaitFor([this] { return Named(Windows(), false, splash) != 0; }, 10000));
        TestSupport::Keep(Settled(), OutputDir + QStringLiteral("/menus-file-data-warning-run%1.png").arg(run));
        Key(Named(Windows(), false, splash), "Return");
        ASSERT_TRUE(WaitFor([this] { return Named(Windows(), false, splash) == 0; }, 10000));
        TestSupport::Keep(Settled(), OutputDir + QStringLiteral("/menus-file-data-run%1.png").arg(run));

        // And back; nothing of the form changed, so closing asks nothing: a box left
        // open would keep the program from ending below.
        OpenTools(main);
        TestSupport::Keep(Settled(), OutputDir + QStringLiteral("/menus-form-data-again-run%1.png").arg(run));
        display.Close(main);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(Listing(folder.path()), before);
    }
}

// ---- a project across two runs ---------------------------------------------------------

void Type(const QString &text)
{
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text});
}

// A control of the main window clicked, found by its object name.
void ClickOn(xcb_window_t main, const char *control)
{
    Click(main, MainWindowPlaces().Control(control));
}

// The tab of the page holding a control clicked.
void ClickTabOf(xcb_window_t main, const char *control)
{
    Click(main, MainWindowPlaces().TabOf(control));
}

// The project's file, line by line, trimmed.
QStringList ProjectLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray &line : file.readAll().split('\n'))
        lines << QString::fromLatin1(line).trimmed();
    return lines;
}

class ProjectOnX : public StartupOnX {
protected:
    // Started, the disclaimer accepted: the main window.
    xcb_window_t StartAndAccept()
    {
        Start();
        if (!WaitFor([this] { return Named(Windows(), true) && Named(Windows(), false, splash); }, 30000))
            return 0;
        Key(Named(Windows(), false, splash), "Return");
        if (!WaitFor([this] { return Named(Windows(), false, splash) == 0; }, 10000))
            return 0;
        return Named(Windows(), true);
    }

    // A window of the program titled `title`, other than `except`; 0 when none came.
    xcb_window_t WaitTitled(const QString &title, xcb_window_t except = 0, int ms = 10000)
    {
        xcb_window_t found = 0;
        WaitFor([&] {
            for (const XWindow &w : Windows())
                if (w.name == title && w.id != except)
                    found = w.id;
            return found != 0;
        }, ms);
        return found;
    }

    QString Title(xcb_window_t window)
    {
        for (const XWindow &w : Windows())
            if (w.id == window)
                return w.name;
        return {};
    }

    // A path typed into the file dialog the program has just opened, then Return.
    void AnswerFileDialog(const QString &title, const QString &path)
    {
        const xcb_window_t dialog = WaitTitled(title);
        ASSERT_NE(dialog, 0u) << "no file dialog " << title.toStdString();
        // Keys sent while the dialog is still taking the focus can be lost on a loaded
        // machine (a sanitized build beside other work): typed again until it closes.
        bool closed = false;
        for (int attempt = 0; attempt < 3 && !closed; ++attempt) {
            Key(dialog, "ctrl+a");
            Type(path);
            Keys({QStringLiteral("Return")});
            closed = WaitFor([&] { return Title(dialog).isEmpty(); }, 10000);
        }
        ASSERT_TRUE(closed) << "the file dialog " << title.toStdString() << " stayed open";
    }

    // Proceed pressed; its closing message answered; the text mu_cr shows, read back as
    // a user copies it (the field selected, Ctrl+C) through the X clipboard.
    QString Proceed(xcb_window_t main, const QString &picture)
    {
        ClickOn(main, "Cmd_Proceed");
        if (!WaitFor([this] { return Named(Windows(), false, splash) != 0; }, 20000))
            return QStringLiteral("no message after Proceed");
        Key(Named(Windows(), false, splash), "Return");
        if (!WaitFor([this] { return Named(Windows(), false, splash) == 0; }, 10000))
            return QStringLiteral("the message stayed");
        QClipboard *clipboard = QGuiApplication::clipboard();
        const QString none = QStringLiteral("(nothing copied)");
        clipboard->setText(none);
        ClickOn(main, "Txt_mucr");
        Keys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
        WaitFor([&] { return clipboard->text() != none; }, 5000);
        TestSupport::Keep(Settled(), OutputDir + QLatin1Char('/') + picture);
        return clipboard->text();
    }
};

TEST_F(ProjectOnX, SavedOpenedInASecondRunAndSolvedInBothWorkflows)
{
    const QString project = folder.filePath(QStringLiteral("p.dat"));
    const QString caption = QStringLiteral("Vorlix - %1");

    // First run: a length typed in, Proceed, Save As through the file dialog, Quit.
    xcb_window_t main = StartAndAccept();
    ASSERT_NE(main, 0u);
    EXPECT_EQ(Title(main), caption.arg(QStringLiteral("Untitled")));
    ClickOn(main, "Txt_L");
    Keys({QStringLiteral("ctrl+a")});
    Type(QStringLiteral("7"));
    Keys({QStringLiteral("Tab")});
    ClickTabOf(main, "Txt_mucr");
    const QString mu = Proceed(main, QStringLiteral("session-run1-form-data.png"));
    ASSERT_GT(mu.toDouble(), 0.0) << mu.toStdString();

    Choose(main, "Menu_File", 3); // Open, Save, Save As
    AnswerFileDialog(QStringLiteral("Save As"), project);
    ASSERT_NE(WaitTitled(caption.arg(project)), 0u);
    const QStringList saved = ProjectLines(project);
    ASSERT_GT(saved.size(), int(Mod_Project::L_mucr));
    EXPECT_EQ(saved[58 - 1], QStringLiteral("7")); // the length typed
    EXPECT_EQ(saved[Mod_Project::L_mucr - 1], mu);

    Choose(main, "Menu_File", 5); // ... Save As Default, Quit: saved, nothing asked
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // Second run: the project opened through the file dialog, its mu_cr again.
    main = StartAndAccept();
    ASSERT_NE(main, 0u);
    EXPECT_EQ(Title(main), caption.arg(QStringLiteral("Untitled")));
    Choose(main, "Menu_File", 1);
    AnswerFileDialog(QStringLiteral("Open"), project);
    ASSERT_NE(WaitTitled(caption.arg(project)), 0u);
    EXPECT_EQ(Proceed(main, QStringLiteral("session-run2-opened.png")), mu);

    // The file-data workflow: its warning, then the example opened (its editor over
    // the window, closed as a window manager closes it) and solved.
    OpenTools(main);
    ASSERT_TRUE(WaitFor([this] { return Named(Windows(), false, splash) != 0; }, 10000));
    Key(Named(Windows(), false, splash), "Return");
    ASSERT_TRUE(WaitFor([this] { return Named(Windows(), false, splash) == 0; }, 10000));
    const QString example = QStringLiteral(VORLIX_SOURCE_DIR "/examples/ipe300_uniform_moment.vrx");
    Choose(main, "Menu_File", 2); // New, Open
    AnswerFileDialog(QStringLiteral("Open"), example);
    const xcb_window_t editor = WaitTitled(caption.arg(example), main);
    ASSERT_NE(editor, 0u);
    TestSupport::Keep(Settled(), OutputDir + QStringLiteral("/session-run2-editor.png"));
    display.Close(editor);
    ASSERT_TRUE(WaitFor([&] { return Title(editor).isEmpty(); }, 10000));
    EXPECT_EQ(Title(main), caption.arg(example));
    // The batch run's 9.038156 (closed form 9.0382), shown to five digits.
    EXPECT_EQ(Proceed(main, QStringLiteral("session-run2-file-data.png")), QStringLiteral("9.0382"));

    // Back to the form: its mu_cr again, and saved, the same file as the first run's.
    OpenTools(main);
    ASSERT_NE(WaitTitled(caption.arg(QStringLiteral("Untitled"))), 0u);
    EXPECT_EQ(Proceed(main, QStringLiteral("session-run2-form-data-again.png")), mu);
    const QString again = folder.filePath(QStringLiteral("q.dat"));
    Choose(main, "Menu_File", 3);
    AnswerFileDialog(QStringLiteral("Save As"), again);
    ASSERT_NE(WaitTitled(caption.arg(again)), 0u);
    EXPECT_EQ(ProjectLines(again), saved);

    Choose(main, "Menu_File", 5);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
