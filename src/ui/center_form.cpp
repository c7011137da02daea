/*
 * Centres a form on the primary screen's work area by computing a top-left corner from the area
 * and the form's frame size, then moving the form there.
 */
#include "ui/center_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace korvane::ui {

// With area (0,0,1920,1040) and a form of 800x600, the corner is (560,220). For a form of 801
// wide, 1119/2 gives 559.
QPoint CenteredPosition(const QRect& workArea, const QSize& formSize) {
    // Integer division drops the fraction (towards zero).
    return {workArea.left() + (workArea.width() - formSize.width()) / 2,
            workArea.top() + (workArea.height() - formSize.height()) / 2};
}

void CenterForm(QWidget* form) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Does nothing without a form or when no primary screen exists.
    if (!form || !screen) return;
    form->move(CenteredPosition(screen->availableGeometry(), form->frameGeometry().size()));
}

}  // namespace korvane::ui
