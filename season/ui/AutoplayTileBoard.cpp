/*
 * Paints the day's games as a three-column grid and turns mouse positions back into a tile and one
 * of its buttons. Painting, hit testing and tooltips take their rectangles from the same geometry
 * methods, which start from tileRect, so a change there moves picture and click targets together.
 * The window hands in plain data through the setters, each of which schedules a repaint. Nothing
 * is played or changed here: clicks and hovers leave through the callbacks, and the owner answers
 * by setting new tiles.
 */
#include "season/ui/AutoplayTileBoard.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/qt/QtColour.h"
#include "season/ui/SeasonWindowHooks.h"

namespace season::ui {

namespace {

constexpr int kColumns = 3;
// Fills the tile being played, and also a coach button whose text is not "C".
const QColor kPaleYellow(255, 255, 192);
const QColor kCoachGrey(224, 224, 224);
const QColor kPlaySilver(192, 192, 192);  // the Play and Auto buttons
const QColor kBoxGrey(224, 224, 224);

QColor colourOf(std::int32_t c) { return platform::qt::toQColor(c); }

}  // namespace

QFont FitFont(QFont font, const QString& text, int width) {
    // Down to a size still read at a glance; what is then still too wide is elided by the caller.
    constexpr double kSmallestPoints = 6.0;
    // A font sized in pixels reports -1 here, so the loop never runs and the font comes back
    // unchanged; so does one already at 6 points or less.
    double points = font.pointSizeF();
    while (points > kSmallestPoints && QFontMetricsF(font).horizontalAdvance(text) > width) {
        // The clamp keeps the last step from passing the floor: 6.25 goes to 6.0, not 5.75, and
        // the loop then ends even if the text is still too wide.
        points = std::max(kSmallestPoints, points - 0.5);
        font.setPointSizeF(points);
    }
    return font;
}

namespace {

// Draws `text` in `r` in the largest size up to `font`'s that fits its width.
void drawFitted(QPainter& p, const QRect& r, int flags, const QString& text, const QFont& font) {
    const QFont fitted = FitFont(font, text, r.width());
    p.setFont(fitted);
    p.drawText(r, flags, QFontMetrics(fitted).elidedText(text, Qt::ElideRight, r.width()));
}

}  // namespace

AutoplayTileBoard::AutoplayTileBoard(QWidget* parent) : QWidget(parent) {
    // Three tiles side by side, never a column cut off.
    setMinimumWidth(kColumns * kMinTileWidth + (kColumns + 1) * kGap);
    // Without tracking, Qt sends move events only while a mouse button is held, and boxHovered
    // would not fire on a plain hover.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(40, 60, 90));
    setPalette(pal);
}

// Replaces the whole day at once. The first row shown is kept, so the owner resets its scroll bar
// itself when it wants the top.
void AutoplayTileBoard::setTiles(std::vector<BoardTile> tiles, int nowPlaying) {
    tiles_ = std::move(tiles);
    nowPlaying_ = nowPlaying;
    updateGeometry();
    update();
}

void AutoplayTileBoard::setButtonsEnabled(bool enabled) {
    buttonsEnabled_ = enabled;
    update();
}

void AutoplayTileBoard::setFirstRow(int row) {
    // Only the lower end is held; a row past the last tile leaves the board empty, so the upper
    // limit is the scroll bar's.
    firstRow_ = std::max(0, row);
    update();
}

void AutoplayTileBoard::setLeagueLogo(const QPixmap& logo) {
    leagueLogo_ = logo;
    update();
}

QRect AutoplayTileBoard::leagueLogoRect() const {
    // Square, about half a tile high, across the board's middle at the top of the fifth row.
    constexpr int kLogoTile = 13;
    // 0.53 * 128 + 0.5 is 68.34, cut to 68 pixels. The top comes from tileRect, so the logo
    // scrolls with the rows.
    const int side = static_cast<int>(0.53 * kTileHeight + 0.5);
    return {width() / 2 - side / 2, tileRect(kLogoTile).top(), side, side};
}

QSize AutoplayTileBoard::sizeHint() const {
    // 842 by 552 pixels: three tiles of 270 and four full rows with their gaps.
    return {kColumns * (270 + kGap) + kGap, 4 * (kTileHeight + kGap) + kGap};
}

int AutoplayTileBoard::tileWidth() const {
    // Four gaps go off the width before it is shared: 842 gives (842 - 32) / 3 = 270. A remainder
    // of one or two pixels stays at the right edge.
    return std::max(kMinTileWidth, (width() - (kColumns + 1) * kGap) / kColumns);
}

QRect AutoplayTileBoard::tileRect(int tile) const {
    // Rows scrolled off the top come out negative. With firstRow_ 1, tile 7 is in row 1, column 1,
    // and tile 0 in row -1, whose top is 8 - 136 = -128.
    const int row = tile / kColumns - firstRow_;
    const int column = tile % kColumns;
    return {kGap + column * (tileWidth() + kGap), kGap + row * (kTileHeight + kGap), tileWidth(),
            kTileHeight};
}

QRect AutoplayTileBoard::partRect(int tile, Part part) const {
    const QRect t = tileRect(tile);
    switch (part) {
        case Part::VisitorCoach:
            return {t.left() + 6, t.top() + 8, 20, 20};
        case Part::HomeCoach:
            return {t.left() + 6, t.top() + 46, 20, 20};
        case Part::Play:
            return {t.right() - 100, t.bottom() - 26, 44, 22};
        case Part::Auto:
            // Auto and Box share this place. A tile shows one or the other, and hitTest tells them
            // apart by the tile's state, not by the point.
            return {t.right() - 50, t.bottom() - 26, 44, 22};
        case Part::Box:
            return {t.right() - 50, t.bottom() - 26, 44, 22};
        case Part::None:
            break;
    }
    return {};
}

QRect AutoplayTileBoard::starRect(int tile) const {
    const QRect t = tileRect(tile);
    // A row of its own across the tile, under the home side and over the buttons.
    return {t.left() + 8, t.top() + 83, t.width() - 16, 16};
}

QRect AutoplayTileBoard::nameRect(int tile, int side) const {
    const QRect t = tileRect(tile);
    return {t.left() + 32, t.top() + (side == 1 ? 8 : 46), tileWidth() - 40, 20};
}

QString AutoplayTileBoard::toolTipAt(QPoint p) const {
    // A button's tip where it takes a click; the Box button has none.
    const auto [hit, part] = hitTest(p);
    switch (part) {
        case Part::Play:
            return " Play This Game Manually. ";
        case Part::Auto:
            return " Quick-Play This Game. ";
        case Part::VisitorCoach:
        case Part::HomeCoach:
            return " Computer\\Human Coach ";
        case Part::Box:
        case Part::None:
            break;
    }
    // Name bars are not parts, so hitTest reports None over them and they are searched for
    // separately.
    for (int tile = 0; tile < static_cast<int>(tiles_.size()); ++tile)
        for (int side = 1; side <= 2; ++side)
            if (nameRect(tile, side).contains(p)) {
                const BoardTile& t = tiles_[static_cast<std::size_t>(tile)];
                return "  " + q(side == 1 ? t.visitorText : t.homeText) + "  ";
            }
    return {};
}

bool AutoplayTileBoard::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // Handled even without a tip, after hiding one left from the last spot; all other events
        // must reach QWidget, which calls the paint and mouse handlers.
        return true;
    }
    return QWidget::event(e);
}

