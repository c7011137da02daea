#include "ui/icons.h"

// Placeholder until the drawn icons land.
namespace korvane::ui {

QIcon CommandIcon(const QString&) {
    return {};
}
QIcon FileTypeIcon(const QString&) {
    return {};
}
QIcon AppIcon() {
    return {};
}

}  // namespace korvane::ui
