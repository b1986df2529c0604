/*
 * Decides which commands and windows may run while a league is open for reading only, and builds
 * the message for those that may not. Both LeavesLeagueAsItIs overloads look an id up in a fixed
 * list of permitted ids, one list for commands and one for windows. An id absent from its list
 * counts as one that changes the league, so a newly added command or window stays refused until it
 * is listed here. Nothing is stored between calls, and no file is touched.
 */
#include "shell/ReadOnlyLeague.h"

#include <algorithm>
#include <array>

namespace shell {

namespace {

using Id = MainCommandId;
using Window = MainWindowId;

// Reports write only the report file, which a league open for reading only keeps elsewhere.
constexpr std::array kReadingCommands = {
    // Reports
    Id::SkaterStatsBasic, Id::SkaterStatsExpanded, Id::ScoringReport, Id::GoalieStats, Id::SpecialTeams,
    Id::PenaltiesReport, Id::SkaterRatings, Id::GoalieRatings, Id::RealVsReplaySkaters,
    Id::RealVsReplayGoalies, Id::AdvancedMetrics, Id::Database, Id::Leaders, Id::TopPerformances,
    Id::TeamReports, Id::TeamCompare, Id::TeamVsTeamGameLogs, Id::GameRecaps, Id::GameFilms,
    Id::PlayerBoxSearch, Id::TeamBoxSearch, Id::StandingsDivision, Id::StandingsConference,
    Id::StandingsByDate, Id::PowerRankings, Id::TeamVsTeam, Id::Suspensions, Id::TeamSalaries,
    Id::TopPlayerSalaries, Id::AllStarTeams, Id::MvpAward, Id::LeaderBoards, Id::LeadersByDate,
    Id::EncyclopediaReports, Id::CurrentInjuries, Id::InjuryHistory, Id::LeagueRecords, Id::AllTimeRecords,
    Id::TeamRecords, Id::PrintTransactions, Id::Highlights, Id::QuickLeagueReport,
    // Organize: the era table is the program's, the search only reads
    Id::HistoricalEraData, Id::PlayerSearch,
    // Internet: nothing of the league
    Id::Disconnect, Id::FindIpAddress, Id::NetworkGamePort, Id::ForwardPortRouter, Id::ServiceUpdates,
    Id::ShopForSeasons, Id::VisitWebSite,
    // Setup: the program's settings and the choice of league
    Id::ActiveSeason, Id::GamePreferences, Id::SetupInstallSeason, Id::PlayByPlay, Id::CustomSounds,
    // Utilities, Install, User Mods: other folders, the media folders, the program's lists
    Id::BackupCurrentDatabase, Id::CreateBlankLeague, Id::CleanPictureFolders, Id::DeleteLeagueFolder,
    Id::EditNarratorTranslations, Id::ClearRecentSeasons, Id::InstallSeason, Id::ReinstallSounds,
    Id::ReinstallRinks, Id::ReinstallGenericLogos, Id::CreateUserImageZips, Id::InstallUserImageZips,
    // Help and the ways out
    Id::HockeyManual, Id::StrategyGuide, Id::CheckForUpdates, Id::FreeNewsletter, Id::About, Id::ExitMenu,
    // The command bar's viewers and settings
    Id::StandingsButton, Id::CompareButton, Id::TeamStatsButton, Id::LeadersButton, Id::DatabaseButton,
    Id::EncyclopediaButton, Id::LegacyButton, Id::SetupButton, Id::SeasonButton, Id::ExitButton,
    Id::CalibrationReportButton, Id::EndButton};

// Windows have an enum and a list of their own, so permitting a command does not permit a window
// of the same name: TeamVsTeam has to stand in both lists.
constexpr std::array kReadingWindows = {
    Window::About,           Window::LeagueReports,       Window::Encyclopedia,        Window::TeamReports,
    Window::PlayerSearch,    Window::PlayerGameLogSearch, Window::TeamGameLogSearch,   Window::LeadersByDate,
    Window::StandingsByDate, Window::TeamVsTeam,          Window::GameRecaps,          Window::Leaders,
    Window::LeagueChooser,   Window::SeasonInstall,       Window::CopyLeague,          Window::DeleteLeague,
    Window::GameFilmList,    Window::MediaPackageCreate,  Window::MediaPackageInstall, Window::BlankLeague,
    Window::PlayerDatabase,  Window::PlayerCard,          Window::EraAverages,         Window::PhraseEditor,
    Window::Preferences,     Window::CustomSounds,        Window::NarratorTranslation};

}  // namespace

// A linear search, so the order of the list carries no meaning and its grouping is for readers
// alone. A value that matches no entry gives false, the refusing answer.
bool LeavesLeagueAsItIs(MainCommandId command) {
    return std::find(kReadingCommands.begin(), kReadingCommands.end(), command) != kReadingCommands.end();
}

// The argument's enum type picks this overload, which consults the window list only.
bool LeavesLeagueAsItIs(MainWindowId window) {
    return std::find(kReadingWindows.begin(), kReadingWindows.end(), window) != kReadingWindows.end();
}

// The caller must ask before it writes anything, since the text states that nothing was changed.
std::string ReadOnlyRefusalText(const std::string& what, const std::string& folder) {
    // The first argument opens the sentence, so it should be a capitalized noun phrase: "Trade"
    // and "Demo" give "Trade would change the league Demo, which is open for reading only: ...".
    return what + " would change the league " + folder +
           ", which is open for reading only: its folder cannot be written. Nothing was changed. Make the "
           "folder writable, then open the league again (Setup > Active Season).";
}

}  // namespace shell
