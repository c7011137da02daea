// libFuzzer target for one reader, chosen at build time by KORVANE_FUZZ_EXT
// (WV, WIF, WIFW, DES, PWV, PWA, PWE, PCL, PTL, DTX, WPO, PLM, TWA). The input is written to a file of
// that extension and read; a draft that reads is then written in every output
// format to /dev/null, so hostile drafts exercise the writers too.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "formats/dtx/dtx_reader.h"
#include "formats/plm/plm_reader.h"
#include "formats/twa/twa_reader.h"
#include "formats/wpo/wpo_reader.h"
#include "model/draft.h"

#ifndef KORVANE_FUZZ_EXT
#error "KORVANE_FUZZ_EXT must name the reader"
#endif

using namespace korvane;

namespace {

const std::string& inputPath() {
    static const std::string path = [] {
        char dir[] = "/tmp/korvane-fuzz-XXXXXX";
        if (!::mkdtemp(dir)) std::abort();
        return std::string(dir) + "/INPUT." KORVANE_FUZZ_EXT;
    }();
    return path;
}

bool read(WV_File& d, const std::string& path) {
    const std::string ext = KORVANE_FUZZ_EXT;
    if (ext == "WV") return d.loadWV1(path);
    if (ext == "WIF") return d.loadWIF11(path);
    if (ext == "WIFW") {
        d.host().options.WifReadCompat = true;
        d.host().options.WifWriteCompat = true;
        return d.loadWIF11(path);
    }
    if (ext == "DES") return d.loadPCW3(path);
    if (ext == "PWV") return d.loadPWV(path, "");
    if (ext == "PWA") return d.loadPAT5(path, "", "", "");
    if (ext == "PWE") return d.loadPAT5("", path, "", "");
    if (ext == "PCL") return d.loadPAT5("", "", path, "");
    if (ext == "PTL") return d.loadPAT5("", "", "", path);
    if (ext == "DTX") return loadDTX(d, path);
    if (ext == "WPO") return loadWPO(d, path);
    if (ext == "PLM") return loadPLM(d, path);
    if (ext == "TWA") return loadTWA(d, path);
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = inputPath();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);

    WV_File draft;  // silent host: the first draft, no questions answered yes
    if (read(draft, path)) {
        draft.saveWV1("/dev/null");
        draft.saveWIF11("/dev/null");
        draft.savePCW3("/dev/null");
        draft.savePAT5_PWA("/dev/null");
        draft.savePAT5_PWE("/dev/null");
        draft.savePAT5_PCL("/dev/null");
    }
    return 0;
}
