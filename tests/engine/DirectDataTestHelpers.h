// Models and text edits shared by the direct-data file tests.
#pragma once

#include "engine/DirectDataFile.h"

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace DirectDataTest {

using namespace Mod_Vorlix;

// IPE 300 (Iz 603.8 cm4, It 20.12 cm4, Iw 125900 cm6) on fork supports, NB = 50
// elements of 20 cm (Ltot = 1000 cm exactly in single precision), uniform moment,
// one point load and one distributed load.
inline DirectData BaseModel(int nb = 50, double length = 20.0)
{
    DirectData d;
    d.E = 2100000;
    d.G = 807700;
    for (int i = 0; i < nb; ++i) {
        VRX_ElementLine e;
        e.L = length;
        e.Iz = 603.8;
        e.It = 20.12;
        e.Iw = 125900;
        e.Betaz = 0;
        d.Elements.push_back(e);
        d.Moments.push_back({100000, 100000});
    }
    for (int i = 0; i <= nb; ++i) {
        VRX_NodeLine n;
        if (i == 0 || i == nb)
            n.Rv = n.Rt = -1;
        d.Nodes.push_back(n);
    }
    d.PointLoads.push_back({-1000, 500, 15});
    d.DistLoads.push_back({-1, 0, -1, 1000, 0});
    return d;
}

// The beam length Ltot: the single-precision sum of the element lengths in element
// order, as the reader forms it for its abscissa checks.
inline float TotalLength(const DirectData &d)
{
    float total = 0;
    for (const VRX_ElementLine &e : d.Elements)
        total += static_cast<float>(e.L);
    return total;
}

// Whether a status is one of the direct-data reader's (1 and 102 to 120).
inline bool IsDataFileStatus(int code)
{
    return code == 1 || (code >= 102 && code <= 116) || code == 120;
}

// The lines of a file text (line ends removed) and back, for editing single fields.
class Lines {
public:
    Lines(const std::string &text, const DirectData &d) : nb_(d.NB()), nf_(d.NF())
    {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines_.push_back(line);
            start = end + 1;
        }
    }

    // Line numbers (0-based) of the data lines.
    int counts() const { return 3; }
    int element(int i) const { return 4 + i; }
    int node(int i) const { return 5 + nb_ + i; }
    int moment(int i) const { return 7 + 2 * nb_ + i; }
    int loadCounts() const { return 10 + 3 * nb_; }
    int pointHeader() const { return loadCounts() + 1; }
    int pointLoad(int k) const { return pointHeader() + 1 + k; } // k from 0
    int distHeader() const { return loadCounts() + 1 + (nf_ > 0 ? nf_ + 1 : 0); }
    int distLoad(int k) const { return distHeader() + 1 + k; } // k from 0
    int size() const { return static_cast<int>(lines_.size()); }

    std::string &operator[](int n) { return lines_.at(static_cast<std::size_t>(n)); }

    // Replaces field k (0-based) of line n; the line is rewritten with single blanks.
    void setField(int n, int k, const std::string &text)
    {
        std::vector<std::string> f = fields(n);
        f.at(static_cast<std::size_t>(k)) = text;
        std::string out;
        for (const std::string &s : f)
            out += (out.empty() ? "" : " ") + s;
        (*this)[n] = out;
    }

    std::vector<std::string> fields(int n)
    {
        std::istringstream in((*this)[n]);
        std::vector<std::string> f;
        std::string s;
        while (in >> s)
            f.push_back(s);
        return f;
    }

    void truncate(int count) { lines_.resize(static_cast<std::size_t>(count)); }
    void erase(int n) { lines_.erase(lines_.begin() + n); }

    std::string text(const char *eol = "\r\n") const
    {
        std::string t;
        for (const std::string &l : lines_)
            t += l + eol;
        return t;
    }

private:
    int nb_;
    int nf_;
    std::vector<std::string> lines_;
};

} // namespace DirectDataTest
