/*
 * Paints a rink model over the base class's ice and plays its movement. There are two sources of
 * motion: a timer steps planned glides through glideTick, while shot videos and scenes run as
 * blocking calls that hand each picture to the pacer, which copies it into model_ and paints it at
 * once. A shot goes through drawShotScene and then flyShot; between them sceneDrawn_ makes
 * setModel and playScene return without effect, until flyShot or keepShotSceneUnflown clears it.
 * Mouse events are turned back into marker numbers by markerAt.
 */
#include "gamescreen/ui/RinkView.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <utility>

#include "gamescreen/rink/HorizontalRink.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

// The smallest size tried for a caption; one still too wide here is shortened instead.
constexpr int kMinCaptionPixels = 7;

// Takes the colour as 0xRRGGBB: 0xC81E28 gives red 200, green 30, blue 40.
QColor colour(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

RinkView::RinkView(QWidget* parent) : RinkPicture(parent) {
    setObjectName("RinkView");
    // Without tracking, Qt sends move events only while a button is held, and markerHovered would
    // not follow a free pointer.
    setMouseTracking(true);
    glideTimer_.setSingleShot(false);
    connect(&glideTimer_, &QTimer::timeout, this, &RinkView::glideTick);
}

void RinkView::setModel(const RinkModel& model) {
    // A shot scene waiting for its flight (the user's click, a window opened over the prompt)
    // stays on the ice: the flight starts from it and ends on the play's picture.
    if (sceneDrawn_) return;
    model_ = model;
    setOrientation(model_.settings.RinkOrientation);
    // An earlier glide must not go on stepping the model that has just replaced its own.
    glideTimer_.stop();
    if (model_.Glide.Active) {
        // The markers start from where they stood before the play and glide in steps.
        glideStep_ = 1;
        GlideStep(model_, glideStep_);
        // The floor of 1 avoids a zero interval, which would fire on each pass of the event loop.
        glideTimer_.start(std::max(1, model_.Glide.PauseMs));
    }
    update();
    emit modelShown();
}

void RinkView::playShotVideo(const engine::Game& game, ShotLog& log, int line, const VideoSettings& settings,
                             core::Dice& dice, ReplayFrames& frames) {
    const ShotVideoInputs in{game, log, line, settings, nullptr, nullptr};
    drawShotScene(in, dice);
    flyShot(in, dice, frames);
}

void RinkView::drawShotScene(const ShotVideoInputs& in, core::Dice& dice,
                             const std::function<void(RinkModel&, ShotScene&)>& beforeShown) {
    glideTimer_.stop();
    // The scene is built on a copy, since each Show overwrites model_. video_ and scene_ are kept
    // as members because flyShot goes on from them, perhaps much later.
    video_ = model_;
    scene_ = ShotScene{};
    drawingScene_ = true;
    DrawShotVideoScene(video_, scene_, in, dice, pacer_);
    // Runs before the last Show, so that what it adds is in the picture the user sees while the
    // shot waits.
    if (beforeShown) beforeShown(video_, scene_);
    pacer_.Show(video_);
    drawingScene_ = false;
    sceneDrawn_ = true;
}

void RinkView::flyShot(const ShotVideoInputs& in, core::Dice& dice, ReplayFrames& frames) {
    // The flag is read and cleared in one step, before anything flies, so a second call, even one
    // made while the flight is running, finds no scene and returns.
    if (!std::exchange(sceneDrawn_, false)) return;
    if (video_.settings.RinkOrientation == 1)
        AnimateShotVertical(video_, scene_, in, dice, pacer_, frames);
    else
        AnimateShotHorizontal(video_, scene_, in, dice, pacer_, frames);
    pacer_.Show(video_);
}

void RinkView::playScene(const std::function<void(RinkModel&, VideoPacer&)>& scene) {
    if (sceneDrawn_) return;
    if (glideTimer_.isActive()) {
        glideTimer_.stop();
        EndGlide(model_);
    }
    // The scene moves a copy; the view's own model changes only when the pacer shows it. The
    // closing Show makes the last state stay on the ice even if the scene did not show it itself.
    RinkModel m = model_;
    scene(m, pacer_);
    pacer_.Show(m);
}

bool RinkView::replayShot(const ReplayFrames& frames) {
    glideTimer_.stop();
    // The frames are played onto a copy, so a replay with nothing recorded does not alter the
    // view's model directly.
    RinkModel replay = model_;
    if (!ReplayShotVideo(replay, frames, pacer_)) {
        platform::qt::dialogs().beep();
        return false;
    }
    return true;
}

void RinkView::Pacer::Show(const RinkModel& model) {
    view_.model_ = model;
    // repaint() paints before it returns. update() would only queue the paint, and the video's
    // sleeps hold up the event loop that should deliver it.
    view_.repaint();
    emit view_.videoPictureShown();
}

void RinkView::Pacer::Sleep(int ms) {
    // Told before the sleep, and also for pauses that are not slept. The test for a positive time
    // below keeps a negative one from turning into a huge unsigned sleep.
    if (view_.sleepNote_) view_.sleepNote_(ms);
    if (ms > 0 && view_.videoSleeps_) QThread::msleep(static_cast<unsigned long>(ms));
}

// Clicks, timers and slots run inside this call, so the view's state may have changed by the time
// the video goes on.
void RinkView::Pacer::Yield() { QApplication::processEvents(); }

void RinkView::glideTick() {
    glideStep_ += model_.Glide.Increment;
    // The step may jump past the end: from 1, with an increment of 4 and 10 steps, it goes 5, 9,
    // 13, and 13 ends the glide through EndGlide instead of being drawn as a step.
    if (glideStep_ > model_.Glide.Steps) {
        glideTimer_.stop();
        EndGlide(model_);
    } else {
        GlideStep(model_, glideStep_);
    }
    update();
}

void RinkView::paintEvent(QPaintEvent* event) {
    // The base class must finish first: its painter ends on return, and only one painter may be
    // active on a widget at a time.
    RinkPicture::paintEvent(event);
    // A model that has not been sized has nothing to scale by, so only the rink is shown.
    if (model_.PictureWidth <= 0 || model_.PictureHeight <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ice = iceRect();
    // Twips of the model's picture become pixels of the ice: with 9960 twips over 664 pixels, a
    // left of 1500 lies 100 pixels from the ice's left edge.
    const double sx = ice.width() / model_.PictureWidth, sy = ice.height() / model_.PictureHeight;
    auto box = [&](double left, double top, double w, double h) {
        return QRectF(ice.left() + left * sx, ice.top() + top * sy, w * sx, h * sy);
    };

    if (model_.Lamp.Visible) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 30, 30));
        p.drawEllipse(box(model_.Lamp.Left, model_.Lamp.Top, model_.Lamp.Width, model_.Lamp.Height));
    }
    for (std::size_t i = 0; i < model_.Blood.size(); ++i) {
        const RinkBox& b = model_.Blood[i];
        if (!b.Visible) continue;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 0, 0));
        const QRectF r = box(b.Left, b.Top, b.Width, b.Height);
        // BloodKind runs parallel to Blood and needs an entry for each box in it.
        const int kind = model_.BloodKind[i];
        if (kind == 2 || kind == 3)
            p.drawEllipse(r);
        else if (kind >= 4)
            p.drawRoundedRect(r, r.width() / 4, r.height() / 4);
        else
            p.drawRect(r);
    }
    for (int k = 1; k <= kMarkers; ++k) {
        const MarkerShape& s = model_.shape(k);
        if (!s.Visible) continue;
        const QRectF r = box(s.Left, s.Top, s.Width, s.Height);
        p.setPen(QPen(colour(s.BorderColor), 1.5));
        p.setBrush(colour(s.BackColor));
        const double round = std::min(r.width(), r.height()) / 4;
        switch (s.Kind) {
            case ShapeKind::Circle:
                p.drawEllipse(r);
                break;
            case ShapeKind::Rectangle:
                p.drawRect(r);
                break;
            case ShapeKind::RoundedSquare:
            case ShapeKind::RoundedRectangle:
                p.drawRoundedRect(r, round, round);
                break;
        }
    }
    // A second pass over the markers, so that no marker's shape covers a neighbour's caption.
    for (int k = 1; k <= kMarkers; ++k) {
        const MarkerLabel& l = model_.label(k);
        if (!l.Visible || l.Caption.empty()) continue;
        QFont font = this->font();
        if (!l.FontName.empty()) font.setFamily(QString::fromLatin1(l.FontName.c_str()));
        font.setBold(true);
        const QRectF r = box(l.Left, l.Top, l.Width, l.Height);
        const QString caption = platform::qt::fromRecordText(l.Caption);
        // A caption may reach a little past its label, but never past its shape: white letters
        // beyond a name's box would stand on the white ice.
        double room = r.width() * 1.15;
        const MarkerShape& s = model_.shape(k);
        // A label 40 pixels wide gives 46 of room, but over a shape 42 wide the caption gets 42.
        if (s.Width > 0) room = std::min(room, s.Width * sx);
        const bool horizontalName = model_.settings.RinkOrientation == 0 && model_.NameCaptionFlag == 1;
        const FittedCaption fitted = FitMarkerCaption(font, caption, l.Height * sy, room, horizontalName);
        p.setFont(fitted.font);
        p.setPen(colour(l.TextColor));
        // The rectangle grows by a label's width on both sides and keeps its centre, so a caption
        // wider than its label is not cut at the label's edge.
        p.drawText(r.adjusted(-r.width(), 0, r.width(), 0), Qt::AlignCenter, fitted.text);
    }
    if (model_.Puck.Visible) {
        p.setPen(QPen(colour(model_.settings.PuckBorderColor), 1));
        p.setBrush(colour(model_.settings.PuckBackColor));
        p.drawEllipse(box(model_.Puck.Left, model_.Puck.Top, model_.Puck.Width, model_.Puck.Height));
    }
    if (model_.Tag.Visible && !model_.TagCaption.empty()) {
        const QRectF r = box(model_.Tag.Left, model_.Tag.Top, model_.Tag.Width, model_.Tag.Height);
        p.fillRect(r, colour(model_.TagBackColor));
        p.setPen(colour(model_.TagTextColor));
        QFont font = this->font();
        font.setBold(true);
        font.setPixelSize(std::max(8, static_cast<int>(r.height() * 0.7)));
        p.setFont(font);
        p.drawText(r, Qt::AlignCenter, platform::qt::fromRecordText(model_.TagCaption));
    }
}

