// The options dialog: OK applies what changed, Cancel (button, close box, Escape)
// puts every option back, a second OK cannot run inside the first, the Options menu
// reads the dialog's result, the hidden method, the lists that ignore the keyboard,
// and what a solve reads from the options.
#include "mainwindow/WindowFixture.h"

#include "platform/FolderPicker.h"
#include "support/UiFake.h"
#include "dialogs/Frm_Options.h"
#include "platform/TextHelpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <tuple>

using namespace Mod_Vorlix;

namespace {

// A snapshot of every option the dialog holds, compared as a whole so that a test can tell whether
// any option moved.
struct OptionState {
    int language, duration, tolerance, nbIter;
    bool eigen, dichotomie;
    std::vector<int> units;
    QString folder;
    auto tied() const
    {
        // The references are tied in declaration order, so equality compares member by member,
        // including each unit index and the folder text.
        return std::tie(language, duration, tolerance, nbIter, eigen, dichotomie, units, folder);
    }
    bool operator==(const OptionState &other) const { return tied() == other.tied(); }
    bool operator!=(const OptionState &other) const { return !(*this == other); }
};

// Lets gtest print both states in readable form when a comparison of two snapshots fails.
std::ostream &operator<<(std::ostream &os, const OptionState &s)
{
    os << "language " << s.language << " duration " << s.duration << " tolerance " << s.tolerance
       << " iterations " << s.nbIter << " eigen " << s.eigen << " dichotomie " << s.dichotomie << " units";
    for (int u : s.units)
        os << ' ' << u;
    return os << " folder " << s.folder.toStdString();
}

// Reads the folder from the label text, not from the picker. The units are read in UnitList order
// from 0 to UnitList_Count - 1, so units[k] is the index of list k.
OptionState StateOf(const Frm_Options &o)
{
    OptionState s{o.Lst_Language->currentIndex(), o.Lst_Duration->currentIndex(),
                  o.Lst_Tolerance->currentIndex(), o.Lst_NbIter->currentIndex(),
                  o.Opt_Eigen->isChecked(), o.Opt_Dichotomie->isChecked(), {}, o.Lbl_Directory->text()};
    for (int k = 0; k < UnitList_Count; ++k)
        s.units.push_back(o.Lst_Unit(static_cast<UnitList>(k))->currentIndex());
    return s;
}

// Each test gets a fresh Frm_Options linked to the fixture's main window, and a temporary data
// folder that holds a "projects" subfolder.
class OptionsDialogTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("projects")));
        // The point separator is set so that expected texts use the point unless a test switches
        // to the comma.
        Decimal_Sep = ".";
        o = std::make_unique<Frm_Options>();
        o->Set_MainWindow(&w->Options_Link());
        // Two languages are added with UK current. ChangeEverything leaves the language alone, so
        // a test that changes it does so itself.
        o->Lst_Language->addItem(QStringLiteral("FR  Fran\u00e7ais"), QStringLiteral("FR"));
        o->Lst_Language->addItem(QStringLiteral("UK  English"), QStringLiteral("UK"));
        o->Lst_Language->setCurrentIndex(1);
        // Set_DataFolder returns false for a folder it refuses, so the setup stops if the
        // temporary folder is refused.
        ASSERT_TRUE(o->Set_DataFolder(folder.path()));
        Set_UnitFactors(*o);
    }
    void TearDown() override
    {
        // The dialog holds the address of the main window's options link, so it is released before
        // the base fixture's teardown runs.
        o.reset();
        MainWindowTest::TearDown();
    }

    // Another value for every option but the language.
    void ChangeEverything()
    {
        for (int k = 0; k < UnitList_Count; ++k) {
            QComboBox *list = o->Lst_Unit(static_cast<UnitList>(k));
            // Steps each unit list to its next item and wraps after the last, so every list
            // differs from its backup whatever its index was; a 3-item list at index 2 goes to 0.
            list->setCurrentIndex((list->currentIndex() + 1) % list->count());
        }
        o->Opt_Eigen->setChecked(true);
        o->Lst_Tolerance->setCurrentIndex(5);
        o->Lst_NbIter->setCurrentIndex(0);
        o->Lst_Duration->setCurrentIndex(6);
        // "projects" differs from the folder chosen in SetUp, so the folder option changes too.
        ASSERT_TRUE(o->Set_DataFolder(folder.filePath(QStringLiteral("projects"))));
    }

    QTemporaryDir folder;
    std::unique_ptr<Frm_Options> o;
    ScriptedUi ui;
};

