// The Patternland companion-file dialogs driven as a user would: found files
// confirmed, a title file changed by browsing, rows ticked and left, a file
// of the wrong kind, a missing file at OK, Cancel, and the title dialog.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "modal_helper.h"
#include "support/scripted_batch_questions.h"
#include "support/test_support.h"
#include "ui/dialogs/confirm_pat5_dialog.h"
#include "ui/dialogs/confirm_ptl_dialog.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::test::control;
using korvane::test::whenModal;

namespace {

const QString kPlaceholder = CompanionDialogModel::kPlaceholder;

// LACE.PWA with its weft and title stored in other letter cases, no palette.
struct Weaving {
    korvane::test::TempDir dir;
    Weaving() {
        for (const char* name : {"LACE.PWA", "Lace.pwe", "lace.ptl", "other.ptl", "x.txt"})
            korvane::test::writeFile(dir.file(name), "x");
    }
    QString file(const char* name) const { return QString::fromStdString(dir.file(name)); }
};

void runPat5(CompanionDialogModel& model, std::function<void(frmConfirmPat5*)> act) {
    whenModal<frmConfirmPat5>(std::move(act));
    frmConfirmPat5::run(model, nullptr);
}

// Clicks a button; a check box on its box, which sits at its left end.
void click(QWidget* d, const char* name) {
    auto* button = control<QAbstractButton>(d, name);
    const QPoint at = qobject_cast<QCheckBox*>(button) ? QPoint(6, button->height() / 2)
                                                       : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

QString text(QWidget* d, const char* name) {
    return control<QLineEdit>(d, name)->text();
}

}  // namespace

class CompanionDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void foundFilesConfirmed() {
        Weaving w;
        Options options;
        korvane::test::ScriptedBatchQuestions questions;
        CompanionDialogModel model(CompanionDialogKind::Pat5, options, questions);
        model.SetupForm(w.dir.file("LACE.PWA"));
        runPat5(model, [&](frmConfirmPat5* d) {
            QCOMPARE(d->windowTitle(), QString("Confirm Patternland Files"));
            QVERIFY(control<QLabel>(d, "lblMsg2")->text().contains("go with LACE.PWA."));
            QCOMPARE(control<QCheckBox>(d, "chkPWA_PWE")->text(), QString("&Weft"));
            QCOMPARE(text(d, "txtPWA_PWE"), w.file("Lace.pwe"));
            QCOMPARE(text(d, "txtPCL"), kPlaceholder);
            QVERIFY(!control<QCheckBox>(d, "chkPCL")->isChecked());
            QVERIFY(!control<QLineEdit>(d, "txtPCL")->isEnabled());
            QCOMPARE(text(d, "txtPTL"), w.file("lace.ptl"));
            // Unticking a found file keeps its name in the disabled box.
            click(d, "chkPTL");
            QCOMPARE(text(d, "txtPTL"), w.file("lace.ptl"));
            QVERIFY(!control<QLineEdit>(d, "txtPTL")->isEnabled());
            click(d, "chkPTL");
            QVERIFY(control<QLineEdit>(d, "txtPTL")->isEnabled());
            QTest::keyClick(d, Qt::Key_Return);
        });
        QVERIFY(!model.boolCanceled);
        QCOMPARE(model.strPWAName, w.dir.file("LACE.PWA"));
        QCOMPARE(model.strPWEName, w.dir.file("Lace.pwe"));
        QCOMPARE(model.strPCLName, std::string());
        QCOMPARE(model.strPTLName, w.dir.file("lace.ptl"));
        QVERIFY(options.PromptForPat5Files);
    }

    void titleChangedByBrowsing() {
        Weaving w;
        Options options;
        korvane::test::ScriptedBatchQuestions questions;
        questions.fileAnswers.push_back(korvane::test::chosen({w.dir.file("other.ptl")}));
        CompanionDialogModel model(CompanionDialogKind::Pat5, options, questions);
        model.SetupForm(w.dir.file("LACE.PWA"));
        runPat5(model, [&](frmConfirmPat5* d) {
            click(d, "cmdBrowsePTL");
            QCOMPARE(text(d, "txtPTL"), w.file("other.ptl"));
            click(d, "cmdOK");
        });
        QCOMPARE(questions.fileRequests.size(), size_t(1));
        QCOMPARE(questions.fileRequests[0].title, std::string("Select PTL file"));
        QCOMPARE(questions.fileRequests[0].fileName, w.dir.file("lace.ptl"));
        QCOMPARE(model.strPTLName, w.dir.file("other.ptl"));
    }

