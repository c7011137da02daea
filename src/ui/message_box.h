#pragma once
// Every message box of the window goes through here: the core's box
// description shown as a QMessageBox, with its icon, buttons, title, default
// and escape buttons, and a Help button that opens the help topic and leaves
// the box open. Tests answer boxes in advance instead of showing them.

#include <QString>
#include <deque>
#include <vector>

#include "model/host.h"

class QWidget;

namespace korvane::ui {

class MessageBoxes {
  public:
    // Shows the box modally over parent and returns the button pressed.
    static MsgResult show(QWidget* parent, const MessageBox& box);

    // For tests: the next boxes are not shown but answered in this order.
    static void setNextAnswer(MsgResult answer);
    static void clearAnswers();
    // For tests: every box shown or answered in advance, oldest first.
    static const std::vector<MessageBox>& shown();
    static void clearShown();

  private:
    static std::deque<MsgResult>& answers();
    static std::vector<MessageBox>& log();
};

// A box's title as the window shows it: UTF-8 where the bytes are valid
// UTF-8 (file names), else Windows-1252 (texts from a draft).
QString BoxTitle(const std::string& text);
// The box's text, decoded the same way, the carriage returns that break its
// lines become line breaks.
QString BoxText(const std::string& text);

}  // namespace korvane::ui
