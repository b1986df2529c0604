/*
 * Composes a player card as data: texts, rectangles, colours and font scales that a painter can
 * draw without knowing the player. Nearly all measures are fractions of the card's width and
 * height, so one layout serves each size. The builder works from the top down, and later parts
 * lean on earlier ones: the photo sets the centre line of the right-hand column, the badge is
 * placed on that line, and the logo and career box are placed by the badge. A separate function
 * sizes and positions the mouse-over card on the ice.
 */
#include "gamescreen/cards/PlayerCard.h"

#include <algorithm>
#include <utility>

#include "platform/Numbers.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

// Sizes of the card as fractions of its height H and width W (twips).
constexpr double kHeaderHeight = 285.0 / 3120.0;    // of H
// A card 3120 twips high gets header letters of about 8.7 points.
constexpr double kHeaderFont = 0.0028;              // points per twip of H
// At a height of 3120 this makes a label 156.75 twips high.
constexpr double kBaseLine = 0.55 * kHeaderHeight;  // of H: every label but lines 1 to 3
constexpr double kTallLine = 0.65 * kHeaderHeight;  // of H: lines 1 to 3
constexpr double kMargin = 0.01;                    // of W
// Twips a text of one point takes per character and per line, for labels sized to their text.
constexpr double kCharTwipsPerPoint = 20.0 * 0.6;
// A point is 20 twips, so text of one point takes 12 twips a character and 24 a line.
constexpr double kLineTwipsPerPoint = 20.0 * 1.2;

std::string cardNum(long long v) { return std::to_string(v); }

const char* penaltyKillSign(int level) {
    // A level past 3 is a data fault: show the highest sign rather than nothing.
    static constexpr const char* kSigns[] = {"-", "*", "**", "***"};
    // The clamp also turns a negative level into "-", so the index stays within the four signs.
    return kSigns[std::clamp(level, 0, 3)];
}

// Builds a whole line in one go. Assigning the result to a card line therefore resets the fields
// not set here, visibility among them.
CardLine textLine(std::string text, CardRect rect, CardLineStyle style, bool bordered, bool fixedFont) {
    CardLine l;
    l.text = std::move(text);
    l.rect = rect;
    l.style = style;
    l.bordered = bordered;
    l.fixedFont = fixedFont;
    l.centred = true;
    return l;
}

// Combined codes from CardPositionCode, such as 12 or 33, are not in this list, so those players
// show the SPO figure in place of FO.
bool showsFaceoffs(int positionCode) {
    return positionCode == 1 || positionCode == 2 || positionCode == 3 || positionCode == 6;
}

// Writes the header at firstLine and the rows on the lines right after it, so the caller must keep
// that run of lines free. Visibility is not set here; BuildPlayerCard settles it once all texts
// are in. Rows start step * base apart but are base high, so a step of 0.9 lets neighbours overlap
// by a tenth.
void placeTable(PlayerCardFace& f, int firstLine, const CardTable& t, double top, double step, double base,
                CardLineStyle headerStyle) {
    const CardRect& h = f.headerRect;
    auto set = [&](int k, const std::string& text, double y, bool header) {
        CardLine& l = f.lines[static_cast<std::size_t>(k)];
        l.text = text;
        l.rect = {h.left, y, h.width, base};
        l.fixedFont = true;
        l.style = header ? headerStyle : CardLineStyle::Plain;
    };
    set(firstLine, t.header, top, true);
    double y = top;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        y += step * base;
        set(firstLine + 1 + static_cast<int>(i), t.rows[i], y, false);
    }
}

}  // namespace

std::string CardHeaderCaption(const std::string& positionText, const std::string& firstName,
                              const std::string& lastName, const std::string& uniformNumber) {
    const std::string name = platform::TrimSpaces(firstName) + " " + platform::TrimSpaces(lastName);
    const std::string shirt = platform::TrimSpaces(uniformNumber);
    // The two zero shirts are named because their numeric value fails the test for more than 0. A
    // shirt that is blank or does not start with a number is left out.
    const bool showShirt =
        !shirt.empty() && (platform::LeadingNumber(shirt) > 0 || shirt == "0" || shirt == "00");
    // The whole caption always: the header's band shrinks its letters to hold a long one, so a
    // long name no longer costs the card its number and position.
    return positionText + " " + name + " " + (showShirt ? shirt : std::string());
}

std::string CardSeasonLabel(int seasonYear) {
    const std::string next = cardNum(seasonYear + 1);
    // 1999 gives " 1999-00 ": the last two digits of 2000. The size test guards substr against a
    // next year of a single digit.
    return " " + cardNum(seasonYear) + "-" + next.substr(next.size() >= 2 ? next.size() - 2 : 0) + " ";
}

