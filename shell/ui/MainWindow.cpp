/*
 * Builds the program's main window and turns clicks, menu choices and activations into commands.
 * The constructor hands a set of callbacks to a MainCommands table, plugs handlers into it, and
 * only then creates the menus and controls, so handlers that touch widgets must wait until that is
 * done. Menu entries and command buttons carry a command id or caption and go through that table.
 * Activation is the refresh: it reloads the setup, news, menus and schedule, collecting failures
 * as notes instead of stopping. The three ways out share one flag, exiting_, so the closing work
 * is done once.
 */
#include "shell/ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/league/DataFolders.h"
#include "core/league/League.h"
#include "core/league/LeagueSwitch.h"
#include "core/settings/DisplayTemplates.h"
#include "gamescreen/sound/NarratorVoice.h"
#include "gamescreen/ui/DisplayTemplateEditorWindow.h"
#include "gamescreen/ui/GameFilmListWindow.h"
#include "gamescreen/ui/NarratorTranslationWindow.h"
#include "gamescreen/ui/NetPlay.h"
#include "gamescreen/ui/PhraseEditorWindow.h"
#include "platform/Colour.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtMediaPlayer.h"
#include "platform/qt/QtSpeechEngine.h"
#include "platform/qt/QtSpeechVoices.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "reports/LeaderBoards.h"
#include "reports/LeagueReports.h"
#include "reports/ReportFile.h"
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
#include "shell/OpeningLists.h"
#include "shell/OpeningScreen.h"
#include "shell/commands/MainMenuTable.h"
#include "shell/ui/AboutDialog.h"
#include "shell/ui/DraftRoomOpener.h"
#include "shell/ui/EncyclopediaOpener.h"
#include "shell/ui/GameStartDialogs.h"
#include "shell/ui/HelpMenus.h"
#include "shell/ui/LeagueChooserDialog.h"
#include "shell/ui/NetClientWindows.h"
#include "shell/ui/OpeningScreenView.h"
#include "shell/ui/PlayerCards.h"
#include "shell/ui/ReportOutput.h"
#include "shell/ui/RosterCards.h"
#include "shell/ui/RosterReports.h"
#include "shell/ui/SeasonWindows.h"
#include "shell/ui/Splash.h"
#include "shell/ui/Unavailable.h"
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
#include "tools/dev/CalibrationReport.h"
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

namespace {

QString fromUtf8(const std::string& text) { return platform::qt::fromProgramText(text); }

// Rounds the edges, not the width and height, so two rectangles that share an edge still meet
// after rounding. With edges at 10.4 and 30.7 the result runs from 10 to 31, 21 wide, where
// rounding the width of 20.3 would give 20 and leave a gap.
QRect toRect(const LayoutRect& r) {
    return QRect(qRound(r.left), qRound(r.top), qRound(r.right()) - qRound(r.left),
                 qRound(r.bottom()) - qRound(r.top));
}

// Cuts a menu path at each " > ", so "A > B > C" gives three parts. A path without a separator
// comes back whole, and an empty path gives one empty part, so buildMenus() can read parts[0]
// without a check.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = path.find(" > ", start);
        parts.push_back(path.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        // Steps over the three characters of the separator.
        start = at + 3;
    }
    return parts;
}

}  // namespace

// A 10 point font gives 32 * 10 / 15 = 21.3, so 21 pixels. A font whose size was set in pixels
// reports -1 points, which would give a negative height; the lower limit of 1 catches that.
int CommandButtonHeight(double fontPointSize) {
    // 15 twips to the pixel at the usual 96 dots per inch.
    return std::max(1, static_cast<int>(std::lround(32.0 * fontPointSize / 15.0)));
}

