// The transactions window's player buttons over the roster services, on a fixture league; the
// modal windows they open are driven through their handlers and the questions answered by script.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>

#include "core/records/PlayerFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "support/FixtureLeague.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
#include "team/edit/PlayerEditForm.h"
#include "team/ui/PlayerEditorWindow.h"
#include "team/ui/PlayerImportDialog.h"
#include "team/ui/TradePlayerDialog.h"
#include "team/ui/TransactionsWindow.h"
#include "team/ui/TransactionsWindowCommands.h"
#include "tests/support/SeasonMonths.h"

namespace {

namespace fs = std::filesystem;
using platform::qt::Answer;
using platform::qt::ScopedScriptedDialogs;

// The transactions window on a fixture league with its player commands plugged in, its first
// team (in the list) shown and `row` of its players selected.
struct Transactions {
    // Members are destroyed in reverse order of declaration, so the Qt application stands first
    // and the window last: the window goes while the application, the league context and the
    // settings are still there. Keep new members that the window uses above `w`.
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    core::ProgramSettings settings;
    core::SeasonMonthNameList months = pelvane::test::SeasonMonthNames();
    std::function<void(QDialog&)> modal;  // what the opened window does
    // Counts each window the commands open, even when `modal` is empty, so a test can prove that a
    // refusal came before any window opened.
    int modalsShown = 0;
    std::unique_ptr<team::ui::TransactionsWindow> w;

    // The defaults give two teams of 20, which leaves 30 of the 50 roster places free; tests of a
    // full roster pass 50.
    explicit Transactions(int teams = 2, int players = 20) {
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "League", teams, players);
        ctx = pelvane::test::MakeLoadContext(&fx);
        team::ui::TransactionCommandSetup setup;
        // Stands in for showing a window and waiting for the user: the handler runs against the
        // dialog and then control returns to the command. The lambda holds `this`, so the fixture
        // must stay where it was built. `modal` is read at each call, so tests can set it after
        // construction.
        setup.runModal = [this](QDialog& d) {
            ++modalsShown;
            if (modal) modal(d);
        };
        w = std::make_unique<team::ui::TransactionsWindow>(ctx->league, ctx->era, ctx->dice, *ctx->sides,
                                                           settings, months,
                                                           team::ui::TransactionPlayerCommands({}, setup));
        w->onActivated();
    }
    int team() const { return w->load().CurrentTeam; }
    // Selects list row `row` and returns its slot.
    int select(int row) {
        // Rows count from 0 in the list, slots from 1 in the roster, and 0 means that no player is
        // selected. Tests should use the returned slot and not work it out from the row, since the
        // list leaves out some roster entries.
        w->PlayerList->setCurrentRow(row);
        return w->SelectedSlot();
    }
    // Gives the record held in memory, by reference. A change made through it is not in the player
    // file until something writes it; onDisk() shows what was written.
    core::PlayerRecord& slot(int s) { return ctx->sides->SidePlayers[1][static_cast<std::size_t>(s)]; }
    std::size_t records() const {
        // Player records are 1500 bytes long and numbered from 1, so the result is also the
        // highest player number. A record appended later has the number `before + 1`.
        return static_cast<std::size_t>(fs::file_size(platform::findInFolder(fx.folder, "HKPLAYER")) / 1500);
    }
    core::PlayerRecord onDisk(int number) const {
        return core::readPlayer(fx.folder, static_cast<std::size_t>(number));
    }
    // The team's roster entries as the league files hold them now.
    std::array<std::int16_t, 51> rosterOnDisk() const {
        // Loads the league a second time from its folder, so the result shows what was saved and
        // not what the open window holds in memory.
        const auto again = pelvane::test::MakeLoadContext(&fx);
        // One entry more than the 50 places, so that a slot number is the index as it stands;
        // entry 0 stays 0.
        std::array<std::int16_t, 51> out{};
        const auto& t = again->league.Teams[static_cast<std::size_t>(team())];
        for (int i = 1; i <= 50; ++i) out[static_cast<std::size_t>(i)] = t.RosterPlayer(i);
        return out;
    }
};

