// The narration of body checks and of the rough stuff after the whistle: who had the puck, the
// hit in its many wordings, a big hit, the injury a hit may cause, the side that comes away
// with the puck and the bench's reaction; pushing, shoving and words after a stoppage.
#include "engine/game/OnIce.h"
#include "engine/narration/FlowNarration.h"
#include "engine/narration/LineNames.h"
#include "engine/narration/NarrationLines.h"

namespace engine {

using namespace narration;

namespace {

constexpr int kHitInFrontOfTheNet = 6;
constexpr int kKnockedOffThePuck = 184;
constexpr int kHitHardBy = 185;
constexpr int kChecksIntoBoards = 186;
constexpr int kHugeOpenIceHit = 187;
constexpr int kWantsAPenalty = 202;
constexpr int kPushingAndShoving = 210;

constexpr int kBodyCheckSound = 6;
constexpr int kBoardsSound = 16;

// Give-and-go and pass-back lead-ins need a full side and time left on the clock.
constexpr int kLeadInSeconds = 60;
constexpr int kFullStrength = 5;
// Nicknames this short read as initials, not as a name to shout.
constexpr std::size_t kShortestNickname = 3;

const std::string& HitNameOfSlot(const Game& g, int side, int slot) {
    static const std::string none;
    if (!play::ValidSide(side) || !play::ValidSlot(slot)) return none;
    return g.Sides.SlotNames[side][slot];
}

// A player's short name; his display name when the record has none.
std::string_view ShortNameOf(const Game& g, int side, int slot) {
    const std::string_view s = Trim(play::Player(g, side, slot).ShortName);
    return s.empty() ? std::string_view(HitNameOfSlot(g, side, slot)) : s;
}

// A phrase trimmed and without its closing "!".
std::string_view WithoutBang(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.back() == '!') s.remove_suffix(1);
    return s;
}

bool NarratorNamesTurnovers(const GameContext& ctx) {
    return ctx.setup != nullptr && ctx.setup->NarratorTurnovers == 1 && ctx.setup->NarratorOn == 1;
}

// H checks him into the boards, or names both players when the narrator speaks turnovers;
// rarely the check ends on the bench. The hit's own line takes the boards' sound; a big hit
// rewritten into the boards keeps the sound its hit line had.
void IntoTheBoards(GameContext& ctx, std::string& s, int n, std::string_view checker, std::string_view H,
                   std::string_view A, bool boardsSound) {
    Set(s, checker, " ", Phrase(ctx, kChecksIntoBoards));
    if (boardsSound) TagLineKind(ctx, n, kBoardsSound);
    if (NarratorNamesTurnovers(ctx)) Set(s, H, " checks ", A, " into the boards");
    if (ctx.dice.RollDie(100) == 1 && !(ctx.setup != nullptr && ctx.setup->NarratorTurnovers == 1))
        Line(ctx, OpenLine(ctx)) = "and into the bench!";
}

// The teammate at a random position for the lead-in passes; 0 when none may take part.
int LeadInTeammate(GameContext& ctx, int position) {
    const Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const int slot = play::OnIce(g, off, position);
    if (slot == 0 || slot == g.ice.ActingSlot || g.clock.PeriodSecondsLeft <= kLeadInSeconds ||
        g.ice.SkatersOnIce[off] != kFullStrength)
        return 0;
    return slot;
}

void HitLeadIn(GameContext& ctx, std::string_view A) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const int c = g.pbp.PbpLineCount;
    const int p = ctx.dice.RollDie(5);
    if (ctx.dice.RollDie(5) == 1) {
        if (const int mate = LeadInTeammate(ctx, p); mate != 0) {
            Set(Line(ctx, OpenLine(ctx, off)), ShortNameOf(g, off, mate), " ", PossessionWords(ctx));
            Set(Line(ctx, OpenLine(ctx)), Trim(Phrase(ctx, kPassesToKind)), " ", A);
        }
    }
    if (g.pbp.PbpLineCount == c || g.pbp.PbpLineCount == 0) {
        // The line the carrier follows is kept trimmed, as it is compared and shown.
        if (g.pbp.PbpLineCount >= 1) TrimInPlace(Line(ctx, g.pbp.PbpLineCount));
        const std::string_view last = PlayLineText(ctx, g.pbp.PbpLineCount);
        if (g.narration.PuckHolderName != A && !NamesAtAnEnd(last, A))
            Set(Line(ctx, OpenLine(ctx, off)), A, " ", PossessionWords(ctx));
    }
    if (ctx.dice.RollDie(5) == 1) {
        // A teammate the last line names has the puck already: a pass back to him would read
        // as his passing to himself.
        const int mate = LeadInTeammate(ctx, ctx.dice.RollDie(5));
        if (mate != 0 &&
            !NamesAtAnEnd(Trim(PlayLineText(ctx, g.pbp.PbpLineCount)), ShortNameOf(g, off, mate))) {
            Set(Line(ctx, OpenLine(ctx, off)), Trim(Phrase(ctx, kPassesToKind)), " ",
                ShortNameOf(g, off, mate));
            Set(Line(ctx, OpenLine(ctx, off)), Trim(Phrase(ctx, kPassesToKind)), " ", A);
        }
    }
}

