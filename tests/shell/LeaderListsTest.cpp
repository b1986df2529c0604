// The leader lists of the opening screen's panels, without a window: which players each list
// shows and in what order, the figures' texts, the two-column scoring list, the links and
// favourite colours of a line, and the leader photo's name check and fallback.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/RecordFile.h"
#include "shell/LeaderLists.h"
#include "tests/shell/PanelFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using pelvane::test::PanelFixture;

// The first cell of every leader line: a linked cell after a heading or another player's line.
std::vector<int> lineStarts(const shell::PanelPaint& p) {
    // Cell numbers as used by label() and link(), which count from 1; starts itself counts from 0,
    // so starts[30] is the 31st line.
    std::vector<int> starts;
    for (int i = 1; i <= p.count(); ++i) {
        const shell::PanelLink& l = p.link(i);
        if (l.kind == shell::LinkKind::None) continue;
        // The i == 1 test must stay first: it keeps link(i - 1) from being asked for cell 0.
        if (i == 1 || p.link(i - 1).kind == shell::LinkKind::None || p.link(i - 1).id != l.id ||
            p.link(i - 1).text != l.text)
            starts.push_back(i);
    }
    return starts;
}

// The lines under the title whose caption is `title`, as the texts of their cells; the list
// ends at the next heading cell below the title's line.
std::vector<std::vector<std::string>> linesOf(const shell::PanelPaint& p, const std::string& title) {
    std::vector<std::vector<std::string>> lines;
    int i = 1;
    while (i <= p.count() && p.label(i).text != title) ++i;
    // An unknown title gives an empty result, the same as a title with no lines, so a misspelt
    // caption looks like an empty list.
    if (i > p.count()) return lines;
    const int titleTop = p.label(i).top;
    for (++i; i <= p.count(); ++i) {
        // Unlinked cells beside the title are its column captions and are skipped; once a line has
        // been read, or when the top differs, an unlinked cell belongs to the next heading and
        // ends the list.
        if (p.link(i).kind == shell::LinkKind::None) {
            if (!lines.empty() || p.label(i).top != titleTop) break;
            continue;
        }
        // A change of player id starts a new row, so the cells of one row are rank, name, team,
        // games and then the figures.
        if (lines.empty() || p.link(i - 1).kind == shell::LinkKind::None || p.link(i - 1).id != p.link(i).id)
            lines.emplace_back();
        lines.back().push_back(p.label(i).text);
    }
    return lines;
}

}  // namespace

