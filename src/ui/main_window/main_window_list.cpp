// The main window's commands on the job list: adding files (dialog, command
// line, drops), removing them, the selection and the pop-up menu.

#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QTreeView>
#include <QUrl>

#include "batch/help_contexts.h"
#include "batch/job_list_commands.h"
#include "formats/format_table.h"
#include "platform/path_helpers.h"
#include "ui/dialogs/file_properties_dialog.h"
#include "ui/dialogs/prefs_dialog.h"
#include "ui/main_window/job_list_model.h"
#include "ui/main_window/main_window.h"
#include "ui/message_box.h"
#include "ui/qt_path.h"

namespace korvane::ui {

namespace {

// A command-line argument or dropped name as a local path; file URLs
// (what file managers pass) become their paths.
QString localPath(const QString& argument) {
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(argument);
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return argument;
}

}  // namespace

void frmKRVXMain::AddFiles() {
    if (batchRunning_) return;
    korvane::AddFiles(list_, host_.options, questions_);
    UpdateCommandState();
}

void frmKRVXMain::AddPaths(const QStringList& pathsOrUrls) {
    if (batchRunning_) return;
    for (const QString& argument : pathsOrUrls) {
        const QString path = localPath(argument);
        if (path.isEmpty()) continue;
        const QFileInfo info(path);
        if (!info.isDir()) {
            AddFile(list_, ToPath(info.absoluteFilePath()), host_.options, questions_);
            continue;
        }
        // A folder gives the files inside it that Korvane reads, by name;
        // its other files and its subfolders are passed over silently.
        const QDir dir(info.absoluteFilePath());
        for (const QFileInfo& file :
             dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase)) {
            const std::string full = ToPath(file.absoluteFilePath());
            if (FindInputFormat(GetFileExt(full), host_.options))
                AddFile(list_, full, host_.options, questions_);
        }
    }
    list_.resort();
    UpdateCommandState();
}

void frmKRVXMain::OpenHandedPaths(const QStringList& pathsOrUrls) {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    if (batchRunning_) {
        handedPaths_ += pathsOrUrls;
        return;
    }
    if (!pathsOrUrls.isEmpty()) AddPaths(pathsOrUrls);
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
// and its questions follow the new options from the next file on.
void frmKRVXMain::ShowPreferences() {
    frmPrefs dialog(host_.options, questions_, this);
    dialog.exec();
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
