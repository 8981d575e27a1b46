// What a computation that fails leaves on the results page, in English and in French:
// the engine's message on the status line in the window's language, no progress text
// and no current value of the run; a project saved then holds that message and opens
// again with it. Everything pressed as the user does: the fields typed, the lists
// chosen with the arrow keys, Proceed clicked, Save As and Open from the menu.
#include "support/LanguageWindows.h"
#include "support/ProgressViews.h"

#include "app/Progress.h"
#include "platform/NumericField.h"
#include "platform/RestraintCombo.h"
#include "platform/TextHelpers.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Mod_Vorlix;

namespace {

class FailureStatusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Path_FileVRX = dir.filePath(QStringLiteral("Vorlix.VRX"));
        Path_DataDir = dir.path();
    }
    void TearDown() override
    {
        w.reset();
        language.reset();
    }

    // The main window as the program opens it, in the shipped language `code`.
    void Open(const char *code)
    {
        Set_ProgressLabels(ProgressTarget::Main, nullptr, nullptr, nullptr);
        w.reset();
        language.reset();
        language = std::make_unique<LanguageWindows::InLanguage>(code);
        w = LanguageWindows::OpenMainWindow();
        Set_ProgressLabels(ProgressTarget::Main, w->Lbl_Comment, w->Lbl_Iteration, w->Lbl_CurrentValue);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    static void TypeInto(QLineEdit *box, const char *text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }

    // The default beam (IPE 300, 10 m) under end moments of 1 daN.m: its critical
    // factor lies far above 1000.
    void TinyMoments()
    {
        w->Tab_Vorlix->setCurrentIndex(2);
        TypeInto(w->Txt_M1, "-0.01"); // kN.m
        TypeInto(w->Txt_M2, "0.01");
        w->Checks().Refresh_LoadsDiagrams(); // as leaving the field does
    }

    // The right end free laterally and in torsion: a mechanism without load.
    void RightEndFree()
    {
        w->Tab_Vorlix->setCurrentIndex(1);
        for (RestraintCombo *list : {w->Lst_v2, w->Lst_t2}) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Up); // from fixed to free
            ASSERT_EQ(list->ListIndex(), RestraintCombo::Free);
        }
    }

    void Proceed()
    {
        w->Tab_Vorlix->setCurrentIndex(3);
        ui.messages.clear();
        QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
    }

    // The page's results and status: iteration count, current value, mu_cr, Mcr, status.
    QStringList Shown() const
    {
        return {w->Lbl_Iteration->text(), w->Lbl_CurrentValue->text(), w->Txt_mucr->text(), w->Txt_Mcr->text(),
                w->Lbl_Comment->text()};
    }

    QTemporaryDir dir;
    TestSupport::ValueGuard<QString> vrx{Path_FileVRX, Path_FileVRX};
    TestSupport::ValueGuard<QString> data{Path_DataDir, Path_DataDir};
    std::unique_ptr<LanguageWindows::InLanguage> language;
    ScriptedUi ui;
    TestSupport::SavedProgressViews progress_; // the views found before the test, put back after
    std::unique_ptr<Frm_Vorlix> w;
};

TEST_F(FailureStatusTest, TheEnginesMessageIsTheStatusAndStaysWithTheSavedProject)
{
    struct Failure {
        const char *what;
        std::function<void()> make;
        int code;
        const std::string &message;
    };
    const Failure failures[] = {
        {"no buckling up to 1000", [this] { TinyMoments(); }, 3, Msg_NoBuckling},
        {"unstable without load", [this] { RightEndFree(); }, 2, Msg_UnstableAtZero},
    };
    QString english; // the first failure's project, saved in English
    QStringList messages[2];
    for (const char *code : {"UK", "FR"}) {
        for (const Failure &f : failures) {
            SCOPED_TRACE(testing::Message() << code << ", " << f.what);
            Open(code);
            f.make();
            Proceed();
            const QString message = QStr(f.message);
            messages[f.code - 2] << message;
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages[0].title, QStringLiteral("Vorlix (%1)").arg(f.code));
            EXPECT_EQ(ui.messages[0].text, message);
            // The engine's message in place of the run's progress, nothing computed.
            const QString zero = QStringLiteral("0");
            const QStringList failed = {zero, zero, zero, zero, message};
            EXPECT_EQ(Shown(), failed);
            EXPECT_FALSE(w->Results.Buckling.Computed);

            // Saved then: the status and no current value (lines 138 and 137).
            const QString path = dir.filePath(QStringLiteral("%1-%2.DAT").arg(QLatin1String(code)).arg(f.code));
            ui.fileAnswers.push_back(path);
            w->Menu_File_SaveAs->trigger();
            const QList<QByteArray> lines = TestSupport::FileBytes(path).split('\n');
            ASSERT_GT(lines.size(), 140);
            EXPECT_EQ(QString::fromUtf8(lines[137].trimmed()), message);
            EXPECT_EQ(lines[136].trimmed(), QByteArray("0"));
            if (english.isEmpty())
                english = path;

            // Opened again in a window of the same language: the same page.
            Open(code);
            ui.messages.clear();
            ui.fileAnswers.push_back(path);
            w->Menu_File_Open->trigger();
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();
            EXPECT_EQ(Shown(), failed);
        }
    }
    // Each message in the window's own language.
    for (const QStringList &m : messages) {
        ASSERT_EQ(m.size(), 2);
        EXPECT_NE(m[0], m[1]);
    }
    // The English project opened in the French window speaks French.
    ui.fileAnswers.push_back(english);
    w->Menu_File_Open->trigger();
    EXPECT_EQ(w->Lbl_Comment->text(), messages[1][1]);
}

} // namespace
