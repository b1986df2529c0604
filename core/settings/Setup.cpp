/*
 * Turns the two stored records, setup and sounds, into a usable set of preferences and writes them
 * back. LoadSetup reads both into local copies, passes them through marker and repair steps in a
 * fixed order, then moves them into ProgramSettings and ends in SaveSetup. A marker group gets its
 * values once per record, because the marker is saved with them; the repairs and the built-in
 * layouts and reports are applied on every load. Later steps overwrite values set by earlier ones,
 * so the call order decides what a new record ends up with.
 */
#include "core/settings/Setup.h"

#include <initializer_list>
#include <optional>

#include "core/Dice.h"
#include "core/settings/ProgramFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace core {

namespace fs = std::filesystem;

namespace {

// When the marker byte at `offset` does not hold `value`, gives it the value and returns true:
// the caller then sets the group's starting values.
bool upgrade(SetupRecord& s, std::size_t offset, std::uint8_t value) {
    // The marker tells that its group already has its starting values. Choosing another value for
    // an existing group makes records saved with the old one fail this test once, which resets the
    // user's choices in that group.
    if (s.byteAt(offset) == value) return false;
    s.setByteAt(offset, value);
    return true;
}

// Length of a stored text once its trailing spaces are cut. Zero bytes are characters here: a
// field that was never written is not blank.
std::size_t storedLengthWithoutTrailingSpaces(const SetupRecord& s, std::size_t offset, std::size_t width) {
    // With a width of 20, "ab" followed by 18 spaces gives 2, 20 spaces give 0 and 20 zero bytes
    // give 20.
    std::size_t end = width;
    while (end > 0 && s.byteAt(offset + end - 1) == ' ') --end;
    return end;
}

fs::path soundsFilePath(const SetupContext& context) {
    if (context.SoundsFolder.empty())
        throw platform::FileError(kSoundsFileName,
                                  "no sounds folder is set, so the sounds record cannot be found");
    return platform::findInFolder(context.SoundsFolder, kSoundsFileName);
}

fs::path setupFilePath(const SetupContext& context) {
    return platform::findInFolder(context.ProgramFolder, SetupFileName(context.EditionYear));
}

// Stores `bytes` as record 1 of the file, keeping the rest of a longer file, and saves it
// unless its bytes stay the same.
void storeRecord1(const fs::path& path, std::size_t recordLength, const platform::Bytes& bytes) {
    bool existed = false;
    platform::Bytes image = platform::readWholeFile(path, &existed);
    platform::RecordFile file(path, recordLength, image);
    file.write(1, bytes);
    if (!existed || file.image() != image) file.save();
}

void setMany(std::initializer_list<std::uint8_t*> fields, std::uint8_t value) {
    for (std::uint8_t* f : fields) *f = value;
}

void applyFirstRun(SetupRecord& s, const SetupContext& context) {
    if (s.SetupInitialised == 1) return;
    // This folder is only a starting value: SaveSetup, which ends LoadSetup, replaces it with the
    // context's LeagueFolder.
    s.ActiveLeagueFolder = context.ProgramFolder.string();
    s.SetupInitialised = 1;
    s.FirstRunMark = 1;
    s.PlayerDbReport = 1;
    s.PreferenceLevels.fill(3);
    // These three entries are raised after the fill, which would otherwise put them back to 3.
    // Both 3 and 10 lie in the 1 to 10 range that LoadSetup enforces later.
    s.preferenceLevel(2, 3) = 10;
    s.preferenceLevel(4, 3) = 10;
    s.preferenceLevel(5, 3) = 10;
}

// The first group of version markers, in their order; the sounds record's two markers sit
// among them.
void applyEarlyMarkers(SetupRecord& s, ProgramSoundsRecord& sounds, Dice& dice) {
    if (upgrade(s, 22984, 99)) s.ZipSetting = 1;
    if (upgrade(s, 23018, 99)) {
        s.SkaterSpeed = 15;
        s.SkaterMoveStyle = 0;
    }
    if (upgrade(s, 23021, 99)) s.PlayerLabelShape = 0;
    if (upgrade(s, 23014, 123)) s.StandingsTeamName = 0;
    if (upgrade(s, 22990, 99)) {
        s.PostPlayPopups.fill(1);
        s.PostPlayPopupClose = 0;
    }
    if (upgrade(s, 22988, 199)) s.FatigueAlert = 80;
    if (upgrade(s, 23010, 99)) s.InternetChat = 1;
    if (upgrade(s, 22958, 99)) s.OrganiserOpenSlots = 0;
    if (upgrade(s, 22956, 199)) s.StoppageVolume = 35;
    if (upgrade(s, 22962, 99)) s.ScreenName = "MyName";
    // The check below reads raw bytes, so a ScreenName assigned just above has to be carried into
    // them first.
    s.syncRaw();
    bool screenNameBlank = true;  // only spaces; a never-written name (zeros) is not blank
    for (std::size_t i = 0; i < 20; ++i) screenNameBlank = screenNameBlank && s.byteAt(22963 + i) == ' ';
    // This test has no marker, so a name the user blanks out later is replaced on the next load as
    // well.
    if (screenNameBlank) s.ScreenName = "MyName";
    if (upgrade(s, 22883, 231)) {
        s.DbMinGames = 0;
        s.DbMinToi = 0;
        s.DbMinToiPerGame = 0;
        s.DbMinSkater.fill(0);
        s.DbMinShootingPct = 0;
        s.DbMinShots = 0;
        s.DbMinPlusMinusSign = 0;
        s.DbMinPlusMinus = 0;
        s.DbMinGoalieGames = 0;
        s.DbMinSaves = 0;
        s.DbMinSavePct = 0;
        s.DbMaxGaa = 999.0;
        s.DbMinGoalieRating = 0;
        s.DbMinGoalieWins = 0;
    }
    if (upgrade(s, 22853, 99)) {
        // The draft room's free-agent filters and the unused byte among them.
        s.AgentMaxAge = 0;
        s.AgentMinGames = 0;
        s.AgentMinToi = 0;
        s.AgentMinToiPerGame = 0;
        s.clearBytes(22866, 1);
        s.AgentMinOffense = 0;
    }
    if (upgrade(s, 22850, 199)) {
        s.ScoreboardType = 0;
        s.ScoreboardTeamName = 2;
    }
    // The two sound markers live in the sounds record, not in s, so a fresh sounds file gets its
    // default names without any change to the setup preferences.
    if (sounds.SoundNamesMarker != ProgramSoundsRecord::kSoundNamesDone) {
        sounds.SoundNamesMarker = ProgramSoundsRecord::kSoundNamesDone;
        SetDefaultSoundNames(sounds);
    }
    if (sounds.ArenaSoundsMarker != ProgramSoundsRecord::kArenaSoundsDone) {
        sounds.ArenaSoundsMarker = ProgramSoundsRecord::kArenaSoundsDone;
        // The dice makes this choice random; saving the marker with the names keeps the drawn set
        // from changing at the next load.
        SetDefaultArenaSoundNames(sounds, dice);
    }
    if (upgrade(s, 22849, 199)) s.BoxScoreSetting = 1;
    // For a new record several of these values do not last: applyDisplayMarkers lowers SoundVolume
    // and NarratorVolume from 75 and GoalMusicVolume from 100 to 50, and turns NarratorOn from 1
    // to 0. CrowdVolume keeps its 75.
    if (upgrade(s, 22845, 39)) {
        s.SoundOn = 1;
        s.CrowdVolume = 75;
        s.SoundVolume = 75;
        s.GoalMusicVolume = 100;
        s.GoalMusic = 3;
        s.HomeGoalSoundsOnly = 0;
        s.NationalAnthem = 1;
        s.MuteWhistle = 0;
        s.NarratorOn = 1;
        s.NarratorFullPbp = 0;
        s.NarratorValue = 1;
        s.NarratorLineups = 1;
        s.NarratorRate = 10;
        s.NarratorVolume = 75;
        s.NarratorPenalties = 1;
        s.NarratorPeriodScores = 1;
        s.NarratorScoring = 0;
        s.NarratorKeyEvents = 1;
        s.NarratorTurnovers = 1;
        s.NarratorShots = 1;
        s.NarratorFaceoffs = 1;
    }
    if (upgrade(s, 13530, 99)) {
        s.ReportOutput = 1;
        s.BoxScoreOutput = 0;
    }
    if (upgrade(s, 13484, 111)) s.RosterTab = 1;
    if (upgrade(s, 13541, 190)) s.OpeningScreenChoice = 0;
    if (upgrade(s, 13489, 199)) s.AutoplayTab = 1;
    if (upgrade(s, 13116, 111)) {
        s.PbpSpeed = 5;
        s.PbpPause = 1;
    }
}

void repairPbpTimingAndFlags(SetupRecord& s) {
    // The two bounds are treated differently: a speed of -3 becomes 0, but 51 falls back to 5, not
    // to 50. A pause outside 0 to 30 becomes 0 either way.
    if (s.PbpSpeed < 0) s.PbpSpeed = 0;
    if (s.PbpSpeed > 50) s.PbpSpeed = 5;
    if (s.PbpPause < 0 || s.PbpPause > 30) s.PbpPause = 0;
    if (s.byteAt(13070) == 0) s.setByteAt(13070, 1);
    if (s.ViewComputerPlays > 1) s.ViewComputerPlays = 0;
    if (s.byteAt(13075) > 1) s.setByteAt(13075, 0);
}

void applyEncyclopediaNames(SetupRecord& s, const SetupContext& context) {
    // The early return also guards the callback, so a load with the marker already set keeps the
    // user's names and does not write the slot into the league rules again.
    if (!upgrade(s, 13417, 55)) return;
    s.EncyclopediaNames[0] = "HKencyclopedia";
    // Slots count from 1 and the array from 0: slot 2 goes to index 1 as HKencyclopedia2, and slot
    // 1 carries no number.
    for (int slot = 2; slot <= 10; ++slot)
        s.EncyclopediaNames[static_cast<std::size_t>(slot - 1)] = "HKencyclopedia" + std::to_string(slot);
    s.EncyclopediaSlot = 1;
    if (context.StoreEncyclopediaSlotInRules) context.StoreEncyclopediaSlotInRules(s.EncyclopediaSlot);
}

// The codes run upward from firstCode over 20 columns, so a firstCode of 30 gives 30 to 49.
// Columns 21 to 45 keep what is stored.
void setLayout(SetupRecord& s, int layout, const char* name, int firstCode) {
    s.SpareLayoutNames[static_cast<std::size_t>(layout)] = name;
    for (int column = 1; column <= 20; ++column)
        s.layoutColumn(layout, column) = static_cast<std::int16_t>(firstCode + column - 1);
}

// This runs at every load without a marker, so a user's changes to columns 1 to 20 of layouts 2 to
// 7 do not last. The general repair comes first because layout 7 belongs to both parts: whatever
// it held, its name ends as Shooting and its first 20 codes as 140 to 159.
void writeSpareLayouts(SetupRecord& s) {
    s.syncRaw();
    for (int layout = 7; layout <= 50; ++layout) {
        const std::size_t nameOffset = 11868 + 20 * static_cast<std::size_t>(layout);
        // A name of one or two characters counts as unset. One made of zero bytes has length 20
        // and is left alone.
        if (storedLengthWithoutTrailingSpaces(s, nameOffset, 20) < 3)
            s.SpareLayoutNames[static_cast<std::size_t>(layout)] = "Custom";
        for (int column = 2; column <= 45; ++column) {
            std::int16_t& code = s.layoutColumn(layout, column);
            if (code > 300 || code < 0) code = 0;
        }
    }

    s.SpareLayoutNames[1] = "Basic";
    // Index 0 is a filler that lets the index equal the column. Column 3 gets code 45, for
    // example, while the -1 at index 20 leaves that column as stored.
    static constexpr int kBasic[39] = {0,  1,  3,  45, 4,  5,  6,  7,  8,  9,  10, 11, 12,
                                       13, 14, 15, 16, 20, 18, 19, -1, 21, 22, 30, 31, 32,
                                       33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};
    for (int column = 1; column <= 38; ++column)
        if (kBasic[column] >= 0) s.layoutColumn(1, column) = static_cast<std::int16_t>(kBasic[column]);
    for (int column = 39; column <= 45; ++column) s.layoutColumn(1, column) = 0;
    setLayout(s, 2, "Per Game", 30);
    setLayout(s, 3, "Per 48 Minutes", 50);
    // This must follow setLayout, which has just put 50 in column 1; columns 2 to 20 stay at 51 to
    // 69.
    s.layoutColumn(3, 1) = 65;
    setLayout(s, 4, "At Home", 90);
    setLayout(s, 5, "On Road", 110);
    setLayout(s, 6, "High Games", 70);
    setLayout(s, 7, "Shooting", 140);
}

// One built-in report: its name, the codes of columns 1.. in order (a -1 keeps the stored
// code), and whether every later column up to 25 becomes 0.
void setReport(SetupRecord& s, int report, const char* name, std::initializer_list<int> codes,
               bool restZero = false) {
    s.PlayerDbReportNames[static_cast<std::size_t>(report)] = name;
    int column = 0;
    for (int code : codes) {
        ++column;
        if (code >= 0) s.reportColumn(report, column) = static_cast<std::int16_t>(code);
    }
    // At this point column still stands on the last code given, so the loop steps past it before
    // clearing: four codes leave columns 5 to 25 at 0.
    if (restZero)
        for (++column; column <= SetupRecord::kPlayerDbColumns; ++column) s.reportColumn(report, column) = 0;
}

// Works like setReport for codes in an unbroken run: 13 columns from 1 give codes 1 to 13, and 9
// columns from 70 give 70 to 78.
void setReportRun(SetupRecord& s, int report, const char* name, int columns, int firstCode,
                  bool restZero = false) {
    s.PlayerDbReportNames[static_cast<std::size_t>(report)] = name;
    for (int column = 1; column <= columns; ++column)
        s.reportColumn(report, column) = static_cast<std::int16_t>(firstCode + column - 1);
    if (restZero)
        for (int column = columns + 1; column <= SetupRecord::kPlayerDbColumns; ++column)
            s.reportColumn(report, column) = 0;
}

void writePlayerDbReports(SetupRecord& s) {
    // Clearing first means that the -1 in report 2 leaves a 0 in column 20, not an old code.
    // Reports 1 to 7 keep stored codes from column 22 on unless a call below sets them.
    for (int report = 1; report <= 7; ++report)
        for (int column = 1; column <= 21; ++column) s.reportColumn(report, column) = 0;

    setReportRun(s, 1, "Basic", 13, 1);
    setReport(s, 2, "Expanded",
              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 18, 19, -1, 21, 22, 24, 0});
    setReportRun(s, 3, "Ratings", 14, 101);
    setReport(s, 4, "Special Teams", {7, 25, 11, 26, 27, 12, 28});
    setReport(s, 5, "Penalties", {1, 7, 6, 29, 30, 31, 32, 33, 34, 35, 36});
    setReport(s, 6, "Goalie", {1, 7, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49});
    setReportRun(s, 7, "Per Game", 11, 50);
    setReportRun(s, 8, "Per 60 Min", 9, 70, true);
    setReportRun(s, 9, "Home Games", 16, 79);
    setReportRun(s, 10, "Road Games", 16, 116);
    setReport(s, 11, "Scoring", {1, 2, 3, 4}, true);
    setReportRun(s, 12, "High Games", 14, 132);
    setReport(s, 13, "High Games - Goalie", {147, 148, 0});
    setReport(s, 14, "Goalie Rates", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 114, 115}, true);
    setReport(s, 15, "Salary", {265, 300}, true);
    setReportRun(s, 16, "R vs R - Skaters", 12, 310, true);
    setReportRun(s, 17, "R vs R - Goalies", 8, 330);
    setReportRun(s, 18, "Advanced Metrics", 9, 350);

    // Codes no statistic category has any more.
    for (int report = 0; report < SetupRecord::kPlayerDbReports; ++report)
        for (int column = 1; column <= SetupRecord::kPlayerDbColumns; ++column) {
            // The sweep covers every report, including ones the calls above do not set. The edges
            // of the ranges matter: 148 in report 13 and 265 in report 15 must survive, and so
            // must 358, the highest code written above.
            std::int16_t& code = s.reportColumn(report, column);
            if ((code >= 149 && code <= 264) || code > 400) code = 0;
        }
}

