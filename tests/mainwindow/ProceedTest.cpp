// The computation from the main window: a beam typed in and solved against the closed
// form, Stop and closing during a run, a second Proceed during a run, and the
// refusals and failures (Mmax = 0, an unwritable solver file, the file-data workflow's
// missing or broken file) with their boxes.
#include "WindowFixture.h"

#include "engine/DirectDataFile.h"
#include "support/VrxFixture.h"
#include "engine/EngineState.h"
#include "engine/SolverResult.h"
#include "app/DirectDataPath.h"
#include "app/Progress.h"
#include "engine/ErrCodes.h"
#include "support/LanguageState.h"
#include "support/ProgressViews.h"
#include "support/ShippedLanguage.h"
#include "support/TestSupport.h"
#include "support/UiFake.h"
#include "dialogs/Frm_Options.h"
#include "platform/TextHelpers.h"
#include "section/Frm_Section.h"
#include "support/TestSupport.h"
#include "support/ValueGuard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

namespace {

using namespace Mod_Vorlix;

constexpr double Pi = 3.14159265358979323846;

// Progress shown in the window's labels; a test may act at any report.
class WatchedProgress final : public ProgressView {
public:
    WatchedProgress(QLabel *comment, QLabel *iteration, QLabel *value)
        : labels_(comment, iteration, value)
    {
    }
    void setComment(const QString &text) override
    {
        if (!text.isEmpty())
            comments.append(text);
        labels_.setComment(text);
    }
    void setIteration(const QString &count, const QString &value) override
    {
        ++iterations;
        labels_.setIteration(count, value);
        if (onIteration)
            onIteration(iterations);
    }
    QStringList comments;
    int iterations = 0;
    std::function<void(int)> onIteration;

private:
    LabelProgressView labels_;
};

class ProceedTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Decimal_Sep = ".";
        ASSERT_TRUE(dir.isValid());
        Msg_Stopped = "Stopped by the user";
        Msg_Finished = "Computation finished";
        Msg_MmaxZero = "the largest moment is zero";
        Msg_Preparing = "Preparing";
        Msg_DataFileError = "Error in the direct-data file";
        Msg_Converged = "converged";
        Msg_NotNumeric = "Not a number";
        Msg_StoppedNoValue = "no safe value";
        Msg_ModeInaccurate = "mode may be inaccurate";
        Path_FileVRX = dir.filePath(QStringLiteral("Vorlix.VRX"));
        Mode_FileData = false;
        Err_Code = 0;
        Msg_Error.clear();
        progress = std::make_shared<WatchedProgress>(w->Lbl_Comment, w->Lbl_Iteration,
                                                     w->Lbl_CurrentValue);
        Set_ProgressView(ProgressTarget::Main, progress);
        w->Startup().Init_Default();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override
    {
        Frm_Options::Instance().Set_Method(Method_Bisection);
        MainWindowTest::TearDown();
    }

