#include "gamescreen/rink/GameRink.h"

#include "core/league/League.h"
#include "gamescreen/rink/RinkMarkers.h"
#include "gamescreen/rink/RinkRefresh.h"
#include "platform/Numbers.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace gamescreen {

using engine::Word;

namespace {

std::size_t rinkAt(int i) { return static_cast<std::size_t>(i); }

bool shootout(Word situation) { return situation == Word::Shootout || situation == Word::PenaltyShot; }

bool startsWith(Word w, std::string_view head) { return engine::Text(w).starts_with(head); }

const core::PlayerRecord* playerOf(const engine::Game& g, int side, int slot) {
    if (side < 1 || side > 2 || slot < 1 || slot > core::kSideSlots) return nullptr;
    return &g.Sides.SidePlayers[rinkAt(side)][rinkAt(slot)];
}

void placePuck(RinkModel& m, double left, double top) {
    m.Puck.Left = left;
    m.Puck.Top = top;
    m.Puck.Visible = true;
}

// Marker 1 carries the shooting side's colours, as its goalie's marker shows them.
void shooterColours(RinkModel& m, int side) {
    const int g = side == 2 ? 12 : 6;
    m.label(1).TextColor = m.label(g).TextColor;
    m.label(1).FontName = m.label(g).FontName;
    m.shape(1).BackColor = m.shape(g).BackColor;
    m.shape(1).BorderColor = m.shape(g).BorderColor;
}

}  // namespace

core::DisplayTemplateSet FactoryDisplayTemplateSet() {
    platform::Bytes image = core::BuildFactoryDisplayTemplates();
    const std::size_t count = image.size() / core::DisplayTemplateRecord::kLength;
    const platform::RecordFile file({}, core::DisplayTemplateRecord::kLength, std::move(image));
    core::DisplayTemplateSet set;
    set.DisplayTemplates.resize(count + 1);
    for (std::size_t r = 1; r <= count; ++r)
        set.DisplayTemplates[r] = platform::unpackRecord<core::DisplayTemplateRecord>(file.read(r));
    set.DisplayTemplateCount = static_cast<int>(count);
    return set;
}

int DisplayActingPosition(const engine::Game& g, int chosen, core::Dice& dice) {
    const int side = g.flow.PuckSide;
    if (side < 1 || side > 2) return chosen;
    const auto& onIce = g.ice.OnIceSlots[rinkAt(side)];
    if (chosen == 0)
        for (int p = 1; p <= 6; ++p)
            if (g.ice.ActingSlot > 0 && onIce[rinkAt(p)] == g.ice.ActingSlot) chosen = p;
    const Word situation = g.flow.PlaySituation;
    if ((situation == Word::DefenseZone || situation == Word::NeutralZone) &&
        (chosen < 1 || chosen > 6 || onIce[rinkAt(chosen)] == 0))
        chosen = 3 + dice.RollDie(2);
    return chosen;
}

void ShowShootoutShooter(RinkModel& m, const RinkInputs& in) {
    const engine::Game& g = in.game;
    if (!shootout(g.flow.PlaySituation)) return;
    const int side = g.flow.PuckSide == 2 ? 2 : 1;
    for (int k = 1; k <= kMarkers; ++k)
        if (k != 6 && k != 12) m.label(k).Visible = m.shape(k).Visible = false;
    MarkerLabel& l = m.label(1);
    const bool vertical = m.settings.RinkOrientation == 1;
    // On the horizontal rink the shootout panel has written his caption by the caption style.
    if (vertical) l.Caption = g.ice.ActingPlayerName;
    shooterColours(m, side);
    const double W = m.PictureWidth, H = m.PictureHeight;
    if (vertical) {
        l.Left = W / 2 - l.Width / 2;
        l.Top = H / 2;
    } else {
        l.Left = side == 1 ? 0.76 * W : 0.21 * W;
        l.Top = 0.49 * H;
    }
    CentreShape(m, 1);
    l.Visible = m.shape(1).Visible = true;

    // The puck at the shooter's stick, towards the goal he skates at.
    const double w = l.Width, h = l.Height;
    if (vertical) {
        placePuck(m, Nearest(w / 2 + l.Left - 130),
                  side == 1 ? Nearest(l.Top + h) : Nearest(l.Top - m.Puck.Height));
    } else {
        placePuck(m, side == 1 ? Nearest(l.Left + 0.6 * w) : Nearest(l.Left - 0.8 * w),
                  Nearest(l.Top + m.Puck.Height / 2));
    }
}

