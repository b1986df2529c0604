// The narration of goals and saves.
#include "engine/narration/ShotNarration.h"

#include "engine/game/OnIce.h"
#include "engine/narration/LineNames.h"
#include "engine/narration/NarrationLines.h"

namespace engine {

using namespace narration;

namespace {

// Phrase kinds of the goal and save lines.
constexpr int kOffTheCrossbar = 43;
constexpr int kOffThePost = 42;
constexpr int kAndInTheNet = 165;
constexpr int kGoalCall = 164;
constexpr int kHeScores = 162;
constexpr int kTrickles = 163;
constexpr int kWhatASave = 54;
constexpr int kAcrobaticSave = 55;
constexpr int kGloveSave = 49;
constexpr int kBlockerSave = 50;
constexpr int kStickSave = 51;
constexpr int kSavedBy = 52;
constexpr int kSavesIt = 53;
constexpr int kDeniedBy = 56;
constexpr int kInTheCrease = 7;

// Line kinds (sound cues).
constexpr int kRoadGoalSound = 98;
constexpr int kHomeGoalSound = 99;
constexpr int kGloveSaveSound = 8;
// Stored in PbpLineTickers, while the two goal sounds go to PbpLineKinds. Sharing the value 99
// with kHomeGoalSound does not make the two constants interchangeable.
constexpr int kGoalTicker = 99;

// Returns a reference, so a side or slot out of range gets one static empty string that outlives
// the call. Slots 0 through kSideSlots are accepted, both ends included.
const std::string& ShotSlotName(const Game& g, int side, int slot) {
    static const std::string none;
    if (!play::ValidSide(side) || slot < 0 || slot > core::kSideSlots) return none;
    return g.Sides.SlotNames[side][slot];
}

// CurrentGoalies is indexed before ShotSlotName checks the side, so the side passed in must
// already be a usable index.
const std::string& GoalieName(const Game& g, int side) {
    return ShotSlotName(g, side, g.ice.CurrentGoalies[side]);
}

// The returned views point at string literals, so they stay valid after the call. Each begins with
// a space because WriteGoalSummary puts it straight after the scorer's name, and kinds without a
// phrase of their own fall back to plain " SCORES".
std::string_view GoalSummaryWords(ShotKind k) {
    switch (k) {
        case ShotKind::Rush:
            return " SCORES on the rush";
        case ShotKind::Rebound:
            return " SCORES on a rebound";
        case ShotKind::EmptyNet:
            return " SCORES an empty net goal";
        case ShotKind::OneTimer:
            return " SCORES on a one-timer";
        case ShotKind::Deflection:
            return " SCORES on a deflection";
        case ShotKind::Breakaway:
            return " SCORES on a breakaway";
        default:
            return " SCORES";
    }
}

// Side 2 is the home side. On neutral ice its goals get the road sound as well.
bool HomeGoalSong(const Game& g, int scoringSide) { return scoringSide == 2 && !g.flow.NeutralIce; }

// The goal's summary line: the scorer, the kind of goal and the score after it, then a rule.
void WriteGoalSummary(GameContext& ctx, int n) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    std::string& s = SummaryLine(ctx, n);
    // A penalty shot is told by the situation and takes precedence over whatever shot kind is
    // stored.
    if (g.flow.PlaySituation == Word::PenaltyShot) {
        Set(s, g.ice.ActingPlayerName, " SCORES on a penalty shot");
    } else {
        Set(s, g.ice.ActingPlayerName, GoalSummaryWords(g.narration.Shot));
    }
    TrimInPlace(s);
    // SideScores does not hold this goal yet, so the scoring side gets one more here. If side 2
    // scores at 2-2, the line shows 2 for side 1 and 3 for side 2, while the stored score stays as
    // it was.
    auto goals = [&](int side) { return g.score.SideScores[side] + (side == off ? 1 : 0); };
    s += " (";
    s += TeamAbbreviation(ctx, 1);
    s += ' ';
    AppendNumber(s, goals(1));
    s += ' ';
    s += TeamAbbreviation(ctx, 2);
    s += ' ';
    AppendNumber(s, goals(2));
    s += ") ";
    s.append(99, '-');
}

// The late-game remark on what the goal did to the score.
void WriteLateGoalRemark(GameContext& ctx) {
    Game& g = ctx.game;
    constexpr int kLateSeconds = 180;       // the last three minutes of regulation
    constexpr int kWithinGoalSeconds = 30;  // too late to call a one-goal game a comeback
    // Only the last regulation period counts, so overtime goals get no remark. With exactly 180
    // seconds left it is still too early; 179 is the first second that passes.
    if (g.clock.CurrentPeriod != play::RegulationPeriods(ctx) || g.clock.PeriodSecondsLeft >= kLateSeconds)
        return;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    const int scored = g.score.SideScores[off] + 1;
    // The lead of the scoring side after this goal: behind 2-3 it gives 3 - 3 = 0, a tie; level at
    // 2-2 it gives 1, the lead; behind 1-3 it gives -1, within a goal.
    const int d = scored - g.score.SideScores[def];
    const std::string_view city = TeamName(ctx, off);
    const std::string& p = g.ice.ActingPlayerName;
    if (d == -1) {
        // Leaves before OpenLine, so that no empty line stays behind in the play-by-play.
        if (g.clock.PeriodSecondsLeft <= kWithinGoalSeconds) return;
        std::string& s = Line(ctx, OpenLine(ctx));
        const int r = ctx.dice.RollDie(10);
        if (r <= 3)
            Set(s, p, " pulls ", city, " within a goal");
        else if (r <= 5)
            Set(s, "and ", city, " is within a goal");
        else
            Set(s, city, " pulls within a goal");
        return;
    }
    // Goals that leave the side two or more behind, or stretch a lead it already had, pass without
    // a remark. This check too must come before the line is opened.
    if (d != 0 && d != 1) return;
    std::string& s = Line(ctx, OpenLine(ctx));
    const int r = ctx.dice.RollDie(10);
    if (d == 0) {
        if (r <= 2)
            Set(s, "and we're all tied up");
        else if (r <= 4)
            Set(s, p, " ties it up");
        else if (r == 5) {
            Set(s, "and we're tied at ");
            AppendNumber(s, scored);
        } else
            Set(s, "and ", p, " ties it up");
    } else {
        if (r <= 3)
            Set(s, p, " gives ", city, " the lead");
        else if (r <= 7)
            Set(s, "and ", city, " grabs the lead");
        else
            Set(s, p, " breaks the tie");
    }
    // Only tying and go-ahead goals of the home side get here; the within-a-goal remark has
    // already returned.
    if (off == 2) s += '!';
}

// A shooter who keeps shooting without scoring: now and then, and always at his 10th, 15th and
// 20th shot of the game, a line counts his shots.
void DescribeShooterDrought(GameContext& ctx, const core::PlayerRecord& shooter) {
    // The stored count lacks the shot being described, hence the one added. DescribeSave calls
    // this from 7 stored shots on, so the lowest number spoken is 8.
    const int shots = shooter.Stats[2].ShotsOnGoal + 1;
    // Both dice are thrown before the test, so the number of draws does not depend on the shot
    // count. From the 11th shot on, the second die gives another 1 in 5 chance when the first one
    // misses.
    const int r3 = ctx.dice.RollDie(3);
    const int r5 = ctx.dice.RollDie(5);
    if (r3 == 1 || shots == 10 || shots == 15 || shots == 20 || (shots >= 11 && r5 == 1)) {
        std::string& s = Line(ctx, OpenLine(ctx));
        Set(s, Trim(shooter.ShortName), " with ");
        AppendNumber(s, shots);
        s += ctx.dice.RollDie(10) <= 3 ? " shots, and nothing to show for it" : " shots, no goals";
    }
}

}  // namespace

