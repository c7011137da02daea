/*
 * Shared pieces of the output directory box and format list used by frmProp and frmPrefs.
 * SelectAllLineEdit selects its text when it gains the focus, and emits focusLost only when the
 * focus moves within its own window. The dialogs connect that signal to ValidatePath, which
 * classifies the text through CheckDirectory and then keeps it, replaces it with the fallback, or
 * warns through Questions. FinishDirectory turns an accepted text into an absolute directory
 * ending in "/".
 */
#include "ui/dialogs/output_fields.h"

#include <sys/stat.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QTimer>
#include <cerrno>

#include "batch/help_contexts.h"
#include "formats/format_table.h"
#include "platform/path_helpers.h"
#include "ui/qt_path.h"

namespace korvane::ui {

void SelectAllLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // After a mouse click has placed the cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void SelectAllLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window coming to the front (a message box, the folder picker)
    // takes the focus from the dialog, not from the box within it.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit focusLost();
}

void FillFormatList(QComboBox* list) {
    list->clear();
    // The item data holds the format code as an int, so the code can be read back from the current
    // item.
    for (int16_t code : ChoosableFormatCodes())
        list->addItem(QString::fromStdString(FormatName(code)), QVariant::fromValue<int>(code));
}

void SelectFormatByName(QComboBox* list, const QString& name) {
    list->setCurrentIndex(list->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

DirectoryCheck CheckDirectory(const QString& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a directory counts as Exists. A regular file at
    // the path gives Missing, so ValidatePath replaces it just like an absent directory.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? DirectoryCheck::Exists : DirectoryCheck::Missing;
    // Nothing there, or a path through something that is not a directory.
    if (errno == ENOENT || errno == ENOTDIR) return DirectoryCheck::Missing;
    // Any other errno, such as a permission error, gives Failed.
    return DirectoryCheck::Failed;
}

void ValidatePath(QLineEdit* box, const QString& fallback, Questions& questions) {
    // An empty text passes untouched, and FinishDirectory keeps it empty as well.
    if (box->text().isEmpty()) return;
    switch (CheckDirectory(box->text())) {
        case DirectoryCheck::Exists:
            return;
        case DirectoryCheck::Missing:
            box->setText(fallback);
            return;
        case DirectoryCheck::Failed: {
            MessageBox warning;
            warning.text = QCoreApplication::translate("korvane::ui::OutputFields",
                                                       "Error: An unknown error has occoured.")
                               .toStdString();
            warning.title = kApplicationTitle;
            warning.icon = MsgIcon::Warning;
            warning.helpContext = help::kUnknownDialogError;
            questions.messageBox(warning);
            return;
        }
    }
}

QString FinishDirectory(const QString& text) {
    if (text.isEmpty()) return text;
    QString dir = FromPath(AbsolutePath(ToPath(text)));
    // The "/" is added only when it is missing, so a path that already ends in "/" is not doubled.
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

}  // namespace korvane::ui
