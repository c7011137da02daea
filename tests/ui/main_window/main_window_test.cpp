// The main window on the offscreen platform: command enabling, view, sort
// and header-click rules, the size limit, the exit question, settings
// across runs, files from the command line and drops, a batch with Stop.

#include "ui/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include "batch/settings.h"
#include "formats/format_table.h"
#include "ui/main_window/job_list_model.h"
#include "ui/message_box.h"
#include "ui/qt_path.h"
#include "ui/qt_settings_store.h"

using namespace korvane;
using namespace korvane::ui;

namespace {

// Entry texts in the list's current order, which is the order a sort leaves them in.
QStringList entryTexts(frmKRVXMain& w) {
    QStringList texts;
    for (const JobEntry& e : w.jobList().entries()) texts << QString::fromStdString(e.text);
    return texts;
}

// The per-user store as the window keeps it.
QSettings storedSettings() {
    // Organization and application names are both kSettingsApplication. After the setPath in init,
    // this opens the test's own store.
    return QSettings(QString::fromLatin1(kSettingsApplication),
                     QString::fromLatin1(kSettingsApplication));
}

// A missing action aborts the whole run with its name, instead of letting a test go on with a null
// pointer.
QAction* action(frmKRVXMain& w, const char* name) {
    auto* a = w.findChild<QAction*>(QString::fromLatin1(name));
    if (!a) qFatal("no action %s", name);
    return a;
}

// Toolbar buttons are found by their object names, short keys such as "CNV" or "SRA".
QToolButton* button(frmKRVXMain& w, const char* key) {
    auto* b = w.findChild<QToolButton*>(QString::fromLatin1(key));
    if (!b) qFatal("no toolbar button %s", key);
    return b;
}

// QFile::copy does not replace an existing file, so the old copy is removed first. sampleFiles can
// run more than once in one test and in later tests on the same dir_.
void copyFixture(const QString& name, const QString& to) {
    QFile::remove(to);
    QVERIFY(QFile::copy(QStringLiteral(KORVANE_FIXTURES "/") + name, to));
}

}  // namespace

// dir_ and settingsDir_ are made once for the test object and shared by every test. init empties
// the settings store before each test, while files in dir_ are copied over again as each test
// needs them.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void commandsFollowTheListAndTheSelection();
    void headerClicksAndViewsSortAsTheyShould();
    void windowCannotBeMadeSmallerThanItsMinimum();
    void exitQuestionNoKeepsTheListYesCloses();
    void settingsOfAFirstRunAndBackAtTheNextStart();
    void storedViewSevenIsIgnoredAndAMinimisedRunKeepsThePlacement();
    void filesFromTheCommandLineAndDrops();
    void batchInTheWindowDisablesCommandsAndStops();

  private:
    // Files a.wv, b.des and c.wif in the temporary directory.
    QStringList sampleFiles();
    QTemporaryDir dir_;
    QTemporaryDir settingsDir_;
};

