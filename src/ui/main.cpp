// korvane: the window. Files given as arguments (paths or file URLs, as a
// file manager passes them) go into the job list.

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/main_window/main_window.h"
#include "ui/translations.h"

namespace {

bool hasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0 &&
        std::strncmp(platform, "wayland", 7) != 0)
        return true;  // offscreen, vnc, eglfs, ...: no desktop display needed
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!hasDisplay()) {
        std::fputs(
            "korvane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
            "Korvane is a desktop program; without a display, convert with korvane-convert,\n"
            "for example: korvane-convert --to wif LACE.DES (korvane-convert --help for more).\n",
            stderr);
        return 2;
    }
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setOrganizationName(QStringLiteral("Korvanex"));
    QApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("korvane"));
    korvane::ui::InstallTranslations(korvane::ui::UserLocale());

    korvane::ui::frmKRVXMain window;
    window.show();
    const QStringList files = QApplication::arguments().mid(1);
    // Added once the window is on screen, so that a message about a file
    // stands over it.
    if (!files.isEmpty())
        QTimer::singleShot(0, &window, [&window, files] { window.AddPaths(files); });
    return app.exec();
}
