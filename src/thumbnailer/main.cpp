// korvane-thumbnailer -s SIZE INPUT OUTPUT: the picture of a draft for a file
// manager (see korvane.thumbnailer).

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_message.h"
#include "thumbnailer/thumbnailer.h"

int main(int argc, char* argv[]) {
    korvane::SetMessageProgram("korvane-thumbnailer");
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto request = korvane::ParseThumbnailArguments(args, std::cerr);
    if (!request) return 2;
    return korvane::MakeThumbnail(*request, std::cerr);
}
