/*
 * Builds the shooter's panel as plain data from the game state, the league and the player's
 * record. BuildShooterPanel first turns away situations, slots and teams it cannot show, then
 * fills the parts that both kinds of shot share. A shootout or penalty shot takes its picture and
 * breakaway rating and returns early; the offensive-zone shot goes on to the scoring ratings, the
 * goalie and the covering defender. The checks must stay ahead of the rest, as later lines index
 * arrays by the values checked.
 */
#include "gamescreen/panels/ShooterPanel.h"

#include <cstddef>

#include "engine/game/GameWords.h"
#include "gamescreen/rink/RinkMarkers.h"
#include "platform/Numbers.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

using engine::Word;
using platform::NumText;
using platform::TrimSpaces;

std::size_t shooterAt(int i) { return static_cast<std::size_t>(i); }

// The number's text (a blank before one of zero and above) right-aligned in `width`, keeping
// its rightmost characters when it is longer.
std::string field(const std::string& text, std::size_t width) {
    // Cutting from the left drops the number's leading blank first: " 100" in a width of 3 gives
    // "100".
    if (text.size() >= width) return text.substr(text.size() - width);
    return std::string(width - text.size(), ' ') + text;
}

// The words' own code for a position wins over the stock one unless it is empty. A position
// outside 1..6 gives an empty text.
std::string positionText(const ScreenInputs& in, int chosen) {
    const engine::Game& g = in.game;
    static const std::array<const char*, 7> stock = {"", "LW", "C", "RW", "LD", "RD", "G"};
    std::string text;
    if (chosen >= 1 && chosen <= 6)
        text = in.words && !in.words->PositionCodes[shooterAt(chosen)].empty()
                   ? in.words->PositionCodes[shooterAt(chosen)]
                   : stock[shooterAt(chosen)];
    const Word s = g.flow.PlaySituation;
    // The order of these three steps decides the result: a penalty shot loses its position code
    // but can still get "XA" for position 6, while the last step empties the text in a shootout
    // whatever was chosen.
    if (s == Word::Shootout || s == Word::PenaltyShot) text.clear();
    if (chosen == 6) text = "XA";
    if (s == Word::Shootout) text.clear();
    return text;
}

// The position the acting player holds when none was chosen from the list.
int chosenPosition(const engine::Game& g, int side) {
    if (g.ice.ChosenSlot != 0) return g.ice.ChosenSlot;
    for (int p = 1; p <= 6; ++p)
        if (g.ice.OnIceSlots[shooterAt(side)][shooterAt(p)] == g.ice.ActingSlot) return p;
    // He holds none of the six positions. positionText turns 0 into an empty text, and the trim
    // around the shooter's line then drops the blank left before it.
    return 0;
}

bool showsUniform(const std::string& number) {
    const std::string n = TrimSpaces(number);
    if (n.empty()) return false;
    // Zero is a real uniform number only when written "0" or "00"; other texts must start with a
    // number above zero.
    return n == "0" || n == "00" || platform::LeadingNumber(n) > 0;
}

// Ratings are stored in tenths: 75 reads "7.5" and 100 reads "10.0", but from 101 on the text is
// "10+".
std::string shooterTenths(int stored) {
    return stored > 100 ? std::string("10+") : platform::FormatNumber(stored / 10.0, "#0.0");
}

}  // namespace

// The widths 3, 4, 4, 4, 4, 5 and 6 add up to the 30 characters of the header in stats[0], so the
// columns line up only in a fixed-width font and only while both are changed together.
std::string ShooterStatsLine(const core::StatBlockRecord& b) {
    std::string line = field(NumText(b.GamesPlayed), 3) + field(NumText(b.Goals), 4) +
                       field(NumText(b.Assists), 4) + field(NumText(b.Goals + b.Assists), 4) +
                       field(NumText(b.PenaltyMinutes), 4) + field(NumText(b.PlusMinus), 5);
    // Testing the shots first avoids a division by zero. With no shots or no goals the percentage
    // is left off and the line ends after 24 characters; 3 goals on 12 shots add "  25.0".
    if (b.ShotsOnGoal >= 1 && b.Goals * 100.0 / b.ShotsOnGoal > 0)
        line += field(platform::FormatNumber(b.Goals * 100.0 / b.ShotsOnGoal, "##0.0"), 6);
    return line;
}