    // A row showing the placeholder: ticking it empties and focuses its box;
    // leaving it empty unticks it again; browsing that is cancelled or ends on
    // a file of another kind leaves it unticked with the placeholder.
    void placeholderRow() {
        Weaving w;
        Options options;
        korvane::test::ScriptedBatchQuestions questions;
        questions.fileAnswers.push_back({});  // cancelled
        questions.fileAnswers.push_back(korvane::test::chosen({w.dir.file("x.txt")}));
        CompanionDialogModel model(CompanionDialogKind::Pat5, options, questions);
        model.SetupForm(w.dir.file("LACE.PWA"));
        runPat5(model, [&](frmConfirmPat5* d) {
            auto* box = control<QLineEdit>(d, "txtPCL");
            click(d, "chkPCL");
            QCOMPARE(box->text(), QString());
            QVERIFY(box->isEnabled());
            QVERIFY(box->hasFocus());
            control<QCheckBox>(d, "chkDontAsk")->setFocus();
            QVERIFY(!control<QCheckBox>(d, "chkPCL")->isChecked());
            QCOMPARE(box->text(), kPlaceholder);
            for (int attempt = 0; attempt < 2; ++attempt) {
                click(d, "cmdBrowsePCL");
                QVERIFY(!control<QCheckBox>(d, "chkPCL")->isChecked());
                QCOMPARE(box->text(), kPlaceholder);
            }
            click(d, "cmdOK");
        });
        QCOMPARE(questions.boxTexts(), std::vector<std::string>{"You must select a PCL file."});
        QCOMPARE(model.strPCLName, std::string());
    }

    // A click on another row's "..." leaves the ticked, empty row: it is
    // unticked and shows the placeholder again before the browsing.
    void browseButtonTakesTheFocus() {
        Weaving w;
        Options options;
        korvane::test::ScriptedBatchQuestions questions;
        questions.fileAnswers.push_back({});  // cancelled
        CompanionDialogModel model(CompanionDialogKind::Pat5, options, questions);
        model.SetupForm(w.dir.file("LACE.PWA"));
        bool unticked = false;
        QString shown;
        runPat5(model, [&](frmConfirmPat5* d) {
            click(d, "chkPCL");
            QVERIFY(control<QLineEdit>(d, "txtPCL")->hasFocus());
            click(d, "cmdBrowsePTL");
            unticked = !control<QCheckBox>(d, "chkPCL")->isChecked();
            shown = text(d, "txtPCL");
            click(d, "cmdCancel");
        });
        QVERIFY(unticked);
        QCOMPARE(shown, kPlaceholder);
        QCOMPARE(questions.fileRequests.size(), size_t(1));
    }

    // OK with a ticked row naming a missing file warns and stays open; the
    // "Don't show" choice is written all the same, and Cancel keeps it.
    void missingFileThenCancel() {
        Weaving w;
        Options options;
        korvane::test::ScriptedBatchQuestions questions;
        CompanionDialogModel model(CompanionDialogKind::Pat5, options, questions);
        model.SetupForm(w.dir.file("LACE.PWA"));
        const QString missing = w.file("gone.ptl");
        bool stayedOpen = false;
        bool focusInBox = false;
        runPat5(model, [&](frmConfirmPat5* d) {
            auto* box = control<QLineEdit>(d, "txtPTL");
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, missing);
            click(d, "chkDontAsk");
            click(d, "cmdOK");
            stayedOpen = d->isVisible();
            focusInBox = box->hasFocus();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(stayedOpen);
        QVERIFY(focusInBox);
        QCOMPARE(questions.boxTitles(), std::vector<std::string>{"File not found"});
        QCOMPARE(questions.boxTexts()[0], "\"" + missing.toStdString() +
                                              "\" does not exist or cannot be opened.\r"
                                              "Please select a different file.");
        QVERIFY(!options.PromptForPat5Files);
        QVERIFY(model.boolCanceled);
        for (const std::string* m :
             {&model.strPWAName, &model.strPWEName, &model.strPCLName, &model.strPTLName})
            QCOMPARE(*m, std::string());
    }

    // A weft input offers the warp file; the title dialog has one row.
    void weftInputAndTitleDialog() {
        Weaving w;
        korvane::test::writeFile(w.dir.file("LACE.PWE"), "x");
        Options options;
        korvane::test::ScriptedBatchQuestions questions;
        CompanionDialogModel pat5(CompanionDialogKind::Pat5, options, questions);
        pat5.SetupForm(w.dir.file("LACE.PWE"));
        runPat5(pat5, [&](frmConfirmPat5* d) {
            QCOMPARE(control<QCheckBox>(d, "chkPWA_PWE")->text(), QString("&Warp"));
            click(d, "cmdOK");
        });
        QCOMPARE(pat5.strPWAName, w.dir.file("LACE.PWA"));
        QCOMPARE(pat5.strPWEName, w.dir.file("LACE.PWE"));

        korvane::test::writeFile(w.dir.file("LACE.PWV"), "x");
        CompanionDialogModel ptl(CompanionDialogKind::PTL, options, questions);
        ptl.SetupForm(w.dir.file("LACE.PWV"));
        int rows = 0;
        whenModal<frmConfirmPTL>([&](frmConfirmPTL* d) {
            QCOMPARE(d->windowTitle(), QString("Confirm Weaving Title File"));
            QCOMPARE(d->helpContext(), 1013);
            rows = static_cast<int>(d->findChildren<QCheckBox*>().size());
            click(d, "chkDontAsk");
            click(d, "cmdOK");
        });
        frmConfirmPTL::run(ptl, nullptr);
        QCOMPARE(rows, 2);  // the title row and "Don't show"
        QCOMPARE(ptl.strPTLName, w.dir.file("lace.ptl"));
        QVERIFY(!options.PromptforPTL);
    }
};

int main(int argc, char* argv[]) {
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    CompanionDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "companion_dialog_test.moc"
