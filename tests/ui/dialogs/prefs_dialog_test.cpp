// The preferences driven as a user would: tabs and their help topics, the
// tab keys, the directory box and its check, OK and Cancel.

#include "ui/dialogs/prefs_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "modal_helper.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::test::control;

namespace {

// The object names of the eight check boxes. Every loop in these tests walks this list, and
// optionOf must have a branch for each name, because any name it does not match falls through to
// WifWriteCompat.
const char* const kBoxes[] = {"chkPromptForFilename",       "chkPromptOverwrite",
                              "chkPromptForDESDescription", "chkPromptForPaletteFix",
                              "chkPromptForPat5Files",      "chkPromptforPTL",
                              "chkWifReadCompat",           "chkWifWriteCompat"};

// Sets all eight booleans tied to the boxes and leaves DefOutPath and DefOutFormat at their
// Options defaults. Starting from all true means that unchecking a single box is a change a test
// can see.
Options allOn() {
    Options o;
    o.PromptForFilename = o.PromptForOverwrite = o.PromptForPat5Files = o.PromptforPTL = true;
    o.PromptForDESDescription = o.PromptForDESPaletteFix = true;
    o.WifReadCompat = o.WifWriteCompat = true;
    return o;
}

// The option each box edits.
bool& optionOf(Options& o, const QString& box) {
    // Matches each exact object name to a field reference, so a test can read or assign the option
    // behind a box.
    if (box == "chkPromptForFilename") return o.PromptForFilename;
    if (box == "chkPromptOverwrite") return o.PromptForOverwrite;
    if (box == "chkPromptForDESDescription") return o.PromptForDESDescription;
    if (box == "chkPromptForPaletteFix") return o.PromptForDESPaletteFix;
    if (box == "chkPromptForPat5Files") return o.PromptForPat5Files;
    if (box == "chkPromptforPTL") return o.PromptforPTL;
    if (box == "chkWifReadCompat") return o.WifReadCompat;
    // No name test here: this is the fallback for chkWifWriteCompat and for any string not matched
    // above.
    return o.WifWriteCompat;
}

// Clicks Help and returns the first argument of helpRequested, or 0 if nothing was emitted. The
// spy is made just before the click, so signals from earlier steps are not counted.
int helpOpened(frmPrefs& dialog) {
    QSignalSpy spy(&dialog, &HelpDialog::helpRequested);
    QTest::mouseClick(control<QPushButton>(&dialog, "cmdHelp"), Qt::LeftButton);
    return spy.isEmpty() ? 0 : spy.takeFirst().at(0).toInt();
}

// Key presses and focus changes need an active window. A QVERIFY failure inside this void helper
// only returns from the helper, so the calling test goes on after recording it.
void showAndWait(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

}  // namespace

class PrefsDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // With allOn and its default format, the dialog opens on the first tab, the format box shows
    // the WIF entry, the path box is empty and all eight boxes are checked.
    void opensOnGeneralWithTheOptions() {
        Options options = allOn();
        korvane::test::ScriptedQuestions questions;
        frmPrefs dialog(options, questions);
        QCOMPARE(dialog.windowTitle(), QString("Korvane Preferences"));
        auto* tabs = control<QTabWidget>(&dialog, "tabPrefTabs");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), QString("General"));
        QCOMPARE(tabs->tabToolTip(2), QString("Patternland Import/Export Options"));
        auto* formats = control<QComboBox>(&dialog, "cmbOutFormat");
        QCOMPARE(formats->currentText(), QString("WIF 1.1 (*.WIF)"));
        // The weaving format is read only: never offered.
        QStringList offered;
        // Reads every entry in order, so the comparison checks the count and the order as well as
        // the names.
        for (int i = 0; i < formats->count(); ++i) offered << formats->itemText(i);
        QCOMPARE(offered, QStringList({"Fiberworks 3.x Files (*.DES)",
                                       "Patternland 5.x Warp and Weft (*.PWA;*.PWE)",
                                       "Korvane 1.0 (*.WV)", "WIF 1.1 (*.WIF)"}));
        QCOMPARE(control<QLineEdit>(&dialog, "txtPath")->text(), QString());
        // The box name is passed as the failure message, so a failure names the box.
        for (const char* box : kBoxes) QVERIFY2(control<QCheckBox>(&dialog, box)->isChecked(), box);
    }

    // Each box writes its own option on OK, and only that one.
    void eachBoxWritesItsOption() {
        // Each round gets new Options and a new dialog, so a box unchecked in one round cannot
        // carry into the next.
        for (const char* box : kBoxes) {
            Options options = allOn();
            korvane::test::ScriptedQuestions questions;
            frmPrefs dialog(options, questions);
            control<QCheckBox>(&dialog, box)->setChecked(false);
            // The test reads options after OK, so OK must write the dialog's state back into the
            // object the dialog was built with.
            QTest::mouseClick(control<QPushButton>(&dialog, "cmdOK"), Qt::LeftButton);
            Options expected = allOn();
            // expected differs from allOn only at this box. The loop below checks all eight
            // fields, so a box that writes to the wrong field, or to an extra one, fails.
            optionOf(expected, box) = false;
            for (const char* other : kBoxes)
                QVERIFY2(optionOf(options, other) == optionOf(expected, other), other);
        }
    }

    // Tabs are visited in the order 1, 3, 2, 0, so each one is reached from a different tab and
    // its help topic cannot be left over from the previous step.
    void tabsChangeTheHelpTopic() {
        Options options;
        korvane::test::ScriptedQuestions questions;
        frmPrefs dialog(options, questions);
        showAndWait(dialog);
        auto* tabs = control<QTabWidget>(&dialog, "tabPrefTabs");
        // Indexed by tab: tab 0 gives 1001, tab 1 gives 1012, tab 2 gives 1007, tab 3 gives 1017.
        const int topics[] = {1001, 1012, 1007, 1017};
        for (int tab : {1, 3, 2, 0}) {
            // Clicks the centre of the tab's rectangle on the tab bar, as a user would, instead of
            // setting the index.
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                              tabs->tabBar()->tabRect(tab).center());
            // currentTab counts from one, so tab index 3 reads as 4.
            QCOMPARE(dialog.currentTab(), tab + 1);
            QCOMPARE(helpOpened(dialog), topics[tab]);
        }
        // F1 opens the same topic as the Help button.
        tabs->setCurrentIndex(1);
        QSignalSpy spy(&dialog, &HelpDialog::helpRequested);
        // F1 is sent to a check box on the second tab, not to the dialog, and the topic must still
        // be the tab's topic.
        QTest::keyClick(control<QCheckBox>(&dialog, "chkPromptForDESDescription"), Qt::Key_F1);
        // Exactly one emission: F1 must not also trigger the Help button a second time.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1012);
    }

    // Ctrl+Tab and Ctrl+Shift+Tab move between the tabs wherever the focus
    // is, wrapping at both ends.
    void ctrlTabMovesBetweenTabs() {
        Options options;
        korvane::test::ScriptedQuestions questions;
        frmPrefs dialog(options, questions);
        showAndWait(dialog);
        auto* tabs = control<QTabWidget>(&dialog, "tabPrefTabs");
        auto* path = control<QLineEdit>(&dialog, "txtPath");
        // Focus starts inside the General page, in the path box.
        path->setFocus();
        QTest::keyClick(path, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 1);
        // Ctrl+Tab from tab 0 lands on tab 1, whose topic is 1012.
        QCOMPARE(helpOpened(dialog), 1012);

        tabs->setCurrentIndex(2);  // Patternland
        QWidget* ok = control<QPushButton>(&dialog, "cmdOK");
        // Focus moves onto OK, outside the tab pages, to show the keys work from there too.
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 3);  // WIF
        // Moving forward from the last tab, 3, wraps round to 0.
        QTest::keyClick(ok, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 0);  // back to General
        QCOMPARE(helpOpened(dialog), 1001);
        // Qt reports Shift+Tab as Key_Backtab, so the test sends that key with both modifiers.
        // Moving back from 0 wraps round to 3.
        QTest::keyClick(ok, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 3);
        QCOMPARE(helpOpened(dialog), 1017);
        QTest::keyClick(ok, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 2);
        QCOMPARE(helpOpened(dialog), 1007);
    }

    void directoryBox() {
        // A real directory that exists for the whole test, so the existence check has something to
        // pass.
        korvane::test::TempDir dir;
        const QString existing = QString::fromStdString(dir.path());
        korvane::test::ScriptedQuestions questions;

        // An existing directory gets its "/" on OK.
        Options options;
        // An older value, so the test can see it replaced.
        options.DefOutPath = "/previous/";
        {
            // The block ends the dialog's life before options is checked.
            frmPrefs dialog(options, questions);
            showAndWait(dialog);
            auto* path = control<QLineEdit>(&dialog, "txtPath");
            path->setFocus();
            // With all text selected, the typed path replaces the old value instead of being
            // appended to it.
            path->selectAll();
            QTest::keyClicks(path, existing);
            // Return presses the default button, OK, which runs the check and then stores the
            // path.
            QTest::keyClick(path, Qt::Key_Return);  // the default button
        }
        // The trailing separator is added on OK. For example, a typed "/tmp/x" is stored as
        // "/tmp/x/".
        QCOMPARE(QString::fromStdString(options.DefOutPath), existing + "/");

        // A directory that does not exist, or a file, gives way to the
        // current default as soon as the box loses the focus.
        korvane::test::writeFile(dir.file("plain"), "x");
        // options.DefOutPath now holds existing plus "/" from the first part, and that is the
        // default both cases must fall back to.
        for (const QString& typed : {existing + "/nowhere", existing + "/plain"}) {
            frmPrefs dialog(options, questions);
            showAndWait(dialog);
            auto* path = control<QLineEdit>(&dialog, "txtPath");
            path->setFocus();
            path->selectAll();
            QTest::keyClicks(path, typed);
            // Tab moves the focus out of the box, which runs the check without pressing OK.
            QTest::keyClick(path, Qt::Key_Tab);
            QCOMPARE(path->text(), existing + "/");
        }

        // An empty box is allowed and stored empty.
        {
            frmPrefs dialog(options, questions);
            showAndWait(dialog);
            // clear() empties the box without typing, and then OK stores it.
            control<QLineEdit>(&dialog, "txtPath")->clear();
            QTest::mouseClick(control<QPushButton>(&dialog, "cmdOK"), Qt::LeftButton);
        }
        QCOMPARE(options.DefOutPath, std::string());
        // Nothing in this whole test raised a message box: neither the fallbacks nor the empty
        // path count as errors.
        QVERIFY(questions.boxes.empty());
    }

    // A check that fails for another reason warns and keeps the text.
    void failedCheckWarns() {
        Options options;
        korvane::test::ScriptedQuestions questions;
        frmPrefs dialog(options, questions);
        showAndWait(dialog);
        auto* path = control<QLineEdit>(&dialog, "txtPath");
        // A 5001-character path: "/" followed by 5000 'a' characters. It fails the check for a
        // reason other than not existing.
        const QString tooLong = "/" + QString(5000, 'a');
        path->setFocus();
        path->setText(tooLong);
        // Moving the focus to Cancel takes it away from the box, which is what triggers the check.
        control<QPushButton>(&dialog, "cmdCancel")->setFocus();
        QCOMPARE(path->text(), tooLong);
        // Exactly one message box is recorded, and its help context is 3002.
        QCOMPARE(questions.boxes.size(), size_t(1));
        QCOMPARE(questions.boxes[0].text, std::string("Error: An unknown error has occoured."));
        QCOMPARE(questions.boxes[0].helpContext, 3002);
    }

    void cancelChangesNothing() {
        Options options = allOn();
        options.DefOutPath = "/kept/";
        korvane::test::ScriptedQuestions questions;
        frmPrefs dialog(options, questions);
        showAndWait(dialog);
        // Every field is changed before cancelling, so any one of them leaking through would show.
        for (const char* box : kBoxes) control<QCheckBox>(&dialog, box)->setChecked(false);
        control<QComboBox>(&dialog, "cmbOutFormat")->setCurrentIndex(0);
        control<QLineEdit>(&dialog, "txtPath")->clear();
        // Escape closes the dialog the same way Cancel does.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // before is built on its own from the same starting values, because options itself is what
        // is under test. The lambda lets it be const.
        const Options before = [] {
            Options o = allOn();
            o.DefOutPath = "/kept/";
            return o;
        }();
        QCOMPARE(options.DefOutPath, before.DefOutPath);
        QCOMPARE(options.DefOutFormat, before.DefOutFormat);
        // Every option must still be true after all the boxes were unchecked.
        for (const char* box : kBoxes) QVERIFY2(optionOf(options, box), box);
    }

    // The format list selects by name: a stored code the list does not
    // offer shows no entry, and OK keeps that code.
    void formatOutsideTheList() {
        Options options;
        // The list has no entry for code 2, so the combo box cannot select it.
        options.DefOutFormat = 2;
        korvane::test::ScriptedQuestions questions;
        frmPrefs dialog(options, questions);
        // -1 is the index QComboBox reports when nothing is selected.
        QCOMPARE(control<QComboBox>(&dialog, "cmbOutFormat")->currentIndex(), -1);
        QTest::mouseClick(control<QPushButton>(&dialog, "cmdOK"), Qt::LeftButton);
        // OK with nothing selected keeps the stored code rather than writing -1 or 0.
        QCOMPARE(options.DefOutFormat, int16_t(2));

        // A second dialog on the same options, which now hold code 2.
        frmPrefs again(options, questions);
        control<QComboBox>(&again, "cmbOutFormat")->setCurrentIndex(0);
        QTest::mouseClick(control<QPushButton>(&again, "cmdOK"), Qt::LeftButton);
        // Picking the first entry stores code 0.
        QCOMPARE(options.DefOutFormat, int16_t(0));
    }

    // The "..." button opens the folder picker; a cancelled pick keeps the text.
    void browseForFolder() {
        korvane::test::TempDir dir;
        const QString chosen = QString::fromStdString(dir.path());
        Options options;
        korvane::test::ScriptedQuestions questions;
        frmPrefs dialog(options, questions);
        showAndWait(dialog);
        auto* path = control<QLineEdit>(&dialog, "txtPath");
        path->setText("/before");
        // The title is captured inside the handler, because the picker no longer exists once the
        // click returns.
        QString title;
        // The handler is registered before the click that opens the picker, and runs on that modal
        // picker.
        korvane::test::whenModal<QFileDialog>([&](QFileDialog* picker) {
            title = picker->windowTitle();
            // Rejecting is the user cancelling, so the text must stay "/before".
            picker->reject();
        });
        QTest::mouseClick(control<QToolButton>(&dialog, "cmdSearchPath"), Qt::LeftButton);
        QCOMPARE(title, QString("Select a folder:"));
        QCOMPARE(path->text(), QString("/before"));

        korvane::test::whenModal<QFileDialog>([&](QFileDialog* picker) {
            QVERIFY(picker->testOption(QFileDialog::ShowDirsOnly));
            // Opened at the nearest existing folder of "/before" with no name
            // typed, the dialog gives the folder it shows.
            picker->setDirectory(chosen);
            static_cast<QDialog*>(picker)->accept();
        });
        QTest::mouseClick(control<QToolButton>(&dialog, "cmdSearchPath"), Qt::LeftButton);
        // After the picker is accepted, the box holds the folder it was showing.
        QCOMPARE(path->text(), chosen);
    }
};

int main(int argc, char* argv[]) {
    // Loads the compiled-in korvane resources before the QApplication and the dialogs that use
    // them are created.
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    PrefsDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "prefs_dialog_test.moc"
