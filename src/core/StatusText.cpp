#include "core/StatusText.h"

#include "core/Messages.h"

namespace Mod_Vorlix {

namespace {

const std::string Separator = " - ";

// Whether `line` from `at` begins with message text `t` (its "%1" and "%2" standing
// for any text, the last one running to the next separator or the end), ending at a
// separator or the end of the line. Sets *end and the arguments on success.
bool MatchAt(const std::string &line, std::size_t at, const std::string &t, std::size_t *end,
             std::string *a1, std::string *a2)
{
    std::size_t p = at, i = 0;
    std::string args[2];
    while (i < t.size()) {
        if (t[i] == '%' && i + 1 < t.size() && (t[i + 1] == '1' || t[i + 1] == '2')) {
            const int n = t[i + 1] - '1';
            i += 2;
            // The literal text after the mark, up to the next mark or the end.
            std::size_t next = i;
            while (next < t.size() && !(t[next] == '%' && next + 1 < t.size() && (t[next + 1] == '1' || t[next + 1] == '2')))
                ++next;
            const std::string literal = t.substr(i, next - i);
            std::size_t found;
            if (literal.empty()) {
                found = line.find(Separator, p);
                if (found == std::string::npos)
                    found = line.size();
            } else {
                found = line.find(literal, p);
                if (found == std::string::npos)
                    return false;
            }
            if (found == p)
                return false; // a mark stands for some text
            args[n] = line.substr(p, found - p);
            p = found;
            continue;
        }
        if (p >= line.size() || line[p] != t[i])
            return false;
        ++p;
        ++i;
    }
    if (p != line.size() && line.compare(p, Separator.size(), Separator) != 0)
        return false;
    *end = p;
    *a1 = args[0];
    *a2 = args[1];
    return true;
}

// A message worth recognising: some words of its own, not just marks.
bool Recognisable(const std::string &t)
{
    std::size_t letters = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '%' && i + 1 < t.size() && (t[i + 1] == '1' || t[i + 1] == '2')) {
            ++i;
            continue;
        }
        if (t[i] != ' ')
            ++letters;
    }
    return letters >= 3;
}

} // namespace

std::vector<Status_Piece> Status_Pieces(const std::string &line,
                                        const std::vector<std::vector<std::string>> &tables)
{
    std::vector<Status_Piece> pieces;
    std::size_t at = 0;
    while (at < line.size()) {
        Status_Piece best;
        std::size_t bestEnd = at;
        for (const std::vector<std::string> &table : tables) {
            for (std::size_t m = 0; m < table.size(); ++m) {
                if (!Recognisable(table[m]))
                    continue;
                std::size_t end = 0;
                std::string a1, a2;
                if (MatchAt(line, at, table[m], &end, &a1, &a2) && end > bestEnd) {
                    bestEnd = end;
                    best.Message = static_cast<int>(m);
                    best.Arg1 = a1;
                    best.Arg2 = a2;
                    best.Text = line.substr(at, end - at);
                }
            }
        }
        if (best.Message < 0) {
            std::size_t end = line.find(Separator, at);
            if (end == std::string::npos)
                end = line.size();
            best.Text = line.substr(at, end - at);
            bestEnd = end;
        }
        pieces.push_back(best);
        at = bestEnd;
        if (at < line.size())
            at += Separator.size();
        if (at == line.size() && bestEnd < line.size())
            pieces.push_back(Status_Piece()); // a line that ends with the separator
    }
    return pieces;
}

std::string Status_Write(const std::vector<Status_Piece> &pieces, const std::vector<std::string> &table)
{
    std::string line;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k > 0)
            line += Separator;
        const Status_Piece &p = pieces[k];
        if (p.Message >= 0 && static_cast<std::size_t>(p.Message) < table.size() && !table[p.Message].empty())
            line += Msg_Args(table[p.Message], p.Arg1, p.Arg2);
        else
            line += p.Text;
    }
    return line;
}

} // namespace Mod_Vorlix
