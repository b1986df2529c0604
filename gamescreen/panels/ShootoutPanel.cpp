/*
 * Supplies three separate parts of the shootout display: the tally grid, the captions on the rink
 * markers and the shooter's picture. The grid can be built in any situation, while the captions
 * and the picture are worked out only for a shootout or penalty shot outside fast mode. Those two
 * find their players through playerAt, whose null result means that a caption stays as it was or
 * that no photo is given.
 */
#include "gamescreen/panels/ShootoutPanel.h"

#include "gamescreen/rink/RinkModel.h"
#include "platform/Numbers.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace gamescreen {

GridModel ShootoutGrid(const engine::Game& g, const core::League& league) {
    GridModel m;
    m.cells.assign(3, std::vector<std::string>(11));
    m.fixedRows = 1;
    // The shares add up to 1: 0.26 for the team, nine rounds of 0.07 and 0.11 for the total. A
    // change in the number of rounds must rebalance them.
    m.columnShares = {0.26, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.11};
    for (int side = 1; side <= 2; ++side) {
        const int team = g.Sides.SideTeam[static_cast<std::size_t>(side)];
        if (team >= 1 && static_cast<std::size_t>(team) < league.Teams.size())
            m.cells[static_cast<std::size_t>(side)][0] =
                platform::TrimSpaces(league.Teams[static_cast<std::size_t>(team)].City);
    }
    const int round = g.flow.ShootoutRound;
    // The window slides once the rounds outgrow it: in round 11 the offset is 2 and the columns
    // show rounds 3 to 11.
    const int offset = round <= kShootoutGridRounds ? 0 : round - kShootoutGridRounds;
    for (int c = 1; c <= kShootoutGridRounds; ++c) {
        const int r = offset + c;
        m.cells[0][static_cast<std::size_t>(c)] = " " + std::to_string(r);
        for (int side = 1; side <= 2; ++side) {
            char mark = 0;
            // The test keeps the index inside the stored rounds. Later ones still get their number
            // in the header, but their mark stays 0 and shows as a blank.
            if (r <= engine::kShootoutRounds)
                mark = g.control.ShootoutResults[static_cast<std::size_t>(r)][static_cast<std::size_t>(side)];
            m.cells[static_cast<std::size_t>(side)][static_cast<std::size_t>(c)] =
                mark != 0 ? std::string(" ") + mark : " ";
        }
    }
    m.cells[0][10] = "Tot";
    for (int side = 1; side <= 2; ++side)
        m.cells[static_cast<std::size_t>(side)][10] =
            "  " + std::to_string(g.flow.ShootoutGoals[static_cast<std::size_t>(side)]);
    return m;
}

}  // namespace gamescreen

