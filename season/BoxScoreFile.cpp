#include "season/BoxScoreFile.h"

#include <algorithm>

#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace season {

namespace {

// Record 1 offsets.
constexpr std::size_t kSideTeam = 0;
constexpr std::size_t kSideScores = 2;
constexpr std::size_t kGoalsByPeriod = 4;
constexpr std::size_t kCurrentPeriod = 24;
constexpr std::size_t kPeriodSecondsLeft = 25;
constexpr std::size_t kGameKind = 49;
constexpr std::size_t kCurrentGameIndex = 50;
constexpr std::size_t kAutoplayGame = 52;
constexpr std::size_t kTimeOnIce = 97;
constexpr std::size_t kPowerPlaySeconds = 497;
constexpr std::size_t kShortHandedSeconds = 897;
constexpr std::size_t kDecisionSides = 1809;
constexpr std::size_t kGameDay = 1811;
constexpr std::size_t kGameMonth = 1812;
constexpr std::size_t kGameYear = 1813;
constexpr std::size_t kSaveDate = 1816;
constexpr std::size_t kSeasonRecord = 1836;
constexpr std::size_t kPlayerNumbers = 1852;
constexpr std::size_t kGameEjections = 5852;
constexpr std::size_t kPlayoffGame = 5955;
constexpr std::size_t kPlayoffValues = 5956;
constexpr std::size_t kTeamPenaltyMinutes = 6940;
constexpr std::size_t kShotsOnGoal = 6942;
constexpr std::size_t kFaceoffsWon = 6944;
constexpr std::size_t kPowerPlayChances = 6948;
constexpr std::size_t kPowerPlayGoals = 6950;
constexpr std::size_t kTimeOfAttack = 6952;
constexpr std::size_t kShootoutRound = 6961;
// Team numbers above 255 keep their high bytes in the reserved bytes after the shootout lines,
// under a marker; a file without the marker reads its team bytes as they stand.
constexpr std::size_t kTeamExtensionMarker = 7862;
constexpr std::uint8_t kTeamExtensionPresent = 0xA7;
constexpr std::size_t kTeamHighBytes = 7863;
constexpr std::size_t kShootoutGoals = 7912;
constexpr std::size_t kWinningGoalieSlot = 8416;
constexpr std::size_t kLosingGoalieSlot = 8417;
constexpr std::size_t kTextLines = 8460;
constexpr std::size_t kTextLineWidth = 115;
constexpr std::size_t kTextLineCount = 25710;
constexpr int kBoxTextLineRoom = 150;
constexpr std::size_t kOvertimeLossFlag = 27431;
constexpr std::size_t kGameWinningGoalSlot = 27654;
constexpr std::size_t kVariableSideControl = 27655;
// Behind the two variable texts; the offsets count on one character each.
constexpr std::size_t kGoalScorers = 27661;
constexpr std::size_t kShutoutGoalie = 27821;
constexpr std::size_t kStateMarker = 27823;
constexpr std::size_t kFormatYear = 27924;
constexpr std::size_t kGoalieOfRecord = 29695;
constexpr std::size_t kInfoMarker = 29697;
constexpr std::uint8_t kInfoPresent = 199;
constexpr std::size_t kVersionText = 29698;
constexpr std::size_t kFixedSideControl = 29723;
constexpr std::size_t kNetworkGame = 29725;
constexpr std::size_t kZoomUsed = 29726;
constexpr std::size_t kQuickPlayed = 29727;
constexpr std::size_t kInfoDate = 29728;
constexpr std::size_t kRecordEnd = 29943;  // record 1's fields end here

std::size_t slotIndex(int side, int slot) {
    return static_cast<std::size_t>((side - 1) * core::kSideSlots + slot - 1);
}
std::uint8_t byteOf(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
std::int16_t integerOf(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }
// A fixed text as stored, its trailing blanks removed (leading blanks are the layout's).
std::string storedText(const std::uint8_t* p, std::size_t off, std::size_t width) {
    return platform::TrimTrailingSpaces(std::string_view(reinterpret_cast<const char*>(p + off), width));
}
std::string oneLetter(const std::string& s, const char* fallback) {
    return s.empty() ? fallback : s.substr(0, 1);
}

}  // namespace

std::vector<std::uint8_t> PackBoxGameRecord(const StoredGame& g) {
    std::vector<std::uint8_t> r(kBoxRecordLength, 0);
    std::uint8_t* p = r.data();
    bool bigTeam = false;
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        const int team = std::clamp(g.SideTeam[s], 0, 65535);
        platform::putByte(p, kSideTeam + s - 1, static_cast<std::uint8_t>(team & 0xFF));
        platform::putByte(p, kTeamHighBytes + s - 1, static_cast<std::uint8_t>(team >> 8));
        bigTeam = bigTeam || team > 255;
        platform::putByte(p, kSideScores + s - 1, byteOf(g.SideScores[s]));
        for (int period = 1; period <= 10; ++period)
            platform::putByte(p, kGoalsByPeriod + (s - 1) * 10 + static_cast<std::size_t>(period - 1),
                              byteOf(g.GoalsByPeriod[static_cast<std::size_t>(period)][s]));
        platform::putByte(p, kTeamPenaltyMinutes + s - 1, byteOf(g.TeamPenaltyMinutes[s]));
        platform::putByte(p, kShotsOnGoal + s - 1, byteOf(g.ShotsOnGoal[s]));
        platform::putByte(p, kFaceoffsWon + s - 1, byteOf(g.FaceoffsWon[s]));
        platform::putByte(p, kPowerPlayChances + s - 1, byteOf(g.PowerPlayChances[s]));
        platform::putByte(p, kPowerPlayGoals + s - 1, byteOf(g.PowerPlayGoals[s]));
        platform::putI16(p, kTimeOfAttack + 2 * (s - 1), integerOf(g.TimeOfAttack[s]));
        platform::putByte(p, kShootoutGoals + s - 1, byteOf(g.ShootoutGoals[s]));
        platform::putText(p, kSeasonRecord + 8 * (s - 1), 8, g.SeasonRecord[s]);
        platform::putByte(p, kShutoutGoalie + s - 1, byteOf(g.ShutoutGoalie[s]));
        platform::putByte(p, kGoalieOfRecord + s - 1, byteOf(g.GoalieOfRecord[s]));
        platform::putText(p, kFixedSideControl + s - 1, 1, oneLetter(g.SideControl[s], "C"));
        for (int goal = 1; goal <= kBoxGoalListSlots; ++goal)
            platform::putByte(p, kGoalScorers + static_cast<std::size_t>((goal - 1) * 2) + s - 1,
                              byteOf(g.GoalScorers[static_cast<std::size_t>(goal)][s]));
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const std::size_t i = slotIndex(side, slot);
            const auto sl = static_cast<std::size_t>(slot);
            platform::putI32(p, kTimeOnIce + 4 * i, g.TimeOnIce[s][sl]);
            platform::putI32(p, kPowerPlaySeconds + 4 * i, g.PowerPlaySeconds[s][sl]);
            platform::putI32(p, kShortHandedSeconds + 4 * i, g.ShortHandedSeconds[s][sl]);
            platform::putI16(p, kPlayerNumbers + 2 * i, integerOf(g.PlayerNumbers[s][sl]));
            platform::putByte(p, kGameEjections + i, byteOf(g.GameEjections[s][sl]));
        }
    }
    if (bigTeam) platform::putByte(p, kTeamExtensionMarker, kTeamExtensionPresent);
    platform::putByte(p, kCurrentPeriod, byteOf(g.CurrentPeriod));
    platform::putI32(p, kPeriodSecondsLeft, g.PeriodSecondsLeft);
    platform::putText(p, kGameKind, 1, oneLetter(g.GameKind, "E"));
    platform::putI16(p, kCurrentGameIndex, g.AutoplayGame ? integerOf(g.CurrentGameIndex) : 0);
    platform::putText(p, kAutoplayGame, 1, g.AutoplayGame ? "Y" : "N");
    platform::putByte(p, kDecisionSides, byteOf(g.DecisionSides[0]));
    platform::putByte(p, kDecisionSides + 1, byteOf(g.DecisionSides[1]));
    platform::putByte(p, kGameDay, byteOf(g.GameDay));
    platform::putByte(p, kGameMonth, byteOf(g.GameMonth));
    platform::putI16(p, kGameYear, integerOf(g.GameYear));
    platform::putText(p, kSaveDate, 20, g.SaveDate);
    platform::putText(p, kPlayoffGame, 1, g.PlayoffGame ? "Y" : "N");
    for (std::size_t k = 0; k < 4; ++k)
        platform::putByte(p, kPlayoffValues + k, g.PlayoffGame ? byteOf(g.PlayoffValues[k]) : 0);
    platform::putByte(p, kShootoutRound, byteOf(g.ShootoutRound));
    platform::putByte(p, kWinningGoalieSlot, byteOf(g.WinningGoalieSlot));
    platform::putByte(p, kLosingGoalieSlot, byteOf(g.LosingGoalieSlot));
    // Lines past the last slot go into the last slot, so the newest line survives.
    const int count = std::min(static_cast<int>(g.TextLines.size()), kBoxTextLineSlots);
    for (std::size_t n = 0; n < g.TextLines.size(); ++n) {
        const std::size_t slot = std::min<std::size_t>(n, kBoxTextLineSlots - 1);
        platform::putText(p, kTextLines + slot * kTextLineWidth, kTextLineWidth, g.TextLines[n]);
    }
    platform::putI16(p, kTextLineCount, integerOf(count));
    platform::putByte(p, kOvertimeLossFlag, g.OvertimeLossFlag ? 1 : 0);
    platform::putByte(p, kGameWinningGoalSlot, byteOf(g.GameWinningGoalSlot));
    for (int side = 1; side <= 2; ++side) {
        const std::size_t at = kVariableSideControl + 3 * static_cast<std::size_t>(side - 1);
        platform::putI16(p, at, 1);
        platform::putText(p, at + 2, 1, oneLetter(g.SideControl[static_cast<std::size_t>(side)], "C"));
    }
    platform::putByte(p, kStateMarker, 99);
    platform::putI16(p, kFormatYear, 2011);
    platform::putByte(p, kInfoMarker, kInfoPresent);
    platform::putText(p, kVersionText, 25,
                      g.VersionText.substr(0, std::min<std::size_t>(25, g.VersionText.size())));
    platform::putByte(p, kNetworkGame, byteOf(g.NetworkGame));
    platform::putByte(p, kZoomUsed, byteOf(g.ZoomUsed));
    platform::putByte(p, kQuickPlayed, byteOf(g.QuickPlayed));
    platform::putText(p, kInfoDate, 15, g.SaveDate);
    return r;
}

