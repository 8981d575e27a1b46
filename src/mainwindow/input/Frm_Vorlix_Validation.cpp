// Validation of the beam description before it is used (a computation, a save, a page
// change, a redraw). One pass: beam page, restraints page, loads page; the first check
// that fails stops it, leaves its message in Msg_Error and shows the offending field
// selected on its page. The checks show no message box: their callers do.
//
// Range checks compare the magnitude of the held value (internal units: cm, daN) with
// bounds in internal units, accepting 0.9999 x the lower to 1.0001 x the upper bound.
// A quantity that cannot be negative is refused when it is, whatever its magnitude,
// with the message of its range check: the span, E, G, nu, Iz, It, Iw, the plates,
// positions along the span (fractions from the left end) and typed spring stiffnesses
// (a stiffness of -1 would be read as a rigid restraint).
#include "mainwindow/Frm_Vorlix.h"

#include "engine/EngineState.h"
#include "platform/CheckValue.h"
#include "platform/NumericField.h"
#include "platform/RestraintCombo.h"
#include "platform/Ui.h"
#include "app/Frm_DirectSolve.h"
#include "app/Globals.h"
#include "platform/TextHelpers.h"
#include "dialogs/Frm_Options.h"
#include "dialogs/UnitLists.h"
#include "core/Messages.h"
#include "core/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

using namespace Mod_Vorlix;

namespace {

constexpr int PageBeam = 0;
constexpr int PageRestraints = 1;
constexpr int PageLoads = 2;

QString TextOf(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    return QString();
}


// One range check: the field, the factor of its unit, the bounds in internal units.
struct Limits {
    QWidget *field;
    double factor;
    double lower;
    double upper;
};

// The largest load magnitudes, in daN and cm: far beyond any beam, and small enough
// that every moment and shear of all loads together stays finite in single precision
// with a wide margin, whatever the span (the longest accepted being 300 cm x 200
// elements): end moments and the point moment 1E+18 daN.cm each, point forces 1E+13
// daN (F L <= 6E+17), distributed loads 1E+08 daN/cm (q L^2 / 2 <= 1.8E+17); all
// together below 1E+19 daN.cm, where the solver still finds the critical factor of an
// ordinary section.
constexpr double MaxMoment = 1.0e18;
constexpr double MaxForce = 1.0e13;
constexpr double MaxLineLoad = 1.0e8;

// Two intermediate restraints exactly 0.05 apart are far enough apart, whatever the
// binary rounding of the two positions.
constexpr double MinRestraintGap = 0.05 - 1e-9;

} // namespace

bool Frm_Vorlix::IsNumValid(QWidget *control, int page)
{
    if (IsNumText(StdStr(TextOf(control))))
        return true;
    Msg_Error = Msg_NotNumeric;
    Select_Text(control, page);
    return false;
}

std::string Frm_Vorlix::Limits_Text(const QWidget *control, double factor, double lower, double upper) const
{
    // The unit the field shows: its quantity's unit, or a spring's unit label.
    QString unit;
    if (const Form_Field *f = Field_Of(control); f && f->List >= 0)
        unit = Unit_Name(Options(), static_cast<UnitList>(f->List));
    else if (auto *list = qobject_cast<const RestraintCombo *>(control); list && list->UnitLabel())
        unit = list->UnitLabel()->text();
    // Bounds as plain as they are: 0.01, 300, 1E+06 (six significant digits at most).
    const auto shown = [factor](double internal) {
        return GeneralNumberText(internal / factor, 6, QStr(Decimal_Sep));
    };
    QString range;
    if (upper < 0.0) {
        range = QStr(Msg_Text(Msg_LimitsAtLeast, "at least %1")).arg(shown(lower));
    } else {
        // A field that takes a sign is bounded in magnitude: -upper to upper.
        const auto *field = qobject_cast<const NumericField *>(control);
        const bool signedValue = field && field->signMode() == 0 && lower == 0.0;
        range = QStr(Msg_Text(Msg_LimitsRange, "%1 to %2")).arg(signedValue ? shown(-upper) : shown(lower), shown(upper));
    }
    if (!unit.isEmpty())
        range += QLatin1Char(' ') + unit;
    return " (" + StdStr(range) + ")";
}

bool Frm_Vorlix::IsValueInLimits(QWidget *control, double factor, double lower, double upper,
                                 int page)
{
    const double value = std::fabs(Held_Value(control, factor));
    if (std::isfinite(value) && !(value < lower * 0.9999) && !(value > upper * 1.0001))
        return true;
    Msg_Error = Msg_OutOfLimits + Limits_Text(control, factor, lower, upper);
    Select_Text(control, page);
    return false;
}

