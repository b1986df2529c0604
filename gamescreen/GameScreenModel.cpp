#include "gamescreen/GameScreenModel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "engine/control/OffenseZoneChoices.h"
#include "engine/game/GameWords.h"
#include "engine/game/OnIce.h"
#include "gamescreen/GameScreenSideGrids.h"
#include "gamescreen/PenaltyKindText.h"
#include "gamescreen/presenter/PlayPresentation.h"
#include "platform/Bytes.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

using engine::Game;
using engine::Word;
using platform::NumText;
using platform::TrimSpaces;

constexpr Colour kRed = platform::Rgb(255, 0, 0);

// Twips of one play-call option button and the gap under it, as the panel stacks them.
constexpr int kButtonHeight = 495;
constexpr int kButtonGap = 75;

// Season counters of the team record the special-teams panel compares.
constexpr std::size_t kGameCountersOffset = 1114;
constexpr std::size_t kPowerPlayChancesAt = 1154;
constexpr std::size_t kPowerPlayGoalsAt = 1158;
constexpr std::size_t kTimesShorthandedAt = 1162;
constexpr std::size_t kPowerPlayGoalsAgainstAt = 1166;

using screen::at;
using screen::kDashes;
using screen::otherSide;
using screen::positionCode;
using screen::teamOf;
std::string trimmedNum(long long v) { return std::to_string(v); }

std::string cityOf(const ScreenInputs& in, int side) {
    const core::TeamRecord* t = teamOf(in, side);
    return t ? TrimSpaces(t->City) : std::string();
}

ColouredText homeColoured(const ScreenInputs& in, int side, std::string text) {
    ColouredText c{std::move(text)};
    if (const core::TeamRecord* t = teamOf(in, side)) {
        c.fore = DisplayColour(t->HomeForeColor);
        c.back = DisplayColour(t->HomeBackColor);
    }
    return c;
}

// In the colours the scoreboard paints `side`'s team name in: the team's own, or white on black
// on the black-and-white boards.
ColouredText teamLabelColoured(const ScreenInputs& in, int side, std::string text) {
    const int type = in.setup ? in.setup->ScoreboardType : 0;
    if (type == 0 || type == 1 || !teamOf(in, side)) return homeColoured(in, side, std::move(text));
    return {std::move(text), platform::colours::White, platform::colours::Black};
}

// The prompt of `side`'s decision, in its team's colours and font.
PlayCallPrompt teamPrompt(const ScreenInputs& in, int side, std::string text) {
    return PlayCallPrompt{homeColoured(in, side, std::move(text)),
                          TeamFontName(in.league, in.game.Sides.SideTeam[at(side)])};
}

std::int16_t teamCounter(const core::TeamRecord& t, std::size_t offset) {
    if (offset >= kGameCountersOffset && offset + 1 < kGameCountersOffset + t.GameCounters.size())
        return platform::getI16(t.GameCounters.data(), offset - kGameCountersOffset);
    if (offset + 1 < t.raw.size()) return platform::getI16(t.raw.data(), offset);
    return 0;
}

// "1st" .. "200th" from the word table; ranks past it are spelled out the same way.
std::string ordinal(const ScreenInputs& in, int n) {
    if (in.words && n >= 1 && n <= 200 && !in.words->OrdinalWords200[at(n)].empty())
        return TrimSpaces(in.words->OrdinalWords200[at(n)]);
    const int tens = n % 100;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                         : n % 10 == 1              ? "st"
                         : n % 10 == 2              ? "nd"
                         : n % 10 == 3              ? "rd"
                                                    : "th";
    return std::to_string(n) + suffix;
}

int sideShots(const Game& g, int side) {
    int n = 0;
    for (int s : g.marks.ShotsByPeriod[at(side)]) n += s;
    return n;
}

int activeTeamCount(const core::League& league) {
    int n = 0;
    for (std::size_t t = 1; t < league.Teams.size() && t <= core::kMaxTeams; ++t)
        if (league.Teams[t].Active == 1) ++n;
    return n;
}

std::string twoDigits(int s) {
    if (s == 0) return "00";
    if (s < 10) return "0" + std::to_string(s);
    return std::to_string(s);
}

// --- scoreboard -------------------------------------------------------------------------

