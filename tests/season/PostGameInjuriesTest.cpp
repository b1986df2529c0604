#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "platform/Paths.h"
#include "season/AutoplayBoard.h"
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
        {3, 20, 8, 3, 28},     // day 28 is still this month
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
        season::InjuryReturnDate(3, 20, 9, d, month, day);
        EXPECT_EQ(month, 4);
        EXPECT_LE(day, 28);
    }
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

    // The list is kept by who is on it, not by its text: a player already listed during the game
    // is not listed again, and one whose entry would be part of another's is listed.
    InjurySide g;
    g.league.Rules.LeagueRules.Injuries = 1;
    g.league.Rules.LeagueRules.OneGameInjuryLimit = 1;
    g.sides->SlotNames[1][4] = "Lund";
    g.sides->SlotNames[1][5] = "Berglund";
    g.game.GameInjuryStatus[1][4] = 99;
    g.game.GameInjuryStatus[1][5] = 99;
    g.game.OneGameInjuryListed[1][5] = 1;
    g.game.InjuriesText = "Berglund(ABC)-game ";
    g.run();
    EXPECT_EQ(g.game.InjuriesText, "Berglund(ABC)-game Lund(ABC)-game ");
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

// How many draws the dice made since they were seeded with `seed`.
int drawsSince(std::uint64_t seed, core::Dice after) {
    const float next[3] = {after.Fraction(), after.Fraction(), after.Fraction()};
    core::Dice reference(seed);
    for (int n = 0; n < 100000; ++n) {
        core::Dice probe = reference;
        if (probe.Fraction() == next[0] && probe.Fraction() == next[1] && probe.Fraction() == next[2])
            return n;
        reference.Fraction();
    }
    return -1;
}

// The post-game roll draws every die of its tests whatever the earlier dice gave, so a posting
// draws as many dice whoever was hurt before: with nobody a candidate, the two dice of the
// candidate test for each of the side's 50 slots; with every player a candidate and nobody hurt,
// the same number of draws whatever the seed.
TEST(PostGameInjuries, EveryRollOfTheInjuryTestsIsDrawn) {
    struct Case {
        const char* what;
        int injuredAlready;  // players of the side already out with a return date
    };
    for (const Case c : {Case{"nobody a candidate", 10}, Case{"everybody a candidate", 0}}) {
        SCOPED_TRACE(c.what);
        std::set<int> draws;
        int unhurt = 0;
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            InjurySide f;
            f.setEraGames(82);
            f.league.Rules.LeagueRules.Injuries = 1;
            f.league.Teams[5].ReplayWins = 10;  // budget 82 - 10 = 72 games, far above any die
            for (int slot = 1; slot <= 22; ++slot) f.game.TimeOnIce[1][static_cast<std::size_t>(slot)] = 600;
            for (int slot = 1; slot <= c.injuredAlready; ++slot) f.player(slot).InjuryReturnMonth = 6;
            f.dice.Seed(seed);
            f.run();
            bool hurt = false;
            for (int slot = 1; slot <= 22; ++slot)
                hurt = hurt || f.game.GameInjuryStatus[1][static_cast<std::size_t>(slot)] != 0;
            if (hurt) {
                // A player hurt after the game is marked so in the injury list.
                EXPECT_EQ(f.game.InjuriesText.rfind('*', 0), 0u) << f.game.InjuriesText;
                continue;
            }
            ++unhurt;
            draws.insert(drawsSince(seed, f.dice));
        }
        EXPECT_GE(unhurt, 50);
        ASSERT_EQ(draws.size(), 1u);
        if (c.injuredAlready > 0) {
            EXPECT_EQ(*draws.begin(), 2 * core::kSideSlots);
        }
    }
}

