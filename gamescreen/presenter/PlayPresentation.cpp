/*
 * Turns a finished play in the engine's state into display data: lines with row, colours, icon,
 * sounds, speech and pauses, then the result word, the summary texts and the scenes around the
 * play. PresentPlay drives it, building one PresentedLine after another through the helpers and
 * then deriving the values for the whole play from those lines. The game is read only, except by
 * ForgetSummaryTexts, which empties the spoken texts and so belongs after PresentPlay. The
 * remaining functions are small conversions for settings, headline, clock and panel size.
 */
#include "gamescreen/presenter/PlayPresentation.h"

#include <algorithm>
#include <cmath>

#include "engine/clock/Fatigue.h"
#include "engine/game/GameContext.h"
#include "engine/narration/NarrationLines.h"
#include "gamescreen/GameScreenModel.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace gamescreen {

using platform::Colour;
using platform::Rgb;
namespace colours = platform::colours;

namespace {

// Besides choosing the goal icon, this ticker code lights the lamp on the line that follows it.
constexpr int kGoalIcon = 99;
constexpr std::size_t kLineWidth = 75;  // characters of a line the panel has room for
constexpr int kLampOutMs = 1500;
constexpr int kFlashHoldMs = 1000;

// The line tables are read through this: an entry past a table's end counts as empty, so a long
// play never reads beyond what the narration filled.
template <typename Table>
auto entryOr(const Table& table, int n) -> typename Table::value_type {
    if (n < 0 || static_cast<std::size_t>(n) >= table.size()) return typename Table::value_type{};
    return table[static_cast<std::size_t>(n)];
}

// The arena's stoppages that the play's lines sound and stretch: the stuck horn, a fan on the ice.
void arenaStoppage(const engine::Game& g, int n, PresentedLine& line) {
    if (g.modes.FastMode) return;
    constexpr int kStoppageLinePauseMs = 501;
    constexpr int kFlickerPauseMs = 753;
    // The lights go out on one line only, while the flicker runs from its line to the last but
    // one: starting at 3 in a play of 6 lines it covers 3, 4 and 5.
    line.lightsOut = g.stoppage.DelayLightsOut == 1 && n == g.stoppage.DelayLightsLine;
    // The last line of the play shows the board as it is again.
    line.scoreboardFlicker = g.stoppage.DelayScoreboardOut == 1 && n >= g.stoppage.DelayScoreboardLine &&
                             n <= g.pbp.PbpLineCount - 1;
    if (line.scoreboardFlicker) line.pauseMs += kFlickerPauseMs;
    // The pauses add up: with the flicker, the horn and the fan all on, a line waits 1755 ms
    // beyond its normal pause.
    for (const auto& [on, file] : {std::pair{g.stoppage.DelayHornStuck == 1, "PVN buzzer.wav"},
                                   std::pair{g.stoppage.DelayFanOnIce == 1, "PVN Boo.wav"}}) {
        if (!on) continue;
        line.pauseMs += kStoppageLinePauseMs;
        if (n == 2 || n == 4 || n == 6) {
            line.arenaSound = file;
            line.arenaPlayer = n / 2 - 1;
        }
    }
}

std::string secondsPart(int r) {
    if (r == 0) return "00";
    if (r < 10) return "0" + std::to_string(r);
    return std::to_string(r);
}

// A line of a side in that team's colours: the visitor's road colours, the home side's own.
void lineColours(const engine::Game& g, const core::League& league, const PresentationSettings& s, int side,
                 PresentedLine& out) {
    // On each early return the line keeps the default colours of PresentedLine; that covers lines
    // that belong to neither side and team numbers outside the league.
    if (!s.teamColours || side < 1 || side > 2) return;
    const int team = g.Sides.SideTeam[static_cast<std::size_t>(side)];
    if (team < 1 || static_cast<std::size_t>(team) >= league.Teams.size()) return;
    const auto& record = league.Teams[static_cast<std::size_t>(team)];
    // By side, not by team: an exhibition may put one team on both sides.
    const bool road = side == 1;
    out.fore = DisplayColour(road ? record.RoadForeColor : record.HomeForeColor);
    out.back = DisplayColour(road ? record.RoadBackColor : record.HomeBackColor);
}

}  // namespace

