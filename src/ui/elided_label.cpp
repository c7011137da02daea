/*
 * Paints its text elided in the middle to fit the current width, and lets layouts shrink it to any
 * width.
 */
#include "ui/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace korvane::ui {

void ElidedLabel::setFullText(const QString& text) {
    setText(text);
    setToolTip(text);
}

QString ElidedLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

QSize ElidedLabel::minimumSizeHint() const {
    QSize size = QLabel::minimumSizeHint();
    // One pixel lets layouts narrow the label freely; paintEvent elides to the resulting width.
    size.setWidth(1);
    return size;
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // shownText is worked out on every paint, so each resize re-elides.
    style()->drawItemText(&painter, contentsRect(), alignment() | Qt::AlignVCenter, palette(),
                          isEnabled(), shownText(), foregroundRole());
}

}  // namespace korvane::ui
