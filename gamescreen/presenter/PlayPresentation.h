#pragma once
// How a finished play is shown in the game window, worked out as plain data before anything is
// drawn: the panel row of each line with its colours and ticker icon, whether the panel scrolls
// first, when the goal lamp comes on, the pause after each line, and what the end of the play
// shows. The window reveals the lines one by one from its timer, so no pause blocks the event loop.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/league/League.h"
#include "core/records/SetupRecord.h"
#include "engine/game/Game.h"
#include "engine/game/GameContext.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/presenter/PlaySpotlights.h"
#include "gamescreen/presenter/PlaySummary.h"
#include "gamescreen/presenter/PlayWrapUp.h"
#include "gamescreen/presenter/PostPlayLayout.h"
#include "gamescreen/video/ShotLog.h"
#include "platform/Colour.h"

namespace gamescreen {

// The small flag beside a play-by-play line. `back` empty: the label keeps its background.
struct TickerIcon {
    std::string text;
    std::optional<platform::Colour> back;
    platform::Colour fore = platform::colours::Black;
    std::string tip;
};

// The icon of a ticker code; nothing for a code that leaves the icon label as it was.
std::optional<TickerIcon> TickerIconOf(int code);

// The preferences the presentation reads, taken at the moment of the play.
struct PresentationSettings {
    int pbpSpeed = 0;            // "Play-By-Play Speed"
    int pbpPause = 0;            // "Pause Between Plays", in seconds
    bool soundOn = false;        // "Sound - All Sounds"
    bool narratorShots = false;  // the narrator's "Shots": shots, misses, blocks and saves are said
    bool homeGoalsOnly = false;
    bool teamColours = false;  // "Team Color Play-By-Play"
    bool scrolling = false;    // "Scrolling Play-By-Play"
    bool shortPbp = false;     // "Play-By-Play Length" "Short ": the play's summary lines are shown
    int fontSizeIndex = 2;     // the panel's font size: 0 "Very Small" .. 4 "Very Large!"
    bool bold = false;         // "Bold"
    bool turnoverIcon =
        false;  // "Turnover Icon": takeaways, giveaways, hits and great saves flash on the rink
    bool verticalRink = false;  // the rink picture stands upright: no flash, no scenes
    // The scenes on the horizontal rink around a play.
    bool fightDisplays = false;      // "Fight Displays": a fight or scrum pair shoves it out
    bool faceoffDisplays = false;    // "Faceoff Displays": the draw is shown
    bool goalCelebration = false;    // "Goal Celebration Displays": the scorer's mates gather
    bool penaltyLeavingIce = false;  // "Penalized Players Leaving The Ice"
};
PresentationSettings PresentationSettingsOf(const core::SetupRecord* setup);

struct PresentedLine {
    int line = 0;          // 1..PbpLineCount
    int row = 0;           // the panel row it is written at
    bool scrolls = false;  // the panel moves up one row before the line is written
    std::string text;      // a blank and the line, at most 75 characters of it
    platform::Colour fore = platform::colours::Black;
    platform::Colour back = platform::colours::White;
    std::optional<TickerIcon> icon;
    bool lampLit = false;  // the goal lamp comes on with this line (the goal was the line before)
    int pauseMs = 0;       // the pause after the line
    // What the line plays and says (gamescreen/GameMedia.h), kept from the engine's buffers.
    int soundCode = 0;                               // the line's sound code; 0 none
    int crowdCode = 0;                               // a crowd reaction the engine set for the line
    engine::Word crowdResult = engine::Word::Empty;  // a shot the crowd reacts to, by its result
    int crowdShotSide = 0;                           // and the side that shot
    std::string speech;                              // the narrator's text for the line
    bool shotVideo = false;                          // the line carries a shot video
    PostPlayMove move;                               // the formation the skaters take at this line, if any
    std::string flash;  // what flashes over the rink at this line ("  Hit!  "); empty none
    int flashSide = 0;  // the side without the puck as the play began: the flash takes its colours
    // The scenes the line brings on the horizontal rink, as the preferences allow them: the iced
    // puck sliding away, the pair of a fight or of coincidental roughing shoving (on-ice
    // positions by side; `scrumRoughing` for roughing), the scorer's mates gathering as the lamp
    // comes on, and the draw of a faceoff won by side `drawWinner`.
    bool icing = false;
    std::array<int, 3> scrumPositions{};
    bool scrumRoughing = false;
    bool celebrate = false;
    int drawWinner = 0;
    // A stoppage in the arena: while the horn is stuck or a fan is on the ice, lines 2, 4 and 6
    // sound it on the anthem's, the crowd's and the action's player in turn (`arenaPlayer` 0, 1,
    // 2), and every line of the play stands 501 ms longer. Empty: no such sound on this line.
    std::string arenaSound;
    int arenaPlayer = 0;
    // The arena's other stoppages: the lights go out over the rink at this line, for the rest of
    // the game; or the scoreboard goes haywire, showing figures of its own for 753 ms more.
    bool lightsOut = false;
    bool scoreboardFlicker = false;
    // The clock the board shows from this line: "0.00" as the line ends the period, "1.00" as
    // it calls the last minute; empty: the clock keeps what it shows.
    std::string clockMark;
    // The referee's picture comes up over the rink with a penalty's line; `penaltyPictureOff`:
    // it goes again at once (no delayed penalty waits and the play starts at the panel's top).
    bool penaltyCalled = false;
    bool penaltyPictureOff = false;
    // The side whose penalized skater comes back to make it whole at this line: the lineup's
    // rows 1..5 of that side show the unit then on the ice, each player's last name as stored
    // with his energy; a position with nobody reads dashes. `side` 0: the lineup stays (so in a
    // network game, whose lineups come from the host).
    struct UnitBackRow {
        int slot = 0;
        std::string name;
        long long energy = 0;
    };
    struct UnitBack {
        int side = 0;
        std::array<UnitBackRow, 6> rows{};  // by position 1..5
    } unitBack;
    // The panel label's font: "Consolas" for a manual play's entry log, which lines up in
    // columns, "Arial" otherwise; in the size and weight the preferences give.
    std::string fontName = "Arial";
    int fontSize = 11;
    bool bold = false;
};

struct PlayPresentation {
    std::vector<PresentedLine> lines;
    std::string resultWord;  // under the text: " Goal " and the like; empty shows no label
    platform::Colour resultBack = platform::colours::White;  // red while a skater without a stick is on
    std::string returnNote;     // the players back from the box: " Holm is eligible for RIV "; empty none
    bool lampLitAtEnd = false;  // the lamp burns into the end of the play and goes out after a pause
    int endPauseMs = 0;         // the silent pause and the lamp's last moment together
    int nextRow = 0;            // where the next play's first line goes
    // The play's logged shots and the sound code of each line, as the shot video reads them
    // when the line is shown.
    ShotLog shots;
    std::array<int, 101> lineSounds{};
    SpotlightShow spotlights;  // the cards over the rink once the play is over
    PlayWrapUp wrapUp;         // what the end of the play hands on
    // The sound and speech of the play as a whole.
    int offenseSide = 1;           // the side that had the puck as the play began (a goal song's)
    bool stoppageFollows = false;  // the next play starts with a faceoff and the game goes on
    bool hitTakeaway = false;      // the play was a hit that won the puck
    // The narrator's summary of the play (goal call with its time, penalty, key events, score),
    // taken from the game, which forgets them once they are handed over.
    SummaryTexts summary;
    int lampPauseMs = 0;  // the lamp's last moment, the part of endPauseMs after the summary
    // A flash still on the rink stands this long more before the play hands the window back;
    // the flash goes then.
    int flashHoldMs = 0;
    bool coverPlayBox = false;  // the game is over (or shared over the network): the play box is covered
    // The panel's header line while the play is shown: a blank and the headline on the left,
    // the clock after the play and three blanks on the right.
    std::string header;
    std::string headerClock;
    // The scoreboard's figures as the play left them, shown once the play has been shown.
    BoardFigures board;
    // What the play's scenes read, taken as the play was handed over.
    struct Scenes {
        bool scrumAfterPlay = false;  // a scrum after the whistle with no pair named: one is picked
        int penaltyPairKind = 0;      // 0 one side penalised, 1 both, 2 a fight
        int drawSteps = 1;            // the crowding steps of a faceoff draw
        std::array<int, 3> drawTakers{0, 2, 2};
        int drawStrategySide = 0;  // the side whose draw call applies, and whether it drew forward
        bool drawForward = false;
        int scorerSide = 0;  // the scoring side and its scorer's on-ice position
        int scorerPosition = 0;
        engine::PerPosition<int> penalized{};  // the players going to the box, by on-ice position
        bool penaltyWalk = false;              // they skate to the box once the lamp is out,
        bool delayedPenalty = false;           // unless the call is delayed: they play on
    } scenes;
};

// The line the play-by-play log gets after every shown play.
inline const std::string kReplaySeparator(100, '-');

// The whole presentation of the play in the game's line buffer. `firstRow` is the row the
// previous play left for this one; `panelRows` the last row the panel shows.
PlayPresentation PresentPlay(const engine::Game& game, const core::League& league,
                             const PresentationSettings& settings, int firstRow, int panelRows);

// The headline over a play's lines, from how the play began: "Faceoff", the side's name with
// its call and play potential ("Ashby - SHOOT (5.7)") or its strength ("Ashby  - Power Play"),
// "<shooter> shooting", "<side> - Rush", "<side> - Pass", else "Play-By-Play". Read before the
// presenter forgets the play's start situation.
std::string PbpHeadline(const engine::GameContext& ctx);

// The banner over the panel while a play is shown, where the play-call prompt stands at a
// decision.
inline constexpr std::string_view kPbpBanner = "***  Play-By-Play  ***";

// The summary texts the narration left in the game for the play, and their forgetting once
// the play has been handed to the presenter (shown or not, each is said at most once).
SummaryTexts SummaryTextsOf(const engine::Game& game);
void ForgetSummaryTexts(engine::Game& game);

// The pause after every line, in milliseconds.
int LinePauseMs(int pbpSpeed, bool soundOn);
// The rink's flash for a line's event letter: 'T' takeaway, 'G' giveaway, 'H' hit, 'S' great
// save; empty for any other.
std::string FlashTextOf(char event);
// The word under the play's text for a play result.
std::string PlayResultWord(engine::Word result, std::string_view actingPlayer);
// The period clock of the scoreboard: "20:00", "1:05", "59.7".
std::string PeriodClockText(int secondsLeft, int tenths);

// The panel's label geometry, in twips and points.
int PbpFontSize(int sizeIndex);    // 0 "Very Small" .. 4 "Very Large!"
int PbpLabelHeight(int fontSize);  // rows overlap by 8 twips
int PbpPanelRows(int playBoxHeight, int headerHeight, int labelHeight);

}  // namespace gamescreen
