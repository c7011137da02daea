/*
 * Expands the names given on the command line into the ordered list of inputs to convert.
 * CollectInputs passes each name to one Collector, which checks its status: a missing path becomes
 * an input that carries its problem, a folder is walked by folder(), and a file is taken by
 * take(). Every path goes through the single set seen_ of file identities, so a file reached
 * twice, by any spelling, is added once, and inputs_ keeps the order of first sight. With
 * companions on, take() records the file that a Patternland set is read through, so each set
 * counts once whichever of its files is met.
 */
#include "cli/input_files.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "batch/output_plan.h"
#include "formats/companion_files.h"
#include "formats/format_table.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

// The file through which the set of a Patternland file is read: its .PWA,
// else its .PWE; for a title file without either, its .PWV.
std::string setReader(const std::string& path) {
    // Only .PWE, .PCL and .PTL files are redirected; any other file, a .PWA included, is read as
    // it is.
    const std::string ext = toUpperAscii(GetFileExt(path));
    if (ext != "PWE" && ext != "PCL" && ext != "PTL") return path;
    const std::string dir = GetFilePath(path);
    const std::string base = GetBaseName(GetFileName(path));
    // The breaks limit what is tried: a .PWE tries only the PWA; a .PCL tries the PWA, then the
    // PWE; a .PTL tries all three in order. If nothing is found, the file itself is used.
    for (const char* reader : {"PWA", "PWE", "PWV"}) {
        if (ext == "PWE" && std::string(reader) != "PWA") break;
        if (ext == "PCL" && std::string(reader) == "PWV") break;
        const std::string found = FindCompanion(dir, base, reader);
        if (!found.empty()) return found;
    }
    return path;
}

bool hidden(const fs::path& p) {
    const std::string name = p.filename().string();
    return !name.empty() && name[0] == '.';
}

class Collector {
  public:
    Collector(bool recursive, bool withCompanions, const Options& options)
        : recursive_(recursive), withCompanions_(withCompanions), options_(options) {}

    void name(const std::string& given) {
        const std::string path = AbsolutePath(given);
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        // A status that cannot be read and a path that does not exist both become an input with a
        // problem; the error from the system is kept when there is one.
        if (ec || !fs::exists(status)) {
            const std::error_code why =
                ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory);
            if (seen_.insert(FileIdentity(path)).second)
                inputs_.push_back({path, why.message(), ""});
        } else if (fs::is_directory(status)) {
            folder(path, "");
        } else {
            take(path, "");
        }
    }
    std::vector<CliInput> result() { return std::move(inputs_); }

  private:
    void take(const std::string& path, const std::string& subfolder) {
        // Duplicates are checked on the reader, not on the name given, so naming both the .PWE and
        // the .PWA of one set gives one input.
        const std::string reader = withCompanions_ ? setReader(path) : path;
        if (seen_.insert(FileIdentity(reader)).second) inputs_.push_back({reader, "", subfolder});
    }

    // subfolder: dir relative to the folder named, "" for that folder.
    void folder(const std::string& dir, const std::string& subfolder) {
        std::error_code ec;
        std::vector<fs::directory_entry> entries;
        // increment(ec) ends the loop on an error instead of throwing. The entries are gathered
        // first so that they can be sorted.
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            entries.push_back(*it);
        // A folder that cannot be listed becomes one input with its problem, and any entries
        // already read from it are dropped.
        if (ec) {
            if (seen_.insert(FileIdentity(dir)).second)
                inputs_.push_back(
                    {dir,
                     withArgument(translate("Cli", "cannot read the folder: %1"), ec.message()),
                     subfolder});
            return;
        }
        // Sorting by full path gives name order, whatever order the file system lists its entries
        // in.
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.path() < b.path(); });
        for (const fs::directory_entry& entry : entries) {
            if (hidden(entry.path())) continue;
            std::error_code typeError;
            const std::string path = entry.path().string();
            // An entry whose type cannot be read counts as neither a folder nor a file, and is
            // passed over.
            if (entry.is_directory(typeError)) {
                if (recursive_ && !entry.is_symlink(typeError))
                    folder(path, subfolder + entry.path().filename().string() + "/");
            } else if (entry.is_regular_file(typeError) &&
                       FindInputFormat(GetFileExt(path), options_)) {
                take(path, subfolder);
            }
        }
    }

    bool recursive_;
    bool withCompanions_;
    // Held by reference, so the Options must outlive the Collector.
    const Options& options_;
    std::set<std::string> seen_;
    std::vector<CliInput> inputs_;
};

}  // namespace

std::vector<CliInput> CollectInputs(const std::vector<std::string>& names, bool recursive,
                                    bool withCompanions, const Options& options) {
    Collector collector(recursive, withCompanions, options);
    for (const std::string& name : names) collector.name(name);
    return collector.result();
}

}  // namespace korvane
