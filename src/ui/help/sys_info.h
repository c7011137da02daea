#pragma once
// The system information viewer that the About box starts: the first of a
// short list of desktop programs found on the search path, started on its
// own with fixed arguments and no shell.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvane::ui {

struct SystemInfoProgram {
    QString program;  // a bare name, looked up on the search path
    QStringList arguments;
};

// The viewers tried, in order: dedicated system information programs first,
// then the "about this system" pages of the common desktops.
QList<SystemInfoProgram> DefaultSystemInfoPrograms();

// The first candidate found as an executable file in the directories of
// searchPath (colon-separated, as $PATH; empty entries are skipped rather
// than read as the current directory), with program set to its absolute path.
std::optional<SystemInfoProgram> FindSystemInfoProgram(const QList<SystemInfoProgram>& candidates,
                                                       const QString& searchPath);

// Starts the program found, detached; false when none is found or it fails to start.
bool StartSystemInfo(const QList<SystemInfoProgram>& candidates, const QString& searchPath);

}  // namespace korvane::ui
