#include "ui/message_box.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include "model/cp1252.h"
#include "ui/cp1252_text.h"
#include "ui/dialogs/stop_button.h"
#include "ui/help/help_viewer.h"

namespace korvane::ui {

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::None:
            return QMessageBox::NoIcon;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Warning:
            return QMessageBox::Warning;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qtButton(MsgResult result) {
    switch (result) {
        case MsgResult::Ok:
            return QMessageBox::Ok;
        case MsgResult::Yes:
            return QMessageBox::Yes;
        case MsgResult::No:
            return QMessageBox::No;
        case MsgResult::Cancel:
            return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons qtButtons(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return QMessageBox::Ok;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

MsgResult resultOf(QMessageBox::StandardButton button, const MessageBox& box) {
    switch (button) {
        case QMessageBox::Ok:
            return MsgResult::Ok;
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        default:
            return EscapeButton(box);
    }
}

// A box is as wide as its text; a longer title ("Error loading NAME") would
// be cut short by the title bar. Room for the title and the title bar's
// buttons keeps it whole.
void widenForTitle(QMessageBox& dialog) {
    constexpr int kTitleBarButtons = 120;
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) return;
    const int width =
        dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + kTitleBarButtons;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// A box's label wraps at spaces only, and a path longer than the box is cut
// at its edge, where what remains may name another file. Long words get
// break opportunities after "/", "_", "-" and "."; a piece still wider than
// the box is shortened in its middle, so that its end always shows.
QString breakLongWords(const QString& text, const QFontMetrics& metrics, int width) {
    constexpr QChar kBreak(0x200B);  // zero-width space
    QString result;
    QString word;
    auto flush = [&] {
        if (metrics.horizontalAdvance(word) <= width) {
            result += word;
            word.clear();
            return;
        }
        QString piece;
        for (const QChar c : std::as_const(word)) {
            piece += c;
            if (c == QLatin1Char('/') || c == QLatin1Char('_') || c == QLatin1Char('-') ||
                c == QLatin1Char('.')) {
                result += metrics.elidedText(piece, Qt::ElideMiddle, width) + kBreak;
                piece.clear();
            }
        }
        result += metrics.elidedText(piece, Qt::ElideMiddle, width);
        word.clear();
    };
    for (const QChar c : text) {
        if (c.isSpace()) {
            flush();
            result += c;
        } else {
            word += c;
        }
    }
    flush();
    return result;
}

}  // namespace

QString BoxTitle(const std::string& text) {
    // File names are the file system's bytes (UTF-8); texts from a draft are
    // Windows-1252, whose accented letters are seldom valid UTF-8. The same
    // rule as the command line's.
    return IsValidUtf8(text) ? QString::fromStdString(text) : fromCp1252(text);
}

QString BoxText(const std::string& text) {
    QString shown = BoxTitle(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

MsgResult MessageBoxes::show(QWidget* parent, const MessageBox& box) {
    log().push_back(box);
    if (!answers().empty()) {
        const MsgResult answer = answers().front();
        answers().pop_front();
        return answer;
    }

    QMessageBox dialog(qtIcon(box.icon), BoxTitle(box.title), QString(), qtButtons(box.buttons),
                       parent);
    constexpr int kTextWidth = 480;  // about the width at which the box wraps its text
    dialog.setText(breakLongWords(BoxText(box.text), dialog.fontMetrics(), kTextWidth));
    dialog.setDefaultButton(qtButton(DefaultButton(box)));
    dialog.setEscapeButton(qtButton(EscapeButton(box)));
    if (box.helpContext != 0) {
        // A message box closes on any of its buttons; Help only opens the
        // topic and leaves the box open.
        QPushButton* help = dialog.addButton(QMessageBox::Help);
        QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(help, &QAbstractButton::clicked, &dialog,
                         [context = box.helpContext] { ShowHelpTopic(context); });
    }
    StopOffer::addTo(dialog);
    // Window-modal, so that the help window opened from it stays usable.
    if (parent) dialog.setWindowModality(Qt::WindowModal);
    widenForTitle(dialog);
    const int code = dialog.exec();
    if (!dialog.clickedButton() || StopOffer::pressed(dialog)) return EscapeButton(box);
    return resultOf(static_cast<QMessageBox::StandardButton>(code), box);
}

void MessageBoxes::setNextAnswer(MsgResult answer) {
    answers().push_back(answer);
}

void MessageBoxes::clearAnswers() {
    answers().clear();
}

const std::vector<MessageBox>& MessageBoxes::shown() {
    return log();
}

void MessageBoxes::clearShown() {
    log().clear();
}

std::deque<MsgResult>& MessageBoxes::answers() {
    static std::deque<MsgResult> queue;
    return queue;
}

std::vector<MessageBox>& MessageBoxes::log() {
    static std::vector<MessageBox> boxes;
    return boxes;
}

}  // namespace korvane::ui
