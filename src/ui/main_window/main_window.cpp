/*
 * Builds the converter's main window around one JobList. The constructor makes the model, then the
 * actions that the menus, toolbar and views reuse, then the views and status bar, and only then
 * reads the saved settings. Both views share the model and one selection model, and
 * UpdateCommandState enables each command from the list's size, the selection and whether a batch
 * is running. Drops onto either view pass through eventFilter. Closing stops a running batch or
 * asks before leaving unconverted files. Sizes given in twips become pixels through the window's
 * logical DPI.
 */
#include "ui/main_window/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "batch/help_contexts.h"
#include "ui/dialogs/prefs_dialog.h"
#include "ui/elided_label.h"
#include "ui/help/about_dialog.h"
#include "ui/help/help_viewer.h"
#include "ui/icons.h"
#include "ui/main_window/job_list_model.h"
#include "ui/main_window/main_window_status.h"
#include "ui/main_window/refresh_throttle.h"
#include "ui/message_box.h"
#include "ui/qt_settings_store.h"

namespace korvane::ui {

namespace {

// Notes that the application was told to quit (the desktop session ends),
// before the quit closes the windows.
class QuitWatcher : public QObject {
  public:
    // Holds a reference to the flag, which must outlive the watcher; here the flag is a member of
    // the window and the watcher is the window's child.
    QuitWatcher(bool& quitting, QObject* parent) : QObject(parent), quitting_(quitting) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning false lets the Quit event go on, so the flag only records it.
        if (watched == qApp && event->type() == QEvent::Quit) quitting_ = true;
        return false;
    }

  private:
    bool& quitting_;
};

// The smallest window, in twips.
constexpr double kMinWidthTwips = 5000;
// At 96 DPI the smallest window is 5000 × 96 / 1440 ≈ 333 by 3000 × 96 / 1440 = 200 pixels.
constexpr double kMinHeightTwips = 3000;
constexpr double kTwipsPerInch = 1440;
// "Files to Convert:" stands 60 twips from the left edge.
constexpr double kLabelIndentTwips = 60;

// A command's name for screen readers: its menu text without the access key
// mark and the dots of a command that asks more.
QString CommandName(const QAction& action) {
    // "&Add..." becomes "Add" and "Remo&ve All" becomes "Remove All".
    QString text = action.text();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1String("..."))) text.chop(3);
    return text;
}

}  // namespace

