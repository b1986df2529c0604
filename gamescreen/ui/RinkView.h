#pragma once
// The rink with its player markers, the puck, the goal lamp and the rush tag, painted in one
// widget over the rink picture from a plain rink model (places in twips of the picture).
#include <QFont>
#include <QString>
#include <QTimer>
#include <functional>

#include "gamescreen/rink/RinkModel.h"
#include "gamescreen/ui/RinkPicture.h"
#include "gamescreen/video/ShotVideo.h"

namespace gamescreen::ui {

// A marker's caption as it is drawn: its font from eight tenths of the label's height, seven
// tenths of that for a name on the horizontal rink (whose name labels are narrow), shrunk until
// the caption fits `roomPixels`, down to a size that can still be read; a caption that does not
// fit even then is cut short with an ellipsis.
struct FittedCaption {
    QFont font;
    QString text;
};
FittedCaption FitMarkerCaption(QFont font, const QString& caption, double labelHeightPixels,
                               double roomPixels, bool horizontalName);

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

    // Draws the scene of logged shot `line` and flies it on this view's model, recording the
    // frames; the view shows each step as it goes.
    void playShotVideo(const engine::Game& game, ShotLog& log, int line, const VideoSettings& settings,
                       core::Dice& dice, ReplayFrames& frames);
    // The same in two halves, so the user may be asked before the shot flies: the scene of
    // the shot is drawn and kept, then flown (nothing when no scene waits).
    // `beforeShown` may lay more out on the scene (the window's photos) before it is painted.
    void drawShotScene(const ShotVideoInputs& in, core::Dice& dice,
                       const std::function<void(RinkModel&, ShotScene&)>& beforeShown = {});
    void flyShot(const ShotVideoInputs& in, core::Dice& dice, ReplayFrames& frames);
    // A drawn scene that will not fly (the shot video is off) stays on the ice as a picture
    // like any other: the next model replaces it.
    void keepShotSceneUnflown() { sceneDrawn_ = false; }
    // True while a shot's scene is being drawn (its shooter walking to his spot).
    bool drawingShotScene() const { return drawingScene_; }
    // A scene around a play played on the picture shown: it moves the markers through this
    // view's pacer, and the picture keeps where it left them until the next model is set. A
    // glide under way ends first; a shot scene waiting for its flight keeps the ice.
    void playScene(const std::function<void(RinkModel&, VideoPacer&)>& scene);
    // Plays the last shot's frames again; false (after a beep) when none were recorded.
    bool replayShot(const ReplayFrames& frames);
    // The pacer the shot video runs through on this view: each picture is painted at once, the
    // pauses sleep, and the message loop runs where the video yields.
    VideoPacer& pacer() { return pacer_; }
    // Off: the video's pauses are not slept (the pictures are still shown), as tests want.
    void setVideoSleeps(bool on) { videoSleeps_ = on; }
    // Told each pause the video asks for, slept or not.
    void setSleepNote(std::function<void(int ms)> note) { sleepNote_ = std::move(note); }

signals:
    // A marker (1..12) was clicked.
    void markerClicked(int marker);
    // The pointer moved over marker 1..12, or over the bare ice (0).
    void markerHovered(int marker);
    // The shot video painted a picture (each step of a flight, a scene or a replay).
    void videoPictureShown();
    // A new model was set to paint (a refresh, or the skaters' layout at a shown line).
    void modelShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void glideTick();

    class Pacer : public VideoPacer {
    public:
        explicit Pacer(RinkView& view) : view_(view) {}
        void Show(const RinkModel& model) override;
        void Sleep(int ms) override;
        void Yield() override;

    private:
        RinkView& view_;
    };
    Pacer pacer_{*this};
    bool videoSleeps_ = true;
    std::function<void(int)> sleepNote_;

    RinkModel model_;
    RinkModel video_;  // the scene drawn for the shot about to fly
    ShotScene scene_;
    bool sceneDrawn_ = false;
    bool drawingScene_ = false;
    QTimer glideTimer_;
    int glideStep_ = 0;
};

}  // namespace gamescreen::ui
