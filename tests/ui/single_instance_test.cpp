// One window per user and display: a later start hands its files to the
// instance listening (made absolute on the way), a socket left behind is
// taken over, and the window adds the files it is handed.

#include "ui/single_instance.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

#include "ui/main_window/main_window.h"

using namespace korvane::ui;

namespace {

// A later start, from a thread of its own: the instance listening answers
// from this thread's event loop.
bool handOverFromAnotherStart(const QString& socketPath, const QStringList& files) {
    std::atomic<bool> done{false};
    bool handed = false;
    std::thread start([&] {
        SingleInstance later(socketPath);
        handed = later.handOverOrListen(files);
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done.load(); }, 20000)) qWarning("the later start hangs");
    start.join();
    return handed;
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
  private slots:
    void laterStartHandsItsFilesOver() {
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("k.socket"));
        SingleInstance first(socket);
        QVERIFY(!first.handOverOrListen({}));
        QVERIFY(first.listening());
        QSignalSpy received(&first, &SingleInstance::filesReceived);

        const QString url = QStringLiteral("file:///drafts/LACE%20ONE.DES");
        QVERIFY(handOverFromAnotherStart(
            socket, {QStringLiteral("relative.wv"), QStringLiteral("/abs/b.wif"), url}));
        QTRY_COMPARE(received.count(), 1);
        const QStringList files = received.at(0).at(0).toStringList();
        QCOMPARE(files,
                 (QStringList{QDir::current().absoluteFilePath(QStringLiteral("relative.wv")),
                              QStringLiteral("/abs/b.wif"), url}));

        // A start without files only brings the window forward.
        QVERIFY(handOverFromAnotherStart(socket, {}));
        QTRY_COMPARE(received.count(), 2);
        QVERIFY(received.at(1).at(0).toStringList().isEmpty());
    }

    void leftOverSocketIsTakenOver() {
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("k.socket"));
        // A file where the socket should be: no instance answers there.
        QFile stale(socket);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        SingleInstance first(socket);
        QVERIFY(!first.handOverOrListen({QStringLiteral("a.wv")}));
        QVERIFY(first.listening());
        QSignalSpy received(&first, &SingleInstance::filesReceived);
        QVERIFY(handOverFromAnotherStart(socket, {QStringLiteral("/x/b.wv")}));
        QTRY_COMPARE(received.count(), 1);
    }

    void endedInstanceLeavesTheNextToListen() {
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("k.socket"));
        {
            SingleInstance first(socket);
            QVERIFY(!first.handOverOrListen({}));
        }
        SingleInstance second(socket);
        QVERIFY(!second.handOverOrListen({}));
        QVERIFY(second.listening());
    }

    void windowAddsTheFilesHandedToIt() {
        QTemporaryDir dir;
        const QString draft = dir.filePath(QStringLiteral("LACE.WV"));
        QVERIFY(QFile::copy(QStringLiteral(KORVANE_FIXTURES "/wv_full.wv"), draft));
        const QString socket = dir.filePath(QStringLiteral("k.socket"));
        SingleInstance first(socket);
        QVERIFY(!first.handOverOrListen({}));
        frmKRVXMain window;
        window.show();
        connect(&first, &SingleInstance::filesReceived, &window, &frmKRVXMain::OpenHandedPaths);
        const int before = window.jobList().count();
        QVERIFY(handOverFromAnotherStart(socket, {draft}));
        QTRY_COMPARE(window.jobList().count(), before + 1);
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
