// Four constants that no other test pins down, each with a case on either side of its
// boundary: the vector iteration's shift factor 1.05 and its doubled iteration cap
// after a shift, the restraint heights' limit 0.250025 L, and the diagrams'
// zero-moment threshold of 10 daN.cm, which holds in daN.cm whatever the unit shown.
#include "WindowFixture.h"

#include "engine/EngineState.h"
#include "engine/Mod_Eigen_Vector.h"
#include "engine/PackedMatrix.h"
#include "model/FieldCatalog.h"
#include "model/FormCheck.h"
#include "model/FormData.h"
#include "support/SoundForm.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Mod_Vorlix;

// K = I and G = diag(-a, -b): K^-1 (-G) = diag(a, b), a < 0 < b. Reports the
// iterations of each trial (the progress count starts at 1 in every trial).
struct Trials final : public EngineObserver {
    std::vector<long> Counts;
    void ShowComment(const std::string &) override {}
    void ShowIteration(long count, double) override
    {
        if (count == 1)
            Counts.push_back(0);
        Counts.back() = count;
    }
};

Mod_Eigen::EigenResult Iterate(double a, double b, double tol, long maxit, Trials *trials = nullptr)
{
    PackedMatrix K(2), G(2);
    K.At(1, 1) = K.At(2, 2) = 1.0;
    G.At(1, 1) = -a;
    G.At(2, 2) = -b;
    Trials quiet;
    return Mod_Eigen::EIGEN(K, G, 2, tol, maxit, trials ? *trials : quiet);
}

// Stopped in its first iteration, the first trial ends on the start vector x = (1.1,
// 1.21) averaged with y = A x / r, r = |A x| / |x|. With b > r > -a the first component
// of the average is positive and that of y negative: the sign read is negative, and the
// spectrum is shifted by sigma = 1.05 x (-r). The second trial, stopped too, ends with
// both components positive. Whether sigma is 1.05 of -r, to rounding.
bool ShiftIsFactorTimesRatio(double a, double b)
{
    const double r = std::hypot(a * 1.1, b * 1.21) / std::hypot(1.1, 1.21);
    EXPECT_LT(-a, r);
    StopProcess = true;
    const Mod_Eigen::EigenResult result = Iterate(a, b, 1E-8, 100);
    StopProcess = false;
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Trials, 2);
    return std::fabs(result.Shift / (-1.05 * r) - 1.0) < 1E-12;
}

// A beam of 10 m (1000 cm) every check accepts, as the form gathers it.
Mod_Form::Form_Data SoundBeam() { return TestSupport::SoundForm(1000); }

bool RestraintHeightPasses(double zend1)
{
    Mod_Check::Text_State texts;
    texts.Fields.assign(Mod_Fields::Field_Catalog().size(), Mod_Check::Text_Kind::Number);
    Mod_Form::Form_Data f = SoundBeam();
    f.zend1 = zend1;
    return !Mod_Check::Check_Restraints(f, texts).has_value();
}

class GuardedConstantsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Decimal_Sep = ".";
        Msg_MmaxZero = "zero moment";
        w->Startup().Init_Default();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    // The diagrams' refresh button pressed with end moments -m and m typed in a unit of
    // `factor` daN.cm: whether the zero-moment message was shown (and nothing drawn).
    bool ZeroMomentSaid(double factor, const char *m)
    {
        Coef_M = static_cast<float>(factor);
        w->Tab_Vorlix->setCurrentIndex(2);
        w->Txt_M1->setText(QStringLiteral("-") + QLatin1String(m));
        w->Txt_M2->setText(QLatin1String(m));
        ui.messages.clear();
        Msg_Error.clear();
        QTest::mouseClick(w->Cmd_RefreshMV, Qt::LeftButton);
        EXPECT_EQ(w->Txt_Mmax[0]->text(), QLatin1String(m)); // the moment shown is the one typed
        const bool said = ui.messages.size() == 1 && ui.messages[0].text == QStringLiteral("Mmax = 0 ! - zero moment");
        EXPECT_TRUE(ui.messages.isEmpty() || said) << ui.messages[0].text.toStdString();
        return said;
    }
};

TEST_F(GuardedConstantsTest, EachConstantHoldsOnEitherSideOfItsBoundary)
{
    struct Row {
        const char *constant;
        const char *side;
        std::function<bool()> holds;
    };
    // diag(-1, 3) with a loose first tolerance: the first trial settles at once on a
    // negative sign, the shifted one takes more than twice as many iterations.
    Trials run;
    ASSERT_EQ(Iterate(-1.0, 3.0, 0.5, 100000, &run).Status, 0);
    ASSERT_EQ(run.Counts.size(), 2u);
    const long half = (run.Counts[1] + 1) / 2; // half the shifted trial's, rounded up
    ASSERT_LE(run.Counts[0], half - 1);        // the first trial within every limit tried
    const Row rows[] = {
        // sigma = 1.05 x (-r), r the ratio the first trial ended on
        {"shift factor 1.05", "diag(-1, 3)", [] { return ShiftIsFactorTimesRatio(-1.0, 3.0); }},
        {"shift factor 1.05", "diag(-1, 2)", [] { return ShiftIsFactorTimesRatio(-1.0, 2.0); }},
        // after a shift a trial may take twice the iteration limit, not more
        {"doubled iteration cap", "half the shifted trial's iterations, rounded up: settles",
         [&] { return Iterate(-1.0, 3.0, 0.5, half).Status == 0; }},
        {"doubled iteration cap", "one less: the limit is reached",
         [&] { return Iterate(-1.0, 3.0, 0.5, half - 1).Status == Mod_Eigen::Status_IterationLimit; }},
        // restraint heights up to 0.250025 L: 250.025 cm on 10 m
        {"restraint height 0.250025 L", "250.0249 cm passes", [] { return RestraintHeightPasses(250.0249); }},
        {"restraint height 0.250025 L", "-250.0249 cm passes", [] { return RestraintHeightPasses(-250.0249); }},
        {"restraint height 0.250025 L", "250.0251 cm fails", [] { return !RestraintHeightPasses(250.0251); }},
        {"restraint height 0.250025 L", "-250.0251 cm fails", [] { return !RestraintHeightPasses(-250.0251); }},
        // the zero-moment threshold: below 10 daN.cm, in the unit shown
        {"zero moment below 10 daN.cm", "9.999 daN.cm said", [this] { return ZeroMomentSaid(1, "9.999"); }},
        {"zero moment below 10 daN.cm", "10 daN.cm drawn", [this] { return !ZeroMomentSaid(1, "10"); }},
        {"zero moment below 10 daN.cm", "0.09999 daN.m said",
         [this] { return ZeroMomentSaid(100, "9.999E-02"); }},
        {"zero moment below 10 daN.cm", "0.1 daN.m drawn", [this] { return !ZeroMomentSaid(100, "0.1"); }},
        {"zero moment below 10 daN.cm", "0.001 kN.m drawn", [this] { return !ZeroMomentSaid(10000, "1.000E-03"); }},
    };
    for (const Row &r : rows)
        EXPECT_TRUE(r.holds()) << r.constant << ": " << r.side;
}

} // namespace
