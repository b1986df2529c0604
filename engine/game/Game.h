#pragma once
// The state of the game being played: the two loaded sides plus everything the driver, the
// resolution and their helpers keep between plays. Sides are numbered 1 (visitor) and 2
// (home), roster slots 1..50 and on-ice positions 1..6 (1 LW, 2 C, 3 RW, 4-5 D, 6 goalie or
// extra attacker); index 0 of each dimension is unused so the numbers read as everywhere else.
//
// The state is split into groups, one struct per group, each a named member (`game.flow`,
// `game.clock`, `game.box` ...), so a reader sees which group a value belongs to and a whole group
// is reset at once. The per-game groups live in `PerGameState` (reset at every game start); the
// start path's values and the driver's modes (`game.start`, `game.modes`) are kept across games.
//
// The game's own words are `Word` values (GameWords.h) and its yes/no flags are bools; their
// text appears only where the game shows or stores them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/records/TeamRecord.h"
#include "core/teamload/GameSides.h"
#include "engine/control/ControlState.h"
#include "engine/game/GameWords.h"
#include "engine/incidents/IncidentState.h"
#include "engine/lines/UnitState.h"
#include "engine/narration/NarrationState.h"
#include "engine/participants/ParticipantState.h"
#include "engine/resolution/ResolutionState.h"

namespace engine {

using core::PerSide;
using core::PerSlot;

inline constexpr int kOnIcePositions = 6;
inline constexpr int kPbpLineCapacity = 100;              // play-by-play lines of one play, 1..100
inline constexpr int kEventSummaryCapacity = 100;         // event summary lines of one play, 1..100
inline constexpr int kPlayLogCapacity = 350;              // play-log entries of one game, 1..350
inline constexpr int kTeamNumbers = core::kMaxTeams + 1;  // [team 0..288]
// The zone advance's note of a play whose carrier is not told carrying the puck up: a change of
// lines was told instead, or the draw was won in the other side's zone.
inline constexpr int kZoneAdvanceNotTold = 999;

template <class T>
using PerPosition = std::array<std::array<T, kOnIcePositions + 1>, core::kSideCount + 1>;  // [side][pos 0..6]
template <class T>
using PerTeam = std::array<T, kTeamNumbers>;

// A fixed-width text as the log keeps it: padded with blanks on the right when assigned, cut
// when longer. Lives inline, so filling a log entry never allocates.
template <std::size_t N>
struct FixedText {
    std::array<char, N> chars{};

    FixedText() { chars.fill(' '); }
    FixedText& operator=(std::string_view text) {
        const std::size_t n = text.size() < N ? text.size() : N;
        for (std::size_t i = 0; i < n; ++i) chars[i] = text[i];
        for (std::size_t i = n; i < N; ++i) chars[i] = ' ';
        return *this;
    }
    std::string_view view() const { return {chars.data(), N}; }
    bool operator==(std::string_view text) const { return view() == text; }
};

// What a play-log entry records, compared as a value; the log keeps its text (a deflected goal is
// logged as "GOAL", any other as "Goal").
enum class PlayLogKind : std::uint8_t {
    None,
    Shot,
    Goal,
    DeflectedGoal,
    Penalty,
    Faceoff,
    Takeaway,
    Giveaway,
    Hit,
    Frozen,
};
inline constexpr std::array<std::string_view, 10> kPlayLogKindTexts = {
    "", "Shot", "Goal", "GOAL", "Penalty", "Faceoff", "Takeaway", "Giveaway", "Hit", "Frozen"};
inline bool IsGoalKind(PlayLogKind k) { return k == PlayLogKind::Goal || k == PlayLogKind::DeflectedGoal; }
// The kind of a stored entry read back (its text in any case, padded); None for one not listed.
inline PlayLogKind PlayLogKindOf(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const auto lower = [](char c) {
                return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            };
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    };
    if (text == kPlayLogKindTexts[static_cast<std::size_t>(PlayLogKind::DeflectedGoal)])
        return PlayLogKind::DeflectedGoal;
    for (std::size_t k = 1; k < kPlayLogKindTexts.size(); ++k)
        if (same(text, kPlayLogKindTexts[k])) return static_cast<PlayLogKind>(k);
    return PlayLogKind::None;
}

