// The engine tests' fixture reuses the league, game and era table an earlier fixture gave back;
// whatever that one changed, the next must hold exactly what a new one holds, or one draw of a
// statistical test would leak into the next.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/support/GameFixture.h"
#include "tests/support/MarkupNames.h"

namespace game_fixture_reuse_test {

namespace {

using pelvane::test::GameFixture;
namespace markup = pelvane::test::markup;

// For each case one fixture is built, changed and destroyed, and a second one is then compared
// with a newly built league and game. Since each case touches a different part, the name printed
// on a failure tells which part was not put back.
TEST(GameFixtureReuse, AFixtureAfterOneThatChangedAnythingHoldsWhatANewOneHolds) {
    const struct {
        const char* what;
        std::function<void(GameFixture&)> change;
    } cases[] = {
        {"a team's sound",
         [](GameFixture& f) { f.league.TeamSounds[5].sound(2, 3) = markup::kCity + ".WAV"; }},
        {"the last team's last sound",
         [](GameFixture& f) { f.league.TeamSounds.back().Sounds.back() = markup::kNickname; }},
        {"a team's sounds mark", [](GameFixture& f) { f.league.TeamSounds[7].SoundsMark = 155; }},
        {"a team's raw sounds", [](GameFixture& f) { f.league.TeamSounds[9].raw.assign(40, 0x41); }},
        {"the sound table's size", [](GameFixture& f) { f.league.TeamSounds.resize(3); }},
        {"the teams",
         [](GameFixture& f) {
             // Both the length and an entry that survives the shrinking are changed, so putting
             // back the size alone would still leave the city behind.
             f.league.Teams.resize(3);
             f.league.Teams[1].City = markup::kCity;
         }},
        {"the players",
         [](GameFixture& f) {
             // Index 1 is the last one left after the resize to two.
             f.league.Players.resize(2);
             f.league.Players[1].LastName = markup::kLast2;
         }},
        {"a records entry's holder",
         [](GameFixture& f) { f.league.Records.Record(50, 3).RecordHolders[4] = markup::kFull2Utf8; }},
        {"a records entry's season",
         [](GameFixture& f) { f.league.Records.Record(59, 2).RecordSeasons[0] = "1931"; }},
        {"a records entry's value",
         [](GameFixture& f) { f.league.Records.Record(1, 2).RecordValues[0] = 7; }},
        {"a records entry's raw", [](GameFixture& f) { f.league.Records.Record(400, 3).raw.assign(5, 1); }},
        {"the rules",
         [](GameFixture& f) {
             // Must differ from the {3, 20} every fixture sets, or a format left over would look
             // like a correct one.
             f.league.Rules.LeagueRules.PeriodFormat = {4, 15};
         }},
        {"the league year", [](GameFixture& f) { f.league.CalendarYear = 1931; }},
        {"the game",
         [](GameFixture& f) {
             // A text line and a plain counter, both looked at below, so a reset that reaches just
             // one of them fails.
             f.game->pbp.PbpLines[1] = markup::kFull1Utf8;
             f.game->flow.PlayNumber = 9;
         }},
        {"the era table", [](GameFixture& f) { f.era->forYear(1990).ProGoalsPerGame = 3.5; }},
    };
    // These two are built directly and never pass through a fixture, so no reuse can have touched
    // them; they give the expected values for most checks below.
    const auto fresh = std::make_unique<core::League>();
    fresh->Rules.LeagueRules.PeriodFormat = {3, 20};  // as every fixture sets it
    const auto freshGame = std::make_unique<engine::Game>();
    for (const auto& c : cases) {
        {
            // The inner scope matters: the changed fixture has to be destroyed, and so give its
            // objects back, before the next one is built. With both alive at once the second could
            // not reuse what the first one changed, and the comparison would prove nothing.
            GameFixture changed(1);
            c.change(changed);
        }
        GameFixture next(2);
        // An ASSERT, because the loop below indexes this table up to the fresh one's size; after
        // the resize(3) case a table left short would be read past its end.
        ASSERT_EQ(next.league.TeamSounds.size(), fresh->TeamSounds.size()) << c.what;
        for (std::size_t t = 0; t < fresh->TeamSounds.size(); ++t) {
            const core::TeamSoundsRecord& seen = next.league.TeamSounds[t];
            EXPECT_EQ(seen.Sounds, fresh->TeamSounds[t].Sounds) << c.what << ", team " << t;
            EXPECT_EQ(seen.SoundsMark, 0) << c.what << ", team " << t;
            EXPECT_TRUE(seen.raw.empty()) << c.what << ", team " << t;
        }
        // Goes through every category in kinds 2 and 3, not just the four entries the cases write
        // to, so damage to a neighbouring entry shows as well. Categories count from 1.
        for (int category = 1; category <= core::RecordsBook::kCategories; ++category)
            for (int kind = 2; kind <= 3; ++kind) {
                const core::RecordsBookRecord& seen = next.league.Records.Record(category, kind);
                const core::RecordsBookRecord& asNew = fresh->Records.Record(category, kind);
                EXPECT_TRUE(seen.raw == asNew.raw && seen.RecordValues == asNew.RecordValues &&
                            seen.RecordHolders == asNew.RecordHolders &&
                            seen.RecordTeams == asNew.RecordTeams &&
                            seen.RecordOpponents == asNew.RecordOpponents &&
                            seen.RecordSeasons == asNew.RecordSeasons)
                    << c.what << ", records entry " << category << "/" << kind;
            }
        EXPECT_EQ(next.league.Teams.size(), fresh->Teams.size()) << c.what;
        // The size check above lets the test run on after a mismatch, so entry 1 is read only if
        // the table reaches that far.
        if (next.league.Teams.size() > 1) {
            EXPECT_EQ(next.league.Teams[1].City, fresh->Teams[1].City) << c.what;
        }
        EXPECT_EQ(next.league.Players.size(), fresh->Players.size()) << c.what;
        EXPECT_EQ(next.league.Rules.LeagueRules.PeriodFormat, fresh->Rules.LeagueRules.PeriodFormat)
            << c.what;
        EXPECT_EQ(next.league.CalendarYear, fresh->CalendarYear) << c.what;
        EXPECT_EQ(next.game->pbp.PbpLines[1], freshGame->pbp.PbpLines[1]) << c.what;
        EXPECT_EQ(next.game->flow.PlayNumber, 0) << c.what;
        // 1990 is the year the era case sets to 3.5; a table as new holds 0 there.
        EXPECT_EQ(next.era->forYear(1990).ProGoalsPerGame, 0.0) << c.what;
        // Stops after the first case that fails, so the report names the change that leaked and
        // later cases do not repeat it.
        if (HasFailure()) return;
    }
}

}  // namespace

}  // namespace game_fixture_reuse_test
