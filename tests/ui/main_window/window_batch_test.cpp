// Batches run end to end in the main window, every question answered in its
// real dialog as a user would: Patternland companions confirmed or browsed,
// the draft of a DES file chosen or not, a DES description shortened, an
// existing output renamed or kept, and a write that fails. Also Properties
// and Preferences reaching the list and the settings.

#include <sys/resource.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <csignal>
#include <optional>

#include "batch/settings.h"
#include "formats/format_table.h"
#include "modal_helper.h"
#include "model/draft.h"
#include "support/test_support.h"
#include "ui/dialogs/confirm_pat5_dialog.h"
#include "ui/dialogs/draft_select_dialog.h"
#include "ui/dialogs/edit_description_dialog.h"
#include "ui/dialogs/file_properties_dialog.h"
#include "ui/dialogs/output_filename_dialog.h"
#include "ui/dialogs/prefs_dialog.h"
#include "ui/main_window/job_list_model.h"
#include "ui/main_window/main_window.h"
#include "ui/message_box.h"
#include "ui/qt_path.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::test::control;
using korvane::test::whenModal;

namespace {

// Looks the action up by object name among the window's children; a missing name ends the whole
// run through qFatal, so callers use the pointer without a null check.
QAction* action(frmKRVXMain& w, const char* name) {
    auto* a = w.findChild<QAction*>(QString::fromLatin1(name));
    if (!a) qFatal("no action %s", name);
    return a;
}

// Gives each remaining job entry's text in list order, so a stopped batch can be checked by which
// files are still queued and which one comes first.
QStringList entryTexts(frmKRVXMain& w) {
    QStringList texts;
    for (const JobEntry& e : w.jobList().entries()) texts << QString::fromStdString(e.text);
    return texts;
}

// An unopenable or missing file gives an empty array, so a check for expected content fails by
// comparison instead of by an error here.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed QVERIFY or QCOMPARE here returns only from this helper; the failure is recorded and the
// calling test goes on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// KORVANE_FIXTURES must be a string literal, since it is joined to "/" at compile time; a missing
// fixture comes back as empty bytes.
QByteArray fixture(const char* name) {
    return readAll(QStringLiteral(KORVANE_FIXTURES "/") + QLatin1String(name));
}

// The description of a WV file written by the batch.
std::string wvDescription(const QString& path) {
    // A file that does not load gives a marker text, so the comparison shows a readable mismatch
    // instead of an empty description.
    WV_File d;
    if (!d.loadWV1(ToPath(path))) return "(unreadable)";
    return d.description;
}

// Presses a button with the mouse.
void press(QAbstractButton* b) {
    // The click is sent as a real mouse event at the button's centre with no modifiers, as a
    // user's press would be.
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

// The button is found by its object name through control, then pressed with the mouse.
void click(QWidget* dialog, const char* name) {
    press(control<QAbstractButton>(dialog, name));
}

// A dialog's OK button (the default button of its box).
QPushButton* okButton(QWidget* dialog) {
    // The first push button marked default is taken; a dialog without one ends the run through
    // qFatal.
    for (auto* b : dialog->findChildren<QPushButton*>())
        if (b->isDefault()) return b;
    qFatal("no default button");
}

}  // namespace

// Each test slot runs against fresh input and output directories and a private settings store, so
// files, answers and preferences do not carry over between slots.
class WindowBatchTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt runs this before every slot; the looping tests also call it at the start of each pass to
    // get new directories and an empty record of shown boxes.
    void init() {
        QVERIFY(settingsDir_.isValid());
        // Native user-scope settings are redirected to the temporary directory, and the
        // application's group is then cleared, so preferences saved by one test never reach the
        // next.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        QSettings(QString::fromLatin1(kSettingsApplication),
                  QString::fromLatin1(kSettingsApplication))
            .clear();
        // Queued answers and the record of shown boxes are emptied so each test's counts of boxes
        // start from zero.
        MessageBoxes::clearAnswers();
        MessageBoxes::clearShown();
        // emplace destroys the previous temporary directory, which removes it with its files,
        // before creating a new one.
        in_.emplace();
        out_.emplace();
    }

    // Unused queued answers are dropped and both directories removed; the record of shown boxes is
    // left until the next init.
    void cleanup() {
        MessageBoxes::clearAnswers();
        in_.reset();
        out_.reset();
    }

    void patternlandCompanionsConfirmedOrTitleBrowsed() {
        for (bool browse : {false, true}) {
            init();
            // The four companion files get upper-case names such as LACE.PWA, while the fixtures
            // are read under lower-case extensions.
            for (const char* ext : {"pwa", "pwe", "pcl", "ptl"})
                writeAll(inFile(QStringLiteral("LACE.") + QString::fromLatin1(ext).toUpper()),
                         fixture(QStringLiteral("pat5_lace.%1").arg(ext).toLatin1()));
            // Bytes 1 to 4 of the PTL copy become "Rose", so a browsed title is told apart from
            // the default by the description beginning "Rose" instead of "Lace".
            QByteArray rose = fixture("pat5_lace.ptl");
            rose.replace(1, 4, "Rose");
            writeAll(inFile("rose.ptl"), rose);

            frmKRVXMain w;
            setUp(w, kFormatWV);
            // Only the PWA file is added; the dialog is expected to arrive with the matching
            // LACE.PTL already filled in.
            w.AddPaths({inFile("LACE.PWA")});
            bool shown = false;
            whenModal<frmConfirmPat5>([&](frmConfirmPat5* d) {
                shown = true;
                QCOMPARE(control<QLineEdit>(d, "txtPTL")->text(), inFile("LACE.PTL"));
                if (browse) {
                    // This handler is set before the browse click, since that click opens the file
                    // dialog modally and does not return until it closes.
                    whenModal<QFileDialog>([&](QFileDialog* f) {
                        // Typed into the name box, as a user does: once the
                        // box has the focus, selectFile() leaves it alone.
                        control<QLineEdit>(f, "fileNameEdit")->setText(inFile("rose.ptl"));
                        static_cast<QDialog*>(f)->accept();
                    });
                    click(d, "cmdBrowsePTL");
                    QCOMPARE(control<QLineEdit>(d, "txtPTL")->text(), inFile("rose.ptl"));
                }
                press(okButton(d));
            });
            // The batch runs here, and the handlers set above answer the dialogs as they open.
            w.ConvertFiles();
            QVERIFY(shown);
            // An empty list means the entry was converted and removed.
            QVERIFY(w.jobList().empty());
            QCOMPARE(wvDescription(outFile("LACE.WV")),
                     browse ? std::string("Rose sampler") : std::string("Lace sampler"));
        }
    }

    void desDraftChosenOrCancelled() {
        for (bool cancel : {false, true}) {
            init();
            writeAll(inFile("three.des"), fixture("des_three_drafts.des"));
            frmKRVXMain w;
            setUp(w, kFormatWV);
            w.AddPaths({inFile("three.des")});
            int rows = 0;
            whenModal<frmPCW3Select>([&](frmPCW3Select* d) {
                auto* list = control<QListWidget>(d, "lstDrafts");
                // The count is taken inside the handler and checked after the batch, once the
                // dialog has gone.
                rows = list->count();
                if (cancel) {
                    // Escape cancels the choice; returning skips the selection below.
                    QTest::keyClick(d, Qt::Key_Escape);
                    return;
                }
                // The third line, as a user clicks it, then Enter.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(2)).center());
                QTest::keyClick(list, Qt::Key_Return);
            });
            w.ConvertFiles();
            QCOMPARE(rows, 3);
            // The entry leaves the list even when the choice is cancelled, yet no output is
            // written and no message box appears.
            QVERIFY(w.jobList().empty());
            if (cancel) {
                QVERIFY(!QFile::exists(outFile("three.WV")));
                QVERIFY(MessageBoxes::shown().empty());
            } else {
                WV_File d;
                QVERIFY(d.loadWV1(ToPath(outFile("three.WV"))));
                QCOMPARE(d.numHarness, 12);  // the lift plan on 12 shafts
            }
        }
    }

    void desOutputDescriptionEdited() {
        writeAll(inFile("long.wv"), fixture("wv_long_description.wv"));
        frmKRVXMain w;
        setUp(w, kFormatDES);
        // The palette prompt is switched off so the description dialog is the only question in
        // this batch.
        w.options().PromptForDESPaletteFix = false;
        w.AddPaths({inFile("long.wv")});
        bool okWasOff = false;
        whenModal<frmEditDescription>([&](frmEditDescription* d) {
            auto* text = control<QPlainTextEdit>(d, "txtDescription");
            // Too long as it comes: OK waits for a shorter text.
            okWasOff = !okButton(d)->isEnabled();
            // Selecting all first makes the typed text replace the whole description.
            text->selectAll();
            QTest::keyClicks(text, QStringLiteral("Short lace"));
            QVERIFY(okButton(d)->isEnabled());
            press(okButton(d));
        });
        w.ConvertFiles();
        QVERIFY(okWasOff);
        QVERIFY(w.jobList().empty());
        WV_File d;
        QVERIFY(d.loadPCW3(ToPath(outFile("long.DES"))));
        // Trimmed, so only the typed words have to match.
        QCOMPARE(QString::fromStdString(d.description).trimmed(), QStringLiteral("Short lace"));
    }

    void existingOutputRenamedOrKept() {
        // a.WV exists: No to replacing it opens the file-name dialog, where
        // a new name is typed; b.WV exists too and its dialog is cancelled.
        const QByteArray wv = fixture("wv_full.wv");
        writeAll(inFile("a.wv"), wv);
        writeAll(inFile("b.wv"), wv);
        writeAll(outFile("a.WV"), "old a");
        writeAll(outFile("b.WV"), "old b");
        frmKRVXMain w;
        setUp(w, kFormatWV);
        w.AddPaths({inFile("a.wv"), inFile("b.wv")});
        // One No for each existing output, used in order: a.WV first, then b.WV.
        MessageBoxes::setNextAnswer(MsgResult::No);
        MessageBoxes::setNextAnswer(MsgResult::No);
        whenModal<frmGetFilename>([&](frmGetFilename* d) {
            auto* name = control<QLineEdit>(d, "txtFilename");
            QCOMPARE(name->text(), QStringLiteral("a"));
            name->selectAll();
            // The box refuses the characters a file name cannot hold.
            QTest::keyClicks(name, QStringLiteral("a/ copy"));
            QCOMPARE(name->text(), QStringLiteral("a copy"));
            QTest::keyClick(name, Qt::Key_Return);
            // Set inside the first handler so it applies to the next file-name dialog, the one for
            // b.WV, which Escape cancels.
            whenModal<frmGetFilename>(
                [](frmGetFilename* d2) { QTest::keyClick(d2, Qt::Key_Escape); });
        });
        w.ConvertFiles();
        QVERIFY(w.jobList().empty());
        QCOMPARE(readAll(outFile("a.WV")), QByteArray("old a"));
        QCOMPARE(readAll(outFile("b.WV")), QByteArray("old b"));
        // The renamed output holds exactly the input bytes.
        QCOMPARE(readAll(outFile("a copy.WV")), wv);
        // Exactly three files show that b was not written under some other name.
        QCOMPARE(QDir(out_->path()).entryList(QDir::Files).size(), 3);
        // The two boxes are the replace questions for a and b; the first carries help context
        // 4003.
        QCOMPARE(MessageBoxes::shown().size(), size_t{2});
        QCOMPARE(MessageBoxes::shown()[0].helpContext, 4003);
    }

    // The status bar is refreshed a few times a second during a batch, but a
    // question always finds it showing the file it is about.
    void aQuestionFindsTheStatusBarShowingItsFile() {
        const QByteArray wv = fixture("wv_full.wv");
        for (const char* name : {"a.wv", "b.wv", "c.wv", "d.wv"}) writeAll(inFile(name), wv);
        // Only c.WV exists already, so the one question comes while the third of four files is
        // being converted.
        writeAll(outFile("c.WV"), "old c");
        frmKRVXMain w;
        setUp(w, kFormatWV);
        w.AddPaths({inFile("a.wv"), inFile("b.wv"), inFile("c.wv"), inFile("d.wv")});
        QString status, progress;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            status = w.statusPanelText();
            progress = w.progressText();
            // Yes lets the third file replace the old output.
            box->button(QMessageBox::Yes)->click();
        });
        w.ConvertFiles();
        QCOMPARE(status, QStringLiteral("Converting c.wv"));
        QCOMPARE(progress, QStringLiteral("File 3 of 4"));
        QVERIFY(w.jobList().empty());
        QCOMPARE(readAll(outFile("c.WV")), wv);
        // After the batch the status panel is empty and the progress text holds the summary.
        QCOMPARE(w.statusPanelText(), QString());
        QCOMPARE(w.progressText(), QStringLiteral("4 converted, 0 skipped, 0 failed"));
    }

    void failedWriteKeepsTheOldFileAndStopsWithItsEntryOnTop() {
        // b.wv is a large draft; a file-size limit makes its write fail as
        // a full disk would.
        writeAll(inFile("a.wv"), fixture("wv_full.wv"));
        writeAll(inFile("c.wv"), fixture("wv_full.wv"));
        {
            WV_File d;
            // 30000 warp and 30000 weft entries on 32 shafts make a file far larger than the 64
            // KiB limit set below; the values cycle through 1 to 32 and 0 to 15.
            d.numWarp = d.numWeft = 30000;
            d.numHarness = 32;
            d.warp.emplace();
            d.weft.emplace();
            for (int i = 0; i < 30000; ++i) {
                d.warp->Add(static_cast<uint8_t>(i % 32 + 1), static_cast<uint8_t>(i % 16));
                d.weft->Add(i, static_cast<uint8_t>(i % 16));
            }
            // Saved before the limit is lowered, so this write is not affected by it.
            QVERIFY(d.saveWV1(ToPath(inFile("b.wv"))));
        }
        writeAll(outFile("b.WV"), "earlier output");
        frmKRVXMain w;
        setUp(w, kFormatWV);
        w.AddPaths({inFile("a.wv"), inFile("b.wv"), inFile("c.wv")});
        // Yes to replacing b.WV, then Ok for the error box that follows.
        MessageBoxes::setNextAnswer(MsgResult::Yes);  // replace b.WV
        MessageBoxes::setNextAnswer(MsgResult::Ok);   // the write error

        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        // Only the soft limit is lowered to 64 KiB, so the old limit can be restored afterwards;
        // a.wv's output stays under it.
        small.rlim_cur = 64 * 1024;
        // SIGXFSZ ends the process by default when a write passes the limit; ignored, the write
        // fails with an error instead.
        auto* previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        w.ConvertFiles();
        // The limit and the handler are restored right after the batch, so later writes and the
        // directory cleanup are not held to 64 KiB.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);

        // The batch stopped at b, leaving b first and c still waiting.
        QCOMPARE(entryTexts(w), (QStringList{"b.wv", "c.wv"}));
        // Although replacing was allowed, the failed write leaves the earlier output as it was.
        QCOMPARE(readAll(outFile("b.WV")), QByteArray("earlier output"));
        QVERIFY(QFile::exists(outFile("a.WV")));
        QVERIFY(!QFile::exists(outFile("c.WV")));
        QCOMPARE(QDir(out_->path()).entryList(QDir::Files).size(), 2);
        // The two boxes are the replace question and then the write error.
        QCOMPARE(MessageBoxes::shown().size(), size_t{2});
        QCOMPARE(QString::fromStdString(MessageBoxes::shown()[1].title),
                 QStringLiteral("Error writing b.WV"));
        QVERIFY(!w.batchRunning());
        QVERIFY(action(w, "mnuFileConvert")->isEnabled());
    }

    // A WIF file of a draft library, refused by the standard reader: the box
    // keeps its message and gains the line naming the option and its place.
    void refusedWifBoxNamesTheOption() {
        writeAll(inFile("library.wif"), fixture("wif_draft_library.wif"));
        frmKRVXMain w;
        setUp(w, kFormatWV);
        w.AddPaths({inFile("library.wif")});
        // Ok answers the error box the refused file raises.
        MessageBoxes::setNextAnswer(MsgResult::Ok);
        w.ConvertFiles();
        QCOMPARE(MessageBoxes::shown().size(), size_t{1});
        const MessageBox& box = MessageBoxes::shown()[0];
        QCOMPARE(QString::fromStdString(box.title), QStringLiteral("Error loading library.wif"));
        // BoxText turns the box's text into a QString; the arrows separate the menu steps of the
        // option's place.
        QCOMPARE(BoxText(box.text),
                 QStringLiteral("Incorrect WIF Version\nSkipping file\nTo convert it, turn on "
                                "Options \u25b8 Preferences \u25b8 WIF \u25b8 Read WIF files "
                                "from other programs."));
        QCOMPARE(box.helpContext, 3003);
        QVERIFY(!QFile::exists(outFile("library.WV")));
    }

    void propertiesChangeTheSelectedRowsInTheView() {
        writeAll(inFile("a.wv"), fixture("wv_full.wv"));
        writeAll(inFile("b.wv"), fixture("wv_full.wv"));
        frmKRVXMain w;
        setUp(w, kFormatWV);
        w.AddPaths({inFile("a.wv"), inFile("b.wv")});
        // The details view lays out one row per entry, so a row's rectangle can be clicked.
        w.SetViewDetails();
        QAbstractItemView* view = w.currentView();
        JobListModel* model = w.jobListModel();
        const QString des = QString::fromStdString(FormatName(kFormatDES));
        // A second temporary directory serves as the new destination.
        QTemporaryDir other;
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        whenModal<frmProp>([&](frmProp* d) {
            auto* formats = control<QComboBox>(d, "cmbOutFormat");
            formats->setCurrentIndex(formats->findText(des));
            auto* path = control<QLineEdit>(d, "txtPath");
            path->selectAll();
            QTest::keyClicks(path, other.path());
            // Cleared just before OK, so only signals sent when the properties are applied are
            // counted.
            changed.clear();
            press(okButton(d));
        });
        // A double click on the second row opens its properties.
        const QRect rect = view->visualRect(model->index(1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        // Model row 1 matches jobList().at(2) and row 0 matches at(1), so at() counts from 1; the
        // destination gains a trailing slash.
        QCOMPARE(w.jobList().at(2).format, FormatName(kFormatDES));
        QCOMPARE(w.jobList().at(2).destination, ToPath(other.path()) + "/");
        QCOMPARE(w.jobList().at(1).format, FormatName(kFormatWV));
        // The view is told of the changed row and shows its new values.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 1);
        QStringList row;
        // All columns of the row are joined; a failure prints them.
        for (int c = 0; c < model->columnCount(); ++c) row << model->index(1, c).data().toString();
        QVERIFY2(row.join('|').contains(des), qPrintable(row.join('|')));
    }

    void preferencesApplyToNewEntriesAndReachTheSettings() {
        writeAll(inFile("a.wv"), fixture("wv_full.wv"));
        writeAll(inFile("b.wv"), fixture("wv_full.wv"));
        {
            frmKRVXMain w;
            setUp(w, kFormatWV);
            w.AddPaths({inFile("a.wv")});
            whenModal<frmPrefs>([&](frmPrefs* d) {
                auto* formats = control<QComboBox>(d, "cmbOutFormat");
                formats->setCurrentIndex(
                    formats->findText(QString::fromStdString(FormatName(kFormatDES))));
                auto* tabs = control<QTabWidget>(d, "tabPrefTabs");
                // One Ctrl+Shift+Tab, from the tab the dialog opens on, lands on index 3, the WIF
                // tab.
                QTest::keyClick(d, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
                QCOMPARE(tabs->currentIndex(), 3);  // WIF
                // Every check box on the WIF tab is turned on, including both read and write
                // options.
                for (auto* box : tabs->currentWidget()->findChildren<QCheckBox*>())
                    box->setChecked(true);
                press(okButton(d));
            });
            // The menu action opens the dialog, so the handler above runs inside trigger().
            action(w, "mnuOptionsPrefs")->trigger();
            QCOMPARE(w.options().DefOutFormat, kFormatDES);
            QVERIFY(w.options().WifReadCompat && w.options().WifWriteCompat);
            w.AddPaths({inFile("b.wv")});
            // The existing entry keeps WV; only the entry added afterwards takes DES.
            QCOMPARE(w.jobList().at(1).format, FormatName(kFormatWV));
            QCOMPARE(w.jobList().at(2).format, FormatName(kFormatDES));
            // Closing with entries in the list asks first; Yes lets close() return true.
            MessageBoxes::setNextAnswer(MsgResult::Yes);  // exit with entries
            QVERIFY(w.close());
        }
        // A new window reads the options that the closed one saved into the redirected settings
        // store.
        frmKRVXMain next;
        QCOMPARE(next.options().DefOutFormat, kFormatDES);
        QVERIFY(next.options().WifReadCompat && next.options().WifWriteCompat);
    }

  private:
    // Paths inside the current input or output directory; the const char* forms read literals as
    // Latin-1.
    QString inFile(const QString& name) const { return in_->filePath(name); }
    QString inFile(const char* name) const { return inFile(QString::fromLatin1(name)); }
    QString outFile(const QString& name) const { return out_->filePath(name); }
    QString outFile(const char* name) const { return outFile(QString::fromLatin1(name)); }

    // A shown window whose new entries go to the output directory in format.
    void setUp(frmKRVXMain& w, int16_t format) {
        // Entries added afterwards take this format and directory; the trailing slash matches what
        // the properties test expects of destinations.
        w.options().DefOutFormat = format;
        w.options().DefOutPath = ToPath(out_->path()) + "/";
        // Shown so views have real geometry for the mouse clicks and dialogs open over a visible
        // window.
        w.show();
    }

    // Lives as long as the test object, so a setting saved during a slot can still be read later
    // in it.
    QTemporaryDir settingsDir_;
    // Held in optionals so init can recreate them and cleanup can remove them between tests.
    std::optional<QTemporaryDir> in_;
    std::optional<QTemporaryDir> out_;
};

int main(int argc, char** argv) {
    // The korvane resources are registered before the application starts, which QTEST_MAIN would
    // not do.
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    WindowBatchTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "window_batch_test.moc"
