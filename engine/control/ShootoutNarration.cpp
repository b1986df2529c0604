// The narration of a penalty shot or a shootout attempt whose outcome is already decided: the
// dice here only pick words, the shot kind and the video's result word.
#include <string_view>

#include "engine/control/Decisions.h"
#include "engine/driver/PlayBookkeeping.h"
#include "engine/game/OnIce.h"
#include "engine/narration/NarrationLines.h"
#include "engine/resolution/ResolutionSteps.h"
#include "platform/Text.h"

namespace engine {

using namespace play;
using narration::Line;
using narration::OpenLine;
using narration::Phrase;

namespace {

// Sound cues of the shot lines.
constexpr int kSlapShotSound = 5;
constexpr int kWristShotSound = 7;
constexpr int kPostSound = 21;

enum class Attempt { DekeShoot, Wrist, SlapShot, NoShot };

// Opens a fresh play-by-play line and returns its text for the caller to fill. The kind is the
// line's sound cue, and 0 stands for a line without one.
std::string& shootoutNewLine(GameContext& ctx, int kind = 0) { return Line(ctx, OpenLine(ctx, 0, kind)); }

// Four rolls in ten (1 to 4) get past the first die. Ratings 2 to 7 then still add no line, so
// only the extremes and a plain 8 are remarked on.
void reputationRemark(GameContext& ctx, int rating, std::string_view shooter, std::string_view goalie) {
    core::Dice& dice = ctx.dice;
    if (dice.RollDie(10) >= 5) return;
    if (rating >= 9) {
        const int r = dice.RollDie(10);
        std::string& line = shootoutNewLine(ctx);
        if (r == 1)
            line = "he can score";
        else if (r == 2)
            line = "a dangerous scorer";
        else if (r == 3)
            line = "definitely a threat to score";
        else if (r == 4)
            narration::Set(line, goalie, " will be very happy with a save");
        else if (r == 5)
            narration::Set(line, shooter, " is a great scorer");
        else if (r == 6)
            line = "he's an excellent scorer";
        else
            line = "he's a great scorer";
    } else if (rating == 8) {
        shootoutNewLine(ctx) = "he's a good scorer";
    } else if (rating <= 1) {
        const int r = dice.RollDie(10);
        std::string& line = shootoutNewLine(ctx);
        if (r == 1)
            line = "nobody expects a goal here";
        else if (r == 2)
            narration::Set(line, shooter, " doesn't usually do this");
        else if (r == 3)
            line = "not known for his scoring ability";
        else
            line = "not much of a scorer";
    }
}

void approachLine(GameContext& ctx, std::string_view shooter) {
    // The die has 150 sides but the ladder stops at 110, so rolls 110 to 150, about 27 percent,
    // all fall to the plain last line.
    const int r = ctx.dice.RollDie(150);
    std::string& line = shootoutNewLine(ctx);
    if (r < 10)
        line = "he has it on his stick";
    else if (r < 20)
        line = "skates over the line";
    else if (r < 30)
        line = "skates out wide";
    else if (r < 40)
        line = "here we go!";
    else if (r < 50)
        line = "he skates in on net";
    else if (r < 60)
        line = "he starts in";
    else if (r < 65)
        line = "the crowd is on its feet";
    else if (r < 80)
        line = "circles and starts in";
    else if (r < 90)
        narration::Set(line, "in skates ", shooter);
    else if (r < 100)
        narration::Set(line, shooter, " ", Phrase(ctx, 115));
    else if (r < 110)
        narration::Set(line, shooter, " glides in on net");
    else
        line = "he skates in";
}

// Adds one line, or two for rolls 25 and 26, where a second deke follows the first. Rolls 27 to 35
// give the same first phrase alone.
void dekeLines(GameContext& ctx) {
    const int r = ctx.dice.RollDie(35);
    if (r < 5)
        shootoutNewLine(ctx) = "makes a move";
    else if (r < 10)
        shootoutNewLine(ctx) = Phrase(ctx, 110);
    else if (r < 15)
        shootoutNewLine(ctx) = "moves it to his backhand";
    else if (r < 20)
        shootoutNewLine(ctx) = "to his forehand";
    else if (r < 25)
        shootoutNewLine(ctx) = "fakes a shot";
    else if (r < 27) {
        shootoutNewLine(ctx) = Phrase(ctx, 105);
        shootoutNewLine(ctx) = "dekes again!";
    } else {
        shootoutNewLine(ctx) = Phrase(ctx, 105);
    }
}

// Words the shot itself and gives its line a sound cue. NoShot adds no line and rolls no die,
// because the caller has already told the fall.
void shotLine(GameContext& ctx, Attempt attempt, std::string_view shooter) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    switch (attempt) {
        case Attempt::Wrist: {
            g.narration.Shot = ShotKind::Wrist;
            const int r = dice.RollDie(100);
            shootoutNewLine(ctx, kWristShotSound) = Phrase(ctx, r < 30 ? 29 : r < 50 ? 24 : 33);
            return;
        }
        case Attempt::SlapShot: {
            g.narration.Shot = ShotKind::Slap;
            // Phrase 31 comes up for rolls 30 to 49, a fifth of the time; every other roll takes
            // phrase 32.
            const int r = dice.RollDie(100);
            shootoutNewLine(ctx, kSlapShotSound) = Phrase(ctx, r < 30 ? 32 : r < 50 ? 31 : 32);
            return;
        }
        case Attempt::DekeShoot: {
            const int r = dice.RollDie(10);
            std::string& line = shootoutNewLine(ctx, kSlapShotSound);
            if (r == 1)
                line = Phrase(ctx, 24);
            else if (r == 2)
                narration::Set(line, shooter, " ", Phrase(ctx, 24));
            else if (r <= 6)
                line = Phrase(ctx, r == 3 ? 29 : r == 4 ? 30 : r == 5 ? 33 : 34);
            else
                line = "he shoots";
            return;
        }
        case Attempt::NoShot:
            return;
    }
}

// The result line of a saved or missed attempt, with its event summary.
void missOrSave(GameContext& ctx, std::string_view shooter, bool penaltyShot, int resultLine) {
    Game& g = ctx.game;
    // This single roll picks both the summary text and the result line, so moving one threshold
    // means checking the other ladder too. Rolls from 240 up open no summary line here.
    const int r = ctx.dice.RollDie(1000);
    if (r < 240) {
        const int n = narration::OpenSummaryLine(ctx);
        std::string& summary = narration::SummaryLine(ctx, n);
        if (r < 200)
            narration::Set(summary, shooter,
                           penaltyShot ? " missed the net on penalty shot" : " missed the net");
        else if (r < 235)
            narration::Set(summary, shooter,
                           penaltyShot ? " penalty shot poke checked" : " shot poke checked");
        else
            narration::Set(summary, shooter, penaltyShot ? " no shot on penalty shot" : " no shot");
    }
    std::string& line = Line(ctx, resultLine);
    if (r < 40) {
        line = Phrase(ctx, 42);
        // The caller opened this line without a cue, before the roll was made, so the sound is
        // stored afterwards under the line's index.
        g.pbp.PbpLineKinds[static_cast<std::size_t>(resultLine)] = kPostSound;
        g.narration.ShotMissKind = MissKind::Post;
    } else if (r < 60) {
        line = Phrase(ctx, 43);
        g.pbp.PbpLineKinds[static_cast<std::size_t>(resultLine)] = kPostSound;
        g.narration.ShotMissKind = MissKind::Cross;
    } else if (r < 160) {
        line = "he missed the net!";
    } else if (r < 180) {
        line = "just wide!";
    } else if (r < 230) {
        line = "missed the net!";
    } else {
        // Only this branch writes nothing to the reserved result line, so the line is withdrawn
        // before the save is described. The reference taken above must not be used after this
        // point.
        narration::WithdrawLine(ctx);
        ctx.shotNarration.DescribeSave(ctx);
        // The caller preset the video result to a miss, so of the branches here only the save has
        // to change it.
        g.narration.AttemptVideoResult = Word::Save;
    }
}

}  // namespace

