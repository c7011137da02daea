#pragma once
// Failure numbers and texts shared by every reader and writer.

#include <cstdint>

#include "model/translate.h"

namespace korvane {

// A failure the reader or writer detected itself, or any unexpected one.
inline constexpr int32_t kErrGeneral = 32768;
// The user cancelled a choice asked for during reading.
inline constexpr int32_t kErrCanceled = 32769;

inline constexpr const char* kTextCanceled = KORVANE_TRANSLATE_NOOP("Format", "Canceled");
inline constexpr const char* kTextUnknownRead =
    KORVANE_TRANSLATE_NOOP("Format", "Unknown error reading file");
inline constexpr const char* kTextUnknownWrite =
    KORVANE_TRANSLATE_NOOP("Format", "Unknown error writing file");
// Appended to the upper-case file name when an input does not exist.
inline constexpr const char* kTextCouldNotOpen =
    KORVANE_TRANSLATE_NOOP("Format", " could not be opened.");

}  // namespace korvane
