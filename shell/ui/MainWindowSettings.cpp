// The main window's settings windows: league rules, era averages, preferences, the default
// ratings, the game set-up, the games exchanged between members, sounds and translations.
#include <QDate>
#include <utility>

#include "core/league/DataFolders.h"
#include "core/league/League.h"
#include "gamescreen/ui/GameFilmListWindow.h"
#include "gamescreen/ui/NarratorTranslationWindow.h"
#include "gamescreen/ui/NetPlay.h"
#include "gamescreen/ui/PhraseEditorWindow.h"
#include "platform/qt/QtMediaPlayer.h"
#include "platform/qt/QtSpeechEngine.h"
#include "platform/qt/QtSpeechVoices.h"
#include "platform/qt/ScreenFit.h"
#include "reports/ui/GameRecapsWindow.h"
#include "reports/ui/LeadersByDateWindow.h"
#include "reports/ui/LeadersWindow.h"
#include "reports/ui/LeagueReportsWindow.h"
#include "reports/ui/PlayerDatabaseWindow.h"
#include "reports/ui/PlayerGameLogSearchWindow.h"
#include "reports/ui/PlayerSearchWindow.h"
#include "reports/ui/StandingsByDateWindow.h"
#include "reports/ui/TeamGameLogSearchWindow.h"
#include "reports/ui/TeamReportsWindow.h"
#include "reports/ui/TeamVsTeamWindow.h"
#include "reports/ui/WebsiteExportWindow.h"
#include "settings/ui/CustomSoundsWindow.h"
#include "settings/ui/DefaultRatingsWindow.h"
#include "settings/ui/EraAveragesWindow.h"
#include "settings/ui/LeagueRulesWindow.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/ui/GameStartDialogs.h"
#include "shell/ui/LeagueChooserDialog.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/OpeningScreenView.h"
#include "shell/ui/ReportOutput.h"
#include "team/ui/DraftEligibilityDialog.h"
#include "team/ui/DraftManagersDialog.h"
#include "team/ui/DraftOrderDialog.h"
#include "team/ui/GamePlanExchange.h"
#include "team/ui/ManagerDashboardWindow.h"
#include "team/ui/RosterOpener.h"
#include "team/ui/RosterWindow.h"
#include "team/ui/StrategyOpener.h"
#include "team/ui/TeamEditorWindow.h"
#include "team/ui/TransactionsWindow.h"
#include "team/ui/TransactionsWindowCommands.h"
#include "tools/folders/AllStarLeague.h"
#include "tools/ui/AddressBookWindow.h"
#include "tools/ui/BlankLeagueDialog.h"
#include "tools/ui/CopyLeagueDialog.h"
#include "tools/ui/DeleteLeagueDialog.h"
#include "tools/ui/DeveloperToolsWindow.h"
#include "tools/ui/ExportGamesWindow.h"
#include "tools/ui/ImportGamesWindow.h"
#include "tools/ui/ImportTeamLooksDialog.h"
#include "tools/ui/LeagueOrganiserWindow.h"
#include "tools/ui/LeagueToolsWindow.h"
#include "tools/ui/MediaPackageDialogs.h"
#include "tools/ui/ModelLeagueDialog.h"
#include "tools/ui/NewDraftLeagueDialog.h"
#include "tools/ui/SeasonInstallDialog.h"
#include "tools/ui/TeamModsWindow.h"
#include "tools/ui/ZipLeagueDialog.h"

