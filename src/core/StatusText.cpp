#include "core/StatusText.h"

#include "core/Messages.h"

#include <algorithm>

namespace Mod_Vorlix {

namespace {

const std::string Separator = " - ";

bool IsMark(const std::string &t, std::size_t i)
{
    return t[i] == '%' && i + 1 < t.size() && (t[i + 1] == '1' || t[i + 1] == '2');
}

// The first place at or after `from` where `what` stands in the line, remembered per
// search: the places one search asks for only move forward as the line is read, so each
// search reads the line about once and the whole line's reading stays in proportion to
// its length.
class Finder {
public:
    // `searches` keys, from 0; each stands for one text.
    Finder(const std::string &line, std::size_t searches) : line_(line), known_(searches) {}

    std::size_t Find(std::size_t key, const std::string &what, std::size_t from)
    {
        Known &k = known_[key];
        // Valid while nothing lies between the place asked for before and the one found.
        if (k.asked != std::string::npos && k.asked <= from && (k.found == std::string::npos || from <= k.found))
            return k.found;
        k.asked = from;
        k.found = line_.find(what, from);
        return k.found;
    }

private:
    struct Known {
        std::size_t asked = std::string::npos, found = std::string::npos;
    };
    const std::string &line_;
    std::vector<Known> known_;
};

// A message taken apart once: its literal texts, and before each the mark (0 for "%1",
// 1 for "%2") that stands in front of it, or -1. As Msg_Args writes a message, only the
// first "%1" and the first "%2" are marks; a mark that stands again is literal text.
// Each part after a mark has a search of its own: `firstSearch` is the finder's key of
// the message's first one, the others follow it.
struct Parsed {
    struct Part {
        int mark = -1;
        std::string literal;
    };
    std::vector<Part> parts;
    int message = -1;
    std::size_t firstSearch = 0;
};

Parsed Parse(const std::string &t, int message)
{
    Parsed parsed;
    parsed.message = message;
    Parsed::Part part;
    bool seen[2] = {false, false};
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (IsMark(t, i) && !seen[t[i + 1] - '1']) {
            seen[t[i + 1] - '1'] = true;
            if (part.mark >= 0 || !part.literal.empty())
                parsed.parts.push_back(part);
            part = Parsed::Part();
            part.mark = t[i + 1] - '1';
            ++i;
            continue;
        }
        part.literal += t[i];
    }
    if (part.mark >= 0 || !part.literal.empty())
        parsed.parts.push_back(part);
    return parsed;
}

// Where a status code written after a message (" (106)", as a failure's status carries
// the code its message refers to) ends, when one stands at `p`; `p` itself when none.
std::size_t CodeEnd(const std::string &line, std::size_t p)
{
    if (line.compare(p, 2, " (") != 0)
        return p;
    std::size_t q = p + 2;
    while (q < line.size() && q - (p + 2) < 6 && line[q] >= '0' && line[q] <= '9')
        ++q;
    if (q == p + 2 || q >= line.size() || line[q] != ')')
        return p;
    return q + 1;
}

// Whether `line` from `at` begins with message `m` (its marks standing for any text,
// the last one running to the next separator or the end), ending at a separator or the
// end of the line. Sets *end and the arguments on success. Each search of the message
// goes through `finder` under its own key, so that a remembered place always belongs to
// the text it was found for.
bool MatchAt(const std::string &line, std::size_t at, const Parsed &m, Finder &finder, std::size_t *end,
             std::string *a1, std::string *a2, std::string *code)
{
    std::size_t p = at, search = m.firstSearch;
    // Where each argument lies; copied only once the whole message matches.
    std::size_t argAt[2] = {0, 0}, argLength[2] = {0, 0};
    for (const Parsed::Part &part : m.parts) {
        if (part.mark >= 0) {
            std::size_t found;
            if (part.literal.empty()) {
                found = finder.Find(search++, Separator, p);
                if (found == std::string::npos)
                    found = line.size();
            } else {
                found = finder.Find(search++, part.literal, p);
                if (found == std::string::npos)
                    return false;
            }
            if (found == p)
                return false; // a mark stands for some text
            argAt[part.mark] = p;
            argLength[part.mark] = found - p;
            p = found;
        } else if (line.compare(p, part.literal.size(), part.literal) != 0) {
            return false;
        }
        p += part.literal.size();
    }
    // The message may carry its status code.
    const std::size_t codeEnd = CodeEnd(line, p);
    if (codeEnd != line.size() && line.compare(codeEnd, Separator.size(), Separator) != 0)
        return false;
    *end = codeEnd;
    *a1 = line.substr(argAt[0], argLength[0]);
    *a2 = line.substr(argAt[1], argLength[1]);
    *code = codeEnd > p ? line.substr(p + 2, codeEnd - p - 3) : std::string();
    return true;
}

// A message worth recognising: some words of its own, not just marks.
bool Recognisable(const Parsed &m)
{
    std::size_t letters = 0;
    for (const Parsed::Part &part : m.parts)
        letters += part.literal.size() - static_cast<std::size_t>(std::count(part.literal.begin(), part.literal.end(), ' '));
    return letters >= 3;
}

} // namespace

std::vector<Status_Piece> Status_Pieces(const std::string &line,
                                        const std::vector<std::vector<std::string>> &tables)
{
    std::vector<Status_Piece> pieces;
    // The messages worth looking for, once; each has its own searches in the finder.
    std::vector<Parsed> candidates;
    std::size_t searches = 0;
    for (const std::vector<std::string> &table : tables)
        for (std::size_t m = 0; m < table.size(); ++m) {
            Parsed parsed = Parse(table[m], static_cast<int>(m));
            if (!Recognisable(parsed))
                continue;
            parsed.firstSearch = searches;
            for (const Parsed::Part &part : parsed.parts)
                searches += part.mark >= 0 ? 1 : 0;
            candidates.push_back(std::move(parsed));
        }
    Finder finder(line, searches);
    std::size_t at = 0;
    while (at < line.size()) {
        Status_Piece best;
        std::size_t bestEnd = at;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            const Parsed::Part &first = candidates[c].parts.front();
            if (first.mark < 0 && first.literal[0] != line[at])
                continue; // the quick refusal of most messages at most places
            std::size_t end = 0;
            std::string a1, a2, code;
            if (MatchAt(line, at, candidates[c], finder, &end, &a1, &a2, &code) && end > bestEnd) {
                bestEnd = end;
                best.Message = candidates[c].message;
                best.Arg1 = a1;
                best.Arg2 = a2;
                best.Code = code;
                best.Text = line.substr(at, end - at);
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

std::string Status_WithCode(const std::string &message, const std::string &code)
{
    return message + " (" + code + ")";
}

std::string Status_Write(const std::vector<Status_Piece> &pieces, const std::vector<std::string> &table)
{
    std::string line;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k > 0)
            line += Separator;
        const Status_Piece &p = pieces[k];
        if (p.Message < 0 || static_cast<std::size_t>(p.Message) >= table.size() || table[p.Message].empty()) {
            line += p.Text;
            continue;
        }
        const std::string message = Msg_Args(table[p.Message], p.Arg1, p.Arg2);
        line += p.Code.empty() ? message : Status_WithCode(message, p.Code);
    }
    return line;
}

} // namespace Mod_Vorlix
