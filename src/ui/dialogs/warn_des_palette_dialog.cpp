/*
 * Asks whether to reset the two DES palette entries that the DOS program uses for its menus, and
 * shows their present colours in two framed swatches. ask builds the dialog, paints the swatches
 * with setColors, adds the Stop button when a batch offers one, and runs it modally. Yes, No,
 * Escape and Stop all go through answer(), which records the choice and the state of "Don't show"
 * before closing, so boolAnswer and promptAgain are read after exec returns.
 */
#include "ui/dialogs/warn_des_palette_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/stop_button.h"

namespace korvane::ui {

namespace {

// Help topic id handed to setHelpContext for this dialog.
constexpr int kPaletteWarningHelp = 1015;

QFrame* swatch(QWidget* parent, const char* objectName, const QColor& color) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(objectName));
    frame->setFrameShape(QFrame::Box);
    // Without auto-fill the frame would not paint the Window colour set below.
    frame->setAutoFillBackground(true);
    // Each swatch is twice as wide as it is tall, and its height is two text lines: with a font
    // height of 15 pixels it is 60 by 30.
    const int side = parent->fontMetrics().height() * 2;
    frame->setFixedSize(side * 2, side);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, color);
    frame->setPalette(pal);
    return frame;
}

void paint(QFrame* frame, const ColorData& c) {
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, QColor(c.red, c.green, c.blue));
    frame->setPalette(pal);
}

}  // namespace

frmWarnDESPaletteFix::frmWarnDESPaletteFix(QWidget* parent) : HelpDialog(parent, false) {
    setObjectName(QStringLiteral("frmWarnDESPaletteFix"));
    setWindowTitle(tr("DES Color Palette"));
    setHelpContext(kPaletteWarningHelp);

    auto* warning = new QLabel(
        tr("The weaving you are converting has a color palette that redefines colors 7 and 8 "
           "(used for menus in the DOS version of Fiberworks). This palette may cause display "
           "problems when you load the file into the DOS version of Fiberworks. Do you want to "
           "reset the two colors below to white and black?"),
        this);
    warning->setObjectName(QStringLiteral("lblWarning"));
    warning->setWordWrap(true);
    warning->setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    auto* foreground = new QLabel(tr("New Color #7 (Normally White) :"), this);
    foreground->setObjectName(QStringLiteral("lblForeground"));
    auto* background = new QLabel(tr("New Color #8 (Normally Black):"), this);
    background->setObjectName(QStringLiteral("lblBackground"));
    shapeForeground_ = swatch(this, "shapeForeground", Qt::white);
    // Both swatches start white; setColors gives them the palette's real colours before the dialog
    // is shown.
    shapeBackground_ = swatch(this, "shapeBackground", Qt::white);
    auto* colors = new QGridLayout;
    colors->addWidget(foreground, 0, 0);
    colors->addWidget(shapeForeground_, 0, 1);
    colors->addWidget(background, 1, 0);
    colors->addWidget(shapeBackground_, 1, 1);
    colors->setColumnStretch(2, 1);

    chkDontShow_ = new QCheckBox(tr("Don't show this dialog again"), this);
    chkDontShow_->setObjectName(QStringLiteral("chkDontShow"));

    QPushButton* yes = button(QStringLiteral("cmdYes"), tr("&Yes"));
    QPushButton* no = button(QStringLiteral("cmdNo"), tr("&No"));
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, [this] { answer(true); });
    connect(no, &QPushButton::clicked, this, [this] { answer(false); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning);
    layout->addLayout(colors);
    layout->addWidget(chkDontShow_);
    layout->addLayout(buttonRow({yes, no, helpButton()}));
    fixSize();
    yes->setFocus();
}

void frmWarnDESPaletteFix::setColors(const ColorData& entry1, const ColorData& entry16) {
    // The foreground swatch (colour #7) takes entry16 and the background swatch (colour #8) takes
    // entry1.
    paint(shapeForeground_, entry16);
    paint(shapeBackground_, entry1);
}

void frmWarnDESPaletteFix::answer(bool yes) {
    answer_ = yes;
    // Read at the moment of answering, so a ticked box also counts for No, Escape and Stop.
    promptAgain_ = !chkDontShow_->isChecked();
    // The base reject is called directly, because this class's reject() calls answer() and would
    // loop.
    yes ? accept() : HelpDialog::reject();
}

// Escape is the No button.
void frmWarnDESPaletteFix::reject() {
    // Stop's button also lands here through dialog.reject(), so a stopped question answers No.
    answer(false);
}

PaletteFixAnswer frmWarnDESPaletteFix::ask(QWidget* parent, const ColorData& entry1,
                                           const ColorData& entry16) {
    frmWarnDESPaletteFix dialog(parent);
    dialog.setColors(entry1, entry16);
    StopOffer::addTo(dialog);
    dialog.exec();
    // Both values are copied out before the dialog goes out of scope.
    return {dialog.boolAnswer(), dialog.promptAgain()};
}

}  // namespace korvane::ui
