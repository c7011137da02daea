#pragma once
// Places a dialog in the middle of the primary screen's work area (the
// desktop left free by panels), keeping its size.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace korvane::ui {

// Top left corner for a form of formSize centred in workArea; offsets are
// halved with the fraction dropped, so a form larger than the area overlaps
// it equally on both sides.
QPoint CenteredPosition(const QRect& workArea, const QSize& formSize);

// Moves form to the centre of the primary screen's available geometry.
void CenterForm(QWidget* form);

}  // namespace korvane::ui