MainWindow::MainWindow(core::Session& session, MainMenuState& state, QWidget* parent,
                       platform::SpeechVoices* voices)
    : QMainWindow(parent), session_(session), state_(state), voices_(voices) {
    // voices_ is a plain pointer. Voices passed in by the caller stay the caller's and must
    // outlive their use here; otherwise ownVoices_ holds the ones made now.
    if (!voices_) {
        ownVoices_ = std::make_unique<platform::qt::QtSpeechVoices>();
        voices_ = ownVoices_.get();
    }
    setObjectName("HKMAINMENU");
    setWindowTitle("Pelvane Hockey");

    MainWindowHooks hooks;
    hooks.SetNews = [this] { SetNews(); };
    hooks.PaintNews = [this] { PaintNews(); };
    hooks.SetOpeningSeasonList = [this] { Commands().Run(MainRoutine::SetOpeningSeasonList); };
    hooks.FormActivate = [this] { onActivated(); };
    // The hooks are handed over before buildControls() makes the widgets, so this one and
    // SeasonModeCaption check that their widget exists.
    hooks.HideSplash = [this] {
        if (SplashPicture) SplashPicture->hide();
    };
    hooks.ExitProgram = [this] { ExitProgram(); };
    hooks.WaitCursor = [this](bool wait) { setWaitCursor(wait); };
    hooks.Beep = [] { platform::qt::dialogs().beep(); };
    hooks.Message = [this](const std::string& text, const std::string& title) {
        platform::qt::dialogs().message(this, fromUtf8(text), fromUtf8(title));
    };
    hooks.AskCritical = [this](const std::string& text, const std::string& title) {
        const auto answer = platform::qt::dialogs().question(this, fromUtf8(text), fromUtf8(title),
                                                             platform::qt::Icon::Critical);
        // The answer is kept in the shared state as a number as well as returned. For the caller,
        // only Yes counts as agreement.
        state_.MessageAnswer = static_cast<int>(answer);
        return answer == platform::qt::Answer::Yes;
    };
    hooks.Unavailable = [this](const std::string& name) { Unavailable(name, this); };
    hooks.Notes = [this](const std::vector<std::string>& notes) { ShowNotes(notes); };
    hooks.SeasonModeCaption = [this](const std::string& caption) {
        if (!SeasonModeLabel) return;
        SeasonModeLabel->setText(fromUtf8(caption));
        SeasonModeLabel->setStyleSheet("background-color: rgb(255,0,0); color: white;");
        // repaint() draws at once, where update() would wait for the event loop, so the new
        // caption shows even if long work follows.
        SeasonModeLabel->repaint();
    };
    // The hooks are moved away here. Later code that needs them asks the command table with
    // hooks().
    commands_ = std::make_unique<MainCommands>(session_, state_, std::move(hooks));
    commands_->SetWindow(MainWindowId::About, [this] {
        AboutDialog about(this);
        about.exec();
    });
    // Must come before onOpened(), but the handlers are only stored here. Several of them, such as
    // net_->changed, use WinsockLabel and Menus without a check, so they must not fire until
    // onOpened() has filled those.
    plugInModules();

    onOpened();
}

// The wait cursor is an override on the whole application, not on this window, so any level still
// set here would stay after the window is gone.
MainWindow::~MainWindow() {
    setAfterReportHook(nullptr);
    while (waitDepth_ > 0) setWaitCursor(false);
}

void MainWindow::OpenPlayerCardFor(const core::PlayerRecord& player) {
    // A game in progress keeps its window in front; the card is not opened over it. The card
    // shows its own copy of the record, so no game side changes.
    if (state_.game->Sides.GameInProgress) return;
    OpenPlayerRecordCard(session_, state_, this, player);
}

