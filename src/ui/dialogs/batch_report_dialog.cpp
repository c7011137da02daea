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
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lblSummary"));
    summary_->setTextFormat(Qt::PlainText);
    auto* heading = new QLabel(tr("Files not converted, and why:"), this);
    lines_ = new QPlainTextEdit(this);
    lines_->setObjectName(QStringLiteral("txtReport"));
    lines_->setReadOnly(true);
    lines_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lines_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    heading->setBuddy(lines_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("cmdCopy"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(copy, &QPushButton::clicked, this, &BatchReportDialog::copyToClipboard);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(summary_);
    layout->addWidget(heading);
    layout->addWidget(lines_, 1);
    layout->addWidget(buttons);
    resize(640, 320);
}

void BatchReportDialog::setReport(const QString& summary, const QStringList& lines) {
    summary_->setText(summary);
    lines_->setPlainText(lines.join(QLatin1Char('\n')));
}

QString BatchReportDialog::reportText() const {
    return summary_->text() + QLatin1Char('\n') + lines_->toPlainText() + QLatin1Char('\n');
}

void BatchReportDialog::copyToClipboard() const {
    QApplication::clipboard()->setText(reportText());
}

}  // namespace korvane::ui
