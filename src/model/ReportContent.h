// The results report's content: what the main window shows at the moment of the
// build, taken as plain texts (field texts, captions, unit labels, list texts, result
// texts exactly as displayed), and the sequence of writer calls that turns it into
// the report. Nothing here computes or formats a value of the beam: every value is
// the window's own text. The pictures are named slots that the report window fills
// with the pictures' images when the sequence comes to them.
#pragma once

#include "model/FormData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mod_Report {

// The pictures the report pastes: the sketch of the shape page in front (section by
// dimensions), the loads, the moment and shear diagrams, the buckling mode.
enum class Picture { Dim, Loads, Forces, Eigenmode };

// The report writer's operations as the sequence calls them. Texts are UTF-8; in a
// text a single character between braces stands for itself ("{(}" gives "("). A
// symbol that starts with "*" is written in the Symbol font.
class Writer {
public:
    virtual ~Writer() = default;
    virtual void NewParagraph() = 0;
    virtual void SetFont_Normal() = 0;
    virtual void Send_Image(Picture picture) = 0;
    virtual void Send_Text(const std::string &text) = 0;
    virtual void SetAlignment(int value) = 0;
    virtual void SetFont_Bold(bool value) = 0;
    virtual void SetFont_Color(std::uint32_t bgr) = 0;
    virtual void SetFont_Name(const std::string &name) = 0;
    virtual void SetFont_Size(double points) = 0;
    virtual void SetFont_Underline(bool value) = 0;
    virtual void Tabulate(double position) = 0;
    virtual void WriteLine(const std::string &label, const std::string &symbol,
                           const std::string &value, const std::string &unit) = 0;
    // The paragraph being written stays on the page of the next one.
    virtual void KeepWithNext() {}
    // The labels that WriteLine may be given in this report: the label column is made
    // wide enough for the widest. Called once, before anything is written.
    virtual void Label_Column(const std::vector<std::string> &labels) { (void)labels; }
};

// A restraint list as shown: its text (free, fixed or a stiffness), and the caption
// of the unit label beside it with whether that label is shown (it is while the
// list holds a spring stiffness), whichever page is in front.
struct Restraint_Shown {
    std::string Text;
    std::string Unit;
    bool Unit_Shown = false;
};

struct Dist_Load_Shown {
    bool Ticked = false;
    std::string q1, q2, xf1, xf2, z; // Txt_qk1, Txt_qk2, Txt_xqk1, Txt_xqk2, Txt_zqk
};

struct Point_Load_Shown {
    bool Ticked = false;
    std::string F, xf, z; // Txt_Fk, Txt_xfk, Txt_zFk
};

// The moment of the build, as the clock gave it.
struct Clock {
    int Year = 2000, Month = 1, Day = 1, Hour = 0, Minute = 0;
};

// The main window as the report shows it. Strings are the displayed texts, UTF-8.
struct Report_Data {
    // header: the language in use, the program's version, the locale's date and time
    // separators, the clock
    std::string Language_Code;
    int Major = 0, Minor = 0, Revision = 0;
    std::string Date_Sep = "/";
    std::string Time_Sep = ":";
    Clock Now;

    // captions of the window's frames and labels (language texts); only those the
    // report uses are filled: Cdr_Trad 1-6, 10-12, 18; Lbl_Trad 3, 5, 11
    std::string Cdr_Trad[22];
    std::string Lbl_Trad[12];
    // captions of the section-mode buttons
    std::string Opt_Catalogue, Opt_Dimensions, Opt_Properties;
    // unit labels (their index 0 member)
    std::string Unit_L, Unit_EG, Unit_Izt, Unit_Iw, Unit_Dim, Unit_M, Unit_q, Unit_F;

    // beam and steel
    std::string Txt_L, Txt_NB, Txt_E, Txt_Nu, Txt_G;

    // section: the mode chosen (Mod_Form::Section_Mode), the catalogue
    // profile's name, the properties of each mode (index 1 to 3; zS 1 and 2), the shape
    // page in front (0 to 3) and the plates
    int Section_Mode = Mod_Form::Mode_Catalogue;
    std::string Lbl_SelectedProfile;
    std::string Txt_Iz[4], Txt_It[4], Txt_Iw[4], Txt_Betaz[4], Txt_zS[3];
    int Dim_Page = 0;
    std::string Txt_h, Txt_tw, Txt_bf1, Txt_tf1, Txt_r1, Txt_bf2, Txt_tf2, Txt_r2;

    // lateral restraints: the fifteen lists in the order of Mod_Form::Restraint_Slot,
    // the heights and positions, the three boxes
    Restraint_Shown Lst[Mod_Form::Nb_Restraints];
    std::string Txt_zend1, Txt_zend2;
    bool Chk_Punctual1 = false, Chk_Punctual2 = false, Chk_Continuous = false;
    std::string Txt_xfint1, Txt_zint_p1, Txt_xfint2, Txt_zint_p2, Txt_zint_c;

    // loads: the support case chosen (Mod_Efforts::Support_AA to Support_EE), the end
    // moments, the distributed loads, the point loads and the concentrated moment
    int Support = Mod_Efforts::Support_AA;
    bool Chk_M = false;
    std::string Txt_M1, Txt_M2, Txt_Psi;
    Dist_Load_Shown q[2];
    Point_Load_Shown F[3];
    bool Chk_CC = false;
    std::string Txt_CC, Txt_xfC;

    // the text colours (0xBBGGRR) of the legend boxes, which are their curves' colours
    std::uint32_t Colour_EffM = 0, Colour_EffV = 0;
    std::uint32_t Colour_v = 0, Colour_t = 0, Colour_vp = 0, Colour_tp = 0;

    // results: Txt_Mmax(0), Lbl_xfMmax(0), Lbl_Method, Lbl_Tolerance, Lbl_Iteration,
    // Lbl_Comment, Txt_mucr, Txt_Mcr
    std::string Txt_Mmax, Lbl_xfMmax, Lbl_Method, Lbl_Tolerance, Lbl_Iteration, Lbl_Comment;
    std::string Txt_mucr, Txt_Mcr;
};

// Writes the whole report from `data` through `w`, which has been started on an empty
// report. The window's texts are written as they are shown (braces included); the
// labels come from the message table in use.
void Build(const Report_Data &data, Writer &w);

// The header's date and time: "mm-dd-yyyy" for the language code "UK", otherwise
// "dd/mm/yyyy" with the locale's date separator; two blanks; "hh:mm" (24 h) with the
// locale's time separator.
std::string Date_Time(const Report_Data &data);

// The label of the end-moment ratio: the message text, a blank and "(-M2/M1)" when the
// left end moment is the larger in magnitude, else "(-M1/M2)", the parentheses
// through the writer's brace escapes.
std::string Psi_Label(const std::string &M1, const std::string &M2);

// Every label a report line of this report may carry, whatever is ticked, chosen or
// shown: the language's labels, the window's own label of the profile, both forms of
// the end-moment ratio. Each once, in the order of the report.
std::vector<std::string> Line_Labels(const Report_Data &data);

// A text shown by the window, escaped so that the writer writes it exactly as shown.
std::string Literal(const std::string &text);

} // namespace Mod_Report
