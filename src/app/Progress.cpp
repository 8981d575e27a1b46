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
// The view of each target: the main window's, the batch window's.
std::shared_ptr<ProgressView> g_views[2];

std::shared_ptr<ProgressView> &viewOf(ProgressTarget target)
{
    return g_views[target == ProgressTarget::Main ? 0 : 1];
}
} // namespace

void Set_ProgressView(ProgressTarget target, std::shared_ptr<ProgressView> view)
{
    viewOf(target) = std::move(view);
}

void Set_ProgressLabels(ProgressTarget target, QLabel *comment, QLabel *iteration,
                        QLabel *currentValue)
{
    viewOf(target) = std::make_shared<LabelProgressView>(comment, iteration, currentValue);
}

std::shared_ptr<ProgressView> Progress_View(ProgressTarget target)
{
    return viewOf(target);
}

namespace Mod_Vorlix {

void ShowComment(const QString &text)
{
    if (Mode_Batch)
        return;
    // held for the call: a view unregistered while the event loop turns stays alive
    if (const std::shared_ptr<ProgressView> view = Progress_View(ProgressTarget::Main)) {
        view->setComment(QString());
        view->setComment(text);
    }
    DoEvents();
}

void ShowComment(const std::string &text)
{
    ShowComment(QString::fromStdString(text));
}

namespace {

// The digits of a fixed text from its first digit other than 0 on.
int SignificantDigits(const std::string &text)
{
    int digits = 0;
    bool started = false;
    for (char c : text) {
        if (c < '0' || c > '9')
            continue;
        started = started || c != '0';
        if (started)
            ++digits;
    }
    return digits;
}

} // namespace

QString IterationValueText(double value)
{
    // the digits of the rounded integer part decide the decimals
    const int n = static_cast<int>(FormatDecimals(std::fabs(value), 0).size());
    int decimals = 9 - n;
    if (decimals > 5)
        decimals = 5;
    if (decimals < 1)
        decimals = 1;
    const std::string fixed = FormatDecimals(value, decimals);
    // A small value keeps the fixed decimals while they show three significant digits
    // (0.00123); below, they would lose the digits that matter ("0.00000" for a tiny
    // factor), and the value takes the text the critical load factor has ("1.230E-04").
    if (value != 0.0 && std::isfinite(value) && SignificantDigits(fixed) < 3)
        return QString::fromStdString(FormatSig(value));
    return QString::fromStdString(fixed);
}

void ShowIteration(long count, double value)
{
    const std::shared_ptr<ProgressView> view =
        Progress_View(Mode_Batch ? ProgressTarget::Batch : ProgressTarget::Main);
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
