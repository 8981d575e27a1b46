// The checks of the beam description (FormCheck.h).
#include "model/FormCheck.h"

#include "core/Messages.h"

#include <charconv>
#include <cmath>

namespace Mod_Check {

namespace {

using Mod_Fields::Field_Row;
using Mod_Form::Form_Data;

// Two intermediate restraints exactly 0.05 apart are far enough apart, whatever the
// binary rounding of the two positions.
constexpr double MinRestraintGap = 0.05 - 1e-9;

// A bound as plain as it is: 0.01, 300, 1E+06 (six significant digits at most).
std::string Bound_Text(double value, const std::string &decimalSep)
{
    if (!std::isfinite(value))
        return value != value ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    if (value == 0.0)
        return "0"; // no "-0"
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                 std::chars_format::general, 6);
    std::string text;
    for (const char *c = buffer; c != r.ptr; ++c) {
        if (*c == 'e')
            text += 'E';
        else if (*c == '.')
            text += decimalSep;
        else
            text += *c;
    }
    return text;
}

// `pattern` with %1 and %2 replaced by `a` and `b` at once.
std::string Arg(const std::string &pattern, const std::string &a, const std::string &b = {})
{
    std::string out;
    for (size_t k = 0; k < pattern.size(); ++k) {
        if (pattern[k] == '%' && k + 1 < pattern.size() && (pattern[k + 1] == '1' || pattern[k + 1] == '2')) {
            out += pattern[k + 1] == '1' ? a : b;
            ++k;
        } else {
            out += pattern[k];
        }
    }
    return out;
}

// One pass of checks over the data: each check names the field by the member of the
// data that holds its number, and the first that fails is kept.
class Checker {
public:
    Checker(const Form_Data &form, const Text_State &texts) : f(form), t(texts) {}

    const Form_Data &f;
    const Text_State &t;

    // The catalogue row whose number `member` is.
    size_t Row(const double &member) const
    {
        const std::vector<Field_Row> &rows = Mod_Fields::Field_Catalog();
        Form_Data &data = const_cast<Form_Data &>(f); // the accessors only take the address
        for (size_t k = 0; k < rows.size(); ++k)
            if (&rows[k].Held(data) == &member)
                return k;
        return rows.size(); // not reached: every number checked has its row
    }
    const Field_Row &Def(const double &member) const { return Mod_Fields::Field_Catalog()[Row(member)]; }

    double Factor(const Field_Row &row) const
    {
        return row.List == Mod_Fields::No_Unit
                   ? 1.0
                   : double(Mod_Vorlix::Unit_Factor(f.Factors, Mod_Vorlix::UnitList(row.List)));
    }

    std::string Limits(const Field_Row &row, double lower, double upper) const
    {
        const std::string unit = row.List == Mod_Fields::No_Unit ? std::string() : t.Unit_Names[row.List];
        return Limits_Text(Factor(row), lower, upper, row.Sign == 0, unit, t.Decimal_Sep);
    }

    std::optional<Failure> Fail(const double &member, const std::string &message) const
    {
        const Field_Row &row = Def(member);
        Failure failure;
        failure.Row = &row;
        failure.Page = row.On_Page;
        failure.Message = message;
        return failure;
    }

    // Its text is a number.
    std::optional<Failure> Numeric(const double &member) const
    {
        const size_t k = Row(member);
        if (k < t.Fields.size() && t.Fields[k] == Text_Kind::Number)
            return std::nullopt;
        return Fail(member, Mod_Vorlix::Msg_NotNumeric);
    }

    // Not below 0; refused with the limits lower to upper (upper < 0: at least lower).
    std::optional<Failure> Not_Negative(const double &member, double lower = 0.0, double upper = -1.0) const
    {
        if (!(member < 0.0))
            return std::nullopt;
        return Fail(member, Mod_Vorlix::Msg_OutOfLimits + Limits(Def(member), lower, upper));
    }

    std::optional<Failure> Within(const double &member, double lower, double upper) const
    {
        if (In_Limits(member, lower, upper))
            return std::nullopt;
        return Fail(member, Mod_Vorlix::Msg_OutOfLimits + Limits(Def(member), lower, upper));
    }