    // Replaces a field's text by typing, as the user does.
    static void TypeInto(QLineEdit *box, const char *text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromUtf8(text));
    }

    // The classic beam: a simply supported IPE 300 of 6 m with fork supports under a
    // uniform moment of 50 kN.m, typed in its default units (m, MPa, cm4, cm6, kN.m).
    void TypeClassicBeam()
    {
        w->Tab_Vorlix->setCurrentIndex(0);
        TypeInto(w->Txt_L, "6");
        TypeInto(w->Txt_E, "210000");
        TypeInto(w->Txt_Nu, "0.3");
        w->Opt_Properties->click();
        TypeInto(w->Txt_Iz[3], "603.8");
        TypeInto(w->Txt_It[3], "20.12");
        TypeInto(w->Txt_Iw[3], "125900");
        TypeInto(w->Txt_Betaz[3], "0");
        w->Tab_Vorlix->setCurrentIndex(2);
        TypeInto(w->Txt_M1, "-50");
        TypeInto(w->Txt_M2, "50");
        // Leaving the loads redraws them and shows Mmax.
        w->Checks().Refresh_LoadsDiagrams();
        w->Tab_Vorlix->setCurrentIndex(3);
    }

    // Mcr of the classic beam in closed form, with G as the window shows it.
    double ClassicMcr() const
    {
        const double L = 600, E = 2100000, Iz = 603.8, It = 20.12, Iw = 125900;
        const double G = SafeVal(StdStr(w->Txt_G->text())) * 10; // MPa
        return Pi / L * std::sqrt(E * Iz * G * It) * std::sqrt(1 + Pi * Pi * E * Iw / (L * L * G * It));
    }

    static double Shown(const QLineEdit *box) { return SafeVal(StdStr(box->text())); }

    void Press(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const MsgBoxRequest &m : ui.messages)
            texts.append(m.title + QStringLiteral(" | ") + m.text);
        return texts;
    }

    // A direct-data file of the file-data workflow: the classic beam at 100 elements
    // under a hogging uniform moment.
    QString ClassicFile(double moment = -500000)
    {
        DirectData d;
        d.E = 2100000;
        d.G = 807690;
        for (int i = 0; i < 100; ++i) {
            d.Elements.push_back({6.0, 603.8, 20.12, 125900, 0, -1, -1, -1});
            d.Moments.push_back({moment, moment});
        }
        d.Nodes.resize(101);
        d.Nodes.front().Rv = d.Nodes.front().Rt = -1;
        d.Nodes.back().Rv = d.Nodes.back().Rt = -1;
        const QString path = dir.filePath(QStringLiteral("classic.vrx"));
        std::string error;
        EXPECT_TRUE(TestSupport::WriteVrx(StdStr(path), d, &error)) << error;
        return path;
    }

    QTemporaryDir dir;
    TestSupport::SavedProgressViews savedProgress; // the views found before the test, put back after
    std::shared_ptr<WatchedProgress> progress;
};

TEST_F(ProceedTest, ClassicBeamTypedInGivesTheClosedFormMcr)
{
    TypeClassicBeam();
    ASSERT_NE(w->Txt_Mmax[0]->text(), QStringLiteral("0"));
    Press(w->Cmd_Proceed);

    ASSERT_EQ(ui.messages.size(), 1) << MessageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Vorlix"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Computation finished \\(\\d+ s\\)$"))
                    .match(ui.messages[0].text)
                    .hasMatch())
        << ui.messages[0].text.toStdString();

    const double exact = ClassicMcr(); // daN.cm
    const double mcr = Shown(w->Txt_Mcr) * 10000;
    const double mucr = Shown(w->Txt_mucr);
    // The bisection stops below mu_cr within twice its tolerance of 1E-4.
    EXPECT_NEAR(mcr / exact, 1.0, 2E-4) << "Mcr " << mcr << " exact " << exact;
    EXPECT_NEAR(mucr * 500000 / exact, 1.0, 2E-4);
    EXPECT_EQ(Shown(w->Txt_Mmax[0]), 50.0);

    // The engine's closing status text on the status line, the mode kept for the plot.
    EXPECT_EQ(w->Lbl_Comment->text(), QStringLiteral("converged"));
    EXPECT_TRUE(progress->comments.contains(QStringLiteral("Preparing")));
    EXPECT_GT(progress->iterations, 3);
    EXPECT_EQ(w->Results.Buckling.Max_ModeComponent, 1.0f);
    EXPECT_EQ(w->Results.Buckling.Mode.size(), 4u * 101 + 1);
    EXPECT_EQ(w->Results.Buckling.Nb_Nodes, 101);
    EXPECT_EQ(w->Results.Buckling.Node_z.size(), 102u);
    EXPECT_FALSE(w->Cmd_StopProcess->isVisible());
    EXPECT_FALSE(w->Computation().Running());
    EXPECT_EQ(Err_Code, 0);
    EXPECT_TRUE(Msg_Error.empty());
    EXPECT_TRUE(QFile::exists(Path_FileVRX));
}

