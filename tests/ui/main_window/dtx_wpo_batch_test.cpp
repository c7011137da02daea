// .dtx and .wpo drafts converted in the window's batch to every output
// format, each output read back to the same cloth.

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <utility>

#include "formats/draft_io.h"
#include "formats/format_table.h"
#include "model/draft.h"
#include "support/draft_views.h"
#include "ui/main_window/main_window.h"
#include "ui/qt_path.h"

using namespace korvane;
using namespace korvane::ui;

// Each row copies one fixture into a temporary folder, converts it through the window's batch, and
// reads both the input and the output back to compare the cloth.
class ArchiveWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // A per-user store of the test's own, never the user's.
    void initTestCase() {
        // settingsDir_ lives as long as the test object, so the path stays valid for every row.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    }
    // Six rows, two fixtures by three formats. The expected output is the fixture's name up to its
    // first dot with the upper-case extension, e.g. "dtx_treadled.dtx" to DES expects
    // "dtx_treadled.DES".
    void convertsEachArchiveFormatInTheWindow_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("output");
        for (const char* fixture : {"dtx_treadled.dtx", "wpo_v7_tieup.wpo"}) {
            // section('.', 0, 0) keeps the text before the first dot.
            const QString base = QString::fromLatin1(fixture).section('.', 0, 0);
            for (const auto& [code, ext] :
                 {std::pair{kFormatWIF, "WIF"}, std::pair{kFormatDES, "DES"},
                  std::pair{kFormatPatternland, "PWA"}})
                QTest::newRow(qPrintable(QString::fromLatin1(fixture) + " to " + ext))
                    << QString::fromLatin1(fixture) << int(code) << base + "." + ext;
        }
    }
    void convertsEachArchiveFormatInTheWindow() {
        QFETCH(QString, fixture);
        QFETCH(int, format);
        QFETCH(QString, output);
        QTemporaryDir in, out;
        const QString input = in.filePath(fixture);
        QVERIFY(QFile::copy(QStringLiteral(KORVANE_FIXTURES "/") + fixture, input));

        frmKRVXMain w;
        // The options are set before the file is added. The two DES prompts are off so that no
        // dialog waits for an answer during the batch.
        w.options().DefOutFormat = static_cast<int16_t>(format);
        w.options().DefOutPath = ToPath(out.path()) + "/";
        w.options().PromptForDESDescription = false;
        w.options().PromptForDESPaletteFix = false;
        w.AddPaths({input});
        // Exactly one entry, then none after the batch: a converted entry leaves the list.
        QCOMPARE(w.jobList().count(), 1);
        w.ConvertFiles();
        QVERIFY(w.jobList().empty());

        WV_File original, converted;
        // The input is read back as well, so the comparison does not depend on what the fixture
        // holds.
        QVERIFY(ReadDraft(original, ToPath(input)));
        // On a read failure the reader's error text is shown with the failure.
        QVERIFY2(ReadDraft(converted, ToPath(out.filePath(output))), converted.errorString.c_str());
        // The cloth: the shaft of every end and the lift of every pick.
        QCOMPARE(test::shaftsOf(converted), test::shaftsOf(original));
        QCOMPARE(test::liftsOf(converted), test::liftsOf(original));
    }

  private:
    QTemporaryDir settingsDir_;
};

// The window is a widget, so a QApplication is needed. Q_INIT_RESOURCE registers the korvane
// resources before the window is made.
int main(int argc, char** argv) {
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    ArchiveWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dtx_wpo_batch_test.moc"
