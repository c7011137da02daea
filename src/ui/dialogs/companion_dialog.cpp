/*
 * Shows a CompanionDialogModel as rows of check box, name box and browse button, plus a "don't
 * ask" box and OK, Cancel and Help. Each user step goes to the model first (a tick, an edit, a
 * browse, a focus change, activation, OK, Cancel), and refresh then copies the model's state back
 * into the widgets. The refreshing_ flag keeps the signals that refresh itself raises from
 * reaching the model again. An event filter on every control reports focus moves, so the model
 * always knows the focused control.
 */
#include "ui/dialogs/companion_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/dialogs/output_fields.h"
#include "ui/qt_path.h"

namespace korvane::ui {

// The model must already be set up, since the caption, help context, messages and row count are
// read from it here.
CompanionDialog::CompanionDialog(CompanionDialogModel& model, QWidget* parent)
    : HelpDialog(parent, false), model_(model) {
    setWindowTitle(QString::fromStdString(model_.caption()));
    setHelpContext(model_.helpContext());

    auto* msg1 = new QLabel(QString::fromStdString(model_.message1()), this);
    msg1->setObjectName(QStringLiteral("lblMsg1"));
    msg1->setWordWrap(true);
    auto* msg2 = new QLabel(FromPath(model_.message2()), this);
    msg2->setObjectName(QStringLiteral("lblMsg2"));
    msg2->setWordWrap(true);

    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 1);
    // All rows are built before any goes into the grid. rows_ then holds them in model order, so
    // row i sits on grid row i.
    for (int i = 0; i < model_.rowCount(); ++i) addRow(i);
    for (int i = 0; i < model_.rowCount(); ++i) {
        grid->addWidget(rows_[i].check, i, 0);
        grid->addWidget(rows_[i].text, i, 1);
        grid->addWidget(rows_[i].browse, i, 2);
    }

    chkDontAsk_ = new QCheckBox(
        QCoreApplication::translate("Batch", CompanionDialogModel::kDontAskCaption), this);
    chkDontAsk_->setObjectName(QStringLiteral("chkDontAsk"));
    // The filter reports this box's focus to the model, as it does for the row controls and the
    // buttons.
    chkDontAsk_->installEventFilter(this);
    // The "don't ask" tick goes straight to the model, with no refresh, because no other control
    // depends on it.
    connect(chkDontAsk_, &QCheckBox::toggled, this, [this](bool on) { model_.setDontAsk(on); });

    QPushButton* ok = button(QStringLiteral("cmdOK"), tr("OK"));
    QPushButton* cancel = button(QStringLiteral("cmdCancel"), tr("Cancel"));
    QPushButton* help = helpButton();
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CompanionDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CompanionDialog::reject);
    for (QWidget* w :
         {static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel), static_cast<QWidget*>(help)})
        w->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(msg1);
    layout->addWidget(msg2);
    layout->addWidget(frame);
    layout->addWidget(chkDontAsk_);
    layout->addLayout(buttonRow({ok, cancel, help}));
    msg1->setMinimumWidth(fontMetrics().averageCharWidth() * 70);
    // refresh runs before fixSizeAndCenter so the size is fixed with the real texts in the boxes.
    refresh();
    fixSizeAndCenter();
}

// Row 0 of a Pat5 dialog is named PWA_PWE whatever its kind, giving chkPWA_PWE, txtPWA_PWE and
// cmdBrowsePWA_PWE. Every other row uses its kind.
QString CompanionDialog::rowName(const CompanionDialogModel& model, int index) {
    if (model.kind() == CompanionDialogKind::Pat5 && index == 0) return QStringLiteral("PWA_PWE");
    return QString::fromStdString(model.row(index).kind);
}