// Fills the command table in dependent steps: play_ and net_ are made before the handlers that use
// them can run, and play_ is given net_ once both exist.
void MainWindow::plugInModules() {
    MainCommands& c = *commands_;

    // The opening screen.
    c.Set(MainRoutine::PaintNews, [this] {
        // opening_ is the last thing buildControls() makes, later than this registration, so a
        // paint asked for earlier does nothing.
        if (opening_) opening_->Paint();
    });
    c.Set(MainRoutine::SetOpeningSeasonList, [this] {
        if (opening_) opening_->SetOpeningSeasonList();
    });
    c.Set(MainRoutine::SetNews, [this] {
        // A failure while gathering the news becomes a note, so the exception does not leave the
        // command and an activation can go on to paint. ShowNotes() shows the same text only once.
        try {
            // The shell:: is needed: inside this class a plain SetNews finds the member without
            // parameters, which runs this very routine.
            shell::SetNews(session_, state_);
        } catch (const std::exception& e) {
            ShowNotes({e.what()});
        }
    });

    // Play
    play_ = std::make_unique<GameStartDialogs>(session_, state_, gameStartFlags_, c.hooks(), this);
    // Commands that start a game share one signature, so a table is enough.
    // shell::PlayoffBracketsCommand is qualified because the window has a button member with the
    // same name.
    const std::pair<MainCommandId, void (*)(GameStartContext&)> plays[] = {
        {MainCommandId::ExhibitionGame, EXHIBITIONGAME},
        {MainCommandId::ScenarioGame, ScenarioGameMenu},
        {MainCommandId::UnscheduledLeagueGame, LEAGUEGAME},
        {MainCommandId::UnscheduledPlayoffGames, UnscheduledPlayoffGamesMenu},
        {MainCommandId::ScheduledLeagueGame, SCHEDULEDGAME},
        {MainCommandId::ScheduledPlayoffGames, ScheduledPlayoffGamesMenu},
        {MainCommandId::PlayoffBracket, TOURNAMENTGAMEMENU},
        {MainCommandId::PlayoffBracketsButton, shell::PlayoffBracketsCommand},
        {MainCommandId::ResumeSavedGame, RESUMEGAMEMENU}};
    // The `command = command` capture makes a copy for each handler, since a structured binding
    // cannot be captured by name in C++17. The context is fetched at each run, not when the
    // handler is registered.
    for (const auto& [id, command] : plays)
        c.Set(id, [this, command = command] { command(play_->context()); });

    plugInReports();

    // Internet and Help. The web addresses are settings not given yet: those items say so.
    const WebPageSettings pages;
    // Network games: the connection windows; the label follows the connection.
    net_ =
        std::make_unique<gamescreen::ui::NetPlay>(*state_.game, session_.league, session_.program.Era, this);
    // setup, monthNames, soundTable and translations are addresses inside session_, not copies:
    // changes to the settings are seen by the network games, and the session must outlive net_.
    net_->setup = &session_.program.Settings.SetupData;
    net_->monthNames = &session_.program.SeasonMonthNames;
    // The client's game window plays the host's plays with this machine's sounds and voice.
    net_->soundTable = &session_.program.Settings.ProgramSoundSettings;
    net_->translations = &session_.program.Translations;
    net_->soundsFolder = session_.program.Folders.SoundsFolder;
    net_->ringFile = session_.program.Folders.ProgramFolder / "RING.WAV";
    // Received chat is spoken when the preferences ask for it; the voice is made on first use.
    net_->speakChat = [this](const std::string& text) {
        const core::Program& program = session_.program;
        // Read again for each message, so a change of the preference counts from the next message
        // on. Only the value 1 turns speech on, and without it no speech engine is made.
        if (program.Settings.SetupData.InternetChat != 1) return;
        if (!chatVoice_) chatVoice_ = std::make_unique<platform::qt::QtSpeechEngine>();
        gamescreen::SpeakChatText(text, program.Settings.SetupData, program.Translations, chatVoice_.get());
    };
    // The client's game window opens this machine's windows over its copy of the host's game.
    net_->clientScreenMade = [this](gamescreen::NetClientGame& client,
                                    gamescreen::ui::NetClientScreen& screen, platform::SpeechEngine* voice) {
        AttachNetClientWindows(session_, state_, client, screen, voice);
    };
    play_->Net = net_.get();
    // Keeps the label and the locked menus in step with the connection between activations;
    // runActivation() does the same on a refresh. An empty result from LockedMenusEnabled leaves
    // the menus as they are. Each name in kLockedMenus must be a control name of a top menu, or
    // at() throws.
    net_->changed = [this] {
        WinsockLabel->setText(fromUtf8(net_->LabelText()));
        if (auto enabled = LockedMenusEnabled(state_.GameInProgress(), state_.NetClient()))
            for (const char* menu : kLockedMenus) Menus.at(menu)->menuAction()->setEnabled(*enabled);
    };
    c.Set(MainCommandId::HostGameSession, [this] { net_->HostGameSession(); });
    c.Set(MainCommandId::JoinGameSession, [this] { net_->JoinGameSession(); });
    c.Set(MainCommandId::Disconnect, [this] { net_->Disconnect(); });
    c.Set(MainRoutine::CloseNetwork, [this] { net_->Disconnect(); });
    c.Set(MainCommandId::NetworkGamePort, [this] { OpenWindowsFirewallPort1450(this); });
    // `pages` is a local of this function, so each web handler takes its own copy; a reference
    // would dangle once plugInModules() returns.
    c.Set(MainCommandId::FindIpAddress, [this, pages] { FINDIPADDRESS(pages, Commands().hooks(), this); });
    c.Set(MainCommandId::ServiceUpdates, [this, pages] { ServiceUpdates(pages, Commands().hooks(), this); });
    c.Set(MainCommandId::CheckForUpdates,
          [this, pages] { CheckForGameUpdates(pages, Commands().hooks(), this); });
    c.Set(MainCommandId::ShopForSeasons,
          [this, pages] { ShopForHockeySeasons(pages, Commands().hooks(), this); });
    c.Set(MainCommandId::VisitWebSite, [this, pages] { VisitVOSSFIELD(pages, Commands().hooks(), this); });
    c.Set(MainRoutine::FreeNewsletter, [this, pages] { FreeNewsletter(pages, this); });
    c.Set(MainCommandId::HockeyManual, [this] { HockeyManualMenu(session_, this); });
    c.Set(MainCommandId::StrategyGuide, [this] { HockeyStartegyGuideMenu(session_, this); });

    plugInLeagueTools();
    plugInTeams();
    plugInSettings();
}

// Creates the widgets and gives them their first places while the window is still hidden. The
// canvas comes first because the controls are its children, and the menus and controls must exist
// before anything below sets text or geometry.
void MainWindow::onOpened() {
    canvas_ = new QWidget(this);
    canvas_->setObjectName("HKMAINMENUCanvas");
    setCentralWidget(canvas_);
    buildMenus();
    buildControls();
    resize(platform::qt::FitToScreen(QSize(1280, 800)));
    // The controls are laid out against the window's final inner size, before it is shown.
    if (layout()) layout()->activate();

    // Out of sight: the developer button answers only to its access key, the others are
    // reached from code.
    for (QPushButton* b : {ZorinsToolsCommand, calibrationReportButton, EndCommand})
        b->setGeometry(-9999, -9999, 10, 10);
    WinsockLabel->setText("");
    CurrentLabel->setText("");
    SeasonModeLabel->setText("");

    // The background texture from the program folder; without it the panels stay plain.
    texture_ = std::make_unique<QPixmap>();
    // From here on a null texture_ means that no picture could be loaded: the panels are then left
    // alone and the splash is given a null picture.
    const std::filesystem::path textureFile =
        platform::findInFolder(session_.program.Folders.ProgramFolder, core::kMainWindowPictureFileName);
    if (!texture_->load(QFile::decodeName(textureFile.c_str()))) texture_.reset();
    if (texture_) {
        for (QLabel* panel : {NewsPicture, LeaderPicture, HockeyBackgroundImage}) {
            panel->setPixmap(*texture_);
            panel->setScaledContents(true);
        }
    }

    // The voices come when the speech service answers; the load goes on meanwhile.
    ListSpeechVoices(state_, *voices_);

    // Called directly because a hidden window gets its resize event only when it is shown, and the
    // splash needs the canvas size before that.
    layoutWindow();
    // The background label covers the whole canvas, so it must lie beneath its siblings or it
    // would hide them.
    HockeyBackgroundImage->lower();
    HockeyBackgroundImage->show();

    // A window may have no screen; its own width then stands in.
    const int screenWidth = screen() ? screen()->geometry().width() : width();
    const std::filesystem::path photos =
        platform::findInFolder(core::HockeyFolder(session_.program.Paths.DataRoot), "PlayerPhotos");
    SplashPicture->LoadSplashScreen(texture_.get(), QFile::decodeName(photos.c_str()), core::EditionYear,
                                    screenWidth, canvas_->size());
}

