#pragma once
// One window per user and display: a later start of korvane hands its files
// to the window already open, over a local socket in the user's runtime
// folder, and ends.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace korvane::ui {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // socketPath: where the running instance listens (DefaultSocketPath()
    // for the program; a path of their own for tests).
    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // $XDG_RUNTIME_DIR/korvane-DISPLAY.socket (the temporary folder with the
    // user's id when there is no runtime folder); DISPLAY names the display
    // the program shows its window on.
    static QString DefaultSocketPath();

    // Hands files (paths made absolute here, file URLs as they are) to the
    // instance already running: true when it took them, and this start has
    // nothing more to do. Otherwise this instance listens from now on, and
    // false. Two starts at the same moment are taken one after the other.
    bool handOverOrListen(const QStringList& files);

    // Whether this instance takes the files of later starts.
    bool listening() const;
    const QString& socketPath() const { return socketPath_; }

  signals:
    // Files handed over by a later start, in its order; empty when it was
    // started without files (the window then only comes to the front).
    void filesReceived(const QStringList& files);

  private:
    bool handOver(const QStringList& files);
    bool listen();
    void acceptConnection();

    QString socketPath_;
    QLocalServer* server_ = nullptr;
};

}  // namespace korvane::ui