TEST_F(OptionsDialogTest, OkWithNothingChangedOnlySetsTheFactors)
{
    // Stale values are set everywhere: a different data path, zeroed factors and Coef_L at 3.
    // After an OK with nothing changed, only the factors are recomputed from the dialog's units,
    // so Coef_L returns to 100, while the path, labels, span text and results stay as they were.
    w->Txt_L->setText(QStringLiteral("1.50"));
    ShowResults();
    w->Lbl_Method->setText(QStringLiteral("method"));
    w->Lbl_Tolerance->setText(QStringLiteral("tolerance"));
    Path_DataDir = QStringLiteral("/elsewhere");
    UnitFactors = Type_UnitFactors{};
    Coef_L = 3.0f;

    // The backup is what the OK compares against to find which options changed.
    o->BackUp_Options();
    o->Cmd_OKOptions_Click();

    EXPECT_EQ(o->result(), QDialog::Accepted);
    EXPECT_EQ(w->Txt_L->text(), QStringLiteral("1.50"));
    EXPECT_EQ(w->Unit_L[0]->text(), QStringLiteral("m"));
    EXPECT_EQ(w->Lbl_Method->text(), QStringLiteral("method"));
    EXPECT_EQ(w->Lbl_Tolerance->text(), QStringLiteral("tolerance"));
    EXPECT_EQ(Path_DataDir, QStringLiteral("/elsewhere"));
    EXPECT_EQ(Buckling(), Stale::Untouched);
    EXPECT_FLOAT_EQ(Coef_L, 100.0f);
    EXPECT_FALSE(Inhibit_Events);
}

TEST_F(OptionsDialogTest, EachChangedOptionHasItsStep)
{
    ShowResults();
    // With the comma separator, Localize_Tolerances rewrites the tolerance texts, so the label
    // shows "0,000001" for index 4.
    Decimal_Sep = ",";
    o->Localize_Tolerances();
    o->BackUp_Options();
    o->Lst_Tolerance->setCurrentIndex(4);
    o->Cmd_OKOptions_Click();
    EXPECT_EQ(w->Lbl_Tolerance->text(), QStringLiteral("0,000001"));
    EXPECT_EQ(Buckling(), Stale::Untouched); // a tolerance alone leaves the results

    w->Lbl_Method->setText(QStringLiteral("method"));
    o->BackUp_Options();
    o->Opt_Eigen->setChecked(true);
    o->Cmd_OKOptions_Click();
    EXPECT_EQ(w->Lbl_Method->text(), o->Opt_Eigen->text());
    EXPECT_EQ(Buckling(), Stale::Cleared); // results of the other method are gone

    // The path is cleaned because Path_DataDir is compared in that form.
    const QString projects = QDir::cleanPath(folder.filePath(QStringLiteral("projects")));
    o->BackUp_Options();
    ASSERT_TRUE(o->Set_DataFolder(projects));
    o->Cmd_OKOptions_Click();
    EXPECT_EQ(Path_DataDir, projects);
}

