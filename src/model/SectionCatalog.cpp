#include "model/SectionCatalog.h"

#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace Mod_Section {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

std::string Trim(const std::string &s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && IsBlank(s[a]))
        ++a;
    while (b > a && IsBlank(s[b - 1]))
        --b;
    return s.substr(a, b - a);
}

// Number of characters of a UTF-8 text (its bytes that start a character).
std::size_t CharCount(const std::string &s)
{
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// The text from character `skip` (from 0) on; empty when it is shorter.
std::string CharsFrom(const std::string &s, std::size_t skip)
{
    std::size_t i = 0;
    for (std::size_t k = 0; k < skip; ++k) {
        if (i >= s.size())
            return {};
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
    }
    return s.substr(i);
}

// A number field: "." decimals, an optional sign, an optional exponent, blanks after
// it; finite.
bool ParseNumber(const std::string &field, double &value)
{
    std::string t = Trim(field);
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    if (t.empty() || t[0] == '+')
        return false;
    const char *end = t.data() + t.size();
    const auto [ptr, ec] = std::from_chars(t.data(), end, value, std::chars_format::general);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// A dimension in cm from its text in mm: the single-precision value nearest to it, so
// that "10.7" gives the same 1.07 as the literal. False when it is no finite number.
bool ParseDimension(const std::string &field, float &cm)
{
    double mm = 0.0;
    if (!ParseNumber(field, mm))
        return false;
    cm = static_cast<float>(mm / 10.0);
    return std::isfinite(cm);
}

// Reads the catalogue text by lines and by fields, as the program's file reading did:
// a field ends at a comma or a line end, a line read takes the rest of the current line.
class Cursor {
public:
    explicit Cursor(const std::string &text) : t_(text) {}

    // The rest of the current line and the number of that line; false at the end.
    bool ReadLine(std::string &out, long &line)
    {
        if (pos_ >= t_.size())
            return false;
        line = line_;
        const std::size_t start = pos_;
        while (pos_ < t_.size() && !IsLineEnd(t_[pos_]))
            ++pos_;
        out.assign(t_, start, pos_ - start);
        SkipLineEnd();
        return true;
    }

    // The next field and the number of its line; false at the end of the text.
    bool ReadField(std::string &out, long &line)
    {
        if (pos_ >= t_.size())
            return false;
        while (pos_ < t_.size() && IsBlank(t_[pos_]))
            ++pos_;
        line = line_;
        out.clear();
        if (pos_ < t_.size() && t_[pos_] == '"') {
            // Quoted: up to the closing quote (or the line end); what follows the quote
            // up to the delimiter is not part of the field.
            const std::size_t start = ++pos_;
            while (pos_ < t_.size() && t_[pos_] != '"' && !IsLineEnd(t_[pos_]))
                ++pos_;
            out.assign(t_, start, pos_ - start);
            if (pos_ < t_.size() && t_[pos_] == '"')
                ++pos_;
            while (pos_ < t_.size() && t_[pos_] != ',' && !IsLineEnd(t_[pos_]))
                ++pos_;
        } else {
            const std::size_t start = pos_;
            while (pos_ < t_.size() && t_[pos_] != ',' && !IsLineEnd(t_[pos_]))
                ++pos_;
            out.assign(t_, start, pos_ - start);
        }
        if (pos_ < t_.size()) {
            if (t_[pos_] == ',')
                ++pos_;
            else
                SkipLineEnd();
        }
        return true;
    }

private:
    void SkipLineEnd()
    {
        if (pos_ >= t_.size())
            return;
        if (t_[pos_] == '\r') {
            ++pos_;
            if (pos_ < t_.size() && t_[pos_] == '\n')
                ++pos_;
        } else if (t_[pos_] == '\n') {
            ++pos_;
        }
        ++line_;
    }

    const std::string &t_;
    std::size_t pos_ = 0;
    long line_ = 1;
};

struct BlockHead {
    std::string Name;
    long Count = 0;
    long CountLine = 0; // the line a truncated block is reported on
};

// Looks for the next block and reads its name and count. False at the end of the text
// or on a fault (then `problem` says which).
bool NextBlock(Cursor &c, BlockHead &head, Catalog_Problem &problem)
{
    std::string line;
    long lineNo = 0;
    while (c.ReadLine(line, lineNo)) {
        if (Trim(line) != "1")
            continue;
        long nameLine = 0;
        std::string count;
        if (!c.ReadField(head.Name, nameLine)) {
            problem = {Catalog_Fault::Truncated, lineNo};
            return false;
        }
        if (!c.ReadField(count, head.CountLine)) {
            problem = {Catalog_Fault::Truncated, nameLine};
            return false;
        }
        double n = 0.0;
        if (!ParseNumber(count, n) || n < 0.0 || n > double(Catalog_MaxProfiles)
            || n != std::floor(n)) {
            problem = {Catalog_Fault::BadCount, head.CountLine};
            return false;
        }
        head.Count = static_cast<long>(n);
        return true;
    }
    return false;
}

// Skips the profile lines of a block, whole.
bool SkipProfiles(Cursor &c, const BlockHead &head, Catalog_Problem &problem)
{
    std::string line;
    long lineNo = 0;
    for (long k = 0; k < head.Count; ++k)
        if (!c.ReadLine(line, lineNo)) {
            problem = {Catalog_Fault::Truncated, head.CountLine};
            return false;
        }
    return true;
}

bool IsImpossible(const Type_ProfileDim &d)
{
    if (d.h < 0.0f || d.r < 0.0f)
        return true;
    return d.h != 0.0f && (d.b <= 0.0f || d.tw <= 0.0f || d.tf <= 0.0f);
}

} // namespace

bool Read_CatalogFile(const std::string &path, std::string &text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return false;
    text = bytes.str();
    return true;
}

Catalog_SeriesList List_Series(const std::string &text)
{
    Catalog_SeriesList list;
    Cursor c(text);
    BlockHead head;
    while (NextBlock(c, head, list.Problem)) {
        list.Names.push_back(head.Name);
        if (!SkipProfiles(c, head, list.Problem))
            break;
    }
    if (list.Problem.Fault == Catalog_Fault::None && list.Names.empty())
        list.Problem = {Catalog_Fault::NoSeries, 0};
    if (list.Problem.Fault != Catalog_Fault::None)
        list.Names.clear();
    return list;
}

Catalog_Serie Read_Serie(const std::string &text, const std::string &serie)
{
    Catalog_Serie result;
    Cursor c(text);
    BlockHead head;
    while (NextBlock(c, head, result.Problem)) {
        if (head.Name != serie) {
            if (!SkipProfiles(c, head, result.Problem))
                return result;
            continue;
        }
        result.Found = true;
        const std::size_t skip = CharCount(serie) + 1;
        std::vector<Type_ProfileDim> rows{1}; // in file order, from 1
        for (long i = 0; i < head.Count; ++i) {
            std::string name, field;
            long line = 0, fieldLine = 0;
            if (!c.ReadField(name, line)) {
                result.Problem = {Catalog_Fault::Truncated, head.CountLine};
                return result;
            }
            float cm[5] = {}; // h, b, tw, tf, r as the file orders them
            for (float &v : cm) {
                if (!c.ReadField(field, fieldLine)) {
                    result.Problem = {Catalog_Fault::Truncated, head.CountLine};
                    return result;
                }
                if (!ParseDimension(field, v)) {
                    result.Problem = {Catalog_Fault::BadField, fieldLine};
                    return result;
                }
            }
            Type_ProfileDim d;
            d.Name = CharsFrom(name, skip);
            d.h = cm[0];
            d.b = cm[1];
            d.tw = cm[2];
            d.tf = cm[3];
            d.r = cm[4];
            if (IsImpossible(d)) {
                result.LeftOut.push_back(line);
                continue;
            }
            rows.push_back(std::move(d));
        }
        const int n = static_cast<int>(rows.size()) - 1;
        std::vector<float> keys(rows.size(), 0.0f);
        for (int i = 1; i <= n; ++i)
            keys[static_cast<std::size_t>(i)] = Profile_AreaKey(rows[static_cast<std::size_t>(i)]);
        std::vector<std::int16_t> index;
        Sort_ArrayIndex(n, keys, index);
        for (int i = 1; i <= n; ++i)
            result.Profiles.push_back(rows[static_cast<std::size_t>(index[static_cast<std::size_t>(i)])]);
        return result;
    }
    return result;
}

float Profile_AreaKey(const Type_ProfileDim &d)
{
    return 0.8584073465f * d.r * d.r + (d.h - 2.0f * d.tf) * d.tw + 2.0f * d.b * d.tf;
}

void Sort_ArrayIndex(int n, const std::vector<float> &keys, std::vector<std::int16_t> &index)
{
    index.assign(static_cast<std::size_t>(n < 0 ? 0 : n) + 1, 0);
    for (int i = 1; i <= n; ++i)
        index[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    const auto key = [&](int j) {
        return keys[static_cast<std::size_t>(index[static_cast<std::size_t>(j)])];
    };
    int gap = n;
    for (;;) {
        gap /= 2;
        if (gap < 1)
            break;
        for (int i = 1; i <= n - gap; ++i)
            for (int j = i; j >= 1; j -= gap) {
                const int k = j + gap;
                if (key(j) < key(k))
                    break;
                std::swap(index[static_cast<std::size_t>(j)], index[static_cast<std::size_t>(k)]);
            }
    }
}

std::string FormatValue(double value, int decimals, int width)
{
    std::string text = Mod_Vorlix::FormatDecimals(value, decimals);
    const std::size_t chars = CharCount(text);
    if (width > 0 && chars < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - chars, ' ');
    return text;
}

std::string ProfileProperties_Text(const Type_ProfileProp &p)
{
    // Avy (load parallel to the flanges) is shown before Avz (load parallel to the web),
    // and the elastic moduli before the plastic ones.
    const std::pair<const char *, float> lines[16] = {
        {" h     =", p.h},    {" bf    =", p.b},    {" tf    =", p.tf},   {" tw    =", p.tw},
        {" r     =", p.r},    {" A     =", p.A},    {" Avy   =", p.Avy},  {" Avz   =", p.Avz},
        {" Iy    =", p.Iy},   {" Iz    =", p.Iz},   {" Wely  =", p.Wely}, {" Welz  =", p.Welz},
        {" Wply  =", p.Wply}, {" Wplz  =", p.Wplz}, {" It    =", p.It},   {" Iw    =", p.Iw},
    };
    const char *units[16] = {" cm",  " cm",  " cm",  " cm",  " cm",  " cm2", " cm2", " cm2",
                             " cm4", " cm4", " cm3", " cm3", " cm3", " cm3", " cm4", " cm6"};
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i > 0)
            text += "\r\n";
        text += lines[i].first;
        text += FormatValue(lines[i].second, 2, 16);
        text += units[i];
    }
    return text;
}

} // namespace Mod_Section
