// A league game closed mid-game on the game window (the game is kept) and taken up again with
// "Resume Saved Game" posts what the same game played straight through posts: every file of
// the league folder, byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/shell/GameScreenFixture.h"
#include "tests/support/LeagueTablesImage.h"

namespace {

using namespace gamescreen_test;

using Files = std::map<std::string, std::string>;
using CloseAt = bool (*)(const engine::Game&);

// The sample league's first two teams as a league game, the user coaching the home side. With
// `closeAt`, the window is closed at the first decision where it holds ("End The Game In
// Progress?": Yes), and the game is resumed from "Resume Saved Game" and coached to its end.
// The league folder's files afterwards.
Files playLeagueGame(std::uint64_t seed, CloseAt closeAt) {
    SampleSession s(seed);
    platform::qt::ScopedScriptedDialogs dialogs;
    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    confirmTheGameSetup(start);
    start.GameScreenMedia = false;
    bool closed = false;
    // How far the game had come, as the stored game must keep it: a resumed game that counted
    // its plays from 0 would be taken for one at its first play.
    struct Progress {
        int plays = 0, lineChangeNote = 0;
        engine::Word lastCall{};
        bool operator==(const Progress&) const = default;
    };
    auto progressOf = [](const engine::Game& g) {
        return Progress{g.flow.PlayNumber, g.flow.LineChangeNotePlay, g.flow.LastPlayCall};
    };
    Progress atClose;
    start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        const engine::Game& g = game.context().game;
        if (closeAt == nullptr) {
            coachToTheEnd(w, game);
            return;
        }
        coachUntil(w, game, [&] { return closeAt(g); });
        ASSERT_FALSE(game.gameOver());
        closed = true;
        atClose = progressOf(g);
        w.close();
    };
    pickTheTeamsWhenAsked();
    shell::LEAGUEGAME(start.context());
    if (closeAt != nullptr) {
        EXPECT_TRUE(closed) << "the game ends before it is closed";
        if (!closed) return {};
        start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
            const Progress resumed = progressOf(game.context().game);
            EXPECT_TRUE(resumed == atClose)
                << "plays " << resumed.plays << " of " << atClose.plays << ", line-change note "
                << resumed.lineChangeNote << " of " << atClose.lineChangeNote << ", last call "
                << engine::Text(resumed.lastCall) << " of " << engine::Text(atClose.lastCall);
            coachToTheEnd(w, game);
        };
        onWindow<tools::ui::ResumeGameDialog>(
            [](tools::ui::ResumeGameDialog& choices) { choices.onGameDoubleClicked(0); });
        shell::RESUMEGAMEMENU(start.context());
    }
    EXPECT_TRUE(start.LastPosting().posted) << start.LastPosting().message;
    s.state.game->Sides.GameInProgress = false;
    return pelvane::test::FolderFileBytes(s.session.league.LeagueFolder);
}

bool someoneInTheBox(const engine::Game& g) {
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.box.PenaltyBoxSeconds[side][slot] > 0) return true;
    return false;
}

// Resumed, the game posts every file of the league folder as the game played straight through
// posts it, byte for byte.
void expectPostedAsStraight(CloseAt closeAt) {
    const Files straight = playLeagueGame(4243, nullptr);
    ASSERT_FALSE(straight.empty());
    const Files resumed = playLeagueGame(4243, closeAt);
    for (const auto& [name, bytes] : resumed)
        EXPECT_TRUE(straight.count(name) == 1) << name << " is posted by the resumed game only";
    for (const auto& [name, bytes] : straight) {
        const auto other = resumed.find(name);
        if (other == resumed.end()) {
            ADD_FAILURE() << name << " is posted by the straight game only";
            continue;
        }
        std::size_t at = 0;
        while (at < bytes.size() && at < other->second.size() && bytes[at] == other->second[at]) ++at;
        EXPECT_TRUE(other->second == bytes) << name << " differs from byte " << at << " (" << bytes.size()
                                            << " and " << other->second.size() << " bytes)";
    }
}

// Closed as the second period starts, after a penalty and an injury of the first; in the
// second with a player in the box; in the last five minutes, where the computer coach's late
// tactics and the late faceoffs' saves come in. Each its own test, so each runs on its own.
TEST(ResumedGame, PostsWhatTheGamePlayedStraightThroughPosts) {
    expectPostedAsStraight([](const engine::Game& g) {
        return g.clock.CurrentPeriod == 2 && g.specialTeams.PenaltySummaryCount >= 1;
    });
}

TEST(ResumedGame, WithAPlayerInTheBoxPostsWhatTheStraightGamePosts) {
    expectPostedAsStraight([](const engine::Game& g) {
        return g.clock.CurrentPeriod == 2 && g.clock.PeriodSecondsLeft < 900 && someoneInTheBox(g);
    });
}

TEST(ResumedGame, InTheLastFiveMinutesPostsWhatTheStraightGamePosts) {
    expectPostedAsStraight(
        [](const engine::Game& g) { return g.clock.CurrentPeriod == 3 && g.clock.PeriodSecondsLeft < 300; });
}

// Closed at a decision while a line change on the fly is under way: the resumed game goes on
// with the skaters of the change still coming on.
TEST(ResumedGame, DuringALineChangeOnTheFlyPostsWhatTheStraightGamePosts) {
    expectPostedAsStraight([](const engine::Game& g) { return g.marks.LineChangeUnderway[0] != 0; });
}

}  // namespace