// Digits gives the bare number, Signed puts a blank or a minus in front and a blank behind, and
// Pattern adds only the blank behind. Points are 1 + 12 = 13, penalty minutes per game 12 / 5 =
// 2.4. The goals-against average goes by time: 180000 seconds are 50 hours, so 50 goals give 1.00,
// not the 10.00 that 5 games would give.
TEST(LeaderFigures, TextsOfCounts) {
    core::StatBlockRecord b;
    b.GamesPlayed = 5;
    b.Goals = 1;
    b.Assists = 12;
    b.PenaltyMinutes = 12;
    b.PlusMinus = -3;
    b.GoalsAgainst = 50;
    b.IceSeconds = 180000;
    using F = shell::LeaderFigure;
    using T = shell::FigureText;
    struct Case {
        shell::LeaderCell cell;
        std::string sortCell;
        std::string text;
    };
    // The sort cell is text and counts only for the SortCell figure, where it is formatted like a
    // number: "1" becomes "1.000 " and ".915" keeps no leading zero.
    for (const Case& c : {
             Case{{0.04, F::Games, T::Digits, ""}, "", "5"},
             Case{{0.04, F::Points, T::Signed, ""}, "", " 13 "},
             Case{{0.06, F::PlusMinus, T::Signed, ""}, "", "-3 "},
             Case{{0.07, F::PenaltyMinutesPerGame, T::Pattern, "##0.0"}, "", "2.4 "},
             Case{{0.06, F::PenaltyMinutesPerGame, T::Pattern, "#.00"}, "", "2.40 "},
             Case{{0.06, F::GoalsAgainstAverage, T::Pattern, "#0.00"}, "", "1.00 "},
             Case{{0.07, F::SortCell, T::Pattern, "#.000"}, "1", "1.000 "},
             Case{{0.07, F::SortCell, T::Pattern, "#.000"}, ".915", ".915 "},
             Case{{0.07, F::SortCell, T::Signed, ""}, "301", " 301 "},
         })
        EXPECT_EQ(shell::LeaderFigureText(c.cell, b, c.sortCell), c.text) << c.text;

    // Averages below one: a goals average drops the zero, a goals-against average keeps it.
    core::StatBlockRecord q;
    // No ice time is set here, so the goals-against average falls back on games: 1 / 4 = 0.25.
    q.GamesPlayed = 4;
    q.Goals = 1;
    q.GoalsAgainst = 1;
    EXPECT_EQ(shell::LeaderFigureText({0.06, F::GoalsPerGame, T::Pattern, "#.00"}, q, ""), ".25 ");
    EXPECT_EQ(shell::LeaderFigureText({0.06, F::GoalsAgainstAverage, T::Pattern, "#0.00"}, q, ""), "0.25 ");
    // No games and no time in goal: nothing is divided by zero.
    const core::StatBlockRecord none;
    EXPECT_EQ(shell::LeaderFigureText({0.07, F::PenaltyMinutesPerGame, T::Pattern, "##0.0"}, none, ""),
              "0.0 ");
    EXPECT_EQ(shell::LeaderFigureText({0.06, F::GoalsAgainstAverage, T::Pattern, "#0.00"}, none, ""),
              "0.00 ");
}

TEST(LeaderPanels, ScoringRunsIntoASecondColumnAndStopsAtSixty) {
    PanelFixture fx(2);
    // 65 players overrun the limit by five. Goals run from 0 to 6 and assists from 0 to 4, so many
    // players tie on points.
    for (int i = 1; i <= 65; ++i) fx.add(1 + i % 2, 10, i % 7, i % 5);
    fx.build();
    const shell::PanelPaint p =
        shell::DisplayLeaderPanel(shell::LeaderPanel::Scoring, PanelFixture::geometry(), fx.inputs());
    const std::vector<int> starts = lineStarts(p);
    ASSERT_EQ(starts.size(), 60u);
    // Two headings of 5 cells and 60 lines of 7 cells: 10 + 420 = 430.
    EXPECT_EQ(p.count(), 430);
    EXPECT_EQ(p.label(1).text, "          Scoring Leaders");
    EXPECT_EQ(p.label(6).top, 237 + 240 - 7);  // the first line below the heading line
    // The 31st line stands at the top of the first, in the second column, under its own heading.
    const platform::LabelItem& first = p.label(starts[0]);
    const platform::LabelItem& thirtyFirst = p.label(starts[30]);
    EXPECT_EQ(thirtyFirst.top, first.top);
    EXPECT_EQ(thirtyFirst.left, 4590);
    // The second heading's five cells come right before the 31st line, so its title is five cells
    // back.
    EXPECT_EQ(p.label(starts[30] - 5).text, "         Scoring Leaders");
    // Ranks run on without a gap and points never rise down the list.
    int lastPoints = 1000;
    // A line's first cell is its rank and its seventh its points. Ties are common here, so the
    // check allows equal neighbours; 1000 is merely a start above any possible total.
    for (std::size_t n = 0; n < starts.size(); ++n) {
        EXPECT_EQ(p.label(starts[n]).text, " " + std::to_string(n + 1) + " ");
        const int points = std::stoi(p.label(starts[n] + 6).text);
        EXPECT_LE(points, lastPoints);
        lastPoints = points;
    }
}