FittedCaption FitMarkerCaption(QFont font, const QString& caption, double labelHeightPixels,
                               double roomPixels, bool horizontalName) {
    double start = labelHeightPixels * 0.8;
    if (horizontalName) start *= 0.7;
    // A label 20 pixels high starts at 16, or at 11 for a horizontal name (11.2 cut down). The
    // loop tries 11 to 8 and leaves 7 untested, which is why the caption is measured again after
    // it.
    int pixels = std::max(kMinCaptionPixels, static_cast<int>(start));
    for (; pixels > kMinCaptionPixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(caption) <= roomPixels) break;
    }
    font.setPixelSize(pixels);
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(caption) <= roomPixels) return {font, caption};
    return {font, metrics.elidedText(caption, Qt::ElideRight, roomPixels)};
}

int RinkView::markerAt(const QPointF& point) const {
    const QRectF ice = iceRect();
    // The reverse of the scaling in paintEvent; the floor of 1 avoids dividing by an empty rink.
    const double x = (point.x() - ice.left()) * model_.PictureWidth / std::max(1.0, ice.width());
    const double y = (point.y() - ice.top()) * model_.PictureHeight / std::max(1.0, ice.height());
    for (int k = 1; k <= kMarkers; ++k) {
        const MarkerShape& s = model_.shape(k);
        // The whole bounding box counts, edges included, so the corners around a circle are part
        // of it too. Where boxes overlap, the lowest number answers.
        if (s.Visible && x >= s.Left && x <= s.Left + s.Width && y >= s.Top && y <= s.Top + s.Height)
            return k;
    }
    return 0;
}

void RinkView::mousePressEvent(QMouseEvent* event) {
    // A marker is clicked with the left button; another button on it does nothing.
    if (const int k = markerAt(event->position())) {
        if (event->button() == Qt::LeftButton) emit markerClicked(k);
        // Not handed to the base class, whose default would ignore the press and let it travel on
        // to the parent widget.
        return;
    }
    RinkPicture::mousePressEvent(event);
}

void RinkView::mouseMoveEvent(QMouseEvent* event) {
    // Sent on each move, not only when the marker changes, so a receiver gets the same number many
    // times over.
    emit markerHovered(markerAt(event->position()));
    RinkPicture::mouseMoveEvent(event);
}

}  // namespace gamescreen::ui
