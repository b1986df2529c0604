/*
 * Keeps the league rules as typed members beside the byte image they belong to, and ties each
 * member to a fixed file offset in one place, mapFields. The codec handed to mapFields does the
 * transfer, so the layout is stated once whatever the direction. Bytes without a member are
 * reached by offset through marker and setMarker, which touch only raw. Members and raw are
 * separate storage: changing one does not change the other until a codec runs.
 */
#pragma once
// The league rules record: record 1 of "HKRULES" in the league folder. One 2000-byte slot of
// which a save stores the first 1970 bytes. Bytes no field names (version markers, reserved
// bytes, the always-empty tagged values at 631..640) stay in `raw` and survive a save.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Bytes.h"

namespace core {

struct RulesRecord {
    static constexpr std::size_t kLength = 2000;
    // The last mapped field covers bytes 1968 and 1969, so the stored part is used to its end. A
    // field placed at 1970 or later would not be stored by a save.
    static constexpr std::size_t kWritten = 1970;

    // Empty in a record built in memory, which is why marker checks the size before it reads.
    platform::Bytes raw;

    // Shifted by one from the division number, unlike the team arrays below, which are indexed by
    // the number itself.
    std::array<std::string, 36> DivisionNames;  // divisions 1..36 at [0..35]
    std::string LeagueName;
    std::uint8_t GameEra = 0;
    std::uint8_t Injuries = 0;
    std::uint8_t UseTransactionDates = 0;
    std::uint8_t NoGoalieInjuries = 0;
    std::uint8_t SkaterLimit = 0;  // list index; the limit is index + 9
    std::uint8_t Dec1Limit = 0;
    std::uint8_t GoalieLimit = 0;
    // [0] the regulation periods, [1] the minutes of each; the rules window lists them from 1.
    std::array<std::uint8_t, 2> PeriodFormat{};
    std::uint8_t OvertimeLength = 0;
    std::uint8_t OvertimeType = 0;
    std::uint8_t OvertimeFiveOnFive = 0;
    std::uint8_t OvertimeFourOnFour = 0;
    std::uint8_t Shootout = 0;
    std::uint8_t PlayoffOvertimeLength = 0;
    std::uint8_t PlayoffOvertimeType = 0;
    std::uint8_t PlayoffOvertimeFiveOnFive = 0;
    std::uint8_t PlayoffOvertimeFourOnFour = 0;
    std::uint8_t PlayoffShootout = 0;
    std::uint8_t OvertimeLossPoint = 0;
    std::uint8_t MinorPenalties = 0;
    std::uint8_t MinorLength = 0;
    std::uint8_t MinorEndsOnGoal = 0;
    std::uint8_t DoubleMinors = 0;
    std::uint8_t SubOnCoincidentalMinors = 0;
    std::uint8_t MajorPenalties = 0;
    std::uint8_t MajorLength = 0;
    std::uint8_t MajorEndsOnGoal = 0;
    std::uint8_t SubOnCoincidentalMajors = 0;
    std::uint8_t MatchPenalties = 0;
    std::uint8_t Suspensions = 0;
    std::uint8_t SuspensionLength = 0;
    std::uint8_t MaxSportsmanship = 0;
    std::uint8_t PenaltyShotRule = 0;
    std::array<std::uint8_t, 2> PenaltyShotTaker{};  // [0] fouled player, [1] anyone on the ice
    std::uint8_t Offsides = 0;
    std::uint8_t Icing = 0;
    std::uint8_t NoDelayedPenalties = 0;
    std::uint8_t GoaliesServePenalties = 0;
    std::uint8_t VideoReview = 0;
    std::uint8_t HighSchoolRules = 0;
    std::uint8_t DZonePassMinor = 0;
    std::uint8_t NoGoaliePassing = 0;
    std::uint8_t NoTwoLinePass = 0;
    std::uint8_t NoGoalieFreeze = 0;
    std::uint8_t SubsOnAllPenalties = 0;
    std::uint8_t LineChangesOnIcing = 0;
    std::uint8_t Misconducts = 0;
    std::uint8_t MisconductLength = 0;
    std::uint8_t GameMisconducts = 0;
    std::uint8_t ExhibitionRosterLimits = 0;
    std::uint8_t NoFighting = 0;
    std::uint8_t ReuseShooters = 0;
    std::uint8_t TvTimeouts = 0;
    std::uint8_t AutoLines = 0;
    std::uint8_t NoGoalieConsecutivePenalty = 0;
    std::uint8_t NoComputerPlayCalls = 0;
    std::uint8_t TimeoutsAllowed = 0;
    std::uint8_t SaveGameFilms = 0;
    std::uint8_t StandingsLayout = 0;
    // One element more than the 288 teams, so that a team number is used as the index without
    // subtracting 1.
    std::array<std::uint8_t, 289> FavouriteTeams{};  // team t at [t], 0..288
    std::uint8_t HighlightAllTeams = 0;
    std::uint8_t PlayoffLeagueFlag = 0;
    std::uint8_t PlayoffModuleExists = 0;
    std::string ParentLeagueFolder;
    std::uint8_t AlternateReality = 0;
    std::uint8_t ThreeFightMajorsMisconduct = 0;
    std::uint8_t AllGamesNeutralIce = 0;
    std::uint8_t FightInstigator = 0;
    std::uint8_t AllTimeRecords = 0;
    std::uint8_t OffensiveZonePlayCalls = 0;
    std::uint8_t PrivateLeaguePhotoFolder = 0;
    std::array<std::uint8_t, 3> SkaterUsageThresholds{};
    std::array<std::uint8_t, 3> GoalieUsageThresholds{};
    std::array<std::uint8_t, 2> UsagePenalties{};  // [0] skaters, [1] goalies
    std::uint8_t OneGameInjuryLimit = 0;
    // Shifted by one like DivisionNames: conference c is at [c - 1].
    std::array<std::string, 10> ConferenceNames;  // conferences 1..10 at [0..9]
    std::uint8_t StandingsScrolling = 0;
    std::uint8_t GameScoreTicker = 0;
    std::uint8_t OvertimeThreeOnThree = 0;
    std::uint8_t PlayoffOvertimeThreeOnThree = 0;
    std::uint8_t FightFrequency = 0;
    // Same shape and indexing as FavouriteTeams.
    std::array<std::uint8_t, 289> PauseTeams{};  // team t at [t], 0..288
    std::uint8_t KeyPlayPauseTime = 0;
    std::uint8_t SkipPausesInBlowouts = 0;
    std::uint8_t PauseEndOfGame = 0;
    std::uint8_t PauseEndOfPeriod = 0;
    std::array<std::uint8_t, 2> PauseLatePeriod{};  // [0] score list index, [1] time list index
    // The six milestone lists are [0], [1], [2], [4], [5], [6]; [3] is cleared with them.
    std::array<std::uint8_t, 7> PauseMilestones{};
    std::uint8_t PauseInjury = 0;
    std::uint8_t PauseEjection = 0;
    std::uint8_t PauseFight = 0;
    std::uint8_t PausePowerPlay = 0;
    std::uint8_t PauseGoals = 0;
    std::uint8_t StandingsScoring = 0;
    // Minimum and maximum of: time on ice, games, age, year.
    std::array<std::int16_t, 8> DraftEligibility{};
    std::uint8_t RowInStandings = 0;
    std::uint8_t RosterRuleFlag = 0;
    std::uint8_t SalaryValue = 0;
    std::string LeagueLogoFile;
    std::uint8_t AutoLineFaceoffs = 0;
    // LoadSchedule and SaveSchedule take such a name only as a plain file name within the league
    // folder. Blanks and zero bytes at its ends are trimmed; a name that is then empty, or that is
    // not a plain file name, makes them throw.
    std::string ScheduleFileName;
    std::string UserName;
    std::uint8_t RecapTeam = 0;
    std::uint8_t RecapGameStars = 0;
    std::array<std::uint8_t, 2> RecapSections{};  // [0] "Box", [1] "Goals"
    std::uint8_t UniversalDurability = 0;
    std::uint8_t HideRealStats = 0;
    // Separate from SkaterUsageThresholds and stored far from it, at 1724 instead of 1098, so
    // setting one leaves the other as it was.
    std::array<std::uint8_t, 3> PlayoffSkaterUsageThresholds{};
    std::array<std::uint8_t, 3> PlayoffGoalieUsageThresholds{};
    std::array<std::uint8_t, 2> PlayoffUsagePenalties{};
    std::uint8_t PlayerDisplayOption = 0;
    std::uint8_t ZipIncludeDate = 0;
    // Two bytes wide, unlike the other single numbers of this record, so it takes offsets 1738 and
    // 1739.
    std::int16_t EditionStamp = 0;
    std::uint8_t PlayerHeightToWidth = 0;
    std::uint8_t EncyclopediaSlot = 0;
    std::uint8_t DisplayCareerStats = 0;
    std::string LeagueWebsite;
    std::uint8_t RosterLimitFull = 0;
    std::uint8_t RequireRostersBelowMax = 0;
    std::uint8_t AllowManualEntry = 0;
    std::uint8_t ManualEntryOnAtStart = 0;
    // Two characters of text, not a number, so a reader has to convert it before calculating with
    // it.
    std::string ManualEntryTime;
    std::uint8_t HumanSubsOnlyInManualEntry = 0;
    std::uint8_t ManualEntryPbp = 0;
    std::uint8_t ManualEntryFlag = 0;
    // The organiser's page of six divisions, 1 to 4, in a byte the record had left unused: a
    // file written before reads 0 and opens on the first page.
    std::uint8_t DivisionPage = 0;
    std::uint8_t InjuryExemptions = 0;
    // This marker has a member of its own. After the member is changed, marker(1966) still reads
    // the old byte from raw.
    std::uint8_t PositionFixMarker = 0;
    std::array<std::uint8_t, 2> DefaultClockChange{};