std::optional<StoredGame> UnpackBoxGameRecord(const std::vector<std::uint8_t>& stored) {
    if (stored.size() < kTextLineCount + 2) return std::nullopt;
    std::vector<std::uint8_t> record(
        stored.begin(), stored.begin() + static_cast<long>(std::min(stored.size(), kBoxRecordLength)));
    record.resize(kBoxRecordLength, 0);
    // The variable texts are read by their lengths; later fields move with them.
    const std::uint8_t* p = record.data();
    std::array<std::string, 2> control;
    std::size_t at = kVariableSideControl;
    for (int s = 0; s < 2; ++s) {
        const int length = platform::getI16(p, at);
        if (length < 0 || at + 2 + static_cast<std::size_t>(length) > record.size()) {
            at = 0;
            break;
        }
        control[static_cast<std::size_t>(s)] =
            std::string(reinterpret_cast<const char*>(p + at + 2), static_cast<std::size_t>(length));
        at += 2 + static_cast<std::size_t>(length);
    }
    const long shift = at == 0 ? 0 : static_cast<long>(at) - static_cast<long>(kVariableSideControl + 6);
    auto off = [shift](std::size_t o) { return static_cast<std::size_t>(static_cast<long>(o) + shift); };
    // Fields behind the variable texts are read only where the record holds them.
    const bool behind = at != 0 && off(kRecordEnd) <= record.size();
    record.resize(std::max(record.size(), off(kRecordEnd)), 0);
    p = record.data();

    StoredGame g;
    const bool extended = platform::getByte(p, kTeamExtensionMarker) == kTeamExtensionPresent;
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        g.SideTeam[s] = platform::getByte(p, kSideTeam + s - 1) +
                        (extended ? 256 * platform::getByte(p, kTeamHighBytes + s - 1) : 0);
        g.SideScores[s] = platform::getByte(p, kSideScores + s - 1);
        for (int period = 1; period <= 10; ++period)
            g.GoalsByPeriod[static_cast<std::size_t>(period)][s] =
                platform::getByte(p, kGoalsByPeriod + (s - 1) * 10 + static_cast<std::size_t>(period - 1));
        g.TeamPenaltyMinutes[s] = platform::getByte(p, kTeamPenaltyMinutes + s - 1);
        g.ShotsOnGoal[s] = platform::getByte(p, kShotsOnGoal + s - 1);
        g.FaceoffsWon[s] = platform::getByte(p, kFaceoffsWon + s - 1);
        g.PowerPlayChances[s] = platform::getByte(p, kPowerPlayChances + s - 1);
        g.PowerPlayGoals[s] = platform::getByte(p, kPowerPlayGoals + s - 1);
        g.TimeOfAttack[s] = platform::getI16(p, kTimeOfAttack + 2 * (s - 1));
        g.ShootoutGoals[s] = platform::getByte(p, kShootoutGoals + s - 1);
        g.SeasonRecord[s] =
            platform::TrimTrailingSpaces(platform::getText(p, kSeasonRecord + 8 * (s - 1), 8));
        g.ShutoutGoalie[s] = platform::getByte(p, off(kShutoutGoalie) + s - 1);
        g.GoalieOfRecord[s] = platform::getByte(p, off(kGoalieOfRecord) + s - 1);
        g.SideControl[s] = control[s - 1];
        for (int goal = 1; goal <= kBoxGoalListSlots; ++goal)
            g.GoalScorers[static_cast<std::size_t>(goal)][s] =
                platform::getByte(p, off(kGoalScorers) + static_cast<std::size_t>((goal - 1) * 2) + s - 1);
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const std::size_t i = slotIndex(side, slot);
            const auto sl = static_cast<std::size_t>(slot);
            g.TimeOnIce[s][sl] = platform::getI32(p, kTimeOnIce + 4 * i);
            g.PowerPlaySeconds[s][sl] = platform::getI32(p, kPowerPlaySeconds + 4 * i);
            g.ShortHandedSeconds[s][sl] = platform::getI32(p, kShortHandedSeconds + 4 * i);
            g.PlayerNumbers[s][sl] = platform::getI16(p, kPlayerNumbers + 2 * i);
            g.GameEjections[s][sl] = platform::getByte(p, kGameEjections + i);
        }
    }
    g.CurrentPeriod = platform::getByte(p, kCurrentPeriod);
    g.PeriodSecondsLeft = platform::getI32(p, kPeriodSecondsLeft);
    g.GameKind = platform::getText(p, kGameKind, 1);
    g.AutoplayGame = platform::getText(p, kAutoplayGame, 1) == "Y";
    g.CurrentGameIndex = platform::getI16(p, kCurrentGameIndex);
    g.DecisionSides = {platform::getByte(p, kDecisionSides), platform::getByte(p, kDecisionSides + 1)};
    g.GameDay = platform::getByte(p, kGameDay);
    g.GameMonth = platform::getByte(p, kGameMonth);
    g.GameYear = platform::getI16(p, kGameYear);
    g.SaveDate = platform::TrimTrailingSpaces(platform::getText(p, kSaveDate, 20));
    g.PlayoffGame = platform::getText(p, kPlayoffGame, 1) == "Y";
    for (std::size_t k = 0; k < 4; ++k) g.PlayoffValues[k] = platform::getByte(p, kPlayoffValues + k);
    g.ShootoutRound = platform::getByte(p, kShootoutRound);
    g.WinningGoalieSlot = platform::getByte(p, kWinningGoalieSlot);
    g.LosingGoalieSlot = platform::getByte(p, kLosingGoalieSlot);
    // Readers take up to the 150 slots the record has room for; the writer fills at most 140.
    const int count = std::clamp<int>(platform::getI16(p, kTextLineCount), 0, kBoxTextLineRoom);
    for (int n = 0; n < count; ++n)
        g.TextLines.push_back(
            storedText(p, kTextLines + static_cast<std::size_t>(n) * kTextLineWidth, kTextLineWidth));
    g.OvertimeLossFlag = platform::getByte(p, kOvertimeLossFlag) != 0;
    g.GameWinningGoalSlot = platform::getByte(p, kGameWinningGoalSlot);
    if (behind && platform::getByte(p, off(kInfoMarker)) == kInfoPresent) {
        g.HasInfo = true;
        g.VersionText = storedText(p, off(kVersionText), 25);
        g.InfoCoachFlags = {"", storedText(p, off(kFixedSideControl), 1),
                            storedText(p, off(kFixedSideControl) + 1, 1)};
        g.NetworkGame = platform::getByte(p, off(kNetworkGame));
        g.ZoomUsed = platform::getByte(p, off(kZoomUsed));
        g.QuickPlayed = platform::getByte(p, off(kQuickPlayed));
        g.SaveDate = storedText(p, off(kInfoDate), 15);
    }
    return g;
}

