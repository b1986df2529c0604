/*
 * Gathers what the coach tab shows for the side that has the puck. CoachPanelSide decides whether
 * a panel is due at all, and both RepairCoachPanelTactics and BuildCoachPanel ask it first and do
 * nothing on 0. The repair changes the game's tactics, while building only reads the game and
 * returns plain data. LinePotentialLine stands apart: it does not ask CoachPanelSide, so its text
 * is made for computer sides too.
 */
#include "gamescreen/panels/CoachPanel.h"

#include <algorithm>

#include "engine/game/StoredFlags.h"
#include "platform/Numbers.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

using platform::colours::Black;
constexpr Colour kRed = platform::Rgb(255, 0, 0);

// One decimal, halves rounded away from zero as every rating the window shows is; a bare
// printf rounds an exact half such as 4.25 down to the even digit.
std::string oneDecimal(double v) { return platform::FormatNumber(v, "#0.0"); }

// Null when the side has no team in the league; number 0 counts as none. The pointer refers into
// league.Teams and holds only as long as that vector is not changed.
const core::TeamRecord* teamOf(const engine::Game& g, const core::League& league, int side) {
    const int t = g.Sides.SideTeam[static_cast<std::size_t>(side)];
    if (t < 1 || static_cast<std::size_t>(t) >= league.Teams.size()) return nullptr;
    return &league.Teams[static_cast<std::size_t>(t)];
}

// Offers the side's own players who are available, uninjured and not goalies, and for forwardsOnly
// also leaves out anyone who plays defense. Players with equal short names stay in slot order
// because the sort is stable.
ShadowList shadowList(const engine::Game& g, const core::WordTables* words, int side, bool forwardsOnly,
                      int stored) {
    const auto s = static_cast<std::size_t>(side);
    std::vector<int> slots;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[s][static_cast<std::size_t>(slot)];
        if (p.TeamNumber != g.Sides.SideTeam[s] ||
            g.Sides.AvailableFlags[s][static_cast<std::size_t>(slot)] != 0 || p.InjuryReturnMonth != 0 ||
            p.PlaysGoal != 0 || (forwardsOnly && p.PlaysDefense != 0))
            continue;
        slots.push_back(slot);
    }
    // By the stored short names, character codes deciding (upper case before lower case).
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
        return g.Sides.SidePlayers[s][static_cast<std::size_t>(a)].ShortName <
               g.Sides.SidePlayers[s][static_cast<std::size_t>(b)].ShortName;
    });
    // rows and rowSlots grow together, so a row number always leads back to its roster slot;
    // "None" takes row 0 with slot 0.
    ShadowList list;
    list.rows.push_back("None");
    list.rowSlots.push_back(0);
    for (int slot : slots) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[s][static_cast<std::size_t>(slot)];
        list.rows.push_back(platform::TrimSpaces(p.ShortName) + " " + PositionSuffix(p, words));
        list.rowSlots.push_back(slot);
    }
    // With rowSlots {0, 4, 9}, a stored 9 selects row 2, a stored 0 selects "None", and a stored 7
    // gives -1 because that player is not on offer.
    if (stored < 1) {
        list.selected = 0;
    } else {
        const auto at = std::find(list.rowSlots.begin(), list.rowSlots.end(), stored);
        list.selected = at == list.rowSlots.end() ? -1 : static_cast<int>(at - list.rowSlots.begin());
    }
    return list;
}

}  // namespace