// One logged event of the game (shots, goals, faceoffs, hits, takeaways, giveaways, penalties,
// frozen pucks), as the box score stores it.
struct PlayLogEntry {
    std::uint8_t Period = 0;
    FixedText<5> Clock;     // "-----" until the play's end fills it
    FixedText<3> Team;      // team abbreviation
    FixedText<2> Strength;  // "EV", "PP", "PK" or "EN"
    FixedText<10> Kind;     // the kind's text: "Shot", "Goal", "Faceoff", ...
    FixedText<60> Text;
    PlayLogKind Type = PlayLogKind::None;  // the kind as a value

    void SetKind(PlayLogKind k) {
        Type = k;
        Kind = kPlayLogKindTexts[static_cast<std::size_t>(k)];
    }
};

// ---------------------------------------------------------------------------------------------
// Kept across games: set by the start path (exhibition, season autoplay, playoffs, network,
// scenario) before PrepareGame, which reads them and leaves them alone.
struct GameStartState {
    int GameMonth = 1;  // season month of the game date (1 = September)
    int GameDay = 1;
    int ScenarioGame = 0;    // 1 while a game begun as a scenario is played
    int NetLocalSide = 0;    // above 0 in a network game: this machine's side
    bool NetClient = false;  // a network client (the host runs the engine)
    bool NetHost = false;    // the network host
    bool GameEnded = false;  // the end-of-game routine ran; cleared by BeginGamePlay
    int PlayoffSeries = 0;   // the playoff series of the game, 1..15; 0 outside the playoffs
};

// Modes of the driver; the game screen and autoplay set them, PrepareGame sets FastMode and
// ManualEntry.
struct GameModes {
    bool AnalysisMode = false;          // on: compute the weights only
    bool FastMode = false;              // on: no screen updates during the play
    bool ManualEntry = false;           // on: the user enters play results
    Word ZoomTarget = Word::None;       // the sim-to target; None when none is set
    bool ZoomReached = false;           // on: the game waits at a sim-to stop point
    bool WatchingComputerGame = false;  // on while the user watches a computer game play by play
    bool RedrawUnderway = false;        // on while the screen redraws outside a play
};

// ---------------------------------------------------------------------------------------------
// Reset whole at every game start (PrepareGame), then set where the game start says.

// Situation, possession and call: the driver and the resolution.
// The game's kind, as the sides keep it stored (GameSides::GameKind "E", "L", "P"; any other
// text plays as a league game), taken once when the game is prepared and again when a play
// begins: an exhibition's start and a restored game set the stored kind after preparing it.
enum class GameKind : std::uint8_t { Exhibition, League, Playoff };

struct PlayFlowState {
    bool GameOver = false;
    GameKind Kind = GameKind::Exhibition;  // the sides' GameKind; GameKindOf (StoredFlags.h)
    Word PlaySituation = Word::Empty;      // FaceoffCenter1, OffenseZone, Rush, ...
    Word PlayCall = Word::Empty;           // the coach's call for the coming play
    Word LastPlayCall = Word::Empty;       // the call of the previous play
    Word PlayResult = Word::Empty;         // result of the last play step
    Word PreviousResult = Word::Empty;     // result of the play step before it
    Word CallSituation = Word::Empty;      // situation the call was made in (kept while a faceoff)
    Word DisplaySituation = Word::Empty;   // the presenter's copy of CallSituation
    Word PlayTimeSituation = Word::Empty;  // situation the play time is computed for
    std::string StrengthText;              // visitor skaters "-" home skaters, "5-5"
    Word RushType = Word::Empty;           // Rush1On0, Rush2On1, Rush3On1, Rush3On2
    int PuckSide = 1;                      // side with the puck
    int DefendingSide = 2;                 // side without it
    int CurrentSide = 1;                   // the side a per-side routine works on
    int FaceoffMarker = 1;                 // side marker the play box uses for the next decision
    int PowerPlaySide = 0;                 // side with more skaters, 0 at equal strength
    int PlayNumber = 0;                    // plays shown in this game
    double Momentum = 0;                   // positive favours side 1
    double MomentumClock = 0;              // seconds since the last fading step
    double PlayPotential = 0;              // 1..10, about 5.8 on average
    int LineChangeNotePlay = 1;            // play number after the last short line-change line
    bool LineChangeMade = false;           // a line change was made
    bool NeutralIce = false;               // the game is played on neutral ice
    int LongShootoutWinner = 1;            // side that wins a shootout that runs too long
    int TickerSequence = 0;                // running number of the next score-ticker record
    int ShootoutRound = 1;                 // the current shootout round, from 1
    int ShootoutShooterSide = 1;           // side whose shootout shooter is next
    PerSide<int> ShootoutGoals{};
};

