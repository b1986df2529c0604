#pragma once
// The rink view as plain data: the twelve player markers (a label and the shape behind it), the
// puck, the goal lamp and the rush tag, all placed in twips of the rink picture, plus the
// placement fractions and the bookkeeping the rink routines keep between refreshes. The
// placement and view routines fill it from a read-only game; a window only paints it.
//
// Marker k = (side - 1) * 6 + position: positions 1 LW, 2 C, 3 RW, 4 LD, 5 RD, 6 goalie or
// extra attacker; markers 1..6 are the visitor's, 7..12 the home side's. Index 0 is unused.
#include <array>
#include <cstdint>
#include <string>

#include "core/Dice.h"
#include "engine/game/Game.h"

namespace core {
struct League;
struct SetupRecord;
struct RulesRecord;
}  // namespace core

namespace gamescreen {

inline constexpr int kMarkers = 12;
// A rink picture is measured in twips: 15 to a screen pixel.
inline constexpr double kTwipsPerPixel = 15.0;

// The stock rink fills the picture: 200 by 85 feet inside the boards, whose corners are rounded
// with a radius of 28 feet.
inline constexpr double kRinkLengthFeet = 200.0;
inline constexpr double kRinkWidthFeet = 85.0;
inline constexpr double kRinkCornerFeet = 28.0;

enum class ShapeKind { Circle, RoundedSquare, Rectangle, RoundedRectangle };

struct MarkerLabel {
    double Left = -9999;
    double Top = -9999;
    double Width = 0;
    double Height = 0;
    bool Visible = false;
    std::string Caption;
    std::uint32_t TextColor = 0xFFFFFF;  // 0xRRGGBB
    std::string FontName;
};

struct MarkerShape {
    double Left = -9999;
    double Top = -9999;
    double Width = 0;
    double Height = 0;
    bool Visible = false;
    ShapeKind Kind = ShapeKind::Circle;
    std::uint32_t BackColor = 0x000000;
    std::uint32_t BorderColor = 0xFFFFFF;
};

struct RinkBox {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool Visible = false;
};

// The display preferences the rink reads (bytes of the setup record).
struct RinkSettings {
    int RinkOrientation = 0;     // 0 horizontal, 1 vertical
    int MarkerCaptionStyle = 0;  // 0 Rating, 1 Initials, 2 Uniform, 3 Position, 4 Name
    int MarkerShapeStyle = 0;    // 0 Rounded, 1 Square
    int LockMarkerPlaces = 0;
    int ShowBorderPhotos = 1;
    int ShowUniformNumbers = 1;
    int ShowHomeLinesAtFaceoff = 0;  // league rule
    int SkaterMoveSpeed = 15;        // pause per glide step = 2 x value ms; 0 no glide
    int SkaterMoveStyle = 0;         // 0 Full Skate, 1 Quick Track, 2 Automatic Display
    std::array<int, 2> PhotoSize{};  // per orientation: 0 Small, 1 Medium, 2 Large
    double PuckWidth = 120;          // twips; PuckWidthTwips of the window's width
    std::uint32_t PuckBackColor = 0x000000, PuckBorderColor = 0x000000;  // 0xRRGGBB
};

// What the rink reads of the game besides engine::Game: values the play resolution decides for
// the drawing and that the game window hands on.
struct RinkGameExtras {
    std::array<int, 7> RushDefendersBack{0, 0, 0, 0, 1, 1, 0};  // [4..5] defenceman back
    int PreviousChosenSlot = 0;                                 // ChosenSlot when the play's resolution began
    int ShotBlockerPosition = 0;  // defending position picked to block the shot, 0 none
    engine::Word ReboundOutcome = engine::Word::Empty;
    int PasserMarker = 0;  // marker of the play's first passer, 0 none
    int ShotLineSide = 0;  // side recorded with the shown line's shot, 0 none
    bool ResolvingPlay = false;
    bool NetworkGame = false;
    bool NetworkRefresh = false;
};

// The extras a drawing between the resolution's own knows of the game: whether it is a network
// game, in which the home side's lineup is kept from the visitors at a faceoff whichever machine
// coaches it; which defencemen the play left back against a rush, the defender it picked to block
// the shot, how the last save's rebound ended and where the puck carrier stood as the play
// began, as the play resolution left them.
inline RinkGameExtras RinkExtrasOf(const engine::Game& g) {
    RinkGameExtras e;
    e.NetworkGame = g.start.NetHost || g.start.NetClient;
    e.RushDefendersBack[4] = g.resolution.RushDefenders[0];
    e.RushDefendersBack[5] = g.resolution.RushDefenders[1];
    e.ShotBlockerPosition = g.driver.BlockerPosition;
    e.PreviousChosenSlot = g.ice.PreviousChosenSlot;
    e.ReboundOutcome = g.marks.SaveFollowUp;
    return e;
}

// A planned glide of the markers after a play: the window draws step k = 1, 1 + Increment, ...
// up to Steps with GlideStep, pausing PauseMs between steps, then EndGlide.
struct SkaterGlide {
    bool Active = false;
    int Steps = 0;      // N
    int Increment = 1;  // 3 with "Quick Track"
    int PuckSteps = 0;  // K, the puck arrives by this step
    double PuckStartLeft = 0, PuckStartTop = 0, PuckEndLeft = 0, PuckEndTop = 0;
    int PasserMarker = 0;  // the puck rides beside this marker's shape, 0 none
    int PasserSide = 0;    // side of the shot line: the puck at the shape's right (1) or left (2)
    int PauseMs = 0;       // between two steps
    int EndPauseMs = 0;    // after the last one
};

struct RinkModel {
    // The picture box and the rink image inside it, in twips.
    double PictureWidth = 10080;
    double PictureHeight = 4500;
    double ImageTop = 0;
    double ImageWidth = 10080;
    double ImageHeight = 4500;

