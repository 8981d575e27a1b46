// Progress of a long computation: the comment line and the iteration labels of the
// main window, or the iteration labels of the batch window in a batch run.
// The windows register where their labels are; these functions never depend on a
// window class.
#pragma once

#include "engine/EngineState.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <string>

class QLabel;

// Where progress texts go.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual void setComment(const QString &text) = 0;
    virtual void setIteration(const QString &count, const QString &value) = 0;
};

// A ProgressView writing into labels; a missing or deleted label is skipped.
class LabelProgressView final : public ProgressView {
public:
    LabelProgressView(QLabel *comment, QLabel *iteration, QLabel *currentValue);
    void setComment(const QString &text) override;
    void setIteration(const QString &count, const QString &value) override;

private:
    QPointer<QLabel> comment_, iteration_, currentValue_;
};

enum class ProgressTarget { Main, Batch };

// Each target holds the views registered for it in shared ownership: a view stays
// alive while it is registered or anyone still holds it, so registering another view
// never deletes one that a caller keeps.
//
// Registers the window's own view of a target (nullptr unregisters it).
void Set_ProgressView(ProgressTarget target, std::shared_ptr<ProgressView> view);
// Registers labels directly as the window's own view: the main window passes
// Lbl_Comment, Lbl_Iteration and Lbl_CurrentValue, the batch window nullptr and its
// Lbl_Iteration and Lbl_CurrentValue. Labels may be destroyed at any time afterwards.
void Set_ProgressLabels(ProgressTarget target, QLabel *comment, QLabel *iteration,
                        QLabel *currentValue);
// The view progress texts go to now; nullptr when there is none.
std::shared_ptr<ProgressView> Progress_View(ProgressTarget target);

namespace Mod_Vorlix {

// Shows a progress comment on the main window (nothing in a batch run) and gives
// the event loop a turn. The label is emptied first so that it repaints even when
// the same text comes twice.
void ShowComment(const QString &text);
void ShowComment(const std::string &text);

// Shows the iteration count and the current value on the main window, or on the
// batch window in a batch run, and gives the event loop a turn.
void ShowIteration(long count, double value);

// The text ShowIteration gives a value: 9 digits in all, with 1 to 5 decimals; a
// value (not 0) whose five decimals would show fewer than three significant digits
// as the critical load factor shows, in exponent form ("1.230E-04").
QString IterationValueText(double value);

} // namespace Mod_Vorlix

// The engine's observer on the window side: forwards to ShowComment and
// ShowIteration, which let the Stop button act between iterations.
class ProgressObserver final : public EngineObserver {
public:
    void ShowComment(const std::string &text) override;
    void ShowIteration(long count, double value) override;
};