int HitLine(GameContext& ctx, std::string_view H, std::string_view A) {
    const int n = OpenLine(ctx, 0, kBodyCheckSound);
    std::string& s = Line(ctx, n);
    const int r = ctx.dice.RollDie(20);
    if (r == 1)
        Set(s, H, " ", WithoutBang(Phrase(ctx, kHugeOpenIceHit)));
    else if (r <= 3)
        Set(s, H, " with a huge hit on ", A);
    else if (r <= 6)
        Set(s, A, " ", Phrase(ctx, kHitHardBy), " ", H);
    else if (r <= 10)
        IntoTheBoards(ctx, s, n, H, H, A, true);
    else if (r <= 15)
        Set(s, A, " is ", Phrase(ctx, kKnockedOffThePuck), " ", H);
    else
        Set(s, A, " is hit by ", H);
    return n;
}

void BigHit(GameContext& ctx, int n, std::string_view H, std::string_view A) {
    Game& g = ctx.game;
    const int def = play::OtherSide(g.flow.PuckSide);
    g.participants.BadBlood = 1;
    std::string_view W = H;
    const std::string_view nickname = Trim(play::Player(g, def, g.participants.HitterSlot).Nickname);
    if (!nickname.empty() && def == 2) W = nickname;
    if (W.size() <= kShortestNickname) W = H;
    std::string& s = Line(ctx, n);
    switch (ctx.dice.RollDie(10)) {
        case 1:
            Set(s, A, " is hit by ", W);
            break;
        case 2:
            Set(s, A, " ", Phrase(ctx, kHitHardBy), " ", W);
            break;
        case 3:
            Set(s, H, " ", WithoutBang(Phrase(ctx, kHugeOpenIceHit)));
            break;
        case 4:
            Set(s, H, " with a huge hit on ", A);
            break;
        case 5:
            IntoTheBoards(ctx, s, n, W, H, A, false);
            break;
        case 9:
        case 10:
            Set(s, A, " is nailed by ", W);
            break;
        default:
            Set(s, A, " is ", Phrase(ctx, kKnockedOffThePuck), " ", W);
            break;
    }
    if (ctx.dice.RollDie(2) == 1) {
        std::string& last = Line(ctx, n);
        switch (ctx.dice.RollDie(10)) {
            case 1:
                Set(last, H, " checks ", A, " into the boards!");
                break;
            case 2:
                Set(last, H, " with a big hit on ", A, "!");
                break;
            case 3:
                Set(last, A, " is hit hard by ", H, "!");
                break;
            case 4:
                Set(last, A, " is hit by ", H, "!");
                break;
            case 5:
                Set(last, H, " nails him!");
                break;
            case 6:
                Set(last, A, " is checked hard by ", H, "!");
                break;
            case 7:
                Set(last, H, " knocks ", A, " off the puck!");
                break;
            default:
                Set(last, H, " drills ", A, "!");
                break;
        }
    }
    Line(ctx, n) += '!';
    g.incident.HitPlayerSlot = g.ice.ActingSlot;
}

void PlayToHit(GameContext& ctx, int n, std::string_view H, std::string_view A) {
    std::string& s = Line(ctx, n);
    switch (ctx.dice.RollDie(10)) {
        case 1:
        case 2:
        case 10:
            Set(s, A, " is hit by ", H);
            break;
        case 3:
        case 4:
            Set(s, A, " is checked by ", H);
            break;
        case 5:
            Set(s, H, " checks ", A);
            break;
        case 6:
            Set(s, H, " drills ", A);
            break;
        case 7:
            Set(s, H, " knocks ", A, " off the puck");
            break;
        case 8:
            Set(s, A, " is bumped off the puck by ", H);
            break;
        default:
            Set(s, H, " checks ", A, " off the puck");
            break;
    }
    if (ctx.dice.RollDie(30) == 1) {
        const int r = ctx.dice.RollDie(10);
        Set(s, H, " checks ", A,
            r <= 2   ? " into the glass"
            : r <= 4 ? " against the boards"
                     : " into the boards");
    }
    if (ctx.dice.RollDie(100) == 1) Line(ctx, OpenLine(ctx)) = "and into the bench!";
}