// Builds the menu bar from the two tables. For an entry under "A > B > C" it looks up "A", then "A
// > B", then "A > B > C", making each submenu the first time its path occurs and reusing it
// afterwards, so the order of the entries decides the order of the submenus.
void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    std::map<std::string, QMenu*> byPath;
    for (const TopMenu& top : MainMenus()) {
        QMenu* menu = bar->addMenu(fromUtf8(top.caption));
        menu->setObjectName(fromUtf8(top.control));
        // Two keys for the same menu: Menus goes by control name for the code that locks menus,
        // byPath by the visible caption that the entry paths are written with.
        Menus[top.control] = menu;
        byPath[top.caption] = menu;
    }
    // One slot more than there are reports, so that a report's index, counted from 1, can be used
    // directly; slot 0 stays null.
    ReportsPlayerSubMenu.assign(kPlayerReportCount + 1, nullptr);
    for (const MenuEntry& e : MainMenuEntries()) {
        const std::vector<std::string> parts = splitPath(e.path);
        // The first part must be the caption of a top menu. at() throws for a wrong caption, so a
        // mistake in the table shows at start-up.
        QMenu* menu = byPath.at(parts[0]);
        std::string path = parts[0];
        for (std::size_t i = 1; i < parts.size(); ++i) {
            path += " > " + parts[i];
            auto it = byPath.find(path);
            if (it == byPath.end()) it = byPath.emplace(path, menu->addMenu(fromUtf8(parts[i]))).first;
            menu = it->second;
        }
        QAction* action = menu->addAction(fromUtf8(e.caption));
        action->setVisible(e.visible);
        action->setEnabled(e.enabled);
        // Entries with an index above 0 form the numbered report list and are found by number; the
        // others get an object name instead.
        if (e.index > 0)
            ReportsPlayerSubMenu[static_cast<std::size_t>(e.index)] = action;
        else
            action->setObjectName(fromUtf8(e.control));
        // Holds one action for each command. If two entries used the same command, both would run
        // it, but only the later one could be enabled or renamed through this map.
        MenuItems[e.command] = action;
        runsCommand(action, e.command);
    }
    // "Disconnect" is offered only while there is a network session to end.
    QAction* disconnect = MenuItems.at(MainCommandId::Disconnect);
    // addAction() on a menu makes that menu the action's parent, which is how the submenu is found
    // here. The state is worked out each time the menu opens.
    if (auto* menu = qobject_cast<QMenu*>(disconnect->parent()))
        connect(menu, &QMenu::aboutToShow, this,
                [this, disconnect] { disconnect->setEnabled(net_ && net_->connected()); });
    EXITMENU = bar->addAction("Exit");
    EXITMENU->setObjectName("EXITMENU");
    runsCommand(EXITMENU, MainCommandId::ExitMenu);
}

// Ties an action to its command twice: as a property, so the command can be read back from the
// action, and as the click handler. With `this` as the context, the connection ends with the
// window.
void MainWindow::runsCommand(QAction* action, MainCommandId command) {
    action->setProperty(kCommandIdProperty, static_cast<int>(command));
    connect(action, &QAction::triggered, this, [this, command] { Commands().Run(command); });
}

