#pragma once
// The rink the players are placed over, drawn in either orientation: the stock picture of the
// game window. The markers and the puck are placed over it by the rink views.
#include <QPixmap>
#include <QWidget>

namespace gamescreen::ui {

class RinkPicture : public QWidget {
    Q_OBJECT

public:
    explicit RinkPicture(QWidget* parent = nullptr);

    // 0 horizontal, 1 vertical.
    void setOrientation(int orientation);
    int orientation() const { return orientation_; }
    // The home team's own rink picture; a null picture draws the stock rink.
    void setPicture(const QPixmap& picture);
    bool hasPicture() const { return !picture_.isNull(); }
    // Where the rink lies in the widget: all of it for a team's own picture, the boards of the
    // stock rink otherwise (drawn at its true shape, centred).
    QRectF iceRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int orientation_ = 0;
    QPixmap picture_;
};

}  // namespace gamescreen::ui