// Tiles don't overlap, so the first one holding the point decides. A miss inside a tile still
// names the tile; the gaps give -1. buttonsEnabled_ plays no part here: the press handler checks
// it.
std::pair<int, AutoplayTileBoard::Part> AutoplayTileBoard::hitTest(QPoint p) const {
    for (int tile = 0; tile < static_cast<int>(tiles_.size()); ++tile) {
        if (!tileRect(tile).contains(p)) continue;
        const BoardTile& t = tiles_[static_cast<std::size_t>(tile)];
        // A played game's coaches are part of its result: its coach buttons take no click.
        if (!t.played && partRect(tile, Part::VisitorCoach).contains(p)) return {tile, Part::VisitorCoach};
        if (!t.played && partRect(tile, Part::HomeCoach).contains(p)) return {tile, Part::HomeCoach};
        if (t.played && partRect(tile, Part::Box).contains(p)) return {tile, Part::Box};
        // The tile being played offers no Play or Auto, but its coach buttons still answer until
        // it is marked played.
        if (!t.played && tile != nowPlaying_) {
            if (partRect(tile, Part::Play).contains(p)) return {tile, Part::Play};
            if (partRect(tile, Part::Auto).contains(p)) return {tile, Part::Auto};
        }
        return {tile, Part::None};
    }
    return {-1, Part::None};
}

void AutoplayTileBoard::mousePressEvent(QMouseEvent* e) {
    const auto [tile, part] = hitTest(e->position().toPoint());
    if (tile < 0 || part == Part::None || !buttonsEnabled_) return;
    if (clicked) clicked(tile, part);
}