TEST_F(OptionsDialogTest, CancelCloseBoxAndEscapePutEveryOptionBack)
{
    enum class Exit { CancelButton, CloseBox, Escape };
    for (Exit exit : {Exit::CancelButton, Exit::CloseBox, Exit::Escape}) {
        SCOPED_TRACE(static_cast<int>(exit));
        w->Txt_L->setText(QStringLiteral("10"));
        w->Txt_M1->setText(QStringLiteral("-100"));
        ShowResults();
        // The factors are kept so the cancel can be shown to leave Coef_L and Coef_M as they were.
        const Type_UnitFactors factors = UnitFactors;
        o->show();
        o->BackUp_Options();
        const OptionState saved = StateOf(*o);
        ChangeEverything();
        // The language changes as well, so the cancel must also put the one option back that
        // ChangeEverything leaves alone.
        o->Lst_Language->setCurrentIndex(0);
        ASSERT_NE(StateOf(*o), saved);
        ASSERT_FALSE(Inhibit_Events);

        switch (exit) {
        case Exit::CancelButton: QTest::mouseClick(o->Cmd_CancelOptions, Qt::LeftButton); break;
        case Exit::CloseBox: o->close(); break;
        case Exit::Escape: QTest::keyClick(o.get(), Qt::Key_Escape); break;
        }

        EXPECT_FALSE(o->isVisible());
        EXPECT_EQ(o->result(), QDialog::Rejected);
        EXPECT_EQ(StateOf(*o), saved);
        // After the reject, the picker and the label both return to the saved folder.
        EXPECT_EQ(o->Lst_DirPicker->path(), saved.folder);
        EXPECT_FALSE(Inhibit_Events);
        EXPECT_EQ(w->Txt_L->text(), QStringLiteral("10"));
        EXPECT_EQ(w->Unit_L[0]->text(), QStringLiteral("m"));
        EXPECT_EQ(w->Txt_M1->text(), QStringLiteral("-100"));
        EXPECT_FLOAT_EQ(Coef_L, factors.Coef_L);
        EXPECT_FLOAT_EQ(Coef_M, factors.Coef_M);
        EXPECT_EQ(Buckling(), Stale::Untouched);
    }
}

// A project-file load runs with the change handlers inhibited; a validation and a
// unit change inside it must leave them inhibited until the load itself ends.
TEST_F(OptionsDialogTest, NestedInhibitOutlivesAValidationAndAUnitChange)
{
    {
        const Inhibit_Guard load;
        w->Checks().IsDataOK();
        EXPECT_TRUE(Inhibit_Events);
        o->BackUp_Options();
        // The unit change makes the OK convert and relabel the span, which runs its own inhibit;
        // that inhibit must not end the load's.
        o->Lst_Unit_L->setCurrentIndex(1); // m -> cm
        QTest::mouseClick(o->Cmd_OKOptions, Qt::LeftButton);
        EXPECT_TRUE(Inhibit_Events);
        EXPECT_EQ(w->Unit_L[0]->text(), QStringLiteral("cm"));
        o->BackUp_Options();
        QTest::mouseClick(o->Cmd_CancelOptions, Qt::LeftButton);
        EXPECT_TRUE(Inhibit_Events);
    }
    // Leaving the block ends the load's guard, and only then do the handlers run again.
    EXPECT_FALSE(Inhibit_Events);
}