void fillIntimidation(const ScreenInputs& in, Scoreboard& board) {
    double b = in.game.tactics.IntimidationBalance;
    if ((b > 0 && b < 0.1) || (b < 0 && b > -0.1)) b = 0;  // too small to show
    board.intimidationText = platform::FormatNumber(std::fabs(b), ".#");
    board.intimidationShown = b != 0;
    if (b == 0) return;
    board.intimidationSide = b < 0 ? 1 : 2;
    board.intimidationTip = " " + cityOf(in, board.intimidationSide) + " is being intimidated! ";
}

}  // namespace

std::array<int, 3> ShownSideScores(const Game& g) {
    std::array<int, 3> scores{0, g.score.SideScores[1], g.score.SideScores[2]};
    const int v = g.flow.ShootoutGoals[1], h = g.flow.ShootoutGoals[2];
    if (g.flow.GameOver && g.flow.ShootoutRound >= 2 && v != h) ++scores[v > h ? 1 : 2];
    return scores;
}

BoardFigures BoardFiguresOf(const Game& g, const core::League& league) {
    BoardFigures f;
    const std::array<int, 3> scores = ShownSideScores(g);
    for (int side = 1; side <= 2; ++side) {
        f.scores[at(side)] = trimmedNum(scores[at(side)]);
        f.shots[at(side)] = "Shots:" + NumText(sideShots(g, side));
    }
    f.period = trimmedNum(g.clock.CurrentPeriod);
    if (league.Rules.LeagueRules.PeriodFormat[0] < g.clock.CurrentPeriod) f.period += "OT";
    if (g.flow.PlaySituation == Word::Shootout) f.period += "S";
    // The game's end leaves the clock where it ended the game.
    f.clock = g.flow.GameOver ? FinalClockText(g) : ClockText(g);
    return f;
}

