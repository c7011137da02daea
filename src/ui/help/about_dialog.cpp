#include "ui/help/about_dialog.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "batch/help_contexts.h"
#include "ui/center_form.h"
#include "ui/help/copyright_dialog.h"
#include "ui/icons.h"
#include "ui/message_box.h"

namespace korvane::ui {

namespace {

// Help topic id of the message shown when no browser opened the home page.
constexpr int kHelpBrowserFailed = 3004;
// The About picture, a woven band, and the frame around it.
constexpr QSize kPictureSize(52, 150);
// Margin in pixels on each side of the picture, so the label is 56 by 154.
constexpr int kPictureMargin = 2;

// A message box of the About box: the program's title, OK, and the Help
// button of its topic (none for 0).
void ShowMessage(QWidget* parent, MsgIcon icon, const std::string& text, int helpContext) {
    MessageBox box;
    box.text = text;
    box.title = kApplicationTitle;
    box.icon = icon;
    box.helpContext = helpContext;
    MessageBoxes::show(parent, box);
}

QPushButton* Button(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Not auto-default, so Enter goes to OK, the only default button, whichever button has the
    // focus.
    button->setAutoDefault(false);
    return button;
}

QLabel* Label(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

QString VersionText() {
    // QStringLiteral needs a string literal, so the build must define KORVANE_VERSION as one.
    return QStringLiteral("Version ") + QStringLiteral(KORVANE_VERSION);
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      urlOpener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      sysInfoCandidates_(DefaultSystemInfoPrograms()),
      sysInfoPath_(qEnvironmentVariable("PATH")) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About %1").arg(QString::fromLatin1(kApplicationTitle)));

    auto* picture = Label("picAbout", QString(), this);
    picture->setPixmap(
        QIcon(QStringLiteral(":/about/about.svg")).pixmap(kPictureSize, devicePixelRatioF()));
    picture->setFixedSize(kPictureSize + QSize(2 * kPictureMargin, 2 * kPictureMargin));
    picture->setAlignment(Qt::AlignCenter);

    QLabel* title = Label("lblTitle", QString::fromLatin1(kApplicationTitle), this);
    QFont titleFont = title->font();
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    title->setFont(titleFont);
    QLabel* version = Label("lblVersion", VersionText(), this);
    QLabel* description = Label("lblDescription", tr("Hand Weaving File Conversion Utility"), this);
    QLabel* copyright =
        Label("lblAppCopy", tr("Copyright \u00a9 2026 The Korvane developers"), this);
    QLabel* disclaimer =
        Label("lblDisclaimer",
              tr("Korvane is provided as is, without warranty of any kind. Keep a copy of your "
                 "original drafts, and check every converted draft before you weave from it: "
                 "formats differ in what they can hold, and Korvane may shorten or leave out what "
                 "a format cannot store."),
              this);
    disclaimer->setWordWrap(true);
    QFont smallFont = disclaimer->font();
    // The disclaimer uses 85 percent of the label's font size: 10 points becomes 8.5.
    smallFont.setPointSizeF(smallFont.pointSizeF() * 0.85);
    disclaimer->setFont(smallFont);
    // These labels are selectable so their text can be copied; the title label is not.
    for (QLabel* label : {version, description, copyright, disclaimer})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("linSeparator"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    QPushButton* ok = Button("cmdOK", tr("OK"), this);
    ok->setDefault(true);
    QPushButton* copyrights = Button("cmdCopyright", tr("&Copyrights..."), this);
    QPushButton* homePage = Button("cmdHomePage", tr("&Korvane Homepage..."), this);
    QPushButton* sysInfo = Button("cmdSysInfo", tr("&System Info..."), this);
    // OK is the default button; Escape closes the box as OK does.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(copyrights, &QPushButton::clicked, this, &frmAbout::showCopyrights);
    connect(homePage, &QPushButton::clicked, this, &frmAbout::openHomePage);
    connect(sysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(title);
    texts->addWidget(version);
    texts->addSpacing(8);
    texts->addWidget(description);
    texts->addWidget(copyright);
    texts->addStretch();

    auto* linkButtons = new QHBoxLayout;
    linkButtons->addWidget(copyrights);
    linkButtons->addWidget(homePage);
    linkButtons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(12);
    // Column 0 holds the picture across all four rows. Column 2 puts OK at the top and System Info
    // at the bottom of the last row, and column 1 gets at least 320 pixels for the texts.
    layout->addWidget(picture, 0, 0, 4, 1, Qt::AlignTop);
    layout->addLayout(texts, 0, 1);
    layout->addWidget(ok, 0, 2, Qt::AlignTop);
    layout->addWidget(separator, 1, 1, 1, 2);
    layout->addLayout(linkButtons, 2, 1);
    layout->addWidget(disclaimer, 3, 1, Qt::AlignTop);
    layout->addWidget(sysInfo, 3, 2, Qt::AlignBottom);
    layout->setColumnMinimumWidth(1, 320);
    // SetFixedSize holds the box at its layout's size hint, so the wrapped disclaimer decides the
    // height and the user cannot resize the box.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ok->setFocus();
    adjustSize();
    // The box is sized first, so CenterForm places it at its final size.
    CenterForm(this);
}

void frmAbout::showCopyrights() {
    frmCopyright notices(this);
    // Modal over the About box; the call returns when the notices are closed.
    notices.exec();
}

void frmAbout::openHomePage() {
    // An empty opener counts as a failure, and so does an opener that returns false.
    if (urlOpener_ && urlOpener_(QUrl(QString::fromLatin1(kHomePage)))) return;
    ShowMessage(this, MsgIcon::Critical,
                tr("Could not open your default web browser.\r\nPlease make sure it is correctly "
                   "installed.")
                    .toStdString(),
                kHelpBrowserFailed);
}

void frmAbout::StartSysInfo() {
    // A true return means a viewer was started. Otherwise a message with no icon and no Help
    // button tells the user.
    if (StartSystemInfo(sysInfoCandidates_, sysInfoPath_)) return;
    ShowMessage(this, MsgIcon::None,
                tr("System Information Is Unavailable At This Time").toStdString(), 0);
}

}  // namespace korvane::ui
