// The message table: one string per role, filled from the current language file.
// Standard C++ only, so that the engine can report with the same texts.
#pragma once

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
extern std::string Msg_ProjectNotWritten;    // own 6: a project data file cannot be written
extern std::string Msg_DefaultDataUnreadable; // own 7: the default data file is unreadable, defaults used

constexpr int Msg_OwnCount = 8;
extern std::string *const Own_Messages[Msg_OwnCount];

} // namespace Mod_Vorlix
