// One start of a window, timed by process_bench as a whole process:
//
//   window_bench --empty   an empty Qt Widgets window: ends once it is painted
//   window_bench FILE      the Korvane window started with FILE, as the
//                          program starts it: ends once the list holds the
//                          file and the preview shows its draft, painted
//
// Settings are kept in memory, so every start is a first start.

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <memory>

#include "batch/settings.h"
#include "ui/main_window/main_window.h"
#include "ui/preview/preview_pane.h"

namespace {

// Quits the program once it has been painted.
class EmptyWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    if (!empty) Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setOrganizationName(QStringLiteral("Korvanex"));
    if (empty) {
        EmptyWindow window;
        window.resize(800, 600);
        window.show();
        return app.exec();
    }

    using korvane::ui::frmKRVXMain;
    using korvane::ui::PreviewPane;
    frmKRVXMain window(std::make_unique<korvane::MemorySettingsStore>());
    window.show();
    // What a desktop does for a window that starts: give it the focus (a
    // bare X server without a window manager gives none).
    window.activateWindow();
    const QStringList files = QApplication::arguments().mid(1);
    int status = 1;
    PreviewPane* pane = window.previewPane();
    QObject::connect(pane, &PreviewPane::updated, &window, [&] {
        if (pane->shownPath().isEmpty()) return;
        status = pane->picture().isNull() ? 1 : 0;
        window.repaint();
        app.quit();
    });
    QTimer::singleShot(0, &window, [&window, files] {
        std::vector<std::string> paths;
        for (const QString& file : files) paths.push_back(file.toStdString());
        window.OpenPaths(paths);
    });
    app.exec();
    return status;
}
