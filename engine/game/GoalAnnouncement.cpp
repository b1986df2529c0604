/*
 * Builds the spoken goal call piece by piece in GoalSpeechText, which is cleared first. The kind
 * of goal comes from comparing the two sides' skaters on the ice, and the names and goal counts
 * from the player records. The scorer's goals must already include this one, since the counts are
 * read as they stand.
 */
#include "engine/game/GoalAnnouncement.h"

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace engine {

namespace {

constexpr int kHatTrick = 3;

void appendNumberAndName(std::string& s, const core::PlayerRecord& p, const char* numberLead) {
    const std::string number = platform::TrimSpaces(p.UniformNumber);
    if (NumberIsSaid(number)) {
        s += numberLead;
        s += number;
        s += " , ";
    }
    s += ' ';
    s += platform::TrimSpaces(p.FirstName);
    s += ' ';
    s += platform::TrimSpaces(p.LastName);
    s += " , ";
}

}  // namespace

bool NumberIsSaid(const std::string& uniformNumber) {
    const std::string t = platform::TrimSpaces(uniformNumber);
    if (t.empty()) return false;
    // The two zero texts are tested by themselves because they fail the test for a number above 0.
    return platform::LeadingNumber(t) > 0 || t == "0" || t == "00";
}

void BuildGoalAnnouncement(GameContext& ctx) {
    Game& g = ctx.game;
    std::string& s = g.announce.GoalSpeechText;
    s.clear();
    // An invalid PuckSide falls back to side 1.
    const int off = play::ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int def = play::OtherSide(off);
    s += platform::TrimSpaces(play::SideTeamRecord(ctx, off).City);
    // Four defending skaters against five attackers make a power play goal, five against four a
    // shorthanded one.
    if (g.ice.SkatersOnIce[def] < g.ice.SkatersOnIce[off])
        s += " power play goal by ";
    else if (g.ice.SkatersOnIce[def] > g.ice.SkatersOnIce[off])
        s += " goal scored shorthanded by  ";
    else
        s += " goal scored by  ";
    const core::PlayerRecord& scorer = play::Player(g, off, g.ice.ActingSlot);
    appendNumberAndName(s, scorer, " , number ");
    // Only a count of exactly 3 is called; a fourth goal gets no such words.
    if (scorer.stats(3).Goals == kHatTrick) s += " that's a hat trick and ";
    s += " number ";
    s += platform::NumText(scorer.stats(2).Goals);
    s += g.Sides.PlayoffGame ? " of the playoffs , " : " o the season , ";
    const auto& assists = g.marks.PasserSlots;
    if (assists[0] > 0) {
        s += " assisted by ";
        appendNumberAndName(s, play::Player(g, off, assists[0]), "  number ");
    }
    if (assists[1] > 0) {
        s += " and by ";
        appendNumberAndName(s, play::Player(g, off, assists[1]), "  number ");
    }
    s += " time of the goal ";
}

}  // namespace engine