bool Frm_Vorlix::IsDataOK()
{
    const Mod_Vorlix::Inhibit_Guard inhibit;
    return IsDataBeamOK() && IsDataRestraintsOK() && IsDataLoadsOK();
}

void Frm_Vorlix::Show_DataError(int code)
{
    if (Msg_Error.empty())
        return;
    const std::string message = Msg_Error;
    Msg_Error.clear();
    ++m_redrawMessageDepth;
    ShowError(message, code);
    --m_redrawMessageDepth;
}

bool Frm_Vorlix::IsNotNegative(QWidget *control, double factor, int page, double lower, double upper)
{
    if (!(Held_Value(control, factor) < 0.0))
        return true;
    Msg_Error = Msg_OutOfLimits + Limits_Text(control, factor, lower, upper);
    Select_Text(control, page);
    return false;
}

bool Frm_Vorlix::IsDataBeamOK()
{
    const int page = PageBeam;
    if (!IsNumValid(Txt_L, page))
        return false;
    // A count that shows no item would make the span's bounds 0 and let a span of 0 pass.
    if (!IsNumValid(Txt_NB, page))
        return false;
    const double N = SafeVal(StdStr(Txt_NB->currentText()));
    if (!IsNotNegative(Txt_L, Coef_L, page) || !IsValueInLimits(Txt_L, Coef_L, 1.0 * N, 300.0 * N, page)) {
        // The bounds are those of an element's length, L/N.
        Msg_Error = "L/N : " + Msg_OutOfLimits + Limits_Text(Txt_L, Coef_L, 1.0, 300.0);
        return false;
    }

    // G has no range of its own (it follows E and nu, or is typed), but it is never
    // negative: checked before nu when it is the typed one, so that the field shown is
    // the one to correct.
    const bool gTyped = Opt_G->isChecked();
    const Limits steel[] = {
        {Txt_E, Coef_EG, 1000.0, 1.0e7},
        {Txt_Nu, 1.0, 0.1, 0.5},
    };
    for (const Limits &c : steel) {
        if (c.field == Txt_Nu && gTyped && !IsNotNegative(Txt_G, Coef_EG, page))
            return false;
        if (!IsNumValid(c.field, page) || !IsNotNegative(c.field, c.factor, page, c.lower, c.upper)
            || !IsValueInLimits(c.field, c.factor, c.lower, c.upper, page))
            return false;
    }
    if (!gTyped && !IsNotNegative(Txt_G, Coef_EG, page))
        return false;

    if (Opt_Dimensions->isChecked()) {
        // Plates edited since the section was last computed.
        if (Txt_Iz[2]->text().trimmed().isEmpty()) {
            Msg_Error = Msg_SectionNotComputed;
            Select_Text(Txt_Iz[2], page);
            return false;
        }
        // The command shows its own message; a section it cannot make leaves the
        // message in Msg_Error too, which the caller must not show a second time.
        if (!Cmd_Dimensions_Click()) {
            Msg_Error.clear();
            return false;
        }
        return Msg_Error.empty();
    }

    if (Opt_Properties->isChecked()) {
        const Limits properties[] = {
            {Txt_Iz[3], Coef_Izt, 1.0e-4, 1.0e10},
            {Txt_It[3], Coef_Izt, 1.0e-3, 1.0e10},
            {Txt_Iw[3], Coef_Iw, 0.0, 1.0e15},
            {Txt_Betaz[3], Coef_Dim, 0.0, 150.0},
        };
        for (const Limits &c : properties) {
            if (!IsNumValid(c.field, page))
                return false;
        }
        for (const Limits &c : properties) {
            // betaz is signed: only its magnitude is bounded.
            if ((c.field != Txt_Betaz[3] && !IsNotNegative(c.field, c.factor, page, c.lower, c.upper))
                || !IsValueInLimits(c.field, c.factor, c.lower, c.upper, page))
                return false;
        }
    }
    return true;
}