// The store is redirected before it is cleared, so only the test's own store is emptied.
void MainWindowTest::init() {
    // Every test starts with an empty per-user store of its own.
    QVERIFY(settingsDir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    storedSettings().clear();
    // Answers queued by an earlier test and boxes recorded by it are dropped, so counts of shown
    // boxes start at zero.
    MessageBoxes::clearAnswers();
    MessageBoxes::clearShown();
}

void MainWindowTest::cleanup() {
    // A queued answer that no box used must not answer a box in the next test.
    MessageBoxes::clearAnswers();
}

// The files are returned as b.des, a.wv, c.wif, while the list shows them in name order a.wv,
// b.des, c.wif.
QStringList MainWindowTest::sampleFiles() {
    const QStringList files = {dir_.filePath(QStringLiteral("b.des")),
                               dir_.filePath(QStringLiteral("a.wv")),
                               dir_.filePath(QStringLiteral("c.wif"))};
    copyFixture(QStringLiteral("des_palette16.des"), files[0]);
    copyFixture(QStringLiteral("wv_full.wv"), files[1]);
    copyFixture(QStringLiteral("wif_worked_example.wif"), files[2]);
    return files;
}

void MainWindowTest::commandsFollowTheListAndTheSelection() {
    frmKRVXMain w;
    w.show();
    // The first group needs only a non-empty list; the second needs a selected entry.
    const char* needEntries[] = {"mnuFileConvert", "mnuFileRemoveAll"};
    const char* needSelection[] = {"mnuFileRemove", "mnuOptionsProperties", "mnuFilePrint",
                                   "mnuFileExport"};
    for (const char* n : needEntries) QVERIFY(!action(w, n)->isEnabled());
    for (const char* n : needSelection) QVERIFY(!action(w, n)->isEnabled());
    QVERIFY(!button(w, "CNV")->isEnabled());
    QVERIFY(!button(w, "REM")->isEnabled());
    QVERIFY(action(w, "mnuFileOpen")->isEnabled());
    QVERIFY(!action(w, "mnuFileStop")->isEnabled());

    w.AddPaths(sampleFiles());
    for (const char* n : needEntries) QVERIFY(action(w, n)->isEnabled());
    QVERIFY(button(w, "CNV")->isEnabled());
    for (const char* n : needSelection) QVERIFY(!action(w, n)->isEnabled());

    // A click on an entry selects it and enables Remove and Properties.
    QAbstractItemView* view = w.currentView();
    // Row 1 is the second row, b.des. at() counts entries from 1, so at(2) is the entry that was
    // clicked.
    const QRect rect = view->visualRect(w.jobListModel()->index(1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(w.jobList().selectedCount(), 1);
    QVERIFY(w.jobList().at(2).selected);
    for (const char* n : needSelection) QVERIFY(action(w, n)->isEnabled());
    QVERIFY(button(w, "REM")->isEnabled());

    // The pop-up menu shares the actions; Properties is its default item.
    auto* popup = w.findChild<QMenu*>(QStringLiteral("mnuPOpt"));
    QVERIFY(popup);
    QCOMPARE(popup->defaultAction(), action(w, "mnuOptionsProperties"));
    QVERIFY(popup->actions().contains(action(w, "mnuFileRemove")));

    // Removing the one selected entry asks nothing; removing all asks.
    w.RemoveSelected();
    QCOMPARE(entryTexts(w), (QStringList{"a.wv", "c.wif"}));
    QVERIFY(MessageBoxes::shown().empty());
    for (const char* n : needSelection) QVERIFY(!action(w, n)->isEnabled());
    // The queued Yes answers the question that Remove All asks.
    MessageBoxes::setNextAnswer(MsgResult::Yes);
    action(w, "mnuFileRemoveAll")->trigger();
    QVERIFY(w.jobList().empty());
    QVERIFY(!action(w, "mnuFileConvert")->isEnabled());
}

// The worked example: details ascending, "Output Format" clicked twice,
// then the icon view and back.
void MainWindowTest::headerClicksAndViewsSortAsTheyShould() {
    frmKRVXMain w;
    w.show();
    QCOMPARE(w.viewMode(), kViewDetails);
    w.AddPaths(sampleFiles());
    // Formats differ per entry so the two columns sort differently.
    w.jobList().setOutput(1, FormatName(kFormatWV), "/o/");   // a.wv
    w.jobList().setOutput(2, FormatName(kFormatDES), "/o/");  // b.des
    w.jobList().setOutput(3, FormatName(kFormatWIF), "/o/");  // c.wif
    QCOMPARE(entryTexts(w), (QStringList{"a.wv", "b.des", "c.wif"}));

    QHeaderView* header = w.detailsView()->header();
    // Clicks the middle of a section in the header viewport's coordinates, the way a user's click
    // arrives.
    const auto clickHeader = [&](int section) {
        const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    };
    clickHeader(kColumnFormat);  // DES, WV (Korvane), WIF
    QCOMPARE(entryTexts(w), (QStringList{"b.des", "a.wv", "c.wif"}));
    // The first click on a column sorts it ascending. The window records the column, checks the
    // Ascending button and shows the indicator on that section.
    QCOMPARE(w.lvwRSort(), int(kColumnFormat));
    QVERIFY(button(w, "SRA")->isChecked());
    QCOMPARE(header->sortIndicatorSection(), int(kColumnFormat));
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);

    // A second click on the same column turns the order to descending: c.wif, a.wv, b.des.
    clickHeader(kColumnFormat);
    QCOMPARE(entryTexts(w), (QStringList{"c.wif", "a.wv", "b.des"}));
    QVERIFY(button(w, "SRD")->isChecked());
    QVERIFY(!button(w, "SRA")->isChecked());
    QVERIFY(action(w, "mnuWindowSortDescending")->isChecked());
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);

    button(w, "VLI")->click();
    QCOMPARE(w.viewMode(), kViewIcons);
    QCOMPARE(w.currentView(), static_cast<QAbstractItemView*>(w.listView()));
    QCOMPARE(entryTexts(w), (QStringList{"c.wif", "b.des", "a.wv"}));
    QVERIFY(action(w, "mnuWindowViewIcons")->isChecked());
    QVERIFY(!action(w, "mnuWindowViewDetail")->isChecked());
    QVERIFY(button(w, "SRD")->isChecked());

    action(w, "mnuWindowViewDetail")->trigger();
    QCOMPARE(entryTexts(w), (QStringList{"c.wif", "a.wv", "b.des"}));
    QVERIFY(button(w, "VDT")->isChecked());

    // Menu captions are spelled right; the names stay as they are.
    QCOMPARE(action(w, "mnuWindowSortAcending")->text(), QStringLiteral("&Ascending"));
    QCOMPARE(action(w, "mnuWindowSortDescending")->text(), QStringLiteral("&Descending"));
    QCOMPARE(button(w, "SRA")->toolTip(), QStringLiteral("Sort Ascending"));

    // The selection follows its entries through a sort.
    w.detailsView()->selectionModel()->select(
        w.jobListModel()->index(0, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QVERIFY(w.jobList().at(1).selected);  // c.wif
    w.SortAscending();
    QCOMPARE(entryTexts(w), (QStringList{"b.des", "a.wv", "c.wif"}));
    QVERIFY(w.detailsView()->selectionModel()->isRowSelected(2, {}));
    QVERIFY(w.jobList().at(3).selected);
}

void MainWindowTest::windowCannotBeMadeSmallerThanItsMinimum() {
    frmKRVXMain w;
    w.show();
    // Asked for 3000 by 2000 twips, the window stays at its minimum of 5000 by 3000 twips.
    w.resize(w.twipsToPixelsX(3000), w.twipsToPixelsY(2000));
    QCOMPARE(w.width(), w.twipsToPixelsX(5000));
    QCOMPARE(w.height(), w.twipsToPixelsY(3000));
}

void MainWindowTest::exitQuestionNoKeepsTheListYesCloses() {
    {
        // An empty list closes without a question.
        frmKRVXMain w;
        w.show();
        // With an empty list, close succeeds and no box is recorded.
        QVERIFY(w.close());
        QVERIFY(MessageBoxes::shown().empty());
    }
    frmKRVXMain w;
    w.show();
    w.AddPaths(sampleFiles());
    // The queued No makes close fail. The window stays open with all three entries, and exactly
    // one box was shown.
    MessageBoxes::setNextAnswer(MsgResult::No);
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(w.jobList().count(), 3);
    QCOMPARE(MessageBoxes::shown().size(), size_t(1));
    const MessageBox& box = MessageBoxes::shown().front();
    QCOMPARE(BoxText(box.text), QStringLiteral("The selected files have not been converted.\n"
                                               "Are you sure you want to exit?"));
    // File names are UTF-8, a draft's texts Windows-1252.
    QCOMPARE(BoxTitle("Error loading \xC3\xA9t\xC3\xA9.wv"),
             QString::fromUtf8("Error loading \u00E9t\u00E9.wv"));
    // A carriage return in a box's text comes out as a newline.
    QCOMPARE(BoxText("Caf\xE9 \x80\rSkipping file"),
             QString::fromUtf8("Caf\u00E9 \u20AC\nSkipping file"));
    QCOMPARE(QString::fromStdString(box.title), QStringLiteral("Korvane"));
    QCOMPARE(box.icon, MsgIcon::Question);
    QCOMPARE(box.buttons, MsgButtons::YesNo);
    // Help context 0: the exit question offers no help topic.
    QCOMPARE(box.helpContext, 0);

    MessageBoxes::setNextAnswer(MsgResult::Yes);
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());

    // The desktop session ends: the application is told to quit, and the
    // window closes without the question.
    frmKRVXMain ending;
    ending.show();
    ending.AddPaths(sampleFiles());
    // Boxes recorded so far are dropped, so the empty check below concerns only the quit.
    MessageBoxes::clearShown();
    // Quit is sent to the application itself rather than to the window. The window closes with
    // three entries and asks nothing.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QVERIFY(!ending.isVisible());
    QVERIFY(MessageBoxes::shown().empty());
}

void MainWindowTest::settingsOfAFirstRunAndBackAtTheNextStart() {
    {
        frmKRVXMain w;
        QCOMPARE(w.viewMode(), kViewDetails);
        QCOMPARE(w.jobList().sortOrder(), SortOrder::Ascending);
        // The first-run position is 240 twips from the left and from the top.
        QCOMPARE(w.pos(), QPoint(w.twipsToPixelsX(240), w.twipsToPixelsY(240)));
        // The list 6500 twips wide, and the preview pane beside it.
        QCOMPARE(w.size(), QSize(w.twipsToPixelsX(6500) + w.twipsToPixelsX(3600) +
                                     w.splitter()->handleWidth(),
                                 w.twipsToPixelsY(4500)));
        // Column widths in twips for the four detail columns, from the first column to the fourth.
        const double widths[] = {2000, 1200, 2000, 2000};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.detailsView()->columnWidth(i), w.twipsToPixelsX(widths[i]));
        QCOMPARE(w.options().DefOutFormat, int16_t(4));
        QVERIFY(w.options().DefOutPath.empty());
        QVERIFY(w.options().PromptForOverwrite);
        QVERIFY(!w.options().PromptForFilename);
        QVERIFY(w.options().PromptForPat5Files && w.options().PromptforPTL);

        // Each change below is written to the store when the window closes.
        w.show();
        w.SetViewList();
        w.SortDescending();
        w.detailsView()->setColumnWidth(kColumnFormat, w.twipsToPixelsX(3000));
        w.options().PromptForPat5Files = false;
        w.options().DefOutFormat = 0;
        w.move(w.twipsToPixelsX(600), w.twipsToPixelsY(480));
        w.resize(w.twipsToPixelsX(9000), w.twipsToPixelsY(6000));
        QVERIFY(w.close());
    }
    QSettings stored = storedSettings();
    // Values are stored as text in twips, not pixels: the format column set to 3000 twips reads
    // back "3000". A false option is stored as "False".
    QCOMPARE(stored.value("Window/ListView").toString(), QStringLiteral("2"));
    QCOMPARE(stored.value("Window/ListSortOrd").toString(), QStringLiteral("1"));
    QCOMPARE(stored.value("Window/ListCol2W").toString(), QStringLiteral("3000"));
    QCOMPARE(stored.value("Window/Width").toString(), QStringLiteral("9000"));
    QCOMPARE(stored.value("Options/PromptForPat5Files").toString(), QStringLiteral("False"));
    QCOMPARE(stored.value("Options/DefOutFormat").toString(), QStringLiteral("0"));

    // A new window reads the same store back: list view, descending order, the column width, the
    // size and both options.
    frmKRVXMain next;
    QCOMPARE(next.viewMode(), kViewList);
    QCOMPARE(next.jobList().sortOrder(), SortOrder::Descending);
    QCOMPARE(next.detailsView()->columnWidth(kColumnFormat), next.twipsToPixelsX(3000));
    QCOMPARE(next.size(), QSize(next.twipsToPixelsX(9000), next.twipsToPixelsY(6000)));
    QVERIFY(!next.options().PromptForPat5Files);
    QCOMPARE(next.options().DefOutFormat, int16_t(0));
}

void MainWindowTest::storedViewSevenIsIgnoredAndAMinimisedRunKeepsThePlacement() {
    {
        QSettings stored = storedSettings();
        // The store is filled by hand before any window exists; "7" is a view number the window
        // does not take.
        stored.setValue("Window/ListView", "7");
        stored.setValue("Window/ListSortOrd", "1");
        stored.setValue("Window/Left", "1200");
        stored.setValue("Window/Width", "8000");
    }
    {
        frmKRVXMain w;
        // The unusable view is ignored and details is kept, while the sort order and the width
        // from the same store are used.
        QCOMPARE(w.viewMode(), kViewDetails);  // the initial view stays
        QCOMPARE(w.jobList().sortOrder(), SortOrder::Descending);
        QCOMPARE(w.width(), w.twipsToPixelsX(8000));
        w.show();
        // The window is resized to 7000 twips and then minimised. Closing it minimised stores
        // nothing of that placement: Left stays 1200 and Width stays 8000.
        w.resize(w.twipsToPixelsX(7000), w.height());
        w.showMinimized();
        QVERIFY(w.isMinimized());
        QVERIFY(w.close());
    }
    QSettings stored = storedSettings();
    QCOMPARE(stored.value("Window/Left").toString(), QStringLiteral("1200"));
    QCOMPARE(stored.value("Window/Width").toString(), QStringLiteral("8000"));
    // The ignored "7" is replaced by "3", the value stored for the details view that was kept.
    QCOMPARE(stored.value("Window/ListView").toString(), QStringLiteral("3"));
}

void MainWindowTest::filesFromTheCommandLineAndDrops() {
    frmKRVXMain w;
    w.show();
    const QStringList files = sampleFiles();
    QFile notes(dir_.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();

    // A file URL as a file manager passes it, a plain path, an unsupported file.
    MessageBoxes::setNextAnswer(MsgResult::Ok);
    // The first file is given as a file URL string, the second as a plain path, the third is
    // unsupported. The unsupported file brings one "Unrecognized File Format" box, answered by the
    // queued Ok. The URL is turned into a path, so at(1) holds files[1]'s path as given.
    w.AddPaths({QUrl::fromLocalFile(files[0]).toString(), files[1], notes.fileName()});
    QCOMPARE(entryTexts(w), (QStringList{"a.wv", "b.des"}));
    QCOMPARE(MessageBoxes::shown().size(), size_t(1));
    QCOMPARE(QString::fromStdString(MessageBoxes::shown()[0].title),
             QStringLiteral("Unrecognized File Format"));
    QCOMPARE(QString::fromStdString(w.jobList().at(1).fullPath), files[1]);

    // A dropped folder gives its supported files (an upper-case extension
    // too), silently passing over the others and its subfolders.
    QDir sub(dir_.path());
    QVERIFY(sub.mkpath(QStringLiteral("drop/inner")));
    // Of the dropped folder only LACE.WV is expected: inner/x.wv is in a subfolder, readme.txt is
    // unsupported and x.wifw needs the option that is off.
    copyFixture(QStringLiteral("wv_full.wv"), dir_.filePath(QStringLiteral("drop/LACE.WV")));
    copyFixture(QStringLiteral("wv_full.wv"), dir_.filePath(QStringLiteral("drop/inner/x.wv")));
    QFile::copy(notes.fileName(), dir_.filePath(QStringLiteral("drop/readme.txt")));
    // Read only with "Read WIF files from other programs", which is off.
    copyFixture(QStringLiteral("render_twill.wif"), dir_.filePath(QStringLiteral("drop/x.wifw")));
    MessageBoxes::clearShown();

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(dir_.filePath(QStringLiteral("drop"))),
                  QUrl::fromLocalFile(files[2])});
    QWidget* target = w.currentView()->viewport();
    // Both events go to the current view's viewport. The drop is sent only after the enter has
    // been accepted.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    // LACE.WV comes after c.wif, so its upper-case name does not put it first in the order. No box
    // was shown for the files passed over.
    QCOMPARE(entryTexts(w), (QStringList{"a.wv", "b.des", "c.wif", "LACE.WV"}));
    QVERIFY(MessageBoxes::shown().empty());

    // The same files again add nothing.
    w.AddPaths(files);
    // Paths already in the list are not added again, and the model's row count agrees with the
    // list.
    QCOMPARE(w.jobList().count(), 4);
    QCOMPARE(w.jobListModel()->rowCount(), 4);
}

