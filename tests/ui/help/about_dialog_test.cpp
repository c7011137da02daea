// The About box: its texts and buttons, the copyright notices, the home page
// and the system information viewer with their messages.
#include "ui/help/about_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

#include "ui/help/copyright_dialog.h"
#include "ui/help/help_viewer.h"
#include "ui/help/sys_info.h"

using namespace korvane::ui;

namespace {

// What ClickAndReadBox saw. shown stays false when no modal message box was active at the moment
// the timer fired.
struct SeenBox {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Clicks `name` of the About box, then reads the message box it opens and
// hands it to `whileOpen` before closing it with OK.
SeenBox ClickAndReadBox(frmAbout& about, const char* name,
                        const std::function<void(QMessageBox&)>& whileOpen = {}) {
    SeenBox seen;
    // A timer of this call only: when no box opens it must not fire later.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // The button texts are filled in by the loop on the next line.
        seen = {true, box->windowTitle(), box->text(), box->icon(), {}};
        // The '&' mnemonic marker is removed, so "&Help" compares as "Help".
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text().remove('&');
        if (whileOpen) whileOpen(*box);
        // Clicking OK ends the message box's modal loop, which lets the click on the next line
        // return.
        box->button(QMessageBox::Ok)->click();
    });
    // A zero timeout fires when events are next processed. If the click opens a modal box, that
    // happens inside the box's own loop. If no box opens, the timer never runs, and seen keeps
    // shown false.
    timer.start(0);
    // findChild looks the button up by object name. An unknown name gives a null pointer.
    about.findChild<QPushButton*>(name)->click();
    return seen;
}

QString Text(const QWidget& w, const char* name) {
    return w.findChild<QLabel*>(name)->text();
}

// Writes the file first, then sets its permissions once it is closed. A QVERIFY failure here only
// returns from the helper.
void WriteFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