// Writes the summary line first, then the call of the goal, a short-handed remark, the crowd and
// the closing sound, and last the late-game remark. DescribeGoalOverturned also runs it, to call a
// goal that it then takes back. The score itself is only read here, never changed.
void ShotNarration::DescribeGoal(GameContext& ctx) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    const int summary = OpenSummaryLine(ctx);
    // A clear that goes in gets two fixed lines and nothing else: the return skips the goal sound,
    // the crowd, the short-handed line and the late-game remark.
    if (g.flow.PlayResult == Word::ClearGoal) {
        Set(Line(ctx, OpenLine(ctx)), g.ice.ActingPlayerName, " scores!");
        Set(SummaryLine(ctx, summary), g.ice.ActingPlayerName, " SCORES on dump attempt");
        return;
    }
    WriteGoalSummary(ctx, summary);
    const int goalSound = HomeGoalSong(g, off) ? kHomeGoalSound : kRoadGoalSound;
    // The setup pointer may be null, in which case the summary line keeps its ticker and kind as
    // they are.
    if (ctx.setup != nullptr && ctx.setup->PbpLength == 1) {
        // The short play-by-play shows the summary lines: the goal's carries the lamp and the sound.
        g.pbp.PbpLineTickers[static_cast<std::size_t>(summary)] = kGoalTicker;
        g.pbp.PbpLineKinds[static_cast<std::size_t>(summary)] = goalSound;
    }

    int n = OpenLine(ctx);
    // One roll picks the wording: 1 is the crossbar, 2 the post, 10 to 30 the "he scores" family,
    // and the rest, 3 to 9 and 31 to 300, the plain goal call.
    int roll = ctx.dice.RollDie(300);
    // Only a 1 is thrown again, so an empty-net goal can still go in off the post with a 2.
    while (roll == 1 && g.narration.EmptyNetShot)
        roll = ctx.dice.RollDie(300);  // no crossbar into an empty net
    if (roll == 1) {
        Set(Line(ctx, n), Phrase(ctx, kOffTheCrossbar));
        g.pbp.PbpLineKinds[static_cast<std::size_t>(n)] = kPostSound;
        Set(Line(ctx, OpenLine(ctx)), Phrase(ctx, kAndInTheNet));
    } else if (roll == 2) {
        Set(Line(ctx, n), Phrase(ctx, kOffThePost));
        g.pbp.PbpLineKinds[static_cast<std::size_t>(n)] = kPostSound;
        // One post goal in 60 also hits the other post. The goal call below follows in both cases,
        // on a line of its own.
        if (ctx.dice.RollDie(60) == 1) {
            Set(Line(ctx, OpenLine(ctx, 0, kPostSound)), "off the other post!");
            Set(Line(ctx, OpenLine(ctx)), Phrase(ctx, kAndInTheNet));
        }
        Set(Line(ctx, OpenLine(ctx)), Phrase(ctx, kGoalCall));
    } else if (roll >= 10 && roll <= 30) {
        const ShotKind k = g.narration.Shot;
        const bool quickShot = k == ShotKind::Rush || k == ShotKind::OneTimer || k == ShotKind::Rebound ||
                               k == ShotKind::Deflection || k == ShotKind::Breakaway;
        bool trickled = false;
        // The die stands first in the condition, so it is thrown even for the quick shots, which
        // can never trickle in. Swapping the operands would change the sequence of draws.
        if (ctx.dice.RollDie(50) == 1 && !quickShot) {
            trickled = true;
            Set(Line(ctx, n), Phrase(ctx, kTrickles));
            // The trickling puck has used up line n, so the scoring call needs a fresh one.
            n = OpenLine(ctx);
        }
        Set(Line(ctx, n), Phrase(ctx, kHeScores));
        if (ctx.dice.RollDie(5) == 1 && !trickled) {
            std::string& s = Line(ctx, OpenLine(ctx));
            // Picks one of the seven phrase kinds 166 to 172, just above kAndInTheNet. The trim
            // keeps the exclamation mark right against the last word.
            Set(s, Trim(PhraseLowVariant(ctx, 165 + ctx.dice.RollDie(7))), "!");
        }
    } else {
        Set(Line(ctx, n), Phrase(ctx, kGoalCall));
        if (ctx.dice.RollDie(2000) == 1) {
            // One time in 2000 the goal call just written to line n is replaced by praise for the
            // goalie, and the call comes back two lines later.
            Set(Line(ctx, n), Trim(Phrase(ctx, kWhatASave)), " ", GoalieName(g, def), "!");
            Set(Line(ctx, OpenLine(ctx)), "but he lost it!");
            Set(Line(ctx, OpenLine(ctx)), Phrase(ctx, kGoalCall));
        }
    }

    // Compares the skaters on the ice at this moment, not a penalty record: any goal by the side
    // with fewer skaters counts as short-handed.
    if (g.ice.SkatersOnIce[off] < g.ice.SkatersOnIce[def]) {
        std::string& s = Line(ctx, OpenLine(ctx));
        if (ctx.dice.RollDie(10) == 1)
            Set(s, TeamName(ctx, off), " with the short handed goal! ");
        else
            Set(s, "short handed goal!");
    }

    CrowdReaction(ctx);
    // The goal sound belongs to the last line opened so far, whichever branch opened it. This must
    // stay ahead of WriteLateGoalRemark, which may open another line and so move PbpLineCount on.
    int& lastKind = g.pbp.PbpLineKinds[static_cast<std::size_t>(g.pbp.PbpLineCount)];
    lastKind = g.narration.GoalReviewed ? 0 : goalSound;  // a goal under review stays quiet
    WriteLateGoalRemark(ctx);
}

