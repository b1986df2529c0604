#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "season/GamePosting.h"
#include "season/PostGameInjuries.h"
#include "support/SideFixture.h"
#include "support/TempFolder.h"

namespace {

TEST(InjuryReturnDate, CountsDaysAndNeverWrapsIntoSeptember) {
    struct Case {
        int month, day, out;
        int wantMonth;  // the day is checked where no draw decides it
        int wantDay;
    };
    const Case cases[] = {
        {3, 10, 4, 3, 14},     // within the month
        {3, 5, 35, 4, 10},     // a month and five days
        {12, 20, 30, 12, 28},  // past August: back on the season's last days, not next September
        {11, 25, 90, 12, 28},
    };
    core::Dice dice(7);
    for (const auto& c : cases) {
        int month = 0;
        int day = 0;
        season::InjuryReturnDate(c.month, c.day, c.out, dice, month, day);
        EXPECT_EQ(month, c.wantMonth) << c.month << "/" << c.day << "+" << c.out;
        EXPECT_EQ(day, c.wantDay) << c.month << "/" << c.day << "+" << c.out;
    }
    // Past day 28 the return moves to the next month, on day 1 or a drawn day.
    for (int seed = 1; seed <= 20; ++seed) {
        core::Dice d(static_cast<std::uint64_t>(seed));
        int month = 0;
        int day = 0;
        season::InjuryReturnDate(4, 26, 5, d, month, day);
        EXPECT_EQ(month, 5);
        EXPECT_GE(day, 1);
        EXPECT_LE(day, 28);
    }
}

// A side of 14 forwards, 6 defencemen and 2 goalies with the game's names.
struct InjurySide : pelvane::test::SideFixture {
    season::FinishedGame game;
    InjurySide() : SideFixture(5, 1) {
        league.Teams[5].Abbreviation = "ABC";
        sides->SideSeasonGames[1] = 82;
        for (int slot = 1; slot <= 22; ++slot) {
            auto& p = player(slot);
            p.PlayerNumber = static_cast<std::int16_t>(slot);
            p.TeamNumber = 5;
            pelvane::test::SetPositions(p, slot <= 14 ? "C" : slot <= 20 ? "D" : "G");
            sides->SlotNames[1][static_cast<std::size_t>(slot)] = "P. Player" + std::to_string(slot);
        }
        game.GameMonth = 5;
        game.GameDay = 10;
    }
    void run() { season::PostGameInjuries(league, *sides, game, era, {}, dice); }
};

TEST(PostGameInjuries, OneGameLimitListsInGameInjuriesWithoutAReturnDate) {
    InjurySide f;
    f.league.Rules.LeagueRules.Injuries = 1;
    f.league.Rules.LeagueRules.OneGameInjuryLimit = 1;
    f.game.GameInjuryStatus[1][3] = 2;
    f.run();
    EXPECT_EQ(f.game.GameInjuryStatus[1][3], 99);
    EXPECT_EQ(f.game.InjuriesText, "P. Player3(ABC)-game ");
    EXPECT_EQ(f.player(3).InjuryReturnMonth, 0);
}

TEST(PostGameInjuries, ThinDepthKeepsTheForwardPlayingAndAZeroGameEraNeverDivides) {
    InjurySide f;  // its era table has no games for any year
    f.game.GameInjuryStatus[1][2] = 99;
    f.player(2).DurabilityRating = 1;
    f.run();
    // 13 other fit forwards: more than 12, so the injury counts...
    EXPECT_GE(f.player(2).InjuryReturnMonth, 5);
    EXPECT_NE(f.player(2).InjuryKind, 0);
    EXPECT_EQ(f.game.InjuriesText.rfind("P. Player2(ABC)-", 0), 0u);

    InjurySide thin;
    thin.player(14).TeamNumber = 6;  // 12 other fit forwards
    thin.game.GameInjuryStatus[1][2] = 99;
    thin.run();
    EXPECT_EQ(thin.player(2).InjuryReturnMonth, 0);  // ...here it does not
    EXPECT_EQ(thin.game.InjuriesText.rfind("P. Player2(ABC)-game ", 0), 0u);
}

}  // namespace

#include "season/GameHighlights.h"

namespace {

TEST(InjuryPositionText, NamesEachPlayedPosition) {
    struct Case {
        const char* plays;
        const char* text;
    };
    for (const Case& c : {Case{"LC", " LW C"}, Case{"LCRD", " F D"}, Case{"G", " G"}, Case{"RD", " RW D"}}) {
        core::PlayerRecord p;
        pelvane::test::SetPositions(p, c.plays);
        EXPECT_EQ(season::InjuryPositionText(p), c.text) << c.plays;
    }
}

TEST(GameHighlights, NotableGamesInjuriesAndEjectionsOfPlayersWhoPlayed) {
    pelvane::test::TempFolder tmp;
    InjurySide f;
    f.league.LeagueFolder = tmp.path();
    core::SeasonMonthNameList months;
    for (std::size_t m = 1; m <= 12; ++m) months[m] = m == 5 ? "January" : m == 6 ? "February" : "Month";
    std::array<std::string, 102> kinds{};
    kinds[2] = "knee";
    const season::InjuryWords words{&kinds, &months};
    for (int slot = 1; slot <= 4; ++slot) f.game.TimeOnIce[1][static_cast<std::size_t>(slot)] = 600;
    f.player(1).FirstName = "Alder";
    f.player(1).LastName = "Kalomer";
    f.player(1).Stats[2].Goals = 1;
    f.player(1).Stats[2].Assists = 2;  // 1 goal and 2 assists is notable
    f.player(2).Stats[2].Goals = 1;
    f.player(2).Stats[2].Assists = 1;  // 1 and 1 is not
    f.player(3).LastName = "Selvor";
    f.player(3).InjuryReturnMonth = 6;
    f.player(3).InjuryReturnDay = 3;
    f.player(3).InjuryKind = 2;
    f.game.GameInjuryStatus[1][3] = 99;
    f.game.GameEjections[1][4] = 1;
    f.game.GameEjections[1][5] = 1;  // did not play: no highlight
    const auto lines = season::PostGameHighlights(f.league, *f.sides, f.game, words);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Jan 10 ABC Kalomer 1 Goal, 2 Ast");  // 35 characters or more: short form
    EXPECT_EQ(lines[1], "Jan 10 ABC  Selvor Injured");
    EXPECT_NE(lines[2].find(" Ejected"), std::string::npos);
    std::ifstream in(tmp.path() / "HkInjuryHistory", std::ios::binary);
    const std::string history((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(history, "January 10,ABC, C      , Selvor,February 3,knee\r\n");
}

TEST(GameHighlights, HiddenScoresShowAsterisksOnly) {
    EXPECT_EQ(season::HighlightShownText("Oct 15 AAA Lund 3 Goals", false), "Oct 15 AAA Lund 3 Goals");
    EXPECT_EQ(season::HighlightShownText("Oct 15 AAA Lund 3 Goals", true), std::string(99, '*'));
}

}  // namespace
