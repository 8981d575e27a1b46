#include "support/SharedState.h"

#include "app/DirectDataPath.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "core/NumberText.h"
#include "core/Profile.h"
#include "engine/EngineState.h"
#include "engine/SolverResult.h"
#include "mainwindow/Frm_Vorlix.h"
#include "model/SectionProps.h"
#include "model/Units.h"
#include "platform/EventInhibit.h"
#include "platform/HelpViewer.h"
#include "platform/Mod_MSFlexGrid.h"
#include "section/Frm_Section.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace TestSupport {

namespace {
template <class T>
std::function<void()> Keep(T &variable)
{
    return [&variable, saved = variable]() { variable = saved; };
}
} // namespace

SharedState::SharedState()
{
    using namespace Mod_Vorlix;
    // the language itself (paths, code, tables, slots, own messages): language_
    restore_ = {
        // the shared options dialog's choices (units, method, tolerance...) first, so
        // that the variables restored after it win over what taking them back sets
        [saved = Frm_Options::Instance().Value()] { Frm_Options::Instance().Take(saved); },
        Keep(Mode_Batch), Keep(Mode_FileData), Keep(MainForm_Loading),
        Keep(Path_FileTMP), Keep(Path_SectionDB), Keep(Path_FileVRX), Keep(Path_FileDFT),
        Keep(Path_FileHLP), Keep(Path_DirectData), Keep(DirectData_State),
        Keep(NbElements_New), Keep(Path_DataDir), Keep(CurrentFileName),
        Keep(Lang_NbFormSec), Keep(Decimal_Sep), Keep(Err_Code), Keep(Msg_Error),
        Keep(StopProcess), Keep(Inhibit_Events), Keep(UnitFactors), Keep(Profile),
        Keep(Mod_Section::Section_Record), Keep(Mod_Section::Tab_Profiles),
        Keep(Mod_Section::Current_Profile), Keep(Nb_Nodes),
        Keep(Node_z), Keep(EigenVector), Keep(Mod_MSFlexGrid::Shift_Down), Keep(App_HelpFile),
        Keep(Computation::Engine()), Keep(Window_Commands::Editor_Runner()),
    };
    for (short &start : Lang_SecStart)
        restore_.push_back(Keep(start));
    for (short &count : Lang_SecCount)
        restore_.push_back(Keep(count));
    restore_.push_back([locale = QLocale()] { QLocale::setDefault(locale); });
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown_ << w;
    active_ = QApplication::activeWindow();
}

namespace {
// A test that closed a main window ended the application's event loop
// (QCoreApplication::exit) while none was running: until the application's loop runs
// again, every event loop returns at once (a modal dialog's exec shows nothing).
bool ApplicationQuitting()
{
    QEventLoop probe;
    bool ran = false;
    QTimer::singleShot(0, &probe, [&] {
        ran = true;
        probe.quit();
    });
    probe.exec();
    return !ran;
}
} // namespace

SharedState::~SharedState()
{
    // the windows the test closed gone, as the program's loop would have them
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !shown_.contains(w))
            w->hide();
    for (const auto &restore : restore_)
        restore();
    QWidget *active = QApplication::activeWindow();
    QWidget *wanted = active_ && active_->isVisible() ? active_.data() : nullptr;
    if (active != wanted && (wanted || (active && !active->isVisible()))) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(wanted);
        QT_WARNING_POP
    }
    // the application running again, as at the start of the tests
    if (ApplicationQuitting()) {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

namespace {
class GuardEveryTest final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { state_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo &) override { state_.reset(); }
    std::optional<SharedState> state_;
};
} // namespace

void GuardSharedStateOfEveryTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new GuardEveryTest);
}

} // namespace TestSupport
