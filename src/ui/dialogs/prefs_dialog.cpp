/*
 * The preferences window. It has four tabs (general, Fiberworks, Patternland, WIF). The page
 * builders fill the controls from Options, and only accept writes them back, so a cancel leaves
 * the Options untouched. kTabs gives each tab its caption, tool tip, key and help context, and
 * tabChanged switches the dialog's help context to that of the current tab. An application-wide
 * event filter catches Ctrl+Tab and Ctrl+Shift+Tab in any widget of this window and cycles the
 * tabs; the constructor installs it and the destructor removes it. The directory box uses the
 * shared ValidatePath and FinishDirectory checks.
 */
#include "ui/dialogs/prefs_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "formats/format_table.h"
#include "ui/dialogs/folder_picker.h"
#include "ui/dialogs/output_fields.h"
#include "ui/help/help_viewer.h"
#include "ui/qt_path.h"

namespace korvane::ui {

namespace {

// caption and toolTip are source texts marked for frmPrefs' translation context, so tr() in the
// constructor finds their translations. key becomes the tab's data, and helpContext goes to
// setHelpContext when the tab is shown.
struct TabInfo {
    const char* caption;
    const char* key;
    const char* toolTip;
    int helpContext;
};

// Tabs in order; the page of tab n is fraPrefTabs<n>.
const TabInfo kTabs[] = {
    {QT_TRANSLATE_NOOP("korvane::ui::frmPrefs", "General"), "GEN",
     QT_TRANSLATE_NOOP("korvane::ui::frmPrefs", "Korvane Options"), 1001},
    {QT_TRANSLATE_NOOP("korvane::ui::frmPrefs", "Fiberworks"), "DES",
     QT_TRANSLATE_NOOP("korvane::ui::frmPrefs", "Fiberworks Import/Export Options"), 1012},
    {QT_TRANSLATE_NOOP("korvane::ui::frmPrefs", "Patternland"), "PAT5",
     QT_TRANSLATE_NOOP("korvane::ui::frmPrefs", "Patternland Import/Export Options"), 1007},
    {QT_TRANSLATE_NOOP("korvane::ui::frmPrefs", "WIF"), "WIF",
     QT_TRANSLATE_NOOP("korvane::ui::frmPrefs", "WIF Import/Export Options"), kHelpWifTab},
};
// kTabCount drives the constructor's loop, so its pages array must list the same number of pages
// in kTabs order.
constexpr int kTabCount = static_cast<int>(std::size(kTabs));

// The page is created without a parent; addTab later gives it the tab widget as parent. Example:
// newPage(1) is named "fraPrefTabs1".
QWidget* newPage(int number) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("fraPrefTabs%1").arg(number));
    return page;
}

}  // namespace

// The text matches the caption of chkWifReadCompat on the WIF page, without its "&". If that
// caption changes, this text must change with it.
QString WifReadCompatPlace() {
    return frmPrefs::tr(
        "Options \u25b8 Preferences \u25b8 WIF \u25b8 Read WIF files from other "
        "programs");
}