// Control leaves early in three cases: a save turned into an overturned goal, an extra attacker on
// for the defending side, and a puck held at once. Otherwise one line is worded by dice, perhaps
// upgraded to a great save, and followed by optional lines on a lost stick, the save count and the
// shooter's drought.
void ShotNarration::DescribeSave(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    const std::string& shooter = g.ice.ActingPlayerName;
    const std::string& goalie = GoalieName(g, def);
    // The goalie's name above comes from CurrentGoalies, but his record, rating, stick mark and
    // save count all hang on the slot at on-ice position 6.
    const int goalieSlot = g.ice.OnIceSlots[def][6];
    const core::PlayerRecord& goalieRecord = play::Player(g, def, goalieSlot);
    const core::PlayerRecord& shooterRecord = play::Player(g, off, g.ice.ActingSlot);
    const int goalieRating = goalieRecord.GoalieRating;

    // A frozen puck that the video review, very rarely, finds over the line.
    const int reviewRoll = ctx.dice.RollDie(200);
    // Thrown for every save, although it matters only on a rush. There both dice must show 1,
    // which makes an overturned goal 1 in 2000 instead of 1 in 200.
    const int rushRoll = ctx.dice.RollDie(10);
    const ShotKind k = nar.Shot;
    if (nar.SaveOutcome == Word::Freeze && ctx.rules().VideoReview == 1 && reviewRoll == 1 &&
        g.ice.ExtraAttacker[def] == 0 && g.pbp.PbpLineCount < 10 &&
        (g.flow.PlaySituation != Word::Rush || rushRoll == 1) && k != ShotKind::Rebound &&
        k != ShotKind::ReboundShot && k != ShotKind::Deflection) {
        // Takes the place of the whole save narration. It runs before any save line is opened,
        // because DescribeGoal writes its own summary and play-by-play lines.
        DescribeGoalOverturned(ctx);
        return;
    }

    const int summary = OpenSummaryLine(ctx);
    Set(SummaryLine(ctx, summary), shooter, ShotWords(k),
        nar.SaveOutcome == Word::Freeze ? " saved and held by " : " saved by ", goalie);
    const bool shootout = g.flow.PlaySituation == Word::Shootout || g.flow.PlaySituation == Word::PenaltyShot;
    // With an extra attacker on for the defending side, the save gets its summary line and no
    // spoken call. Shootouts and penalty shots are exempt.
    if (g.ice.ExtraAttacker[def] == 1 && !shootout) return;

    // G: the goalie's name, for the home goalie now and then his first and short name.
    std::string& name = nar.WorkText;
    // The die comes first, so it is thrown for a road goalie too, even though only the home side
    // can get the longer name.
    if (ctx.dice.RollDie(7) == 1 && def == 2) {
        Set(name, Trim(goalieRecord.FirstName), " ", Trim(goalieRecord.ShortName));
    } else {
        name = goalie;
    }
    // G refers to the shared WorkText buffer and is no copy. Whatever runs before its last use, in
    // the great-save wording, must leave that buffer alone.
    const std::string& G = name;

    nar.SaveHeld = false;
    const int n = OpenLine(ctx);
    std::string& L = Line(ctx, n);
    // L is the text shown and spoken the sentence read out, both for line n. Many branches below
    // build spoken from L, so L has to be set first there.
    std::string& spoken = g.pbp.PbpSpeechLines[static_cast<std::size_t>(n)];
    g.pbp.PbpSpeechOfShot[static_cast<std::size_t>(n)] = true;
    const std::string& shot = nar.ShotKindText;
    const int heldRoll = ctx.dice.RollDie(3);  // drawn for every save line
    if (nar.SaveOutcome == Word::Freeze && heldRoll == 1) {
        nar.SaveHeld = true;
        // Rolls 5 and 6 share the default, which makes that wording twice as likely as each of the
        // others.
        switch (ctx.dice.RollDie(6)) {
            case 1:
                Set(L, "gloved and held by ", goalie);
                break;
            case 2:
                Set(L, goalie, " saves it and holds on");
                break;
            case 3:
                Set(L, goalie, " makes the save and holds on");
                break;
            case 4:
                Set(L, goalie, " saves it and freezes the puck");
                break;
            default:
                Set(L, "saved and held by ", goalie);
                break;
        }
        CrowdReaction(ctx);
        Set(spoken, goalie, " saves and holds the ", shot, " from ", shooter);
        // A held save ends here, so it gets no glove sound, great-save upgrade, save count or
        // drought line.
        return;
    }
    g.pbp.PbpLineKinds[static_cast<std::size_t>(n)] = kGloveSaveSound;

    const bool keeps = nar.SaveOutcome == Word::Freeze || nar.SaveOutcome == Word::GoaliePass;
    const bool shootoutSave = nar.SaveOutcome == Word::ShootoutSave;
    // The slot is checked before it is used as an index; a goalie without a valid slot is treated
    // as having his stick.
    const bool noStick = play::ValidSlot(goalieSlot) && g.marks.NoStick[def][goalieSlot] == 1;
    bool great = false;
    bool greatFullName = false;
    // Runs once, unless the table picks a stick save for a goalie who has none. Each table also
    // has rows without a stick, so another pass can always end it.
    for (bool again = true; again;) {
        again = false;
        bool stickRow = false;
        CrowdReaction(ctx);  // each draw of the wording queues the reaction again
        if (shootoutSave) {
            const int r = ctx.dice.RollDie(100);
            if (r <= 15) {
                Set(L, Phrase(ctx, kSavedBy), " ", G);
                // The rating works as a percentage: a goalie rated 80 makes a great save of this
                // row on 80 rolls in 100.
                great = goalieRating >= ctx.dice.RollDie(100);
            } else if (r <= 17)
                Set(L, Phrase(ctx, kGloveSave));
            else if (r <= 35)
                Set(L, Phrase(ctx, kDeniedBy), " ", G);
            else if (r <= 40)
                Set(L, G, " covers up the five hole");
            else if (r <= 46) {
                Set(L, Phrase(ctx, kStickSave));
                stickRow = true;
            } else if (r <= 51)
                Set(L, Phrase(ctx, kBlockerSave));
            else if (r <= 66)
                Set(L, G, " ", Phrase(ctx, kSavesIt));
            else
                Set(L, Phrase(ctx, kSavedBy), " ", G);
        } else if (keeps) {
            const int r = ctx.dice.RollDie(100);
            const std::string_view savesIt = Phrase(ctx, kSavesIt);  // drawn before the roll is told apart
            const std::string_view savedBy = Phrase(ctx, kSavedBy);
            if (r <= 10) {
                Set(L, Phrase(ctx, kSavedBy), " ", G);
                // Both dice are thrown before they are combined, so a 1 on the first does not
                // spare the second draw. Either one is enough for a great save.
                const bool five = ctx.dice.RollDie(5) == 1;
                const bool rated = goalieRating >= ctx.dice.RollDie(100);
                great = five || rated;
                Set(spoken, " the ", shot, " from ", shooter, " is saved by ", goalie);
            } else if (r <= 25) {
                Set(L, Phrase(ctx, kGloveSave));
                Set(spoken, "glove save by ", goalie, " on the ", shot, " by ", shooter);
            } else if (r <= 35) {
                Set(L, Phrase(ctx, kDeniedBy), " ", G);
                Set(spoken, "the ", shot, " from ", shooter, " is ", L);
            } else if (r <= 40) {
                Set(L, G, " covers up the five hole");
                Set(spoken, goalie, " covers up the five hole on the ", shot, " from ", shooter);
            } else if (r <= 42) {
                Set(L, Phrase(ctx, r == 41 ? kStickSave : kBlockerSave));
                stickRow = r == 41;
                Set(spoken, Trim(L), " by ", goalie, " on the ", shot, " from ", shooter);
            } else if (r <= 70) {
                Set(L, G, " ", savesIt);
                Set(spoken, Trim(L), " on the ", shot, " by ", shooter);
            } else {
                Set(L, savedBy, " ", G);
                const bool ten = ctx.dice.RollDie(10) == 1;
                const bool five = ctx.dice.RollDie(5) == 1;
                const bool rated = goalieRating >= ctx.dice.RollDie(100);
                // Only a named home goalie qualifies, and the 1 in 10 roll must hit along with one
                // of the other two. Rated 80, he passes that second part 84 times in 100 (1 - 0.8
                // x 0.2), so about 8 saves in 100 of this row are great.
                great = !Trim(G).empty() && def == 2 && ten && (five || rated);
                // Makes the great-save line use the goalie's ordinary name, since G may hold his
                // first and short name.
                greatFullName = great;
                Set(spoken, "the ", shot, " from ", shooter, " is saved by ", G);
            }
        } else {
            const int r = ctx.dice.RollDie(110);
            // This row takes 1 to 5, 11 to 30 and 87 to 110. The tests below therefore cover less
            // than they seem to: "r <= 10" means 6 to 10, and "r <= 32" only 31 and 32.
            if (r <= 5 || r >= 87 || (r >= 11 && r <= 30)) {
                Set(L, Phrase(ctx, r >= 11 && r <= 30 ? kDeniedBy : kSavedBy), " ", G);
                if (r <= 5) great = goalieRating >= ctx.dice.RollDie(100);
                Set(spoken, "the ", shot, " from ", shooter, " is ", L);
            } else if (r <= 10) {
                const int w = ctx.dice.RollDie(10);
                if (w <= 2)
                    Set(L, G, " with a glove save");
                else if (w <= 4)
                    Set(L, G, " got a glove on it");
                else
                    Set(L, "glove save by ", G);
                Set(spoken, "glove save by ", goalie, " on the ", shot, " from ", shooter);
            } else if (r <= 32) {
                Set(L, G, " covers up the five hole");
                Set(spoken, L, " on the ", shot, " from ", shooter);
            } else if (r <= 50) {
                // With 32 and below already taken, 33 to 43 are stick saves and 44 to 50 blocker
                // saves.
                stickRow = r <= 43;
                Set(L, Phrase(ctx, stickRow ? kStickSave : kBlockerSave));
                Set(spoken, Trim(L), " by ", goalie, " on the ", shot, " from ", shooter);
            } else {
                if (r <= 75)
                    Set(L, G, " ", Phrase(ctx, kSavesIt));
                else if (r <= 79)
                    Set(L, G, " kicks it away");
                else if (r <= 82)
                    Set(L, G, " with a kick save");
                else
                    Set(L, "kick save by ", goalie);
                Set(spoken, Trim(L), " on the ", shot, " from ", shooter);
            }
        }
        if (stickRow && noStick) {
            great = false;
            again = true;  // a goalie without his stick makes no stick save: the table again
        }
    }
    if (shootoutSave) spoken = L;  // set below again once L is final
    if (great) {
        // The flag lives in the narration state and outlasts this call; this method raises it but
        // does not lower it.
        nar.GreatSaveFlag = true;
        Set(L, Trim(Phrase(ctx, kWhatASave)), " ",
            greatFullName ? std::string_view(goalie) : std::string_view(G), "!");
        // One great save in three swaps the praise for the acrobatic wording. Only L changes:
        // outside a shootout, spoken keeps the sentence built in the loop.
        if (ctx.dice.RollDie(3) == 1) Set(L, G, " ", Phrase(ctx, kAcrobaticSave));
    }
    if (keeps) {
        const int r10 = ctx.dice.RollDie(10);
        const int r80 = ctx.dice.RollDie(80);
        constexpr int kGreatSaveRatingBase = 20;
        // The rating must reach 20 plus a roll of 1 to 80: a goalie rated 60 passes on 1 to 40,
        // half the time, one rated 100 always, and one below 21 never. This wording does not raise
        // GreatSaveFlag.
        if (r10 == 1 && def == 2 && k != ShotKind::Weak && goalieRating >= kGreatSaveRatingBase + r80) {
            Set(L, "great save by ", Trim(goalieRecord.ShortName));
        }
    }
    const bool exclaimed = ctx.dice.RollDie(100) < 10;  // rolled for a weak shot too
    if (k != ShotKind::Weak && exclaimed) L += '!';
    // A shootout save has no sentence of its own to be read out, so it takes the shown text, with
    // any praise or exclamation mark added since the loop.
    if (shootoutSave) spoken = L;
    if (keeps && nar.GreatSaveFlag) g.pbp.PbpLineEvents[static_cast<std::size_t>(n)] = 'S';

    // The die is thrown before the outcome is looked at, so a frozen puck uses up the draw as
    // well.
    if (ctx.dice.RollDie(1000) == 1 && nar.SaveOutcome != Word::Freeze) {
        std::string& s = Line(ctx, OpenLine(ctx));
        Set(s, goalie, ctx.dice.RollDie(4) == 1 ? " dropped his stick" : " lost his stick");
        // The mark stays in the game state, and later saves read it as noStick. The wording of
        // this save is already settled and does not change.
        if (play::ValidSlot(goalieSlot)) g.marks.NoStick[def][goalieSlot] = 1;
    }

    // The running save count of a goalie on his way to a shutout.
    const core::StatBlockRecord& goalieGame = goalieRecord.Stats[2];
    // Like the shooter's shots, the stored saves do not include the one being described.
    const int saves = goalieGame.Saves + 1;
    constexpr int kShutoutSavesPerPeriod = 15;
    constexpr int kShutoutSavesAlways = 30;
    // Only round tens are announced. In the first period 10 is not above 15, so 20 is the first;
    // in the second, 20 is not above 30, but 30 passes through the second limit, as it does in
    // every later period.
    if (goalieGame.GoalsAgainst == 0 && saves % 10 == 0 &&
        (saves > kShutoutSavesPerPeriod * g.clock.CurrentPeriod || saves >= kShutoutSavesAlways)) {
        std::string& s = Line(ctx, OpenLine(ctx));
        const std::string& goalieSlotName = ShotSlotName(g, def, goalieSlot);
        if (ctx.dice.RollDie(10) <= 3) {
            Set(s, goalieSlotName, " with save number ");
            AppendNumber(s, saves);
        } else {
            Set(s, "save number ");
            AppendNumber(s, saves);
            s += " for ";
            s += goalieSlotName;
        }
        if (saves >= 40) s += '!';
    }

    const core::StatBlockRecord& shooterGame = shooterRecord.Stats[2];
    constexpr int kDroughtShots = 7;
    // Both numbers are from before this shot, so the drought line can first come with his eighth
    // shot on goal.
    if (shooterGame.Goals == 0 && shooterGame.ShotsOnGoal >= kDroughtShots)
        DescribeShooterDrought(ctx, shooterRecord);
}

}  // namespace engine