void CompanionDialog::addRow(int index) {
    const QString name = rowName(model_, index);
    Row row;
    row.check = new QCheckBox(QString::fromStdString(model_.row(index).caption), this);
    row.check->setObjectName(QStringLiteral("chk") + name);
    row.text = new SelectAllLineEdit(this);
    row.text->setObjectName(QStringLiteral("txt") + name);
    // Read as its row: the tick box's caption names the file it holds.
    row.text->setAccessibleName(tr("%1 file").arg(
        row.check->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed()));
    row.text->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    row.browse = new QToolButton(this);
    row.browse->setObjectName(QStringLiteral("cmdBrowse") + name);
    row.browse->setText(QStringLiteral("..."));
    row.browse->setFocusPolicy(Qt::StrongFocus);  // a click takes the focus, as a button does
    row.browse->setToolTip(
        tr("Select %1 file").arg(QString::fromStdString(model_.row(index).kind)));
    for (QWidget* w : {static_cast<QWidget*>(row.check), static_cast<QWidget*>(row.text),
                       static_cast<QWidget*>(row.browse)})
        w->installEventFilter(this);

    // refresh calls setChecked, which emits toggled. Without the refreshing_ test, the model's own
    // tick would come back as a user change and refresh again.
    connect(row.check, &QCheckBox::toggled, this, [this, index](bool on) {
        if (refreshing_) return;
        model_.setChecked(index, on);
        refresh();
    });
    // textEdited fires only for typing, not for setText in refresh, so the model is never sent its
    // own text back.
    connect(row.text, &QLineEdit::textEdited, this,
            [this, index](const QString& text) { model_.setText(index, ToPath(text)); });
    connect(row.browse, &QToolButton::clicked, this, [this, index] {
        model_.browse(index);
        refresh();
    });
    rows_.push_back(row);
}

void CompanionDialog::refresh() {
    refreshing_ = true;
    for (int i = 0; i < model_.rowCount(); ++i) {
        const CompanionRow& r = model_.row(i);
        Row& w = rows_[static_cast<size_t>(i)];
        w.check->setChecked(r.checked);
        // The placeholder of a row without a file is shown in the window's language.
        const QString text =
            r.text == CompanionDialogModel::kPlaceholder
                ? QCoreApplication::translate("Batch", CompanionDialogModel::kPlaceholder)
                : FromPath(r.text);
        // The text is set only when it differs, because setText would move the cursor and drop the
        // selection of a box being edited.
        if (w.text->text() != text) w.text->setText(text);
        w.text->setEnabled(r.enabled);
    }
    refreshing_ = false;
    // Where the model moved the focus (into a row's name box).
    if (isVisible() && model_.focusedControl() == CompanionControl::RowText &&
        model_.focusedRow() >= 0) {
        SelectAllLineEdit* box = rows_[static_cast<size_t>(model_.focusedRow())].text;
        if (box->isEnabled() && !box->hasFocus()) box->setFocus(Qt::OtherFocusReason);
    }
}

// Any control outside the rows other than the "don't ask" box is reported as OK, and this includes
// Cancel and Help.
void CompanionDialog::focusChanged(QWidget* control) {
    for (int i = 0; i < model_.rowCount(); ++i) {
        const Row& row = rows_[static_cast<size_t>(i)];
        if (control == row.check) return model_.focus(CompanionControl::RowCheck, i);
        if (control == row.text) return model_.focus(CompanionControl::RowText, i);
        if (control == row.browse) return model_.focus(CompanionControl::RowBrowse, i);
    }
    model_.focus(control == chkDontAsk_ ? CompanionControl::DontAsk : CompanionControl::OK);
}

bool CompanionDialog::eventFilter(QObject* watched, QEvent* event) {
    // Focus gained while refresh runs is not reported, so the model does not hear of moves it
    // caused itself.
    if (event->type() == QEvent::FocusIn && !refreshing_) {
        auto* control = static_cast<QWidget*>(watched);
        // The dialog coming back to the front gives the focus back to the
        // control that had it; that control does not receive it anew.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // With window activation or a closed popup, the control that had the focus before gets it
        // again. This is not a new choice, so the model is not told.
        const bool returning = control == lastFocus_ && (reason == Qt::ActiveWindowFocusReason ||
                                                         reason == Qt::PopupFocusReason);
        lastFocus_ = control;
        if (!returning) {
            focusChanged(control);
            refresh();
        }
    }
    return HelpDialog::eventFilter(watched, event);
}

// The model is activated and shown once the window is on screen, so refresh's focus step can run
// (it needs isVisible).
void CompanionDialog::showEvent(QShowEvent* event) {
    HelpDialog::showEvent(event);
    model_.activate();
    refresh();
}

// Each time the window becomes active again, for example after a browse dialog closes, the model
// is told and the window redrawn.
bool CompanionDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        model_.activate();
        refresh();
    }
    return HelpDialog::event(event);
}

// The dialog closes only when the model accepts OK. Otherwise it stays open and refresh shows what
// the model changed, such as the focus it moved into a row.
void CompanionDialog::accept() {
    if (model_.ok()) {
        HelpDialog::accept();
        return;
    }
    refresh();
}

// The model hears of Cancel before the dialog hides, so run's caller finds it cancelled.
void CompanionDialog::reject() {
    model_.cancel();
    HelpDialog::reject();
}

}  // namespace korvane::ui
