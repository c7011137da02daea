/*
 * Shows the message and the descriptions of a file's drafts in a one-choice list, in a fixed-pitch
 * font. choose runs it modally and turns the result into a 1-based draft number, or nullopt on
 * Cancel. The list opens with its first line chosen, and a handler keeps one line chosen from then
 * on. OK and double-click accept, and Cancel rejects, each setting canceled_ before the dialog
 * closes.
 */
#include "ui/dialogs/draft_select_dialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/cp1252_text.h"
#include "ui/dialogs/output_fields.h"
#include "ui/dialogs/stop_button.h"
#include "ui/qt_path.h"

namespace korvane::ui {

namespace {
constexpr int kDraftSelectHelp = 1008;
constexpr int kDescriptionColumns = 34;  // 28 characters and a margin
}  // namespace

frmPCW3Select::frmPCW3Select(const std::string& message,
                             const std::vector<std::string>& descriptions, QWidget* parent)
    : HelpDialog(parent, false) {
    setObjectName(QStringLiteral("frmPCW3Select"));
    setWindowTitle(tr("Select Draft"));
    setHelpContext(kDraftSelectHelp);

    // The message starts with the file's name.
    auto* label = new QLabel(FromPath(message), this);
    label->setObjectName(QStringLiteral("lblMessage"));
    label->setWordWrap(true);

    lstDrafts_ = new QListWidget(this);
    lstDrafts_->setObjectName(QStringLiteral("lstDrafts"));
    lstDrafts_->setAccessibleName(tr("Drafts in the file"));
    // Single selection, so at most one draft can be chosen.
    lstDrafts_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Descriptions are padded with blanks to a fixed width: keep their columns.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lstDrafts_->setFont(fixed);
    // The descriptions are decoded byte by byte and not trimmed, so their trailing blanks keep the
    // columns lined up.
    for (const std::string& d : descriptions) lstDrafts_->addItem(fromCp1252(d));
    // The first draft starts chosen, so OK at once gives draft 1. An empty list has no current
    // row.
    if (lstDrafts_->count() > 0) lstDrafts_->setCurrentRow(0);
    lstDrafts_->setMinimumWidth(QFontMetrics(fixed).averageCharWidth() * kDescriptionColumns);
    // A double-click chooses the line and closes the dialog in one step, as OK does.
    connect(lstDrafts_, &QListWidget::itemDoubleClicked, this, &frmPCW3Select::accept);
    // One draft is always chosen: Ctrl+click on the chosen line does not
    // leave the list without one (OK would then take draft 1).
    connect(lstDrafts_, &QListWidget::itemSelectionChanged, this, [this] {
        if (lstDrafts_->selectedItems().isEmpty() && lstDrafts_->currentItem())
            lstDrafts_->currentItem()->setSelected(true);
    });

    QPushButton* ok = button(QStringLiteral("cmdOK"), tr("OK"));
    QPushButton* cancel = button(QStringLiteral("cmdCancel"), tr("Cancel"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmPCW3Select::accept);
    connect(cancel, &QPushButton::clicked, this, &frmPCW3Select::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(lstDrafts_, 1);
    layout->addLayout(buttonRow({ok, cancel, helpButton()}));
    label->setMinimumWidth(fontMetrics().averageCharWidth() * 45);
    // fixSize without centring leaves the position to the desktop.
    fixSize();
    lstDrafts_->setFocus();
}

// Gives the current row plus one, and only while that row is selected. The third line gives 3, and
// a current but unselected line gives 0.
int frmPCW3Select::chosen() const {
    return lstDrafts_->currentItem() && lstDrafts_->currentItem()->isSelected()
               ? lstDrafts_->currentRow() + 1
               : 0;
}

// accept and reject set canceled_ before closing, so boolCanceled is right once exec returns.
void frmPCW3Select::accept() {
    canceled_ = false;
    HelpDialog::accept();
}

void frmPCW3Select::reject() {
    canceled_ = true;
    HelpDialog::reject();
}

std::optional<int> frmPCW3Select::choose(QWidget* parent, const std::string& message,
                                         const std::vector<std::string>& descriptions) {
    frmPCW3Select dialog(message, descriptions, parent);
    StopOffer::addTo(dialog);
    // exec blocks until OK, Cancel, a double-click or the close button ends the dialog.
    dialog.exec();
    // A list with nothing selected gives the first draft.
    if (dialog.boolCanceled()) return std::nullopt;
    // std::max turns a chosen() of 0 into 1.
    return std::max(dialog.chosen(), 1);
}

}  // namespace korvane::ui