namespace engine {

using namespace narration;

// Adds the review and its ruling for a goal that stands. When the defending side has an extra
// attacker on, or the shot was a rebound or deflection, it returns before touching the review
// count, the lines or the flags.
void ShotNarration::DescribeGoalConfirmed(GameContext& ctx) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    const ShotKind k = g.narration.Shot;
    if (g.ice.ExtraAttacker[def] == 1 || k == ShotKind::Rebound || k == ShotKind::ReboundShot ||
        k == ShotKind::Deflection)
        return;
    ++g.narration.VideoReviews;
    std::string& s = Line(ctx, OpenLine(ctx));
    // Rolls 8 to 12 all fall to the default, so the plain "under review" line comes up 5 times in
    // 12.
    switch (ctx.dice.RollDie(12)) {
        case 1:
            s = "they will review this one";
            break;
        case 2:
            s = "this one might not count";
            break;
        case 3:
            s = "the ref wants to see the replay";
            break;
        case 4:
            s = "they're going to take another look";
            break;
        case 5:
            s = "but this might not count";
            break;
        case 6:
            s = "they'll view the replay on this one";
            break;
        case 7:
            s = "this might be disallowed";
            break;
        default:
            s = "this one is under review";
            break;
    }
    AddSeparator(ctx);
    // The ruling line is opened for the scoring side, which it favours; DescribeGoalOverturned
    // opens its own for the defending side.
    std::string& ruling = Line(ctx, OpenLine(ctx, off));
    switch (ctx.dice.RollDie(10)) {
        case 1:
            ruling = "it counts!";
            break;
        case 2:
            ruling = "the goal will stand!";
            break;
        case 3:
            ruling = "it stands!";
            break;
        default:
            ruling = "the goal stands!";
            break;
    }
    SummaryLine(ctx, OpenSummaryLine(ctx)) = "the goal is confirmed by video review";
    // DescribeGoal reads this flag when it chooses the sound of its last line.
    g.narration.GoalReviewed = true;
}

