// Hostile files whose counts and sizes are as large as each format lets them
// be must not make korvane-convert hold more than the largest legal draft
// needs. Each file is read in a child process whose peak memory is measured.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/test_support.h"

using namespace korvane::test;

namespace {

// Peak resident memory in MiB of one `korvane-convert --dump path` run.
long peakMiBOfDump(const std::string& path) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::execl(KORVANE_CONVERT, KORVANE_CONVERT, "--dump", path.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss / 1024;
}

std::string wvHeader(int warp, int weft, int flags) {
    return Bytes().text("WV").u8(0).u8(100).u16(warp).u16(weft).u8(32).u8(64).u8(flags).str();
}

}  // namespace

TEST(Memory, HostileFilesStayWithinWhatALegalDraftNeeds) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
#endif
    TempDir dir;
    // Counts at their largest, sections missing, texts of 64 MiB without end.
    writeFile(dir.file("huge.wv"), wvHeader(65535, 65535, 0x06) + std::string(64 << 20, 'x'));
    // A WIF file of 64 MiB of one long line.
    writeFile(dir.file("huge.wif"), "[WIF]\r\nVersion=1.1\r\nDate=" + std::string(64 << 20, 'x'));
    // WIF files just under the size limit: nothing but sections, or short keys.
    std::string sections, keys;
    for (int i = 0; sections.size() < (11u << 20); ++i)
        sections += "[S" + std::to_string(i) + "]\r\n";
    for (int i = 0; keys.size() < (11u << 20); ++i) keys += "k" + std::to_string(i) + "=\r\n";
    writeFile(dir.file("sections.wif"), sections);
    writeFile(dir.file("keys.wif"), "[WIF]\r\n" + keys);
    // Just under the size limit of nothing but empty lines.
    writeFile(dir.file("empty_lines.wif"), std::string(12u << 20, '\n'));
    // A DES directory pointing far outside a small file.
    writeFile(dir.file("huge.des"), Bytes()
                                        .u16(1)
                                        .i32(80)
                                        .zeros(34)
                                        .fill(28, ' ')
                                        .u8s({255, 64})
                                        .u16(32767)
                                        .u16(32767)
                                        .u8(0)
                                        .u8s({0xFF, 0xFF, 0xFF})
                                        .u16(32767)
                                        .str());
    // Patternland counts at their largest: 32,767 picks of 255 harnesses.
    writeFile(dir.file("huge.pwe"), Bytes().u8(103).u8s({131, 17}).u8s({255, 64}).str());
    writeFile(dir.file("huge.pwv"), Bytes().u8(101).u8s({131, 17, 255, 64, 131, 17}).str());

    for (const char* name :
         {"huge.wv", "huge.wif", "sections.wif", "keys.wif", "huge.des", "huge.pwe", "huge.pwv"}) {
        const long mib = peakMiBOfDump(dir.file(name));
        EXPECT_LT(mib, 128) << name << " made korvane-convert hold " << mib << " MiB";
    }
    // Empty lines cost next to nothing beyond the file's own bytes.
    const long mib = peakMiBOfDump(dir.file("empty_lines.wif"));
    EXPECT_LT(mib, 4 * 12) << "12 MiB of empty lines made korvane-convert hold " << mib << " MiB";
}
