// The window's batch never destroys a draft, can be stopped from any of its
// questions, and says afterwards what it did: refusals of outputs that would
// replace an input or an earlier output, Stop Conversion in the question
// boxes and dialogs, the summary in the status bar and the report of the
// files skipped or failed, and long names that keep their end in view.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "batch/settings.h"
#include "formats/format_table.h"
#include "modal_helper.h"
#include "ui/dialogs/batch_report_dialog.h"
#include "ui/dialogs/confirm_pat5_dialog.h"
#include "ui/dialogs/draft_select_dialog.h"
#include "ui/dialogs/edit_description_dialog.h"
#include "ui/dialogs/output_filename_dialog.h"
#include "ui/dialogs/warn_des_palette_dialog.h"
#include "ui/dialogs/window_questions.h"
#include "ui/elided_label.h"
#include "ui/main_window/main_window.h"
#include "ui/message_box.h"
#include "ui/qt_path.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::test::control;
using korvane::test::whenModal;

namespace {

QStringList entryTexts(frmKRVXMain& w) {
    QStringList texts;
    for (const JobEntry& e : w.jobList().entries()) texts << QString::fromStdString(e.text);
    return texts;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray fixture(const char* name) {
    return readAll(QStringLiteral(KORVANE_FIXTURES "/") + QLatin1String(name));
}

void press(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

// The text of a message box as shown, without its break opportunities.
QString shownText(QMessageBox* box) {
    QString text = control<QLabel>(box, "qt_msgbox_label")->text();
    text.remove(QChar(0x200B));
    return text;
}

QStringList buttonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* b : box->buttons()) texts << b->text().remove(QLatin1Char('&'));
    texts.sort();
    return texts;
}

}  // namespace

class MainWindowBatchTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QVERIFY(settingsDir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        QSettings(QString::fromLatin1(kSettingsApplication),
                  QString::fromLatin1(kSettingsApplication))
            .clear();
        MessageBoxes::clearAnswers();
        MessageBoxes::clearShown();
        in_.emplace();
        out_.emplace();
    }

    void cleanup() {
        MessageBoxes::clearAnswers();
        in_.reset();
        out_.reset();
    }

    // With the first-run options (WIF into each file's own folder, confirm
    // before overwriting) and without: the input is never replaced by its
    // output, nor an output written from an earlier entry by a later one.
    void anOutputNeverReplacesAnInputOrAnEarlierOutput_data() {
        QTest::addColumn<QStringList>("fixtures");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("ownFolder");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("text");  // IN and OUT for the folders
        const QString advice =
            QStringLiteral("\nChoose another folder or output format in Properties.");
        QTest::newRow("WIF to WIF in place")
            << QStringList{"wif_worked_example.wif"} << QStringList{"diamonds.wif"}
            << int{kFormatWIF} << true << true << QStringList{"diamonds.wif"}
            << "IN/diamonds.wif is the file being converted: it is not replaced." + advice;
        QTest::newRow("WIF to WIF in place, no confirmation")
            << QStringList{"wif_worked_example.wif"} << QStringList{"diamonds.wif"}
            << int{kFormatWIF} << true << false << QStringList{"diamonds.wif"}
            << "IN/diamonds.wif is the file being converted: it is not replaced." + advice;
        QTest::newRow("three drafts to DES in place")
            << QStringList{"des_three_drafts.des"} << QStringList{"THREE.DES"} << int{kFormatDES}
            << true << true << QStringList{"THREE.DES"}
            << "IN/THREE.DES is the file being converted: it is not replaced." + advice;
        QTest::newRow("two entries onto one output")
            << QStringList{"des_korvane_full.des", "wv_full.wv"}
            << QStringList{"LACE.DES", "LACE.WV"} << int{kFormatWIF} << false << false
            << QStringList{"LACE.WV"}
            << "OUT/LACE.WIF was already written from IN/LACE.DES in this batch: it is not "
               "replaced." +
                   advice;
    }
    void anOutputNeverReplacesAnInputOrAnEarlierOutput() {
        QFETCH(QStringList, fixtures);
        QFETCH(QStringList, names);
        QFETCH(int, format);
        QFETCH(bool, ownFolder);
        QFETCH(bool, confirm);
        QFETCH(QStringList, left);
        QFETCH(QString, text);
        text.replace(QLatin1String("IN"), in_->path()).replace(QLatin1String("OUT"), out_->path());
        QStringList paths;
        for (qsizetype i = 0; i < names.size(); ++i) {
            writeAll(inFile(names[i]), fixture(fixtures[i].toLatin1()));
            paths << inFile(names[i]);
        }
        frmKRVXMain w;
        w.options().DefOutFormat = static_cast<int16_t>(format);
        w.options().DefOutPath = ownFolder ? std::string() : ToPath(out_->path()) + "/";
        w.options().PromptForOverwrite = confirm;
        w.show();
        w.AddPaths(paths);
        std::map<QString, QByteArray> before;
        for (const QString& path : paths) before[path] = readAll(path);

        QString boxText;
        QStringList buttons;
        int help = 0;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            boxText = shownText(box);
            buttons = buttonTexts(box);
            help = MessageBoxes::shown().back().helpContext;
            QTest::keyClick(box, Qt::Key_Return);  // OK
        });
        QAction* convert = w.findChild<QAction*>(QStringLiteral("mnuFileConvert"));
        QVERIFY(convert);
        QCOMPARE(convert->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        convert->trigger();
        QVERIFY(!w.batchRunning());
        QCOMPARE(boxText, text);
        QCOMPARE(buttons, (QStringList{"Help", "OK", "Stop Conversion"}));
        QCOMPARE(help, 3006);
        for (const auto& [path, bytes] : before) QCOMPARE(readAll(path), bytes);
        QCOMPARE(entryTexts(w), left);
        QCOMPARE(MessageBoxes::shown().size(), size_t{1});
        const int converted = names.size() - 1;
        QCOMPARE(w.progressText(),
                 QStringLiteral("%1 converted, 0 skipped, 1 failed").arg(converted));
    }

    // A refused entry stays in the list but is not counted again: "File N
    // of M" counts the files the batch goes through.
    void aRefusedEntryIsCountedOnce() {
        writeAll(inFile("a.wif"), fixture("wif_worked_example.wif"));
        writeAll(inFile("b.wv"), fixture("wv_full.wv"));
        writeAll(inFile("c.wv"), fixture("wv_full.wv"));
        writeAll(inFile("b.WIF"), "old b");
        frmKRVXMain w;
        w.options().DefOutFormat = kFormatWIF;
        w.options().DefOutPath.clear();  // each file's own folder
        w.show();
        w.AddPaths({inFile("a.wif"), inFile("b.wv"), inFile("c.wv")});
        QCOMPARE(entryTexts(w), (QStringList{"a.wif", "b.wv", "c.wv"}));
        QString refusal, progress;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            refusal = shownText(box);
            QTest::keyClick(box, Qt::Key_Return);  // OK: a.wif is not replaced
            whenModal<QMessageBox>([&](QMessageBox* replace) {
                progress = w.progressText();  // b.WIF exists
                QTest::keyClick(replace, Qt::Key_Return);
            });
        });
        w.ConvertFiles();
        QVERIFY2(refusal.contains(QStringLiteral("is the file being converted")),
                 qPrintable(refusal));
        QCOMPARE(progress, QStringLiteral("File 2 of 3"));
        QCOMPARE(entryTexts(w), QStringList{"a.wif"});
    }

    // Stop Conversion in the replace question ends the batch at once: no
    // file is written and every entry stays.
    void stopFromTheReplaceQuestion() {
        writeAll(inFile("a.wv"), fixture("wv_full.wv"));
        writeAll(inFile("b.wv"), fixture("wv_full.wv"));
        writeAll(outFile("a.WV"), "old a");
        frmKRVXMain w;
        setUp(w, kFormatWV);
        w.AddPaths({inFile("a.wv"), inFile("b.wv")});
        bool offered = false;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            QVERIFY(shownText(box).endsWith(QStringLiteral("Replace Existing file?")));
            auto* stop = control<QPushButton>(box, "cmdStop");
            offered = true;
            press(stop);
        });
        w.ConvertFiles();
        QVERIFY(offered);
        QVERIFY(!w.batchRunning());
        QCOMPARE(entryTexts(w), (QStringList{"a.wv", "b.wv"}));
        QCOMPARE(readAll(outFile("a.WV")), QByteArray("old a"));
        QVERIFY(!QFile::exists(outFile("b.WV")));
        QCOMPARE(w.progressText(), QStringLiteral("0 converted, 1 skipped, 0 failed"));
        // No question outside a batch offers Stop.
        MessageBox plain;
        plain.text = "outside";
        plain.buttons = MsgButtons::YesNo;
        bool stopShown = true;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            stopShown = box->findChild<QPushButton*>(QStringLiteral("cmdStop")) != nullptr;
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(w.host().questions().messageBox(plain), MsgResult::No);
        QVERIFY(!stopShown);
        // During a batch, a box the window shows of its own (from About or
        // Preferences) does not offer it either; the batch's questions do.
        WindowQuestions questions(&w);
        questions.beginBatch();
        for (const bool asked : {false, true}) {
            stopShown = !asked;
            whenModal<QMessageBox>([&](QMessageBox* box) {
                stopShown = box->findChild<QPushButton*>(QStringLiteral("cmdStop")) != nullptr;
                QTest::keyClick(box, Qt::Key_Escape);
            });
            if (asked)
                questions.messageBox(plain);
            else
                MessageBoxes::show(&w, plain);
            QCOMPARE(stopShown, asked);
        }
        questions.endBatch();
    }

    // The dialogs offer it too; a DES writer's question stopped writes
    // nothing, and the entry asked about stays with the ones after it.
    void stopFromADialog_data() {
        QTest::addColumn<int>("dialog");
        QTest::newRow("output filename") << 0;
        QTest::newRow("DES description") << 1;
        QTest::newRow("DES palette") << 2;
        QTest::newRow("draft choice") << 3;
        QTest::newRow("Patternland companions") << 4;
    }
    void stopFromADialog() {
        QFETCH(int, dialog);
        QString first = QStringLiteral("long.wv");
        if (dialog == 3) {
            first = QStringLiteral("three.des");
            writeAll(inFile(first), fixture("des_three_drafts.des"));
        } else if (dialog == 4) {
            first = QStringLiteral("lace.pwa");
            for (const char* ext : {"pwa", "pwe", "pcl"})
                writeAll(inFile(QStringLiteral("lace.") + QLatin1String(ext)),
                         fixture((std::string("pat5_lace.") + ext).c_str()));
        } else {
            // The draft with a palette whose entries 1 and 16 ask for the fix.
            writeAll(inFile(first), fixture(dialog == 2 ? "wv_full.wv" : "wv_long_description.wv"));
        }
        writeAll(inFile("z.wv"), fixture("wv_full.wv"));
        frmKRVXMain w;
        setUp(w, dialog == 1 || dialog == 2 ? kFormatDES : kFormatWV);
        w.options().PromptForFilename = dialog == 0;
        w.options().PromptForDESDescription = dialog == 1;
        w.options().PromptForDESPaletteFix = dialog == 2;
        w.AddPaths({inFile(first), inFile("z.wv")});
        const QStringList before = entryTexts(w);
        bool offered = false;
        auto stop = [&](QDialog* d) {
            offered = true;
            press(control<QPushButton>(d, "cmdStop"));
        };
        switch (dialog) {
            case 0:
                whenModal<frmGetFilename>(stop);
                break;
            case 1:
                whenModal<frmEditDescription>(stop);
                break;
            case 2:
                whenModal<frmWarnDESPaletteFix>(stop);
                break;
            case 3:
                whenModal<frmPCW3Select>(stop);
                break;
            default:
                whenModal<frmConfirmPat5>(stop);
                break;
        }
        w.ConvertFiles();
        QVERIFY(offered);
        QCOMPARE(entryTexts(w), before);
        QCOMPARE(QDir(out_->path()).entryList(QDir::Files), QStringList{});
        QVERIFY(MessageBoxes::shown().empty());
    }

    // After a batch the second panel says what it did until the list
    // changes, and a report lists each file skipped or failed, with Copy.
    void summaryAndReport() {
        writeAll(inFile("a.wv"), fixture("wv_full.wv"));
        writeAll(inFile("b.wv"), fixture("wv_lower_signature.wv"));  // cannot be read
        writeAll(inFile("c.wv"), fixture("wv_full.wv"));
        frmKRVXMain w;
        setUp(w, kFormatWV);
        w.AddPaths({inFile("a.wv"), inFile("b.wv")});
        MessageBoxes::setNextAnswer(MsgResult::Ok);  // Error loading b.wv
        w.ConvertFiles();
        QVERIFY(w.jobList().empty());
        QCOMPARE(w.statusPanelText(), QString());
        QCOMPARE(w.progressText(), QStringLiteral("1 converted, 0 skipped, 1 failed"));
        BatchReportDialog* report = w.batchReport();
        QVERIFY(report);
        QVERIFY(report->isVisible());
        QVERIFY(!report->isModal());
        const QString lines = control<QPlainTextEdit>(report, "txtReport")->toPlainText();
        QCOMPARE(lines.count(QLatin1Char('\n')), 0);  // one line: b.wv
        QVERIFY2(lines.startsWith(inFile("b.wv") + QStringLiteral(": failed: ")),
                 qPrintable(lines));
        QApplication::clipboard()->clear();
        press(control<QPushButton>(report, "cmdCopy"));
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("1 converted, 0 skipped, 1 failed\n") + lines + "\n");
        // The list changes: the summary goes.
        w.AddPaths({inFile("c.wv")});
        QCOMPARE(w.progressText(), QString());

        // A batch where all went well says so, and the report of the batch
        // before, which no longer speaks of the list, goes.
        w.ConvertFiles();
        QCOMPARE(w.progressText(), QStringLiteral("1 converted, 0 skipped, 0 failed"));
        QTRY_VERIFY(!w.batchReport());
    }

    // An old member of a set replaced, in another letter case, goes with
    // it: the report names it, though every file converted.
    void theReportNamesTheOldFilesDeleted() {
        writeAll(inFile("a.wv"), fixture("wv_full.wv"));
        writeAll(outFile("a.PWA"), "old");
        writeAll(outFile("a.pwa"), "old, the same set");
        frmKRVXMain w;
        setUp(w, kFormatPatternland);
        w.options().PromptForOverwrite = false;
        w.options().PromptForPat5Files = false;
        w.AddPaths({inFile("a.wv")});
        w.ConvertFiles();
        QCOMPARE(w.progressText(), QStringLiteral("1 converted, 0 skipped, 0 failed"));
        QCOMPARE(QDir(out_->path()).entryList(QDir::Files),
                 (QStringList{"a.PCL", "a.PWA", "a.PWE"}));
        BatchReportDialog* report = w.batchReport();
        QVERIFY(report);
        QVERIFY(!control<QPlainTextEdit>(report, "txtReport")->isVisibleTo(report));
        QCOMPARE(
            control<QPlainTextEdit>(report, "txtDeleted")->toPlainText(),
            outFile("a.pwa") + " (an old file of the set written from " + inFile("a.wv") + ")");
    }

    // A long name keeps its end in view: the status panel shortens it in the
    // middle, a message box wraps it instead of cutting it.
    void longNamesKeepTheirEnd() {
        ElidedLabel label;
        label.resize(200, 20);
        const QString name = QStringLiteral("Converting ") + QString(100, QLatin1Char('v')) +
                             QStringLiteral("_final_2_B.DES");
        label.setFullText(name);
        QCOMPARE(label.text(), name);
        QCOMPARE(label.toolTip(), name);
        QVERIFY(label.shownText().endsWith(QStringLiteral("B.DES")));
        QVERIFY(label.shownText().startsWith(QStringLiteral("Conv")));
        QVERIFY(label.shownText().size() < name.size());

        const QString base = QString(60, QLatin1Char('x')) + QStringLiteral("_version_final_2_B");
        writeAll(inFile(base + ".WIF"), fixture("wif_worked_example.wif"));
        frmKRVXMain w;
        w.options().DefOutPath.clear();
        w.show();
        w.AddPaths({inFile(base + ".WIF")});
        bool fits = false;
        QString text;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            auto* shown = control<QLabel>(box, "qt_msgbox_label");
            text = shownText(box);
            fits = shown->geometry().right() < box->width() &&
                   shown->fontMetrics().horizontalAdvance(inFile(base + ".WIF")) > shown->width();
            QTest::keyClick(box, Qt::Key_Return);
        });
        w.ConvertFiles();
        QVERIFY(text.startsWith(inFile(base + ".WIF") + " is the file being converted"));
        QVERIFY(fits);
    }

  private:
    QString inFile(const QString& name) const { return in_->filePath(name); }
    QString inFile(const char* name) const { return inFile(QString::fromLatin1(name)); }
    QString outFile(const QString& name) const { return out_->filePath(name); }
    QString outFile(const char* name) const { return outFile(QString::fromLatin1(name)); }

    void setUp(frmKRVXMain& w, int16_t format) {
        w.options().DefOutFormat = format;
        w.options().DefOutPath = ToPath(out_->path()) + "/";
        w.show();
    }

    QTemporaryDir settingsDir_;
    std::optional<QTemporaryDir> in_;
    std::optional<QTemporaryDir> out_;
};

int main(int argc, char** argv) {
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    MainWindowBatchTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "main_window_batch_test.moc"
