/*
 * Makes text from files printable on a terminal. The text is first turned into UTF-8, from
 * Windows-1252 where needed, and then every C0, DEL and C1 control is replaced by a visible
 * escape.
 */
#include "cli/terminal_text.h"

#include <cstdio>

#include "cli/json_dump.h"

namespace korvane {

std::string EscapeControls(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    char buf[8];
    // The scan is byte-wise: multi-byte UTF-8 passes through unchanged except the two-byte C1
    // sequences.
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b == '\n') {
            out += "\\n";
        } else if (b == '\r') {
            out += "\\r";
        } else if (b == '\t') {
            out += "\\t";
        } else if (b < 0x20 || b == 0x7F) {
            // e.g. ESC (0x1B) becomes "\x1b", five bytes with the NUL, which fits buf.
            std::snprintf(buf, sizeof buf, "\\x%02x", b);
            out += buf;
        } else if (b == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // U+0080..U+009F: the C1 controls, CSI among them
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(utf8[++i]));
            out += buf;
        } else {
            out.push_back(static_cast<char>(b));
        }
    }
    return out;
}

std::string TerminalText(const std::string& bytes) {
    // Invalid UTF-8 is taken as Windows-1252 and converted before escaping.
    return EscapeControls(IsValidUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes));
}

std::string DisplayText(std::string text) {
    // Carriage returns become blanks first, so they are not shown as "\r".
    for (char& c : text)
        if (c == '\r') c = ' ';
    return TerminalText(text);
}

std::string DraftText(const std::string& bytes) {
    // Draft text is always converted from Windows-1252, even when it is also valid UTF-8.
    return EscapeControls(Cp1252ToUtf8(bytes));
}

}  // namespace korvane
