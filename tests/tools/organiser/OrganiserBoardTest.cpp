// The organiser board: which teams stand where, in what order, with which record and colours.
#include <gtest/gtest.h>

#include "tools/organiser/OrganiserBoard.h"

namespace {

// A full-sized table to which addTeam adds the active teams. The name of division 1 is at index 0,
// and the names are padded with blanks that the headings must lose.
core::League emptyLeague() {
    core::League league;
    league.Teams.resize(core::kTeamTableSize);
    for (int d = 1; d <= 24; ++d)
        league.Rules.LeagueRules.DivisionNames[static_cast<std::size_t>(d - 1)] =
            "Div" + std::to_string(d) + "   ";
    return league;
}

// The reference points into the team table, so it stays valid while more teams are added this way,
// but not after a resize.
core::TeamRecord& addTeam(core::League& league, int slot, const std::string& city) {
    core::TeamRecord& t = league.Teams[static_cast<std::size_t>(slot)];
    t.Active = 1;
    t.City = city + "      ";
    return t;
}

TEST(OrganiserBoard, DivisionsAndPages) {
    // Twelve slots make a division: slot 73 is (73 - 1) / 12 + 1 = 7. Page numbers outside 1 to 4
    // are held at the nearest end.
    const std::pair<int, int> slots[] = {{1, 1}, {12, 1}, {13, 2}, {73, 7}, {288, 24}};
    for (const auto& [slot, division] : slots) EXPECT_EQ(tools::OrganiserDivision(slot), division) << slot;
    const std::pair<int, const char*> pages[] = {
        {0, "Div: 1-6"}, {1, "Div: 1-6"}, {2, "Div: 7-12"}, {4, "Div: 19-24"}, {9, "Div: 19-24"}};
    for (const auto& [page, caption] : pages) EXPECT_EQ(tools::DivisionPageCaption(page), caption) << page;
}

TEST(OrganiserBoard, RecordTextByResultKindAndOvertimeLossPoint) {
    struct Case {
        int w, l, t, ol;
        bool replay, overtimeLossPoint;
        const char* text;
    };
    const Case cases[] = {
        {40, 30, 2, 10, true, true, "40-30-10"},
        {40, 30, 2, 10, true, false, "40-30-2"},
        {0, 0, 0, 0, true, true, ""},
        {0, 0, 0, 1, true, false, "0-0-0"},
        {40, 30, 2, 10, false, true, "40-30-10"},
        {0, 0, 3, 1, false, false, ""},
    };
    // The third number is the overtime losses where they earn a point and the ties where they do
    // not. A single overtime loss counts as a replay result even when it is not shown, hence
    // 0-0-0, while real results without wins and losses give empty text despite three ties.
    for (const Case& c : cases) {
        core::TeamRecord t;
        if (c.replay) {
            t.ReplayWins = static_cast<std::int16_t>(c.w);
            t.ReplayLosses = static_cast<std::int16_t>(c.l);
            t.ReplayTies = static_cast<std::int16_t>(c.t);
            t.ReplayOvertimeLosses = static_cast<std::int16_t>(c.ol);
        } else {
            // Real results are kept in unsigned bytes, so the numbers of a case must stay below
            // 256.
            t.RealWins = static_cast<std::uint8_t>(c.w);
            t.RealLosses = static_cast<std::uint8_t>(c.l);
            t.RealTies = static_cast<std::uint8_t>(c.t);
            t.RealOvertimeLosses = static_cast<std::uint8_t>(c.ol);
        }
        EXPECT_EQ(tools::BoardRecordText(t, c.replay, c.overtimeLossPoint), c.text)
            << c.w << "-" << c.l << "-" << c.t << "-" << c.ol << " replay " << c.replay;
    }
}

// Only the active teams among the first 28 slots decide that the replay has begun.
TEST(OrganiserBoard, TheFirstTwentyEightTeamsDecideTheReplayResults) {
    struct Case {
        int team, active, overtimeLosses;
        bool replay;
    };
    // One overtime loss is enough to start the replay. Slot 28 still counts; slot 29 and an
    // inactive team do not.
    for (const Case& c :
         {Case{28, 1, 1, true}, Case{29, 1, 1, false}, Case{1, 0, 1, false}, Case{1, 1, 0, false}}) {
        core::TeamTable teams(core::kTeamTableSize);
        teams[static_cast<std::size_t>(c.team)].Active = static_cast<std::int16_t>(c.active);
        teams[static_cast<std::size_t>(c.team)].ReplayOvertimeLosses =
            static_cast<std::int16_t>(c.overtimeLosses);
        EXPECT_EQ(tools::BoardShowsReplayResults(teams), c.replay) << c.team << " " << c.active;
    }
}

TEST(OrganiserBoard, TeamCaptionsColoursAndSlotTeams) {
    core::League league = emptyLeague();
    // Makes the third number of the captions the overtime losses, 10, instead of the ties, 2.
    league.Rules.LeagueRules.OvertimeLossPoint = 1;
    core::TeamRecord& city = addTeam(league, 1, "City");
    city.ReplayWins = 40;
    city.ReplayLosses = 30;
    city.ReplayTies = 2;
    city.ReplayOvertimeLosses = 10;
    city.HomeForeColor = 0x0000FF;
    city.HomeBackColor = 0x00FF00;
    city.RoadForeColor = 0x123456;  // equal road colours: drawn in the home ones
    city.RoadBackColor = 0x123456;
    city.ThirdColor = 0x654321;
    core::TeamRecord& quiet = addTeam(league, 2, "Quiet");
    quiet.RoadForeColor = 0x111111;
    quiet.RoadBackColor = 0x222222;
    quiet.ThirdColor = -5;  // cannot be applied: the border keeps its black

    const tools::OrganiserBoard board = tools::BuildTeamList(league, 1, false);
    ASSERT_EQ(board.teamSlots.size(), 2u);
    EXPECT_EQ(board.teamSlots[0].caption, "City 40-30-10");
    EXPECT_EQ(board.teamSlots[0].toolTip, " City 40-30-10 ");
    // The fore colour fills the slot and the back colour draws the text.
    EXPECT_EQ(board.teamSlots[0].fill, 0x0000FF);
    EXPECT_EQ(board.teamSlots[0].text, 0x00FF00);
    EXPECT_EQ(board.teamSlots[0].border, 0x654321);
    // Building the board writes the replacement colours into the league, so the caller's records
    // change.
    EXPECT_EQ(league.Teams[1].RoadForeColor, 0x0000FF);
    // Without results the blank between city and record remains.
    EXPECT_EQ(board.teamSlots[1].caption, "Quiet ");
    EXPECT_EQ(board.teamSlots[1].fill, 0x111111);
    EXPECT_EQ(board.teamSlots[1].border, platform::colours::Black);
    // Entry 0 is a filler that lets board slots be counted from 1.
    EXPECT_EQ(board.SlotTeams(), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(board.columns.size(), 1u);
    EXPECT_EQ(board.columns[0].heading, "Div1");

    // The canvas answers a click on either cell of a slot with its board slot number.
    const platform::LabelItems items = tools::BoardLabelItems(board);
    int answering = 0;
    for (const platform::LabelItem& item : items)
        if (item.id == 2) ++answering;
    EXPECT_EQ(answering, 2);
}

TEST(OrganiserBoard, ExchangeSortKeepsItsTieOrder) {
    std::array<int, core::kTeamTableSize> keys{};
    keys[1] = 101000;
    keys[2] = 101000;
    keys[3] = 102000;
    // Slot 1 trades places with slot 3, the first higher key, and 2 and 1 are equal and stay as
    // they then stand. A stable sort would give 3, 1, 2 and so change the board.
    const std::vector<int> order = tools::BoardTeamOrder(keys);
    ASSERT_EQ(order.size(), 288u);
    EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 3)), (std::vector<int>{3, 2, 1}));
    // Three equal keys before a higher one: only the first trades places with it.
    keys[3] = 101000;
    keys[4] = 102000;
    // Slots 1 and 4 change over, while 2 and 3 are not touched.
    const std::vector<int> four = tools::BoardTeamOrder(keys);
    EXPECT_EQ((std::vector<int>(four.begin(), four.begin() + 4)), (std::vector<int>{4, 2, 3, 1}));
}

