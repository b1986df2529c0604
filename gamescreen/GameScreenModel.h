#pragma once
// What the game window shows, worked out from the game state as plain data: the caption, the
// scoreboard texts, the play-call panel for the pending decision, the power-play and
// special-teams panels, the line-change prompt, the menus and the lineup, ratings, penalty box
// and statistics grids. The window only paints it. Building it reads the game and the league
// and writes neither: values the screen used to correct in the records (team colours out of
// range, a penalty time below zero) are corrected in the model alone.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/records/SetupRecord.h"
#include "core/settings/PhraseTable.h"
#include "core/settings/WordLists.h"
#include "engine/game/Game.h"
#include "platform/Colour.h"

namespace gamescreen {

using platform::Colour;

// Values the window shows that the game state does not carry yet; the window keeps them at
// these neutral values until the engine keeps them itself.
// Per side [1..2]: offense, passing, score-in, score-out, defense and penalty of the unit.
using UnitRatingRows = std::array<std::array<double, 6>, 3>;

struct ScreenExtras {
    bool PlayAwaitingDisplay = false;  // a play is resolved and not yet shown
    // A resolved play is still being shown, the game already at the next decision: the lineups
    // list the skaters the play was played with, not the units sent out since.
    bool PlayBeingShown = false;
    // The ratings of the units on the ice now; unset, the ratings the game holds are shown.
    std::optional<UnitRatingRows> UnitRatingsNow;
};

// Everything the model is built from. The pointers may be null: defaults then stand in
// (no preferences set, the stock word tables, no month names).
struct ScreenInputs {
    const engine::Game& game;
    const core::League& league;
    const core::SetupRecord* setup = nullptr;
    const core::WordTables* words = nullptr;
    const core::SeasonMonthNameList* monthNames = nullptr;
    ScreenExtras extras{};
};

struct ColouredText {
    std::string text;
    Colour fore = platform::colours::Black;
    Colour back = platform::colours::White;
};

// The line over the play-call panel, in the deciding team's colours and its font.
struct PlayCallPrompt : ColouredText {
    std::string font;  // the team font (trimmed; "Arial" when it has none)
};

// One option button of a play-call panel; `top` in twips from the top of the panel's picture.
struct PlayCallButton {
    int index = 0;  // the command's index: the number the click reports
    std::string caption;
    bool visible = true;
    bool enabled = true;
    int top = 0;
};

enum class PlayCallPanelKind {
    None,         // the offensive zone, the shooter and the continue box choose elsewhere
    Balanced,     // even strength
    PowerPlay,    // more skaters, or a faceoff with the deciding side's goalie pulled
    ShortHanded,  // fewer skaters
    PenaltyShot,
    Shootout,
    EmptyNet,  // the opponent's goalie is pulled and a human decides here
    // The pictures the window adds for the play after the first decision; the model leaves them
    // to the window (kind None) and the window picks them from the engine's panel.
    Rush,
    Shooter,
    Offense,  // the teammate list 1..6, then 7 shoot, 8 pass, 9 dump, 10 retreat, 11 continue
    Window,   // the window's own commands (ScreenCommandOption)
};

struct PlayCallPanel {
    PlayCallPanelKind kind = PlayCallPanelKind::None;
    // Each picture the panel shows; a faceoff against a pulled goalie shows the empty-net
    // picture over the power-play picture when the deciding side also pulled its own.
    bool balanced = false, powerPlay = false, shortHanded = false, shootout = false, penaltyShot = false,
         emptyNet = false;
    std::array<PlayCallButton, 5> offense{};  // [1..4]
    std::array<PlayCallButton, 3> power{};    // [1..2]
    std::array<PlayCallButton, 4> shortHand{};
    std::array<PlayCallButton, 2> penaltyShotButtons{};  // [1] "1-Shoot"
    std::array<PlayCallButton, 2> shootoutButtons{};     // [1] "1-Shoot"
    std::array<PlayCallButton, 4> emptyNetButtons{};     // [1..3]
    std::string shootoutRoundCaption;                    // "Shootout\rRound: 1"; empty outside them
    // The titles of the power-play and shorthanded pictures; with either net empty they say whose.
    std::string powerPlayTitle = "Power Play", shortHandedTitle = "Shorthanded";
    std::string penaltyShooter;  // "<first> <last>" of a penalty shot's shooter; empty elsewhere
    int side = 1;                // the deciding side: its colours and picture
};

struct PowerPlayDisplay {
    int side = 0;                         // side with more skaters on the scoreboard; 0 none
    std::string label;                    // " Power Play "
    std::string shotsText;                // " Shots: 3 "
    bool specialTeamsShown = false;       // the two-line comparison over the play-call panel
    std::array<ColouredText, 2> lines{};  // [0] power play, [1] penalty kill
};

struct Scoreboard {
    std::array<ColouredText, 3> teams{};  // [1..2] city on the home colours
    std::array<std::string, 3> scores{};  // [1..2]
    std::array<std::string, 3> shots{};   // [1..2] "Shots: 12"
    std::string period;                   // "2", "4OT", "5OTS"
    std::string clock;                    // "12:05", "59.4", "-------"
    std::string iceQuality;               // "Ice: 9"
    std::string strength;                 // "5-4"
    Colour strengthColour = platform::colours::White;
    bool intimidationShown = false;
    int intimidationSide = 0;      // the side being intimidated
    std::string intimidationText;  // ".5", "2.3"
    std::string intimidationTip;   // " Riverton is being intimidated! "
};

// The figures of the scoreboard that a play changes: the score, the shots, the period and the
// clock. While a play is being shown the board keeps the figures it had before it.
struct BoardFigures {
    std::array<std::string, 3> scores{};  // [1..2]
    std::array<std::string, 3> shots{};   // [1..2]
    std::string period;
    std::string clock;  // once the game is over, where it ended the game (FinalClockText)
    bool operator==(const BoardFigures&) const = default;
};
BoardFigures BoardFiguresOf(const engine::Game& game, const core::League& league);
// The goals the board gives each side ([1..2]): once a shootout has decided the game its winner
// has one more, as the posted score counts it.
std::array<int, 3> ShownSideScores(const engine::Game& game);

struct Menus {
    std::string rinkSwitchCaption;                // option item 0
    std::array<std::string, 3> rosterCaptions{};  // Rosters menu [1] visitor, [2] home: "<team> Roster"
    bool shotVideoChecked = false, soundChecked = false, narratorChecked = false;
    bool rulesEnabled = true;
    std::array<bool, 13> zoomEnabled{};
    std::optional<bool> timeoutEnabled;  // set only at a faceoff; elsewhere the button keeps its state
};

// A grid as rows of cells; colours are the side's home colours, header reversed.
struct GridModel {
    std::vector<std::vector<std::string>> cells;
    int fixedRows = 0;
    Colour fore = platform::colours::Black;
    Colour back = platform::colours::White;
    std::vector<double> columnShares;  // of the grid's width
    std::optional<Colour> outside;     // the area past the cells; the back colour when unset
    int rightAlignedFrom = 0;          // columns from this one on stand at the right; 0 none
};

struct SidePanels {
    GridModel lineup;                  // 7 x 3: nickname, then positions 1..6
    GridModel ratings;                 // 7 x 2
    GridModel penaltyBox;              // header + one row per listed player, 4 columns (column 0 hidden)
    std::array<GridModel, 3> stats{};  // [0] this game, [1] real season, [2] replay season
};

struct GameScreenModel {
    // False while a zoom plays the game on: only the menus, the scoreboard and the ticker follow.
    bool fullRedraw = true;
    // The final horn has gone: the clock reads where the game ended, no power play is shown,
    // nothing is left to decide (no play-call panel, an empty prompt) and the window's commands
    // ("CPU", "Goalie", "Cards", "Timeout") and the zoom items are out of reach.
    bool gameOver = false;
    std::string caption;
    Scoreboard scoreboard;
    Menus menus;
    int rinkOrientation = 0;  // 0 horizontal, 1 vertical
    PlayCallPanel playCall;
    PowerPlayDisplay powerPlay;
    bool lineChangeLabelShown = false;
    // " * Line Change Pending: Holm-Berg " over the rink, in the team's scoreboard colours, while
    // the side with the puck waits in its own end with players just put on; empty: hidden.
    ColouredText lineChangePending;
    // "Faceoff - Riverton make line changes." at a faceoff; elsewhere the prompt keeps its text.
    std::optional<PlayCallPrompt> playCallPrompt;
    bool lineChangeFrameShown = true;
    bool playPotentialShown = true;
    // "Defended by" over the rink: at the user's shooter choice, where the potential gives way
    // to it, and by the potential's own rule at the computer's.
    bool defendedByShown = false;
    std::array<SidePanels, 3> sides{};  // [1..2]
};

// The model of the window for the current game state; nothing when the window must not change
// (no game in progress, a game played unseen, the continue box, a side without a valid team).
std::optional<GameScreenModel> BuildGameScreenModel(const ScreenInputs& in);

// The line over the play-call panel at the continue box, where the rest of the window stands as
// it was: the side that answers the box, in its colours; nothing where the line is left as it was
// (no game shown, another decision, a computer side answering).
std::optional<PlayCallPrompt> ContinueBoxPrompt(const ScreenInputs& in);

// The notice at the continue box that the side whose call waits changed lines before it: its
// abbreviation + " Line Changes" for the line-change label, its name + " Line Changes" over the
// play-by-play, both in its colours. Once the user has made changes of his own the label reads
// "Line Changes". Nothing where there is no box prompt, or neither side changed anything.
struct ContinueBoxLineChanges {
    std::optional<ColouredText> label;       // LineChangeLabel
    std::optional<ColouredText> playByPlay;  // PlayerReturnLabel
};
std::optional<ContinueBoxLineChanges> ContinueBoxLineChangesOf(const ScreenInputs& in);

// Pieces of the model, for the window's partial redraws and for tests.
std::string GameWindowCaption(const ScreenInputs& in);
std::string ClockText(const engine::Game& game);  // "12:05", "59.4", "-------"
// The clock once the game is over: "0:00" when its time ran out, the time left when a
// sudden-death goal ended it.
std::string FinalClockText(const engine::Game& game);
std::string PenaltyTimeText(int seconds);  // "2:00", "0:59"
// A record colour the screen can show: one outside the 24-bit range reads as black.
Colour DisplayColour(std::int32_t stored);
// The font a team's screens draw with: its game plan's font name, trimmed; "Arial" when it
// names none or the team is not in the league.
std::string TeamFontName(const core::League& league, int team);
// The side whose decision a refresh draws: a faceoff names it in its last character.
int DrawnOffenseSide(const engine::Game& game);

}  // namespace gamescreen
