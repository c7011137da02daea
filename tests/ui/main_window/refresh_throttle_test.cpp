// The window's refresh throttle: unthrottled every change shows at once;
// during a batch a change within the interval waits for the next event loop
// (a question's dialog) or the end of the batch. The interval is long here,
// so that no refresh falls due by the clock.

#include "ui/main_window/refresh_throttle.h"

#include <QTest>

using korvane::ui::RefreshThrottle;

class RefreshThrottleTest : public QObject {
    Q_OBJECT

  private slots:
    void everyChangeShowsWhenNotThrottled() {
        int refreshes = 0;
        RefreshThrottle throttle([&] { ++refreshes; }, 60000);
        for (int i = 0; i < 3; ++i) throttle.changed();
        QCOMPARE(refreshes, 3);
    }

    void changesWithinTheIntervalWaitForAnEventLoopOrTheEnd() {
        int refreshes = 0;
        RefreshThrottle throttle([&] { ++refreshes; }, 60000);
        throttle.setThrottled(true);
        throttle.changed();  // the first shows at once
        QCOMPARE(refreshes, 1);
        for (int i = 0; i < 100; ++i) throttle.changed();
        QCOMPARE(refreshes, 1);
        QCoreApplication::processEvents();  // as when a question opens
        QCOMPARE(refreshes, 2);
        QCoreApplication::processEvents();  // nothing waits
        QCOMPARE(refreshes, 2);
        throttle.changed();
        throttle.setThrottled(false);  // the end of the batch shows what waits
        QCOMPARE(refreshes, 3);
        throttle.setThrottled(true);
        throttle.setThrottled(false);  // nothing waits
        QCOMPARE(refreshes, 3);
    }

    // A change made by the refresh itself (a Stop click handled in it) is
    // not lost: it shows at the next event loop.
    void aChangeDuringTheRefreshIsShownLater() {
        int refreshes = 0;
        RefreshThrottle* self = nullptr;
        RefreshThrottle throttle(
            [&] {
                if (++refreshes == 1) self->changed();
            },
            60000);
        self = &throttle;
        throttle.setThrottled(true);
        throttle.changed();
        QCOMPARE(refreshes, 1);
        QCoreApplication::processEvents();
        QCOMPARE(refreshes, 2);
    }
};

QTEST_MAIN(RefreshThrottleTest)
#include "refresh_throttle_test.moc"