std::optional<TickerIcon> TickerIconOf(int code) {
    constexpr Colour red = Rgb(255, 0, 0), green = Rgb(0, 255, 0), yellow = Rgb(255, 255, 0),
                     blue = Rgb(0, 0, 255);
    switch (code) {
        case 1:
            return TickerIcon{"P", colours::Black, colours::White, " Penalty "};
        case 2:
            return TickerIcon{"-L-", colours::LightGrey, colours::Black, " Line Change "};
        case kGoalIcon:
            return TickerIcon{"G!", green, colours::Black, " Goal! "};
        case 101:
            return TickerIcon{"S", red, colours::Black, " Shooting%: 0 to 6 "};
        case 102:
            return TickerIcon{"S", yellow, colours::Black, " Shooting%: 6 to 16 "};
        case 103:
            return TickerIcon{"S", green, colours::Black, " Shooting%: 16 to 26 "};
        case 104:
            return TickerIcon{"S", blue, colours::Black, " Shooting%: 26+ "};
        default:
            break;
    }
    // These shot codes have no shooting percentage band, so the first colour is left unset. A code
    // that matches nothing here gives no icon at all.
    if (code >= 105 && code <= 109) return TickerIcon{"S", std::nullopt, colours::Black, " Shot "};
    return std::nullopt;
}

PresentationSettings PresentationSettingsOf(const core::SetupRecord* setup) {
    PresentationSettings s;
    // Without a setup record the defaults of PresentationSettings apply.
    if (setup == nullptr) return s;
    s.pbpSpeed = setup->PbpSpeed;
    s.pbpPause = setup->PbpPause;
    // Flags compared with 1 are on for that value alone, those compared with 0 for anything else:
    // a stored 2 turns team colours on but leaves the sound off.
    s.soundOn = setup->SoundOn == 1;
    s.narratorShots = setup->NarratorShots == 1;
    s.homeGoalsOnly = setup->HomeGoalSoundsOnly != 0;
    s.teamColours = setup->TeamColorPbp != 0;
    s.scrolling = setup->ScrollingPbp != 0;
    s.shortPbp = setup->PbpLength == 1;
    s.fontSizeIndex = setup->PbpFontSizeChoice;
    s.bold = setup->PbpFontBold == 1;
    s.turnoverIcon = setup->ShowTurnoverIcon != 0;
    s.verticalRink = setup->ScreenLayout == 1;
    s.fightDisplays = setup->FightDisplays == 1;
    s.faceoffDisplays = setup->FaceoffDisplays == 1;
    s.goalCelebration = setup->GoalCelebration == 1;
    s.penaltyLeavingIce = setup->PenaltyLeavingIce == 1;
    return s;
}

// An event without a text gives an empty string, which PresentPlay takes as no flash when it sets
// the hold time.
std::string FlashTextOf(char event) {
    switch (event) {
        case 'T':
            return "  Takeaway!  ";
        case 'G':
            return "  Giveaway!  ";
        case 'H':
            return "  Hit!  ";
        case 'S':
            return "  Great Save!  ";
        default:
            return {};
    }
}

int LinePauseMs(int pbpSpeed, bool soundOn) {
    // Sound counts as one extra speed step: speed 5 with sound gives 6 / 6 * 0.35 s = 350 ms,
    // speed 0 with sound 58 ms, and speed 0 without sound no pause.
    const double seconds = (pbpSpeed + (soundOn ? 1 : 0)) / 6.0 * 0.35;
    return std::max(0, static_cast<int>(std::lround(seconds * 1000)));
}

