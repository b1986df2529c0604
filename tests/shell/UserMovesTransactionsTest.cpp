// The user's own moves (a trade, a release, a created and an imported player in the transactions
// window, a copy in the roster window, a signing and draft picks in the draft room) are listed by
// Print Transactions on the day they were made; a pick taken back is not.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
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
#include "core/records/TeamFiles.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "shell/QuickReports.h"
#include "team/draft/DraftState.h"
#include "team/ui/DraftOrderDialog.h"
#include "team/ui/DraftRoomWindow.h"
#include "team/ui/PlayerEditorWindow.h"
#include "team/ui/PlayerImportDialog.h"
#include "team/ui/RosterWindow.h"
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

TEST(UserMovesTransactions, PrintTransactionsListsEveryMoveTheUserMakesAndNoPickTakenBack) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureOptions options;
    options.markupNames = true;  // team 1 "Åldervoss, Nørd" and its first two players
    options.playedGames = 1;     // October 5 played: the league stands at October 7, its next game
    options.freeAgents = 4;
    const pelvane::test::FixtureLeague fx =
        pelvane::test::WriteFixtureLeague(tmp.path() / "League", 2, 12, options);
    // Another league beside it to import from: its team 2 renamed so that a list by bytes would
    // put it before team 1, "\xC5ldervoss, N\xF8rd".
    const pelvane::test::FixtureLeague other =
        pelvane::test::WriteFixtureLeague(tmp.path() / "Other", 2, 12, options);
    {
        core::League otherLeague;
        core::LoadLeague(otherLeague, other.folder, pelvane::test::FixtureEraTable());
        core::TeamRecord zephrin = otherLeague.Teams.at(2);
        zephrin.City = "Zephrin";
        core::SaveTeamRecord(other.folder, 2, zephrin);
    }
    const int imported = other.rosterPlayer(2, 1);
    core::Session session;
    session.dice = core::Dice(20261229);  // the computer's draft picks
    session.program.Era = pelvane::test::FixtureEraTable();
    session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
    // With the trailing slash the program keeps on a league's folder.
    core::LoadLeague(session.league, fx.folder / "", session.program.Era);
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
    // The draft room: a free agent signed onto team 1 by hand, then a round of computer picks, the
    // second of them taken back in the draft order window.
    std::vector<int> picks;
    int takenBack = 0;
    {
        ScopedScriptedDialogs answers;
        int month = 1, day = 1;
        team::ui::DraftRoomHooks hooks;
        hooks.RunModal = [&](QDialog& d) {
            auto* order = qobject_cast<team::ui::DraftOrderDialog*>(&d);
            ASSERT_NE(order, nullptr);
            ScopedScriptedDialogs cancel;
            cancel.answers = {Answer::Yes};  // "Cancel This Selection?"
            order->onGridClicked(2, 1);
            order->onOkClicked();
        };
        team::ui::DraftRoomWindow room(session, *sides, month, day, hooks);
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
        picks.push_back(s.PickPlayer(1, 1));
        takenBack = s.PickPlayer(1, 2);
        ASSERT_GT(takenBack, 0);
        room.onModifyDraftOrderClicked();
        EXPECT_EQ(room.State.PickPlayer(1, 2), 0);
    }
    const core::PlayerRecord freed = core::readPlayer(fx.folder, static_cast<std::size_t>(takenBack));
    EXPECT_EQ(freed.TeamNumber, 999);
    EXPECT_EQ(spanOf(freed), (Span{1, 1, 12, 31})) << "the pool player he was before the pick";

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

        modal = [&](QDialog& d) { ASSERT_NE(qobject_cast<team::ui::PlayerEditorWindow*>(&d), nullptr); };
        w.CreateCommand->click();  // the editor closed as it opened: "Noname"
        modal = [&](QDialog& d) {
            auto* import = qobject_cast<team::ui::PlayerImportDialog*>(&d);
            ASSERT_NE(import, nullptr);
            const auto folders = import->FolderList->findItems("Other", Qt::MatchExactly);
            ASSERT_EQ(folders.size(), 1) << "the leagues beside this one";
            emit import->FolderList->itemClicked(folders[0]);
            std::vector<std::string> shown;
            for (int row = 0; row < import->TEAMLIST->count(); ++row)
                shown.push_back(import->TEAMLIST->item(row)->text().toStdString());
            // As a person reads them: the accented letter with its own, before Z.
            ASSERT_EQ(shown, (std::vector<std::string>{"2000 " + pelvane::test::markup::kCityUtf8 + "     ",
                                                       "2000 Zephrin             "}));
            import->onTeamListClicked(1);
            import->BatterList->item(0)->setSelected(true);
            ScopedScriptedDialogs told;
            import->onImportClicked();
            ASSERT_EQ(told.shown.size(), 1U);
            EXPECT_EQ(told.shown[0].text, "One player has been imported!");
            import->onExitClicked();
        };
        w.ImportPlayerCommand->click();
        w.onOkClicked();
    }
    ASSERT_EQ(core::readPlayer(fx.folder, tradedCopy).TeamNumber, 2);
    const std::size_t created = tradedCopy + 1, importedCopy = tradedCopy + 2, copied = tradedCopy + 3;
    ASSERT_EQ(core::readPlayer(fx.folder, created).LastName, "Noname");
    ASSERT_EQ(core::readPlayer(fx.folder, importedCopy).LastName,
              core::readPlayer(other.folder, static_cast<std::size_t>(imported)).LastName);

    // The roster window on team 1: its third player copied from the Player menu.
    const int source = fx.rosterPlayer(1, 3);
    {
        int month = 1, day = 1;
        core::TeamLoad load{
            session.league, session.program.Era, session.dice, *sides, 1, 1, month, day, {}, true};
        sides->SideTeam[1] = 1;
        core::LoadTeam(load);
        team::ui::RosterWindow roster(load, session.program.Settings, session.program.SeasonMonthNames,
                                      [] {});
        roster.onActivated();
        for (int row = 1; row <= roster.screen().ListedSlotCount && roster.screen().SelectedSlot == 0;
             ++row) {
            roster.onRosterGridClicked(row);
            if (sides->SidePlayers[1][static_cast<std::size_t>(roster.screen().SelectedSlot)].PlayerNumber !=
                source)
                roster.screen().SelectedSlot = 0;
        }
        ASSERT_NE(roster.screen().SelectedSlot, 0);
        QAction* copy = nullptr;
        for (QAction* a : roster.findChildren<QAction*>())
            if (a->text() == "Copy Player") copy = a;
        ASSERT_NE(copy, nullptr);
        ScopedScriptedDialogs answers;
        answers.answers = {Answer::Yes, Answer::Yes};  // the league-file warning, if asked
        copy->trigger();
    }
    ASSERT_EQ(core::readPlayer(fx.folder, copied).LastName,
              core::readPlayer(fx.folder, static_cast<std::size_t>(source)).LastName);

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
    for (std::size_t p : {created, importedCopy, copied})
        EXPECT_EQ(spanOf(core::readPlayer(fx.folder, p)), joined) << p;
    EXPECT_EQ(spanOf(core::readPlayer(fx.folder, static_cast<std::size_t>(source))), (Span{1, 1, 12, 31}))
        << "the copy's source stays where he was";

    const shell::ReportText report = shell::BuildTransactions(session);
    // Record text as stored (Windows-1252), names cut and dates at column 34 as the report lays
    // them out: the released player in the pool, the traded one with the team he left (to the
    // day before) and the team he joined, the copied, imported, created, signed and drafted
    // players with their teams; the player whose pick was taken back is in the pool all season.
    const std::vector<std::string> expected{
        "Transactions",
        "\xC5LD Dunkaka, Dane RW             October 7 to August 31",
        "\xC5LD Garkaka, Nils C RW           October 7 to August 31",
        "\xC5LD Noname, Noname C             October 7 to August 31",
        " FA Nord\xE9 & <i>, <b>Al LW        October 7 to August 31",
        "\xC5LD O'Brien, \"Jr\", Zo\xEB C RW      September 1 to October 6",
        "BRA O'Brien, \"Jr\", Zo\xEB C RW      October 7 to August 31",
        "\xC5LD Ostloka, Emil C RW           October 7 to August 31",
        "\xC5LD Pelloka, Hale C RW           October 7 to August 31",
    };
    EXPECT_EQ(report.lines, expected);
}

}  // namespace

}  // namespace user_moves_test