TEST_F(OptionsDialogTest, AFolderGoneBeforeCancelStaysTheSavedOption)
{
    const QString gone = folder.filePath(QStringLiteral("projects/old"));
    ASSERT_TRUE(QDir().mkpath(gone));
    ASSERT_TRUE(o->Set_DataFolder(gone));
    o->BackUp_Options();
    ASSERT_TRUE(o->Set_DataFolder(folder.path()));
    // The saved folder is removed after the backup. The cancel still restores its path on the
    // label, while the picker shows "projects", the parent that still exists, and no message is
    // raised.
    ASSERT_TRUE(QDir().rmdir(gone));

    o->Cmd_CancelOptions_Click();
    EXPECT_EQ(o->Lbl_Directory->text(), QDir::cleanPath(gone));
    EXPECT_EQ(o->Lst_DirPicker->path(), QDir::cleanPath(folder.filePath(QStringLiteral("projects"))));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(OptionsDialogTest, ASecondOkOrACancelWhileOkRunsIsIgnored)
{
    // Clicks that arrive while the conversion gives the event loop its turn.
    const std::pair<const char *, std::function<void(Frm_Options &)>> intruders[] = {
        {"OK", [](Frm_Options &d) { d.Cmd_OKOptions_Click(); }},
        {"Cancel", [](Frm_Options &d) { d.Cmd_CancelOptions_Click(); }},
        {"close box", [](Frm_Options &d) { d.close(); }},
    };
    for (const auto &[name, intrude] : intruders) {
        SCOPED_TRACE(name);
        // Per the comments below, index 2 is m and index 0 is mm. The factors are set while m is
        // current, so the span of 10 is in m when the backup is taken.
        o->Lst_Unit_L->setCurrentIndex(2);
        Set_UnitFactors(*o); // the span typed in m
        w->Txt_L->setText(QStringLiteral("10"));
        o->show();
        o->BackUp_Options();
        o->Lst_Unit_L->setCurrentIndex(0); // m -> mm

        bool sawBusy = false;
        // The queued call runs only when the OK's conversion yields to the event loop, so sawBusy
        // proves the intruder arrived during the first OK.
        QMetaObject::invokeMethod(
            o.get(),
            [&, intrude = intrude] {
                sawBusy = o->Busy();
                intrude(*o);
            },
            Qt::QueuedConnection);
        o->Cmd_OKOptions_Click();
        EXPECT_TRUE(sawBusy);
        // A single conversion took place: 10 m became 10000 mm, not 10000000.
        EXPECT_EQ(w->Txt_L->text(), QStringLiteral("10000"));
        EXPECT_EQ(o->Lst_Unit_L->currentIndex(), 0);
        EXPECT_EQ(o->result(), QDialog::Accepted);
        EXPECT_FALSE(o->isVisible());

        // A stray OK after the first finds nothing more to convert.
        o->Cmd_OKOptions_Click();
        EXPECT_EQ(w->Txt_L->text(), QStringLiteral("10000"));
        EXPECT_FLOAT_EQ(Coef_L, 0.1f);
    }
}

// The Options menu with the shared dialog, its modal show scripted.
class OptionsMenuTest : public OptionsDialogTest {
protected:
    // The shared dialog outlives each test, so its state is saved here and put back in TearDown.
    void SetUp() override
    {
        OptionsDialogTest::SetUp();
        shared = &Frm_Options::Instance();
        savedShared = StateOf(*shared);
    }
    void TearDown() override
    {
        // Restores the real modal show for later tests.
        Frm_Options::Modal_Runner() = [](Frm_Options &d) { return d.exec(); };
        for (int k = 0; k < UnitList_Count; ++k)
            shared->Lst_Unit(static_cast<UnitList>(k))->setCurrentIndex(savedShared.units[k]);
        shared->Set_Method(savedShared.eigen ? 1 : 2);
        shared->Lst_Tolerance->setCurrentIndex(savedShared.tolerance);
        // Unlinks the shared dialog so that it keeps no link to this fixture's main window.
        shared->Set_MainWindow(nullptr);
        OptionsDialogTest::TearDown();
    }
    Frm_Options *shared = nullptr;
    OptionState savedShared;
};

TEST_F(OptionsMenuTest, AfterCancelTheMainWindowReactsToEditsAgain)
{
    w->Txt_E->setText(QStringLiteral("210000"));
    w->Txt_Nu->setText(QStringLiteral("0.3"));
    ShowResults();
    // Stands in for the modal show: it changes a unit and the method, cancels, and returns the
    // dialog's result as exec would.
    Frm_Options::Modal_Runner() = [](Frm_Options &d) {
        d.Lst_Unit_EG->setCurrentIndex(2);
        d.Opt_Eigen->setChecked(true);
        d.Cmd_CancelOptions_Click();
        return d.result();
    };
    w->Menu_Tools_Options->trigger();

    // units[1] is Lst_Unit_EG because StateOf reads the units in UnitList order.
    EXPECT_EQ(shared->Lst_Unit_EG->currentIndex(), savedShared.units[1]);
    EXPECT_FALSE(shared->Opt_Eigen->isChecked());
    EXPECT_FALSE(Inhibit_Events);
    EXPECT_EQ(Buckling(), Stale::Untouched); // nothing recomputed after a cancel
    EXPECT_EQ(w->Txt_E->text(), QStringLiteral("210000"));

    w->Txt_E->setText(QStringLiteral("200000"));
    // The edit handlers work again: G is recomputed as E / (2 (1 + nu)) = 200000 / 2.6 with nu at
    // 0.3.
    EXPECT_NEAR(SafeVal(StdStr(w->Txt_G->text())), 200000 / 2.6, 1.0);
    EXPECT_EQ(Buckling(), Stale::Cleared);
}

TEST_F(OptionsMenuTest, AfterOkTheResultsAreCleared)
{
    ShowResults();
    Frm_Options::Modal_Runner() = [](Frm_Options &d) {
        d.Lst_Tolerance->setCurrentIndex(3);
        d.Cmd_OKOptions_Click();
        return d.result();
    };
    w->Menu_Tools_Options->trigger();
    EXPECT_EQ(w->Lbl_Tolerance->text(), shared->Lst_Tolerance->itemText(3));
    EXPECT_EQ(Buckling(), Stale::Cleared);
    EXPECT_FALSE(Inhibit_Events);
}

TEST_F(OptionsDialogTest, HiddenMethodIsRevealedByACtrlPressThenADoubleClick)
{
    struct Case {
        const char *name;
        Qt::KeyboardModifiers press; // NoModifier: no press before the double click
        bool focusLost;
        bool revealed;
    };
    // Only a bare Ctrl press followed by a double click, with no focus loss between them, reveals
    // the method; extra modifiers, no press, or a focus-out all leave it hidden.
    const Case cases[] = {
        {"ctrl, double click", Qt::ControlModifier, false, true},
        {"ctrl+shift", Qt::ControlModifier | Qt::ShiftModifier, false, false},
        {"ctrl+alt", Qt::ControlModifier | Qt::AltModifier, false, false},
        {"double click alone", Qt::NoModifier, false, false},
        {"ctrl, focus lost, double click", Qt::ControlModifier, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Frm_Options d;
        d.show();
        // Img_Hide sits on tab 1, which must be visible for the clicks to reach it.
        d.Tab_Options->setCurrentIndex(1);
        ASSERT_TRUE(d.Img_Hide->isVisible());
        EXPECT_FALSE(d.Opt_Eigen->isVisible());
        if (c.press != Qt::NoModifier)
            QTest::mousePress(d.Img_Hide, Qt::LeftButton, c.press);
        if (c.focusLost) {
            // A focus-out sent between the press and the double click must cancel the armed press.
            QFocusEvent out(QEvent::FocusOut);
            QCoreApplication::sendEvent(d.Img_Hide, &out);
        }
        QTest::mouseDClick(d.Img_Hide, Qt::LeftButton);
        EXPECT_EQ(d.Opt_Eigen->isVisible(), c.revealed);
        EXPECT_EQ(d.Img_Hide->isVisible(), !c.revealed);
    }
}

TEST_F(OptionsDialogTest, SolverListsAreChosenByKeysButNotByTyping)
{
    o->show();
    // The four solver and language lists ignore typed keys but still follow the navigation keys.
    for (QComboBox *list : {o->Lst_Tolerance, o->Lst_NbIter, o->Lst_Duration, o->Lst_Language}) {
        SCOPED_TRACE(list->objectName().toStdString());
        ASSERT_GE(list->count(), 2);
        list->setCurrentIndex(1);
        // typing, which would jump to the item it begins, chooses nothing
        for (Qt::Key key : {Qt::Key_2, Qt::Key_0, Qt::Key_F, Qt::Key_U, Qt::Key_Space})
            QTest::keyClick(list, key);
        EXPECT_EQ(list->currentIndex(), 1);
        // the arrows, Home and End choose
        QTest::keyClick(list, Qt::Key_Up);
        EXPECT_EQ(list->currentIndex(), 0);
        QTest::keyClick(list, Qt::Key_End);
        EXPECT_EQ(list->currentIndex(), list->count() - 1);
        QTest::keyClick(list, Qt::Key_Home);
        EXPECT_EQ(list->currentIndex(), 0);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentIndex(), 1);

        // Alt+Down opens the drop-down, where the arrows and Enter choose and typing does not.
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        // The drop-down opens through the event loop, so the test waits for it to appear.
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }));
        QTest::keyClick(list->view(), Qt::Key_2);
        QTest::keyClick(list->view(), Qt::Key_Up);
        QTest::keyClick(list->view(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([list] { return !list->view()->isVisible(); }));
        EXPECT_EQ(list->currentIndex(), 0);
    }
    // Unit lists are outside this rule; here Down simply moves to the next unit.
    o->Lst_Unit_M->setCurrentIndex(1);
    QTest::keyClick(o->Lst_Unit_M, Qt::Key_Down);
    EXPECT_EQ(o->Lst_Unit_M->currentIndex(), 2);
}

