/*
 * Writes the skaters' captions into the rink model, fills the lineup rows of one side and puts
 * each marker's photo beside it. Both public caption calls go through captionSide, which finds the
 * player by PostPlaySlot and words the marker with PostPlayCaption; only ShowSideCaptions also
 * asks for lineup rows. Placing a photo can push its marker label inward, so work that depends on
 * label positions has to come afterwards.
 */
#include "gamescreen/presenter/PostPlayCaptions.h"

#include "gamescreen/SkaterPositionCodes.h"
#include "gamescreen/rink/RinkMarkers.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

// Photos keep this far from the rink's (or the window's) edges.
constexpr double kPhotoMargin = 40;

std::size_t captionAt(int i) { return static_cast<std::size_t>(i); }

bool validSlot(int slot) { return slot >= 1 && slot <= core::kSideSlots; }

// The first character of a name field; a blank field gives a blank.
char initial(const std::string& field) { return field.empty() ? ' ' : field.front(); }

// A position without a valid slot is skipped, so its marker keeps the old caption and its lineup
// row stays untouched. Position 6 is not visited.
void captionSide(RinkModel& m, const engine::Game& g, int side, PostPlayLineup* lineup) {
    for (int pos = 1; pos <= 5; ++pos) {
        const int slot = PostPlaySlot(g, side, pos);
        if (!validSlot(slot)) continue;
        const core::PlayerRecord& p = g.Sides.SidePlayers[captionAt(side)][captionAt(slot)];
        if (lineup != nullptr)
            (*lineup)[captionAt(pos)] =
                PostPlayLineupLineOf(p, g.energy.PlayerEnergy[captionAt(side)][captionAt(slot)]);
        m.label(RinkModel::Marker(side, pos)).Caption = PostPlayCaption(
            p, pos, g.marks.NoStickAtPlayStart[captionAt(side)][captionAt(slot)] == 1, m.settings);
    }
}

}  // namespace

int PostPlaySlot(const engine::Game& g, int side, int position) {
    if (side < 1 || side > 2 || position < 1 || position > 6) return 0;
    const int now = g.ice.OnIceSlots[captionAt(side)][captionAt(position)];
    // Only 0 falls back to the earlier slot; a negative entry is returned as it is, so callers
    // must test the range as captionSide does.
    return now != 0 ? now : g.marks.PreviousOnIce[captionAt(side)][captionAt(position)];
}

std::string PostPlayCaption(const core::PlayerRecord& p, int position, bool noStick, const RinkSettings& s) {
    const char* code = position >= 1 && position <= 5 ? kSkaterPositionCodes[captionAt(position)] : "";
    if (s.RinkOrientation == 1) return MarkerBaseCaption(p, code, noStick, s.ShowUniformNumbers == 1);
    switch (s.MarkerCaptionStyle) {
        case 0:
            // Dividing by 10.0 keeps the tenth: a rating of 87 reads 8.7.
            return platform::FormatNumber(p.OffenseRating / 10.0, "#0.0");
        case 1:
            return std::string{initial(p.FirstName), initial(p.LastName)};
        case 2:
            return platform::TrimSpaces(p.UniformNumber);
        case 3:
            return code;
        case 4:
            return platform::TrimSpaces(p.ShortName);
        default:
            return std::string{initial(p.FirstName), initial(p.LastName)};
    }
}

PostPlayLineupLine PostPlayLineupLineOf(const core::PlayerRecord& p, double energy) {
    const long long whole = platform::IntPart(energy);
    // The whole part decides the star: 79.9 gives "79*", 80.0 gives "80".
    return {true, p.ShortName, std::to_string(whole) + (whole <= 79 ? "*" : "")};
}

void ShowSideCaptions(RinkModel& m, const engine::Game& g, int side, PostPlayLineup& lineup) {
    if (side != 1 && side != 2) return;
    captionSide(m, g, side, &lineup);
}

void PlacePostPlayPhoto(RinkModel& m, RinkPhotos& photos, int k, double windowHeight) {
    MarkerLabel& l = m.label(k);
    ShownPhoto& photo = photos.onIce[captionAt(k)];
    const double W = photos.icePhotoWidth, H = photos.icePhotoHeight;
    double x = 0, y = 0;
    if (m.settings.RinkOrientation == 1) {
        x = Nearest(l.Left - W);
        // With a photo 600 wide and the marker at 500, x comes to -100; the photo goes to 40 and
        // the marker to 640, so they stay side by side.
        if (x < kPhotoMargin) {
            x = kPhotoMargin;
            l.Left = kPhotoMargin + W;
        }
        y = Nearest(l.Top + l.Height / 2 - H / 2);
        if (y + H > windowHeight - kPhotoMargin) y = windowHeight - H - kPhotoMargin;
        // Tested last, so a photo too tall for the window keeps its top margin and overruns the
        // bottom.
        if (y < kPhotoMargin) y = kPhotoMargin;
    } else {
        const double IW = m.PictureWidth, IH = m.PictureHeight;
        // Visitors carry their photo on the left, the home side on the right.
        x = Nearest(k <= 6 ? l.Left - W : l.Left + l.Width);
        y = Nearest(l.Top + l.Height / 2 - H / 2);
        if (y < kPhotoMargin) y = kPhotoMargin;
        if (photo.height + y + kPhotoMargin > IH) y = IH - photo.height - kPhotoMargin;
        if (x < kPhotoMargin) {
            x = kPhotoMargin;
            l.Left = kPhotoMargin + W;
        }
        if (x + W + kPhotoMargin > IW) {
            // In a rink 10000 wide, a 600 wide photo beside a 500 wide home marker at 9100 would
            // start at 9600 and overrun; it moves to 9360 and the marker to 8820.
            x = IW - kPhotoMargin - W;
            l.Left = x - m.MarkerLabelWidth - kPhotoMargin;
        }
    }
    photo.left = x;
    photo.top = y;
}

void ShowCaptionsAndPhotos(RinkModel& m, const engine::Game& g, RinkPhotos* photos, double windowHeight) {
    for (int side = 1; side <= 2; ++side) captionSide(m, g, side, nullptr);
    if (photos == nullptr) return;
    // Hidden markers get a photo place too; visibility is not touched here.
    for (int k = 1; k <= kMarkers; ++k) PlacePostPlayPhoto(m, *photos, k, windowHeight);
}

}  // namespace gamescreen