TEST_F(ProceedTest, BothMethodsWithTheToleranceChosenAtThisMoment)
{
    Frm_Options &options = Frm_Options::Instance();
    struct Row {
        int method;
        int tolerance; // index: 0.01, 0.001, 0.0001 ...
        double tol;
    };
    const Row rows[] = {{2, 0, 1E-2}, {1, 2, 1E-4}, {1, 0, 1E-2}, {2, 3, 1E-5}};
    TypeClassicBeam();
    int previousIterations = 0;
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "method " << r.method << ", tolerance " << r.tol);
        options.Set_Method(r.method);
        options.Lst_Tolerance->setCurrentIndex(r.tolerance);
        progress->iterations = 0;
        ui.messages.clear();
        Press(w->Cmd_Proceed);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Computation finished")));
        EXPECT_NEAR(Shown(w->Txt_Mcr) * 10000 / ClassicMcr(), 1.0, 2 * r.tol + 1E-5);
        if (r.method == 2) {
            if (previousIterations > 0) { // a finer tolerance never takes fewer trials
                EXPECT_GE(progress->iterations, previousIterations);
            }
            previousIterations = progress->iterations;
        }
    }
    options.Set_Method(2);
    options.Lst_Tolerance->setCurrentIndex(2);
}

TEST_F(ProceedTest, InvalidDataIsShownOnItsPageAndNothingIsComputed)
{
    TypeClassicBeam();
    w->Txt_mucr->setText(QStringLiteral("1.5"));
    Inhibit_Events = true; // typed as a file would set it: no redraw in between
    w->Txt_L->setText(QStringLiteral("6x"));
    Inhibit_Events = false;
    ui.messages.clear();
    w->Computation().Proceed_Click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Vorlix (2)"));
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Not a number"));
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 0);
    EXPECT_EQ(w->Txt_L->selectedText(), QStringLiteral("6x"));
    EXPECT_EQ(w->Txt_mucr->text(), QStringLiteral("1.5")); // results untouched
    EXPECT_FALSE(QFile::exists(Path_FileVRX));
    EXPECT_EQ(progress->iterations, 0);
    EXPECT_TRUE(Msg_Error.empty());
}

TEST_F(ProceedTest, StopEndsTheRunWithTheStoppedStatusAndLeavesTheWindowUsable)
{
    TypeClassicBeam();
    // mu_cr is about 1.8: the bisection brackets it below 10 (trials 1, 2), then
    // searches [0, 10]; by trial 7 it holds a lower bound. Stop there.
    bool stopShown = false, stopFocused = false;
    progress->onIteration = [&](int n) {
        if (n == 7) {
            stopShown = w->Cmd_StopProcess->isVisible();
            stopFocused = w->Cmd_StopProcess->hasFocus() || !w->isActiveWindow();
            Press(w->Cmd_StopProcess);
        }
    };
    Press(w->Cmd_Proceed);

    EXPECT_TRUE(stopShown);
    EXPECT_TRUE(stopFocused);
    EXPECT_TRUE(StopProcess);
    EXPECT_EQ(w->Lbl_Comment->text(), QStringLiteral("Stopped by the user"));
    EXPECT_LE(progress->iterations, 8); // the stopped trial, then the result reported
    // The interrupted run still shows what the engine returned, then beeps and times.
    EXPECT_GT(Shown(w->Txt_mucr), 1.0);
    EXPECT_LT(Shown(w->Txt_mucr) * 500000, ClassicMcr()); // a lower bound
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Computation finished (")));
    EXPECT_FALSE(w->Cmd_StopProcess->isVisible());

    // The window takes input again and computes to the end.
    progress->onIteration = nullptr;
    TypeInto(w->Txt_M1, "-60");
    EXPECT_EQ(w->Txt_M1->text(), QStringLiteral("-60"));
    TypeInto(w->Txt_M2, "60");
    w->Checks().Refresh_LoadsDiagrams();
    Press(w->Cmd_Proceed);
    EXPECT_FALSE(StopProcess);
    EXPECT_EQ(w->Lbl_Comment->text(), QStringLiteral("converged"));
    EXPECT_NEAR(Shown(w->Txt_Mcr) * 10000 / ClassicMcr(), 1.0, 2E-4);
    EXPECT_EQ(ui.messages.size(), 2);
}

TEST_F(ProceedTest, ASecondProceedDuringARunDoesNothing)
{
    TypeClassicBeam();
    bool computing = false;
    progress->onIteration = [&](int n) {
        if (n != 2)
            return;
        computing = w->Computation().Running();
        Press(w->Cmd_Proceed);    // the click does not reach the button
        w->Computation().Proceed_Click();   // nor does a direct call start anything
        TypeInto(w->Txt_M1, "7"); // typing is held off as well
    };
    Press(w->Cmd_Proceed);
    EXPECT_TRUE(computing);
    EXPECT_EQ(progress->comments.count(QStringLiteral("Preparing")), 1);
    EXPECT_EQ(ui.messages.size(), 1) << MessageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w->Txt_M1->text(), QStringLiteral("-50"));
    EXPECT_EQ(w->Lbl_Comment->text(), QStringLiteral("converged"));
    EXPECT_NEAR(Shown(w->Txt_Mcr) * 10000 / ClassicMcr(), 1.0, 2E-4);
}