// The hit may hurt the player hit, or now and then the hitter.
void HitInjury(GameContext& ctx, int n, std::string_view A) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    const core::RulesRecord& rules = ctx.rules();
    const bool injuries = rules.Injuries == 1;
    // Every die of the injury test is rolled whenever the test is made, whatever the others give.
    bool hurts = false;
    if (injuries) {
        const int durability = rules.UniversalDurability > 0
                                   ? rules.UniversalDurability
                                   : play::Player(g, off, g.ice.ActingSlot).DurabilityRating;
        const bool worn = durability <= ctx.dice.RollDie(9);
        const bool unlucky = ctx.dice.RollDie(3) == 1;
        const bool struck = ctx.dice.RollDie(5) == 1;
        hurts = (worn || unlucky) && struck;
    }
    if (hurts && g.clock.PeriodSecondsLeft > kLeadInSeconds && g.box.DelayedPenaltyState == 0 &&
        !g.marks.InjuryPending && g.driver.ClearDestination != Word::Icing &&
        A == g.narration.PuckHolderName) {
        g.marks.InjuryPending = true;
        // No icing is called on the play, and the benches may change after it.
        g.resolution.InjuryOnPlay = true;
        g.injury.InjuredSide = off;
        g.injury.InjuredSlot = g.ice.ActingSlot;
        g.incident.HitPlayerSlot = g.ice.ActingSlot;
        if (ctx.dice.RollDie(10) == 1) {
            g.injury.InjuredSide = def;
            g.injury.InjuredSlot = g.participants.HitterSlot;
        }
        g.injury.HitInjurySide = g.injury.InjuredSide;
        g.injury.HitInjurySlot = g.injury.InjuredSlot;
    }
    // The wording's die is rolled on every hit, injuries on or not.
    const bool told = ctx.dice.RollDie(2) == 1;
    if (!injuries || !g.marks.InjuryPending || !told) return;
    g.participants.BadBlood = 1;
    const std::string& V = HitNameOfSlot(g, def, g.participants.HitterSlot);
    std::string& s = Line(ctx, n);
    switch (ctx.dice.RollDie(10)) {
        case 1:
            Set(s, V, " checks ", A, " into the boards!");
            break;
        case 2:
            Set(s, V, " with a big hit on ", A, "!");
            break;
        case 3:
            Set(s, A, " is hit hard by ", V, "!");
            break;
        case 4:
            Set(s, A, " is hit by ", V, "!");
            break;
        case 5:
            Set(s, V, " nails him ", A, "!");
            break;
        case 6:
            Set(s, A, " is checked hard by ", V, "!");
            break;
        case 7:
            Set(s, V, " knocks ", A, " off the puck!");
            break;
        default:
            Set(s, V, " drills him!");
            break;
    }
}

void ControlAndReaction(GameContext& ctx) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    // The hitting side's control line carries no sound of its own: the line after a hit is silent.
    const int n = OpenLine(ctx, def);
    TagLineKind(ctx, n, 0);
    std::string& s = Line(ctx, n);
    Set(s, TeamName(ctx, def), " ", PossessionWordsByTens(ctx));
    if (ctx.dice.RollDie(6) == 1) Set(s, TeamNickname(ctx, def), " in control");
    if (ctx.dice.RollDie(40) != 1) return;
    g.participants.BadBlood = 1;
    const std::string_view C = TeamName(ctx, off);
    std::string& r = Line(ctx, OpenLine(ctx, def));
    switch (ctx.dice.RollDie(10)) {
        case 1:
        case 2:
            Set(r, "that hit upset ", C, "!");
            break;
        case 3:
            Set(r, C, " is upset with the hit!");
            break;
        case 4:
        case 5:
            Set(r, C, " is furious with the hit!");
            break;
        case 6:
            Set(r, C, " is irate with the hit!");
            break;
        case 7:
            Set(r, "the ", C, " bench is chirping!");
            break;
        case 8:
            Set(r, C, " ", PhraseLowVariant(ctx, kWantsAPenalty));
            break;
        default:
            Set(r, C, " didn't like that hit!");
            break;
    }
}

}  // namespace