frmPrefs::frmPrefs(Options& options, Questions& questions, QWidget* parent)
    : HelpDialog(parent), options_(options), questions_(questions) {
    setObjectName(QStringLiteral("frmPrefs"));
    setWindowTitle(tr("Korvane Preferences"));
    // currentChanged is connected only after the tabs have been added, so the first tab's help
    // context is set directly here.
    setHelpContext(kTabs[0].helpContext);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabPrefTabs"));
    tabs_->setAccessibleName(tr("Preference pages"));
    // The builders run in kTabs order. They also create the member controls that accept reads, so
    // they must run before the dialog can be accepted.
    QWidget* pages[] = {generalPage(), fiberworksPage(), patternlandPage(), wifPage()};
    for (int i = 0; i < kTabCount; ++i) {
        tabs_->addTab(pages[i], tr(kTabs[i].caption));
        tabs_->setTabToolTip(i, tr(kTabs[i].toolTip));
        // Each tab carries its kTabs key as data; for example, the third tab carries "PAT5".
        tabs_->tabBar()->setTabData(i, QString::fromLatin1(kTabs[i].key));
    }
    tabs_->setCurrentIndex(0);
    connect(tabs_, &QTabWidget::currentChanged, this, &frmPrefs::tabChanged);

    QPushButton* ok = button(QStringLiteral("cmdOK"), tr("OK"));
    QPushButton* cancel = button(QStringLiteral("cmdCancel"), tr("Cancel"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmPrefs::accept);
    connect(cancel, &QPushButton::clicked, this, &frmPrefs::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttonRow({ok, cancel, helpButton()}));
    fixSizeAndCenter();

    // The dialog sees the keys of its controls first, for the tab keys.
    qApp->installEventFilter(this);
}

// The filter is installed on the application, so it must be removed here; otherwise the
// application would go on calling a destroyed dialog for its events.
frmPrefs::~frmPrefs() {
    qApp->removeEventFilter(this);
}

QWidget* frmPrefs::generalPage() {
    QWidget* page = newPage(1);
    cmbOutFormat_ = new QComboBox(page);
    cmbOutFormat_->setObjectName(QStringLiteral("cmbOutFormat"));
    FillFormatList(cmbOutFormat_);
    // A default format that the list does not offer leaves no item selected.
    SelectFormatByName(cmbOutFormat_, QString::fromStdString(FormatName(options_.DefOutFormat)));
    auto* label1 = new QLabel(tr("Default Output &Format"), page);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setBuddy(cmbOutFormat_);

    txtPath_ = new SelectAllLineEdit(FromPath(options_.DefOutPath), page);
    txtPath_->setObjectName(QStringLiteral("txtPath"));
    txtPath_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    connect(txtPath_, &SelectAllLineEdit::focusLost, this,
            [this] { ValidatePath(txtPath_, FromPath(options_.DefOutPath), questions_); });
    auto* label2 = new QLabel(tr("Default Output &Directory"), page);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setBuddy(txtPath_);
    auto* search = new QToolButton(page);
    search->setObjectName(QStringLiteral("cmdSearchPath"));
    search->setText(QStringLiteral("..."));
    search->setFocusPolicy(Qt::StrongFocus);  // a click takes the focus, as a button does
    search->setToolTip(tr("Select a folder"));
    connect(search, &QToolButton::clicked, this, &frmPrefs::browse);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtPath_, 1);
    pathRow->addWidget(search);

    // Each check box starts from its value in options_; the values go back only in accept.
    chkPromptForFilename_ =
        checkBox(page, "chkPromptForFilename", tr("Prompt For &Output Filenames"),
                 options_.PromptForFilename);
    chkPromptOverwrite_ = checkBox(page, "chkPromptOverwrite", tr("&Confirm Before Overwriting"),
                                   options_.PromptForOverwrite);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(label1);
    layout->addWidget(cmbOutFormat_);
    layout->addSpacing(6);
    layout->addWidget(label2);
    layout->addLayout(pathRow);
    layout->addSpacing(6);
    layout->addWidget(chkPromptForFilename_);
    layout->addWidget(chkPromptOverwrite_);
    layout->addStretch(1);
    return page;
}

QWidget* frmPrefs::fiberworksPage() {
    QWidget* page = newPage(2);
    chkPromptForDESDescription_ =
        checkBox(page, "chkPromptForDESDescription",
                 tr("Edit &Description When Exporting DES If Text Is Too Long"),
                 options_.PromptForDESDescription);
    chkPromptForPaletteFix_ =
        checkBox(page, "chkPromptForPaletteFix",
                 tr("&Warn If Color Palette May Cause Display Problems In Fiberworks"),
                 options_.PromptForDESPaletteFix);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(chkPromptForDESDescription_);
    layout->addWidget(chkPromptForPaletteFix_);
    layout->addStretch(1);
    return page;
}