// A full record reads "6-2 195 lbs    Age: 24". Missing height or weight is skipped, and the final
// trim removes the spaces that then lead the text.
std::string CardBiographyLine(const core::PlayerRecord& p) {
    std::string text;
    if (p.HeightFeet != 0) text = cardNum(p.HeightFeet) + "-" + cardNum(p.HeightInches);
    if (p.BodyWeight > 0) text += " " + cardNum(p.BodyWeight) + " lbs";
    text += "    Age: " + cardNum(p.Age);
    return platform::TrimSpaces(text);
}

std::string CardRatingsLine(const core::PlayerRecord& p, int positionCode) {
    std::string text = "In/Out " + cardNum(p.ScoringInRating) + "/" + cardNum(p.ScoringOutRating);
    // A passing rating above 10 is shown as 10; the other ratings print as stored.
    text += "    Pass " + cardNum(std::min<int>(p.PassingRating, 10));
    text += showsFaceoffs(positionCode) ? "    FO " + cardNum(p.FaceoffRating)
                                        : "    SPO " + cardNum(p.SportsmanshipRating);
    // The carriage return starts the second line of the box.
    text += "\rHit " + cardNum(p.HittingRating) + "    Blk " + cardNum(p.ShotBlockingRating) + "    PK " +
            penaltyKillSign(p.PenaltyKillLevel);
    if (p.Enforcer == 1) text += "   Enforcer!";
    return platform::TrimSpaces(text);
}

std::string CardRatingBadge(const core::PlayerRecord& p, bool goalieView) {
    // Ratings are stored as ten times the figure shown: 87 becomes 8.7.
    if (goalieView) return platform::FormatNumber(p.GoalieRating / 10.0, "#0.0");
    return "Off " + platform::FormatNumber(p.OffenseRating / 10.0, "#0.0") + "\rDef " +
           platform::FormatNumber(p.DefenseRating / 10.0, "#0.0");
}

// Folds the position flags into one code by letting later tests overwrite earlier ones, so the
// order is the rule. Centre and right wing give 2, then 3, then 21; all three forward flags pass
// through the pairs and end at 33. Defence overrides any forward code and goal overrides defence.
// With no flag set the code is 0.
int CardPositionCode(const core::PlayerRecord& p) {
    const bool lw = p.PlaysLeftWing == 1, c = p.PlaysCenter == 1, rw = p.PlaysRightWing == 1;
    int code = 0;
    if (lw) code = 1;
    if (c) code = 2;
    if (rw) code = 3;
    if (c && lw) code = 12;
    if (rw && lw) code = 13;
    if (rw && c) code = 21;
    if (lw && c && rw) code = 33;
    if (p.PlaysDefense == 1) code = 4;
    if (p.PlaysGoal == 1) code = 6;
    return code;
}

// An empty path means no photo was found, and the generic picture then takes its place.
std::filesystem::path CardPhotoPath(const std::filesystem::path& photoFolder, const std::string& photoName) {
    return platform::FindPhotoFile(photoFolder, photoName).value_or(std::filesystem::path{});
}

