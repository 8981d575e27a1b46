#include "app/Progress.h"

#include "platform/Ui.h"
#include "app/Globals.h"
#include "core/NumberText.h"

#include <QLabel>
#include <cmath>
#include <memory>

LabelProgressView::LabelProgressView(QLabel *comment, QLabel *iteration, QLabel *currentValue)
    : comment_(comment), iteration_(iteration), currentValue_(currentValue)
{
}

void LabelProgressView::setComment(const QString &text)
{
    if (comment_)
        comment_->setText(text);
}

void LabelProgressView::setIteration(const QString &count, const QString &value)
{
    if (iteration_)
        iteration_->setText(count);
    if (currentValue_)
        currentValue_->setText(value);
}

namespace {
struct Slot {
    ProgressView *view = nullptr;
    std::unique_ptr<LabelProgressView> owned; // set by Set_ProgressLabels
};
Slot g_slots[2];

Slot &slotOf(ProgressTarget target)
{
    return g_slots[target == ProgressTarget::Main ? 0 : 1];
}
} // namespace

void Set_ProgressView(ProgressTarget target, ProgressView *view)
{
    Slot &s = slotOf(target);
    s.view = view;
    if (s.owned.get() != view)
        s.owned.reset();
}

void Set_ProgressLabels(ProgressTarget target, QLabel *comment, QLabel *iteration,
                        QLabel *currentValue)
{
    Slot &s = slotOf(target);
    s.owned = std::make_unique<LabelProgressView>(comment, iteration, currentValue);
    s.view = s.owned.get();
}

ProgressView *Progress_View(ProgressTarget target)
{
    return slotOf(target).view;
}

namespace Mod_Vorlix {

void ShowComment(const QString &text)
{
    if (Mode_Batch)
        return;
    if (ProgressView *view = Progress_View(ProgressTarget::Main)) {
        view->setComment(QString());
        view->setComment(text);
    }
    DoEvents();
}

void ShowComment(const std::string &text)
{
    ShowComment(QString::fromStdString(text));
}

void ShowComment(const char *text)
{
    ShowComment(QString::fromUtf8(text));
}

QString IterationValueText(double value)
{
    // the digits of the rounded integer part decide the decimals
    const int n = static_cast<int>(FormatDecimals(std::fabs(value), 0).size());
    int decimals = 9 - n;
    if (decimals > 5)
        decimals = 5;
    if (decimals < 1)
        decimals = 1;
    return QString::fromStdString(FormatDecimals(value, decimals));
}

void ShowIteration(long count, double value)
{
    ProgressView *view = Progress_View(Mode_Batch ? ProgressTarget::Batch : ProgressTarget::Main);
    if (view)
        view->setIteration(QString::number(count), IterationValueText(value));
    DoEvents();
}

} // namespace Mod_Vorlix

void ProgressObserver::ShowComment(const std::string &text)
{
    Mod_Vorlix::ShowComment(text);
}

void ProgressObserver::ShowIteration(long count, double value)
{
    Mod_Vorlix::ShowIteration(count, value);
}