    // Version markers and other unnamed bytes live in `raw`, by file offset.
    std::uint8_t marker(std::size_t offset) const { return offset < raw.size() ? raw[offset] : 0; }
    // Brings a shorter raw up to 2000 bytes, keeping those it has and filling with zeros. An
    // offset past the end of raw is then ignored without an error. Use it for bytes that have no
    // member: a mapped member is not updated by it.
    void setMarker(std::size_t offset, std::uint8_t value);

    // Self is deduced from the argument, so a const record can be passed as well as one to be
    // filled. Offsets are counted from 0 and must not overlap. Moving one would misread the files
    // already written, so a new field belongs in bytes no other field covers.
    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        // Texts lie one after another at a fixed width: 36 names of 15 bytes fill 0 to 539, and
        // division 2 starts at 15. LeagueName follows at 540.
        io.texts(0, 15, r.DivisionNames);
        io.text(540, 30, r.LeagueName);
        io.field(570, r.GameEra);
        // Byte 571 has no member, so offsets cannot be derived by counting the members; each is
        // written out.
        io.field(572, r.Injuries);
        io.field(573, r.UseTransactionDates);
        io.field(574, r.NoGoalieInjuries);
        io.field(575, r.SkaterLimit);
        io.field(576, r.Dec1Limit);
        io.field(577, r.GoalieLimit);
        // Two one-byte elements, at 578 and 579.
        io.array(578, r.PeriodFormat);
        io.field(580, r.OvertimeLength);
        io.field(581, r.OvertimeType);
        io.field(582, r.OvertimeFiveOnFive);
        io.field(583, r.OvertimeFourOnFour);
        io.field(584, r.Shootout);
        io.field(585, r.PlayoffOvertimeLength);
        io.field(586, r.PlayoffOvertimeType);
        io.field(587, r.PlayoffOvertimeFiveOnFive);
        io.field(588, r.PlayoffOvertimeFourOnFour);
        io.field(589, r.PlayoffShootout);
        io.field(590, r.OvertimeLossPoint);
        io.field(591, r.MinorPenalties);
        io.field(592, r.MinorLength);
        io.field(593, r.MinorEndsOnGoal);
        io.field(594, r.DoubleMinors);
        io.field(595, r.SubOnCoincidentalMinors);
        io.field(596, r.MajorPenalties);
        io.field(597, r.MajorLength);
        io.field(598, r.MajorEndsOnGoal);
        io.field(599, r.SubOnCoincidentalMajors);
        io.field(600, r.MatchPenalties);
        io.field(601, r.Suspensions);
        io.field(602, r.SuspensionLength);
        io.field(603, r.MaxSportsmanship);
        io.field(604, r.PenaltyShotRule);
        io.array(605, r.PenaltyShotTaker);
        io.field(607, r.Offsides);
        io.field(608, r.Icing);
        io.field(609, r.NoDelayedPenalties);
        io.field(610, r.GoaliesServePenalties);
        io.field(611, r.VideoReview);
        io.field(612, r.HighSchoolRules);
        io.field(613, r.DZonePassMinor);
        io.field(614, r.NoGoaliePassing);
        io.field(615, r.NoTwoLinePass);
        io.field(616, r.NoGoalieFreeze);
        io.field(617, r.SubsOnAllPenalties);
        io.field(618, r.LineChangesOnIcing);
        io.field(620, r.Misconducts);
        io.field(621, r.MisconductLength);
        io.field(622, r.GameMisconducts);
        io.field(623, r.ExhibitionRosterLimits);
        io.field(624, r.NoFighting);
        io.field(625, r.ReuseShooters);
        io.field(626, r.TvTimeouts);
        io.field(628, r.AutoLines);
        io.field(630, r.NoGoalieConsecutivePenalty);
        // The step from 630 to 642 passes over bytes that no member names; they are kept in raw
        // only.
        io.field(642, r.NoComputerPlayCalls);
        io.field(643, r.TimeoutsAllowed);
        io.field(645, r.SaveGameFilms);
        io.field(647, r.StandingsLayout);
        // Team t is at byte 689 + t: team 288 is at 977, just before HighlightAllTeams.
        io.array(689, r.FavouriteTeams);
        io.field(978, r.HighlightAllTeams);
        io.field(980, r.PlayoffLeagueFlag);
        io.field(981, r.PlayoffModuleExists);
        io.text(982, 100, r.ParentLeagueFolder);
        io.field(1082, r.AlternateReality);
        io.field(1084, r.ThreeFightMajorsMisconduct);
        io.field(1086, r.AllGamesNeutralIce);
        io.field(1090, r.FightInstigator);
        io.field(1092, r.AllTimeRecords);
        io.field(1094, r.OffensiveZonePlayCalls);
        io.field(1095, r.PrivateLeaguePhotoFolder);
        io.array(1098, r.SkaterUsageThresholds);
        io.array(1101, r.GoalieUsageThresholds);
        io.array(1104, r.UsagePenalties);
        io.field(1107, r.OneGameInjuryLimit);
        // Conference c starts at 1109 + (c - 1) * 15, so conference 10 takes bytes 1244 to 1258.
        io.texts(1109, 15, r.ConferenceNames);
        io.field(1260, r.StandingsScrolling);
        io.field(1261, r.GameScoreTicker);
        // The three-on-three settings lie far from the other overtime settings at 580 to 589, so
        // the overtime rules cannot be handled as one block of bytes.
        io.field(1264, r.OvertimeThreeOnThree);
        io.field(1265, r.PlayoffOvertimeThreeOnThree);
        io.field(1267, r.FightFrequency);
        // 289 bytes from 1271 end at 1559, right against KeyPlayPauseTime; the array cannot grow
        // in place.
        io.array(1271, r.PauseTeams);
        io.field(1560, r.KeyPlayPauseTime);
        io.field(1561, r.SkipPausesInBlowouts);
        io.field(1562, r.PauseEndOfGame);
        io.field(1563, r.PauseEndOfPeriod);
        io.array(1564, r.PauseLatePeriod);
        // All seven elements are mapped, the unused [3] at 1569 included, which keeps [4] to [6]
        // at 1570 to 1572.
        io.array(1566, r.PauseMilestones);
        io.field(1573, r.PauseInjury);
        io.field(1574, r.PauseEjection);
        io.field(1575, r.PauseFight);
        io.field(1576, r.PausePowerPlay);
        io.field(1577, r.PauseGoals);
        io.field(1579, r.StandingsScoring);
        // Two bytes for each element, so element i starts at 1581 + 2 * i. The maximum age,
        // element 5, is at 1591, and the array ends at 1596.
        io.array(1581, r.DraftEligibility);
        io.field(1598, r.RowInStandings);
        io.field(1601, r.RosterRuleFlag);
        io.field(1603, r.SalaryValue);
        io.text(1605, 50, r.LeagueLogoFile);
        io.field(1655, r.AutoLineFaceoffs);
        io.text(1658, 30, r.ScheduleFileName);
        io.text(1689, 25, r.UserName);
        io.field(1715, r.RecapTeam);
        io.field(1716, r.RecapGameStars);
        io.array(1717, r.RecapSections);
        io.field(1720, r.UniversalDurability);
        io.field(1722, r.HideRealStats);
        io.array(1724, r.PlayoffSkaterUsageThresholds);
        io.array(1727, r.PlayoffGoalieUsageThresholds);
        io.array(1730, r.PlayoffUsagePenalties);
        io.field(1735, r.PlayerDisplayOption);
        io.field(1737, r.ZipIncludeDate);
        io.field(1738, r.EditionStamp);
        io.field(1741, r.PlayerHeightToWidth);
        io.field(1743, r.EncyclopediaSlot);
        io.field(1745, r.DisplayCareerStats);
        // The longest text of the record: 200 bytes, 1747 to 1946.
        io.text(1747, 200, r.LeagueWebsite);
        io.field(1948, r.RosterLimitFull);
        io.field(1950, r.RequireRostersBelowMax);
        io.field(1952, r.AllowManualEntry);
        io.field(1953, r.ManualEntryOnAtStart);
        io.text(1954, 2, r.ManualEntryTime);
        io.field(1956, r.HumanSubsOnlyInManualEntry);
        io.field(1957, r.ManualEntryPbp);
        io.field(1958, r.ManualEntryFlag);
        io.field(1959, r.DivisionPage);
        io.field(1964, r.InjuryExemptions);
        io.field(1966, r.PositionFixMarker);
        // Ends at byte 1969, the last one a save stores.
        io.array(1968, r.DefaultClockChange);
    }
};

}  // namespace core
