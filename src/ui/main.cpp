// korvane: the window. Files given as arguments (paths or file URLs, as a
// file manager passes them) go into the job list; when the window is open
// already, they go into its list instead.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ui/main_window/main_window.h"
#include "ui/single_instance.h"
#include "ui/translations.h"

namespace {

// The ID of the installed desktop file: the window groups with its launcher.
constexpr const char* kDesktopFileName = "org.korvane.Korvane";

bool hasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0 &&
        std::strncmp(platform, "wayland", 7) != 0)
        return true;  // offscreen, vnc, eglfs, ...: no desktop display needed
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

void setNames() {
    QCoreApplication::setApplicationName(QStringLiteral("Korvane"));
    QCoreApplication::setOrganizationName(QStringLiteral("Korvanex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
}

// --help, --version and the files; "--" ends the options. On --help,
// --version or a wrong option, process() answers and ends the program.
QStringList filesOfCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main",
                                    "Converts hand-weaving drafts between file formats.\n"
                                    "When Korvane is open already, the files go into its list."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("main", "Drafts or folders of drafts to add to the list."),
        QStringLiteral("[FILE|FOLDER...]"));
    parser.process(app);
    return parser.positionalArguments();
}

// The file arguments as given: every argument but the options before "--"
// (the parser has refused any option it does not know) and the first "--".
std::vector<std::string> fileArguments(int argc, char** argv) {
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.size() > 1 && argument[0] == '-') continue;
        files.push_back(argument);
    }
    return files;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!hasDisplay()) {
        // --help and --version need no display.
        QCoreApplication app(argc, argv);
        setNames();
        filesOfCommandLine(app);
        std::fputs(
            "korvane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
            "Korvane is a desktop program; without a display, convert with korvane-convert,\n"
            "for example: korvane-convert --to wif LACE.DES (korvane-convert --help for more).\n",
            stderr);
        return 2;
    }
    Q_INIT_RESOURCE(korvane);
    QApplication app(argc, argv);
    setNames();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    korvane::ui::InstallTranslations(korvane::ui::UserLocale());
    const QStringList files = filesOfCommandLine(app);

    korvane::ui::SingleInstance instance(korvane::ui::SingleInstance::DefaultSocketPath());
    if (instance.handOverOrListen(files)) return 0;

    korvane::ui::frmKRVXMain window;
    window.show();
    QObject::connect(&instance, &korvane::ui::SingleInstance::filesReceived, &window,
                     &korvane::ui::frmKRVXMain::OpenHandedPaths);
    // The files as bytes from argv (QApplication took its own options out):
    // a file name need not be UTF-8.
    const std::vector<std::string> fileBytes = fileArguments(argc, argv);
    // Added once the window is on screen, so that a message about a file
    // stands over it.
    if (!fileBytes.empty())
        QTimer::singleShot(0, &window, [&window, fileBytes] { window.OpenPaths(fileBytes); });
    return app.exec();
}
