#include "tests/support/GameFixture.h"

namespace pelvane::test {

// The copy is Game's own, every member assigned as engine::Game declares it, all of it inlined
// here: compiled without the address sanitizer's checks of each load and store (GameCopy's
// options), where a player record's several hundred fields each cost a check on both sides,
// the copy of a game took nine tenths of a statistical test's time. Flattened, it leaves no
// out-of-line copy of a record's assignment behind, so the program's own code keeps its checked
// one; the heap blocks it copies (strings, byte images) still go through the sanitizer's checked
// memcpy.
__attribute__((flatten)) void CopyGame(engine::Game& game, const engine::Game& from) { game = from; }

}  // namespace pelvane::test
