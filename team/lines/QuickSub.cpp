/*
 * Offers replacements for one on-ice position and writes the chosen slot straight into the live
 * game state. Open stores the position and the undo values, then DisplaySubs refills the candidate
 * lists from scratch; Substitute and OkMessage rely on what these two left behind, so Open comes
 * first. Since the pull state and the on-ice slots in s.game change at once, Cancel has to write
 * old values back. CandidateSlots, CandidateKeys and Lines share one index, which is also the list
 * line the user picks.
 */
#include "team/lines/QuickSub.h"

#include <utility>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace team {

namespace {

// Ratings are kept in tenths: 87 prints as "8.7" and 100 as "10.0", while 101 and above print as "
// 10+", also four characters wide.
std::string rating(int v) { return v > 100 ? " 10+" : platform::FormatNumber(v / 10.0, "#0.0"); }

std::string positions(const core::PlayerRecord& p, bool withDefence) {
    std::string text;
    if (p.PlaysLeftWing == 1) text += "LW";
    if (p.PlaysCenter == 1) text += " C";
    if (p.PlaysRightWing == 1) text += " RW";
    if (withDefence && p.PlaysDefense == 1) text += " D";
    // A player without left wing starts with a blank, so " C RW" becomes "C RW". The empty test
    // must come first: with no position found, find_first_not_of returns npos and substr would
    // throw.
    text = platform::TrimChars(text, " ").empty() ? "" : text.substr(text.find_first_not_of(' '));
    // Pads or cuts to seven characters, the length of "LW C RW", so the names after it line up.
    text.resize(7, ' ');
    return text;
}

}  // namespace

void QuickSub::Open(int position) {
    QuickSubPosition = position;
    const int side = s.side();
    // Both values are saved before DisplaySubs runs, because for position 6 it overwrites the pull
    // state.
    SavedExtraAttacker = s.game.ExtraAttacker[side];
    SavedGoalieSlot = s.game.OnIceSlots[side][6];
    if (position == 6 && (s.game.ExtraAttacker[side] == 0 || s.game.ExtraAttacker[side] == 1))
        PullGoalie = s.game.ExtraAttacker[side] == 1;
    DisplaySubs();
}

