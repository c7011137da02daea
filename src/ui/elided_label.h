#pragma once
// A one-line label that shortens its text in the middle when it does not fit,
// so that the end of a file name (its extension) always shows; the whole text
// stays its text and its tool tip.

#include <QLabel>

namespace korvane::ui {

class ElidedLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    // Sets the text and the tool tip.
    void setFullText(const QString& text);
    // The text as painted in the current width.
    QString shownText() const;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace korvane::ui
