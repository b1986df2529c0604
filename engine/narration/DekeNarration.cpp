// The narration of the carrier trying to beat the defender who covers him: the attempt, and
// whether he gets past, is held off, or loses the puck.
#include "engine/narration/NarrationLines.h"
#include "engine/narration/PuckMoving.h"
#include "engine/narration/PuckNarration.h"

namespace engine {

using namespace narration;

namespace {

// Numbers handed to Phrase, except kPenetrates, which goes to PhraseLowVariant. The remaining
// wordings are literals inside DescribeDeke.
constexpr int kGreatMoveBy = 106;
constexpr int kSpectacularDeke = 107;
constexpr int kPenetrates = 108;
constexpr int kDekeLostThePuck = 123;
constexpr int kDekePokedAwayBy = 177;
constexpr int kDekeTakesItAway = 182;
constexpr int kKnockedOffThePuckBy = 184;
constexpr int kDekeStealsIt = 190;

// How the deke ends: the defender takes the puck, it is knocked loose, he is held off, he gets by.
enum class DekeOutcome { TakenAway, KnockedLoose, HeldOff, GetsBy };

// One ten-sided roll against a threshold taken from the play's result, so the deke agrees with how
// the play ends. On To, ToNeutral or ToRush the carrier must lose the puck, and the roll decides
// how: with To, 1 to 6 is KnockedLoose and 7 to 10 is TakenAway. On other results he keeps it:
// with Goal, 1 to 8 is GetsBy and 9 or 10 is HeldOff.
DekeOutcome DrawOutcome(GameContext& ctx) {
    const Word result = ctx.game.flow.PlayResult;
    const bool turnover = result == Word::To || result == Word::ToNeutral || result == Word::ToRush;
    const int threshold = result == Word::To          ? 6
                          : result == Word::ToNeutral ? 4
                          : result == Word::ToRush    ? 2
                          : result == Word::Goal      ? 8
                          : result == Word::Save      ? 5
                                                      : 3;
    const bool success = ctx.dice.RollDie(10) <= threshold;
    // For a turnover, success is the milder loss: the puck comes loose instead of going straight
    // to the defender.
    if (turnover) return success ? DekeOutcome::KnockedLoose : DekeOutcome::TakenAway;
    return success ? DekeOutcome::GetsBy : DekeOutcome::HeldOff;
}

}  // namespace

// Writes two lines, the attempt and then its ending. The ending is drawn first and does not depend
// on which attempt wording comes up. Of the four endings, TakenAway alone gives its line to the
// defending side and records a takeaway.
void PuckNarration::DescribeDeke(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const DekeOutcome outcome = DrawOutcome(ctx);
    // A defender already chosen for the play is kept; one is picked only when the name is empty,
    // because most wordings below need it.
    if (g.participants.CoverName.empty()) ctx.participants.PickCoveringDefender(ctx);
    nar.Shot = ShotKind::Plain;  // a deke is no shot of any kind
    // Both names are references into the game state, not copies, so changing either string before
    // the last line is written would change the text.
    const std::string& carrier = g.ice.ActingPlayerName;
    const std::string& defender = g.participants.CoverName;

    // The carrier named at the edge of the line before is not named again; that line is left
    // trimmed.
    if (g.pbp.PbpLineCount >= 1) TrimInPlace(Line(ctx, g.pbp.PbpLineCount));
    // This has to be worked out before OpenLine adds the attempt, while LastLine is still the
    // previous line.
    const std::string_view who =
        NamedAtEdge(LastLine(ctx), carrier) ? std::string_view() : std::string_view(carrier);
    std::string& attempt = Line(ctx, OpenLine(ctx));
    // Turned on by the wordings that name the defender, which are rolls 1, 5 and 8 to 10. The
    // GetsBy and HeldOff endings use it to choose between "him" and his name.
    bool defenderNamed = false;
    switch (ctx.dice.RollDie(10)) {
        case 1:
            Set(attempt, who, " tries to get past ", defender);
            defenderNamed = true;
            break;
        case 2:
            Set(attempt, who, " makes a move");
            break;
        case 3:
            Set(attempt, who, " stickhandles");
            break;
        case 4:
            Set(attempt, who, " attempts to get to the net");
            break;
        case 5:
            Set(attempt, who, " tries to deke past ", defender);
            defenderNamed = true;
            break;
        case 6:
            Set(attempt, who, " tries to penetrate");
            break;
        case 7:
            Set(attempt, who, " drives to the net");
            break;
        default:
            Set(attempt, who, " tries to get around ", defender);
            defenderNamed = true;
            break;
    }
    // With an empty who the wording starts with a space, as in " makes a move"; trimming leaves
    // "makes a move".
    TrimInPlace(attempt);
    if (ctx.dice.RollDie(2) == 1) Set(attempt, carrier, " ", Trim(PhraseLowVariant(ctx, kPenetrates)));

    const int def = play::OtherSide(g.flow.PuckSide);
    const int n = OpenLine(ctx);
    std::string& s = Line(ctx, n);
    switch (outcome) {
        case DekeOutcome::KnockedLoose: {
            // Rolls 4 to 10 share the last wording, which has the carrier losing the puck. No
            // takeaway is credited on this path.
            const int r = ctx.dice.RollDie(10);
            if (r == 1)
                Set(s, "checked off his stick by ", defender);
            else if (r == 2)
                Set(s, "cancelled out by ", defender);
            else if (r == 3)
                Set(s, "poked loose by ", defender);
            else
                Set(s, carrier, " ", Phrase(ctx, kDekeLostThePuck));
            break;
        }
        case DekeOutcome::TakenAway: {
            // The defender has the puck now, so the line is set to his side.
            g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = def;
            const int r = ctx.dice.RollDie(6);
            if (r == 1) {
                Set(s, Phrase(ctx, kDekePokedAwayBy), " ", defender);
            } else if (r == 2) {
                Set(s, defender, " ", Phrase(ctx, kDekeStealsIt));
                // Set for the two wordings where the defender is the subject, rolls 2 and 4 to 6,
                // and not for the two that end in his name.
                nar.TakeawayNarrated = true;
            } else if (r == 3) {
                Set(s, Phrase(ctx, kKnockedOffThePuckBy), " ", defender);
            } else {
                Set(s, defender, " ", Phrase(ctx, kDekeTakesItAway));
                nar.TakeawayNarrated = true;
            }
            g.participants.TakeawayName = defender;
            g.pbp.PbpLineEvents[static_cast<std::size_t>(n)] = 'T';
            // The spoken line is taken from s, so this must stay after the wording has been
            // written.
            g.pbp.PbpSpeechLines[static_cast<std::size_t>(n)] = s;
            nar.HitOnPlay = false;
            break;
        }
        case DekeOutcome::GetsBy: {
            // Roll 1 names the carrier whatever the attempt said. Rolls 2 to 7 split on
            // defenderNamed: a 3 gives "gets around him" if he was named, otherwise "nice move to
            // beat" and his name.
            const int r = ctx.dice.RollDie(7);
            if (r == 1) {
                Set(s, Phrase(ctx, kGreatMoveBy), " ", carrier, "!");
            } else if (defenderNamed) {
                if (r == 2)
                    Set(s, Phrase(ctx, kSpectacularDeke));
                else
                    s = r == 3   ? "gets around him"
                        : r == 4 ? "nice move to beat him"
                        : r == 5 ? "dekes past him!"
                                 : "gets by him!";
            } else if (r == 2) {
                Set(s, "gets around ", defender);
            } else if (r == 3) {
                Set(s, "nice move to beat ", defender, "!");
            } else if (r == 4) {
                Set(s, "dekes past ", defender, "!");
            } else {
                Set(s, "gets by ", defender, "!");
            }
            break;
        }
        case DekeOutcome::HeldOff: {
            // Rolls 3 to 6 read the same either way and are tested first; 1, 2 and 7 to 10 depend
            // on defenderNamed. A 9, for example, has the carrier protecting the puck if the
            // defender was named, otherwise he can't get around the defender by name.
            const int r = ctx.dice.RollDie(10);
            if (r == 3) {
                Set(s, defender, " stays in front of him");
            } else if (r == 4) {
                Set(s, "forced outside by ", defender);
            } else if (r == 5) {
                Set(s, defender, " stays with him");
            } else if (r == 6) {
                Set(s, defender, " won't let him by");
            } else if (defenderNamed) {
                if (r == 1)
                    s = "he drives around him";
                else if (r == 2)
                    s = "he's forced wide";
                else if (r == 7)
                    s = "he can't get by him";
                else if (r == 8)
                    s = "can't get around him";
                else
                    Set(s, carrier, " protects the puck");
            } else if (r == 1) {
                Set(s, "drives around ", defender);
            } else if (r == 2) {
                Set(s, "forced wide by ", defender);
            } else if (r == 7) {
                Set(s, "he can't get by ", defender);
            } else {
                Set(s, "can't get around ", defender);
            }
            break;
        }
    }
}

}  // namespace engine
