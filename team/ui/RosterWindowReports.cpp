// The roster window's "Reports" menu: each entry builds its report from the team on show and
// hands it to the report router through the window's hooks.
#include <QMenu>
#include <QMenuBar>
#include <fstream>

#include "core/records/DraftFiles.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "team/reports/RealVsReplay.h"
#include "team/reports/RosterReports.h"
#include "team/ui/RosterWindow.h"

namespace team::ui {

namespace {

// The result points into league.Teams and is good only while that vector keeps its storage. It is
// null for a number outside 1 to 288 or beyond the loaded teams, so callers test it before use.
const core::TeamRecord* teamRecord(const core::League& league, int team) {
    if (team < 1 || team > 288 || static_cast<std::size_t>(team) >= league.Teams.size()) return nullptr;
    return &league.Teams[static_cast<std::size_t>(team)];
}

// A team number without a record gives an empty city, so a report can still be built with a blank
// name.
std::string cityOf(const core::League& league, int team) {
    const core::TeamRecord* t = teamRecord(league, team);
    return t != nullptr ? t->City : std::string();
}

// The draft's picks in draft order: the register's byte of each round and pick names the owning
// team, and the Integer of the same round and pick the player drafted with it (the draft room
// stores him there).
std::vector<DraftPick> draftPicks(const core::DraftFiles& draft) {
    std::vector<DraftPick> picks;
    // A round count above 35 is cut to 35: a header saying 40 rounds is read for rounds 1 to 35.
    const int rounds = std::min<int>(draft.DraftLogHeader.RoundCount, 35);
    for (int round = 1; round <= rounds; ++round)
        for (int pick = 1; pick <= 255; ++pick) {
            const int team = draft.DraftRegister.RegisterByte(round, pick);
            // A byte that names no team is skipped and the scan goes on, so a gap in a round does
            // not hide the picks after it. The picks kept retain their own round and pick numbers.
            if (team < 1 || team > 288) continue;
            picks.push_back({round, pick, team, draft.DraftRegister.RegisterTeamEntry(round, pick)});
        }
    return picks;
}

}  // namespace

// Each entry captures the window and reads the team when it is clicked, not when the menu is
// built, so the menu need not be rebuilt when another team is shown.
void RosterWindow::addReportsMenu(QMenuBar* menus) {
    QMenu* reports = menus->addMenu("R&eports");
    reports->addAction("Roster", this, [this] { onRosterReportChosen(); });
    reports->addAction("Salary", this, [this] { onSalaryReportChosen(); });
    reports->addAction("Draft", this, [this] { onDraftReportChosen(); });
    reports->addAction("Game Plan", this, [this] { onGamePlanReportChosen(); });
    QMenu* injuries = reports->addMenu("Injuries");
    injuries->addAction("Current", this, [this] { onCurrentInjuriesChosen(); });
    injuries->addAction("History", this, [this] { onInjuryHistoryChosen(); });
    reports->addAction("Real vs Replay", this, [this] { onRealVsReplayChosen(); });
}

// The one way out for all the reports of this menu. Without a ShowReport hook the finished lines
// are dropped and nothing is shown.
void RosterWindow::showReport(const std::string& kind, const std::vector<std::string>& lines, bool holdNews) {
    if (ReportHooks.ShowReport) ReportHooks.ShowReport(this, kind, lines, holdNews);
}

void RosterWindow::onRosterReportChosen() {
    // The team is remembered before the report goes out and put back afterwards, so a hook that
    // loads another team does not leave the roster window on it.
    const int team = load_.CurrentTeam;
    showReport("ROSTER",
               RosterReportLines(screen_->RosterGrid, screen_->tab(), cityOf(load_.league, team),
                                 load_.sides.SidePlayers[load_.CurrentSide], team),
               false);
    load_.CurrentTeam = team;
}

void RosterWindow::onSalaryReportChosen() {
    // During a game the current side decides the team. CurrentTeam is brought into line first, so
    // that the city, the players and the team number given to the report all belong to one club.
    if (load_.sides.GameInProgress) load_.CurrentTeam = load_.sides.SideTeam[load_.CurrentSide];
    const int sideTeam = load_.sides.SideTeam[load_.CurrentSide];
    showReport("SALARY",
               SalaryReportLines(cityOf(load_.league, sideTeam), load_.sides.SidePlayers[load_.CurrentSide],
                                 load_.CurrentTeam),
               true);
}

void RosterWindow::onDraftReportChosen() {
    // The files are read into a local copy for each report, so the report shows the draft as it
    // stands on disk. If they cannot be loaded the user gets the reason and no report is opened.
    core::DraftFiles draft;
    try {
        draft = core::LoadDraftFiles(teamFolder());
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()), "Draft");
        return;
    }
    std::vector<DraftSigning> signings;
    // The two arrays run in parallel: entry k of one is the team, entry k of the other the player
    // it signed. The loop length comes from the team array, so the player array must be at least
    // as long.
    for (std::size_t k = 0; k < draft.DraftLogPicks.ManualPickTeam.size(); ++k)
        signings.push_back({draft.DraftLogPicks.ManualPickTeam[k], draft.DraftLogPicks.ManualPickPlayer[k]});
    showReport("DRAFTLOG",
               DraftReportLines(cityOf(load_.league, load_.CurrentTeam), draftPicks(draft), signings,
                                load_.sides.SidePlayers[load_.CurrentSide], load_.CurrentTeam),
               true);
}