// Creates the controls without placing them; layoutWindow() does that. Siblings made later are
// drawn above earlier ones, so the order here also decides what covers what.
void MainWindow::buildControls() {
    auto panel = [this](const char* name) {
        auto* label = new QLabel(canvas_);
        label->setObjectName(name);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        return label;
    };
    HockeyBackgroundImage = new QLabel(canvas_);
    HockeyBackgroundImage->setObjectName("HockeyBackgroundImage");
    NewsPicture = panel("NewsPicture");
    LeaderPicture = panel("LeaderPicture");

    // The command bar acts by the caption each button shows; the other buttons run their own
    // command.
    std::map<MainCommandId, QPushButton*> buttons;
    for (const CommandPlace& p : CommandBar().places) {
        // Exit is an action on the menu bar, made in buildMenus(), so it gets no button.
        if (p.command == MainCommandId::ExitMenu) continue;
        auto* b = new QPushButton(fromUtf8(p.caption), canvas_);
        b->setObjectName(p.control);
        // A click on these buttons leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setProperty(kCommandIdProperty, static_cast<int>(p.command));
        if (!p.visible) b->hide();
        if (OnCommandBar(p.command)) {
            // The size before the push_back is the new button's index. onMainClicked() and
            // layoutWindow() rely on MainCommand keeping the order of the table, with
            // kCommandBarSize buttons in it.
            const int i = static_cast<int>(MainCommand.size());
            // The filter and the hover attribute let eventFilter() notice the pointer over a bar
            // button and embolden its caption.
            b->installEventFilter(this);
            b->setAttribute(Qt::WA_Hover);
            connect(b, &QPushButton::clicked, this, [this, i] { onMainClicked(i); });
            MainCommand.push_back(b);
        } else {
            connect(b, &QPushButton::clicked, this, [this, command = p.command] { Commands().Run(command); });
        }
        buttons[p.command] = b;
    }
    // at() throws if the table lacks one of these buttons, so the pointers are never null
    // afterwards.
    PlayoffBracketsCommand = buttons.at(MainCommandId::PlayoffBracketsButton);
    SwitchToRegularSeasonCommand = buttons.at(MainCommandId::SwitchToRegularSeasonButton);
    CreatePlayoffFolderCommand = buttons.at(MainCommandId::CreatePlayoffFolderButton);
    ZorinsToolsCommand = buttons.at(MainCommandId::DeveloperToolsButton);
    calibrationReportButton = buttons.at(MainCommandId::CalibrationReportButton);
    EndCommand = buttons.at(MainCommandId::EndButton);

    SeasonModeLabel = new QLabel(canvas_);
    SeasonModeLabel->setObjectName("SeasonModeLabel");
    SeasonModeLabel->setAlignment(Qt::AlignCenter);
    SeasonModeLabel->setAutoFillBackground(true);
    SeasonModeLabel->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; the labels that act like buttons have their mouse releases
    // caught in eventFilter().
    SeasonModeLabel->installEventFilter(this);
    CurrentLabel = new QLabel(canvas_);
    CurrentLabel->setObjectName("CurrentLabel");
    CurrentLabel->setAutoFillBackground(true);
    CurrentLabel->setStyleSheet(QString("background-color: rgb(%1,%2,%3); color: white;")
                                    .arg(platform::RedOf(kRegularSeasonColour))
                                    .arg(platform::GreenOf(kRegularSeasonColour))
                                    .arg(platform::BlueOf(kRegularSeasonColour)));
    WinsockLabel = new QLabel(canvas_);
    WinsockLabel->setObjectName("WinsockLabel");
    WinsockLabel->setAlignment(Qt::AlignCenter);
    HideRealStatsLabel = new QLabel("Hide Real Stats Rule Selected  ", canvas_);
    HideRealStatsLabel->setObjectName("HideRealStatsLabel");
    HideRealStatsLabel->setAlignment(Qt::AlignCenter);
    HideRealStatsLabel->setAutoFillBackground(true);
    HideRealStatsLabel->setStyleSheet("background-color: rgb(255,0,0); color: white;");
    HideRealStatsLabel->setCursor(Qt::PointingHandCursor);
    HideRealStatsLabel->setToolTip("League Rules");
    HideRealStatsLabel->installEventFilter(this);
    HideRealStatsLabel->hide();
    YearLabel = new QLabel(canvas_);
    YearLabel->setObjectName("YearLabel");
    YearLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    OpeningPicture = new QFrame(canvas_);
    OpeningPicture->setObjectName("OpeningPicture");
    OpeningPicture->setFrameShape(QFrame::StyledPanel);
    seasonsLabel = new QLabel("Seasons", OpeningPicture);
    seasonsLabel->setObjectName("Label1");
    seasonsLabel->setAlignment(Qt::AlignCenter);
    seasonsLabel->installEventFilter(this);
    for (std::size_t i = 0; i < LeagueLogoImage.size(); ++i) {
        LeagueLogoImage[i] = new QLabel(canvas_);
        LeagueLogoImage[i]->setObjectName(QString("LeagueLogoImage%1").arg(i));
        LeagueLogoImage[i]->setScaledContents(true);
        LeagueLogoImage[i]->hide();
    }

    // Made after the controls above, so it covers them while it is shown.
    SplashPicture = new Splash(canvas_);
    // Comes last because its constructor is given this window, whose controls must exist by then.
    opening_ = new OpeningScreenView(*this);
}

// The refusal for a read-only league comes first, so nothing of the game is started there.
void MainWindow::PlayScheduledGame(int scheduleIndex) {
    if (Commands().RefusedInReadOnlyLeague("Play Now!")) return;
    play_->PlayUpcomingGame(scheduleIndex);
}

