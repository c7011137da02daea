// The program's start, run as a user or a file manager runs it: --version and
// --help answer without a window (and without a display), a wrong option is
// refused, and a second start hands its files to the window already open,
// "--" ending the options.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The result of one run: exitCode stays -1 when the run timed out or did not end normally, and out
// and err stay empty after a timeout.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Builds the child's environment from this process's own, with every display variable taken out,
// so the child never reaches a real display. With display true the platform is set to offscreen.
// With false it is left with none, so an answer there must come before any window is made.
// XDG_RUNTIME_DIR points at the given folder, which is where the tests look for the instance's
// socket, so each test sees only the instances it started.
QProcessEnvironment environment(const QString& runtimeDir, bool display) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (display) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    return env;
}

// Starts the program under test with args and waits up to 30 seconds. On a timeout it kills the
// child and returns a Run with exitCode -1. Both streams are read only after the child has
// finished and are decoded as UTF-8.
Run runKorvane(const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KORVANE_PROGRAM), args);
    Run run;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return run;
    }
    // A crash reports -1, so it can never match an expected 0 or 1.
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

}  // namespace

class MainTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row runs the test once: once on the offscreen platform and once with no platform at
    // all.
    void versionAndHelpOpenNoWindow_data() {
        QTest::addColumn<bool>("display");
        QTest::newRow("with a display") << true;
        QTest::newRow("without a display") << false;
    }
    void versionAndHelpOpenNoWindow() {
        QFETCH(bool, display);
        QTemporaryDir runtime;
        const QProcessEnvironment env = environment(runtime.path(), display);
        // The long and the short spelling must give the same answer.
        for (const char* option : {"--version", "-v"}) {
            const Run run = runKorvane({QString::fromLatin1(option)}, env);
            QCOMPARE(run.exitCode, 0);
            // The whole of stdout is compared, so an extra line or a missing trailing newline
            // fails the test.
            QCOMPARE(run.out, QStringLiteral("Korvane " KORVANE_VERSION "\n"));
        }
        const Run help = runKorvane({QStringLiteral("--help")}, env);
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.contains(QLatin1String("--version")), qPrintable(help.out));
        QVERIFY(help.out.contains(QLatin1String("[FILE|FOLDER...]")));
        // None of them started an instance.
        QVERIFY(QDir(runtime.path()).entryList({QStringLiteral("*.socket")}).isEmpty());
    }

    // Exit code 1, and stderr names the option it refused.
    void wrongOptionIsRefused() {
        QTemporaryDir runtime;
        const Run run =
            runKorvane({QStringLiteral("--frobnicate")}, environment(runtime.path(), true));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QLatin1String("frobnicate")), qPrintable(run.err));
    }

    // The first instance gets no files. Its socket in the runtime folder shows that it is up
    // before the second start.
    void secondStartHandsItsFilesToTheOpenWindow() {
        QTemporaryDir runtime;
        const QProcessEnvironment env = environment(runtime.path(), true);
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(KORVANE_PROGRAM), QStringList{});
        QVERIFY(first.waitForStarted());
        // The socket's name carries the platform name, which here is offscreen.
        const QString socket = runtime.filePath(QStringLiteral("korvane-offscreen.socket"));
        // Polls, running the event loop in between, for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 20000);

        // After "--" an argument is a file even when it reads like an option.
        const Run second = runKorvane({QStringLiteral("--"), QStringLiteral("--version"),
                                       QStringLiteral(KORVANE_FIXTURES "/wv_full.wv")},
                                      env);
        // A second start that took "--version" as an option would print the version. An empty
        // stdout and exit 0 show it passed both arguments on as files, and the first instance is
        // still running.
        QCOMPARE(second.exitCode, 0);
        QVERIFY2(second.out.isEmpty(), qPrintable(second.out));
        QCOMPARE(first.state(), QProcess::Running);

        // Terminate first, then kill after 10 seconds, so the first instance never outlives the
        // test.
        first.terminate();
        if (!first.waitForFinished(10000)) {
            first.kill();
            first.waitForFinished();
        }
    }
};

// The test itself shows no widget; it only starts processes, so no GUI application is needed here.
QTEST_GUILESS_MAIN(MainTest)
#include "main_test.moc"
