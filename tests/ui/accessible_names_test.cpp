// Screen readers: every control of the main window and of each dialog has an
// accessible name, the toolbar's and the preview's buttons are read by their
// commands (not by the sign on their face), and the preview gives its draft
// as text.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "batch/companion_dialog_model.h"
#include "batch/output_filename_model.h"
#include "batch/settings.h"
#include "support/scripted_batch_questions.h"
#include "support/test_support.h"
#include "ui/dialogs/confirm_pat5_dialog.h"
#include "ui/dialogs/confirm_ptl_dialog.h"
#include "ui/dialogs/draft_select_dialog.h"
#include "ui/dialogs/edit_description_dialog.h"
#include "ui/dialogs/file_properties_dialog.h"
#include "ui/dialogs/output_filename_dialog.h"
#include "ui/dialogs/prefs_dialog.h"
#include "ui/dialogs/warn_des_palette_dialog.h"
#include "ui/help/about_dialog.h"
#include "ui/help/copyright_dialog.h"
#include "ui/help/help_viewer.h"
#include "ui/main_window/main_window.h"
#include "ui/preview/preview_pane.h"

using namespace korvane;
using namespace korvane::ui;

namespace {

// Controls a user works with or reads: what takes the focus, and every
// button, box, list and tab row. Qt's own inner parts (a combo box's popup,
// a header, a tab row's scroll arrows, the toolbar's overflow button) are
// named by the control they belong to.
bool needsName(QWidget* w) {
    // Object names starting with qt_ mark Qt's own inner widgets.
    if (w->objectName().startsWith(QLatin1String("qt_"))) return false;
    // Anything at any depth inside a combo box or tab bar is skipped, since the outer control
    // carries the name.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QTabBar*>(p)) return false;
    // A view's header is part of the view, which is checked in its own right.
    if (qobject_cast<QHeaderView*>(w)) return false;
    // The listed kinds always need a name. Any other widget needs one only if Tab can reach it,
    // which holds for both Qt::TabFocus and Qt::StrongFocus since both contain the TabFocus bit.
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w) ||
           qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTabBar*>(w) ||
           qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QToolBar*>(w) || (w->focusPolicy() & Qt::TabFocus);
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    // A widget with no accessible interface, or one whose name is only spaces, reads as unnamed.
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// The controls of top (itself included) that a screen reader cannot name.
QStringList unnamed(QWidget* top) {
    QStringList out;
    // findChildren searches every level below top, not just direct children.
    QList<QWidget*> all = top->findChildren<QWidget*>();
    // top itself is checked too, so a window without a name is reported.
    all.prepend(top);
    for (QWidget* w : all) {
        if (!needsName(w)) continue;
        if (accessibleName(w).isEmpty())
            out << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    }
    return out;
}

void checkNamed(QWidget* top) {
    const QStringList missing = unnamed(top);
    // A single failure lists every unnamed control at once, headed by the top widget's object
    // name.
    if (!missing.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1: no accessible name: %2")
                             .arg(top->objectName(), missing.join(QStringLiteral(", ")))));
}

}  // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
  private slots:
    // Registers the korvane resources before any window is built.
    void initTestCase() { Q_INIT_RESOURCE(korvane); }

    void mainWindowControlsAreNamed() {
        frmKRVXMain w(std::make_unique<MemorySettingsStore>());
        w.show();
        // The names are checked only after the window is exposed on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        checkNamed(&w);
    }

    // The toolbar's buttons and the preview's are read by their commands,
    // with their tips as descriptions.
    void buttonsAreReadByTheirCommand() {
        frmKRVXMain w(std::make_unique<MemorySettingsStore>());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Object names of the buttons, each paired with the name a screen reader must read for it.
        const struct {
            const char* object;
            const char* name;
        } cases[] = {{"CNV", "Begin Conversion"},
                     {"STP", "Stop Conversion"},
                     {"ADD", "Add"},
                     {"REM", "Remove"},
                     {"VLI", "Icons"},
                     {"VDT", "Details"},
                     {"SRA", "Ascending"},
                     {"btnPreviewZoomOut", "Zoom Out"},
                     {"btnPreviewZoomIn", "Zoom In"},
                     {"btnPreviewFit", "Fit"}};
        for (const auto& c : cases) {
            auto* button = w.findChild<QToolButton*>(QLatin1String(c.object));
            // A missing button fails with its object name instead of being dereferenced as null.
            QVERIFY2(button, c.object);
            QCOMPARE(accessibleName(button), QString::fromLatin1(c.name));
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
            // Only the presence of a description is required, not its wording.
            QVERIFY2(!a->text(QAccessible::Description).isEmpty(), c.object);
        }
    }

    // The preview gives the draft as text: ends, picks, shafts, treadles,
    // colours, as korvane-convert --info counts them.
    void previewOffersItsDraftAsText() {
        PreviewPane pane;
        pane.resize(400, 300);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // The spy is made before showFile, so an update emitted during loading is still caught.
        // wait allows up to 5000 ms.
        QSignalSpy updated(&pane, &PreviewPane::updated);
        pane.showFile(QString::fromStdString(test::fixture("render_twill.wif")), Options{});
        QVERIFY(updated.wait(5000));
        QVERIFY(!pane.picture().isNull());
        // The counts for the render_twill.wif fixture: 8 by 8, every shaft and treadle used, two
        // colours.
        const QString expected = QStringLiteral(
            "8 ends, 8 picks, 4 of 4 shafts used, 4 of 4 treadles used, 2 colours used");
        QCOMPARE(pane.draftText(), expected);
        // The scroll area carries the draft for screen readers: its name gives the file name, its
        // description the counts.
        auto* scroll = pane.findChild<QScrollArea*>(QStringLiteral("scrPreview"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(scroll);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Draft of render_twill.wif"));
        QCOMPARE(a->text(QAccessible::Description), expected);
    }

    void liftPlanIsSaidSo() {
        // With a lift plan the treadle clause becomes "no treadles (lift plan)", while shafts
        // still read as used of total, here 4 of 8.
        DraftCounts c;
        c.ends = 10;
        c.picks = 12;
        c.shafts = 8;
        c.shaftsUsed = 4;
        c.liftPlan = true;
        c.coloursUsed = 1;
        QCOMPARE(PreviewPane::DraftText(c),
                 QStringLiteral("10 ends, 12 picks, 4 of 8 shafts used, no treadles (lift plan), "
                                "1 colours used"));
    }

    void dialogControlsAreNamed() {
        Options options;
        test::ScriptedQuestions questions;
        test::ScriptedBatchQuestions batchQuestions;
        test::TempDir dir;
        // An empty LACE.PWA gives the Patternland dialog a file to be set up against.
        test::writeFile(dir.file("LACE.PWA"), "");

        // Factories, so each dialog is built, shown, checked and destroyed before the next one is
        // made.
        std::vector<std::function<std::unique_ptr<QWidget>()>> dialogs = {
            [&] { return std::make_unique<frmPrefs>(options, questions); },
            [&] { return std::make_unique<frmProp>(QString(), questions); },
            [&] { return std::make_unique<frmEditDescription>(); },
            [&] { return std::make_unique<frmWarnDESPaletteFix>(); },
            [&] { return std::make_unique<frmAbout>(); },
            [&] { return std::make_unique<frmCopyright>(); },
            [&] {
                return std::make_unique<frmPCW3Select>("Select a draft",
                                                       std::vector<std::string>{"One", "Two"});
            },
        };
        for (auto& make : dialogs) {
            std::unique_ptr<QWidget> d = make();
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d.get()));
            checkNamed(d.get());
        }

        // This dialog and the two companion dialogs below take a model, so each is built after its
        // model rather than in the factory list.
        OutputFilenameModel filename(dir.file("LACE.WIF"), questions);
        frmGetFilename getFilename(filename);
        getFilename.show();
        checkNamed(&getFilename);

        CompanionDialogModel pat5(CompanionDialogKind::Pat5, options, batchQuestions);
        pat5.SetupForm(dir.file("LACE.PWA"));
        frmConfirmPat5 confirmPat5(pat5);
        confirmPat5.show();
        checkNamed(&confirmPat5);

        CompanionDialogModel ptl(CompanionDialogKind::PTL, options, batchQuestions);
        ptl.SetupForm(dir.file("LACE.PWV"));
        frmConfirmPTL confirmPtl(ptl);
        confirmPtl.show();
        checkNamed(&confirmPtl);

        // The help window is opened through the global entry point and closed after the check.
        ShowHelpContents();
        QVERIFY(HelpWindow());
        checkNamed(HelpWindow());
        HelpWindow()->close();
    }
};

// QTEST_MAIN supplies main, creating the application object and running every private slot in
// turn.
QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
