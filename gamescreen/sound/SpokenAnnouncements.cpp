/*
 * Builds the welcome as one string, appended in the order it is spoken: arena, matchup, road
 * lineup, home lineup. Side 1 is the road team and side 2 the home team, both for the team records
 * and for the players on the ice. The game and league are only read, so the text reflects the
 * lineups at the moment of the call.
 */
#include "gamescreen/sound/SpokenAnnouncements.h"

#include "engine/game/GoalAnnouncement.h"
#include "engine/game/OnIce.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

// Arena names shorter than this are not said.
constexpr std::size_t kShortestArena = 5;

// Indexed by position 1 to 6; entry 0 is a filler. Entry 5 joins the second defenceman to the
// first.
constexpr const char* kLongPositions[7] = {
    "", " at leftwing ", " at center ", " at rightwing ", " on defense ", " and ", " and in goal "};

const core::TeamRecord& teamOf(const engine::Game& g, const core::League& league, int side) {
    // Static, so the reference returned for a team index outside the league stays valid after the
    // call.
    static const core::TeamRecord empty{};
    const int team = g.Sides.SideTeam[side];
    if (team < 0 || static_cast<std::size_t>(team) >= league.Teams.size()) return empty;
    return league.Teams[static_cast<std::size_t>(team)];
}

void appendSide(std::string& s, const engine::Game& g, int side, LineupAnnouncement kind) {
    const bool full = kind == LineupAnnouncement::Long;
    for (int pos = 1; pos <= 6; ++pos) {
        const int slot = engine::play::OnIce(g, side, pos);
        // An unfilled position adds nothing, not even its position words.
        if (slot <= 0) continue;
        const core::PlayerRecord& p = engine::play::Player(g, side, slot);
        // Short takes just the joining words of positions 5 and 6, as in "Smith , and Jones , and
        // in goal Brown".
        if (full)
            s += kLongPositions[pos];
        else if (pos >= 5)
            s += kLongPositions[pos];
        s += "  ";
        const std::string number = platform::TrimSpaces(p.UniformNumber);
        if (full && engine::NumberIsSaid(number)) s += " , number " + number + " , ";
        if (full)
            s += " " + platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName) + " , ";
        else
            s += " " + platform::TrimSpaces(p.LastName) + " , ";
    }
}

}  // namespace

std::string BuildStartingLineupAnnouncement(const engine::Game& g, const core::League& league,
                                            LineupAnnouncement kind) {
    if (kind == LineupAnnouncement::None) return {};
    const core::TeamRecord& road = teamOf(g, league, 1);
    const core::TeamRecord& home = teamOf(g, league, 2);
    const std::string roadCity = platform::TrimSpaces(road.City);
    const std::string roadNick = platform::TrimSpaces(road.Nickname);
    const std::string homeCity = platform::TrimSpaces(home.City);
    const std::string homeNick = platform::TrimSpaces(home.Nickname);
    const std::string arena = platform::TrimSpaces(home.Arena);

    // Measured after trimming: a four-character arena is left out, a five-character one is said.
    std::string s = arena.size() < kShortestArena ? "welcome to  tonight's game between "
                                                  : "welcome to " + arena + " for tonight's game between ";
    // A team whose city and nickname match is named once, without "the".
    s += roadCity == roadNick ? roadCity + " and  " : " the " + roadCity + " " + roadNick + " and  ";
    s += homeCity == homeNick ? homeCity + " , " : " the " + homeCity + " " + homeNick + " , ";
    s += " and now time for tonight's starting lineups , ";
    s += " first for ";
    s += roadCity == roadNick ? roadCity + " , " : " the visiting " + roadCity + " " + roadNick + " , ";
    appendSide(s, g, 1, kind);
    s += " , and now for ";
    s += homeCity == homeNick ? homeCity + " , " : " the home  " + homeCity + " " + homeNick + " , ";
    appendSide(s, g, 2, kind);
    return s;
}

}  // namespace gamescreen
