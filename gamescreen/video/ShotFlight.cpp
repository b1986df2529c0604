// The flight of a logged shot on either rink: the shooter's approach with the puck, the flight
// to where the shot ended, the contact sound, and the puck's after-movement (rebound, block,
// goalie moving it aside, the second leg of a deflection). Every step records a replay frame.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/game/OnIce.h"
#include "gamescreen/video/ShotVideo.h"

namespace gamescreen {

namespace {

using engine::MissKind;
using engine::Word;

constexpr double kNominalPuckSpeed = 15.0;
constexpr int kApproachSteps = 30;
constexpr double kApproachDelay = 0.02;
constexpr double kFlightDelay = 0.015;
constexpr double kEmptyNetDelay = 0.012;
constexpr double kHoldDelay = 0.2;
// Kinds of after-movement: 0 none, 1 rebound, 2 the other block bounce, 3 the goalie moving the
// puck aside. The deflection kinds must stay above these, because the code tells them apart with
// kind >= kDeflectionMiss.
constexpr int kDeflectionMiss = 11, kDeflectionSave = 12, kDeflectionGoal = 13;

double Uniform(core::Dice& d) { return static_cast<double>(d.Fraction()); }
long R(double x) { return static_cast<long>(Nearest(x)); }
bool ShootoutLike(Word w) { return w == Word::PenaltyShot || w == Word::Shootout; }

// One flight: the shared state of the steps and the frame recording that can stop it.
struct Flight {
    // The references belong to the caller of the animation, so a Flight must not outlive that
    // call.
    RinkModel& m;
    ShotScene& sc;
    const ShotVideoInputs& in;
    core::Dice& dice;
    VideoPacer& pacer;
    ReplayFrames& frames;
    std::size_t L;
    int side;
    // Once set it stays set; the step loops test it before each step.
    bool stopped = false;

    double r() { return Uniform(dice); }
    // r1 - r2 of two fresh draws, the first drawn first: the operands of a subtraction are
    // evaluated in no set order, and a replayed game must draw the same way on every build.
    double spread() {
        const double r1 = r();
        const double r2 = r();
        return r1 - r2;
    }
    // Multiplies delays, so a larger puckSpeed means a slower picture: a setting of 30 doubles the
    // pauses and 15 leaves them as they are.
    double scale() const { return in.settings.puckSpeed / kNominalPuckSpeed; }
    bool goal() const { return in.game.flow.PlayResult == Word::Goal; }