// The fixture's team has 20 players, so the new one should take slot 21 and the next free number
// in the player file. The handler plays the user's part in the editor; the checks after the click
// read the saved files and then the refreshed window.
TEST(TransactionCommands, CreateAppendsANonameCentreAndOpensTheEditorOnHim) {
    Transactions t;
    const std::size_t before = t.records();
    // Starts at a value no slot has, so the check after the click also fails if the editor never
    // opened.
    int editedSlot = -1;
    t.modal = [&](QDialog& d) {
        auto* editor = qobject_cast<team::ui::PlayerEditorWindow*>(&d);
        // A failed ASSERT returns from this handler only, not from the test. The checks after the
        // click still run, so they must not rely on the handler having finished.
        ASSERT_NE(editor, nullptr);
        editedSlot = editor->SelectedSlot;
        EXPECT_EQ(editor->Playerlist->count(), 21);  // the new player among the team's
        EXPECT_EQ(editor->windowTitle(), "Create Player");
        // What the user enters in the editor is saved with the team; a new player's height,
        // weight and age are asked for.
        editor->box(team::EditBox::Last)->setText("Kestrel");
        editor->box(team::EditBox::HeightFeet)->setText("6");
        editor->box(team::EditBox::Weight)->setText("185");
        editor->box(team::EditBox::Age)->setText("20");
        editor->onSaveClicked();
    };
    t.w->CreateCommand->click();
    // An ASSERT, because the next step reads the record with this number.
    ASSERT_EQ(t.records(), before + 1);
    EXPECT_EQ(editedSlot, 21);
    const core::PlayerRecord made = t.onDisk(static_cast<int>(before + 1));
    EXPECT_EQ(made.TeamNumber, t.team());
    // No first name was entered, so the default one must still be there, while the last name is
    // the one typed. Names are compared without their padding blanks.
    EXPECT_EQ(platform::TrimSpaces(made.FirstName), "Noname");
    EXPECT_EQ(platform::TrimSpaces(made.LastName), "Kestrel");
    EXPECT_EQ(made.BodyWeight, 185);
    EXPECT_EQ(made.stats(2).GamesPlayed, 0);
    // A roster entry holds the player's number in the player file, not his slot.
    EXPECT_EQ(t.rosterOnDisk()[21], static_cast<std::int16_t>(before + 1));
    EXPECT_EQ(t.w->PlayerList->count(), 21);
    EXPECT_EQ(t.w->TeamList->currentRow(), 0);
    // After a creation the window is back on the first team with no player selected.
    EXPECT_EQ(t.w->SelectedSlot(), 0);
}

TEST(TransactionCommands, CreateOnAFullRosterIsRefusedWithoutTheEditor) {
    Transactions t(1, 50);
    const std::size_t before = t.records();
    // The script must be in place before the click, as the message comes up during it. It needs no
    // answers because a refusal asks nothing.
    ScopedScriptedDialogs d;
    t.w->CreateCommand->click();
    ASSERT_EQ(d.shown.size(), 1u);
    EXPECT_EQ(d.shown[0].text, "This roster is full!");
    EXPECT_EQ(t.modalsShown, 0);
    EXPECT_EQ(t.records(), before);
}

