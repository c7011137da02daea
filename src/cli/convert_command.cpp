#include "cli/convert_command.h"

#include <filesystem>

#include "batch/draft_io.h"
#include "batch/format_table.h"
#include "batch/path_helpers.h"
#include "cli/json_dump.h"
#include "model/error_codes.h"
#include "platform/dir_search.h"

namespace korvane {

namespace {

// An absolute path, as the job list keeps it.
std::string absolutePath(const std::string& path) {
    std::error_code ec;
    const auto abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

void configureHost(Host& host, const CliSettings& settings) {
    host.options.PromptForDESDescription = true;
    host.options.PromptForDESPaletteFix = settings.desPaletteFix;
}

// Reads one input; reports a failure on err.
bool readInput(WV_File& draft, const std::string& path, bool withCompanions, std::ostream& err) {
    if (!InputKindOfExtension(GetFileExt(path))) {
        err << path << ": " << toUpperAscii(GetFileName(path))
            << " is not a supported file format.\n";
        return false;
    }
    if (ReadDraft(draft, path, withCompanions)) return true;
    if (draft.errorNumber == kErrCanceled)
        err << path << ": no draft chosen, file not converted\n";
    else
        err << path << ": " << Cp1252ToUtf8(draft.errorString) << "\n";
    return false;
}

bool convertOne(const std::string& input, const ConvertRequest& request,
                const CliSettings& settings, std::ostream& out, std::ostream& err) {
    const std::string path = absolutePath(input);
    CliQuestions questions(settings, err);
    questions.setCurrentFile(path);
    Host host(questions, nullptr);
    configureHost(host, settings);
    WV_File draft(host);
    if (!readInput(draft, path, request.withCompanions, err)) return false;

    std::string dir = request.outputDir.empty() ? GetFilePath(path) : request.outputDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    if (!directoryExists(dir)) {
        err << path << ": output directory " << dir << " does not exist\n";
        return false;
    }
    const std::string base = GetBaseName(GetFileName(path));
    const auto extensions = OutputExtensions(request.formatCode);
    if (!request.overwrite) {
        for (const std::string& ext : extensions) {
            const std::string target = dir + base + "." + ext;
            if (std::filesystem::exists(target)) {
                err << path << ": " << target
                    << " already exists; not replaced (use --overwrite to replace it)\n";
                return false;
            }
        }
    }
    for (const std::string& ext : extensions) {
        const std::string target = dir + base + "." + ext;
        if (!WriteDraftFile(draft, ext, target)) {
            err << path << ": writing " << target << " failed: " << Cp1252ToUtf8(draft.errorString)
                << "\n";
            return false;
        }
        if (std::filesystem::exists(target)) out << path << " -> " << target << "\n";
    }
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

int DumpCommand(const std::string& file, bool withCompanions, const CliSettings& settings,
                std::ostream& out, std::ostream& err) {
    const std::string path = absolutePath(file);
    CliQuestions questions(settings, err);
    questions.setCurrentFile(path);
    Host host(questions, nullptr);
    configureHost(host, settings);
    WV_File draft(host);
    if (!InputKindOfExtension(GetFileExt(path))) {
        draft.setError(kErrGeneral,
                       toUpperAscii(GetFileName(path)) + " is not a supported file format.");
        out << ErrorToJson(draft) << "\n";
        return 1;
    }
    if (!ReadDraft(draft, path, withCompanions)) {
        out << ErrorToJson(draft) << "\n";
        return 1;
    }
    out << DraftToJson(draft) << "\n";
    return 0;
}

int ConvertCommand(const ConvertRequest& request, const CliSettings& settings, std::ostream& out,
                   std::ostream& err) {
    bool allOk = true;
    for (const std::string& file : request.files)
        if (!convertOne(file, request, settings, out, err)) allOk = false;
    return allOk ? 0 : 1;
}

}  // namespace korvane
