// Reading and checking of direct-data files.
//
// The reader is line-based: every data line must hold the fields of its record (more
// are ignored), separated by blanks, tabs or one comma. A missing line, a short line or
// a field that is not a plain finite number is a read failure (status 1); counts and
// element or node numbers must be whole numbers. Numbers are parsed with "." as decimal
// mark whatever the locale.
//
// The editor's reading (ReadDirectDataFields) takes the same lines and fields but keeps
// each field's text, checking only the counts and the element lengths.
#include "engine/DirectDataFile.h"

#include "engine/EngineState.h"
#include "engine/ErrCodes.h"
#include "core/Messages.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <limits>
#include <string_view>
#include <system_error>

namespace Mod_Vorlix {

namespace {

// A real line is about a hundred characters; this bound only keeps a wrong file (a
// binary with no line ends) from being loaded whole.
constexpr std::size_t MaxLineLength = 1 << 20;

// Where the lines come from: a file, read with the C library's own reads (an input
// file stream would set up the stream locale's facets, some 0.7 MB of a process's
// resident memory, for nothing a data file needs), or a text in memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes into to; 0 at the end (or on a failing read).
    virtual std::size_t read(char *to, std::size_t size) = 0;
};

class FileSource final : public ByteSource {
public:
    explicit FileSource(const std::string &path) : file_(std::fopen(path.c_str(), "rb")) {}
    ~FileSource() override
    {
        if (file_)
            std::fclose(file_);
    }
    FileSource(const FileSource &) = delete;
    FileSource &operator=(const FileSource &) = delete;
    bool isOpen() const { return file_ != nullptr; }
    std::size_t read(char *to, std::size_t size) override { return file_ ? std::fread(to, 1, size, file_) : 0; }

private:
    std::FILE *file_;
};

class TextSource final : public ByteSource {
public:
    explicit TextSource(const std::string &text) : text_(text) {}
    std::size_t read(char *to, std::size_t size) override
    {
        const std::size_t n = std::min(size, text_.size() - pos_);
        std::memcpy(to, text_.data() + pos_, n);
        pos_ += n;
        return n;
    }

private:
    const std::string &text_;
    std::size_t pos_ = 0;
};

class LineSource {
public:
    explicit LineSource(ByteSource &source) : source_(source), chunk_(ChunkSize, '\0') {}