// This has to run after applyEarlyMarkers. In the other order a new record would end with the
// volumes of 75 and 100 and the narrator switched on.
void applyDisplayMarkers(SetupRecord& s) {
    if (upgrade(s, 13526, 99)) setMany({&s.NarratorVolume, &s.SoundVolume, &s.GoalMusicVolume}, 50);
    if (upgrade(s, 13537, 99)) s.BoxScoreFormat = {1, 0};
    if (upgrade(s, 13535, 99)) s.ShowScoringChances = 1;
    if (upgrade(s, 13505, 99)) s.SportsmanshipInFights = 1;
    if (upgrade(s, 13524, 77)) s.EncyclopediaValue = 3;
    if (upgrade(s, 13521, 111)) s.EncyclopediaMaxRecords = 1;
    if (upgrade(s, 13502, 22)) s.ChatSetting = 1;
    if (upgrade(s, 13492, 123))
        setMany({&s.PenaltyLeavingIce, &s.FightDisplays, &s.FaceoffDisplays, &s.ShowTurnoverIcon,
                 &s.GoalCelebration},
                1);
    if (upgrade(s, 13498, 99)) s.PenaltyBoxImages = 1;
    if (upgrade(s, 13480, 99)) s.ShowPregameLineups = 1;
    if (upgrade(s, 13478, 99)) s.ShowPeriodRecaps = 1;
    if (upgrade(s, 13476, 99)) s.UniformInsteadOfPhoto = 0;
    if (upgrade(s, 13500, 199)) {
        s.PbpFontSizeChoice = 2;
        s.PbpFontBold = 1;
        s.PbpFontChoice = 0;
    }
    if (upgrade(s, 13472, 77)) {
        s.CardHistorySeasons = 0;
        s.CardEncyclopediaKind = 1;
    }
    if (upgrade(s, 13448, 99)) {
        s.BorderPhotos = 1;
        s.GoaliePhotos = {1, 1};
        s.SkaterPhotoChoice = {1, 2};
        s.PhotoSize = {0, 0};
    }
    if (upgrade(s, 13462, 99)) {
        s.PuckBackColor = 0;      // black
        s.PuckBorderColor = 255;  // red
    }
    if (upgrade(s, 13456, 191)) s.PuckSize = 6;
    if (upgrade(s, 13460, 99)) s.VideoPause = 10;
    if (upgrade(s, 13458, 99)) s.NarratorOn = 0;
    if (upgrade(s, 13441, 99)) s.ScreenLayout = 0;
    if (upgrade(s, 13443, 99)) s.HorizontalPlayerLabels = 0;
    if (upgrade(s, 13504, 99)) s.TeamColorPbp = 1;
    if (upgrade(s, 13430, 33)) {
        s.ShowShotVideo = 1;
        s.VideoDelayHuman = 1;
        s.VideoDelayComputer = 1;
        s.ShotSpeed = 15;
        s.setByteAt(13447, 1);
    }
    if (upgrade(s, 13445, 222)) s.GenericPhotos = 1;
    if (upgrade(s, 13439, 0)) s.NarratorVoice = 0;
    if (upgrade(s, 13435, 111)) s.LeaderPictureChoice = 0;
    if (upgrade(s, 13213, 99)) s.ScrollingPbp = 1;
    if (upgrade(s, 13209, 33)) s.PbpPhraseFile = kDefaultPbpPhraseFile;
    if (upgrade(s, 13211, 99)) s.ShowUniformNumbers = 1;
    if (upgrade(s, 13115, 99)) s.ShowGoalieRating = 1;
    // The phrase file is opened by this name in the program folder: never let a stored path
    // lead anywhere else.
    if (!platform::isBareFileName(s.PbpPhraseFile)) s.PbpPhraseFile = kDefaultPbpPhraseFile;
}

