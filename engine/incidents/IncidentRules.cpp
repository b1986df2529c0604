/*
 * Gives the penalty, fight and injury routines their shared figures and text buffers. The line
 * helpers return references into the game's own buffers, so callers build their text in place, and
 * CurrentLine refers to whatever line NewLine added last.
 */
#include "engine/incidents/IncidentRules.h"

#include <cstdio>

#include "platform/Bytes.h"

namespace engine::incidents {

namespace {
constexpr std::size_t kTeamFightsAt = 1172;  // the team record's fights of the season (16-bit)
}

int TeamFights(const core::TeamRecord& team) {
    // A record too short to hold both bytes of the figure counts as no fights.
    if (team.raw.size() < kTeamFightsAt + 2) return 0;
    return platform::getI16(team.raw.data(), kTeamFightsAt);
}

double TopFightRate(const Game& g, int side) {
    double best = 0;
    // Position 6 is left out, so a goalie never sets the top rate.
    for (int pos = 1; pos <= 5; ++pos) {
        const int slot = g.ice.OnIceSlots[side][pos];
        if (slot > 0 && FightRate(g, side, slot) > best) best = FightRate(g, side, slot);
    }
    return best;
}

// Strips blanks only, and the result still points into the caller's text.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string& NewLine(Game& g, int side) {
    const int n = g.pbp.NewPbpLine();
    g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = side;
    std::string& line = g.pbp.PbpLines[static_cast<std::size_t>(n)];
    line.clear();
    return line;
}

std::string& CurrentLine(Game& g) { return g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)]; }

std::string& NewSummaryLine(Game& g) {
    std::string& line = g.pbp.EventSummaryLines[static_cast<std::size_t>(g.pbp.NewEventSummaryLine())];
    line.clear();
    return line;
}

void AppendNumber(std::string& out, long long n, bool blank) {
    char buf[24];
    // A negative number gets no blank: -2 gives "-2" either way.
    const int len = std::snprintf(buf, sizeof buf, blank && n >= 0 ? " %lld" : "%lld", n);
    out.append(buf, static_cast<std::size_t>(len > 0 ? len : 0));
}

// The rules hold offsets, so a stored 1 means a two-minute minor and a stored 3 a five-minute
// major.
int MinorMinutes(const GameContext& ctx) { return ctx.rules().MinorLength + 1; }
int MajorMinutes(const GameContext& ctx) { return ctx.rules().MajorLength + 2; }

int MisconductSecondsOf(const GameContext& ctx) {
    switch (ctx.rules().MisconductLength) {
        case 1:
            return 300;
        case 3:
            return 1200;
        default:
            return 600;  // "Game Only" and "10:00"
    }
}

}  // namespace engine::incidents
