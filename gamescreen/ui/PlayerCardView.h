#pragma once
// One player card painted from its plain face: the game screen's marker and play cards, the
// all-players view and the roster all show a card through this widget.
#include <QFont>
#include <QImage>
#include <QWidget>

#include "gamescreen/cards/PlayerCard.h"

class QPainter;

namespace gamescreen::ui {

// The generic player picture (skater, defenceman, goalie) drawn into a rectangle, where a
// player's own photo is not at hand.
void PaintGenericPhoto(QPainter& p, const QRectF& r, GenericPicture kind);

// The font of a header or footer band, its letters made smaller only as far as `text` needs to
// stand whole within `width` pixels (a long name after a long position code).
QFont FitCardBandFont(QFont font, const QString& text, qreal width);

class PlayerCardView : public QWidget {
    Q_OBJECT

public:
    explicit PlayerCardView(QWidget* parent = nullptr);

    // Shows the face at the widget's size (the face's twips scale to it); the photo is loaded
    // here, and the generic picture stands in when it does not load.
    void setFace(const PlayerCardFace& face);
    const PlayerCardFace& face() const { return face_; }
    bool photoLoaded() const { return !photo_.isNull(); }
    // The team logo beside the badge; a null image shows none.
    void setLogo(const QImage& logo);
    bool logoShown() const { return !logo_.isNull(); }

signals:
    void nameClicked();   // the header line: the full player card
    void closeClicked();  // the "X" of a play card

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF toPixels(const CardRect& r) const;

    PlayerCardFace face_;
    QImage photo_;
    QImage logo_;
};

}  // namespace gamescreen::ui
