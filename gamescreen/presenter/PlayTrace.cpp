/*
 * Builds one diagnostic string from the state a play leaves in the game, reading the game and the
 * league and changing neither. PlayTraceText appends row after row through a small local helper,
 * while the private functions word the numbers, teams and turnovers. The situation at the start
 * and the situation now come from separate fields, so the text can show both.
 */
#include "gamescreen/presenter/PlayTrace.h"

#include "platform/Text.h"

namespace gamescreen {

namespace {

// Numbers as the trace writes them: a blank before a number that is not negative.
std::string num(long long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// Team numbers count from 1; a number below that or past the league's list gives an empty name,
// and the row is still written.
std::string teamName(const engine::Game& g, const core::League& league, int side) {
    const int team = g.Sides.SideTeam[static_cast<std::size_t>(side)];
    if (team < 1 || static_cast<std::size_t>(team) >= league.Teams.size()) return {};
    return platform::TrimSpaces(league.Teams[static_cast<std::size_t>(team)].City);
}

const char* turnoverText(engine::TurnoverKind k) {
    switch (k) {
        case engine::TurnoverKind::Giveaway:
            return "GIVEAWAY";
        case engine::TurnoverKind::Takeaway:
            return "TAKEAWAY";
        case engine::TurnoverKind::HitTakeaway:
            return "HIT/TAKEAWAY";
        case engine::TurnoverKind::Lost:
            return "LOST";
        case engine::TurnoverKind::None:
            break;
    }
    return "";
}

}  // namespace

std::string PlayTraceText(const engine::Game& g, const core::League& league) {
    std::string t;
    // The separator goes before a row, not after it, so line("") between A and B gives A, '\r',
    // '\r', B: one blank row.
    auto line = [&t](const std::string& s) {
        if (!t.empty()) t += '\r';
        t += s;
    };
    line(teamName(g, league, 1) + " " + teamName(g, league, 2) + "  " + g.resolution.PlayStrengthText);
    line("Clockticks:" + num(g.clock.PeriodSecondsLeft));
    line("TestingPlayboxStartPlay$:" + std::string(engine::Text(g.resolution.StartSituation)));
    line("PlayResult: " + std::string(engine::Text(g.flow.PlayResult)));
    line("PlayStartedWithFaceoff:" + num(g.participants.PlayStartedWithFaceoff));
    line("FaceoffWonInOpponentZone:" + num(g.marks.OffenseZoneFaceoffWin ? 1 : 0));
    line("");
    line(g.control.PlayTraceSummary);
    line("");
    // Reading starts at index 1, and the capacity test stops a larger count from running past the
    // buffer.
    for (int n = 1; n <= g.pbp.PbpLineCount && n <= engine::kPbpLineCapacity; ++n)
        line(g.pbp.PbpLines[static_cast<std::size_t>(n)]);
    line("");
    line("New Playbox: " + std::string(engine::Text(g.flow.PlaySituation)));
    line("");
    line("AssisterTx: " + g.marks.FirstPasserName + "     Assister2Tx: " + g.marks.SecondPasserName +
         "  Shooter:" + g.ice.ActingPlayerName);
    line("");
    line(num(g.ice.SkatersOnIce[1]) + "-" + num(g.ice.SkatersOnIce[2]));
    std::string result = "Playresult:" + std::string(engine::Text(g.flow.PlayResult));
    // A turnover of None adds the dash with nothing after it.
    if (g.flow.PlayResult == engine::Word::To)
        result += std::string("-") + turnoverText(g.narration.Turnover);
    line(result);
    return t;
}

}  // namespace gamescreen
