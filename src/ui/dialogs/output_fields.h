#pragma once
// The two fields that the preferences and the file properties dialog share:
// the list of output formats and the output directory box with its check.

#include <QLineEdit>
#include <QString>

#include "model/host.h"

class QComboBox;

namespace korvane::ui {

// A one-line box that selects its whole text when it receives the focus and
// tells when it loses it.
class SelectAllLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

  signals:
    void focusLost();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Fills a format list with the formats that can be chosen for output, in
// code order, each with its code as item data; the weaving format, which is
// read only, is not offered.
void FillFormatList(QComboBox* list);
// Selects the entry whose text is name; no entry when none has it.
void SelectFormatByName(QComboBox* list, const QString& name);

// What the file system says about a directory text.
enum class DirectoryCheck { Exists, Missing, Failed };
// A text ending in "/" and one without it both pass only for a directory.
DirectoryCheck CheckDirectory(const QString& path);

// The check of a directory box: an empty text passes; a text naming no
// directory becomes fallback; any other failure of the check warns (with
// help topic 3002) and keeps the text.
void ValidatePath(QLineEdit* box, const QString& fallback, Questions& questions);

// The directory text that OK hands on: "" stays "", anything else made
// absolute and ending in "/".
QString FinishDirectory(const QString& text);

}  // namespace korvane::ui