// Who is on the ice and who acts in the play.
struct OnIceState {
    PerPosition<int> OnIceSlots{};  // roster slot at each on-ice position, 0 = empty
    PerSide<int> SkatersOnIce{0, 5, 5};
    PerSide<int> ExtraAttacker{};  // 1 when the side has pulled its goalie
    PerSide<int> ExtraAttackerOnIce{};
    PerSide<int> CurrentGoalies{};       // roster slot of each side's goalie in net
    PerSide<int> GoaliePullState{};      // 0 in net, 1 pulled and to be narrated, 2 narrated
    int BaseSkaters = 5;                 // skaters per side before penalties in this period
    PerSide<int> BoxCount{};             // players in the box who shorthand the side
    PerSide<int> OvertimeExtraSkater{};  // 1 after a box exit in 3-on-3 or 4-on-4 overtime
    // Who of one side may go on at this decision (MarkAvailablePlayers, for AvailabilitySide).
    std::array<int, core::kSideSlots + 1> AvailableNow{};
    std::array<int, core::kSideSlots + 1> KeepOffFlags{};  // the coach would rather keep him off
    std::array<int, core::kSideSlots + 1> DefenceFlags{};  // a forward who may play defence
    int AvailabilitySide = 0;
    int ActingSlot = 0;  // roster slot of the acting player of PuckSide
    std::string ActingPlayerName;
    int ChosenSlot = 0;                                // on-ice position 1..6 of ActingSlot
    int PreviousChosenSlot = 0;                        // ChosenSlot as the play's resolution began
    std::array<int, kOnIcePositions + 1> SpotCodes{};  // 1 Behind, 2 Screen, 3 In, 4 Mid, 5 Out
};

// The period and its clock.
struct ClockState {
    int CurrentPeriod = 1;
    std::int32_t PeriodSecondsLeft = 0;
    double PlayTime = 0;  // seconds the current play takes
    int ClockLevel = 10;  // a level 1..10 kept by the clock
    int ClockTenths = 0;  // tenths digit shown under one minute
    std::int32_t PreviousClockSeconds = 0;
    std::array<int, 2> PeriodEndMarks{};  // [0] the period ran out during the play
    bool OvertimeStarted = false;
    int IceQuality = 10;              // 10 fresh ice .. 1
    bool PeriodExpired = false;       // a period clock has run out in this game
    bool OvertimePlayed = false;      // a clock call was made in an overtime period
    bool PeriodRecapPending = false;  // a period ended and the game goes on
    PerSide<int> TimeOfAttack{};      // seconds of attack time per side
    int DecidingSide = 1;             // the side whose decision the next decision point is
    bool QuickFaceoffPlay = false;    // the faceoff flagged the play after it as a quick one
};

// The score.
struct ScoreState {
    PerSide<int> SideScores{};
};

// Each player's energy and time on the ice.
struct EnergyState {
    PerSlot<double> PlayerEnergy{};
    PerSlot<double> ShiftFatigue{};                // seconds of the current shift
    PerSlot<std::int32_t> GameIceSeconds{};        // seconds on the ice in this game
    PerSlot<std::int32_t> GamePowerPlaySeconds{};  // on the ice while his side had more skaters
    PerSlot<std::int32_t> GameShortHandSeconds{};  // on the ice while his side had fewer
    PerSlot<int> OnIceLastPlay{};                  // 1 while his shift goes on
    // Per side, one bit a roster slot: players the clock found resting on the bench (and slots
    // of other teams), whom the charge and the recovery pass by until they go on the ice. Kept
    // by the clock (engine/clock/Fatigue.cpp): whoever tires a player on the bench or sets his
    // energy below its rested value clears his bit.
    PerSide<std::uint64_t> RestingSlots{};
};