std::string PositionSuffix(const core::PlayerRecord& p, const core::WordTables* words) {
    static constexpr std::array<const char*, 4> stock = {"", "LW", "C", "RW"};
    // The word table's code wins when there is a table and its entry is not empty; otherwise the
    // built-in one is used. "F", "D" and "G" are fixed and do not come from the table.
    auto code = [&](std::size_t k) {
        return words && !words->PositionCodes[k].empty() ? platform::TrimSpaces(words->PositionCodes[k])
                                                         : std::string(stock[k]);
    };
    std::string s;
    const std::array<int, 4> flags = {0, p.PlaysLeftWing, p.PlaysCenter, p.PlaysRightWing};
    for (std::size_t k = 1; k <= 3; ++k)
        if (flags[k] == 1) s += " " + code(k);
    // This overwrites the text so far, so it must run before D and G are appended. A player with
    // all three forward flags and defense goes from " LW C RW" to "F" to "F D".
    if (flags[1] == 1 && flags[2] == 1 && flags[3] == 1) s = "F";
    if (p.PlaysDefense == 1) s += " D";
    if (p.PlaysGoal == 1) s += " G";
    return platform::TrimSpaces(s);
}

int CoachPanelSide(const engine::Game& g) {
    const int s = g.flow.PuckSide >= 1 && g.flow.PuckSide <= 2 ? g.flow.PuckSide : 1;
    const auto si = static_cast<std::size_t>(s);
    if (g.modes.FastMode || g.Sides.SideControl[si] == "C") return 0;
    // A NetLocalSide of 0 sets no limit; a positive one hides the panel whenever the other side
    // decides.
    if (g.start.NetLocalSide > 0 && g.start.NetLocalSide != s) return 0;
    // This test also keeps RepairCoachPanelTactics from filling defaults into tactics that are not
    // loaded yet.
    if (g.tactics.SideDefensiveDepth[si] < 1) return 0;
    return s;
}

bool RepairCoachPanelTactics(engine::Game& g) {
    const int s = CoachPanelSide(g);
    if (s == 0) return false;
    const auto si = static_cast<std::size_t>(s), oi = static_cast<std::size_t>(3 - s);
    auto& t = g.tactics;
    // The copy serves the comparison at the end. A further repaired value must be added there too,
    // or the caller would not hear of its change.
    const engine::TacticsState before = t;
    if (t.SideDzAggressiveness[si] == 0) t.SideDzAggressiveness[si] = 3;
    // Forecheck is the only value forced into a range, so 0 becomes 1 and 9 becomes 7; for the
    // others just 0 is replaced.
    t.SideForecheck[si] = std::clamp(t.SideForecheck[si], 1, 7);
    if (t.SideOffenseZoneSetting[si] == 0) t.SideOffenseZoneSetting[si] = 1;
    // Depends on the skaters on the ice at this moment: a 0 stays at even strength and is replaced
    // by the first call made while the side is shorthanded.
    if (g.ice.SkatersOnIce[si] < g.ice.SkatersOnIce[oi] && t.SidePkDzAggressiveness[si] == 0)
        t.SidePkDzAggressiveness[si] = 3;
    return t.SideDzAggressiveness[si] != before.SideDzAggressiveness[si] ||
           t.SideForecheck[si] != before.SideForecheck[si] ||
           t.SideOffenseZoneSetting[si] != before.SideOffenseZoneSetting[si] ||
           t.SidePkDzAggressiveness[si] != before.SidePkDzAggressiveness[si];
}