// The empty word for other results makes PresentPlay leave out the result box, and with it the
// search for a missing stick. The player's name is used only when the play ends with a shooter
// holding the puck.
std::string PlayResultWord(engine::Word result, std::string_view actingPlayer) {
    using engine::Word;
    switch (result) {
        case Word::Goal:
            return "Goal";
        case Word::Miss:
            return "Miss";
        case Word::Save:
            return "Save";
        case Word::Block:
            return "Block";
        case Word::To:
            return "Turnover";
        case Word::ToDefense:
            return "Turnover-Defensive Zone";
        case Word::ToNeutral:
            return "Turnover-Neutral Zone";
        case Word::ToRush:
            return "Turnover-Rush";
        case Word::Penalty:
            return "Penalty";
        case Word::OffenseShooter:
            return std::string(actingPlayer) + " with puck";
        case Word::OffenseZone:
            return "Setup";
        default:
            return "";
    }
}

// Tenths appear only in the last minute: 75 seconds read "1:15", 60 read "1:00", and 9 seconds
// with 4 tenths read "09.4".
std::string PeriodClockText(int secondsLeft, int tenths) {
    const int m = secondsLeft / 60;
    const std::string seconds = secondsPart(secondsLeft - 60 * m);
    if (m >= 1) return std::to_string(m) + ":" + seconds;
    return seconds + "." + std::to_string(tenths);
}

// Index 2 is 11 points and each step is worth 2, so index 0 gives 7; index 7 would give 21 and is
// held at 20.
int PbpFontSize(int sizeIndex) { return std::clamp(11 + 2 * (sizeIndex - 2), 5, 20); }

int PbpLabelHeight(int fontSize) { return fontSize * 28 + 3; }

// Two and a half header heights and one label are set aside before the rest is divided into rows.
// A box of 5000 with a header of 400 and labels of 311 leaves 3689, or 11 whole rows. The result
// stays within 0 to 24 even when the box is too small.
int PbpPanelRows(int playBoxHeight, int headerHeight, int labelHeight) {
    // Guards the division below.
    if (labelHeight <= 0) return 0;
    const double rows = (playBoxHeight - 2.5 * headerHeight - labelHeight) / labelHeight;
    return std::clamp(static_cast<int>(std::floor(rows)), 0, 24);
}

std::string PbpHeadline(const engine::GameContext& ctx) {
    using engine::Word;
    const engine::Game& g = ctx.game;
    const auto& rules = ctx.rules();
    Word start = g.flow.CallSituation;
    if (engine::IsFaceoff(start)) start = Word::Faceoff;
    // A play that began with the period's clock full began at a faceoff, whatever it was called.
    const int regulation = rules.PeriodFormat[0];
    const double full = g.clock.CurrentPeriod <= regulation
                            ? rules.PeriodFormat[1] * 60.0
                            : static_cast<double>(engine::OvertimeSeconds(ctx));
    // Adding the play's time back gives the clock at its start: 1170 seconds left after a play of
    // 30 is the full 1200 of a 20-minute period. This must come after the reading of
    // CallSituation, which it overrides.
    if (g.clock.PeriodSecondsLeft + g.clock.PlayTime == full) start = Word::Faceoff;
    const int side = g.driver.OpeningPuckSide;
    const std::string name =
        side == 1 || side == 2 ? std::string(engine::narration::TeamName(ctx, side)) : std::string();
    switch (start) {
        case Word::Faceoff:
            return "Faceoff";
        case Word::DefenseZone:
        case Word::NeutralZone: {
            const std::string& strength = g.resolution.StrengthSuffix;
            // A strength suffix replaces both the call and the potential, so those appear only
            // when the suffix is empty.
            if (!strength.empty()) return name + " " + strength;
            std::string headline = name;
            // The call is added in capitals, except after PlayTo or PlayShoot; the potential
            // follows in brackets with one decimal, call or no call.
            const std::string_view call = engine::Text(g.flow.LastPlayCall);
            if (!call.empty() && g.flow.PlayCall != Word::PlayTo && g.flow.PlayCall != Word::PlayShoot)
                headline += " - " + platform::AsciiUpper(std::string(call));
            return headline + " (" + platform::FormatNumber(g.driver.ShownPlayPotential, "#0.0") + ")";
        }
        case Word::OffenseShooter: {
            const int slot = g.resolution.OpeningActingSlot;
            std::string last;
            // Side and slot are checked before the lookup; if either is out of range the headline
            // is just " shooting", without a name.
            if ((side == 1 || side == 2) && slot >= 1 && slot <= core::kSideSlots)
                last = platform::TrimSpaces(
                    g.Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)]
                        .LastName);
            return last + " shooting";
        }
        case Word::Rush:
            return name + " - Rush";
        case Word::Pass:
            return name + " - Pass";
        default:
            return "Play-By-Play";
    }
}

