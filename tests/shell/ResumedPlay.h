#pragma once
// A seeded game of the shipped sample league played through the game window's own loop
// (GameCoach), each human side answering its decisions with "CPU" as a user may (and "Continue"
// to a computer's shooter waiting for it), and posted at its end; and the same game closed at some
// of its decisions and taken up again, once for each: kept as the window's close keeps it
// (season::SaveStoredGameNow into a copy of the league folder as it then stood), read back and put
// over freshly loaded teams by "Resume Saved Game" (shell::RESUMEGAMEMENU), then played on to its
// end and posted. What each showed step by step and the league's files after the posting, to be
// compared: a resumed game goes on exactly as the game played straight through.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/GameEventTally.h"
#include "core/league/League.h"
#include "core/records/SetupRecord.h"
#include "core/settings/EraTable.h"
#include "core/settings/PhraseTable.h"
#include "core/settings/Setup.h"
#include "engine/game/Game.h"
#include "tests/support/TempFolder.h"

namespace pelvane::test::resumed {

// Where a game is closed: the first decision offered to a human side at which this holds.
using CloseAt = std::function<bool(const engine::Game&)>;
// A kind of decision: whether the human decision the game stands at is one.
using DecisionTest = bool (*)(const engine::Game&);

struct PlayedGame {
    // One line per step of the window's loop: a human side's decision with its panel, buttons,
    // prompt and the last play shown; a computer's decision with the play-by-play it added; each
    // with the clock, the situation, the sides and the dice.
    std::vector<std::string> steps;
    // The step at which the game was closed and resumed; -1 when it was played straight through
    // (or never reached its closing point).
    int closedAtStep = -1;
    bool over = false;
    // Every file of the league folder after the posting, by name.
    std::map<std::string, std::string> files;
    // What the posting added to the session's tally of the games' events (fights, ...).
    core::GameEventTally events;
    // How many of the human decisions each DecisionTest asked for holds at, in their order.
    std::vector<int> decisions;
};

// A seed's game played straight through, and closed and resumed at each closing point asked for.
struct PlayedSeed {
    PlayedGame straight;
    // One per closing point, in their order; closedAtStep -1 where the game never reached it.
    std::vector<PlayedGame> resumed;
};

struct OneGame;

// The sample league, its phrases and the settings, loaded once; every game starts from a copy of
// the league as it stood then.
class ResumeBench {
public:
    ResumeBench();
    ResumeBench(const ResumeBench&) = delete;
    ResumeBench& operator=(const ResumeBench&) = delete;

    // A league game of the league's first two teams with dice seeded `seed`; `control` is each
    // side's "C" or "H"; played straight through and posted. For each of `closes`, the game is
    // also closed at the first human decision where it holds (kept as the window keeps it, from
    // the game as it stood), resumed with dice of another seed (as a later session of the
    // program has) and played on to its end and posted. With `tests`, the straight game's human
    // decisions each holds at are counted (PlayedGame::decisions).
    PlayedSeed Play(std::uint64_t seed, const core::PerSide<std::string>& control,
                    const std::vector<CloseAt>& closes, const std::vector<DecisionTest>* tests = nullptr);

    // What Play(seed, control, {}, &tests).straight.decisions would be, counted from the same game
    // played the same way, with nothing shown, kept or posted: a cheap look for the seeds that
    // reach a rare decision.
    std::vector<int> CountDecisions(std::uint64_t seed, const core::PerSide<std::string>& control,
                                    const std::vector<DecisionTest>& tests) const;

private:
    std::unique_ptr<OneGame> start(const std::filesystem::path& folder, std::uint64_t seed,
                                   const core::PerSide<std::string>& control, bool posted = true) const;
    std::filesystem::path newFolder();
    // The kept game in `folder` taken up again through "Resume Saved Game" and played on, its
    // steps appended to `played`.
    void resume(std::uint64_t seed, const std::filesystem::path& folder, PlayedGame& played, int reportSeen);

    TempFolder folder_;
    std::unique_ptr<core::EraTable> era_;
    core::League base_;
    core::PhraseTable phrases_;
    core::SetupRecord setup_;
    core::ProgramSoundsRecord sounds_;
    std::filesystem::path leagueCopy_;
    int visitor_ = 0, home_ = 0;
    int games_ = 0;
};

// Where the two games part: empty when the resumed game showed and posted what the straight game
// did, else the first step or file that differs, both ways.
std::string FirstDifference(const PlayedGame& straight, const PlayedGame& resumed);

}  // namespace pelvane::test::resumed
