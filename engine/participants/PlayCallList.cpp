// The rows of the play-call list: one per attacking position with the position, the short
// name, the spot, the puck or the chance stars and the two shooting ratings; a position that
// cannot be chosen at this manpower is a row of dashes. The game screen shows the rows.
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"

namespace engine {

using namespace participants;

namespace {

constexpr std::string_view kPositionCodes[] = {"", "LW", " C", "RW", "LD", "RD", "XA"};
constexpr std::string_view kSpotNames[] = {"", "Behind", "Screen", "In", "Mid", "Out"};
constexpr std::string_view kStars[] = {"    ", "*   ", "**  ", "*** "};
constexpr int kDashes = 99;

void appendRating(std::string& s, int rating) {
    if (rating > 10) {
        s += "10+";
        return;
    }
    char buf[8];
    const int n = std::snprintf(buf, sizeof buf, "%d", rating);
    s.append(buf, static_cast<std::size_t>(n > 0 ? n : 0));
}

void appendPadded(std::string& s, std::string_view text, std::size_t width) {
    const std::size_t n = text.size() < width ? text.size() : width;
    s.append(text.substr(0, n));
    s.append(width - n, ' ');
}

// Positions the side's manpower leaves out of the play-call choice.
bool unavailablePosition(const GameContext& ctx, int side, int pos) {
    const Game& g = ctx.game;
    const int s = g.ice.SkatersOnIce[side];
    const bool bothThree = g.ice.SkatersOnIce[1] == 3 && g.ice.SkatersOnIce[2] == 3;
    if (s == 4) return pos == 2;
    if (s == 3 && !bothThree) return pos == 1 || pos == 3;
    if (bothThree) {
        const int formation =
            ctx.league.Plans[static_cast<std::size_t>(g.Sides.SideTeam[side])].ThreeOnThreeChoice;
        if (formation == 1) return pos == 2 || pos == 5;
        if (formation == 2) return pos == 2 || pos == 3;
    }
    return false;
}

}  // namespace

void FillPlayCallList(GameContext& ctx) {
    Game& g = ctx.game;
    g.participants.PlayCallListEnabled = 1;
    if (!noZoomTarget(g) || g.modes.FastMode == 1) return;
    const int A = g.flow.PuckSide;
    if (!validSide(A)) return;
    ctx.participants.SettleChanceStars(ctx);
    g.participants.PlayCallLineCount = 0;
    g.participants.PlayCallListSelected = -1;
    const int last = 5 + (g.ice.ExtraAttacker[A] == 1 ? 1 : 0);
    for (int p = 1; p <= last; ++p) {
        const int slot = slotAt(g, A, p);
        const core::PlayerRecord& pl = player(g, A, slot);
        std::string& text = g.participants.PlayCallTexts[static_cast<std::size_t>(p - 1)];
        text.clear();
        // Behind the net or screening a player has no chance of his own, whether or not the
        // manpower lets him be chosen.
        const int spot = g.ice.SpotCodes[static_cast<std::size_t>(p)];
        auto& stars = g.participants.ChanceStars[static_cast<std::size_t>(p)];
        if (p != g.ice.ChosenSlot && (spot == 1 || spot == 2)) stars = 0;
        if (unavailablePosition(ctx, A, p)) {
            text.append(kDashes, '-');
        } else {
            text += kPositionCodes[p];
            text += ' ';
            appendPadded(text, pl.ShortName, 10);
            text += ' ';
            appendPadded(text, spot >= 1 && spot <= 5 ? kSpotNames[spot] : std::string_view(), 6);
            text += "  ";
            if (p == g.ice.ChosenSlot) {
                text += "Puck";
            } else {
                if (stars == 0 && noStick(g, A, slot)) {
                    text += "NS! ";
                } else if (stars >= 0 && stars <= 3) {
                    text += kStars[stars];
                }
            }
            text += ' ';
            appendRating(text, pl.ScoringInRating);
            text += '/';
            appendRating(text, pl.ScoringOutRating);
        }
        std::string& line = g.participants.PlayCallLines[static_cast<std::size_t>(p - 1)];
        line.clear();
        line += static_cast<char>('0' + p);
        line += ' ';
        line += text;
        g.participants.PlayCallLineCount = p;
    }
    SelectPuckHolderRow(g);
}

void SelectPuckHolderRow(Game& g) {
    g.participants.PlayCallListSelected = -1;
    const int A = g.flow.PuckSide;
    if (!validSide(A)) return;
    const int listed = 5 + (g.ice.ExtraAttackerOnIce[A] * g.ice.ExtraAttacker[A] == 1 ? 1 : 0);
    for (int p = 1; p <= listed; ++p)
        if (p == g.ice.ChosenSlot && g.participants.PlayCallLineCount >= p - 1)
            g.participants.PlayCallListSelected = g.ice.ChosenSlot - 1;
}

}  // namespace engine
