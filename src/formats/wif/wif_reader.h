#pragma once
// Reading a WIF file, as the standard says or (compat) as other weaving
// programs write it. WV_File::loadWIF11 reads with Options::WifReadCompat.

#include <string>

namespace korvane {

class WV_File;

bool LoadWif(WV_File& draft, const std::string& strFName, bool compat);

}  // namespace korvane