TEST(LeaderPanels, TheCountListsStopAtThirtyLinesEvenWithoutScorers) {
    // 35 players of whom only the first 5 scored: every grid row passes, 30 lines each.
    PanelFixture fx(2, 10);
    // Goals rise from 1 to 5 while assists fall from 5 to 1, so the two lists have different
    // leaders; the other 30 players have neither.
    for (int i = 1; i <= 35; ++i) fx.add(1 + i % 2, 10, i <= 5 ? i : 0, i <= 5 ? 6 - i : 0);
    fx.build();
    const shell::PanelPaint p =
        shell::DisplayLeaderPanel(shell::LeaderPanel::GoalsAndAssists, PanelFixture::geometry(), fx.inputs());
    for (const char* title : {"          Goal Leaders", "          Assist Leaders"}) {
        const auto lines = linesOf(p, title);
        ASSERT_EQ(lines.size(), 30u) << title;
        EXPECT_EQ(lines[29][0], " 30 ") << title;
        EXPECT_EQ(lines[29][4], " 0 ") << title;
    }
    EXPECT_EQ(linesOf(p, "          Goal Leaders")[0][4], " 5 ");
    const shell::PanelPaint penalties =
        shell::DisplayLeaderPanel(shell::LeaderPanel::Penalties, PanelFixture::geometry(), fx.inputs());
    // The test gives nobody a penalty minute, yet the list still fills up to its limit.
    EXPECT_EQ(linesOf(penalties, "          PIM Leaders").size(), 30u);
}

TEST(LeaderPanels, ListsTakeTheirPlayersByTheirTests) {
    PanelFixture fx(2, 10);
    // Ten team games set the bar at 7: this player's 10 pass, the next one's 6 do not, although
    // his figures are higher.
    core::PlayerRecord& regular = fx.add(1, 10);  // +1 at 7 of 10 games or more: listed
    regular.stats(2).PlusMinus = 1;
    regular.stats(2).PenaltyMinutes = 12;
    core::PlayerRecord& few = fx.add(1, 6);  // under 0.7 of the team's games
    few.stats(2).PlusMinus = 9;
    few.stats(2).PenaltyMinutes = 40;
    core::PlayerRecord& even = fx.add(2, 10);
    // Enough games but a plus/minus of exactly 0, which keeps him off that list: it takes positive
    // values only.
    even.stats(2).PlusMinus = 0;
    even.stats(2).Hits = 301;
    fx.build();
    const shell::PanelPaint misc =
        shell::DisplayLeaderPanel(shell::LeaderPanel::Misc, PanelFixture::geometry(), fx.inputs());
    const auto plusMinus = linesOf(misc, "          +/- Leaders");
    ASSERT_EQ(plusMinus.size(), 1u);
    EXPECT_EQ(plusMinus[0][1], "   First1 Last1");
    EXPECT_EQ(plusMinus[0][4], " 1 ");
    const auto hits = linesOf(misc, "          Hits");
    // Unlike goals and penalty minutes, hits list only players who have some, so the two others
    // are left out.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0][3], "10");
    EXPECT_EQ(hits[0][4], " 301 ");

    const shell::PanelPaint penalties =
        shell::DisplayLeaderPanel(shell::LeaderPanel::Penalties, PanelFixture::geometry(), fx.inputs());
    const auto perGame = linesOf(penalties, "          PIM/GP");
    ASSERT_EQ(perGame.size(), 1u);  // the 40 minutes in 6 games are under the games minimum
    // 12 minutes in 10 games.
    EXPECT_EQ(perGame[0][4], "1.2 ");
    // Every grid row is a PIM leader, the most minutes first.
    const auto pim = linesOf(penalties, "          PIM Leaders");
    // The games minimum applies to the per-game list only, so the player with 6 games leads here
    // with his 40 minutes.
    ASSERT_EQ(pim.size(), 3u);
    EXPECT_EQ(pim[0][4], " 40 ");
}

