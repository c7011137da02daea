/*
 * Reads drafts, lays them out and renders them into QImages, either on the caller's thread through
 * load or on a one-thread pool through request. Each read gets its own LoadedDraft, whose Host
 * answers questions through PreviewQuestions and counts the drafts a DES file offers. Cache holds
 * parsed drafts keyed by FileKey, most recently used first, one entry a path, and is guarded by
 * its mutex. Its atomic latest counter works as a ticket. Each request and cancel raises it, and a
 * job or delivery whose ticket is no longer the latest does nothing.
 */
#include "ui/preview/preview_loader.h"

#include <QMetaObject>
#include <atomic>
#include <filesystem>
#include <list>
#include <mutex>

#include "formats/draft_io.h"
#include "model/draft.h"
#include "render/draft_renderer.h"
#include "ui/dialogs/prefs_dialog.h"
#include "ui/message_box.h"
#include "ui/qt_path.h"

namespace korvane::ui {

namespace {

// Answers every question without asking and remembers how many drafts a
// DES file offered.
class PreviewQuestions : public SilentQuestions {
  public:
    std::optional<int> chooseDraft(const std::string& message,
                                   const std::vector<std::string>& descriptions) override {
        // The count is taken before the choice is handed to SilentQuestions, which makes it.
        drafts = static_cast<int>(descriptions.size());
        return SilentQuestions::chooseDraft(message, descriptions);
    }
    int drafts = 0;
};

// One draft as read, with the host it was read through.
struct LoadedDraft {
    PreviewQuestions questions;
    // Member order matters: questions is built before the host that refers to it, and the host
    // before the draft.
    Host host{questions, nullptr};
    WV_File draft{host};
    bool ok = false;
    QString strictError;  // the standard WIF reader's refusal, when read for other programs
};

// Reads path with options; a WIF file that the standard reader refuses is
// read as WIF from other programs when that reads it.
std::shared_ptr<LoadedDraft> readDraft(const std::string& path, const Options& options) {
    auto loaded = std::make_shared<LoadedDraft>();
    loaded->host.options = options;
    loaded->ok = ReadDraft(loaded->draft, path);
    // Only a failed read of a file read as strict WIF is tried again leniently. If the lenient
    // read fails too, the strict result is returned, so the error shown is the strict reader's.
    if (loaded->ok || !ReadsWifStrictly(path, options)) return loaded;
    auto lenient = std::make_shared<LoadedDraft>();
    lenient->host.options = options;
    lenient->host.options.WifReadCompat = true;
    lenient->ok = ReadDraft(lenient->draft, path);
    if (!lenient->ok) return loaded;
    // Kept so the notice can say why the strict reader refused.
    lenient->strictError = BoxText(loaded->draft.errorString);
    return lenient;
}

// What tells two versions of a file apart.
struct FileKey {
    std::string path;
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    bool wifReadCompat = false;
    bool operator==(const FileKey&) const = default;
};

std::optional<FileKey> keyOf(const std::string& path, const Options& options) {
    std::error_code ec;
    // The compatibility flag is part of the key because the same file read the other way gives a
    // different result.
    FileKey key{path, std::filesystem::last_write_time(path, ec), 0, options.WifReadCompat};
    // A file whose time or size cannot be read has no key; it is read every time and never cached.
    if (ec) return std::nullopt;
    key.size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    return key;
}

// The picture without a copy: the QImage owns the RgbImage's pixels.
QImage toQImage(RgbImage&& picture) {
    if (picture.width <= 0 || picture.height <= 0) return {};
    // The RgbImage moves to the heap, and the cleanup function deletes it when the QImage's data
    // is released, so the pixels outlive this call without a copy. Each row is width × 3 bytes.
    auto* owned = new RgbImage(std::move(picture));
    return QImage(
        owned->pixels.data(), owned->width, owned->height, owned->width * 3, QImage::Format_RGB888,
        [](void* p) { delete static_cast<RgbImage*>(p); }, owned);
}

}  // namespace

struct PreviewLoader::Cache {
    std::mutex mutex;
    std::list<std::pair<FileKey, std::shared_ptr<const LoadedDraft>>> drafts;  // newest first
    std::atomic<quint64> latest{0};