namespace gamescreen {

namespace {

using engine::Word;

std::size_t shootoutPanelAt(int i) { return static_cast<std::size_t>(i); }

// Gives null when the side or the slot is out of range, so callers must test the result. The
// pointer refers to the record inside the game and is not a copy.
const core::PlayerRecord* playerAt(const engine::Game& g, int side, int slot) {
    if (side < 1 || side > 2 || slot < 1 || slot > core::kSideSlots) return nullptr;
    return &g.Sides.SidePlayers[shootoutPanelAt(side)][shootoutPanelAt(slot)];
}

// The braces build a text of exactly two characters, "JT" for Jorund Tarrenby; parentheses would
// mean a count and a character instead. An empty name gives a blank.
std::string initials(const core::PlayerRecord& p) {
    return {p.FirstName.empty() ? ' ' : p.FirstName.front(), p.LastName.empty() ? ' ' : p.LastName.front()};
}

std::string tenths(int stored) { return platform::FormatNumber(stored / 10.0, "#0.0"); }

// Style 1 and unlisted styles give the initials. With the extra attacker on, style 0 shows the
// offense rating, since a goalie rating would say nothing of a skater in position 6.
std::string goalieText(const core::PlayerRecord& p, int style, bool extraAttacker) {
    switch (style) {
        case 0:
            return tenths(extraAttacker ? p.OffenseRating : p.GoalieRating);
        case 2:
            return platform::TrimSpaces(p.UniformNumber);
        case 3:
            return "G";
        case 4:
            return platform::TrimSpaces(p.LastName);
        default:
            return initials(p);
    }
}

// The shooter stands in no on-ice position, so "Position" shows his initials.
std::string shooterText(const core::PlayerRecord& p, int style) {
    switch (style) {
        case 0:
            return tenths(p.OffenseRating);
        case 2:
            return platform::TrimSpaces(p.UniformNumber);
        case 4:
            return platform::TrimSpaces(p.ShortName);
        default:
            return initials(p);
    }
}

}  // namespace

void ShowShootoutCaptions(RinkModel& m, const RinkInputs& in) {
    const engine::Game& g = in.game;
    const Word s = g.flow.PlaySituation;
    if (g.modes.FastMode || (s != Word::Shootout && s != Word::PenaltyShot)) return;
    const int orientation = m.settings.RinkOrientation;
    for (int side = 1; side <= 2; ++side) {
        const core::PlayerRecord* p = playerAt(g, side, g.ice.OnIceSlots[shootoutPanelAt(side)][6]);
        if (p == nullptr) continue;
        // Each side has six markers, so side 1's goalie is marker 6 and side 2's is marker 12.
        MarkerLabel& label = m.label(6 * side);
        if (orientation == 0)
            label.Caption = goalieText(*p, m.settings.MarkerCaptionStyle,
                                       g.ice.ExtraAttacker[shootoutPanelAt(side)] == 1);
        else if (orientation == 1)
            label.Caption = platform::TrimSpaces(p->ShortName);
    }
    if (orientation == 0)
        if (const core::PlayerRecord* p = playerAt(g, g.flow.PuckSide, g.ice.ActingSlot))
            m.label(1).Caption = shooterText(*p, m.settings.MarkerCaptionStyle);
    // This runs even if no player was found: marker 1 is still placed and shown, with the caption
    // it had.
    MarkerLabel& shooter = m.label(1);
    // Half the label's width is taken off to centre it: a label 40 wide in a picture 800 wide
    // starts at 380. Its top edge, not its middle, sits at half the height.
    shooter.Left = m.PictureWidth / 2 - shooter.Width / 2;
    shooter.Top = m.PictureHeight / 2;
    CentreShape(m, 1);
    shooter.Visible = m.shape(1).Visible = true;
}

ShootoutPictures ShootoutShooterPicture(const engine::Game& g, double imageScale,
                                        const std::filesystem::path& photoFolder) {
    ShootoutPictures pictures;
    const Word s = g.flow.PlaySituation;
    if (g.modes.FastMode || (s != Word::Shootout && s != Word::PenaltyShot)) return pictures;
    // Set before the player is looked up, so the boxes show even when no shooter or photo is
    // found.
    pictures.shown = true;
    const core::PlayerRecord* p = playerAt(g, DrawnOffenseSide(g), g.ice.ActingSlot);
    if (p == nullptr) return pictures;
    // Found whatever its size: a file too short to be a picture still counts as found.
    constexpr platform::PictureKinds kShooterPhotos{
        {platform::PictureKind::Bitmap, platform::PictureKind::Jpeg}, platform::JpegEndings::JpgOrJpeg};
    const auto file = platform::FindPhotoFile(photoFolder, p->PhotoName, {0, 0, kShooterPhotos});
    if (!file) return pictures;
    pictures.penaltyShotCopies = true;
    std::error_code error;
    const auto bytes = std::filesystem::file_size(*file, error);
    // The error must be tested as well as the size, because a failed file_size returns the largest
    // possible value, which would pass as a long file.
    if (error || bytes <= 10) return pictures;
    pictures.photo = true;
    pictures.file = *file;
    // The ratio is turned over: a scale of 1.25 gives 0.8. Zero or less keeps the default of 1 and
    // avoids a division by zero.
    if (imageScale > 0) pictures.widthPerHeight = 1 / imageScale;
    return pictures;
}

}  // namespace gamescreen
