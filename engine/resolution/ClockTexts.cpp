// The texts that depend on the play's end time: the time left ("m:ss"), the spoken one-minute
// notice, the spoken time of a penalty, the goal's time in the scoring summary and the ticker,
// and the play-log entry's clock.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/driver/PlayBookkeeping.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/narration/NarrationLines.h"
#include "engine/resolution/EndStage.h"
#include "engine/resolution/ResolutionSteps.h"
#include "platform/Numbers.h"

namespace engine {

namespace {

// The last five characters of the text right-aligned in five columns.
std::string RightFive(std::string_view text) {
    std::string padded = "     ";
    padded += text;
    return padded.substr(padded.size() - 5);
}

std::string_view Ordinal(int period) {
    constexpr std::string_view ordinals[] = {"", " first ", " second ", " third ", " fourth ", " fifth "};
    return period >= 1 && period <= 5 ? ordinals[period] : std::string_view();
}

void AppendUnits(std::string& s, int n, std::string_view one, std::string_view many) {
    if (n == 0) return;
    s += platform::NumText(n);
    s += n == 1 ? one : many;
}

}  // namespace

std::string ClockTimeText(double secondsLeft, double playTime) {
    const double t = secondsLeft - playTime;
    const long long minutes = platform::IntPart(t / 60);
    const long long seconds = platform::IntPart(t - 60.0 * static_cast<double>(minutes));
    // The usual clock, written digit by digit; other values take the general path below.
    if (minutes >= 0 && minutes <= 99 && seconds >= 0 && seconds <= 59) {
        char out[5];
        std::size_t n = 0;
        if (minutes >= 10) out[n++] = static_cast<char>('0' + minutes / 10);
        if (minutes >= 1) out[n++] = static_cast<char>('0' + minutes % 10);
        out[n++] = ':';
        out[n++] = static_cast<char>('0' + seconds / 10);
        out[n++] = static_cast<char>('0' + seconds % 10);
        // A play that took time never shows a full period.
        if (playTime > 0 && minutes == 20 && seconds == 0) return "19:59";
        return std::string(out, n);
    }
    std::string text = minutes >= 1 ? std::to_string(minutes) + ":" : std::string(":");
    if (seconds == 0)
        text += "00";
    else if (seconds >= 1 && seconds <= 9)
        text += "0" + std::to_string(seconds);
    else
        text += std::to_string(seconds).substr(0, 2);
    if (playTime > 0 && text == "20:00") text = "19:59";  // a play that took time never shows a full period
    return text;
}

void FormatClockTime(GameContext& ctx) {
    const Game& g = ctx.game;
    ctx.game.announce.ClockText = ClockTimeText(g.clock.PeriodSecondsLeft, g.clock.PlayTime);
}

void WriteClockTexts(GameContext& ctx) {
    Game& g = ctx.game;
    const double left = g.clock.PeriodSecondsLeft - g.clock.PlayTime;
    const int count = g.pbp.PbpLineCount;

    // The shots logged for the video in this step get the time left, with the seconds the play
    // ran on after the shot given back; an earlier shot keeps the time of its own play.
    ResolutionState& rs = g.resolution;
    if (rs.ShotLogIndex > 0 && rs.ShotLogIndex != rs.ShotLogIndexAtStart) {
        int clock = play::RoundWeight(left);
        const bool frozen = g.flow.PlayResult == Word::Save && g.marks.SaveFollowUp == Word::Freeze;
        if (g.flow.PlayResult != Word::Goal && !frozen) {
            const double t = g.clock.PlayTime;
            clock += t >= 4 ? ctx.dice.RollDie(3) : t >= 3 ? ctx.dice.RollDie(2) : t >= 2 ? 1 : 0;
        }
        for (int n = std::max(rs.ShotLogIndexAtStart + 1, 1); n <= rs.ShotLogIndex; ++n)
            rs.ShotVideoLog[static_cast<std::size_t>(n)].Clock = clock;
    }

    if (left <= 60 && g.clock.PeriodSecondsLeft > 60) {
        int n = count;
        if (g.clock.PlayTime > 10 && count > 1 && left <= 55) n = count - 1;
        if (g.clock.PlayTime > 15 && count > 2 && left <= 50) n = count - 2;
        std::string& spoken = g.pbp.PbpSpeechLines[static_cast<std::size_t>(n)];
        if (g.clock.CurrentPeriod > play::RegulationPeriods(ctx)) {
            spoken = " one minute remaining in overtime ";
        } else {
            narration::Set(spoken, " one minute remaining in the ", Ordinal(g.clock.CurrentPeriod),
                           " period , ");
        }
        g.pbp.PbpClockNoteFlags[static_cast<std::size_t>(n)] = 1;
        g.pbp.PbpMinuteWarnings[static_cast<std::size_t>(n)] = 1;
    }

    if (g.flow.PlayResult == Word::Penalty && !g.modes.FastMode) {
        FormatElapsedTime(ctx);
        std::string& s = g.announce.PenaltySpeechText;
        const int kind = g.box.PenaltyEventKind;
        s += kind == 1 || kind == 2 ? " , time of the penalties , " : " , time of the penalty , ";
        AppendUnits(s, g.announce.ElapsedMinutes, " minute ", " minutes ");
        AppendUnits(s, g.announce.ElapsedSeconds[0], " second ", " seconds ");
    }

    EndStageState& es = g.endStage;
    if (g.flow.PlayResult == Word::Goal) {
        FormatElapsedTime(ctx);
        const std::string t =
            platform::NumText(g.clock.CurrentPeriod) + " " + RightFive(g.announce.ClockText);
        g.narration.WorkText = t;
        if (es.GoalSummaryLine >= 1) {
            std::string& line = es.ScoringSummary[static_cast<std::size_t>(es.GoalSummaryLine)];
            line.insert(0, t + " ");
        }
        es.TickerText.insert(0, std::string(narration::Trim(t)) + " ");
        es.GoalSummaryLine = 0;
    }

    if (g.log.PlayLogIndex >= 1) {
        PlayLogEntry& entry = g.log.PlayLog[static_cast<std::size_t>(g.log.PlayLogIndex)];
        if (entry.Clock == "-----") {
            FormatClockTime(ctx);
            entry.Clock = RightFive(g.announce.ClockText);
        }
    }
}

}  // namespace engine