void SaveBoxScoreFile(const std::filesystem::path& leagueFolder, const std::string& fileName,
                      const StoredGame& game) {
    const auto path = platform::joinBareName(leagueFolder, fileName);
    if (!path) throw platform::FileError(leagueFolder / "?", "\"" + fileName + "\" is not a bare file name.");
    platform::Bytes bytes = PackBoxGameRecord(game);
    bytes.resize(kBoxRecordLength * kBoxRecords, 0);
    platform::writeFileAtomic(*path, bytes);
}

std::optional<StoredGame> LoadBoxScoreFile(const std::filesystem::path& leagueFolder,
                                           const std::string& fileName, std::string* message) {
    auto say = [message](std::string text) {
        if (message) *message = std::move(text);
    };
    const auto path = platform::joinBareName(leagueFolder, fileName);
    if (!path) {
        say("\"" + fileName + "\" is not a box score file name.");
        return std::nullopt;
    }
    bool existed = false;
    platform::Bytes bytes = platform::readWholeFile(*path, &existed);
    if (!existed) {
        say("The box score file \"" + fileName + "\" does not exist.");
        return std::nullopt;
    }
    if (bytes.size() > kBoxRecordLength) bytes.resize(kBoxRecordLength);
    auto game = UnpackBoxGameRecord(bytes);
    if (!game) say("The box score file \"" + fileName + "\" is too short.");
    return game;
}

}  // namespace season
