// The help window: every context number reaches its own page, unknown numbers
// and help contents the list of topics, links between pages work, and the
// window stays usable beside a modal dialog.
#include "ui/help/help_viewer.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

using namespace korvane::ui;

namespace {

// The help window's QTextBrowser, or null while no help window exists yet.
QTextBrowser* Browser() {
    return HelpWindow() ? HelpWindow()->findChild<QTextBrowser*>() : nullptr;
}

QString ResourceText(const QUrl& url) {
    // Turns a qrc URL into a resource path: a URL with the path "/help/a.html" opens
    // ":/help/a.html". A missing file gives an empty string.
    QFile file(QLatin1Char(':') + url.path());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT
  private slots:
    void createdOnFirstUse() {
        // The test slots run in the order they are declared, so this one sees the window before
        // any other test has shown it.
        QVERIFY(HelpWindow() == nullptr);
        ShowHelpContents();
        QVERIFY(HelpWindow() != nullptr);
        QVERIFY(HelpWindow()->isVisible());
        QCOMPARE(Browser()->documentTitle(), QStringLiteral("Korvane Help"));
        QCOMPARE(HelpWindow()->windowTitle(), QStringLiteral("Korvane Help"));
    }

    void everyContextReachesItsTopic_data() {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("title");
        // Each context number is paired with the title of the page it must open. The last three
        // are not topics and must open the list of topics.
        const std::pair<int, const char*> topics[] = {
            {501, "Unrecognized file format"},
            {1001, "Preferences: General"},
            {1002, "File properties"},
            {1004, "Confirm Patternland files"},
            {1005, "Palette file without a VGA colour palette"},
            {1007, "Preferences: Patternland"},
            {1008, "Select draft"},
            {1010, "WIF colour palette not converted"},
            {1012, "Preferences: Fiberworks"},
            {1013, "Confirm weaving title file"},
            {1014, "Edit weaving description"},
            {1015, "DES colour palette"},
            {1016, "Output filename"},
            {1017, "Preferences: WIF"},
            {3001, "Too many files selected"},
            {3002, "An unexpected error"},
            {3003, "Error loading or writing a file"},
            {3004, "Could not open your web browser"},
            {3005, "Path and file name too long"},
            {3006, "A file that is not replaced"},
            {4001, "Removing files from the list"},
            {4002, "Companion file also in the list"},
            {4003, "Replacing an existing file"},
            // Unknown numbers: the list of topics.
            {0, "Korvane Help"},
            {1003, "Korvane Help"},
            {-1, "Korvane Help"},
        };
        for (const auto& [context, title] : topics)
            QTest::addRow("%d", context) << context << QString::fromUtf8(title);
    }
    void everyContextReachesItsTopic() {
        QFETCH(int, context);
        QFETCH(QString, title);
        ShowHelpTopic(context);
        // Unknown numbers are checked against HelpTopicUrl too, so that function must map them to
        // the list of topics.
        QCOMPARE(Browser()->source(), HelpTopicUrl(context));
        QCOMPARE(Browser()->documentTitle(), title);
        QVERIFY(HelpWindow()->isVisible());
    }

    // Every link of every page leads to a page in the resources (or out to the web).
    void linksBetweenPagesResolve() {
        // Captures a link's target up to a '#' or a closing quote. For example,
        // href="prefs-wif.html#top" gives "prefs-wif.html".
        const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)[^\"]*\""));
        QSet<QUrl> seen;
        // A breadth-first walk starting from the contents page. The seen set stops the walk from
        // looping on pages that link to each other.
        QList<QUrl> queue{HelpContentsUrl()};
        while (!queue.isEmpty()) {
            const QUrl page = queue.takeFirst();
            if (seen.contains(page)) continue;
            seen.insert(page);
            const QString text = ResourceText(page);
            // An empty text means the page is missing from the resources.
            QVERIFY2(!text.isEmpty(), qPrintable(page.toString()));
            for (const QRegularExpressionMatch& m : href.globalMatch(text)) {
                // Relative links are resolved against the current page. Only qrc targets are
                // queued, so web links are never fetched.
                const QUrl target = page.resolved(QUrl(m.captured(1)));
                if (target.scheme() == QLatin1String("qrc")) queue.append(target);
            }
        }
        // The index reaches every topic.
        for (int context : {501, 1017, 3004, 4003}) QVERIFY(seen.contains(HelpTopicUrl(context)));
    }

    void clickingALinkAndGoingBack() {
        ShowHelpContents();
        QTextBrowser* browser = Browser();
        // A relative source is resolved against the page on show, as happens when a user clicks a
        // link.
        browser->setSource(QUrl(QStringLiteral("prefs-wif.html")));
        QCOMPARE(browser->documentTitle(), QStringLiteral("Preferences: WIF"));
        QVERIFY(browser->isBackwardAvailable());
        browser->backward();
        QCOMPARE(browser->source(), HelpContentsUrl());
    }

    void staysUsableBesideAModalDialog() {
        QDialog dialog;
        bool checked = false;
        // The timer fires inside dialog.exec(), while the dialog is modal. It opens help, checks
        // that the help window's transient parent is the dialog, and then rejects the dialog to
        // end exec().
        QTimer::singleShot(0, &dialog, [&] {
            ShowHelpTopic(1012);
            QWindow* handle = HelpWindow()->windowHandle();
            checked = handle && handle->transientParent() == dialog.windowHandle();
            dialog.reject();
        });
        dialog.exec();
        QVERIFY(checked);
        QCOMPARE(Browser()->documentTitle(), QStringLiteral("Preferences: Fiberworks"));
        // Asked again without a modal dialog, the window stands on its own.
        ShowHelpTopic(1001);
        // With no modal dialog open, help opens with no transient parent.
        QVERIFY(HelpWindow()->windowHandle()->transientParent() == nullptr);
    }

    void doesNotKeepTheProgramRunning() {
        // This relies on the window created by the earlier tests. With WA_QuitOnClose off, this
        // window does not count when Qt decides to quit after the last window is closed.
        QVERIFY(!HelpWindow()->testAttribute(Qt::WA_QuitOnClose));
    }
};

int main(int argc, char** argv) {
    // Loads the help pages into the resources before the QApplication and the tests start.
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    HelpViewerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "help_viewer_test.moc"