    // The next line without its line end (LF or CR LF). False at the end of the data
    // or for a line that exceeds MaxLineLength. The data are taken from the source a
    // chunk at a time and searched for the line ends, rather than a character at a time.
    bool next(std::string &line)
    {
        line.clear();
        bool any = false;
        for (;;) {
            if (pos_ == end_ && !fill())
                break;
            any = true;
            const char *from = chunk_.data() + pos_;
            const std::size_t left = end_ - pos_;
            const char *lf = static_cast<const char *>(std::memchr(from, '\n', left));
            const std::size_t length = lf ? static_cast<std::size_t>(lf - from) : left;
            if (line.size() + length > MaxLineLength)
                return false;
            line.append(from, length);
            pos_ += length;
            if (lf) {
                ++pos_; // the line end
                break;
            }
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return any;
    }

private:
    static constexpr std::size_t ChunkSize = 1 << 14;

    bool fill()
    {
        pos_ = 0;
        end_ = source_.read(chunk_.data(), chunk_.size());
        return end_ > 0;
    }

    ByteSource &source_;
    std::string chunk_;
    std::size_t pos_ = 0, end_ = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Splits a data line into its fields. Fields are separated by blanks and tabs, with at
// most one comma between two fields; an empty field (a leading comma, two commas in a
// row) makes the line malformed. A trailing comma is allowed.
bool splitFields(const std::string &line, std::vector<std::string_view> &fields)
{
    fields.clear();
    const std::size_t n = line.size();
    std::size_t i = 0;
    bool pendingComma = false;
    for (;;) {
        while (i < n && isBlank(line[i]))
            ++i;
        if (i == n)
            return true;
        if (line[i] == ',') {
            if (pendingComma || fields.empty())
                return false;
            pendingComma = true;
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < n && !isBlank(line[i]) && line[i] != ',')
            ++i;
        fields.emplace_back(line.data() + start, i - start);
        pendingComma = false;
    }
}

// A plain decimal number: optional sign, digits with at most one ".", optional
// exponent. Words such as "nan" or "inf", hexadecimal, and values outside the range
// of a double fail: beyond the largest double (overflow), or not 0 and nearer 0 than
// to the smallest subnormal double (underflow: a tiny stiffness read as 0 would mean
// free).
// Every number accepted is the correctly rounded double of its text, however many
// digits it has. A number of at most 19 significant digits whose value is a whole
// number below 2^53 times a power of ten up to 10^22 either way (every number a data
// file ordinarily holds) is one multiplication or division of two exact doubles,
// correctly rounded like from_chars, which takes the others.
bool parseNumber(std::string_view t, double &value)
{
    std::size_t i = 0;
    const std::size_t n = t.size();
    bool negative = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    std::size_t digits = 0;
    std::uint64_t mantissa = 0; // the significant digits taken
    int taken = 0;              // how many (leading zeros not counted)
    std::int64_t scale = 0;     // the power of ten the mantissa stands for
    bool exact = true;          // no digit was left out of the mantissa
    std::int64_t lead = 0;      // the power of ten of the first digit that is not 0
    bool nonZero = false;       // a digit that is not 0
    auto take = [&](char c, bool fraction) {
        if (c != '0' && !nonZero) {
            nonZero = true;
            lead = fraction ? scale - 1 : 0; // integer digits: counted below
        } else if (nonZero && !fraction) {
            ++lead;
        }
        if (taken < 19) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            if (mantissa != 0)
                ++taken;
            if (fraction)
                --scale;
        } else if (c != '0') {
            exact = false;
        } else if (!fraction) {
            ++scale;
        }
    };
    while (i < n && isDigit(t[i])) {
        take(t[i], false);
        ++i;
        ++digits;
    }
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && isDigit(t[i])) {
            take(t[i], true);
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    // The exponent stops growing past 10^15: no text is long enough for its digits to
    // bring such a power of ten back into the range of a double.
    std::int64_t exponent = 0;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool minus = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) {
            minus = t[i] == '-';
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < n && isDigit(t[i])) {
            if (exponent < 1000000000000000)
                exponent = exponent * 10 + (t[i] - '0');
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
        if (minus)
            exponent = -exponent;
    }
    if (i != n)
        return false;
    static constexpr double Powers[] = {1E0,  1E1,  1E2,  1E3,  1E4,  1E5,  1E6,  1E7,  1E8,  1E9,  1E10, 1E11,
                                        1E12, 1E13, 1E14, 1E15, 1E16, 1E17, 1E18, 1E19, 1E20, 1E21, 1E22};
    const std::int64_t power = scale + exponent;
    if (exact && mantissa <= (std::uint64_t{1} << 53) && power >= -22 && power <= 22) {
        const double m = static_cast<double>(mantissa);
        const double v = power >= 0 ? m * Powers[power] : m / Powers[-power];
        value = negative ? -v : v;
        return true;
    }
    // The value lies within [10^(lead + exponent), 10^(lead + exponent + 1)): far
    // outside the doubles (below 10^-400, from 10^309 on) it is refused as it stands.
    if (nonZero && (lead + exponent > 308 || lead + exponent < -400))
        return false;
    // from_chars takes no leading "+"; keep the "-"
    const char *first = t.data() + (t[0] == '+' ? 1 : 0);
    const char *last = t.data() + n;
    double v = 0;
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v))
        return false;
    if (nonZero && v == 0.0)
        return false; // underflow: a text that is not 0 is never read as 0
    value = v;
    return true;
}

// The single-precision value of v, widened back; false when v does not fit.
bool toSingle(double v, double &out)
{
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
        return false;
    out = static_cast<double>(static_cast<float>(v));
    return true;
}

bool isWhole(double v) { return std::floor(v) == v; }

// A spring value: exactly -1 (rigid) or not negative.
bool springOk(double k) { return k == -1.0 || k >= 0.0; }

