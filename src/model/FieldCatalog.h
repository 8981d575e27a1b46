// The field catalogue: one row per number of the beam description that a text box of
// the main window holds, per check box and per restraint list. A row says everything the program knows of the field: its
// control (object name), where its number lives in the form data, the unit list of
// its quantity and the label that names the unit, its sign mode, the page that shows
// it, its project-file line, where the report takes its text, and what a change of it
// makes stale. The bindings, the unit change, the project file, the report and the
// change handling all read this table: a new field is one row here plus its control.
#pragma once

#include "model/FormData.h"
#include "model/ReportContent.h"
#include "model/Units.h"

#include <array>
#include <string>
#include <vector>

namespace Mod_Fields {

// The page of the main window that shows a field, and where its checks send the user.
enum Page : int { Page_Beam = 0, Page_Restraints = 1, Page_Loads = 2 };

// A field's unit list; No_Unit for a ratio or a count (shown as it is).
constexpr int No_Unit = -1;
constexpr int Unit(Mod_Vorlix::UnitList list) { return static_cast<int>(list); }

// What a change of the field's text makes stale (while Inhibit_Events is clear).
enum class Stale {
    Nothing,       // a computed value shown beside others (zS)
    Results,       // the buckling results
    ResultsForces, // the buckling and internal-force results
    IfTicked,      // the buckling results, while the restraint box Gate is ticked
    Plates,        // the section computed from the plates (emptied)
    Coupled,       // its own handler (E, G, nu; M1, M2, psi)
};

// The range check of a field, and the message it gives (after the check that its text
// is a number, in the order of model/FormCheck.h). Bounds in daN and cm.
enum class Range {
    None,               // no range of its own
    Fixed,              // Lower to Upper; Msg_OutOfLimits and the limits
    Per_Element,        // the span: Lower to Upper per element; "L/N : " and the limits
    Quarter_Span,       // magnitude up to Upper x the span; Msg_OutOfLimits and the limits
    Restraint_Height,   // magnitude up to Upper x the span; Msg_RestraintOutOfRange
    Restraint_Position, // below 1 (Msg_RestraintOutOfRange), Lower to Upper (Msg_RestraintNearEnd)
};
struct Check_Limits {
    Range Kind;
    double Lower, Upper;
};

struct Field_Row {
    const char *Control;                              // object name of its text box
    double &(*Held)(Mod_Form::Form_Data &);           // its number, daN and cm
    int List;                                         // Mod_Vorlix::UnitList or No_Unit
    const char *Unit_Label;                           // object name of its unit label, or nullptr
    int Sign;                                         // NumericField sign mode: 0 signed, 1 not
    Page On_Page;
    int Project_Line;                                 // its N line of a project file
    std::string &(*Report)(Mod_Report::Report_Data &); // the report's text of it
    Stale Makes_Stale;
    const char *Gate;     // Stale::IfTicked: the restraint box's object name
    bool Redraw_OnLeave;  // the loads and diagrams redrawn when it loses the focus
    Check_Limits Check;   // its range check
};

// The check boxes of the beam description: a restraint or a load taken into account.
struct Box_Row {
    const char *Control;                        // object name of the check box
    int &(*Held)(Mod_Form::Form_Data &);        // its value: 0 clear, 1 ticked, 2 greyed
    Page On_Page;
    int Project_Line;                           // its I line of a project file
    bool &(*Report)(Mod_Report::Report_Data &); // ticked, as the report shows it
};

// The restraint lists of the restraints page: an item free, fixed, or a spring whose
// stiffness is typed in the list. Their order is Mod_Form::Restraint_Slot.
struct Restraint_Row {
    const char *Control;        // object name of the list
    Mod_Vorlix::UnitList List;  // the unit list of its stiffness
    const char *Unit_Label;     // object name of the label that names the unit
    const char *Gate;           // the box whose tick puts it in the model; nullptr at an end
    int Index_Line;             // its I line of a project file: the item chosen
    int Text_Line;              // its N line: the stiffness typed
};

// Every row, in the order the window binds them: beam and steel, the section of each
// mode, the plates, the restraints' heights and positions, the loads.
const std::vector<Field_Row> &Field_Catalog();

// The check boxes, in the order of their project-file lines.
const std::vector<Box_Row> &Box_Catalog();

// The fifteen restraint lists, row k for slot k.
const std::array<Restraint_Row, Mod_Form::Nb_Restraints> &Restraint_Catalog();

} // namespace Mod_Fields
