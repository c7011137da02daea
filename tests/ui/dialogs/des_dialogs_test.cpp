// The dialogs of the DES reader and writer driven as a user would: the
// choice of one draft out of three, a long description edited, the palette
// warning; and the Windows-1252 text they show and edit.

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "modal_helper.h"
#include "ui/cp1252_text.h"
#include "ui/dialogs/draft_select_dialog.h"
#include "ui/dialogs/edit_description_dialog.h"
#include "ui/dialogs/warn_des_palette_dialog.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::test::control;
using korvane::test::whenModal;

namespace {

const std::string kMessage =
    "LACE.DES contains more than one weaving.  Please select the draft you want to convert.";
// Three directory descriptions, padded to 28 bytes; the second holds
// e-acute (0xE9) and the euro sign (0x80).
const std::vector<std::string> kDrafts = {"Rosepath                    ",
                                          "Caf\xE9 \x80 twill                ",
                                          "Overshot                    "};

QPlainTextEdit* descriptionBox(QWidget* d) {
    return control<QPlainTextEdit>(d, "txtDescription");
}

// Types text key by key, characters beyond ASCII included.
void typeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

}  // namespace

class DesDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    // Every byte decodes to one character and encodes back to itself; the
    // five unassigned bytes included.
    void cp1252RoundTrip() {
        std::string all;
        for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
        const QString text = fromCp1252(all);
        QCOMPARE(text.size(), qsizetype(256));
        QCOMPARE(toCp1252(text), all);
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0x9F), QChar(0x0178));
        for (int unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
            QCOMPARE(text.at(unassigned).unicode(), char16_t(unassigned));
        // Characters the code page lacks: refused, or "?" when encoded anyway.
        const QString foreign = QString::fromUtf8("a\u03A9b\u0080c\U0001F600");
        QCOMPARE(keepCp1252(foreign), QString("abc"));
        QCOMPARE(toCp1252(foreign), std::string("a?b?c??"));
    }

    void thirdDraftChosen() {
        QString message;
        QStringList shown;
        whenModal<frmPCW3Select>([&](frmPCW3Select* d) {
            message = control<QLabel>(d, "lblMessage")->text();
            auto* list = control<QListWidget>(d, "lstDrafts");
            for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
            QCOMPARE(list->currentRow(), 0);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        });
        const std::optional<int> chosen = frmPCW3Select::choose(nullptr, kMessage, kDrafts);
        QCOMPARE(message, QString::fromStdString(kMessage));
        QCOMPARE(shown, QStringList({"Rosepath                    ",
                                     QString::fromUtf8("Café € twill                "),
                                     "Overshot                    "}));
        QCOMPARE(chosen, std::optional<int>(3));
    }

    // Ctrl+click on the chosen line keeps it chosen.
    void chosenDraftCannotBeUnselected() {
        whenModal<frmPCW3Select>([&](frmPCW3Select* d) {
            auto* list = control<QListWidget>(d, "lstDrafts");
            const QRect second = list->visualItemRect(list->item(1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              second.center());
            QVERIFY(list->item(1)->isSelected());
            QTest::mouseClick(control<QPushButton>(d, "cmdOK"), Qt::LeftButton);
        });
        QCOMPARE(frmPCW3Select::choose(nullptr, kMessage, kDrafts), std::optional<int>(2));
    }

    void draftChoiceCancelled() {
        for (bool escape : {true, false}) {
            whenModal<frmPCW3Select>([&](frmPCW3Select* d) {
                QCOMPARE(d->helpContext(), 1008);
                if (escape)
                    QTest::keyClick(control<QListWidget>(d, "lstDrafts"), Qt::Key_Escape);
                else
                    QTest::mouseClick(control<QPushButton>(d, "cmdCancel"), Qt::LeftButton);
            });
            QCOMPARE(frmPCW3Select::choose(nullptr, kMessage, kDrafts), std::optional<int>());
        }
    }

    // OK is enabled only while the text fits the 28 bytes of a DES
    // description; typed accents become single bytes, characters the code
    // page lacks are refused, line breaks keep the description's own form.
    void longDescriptionEdited() {
        const std::string longText =
            "A long description of \xAB"
            "Caf\xE9"
            "\xBB\r\nwith a second line";
        bool okAtFirst = true;
        QString label;
        whenModal<frmEditDescription>([&](frmEditDescription* d) {
            auto* ok = control<QPushButton>(d, "cmdOK");
            okAtFirst = ok->isEnabled();
            label = control<QLabel>(d, "lblMessage")->text();
            QPlainTextEdit* box = descriptionBox(d);
            QCOMPARE(box->toPlainText(),
                     QString::fromUtf8("A long description of «Café»\nwith a second line"));
            box->selectAll();
            typeText(box, QString::fromUtf8("Caf\u00E9 \u03A9\u20AC"));
            QCOMPARE(box->toPlainText(), QString::fromUtf8("Café €"));
            QVERIFY(ok->isEnabled());
            // 28 bytes, a CR LF counted as two.
            box->selectAll();
            QTest::keyClicks(box, QString(26, 'x'));
            box->moveCursor(QTextCursor::Start);
            box->insertPlainText("\n");
            QVERIFY(ok->isEnabled());  // CR LF and 26 bytes: 28
            box->moveCursor(QTextCursor::End);
            QTest::keyClicks(box, "x");
            QVERIFY(!ok->isEnabled());
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Backspace);
            QVERIFY(ok->isEnabled());
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        const DescriptionAnswer answer = frmEditDescription::ask(nullptr, "lace.des", longText);
        QVERIFY(!okAtFirst);
        QVERIFY(label.contains("The description for LACE.DES is longer than 28 characters."));
        QVERIFY(!answer.canceled);
        QVERIFY(answer.dontShow);
        QCOMPARE(answer.text, "\r\n" + std::string(25, 'x'));
    }

    // Shortening the text keeps the bytes of what is left: a no-break space
    // (A0) and the description's own line break, a lone CR or LF included.
    void editedDescriptionKeepsItsBytes() {
        const std::string tail(30, 'z');
        const std::vector<std::pair<std::string, std::string>> cases = {
            {"A\xA0"
             "B\r"
             "C" +
                 tail,
             "A\xA0"
             "B\r"
             "C"},
            {"A\xA0"
             "B\n"
             "C" +
                 tail,
             "A\xA0"
             "B\n"
             "C"},
            {"A\xA0"
             "B\r\n"
             "C" +
                 tail,
             "A\xA0"
             "B\r\n"
             "C"},
        };
        for (const auto& [text, kept] : cases) {
            whenModal<frmEditDescription>([&](frmEditDescription* d) {
                QPlainTextEdit* box = descriptionBox(d);
                box->moveCursor(QTextCursor::End);
                for (size_t i = 0; i < tail.size(); ++i) QTest::keyClick(box, Qt::Key_Backspace);
                QTest::mouseClick(control<QPushButton>(d, "cmdOK"), Qt::LeftButton);
            });
            const DescriptionAnswer answer = frmEditDescription::ask(nullptr, "lace.des", text);
            QVERIFY(!answer.canceled);
            QCOMPARE(answer.text, kept);
        }
    }

    void descriptionCancelledWithDontShow() {
        whenModal<frmEditDescription>([&](frmEditDescription* d) {
            auto* box = control<QCheckBox>(d, "chkDontShow");
            box->setChecked(true);
            QTest::keyClick(descriptionBox(d), Qt::Key_Escape);
        });
        const DescriptionAnswer answer =
            frmEditDescription::ask(nullptr, "LACE.DES", std::string(40, 'd'));
        QVERIFY(answer.canceled);
        QVERIFY(!answer.dontShow);
    }

    // Colour #7 shows entry 16 and colour #8 entry 1; Yes, No and Escape
    // answer, and "Don't show" switches the warning off.
    void paletteWarning() {
        struct Case {
            const char* press;  // "cmdYes", "cmdNo" or "" for Escape
            bool dontShow;
            PaletteFixAnswer expected;
        };
        const Case cases[] = {
            {"cmdYes", false, {true, true}},
            {"cmdNo", true, {false, false}},
            {"", false, {false, true}},
        };
        for (const Case& c : cases) {
            QColor seven, eight;
            whenModal<frmWarnDESPaletteFix>([&](frmWarnDESPaletteFix* d) {
                QCOMPARE(d->windowTitle(), QString("DES Color Palette"));
                seven = control<QFrame>(d, "shapeForeground")->palette().color(QPalette::Window);
                eight = control<QFrame>(d, "shapeBackground")->palette().color(QPalette::Window);
                control<QCheckBox>(d, "chkDontShow")->setChecked(c.dontShow);
                if (*c.press)
                    QTest::mouseClick(control<QPushButton>(d, c.press), Qt::LeftButton);
                else
                    QTest::keyClick(d, Qt::Key_Escape);
            });
            const PaletteFixAnswer answer =
                frmWarnDESPaletteFix::ask(nullptr, ColorData{10, 20, 30}, ColorData{200, 210, 220});
            QCOMPARE(seven, QColor(200, 210, 220));
            QCOMPARE(eight, QColor(10, 20, 30));
            QCOMPARE(answer.answer, c.expected.answer);
            QCOMPARE(answer.promptAgain, c.expected.promptAgain);
        }
    }
};

int main(int argc, char* argv[]) {
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    DesDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "des_dialogs_test.moc"