// Release and delete of the selected player: with or without replay games, and answered Yes or No.
TEST(TransactionCommands, ReleaseAndDeleteLeaveTheFilesAsTheRosterRulesSay) {
    struct Case {
        const char* name;
        bool release;
        int replayGames;
        Answer answer;
        // 1000 is a marker here and not the final value: the check adds the team, so a player
        // released from team 1 is expected at 1001. The values 999 and 0 are compared as they
        // stand.
        int oldRecordTeam;  // team of the record at his old number afterwards (-1: unchanged)
        int appended;       // records added to the player file
        const char* shown;  // the first text shown
    };
    // Replay games decide what happens to the record. Without them the player's own record changes
    // team, to 999 on release or 0 on delete. With them a release keeps the old record under 1000
    // plus the team and appends a copy under 999, and a delete is refused with a message.
    // Answering No changes nothing.
    const Case cases[] = {
        {"release unplayed", true, 0, Answer::Yes, 999, 0, "Release Al Bo?"},
        {"release played", true, 4, Answer::Yes, 1000, 1, "Release Al Bo?"},
        {"release answered No", true, 4, Answer::No, -1, 0, "Release Al Bo?"},
        {"delete unplayed", false, 0, Answer::Yes, 0, 0, "Delete Al Bo?"},
        {"delete answered No", false, 0, Answer::No, -1, 0, "Delete Al Bo?"},
        {"delete played", false, 1, Answer::Yes, -1, 0,
         "Bozo has already played games and may not be deleted!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a league of its own, since the commands rewrite the files.
        Transactions t;
        const int s = t.select(4);
        ASSERT_GT(s, 0);
        core::PlayerRecord& p = t.slot(s);
        // The names carry trailing blanks, so "Release Al Bo?" matches only if they are trimmed
        // for the question. The short name differs from both, which shows that the refusal to
        // delete uses that one.
        p.FirstName = "Al  ";
        p.LastName = "Bo   ";
        p.ShortName = "Bozo ";
        p.stats(2).GamesPlayed = static_cast<std::uint8_t>(c.replayGames);
        // The number and the team are copied before the click, because `p` refers to a slot the
        // command may change.
        const int number = p.PlayerNumber;
        // The edited record goes to the file too, so memory and disk agree whichever of them the
        // command reads.
        core::writePlayer(t.fx.folder, static_cast<std::size_t>(number), p);
        const std::size_t before = t.records();
        const int team = t.team();
        ScopedScriptedDialogs d;
        d.answers = {c.answer};
        (c.release ? t.w->ReleaseCommand : t.w->DeleteCommand)->click();
        ASSERT_FALSE(d.shown.empty());
        EXPECT_EQ(d.shown[0].text, c.shown);
        EXPECT_EQ(t.records(), before + static_cast<std::size_t>(c.appended));
        // The refused delete and both No answers carry -1 and count as unchanged, so the later
        // checks expect the original team, entry, list length and selection for them.
        const bool changed = c.oldRecordTeam >= 0;
        // For team 1 this expects 1001 after a release with games, 999 after one without, 0 after
        // a delete and 1 where nothing changed.
        EXPECT_EQ(t.onDisk(number).TeamNumber,
                  changed ? c.oldRecordTeam + (c.oldRecordTeam == 1000 ? team : 0) : team);
        if (c.appended > 0) {
            const core::PlayerRecord agent = t.onDisk(static_cast<int>(before + 1));
            EXPECT_EQ(agent.TeamNumber, 999);
            // The appended record takes the replay games along; the count is not reset by the
            // release.
            EXPECT_EQ(agent.stats(2).GamesPlayed, c.replayGames);
        }
        // The team on disk lists him no more (an earlier-team record keeps its entry).
        const auto roster = t.rosterOnDisk();
        // The entry is cleared only when the record itself moved away. After a release with games
        // it still holds the old number, as that record stays with the team under 1000 plus its
        // number.
        EXPECT_EQ(roster[static_cast<std::size_t>(s)],
                  changed && c.appended == 0 ? 0 : static_cast<std::int16_t>(number));
        // The list drops to 19 in both kinds of release, although in one of them the roster entry
        // on disk remains: the list leaves out earlier-team records.
        EXPECT_EQ(t.w->PlayerList->count(), changed ? 19 : 20);
        EXPECT_EQ(t.w->SelectedSlot(), changed ? 0 : s);
    }
}

TEST(TransactionCommands, TradeSendsACopyToTheChosenTeamAndSavesTheSender) {
    Transactions t;
    const int s = t.select(2);
    const int number = t.slot(s).PlayerNumber;
    const int sender = t.team();
    // The league has just teams 1 and 2, so the receiver is whichever one is not shown.
    const int receiver = sender == 1 ? 2 : 1;
    const std::size_t before = t.records();
    t.modal = [&](QDialog& d) {
        auto* trade = qobject_cast<team::ui::TradePlayerDialog*>(&d);
        ASSERT_NE(trade, nullptr);
        // TeamListTeams gives the team number for each row of TeamList, so the position found here
        // is the row to select. The row is looked up because it need not follow from the team
        // number.
        const auto it = std::find(trade->TeamListTeams.begin(), trade->TeamListTeams.end(), receiver);
        ASSERT_NE(it, trade->TeamListTeams.end());
        trade->TeamList->setCurrentRow(static_cast<int>(it - trade->TeamListTeams.begin()));
        // This script covers only the question the dialog itself asks, and it must exist before
        // the trade is started.
        ScopedScriptedDialogs d2;
        d2.answers = {Answer::Yes};
        trade->onTradeClicked();
        EXPECT_TRUE(trade->Traded);
    };
    t.w->TradeCommand->click();
    ASSERT_EQ(t.records(), before + 1);
    // The receiver gets a new record at the end of the file; the sender's record is not moved
    // over.
    EXPECT_EQ(t.onDisk(static_cast<int>(before + 1)).TeamNumber, receiver);
    EXPECT_EQ(t.onDisk(number).TeamNumber, 0);  // no replay games: the old record leaves the league
    EXPECT_EQ(t.team(), sender);
    EXPECT_EQ(t.w->PlayerList->count(), 19);
}

// A receiving roster taken up by former players asks before one of their places is taken; the
// question stands on its lines as the box shows it.
TEST(TransactionCommands, TradeToARosterOfFormerPlayersAsksOnSeparateLines) {
    // Both teams are full, so the receiver has no empty place and only its former players' entries
    // could be reused.
    Transactions t(2, 50);
    const int sender = t.team();
    const int receiver = sender == 1 ? 2 : 1;
    // Players are numbered team by team, 50 to each. For receiver 2 the loop covers records 98, 99
    // and 100.
    for (int number = receiver * 50 - 2; number <= receiver * 50; ++number) {  // its slots 48..50
        core::PlayerRecord p = t.onDisk(number);
        // 1000 plus the team number marks a record that only belongs to the team's past. The
        // change is made in the files alone, since the window shows the sender and not this team.
        p.TeamNumber = static_cast<std::int16_t>(receiver + 1000);
        p.stats(2).GamesPlayed = 81;
        core::writePlayer(t.fx.folder, static_cast<std::size_t>(number), p);
    }
    t.select(2);
    // Declared outside the handler because the script inside it ends with the handler; its
    // messages are copied out for the checks below.
    std::vector<ScopedScriptedDialogs::Shown> asked;
    t.modal = [&](QDialog& d) {
        auto* trade = qobject_cast<team::ui::TradePlayerDialog*>(&d);
        ASSERT_NE(trade, nullptr);
        const auto it = std::find(trade->TeamListTeams.begin(), trade->TeamListTeams.end(), receiver);
        trade->TeamList->setCurrentRow(static_cast<int>(it - trade->TeamListTeams.begin()));
        ScopedScriptedDialogs d2;
        // Yes agrees to the trade itself, No declines to use a former player's place, so the trade
        // must not go through.
        d2.answers = {Answer::Yes, Answer::No};
        trade->onTradeClicked();
        EXPECT_FALSE(trade->Traded);
        asked = d2.shown;
    };
    t.w->TradeCommand->click();
    ASSERT_EQ(asked.size(), 2u);
    // The counts in the text follow from the setup: 50 entries less the 3 former players leave a
    // current roster of 47.
    EXPECT_EQ(
        asked[1].text,
        "Roster full! \nCurrent Roster: 47\nRoster slots occupied by players who played previously with "
        "the team: 3\n\nUse a roster spot occupied by a player no longer with the team?");
    EXPECT_EQ(asked[1].title, "Allow trade to full roster?");
}

// Unlike a creation, an edit must leave the window where it was, with the same row and slot
// selected.
TEST(TransactionCommands, ModifyEditsTheSelectedPlayerAndShowsHimAgain) {
    Transactions t;
    const int s = t.select(3);
    const int number = t.slot(s).PlayerNumber;
    t.modal = [&](QDialog& d) {
        auto* editor = qobject_cast<team::ui::PlayerEditorWindow*>(&d);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->SelectedSlot, s);
        editor->box(team::EditBox::First)->setText("Orrin");
        editor->onSaveClicked();
    };
    t.w->ModifyRatingsCommand->click();
    EXPECT_EQ(platform::TrimSpaces(t.onDisk(number).FirstName), "Orrin");
    EXPECT_EQ(t.w->PlayerList->currentRow(), 3);
    EXPECT_EQ(t.w->SelectedSlot(), s);
}

