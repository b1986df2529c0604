#pragma once
// The player photos of the game window's rink: the on-ice photo beside each marker label (shown
// for the key players of the situation) and, in the horizontal view, the border photos of every
// player on the ice in columns outside the rink box. Plain data in twips; the window only loads
// and paints what these routines decide.
#include <array>
#include <filesystem>
#include <string>

#include "gamescreen/rink/RinkModel.h"

namespace gamescreen {

struct PhotoPlayer {
    std::string firstName, lastName, screenName, photoName;  // as stored in the record
};

// Everything the photo routines read; the window fills it from the game, the setup and the rink.
struct PhotoInputs {
    // Preferences (o = the rink orientation indexes the pairs).
    int orientation = 0;
    std::array<int, 2> goaliePhotos{1, 1};
    std::array<int, 2> skaterPhotoMode{2, 2};  // 0 None, 1 Puck Handler, 2 All Key Skaters
    std::array<int, 2> photoSize{0, 0};        // 0 Small, 1 Medium, 2 Large
    int genericFallback = 0;
    int lockPlaces = 0;
    int uniformInsteadOfPhoto = 0;
    int homeLinesAtFaceoffRule = 0;
    double imageScale = 1.5;  // the photos' height-to-width ratio
    std::filesystem::path photoFolder;

    // The situation.
    bool fastMode = false;
    bool zoomRunning = false;
    bool faceoff = false, centreFaceoff = false, offense = false, offenseShooter = false;
    bool rush = false, penaltyShot = false, shootout = false;
    int offenseSide = 1;
    int chosenSlot = 0;        // the attacking position of the play call
    int coveringDefender = 0;  // position of the defender covering the puck carrier
    std::array<int, 3> faceoffTaker{0, 2, 2};
    std::array<int, 7> rushAttackers{};  // [1..6]
    std::array<int, 7> rushDefenders{};  // [4..5]
    std::array<int, 3> extraAttacker{};  // [1..2]
    // The home-line hold's game part: the road side on offence at a faceoff, the play not yet
    // resolved on screen, the home side coached by the computer or a network game, no redraw for
    // a client's play call. The hold itself also needs side 2 and a skater marker.
    bool homeLineHoldGame = false;
    bool clickToShootVisible = false;
    std::array<bool, 3> uniformLoaded{};  // [1..2] the side's uniform picture is at hand

    // Per marker 1..12: the player (present = a slot is on the ice) and the hidden-marker flag.
    std::array<PhotoPlayer, kMarkers + 1> players{};
    std::array<int, kMarkers + 1> rosterSlots{};
    std::array<int, kMarkers + 1> hiddenMarker{};
    PhotoPlayer shooter;  // the shootout or penalty-shot shooter, shown on marker 1

    // Sizes: the rink box and its image (twips of the box), the window's height, and the rink
    // box's place on the window (border photos are placed in window twips).
    double iceWidth = 0, iceHeight = 0, iceImageWidth = 0, windowHeight = 0;
    double iceLeft = 0, iceTop = 0;
};

enum class PhotoPicture { None, Photo, Generic, Uniform };

struct ShownPhoto {
    bool visible = false;
    double left = 0, top = 0, width = 0, height = 0;
    std::string tooltip;
    PhotoPicture picture = PhotoPicture::None;
    std::filesystem::path file;  // PhotoPicture::Photo
    int generic = 1;             // PhotoPicture::Generic: 1 forward, 4 defenceman, 5 goalie
    int uniformSide = 0;         // PhotoPicture::Uniform
};

struct RinkPhotos {
    std::array<ShownPhoto, kMarkers + 1> onIce{};
    std::array<ShownPhoto, kMarkers + 1> border{};
    std::array<int, kMarkers + 1> photoLoaded{};  // a player photo or a generic picture is in it
    int photoBaseSize = 0, photoBaseScaled = 0;
    int icePhotoWidth = 0, icePhotoHeight = 0;
    int markerLabelWidth = 0;
};

// The inputs of the current game: the setup's photo preferences (null: the defaults above), the
// league's photo ratio, the situation and the players on the ice, the rink model's labels and
// hidden markers. The sizes of the rink box and the window are left for the window to fill.
PhotoInputs PhotoInputsFor(const engine::Game& game, const core::League& league,
                           const core::SetupRecord* setup, const RinkModel& rink,
                           const RinkGameExtras& extras, const std::filesystem::path& photoFolder);

// The rule the on-ice and border photos load by: at least 6 characters and 20 bytes.
std::filesystem::path PlayerPhotoFile(const PhotoInputs& in, const std::string& recordName);

// One marker's on-ice photo (side, position, marker, roster slot 0 for none). May move the
// marker's label sideways when its photo would leave the rink.
void ShowIceLabelPhoto(RinkPhotos& photos, RinkModel& rink, const PhotoInputs& in, int side, int position,
                       int marker, int slot);

// One marker's border photo of the horizontal view (slot above 0).
void ShowHorizontalLabelPhoto(RinkPhotos& photos, const PhotoInputs& in, int side, int position, int marker,
                              int slot);

// The whole refresh: every on-ice photo hidden, then markers 1..12 shown in turn; the border
// photos filled in the horizontal view with "Display Border Photos" on, else hidden.
void RefreshRinkPhotos(RinkPhotos& photos, RinkModel& rink, const PhotoInputs& in, int borderPhotos);

}  // namespace gamescreen