int OpenPlayPuckPosition(const engine::Game& g, int acting) {
    const Word situation = g.flow.PlaySituation;
    const bool ownHalf = situation == Word::DefenseZone || situation == Word::NeutralZone;
    const engine::NarrationState& nar = g.narration;
    auto onIce = [](int p) { return p >= 1 && p <= 6; };
    // The last of the play's events decides: who came up with the puck in the own half, who
    // took it away there, who took the goalie's outlet, who received the last pass; in the
    // offensive zone the chosen carrier has it.
    int p = acting;
    if (ownHalf && onIce(nar.LastCarrierPos) && nar.LastCarrierSlot > 0) p = nar.LastCarrierPos;
    if (ownHalf && onIce(g.participants.TakeawayPosition)) p = g.participants.TakeawayPosition;
    if (onIce(nar.OutletPos)) p = nar.OutletPos;
    if (onIce(nar.PassReceiverPos)) p = nar.PassReceiverPos;
    if (startsWith(situation, "OFFENSE") && acting > 0) p = acting;
    return p;
}

void PlaceGamePuck(RinkModel& m, const RinkInputs& in, int acting) {
    const engine::Game& g = in.game;
    const Word situation = g.flow.PlaySituation;
    if (shootout(situation)) return;
    const int offense = g.flow.PuckSide;
    const bool vertical = m.settings.RinkOrientation == 1;
    const double P = m.Puck.Width, Q = m.Puck.Height;
    int carrier = 0;

    // The carrier on the vertical rink: behind the opposing net he has the puck on his far side.
    if (vertical && acting >= 1 && acting <= 6 && offense >= 1 && offense <= 2) {
        const int k = RinkModel::Marker(offense, acting);
        const MarkerLabel& L = m.label(k);
        int side = offense;
        if (situation == Word::OffenseZone || situation == Word::OffenseShooter) {
            if (offense == 1 && L.Top > m.label(12).Top) side = 2;
            if (offense == 2 && L.Top < m.label(6).Top) side = 1;
        }
        if (side == 1)
            placePuck(m, L.Left + m.label(1).Width - Q + Q / 5, L.Top + m.label(1).Height - 0.4 * Q);
        else
            placePuck(m, L.Left - Q / 5, L.Top - Q / 2);
        carrier = k;
    }

    // A faceoff on the vertical rink: the puck dropped between the two takers.
    if (engine::IsFaceoff(situation)) {
        m.MarkerLabelWidth = static_cast<int>(Nearest(m.label(1).Width));
        for (int side = 1; side <= 2; ++side)
            if (m.FaceoffTakerPosition[rinkAt(side)] == 0) m.FaceoffTakerPosition[rinkAt(side)] = 2;
        if (vertical) {
            const double h = m.label(1).Height;
            const MarkerLabel& visitor = m.label(m.FaceoffTakerPosition[1]);
            const MarkerLabel& home = m.label(6 + m.FaceoffTakerPosition[2]);
            placePuck(m, visitor.Left + m.MarkerLabelWidth / 2.0 - Q / 2,
                      h + (h + visitor.Top + home.Top) / 2);
        }
        return;
    }

    // Open play: beside the carrier, on his far side when he stands behind the net.
    if (situation != Word::Rush && offense >= 1 && offense <= 2 && acting >= 1 && acting <= 6) {
        const int p = OpenPlayPuckPosition(g, acting);
        int side = offense;
        if (startsWith(situation, "OFFENSE") && m.SpotCodes[rinkAt(p)] == 1) side = 3 - offense;
        const int k = RinkModel::Marker(offense, p);
        const MarkerLabel& L = m.label(k);
        if (m.MarkerLabelWidth == 0) m.MarkerLabelWidth = static_cast<int>(Nearest(m.label(1).Width));
        const double top = Nearest(L.Height / 2 + L.Top - Q / 2);
        const double left =
            side == 1 ? Nearest(L.Left + m.MarkerLabelWidth - 0.1 * P) : Nearest(L.Left - 0.9 * P);
        placePuck(m, left, top);
        m.Puck.Visible = L.Visible;
        carrier = k;
    }

    if (carrier > 0 && m.Glide.Active) {
        // The glide brings the puck to where the refresh put it.
        m.Glide.PuckEndLeft = m.Puck.Left;
        m.Glide.PuckEndTop = m.Puck.Top;
        m.PuckShown = 1;
        m.PuckCarrierMarker = carrier;
    }
}

std::string RushPlayersCaption(const engine::Game& g) {
    const int side = g.flow.PuckSide;
    std::string text;
    if (side >= 1 && side <= 2)
        for (int p = 1; p <= 6; ++p) {
            if (g.marks.RushJoiners[rinkAt(p)] != 1) continue;
            if (const core::PlayerRecord* r = playerOf(g, side, g.ice.OnIceSlots[rinkAt(side)][rinkAt(p)]))
                text += platform::TrimSpaces(r->ShortName) + " - ";
        }
    text = platform::TrimSpaces(text);
    if (!text.empty() && text.back() == '-') text.pop_back();
    return " " + platform::TrimSpaces(text) + " ";
}