// host_ is given questions_ and the status panel, so both must come before it in the class's
// member order for this initializer to see them built.
frmKRVXMain::frmKRVXMain(std::unique_ptr<SettingsStore> store, QWidget* parent)
    : QMainWindow(parent),
      questions_(this),
      statusPanel_(std::make_unique<StatusPanel>()),
      host_(questions_, statusPanel_.get()),
      store_(std::move(store)) {
    setObjectName(QStringLiteral("frmKRVXMain"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setWindowIcon(AppIcon());
    // With no store passed in, the window reads and writes Qt's own settings.
    if (!store_) store_ = std::make_unique<QtSettingsStore>();
    host_.wifReadCompatHint =
        tr("To convert it, turn on %1.").arg(WifReadCompatPlace()).toStdString();

    // The model must exist before the views bind to it and before the status bar connects to its
    // row signals.
    model_ = new JobListModel(list_, this);
    createActions();
    // The menus place mnuFileExport_, mnuFilePrint_ and mnuWindowPreview_, so createActions must
    // have made them before this call.
    createMenus();
    createToolBar();
    createViews();
    createStatusBar();
    // Applied after the widgets are built; the sizes follow the logical DPI of the window.
    setMinimumSize(twipsToPixelsX(kMinWidthTwips), twipsToPixelsY(kMinHeightTwips));

    // A desktop session that ends closes the window without the exit
    // question: the session manager saves the session, then has the
    // application quit, which closes the window. A session only saved (the
    // user goes on working) asks again at the next close.
    qApp->installEventFilter(new QuitWatcher(sessionEnding_, this));

    // Settings are read only once every widget exists, and command state is set after them so that
    // it reflects the restored list.
    readSettings(*store_);
    UpdateCommandState();
}

// The model's destructor unregisters from list_. Left to QObject's child cleanup, which runs after
// this class's members are destroyed, it would reach a list that is already gone.
frmKRVXMain::~frmKRVXMain() {
    // The model stops listening before the list goes.
    delete model_;
    model_ = nullptr;
}

// An empty iconKey leaves the action without an icon; the object name lets tests and the toolbar
// table find the action.
QAction* frmKRVXMain::makeAction(const char* name, const QString& text, const QString& iconKey) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    if (!iconKey.isEmpty()) action->setIcon(CommandIcon(iconKey));
    return action;
}

void frmKRVXMain::createActions() {
    mnuFileOpen_ = makeAction("mnuFileOpen", tr("&Add..."), QStringLiteral("ADD"));
    // Ctrl+A adds files here rather than selecting all.
    mnuFileOpen_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuFileOpen_->setToolTip(tr("Add File(s)"));
    connect(mnuFileOpen_, &QAction::triggered, this, [this] { AddFiles(); });

    mnuFileRemove_ = makeAction("mnuFileRemove", tr("&Remove"), QStringLiteral("REM"));
    mnuFileRemove_->setShortcut(QKeySequence(Qt::Key_Delete));
    mnuFileRemove_->setToolTip(tr("Remove Selected File(s)"));
    connect(mnuFileRemove_, &QAction::triggered, this, [this] { RemoveSelected(); });

    mnuFileRemoveAll_ = makeAction("mnuFileRemoveAll", tr("Remo&ve All"));
    connect(mnuFileRemoveAll_, &QAction::triggered, this, [this] { RemoveAll(); });

    mnuFileConvert_ = makeAction("mnuFileConvert", tr("Begin &Conversion"), QStringLiteral("CNV"));
    mnuFileConvert_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuFileConvert_->setToolTip(tr("Begin Conversion"));
    connect(mnuFileConvert_, &QAction::triggered, this, [this] { ConvertFiles(); });

    mnuFileStop_ = makeAction("mnuFileStop", tr("&Stop Conversion"));
    // Stop takes the theme's process-stop icon, falling back to the style's stop icon rather than
    // a drawn one.
    mnuFileStop_->setIcon(QIcon::fromTheme(QStringLiteral("process-stop"),
                                           style()->standardIcon(QStyle::SP_BrowserStop)));
    // Escape stops a batch; UpdateCommandState disables Stop outside a batch, so Escape does
    // nothing then.
    mnuFileStop_->setShortcut(QKeySequence(Qt::Key_Escape));
    mnuFileStop_->setToolTip(tr("Stop after the current file"));
    connect(mnuFileStop_, &QAction::triggered, this, [this] { StopConversion(); });

    mnuFileExit_ = makeAction("mnuFileExit", tr("E&xit"));
    // Menu roles let a platform with an application menu move Exit, Preferences and About there.
    mnuFileExit_->setMenuRole(QAction::QuitRole);
    connect(mnuFileExit_, &QAction::triggered, this, &QWidget::close);

    mnuOptionsProperties_ = makeAction("mnuOptionsProperties", tr("Pr&operties..."));
    connect(mnuOptionsProperties_, &QAction::triggered, this, [this] { ShowFileProperties(); });
    mnuOptionsPrefs_ = makeAction("mnuOptionsPrefs", tr("Pr&eferences..."));
    mnuOptionsPrefs_->setMenuRole(QAction::PreferencesRole);
    connect(mnuOptionsPrefs_, &QAction::triggered, this, [this] { ShowPreferences(); });

    // A QActionGroup is exclusive by default, so checking one sort order unchecks the other.
    sortGroup_ = new QActionGroup(this);
    mnuWindowSortAcending_ =
        makeAction("mnuWindowSortAcending", tr("&Ascending"), QStringLiteral("SRA"));
    mnuWindowSortAcending_->setToolTip(tr("Sort Ascending"));
    connect(mnuWindowSortAcending_, &QAction::triggered, this, [this] { SortAscending(); });
    mnuWindowSortDescending_ =
        makeAction("mnuWindowSortDescending", tr("&Descending"), QStringLiteral("SRD"));
    mnuWindowSortDescending_->setToolTip(tr("Sort Descending"));
    connect(mnuWindowSortDescending_, &QAction::triggered, this, [this] { SortDescending(); });
    for (QAction* a : {mnuWindowSortAcending_, mnuWindowSortDescending_}) {
        a->setCheckable(true);
        sortGroup_->addAction(a);
    }

    viewGroup_ = new QActionGroup(this);
    mnuWindowViewIcons_ = makeAction("mnuWindowViewIcons", tr("&Icons"), QStringLiteral("VLI"));
    mnuWindowViewIcons_->setToolTip(tr("Icons"));
    connect(mnuWindowViewIcons_, &QAction::triggered, this, [this] { SetViewIcons(); });
    mnuWindowViewSmall_ =
        makeAction("mnuWindowViewSmall", tr("&Small Icons"), QStringLiteral("VSI"));
    mnuWindowViewSmall_->setToolTip(tr("Small Icons"));
    connect(mnuWindowViewSmall_, &QAction::triggered, this, [this] { SetViewSmallIcons(); });
    mnuWindowViewList_ = makeAction("mnuWindowViewList", tr("&List"), QStringLiteral("VLS"));
    mnuWindowViewList_->setToolTip(tr("List"));
    connect(mnuWindowViewList_, &QAction::triggered, this, [this] { SetViewList(); });
    mnuWindowViewDetail_ = makeAction("mnuWindowViewDetail", tr("&Details"), QStringLiteral("VDT"));
    mnuWindowViewDetail_->setToolTip(tr("Details"));
    connect(mnuWindowViewDetail_, &QAction::triggered, this, [this] { SetViewDetails(); });
    for (QAction* a :
         {mnuWindowViewIcons_, mnuWindowViewSmall_, mnuWindowViewList_, mnuWindowViewDetail_}) {
        a->setCheckable(true);
        viewGroup_->addAction(a);
    }

    mnuWindowArrangeIcons_ = makeAction("mnuWindowArrangeIcons", tr("&Arrange Icons"));
    connect(mnuWindowArrangeIcons_, &QAction::triggered, this, [this] { ArrangeIcons(); });

    // The window has no help context of its own, so F1 opens the list of topics.
    mnuHemlContents_ = makeAction("mnuHemlContents", tr("Korvane &Help"), QStringLiteral("HLP"));
    mnuHemlContents_->setShortcut(QKeySequence(Qt::Key_F1));
    connect(mnuHemlContents_, &QAction::triggered, this, [] { ShowHelpContents(); });
    mnuHelpAbout_ = makeAction("mnuHelpAbout", tr("&About Korvane"));
    mnuHelpAbout_->setMenuRole(QAction::AboutRole);
    // The About box is modal and lives on the stack only while exec() runs.
    connect(mnuHelpAbout_, &QAction::triggered, this, [this] {
        frmAbout about(this);
        about.exec();
    });

    createPreviewAction();
    createPaperActions();

    // Shortcuts work wherever the focus is in the window.
    for (QAction* a : findChildren<QAction*>()) {
        // Runs before createViews, so the Shift+F10 actions made there are not found here and keep
        // their widget-only context. Adding each action to the window keeps its shortcut working
        // even when the action sits only in the pop-up menu.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
}

void frmKRVXMain::createMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addActions({mnuFileOpen_, mnuFileRemove_, mnuFileRemoveAll_});
    file->addSeparator();
    file->addActions({mnuFileConvert_, mnuFileStop_});
    file->addSeparator();
    file->addActions({mnuFileExport_, mnuFilePrint_});
    file->addSeparator();
    file->addAction(mnuFileExit_);

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    options->addAction(mnuOptionsProperties_);
    options->addSeparator();
    options->addAction(mnuOptionsPrefs_);

    QMenu* window = menuBar()->addMenu(tr("&Window"));
    window->setObjectName(QStringLiteral("mnuWindow"));
    QMenu* sort = window->addMenu(tr("&Sort"));
    sort->setObjectName(QStringLiteral("mnuWindowSort"));
    sort->addActions({mnuWindowSortAcending_, mnuWindowSortDescending_});
    QMenu* view = window->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuWindowView"));
    view->addActions(
        {mnuWindowViewIcons_, mnuWindowViewSmall_, mnuWindowViewList_, mnuWindowViewDetail_});
    window->addSeparator();
    window->addAction(mnuWindowArrangeIcons_);
    window->addSeparator();
    window->addAction(mnuWindowPreview_);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(mnuHemlContents_);
    help->addSeparator();
    help->addAction(mnuHelpAbout_);

    // The list's pop-up menu, never in the menu bar.
    mnuPOpt_ = new QMenu(tr("lvwFiles"), this);
    mnuPOpt_->setObjectName(QStringLiteral("mnuPOpt"));
    mnuPOpt_->addActions({mnuFileOpen_, mnuFileRemove_});
    mnuPOpt_->addSeparator();
    mnuPOpt_->addAction(mnuOptionsProperties_);
    mnuPOpt_->addSeparator();
    mnuPOpt_->addAction(mnuFileConvert_);
    // The default action is drawn in bold; the double-click that opens the same dialog is wired in
    // createViews.
    mnuPOpt_->setDefaultAction(mnuOptionsProperties_);
}

void frmKRVXMain::createToolBar() {
    tlbKRVXToolbar_ = addToolBar(tr("Toolbar"));
    tlbKRVXToolbar_->setObjectName(QStringLiteral("tlbKRVXToolbar"));
    tlbKRVXToolbar_->setMovable(false);
    tlbKRVXToolbar_->setFloatable(false);
    tlbKRVXToolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tlbKRVXToolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    tlbKRVXToolbar_->setAccessibleName(tr("Toolbar"));
    // A null action marks a separator. The key becomes the button's object name.
    const struct {
        QAction* action;
        const char* key;
    } buttons[] = {{mnuFileConvert_, "CNV"},
                   {mnuFileStop_, "STP"},
                   {nullptr, nullptr},
                   {mnuFileOpen_, "ADD"},
                   {mnuFileRemove_, "REM"},
                   {nullptr, nullptr},
                   {mnuWindowViewIcons_, "VLI"},
                   {mnuWindowViewSmall_, "VSI"},
                   {mnuWindowViewList_, "VLS"},
                   {mnuWindowViewDetail_, "VDT"},
                   {nullptr, nullptr},
                   {mnuWindowSortAcending_, "SRA"},
                   {mnuWindowSortDescending_, "SRD"}};
    for (const auto& b : buttons) {
        if (!b.action) {
            tlbKRVXToolbar_->addSeparator();
            continue;
        }
        tlbKRVXToolbar_->addAction(b.action);
        // widgetForAction can return null, and then the button keeps Qt's default names.
        if (QWidget* w = tlbKRVXToolbar_->widgetForAction(b.action)) {
            w->setObjectName(QString::fromLatin1(b.key));
            // Screen readers name the button by its command and read its tip.
            w->setAccessibleName(CommandName(*b.action));
            w->setAccessibleDescription(b.action->toolTip());
        }
    }
    // After every button click the commands are looked at again.
    connect(tlbKRVXToolbar_, &QToolBar::actionTriggered, this, [this] { UpdateCommandState(); });
}

void frmKRVXMain::createViews() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    lblFiles_ = new QLabel(tr("Files to Convert:"), central);
    lblFiles_->setObjectName(QStringLiteral("lblFiles"));
    // 60 twips is 4 pixels at 96 DPI, used on all four sides of the label.
    const int indent = twipsToPixelsX(kLabelIndentTwips);
    lblFiles_->setContentsMargins(indent, indent, indent, indent);
    lblFiles_->setAccessibleName(lblFiles_->text());
    layout->addWidget(lblFiles_);

    stack_ = new QStackedWidget(central);
    lvwFiles_ = new QListView(stack_);
    lvwFiles_->setObjectName(QStringLiteral("lvwFiles"));
    lvwFiles_->setModel(model_);
    // Static movement keeps the icons in model order, since the list alone decides the order.
    lvwFiles_->setMovement(QListView::Static);
    lvwFiles_->setResizeMode(QListView::Adjust);
    lvwFiles_->setUniformItemSizes(true);

    lvwDetails_ = new QTreeView(stack_);
    lvwDetails_->setObjectName(QStringLiteral("lvwDetails"));
    lvwDetails_->setModel(model_);
    lvwDetails_->setRootIsDecorated(false);
    lvwDetails_->setUniformRowHeights(true);
    lvwDetails_->setItemsExpandable(false);
    lvwDetails_->setAllColumnsShowFocus(true);
    // One selection model for both views, so switching views keeps the selection.
    lvwDetails_->setSelectionModel(lvwFiles_->selectionModel());
    for (QWidget* view : {static_cast<QWidget*>(lvwFiles_), static_cast<QWidget*>(lvwDetails_)}) {
        view->setAccessibleName(tr("Files to Convert"));
        view->setAccessibleDescription(
            tr("The files to convert. Delete removes the selected files, the menu key opens "
               "their commands."));
    }
    QHeaderView* header = lvwDetails_->header();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    // ColumnHeaderClick counts columns from 1, so a click on Destination (logical section 2)
    // passes 3.
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int logical) { ColumnHeaderClick(logical + 1); });
    // The header turns its arrow on a click by itself; the list decides.
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this] { showSortMarks(); });

    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(lvwFiles_),
                                    static_cast<QAbstractItemView*>(lvwDetails_)}) {
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->setAcceptDrops(true);
        // Drag and drop events reach the viewport, not the view, so the filter sits there.
        view->viewport()->setAcceptDrops(true);
        view->viewport()->installEventFilter(this);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& pos) { showPopup(pos); });
        // The menu key opens the pop-up menu by itself; Shift+F10 too, at
        // the current entry.
        auto* popupKey = new QAction(view);
        popupKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
        // Widget context: Shift+F10 acts only in the view that has focus.
        popupKey->setShortcutContext(Qt::WidgetShortcut);
        view->addAction(popupKey);
        connect(popupKey, &QAction::triggered, this, [this, view] {
            // With no current entry the rectangle is invalid and the menu opens at the view's
            // top-left corner.
            const QRect current = view->visualRect(view->currentIndex());
            showPopup(current.isValid() ? current.center() : QPoint(0, 0));
        });
        // A press can change the selection before selectionChanged runs, so the commands are
        // checked again on each press too.
        connect(view, &QAbstractItemView::pressed, this, [this] { UpdateCommandState(); });
        connect(view, &QAbstractItemView::doubleClicked, this, [this] {
            // A double-click on empty space selects nothing and opens nothing.
            if (list_.selectedCount() > 0) ShowFileProperties();
        });
    }
    connect(lvwFiles_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { syncSelection(); });

    stack_->addWidget(lvwFiles_);
    stack_->addWidget(lvwDetails_);
    layout->addWidget(stack_, 1);
    createPreview(central);
}

