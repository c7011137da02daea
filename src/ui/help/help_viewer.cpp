#include "ui/help/help_viewer.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QIcon>
#include <QKeySequence>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <array>

#include "batch/help_contexts.h"
#include "ui/icons.h"
#include "ui/translations.h"

namespace korvane::ui {

namespace {

struct HelpPage {
    int context;
    const char* page;
};

// One page per context number; the pages live in resources/help.
constexpr std::array<HelpPage, 23> kHelpPages{{
    {help::kUnsupportedFormat, "unsupported-format.html"},
    {1001, "prefs-general.html"},
    {1002, "file-properties.html"},
    {help::kConfirmPat5, "confirm-patternland.html"},
    {1005, "palette-file.html"},
    {1007, "prefs-patternland.html"},
    {1008, "select-draft.html"},
    {1010, "wif-colours.html"},
    {1012, "prefs-fiberworks.html"},
    {help::kConfirmPTL, "confirm-title.html"},
    {1014, "edit-description.html"},
    {1015, "des-palette.html"},
    {help::kOutputFilename, "output-filename.html"},
    {kHelpWifTab, "prefs-wif.html"},
    {help::kTooManyFiles, "too-many-files.html"},
    {help::kUnknownDialogError, "unexpected-error.html"},
    {help::kConversionFailed, "conversion-failed.html"},
    {3004, "web-browser.html"},
    {help::kPathTooLong, "path-too-long.html"},
    {help::kOutputNotReplaced, "output-not-replaced.html"},
    {help::kConfirmRemove, "remove-files.html"},
    {help::kRemoveCompanionEntry, "companion-in-list.html"},
    {help::kReplaceExisting, "replace-file.html"},
}};

constexpr const char* kContentsPage = "index.html";

// A page in the language of the window where it is translated
// (resources/help/LANG), else in English. Links between pages name the page
// alone, so a link followed from either folder comes here too.
QUrl LocalizedPage(const QString& page) {
    const QString language = CurrentLanguage();
    if (!language.isEmpty() && QFile::exists(QStringLiteral(":/help/%1/%2").arg(language, page)))
        return QUrl(QStringLiteral("qrc:/help/%1/%2").arg(language, page));
    return QUrl(QStringLiteral("qrc:/help/") + page);
}

QUrl PageUrl(const char* page) {
    return LocalizedPage(QLatin1String(page));
}

// Keeps every page of the resources in the window's language.
class HelpTextBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

  protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        QUrl url = name;
        if (url.scheme() == QLatin1String("qrc") && url.path().endsWith(QLatin1String(".html"))) {
            const QString fragment = url.fragment();
            url = LocalizedPage(url.fileName());
            url.setFragment(fragment);
        }
        QTextBrowser::doSetSource(url, type);
    }
};

QIcon NavigationIcon(const char* themeName, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QLatin1String(themeName),
                            QApplication::style()->standardIcon(fallback));
}

QIcon NavigationIcon(const char* themeName, const QIcon& fallback) {
    return QIcon::fromTheme(QLatin1String(themeName), fallback);
}

// A top-level window of its own: a toolbar over a browser of the pages.
class HelpBrowserWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(korvane::ui::HelpBrowserWindow)

  public:
    HelpBrowserWindow() : QWidget(nullptr, Qt::Window) {
        setObjectName(QStringLiteral("frmHelp"));
        setWindowIcon(AppIcon());
        // The program ends with its main window even while help is open.
        setAttribute(Qt::WA_QuitOnClose, false);

        browser_ = new HelpTextBrowser(this);
        browser_->setObjectName(QStringLiteral("txtHelp"));
        browser_->setAccessibleName(tr("Help page"));
        // Pages in the resources open here; web and mail links go to the
        // desktop's own programs.
        browser_->setOpenExternalLinks(true);
        // The pages link their style sheet for outside browsers; this browser
        // takes it as the default of every page.
        QFile css(QStringLiteral(":/help/help.css"));
        if (css.open(QIODevice::ReadOnly))
            browser_->document()->setDefaultStyleSheet(QString::fromUtf8(css.readAll()));

        auto* bar = new QToolBar(this);
        bar->setAccessibleName(tr("Help navigation"));
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QAction* back = bar->addAction(NavigationIcon("go-previous", QStyle::SP_ArrowBack),
                                       tr("&Back"), browser_, &QTextBrowser::backward);
        back->setShortcut(QKeySequence::Back);
        back->setEnabled(false);
        QAction* forward = bar->addAction(NavigationIcon("go-next", QStyle::SP_ArrowForward),
                                          tr("&Forward"), browser_, &QTextBrowser::forward);
        forward->setShortcut(QKeySequence::Forward);
        forward->setEnabled(false);
        QAction* contents =
            bar->addAction(NavigationIcon("go-home", DrawnCommandIcon(QStringLiteral("HLP"))),
                           tr("&Contents"), browser_, [this] { open(HelpContentsUrl()); });
        contents->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
        auto* close = new QAction(this);
        close->setShortcut(QKeySequence(Qt::Key_Escape));
        connect(close, &QAction::triggered, this, &QWidget::close);
        addAction(close);

        connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
        connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
        connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
            const QString title = browser_->documentTitle();
            setWindowTitle(title.isEmpty() || title == tr("Korvane Help")
                               ? tr("Korvane Help")
                               : tr("%1 - Korvane Help").arg(title));
        });

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(bar);
        layout->addWidget(browser_);
        resize(620, 560);
    }

    void open(const QUrl& url) {
        if (browser_->source() != url) browser_->setSource(url);
    }

    void present() {
        // A modal dialog blocks every window but its own: asked from inside
        // one, help opens as a window of that dialog so it can be read and
        // scrolled while the dialog waits.
        if (!windowHandle()) create();
        QWidget* modal = QApplication::activeModalWidget();
        windowHandle()->setTransientParent(modal && modal != this ? modal->windowHandle()
                                                                  : nullptr);
        if (isMinimized())
            showNormal();
        else
            show();
        raise();
        activateWindow();
    }

  private:
    QTextBrowser* browser_ = nullptr;
};

QPointer<HelpBrowserWindow> g_window;

HelpBrowserWindow& Window() {
    if (!g_window) g_window = new HelpBrowserWindow;
    return *g_window;
}

}  // namespace

QUrl HelpTopicUrl(int context) {
    for (const HelpPage& entry : kHelpPages) {
        if (entry.context == context) return PageUrl(entry.page);
    }
    return HelpContentsUrl();
}

QUrl HelpContentsUrl() {
    return PageUrl(kContentsPage);
}

void ShowHelpTopic(int context) {
    Window().open(HelpTopicUrl(context));
    Window().present();
}

void ShowHelpContents() {
    Window().open(HelpContentsUrl());
    Window().present();
}

QWidget* HelpWindow() {
    return g_window;
}

}  // namespace korvane::ui