namespace {

Scoreboard buildScoreboard(const ScreenInputs& in) {
    const Game& g = in.game;
    Scoreboard board;
    const BoardFigures figures = BoardFiguresOf(g, in.league);
    for (int side = 1; side <= 2; ++side) {
        board.teams[at(side)] = homeColoured(in, side, cityOf(in, side));
        board.scores[at(side)] = figures.scores[at(side)];
        board.shots[at(side)] = figures.shots[at(side)];
    }
    board.period = figures.period;
    board.clock = figures.clock;
    board.iceQuality = "Ice:" + NumText(g.clock.IceQuality);
    // The skaters the penalties leave each side: a pulled goalie's extra attacker is not
    // counted, so the label reads as its colour does (white at 5-5 with a net empty).
    board.strength = trimmedNum(g.ice.SkatersOnIce[1]) + "-" + trimmedNum(g.ice.SkatersOnIce[2]);
    const int off = DrawnOffenseSide(g);
    board.strengthColour = g.ice.SkatersOnIce[at(off)] == g.ice.SkatersOnIce[at(otherSide(off))]
                               ? platform::colours::White
                               : kRed;
    fillIntimidation(in, board);
    return board;
}

// --- menus --------------------------------------------------------------------------------

Menus buildMenus(const ScreenInputs& in) {
    const Game& g = in.game;
    Menus m;
    const core::SetupRecord setup = in.setup ? *in.setup : core::SetupRecord{};
    m.rinkSwitchCaption = setup.ScreenLayout == 1 ? "Switch To Horizontal Rink" : "Switch To Vertical Rink";
    for (int side = 1; side <= 2; ++side) m.rosterCaptions[at(side)] = cityOf(in, side) + " Roster";
    m.shotVideoChecked = setup.ShowShotVideo != 0;
    m.soundChecked = setup.SoundOn != 0;
    m.narratorChecked = setup.NarratorOn != 0;
    m.rulesEnabled = !(g.start.NetHost || g.start.NetClient);

    m.zoomEnabled.fill(true);
    const int s = g.clock.PeriodSecondsLeft;
    auto off = [&m](int from, int to) {
        for (int i = from; i <= to; ++i) m.zoomEnabled[at(i)] = false;
    };
    // The items whose point of the game has passed; the end of the current period stays.
    switch (g.clock.CurrentPeriod) {
        case 1:
            if (s < 120)
                off(0, 2);
            else if (s < 300)
                off(0, 1);
            else if (s < 600)
                off(0, 0);
            break;
        case 2:
            off(0, 3);
            if (s < 120)
                off(4, 6);
            else if (s < 300)
                off(4, 5);
            else if (s < 600)
                off(4, 4);
            break;
        case 3:
            off(0, 7);
            if (s < 60)
                off(8, 11);
            else if (s < 120)
                off(8, 10);
            else if (s < 300)
                off(8, 9);
            else if (s < 600)
                off(8, 8);
            break;
        default:
            break;
    }
    if (engine::IsFaceoff(g.flow.PlaySituation))
        m.timeoutEnabled = g.tactics.TimeoutAvailable[at(g.flow.PuckSide == 2 ? 2 : 1)] != 0;
    return m;
}

// --- play-call panel ----------------------------------------------------------------------

void setButtons(std::span<PlayCallButton> buttons, std::initializer_list<const char*> captions) {
    int i = 1;
    for (const char* c : captions) {
        buttons[at(i)] = PlayCallButton{i, c};
        ++i;
    }
}

void evenStrengthCaptions(const Game& g, int off, PlayCallPanel& panel) {
    auto& b = panel.offense;
    if (g.flow.PlaySituation == Word::NeutralZone) {
        b[1].visible = false;
        b[2].caption = "1-Dump and Chase";
        b[3].caption = "2-Skate or Pass";
        b[4].caption = "3-Clear";
    } else {
        b[1].visible = true;
        b[1].caption = "1-Balanced";
        b[2].caption = "2-Aggressive";
        b[3].caption = "3-Safe";
        b[4].caption = "4-Clear";
    }
    // "FACEOFF-DEFENSE-z-d": the zone's side z and the deciding side d.
    const std::string_view text = engine::Text(g.flow.PlaySituation);
    if (!text.starts_with("FACEOFF-DEFENSE-") || text.size() < 19) return;
    const int zone = text[16] - '0';
    const int attacker = zone == 1 ? 2 : zone == 2 ? 1 : 0;
    const int decider = text[18] - '0';
    const bool attacking = attacker == off && decider == off;
    b[1].caption = attacking ? "1-Normal" : "1-Balanced";
    b[2].caption = attacking ? "2-Draw Back" : "2-Aggressive";
    b[3].caption = attacking ? "3-Draw Forward" : "3-Safe";
}

// "<first> <last>" of the acting player of `off`; nothing when no player acts.
std::optional<std::string> penaltyShooterName(const Game& g, int off) {
    const int slot = g.ice.ActingSlot;
    if (slot < 1 || slot > core::kSideSlots) return std::nullopt;
    const core::PlayerRecord& p = g.Sides.SidePlayers[at(off)][at(slot)];
    return TrimSpaces(p.FirstName) + " " + TrimSpaces(p.LastName);
}

PlayCallPanel buildPlayCall(const ScreenInputs& in, int off) {
    const Game& g = in.game;
    const Word drawn = g.flow.PlaySituation;
    PlayCallPanel panel;
    panel.side = off;
    setButtons(panel.offense, {"1-Balanced", "2-Aggressive", "3-Safe", "4-Clear"});
    setButtons(panel.power, {"1-Power Play", "2-Continue Safe"});
    setButtons(panel.shortHand, {"1-Clear", "2-Safe", "3-Aggressive"});
    setButtons(panel.penaltyShotButtons, {"1-Shoot"});
    setButtons(panel.shootoutButtons, {"1-Shoot"});
    setButtons(panel.emptyNetButtons, {"1-Shoot", "2-Advance", "3-Clear"});

    if (drawn == Word::Shootout || drawn == Word::PenaltyShot) {
        const int round = g.flow.ShootoutRound < 1 ? 1 : g.flow.ShootoutRound;
        panel.shootoutRoundCaption = "Shootout\rRound:" + NumText(round);
    }
    if (drawn == Word::PenaltyShot) {
        panel.penaltyShot = true;
        panel.penaltyShooter = penaltyShooterName(g, off).value_or(std::string());
    } else if (drawn == Word::Shootout) {
        panel.shootout = true;
    } else if (drawn == Word::OffenseShooter || drawn == Word::OffenseZone || drawn == Word::ContinueBox) {
        // The play box shows the offensive-zone and shooter panels itself.
    } else {
        // An extra attacker on the ice counts: a pulled goalie at even strength plays as a power play.
        const int mine = engine::play::EffectiveSkaters(g, off);
        const int theirs = engine::play::EffectiveSkaters(g, otherSide(off));
        if (mine > theirs) {
            panel.powerPlay = true;
        } else if (mine < theirs) {
            panel.shortHanded = true;
        } else if (g.ice.ExtraAttacker[at(off)] == 1 && g.ice.ExtraAttackerOnIce[at(off)] == 0) {
            // The goalie just pulled, his extra attacker not on yet: the extra-attacker panel.
            panel.powerPlay = true;
            panel.powerPlayTitle = "* Own Empty Net *";
        } else {
            evenStrengthCaptions(g, off, panel);
            panel.balanced = true;
        }
    }

    int top = 0;
    for (int i = 1; i <= 4; ++i) {
        if (!panel.offense[at(i)].visible) continue;
        panel.offense[at(i)].top = top;
        top += kButtonHeight + kButtonGap;
    }

    const int other = otherSide(off);
    // The empty-net picture is for the coach of the side that decides, on his own screen.
    const bool emptyNetShown =
        g.Sides.SideControl[at(off)] == "H" && !(g.start.NetLocalSide > 0 && g.start.NetLocalSide != off);
    if (engine::IsFaceoff(drawn) || panel.powerPlay) {
        if (g.ice.ExtraAttacker[1] == 1 || g.ice.ExtraAttacker[2] == 1) panel.balanced = false;
        if (g.ice.ExtraAttacker[at(other)] == 1) {
            panel.powerPlay = panel.shortHanded = false;
            panel.emptyNet = emptyNetShown;
        }
        if (g.ice.ExtraAttacker[at(off)] == 1) {
            panel.powerPlay = true;
            panel.power[1].caption = "Continue";
            panel.power[2].visible = false;
            panel.shortHanded = false;
        }
    }
    // The puck carried in the own half against an empty net: shoot at it, carry on or clear.
    if ((drawn == Word::NeutralZone || drawn == Word::DefenseZone) && g.ice.ExtraAttacker[at(other)] == 1) {
        panel.balanced = panel.powerPlay = panel.shortHanded = false;
        panel.emptyNet = emptyNetShown;
    }
    // Advancing needs room: not from the centre dot or the neutral zone, nor from a draw in the
    // zone the decider attacks.
    const bool zone1Draw = drawn == Word::FaceoffDefense11 || drawn == Word::FaceoffDefense12;
    const bool zone2Draw = drawn == Word::FaceoffDefense21 || drawn == Word::FaceoffDefense22;
    panel.emptyNetButtons[2].enabled = drawn != Word::NeutralZone && drawn != Word::FaceoffCenter1 &&
                                       drawn != Word::FaceoffCenter2 && !(zone1Draw && off != 1) &&
                                       !(zone2Draw && off != 2);
    if (g.ice.ExtraAttacker[1] * g.ice.ExtraAttackerOnIce[1] == 1 ||
        g.ice.ExtraAttacker[2] * g.ice.ExtraAttackerOnIce[2] == 1) {
        panel.powerPlayTitle = "* Own Empty Net *";
        panel.shortHandedTitle = "* Opponent Empty Net *";
    }

    using K = PlayCallPanelKind;
    panel.kind = panel.emptyNet      ? K::EmptyNet
                 : panel.penaltyShot ? K::PenaltyShot
                 : panel.shootout    ? K::Shootout
                 : panel.powerPlay   ? K::PowerPlay
                 : panel.shortHanded ? K::ShortHanded
                 : panel.balanced    ? K::Balanced
                                     : K::None;
    return panel;
}

// "<first> <short name> (<abbreviation>) now shooting" for the shooter of `off`; nothing when
// no shooter is chosen.
std::optional<std::string> computerShooterPrompt(const ScreenInputs& in, int off) {
    const Game& g = in.game;
    const int slot = g.ice.ActingSlot;
    if (slot < 1 || slot > core::kSideSlots) return std::nullopt;
    const core::PlayerRecord& p = g.Sides.SidePlayers[at(off)][at(slot)];
    const core::TeamRecord* t = teamOf(in, off);
    const std::string abbreviation = t ? TrimSpaces(t->Abbreviation) : std::string();
    return TrimSpaces(p.FirstName) + " " + TrimSpaces(p.ShortName) + " (" + abbreviation + ") now shooting";
}

// The line over the play-call panel: who decides, and where. Between faceoffs it speaks to the
// user's side only; a computer side's calls leave the line as it was, but for its shootout or
// penalty-shot shooter.
std::optional<std::string> playCallPromptText(const ScreenInputs& in, int off) {
    const Game& g = in.game;
    const Word drawn = g.flow.PlaySituation;
    const std::string team = cityOf(in, off);
    if (engine::IsFaceoff(drawn)) return "Faceoff - " + team + " make line changes.";
    if (g.Sides.SideControl[at(off)] != "H") {
        // The computer's shooter alone on the ice is named by the refresh; a user's panel,
        // built after it, names the team or the shooter its own way (below).
        if (drawn == Word::Shootout || drawn == Word::PenaltyShot) return computerShooterPrompt(in, off);
        return std::nullopt;
    }
    if (drawn == Word::ContinueBox) return team + " make line changes.";
    // The zone's and the shooter's own prompts stand over it: there the side may only dump.
    if (g.control.PromptLineChange && drawn != Word::OffenseZone && drawn != Word::OffenseShooter)
        return team + " make line changes and click continue.";
    switch (drawn) {
        case Word::Shootout:
            return team + " now shooting.";
        case Word::PenaltyShot: {
            const std::optional<std::string> shooter = penaltyShooterName(g, off);
            return shooter ? *shooter + " Shooting" : g.ice.ActingPlayerName;
        }
        case Word::DefenseZone:
            return team + " has the puck in their own zone.";
        case Word::NeutralZone:
            return team + " has the puck in the neutral zone.";
        case Word::Rush:
            switch (g.flow.RushType) {
                case Word::Rush3On2:
                    return team + " with a 3-2 rush.";
                case Word::Rush3On1:
                    return team + " with a 3-1 rush.";
                case Word::Rush2On1:
                    return team + " with a 2-1 rush.";
                case Word::Rush1On0:
                    return team + " with a 1-0 rush.";
                default:
                    return team;
            }
        case Word::OffenseZone: {
            // Where in the zone the chosen attacker holds the puck, by his spot.
            const int chosen = g.ice.ChosenSlot;
            const int spot = chosen >= 1 && chosen <= engine::kOnIcePositions
                                 ? g.ice.SpotCodes[static_cast<std::size_t>(chosen)]
                                 : 0;
            const char* where = spot == 1   ? " has the puck behind the net"
                                : spot == 3 ? " has the puck inside"
                                : spot == 4 ? " has the puck"
                                : spot == 5 ? " has the puck outside"
                                            : " has the puck in the offensive zone";
            return g.ice.ActingPlayerName + where;
        }
        case Word::OffenseShooter: {
            // Where he shoots from, and the band of his chance to hit the net drawn with the
            // decision.
            const int chosen = g.ice.ChosenSlot;
            const int spot = chosen >= 1 && chosen <= engine::kOnIcePositions
                                 ? g.ice.SpotCodes[static_cast<std::size_t>(chosen)]
                                 : 0;
            std::string text = g.ice.ActingPlayerName + (spot == 3   ? " has the puck INSIDE"
                                                         : spot == 5 ? " has the puck OUTSIDE"
                                                                     : " has the puck MID-RANGE");
            if (const std::string_view band = engine::ShotBandText(g.control.ShotBand); !band.empty())
                text += " (" + std::string(band) + " SOG" + ")";
            return text;
        }
        default:
            return g.ice.ActingPlayerName;
    }
}

// The players the side with the puck has just put on in its own end, in position order; a
// change of goalie or extra attacker, or a place empty before or now, never counts.
ColouredText lineChangePendingText(const ScreenInputs& in) {
    const Game& g = in.game;
    const int side = g.marks.LineChangeUnderway[1];
    if (g.marks.LineChangeUnderway[0] != 1 || g.marks.PendingLabelHidden ||
        g.flow.PlaySituation != Word::DefenseZone || side != g.flow.PuckSide || (side != 1 && side != 2))
        return {};
    std::string names;
    for (std::size_t pos = 1; pos <= 5; ++pos) {
        const int before = g.marks.PreviousOnIce[at(side)][pos], now = g.ice.OnIceSlots[at(side)][pos];
        if (before > 0 && now > 0 && before != now)
            names += TrimSpaces(g.Sides.SidePlayers[at(side)][at(now)].ShortName) + "-";
    }
    if (names.empty()) return {};
    if (names.size() > 2) names.pop_back();
    return teamLabelColoured(in, side, " * Line Change Pending: " + names + " ");
}

// --- power play -------------------------------------------------------------------------

PowerPlayDisplay buildPowerPlay(const ScreenInputs& in, const PlayCallPanel& panel, int off) {
    const Game& g = in.game;
    PowerPlayDisplay pp;
    const int d = g.ice.SkatersOnIce[1] - g.ice.SkatersOnIce[2];
    // The shot narration counts the power play's shots on goal and starts again at equal strength.
    const int shots = g.ice.SkatersOnIce[1] == g.ice.SkatersOnIce[2] ? 0 : g.narration.PowerPlayShotCount;
    if (d != 0) {
        pp.side = d > 0 ? 1 : 2;
        pp.label = " Power Play ";
        pp.shotsText = " Shots:" + NumText(shots) + " ";
    }
    if (!panel.powerPlay && !panel.shortHanded) return pp;

    const int p = pp.side == 0 ? off : pp.side;
    const int k = otherSide(p);
    const core::TeamRecord* P = teamOf(in, p);
    const core::TeamRecord* K = teamOf(in, k);
    if (!P || !K) return pp;
    const int ppRank = g.calibration.PowerPlayRank[at(g.Sides.SideTeam[at(p)])];
    const int pkRank = g.calibration.PenaltyKillRank[at(g.Sides.SideTeam[at(k)])];
    const Word s = g.flow.PlaySituation;
    if (ppRank <= 0 || pkRank <= 0) return pp;
    if (engine::IsOffenseSituation(s) || s == Word::Rush || s == Word::Shootout || s == Word::ContinueBox)
        return pp;
    if (g.ice.ExtraAttacker[at(k)] * g.ice.ExtraAttackerOnIce[at(k)] != 0) return pp;
    // The home side confirms a faceoff on the panel the visitor's confirmation prepared, which
    // does not put the power-play and penalty-kill records up.
    if (engine::IsFaceoff(s) && DrawnOffenseSide(g) == 2) return pp;

    const std::string teams = "/" + trimmedNum(activeTeamCount(in.league)) + ") ";
    const int chances = teamCounter(*P, kPowerPlayChancesAt);
    const long long ppPct =
        chances == 0 ? 0 : platform::IntPart(teamCounter(*P, kPowerPlayGoalsAt) * 100.0 / chances + 0.5);
    pp.lines[0] = teamLabelColoured(in, p,
                                    TrimSpaces(P->City) + " Power Play: " + " " + trimmedNum(ppPct) + "% (" +
                                        ordinal(in, ppRank) + teams);
    const int shorthanded = teamCounter(*K, kTimesShorthandedAt);
    const long long pkPct =
        shorthanded < 1
            ? 0
            : platform::IntPart(static_cast<double>(shorthanded - teamCounter(*K, kPowerPlayGoalsAgainstAt)) /
                                    shorthanded * 100 +
                                0.5);
    pp.lines[1] = teamLabelColoured(in, k,
                                    TrimSpaces(K->City) + " Penalty Kill: " + " " + trimmedNum(pkPct) +
                                        "% (" + ordinal(in, pkRank) + teams);
    pp.specialTeamsShown = true;
    return pp;
}

}  // namespace

