/*
 * Builds the data for the hover panel over a line or pair name. BuildLineupPanel derives the
 * strength from the skaters on the ice, has LineupUnit turn it and the column into a unit number,
 * and then looks up each place's player for name, rating text and photo. The same pass sums the
 * ratings and energy from which the averages are made. Nothing in the game or league is changed.
 */
#include "gamescreen/panels/LineupPanel.h"

#include <map>
#include <sstream>

#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

constexpr int kRatingCap = 100;  // tenths: above 10.0 the panel writes "10+"

std::string tenths(int byte) { return platform::FormatNumber(byte / 10.0, "##0.0"); }

// The unit as the game plays it (the line grids show the same): the rebuilt units, not the
// plan's memberships, which miss the players filled in for the injured and the scratched.
int memberSlot(const engine::Game& g, bool forwards, int unit, int side, int position) {
    const auto u = static_cast<std::size_t>(unit), s = static_cast<std::size_t>(side),
               p = static_cast<std::size_t>(position);
    return forwards ? g.units.LineSlots[u][s][p] : g.units.PairSlots[u][s][p];
}

// A number as the panel writes it: a blank before a value that is not negative, no trailing zeros.
std::string numberText(double v) {
    // The stream's default format gives 93 as " 93" and -2.5 as "-2.5", and keeps six significant
    // digits, so 87.123456 becomes " 87.1235".
    std::ostringstream out;
    out << v;
    return (v < 0 ? "" : " ") + out.str();
}

// The panel's photos: JPEG or bitmap only.
constexpr platform::PictureKinds kLineupPhotos{{platform::PictureKind::Jpeg, platform::PictureKind::Bitmap}};

}  // namespace

int LineupUnit(const std::string& strength, int column) {
    // Each row holds the units for columns 4, 6, 8 and 10, with 0 where the strength has fewer.
    // Strengths not listed, such as "6-5", have no unit at all.
    static const std::map<std::string, std::array<int, 4>> kUnits{
        {"5-5", {1, 2, 3, 4}},     {"5-4", {7, 8, 9, 10}},   {"5-3", {7, 8, 9, 10}},
        {"4-5", {11, 12, 13, 14}}, {"4-3", {17, 18, 19, 0}}, {"4-4", {20, 21, 0, 0}},
        {"3-5", {15, 16, 0, 0}},   {"3-4", {15, 16, 0, 0}},  {"3-3", {22, 23, 0, 0}},
    };
    const auto it = kUnits.find(strength);
    // Odd columns must be refused, as the halving below would otherwise read column 5 as column 4.
    // Column 8 at "5-4" gives index (8 - 4) / 2 = 2 and so unit 9.
    if (it == kUnits.end() || column < 4 || column > 10 || column % 2 != 0) return 0;
    return it->second[static_cast<std::size_t>((column - 4) / 2)];
}

std::string LineupRatingText(const core::PlayerRecord& p, bool forwards, bool hideRealStats, double energy) {
    std::string text;
    if (!hideRealStats) {
        // Ratings are in tenths: 52 reads "5.2", 100 still reads "10.0", and 101 becomes "10+".
        text += p.OffenseRating > kRatingCap ? "Offense 10+" : "Offense " + tenths(p.OffenseRating);
        text += p.DefenseRating > kRatingCap ? "\rDefense: 10+" : "\rDefense " + tenths(p.DefenseRating);
        if (forwards) text += "\rFaceoff" + platform::NumText(p.FaceoffRating);
        text += "\r";
    }
    return text + "Fatigue" + numberText(energy);
}

bool LineupPhotoUsable(const std::string& rawField) {
    // The name is checked without its surrounding blanks, the "*" in the field as stored. A field
    // that holds a path is refused.
    const std::string name = platform::TrimSpaces(rawField);
    return platform::IsPictureName(name, kLineupPhotos) && rawField.find('*') == std::string::npos &&
           platform::isBareFileName(name);
}

LineupPanel BuildLineupPanel(const engine::Game& g, const core::League& league, bool forwards, int column,
                             const std::string& unitName, bool hideRealStats,
                             const std::filesystem::path& photoFolder) {
    LineupPanel panel;
    // Both sides are used as indexes just as they are, so they must be 1 or 2 when this is called,
    // and SideTeam must name a team in the league.
    const int side = g.flow.PuckSide, other = g.flow.DefendingSide;
    const core::TeamRecord& team =
        league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[static_cast<std::size_t>(side)])];
    panel.caption = " " + platform::TrimSpaces(team.City) + " " + platform::TrimSpaces(unitName) + " ";
    const std::string strength = std::to_string(g.ice.SkatersOnIce[static_cast<std::size_t>(side)]) + "-" +
                                 std::to_string(g.ice.SkatersOnIce[static_cast<std::size_t>(other)]);
    const int unit = LineupUnit(strength, column);
    // Leaves a panel with only its caption. Since the listed strengths have 3 to 5 own skaters,
    // passing this point also means that the divisor n for a line is 1 to 3 and never 0.
    if (unit == 0) return panel;
    panel.hasUnit = true;
    static constexpr const char* kLinePositions[] = {"", "LW", "C", "RW"};
    static constexpr const char* kPairPositions[] = {"", "LD", "RD"};
    const int places = forwards ? 3 : 2;
    double offence = 0, passing = 0, defence = 0, sportsmanship = 0, energy = 0;
    for (int p = 1; p <= places; ++p) {
        const int slot = memberSlot(g, forwards, unit, side, p);
        // An empty place stays hidden and adds nothing to the sums, but n is not reduced for it,
        // so it pulls the averages down.
        if (slot < 1) continue;
        const core::PlayerRecord& r =
            g.Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
        const double e =
            g.energy.PlayerEnergy[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
        LineupMember& m = panel.members[static_cast<std::size_t>(p)];
        m.shown = true;
        m.position = forwards ? kLinePositions[p] : kPairPositions[p];
        m.name = platform::TrimSpaces(r.FirstName) + " " + platform::TrimSpaces(r.LastName);
        m.ratings = LineupRatingText(r, forwards, hideRealStats, e);
        if (LineupPhotoUsable(r.PhotoName))
            m.photoFile = platform::FindPhotoFile(photoFolder, r.PhotoName, {11, 0, kLineupPhotos})
                              .value_or(std::filesystem::path{});
        offence += r.OffenseRating;
        passing += r.PassingRating;
        defence += r.DefenseRating;
        sportsmanship += r.SportsmanshipRating;
        energy += e;
    }
    // A line divides by the forwards its strength puts on the ice, empty places included.
    const double n = forwards ? g.ice.SkatersOnIce[static_cast<std::size_t>(side)] - 2 : 2;
    auto avg = [](double v) { return platform::FormatNumber(v, "##0.0") + "  "; };
    // Offense and defense are divided by 10 because they are stored in tenths: 52 + 61 + 46 = 159,
    // over 3 forwards 53, shown as 5.3. Passing and sportsmanship are shown on their stored scale.
    // When real statistics are hidden these four stay empty and only the energy average is filled.
    if (!hideRealStats) {
        panel.averages[0] = avg(offence / n / 10);
        panel.averages[1] = avg(passing / n);
        panel.averages[2] = avg(defence / n / 10);
        panel.averages[3] = avg(sportsmanship / n);
    }
    panel.averages[4] = avg(energy / n);
    return panel;
}

}  // namespace gamescreen
