#include "ui/single_instance.h"

#include <unistd.h>

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMetaObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace korvane::ui {

namespace {

// What a later start sends: this tag, then the files as a QStringList; the
// running instance answers one byte once it has taken them.
constexpr quint32 kTag = 0x4B525631;  // "KRV1"
constexpr char kTaken = 'k';
constexpr int kTimeoutMs = 5000;

QString displayName() {
    const QString platform = QGuiApplication::platformName();
    QString name;
    if (platform == QLatin1String("wayland"))
        name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    else if (platform == QLatin1String("xcb"))
        name = qEnvironmentVariable("DISPLAY");
    if (name.isEmpty()) name = platform.isEmpty() ? QStringLiteral("none") : platform;
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    return name.replace(unsafe, QStringLiteral("_"));
}

QString absoluteArgument(const QString& argument) {
    const QUrl url(argument);
    if (url.isLocalFile() && argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return argument;
    return QFileInfo(argument).absoluteFilePath();
}

// A socket left by another user in a shared temporary folder is not ours to
// talk to.
bool ownedByUs(const QString& path) {
    const QFileInfo info(path);
    return !info.exists() || info.ownerId() == ::getuid();
}

}  // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultSocketPath() {
    const QString name = QStringLiteral("korvane-%1.socket").arg(displayName());
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime + QLatin1Char('/') + name;
    return QDir::tempPath() + QStringLiteral("/korvane-%1-%2").arg(::getuid()).arg(name);
}

bool SingleInstance::listening() const {
    return server_ && server_->isListening();
}

bool SingleInstance::handOverOrListen(const QStringList& files) {
    // The lock makes "is one running? else listen" one step between starts.
    QLockFile lock(socketPath_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(kTimeoutMs * 2);
    const bool locked = lock.tryLock(kTimeoutMs * 2);
    if (handOver(files)) return true;
    if (locked) listen();
    return false;
}

bool SingleInstance::handOver(const QStringList& files) {
    if (!QFileInfo::exists(socketPath_) || !ownedByUs(socketPath_)) return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(kTimeoutMs)) return false;
    QStringList absolute;
    for (const QString& file : files) absolute << absoluteArgument(file);
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << kTag << absolute;
    socket.write(message);
    if (!socket.waitForBytesWritten(kTimeoutMs)) return false;
    // Taken only once the window says so: a window that hangs gets no files,
    // and this start opens a window of its own instead.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(kTimeoutMs)) return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

bool SingleInstance::listen() {
    if (!ownedByUs(socketPath_)) return false;
    // Nobody answered on the socket: it is left over from an instance that
    // ended without removing it.
    QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    if (server_->listen(socketPath_)) return true;
    delete server_;
    server_ = nullptr;
    return false;
}

void SingleInstance::acceptConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream stream(socket);
            stream.startTransaction();
            quint32 tag = 0;
            QStringList files;
            stream >> tag >> files;
            if (!stream.commitTransaction()) return;  // the rest is still on its way
            if (tag != kTag) {
                socket->abort();
                return;
            }
            socket->putChar(kTaken);
            socket->flush();
            // From the event loop: the window may ask a question about a file
            // while this socket goes away.
            QMetaObject::invokeMethod(
                this, [this, files] { emit filesReceived(files); }, Qt::QueuedConnection);
        });
    }
}

}  // namespace korvane::ui