// Read, write and execute for the owner only, enough for the test scripts to be run.
constexpr QFile::Permissions kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

}  // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void textsAndButtons() {
        frmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Korvane"));
        QCOMPARE(Text(about, "lblTitle"), QStringLiteral("Korvane"));
        const QFont title = about.findChild<QLabel*>("lblTitle")->font();
        QVERIFY(title.bold() && title.italic());
        QCOMPARE(Text(about, "lblVersion"), QStringLiteral("Version ") + KORVANE_VERSION);
        // The version must be three numbers separated by dots, for example "Version 1.2.3".
        QVERIFY(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$"))
                    .match(Text(about, "lblVersion"))
                    .hasMatch());
        QCOMPARE(Text(about, "lblDescription"),
                 QStringLiteral("Hand Weaving File Conversion Utility"));
        QVERIFY(!Text(about, "lblAppCopy").isEmpty());
        QVERIFY(!Text(about, "lblDisclaimer").isEmpty());
        QVERIFY(!about.findChild<QLabel*>("picAbout")->pixmap().isNull());

        // The expected texts keep their '&' mnemonic markers, so the test compares the raw button
        // texts.
        const std::pair<const char*, const char*> buttons[] = {
            {"cmdOK", "OK"},
            {"cmdCopyright", "&Copyrights..."},
            {"cmdHomePage", "&Korvane Homepage..."},
            {"cmdSysInfo", "&System Info..."},
        };
        for (const auto& [name, text] : buttons)
            QCOMPARE(about.findChild<QPushButton*>(name)->text(), QString::fromUtf8(text));
        QVERIFY(about.findChild<QPushButton*>("cmdOK")->isDefault());
        // Neither a minimize hint nor a maximize hint may be set.
        QVERIFY(
            !(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    void enterAndEscapeClose() {
        // Each key gets a fresh dialog: Return goes to the default OK button, Escape rejects.
        for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
            frmAbout about;
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            QTest::keyClick(&about, Qt::Key(key));
            QVERIFY(!about.isVisible());
        }
    }

    void hasAFixedSize() {
        frmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // Equal minimum and maximum sizes mean the window cannot be resized once shown.
        QCOMPARE(about.minimumSize(), about.maximumSize());
    }

    void copyrightNotices() {
        frmCopyright notices;
        QCOMPARE(notices.windowTitle(), QStringLiteral("Copyright Information"));
        const std::pair<const char*, const char*> labels[] = {
            {"lblPatLand", "Patternland"}, {"lblFWorks", "Fiberworks PCW"}, {"lblWIF", "WIF"}};
        for (const auto& [name, format] : labels) {
            const QString text = Text(notices, name);
            QVERIFY2(text.contains(QLatin1String(format)), name);
            // Each notice must name its format and mention an owner or authors.
            QVERIFY2(text.contains(QLatin1String("owner")) || text.contains("authors"), name);
        }
        QVERIFY(notices.findChild<QPushButton*>("cmdOK")->isDefault());
    }

    void homePageOpensTheAddress() {
        frmAbout about;
        QUrl opened;
        // Replaces the opener with one that records the URL and reports success, so no browser
        // starts.
        about.setUrlOpener([&](const QUrl& url) {
            opened = url;
            return true;
        });
        const SeenBox box = ClickAndReadBox(about, "cmdHomePage");
        // A successful open shows no message box.
        QVERIFY(!box.shown);
        QCOMPARE(opened, QUrl(QString::fromLatin1(kHomePage)));
    }

    // The failure box keeps a Help button that opens topic 3004 without closing it.
    void homePageFailureShowsTheBrowserMessage() {
        frmAbout about;
        // An opener that always fails, which brings up the error box.
        about.setUrlOpener([](const QUrl&) { return false; });
        bool stayedOpen = false;
        // While the box is open, Help is clicked, and the box is checked to see whether it is
        // still visible.
        const SeenBox box = ClickAndReadBox(about, "cmdHomePage", [&](QMessageBox& b) {
            b.button(QMessageBox::Help)->click();
            stayedOpen = b.isVisible();
        });
        QVERIFY(box.shown);
        QCOMPARE(box.title, QStringLiteral("Korvane"));
        QCOMPARE(box.text, QStringLiteral("Could not open your default web browser.\n"
                                          "Please make sure it is correctly installed."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, (QStringList{"OK", "Help"}));
        QVERIFY(stayedOpen);
        // The help window shows topic 3004 after that Help click.
        QCOMPARE(HelpWindow()->findChild<QTextBrowser*>()->source(), HelpTopicUrl(3004));
    }

    void systemInfoUnavailable_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("content");
        // Permissions are stored as an int column and turned back into QFile::Permissions when the
        // test uses them.
        QTest::addColumn<int>("permissions");
        // Nothing on the path, a file that is not executable, and one that
        // is executable but cannot be started.
        QTest::newRow("none found") << QString() << QByteArray() << 0;
        QTest::newRow("not executable")
            << "hardinfo" << QByteArray("#!/bin/sh\n") << int(QFile::ReadOwner | QFile::WriteOwner);
        QTest::newRow("fails to start") << "hardinfo"
                                        << QByteArray(
                                               "\x7f"
                                               "ELF broken")
                                        << int(kExecutable);
    }
    void systemInfoUnavailable() {
        QFETCH(QString, program);
        QFETCH(QByteArray, content);
        QFETCH(int, permissions);
        QTemporaryDir dir;
        if (!program.isEmpty())
            WriteFile(dir.filePath(program), content, QFile::Permissions(permissions));
        frmAbout about;
        // A single candidate with no arguments, searched only in the temporary directory.
        about.setSystemInfoSearch({{"hardinfo", {}}}, dir.path());
        const SeenBox box = ClickAndReadBox(about, "cmdSysInfo");
        QVERIFY(box.shown);
        QCOMPARE(box.title, QStringLiteral("Korvane"));
        QCOMPARE(box.text, QStringLiteral("System Information Is Unavailable At This Time"));
        // This box has no icon, unlike the browser failure box, which is Critical.
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QStringList{"OK"});
    }

    void systemInfoStartsTheFirstViewerFound() {
        QTemporaryDir empty, tools;
        const QString marker = tools.filePath("started");
        // The first match writes all the arguments it receives into the marker file, so the test
        // can see it was started and with what.
        WriteFile(tools.filePath("kinfocenter"),
                  "#!/bin/sh\necho \"$@\" > '" + marker.toUtf8() + "'\n", kExecutable);
        // A later candidate that also exists, to show the search stops at the first one found.
        WriteFile(tools.filePath("gnome-control-center"), "#!/bin/sh\nexit 1\n", kExecutable);
        const QList<SystemInfoProgram> candidates{{"hardinfo", {}},
                                                  {"kinfocenter", {"--one", "two words"}},
                                                  {"gnome-control-center", {}}};
        // Empty entries of the path are skipped, not read as the current directory.
        const QString path = QStringLiteral("::%1:%2").arg(empty.path(), tools.path());

        const auto found = FindSystemInfoProgram(candidates, path);
        QVERIFY(found);
        // The candidate listed first has no file anywhere on the path, so the second one wins,
        // reported by its full path.
        QCOMPARE(found->program, tools.filePath("kinfocenter"));

        frmAbout about;
        about.setSystemInfoSearch(candidates, path);
        const SeenBox box = ClickAndReadBox(about, "cmdSysInfo");
        QVERIFY(!box.shown);
        // The viewer runs on its own; wait for the arguments it was given.
        const auto arguments = [&] {
            QFile started(marker);
            return started.open(QIODevice::ReadOnly)
                       ? QString::fromUtf8(started.readAll()).trimmed()
                       : QString();
        };
        // QTRY_COMPARE keeps retrying the comparison until it matches or its timeout runs out,
        // since the program runs on its own.
        QTRY_COMPARE(arguments(), QStringLiteral("--one two words"));
    }

    void systemInfoNeverTakesAPathOrTheCurrentDirectory() {
        QTemporaryDir dir;
        WriteFile(dir.filePath("hardinfo"), "#!/bin/sh\n", kExecutable);
        // The current directory holds an executable with the candidate's name, so any lookup
        // relative to it would find that file.
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(!FindSystemInfoProgram({{"hardinfo", {}}}, QString()));
        QVERIFY(!FindSystemInfoProgram({{"hardinfo", {}}}, QStringLiteral(":")));
        // A candidate given as a full path is rejected, even with a normal search path.
        QVERIFY(
            !FindSystemInfoProgram({{dir.filePath("hardinfo"), {}}}, QStringLiteral("/usr/bin")));
    }
};

int main(int argc, char** argv) {
    // Loads the resources, including the pages the help window shows, before the QApplication
    // starts.
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    AboutDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "about_dialog_test.moc"
