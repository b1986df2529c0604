#pragma once
// The autoplay board's tiles, painted from plain tile data in one widget (a tile per game of the
// day, three to a row), with the tiles' buttons as click targets.
#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "season/AutoplayBoard.h"

namespace season::ui {

// `font` made smaller, half a point at a time down to 6 points, until `text` fits `width` pixels.
QFont FitFont(QFont font, const QString& text, int width);

class AutoplayTileBoard : public QWidget {
    Q_OBJECT
public:
    enum class Part { None, Play, Auto, Box, VisitorCoach, HomeCoach };

    explicit AutoplayTileBoard(QWidget* parent = nullptr);

    // The tiles to show; `nowPlaying` is the tile marked as being played (-1 none).
    void setTiles(std::vector<BoardTile> tiles, int nowPlaying = -1);
    const std::vector<BoardTile>& tiles() const { return tiles_; }
    int nowPlaying() const { return nowPlaying_; }
    // Buttons of every tile disabled while a run plays its games.
    void setButtonsEnabled(bool enabled);
    bool buttonsEnabled() const { return buttonsEnabled_; }
    // The first row shown (the board's scroll value).
    void setFirstRow(int row);
    // The league's logo, drawn behind the tiles where the fourteenth tile stands (a null pixmap:
    // none).
    void setLeagueLogo(const QPixmap& logo);
    const QPixmap& leagueLogo() const { return leagueLogo_; }
    QRect leagueLogoRect() const;

    // Logos by team number, decoded once for the window's lifetime.
    std::function<const QPixmap*(int team)> logoOf;

    // A click on a tile's button, and the mouse over a played tile's Box button.
    std::function<void(int tile, Part part)> clicked;
    std::function<void(int tile)> boxHovered;

    // Where a point falls: the tile and its button.
    std::pair<int, Part> hitTest(QPoint p) const;
    QRect tileRect(int tile) const;
    QRect partRect(int tile, Part part) const;
    // Where a played tile's star line stands (its font is fitted to this width).
    QRect starRect(int tile) const;
    // A side's name bar (1 visitor, 2 home), and the tooltip over it: the name as the bar shows
    // it, whole, where the bar may have to shrink or cut it.
    QRect nameRect(int tile, int side) const;
    QString toolTipAt(QPoint p) const;

    static constexpr int kTileHeight = 128;
    static constexpr int kGap = 8;
    // Narrower than this the buttons and the name bars would overlap.
    static constexpr int kMinTileWidth = 150;
    // Three tiles share the board's width.
    int tileWidth() const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    QSize sizeHint() const override;

private:
    std::vector<BoardTile> tiles_;
    int nowPlaying_ = -1;
    bool buttonsEnabled_ = true;
    int firstRow_ = 0;
    QPixmap leagueLogo_;
};

}  // namespace season::ui