// The penalty box and the penalty of the current play.
struct PenaltyBoxState {
    PerSlot<int> PenaltyBoxSeconds{};   // seconds of penalty time left; 1 or more while boxed
    PerSlot<int> MisconductSeconds{};   // misconduct time, served after the penalty time
    PerSlot<int> ShorthandedPenalty{};  // 1 when his box time takes a skater off his side
    PerSlot<int> ServingOnly{};         // 1 for a skater serving for a teammate
    PerSlot<int> ServerMark{};
    PerSlot<int> PenaltySubstituted{};  // 1 when his side may replace him on the ice
    PerSlot<int> PenaltyKindCode{};     // 0 none, 1 Minor, 2 Major, 3 Misconduct, ...
    PerSlot<int> StoppageWait{};
    PerSlot<int> PenaltyCalledMark{};  // -99 on a player penalised in this play
    PerSide<int> TeamPenaltyMinutes{};
    int PenaltyEventKind = 0;  // this play: 0 one side, 1 both sides, 2 fight
    PerSide<int> PenaltySides{};
    int DelayedPenaltyState = 0;                // 0 none, 1 signalled this play, 2 continuing
    Word DelayedPenaltyCategory = Word::Empty;  // Hit or Misc
    int DelayedPenaltySide = 0;
};

// Each side's tactics (from its game plan, changed by the strategy controls and the computer
// coach) and its line-change and timeout choices.
struct TacticsState {
    PerSide<int> SideOffensiveSystem{};
    PerSide<int> SideOffenseZoneSetting{};
    PerSide<int> SideForecheck{};
    PerSide<int> SidePkForecheck{};
    PerSide<int> SideDefensiveDepth{};
    PerSide<int> SidePkDefensiveDepth{};
    PerSide<int> SideDzAggressiveness{};
    PerSide<int> SidePkDzAggressiveness{};
    PerSide<int> SideForecheckers{};  // forecheckers sent, 0..3
    PerSide<int> ChangesApplyThisShiftOnly{};
    PerSide<int> AutoLinesAlways{};
    PerSide<int> AutoLinesAtFaceoffs{};
    PerSide<int> TimeoutAvailable{};  // 1 while the side may still call its timeout
    // The game's physical intimidation: below 0 the visitor is being intimidated, above 0 the
    // home side; a timeout eases it.
    double IntimidationBalance = 0;
};

// League calibration and per-game adjustments drawn at the game start.
struct CalibrationState {
    double ShotRateFactor = 1.0;
    double PenaltyRateFactor = 1.0;
    double FightRateFactor = 1.0;
    double ShootingFactor = 1.0;
    double PowerPlayFactor = 1.0;
    double PuckHandlerFactor = 1.0;
    PerSide<double> SideOffenseFactor{};  // 0 = not applied
    PerSide<double> SideDefenseFactor{};
    bool CalibrationActive = false;  // set when this game was calibrated
    int SecondLeagueSeason = 0;      // 0, or 1973..1978 for a second-league season
    PerTeam<int> PowerPlayRank{};    // 1 = best; 0 for teams not in the game
    PerTeam<int> PenaltyKillRank{};
    PerSlot<int> GoalieForm{};      // added to the goalie's rating for this game
    double PenaltyEraFactor = 1.0;  // recomputed every play
    double EraShotsPerGame = 0;
    // The era penalty factor's last base and its power: the base seldom changes within a game,
    // so the power is raised again only when it does (not-a-number matches no base).
    double EraPenaltyBase = std::numeric_limits<double>::quiet_NaN();
    double EraPenaltyPower = 1.0;
};

