#pragma once
// A player card as plain data: every text, place and colour of one card, computed once and
// painted by the one card widget. The game screen's mouse-over and play cards and the
// all-players view differ only in a few sizes, chosen by `CardForm`.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/records/PlayerRecord.h"
#include "gamescreen/cards/CardTables.h"
#include "platform/Colour.h"

namespace gamescreen {

enum class CardForm { MouseOver, AllPlayers };

struct CardRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// TeamFore: the text in the team's fore colour, on whatever lies beneath.
enum class CardLineStyle { Team, Plain, WhiteBox, TeamInverse, TeamFore };

struct CardLine {
    std::string text;  // lines parted by '\r'
    CardRect rect;
    bool visible = false;
    CardLineStyle style = CardLineStyle::Plain;
    bool bordered = false;
    bool fixedFont = false;  // the statistics tables line up their columns
    bool centred = false;
    bool bold = false;
    double fontScale = 1.0;  // of the card's label font
    std::string toolTip;
};

inline constexpr int kCardLines = 21;
// The card's labels are drawn at this share of the header's font.
inline constexpr double kCardLabelShare = 0.7;

// The generic pictures shown when a player's photo cannot be loaded.
enum class GenericPicture { Skater = 1, Defenceman = 4, Goalie = 5 };

struct PlayerCardFace {
    double W = 0, H = 0;  // twips; the card's inner scale equals its size
    platform::Colour teamBack = platform::colours::Black, teamFore = platform::colours::White,
                     frameColour = platform::colours::Black;
    bool goalieView = false;
    std::string header;
    CardRect headerRect;
    std::filesystem::path photoFile;  // empty when the stored name is not a usable bare name
    GenericPicture generic = GenericPicture::Skater;
    CardRect photoRect;
    std::string footer;
    CardRect footerRect;
    CardRect badgeRect;  // the rounded badge behind the rating line
    // The badge filled in the team's back colour and bordered in its fore colour (the scorer's
    // card), instead of the other way round.
    bool badgeInverted = false;
    CardRect logoRect;
    bool closeButton = false;
    CardRect closeRect;
    std::array<CardLine, kCardLines> lines{};
    double headerFontPoints = 0;  // label fonts are 0.7 of it
};

struct PlayerCardRequest {
    const core::PlayerRecord* player = nullptr;
    CardForm form = CardForm::MouseOver;
    int position = 1;          // on-ice place 1..6 (mouse-over), or the position code (all-players)
    std::string positionText;  // "LW" ... "G"; the card puts "XA" for a skater in the goalie place
    std::string teamNickname;
    platform::Colour teamBack = platform::colours::Black, teamFore = platform::colours::White,
                     teamThirdColour = platform::colours::Black;
    double W = 0, H = 0;
    double imageScale = 1.5;  // the league's photo height-to-width ratio
    std::filesystem::path photoFolder;
    bool inGame = true;        // the logo sits beside the badge in a game, in the footer's corner otherwise
    bool closeButton = false;  // play cards in "Click To Close" mode
    CardTableInputs tables;
    const CareerIndex* career = nullptr;
    bool showCareerStats = false;
};

// Header caption: position, name and shirt number (when it qualifies), whatever the name's length.
std::string CardHeaderCaption(const std::string& positionText, const std::string& firstName,
                              const std::string& lastName, const std::string& uniformNumber);
// " 2024-25 " for the season year 2024.
std::string CardSeasonLabel(int seasonYear);
// "6-2 195 lbs    Age: 27".
std::string CardBiographyLine(const core::PlayerRecord& p);
// The skater's two-line ratings text; `positionCode` 1, 2, 3 or 6 shows faceoffs, others SPO.
std::string CardRatingsLine(const core::PlayerRecord& p, int positionCode);
// "Off 7.5\rDef 6.2", or the goalie rating alone.
std::string CardRatingBadge(const core::PlayerRecord& p, bool goalieView);
// The position code (1, 2, 3, 12, 13, 21, 33, 4, 6) from the player's five position flags, 0
// when none is set.
int CardPositionCode(const core::PlayerRecord& p);
// The photo's file inside the photo folder: a bare .BMP, .JPG, JPEG or .GIF name of a file longer
// than 10 bytes; empty otherwise (a name from data never reaches outside its folder).
std::filesystem::path CardPhotoPath(const std::filesystem::path& photoFolder, const std::string& photoName);

PlayerCardFace BuildPlayerCard(const PlayerCardRequest& request);

// The game screen's marker card: size and place on the rink picture (twips).
struct MouseOverPlacement {
    double W = 0, H = 0, left = 0, top = 0;
};
// rinkOrientation 0 horizontal, 1 vertical. Card 0 opens on the half of the ice away from the
// puck; play cards keep the left (and on the vertical rink the top) their caller gives.
MouseOverPlacement PlaceMouseOverCard(int rinkOrientation, int cardIndex, double iceWidth, double iceHeight,
                                      double iceImageHeight, double puckLeft, double givenLeft = 0,
                                      double givenTop = 0);

}  // namespace gamescreen