PlayerCardFace BuildPlayerCard(const PlayerCardRequest& rq) {
    // The player pointer is followed without a test, so each request must carry one.
    const core::PlayerRecord& p = *rq.player;
    const bool allPlayers = rq.form == CardForm::AllPlayers;
    PlayerCardFace f;
    f.W = rq.W;
    f.H = rq.H;
    const double W = rq.W, H = rq.H;
    f.teamBack = rq.teamBack;
    f.teamFore = rq.teamFore;
    f.frameColour = rq.teamThirdColour;
    // On the mouse-over card a goalie counts as one only while he stands at place 6; the
    // all-players view goes by his flag alone.
    f.goalieView = p.PlaysGoal == 1 && (allPlayers || rq.position == 6);
    f.headerFontPoints = kHeaderFont * H;
    // These three sizes follow from H and set the height of the labels and the size of the badge
    // text.
    const double base = kBaseLine * H, tall = kTallLine * H, labelFont = kCardLabelShare * f.headerFontPoints;

    // Header.
    const double margin = kMargin * W;
    f.headerRect = {margin, margin, 0.98 * W, kHeaderHeight * H};
    // On the mouse-over card a player without the goal flag standing at place 6 is headed "XA"
    // instead of the goal position's text.
    const std::string positionText =
        (!allPlayers && rq.position == 6 && p.PlaysGoal != 1) ? "XA" : rq.positionText;
    f.header = CardHeaderCaption(positionText, p.FirstName, p.LastName, p.UniformNumber);

    // Photo: the generic picture stands in whenever the file does not load.
    f.photoFile = CardPhotoPath(rq.photoFolder, p.PhotoName);
    // This is chosen even when a photo was found, so the painter has a fallback if loading fails.
    // Goal is tested before defence, as in CardPositionCode.
    f.generic = p.PlaysGoal == 1      ? GenericPicture::Goalie
                : p.PlaysDefense == 1 ? GenericPicture::Defenceman
                                      : GenericPicture::Skater;
    const double shrink = (allPlayers && rq.imageScale <= 1) ? 0.85 : 1.0;
    const double photoH = 0.33 * H * shrink;
    // imageScale is height over width: at H 3120 and a scale of 1.5 the photo is about 1030 high
    // and 686 wide. A scale of 0 or less gives a square rather than a division by zero.
    const double photoW = photoH / (rq.imageScale > 0 ? rq.imageScale : 1.0);
    f.photoRect = {f.headerRect.left + margin, 2 * f.headerRect.top + f.headerRect.height, photoW, photoH};

    // Footer and close button.
    const double footH = 0.67 * f.headerRect.height;
    f.footerRect = {f.headerRect.left, H - footH - margin, f.headerRect.width, footH};
    f.footer = platform::TrimSpaces(rq.teamNickname);
    f.closeButton = rq.closeButton;
    const double closeSide = 0.7 * footH;
    // Stepping back 1.15 sides leaves a gap of 0.15 of a side at the right edge of the footer.
    f.closeRect = {f.footerRect.left + f.footerRect.width - 1.15 * closeSide,
                   f.footerRect.top + footH / 2 - closeSide / 2, closeSide, closeSide};

    // The middle of the space right of the photo: halfway between the left edge plus photoW and
    // the right edge. The season, biography and badge are all centred on it.
    const double cx = f.footerRect.left + (f.footerRect.width + photoW) / 2;
    const double photoTop = f.photoRect.top;
    auto line = [&](int k) -> CardLine& { return f.lines[static_cast<std::size_t>(k)]; };

    // Season label and biography.
    const double seasonW = 0.25 * f.headerRect.width;
    line(0) = textLine(CardSeasonLabel(p.BaseYear), {cx - seasonW / 2, photoTop, seasonW, 1.01 * tall},
                       CardLineStyle::Team, true, false);
    line(1) = textLine(CardBiographyLine(p),
                       {cx - f.headerRect.width / 2, photoTop + tall, f.headerRect.width, tall},
                       CardLineStyle::Plain, false, false);

    // Rating badge: the label is sized to its text.
    CardLine& badge = line(4);
    badge.text = CardRatingBadge(p, f.goalieView);
    badge.toolTip = f.goalieView ? " Goalie " : " Offense/Defense";
    badge.fontScale = f.goalieView ? 1.5 : (allPlayers ? 1.1 : 1.0);
    badge.bold = true;
    badge.centred = true;
    badge.style = CardLineStyle::TeamInverse;
    {
        const double pts = labelFont * badge.fontScale;
        const bool twoLines = badge.text.find('\r') != std::string::npos;
        // The carriage return marks the end of the first line, whose length sets the width: "Off
        // 8.7" counts 7.
        const std::size_t chars = twoLines ? badge.text.find('\r') : badge.text.size();
        // One spare character is added as padding. At 8 points a first line of 7 gives 8 * 8 * 12
        // = 768 twips, and two lines are 2 * 8 * 24 = 384 high.
        const double bw = static_cast<double>(chars + 1) * pts * kCharTwipsPerPoint;
        const double bh = (twoLines ? 2 : 1) * pts * kLineTwipsPerPoint;
        badge.rect = {cx - bw / 2, 0.225 * H, bw, bh};
    }
    const double badgeShapeW = (allPlayers ? 0.28 : 0.27) * W;
    const double badgeShapeH = (allPlayers ? 1.15 : 1.07) * badge.rect.height;
    // The shape shares its centre with the label, so it grows evenly around the text when its
    // factors change.
    f.badgeRect = {badge.rect.left + badge.rect.width / 2 - badgeShapeW / 2,
                   badge.rect.top + badge.rect.height / 2 - badgeShapeH / 2, badgeShapeW, badgeShapeH};

    // Ratings line, or the goalie's "Goalie" box under the photo.
    const double skillsUnit = allPlayers ? tall : base;
    CardLine& skills = line(5);
    skills.centred = true;
    skills.bordered = true;
    if (f.goalieView) {
        skills.text = "Goalie";
        skills.style = CardLineStyle::Team;
        skills.fontScale = 1.5;
        const double w = 0.6 * f.headerRect.width;
        skills.rect = {W / 2 - w / 2, photoTop + 1.13 * photoH, w, 1.3 * skillsUnit};
    } else {
        skills.text = CardRatingsLine(p, rq.position);
        skills.style = CardLineStyle::WhiteBox;
        const double w = 0.95 * f.headerRect.width;
        skills.rect = {W / 2 - w / 2, 0.45 * H, w, 1.8 * skillsUnit};
    }

    // Statistics tables.
    if (f.goalieView) {
        placeTable(f, 11, GoalieAgainstTable(p, rq.tables), 0.74 * H, 0.95, base, CardLineStyle::Team);
        // This table is placed upward from the footer, so it keeps its distance from the nickname
        // band.
        placeTable(f, 15, GoalieRecordTable(p), f.footerRect.top - 6.7 * base, 0.95, base,
                   CardLineStyle::Team);
    } else {
        placeTable(f, 12, SkaterScoringTable(p, rq.tables), 0.57 * H, 0.9, base, CardLineStyle::Team);
        placeTable(f, 16, SkaterIceTimeTable(p, rq.tables), 0.75 * H, 0.9, base, CardLineStyle::Team);
    }
    // This must run after all the texts above are set. Lines the chosen view did not use are still
    // empty and are hidden here. The final line is outside the loop.
    for (int k = 0; k < kCardLines - 1; ++k) line(k).visible = line(k).text.size() >= 2;

    // Team logo: beside the badge in a game, in the footer's corner on the roster's cards.
    const double logoSide = 1.6 * footH;
    // The in-game logo is centred on the badge's height, so the badge must be laid out first.
    if (rq.inGame)
        f.logoRect = {W - 1.3 * logoSide, f.badgeRect.top + f.badgeRect.height / 2 - logoSide / 2, logoSide,
                      logoSide};
    else
        f.logoRect = {f.footerRect.left + f.footerRect.width - 1.1 * logoSide,
                      f.footerRect.top + footH - 1.1 * logoSide, logoSide, logoSide};

    // Career totals, boxed under the badge with its bottom level with the photo's.
    if (rq.career != nullptr) {
        const std::string career = CareerLine(p, *rq.career, rq.showCareerStats);
        if (!career.empty()) {
            CardLine& c = line(20);
            const double w = 2.5 * seasonW, h = 1.94 * base;
            // The line is replaced as a whole, so its visible flag has to be set after this.
            // Taking h off the photo's lower edge is what brings the two bottoms level.
            c = textLine(career,
                         {f.badgeRect.left + f.badgeRect.width / 2 - w / 2, photoTop + photoH - h, w, h},
                         CardLineStyle::Team, true, true);
            c.visible = true;
        }
    }
    return f;
}

