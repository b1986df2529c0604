#pragma once
// The payloads of the larger network messages as plain values, and their record images. Each
// payload is written at its fixed offsets into a zero-filled slot of the kind's size; numbers are
// little-endian, texts Windows-1252 and blank-padded. Every narrowing into a byte or an Integer
// clamps to the field's range. Reading checks every index a receiver would use (sides 1..2, roster
// slots 0..50, teams 1..288, the scoreboard index 0..600, counts) and refuses the whole message
// when one is out of range, so a bad message is never half applied.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/teamload/GameSides.h"
#include "engine/game/GameWords.h"
#include "platform/Bytes.h"

namespace gamescreen {

using core::PerSide;
using core::PerSlot;

inline constexpr int kNetUnits = 30;
inline constexpr int kNetScoreboardLast = 600;
inline constexpr int kNetSummaryLines = 50;
inline constexpr int kNetPbpLines = 50;
inline constexpr int kNetEventSummaryLines = 10;
inline constexpr int kNetPlayCallItems = 6;
inline constexpr int kNetPlayLogLast = 350;
inline constexpr std::size_t kNetShootoutMarks = 100;

template <class T>
using NetPerPosition = std::array<std::array<T, 7>, 3>;  // [side 1..2][position 1..6]
template <class T>
using NetPerUnitSlot = std::array<PerSlot<T>, kNetUnits + 1>;  // [unit 1..30][side][slot]
using NetTable3x52 = std::array<std::uint8_t, 156>;            // side * 52 + slot

// Explicit narrowings: a value outside the field's range is clamped, never wrapped.
std::uint8_t ToByte(long long v);
std::int16_t ToInteger(long long v);

// The game set-up the host sends first (GAMEDATA, 13000-byte slot, image 7178 bytes).
struct GameDataPayload {
    PerSide<int> SideTeam{};
    int NetClientSide = 0;
    int NetHostSide = 0;
    int GameMonth = 0;
    int CalendarMonth = 0;
    int GameDay = 0;
    int GameYear = 0;
    int DecidingSide = 0;
    std::string PlaySituation;
    int CurrentPeriod = 1;
    std::int32_t PeriodSecondsLeft = 0;
    PerSlot<std::int32_t> ShiftStamina{};
    PerSide<int> TimeoutAvailable{};
    NetPerPosition<int> OnIceSlots{};
    int OffenseSide = 0;
    PerSlot<int> PlayerEnergy{};
    PerSlot<int> ShiftSeconds{};
    NetPerUnitSlot<std::uint8_t> LineMembership{};
    NetPerUnitSlot<std::uint8_t> AutoLineMembership{};
};
// Empty when a team number cannot travel in a byte (above 255); `error` says why.
std::optional<platform::Bytes> EncodeGameData(const GameDataPayload& p, std::string& error);
std::optional<GameDataPayload> DecodeGameData(const platform::Bytes& slot, std::string& error);

// A client's call as the host reads it: a game word, the host's own "CPU" command, or the pick of
// a teammate from the play-call list (the host's routine of that name). On the wire it is the
// call's text, read once as the message arrives.
struct NetCall {
    enum class Kind : std::uint8_t { Word, Cpu, TeammatePick };
    Kind kind = Kind::Word;
    engine::Word word = engine::Word::Empty;  // of a Word call; Empty for a text that is no game word
    friend bool operator==(const NetCall&, const NetCall&) = default;
};
inline constexpr NetCall kNetCpuCall{NetCall::Kind::Cpu};
inline constexpr NetCall kNetTeammatePickCall{NetCall::Kind::TeammatePick};
constexpr NetCall NetWordCall(engine::Word w) { return {NetCall::Kind::Word, w}; }
NetCall NetCallOf(std::string_view text);
std::string NetCallText(const NetCall& call);

// A decision of the client's user with its side's settings (PLAYCALL, 5000-byte slot, image 360).
struct PlayCallPayload {
    NetCall Call;
    std::string PlayCall;
    int ActingSlot = 0;
    int PlayCallListChoice = 0;
    std::array<int, 51> OutOfLineupFlags{};
    std::array<int, 7> OnIceSlots{};
    std::array<std::array<int, 4>, kNetUnits + 1> LineForwards{};
    std::array<std::array<int, 3>, kNetUnits + 1> LineDefence{};
    int ExtraAttacker = 0;
    double PlayPotential = 0;
    int AutoLines = 0;
    // Depth, depth short-handed, aggressiveness, aggressiveness short-handed, forecheck,
    // forecheck short-handed, offence system, zone entry.
    std::array<int, 8> SideTactics{};
    int ChangesThisShiftOnly = 0;
    std::string LineChangeMarker;
    std::string ChosenCallText;
    std::array<int, 6> ShadowOffense{};  // positions 1..5
    std::array<int, 6> ShadowDefense{};
    int CommandChoice = 0;
    int AutoLinesSecond = 0;
    int ThreeOnThreeUnit = 0;
};
platform::Bytes EncodePlayCall(const PlayCallPayload& p);
std::optional<PlayCallPayload> DecodePlayCall(const platform::Bytes& slot, std::string& error);

// The host's decision point (PLAYBOX, 15300-byte slot, image 3583 bytes).
struct PlayBoxPayload {
    std::string PlaySituation;
    std::string RushOddManText;
    std::array<int, 6> RushAttackers{};  // positions 1..5: 1 when the skater joins the rush
    std::array<int, 2> RushDefenders{};  // defence positions 4 and 5
    int PeriodSecondsLeft = 0;
    int OffenseSide = 1;
    int DefenseSide = 2;
    int DecidingSide = 1;
    int CurrentPeriod = 1;
    std::string SimToTarget;
    int ActingSlot = 0;
    std::string ActingPlayerName;
    int CoveringDefenderSlot = 0;
    int ChosenSlot = 0;
    int CoveringDefenderPos = 0;  // on-ice position 0..6 of the covering defender
    // 1 when the puck behind the net may be wrapped round it: the shot stays on offer from there.
    int WraparoundChance = 0;
    // The skaters each side sends in to forecheck, 0..3: the coach's line shows the defending
    // side's, and the rink's arrangement in the defensive zone follows it.
    PerSide<int> Forecheckers{};
    // The units on the ice as the host's engine last rated them (0..10): the coach's line and the
    // line comparison name these, not a rating of the units as they stand at the decision.
    PerSide<double> UnitOffenseRating{};
    PerSide<double> UnitDefenseRating{};
    // The zone's and the shooter's buttons as the host's decision left them on (1) or off (0),
    // the chance "7-Shoot" shows (-1 none) and the shooter's band (0..4, -1 none): the client's
    // panel offers what the host's offers. They travel behind a gate byte of their own; without
    // it every button is on and no figure is shown.
    int ButtonStatesGate = 99;
    int ClearAllowed = 1, PassAllowed = 1, ShootAllowed = 1, RetreatAllowed = 1, ShooterPassAllowed = 1;
    int ShotPreviewPercent = -1;
    int ShotBand = -1;
    PerSide<int> SkatersOnIce{};
    std::array<int, 7> SpotCodes{};
    std::string ManpowerText;
    int IceCondition = 0;
    PerSlot<int> OutOfLineupFlags{};
    PerSlot<int> AvailableTodayFlags{};  // 1 = with the team on the game's date
    PerSlot<int> GamePenaltyCounts{};    // penalties the player has taken in this game
    PerSlot<int> PenaltyBoxSeconds{};
    PerSlot<int> PenaltyKind{};
    PerSlot<int> StoppageWait{};
    PerSlot<int> PenaltyFlags{};  // 1 when his side may replace him on the ice
    PerSlot<int> PenaltyCodes{};  // 1 on a skater serving a teammate's time
    PerSlot<int> InPenaltyBox{};  // 1 while his box time takes a skater off his side
    PerSlot<int> GameEjected{};   // 1 on a player thrown out of the game: no line may take him
    NetPerPosition<int> OnIceSlots{};
    PerSide<int> ExtraAttacker{};
    PerSide<int> GoaliePulled{};
    PerSlot<int> ShiftSeconds{};
    PerSlot<int> PlayerEnergy{};
    double PlayPotential = 0;
    double Momentum = 0;
    // Where the host's window shows each marker, as fractions of its rink picture's width and
    // height; 0 where it shows none (the client then keeps its own).
    NetPerPosition<double> MarkerX{};
    NetPerPosition<double> MarkerY{};
    std::string PlayCallLabel;
    int PlayCallCount = 0;
    std::array<std::string, kNetPlayCallItems + 1> PlayCallTexts;  // 1..count, 60 characters
    NetPerPosition<int> PreviousOnIceSlots{};
    NetPerPosition<int> SavedOnIceSlots{};  // on the ice when the decision opened: "Cancel" restores them
    double SavedPlayPotential = 0;          // the decision's potential before any line change
    std::string LineChangeMarker;           // "LINE-CHANGE-MADE" when the deciding side has changed players
    PerSlot<int> ShootoutShotTaken{};       // 1 once the player has shot in the shootout
    int ShooterWaits = 0;                   // 1 while the computer's shooter waits for the other side's press
    PerSide<int> ShootoutGoals{};
    // Each shootout attempt's mark, round 1 side 1, round 1 side 2, ... round 50 side 2: "G" a
    // goal, "X" a miss, a blank before the attempt.
    std::string ShootoutMarks = std::string(kNetShootoutMarks, ' ');
    int OffenseZonePlayCallsRule = 0;  // the league's rule as the host's engine plays it
    // The sides that keep their players on the ice after their own icing (1 side 1, 2 side 2, 3
    // both): the host's verdict, with its rules and an injury on the play weighed.
    int LineChangeLocked = 0;
    PerSide<int> LineupLimits{};  // the skaters each side may dress, 99 none
    int GameMonth = 0;
    int CalendarMonth = 0;               // the calendar month of GameMonth (1 = January)
    int Gate = 99;                       // the three tables below are taken only when this is 99
    NetTable3x52 PenaltyReleaseFlags{};  // 1 while the box clock holds the player past a stoppage
    NetTable3x52 ServingOnly{};
    NetTable3x52 StaminaTable{};
    PerSide<int> UnitIndex{};
};
platform::Bytes EncodePlayBox(const PlayBoxPayload& p);
std::optional<PlayBoxPayload> DecodePlayBox(const platform::Bytes& slot, std::string& error);

// One player's current-game statistics entry of UPDATE (the 58-byte block image, the carried
// fields only).
struct NetStatEntry {
    int Goals = 0, Assists = 0, PlusMinus = 0, PenaltyMinutes = 0;
    std::int32_t IceSeconds = 0, PowerPlaySeconds = 0, ShortHandedSeconds = 0;
    int Shifts = 0, ShotsOnGoal = 0, PowerPlayGoals = 0, PowerPlayAssists = 0, ShortHandedGoals = 0,
        ShortHandedAssists = 0, FaceoffsWon = 0, FaceoffsLost = 0, GameWinningGoals = 0, MissedShots = 0,
        PenaltyShotAttempts = 0, PenaltyShotGoals = 0, Giveaways = 0, EmptyNetGoals = 0, Hits = 0,
        BlockedShots = 0, Takeaways = 0, GoalsAgainst = 0, PenaltyShotsFaced = 0, PenaltyShotGoalsAgainst = 0,
        Saves = 0;
    bool operator==(const NetStatEntry&) const = default;
};

// The game state after each play (UPDATE, 22000-byte slot, image 18393 bytes).
struct UpdatePayload {
    bool GameOver = false;
    int CurrentPeriod = 1;
    PerSlot<int> TimeOnIce{};
    PerSlot<int> ShiftSeconds{};
    PerSlot<int> PlayerEnergy{};
    PerSlot<int> OutOfLineupFlags{};
    PerSlot<int> PenaltyBoxSeconds{};
    PerSlot<int> MisconductSeconds{};
    PerSlot<int> PenaltyKind{};
    PerSlot<NetStatEntry> Stats{};
    PerSlot<int> Minors{}, Majors{}, Misconducts{};
    std::array<std::array<int, 3>, 21> ShotsByPeriod{};  // [period 1..20][side]
    PerSide<int> SideScores{};
    int PeriodSecondsLeft = 0;
    PerSide<int> TimeoutAvailable{};
    int OffenseSide = 1;
    int DefenseSide = 2;
    int ScoreboardIndex = 0;
    std::string ScoreboardScore;  // the 7-character score text of the game's scoreboard entry
    int ScoringSummaryCount = 0;
    std::array<std::string, kNetSummaryLines + 1> ScoringSummaryLines;  // 80 characters
    int PenaltySummaryCount = 0;
    std::array<std::string, kNetSummaryLines + 1> PenaltySummaryLines;  // 60 characters
    PerSide<int> SidePenaltyMinutes{};
    PerSide<int> SideShotsOnGoal{};
    PerSide<int> SideFaceoffsWon{};
    PerSide<int> SideHits{};
    PerSide<int> PowerPlayChances{};
    PerSide<int> PowerPlayGoals{};
    PerSide<int> TimeOfAttack{};
    PerSide<int> SideBlocks{};
    PerSide<int> SideMissedNet{};
    std::array<int, 4> StarSide{};
    std::array<int, 4> StarSlot{};
    int ShootoutRound = 0;
    PerSide<int> ShootoutGoals{};
    PerSlot<int> GameInjuries{};
};
platform::Bytes EncodeUpdate(const UpdatePayload& p);
std::optional<UpdatePayload> DecodeUpdate(const platform::Bytes& slot, std::string& error);

// One play-log entry as it travels: head byte, 5-, 3-, 2-, 10- and 60-character fields.
struct NetPlayLogEntry {
    int Period = 0;
    std::string Clock, Team, Strength, Kind, Text;
    bool operator==(const NetPlayLogEntry&) const = default;
};

// One line's entry of the play's shot-video log as it travels; the texts are cut at their widths.
struct NetShotLine {
    int VideoFlag = 0;       // 1: the line carries a logged shot
    int ClockSeconds = 0;    // left in the period at the shot
    std::string ResultText;  // 10 characters: a deflected shot's own result
    int MissFlag = 0;        // 1: taken from a bad angle
    int BaseKind = 0;        // 1: a rebound shot
    int ShooterSlot = 0;
    int Kind = 0;  // the range code: 1 close, 2 middle, 3 long, 4 rush, 99 an empty net
    int Side = 0;
    std::string Result, Situation, Call;  // 15 characters each
    std::string MissKind;                 // 15 characters: the miss kind or the save's rebound
    int BlockerSlot = 0;                  // the blocker's place on the ice, 1..5, 0 none
    int Spot = 0;                         // 1 Behind, 2 Screen, 3 In, 4 Mid, 5 Out
    int EmptyNet = 0;                     // the defending side's extra attacker setting
    int DefenseState = 0;                 // and whether he is on the ice
    int SecondSlot = 0;                   // the screen's (or deflector's) attacking slot, 1..6
    int DeflectionFlag = 0;
    // Who stood at the blocker's and the screen's places when the shot was logged (roster slots,
    // 0 none): the client captions them by these, not by who stands there by the scene.
    int BlockerRosterSlot = 0;
    int ScreenerRosterSlot = 0;
    bool operator==(const NetShotLine&) const = default;
};

// One play for the client's presenter (PLAYBYPLAY, 26600-byte slot). The 51 ticker tooltips are
// variable-length texts in the middle, so the tail starts at 13676 + their total length.
struct PlayByPlayPayload {
    bool GameOver = false;
    int EventSummaryCount = 0;  // as it stands; entries 1..10 carry text
    std::array<std::string, kNetEventSummaryLines + 1> EventSummaryLines;
    int LineCount = 0;  // the true count; lines 1..50 travel
    std::array<std::string, kNetPbpLines + 1> PbpLines;
    std::array<int, kNetPbpLines + 1> PbpLineSides{};
    std::array<int, kNetPbpLines + 1> PbpLineStyles{};  // the ticker cue the line is marked by
    std::array<int, kNetPbpLines + 1> PbpLineKinds{};
    std::array<char, kNetPbpLines + 1> PbpLineTickerLetters{};
    std::array<int, kNetPbpLines + 1> PbpLineTickerSides{};
    // The tooltip of the line's ticker icon (" Goal! ", " Penalty ", ...) and the text of the line
    // the icon marks; empty on a line without a ticker event. The client draws its own icons from
    // the ticker cues: these travel for a peer that reads them.
    std::array<std::string, kNetPbpLines + 1> PbpLineTickerTips;
    std::array<std::string, kNetPbpLines + 1> PbpLineTickerTexts;  // cut at 100
    std::array<int, kNetPbpLines + 1> PbpLineCrowdCodes{};         // the crowd reaction queued for the line
    // The level that reaction is played at, a fraction: a full crowd (1) where one is queued.
    std::array<float, kNetPbpLines + 1> PbpLineCrowdLevels{};
    // The roster slots of the two sides' players roughed up in a scrum after the line's whistle
    // ([side][line], 0 none).
    std::array<std::array<int, kNetPbpLines + 1>, 3> PbpLineScrumSlots{};
    // The side whose skaters move after the line and the zone they move to ('O', 'N', 'D'; 0 none).
    std::array<int, kNetPbpLines + 1> PbpLineMoveSides{};
    std::array<char, kNetPbpLines + 1> PbpLineMoveZones{};
    // 1 on the line the faceoff's draw plays on, and the side that wins it.
    std::array<int, kNetPbpLines + 1> PbpLineFaceoffFlags{};
    std::array<int, kNetPbpLines + 1> PbpLineFaceoffSides{};
    // The narrator's words of a line (a blocked shot, a TV timeout, the minute left), cut at 50,
    // and whether the line ends a period or carries that minute's warning.
    std::array<std::string, kNetPbpLines + 1> PbpLineAnnouncements;
    std::array<int, kNetPbpLines + 1> PbpLinePeriodEnds{};
    std::array<int, kNetPbpLines + 1> PbpLineMinuteWarnings{};
    std::string GoalTimeSpeech, PenaltySpeech, StoppageSpeech;
    int OffenseSide = 1;
    std::string PlaySituation;
    std::string ChosenCallText;
    int PlayLogIndex = 0;
    std::array<NetPlayLogEntry, 4> PlayLog;  // j = 1..3: entries PlayLogIndex, -1, -2
    NetPerPosition<int> OnIceSlots{};
    PerSlot<int> NoStick{};  // 1 while the player has no stick
    // Who had no stick as the play began. It travels in one block with the shots' blocker and
    // screener roster slots, in the slot's filler behind the record (kPbpSlotBlockAt), which an
    // older host or another program does not fill: without the block the client keeps the sticks
    // the play before left and finds the two by their places.
    PerSlot<int> NoStickAtPlayStart{};
    bool SlotBlockCarried = false;
    int CurrentPeriod = 1;
    std::string PlayResult;
    std::string NextSituation;
    // A goalie's own penalty in the play: his side and the skater the program named to serve
    // it (0 and 0 when there is none), with the units that played, whom the coach may name instead.
    int GoaliePenaltySide = 0;
    int GoaliePenaltySlot = 0;
    NetPerPosition<int> ReplayOnIceSlots{};
    // How the play began: its situation, the sides with and without the puck, the skaters then
    // on the ice and how many a side.
    std::string PlayStartSituation;
    int PlayOffenseSide = 0;
    int PlayDefenseSide = 0;
    NetPerPosition<int> PreviousOnIceSlots{};
    PerSide<int> PlayStartSkaters{};
    std::array<NetShotLine, kNetPbpLines + 1> Shots{};  // lines 1..50
    // What the headline over the play's lines is made of: the slot that acted as the play began
    // (a shooter's name), the puck side and the other side then, the play potential shown before
    // it and the strength it was played at (" - Power Play", " - Shorthanded" or empty).
    int PlayStartActingSlot = 0;
    std::array<int, 2> PlayStartMarks{};
    double PlayStartPotential = 0;
    std::string StrengthSuffix;
    std::string PlayLogClockText;  // the clock after the play as the screens show it ("12:05", "59.4")
    std::string PeriodEndSpeech;   // the score said at a period's end
    int StickBrokenInPlay = 0;
    NetPerPosition<int> PenalizedOnIce{};  // 1 at the on-ice positions that take the play's penalty
    int ScrumInPlay = 0;                   // 1 when a scrum followed the whistle
    // The arena's stoppage the play's lines show and stretch: the lights going out at
    // DelayLightsLine, the board flickering from DelayScoreboardLine, a stuck horn, a fan on the ice.
    int DelayLightsOut = 0, DelayScoreboardOut = 0, DelayHornStuck = 0, DelayFanOnIce = 0;
    int DelayLightsLine = 0, DelayScoreboardLine = 0;
    // The period recap's tables, periods 1..10 ([side][period]), and the game's scoring chances.
    using NetPerPeriod = std::array<std::array<int, 11>, 3>;
    NetPerPeriod PeriodShots{}, PeriodBlockedShots{}, PeriodPowerPlays{}, PeriodPowerPlayGoals{},
        PeriodScoringChances{};
    PerSide<int> SideScoringChances{};
    std::string TurnoverKind;       // "LOST", "GIVEAWAY", "HIT/TAKEAWAY" (cut at 10), "TAKEAWAY" or empty
    int TakeawayPosition = 0;       // the on-ice position that took the puck away, 0 none
    int DelayedPenaltyPending = 0;  // 1 signalled in this play, 2 still waiting
    int PenaltyMode = 0;            // the play's penalty: 0 one side, 1 both sides, 2 a fight
    PerSide<int> PenaltyCounts{};   // the penalties called against each side in the play
    std::string GameKind;           // "E", "L" or "P"
    int IcingLineIndex = 0;         // the line the icing is shown from, 0 none
    std::string ReboundOutcome;     // what followed the play's last save ("FREEZE", "GOALIE-PASS", ...)
    int LoosePuckOutOfPlay = 0;     // 1: a missed or blocked shot's puck left the ice
    int ReboundOutOfPlay = 0;       // 1: the save's rebound left the ice
};
inline constexpr std::size_t kPbpTailBase = 13676;
inline constexpr std::size_t kPbpTailLength = 10330;  // the record ends at the tail + this
// The block of roster slots in the filler: the mark, the blockers and screeners of lines 1..50,
// then who had no stick as the play began (side 1 slots 1..50, then side 2). It ends the slot, so
// it travels only while the record ends before it (tooltips of at most 2385 characters).
inline constexpr std::string_view kPbpSlotBlockMark = "SHOTSLOTS";
inline constexpr std::size_t kPbpSlotBlockSize = kPbpSlotBlockMark.size() + 50 + 50 + 100;
inline constexpr std::size_t kPbpSlotBlockAt = 26600 - kPbpSlotBlockSize;
// Empty when the tooltips do not fit the slot.
std::optional<platform::Bytes> EncodePlayByPlay(const PlayByPlayPayload& p, std::string& error);
std::optional<PlayByPlayPayload> DecodePlayByPlay(const platform::Bytes& slot, std::string& error);
// Where the tail of an encoded payload starts (13676 + the tooltips' total length).
std::size_t PlayByPlayTailOffset(const PlayByPlayPayload& p);

}  // namespace gamescreen