TEST(LeaderPanels, GoaliesNeedAShareOfTheirTeamsGames) {
    struct Case {
        int teamGames, goalieGames;
        bool listed;
    };
    // The cases close in on the share from both sides: 25 of 80 is 0.3125 and is listed, 25 of 82
    // is about 0.305 and is not, 26 of 82 is about 0.317 and is listed again.
    for (const Case& c : {Case{80, 25, true}, Case{82, 25, false}, Case{82, 26, true}}) {
        PanelFixture fx(1, c.teamGames);
        core::PlayerRecord& goalie = fx.add(1, c.goalieGames);
        goalie.PlaysGoal = 1;
        goalie.stats(2).GoalsAgainst = 50;
        goalie.stats(2).Saves = 700;
        goalie.stats(2).IceSeconds = 180000;
        // Has the same games and a goal against, but is not marked as a goalie; the list must stay
        // at one line, so the mark decides and not the figures.
        core::PlayerRecord& skater = fx.add(1, c.goalieGames);
        skater.stats(2).GoalsAgainst = 1;
        fx.build();
        const shell::PanelPaint p =
            shell::DisplayLeaderPanel(shell::LeaderPanel::Goalies, PanelFixture::geometry(), fx.inputs());
        const auto gaa = linesOf(p, "           GAA");
        ASSERT_EQ(gaa.size(), c.listed ? 1u : 0u) << c.teamGames << " " << c.goalieGames;
        if (c.listed) {
            EXPECT_EQ(gaa[0][1], "    First1 Last1");
            // 50 goals against in 50 hours of ice time; the cell before it holds the goals
            // against.
            EXPECT_EQ(gaa[0][5], "1.00 ");
        }
    }
}

TEST(LeaderPanels, TheGoalieListsStopAtThirtyAndTenLines) {
    PanelFixture fx(2, 80);
    // All 32 goalies pass the games test, 30 of 80 being 0.375, so only the line limits can
    // shorten the lists. With 30 hours each, 41 to 72 goals against give averages from 1.37 to
    // 2.40, all different.
    for (int i = 1; i <= 32; ++i) {
        core::PlayerRecord& goalie = fx.add(1 + i % 2, 30);
        goalie.PlaysGoal = 1;
        goalie.stats(2).GoalsAgainst = static_cast<std::int16_t>(40 + i);
        goalie.stats(2).Saves = 800;
        goalie.stats(2).IceSeconds = 30 * 3600;
    }
    fx.build();
    const shell::PanelPaint p =
        shell::DisplayLeaderPanel(shell::LeaderPanel::Goalies, PanelFixture::geometry(), fx.inputs());
    EXPECT_EQ(linesOf(p, "           GAA").size(), 30u);
    EXPECT_EQ(linesOf(p, "          Save%").size(), 10u);
}

TEST(LeaderPanels, LinesLinkEveryCellAndWearFavouriteColours) {
    PanelFixture fx(2);
    // 255 is 0x0000FF, the back colour expected on every cell of this team's line below.
    fx.league.Rules.LeagueRules.FavouriteTeams[1] = 255;
    // Goals of 9, 8 and 7 fix the order of the goal list, so starts[0], starts[1] and starts[2]
    // belong to players 1, 2 and 3.
    fx.add(1, 10, 9);                                 // 1: a favourite team's player
    core::PlayerRecord& traded = fx.add(777, 10, 8);  // 2: a traded player's totals
    // Indexed by player number, not by team code; the label takes the place of the team's
    // abbreviation in the line.
    fx.players.MergedLabels[2] = "C-A";
    fx.add(300, 10, 7);  // 3: a code of no team
    (void)traded;
    fx.build();
    const shell::PanelPaint p =
        shell::DisplayLeaderPanel(shell::LeaderPanel::GoalsAndAssists, PanelFixture::geometry(), fx.inputs());
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.link(i).kind, shell::LinkKind::None);  // the heading line
    const std::vector<int> starts = lineStarts(p);
    ASSERT_GE(starts.size(), 3u);
    const int favourite = starts[0];
    // A goal line has five cells, and each must carry the link and the colours, so that a click
    // anywhere on the line finds the player.
    for (int i = favourite; i < favourite + 5; ++i) {
        EXPECT_EQ(p.link(i).kind, shell::LinkKind::Player);
        EXPECT_EQ(p.link(i).id, 1);
        EXPECT_EQ(p.label(i).backColor, 0x0000FFu);
        EXPECT_EQ(p.label(i).foreColor, 0x00FF00u);
    }
    EXPECT_EQ(p.label(favourite + 2).text, " T01 ");
    EXPECT_EQ(p.label(starts[1] + 2).text, " C-A");
    EXPECT_EQ(p.label(starts[1]).backColor, platform::colours::White);
    EXPECT_EQ(p.label(starts[2] + 2).text, " FA ");
    // The assist list starts again at the top, at half the panel.
    const auto assists = linesOf(p, "          Assist Leaders");
    // Nobody has an assist, but all three players are still listed.
    EXPECT_EQ(assists.size(), 3u);
}

