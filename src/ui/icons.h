#pragma once
// Korvane's pictures: SVG icons in the program's resources, with the
// desktop theme's icon preferred where the theme has a fitting one.

#include <QIcon>
#include <QString>

namespace korvane::ui {

// A toolbar or menu picture by its key: "CNV", "ADD", "REM", "VLI", "VSI",
// "VLS", "VDT", "SRA", "SRD", "STP" (stopping a batch) and "HLP" (help).
// An unknown key gives a null icon.
QIcon CommandIcon(const QString& key);
// The picture of a file type by its job-list key: "WV1", "PWV", "PWA",
// "PWE", "DES", "WIF", "DTX", "WPO"; also by the bare extension in any
// letter case ("WV", "PCL", "PTL", ...), as the output filename dialog keys
// them. An unknown key gives a null icon.
QIcon FileTypeIcon(const QString& imageKey);
// The program's own icon.
QIcon AppIcon();

// The drawn picture alone, without the theme: for tests and for places that
// must look the same on every desktop.
QIcon DrawnCommandIcon(const QString& key);

}  // namespace korvane::ui
