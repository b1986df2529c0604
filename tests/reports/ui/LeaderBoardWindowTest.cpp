// The leader board window offscreen on a copy of the sample league: the board it shows for a tab
// (heading, the first 35 leaders, six labels a category), the chosen team's lines in its colours,
// and what "Exit" and a new showing do with the stored choices.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <filesystem>
#include <memory>

#include "core/league/League.h"
#include "core/league/PlayerTable.h"
#include "platform/Text.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "reports/ui/LeaderBoardWindow.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Checks the board's labels one by one: their texts against the list the board was built from, and
// their styles against the team picked for highlighting. Each test opens its own board after SetUp
// has loaded the league and the player table. The painting test recognises a team's lines by the
// three-letter code at a fixed place in the line. This constant is the style expected of every
// line that is not highlighted.
const QString kPlain = QStringLiteral("color: #000000; background-color: #ffffff;");

// The board is the last member, so it is destroyed before the session and the player table it was
// built with.
struct LeaderBoardWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    core::Session session;
    core::PlayerTable players;
    int newsRefreshes = 0;
    std::unique_ptr<reports::ui::LeaderBoardWindow> board;

    void SetUp() override {
        const fs::path folder = tmp.path() / "league";
        pelvane::test::CopySampleLeague(folder);
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, folder, session.program.Era);
        // Needs the teams already loaded, so it has to follow LoadLeague.
        players = core::LoadDataBase(folder, session.league.Teams, session.program.Era);
        core::SetupRecord& s = session.program.Settings.SetupData;
        s.LeadersStatKind = 1;  // the sample league's players carry a real season
        s.LeaderBoardLists = {0, 99};
    }
    // Kept out of SetUp so that a test decides when the board is built and shown.
    void open() {
        reports::ui::LeaderBoardHooks h;
        h.NewsRefresh = [this] { ++newsRefreshes; };
        board = std::make_unique<reports::ui::LeaderBoardWindow>(session, players, h);
        board->show();
    }
    // Blanks around either code are ignored. The result points into the session's own team table,
    // so a test can change the team's colours through it; null means no team has the code.
    core::TeamRecord* teamCoded(const std::string& code) {
        for (std::size_t t = 1; t < session.league.Teams.size(); ++t)
            if (platform::TrimSpaces(session.league.Teams[t].Abbreviation) == platform::TrimSpaces(code))
                return &session.league.Teams[t];
        return nullptr;
    }
};

TEST_F(LeaderBoardWindowTest, ATabShowsItsFirst35LeadersAndSixLabelsForEachCategory) {
    open();
    const auto& main = board->board.List1;
    // At least 37 lines are needed, so that leaving label 36 empty shows a real limit and not a
    // list that ran out.
    ASSERT_GT(main.size(), 36u);
    EXPECT_EQ(board->MainLeaderLabel[0]->text().toStdString(), "     Scoring           GP   G Ast Pts ");
    // Label 0 is the heading, so leader g stands in label g + 1 and the 35 leaders fill labels 1
    // to 35.
    for (std::size_t g = 0; g < 35; ++g)
        EXPECT_EQ(board->MainLeaderLabel[g + 1]->text(), platform::qt::fromRecordText(main[g])) << g;
    for (std::size_t l = 36; l <= 50; ++l) EXPECT_TRUE(board->MainLeaderLabel[l]->text().isEmpty()) << l;
    // Real statistics have no hat tricks: five categories, each a title and five lines.
    const char* titles[] = {"Goals", "Assists", "+/-", "PIM", "TOI", ""};
    for (std::size_t c = 0; c < 6; ++c) {
        // Labels come in groups of six, a title and then five places: category 2 has its title at
        // 12 and its lines at 13 to 17.
        EXPECT_EQ(board->SecLabel[6 * c]->text().toStdString(), titles[c]) << c;
        if (c < 5) {
            EXPECT_TRUE(board->SecLabel[6 * c + 1]->text().startsWith(QStringLiteral("1 "))) << c;
            EXPECT_TRUE(board->SecLabel[6 * c + 5]->text().startsWith(QStringLiteral("5 "))) << c;
        }
    }
}

TEST_F(LeaderBoardWindowTest, TheChosenTeamsLinesTakeItsColoursWhateverTheCase) {
    open();
    // The code is taken from the top leader's line at offset 18, so at least one line is sure to
    // belong to the chosen team.
    const std::string code = board->board.List1.at(0).substr(18, 3);
    core::TeamRecord* team = teamCoded(code);
    ASSERT_NE(team, nullptr) << code;
    team->HomeForeColor = 0x0000FF;
    team->HomeBackColor = 0x00C000;
    const QString painted = platform::qt::colourStyle(team->HomeForeColor, team->HomeBackColor);
    // Lower case on purpose: the lines carry the code as the records have it, and the match must
    // ignore case.
    board->HighlightList->setEditText(platform::qt::fromRecordText(code).toLower());
    board->DisplayLeadersByTab();
    int mainPainted = 0, mainPlain = 0;
    for (std::size_t g = 1; g <= 35; ++g) {
        const std::string line = platform::qt::toRecordText(board->MainLeaderLabel[g]->text());
        const bool ours = line.substr(18, 3) == code;
        EXPECT_EQ(board->MainLeaderLabel[g]->styleSheet(), ours ? painted : kPlain) << g;
        ++(ours ? mainPainted : mainPlain);
    }
    // Both kinds must occur, or the loop would prove nothing about telling them apart.
    EXPECT_GT(mainPainted, 0);
    EXPECT_GT(mainPlain, 0);
    int secondaryPainted = 0;
    for (std::size_t l = 0; l < board->SecLabel.size(); ++l) {
        if (l % 6 == 0) continue;  // the category titles
        const std::string line = platform::qt::toRecordText(board->SecLabel[l]->text());
        // Category lines have the code at offset 15, so 15 + 3 = 18 characters are needed. Empty
        // labels fail the length test, which also keeps substr in range.
        const bool ours = line.size() >= 18 && line.substr(15, 3) == code;
        EXPECT_EQ(board->SecLabel[l]->styleSheet(), ours ? painted : kPlain) << l;
        secondaryPainted += ours ? 1 : 0;
    }
    EXPECT_GT(secondaryPainted, 0);
}

TEST_F(LeaderBoardWindowTest, ExitKeepsTheHighlightAndANewShowingResetsTheChoices) {
    open();
    board->HighlightList->setEditText(QStringLiteral("Zo"));
    board->onExitClicked();
    core::SetupRecord& s = session.program.Settings.SetupData;
    // The setting is three characters wide, so the two typed are padded with a blank.
    EXPECT_EQ(s.LeaderHighlight, "Zo ");
    EXPECT_EQ(newsRefreshes, 1);
    EXPECT_FALSE(board->isVisible());
    // Stored list choices past their lists come back as "Top 15" and "Top 5".
    s.LeaderPrimary = 11;
    s.LeaderSecondary = 12;
    // The same window is shown again, so the reset belongs to showing it and not to building it.
    board->show();
    // The highlight starts blank again although "Zo " was stored on leaving.
    EXPECT_EQ(board->HighlightList->currentText(), QStringLiteral("---"));
    EXPECT_EQ(s.LeaderPrimary, 2);
    EXPECT_EQ(s.LeaderSecondary, 1);
    EXPECT_EQ(board->PrimaryList->currentText(), QStringLiteral("Top 15"));
    EXPECT_EQ(board->SecondaryList->currentText(), QStringLiteral("Top 5"));
}

}  // namespace