void MainWindowTest::batchInTheWindowDisablesCommandsAndStops() {
    frmKRVXMain w;
    w.show();
    QTemporaryDir out;
    w.options().DefOutFormat = kFormatWV;
    w.options().DefOutPath = ToPath(out.path()) + "/";
    const QString a = dir_.filePath(QStringLiteral("a.wv"));
    const QString b = dir_.filePath(QStringLiteral("b.wv"));
    copyFixture(QStringLiteral("wv_full.wv"), a);
    copyFixture(QStringLiteral("wv_full.wv"), b);
    w.AddPaths({a, b});

    // Looked at from inside the batch, while the status line lets the
    // window react: the list commands are off, Stop is on, the second
    // panel counts the files; Stop ends the batch after this file.
    bool seen = false;
    QString progress;
    bool convertEnabled = true, addEnabled = true, stopEnabled = false, prefsEnabled = false;
    // The timer fires only when the running batch lets the event loop run, so the lambda sees the
    // window in the middle of the batch. It presses Stop and then calls ConvertFiles again while
    // the batch is still running.
    QTimer::singleShot(0, &w, [&] {
        seen = w.batchRunning();
        progress = w.progressText();
        convertEnabled = action(w, "mnuFileConvert")->isEnabled();
        addEnabled = action(w, "mnuFileOpen")->isEnabled();
        prefsEnabled = action(w, "mnuOptionsPrefs")->isEnabled();
        stopEnabled = button(w, "STP")->isEnabled();
        button(w, "STP")->click();
        w.ConvertFiles();  // a second start does nothing
    });
    // trigger returns only when the batch has ended, after the lambda above has run.
    action(w, "mnuFileConvert")->trigger();
    QVERIFY(seen);
    QCOMPARE(progress, QStringLiteral("File 1 of 2"));
    QVERIFY(!convertEnabled);
    QVERIFY(!addEnabled);
    QVERIFY(stopEnabled);
    QVERIFY(prefsEnabled);  // options are not the list

    // Stop takes effect after the current file: a.wv was written as a.WV and left the list, while
    // b.wv stays and was not written.
    QCOMPARE(entryTexts(w), (QStringList{"b.wv"}));
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("a.WV"))));
    QVERIFY(!QFile::exists(out.filePath(QStringLiteral("b.WV"))));
    // After this stopped batch both status panels are empty and Convert is on again.
    QCOMPARE(w.statusPanelText(), QString());
    QCOMPARE(w.progressText(), QString());
    QVERIFY(!w.batchRunning());
    QVERIFY(action(w, "mnuFileConvert")->isEnabled());
    QVERIFY(!action(w, "mnuFileStop")->isEnabled());

    // Started again it converts the rest and the Convert commands go off.
    w.ConvertFiles();
    QVERIFY(w.jobList().empty());
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("b.WV"))));
    QVERIFY(!action(w, "mnuFileConvert")->isEnabled());
}

// QTEST_MAIN makes the QApplication that the window's widgets need.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
