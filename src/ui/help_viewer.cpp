#include "ui/help_viewer.h"

// Placeholder until the help pages land.
namespace korvane::ui {

void ShowHelpTopic(int) {}
void ShowHelpContents() {}
QWidget* HelpWindow() {
    return nullptr;
}

}  // namespace korvane::ui
