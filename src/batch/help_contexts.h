#pragma once
// The application title that message boxes carry unless they name their own,
// and the help topics of the batch's dialogs and message boxes.

namespace korvane {

inline constexpr const char* kApplicationTitle = "Korvane";

namespace help {
inline constexpr int kUnsupportedFormat = 501;      // "... is not a supported file format."
inline constexpr int kConfirmPat5 = 1004;           // Patternland files dialog
inline constexpr int kConfirmPTL = 1013;            // title file dialog
inline constexpr int kOutputFilename = 1016;        // output filename dialog
inline constexpr int kTooManyFiles = 3001;          // "Add File" buffer too small
inline constexpr int kUnknownDialogError = 3002;    // unexpected file dialog failure
inline constexpr int kConversionFailed = 3003;      // reading or writing failed
inline constexpr int kPathTooLong = 3005;           // chosen path too long for the dialog
inline constexpr int kOutputNotReplaced = 3006;     // an output over an input or an earlier output
inline constexpr int kConfirmRemove = 4001;         // removing files from the job list
inline constexpr int kRemoveCompanionEntry = 4002;  // companion file also in the job list
inline constexpr int kReplaceExisting = 4003;       // replacing an existing output file
}  // namespace help

}  // namespace korvane