namespace shell {

// Registers one callback per settings window with the command table, so this function opens
// nothing itself; a window is built when its command runs. Most callbacks build the form as a
// local, run it with exec() and let it go at the closing brace, so whatever has to last longer is
// written to session_ or state_. The forms reach back through small hooks: SaveSessionSetup to
// store the set-up, and state_.NewsRefresh to mark the opening screen's news as out of date. The
// preferences window is shared by two commands through one local lambda, which takes the tab to
// show.
void MainWindow::plugInSettings() {
    // commands_ is dereferenced at once, so it must be set before this runs. The callbacks capture
    // the main window by pointer, and it must still exist whenever one of them is called.
    MainCommands& c = *commands_;

    // League rules, era averages, preferences and the default ratings generator.
    c.SetWindow(MainWindowId::LeagueRules, [this] {
        settings::ui::RulesFormHooks hooks;
        hooks.saveSetup = [this] { SaveSessionSetup(session_); };
        // The hook just raises a flag and gathers no news itself, so calling it several times
        // while the form is open costs nothing extra.
        hooks.newsRefresh = [this] { state_.NewsRefresh = true; };
        hooks.loadCareerSnapshots = [this] { LoadCareerSnapshots(session_, state_); };
        settings::ui::LeagueRulesWindow form(session_, hooks, this);
        form.onActivated();
        form.exec();
    });
    c.SetWindow(MainWindowId::EraAverages, [this] {
        // The year kept in state_ goes in, so the window can come back to the year it was left on.
        settings::ui::EraAveragesWindow form(session_, this, state_.EraShownYear);
        form.exec();
        // Read after exec() returns and before the form is destroyed; this is the one step that
        // carries the year over to the next opening.
        state_.EraShownYear = form.ShownYear;
    });
    c.SetWindow(MainWindowId::PhraseEditor, [this] {
        core::Program& program = session_.program;
        // The braces fill the form's first argument by position, so the order of these values has
        // to match the order of its fields. The last one is the callback that stores the set-up,
        // including the phrase file name handed over here.
        gamescreen::ui::PhraseEditorWindow form(
            {program.Phrases, program.DefaultPhrases, program.SeasonMonthNames,
             program.Settings.SetupData.PbpPhraseFile, program.Folders.ProgramFolder,
             [this] { SaveSessionSetup(session_); }},
            this);
        form.onActivated();
        form.exec();
    });
    // The preferences window, on tab `tab` (its first tab when negative).
    auto openGameSetup = [this](int tab) {
        // A local, so each opening starts from a fresh GameSetupState and nothing left in it
        // reaches the next one.
        settings::GameSetupState setupState;
        settings::ui::GameSetupHooks hooks;
        hooks.loadSetup = [this] {
            std::vector<std::string> messages;
            core::ReloadSetup(session_, messages);
        };
        hooks.saveSetup = [this] { SaveSessionSetup(session_); };
        hooks.newsRefresh = [this] { state_.NewsRefresh = true; };
        // Goes through the command table instead of building the window here. The id is looked up
        // when the hook is called, so it does not matter that CustomSounds is registered further
        // down.
        hooks.openCustomSounds = [this] {
            Commands().OpenWindow(MainWindowId::CustomSounds, "Custom Sounds");
        };
        // state_.game is dereferenced without a test, so a game object must exist before this
        // window is opened, even when no game is being played.
        settings::ui::PreferencesWindow form(session_, state_.game->Sides, setupState, hooks, this);
        form.ListVoices(state_.VoiceList);
        form.onActivated();
        // Tabs count from 0, and the tab is chosen after onActivated() so that this choice is the
        // last one made before the window runs. With -1 the test fails and the form keeps the tab
        // it has.
        if (tab >= 0 && form.Tabs) form.Tabs->setCurrentIndex(tab);
        form.exec();
    };
    // The lambda is captured by copy, because the local openGameSetup is gone by the time the
    // command runs. It holds just the main window's pointer, so the copy is cheap.
    c.SetWindow(MainWindowId::Preferences, [openGameSetup] { openGameSetup(-1); });
    // Games exchanged between the members' copies of the league, and the members' address book.
    c.SetWindow(MainWindowId::ExportGames, [this, openGameSetup] {
        tools::ui::ExportGamesHooks hooks;
        hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
        // Index 2 is the third tab. A change in the order of the preferences tabs has to be
        // matched here, as nothing but this number ties the two together.
        hooks.OpenScreenNamePreferences = [openGameSetup] { openGameSetup(2); };
        // Month first, with leading zeros: 5 March 2024 gives "03-05-2024". The date is taken at
        // each call, so a window left open past midnight gets the new day.
        hooks.Today = [] { return QDate::currentDate().toString("MM-dd-yyyy").toStdString(); };
        tools::ui::ShowExportGames(session_.league, session_.program.Settings.SetupData, std::move(hooks),
                                   team::ui::LookInPlacesOf(session_), this);
    });
    c.SetWindow(MainWindowId::ImportGames, [this] {
        core::Program& program = session_.program;
        // Filled by position, so the order must follow the fields of ImportContext. It gets the
        // session's own dice, the same ones handed to the sound and team windows.
        tools::exchange::ImportContext ctx{session_.league, program.Era, session_.dice,
                                           &program.SeasonMonthNames,
                                           core::HockeyFolder(program.Paths.DataRoot)};
        tools::ui::ShowImportGames(
            ctx, team::ui::LookInPlacesOf(session_), [this] { state_.NewsRefresh = true; }, this);
    });
    c.SetWindow(MainWindowId::AddressBook, [this] {
        tools::ui::AddressBookWindow book(session_.league.LeagueFolder, this);
        book.onActivated();
        book.exec();
    });
    // The sound-effect table and the narrator's translations.
    c.SetWindow(MainWindowId::CustomSounds, [this] {
        core::Program& program = session_.program;
        // Declared before the form that gets its address. Locals are destroyed in reverse order,
        // so the player outlives the form; keep it above the form.
        platform::qt::QtMediaPlayer testPlayer;
        settings::ui::SoundCustomHooks hooks;
        hooks.saveSetup = [this] { SaveSessionSetup(session_); };
        // Asks state_.game at each call instead of passing a value once, so the form sees a game
        // that starts or ends while it is open.
        hooks.gameInProgress = [this] { return state_.game->Sides.GameInProgress; };
        settings::ui::CustomSoundsWindow form(program.Settings.ProgramSoundSettings, session_.league,
                                              program.Folders.SoundsFolder, session_.dice, &testPlayer, hooks,
                                              this);
        form.exec();
    });
    c.SetWindow(MainWindowId::NarratorTranslation, [this] {
        core::Program& program = session_.program;
        // The same rule as for the sound player: the form holds a pointer to this engine, so it
        // has to be declared first and destroyed last.
        platform::qt::QtSpeechEngine voice;
        gamescreen::ui::NarratorTranslationWindow form(program.Translations, program.Settings.SetupData,
                                                       program.Folders.SoundsFolder,
                                                       program.Settings.EditionYear, &voice, this);
        form.exec();
    });
}

}  // namespace shell