Colour DisplayColour(std::int32_t stored) {
    return stored < 0 || stored > 0xFFFFFF ? platform::colours::Black : stored;
}

std::string TeamFontName(const core::League& league, int team) {
    std::string font;
    if (team >= 1 && static_cast<std::size_t>(team) < league.Plans.size())
        font = TrimSpaces(league.Plans[static_cast<std::size_t>(team)].TeamFont);
    return font.empty() ? "Arial" : font;
}

int DrawnOffenseSide(const Game& game) {
    const std::string_view text = engine::Text(game.flow.PlaySituation);
    if (engine::IsFaceoff(game.flow.PlaySituation) && !text.empty() &&
        (text.back() == '1' || text.back() == '2'))
        return text.back() - '0';
    return game.flow.PuckSide == 2 ? 2 : 1;
}

std::string ClockText(const Game& game) {
    if (game.flow.PlaySituation == Word::Shootout) return "-------";
    return PeriodClockText(game.clock.PeriodSecondsLeft, game.clock.ClockTenths);
}

std::string FinalClockText(const Game& game) {
    // The goal that ends an overtime stops the clock where it stands; a shootout follows a
    // period played out.
    if (game.clock.PeriodSecondsLeft > 0 && game.flow.PlaySituation != Word::Shootout)
        return platform::TrimSpaces(ClockText(game));
    return "0:00";
}