// Places the controls from the current canvas size alone, so it can be called again at any time:
// on a resize, at the first show and after buttons are shown or hidden. Steps that read another
// control's position come after that control is placed.
void MainWindow::layoutWindow() {
    if (!canvas_) return;
    const double W = canvas_->width();
    const double H = canvas_->height();
    // The basic margin follows the height: 800 pixels give 5.6, which the bottom row rounds to a
    // gap of 6.
    const double u = 0.007 * H;
    const int buttonHeight = CommandButtonHeight(MainCommand[0]->font().pointSizeF());
    const auto bar = LayoutCommandBar(W, H, buttonHeight);
    for (int i = 0; i < kCommandBarSize; ++i)
        MainCommand[static_cast<std::size_t>(i)]->setGeometry(toRect(bar[i]));

    // The bottom row: season mode and league folder, playoff buttons, the opening picture,
    // network and edition. The season-mode label holds two lines (the league, then the season
    // mode) whatever it holds now.
    const int twoLines = 2 * SeasonModeLabel->fontMetrics().lineSpacing() + 4;
    // The tallest need wins, so the row keeps its height when the season-mode label changes
    // between one line and two.
    const int rowHeight = std::max(
        {SeasonModeLabel->sizeHint().height(), twoLines, PlayoffBracketsCommand->sizeHint().height()});
    const int rowTop = static_cast<int>(H - u) - rowHeight;
    const PanelRects panels = LayoutPanels(W, H, bar[0], rowTop - u);
    NewsPicture->setGeometry(toRect(panels.news));
    LeaderPicture->setGeometry(toRect(panels.leader));

    // Left the league label, in the middle the opening picture, then the playoff buttons, the
    // network label and the edition at the right.
    const int gap = std::max(1, qRound(u));
    // A fifth of the width, centred: on a canvas 1280 wide the picture is 256 wide and starts at
    // 640 - 128 = 512.
    const int pictureWidth = static_cast<int>(W / 5);
    const int pictureLeft = static_cast<int>(W / 2) - pictureWidth / 2;
    // The league logos stand either side of the opening picture, as high as it.
    const auto logos = LeagueLogoPlaces(pictureLeft, rowTop, pictureWidth, rowHeight);
    // The standings toggle keeps its room at the label's right, so it never covers the label.
    const int toggleRoom = opening_ ? opening_->StandingsToggleRoom() : 0;
    // The season mode as wide as its longer line, at most half the room; the folder beside it.
    const int labelsRoom = std::max(0, logos[0].left - 3 * gap - toggleRoom);
    const QFontMetrics modeFont = SeasonModeLabel->fontMetrics();
    int modeWidth = 0;
    for (const QString& line : SeasonModeLabel->text().split('\n'))
        modeWidth = std::max(modeWidth, modeFont.horizontalAdvance(line));
    modeWidth = std::min(modeWidth + 4 * gap, labelsRoom / 2);
    SeasonModeLabel->setGeometry(gap, rowTop, modeWidth, rowHeight);
    // Takes what the season mode left over, so both labels together end one gap before the space
    // kept for the toggle and the first logo.
    CurrentLabel->setGeometry(2 * gap + modeWidth, rowTop, labelsRoom - modeWidth, rowHeight);
    // Has to follow the label's placing, as the toggle stands at its right.
    if (opening_) opening_->PlaceStandingsToggle();
    OpeningPicture->setGeometry(pictureLeft, rowTop, pictureWidth, rowHeight);
    seasonsLabel->setGeometry(OpeningPicture->rect());
    for (std::size_t i = 0; i < logos.size(); ++i)
        LeagueLogoImage[i]->setGeometry(logos[i].left, logos[i].top, logos[i].size, logos[i].size);
    // x is the left edge of the next free place and moves right as the visible controls take their
    // room.
    int x = logos[1].left + logos[1].size + gap;
    for (QPushButton* b :
         {PlayoffBracketsCommand, SwitchToRegularSeasonCommand, CreatePlayoffFolderCommand}) {
        b->setGeometry(x, rowTop, b->sizeHint().width(), rowHeight);
        // A hidden button takes no room, so the next one gets its place. isHidden() is asked, not
        // isVisible(), because before the window is shown isVisible() is false for every control.
        if (!b->isHidden()) x += b->width() + gap;
    }
    // Measured with a sample text, so the width does not depend on the digits of the year.
    const int yearWidth = YearLabel->fontMetrics().horizontalAdvance("0000 Edition") + 2 * gap;
    YearLabel->setGeometry(static_cast<int>(W) - yearWidth - gap, rowTop, yearWidth, rowHeight);
    // The hidden-statistics notice after the buttons, cut short before the edition when the
    // window is narrow.
    HideRealStatsLabel->setGeometry(
        x, rowTop, std::clamp(YearLabel->x() - gap - x, 0, HideRealStatsLabel->sizeHint().width() + 2 * gap),
        rowHeight);
    // Without the notice, the network label starts right after the buttons.
    if (!HideRealStatsLabel->isHidden()) x += HideRealStatsLabel->width() + gap;
    WinsockLabel->setGeometry(x, rowTop, std::max(0, YearLabel->x() - gap - x), rowHeight);
    if (SplashPicture->isVisible()) SplashPicture->PlaceIn(canvas_->size());

    HockeyBackgroundImage->setGeometry(0, 0, static_cast<int>(W), static_cast<int>(H));
}

