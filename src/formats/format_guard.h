#pragma once
// Runs the body of a reader or writer and turns whatever stops it into the
// draft's error fields, so that no exception leaves a reader or a writer:
//  - FileError: one of the eight file-error numbers and its text;
//  - FormatFailure: 32768 with the format's own message;
//  - CanceledFailure: 32769 "Canceled";
//  - anything else: 32768 "Unknown error reading file" / "... writing file".
// On every failure the status line is cleared.

#include <stdexcept>
#include <string>

#include "model/draft.h"

namespace korvane {

class FormatFailure : public std::runtime_error {
  public:
    explicit FormatFailure(const std::string& message) : std::runtime_error(message) {}
};

class CanceledFailure : public std::runtime_error {
  public:
    CanceledFailure() : std::runtime_error("Canceled") {}
};

enum class Direction { Reading, Writing };

// body() returns bool (its result) or void (true).
template <typename Body>
bool guardFormat(WV_File& draft, Direction direction, Body&& body);

// Non-template part: records the exception in flight on the draft.
void recordFailure(WV_File& draft, Direction direction);

template <typename Body>
bool guardFormat(WV_File& draft, Direction direction, Body&& body) {
    try {
        if constexpr (std::is_same_v<decltype(body()), void>) {
            body();
            return true;
        } else {
            return body();
        }
    } catch (...) {
        recordFailure(draft, direction);
        return false;
    }
}

// "NAME could not be opened." with the file name in capital letters.
std::string couldNotOpenMessage(const std::string& path);

}  // namespace korvane