// The per-mille outcome weights of the current play and its goal chance.
struct PlayWeights {
    double GoalChance = 0;
    int ShotWeight = 0;
    int SetupWeight = 0;
    int PassWeight = 0;
    int GoalWeight = 0;
    int SaveWeight = 0;
    int BlockWeight = 0;
    int MissWeight = 0;
    int ClearWeight = 0;
    int OffsidesWeight = 0;
    int PenaltyDefWeight = 0;
    int PenaltyOffWeight = 0;
    int PenaltyBothWeight = 0;
    std::int32_t FightWeight = 0;
    int TurnoverWeight = 0;
    double ToDefenseShare = 0;
    double ToNeutralShare = 0;
    double ToRushShare = 0;
};

// The lines of the current play: written by the resolution and the narration, shown by the
// presenter, emptied for the next play. Bounded: a line past the capacity rewrites the last
// line and is counted in `BufferOverflows`, never written past the end.
struct PlayBuffers {
    std::array<std::string, kPbpLineCapacity + 1> PbpLines;
    int PbpLineCount = 0;
    std::array<int, kPbpLineCapacity + 1> PbpLineKinds{};  // sound cue of each line
    std::array<int, kPbpLineCapacity + 1> PbpLineSides{};  // side whose colours show the line
    std::array<int, kPbpLineCapacity + 1>
        PbpLineTickers{};  // ticker cue: 1 penalty, 2 change, 99 goal, 101..104 shot
    std::array<char, kPbpLineCapacity + 1> PbpLineEvents{};      // ticker letter: 'H', 'S', 'T', 'G'; 0 none
    std::array<int, kPbpLineCapacity + 1> PbpLineEventSides{};   // the side whose event the letter marks
    std::array<char, kPbpLineCapacity + 1> PbpLineEventZones{};  // 'D', 'N', 'O': where it happened; 0 none
    std::array<std::string, kPbpLineCapacity + 1> PbpSpeechLines;
    // The line's spoken words describe a shot, a miss, a block or a save: the narrator says them
    // only with its "Shots" on.
    std::array<bool, kPbpLineCapacity + 1> PbpSpeechOfShot{};
    std::array<int, kPbpLineCapacity + 1> PbpClockNoteFlags{};  // a period's end or the minute left
    std::array<int, kPbpLineCapacity + 1> PbpMinuteWarnings{};  // of those, the minute left
    std::array<int, kPbpLineCapacity + 1> PbpLineZoneSides{};   // side whose zone the rink redraws at a line
    std::array<int, kPbpLineCapacity + 1> PbpLineShooters{};    // the shooter's slot on a shot line
    std::array<int, kPbpLineCapacity + 1>
        PbpLineNamedSlots{};  // side * 100 + slot of the player a line names
    // The side whose penalized skater comes back to make it whole again at a line (0 none), and
    // its skaters on the ice then, by position 1..5: the lineup shows them from that line.
    std::array<int, kPbpLineCapacity + 1> StrengthReturnSide{};
    std::array<std::array<int, kOnIcePositions>, kPbpLineCapacity + 1> StrengthReturnSlots{};
    std::array<std::string, kEventSummaryCapacity + 1> EventSummaryLines;
    int EventSummaryCount = 0;
    std::string PlayNotice;     // the game screen's notice label
    std::string PlayLogHeader;  // head of the play for the presenter's running log
    int BufferOverflows = 0;    // lines or entries that found their buffer full
    // The highest line and entry opened since the last clear: a play uses a few dozen of the
    // buffers' hundreds, and the clear empties only those.
    int PbpLinesOpened = 0;
    int EventSummariesOpened = 0;

