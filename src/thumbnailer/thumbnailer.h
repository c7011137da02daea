#pragma once
// korvane-thumbnailer: the picture of a draft for a file manager, as
// freedesktop thumbnailers are run: korvane-thumbnailer -s SIZE INPUT OUTPUT.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace korvane {

struct ThumbnailRequest {
    int size = 0;        // the picture's largest width and height
    std::string input;   // a path or a file:// address
    std::string output;  // the PNG to write
};

inline constexpr int kMaxThumbnailSize = 4096;

// The request of the arguments after the program's name; nullopt with the
// reason on err when they are not "-s SIZE INPUT OUTPUT".
std::optional<ThumbnailRequest> ParseThumbnailArguments(const std::vector<std::string>& args,
                                                        std::ostream& err);

// The path of a file:// address (percent escapes decoded); other text is
// taken as a path already. "" for an address of another host or scheme.
std::string PathOfInput(const std::string& input);

// Reads the draft (the first of a DES file, Patternland companions included),
// draws it within size x size and writes the PNG, and nothing else. 0 on
// success; 1 with "INPUT: why" on err, and no output file.
int MakeThumbnail(const ThumbnailRequest& request, std::ostream& err);

}  // namespace korvane
