#include "engine/ProfileMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Mod_StabMat {

using Mod_Vorlix::PackedMatrix;

namespace {

// Builds K + mu G into P row by row (Build_StabMat), handing each row to `row(i)`
// once it is stored, before the next is built: a factorisation that follows row by row
// finds the row still in cache. `row` returns false to have the remaining rows only
// stored.
template <class Row>
void Build_Rows(const PackedMatrix &K, const PackedMatrix &G, double mu, ProfileMatrix &P, Row &&row)
{
    const int n = K.Order();
    if (G.Order() != n) throw std::invalid_argument("Build_StabMat: K and G differ in order");

    // Room for the union of both bands; the rows below may store less.
    std::int64_t room = 1;
    for (int i = 1; i <= n; ++i) room += i - std::min(K.RowStart(i), G.RowStart(i)) + 1;
    P.n = n;
    P.A.resize(static_cast<std::size_t>(room));
    P.Ptr.resize(static_cast<std::size_t>(n) + 2);
    P.Ptr[0] = 0;

    const double *k = K.Data();
    const double *g = G.Data();
    double *A = P.A.data();
    std::int64_t count = 0;
    bool handing = true;
    for (int i = 1; i <= n; ++i) {
        const double *kr = k + K.RowBase(i);
        const double *gr = g + G.RowBase(i);
        const int sk = K.RowStart(i), sg = G.RowStart(i);
        // A term left of a row's start is zero in that matrix (and is not read there).
        auto term = [&](int j) { return (j >= sk ? kr[j] : 0.0) + mu * (j >= sg ? gr[j] : 0.0); };
        int first = i;
        for (int j = std::min(sk, sg); j < i; ++j) {
            if (term(j) != 0.0) {
                first = j;
                break;
            }
        }
        P.Ptr[i] = count + 1;
        for (int m = i; m >= first; --m) A[++count] = term(m);
        P.Ptr[i + 1] = count + 1;
        if (handing) handing = row(i);
    }
    P.Ptr[n + 1] = count + 1;
    P.A.resize(static_cast<std::size_t>(count) + 1);
}

} // namespace

void Build_StabMat(const PackedMatrix &K, const PackedMatrix &G, double mu, ProfileMatrix &P)
{
    Build_Rows(K, G, mu, P, [](int) { return false; });
}

std::int64_t Index_Sky(const ProfileMatrix &P, int i, int j)
{
    const int r = std::max(i, j), c = std::min(i, j);
    if (c < 1 || r > P.n) return 0;
    const std::int64_t h = P.Ptr[r + 1] - P.Ptr[r];
    return c > r - h ? P.Ptr[r] + (r - c) : 0;
}

namespace {

// frexp without the library call for a normal number (the pivots' case), the same
// mantissa and exponent bit for bit; others go to frexp itself.
[[gnu::always_inline]] inline double Split_Exponent(double d, int *x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF) return std::frexp(d, x);
    *x = biased - 1022;
    bits = (bits & ~(std::uint64_t{0x7FF} << 52)) | (std::uint64_t{1022} << 52);
    std::memcpy(&d, &bits, sizeof bits);
    return d;
}

// Row i of the L D L^T factorisation in place (rows before it factorised): its terms
// l(i, k) and its pivot d(i), which is returned. The diagonal term as it came in is
// left in *incoming.
[[gnu::always_inline]] inline double Factor_Row(double *A, const std::int64_t *Ptr, int i, double *incoming)
{
    const std::int64_t kn = Ptr[i];         // diagonal
    const std::int64_t kl = kn + 1;         // term (i, i-1)
    const std::int64_t ku = Ptr[i + 1] - 1; // the row's first column
    const std::int64_t kh = ku - kl;
    *incoming = A[kn];

    // Reduce the inner terms: u(i,k) -= sum_l l(k,k-l) u(i,k-l).
    if (kh > 0) {
        int k = static_cast<int>(i - kh);
        std::int64_t klt = ku;
        for (std::int64_t t = 1; t <= kh; ++t, ++k) {
            --klt;
            const std::int64_t ki = Ptr[k];
            const std::int64_t nd = Ptr[k + 1] - ki - 1;
            if (nd > 0) {
                const std::int64_t kk = std::min(t, nd);
                const double *lk = A + ki;
                const double *ui = A + klt;
                // c = 0 + p(1) + p(2) + ..., summed in this order. 0 + p(1) is
                // p(1) itself but for a -0, which becomes +0: taken as such, so
                // that the addition leaves the chain that each term waits for.
                double c = lk[1] * ui[1];
                if (c == 0.0) c = 0.0;
                for (std::int64_t l = 2; l <= kk; ++l) c += lk[l] * ui[l];
                A[klt] -= c;
            }
        }
    }
    // Scale the row, l(i,k) = u(i,k)/d(k), and reduce the diagonal.
    if (kh >= 0) {
        int k = i;
        double b = 0.0;
        for (std::int64_t kk = kl; kk <= ku; ++kk) {
            --k;
            const double c = A[kk] / A[Ptr[k]];
            b += c * A[kk];
            A[kk] = c;
        }
        A[kn] -= b;
    }
    return A[kn];
}

} // namespace

