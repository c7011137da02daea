#include "ui/main_window/refresh_throttle.h"

#include <QTimer>
#include <utility>

namespace korvane::ui {

RefreshThrottle::RefreshThrottle(std::function<void()> refresh, int intervalMs, QObject* parent)
    : QObject(parent), refresh_(std::move(refresh)), intervalMs_(intervalMs) {}

void RefreshThrottle::setThrottled(bool throttled) {
    if (throttled_ == throttled) return;
    throttled_ = throttled;
    if (throttled_)
        sinceRefresh_.invalidate();  // the first change shows at once
    else
        flush();
}

void RefreshThrottle::changed() {
    pending_ = true;
    // A change made while the refresh handles events waits until it is done.
    if (refreshing_) return;
    if (!throttled_ || !sinceRefresh_.isValid() || sinceRefresh_.elapsed() >= intervalMs_)
        refreshNow();
    else
        armTimer();
}

void RefreshThrottle::flush() {
    if (pending_ && !refreshing_) refreshNow();
}

// What waits is shown with the next event loop: a question's dialog, or the
// window's own once the batch is over.
void RefreshThrottle::armTimer() {
    if (timerArmed_) return;
    timerArmed_ = true;
    QTimer::singleShot(0, this, [this] {
        timerArmed_ = false;
        flush();
    });
}

void RefreshThrottle::refreshNow() {
    refreshing_ = true;
    pending_ = false;
    sinceRefresh_.start();
    refresh_();
    refreshing_ = false;
    if (pending_) armTimer();
}

}  // namespace korvane::ui
