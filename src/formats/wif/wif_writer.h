#pragma once
// Writing a WIF file as the standard writer does or (compat) for other
// programs. WV_File::saveWIF11 writes with Options::WifWriteCompat.

#include <string>

namespace korvane {

class WV_File;
class WifKeyWriter;

// The [WIF] section both writers begin with.
void WriteWifHeader(WifKeyWriter& wif);

bool SaveWifCompat(WV_File& draft, const std::string& strFName);

}  // namespace korvane