GameRink::GameRink(std::uint64_t seed) : dice_(seed) {}

void GameRink::ShowPlaces(const engine::Game& g, const RinkPlaces& places) {
    given_ = places;
    placesGiven_ = true;
    givenPlay_ = g.flow.PlayNumber;
    givenSituation_ = g.flow.PlaySituation;
}

RinkPlaces GameRink::ShownPlaces(const engine::Game& g) const {
    RinkPlaces places;
    const RinkModel& m = model;
    if (m.PictureWidth <= 0 || m.PictureHeight <= 0) return places;
    if (drawnPlay_ != g.flow.PlayNumber || drawnSituation_ != g.flow.PlaySituation) return places;
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 6; ++p) {
            const int k = RinkModel::Marker(side, p);
            if (!m.label(k).Visible) continue;
            const double left = m.Glide.Active ? m.MarkerToLeft[rinkAt(k)] : m.label(k).Left;
            const double top = m.Glide.Active ? m.MarkerToTop[rinkAt(k)] : m.label(k).Top;
            places.X[rinkAt(side)][rinkAt(p)] = left / m.PictureWidth;
            places.Y[rinkAt(side)][rinkAt(p)] = top / m.PictureHeight;
        }
    return places;
}

void GameRink::takeGivenPlaces(const engine::Game& g) {
    if (!placesGiven_ || g.flow.PlayNumber != givenPlay_ || g.flow.PlaySituation != givenSituation_) return;
    RinkModel& m = model;
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 6; ++p) {
            const double x = given_.X[rinkAt(side)][rinkAt(p)], y = given_.Y[rinkAt(side)][rinkAt(p)];
            if (x == 0 && y == 0) continue;
            const int k = RinkModel::Marker(side, p);
            const double left = x * m.PictureWidth, top = y * m.PictureHeight;
            // A glide under way ends where the other window's marker stands.
            m.MarkerToLeft[rinkAt(k)] = left;
            m.MarkerToTop[rinkAt(k)] = top;
            if (m.Glide.Active) continue;
            m.label(k).Left = left;
            m.label(k).Top = top;
            CentreShape(m, k);
        }
}

void GameRink::Refresh(const engine::Game& g, const core::League* league, const RinkSettings& settings,
                       const core::DisplayTemplateSet* templates, double widthTwips, double heightTwips) {
    if (!g.Sides.GameInProgress || g.modes.FastMode || g.flow.PlaySituation == Word::ContinueBox) return;
    if (widthTwips <= 0 || heightTwips <= 0) return;
    const bool turned = model.settings.RinkOrientation != settings.RinkOrientation;
    // Name captions take labels more than twice as wide as the short ones: a caption style changed
    // during a game sizes the labels again, or the names stand cut in the short labels.
    const bool namesChanged = (model.settings.MarkerCaptionStyle == 4) != (settings.MarkerCaptionStyle == 4);
    model.settings = settings;
    if (turned || namesChanged || model.PictureWidth != widthTwips || model.PictureHeight != heightTwips) {
        SizeRinkModel(model, widthTwips, heightTwips);
        // Places kept from the other size or orientation would glide from the wrong spots.
        model.MarkerWasVisible.fill(false);
        model.LastPlayNumber = -1;
    }
    // The puck follows the window's width and the preference, not the rink picture's size.
    model.Puck.Width = model.Puck.Height = settings.PuckWidth;
    model.MarkerPhotoSize = MarkerPhotoSizeFor(settings, model.label(1).Height);
    if (templates == nullptr || templates->DisplayTemplateCount < 1) {
        if (factory_.DisplayTemplateCount < 1) factory_ = FactoryDisplayTemplateSet();
        templates = &factory_;
    }
    const RinkInputs in{g, league, RinkExtrasOf(g)};
    RefreshRink(model, in, *templates, dice_);
    takeGivenPlaces(g);
    const Word situation = g.flow.PlaySituation;
    drawnPlay_ = g.flow.PlayNumber;
    drawnSituation_ = situation;

    // The zone templates pick the carrier in the defensive and neutral zones and at the shot.
    const bool templated = situation == Word::OffenseShooter || situation == Word::OffenseZone ||
                           situation == Word::DefenseZone || situation == Word::NeutralZone;
    acting_ = DisplayActingPosition(g, templated ? model.ChosenSlot : g.ice.ChosenSlot, dice_);
    model.ChosenSlot = acting_;

    ShowShootoutShooter(model, in);
    PlaceGamePuck(model, in, acting_);
    FitMarkerShapes(model, in);
    if (shootout(situation)) shooterColours(model, g.flow.PuckSide == 2 ? 2 : 1);
}

}  // namespace gamescreen