class Reader {
public:
    Reader(ByteSource &source, DirectData &out) : lines_(source), d_(out) {}

    bool run()
    {
        d_ = DirectData();

        // 1. title, units, header
        if (!skip(3))
            return false;

        // 2. NB, E, G
        double f[9];
        if (!readFields(3, f) || !isWhole(f[0]))
            return fail(Err_ReadFailure);
        const double nbValue = f[0];
        d_.E = f[1];
        d_.G = f[2];
        if (nbValue < 50 || nbValue > 300)
            return fail(Err_NbElements);
        if (d_.E < 999.9 || d_.E > 1.0001E+07)
            return fail(Err_Young);
        const double ratio = d_.G / d_.E;
        if (ratio > 0.50005 || ratio < 0.09999)
            return fail(Err_ShearRatio);
        const int nb = static_cast<int>(nbValue);

        // 3.
        d_.Elements.reserve(static_cast<std::size_t>(nb));
        d_.Nodes.reserve(static_cast<std::size_t>(nb) + 1);
        d_.Moments.reserve(static_cast<std::size_t>(nb));
        if (!skip(1))
            return false;
        float ltot = 0;

        // 4. element lines
        for (int i = 1; i <= nb; ++i) {
            if (!readFields(9, f) || !isWhole(f[0]))
                return fail(Err_ReadFailure);
            VRX_ElementLine e;
            if (!toSingle(f[1], e.L) || !toSingle(f[2], e.Iz) || !toSingle(f[3], e.It)
                || !toSingle(f[4], e.Iw) || !toSingle(f[5], e.Betaz))
                return fail(Err_ReadFailure);
            e.Kt = f[6];
            e.Kvp = f[7];
            e.Ktp = f[8];
            const float L = static_cast<float>(e.L);
            const float Iz = static_cast<float>(e.Iz);
            const float It = static_cast<float>(e.It);
            const float Iw = static_cast<float>(e.Iw);
            const float betaz = static_cast<float>(e.Betaz);
            if (f[0] != i)
                return fail(Err_ElementNumber);
            if (L < 0.9999f || L > 300.03f)
                return fail(Err_ElementLength);
            if (Iz < 9.999E-05f || Iz > 1.0001E+10f)
                return fail(Err_Inertia);
            if (It < 9.999E-04f || It > 1.0001E+10f)
                return fail(Err_Inertia);
            if (Iw < 0.0f || Iw > 1.0001E+15f)
                return fail(Err_Warping);
            if (std::fabs(betaz) > 150.015f)
                return fail(Err_Monosymmetry);
            if (!springOk(e.Kt) || !springOk(e.Kvp) || !springOk(e.Ktp))
                return fail(Err_ElementSpring);
            ltot += L;
            d_.Elements.push_back(e);
        }

        // 5. node lines
        if (!skip(1))
            return false;
        for (int i = 1; i <= nb + 1; ++i) {
            if (!readFields(6, f) || !isWhole(f[0]))
                return fail(Err_ReadFailure);
            VRX_NodeLine n;
            n.Rv = f[1];
            n.Rt = f[2];
            n.Rvp = f[3];
            n.Rtp = f[4];
            if (!toSingle(f[5], n.z))
                return fail(Err_ReadFailure);
            if (f[0] != i)
                return fail(Err_ReadFailure);
            if (!springOk(n.Rv) || !springOk(n.Rt) || !springOk(n.Rvp) || !springOk(n.Rtp))
                return fail(Err_NodeSpring);
            d_.Nodes.push_back(n);
        }

        // 6. moment lines
        if (!skip(1))
            return false;
        bool allZero = true;
        for (int i = 1; i <= nb; ++i) {
            if (!readFields(3, f) || !isWhole(f[0]))
                return fail(Err_ReadFailure);
            VRX_MomentLine m;
            if (!toSingle(f[1], m.M1) || !toSingle(f[2], m.M2))
                return fail(Err_ReadFailure);
            if (f[0] != i)
                return fail(Err_MomentNumber);
            if (m.M1 != 0 || m.M2 != 0)
                allZero = false;
            d_.Moments.push_back(m);
        }
        if (allZero)
            return fail(Err_MomentsZero);

        // 7. NF, NQ
        if (!skip(2))
            return false;
        if (!readFields(2, f) || !isWhole(f[0]) || !isWhole(f[1]))
            return fail(Err_ReadFailure);
        if (f[0] < 0 || f[0] > nb + 1)
            return fail(Err_NbPointLoads);
        if (f[1] < 0 || f[1] > 10)
            return fail(Err_NbDistLoads);
        const int nf = static_cast<int>(f[0]);
        const int nq = static_cast<int>(f[1]);

        // 8. point loads
        if (nf > 0) {
            if (!skip(1))
                return false;
            d_.PointLoads.reserve(static_cast<std::size_t>(nf));
            for (int k = 1; k <= nf; ++k) {
                if (!readFields(3, f))
                    return fail(Err_ReadFailure);
                VRX_PointLoadLine p;
                if (!toSingle(f[0], p.F) || !toSingle(f[1], p.x) || !toSingle(f[2], p.zF))
                    return fail(Err_ReadFailure);
                p.x = snapToEnd(p.x, ltot);
                d_.PointLoads.push_back(p);
                const float x = static_cast<float>(p.x);
                if (x < 0.0f || x > ltot)
                    return fail(Err_ReadFailure);
            }
        }

        // 9. distributed loads
        if (nq > 0) {
            if (!skip(1))
                return false;
            d_.DistLoads.reserve(static_cast<std::size_t>(nq));
            for (int k = 1; k <= nq; ++k) {
                if (!readFields(5, f))
                    return fail(Err_ReadFailure);
                VRX_DistLoadLine q;
                if (!toSingle(f[0], q.q1) || !toSingle(f[1], q.x1) || !toSingle(f[2], q.q2)
                    || !toSingle(f[3], q.x2) || !toSingle(f[4], q.zq))
                    return fail(Err_ReadFailure);
                const float x1 = static_cast<float>(q.x1);
                if (x1 < 0.0f || x1 >= static_cast<float>(q.x2) - ltot / 100.0f) {
                    d_.DistLoads.push_back(q);
                    return fail(Err_DistLoadStart);
                }
                q.x2 = snapToEnd(q.x2, ltot);
                d_.DistLoads.push_back(q);
                const float x2 = static_cast<float>(q.x2);
                if (x2 < 0.0f || x2 > ltot)
                    return fail(Err_DistLoadEnd);
            }
        }

        // 10. anything after the last load line is never read
        return true;
    }

private:
    bool fail(int code)
    {
        status_ = code;
        return false;
    }

public:
    int status_ = Err_ReadFailure; // the first failed check

