#pragma once
// The shot log: what the shot video needs to rebuild each shot of a play step, kept per
// play-by-play line (lines 1..50) because the presenter shows the lines long after the engine
// has moved on. The engine's narration opens an entry at the moment of the shot; the later
// writers complete it at the same line; the presenter reads it line by line.
#include <array>

#include "core/Dice.h"
#include "engine/game/Game.h"

namespace gamescreen {

inline constexpr int kShotLogLines = 50;

struct ShotLog {
    template <class T>
    using PerLine = std::array<T, kShotLogLines + 1>;

    PerLine<int> VideoLines{};  // 1: the line narrates a logged shot
    PerLine<int> ShooterSlots{};
    PerLine<int> Sides{};
    PerLine<int> DefendingSides{};
    PerLine<engine::Word> Results{};
    PerLine<engine::Word> Situations{};
    PerLine<engine::Word> Calls{};
    PerLine<engine::Word> ResultDetails{};  // a rebound outcome of a save, or the miss kind below
    PerLine<engine::MissKind> MissKinds{};  // the miss kind of a missed shot
    PerLine<int> BlockerPositions{};
    PerLine<int> Spots{};  // 1 Behind, 2 Screen, 3 In, 4 Mid, 5 Out
    PerLine<int> ClockSeconds{};
    PerLine<int> DefenderExtraAttacker{};
    PerLine<int> DefenderExtraOnIce{};
    PerLine<int> ScreenSlots{};
    PerLine<engine::Word> DeflectionResults{};
    PerLine<int> BadAngleFlags{};
    PerLine<int> ReboundFlags{};
    PerLine<int> DeflectionFlags{};
    PerLine<int> Ranges{};  // 1 close, 2 middle, 3 long, 4 rush; 99 an empty net
    // Who stood at the blocker's and the screen's places when the shot was logged (roster slots
    // of the defending and the shooting side, 0 none): the rink may show the next line there by
    // the time the scene is drawn.
    PerLine<int> BlockerSlots{};
    PerLine<int> ScreenerSlots{};

    int ShotLogLine = 0;      // the line of the shot being logged; never reset
    int BlockerPosition = 0;  // the blocker picked in this play step, 0 none
    int UnloggedShots = 0;    // shots narrated past line 50, left out of the log
    bool Completed = false;   // the play's completions are in (the clock's die is drawn once)
    bool LastLogged = false;  // the shot told last has its entry (marks go nowhere else)

    bool Has(int line) const {
        return line >= 1 && line <= kShotLogLines && VideoLines[static_cast<std::size_t>(line)] == 1;
    }
};

// The range code of a logged shot.
inline constexpr int kEmptyNetRange = 99;

// What the narration knows at the moment of a shot.
struct ShotFacts {
    int pbpLineCount = 0;
    int actingSlot = 0;
    int shotRange = 1;
    int offenseSide = 1;
    bool reboundShot = false;
    engine::Word playCall = engine::Word::Empty;
    engine::Word playResult = engine::Word::Empty;
    engine::Word playSituation = engine::Word::Empty;
    int spotCode = 0;  // SpotCodes of the chosen slot
    engine::ShotKind kind = engine::ShotKind::Plain;
    bool emptyNet = false;
    int defenseSkatersOnIce = 5;
    std::array<int, 6> defenseOnIce{};  // the defending side's roster slots at positions 1..5
    int defenderExtraAttacker = 0;
    int defenderExtraOnIce = 0;
    int screenSlot = 0;     // attacking slot of the screening skater, 0 none
    int screenerSlot = 0;   // his roster slot
    int engineBlocker = 0;  // the blocker the play resolution picked (a blocked shot), 0 none
};

// The facts of the shot the engine is narrating now.
ShotFacts ShotFactsOf(const engine::Game& g);

// Opens the entry of the shot about to be narrated, at line PbpLineCount + 1. A shot narrated
// past line 50 is not logged (false). The blocker pick draws from `dice`.
bool LogShotForVideo(ShotLog& log, const ShotFacts& facts, core::Dice& dice);

// The completions of the last logged shot that the play step knows once it has been narrated:
// the miss kind or rebound outcome and the shot's clock. Once per
// play: a second call before the next shot is logged changes nothing.
void CompleteLoggedShot(ShotLog& log, const engine::Game& g, core::Dice& dice);
// The marks of the shot logged last, set as the narration tells them.
void MarkLoggedShotBadAngle(ShotLog& log);
void MarkLoggedShotDeflected(ShotLog& log, const engine::Game& g);

// Every array back to 0 or empty, as at the start of a play step (the cursor stays).
void ClearShotLog(ShotLog& log);

// The seconds left on the period clock at the shot: the clock at the end of the play, with a
// few seconds added back when the shot came before the end of the play.
int ShotClockSeconds(double secondsLeftAtEnd, double playSeconds, engine::Word result,
                     engine::Word reboundOutcome, core::Dice& dice);

}  // namespace gamescreen
