// Every panel of the opening screen's chooser painted from one small league, cell by cell: place,
// width, alignment, weight, colours, link and text, against a golden file per panel. A changed
// width, limit, offset, caption or order shows as a changed line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/Text1252.h"
#include "season/Top40File.h"
#include "shell/BestPanel.h"
#include "shell/LeaderLists.h"
#include "shell/OpeningScreen.h"
#include "shell/SnapshotPanel.h"
#include "shell/TeamStatisticsPanel.h"
#include "tests/shell/PanelFixture.h"
#include "tests/support/GoldenFile.h"

namespace {

using pelvane::test::PanelFixture;

// One line a cell, then one a photo shown: what the window draws from the paint.
std::string dumpCells(const platform::LabelItems& items, const std::vector<shell::PanelLink>& links) {
    std::string out;
    // The buffer takes only the fixed-size fields. Link and cell texts can have any length, so
    // they are added to the string directly and can't be cut off.
    char buf[160];
    for (std::size_t k = 0; k < items.size(); ++k) {
        // The printed number counts from 1, while items and links are indexed from 0.
        const int i = static_cast<int>(k) + 1;
        const platform::LabelItem& c = items[k];
        // There may be fewer links than cells. A cell beyond the last link prints the default link
        // and does not read past the end.
        const shell::PanelLink l = k < links.size() ? links[k] : shell::PanelLink{};
        const char align = c.alignment == platform::LabelAlignment::Right    ? 'R'
                           : c.alignment == platform::LabelAlignment::Center ? 'C'
                                                                             : 'L';
        std::snprintf(buf, sizeof buf, "%3d %5d %5d %5d %c%c %06X/%06X %d:%d", i, c.left, c.top, c.width,
                      align, c.bold ? 'B' : '-', static_cast<unsigned>(c.foreColor),
                      static_cast<unsigned>(c.backColor), static_cast<int>(l.kind), l.id);
        out += buf;
        if (!l.text.empty()) out += ":" + l.text;
        // The bars make leading and trailing blanks visible in the golden file. The texts are held
        // in code page 1252 and are written as UTF-8.
        out += " |" + platform::cp1252ToUtf8(c.text) + "|\n";
    }
    return out;
}

std::string dump(const shell::PanelPaint& p) {
    std::string out = dumpCells(p.Items, p.Links);
    char buf[160];
    for (std::size_t k = 0; k < p.Photos.size(); ++k) {
        const shell::LeaderPhoto& ph = p.Photos[k];
        // A hidden photo prints nothing but still uses up its number, so a photo that moves to
        // another slot shows as a change.
        if (!ph.shown) continue;
        std::snprintf(buf, sizeof buf, "photo %zu %5d %5d %4d %4d generic %d |", k, ph.left, ph.top, ph.width,
                      ph.height, static_cast<int>(ph.generic));
        out += buf + platform::cp1252ToUtf8(ph.toolTip) + "|\n";
    }
    return out;
}

// Four teams, the second a favourite; twelve skaters and seven goalies whose figures differ in
// every column the panels rank, so that each list shows its own order.
struct OpeningLeague : PanelFixture {
    OpeningLeague() : PanelFixture(4, 20) {
        const char* names[][2] = {
            {"Åldervoss,", "Nørd"}, {"<b>Al", "Nordé & <i>"}, {"Zoë", "O'Brien, \"Jr\""}};
        league.Rules.LeagueRules.FavouriteTeams[2] = 255;
        // Wins and goals for rise with the team number while losses and goals against fall. Team 1
        // has 9 wins and 12 losses with goals 57 to 75; team 4 has 12 and 9 with 78 to 60.
        for (int t = 1; t <= 4; ++t) {
            core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
            team.ReplayWins = static_cast<std::int16_t>(8 + t);
            team.ReplayLosses = static_cast<std::int16_t>(13 - t);
            team.ReplayGoalsFor() = static_cast<std::int16_t>(50 + 7 * t);
            team.ReplayGoalsAgainst() = static_cast<std::int16_t>(80 - 5 * t);
            team.TeamStatsA[0].TrailIntegers[1] = static_cast<std::int16_t>(600 + 11 * t);
            team.TeamStatsB[0].TrailIntegers[1] = static_cast<std::int16_t>(640 - 9 * t);
        }
        league.Teams[1].City = platform::utf8ToCp1252("Åldervoss, Nørd");
        for (int i = 1; i <= 12; ++i) {
            // The remainder (i * 7) % 13 takes each value from 1 to 12 once, so that figure has no
            // ties. In (i * 5) % 11, players 1 and 12 both get 5. The teams go round as 2, 3, 4,
            // 1.
            core::PlayerRecord& p = add(1 + i % 4, 20 - i % 3, (i * 7) % 13, (i * 5) % 11);
            // The first three players get names with accents, markup characters, commas and
            // quotes, so a panel that changed or interpreted them would show it. The records hold
            // code page 1252, hence the conversion.
            if (i <= 3) {
                p.FirstName = platform::utf8ToCp1252(names[i - 1][0]);
                p.LastName = platform::utf8ToCp1252(names[i - 1][1]);
            }
            // Exactly one position is set per skater, in turn: player 1 a left wing, player 2 a
            // defenseman, player 3 a center.
            p.PlaysCenter = i % 3 == 0 ? 1 : 0;
            p.PlaysLeftWing = i % 3 == 1 ? 1 : 0;
            p.PlaysDefense = i % 3 == 2 ? 1 : 0;
            // Block 2 is the kind that build and inputs are also given. Figures put in another
            // block would not be the ones asked for.
            core::StatBlockRecord& b = p.stats(2);
            b.PenaltyMinutes = static_cast<std::int16_t>((i * 9) % 31);
            // Runs through -1, 2 and -4, so the column has negative figures and ties.
            b.PlusMinus = static_cast<std::int16_t>((i * 3) % 9 - 4);
            b.BlockedShots = static_cast<std::int16_t>((i * 4) % 15);
            b.Hits = static_cast<std::int16_t>((i * 6) % 17);
            b.Takeaways = static_cast<std::int16_t>((i * 2) % 7);
            b.Giveaways = static_cast<std::int16_t>((i * 5) % 8);
            b.IceSeconds = 20 * (600 + 37 * i);
            p.ReplayFights = static_cast<std::uint8_t>(i % 4);
            p.ReplayMinors = static_cast<std::int16_t>(i % 5);
        }
        for (int g = 1; g <= 7; ++g) {
            // The second argument runs from 8 to 20 and returns in the ice time below as that many
            // full hours: goalie 1 has 8 * 3600 = 28800 seconds.
            core::PlayerRecord& p = add(1 + g % 4, 6 + 2 * g);
            p.PlaysGoal = 1;
            if (g == 1) {
                p.FirstName = platform::utf8ToCp1252(names[1][0]);
                p.LastName = platform::utf8ToCp1252(names[1][1]);
            }
            core::StatBlockRecord& b = p.stats(2);
            b.GoalsAgainst = static_cast<std::int16_t>(30 + 4 * g);
            b.Saves = static_cast<std::int16_t>(300 + 45 * g);
            b.Shutouts = static_cast<std::uint8_t>(g % 4);
            b.Wins = static_cast<std::uint8_t>(4 + g);
            b.Losses = static_cast<std::uint8_t>((g * 5) % 9);
            b.IceSeconds = 3600 * (6 + 2 * g);
        }
        // Comes last, once the teams and players above have all their figures.
        build(2);
    }
};

}  // namespace