void QuickSub::DisplaySubs() {
    const int side = s.side();
    // The box must reach the pull state before the loop, as `pulled` decides whether goalies or
    // forwards are offered.
    if (QuickSubPosition == 6) s.game.ExtraAttacker[side] = PullGoalie ? 1 : 0;
    const int pulled = s.game.ExtraAttacker[side];
    CandidateSlots.clear();
    CandidateKeys.clear();
    Lines.clear();
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = s.player(slot);
        if (!s.onTeam(slot)) continue;
        // One nonzero status in these tables, or an InactiveMark of 99, is enough to keep a player
        // off the list.
        if (s.game.GameInjuryStatus[side][slot] != 0 || s.game.MisconductSeconds[side][slot] != 0 ||
            s.game.PenaltyBoxSeconds[side][slot] != 0 || s.load.sides.AvailableFlags[side][slot] != 0 ||
            s.game.MisconductFlags[side][slot] != 0 || s.game.PenaltyReturnState[side][slot] != 0 ||
            p.InactiveMark == 99)
            continue;
        const bool lw = p.PlaysLeftWing == 1, c = p.PlaysCenter == 1, rw = p.PlaysRightWing == 1,
                   d = p.PlaysDefense == 1, g = p.PlaysGoal == 1;
        bool fits = false;
        // Positions 1 to 5 accept a skater of whatever position and leave suitability to the sort
        // key; an extra attacker must be able to play forward.
        if (QuickSubPosition <= 5)
            fits = lw || c || rw || d;
        else if (pulled == 0)
            fits = g;
        else if (pulled == 1)
            fits = lw || c || rw;
        if (!fits) continue;
        bool onIce = false;
        for (int pos = 1; pos <= 6; ++pos)
            if (s.game.OnIceSlots[side][pos] == slot) onIce = true;
        // This also drops the current holder of the position, so after Substitute the list is out
        // of date until DisplaySubs runs again.
        if (onIce) continue;
        int key = 0;
        if (QuickSubPosition <= 3) {
            const bool natural[] = {false, lw, c, rw};
            const bool related[] = {false, rw, lw, lw};
            // For centre, a pure centre rated 75 gets 10000 + 75 + 1000 + 10000 = 21075, while a
            // left wing who also plays defence and is rated 90 gets 10000 + 90 + 100 = 10190.
            key = 10000 + p.OffenseRating;
            if (natural[QuickSubPosition])
                key += 1000;
            else if (related[QuickSubPosition])
                key += 100;
            if (!d) key += 10000;
        } else if (QuickSubPosition <= 5) {
            key = 1000 + p.DefenseRating + (d ? 10000 : 0);
        } else {
            // The two bases differ harmlessly, since one pass lists either goalies or extra
            // attackers and does not mix them.
            key = pulled == 0 ? 1000 + p.GoalieRating : 10000 + p.OffenseRating;
        }
        CandidateSlots.push_back(slot);
        CandidateKeys.push_back(key);
    }
    // The exchange sort the list has always used (its ties are part of the order).
    for (std::size_t i = 0; i < CandidateSlots.size(); ++i)
        for (std::size_t j = i; j < CandidateSlots.size(); ++j)
            if (CandidateKeys[i] < CandidateKeys[j]) {
                // Keys and slots are swapped together so that an index keeps meaning the same
                // player in both.
                std::swap(CandidateKeys[i], CandidateKeys[j]);
                std::swap(CandidateSlots[i], CandidateSlots[j]);
            }
    const bool hide = s.load.league.Rules.LeagueRules.HideRealStats == 1;
    for (int slot : CandidateSlots) {
        const core::PlayerRecord& p = s.player(slot);
        const bool goalieInNet = QuickSubPosition == 6 && pulled == 0;
        std::string line = goalieInNet ? "G" : positions(p, QuickSubPosition <= 5);
        std::string name =
            platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName) + std::string(25, ' ');
        // The 25 blanks added to the name guarantee that this cut yields exactly 17 characters,
        // even for a short name.
        line += " " + name.substr(0, 17);
        std::string energy = std::to_string(s.game.PlayerEnergy[side][slot]);
        if (energy.size() < 3) energy.insert(0, 3 - energy.size(), ' ');
        line += " " + energy + "  ";
        // Hidden stats remove only the ratings; energy stays, and the order still follows the
        // ratings.
        if (!hide) {
            if (QuickSubPosition <= 5)
                line += " Off: " + rating(p.OffenseRating) + "   Def: " + rating(p.DefenseRating) +
                        "   FO: " +
                        (p.FaceoffRating > 100 ? std::string(" 10+")
                                               : platform::FormatNumber(p.FaceoffRating, "#0"));
            else if (!goalieInNet)
                line += " Off: " + rating(p.OffenseRating) + "   Def: " + rating(p.DefenseRating);
            else
                line += "Goalie: " + (p.GoalieRating > 100
                                          ? std::string("10+")
                                          : platform::FormatNumber(p.GoalieRating / 10.0, "#0.0"));
        }
        Lines.push_back(line);
    }
}

bool QuickSub::Substitute(int index) {
    if (index < 0 || index >= static_cast<int>(CandidateSlots.size())) return false;
    s.game.OnIceSlots[s.side()][QuickSubPosition] = CandidateSlots[static_cast<std::size_t>(index)];
    return true;
}

std::string QuickSub::OkMessage() const {
    if (QuickSubPosition != 6) return {};
    const int slot = s.game.OnIceSlots[s.side()][6];
    // The range test precedes the player lookup, so an empty slot 0 counts as no goalie and is
    // refused when the box is off.
    const bool goalie = slot >= 1 && slot <= core::kSideSlots && s.player(slot).PlaysGoal == 1;
    if (PullGoalie && goalie) return "You Must Select An Extra Attacker!";
    if (!PullGoalie && !goalie) return "You Must Select A Goalie!";
    return {};
}

// Only position 6 and the pull state are put back; a skater placed at positions 1 to 5 stays
// there.
void QuickSub::Cancel() {
    s.game.ExtraAttacker[s.side()] = SavedExtraAttacker;
    s.game.OnIceSlots[s.side()][6] = SavedGoalieSlot;
}

}  // namespace team
