// The checks of the beam description before it is used (a computation, a save, a page
// change, a redraw), as pure functions over the form data: each returns the first
// failure, naming the field to correct (its catalogue row, a restraint list or the
// element count), its page and the message; the window only selects the field.
//
// Range checks compare the magnitude of the held value (daN, cm) with bounds in the
// same units, accepting 0.9999 x the lower to 1.0001 x the upper bound. A quantity
// that cannot be negative is refused when it is, whatever its magnitude, with the
// message of its range check: the span, E, G, nu, Iz, It, Iw, positions along the span
// (fractions from the left end) and typed spring stiffnesses (a stiffness of -1 would
// be read as a rigid restraint).
#pragma once

#include "model/FieldCatalog.h"
#include "model/FormData.h"
#include "model/Units.h"

#include <optional>
#include <string>
#include <vector>

namespace Mod_Check {

// What the fields' texts say that the held numbers cannot.
enum class Text_Kind { Number, Empty, Other };
struct Text_State {
    std::vector<Text_Kind> Fields;                     // per row of the field catalogue
    bool Restraint_Number[Mod_Form::Nb_Restraints] = {}; // a restraint list's text is a number
    std::string Restraint_Unit[Mod_Form::Nb_Restraints];  // the unit a restraint list shows
    std::string Unit_Names[Mod_Vorlix::UnitList_Count]; // the unit each list shows
    std::string Decimal_Sep = ".";
};

// The field a check refused, its page and the message (Msg_Error). No field is named
// for a fault of several fields together (a continuous restraint fixing everything).
struct Failure {
    const Mod_Fields::Field_Row *Row = nullptr;
    int Restraint = -1;         // a restraint list (Mod_Form::Restraint_Slot)
    bool Element_Count = false; // Txt_NB
    int Page = Mod_Fields::Page_Beam;
    std::string Message;
};

// The magnitude of `held` lies within 0.9999 lower .. 1.0001 upper (and is finite).
bool In_Limits(double held, double lower, double upper);

// The limits named after Msg_OutOfLimits: " (1 to 300 cm)" in the language in use,
// bounds in internal units shown divided by `factor`; a signed field bounded in
// magnitude from 0 shows -upper to upper; upper < 0: " (at least lower ...)".
std::string Limits_Text(double factor, double lower, double upper, bool signedValue,
                        const std::string &unit, const std::string &decimalSep);

// The beam page: span, element count, steel, and the section of the mode in force.
// In the dimensions mode the section of the plates is the window's to compute: when
// its properties are shown, `plates` is set and the check passes.
std::optional<Failure> Check_Beam(const Mod_Form::Form_Data &form, const Text_State &texts,
                                  bool &plates);
std::optional<Failure> Check_Restraints(const Mod_Form::Form_Data &form, const Text_State &texts);
std::optional<Failure> Check_Loads(const Mod_Form::Form_Data &form, const Text_State &texts);

} // namespace Mod_Check