TEST_F(OptionsDialogTest, ASolveReadsTheOptionsAsTheyStandNow)
{
    Decimal_Sep = ",";
    o->Localize_Tolerances();
    // The defaults are index 2 (1E-4), 70 iterations and bisection.
    EXPECT_EQ(o->Lst_Tolerance->itemText(2), QStringLiteral("0,0001"));
    EXPECT_EQ(o->Lst_Tolerance->currentIndex(), 2);
    EXPECT_DOUBLE_EQ(o->Value().Tolerance_Value, 1e-4);
    EXPECT_EQ(o->Value().NbIter_Value, 70);
    EXPECT_EQ(Options_Method(o->Value()), Method_Bisection);

    o->Lst_Tolerance->setCurrentIndex(5);
    o->Lst_NbIter->setCurrentIndex(4);
    // Index 5 gives 1E-7 and index 4 gives 120 iterations.
    EXPECT_DOUBLE_EQ(o->Value().Tolerance_Value, 1e-7);
    EXPECT_EQ(o->Value().NbIter_Value, 120);

    // The vector iteration is chosen whether it is revealed or not.
    o->Set_Method(1);
    EXPECT_FALSE(o->Opt_Eigen->isVisibleTo(o.get()));
    EXPECT_FALSE(o->Opt_Dichotomie->isChecked());
    EXPECT_EQ(Options_Method(o->Value()), Method_VectorIteration);

    Decimal_Sep = ".";
    Frm_Options &shared = Frm_Options::Instance();
    shared.Localize_Tolerances();
    // Options_Solve copies the method and iteration count from Value, and its tolerance is the
    // current list text read as a number under the point separator.
    const Type_SolveOptions s = Options_Solve(shared.Value());
    EXPECT_EQ(s.Method, Options_Method(shared.Value()));
    EXPECT_DOUBLE_EQ(s.Tolerance, SafeVal(StdStr(shared.Lst_Tolerance->currentText())));
    EXPECT_EQ(s.MaxIterations, shared.Value().NbIter_Value);
    EXPECT_GT(s.Tolerance, 0.0);
    EXPECT_FALSE(s.Batch);
}

