#pragma once
// Form name: HkGamescreen (its objectName).
// The game window: paints the game screen model (gamescreen/GameScreenModel.h) of the game it
// is shown for and reports play-call clicks; the decision loop acts on them. It is the
// engine's view of the game screen, and never changes the game or the league.
#include <QImage>
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/league/CareerIndex.h"
#include "core/settings/DisplayTemplates.h"
#include "engine/control/Commands.h"
#include "engine/game/GameView.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/control/ForwardLines.h"
#include "gamescreen/panels/ShooterPanel.h"
#include "gamescreen/presenter/PlayAnalysis.h"
#include "gamescreen/presenter/PlayPresentation.h"
#include "gamescreen/presenter/PlaySceneRuns.h"
#include "gamescreen/presenter/Ticker.h"
#include "gamescreen/rink/GameRink.h"
#include "gamescreen/rink/IcePhotos.h"
#include "gamescreen/ui/RinkView.h"
#include "platform/Colour.h"

class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QKeyEvent;
class QCloseEvent;
class QListWidget;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTableWidget;
class QWidget;
class QEvent;

namespace gamescreen::ui {

// The commands whose own routine puts the play's spotlight cards away, however they are given
// (a key as well as a click): the offence panel's dump, and a power-play option before its
// lineup check.
inline bool PutsSpotlightsAway(const engine::Command& c) {
    return c.id == engine::CommandId::OffenseClear || c.id == engine::CommandId::PowerPlayOption;
}

class GameCards;
class PlayerCardView;
class RinkPicture;
class TickerPicture;

// What the window reads besides the game; the pointers may be null (defaults stand in).
struct ScreenSources {
    const core::League& league;
    const core::SetupRecord* setup = nullptr;
    const core::WordTables* words = nullptr;
    const core::SeasonMonthNameList* monthNames = nullptr;
    std::filesystem::path photoFolder;                    // the player photos
    std::filesystem::path rinksFolder;                    // the teams' own rink pictures
    const core::DisplayTemplateSet* templates = nullptr;  // the rink's zone templates; null: the factory's
    // The run's encyclopedia index, read by the cards' career line; null: no career lines.
    const core::CareerIndex* career = nullptr;
};

class PlayBoxCover;
class ManualEntryPanel;

class GameWindow : public QMainWindow, public engine::GameView {
    Q_OBJECT

public:
    explicit GameWindow(ScreenSources sources, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Values the game state does not carry yet; the next refresh shows them.
    ScreenExtras extras;

    // --- engine::GameView ---
    bool IsGameScreenVisible() const override;
    bool IsStartingLineupsVisible() const override { return false; }
    void DisableScoreboardPlateTimer() override {}
    void DisplayScoreboard(const engine::Game& game) override;
    void SetDefaultMousePointer() override;
    void HideGoalLamp() override;
    void HideReplayFrame() override;
    void HideUnitLists() override {
        HideExtraForwardLines();
        HideExtraDefensePairs();
    }
    void HideLineupPopUp() override;
    void HidePlayCallPictures() override;
    void SetControlShapeRed() override;
    void ShowContinueCommand() override;
    void RedrawFirstPbpLabel(const engine::Game& game) override;
    void RefreshGameScreen(const engine::Game& game) override;
    void DisplayRatingsAndPenaltyBox(const engine::Game& game) override;
    void ShowFinalClock(const engine::Game& game) override;
    void ShowGameOverMessage() override;

    // The button of a watched computer game and of a zoom's stop point, on the rink: its
    // caption ("Start", "Pause", "Continue") and colour, centred above the rink's bottom edge.
    void ShowPauseCommand(const QString& caption, platform::Colour back);
    void HidePauseCommand();
    // "Replay": the frame over the play-by-play panel, with every line shown in the game so far
    // and the last one chosen; "Hide" puts it away.
    void onReplayClicked();
    void onHideReplayClicked();

    // While held, the engine's calls to draw (refreshes, the scoreboard, the grids, the
    // play-by-play) change nothing: a zoom plays on unseen. Releasing does not redraw.
    void HoldDrawing(bool held) { drawingHeld_ = held; }
    // True while a play is still to be shown to its end: the scoreboard's score, shots, period
    // and clock keep what they showed before it, whatever redraws the window meanwhile. Unset:
    // never held.
    std::function<bool()> scoreboardHeld;
    // The score, shots, period and clock a shown play left, held or not.
    void ShowBoardFigures(const BoardFigures& figures);
    // The line over the play-call panel as the next decision has it, once no play is held any
    // more; while one is, the line keeps what it showed before.
    void ShowDecisionPrompt();
    // The referee over the rink, centred low over the horizontal rink, over the play-call line
    // beside the upright one.
    void ShowPenaltyCalledPicture();
    // The "Game Over" box of a game whose last play was still to be shown when the game ended,
    // once no play is held any more (the game's end shows it after the last period's recap).
    void ShowHeldGameOverMessage();

    // The decision the user answers now: the picture of the rush, the shooter or the offensive
    // zone where the model leaves the choice to the window, the continue box, the turn
    // indicator, and the final score once the game is over.
    void ShowTurn(const engine::Game& game, bool humanTurn);

    // The line-change frame's grids and their headers for the side whose lines are up
    // (GameWindowLines.cpp); nothing keeps what the grids showed last.
    void ShowLinesFrame(const std::optional<LinesFrameView>& view);
    // A change of lines at the decision shown: the grids are drawn again for it from now on.
    void LinesRedrawnByChange() { linesRedrawn_ = true; }
    // The list of all forward units, or of all defence pairs, over the window in the team's
    // colours; opening one hides the other; hidden by the second call or by its "X".
    void ShowExtraForwardLines(const std::vector<std::string>& lines, Colour fore, Colour back);
    void HideExtraForwardLines();
    void ShowExtraDefensePairs(const std::vector<std::string>& lines, Colour fore, Colour back);
    void HideExtraDefensePairs();
    // The grids' clicks and the lists' double-clicks, as the user makes them.
    void onForwardsGridClicked(int row, int column) { emit forwardsGridClicked(row, column); }
    void onForwardsGridHeaderClicked(int column) { emit forwardsGridHeaderClicked(column); }
    void onExtraForwardLineListDoubleClicked(int item) { emit extraForwardLineChosen(item); }
    void onExtraForwardLineCloseClicked() { HideExtraForwardLines(); }
    void onDefensemenGridClicked(int row, int column) { emit defensemenGridClicked(row, column); }
    void onDefensemenGridHeaderClicked(int column) { emit defensemenGridHeaderClicked(column); }
    void onExtraDefensePairListDoubleClicked(int item) { emit extraDefensePairChosen(item); }
    void onExtraDefensePairCloseClicked() { HideExtraDefensePairs(); }
    void onCancelLineChangesClicked() { emit cancelLineChangesClicked(); }
    void onRollLinesClicked() { emit rollLinesClicked(); }
    // The pointer over the frame or its grids: the lineup pop-up goes down.
    void onLinesFramePointerMoved();
    // A click on a team's name on the scoreboard (its roster), and on row 1..6 of a side's lineup
    // grid (the card of the player on the ice there); in a network game only for this machine's
    // side.
    void onTeamLabelClicked(int side);
    void onTeamGridClicked(int side, int row);

    // The play being shown, a step at a time (gamescreen/PlayPresenter.h): a fresh panel, one
    // line written (the panel scrolls first when the line says so), the result under the text.
    void ClearPbpPanel();
    // Empties the log of the plays shown under the lines grid.
    void ClearPlayLog();
    // Before a play's first step: the last play's trailing pause row goes, the play calls give
    // way to the "***  Play-By-Play  ***" banner, and the header shows the headline and clock.
    void ShowPlayStart(const PlayPresentation& play);
    // The last panel row a play may write before the panel scrolls: as many rows as the play
    // box's height holds below the header, in the label height of the panel's font size.
    int PbpPanelRowsFit() const;
    void ShowPresentedLine(const PresentedLine& line);
    // The same, the board first going haywire when the line asks for it: random figures for the
    // scores and the clock, and now and then a white board, black again after the line's 753 ms.
    void ShowPresentedLine(const PresentedLine& line, core::Dice& dice);
    void ShowPlayEnd(const PlayPresentation& play);
    // The flash a play left on the rink goes when the play hands the window back.
    void HideTurnoverIcon();
    // The play's player cards over the rink (the after-play spotlights), and their closing.
    void ShowSpotlights(const engine::Game& game, const SpotlightShow& show);
    void HideSpotlights();
    // The logged shot of a shown line, as "Display Shot Video" asks: its scene drawn on the rink
    // (the shooting side comes back; 0, drawing nothing, when the line has no logged shot), then
    // flown with its frames
    // kept and its sounds through `sounds` (silent when null; `lineSounds` holds the play's
    // line codes, which the flight may silence). The last one is played again on request
    // (false, after a beep, when there is none).
    int DrawShotVideoScene(const engine::Game& game, const ShotLog& shots, int line, core::Dice& dice);
    void FlyShotVideo(const engine::Game& game, core::Dice& dice, std::array<int, 101>* lineSounds,
                      VideoSounds* sounds);
    // With the shot video off a logged shot's scene is still drawn and left standing without
    // a flight (0 when the line has no logged shot).
    int DrawUnflownShotScene(const engine::Game& game, const ShotLog& shots, int line, core::Dice& dice);
    // "Click Or Press Any Key To Shoot" over the play-by-play: up while a shot waits for the
    // user, with the rink, the lineups and the rink switch out of reach and the video switch
    // refused; its click or any key takes it down.
    void ShowClickToShoot();
    void HideClickToShoot();
    // The keys go to the game's commands again: the hidden key list takes the focus, while the
    // window is shown and the game runs with nobody zooming. Hidden, or under the preferences or
    // the game teams window, the window turns the key list off instead.
    void FocusKeyPressList();
    // A network game whose decision is the other machine's: the window's commands wait.
    bool OtherMachineDecides() const;
    // Whether a goal song's length runs now: the window in sight, with neither the roster nor the
    // starting lineups over it.
    bool GoalSongClockRuns() const;
    // The hourglass stands over the window while the game goes on by itself (timed cards up).
    bool ShowsHourglass() const;
    // A play-call button or list entry pressed, before the game hears of it.
    void playCallPressed(PlayCallPanelKind kind, int option);
    bool ClickToShootShown() const;
    // The skaters' formation a shown line asks for, drawn on the rink with the screen's dice
    // (`firstLine` starts the play afresh); the pause it wants, or -1 when nothing moved.
    int ShowPostPlayLayout(const engine::Game& game, const PresentedLine& line, bool firstLine,
                           core::Dice& dice);
    bool ReplayLastShot();
    // The scenes around a play due at a moment of its showing, on the rink as it stands, with
    // the screen's dice; silent when `sounds` is null.
    void PlayLineScenes(const engine::Game& game, const PlayPresentation& play, const PresentedLine& line,
                        LineSceneMoment at, core::Dice& dice, VideoSounds* sounds);
    void PlayPlayScenes(const engine::Game& game, const PlayPresentation& play, PlaySceneMoment at,
                        core::Dice& dice, VideoSounds* sounds);

    // The play-call analysis of the decision on show (gamescreen/PlayAnalysis.h): asked on a
    // redraw with whether the analysis tab is current and whether the window is wide. Unset:
    // the tab shows that no analysis is available.
    std::function<PlayAnalysis(bool tabShown, bool wide)> analysisSource;
    // The ratings of the units on the ice now, for the ratings comparison; unset, the ratings
    // the game holds are shown.
    std::function<UnitRatingRows()> unitRatingsSource;

    // The text box score of the game so far, for the "Box" tab. Unset: the tab stays empty.
    std::function<std::vector<std::string>()> boxSource;

    // The folder of the team and league logos; empty shows none.
    std::filesystem::path logoFolder;
    // The folder of the teams' uniform pictures; empty shows none.
    std::filesystem::path uniformFolder;
    // The main window's background picture, behind the starting lineups; null shows none.
    QImage mainWindowPicture;

    // Told once the spotlight tip has been shown, so the preferences remember it.
    std::function<void()> cardTipSeen;
    // The all-players view's one-time tips: the preferences' flags, written through, and what
    // stores them. Unset: the tips are not told.
    std::uint8_t* cardNameTipEdition = nullptr;
    std::uint8_t* cardCloseTipShown = nullptr;
    // The "Cards" button's own one-time tip, written through and stored by saveSetup.
    std::uint8_t* cardsTipShown = nullptr;
    int editionYear = 0;
    std::function<void()> saveSetup;
    // A card's name click in the all-players view opens the player's full card.
    std::function<void(int side, int slot)> openPlayerCard;

    // Asked when the user closes the window; false keeps it open. Unset: the window closes.
    std::function<bool()> closeRequest;

    // The rink the last full refresh drew, and the cards and panels over the window.
    const GameRink& rink() const { return rink_; }
    // The other machine's marker places for this decision, shown by the refreshes that follow.
    void ShowRinkPlaces(const engine::Game& game, const RinkPlaces& places) {
        rink_.ShowPlaces(game, places);
    }
    GameCards* cards() const { return cards_; }
    // What the window reads besides the game (the word tables, the photo folder).
    const ScreenSources& sources() const { return sources_; }
    // The side the coach tab's shadow lists were last filled for (0: not yet): a pick from them
    // is that side's, whoever decides now.
    int ShadowListsSide() const { return shadowListsSide_; }
    // The league's rules may move the players' photos to its own sub-folder during the game: the
    // refreshes that follow read them from there.
    void SetPlayerPhotosFolder(std::filesystem::path folder) { sources_.photoFolder = std::move(folder); }

    // The model the last full refresh painted (tests read what the window was told to show).
    const GameScreenModel& shownModel() const { return shown_; }

    // --- controls, named as the window knows them ---
    std::array<QLabel*, 3> TeamLabel{};   // [1..2]
    std::array<QLabel*, 3> ScoreLabel{};  // [1..2]
    std::array<QLabel*, 3> ShotsLabel{};  // [1..2]
    std::array<QLabel*, 3> PowerPlayLabel{};
    QLabel* PowerPlayShotsLabel = nullptr;  // beside the power-play label of the side that has it
    // The penalty clocks beside the game clock: [1..6] the visitor's, [11..16] the home side's.
    std::array<QLabel*, 17> PenaltyBoxLabel{};
    QLabel* PeriodLabel = nullptr;
    QLabel* ClockLabel = nullptr;
    QLabel* IceQualityLabel = nullptr;
    QLabel* IceStatusLabel = nullptr;
    QLabel* IntimidationLabel = nullptr;
    QLabel* PlayCallLabel = nullptr;
    QLabel* LineChangeLabel = nullptr;
    QLabel* ControlShape = nullptr;
    QLabel* ShootOutRoundLabel = nullptr;
    // The shooter's picture in the shootout and penalty-shot play-call boxes.
    QLabel* ShootOutImage = nullptr;
    QLabel* PenaltyShotImage = nullptr;
    // The penalty shot's shooter by name, under the picture's title.
    QLabel* PenaltyShotPlayerLabel = nullptr;
    // The deciding team's picture beside the title of each play-call picture.
    QLabel *BalancedImage = nullptr, *PowerPlayImage = nullptr, *ShortHandImage = nullptr,
           *OffenseZoneImage = nullptr, *EmptyNetImage = nullptr, *PlayerShootBoxImage = nullptr,
           *RushImage = nullptr;
    std::array<QLabel*, 2> PowerPlayStatPictureLabel{};
    QWidget* PowerPlayStatPicture = nullptr;
    QWidget* BalancedPlayCallPicture = nullptr;
    QWidget* PowerPlayPlayCallPicture = nullptr;
    QWidget* ShortHandPlayCallPicture = nullptr;
    QWidget* PenaltyShotPlayCallPicture = nullptr;
    QWidget* ShootOutPlayCallPicture = nullptr;
    QWidget* EmptyNetPlayCallPicture = nullptr;
    // The computer's shooter waits here for the other side's human: the shooting team over
    // "Continue Shootout" or "Penalty Shot" in its colours, and "1-Continue".
    QWidget* PenaltyShootoutContinuePicture = nullptr;
    QLabel* PenaltyShootoutContinueLabel = nullptr;
    QPushButton* PenaltyShootoutContinueCommand = nullptr;
    std::array<QPushButton*, 5> OffenseCommand{};    // [1..4]
    std::array<QPushButton*, 3> PowerPlayCommand{};  // [1..2]
    std::array<QPushButton*, 4> ShortHandCommand{};  // [1..3]
    QPushButton* PenaltyShotCommand = nullptr;
    QPushButton* ShootOutCommand = nullptr;
    // The shooting side's shooters who may still shoot; item data: the roster slot.
    QComboBox* ShootOutList = nullptr;
    std::array<QPushButton*, 4> EmptyNetCommand{};  // [1..3] shoot, advance, clear
    QWidget* RushPlayCallPicture = nullptr;
    QWidget* ShooterPlayCallPicture = nullptr;
    QWidget* OffensePlayCallPicture = nullptr;
    std::array<QPushButton*, 4> RushCommand{};          // [1..3] rush, setup, clear
    std::array<QPushButton*, 5> ShooterCommand{};       // [1..4] shoot, penetrate, pass, clear
    QListWidget* PlayCallList = nullptr;                // item data: the on-ice position
    std::array<QPushButton*, 12> OffenseZoneCommand{};  // [7..11] shoot, pass, dump, retreat, continue
    QPushButton* CPUCommand = nullptr;
    QPushButton* ContinueCommand = nullptr;
    QPushButton* ClickToShootCommand = nullptr;  // the shot prompt, inside the play-by-play
    QLabel* FinalScoreLabel = nullptr;
    // The line-change frame's forward half: the grid of the forwards on the ice and the units of
    // the strength, its header row, and the list of every forward unit with its "X".
    QWidget* LinesFrame = nullptr;  // the frame's caption: "Riverton Lines", "Line Changes Locked"
    QTableWidget* ForwardsGrid = nullptr;
    QTableWidget* ForwardsGridHeader = nullptr;
    QWidget* ExtraForwardLineFrame = nullptr;
    QListWidget* ExtraForwardLineList = nullptr;
    QLabel* xLabel1 = nullptr;
    // Its defence half, the same way, and the frame's "CPU Change" and "Cancel".
    QTableWidget* DefensemenGrid = nullptr;
    QTableWidget* DefensemenGridHeader = nullptr;
    QWidget* ExtraDefensePairFrame = nullptr;
    QListWidget* ExtraDefensePairList = nullptr;
    QLabel* xLabel2 = nullptr;
    QPushButton* RollLinesCommand = nullptr;
    QPushButton* CancelLineChangesCommand = nullptr;
    // The coach tab's line control: double-click sends a unit on.
    QListWidget* ForwardLineList = nullptr;  // item data: the line 1..4
    QListWidget* DefencePairList = nullptr;  // item data: the pair 1..3
    std::array<QCheckBox*, 2> AutoLinesCheck{};
    // The coach tab's defence tactics.
    QLabel* CoachTabStrengthLabel = nullptr;
    QScrollBar* AggressivenessScroll = nullptr;  // 1..5
    QScrollBar* ForecheckScroll = nullptr;       // 1..7; shorthanded, a move past 3 snaps back
    QLabel* ForecheckLabel = nullptr;
    QScrollBar* DefDepthScroll = nullptr;    // 1..5
    QCheckBox* ChangesApplyCheck = nullptr;  // [0] "Auto-Lines", [1] "Auto-Lines FO"
    // The coach tab's offence tactics: the system (row 0 "Balanced" .. 3 "Defensive") and the
    // zone entry, 1 "Dump/Chase" .. 5 "Skate/Pass".
    QListWidget* OffenseSystemList = nullptr;
    QScrollBar* OffenseZoneScroll = nullptr;
    QPushButton* PauseCommand = nullptr;
    QPushButton* ReplayCommand = nullptr;
    // Out of sight; holds the focus while a decision is pending, so typed keys reach the game.
    QListWidget* KeyPressList = nullptr;
    QPushButton* StrategyCommand = nullptr;  // "Strategy": the strategy window of the side with the puck
    QPushButton* SummaryCommand = nullptr;   // "PBP": the game's summary so far
    QPushButton* BoxCommand = nullptr;       // "Box": the box score of the game so far
    QWidget* ReplayFrame = nullptr;
    QListWidget* ReplayList = nullptr;  // every line shown, and a dashed line after each play
    QPushButton* HideReplayCommand = nullptr;
    QPushButton* PullGoalieCommand = nullptr;  // "Goalie": pull the goalie or put him back
    QPushButton* TimeoutCommand = nullptr;
    QPlainTextEdit* PlayByPlay = nullptr;
    // The panel of the plays being shown: a row per line, its ticker icon at the right end.
    QLabel* PbpHeader = nullptr;       // the header line over it: the play's headline
    QLabel* ExtraPbpHeader = nullptr;  // and, at its right end, the play's clock (a line may mark it)
    std::array<QLabel*, 26> PbpLabel{};
    std::array<QLabel*, 26> PbpIconLabel{};
    QLabel* PbpStatLabel = nullptr;       // the play's result under its text
    QLabel* PlayerReturnLabel = nullptr;  // players back from the box, beside the result
    QLabel* GoalLamp = nullptr;           // the red frame round the rink after a goal
    QLabel* TurnoverIcon = nullptr;       // a takeaway, giveaway, hit or great save flashed on the rink
    QLabel* LightsOutPicture = nullptr;   // the dark over the rink once the arena's lights went out
    // The referee over the rink when a penalty is called; his picture fills it.
    QLabel* PenaltyCalledPicture = nullptr;
    QLabel* HockeyRefImage = nullptr;
    QLabel* LineChangePendingLabel = nullptr;  // the pending change's new players, over the rink
    PlayBoxCover* HidePicture = nullptr;       // the cover over the play calls once the game is over
    // The manual-entry panel over the play calls, with its "ME:" switch.
    ManualEntryPanel* manualEntryPanel = nullptr;
    QTabWidget* LineupTab = nullptr;
    QPlainTextEdit* BoxScoreText = nullptr;  // the "Box" tab
    std::array<QTableWidget*, 3> TeamGrid{};
    std::array<QTableWidget*, 3> TeamRatingGrid{};
    std::array<QTableWidget*, 3> PenaltyBoxGrid{};
    std::array<QTableWidget*, 7> SkaterStatGrid{};  // [1..6]: game, real, replay; side 1 then 2
    TickerPicture* Ticker = nullptr;
    QLabel* TickerNotAvailableLabel = nullptr;
    QScrollBar* TickerScroll = nullptr;
    RinkView* IcePicture = nullptr;         // the rink with its markers and the puck
    QLabel* RushPlayersLabel = nullptr;     // the players of the rush, on the rush picture
    QWidget* PlayerShootPicture = nullptr;  // the shooter panel, over the rink
    QLabel* PlayerShootLabel = nullptr;
    QLabel* TeamPlayerShootLabel = nullptr;
    QLabel* PlayerShootAbbrevLabel = nullptr;
    QLabel* PlayerShootRatingLabel = nullptr;
    QLabel* PlayerShootImage = nullptr;
    QTableWidget* PlayerShootGrid = nullptr;
    std::array<QLabel*, 6> ShooterScoringLabel{};  // [1..5]
    QLabel* PlayPotentialLabel = nullptr;
    std::array<PlayerCardView*, 4> CardPicture{};  // [1..3] the spotlight cards, made when first shown
    QTableWidget* AnalGrid = nullptr;              // the analysis tab's grid
    QLabel* AnalNotAvailableForInteretPicture = nullptr;
    QTableWidget* ShootOutGrid = nullptr;  // the shootout's rounds, under the play box
    QLabel* LinePotentialLabel = nullptr;  // the play box's potential line
    std::array<QLabel*, 3> TeamImage{};    // [1..2] the team logos at the scoreboard's ends
    QLabel* LeagueLogoImage = nullptr;
    // [1..2] each side's uniform picture, which the on-ice photos show with "Display Uniform
    // Instead Of Photo"; beside the team logo with the horizontal rink, out of sight with the
    // vertical one.
    std::array<QLabel*, 3> HiddenUniformImage{};
    // The coach tab's coach, team compare rows and shadow pairings ([1..2] each).
    QLabel* CoachLabel = nullptr;
    QLabel* CoachImage = nullptr;
    QLabel* OffenseCoachFrame = nullptr;
    QLabel* DefenseCoachFrame = nullptr;
    std::array<QLabel*, 3> TeamCompareAbbrev{}, TeamOffenseLabel{}, TeamDefenseLabel{};
    std::array<QComboBox*, 3> ShadowOffenseList{}, ShadowDefenseList{};
    // The player photos: [1..12] beside the rink markers, and outside the rink in its border.
    std::array<QLabel*, 13> OlabImage{}, HorOlabImage{};
    // [1..2] beside the horizontal rink, the visitor's left of it and the home side's right:
    // the side's game counts and season record, over the team's logo.
    std::array<QTableWidget*, 3> HorTeamGrid{};
    std::array<QLabel*, 3> HorTeamImage{};
    const RinkPhotos& photos() const { return photos_; }
    std::array<QAction*, 10> OptionMenu{};
    std::array<QAction*, 13> ZoomMenu{};
    QAction* VisitorMenu = nullptr;                  // Rosters > "Visitor"
    QAction* HomeMenu = nullptr;                     // Rosters > "Home"
    QAction* PlayByPlayMenu = nullptr;               // Reports > "Play-By-Play"
    QAction* SummaryMenu = nullptr;                  // Reports > "Summary"
    QAction* BoxMenu = nullptr;                      // Reports > "Box"
    QAction* InternetResetGameScreenMenu = nullptr;  // "Reset Game Screen", only on a network game's host
    QAction* ChatMenu = nullptr;                     // "Chat": the chat panel, in a network game only

signals:
    // A play-call option was clicked: the panel it sits on and the option's index there.
    void playCallClicked(gamescreen::PlayCallPanelKind panel, int option);
    // A key typed on the window ('\r' for Enter), for the game's key commands.
    void keyTyped(char key);
    // A forward line (1..4) or a defence pair (1..3) chosen to go on; 0 for the other half.
    void unitChosen(int forwardLine, int defencePair);
    // The forwards grid clicked at row 1..3 (LW, C, RW) and column 0..12, its header at column
    // 0..12, the forward-unit list double-clicked on line `item` (0-based).
    void forwardsGridClicked(int row, int column);
    void forwardsGridHeaderClicked(int column);
    void extraForwardLineChosen(int item);
    // The defencemen grid clicked at row 1..2 (LD, RD) and column 0..9, its header at column
    // 0..10, the pair list double-clicked on line `item`; "Cancel" and "CPU Change" pressed.
    void defensemenGridClicked(int row, int column);
    void defensemenGridHeaderClicked(int column);
    void extraDefensePairChosen(int item);
    void cancelLineChangesClicked();
    void rollLinesClicked();
    // The auto-lines check boxes changed.
    void autoLinesClicked(bool always, bool atFaceoffs);
    // A tactics slider moved (gamescreen::StrategySlider as int), or the shift-only box clicked.
    void strategyMoved(int slider, int value);
    void shiftOnlyClicked(bool shiftOnly);
    // A shadow pairing chosen: pair 1..2, the opposing forward (target) or the own skater, the
    // roster slot (0 none).
    void shadowChosen(int pair, bool target, int slot);
    // A coaching list (the offensive system, a shadow pairing, the shootout shooter) took the
    // keyboard focus as the user chose from it (true), or gave it up.
    void coachListFocused(bool focused);
    // A shootout shooter picked from the list (his roster slot).
    void shootoutShooterChosen(int slot);
    // "1-Continue" on the continue panel.
    void shootoutContinueClicked();
    // "Goalie" clicked; a "Zoom" menu item (0..12) chosen; "Continue" at a zoom's stop point.
    void goalieClicked();
    void zoomChosen(int index);
    void pauseClicked();
    // An Options entry: 1 "Shot Video", 2 "Sound Effects", 3 "Narrator" (the preference is
    // toggled and saved by whoever owns it), 4 "Strategy", 5 "Edit Narrator Translations",
    // 6 "Rules", 7 "Box", 8 "Setup" (whoever owns the windows opens them), 9 "Shot Video
    // Replay (R)".
    void optionChosen(int item);
    // A roster or a player of `side` asked for, by the Rosters menu, a team's name or the side's
    // lineup grid: the game works for that side from then on, even when the window refuses the
    // press (the grid's refusals come first).
    void sideChosen(int side);
    // Rosters' "Home": the roster window of `side`.
    void rosterChosen(int side);
    // Rosters > "Visitor" or a click on a team's name: that side's roster, after which the
    // ratings on the ice are worked out again.
    void teamRosterChosen(int side);
    // Reports' "Play-By-Play" or "PBP": the game's summary so far.
    void playByPlayReportChosen();
    // Reports' "Summary": every play-by-play line of the game so far.
    void summaryReportChosen();
    // "Strategy": the strategy window of the side with the puck, whoever coaches it.
    void strategyCommandClicked();
    // "Box": the box score of the game so far, the game kept first as a scratch stored game.
    void boxCommandClicked();
    // Reports' "Box": the box score of the game so far, the game in progress kept first.
    void boxReportChosen();
    // Internet's "Reset Game Screen".
    void resetGameScreenChosen();
    // Help's "Manual" (1) or "Strategy Guide" (2).
    void helpChosen(int item);
    // The window was closed (its close request, if any, agreed).
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The decision the line-change frame was last set up for (play, situation, side) and whether
    // its grids have been drawn again for a change since.
    std::array<int, 3> linesDecision_{-1, -1, -1};
    bool linesRedrawn_ = false;
    bool linesOpen_ = true;  // the line-change frame takes clicks at this decision
    // The scoreboard's shots rows, visitor [1] and home [2]: the power-play shots label moves
    // between them.
    std::array<QHBoxLayout*, 3> shotsRows_{};
    std::array<QHBoxLayout*, 3> nameRows_{};  // each side's row of logo, name and score
    void buildScoreboard(QWidget* parent);
    // The key list and the coaching lists' focus (GameWindowKeyFocus.cpp).
    void buildKeyPressList(QWidget* parent);
    void watchCoachListFocus();
    bool keyFocusEvent(QObject* watched, QEvent* event);
    std::vector<QWidget*> coachLists_;
    int systemRowAtPress_ = -1;  // the offensive system chosen when the mouse went down on it
    // A key typed on the window or its key list, for the game's key commands; false when it is
    // none of theirs.
    bool typedKey(QKeyEvent* event);
    void keepLowerHalf(QWidget* pbpPanel);
    void giveKeysBack();
    bool BoardHeld() const { return scoreboardHeld && scoreboardHeld(); }
    void showUnitBack(const PresentedLine::UnitBack& unit);
    // The prompt of the last redraw made while a play was held, shown at that play's end;
    // nothing when it keeps the line as it was.
    std::optional<PlayCallPrompt> heldPrompt_;
    bool gameOverHeld_ = false;  // the "Game Over" box waits for the last play's end
    // Whether the last redraw's decision shows its "Defended by" line and its line's potential;
    // while a play is being shown they wait for its end.
    bool defendedByShown_ = false;
    bool linePotentialShown_ = false;
    void paintPlayCallPrompt(std::optional<PlayCallPrompt> prompt);
    void paintBoardBeforeContinueBox(const engine::Game& game);
    void paintContinueBoxPrompt(const engine::Game& game);
    // The continue box's notice of the other side's line changes waits with its prompt: the
    // end of the play before it would hide it.
    std::optional<ContinueBoxLineChanges> heldLineChanges_;
    void paintContinueBoxLineChanges(ContinueBoxLineChanges notice);
    bool promptWaits(const engine::Game& game) const;
    // The side's roster and cards may open: the guard of the window's commands, and in a network
    // game this machine's side only.
    bool sideCommandsOpen(int side) const;
    QWidget* buildPlayBox();
    QWidget* buildPbpPanel(QWidget* parent);
    QWidget* buildLineupTab();
    QWidget* buildLinesFrame(QWidget* parent);
    void paintScoreboard(const GameScreenModel& m);
    void paintMenus(const Menus& m);
    void paintPlayCall(const GameScreenModel& m);
    void paintGameOver(const GameScreenModel& m);
    void paintBoxTab(bool gameOver);
    void paintGrids(const GameScreenModel& m);
    void paintLineupGrids(const SidePanels& s, std::size_t side);
    void paintTicker(const engine::Game& game);
    void buildShooterPanel();
    void paintShooter(const ShooterPanel& panel);
    void placeShooter();
    void paintRinkPicture(const engine::Game& game, int orientation);
    void attachRinkAndCards();
    void paintRink(const engine::Game& game);
    RinkSettings rinkSettings() const;
    void buildPhotos();
    void buildTeamStatPanels();
    // Shows or hides the panels beside the rink as its orientation and the window's width
    // allow, and settles the layout; true when they show.
    bool placeTeamStatPanels();
    void paintTeamStatPanels(const engine::Game& game);
    void paintPhotos(const engine::Game& game);
    PhotoInputs photoInputs(const engine::Game& game, const RinkModel& model) const;
    void showMarkerPhotos(bool border);
    void paintShotScenePhotos(const engine::Game& playStart, int line, RinkModel& scene, ShotScene& values);
    void moveMarkerPhotos();
    void hideMarkerPhotos();
    void hideSkaterPhotos();
    void paintPlayByPlay();
    // A line shown on the panel, or the separator that closes a play, joins the log.
    void logLine(const std::string& text);
    void buildReplayFrame(QWidget* central);
    void placePauseCommand();
    void paintPenaltyClocks(const engine::Game& game);
    QWidget* buildAnalysisPage();
    void paintAnalysis();
    void paintShootout(const engine::Game& game);
    void buildShootoutImages();
    void buildPlayCallTeamImages();
    void paintPlayCallTeamImages(int side);
    void paintShootoutImages(const engine::Game& game);
    // The continue panel shown while the computer's shooter waits, hidden otherwise; true
    // while it is shown.
    bool showShootoutContinue(const engine::Game& game);
    void paintCoachPanel(const engine::Game& game);
    void paintTeamPictures(const engine::Game& game);
    void paintUniformHolders(const engine::Game& game);
    void paintScoreboardLook(const engine::Game& game);
    // `label` keeps its size and weight in the team font `font`; "Arial" when this system has
    // no font of that name.
    static void applyTeamFont(QWidget* label, const std::string& font);
    std::optional<GameScreenModel> modelOf(const engine::Game& game) const;

    QMenu* optionsMenu_ = nullptr;  // also brought up by a right press on the rink
    ScreenSources sources_;
    ReplayFrames lastShotFrames_;
    ShotLog videoLog_;  // the shot whose scene is drawn, flown next
    int videoLine_ = 0;
    VideoSettings videoSettings_;
    QWidget* playBox_ = nullptr;
    GameScreenModel shown_;
    ShooterPanel shooter_;
    GameRink rink_;
    GameRink playStartRink_;  // the rink of the shown play's start, drawn for its shot scene
    RinkPhotos photos_;
    GameCards* cards_ = nullptr;
    QHBoxLayout* middle_ = nullptr;             // the lineup tab and the horizontal rink
    std::array<QWidget*, 3> teamStatPanels_{};  // [1..2] the team panels beside the horizontal rink
    int lineupsWidest_ = 0;                     // the lineups' width while the panels stand aside
    QHBoxLayout* body_ = nullptr;               // the upright rink beside everything below the scoreboard
    std::optional<std::filesystem::path> rinkPicturePath_;  // the rink picture shown; empty: the stock rink
    const engine::Game* lastGame_ = nullptr;
    bool drawingHeld_ = false;
    platform::Colour pbpStatBack_ = platform::colours::White;  // the shown result's background
    bool finalBoxShown_ = false;                               // the finished game's box score is on its tab
    std::vector<std::string> playLog_;  // the plays' lines shown, kept once the engine clears them
    bool playLogOnPanel_ = false;       // the play-by-play panel holds playLog_ as it stands
    bool playLogWriting_ = false;       // the log itself is changing the panel
    bool cardTipShown_ = false;         // "Did You Know?" is told once
    bool spotlightWait_ = false;        // the hourglass stands while timed cards are up
    std::array<std::vector<int>, 3> shadowTargetSlots_{}, shadowPlayerSlots_{};  // the lists' rows
    int shadowListsSide_ = 0;                                                    // the rows' side
    std::array<std::optional<std::filesystem::path>, 3> shownPictures_{};        // [0] league, [1..2] teams
    // [1..2] the side's uniform holder counts as shown (it may stand out of sight), and its file.
    std::array<bool, 3> uniformHeld_{};
    std::array<std::filesystem::path, 3> uniformFiles_{};
};

}  // namespace gamescreen::ui
