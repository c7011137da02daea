// The window in German and Swedish: menus, a dialog, a message of the core
// and Qt's own buttons in the language of the locale, the readers' refusals
// and losses, the help pages where they are translated; English under
// LC_ALL=C.

#include "ui/translations.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "batch/batch_summary.h"
#include "batch/settings.h"
#include "formats/dtx/dtx_reader.h"
#include "formats/twa/twa_reader.h"
#include "formats/wif/wif_reader.h"
#include "formats/wpo/wpo_reader.h"
#include "model/cp1252.h"
#include "model/translate.h"
#include "support/test_support.h"
#include "ui/dialogs/prefs_dialog.h"
#include "ui/help/help_viewer.h"
#include "ui/main_window/main_window.h"
#include "ui/message_box.h"

using namespace korvane;
using namespace korvane::ui;

namespace {

struct Expected {
    const char* locale;
    const char* language;
    const char* fileMenu;
    const char* convert;
    const char* prefsTitle;
    const char* generalTab;
    const char* removeAll;  // the core's question before the list is emptied
    const char* yes;        // Qt's own button
    const char* helpPage;   // the contents page shown
    const char* summary;    // what a batch did, counted in the core
};

const Expected kGerman{"de_DE",
                       "de",
                       "&Datei",
                       "&Umwandlung starten",
                       "Korvane-Einstellungen",
                       "Allgemein",
                       "Damit werden alle Dateien aus der Umwandlungsliste entfernt.\r"
                       "Sind Sie sicher?",
                       "&Ja",
                       "qrc:/help/de/index.html",
                       "1 umgewandelt, 2 \u00fcbersprungen, 3 fehlgeschlagen"};
const Expected kSwedish{"sv_SE",
                        "sv",
                        "&Arkiv",
                        "Starta &konvertering",
                        "Korvane-inst\u00e4llningar",
                        "Allm\u00e4nt",
                        "Detta tar bort alla filer fr\u00e5n konverteringslistan.\r"
                        "\u00c4r du s\u00e4ker?",
                        "&Ja",
                        "qrc:/help/sv/index.html",
                        "1 konverterade, 2 \u00f6verhoppade, 3 misslyckades"};
const Expected kEnglish{"C",
                        "",
                        "&File",
                        "Begin &Conversion",
                        "Korvane Preferences",
                        "General",
                        "This will remove all files from the conversion list.\rAre you sure?",
                        "&Yes",
                        "qrc:/help/index.html",
                        "1 converted, 2 skipped, 3 failed"};

QString menuTitle(frmKRVXMain& w, int index) {
    return w.menuBar()->actions().value(index)->text();
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { Q_INIT_RESOURCE(korvane); }

    void cleanup() {
        InstallTranslations(QLocale::c());
        MessageBoxes::clearAnswers();
        MessageBoxes::clearShown();
    }

    void windowSpeaksTheLocalesLanguage_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("German") << 0;
        QTest::newRow("Swedish") << 1;
        QTest::newRow("English") << 2;
    }

