// The report window: its controls, lifetime, Copy, Save As and Print, driven through
// its real menu entries and buttons, with the dialogs scripted.
#include "results/Frm_Edit.h"
#include "app/Globals.h"
#include "core/Messages.h"
#include "platform/TextHelpers.h"
#include "platform/HelpViewer.h"
#include "platform/ReportBox.h"
#include "platform/RtfWriter.h"
#include "app/Apply_Language.h"
#include "platform/ReportWriter.h"
#include "dialogs/Frm_Options.h"
#include "support/LanguageWindows.h"
#include "support/SampleReport.h"
#include "support/ShippedLanguage.h"
#include "support/UiFake.h"
#include "support/ValueGuard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Mod_Vorlix;
using TestSupport::ValueGuard;

namespace {

// The shared report window as it loads in the language of the test: one that an
// earlier test made keeps that test's texts and place, so it goes first.
Frm_Edit &FreshReportWindow()
{
    if (Frm_Edit::Loaded())
        delete &Frm_Edit::instance();
    return Frm_Edit::instance();
}

struct ReportWindow : ::testing::Test {
    TestSupport::ShippedLanguage english{"UK"};
    Frm_Edit &f = FreshReportWindow();
    QTemporaryDir dir;

    void SetUp() override
    {
        f.Begin_Report(600);
        SampleReport::Write(f.Writer());
        f.End_Report();
    }
    void TearDown() override { f.hide(); }