// The texts are copied, so the result stays valid after ForgetSummaryTexts has cleared the game's
// own strings.
SummaryTexts SummaryTextsOf(const engine::Game& g) {
    SummaryTexts t;
    t[static_cast<std::size_t>(SummaryKind::Goal)] = g.announce.GoalSpeechText;
    t[static_cast<std::size_t>(SummaryKind::Penalty)] = g.announce.PenaltySpeechText;
    // A goalie change at the faceoff, then a timeout taken at the end of the play.
    t[static_cast<std::size_t>(SummaryKind::KeyEvent)] =
        g.participants.KeyEventSpeech + g.announce.StoppageSpeechText;
    t[static_cast<std::size_t>(SummaryKind::PeriodScore)] = g.narration.SpokenScoreSummary;
    return t;
}

// Clears the same five strings that SummaryTextsOf reads. Called before PresentPlay it would leave
// the summary empty, and the last line would keep its own narrator text because no goal call is
// found.
void ForgetSummaryTexts(engine::Game& g) {
    g.announce.GoalSpeechText.clear();
    g.announce.PenaltySpeechText.clear();
    g.announce.StoppageSpeechText.clear();
    g.participants.KeyEventSpeech.clear();
    g.narration.SpokenScoreSummary.clear();
}

namespace {

// The scenes line `n` brings on the horizontal rink, as the preferences allow them.
void lineScenes(const engine::Game& g, const PresentationSettings& s, int n, PresentedLine& line) {
    if (s.verticalRink) return;
    const auto at = [n](int side) { return static_cast<std::size_t>(side * 100 + n); };
    line.icing = n > 0 && g.narration.IcingVideoLine == n;
    if (s.fightDisplays && n >= 0 && n < 100) {
        // The two fighters of the line, else a pair given coincidental roughing on it.
        const auto& fighters = g.fightIncident.PbpFighterPositions;
        const auto& roughing = g.driver.ScrumLinePositions;
        // Both positions must be set for a pair to count; a line with only one fighter falls
        // through to the roughing pair.
        if (fighters[at(1)] > 0 && fighters[at(2)] > 0) {
            line.scrumPositions = {0, fighters[at(1)], fighters[at(2)]};
        } else if (roughing[at(1)] > 0 && roughing[at(2)] > 0) {
            line.scrumPositions = {0, roughing[at(1)], roughing[at(2)]};
            line.scrumRoughing = true;
        }
    }
    // Reads lampLit, so the caller has to set that first. The lamp is lit on the line after the
    // goal icon, and the celebration therefore starts there too.
    line.celebrate = s.goalCelebration && line.lampLit && g.flow.PlayResult == engine::Word::Goal;
    if (s.faceoffDisplays && n >= 0 && n <= 100 &&
        g.participants.PbpLineDrawMark[static_cast<std::size_t>(n)] == 1)
        line.drawWinner = g.participants.PbpLineDrawWinner[static_cast<std::size_t>(n)];
}

// The unit of a side made whole again at line `n`, as the engine noted it there.
PresentedLine::UnitBack unitBackAt(const engine::Game& g, int n) {
    PresentedLine::UnitBack u;
    // Network games bring no returning unit, and neither does a line outside the table.
    if (g.start.NetHost || g.start.NetClient || n < 1 || n > engine::kPbpLineCapacity) return u;
    const auto line = static_cast<std::size_t>(n);
    const int side = g.pbp.StrengthReturnSide[line];
    if (side != 1 && side != 2) return u;
    u.side = side;
    const auto us = static_cast<std::size_t>(side);
    for (std::size_t p = 1; p <= 5; ++p) {
        PresentedLine::UnitBackRow& row = u.rows[p];
        const int slot = g.pbp.StrengthReturnSlots[line][p];
        // A position without a valid slot keeps its default row, and the others stay at their own
        // index instead of moving up.
        if (slot < 1 || slot > core::kSideSlots) continue;
        row.slot = slot;
        row.name = g.Sides.SidePlayers[us][static_cast<std::size_t>(slot)].LastName;
        // The fraction of the energy is dropped, not rounded.
        row.energy = platform::IntPart(g.energy.PlayerEnergy[us][static_cast<std::size_t>(slot)]);
    }
    return u;
}

PlayPresentation::Scenes playScenes(const engine::Game& g, const PresentationSettings& s) {
    PlayPresentation::Scenes c;
    const bool horizontal = !s.verticalRink;
    // Both this scene and the penalty walk need the horizontal rink as well as their own
    // preference.
    c.scrumAfterPlay = horizontal && s.fightDisplays && g.narration.PostWhistleScrum;
    c.penaltyPairKind = g.box.PenaltyEventKind;
    const engine::ParticipantState& fo = g.participants;
    // Values outside 1 to 3 are pulled to the nearer end, so there is at least one draw step.
    c.drawSteps = std::clamp(fo.FaceoffDrawSteps, 1, 3);
    // Entry 0 is a filler that lets the side number, 1 or 2, serve as the index.
    c.drawTakers = {0, fo.FaceoffTakerPos[1], fo.FaceoffTakerPos[2]};
    c.drawStrategySide = fo.DrawChoiceSide;
    c.drawForward = fo.DrawChoice == engine::Word::DrawForward;
    // Filled in whatever the result was; these name a scorer only if the play ended in a goal.
    c.scorerSide = g.driver.OpeningPuckSide;
    c.scorerPosition = g.ice.ChosenSlot;
    c.penalized = g.marks.PenalizedOnIce;
    c.penaltyWalk = horizontal && s.penaltyLeavingIce && g.flow.PlayResult == engine::Word::Penalty;
    c.delayedPenalty = g.box.DelayedPenaltyState != 0;
    return c;
}

}  // namespace