    std::array<MarkerLabel, kMarkers + 1> Labels{};
    std::array<MarkerShape, kMarkers + 1> Shapes{};
    RinkBox Puck{0, 0, 120, 120, false};
    RinkBox Lamp{0, 0, 180, 180, false};
    RinkBox Tag{0, 0, 900, 260, false};  // the " RUSH " tag
    // Blood spots a fight leaves on the ice until the next full redraw; the kind is 0 rectangle,
    // 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
    std::array<RinkBox, 10> Blood{};
    std::array<int, 10> BloodKind{};
    std::string TagCaption;
    std::uint32_t TagTextColor = 0xFFFFFF;
    std::uint32_t TagBackColor = 0x000000;
    bool LineChangesShown = false;

    // Placement fractions, element (side, position) at side * 7 + position.
    std::array<double, 21> MarkerX{};
    std::array<double, 21> MarkerY{};
    // Hidden flags, element (side, position) at position * 3 + side; 1 hides.
    std::array<int, 21> MarkerHidden{};

    // Bookkeeping kept between refreshes.
    int FaceoffDotSide = 0;                            // 1 upper, 2 lower; 0 not rolled yet
    std::array<int, 3> FaceoffTakerPosition{0, 2, 2};  // per side, 1..3
    bool SkaterMoveDone = false;
    bool KeepMarkerPlaces = false;
    std::string LastDrawnZone;
    double FaceoffRefX = 0;
    double FaceoffRefY = 0;
    std::array<double, 3> GoalieMarkerLeft{};
    std::array<double, 3> GoalieMarkerTop{};
    std::array<bool, kMarkers + 1> MarkerWasVisible{};
    std::array<double, kMarkers + 1> MarkerFromLeft{};
    std::array<double, kMarkers + 1> MarkerFromTop{};
    std::array<double, kMarkers + 1> MarkerToLeft{};
    std::array<double, kMarkers + 1> MarkerToTop{};
    std::array<std::array<int, 15>, 9> IceSpotTaken{};
    int MarkerLabelWidth = 0;
    int NameCaptionFlag = 0;
    int MarkerPhotoSize = 0;
    int PuckShown = 0;
    int PuckCarrierMarker = 0;
    double PuckLeft = 0;
    double PuckTop = 0;

    // The template on the ice for the current decision, 0 none; and the one a stored game
    // brought back, used by the next placement.
    int ChosenDisplayTemplate = 0;
    int LastPlayNumber = -1;  // the play the rink was last drawn for
    int RestoredDisplayTemplate = 0;
    // What the placements hand back to the game: the attacking slot and the spot codes they
    // chose; `HandBack` says they were written and the play-call list wants rebuilding.
    int ChosenSlot = 0;
    std::array<int, 7> SpotCodes{};
    bool HandBack = false;

    SkaterGlide Glide;
    RinkSettings settings;

    // Marker k's index into MarkerX / MarkerY and MarkerHidden.
    static constexpr std::size_t Frac(int side, int position) {
        return static_cast<std::size_t>(side * 7 + position);
    }
    static constexpr std::size_t Hid(int side, int position) {
        return static_cast<std::size_t>(position * 3 + side);
    }
    static constexpr int Marker(int side, int position) { return (side - 1) * 6 + position; }
    MarkerLabel& label(int k) { return Labels[static_cast<std::size_t>(k)]; }
    const MarkerLabel& label(int k) const { return Labels[static_cast<std::size_t>(k)]; }
    MarkerShape& shape(int k) { return Shapes[static_cast<std::size_t>(k)]; }
    const MarkerShape& shape(int k) const { return Shapes[static_cast<std::size_t>(k)]; }
};

// Everything a rink routine reads: the game (never written), the league's teams and game plans
// (colours, fonts, season records; may be null), the extras above, and the game's dice.
struct RinkInputs {
    const engine::Game& game;
    const core::League* league = nullptr;
    RinkGameExtras extras{};
};

// The rink preferences of the setup record and the league rule on the home lines at faceoffs.
RinkSettings RinkSettingsFrom(const core::SetupRecord& setup, const core::RulesRecord& rules);

// The puck of size preference `puckSize` (1 to 10) on a window `windowWidthTwips` wide: the
// horizontal rink's puck is drawn smaller, seven tenths of the size step of the vertical one's.
double PuckWidthTwips(int puckSize, int rinkOrientation, double windowWidthTwips);

// The height of the photo beside a marker: a share of the label's height by the orientation,
// larger for the medium and large photo sizes.
int MarkerPhotoSizeFor(const RinkSettings& settings, double labelHeight);

// Sizes the picture and the marker labels for a picture of `widthTwips` x `heightTwips`: label 1
// sets the size of every marker (wider for name captions), as the rink routines read it.
void SizeRinkModel(RinkModel& model, double widthTwips, double heightTwips);

// Centres shape k on label k.
void CentreShape(RinkModel& model, int k);

// Nearest whole number, halves to even, as every rink place is rounded.
double Nearest(double x);

// A redraw that must not disturb the rink (another tab chosen): the markers and the puck of
// `now` go back to where they stood in `before`, a puck parked within 100 twips of the top or
// left edge put out of sight.
void PutMarkersBack(RinkModel& now, const RinkModel& before);

}  // namespace gamescreen