    void select(int from, int to)
    {
        QTextCursor c = f.RichTextBox->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        f.RichTextBox->setTextCursor(c);
    }
    // Number of pages of a PDF file written by Qt.
    static int pages(const QString &pdf)
    {
        QFile file(pdf);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return int(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    }
};

QStringList entries(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return out;
}

} // namespace

TEST_F(ReportWindow, ControlsMenusAndPlace)
{
    EXPECT_EQ(&f, &Frm_Edit::instance());
    // the box's width, also before the window was ever shown: most of the window's
    const int width = f.Box_Width();
    EXPECT_GT(width, f.width() * 9 / 10) << width;
    EXPECT_LT(width, f.width()) << width;
    EXPECT_EQ(f.objectName(), QStringLiteral("Frm_Edit"));
    EXPECT_FALSE(f.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(f.windowModality(), Qt::NonModal);
    EXPECT_EQ(entries(f.Menu_File), (QStringList{QStringLiteral("Menu_File_SaveAs"), QStringLiteral("-"),
                                                 QStringLiteral("Menu_File_Print"), QStringLiteral("-"),
                                                 QStringLiteral("Menu_File_Quit")}));
    EXPECT_EQ(entries(f.Menu_Edit), QStringList{QStringLiteral("Menu_Edit_Copy")});
    EXPECT_EQ(entries(f.Menu_Quid), QStringList{QStringLiteral("Menu_Quid_Help")});
    EXPECT_EQ(f.Menu_Edit_Copy->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(f.Menu_Quid_Help->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(f.menuBar()->findChildren<QMenu *>().size(), 3);
    EXPECT_EQ(f.Pnl_WaitEdit->text(), QStr(Msg_WaitEdit));
    EXPECT_FALSE(f.Pnl_WaitEdit->text().isEmpty());
    EXPECT_TRUE(f.Pnl_WaitEdit->isHidden());
    EXPECT_EQ(f.RichTextBox->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(f.RichTextBox->font().pointSizeF(), 8.25);

    // centred at load; the wait panel in the middle, over the box
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(f.x() + f.width() / 2, screen.center().x(), 1);
    EXPECT_NEAR(f.y() + f.height() / 2, screen.center().y(), 1);
    f.show();
    EXPECT_EQ(f.Box_Width(), width); // the same once shown
    f.Pnl_WaitEdit->show();
    const QRect box = f.RichTextBox->geometry();
    EXPECT_NEAR(f.Pnl_WaitEdit->geometry().center().x(), f.centralWidget()->width() / 2, 1);
    EXPECT_NEAR(f.Pnl_WaitEdit->geometry().center().y(), f.centralWidget()->height() / 2, 1);
    EXPECT_TRUE(box.intersects(f.Pnl_WaitEdit->geometry()));
    f.Pnl_WaitEdit->hide();
    // OK sits centred below the box
    EXPECT_GT(f.Cmd_OK->y(), box.bottom());
    EXPECT_NEAR(f.Cmd_OK->geometry().center().x(), box.center().x(), 2);
}

TEST_F(ReportWindow, ClosingOkAndQuitHideAndTheReportStays)
{
    const QString text = f.RichTextBox->toPlainText();
    ASSERT_TRUE(text.contains(QStringLiteral("Critical factor")));
    QPointer<Frm_Edit> window(&f);

    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(f.close() == false || f.isHidden()); // the close is refused, the window hidden
    EXPECT_TRUE(f.isHidden());
    QCoreApplication::sendPostedEvents();
    ASSERT_FALSE(window.isNull());
    f.show();
    EXPECT_EQ(f.RichTextBox->toPlainText(), text);

    QTest::mouseClick(f.Cmd_OK, Qt::LeftButton);
    EXPECT_TRUE(f.isHidden());
    f.show();
    f.Menu_File_Quit->trigger();
    EXPECT_TRUE(f.isHidden());
    EXPECT_EQ(Frm_Edit::instance().RichTextBox->toPlainText(), text);
}

TEST_F(ReportWindow, ReportIsReadOnlyAndSelectableAfterABuild)
{
    f.show();
    f.RichTextBox->setFocus();
    EXPECT_TRUE(f.RichTextBox->isReadOnly());
    EXPECT_TRUE(f.RichTextBox->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    const QString before = f.RichTextBox->toPlainText();
    QTest::keyClicks(f.RichTextBox, QStringLiteral("typed"));
    QTest::keyClick(f.RichTextBox, Qt::Key_Return);
    EXPECT_EQ(f.RichTextBox->toPlainText(), before);
    QTest::keyClick(f.RichTextBox, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_TRUE(f.RichTextBox->textCursor().hasSelection());
}

TEST_F(ReportWindow, CopyPutsTheSelectionOnTheClipboardOnce)
{
    QClipboard *clip = QGuiApplication::clipboard();
    const int at = f.RichTextBox->toPlainText().indexOf(QStringLiteral("Poisson ratio"));
    ASSERT_GE(at, 0);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    // the menu command, focus on the OK button
    clip->setText(QStringLiteral("before"));
    select(at, at + 13);
    f.Cmd_OK->setFocus();
    QSignalSpy changed(clip, &QClipboard::dataChanged);
    f.Menu_Edit_Copy->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(clip->text(), QStringLiteral("Poisson ratio"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(clip->mimeData()->hasFormat(QStringLiteral("text/rtf")));

    // Ctrl+C in the box
    select(at, at + 7);
    f.RichTextBox->setFocus();
    changed.clear();
    QTest::keySequence(f.RichTextBox, QKeySequence::Copy);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(clip->text(), QStringLiteral("Poisson"));
    EXPECT_EQ(changed.count(), 1);

    // Ctrl+C with the focus on the button: the shortcut of the menu entry
    select(at + 8, at + 13);
    f.Cmd_OK->setFocus();
    changed.clear();
    QTest::keySequence(&f, QKeySequence::Copy);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(clip->text(), QStringLiteral("ratio"));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ReportWindow, SaveAsWritesTheReportOrNothing)
{
    ScriptedUi ui;
    ValueGuard<QString> data(Path_DataDir, dir.path());
    const QString path = dir.filePath(QStringLiteral("beam.RTF"));

    // Cancel, the initial pattern and a blank name save nothing
    for (const QString &answer : {QString(), dir.filePath(QStringLiteral("*.RTF")), QStringLiteral("   ")})
        ui.fileAnswers.push_back(answer);
    for (int i = 0; i < 3; ++i)
        f.Menu_File_SaveAs->trigger();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    ASSERT_EQ(ui.fileDialogs.size(), 3);
    EXPECT_EQ(ui.fileDialogs[0].mode, 2);
    EXPECT_EQ(ui.fileDialogs[0].folder, dir.path());
    EXPECT_EQ(ui.fileDialogs[0].filter, QStringLiteral("*.RTF"));
    EXPECT_TRUE(ui.messages.isEmpty());

    // a plain name: the whole report under the name the dialog returned
    ui.fileAnswers.push_back(path);
    f.Menu_File_SaveAs->trigger();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), RtfWriter::toRtf(*f.RichTextBox->document()));
    saved.close();
    EXPECT_EQ(Path_DataDir, dir.path());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ReportWindow, SaveAsAsksBeforeReplacingAFileTheDialogDidNotAskAbout)
{
    ScriptedUi ui;
    ValueGuard<QString> data(Path_DataDir, dir.path());
    // the dialog returned "notes.txt": the report goes to "notes.txt.RTF", which exists
    const QString target = dir.filePath(QStringLiteral("notes.txt.RTF"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    ui.fileAnswers.push_back(dir.filePath(QStringLiteral("notes.txt")));
    ui.msgAnswers.push_back(MsgResult::No);
    f.Menu_File_SaveAs->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(ui.messages[0].text.contains(target));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    old.close();

    ui.fileAnswers.push_back(dir.filePath(QStringLiteral("notes.txt")));
    ui.msgAnswers.push_back(MsgResult::Yes);
    f.Menu_File_SaveAs->trigger();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), RtfWriter::toRtf(*f.RichTextBox->document()));
}

TEST_F(ReportWindow, FailedSaveSaysSoNamingThePath)
{
    ScriptedUi ui;
    ValueGuard<QString> data(Path_DataDir, dir.path());
    const QString file = dir.filePath(QStringLiteral("plain"));
    QFile f1(file);
    ASSERT_TRUE(f1.open(QIODevice::WriteOnly));
    f1.close();
    const QString target = file + QStringLiteral("/report.RTF"); // its parent is a file
    ui.fileAnswers.push_back(target);
    f.Menu_File_SaveAs->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.contains(target));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages[0].title, MsgTitle());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("plain")});
    EXPECT_EQ(QFileInfo(file).size(), 0);
}

TEST(ReportMessages, EnglishAndFrench)
{
    std::string *const messages[] = {&Msg_ReportSaveFailed, &Msg_ReportReplace, &Msg_ReportPrintFailed};
    QStringList en, fr;
    {
        TestSupport::ShippedLanguage english("UK");
        for (std::string *m : messages)
            en << QStr(*m);
    }
    {
        TestSupport::ShippedLanguage french("FR");
        for (std::string *m : messages)
            fr << QStr(*m);
    }
    for (int i = 0; i < en.size(); ++i) {
        EXPECT_TRUE(en[i].contains(QStringLiteral("%1")));
        EXPECT_TRUE(fr[i].contains(QStringLiteral("%1")));
        EXPECT_NE(en[i], fr[i]);
    }
    EXPECT_TRUE(en[0].contains(QStringLiteral("%2")));
    EXPECT_TRUE(fr[0].contains(QStringLiteral("%2")));
}

TEST_F(ReportWindow, PrintWholeReportOrSelectionAndNothingWhenCancelled)
{
    // a report longer than one page
    f.Begin_Report(600);
    SampleReport::Write(f.Writer(), 120);
    f.End_Report();
    ScriptedUi ui;

    const QString all = dir.filePath(QStringLiteral("all.pdf"));
    ui.printerAnswers.push_back({true, std::nullopt, all});
    f.Menu_File_Print->trigger();
    ASSERT_EQ(ui.printerDialogs.size(), 1);
    EXPECT_FALSE(ui.printerDialogs[0].selection);
    EXPECT_EQ(ui.printerPresets[0], QPrinter::AllPages);
    const int allPages = pages(all);
    EXPECT_GE(allPages, 2);

    const int at = f.RichTextBox->toPlainText().indexOf(QStringLiteral("Poisson ratio"));
    select(at, at + 13);
    const QString part = dir.filePath(QStringLiteral("selection.pdf"));
    ui.printerAnswers.push_back({true, std::nullopt, part});
    f.Menu_File_Print->trigger();
    ASSERT_EQ(ui.printerDialogs.size(), 2);
    EXPECT_TRUE(ui.printerDialogs[1].selection);
    EXPECT_EQ(ui.printerPresets[1], QPrinter::Selection);
    EXPECT_EQ(pages(part), 1);

    // the user chose the whole report though there is a selection
    const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
    ui.printerAnswers.push_back({true, QPrinter::AllPages, whole});
    f.Menu_File_Print->trigger();
    EXPECT_EQ(pages(whole), allPages);

    // cancelled: no output, no further dialog or job, no message
    const QString none = dir.filePath(QStringLiteral("none.pdf"));
    ui.printerAnswers.push_back({false, std::nullopt, none});
    f.Menu_File_Print->trigger();
    EXPECT_EQ(ui.printerDialogs.size(), 4);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("all.pdf"), QStringLiteral("selection.pdf"), QStringLiteral("whole.pdf")}));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ReportWindow, PrintFailureIsReportedWithAnExclamation)
{
    ScriptedUi ui;
    const QString file = dir.filePath(QStringLiteral("plain"));
    QFile f1(file);
    ASSERT_TRUE(f1.open(QIODevice::WriteOnly));
    f1.close();
    const QString target = file + QStringLiteral("/out.pdf");
    ui.printerAnswers.push_back({true, std::nullopt, target});
    f.Menu_File_Print->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages[0].title, MsgTitle());
    EXPECT_TRUE(ui.messages[0].text.contains(target));
}

