// The preview pane in the window on the offscreen platform: the picture of
// the selected entry, the note of a DES file with several drafts, the error
// of a file that cannot be read, a WIF file of another program shown with a
// notice, zoom and fit by button and key, a pause during a batch, the file
// read again when the WIF option changes, and the pane's state across runs.

#include "ui/preview/preview_pane.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cstdio>
#include <string>
#include <vector>

#include "batch/settings.h"
#include "formats/draft_io.h"
#include "modal_helper.h"
#include "model/draft.h"
#include "render/draft_renderer.h"
#include "ui/dialogs/prefs_dialog.h"
#include "ui/main_window/job_list_model.h"
#include "ui/main_window/main_window.h"
#include "ui/preview/preview_loader.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::test::control;
using korvane::test::whenModal;

namespace {

QString fixture(const char* name) {
    return QStringLiteral(KORVANE_FIXTURES "/") + QString::fromLatin1(name);
}

QSettings storedSettings() {
    return QSettings(QString::fromLatin1(kSettingsApplication),
                     QString::fromLatin1(kSettingsApplication));
}

// Selects the entry of path alone.
void select(frmKRVXMain& w, const QString& path) {
    for (int row = 0; row < w.jobList().count(); ++row) {
        if (QString::fromStdString(w.jobList().at(row + 1).fullPath) != path) continue;
        w.listView()->selectionModel()->select(
            w.jobListModel()->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    QFAIL("no such entry");
}

}  // namespace

class PreviewPaneTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void pictureIsTheCoreRenderingPixelForPixel();
    void cacheFollowsTheFileOnDisk();
    void largestDraftIsSampledToThePane();
    void selectedEntryShowsItsDraftNoteOrError();
    void zoomAndFitChangeThePictureSize();
    void nothingIsReadDuringAPause();
    void refusedWifIsShownAsReadForOtherPrograms();
    void changingTheWifOptionReadsTheShownFileAgain();
    void shownStateWidthAndZoomAreKeptAcrossRuns();
    void paneTakesTheWidthAndLongNamesDoNot();
    void pictureFollowsTheSelectionAndKeysWorkAnywhere();
    void largeDraftsScrollRatherThanLoseTheirWeave();
    void aNameThatIsNotUtf8IsShown();
    void openedFilesShowTheFirstOfThem();

  private:
    QTemporaryDir settingsDir_;
    QTemporaryDir dir_;
};

void PreviewPaneTest::init() {
    QVERIFY(settingsDir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    storedSettings().clear();
}

// The QImage shares the core's RGB bytes: a wrong stride or channel order
// would show here.
void PreviewPaneTest::pictureIsTheCoreRenderingPixelForPixel() {
    for (const char* name : {"render_twill.wif", "des_korvane_full.des", "wv_300_ends.wv"}) {
        PreviewLoader loader;
        PreviewRequest request;
        request.path = fixture(name);
        request.cellSize = 7;
        request.maxWidth = 333;  // odd widths leave no row padding to hide behind
        request.maxHeight = 251;
        const PreviewResult result = loader.load(request);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));

        WV_File draft;
        QVERIFY(ReadDraft(draft, request.path.toStdString()));
        RenderOptions options;
        options.cellSize = 7;
        options.maxWidth = 333;
        options.maxHeight = 251;
        const RgbImage expected = RenderDraft(draft, options);
        QCOMPARE(result.image.width(), expected.width);
        QCOMPARE(result.image.height(), expected.height);
        for (int y = 0; y < expected.height; ++y) {
            for (int x = 0; x < expected.width; ++x) {
                const Rgb c = expected.at(x, y);
                if (result.image.pixel(x, y) != qRgb(c.r, c.g, c.b))
                    QFAIL(qPrintable(QStringLiteral("%1: pixel %2,%3").arg(name).arg(x).arg(y)));
            }
        }
        QCOMPARE(result.ends, draft.numWarp);
        QCOMPARE(result.picks, draft.numWeft);
    }
}

