#pragma once
// Drives modal dialogs in GUI tests: a timer waits until a dialog of the
// wanted class is the active modal window, then acts on it once.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace korvane::test {

// Runs action on the next modal dialog of class T once it shows. Gives up
// after thirty seconds, so a dialog that never shows does not keep the timer.
template <class T>
void whenModal(std::function<void(T*)> action) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        const bool giveUp = clock->elapsed() > 30000;
        // Keys reach a dialog's shortcuts (F1, Escape) only once it is the
        // active window, which comes a little after it shows.
        if (!giveUp && (!dialog || !dialog->isVisible() || !dialog->isActiveWindow())) return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (!dialog) return;
        action(dialog);
        // A check that failed inside the action leaves no dialog behind.
        if (QTest::currentTestFailed() && dialog->isVisible())
            static_cast<QDialog*>(dialog)->reject();
    });
    timer->start();
}

// The child of a dialog by its object name; fails the test when missing.
template <class T>
T* control(QWidget* dialog, const char* name) {
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
}

}  // namespace korvane::test
