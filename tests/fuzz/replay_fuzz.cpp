// Feeds arbitrary bytes to the replay file reader: a damaged recording must be refused with
// one ReplayFileError, never crash, hang or read out of bounds. What it accepts must be a
// recording the game can use (places and clock never going back) and must read back the same
// once written out again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "replay/replay_file.h"

namespace {

std::string writtenOut(const Recording& r) {
    std::string text = replayHeader(r.seed, r.pacing);
    for (const tape::Entry& entry : r.entries) text += replayLine(entry);
    if (r.ended) text += replayEndLine(r.end, r.endCheck);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Recording r;
    try {
        r = parseRecording(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.qvr");
    } catch (const ReplayFileError&) {
        return 0;
    }
    int64_t clock = 0;
    for (std::size_t i = 0; i < r.entries.size(); ++i) {
        const tape::Entry& e = r.entries[i];
        if (i > 0 && e.at < r.entries[i - 1].at) __builtin_trap();
        if (e.kind == tape::Kind::CLOCK) {
            if (e.value < clock) __builtin_trap();
            clock = e.value;
        }
    }
    if (!r.entries.empty() && r.end < r.entries.back().at) __builtin_trap();

    const Recording again = parseRecording(writtenOut(r), "again.qvr");
    if (again.seed != r.seed || again.entries != r.entries || again.ended != r.ended || again.end != r.end ||
        again.endCheck != r.endCheck)
        __builtin_trap();
    return 0;
}
