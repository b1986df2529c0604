#pragma once
// The program's preferences: record 1 of "HockeySetup<edition>.dat" in the program folder. One
// 30000-byte slot of which a save stores the first 23023 bytes. The record grew over the
// editions; each later group of preferences is guarded by a version marker byte, kept in `raw`
// by file offset together with every byte no field names (the settings other windows keep,
// the legacy sound names at 13544), so a save writes them back as they were read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Bytes.h"

namespace core {

struct SetupRecord {
    static constexpr std::size_t kLength = 30000;
    static constexpr std::size_t kWritten = 23023;

    static constexpr int kPlayerDbReports = 101;    // reports 0..100
    static constexpr int kPlayerDbColumns = 25;     // columns 1..25
    static constexpr int kSpareLayouts = 51;        // layouts 0..50
    static constexpr int kSpareLayoutColumns = 46;  // columns 0..45

    platform::Bytes raw;

    std::string ActiveLeagueFolder;
    std::uint8_t SetupInitialised = 0;
    std::int16_t PbpSpeed = 0;
    std::string ExportName;
    std::uint8_t PlayerDbReport = 0;
    std::int16_t PlayerDbSetting = 0;
    std::array<std::string, kPlayerDbReports> PlayerDbReportNames;
    // Element (report, column) at [report + 101 * (column - 1)]: use reportColumn().
    std::array<std::int16_t, kPlayerDbReports * kPlayerDbColumns> PlayerDbReportColumns{};
    // Element (layout, column) at [layout + 51 * column]: use layoutColumn().
    std::array<std::int16_t, kSpareLayouts * kSpareLayoutColumns> SpareLayoutColumns{};
    std::array<std::string, kSpareLayouts> SpareLayoutNames;
    std::uint8_t FirstRunMark = 0;
    std::uint8_t LeadersStatKind = 0;
    std::uint8_t LeadersCategory = 0;
    std::array<std::uint8_t, 50> SpareLevels{};  // entry n (1..50) at [n - 1]
    // Element (i 1..5, p 1..3) at [i + 5 * p - 6]: use preferenceLevel().
    std::array<std::uint8_t, 15> PreferenceLevels{};
    std::int16_t PbpPause = 0;
    // Shown once per setup record: 99 once the game screen's player-card tip was shown. Kept
    // in a byte no other window uses.
    std::uint8_t CardTipShown = 0;
    // 99 once the game screen's "Cards" button has told where the player cards open from: a
    // flag of its own, apart from the spotlight tip's.
    std::uint8_t CardsTipShown = 0;
    // The edition year for which the report viewer's box-score tip was last shown.
    std::int16_t TipEditionShown = 0;
    // "Automatically Display Box After Game": a reserved byte of its own (13503 is the chat
    // setting); set to 1 once under marker 13020 = 99.
    std::uint8_t AutoDisplayBoxAfterGame = 0;
    std::uint8_t ViewComputerPlays = 0;
    std::uint8_t TeamColorPbp = 0;
    std::uint8_t PbpFontChoice = 0;
    std::uint8_t PbpFontBold = 0;
    std::array<std::uint8_t, 2> PbpFontValues{};
    std::uint8_t NewsSetting = 0;
    std::uint8_t StandingsFontSize = 0;
    std::uint8_t StandingsFontValue = 0;
    std::uint8_t SoundOn = 0;
    std::uint8_t ReportOutput = 0;
    std::uint8_t MediaInstalledMarker = 0;
    std::uint8_t InstallShownMarker = 0;
    std::array<std::uint8_t, 2> LeaderBoardLists{};
    std::uint8_t RosterAllPlayers = 0;
    std::string LeaderHighlight;
    std::uint8_t LeaderPrimary = 0;
    std::uint8_t LeaderSecondary = 0;
    std::uint8_t MuteWhistle = 0;
    std::uint8_t HomeGoalSoundsOnly = 0;
    std::uint8_t RosterStatKind = 0;
    std::uint8_t PbpLength = 0;
    std::uint8_t ShowGoalieRating = 0;
    // The team reports window's sort column and direction (1 ascending, 2 descending) per tab.
    std::array<std::uint8_t, 21> TeamReportSortColumn{};
    std::array<std::uint8_t, 21> TeamReportSortOrder{};
    std::string PbpPhraseFile;
    std::uint8_t ShowUniformNumbers = 0;
    std::uint8_t ScrollingPbp = 0;
    std::uint8_t ReportFontSize = 0;
    std::uint8_t EncyclopediaSlot = 0;
    std::array<std::string, 10> EncyclopediaNames;  // slots 1..10 at [0..9]
    std::uint8_t NarratorLineups = 0;
    std::uint8_t NarratorValue = 0;
    std::uint8_t NarratorScoring = 0;
    std::uint8_t NarratorPeriodScores = 0;
    std::uint8_t NarratorPenalties = 0;
    std::uint8_t NarratorKeyEvents = 0;
    std::uint8_t NarratorFullPbp = 0;
    std::uint8_t NarratorRate = 0;
    // 99 once the box score window's chosen section has been set up.
    std::uint8_t BoxSectionMark = 0;
    // The box score window's chosen section button (the report viewer's `BoxSection`).
    std::uint8_t BoxScoreScreenChoice = 0;
    // The box score font size, 0 small, 1 medium, 2 large (the report viewer's `BoxFontSize`).
    std::uint8_t BoxScoreSetting = 0;
    std::uint8_t ShowShotVideo = 0;
    std::uint8_t VideoDelayHuman = 0;
    std::uint8_t ShotSpeed = 0;
    std::int16_t NarratorVoice = 0;
    std::uint8_t ScreenLayout = 0;
    std::uint8_t HorizontalPlayerLabels = 0;
    std::uint8_t LockPlayerLocations = 0;
    std::uint8_t GenericPhotos = 0;
    std::uint8_t BorderPhotos = 0;
    std::array<std::uint8_t, 2> GoaliePhotos{};       // [0] horizontal, [1] vertical layout
    std::array<std::uint8_t, 2> SkaterPhotoChoice{};  // per layout
    std::array<std::uint8_t, 2> PhotoSize{};          // per layout
    std::uint8_t PuckSize = 0;
    std::uint8_t NarratorOn = 0;
    std::uint8_t VideoPause = 0;
    std::int32_t PuckBackColor = 0;
    std::int32_t PuckBorderColor = 0;
    std::uint8_t VideoDelayComputer = 0;
    std::uint8_t CardHistorySeasons = 0;
    std::uint8_t CardEncyclopediaKind = 0;
    std::uint8_t UniformInsteadOfPhoto = 0;
    std::uint8_t ShowPeriodRecaps = 0;
    std::uint8_t ShowPregameLineups = 0;
    std::uint8_t GoalMusic = 0;
    std::uint8_t RosterTab = 0;
    std::int16_t LeaderPictureChoice = 0;
    std::uint8_t AutoplayTab = 0;
    std::uint8_t AutoplayLowerTab = 0;  // the autoplay window's side tab: 0 leaders, 1 live, 2 highlights
    std::uint8_t PenaltyLeavingIce = 0;
    std::uint8_t FightDisplays = 0;
    std::uint8_t FaceoffDisplays = 0;
    std::uint8_t ShowTurnoverIcon = 0;
    std::uint8_t GoalCelebration = 0;
    std::uint8_t PenaltyBoxImages = 0;
    std::uint8_t PbpFontSizeChoice = 0;
    std::uint8_t ChatSetting = 0;
    std::uint8_t SportsmanshipInFights = 0;
    std::uint8_t RosterSetting = 0;
    // Roster window: the sort column of each roster tab, the photo bar and the grid's view
    // option (1 stats, 2 ratings, 3 both, 4 lines). The last two sit in reserved bytes of
    // their own, set to 1 once under marker 13063 = 99.
    std::array<std::uint8_t, 10> RosterSortColumns{};
    std::uint8_t ShowPhotoBar = 0;
    std::uint8_t RosterDisplayOption = 0;
    std::uint8_t StrategyTab = 0;
    std::uint8_t EncyclopediaMaxRecords = 0;
    std::uint8_t EncyclopediaValue = 0;
    std::uint8_t NarratorVolume = 0;
    std::uint8_t SoundVolume = 0;
    std::uint8_t GoalMusicVolume = 0;
    std::uint8_t BoxScoreOutput = 0;
    std::uint8_t RecapFileType = 0;
    std::uint8_t NationalAnthem = 0;
    std::uint8_t ShowScoringChances = 0;
    std::array<std::uint8_t, 2> BoxScoreFormat{};  // [0] box score type, [1] sort
    std::uint8_t OpeningScreenChoice = 0;
    std::uint8_t CrowdVolume = 0;
    std::uint8_t NarratorShots = 0;
    std::uint8_t NarratorTurnovers = 0;
    std::uint8_t NarratorFaceoffs = 0;
    std::uint8_t ScoreboardType = 0;
    std::uint8_t ScoreboardTeamName = 0;
    // The draft room's free-agent filter boxes, carried to the next time it opens.
    std::uint8_t AgentMaxAge = 0;
    std::uint8_t AgentMinGames = 0;
    std::int16_t AgentMinToi = 0;
    double AgentMinToiPerGame = 0;
    double AgentMinOffense = 0;
    double AgentMinDefense = 0;
    std::uint8_t DbMinGames = 0;
    std::int16_t DbMinToi = 0;
    double DbMinToiPerGame = 0;
    // Points, assists, goals, penalty minutes, fights, offence, defence, power-play goals,
    // short-handed goals.
    std::array<std::int16_t, 9> DbMinSkater{};
    double DbMinShootingPct = 0;
    std::int16_t DbMinShots = 0;
    std::uint8_t DbMinPlusMinusSign = 0;  // the sign byte of the plus-minus filter
    std::int16_t DbMinPlusMinus = 0;
    std::int16_t DbMinGoalieGames = 0;
    std::int16_t DbMinSaves = 0;
    double DbMinSavePct = 0;
    double DbMaxGaa = 0;
    double DbMinGoalieRating = 0;
    std::int16_t DbMinGoalieWins = 0;
    std::uint8_t StoppageVolume = 0;
    std::uint8_t OrganiserOpenSlots = 0;
    std::string ScreenName;
    std::uint8_t ZipSetting = 0;
    std::uint8_t InfoPanelValue = 0;  // the edition (year - 2000) the card view's name tip was told for
    std::uint8_t FatigueAlert = 0;
    std::array<std::uint8_t, 11> PostPlayPopups{};  // pop-up list entries 0..10
    std::uint8_t PostPlayPopupClose = 0;
    std::uint8_t CardCloseTipShown = 0;  // 99 once the card view's Close tip has been told
    std::uint8_t LeadersTab = 0;
    std::int16_t OrganiserValue = 0;
    std::uint8_t InternetChat = 0;
    std::int16_t ReportViewerValue = 0;
    std::uint8_t StandingsTeamName = 0;
    std::int16_t NewsletterEdition = 0;
    std::uint8_t SkaterSpeed = 0;
    std::uint8_t SkaterMoveStyle = 0;
    std::uint8_t PlayerLabelShape = 0;