    void record() {
        if (!RecordReplayFrame(frames, m, goal(), side)) stopped = true;  // the buffer is full
    }
    // A pause of the animation: paint, sleep, run the message loop, record a frame.
    void pause(double seconds) {
        // The frame is recorded last, after the message loop has run, so it holds the model as it
        // stands then. A delay of 0.015 becomes a sleep of 15 ms.
        sc.VideoDelay = seconds;
        pacer.Show(m);
        pacer.Sleep(static_cast<int>(Nearest(seconds * 1000)));
        pacer.Yield();
        record();
    }
    // The puck from the path's start to its end in n steps.
    void leg(int n, double seconds) {
        // Counting from 1 skips the start, where the puck already is, and the last step has f = 1
        // and lands exactly on the end. From 100 to 200 in 4 steps gives 125, 150, 175, 200. With
        // n = 0 the puck does not move.
        for (int i = 1; i <= n && !stopped; ++i) {
            const double f = static_cast<double>(i) / n;
            m.Puck.Left =
                Nearest(static_cast<double>(sc.PathStartX) * (1 - f) + static_cast<double>(sc.PathEndX) * f);
            m.Puck.Top =
                Nearest(static_cast<double>(sc.PathStartY) * (1 - f) + static_cast<double>(sc.PathEndY) * f);
            m.Puck.Visible = true;
            pause(seconds);
        }
    }
    double distance() const {
        return std::hypot(static_cast<double>(sc.PathEndX - sc.PathStartX),
                          static_cast<double>(sc.PathEndY - sc.PathStartY));
    }
    int lineSound(int line) const {
        // Lines outside the table read as silent, which lets quietAfter look two lines ahead
        // without a check of its own.
        if (in.lineSounds == nullptr || line < 0 || line > 100) return 0;
        return (*in.lineSounds)[static_cast<std::size_t>(line)];
    }
    void setLineSound(int line, int code) {
        if (in.lineSounds != nullptr && line >= 0 && line <= 100)
            (*in.lineSounds)[static_cast<std::size_t>(line)] = code;
    }
    // The shot's own sound at release.
    void shotCue() {
        if (in.sounds == nullptr) return;
        // With sound off the cue still plays for a line coded 99 when homeGoalsOnly is set.
        if (in.settings.soundOn || (lineSound(in.line) == 99 && in.settings.homeGoalsOnly))
            in.sounds->PlayLineSound(in.line, lineSound(in.line));
    }
    // The glove save or the post at contact; later lines with the same code stay silent.
    void contactCue(int code) {
        if (!in.settings.soundOn) return;
        // The code is stored for this line before it is played. The loop below starts one line
        // later, so it clears repeats of the code without touching this one.
        setLineSound(in.line, code);
        if (in.sounds != nullptr) in.sounds->PlayLineSound(in.line, code);
        for (int k = in.line + 1; k <= 50; ++k)
            if (lineSound(k) == code) setLineSound(k, 0);
    }
    void contact(int kind) {
        // Kind 0 means the puck stops where it is, as on a frozen save, and makes no contact
        // sound.
        if (kind < 1) return;
        const Word result = in.log.Results[L];
        const MissKind miss = in.log.MissKinds[L];
        if (result != Word::Miss)
            contactCue(kGloveSaveCode);
        else if (miss == MissKind::Cross || miss == MissKind::Post)
            contactCue(kPostCode);
    }
    // The release is quick for a good shooter: the flight's steps are shorter.
    double flightDelay() {
        double delay = kFlightDelay;
        const int slot = in.log.ShooterSlots[L];
        const int rating = engine::play::Player(in.game, side, slot).OffenseRating;
        // The better the rating, the more often it beats the roll. Then a coin decides, and a goal
        // gets a second toss, so goals are quickened 3 times in 4 and other shots 1 in 2. The
        // factor lies between 0.7 and 1, taking 0.015 down to 0.0105 at the least.
        if (rating > dice.RollDie(100)) {
            const bool first = dice.RollDie(2) == 1;
            if (first || (in.log.Results[L] == Word::Goal && dice.RollDie(2) == 1)) delay *= 0.7 + 0.3 * r();
        }
        delay *= scale();
        // Set after the scaling, so an empty-net shot ignores both the speed setting and the
        // shooter's quick release. The dice above have been rolled all the same.
        if (in.log.Ranges[L] == kEmptyNetRange) delay = kEmptyNetDelay;
        return delay;
    }
    int shooterMarker() const {
        if (ShootoutLike(in.log.Situations[L])) return 1;
        // Side 1 owns markers 1 to 6 and side 2 owns 7 to 12: side 2, slot 3 gives 6 + 3 = 9. A
        // penalty shot or shootout uses marker 1 for either side.
        return std::clamp((side - 1) * 6 + sc.ChosenSlot, 1, kMarkers);
    }
    bool approaches() const {
        return in.log.Situations[L] == Word::Rush || ShootoutLike(in.log.Situations[L]) ||
               in.log.Calls[L] == Word::Penetrate;
    }
    // The shooter's wait before a penalty shot or shootout attempt; true for such a shot.
    bool shootoutPause(int ms) {
        if (!ShootoutLike(in.log.Situations[L])) return false;
        pacer.Sleep(ms);
        pacer.Yield();
        return true;
    }
    // Closing pause of a penalty shot or shootout attempt without sounds on the next lines.
    bool quietAfter() const {
        return lineSound(in.line) == 0 && lineSound(in.line + 1) == 0 && lineSound(in.line + 2) == 0;
    }
};

// The video runs for a logged line unless the zoom is on.
bool Animated(const ShotVideoInputs& in) {
    // The range check guards the indexing of the log by line, so it must pass before StartFlight
    // is called.
    return in.game.modes.ZoomTarget == Word::None && in.line >= 1 && in.line <= kShotLogLines;
}

// A flight of the shown line, its replay started afresh with the first frame.
Flight StartFlight(RinkModel& m, ShotScene& sc, const ShotVideoInputs& in, core::Dice& dice,
                   VideoPacer& pacer, ReplayFrames& frames) {
    // The line number indexes the log's arrays directly, without subtracting 1.
    const auto L = static_cast<std::size_t>(in.line);
    Flight f{m, sc, in, dice, pacer, frames, L, std::clamp(in.log.Sides[L], 1, 2)};
    // The count is cleared before recording, so the first frame shows the scene before anything
    // moves and frames of an earlier shot are dropped.
    frames.Count = 0;
    f.record();
    return f;
}

// A frozen puck ends the flight, a puck the goalie plays away gets the slow move aside, and other
// saves rebound.
int AfterKindOfSave(Word detail) {
    if (detail == Word::Freeze) return 0;
    if (detail == Word::DefenseZone || detail == Word::Clear || detail == Word::GoaliePass) return 3;
    return 1;
}

// The base pause of an after-movement step: a goalie moving the puck aside is slowest, a
// deflection's second leg a little slower than a rebound; a deflection that goes in flies on as
// a goal.
double AfterLegDelay(int kind) {
    // Kinds 1 and 2 give 0.02, kind 3 gives 0.05, and deflection kinds 11 and 12 give 0.03.
    // Callers pass a deflected goal as 0 to get 0.02.
    return 0.02 + (kind == 3 ? 0.03 : 0) + (kind >= kDeflectionMiss ? 0.01 : 0);
}

// Other results give 0, which leaves the puck at the point of deflection with no second leg.
int DeflectionKind(Word result) {
    if (result == Word::Miss) return kDeflectionMiss;
    if (result == Word::Save) return kDeflectionSave;
    if (result == Word::Goal) return kDeflectionGoal;
    return 0;
}

}  // namespace

// One step covers a fiftieth of the ice height, so the puck's pace is the same over short and long
// paths. A distance of 300 on ice 600 high takes 25 steps. A height of zero or less gives no steps
// and avoids the division.
int FlightSteps(double distance, double iceHeight) {
    if (iceHeight <= 0) return 0;
    return static_cast<int>(std::floor(50.0 * distance / iceHeight));
}

// Side 1 shoots down the picture and side 2 up, hence the paired formulas with opposite signs. The
// end point is settled in layers: save or miss, then goal or review, then block, then deflection,
// each overriding the ones before. Dice are also rolled for values that a later layer replaces, so
// adding, dropping or moving a draw changes every later one.
void AnimateShotVertical(RinkModel& m, ShotScene& sc, const ShotVideoInputs& in, core::Dice& dice,
                         VideoPacer& pacer, ReplayFrames& frames) {
    if (!Animated(in)) return;
    Flight f = StartFlight(m, sc, in, dice, pacer, frames);
    const std::size_t L = f.L;
    const ShotLog& log = in.log;
    const int M = f.shooterMarker();
    // Rolled before the approach, so it comes ahead of the other draws; the block branch further
    // down sets only the position.
    int kind = log.Results[L] == Word::Block ? dice.RollDie(2) : 0;
    const bool shootout = f.shootoutPause(500);
    const double W = m.label(1).Width, H = m.label(1).Height, IW = m.PictureWidth, IH = m.PictureHeight;
    sc.PuckSize = static_cast<int>(Nearest(m.Puck.Height));
    const double P = sc.PuckSize;
    // Half the puck is taken off so that its centre, not its top, lies on the edge of label 12 or
    // label 6.
    sc.GoalLineY = f.side == 1 ? R(m.label(12).Top - P / 2) : R(m.label(6).Top + m.label(6).Height - P / 2);
    const double net = static_cast<double>(sc.NetMouthX), goalY = static_cast<double>(sc.GoalLineY);

    // Approach.
    if (f.approaches()) {
        const double sx = m.label(M).Left, sy = m.label(M).Top;
        const double ex = Nearest(net + 0.3 * W * f.spread());
        // Side 1 releases between 0.6 and 0.7 of the height and side 2 between 0.3 and 0.4. The
        // next lines move a goal's release 5% nearer the net and a blocked shot's 5% farther out.
        double ey = f.side == 1 ? Nearest((0.7 - 0.1 * f.r()) * IH) : Nearest((0.3 + 0.1 * f.r()) * IH);
        if (log.Results[L] == Word::Goal) ey = Nearest(ey + (f.side == 1 ? 0.05 : -0.05) * IH);
        if (log.Results[L] == Word::Block) ey = Nearest(ey + (f.side == 1 ? -0.05 : 0.05) * IH);
        // This close spot replaces the value, dropping those shifts: 0.67 to 0.77 for side 1 and
        // 0.21 to 0.31 for side 2.
        if (log.Ranges[L] == 1 && log.Spots[L] == 1)
            ey = f.side == 1 ? Nearest((0.77 - 0.1 * f.r()) * IH) : Nearest((0.21 + 0.1 * f.r()) * IH);
        // The weights of start and target add up to one, so step 15 is halfway and step 30 is on
        // the target.
        for (int i = 1; i <= kApproachSteps && !f.stopped; ++i) {
            const double x = Nearest(sx * (kApproachSteps - i) / kApproachSteps + ex * i / kApproachSteps);
            const double y = Nearest(sy * (kApproachSteps - i) / kApproachSteps + ey * i / kApproachSteps);
            m.label(M).Left = x;
            m.label(M).Top = y;
            CentreShape(m, M);
            m.Puck.Left = x;
            // The puck is centred on the marker's leading edge: the bottom for side 1, the top for
            // side 2.
            m.Puck.Top = f.side == 1 ? y + H - P / 2 : y - P / 2;
            f.pause(kApproachDelay * f.scale());
        }
    }
    if (!f.stopped) f.shotCue();

    // Where the shot ends.
    sc.PathStartX = R(m.Puck.Left);
    // The flight starts where the puck is now. Without an approach that is where it stood on
    // entry, so it must be in place beforehand.
    sc.PathStartY = R(m.Puck.Top);
    const bool empty = log.Ranges[L] == kEmptyNetRange;
    // Wide means 1% to 3% of the picture width beyond the net mouth, which is taken to be one
    // label wide. With net 480, W 40 and IW 1000, left gives 450 to 470 and right 530 to 550.
    auto wideLeft = [&] { return R(net - 0.02 * f.r() * IW - 0.01 * IW); };
    auto wideRight = [&] { return R(net + W + 0.02 * f.r() * IW + 0.01 * IW); };
    long x = R(net + f.r() * W);
    long y = f.side == 1 ? R(goalY + H) : R(goalY - 2.25 * H);
    const Word result = log.Results[L];
    if (result == Word::Save) {
        x = R(net + 0.1 * W + 0.9 * f.r() * W);
        // Half of the saves are redrawn into the middle, 0.2 to 0.8 of the mouth. The first draw
        // is used up either way.
        if (dice.RollDie(2) == 1) x = R(net + 0.2 * W + 0.6 * f.r() * W);
        y = sc.GoalLineY;
        kind = AfterKindOfSave(log.ResultDetails[L]);
    } else if (result == Word::Miss) {
        y = f.side == 1 ? R(IH - P - 20) : 20;
        const MissKind mk = log.MissKinds[L];
        if (mk == MissKind::Left) {
            // Left and right are the shooter's own. Side 1 faces down the picture, so its left is
            // the picture's right. With an empty net the puck goes to the very edge of the mouth
            // instead of wide of it.
            x = empty ? (f.side == 1 ? R(net + W) : R(net)) : (f.side == 1 ? wideRight() : wideLeft());
        } else if (mk == MissKind::Right) {
            x = empty ? (f.side == 1 ? R(net) : R(net + W)) : (f.side == 1 ? wideLeft() : wideRight());
        } else if (mk == MissKind::Cross || mk == MissKind::High || mk == MissKind::Out) {
            x = R(net + 0.05 * W + 0.9 * f.r() * W);
            if (mk == MissKind::Out) y = f.side == 1 ? R(P + IH) : R(-P);
        } else if (mk == MissKind::Post) {
            x = dice.RollDie(2) == 1 ? R(net + 0.7 * W) : R(net + 0.25 * W);
            y = f.side == 1 ? R(goalY + 1.5 * H) : R(goalY - 1.5 * H);
            // A post sends the puck into a rebound, and the non-zero kind also lets contact play
            // the post sound.
            kind = 1;
        } else {
            x = dice.RollDie(2) == 1 ? wideLeft() : wideRight();
            if (empty) x = dice.RollDie(2) == 1 ? R(net) : R(net + W);
            // A weak shot dies 2 to 7 label heights in front of the goal line: with goalY 560 and
            // H 20, side 1's ends between 420 and 520.
            if (mk == MissKind::Weak)
                y = f.side == 1 ? R(goalY - 2 * H - 5 * f.r() * H) : R(goalY + 2 * H + 5 * f.r() * H);
        }
    }
    // A reviewed goal is flown into the net whatever result is logged. Kind 0 cancels a rebound
    // chosen above.
    if (result == Word::Goal || in.game.narration.GoalReviewed) {
        x = R(net + 0.3 * W + 0.3 * f.r() * W);
        y = f.side == 1 ? R(goalY + 2 * H) : R(goalY - 2 * H);
        kind = 0;
    }
    if (result == Word::Block) {
        const long x0 = R(static_cast<double>(sc.BlockSpotX) + 0.5 * W);
        // The puck drifts up to 0.4 of a label towards the middle of the picture. On a picture 600
        // wide with W 40, a spot at 100 gives 120 to 136 and one at 400 gives 404 to 420.
        x = sc.BlockSpotX < R(IW / 2) ? R(static_cast<double>(x0) + 0.4 * f.r() * W)
                                      : R(static_cast<double>(x0) - 0.4 * f.r() * W);
        y = sc.VerticalBlockSpotY;
    }
    // Handled last because the first leg must end at the screen, whatever the final result; the
    // deflection's own result then picks the second leg.
    if (log.DeflectionFlags[L] == 1) {
        x = R(net + 0.5 * W + 0.2 * W * f.spread());
        y = sc.VerticalScreenSpotY;
        kind = DeflectionKind(log.DeflectionResults[L]);
    }
    sc.PathEndX = x;
    sc.PathEndY = y;
    // Needs both ends of the path stored, as distance reads them from the scene.
    const int n = FlightSteps(f.distance(), IH);
    const double delay = f.flightDelay();
    if (!f.stopped) f.leg(n, delay);
    if (!f.stopped) f.contact(kind);

    if (kind >= 1 && !f.stopped) {
        // The old end must become the new start before PathEnd is overwritten, and ex and ey keep
        // it for the offsets below.
        sc.PathStartX = sc.PathEndX;
        sc.PathStartY = sc.PathEndY;
        const double ex = static_cast<double>(sc.PathEndX), ey = static_cast<double>(sc.PathEndY);
        if (kind >= kDeflectionMiss) {
            if (kind == kDeflectionMiss) {
                sc.PathEndX = dice.RollDie(2) == 1 ? wideLeft() : wideRight();
                sc.PathEndY = f.side == 1 ? R(ey + (3 + 2 * f.r()) * H) : R(ey - (3 + 2 * f.r()) * H);
            } else if (kind == kDeflectionSave) {
                sc.PathEndX = R(net + f.r() * W);
                sc.PathEndY = sc.GoalLineY;
            } else {
                sc.PathEndX = R(net + 0.3 * W + 0.3 * f.r() * W);
                sc.PathEndY = f.side == 1 ? R(goalY + 2 * H) : R(goalY - 2 * H);
            }
        } else if (kind == 1) {
            sc.PathEndX = R(ex + 0.7 * W * f.spread());
            // A rebound comes back towards the shooter by 1 to 2 label heights; kind 2 below comes
            // back 1 to 3 and spreads wider.
            sc.PathEndY = f.side == 1 ? R(ey - H - f.r() * H) : R(ey + H + f.r() * H);
        } else if (kind == 2) {
            sc.PathEndX = R(ex + W * f.spread());
            sc.PathEndY = f.side == 1 ? R(ey - H - 2 * f.r() * H) : R(ey + H + 2 * f.r() * H);
        } else {
            sc.PathEndX = dice.RollDie(2) == 1 ? R(net + W + f.r() * W) : R(net - f.r() * W);
            sc.PathEndY = f.side == 1 ? R(ey + H - 2 * f.r() * H) : R(ey - H + 2 * f.r() * H);
            // The puck rests at the goalie for a moment before it is moved aside.
            f.pause(kHoldDelay * f.scale());
        }
        const int legKind = kind == kDeflectionGoal ? 0 : kind;
        const int steps = FlightSteps(Nearest(f.distance()), IH);
        const double base = AfterLegDelay(legKind);
        f.leg(steps, base * f.scale());
    }
    // The extra second is skipped when this line or one of the next two carries a sound.
    if (shootout && f.quietAfter()) {
        pacer.Sleep(1000);
        pacer.Yield();
    }
}

// The same flight along a rink lying on its side: side 1 shoots right and side 2 left. Here a goal
// or review is applied after block and deflection, so it overrides both, and pucks leaving play
// come last. A full frame buffer ends the function early, without the closing sleeps.
void AnimateShotHorizontal(RinkModel& m, ShotScene& sc, const ShotVideoInputs& in, core::Dice& dice,
                           VideoPacer& pacer, ReplayFrames& frames) {
    if (!Animated(in)) return;
    Flight f = StartFlight(m, sc, in, dice, pacer, frames);
    const std::size_t L = f.L;
    const ShotLog& log = in.log;
    const int M = f.shooterMarker();
    const bool shootout = f.shootoutPause(1000);
    const double W = m.label(1).Width, H = m.label(1).Height, IW = m.PictureWidth, IH = m.PictureHeight;
    m.MarkerLabelWidth = static_cast<int>(Nearest(W));
    const double WL = m.MarkerLabelWidth;
    // Distances near the net are counted in u, which grows with the picture in small jumps: a
    // width of 1000 gives 192 * 0.15 = 28.8.
    const double u = std::floor(IW * 1420 / 7364) * 0.15;
    // The defending side, whose goalie marker gives the position of the net.
    const int E = f.side == 1 ? 2 : 1;
    const double GX = m.GoalieMarkerLeft[static_cast<std::size_t>(E)];
    const double GY = m.GoalieMarkerTop[static_cast<std::size_t>(E)];
    // The lamp waits behind the attacked goal.
    m.Lamp.Left = Nearest((f.side == 1 ? IW * 0.97 : IW * 0.03) - m.Lamp.Width / 2);
    // goalPoint measures from the lamp, so the lamp has to be placed before any goal is aimed.
    m.Lamp.Top = Nearest(IH / 2 - m.Lamp.Height / 2);
    sc.PuckSize = static_cast<int>(Nearest(m.Puck.Height));
    const double P = sc.PuckSize;

    if (f.approaches()) {
        const double sx = m.label(M).Left, sy = m.label(M).Top;
        double ey = Nearest(GY + u / 2 - P / 2 + 2 * u * f.spread());
        // The release is 2 to 3 units in front of the goalie. The close spot below replaces it
        // after its draws have been made.
        double ex = f.side == 1 ? Nearest(GX - 2 * u - f.r() * u) : Nearest(GX + 2 * u + f.r() * u);
        if (log.Ranges[L] == 1 && log.Spots[L] == 1) {
            ey = Nearest(GY + u / 2 - P / 2);
            ex = f.side == 1 ? Nearest(GX - 1.5 * W) : Nearest(GX + W);
        }
        for (int i = 1; i <= kApproachSteps && !f.stopped; ++i) {
            m.label(M).Left = Nearest(sx * (kApproachSteps - i) / kApproachSteps + ex * i / kApproachSteps);
            m.label(M).Top = Nearest(sy * (kApproachSteps - i) / kApproachSteps + ey * i / kApproachSteps);
            // Must come before the puck is placed, since the puck is set against the edge of the
            // shape and not of the label.
            CentreShape(m, M);
            m.Puck.Left = f.side == 1 ? m.shape(M).Left + WL : m.shape(M).Left - P;
            m.Puck.Top = m.label(M).Top + m.label(M).Height / 2 - m.Puck.Height / 2;
            m.Puck.Visible = true;
            f.pause(kApproachDelay * f.scale());
        }
    }
    if (!f.stopped) f.shotCue();

    sc.PathStartX = R(m.Puck.Left);
    sc.PathStartY = R(m.Puck.Top);
    int kind = 0;
    const double netY = Nearest(GY + u / 2 - P);
    const long boards = f.side == 1 ? R(IW - P - 20) : 20;
    double x = GX;
    if (m.settings.MarkerCaptionStyle == 4 && E == 1) x = Nearest(GX + 0.6 * WL);
    double y = Nearest(Nearest(WL / 2 + GY - P) + 1.5 * P * f.spread());
    const Word result = log.Results[L];
    if (result == Word::Save) {
        // Separate declarators are evaluated in order, so rr is the first draw.
        const double rr = f.r(), r2 = f.r();
        x = f.side == 1 ? Nearest(x - 0.3 * u + 0.3 * P + 0.5 * u * rr + (0.2 + 0.4 * r2) * WL)
                        : Nearest(x + u - 0.3 * P - 0.5 * u * rr - (0.2 + 0.4 * r2) * WL);
        y = netY;
        // With no extra attacker on the defending side, the height follows the goalie's own label,
        // 6 or 12; otherwise it stays level with the net.
        if (in.game.ice.ExtraAttacker[E] == 0) y = Nearest(m.label(6 * E).Top + u / 2 - P);
        y = Nearest(y + 0.7 * P * f.spread());
        kind = AfterKindOfSave(log.ResultDetails[L]);
    } else if (result == Word::Miss) {
        x = static_cast<double>(boards);
        y = Nearest(netY + 0.7 * P * f.spread());
        const MissKind mk = log.MissKinds[L];
        // Side 1 faces right, so its left is up the picture, where y is smaller; side 2 is the
        // reverse. Left and right misses pass 0.8 to 1.3 units off.
        const double sgn = f.side == 1 ? 1 : -1;
        if (mk == MissKind::Left) {
            y = Nearest(y - sgn * (0.8 * u + 0.5 * f.r() * u));
        } else if (mk == MissKind::Right) {
            y = Nearest(y + sgn * (0.8 * u + 0.5 * f.r() * u));
        } else if (mk == MissKind::Cross || mk == MissKind::Post) {
            x = f.side == 1 ? Nearest(0.94 * IW) : Nearest(0.05 * IW);
            if (mk == MissKind::Cross)
                y = Nearest((0.45 + 0.07 * f.r()) * IH);
            else
                y = dice.RollDie(2) == 1 ? Nearest(0.44 * IH) : Nearest(0.53 * IH);
            kind = 1;
        } else if (mk == MissKind::High) {
            x = f.side == 1 ? Nearest(IW - P) : P;
            y = Nearest((0.45 + 0.07 * f.r()) * IH);
        } else if (mk == MissKind::Out) {
            x = f.side == 1 ? Nearest(P + IW) : -P;
            y = Nearest((0.45 + 0.07 * f.r()) * IH);
        } else {
            // A weak shot stops a label's width short of the boards. The clamp that follows needs
            // a picture at least P + 40 wide for its bounds to be in order.
            if (mk == MissKind::Weak) x = f.side == 1 ? Nearest(IW - P - 20 - WL) : WL + 20;
            x = std::clamp(x, 20.0, Nearest(IW - P - 20));
            y = dice.RollDie(2) == 1 ? Nearest(y - u - f.r() * u) : Nearest(y + u + f.r() * u);
        }
    }
    if (result == Word::Block) {
        kind = dice.RollDie(2);
        x = Nearest(static_cast<double>(sc.BlockSpotX) + 0.5 * WL);
        y = Nearest(static_cast<double>(sc.HorizontalBlockSpotY) + 0.5 * H - 0.5 * m.Puck.Height);
    }
    if (log.DeflectionFlags[L] == 1) {
        x = Nearest(static_cast<double>(sc.ScreenSpotX) + 0.5 * WL + 0.2 * WL * f.spread());
        y = static_cast<double>(sc.HorizontalScreenSpotY);
        kind = DeflectionKind(log.DeflectionResults[L]);
    }
    auto goalPoint = [&] {
        // The die is rolled before the spread in the return, which fixes the draw order. Side 1's
        // goals stop 21 to 50 short of the lamp, side 2's 1 to 50 past it.
        const double gx = f.side == 1 ? Nearest(m.Lamp.Left - 20 - dice.RollDie(30))
                                      : Nearest(m.Lamp.Left + m.Lamp.Width + dice.RollDie(50));
        return std::pair{gx, Nearest(netY + P * f.spread())};
    };
    if (result == Word::Goal || in.game.narration.GoalReviewed) {
        std::tie(x, y) = goalPoint();
        kind = 0;
    }
    const bool saveOut = in.game.endStage.SaveOutOfPlay;
    const bool looseOut = in.game.narration.PuckOutOfPlay && (result == Word::Miss || result == Word::Block);
    auto outOfPlay = [&](double& px, double& py) {
        // The puck leaves by the nearer end, 200 beyond the picture, and keeps to its upper or
        // lower half. On ice 500 high, y = 300 becomes 250 to 350.
        px = px < Nearest(IW / 2) ? -200 : Nearest(IW + 200);
        const double d = 0.2 * IH * f.r();
        py = Nearest(IH / 2) < py ? Nearest(IH / 2 + d) : Nearest(IH / 2 - d);
    };
    if (saveOut || looseOut) outOfPlay(x, y);
    sc.PathEndX = R(x);
    sc.PathEndY = R(y);
    const int n = FlightSteps(Nearest(f.distance()), Nearest(IH));
    const double delay = f.flightDelay();
    if (!f.stopped) f.leg(n, delay);
    if (f.stopped) return;
    f.contact(kind);
    // Placed after contact, so a deflected shot that ends in a freeze still sounds but gets no
    // second leg.
    if (result == Word::Save && log.ResultDetails[L] == Word::Freeze) kind = 0;

    if (kind >= 1) {
        sc.PathStartX = sc.PathEndX;
        sc.PathStartY = sc.PathEndY;
        double ex = static_cast<double>(sc.PathEndX), ey = static_cast<double>(sc.PathEndY);
        if (kind == kDeflectionMiss) {
            ex = static_cast<double>(boards);
            ey = netY;
            ey = dice.RollDie(2) == 1 ? Nearest(ey + 3 * u) : Nearest(ey - 3 * u);
            ey = Nearest(ey + 0.7 * P * f.spread());
        } else if (kind == kDeflectionSave) {
            const double rr = f.r();
            ex = f.side == 1 ? Nearest(GX - 0.3 * u + 0.3 * P + 0.5 * u * rr)
                             : Nearest(GX + u - 0.3 * P - 0.5 * u * rr);
            ey = Nearest(netY + 0.7 * P * f.spread());
        } else if (kind == kDeflectionGoal) {
            std::tie(ex, ey) = goalPoint();
        } else if (kind == 1) {
            // Rebounds travel back against the shot: left for side 1, right for side 2. Kind 2
            // goes farther, 1 to 3 units.
            ex = f.side == 1 ? Nearest(ex - 0.7 * WL - f.r() * u) : Nearest(ex + 0.7 * WL + f.r() * u);
            ey = Nearest(ey + u * f.spread());
        } else if (kind == 2) {
            ex = f.side == 1 ? Nearest(ex - u - 2 * f.r() * u) : Nearest(ex + u + 2 * f.r() * u);
            ey = Nearest(ey + 3 * u * f.spread());
        } else {
            ex = Nearest(ex - 0.5 * u * f.spread());  // r2 - r1
            // The goalie sends the puck 1 to 2.5 units up or down the picture.
            ey = dice.RollDie(2) == 1 ? Nearest(ey + u + 1.5 * f.r() * u) : Nearest(ey - u - 1.5 * f.r() * u);
            f.pause(kHoldDelay * f.scale());
        }
        if (saveOut) outOfPlay(ex, ey);
        sc.PathEndX = R(ex);
        sc.PathEndY = R(ey);
        // A deflected goal takes the 0.02 step of a plain rebound instead of the slower 0.03.
        const int legKind = kind == kDeflectionGoal ? 0 : kind;
        const int steps = FlightSteps(Nearest(f.distance()), Nearest(IH));
        const double base = AfterLegDelay(legKind);
        f.leg(steps, base * f.scale());
        if (f.stopped) return;
    }
    pacer.Sleep(250);
    // Adds half a second to the sleep above when sound is off, or when this line and the next two
    // are silent.
    if (shootout && (!in.settings.soundOn || f.quietAfter())) pacer.Sleep(500);
}

}  // namespace gamescreen
