// The play log of the game and the head of each play: the fixed-width records the box score
// keeps and the network sends, and the short head the presenter puts before a play's lines.
#include <cstdio>
#include <string_view>

#include "engine/narration/NarrationLines.h"
#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace play;

namespace frame {

// The line has to be opened first, since opening yields the index by which its text is found. The
// caller writes through the returned reference.
std::string& NewLine(GameContext& ctx, int side, int kind) {
    return narration::Line(ctx, narration::OpenLine(ctx, side, kind));
}

void SetLastLineSide(GameContext& ctx, int side) {
    // Lines are counted from 1, so a count of zero means there is no line to mark and the call
    // does nothing.
    const int n = ctx.game.pbp.PbpLineCount;
    if (n >= 1) ctx.game.pbp.PbpLineSides[static_cast<std::size_t>(n)] = side;
}

}  // namespace frame

// Fills what all entries share and returns the index, so that the caller can add kind and text to
// the same entry.
int OpenPlayLogEntry(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int D = OtherSide(P);
    const int n = g.log.NextPlayLogIndex();
    PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(n)];
    // The place may hold an older entry; without this reset, fields the caller does not fill would
    // keep their old contents.
    e = PlayLogEntry{};
    e.Period = platform::ClampByte(g.clock.CurrentPeriod);
    e.Clock = "-----";
    e.Team = narration::TeamAbbreviation(ctx, P);
    std::string_view strength = "EV";
    if (g.ice.SkatersOnIce[D] < g.ice.SkatersOnIce[P]) strength = "PP";
    if (g.ice.SkatersOnIce[P] < g.ice.SkatersOnIce[D]) strength = "PK";
    // This test comes last because an empty net outranks the skater count: four against five is
    // first PK, then EN if the defending side's extra attacker is on. The product is 1 only when
    // both marks are 1.
    if (g.ice.ExtraAttacker[D] * g.ice.ExtraAttackerOnIce[D] == 1) strength = "EN";
    e.Strength = strength;
    return n;
}

void BuildPlayLogHeader(GameContext& ctx) {
    Game& g = ctx.game;
    char period[8];
    std::snprintf(period, sizeof period, " %d", g.clock.CurrentPeriod);
    // Keeping the last two characters gives a fixed width: period 3 becomes a space and 3, period
    // 12 becomes 12.
    const std::string_view periodText = std::string_view(period).substr(std::string_view(period).size() - 2);

    const int left = g.clock.PeriodSecondsLeft < 0 ? 0 : g.clock.PeriodSecondsLeft;
    const int minutes = left / 60;
    const int seconds = left - 60 * minutes;
    char clock[24];
    // 754 seconds print as 12:34; under a minute the tenths are shown instead, so 7 seconds and 4
    // tenths print as 07.4.
    if (minutes >= 1)
        std::snprintf(clock, sizeof clock, "%d:%02d", minutes, seconds);
    else
        std::snprintf(clock, sizeof clock, "%02d.%d", seconds, g.clock.ClockTenths);
    std::string_view clockText = clock;
    // One leading zero goes, so 07.4 reads 7.4 while 00.3 keeps a digit before the point.
    if (clockText.size() > 1 && clockText.front() == '0') clockText.remove_prefix(1);

    char zone = ' ';
    switch (g.flow.PlaySituation) {
        case Word::DefenseZone:
            zone = 'D';
            break;
        case Word::NeutralZone:
            zone = 'N';
            break;
        case Word::OffenseZone:
        case Word::OffenseShooter:
        case Word::Rush:
            zone = 'O';
            break;
        case Word::PenaltyShot:
            zone = 'P';
            break;
        case Word::Shootout:
            zone = 'S';
            break;
        default:
            break;
    }

    const std::string_view abbreviation =
        narration::TeamAbbreviation(ctx, ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1);
    // The widths serve as precisions below. They keep the columns fixed and tell snprintf where
    // each view ends, since a string_view need not end in a null character.
    const int clockWidth = static_cast<int>(clockText.size() < 6 ? clockText.size() : 6);
    const int teamWidth = static_cast<int>(abbreviation.size() < 3 ? abbreviation.size() : 3);
    char head[96];
    std::snprintf(head, sizeof head, "%.2s %6.*s  %-3.*s   %c    %d-%d  ", periodText.data(), clockWidth,
                  clockText.data(), teamWidth, abbreviation.data(), zone, g.ice.SkatersOnIce[1],
                  g.ice.SkatersOnIce[2]);
    g.pbp.PlayLogHeader.assign(head);
}

void WriteResultLogEntry(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    const Word r = g.flow.PlayResult;
    const bool shot = r == Word::Miss || r == Word::Save || r == Word::ClearSave || r == Word::Goal ||
                      r == Word::ClearGoal || r == Word::Block;
    if (!shot && !frame::IsTurnover(r)) return;
    // The name must be set before the entry is written, because the texts below read it through a
    // reference.
    g.ice.ActingPlayerName = frame::NameOf(g, g.flow.PuckSide, g.ice.ActingSlot);
    const int n = OpenPlayLogEntry(ctx);
    // Remembered so that the branch of a turnover can complete this entry later.
    rs.CurrentLogEntry = n;
    PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(n)];
    const std::string& shooter = g.ice.ActingPlayerName;
    std::string& work = g.narration.WorkText;
    switch (r) {
        case Word::Miss:
            e.SetKind(PlayLogKind::Shot);
            narration::Set(work, shooter, "(miss)");
            e.Text = work;
            break;
        case Word::Save:
        case Word::ClearSave:
            e.SetKind(PlayLogKind::Shot);
            narration::Set(work, shooter, "(save-", g.incident.DefendingGoalieName, ")");
            e.Text = work;
            break;
        case Word::Block:
            e.SetKind(PlayLogKind::Shot);
            // A block is credited to the side that made it, so the team set by OpenPlayLogEntry is
            // replaced, while the text still names the shooter.
            e.Team = narration::TeamAbbreviation(ctx, OtherSide(g.flow.PuckSide));
            e.Text = shooter;
            break;
        case Word::Goal:
        case Word::ClearGoal:
            e.SetKind(PlayLogKind::Goal);
            e.Text = shooter;
            break;
        default:
            break;  // a turnover: its branch fills the kind and the text
    }
}

}  // namespace engine