TEST(TransactionCommands, TheEditorKeepsItsStatisticsKindAndToolsBetweenOpenings) {
    Transactions t;
    t.select(2);
    // The same handler serves both openings and tells them apart by this count, which also proves
    // at the end that the editor opened twice.
    int opening = 0;
    t.modal = [&](QDialog& d) {
        auto* editor = qobject_cast<team::ui::PlayerEditorWindow*>(&d);
        ASSERT_NE(editor, nullptr);
        if (++opening == 1) {
            EXPECT_TRUE(editor->Realopt->isChecked());
            editor->Computeropt->setChecked(true);
            // In Qt, setChecked() does not emit clicked(), so the click handlers are called by
            // hand; without them only the button's state would change.
            editor->onComputeroptClicked();
            editor->AllStatEditingCheck->setChecked(true);
            editor->onAllStatEditingCheckClicked(true);
            editor->ProjectionText->setText("25");
        } else {
            // The second opening shows the replay statistics of the player it is opened on.
            EXPECT_TRUE(editor->Computeropt->isChecked());
            // isHidden() tells whether the label itself was hidden. isVisible() would be false in
            // any case, because runModal here never puts the window on screen.
            EXPECT_FALSE(editor->NotAvailableForReplayLabel->isHidden());
            EXPECT_TRUE(editor->AllStatEditingCheck->isChecked());
            EXPECT_TRUE(editor->AdjustRealStatsFrame->isEnabled());
            EXPECT_EQ(editor->ProjectionText->text(), "25");
        }
        editor->onSaveClicked();
    };
    t.w->ModifyRatingsCommand->click();
    // The second opening is on another player, so what is kept belongs to the editor and not to
    // the player edited.
    t.select(4);
    t.w->ModifyRatingsCommand->click();
    EXPECT_EQ(opening, 2);
}

