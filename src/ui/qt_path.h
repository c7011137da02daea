#pragma once
// Paths in the core are the bytes of the file system (UTF-8 on Linux); the
// window converts them only where it shows or takes a name. Draft texts are
// Windows-1252 instead (cp1252_text.h).

#include <QString>
#include <string>

namespace korvane::ui {

QString FromPath(const std::string& path);
std::string ToPath(const QString& path);

}  // namespace korvane::ui