    // Raises PbpLineCount and returns the line to write; at the capacity it returns the last
    // line again and counts the overflow.
    int NewPbpLine() {
        if (PbpLineCount < kPbpLineCapacity) {
            ++PbpLineCount;
            if (PbpLineCount > PbpLinesOpened) PbpLinesOpened = PbpLineCount;
            // A line withdrawn and written again is no shot's until a shot's words mark it.
            PbpSpeechOfShot[static_cast<std::size_t>(PbpLineCount)] = false;
            return PbpLineCount;
        }
        ++BufferOverflows;
        return PbpLinesOpened = PbpLineCount = kPbpLineCapacity;
    }
    int NewEventSummaryLine() {
        if (EventSummaryCount < kEventSummaryCapacity) {
            ++EventSummaryCount;
            if (EventSummaryCount > EventSummariesOpened) EventSummariesOpened = EventSummaryCount;
            return EventSummaryCount;
        }
        ++BufferOverflows;
        return EventSummariesOpened = EventSummaryCount = kEventSummaryCapacity;
    }
    // Empties the play's lines without giving back their storage: every line opened since the
    // last clear, or counted, and the one after it (a line's cue may be set before it opens).
    void ClearPlayLines() {
        const auto lastOf = [](int opened, int count, int capacity) {
            return static_cast<std::size_t>(std::min(std::max(opened, count) + 1, capacity));
        };
        const std::size_t lines = lastOf(PbpLinesOpened, PbpLineCount, kPbpLineCapacity);
        for (std::size_t i = 0; i <= lines; ++i) {
            PbpLines[i].clear();
            PbpSpeechLines[i].clear();
            PbpSpeechOfShot[i] = false;
            PbpLineKinds[i] = 0;
            PbpLineTickers[i] = 0;
            PbpLineEvents[i] = 0;
            PbpLineEventSides[i] = 0;
            PbpLineEventZones[i] = 0;
            PbpClockNoteFlags[i] = 0;
            PbpMinuteWarnings[i] = 0;
            PbpLineZoneSides[i] = 0;
            PbpLineShooters[i] = 0;
            PbpLineNamedSlots[i] = 0;
            StrengthReturnSide[i] = 0;
            StrengthReturnSlots[i] = {};
        }
        PbpLineCount = PbpLinesOpened = 0;
        const std::size_t entries = lastOf(EventSummariesOpened, EventSummaryCount, kEventSummaryCapacity);
        for (std::size_t i = 0; i <= entries; ++i) EventSummaryLines[i].clear();
        EventSummaryCount = EventSummariesOpened = 0;
    }
};

// The game's play log (entries 1..350).
struct GameLogState {
    std::array<PlayLogEntry, kPlayLogCapacity + 1> PlayLog{};
    int PlayLogIndex = 0;      // the last entry written
    int PlayLogOverflows = 0;  // entries that rewrote entry 350

    // Opens the next entry's slot: never above 350 (at 350 every new entry rewrites entry 350).
    int NextPlayLogIndex() {
        if (PlayLogIndex < kPlayLogCapacity) return ++PlayLogIndex;
        ++PlayLogOverflows;
        return PlayLogIndex = kPlayLogCapacity;
    }
};

// The per-play driver's own values: its set-up, the weight stages and the draw. BeginPlay sets
// most of them at the start of every play.
struct DriverState {
    Word ClearDestination = Word::Empty;  // DefenseZone at the start of every play
    int GoalieUsageLevel = 0;             // usage levels of this play (0 none, 1..3)
    int ShooterUsageLevel = 0;
    int DefenderUsageLevel = 0;
    bool TimeoutCalledThisPlay = false;  // a timeout was called after this play
    char ZoneLetter = ' ';               // 'O' at the start of every play
    std::array<int, 2> SkaterAnimationState{};
    std::string SkaterAnimationMark;
    std::array<int, 2> PeriodBreak{};
    std::array<int, 301> ScrumLinePositions{};  // [side * 100 + line]
    int TeamShortHandedGoals = 0;               // real short-handed goals of the puck side's roster
    int ShortHandedGoalsSide = 0;  // the side whose roster BeginPlay left to sum when first read; 0 summed
    int ShortestBoxSeconds = 999;  // least box time of a short-handing player, 999 none
    int ShortestBoxSecondsCopy = 999;
    bool ClockRunsOut = false;
    std::array<int, 4> OffenseCallEnabled{};  // shoot, pass, clear, retreat commands
    int OpeningPuckSide = 1;                  // puck side and other side when the play began
    int OpeningOtherSide = 2;
    double ShownPlayPotential = 0;
    bool PenaltyPanelRedraw = false;
    PerSide<int> GoalieYears{};     // season year of each side's goalie in net
    bool PotentialApplies = false;  // set unless in the offensive zone or on a rush
    bool RepickPlayers = false;
    int ExcludedShooterSlot = 0;    // the slot the shooter pick must not choose
    double OnTargetShare = 0;       // shot attempts that reach the goal
    double MissShare = 0;           // of the rest, the share that misses the net
    double BaseGoalChance = 0;      // the era's goal chance before the shooter's ratio
    double ShootPct = 0;            // the era's share of shots that score
    double EraShootPct = 0;         // the same for the shooter's own season
    std::array<int, 2> Screener{};  // [0] roster slot, [1] on-ice position 1..3
    PerSide<int> SkatersBeforeStoppage{};
    PerSide<int> SkatersBeforeResolution{};
    int ManualPicksGiven = 0;
    double PreviousPlayPotential = 0;
    std::array<int, 2> ZoneAdvanceNote{};
    bool BadAngleShot = false;
    bool ShotRepeatFlag = false;
    int PuckBattleSide = 0;  // the side that wins a battle for a loose puck (the narration's ReboundSide)
    std::array<int, 2> SecondAssistUnseen{};
    int BlockerPosition = 0;
};

