/*
 * Builds the non-modal report of a batch: a summary label and two read-only text boxes, for failed
 * files and for deleted old files. setReport fills them and hides each empty part together with
 * its heading. reportText reads back whatever is visible, and Copy sends that text to the
 * clipboard.
 */
#include "ui/dialogs/batch_report_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/icons.h"

namespace korvane::ui {

BatchReportDialog::BatchReportDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBatchReport"));
    setWindowTitle(tr("Conversion Report"));
    setWindowIcon(AppIcon());
    // Not modal, so the main window stays usable while the report is open.
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lblSummary"));
    summary_->setTextFormat(Qt::PlainText);
    // Both boxes wrap at the widget's width, breaking inside a word when a long path has no space.
    auto lineBox = [this](const char* name) {
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setReadOnly(true);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return box;
    };
    linesHeading_ = new QLabel(tr("Files not converted, and why:"), this);
    lines_ = lineBox("txtReport");
    // The buddy makes the heading's text label the box for screen readers and shortcuts.
    linesHeading_->setBuddy(lines_);
    deletedHeading_ =
        new QLabel(tr("Old files deleted with the set of files that replaced them:"), this);
    deleted_ = lineBox("txtDeleted");
    deletedHeading_->setBuddy(deleted_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("cmdCopy"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(copy, &QPushButton::clicked, this, &BatchReportDialog::copyToClipboard);
    // Close has the reject role, so it closes the dialog through the button box's rejected signal.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(summary_);
    layout->addWidget(linesHeading_);
    // Stretch 2 against 1 gives the failures twice the extra height of the deleted files.
    layout->addWidget(lines_, 2);
    layout->addWidget(deletedHeading_);
    layout->addWidget(deleted_, 1);
    layout->addWidget(buttons);
    resize(640, 320);
}

void BatchReportDialog::setReport(const QString& summary, const QStringList& lines,
                                  const QStringList& deleted) {
    summary_->setText(summary);
    lines_->setPlainText(lines.join(QLatin1Char('\n')));
    // A section and its heading hide together when its list is empty, so an empty box never shows.
    linesHeading_->setVisible(!lines.isEmpty());
    lines_->setVisible(!lines.isEmpty());
    deleted_->setPlainText(deleted.join(QLatin1Char('\n')));
    deletedHeading_->setVisible(!deleted.isEmpty());
    deleted_->setVisible(!deleted.isEmpty());
}

QString BatchReportDialog::reportText() const {
    QString text = summary_->text() + QLatin1Char('\n');
    // isVisibleTo(this) follows setReport's choice even while the dialog itself is hidden. The
    // failures go in without their heading, while the deleted files carry theirs.
    if (lines_->isVisibleTo(this)) text += lines_->toPlainText() + QLatin1Char('\n');
    if (deleted_->isVisibleTo(this))
        text += deletedHeading_->text() + QLatin1Char('\n') + deleted_->toPlainText() +
                QLatin1Char('\n');
    return text;
}

void BatchReportDialog::copyToClipboard() const {
    QApplication::clipboard()->setText(reportText());
}

}  // namespace korvane::ui
