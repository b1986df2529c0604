#include <cstdint>
#include <initializer_list>
#include <string>

#include "tests/support/GameFixture.h"

// The routines here read or copy a fixture's whole tables at every draw of a statistical test.
// They are compiled without the address sanitizer's check of each load and store (the build
// gives this file its options): a player record's several hundred fields, or a league's tens of
// thousands of strings, each cost a check, and those checks were most of such a test's time.
// Each is flattened, so that it leaves no out-of-line copy of a record's assignment or of a
// string's member behind: the program's own code keeps its checked ones. The heap blocks they
// copy (strings, byte images) still go through the sanitizer's checked memcpy.
namespace pelvane::test {

__attribute__((flatten)) void CopyGame(engine::Game& game, const engine::Game& from) { game = from; }

// The binding names every field of the record, so a field added to it stops this from compiling
// until it is looked at here too.
__attribute__((flatten)) bool SoundsUnset(const core::TeamSoundsRecord& record) {
    const auto& [raw, mark, sounds] = record;
    if (!raw.empty() || mark != 0) return false;
    for (const std::string& sound : sounds)
        if (!sound.empty()) return false;
    return true;
}

// The binding names every field, as above.
__attribute__((flatten)) bool RecordUnset(const core::RecordsBookRecord& record) {
    const auto& [raw, values, holders, teams, opponents, seasons] = record;
    if (!raw.empty()) return false;
    for (const std::int16_t value : values)
        if (value != 0) return false;
    for (const auto* texts : {&holders, &teams, &opponents, &seasons})
        for (const std::string& text : *texts)
            if (!text.empty()) return false;
    return true;
}

}  // namespace pelvane::test
