#include "shell/ui/GameStartDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QString>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "core/league/DataFolders.h"
#include "core/league/LeagueRules.h"
#include "core/settings/DisplayTemplates.h"
#include "core/settings/WordLists.h"
#include "engine/control/GameLifecycle.h"
#include "engine/driver/GamePreparation.h"
#include "gamescreen/rink/ZoomChoice.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/NetChatPanel.h"
#include "gamescreen/ui/NetPlay.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtMediaPlayer.h"
#include "platform/qt/QtSpeechEngine.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "reports/BoxBrowsing.h"
#include "reports/ReportFile.h"
#include "season/Autoplay.h"
#include "season/AutoplayBoard.h"
#include "season/EngineGamePlayer.h"
#include "season/GameInProgress.h"
#include "season/GameTextReports.h"
#include "season/PostingClockService.h"
#include "season/ui/GameFinishedDialog.h"
#include "settings/ui/LeagueRulesWindow.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/StartUp.h"
#include "shell/ui/GameEndViews.h"
#include "shell/ui/GameMenuWindows.h"
#include "shell/ui/HelpMenus.h"
#include "shell/ui/PlayerCards.h"
#include "shell/ui/ReportOutput.h"
#include "shell/ui/SeasonWindows.h"
#include "shell/ui/Unavailable.h"
#include "team/ui/RosterOpener.h"
#include "tools/ui/ResumeGameDialog.h"

