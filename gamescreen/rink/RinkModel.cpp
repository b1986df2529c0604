#include "gamescreen/rink/RinkModel.h"

#include <cmath>

#include "core/records/RulesRecord.h"
#include "core/records/SetupRecord.h"
#include "platform/Numbers.h"

namespace gamescreen {

namespace {
// Marker labels follow the rink's width. On the horizontal rink a base width is cut to whole
// twips first and then shared out: 0.15 of it for a short caption (rating, initials, number,
// position), 0.35 for a name, so a short label may stand on a fraction of a twip. The upright
// rink's labels take their own share of its width, whatever the caption.
constexpr double kHorizontalLabelBase = 1430.0 / 7364.0, kVerticalLabelShare = 1420.0 / 7364.0;
constexpr double kShortLabelShare = 0.15, kNameLabelShare = 0.35;
constexpr double kLabelHeight = 210;
constexpr double kLampSize = 180;

// Stored colours keep red in the low byte; the rink's keep it in the high one.
std::uint32_t rinkModelRgb(std::int32_t stored) {
    const auto v = static_cast<std::uint32_t>(stored);
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}
}  // namespace

double Nearest(double x) { return static_cast<double>(platform::RoundHalfEven(x)); }

RinkSettings RinkSettingsFrom(const core::SetupRecord& setup, const core::RulesRecord& rules) {
    RinkSettings s;
    s.RinkOrientation = setup.ScreenLayout;
    s.MarkerCaptionStyle = setup.HorizontalPlayerLabels;
    s.MarkerShapeStyle = setup.PlayerLabelShape;
    s.LockMarkerPlaces = setup.LockPlayerLocations;
    s.ShowBorderPhotos = setup.BorderPhotos;
    s.ShowUniformNumbers = setup.ShowUniformNumbers;
    s.SkaterMoveSpeed = setup.SkaterSpeed;
    s.SkaterMoveStyle = setup.SkaterMoveStyle;
    s.ShowHomeLinesAtFaceoff = rules.PlayerDisplayOption;
    s.PhotoSize = {setup.PhotoSize[0], setup.PhotoSize[1]};
    s.PuckBackColor = rinkModelRgb(setup.PuckBackColor);
    s.PuckBorderColor = rinkModelRgb(setup.PuckBorderColor);
    return s;
}

int MarkerPhotoSizeFor(const RinkSettings& settings, double labelHeight) {
    const bool vertical = settings.RinkOrientation == 1;
    double size = Nearest(labelHeight * (vertical ? 0.6666 : 1.1));
    const int choice = settings.PhotoSize[vertical ? 1 : 0];
    if (choice == 1) size = Nearest(size * 1.2);
    if (choice == 2) size = Nearest(size * 1.4);
    return static_cast<int>(size);
}

double PuckWidthTwips(int puckSize, int rinkOrientation, double windowWidthTwips) {
    double f = puckSize / 10.0;
    if (rinkOrientation == 0) f *= 0.7;
    return (f * 120 + 60) / 14790 * windowWidthTwips;
}

void SizeRinkModel(RinkModel& m, double widthTwips, double heightTwips) {
    m.PictureWidth = widthTwips;
    m.PictureHeight = heightTwips;
    // The stock rink is drawn whole inside the picture.
    m.ImageTop = 0;
    m.ImageWidth = widthTwips;
    m.ImageHeight = heightTwips;
    const bool vertical = m.settings.RinkOrientation == 1;
    m.NameCaptionFlag = m.settings.MarkerCaptionStyle == 4 ? 1 : 0;
    const double width = vertical ? std::floor(kVerticalLabelShare * widthTwips)
                                  : std::floor(widthTwips * kHorizontalLabelBase) *
                                        (m.NameCaptionFlag == 1 ? kNameLabelShare : kShortLabelShare);
    for (int k = 0; k <= kMarkers; ++k) {
        m.label(k).Width = width;
        m.label(k).Height = kLabelHeight;
    }
    m.MarkerPhotoSize = MarkerPhotoSizeFor(m.settings, kLabelHeight);
    m.Puck.Width = m.Puck.Height = m.settings.PuckWidth;
    m.Lamp.Width = m.Lamp.Height = kLampSize;
}

void CentreShape(RinkModel& m, int k) {
    const MarkerLabel& l = m.label(k);
    MarkerShape& s = m.shape(k);
    s.Left = l.Left + l.Width * 0.5 - s.Width * 0.5;
    s.Top = l.Top + l.Height * 0.5 - s.Height * 0.5;
}

void PutMarkersBack(RinkModel& now, const RinkModel& before) {
    for (std::size_t k = 0; k < now.Labels.size(); ++k) {
        now.Labels[k].Left = before.Labels[k].Left;
        now.Labels[k].Top = before.Labels[k].Top;
        now.Shapes[k].Left = before.Shapes[k].Left;
        now.Shapes[k].Top = before.Shapes[k].Top;
    }
    now.Puck.Left = before.Puck.Left <= 100 ? -100 : before.Puck.Left;
    now.Puck.Top = before.Puck.Top <= 100 ? -100 : before.Puck.Top;
}

}  // namespace gamescreen