TEST(OrganiserBoard, RecentLeaguesListedByTheirFolderName) {
    const std::pair<const char*, const char*> cases[] = {
        {"D:\\League 2021\\", "D:\\...League 2021\\"},
        {"/home/me/Seasons/Pro/", "/ho...Pro/"},
        {"C:\\", "C:\\"},
        {"a/bcd", "a/b"},  // the separator stands before position 3
    };
    // The item is the first three characters, three dots and the last folder name with its
    // separator. This needs a separator beyond position 3 in front of that name; otherwise the
    // first three characters are the whole item.
    for (const auto& [folder, item] : cases) EXPECT_EQ(tools::RecentListItem(folder), item) << folder;
}

TEST(OrganiserBoard, KeysRankPointsThenFewerLossesForWinlessTeams) {
    core::League league = emptyLeague();
    league.Rules.LeagueRules.StandingsScoring = 1;
    core::TeamRecord& a = addTeam(league, 1, "Three");
    a.ReplayWins = 10;
    a.ReplayOvertimeLosses = 3;
    // Four overtime wins as the visitor, each worth one point less than a regulation win under the
    // scoring set above.
    for (int g = 0; g < 4; ++g) {
        core::GameRecord game;
        game.VisitorTeam = 1;
        game.HomeTeam = 2;
        game.VisitorScore = 3;
        game.HomeScore = 2;
        game.OvertimeKind = 1;
        league.PlayedGames.push_back(game);
    }
    league.PlayedGames.push_back(league.PlayedGames.back());
    league.PlayedGames.back().OvertimeKind = 0;  // a regulation win is no overtime win
    addTeam(league, 2, "Few").ReplayLosses = 2;
    addTeam(league, 3, "Many").ReplayLosses = 5;

    EXPECT_EQ(tools::OvertimeWins(league.PlayedGames, 1), 4);
    const auto keys = tools::StandingKeys(league, false);
    // Points count by the thousand, so the small deduction for losses cannot outweigh one: 29
    // points give 130000.
    EXPECT_EQ(keys[1], 29 * 1000 + 100000 + 1000);  // 3 x 10 - 4 overtime wins + 3 overtime losses
    // Without wins or points, each loss takes one off the key: 100998 for two losses and 100995
    // for five, so Few stands above Many. An open slot gets 100000 when shown, below both.
    EXPECT_EQ(keys[2], 101000 - 2);
    EXPECT_EQ(keys[4], 0);  // not shown
    EXPECT_EQ(tools::StandingKeys(league, true)[4], 100000);
    const tools::OrganiserBoard board = tools::BuildTeamList(league, 1, false);
    ASSERT_EQ(board.teamSlots.size(), 3u);
    EXPECT_EQ((std::vector<int>{board.teamSlots[0].team, board.teamSlots[1].team, board.teamSlots[2].team}),
              (std::vector<int>{1, 2, 3}));
}

