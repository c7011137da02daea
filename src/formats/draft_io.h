#pragma once
// Choosing the reader of an input by its extension and the writers of an
// output format.

#include <string>
#include <vector>

#include "model/draft.h"

namespace korvane {

// Reads path with the reader its extension selects (any letter case). A
// Patternland input takes the companion files found beside it unless
// withCompanions is false. An unsupported extension fails with 32768.
bool ReadDraft(WV_File& draft, const std::string& path, bool withCompanions = true);

// Whether path is read by the standard WIF reader under these options (a
// .wif file with WifReadCompat off): a file it refuses may still read as WIF
// from other programs.
bool ReadsWifStrictly(const std::string& path, const Options& options);

// Whether a file that the standard WIF reader refused under these options
// reads as WIF from other programs: it is read once more, asking nothing,
// with WifReadCompat on.
bool ReadsForOtherPrograms(const std::string& path, const Options& options);

// Writes one output file of the format code with the writer of its extension
// ("WV", "WIF", "DES", "PWA", "PWE", "PCL").
bool WriteDraftFile(WV_File& draft, const std::string& ext, const std::string& path);

}  // namespace korvane
