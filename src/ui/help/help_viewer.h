#pragma once
// The help window: HTML topics shipped in the program's resources, one per
// help context number, and a page listing them all. It is not modal and
// nothing waits for it; one window serves every request.

#include <QUrl>

class QWidget;

namespace korvane::ui {

// Help context numbers of the window's own dialogs beyond the batch's.
inline constexpr int kHelpWifTab = 1017;  // preferences, tab "WIF"

// Opens (or raises) the help window at the topic of a context number; an
// unknown number opens the list of topics.
void ShowHelpTopic(int context);
// Opens the help window at the list of topics.
void ShowHelpContents();
// The help window, created on first use (for tests: nullptr before).
QWidget* HelpWindow();

// The page of a context number (the list of topics for an unknown number),
// and the list of topics itself.
QUrl HelpTopicUrl(int context);
QUrl HelpContentsUrl();

}  // namespace korvane::ui