// The random stoppage of the play: its kind and the first lines the presenter shows for it
// (CheckRandomStoppage and NarrateStoppage).
struct StoppageState {
    int DelayFanOnIce = 0;  // kind of a random stoppage; none = a glass panel
    int DelayScoreboardOut = 0;
    int DelayHornStuck = 0;
    int DelayLightsOut = 0;
    int DelayLightsLine = 0;  // first stoppage line for the presenter
    int DelayScoreboardLine = 0;
};

// The size of the play's fight (DrawFight).
struct FightState {
    int FightCount = 1;
    std::array<int, 2> LineBrawl{};  // [0] a line brawl, [1] rules out a goalie fight
    bool GoaliesFighting = false;
    // The two teams' earlier meetings among the league's played games, counted when the game
    // was prepared (-1: not counted); the games posted while this one plays are not its own.
    int PriorMeetings = -1;
};

// Power-play opportunities and the penalty summary (the bookkeeping after the resolution).
struct SpecialTeamsState {
    PerSide<int> PowerPlayOpportunities{};
    std::array<int, 3 * 21> PowerPlayOpportunitiesByPeriod{};  // [side * 21 + period]
    int PowerPlayCountGuard = 0;  // an opportunity counts only while this is <= 0
    int CoincidentalSides = 0;    // penalty summary lines the play added
    std::array<std::string, 101> PenaltySummaryLines;
    std::array<bool, 101> PenaltySummaryStamped{};  // the line carries its period and time
    int PenaltySummaryCount = 0;
};

// What the play announces: the elapsed-time text, TV timeouts, spoken texts, remarks made and
// the network scoreboard (the bookkeeping and the last stretch of the play).
struct AnnouncementState {
    std::string ClockText;  // time elapsed in the period, "m:ss" or ":ss"
    int ElapsedMinutes = 0;
    std::array<int, 2> ElapsedSeconds{};    // [0] within the minute, [1] in all
    std::array<int, 221> TvTimeoutTaken{};  // [100 + period] first, [200 + period] second
    std::string GoalSpeechText;             // spoken texts of the current play
    std::string PenaltySpeechText;
    std::string StoppageSpeechText;
    PerSlot<int> LastGameNoted{};  // the last-game remark was made for him
    bool TensionRemarkMade = false;
    FixedText<7> ScoreboardScore;  // this game's score field in the network game list
};

