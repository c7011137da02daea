#pragma once
// Reading a WIF file, as the standard says or (compat) as other weaving
// programs write it. WV_File::loadWIF11 reads with Options::WifReadCompat.

#include <string>

namespace korvane {

class WV_File;

bool LoadWif(WV_File& draft, const std::string& strFName, bool compat);

// Reads the text of a WIF file held in memory (taken out of an archive) as
// WIF from other programs; name is what the status line calls it.
bool LoadWifText(WV_File& draft, std::string text, const std::string& name);

}  // namespace korvane
