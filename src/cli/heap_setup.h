#pragma once
// How korvane-convert takes memory. A large draft is read into a few large
// blocks (the file's bytes, the index of its lines, the ends and picks, the
// text written), each used once: taken from fresh pages a page at a time,
// their page faults cost more than reading and converting the draft. The
// heap is made to hold them instead, grown ahead in one step and kept
// rather than handed back between blocks, on huge pages where the system
// offers them (transparent huge pages on request), so a block costs a fault
// per 2 MiB rather than per 4 KiB. Only address space is taken ahead: a
// page is memory only once it is written.

namespace korvane {

// Call once, first thing in main, before any thread starts.
void PrepareHeap();

}  // namespace korvane