std::string PenaltyTimeText(int t) {
    const int m = t / 60;
    std::string time = (m >= 1 ? std::to_string(m) + ":" : "") + twoDigits(t - 60 * m);
    return time.size() == 2 ? "0:" + time : time;
}

std::string GameWindowCaption(const ScreenInputs& in) {
    const Game& g = in.game;
    std::string caption = "Pelvane Hockey      ";
    int m = g.start.GameMonth;
    if (m > 12) m -= 12;
    const std::string month = in.monthNames && m >= 1 && m <= 12 ? (*in.monthNames)[at(m)] : std::string();
    caption += month + " " + std::to_string(g.start.GameDay) + "    ";
    const bool exhibition = g.Sides.GameKind == "E";
    auto teamText = [&](int side) {
        const core::TeamRecord* t = teamOf(in, side);
        if (!t) return std::string();
        const std::string next = std::to_string(t->SeasonYear + 1);
        std::string text = std::to_string(t->SeasonYear) + "-" +
                           next.substr(next.size() >= 2 ? next.size() - 2 : 0) + " " + TrimSpaces(t->City);
        // The home team's record shows even when its only results are overtime losses.
        int played = t->ReplayWins + t->ReplayLosses + t->ReplayTies;
        if (side == 2) played += t->ReplayOvertimeLosses;
        if (played > 0 && !exhibition)
            text += "(" + std::to_string(t->ReplayWins) + "-" + std::to_string(t->ReplayLosses) + "-" +
                    std::to_string(t->ReplayTies) + "-" + std::to_string(t->ReplayOvertimeLosses) + ")";
        return text;
    };
    caption += teamText(1) + " vs " + teamText(2);
    if (const core::TeamRecord* home = teamOf(in, 2); home && !TrimSpaces(home->Arena).empty())
        caption += " @ " + TrimSpaces(home->Arena);
    if (g.Sides.PlayoffGame) caption += "            *** Playoff Game ***";
    return caption;
}

