#pragma once
// What a draft's readers and writers need of the program around them: the
// status line, the options, and the questions they may ask the user. The core
// never shows anything itself; the window, the command-line tool and the tests
// each supply their own Host.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/elements.h"

namespace korvane {

// The eight options, with their defaults.
struct Options {
    int16_t DefOutFormat = 4;  // WIF
    std::string DefOutPath;    // empty: each file's own directory
    bool PromptForOverwrite = true;
    bool PromptForFilename = false;
    bool PromptForPat5Files = true;
    bool PromptforPTL = true;
    bool PromptForDESDescription = true;
    bool PromptForDESPaletteFix = true;
    // Beyond the eight: WIF files from and for other programs (off by default).
    bool WifReadCompat = false;
    bool WifWriteCompat = false;
};

// Whether two sets of options read every file alike (the options of
// writing and of the questions aside).
bool ReadsAlike(const Options& a, const Options& b);

enum class MsgIcon { None, Information, Warning, Question, Critical };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };

// The answer of a box whose question nobody answers: OK, No, or Cancel.
MsgResult DefaultAnswer(MsgButtons buttons);

// A message box: text, title, icon, buttons and the help topic of its Help
// button (0: no Help button). The default button answers Enter, the escape
// button Escape and the window's close box; unset, they are the first button
// and the one of DefaultAnswer.
struct MessageBox {
    std::string text;
    std::string title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    int helpContext = 0;
    std::optional<MsgResult> defaultButton;
    std::optional<MsgResult> escapeButton;
};

// The button that Enter presses, and the one that Escape presses; a button
// the box does not have gives the unset choice.
MsgResult DefaultButton(const MessageBox& box);
MsgResult EscapeButton(const MessageBox& box);

// Answer of the description dialog of the DES writer.
struct DescriptionAnswer {
    bool canceled = true;
    bool dontShow = true;  // the new value of PromptForDESDescription ("box not ticked")
    std::string text;      // the edited description when not canceled
};

// Answer of the DES palette warning.
struct PaletteFixAnswer {
    bool answer = false;      // Yes: reset entries 1 and 16
    bool promptAgain = true;  // the new value of PromptForDESPaletteFix
};

// The questions a reader or writer may ask. Every answer blocks until given.
class Questions {
  public:
    virtual ~Questions() = default;
    virtual MsgResult messageBox(const MessageBox& box) = 0;
    // Draft choice of a DES file with several drafts: the message and the
    // untrimmed descriptions; returns the chosen 1-based position, or nothing
    // when the user cancelled. Help topic 1008.
    virtual std::optional<int> chooseDraft(const std::string& message,
                                           const std::vector<std::string>& descriptions) = 0;
    // A description longer than DES allows. Help topic 1014.
    virtual DescriptionAnswer editDescription(const std::string& outputFileName,
                                              const std::string& description) = 0;
    // A palette whose entry 1 is not black or entry 16 not white. Help topic 1015.
    virtual PaletteFixAnswer askPaletteFix(const ColorData& entry1, const ColorData& entry16) = 0;
};

// Answers every question without asking: OK, No or Cancel for message boxes,
// the first draft, the description cut to its limit, the palette unchanged.
class SilentQuestions : public Questions {
  public:
    MsgResult messageBox(const MessageBox& box) override;
    std::optional<int> chooseDraft(const std::string&, const std::vector<std::string>&) override;
    DescriptionAnswer editDescription(const std::string&, const std::string&) override;
    PaletteFixAnswer askPaletteFix(const ColorData&, const ColorData&) override;
};

// Where the status line is shown. show() also lets the window react.
class StatusSink {
  public:
    virtual ~StatusSink() = default;
    virtual void show(const std::string& panelText) = 0;
};

// The program as the core sees it.
class Host {
  public:
    Host();
    Host(Questions& questions, StatusSink* status);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Options options;
    // The line a box about a refused WIF file gains when the file reads as
    // WIF from other programs: where the program turns WifReadCompat on (the
    // window its menu, korvane-convert its flag). Empty: no line.
    std::string wifReadCompatHint;
    // "Converting NAME" while the driver works on an entry.
    std::string StatusText;

    // Shows text + " -- " + StatusText, or StatusText alone for an empty text.
    void ShowStatus(const std::string& text);
    Questions& questions() { return *questions_; }
    void setQuestions(Questions& q) { questions_ = &q; }
    void setStatusSink(StatusSink* s) { status_ = s; }

  private:
    SilentQuestions silent_;
    Questions* questions_;
    StatusSink* status_ = nullptr;
};

}  // namespace korvane