    // The range check of its row (Fixed or Quarter_Span): a quantity that takes no sign
    // is refused first when it is negative; a signed one is bounded in magnitude.
    std::optional<Failure> In_Range(const double &member) const
    {
        const Field_Row &row = Def(member);
        const Mod_Fields::Check_Limits &r = row.Check;
        if (r.Kind == Mod_Fields::Range::Quarter_Span)
            return Within(member, r.Lower, r.Upper * f.L);
        if (row.Sign != 0)
            if (auto fail = Not_Negative(member, r.Lower, r.Upper))
                return fail;
        return Within(member, r.Lower, r.Upper);
    }
};

} // namespace

bool In_Limits(double held, double lower, double upper)
{
    const double value = std::fabs(held);
    return std::isfinite(value) && !(value < lower * 0.9999) && !(value > upper * 1.0001);
}

std::string Limits_Text(double factor, double lower, double upper, bool signedValue,
                        const std::string &unit, const std::string &decimalSep)
{
    const auto shown = [factor, &decimalSep](double internal) {
        return Bound_Text(internal / factor, decimalSep);
    };
    std::string range;
    if (upper < 0.0)
        range = Arg(Mod_Vorlix::Msg_Text(Mod_Vorlix::Msg_LimitsAtLeast, "at least %1"), shown(lower));
    else
        range = Arg(Mod_Vorlix::Msg_Text(Mod_Vorlix::Msg_LimitsRange, "%1 to %2"),
                    signedValue && lower == 0.0 ? shown(-upper) : shown(lower), shown(upper));
    if (!unit.empty())
        range += ' ' + unit;
    return " (" + range + ")";
}

std::optional<Failure> Check_Beam(const Form_Data &f, const Text_State &t, bool &plates)
{
    plates = false;
    const Checker c(f, t);
    if (auto fail = c.Numeric(f.L))
        return fail;
    // A count that shows no item would make the span's bounds 0 and let a span of 0 pass.
    if (f.NB <= 0) {
        Failure failure;
        failure.Element_Count = true;
        failure.Message = Mod_Vorlix::Msg_NotNumeric;
        return failure;
    }
    const double N = f.NB;
    const Mod_Fields::Check_Limits &span = c.Def(f.L).Check;
    if (f.L < 0.0 || !In_Limits(f.L, span.Lower * N, span.Upper * N)) {
        // The bounds are those of an element's length, L/N.
        return c.Fail(f.L, "L/N : " + Mod_Vorlix::Msg_OutOfLimits + c.Limits(c.Def(f.L), span.Lower, span.Upper));
    }

    // G has no range of its own (it follows E and nu, or is typed), but it is never
    // negative: checked before nu when it is the typed one, so that the field shown is
    // the one to correct.
    for (const double *steel : {&f.E, &f.Nu}) {
        if (steel == &f.Nu && f.G_Typed)
            if (auto fail = c.Not_Negative(f.G))
                return fail;
        if (auto fail = c.Numeric(*steel))
            return fail;
        if (auto fail = c.In_Range(*steel))
            return fail;
    }
    if (!f.G_Typed)
        if (auto fail = c.Not_Negative(f.G))
            return fail;

    if (f.Section == Mod_Form::Mode_Dimensions) {
        // Plates edited since the section was last computed.
        const size_t iz = c.Row(f.Sections[2].Iz);
        if (iz < t.Fields.size() && t.Fields[iz] == Text_Kind::Empty)
            return c.Fail(f.Sections[2].Iz, Mod_Vorlix::Msg_SectionNotComputed);
        plates = true;
        return std::nullopt;
    }

    if (f.Section == Mod_Form::Mode_Properties) {
        const Mod_Form::Section_Values &s = f.Sections[3];
        const double *const properties[] = {&s.Iz, &s.It, &s.Iw, &s.Betaz};
        for (const double *p : properties)
            if (auto fail = c.Numeric(*p))
                return fail;
        // betaz is signed: only its magnitude is bounded.
        for (const double *p : properties)
            if (auto fail = c.In_Range(*p))
                return fail;
    }
    return std::nullopt;
}

