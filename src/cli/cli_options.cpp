#include "cli/cli_options.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <system_error>

#include "cli/terminal_text.h"
#include "formats/format_table.h"
#include "platform/dir_search.h"

#ifndef KORVANE_VERSION
#define KORVANE_VERSION "unknown"
#endif

namespace korvane {

namespace {

constexpr const char* kUsage =
    "Usage:\n"
    "  korvane-convert --to FORMAT [OPTION...] FILE|FOLDER...\n"
    "  korvane-convert --dump [--draft N] [--no-companions] FILE\n"
    "  korvane-convert --info [--draft N] [--no-companions] FILE\n"
    "  korvane-convert --preview OUT.png [--overwrite|-n] [--draft N] [--no-companions] FILE\n"
    "  korvane-convert --compare [--overwrite|-n] [--draft N] [--no-companions] A B OUT.png\n"
    "  korvane-convert --help | --version\n"
    "\n"
    "Converts hand-weaving drafts between file formats.\n"
    "READS\n"
    "\n"
    "  -t, --to FORMAT        write each input as FORMAT: wv, wif, des or pat5\n"
    "                         (pat5 writes the Patternland .PWA, .PWE and .PCL files)\n"
    "      --dump             print the draft read from FILE as one JSON object\n"
    "      --info             print a short summary of the draft read from FILE\n"
    "      --preview OUT.png  draw the draft read from FILE (threading, tie-up,\n"
    "                         treadling and cloth) as a PNG picture (SVG when OUT\n"
    "                         ends in .svg)\n"
    "      --compare          draw the drafts A and B side by side in OUT.png, a PNG\n"
    "                         picture (SVG when OUT ends in .svg), the cells woven\n"
    "                         differently marked red, those in a visibly other\n"
    "                         colour blue; say which\n"
    "  -o, --output-dir DIR   write into DIR, an existing folder (default: each\n"
    "                         input's own folder); a draft found in a subfolder of\n"
    "                         a FOLDER goes into that subfolder of DIR, created as\n"
    "                         needed\n"
    "  -r, --recursive        take the drafts of FOLDERs and of all their subfolders\n"
    "                         (without it, only the drafts directly in a FOLDER)\n"
    "      --overwrite        replace existing output files\n"
    "  -n, --no-clobber       keep existing output files and go on, not an error\n"
    "                         (default: keep them and report an error)\n"
    "      --draft N|all      the draft to read from a DES file that holds several;\n"
    "                         all writes one output per draft, named BASE-N\n"
    "      --des-palette-fix  reset palette entries 1 and 16 to black and white when\n"
    "                         writing DES (default: the palette is written unchanged)\n"
    "      --no-companions    read a .PWA or .PWE file alone, without the .PWE/.PWA,\n"
    "                         .PCL and .PTL files beside it, and a .PWV without its .PTL\n"
    "      --wif-read-compat  read WIF files written by other weaving programs\n"
    "      --wif-write-compat write WIF files for other weaving programs\n"
    "  -j, --jobs N           convert N files at a time (default: number of cores)\n"
    "  -q, --quiet            print errors only: no output names, warnings or progress\n"
    "  -h, --help             show this help and exit\n"
    "      --version          show the version and exit\n"
    "\n"
    "A Patternland set (.PWA with its .PWE, .PCL and .PTL) is one draft, converted\n"
    "once whichever of its files are named. Before writing, a warning names each\n"
    "thing the output format cannot hold. An input whose output another input\n"
    "also writes (in any letter case), or whose output would replace an input of\n"
    "the run, is refused before anything is written. An input whose output would\n"
    "be the input itself is passed over with a note.\n"
    "\n"
    "Exit status: 0 when every file converted, 1 when any failed, 2 for a usage error.\n";

int usageError(std::ostream& err, const std::string& message) {
    err << "korvane-convert: " << message
        << "\nTry 'korvane-convert --help' for more information.\n";
    return 2;
}

// "Reads .WV, .WIF and .DES files (...)." from the registry's input types.
std::string readTypes() {
    const auto& formats = InputFormats();
    std::string text = "Reads ";
    for (size_t i = 0; i < formats.size(); ++i) {
        if (i > 0) text += i + 1 == formats.size() ? " and " : ", ";
        text += std::string(".") + formats[i].ext;
    }
    return text + " files (extensions in any letter case).";
}

// "N" from 1 up, or "all".
bool parseDraft(const std::string& text, CliSettings& settings) {
    if (toUpperAscii(text) == "ALL") {
        settings.allDrafts = true;
        return true;
    }
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int n = std::stoi(text);
    if (n < 1) return false;
    settings.draft = n;
    return true;
}

}  // namespace

std::optional<int16_t> ParseOutputFormat(const std::string& name) {
    const std::string upper = toUpperAscii(name);
    if (upper == "WV") return kFormatWV;
    if (upper == "WIF") return kFormatWIF;
    if (upper == "DES") return kFormatDES;
    if (upper == "PAT5") return kFormatPatternland;
    return std::nullopt;
}

std::optional<int> ParseCommandLine(int argc, const char* const* argv, CliRequest& request,
                                    std::ostream& out, std::ostream& err) {
    CLI::App app{"Converts hand-weaving drafts between file formats.", "korvane-convert"};
    app.set_help_flag();
    bool help = false, dump = false, info = false, compare = false, overwrite = false,
         noClobber = false;
    bool noCompanions = false;
    std::string to, draft;
    std::optional<unsigned> jobs;
    app.add_flag("-h,--help", help);
    app.set_version_flag("--version", "korvane-convert " KORVANE_VERSION);
    auto* toOption = app.add_option("-t,--to", to);
    app.add_flag("--dump", dump);
    app.add_flag("--info", info);
    auto* previewOption = app.add_option("--preview", request.picture);
    app.add_flag("--compare", compare);
    auto* dirOption = app.add_option("-o,--output-dir", request.outputDir);
    app.add_flag("-r,--recursive", request.recursive);
    app.add_flag("--overwrite", overwrite);
    app.add_flag("-n,--no-clobber", noClobber);
    auto* draftOption = app.add_option("--draft", draft);
    app.add_flag("--des-palette-fix", request.settings.desPaletteFix);
    app.add_flag("--no-companions", noCompanions);
    app.add_flag("--wif-read-compat", request.settings.wifReadCompat);
    app.add_flag("--wif-write-compat", request.settings.wifWriteCompat);
    app.add_option("-j,--jobs", jobs);
    app.add_flag("-q,--quiet", request.settings.quiet);
    app.add_option("FILE", request.files);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForVersion&) {
        out << "korvane-convert " KORVANE_VERSION "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        return usageError(err, e.what());
    }
    if (help) {
        std::string usage = kUsage;
        usage.replace(usage.find("READS"), 5, readTypes());
        out << usage;
        return 0;
    }