// The catalogue window stays usable during a run, but its OK transfers nothing until
// the run has ended: the results must belong to the data that were solved.
TEST_F(ProceedTest, TheCatalogueTransfersNothingDuringARun)
{
    TestSupport::ValueGuard<QString> db(Path_SectionDB, TestSupport::binDir() + QStringLiteral("/SECTION.DB"));
    Press(w->Cmd_Catalogue);
    QPointer<Frm_Section> catalogue = Frm_Section::Loaded();
    ASSERT_FALSE(catalogue.isNull());
    catalogue->Lst_SectionSerie->setCurrentIndex(catalogue->Lst_SectionSerie->findText(QStringLiteral("HEB")));
    ASSERT_EQ(catalogue->Lbl_SectionLabel->text(), QStringLiteral("HEB 300"));
    TypeClassicBeam();
    bool enabledDuringRun = true;
    progress->onIteration = [&](int n) {
        if (n != 2)
            return;
        enabledDuringRun = catalogue->Cmd_Transfert->isEnabled();
        Press(catalogue->Cmd_Transfert);
        catalogue->Cmd_Transfert_Click();
    };
    Press(w->Cmd_Proceed);
    EXPECT_FALSE(enabledDuringRun);
    EXPECT_EQ(w->Lbl_SelectedProfile->text(), QStringLiteral("IPE 300"));
    EXPECT_EQ(w->Txt_Iz[1]->text(), QStringLiteral("603.78"));
    EXPECT_NEAR(Shown(w->Txt_Mcr) * 10000 / ClassicMcr(), 1.0, 2E-4);

    ASSERT_FALSE(catalogue.isNull());
    EXPECT_TRUE(catalogue->Cmd_Transfert->isEnabled()); // after the run
    Press(catalogue->Cmd_Transfert);
    EXPECT_EQ(w->Lbl_SelectedProfile->text(), QStringLiteral("HEB 300"));
    EXPECT_EQ(Shown(w->Txt_mucr), 0.0); // those results are stale now
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ProceedTest, ClosingTheWindowDuringARunStopsItThenCloses)
{
    TypeClassicBeam();
    ui.msgAnswers.push_back(MsgResult::No); // the beam typed in is not kept
    bool stillOpen = false;
    progress->onIteration = [&](int n) {
        if (n == 6) {
            w->close();
            stillOpen = w->isVisible();
        }
    };
    Press(w->Cmd_Proceed);
    EXPECT_TRUE(stillOpen);          // not while the engine runs
    EXPECT_TRUE(StopProcess);        // it was asked to stop
    EXPECT_LE(progress->iterations, 7);
    EXPECT_FALSE(w->isVisible());    // and the window closed once it returned
    // No closing message, only the question about the beam typed in, once the run is over.
    ASSERT_EQ(ui.messages.size(), 1) << MessageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_FALSE(w->Computation().Running());
    EXPECT_EQ(Err_Code, 0);
}