    bool skip(int count)
    {
        for (int k = 0; k < count; ++k)
            if (!lines_.next(line_))
                return fail(Err_ReadFailure);
        return true;
    }

    // Reads the next line and its first `count` fields as numbers.
    bool readFields(int count, double *values)
    {
        if (!lines_.next(line_) || !splitFields(line_, fields_))
            return false;
        if (fields_.size() < static_cast<std::size_t>(count))
            return false;
        for (int k = 0; k < count; ++k)
            if (!parseNumber(fields_[static_cast<std::size_t>(k)], values[k]))
                return false;
        return true;
    }

    // An abscissa strictly within 1 % of the beam's end is taken at the end.
    static double snapToEnd(double x, float ltot)
    {
        const double end = static_cast<double>(ltot);
        if (x > 0.99 * end && x < 1.01 * end)
            return end;
        return x;
    }

    LineSource lines_;
    DirectData &d_;
    std::string line_;
    std::vector<std::string_view> fields_;
};

// The editor's reading: fields kept as texts, only the counts and lengths checked.
class FieldReader {
public:
    FieldReader(ByteSource &source, DirectDataFields &out) : lines_(source), d_(out) {}

    bool run()
    {
        d_ = DirectDataFields();
        if (!skip(3) || !next(3))
            return false;
        double nb = 0;
        if (!parseNumber(fields_[0], nb) || !isWhole(nb))
            return false;
        if (nb < 50 || nb > 300) {
            status_ = Err_NbElements;
            return false;
        }
        d_.NB = static_cast<int>(nb);
        d_.E = std::string(fields_[1]);
        d_.G = std::string(fields_[2]);

        double L = 0;
        if (!skip(1) || !block(d_.Elements, d_.NB, 9, 1))
            return false;
        for (const std::vector<std::string> &e : d_.Elements)
            if (!ParseFileNumber(e[0], L))
                return false;
        if (!skip(1) || !block(d_.Nodes, d_.NB + 1, 6, 1))
            return false;
        if (!skip(1) || !block(d_.Moments, d_.NB, 3, 1))
            return false;

        if (!skip(2) || !next(2))
            return false;
        double nf = 0, nq = 0;
        if (!parseNumber(fields_[0], nf) || !parseNumber(fields_[1], nq) || !isWhole(nf) || !isWhole(nq))
            return false;
        if (nf < 0 || nf > d_.NB + 1 || nq < 0 || nq > 10)
            return false;
        if (nf > 0 && (!skip(1) || !block(d_.PointLoads, static_cast<int>(nf), 3, 0)))
            return false;
        if (nq > 0 && (!skip(1) || !block(d_.DistLoads, static_cast<int>(nq), 5, 0)))
            return false;
        return true;
    }

