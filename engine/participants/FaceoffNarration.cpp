// The play-by-play of a faceoff: where it is, tension between the players, the matchup, the
// puck drop (at least one of these), then a clean win or a tie-up and who comes away with the
// puck, the event summary, the spoken result and the marks the draw animation reads.
#include <cstdlib>

#include "core/settings/PhraseTable.h"
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace engine {

using namespace participants;

namespace {

constexpr int kDropPhrase = 159;
constexpr int kCleanWinPhrase = 160;
constexpr int kComesAwayPhrase = 161;

// Without a phrase table the variant is ignored and the kind's one built-in phrase is used.
// Callers roll the variant either way, so the dice sequence does not depend on the table.
std::string_view phrase(const GameContext& ctx, int kind, int variant) {
    if (ctx.phrases != nullptr) return ctx.phrases->get(kind, variant);
    return core::BuiltInPhrase(kind);
}

// Returns a view into the league's record, not a copy, so it must not outlive that record.
std::string_view teamName(const GameContext& ctx, int side) {
    return platform::TrimSpacesView(
        ctx.league.Teams[static_cast<std::size_t>(ctx.game.Sides.SideTeam[side])].City);
}

bool faceoffAtCenter(const Game& g) {
    return g.flow.PlaySituation == Word::FaceoffCenter1 || g.flow.PlaySituation == Word::FaceoffCenter2;
}

// The line counts from this call on, even if the caller leaves it empty. Clearing matters because
// some callers append to the text instead of assigning it. Side 0 marks a line that belongs to
// neither team.
std::string& addLine(Game& g, int side) {
    const int line = g.pbp.NewPbpLine();
    g.pbp.PbpLineSides[static_cast<std::size_t>(line)] = side;
    std::string& text = g.pbp.PbpLines[static_cast<std::size_t>(line)];
    text.clear();
    return text;
}

void appendNumber(std::string& s, long long v) {
    // The longest value, a minus sign and 19 digits, fits with its terminator.
    char buf[24];
    const int n = std::snprintf(buf, sizeof buf, "%lld", v);
    s.append(buf, static_cast<std::size_t>(n > 0 ? n : 0));
}

void locationText(const GameContext& ctx, std::string& text) {
    const Game& g = ctx.game;
    if (g.flow.PlaySituation == Word::FaceoffCenter2) {
        text = "faceoff upcoming at center ice";
    } else if (g.flow.PlaySituation == Word::FaceoffDefense12 ||
               g.flow.PlaySituation == Word::FaceoffDefense22) {
        text = "faceoff in the ";
        text += teamName(ctx, g.flow.PlaySituation == Word::FaceoffDefense12 ? 1 : 2);
        text += " zone";
    } else if (g.flow.PlaySituation == Word::FaceoffNeutral12 ||
               g.flow.PlaySituation == Word::FaceoffNeutral22) {
        text = "faceoff in the neutral zone";
    }
    // Any other faceoff situation leaves the line counted but empty.
}

// Appends, so the text must start empty. The order is side 1 then side 2, whoever won, with
// ratings in brackets, as in "A(7) vs. B(5)".
void matchupText(const GameContext& ctx, std::string& text) {
    const Game& g = ctx.game;
    for (int s = 1; s <= 2; ++s) {
        const core::PlayerRecord& p = player(g, s, g.participants.FaceoffTakerSlot[s]);
        if (s == 2) text += " vs. ";
        text += platform::TrimSpacesView(p.LastName);
        text += '(';
        appendNumber(text, p.FaceoffRating);
        text += ')';
    }
}

void dropText(GameContext& ctx, std::string& text) {
    text = phrase(ctx, kDropPhrase, ctx.dice.RollDie(20));
    // Away from centre ice the linesman drops the puck, so this one phrase is swapped. The match
    // is exact after trimming; other variants pass unchanged.
    if (platform::TrimSpacesView(text) == "The ref drops the puck" && !faceoffAtCenter(ctx.game))
        text = "the linesman drops the puck";
}

// Whether a side has a skater willing to fight: all five are examined, each with its fraction.
bool willingFighter(GameContext& ctx, int side) {
    bool willing = false;
    for (int p = 1; p <= 5; ++p) {
        const float u = ctx.dice.Fraction();
        const int slot = slotAt(ctx.game, side, p);
        // The threshold runs from 1 to 4: a tendency of 1 or less never passes, and 2.5 passes
        // about half the time.
        if (u * 3 + 1 < rate(ctx.game.Sides.FightTendency, 1, side, slot)) willing = true;
    }
    return willing;
}

}  // namespace

// Needs the puck side, the defending side and both taker slots already set, because the winner is
// decided before the narration starts. ResolveFaceoff calls it right after counting the win. Lines
// are added in order, and several later steps use the current line count as the index of the line
// just written.
void DescribeFaceoff(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide, D = g.flow.DefendingSide;
    const std::string& winnerName = slotName(g, P, g.participants.FaceoffTakerSlot[P]);
    const std::string& loserName = slotName(g, D, g.participants.FaceoffTakerSlot[D]);
    const std::string_view winnerTeam = teamName(ctx, P);

    for (auto& s : g.pbp.EventSummaryLines) s.clear();
    g.pbp.EventSummaryCount = 1;
    g.pbp.EventSummaryLines[1] = winnerName;
    g.pbp.EventSummaryLines[1] += " wins the faceoff for ";
    g.pbp.EventSummaryLines[1] += winnerTeam;

    if (dice.RollDie(4) == 1) locationText(ctx, addLine(g, 0));

    // All dice are rolled up front, so the number used does not depend on the penalties. The bar
    // rises with the period: in the second, with a = 1 and b = 5, side 1 needs more than 3 * 2 + 5
    // = 11 penalty minutes. Both sides must pass their own bar.
    const int a = dice.RollDie(3), b = dice.RollDie(5), c = dice.RollDie(3), e = dice.RollDie(5);
    const bool atOdds = g.box.TeamPenaltyMinutes[1] > (2 + a) * g.clock.CurrentPeriod + b &&
                        g.box.TeamPenaltyMinutes[2] > (2 + c) * g.clock.CurrentPeriod + e;
    const int f = dice.RollDie(3), gg = dice.RollDie(3), h = dice.RollDie(3);
    const bool periodStart = g.clock.PeriodSecondsLeft == 1200;
    // The score must be within one to three goals. The first period qualifies one time in three,
    // the third always, overtime never. The fighter checks come last and roll dice only if all
    // before them holds; side 2 is examined only if side 1 has someone willing.
    if (atOdds && (f == 1 || periodStart) && std::abs(g.score.SideScores[1] - g.score.SideScores[2]) <= gg &&
        g.clock.CurrentPeriod >= h && g.clock.CurrentPeriod <= 3 && willingFighter(ctx, 1) &&
        willingFighter(ctx, 2)) {
        g.participants.BadBlood = 1;
        g.participants.FaceoffTension = 1;
        const int d = dice.RollDie(10);
        std::string& text = addLine(g, 0);
        // Seven rolls in ten, 2 included, fall through to the tension wording.
        if (d == 1) {
            text = periodStart ? "angry faces to start the period" : "angry faces for the faceoff";
        } else if (d == 3 || d == 4) {
            text = "chippy skaters take the ice";
        } else {
            text = periodStart ? "tension on the ice to start the period" : "tension on the ice";
        }
    }
    if (dice.RollDie(6) == 1) matchupText(ctx, addLine(g, 0));
    if (dice.RollDie(3) == 1) dropText(ctx, addLine(g, 0));
    // The three optional lines above all fail five times in twelve. Lines written earlier in the
    // play, such as a goalie change, also count, and then nothing is added here.
    if (g.pbp.PbpLineCount == 0) {
        // The result is never the play's first line.
        const int d = dice.RollDie(10);
        std::string& text = addLine(g, 0);
        if (d == 1) {
            matchupText(ctx, text);
        } else if (d == 2) {
            dropText(ctx, text);
        } else {
            locationText(ctx, text);
        }
    }
    // Marks the last line before the result, so it must run before any result line is added.
    g.participants.PbpLineDrawMark[static_cast<std::size_t>(g.pbp.PbpLineCount)] = 1;
    g.participants.PbpLineDrawWinner[static_cast<std::size_t>(g.pbp.PbpLineCount)] = P;

    if (dice.RollDie(10) <= 8) {
        // Rolls 1 to 6 speak of the team, the rest of the player. Number 8 and everything above 12
        // take the default, so 102 of 113 rolls give the plain wording.
        const int r = dice.RollDie(113);
        std::string& text = addLine(g, P);
        const bool byTeam = r <= 6;
        text = byTeam ? winnerTeam : std::string_view(winnerName);
        switch (r) {
            case 1:
                text += ' ';
                text += phrase(ctx, kCleanWinPhrase, dice.RollDie(20));
                break;
            case 2:
                text += " wins the draw cleanly";
                break;
            case 3:
                text += " wins it cleanly";
                break;
            case 4:
                text += " gets possession";
                break;
            case 5:
                text += ' ';
                text += phrase(ctx, kComesAwayPhrase, dice.RollDie(20));
                break;
            case 6:
                text += " wins the draw";
                break;
            case 7:
                text += ' ';
                text += phrase(ctx, kCleanWinPhrase, dice.RollDie(20));
                break;
            case 9:
                text += " controls the draw";
                break;
            case 10:
                text += " wins it cleanly";
                break;
            case 11:
                text += " wins it for ";
                text += winnerTeam;
                break;
            case 12:
                text += " draws it back";
                break;
            default:
                text += " wins the faceoff";
                break;
        }
    } else {
        static constexpr std::string_view kTieUps[] = {
            "tied up", "battling in the faceoff circle", "tied up in the faceoff circle",
            "still battling for possession", "battling for possession"};
        addLine(g, 0) = kTieUps[dice.RollDie(5) - 1];
        // Of eight outcomes, 6 has the winner kick the puck out, 7 has the loser do so and needs a
        // second line to give the puck to the winning team, and the others credit the team
        // directly.
        const int r = dice.RollDie(8);
        if (r == 6) {
            addLine(g, P) = winnerName;
            g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)] += " kicks it out";
        } else if (r == 7) {
            addLine(g, D) = loserName;
            g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)] += " kicks it out";
            std::string& text = addLine(g, P);
            text = "but ";
            text += winnerTeam;
            text += " comes away with it";
        } else {
            // The two empty entries hold the places of rolls 6 and 7, handled above, so that roll
            // 8 still finds its text at index 7.
            static constexpr std::string_view kTeamLines[] = {" comes away with it",
                                                              " has it now",
                                                              " gets possession",
                                                              " gets the puck",
                                                              " wins it",
                                                              "",
                                                              "",
                                                              " wins the draw"};
            std::string& text = addLine(g, P);
            text = winnerTeam;
            text += kTeamLines[r - 1];
        }
    }
    g.participants.LastPuckSlot = g.participants.FaceoffTakerSlot[P];
    g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = P;
    g.participants.SetupNarrated = 0;

    // This must come before the closing \"..\" line, while the line count still points at the
    // result.
    if (ctx.setup != nullptr && ctx.setup->NarratorFaceoffs == 1) {
        const std::string& last = g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)];
        std::string& speech = g.pbp.PbpSpeechLines[static_cast<std::size_t>(g.pbp.PbpLineCount)];
        speech = last;
        const std::string_view v = last;
        // Endings such as "wins it" or "has it now" lean on the lines before them, so the spoken
        // version is rebuilt to stand alone. "wins it cleanly" does not match and is spoken as
        // written.
        const bool vague = v.starts_with("but") || v.ends_with("out") || v.ends_with("draw") ||
                           v.ends_with("it") || v.ends_with("now");
        if (vague) {
            const int x = dice.RollDie(10);
            // Half the time both player and team are named; otherwise a clean-win phrase follows
            // the player two times in ten or the team three times in ten.
            if (x <= 5) {
                speech = winnerName;
                speech += " wins it for ";
                speech += winnerTeam;
            } else {
                speech = x <= 7 ? std::string_view(winnerName) : winnerTeam;
                speech += ' ';
                speech += phrase(ctx, kCleanWinPhrase, dice.RollDie(20));
            }
        }
    }
    addLine(g, P) = "..";
    // Counts the lines before the closing one, held to 1..3: a location line, a result and ".."
    // make three lines and two steps.
    const int steps = g.pbp.PbpLineCount - 1;
    g.participants.FaceoffDrawSteps = steps < 1 ? 1 : (steps > 3 ? 3 : steps);
}

}  // namespace engine
