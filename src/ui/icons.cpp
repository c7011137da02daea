#include "ui/icons.h"

#include <QFile>
#include <QHash>
#include <array>
#include <utility>

namespace korvane::ui {

namespace {

// Theme names to try first, in order, for the commands whose meaning every
// desktop theme draws; the view and sort pictures fall back to our own where
// a theme lacks them.
struct ThemeNames {
    const char* key;
    std::array<const char*, 2> names;
};
constexpr std::array<ThemeNames, 11> kThemeNames{{
    {"CNV", {"media-playback-start", "system-run"}},
    {"ADD", {"list-add", nullptr}},
    {"REM", {"list-remove", nullptr}},
    {"VLI", {"view-list-icons", nullptr}},
    {"VSI", {"view-list-compact", "view-list-icons"}},
    {"VLS", {"view-list-text", "view-list"}},
    {"VDT", {"view-list-details", nullptr}},
    {"SRA", {"view-sort-ascending", nullptr}},
    {"SRD", {"view-sort-descending", nullptr}},
    {"STP", {"process-stop", nullptr}},
    {"HLP", {"help-contents", nullptr}},
}};

// A key names a picture of its folder and nothing else: letters and digits only.
bool IsPlainKey(const QString& key) {
    if (key.isEmpty()) return false;
    for (QChar c : key)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80)) return false;
    return true;
}

QIcon ResourceIcon(const QString& folder, const QString& key) {
    if (!IsPlainKey(key)) return {};
    const QString path = QStringLiteral(":/icons/%1/%2.svg").arg(folder, key);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace

QIcon DrawnCommandIcon(const QString& key) {
    return ResourceIcon(QStringLiteral("toolbar"), key);
}

QIcon CommandIcon(const QString& key) {
    QIcon drawn = DrawnCommandIcon(key);
    if (drawn.isNull()) return drawn;
    for (const ThemeNames& entry : kThemeNames) {
        if (key != QLatin1String(entry.key)) continue;
        for (const char* name : entry.names) {
            if (name && QIcon::hasThemeIcon(QLatin1String(name)))
                return QIcon::fromTheme(QLatin1String(name), drawn);
        }
    }
    return drawn;
}

QIcon FileTypeIcon(const QString& imageKey) {
    QString key = imageKey.toUpper();
    if (key == QLatin1String("WV")) key = QStringLiteral("WV1");
    // The list asks for a row's picture each time it lays out or paints the
    // row; one icon per type keeps its drawings instead of reading the SVG
    // every time.
    static QHash<QString, QIcon> loaded;
    const auto found = loaded.constFind(key);
    if (found != loaded.constEnd()) return *found;
    const QIcon icon = ResourceIcon(QStringLiteral("filetypes"), key);
    loaded.insert(key, icon);
    return icon;
}

QIcon AppIcon() {
    return QIcon::fromTheme(QStringLiteral("korvane"),
                            QIcon(QStringLiteral(":/icons/korvane.svg")));
}

}  // namespace korvane::ui
