#pragma once
// While a batch runs, every question the window shows (message boxes and
// the conversion dialogs) carries a "Stop Conversion" button that ends the
// batch at once; the question's own buttons keep their meaning.

#include <functional>

class QDialog;
class QMessageBox;
class QPushButton;

namespace korvane::ui {

// For its lifetime (nested in an outer one's, as a box a dialog asks), the
// questions shown offer Stop, which calls onStop and
// closes the question as its Cancel (or Escape) would.
class StopOffer {
  public:
    explicit StopOffer(std::function<void()> onStop);
    ~StopOffer();
    StopOffer(const StopOffer&) = delete;
    StopOffer& operator=(const StopOffer&) = delete;

    // Adds the button (object name "cmdStop") to a dialog about to be shown,
    // left of its buttons; nothing when no offer is active. The dialog is
    // rejected when it is pressed.
    static QPushButton* addTo(QDialog& dialog);
    // The same for a message box; the box closes with Stop as its clicked
    // button.
    static QPushButton* addTo(QMessageBox& box);
    // Whether the button was pressed on this box.
    static bool pressed(const QMessageBox& box);

  private:
    std::function<void()> previous_;  // the offer of the question asking this one
};

}  // namespace korvane::ui