void AutoplayTileBoard::mouseMoveEvent(QMouseEvent* e) {
    const auto [tile, part] = hitTest(e->position().toPoint());
    // Works while the buttons are disabled too, so box scores can be looked at during a run. It
    // fires on each move over the button, not just on entering.
    if (part == Part::Box && boxHovered) boxHovered(tile);
}

void AutoplayTileBoard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont normal = font();
    QFont bold = normal;
    bold.setBold(true);
    // Drawn before the tiles, so a day with fourteen or more games covers it.
    if (!leagueLogo_.isNull()) p.drawPixmap(leagueLogoRect(), leagueLogo_);
    // Leaves its own pen, brush and font set on the painter, so whatever is drawn after it must
    // set what it needs.
    auto button = [&](const QRect& r, const QString& text, const QColor& fill, bool strong, bool enabled) {
        p.setPen(QColor(100, 100, 100));
        p.setBrush(fill);
        // Qt's outline falls one pixel beyond the rectangle at right and bottom; the adjustment
        // keeps it inside the click target.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setFont(strong ? bold : normal);
        p.setPen(enabled ? Qt::black : QColor(150, 150, 150));
        p.drawText(r, Qt::AlignCenter, text);
    };
    for (int tile = 0; tile < static_cast<int>(tiles_.size()); ++tile) {
        const QRect r = tileRect(tile);
        // A row just above the view ends at -128 + 128 - 1 = -1 and is skipped.
        if (r.bottom() < 0 || r.top() > height()) continue;
        const BoardTile& t = tiles_[static_cast<std::size_t>(tile)];
        const bool now = tile == nowPlaying_;
        QColor frame = t.played ? QColor(192, 192, 192) : QColor(255, 255, 255);
        if (now) frame = kPaleYellow;
        p.setPen(QPen(t.played ? QColor(128, 128, 128) : Qt::black, now ? 1 : 2));
        p.setBrush(frame);
        p.drawRect(r.adjusted(1, 1, -1, -1));
        // Each side: its colour bar with the name, the record under it, the coach button.
        auto side = [&](int which, const std::string& text, const std::string& record, std::int32_t fore,
                        std::int32_t back, std::int32_t border, int team, const std::string& coach,
                        Part coachPart) {
            const QRect bar = nameRect(tile, which);
            p.setPen(colourOf(border));
            p.setBrush(colourOf(back));
            p.drawRect(bar);
            p.setPen(colourOf(fore));
            // The 22 pixels held back at the right keep the name clear of the 20-pixel logo.
            drawFitted(p, bar.adjusted(4, 0, -22, 0), Qt::AlignVCenter | Qt::AlignLeft, q(text), bold);
            p.setPen(Qt::black);
            drawFitted(p, QRect(bar.left() + 4, bar.bottom() + 1, bar.width() - 4, 14),
                       Qt::AlignLeft | Qt::AlignVCenter, q(record), normal);
            if (logoOf)
                if (const QPixmap* logo = logoOf(team))
                    p.drawPixmap(QRect(bar.right() - 20, bar.top(), 20, 20), *logo);
            button(partRect(tile, coachPart), q(coach), coach == "C" ? kCoachGrey : kPaleYellow, coach != "C",
                   buttonsEnabled_ && !t.played);
        };
        side(1, t.visitorText, t.visitorRecord, t.visitorFore, t.visitorBack, t.visitorBorder, t.visitorTeam,
             t.visitorCoach, Part::VisitorCoach);
        side(2, t.homeText, t.homeRecord, t.homeFore, t.homeBack, t.homeBorder, t.homeTeam, t.homeCoach,
             Part::HomeCoach);
        if (now) {
            p.setFont(bold);
            p.setPen(Qt::black);
            p.setBrush(Qt::white);
            const QRect label(r.left() + 8, r.bottom() - 26, tileWidth() - 120, 20);
            p.drawRect(label);
            p.drawText(label, Qt::AlignCenter, "******** Now Playing ********");
            button(partRect(tile, Part::Box), "Box", kBoxGrey, true, false);
            continue;
        }
        if (t.played) {
            button(partRect(tile, Part::Box), "Box", kBoxGrey, true, buttonsEnabled_);
            // Labels of two characters or fewer are not drawn.
            if (t.gameLabel.size() > 2) {
                p.setPen(Qt::black);
                drawFitted(p, starRect(tile), Qt::AlignLeft | Qt::AlignVCenter, q(t.gameLabel), normal);
            }
        } else {
            button(partRect(tile, Part::Play), "Play", kPlaySilver, true, buttonsEnabled_);
            button(partRect(tile, Part::Auto), "Auto", kPlaySilver, true, buttonsEnabled_);
        }
    }
}

}  // namespace season::ui
