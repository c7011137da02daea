// The properties of the selected job entries: what the dialog proposes for
// one and several entries, what OK applies, and what Cancel keeps.

#include "ui/dialogs/file_properties_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "formats/format_table.h"
#include "modal_helper.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::test::control;
using korvane::test::whenModal;

namespace {

const std::string kWif = "WIF 1.1 (*.WIF)";
const std::string kDes = "Fiberworks 3.x Files (*.DES)";
const std::string kWv = "Korvane 1.0 (*.WV)";

JobEntry entry(const std::string& name, const std::string& format, const std::string& dest,
               bool selected) {
    JobEntry e;
    e.text = name;
    e.format = format;
    e.destination = dest;
    e.fullPath = "/in/" + name;
    e.selected = selected;
    return e;
}

// What the dialog showed when it opened.
struct Shown {
    QString caption;
    QString directory;
    QString format;
};

// Opens the properties, notes what they show, then lets act finish them.
Shown showProperties(JobList& list, const Options& options, bool& changed,
                     std::function<void(frmProp*)> act) {
    Shown shown;
    korvane::test::ScriptedQuestions questions;
    whenModal<frmProp>([&](frmProp* dialog) {
        shown.caption = dialog->windowTitle();
        shown.directory = control<QLineEdit>(dialog, "txtPath")->text();
        shown.format = control<QComboBox>(dialog, "cmbOutFormat")->currentText();
        act(dialog);
    });
    changed = ShowFileProperties(list, options, questions, nullptr);
    return shown;
}

void pressOK(frmProp* dialog) {
    QTest::mouseClick(control<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
}

}  // namespace

class FilePropertiesTest : public QObject {
    Q_OBJECT
  private slots:
    // Three selected entries in /a/, /a/ and /b/ with one format: the
    // default directory and the common format are proposed; OK applies both
    // to the selected entries only.
    void severalEntries() {
        korvane::test::TempDir dir;
        const std::string target = dir.path() + "/";
        Options options;
        options.DefOutPath = "/default/";
        JobList list;
        list.append(entry("LACE.WV", kDes, "/a/", true));
        list.append(entry("OTHER.WV", kWv, "/c/", false));
        list.append(entry("TWILL.WV", kDes, "/a/", true));
        list.append(entry("DIAMOND.WV", kDes, "/b/", true));
        bool changed = false;
        const Shown shown = showProperties(list, options, changed, [&](frmProp* dialog) {
            auto* path = control<QLineEdit>(dialog, "txtPath");
            path->setFocus();
            path->selectAll();
            QTest::keyClicks(path, QString::fromStdString(dir.path()));
            control<QComboBox>(dialog, "cmbOutFormat")
                ->setCurrentText(QString::fromStdString(kWif));
            pressOK(dialog);
        });
        QCOMPARE(shown.caption, QString("LACE.WV, ... Properties"));
        QCOMPARE(shown.directory, QString("/default/"));
        QCOMPARE(shown.format, QString::fromStdString(kDes));
        QVERIFY(changed);
        for (int pos : {1, 3, 4}) {
            QCOMPARE(list.at(pos).destination, target);
            QCOMPARE(list.at(pos).format, kWif);
        }
        QCOMPARE(list.at(2).destination, std::string("/c/"));
        QCOMPARE(list.at(2).format, kWv);
    }

    // One entry: its own values and "NAME Properties". Directories that
    // differ only in letter case are two directories here.
    void oneEntryAndLetterCase() {
        Options options;
        JobList list;
        list.append(entry("LACE.DES", kWv, "/w/", true));
        bool changed = false;
        Shown shown = showProperties(list, options, changed, pressOK);
        QCOMPARE(shown.caption, QString("LACE.DES Properties"));
        QCOMPARE(shown.directory, QString("/w/"));
        QCOMPARE(shown.format, QString::fromStdString(kWv));

        list.append(entry("B.DES", "wif 1.1 (*.wif)", "/W/", true));
        list.at(1).format = kWif;
        shown = showProperties(list, options, changed, pressOK);
        QCOMPARE(shown.directory, QString());  // DefOutPath: each keeps its own
        QCOMPARE(shown.format, QString::fromStdString(kWif));
        QCOMPARE(list.at(1).destination, std::string("/w/"));
        QCOMPARE(list.at(2).destination, std::string("/W/"));
        QCOMPARE(list.at(2).format, kWif);
    }

    // A directory that does not exist gives way to the default directory.
    void missingDirectoryBecomesTheDefault() {
        korvane::test::TempDir dir;
        Options options;
        options.DefOutPath = dir.path() + "/";
        JobList list;
        list.append(entry("LACE.WV", kWif, "/a/", true));
        bool changed = false;
        showProperties(list, options, changed, [&](frmProp* dialog) {
            control<QLineEdit>(dialog, "txtPath")->setText("/no/such/dir");
            pressOK(dialog);
        });
        QCOMPARE(list.at(1).destination, options.DefOutPath);
    }

    // Cancel, Escape and the close box change nothing.
    void cancelKeepsEverything() {
        const std::function<void(frmProp*)> ways[] = {
            [](frmProp* d) {
                QTest::mouseClick(control<QPushButton>(d, "cmdCancel"), Qt::LeftButton);
            },
            [](frmProp* d) { QTest::keyClick(d, Qt::Key_Escape); },
            [](frmProp* d) { d->close(); },
        };
        for (const auto& way : ways) {
            Options options;
            JobList list;
            list.append(entry("LACE.WV", kDes, "/a/", true));
            bool changed = true;
            showProperties(list, options, changed, [&](frmProp* dialog) {
                control<QComboBox>(dialog, "cmbOutFormat")
                    ->setCurrentText(QString::fromStdString(kWif));
                control<QLineEdit>(dialog, "txtPath")->clear();
                way(dialog);
            });
            QVERIFY(!changed);
            QCOMPARE(list.at(1).format, kDes);
            QCOMPARE(list.at(1).destination, std::string("/a/"));
        }
    }

    // A format the list does not offer selects nothing, and OK then keeps
    // each entry's format instead of writing an empty one.
    void formatOutsideTheList() {
        Options options;
        options.DefOutFormat = kFormatPWV;
        JobList list;
        list.append(entry("A.WV", FormatName(kFormatPWV), "/a/", true));
        bool changed = false;
        const Shown shown = showProperties(list, options, changed, [](frmProp* dialog) {
            QSignalSpy help(dialog, &HelpDialog::helpRequested);
            QTest::mouseClick(control<QPushButton>(dialog, "cmdHelp"), Qt::LeftButton);
            QCOMPARE(help.count(), 1);
            QCOMPARE(help.at(0).at(0).toInt(), 1002);
            pressOK(dialog);
        });
        QCOMPARE(shown.format, QString());
        QCOMPARE(list.at(1).format, FormatName(kFormatPWV));
    }
};

int main(int argc, char* argv[]) {
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    FilePropertiesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "file_properties_dialog_test.moc"
