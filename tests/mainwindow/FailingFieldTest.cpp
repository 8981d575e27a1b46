// Data whose field fails a check, opened from a file: the default data file at start-up
// and a project through File > Open (into the built-in defaults, or on top of a good
// project with its results and pictures). Whichever way, the same: the field on its
// page in front, selected, with its message once the window is up; no result stored
// with the file shown; no loads or diagrams drawn from those data, nor left from the
// data before; the file as it was.
#include "WindowFixture.h"

#include "dialogs/SplashScreen.h"
#include "support/TestSupport.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QFile>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>

#include <map>

namespace {

using namespace Mod_Vorlix;

// Line 110 of a project file: the abscissa of the first point load (Txt_xf1); line
// 115 the height of the second, left empty in the golden project.
constexpr int Line_xf1 = 110;
constexpr int Line_zF2 = 115;

class FailingFieldTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        Decimal_Sep = ".";
        Msg_Untitled = "Untitled";
        Msg_DefaultData = "Default data";
        Msg_NotNumeric = "Not a number";
        Msg_OutOfLimits = "Out of limits";
        Path_App = dir.path() + QLatin1Char('/');
        Path_DataDir = dir.path();
        Path_FileDFT = Path_App + QStringLiteral("Vorlix.DFT");
        TestSupport::ResetOptions();
        ui.onMessage = [this](const MsgBoxRequest &request) {
            const bool splashUp = SplashScreen::Loaded() && SplashScreen::instance().isVisible();
            shown.append({request.text, w->isVisible() && !splashUp});
        };
    }
    void TearDown() override
    {
        ui.onMessage = nullptr;
        SplashScreen::Unload();
        MainWindowTest::TearDown();
    }

    // The golden project written as `name` in the test's folder, with the height of
    // its second point load, and each line of `lines` (numbered from 1) replaced by
    // its text.
    QString Fixture(const QString &name, std::map<int, const char *> lines)
    {
        lines.emplace(Line_zF2, "0");
        QList<QByteArray> file =
            TestSupport::FileBytes(TestSupport::dataDir() + QStringLiteral("/project-golden/Golden.DAT")).split('\n');
        for (const auto &[line, text] : lines)
            file[line - 1] = QByteArray(text).rightJustified(15) + '\r';
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file.join('\n'));
        return path;
    }

    // The program's load, the splash screen up with its disclaimer, which is accepted.
    void Start()
    {
        SplashScreen::Show_Splash();
        SplashScreen::instance().Lbl_Disclaimer->setText(QStringLiteral("Check every result."));
        ui.msgAnswers = {MsgResult::Ok, MsgResult::Ok};
        ASSERT_TRUE(w->Startup().Form_Load());
    }

    void Open(const QString &path)
    {
        ui.fileAnswers.push_back(path);
        w->Menu_File_Open->trigger();
        TestSupport::FlushEvents();
    }

    // The loads picture, the diagrams and the results of a computation on display.
    void ExpectResultsShown()
    {
        EXPECT_NE(w->Txt_mucr->text(), QStringLiteral("0"));
        EXPECT_TRUE(w->Results.Buckling.Computed || w->Results.Buckling.Max_ModeComponent != 0.0f);
        EXPECT_FALSE(Blank(w->Img_Loads));
        EXPECT_FALSE(Blank(w->Img_Forces));
    }

    struct Shown {
        QString text;
        bool windowUp; // the window shown, the splash screen gone
    };
    QList<Shown> shown;
    QTemporaryDir dir;
};

TEST_F(FailingFieldTest, ALoadPositionThatFailsOpensOnItsFieldWithNothingDrawnFromIt)
{
    enum class Path { StartUp, Open, OpenOnGood };
    const struct {
        const char *name;
        Path path;
    } paths[] = {
        {"the default data file at start-up", Path::StartUp},
        {"File > Open", Path::Open},
        {"File > Open on a good project", Path::OpenOnGood},
    };
    const struct {
        const char *position, *message;
    } fields[] = {{"abc", "Not a number"}, {"-0.5", "Out of limits"}};

    for (const auto &p : paths)
        for (const auto &f : fields) {
            SCOPED_TRACE(std::string(p.name) + ", xf1 " + f.position);
            shown.clear();
            ui.messages.clear();
            w = std::make_unique<Frm_Vorlix>();
            QFile::remove(Path_FileDFT);
            const QString bad = p.path == Path::StartUp ? Path_FileDFT : dir.filePath(QStringLiteral("bad.DAT"));
            Fixture(QFileInfo(bad).fileName(), {{Line_xf1, f.position}});
            const QByteArray bytes = TestSupport::FileBytes(bad);

            Start();
            if (p.path == Path::OpenOnGood) {
                Open(Fixture(QStringLiteral("good.DAT"), {}));
                ExpectResultsShown();
            }
            if (p.path != Path::StartUp) {
                ASSERT_EQ(shown.size(), 1); // the disclaimer
                shown.clear();
                Open(bad);
            }

            // The field's message, once, with the window up (at start-up before the
            // disclaimer).
            ASSERT_GE(shown.size(), 1);
            EXPECT_TRUE(shown[0].text.startsWith(QLatin1String(f.message))) << shown[0].text.toStdString();
            EXPECT_TRUE(shown[0].windowUp);
            if (p.path == Path::StartUp) {
                ASSERT_EQ(shown.size(), 2);
                EXPECT_EQ(shown[1].text, QStringLiteral("Check every result."));
            } else {
                EXPECT_EQ(shown.size(), 1);
            }
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorlix - ")
                                            + (p.path == Path::StartUp ? QStringLiteral("Default data") : bad));
            // The field on its page in front, selected.
            EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 2); // the file's own page was the results
            EXPECT_EQ(w->Txt_xf1->text(), QLatin1String(f.position));
            EXPECT_EQ(w->Txt_xf1->selectedText(), w->Txt_xf1->text());
            EXPECT_EQ(w->focusWidget(), w->Txt_xf1);
            // No result stored with the file (nor left from the project before).
            for (const QLineEdit *result : {w->Txt_mucr, w->Txt_Mcr, w->Txt_Mmax[0], w->Txt_Mmax[1]})
                EXPECT_EQ(result->text(), QStringLiteral("0")) << result->objectName().toStdString();
            EXPECT_FALSE(w->Results.Buckling.Computed);
            EXPECT_EQ(w->Results.Buckling.Max_ModeComponent, 0.0f);
            // The section drawn; no loads and no diagrams, even once the window is
            // resized.
            EXPECT_FALSE(Blank(w->Img_Section));
            for (int round = 0; round < 2; ++round) {
                SCOPED_TRACE(round == 0 ? "as opened" : "resized");
                EXPECT_TRUE(Blank(w->Img_Loads));
                EXPECT_TRUE(Blank(w->Img_Forces));
                w->resize(w->width() + 120, w->height() + 80);
                TestSupport::FlushEvents();
            }
            // The file as it was, and nothing marked unsaved.
            EXPECT_EQ(TestSupport::FileBytes(bad), bytes);
            EXPECT_FALSE(w->Document().Project_Modified());
            EXPECT_EQ(shown.size(), p.path == Path::StartUp ? 2 : 1); // no message since
        }
}

