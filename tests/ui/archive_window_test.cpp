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
#include "platform/path_helpers.h"
#include "ui/main_window.h"

using namespace korvane;
using namespace korvane::ui;

namespace {

std::string toPath(const QString& path) {
    // Converts through the local 8-bit encoding for the std::string-based reading code.
    return path.toLocal8Bit().toStdString();
}

// The lift of every pick and the shaft of every end: what the cloth needs.
std::vector<int64_t> cloth(const WV_File& d) {
    std::vector<int64_t> cells;
    // Items are numbered from 1, and a missing warp or weft adds nothing.
    if (d.warp)
        for (int i = 1; i <= d.numWarp; ++i) cells.push_back(d.warp->Item(i).harness);
    // The -1 marker keeps warp and weft apart, so a value that moves from the end of the warp to
    // the start of the weft still changes the result.
    cells.push_back(-1);
    if (d.weft)
        for (int i = 1; i <= d.numWeft; ++i) cells.push_back(d.weft->Item(i).harness);
    return cells;
}

}  // namespace

class ArchiveWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // A per-user store of the test's own, never the user's.
    void initTestCase() {
        // Any QSettings the window makes in native format and user scope now reads and writes
        // under the temporary directory.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    }
    void convertsEachArchiveFormatInTheWindow_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("output");
        for (const char* fixture : {"dtx_treadled.dtx", "wpo_v7_tieup.wpo"}) {
            // The text before the first dot: dtx_treadled.dtx gives dtx_treadled, so the WIF row
            // expects dtx_treadled.WIF. Two fixtures by three formats make six rows.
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
        w.options().DefOutFormat = static_cast<int16_t>(format);
        w.options().DefOutPath = toPath(out.path()) + "/";
        w.options().PromptForDESDescription = false;
        // Both DES prompts are off, so the conversion does not stop to ask.
        w.options().PromptForDESPaletteFix = false;
        w.AddPaths({input});
        QCOMPARE(w.jobList().count(), 1);
        w.ConvertFiles();
        // An empty job list after ConvertFiles shows the job was taken off the list.
        QVERIFY(w.jobList().empty());

        WV_File original, converted;
        QVERIFY(ReadDraft(original, toPath(input)));
        QVERIFY2(ReadDraft(converted, toPath(out.filePath(output))), converted.errorString.c_str());
        // Only shafts of ends and lifts of picks are compared, so formats that drop colours or
        // descriptions still pass.
        QCOMPARE(cloth(converted), cloth(original));
    }

  private:
    // A member, so the directory, and the settings path pointing into it, stay valid for every
    // test function.
    QTemporaryDir settingsDir_;
};

int main(int argc, char** argv) {
    // Resources are registered before the application and any window exist.
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    ArchiveWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "archive_window_test.moc"
