// Until the main window exists, the program settles its folders, opens the active league and
// prints what it loaded.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/Session.h"
#include "platform/Text1252.h"

int main(int argc, char** argv) {
    core::Session session;
    try {
        std::vector<std::string> messages;
        core::StartSession(session, core::ResolveProgramPaths(argc, argv), PELVANE_INSTALL_DIR, messages);
        const core::League& league = session.league;
        std::printf("Pelvane Hockey %d\n", core::EditionYear);
        std::printf("Program folder: %s\n", session.program.Folders.ProgramFolder.c_str());
        std::printf("League folder:  %s\n", league.LeagueFolder.c_str());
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
        core::CloseSession(session);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Pelvane Hockey could not start: %s\n", e.what());
        if (!session.program.Paths.DataRoot.empty()) core::CloseSession(session);
        return 1;
    }
}