TEST(OrganiserBoard, ColumnsOnlyForDivisionsWithShownTeams) {
    core::League league = emptyLeague();
    // The first slot of a division, such as 12 x (7 - 1) + 1 = 73 for division 7.
    for (int d : {7, 9, 10, 12}) addTeam(league, 12 * (d - 1) + 1, "T" + std::to_string(d));
    tools::OrganiserBoard board = tools::BuildTeamList(league, 2, false);
    EXPECT_EQ(board.pageCaption, "Div: 7-12");
    ASSERT_EQ(board.columns.size(), 4u);
    // Division 8 has no team and gets no column, so the second column is division 9.
    EXPECT_EQ(board.columns[1].division, 9);
    EXPECT_TRUE(tools::BuildTeamList(league, 1, false).columns.empty());

    // With open slots shown every division of the page has its twelve slots.
    board = tools::BuildTeamList(league, 2, true);
    ASSERT_EQ(board.columns.size(), 6u);
    ASSERT_EQ(board.teamSlots.size(), 72u);
    EXPECT_EQ(board.teamSlots[0].caption, "T7 ");
    EXPECT_EQ(board.teamSlots[1].caption, "-----");
    EXPECT_EQ(board.teamSlots[1].fill, platform::colours::White);
}

TEST(OrganiserBoard, ColumnsStandSideBySideAroundTheCentre) {
    const tools::BoardGeometry g;
    const int w = g.headingWidth();
    EXPECT_NEAR(tools::BoardColumnLeft(1, 1, g) + w / 2.0, g.frameWidth / 2.0, 1);
    for (int n = 2; n <= 6; ++n) {
        // The free space left and right of the columns may differ by less than a quarter of a
        // column's width, and neighbouring columns must leave a gap between them.
        const int first = tools::BoardColumnLeft(n, 1, g);
        const int last = tools::BoardColumnLeft(n, n, g) + w;
        EXPECT_LT(std::abs((g.frameWidth - last) - first), w / 4) << n;  // about as far from both edges
        for (int j = 1; j < n; ++j)
            EXPECT_GT(tools::BoardColumnLeft(n, j + 1, g), tools::BoardColumnLeft(n, j, g) + w) << n;
    }
    tools::BoardGeometry narrow;
    narrow.frameWidth = 1000;  // six columns do not fit: the first is held at the floor
    EXPECT_EQ(tools::BoardColumnLeft(6, 1, narrow), 50);
}

}  // namespace
