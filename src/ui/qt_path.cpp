/*
 * Converts between the file system's path bytes and QString through QFile's name encoding, in both
 * directions.
 */
#include "ui/qt_path.h"

#include <QFile>

namespace korvane::ui {

QString FromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace korvane::ui