    std::int16_t& reportColumn(int report, int column) {
        return PlayerDbReportColumns[static_cast<std::size_t>(report + kPlayerDbReports * (column - 1))];
    }
    std::int16_t reportColumn(int report, int column) const {
        return PlayerDbReportColumns[static_cast<std::size_t>(report + kPlayerDbReports * (column - 1))];
    }
    std::int16_t& layoutColumn(int layout, int column) {
        return SpareLayoutColumns[static_cast<std::size_t>(layout + kSpareLayouts * column)];
    }
    std::int16_t layoutColumn(int layout, int column) const {
        return SpareLayoutColumns[static_cast<std::size_t>(layout + kSpareLayouts * column)];
    }
    std::uint8_t& preferenceLevel(int i, int p) {
        return PreferenceLevels[static_cast<std::size_t>(i + 5 * p - 6)];
    }
    std::uint8_t preferenceLevel(int i, int p) const {
        return PreferenceLevels[static_cast<std::size_t>(i + 5 * p - 6)];
    }

    // Version markers and other unnamed bytes, by file offset.
    std::uint8_t byteAt(std::size_t offset) const { return offset < raw.size() ? raw[offset] : 0; }
    void setByteAt(std::size_t offset, std::uint8_t value);
    // Zeroes `count` unnamed bytes from `offset`.
    void clearBytes(std::size_t offset, std::size_t count);
    // Writes the named fields into `raw`, so checks on the stored bytes see the values in memory.
    void syncRaw();

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.text(0, 70, r.ActiveLeagueFolder);
        io.field(70, r.SetupInitialised);
        io.field(71, r.PbpSpeed);
        io.text(73, 30, r.ExportName);
        io.field(103, r.PlayerDbReport);
        io.field(104, r.PlayerDbSetting);
        io.texts(106, 20, r.PlayerDbReportNames);
        io.array(2126, r.PlayerDbReportColumns);
        io.array(7176, r.SpareLayoutColumns);
        io.texts(11868, 20, r.SpareLayoutNames);
        io.field(12888, r.FirstRunMark);
        io.field(12889, r.LeadersStatKind);
        io.field(12890, r.LeadersCategory);
        io.array(12943, r.SpareLevels);
        io.array(12993, r.PreferenceLevels);
        io.field(13014, r.PbpPause);
        io.field(13016, r.CardTipShown);
        io.field(13021, r.CardsTipShown);
        io.field(13017, r.TipEditionShown);
        io.field(13019, r.AutoDisplayBoxAfterGame);
        io.field(13061, r.ShowPhotoBar);
        io.field(13062, r.RosterDisplayOption);
        io.field(13071, r.ViewComputerPlays);
        io.field(13076, r.TeamColorPbp);
        io.field(13077, r.PbpFontChoice);
        io.field(13080, r.PbpFontBold);
        io.array(13082, r.PbpFontValues);
        io.field(13085, r.NewsSetting);
        io.field(13087, r.StandingsFontSize);
        io.field(13089, r.StandingsFontValue);
        io.field(13091, r.SoundOn);
        io.field(13092, r.ReportOutput);
        io.field(13093, r.MediaInstalledMarker);
        io.field(13094, r.InstallShownMarker);
        io.array(13100, r.LeaderBoardLists);
        io.field(13102, r.RosterAllPlayers);
        io.text(13104, 3, r.LeaderHighlight);
        io.field(13107, r.LeaderPrimary);
        io.field(13108, r.LeaderSecondary);
        io.field(13110, r.MuteWhistle);
        io.field(13111, r.HomeGoalSoundsOnly);
        io.field(13112, r.RosterStatKind);
        io.field(13113, r.PbpLength);
        io.field(13114, r.ShowGoalieRating);
        io.array(13117, r.TeamReportSortColumn);
        io.array(13138, r.TeamReportSortOrder);
        io.text(13159, 50, r.PbpPhraseFile);
        io.field(13210, r.ShowUniformNumbers);
        io.field(13212, r.ScrollingPbp);
        io.field(13215, r.ReportFontSize);
        io.field(13216, r.EncyclopediaSlot);
        io.texts(13217, 20, r.EncyclopediaNames);
        io.field(13419, r.NarratorLineups);
        io.field(13420, r.NarratorValue);
        io.field(13421, r.NarratorScoring);
        io.field(13422, r.NarratorPeriodScores);
        io.field(13423, r.NarratorPenalties);
        io.field(13424, r.NarratorKeyEvents);
        io.field(13425, r.NarratorFullPbp);
        io.field(13426, r.NarratorRate);
        io.field(13427, r.BoxSectionMark);
        io.field(13428, r.BoxScoreScreenChoice);
        io.field(13429, r.BoxScoreSetting);
        io.field(13431, r.ShowShotVideo);
        io.field(13432, r.VideoDelayHuman);
        io.field(13433, r.ShotSpeed);
        io.field(13437, r.NarratorVoice);
        io.field(13440, r.ScreenLayout);
        io.field(13442, r.HorizontalPlayerLabels);
        io.field(13444, r.LockPlayerLocations);
        io.field(13446, r.GenericPhotos);
        io.field(13449, r.BorderPhotos);
        io.array(13450, r.GoaliePhotos);
        io.array(13452, r.SkaterPhotoChoice);
        io.array(13454, r.PhotoSize);
        io.field(13457, r.PuckSize);
        io.field(13459, r.NarratorOn);
        io.field(13461, r.VideoPause);
        io.field(13463, r.PuckBackColor);
        io.field(13467, r.PuckBorderColor);
        io.field(13471, r.VideoDelayComputer);
        io.field(13473, r.CardHistorySeasons);
        io.field(13475, r.CardEncyclopediaKind);
        io.field(13477, r.UniformInsteadOfPhoto);
        io.field(13479, r.ShowPeriodRecaps);
        io.field(13481, r.ShowPregameLineups);
        io.field(13483, r.GoalMusic);
        io.field(13485, r.RosterTab);
        io.field(13487, r.LeaderPictureChoice);
        io.field(13490, r.AutoplayTab);
        io.field(13491, r.AutoplayLowerTab);
        io.field(13493, r.PenaltyLeavingIce);
        io.field(13494, r.FightDisplays);
        io.field(13495, r.FaceoffDisplays);
        io.field(13496, r.ShowTurnoverIcon);
        io.field(13497, r.GoalCelebration);
        io.field(13499, r.PenaltyBoxImages);
        io.field(13501, r.PbpFontSizeChoice);
        io.field(13503, r.ChatSetting);
        io.field(13506, r.SportsmanshipInFights);
        io.array(13507, r.RosterSortColumns);
        io.field(13519, r.RosterSetting);
        io.field(13520, r.StrategyTab);
        io.field(13522, r.EncyclopediaMaxRecords);
        io.field(13525, r.EncyclopediaValue);
        io.field(13527, r.NarratorVolume);
        io.field(13528, r.SoundVolume);
        io.field(13529, r.GoalMusicVolume);
        io.field(13531, r.BoxScoreOutput);
        io.field(13532, r.RecapFileType);
        io.field(13534, r.NationalAnthem);
        io.field(13536, r.ShowScoringChances);
        io.array(13538, r.BoxScoreFormat);
        io.field(13542, r.OpeningScreenChoice);
        io.field(22844, r.CrowdVolume);
        io.field(22846, r.NarratorShots);
        io.field(22847, r.NarratorTurnovers);
        io.field(22848, r.NarratorFaceoffs);
        io.field(22851, r.ScoreboardType);
        io.field(22852, r.ScoreboardTeamName);
        io.field(22854, r.AgentMaxAge);
        io.field(22855, r.AgentMinGames);
        io.field(22856, r.AgentMinToi);
        io.field(22858, r.AgentMinToiPerGame);
        io.field(22867, r.AgentMinOffense);
        io.field(22875, r.AgentMinDefense);
        io.field(22884, r.DbMinGames);
        io.field(22885, r.DbMinToi);
        io.field(22887, r.DbMinToiPerGame);
        io.array(22895, r.DbMinSkater);
        io.field(22913, r.DbMinShootingPct);
        io.field(22921, r.DbMinShots);
        io.field(22923, r.DbMinPlusMinusSign);
        io.field(22924, r.DbMinPlusMinus);
        io.field(22926, r.DbMinGoalieGames);
        io.field(22928, r.DbMinSaves);
        io.field(22930, r.DbMinSavePct);
        io.field(22938, r.DbMaxGaa);
        io.field(22946, r.DbMinGoalieRating);
        io.field(22954, r.DbMinGoalieWins);
        io.field(22957, r.StoppageVolume);
        io.field(22959, r.OrganiserOpenSlots);
        io.text(22963, 20, r.ScreenName);
        io.field(22985, r.ZipSetting);
        io.field(22986, r.InfoPanelValue);
        io.field(22989, r.FatigueAlert);
        io.array(22991, r.PostPlayPopups);
        io.field(23002, r.PostPlayPopupClose);
        io.field(23003, r.CardCloseTipShown);
        io.field(23006, r.LeadersTab);
        io.field(23008, r.OrganiserValue);
        io.field(23011, r.InternetChat);
        io.field(23012, r.ReportViewerValue);
        io.field(23015, r.StandingsTeamName);
        io.field(23016, r.NewsletterEdition);
        io.field(23019, r.SkaterSpeed);
        io.field(23020, r.SkaterMoveStyle);
        io.field(23022, r.PlayerLabelShape);
    }
};

}  // namespace core
