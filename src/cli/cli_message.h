#pragma once
// Messages in the GNU form, "PROGRAM: FILE: message", each on one line of
// standard error; and whether standard error may take the control sequences
// of the progress line.

#include <string>

namespace korvane {

// The program that speaks: "korvane-convert" unless a program of its own (the
// thumbnailer) says otherwise, once, before any message.
void SetMessageProgram(const char* name);
const char* MessageProgram();

// "PROGRAM: " and "PROGRAM: FILE: ", the file's name made safe for a terminal.
std::string ProgramPrefix();
std::string FileMessage(const std::string& path);

// True when the file descriptor is a terminal that takes control sequences:
// TERM is set and is not "dumb".
bool TakesControlSequences(int fd);

}  // namespace korvane
