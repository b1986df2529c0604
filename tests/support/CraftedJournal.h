#pragma once
// A folder journal ("Hockey-Journal") as a killed save leaves it, its steps not yet made, written
// byte by byte as the journal's own format lays it out: what a league folder from anyone may
// hold. Each step writes its bytes at the start of the named file, or (with `temporary` given)
// puts that temporary file, beside it, in its place. Unfinished: without its commit mark.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bytes.h"
#include "platform/ChangedRanges.h"

namespace pelvane::test {

struct CraftedJournalStep {
    std::string name, bytes, temporary;
};

inline platform::Bytes CraftedJournal(const std::vector<CraftedJournalStep>& steps, bool finished = true) {
    platform::Bytes out = {'P', 'H', 'J', '2'};
    const auto number = [&](std::uint64_t v, int width) {
        for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto text = [&](const std::string& t) {
        number(t.size(), 2);
        out.insert(out.end(), t.begin(), t.end());
    };
    for (const CraftedJournalStep& step : steps) {
        const std::size_t start = out.size();
        out.push_back(step.temporary.empty() ? 2 : 3);
        text(step.name);
        if (step.temporary.empty()) {
            number(0, 8);
            number(step.bytes.size(), 4);
            out.insert(out.end(), step.bytes.begin(), step.bytes.end());
            number(0, 4);  // no old bytes: the file was shorter
        } else {
            text(step.temporary);
            number(step.bytes.size(), 8);
            number(
                platform::Crc32(reinterpret_cast<const std::uint8_t*>(step.bytes.data()), step.bytes.size()),
                4);
        }
        number(platform::Crc32(out.data() + start, out.size() - start), 4);
    }
    if (!finished) return out;
    const std::uint32_t whole = platform::Crc32(out.data(), out.size());
    out.push_back(0xEE);
    number(steps.size(), 4);
    number(whole, 4);
    out.insert(out.end(), {'D', 'O', 'N', 'E'});
    return out;
}

}  // namespace pelvane::test
