/*
 * Turns the panel name chosen on the opening screen into painted cells. PaintNewsPanel works on
 * the tables SetNews leaves in the session's league and in the menu state, so the news has to be
 * gathered before a panel is painted. The team panels use those tables and the length of the
 * scores file. The leader panels, "Snapshot" and "The Best" also read the player file again, first
 * to put stored photo names back and then, where needed, to compute all-star teams and awards.
 */
#include "shell/LeaderPanels.h"

#include <algorithm>

#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "shell/BestPanel.h"
#include "shell/LeaderLists.h"
#include "shell/NewsData.h"
#include "shell/SnapshotPanel.h"
#include "shell/TeamStatisticsPanel.h"

namespace shell {

namespace {

// When no length is found the result is 0, which is below the 10 that "The Best" asks for before
// it computes awards.
std::uintmax_t scoresLength(const core::League& league) {
    return platform::existingFileLength(platform::findInFolder(league.LeagueFolder, core::kScoresFileName))
        .value_or(0);
}

// A default photo name that a painting gives a leader lives in memory for that painting only:
// every painting starts again from the names the player file holds, so a picture under the
// default name is never taken for a player's own photo. Combined records are not in the file.
void restoreStoredPhotoNames(core::PlayerTable& players, const core::LeaguePlayers& stored) {
    // Records start at index 1. An empty file table must give 0 here, because size() - 1 on it
    // would wrap to a huge unsigned number.
    const std::size_t last = std::min(players.Count(), stored.empty() ? 0 : stored.size() - 1);
    for (std::size_t i = 1; i <= last; ++i) {
        if (i < players.IsMergedRecord.size() && players.IsMergedRecord[i] == 1) continue;
        players.Players[i].PhotoName = stored[i].PhotoName;
    }
}

}  // namespace

bool IsLeaguePanel(const std::string& choice) {
    for (const char* name : kLeaderPanelNames)
        if (choice == name) return true;
    return false;
}

PanelPaint PaintNewsPanel(core::Session& session, MainMenuState& state, const NewsPanelInputs& in) {
    core::League& league = session.league;
    LeaderInputs leaders;
    leaders.league = &league;
    leaders.players = &state.Players;
    leaders.grid = &state.News.PlayerGrid;
    leaders.kind = state.News.NewsStatsKind;
    leaders.photoFolder = session.program.Folders.PhotoFolder;
    leaders.imageScale = league.Rules.ImageScale;

    LeaderPanel panel{};
    const bool leaderPanel = LeaderPanelOf(in.choice, panel);
    // Team panels and unknown names leave here, before the player file is read; an unknown name
    // gets a bare PanelPaint of the same geometry.
    if (!leaderPanel && in.choice != "Snapshot" && in.choice != "The Best")
        return in.choice == "Team Statistics" || in.choice == "Team - Offense" ||
                       in.choice == "Team - Defense"
                   ? DisplayOpeningTeams(in.geometry,
                                         {&league, &state.News.TeamGrid, in.choice, scoresLength(league)})
                   : PanelPaint(in.geometry);
    const core::LeaguePlayers filePlayers = core::readLeaguePlayers(league.LeagueFolder);
    restoreStoredPhotoNames(state.Players, filePlayers);
    if (leaderPanel) return DisplayLeaderPanel(panel, in.geometry, leaders);
    if (in.choice == "Snapshot") {
        reports::AllStarTables allStars;
        // For kind 1 the tables stay empty but are still passed on.
        if (leaders.kind != 1)
            allStars = reports::ComputeAllStarTeams(filePlayers, league.Players, league.Teams);
        SnapshotPanelInputs s{leaders, &state.News.TeamGrid, in.standingsTop, &allStars};
        return DisplayOpeningSnapshot(in.geometry, s);
    }
    // "The Best"
    const season::Top40Table top40 = season::ReadTop40FileIfPresent(league.LeagueFolder);
    BestInputs b;
    b.league = &league;
    b.players = &state.Players;
    b.top40 = &top40;
    b.played = &league.PlayedGames;
    b.scoresLength = scoresLength(league);
    reports::AllStarTables allStars;
    reports::AwardRanking mvp{};
    if (b.scoresLength >= 10) {
        allStars = reports::ComputeAllStarTeams(filePlayers, league.Players, league.Teams);
        mvp = reports::ComputeLeagueMvp(filePlayers, league.Players, league.Teams);
    }
    // The inputs hold addresses of locals, so those locals must live until DisplayOpeningBest
    // returns.
    b.allStars = &allStars;
    b.mvp = &mvp;
    return DisplayOpeningBest(in.geometry, b);
}

}  // namespace shell
