// Build tool: checks a readable language source and writes the scrambled language
// file the program reads, with CR LF line ends.
//   vorlix_msgtool SOURCE.txt OUTPUT.MSG
#include "core/LangFormat.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace Mod_Vorlix;

namespace {

bool ReadFile(const std::string &path, std::string &bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return !in.bad();
}

std::string WithCrLf(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 20);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n')
            out += '\r';
        out += text[i];
    }
    if (!out.empty() && out.back() != '\n')
        out += "\r\n";
    return out;
}

int Fail(const std::string &source, const std::string &why)
{
    std::cerr << source << ": " << why << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: vorlix_msgtool SOURCE.txt OUTPUT.MSG\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::string output = argv[2];

    std::string text;
    if (!ReadFile(source, text))
        return Fail(source, "cannot be read");
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    text = WithCrLf(text);

    std::vector<std::string> entries;
    std::string why;
    if (!Lang_ParseText(text, entries, &why))
        return Fail(source, why);
    // The shipped files are complete: an empty text would hide a message box.
    for (int i = 1; i <= Lang_EntryTotal; ++i)
        if (entries[static_cast<std::size_t>(i)].empty())
            return Fail(source, "entry " + std::to_string(i) + " is empty");
    // The language list reads only the first 100 bytes for the name.
    std::string name;
    if (!Lang_NameFromStart(text.substr(0, 100), name) || name != entries[1])
        return Fail(source, "the \"$1\" head and the language name must lie within the first 100 bytes");

    Lang_Scramble(text);
    const std::string temp = output + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            return Fail(output, "cannot be written");
        }
    }
    if (std::rename(temp.c_str(), output.c_str()) != 0) {
        std::remove(temp.c_str());
        return Fail(output, "cannot be written");
    }
    return 0;
}
