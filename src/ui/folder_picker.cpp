/*
 * Opens Qt's folder chooser at start; an empty string comes back when the user cancels.
 */
#include "ui/folder_picker.h"

#include <QFileDialog>

namespace korvane::ui {

QString BrowseForFolder(QWidget* owner, const QString& start) {
    return QFileDialog::getExistingDirectory(owner, QObject::tr("Select a folder:"), start,
                                             QFileDialog::ShowDirsOnly);
}

}  // namespace korvane::ui
