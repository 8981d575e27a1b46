#include "app/Progress.h"

#include "app/Globals.h"
#include "core/NumberText.h"
#include "support/ProgressViews.h"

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
    TestSupport::SavedProgressViews saved; // the views found before the test, put back after
};
} // namespace

TEST_F(ProgressTest, IterationValueShowsNineDigitsWithOneToFiveDecimalsOrTheDigitsOfMuCr)
{
    struct Case {
        double value;
        const char *text;
    };
    // Five decimals while they show three significant digits; below that the pattern
    // of the critical load factor's display (exponent form), never "0.00000".
    const Case cases[] = {
        {0.0123, "0.01230"},         {0.00123, "0.00123"},       {-0.00123, "-0.00123"},
        {0.001, "0.00100"},          {0.00099, "9.900E-04"},     {0.000123, "1.230E-04"},
        {9.3899E-07, "9.3899E-07"},  {-2.5E-06, "-2.500E-06"},   {1E-300, "1.000E-300"},
        {0.099999, "0.10000"},       {0.1, "0.10000"},           {0.0, "0.00000"},
        {123.456789, "123.45679"},
        {1.23456789E+08, "123456789.0"}, {99999.7, "99999.700"}, // rounds to 6 digits
        {12345.6789, "12345.6789"},  {-0.5, "-0.50000"},
        {-1234.5, "-1234.50000"},    {1.5E+12, "1500000000000.0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IterationValueText(c.value).toStdString(), c.text) << c.value;
    Decimal_Sep = ",";
    EXPECT_EQ(IterationValueText(2.25).toStdString(), "2,25000");
    EXPECT_EQ(IterationValueText(0.00123).toStdString(), "0,00123");
    // below the boundary, the same digits as the critical load factor shown beside it
    for (double mu : {9.3899E-07, 4.1234567E-04})
        EXPECT_EQ(IterationValueText(mu).toStdString(), FormatSig(mu)) << mu;
}

TEST_F(ProgressTest, MainWindowLabelsGetCountValueAndComment)
{
    auto comment = std::make_unique<QLabel>(), iteration = std::make_unique<QLabel>(),
         value = std::make_unique<QLabel>();
    Set_ProgressLabels(ProgressTarget::Main, comment.get(), iteration.get(), value.get());
    ShowIteration(12, 0.123);
    ShowComment(std::string("Assembling"));
    EXPECT_EQ(iteration->text(), QStringLiteral("12"));
    EXPECT_EQ(value->text(), QStringLiteral("0.12300"));
    EXPECT_EQ(comment->text(), QStringLiteral("Assembling"));

    // a label that is gone is skipped
    comment.reset();
    ShowComment(QStringLiteral("Solving"));
    ShowIteration(13, 0.5);
    EXPECT_EQ(iteration->text(), QStringLiteral("13"));
}

TEST_F(ProgressTest, CommentIsClearedFirstSoTheSameTextRepaints)
{
    const auto view = std::make_shared<RecordingView>();
    Set_ProgressView(ProgressTarget::Main, view);
    ShowComment(QStringLiteral("Iterating"));
    ShowComment(QStringLiteral("Iterating"));
    EXPECT_EQ(view->comments,
              (QStringList{QString(), "Iterating", QString(), "Iterating"}));
}

TEST_F(ProgressTest, BatchRunWritesOnlyTheBatchWindow)
{
    const auto mainView = std::make_shared<RecordingView>();
    const auto batchView = std::make_shared<RecordingView>();
    Set_ProgressView(ProgressTarget::Main, mainView);
    Set_ProgressView(ProgressTarget::Batch, batchView);
    Mode_Batch = true;
    ShowComment(QStringLiteral("Assembling"));
    ShowIteration(3, 123.456789);
    EXPECT_TRUE(mainView->comments.isEmpty());
    EXPECT_TRUE(mainView->iterations.isEmpty());
    EXPECT_TRUE(batchView->comments.isEmpty());
    EXPECT_EQ(batchView->iterations, QStringList{"3|123.45679"});
}

TEST_F(ProgressTest, ObserverForwardsAndLetsTheStopButtonAct)
{
    const auto view = std::make_shared<RecordingView>();
    Set_ProgressView(ProgressTarget::Main, view);
    ProgressObserver observer;
    EngineObserver &engine = observer;

    StopProcess = false;
    QTimer::singleShot(0, [] { StopProcess = true; }); // a click on Stop, waiting in the queue
    engine.ShowIteration(1, 2.0);
    EXPECT_TRUE(StopProcess);
    StopProcess = false;

    engine.ShowComment("Bisection");
    EXPECT_EQ(view->comments.last(), QStringLiteral("Bisection"));
    EXPECT_EQ(view->iterations, QStringList{"1|2.00000"});
}

// A caller that keeps the view it found, registers its own and puts the kept one
// back: the kept view is still alive and still writes into the labels.
TEST_F(ProgressTest, AViewACallerKeepsOutlivesAnotherRegistration)
{
    QLabel comment;
    Set_ProgressLabels(ProgressTarget::Main, &comment, nullptr, nullptr);
    const std::shared_ptr<ProgressView> kept = Progress_View(ProgressTarget::Main);
    Set_ProgressView(ProgressTarget::Main, std::make_shared<RecordingView>());
    Set_ProgressLabels(ProgressTarget::Main, nullptr, nullptr, nullptr);
    Set_ProgressView(ProgressTarget::Main, kept);
    ShowComment(QStringLiteral("Solving"));
    EXPECT_EQ(comment.text(), QStringLiteral("Solving"));
}

// Labels deleted after they were registered are skipped, never written (AddressSanitizer
// sees any write); no view at all shows nothing.
TEST_F(ProgressTest, DeletedLabelsAndNoViewAreSkipped)
{
    auto own = std::make_unique<QLabel>();
    Set_ProgressLabels(ProgressTarget::Main, own.get(), nullptr, nullptr);
    ShowComment(QStringLiteral("Solving"));
    EXPECT_EQ(own->text(), QStringLiteral("Solving"));
    own.reset();
    ShowComment(QStringLiteral("labels gone"));
    ShowIteration(2, 1.5);
    Set_ProgressView(ProgressTarget::Main, nullptr);
    EXPECT_EQ(Progress_View(ProgressTarget::Main), nullptr);
    ShowComment(QStringLiteral("no view"));
}