std::optional<PlayCallPrompt> ContinueBoxPrompt(const ScreenInputs& in) {
    const Game& g = in.game;
    if (!g.Sides.GameInProgress || g.modes.FastMode || g.flow.GameOver ||
        g.flow.PlaySituation != Word::ContinueBox)
        return std::nullopt;
    // The side that answers the box, also before the decision there has been set up.
    const int caller = g.control.ContinueBoxSide;
    const int off = caller == 1 || caller == 2 ? otherSide(caller) : DrawnOffenseSide(g);
    std::optional<std::string> prompt = playCallPromptText(in, off);
    if (!prompt) return std::nullopt;
    return teamPrompt(in, off, std::move(*prompt));
}

std::optional<ContinueBoxLineChanges> ContinueBoxLineChangesOf(const ScreenInputs& in) {
    if (!ContinueBoxPrompt(in)) return std::nullopt;
    const Game& g = in.game;
    const int caller = g.control.ContinueBoxSide;
    if (caller != 1 && caller != 2) return std::nullopt;
    // A forward or a defenceman other than the one on the ice for the play before.
    bool changed = false;
    for (int pos = 1; pos <= 5; ++pos)
        changed =
            changed || g.ice.OnIceSlots[at(caller)][at(pos)] != g.marks.PreviousOnIce[at(caller)][at(pos)];
    ContinueBoxLineChanges notice;
    if (changed) {
        const core::TeamRecord* t = teamOf(in, caller);
        const std::string abbreviation = t ? TrimSpaces(t->Abbreviation) : std::string();
        notice.label = homeColoured(in, caller, abbreviation + " Line Changes");
        notice.playByPlay = homeColoured(in, caller, cityOf(in, caller) + " Line Changes");
    }
    if (g.flow.LineChangeMade) {
        if (!notice.label) notice.label = ColouredText{};
        notice.label->text = "Line Changes";
    }
    if (!notice.label) return std::nullopt;
    return notice;
}

