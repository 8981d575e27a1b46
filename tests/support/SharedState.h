// The one guard of the program's shared state in tests. It saves, when made, every
// variable the program shares between its parts (the paths and modes, the language
// tables, the 99 message slots and the program's own messages, the decimal separator,
// the failure channel and the stop request, the event-inhibit flag, the unit factors,
// the section and catalogue records, the solver's nodes and mode, the default locale,
// the engine entry point the tests may replace) and puts them back when destroyed; and
// the toolkit's windows as they were: a window the test closed is deleted, as the
// program's event loop would delete it, a lasting window (help, report...) that the
// test left shown is hidden again, and the window that was active is active again
// (or none, never a hidden one), so that the next test's window takes the keys.
//
// Every test of the Qt test programs runs inside one (see GuardSharedStateOfEveryTest):
// a test or fixture sets what it needs and never restores it by hand, so that no test
// leans on what another left behind, whatever their order.
#pragma once

#include "support/LanguageState.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace TestSupport {

class SharedState {
public:
    SharedState();
    ~SharedState();
    SharedState(const SharedState &) = delete;
    SharedState &operator=(const SharedState &) = delete;

private:
    SavedLanguage language_; // put back last, the toolkit's texts following it
    std::vector<std::function<void()>> restore_;
    QList<QPointer<QWidget>> shown_;
    QPointer<QWidget> active_;
};

// Installs a test listener that runs every test inside its own SharedState: made
// before the fixture is set up, destroyed after it is torn down.
void GuardSharedStateOfEveryTest();

} // namespace TestSupport