// A file replaced under the same name is read again, not taken from the cache.
void PreviewPaneTest::cacheFollowsTheFileOnDisk() {
    QVERIFY(dir_.isValid());
    const QString path = dir_.filePath(QStringLiteral("cached.wv"));
    QFile::remove(path);
    QVERIFY(QFile::copy(fixture("wv_300_ends.wv"), path));
    PreviewLoader loader;
    PreviewRequest request;
    request.path = path;
    const PreviewResult first = loader.load(request);
    QCOMPARE(first.ends, 300);
    QCOMPARE(loader.load(request).image, first.image);

    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(fixture("wv_full.wv"), path));
    WV_File expected;
    QVERIFY(ReadDraft(expected, path.toStdString()));
    QVERIFY(expected.numWarp != 300);
    QCOMPARE(loader.load(request).ends, expected.numWarp);
}

// 32,767 ends and picks: the fitted picture is the pane's size, the cells
// sampled.
void PreviewPaneTest::largestDraftIsSampledToThePane() {
    constexpr int kLargest = 32767;
    WV_File d;
    d.numWarp = d.numWeft = kLargest;
    d.numHarness = 4;
    d.numTieUp = 4;
    d.warp.emplace();
    d.weft.emplace();
    d.hasTieUp = true;
    d.tieUp.emplace();
    for (int t = 1; t <= 4; ++t) d.tieUp->Item(t).treadle = (3 << (t - 1)) % 15;
    for (int i = 0; i < kLargest; ++i) {
        d.warp->Add(static_cast<uint8_t>(i % 4 + 1), static_cast<uint8_t>(i / 64 % 16));
        d.weft->Add(d.tieUp->Item(i % 4 + 1).treadle, static_cast<uint8_t>(i / 48 % 16));
    }
    const QString path = dir_.filePath(QStringLiteral("largest.wv"));
    QVERIFY(d.saveWV1(path.toStdString()));

    PreviewLoader loader;
    PreviewRequest request;
    request.path = path;
    request.maxWidth = 400;
    request.maxHeight = 300;
    const PreviewResult fitted = loader.load(request);
    QVERIFY2(fitted.error.isEmpty(), qPrintable(fitted.error));
    QCOMPARE(fitted.ends, kLargest);
    QCOMPARE(fitted.cellSize, 0);
    QVERIFY(fitted.image.width() <= 400 && fitted.image.height() <= 300);
    QVERIFY(fitted.image.height() > 250);  // a square draft fills the height
}

