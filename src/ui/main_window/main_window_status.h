#pragma once
// The window's status line: the first panel of the status bar shows the
// text at once and the window handles pending events (repaint, moving, Stop)
// before the batch goes on.

#include <QPointer>

#include "ui/elided_label.h"
#include "ui/main_window/main_window.h"

namespace korvane::ui {

class frmKRVXMain::StatusPanel : public StatusSink {
  public:
    void setLabel(ElidedLabel* label) { label_ = label; }
    void show(const std::string& panelText) override;

  private:
    QPointer<ElidedLabel> label_;
};

}  // namespace korvane::ui
