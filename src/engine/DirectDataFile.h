// The direct-data file (".VRX"): one beam described element by element in daN and cm.
// The main window writes it before every computation, the direct data editor reads and
// writes it, and the engine reads and checks it before it builds its model.
//
// Values are held in double precision as the writers hold them. After reading, the
// fields that the engine keeps in single precision (marked "single") hold exactly the
// single-precision value of the file's number, so that a caller can narrow them to
// float without a second rounding.
#pragma once

#include <string>
#include <vector>

namespace Mod_Vorlix {

// One element, joining node i and node i + 1.
struct VRX_ElementLine {
    double L = 0;     // length, cm (single)
    double Iz = 0;    // cm4 (single)
    double It = 0;    // cm4 (single)
    double Iw = 0;    // cm6 (single)
    double Betaz = 0; // monosymmetry constant, cm (single)
    // Connection springs between the element's start and its start node: -1 rigid,
    // 0 none, > 0 a stiffness. Kt and Kvp in daN.cm/rd, Ktp in daN.cm3/rd.
    double Kt = -1;
    double Kvp = -1;
    double Ktp = -1;
};

// One node's restraints: springs as for elements (Rv in daN/cm, Rt and Rvp in
// daN.cm/rd, Rtp in daN.cm3/rd) acting at the height z on the section.
struct VRX_NodeLine {
    double Rv = 0;
    double Rt = 0;
    double Rvp = 0;
    double Rtp = 0;
    double z = 0; // cm from the shear centre, positive upwards (single)
};

// Bending moments at an element's start and end nodes, daN.cm (single).
struct VRX_MomentLine {
    double M1 = 0;
    double M2 = 0;
};

// A point force F (daN) at the abscissa x from the beam's start, acting at height zF
// (cm). All single.
struct VRX_PointLoadLine {
    double F = 0;
    double x = 0;
    double zF = 0;
};

// A trapezoidal load from q1 at x1 to q2 at x2 (daN/cm, cm), acting at height zq.
// All single.
struct VRX_DistLoadLine {
    double q1 = 0;
    double x1 = 0;
    double q2 = 0;
    double x2 = 0;
    double zq = 0;
};

// A whole file. The counts NB, NF and NQ are the sizes of the lists; a consistent
// file has NB elements, NB + 1 nodes and NB moment lines.
struct DirectData {
    double E = 0; // daN/cm2
    double G = 0; // daN/cm2
    std::vector<VRX_ElementLine> Elements;
    std::vector<VRX_NodeLine> Nodes;
    std::vector<VRX_MomentLine> Moments;
    std::vector<VRX_PointLoadLine> PointLoads;
    std::vector<VRX_DistLoadLine> DistLoads;

    int NB() const { return static_cast<int>(Elements.size()); }
    int NF() const { return static_cast<int>(PointLoads.size()); }
    int NQ() const { return static_cast<int>(DistLoads.size()); }
};

// Reads and checks a direct-data file. On success returns true with the file in `out`
// and leaves *status as it was. On failure returns false with *status (when given)
// set to the status of the first failed check (Tab_ErrCodes: 1 for a file that cannot
// be opened or read, ends early or holds a malformed field, a wrong node number or a
// point load outside the beam; 102 to 116 and 120 for the data checks), whose message
// is Msg_DataFileError; `out` then holds what was read before the failure.
// Point-load abscissae and distributed-load ends within 1 % of the beam's end are
// moved onto the end.
bool ReadDirectData(const std::string &path, DirectData &out, int *status = nullptr);

// The same checks on the text of a file.
bool ReadDirectDataText(const std::string &text, DirectData &out, int *status = nullptr);

// The number test of direct-data files: a plain decimal number with "." as decimal
// mark (optional sign, digits with at most one ".", optional exponent), read as the
// correctly rounded double of its text however many digits it has; words such as
// "nan" or "inf", hexadecimal, values that overflow (beyond the largest double) and
// values that underflow (not 0, yet nearer 0 than to the smallest subnormal double, so
// that they would be read as 0) are not numbers.
bool ParseFileNumber(const std::string &text, double &value);

// A direct-data file as the texts of its fields, for the direct data editor, which
// opens the files the engine refuses so that they can be mended. Each list holds one
// entry per line of its block with the line's fields in file order, the element and
// node numbers left out (they are not read): elements L, Iz, It, Iw, Betaz, Kt, Kvp,
// Ktp; nodes Rv, Rt, Rvp, Rtp, z; moments M1, M2; point loads F, x, zF; distributed
// loads q1, x1, q2, x2, zq. Fields keep their text as it stands in the file.
struct DirectDataFields {
    int NB = 0;
    std::string E, G;
    std::vector<std::vector<std::string>> Elements;
    std::vector<std::vector<std::string>> Nodes;
    std::vector<std::vector<std::string>> Moments;
    std::vector<std::vector<std::string>> PointLoads;
    std::vector<std::vector<std::string>> DistLoads;
};

// Reads a direct-data file as texts with the reader's lines and fields, checking only
// what the editor needs: every line holds its fields; NB a whole number; every element
// length a number; NF and NQ whole numbers with 0 <= NF <= NB + 1 and 0 <= NQ <= 10.
// Nothing else is checked, nothing is moved. On failure returns false with *status
// set to Err_NbElements (102) for NB outside 50..300, else to Err_ReadFailure (1);
// `out` is then empty.
bool ReadDirectDataFields(const std::string &path, DirectDataFields &out, int *status = nullptr);
bool ReadDirectDataFieldsText(const std::string &text, DirectDataFields &out, int *status = nullptr);

// Header texts of the two writers: the computation flow (headers with blanks) and the
// direct data editor (headers with commas, "Version" right after the title).
enum class VrxStyle { Flow, Editor };

struct VrxHeader {
    VrxStyle Style = VrxStyle::Flow;
    std::string AppTitle = "Vorlix";
    std::string Version = "1.0.0"; // major.minor.revision
};

// The text of a direct-data file, lines ended by CR LF. Every number of the data
// lines keeps at least one blank before it.
std::string DirectDataText(const DirectData &d, const VrxHeader &header = VrxHeader());

// Whether a model can be written: false, with a message in *error (when given), when
// its counts do not agree (NB + 1 nodes, NB moment lines) or it holds a value that is
// not a finite number.
bool CheckDirectData(const DirectData &d, std::string *error);

} // namespace Mod_Vorlix