// The extension may be jpg, jpeg, gif or wmf in either case. A leading 9 passes, but a leading 0,
// underscore or blank does not, nor does a path separator. "a.jpg" has a good first letter and
// extension, so its length is what fails.
TEST(LeaderPhotos, NameCheck) {
    struct Case {
        const char* stored;
        bool usable;
    };
    for (const Case& c :
         {Case{"player.jpg", true}, Case{"9abc.gif", true}, Case{"photo.jpeg", true}, Case{"Photo.Gif", true},
          Case{"abcd.WMF", true}, Case{"a.jpg", false}, Case{"0abc.jpg", false}, Case{"_abc.jpg", false},
          Case{"x/y.jpg", false}, Case{"photo.png", false}, Case{" player.jpg", false}, Case{"", false}})
        EXPECT_EQ(shell::UsablePhotoName(c.stored), c.usable) << c.stored;
}

TEST(LeaderPhotos, FileOfTwentyBytesOrTheGenericPicture) {
    pelvane::test::TempFolder tmp;
    const auto write = [&](const char* name, std::size_t bytes) {
        platform::writeFileAtomic(tmp.path() / name, std::string(bytes, 'x'));
    };
    // One byte under the limit and exactly on it; only the second may be used as a photo.
    write("short.jpg", 19);
    write("long.jpg", 20);
    struct Case {
        const char* name;
        std::uint8_t defence, goalie;
        bool photo;
        shell::GenericPhoto generic;
    };
    // The generic picture is chosen from the position even when a photo is found, and goalie wins
    // over defence when both are set. The last name is refused for its backslash, although
    // long.jpg does exist in the folder.
    for (const Case& c : {Case{"short.jpg", 0, 0, false, shell::GenericPhoto::Skater},
                          Case{"long.jpg", 0, 0, true, shell::GenericPhoto::Skater},
                          Case{"gone.jpg", 1, 0, false, shell::GenericPhoto::Defenceman},
                          Case{"x\\long.jpg", 1, 1, false, shell::GenericPhoto::Goalie}}) {
        PanelFixture fx(1);
        fx.photoFolder = tmp.path();
        core::PlayerRecord& p = fx.add(1, 10, 5);
        p.PhotoName = c.name;
        p.PlaysDefense = c.defence;
        p.PlaysGoal = c.goalie;
        fx.build();
        const shell::PanelPaint paint =
            shell::DisplayLeaderPanel(shell::LeaderPanel::Scoring, PanelFixture::geometry(), fx.inputs());
        // Photos count from 0, unlike the cells; the first belongs to the leader of the panel's
        // first list.
        const shell::LeaderPhoto& photo = paint.Photos[0];
        EXPECT_TRUE(photo.shown) << c.name;
        EXPECT_EQ(photo.file.has_value(), c.photo) << c.name;
        EXPECT_EQ(photo.generic, c.generic) << c.name;
        EXPECT_EQ(photo.toolTip, " First1 Last1 ");
        EXPECT_EQ(photo.width, 360);
        EXPECT_EQ(photo.height, 450);
        // The photo's foot lies just above the foot of the leader's line.
        EXPECT_EQ(photo.top + photo.height, paint.label(6).top + 240 - 27);
    }
}