// The opening view fits itself to the news panel, so the panel must have its new size first.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutWindow();
    if (opening_) opening_->FitToNewsPicture();
}

// Shows the window, then the notes from the start, then runs the first refresh. The league chooser
// comes last, over a window that is already filled.
void MainWindow::FirstShow(const std::vector<std::string>& startNotes, bool maximized) {
    if (maximized)
        showMaximized();
    else
        show();
    // Only now does the canvas have its real size, which differs from the one set in onOpened()
    // when the window is maximized.
    layoutWindow();
    ShowNotes(startNotes);
    onActivated();
    // A start that opened no league (it could not be read, another program holds it) leaves the
    // choice to the user: another league, this one once it is put right, or a new one installed.
    if (session_.program.Folders.LeagueFolder.empty() && Commands().HasWindow(MainWindowId::LeagueChooser))
        Commands().Run(MainCommandId::ActiveSeason);
}

// insert() reports true only for a text not seen before, so a fault that returns at each
// activation is shown once in the window's life. The texts must match exactly: a changed detail
// makes a new note.
void MainWindow::ShowNotes(const std::vector<std::string>& notes) {
    for (const std::string& note : notes)
        if (notesShown_.insert(note).second) platform::qt::dialogs().message(this, fromUtf8(note));
}

// Refreshes the window, but not from within itself: the messages and commands of a refresh can
// lead back here, and the inner call then returns at once. Nothing is refreshed once the program
// is ending.
void MainWindow::onActivated() {
    if (activating_ || exiting_) return;
    activating_ = true;
    try {
        runActivation();
    } catch (...) {
        // Without this reset, one exception would make every later activation return at once.
        activating_ = false;
        throw;
    }
    activating_ = false;
}

// Steps that may throw are caught one by one and their messages gathered, so a setup that cannot
// be read does not keep the news or the schedule from being brought up to date. The gathered notes
// are shown at the end.
void MainWindow::runActivation() {
    std::vector<std::string> notes;
    YearLabel->setText(fromUtf8(EditionLabelText(core::EditionYear)));
    Commands().Run(MainRoutine::StopAllSounds);
    state_.EncyclopediaRoot = core::HockeyFolder(session_.program.Paths.DataRoot);

    QFont font = CurrentLabel->font();
    // Only larger fonts are brought down to 10 points; smaller ones stay as they are.
    if (font.pointSizeF() > 10) {
        font.setPointSizeF(10);
        CurrentLabel->setFont(font);
    }
    CurrentLabel->setText(fromUtf8(" " + session_.league.LeagueFolder.string() + " "));
    const bool playoffs = PlayoffButtonsVisible(session_);
    PlayoffBracketsCommand->setVisible(playoffs);
    SwitchToRegularSeasonCommand->setVisible(playoffs);
    // Follows the change of the playoff buttons, because the bottom row gives room only to buttons
    // that are not hidden.
    layoutWindow();

    // Gives the right panel the top and size of the news panel and keeps its own left edge. It
    // must come after layoutWindow(), which places both panels itself.
    LeaderPicture->setGeometry(LeaderPicture->x(), NewsPicture->y(), NewsPicture->width(),
                               NewsPicture->height());
    calibrationReportButton->setGeometry(-999, -999, 100, 100);
    try {
        core::ReloadSetup(session_, notes);
    } catch (const std::exception& e) {
        notes.push_back(e.what());
    }

    WinsockLabel->setText(fromUtf8(NetworkLabelText(state_.NetHost(), state_.NetClient())));
    if (auto enabled = LockedMenusEnabled(state_.GameInProgress(), state_.NetClient()))
        for (const char* menu : kLockedMenus) Menus.at(menu)->menuAction()->setEnabled(*enabled);
    state_.game->Sides.ResumePending = false;

    // The news is gathered again only on request, but painted each time. PaintNews() clears the
    // request outside a game, so one made during a game stays set until a paint after it.
    if (state_.NewsRefresh) SetNews();
    PaintNews();

    try {
        if (InstallStockMediaIfDue(session_, [this] { Commands().Run(MainRoutine::UnpackStockMedia); }))
            platform::qt::dialogs().message(this, "Installation complete!", "Installation complete!");
        // The first start has already installed and opened the sample league (or, without a
        // league, opens the league chooser, whose "Install Season" offers it): the season
        // installation is not put in front of it, only marked as offered.
        if (SeasonInstallDue(session_)) MarkSeasonInstallShown(session_);
    } catch (const std::exception& e) {
        notes.push_back(e.what());
    }

    try {
        ReloadScheduleIfIdle(session_, state_);
    } catch (const std::exception& e) {
        notes.push_back(e.what());
    }
    ShowNotes(notes);
}

// Goes through the command table, so a failure is turned into a note by the routine plugged in
// there.
void MainWindow::SetNews() { Commands().Run(MainRoutine::SetNews); }