void FlowNarration::DescribeHit(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    if (g.box.DelayedPenaltyState != 0 && g.incident.DelayedPenaltyAnnounced == 1) return;
    nar.HitNarrated = true;
    g.ice.ActingPlayerName.assign(ShortNameOf(g, off, g.ice.ActingSlot));
    const std::string& A = g.ice.ActingPlayerName;
    const std::string& H = g.participants.HitterName;

    int count = g.pbp.PbpLineCount;
    if ((count >= 2 && PlayLineText(ctx, count - 1) == "..") || count == 1) {
        Set(Line(ctx, count), A, " ", PossessionWords(ctx));
        TagLineSide(ctx, count, off);
    }
    const std::string& before = nar.PreviousPuckHolderName;
    if (!before.empty() && count == 1 && NamesAtAnEnd(PlayLineText(ctx, 1), before)) WithdrawLine(ctx);
    count = g.pbp.PbpLineCount;
    const bool named = (count == 0 && before == A) || NamesAtAnEnd(Trim(PlayLineText(ctx, count)), A);
    if (!named || count == 0) HitLeadIn(ctx, A);
    if (nar.DumpInTurnover) return;

    if (ctx.dice.RollDie(100) == 1) g.incident.HitPlayerSlot = g.ice.ActingSlot;
    // Every rewrite, tag and mark below is the hit line's: a check that ended on the bench has its
    // "and into the bench!" after it, which is never rewritten as the hit.
    const int hit = HitLine(ctx, H, A);
    if (ctx.dice.RollDie(10) == 1) BigHit(ctx, hit, H, A);
    const bool playToWording = ctx.dice.RollDie(10) <= 3;
    if (g.flow.PlayCall == Word::PlayTo && playToWording) PlayToHit(ctx, hit, H, A);

    // The hit line shows the hitting side; while a penalty is pending the side that will get it.
    TagLineSide(ctx, hit, g.box.DelayedPenaltyState != 0 ? off : def);
    nar.SetupPassFlags[0] = 0;
    HitInjury(ctx, hit, A);

    MarkTickerEvent(ctx, hit, 'H', off);
    g.pbp.PbpSpeechLines[static_cast<std::size_t>(hit)] = Line(ctx, hit);
    if (g.box.DelayedPenaltyState == 0) ControlAndReaction(ctx);
}

void FlowNarration::DescribeAfterWhistle(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    // A step in which both sides drew penalties for a fight has its own lines.
    if (g.fightIncident.FightThisPlay == 1) return;
    nar.PostWhistleScrum = true;
    if (!IsFaceoff(g.flow.PlaySituation)) return;

    const int n = OpenLine(ctx, off);
    std::string& s = Line(ctx, n);
    static constexpr std::string_view kScrums[] = {
        "some pushing after the whistle",     "some post whistle shoving",
        "a little shoving after the whistle", "a little jawing after the whistle",
        "some action after the whistle",      "some shoving after the whistle",
        "tempers flaring on the ice",         "some pushing and shoving after the whistle"};
    const int r = ctx.dice.RollDie(10);
    if (r <= 8)
        s.assign(kScrums[r - 1]);
    else
        s.assign(PhraseLowVariant(ctx, kPushingAndShoving));
    TrimInPlace(s);
    // A phrase record holds 40 characters, which cuts the stock wording short.
    if (s.ends_with("whist")) s += "le";

    const bool saveWording = ctx.dice.RollDie(3) == 1;
    if (g.flow.PlayResult == Word::Save && saveWording) {
        const int w = ctx.dice.RollDie(10);
        if (w <= 2)
            Set(s, "some pushing and shoving ", Trim(PhraseLowVariant(ctx, kHitInFrontOfTheNet)));
        else if (w <= 4)
            s = "some jawing in front of the net";
        else if (w == 5)
            s = "some trash talk in front of the net";
        else
            s = "a little scrum in front of the net";
    }

    // The goalie run over and the pair exchanging words are told by who had the puck when the
    // step began, not by who has it now.
    const int holding = PossessionSide(g);
    const int chasing = play::OtherSide(holding);
    if (ctx.dice.RollDie(20) == 1 && g.ice.ExtraAttacker[chasing] == 0) {
        const std::string& G = HitNameOfSlot(g, chasing, play::OnIce(g, chasing, 6));
        std::string& run = Line(ctx, OpenLine(ctx));
        const int w = ctx.dice.RollDie(10);
        if (w <= 2)
            Set(run, "someone just ran over ", G, "!");
        else if (w <= 4)
            Set(run, G, " just got plowed into!");
        else if (w == 5)
            Set(run, G, " just got leveled!");
        else if (w == 6)
            Set(run, G, " just got knocked down!");
        else if (w == 7)
            Set(run, G, " was run into!");
        else
            Set(run, G, " just got run over!");
    }

    // The pair is the one the step's opening marked as stirring things up.
    const auto& scrum = g.resolution.AgitatedPlayers;
    if (scrum[holding] > 0 && scrum[chasing] > 0) {
        const int w = ctx.dice.RollDie(10);
        Set(Line(ctx, OpenLine(ctx, off)), ShortNameOf(g, holding, scrum[holding]), " and ",
            ShortNameOf(g, chasing, scrum[chasing]),
            w <= 2   ? " jawing"
            : w <= 4 ? " getting heated"
            : w <= 6 ? " are upset"
                     : " exchanging words");
    }
}

}  // namespace engine