TEST(LeaderPhotos, UnusableNameGetsTheDefaultNameInMemory) {
    PanelFixture fx(1);
    core::PlayerRecord& p = fx.add(1, 10, 5);
    // The blanks around the names are part of the test: the default name is built from the trimmed
    // last name, an underscore and the trimmed first name.
    p.FirstName = " Al            ";
    p.LastName = "Brook          ";
    p.PhotoName = " brook.jpg";
    fx.build();
    // Called for its side effect, since building the panel replaces the unusable name in the
    // player's record; the returned paint is not needed.
    shell::DisplayLeaderPanel(shell::LeaderPanel::Scoring, PanelFixture::geometry(), fx.inputs());
    EXPECT_EQ(fx.players.Players[1].PhotoName, "Brook_Al.jpg");
    p.FirstName = "Bartholomew";
    p.LastName = "Featherstonehaugh";
    // The name is cut at 25 characters: 17 for the last name, 1 underscore and 7 of the first
    // name, which leaves no room for the extension.
    EXPECT_EQ(shell::DefaultPhotoName(p), "Featherstonehaugh_Barthol");
}

TEST(LeaderPanels, HeadingLinesOfAnEmptyLeague) {
    struct Case {
        shell::LeaderPanel panel;
        std::vector<std::string> captions;
        std::vector<int> titleTops;
    };
    // Equal tops mean lists side by side. Below the first pair the titles step down evenly, by 600
    // on the penalties panel (237, 837, 1437) and by 456 on the two panels with five lists.
    const std::vector<Case> cases = {
        {shell::LeaderPanel::Scoring, {"          Scoring Leaders", "GP", "G", "Ast", "Pts "}, {237}},
        {shell::LeaderPanel::GoalsAndAssists,
         {"          Goal Leaders", "GP", "G ", "          Assist Leaders", "GP", "Ast "},
         {237, 237}},
        {shell::LeaderPanel::Penalties,
         {"          PIM Leaders", "GP", "PIM ", "          PIM/GP", "GP", "PIM/G ", "          Penalties",
          "GP", "Tot ", "          Fights", "GP", "Tot "},
         {237, 237, 837, 1437}},
        {shell::LeaderPanel::Misc,
         {"          +/- Leaders", "GP", "+/- ", "          Blocks", "GP", "Blocks ", "          Hits", "GP",
          " ", "          Takeaways", "GP", " ", "          Giveaways", "GP", " "},
         {237, 237, 693, 1149, 1605}},
        {shell::LeaderPanel::Goalies,
         {"           GAA", " GP", "GA ", "GAA ", "          Save%", "GP", "Save% ", "          Shutouts",
          "GP", "SO ", "          Wins", "GP", "W ", "          Losses", "GP", "L "},
         {237, 237, 693, 1149, 1605}},
    };
    for (const Case& c : cases) {
        // One team and no players: the headings are drawn all the same, but scoring shows only its
        // first one, as the second column needs lines to fill it.
        PanelFixture fx(1);
        fx.build();
        const shell::PanelPaint p = shell::DisplayLeaderPanel(c.panel, PanelFixture::geometry(), fx.inputs());
        std::vector<std::string> captions;
        std::vector<int> titleTops;
        for (int i = 1; i <= p.count(); ++i) {
            EXPECT_TRUE(p.label(i).bold);
            EXPECT_EQ(p.link(i).kind, shell::LinkKind::None);
            captions.push_back(p.label(i).text);
            // Titles are told from column captions by their ten leading blanks; rfind from
            // position 0 tests the start of the text only, so the GAA title with eleven blanks
            // counts too.
            if (p.label(i).text.rfind("          ", 0) == 0) titleTops.push_back(p.label(i).top);
        }
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(titleTops, c.titleTops);
        // A list without a leader leaves its photo hidden and does not show a generic picture.
        for (const shell::LeaderPhoto& photo : p.Photos) EXPECT_FALSE(photo.shown);
    }
}
