#pragma once
// Draft texts and file names in the core are the bytes of the files
// (Windows-1252); paths are the bytes of the file system (UTF-8 on Linux).
// The window converts only where it shows or takes text.

#include <QString>
#include <string>

namespace korvane::ui {

QString FromWindows1252(const std::string& bytes);
std::string ToWindows1252(const QString& text);  // unmappable characters become "?"

QString FromPath(const std::string& path);
std::string ToPath(const QString& path);

}  // namespace korvane::ui
