/*
 * Lets a batch put a "Stop Conversion" button into each question shown while it runs. One
 * process-wide slot holds the callback of the innermost live StopOffer: constructing an offer
 * swaps its callback in and keeps the one it replaced, and destruction puts that one back, so
 * offers must end in the reverse order of their creation. addTo reads the slot while a question is
 * being built, so the offer has to exist before the dialog or box is given its button; pressed
 * tells afterwards whether a box was closed by that button.
 */
#include "ui/dialogs/stop_button.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace korvane::ui {

namespace {

// A function-local static, so the slot exists from first use; while it is empty no offer is active
// and both addTo overloads add nothing.
std::function<void()>& activeOffer() {
    static std::function<void()> onStop;
    return onStop;
}

QString stopCaption() {
    return QCoreApplication::translate("StopOffer", "&Stop Conversion");
}

QPushButton* makeButton(QWidget* parent) {
    auto* button = new QPushButton(stopCaption(), parent);
    button->setObjectName(QStringLiteral("cmdStop"));
    button->setAutoDefault(false);
    button->setToolTip(QCoreApplication::translate(
        "StopOffer", "End the conversion now; this file and the ones after it stay in the list"));
    return button;
}

// The box layout holding one of the dialog's own buttons.
QBoxLayout* rowOf(QLayout* layout, QWidget* button) {
    if (!layout) return nullptr;
    // The recursion ends on widget items, whose layout() is null and is caught by the first check.
    if (auto* box = qobject_cast<QBoxLayout*>(layout); box && box->indexOf(button) >= 0) return box;
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* found = rowOf(layout->itemAt(i)->layout(), button)) return found;
    return nullptr;
}

}  // namespace

StopOffer::StopOffer(std::function<void()> onStop)
    : previous_(std::exchange(activeOffer(), std::move(onStop))) {}

StopOffer::~StopOffer() {
    activeOffer() = std::move(previous_);
}

QPushButton* StopOffer::addTo(QDialog& dialog) {
    if (!activeOffer()) return nullptr;
    QPushButton* button = makeButton(&dialog);
    QBoxLayout* row = nullptr;
    // Tries OK, then Yes, then Cancel. The first one found inside a box layout decides the row,
    // and Stop goes at index 0, left of that row's buttons. When none is found, Stop is appended
    // to the dialog's top layout.
    for (const char* name : {"cmdOK", "cmdYes", "cmdCancel"})
        if (auto* own = dialog.findChild<QPushButton*>(QLatin1String(name)))
            if ((row = rowOf(dialog.layout(), own))) break;
    if (row)
        row->insertWidget(0, button);
    else if (dialog.layout())
        dialog.layout()->addWidget(button);
    // The callback is copied now, so the button keeps calling it after the slot is restored.
    // reject then closes the dialog through whatever reject the dialog overrides.
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, onStop = activeOffer()] {
        onStop();
        dialog.reject();
    });
    dialog.adjustSize();
    return button;
}

QPushButton* StopOffer::addTo(QMessageBox& box) {
    if (!activeOffer()) return nullptr;
    QPushButton* button = makeButton(&box);
    // RejectRole makes the box close on this button and report it as clickedButton, which
    // pressed() checks by its object name.
    box.addButton(button, QMessageBox::RejectRole);
    QObject::connect(button, &QPushButton::clicked, &box, [onStop = activeOffer()] { onStop(); });
    return button;
}

bool StopOffer::pressed(const QMessageBox& box) {
    const QAbstractButton* clicked = box.clickedButton();
    return clicked && clicked->objectName() == QLatin1String("cmdStop");
}

}  // namespace korvane::ui
