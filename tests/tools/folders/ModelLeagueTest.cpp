#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "platform/Text.h"
#include "tests/tools/folders/FolderSessionFixture.h"
#include "tools/folders/ModelLeague.h"

namespace fs = std::filesystem;
using tools::folders::kFreeAgentTeam;

namespace {

TEST(ModelPlayerCount, AShortLastRecordCountsFromAQuarterOfARecord) {
    const std::pair<std::uintmax_t, std::size_t> cases[] = {
        {0, 0}, {374, 0}, {375, 1}, {1500, 1}, {3000, 2}, {1500 + 374, 1}, {1500 + 375, 2}, {7500000, 5000}};
    for (auto [length, count] : cases) EXPECT_EQ(tools::folders::ModelPlayerCount(length), count) << length;
}

TEST(ModelMatchKey, NamesRunTogetherCaseKeptAndBirthYearsMustAgree) {
    auto player = [](const char* first, const char* last, int year, int age) {
        core::PlayerRecord p;
        p.FirstName = first;
        p.LastName = last;
        p.BaseYear = static_cast<std::int16_t>(year);
        p.Age = static_cast<std::uint8_t>(age);
        return tools::folders::MatchKeyOf(p);
    };
    const auto ab = player("AB ", " CD", 2000, 20);
    EXPECT_EQ(ab, player("ABC", "D", 2001, 21));   // born 1980 both
    EXPECT_NE(ab, player("ABC", "D", 2001, 20));   // born 1981
    EXPECT_NE(ab, player("AB", "Cd", 2000, 20));   // case differs
    EXPECT_EQ(player("", "", 2000, 20).Name, "");  // nobody to match
}

class ModelLeagueTest : public folders_test::FolderSessionTest {
protected:
    folders_test::Dialogs dialogs;
    pelvane::test::FixtureLeague draft;
    core::LeaguePlayers draftPlayers;
    fs::path newData;

    void SetUp() override {
        FolderSessionTest::SetUp();
        draft = activeFixture("Draft", 3, 5);
        // Team 3 leaves the league; team 1 has results of the old season.
        core::League teams;
        core::LoadTeamsAndGamePlans(draft.folder, teams.Teams, teams.Plans, teams.TeamTables, {});
        teams.Teams[3].Active = 0;
        teams.Teams[1].ReplayWins = 7;
        core::SaveTeams(draft.folder, teams.Teams);
        draftPlayers = core::readLeaguePlayers(draft.folder);
        newData = seasons() / "NewData";
        fs::create_directories(newData);
    }

