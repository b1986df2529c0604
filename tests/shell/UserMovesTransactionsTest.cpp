// The user's own moves (a trade and a release in the transactions window, a signing and draft
// picks in the draft room) are listed by Print Transactions on the day they were made.
#include <gtest/gtest.h>

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/records/PlayerFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "shell/QuickReports.h"
#include "team/draft/DraftState.h"
#include "team/ui/DraftRoomWindow.h"
#include "team/ui/TradePlayerDialog.h"
#include "team/ui/TransactionsWindow.h"
#include "team/ui/TransactionsWindowCommands.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"

namespace user_moves_test {

namespace {

using platform::qt::Answer;
using platform::qt::ScopedScriptedDialogs;

struct Span {
    int startMonth, startDay, endMonth, endDay;
    bool operator==(const Span&) const = default;
};
Span spanOf(const core::PlayerRecord& p) {
    return {p.ActiveStartMonth, p.ActiveStartDay, p.ActiveEndMonth, p.ActiveEndDay};
}

TEST(UserMovesTransactions, PrintTransactionsListsATradeAReleaseASigningAndDraftPicks) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureOptions options;
    options.markupNames = true;  // team 1 "Åldervoss, Nørd" and its first two players
    options.playedGames = 1;     // October 5 played: the league stands at October 7, its next game
    options.freeAgents = 4;
    const pelvane::test::FixtureLeague fx =
        pelvane::test::WriteFixtureLeague(tmp.path() / "League", 2, 12, options);
    core::Session session;
    session.dice = core::Dice(20261229);  // the computer's draft picks
    session.program.Era = pelvane::test::FixtureEraTable();
    session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
    core::LoadLeague(session.league, fx.folder, session.program.Era);
    session.league.Rules.LeagueRules.DraftEligibility = {0, 9999, 0, 999, 0, 99, 0, 9999};
    const int traded = fx.rosterPlayer(1, 1);    // Zoë O'Brien, "Jr", who has played
    const int released = fx.rosterPlayer(1, 2);  // <b>Al Nordé & <i>, who has not
    {
        core::PlayerRecord p = core::readPlayer(fx.folder, static_cast<std::size_t>(traded));
        p.stats(2).GamesPlayed = 3;
        core::writePlayer(fx.folder, static_cast<std::size_t>(traded), p);
        session.league.Players.at(static_cast<std::size_t>(traded)) = p;
    }
    const std::size_t tradedCopy = static_cast<std::size_t>(fx.playerCount) + 1;
    // Every player of the league is with his team the whole season: nothing to list yet.
    ASSERT_EQ(shell::BuildTransactions(session).lines, std::vector<std::string>{"Transactions"});

    auto sides = std::make_unique<core::GameSides>();
    // The draft room: a free agent signed onto team 1 by hand, then a round of computer picks.
    std::vector<int> picks;
    {
        ScopedScriptedDialogs answers;
        int month = 1, day = 1;
        team::ui::DraftRoomWindow room(session, *sides, month, day, {});
        room.onActivated();
        const int agent = fx.playerCount - options.freeAgents + 1;
        for (int row = 0; row < room.TeamList->count() && room.State.DraftTeamOnClock != 1; ++row)
            room.onTeamListClicked(row);
        ASSERT_EQ(room.State.DraftTeamOnClock, 1);
        for (int r = 1; r < room.Grid->grid().rows(); ++r)
            if (room.Grid->grid().text(r, 0) == std::to_string(agent)) room.onGridClicked(r);
        room.onDraftClicked();
        ASSERT_EQ(core::readPlayer(fx.folder, static_cast<std::size_t>(agent)).TeamNumber, 1);
        picks.push_back(agent);
        team::draft::DraftState& s = room.State;
        s.settings().DraftMode = 2;
        s.settings().RoundCount = 1;
        for (int pick = 1; pick <= 2; ++pick)
            s.SetPickTeam(1, pick, room.DraftTeams[static_cast<std::size_t>(pick - 1)]);
        for (int t : room.DraftTeams) s.settings().DraftGMType[static_cast<std::size_t>(t)] = 1;
        room.onContinueClicked();
        for (int pick = 1; pick <= 2; ++pick) picks.push_back(s.PickPlayer(1, pick));
    }

