/*
 * Builds the printed report of a beam project as a stream of tabs, font changes, texts and
 * pictures sent to a Writer. Sequence pairs the report data with the writer, and Write calls its
 * blocks in a fixed order from header to closing rule. Each block relies on the font state that
 * the one before it leaves. Build first runs the whole sequence, with every optional block
 * switched on, into a LabelRecorder that keeps each distinct line label once. It hands those
 * labels to the writer's label column, then writes the real report. Literal escapes braces in
 * texts that come from the window, so that they print as they stand.
 */
#include "model/ReportContent.h"

#include "core/AppTitle.h"
#include "core/Messages.h"
#include "core/NumberText.h"

#include <cmath>
#include <cstdio>

namespace Mod_Report {

using namespace Mod_Vorlix;

namespace {

// Symbols written in the Symbol font: nu, theta, theta prime, mu, epsilon, psi; the
// line segment of the legends.
const char *const Sym_Nu = "*n";
const char *const Sym_Theta = "*q";
const char *const Sym_ThetaPrime = "*q \xC2\xA2";
const char *const Sym_Mu = "*m";
const char *const Sym_Epsilon = "*e";
const char *const Sym_Psi = "*y";
const char *const Legend_Line = "\xC2\xBE";
// The symbol of the mono-symmetry constant as the window shows it.
const char *const Sym_Betaz = "\xCE\xB2z";

// Zero-pads to at least two digits; a value above 99 keeps all its digits, and -1 gives "-1".
std::string TwoDigits(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// Zero-pads the year to at least four digits, so 987 gives "0987".
std::string FourDigits(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

// The sequence's own notation.
class Sequence {
public:
    Sequence(const Report_Data &d, Writer &w) : d(d), w(w) {}

    // One report line; label, value and unit are the window's texts.
    void Line(const std::string &label, const std::string &symbol, const std::string &value,
              const std::string &unit)
    {
        w.WriteLine(label, symbol, Literal(value), Literal(unit));
    }
    // A line whose label is the window's text too.
    void ShownLine(const std::string &label, const std::string &symbol, const std::string &value,
                   const std::string &unit)
    {
        Line(Literal(label), symbol, value, unit);
    }

    // Main heading, form 1: bold and underlined, then the normal font.
    void Heading1(const std::string &text)
    {
        w.Tabulate(0.03);
        w.SetFont_Bold(true);
        w.SetFont_Underline(true);
        w.Send_Text(text);
        w.SetFont_Normal();
        w.KeepWithNext();
        w.NewParagraph();
    }
    // Main heading, form 2: bold and underlined; the underline ends, bold stays on
    // through two empty paragraphs.
    void Heading2(const std::string &text)
    {
        w.Tabulate(0.03);
        w.SetFont_Bold(true);
        w.SetFont_Underline(true);
        w.Send_Text(text);
        w.SetFont_Underline(false);
        w.KeepWithNext();
        w.NewParagraph();
        w.KeepWithNext();
        w.NewParagraph();
    }
    // Bold without underline; setting underline false undoes a Heading2 that came just before.
    void SubHeading(const std::string &text)
    {
        w.Tabulate(0.03);
        w.SetFont_Bold(true);
        w.SetFont_Underline(false);
        w.Send_Text(text);
        w.SetFont_Normal();
        w.KeepWithNext();
        w.NewParagraph();
    }
    // A block title in bold at the left margin, then the normal font.
    void BoldTitle(const std::string &text)
    {
        w.Tabulate(0.03);
        w.SetFont_Bold(true);
        w.Send_Text(text);
        w.SetFont_Normal();
        w.KeepWithNext();
        w.NewParagraph();
    }
    // Each picture gets its own paragraph; the tab position sets its left edge, 0.03 unless given.
    void Image(Picture picture, double position = 0.03)
    {
        w.Tabulate(position);
        w.Send_Image(picture);
        w.NewParagraph();
    }
    // A legend entry: a short line in the curve's colour, then its name; " q" and
    // " q ¢" stay in the Symbol font (theta, theta prime), the others are in Arial.
    void Legend(std::uint32_t colour, const std::string &name, bool symbolName)
    {
        w.SetFont_Color(colour);
        w.SetFont_Name("Symbol");
        w.Send_Text(Legend_Line);
        // With symbolName true the name is sent in the Symbol font too; otherwise Arial is
        // switched in before it.
        if (!symbolName)
            w.SetFont_Name("Arial");
        w.Send_Text(name);
    }
    // A restraint list's line: its unit only while the unit label is shown.
    void RestraintLine(const std::string &label, const std::string &symbol, int slot)
    {
        const Restraint_Shown &r = d.Lst[slot];
        Line(label, symbol, r.Text, r.Unit_Shown ? r.Unit : std::string());
    }

    void Header();
    void BeamAndSteel();
    void Section();
    void Restraints();
    void Loads();
    void Forces();
    void Results();
    void Mode();
    void Closing();

private:
    const Report_Data &d;
    Writer &w;
};

// Fixed-size title lines: a bold name at 0.03 and the date at 0.65 in 12 pt, the program title in
// bold 16 pt at 0.32, and the version in 8 pt below it. Two empty paragraphs follow, and alignment
// 0 is set for the body.
void Sequence::Header()
{
    w.SetFont_Name("Arial");
    w.SetFont_Normal();
    w.SetFont_Size(12);
    w.SetFont_Bold(true);
    w.Tabulate(0.03);
    w.Send_Text("ZUVEK");
    w.SetFont_Normal();
    w.Tabulate(0.65);
    w.Send_Text(Literal(Date_Time(d)));
    w.NewParagraph();
    w.SetFont_Size(16);
    w.SetFont_Bold(true);
    w.Tabulate(0.32);
    w.Send_Text(Literal(App_Title));
    w.NewParagraph();
    w.SetFont_Size(8);
    w.Tabulate(0.32);
    // The version reads Major.Minor.Revision, so 2, 1 and 0 give "2.1.0" after the version label.
    w.Send_Text(Msg_VersionLabel + " " + std::to_string(d.Major) + "." + std::to_string(d.Minor) + "."
                + std::to_string(d.Revision));
    w.NewParagraph();
    w.SetFont_Normal();
    w.NewParagraph();
    w.NewParagraph();
    w.SetAlignment(0);
}

void Sequence::BeamAndSteel()
{
    // Cdr_Trad indexes frame captions from the window: 1 is the beam block, 2 the steel block; the
    // element count has no unit.
    Heading1(Literal(d.Cdr_Trad[1]));
    Line(Msg_Rep_L, "L", d.Txt_L, d.Unit_L);
    Line(Msg_NbElements, "N", d.Txt_NB, "");
    w.NewParagraph();
    Heading1(Literal(d.Cdr_Trad[2]));
    Line(Msg_Rep_E, "E", d.Txt_E, d.Unit_EG);
    Line(Msg_Rep_Nu, Sym_Nu, d.Txt_Nu, "");
    Line(Msg_Rep_G, "G", d.Txt_G, d.Unit_EG);
}

void Sequence::Section()
{
    w.NewParagraph();
    // Any section mode other than catalogue or dimensions takes the properties caption.
    const std::string &mode = d.Section_Mode == Mod_Form::Mode_Catalogue     ? d.Opt_Catalogue
                              : d.Section_Mode == Mod_Form::Mode_Dimensions ? d.Opt_Dimensions
                                                    : d.Opt_Properties;
    Heading1(Literal(d.Cdr_Trad[3] + " - " + mode));
    // k picks the column of the property texts by section mode: 1 catalogue, 2 dimensions, 3
    // properties.
    auto properties = [this](int k) {
        Line(Msg_Rep_Iz, "Iz", d.Txt_Iz[k], d.Unit_Izt);
        Line(Msg_Rep_It, "It", d.Txt_It[k], d.Unit_Izt);
        Line(Msg_Rep_Iw, "Iw", d.Txt_Iw[k], d.Unit_Iw);
        Line(Msg_Rep_Betaz, Sym_Betaz, d.Txt_Betaz[k], d.Unit_Dim);
    };
    if (d.Section_Mode == Mod_Form::Mode_Catalogue) {
        ShownLine(d.Lbl_Trad[3], "", d.Lbl_SelectedProfile, "");
        properties(1);
        w.NewParagraph();
    } else if (d.Section_Mode == Mod_Form::Mode_Dimensions) {
        Image(Picture::Dim, 0.1);
        w.SetAlignment(0);
        Line(Msg_Rep_h, "h", d.Txt_h, d.Unit_Dim);
        Line(Msg_Rep_tw, "tw", d.Txt_tw, d.Unit_Dim);
        // Page 2 (tf2 "0" in Shape_Page) keeps flange 1 under the single-flange labels; pages
        // outside 0 to 3 write no plate lines.
        switch (d.Dim_Page) {
        case 0:
        case 2:
            Line(Msg_Rep_bf, "bf", d.Txt_bf1, d.Unit_Dim);
            Line(Msg_Rep_tf, "tf", d.Txt_tf1, d.Unit_Dim);
            Line(Msg_Rep_r, "r", d.Txt_r1, d.Unit_Dim);
            break;
        case 1:
            Line(Msg_Rep_bf1, "bf1", d.Txt_bf1, d.Unit_Dim);
            Line(Msg_Rep_tf1, "tf1", d.Txt_tf1, d.Unit_Dim);
            Line(Msg_Rep_r1, "r1", d.Txt_r1, d.Unit_Dim);
            Line(Msg_Rep_bf2, "bf2", d.Txt_bf2, d.Unit_Dim);
            Line(Msg_Rep_tf2, "tf2", d.Txt_tf2, d.Unit_Dim);
            Line(Msg_Rep_r2, "r2", d.Txt_r2, d.Unit_Dim);
            break;
        case 3: // the T with its flange below: flange 2 under the single-flange labels
            Line(Msg_Rep_bf, "bf", d.Txt_bf2, d.Unit_Dim);
            Line(Msg_Rep_tf, "tf", d.Txt_tf2, d.Unit_Dim);
            Line(Msg_Rep_r, "r", d.Txt_r2, d.Unit_Dim);
            break;
        default:
            break;
        }
        w.NewParagraph();
        properties(2);
        // zS is written only for a section given by dimensions.
        Line(Msg_Rep_zS, "zS", d.Txt_zS[2], d.Unit_Dim);
        w.NewParagraph();
    } else {
        properties(3);
    }
}

void Sequence::Restraints()
{
    Heading2(Literal(d.Cdr_Trad[4]));
    // Each entry pairs an end's caption with its restraint height text: end 1 first, then end 2.
    const std::string *const ends[2][2] = {{&d.Cdr_Trad[5], &d.Txt_zend1}, {&d.Cdr_Trad[6], &d.Txt_zend2}};
    for (int e = 0; e < 2; ++e) {
        SubHeading(Literal(*ends[e][0]));
        Line(Msg_Rep_zRestraint, "z", *ends[e][1], d.Unit_Dim);
        // The four restraints of an end must stay consecutive slots from R_v1 or R_v2, or these
        // lines read the wrong lists.
        const int first = e == 0 ? Mod_Form::R_v1 : Mod_Form::R_v2; // v, theta, v', theta' follow
        RestraintLine(Msg_Rep_v, "v", first);
        RestraintLine(Msg_Rep_Theta, Sym_Theta, first + 1);
        RestraintLine(Msg_Rep_vp, "v'", first + 2);
        RestraintLine(Msg_Rep_Thetap, Sym_ThetaPrime, first + 3);
        w.NewParagraph();
    }
    // With no intermediate restraint ticked, only the caption Lbl_Trad[5] is written in their
    // place.
    if (!d.Chk_Punctual1 && !d.Chk_Punctual2 && !d.Chk_Continuous) {
        BoldTitle(Literal(d.Lbl_Trad[5]));
        w.NewParagraph();
    }
    // The two punctual restraints share one layout: title number, position and height texts, and
    // the slots of their v and theta lists.
    const struct {
        bool ticked;
        const char *number;
        const std::string *xf, *z;
        int v, t;
    } points[2] = {{d.Chk_Punctual1, " 1", &d.Txt_xfint1, &d.Txt_zint_p1, Mod_Form::R_vi_p1, Mod_Form::R_ti_p1},
                   {d.Chk_Punctual2, " 2", &d.Txt_xfint2, &d.Txt_zint_p2, Mod_Form::R_vi_p2, Mod_Form::R_ti_p2}};
    for (const auto &p : points) {
        if (!p.ticked)
            continue;
        BoldTitle(Msg_Rep_Punctual + p.number);
        Line(Msg_Rep_xf, "xf", *p.xf, "");
        Line(Msg_Rep_zRestraint, "z", *p.z, d.Unit_Dim);
        RestraintLine(Msg_Rep_v, "v", p.v);
        RestraintLine(Msg_Rep_Theta, Sym_Theta, p.t);
        w.NewParagraph();
    }
    if (d.Chk_Continuous) {
        // The continuous restraint has three lists, v, theta and v', where a punctual one has two.
        BoldTitle(Msg_Rep_Continuous + " - " + Literal(d.Lbl_Trad[11]));
        Line(Msg_Rep_zRestraint, "z", d.Txt_zint_c, d.Unit_Dim);
        RestraintLine(Msg_Rep_v, "v", Mod_Form::R_vi_c);
        RestraintLine(Msg_Rep_Theta, Sym_Theta, Mod_Form::R_ti_c);
        RestraintLine(Msg_Rep_vp, "v'", Mod_Form::R_vpi_c);
        w.NewParagraph();
    }
}

void Sequence::Loads()
{
    Heading2(Literal(d.Cdr_Trad[10]));
    SubHeading(Literal(d.Cdr_Trad[11]));
    w.Tabulate(0.1);
    // Any support other than EA, EE or EL is written as AA.
    w.Send_Text(d.Support == Mod_Efforts::Support_EA   ? Msg_Rep_SupportEA
                : d.Support == Mod_Efforts::Support_EE ? Msg_Rep_SupportEE
                : d.Support == Mod_Efforts::Support_EL ? Msg_Rep_SupportEL
                                                       : Msg_Rep_SupportAA);
    w.NewParagraph();
    w.NewParagraph();
    if (d.Chk_M) {
        SubHeading(Literal(d.Cdr_Trad[12]));
        Line(Msg_Rep_M1, "M1", d.Txt_M1, d.Unit_M);
        Line(Msg_Rep_M2, "M2", d.Txt_M2, d.Unit_M);
        // The psi label depends on the end moments: Psi_Label names the ratio with the larger
        // moment as divisor.
        Line(Psi_Label(d.Txt_M1, d.Txt_M2), Sym_Psi, d.Txt_Psi, "");
        w.NewParagraph();
    }
    // Every ticked load entry gets its own subheading; positions xf carry no unit.
    for (const Dist_Load_Shown &q : d.q) {
        if (!q.Ticked)
            continue;
        SubHeading(Msg_Rep_DistLoad);
        Line(Msg_Rep_q1, "q1", q.q1, d.Unit_q);
        Line(Msg_Rep_q2, "q2", q.q2, d.Unit_q);
        Line(Msg_Rep_xf1, "xf1", q.xf1, "");
        Line(Msg_Rep_xf2, "xf2", q.xf2, "");
        Line(Msg_Rep_zLoad, "z", q.z, d.Unit_Dim);
        w.NewParagraph();
    }
    for (const Point_Load_Shown &f : d.F) {
        if (!f.Ticked)
            continue;
        SubHeading(Msg_Rep_PointLoad);
        Line(Msg_Rep_Value, "F", f.F, d.Unit_F);
        Line(Msg_Rep_xf, "xf", f.xf, "");
        Line(Msg_Rep_zLoad, "z", f.z, d.Unit_Dim);
        w.NewParagraph();
    }
    if (d.Chk_CC) {
        SubHeading(Msg_Rep_Couple);
        Line(Msg_Rep_Value, "C", d.Txt_CC, d.Unit_M);
        Line(Msg_Rep_xf, "xf", d.Txt_xfC, "");
        w.NewParagraph();
    }
    // Written without SubHeading so that bold stays on over the picture paragraph, as Heading2
    // does.
    w.Tabulate(0.03);
    w.SetFont_Bold(true);
    w.SetFont_Underline(false);
    w.Send_Text(Msg_Rep_Loads);
    w.KeepWithNext(); // with its picture
    w.NewParagraph(); // still bold
    Image(Picture::Loads);
    w.NewParagraph();
}

void Sequence::Forces()
{
    SubHeading(Msg_Rep_Forces);
    w.Tabulate(0.1);
    // The two force legends sit at tabs 0.1 and 0.3 on one line ahead of the diagram.
    Legend(d.Colour_EffM, " M", false);
    w.Tabulate(0.3);
    Legend(d.Colour_EffV, " V", false);
    w.SetFont_Normal();
    w.KeepWithNext(); // with the diagram
    w.NewParagraph();
    Image(Picture::Forces);
    w.NewParagraph();
    // The Mmax position text goes out without a unit, like the other xf lines.
    Line(Msg_Rep_Mmax, "Mmax", d.Txt_Mmax, d.Unit_M);
    Line(Msg_Rep_xf, "xf", d.Lbl_xfMmax, "");
    w.NewParagraph();
}

void Sequence::Results()
{
    Heading2(Literal(d.Cdr_Trad[18]));
    SubHeading(Msg_Results);
    w.Tabulate(0.03);
    w.Send_Text(Literal(d.Lbl_Method));
    w.NewParagraph();
    // Tolerance and iteration count are label texts from the window, not field texts.
    Line(Msg_Rep_Tolerance, Sym_Epsilon, d.Lbl_Tolerance, "");
    Line(Msg_Rep_Iterations, "nit", d.Lbl_Iteration, "");
    w.Tabulate(0.03);
    w.Send_Text(Literal(d.Lbl_Comment));
    w.NewParagraph();
    Line(Msg_Rep_mucr, Sym_Mu, d.Txt_mucr, "");
    w.NewParagraph();
    // Mcr is written at the position of Mmax.
    SubHeading(Literal(d.Cdr_Trad[18]));
    Line(Msg_Rep_Mcr, "Mcr", d.Txt_Mcr, d.Unit_M);
    Line(Msg_Rep_xf, "xf", d.Lbl_xfMmax, "");
    w.NewParagraph();
}

void Sequence::Mode()
{
    SubHeading(Msg_Rep_Eigenmode);
    w.Tabulate(0.1);
    // Four legends at 0.1, 0.3, 0.5 and 0.7; the second and fourth keep the Symbol font for their
    // names.
    Legend(d.Colour_v, " v", false);
    w.Tabulate(0.3);
    Legend(d.Colour_t, " q", true);
    w.Tabulate(0.5);
    Legend(d.Colour_vp, " v'", false);
    w.Tabulate(0.7);
    Legend(d.Colour_tp, " q \xC2\xA2", true);
    w.SetFont_Normal();
    w.KeepWithNext(); // with the plot
    w.NewParagraph();
    Image(Picture::Eigenmode);
    w.NewParagraph();
}

void Sequence::Closing()
{
    // A rule of underscores near the middle of the page ends the report.
    w.Tabulate(0.35);
    w.Send_Text("___________________");
    w.NewParagraph();
}

} // namespace

// Wraps each brace in braces, the form Psi_Label uses for its parentheses: "a{b}" becomes
// "a{{}b{}}"; all other bytes pass unchanged, and an empty text stays empty.
std::string Literal(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '{' || c == '}') {
            out += '{';
            out += c;
            out += '}';
        } else {
            out += c;
        }
    }
    return out;
}

std::string Date_Time(const Report_Data &d)
{
    const std::string year = FourDigits(d.Now.Year), month = TwoDigits(d.Now.Month),
                      day = TwoDigits(d.Now.Day);
    // Only language code "UK" gives month-day-year with "-"; any other code gives day, month and
    // year joined by Date_Sep, such as "DD.MM.YYYY" when Date_Sep is ".". Two blanks and hh,
    // Time_Sep, mm follow.
    const std::string date = d.Language_Code == "UK" ? month + "-" + day + "-" + year
                                                     : day + d.Date_Sep + month + d.Date_Sep + year;
    return date + "  " + TwoDigits(d.Now.Hour) + d.Time_Sep + TwoDigits(d.Now.Minute);
}

std::string Psi_Label(const std::string &M1, const std::string &M2)
{
    // On equal magnitudes leftLarger is false, so M1 "2" and M2 "2" give "-M1/M2"; M1 "2" and M2
    // "1.5" give "-M2/M1".
    const bool leftLarger = std::fabs(SafeVal(M1)) > std::fabs(SafeVal(M2));
    return Msg_Rep_Psi + (leftLarger ? " {(}-M2/M1{)}" : " {(}-M1/M2{)}");
}

namespace {

// Keeps the labels of the report lines, and nothing else.
class LabelRecorder final : public Writer {
public:
    std::vector<std::string> labels;
    void NewParagraph() override {}
    void SetFont_Normal() override {}
    void Send_Image(Picture) override {}
    void Send_Text(const std::string &) override {}
    void SetAlignment(int) override {}
    void SetFont_Bold(bool) override {}
    void SetFont_Color(std::uint32_t) override {}
    void SetFont_Name(const std::string &) override {}
    void SetFont_Size(double) override {}
    void SetFont_Underline(bool) override {}
    void Tabulate(double) override {}
    void WriteLine(const std::string &label, const std::string &, const std::string &,
                   const std::string &) override
    {
        // A label already kept is dropped, and the rest keep the order of first appearance.
        for (const std::string &known : labels)
            if (known == label)
                return;
        labels.push_back(label);
    }
};

// The block order here is the report's order; Header must come first, since it sets the font name
// and the alignment that the later blocks assume.
void Write(const Report_Data &data, Writer &w)
{
    Sequence s(data, w);
    s.Header();
    s.BeamAndSteel();
    s.Section();
    s.Restraints();
    s.Loads();
    s.Forces();
    s.Results();
    s.Mode();
    s.Closing();
}

} // namespace

std::vector<std::string> Line_Labels(const Report_Data &data)
{
    // The sequence run with every block written: each section mode, the shape pages
    // with one flange and with two, both forms of the end-moment ratio.
    LabelRecorder recorder;
    // Works on a copy, so the caller's data keeps its ticks and texts.
    Report_Data all = data;
    all.Chk_Punctual1 = all.Chk_Punctual2 = all.Chk_Continuous = true;
    all.Chk_M = all.Chk_CC = true;
    for (Dist_Load_Shown &q : all.q)
        q.Ticked = true;
    for (Point_Load_Shown &f : all.F)
        f.Ticked = true;
    // Twelve runs in all, three modes by two pages by two M1 texts. Page 0 brings the
    // single-flange labels and page 1 the two-flange ones, which pages 2 and 3 reuse. With M2
    // "1.5", M1 "2" gives "-M2/M1" and M1 "1" gives "-M1/M2".
    for (int mode : {Mod_Form::Mode_Catalogue, Mod_Form::Mode_Dimensions, Mod_Form::Mode_Properties})
        for (int page : {0, 1})
            for (const char *M1 : {"2", "1"}) {
                all.Section_Mode = mode;
                all.Dim_Page = page;
                all.Txt_M1 = M1;
                all.Txt_M2 = "1.5";
                Write(all, recorder);
            }
    return recorder.labels;
}

void Build(const Report_Data &data, Writer &w)
{
    // The label column has to be given before any line is written, so the labels are collected by
    // a full dry run first.
    w.Label_Column(Line_Labels(data));
    Write(data, w);
}

} // namespace Mod_Report
