#pragma once
// The report after a batch in which files were skipped or failed, or old
// files deleted: the summary, then each such file with its reason, one per
// line, and the old files that went with a set replaced. It is not modal,
// and Copy puts the lines on the clipboard as text.

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace korvane::ui {

class BatchReportDialog : public QDialog {
    Q_OBJECT
  public:
    explicit BatchReportDialog(QWidget* parent);

    // Shows a batch's summary and lines (replacing an earlier batch's); the
    // part of the deleted files shows only when there are any.
    void setReport(const QString& summary, const QStringList& lines,
                   const QStringList& deleted = {});
    // The report as text: the summary, then the lines.
    QString reportText() const;
    void copyToClipboard() const;

  private:
    QLabel* summary_;
    QLabel* linesHeading_;
    QPlainTextEdit* lines_;
    QLabel* deletedHeading_;
    QPlainTextEdit* deleted_;
};

}  // namespace korvane::ui
