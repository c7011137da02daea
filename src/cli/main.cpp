// korvane-convert: reads weaving drafts and writes them in another format,
// or prints a draft as JSON.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_questions.h"
#include "cli/convert_command.h"
#include "cli/json_dump.h"

namespace {

constexpr const char* kUsage =
    "Usage:\n"
    "  korvane-convert --dump [--draft N] [--no-companions] FILE\n"
    "  korvane-convert --to FORMAT [-o DIR] [--overwrite] [--draft N]\n"
    "                  [--des-palette-fix] [--no-companions] FILE...\n"
    "  korvane-convert --help\n"
    "\n"
    "Converts hand-weaving drafts between file formats.\n"
    "Reads .WV, .WIF, .DES, .PWV, .PWA, .PWE, .DTX and .WPO files (extensions in any letter\n"
    "case).\n"
    "\n"
    "  --dump FILE          print the draft read from FILE as one JSON object\n"
    "  --to FORMAT          write each FILE as FORMAT: wv, wif, des or pat5\n"
    "                       (pat5 writes the Patternland .PWA, .PWE and .PCL files)\n"
    "  -o DIR               write into DIR (default: each file's own directory)\n"
    "  --overwrite          replace existing output files (default: refuse)\n"
    "  --draft N            the draft to read from a DES file that holds several\n"
    "  --des-palette-fix    reset palette entries 1 and 16 to black and white when\n"
    "                       writing DES (default: the palette is written unchanged)\n"
    "  --no-companions      read a .PWA or .PWE file alone, without the .PWE/.PWA,\n"
    "                       .PCL and .PTL files beside it, and a .PWV without its .PTL\n"
    "\n"
    "Exit status: 0 when every file converted, 1 when any failed, 2 for a usage error.\n";

int usageError(const std::string& message) {
    std::cerr << "korvane-convert: " << message << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace korvane;
    std::vector<std::string> args(argv + 1, argv + argc);
    ConvertRequest request;
    CliSettings settings;
    std::optional<std::string> dumpFile;
    bool haveTo = false;

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            (void)what;
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--dump") {
            auto v = value("--dump");
            if (!v || v->empty()) return usageError("--dump needs a FILE");
            dumpFile = *v;
        } else if (a == "--to") {
            auto v = value("--to");
            if (!v) return usageError("--to needs a FORMAT");
            const auto format = ParseOutputFormat(*v);
            if (!format) return usageError("unknown output format \"" + *v + "\"");
            request.formatCode = *format;
            haveTo = true;
        } else if (a == "-o" || a == "--output-dir") {
            auto v = value("-o");
            if (!v || v->empty()) return usageError("-o needs a DIR");
            request.outputDir = *v;
        } else if (a == "--overwrite") {
            request.overwrite = true;
        } else if (a == "--draft") {
            auto v = value("--draft");
            int n = 0;
            try {
                size_t used = 0;
                n = v ? std::stoi(*v, &used) : 0;
                if (v && used != v->size()) n = 0;
            } catch (...) {
                n = 0;
            }
            if (n < 1) return usageError("--draft needs a draft number from 1");
            settings.draft = n;
        } else if (a == "--des-palette-fix") {
            settings.desPaletteFix = true;
        } else if (a == "--no-companions") {
            request.withCompanions = false;
        } else if (a == "--") {
            request.files.insert(request.files.end(), args.begin() + static_cast<long>(i) + 1,
                                 args.end());
            break;
        } else if (!a.empty() && a[0] == '-') {
            return usageError("unknown option " + a);
        } else {
            request.files.push_back(a);
        }
    }

    for (const std::string& file : request.files)
        if (file.empty()) return usageError("a FILE name is empty");

    if (dumpFile) {
        if (haveTo || !request.files.empty())
            return usageError("--dump takes one FILE and no --to");
        return DumpCommand(*dumpFile, request.withCompanions, settings, std::cout, std::cerr);
    }
    if (!haveTo) return usageError("nothing to do: give --dump FILE or --to FORMAT FILE...");
    if (request.files.empty()) return usageError("--to needs at least one FILE");
    return ConvertCommand(request, settings, std::cout, std::cerr);
}
