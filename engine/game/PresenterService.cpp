#include "engine/game/PresenterService.h"

#include <algorithm>
#include <string_view>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "platform/Text.h"

namespace engine {

using namespace play;

namespace {

// A play-by-play report line's head: period, clock and the rest of the log header.
constexpr std::size_t kReportHeadWidth = 26;
constexpr std::size_t kReportHeadCompared = 10;  // the period and clock part of the head
// Room the film's text takes at the first frame: a game's lines, once.
constexpr std::size_t kFilmTextReserve = 64 * 1024;
// A play line longer than this that repeats the line before it is shown as a pause.
constexpr std::size_t kRepeatMinLength = 10;

template <std::size_t N>
void putFixed(std::array<char, N>& out, std::string_view text) {
    const std::size_t n = std::min(text.size(), N);
    std::copy_n(text.begin(), n, out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), ' ');
}

bool normalMode(const Game& g) { return g.modes.ZoomTarget == Word::None && g.modes.FastMode == 0; }

void forgetCallSituation(Game& g) {
    g.flow.CallSituation = Word::Empty;
    g.flow.DisplaySituation = Word::Empty;
}

// The next film frame: a new one while the film has room, else its last frame again, counted.
FilmFrame& nextFilmFrame(ControlState& c) {
    if (c.FilmFrames.size() < static_cast<std::size_t>(kFilmFrameCapacity)) {
        if (c.FilmFrames.capacity() == 0) {
            c.FilmFrames.reserve(kFilmFrameCapacity);
            c.FilmText.reserve(kFilmTextReserve);
        }
        return c.FilmFrames.emplace_back();
    }
    ++c.FilmOverflows;
    c.FilmText.resize(c.FilmFrames.back().TextStart);  // its lines go with it
    c.FilmFrames.back() = FilmFrame{};
    return c.FilmFrames.back();
}

// Lines `from`..`from + count - 1` of the play into the frame: trimmed of blanks and cut to the
// film file's width, the way the film file keeps them.
void putLines(ControlState& c, FilmFrame& f, const PlayBuffers& pbp, int from, int count) {
    f.TextStart = static_cast<std::uint32_t>(c.FilmText.size());
    for (int k = 0; k < count; ++k) {
        const std::string& line = pbp.PbpLines[static_cast<std::size_t>(from + k)];
        const char* begin = line.data();
        const char* end = begin + line.size();
        while (begin != end && *begin == ' ') ++begin;
        if (begin == end) continue;  // most of a frame's lines: its length stays 0
        // Cut to the width first: blanks (and padding) at the end of what is kept go either way.
        if (end - begin > kFilmLineWidth) end = begin + kFilmLineWidth;
        while (end != begin && (end[-1] == ' ' || end[-1] == '\0')) --end;
        c.FilmText.append(begin, static_cast<std::size_t>(end - begin));
        f.LineLengths[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(end - begin);
    }
}

void fillFrameHead(GameContext& ctx, FilmFrame& f) {
    const Game& g = ctx.game;
    putFixed(f.VisitorName, SideTeamRecord(ctx, 1).City);
    putFixed(f.HomeName, SideTeamRecord(ctx, 2).City);
    f.Period = static_cast<std::uint8_t>(std::clamp(g.clock.CurrentPeriod, 0, 255));
    f.SecondsLeft = static_cast<std::int16_t>(std::clamp(g.clock.PeriodSecondsLeft, -32768, 32767));
    f.Scores = {static_cast<std::uint8_t>(std::clamp(g.score.SideScores[1], 0, 255)),
                static_cast<std::uint8_t>(std::clamp(g.score.SideScores[2], 0, 255))};
    f.Marker = 99;
}

}  // namespace

void RecordFilmFrame(GameContext& ctx) {
    Game& g = ctx.game;
    ControlState& c = g.control;
    const int count = g.pbp.PbpLineCount;
    FilmFrame& first = nextFilmFrame(c);
    fillFrameHead(ctx, first);
    first.LineCount = static_cast<std::uint8_t>(std::clamp(count, 0, 255));
    putLines(c, first, g.pbp, 1, kFilmFrameLineCount);
    std::uint8_t before = 0;  // the side of the line before, as the frame keeps it
    for (int n = 1; n <= kFilmFrameLineCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        int side = g.pbp.PbpLineSides[i];
        if (n >= 2 && side == 0) side = before;
        before = static_cast<std::uint8_t>(side);
        first.LineSides[i - 1] = before;
    }
    if (count <= kFilmFrameLineCount) return;
    // Lines 31..50 follow in a second frame; lines past 50 are not filmed.
    FilmFrame& second = nextFilmFrame(c);
    fillFrameHead(ctx, second);
    second.LineCount = static_cast<std::uint8_t>(std::clamp(count - kFilmFrameLineCount, 0, 255));
    putLines(c, second, g.pbp, kFilmFrameLineCount + 1, 20);
    for (int n = 1; n <= 20; ++n) {
        const auto i = static_cast<std::size_t>(n + kFilmFrameLineCount);
        second.LineSides[static_cast<std::size_t>(n - 1)] = static_cast<std::uint8_t>(g.pbp.PbpLineSides[i]);
    }
}

void RebuildPlayTraceSummary(GameContext& ctx) {
    Game& g = ctx.game;
    std::string& s = g.control.PlayTraceSummary;
    s.clear();
    // The last five non-blank lines among 1..20, in play order, each followed by " / ".
    int first = 21;
    int taken = 0;
    for (int n = 20; n >= 1 && taken < 5; --n)
        if (g.pbp.PbpLines[static_cast<std::size_t>(n)].size() > 1 &&
            platform::TrimSpacesView(g.pbp.PbpLines[static_cast<std::size_t>(n)]).size() > 1) {
            first = n;
            ++taken;
        }
    for (int n = first; n <= 20; ++n) {
        if (g.pbp.PbpLines[static_cast<std::size_t>(n)].size() <= 1) continue;
        const std::string_view line = platform::TrimSpacesView(g.pbp.PbpLines[static_cast<std::size_t>(n)]);
        if (line.size() <= 1) continue;
        s.append(line);
        s.append(" / ");
    }
}

void AppendPbpReport(GameContext& ctx) {
    Game& g = ctx.game;
    ControlState& c = g.control;
    const std::string& header = g.pbp.PlayLogHeader;
    for (int n = 1; n <= g.pbp.EventSummaryCount; ++n) {
        if (c.GamePbpReportCount >= kPbpReportCapacity) {
            ++c.PbpReportOverflows;
            continue;
        }
        const std::string& previous = c.GamePbpReportLines[static_cast<std::size_t>(c.GamePbpReportCount)];
        std::string& line = c.GamePbpReportLines[static_cast<std::size_t>(++c.GamePbpReportCount)];
        line.clear();
        const std::string_view prevHead = std::string_view(previous).substr(0, kReportHeadCompared);
        const std::string_view head = std::string_view(header).substr(0, kReportHeadCompared);
        const bool newHead = n == 1 && (c.GamePbpReportCount == 1 || prevHead != head);
        if (newHead) {
            line = header;
            line.append(20, ' ');
            line.resize(kReportHeadWidth);
        } else {
            line.assign(kReportHeadWidth, ' ');
        }
        line.append(3, ' ');
        line.append(g.pbp.EventSummaryLines[static_cast<std::size_t>(n)]);
    }
    g.pbp.PlayLogHeader.clear();
    ++g.flow.PlayNumber;
}

void TidyPlayLines(PlayBuffers& pbp) {
    const int count = std::clamp(pbp.PbpLineCount, 0, kPbpLineCapacity);
    // Leading blanks go; a long line that repeats the one before it becomes a pause. A run of
    // repeats is compared as narrated, so every repeat after the first line of the run pauses;
    // walking back from the last line compares each with a line not yet turned into a pause.
    for (int n = 1; n <= count; ++n) {
        std::string& line = pbp.PbpLines[static_cast<std::size_t>(n)];
        const std::size_t lead = line.find_first_not_of(' ');
        line.erase(0, lead == std::string::npos ? line.size() : lead);
    }
    for (int n = count; n >= 2; --n) {
        std::string& line = pbp.PbpLines[static_cast<std::size_t>(n)];
        if (line.size() > kRepeatMinLength && line == pbp.PbpLines[static_cast<std::size_t>(n - 1)])
            line = "..";
    }
}

void PresenterService::ShowPlayResult(GameContext& ctx) {
    Game& g = ctx.game;
    // The next play's narration names no player twice across the stoppage: it reads the line
    // this play ends with (line 0 of a play without lines).
    const auto last = static_cast<std::size_t>(std::clamp(g.pbp.PbpLineCount, 0, kPbpLineCapacity));
    g.narration.PreviousPlayLastLine.assign(platform::TrimSpacesView(g.pbp.PbpLines[last]));
    TidyPlayLines(g.pbp);
    ReplacePlayLines(ctx);
    if (g.Sides.ResumePending) return;
    g.control.PresenterBusy = true;
    if (!normalMode(g)) {
        g.announce.GoalSpeechText.clear();
        g.announce.PenaltySpeechText.clear();
        g.announce.StoppageSpeechText.clear();
    }
    if (g.flow.PlayResult == Word::Goal) g.announce.PenaltySpeechText.clear();
    const bool computerGame = IsComputerSide(g.Sides, 1) && IsComputerSide(g.Sides, 2);
    if (computerGame && g.modes.FastMode == 0 && ctx.view.IsStartingLineupsVisible()) {
        // The watcher reads the starting lineups first; this play is neither shown nor filmed.
        ctx.wait.WaitUntil([&ctx] { return !ctx.view.IsStartingLineupsVisible(); });
        g.control.PresenterBusy = false;
        return;
    }
    g.control.PlayShowing = true;
    // A play entered by hand keeps its lines' blanks: its log lines up in columns.
    const bool entered = g.modes.ManualEntry && g.flow.PlaySituation != Word::Shootout;
    for (int n = 1; n <= g.pbp.PbpLineCount && !entered; ++n) {
        std::string& line = g.pbp.PbpLines[static_cast<std::size_t>(n)];
        const std::size_t end = line.find_last_not_of(' ');
        line.erase(end == std::string::npos ? 0 : end + 1);
    }
    g.participants.AutoDecision[0] = 0;
    g.Sides.FirstPlayRun = true;
    // Nobody watches a game between two computer sides unless the settings ask to.
    const bool watchComputer = ctx.setup != nullptr && ctx.setup->ViewComputerPlays != 0;
    if (computerGame && !watchComputer) g.modes.FastMode = 1;
    if (!g.start.NetClient) {
        RecordFilmFrame(ctx);
        // The trace is read on the game screen only, which a game in fast mode never shows.
        if (g.modes.FastMode == 1)
            g.control.PlayTraceSummary.clear();
        else
            RebuildPlayTraceSummary(ctx);
    }
    // The next play takes its start situation afresh; a faceoff sets it again for its own play.
    if (g.modes.FastMode == 1) forgetCallSituation(g);
    if (!normalMode(g)) {
        g.control.PlayShowing = false;
        g.pbp.ClearPlayLines();
        g.control.PresenterBusy = false;
        return;
    }
    AppendPbpReport(ctx);
    forgetCallSituation(g);
    g.control.PlayShowing = false;
    g.control.PresenterBusy = false;
}

}  // namespace engine