TEST(TransactionCommands, ImportBringsPlayersFromAnotherLeagueOrRefusesAFullTeam) {
    {
        // A team of 50 with no earlier-team records is refused before the import window opens, as
        // the count of 0 windows shows.
        Transactions full(1, 50);
        ScopedScriptedDialogs d;
        full.w->ImportPlayerCommand->click();
        ASSERT_EQ(d.shown.size(), 1u);
        EXPECT_EQ(d.shown[0].text, "This team is full!");
        EXPECT_EQ(full.modalsShown, 0);
    }
    Transactions t;
    // The source league lies beside the first one in the same temporary folder and has a single
    // team of three players.
    const auto other = pelvane::test::WriteFixtureLeague(t.tmp.path() / "Other", 1, 3);
    const std::size_t before = t.records();
    t.modal = [&](QDialog& d) {
        auto* import = qobject_cast<team::ui::PlayerImportDialog*>(&d);
        ASSERT_NE(import, nullptr);
        import->onFolderChanged(other.folder);
        ASSERT_EQ(import->TEAMLIST->count(), 1);
        import->TEAMLIST->setCurrentRow(0);
        import->onTeamListClicked(0);
        import->onSelectAllClicked();
        // No answers are scripted; the object is there so that a message from the import is
        // recorded instead of waiting for a user.
        ScopedScriptedDialogs d2;
        import->onImportClicked();
        EXPECT_EQ(import->Imported, 3);
    };
    t.w->ImportPlayerCommand->click();
    EXPECT_EQ(t.records(), before + 3);
    // The 20 players the team had and the 3 imported ones.
    EXPECT_EQ(t.w->PlayerList->count(), 23);
    EXPECT_EQ(t.onDisk(static_cast<int>(before + 1)).TeamNumber, t.team());
}