FactorResult Factor_Sky(ProfileMatrix &P, double vanishingRatio)
{
    double *A = P.A.data();
    const std::int64_t *Ptr = P.Ptr.data();
    const int n = P.n;
    FactorResult result;

    for (int i = 1; i <= n; ++i) {
        double incoming = 0.0;
        const double d = Factor_Row(A, Ptr, i, &incoming);
        const double vanishing = vanishingRatio * std::fabs(incoming);
        if (!std::isfinite(d) || !(d > 0.0) || !(d > vanishing)) {
            result.State = std::isnan(d) || std::isinf(d) ? PivotState::NonFinite : PivotState::NotPositive;
            result.Row = i;
            return result;
        }
    }
    result.State = PivotState::Positive;
    return result;
}

namespace {

// The inertia count of Build_Factor_Inertia, a row at a time.
class Inertia {
public:
    explicit Inertia(int n) { result_.Complete = n >= 1; }

    // Factorises row i (rows before it factorised); false once the rows after it
    // cannot be factorised.
    bool Row(double *A, const std::int64_t *Ptr, int i)
    {
        double incoming = 0.0;
        const double d = Factor_Row(A, Ptr, i, &incoming);
        if (d > 0.0 && d <= std::numeric_limits<double>::max()) {
            int x = 0;
            m_ *= Split_Exponent(d, &x);
            e_ += x;
        } else if (d < 0.0 && d >= -std::numeric_limits<double>::max()) {
            if (result_.Negative++ == 0) {
                result_.State = PivotState::NotPositive;
                result_.Row = i;
            }
            int x = 0;
            m_ *= Split_Exponent(-d, &x);
            e_ += x;
        } else {
            // 0, infinite or not a number: the rows after it cannot be factorised. Only
            // a first failing pivot makes the state; after a negative one the matrix is
            // not positive definite whatever follows.
            if (result_.Negative == 0) {
                result_.State = d == 0.0 ? PivotState::NotPositive : PivotState::NonFinite;
                result_.Row = i;
            }
            result_.Complete = false;
            return false;
        }
        if (m_ < 0x1p-900) { // 1E-271: renormalise long before an underflow
            int x = 0;
            m_ = std::frexp(m_, &x);
            e_ += x;
        }
        return true;
    }

    InertiaResult End(int n)
    {
        if (!result_.Complete) return result_;
        if (result_.Negative == 0) result_.State = n >= 1 ? PivotState::Positive : PivotState::NotPositive;
        result_.Log2Det = static_cast<double>(e_) + std::log2(m_);
        return result_;
    }

private:
    InertiaResult result_;
    // |det| as m 2^e: each pivot's binary exponent is taken out as it comes, so that
    // the product stays in range whatever the pivots' sizes.
    double m_ = 1.0;
    long e_ = 0;
};

} // namespace

InertiaResult Build_Factor_Inertia(const PackedMatrix &K, const PackedMatrix &G, double mu, ProfileMatrix &P)
{
    Inertia inertia(K.Order());
    Build_Rows(K, G, mu, P, [&](int i) { return inertia.Row(P.A.data(), P.Ptr.data(), i); });
    return inertia.End(P.n);
}

void Solve_Sky(const ProfileMatrix &P, std::vector<double> &X)
{
    const std::vector<double> &A = P.A;
    const std::vector<std::int64_t> &Ptr = P.Ptr;
    const int n = P.n;
    if (X.size() < static_cast<std::size_t>(n) + 1) throw std::invalid_argument("Solve_Sky: vector too short");

    for (int i = 1; i <= n; ++i) { // forward: L y = b
        int k = i;
        double c = 0.0;
        for (std::int64_t kk = Ptr[i] + 1; kk < Ptr[i + 1]; ++kk) c += A[kk] * X[--k];
        X[i] -= c;
    }
    for (int i = 1; i <= n; ++i) X[i] /= A[Ptr[i]]; // D z = y
    for (int i = n; i >= 2; --i) {                  // back: L^T x = z
        int k = i;
        for (std::int64_t kk = Ptr[i] + 1; kk < Ptr[i + 1]; ++kk) X[--k] -= A[kk] * X[i];
    }
}

} // namespace Mod_StabMat