    int status_ = Err_ReadFailure;

private:
    bool skip(int count)
    {
        for (int k = 0; k < count; ++k)
            if (!lines_.next(line_))
                return false;
        return true;
    }

    // The next line, split into at least `count` fields.
    bool next(int count)
    {
        return lines_.next(line_) && splitFields(line_, fields_)
            && fields_.size() >= static_cast<std::size_t>(count);
    }

    // `lines` lines of `count` fields each, kept from field `first` on.
    bool block(std::vector<std::vector<std::string>> &to, int lines, int count, int first)
    {
        to.reserve(static_cast<std::size_t>(lines));
        for (int i = 0; i < lines; ++i) {
            if (!next(count))
                return false;
            to.emplace_back(fields_.begin() + first, fields_.begin() + count);
        }
        return true;
    }

    LineSource lines_;
    DirectDataFields &d_;
    std::string line_;
    std::vector<std::string_view> fields_;
};

bool fieldsFrom(ByteSource &source, DirectDataFields &out, int *status)
{
    int code = Err_ReadFailure;
    bool ok = false;
    try {
        FieldReader reader(source, out);
        ok = reader.run();
        code = reader.status_;
    } catch (...) {
        ok = false; // out of memory
    }
    if (!ok) {
        out = DirectDataFields();
        if (status)
            *status = code;
    }
    return ok;
}

bool readFrom(ByteSource &source, DirectData &out, int *status)
{
    int code = Err_ReadFailure;
    bool ok = false;
    try {
        Reader reader(source, out);
        ok = reader.run();
        code = reader.status_;
    } catch (...) {
        // out of memory: the file could not be read
        ok = false;
        code = Err_ReadFailure;
    }
    if (!ok && status)
        *status = code;
    return ok;
}

} // namespace

bool ReadDirectData(const std::string &path, DirectData &out, int *status)
{
    FileSource file(path);
    if (!file.isOpen()) {
        out = DirectData();
        if (status)
            *status = Err_ReadFailure;
        return false;
    }
    return readFrom(file, out, status);
}

bool ReadDirectDataText(const std::string &text, DirectData &out, int *status)
{
    TextSource source(text);
    return readFrom(source, out, status);
}

bool ParseFileNumber(const std::string &text, double &value) { return parseNumber(text, value); }

bool ReadDirectDataFields(const std::string &path, DirectDataFields &out, int *status)
{
    FileSource file(path);
    if (!file.isOpen()) {
        out = DirectDataFields();
        if (status)
            *status = Err_ReadFailure;
        return false;
    }
    return fieldsFrom(file, out, status);
}

bool ReadDirectDataFieldsText(const std::string &text, DirectDataFields &out, int *status)
{
    TextSource source(text);
    return fieldsFrom(source, out, status);
}

} // namespace Mod_Vorlix
