/*
 * Records the moving parts of a shot video frame by frame and plays them back on the rink.
 * RecordReplayFrame is called once per frame while the shot is shown, and ReplayShotVideo later
 * runs through the stored frames, lights the lamp after a goal and puts the rink back as it was.
 * ShotClockCaption is separate and formats the time shown with a shot.
 */
#include <string>

#include "gamescreen/video/ShotVideo.h"

namespace gamescreen {

namespace {

constexpr int kReplayLeadMs = 500;
constexpr int kReplayFrameMs = 50;
constexpr int kReplayLampMs = 1000;
constexpr double kLampRoadEnd = 0.97;  // the lamp behind the net a road shot attacks
constexpr double kLampHomeEnd = 0.03;

long whole(double x) { return static_cast<long>(Nearest(x)); }

std::string twoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace

// 125 seconds gives 2:05, and 45 seconds with 3 tenths gives 45.3. The tenths appear only under a
// minute, and zero or less gives an empty caption.
std::string ShotClockCaption(int secondsLeft, int tenths) {
    if (secondsLeft <= 0) return {};
    const int minutes = secondsLeft / 60;
    const int seconds = secondsLeft % 60;
    if (minutes >= 1) return std::to_string(minutes) + ":" + twoDigits(seconds);
    return twoDigits(seconds) + "." + std::to_string(tenths);
}

bool RecordReplayFrame(ReplayFrames& f, const RinkModel& m, bool goal, int shootingSide) {
    const int n = f.Count + 1;
    // Frames are numbered from 1. A full recording returns before anything is written, so the
    // frames already held stay intact.
    if (n > kReplayFrames) return false;
    f.Count = n;
    const auto i = static_cast<std::size_t>(n);
    f.GoalFlag = goal;
    f.LampSide = shootingSide;
    f.PuckTop[i] = whole(m.Puck.Top);
    f.PuckLeft[i] = whole(m.Puck.Left);
    for (int k = 1; k <= kMarkers; ++k) {
        const auto ki = static_cast<std::size_t>(k);
        f.MarkerLeft[ki][i] = whole(m.label(k).Left);
        f.MarkerTop[ki][i] = whole(m.label(k).Top);
        // Visibility and colours are kept once per marker, not per frame, so the last recorded
        // frame decides them for the whole replay.
        f.MarkerVisible[ki] = m.label(k).Visible;
        f.MarkerFore[ki] = m.label(k).TextColor;
        f.MarkerBack[ki] = m.shape(k).BackColor;
    }
    return true;
}

bool ReplayShotVideo(RinkModel& m, const ReplayFrames& f, VideoPacer& pacer) {
    if (f.Count <= 0) return false;
    // A full copy of the model, taken before the first frame, is what the rink returns to at the
    // end.
    const RinkModel before = m;
    for (int i = 1; i <= f.Count; ++i) {
        const auto fi = static_cast<std::size_t>(i);
        if (i == 1) pacer.Sleep(kReplayLeadMs);
        m.Puck.Left = static_cast<double>(f.PuckLeft[fi]);
        m.Puck.Top = static_cast<double>(f.PuckTop[fi]);
        for (int k = 1; k <= kMarkers; ++k) {
            const auto ki = static_cast<std::size_t>(k);
            m.label(k).TextColor = f.MarkerFore[ki];
            m.shape(k).BackColor = f.MarkerBack[ki];
            m.label(k).Left = static_cast<double>(f.MarkerLeft[ki][fi]);
            m.label(k).Top = static_cast<double>(f.MarkerTop[ki][fi]);
            m.label(k).Visible = f.MarkerVisible[ki];
            CentreShape(m, k);
        }
        // The replay does not run the message loop between frames; the window still paints each.
        pacer.Show(m);
        pacer.Sleep(kReplayFrameMs);
    }
    // The lamp lights behind the net the recorded shot attacked, whatever line shows now.
    m.Lamp.Top = Nearest(m.PictureHeight / 2 - m.Lamp.Height / 2);
    // Side 2 attacks the left end, so its lamp is centred at 3 percent of the picture width.
    const double end = f.LampSide == 2 ? kLampHomeEnd : kLampRoadEnd;
    m.Lamp.Left = Nearest(m.PictureWidth * end - m.Lamp.Width / 2);
    if (f.GoalFlag) m.Lamp.Visible = true;
    pacer.Show(m);
    pacer.Sleep(kReplayLampMs);
    // Everything moved goes back; the photos, captions and clock were never touched.
    m = before;
    m.Lamp.Visible = false;
    pacer.Show(m);
    return true;
}

}  // namespace gamescreen