    void windowSpeaksTheLocalesLanguage() {
        QFETCH(int, which);
        const Expected& e = which == 0 ? kGerman : which == 1 ? kSwedish : kEnglish;
        QCOMPARE(InstallTranslations(QLocale(QString::fromLatin1(e.locale))),
                 QString::fromLatin1(e.language));

        frmKRVXMain w(std::make_unique<MemorySettingsStore>());
        QCOMPARE(menuTitle(w, 0), QString::fromUtf8(e.fileMenu));
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("mnuFileConvert"))->text(),
                 QString::fromUtf8(e.convert));

        Options options;
        test::ScriptedQuestions questions;
        frmPrefs prefs(options, questions);
        QCOMPARE(prefs.windowTitle(), QString::fromUtf8(e.prefsTitle));
        QCOMPARE(prefs.findChild<QTabWidget*>()->tabText(0), QString::fromUtf8(e.generalTab));

        // A question of the core, asked through the window.
        w.AddPaths({QString::fromStdString(test::fixture("render_twill.wif"))});
        MessageBoxes::setNextAnswer(MsgResult::No);
        w.findChild<QAction*>(QStringLiteral("mnuFileRemoveAll"))->trigger();
        QVERIFY(!MessageBoxes::shown().empty());
        QCOMPARE(QString::fromStdString(MessageBoxes::shown().back().text),
                 QString::fromUtf8(e.removeAll));

        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(e.yes));

        QCOMPARE(HelpContentsUrl().toString(), QString::fromLatin1(e.helpPage));
        QCOMPARE(QString::fromStdString(SummaryText(BatchCounts{1, 2, 3})),
                 QString::fromUtf8(e.summary));
    }

    // The readers' messages, made up with file names, numbers and values of
    // the file: a refusal is UTF-8 even where it quotes a Windows-1252 value
    // of the draft; a loss line is Windows-1252, like the texts it quotes.
    void readerMessagesSpeakTheLocalesLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("wpo");   // a block that runs past the end
        QTest::addColumn<QString>("twa");   // a damaged entry, with its detail
        QTest::addColumn<QString>("dtx");   // a threading value that is no shaft
        QTest::addColumn<QString>("wif");   // the WIF reader for other programs: a loss
        QTest::addColumn<QString>("pick");  // a tie-up that weaves not every pick
        const auto row = [](const char* name, const char* locale, const char* wpo, const char* twa,
                            const char* dtx, const char* wif, const char* pick) {
            QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromUtf8(wpo)
                                << QString::fromUtf8(twa) << QString::fromUtf8(dtx)
                                << QString::fromUtf8(wif) << QString::fromUtf8(pick);
        };
        row("German", "de_DE",
            "WPO_TRUNCATED.WPO: Die Datei endet innerhalb des Abschnitts \u201eFarbpalette\u201c",
            "twamain.waf in TWA_DAMAGED_ENTRY.TWA ist besch\u00e4digt (CRC-Fehler)",
            "T.DTX: [Threading] Kettfaden 2: \u201e2\u00e9\u201c ist keine Schaftnummer",
            "[TIEUP] Sch\u00e4fte \u00fcber 32 weggelassen: Tritt 3 (3=3,40)",
            "Schussf\u00e4den, die kein einzelner Tritt webt, als Schaftfolge ohne "
            "Anschn\u00fcrung gelesen: Schussfaden 3");
        row("Swedish", "sv_SE",
            "WPO_TRUNCATED.WPO: filen tar slut inne i avsnittet \u201df\u00e4rgpalett\u201d",
            "twamain.waf i TWA_DAMAGED_ENTRY.TWA \u00e4r skadad (CRC-fel)",
            "T.DTX: [Threading] varptr\u00e5d 2: \u201d2\u00e9\u201d \u00e4r inget skaftnummer",
            "[TIEUP] skaft \u00f6ver 32 utel\u00e4mnade: trampa 3 (3=3,40)",
            "inslag som ingen enskild trampa v\u00e4ver, l\u00e4sta som lyftplan utan "
            "uppknytning: inslag 3");
        row("English", "C", "WPO_TRUNCATED.WPO: the file ends inside the palette",
            "twamain.waf in TWA_DAMAGED_ENTRY.TWA is damaged (CRC error)",
            "T.DTX: [Threading] end 2: \"2\u00e9\" is not a shaft number",
            "[TIEUP] shafts above 32 dropped: treadle 3 (3=3,40)",
            "picks no single treadle weaves, read as a lift plan without the tie-up: pick 3");
    }

    void readerMessagesSpeakTheLocalesLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, wpo);
        QFETCH(QString, twa);
        QFETCH(QString, dtx);
        QFETCH(QString, wif);
        QFETCH(QString, pick);
        InstallTranslations(QLocale(locale));

        // A refusal as the window shows it.
        const auto refusal = [](bool (*load)(WV_File&, const std::string&),
                                const std::string& path) {
            WV_File draft;
            return load(draft, path) ? QStringLiteral("read") : BoxTitle(draft.errorString);
        };
        QCOMPARE(refusal(&loadWPO, test::fixture("wpo_truncated.wpo")), wpo);
        QCOMPARE(refusal(&loadTWA, test::fixture("twa_damaged_entry.twa")), twa);
        test::TempDir dir;
        test::writeFile(dir.file("t.dtx"),
                        "@@StartDTX\n@@Tieup\n01\n10\n@@Treadling\n1 2\n@@Threading\n1 2\xE9\n");
        QCOMPARE(refusal(&loadDTX, dir.file("t.dtx")), dtx);

        WV_File read;
        QVERIFY(LoadWif(read, test::fixture("wif_stray_commas.wif"), true));
        QCOMPARE(read.losses.size(), size_t{5});
        QCOMPARE(QString::fromStdString(Cp1252ToUtf8(read.losses.front())), wif);
        QCOMPARE(QString::fromStdString(Cp1252ToUtf8(read.losses.back())), pick);
    }

    // A link leads to the page in the window's language where it has one,
    // and to the English page where it has none.
    void helpLinksKeepTheLanguage() {
        InstallTranslations(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(HelpTopicUrl(3004).toString(), QStringLiteral("qrc:/help/de/web-browser.html"));
        ShowHelpContents();
        auto* browser = HelpWindow()->findChild<QTextBrowser*>();
        QVERIFY(browser);
        QCOMPARE(browser->source().toString(), QStringLiteral("qrc:/help/de/index.html"));
        // A page without a German translation (one of the test's own) opens in English.
        browser->setSource(QUrl(QStringLiteral("qrc:/help/de/english-only.html")));
        QCOMPARE(browser->source().toString(), QStringLiteral("qrc:/help/english-only.html"));
        QCOMPARE(browser->documentTitle(), QStringLiteral("A page in English only"));
        browser->setSource(QUrl(QStringLiteral("qrc:/help/converting.html")));
        QCOMPARE(browser->source().toString(), QStringLiteral("qrc:/help/de/converting.html"));
        HelpWindow()->close();
    }

    // Every translated page has an English original, and each of its links
    // names a page that exists (in English at least).
    void translatedHelpPagesLinkToPages() {
        const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)[^\"]*\""));
        for (const QString& language : {QStringLiteral("de"), QStringLiteral("sv")}) {
            const QDir dir(QStringLiteral(":/help/") + language);
            const QStringList pages = dir.entryList({QStringLiteral("*.html")});
            QVERIFY(pages.contains(QStringLiteral("index.html")));
            for (const QString& page : pages) {
                QVERIFY2(QFile::exists(QStringLiteral(":/help/") + page), qPrintable(page));
                QFile file(dir.filePath(page));
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(file.readAll());
                for (const QRegularExpressionMatch& m : href.globalMatch(text)) {
                    const QString target = m.captured(1);
                    if (target.contains(QLatin1Char(':'))) continue;  // out to the web
                    const QString path = QDir::cleanPath(dir.filePath(target));
                    const QString english =
                        QStringLiteral(":/help/") + QFileInfo(target).fileName();
                    QVERIFY2(QFile::exists(path) || QFile::exists(english),
                             qPrintable(language + QLatin1Char('/') + page + QStringLiteral(": ") +
                                        target));
                }
            }
        }
    }

    // Scripts and terminals under LC_ALL=C get English whatever LANG and
    // LANGUAGE say.
    void englishUnderLcAllC() {
        qputenv("LANG", "de_DE.UTF-8");
        qputenv("LANGUAGE", "de");
        qputenv("LC_ALL", "C");
        QCOMPARE(UserLocale(), QLocale::c());
        QCOMPARE(InstallTranslations(UserLocale()), QString());
        QCOMPARE(translate("Batch", "Add File"), std::string("Add File"));
        qunsetenv("LC_ALL");
        qunsetenv("LANGUAGE");
        qunsetenv("LANG");
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