void MainWindow::PaintNews() {
    Commands().Run(MainRoutine::PaintNews);
    // Outside a game the Play menu follows the kind of league folder: playoff games are played
    // in the playoff folder, never posted into the regular season's standings.
    if (!state_.GameInProgress()) {
        // The states come from the kind of league that is open now, so they are set at each paint
        // and follow a change of league.
        for (const MenuItemState& item : PlayoffFolderMenuStates(session_))
            MenuItems.at(item.command)->setEnabled(item.enabled);
        // Inside a playoff module the season switch leads back to the regular season.
        MenuItems.at(MainCommandId::SwitchToPlayoffs)
            ->setText(session_.league.Rules.LeagueRules.PlayoffLeagueFlag == 1 ? "Switch To Regular Season"
                                                                               : "Switch To Playoffs");
        state_.NewsRefresh = false;
    }
    // Ends the wait however many times it was asked for; see setWaitCursor().
    setWaitCursor(false);
    // The splash stays about a second after the first paint while the window keeps answering.
    if (SplashPicture && SplashPicture->isVisible())
        QTimer::singleShot(1000, SplashPicture, [splash = SplashPicture] { splash->hide(); });
}

// Runs whatever the button's caption says at the moment of the click, so a button whose text has
// been changed runs the command of the new text. An index outside the bar is ignored.
void MainWindow::onMainClicked(int index) {
    if (index < 0 || index >= kCommandBarSize) return;
    Commands().RunCaption(MainCommand[static_cast<std::size_t>(index)]->text().toStdString());
}

// Makes the caption under the pointer bold and all others plain, so at most one stands out. During
// a game both the fonts and the cursor are left alone.
void MainWindow::onMainCommandMouseMoved(int index) {
    if (state_.GameInProgress()) return;
    unsetCursor();
    for (int i = 0; i < kCommandBarSize; ++i) {
        QPushButton* button = MainCommand[static_cast<std::size_t>(i)];
        QFont font = button->font();
        font.setBold(i == index);
        button->setFont(font);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A release of any mouse button on this label is consumed, but only the left one acts. The two
    // labels below work the same way.
    if (watched == seasonsLabel && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) onSeasonsLabelClicked();
        return true;
    }
    if (watched == SeasonModeLabel && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Commands().Run(MainCommandId::SwitchToPlayoffs);
        return true;
    }
    if (watched == HideRealStatsLabel && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) onHideRealStatsLabelClicked();
        return true;
    }
    // Falls through to the base class, so the button still gets the event and its own hover
    // effect.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (int i = 0; i < kCommandBarSize; ++i)
            if (watched == MainCommand[static_cast<std::size_t>(i)]) onMainCommandMouseMoved(i);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::onSeasonsLabelClicked() {
    // The quick way out: the network is closed and the program ends at once, without the exit
    // routine's newsletter question. The status still says "Closed", so other programs never
    // read "Open" for a program that has ended.
    if (exiting_) return;
    // Set before the work, so that an activation or a close event arriving during it does not
    // start a second round.
    exiting_ = true;
    state_.ReceivedLength = 0;
    Commands().Run(MainRoutine::CloseNetwork);
    WriteStatus(session_, "Closed", nullptr);
    // Hiding sends no close event, so closeEvent() plays no part in this way out.
    hide();
    endEventLoop();
}

void MainWindow::onHideRealStatsLabelClicked() { Commands().Run(MainCommandId::Rules); }

// The full way out: the status is written and the tables are released before the question, so
// neither waits for the user's answer.
void MainWindow::ExitProgram() {
    if (exiting_) return;
    exiting_ = true;
    WriteStatus(session_, "Closed", nullptr);
    ReleaseTables(session_, state_);
    bool ask = false;
    try {
        ask = NewsletterQuestionDue(session_);
    } catch (const std::exception&) {
        // A setup that cannot be saved still gets the question; it comes again next time.
        ask = true;
    }
    if (ask) {
        const auto answer = platform::qt::dialogs().question(this, kNewsletterQuestion, kNewsletterTitle);
        state_.MessageAnswer = static_cast<int>(answer);
        if (answer == platform::qt::Answer::Yes) Commands().Run(MainRoutine::FreeNewsletter);
    }
    // Nothing else runs or is saved: the window goes and the event loop ends.
    hide();
    endEventLoop();
}

// The close box. It writes the status and ends the loop only if no other way out has begun; after
// ExitProgram() or the Seasons label the event is just accepted. It asks no newsletter question
// and does not release the tables.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!exiting_) {
        exiting_ = true;
        WriteStatus(session_, "Closed", nullptr);
        endEventLoop();
    }
    event->accept();
}

void MainWindow::endEventLoop() {
    // Only a running loop is ended: asked with none running, Qt would end every event loop the
    // thread starts afterwards (a modal dialog's among them) the moment it starts.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

// Not symmetrical: each true adds a level to Qt's stack of override cursors, while a single false
// removes all levels added here. After true, true, false the depth is 0. The count keeps it from
// removing more levels than this window added, and a false with none set does nothing.
void MainWindow::setWaitCursor(bool wait) {
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++waitDepth_;
    } else {
        while (waitDepth_ > 0) {
            QApplication::restoreOverrideCursor();
            --waitDepth_;
        }
    }
}

}  // namespace shell