TEST_F(ReportWindow, HelpOpensTheContextHelp)
{
    f.show();
    f.Menu_Quid_Help->trigger();
    ASSERT_TRUE(HelpViewer::Loaded());
    EXPECT_TRUE(HelpViewer::instance().isVisible());
    HelpViewer::instance().hide();
}

// Last: runs the event loop until the main window's close ends it.
TEST(ReportWindowLifetime, ShownReportDoesNotKeepTheProgramRunning)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    QMainWindow main;
    main.show();
    Frm_Edit::instance().show();
    bool stuck = false;
    bool reportShown = false;
    QTimer::singleShot(0, &main, [&] {
        reportShown = Frm_Edit::instance().isVisible();
        main.close();
    });
    // a guard only: the loop is expected to end at once when the main window closes
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        stuck = true;
        QCoreApplication::exit(1);
    });
    guard.start(30000);
    const int code = QCoreApplication::exec();
    EXPECT_FALSE(stuck);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(reportShown);
    EXPECT_FALSE(Frm_Edit::instance().isVisible()); // the quit closed it too
}

// A language change reaches the windows in no fixed order: the report window's menus
// that copy the main window's (File, Save As, Quit, Edit, Help) follow it even when
// the report window is reached before the main window, and through the options'
// own translation of every open window.
TEST(ReportWindowLanguage, MenusFollowALanguageChangeInAnyOrder)
{
    TestSupport::ShippedLanguage english("UK");
    std::unique_ptr<Frm_Vorlix> w = LanguageWindows::OpenMainWindow();
    Frm_Edit &f = Frm_Edit::instance();
    Apply_Language(&f);
    QCoreApplication::sendPostedEvents(&f, QEvent::MetaCall);
    auto copies = [&f, &w] {
        return QStringList{f.Menu_File->title(), f.Menu_File_SaveAs->text(), f.Menu_File_Quit->text(),
                           f.Menu_Edit->title(), f.Menu_Quid_Help->text()};
    };
    auto mains = [&w] {
        return QStringList{w->Menu_File->title(), w->Menu_File_SaveAs->text(), w->Menu_File_Quit->text(),
                           w->Menu_Edit->title(), w->Menu_Quid_Help->text()};
    };
    const QStringList englishMenus = mains();
    EXPECT_EQ(copies(), englishMenus);
    const QString englishPrint = f.Menu_File_Print->text();

    {
        TestSupport::ShippedLanguage french("FR");
        // the report window first, then the main window
        Apply_Language(&f);
        Apply_Language(w.get());
        QCoreApplication::sendPostedEvents(&f, QEvent::MetaCall);
        ASSERT_NE(mains(), englishMenus);
        EXPECT_EQ(copies(), mains());
        EXPECT_NE(f.Menu_File_Print->text(), englishPrint);
    }
    // back to English through the options, which translate every open window
    Frm_Options::Instance().Translate_Windows();
    QCoreApplication::sendPostedEvents(&f, QEvent::MetaCall);
    EXPECT_EQ(mains(), englishMenus);
    EXPECT_EQ(copies(), englishMenus);
    EXPECT_EQ(f.Menu_File_Print->text(), englishPrint);
}

