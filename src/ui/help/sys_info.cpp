/*
 * Picks and starts a system information viewer. FindSystemInfoProgram checks the candidates in
 * order against the directories of a colon-separated search path. StartSystemInfo starts the first
 * one found as a detached process and passes its argument list straight to the program.
 */
#include "ui/help/sys_info.h"

#include <QProcess>
#include <QStandardPaths>

namespace korvane::ui {

QList<SystemInfoProgram> DefaultSystemInfoPrograms() {
    return {
        {QStringLiteral("hardinfo2"), {}},
        {QStringLiteral("hardinfo"), {}},
        {QStringLiteral("kinfocenter"), {}},
        {QStringLiteral("cpu-x"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("info-overview")}},
        {QStringLiteral("xfce4-about"), {}},
    };
}

std::optional<SystemInfoProgram> FindSystemInfoProgram(const QList<SystemInfoProgram>& candidates,
                                                       const QString& searchPath) {
    // For "/usr/bin::/bin" the directories are "/usr/bin" and "/bin". An empty or all-colon path
    // finds nothing.
    const QStringList directories = searchPath.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (directories.isEmpty()) return std::nullopt;
    for (const SystemInfoProgram& candidate : candidates) {
        // Only bare names: a candidate is never taken as a path of its own.
        if (candidate.program.isEmpty() || candidate.program.contains(QLatin1Char('/'))) continue;
        const QString found = QStandardPaths::findExecutable(candidate.program, directories);
        // The result keeps the candidate's arguments but puts the absolute path found in place of
        // the bare name.
        if (!found.isEmpty()) return SystemInfoProgram{found, candidate.arguments};
    }
    return std::nullopt;
}

bool StartSystemInfo(const QList<SystemInfoProgram>& candidates, const QString& searchPath) {
    const std::optional<SystemInfoProgram> found = FindSystemInfoProgram(candidates, searchPath);
    return found && QProcess::startDetached(found->program, found->arguments);
}

}  // namespace korvane::ui