// Tells the play as a full goal first, then reviews it and takes it back. No score has to be
// undone, because DescribeGoal only adds the goal in the text it prints; the outcome is passed on
// through the two flags set at the end.
void ShotNarration::DescribeGoalOverturned(GameContext& ctx) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    ++g.narration.VideoReviews;
    DescribeGoal(ctx);
    // PbpLineCount is read after DescribeGoal returns, so the ticker goes to whichever line that
    // call left last, the late-game remark included.
    g.pbp.PbpLineTickers[static_cast<std::size_t>(g.pbp.PbpLineCount)] = 99;
    Line(ctx, OpenLine(ctx)) = "this one is under review";
    for (int i = 0; i < 3; ++i) AddSeparator(ctx);
    std::string& ruling = Line(ctx, OpenLine(ctx, def));
    const int r = ctx.dice.RollDie(10);
    if (r <= 2)
        ruling = "they're saying no goal!";
    else if (r <= 4)
        ruling = "the ruling is no goal!";
    else if (r == 5)
        ruling = "this one's coming off the board!";
    else if (r == 6)
        ruling = "that goal is disallowed";
    else
        ruling = "no goal!";
    std::string& reason = Line(ctx, OpenLine(ctx));
    const bool highStick = ctx.dice.RollDie(10) <= 9;  // rolled for every overturned goal
    if (g.narration.Shot == ShotKind::Deflection && highStick) {
        Set(reason, g.ice.ActingPlayerName, " played it with a high stick");
    } else {
        // Rolls 6 to 10 share the default reason, so half of the throws end there.
        switch (ctx.dice.RollDie(10)) {
            case 1:
                Set(reason, "a player was ", Trim(PhraseLowVariant(ctx, kInTheCrease)));
                // On a rush the crease reason is replaced at once, but its phrase has already been
                // drawn by then.
                if (g.flow.PlaySituation == Word::Rush) reason = "it never crossed the line";
                break;
            case 2:
                reason = "the net was off its moorings";
                break;
            case 3:
                Set(reason, GoalieName(g, def), " barely kept it out!");
                break;
            case 4:
                reason = "the goalie was interfered with";
                break;
            case 5:
                reason = "it didn't quite cross the line!";
                break;
            default:
                reason = "it never crossed the line";
                break;
        }
    }
    // Every overturned goal, the high stick included, says so in the summary and does not count.
    SummaryLine(ctx, OpenSummaryLine(ctx)) = "the goal is overturned by video review";
    g.narration.GoalReviewed = true;
    g.narration.GoalOverturned = true;
}

}  // namespace engine