// A project of the section given by its plates, one plate outside the range its check
// accepts, opened with File > Open (into the defaults, or on top of a good project with
// its results) in a window smaller than the beam page: it opens on that plate as on any
// failing field. The section command that checks the plates says its range once; the
// beam page comes in front on the plate's shape page, scrolled so that the plate is in
// sight, its text selected and focused; no result of the file shown; the file as it was.
// The golden project is in that mode, with both flanges.
TEST_F(FailingFieldTest, APlateOutOfRangeOpensOnThatPlateInSight)
{
    const struct {
        int line;
        const char *name, *text, *message;
    } plates[] = {
        {37, "Txt_h", "3500", "Out of limits (30 to 3000 mm)"},
        {39, "Txt_tf1", "250", "Out of limits (1 to 200 mm)"},
        {42, "Txt_tf2", "0.5", "Out of limits (1 to 200 mm)"},
    };
    // A message box runs the event loop while it waits: the layout the open changed has
    // settled when it closes.
    const auto note = ui.onMessage;
    ui.onMessage = [note](const MsgBoxRequest &request) {
        note(request);
        TestSupport::FlushEvents();
    };
    for (const bool onGood : {false, true})
        for (const auto &p : plates) {
            SCOPED_TRACE(testing::Message() << p.name << " " << p.text << (onGood ? ", on a good project" : ""));
            w = std::make_unique<Frm_Vorlix>();
            QFile::remove(Path_FileDFT);
            Start();
            w->resize(500, 300);
            TestSupport::FlushEvents();
            if (onGood) {
                Open(Fixture(QStringLiteral("good.DAT"), {}));
                ExpectResultsShown();
            }
            const QString bad = Fixture(QStringLiteral("plate.DAT"), {{p.line, p.text}});
            const QByteArray bytes = TestSupport::FileBytes(bad);
            shown.clear();
            Open(bad);

            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].text, QLatin1String(p.message));
            EXPECT_TRUE(shown[0].windowUp);
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorlix - ") + bad);
            // The plate on its page in front, in sight, selected and focused.
            auto *plate = w->findChild<QLineEdit *>(QLatin1String(p.name));
            ASSERT_TRUE(plate);
            EXPECT_TRUE(w->Opt_Dimensions->isChecked());
            EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 0); // the file's own page was the results
            EXPECT_EQ(w->Tab_Dim->currentIndex(), 1);     // both flanges
            EXPECT_TRUE(plate->isVisible());
            auto *page = qobject_cast<QScrollArea *>(w->Tab_Vorlix->widget(0));
            ASSERT_TRUE(page);
            const QRect view = page->viewport()->rect();
            ASSERT_GT(page->widget()->width(), view.width()); // the page scrolls across
            const QRect where(plate->mapTo(page->viewport(), QPoint(0, 0)), plate->size());
            EXPECT_TRUE(view.contains(where)) << where.left() << ".." << where.right() << " in 0.." << view.right();
            EXPECT_EQ(plate->text(), QLatin1String(p.text));
            EXPECT_EQ(plate->selectedText(), plate->text());
            EXPECT_EQ(w->focusWidget(), plate);
            // No result stored with the file, nor left from the project before.
            for (const QLineEdit *result : {w->Txt_mucr, w->Txt_Mcr, w->Txt_Mmax[0], w->Txt_Mmax[1]})
                EXPECT_EQ(result->text(), QStringLiteral("0")) << result->objectName().toStdString();
            EXPECT_FALSE(w->Results.Buckling.Computed);
            EXPECT_TRUE(Blank(w->Img_Forces));
            EXPECT_EQ(TestSupport::FileBytes(bad), bytes);
            EXPECT_FALSE(w->Document().Project_Modified());
        }
}

} // namespace