std::optional<Failure> Check_Restraints(const Form_Data &f, const Text_State &t)
{
    const Checker c(f, t);
    const double L = f.L;
    const double *const heights[] = {&f.zend1, &f.zend2, &f.zint_p1, &f.zint_p2, &f.zint_c};
    const double *const positions[] = {&f.xfint1, &f.xfint2};
    for (const double *z : heights)
        if (auto fail = c.Numeric(*z))
            return fail;
    for (const double *x : positions)
        if (auto fail = c.Numeric(*x))
            return fail;

    // Free and fixed lists are not read; any other holds a stiffness.
    for (int k = 0; k < Mod_Form::Nb_Restraints; ++k) {
        const Mod_Form::Restraint_Value &r = f.Restraints[k];
        if (r.Index == 0 || r.Index == 1)
            continue;
        Failure failure;
        failure.Restraint = k;
        failure.Page = Mod_Fields::Page_Restraints;
        if (!t.Restraint_Number[k]) {
            failure.Message = Mod_Vorlix::Msg_NotNumeric;
            return failure;
        }
        if (r.Stiffness < 0.0) {
            failure.Message = Mod_Vorlix::Msg_OutOfLimits
                              + Limits_Text(1.0, 0.0, -1.0, false, t.Restraint_Unit[k], t.Decimal_Sep);
            return failure;
        }
    }

    // Along the whole span, fixing v and theta (or v' and theta) leaves nothing to buckle.
    const auto fixed = [&f](int slot) { return f.Restraints[slot].Index == 1; };
    if (Mod_Form::Ticked(f.Continuous) && fixed(Mod_Form::R_ti_c)
        && (fixed(Mod_Form::R_vi_c) || fixed(Mod_Form::R_vpi_c))) {
        Failure failure;
        failure.Page = Mod_Fields::Page_Restraints;
        failure.Message = Mod_Vorlix::Msg_ContinuousFixed;
        return failure;
    }

    // A quarter of the span.
    for (const double *z : heights)
        if (std::fabs(*z) > c.Def(*z).Check.Upper * L)
            return c.Fail(*z, Mod_Vorlix::Msg_RestraintOutOfRange);
    for (const double *x : positions)
        if (*x >= 1.0)
            return c.Fail(*x, Mod_Vorlix::Msg_RestraintOutOfRange);
    for (const double *x : positions) {
        const Mod_Fields::Check_Limits &r = c.Def(*x).Check;
        if (*x < r.Lower || *x > r.Upper)
            return c.Fail(*x, Mod_Vorlix::Msg_RestraintNearEnd);
    }
    if (Mod_Form::Ticked(f.Punctual1) && Mod_Form::Ticked(f.Punctual2)
        && std::fabs(f.xfint2 - f.xfint1) < MinRestraintGap)
        return c.Fail(f.xfint2, Mod_Vorlix::Msg_RestraintsTooClose);
    return std::nullopt;
}

std::optional<Failure> Check_Loads(const Form_Data &f, const Text_State &t)
{
    const Checker c(f, t);
    const Mod_Form::Dist_Load &q1 = f.q[0], &q2 = f.q[1];
    const Mod_Form::Point_Load &F1 = f.F[0], &F2 = f.F[1], &F3 = f.F[2];

    // Every field, whether or not its load is ticked.
    const double *const fields[] = {&f.M1,   &f.M2,   &q1.q1,  &q1.q2,  &q2.q1,  &q2.q2,
                                    &F1.F,   &F2.F,   &F3.F,   &f.C,    &q1.xq1, &q1.xq2,
                                    &q2.xq1, &q2.xq2, &q1.zq,  &q2.zq,  &F1.xf,  &F2.xf,
                                    &F3.xf,  &F1.zF,  &F2.zF,  &F3.zF,  &f.xfC};
    for (const double *v : fields)
        if (auto fail = c.Numeric(*v))
            return fail;

    // Then the ranges: load magnitudes, whether or not their load is ticked (a box
    // ticked later must not bring an overflowing load into the moments), heights,
    // positions. The point moment's position is only read: outside the span it acts
    // nowhere.
    const double *const ranges[] = {&f.M1,   &f.M2,   &q1.q1,  &q1.q2,  &q2.q1,  &q2.q2,  &F1.F,
                                    &F2.F,   &F3.F,   &f.C,    &q1.zq,  &q2.zq,  &F1.zF,  &F2.zF,
                                    &F3.zF,  &q1.xq1, &q1.xq2, &q2.xq1, &q2.xq2, &F1.xf,  &F2.xf,
                                    &F3.xf};
    for (const double *v : ranges)
        if (auto fail = c.In_Range(*v))
            return fail;
    return std::nullopt;
}

} // namespace Mod_Check
