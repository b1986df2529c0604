// Until the main window exists, the program settles its folders, opens the active league and
// prints what it loaded.
#include <cstdio>
#include <exception>
#include <string>

#include "core/DataFolders.h"
#include "core/EraTable.h"
#include "core/League.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text1252.h"

int main(int argc, char** argv) {
    try {
        const core::ProgramPaths paths = core::ResolveProgramPaths(argc, argv);
        core::DataFolders folders(paths);
        core::FolderMessages messages;
        int newsPainted = 0;
        platform::ensureFolder(paths.DataRoot);
        platform::ensureFolder(paths.ProgramFolder);
        core::WriteStatusFile(paths.DataRoot, "Open");
        core::LoadDataDrive(folders, &messages);
        core::CreateDataFolders(folders, newsPainted, &messages);
        core::LoadRecentLeagues(folders, newsPainted, &messages);

        core::EraTable era;
        core::LoadEraTable(era, folders.ProgramFolder, PELVANE_INSTALL_DIR, core::EditionYear);

        core::League league;
        core::LeagueLoadReport report = core::LoadLeague(league, folders.LeagueFolder, era);
        messages.insert(messages.end(), report.messages.begin(), report.messages.end());

        std::printf("Pelvane Hockey %d\n", core::EditionYear);
        std::printf("Program folder: %s\n", folders.ProgramFolder.c_str());
        std::printf("League folder:  %s\n", folders.LeagueFolder.c_str());
        std::printf("League:         %s (%d)\n", platform::cp1252ToUtf8(league.Rules.LeagueRules.LeagueName).c_str(),
                    league.LeagueYear());
        std::printf("Teams: %d active, schedule: %zu games, played: %zu games, players: %zu\n",
                    league.ActiveTeamCount(), league.ScheduleGames.size(), league.PlayedGames.size(),
                    league.Players.empty() ? 0 : league.Players.size() - 1);
        for (std::size_t t = 1; t < league.Teams.size(); ++t) {
            const core::TeamRecord& team = league.Teams[t];
            if (team.Active != 1) continue;
            std::printf("  %3zu %-3s %s %s\n", t, team.Abbreviation.c_str(), platform::cp1252ToUtf8(team.City).c_str(),
                        platform::cp1252ToUtf8(team.Nickname).c_str());
        }
        for (const std::string& m : messages) std::printf("Note: %s\n", platform::cp1252ToUtf8(m).c_str());
        core::WriteStatusFile(paths.DataRoot, "Closed");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Pelvane Hockey could not start: %s\n", e.what());
        return 1;
    }
}
