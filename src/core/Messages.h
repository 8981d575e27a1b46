// The message table: one string per role, filled from the current language file.
// Standard C++ only, so that the engine can report with the same texts.
#pragma once

#include "core/LangFormat.h"

#include <string>

namespace Mod_Vorlix {

extern std::string Msg_Assembling; // slot 0
extern std::string Msg_Stopped; // slot 1
extern std::string Msg_MmaxZero; // slot 2
extern std::string Msg_Finished; // slot 3
extern std::string Msg_Rep_Continuous; // slot 4
extern std::string Msg_Converged; // slot 5
extern std::string Msg_Rep_Tolerance; // slot 6
extern std::string Msg_Preparing; // slot 7
extern std::string Msg_CurrentValue; // slot 8
extern std::string Msg_DefaultData; // slot 9
extern std::string Msg_Rep_DistLoad; // slot 10
extern std::string Msg_WaitEdit; // slot 11
extern std::string Msg_Results; // slot 12
extern std::string Msg_NoEigenmode; // slot 13
extern std::string Msg_Rep_Psi; // slot 14
extern std::string Msg_Rep_xf2; // slot 15
extern std::string Msg_ReadError; // slot 16
extern std::string Msg_ComputingMode; // slot 17
extern std::string Msg_Rep_mucr; // slot 18
extern std::string Msg_Fixed; // slot 19
extern std::string Msg_Rep_SupportEE; // slot 20
extern std::string Msg_Rep_SupportEL; // slot 21
extern std::string Msg_Rep_SupportEA; // slot 22
extern std::string Msg_Rep_tf; // slot 23
extern std::string Msg_Rep_bf; // slot 24
extern std::string Msg_Rep_vp; // slot 25
extern std::string Msg_ContinuousFixed; // slot 26
extern std::string Msg_Free; // slot 27
extern std::string Msg_Rep_SupportAA; // slot 28
extern std::string Msg_NbElementsRange; // slot 29
extern std::string Msg_IterationNo; // slot 30
extern std::string Msg_Rep_v; // slot 31
extern std::string Msg_Rep_M1; // slot 32
extern std::string Msg_Rep_Value; // slot 33
extern std::string Msg_Rep_tf2; // slot 34
extern std::string Msg_Rep_bf2; // slot 35
extern std::string Msg_Rep_r2; // slot 36
extern std::string Msg_Rep_Mmax; // slot 37
extern std::string Msg_Rep_Mcr; // slot 38
extern std::string Msg_NewFile; // slot 39
extern std::string Msg_Unused40; // slot 40
extern std::string Msg_NoBuckling; // slot 41
extern std::string Msg_NotNumeric; // slot 42
extern std::string Msg_MaxIterations; // slot 43
extern std::string Msg_Rep_Iterations; // slot 44
extern std::string Msg_TooManyDistLoads; // slot 45
extern std::string Msg_NbElements; // slot 46
extern std::string Msg_TooManyPointLoads; // slot 47
extern std::string Msg_FileDataWarning; // slot 48
extern std::string Msg_OutOfLimits; // slot 49
extern std::string Msg_RestraintOutOfRange; // slot 50
extern std::string Msg_Rep_PointLoad; // slot 51
extern std::string Msg_Rep_Couple; // slot 52
extern std::string Msg_Rep_Nu; // slot 53
extern std::string Msg_RestraintsTooClose; // slot 54
extern std::string Msg_RestraintNearEnd; // slot 55
extern std::string Msg_DataFileError; // slot 56
extern std::string Msg_Rep_Punctual; // slot 57
extern std::string Msg_Rep_r; // slot 58
extern std::string Msg_PasteSize; // slot 59
extern std::string Msg_Rep_zRestraint; // slot 60
extern std::string Msg_Rep_M2; // slot 61
extern std::string Msg_ConfirmDefault; // slot 62
extern std::string Msg_Rep_Eigenmode; // slot 63
extern std::string Msg_Rep_Loads; // slot 64
extern std::string Msg_Rep_Forces; // slot 65
extern std::string Msg_NoSectionDrawing; // slot 66
extern std::string Msg_Rep_zS; // slot 67
extern std::string Msg_Rep_G; // slot 68
extern std::string Msg_Solving; // slot 69
extern std::string Msg_Spring; // slot 70
extern std::string Msg_Rep_xf1; // slot 71
extern std::string Msg_StopProcess; // slot 72
extern std::string Msg_SysInfoUnavailable; // slot 73
extern std::string Msg_PasteNotNumeric; // slot 74
extern std::string Msg_Rep_It; // slot 75
extern std::string Msg_Rep_Theta; // slot 76
extern std::string Msg_Rep_h; // slot 77
extern std::string Msg_Rep_L; // slot 78
extern std::string Msg_ReadingData; // slot 79
extern std::string Msg_Untitled; // slot 80
extern std::string Msg_UnstableAtZero; // slot 81
extern std::string Msg_Rep_tf1; // slot 82
extern std::string Msg_Rep_bf1; // slot 83
extern std::string Msg_Rep_r1; // slot 84
extern std::string Msg_Rep_q2; // slot 85
extern std::string Msg_Rep_q1; // slot 86
extern std::string Msg_VersionLabel; // slot 87
extern std::string Msg_Rep_Betaz; // slot 88
extern std::string Msg_ProcessComment; // slot 89
extern std::string Msg_Rep_Iw; // slot 90
extern std::string Msg_Rep_Thetap; // slot 91
extern std::string Msg_Rep_Iz; // slot 92
extern std::string Msg_Rep_tw; // slot 93
extern std::string Msg_SectionInvalid; // slot 94
extern std::string Msg_SectionNotComputed; // slot 95
extern std::string Msg_Rep_xf; // slot 96
extern std::string Msg_Rep_E; // slot 97
extern std::string Msg_Rep_zLoad; // slot 98

// The 99 slots in file order (slot 40 is read but shown nowhere).
constexpr int Msg_Count = 99;
extern std::string *const Lang_Messages[Msg_Count];

// The program's own messages, from the section after the 99 slots, in file order.
// A caller adds what it names (a path, a reason) after the text.
extern std::string Msg_SolverFileNotWritten; // own 0: the solver data file cannot be written
extern std::string Msg_ResultFileNotWritten; // own 1: the batch result file cannot be written
extern std::string Msg_StoppedNoValue;       // own 2: after Msg_Stopped, no safe mu_cr known yet
extern std::string Msg_ModeInaccurate;       // own 3: the buckling mode may not be accurate
extern std::string Msg_NbElementsInvalid;    // own 4: the element count is none of its list's
extern std::string Msg_PictureNotPrinted;    // own 5: the 3D picture could not be printed

// Texts of the program's own making, in the language files too: controls and windows
// the window texts leave out, the limits of a value, the toolkit's own texts, and the
// messages of the report window, the section catalogue, the solvers, the 3D view and the
// direct data editor. A "%1" in a
// text stands for what its caller puts there.
extern std::string Msg_SupportAA; // own 6: the support button of both ends pinned
extern std::string Msg_SupportEA; // own 7: the support button of the left end fixed, the right end pinned
extern std::string Msg_SupportEL; // own 8: the support button of the left end fixed, the right end free
extern std::string Msg_SupportEE; // own 9: the support button of both ends fixed
extern std::string Msg_EndMomentsApplied; // own 10: the box that applies the end moments
extern std::string Msg_PointMomentApplied; // own 11: the box that applies the point moment
extern std::string Msg_Head_qStart; // own 12: distributed loads: heading of the start value
extern std::string Msg_Head_xStart; // own 13: distributed loads: heading of the start position
extern std::string Msg_Head_qEnd; // own 14: distributed loads: heading of the end value
extern std::string Msg_Head_xEnd; // own 15: distributed loads: heading of the end position
extern std::string Msg_ContinuousRestraint; // own 16: the box of the continuous restraint
extern std::string Msg_PointRestraint; // own 17: the boxes of the point restraints, followed by their number
extern std::string Msg_Point; // own 18: the frames of the point restraints, followed by their number
extern std::string Msg_LimitsRange; // own 19: the limits a value lies outside: %1 lower, %2 upper
extern std::string Msg_LimitsAtLeast; // own 20: the limit a value lies below: %1
extern std::string Msg_QtLocale; // own 21: the locale name of the toolkit's own texts (buttons of message boxes)
extern std::string Msg_HelpCaption; // own 22: caption of the help viewer
extern std::string Msg_HelpBack; // own 23: help viewer: back
extern std::string Msg_HelpForward; // own 24: help viewer: forward
extern std::string Msg_HelpContents; // own 25: help viewer: contents
extern std::string Msg_HelpUnavailable; // own 26: help viewer: heading when the help file is missing
extern std::string Msg_HelpFileMissing; // own 27: help viewer: %1 the help file that was not found
extern std::string Msg_SysInfoCaption; // own 28: caption of the system information window
extern std::string Msg_Close; // own 29: button closing a window
extern std::string Msg_SysInfo_System; // own 30: system information: heading of the system
extern std::string Msg_SysInfo_OS; // own 31: system information: operating system
extern std::string Msg_SysInfo_Product; // own 32: system information: product
extern std::string Msg_SysInfo_Kernel; // own 33: system information: kernel
extern std::string Msg_SysInfo_Processor; // own 34: system information: processor
extern std::string Msg_SysInfo_BuiltFor; // own 35: system information: what the program was built for
extern std::string Msg_SysInfo_QtVersion; // own 36: system information: toolkit version
extern std::string Msg_SysInfo_BuiltWith; // own 37: system information: %1 version in use, %2 version built with
extern std::string Msg_SysInfo_Platform; // own 38: system information: display platform
extern std::string Msg_SysInfo_Locale; // own 39: system information: locale
extern std::string Msg_SysInfo_DecimalSep; // own 40: system information: decimal separator
extern std::string Msg_SysInfo_Screens; // own 41: system information: heading of the screens, %1 their number
extern std::string Msg_SysInfo_Primary; // own 42: system information: the primary screen
extern std::string Msg_SysInfo_Size; // own 43: system information: screen size
extern std::string Msg_SysInfo_SizeAt; // own 44: system information: %1 x %2 pixels at %3, %4
extern std::string Msg_SysInfo_Available; // own 45: system information: available area
extern std::string Msg_SysInfo_Dpi; // own 46: system information: dots per inch
extern std::string Msg_SysInfo_DpiValues; // own 47: system information: %1 logical, %2 physical dots per inch
extern std::string Msg_SysInfo_PixelRatio; // own 48: system information: device pixel ratio
extern std::string Msg_SysInfo_Depth; // own 49: system information: colour depth
extern std::string Msg_SysInfo_Bits; // own 50: system information: %1 bits
extern std::string Msg_SysInfo_Refresh; // own 51: system information: refresh rate
extern std::string Msg_SysInfo_Files; // own 52: system information: heading of the program's files
extern std::string Msg_SysInfo_Folder; // own 53: system information: program folder
extern std::string Msg_SysInfo_Settings; // own 54: system information: settings file
extern std::string Msg_SysInfo_Language; // own 55: system information: language file
extern std::string Msg_SysInfo_Help; // own 56: system information: help file
extern std::string Msg_ReportSaveFailed; // own 57: report: %1 the file, %2 the reason
extern std::string Msg_ReportReplace; // own 58: report: %1 the file that exists
extern std::string Msg_ReportPrintFailed; // own 59: report: %1 the printer
extern std::string Msg_CatLine; // own 60: catalogue: the word before one line number
extern std::string Msg_CatLines; // own 61: catalogue: the word before several line numbers
extern std::string Msg_CatUnreadable; // own 62: catalogue: %1 the file, missing or unreadable
extern std::string Msg_CatNoSeries; // own 63: catalogue: %1 the file, without series
extern std::string Msg_CatBroken; // own 64: catalogue: %1 the file, %2 the lines, %3 the fault
extern std::string Msg_CatTruncated; // own 65: catalogue fault: the file ends early
extern std::string Msg_CatBadCount; // own 66: catalogue fault: a count of profiles, %1 the largest
extern std::string Msg_CatBadField; // own 67: catalogue fault: a dimension that is not a number
extern std::string Msg_CatLeftOut; // own 68: catalogue: %1 the file, %2 the lines of profiles left out
extern std::string Msg_MethodUnknown; // own 69: solver: an unknown solution method
extern std::string Msg_NotLowest; // own 70: solver: the vector iteration missed the lowest factor
extern std::string Msg_ReleaseFailed; // own 71: solver: an element-end spring cannot be taken into account
extern std::string Msg_BadSettings; // own 72: solver: tolerance or iteration limit invalid
extern std::string Msg_NonFinite; // own 73: solver: a value that is not a finite number
extern std::string Msg_NoPositiveMu; // own 74: solver: no critical load factor above 0
extern std::string Msg_View3D_AllSections; // own 75: 3D view: the option drawing every cross-section
extern std::string Msg_View3D_FewerSections; // own 76: 3D view: the option drawing a light selection of cross-sections
extern std::string Msg_DD_CellNotNumber; // own 77: direct data editor: %1 the page, %2 the row, %3 the column of a value that is not a number
extern std::string Msg_DD_BoxNotNumber; // own 78: direct data editor: %1 the box (E or G) whose value is not a number
extern std::string Msg_DD_WriteFailed; // own 79: direct data editor: a file not saved, followed by its path and the reason
extern std::string Msg_DD_PreviousKept; // own 80: direct data editor: after a failed save
extern std::string Msg_DD_NotSaved; // own 81: direct data editor: %1 the file whose data are not saved
extern std::string Msg_DD_SaveThem; // own 82: direct data editor: the question after Msg_DD_NotSaved
extern std::string Msg_DD_SaveChoices; // own 83: direct data editor: what the buttons Yes, No and Cancel do
extern std::string Msg_DD_ReplaceFile; // own 84: direct data editor: %1 an existing file about to be replaced
extern std::string Msg_ProjectNotWritten;     // own 85: a project data file cannot be written
extern std::string Msg_DefaultDataUnreadable; // own 86: the default data file is unreadable, defaults used
extern std::string Msg_ProjectChanged;        // own 87: %1 the project whose changes are not saved
extern std::string Msg_ProjectSaveChoices;    // own 88: what the buttons Yes, No and Cancel do with them
extern std::string Msg_IllConditioned;        // own 89: solver: K too ill-conditioned for a verdict
extern std::string Msg_MuInaccurate;          // own 90: mu_cr not located closer than between %1 and %2
extern std::string Msg_MuUnconfirmed;         // own 91: mu_cr could not be confirmed
extern std::string Msg_BatchFileUnreadable;   // own 92: batch run: %1 the direct-data file, %2 the reason
extern std::string Msg_NoDisplay;             // own 93: an interactive start without a display
extern std::string Msg_ClipboardNotKept;      // own 94: batch run: mu_cr could not outlive the run on the clipboard
extern std::string Msg_NewCountRange;         // own 95: %1 and %2 the least and the most elements of a new file
extern std::string Msg_NoDataFile;            // own 96: file-data workflow: no direct-data file in use (caption, Proceed)
extern std::string Msg_NoDataFileHint;        // own 97: how to get one, after Msg_NoDataFile
extern std::string Msg_DataFileInUse;         // own 98: %1 the direct-data file a failed Proceed read
extern std::string Msg_PageNumber;            // own 99: a printed page's number, %1 the page, %2 the pages
extern std::string Msg_NoSuchFile;            // own 100: the system's reason: no file or folder of that name
extern std::string Msg_PermissionDenied;      // own 101: the system's reason: permission denied
extern std::string Msg_IsAFolder;             // own 102: the system's reason: a folder where a file was expected
extern std::string Msg_Colon;                 // own 103: %1 followed by a colon and %2, as the language writes it
extern std::string Msg_NotPermitted;          // own 104: the system's reason: operation not permitted
extern std::string Msg_ProjectTooLarge;       // own 105: a save refused: the project would pass the reader's limit (%1 bytes)

constexpr int Msg_OwnCount = Lang_OwnMessagesCount;

// A message of the language in use, or the built-in English text while the language
// gives none (no language loaded): a failure is never reported with an empty text.
inline std::string Msg_Text(const std::string &message, const char *builtIn)
{
    return message.empty() ? std::string(builtIn) : message;
}

// `text` with "%1" replaced by `a1` and "%2" by `a2` (each where it stands, once).
inline std::string Msg_Args(const std::string &text, const std::string &a1, const std::string &a2 = std::string())
{
    // One pass over the message: an argument's own "%1" or "%2" is text, not a mark.
    std::string out;
    out.reserve(text.size() + a1.size() + a2.size());
    bool used[2] = {false, false};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            const int k = text[i + 1] - '1';
            if (!used[k]) {
                used[k] = true;
                out += k == 0 ? a1 : a2;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// `before`, a colon and `after`, as the language in use writes them ("a: b", "a : b").
inline std::string Msg_ColonJoin(const std::string &before, const std::string &after)
{
    return Msg_Args(Msg_Text(Msg_Colon, "%1: %2"), before, after);
}

extern std::string *const Own_Messages[Msg_OwnCount];

} // namespace Mod_Vorlix
