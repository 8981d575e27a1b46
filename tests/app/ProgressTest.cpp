#include "app/Progress.h"

#include "app/Globals.h"
#include "core/NumberText.h"

#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace Mod_Vorlix;

namespace {
class RecordingView final : public ProgressView {
public:
    QStringList comments;
    QStringList iterations;
    void setComment(const QString &text) override { comments << text; }
    void setIteration(const QString &count, const QString &value) override
    {
        iterations << count + QLatin1Char('|') + value;
    }
};

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Mode_Batch = false;
        Decimal_Sep = ".";
    }
    void TearDown() override
    {
        Set_ProgressView(ProgressTarget::Main, nullptr);
        Set_ProgressView(ProgressTarget::Batch, nullptr);
        Mode_Batch = false;
        Decimal_Sep = ".";
    }
};
} // namespace

TEST_F(ProgressTest, IterationValueShowsNineDigitsWithOneToFiveDecimals)
{
    struct Case {
        double value;
        const char *text;
    };
    const Case cases[] = {
        {0.0123, "0.01230"},         {123.456789, "123.45679"},
        {1.23456789E+08, "123456789.0"}, {99999.7, "99999.700"}, // rounds to 6 digits
        {12345.6789, "12345.6789"},  {-0.5, "-0.50000"},
        {-1234.5, "-1234.50000"},    {1.5E+12, "1500000000000.0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IterationValueText(c.value).toStdString(), c.text) << c.value;
    Decimal_Sep = ",";
    EXPECT_EQ(IterationValueText(2.25).toStdString(), "2,25000");
}

TEST_F(ProgressTest, MainWindowLabelsGetCountValueAndComment)
{
    auto comment = std::make_unique<QLabel>(), iteration = std::make_unique<QLabel>(),
         value = std::make_unique<QLabel>();
    Set_ProgressLabels(ProgressTarget::Main, comment.get(), iteration.get(), value.get());
    ShowIteration(12, 0.0123);
    ShowComment(std::string("Assembling"));
    EXPECT_EQ(iteration->text(), QStringLiteral("12"));
    EXPECT_EQ(value->text(), QStringLiteral("0.01230"));
    EXPECT_EQ(comment->text(), QStringLiteral("Assembling"));

    // a label that is gone is skipped
    comment.reset();
    ShowComment("Solving");
    ShowIteration(13, 0.5);
    EXPECT_EQ(iteration->text(), QStringLiteral("13"));
}

TEST_F(ProgressTest, CommentIsClearedFirstSoTheSameTextRepaints)
{
    RecordingView view;
    Set_ProgressView(ProgressTarget::Main, &view);
    ShowComment(QStringLiteral("Iterating"));
    ShowComment(QStringLiteral("Iterating"));
    EXPECT_EQ(view.comments,
              (QStringList{QString(), "Iterating", QString(), "Iterating"}));
}

TEST_F(ProgressTest, BatchRunWritesOnlyTheBatchWindow)
{
    RecordingView mainView, batchView;
    Set_ProgressView(ProgressTarget::Main, &mainView);
    Set_ProgressView(ProgressTarget::Batch, &batchView);
    Mode_Batch = true;
    ShowComment(QStringLiteral("Assembling"));
    ShowIteration(3, 123.456789);
    EXPECT_TRUE(mainView.comments.isEmpty());
    EXPECT_TRUE(mainView.iterations.isEmpty());
    EXPECT_TRUE(batchView.comments.isEmpty());
    EXPECT_EQ(batchView.iterations, QStringList{"3|123.45679"});
}

TEST_F(ProgressTest, ObserverForwardsAndLetsTheStopButtonAct)
{
    RecordingView view;
    Set_ProgressView(ProgressTarget::Main, &view);
    ProgressObserver observer;
    EngineObserver &engine = observer;

    StopProcess = false;
    QTimer::singleShot(0, [] { StopProcess = true; }); // a click on Stop, waiting in the queue
    engine.ShowIteration(1, 2.0);
    EXPECT_TRUE(StopProcess);
    StopProcess = false;

    engine.ShowComment("Bisection");
    EXPECT_EQ(view.comments.last(), QStringLiteral("Bisection"));
    EXPECT_EQ(view.iterations, QStringList{"1|2.00000"});
}
