// Damaged files never crash the reader: truncated, byte-flipped and line-shuffled
// copies of a valid file each end with a status, and an accepted one is consistent.
#include "DirectDataTestHelpers.h"

#include "engine/EngineState.h"
#include "engine/ErrCodes.h"
#include "core/Messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

using namespace DirectDataTest;

namespace {

bool finiteModel(const DirectData &d)
{
    bool ok = std::isfinite(d.E) && std::isfinite(d.G);
    for (const auto &e : d.Elements)
        ok = ok && std::isfinite(e.L) && std::isfinite(e.Iz) && std::isfinite(e.It)
            && std::isfinite(e.Iw) && std::isfinite(e.Betaz) && std::isfinite(e.Kt)
            && std::isfinite(e.Kvp) && std::isfinite(e.Ktp);
    for (const auto &n : d.Nodes)
        ok = ok && std::isfinite(n.Rv) && std::isfinite(n.Rt) && std::isfinite(n.Rvp)
            && std::isfinite(n.Rtp) && std::isfinite(n.z);
    for (const auto &m : d.Moments)
        ok = ok && std::isfinite(m.M1) && std::isfinite(m.M2);
    for (const auto &p : d.PointLoads)
        ok = ok && std::isfinite(p.F) && std::isfinite(p.zF);
    for (const auto &q : d.DistLoads)
        ok = ok && std::isfinite(q.q1) && std::isfinite(q.q2) && std::isfinite(q.zq);
    return ok;
}

// The mutations, driven by a fixed-seed generator so that every run sees the same files.
std::string mutate(const std::string &base, std::mt19937 &rng)
{
    const auto pick = [&rng](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    static const char interesting[] = "-.eE,\t\r\n 09+nN\0\xff";
    std::string s = base;
    switch (rng() % 5) {
    case 0: // truncated anywhere
        s.resize(pick(s.size()));
        break;
    case 1: // a few bytes set to anything
        for (std::size_t k = 1 + pick(4); k > 0; --k)
            s[pick(s.size())] = static_cast<char>(rng() & 0xff);
        break;
    case 2: // a few bytes set to characters that change how a line splits or parses
        for (std::size_t k = 1 + pick(4); k > 0; --k)
            s[pick(s.size())] = interesting[pick(sizeof interesting - 1)];
        break;
    case 3: { // a line removed or doubled
        std::size_t a = s.rfind('\n', pick(s.size()));
        a = a == std::string::npos ? 0 : a + 1;
        std::size_t b = s.find('\n', a);
        b = b == std::string::npos ? s.size() : b + 1;
        const std::string line = s.substr(a, b - a);
        if (rng() % 2)
            s.erase(a, b - a);
        else
            s.insert(a, line);
        break;
    }
    default: // a digit changed, which keeps most lines well formed
        for (std::size_t k = 1 + pick(3); k > 0; --k) {
            std::size_t at = pick(s.size());
            while (at < s.size() && !(s[at] >= '0' && s[at] <= '9'))
                ++at;
            if (at < s.size())
                s[at] = static_cast<char>('0' + rng() % 10);
        }
    }
    return s;
}

TEST(DirectDataFuzz, DamagedCopiesEndWithAStatus)
{
    Msg_DataFileError = "Error in the data file";
    DirectData model = BaseModel();
    model.PointLoads.push_back({-10, 995, -15});
    model.DistLoads.push_back({2, 250, -3, 750, 15});
    model.Nodes[25] = {1E+30, 5E+11, 0, 0, -15};
    const std::string base = DirectDataText(model);

    std::mt19937 rng(20240611u);
    int accepted = 0, refused = 0;
    for (int n = 0; n < 4000; ++n) {
        const std::string text = mutate(base, rng);
        int status = -7;
        DirectData out;
        const bool ok = ReadDirectDataText(text, out, &status);
        if (!ok) {
            ++refused;
            ASSERT_TRUE(IsDataFileStatus(status)) << "copy " << n << " status " << status;
            continue;
        }
        ++accepted;
        ASSERT_EQ(status, -7) << "copy " << n;
        ASSERT_GE(out.NB(), 50);
        ASSERT_LE(out.NB(), 300);
        ASSERT_EQ(out.Nodes.size(), out.Elements.size() + 1);
        ASSERT_EQ(out.Moments.size(), out.Elements.size());
        ASSERT_LE(out.NF(), out.NB() + 1);
        ASSERT_LE(out.NQ(), 10);
        ASSERT_TRUE(finiteModel(out)) << "copy " << n;
        const double ltot = TotalLength(out);
        for (const auto &p : out.PointLoads)
            ASSERT_TRUE(p.x >= 0 && p.x <= ltot) << "copy " << n;
        for (const auto &q : out.DistLoads)
            ASSERT_TRUE(q.x1 >= 0 && q.x1 < q.x2 && q.x2 <= ltot) << "copy " << n;
    }
    // the mutations reach both outcomes
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 1000);
    Err_Code = 0;
    Msg_Error.clear();
}

} // namespace