void frmKRVXMain::createStatusBar() {
    statusLabel_ = new ElidedLabel(this);
    statusLabel_->setObjectName(QStringLiteral("stbKRVXStatusPanel1"));
    statusLabel_->setTextFormat(Qt::PlainText);
    // A minimum width of 1 lets the status bar shrink the label below its text width instead of
    // widening the window.
    statusLabel_->setMinimumWidth(1);
    statusLabel_->setAccessibleName(tr("Status"));
    progressLabel_ = new QLabel(this);
    progressLabel_->setObjectName(QStringLiteral("stbKRVXStatusProgress"));
    progressLabel_->setTextFormat(Qt::PlainText);
    progressLabel_->setAccessibleName(tr("Progress"));
    statusBar()->setObjectName(QStringLiteral("stbKRVXStatus"));
    statusBar()->addWidget(statusLabel_, 1);
    // The permanent progress label stays at the right edge.
    statusBar()->addPermanentWidget(progressLabel_);
    statusPanel_->setLabel(statusLabel_);
    // The last batch's summary stays until the list changes.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model_, signal, this, [this] {
            // A batch adds and removes no rows of its own accord, but the summary is only cleared
            // once no batch is running.
            if (summaryShown_ && !batchRunning_) {
                summaryShown_ = false;
                progressLabel_->clear();
            }
        });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        if (summaryShown_ && !batchRunning_) {
            summaryShown_ = false;
            progressLabel_->clear();
        }
    });
    // During a batch the panels and the window's events are refreshed five
    // times a second, not for every file.
    refreshThrottle_ = new RefreshThrottle([this] { refreshBatchDisplay(); }, 200, this);
    statusPanel_->setThrottle(refreshThrottle_);
}

