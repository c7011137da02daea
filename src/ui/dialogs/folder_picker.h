#pragma once
// The folder picker of the directory boxes: the desktop's directory chooser,
// titled "Select a folder:", offering file-system directories only.

#include <QString>

class QWidget;

namespace korvane::ui {

// The chosen directory (without a trailing "/" unless it is "/"), or "" when
// the user cancelled. The chooser opens at start when that is a directory.
QString BrowseForFolder(QWidget* owner, const QString& start = QString());

}  // namespace korvane::ui
