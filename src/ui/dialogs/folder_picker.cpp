#include "ui/dialogs/folder_picker.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace korvane::ui {

namespace {

// The folder to open the picker in: start itself, else its nearest existing
// parent, else the home folder. A start that does not exist would otherwise
// stand in the name box and make "Choose" ask about a missing folder.
QString existingFolder(const QString& start) {
    if (start.isEmpty()) return QDir::homePath();
    QString dir = QDir::cleanPath(QFileInfo(start).absoluteFilePath());
    while (!QFileInfo(dir).isDir()) {
        const QString parent = QFileInfo(dir).path();
        if (parent == dir) return QDir::homePath();
        dir = parent;
    }
    return dir;
}

}  // namespace

QString BrowseForFolder(QWidget* owner, const QString& start) {
    return QFileDialog::getExistingDirectory(owner, QObject::tr("Select a folder:"),
                                             existingFolder(start), QFileDialog::ShowDirsOnly);
}

}  // namespace korvane::ui
