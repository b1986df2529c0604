// Deleting and releasing several players at once, driven through the window's handlers on a
// fixture league with its questions answered by script.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <filesystem>

#include "core/records/PlayerFile.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "support/FixtureLeague.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
#include "team/ui/ReleasePlayersDialog.h"

namespace {

using platform::qt::Answer;
using platform::qt::ScopedScriptedDialogs;

// Team 1 of a two-team fixture league in side 1, the grid showing its 20 players and two
// non-team slots (21 and 22 hold no current player).
struct Multiple {
    // The order of the members matters: each initialiser uses those above it, and the dialog,
    // declared last, is destroyed before the load context and the application it depends on.
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx = pelvane::test::WriteFixtureLeague(tmp.path() / "League", 2, 20);
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx = pelvane::test::MakeLoadContext(&fx);
    std::unique_ptr<team::ui::ReleasePlayersDialog> w;
    Multiple() {
        // The team is loaded before the dialog is built, since the dialog takes its players from
        // this load context.
        core::LoadTeam(ctx->load);
        std::vector<int> rows;
        for (int s = 22; s >= 1; --s) rows.push_back(s);  // the grid's order, not slot order
        w = std::make_unique<team::ui::ReleasePlayersDialog>(ctx->load, rows, "Aldmoor 2000");
        w->onActivated();
    }
    std::size_t records() const {
        // A player record is 1500 bytes, so the file's size divided by that is the number of
        // records. This shows whether an operation added one.
        return static_cast<std::size_t>(
            std::filesystem::file_size(platform::findInFolder(fx.folder, "HKPLAYER")) / 1500);
    }
    int onDiskTeam(int number) const {
        // Reads the file, not the loaded roster, so a change made only in memory is not mistaken
        // for a saved one.
        return core::readPlayer(fx.folder, static_cast<std::size_t>(number)).TeamNumber;
    }
    // Selects the list lines of these slots.
    void pick(std::initializer_list<int> wanted) {
        for (int s : wanted) {
            // `PlayerSlots` runs parallel to the list's lines, so the position of a slot in it is
            // the row to select.
            const auto it = std::find(w->PlayerSlots.begin(), w->PlayerSlots.end(), s);
            ASSERT_NE(it, w->PlayerSlots.end());
            w->PlayerList->item(static_cast<int>(it - w->PlayerSlots.begin()))->setSelected(true);
        }
    }
};

TEST(ReleasePlayersDialog, ListsTheTeamsPlayersInGridOrderAndTheTradeTeams) {
    Multiple m;
    EXPECT_EQ(m.w->TeamLabel->text(), "  Aldmoor 2000  ");
    ASSERT_EQ(m.w->PlayerList->count(), 20);  // slots 21 and 22 hold nobody of the team
    // The rows were given as 22 down to 1. Dropping 22 and 21 leaves slot 20 first and slot 1
    // last.
    EXPECT_EQ(m.w->PlayerSlots.front(), 20);
    EXPECT_EQ(m.w->PlayerSlots.back(), 1);
    // One line for the prompt and one for each of the two teams. `TeamNumbers` runs parallel to
    // these lines, with 0 for the prompt.
    ASSERT_EQ(m.w->TeamList->count(), 3);
    EXPECT_EQ(m.w->TeamList->item(0)->text(), "Select A Trade Team");
    EXPECT_EQ(m.w->TeamList->item(1)->text().size(), 20);  // the stored 20-character name
    EXPECT_EQ(m.w->TeamNumbers[0], 0);
    ScopedScriptedDialogs d;
    // No team is chosen yet, so this click gives the only message that the test expects.
    m.w->onTradeClicked();
    m.w->TeamList->setCurrentRow(2);
    EXPECT_EQ(m.w->TradeTeam, m.w->TeamNumbers[2]);
    m.w->onTradeClicked();  // a team is chosen: nothing more happens
    ASSERT_EQ(d.shown.size(), 1u);
    EXPECT_EQ(d.shown[0].text, "You must select a team to trade these player(s) to!");
}

TEST(ReleasePlayersDialog, AskedQuestionsAndTheirAnswersDecideWhatIsWritten) {
    struct Case {
        const char* name;
        bool release;
        int picked;  // players selected: slots 3, then 5, then 7
        std::vector<Answer> answers;
        // The questions in the order they must appear. Deleting asks twice and releasing once, and
        // the wording follows the number of players, "1 Player" or "3 Players".
        std::vector<QString> asked;
        bool changed;
    };
    const Case cases[] = {
        {"nothing selected", false, 0, {}, {"No Players Selected!"}, false},
        {"delete one",
         false,
         1,
         {Answer::Yes, Answer::Yes},
         {"Delete 1 Player From The League Folder?",
          "Please confirm. Delete 1 Player From The League Folder?"},
         true},
        {"delete three, No to the second",
         false,
         3,
         {Answer::Yes, Answer::No},
         {"Delete 3 Players From The League Folder?",
          "Please confirm. Delete 3 Players From The League Folder?"},
         false},
        {"release three", true, 3, {Answer::Yes}, {"Release 3 Players To The Free Agent Pool?"}, true},
        {"release one, No", true, 1, {Answer::No}, {"Release 1 Player To The Free Agent Pool?"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh league for each case, since a delete or release changes the files.
        Multiple m;
        const std::vector<int> all = {3, 5, 7};
        // Takes the first `picked` of slots 3, 5 and 7, so one pick means slot 3 alone.
        for (int i = 0; i < c.picked; ++i) m.pick({all[static_cast<std::size_t>(i)]});
        // The number comes from the fixture's own description, so it still leads to the right
        // record after the roster entry has been cleared.
        const auto numberOf = [&](int s) { return m.fx.rosterPlayer(1, s); };
        ScopedScriptedDialogs d;
        d.answers.assign(c.answers.begin(), c.answers.end());
        if (c.release)
            m.w->onReleaseClicked();
        else
            m.w->onDeleteClicked();
        std::vector<QString> asked;
        for (const auto& s : d.shown) asked.push_back(s.text);
        EXPECT_EQ(asked, c.asked);
        // All three slots are checked in each case, so a player who was not picked is shown to be
        // untouched.
        for (int i = 0; i < 3; ++i) {
            const int s = all[static_cast<std::size_t>(i)];
            const bool gone = c.changed && i < c.picked;
            // On disk a released player's team becomes 999 and a deleted one's 0. If the answer
            // was No, or he was not picked, it stays 1.
            EXPECT_EQ(m.onDiskTeam(numberOf(s)), gone ? (c.release ? 999 : 0) : 1) << "slot " << s;
            // The roster entry in memory is emptied in both operations, so disk and memory are
            // compared separately.
            EXPECT_EQ(m.ctx->load.league.Teams[1].RosterPlayer(s), gone ? 0 : numberOf(s)) << "slot " << s;
        }
    }
}

TEST(ReleasePlayersDialog, ReleaseLeavesAnEarlierTeamRecordAndClearsLinesButDeleteClearsStartingGoalie) {
    Multiple m;
    // Slot 4 has played in the replay, slot 6 is on line 1 and has depth orders.
    m.ctx->player(4).stats(2).GamesPlayed = 9;
    // Slot 4 starts without a recorded original team, so the release must fill it in. Slot 6
    // already has team 5 recorded, and that must stay.
    m.ctx->player(4).OriginalTeamMarker = 0;
    m.ctx->line(1, 6) = 2;
    m.ctx->player(6).ShootoutOrder = 3;
    m.ctx->player(6).CentreDepth = 2;
    m.ctx->player(6).OriginalTeamMarker = 22;
    m.ctx->player(6).OriginalTeam = "5  ";
    const std::size_t before = m.records();
    m.pick({4, 6});
    {
        ScopedScriptedDialogs d;
        d.answers = {Answer::Yes};
        m.w->onReleaseClicked();
    }
    // Two players are released but only one record is added. It is for slot 4, who has replay
    // games; slot 6 is released in his own record.
    ASSERT_EQ(m.records(), before + 1);
    // The added record is the last in the file and carries the replay games along to the free
    // agent.
    const core::PlayerRecord agent = core::readPlayer(m.fx.folder, before + 1);
    EXPECT_EQ(agent.TeamNumber, 999);
    EXPECT_EQ(agent.stats(2).GamesPlayed, 9);
    EXPECT_EQ(platform::TrimSpaces(agent.OriginalTeam), "1");
    EXPECT_EQ(agent.OriginalTeamMarker, 22);
    EXPECT_EQ(m.ctx->player(4).TeamNumber, 1001);
    // The player with games keeps his roster place, so his statistics for this team can still be
    // reached.
    EXPECT_EQ(m.ctx->load.league.Teams[1].RosterPlayer(4), m.fx.rosterPlayer(1, 4));
    EXPECT_EQ(m.ctx->line(1, 6), 0);
    // Both orders were above zero before, so their sum covers the two checks at once.
    EXPECT_EQ(m.ctx->player(6).ShootoutOrder + m.ctx->player(6).CentreDepth, 0);
    EXPECT_EQ(platform::TrimSpaces(m.ctx->player(6).OriginalTeam), "5");  // recorded once, kept

    // A starting goalie on three dates loses them all when deleted.
    auto& plan = m.ctx->load.league.Plans[1];
    // The flag holds a roster slot: 8 is the goalie deleted below. The dates include the first and
    // last day of the year, so a search that misses either end fails.
    for (auto [month, day] : {std::pair{1, 1}, {2, 10}, {12, 31}}) plan.DateFlag(month, day) = 8;
    // Slot 9 is not deleted, so his date must survive. Clearing all flags would be wrong.
    plan.DateFlag(3, 3) = 9;
    // The release above changed the roster, so the list is built again before a line is picked
    // from it.
    m.w->onActivated();
    m.pick({8});
    ScopedScriptedDialogs d;
    // Two answers, because a delete asks for confirmation twice.
    d.answers = {Answer::Yes, Answer::Yes};
    m.w->onDeleteClicked();
    EXPECT_EQ(plan.DateFlag(1, 1) + plan.DateFlag(2, 10) + plan.DateFlag(12, 31), 0);
    EXPECT_EQ(plan.DateFlag(3, 3), 9);
}

}  // namespace