QString frmKRVXMain::statusPanelText() const {
    return statusLabel_->text();
}

QString frmKRVXMain::progressText() const {
    return progressLabel_->text();
}

void frmKRVXMain::UpdateCommandState() {
    // For example, while a batch runs and a stop is already asked for, Stop, Convert, Remove and
    // Add are all off, and only Preferences stays on.
    const bool any = !list_.empty();
    const bool selected = list_.selectedCount() > 0;
    const bool idle = !batchRunning_;
    // While a batch runs, nothing may change the list or start another batch.
    mnuFileConvert_->setEnabled(any && idle);
    mnuFileRemoveAll_->setEnabled(any && idle);
    mnuFileRemove_->setEnabled(selected && idle);
    mnuOptionsProperties_->setEnabled(selected && idle);
    mnuFileOpen_->setEnabled(idle);
    mnuOptionsPrefs_->setEnabled(true);  // options, not the list: usable in a batch too
    // Stop is offered once per batch; after the request it is greyed out.
    mnuFileStop_->setEnabled(batchRunning_ && !stopRequested_);
    // Nothing is read while a batch writes files.
    mnuFilePrint_->setEnabled(selected && idle);
    mnuFileExport_->setEnabled(selected && idle);
}

void frmKRVXMain::closeEvent(QCloseEvent* event) {
    if (batchRunning_) {
        // The batch is deep in its work: stop it and close once it ended.
        closeAfterBatch_ = true;
        StopConversion();
        event->ignore();
        return;
    }
    // sessionEnding_ is set by QuitWatcher; isSavingSession() covers a close made while the
    // session is being saved.
    const bool sessionEnding = sessionEnding_ || qApp->isSavingSession();
    // An empty list closes without asking.
    if (!sessionEnding && !list_.empty()) {
        MessageBox box;
        box.text = tr("The selected files have not been converted.\rAre you sure you want to exit?")
                       .toStdString();
        box.title = kApplicationTitle;
        box.icon = MsgIcon::Question;
        box.buttons = MsgButtons::YesNo;
        // Anything but Yes, including dismissing the box, keeps the window open.
        if (MessageBoxes::show(this, box) != MsgResult::Yes) {
            event->ignore();
            return;
        }
    }
    // Settings are written only when the close goes ahead.
    writeSettings(*store_);
    event->accept();
}

