#include "gamescreen/rink/RinkModel.h"

#include "core/records/RulesRecord.h"
#include "core/records/SetupRecord.h"
#include "platform/Numbers.h"

namespace gamescreen {

namespace {
// Marker label sizes in twips: a short caption (rating, initials, number, position) and a name
// on the horizontal rink. Vertical labels take the share of the width the templates were drawn
// with (a fifth of the ice, less a little), so their fractions land as they were laid out.
constexpr double kShortLabelWidth = 300, kNameLabelWidth = 1200, kVerticalLabelShare = 0.19;
constexpr double kLabelHeight = 210;
constexpr double kPuckSize = 120, kLampSize = 180;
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
    return s;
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
    const double width = vertical                 ? Nearest(kVerticalLabelShare * widthTwips)
                         : m.NameCaptionFlag == 1 ? kNameLabelWidth
                                                  : kShortLabelWidth;
    for (int k = 0; k <= kMarkers; ++k) {
        m.label(k).Width = width;
        m.label(k).Height = kLabelHeight;
    }
    m.MarkerPhotoSize = static_cast<int>(Nearest(kLabelHeight * (vertical ? 0.6666 : 1.1)));
    m.Puck.Width = m.Puck.Height = kPuckSize;
    m.Lamp.Width = m.Lamp.Height = kLampSize;
}

void CentreShape(RinkModel& m, int k) {
    const MarkerLabel& l = m.label(k);
    MarkerShape& s = m.shape(k);
    s.Left = l.Left + l.Width * 0.5 - s.Width * 0.5;
    s.Top = l.Top + l.Height * 0.5 - s.Height * 0.5;
}

}  // namespace gamescreen