// Marks the driver reads that the resolution, the faceoff, the pickers and the screen leave for
// it; their owners write them, the driver clears them where a play starts.
struct ResolutionMarks {
    PerSlot<int> NoStick{};             // 1 while the player has no stick
    PerPosition<int> PenalizedOnIce{};  // 1 at the on-ice positions that take the penalty
    int ManualPenaltyEvent = 0;         // the entered penalty's kind (0, 1, 2)
    int ManualShotLocation = 0;
    double ManualPlaySeconds = 0;         // the entered play's time as typed; 0 leaves it to the clock
    Word ManualClearZone = Word::Empty;   // an entered clear's end: DefenseZone, or Icing
    int ManualShootoutResult = 0;         // an entered shootout attempt: 1 goal, 2 saved, 0 none
    std::array<int, 2> PlayStartSides{};  // [0] puck side, [1] defending side as the play began
    PerSide<int> PlayStartSkaters{};
    PerPosition<int> PreviousOnIce{};         // on-ice slots when the last resolution began
    PerSlot<int> NoStickAtPlayStart{};        // NoStick when the last resolution began
    std::array<int, 2> LineChangeUnderway{};  // [0] an on-the-fly change, [1] its side
    // The pending-change label is put away (by a later line change or a zoom) though the change
    // stands; it comes back only when the side with the puck's change is worked out again.
    bool PendingLabelHidden = false;
    std::array<int, 2> ShotCalibration{
        5, 0};  // [0] scoring-chance level (5 neutral), [1] 1 in the play box's run
    std::array<std::array<int, 21>, 3> ShotsByPeriod{};  // [side][period 0..20]
    std::array<PerSide<int>, 3> ShadowTargets{};         // [k 1..2][side]: opponent's slot shadowed
    std::array<PerSide<int>, 3> ShadowPlayers{};         // [k 1..2][side]: own slot shadowing him
    bool OffenseZoneFaceoffWin = false;
    bool DrawPlayWon = false;
    bool FaceoffDrawShot = false;
    bool OffsideWaived = false;
    bool BoardsFight = false;
    bool InjuryPending = false;
    bool IcingCalled = false;
    int ShotZone = 0;  // 1 in close, 2 middle, 3 outside, 4 rush, 5 deflection
    bool WraparoundChance = false;
    int ZoneEntryCarrier = 0;
    int CoveringDefenderSlot = 0;
    std::array<int, kOnIcePositions + 1> RushJoiners{};
    PerSide<double> UnitOffenseRating{};  // 0..10, 5 average
    PerSide<double> UnitDefenseRating{};
    PerSide<double> UnitDiscipline{};
    Word SaveFollowUp = Word::Empty;
    bool DumpInPlay = false;
    int DumpInLine = 0;
    std::array<int, 2> PasserSlots{};  // [0] last passer, [1] the one before
    std::string FirstPasserName;
    std::string SecondPasserName;
    std::array<int, 301> GoaliesUsed{};  // [side * 100 + n]: the side's n-th goalie
};

// Everything a game start resets, in named groups: `game.clock.PeriodSecondsLeft`,
// `game.box.PenaltyBoxSeconds`. A new per-game value goes into the group of the routine that
// writes it; a routine that needs a group of its own adds a struct above and a member here.
struct PerGameState {
    PlayFlowState flow;
    OnIceState ice;
    ClockState clock;
    ScoreState score;
    EnergyState energy;
    PenaltyBoxState box;
    TacticsState tactics;
    CalibrationState calibration;
    PlayWeights weights;
    PlayBuffers pbp;
    GameLogState log;
    DriverState driver;
    StoppageState stoppage;
    FightState fight;
    SpecialTeamsState specialTeams;
    AnnouncementState announce;
    ResolutionMarks marks;
    ParticipantState participants;
    IncidentInputs incident;
    FightIncidentState fightIncident;
    PenaltyRecordState penalty;
    InjuryState injury;
    NarrationState narration;
    ResolutionState resolution;     // the frame, the dispatch and its branches
    EndStageState endStage;         // the save and goal branches and the end stage
    UnitState units;                // the lines: units for each strength and their scores
    ControlState control;           // the decision loop and the presenter's bookkeeping
    IncidentTotals incidentTotals;  // this game's fights
};

// ---------------------------------------------------------------------------------------------
// The current game. Large (both sides' rosters): hold it on the heap (std::make_unique<Game>()).
// `Sides` is what the team loader fills (SidePlayers, SideTeam, SideControl, GameInProgress,
// AvailableFlags, the per-player rates, RestedEnergy, SlotNames ...).
struct Game : PerGameState {
    GameStartState start;  // kept across games
    GameModes modes;
    core::GameSides Sides;
};

}  // namespace engine