// Tells one attempt in order: introduction, approach, deke, shot, result and crowd. It reads the
// outcome from PlayResult and never decides it. A penalty shot also gets an entry in the penalty
// summary, while a shootout attempt stops before that.
void DesShootOut(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int D = OtherSide(P);
    const bool penaltyShot = g.flow.PlaySituation == Word::PenaltyShot;
    g.pbp.PbpLineKinds.fill(0);
    // The sound cues and per-line marks of the play before were shown with it.
    g.resolution.SoundCueCount = 0;
    g.resolution.PbpLineShotVideo.fill(0);
    g.fightIncident.PbpCrowdCodes.fill(0);
    g.ice.ChosenSlot = 1;
    g.clock.PeriodRecapPending = false;
    // The attempt's own head for the game's play-by-play report.
    g.pbp.PlayLogHeader.clear();
    BuildPlayLogHeader(ctx);
    g.narration.SaveOutcome = Word::ShootoutSave;
    // The video shows a miss unless the result says otherwise, and no post unless it was hit.
    g.narration.AttemptVideoResult = Word::Miss;
    g.narration.ShotMissKind = MissKind::None;
    for (int n = 0; n <= 30; ++n) g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = P;
    g.flow.DefendingSide = D;
    // The name has to be stored before the goalie view below is taken from it. Both shooter and
    // goalie are views, not copies, so the two stored names must stay unchanged until the summary
    // entry at the end is written.
    g.incident.DefendingGoalieName = g.Sides.SlotNames[D][static_cast<std::size_t>(OnIce(g, D, 6))];
    const core::PlayerRecord& p = Player(g, P, g.ice.ActingSlot);
    const std::string_view shooter = narration::Trim(g.ice.ActingPlayerName);
    const std::string_view goalie = narration::Trim(g.incident.DefendingGoalieName);

    narration::Set(shootoutNewLine(ctx), shooter, " will shoot against ", goalie);
    reputationRemark(ctx, p.PenaltyShotRating, shooter, goalie);
    approachLine(ctx, shooter);

    // A higher rating makes a deke likelier. Rating 5 gives a threshold of 60 * 5 + 100 = 400, so
    // rolls 1 to 399 deke, and from rating 15 every roll but 1000 does.
    Attempt attempt =
        dice.RollDie(1000) < 60 * p.PenaltyShotRating + 100 ? Attempt::DekeShoot : Attempt::Wrist;
    // Rolled even when the ratings rule out a slap shot, so the number of draws here does not
    // depend on the player. With an out rating of 8 and an in rating of 10, rolls 1 to 7 of 25
    // turn the attempt into a slap shot.
    const int s = dice.RollDie(25);
    if (p.ScoringOutRating < p.ScoringInRating && s < p.ScoringOutRating) attempt = Attempt::SlapShot;
    // Tested after the slap shot choice, which can replace a deke, and before the fall, so a
    // shooter may deke first and then slip.
    if (attempt == Attempt::DekeShoot && !g.narration.EmptyNetShot) dekeLines(ctx);
    if (g.flow.PlayResult == Word::NoShot) {
        std::string& fell = shootoutNewLine(ctx);
        narration::Set(fell, shooter, " slipped and fell!");
        if (dice.RollDie(2) == 1) narration::Set(fell, shooter, " lost the puck!");
        shootoutNewLine(ctx) = "he won't get a shot off";
        attempt = Attempt::NoShot;
    } else {
        ctx.media.LogShotForVideo(ctx);
    }
    shotLine(ctx, attempt, shooter);

    const int resultLine = OpenLine(ctx);
    // Cleared before missOrSave, which may open a summary line; clearing it later would lose that
    // line.
    g.pbp.EventSummaryCount = 0;
    const Word r = g.flow.PlayResult;
    if (r == Word::Goal || r == Word::ShootoutGoal) {
        narration::Set(Line(ctx, resultLine), shooter, " scores!");
        g.narration.AttemptVideoResult = Word::Goal;
    } else if (r != Word::NoShot) {
        missOrSave(ctx, shooter, penaltyShot, resultLine);
    }
    ctx.media.PlayCrowdReaction(ctx);
    const bool surprise = dice.RollDie(2) == 1;  // rolled on every attempt
    // Ratings 0 and 1 are the same ones that reputationRemark calls poor scorers.
    if ((r == Word::Goal || r == Word::ShootoutGoal) && p.PenaltyShotRating < 2 && surprise)
        shootoutNewLine(ctx) = "nobody expected that!";
    g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = P;

    if (!penaltyShot) return;
    SpecialTeamsState& st = g.specialTeams;
    // The count is raised before it is used as an index, so entry 0 stays unused here. With 10
    // entries the last one written is 9, and once the list is full the penalty shot is left out of
    // it.
    if (st.PenaltySummaryCount >= static_cast<int>(st.PenaltySummaryLines.size()) - 1) return;
    std::string& line = st.PenaltySummaryLines[static_cast<std::size_t>(++st.PenaltySummaryCount)];
    // Written with its time: the next play's stamping leaves it as it is.
    st.PenaltySummaryStamped[static_cast<std::size_t>(st.PenaltySummaryCount)] = true;
    FormatElapsedTime(ctx);
    // Five leading blanks ensure that the last five characters always exist: "4:07" becomes "
    // 4:07", and an empty clock becomes five blanks.
    const std::string clock = "     " + g.announce.ClockText;
    line = " ";
    narration::AppendNumber(line, g.clock.CurrentPeriod);
    line += ' ';
    line += clock.substr(clock.size() - 5);
    line += ' ';
    // The abbreviation's three places, blanks included, as every penalty-summary line has them.
    std::string abbreviation = SideTeamRecord(ctx, P).Abbreviation.substr(0, 3);
    // Pads short abbreviations, so "NY" becomes "NY " and the text after it stays in its column.
    abbreviation.resize(3, ' ');
    line += abbreviation;
    line += ' ';
    line += shooter;
    if (r == Word::Goal)
        line += " scores on penalty shot";
    else if (r == Word::Save) {
        line += " penalty shot saved by ";
        line += goalie;
    } else
        line += "(no shot)";
}

}  // namespace engine