// Gives the size and corner of the card in twips. Only card 0 chooses its own place; other cards
// keep the given left, and the given top too unless the orientation is 0.
MouseOverPlacement PlaceMouseOverCard(int rinkOrientation, int cardIndex, double iceWidth, double iceHeight,
                                      double iceImageHeight, double puckLeft, double givenLeft,
                                      double givenTop) {
    MouseOverPlacement m;
    double left = givenLeft, top = givenTop;
    // With ice 10000 wide and 4000 high the card is 3880 by about 2832. A puck at 3000 is in the
    // left half, so the card opens at 5283; with the puck in the right half it opens at 1884.
    if (rinkOrientation == 0) {
        m.H = 0.97 * iceHeight;
        m.W = 0.73 * m.H;
        top = iceImageHeight / 2 - m.H / 2;
        // Open on the half of the ice away from the puck, so the play stays in sight.
        if (cardIndex == 0)
            left = puckLeft < iceWidth / 2 ? iceWidth / 2 + 0.1 * m.W : iceWidth / 2 - 1.1 * m.W;
    } else {
        m.H = 0.47 * iceHeight;
        m.W = 0.73 * m.H;
        if (cardIndex == 0) {
            left = iceWidth / 2 - m.W / 2;
            top = 0.2 * iceHeight;
        }
    }
    left = static_cast<double>(platform::RoundHalfEven(left));
    top = static_cast<double>(platform::RoundHalfEven(top));
    // The left limit is applied before the right one, so a card too wide for both margins keeps
    // the right margin. On ice 10000 wide, a card 2832.4 wide asked for at 8000 moves back to
    // 7068.
    left = std::max(left, 100.0);
    if (left + m.W > iceWidth - 100)
        left = static_cast<double>(platform::RoundHalfEven(iceWidth - m.W - 100));
    m.left = left;
    m.top = top;
    return m;
}

}  // namespace gamescreen
