#pragma once
// Korvane's pictures: SVG icons in the program's resources, with the
// desktop theme's icon preferred where the theme has a fitting one.

#include <QIcon>
#include <QString>

namespace korvane::ui {

// A toolbar or menu picture by its key: "CNV", "ADD", "REM", "VLI", "VSI",
// "VLS", "VDT", "SRA", "SRD" (and "HLP" for help).
QIcon CommandIcon(const QString& key);
// The picture of an input type by its job-list key: "WV1", "PWV", "PWA",
// "PWE", "DES", "WIF".
QIcon FileTypeIcon(const QString& imageKey);
// The program's own icon.
QIcon AppIcon();

}  // namespace korvane::ui
