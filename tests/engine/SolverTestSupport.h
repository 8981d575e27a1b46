// Test support for the two solvers on small matrices: matrices from their terms, a
// progress recorder that can ask for a stop, and a fixture that gives the messages
// texts of their own and clears the stop request.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineState.h"
#include "engine/PackedMatrix.h"
#include "core/Messages.h"

namespace SolverTestSupport {

using Mod_Vorlix::PackedMatrix;

const double Pi = std::acos(-1.0);

// Records the progress and, when asked, sets the stop request at an iteration.
class Recorder : public EngineObserver {
public:
    std::vector<std::pair<long, double>> iterations;
    std::vector<std::string> comments;
    long stopAt = 0;
    void ShowComment(const std::string &text) override { comments.push_back(text); }
    void ShowIteration(long count, double value) override
    {
        iterations.emplace_back(count, value);
        if (stopAt > 0 && long(iterations.size()) >= stopAt) Mod_Vorlix::StopProcess = true;
    }
};

// A diagonal matrix; its zero terms are left unstored.
inline PackedMatrix Diagonal(const std::vector<double> &d)
{
    PackedMatrix m(static_cast<int>(d.size()));
    for (std::size_t i = 0; i < d.size(); ++i)
        if (d[i] != 0.0) m.At(int(i) + 1, int(i) + 1) = d[i];
    return m;
}

// A matrix of order n from its ((row, column), value) terms.
inline PackedMatrix Packed(int n, const std::vector<std::pair<std::pair<int, int>, double>> &terms)
{
    PackedMatrix m(n);
    for (const auto &t : terms) m.At(t.first.first, t.first.second) = t.second;
    return m;
}

// The solvers' messages with texts of their own, no stop request, and a failure
// channel that the solver under test must set.
class SolverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Mod_Vorlix::Msg_UnstableAtZero = "unstable at zero";
        Mod_Vorlix::Msg_NoBuckling = "no buckling";
        Mod_Vorlix::Msg_Converged = "converged";
        Mod_Vorlix::Msg_MaxIterations = "iteration limit";
        Mod_Vorlix::Msg_ComputingMode = "computing mode";
        Mod_Vorlix::StopProcess = false;
        Mod_Vorlix::Err_Code = 1;
        Mod_Vorlix::Msg_Error = "";
    }
    void TearDown() override { Mod_Vorlix::StopProcess = false; }

    Recorder rec;
};

} // namespace SolverTestSupport