// Games out of one injured player whose budget the era and his seasons fix: the Part's steps
// 8 to 14, simulated apart, give the share of the most common value and of a range. 2,000
// injuries a row; the tolerances are five standard deviations of those shares.
TEST(PostGameInjuries, FixedEraAndBudgetGiveTheGamesOutRange) {
    struct Case {
        const char* what;
        int slot;        // 2 a centre with 13 other fit forwards, 21 a goalie with a backup
        int teamPlayed;  // the team's games so far
        int gameDay;     // the return day is gameDay + games out while that stays below 29
        int most;        // the longest absence: nearest(budget x 1.8)
        double mostShare;
        int rangeFrom;  // and the share of absences from rangeFrom to most
        double rangeShare;
    };
    // Era 82 games, the player's real season 62 games and his replayed one 60: 20 expected
    // games missed. The skater's team has played 70 (budget 10), the goalie's 60 (budget 22,
    // held at a goalie's 15).
    for (const Case c : {Case{"skater, budget 10", 2, 70, 10, 18, 0.864, 18, 0.864},
                         Case{"goalie, budget 15", 21, 60, 1, 27, 0.224, 20, 0.890}}) {
        SCOPED_TRACE(c.what);
        InjurySide f;
        f.setEraGames(82);
        f.league.Teams[5].ReplayWins = static_cast<std::int16_t>(c.teamPlayed);
        f.game.GameDay = c.gameDay;
        auto& p = f.player(c.slot);
        p.Stats[0].GamesPlayed = 62;
        p.Stats[1].GamesPlayed = 60;
        p.ActiveStartMonth = 0;  // a whole real season
        p.ActiveEndMonth = 12;
        p.InjuryKind = 2;
        constexpr int kInjuries = 2000;
        int most = 0, inRange = 0, longest = 0, shortest = 99;
        for (int n = 0; n < kInjuries; ++n) {
            f.game.GameInjuryStatus[1][static_cast<std::size_t>(c.slot)] = 99;
            f.game.InjuriesText.clear();
            p.InjuryReturnMonth = 0;
            p.InjuryReturnDay = 0;
            f.run();
            ASSERT_EQ(p.InjuryReturnMonth, 5);
            const int out = p.InjuryReturnDay - c.gameDay;
            longest = std::max(longest, out);
            shortest = std::min(shortest, out);
            most += out == c.most ? 1 : 0;
            inRange += out >= c.rangeFrom && out <= c.most ? 1 : 0;
        }
        EXPECT_EQ(shortest, 1);
        EXPECT_EQ(longest, c.most);
        EXPECT_NEAR(static_cast<double>(most) / kInjuries, c.mostShare, 0.045);
        EXPECT_NEAR(static_cast<double>(inRange) / kInjuries, c.rangeShare, 0.04);
    }
}

// The kind of a new injury comes from one of three ranges, the third only for long injuries; a
// player whose statistics year is outside the era table's takes the year 2009's games.
TEST(PostGameInjuries, InjuryKindsAndTheEraOfAnUnknownYear) {
    InjurySide f;
    f.setEraGames(82);
    f.league.Teams[5].ReplayWins = 60;
    f.game.GameDay = 1;
    auto& goalie = f.player(21);
    goalie.Stats[0].GamesPlayed = 62;
    goalie.Stats[1].GamesPlayed = 60;
    goalie.ActiveEndMonth = 12;
    std::set<int> kinds;
    for (int n = 0; n < 2000; ++n) {
        f.game.GameInjuryStatus[1][21] = 99;
        f.game.InjuriesText.clear();
        goalie.InjuryReturnMonth = 0;
        goalie.InjuryKind = 0;
        f.run();
        kinds.insert(goalie.InjuryKind);
    }
    for (const int kind : kinds)
        EXPECT_TRUE((kind >= 1 && kind <= 14) || (kind >= 51 && kind <= 60) || (kind >= 80 && kind <= 101))
            << kind;
    for (const int edge : {1, 14, 51, 60, 80, 101}) EXPECT_EQ(kinds.count(edge), 1u) << edge;

    // Year 1800 reads as 2009, whose era plays 77 games: 16 expected games missed, a budget of
    // 6 and at most nearest(6 x 1.8) = 11 games out (with 82 games, 18).
    InjurySide old;
    old.setEraGames(82);
    old.era.forYear(2009).ProGames = 77;
    old.league.Teams[5].ReplayWins = 70;
    auto& p = old.player(2);
    p.BaseYear = 1800;
    p.Stats[0].GamesPlayed = 62;
    p.Stats[1].GamesPlayed = 60;
    p.ActiveEndMonth = 12;
    p.InjuryKind = 2;
    int longest = 0;
    for (int n = 0; n < 500; ++n) {
        old.game.GameInjuryStatus[1][2] = 99;
        p.InjuryReturnMonth = 0;
        p.InjuryReturnDay = 0;
        old.run();
        longest = std::max(longest, p.InjuryReturnDay - old.game.GameDay);
    }
    EXPECT_EQ(longest, 11);
}