TEST(OpeningPanelsGolden, LeaderPanels) {
    const struct {
        shell::LeaderPanel panel;
        const char* file;
    } kPanels[] = {{shell::LeaderPanel::Scoring, "scoring"},
                   {shell::LeaderPanel::GoalsAndAssists, "goals_assists"},
                   {shell::LeaderPanel::Penalties, "penalties"},
                   {shell::LeaderPanel::Misc, "misc_leaders"},
                   {shell::LeaderPanel::Goalies, "goalies"}};
    for (const auto& k : kPanels) {
        // A new league for each panel keeps one golden text independent of the panels painted
        // before it.
        OpeningLeague fx;
        const shell::PanelPaint p =
            shell::DisplayLeaderPanel(k.panel, PanelFixture::geometry(), fx.inputs(2));
        pelvane::test::ExpectGoldenText(dump(p), std::string("tests/shell/golden/panel_") + k.file + ".txt");
    }
}

TEST(OpeningPanelsGolden, LeaguePanels) {
    OpeningLeague fx;
    // The inputs hold addresses into the league, so the league must outlive the painting.
    shell::SnapshotPanelInputs snapshot{fx.inputs(2), &fx.teamGrid, 300, nullptr};
    pelvane::test::ExpectGoldenText(dump(shell::DisplayOpeningSnapshot(PanelFixture::geometry(), snapshot)),
                                    "tests/shell/golden/panel_snapshot.txt");
    OpeningLeague teams;
    shell::TeamStatisticsInputs in{&teams.league, &teams.teamGrid, "Team Statistics", 200};
    pelvane::test::ExpectGoldenText(dump(shell::DisplayOpeningTeams(PanelFixture::geometry(), in)),
                                    "tests/shell/golden/panel_team_statistics.txt");

    OpeningLeague best;
    // Six ranks in each of the six player lists, a favourite team's game among them: the panel
    // shows five.
    season::Top40Table top40{};
    const char* top40Names[] = {"Åldervoss, Nørd", "Nordé & <i>", "O'Brien, \"Jr\""};
    for (int list = 1; list <= 6; ++list) {
        for (int rank = 1; rank <= 6; ++rank) {
            season::Top40Entry& e = top40.at(rank, list);
            // Values drop by one per rank, so the table is already in order: list 1 goes from 10
            // down to 5, list 6 from 25 down to 20.
            e.Value = static_cast<float>(3 * list + 8 - rank);
            e.Name = platform::utf8ToCp1252(top40Names[(rank + list) % 3]);
            // The two teams are neighbours in the round of four and so never the same one: rank 3
            // pairs teams 4 and 1. The third argument stays within 1 to 12 and the last within 3
            // to 18.
            e.Game = season::Top40GameText(
                best.league.Teams[static_cast<std::size_t>(1 + rank % 4)].Abbreviation,
                best.league.Teams[static_cast<std::size_t>(1 + (rank + 1) % 4)].Abbreviation,
                1 + (rank + list) % 12, 2 * rank + list);
            // List and rank together make each name unique, from BOX11 to BOX66, so a link to the
            // wrong entry shows in the golden file.
            e.BoxFile = "BOX" + std::to_string(10 * list + rank) + ".BOX";
        }
    }
    std::vector<core::GameRecord> played(5);
    for (std::size_t g = 0; g < played.size(); ++g) {
        // The five games run from month 2, day 3 to month 6, day 23. Their scores are 0-2, 3-7,
        // 6-3, 1-8 and 4-4, so there are wins for both sides and one level game.
        core::GameRecord& game = played[g];
        game.Month = static_cast<std::uint8_t>(2 + g);
        game.Day = static_cast<std::uint8_t>(3 + 5 * g);
        game.VisitorTeam = static_cast<std::int16_t>(1 + g % 4);
        game.HomeTeam = static_cast<std::int16_t>(1 + (g + 1) % 4);
        game.VisitorScore = static_cast<std::int16_t>((g * 3) % 8);
        game.HomeScore = static_cast<std::int16_t>((g * 5 + 2) % 9);
        game.ShotTotal = {static_cast<std::uint8_t>(25 + 3 * g), static_cast<std::uint8_t>(31 - 2 * g)};
        game.BoxFile = "BOX" + std::to_string(g + 1) + ".BOX";
    }
    reports::AwardRanking mvp{};
    // The ranking is filled from slot 1, and slot 0 keeps its empty value.
    mvp[1] = {50, platform::utf8ToCp1252("Zoë O'Brien, \"Jr\" C - T03"), 3, 3};
    mvp[2] = {40, "First5 Last5 LW - T02", 5, 2};
    shell::BestInputs b{&best.league, &best.players, &top40, &played, 200, nullptr, &mvp};
    pelvane::test::ExpectGoldenText(dump(shell::DisplayOpeningBest(PanelFixture::geometry(), b)),
                                    "tests/shell/golden/panel_the_best.txt");
}

// A team's snapshot from the chooser: the header, the skater and goalie tables of the team and
// its coach line.
TEST(OpeningPanelsGolden, FavouriteTeamSnapshot) {
    OpeningLeague fx;
    fx.league.Teams[2].Nickname = platform::utf8ToCp1252("<b>Nordé & <i>");
    fx.league.Teams[2].SeasonYear = 2024;
    fx.league.Teams[2].CoachName = platform::utf8ToCp1252("Zoë O'Brien, \"Jr\"");
    shell::NewsData news;
    // The snapshot reads the player grid through the news, so the fixture's grid is put there by
    // hand and no gathering is needed.
    news.PlayerGrid = fx.grid;
    const core::SeasonMonthNameList names{};
    shell::SnapshotInputs in{&fx.league, &fx.players, &news, &names, 2, 15000, 30000, 240, 12000, 28000, 300};
    const shell::SnapshotPaint p = shell::PaintFavouriteTeam(in);
    // Stops here if nothing was painted, so an empty paint is reported as such and not as a golden
    // file that differs.
    ASSERT_TRUE(p.painted);
    pelvane::test::ExpectGoldenText(dumpCells(p.Items, p.Links), "tests/shell/golden/snapshot_team.txt");
}
