// Project data files: a project file (".DAT", any folder) and the default data file
// (Vorlix.DFT, program folder) hold one whole beam description in the same layout. The
// meaning of a line is its position: 149 lines, then, when line 149 is not 0, one line
// per node of the buckling mode; nothing else. Fields hold their texts as the window
// shows them, in the display units that lines 7 to 21 choose; only the profile (lines
// 32 to 36), Efforts_Mmax (135) and the mode block hold internal values (cm, daN.cm).
//
// Bytes: UTF-8 (a file that is not valid UTF-8 is read as Latin-1), CR LF after every
// line, the last included; a reader takes LF alone too.
#pragma once

#include "model/Results.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Mod_Project {

constexpr int Nb_Lines = 149;

// How a line is written.
enum class Line_Form {
    I, // a whole number: sign place (blank or "-"), digits, one blank: " 3 ", "-1 "
    N, // a field's text, its first decimal separator as ".", right-aligned in 15
    V, // a single-precision number, its shortest text right-aligned in 15
    T, // a caption as it stands, unpadded (a line break in it becomes a blank)
    M, // line 149: a number, sign place, its shortest single-precision text, one blank
};

// What an I line may hold.
enum class Line_Range {
    None,       // not an I line
    Duration,   // an index of the splash-duration list
    Tolerance,  // an index of the tolerance list
    Iterations, // an index of the iteration-limit list
    Unit,       // an index of the unit list of lines 7 to 21 (Mod_Vorlix::UnitList order)
    Elements,   // an index of the element-count list
    Page,       // a page of the main window, 0 to 3
    Button,     // an option button: -1 chosen, 0 not
    Restraint,  // a restraint list: -1 (a typed stiffness) to 2
    Check,      // a check box: 0 clear, 1 ticked, 2 greyed
};

struct Line_Def {
    int Line;
    Line_Form Form;
    Line_Range Range;
    const char *Content; // what the line holds
};

// The 149 lines in file order: entry k is line k + 1.
const std::array<Line_Def, Nb_Lines> &Project_Lines();

// Lines the window reads and writes by name.
enum Line : int {
    L_Duration = 1,
    L_Directory = 2,
    L_Eigen = 3,
    L_Dichotomie = 4,
    L_Tolerance = 5,
    L_Iterations = 6,
    L_Units = 7, // 7 to 21, in the order of Mod_Vorlix::UnitList
    L_Page = 22,
    L_Catalogue = 23,
    L_Dimensions = 24,
    L_Properties = 25,
    L_Profile = 26,
    L_Profile_h = 32, // 32 to 36: h, b, tf, tw, r
    L_h = 37,
    L_bf1 = 38,
    L_tf1 = 39,
    L_r1 = 40,
    L_bf2 = 41,
    L_tf2 = 42,
    L_r2 = 43,
    L_tw = 44,
    L_zG = 50,
    L_NB = 59,
    L_Punctual1 = 78,
    L_Punctual2 = 85,
    L_Continuous = 92,
    L_AA = 100,
    L_EE = 101,
    L_EA = 102,
    L_EL = 103,
    L_Efforts_Mmax = 135,
    L_Iteration = 136,
    L_CurrentValue = 137,
    L_Comment = 138,
    L_mucr = 139,
    L_Mmax = 140,
    L_xfMmax = 141,
    L_Mcr = 142,
    L_Legends = 143, // 143 to 148: Chk_EffM, Chk_EffV, Chk_v, Chk_t, Chk_vp, Chk_tp
    L_MaxMode = 149,
};

// The index line of each restraint list, in the order of Mod_Form::Restraint_Slot; its
// text is on the next line.
constexpr int Restraint_Lines[15] = {60, 62, 64, 66, 69, 71, 73, 75, 79, 81, 86, 88, 93, 95, 97};

// A whole beam description as the file holds it. Per line (index = line number, 0
// unused): I lines in Int; N and T lines in Text, an N text with the locale's decimal
// separator as a field shows it; V lines and line 149 in Value.
struct Project_Data {
    std::array<long, Nb_Lines + 1> Int{};
    std::array<std::string, Nb_Lines + 1> Text{};
    std::array<float, Nb_Lines + 1> Value{};
    // The mode block, written and read only while Value[L_MaxMode] is not 0: Nodes
    // nodes; Mode positions 0 .. 4 Nodes (v, theta, v', theta' of node i at 4(i-1)+1 ..
    // 4(i-1)+4), Node_z positions 0 .. Nodes (cm).
    int Nodes = 0;
    std::vector<double> Mode;
    std::vector<float> Node_z;
};

// The counts of the lists whose items the window decides.
struct Project_Limits {
    int Durations = 0;
    int Tolerances = 0;
    int Iterations = 0;
    std::vector<int> Element_Counts; // the element count of each item
};

// The most bytes a project file holds: the reader refuses a larger file, and no save
// writes one. A real file is a few kilobytes.
inline constexpr std::size_t Project_MaxBytes = std::size_t(1) << 20;

// The file's bytes. The mode block follows line 149 only when Value[L_MaxMode] is not
// 0, the block is whole (Nodes >= 2 and the arrays cover them) and some component is
// not 0 in single precision; otherwise line 149 is 0 and the file ends there (a mode
// that underflows is saved as no mode, so that the file opens again).
std::string Project_Text(const Project_Data &data);

// Reads and checks a whole file. False, with `data` untouched and the first fault in
// `why`, when a line is missing, an I line is not a sign and digits between blanks or
// lies outside its range, a group of option buttons has not exactly one chosen, a V
// line is neither blank (0) nor a finite number, line 149 is not a finite number >= 0,
// a mode block is short, has a line of other than six finite numbers or is all zero,
// or anything but blank lines follows.
bool Parse_Project(const std::string &bytes, const Project_Limits &limits, Project_Data &data,
                   std::string &why);

// The mode on display as the file keeps it: the whole mode when it covers the NB + 1
// nodes of the element count shown (NB) and some component is not 0 in single
// precision, otherwise none (line 149 is then 0).
void Put_Mode(Project_Data &data, const Mod_Vorlix::Type_Buckling &buckling, int NB);
// The mode of a file read into the results: the mode, Node_z, Nb_Nodes and the largest
// component together, or no mode when line 149 is 0.
void Take_Mode(const Project_Data &data, Mod_Vorlix::Type_Buckling &buckling);

// The section-shape page that the plate texts imply, compared as texts: tf2 "0" gives
// 2 (also when tf1 is "0" too), tf1 "0" gives 3; otherwise 0 when the flanges' bf, tf
// and r texts are equal pairwise, else 1.
int Shape_Page(const std::string &bf1, const std::string &tf1, const std::string &r1,
               const std::string &bf2, const std::string &tf2, const std::string &r2);

} // namespace Mod_Project
