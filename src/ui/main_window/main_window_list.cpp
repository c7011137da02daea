// The main window's commands on the job list: adding files (dialog, command
// line, drops), removing them, the selection and the pop-up menu.

#include <unistd.h>

#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "batch/help_contexts.h"
#include "batch/job_list_commands.h"
#include "formats/format_table.h"
#include "platform/dir_search.h"
#include "platform/path_helpers.h"
#include "ui/dialogs/file_properties_dialog.h"
#include "ui/dialogs/prefs_dialog.h"
#include "ui/main_window/job_list_model.h"
#include "ui/main_window/main_window.h"
#include "ui/message_box.h"
#include "ui/qt_path.h"

namespace korvane::ui {

namespace {

// A command-line argument or dropped name as the bytes of a local path; a
// file URL (what file managers pass) becomes its path, each escape one byte,
// so that a name that is not UTF-8 reaches the file system as it is.
std::string localPath(const std::string& argument) {
    if (QByteArray::fromStdString(argument.substr(0, 5)).toLower() == "file:") {
        const QUrl url(QString::fromLatin1(QByteArray::fromStdString(argument)));
        if (!url.isLocalFile()) return {};
        return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())
            .toStdString();
    }
    return argument;
}

// The files directly in dir that Korvane reads, by name in any letter case.
std::vector<std::string> draftsIn(const std::string& dir, const Options& options) {
    std::vector<std::string> names;
    for (const InputFormat& format : InputFormats())
        for (const std::string& name : listFilesWithExtension(dir, format.ext))
            if (FindInputFormat(GetFileExt(name), options) &&
                std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = toUpperAscii(a), ub = toUpperAscii(b);
        return ua != ub ? ua < ub : a < b;
    });
    return names;
}

// Paths and file URLs as text, as the core takes them: a URL as it is, a
// path in the file system's encoding.
std::vector<std::string> pathArguments(const QStringList& pathsOrUrls) {
    std::vector<std::string> paths;
    for (const QString& argument : pathsOrUrls)
        paths.push_back(argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
                            ? argument.toStdString()
                            : ToPath(argument));
    return paths;
}

}  // namespace

void frmKRVXMain::AddFiles() {
    if (batchRunning_) return;
    korvane::AddFiles(list_, host_.options, questions_);
    UpdateCommandState();
}

void frmKRVXMain::AddPaths(const QStringList& pathsOrUrls) {
    AddPaths(pathArguments(pathsOrUrls));
}

void frmKRVXMain::AddPaths(const std::vector<std::string>& pathsOrUrls) {
    if (batchRunning_) return;
    for (const std::string& argument : pathsOrUrls) {
        const std::string local = localPath(argument);
        if (local.empty()) continue;
        const std::string path = AbsolutePath(local);
        if (!directoryExists(path)) {
            AddFile(list_, path, host_.options, questions_);
            continue;
        }
        // A folder gives the files inside it that Korvane reads, by name;
        // its other files and its subfolders are passed over silently.
        const std::string dir = path.back() == '/' ? path : path + "/";
        for (const std::string& name : draftsIn(dir, host_.options))
            if (::access((dir + name).c_str(), R_OK) == 0)
                AddFile(list_, dir + name, host_.options, questions_);
    }
    list_.resort();
    UpdateCommandState();
}

void frmKRVXMain::OpenPaths(const std::vector<std::string>& pathsOrUrls) {
    if (batchRunning_) return;
    std::set<std::string> listed;
    for (int i = 1; i <= list_.count(); ++i) listed.insert(list_.at(i).fullPath);
    AddPaths(pathsOrUrls);
    QItemSelectionModel* selection = lvwFiles_->selectionModel();
    if (selection->hasSelection()) return;
    for (int r = 0; r < list_.count(); ++r)
        if (!listed.count(list_.at(r + 1).fullPath)) {
            selection->setCurrentIndex(model_->index(r, 0), QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
            UpdateCommandState();
            return;
        }
}

void frmKRVXMain::OpenHandedPaths(const QStringList& pathsOrUrls) {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    if (batchRunning_) {
        handedPaths_ += pathsOrUrls;
        return;
    }
    if (!pathsOrUrls.isEmpty()) OpenPaths(pathArguments(pathsOrUrls));
}

void frmKRVXMain::RemoveSelected() {
    if (batchRunning_) return;
    korvane::RemoveSelected(list_, questions_);
    UpdateCommandState();
}

void frmKRVXMain::RemoveAll() {
    if (batchRunning_) return;
    korvane::RemoveAll(list_, questions_);
    UpdateCommandState();
}

void frmKRVXMain::ShowFileProperties() {
    if (batchRunning_ || list_.selectedCount() == 0) return;
    // The list tells the views which rows changed.
    ui::ShowFileProperties(list_, host_.options, questions_, this);
    UpdateCommandState();
}

// OK writes the options, which apply to the entries added afterwards; they
// reach the settings at exit. Opened during a batch, the batch waits for it,
// and its questions follow the new options from the next file on. The preview
// reads its file again when an option changed how files read.
void frmKRVXMain::ShowPreferences() {
    const Options before = host_.options;
    frmPrefs dialog(host_.options, questions_, this);
    dialog.exec();
    if (!ReadsAlike(before, host_.options)) updatePreview(true);
    UpdateCommandState();
}

// The core's selection flags follow the views' shared selection.
void frmKRVXMain::syncSelection() {
    if (syncingSelection_) return;
    syncingSelection_ = true;
    const QItemSelectionModel* selection = lvwFiles_->selectionModel();
    for (int row = 0; row < list_.count(); ++row) {
        const bool selected = selection->isRowSelected(row, QModelIndex());
        if (list_.at(row + 1).selected != selected) list_.setSelected(row + 1, selected);
    }
    syncingSelection_ = false;
    UpdateCommandState();
}

void frmKRVXMain::showPopup(const QPoint& pos) {
    UpdateCommandState();
    mnuPOpt_->popup(currentView()->viewport()->mapToGlobal(pos));
}

}  // namespace korvane::ui