void applyLastRepairs(SetupRecord& s) {
    // Both stat kinds are 1 or 2 and fall back to 1; PbpLength also allows 1 and 2 but falls back
    // to 2.
    if (s.LeadersStatKind != 1 && s.LeadersStatKind != 2) s.LeadersStatKind = 1;
    if (upgrade(s, 13540, 33)) s.PbpLength = 2;
    if (s.PbpLength == 0 || s.PbpLength > 2) s.PbpLength = 2;
    // A record that also lacked the marker at 13116 got speed 5 in applyEarlyMarkers; this later
    // group wins and leaves it at 1.
    if (upgrade(s, 13109, 222)) {
        s.PbpSpeed = 1;
        s.PbpPause = 1;
    }
    if (upgrade(s, 13103, 99)) s.RosterAllPlayers = 1;
    if (upgrade(s, 13088, 99)) s.StandingsFontSize = 12;
    if (s.RosterStatKind != 1 && s.RosterStatKind != 2) s.RosterStatKind = 1;
    if (s.HomeGoalSoundsOnly > 1) s.HomeGoalSoundsOnly = 0;
    if (s.MuteWhistle > 1) s.MuteWhistle = 0;
    if (s.BoxScoreOutput > 2) s.BoxScoreOutput = 0;
    if (upgrade(s, 13434, 99)) {
        s.SoundOn = 1;
        s.MuteWhistle = 0;
        s.HomeGoalSoundsOnly = 0;
    }
}

}  // namespace