bool Frm_Vorlix::IsDataRestraintsOK()
{
    const int page = PageRestraints;
    const double L = Held_Value(Txt_L, Coef_L);
    auto fail = [this, page](QWidget *field, const std::string &message) {
        Msg_Error = message;
        Select_Text(field, page);
        return false;
    };

    QWidget *const heights[] = {Txt_zend1, Txt_zend2, Txt_zint_p1, Txt_zint_p2, Txt_zint_c};
    QWidget *const positions[] = {Txt_xfint1, Txt_xfint2};
    for (QWidget *field : heights) {
        if (!IsNumValid(field, page))
            return false;
    }
    for (QWidget *field : positions) {
        if (!IsNumValid(field, page))
            return false;
    }

    // Free and fixed lists are not read; any other holds a stiffness.
    for (int k = 0; k < Nb_RestraintLists; ++k) {
        RestraintCombo *list = Restraint_List(k);
        if (!list->IsSpring())
            continue;
        if (!IsNumValid(list, page) || !IsNotNegative(list, 1.0, page))
            return false;
    }

    // Along the whole span, fixing v and theta (or v' and theta) leaves nothing to buckle.
    if (Chk_Ticked(Chk_Continuous) && Lst_ti_c->IsFixed()
        && (Lst_vi_c->IsFixed() || Lst_vpi_c->IsFixed())) {
        Msg_Error = Msg_ContinuousFixed;
        return false;
    }

    // A quarter of the span.
    const double zmax = 0.250025 * L;
    for (QWidget *field : heights) {
        if (std::fabs(Held_Value(field, Coef_Dim)) > zmax)
            return fail(field, Msg_RestraintOutOfRange);
    }
    for (QWidget *field : positions) {
        if (Held_Value(field, 1.0) >= 1.0)
            return fail(field, Msg_RestraintOutOfRange);
    }
    for (QWidget *field : positions) {
        const double x = Held_Value(field, 1.0);
        if (x < 0.05 || x > 0.95)
            return fail(field, Msg_RestraintNearEnd);
    }
    if (Chk_Ticked(Chk_Punctual1) && Chk_Ticked(Chk_Punctual2)
        && std::fabs(Held_Value(Txt_xfint2, 1.0) - Held_Value(Txt_xfint1, 1.0)) < MinRestraintGap)
        return fail(Txt_xfint2, Msg_RestraintsTooClose);
    return true;
}

bool Frm_Vorlix::IsDataLoadsOK()
{
    const int page = PageLoads;
    const double L = Held_Value(Txt_L, Coef_L);

    // Every field, whether or not its load is ticked.
    QWidget *const fields[] = {Txt_M1,   Txt_M2,   Txt_q11,  Txt_q12,  Txt_q21,  Txt_q22,
                               Txt_F1,   Txt_F2,   Txt_F3,   Txt_CC,   Txt_xq11, Txt_xq12,
                               Txt_xq21, Txt_xq22, Txt_zq1,  Txt_zq2,  Txt_xf1,  Txt_xf2,
                               Txt_xf3,  Txt_zF1,  Txt_zF2,  Txt_zF3,  Txt_xfC};
    for (QWidget *field : fields) {
        if (!IsNumValid(field, page))
            return false;
    }

    // Load magnitudes, whether or not their load is ticked (a box ticked later must not
    // bring an overflowing load into the moments).
    const Limits loads[] = {
        {Txt_M1, Coef_M, 0.0, MaxMoment},    {Txt_M2, Coef_M, 0.0, MaxMoment},
        {Txt_q11, Coef_q, 0.0, MaxLineLoad}, {Txt_q12, Coef_q, 0.0, MaxLineLoad},
        {Txt_q21, Coef_q, 0.0, MaxLineLoad}, {Txt_q22, Coef_q, 0.0, MaxLineLoad},
        {Txt_F1, Coef_F, 0.0, MaxForce},     {Txt_F2, Coef_F, 0.0, MaxForce},
        {Txt_F3, Coef_F, 0.0, MaxForce},     {Txt_CC, Coef_M, 0.0, MaxMoment},
    };
    for (const Limits &c : loads) {
        if (!IsValueInLimits(c.field, c.factor, c.lower, c.upper, page))
            return false;
    }

    const Limits heights[] = {
        {Txt_zq1, Coef_Dim, 0.0, 0.25 * L}, {Txt_zq2, Coef_Dim, 0.0, 0.25 * L},
        {Txt_zF1, Coef_Dim, 0.0, 0.25 * L}, {Txt_zF2, Coef_Dim, 0.0, 0.25 * L},
        {Txt_zF3, Coef_Dim, 0.0, 0.25 * L},
    };
    for (const Limits &c : heights) {
        if (!IsValueInLimits(c.field, c.factor, c.lower, c.upper, page))
            return false;
    }

    // The point moment's position is only read: outside the span it acts nowhere.
    QWidget *const positions[] = {Txt_xq11, Txt_xq12, Txt_xq21, Txt_xq22,
                                  Txt_xf1,  Txt_xf2,  Txt_xf3};
    for (QWidget *field : positions) {
        if (!IsNotNegative(field, 1.0, page, 0.0, 1.0) || !IsValueInLimits(field, 1.0, 0.0, 1.0, page))
            return false;
    }
    return true;
}