std::optional<CoachPanel> BuildCoachPanel(const engine::Game& g, const core::League& league,
                                          const core::WordTables* words,
                                          const std::array<ColouredText, 3>& teamLabels,
                                          const std::filesystem::path& photoFolder) {
    const int s = CoachPanelSide(g);
    if (s == 0) return std::nullopt;
    const int o = 3 - s;
    const auto si = static_cast<std::size_t>(s), oi = static_cast<std::size_t>(o);
    const core::TeamRecord* own = teamOf(g, league, s);
    const core::TeamRecord* other = teamOf(g, league, o);
    // Both teams are needed, since the compare rows below read the opponent's record as well.
    if (!own || !other) return std::nullopt;

    CoachPanel c;
    c.side = s;
    const int mine = g.ice.SkatersOnIce[si], theirs = g.ice.SkatersOnIce[oi];
    c.strength = mine > theirs   ? ColouredText{" Power Play ", kRed, platform::colours::White}
                 : mine < theirs ? ColouredText{" Penalty Kill ", kRed, platform::colours::White}
                                 : ColouredText{" Even Strength ", Black, platform::colours::White};
    c.coachName = platform::TrimSpaces(own->CoachName);
    const std::string photo = c.coachName + ".jpg";
    c.coachPhotoTip = " " + photo + " ";
    // A coach's name from the records is a bare file name inside the photo folder, and a
    // picture of 10 bytes or less is no picture.
    c.coachPhoto = platform::FindPhotoFile(photoFolder, photo).value_or(std::filesystem::path{});
    const std::string city = platform::TrimSpaces(own->City);
    c.offenseFrame = city + " Offense";
    c.defenseFrame = city + " Defense";
    // Row 1 is the own team and row 2 the opponent, but labels and ratings are stored by side.
    // When side 2 decides, row 1 takes index 2 and row 2 takes index 1.
    for (int r = 1; r <= 2; ++r) {
        const int x = r == 1 ? s : o;
        const auto xi = static_cast<std::size_t>(x);
        const ColouredText& label = teamLabels[xi];
        const core::TeamRecord& team = *(r == 1 ? own : other);
        const auto ri = static_cast<std::size_t>(r);
        c.compareAbbrev[ri] = {platform::TrimSpaces(team.Abbreviation), label.fore, label.back};
        c.compareOffense[ri] = {"Off:" + oneDecimal(g.marks.UnitOffenseRating[xi]), label.fore, label.back};
        c.compareDefense[ri] = {"Def:" + oneDecimal(g.marks.UnitDefenseRating[xi]), label.fore, label.back};
    }
    // Targets are listed from the opponent's roster, yet both stored choices are looked up under
    // the own side, which made them.
    for (std::size_t p = 1; p <= 2; ++p) {
        c.shadowTargets[p] = shadowList(g, words, o, true, g.marks.ShadowTargets[p][si]);
        c.shadowPlayers[p] = shadowList(g, words, s, false, g.marks.ShadowPlayers[p][si]);
    }
    return c;
}

LinePotential LinePotentialLine(const engine::Game& g, const core::League& league, std::string_view prompt) {
    const int offense = g.flow.PuckSide >= 1 && g.flow.PuckSide <= 2 ? g.flow.PuckSide : 1;
    // Sets the attacking side's offense against the other side's defense and forecheckers.
    // PlayPotential is the same whichever side is passed.
    auto line = [&](int attack, const char* defGap) {
        const auto a = static_cast<std::size_t>(attack), d = static_cast<std::size_t>(3 - attack);
        return "Potential " + oneDecimal(g.flow.PlayPotential) + "     Off-" +
               oneDecimal(g.marks.UnitOffenseRating[a]) + defGap + "Def-" +
               oneDecimal(g.marks.UnitDefenseRating[d]) + "   Fore-" +
               std::to_string(g.tactics.SideForecheckers[d]);
    };
    LinePotential out;
    out.text = line(offense, "   ");
    const std::string trimmed = platform::TrimSpaces(std::string(prompt));
    const int caller = g.control.ContinueBoxSide;
    // The prompt is trimmed first so that trailing blanks do not defeat the match. With side 1
    // deciding and side 2 calling, the line then shows side 2's offense against side 1's defense.
    if (trimmed.ends_with("make line changes.") && !engine::IsFaceoff(g.flow.PlaySituation) &&
        caller != offense && (caller == 1 || caller == 2)) {
        out.text = line(caller, "  ");
        // The colored copy is taken after the text has been replaced. If the caller has no team in
        // the league, the new text stays and colours remains unset.
        if (const core::TeamRecord* team = teamOf(g, league, caller))
            out.colours = ColouredText{out.text, DisplayColour(team->HomeForeColor),
                                       DisplayColour(team->HomeBackColor)};
    }
    return out;
}

}  // namespace gamescreen