void PreviewPaneTest::selectedEntryShowsItsDraftNoteOrError() {
    QVERIFY(dir_.isValid());
    const QString twill = dir_.filePath(QStringLiteral("twill.wif"));
    const QString three = dir_.filePath(QStringLiteral("three.des"));
    const QString gone = dir_.filePath(QStringLiteral("gone.wv"));
    QVERIFY(QFile::copy(fixture("render_twill.wif"), twill));
    QVERIFY(QFile::copy(fixture("des_three_drafts.des"), three));
    QVERIFY(QFile::copy(fixture("wv_full.wv"), gone));

    frmKRVXMain w;
    w.resize(900, 500);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    PreviewPane* pane = w.previewPane();
    QVERIFY(pane->isVisible());
    QVERIFY(pane->picture().isNull());
    QCOMPARE(pane->message(), QStringLiteral("Select a file to see its draft."));

    w.AddPaths({twill, three, gone});
    select(w, twill);
    QTRY_VERIFY(!pane->picture().isNull());
    QCOMPARE(pane->shownPath(), twill);
    QCOMPARE(pane->caption(), QStringLiteral("twill.wif: 8 \u00d7 8"));
    QVERIFY(pane->message().isEmpty());
    QVERIFY(pane->note().isEmpty());

    // Several selected: the first in the list is shown.
    w.listView()->selectionModel()->select(w.jobListModel()->index(0, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(w.previewTarget(), QString::fromStdString(w.jobList().at(1).fullPath));

    // A DES file with three drafts shows the first and says so; nothing asks.
    // In a window of the first run's size the picture is fitted to the room
    // the note leaves it: no part of it is out of view.
    w.resize(433, 300);
    QTRY_VERIFY(w.width() == 433);
    QTest::qWait(500);  // the twill fitted again to the smaller pane
    select(w, three);
    QTRY_COMPARE(pane->shownPath(), three);
    QVERIFY(!pane->picture().isNull());
    QCOMPARE(pane->note(), QStringLiteral("This file holds 3 drafts; the preview shows draft 1."));
    auto* view = pane->findChild<QScrollArea*>(QStringLiteral("scrPreview"));
    QVERIFY(view);
    QTRY_VERIFY(pane->picture().height() <= view->viewport()->height() &&
                pane->picture().width() <= view->viewport()->width());
    w.resize(900, 500);

    // A file gone since it was added shows the reader's error in the pane.
    QVERIFY(QFile::remove(gone));
    select(w, gone);
    QTRY_COMPARE(pane->shownPath(), gone);
    QVERIFY(pane->picture().isNull());
    QVERIFY2(pane->message().startsWith(QStringLiteral("Cannot show gone.wv:\n")) &&
                 pane->message().contains(QStringLiteral("could not be opened")),
             qPrintable(pane->message()));

    // Nothing selected and no current entry: the hint again.
    w.listView()->selectionModel()->clear();
    QTRY_COMPARE(pane->message(), QStringLiteral("Select a file to see its draft."));
    QVERIFY(pane->picture().isNull());
}

void PreviewPaneTest::zoomAndFitChangeThePictureSize() {
    PreviewPane pane;
    pane.resize(260, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    pane.showFile(fixture("render_twill.wif"), Options());
    QTRY_VERIFY(!pane.picture().isNull());
    const QSize fitted = pane.picture().size();
    const QSize room = pane.findChild<QScrollArea*>()->viewport()->size();
    QVERIFY(fitted.width() <= room.width() && fitted.height() <= room.height());

    auto waitForSizeChange = [&pane](QSize from) { QTRY_VERIFY(pane.picture().size() != from); };
    // The buttons.
    pane.findChild<QToolButton*>(QStringLiteral("btnPreviewZoomIn"))->click();
    QVERIFY(pane.zoom() != kPreviewFit);
    waitForSizeChange(fitted);
    const QSize zoomed = pane.picture().size();
    QVERIFY(zoomed.width() > fitted.width() && zoomed.height() > fitted.height());
    pane.findChild<QToolButton*>(QStringLiteral("btnPreviewFit"))->click();
    QCOMPARE(pane.zoom(), kPreviewFit);
    waitForSizeChange(zoomed);
    QCOMPARE(pane.picture().size(), fitted);

    // The keys, with the focus in the pane.
    pane.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    QWidget* scroll = pane.findChild<QScrollArea*>();
    scroll->setFocus();
    QTest::keyClick(scroll, Qt::Key_Minus, Qt::ControlModifier);
    waitForSizeChange(fitted);
    QVERIFY(pane.picture().width() < fitted.width());
    const int smaller = pane.zoom();
    QTest::keyClick(scroll, Qt::Key_Plus, Qt::ControlModifier);
    QTRY_VERIFY(pane.zoom() > smaller);
    QTest::keyClick(scroll, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(pane.zoom(), kPreviewFit);
    QTRY_COMPARE(pane.picture().size(), fitted);

    // A wider pane fits a larger picture.
    pane.resize(520, 600);
    QTRY_VERIFY(pane.picture().width() > fitted.width());

    // A zoomed draft wider than the pane opens at its right, where end 1
    // and the tie-up are.
    pane.setZoom(10);
    pane.showFile(fixture("wv_300_ends.wv"), Options());
    QTRY_COMPARE(pane.shownPath(), fixture("wv_300_ends.wv"));
    QScrollBar* across = pane.findChild<QScrollArea*>()->horizontalScrollBar();
    QVERIFY(across->maximum() > 0);
    QCOMPARE(across->value(), across->maximum());
}

void PreviewPaneTest::nothingIsReadDuringAPause() {
    PreviewPane pane;
    pane.resize(300, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // A draft with its note on show, then a batch starts and another file is
    // chosen: the pane waits, and the note of the other draft goes.
    pane.showFile(fixture("des_three_drafts.des"), Options());
    QTRY_VERIFY(!pane.note().isEmpty());
    pane.setPaused(true);
    pane.showFile(fixture("render_twill.wif"), Options());
    QTest::qWait(200);
    QVERIFY(pane.picture().isNull());
    QCOMPARE(pane.message(), QStringLiteral("The preview waits until the conversion ends."));
    QVERIFY(pane.note().isEmpty());
    pane.setPaused(false);
    QTRY_VERIFY(!pane.picture().isNull());
}

// The standard WIF reader refuses a draft library's file: the pane shows it
// as read for other programs, with a notice above the picture naming the
// refusal and the option; with the option on there is no notice. A file that
// neither reader takes shows its error.
void PreviewPaneTest::refusedWifIsShownAsReadForOtherPrograms() {
    PreviewPane pane;
    pane.resize(300, 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const QString library = fixture("wif_draft_library.wif");
    pane.showFile(library, Options());
    QTRY_VERIFY(!pane.picture().isNull());
    QCOMPARE(pane.caption(), QStringLiteral("wif_draft_library.wif: 4 \u00d7 4"));
    QCOMPARE(pane.notice(),
             QStringLiteral("Shown as a WIF file from another program; Korvane's standard WIF "
                            "reader refuses it (Incorrect WIF Version). To convert it, turn on "
                            "Options \u25b8 Preferences \u25b8 WIF \u25b8 Read WIF files from "
                            "other programs."));
    auto* notice = pane.findChild<QLabel*>(QStringLiteral("lblPreviewNotice"));
    auto* view = pane.findChild<QScrollArea*>(QStringLiteral("scrPreview"));
    QVERIFY(notice && view);
    QVERIFY(notice->geometry().bottom() < view->mapTo(&pane, QPoint(0, 0)).y());
    // The picture fits the room the notice leaves it.
    QTRY_VERIFY(pane.picture().height() <= view->viewport()->height());

    // The same picture as the conversion with the option on would read.
    Options compat;
    compat.WifReadCompat = true;
    PreviewLoader loader;
    PreviewRequest request;
    request.path = library;
    request.options = compat;
    const PreviewResult withOption = loader.load(request);
    QVERIFY(withOption.notice.isEmpty());
    request.options = Options();
    const PreviewResult without = loader.load(request);
    QVERIFY(!without.notice.isEmpty());
    QCOMPARE(without.image, withOption.image);

    QVERIFY(dir_.isValid());
    const QString version2 = dir_.filePath(QStringLiteral("version2.wif"));
    QFile file(version2);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[WIF]\nVersion=2.0\n[CONTENTS]\nWeaving=1\n");
    file.close();
    pane.showFile(version2, Options());
    QTRY_COMPARE(pane.shownPath(), version2);
    QVERIFY(pane.picture().isNull());
    QCOMPARE(pane.message(), QStringLiteral("Cannot show version2.wif:\nIncorrect WIF Version"));
    QVERIFY(pane.notice().isEmpty());
}

// Preferences that change how files read make the pane read its file again:
// the notice goes when the option is turned on and comes back when it is
// turned off, without selecting another entry.
void PreviewPaneTest::changingTheWifOptionReadsTheShownFileAgain() {
    QVERIFY(dir_.isValid());
    const QString library = dir_.filePath(QStringLiteral("library.wif"));
    QFile::remove(library);
    QVERIFY(QFile::copy(fixture("wif_draft_library.wif"), library));
    frmKRVXMain w;
    w.resize(900, 500);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    PreviewPane* pane = w.previewPane();
    w.AddPaths({library});
    select(w, library);
    QTRY_VERIFY(!pane->notice().isEmpty());
    for (const bool on : {true, false}) {
        whenModal<frmPrefs>([on](frmPrefs* d) {
            control<QCheckBox>(d, "chkWifReadCompat")->setChecked(on);
            for (auto* b : d->findChildren<QPushButton*>())
                if (b->isDefault()) b->click();
        });
        w.ShowPreferences();
        QCOMPARE(w.options().WifReadCompat, on);
        QTRY_COMPARE(pane->notice().isEmpty(), on);
        QVERIFY(!pane->picture().isNull());
        QCOMPARE(pane->shownPath(), library);
    }
}

void PreviewPaneTest::shownStateWidthAndZoomAreKeptAcrossRuns() {
    {
        frmKRVXMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.previewPane()->isVisible());
        auto* item = w.findChild<QAction*>(QStringLiteral("mnuWindowPreview"));
        QVERIFY(item && item->isCheckable() && item->isChecked());
        w.previewPane()->setZoom(12);
        w.splitter()->setSizes({w.splitter()->width() - w.splitter()->handleWidth() - 200, 200});
        QCOMPARE(w.splitter()->sizes().value(1), 200);
        item->trigger();
        QVERIFY(!w.previewPane()->isVisible());
        QVERIFY(w.close());
    }
    QSettings stored = storedSettings();
    QCOMPARE(stored.value(QStringLiteral("Window/PreviewShown")).toString(),
             QStringLiteral("False"));
    QCOMPARE(stored.value(QStringLiteral("Window/PreviewWidth")).toString(),
             QString::number(qRound(200 * 1440.0 / frmKRVXMain().logicalDpiX())));
    QCOMPARE(stored.value(QStringLiteral("Window/PreviewZoom")).toString(), QStringLiteral("12"));

    frmKRVXMain next;
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QVERIFY(!next.previewPane()->isVisible());
    QVERIFY(!next.findChild<QAction*>(QStringLiteral("mnuWindowPreview"))->isChecked());
    QCOMPARE(next.previewPane()->zoom(), 12);
    // Shown again, at the width it had.
    next.SetPreviewShown(true);
    QVERIFY(next.previewPane()->isVisible());
    QCOMPARE(next.splitter()->sizes().value(1), 200);
}

void PreviewPaneTest::paneTakesTheWidthAndLongNamesDoNot() {
    // The first run: the list as wide as a window without the pane, the
    // window as much wider as the pane.
    frmKRVXMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const WindowSettings defaults;
    const int list = w.twipsToPixelsX(defaults.Width);
    const int pane = w.twipsToPixelsX(defaults.PreviewWidth);
    QTRY_VERIFY(std::abs(w.splitter()->sizes().value(0) - list) <= 2);
    QVERIFY(std::abs(w.splitter()->sizes().value(1) - pane) <= 2);

    // A wider window widens the pane, not the list.
    const QList<int> before = w.splitter()->sizes();
    w.resize(w.width() + 200, w.height());
    QTRY_COMPARE(w.splitter()->sizes().value(1), before.value(1) + 200);
    QCOMPARE(w.splitter()->sizes().value(0), before.value(0));

    // A 120-character name, read or not, is cut to fit: the pane keeps its width.
    QVERIFY(dir_.isValid());
    const QString stem = QString(116, QLatin1Char('n'));
    const QString good = dir_.filePath(stem + QStringLiteral(".wif"));
    const QString bad = dir_.filePath(stem.left(115) + QStringLiteral("b.wv"));
    QVERIFY(QFile::copy(fixture("render_twill.wif"), good));
    QFile broken(bad);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a draft");
    broken.close();
    w.AddPaths({good, bad});
    const QList<int> sizes = w.splitter()->sizes();
    for (const QString& path : {good, bad}) {
        select(w, path);
        QTRY_COMPARE(w.previewPane()->shownPath(), path);
        QTest::qWait(50);
        QCOMPARE(w.splitter()->sizes(), sizes);
    }
    QVERIFY(!w.previewPane()->message().isEmpty());  // the error of the broken file
}

void PreviewPaneTest::pictureFollowsTheSelectionAndKeysWorkAnywhere() {
    QVERIFY(dir_.isValid());
    const QString twill = dir_.filePath(QStringLiteral("follow.wif"));
    QVERIFY(QFile::copy(fixture("render_twill.wif"), twill));
    frmKRVXMain w;
    w.resize(900, 500);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.AddPaths({twill});
    select(w, twill);
    PreviewPane* pane = w.previewPane();
    QTRY_VERIFY(!pane->picture().isNull());

    // The keys with the focus in the list.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWidget* list = w.currentView();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(pane->zoom() != kPreviewFit);
    const int zoomed = pane->zoom();
    QTest::keyClick(list, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(pane->zoom() < zoomed);
    QTest::keyClick(list, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(pane->zoom(), kPreviewFit);

    // No entry selected, though one is current: no picture.
    QItemSelectionModel* selection = w.listView()->selectionModel();
    selection->setCurrentIndex(w.jobListModel()->index(0, 0), QItemSelectionModel::NoUpdate);
    selection->clearSelection();
    QVERIFY(selection->currentIndex().isValid());
    QTRY_VERIFY(pane->picture().isNull());
    QCOMPARE(pane->message(), QStringLiteral("Select a file to see its draft."));
    QVERIFY(w.previewTarget().isEmpty());
}

void PreviewPaneTest::largeDraftsScrollRatherThanLoseTheirWeave() {
    // 300 ends in a pane some 250 pixels wide: Fit draws 2-pixel cells and
    // the pane scrolls.
    PreviewPane pane;
    pane.resize(260, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    pane.showFile(fixture("wv_300_ends.wv"), Options());
    QTRY_VERIFY(!pane.picture().isNull());
    QCOMPARE(pane.zoom(), kPreviewFit);
    QVERIFY(pane.picture().width() >= 2 * 300);
    QTRY_VERIFY(pane.findChild<QScrollArea*>()->horizontalScrollBar()->maximum() > 0);
}

// Files the window is started or opened with: the first of them is
// selected and its draft shows; a selection already made stays.
void PreviewPaneTest::openedFilesShowTheFirstOfThem() {
    QTemporaryDir dir;
    const QString twill = dir.filePath(QStringLiteral("twill.wif"));
    const QString full = dir.filePath(QStringLiteral("full.wv"));
    const QString three = dir.filePath(QStringLiteral("three.des"));
    QVERIFY(QFile::copy(fixture("render_twill.wif"), twill));
    QVERIFY(QFile::copy(fixture("wv_full.wv"), full));
    QVERIFY(QFile::copy(fixture("des_three_drafts.des"), three));

    frmKRVXMain w;
    w.resize(900, 500);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.AddPaths({twill});  // added with Add File or a drop: nothing is chosen
    QVERIFY(!w.listView()->selectionModel()->hasSelection());
    w.OpenPaths({full.toStdString()});
    QTRY_COMPARE(w.previewPane()->shownPath(), full);
    QVERIFY(!w.previewPane()->picture().isNull());
    w.OpenPaths({three.toStdString()});
    QCOMPARE(w.jobList().count(), 3);
    QCOMPARE(w.previewTarget(), full);
}

QTEST_MAIN(PreviewPaneTest)
// A file name need not be UTF-8: the entry's own bytes are read.
void PreviewPaneTest::aNameThatIsNotUtf8IsShown() {
    QVERIFY(dir_.isValid());
    const std::string latin = dir_.path().toStdString() + "/lat\xe9in.wif";
    {
        QFile in(fixture("render_twill.wif"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        FILE* out = std::fopen(latin.c_str(), "wb");
        QVERIFY(out);
        QCOMPARE(std::fwrite(bytes.constData(), 1, bytes.size(), out), size_t(bytes.size()));
        std::fclose(out);
    }
    frmKRVXMain w;
    w.resize(900, 500);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.AddPaths(std::vector<std::string>{latin});
    QCOMPARE(w.jobList().count(), 1);
    QCOMPARE(w.jobList().at(1).fullPath, latin);
    w.listView()->selectionModel()->select(
        w.jobListModel()->index(0, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    PreviewPane* pane = w.previewPane();
    QTRY_VERIFY(!pane->picture().isNull());
    QVERIFY(pane->message().isEmpty());
    QVERIFY(pane->caption().endsWith(QStringLiteral(": 8 \u00d7 8")));
}

#include "preview_pane_test.moc"