TEST_F(ProceedTest, ClosingDuringARunEndsTheProgramOnceTheRunHasStopped)
{
    TypeClassicBeam();
    ui.msgAnswers.push_back(MsgResult::No); // the beam typed in is not kept
    progress->onIteration = [&](int n) {
        if (n == 6)
            w->close();
    };
    // The run inside the program's event loop, which the close ends after the engine
    // has returned; 7 when nobody ended it, 1 after 10 s.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    QTimer after; // nothing of it stays behind once the loop has ended
    after.setSingleShot(true);
    QObject::connect(&after, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    bool stopped = false, computing = true;
    QTimer::singleShot(0, [&] {
        Press(w->Cmd_Proceed);
        stopped = StopProcess;
        computing = w->Computation().Running();
        after.start(0);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(computing);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ProceedTest, ADisplayedMmaxOfZeroIsRefusedBeforeAnythingIsWritten)
{
    w->Chk_M->setChecked(false); // the loads redrawn: Mmax shows 0
    w->Txt_mucr->setText(QStringLiteral("1.5"));
    ASSERT_EQ(w->Txt_Mmax[0]->text(), QStringLiteral("0"));
    ui.messages.clear();
    w->Computation().Proceed_Click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Vorlix (2)"));
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Mmax = 0 ! - the largest moment is zero"));
    EXPECT_FALSE(QFile::exists(Path_FileVRX));
    EXPECT_EQ(progress->iterations, 0);
    EXPECT_EQ(w->Txt_mucr->text(), QStringLiteral("0")); // results cleared first
    EXPECT_TRUE(Msg_Error.empty());
}

TEST_F(ProceedTest, AnUnwritableSolverFileEndsWithoutResults)
{
    TypeClassicBeam();
    Path_FileVRX = dir.filePath(QStringLiteral("no such folder/Vorlix.VRX"));
    w->Computation().Proceed_Click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("Vorlix.VRX")));
    EXPECT_EQ(progress->iterations, 0);
    EXPECT_EQ(w->Txt_mucr->text(), QStringLiteral("0"));
    EXPECT_EQ(Err_Code, 0);
    EXPECT_TRUE(Msg_Error.empty());
}

TEST_F(ProceedTest, FileDataWorkflowShowsTheEnginesMmaxWithItsSign)
{
    Mode_FileData = true;
    Set_DirectData_Named(ClassicFile(-500000));
    w->Computation().Proceed_Click();
    ASSERT_EQ(ui.messages.size(), 1) << MessageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Computation finished")));
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(w->Txt_Mmax[k]->text(), QStringLiteral("-50")) << k;
        EXPECT_EQ(w->Lbl_xfMmax[k]->text(), QStringLiteral("0.000")) << k;
    }
    // Mcr keeps the engine's signed Mmax; the diagrams, drawn since, hold its magnitude.
    EXPECT_EQ(w->Results.Buckling.Mmax, -500000.0f);
    EXPECT_EQ(w->Results.Forces.Mmax, 500000.0f);
    // Mcr has the sign of Mmax; for a doubly symmetric section its size is the classic one.
    const double exact = Pi / 600 * std::sqrt(2100000 * 603.8 * 807690 * 20.12)
        * std::sqrt(1 + Pi * Pi * 2100000 * 125900 / (600.0 * 600 * 807690 * 20.12));
    EXPECT_NEAR(Shown(w->Txt_Mcr) * 10000 / -exact, 1.0, 2E-4);
    // The engine's moments and shears are the diagrams' data now.
    ASSERT_EQ(w->Results.Forces.M.size(), 201u);
    EXPECT_EQ(w->Results.Forces.M[1], -500000.0f);
    EXPECT_EQ(w->Results.Forces.M[200], -500000.0f);
    EXPECT_EQ(w->Results.Forces.NB, 100);
    EXPECT_FALSE(w->Results.Forces.No_Forces);
    EXPECT_FALSE(QFile::exists(Path_FileVRX)); // nothing of the form is written
}