// A full team whose only other places are earlier-team records with replay games: the window
// opens the import while one of them has at most 80 games, but the import places no one there,
// since those records still count in the team's replayed season.
TEST(TransactionCommands, ImportKeepsOffTheEarlierTeamRecordsOfAFullTeam) {
    struct Case {
        int gamesIn10, gamesIn20;
        bool opens;
    };
    // With 81 games in both slots neither is at or below the limit of 80, so the window stays
    // shut. With 5 games in slot 20 it opens.
    for (const Case c : {Case{81, 81, false}, Case{81, 5, true}}) {
        SCOPED_TRACE(c.gamesIn20);
        Transactions t(1, 50);
        const int former = t.team() + 1000;
        for (const auto& [s, games] : {std::pair{10, c.gamesIn10}, std::pair{20, c.gamesIn20}}) {
            // These changes are made to the slots in memory only; the files still hold the players
            // as ordinary members at this point.
            t.slot(s).TeamNumber = static_cast<std::int16_t>(former);
            t.slot(s).stats(2).GamesPlayed = static_cast<std::uint8_t>(games);
        }
        const auto other = pelvane::test::WriteFixtureLeague(t.tmp.path() / "Other", 1, 3);
        const std::size_t before = t.records();
        const int old10 = t.slot(10).PlayerNumber, old20 = t.slot(20).PlayerNumber;
        t.modal = [&](QDialog& d) {
            auto* import = qobject_cast<team::ui::PlayerImportDialog*>(&d);
            ASSERT_NE(import, nullptr);
            import->onFolderChanged(other.folder);
            import->TEAMLIST->setCurrentRow(0);
            import->onTeamListClicked(0);
            import->onSelectAllClicked();
            ScopedScriptedDialogs d2;
            import->onImportClicked();
            // The window opened, yet nobody may be placed: with every slot taken, the last message
            // must report 0 imported.
            EXPECT_EQ(import->Imported, 0);
            ASSERT_FALSE(d2.shown.empty());
            EXPECT_EQ(d2.shown.back().text, "Roster is full! Players imported: 0");
        };
        ScopedScriptedDialogs d;
        t.w->ImportPlayerCommand->click();
        EXPECT_EQ(t.modalsShown, c.opens ? 1 : 0);
        if (!c.opens) {
            ASSERT_EQ(d.shown.size(), 1u);
            EXPECT_EQ(d.shown[0].text, "This team is full!");
            continue;
        }
        const auto roster = t.rosterOnDisk();
        // Both entries must keep their old numbers, including slot 20, whose low game count let
        // the window open.
        EXPECT_EQ(roster[10], static_cast<std::int16_t>(old10));
        EXPECT_EQ(roster[20], static_cast<std::int16_t>(old20));
        EXPECT_EQ(t.records(), before);
        // Only the slots in memory were changed above, so these checks pass only if the team's
        // records were written by the command.
        EXPECT_EQ(t.onDisk(old10).TeamNumber, former);
        EXPECT_EQ(t.onDisk(old20).TeamNumber, former);
        EXPECT_EQ(t.w->PlayerList->count(), 48);  // the two earlier-team records are not listed
    }
}

}  // namespace

namespace {

TEST(TransactionCommands, AFolderThatCannotBeReadIsNamedAsOnDiskInTheMessage) {
    Transactions t;
    // UTF-8, as the file system names it; a folder where the team file should be cannot be read.
    const fs::path named = t.tmp.path() / "N\xC3\xB8rd & <i>";
    // A folder takes the team file's name, so the name is found but reading it as a file fails.
    fs::create_directories(named / "HKTEAMS");
    std::vector<std::string> messages;
    t.modal = [&](QDialog& d) {
        auto* import = qobject_cast<team::ui::PlayerImportDialog*>(&d);
        ASSERT_NE(import, nullptr);
        ScopedScriptedDialogs shown;
        import->onFolderChanged(named);
        // The texts are copied out because the script ends with the handler.
        for (const auto& s : shown.shown) messages.push_back(s.text.toStdString());
    };
    t.w->ImportPlayerCommand->click();
    ASSERT_EQ(messages.size(), 1u);
    // The full path must appear unchanged, so `&` and `<i>` may be neither escaped nor dropped,
    // and the two-byte letter must survive the way through Qt's string and back to UTF-8.
    EXPECT_NE(messages[0].find(named.string()), std::string::npos) << messages[0];
}

}  // namespace
