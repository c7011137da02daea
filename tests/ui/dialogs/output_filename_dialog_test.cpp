// The output filename dialog driven as a user would: the proposed name and
// the existing files, picking, the refused characters, OK and Cancel, and
// an existing output renamed or refused on its way to being written.

#include "ui/dialogs/output_filename_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "batch/output_naming.h"
#include "modal_helper.h"
#include "support/scripted_batch_questions.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::test::control;
using korvane::test::whenModal;

namespace {

// The batch's questions with the real output filename dialog.
class DialogQuestions : public korvane::test::ScriptedBatchQuestions {
  public:
    void askOutputFilename(OutputFilenameModel& dialog) override {
        frmGetFilename::run(dialog, nullptr);
    }
};

QLineEdit* nameBox(frmGetFilename* d) {
    return control<QLineEdit>(d, "txtFilename");
}

void pressOK(frmGetFilename* d) {
    QTest::mouseClick(control<QPushButton>(d, "cmdOK"), Qt::LeftButton);
}

// Types over the proposed name.
void retype(frmGetFilename* d, const QString& text) {
    QLineEdit* box = nameBox(d);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Asks for a name for proposed and lets act answer; returns the result.
std::string ask(const std::string& proposed, DialogQuestions& questions,
                std::function<void(frmGetFilename*)> act) {
    whenModal<frmGetFilename>(std::move(act));
    return AskOutputFilename(proposed, questions);
}

}  // namespace

class OutputFilenameDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // The proposed base name and the files of the output format; a click
    // on a file takes its base name; OK adds the output extension.
    void proposesAndPicks() {
        korvane::test::TempDir dir;
        for (const char* name : {"lace.des", "TWILL.DES", "other.wif"})
            korvane::test::writeFile(dir.file(name), "x");
        DialogQuestions questions;
        QStringList listed;
        QString proposed;
        const std::string result = ask(dir.file("LACE.DES"), questions, [&](frmGetFilename* d) {
            QCOMPARE(d->windowTitle(), QString("Output Filename"));
            proposed = nameBox(d)->text();
            auto* files = control<QListWidget>(d, "lvwFiles");
            for (int i = 0; i < files->count(); ++i) listed << files->item(i)->text();
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                              files->visualItemRect(files->item(1)).center());
            // As stored: in another letter case it names another file.
            QCOMPARE(nameBox(d)->text(), QString("lace"));
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                              files->visualItemRect(files->item(0)).center());
            pressOK(d);
        });
        QCOMPARE(proposed, QString("LACE"));
        QCOMPARE(listed, QStringList({"TWILL.DES", "lace.des"}));
        QCOMPARE(result, std::string("TWILL.DES"));
    }

    // Typed characters that cannot stand in a file name are refused;
    // pasted ones are dropped too, so the name never leaves the directory.
    void refusesCharacters() {
        korvane::test::TempDir dir;
        DialogQuestions questions;
        QString typed, pasted;
        ask(dir.file("A.WIF"), questions, [&](frmGetFilename* d) {
            retype(d, "a\"b*c/d:e<f>g?h\\i|j.k");
            typed = nameBox(d)->text();
            QApplication::clipboard()->setText("../x/y");
            nameBox(d)->selectAll();
            QTest::keyClick(nameBox(d), Qt::Key_V, Qt::ControlModifier);
            pasted = nameBox(d)->text();
            pressOK(d);
        });
        QCOMPARE(typed, QString("abcdefghij.k"));
        QCOMPARE(pasted, QString("..xy"));
    }

    // OK cuts the last "." and what follows; a name that is then empty is
    // refused with a warning and the dialog stays open.
    void okCutsTheExtension() {
        korvane::test::TempDir dir;
        struct Case {
            const char* proposed;
            QString typed;  // empty: keep the proposal
            const char* result;
        };
        const Case cases[] = {
            {"LACE.DES", "TWILL2.WIF", "TWILL2.DES"},
            {"MY.LACE.DES", "", "MY.DES"},
            {"MY.LACE.DES", "MY.LACE.", "MY.LACE.DES"},
        };
        for (const Case& c : cases) {
            DialogQuestions questions;
            const std::string result = ask(dir.file(c.proposed), questions, [&](frmGetFilename* d) {
                if (!c.typed.isEmpty()) retype(d, c.typed);
                pressOK(d);
            });
            QCOMPARE(result, std::string(c.result));
        }

        DialogQuestions questions;
        bool stayedOpen = false;
        QString shown;
        const std::string result = ask(dir.file("LACE.DES"), questions, [&](frmGetFilename* d) {
            retype(d, ".des");
            pressOK(d);
            stayedOpen = d->isVisible();
            shown = nameBox(d)->text();
            retype(d, "NEW");
            QTest::keyClick(nameBox(d), Qt::Key_Return);
        });
        QVERIFY(stayedOpen);
        QCOMPARE(shown, QString());
        QCOMPARE(questions.boxTexts(), std::vector<std::string>{"You must enter a filename."});
        QCOMPARE(result, std::string("NEW.DES"));
    }

    // Cancel gives ""; the next question starts afresh.
    void cancelThenAgain() {
        korvane::test::TempDir dir;
        DialogQuestions questions;
        int helpTopic = 0;
        std::string result = ask(dir.file("LACE.WV"), questions, [&](frmGetFilename* d) {
            QSignalSpy spy(d, &HelpDialog::helpRequested);
            QTest::keyClick(nameBox(d), Qt::Key_F1);
            helpTopic = spy.isEmpty() ? 0 : spy.at(0).at(0).toInt();
            retype(d, "CHANGED");
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QCOMPARE(helpTopic, 1016);
        QCOMPARE(result, std::string());
        korvane::test::writeFile(dir.file("NEW.WV"), "x");
        QString proposed;
        int listed = 0;
        result = ask(dir.file("LACE.WV"), questions, [&](frmGetFilename* d) {
            proposed = nameBox(d)->text();
            listed = control<QListWidget>(d, "lvwFiles")->count();
            pressOK(d);
        });
        QCOMPARE(proposed, QString("LACE"));
        QCOMPARE(listed, 1);
        QCOMPARE(result, std::string("LACE.WV"));
    }

    // An existing output: the user declines to replace it and names another
    // file, or cancels the name and nothing is written.
    void existingOutputRenamedOrRefused() {
        korvane::test::TempDir dir;
        korvane::test::writeFile(dir.file("LACE.WIF"), "old");
        Options options;
        DialogQuestions questions;
        questions.boxAnswers = {MsgResult::No, MsgResult::No};

        std::string path = dir.file("LACE.WIF");
        whenModal<frmGetFilename>([](frmGetFilename* d) {
            retype(d, "LACE2");
            pressOK(d);
        });
        QVERIFY(CheckOutputFile(path, options, questions));
        QCOMPARE(path, dir.file("LACE2.WIF"));

        path = dir.file("LACE.WIF");
        whenModal<frmGetFilename>([](frmGetFilename* d) {
            QTest::mouseClick(control<QPushButton>(d, "cmdCancel"), Qt::LeftButton);
        });
        QVERIFY(!CheckOutputFile(path, options, questions));
        QCOMPARE(path, dir.file("LACE.WIF"));
        QCOMPARE(korvane::test::readFile(dir.file("LACE.WIF")), std::string("old"));
    }
};

int main(int argc, char* argv[]) {
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    OutputFilenameDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "output_filename_dialog_test.moc"
