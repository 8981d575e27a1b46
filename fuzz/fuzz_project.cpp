// Project data files (a project ".DAT" and the default data file Vorlix.DFT): the
// strict reader never fails on any bytes and refuses with a reason, leaving what it
// was given untouched; a file it accepts holds only values its lines may hold, and,
// written as the program writes it, reads back as the same description, whatever the
// decimal separator of the locale.
#include "FuzzCheck.h"

#include "core/NumberText.h"
#include "model/ProjectFile.h"

#include <cmath>
#include <cstdint>
#include <string>

using namespace Mod_Project;

namespace {

const char *const Separators[] = {".", ",", "\xD9\xAB"};

// The lists of the main window and the options: 7 durations, 6 tolerances, 5
// iteration limits, the element counts.
Project_Limits Limits() { return {7, 6, 5, {100, 120, 150, 200}}; }

// A text as it reads back once written, but for the blanks around it (a number's text
// loses them, a caption keeps them): a line break inside (a lone CR, which the reader
// keeps within its line) is written as a blank.
std::string Written(std::string t)
{
    for (char &c : t)
        if (c == '\r' || c == '\n')
            c = ' ';
    const std::size_t b = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
}

bool Same(const Project_Data &a, const Project_Data &b)
{
    if (a.Int != b.Int || a.Nodes != b.Nodes || a.Mode.size() != b.Mode.size() || a.Node_z != b.Node_z)
        return false;
    // the mode is written in single precision
    for (std::size_t i = 0; i < a.Mode.size(); ++i)
        if (static_cast<float>(a.Mode[i]) != static_cast<float>(b.Mode[i]))
            return false;
    for (int k = 0; k <= Nb_Lines; ++k)
        if (a.Text[k] != b.Text[k] && Written(a.Text[k]) != Written(b.Text[k]))
            return false;
    for (int k = 0; k <= Nb_Lines; ++k)
        if (!(a.Value[k] == b.Value[k]) && !(std::isnan(a.Value[k]) && std::isnan(b.Value[k])))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // the locale's separator chosen by the size, so that a file is its own input
    Mod_Vorlix::Decimal_Sep = Separators[size % 3];
    const std::string bytes(reinterpret_cast<const char *>(data), size);

    Project_Data read;
    read.Text[1] = "untouched";
    std::string why;
    if (!Parse_Project(bytes, Limits(), read, why)) {
        FUZZ_CHECK(!why.empty(), "a refusal without a reason");
        FUZZ_CHECK(read.Text[1] == "untouched" && read.Nodes == 0, "a refused file changed the description");
        Mod_Vorlix::Decimal_Sep = ".";
        return 0;
    }
    for (int k = 1; k <= Nb_Lines; ++k)
        FUZZ_CHECK(std::isfinite(read.Value[k]), "line %d holds %g", k, read.Value[k]);
    FUZZ_CHECK(read.Value[L_MaxMode] >= 0, "line 149 holds %g", read.Value[L_MaxMode]);
    if (read.Value[L_MaxMode] != 0) {
        FUZZ_CHECK(read.Nodes >= 2 && read.Mode.size() >= 4 * static_cast<std::size_t>(read.Nodes) + 1 &&
                       read.Node_z.size() >= static_cast<std::size_t>(read.Nodes) + 1,
                   "mode block of %d nodes", read.Nodes);
        bool any = false;
        for (double m : read.Mode) {
            FUZZ_CHECK(std::isfinite(m), "a mode component is %g", m);
            any = any || m != 0;
        }
        FUZZ_CHECK(any, "an all-zero mode accepted");
    }

    const std::string written = Project_Text(read);
    Project_Data again;
    FUZZ_CHECK(Parse_Project(written, Limits(), again, why), "written back, refused: %s", why.c_str());
    FUZZ_CHECK(Same(read, again), "written back, read as another description");
    // from then on the text is stable (the first write may turn a lone CR into a blank)
    const std::string second = Project_Text(again);
    Project_Data third;
    FUZZ_CHECK(Parse_Project(second, Limits(), third, why) && Project_Text(third) == second, "a third write differs");
    Mod_Vorlix::Decimal_Sep = ".";
    return 0;
}
