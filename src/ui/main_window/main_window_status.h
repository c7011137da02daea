#pragma once
// The window's status line: the first panel of the status bar shows the
// text and the window handles pending events (repaint, moving, Stop) before
// the batch goes on; during a batch at most a few times a second (the
// window's refresh throttle), else at once.

#include <QPointer>
#include <QString>

#include "ui/elided_label.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/refresh_throttle.h"

namespace korvane::ui {

class frmKRVXMain::StatusPanel : public StatusSink {
  public:
    void setLabel(ElidedLabel* label) { label_ = label; }
    void setThrottle(RefreshThrottle* throttle) { throttle_ = throttle; }
    void show(const std::string& panelText) override;
    // Puts the last text shown into the panel and repaints it.
    void paint();

  private:
    QPointer<ElidedLabel> label_;
    RefreshThrottle* throttle_ = nullptr;
    QString text_;
    bool painted_ = true;
};

}  // namespace korvane::ui