QWidget* frmPrefs::patternlandPage() {
    QWidget* page = newPage(3);
    chkPromptForPat5Files_ = checkBox(page, "chkPromptForPat5Files",
                                      tr("&Prompt For All Files When Importing PWA And PWE"),
                                      options_.PromptForPat5Files);
    chkPromptforPTL_ =
        checkBox(page, "chkPromptforPTL", tr("Prompt For P&TL File When Importing PWV"),
                 options_.PromptforPTL);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(chkPromptForPat5Files_);
    layout->addWidget(chkPromptforPTL_);
    layout->addStretch(1);
    return page;
}

QWidget* frmPrefs::wifPage() {
    QWidget* page = newPage(4);
    chkWifReadCompat_ = checkBox(page, "chkWifReadCompat",
                                 tr("&Read WIF files from other programs"), options_.WifReadCompat);
    chkWifWriteCompat_ = checkBox(page, "chkWifWriteCompat", tr("&Write WIF for other programs"),
                                  options_.WifWriteCompat);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(chkWifReadCompat_);
    layout->addWidget(chkWifWriteCompat_);
    layout->addStretch(1);
    return page;
}

QCheckBox* frmPrefs::checkBox(QWidget* page, const char* objectName, const QString& caption,
                              bool value) {
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setChecked(value);
    return box;
}

// index is 0-based, while intCurrentTab_ is 1-based like the page names. A repeat of the current
// tab is ignored, and so is -1 (no tab). Example: moving to the WIF tab gives index 3, tab 4 and
// help context kHelpWifTab.
void frmPrefs::tabChanged(int index) {
    const int tab = index + 1;
    if (tab == intCurrentTab_ || index < 0) return;
    intCurrentTab_ = tab;
    setHelpContext(kTabs[index].helpContext);
}

bool frmPrefs::eventFilter(QObject* watched, QEvent* event) {
    // Returning false passes the event on unchanged; only key presses are considered.
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the whole application, so keys sent to widgets of other windows are passed
    // on.
    if (!widget || widget->window() != this) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    // Alt is not looked at.
    if (!(mods & Qt::ControlModifier)) return false;
    // Shift+Tab usually arrives as Key_Backtab, so both keys are checked.
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab) return false;
    const bool back = (mods & Qt::ShiftModifier) || key->key() == Qt::Key_Backtab;
    const int count = tabs_->count();
    // Adding count - 1 instead of subtracting 1 keeps the sum non-negative before %. Example: with
    // 4 tabs, going back from index 0 gives (0 + 3) % 4 = 3, the last tab, and going forward from
    // 3 gives 0.
    tabs_->setCurrentIndex((tabs_->currentIndex() + (back ? count - 1 : 1)) % count);
    // The key is consumed, so the focused control does not act on it as well.
    return true;
}

void frmPrefs::browse() {
    const QString chosen = BrowseForFolder(this, txtPath_->text());
    if (!chosen.isEmpty()) txtPath_->setText(chosen);
}

void frmPrefs::accept() {
    // The path is checked before options_ changes, so a missing directory falls back to the
    // DefOutPath that is still saved.
    ValidatePath(txtPath_, FromPath(options_.DefOutPath), questions_);
    hide();
    options_.DefOutPath = ToPath(FinishDirectory(txtPath_->text()));
    // DefOutFormat changes only when the selected name maps to a code; otherwise the old value
    // stays.
    if (const auto code = FormatCodeOfName(cmbOutFormat_->currentText().toStdString()))
        options_.DefOutFormat = *code;
    options_.PromptForFilename = chkPromptForFilename_->isChecked();
    options_.PromptForOverwrite = chkPromptOverwrite_->isChecked();
    options_.PromptForPat5Files = chkPromptForPat5Files_->isChecked();
    options_.PromptforPTL = chkPromptforPTL_->isChecked();
    options_.PromptForDESDescription = chkPromptForDESDescription_->isChecked();
    options_.PromptForDESPaletteFix = chkPromptForPaletteFix_->isChecked();
    options_.WifReadCompat = chkWifReadCompat_->isChecked();
    options_.WifWriteCompat = chkWifWriteCompat_->isChecked();
    HelpDialog::accept();
}

}  // namespace korvane::ui