// On pages, a heading that would stand at the foot of a page, its picture on the next,
// moves to the next page with the picture; nothing moves where nothing is split.
TEST(ReportPages, HeadingMovesToThePageOfWhatItIntroduces)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    const QSizeF page(600, 400);
    QImage picture(300, 150, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // `lines` report lines, a heading that keeps with the next, its picture.
    auto report = [&](QTextDocument &doc, int lines) {
        ReportWriter w(&doc, font);
        w.Start(600);
        for (int k = 0; k < lines; ++k)
            w.WriteLine(QStringLiteral("Line %1").arg(k), QStringLiteral("L"), QStringLiteral("1"), QStringLiteral("m"));
        w.Send_Text(QStringLiteral("Heading"));
        w.KeepWithNext();
        w.NewParagraph();
        w.Send_Image(picture);
        w.NewParagraph();
        doc.setPageSize(page);
    };
    auto pageOf = [&page](QTextDocument &doc, const QTextBlock &b) {
        doc.documentLayout()->blockBoundingRect(b);
        return int((b.layout()->position().y() + b.layout()->lineAt(0).y() + 0.5) / page.height());
    };
    auto heading = [](QTextDocument &doc) { return doc.lastBlock().previous().previous(); };
    int split = -1;
    for (int lines = 0; lines < 60 && split < 0; ++lines) {
        QTextDocument doc;
        report(doc, lines);
        const QTextBlock h = heading(doc);
        ASSERT_EQ(h.text(), QStringLiteral("Heading"));
        if (pageOf(doc, h) < pageOf(doc, h.next()))
            split = lines;
    }
    ASSERT_GE(split, 0) << "no line count puts the heading at a page's foot";

    QTextDocument doc;
    report(doc, split);
    ReportBox::Keep_WithNext(doc);
    const QTextBlock h = heading(doc);
    EXPECT_TRUE(h.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(pageOf(doc, h), pageOf(doc, h.next()));
    EXPECT_EQ(pageOf(doc, h), pageOf(doc, h.previous()) + 1);

    // fewer lines: nothing split, nothing moved
    QTextDocument whole;
    report(whole, std::max(0, split - 3));
    ReportBox::Keep_WithNext(whole);
    for (QTextBlock b = whole.begin(); b.isValid(); b = b.next())
        EXPECT_FALSE(b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}
