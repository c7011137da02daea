#pragma once
// frmWarnDESPaletteFix, the warning that a palette redefines the colours that
// the DOS Fiberworks uses for its menus, with the two colours shown and the
// offer to reset them to white and black. It opens where the desktop places
// new windows.
//
// Use: frmWarnDESPaletteFix::ask(mainWindow, entry1, entry16) gives the
// PaletteFixAnswer the DES writer expects (Yes: reset; promptAgain: false
// when "Don't show" was ticked).

#include <QDialog>

#include "model/elements.h"
#include "model/host.h"
#include "ui/help/help_dialog.h"

class QCheckBox;
class QFrame;

namespace korvane::ui {

class frmWarnDESPaletteFix : public HelpDialog {
    Q_OBJECT
  public:
    explicit frmWarnDESPaletteFix(QWidget* parent = nullptr);

    // Colour #7 shows palette entry 16, colour #8 palette entry 1.
    void setColors(const ColorData& entry1, const ColorData& entry16);

    bool boolAnswer() const { return answer_; }
    bool promptAgain() const { return promptAgain_; }

    static PaletteFixAnswer ask(QWidget* parent, const ColorData& entry1, const ColorData& entry16);

  private:
    void answer(bool yes);
    void reject() override;

    QFrame* shapeForeground_ = nullptr;
    QFrame* shapeBackground_ = nullptr;
    QCheckBox* chkDontShow_ = nullptr;
    bool answer_ = false;
    bool promptAgain_ = true;
};

}  // namespace korvane::ui
