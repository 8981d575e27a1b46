// The section catalogue SECTION.DB: listing its series, reading the profiles of one
// series in increasing order of area, and the text of a profile's properties.
// Standard C++ only; nothing here shows a window, so that the reader can be run on any
// text.
//
// The file, as read: fields are separated by commas or line ends (CR LF, LF or CR); a
// field may stand in double quotes, which are dropped; blanks before a field are
// skipped; numbers use "." whatever the locale. A line that is exactly "1" once its
// blanks are trimmed opens a block (a series); every other line met while looking for
// one is skipped. The block goes on with two fields, the series name and its number of
// profiles n (on one line or two), then n profile lines of six fields: name, h, b, tw,
// tf, r in mm. Listing the series skips the n profile lines whole; reading a series
// reads its profiles field by field.
#pragma once

#include "model/SectionProps.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mod_Section {

// The most profiles a series may announce.
constexpr long Catalog_MaxProfiles = 1000;

// What is wrong with a catalogue. Every fault but BadRow leaves nothing to show.
enum class Catalog_Fault {
    None,
    Unreadable, // the file is missing or cannot be read
    NoSeries,   // no block in the whole file
    Truncated,  // the file ends inside a block (before its name, count or last profile)
    BadCount,   // a profile count that is not a whole number from 0 to Catalog_MaxProfiles
    BadField,   // a dimension that is not a finite number
    BadRow,     // a profile no section can have; it is left out, the others stay
};

// A fault and the line it concerns (from 1; 0 when no line applies). A truncated
// block is reported on the line of its profile count.
struct Catalog_Problem {
    Catalog_Fault Fault = Catalog_Fault::None;
    long Line = 0;
};

// The series of a catalogue, in file order; a name that opens several blocks is
// listed each time. With a fault the list is empty.
struct Catalog_SeriesList {
    std::vector<std::string> Names;
    Catalog_Problem Problem;
};

// The profiles of one series. Profiles holds entries 1..n in increasing order of the
// area key (entry 0 is unused and blank), each with its number as Name and its
// dimensions in cm. Only the first block of the series' name is read.
struct Catalog_Serie {
    bool Found = false;            // a block of that name exists
    std::vector<Type_ProfileDim> Profiles{1};
    Catalog_Problem Problem;       // a fault that leaves no profile
    std::vector<long> LeftOut;     // lines of the profiles left out (BadRow)
};

// Reads a whole file into `text`; false when it is missing or cannot be read.
bool Read_CatalogFile(const std::string &path, std::string &text);

// The series of the catalogue `text`.
Catalog_SeriesList List_Series(const std::string &text);

// The profiles of the first block named exactly `serie` (case included). A profile
// whose depth h is not 0 and whose b, tw or tf is <= 0, or whose h or r is negative,
// is left out and its line listed in LeftOut; a depth of 0 keeps the row (its
// properties are zeros).
Catalog_Serie Read_Serie(const std::string &text, const std::string &serie);

// The area key of a profile, single precision: the two flanges, the web between them
// and the four root fillets (4 - pi) r^2.
float Profile_AreaKey(const Type_ProfileDim &dims);

// Shell sort of an index on its keys: keys[1..n] and index[1..n] (entry 0 unused);
// fills index[i] = i, then reorders index so that keys[index[1..n]] ascend. Two equal
// keys are exchanged whenever they are compared, so the order of equal keys is the one
// this exact sequence of gaps and exchanges gives. The keys are not changed.
void Sort_ArrayIndex(int n, const std::vector<float> &keys, std::vector<std::int16_t> &index);

// `value` with `decimals` decimals (none and no separator for 0) and Decimal_Sep,
// right-aligned in `width` characters; a longer text is returned whole.
std::string FormatValue(double value, int decimals, int width);

// The sixteen lines of a profile's properties: label, FormatValue(value, 2, 16), unit;
// joined by CR LF, with no line end after the last.
std::string ProfileProperties_Text(const Type_ProfileProp &props);

} // namespace Mod_Section
