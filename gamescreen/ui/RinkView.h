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
    // The rink's size in twips, for SizeRinkModel: the markers stand on the rink itself, which
    // lies at iceRect() in the widget.
    double widthTwips() const { return iceRect().width() * kTwipsPerPixel; }
    double heightTwips() const { return iceRect().height() * kTwipsPerPixel; }
    // The shown marker (1..12) under a point of the widget, 0 for the bare ice.
    int markerAt(const QPointF& point) const;

signals:
    // A marker (1..12) was clicked.
    void markerClicked(int marker);
    // The pointer moved over marker 1..12, or over the bare ice (0).
    void markerHovered(int marker);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void glideTick();

    RinkModel model_;
    QTimer glideTimer_;
    int glideStep_ = 0;
};

}  // namespace gamescreen::ui
