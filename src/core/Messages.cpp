/*
 * Defines the message texts as namespace-level std::string objects, plus two constant tables of
 * pointers to them: Lang_Messages with 99 slots and Own_Messages with 106. Other code reads a text
 * through its own name, but a table can fill it by index. The pointers are const while the strings
 * are not, so writing through a slot changes the very object every other reader sees. Each text
 * starts as an empty string and stays so until something assigns it.
 */
#include "core/Messages.h"

namespace Mod_Vorlix {

// The 99 slot texts; their definition order matches Lang_Messages one for one, Msg_Assembling
// first and Msg_Rep_zLoad last.
std::string Msg_Assembling;
std::string Msg_Stopped;
std::string Msg_MmaxZero;
std::string Msg_Finished;
std::string Msg_Rep_Continuous;
std::string Msg_Converged;
std::string Msg_Rep_Tolerance;
std::string Msg_Preparing;
std::string Msg_CurrentValue;
std::string Msg_DefaultData;
std::string Msg_Rep_DistLoad;
std::string Msg_WaitEdit;
std::string Msg_Results;
std::string Msg_NoEigenmode;
std::string Msg_Rep_Psi;
std::string Msg_Rep_xf2;
std::string Msg_ReadError;
std::string Msg_ComputingMode;
std::string Msg_Rep_mucr;
std::string Msg_Fixed;
std::string Msg_Rep_SupportEE;
std::string Msg_Rep_SupportEL;
std::string Msg_Rep_SupportEA;
std::string Msg_Rep_tf;
std::string Msg_Rep_bf;
std::string Msg_Rep_vp;
std::string Msg_ContinuousFixed;
std::string Msg_Free;
std::string Msg_Rep_SupportAA;
std::string Msg_NbElementsRange;
std::string Msg_IterationNo;
std::string Msg_Rep_v;
std::string Msg_Rep_M1;
std::string Msg_Rep_Value;
std::string Msg_Rep_tf2;
std::string Msg_Rep_bf2;
std::string Msg_Rep_r2;
std::string Msg_Rep_Mmax;
std::string Msg_Rep_Mcr;
std::string Msg_NewFile;
std::string Msg_Unused40;
std::string Msg_NoBuckling;
std::string Msg_NotNumeric;
std::string Msg_MaxIterations;
std::string Msg_Rep_Iterations;
std::string Msg_TooManyDistLoads;
std::string Msg_NbElements;
std::string Msg_TooManyPointLoads;
std::string Msg_FileDataWarning;
std::string Msg_OutOfLimits;
std::string Msg_RestraintOutOfRange;
std::string Msg_Rep_PointLoad;
std::string Msg_Rep_Couple;
std::string Msg_Rep_Nu;
std::string Msg_RestraintsTooClose;
std::string Msg_RestraintNearEnd;
std::string Msg_DataFileError;
std::string Msg_Rep_Punctual;
std::string Msg_Rep_r;
std::string Msg_PasteSize;
std::string Msg_Rep_zRestraint;
std::string Msg_Rep_M2;
std::string Msg_ConfirmDefault;
std::string Msg_Rep_Eigenmode;
std::string Msg_Rep_Loads;
std::string Msg_Rep_Forces;
std::string Msg_NoSectionDrawing;
std::string Msg_Rep_zS;
std::string Msg_Rep_G;
std::string Msg_Solving;
std::string Msg_Spring;
std::string Msg_Rep_xf1;
std::string Msg_StopProcess;
std::string Msg_SysInfoUnavailable;
std::string Msg_PasteNotNumeric;
std::string Msg_Rep_It;
std::string Msg_Rep_Theta;
std::string Msg_Rep_h;
std::string Msg_Rep_L;
std::string Msg_ReadingData;
std::string Msg_Untitled;
std::string Msg_UnstableAtZero;
std::string Msg_Rep_tf1;
std::string Msg_Rep_bf1;
std::string Msg_Rep_r1;
std::string Msg_Rep_q2;
std::string Msg_Rep_q1;
// Slot 87 of Lang_Messages, and entry 233 of a parsed language file. Version_Line puts it before a
// blank and the numbers, so while it is still empty the line starts with that blank.
std::string Msg_VersionLabel;
std::string Msg_Rep_Betaz;
std::string Msg_ProcessComment;
std::string Msg_Rep_Iw;
std::string Msg_Rep_Thetap;
std::string Msg_Rep_Iz;
std::string Msg_Rep_tw;
std::string Msg_SectionInvalid;
std::string Msg_SectionNotComputed;
std::string Msg_Rep_xf;
std::string Msg_Rep_E;
std::string Msg_Rep_zLoad;

// Index k of the table is slot k, counting from 0. In Lang_ParseText's result, section 11's k-th
// text sits at entry 146 + k, since the 145 entries of sections 0 to 10 come first. So the
// section's first text is entry 146 and its last is entry 244.
std::string *const Lang_Messages[Msg_Count] = {
    &Msg_Assembling,
    &Msg_Stopped,
    &Msg_MmaxZero,
    &Msg_Finished,
    &Msg_Rep_Continuous,
    &Msg_Converged,
    &Msg_Rep_Tolerance,
    &Msg_Preparing,
    &Msg_CurrentValue,
    &Msg_DefaultData,
    &Msg_Rep_DistLoad,
    &Msg_WaitEdit,
    &Msg_Results,
    &Msg_NoEigenmode,
    &Msg_Rep_Psi,
    &Msg_Rep_xf2,
    &Msg_ReadError,
    &Msg_ComputingMode,
    &Msg_Rep_mucr,
    &Msg_Fixed,
    &Msg_Rep_SupportEE,
    &Msg_Rep_SupportEL,
    &Msg_Rep_SupportEA,
    &Msg_Rep_tf,
    &Msg_Rep_bf,
    &Msg_Rep_vp,
    &Msg_ContinuousFixed,
    &Msg_Free,
    &Msg_Rep_SupportAA,
    &Msg_NbElementsRange,
    &Msg_IterationNo,
    &Msg_Rep_v,
    &Msg_Rep_M1,
    &Msg_Rep_Value,
    &Msg_Rep_tf2,
    &Msg_Rep_bf2,
    &Msg_Rep_r2,
    &Msg_Rep_Mmax,
    &Msg_Rep_Mcr,
    &Msg_NewFile,
    &Msg_Unused40,
    &Msg_NoBuckling,
    &Msg_NotNumeric,
    &Msg_MaxIterations,
    &Msg_Rep_Iterations,
    &Msg_TooManyDistLoads,
    &Msg_NbElements,
    &Msg_TooManyPointLoads,
    &Msg_FileDataWarning,
    &Msg_OutOfLimits,
    &Msg_RestraintOutOfRange,
    &Msg_Rep_PointLoad,
    &Msg_Rep_Couple,
    &Msg_Rep_Nu,
    &Msg_RestraintsTooClose,
    &Msg_RestraintNearEnd,
    &Msg_DataFileError,
    &Msg_Rep_Punctual,
    &Msg_Rep_r,
    &Msg_PasteSize,
    &Msg_Rep_zRestraint,
    &Msg_Rep_M2,
    &Msg_ConfirmDefault,
    &Msg_Rep_Eigenmode,
    &Msg_Rep_Loads,
    &Msg_Rep_Forces,
    &Msg_NoSectionDrawing,
    &Msg_Rep_zS,
    &Msg_Rep_G,
    &Msg_Solving,
    &Msg_Spring,
    &Msg_Rep_xf1,
    &Msg_StopProcess,
    &Msg_SysInfoUnavailable,
    &Msg_PasteNotNumeric,
    &Msg_Rep_It,
    &Msg_Rep_Theta,
    &Msg_Rep_h,
    &Msg_Rep_L,
    &Msg_ReadingData,
    &Msg_Untitled,
    &Msg_UnstableAtZero,
    &Msg_Rep_tf1,
    &Msg_Rep_bf1,
    &Msg_Rep_r1,
    &Msg_Rep_q2,
    &Msg_Rep_q1,
    &Msg_VersionLabel,
    &Msg_Rep_Betaz,
    &Msg_ProcessComment,
    &Msg_Rep_Iw,
    &Msg_Rep_Thetap,
    &Msg_Rep_Iz,
    &Msg_Rep_tw,
    &Msg_SectionInvalid,
    &Msg_SectionNotComputed,
    &Msg_Rep_xf,
    &Msg_Rep_E,
    &Msg_Rep_zLoad,
};

// The own-message texts. Here the definition order differs from Own_Messages, and only the
// position in the table gives a text its index.
std::string Msg_SolverFileNotWritten;
std::string Msg_ResultFileNotWritten;
std::string Msg_StoppedNoValue;
std::string Msg_ModeInaccurate;
std::string Msg_NbElementsInvalid;
std::string Msg_PictureNotPrinted;
// Defined seventh, but slot 85 of Own_Messages. Section 12 of a parsed file puts slot k at entry
// 245 + k, here 330.
std::string Msg_ProjectNotWritten;
std::string Msg_DefaultDataUnreadable;
std::string Msg_ProjectChanged;
std::string Msg_ProjectSaveChoices;
// Defined eleventh, but slot 95 of the table, entry 340.
std::string Msg_NewCountRange;
std::string Msg_NoDataFile;
std::string Msg_NoDataFileHint;
std::string Msg_DataFileInUse;
std::string Msg_PageNumber;
// Msg_SupportAA to Msg_SupportEE are slots 6 to 9, ordered AA, EA, EL, EE. They are objects
// separate from Msg_Rep_SupportEE, EL and EA (slots 20 to 22) and Msg_Rep_SupportAA (slot 28) of
// Lang_Messages, so filling one leaves its namesake unchanged.
std::string Msg_SupportAA;
std::string Msg_SupportEA;
std::string Msg_SupportEL;
std::string Msg_SupportEE;
std::string Msg_EndMomentsApplied;
std::string Msg_PointMomentApplied;
// The four Msg_Head_ texts are slots 12 to 15 in the order written: qStart, xStart, qEnd, xEnd.
std::string Msg_Head_qStart;
std::string Msg_Head_xStart;
std::string Msg_Head_qEnd;
std::string Msg_Head_xEnd;
std::string Msg_ContinuousRestraint;
std::string Msg_PointRestraint;
std::string Msg_Point;
std::string Msg_LimitsRange;
std::string Msg_LimitsAtLeast;
std::string Msg_QtLocale;
// Msg_HelpCaption to Msg_HelpFileMissing are slots 22 to 27.
std::string Msg_HelpCaption;
std::string Msg_HelpBack;
std::string Msg_HelpForward;
std::string Msg_HelpContents;
std::string Msg_HelpUnavailable;
std::string Msg_HelpFileMissing;
// Msg_SysInfoCaption through Msg_SysInfo_Help, Msg_Close included, are slots 28 to 56 in
// definition order.
std::string Msg_SysInfoCaption;
std::string Msg_Close;
std::string Msg_SysInfo_System;
std::string Msg_SysInfo_OS;
std::string Msg_SysInfo_Product;
std::string Msg_SysInfo_Kernel;
std::string Msg_SysInfo_Processor;
std::string Msg_SysInfo_BuiltFor;
std::string Msg_SysInfo_QtVersion;
std::string Msg_SysInfo_BuiltWith;
std::string Msg_SysInfo_Platform;
std::string Msg_SysInfo_Locale;
std::string Msg_SysInfo_DecimalSep;
std::string Msg_SysInfo_Screens;
std::string Msg_SysInfo_Primary;
std::string Msg_SysInfo_Size;
std::string Msg_SysInfo_SizeAt;
std::string Msg_SysInfo_Available;
std::string Msg_SysInfo_Dpi;
std::string Msg_SysInfo_DpiValues;
std::string Msg_SysInfo_PixelRatio;
std::string Msg_SysInfo_Depth;
std::string Msg_SysInfo_Bits;
std::string Msg_SysInfo_Refresh;
std::string Msg_SysInfo_Files;
std::string Msg_SysInfo_Folder;
std::string Msg_SysInfo_Settings;
std::string Msg_SysInfo_Language;
std::string Msg_SysInfo_Help;
std::string Msg_ReportSaveFailed;
std::string Msg_ReportReplace;
std::string Msg_ReportPrintFailed;
// Msg_CatLine to Msg_CatLeftOut take slots 60 to 68 in the order defined here.
std::string Msg_CatLine;
std::string Msg_CatLines;
std::string Msg_CatUnreadable;
std::string Msg_CatNoSeries;
std::string Msg_CatBroken;
std::string Msg_CatTruncated;
std::string Msg_CatBadCount;
std::string Msg_CatBadField;
std::string Msg_CatLeftOut;
std::string Msg_MethodUnknown;
std::string Msg_NotLowest;
std::string Msg_ReleaseFailed;
std::string Msg_BadSettings;
std::string Msg_NonFinite;
std::string Msg_NoPositiveMu;
std::string Msg_View3D_AllSections;
std::string Msg_View3D_FewerSections;
std::string Msg_DD_CellNotNumber;
std::string Msg_DD_BoxNotNumber;
std::string Msg_DD_WriteFailed;
std::string Msg_DD_PreviousKept;
std::string Msg_DD_NotSaved;
std::string Msg_DD_SaveThem;
std::string Msg_DD_SaveChoices;
std::string Msg_DD_ReplaceFile;
// Slot 89. In the table, the four project texts defined near the top (slots 85 to 88) sit between
// Msg_DD_ReplaceFile (slot 84) and this one.
std::string Msg_IllConditioned;
std::string Msg_MuInaccurate;
std::string Msg_MuUnconfirmed;
// Msg_BatchFileUnreadable, Msg_NoDisplay and Msg_ClipboardNotKept are slots 92 to 94.
std::string Msg_BatchFileUnreadable;
std::string Msg_NoDisplay;
std::string Msg_ClipboardNotKept;
// Msg_NoSuchFile to Msg_ProjectTooLarge end the table as slots 100 to 105, entries 345 to 350, the
// last of Lang_EntryTotal.
std::string Msg_NoSuchFile;
std::string Msg_PermissionDenied;
std::string Msg_IsAFolder;
std::string Msg_Colon;
std::string Msg_NotPermitted;
std::string Msg_ProjectTooLarge;

// Index k runs from 0 to 105. The first six slots share two lines but keep the order written, so
// Msg_PictureNotPrinted is slot 5. After a parse that sets ownMissing, the entries these slots
// match by position (245 to 350) are empty strings.
std::string *const Own_Messages[Msg_OwnCount] = {
    &Msg_SolverFileNotWritten, &Msg_ResultFileNotWritten, &Msg_StoppedNoValue,
    &Msg_ModeInaccurate,       &Msg_NbElementsInvalid,    &Msg_PictureNotPrinted,
    &Msg_SupportAA,
    &Msg_SupportEA,
    &Msg_SupportEL,
    &Msg_SupportEE,
    &Msg_EndMomentsApplied,
    &Msg_PointMomentApplied,
    &Msg_Head_qStart,
    &Msg_Head_xStart,
    &Msg_Head_qEnd,
    &Msg_Head_xEnd,
    &Msg_ContinuousRestraint,
    &Msg_PointRestraint,
    &Msg_Point,
    &Msg_LimitsRange,
    &Msg_LimitsAtLeast,
    &Msg_QtLocale,
    &Msg_HelpCaption,
    &Msg_HelpBack,
    &Msg_HelpForward,
    &Msg_HelpContents,
    &Msg_HelpUnavailable,
    &Msg_HelpFileMissing,
    &Msg_SysInfoCaption,
    &Msg_Close,
    &Msg_SysInfo_System,
    &Msg_SysInfo_OS,
    &Msg_SysInfo_Product,
    &Msg_SysInfo_Kernel,
    &Msg_SysInfo_Processor,
    &Msg_SysInfo_BuiltFor,
    &Msg_SysInfo_QtVersion,
    &Msg_SysInfo_BuiltWith,
    &Msg_SysInfo_Platform,
    &Msg_SysInfo_Locale,
    &Msg_SysInfo_DecimalSep,
    &Msg_SysInfo_Screens,
    &Msg_SysInfo_Primary,
    &Msg_SysInfo_Size,
    &Msg_SysInfo_SizeAt,
    &Msg_SysInfo_Available,
    &Msg_SysInfo_Dpi,
    &Msg_SysInfo_DpiValues,
    &Msg_SysInfo_PixelRatio,
    &Msg_SysInfo_Depth,
    &Msg_SysInfo_Bits,
    &Msg_SysInfo_Refresh,
    &Msg_SysInfo_Files,
    &Msg_SysInfo_Folder,
    &Msg_SysInfo_Settings,
    &Msg_SysInfo_Language,
    &Msg_SysInfo_Help,
    &Msg_ReportSaveFailed,
    &Msg_ReportReplace,
    &Msg_ReportPrintFailed,
    &Msg_CatLine,
    &Msg_CatLines,
    &Msg_CatUnreadable,
    &Msg_CatNoSeries,
    &Msg_CatBroken,
    &Msg_CatTruncated,
    &Msg_CatBadCount,
    &Msg_CatBadField,
    &Msg_CatLeftOut,
    &Msg_MethodUnknown,
    &Msg_NotLowest,
    &Msg_ReleaseFailed,
    &Msg_BadSettings,
    &Msg_NonFinite,
    &Msg_NoPositiveMu,
    &Msg_View3D_AllSections,
    &Msg_View3D_FewerSections,
    &Msg_DD_CellNotNumber,
    &Msg_DD_BoxNotNumber,
    &Msg_DD_WriteFailed,
    &Msg_DD_PreviousKept,
    &Msg_DD_NotSaved,
    &Msg_DD_SaveThem,
    &Msg_DD_SaveChoices,
    &Msg_DD_ReplaceFile,
    &Msg_ProjectNotWritten,
    &Msg_DefaultDataUnreadable,
    &Msg_ProjectChanged,
    &Msg_ProjectSaveChoices,
    &Msg_IllConditioned,
    &Msg_MuInaccurate,
    &Msg_MuUnconfirmed,
    &Msg_BatchFileUnreadable,
    &Msg_NoDisplay,
    &Msg_ClipboardNotKept,
    &Msg_NewCountRange,
    &Msg_NoDataFile,
    &Msg_NoDataFileHint,
    &Msg_DataFileInUse,
    &Msg_PageNumber,
    &Msg_NoSuchFile,
    &Msg_PermissionDenied,
    &Msg_IsAFolder,
    &Msg_Colon,
    &Msg_NotPermitted,
    &Msg_ProjectTooLarge,
};

} // namespace Mod_Vorlix
