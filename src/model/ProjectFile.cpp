/*
 * Writes and reads the project file: a fixed sequence of numbered lines, optionally followed by a
 * block of one line per node holding the buckling mode. Project_Lines builds the line table once,
 * from the listed lines and the field, box and restraint catalogues. Project_Text writes each line
 * in its form with CR LF ends. Parse_Project reads the lines in the same order and checks each by
 * form and range, then checks the option groups, the mode block and that nothing follows. Put_Mode
 * and Take_Mode carry the mode between Type_Buckling and Project_Data; the file holds the block
 * exactly when the L_MaxMode line is not 0.
 */
#include "model/ProjectFile.h"

#include "core/NumberText.h"
#include "model/FieldCatalog.h"
#include "model/Units.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

namespace Mod_Project {

namespace {

using F = Line_Form;
using R = Line_Range;

constexpr int NumberWidth = 15; // N and V lines
constexpr int ModeWidth = 18;   // the numbers of a mode line

// The three groups of option buttons, each with exactly one chosen.
const std::vector<std::vector<int>> ButtonGroups = {
    {L_Eigen, L_Dichotomie}, {L_Catalogue, L_Dimensions, L_Properties}, {L_AA, L_EE, L_EA, L_EL}};

// A text longer than width is returned whole, never cut.
std::string padLeft(const std::string &s, int width)
{
    return static_cast<int>(s.size()) < width ? std::string(static_cast<size_t>(width) - s.size(), ' ') + s : s;
}

// A text as one line: a line break in it would shift every line after it.
std::string oneLine(std::string s)
{
    // Each CR or LF becomes one blank, so the text keeps its length.
    for (char &c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

// Shortest text of a single-precision value, sign place and trailing blank (line 149).
std::string markedNumber(float v)
{
    // The sign takes its own place and the magnitude is written unsigned, so -2.5 and 2.5 differ
    // only in the first character; -0 is written with a blank.
    return (v < 0 ? "-" : " ") + Mod_Vorlix::SingleNumber(std::fabs(v)) + " ";
}

// Some component of the mode's first `nodes` nodes is not 0 in single precision, as
// the file writes it: a mode that underflows there would be written all zero, which the
// reader refuses.
bool writtenNonZero(const std::vector<double> &mode, size_t nodes)
{
    // Components sit four per node from index 4 (i - 1) + 1, with index 0 unused, so 3 nodes test
    // indices 1 to 12. A double such as 1E-50 becomes 0 as a float and does not count.
    const size_t last = std::min(mode.size(), 4 * nodes + 1);
    for (size_t k = 1; k < last; ++k)
        if (static_cast<float>(mode[k]) != 0.0f)
            return true;
    return false;
}

std::string trimmed(const std::string &s)
{
    // Only blanks and tabs are trimmed; a line of nothing else gives an empty string.
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return std::string();
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// A decimal number with "." and an optional exponent, finite in double and single
// precision; nothing else on the text.
bool finiteNumber(const std::string &text, double &value)
{
    if (text.empty())
        return false;
    const char *first = text.data(), *last = text.data() + text.size();
    // from_chars accepts no leading blank or plus sign, and the end pointer test refuses trailing
    // text such as 1.5x. inf and nan parse but fail the finiteness test. 1E300 is finite as a
    // double but is refused because it overflows a float.
    const auto r = std::from_chars(first, last, value, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != last)
        return false;
    return std::isfinite(value) && std::isfinite(static_cast<float>(value));
}

// An I line: blanks, an optional sign, at most nine digits, blanks.
bool wholeNumber(const std::string &line, long &value)
{
    std::string s = trimmed(line);
    bool negative = false;
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    // A lone sign leaves no digits and is refused. Nine digits keep the value at most 999999999,
    // which fits a 32-bit long.
    if (i == s.size() || s.size() - i > 9)
        return false;
    long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        v = v * 10 + (s[i] - '0');
    }
    value = negative ? -v : v;
    return true;
}

// Whether `bytes` is well-formed UTF-8.
bool validUtf8(const std::string &bytes)
{
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        int follow = 0;
        unsigned long cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            follow = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The sequence needs bytes i + 1 .. i + follow, all before n, so a sequence cut short by
        // the end of the text fails.
        if (i + static_cast<size_t>(follow) >= n)
            return false;
        for (int k = 1; k <= follow; ++k) {
            const auto d = static_cast<unsigned char>(bytes[i + static_cast<size_t>(k)]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // no overlong form, no surrogate, nothing past U+10FFFF
        if ((follow == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (follow == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += static_cast<size_t>(follow) + 1;
    }
    return true;
}

std::string latin1ToUtf8(const std::string &bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Each byte of 0x80 or more becomes two bytes, its Latin-1 value encoded as a code
            // point: 0xE9 gives 0xC3 then 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The lines of a text: each ends with LF, a CR before it is dropped; a last line
// without its line end counts too.
std::vector<std::string> splitLines(const std::string &text)
{
    // A text ending in LF gives no empty last line: a followed by LF gives one line, a, LF, b
    // gives two, and an empty text gives none.
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool last = end == std::string::npos;
        if (last)
            end = text.size();
        size_t stop = end;
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        lines.push_back(text.substr(start, stop - start));
        start = last ? text.size() : end + 1;
    }
    return lines;
}

std::string lineName(int line) { return "line " + std::to_string(line); }

} // namespace

// The lines that no row of the field catalogue holds, in file order. The catalogue
// gives the others: a field's line is a number text (N), a box's a check (I), a
// restraint list's an index (I) and a number text (N).
static const std::vector<Line_Def> &Listed_Lines()
{
    static const std::vector<Line_Def> lines = {{
        {1, F::I, R::Duration, "Frm_Options.Lst_Duration index"},
        {2, F::T, R::None, "Frm_Options.Lbl_Directory"},
        {3, F::I, R::Button, "Frm_Options.Opt_Eigen"},
        {4, F::I, R::Button, "Frm_Options.Opt_Dichotomie"},
        {5, F::I, R::Tolerance, "Frm_Options.Lst_Tolerance index"},
        {6, F::I, R::Iterations, "Frm_Options.Lst_NbIter index"},
        {7, F::I, R::Unit, "Frm_Options.Lst_Unit_L index"},
        {8, F::I, R::Unit, "Frm_Options.Lst_Unit_EG index"},
        {9, F::I, R::Unit, "Frm_Options.Lst_Unit_Izt index"},
        {10, F::I, R::Unit, "Frm_Options.Lst_Unit_Iw index"},
        {11, F::I, R::Unit, "Frm_Options.Lst_Unit_Dim index"},
        {12, F::I, R::Unit, "Frm_Options.Lst_Unit_M index"},
        {13, F::I, R::Unit, "Frm_Options.Lst_Unit_F index"},
        {14, F::I, R::Unit, "Frm_Options.Lst_Unit_q index"},
        {15, F::I, R::Unit, "Frm_Options.Lst_Unit_v index"},
        {16, F::I, R::Unit, "Frm_Options.Lst_Unit_t index"},
        {17, F::I, R::Unit, "Frm_Options.Lst_Unit_vp index"},
        {18, F::I, R::Unit, "Frm_Options.Lst_Unit_tp index"},
        {19, F::I, R::Unit, "Frm_Options.Lst_Unit_v_c index"},
        {20, F::I, R::Unit, "Frm_Options.Lst_Unit_t_c index"},
        {21, F::I, R::Unit, "Frm_Options.Lst_Unit_vp_c index"},
        {22, F::I, R::Page, "Tab_Vorlix page"},
        {23, F::I, R::Button, "Opt_Catalogue"},
        {24, F::I, R::Button, "Opt_Dimensions"},
        {25, F::I, R::Button, "Opt_Properties"},
        {26, F::T, R::None, "Lbl_SelectedProfile"},
        {32, F::V, R::None, "Profile_h"},
        {33, F::V, R::None, "Profile_b"},
        {34, F::V, R::None, "Profile_tf"},
        {35, F::V, R::None, "Profile_tw"},
        {36, F::V, R::None, "Profile_r"},
        {50, F::N, R::None, "zG beside Txt_zS[2]"},
        {59, F::I, R::Elements, "Txt_NB index"},
        {100, F::I, R::Button, "Opt_AA"},
        {101, F::I, R::Button, "Opt_EE"},
        {102, F::I, R::Button, "Opt_EA"},
        {103, F::I, R::Button, "Opt_EL"},
        {135, F::V, R::None, "Efforts_Mmax"},
        {136, F::T, R::None, "Lbl_Iteration"},
        {137, F::N, R::None, "Lbl_CurrentValue"},
        {138, F::T, R::None, "Lbl_Comment"},
        {139, F::N, R::None, "Txt_mucr"},
        {140, F::N, R::None, "Txt_Mmax[0]"},
        {141, F::N, R::None, "Lbl_xfMmax[0]"},
        {142, F::N, R::None, "Txt_Mcr"},
        {143, F::I, R::Check, "Chk_EffM"},
        {144, F::I, R::Check, "Chk_EffV"},
        {145, F::I, R::Check, "Chk_v"},
        {146, F::I, R::Check, "Chk_t"},
        {147, F::I, R::Check, "Chk_vp"},
        {148, F::I, R::Check, "Chk_tp"},
        {149, F::M, R::None, "Max_ModeComp"},
    }};
    return lines;
}

const std::array<Line_Def, Nb_Lines> &Project_Lines()
{
    // A line given twice, or by no one, keeps Line 0 (the tables' test looks for it).
    static const std::array<Line_Def, Nb_Lines> lines = [] {
        std::array<Line_Def, Nb_Lines> table{};
        std::array<int, Nb_Lines> given{};
        auto put = [&](const Line_Def &def) {
            if (def.Line < 1 || def.Line > Nb_Lines)
                return;
            const size_t k = static_cast<size_t>(def.Line - 1);
            table[k] = ++given[k] == 1 ? def : Line_Def{0, F::N, R::None, def.Content};
        };
        for (const Line_Def &def : Listed_Lines())
            put(def);
        for (const Mod_Fields::Field_Row &row : Mod_Fields::Field_Catalog())
            put({row.Project_Line, F::N, R::None, row.Control});
        for (const Mod_Fields::Box_Row &box : Mod_Fields::Box_Catalog())
            put({box.Project_Line, F::I, R::Check, box.Control});
        // The descriptions of a list's two lines name it: "Lst_v1 index", "Lst_v1 text".
        static std::vector<std::string> names;
        // names is static and holds both strings of every list, so the c_str pointers stored as
        // descriptions outlive this lambda. A reallocation would move the strings and leave those
        // pointers dangling.
        names.reserve(2 * Mod_Fields::Restraint_Catalog().size()); // no reallocation below
        for (const Mod_Fields::Restraint_Row &list : Mod_Fields::Restraint_Catalog()) {
            names.push_back(std::string(list.Control) + " index");
            put({list.Index_Line, F::I, R::Restraint, names.back().c_str()});
            names.push_back(std::string(list.Control) + " text");
            put({list.Text_Line, F::N, R::None, names.back().c_str()});
        }
        return table;
    }();
    return lines;
}

std::string Project_Text(const Project_Data &d)
{
    std::string t;
    t.reserve(4096 + static_cast<size_t>(d.Nodes) * 150);
    auto line = [&t](const std::string &s) {
        t += s;
        t += "\r\n";
    };
    // The block is written only when the largest component is not 0, there are at least two nodes,
    // 4 Nodes + 1 mode values and Nodes + 1 heights, and some component stays non-zero as a float.
    // Otherwise the M line is written as 0, which tells the reader that no block follows.
    const bool block = d.Value[L_MaxMode] != 0.0f && d.Nodes >= 2
                       && d.Mode.size() > 4 * static_cast<size_t>(d.Nodes)
                       && d.Node_z.size() > static_cast<size_t>(d.Nodes)
                       && writtenNonZero(d.Mode, static_cast<size_t>(d.Nodes));
    // Table entry k - 1 holds line k, so walking the table writes the lines in file order.
    for (const Line_Def &def : Project_Lines()) {
        const int k = def.Line;
        switch (def.Form) {
        case F::I: line(Mod_Vorlix::PrintNumber(d.Int[k])); break;
        // Number texts go out through DotDecimal and come back through LocaleDecimal in
        // Parse_Project.
        case F::N: line(Mod_Vorlix::DotDecimal(oneLine(d.Text[k]), NumberWidth)); break;
        case F::V: line(padLeft(Mod_Vorlix::SingleNumber(d.Value[k]), NumberWidth)); break;
        case F::T: line(oneLine(d.Text[k])); break;
        case F::M: line(block ? markedNumber(d.Value[k]) : markedNumber(0.0f)); break;
        }
    }
    if (block) {
        // Each node line holds the node number, its four components and its height: the six
        // numbers Parse_Project requires.
        for (int i = 1; i <= d.Nodes; ++i) {
            std::string s = Mod_Vorlix::PrintNumber(i);
            const size_t at = 4 * static_cast<size_t>(i - 1);
            for (int c = 1; c <= 4; ++c)
                Mod_Vorlix::AppendInZone(s, padLeft(Mod_Vorlix::SingleNumber(static_cast<float>(d.Mode[at + static_cast<size_t>(c)])), ModeWidth));
            Mod_Vorlix::AppendInZone(s, padLeft(Mod_Vorlix::SingleNumber(d.Node_z[static_cast<size_t>(i)]), ModeWidth));
            line(s);
        }
    }
    return t;
}

bool Parse_Project(const std::string &bytes, const Project_Limits &limits, Project_Data &data,
                   std::string &why)
{
    // Bytes that are not well-formed UTF-8 are taken as Latin-1 and converted, so both encodings
    // read alike.
    const std::vector<std::string> lines = splitLines(validUtf8(bytes) ? bytes : latin1ToUtf8(bytes));
    auto fail = [&why](const std::string &text) {
        why = text;
        return false;
    };

    // Everything goes into a local Project_Data, and data is replaced only at the end, so a
    // failure leaves data as it was.
    Project_Data d;
    for (const Line_Def &def : Project_Lines()) {
        const int k = def.Line;
        // Lines are 1-based; a file shorter than a table line fails, naming how many lines it has.
        if (static_cast<size_t>(k) > lines.size())
            return fail("the file ends after line " + std::to_string(lines.size()));
        const std::string &s = lines[static_cast<size_t>(k - 1)];
        switch (def.Form) {
        case F::I: {
            long v = 0;
            if (!wholeNumber(s, v))
                return fail(lineName(k) + " (" + def.Content + "): not a whole number");
            // Each bounded list allows 0 up to its count - 1, so a limit of 5 durations allows 0
            // to 4.
            long lo = 0, hi = -1;
            switch (def.Range) {
            case R::Duration: hi = limits.Durations - 1; break;
            case R::Tolerance: hi = limits.Tolerances - 1; break;
            case R::Iterations: hi = limits.Iterations - 1; break;
            case R::Unit:
                // Line k reads unit list k - L_Units, so the unit lines follow the order of
                // Mod_Vorlix::UnitList.
                hi = static_cast<long>(
                         Mod_Vorlix::Unit_ListDef(static_cast<Mod_Vorlix::UnitList>(k - L_Units)).Items.size())
                     - 1;
                break;
            case R::Elements: hi = static_cast<long>(limits.Element_Counts.size()) - 1; break;
            case R::Page: hi = 3; break;
            // An option button line holds -1 or 0, and the group test below counts the non-zero
            // ones as chosen. A restraint index allows -1 to 2, the indices Restraint_Value uses,
            // and a check allows 0 to 2.
            case R::Button: lo = -1; hi = 0; break;
            case R::Restraint: lo = -1; hi = 2; break;
            case R::Check: hi = 2; break;
            case R::None: break;
            }
            if (v < lo || v > hi)
                return fail(lineName(k) + " (" + def.Content + "): " + std::to_string(v) + " outside "
                            + std::to_string(lo) + " to " + std::to_string(hi));
            d.Int[k] = v;
            break;
        }
        case F::N: d.Text[k] = Mod_Vorlix::LocaleDecimal(s); break;
        case F::T: d.Text[k] = s; break;
        case F::V: {
            const std::string n = trimmed(s);
            double v = 0.0;
            // An empty V line reads as 0; any other text must be a finite number.
            if (!n.empty() && !finiteNumber(n, v))
                return fail(lineName(k) + " (" + def.Content + "): not a number");
            d.Value[k] = static_cast<float>(v);
            break;
        }
        case F::M: {
            double v = 0.0;
            // Unlike a V line, the M line may be neither empty nor negative.
            if (!finiteNumber(trimmed(s), v) || v < 0.0)
                return fail(lineName(k) + " (" + def.Content + "): not a number of 0 or more");
            d.Value[k] = static_cast<float>(v);
            break;
        }
        }
    }
    for (const std::vector<int> &group : ButtonGroups) {
        // Each group needs exactly one non-zero line, so two -1 lines among the support cases
        // fail, as does none.
        int chosen = 0;
        for (int k : group)
            chosen += d.Int[k] != 0 ? 1 : 0;
        if (chosen != 1)
            return fail(lineName(group.front()) + " to " + std::to_string(group.back())
                        + ": not exactly one option chosen");
    }

    // The block starts on the line after the table's last, at index Nb_Lines counted from 0.
    size_t next = Nb_Lines;
    if (d.Value[L_MaxMode] != 0.0f) {
        // The element count is the entry of Element_Counts at the index read on the L_NB line, and
        // the node count is one more.
        const int NB = limits.Element_Counts[static_cast<size_t>(d.Int[L_NB])];
        if (NB < 1)
            return fail("an element count below 1");
        d.Nodes = NB + 1;
        // Index 0 of both vectors stays unused, matching the layout that Put_Mode copies from
        // Type_Buckling.
        d.Mode.assign(4 * static_cast<size_t>(d.Nodes) + 1, 0.0);
        d.Node_z.assign(static_cast<size_t>(d.Nodes) + 1, 0.0f);
        bool nonZero = false;
        for (int i = 1; i <= d.Nodes; ++i, ++next) {
            if (next >= lines.size())
                return fail("the mode block ends after node " + std::to_string(i - 1) + " of "
                            + std::to_string(d.Nodes));
            const std::string &s = lines[next];
            double v[6];
            int count = 0;
            size_t p = 0;
            // Tokens are runs of non-blank text. A seventh token fails at once, and fewer than six
            // fail after the loop. The first number, the node number, is only checked to be a
            // number.
            while (count <= 6) {
                p = s.find_first_not_of(" \t", p);
                if (p == std::string::npos)
                    break;
                const size_t e = std::min(s.find_first_of(" \t", p), s.size());
                if (count == 6 || !finiteNumber(s.substr(p, e - p), v[count]))
                    return fail(lineName(static_cast<int>(next) + 1) + ": not six numbers");
                ++count;
                p = e;
            }
            if (count != 6)
                return fail(lineName(static_cast<int>(next) + 1) + ": not six numbers");
            const size_t at = 4 * static_cast<size_t>(i - 1);
            for (int c = 1; c <= 4; ++c) {
                d.Mode[at + static_cast<size_t>(c)] = v[c];
                nonZero = nonZero || v[c] != 0.0;
            }
            d.Node_z[static_cast<size_t>(i)] = static_cast<float>(v[5]);
        }
        // A block that reads all zero is refused; Project_Text never writes one, since
        // writtenNonZero must hold first.
        if (!nonZero)
            return fail("the mode block is all zero");
    }
    // Only blank lines may follow the description.
    for (; next < lines.size(); ++next)
        if (!trimmed(lines[next]).empty())
            return fail(lineName(static_cast<int>(next) + 1) + ": more than the description");

    data = std::move(d);
    return true;
}

void Put_Mode(Project_Data &data, const Mod_Vorlix::Type_Buckling &b, int NB)
{
    // An NB below 1 gives no nodes, so no mode is kept.
    const size_t nodes = NB >= 1 ? static_cast<size_t>(NB) + 1 : 0;
    // The mode is kept only when its largest component is finite and not 0, it is for exactly NB +
    // 1 nodes, it holds enough values, and some component survives as a float. Otherwise data
    // holds no mode and the file gets 0 on the M line.
    const bool covers = b.Max_ModeComponent != 0.0f && std::isfinite(b.Max_ModeComponent) && nodes >= 2
                        && b.Nb_Nodes == static_cast<int>(nodes) && b.Mode.size() > 4 * nodes
                        && b.Node_z.size() > nodes && writtenNonZero(b.Mode, nodes);
    data.Value[L_MaxMode] = covers ? b.Max_ModeComponent : 0.0f;
    data.Nodes = covers ? static_cast<int>(nodes) : 0;
    // Only 4 nodes + 1 components and nodes + 1 heights are copied, dropping anything past them:
    // NB 10 gives 45 and 12.
    data.Mode = covers ? std::vector<double>(b.Mode.begin(), b.Mode.begin() + static_cast<long>(4 * nodes + 1))
                       : std::vector<double>();
    data.Node_z = covers ? std::vector<float>(b.Node_z.begin(), b.Node_z.begin() + static_cast<long>(nodes + 1))
                         : std::vector<float>();
}

void Take_Mode(const Project_Data &data, Mod_Vorlix::Type_Buckling &b)
{
    // A project without a mode clears the buckling result, so no mode from an earlier calculation
    // remains.
    if (data.Value[L_MaxMode] == 0.0f || data.Nodes < 2) {
        b.Mode.clear();
        b.Node_z.clear();
        b.Nb_Nodes = 0;
        b.Max_ModeComponent = 0.0f;
        return;
    }
    b.Mode = data.Mode;
    b.Node_z = data.Node_z;
    b.Nb_Nodes = data.Nodes;
    b.Max_ModeComponent = data.Value[L_MaxMode];
}

int Shape_Page(const std::string &bf1, const std::string &tf1, const std::string &r1,
               const std::string &bf2, const std::string &tf2, const std::string &r2)
{
    // tf1 "0" gives page 3 and tf2 "0" page 2, the second test deciding when both hold.
    if (tf2 == "0")
        return 2;
    if (tf1 == "0")
        return 3;
    // Texts are compared as written, so 10 and 10.0 differ. Equal flanges give page 0, and any
    // difference gives page 1.
    return bf1 == bf2 && tf1 == tf2 && r1 == r2 ? 0 : 1;
}

} // namespace Mod_Project