ShooterPanel BuildShooterPanel(const ScreenInputs& in, const std::filesystem::path& photoFolder) {
    const engine::Game& g = in.game;
    ShooterPanel panel;
    const Word s = g.flow.PlaySituation;
    if (s != Word::OffenseShooter && s != Word::Shootout && s != Word::PenaltyShot) return panel;
    // A finished game has no shooter to call a play for, though its last situation stays.
    if (g.flow.GameOver) return panel;
    const int side = DrawnOffenseSide(g);
    const int slot = g.ice.ActingSlot;
    const int team = g.Sides.SideTeam[shooterAt(side)];
    // Each return up to here hands back the default panel, whose `shown` is false. Past this point
    // the slot and the team number are valid indexes.
    if (slot < 1 || slot > core::kSideSlots || team < 1 || shooterAt(team) >= in.league.Teams.size())
        return panel;
    const core::PlayerRecord& p = g.Sides.SidePlayers[shooterAt(side)][shooterAt(slot)];
    const core::TeamRecord& t = in.league.Teams[shooterAt(team)];
    const Colour fore = DisplayColour(t.HomeForeColor), back = DisplayColour(t.HomeBackColor);

    panel.shown = true;
    panel.side = side;
    panel.oneOnOne = s != Word::OffenseShooter;
    std::string line = TrimSpaces(TrimSpaces(p.FirstName) + " " + TrimSpaces(p.LastName) + " " +
                                  positionText(in, chosenPosition(g, side)));
    // The number goes in front only when the preference is exactly 1; without a setup record the
    // line starts with the name.
    if (in.setup && in.setup->ShowUniformNumbers == 1 && showsUniform(p.UniformNumber))
        line = TrimSpaces(p.UniformNumber) + " " + line;
    panel.shooter = {line, fore, back};
    panel.nickname = {TrimSpaces(t.Nickname), fore, back};
    panel.abbreviation = {TrimSpaces(t.Abbreviation), fore, back};
    panel.stats[0] = {"", " GP   G Ast Pts PIM  +/-    S%"};
    const std::array<const char*, 4> kinds = {"", "Real", "Replay", "Game"};
    for (int k = 1; k <= 3; ++k)
        panel.stats[shooterAt(k)] = {kinds[shooterAt(k)], ShooterStatsLine(p.stats(k))};

    const bool generic = in.setup && in.setup->GenericPhotos == 1;
    // This branch returns by itself, so scoringLines and defendedBy stay empty for a shootout or
    // penalty shot.
    if (panel.oneOnOne) {
        // The one-on-one takes a bitmap or a JPEG of any length; the generic face stands in only
        // for such a file that is empty, any other name keeps the team's picture.
        constexpr platform::PictureKinds kinds{{platform::PictureKind::Bitmap, platform::PictureKind::Jpeg},
                                               platform::JpegEndings::LastFour};
        if (const auto photo = platform::FindPhotoFile(photoFolder, p.PhotoName, {1, 0, kinds})) {
            panel.picture = ShooterPanel::Picture::Photo;
            panel.photo = *photo;
        } else if (generic && platform::FindPhotoFile(photoFolder, p.PhotoName, {0, 0, kinds})) {
            panel.picture = ShooterPanel::Picture::Generic;
        }
        // One on one the word and the rating stand two blanks apart; the user's own penalty
        // shot has its panel built after the redraw, which writes them one blank apart.
        const bool usersPenaltyShot = s == Word::PenaltyShot && g.Sides.SideControl[shooterAt(side)] == "H";
        // NumText brings its own blank before 8, so the first word gives "Breakaway 8" and the
        // second "Breakaway  8".
        panel.ratingCaption = (usersPenaltyShot ? "Breakaway" : "Breakaway ") + NumText(p.PenaltyShotRating);
        return panel;
    }
    // Here the generic face, when preferred, stands in whenever no photo is found, unlike in the
    // one-on-one above. Otherwise the picture stays at Team.
    if (const auto photo = platform::FindPhotoFile(photoFolder, p.PhotoName)) {
        panel.picture = ShooterPanel::Picture::Photo;
        panel.photo = *photo;
    } else if (generic) {
        panel.picture = ShooterPanel::Picture::Generic;
    }

    panel.ratingCaption =
        "Inside" + NumText(p.ScoringInRating) + "  " + "Outside" + NumText(p.ScoringOutRating);
    panel.scoringLines[1] = "Score-Out: " + std::to_string(p.ScoringOutRating);
    panel.scoringLines[2] = "Score-In: " + std::to_string(p.ScoringInRating);
    panel.scoringLines[4] = "Skating: " + std::to_string(p.SkatingRating);
    panel.scoringLines[5] = "Passing: " + std::to_string(p.PassingRating);
    const int defence = side == 1 ? 2 : 1;
    // With the extra attacker on, the defending side has no goalie in net, so position 6 must not
    // be read as one.
    if (g.ice.ExtraAttacker[shooterAt(defence)] == 1) {
        panel.scoringLines[3] = "Goalie: none";
    } else {
        // A slot out of range counts as a rating of 0 and shows "Goalie: 0.0". There is no "10+"
        // limit here, so 105 would show as "10.5".
        const int goalie = g.ice.OnIceSlots[shooterAt(defence)][6];
        const int rating = goalie >= 1 && goalie <= core::kSideSlots
                               ? g.Sides.SidePlayers[shooterAt(defence)][shooterAt(goalie)].GoalieRating
                               : 0;
        panel.scoringLines[3] = "Goalie: " + platform::FormatNumber(rating / 10.0, "#0.0");
    }
    const int cover = g.marks.CoveringDefenderSlot;
    // Without a valid covering slot, defendedBy stays empty and no such line exists.
    if (cover >= 1 && cover <= core::kSideSlots) {
        const core::PlayerRecord& d = g.Sides.SidePlayers[shooterAt(defence)][shooterAt(cover)];
        ColouredText defended{"Defended by " + TrimSpaces(d.LastName) + " " + shooterTenths(d.DefenseRating)};
        // In the colours of the goalie's marker he defends: the visitor's are its road colours.
        const int other = g.Sides.SideTeam[shooterAt(defence)];
        // If the defending team is not in the league's list, the text is still set, in the default
        // colours.
        if (other >= 1 && shooterAt(other) < in.league.Teams.size()) {
            const MarkerColours colours = MarkerColoursOf(in.league.Teams[shooterAt(other)], defence);
            defended.fore = DisplayColour(colours.fore);
            defended.back = DisplayColour(colours.back);
        }
        panel.defendedBy = defended;
    }
    return panel;
}

}  // namespace gamescreen