    // The transactions window, as the Organize menu opens it: team 1 shown.
    std::function<void(QDialog&)> modal;
    team::ui::TransactionCommandSetup setup;
    setup.runModal = [&](QDialog& d) {
        if (modal) modal(d);
    };
    {
        team::ui::TransactionsWindow w(session.league, session.program.Era, session.dice, *sides,
                                       session.program.Settings, session.program.SeasonMonthNames,
                                       team::ui::TransactionPlayerCommands({}, setup));
        w.onActivated();
        const auto cities = w.TeamList->findItems(QString::fromUtf8(pelvane::test::markup::kCityUtf8.c_str()),
                                                  Qt::MatchExactly);
        ASSERT_EQ(cities.size(), 1);
        w.TeamList->setCurrentItem(cities[0]);
        auto select = [&](int number) {
            for (int row = 0; row < w.PlayerList->count(); ++row) {
                w.PlayerList->setCurrentRow(row);
                if (sides->SidePlayers[1][static_cast<std::size_t>(w.SelectedSlot())].PlayerNumber == number)
                    return true;
            }
            return false;
        };
        ASSERT_TRUE(select(traded));
        modal = [&](QDialog& d) {
            auto* trade = qobject_cast<team::ui::TradePlayerDialog*>(&d);
            ASSERT_NE(trade, nullptr);
            const auto it = std::find(trade->TeamListTeams.begin(), trade->TeamListTeams.end(), 2);
            ASSERT_NE(it, trade->TeamListTeams.end());
            trade->TeamList->setCurrentRow(static_cast<int>(it - trade->TeamListTeams.begin()));
            ScopedScriptedDialogs answers;
            answers.answers = {Answer::Yes, Answer::No};  // trade him; keep his statistics
            trade->onTradeClicked();
        };
        w.TradeCommand->click();
        ASSERT_TRUE(select(released));
        ScopedScriptedDialogs answers;
        answers.answers = {Answer::Yes};
        w.ReleaseCommand->click();
        w.onOkClicked();
    }
    ASSERT_EQ(core::readPlayer(fx.folder, tradedCopy).TeamNumber, 2);

    // On file: joining a team or the pool on October 7 (season month 2), leaving the day before.
    const Span joined{2, 7, 12, 31};
    EXPECT_EQ(spanOf(core::readPlayer(fx.folder, tradedCopy)), joined);
    const core::PlayerRecord kept = core::readPlayer(fx.folder, static_cast<std::size_t>(traded));
    EXPECT_EQ(kept.TeamNumber, 1001);
    EXPECT_EQ(spanOf(kept), (Span{1, 1, 2, 6}));
    EXPECT_EQ(spanOf(core::readPlayer(fx.folder, static_cast<std::size_t>(released))), joined);
    for (int p : picks) {
        ASSERT_GT(p, 0);
        EXPECT_EQ(spanOf(core::readPlayer(fx.folder, static_cast<std::size_t>(p))), joined) << p;
    }

    const shell::ReportText report = shell::BuildTransactions(session);
    // Record text as stored (Windows-1252), names cut and dates at column 34 as the report lays
    // them out: the released player in the pool, the traded one with the team he left (to the
    // day before) and the team he joined, the signed and drafted players with their teams.
    const std::vector<std::string> expected{
        "Transactions",
        " FA Nord\xE9 & <i>, <b>Al LW        October 7 to August 31",
        "\xC5LD O'Brien, \"Jr\", Zo\xEB C RW      September 1 to October 6",
        "BRA O'Brien, \"Jr\", Zo\xEB C RW      October 7 to August 31",
        "\xC5LD Ostloka, Emil C RW           October 7 to August 31",
        "\xC5LD Pelloka, Hale C RW           October 7 to August 31",
        "BRA Rikloka, Finn LW             October 7 to August 31",
    };
    EXPECT_EQ(report.lines, expected);
}

}  // namespace

}  // namespace user_moves_test
