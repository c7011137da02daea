#pragma once
// One weaving draft in memory: the record every reader fills and every writer
// writes. Readers and writers never throw: each returns true on success and on
// failure sets errorNumber and errorString.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/collections.h"
#include "model/host.h"

namespace korvane {

// The text up to its first NUL byte, the whole text when it has none. Texts
// of the record end there, as they do in the files that end them with a
// zero byte.
std::string textBeforeNul(const std::string& text);

class WV_File {
  public:
    static constexpr size_t kMaxDescription = 255;
    static constexpr size_t kMaxNotes = 5119;

    WV_File();
    explicit WV_File(Host& host);

    int32_t numWarp = 0;
    int32_t numWeft = 0;
    uint8_t numHarness = 0;
    uint8_t numTieUp = 0;
    bool hasColorPalette = false;
    bool hasDescription = false;
    bool hasNotes = false;
    bool hasTieUp = false;
    std::string notes;  // lines separated by CR LF; bytes as in the files (Windows-1252)
    std::optional<WeftCol> weft;
    std::optional<WarpCol> warp;
    std::optional<TieUpCol> tieUp;
    std::string description;
    std::optional<ColorCol> palette;
    int32_t errorNumber = 0;
    std::string errorString;
    // What a reader could not keep (one line each, e.g. "end 12: a second
    // shaft (5) dropped"), in the user's language and, like the texts they
    // quote, in Windows-1252 (lossLine()); empty when the file fitted the
    // record.
    std::vector<std::string> losses;

    // Property setters with the record's limits: 255 and 5119 characters. A
    // text in the record never holds a NUL: it ends at the first one.
    void setDescription(const std::string& text);
    void setNotes(const std::string& text);

    Host& host() { return *host_; }

    // Native .WV
    bool loadWV1(const std::string& strFName);
    bool saveWV1(const std::string& strFName);
    // WIF 1.1
    bool loadWIF11(const std::string& strFName);
    bool saveWIF11(const std::string& strFName);
    // Fiberworks PCW 3.x .DES
    bool loadPCW3(const std::string& strFName);
    bool savePCW3(const std::string& strFName);
    // Patternland 5.x
    bool loadPWV(const std::string& strPWVName, const std::string& strPTLName);
    bool loadPAT5(const std::string& strPat5PWAName, const std::string& strPat5PWEName,
                  const std::string& strPat5PCLName, const std::string& strPat5PTLName);
    bool savePAT5_PWA(const std::string& strFName);
    bool savePAT5_PWE(const std::string& strFName);
    bool savePAT5_PCL(const std::string& strFName);
    // Tie-up derivation from the lift plan, and two questions about a tie-up.
    int16_t buildTieUp(bool clear);
    int16_t countTieUp() const;
    int16_t checkTieUp() const;

    // Sets errorNumber and errorString.
    void setError(int32_t number, const std::string& text);

  private:
    Host ownHost_;
    Host* host_;
};

}  // namespace korvane