    tools::folders::ModelLeagueHooks hooks() {
        tools::folders::ModelLeagueHooks h;
        h.Message = [this](const std::string& text, const std::string& title) {
            dialogs.messages.emplace_back(text, title);
        };
        h.AskCritical = [this](const std::string& text, const std::string&) { return dialogs.answer(text); };
        return h;
    }
    tools::folders::ModelLeagueOutcome model(const std::string& target = "Next") {
        return tools::folders::BuildModelLeague(
            session, {draft.folder.string(), newData.string(), (seasons() / target).string()}, hooks());
    }
    // A new-season copy of an original player: a year on and a year older.
    core::PlayerRecord nextSeason(int original, int team = kFreeAgentTeam) const {
        core::PlayerRecord p = draftPlayers[static_cast<std::size_t>(original)];
        p.BaseYear = static_cast<std::int16_t>(p.BaseYear + 1);
        p.Age = static_cast<std::uint8_t>(p.Age + 1);
        p.TeamNumber = static_cast<std::int16_t>(team);
        return p;
    }
    void writeNewData(core::LeaguePlayers players) {
        for (std::size_t n = 1; n < players.size(); ++n)
            players[n].PlayerNumber = static_cast<std::int16_t>(n);
        core::saveLeaguePlayers(newData, players);
    }
};

TEST_F(ModelLeagueTest, NamesakesBornTheSameYearJoinTheirTeamsAndTheRestAreFreeAgents) {
    // Original player 7 (team 2, slot 2) is renamed "AB CD".
    draftPlayers[7].FirstName = "AB";
    draftPlayers[7].LastName = "CD";
    core::writePlayer(draft.folder, 7, draftPlayers[7]);
    // Original player 9 (team 2) is a namesake of player 4 (team 1), born the same year: the
    // lower team number takes every new player of that name.
    draftPlayers[9].FirstName = draftPlayers[4].FirstName;
    draftPlayers[9].LastName = draftPlayers[4].LastName;
    draftPlayers[9].BaseYear = draftPlayers[4].BaseYear;
    draftPlayers[9].Age = draftPlayers[4].Age;
    core::writePlayer(draft.folder, 9, draftPlayers[9]);
    // Original player 10 is still listed on team 2's roster but was released: that slot claims nobody.
    draftPlayers[10].TeamNumber = kFreeAgentTeam;
    core::writePlayer(draft.folder, 10, draftPlayers[10]);

    core::LeaguePlayers next(1);
    next.push_back(nextSeason(1, 2));          // 1: on another team last season: joins team 1
    core::PlayerRecord older = nextSeason(2);  // 2: same name, born a year earlier: free agent
    older.Age = static_cast<std::uint8_t>(older.Age + 1);
    next.push_back(older);
    core::PlayerRecord split = nextSeason(7);  // 3: "ABC D" born as "AB CD": joins team 2
    split.FirstName = "ABC";
    split.LastName = "D";
    next.push_back(split);
    core::PlayerRecord cased = nextSeason(8);  // 4: last name in other letters: free agent
    cased.LastName = platform::AsciiUpper(cased.LastName);
    next.push_back(cased);
    next.push_back(nextSeason(3, 1005));  // 5: a history record keeps its team
    next.push_back(nextSeason(4));        // 6 and 7: two namesakes of player 4 both join
    next.push_back(nextSeason(4));
    next.push_back(nextSeason(11, 777));  // 8: a totals record keeps its team
    next.push_back(nextSeason(15));       // 9: player 15 was on team 3, which left
    next.push_back(nextSeason(10));       // 10: a namesake of the released player 10: free agent
    writeNewData(next);

    const auto out = model();
    ASSERT_TRUE(out.Built) << (dialogs.messages.empty() ? "" : dialogs.messages[0].first);
    ASSERT_TRUE(out.Switched);
    EXPECT_EQ(out.PlayerCount, 10);
    const fs::path target = seasons() / "Next";
    EXPECT_EQ(fs::path(session.league.LeagueFolder), target / "");

    const core::LeaguePlayers built = core::readLeaguePlayers(target);
    ASSERT_EQ(built.size(), 11u);
    const int teamOf[] = {
        0, 1, kFreeAgentTeam, 2, kFreeAgentTeam, 1005, 1, 1, 777, kFreeAgentTeam, kFreeAgentTeam};
    for (std::size_t n = 1; n < built.size(); ++n)
        EXPECT_EQ(built[n].TeamNumber, teamOf[n]) << "player " << n;

    const core::TeamTable& teams = session.league.Teams;
    const std::vector<int> roster1 = {1, 6, 7}, roster2 = {3};
    for (auto [team, roster] : {std::pair{1, roster1}, std::pair{2, roster2}}) {
        const core::TeamRecord& t = teams[static_cast<std::size_t>(team)];
        EXPECT_EQ(t.SeasonYear, 2001) << team;
        for (int slot = 1; slot <= core::kRosterSlots; ++slot)
            EXPECT_EQ(t.RosterPlayer(slot), slot <= static_cast<int>(roster.size()) ? roster[slot - 1] : 0)
                << "team " << team << " slot " << slot;
    }
    EXPECT_EQ(teams[1].ReplayWins, 0);
    EXPECT_NE(teams[3].Active, 1);
    EXPECT_EQ(teams[3].SeasonYear, 2000);  // a team that left is copied as it was
    EXPECT_EQ(platform::TrimSpaces(session.league.Rules.LeagueRules.LeagueName), "Fixture League");
    // No game of the old season comes along: the schedule is only the empty one the loader makes.
    EXPECT_EQ(fs::exists(target / "Sked.skd") ? fs::file_size(target / "Sked.skd") : 0u, 0u);
}

TEST_F(ModelLeagueTest, APlayerFileOfMoreThanFiveThousandPlayersIsReadWhole) {
    core::LeaguePlayers next(1);
    for (int n = 1; n <= 5200; ++n) {
        core::PlayerRecord p = nextSeason(2);
        p.LastName = "Extra" + std::to_string(n);
        next.push_back(p);
    }
    next.push_back(nextSeason(2));  // the namesake is record 5201
    writeNewData(next);
    const auto out = model();
    ASSERT_TRUE(out.Built);
    EXPECT_EQ(out.PlayerCount, 5201);
    EXPECT_EQ(session.league.Teams[1].RosterPlayer(1), 5201);
    EXPECT_EQ(core::readPlayer(seasons() / "Next", 5201).TeamNumber, 1);
}

TEST_F(ModelLeagueTest, RefusalsAndANoWriteNothing) {
    writeNewData({core::PlayerRecord{}, nextSeason(1)});
    fs::create_directories(seasons() / "Taken");
    std::ofstream(seasons() / "Taken" / "HKTEAMS") << "old";
    const std::string seasonsText = tools::folders::LeagueFolderText(seasons());
    struct Case {
        std::string original, data, target;
        const char* text;
    };
    const std::string d = draft.folder.string(), n = newData.string();
    const Case cases[] = {
        {"  ", "", "", "You must specify an 'Original' folder for the new league file!"},
        {d, " ", "", "You must specify a folder to obtain data from!"},
        {d, n, "   ", "You must specify a folder for the new league file!"},
        {d, n, d, "The new league folder must differ from the original and the new data folders!"},
        {d, n, n + "/", "The new league folder must differ from the original and the new data folders!"},
        {d, n, "../Outside", "../Outside is not a folder inside "},
        {d, n, home.path().string() + "/Elsewhere", "/"},
        {d, n, (seasons() / "Taken").string(), nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        dialogs = {};
        const auto out = tools::folders::BuildModelLeague(session, {c.original, c.data, c.target}, hooks());
        EXPECT_FALSE(out.Built);
        if (c.text == nullptr) {
            ASSERT_EQ(dialogs.questions.size(), 1u);  // the No to the overwrite question
            EXPECT_EQ(dialogs.questions[0], seasonsText + "Taken/ already exists, overwrite?");
            EXPECT_TRUE(dialogs.messages.empty());
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].first.find(c.text), 0u) << dialogs.messages[0].first;
            EXPECT_TRUE(dialogs.questions.empty());
        }
        EXPECT_EQ(fs::path(session.league.LeagueFolder), draft.folder / "");
    }
    EXPECT_FALSE(fs::exists(seasons().parent_path() / "Outside"));
    EXPECT_FALSE(fs::exists(home.path() / "Elsewhere"));
    std::ifstream old(seasons() / "Taken" / "HKTEAMS");
    std::string text;
    old >> text;
    EXPECT_EQ(text, "old");
    EXPECT_EQ(core::readLeaguePlayers(draft.folder).size(), draftPlayers.size());
}

}  // namespace
