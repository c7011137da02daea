/*
 * Base class for dialogs with help and a fixed size. The constructor sets the window frame and
 * binds F1 to showHelp(). Subclasses make buttons with button() and helpButton(), put them in a
 * row with buttonRow(), and call fixSize() or fixSizeAndCenter() once their layout is set.
 */
#include "ui/help/help_dialog.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLayout>
#include <QPushButton>
#include <QShortcut>

#include "ui/center_form.h"
#include "ui/help/help_viewer.h"
#include "ui/icons.h"

namespace korvane::ui {

HelpDialog::HelpDialog(QWidget* parent, bool closeBox) : QDialog(parent) {
    // CustomizeWindowHint drops the frame's default buttons, so only the title bar is left, plus
    // the close button when closeBox is true.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowIcon(AppIcon());
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &HelpDialog::showHelp);
}

void HelpDialog::showHelp() {
    emit helpRequested(helpContext_);
    ShowHelpTopic(helpContext_);
}

QPushButton* HelpDialog::button(const QString& objectName, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(objectName);
    return b;
}

QPushButton* HelpDialog::helpButton() {
    QPushButton* b = button(QStringLiteral("cmdHelp"), tr("&Help"));
    // Not auto-default, so pressing Enter in the dialog never opens help.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, &HelpDialog::showHelp);
    return b;
}

QLayout* HelpDialog::buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget* b : buttons) row->addWidget(b);
    return row;
}

void HelpDialog::fixSize() {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
}

void HelpDialog::fixSizeAndCenter() {
    fixSize();
    CenterForm(this);
}

}  // namespace korvane::ui