PlayPresentation PresentPlay(const engine::Game& g, const core::League& league, const PresentationSettings& s,
                             int firstRow, int panelRows) {
    PlayPresentation p;
    const auto& pbp = g.pbp;
    // The short play-by-play shows the play's summary lines in place of its lines; every other
    // table of the line keeps its number (the narration tags the summary lines' numbers for it).
    // The film and the network keep the narrated lines.
    const int count = s.shortPbp ? std::clamp(pbp.EventSummaryCount, 0, engine::kEventSummaryCapacity)
                                 : std::clamp(pbp.PbpLineCount, 0, engine::kPbpLineCapacity);
    // A shootout attempt's lines carry no ticker icons, and each attempt starts a fresh panel.
    const bool shootout = g.flow.PlaySituation == engine::Word::Shootout;
    // Manual plays and shootout attempts ignore firstRow and begin at row 0; a negative firstRow
    // counts as 0 too.
    const int start = g.modes.ManualEntry || shootout ? 0 : std::max(firstRow, 0);
    const int pause = LinePauseMs(s.pbpSpeed, s.soundOn);
    // The entry log of a manual play keeps its leading blanks: it lines up in a fixed-pitch font.
    const bool entryLog = g.modes.ManualEntry && !shootout;
    const char* fontName = entryLog && league.Rules.LeagueRules.ManualEntryPbp == 0 ? "Consolas" : "Arial";
    const int fontSize = PbpFontSize(s.fontSizeIndex);
    // The goal call follows the play: the last line's own narrator text gives way to it.
    const bool goalCall = g.announce.GoalSpeechText.size() > 3;
    p.lines.reserve(static_cast<std::size_t>(count));
    int lastRow = -1;
    for (int n = 1; n <= count; ++n) {
        PresentedLine line;
        line.line = n;
        line.row = start + n - 1;
        line.fontName = fontName;
        line.fontSize = fontSize;
        line.bold = s.bold;
        if (line.row > panelRows) {
            line.scrolls = true;
            line.row = panelRows;
        }
        const std::string& stored = s.shortPbp ? pbp.EventSummaryLines[static_cast<std::size_t>(n)]
                                               : pbp.PbpLines[static_cast<std::size_t>(n)];
        std::string_view text = stored;
        if (!entryLog) text = platform::TrimSpacesView(text);
        // The width is cut before the trailing blanks go, so a cut that ends on a blank is tidied
        // as well. For a text of blanks only, the search returns npos, which plus 1 wraps to 0 and
        // leaves an empty text.
        text = text.substr(0, std::min(text.size(), kLineWidth));
        text = text.substr(0, text.find_last_not_of(' ') + 1);
        line.text = " " + std::string(text);
        lineColours(g, league, s, entryOr(pbp.PbpLineSides, n), line);
        line.icon = shootout ? std::nullopt : TickerIconOf(entryOr(pbp.PbpLineTickers, n));
        line.penaltyCalled = !shootout && entryOr(pbp.PbpLineTickers, n) == 1;
        // No delayed penalty may be pending and the play must start at the top of the panel, in
        // row 0 or 1.
        line.penaltyPictureOff = g.box.DelayedPenaltyState == 0 && start <= 1;
        if (entryOr(pbp.PbpClockNoteFlags, n) == 1)
            line.clockMark = entryOr(pbp.PbpMinuteWarnings, n) == 1 ? "1.00" : "0.00";
        line.lampLit =
            !shootout && n > 1 && entryOr(pbp.PbpLineTickers, n - 1) == kGoalIcon && !g.modes.FastMode;
        // Must be set before arenaStoppage, which adds its own pauses to this value.
        line.pauseMs = pause;
        arenaStoppage(g, n, line);
        line.soundCode = entryOr(pbp.PbpLineKinds, n);
        // Lines beyond 100 get code 0 without reading the crowd table.
        line.crowdCode = n <= 100 ? g.fightIncident.PbpCrowdCodes[static_cast<std::size_t>(n)] : 0;
        const bool shotWords =
            n <= engine::kPbpLineCapacity && pbp.PbpSpeechOfShot[static_cast<std::size_t>(n)];
        // A line whose words describe a shot stays silent when the narrator's shots are switched
        // off; all its other data is kept.
        if (!(goalCall && n == count) && (s.narratorShots || !shotWords))
            line.speech = pbp.PbpSpeechLines[static_cast<std::size_t>(n)];
        line.shotVideo = g.resolution.PbpLineShotVideo[static_cast<std::size_t>(n)] > 0;
        line.move = PostPlayMoveOf(g, n);
        if (s.turnoverIcon && !s.verticalRink) {
            line.flash = FlashTextOf(entryOr(pbp.PbpLineEvents, n));
            line.flashSide = g.driver.OpeningOtherSide;
        }
        // Comes after the lamp is settled, because the goal celebration depends on it.
        if (!shootout) lineScenes(g, s, n, line);
        line.unitBack = unitBackAt(g, n);
        if (line.lampLit) p.lampLitAtEnd = true;
        // The row after scrolling is kept, never one below the panel, so nextRow is at most one
        // past panelRows after a play with lines.
        lastRow = line.row;
        p.lines.push_back(std::move(line));
    }
    const std::string word = platform::TrimSpaces(PlayResultWord(g.flow.PlayResult, g.ice.ActingPlayerName));
    if (!word.empty()) {
        // The blanks on both sides are padding for the display; the same is done for the return
        // note below.
        p.resultWord = " " + word + " ";
        p.resultBack = g.flow.PlayResult == engine::Word::Goal ? Rgb(0, 255, 0) : colours::White;
        // A skater on the ice without his stick shows on the result, whatever the result.
        bool noStick = false;
        for (std::size_t side = 1; side <= 2; ++side)
            for (std::size_t pos = 1; pos <= static_cast<std::size_t>(engine::kOnIcePositions); ++pos) {
                const int slot = g.ice.OnIceSlots[side][pos];
                if (slot >= 1 && g.marks.NoStick[side][static_cast<std::size_t>(slot)] == 1) noStick = true;
            }
        if (noStick) p.resultBack = Rgb(255, 0, 0);
    }
    std::string note = platform::TrimSpaces(pbp.PlayNotice);
    for (char& c : note)
        if (c == '\r') c = '\n';
    if (!note.empty()) p.returnNote = " " + note + " ";
    const engine::ResolutionState& rs = g.resolution;
    for (int i = 0; i < std::min(rs.SoundCueCount, engine::kSoundCueCapacity); ++i) {
        const engine::SoundCue& cue = rs.SoundCues[static_cast<std::size_t>(i)];
        // The line is checked against the count of lines built here, which can be smaller in the
        // short play-by-play, so the index cue.PbpLine - 1 used below always exists.
        if (cue.Kind != engine::SoundCueKind::CrowdReaction || cue.PbpLine < 1 || cue.PbpLine > count)
            continue;
        // The crowd reacts to the shot whose video entry the line, or the nearest line before
        // it, carries: its result and the side that shot.
        for (int shotLine = cue.PbpLine; shotLine >= 1; --shotLine) {
            const int entry = rs.PbpLineShotVideo[static_cast<std::size_t>(shotLine)];
            if (entry <= 0 || entry > engine::kShotVideoCapacity) continue;
            PresentedLine& line = p.lines[static_cast<std::size_t>(cue.PbpLine - 1)];
            line.crowdResult = rs.ShotVideoLog[static_cast<std::size_t>(entry)].Result;
            line.crowdShotSide = rs.ShotVideoLog[static_cast<std::size_t>(entry)].Side;
            break;
        }
    }
    p.offenseSide = g.driver.OpeningPuckSide;
    // A faceoff as the next situation means play has stopped, unless the game is over.
    p.stoppageFollows = engine::IsFaceoff(g.flow.PlaySituation) && !g.flow.GameOver;
    p.hitTakeaway =
        g.flow.PlayResult == engine::Word::To && g.narration.Turnover == engine::TurnoverKind::HitTakeaway;
    p.summary = SummaryTextsOf(g);
    p.coverPlayBox = g.flow.GameOver || g.start.NetHost || g.start.NetClient;
    // With every sound off the end of a play would pass unnoticed: a quiet pause stands in.
    if (!s.soundOn && !s.homeGoalsOnly) p.endPauseMs += s.pbpPause * 1000 / 3;
    // The lamp time is kept on its own and is also part of endPauseMs, so waiting for both would
    // count these 1500 ms twice.
    if (p.lampLitAtEnd) p.lampPauseMs = kLampOutMs;
    p.endPauseMs += p.lampPauseMs;
    // One flash on any line is enough, and several do not lengthen the hold.
    for (const PresentedLine& line : p.lines)
        if (!line.flash.empty()) p.flashHoldMs = kFlashHoldMs;
    // A caller that scrolls can pass this back as firstRow. After a last row of 11 it is 12, so
    // with 11 panel rows the next play scrolls from its first line; without scrolling each play
    // starts again at row 0.
    p.nextRow = s.scrolling ? (count == 0 ? 1 : lastRow + 1) : 0;
    p.scenes = playScenes(g, s);
    return p;
}

}  // namespace gamescreen