std::optional<GameScreenModel> BuildGameScreenModel(const ScreenInputs& in) {
    const Game& g = in.game;
    if (!g.Sides.GameInProgress || g.modes.FastMode) return std::nullopt;
    if (g.flow.PlaySituation == Word::ContinueBox) return std::nullopt;
    for (int side = 1; side <= 2; ++side) {
        const int t = g.Sides.SideTeam[at(side)];
        if (t > core::kMaxTeams || !teamOf(in, side)) return std::nullopt;
    }

    GameScreenModel model;
    model.scoreboard = buildScoreboard(in);
    model.menus = buildMenus(in);
    model.rinkOrientation = in.setup && in.setup->ScreenLayout == 1 ? 1 : 0;
    model.gameOver = g.flow.GameOver;
    if (model.gameOver) {
        model.menus.timeoutEnabled = false;
        model.menus.zoomEnabled.fill(false);
    }
    // While a zoom plays the game on, the rest follows only once it stops (or the game ends).
    model.fullRedraw =
        g.start.NetClient || g.modes.ZoomTarget == Word::None || !g.Sides.FirstPlayRun || model.gameOver;
    if (!model.fullRedraw) return model;

    const int off = DrawnOffenseSide(g);
    const Word drawn = g.flow.PlaySituation;
    model.caption = GameWindowCaption(in);
    model.playCall = buildPlayCall(in, off);
    model.powerPlay = buildPowerPlay(in, model.playCall, off);
    // A change of lines made at the decision hides it, but in the own end and the neutral zone,
    // where it tells what the change cost, and at the continue box.
    const bool ownHalf = drawn == Word::DefenseZone || drawn == Word::NeutralZone;
    const bool changeHides = g.flow.LineChangeMade && !ownHalf && drawn != Word::ContinueBox;
    if (g.modes.WatchingComputerGame || !engine::IsHumanSide(g.Sides, off)) {
        // The computer's decisions show it only after a change of lines and in the own half.
        model.playPotentialShown = g.flow.LineChangeMade || ownHalf;
        model.defendedByShown = model.playPotentialShown;
    } else {
        // At the shooter's choice the label names who defends him instead ("Defended by").
        model.playPotentialShown = !(engine::IsFaceoff(drawn) || drawn == Word::Rush ||
                                     drawn == Word::Shootout || drawn == Word::OffenseShooter || changeHides);
        model.defendedByShown = drawn == Word::OffenseShooter && !changeHides;
    }
    model.lineChangeFrameShown = drawn != Word::Shootout && !g.modes.WatchingComputerGame;

    model.lineChangeLabelShown = g.flow.LineChangeMade && !engine::IsFaceoff(drawn);
    model.lineChangePending = lineChangePendingText(in);
    if (auto prompt = playCallPromptText(in, off))
        model.playCallPrompt = teamPrompt(in, off, std::move(*prompt));
    if (model.gameOver) {
        // The last faceoff the clock set up is never taken: nothing of it is offered.
        PlayCallPanel none;
        none.side = model.playCall.side;
        model.playCall = none;
        model.powerPlay = {};
        model.playPotentialShown = false;
        model.defendedByShown = false;
        model.lineChangeLabelShown = false;
        model.playCallPrompt = PlayCallPrompt{};
    }

    const bool homeHidden = screen::HomeLinesHidden(in, off);
    for (int side = 1; side <= 2; ++side) {
        SidePanels& panels = model.sides[at(side)];
        const bool hidden = side == 2 && homeHidden;
        panels.lineup = screen::BuildLineup(in, side, off, hidden);
        panels.ratings = screen::BuildRatings(in, side, hidden);
        panels.penaltyBox = screen::BuildPenaltyBox(in, side);
        panels.stats[0] = screen::BuildStats(in, side, 3);
        panels.stats[1] = screen::BuildStats(in, side, 1);
        panels.stats[2] = screen::BuildStats(in, side, 2);
    }
    return model;
}

}  // namespace gamescreen
