/*
 * Builds the prefixes of standard-error messages from one program name held for the whole process,
 * and decides whether a file descriptor may be sent terminal control sequences.
 */
#include "cli/cli_message.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "cli/terminal_text.h"

namespace korvane {

namespace {
const char* program = "korvane-convert";
}  // namespace

void SetMessageProgram(const char* name) {
    program = name;
}

const char* MessageProgram() {
    return program;
}

std::string ProgramPrefix() {
    return std::string(program) + ": ";
}

std::string FileMessage(const std::string& path) {
    return ProgramPrefix() + TerminalText(path) + ": ";
}

bool TakesControlSequences(int fd) {
    // isatty returns 1 only for a terminal; an unset or empty TERM also counts as a terminal that
    // takes no control sequences.
    if (::isatty(fd) != 1) return false;
    const char* term = std::getenv("TERM");
    return term && *term && std::strcmp(term, "dumb") != 0;
}

}  // namespace korvane
