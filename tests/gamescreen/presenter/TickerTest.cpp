#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "gamescreen/presenter/Ticker.h"
#include "platform/RecordCodec.h"
#include "platform/Text.h"
#include "tests/gamescreen/SampleGame.h"

namespace {

namespace fs = std::filesystem;
using gamescreen::TickerBlock;
using pelvane::test::SampleGame;

struct Snapshot {
    int step, period, seconds, final_, visitor, home, visitorGoals, homeGoals;
    const char* note;
};

// The current game (teams 1 and 2) on season date 2/12 at step 14, against a ticker file of
// the date's other games.
struct TickerFixture {
    SampleGame s;
    fs::path file;

    TickerFixture() {
        s.game->start.GameMonth = 2;
        s.game->start.GameDay = 12;
        s.game->flow.TickerSequence = 14;
        s.league.Rules.LeagueRules.GameScoreTicker = 1;
        s.league.ScheduleGames.clear();
        file = s.league.LeagueFolder / core::kTickerFileName;
    }

    void write(const std::vector<Snapshot>& snapshots, std::size_t tornBytes = 0) {
        platform::Bytes bytes;
        for (const Snapshot& n : snapshots) {
            core::TickerRecord r;
            r.TickerOrder = static_cast<std::uint8_t>(n.step);
            r.TickerMonth = 2;
            r.TickerDay = 12;
            r.TickerPeriod = static_cast<std::uint8_t>(n.period);
            r.TickerSecondsLeft = static_cast<std::int16_t>(n.seconds);
            r.TickerFinal = static_cast<std::uint8_t>(n.final_);
            r.TickerVisitor = static_cast<std::int16_t>(n.visitor);
            r.TickerHome = static_cast<std::int16_t>(n.home);
            r.TickerVisitorGoals = static_cast<std::int16_t>(n.visitorGoals);
            r.TickerHomeGoals = static_cast<std::int16_t>(n.homeGoals);
            r.TickerNote = n.note;
            platform::Bytes b = platform::packRecord(r);
            b.resize(core::TickerRecord::kLength, ' ');
            bytes.insert(bytes.end(), b.begin(), b.end());
        }
        bytes.insert(bytes.end(), tornBytes, static_cast<std::uint8_t>(7));
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    void schedule(int calendarMonth, int day, int visitor, int home) {
        core::GameRecord g;
        g.Month = static_cast<std::uint8_t>(calendarMonth);
        g.Day = static_cast<std::uint8_t>(day);
        g.VisitorTeam = static_cast<std::int16_t>(visitor);
        g.HomeTeam = static_cast<std::int16_t>(home);
        s.league.ScheduleGames.push_back(g);
    }

    std::optional<gamescreen::TickerView> build(bool tabShown = true) {
        return gamescreen::BuildTicker(*s.game, s.league,
                                       gamescreen::ReadTickerRecords(s.league.LeagueFolder), tabShown);
    }
    std::string city(int team) {
        return platform::TrimSpaces(s.league.Teams[static_cast<std::size_t>(team)].City);
    }
};

TEST(Ticker, InProgressThenFinalThenLaterBlocks) {
    TickerFixture f;
    f.write({
        {14, 2, 725, 0, 3, 4, 1, 2, "Saves: 20"},  // in progress at this step
        {13, 2, 800, 0, 5, 6, 0, 0, ""},           // an earlier step of a game with a later one below
        {14, 3, 45, 0, 5, 6, 1, 0, ""},
        {14, 3, 0, 1, 7, 8, 4, 3, "Final note"},  // final exactly at this step
        {15, 3, 0, 1, 9, 10, 2, 2, ""},           // final later on the timeline: not yet
        {14, 1, 600, 0, 3, 11, 0, 0, ""},         // team 3 already shown
        {14, 1, 600, 0, 1, 12, 0, 0, ""},         // the current game's team is never listed
    });
    f.schedule(10, 12, 9, 10);   // October is season month 2: not started on the timeline
    f.schedule(10, 12, 7, 8);    // already final
    f.schedule(10, 13, 11, 12);  // another date
    const auto view = f.build();
    ASSERT_TRUE(view && view->shown);
    ASSERT_EQ(view->blocks.size(), 4u);
    const TickerBlock& a = view->blocks[0];
    EXPECT_EQ(a.kind, TickerBlock::Kind::InProgress);
    EXPECT_EQ(a.header, "2   12:05");
    EXPECT_EQ(a.visitor.text, " " + f.city(3) + " 1");
    EXPECT_EQ(a.home.text, " " + f.city(4) + " 2");
    EXPECT_EQ(a.note, " Saves: 20");
    EXPECT_EQ(view->blocks[1].header, "3   :45");
    EXPECT_EQ(view->blocks[2].kind, TickerBlock::Kind::Final);
    EXPECT_EQ(view->blocks[2].header, "Final");
    EXPECT_EQ(view->blocks[2].note, " Final note");
    const TickerBlock& later = view->blocks[3];
    EXPECT_EQ(later.kind, TickerBlock::Kind::Later);
    EXPECT_EQ(later.visitor.text, "    " + f.city(9));
    EXPECT_EQ(later.home.text, " @" + f.city(10));
    EXPECT_FALSE(later.note.has_value());
    // Rows of three: the fourth block opens the second row at the left.
    EXPECT_EQ(later.row, 2);
    EXPECT_EQ(later.column, 1);
    EXPECT_DOUBLE_EQ(a.leftShare, 0.01);
    EXPECT_DOUBLE_EQ(view->blocks[2].leftShare, 0.04 + 0.62);
    // Lines take the road colours of the visitor and the home colours of the home team.
    const auto& v = f.s.league.Teams[3];
    EXPECT_EQ(a.visitor.fore, gamescreen::DisplayColour(v.RoadForeColor));
    EXPECT_EQ(a.visitor.back, gamescreen::DisplayColour(v.RoadBackColor));
}

TEST(Ticker, ReadsOnlyWholeRecordsAndNeverCreatesTheFile) {
    TickerFixture f;
    ASSERT_FALSE(fs::exists(f.file));
    f.schedule(10, 12, 3, 4);
    auto view = f.build();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->blocks.size(), 1u);
    EXPECT_EQ(view->blocks[0].header, "Later");
    EXPECT_FALSE(fs::exists(f.file));

