#pragma once
// What every dialog of Korvane shares: a help context number that its Help
// button and the F1 key open, and a fixed size laid out by its contents.

#include <QDialog>

class QPushButton;
class QLayout;

namespace korvane::ui {

class HelpDialog : public QDialog {
    Q_OBJECT
  public:
    explicit HelpDialog(QWidget* parent, bool closeBox = true);

    int helpContext() const { return helpContext_; }
    void setHelpContext(int context) { helpContext_ = context; }

    // Opens the help topic of the current context number.
    void showHelp();

  signals:
    // Emitted each time the dialog opens its help topic.
    void helpRequested(int context);

  protected:
    // A push button with an object name; "&Help" buttons are made by helpButton().
    QPushButton* button(const QString& objectName, const QString& caption);
    // The "&Help" button, named cmdHelp, wired to showHelp().
    QPushButton* helpButton();
    // The buttons in a row on the right, in the order given.
    static QLayout* buttonRow(std::initializer_list<QWidget*> buttons);
    // Fixes the size to the layout's and places the dialog in the middle of
    // the work area, where a dialog does that when it loads.
    void fixSize();
    void fixSizeAndCenter();

  private:
    int helpContext_ = 0;
};

}  // namespace korvane::ui
