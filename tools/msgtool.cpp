// Build tool: checks a readable language source and writes the scrambled language
// file the program reads, with CR LF line ends; or, with --own-messages, a C++ source
// holding the source's own messages, which the program falls back on when a language
// file comes without them.
//   vorlix_msgtool SOURCE.txt OUTPUT.MSG
//   vorlix_msgtool --own-messages SOURCE.txt OUTPUT.cpp
#include "core/LangFormat.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace Mod_Vorlix;

namespace {

// Reads the whole file; on a refusal `why` is the system's reason, read at once.
bool ReadFile(const std::string &path, std::string &bytes, std::string &why)
{
    std::FILE *in = std::fopen(path.c_str(), "rb");
    if (!in) {
        why = std::strerror(errno);
        return false;
    }
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.append(buffer, n);
    const bool failed = std::ferror(in) != 0;
    if (failed)
        why = std::strerror(errno);
    std::fclose(in);
    return !failed;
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

// A C++ string literal of the bytes: printable ASCII as it is, every other byte as an
// octal escape.
std::string Literal(const std::string &bytes)
{
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\' || c == '?') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char esc[5];
            std::snprintf(esc, sizeof esc, "\\%03o", c);
            out += esc;
        }
    }
    return out + '"';
}

// Writes `bytes` to `output` through a temporary file beside it, made new under a name
// of its own (never a file or link found there), then renamed into place. On a refusal,
// `why` is the system's reason of the call that failed, read at once.
bool WriteWhole(const std::string &output, const std::string &bytes, std::string &why)
{
    std::string temp = output + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    // mkstemp makes it private; the language file is read like any other build output
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
    if (!ok)
        why = std::strerror(errno);
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            why = n < 0 ? std::strerror(errno) : "nothing written";
            ok = false;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    if (::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), output.c_str()) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

int Write(const std::string &output, const std::string &bytes)
{
    std::string why;
    return WriteWhole(output, bytes, why) ? 0 : Fail(output, "cannot be written: " + why);
}

std::string OwnMessagesSource(const std::vector<std::string> &entries)
{
    std::string s = "// Written by vorlix_msgtool from the English language source: the program's own\n"
                    "// messages, for a language file that comes without them.\n"
                    "namespace Mod_Vorlix {\n"
                    "extern const char *const Own_MessagesEnglish[];\n"
                    "extern const int Own_MessagesEnglishCount;\n"
                    "const char *const Own_MessagesEnglish[] = {\n";
    const int first = static_cast<int>(entries.size()) - Lang_OwnMessagesCount;
    for (int i = 0; i < Lang_OwnMessagesCount; ++i)
        s += "    " + Literal(entries[static_cast<std::size_t>(first + i)]) + ",\n";
    s += "};\nconst int Own_MessagesEnglishCount = " + std::to_string(Lang_OwnMessagesCount) + ";\n}\n";
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    const bool ownMessages = argc == 4 && std::string(argv[1]) == "--own-messages";
    if (argc != 3 && !ownMessages) {
        std::cerr << "usage: vorlix_msgtool SOURCE.txt OUTPUT.MSG\n"
                     "       vorlix_msgtool --own-messages SOURCE.txt OUTPUT.cpp\n";
        return 2;
    }
    const std::string source = argv[ownMessages ? 2 : 1];
    const std::string output = argv[ownMessages ? 3 : 2];

    std::string text, readWhy;
    if (!ReadFile(source, text, readWhy))
        return Fail(source, "cannot be read: " + readWhy);
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    text = WithCrLf(text);

    std::vector<std::string> entries;
    std::string why;
    bool ownMissing = false;
    if (!Lang_ParseText(text, entries, &why, &ownMissing))
        return Fail(source, why);
    // The shipped files carry every section, the program's own messages included.
    if (ownMissing)
        return Fail(source, "the text ends after " + std::to_string(Lang_OwnMessagesSection) + " of the " +
                                std::to_string(Lang_SectionCount) + " sections");
    // The shipped files are complete: an empty text would hide a message box.
    for (int i = 1; i <= Lang_EntryTotal; ++i)
        if (entries[static_cast<std::size_t>(i)].empty())
            return Fail(source, "entry " + std::to_string(i) + " is empty");
    // The language list reads only the first 100 bytes for the name.
    std::string name;
    if (!Lang_NameFromStart(text.substr(0, 100), name) || name != entries[1])
        return Fail(source, "the \"$1\" head and the language name must lie within the first 100 bytes");

    if (ownMessages)
        return Write(output, OwnMessagesSource(entries));
    Lang_Scramble(text);
    return Write(output, text);
}