namespace shell {

namespace {

// Options items 4 to 8 open windows the game window cannot reach itself, each modally over it.
// Returns false when the item was refused.
bool OpenGameOptionWindow(GameStartContext& context, gamescreen::ui::CoachedGame& game, QWidget* parent,
                          platform::SpeechEngine* voice, int item, const season::PostingOutcome* posted) {
    core::Session& session = context.session;
    core::Program& program = session.program;
    switch (item) {
        case 4:
            return ShowGameStrategy(session, game.context(), parent);
        case 5:
            OpenNarratorTranslations(program, parent, voice);
            return true;
        case 6: {
            settings::ui::RulesFormHooks hooks;
            hooks.saveSetup = [&session] { SaveSessionSetup(session); };
            hooks.newsRefresh = [&context] { context.state.NewsRefresh = true; };
            hooks.loadCareerSnapshots = [&session, &context] { LoadCareerSnapshots(session, context.state); };
            settings::ui::LeagueRulesWindow form(session, hooks, parent);
            form.onActivated();
            form.exec();
            return true;
        }
        case 7:
            return ShowGameBoxScore(session, game.context(), game.gameOver(), parent, posted);
        case 8: {
            engine::Game& g = game.context().game;
            const auto taken = OpenGameSetup(session, context.state, game.context(), parent);
            if (taken &&
                settings::ShowsStartCommand(g.Sides.SideControl[1], g.Sides.SideControl[2],
                                            program.Settings.SetupData.ViewComputerPlays, taken->ZoomTarget))
                // The computer's game now watched waits for the user's go.
                game.armStartCommand(settings::StartCommandCaption(g.Sides.FirstPlayRun));
            return true;
        }
        default:
            return false;
    }
}

QString fromRecord(const std::string& text) { return platform::qt::fromRecordText(text); }

// An exhibition is not posted, but its end names and speaks its stars as any game's does: the
// clock it plays by picks them and posts nothing.
class StarsOnlyClock final : public engine::ClockService {
public:
    explicit StarsOnlyClock(season::PostingClockService& stars) : stars_(stars) {}
    void PickThreeStars(engine::GameContext& ctx) override { stars_.PickThreeStars(ctx); }

private:
    season::PostingClockService& stars_;
};

}  // namespace

// A save that fails is told, and the switch holds for this run.
bool ToggleGameOption(core::Session& session, int item) {
    core::SetupRecord& setup = session.program.Settings.SetupData;
    std::uint8_t* field = nullptr;
    if (item == 0) field = &setup.ScreenLayout;  // the rink: horizontal 0, vertical 1
    if (item == 1) field = &setup.ShowShotVideo;
    if (item == 2) field = &setup.SoundOn;
    if (item == 3) field = &setup.NarratorOn;
    if (field == nullptr) return false;
    *field = *field == 1 ? 0 : 1;
    SaveGamePreferences(session, nullptr);
    return true;
}

GameStartDialogs::GameStartDialogs(core::Session& session, MainMenuState& state, GameStartFlags& flags,
                                   MainWindowHooks hooks, QWidget* parent)
    : hooks_(std::move(hooks)), parent_(parent), context_{session, state, flags, *this} {}

void GameStartDialogs::unavailable(const std::string& name) {
    if (hooks_.Unavailable)
        hooks_.Unavailable(name);
    else
        Unavailable(name, parent_);
}

WindowOutcome GameStartDialogs::ShowTeamChooser() {
    WindowOutcome outcome;
    {
        GameTeamsPick pick(context_, parent_);
        pick.exec();
        outcome = pick.Outcome();
        context_.flags.GameYear = 0;
    }
    if (hooks_.FormActivate) hooks_.FormActivate();
    return outcome;
}

season::ui::SeasonWindowHooks GameStartDialogs::seasonHooks() {
    season::ui::SeasonWindowHooks hooks = SeasonHooks(context_.session);
    hooks.PlayScheduledGame = [this](QWidget*, int scheduleIndex) {
        PlayScheduledGame(context_, scheduleIndex);
    };
    hooks.ShowRoster = [this](QWidget* parent, int team) {
        // The board's run has stopped for the roster: no game is in progress while it is open
        // (the menu's own mark of a scheduled game comes back after it).
        const bool inProgress = context_.state.game->Sides.GameInProgress;
        context_.state.SetGameInProgress(false);
        team::ui::OpenRosterWindow(
            context_.session, *context_.state.game, [this] { SaveSessionSetup(context_.session); }, parent,
            team);
        context_.state.SetGameInProgress(inProgress);
    };
    hooks.PlayJoinedGame = [this](QWidget*, engine::Game& game, engine::PlayServices& services) {
        runGameScreen(game, services, true);
    };
    hooks.PlayPlayoffGame = [this](QWidget*, const season::GameToPlay& game) {
        season::PlayedGameOutcome out;
        const auto coaches = ChoosePlayoffCoaches ? ChoosePlayoffCoaches(game.visitor, game.home)
                                                  : askPlayoffCoaches(game.visitor, game.home);
        if (!coaches) return out;
        core::Program& program = context_.session.program;
        if ((*coaches)[1] == "C" && (*coaches)[2] == "C" &&
            program.Settings.SetupData.ViewComputerPlays != 1) {
            // Two computer coaches and nobody watching computer games: played without the screen.
            season::EngineGamePlayer player(context_.session.league, program.Era, context_.session.dice,
                                            &program.Phrases, &program.Settings.SetupData,
                                            &program.SeasonMonthNames);
            player.SetRunTally(&program.GameEvents);
            return player.PlayAndPost(game);
        }
        lastPosting_ = season::PostingOutcome{};
        if (PlayPlayoffGame(context_, game, *coaches) != WindowOutcome::GamePlayed) {
            out.message = "The game was left before its end.";
            return out;
        }
        const engine::Game& g = *context_.state.game;
        out.posted = lastPosting_.posted;
        out.message = lastPosting_.message;
        out.boxFileName = lastPosting_.BoxFileName;
        out.visitorGoals = g.score.SideScores[1];
        out.homeGoals = g.score.SideScores[2];
        return out;
    };
    return hooks;
}

WindowOutcome GameStartDialogs::PlayUpcomingGame(int scheduleIndex) {
    core::Session& session = context_.session;
    core::League& league = session.league;
    if (scheduleIndex < 1 || static_cast<std::size_t>(scheduleIndex) > league.ScheduleGames.size())
        return WindowOutcome::Closed;
    const core::GameRecord& entry = league.ScheduleGames[static_cast<std::size_t>(scheduleIndex - 1)];
    if (entry.Status == "P") return WindowOutcome::Closed;
    // A playoff folder's schedule is the regular season's: told before a game is played for
    // nothing, as its posting would refuse it.
    if (core::IsPlayoffFolder(league.Rules.LeagueRules)) {
        Notes({season::kPlayoffFolderBoardText});
        return WindowOutcome::Closed;
    }
    // Both sides start with a human coach; the game set-up window decides who coaches each.
    return shell::PlayUpcomingGame(context_, scheduleIndex);
}

std::optional<core::PerSide<std::string>> GameStartDialogs::askPlayoffCoaches(int visitor, int home) {
    const core::TeamTable& teams = context_.session.league.Teams;
    auto name = [&](int t) {
        return t >= 1 && static_cast<std::size_t>(t) < teams.size()
                   ? fromRecord(platform::TrimSpaces(teams[static_cast<std::size_t>(t)].City))
                   : QString();
    };
    QDialog pick(parent_);
    pick.setWindowTitle("Playoff Game");
    auto* coachList = new QComboBox(&pick);
    coachList->addItem("Home team", kCoachHome);
    coachList->addItem("Visitor", kCoachVisitor);
    coachList->addItem("Both teams", kCoachBoth);
    coachList->addItem("Neither", kCoachNeither);
    auto* play = new QPushButton("&Play", &pick);
    auto* cancel = new QPushButton("&Cancel", &pick);
    auto* form = new QFormLayout;
    form->addRow("Visitor:", new QLabel(name(visitor), &pick));
    form->addRow("Home:", new QLabel(name(home), &pick));
    form->addRow("You coach:", coachList);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(play);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(&pick);
    layout->addLayout(form);
    layout->addLayout(buttons);
    QObject::connect(play, &QPushButton::clicked, &pick, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &pick, &QDialog::reject);
    if (pick.exec() != QDialog::Accepted) return std::nullopt;
    const int coach = coachList->currentData().toInt();
    core::PerSide<std::string> control{"", "C", "C"};
    control[1] = coach == kCoachVisitor || coach == kCoachBoth ? "H" : "C";
    control[2] = coach == kCoachHome || coach == kCoachBoth ? "H" : "C";
    return control;
}

WindowOutcome GameStartDialogs::ShowAutoplay() {
    // The autoplay window is modal: the leaders window opens only after it, on fresh boards.
    context_.state.LeaderBoardsStale = true;
    OpenAutoplayWindow(context_.session, parent_, seasonHooks());
    if (hooks_.FormActivate) hooks_.FormActivate();
    return WindowOutcome::Closed;
}

WindowOutcome GameStartDialogs::ShowPlayoffBrackets() {
    return OpenPlayoffWindow(context_.session, parent_, seasonHooks()) ? WindowOutcome::Closed
                                                                       : WindowOutcome::NotShown;
}

void GameStartDialogs::ShowResumeChoices() {
    tools::ui::ResumeGameDialog choices(context_.session.league.LeagueFolder, parent_);
    choices.exec();
    context_.flags.BoxFileName = choices.BoxFileName();
}

bool GameStartDialogs::LoadBoxScoreFile(SavedGameBlock& block) { return LoadSavedGame(context_, block); }

void GameStartDialogs::ShowGameSetup() {
    core::Session& session = context_.session;
    engine::Game& g = *context_.state.game;
    gameSetup_ = ConfirmedGameSetup{};
    settings::GameSetupState& state = gameSetup_.state;
    state.CurrentPeriod = g.clock.CurrentPeriod;
    state.PeriodSecondsLeft = g.clock.PeriodSecondsLeft;
    state.NetHost = Net != nullptr && Net->hosting();
    state.NetLocalSide = g.start.NetLocalSide;
    state.ZoomBlocked = context_.flags.PreferencesForGameStart == 1;
    settings::ui::GameSetupHooks hooks;
    // The preferences in memory are the current ones; reading the file again would also reload
    // the league's folders under the teams just loaded.
    // A save that fails is told; the choices hold for this game all the same.
    hooks.saveSetup = [this, &session] { SaveGamePreferences(session, parent_); };
    hooks.newsRefresh = [this] { context_.state.NewsRefresh = true; };
    hooks.prepareZoom = [&g] {
        for (int side = 1; side <= core::kSideCount; ++side)
            if (g.ice.SkatersOnIce[side] == 0) g.ice.SkatersOnIce[side] = 5;
        g.tactics.AutoLinesAlways = {0, 1, 1};
        g.tactics.AutoLinesAtFaceoffs = {0, 1, 1};
    };
    hooks.prepareGame = [this] {
        PrepareGame(context_);
        gameSetup_.prepared = true;
    };
    hooks.chooseRemoteSide = [this] {
        gameSetup_.netClientSide = chooseClientSide();
        return gameSetup_.netClientSide != 0;
    };
    hooks.armGameScreen = [this](const settings::GameSetupState&) { gameSetup_.confirmed = true; };
    settings::ui::PreferencesWindow form(session, g.Sides, state, hooks, parent_);
    form.ListVoices(context_.state.VoiceList);
    form.onActivated();
    if (AnswerGameSetup)
        AnswerGameSetup(form);
    else
        form.exec();
}

WindowOutcome GameStartDialogs::ShowGameScreen() {
    return runGameScreen(*context_.state.game, Services(), false);
}

WindowOutcome GameStartDialogs::runGameScreen(engine::Game& g, engine::PlayServices& services, bool joined) {
    core::Session& session = context_.session;
    core::Program& program = session.program;

    core::WordTables words;
    core::LoadStatCategoryLabels(words);
    core::FillPlayerWordTables(words);
    core::DisplayTemplateSet templates;
    try {
        core::LoadDisplayTemplates(templates, program.Folders.ProgramFolder, program.InstallFolder);
    } catch (const std::exception&) {
        // The rink places its markers from the factory templates instead.
    }
    // A game started while this machine hosts a network session is played with the other
    // machine coaching the side its user is given; no side chosen, no game.
    // The set-up window's choices belong to the fresh game started after it, and to no other.
    const ConfirmedGameSetup setup = std::exchange(gameSetup_, ConfirmedGameSetup{});
    const bool setUp = setup.confirmed && !joined && !g.Sides.ResumePending;
    int netClientSide = 0;
    if (setUp) {
        // The host chose the opponent's side in the set-up window.
        netClientSide = Net != nullptr ? setup.netClientSide : 0;
        if (netClientSide != 0) g.Sides.SideControl[static_cast<std::size_t>(netClientSide)] = "H";
    } else if (Net != nullptr && Net->hosting() && !joined && g.Sides.ResumePending) {
        // A resumed game: its side was chosen as the resume loaded it.
        netClientSide = context_.flags.RemoteSide;
        if (netClientSide != 0) g.Sides.SideControl[static_cast<std::size_t>(netClientSide)] = "H";
    } else if (Net != nullptr && Net->hosting() && !joined) {
        netClientSide = chooseClientSide();
        if (netClientSide == 0) {
            Beep();
            return WindowOutcome::Closed;
        }
        g.Sides.SideControl[static_cast<std::size_t>(netClientSide)] = "H";
    }
    gamescreen::ui::GameWindow window(
        {session.league, &program.Settings.SetupData, &words, &program.SeasonMonthNames,
         program.Folders.PhotoFolder, program.Folders.RinksFolder, &templates, &context_.state.Career.Index},
        parent_);
    window.setWindowModality(Qt::ApplicationModal);
    window.logoFolder = program.Folders.LogoFolder;
    window.uniformFolder = program.Folders.UniformsFolder;
    window.mainWindowPicture.load(QFile::decodeName(
        platform::findInFolder(program.Folders.ProgramFolder, core::kMainWindowPictureFileName).c_str()));
    KeepGameWindowTips(session, window);
    window.openPlayerCard = [this, &session, &g, &window](int side, int slot) {
        OpenSidePlayerCard(session, context_.state, g, &window, side, slot);
    };

    // The computer coaching both sides with nobody watching: the game is played through at once
    // and only its end is shown. A scenario opens the screen all the same, where it stands.
    const bool unwatched = setUp && netClientSide == 0 && setup.state.FastMode == 1 &&
                           g.start.ScenarioGame != 1 && g.Sides.SideControl[1] == "C" &&
                           g.Sides.SideControl[2] == "C";
    // A league game is posted by the engine's clock at its end; an exhibition posts nothing. A
    // joined game keeps the clock of the player that began it, which knows its schedule game.
    season::PostingClockService posting(core::HockeyFolder(program.Paths.DataRoot));
    posting.SetRunTally(&program.GameEvents);
    engine::ClockService* clockBefore = services.clock;
    const bool league = g.Sides.GameKind == "L" && !joined;
    if (league) {
        season::GameFacts facts;
        if (context_.flags.ScheduledGame == "Y") {
            facts.CurrentGameIndex = context_.flags.CurrentGameIndex;
            facts.AutoplayGame = true;  // the posting marks the schedule entry played
            // The season's second calendar year begins in January (season month 5).
            facts.GameYear = session.league.CalendarYear + (g.start.GameMonth >= 5 ? 1 : 0);
        }
        if (context_.flags.GameYear != 0) facts.GameYear = context_.flags.GameYear;
        facts.Words.SeasonMonthNames = &program.SeasonMonthNames;  // the highlights' and film's dates
        // A resumed game, once posted, is no longer offered to resume.
        if (g.Sides.ResumePending) facts.ResumedFile = context_.flags.BoxFileName;
        posting.SetGameFacts(std::move(facts));
        services.clock = &posting;
    }
    StarsOnlyClock exhibitionClock(posting);
    if (!league && !joined) services.clock = &exhibitionClock;
    WindowOutcome outcome = WindowOutcome::Closed;
    std::vector<std::string> keptFiles;  // the stored games this game was kept as
    if (!league && g.Sides.ResumePending && !context_.flags.BoxFileName.empty())
        keptFiles.push_back(context_.flags.BoxFileName);
    if (unwatched) {
        outcome = playWithoutScreen(g, services, setup, league, posting);
    } else {
        // The game screen's four players, the three of the ambience, and the narrator's voice;
        // they outlive the coached game, which silences them when it goes.
        std::vector<std::unique_ptr<platform::qt::QtMediaPlayer>> players;
        std::unique_ptr<platform::qt::QtSpeechEngine> voice;
        std::unique_ptr<gamescreen::GameMedia> media;
        // A game screen driven by a test stays silent.
        if (GameScreenMedia && !DriveGameScreen) {
            for (int i = 0; i < 7; ++i) players.push_back(std::make_unique<platform::qt::QtMediaPlayer>());
            voice = std::make_unique<platform::qt::QtSpeechEngine>();
            gamescreen::SoundPlayers p{players[0].get(), players[1].get(), players[2].get(), players[3].get(),
                                       players[4].get(), players[5].get(), players[6].get()};
            media = std::make_unique<gamescreen::GameMedia>(
                p, voice.get(),
                gamescreen::MediaSources{program.Settings.SetupData, program.Settings.ProgramSoundSettings,
                                         session.league, program.Translations, program.Folders.SoundsFolder});
        }
        gamescreen::ui::CoachedGame game(window, g, session.league, program.Era, session.dice, services,
                                         &program.Phrases, &program.Settings.SetupData,
                                         netClientSide != 0 ? Net->hostGame() : nullptr);
        game.setMedia(media.get());
        // The game so far is kept as a stored game after key plays and before the window
        // closes, so a crash or a closed window loses little of it.
        game.autosave = [this, &game, &window, &program, &posting, &keptFiles, league] {
            // A game of another league's team is not kept: the resume reads both teams from the
            // active league by number, so it would go on with the wrong team.
            if (AnySideFromAnotherFolder(context_.flags.TeamFolders)) return;
            season::InProgressSave save = InProgressSaveOf(game.context().game, program);
            save.ScreenVisible = window.isVisible();
            if (league && context_.flags.ScheduledGame == "Y")
                save.ScheduleGame = context_.flags.CurrentGameIndex;
            try {
                if (const auto name = season::SaveGameInProgress(game.context(), save)) {
                    if (league) posting.KeepStoredGameFile(*name);
                    if (std::find(keptFiles.begin(), keptFiles.end(), *name) == keptFiles.end())
                        keptFiles.push_back(*name);
                }
            } catch (const std::exception& e) {
                platform::qt::dialogs().message(&window, platform::qt::fromProgramText(e.what()),
                                                "Pelvane Hockey");
            }
        };
        // The "Box" tab reads the same box score as the Options menu's "Box".
        window.boxSource = [&game, &program] {
            return season::BoxScoreTextNow(game.context(), InProgressSaveOf(game.context().game, program));
        };
        // After the final horn the box score opens by itself when the preferences ask for it;
        // otherwise "Game Finished" shows the score and the stars. A joined game's dialog is
        // the autoplay window's, which it goes back to.
        QObject::connect(&game, &gamescreen::ui::CoachedGame::finished, &window,
                         [this, &session, &game, &g, &window, &posting, league, joined] {
                             if (!g.flow.GameOver) return;
                             // The game done with, its window goes: back to where it was begun.
                             const auto close = qScopeGuard([&window] { window.close(); });
                             if (session.program.Settings.SetupData.AutoDisplayBoxAfterGame == 1) {
                                 ShowGameBoxScore(session, game.context(), game.gameOver(), &window,
                                                  league ? &posting.LastOutcome() : nullptr);
                                 return;
                             }
                             if (joined) return;
                             season::ui::FinishedGameView view = season::ui::FinishedGameViewOf(
                                 session.league,
                                 season::StoredGameNow(
                                     game.context(), InProgressSaveOf(game.context().game, session.program)));
                             if (league) view.boxFileName = posting.LastOutcome().BoxFileName;
                             // The stored game keeps 700 play-by-play lines; the report shows all the game
                             // kept.
                             view.pbpLines = season::GamePbpLinesOf(g);
                             view.netClient = g.start.NetClient;
                             season::ui::GameFinishedDialog done(session, seasonHooks(), &window);
                             done.ShowGame(view);
                             game.showModal(done);
                         });
        // Both roster-limit questions turned down, the roster of each user's side before the
        // first play, or the Rosters menu: the side's roster is set by hand.
        game.showRoster = [this, &session, &game, &window](int side) {
            OpenGameRoster(session, game.context(), &window, side,
                           core::IsGameSide(side) ? context_.flags.TeamFolders[static_cast<std::size_t>(side)]
                                                  : std::filesystem::path(),
                           [&game](QDialog& roster) { game.runRosterWindow(roster); });
        };
        // Reports > "Play-By-Play" and "PBP": the game's summary so far. Reports > "Summary":
        // every play-by-play line of the game so far, routed as the database reports are.
        QObject::connect(&window, &gamescreen::ui::GameWindow::playByPlayReportChosen, &window,
                         [&session, &game, &window] {
                             game.holdWhile([&] { ShowGameReport(session, &window, game.context(), false); });
                         });
        QObject::connect(&window, &gamescreen::ui::GameWindow::summaryReportChosen, &window,
                         [&session, &game, &window] {
                             game.holdWhile([&] { ShowGameReport(session, &window, game.context(), true); });
                         });
        QObject::connect(
            &window, &gamescreen::ui::GameWindow::strategyCommandClicked, &game, [&session, &game, &window] {
                game.holdWhile([&] { ShowGameStrategy(session, game.context(), &window, false); });
                game.optionSwitched(4);
            });
        // "Box": the game kept as the window's scratch stored game, its box score shown from it.
        QObject::connect(&window, &gamescreen::ui::GameWindow::boxCommandClicked, &game,
                         [&session, &game, &window, &posting, league] {
                             game.holdWhile([&] {
                                 ShowScratchBoxScore(session, game.context(), game.gameOver(), &window,
                                                     league ? &posting.LastOutcome() : nullptr);
                             });
                         });
        // Help's manual and strategy guide, as from the main window.
        QObject::connect(&window, &gamescreen::ui::GameWindow::helpChosen, &window,
                         [&session, &window](int item) { OpenGameHelp(session, &window, item); });
        // A click on a skater on the ice: the quick substitution picks who takes his place.
        game.quickSub = [&session, &g, &window](int side, int position) {
            team::ui::OpenGameQuickSub(session, g, &window, side, position);
        };
        // The Options menu's switches are preferences: toggled, saved, then heard and shown.
        // Items 4 to 8 open their windows; after any but the set-up the preferences are saved.
        QObject::connect(&window, &gamescreen::ui::GameWindow::optionChosen, &game,
                         [this, &session, &game, &window, &voice, &posting, league](int item) {
                             if (ToggleGameOption(session, item)) game.optionSwitched(item);
                             if (item < 4 || item > 8) return;
                             // The box score shows the game as it is kept: kept first.
                             if (item == 7 && game.autosave) game.autosave();
                             bool opened = false;
                             game.holdWhile([&] {
                                 opened = OpenGameOptionWindow(context_, game, &window, voice.get(), item,
                                                               league ? &posting.LastOutcome() : nullptr);
                             });
                             if (!opened) return;
                             if (item != 8) SaveGamePreferences(session, &window);
                             window.SetPlayerPhotosFolder(session.program.Folders.PhotoFolder);
                             game.optionSwitched(item);
                         });
        // Reports > "Box" shows the box score as Options > "Box" does, and that is all it does.
        QObject::connect(&window, &gamescreen::ui::GameWindow::boxReportChosen, &game,
                         [this, &game, &window, &voice, &posting, league] {
                             if (game.autosave) game.autosave();
                             game.holdWhile([&] {
                                 OpenGameOptionWindow(context_, game, &window, voice.get(), 7,
                                                      league ? &posting.LastOutcome() : nullptr);
                             });
                         });
        const bool scenario = g.start.ScenarioGame == 1;
        if (!g.Sides.ResumePending && !joined) {
            // The teams are loaded now: the game starts afresh from them, or from the scenario
            // set before the set-up window. The set-up window's "&Ok" has prepared a fresh game
            // already.
            if (!setup.prepared && !scenario) engine::PrepareGame(game.context());
            if (setUp) {
                g.flow.NeutralIce = setup.state.NeutralIce == "Y";
                const int zoom = settings::ZoomItemIndex(setup.state.ZoomTarget);
                if (zoom >= 0) {
                    // The computer enters every play up to the stop point.
                    g.modes.ManualEntry = false;
                    g.modes.ZoomTarget = gamescreen::ZoomItemTarget(zoom);
                    g.modes.ZoomReached = false;
                }
            }
            if (scenario)
                StartScenarioPlay(game.context());
            else
                engine::BeginGamePlay(game.context());
            // The ratings grids show the units that face off first.
            game.context().participants.ComputeOnIceRatings(game.context());
        } else if (g.Sides.ResumePending && !joined) {
            // The resumed game goes on as the resume rebuilt it, the ratings of the players on the
            // ice included; the window takes it over now, so its plays are shown again.
            g.Sides.ResumePending = false;
        }
        bool netRefused = false;
        if (netClientSide != 0) {
            // The other machine gets the game as prepared, then its first decision point.
            if (Net->hostGame()->SendGameStart(netClientSide)) {
                auto* chat = new gamescreen::ui::NetChatPanel(*Net->session(), session.league, g, window);
                chat->speak = Net->speakChat;
            } else
                netRefused = true;
        }
        game.setTickInterval(DriveGameScreen ? 0 : GameScreenTick);
        if (DriveGameScreen) game.setWatchedPassMs(0);
        if (setUp &&
            settings::ShowsStartCommand(g.Sides.SideControl[1], g.Sides.SideControl[2],
                                        program.Settings.SetupData.ViewComputerPlays, setup.state.ZoomTarget))
            game.armStartCommand(settings::StartCommandCaption(g.Sides.FirstPlayRun));
        // A refused network start has been told why; the prepared game is cleared below.
        if (!netRefused) {
            window.show();
            // The window opens inside the screen, whatever stands beneath it.
            QTimer::singleShot(0, &window, [&window] { platform::qt::KeepOnScreen(window); });
            game.start();
            if (DriveGameScreen) {
                DriveGameScreen(window, game);
            } else {
                QEventLoop loop;
                QObject::connect(&window, &gamescreen::ui::GameWindow::closed, &loop, &QEventLoop::quit);
                loop.exec();
            }
        }
        window.closeRequest = nullptr;
        window.boxSource = nullptr;
        window.hide();
        // A game left unfinished (the driver gave up on it) is cleared as the close request does.
        if (!g.flow.GameOver && g.Sides.GameInProgress) engine::AbandonGame(game.context());
        if (g.flow.GameOver) outcome = WindowOutcome::GamePlayed;
    }
    services.clock = clockBefore;
    g.Sides.GameInProgress = false;
    if (league) lastPosting_ = posting.LastOutcome();
    // A game that ended and is not posted here (an exhibition, or a game the autoplay window
    // posts) leaves nothing to resume; a league game's posting deleted its own.
    if (outcome == WindowOutcome::GamePlayed && !league)
        for (const std::string& name : keptFiles)
            if (const auto saved = platform::joinBareName(session.league.LeagueFolder, name)) {
                try {
                    platform::removeFile(*saved);
                } catch (const std::exception& e) {
                    Notes({e.what()});
                }
            }
    if (league && outcome == WindowOutcome::GamePlayed && !posting.LastOutcome().posted &&
        !posting.LastOutcome().message.empty())
        Notes({posting.LastOutcome().message});
    // A joined game goes back to the autoplay window, which is still open.
    if (hooks_.FormActivate && !joined) hooks_.FormActivate();
    return outcome;
}

void GameStartDialogs::SetNews() {
    if (hooks_.SetNews) hooks_.SetNews();
}

void GameStartDialogs::PaintNews() {
    if (hooks_.PaintNews) hooks_.PaintNews();
}

void GameStartDialogs::WaitCursor(bool wait) {
    if (hooks_.WaitCursor) {
        hooks_.WaitCursor(wait);
    } else if (wait) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        QApplication::restoreOverrideCursor();
    }
}

int GameStartDialogs::chooseClientSide() {
    if (Net == nullptr || !Net->hosting()) return 0;
    const core::Session& session = context_.session;
    const engine::Game& g = *context_.state.game;
    const auto teamName = [&](int side) {
        const auto t = static_cast<std::size_t>(g.Sides.SideTeam[static_cast<std::size_t>(side)]);
        return t < session.league.Teams.size()
                   ? std::string(platform::TrimSpacesView(session.league.Teams[t].City))
                   : std::string();
    };
    return Net->ChooseClientSide(teamName(1), teamName(2), parent_);
}

void GameStartDialogs::ShowNetChooseTeam() { context_.flags.RemoteSide = chooseClientSide(); }

void GameStartDialogs::Beep() {
    if (hooks_.Beep)
        hooks_.Beep();
    else
        platform::qt::dialogs().beep();
}

void GameStartDialogs::Notes(const std::vector<std::string>& notes) {
    if (hooks_.Notes) {
        hooks_.Notes(notes);
        return;
    }
    for (const std::string& note : notes)
        platform::qt::dialogs().message(parent_, QString::fromUtf8(note.c_str()));
}

}  // namespace shell