std::string SetupFileName(int editionYear) { return "HockeySetup" + std::to_string(editionYear) + ".dat"; }

void LoadSetup(ProgramSettings& settings, SetupContext& context) {
    // The sounds record lives under the data root, so the data root is settled before it is
    // read: otherwise the first load of a run would read the wrong folder and write defaults
    // over the user's sounds.
    if (context.SettleDataFolders) context.SettleDataFolders(context);

    const fs::path soundsPath = soundsFilePath(context);
    // A record file far longer than its record (damaged, or not that file) is set aside and
    // read as missing: the defaults are written afresh.
    constexpr std::uintmax_t kLongestRecordFile = 16;  // records
    // Both files are checked before either is opened. The margin of 16 records leaves room for a
    // file that holds more than record 1; at 30000 bytes a record the limit is 480000 bytes, and a
    // file of exactly that length is still read.
    SetAsideOverlongProgramFile(soundsPath, kLongestRecordFile * ProgramSoundsRecord::kLength, context.Notes);
    SetAsideOverlongProgramFile(setupFilePath(context), kLongestRecordFile * SetupRecord::kLength,
                                context.Notes);
    ProgramSoundsRecord sounds = platform::unpackRecord<ProgramSoundsRecord>(
        platform::RecordFile::open(soundsPath, ProgramSoundsRecord::kLength, false).read(1));
    settings.EditionYear = context.EditionYear;
    // The work is done on the local copies s and sounds, so an exception thrown before they are
    // moved leaves the records in settings as they were.
    SetupRecord s = platform::unpackRecord<SetupRecord>(
        platform::RecordFile::open(setupFilePath(context), SetupRecord::kLength, false).read(1));

    std::optional<Dice> ownDice;
    Dice* dice = context.dice;
    if (dice == nullptr) dice = &ownDice.emplace();

    applyFirstRun(s, context);
    if (s.RecapFileType > 1) s.RecapFileType = 0;
    applyEarlyMarkers(s, sounds, *dice);
    repairPbpTimingAndFlags(s);
    if (upgrade(s, 13518, 99)) s.RosterSetting = 0;
    if (upgrade(s, 13063, 99)) {
        s.ShowPhotoBar = 1;
        s.RosterDisplayOption = 1;
    }
    if (upgrade(s, 13020, 99)) s.AutoDisplayBoxAfterGame = 1;
    applyEncyclopediaNames(s, context);
    if (upgrade(s, 13214, 222)) s.ReportFontSize = 12;

    WordTables& words = settings.Words;
    FillUnitPositionSlots(words);
    LoadInjuryNames(words);
    FillPlayerWordTables(words);
    if (context.LoadLeagueRules) context.LoadLeagueRules();
    LoadStatCategoryLabels(words);

    // Clamps to 1 to 10: 0 becomes 1 and 200 becomes 10. SpareLevels below differ, since 0 is
    // allowed there and a value above 10 becomes 1.
    for (std::uint8_t& level : s.PreferenceLevels) {
        if (level == 0) level = 1;
        if (level > 10) level = 10;
    }
    writeSpareLayouts(s);
    if (s.LeadersCategory > 36) s.LeadersCategory = 0;
    for (std::uint8_t& level : s.SpareLevels)
        if (level > 10) level = 1;
    writePlayerDbReports(s);
    if (s.LockPlayerLocations > 1) s.LockPlayerLocations = 0;
    if (s.AutoplayLowerTab > 2) s.AutoplayLowerTab = 0;
    applyDisplayMarkers(s);
    applyLastRepairs(s);
    FillUnitAndCrowdNames(words);

    // SaveSetup reads from settings, so the repaired records have to be moved in before it is
    // called.
    settings.SetupData = std::move(s);
    settings.ProgramSoundSettings = std::move(sounds);
    if (settings.DisplayTemplatesLoaded != 1) {
        LoadDisplayTemplates(settings.Templates, context.ProgramFolder, context.InstallFolder, context.Notes);
        // Set after the load returns, so a load that throws is tried again at the next call.
        settings.DisplayTemplatesLoaded = 1;
    }
    SaveSetup(settings, context);
}

void SaveSetup(ProgramSettings& settings, const SetupContext& context) {
    // The sounds are stored first. When that throws, the setup file is not touched and
    // ActiveLeagueFolder keeps its old value.
    storeRecord1(soundsFilePath(context), ProgramSoundsRecord::kLength,
                 platform::packRecord(settings.ProgramSoundSettings));
    settings.SetupData.ActiveLeagueFolder = context.LeagueFolder;
    storeRecord1(setupFilePath(context), SetupRecord::kLength, platform::packRecord(settings.SetupData));
}

}  // namespace core
