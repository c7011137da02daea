#include "ui/about_dialog.h"

// Placeholder until the About box lands.
namespace korvane::ui {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Korvane");
}

}  // namespace korvane::ui