TEST_F(OptionsDialogTest, SettersRefuseWhatNoControlCanShow)
{
    // An index past the lists or below zero is refused, and each list keeps its index 2.
    EXPECT_FALSE(Frm_Options::Set_ListIndex(o->Lst_Unit_L, 3));
    EXPECT_FALSE(Frm_Options::Set_ListIndex(o->Lst_NbIter, -1));
    EXPECT_EQ(o->Lst_Unit_L->currentIndex(), 2);
    EXPECT_EQ(o->Lst_NbIter->currentIndex(), 2);
    EXPECT_TRUE(Frm_Options::Set_ListIndex(o->Lst_Unit_L, 0));

    const QString before = o->Lbl_Directory->text();
    EXPECT_FALSE(o->Set_DataFolder(folder.filePath(QStringLiteral("missing"))));
    // A missing folder and a name containing a newline are both refused, the label keeps its text
    // and no message is raised.
    EXPECT_FALSE(o->Set_DataFolder(folder.path() + QStringLiteral("/a\nb")));
    EXPECT_EQ(o->Lbl_Directory->text(), before);
    EXPECT_TRUE(ui.messages.isEmpty());

    // The values of a new run.
    o->Set_DefaultOptions();
    // The defaults are bisection, with tolerance, iterations, duration and the length unit all at
    // index 2.
    EXPECT_TRUE(o->Opt_Dichotomie->isChecked());
    EXPECT_EQ(o->Lst_Tolerance->currentIndex(), 2);
    EXPECT_EQ(o->Lst_NbIter->currentIndex(), 2);
    EXPECT_EQ(o->Lst_Duration->currentIndex(), 2);
    EXPECT_EQ(o->Lst_Unit_L->currentIndex(), 2);
    EXPECT_EQ(o->Lst_Unit_tp->currentText(), QStringLiteral("kN.m3/rd"));
}

} // namespace