    // A record cut short at the end of the file is not read, however much of it is there.
    for (std::size_t torn : {1u, 35u, 69u}) {
        f.write({{14, 1, 100, 0, 5, 6, 0, 0, ""}}, torn);
        EXPECT_EQ(gamescreen::ReadTickerRecords(f.s.league.LeagueFolder).size(), 1u) << torn;
    }
}

TEST(Ticker, AStepPastTheStoredByteMeetsTheRecordsAtTheByteLimit) {
    TickerFixture f;
    f.s.game->flow.TickerSequence = 300;  // the game's counter goes on; the file keeps 255 at most
    f.write({{255, 3, 30, 0, 3, 4, 0, 0, ""}, {44, 1, 100, 0, 5, 6, 0, 0, ""}});
    const auto view = f.build();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->blocks.size(), 1u);
    EXPECT_EQ(view->blocks[0].header, "3   :30");
}

TEST(Ticker, GatesByRuleGameKindTabAndMode) {
    TickerFixture f;
    f.schedule(10, 12, 3, 4);
    f.s.game->Sides.GameKind = "E";
    auto view = f.build();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->shown);  // "Not Available"
    f.s.game->Sides.GameKind = "L";
    f.s.league.Rules.LeagueRules.GameScoreTicker = 0;
    EXPECT_FALSE(f.build()->shown);
    f.s.league.Rules.LeagueRules.GameScoreTicker = 1;
    EXPECT_FALSE(f.build(false).has_value());  // another tab: left as it is
    f.s.game->modes.ZoomTarget = engine::Word::ZoomEnd2;
    EXPECT_FALSE(f.build().has_value());
}

TEST(Ticker, ClockTexts) {
    for (const auto& [seconds, text] :
         {std::pair{725, "12:05"}, {45, ":45"}, {60, "1:00"}, {0, ":00"}, {1200, "20:00"}})
        EXPECT_EQ(gamescreen::TickerClockText(seconds), text);
}

}  // namespace