TEST_F(ProceedTest, FileDataWorkflowFailuresShowTheCodeAndLeaveTheDiagramsBlank)
{
    Mode_FileData = true;
    struct Case {
        const char *what;
        void (*set)(const QString &);
        QString path;
        const char *title;
        QString message;
        QString status; // the status line afterwards
    };
    QFile broken(dir.filePath(QStringLiteral("broken.vrx")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("Vorlix Version 1.0.0\r\nUnits : daN cm\r\nNb Elements   E   G\r\n 2 x\r\n");
    broken.close();
    // Without a file, the message says that there is none; a file read is named.
    Msg_NoDataFile.clear();
    Msg_NoDataFileHint.clear();
    Msg_DataFileInUse.clear();
    const QString none = QStringLiteral("No direct-data file in use: open one with File > Open or create one "
                                        "with File > New");
    const Case cases[] = {
        {"no file chosen", [](const QString &) { Set_DirectData_None(); }, QString(), "Vorlix (1)", none, none},
        {"a new file never saved", [](const QString &) { Set_DirectData_New(); }, QString(), "Vorlix (1)", none,
         none},
        {"a file that could not be read", [](const QString &) { Set_DirectData_Untitled(); }, QString(),
         "Vorlix (1)", none, none},
        {"a file that is not a direct-data file", Set_DirectData_Named, broken.fileName(), "Vorlix (1)",
         QStringLiteral("Error in the direct-data file\nDirect-data file: ") + broken.fileName(),
         QStringLiteral("Error in the direct-data file (1)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        c.set(c.path);
        w->Txt_mucr->setText(QStringLiteral("9"));
        w->Computation().Proceed_Click();
        ASSERT_EQ(ui.messages.size(), 1) << MessageTexts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(ui.messages[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(w->Txt_mucr->text(), QStringLiteral("0"));
        // the engine's message rather than the progress of the run
        EXPECT_EQ(w->Lbl_Comment->text(), c.status);
        EXPECT_EQ(w->Lbl_CurrentValue->text(), QStringLiteral("0"));
        EXPECT_TRUE(w->Results.Forces.No_Forces);
        EXPECT_EQ(Err_Code, 0);
        EXPECT_TRUE(Msg_Error.empty());
    }
}

// ---- the vector iteration: its end, its warning, a stop ------------------------------------

// After a converged run the current value is the mu_cr shown, and the status line says
// the run converged (the vector iteration leaves no closing text of its own).
TEST_F(ProceedTest, AConvergedRunShowsItsValueAsTheCurrentValueAndSaysSo)
{
    TypeClassicBeam();
    for (int method : {Method_VectorIteration, Method_Bisection}) {
        SCOPED_TRACE(method == Method_VectorIteration ? "vector iteration" : "bisection");
        Frm_Options::Instance().Set_Method(method);
        ui.messages.clear();
        Press(w->Cmd_Proceed);
        ASSERT_EQ(ui.messages.size(), 1) << MessageTexts().join(QLatin1Char('\n')).toStdString();
        const Type_Buckling &b = w->Results.Buckling;
        ASSERT_TRUE(b.Computed);
        // the bisection says so; the vector iteration closes with no comment
        EXPECT_EQ(w->Lbl_Comment->text(), method == Method_Bisection ? QStringLiteral("converged") : QString());
        EXPECT_EQ(w->Lbl_CurrentValue->text(), IterationValueText(b.mu_cr));
        EXPECT_NEAR(Shown(w->Txt_mucr) / SafeVal(StdStr(w->Lbl_CurrentValue->text())), 1.0, 5E-5);
        EXPECT_NEAR(Shown(w->Txt_Mcr) * 10000 / ClassicMcr(), 1.0, 2E-4);
        EXPECT_DOUBLE_EQ(b.Mcr, b.mu_cr * 500000);
        EXPECT_TRUE(b.Warning.empty());
    }
}

// The solver's warning (a mode it could not refine) is shown on the status line in the
// language in use. No small beam makes the refinement fail on demand: the engine's
// result gets the warning here.
TEST_F(ProceedTest, TheSolversWarningIsShownOnTheStatusLineInEachLanguage)
{
    Computation::Engine() = [](const std::string &file, const Type_SolveOptions &options,
                              Type_SolverResult &result, EngineObserver &observer) {
        const int status = Solve_Mcr(file, options, result, observer);
        result.Warning = "The eigenmode may be not accurate";
        return status;
    };
    Frm_Options::Instance().Set_Method(Method_VectorIteration);
    TypeClassicBeam();
    QString shown[2];
    const char *codes[2] = {"UK", "FR"};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(codes[k]);
        TestSupport::ShippedLanguage language(codes[k]);
        ASSERT_TRUE(language.Loaded()) << Msg_Error;
        ui.messages.clear();
        Press(w->Cmd_Proceed);
        ASSERT_EQ(ui.messages.size(), 1) << MessageTexts().join(QLatin1Char('\n')).toStdString();
        shown[k] = w->Lbl_Comment->text();
        // the vector iteration closes with no text of its own: the warning alone
        EXPECT_EQ(shown[k], QStr(Msg_ModeInaccurate));
        EXPECT_EQ(w->Results.Buckling.Warning, Msg_ModeInaccurate);
        EXPECT_GT(Shown(w->Txt_mucr), 1.0); // the result stands
    }
    EXPECT_NE(shown[0], shown[1]);
}

// A vector-iteration result closes with no comment: the status line is left empty in
// either language, where the bisection's result says it converged. On the continuous
// restraint of this file the vector iteration does not settle by itself and the
// Lanczos process takes over; the result is the same lower bound either way.
TEST_F(ProceedTest, AVectorIterationResultLeavesTheStatusLineEmptyInEachLanguage)
{
    Mode_FileData = true;
    Set_DirectData_Named(QStringLiteral(VORLIX_TEST_DATA_DIR) + QStringLiteral("/vrx-golden/continuous.VRX"));
    const char *codes[2] = {"UK", "FR"};
    QString converged[2];
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(codes[k]);
        TestSupport::ShippedLanguage language(codes[k]);
        ASSERT_TRUE(language.Loaded()) << Msg_Error;
        double mu[2] = {0.0, 0.0};
        for (int method : {Method_Bisection, Method_VectorIteration}) {
            const bool vector = method == Method_VectorIteration;
            SCOPED_TRACE(vector ? "vector iteration" : "bisection");
            Frm_Options::Instance().Set_Method(method);
            w->Lbl_Comment->setText(QStringLiteral("left from before"));
            ui.messages.clear();
            Press(w->Cmd_Proceed);
            ASSERT_EQ(ui.messages.size(), 1) << MessageTexts().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(ui.messages[0].text.startsWith(QStr(Msg_Finished))); // the closing box
            EXPECT_EQ(w->Lbl_Comment->text(), vector ? QString() : QStr(Msg_Converged));
            EXPECT_EQ(w->Results.Buckling.Message, vector ? std::string() : Msg_Converged);
            EXPECT_TRUE(w->Results.Buckling.Warning.empty());
            mu[vector] = w->Results.Buckling.mu_cr;
            EXPECT_GT(mu[vector], 0.0);
        }
        EXPECT_NEAR(mu[1] / mu[0], 1.0, 2E-4); // both lower bounds within the tolerance
        converged[k] = QStr(Msg_Converged);
    }
    EXPECT_NE(converged[0], converged[1]); // the two languages were in force
}

// A critical factor the factorisations could not locate within the tolerance: the
// result stands, with the engine's warning on the status line.
TEST_F(ProceedTest, AnInaccurateCriticalFactorIsSaidSoOnTheStatusLine)
{
    const std::string warning = "The critical load factor may not be accurate: the data are too ill-conditioned "
                                "to locate it closer than between 1.2 and 1.3";
    Computation::Engine() = [warning](const std::string &file, const Type_SolveOptions &options,
                                     Type_SolverResult &result, EngineObserver &observer) {
        const int status = Solve_Mcr(file, options, result, observer);
        result.MuWarning = warning;
        return status;
    };
    TypeClassicBeam();
    ui.messages.clear();
    Press(w->Cmd_Proceed);
    ASSERT_EQ(ui.messages.size(), 1) << MessageTexts().join(QLatin1Char('\n')).toStdString(); // the closing box
    EXPECT_EQ(w->Lbl_Comment->text(), QStr(Msg_Converged) + QStringLiteral(" - ") + QStr(warning));
    EXPECT_EQ(w->Results.Buckling.Warning, warning);
    EXPECT_GT(Shown(w->Txt_mucr), 1.0);
}

// Stop pressed during a vector iteration ends like a stopped bisection: the stopped
// status, no error box, the closing message with the time; a mu_cr only when it is a
// safe lower bound, never above the converged value of the same beam.
TEST_F(ProceedTest, StopDuringAVectorIterationEndsAsStoppedWithASafeValueOrNone)
{
    Frm_Options::Instance().Set_Method(Method_VectorIteration);
    TypeClassicBeam();
    Press(w->Cmd_Proceed);
    ASSERT_EQ(w->Lbl_Comment->text(), QString()); // a vector-iteration result: no comment
    const double converged = w->Results.Buckling.mu_cr;
    const int iterations = progress->iterations;
    ASSERT_GT(iterations, 4);

    for (int stopAt : {2, iterations / 2, iterations - 1}) {
        SCOPED_TRACE(testing::Message() << "stop at iteration " << stopAt << " of " << iterations);
        ui.messages.clear();
        progress->iterations = 0;
        progress->onIteration = [&](int n) {
            if (n == stopAt)
                Press(w->Cmd_StopProcess);
        };
        Press(w->Cmd_Proceed);
        progress->onIteration = nullptr;

        ASSERT_EQ(ui.messages.size(), 1) << MessageTexts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Computation finished (")));
        EXPECT_TRUE(w->Lbl_Comment->text().startsWith(QStringLiteral("Stopped by the user")));
        const Type_Buckling &b = w->Results.Buckling;
        EXPECT_TRUE(b.Stopped);
        if (b.mu_cr > 0) {
            EXPECT_LE(b.mu_cr, converged * (1 + 1E-4));
            EXPECT_EQ(Shown(w->Txt_mucr), SafeVal(FormatSig(b.mu_cr)));
        } else {
            EXPECT_EQ(b.Status, int(Err_Stopped));
            EXPECT_EQ(w->Lbl_Comment->text(), QStringLiteral("Stopped by the user - no safe value"));
            EXPECT_EQ(w->Txt_mucr->text(), QStringLiteral("0"));
            EXPECT_EQ(w->Txt_Mcr->text(), QStringLiteral("0"));
            EXPECT_EQ(b.Max_ModeComponent, 0.0f);
        }
        EXPECT_EQ(Err_Code, 0);
        EXPECT_TRUE(Msg_Error.empty());
    }
}

// What the window does with each outcome the engine may return after a stop: a value
// (shown), the stopped status (no value), and a genuine failure, which keeps its box
// even after a stop.
TEST_F(ProceedTest, EachOutcomeOfAStoppedRunIsShownForWhatItIs)
{
    struct Outcome {
        const char *what;
        int method;
        int status;          // what the engine returns
        double mu;           // the load factor it returns
        const char *comment; // the status line
        const char *box;     // the one message box
        double shownMu;
    };
    const Outcome outcomes[] = {
        {"a lower bound", Method_Bisection, 0, 1.25, "Stopped by the user", "Computation finished (", 1.25},
        {"the stopped status", Method_VectorIteration, Err_Stopped, 0, "Stopped by the user - no safe value",
         "Computation finished (", 0},
        {"a failure after a stop", Method_VectorIteration, Err_Solving, 0, "unchecked", "unchecked", 0},
        {"unstable without load", Method_Bisection, Err_UnstableAtZero, 0, "unstable", "unstable", 0},
    };
    TypeClassicBeam();
    for (const Outcome &o : outcomes) {
        SCOPED_TRACE(o.what);
        Computation::Engine() = [&o](const std::string &file, const Type_SolveOptions &options,
                                    Type_SolverResult &result, EngineObserver &observer) {
            Solve_Mcr(file, options, result, observer); // the file's moments and mode sizes
            StopProcess = true;
            Err_Code = o.status;
            Msg_Error = o.status == Err_UnstableAtZero ? "unstable" : o.status == Err_Solving ? "unchecked" : "";
            result.mu_cr = o.mu;
            if (o.mu == 0)
                std::fill(result.Mode.begin(), result.Mode.end(), 0.0);
            return o.status;
        };
        Frm_Options::Instance().Set_Method(o.method);
        ui.messages.clear();
        w->Lbl_Comment->setText(QStringLiteral("before"));
        Press(w->Cmd_Proceed);
        ASSERT_EQ(ui.messages.size(), 1) << MessageTexts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(ui.messages[0].text.startsWith(QLatin1String(o.box))) << ui.messages[0].text.toStdString();
        EXPECT_EQ(w->Lbl_Comment->text(), QLatin1String(o.comment));
        const bool failed = o.status != 0 && o.status != Err_Stopped;
        EXPECT_EQ(ui.messages[0].title,
                  failed ? QStringLiteral("Vorlix (%1)").arg(o.status) : QStringLiteral("Vorlix"));
        EXPECT_EQ(Shown(w->Txt_mucr), o.shownMu);
        EXPECT_EQ(w->Results.Buckling.mu_cr, o.shownMu);
        EXPECT_EQ(Err_Code, 0);
        EXPECT_TRUE(Msg_Error.empty());
    }
}

} // namespace
