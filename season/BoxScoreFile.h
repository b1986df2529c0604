#pragma once
// The stored game file ("BOX<n>.BOX" of a posted game, a saved game in progress, the scratch
// copies): four 30000-byte records. Record 1 holds the game's teams, score, clock, per-player
// times and game statistics, team totals, decisions, shootout, coaches and the text box score
// lines; record 2 the scoring and penalty summaries and the play log; records 3 and 4 the
// play-by-play text (lines 1..350 and 351..700) and each side's scoring chances.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/BoxFileLayout.h"
#include "core/teamload/GameSides.h"

namespace season {

using core::PerSide;
using core::PerSlot;

inline constexpr std::size_t kBoxRecordLength = core::kBoxFileRecordLength;
inline constexpr int kBoxRecords = core::kBoxFileRecords;
// A game in progress keeps its film so far in whole records behind record 4 (500 frames of
// 2000 bytes at most), then one record of its details and one of its play-by-play lines' ends.
// No stored game is longer.
inline constexpr std::size_t kBoxFilmRecords = 34;
inline constexpr std::size_t kBoxFileMaxBytes = kBoxRecordLength * (kBoxRecords + kBoxFilmRecords + 2);
inline constexpr int kBoxTextLineSlots = 140;         // text box score lines a file keeps
inline constexpr int kStoredShootoutLineRounds = 10;  // shootout rounds whose lines a file keeps
inline constexpr int kStoredShootoutMarkRounds = 50;  // shootout rounds whose marks it keeps
inline constexpr int kBoxGoalListSlots = 29;          // goals per side whose scorer is kept
inline constexpr int kBoxScoringLines = 30;
inline constexpr int kBoxPenaltyLines = 50;
inline constexpr std::size_t kBoxSummaryWidth = 70;  // characters of a scoring or penalty line kept
inline constexpr int kBoxPlayLogEntries = 300;
inline constexpr int kBoxPlayLogTexts = 290;  // a longer log is stored without descriptions
inline constexpr int kBoxPbpLines = 700;
inline constexpr std::size_t kBoxPbpLineWidth = 80;  // characters of a play-by-play line records 3 and 4 keep
// A fighter fights no more in a game after his third fight: a stored count above this is none
// a game made, and reads as no fight.
inline constexpr int kMostGameFights = 3;

// One play-log entry as the stored game keeps it.
struct StoredLogEntry {
    int Period = 0;
    std::string Clock, Team, Strength, Kind, Text;
    bool operator==(const StoredLogEntry&) const = default;
};

inline constexpr int kBoxLineRows = 50;  // rows of the forward-line and defence-pair tables
inline constexpr int kBoxTvPeriods = 9;  // periods whose television timeouts are kept

// The play as it stood when a game in progress was saved: what a resumed game goes on from.
// Each field has its place in record 1; a posted game's file leaves them as zeros.
struct StoredPlayState {
    std::string PlaySituation, PlayResult, PlayOutcome;  // the game's words, as text
    int DecisionSide = 0;
    int OffenseSide = 0;
    int DefenseSide = 0;
    int ActingSlot = 0;
    PerSlot<int> PlayerEnergy{};               // 0..255
    PerSlot<std::int32_t> ShiftSeconds{};      // seconds of the current shift
    PerSide<std::array<int, 7>> OnIceSlots{};  // [side][position 1..6]
    int IceQuality = 0;                        // 1..10
    PerSide<int> TimeoutsLeft{};
    PerSlot<int> InjuryReturnMonth{}, InjuryReturnDay{}, AvailableFlags{};
    std::array<PerSide<std::array<int, 3>>, kBoxLineRows + 1> DefensePairSlots{};  // [row][side][1..2]
    std::array<PerSide<std::array<int, 4>>, kBoxLineRows + 1> ForwardLineSlots{};  // [row][side][1..3]
    int ShootoutSide = 0;
    PerSlot<int> ShootoutTaken{};
    PerSide<int> SkatersAtPlayStart{};
    std::array<int, 7> PlayCallSlots{};  // [1..6] the attacking slots in the play-call list's order
    std::array<int, 7> SpotCodes{};      // [1..6]
    std::array<std::array<int, kBoxTvPeriods + 1>, 3> TvTimeoutsTaken{};  // [timeout 1..2][period 1..9]
    double PlayPotential = 0;
    double Momentum = 0;
    std::int32_t MomentumClock = 0;  // at most 500 when read
    // The penalty box of each player.
    PerSlot<int> BoxEntryMarks{}, FightingMarks{}, MisconductSeconds{}, BoxPenaltyKinds{},
        PenaltyBoxSeconds{}, BoxServerMarks{}, StoppageWaitMarks{};
    PerSlot<int> ConsecutiveFlag{};  // the goalie in net's mark
    PerSlot<int> MisconductThisGame{};
    // Each side's tactics.
    PerSide<int> OffenseSystem{}, OffenseZone{}, Forecheck{}, ShortHandedForecheck{}, DefenseDepth{},
        ShortHandedDefenseDepth{}, Aggressiveness{}, ShortHandedAggressiveness{};
    PerSide<int> SidePlayFlags{};  // changes apply to this shift only
    PerSide<int> SkatersOnIce{};
    int ChosenSlot = 0;  // stored only when above 0
    int CoveringSlot = 0;
    std::array<PerSide<int>, 6> ShadowOffense{}, ShadowDefense{};  // [position 1..5][side]
    PerSide<int> GoalieInNet{};
    PerSide<int> ExtraAttacker{};  // 0 or 1
    PerSide<int> AutoLines{}, AutoSpecialLines{};
    // The game as it stood, for readers of the file; the resume goes on from its own copies of
    // these (the details and running values), so a file without them resumes the same.
    PerSlot<int> OnIceAtPlayStart{};      // 1: on the ice as the last play began
    std::array<int, 6> RushSlots{};       // [position 1..5] 1: the skater joined the rush
    std::array<int, 3> RushExtraSlots{};  // [1..2] the rush's defencemen who stay back (1)
    PerSlot<int> EjectedThisGame{};       // 1: thrown out of the game by a match penalty
    PerSlot<int> DoubleMinorMarks{};      // 1: in the box for a double minor
    int TickerPosition = 0;               // the game's next score-ticker number
    int PlayBoxValue = 0;                 // the side the play box marks for the next decision
};

// What a resumed game needs and record 1 has no field for. It lies in the bytes that records 3
// and 4 leave reserved behind their side's tables (each side's players in its own record),
// under a marker of its own; a reader that does not know it sees the reserved bytes it expects.
struct StoredResumeExtras {
    // Per player. `SpareInstigatorTable` is written empty and never read: the instigator's mark is
    // `InstigatorMark`; the table keeps its place so the tables behind it read back from games
    // saved before.
    PerSlot<int> ServingOnly{}, PenaltySubstituted{}, CoincidentalPenalty{}, BoxTimeHold{},
        BoxNoManpowerFlag{}, SpareInstigatorTable{}, StoppageWaitPending{}, OneGameInjuryListed{},
        SuspensionGames{}, MajorPenaltyMark{}, InstigatorMark{}, NoStick{};
    // Per side.
    PerSide<int> TiedGameGoalies{}, ExtraAttackerOnIce{}, GoaliePullState{}, PulledGoalie{},
        DelayedPenaltyPull{}, GoalieSlotBeforePull{}, OvertimeExtraSkater{};
    // Of the game (kept with the visitor's record).
    std::array<int, 7> ChanceStars{};  // [attacking position 1..6], 0..3
    int DelayedPenaltyState = 0;
    int DelayedPenaltySide = 0;
    int DelayedPenaltyCategory = 0;  // 0 none, 1 a hit, 2 any other
    int BaseSkaters = 0;
    int FaceoffMarker = 0;
};

// What a game carries from play to play besides: the goalies' form of the day, who stayed on
// the ice after the last play and which five skaters ended it, each goalie's run of saves, the
// kind of an injury suffered in the game, how often each unit was sent out, the last play's
// fight and injury marks and its lines' sides, which penalty lines carry their time, and the
// film so far. It lies behind the extras in records 3 and 4, under a marker of its own; the
// film's frames follow record 4, each in a 2000-byte slot as the film file keeps it, filling
// whole records.
inline constexpr int kBoxPenaltyStamps = kBoxPenaltyLines;
inline constexpr int kBoxUnits = 30;
inline constexpr int kBoxFilmedLines = 50;  // lines of a play the film takes
struct StoredRunningValues {
    // Per player.
    PerSlot<int> GoalieForm{};  // added to the goalie's rating, -128..127
    PerSlot<int> OnIceLastPlay{}, SavesInARow{};
    PerSlot<int> InjuryKind{}, InjuryFlag{};  // of an injury in this game
    // Per side.
    std::array<PerSide<int>, kBoxUnits + 1> LinePicks{}, PairPicks{};  // [unit 1..30][side]
    // The five skaters on the ice as the last play ended (known once a play has ended): the
    // next play tells whether the side changed its line.
    PerSide<int> LastSkatersKnown{};
    PerSide<std::array<int, 5>> LastSkaters{};
    // Of the game (kept with the visitor's record).
    std::array<int, 2> PlayEventFlags{};  // [0] a fight, [1] an injury in the last play
    int CoincidentalSides = 0;
    std::array<int, kBoxPenaltyStamps + 1> PenaltyLineStamped{};  // [line 1..50] 1: stamped
    int FilmFrameCount = 0;
    int FilmOverflows = 0;
    // The last play's line sides: a line of the next play without a side of its own is filmed
    // with the side its line had.
    std::array<int, kBoxFilmedLines + 1> PbpLineSides{};  // [line 1..50]
    // The plays shown so far, the play after the last short line-change line (0 in a file written
    // before they were kept) and the last play's call, as text: a resumed game goes on counting its
    // plays rather than taking itself for a game at its first play.
    int PlayNumber = 0;
    int LineChangeNotePlay = 0;
    std::string LastPlayCall;
    // The dice as they stood (all 0: not kept), so the resumed game draws what the game played on
    // would have drawn; the play that waits in the continue box, its call and the side that made
    // it; and the kind of a rush about to be decided, as text.
    std::array<std::uint64_t, 4> DiceState{};
    std::string ContinueBoxSituation, ContinueBoxCall;
    int ContinueBoxSide = 0;
    std::string RushType;
    // Each player's form of the day (drawn when his team was loaded), and each side's forecheckers.
    PerSlot<int> Form{};
    PerSide<int> Forecheckers{};
    // The decision point as it was set up (DecisionSetUp 1): the scoring-chance level and its
    // mark, the potential before any line change, the side that had the puck before the continue
    // box passed it, whether the programmed shadows were loaded, and who was on the ice when it
    // was set up.
    int DecisionSetUp = 0;
    std::array<int, 2> ShotCalibration{};
    double PotentialBase = 0;
    int DecisionOffenseSide = 0;
    int ShadowsLoaded = 0;
    PerSide<std::array<int, 7>> OnIceAtDecision{};  // [side][position 1..6]
    PerSide<int> FaceoffTakers{};                   // who takes the coming faceoff for each side
    // What the narration remembers of the last play: which parts of the carry it told, whether a
    // goal was reviewed, the set-up pass marks and the zone-advance carrier (slot and name).
    std::array<int, 3> NarratedParts{};  // zone advance, carry, centre ice: 1 told
    int GoalReviewed = 0;
    std::array<int, 2> SetupPassFlags{};
    int ShotPasserSlot = 0;
    std::string ShotPasserName;
    // Each side's unit memberships where they differ from the units' slots (which the resume
    // rebuilds them from): the unit (1..30, 64 added for a defence pair), the slot and the place;
    // as many as the record has room for.
    struct MembershipEntry {
        int unit = 0, slot = 0, place = 0;
        bool operator==(const MembershipEntry&) const = default;
    };
    PerSide<std::vector<MembershipEntry>> Memberships{};
    // Each side's ratings of the players on the ice as the decision was set up: offence, defence
    // and discipline.
    PerSide<std::array<double, 3>> OnIceRatings{};
};
inline constexpr int kKeptMemberships = 15;  // a side's entries the record has room for
inline constexpr int kPairMembership = 64;   // added to the unit of a defence pair's entry

// What a game in progress keeps besides, in one record of its own behind the film (right behind
// record 4 when there is no film), under a marker of its own: each side's unit memberships whole,
// the calls already made at the decision that waits, what the latest line change saw, the lines
// of the last play as the window shows them, and the marks of a shooter waiting on the continue
// panel. A file written before it reads as one without it.
inline constexpr int kBoxLastPlayLines = 100;
inline constexpr std::size_t kKeptNarrationValues = 80;
inline constexpr std::size_t kKeptNarrationWords = 6;
inline constexpr std::size_t kKeptNarrationTexts = 20;
inline constexpr std::size_t kKeptPlayValues = 40;
inline constexpr std::size_t kKeptPlayTexts = 9;
inline constexpr std::size_t kBoxLastPlayWidth = 120;
struct StoredPlayDetails {
    // [unit 1..30][side][slot 1..50]: the place of the slot's player in the unit, 0 none.
    std::array<PerSlot<int>, kBoxUnits + 1> LinePlaces{}, PairPlaces{};
    // Per side: the calls made so far at the decision (the faceoff's, the shown one), as text,
    // and the units the latest change sent on.
    PerSide<std::string> FaceoffCalls{}, SidePlayCalls{};
    PerSide<int> LastForwardUnit{}, LastDefenceUnit{};
    // Of the game.
    std::string PlayCall, ShownPlayCall;
    int LongShootoutWinner = 0;
    int UnitFirst = 0, UnitLast = 0;
    int PreviousAutoDecision = 0;
    int RebuildOwnSkaters = 0, RebuildOtherSkaters = 0;
    int BenchFactor = 0, Blowout = 0, LateCloseGame = 0, LateSpecialTeams = 0;
    int ForwardsChanged = 0, DefenceChanged = 0, PenaltyExpired = 0;
    int ShootoutContinueShown = 0;
    int LineChangeMade = 0;
    // The decision point's strength and the play before it: each side's players in the box who
    // shorthand it, the side with more skaters, who was on the ice as the last play began, its
    // sides, passers and shot zone, the faceoff takers' positions and the draw's choice, the
    // situation the play time follows, the rebound of the last save and the kind of the last shot.
    PerSide<int> BoxCount{}, FaceoffTakerPos{};
    PerSide<std::array<int, 7>> PreviousOnIce{};
    int PowerPlaySide = 0, CurrentSide = 0, ShotZone = 0, DrawChoiceSide = 0, LastPuckSlot = 0, ShotKind = 0;
    int PenaltyMinutes = 0, PenaltyClass = 0, PenalizedSlot = 0, DelayedPenaltyAnnounced = 0;
    std::array<int, 2> PlayStartSides{}, PasserSlots{};
    std::string PlayTimeSituation, ReboundResult, DrawChoice, ShotKindText;
    // The ratings of the units on the ice for passing and scoring from in close and outside, the
    // unit that played the last play, and the offensive zone's list of teammates as offered.
    PerSide<std::array<double, 3>> UnitRatings{};
    PerSide<std::array<int, 7>> PlayedOnIce{};
    int PlayCallChoice = 0, PlayCallLineCount = 0, PlayCallListEnabled = 0, PlayCallListSelected = 0;
    std::array<std::string, 6> PlayCallTexts{}, PlayCallLines{};
    std::array<std::array<int, kBoxUnits + 1>, 6> UnitPositions{};  // [position 1..5][unit 1..30]
    // A change on the fly still under way (1) and its side.
    std::array<int, 2> LineChangeUnderway{};
    // The last play's lines and the side whose colours each is shown in.
    std::vector<std::string> LastPlayLines;
    std::vector<int> LastPlayLineSides;
    // What the narration carries from one play to the next (who had the puck, who passed it to
    // whom, what the last play told and how it ended), behind the last play's lines: numbers, its
    // words as text and the names. A file written before them reads zeros and empty texts, as a
    // game at its first play has them.
    std::array<int, kKeptNarrationValues> NarrationValues{};
    std::array<std::string, kKeptNarrationWords> NarrationWords{};
    std::array<std::string, kKeptNarrationTexts> NarrationTexts{};
    // The name of the player the decision is about, as the prompt names him.
    std::string ActingPlayerName;
    // What the play that waits reads of the last one (the rush's joiners, the zone entry's
    // carrier, a wraparound chance, who takes a penalty, the bad blood between the sides, the
    // clock's tenths, who was hurt, a line change held back), numbers by place; and what each player's load
    // drew for the game: his shooting percentage and his fight rates (which fights in the game lower).
    std::array<int, kKeptPlayValues> PlayValues{};
    PerSlot<double> ShootingPct{};
    std::array<PerSlot<double>, 3> FightTendency{};  // [kind 1..2][side][slot]
    int LoadDrawsKept = 0;                           // 1: those two were kept
    // The names the play that waits tells of the last one's players: the goalies in net, the
    // pass and the goalie's pass, the puck carrier, the covering defender, by place.
    std::array<std::string, kKeptPlayTexts> PlayTexts{};
    // Each player's game misconducts and match penalties of the game so far, which the engine
    // counts into his season as they are called.
    PerSlot<int> GameMisconducts{}, MatchPenalties{};
    // The penalty shots the game has awarded so far, which the posting adds to the session's
    // tally. A file kept before reads none, as such a game counted.
    int PenaltyShotCount = 0;
};

// What the posting leaves in each player's record beyond his game's figures, which the copy
// importing the game cannot work out for itself: the kind and flag of an injury as the game drew
// them, the first month of his active span (the injury stage may move it), whether he dressed
// (the next game's lineup starts from it) and his run of penalty shots saved. Kept in bytes
// record 1 leaves reserved, under a marker; older files have none.
struct StoredPlayerMarks {
    PerSlot<int> InjuryKind{}, InjuryFlag{}, ActiveStartMonth{}, Dressed{}, PenaltyShotSaveRun{};
    // Each player's roster status (0 active, 99 inactive) as the game had it, under a marker of
    // its own: a resumed game puts it back as it was, where the not-dressed flags alone would
    // take a player thrown out of the game for one the roster had made inactive.
    PerSlot<int> InactiveMark{};
};

// The goals of the game by manpower each side's team counts, [0] at five against five and
// [1..10] the team's ten per-game counters (5-4, 5-3, 4-4, 4-3, 3-3, 3-4, 3-5, 4-5, empty net,
// penalty shot), as the engine counts them.
inline constexpr std::size_t kTeamManpowerCounts = 11;
using TeamManpowerGoals = std::array<int, kTeamManpowerCounts>;

// The part of record 1 this module keeps. Sides 1 (visitor) and 2 (home), slots 1..50.
struct StoredGame {
    PerSide<int> SideTeam{};  // 1..288; above 255 kept through the extension bytes
    PerSide<int> SideScores{};
    std::array<PerSide<int>, 11> GoalsByPeriod{};  // [period 1..10][side]
    int CurrentPeriod = 0;
    std::int32_t PeriodSecondsLeft = 0;
    std::string GameKind = "E";
    int CurrentGameIndex = 0;  // stored only for a game of the schedule
    bool AutoplayGame = false;
    PerSlot<std::int32_t> TimeOnIce{};
    PerSlot<std::int32_t> PowerPlaySeconds{};
    PerSlot<std::int32_t> ShortHandedSeconds{};
    std::array<int, 2> DecisionSides{};  // winning side, losing side; 0 and 0 after a tie
    int GameDay = 0;
    int GameMonth = 0;
    int GameYear = 0;
    std::string SaveDate;               // "MM-DD-YYYY"
    PerSide<std::string> SeasonRecord;  // each side's record after the game, 8 characters
    PerSlot<int> PlayerNumbers{};
    PerSlot<int> GameEjections{};
    bool PlayoffGame = false;
    std::array<int, 4> PlayoffValues{};  // series, bracket, round, series game
    PerSide<int> TeamPenaltyMinutes{};
    PerSide<int> ShotsOnGoal{};
    PerSide<int> FaceoffsWon{};
    PerSide<int> PowerPlayChances{};
    PerSide<int> PowerPlayGoals{};
    PerSide<int> TimeOfAttack{};
    int ShootoutRound = 0;
    PerSide<int> ShootoutGoals{};
    // The shootout's result line of each attempt of the first rounds, and the mark ('G' a goal,
    // 'X' a miss, 0 no attempt) of each attempt of every round: [round][side].
    std::array<PerSide<std::string>, kStoredShootoutLineRounds + 1> ShootoutLines{};
    std::array<PerSide<char>, kStoredShootoutMarkRounds + 1> ShootoutMarks{};
    int WinningGoalieSlot = 0;
    int LosingGoalieSlot = 0;
    std::vector<std::string> TextLines;  // the text box score, right-trimmed when read
    bool OvertimeLossFlag = false;
    int GameWinningGoalSlot = 0;
    PerSide<std::string> SideControl{"", "C", "C"};
    std::array<PerSide<int>, kBoxGoalListSlots + 1> GoalScorers{};  // [goal 1..29][side]
    PerSide<int> ShutoutGoalie{};
    PerSide<int> GoalieOfRecord{};
    // The players' current-game statistics (the 38-byte lines; narrower on file than here).
    PerSlot<core::StatBlockRecord> GameStats{};
    std::array<PerSide<int>, 21> ShotsByPeriod{};  // [period 1..20][side]
    PerSide<int> TeamHits{};
    PerSide<int> TeamBlocks{};
    PerSide<int> MissedShots{};
    PerSide<int> ScoringChances{};
    // Each side's goals by manpower, as the file holds them (zeros in a file that kept none).
    PerSide<TeamManpowerGoals> TeamGoalsByManpower{};
    std::string InjuriesText, EjectionsText, SuspensionText;  // 60 characters each
    std::array<int, 3> StarSlots{};
    std::array<int, 3> StarSides{};
    PerSide<std::array<int, 3>> GoaliesUsed{};  // the first three goalies each side used
    PerSide<int> GoaliesUsedCount{};
    PerSlot<int> GameInjuryStatus{};
    PerSlot<int> IncidentsThisGame{};
    PerSlot<int> GameFights{};  // each player's fights in the game
    PerSlot<int> GameMajors{}, GameMinors{}, GameMisconducts{};
    // Each player's game misconducts as the game counted them (1 at most: he is out after one).
    // An ejection need not be one: a brawler thrown out counts a misconduct. A file written
    // before kept none (HasGameMisconductCounts false) and has only the ejection marks.
    PerSlot<int> GameGameMisconducts{};
    bool HasGameMisconductCounts = false;
    // Each player's match penalties and games of suspension given in the game (record 2, under a
    // marker of their own: zeros in a file that kept none).
    PerSlot<int> GameMatchPenalties{}, GameSuspensions{};
    bool HasPenaltyOutcomes = false;  // the file kept those two
    // The players' own counters of the game, which a copy importing the game adds to their
    // season as the copy that played it did play by play: shots and goals by zone, power-play
    // shots, great saves, the goalie's saves since the last goal he allowed, and (record 2)
    // empty-net goals against. The injury dates and the goalie-in-net marks are those of the
    // play state (Play), kept for every game.
    std::array<PerSlot<int>, 7> GameShotsByZone{}, GameGoalsByZone{};  // [zone 1..6][side][slot]
    PerSlot<int> GamePowerPlayShots{}, GameGreatSaves{}, GoalieSaveRun{}, GameEmptyNetGoalsAgainst{};
    // Records 3 and 4: each player's even-strength on-ice counts of the game, [count 1..8] in the
    // order of the player record's counts (goals, shots, missed and blocked shots, for then
    // against); valid with the records' marker.
    std::array<PerSlot<int>, 9> EvenOnIce{};
    // Record 2.
    std::vector<std::string> ScoringSummaryLines;  // at most 30
    int PenaltySummaryCount = 0;                   // as the game counted them
    std::vector<std::string> PenaltySummaryLines;  // at most 50
    std::vector<StoredLogEntry> PlayLog;           // at most 300
    bool HasTemplate = false;                      // the display template index below is valid
    int DisplayTemplateIndex = 0;
    // [period 1..10][side]
    std::array<PerSide<int>, 11> PeriodBlockedShots{}, PeriodPowerPlays{}, PeriodPowerPlayGoals{},
        PeriodScoringChances{};
    // A game in progress: the play as it stood (written only with HasPlayState; read always),
    // and what the layout has no field for (written with HasPlayState, read where marked).
    bool HasPlayState = false;
    StoredPlayState Play;
    bool HasResumeExtras = false;
    StoredResumeExtras Extras;
    bool HasRunningValues = false;
    StoredRunningValues Running;
    // The film so far, as the film file keeps it (frame n at (n - 1) * 2000, the last frame's
    // slot cut at 1869 bytes); written with the running values, FilmFrameCount frames.
    std::vector<std::uint8_t> FilmBytes;
    // Written with the running values; read where its record is there.
    bool HasPlayDetails = false;
    StoredPlayDetails Details;
    bool HasPlayerMarks = false;
    bool HasInactiveMarks = false;  // Marks.InactiveMark is valid
    StoredPlayerMarks Marks;
    // Records 3 and 4.
    std::vector<std::string> PbpLines;  // at most 700
    PerSlot<int> PlayerScoringChances{};
    // The information block (marker 199): who wrote the file and how the game was played.
    bool HasInfo = false;
    std::string VersionText;  // the program that wrote the file, 25 characters at most
    PerSide<std::string> InfoCoachFlags{"", "C", "C"};
    int NetworkGame = 0;  // 1 for a network game
    int ZoomUsed = 0;
    int QuickPlayed = 0;  // 1 when the game ran without drawing
};

// A side's goals by manpower as a resumed or imported game takes them from the file: the count
// at five against five is held to the side's goals, and a count at 5-4 above them is no count.
TeamManpowerGoals KeptTeamGoalsByManpower(const StoredGame& game, int side);

// Writes the stored game as the four records of `fileName` in `leagueFolder`, replacing the
// file atomically. Refuses (platform::FileError) a name that is not a bare file name.
void SaveBoxScoreFile(const std::filesystem::path& leagueFolder, const std::string& fileName,
                      const StoredGame& game);

// Writes the four records of a game as another copy of the league wrote them (an exchange file's
// records), each cut or zero-filled to its record length, so the file holds them byte for byte.
void SaveBoxScoreRecords(const std::filesystem::path& leagueFolder, const std::string& fileName,
                         const std::array<std::vector<std::uint8_t>, kBoxRecords>& records);

// Reads a stored game. A missing file loads nothing and says so in `message`; it is never
// created. A file too short for record 1's fields also loads nothing.
std::optional<StoredGame> LoadBoxScoreFile(const std::filesystem::path& leagueFolder,
                                           const std::string& fileName, std::string* message = nullptr);

// Record 2 (summaries and play log) and records 3 and 4 (play-by-play) as bytes, and back; an
// absent or short record reads as empty.
std::vector<std::uint8_t> PackBoxEventRecord(const StoredGame& game);
void UnpackBoxEventRecord(const std::vector<std::uint8_t>& record, StoredGame& game);
std::vector<std::uint8_t> PackBoxTextRecord(const StoredGame& game, int side);
void UnpackBoxTextRecord(const std::vector<std::uint8_t>& record, int side, StoredGame& game);

// The record of a game in progress's details as bytes, and back; a record without its marker
// leaves HasPlayDetails false.
std::vector<std::uint8_t> PackBoxDetailRecord(const StoredGame& game);
void UnpackBoxDetailRecord(const std::vector<std::uint8_t>& record, StoredGame& game);

// The record of a game in progress's play-by-play lines past what records 3 and 4 keep of each,
// behind its details, and back: a line longer than kBoxPbpLineWidth reads back whole, as many of
// them as the record has room for. A record without its marker leaves the lines as records 3 and
// 4 cut them.
std::vector<std::uint8_t> PackBoxLineEndRecord(const StoredGame& game);
void UnpackBoxLineEndRecord(const std::vector<std::uint8_t>& record, StoredGame& game);

// Record 1 of a stored game as bytes, and back. The reader needs the record up to the text
// box score's line count; fields past the end of a shorter record read as zero, and the
// information block counts only when its marker is there.
std::vector<std::uint8_t> PackBoxGameRecord(const StoredGame& game);
std::optional<StoredGame> UnpackBoxGameRecord(const std::vector<std::uint8_t>& record);

}  // namespace season