    request.withCompanions = !noCompanions;
    if (overwrite && noClobber)
        return usageError(err, "--overwrite and --no-clobber exclude each other");
    if (overwrite) request.existing = ExistingOutputs::Overwrite;
    if (noClobber) request.existing = ExistingOutputs::Keep;
    if (draftOption->count() && !parseDraft(draft, request.settings))
        return usageError(err, "--draft needs a draft number from 1, or all");
    if (jobs) {
        if (*jobs < 1) return usageError(err, "--jobs needs a number from 1");
        request.jobs = *jobs;
    }
    if (dirOption->count() && request.outputDir.empty()) return usageError(err, "-o needs a DIR");
    for (const std::string& file : request.files)
        if (file.empty()) return usageError(err, "a FILE name is empty");

    const int modes = int(dump) + int(info) + int(previewOption->count() > 0) + int(compare);
    if (modes > 1)
        return usageError(err, "--dump, --info, --preview and --compare exclude each other");
    if (previewOption->count() || compare) {
        if (toOption->count() || request.settings.allDrafts)
            return usageError(err, "--preview and --compare take no --to and no --draft all");
        if (compare) {
            if (request.files.size() != 3)
                return usageError(err, "--compare takes two drafts and the PNG: A B OUT.png");
            request.picture = request.files.back();
            request.files.pop_back();
            request.mode = CliMode::Compare;
        } else {
            if (request.picture.empty() || request.files.size() != 1)
                return usageError(err, "--preview takes the PNG and one FILE: OUT.png FILE");
            request.mode = CliMode::Preview;
        }
        return std::nullopt;
    }
    if (dump || info) {
        request.mode = dump ? CliMode::Dump : CliMode::Info;
        const char* name = dump ? "--dump" : "--info";
        if (toOption->count() || request.files.size() != 1 || request.settings.allDrafts)
            return usageError(err,
                              std::string(name) + " takes one FILE, no --to and no --draft all");
        return std::nullopt;
    }
    if (!toOption->count())
        return usageError(err,
                          "nothing to do: give --to FORMAT FILE..., --dump FILE or --info FILE");
    const auto format = ParseOutputFormat(to);
    if (!format) return usageError(err, "unknown output format \"" + to + "\"");
    request.formatCode = *format;
    if (request.files.empty()) return usageError(err, "--to needs at least one FILE or FOLDER");
    // Checked once here, not once for every file.
    if (!request.outputDir.empty()) {
        std::error_code ec;
        const auto status = std::filesystem::status(request.outputDir, ec);
        if (ec || !std::filesystem::exists(status))
            return usageError(
                err, "-o " + TerminalText(request.outputDir) + ": " +
                         (ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory))
                             .message());
        if (!std::filesystem::is_directory(status))
            return usageError(err, "-o " + TerminalText(request.outputDir) + ": " +
                                       std::make_error_code(std::errc::not_a_directory).message());
    }
    return std::nullopt;
}

}  // namespace korvane
