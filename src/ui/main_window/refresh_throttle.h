#pragma once
// Holds back what the window shows while a batch runs, so that a batch of
// thousands of small files is not spent repainting: a change is shown at once
// when the last refresh is at least an interval ago, else at the first later
// change after the interval, or as soon as an event loop runs (a question
// opens), whichever comes first. Unthrottled, every change is shown at once.

#include <QElapsedTimer>
#include <QObject>
#include <functional>

namespace korvane::ui {

class RefreshThrottle : public QObject {
  public:
    // refresh shows the current state (and may let the window handle events).
    RefreshThrottle(std::function<void()> refresh, int intervalMs, QObject* parent = nullptr);

    // On while a batch runs; turning it off shows what waits.
    void setThrottled(bool throttled);
    bool throttled() const { return throttled_; }
    // Something to show changed.
    void changed();
    // Shows what waits, now.
    void flush();

  private:
    void armTimer();
    void refreshNow();

    std::function<void()> refresh_;
    int intervalMs_;
    QElapsedTimer sinceRefresh_;
    bool throttled_ = false;
    bool pending_ = false;
    bool timerArmed_ = false;
    bool refreshing_ = false;
};

}  // namespace korvane::ui