// A temporary injury (1 to 3) of a player of the side's team turns into "out", with a return
// date; one of a player of another team is left alone. A defenceman is kept playing when six or
// fewer others of the side can play defence, a goalie who also plays defence counting as one.
TEST(PostGameInjuries, TemporaryInjuriesBecomeOutAndDepthCountsWhoCanPlayThere) {
    auto addPlayer = [](InjurySide& f, int slot, const char* plays) {
        f.player(slot).PlayerNumber = static_cast<std::int16_t>(slot);
        f.player(slot).TeamNumber = 5;
        pelvane::test::SetPositions(f.player(slot), plays);
    };
    InjurySide f;
    f.setEraGames(82);
    addPlayer(f, 23, "C");  // 14 fit forwards besides the hurt one, one of them of another team
    f.game.GameInjuryStatus[1][3] = 1;
    f.game.GameInjuryStatus[1][21] = 3;  // a goalie with a backup
    f.player(14).TeamNumber = 6;
    f.game.GameInjuryStatus[1][14] = 2;
    f.game.GameInjuryStatus[1][15] = 99;              // a defenceman with five other defencemen...
    pelvane::test::SetPositions(f.player(22), "GD");  // ...and a goalie who plays defence
    f.run();
    EXPECT_EQ(f.game.GameInjuryStatus[1][3], 99);
    EXPECT_EQ(f.game.GameInjuryStatus[1][21], 99);
    EXPECT_EQ(f.game.GameInjuryStatus[1][14], 2);
    EXPECT_NE(f.player(3).InjuryReturnMonth, 0);
    EXPECT_NE(f.player(21).InjuryReturnMonth, 0);
    EXPECT_EQ(f.player(14).InjuryReturnMonth, 0);
    EXPECT_EQ(f.player(15).InjuryReturnMonth, 0);  // six can play defence: he keeps playing

    InjurySide deep;
    deep.setEraGames(82);
    addPlayer(deep, 23, "D");  // six other defencemen and the goalie who plays defence
    deep.game.GameInjuryStatus[1][15] = 99;
    pelvane::test::SetPositions(deep.player(22), "GD");
    deep.run();
    EXPECT_NE(deep.player(15).InjuryReturnMonth, 0);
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

// A league whose highlights and injury history are spelt otherwise (as copied from another
// system) has its new lines added to those files, which every reader finds, not to new ones.
TEST(GameHighlights, NewLinesGoOnInTheFilesTheLeagueHasWhateverTheirSpelling) {
    pelvane::test::TempFolder tmp;
    InjurySide f;
    f.league.LeagueFolder = tmp.path();
    core::SeasonMonthNameList months;
    for (std::size_t m = 1; m <= 12; ++m) months[m] = m == 5 ? "January" : m == 6 ? "February" : "Month";
    std::array<std::string, 102> kinds{};
    kinds[2] = "knee";
    const season::InjuryWords words{&kinds, &months};
    std::ofstream(tmp.path() / "HKHIGHLIGHTS.TXT", std::ios::binary) << "\"Dec  1 ABC Older line\"\r\n";
    std::ofstream(tmp.path() / "hkinjuryhistory", std::ios::binary) << "older\r\n";
    f.game.TimeOnIce[1][3] = 600;
    f.player(3).LastName = "Selvor";
    f.player(3).InjuryReturnMonth = 6;
    f.player(3).InjuryReturnDay = 3;
    f.player(3).InjuryKind = 2;
    f.game.GameInjuryStatus[1][3] = 99;
    ASSERT_EQ(season::PostGameHighlights(f.league, *f.sides, f.game, words).size(), 1u);
    EXPECT_EQ(platform::folderEntryNames(tmp.path()).size(), 2u);
    const auto read = [&](const char* name) {
        std::ifstream in(tmp.path() / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    EXPECT_EQ(read("hkinjuryhistory"), "older\r\nJanuary 10,ABC, C      , Selvor,February 3,knee\r\n");
    EXPECT_EQ(season::ReadHighlights(tmp.path()),
              (std::vector<std::string>{"Jan 10 ABC  Selvor Injured", "Dec  1 ABC Older line"}));
}

// A notable game's text: its pieces while the text is shorter than 30 characters (the saves of a
// goalie allowing fewer than two goals whatever the length), and the short player text from a
// line of 35 characters on.
TEST(GameHighlights, NotablePiecesAndTheShortFormAtTheirBoundaries) {
    struct Case {
        const char* what;
        const char* first;
        int goals, assists, minutes, fights, saves, against;
        const char* line;  // "" when the game is not notable
    };
    const Case cases[] = {
        {"35 characters: the short form", "Alder", 2, 0, 0, 0, 0, 0, "Jan 10 ABC Kalomerabc 2 Goals"},
        {"34 characters: the full form", "Alde", 2, 0, 0, 0, 0, 0, "Jan 10 ABC Alde Kalomerabc 2 Goals"},
        {"30 characters: no more pieces but the saves", "A", 12, 123, 10000, 2, 0, 0,
         "Jan 10 ABC Kalomerabc 12 Goals, 123 Ast, 10000 PIM"},
        {"29 characters: the fights join", "A", 12, 123, 1000, 2, 0, 0,
         "Jan 10 ABC Kalomerabc 12 Goals, 123 Ast, 1000 PIM, 2 Fights"},
        {"one goal against and 25 saves", "A", 0, 0, 0, 0, 25, 1, "Jan 10 ABC A Kalomerabc 25 Saves"},
        {"two goals against", "A", 0, 0, 0, 0, 40, 2, ""},
        {"a goal and an assist", "A", 1, 1, 0, 0, 0, 0, ""},
    };
    core::SeasonMonthNameList months;
    for (std::size_t m = 1; m <= 12; ++m) months[m] = "January";
    const season::InjuryWords words{nullptr, &months};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pelvane::test::TempFolder tmp;
        InjurySide f;
        f.league.LeagueFolder = tmp.path();
        f.game.TimeOnIce[1][1] = 600;
        auto& p = f.player(1);
        p.FirstName = c.first;
        p.LastName = "Kalomerabc";
        p.Stats[2].Goals = static_cast<std::uint8_t>(c.goals);
        p.Stats[2].Assists = static_cast<std::int16_t>(c.assists);
        p.Stats[2].PenaltyMinutes = static_cast<std::int16_t>(c.minutes);
        p.CurrentGameFights = static_cast<std::uint8_t>(c.fights);
        p.Stats[2].Saves = static_cast<std::int16_t>(c.saves);
        p.Stats[2].GoalsAgainst = static_cast<std::int16_t>(c.against);
        const auto lines = season::PostGameHighlights(f.league, *f.sides, f.game, words);
        if (*c.line == '\0') {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], c.line);
        }
    }
}

TEST(GameHighlights, HiddenScoresShowAsterisksOnly) {
    EXPECT_EQ(season::HighlightShownText("Oct 15 AAA Lund 3 Goals", false), "Oct 15 AAA Lund 3 Goals");
    EXPECT_EQ(season::HighlightShownText("Oct 15 AAA Lund 3 Goals", true), std::string(99, '*'));
}

}  // namespace
