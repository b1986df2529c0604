// The narration of shots that miss the net or are blocked, and of the rebounds a goalie gives up.
#include <algorithm>

#include "engine/driver/PlayBookkeeping.h"
#include "engine/game/OnIce.h"
#include "engine/narration/LineNames.h"
#include "engine/narration/NarrationLines.h"
#include "engine/narration/ShotNarration.h"

namespace engine {

using namespace narration;

namespace {

// Phrase kinds, each handed to a phrase draw for its wording; kWhistle at the end is the
// exception.
constexpr int kOverTheNet = 47;
constexpr int kNotEvenClose = 48;
constexpr int kMissedHigh = 46;
constexpr int kMissedTheNet = 44;
constexpr int kMissOffThePost = 42;
constexpr int kMissOffTheCrossbar = 43;
constexpr int kWideOfTheNet = 45;
constexpr int kEndsUpOutOfPlay = 94;
constexpr int kOverTheGlass = 95;
constexpr int kBlockedBy = 179;
constexpr int kBlocksTheShot = 180;
constexpr int kMissInTheCrease = 7;
// A line kind, not a phrase kind: it goes to OpenLine and ends up in PbpLineKinds.
constexpr int kWhistle = 2;

// The words begin with a space because callers append them straight to the shooter's name. A
// penalty shot overrides whatever kind the shot has.
std::string_view MissShotWord(const Game& g) {
    if (g.flow.PlaySituation == Word::PenaltyShot) return " penalty shot";
    return ShotWords(g.narration.Shot);
}

// The miss kind a line's words give: of every keyword found, the one that starts last wins (of two
// at one place, the later keyword), so an edited wording still tells the video where the puck went.
MissKind ScanMissKind(std::string_view line, bool shortList) {
    struct Keyword {
        std::string_view text;
        MissKind kind;
    };
    // The order matters twice: the first five entries form the short list, and a later entry wins
    // a tie at the same place. Matching is case-sensitive and ignores word boundaries, so "cross"
    // also finds "crossbar".
    static constexpr Keyword kKeywords[] = {
        {"left", MissKind::Left},
        {"right", MissKind::Right},
        {"high", MissKind::High},
        {"weak", MissKind::Weak},
        {"nothing", MissKind::Weak},
        {"cross", MissKind::Cross},
        {"off the post", MissKind::Post},
        {"off the iron", MissKind::Post},
        {"hits the post", MissKind::Post},
        {"off the left post", MissKind::Post},
        {"off the right post", MissKind::Post},
        {"out of play", MissKind::Out},
    };
    constexpr std::size_t kShortListLength = 5;
    const std::size_t count = shortList ? kShortListLength : std::size(kKeywords);
    MissKind found = MissKind::None;
    // A keyword can start only where its first letter stands: the whole words are compared there
    // alone, not at every character.
    for (std::size_t at = 0; at < line.size(); ++at) {
        const std::string_view rest = line.substr(at);
        for (std::size_t k = 0; k < count; ++k) {
            const std::string_view text = kKeywords[k].text;
            // Each match overwrites the one before, which is what makes the last one win: "wide
            // left and out of play" finds Left at 5, then Out at 14, and returns Out.
            if (rest.front() == text.front() && rest.starts_with(text)) found = kKeywords[k].kind;
        }
    }
    return found;
}

// None and Out both fall to " missed wide"; for Out the caller adds the out-of-play words itself.
std::string_view SpokenMiss(MissKind k) {
    switch (k) {
        case MissKind::Left:
            return " missed LEFT";
        case MissKind::Right:
            return " missed RIGHT";
        case MissKind::High:
            return " missed HIGH";
        case MissKind::Weak:
            return " missed weakly";
        case MissKind::Post:
            return " hit the post";
        case MissKind::Cross:
            return " hit the cross bar";
        default:
            return " missed wide";
    }
}

// Half the rolls (6 to 10) use the over-the-glass phrase, and the five other wordings get 1 in 10
// each. ShotMissKind is left alone, so after this ending it is still None.
void DescribePuckOutOfPlay(GameContext& ctx, int side) {
    ctx.game.narration.PuckOutOfPlay = true;
    std::string& s = Line(ctx, OpenLine(ctx, side, kWhistle));
    switch (ctx.dice.RollDie(10)) {
        case 1:
            Set(s, Phrase(ctx, kEndsUpOutOfPlay));
            break;
        case 2:
            s = "over the glass!";
            break;
        case 3:
            s = "over the glass and into the crowd";
            break;
        case 4:
            s = "deflects up and out of play";
            break;
        case 5:
            s = "shot out of play";
            break;
        default:
            Set(s, Phrase(ctx, kOverTheGlass));
            break;
    }
}

}  // namespace

// Tells a miss in one of three ways, tried in this order: the broken stick, the puck out of play,
// the ordinary miss. The first two return early and write no speech line. The summary line is
// written up front with general words, and a more specific ending replaces them.
void ShotNarration::DescribeMissedShot(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    const std::string& shooter = g.ice.ActingPlayerName;
    const std::string_view word = MissShotWord(g);
    // Cleared first because the ordinary miss scans its words only while the kind is still None; a
    // kind left from an earlier shot would suppress the scan.
    nar.ShotMissKind = MissKind::None;

    if (g.flow.PlaySituation == Word::PenaltyShot) {
        FormatElapsedTime(ctx);
        SpecialTeamsState& st = g.specialTeams;
        // The count is raised before it is used as an index, so it must stop one short of the
        // size: with 10 entries, a count of 8 still writes entry 9, and a count of 9 is refused.
        // Entry 0 is not written here.
        if (st.PenaltySummaryCount < static_cast<int>(st.PenaltySummaryLines.size()) - 1) {
            std::string& p = st.PenaltySummaryLines[static_cast<std::size_t>(++st.PenaltySummaryCount)];
            p = " ";
            AppendNumber(p, g.clock.CurrentPeriod);
            p += ' ';
            const std::string& clock = g.announce.ClockText;
            // Right-aligns the clock in five columns, so "4:05" gets one leading space. The size
            // test also keeps the unsigned subtraction from wrapping on a longer text.
            if (clock.size() < 5) p.append(5 - clock.size(), ' ');
            p += clock;
            p += ' ';
            // A copy, so that forcing it to three characters does not alter the team's record.
            std::string abbreviation = play::SideTeamRecord(ctx, off).Abbreviation;
            abbreviation.resize(3, ' ');  // the stored three characters, untrimmed
            p.append(abbreviation).append(" ").append(shooter).append(" misses penalty shot");
        } else {
            ++nar.RefusedLines;
        }
    }

    // The reference is kept because the broken stick, post and crossbar endings rewrite this same
    // line instead of opening another.
    std::string& summary = SummaryLine(ctx, OpenSummaryLine(ctx));
    Set(summary, shooter, word, " missed the net");

    if (nar.StickBrokeThisPlay) {
        Set(summary, shooter, " breaks his stick on a shot");
        std::string& s = Line(ctx, OpenLine(ctx, off));
        // Rolls 1 to 9 have a wording each; 10 to 12 share "wide of the net", which makes it 3 in
        // 12.
        switch (ctx.dice.RollDie(12)) {
            case 1:
                s = "the shot went nowhere";
                break;
            case 2:
                s = "the weak shot won't get to the net";
                break;
            case 3:
                s = "nothing on the shot";
                break;
            case 4:
                s = "the puck slides wide of the net";
                break;
            case 5:
                s = "missed the net";
                break;
            case 6:
                s = "the shot is off target";
                break;
            case 7:
                s = "the puck bounces wide of the net";
                break;
            case 8:
                s = "well off target";
                break;
            case 9:
                s = "wide of the goal";
                break;
            default:
                s = "wide of the net";
                break;
        }
        CrowdReaction(ctx);
        // The short list leaves out post, crossbar and out of play. "nothing on the shot" gives
        // Weak, while "well off target" has no keyword and stays None.
        nar.ShotMissKind = ScanMissKind(s, true);
        return;
    }

    if (nar.LoosePuckOutcome == Word::ReboundOutOfPlay) {
        DescribePuckOutOfPlay(ctx, off);
        CrowdReaction(ctx);
        return;
    }

    const int n = OpenLine(ctx, off);
    std::string& s = Line(ctx, n);
    // Repeats only when the roll picks an ending that an empty net rules out; every other roll
    // fills the line and ends the loop.
    for (bool again = true; again;) {
        again = false;
        // Out of 300: 2 rolls miss high, 1 is not even close, 42 miss the net, 5 hit the post, 2
        // hit the crossbar, and the remaining 248 go wide.
        const int r = ctx.dice.RollDie(300);
        const bool highOrBar = r == 1 || r == 3 || r == 66 || r == 67;
        if (highOrBar && nar.EmptyNetShot) {
            again = true;  // an empty net is not missed high nor hit on the crossbar
        } else if (r == 1 || r == 3) {
            Set(s, Phrase(ctx, r == 1 ? kOverTheNet : kMissedHigh));
            nar.ShotMissKind = MissKind::High;
        } else if (r == 2) {
            Set(s, Phrase(ctx, kNotEvenClose));
        } else if (r >= 4 && r <= 45) {
            Set(s, Phrase(ctx, kMissedTheNet));
        } else if (r >= 60 && r <= 64) {
            Set(s, Phrase(ctx, kMissOffThePost));
            nar.ShotHitPost = true;
            // The line was opened before the ending was known, so its sound is set directly here
            // and not through OpenLine.
            g.pbp.PbpLineKinds[static_cast<std::size_t>(n)] = kPostSound;
            nar.ShotMissKind = MissKind::Post;
            Set(summary, shooter, word, " hit the post");
        } else if (r == 66 || r == 67) {
            Set(s, Phrase(ctx, kMissOffTheCrossbar));
            g.pbp.PbpLineKinds[static_cast<std::size_t>(n)] = kPostSound;
            nar.ShotMissKind = MissKind::Cross;
            Set(summary, shooter, word, " hit the crossbar");
        } else {
            Set(s, Phrase(ctx, kWideOfTheNet));
            // The die is rolled before the play call is tested, so every wide miss uses it.
            // Swapping the two conditions would change the sequence of later rolls.
            if (ctx.dice.RollDie(10) <= 8 && g.flow.PlayCall == Word::Penetrate)
                Set(s, Phrase(ctx, kMissedTheNet));
        }
    }
    CrowdReaction(ctx);
    // Post, crossbar and high misses already have their kind. The others get it from the drawn
    // wording, this time with the full keyword list.
    if (nar.ShotMissKind == MissKind::None) nar.ShotMissKind = ScanMissKind(s, false);
    std::string& spoken = g.pbp.PbpSpeechLines[static_cast<std::size_t>(n)];
    g.pbp.PbpSpeechOfShot[static_cast<std::size_t>(n)] = true;
    // For a Left miss on a "wrist shot" this reads: the shooter's name, then " missed LEFT on the
    // wrist shot".
    Set(spoken, shooter, SpokenMiss(nar.ShotMissKind), " on the ", nar.ShotKindText);
    if (nar.ShotMissKind == MissKind::Out) spoken += " , out of play";
}

// The line belongs to the defending side, since the blocker is its subject. BlockerName and
// ShotKindText must be set before the call.
void ShotNarration::DescribeBlockedShot(GameContext& ctx) {
    Game& g = ctx.game;
    const NarrationState& nar = g.narration;
    const int def = play::OtherSide(g.flow.PuckSide);
    const std::string& shooter = g.ice.ActingPlayerName;
    const std::string& blocker = g.participants.BlockerName;
    Set(SummaryLine(ctx, OpenSummaryLine(ctx)), shooter, " shot blocked by ", blocker);
    const int n = OpenLine(ctx, def);
    std::string& s = Line(ctx, n);
    // Rolls 1 to 3 name the blocker after the phrase, 4 to 6 have one fixed wording each, and 7 to
    // 12, half of all, put the blocker first.
    const int r = ctx.dice.RollDie(12);
    if (r <= 3)
        Set(s, Phrase(ctx, kBlockedBy), " ", blocker);
    else if (r == 4)
        Set(s, "it hits ", blocker);
    else if (r == 5)
        Set(s, "it didn't get past ", blocker);
    else if (r == 6)
        s = "didn't make it through";
    else
        Set(s, blocker, " ", Phrase(ctx, kBlocksTheShot));
    g.pbp.PbpSpeechOfShot[static_cast<std::size_t>(n)] = true;
    Set(g.pbp.PbpSpeechLines[static_cast<std::size_t>(n)], blocker, " blocked the ", nar.ShotKindText,
        " from ", shooter);
    CrowdReaction(ctx);
}

// Writes the rebound line, then possibly a scramble line, a defender's clearance or a board
// battle. The variable last follows the newest line, because the closing exclamation mark belongs
// there.
void ShotNarration::DescribeRebound(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int def = play::OtherSide(g.flow.PuckSide);
    const std::string& goalie =
        g.Sides.SlotNames[def][std::clamp(g.ice.CurrentGoalies[def], 0, core::kSideSlots)];
    int last = OpenLine(ctx, def);
    std::string& s = Line(ctx, last);
    switch (ctx.dice.RollDie(10)) {
        case 1:
            s = "allows a rebound";
            break;
        case 2:
            Set(s, goalie, " can't control it");
            break;
        case 3:
            Set(s, goalie, " leaves a rebound");
            break;
        case 4:
            Set(s, goalie, " has it bounce away");
            break;
        case 5:
            s = "rebound in front";
            break;
        case 6:
            s = "loose in front";
            break;
        case 7:
            // The phrase is trimmed because the fixed words already end in a space.
            Set(s, "loose puck ", Trim(PhraseLowVariant(ctx, kMissInTheCrease)));
            break;
        default:
            s = "rebound";
            break;
    }
    // Rolled even when no defender is near, so the number of dice used here does not depend on the
    // outcome.
    const int r5 = ctx.dice.RollDie(5);
    const Word outcome = nar.SaveOutcome;
    const bool zoneRebound = outcome == Word::ReboundOffenseZone || outcome == Word::ReboundNeutralZone;
    // A rebound to the neutral zone is always credited to the defender, one in the offensive zone
    // only 1 time in 5. The slot must be above 0 because it looks up the player named below.
    if (nar.ReboundDefenderSlot > 0 && zoneRebound && (outcome == Word::ReboundNeutralZone || r5 == 1)) {
        if (ctx.dice.RollDie(3) == 1) {
            last = OpenLine(ctx);
            // Draws from phrase kinds 84 to 86.
            Set(Line(ctx, last), PhraseLowVariant(ctx, 83 + ctx.dice.RollDie(3)));
        }
        last = OpenLine(ctx, def);
        const std::string_view shortName = Trim(play::Player(g, def, nar.ReboundDefenderSlot).ShortName);
        if (ctx.dice.RollDie(10) <= 3)
            Set(Line(ctx, last), shortName, " gets it out");
        else
            Set(Line(ctx, last), "knocked away by ", shortName);
    } else if (ctx.dice.RollDie(4) == 1) {
        last = OpenLine(ctx);
        // One in 10 is tied up, 3 in 10 scrambling, 6 in 10 battling.
        const int r = ctx.dice.RollDie(10);
        Line(ctx, last) = r == 1   ? "tied up along the boards"
                          : r <= 4 ? "scrambling for the puck"
                                   : "battling for the puck";
    }
    // The comparison below is strict, so 10 means rolls 1 to 9, a 9 in 100 chance, and 50 means 49
    // in 100.
    int threshold = 10;
    if (outcome == Word::ReboundShot) {
        // Changes the kind for the shot that follows, so ShotWords gives " rebound shot";
        // ShotKindText is not touched here.
        nar.Shot = ShotKind::Rebound;
        threshold = 50;
    }
    if (ctx.dice.RollDie(100) < threshold) Line(ctx, last) += '!';
}

}  // namespace engine
