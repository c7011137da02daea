#pragma once
// The report after a batch in which files were skipped or failed: the
// summary, then each such file with its reason, one per line. It is not
// modal, and Copy puts the lines on the clipboard as text.

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace korvane::ui {

class BatchReportDialog : public QDialog {
    Q_OBJECT
  public:
    explicit BatchReportDialog(QWidget* parent);

    // Shows a batch's summary and lines (replacing an earlier batch's).
    void setReport(const QString& summary, const QStringList& lines);
    // The report as text: the summary, then the lines.
    QString reportText() const;
    void copyToClipboard() const;

  private:
    QLabel* summary_;
    QPlainTextEdit* lines_;
};

}  // namespace korvane::ui
