// Games of the sample league played by the season's autoplay and posted by the engine's end of
// game, read back from their stored box files: what the box score shows of each game.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "platform/Text.h"
#include "season/Autoplay.h"
#include "season/BoxScoreFile.h"
#include "season/EngineGamePlayer.h"
#include "season/GameFilm.h"
#include "support/SampleGame.h"
#include "tests/support/BuildPaths.h"

namespace {

// The names a team's players are shown by: the last name, or first and last name.
std::set<std::string> shownNames(const core::League& league, int team) {
    std::set<std::string> names;
    for (const core::PlayerRecord& p : league.Players) {
        if (p.PlayerNumber == 0 || p.TeamNumber != team) continue;
        const std::string last = platform::TrimSpaces(p.LastName);
        names.insert(last);
        names.insert(platform::TrimSpaces(p.FirstName) + " " + last);
    }
    return names;
}

// The lines of a section of the text box score: those after its two heading lines, up to the
// next blank line.
std::vector<std::string> section(const std::vector<std::string>& text, const std::string& title) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != title) continue;
        for (std::size_t k = i + 2; k < text.size() && !platform::TrimSpaces(text[k]).empty(); ++k)
            lines.push_back(text[k]);
    }
    return lines;
}

TEST(AutoplayPosting, SummariesOfTheBoxScoreNameEveryScorerAssistantAndPenalisedPlayer) {
    pelvane::test::SampleLeague sample(PELVANE_INSTALL_DIR);
    core::League& league = sample.league;
    core::Dice dice(11);
    season::EngineGamePlayer player(league, *sample.era, dice);
    player.EntryDate = "12-17-2026";
    constexpr std::size_t kGames = 8;  // about 48 goals and as many penalties, whatever the seed
    league.ScheduleGames.resize(kGames);
    season::Autoplay autoplay(league, player);
    auto r = autoplay.PlayDay(season::PlayRange::All, 10, 1);
    while (r.step == season::AutoplayStep::Played && autoplay.TimerMayStart()) r = autoplay.TimerTick();
    ASSERT_EQ(r.step, season::AutoplayStep::AllPlayed) << r.message;

    // "CIN Name (2), 2:00 - roughing" after the period and the time; a penalty on a delayed
    // call reads "CIN Name - roughing - goal scored on delayed penalty", and a penalty shot
    // "CIN Name scores on penalty shot", "... penalty shot saved by Name" or "CIN Name(no shot)".
    const std::regex penalty(
        R"(^ *\d+ +\S+ +(?:\d+ +\S+ +)?(\S+) (.+?)(?: \(\d+\),| - |\(no shot\)$| scores on | penalty shot saved).*$)");
    // A bench minor names the club, not a player: "CIN Team, 2:00 - too many men on the ice".
    const std::regex benchMinor(R"(^ *\d+ +\S+ +(?:\d+ +\S+ +)?(\S+) Team, \d+:00 - .*$)");
    // "EV  CIN Name (1), assisted by Name (1) and Name (2)" after the period and the time; a
    // penalty shot's goal "PN  CIN Name (1) - Penalty Shot".
    const std::regex goal(R"(^ *\d+ +\S+ +(?:EV|PP|SH|EN|PN)  (\S+) (.+?) \(\d+\)(.*)$)");
    const std::regex helpers(R"(^, assisted by (.+?) \(\d+\)(?: and (.+?) \(\d+\))?$)");
    int goals = 0;
    int penalties = 0;
    for (const core::GameRecord& g : league.ScheduleGames) {
        ASSERT_EQ(g.Status, "P");
        const std::string boxFile = platform::TrimSpaces(g.BoxFile);
        SCOPED_TRACE(boxFile);
        const auto box = season::LoadBoxScoreFile(league.LeagueFolder, boxFile);
        ASSERT_TRUE(box);
        std::map<std::string, std::set<std::string>> byTeam;
        for (int team : {g.VisitorTeam, g.HomeTeam})
            byTeam[platform::TrimSpaces(league.Teams.at(static_cast<std::size_t>(team)).Abbreviation)] =
                shownNames(league, team);
        auto expectName = [&](const std::string& team, const std::string& name, const std::string& line) {
            ASSERT_TRUE(byTeam.count(team)) << line;
            EXPECT_TRUE(byTeam[team].count(name)) << "\"" << name << "\" in: " << line;
        };
        // The text copy of the box score, as its views and its web page show it.
        const auto scoring = section(box->TextLines, "Scoring Summary");
        const auto penaltyLines = section(box->TextLines, "Penalty Summary");
        EXPECT_EQ(scoring.size(), box->ScoringSummaryLines.size());
        EXPECT_EQ(penaltyLines.size(), box->PenaltySummaryLines.size());
        for (const std::string& line : scoring) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(line, m, goal)) << line;
            const std::string team = m[1];
            expectName(team, m[2], line);
            const std::string rest = m[3];
            std::smatch h;
            if (rest != ", unassisted" && rest != " - Penalty Shot") {
                ASSERT_TRUE(std::regex_match(rest, h, helpers)) << line;
                expectName(team, h[1], line);
                if (h[2].matched) expectName(team, h[2], line);
            }
            ++goals;
        }
        for (const std::string& line : penaltyLines) {
            std::smatch m;
            if (std::regex_match(line, m, benchMinor)) {
                ASSERT_TRUE(byTeam.count(m[1])) << line;
                ++penalties;
                continue;
            }
            ASSERT_TRUE(std::regex_match(line, m, penalty)) << line;
            expectName(m[1], m[2], line);
            ++penalties;
        }
        // The stored summaries are the same lines, cut to their 70 characters.
        for (std::size_t n = 0; n < scoring.size() && n < box->ScoringSummaryLines.size(); ++n)
            EXPECT_EQ(box->ScoringSummaryLines[n], platform::TrimTrailingSpaces(scoring[n].substr(0, 70)));
        for (std::size_t n = 0; n < penaltyLines.size() && n < box->PenaltySummaryLines.size(); ++n)
            EXPECT_EQ(box->PenaltySummaryLines[n],
                      platform::TrimTrailingSpaces(penaltyLines[n].substr(0, 70)));
    }
    // Enough games that both summaries were read many times over.
    EXPECT_GE(goals, 20);
    EXPECT_GE(penalties, 20);

    // Every game's film holds the plays the presenter recorded, each in its own game's score.
    int films = 0;
    for (const auto& entry : std::filesystem::directory_iterator(league.LeagueFolder)) {
        if (entry.path().extension() != ".flm") continue;
        ++films;
        SCOPED_TRACE(entry.path().filename().string());
        const season::LoadedFilm film = season::ReadGameFilm(entry.path());
        ASSERT_GT(film.frames.size(), 100u);
        EXPECT_EQ(film.frames.front().Period, 1);
        EXPECT_GE(film.frames.back().Period, 3);
        EXPECT_GT(film.frames.front().LineCount, 0);
        EXPECT_FALSE(platform::TrimSpaces(film.frames.front().Lines[0]).empty());
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name.find(" " + std::to_string(film.frames.back().HomeScore) + ".flm"), std::string::npos);
    }
    EXPECT_EQ(films, static_cast<int>(kGames));
}

}  // namespace