    std::shared_ptr<const LoadedDraft> find(const FileKey& key) {
        const std::lock_guard lock(mutex);
        for (auto it = drafts.begin(); it != drafts.end(); ++it) {
            if (it->first == key) {
                // Splice moves the hit to the front without copying, so the least recently used
                // entry stays at the back.
                drafts.splice(drafts.begin(), drafts, it);
                return drafts.front().second;
            }
        }
        return nullptr;
    }

    void add(const FileKey& key, std::shared_ptr<const LoadedDraft> loaded) {
        const std::lock_guard lock(mutex);
        // An older version of the same path is dropped, also one read with the other WIF option.
        // The list is then trimmed from the back to kCacheSize.
        drafts.remove_if([&](const auto& entry) { return entry.first.path == key.path; });
        drafts.emplace_front(key, std::move(loaded));
        while (drafts.size() > static_cast<size_t>(kCacheSize)) drafts.pop_back();
    }
};

PreviewLoader::PreviewLoader(QObject* parent) : QObject(parent), cache_(std::make_shared<Cache>()) {
    // One read at a time, in the order asked.
    pool_.setMaxThreadCount(1);
}

PreviewLoader::~PreviewLoader() {
    // Cancelling drops any result already posted. clear drops jobs not yet started, and
    // waitForDone waits for the running one.
    cancel();
    pool_.clear();
    pool_.waitForDone();
}

void PreviewLoader::cancel() {
    ++cache_->latest;
}

void PreviewLoader::request(const PreviewRequest& request) {
    // clear drops queued jobs; the ticket stops one that has already started from delivering.
    const quint64 ticket = ++cache_->latest;
    pool_.clear();
    pool_.start([this, request, ticket] {
        // A job that starts after a newer request or a cancel skips the read.
        if (cache_->latest != ticket) return;
        PreviewResult result = load(request);
        // The result is posted to the loader's thread and checked there again, since a newer
        // request may have come while this one rendered.
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result), ticket] {
                if (cache_->latest == ticket) emit finished(result);
            },
            Qt::QueuedConnection);
    });
}

PreviewResult PreviewLoader::load(const PreviewRequest& request) {
    PreviewResult result;
    result.path = request.path;
    const std::string path = request.file.empty() ? ToPath(request.path) : request.file;
    const auto key = keyOf(path, request.options);
    // No key means no cache lookup and a fresh read.
    std::shared_ptr<const LoadedDraft> loaded = key ? cache_->find(*key) : nullptr;
    if (!loaded) {
        std::shared_ptr<LoadedDraft> fresh = readDraft(path, request.options);
        // A file that changed while it was read is read again next time.
        if (key && keyOf(path, request.options) == key) cache_->add(*key, fresh);
        loaded = std::move(fresh);
    }
    if (!loaded->ok) {
        result.error = BoxText(loaded->draft.errorString);
        return result;
    }
    if (loaded->questions.drafts > 1)
        result.note = tr("This file holds %1 drafts; the preview shows draft 1.")
                          .arg(loaded->questions.drafts);
    if (!loaded->strictError.isEmpty())
        result.notice = tr("Shown as a WIF file from another program; Korvane's standard WIF "
                           "reader refuses it (%1). To convert it, turn on %2.")
                            .arg(loaded->strictError, WifReadCompatPlace());
    RenderOptions options;
    options.cellSize = request.cellSize;
    options.maxWidth = request.maxWidth;
    options.maxHeight = request.maxHeight;
    DraftLayout layout = LayoutForDraft(loaded->draft, options);
    // Fit retries at kFitSmallestCell within scrollLimit. A draft of 1000 ends in a 400-pixel pane
    // draws under 2 pixels an end; at 2 it is 2000 wide, under 4096, so it is used and scrolls.
    if (request.fit && layout.clothCell() < kFitSmallestCell) {
        RenderOptions larger = options;
        larger.cellSize = kFitSmallestCell;
        larger.maxWidth = larger.maxHeight = request.scrollLimit;
        const DraftLayout scrolled = LayoutForDraft(loaded->draft, larger);
        if (!scrolled.reduced) {
            options = larger;
            layout = scrolled;
        }
    }
    result.ends = loaded->draft.numWarp;
    result.picks = loaded->draft.numWeft;
    result.counts = CountDraft(loaded->draft);
    // The cell comes from the layout, which may be smaller than the one asked for when the draft
    // was reduced.
    result.cellSize = layout.clothCell();
    result.image = toQImage(RenderDraft(loaded->draft, options));
    return result;
}

}  // namespace korvane::ui
