#pragma once
// The rink with its player markers, the puck, the goal lamp and the rush tag, painted in one
// widget over the rink picture from a plain rink model (places in twips of the picture).
#include <QTimer>

#include "gamescreen/RinkModel.h"
#include "gamescreen/ui/RinkPicture.h"

namespace gamescreen::ui {

class RinkView : public RinkPicture {
    Q_OBJECT

public:
    explicit RinkView(QWidget* parent = nullptr);

    // The model to paint; a planned glide of the markers is played from its first step.
    void setModel(const RinkModel& model);
    const RinkModel& model() const { return model_; }
    // The picture's size in twips, for SizeRinkModel.
    double widthTwips() const { return width() * kTwipsPerPixel; }
    double heightTwips() const { return height() * kTwipsPerPixel; }

signals:
    // A marker (1..12) was clicked.
    void markerClicked(int marker);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void glideTick();

    RinkModel model_;
    QTimer glideTimer_;
    int glideStep_ = 0;
};

}  // namespace gamescreen::ui
