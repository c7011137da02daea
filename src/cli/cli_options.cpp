/*
 * Turns korvane-convert's arguments into a CliRequest with CLI11, then checks the combinations
 * CLI11 cannot express: exclusive modes, the three positionals of --compare, the --draft and
 * --jobs values, and an existing -o folder. The help text is assembled at run time from the
 * synopsis and the option table, each description translated as it is printed. CLI11's own error
 * messages are matched against known English forms, and the values they carry are put back into
 * the translated form. Every usage error goes through usageError, so ParseCommandLine returns 2
 * for each of them, 0 after help or version, and nothing when the program goes on.
 */
#include "cli/cli_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "cli/terminal_text.h"
#include "formats/format_table.h"
#include "model/translate.h"
#include "platform/dir_search.h"

#ifndef KORVANE_VERSION
// A build that does not define the version answers --version with "korvane-convert unknown".
#define KORVANE_VERSION "unknown"
#endif

namespace korvane {

namespace {

// The synopsis: option names and the names of their values, the same in
// every language.
constexpr const char* kSynopsis =
    "  korvane-convert --to FORMAT [OPTION...] FILE|FOLDER...\n"
    "  korvane-convert --dump [--draft N] [--no-companions] FILE\n"
    "  korvane-convert --info [--draft N] [--no-companions] FILE\n"
    "  korvane-convert --preview OUT.png [--overwrite|-n] [--draft N] [--no-companions] FILE\n"
    "  korvane-convert --compare [--overwrite|-n] [--draft N] [--no-companions] A B OUT.png\n"
    "  korvane-convert --help | --version\n";

// The options of --help and what each does, its lines after the first
// indented to the column of the descriptions.
struct OptionHelp {
    // The option column as printed, leading spaces included, so that long names line up whether or
    // not a short form is present.
    const char* names;
    // Kept in English and only marked for translation; helpText translates it with translateMarked
    // when the help is printed, and a '\n' starts a continuation line.
    const char* description;
};

// Descriptions start at this column; a name shorter than it is padded with spaces, and a longer
// one is followed by a single space.
constexpr int kDescriptionColumn = 25;

// The order of this table is the order of the options in --help.
constexpr OptionHelp kOptionHelp[] = {
    {"  -t, --to FORMAT",
     KORVANE_TRANSLATE_NOOP("Cli",
                            "write each input as FORMAT: wv, wif, des or pat5\n"
                            "(pat5 writes the Patternland .PWA, .PWE and .PCL files)")},
    {"      --dump",
     KORVANE_TRANSLATE_NOOP("Cli", "print the draft read from FILE as one JSON object")},
    {"      --info",
     KORVANE_TRANSLATE_NOOP("Cli", "print a short summary of the draft read from FILE")},
    {"      --preview OUT.png",
     KORVANE_TRANSLATE_NOOP("Cli",
                            "draw the draft read from FILE (threading, tie-up,\n"
                            "treadling and cloth) as a PNG picture (SVG when OUT\n"
                            "ends in .svg)")},
    {"      --compare",
     KORVANE_TRANSLATE_NOOP("Cli",
                            "draw the drafts A and B side by side in OUT.png, a PNG\n"
                            "picture (SVG when OUT ends in .svg), the cells woven\n"
                            "differently marked red, those in a visibly other\n"
                            "colour blue; say which")},
    {"  -o, --output-dir DIR",
     KORVANE_TRANSLATE_NOOP("Cli",
                            "write into DIR, an existing folder (default: each\n"
                            "input's own folder); a draft found in a subfolder of\n"
                            "a FOLDER goes into that subfolder of DIR, created as\n"
                            "needed")},
    {"  -r, --recursive",
     KORVANE_TRANSLATE_NOOP("Cli",
                            "take the drafts of FOLDERs and of all their subfolders\n"
                            "(without it, only the drafts directly in a FOLDER)")},
    {"      --overwrite", KORVANE_TRANSLATE_NOOP("Cli", "replace existing output files")},
    {"  -n, --no-clobber",
     KORVANE_TRANSLATE_NOOP("Cli",
                            "keep existing output files and go on, not an error\n"
                            "(default: keep them and report an error)")},
    {"      --draft N|all",
     KORVANE_TRANSLATE_NOOP("Cli",
                            "the draft to read from a DES file that holds several;\n"
                            "all writes one output per draft, named BASE-N")},
    {"      --des-palette-fix",
     KORVANE_TRANSLATE_NOOP("Cli",
                            "reset palette entries 1 and 16 to black and white when\n"
                            "writing DES (default: the palette is written unchanged)")},
    {"      --no-companions",
     KORVANE_TRANSLATE_NOOP("Cli",
                            "read a .PWA or .PWE file alone, without the .PWE/.PWA,\n"
                            ".PCL and .PTL files beside it, and a .PWV without its .PTL")},
    {"      --wif-read-compat",
     KORVANE_TRANSLATE_NOOP("Cli", "read WIF files written by other weaving programs")},
    {"      --wif-write-compat",
     KORVANE_TRANSLATE_NOOP("Cli", "write WIF files for other weaving programs")},
    {"  -j, --jobs N",
     KORVANE_TRANSLATE_NOOP("Cli", "convert N files at a time (default: number of cores)")},
    {"  -q, --quiet",
     KORVANE_TRANSLATE_NOOP("Cli", "print errors only: no output names, warnings or progress")},
    {"  -h, --help", KORVANE_TRANSLATE_NOOP("Cli", "show this help and exit")},
    {"      --version", KORVANE_TRANSLATE_NOOP("Cli", "show the version and exit")},
};

// "Reads .WV, .WIF and .DES files (...)." from the registry's input types.
std::string readTypes() {
    // The last extension is held back and joined with "%1 and %2", so three formats A, B and C
    // give ".A, .B" and then ".A, .B and .C", while a single format gives ".A" alone.
    const auto& formats = InputFormats();
    std::string list;
    // Writing i + 1 < size rather than i < size - 1 keeps an empty registry from wrapping the
    // unsigned size around.
    for (size_t i = 0; i + 1 < formats.size(); ++i)
        list += std::string(i > 0 ? ", " : "") + "." + formats[i].ext;
    if (!formats.empty()) {
        const std::string last = std::string(".") + formats.back().ext;
        list = list.empty() ? last : withArguments(translate("Cli", "%1 and %2"), {list, last});
    }
    return withArgument(translate("Cli", "Reads %1 files (extensions in any letter case)."), list);
}

// --help in the user's language.
std::string helpText() {
    // The order is usage, synopsis, one line on what the program does, the readable types, then
    // one block per option and the closing notes.
    std::string text = translate("Cli", "Usage:") + "\n" + kSynopsis + "\n" +
                       translate("Cli", "Converts hand-weaving drafts between file formats.") +
                       "\n" + readTypes() + "\n\n";
    for (const OptionHelp& option : kOptionHelp) {
        std::string names = option.names;
        // Padding works out to the larger of the name plus one space and the column: "  -t, --to
        // FORMAT" has 17 characters and is padded to 25.
        names.resize(std::max<size_t>(names.size() + 1, kDescriptionColumn), ' ');
        const std::string description = translateMarked("Cli", option.description);
        size_t at = 0;
        // The test at <= size makes sure the text after the last '\n', or the whole text when it
        // has no '\n', is printed. For "a\nb", at goes 0, 2 and 4, so "a" and "b" are printed
        // before the loop stops. An empty description prints the names alone once.
        for (bool first = true; at <= description.size(); first = false) {
            // find returns npos when no further newline exists; min clamps that to the end of the
            // text.
            const size_t end = std::min(description.find('\n', at), description.size());
            // Only the first line follows the padded names; each later line is indented by
            // kDescriptionColumn spaces.
            text += (first ? names : std::string(kDescriptionColumn, ' ')) +
                    description.substr(at, end - at) + "\n";
            at = end + 1;
        }
    }
    // The closing notes describe the planning rules and the exit statuses, which have to match the
    // statuses ParseCommandLine and the commands return.
    return text + "\n" +
           translate(
               "Cli",
               "A Patternland set (.PWA with its .PWE, .PCL and .PTL) is one draft, converted\n"
               "once whichever of its files are named. Before writing, a warning names each\n"
               "thing the output format cannot hold. An input whose output another input\n"
               "also writes (in any letter case), or whose output would replace an input of\n"
               "the run, is refused before anything is written. An input whose output would\n"
               "be the input itself is passed over with a note.") +
           "\n\n" +
           translate("Cli",
                     "Exit status: 0 when every file converted, 1 when any failed, 2 for a usage "
                     "error.") +
           "\n";
}

// CLI11's messages in the user's language: each as CLI11 words it, its
// names and numbers at the marks. A message of no form here stays as it is.
constexpr const char* kParseErrors[] = {
    KORVANE_TRANSLATE_NOOP("Cli", "The following argument was not expected: %1"),
    KORVANE_TRANSLATE_NOOP("Cli", "The following arguments were not expected: %1"),
    KORVANE_TRANSLATE_NOOP("Cli", "%1: %2 required %3 missing"),
    KORVANE_TRANSLATE_NOOP("Cli", "Could not convert: %1 = %2"),
    KORVANE_TRANSLATE_NOOP("Cli", "%1: At Most %2 required but received %3"),
    KORVANE_TRANSLATE_NOOP("Cli", "%1: too many inputs for a flag"),
};

// The texts at the marks "%1", "%2", ... of form (marks in that order, each
// followed by a text or the end) when message has that form.
std::optional<std::vector<std::string>> matchForm(const std::string& form,
                                                  const std::string& message) {
    // pieces[0] holds the literal text before the first mark, and each later piece holds the
    // literal text after a mark. For example, "%1: %2 required %3 missing" splits into "", ": ", "
    // required " and " missing".
    std::vector<std::string> pieces{""};
    for (size_t i = 0; i < form.size(); ++i) {
        // Only "%" followed by 1 to 9 counts as a mark, and the digit itself is ignored: marks are
        // taken in the order they appear. Any other "%" stays literal.
        if (form[i] == '%' && i + 1 < form.size() && form[i + 1] >= '1' && form[i + 1] <= '9') {
            pieces.emplace_back();
            ++i;
        } else {
            pieces.back() += form[i];
        }
    }
    // rfind with position 0 tests whether the message begins with the form's leading literal.
    if (message.rfind(pieces.front(), 0) != 0) return std::nullopt;
    std::vector<std::string> values;
    size_t at = pieces.front().size();
    for (size_t k = 1; k < pieces.size(); ++k) {
        const bool last = k + 1 == pieces.size();
        // The last piece must end the message, and an empty last piece matches at its end. Each
        // middle piece is searched from one character after the value starts, so its first
        // occurrence there ends the value. Tracing "Could not convert: %1 = %2" on "Could not
        // convert: -j = x" yields "-j" and "x".
        const size_t end = last ? (message.size() >= pieces[k].size() &&
                                           message.compare(message.size() - pieces[k].size(),
                                                           pieces[k].size(), pieces[k]) == 0
                                       ? message.size() - pieces[k].size()
                                       : std::string::npos)
                                : message.find(pieces[k], at + 1);
        // A missing literal, or an empty value (end equal to at), means the message is not of this
        // form.
        if (end == std::string::npos || end <= at) return std::nullopt;
        values.push_back(message.substr(at, end - at));
        // The next value starts just past the literal that ended this one.
        at = end + pieces[k].size();
    }
    return values;
}

// Forms are tried in table order, and the first one that matches is used.
std::string parseErrorText(const std::string& message) {
    for (const char* form : kParseErrors) {
        auto values = matchForm(form, message);
        if (!values) continue;
        // Padding with empty strings lets a form with one or two marks still be passed three
        // arguments.
        values->resize(3);  // the forms have three marks at most
        const auto& v = *values;
        // The values go back at the same marks of the translated form, so a translation may
        // reorder them.
        return withArguments(translateMarked("Cli", form), {v[0], v[1], v[2]});
    }
    // A message that fits none of the forms is shown in CLI11's own wording.
    return message;
}

// Always returns 2, the usage-error status, so that callers can simply write return
// usageError(...).
int usageError(std::ostream& err, const std::string& message) {
    err << "korvane-convert: " << message << "\n"
        << translate("Cli", "Try 'korvane-convert --help' for more information.") << "\n";
    return 2;
}

// "N" from 1 up, or "all".
bool parseDraft(const std::string& text, CliSettings& settings) {
    // "all" is accepted in any ASCII letter case.
    if (toUpperAscii(text) == "ALL") {
        settings.allDrafts = true;
        return true;
    }
    // Only unsigned digit strings of up to six characters pass, so "-1" and "+3" are refused and
    // stoi can neither throw nor overflow an int.
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int n = std::stoi(text);
    // "0" and "000" pass the digit test but are refused here, since drafts are numbered from 1.
    if (n < 1) return false;
    settings.draft = n;
    return true;
}

}  // namespace

// The comparison ignores ASCII letter case, so "Pat5" and "pat5" both select kFormatPatternland.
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
    // Calling set_help_flag with no arguments removes CLI11's own help flag, so -h and --help
    // become an ordinary flag and helpText is printed instead.
    CLI::App app{"Converts hand-weaving drafts between file formats.", "korvane-convert"};
    app.set_help_flag();
    bool help = false, dump = false, info = false, compare = false, overwrite = false,
         noClobber = false;
    bool noCompanions = false;
    std::string to, draft;
    std::optional<unsigned> jobs;
    app.add_flag("-h,--help", help);
    // Makes parse throw CLI::CallForVersion when --version is given; that exception is caught
    // below.
    app.set_version_flag("--version", "korvane-convert " KORVANE_VERSION);
    auto* toOption = app.add_option("-t,--to", to);
    app.add_flag("--dump", dump);
    app.add_flag("--info", info);
    // The value goes straight into request.picture, and the option's count later tells whether
    // --preview was given at all.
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
    // The positional collects every remaining argument, and --compare later splits off the last
    // one as the picture.
    app.add_option("FILE", request.files);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForVersion&) {
        out << "korvane-convert " KORVANE_VERSION "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        // e.what() is CLI11's English message, translated when it fits one of kParseErrors.
        return usageError(err, parseErrorText(e.what()));
    }
    // Help is checked only after a successful parse, so --help together with an unknown argument
    // still ends with status 2.
    if (help) {
        out << helpText();
        return 0;
    }

    request.withCompanions = !noCompanions;
    // Both flags set opposite policies, so giving both is a usage error.
    if (overwrite && noClobber)
        return usageError(err, translate("Cli", "--overwrite and --no-clobber exclude each other"));
    // When neither flag is given, the request keeps its default policy of refusing existing
    // outputs.
    if (overwrite) request.existing = ExistingOutputs::Overwrite;
    if (noClobber) request.existing = ExistingOutputs::Keep;
    // count() shows whether --draft was given, so even an empty value such as --draft "" is
    // checked and refused.
    if (draftOption->count() && !parseDraft(draft, request.settings))
        return usageError(err, translate("Cli", "--draft needs a draft number from 1, or all"));
    // An absent --jobs leaves request.jobs at 0, which means the number of cores; an explicit 0 is
    // refused.
    if (jobs) {
        if (*jobs < 1) return usageError(err, translate("Cli", "--jobs needs a number from 1"));
        request.jobs = *jobs;
    }
    // An empty -o value would be indistinguishable from no -o at all, which writes beside each
    // input, so it is refused.
    if (dirOption->count() && request.outputDir.empty())
        return usageError(err, translate("Cli", "-o needs a DIR"));
    for (const std::string& file : request.files)
        if (file.empty()) return usageError(err, translate("Cli", "a FILE name is empty"));

    // --preview is counted by the option's count because its value is a string, while the other
    // three modes are plain flags.
    const int modes = int(dump) + int(info) + int(previewOption->count() > 0) + int(compare);
    if (modes > 1)
        return usageError(
            err, translate("Cli", "--dump, --info, --preview and --compare exclude each other"));
    // Preview and compare return here, before any --to handling, because they write a picture
    // rather than converting.
    if (previewOption->count() || compare) {
        if (toOption->count() || request.settings.allDrafts)
            return usageError(
                err, translate("Cli", "--preview and --compare take no --to and no --draft all"));
        if (compare) {
            // Exactly three positionals are needed: "A B OUT.png" leaves files as {A, B} and puts
            // OUT.png into picture.
            if (request.files.size() != 3)
                return usageError(
                    err, translate("Cli", "--compare takes two drafts and the PNG: A B OUT.png"));
            request.picture = request.files.back();
            request.files.pop_back();
            request.mode = CliMode::Compare;
        } else {
            // For --preview the picture comes from the option's own value, and exactly one FILE
            // must be left.
            if (request.picture.empty() || request.files.size() != 1)
                return usageError(
                    err, translate("Cli", "--preview takes the PNG and one FILE: OUT.png FILE"));
            request.mode = CliMode::Preview;
        }
        return std::nullopt;
    }
    if (dump || info) {
        // The mode is set before the checks, but any failing check ends the run with status 2
        // anyway.
        request.mode = dump ? CliMode::Dump : CliMode::Info;
        const char* name = dump ? "--dump" : "--info";
        if (toOption->count() || request.files.size() != 1 || request.settings.allDrafts)
            return usageError(
                err, withArgument(translate("Cli", "%1 takes one FILE, no --to and no --draft all"),
                                  name));
        return std::nullopt;
    }
    // Conversion is the remaining mode, and it cannot run without --to.
    if (!toOption->count())
        return usageError(
            err, translate("Cli",
                           "nothing to do: give --to FORMAT FILE..., --dump FILE or --info FILE"));
    const auto format = ParseOutputFormat(to);
    // The unknown name is quoted exactly as the user typed it.
    if (!format)
        return usageError(err, withArgument(translate("Cli", "unknown output format \"%1\""), to));
    request.formatCode = *format;
    if (request.files.empty())
        return usageError(err, translate("Cli", "--to needs at least one FILE or FOLDER"));
    // Checked once here, not once for every file.
    if (!request.outputDir.empty()) {
        // With the error_code overload, status reports failure through ec instead of throwing.
        std::error_code ec;
        const auto status = std::filesystem::status(request.outputDir, ec);
        // A plain missing folder gets the standard "no such file or directory" message; any other
        // failure to stat it reports ec's own message.
        if (ec || !std::filesystem::exists(status))
            return usageError(
                err, "-o " + TerminalText(request.outputDir) + ": " +
                         (ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory))
                             .message());
        // A path that exists but is not a folder gets the standard "not a directory" message.
        if (!std::filesystem::is_directory(status))
            return usageError(err, "-o " + TerminalText(request.outputDir) + ": " +
                                       std::make_error_code(std::errc::not_a_directory).message());
    }
    // Conversion mode with a format, at least one input and, if -o was given, an existing folder.
    return std::nullopt;
}

}  // namespace korvane