void frmKRVXMain::changeEvent(QEvent* event) {
    // On becoming active again, for example after a dialog closes, the sort arrows and commands
    // are brought up to date.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        showSortMarks();
        UpdateCommandState();
    }
    QMainWindow::changeEvent(event);
}

bool frmKRVXMain::acceptsDrop(const QMimeData* mime) const {
    // Refused during a batch or without URLs; a single local file among the URLs is enough to
    // accept.
    if (batchRunning_ || !mime || !mime->hasUrls()) return false;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) return true;
    return false;
}

bool frmKRVXMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // DragEnter and DragMove events derive from QDropEvent, so the cast holds for both
            // cases.
            auto* drag = static_cast<QDropEvent*>(event);
            if (acceptsDrop(drag->mimeData())) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            // The event is always consumed here, so the view never runs its own drag handling.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!acceptsDrop(drop->mimeData())) {
                drop->ignore();
                return true;
            }
            // The URLs as sent, escapes and all: a name that is not UTF-8
            // keeps its bytes.
            std::vector<std::string> paths;
            // Non-local URLs are left out of the paths.
            for (const QUrl& url : drop->mimeData()->urls())
                if (url.isLocalFile())
                    paths.push_back(url.toString(QUrl::FullyEncoded).toStdString());
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            AddPaths(paths);
            return true;
        }
        default:
            // Other events on the viewports go on as usual.
            return QMainWindow::eventFilter(watched, event);
    }
}

int frmKRVXMain::twipsToPixelsX(double twips) const {
    // 1440 twips are one inch: at 96 DPI, 1440 twips give 96 pixels.
    return qRound(twips * logicalDpiX() / kTwipsPerInch);
}

int frmKRVXMain::twipsToPixelsY(double twips) const {
    return qRound(twips * logicalDpiY() / kTwipsPerInch);
}

double frmKRVXMain::pixelsToTwipsX(int pixels) const {
    // The inverse, rounded to whole twips: 96 pixels at 96 DPI give 1440.
    return qRound(pixels * kTwipsPerInch / logicalDpiX());
}

double frmKRVXMain::pixelsToTwipsY(int pixels) const {
    // Same as pixelsToTwipsX, using the vertical DPI.
    return qRound(pixels * kTwipsPerInch / logicalDpiY());
}

}  // namespace korvane::ui
