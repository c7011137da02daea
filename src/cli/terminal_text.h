#pragma once
// Text on its way to a terminal. Whatever comes from a file (names, draft
// descriptions, error texts that quote them) may hold control characters; a
// newline would forge a line of output and an escape sequence would reach the
// terminal, so every control character is shown escaped.

#include <string>

#include "model/cp1252.h"

namespace korvane {

// Control characters (C0, DEL and C1) as "\n", "\r", "\t", "\x1b" or
// "\u009b"; everything else as it stands. The text is UTF-8.
std::string EscapeControls(const std::string& utf8);

// Bytes for the terminal: UTF-8 (file names) is kept, anything else is read
// as Windows-1252; control characters escaped.
std::string TerminalText(const std::string& bytes);

// A message of the program: its carriage returns (line breaks of a message
// box) become blanks, then as TerminalText.
std::string DisplayText(std::string text);

// A text of a draft (Windows-1252), escaped for the terminal.
std::string DraftText(const std::string& bytes);

}  // namespace korvane