void RosterWindow::onGamePlanReportChosen() {
    showReport("GAMEPLAN", GamePlanReportLines(cityOf(load_.league, load_.CurrentTeam)), false);
}

void RosterWindow::onCurrentInjuriesChosen() {
    // The record is needed for the abbreviation only; a team number without one gives an empty
    // abbreviation and the report is still made.
    const core::TeamRecord* t = teamRecord(load_.league, load_.CurrentTeam);
    // The side on show: its players are the team's, whichever side of a game it is.
    showReport("DATABASE",
               CurrentInjuryReportLines(load_.league.Rules.LeagueRules.LeagueName,
                                        t != nullptr ? t->Abbreviation : std::string(),
                                        load_.sides.SidePlayers[load_.CurrentSide], load_.CurrentTeam,
                                        screen_->monthNames, settings_.Words.InjuryNames),
               false);
}

void RosterWindow::onInjuryHistoryChosen() {
    const std::filesystem::path file = teamFolder() / "HkInjuryHistory";
    std::error_code ec;
    // The unnamed stream creates an empty file and closes it at the end of the statement, so the
    // reading below finds a file with no lines and the report comes out without entries.
    if (!std::filesystem::exists(file, ec)) std::ofstream{file};  // a league without injuries yet
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // A file written with carriage return and line feed keeps the carriage return at the end
        // of each line where the stream does not translate it. It is taken off here; empty lines
        // are kept as lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    const core::TeamRecord* t = teamRecord(load_.league, load_.CurrentTeam);
    showReport("INJURIES",
               InjuryHistoryReportLines(load_.league.Rules.LeagueRules.LeagueName,
                                        t != nullptr ? t->Abbreviation : std::string(), lines),
               false);
}

void RosterWindow::onRealVsReplayChosen() {
    // A league can hide the real statistics, and this report would reveal them, so it stops before
    // any line is built. The same text serves as message and title.
    if (load_.league.Rules.LeagueRules.HideRealStats == 1) {
        platform::qt::dialogs().message(this, kRealStatsHiddenText, kRealStatsHiddenText);
        return;
    }
    const RosterScreen& s = *screen_;
    std::vector<int> rows;
    // ListedSlots is read from entry 1: with a count of 3 the entries 1, 2 and 3 are taken. The
    // report therefore follows the order of the players on the screen.
    for (int row = 1; row <= s.ListedSlotCount; ++row)
        rows.push_back(s.ListedSlots[static_cast<std::size_t>(row)]);
    showReport("REALVSREPLAY",
               RealVsReplayLines(cityOf(load_.league, load_.CurrentTeam), rows,
                                 load_.sides.SidePlayers[load_.CurrentSide]),
               true);
}

}  // namespace team::ui
