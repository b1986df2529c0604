/*
 * Compares players' listed positions with the faceoffs they took and their special-teams minutes,
 * and either reports the doubtful ones or clears the centre flag. The faceoff report and the
 * centre removal work on the whole player file and take minutes from the recorded ice time. The
 * check-up instead loads one active team after another and uses games times estimated minutes per
 * game, so its rates can differ from theirs. Small functions judge a single record, and the tool
 * functions loop over records, gather report lines and save only where a flag was cleared.
 */
#include "tools/dev/PositionChecks.h"

#include <algorithm>

#include "core/league/PlayerTable.h"
#include "core/records/PlayerFile.h"
#include "core/teamload/SaveTeam.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "tools/dev/ImportCommon.h"
#include "tools/dev/TeamSide.h"

namespace tools {

namespace {

// Faceoffs taken, won and lost together: the checks ask how often a player stands at the dot, not
// how well he does there.
int faceoffs(const core::StatBlockRecord& s) { return s.FaceoffsWon + s.FaceoffsLost; }
// Special-teams seconds as whole minutes, halves up.
long long roundedMinutes(std::int32_t seconds) { return platform::IntPart(seconds / 60.0 + 0.5); }
std::string num(long long v) { return platform::NumText(v); }

// The fixed width of 20 makes the player names after the city start in the same column.
std::string cityField(const core::TeamRecord& t) {
    std::string c = t.City.substr(0, 20);
    c.resize(20, ' ');
    return c;
}

bool wing(const core::PlayerRecord& p) { return p.PlaysRightWing == 1 || p.PlaysLeftWing == 1; }

// A number's report text right-aligned in four characters (cut to its last four).
std::string fourWide(long long v) {
    std::string t = platform::NumText(v);
    if (t.size() < 4) t.insert(0, 4 - t.size(), ' ');
    return t.substr(t.size() - 4);
}

// Moves the line on to `column` (counted from 1); a line already there gets one blank.
void toColumn(std::string& line, std::size_t column) {
    if (line.size() + 1 < column)
        line.resize(column - 1, ' ');
    else
        line += ' ';
}

// The row index is the section number that FaceoffReportSections returns, so the order here and
// the numbers pushed there must stay in step.
const char* const kSectionHeadings[4][2] = {
    {"Listed ONLY as CENTER but with low faceoff totals.",
     "Need a LW/RW designation, faceoffs to low for C only!"},
    {"Listed CENTER AND WING but with low faceoff totals.", "Remove CENTER position?"},
    {"NOT listed at CENTER but with higher faceoff totals.", "Add CENTER position?"},
    {"Listed at ALL FORWARD.", "Just check them out"}};

}  // namespace

double MinutesPlayed(const core::PlayerRecord& p) {
    return p.Stats[core::PlayerRecord::kindIndex(1)].IceSeconds / 60.0;
}

// 900 faceoffs in 1200 minutes give 45. A record without minutes gives 0, which looks like a very
// low rate, so callers that judge the rate test the minutes first.
double FaceoffsPer60(const core::PlayerRecord& p) {
    const core::StatBlockRecord& r = p.Stats[core::PlayerRecord::kindIndex(1)];
    const double minutes = MinutesPlayed(p);
    return minutes > 0 ? faceoffs(r) * 60 / minutes : 0;
}

// Sections 0, 1 and 2 exclude one another, but 3 can join 1: a player listed at all three forward
// positions with 200 minutes and 5 faceoffs has a rate of 1.5 and appears under both.
std::vector<int> FaceoffReportSections(const core::PlayerRecord& p) {
    std::vector<int> in;
    if (!detail::onATeam(p) && p.TeamNumber != core::kFreeAgentCode) return in;
    const double minutes = MinutesPlayed(p);
    // The limit is strict: a record with exactly 50 minutes is left out, as too little play to
    // judge a rate.
    if (minutes > 50) {
        // Only past the minutes test, so no record divides by zero minutes.
        const double rate = FaceoffsPer60(p);
        if (p.PlaysCenter == 1 && !wing(p) && rate < 20) in.push_back(0);
        if (p.PlaysCenter == 1 && wing(p) && rate < 3) in.push_back(1);
        if (p.PlaysCenter == 0 && wing(p) && rate > 5) in.push_back(2);
    }
    if (minutes > 150 && p.PlaysCenter == 1 && p.PlaysRightWing == 1 && p.PlaysLeftWing == 1) in.push_back(3);
    return in;
}

std::string FaceoffReportLine(const core::PlayerRecord& p, const core::TeamTable& teams) {
    std::string line = platform::TrimSpaces(p.LastName) + "," + platform::TrimSpaces(p.FirstName);
    toColumn(line, 25);
    if (detail::onATeam(p)) {
        std::string a = teams[static_cast<std::size_t>(p.TeamNumber)].Abbreviation.substr(0, 3);
        a.resize(3, ' ');
        line += a;
    } else {
        line += "FA";
    }
    toColumn(line, 33);
    const core::StatBlockRecord& r = p.Stats[core::PlayerRecord::kindIndex(1)];
    line += "TOI:" + fourWide(platform::IntPart(MinutesPlayed(p))) + "   FO:" + fourWide(faceoffs(r)) +
            "   FO/60: " + platform::FormatNumber(FaceoffsPer60(p), "0.0");
    return line;
}

// Reads the players afresh from the league folder and changes nothing. The table is walked once
// for each section, so a player in two sections is listed twice and each section keeps the file's
// order.
ToolOutcome FaceoffPositionReport(const TeamToolTarget& target, DevPrompter& /*prompter*/) {
    ToolOutcome out;
    const core::LeaguePlayers players = core::readLeaguePlayers(target.League.LeagueFolder);
    out.ReportLines = {"Players To Check:", ""};
    for (int section = 0; section < 4; ++section) {
        if (section > 0) out.ReportLines.insert(out.ReportLines.end(), 2, std::string());
        out.ReportLines.push_back(kSectionHeadings[section][0]);
        out.ReportLines.push_back(kSectionHeadings[section][1]);
        out.ReportLines.emplace_back();
        for (std::size_t n = 1; n < players.size(); ++n) {
            const std::vector<int> in = FaceoffReportSections(players[n]);
            if (std::find(in.begin(), in.end(), section) != in.end())
                out.ReportLines.push_back(FaceoffReportLine(players[n], target.League.Teams));
        }
    }
    return out;
}

// The minutes test also keeps out records whose rate is 0 only because they have no minutes. At
// 120 minutes, 5 faceoffs give 2.5 and cost the flag, while 6 give exactly 3 and keep it.
bool LosesCentreForFewFaceoffs(const core::PlayerRecord& p) {
    return MinutesPlayed(p) >= 100 && FaceoffsPer60(p) < 3 && p.PlaysCenter == 1 && wing(p);
}

ToolOutcome RemoveCentreForFewFaceoffs(const TeamToolTarget& target, DevPrompter& /*prompter*/) {
    ToolOutcome out;
    core::LeaguePlayers players = core::readLeaguePlayers(target.League.LeagueFolder);
    bool changed = false;
    for (std::size_t n = 1; n < players.size(); ++n) {
        core::PlayerRecord& p = players[n];
        if (!LosesCentreForFewFaceoffs(p)) continue;
        // The test above requires a wing flag, so the player still has a forward position after
        // this. His centre places go too, or the depth charts would still name him at a position
        // he no longer plays.
        p.PlaysCenter = 0;
        p.CentreDepth = 0;
        p.PowerPlayForwardDepth2 = 0;  // the power-play centre chart
        p.PenaltyKillDepth[1] = 0;     // the penalty-kill centre chart
        changed = true;
    }
    // The whole player file is rewritten, so this is skipped when no record changed.
    if (changed) {
        core::saveLeaguePlayers(target.League.LeagueFolder, players);
        out.Written = true;
    }
    return out;
}

std::vector<std::string> CheckUpFindings(core::PlayerRecord& p, const CheckUpContext& c) {
    std::vector<std::string> found;
    const core::StatBlockRecord& real = detail::real(p);
    const bool wing = p.PlaysRightWing == 1 || p.PlaysLeftWing == 1;
    if (c.GamesTimesMinutes > 0) {
        // With 82 games at 15 minutes the base is 1230 minutes: 30 faceoffs give a rate of about
        // 1.46 and a centre-wing is listed, while 8 give about 0.39 and his centre flag is cleared
        // without a finding.
        const double rate = faceoffs(real) / c.GamesTimesMinutes * 60;
        if (rate > 30 && p.PlaysCenter == 0) found.push_back(" HIGH faceoff stats but not a CENTER?");
        if (wing && p.PlaysCenter == 1 && rate < 2) {
            if (rate >= 0.5)
                found.push_back(" LOW faceoff stats but listed as a CENTER?");
            else
                p.PlaysCenter = 0;
        }
        // A centre without a wing flag is only listed, never cleared, since he would be left with
        // no forward position. He also needs 100 minutes, which the centre-wing test does not ask
        // for.
        if (p.PlaysCenter == 1 && rate < 2 && c.GamesTimesMinutes >= 100 && !wing)
            found.push_back(" LOW faceoff stats but listed ONLY as a CENTER? Position change?");
    }
    // Rounding comes before the limits: 5970 seconds are 99.5 minutes, count as 100 and pass the
    // first-unit test, while 5969 count as 99 and do not.
    const long long pp = roundedMinutes(real.PowerPlaySeconds);
    const long long pk = roundedMinutes(real.ShortHandedSeconds);
    // A first-unit player is expected to have 100 minutes and a second-unit player 75; one who
    // stands on both is held to 100.
    if ((pp < 100 && c.FirstPowerPlay) || (pp < 75 && c.SecondPowerPlay))
        found.push_back(" Power Play TOI:" + num(pp));
    // Beyond three power-play goals, fewer than ten minutes per goal is doubtful: 8 goals with 70
    // minutes are listed, with 80 they are not.
    if (real.PowerPlayGoals > 3 && pp < 10LL * real.PowerPlayGoals)
        found.push_back(" " + num(real.PowerPlayGoals) + "PP Goals but only" + num(pp) + " PP TOI");
    if ((pk < 100 && c.FirstPenaltyKill) || (pk < 75 && c.SecondPenaltyKill))
        found.push_back(" Penalty Kill TOI:" + num(pk));
    return found;
}

ToolOutcome CheckUpReport(const TeamToolTarget& target, DevPrompter& /*prompter*/) {
    ToolOutcome out;
    out.ReportLines = {"Players To Check:", ""};
    detail::TeamSide side(target);
    core::GameSides& s = side.sides;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const core::TeamRecord& team = target.League.Teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        side.loadTeam(t);
        bool changed = false;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            core::PlayerRecord& p = side.player(slot);
            if (p.TeamNumber != t) continue;
            const auto sl = static_cast<std::size_t>(slot);
            // A unit can hold the player as a forward or as a defenceman, so both tables are
            // asked. Units 7 and 8 are the power plays and 11 and 12 the penalty kills, the
            // numbers ImportPositionsAndDepth fills.
            auto inUnit = [&](std::size_t unit) {
                return s.LineMembership[unit][1][sl] != 0 || s.PairMembership[unit][1][sl] != 0;
            };
            CheckUpContext c;
            c.GamesTimesMinutes = detail::real(p).GamesPlayed * s.IceMinutesPerGame[1][1][sl];
            c.FirstPowerPlay = inUnit(7);
            c.SecondPowerPlay = inUnit(8);
            c.FirstPenaltyKill = inUnit(11);
            c.SecondPenaltyKill = inUnit(12);
            const std::string who = cityField(team) + " " + platform::TrimSpaces(p.FirstName) + " " +
                                    platform::TrimSpaces(p.LastName);
            // CheckUpFindings may clear the flag in the record itself, so the old value must be
            // taken before the call.
            const std::uint8_t centre = p.PlaysCenter;
            for (const std::string& f : CheckUpFindings(p, c)) out.ReportLines.push_back(who + f);
            changed = changed || p.PlaysCenter != centre;
        }
        out.ReportLines.emplace_back();
        // Only a cleared centre flag is news for the files; a team without one is left as it is.
        if (changed) {
            core::SaveTeam(side.load);
            out.Written = true;
        }
    }
    return out;
}

}  // namespace tools
