/*
 * Carries a team's strategy between its game plan record and a plain struct of control values,
 * words those values for labels, and exports the plan as a file. LoadCoach and
 * StoreStrategyControls mirror each other field by field, so a change of encoding in one needs the
 * same change in the other. Both find the plan through load.CurrentTeam, which must be set first.
 * The text functions depend on their argument alone. ExportGamePlan works from the plan and never
 * sees the controls, so edits must be stored before they can reach the file.
 */
#include "team/strategy/TeamStrategy.h"

#include <cstdio>
#include <stdexcept>

#include "core/teamload/DefaultStrategy.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "team/exchange/CoachFiles.h"

namespace team {

namespace {

// Check boxes are stored as 1 and option buttons as 255. LoadCoach tests for non-zero, so it reads
// both as on.
std::uint8_t flag(bool on) { return on ? 1 : 0; }
// Option buttons store their Boolean value cut to a byte.
std::uint8_t optionByte(bool selected) { return selected ? 255 : 0; }
// Clamps instead of cutting: 300 becomes 255, and a list index of -1 (no selection) becomes 0,
// where a bare cast would give 255.
std::uint8_t byteOf(int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

}  // namespace

// Takes the controls by value and hands them back changed. Without a plan for the current team the
// caller gets its own values back untouched.
StrategyControls LoadCoach(core::TeamLoad& load, StrategyControls c) {
    core::GamePlanRecord* found = core::PlanOf(load.league, load.CurrentTeam);
    if (!found) return c;
    core::GamePlanRecord& plan = *found;
    c.FaceoffOption = plan.FaceoffOption;
    for (int p = 1; p <= 3; ++p)
        c.YankGoalieList[p] = plan.YankGoalieSettings[static_cast<std::size_t>(p - 1)];
    // The repairs go into the plan itself, not just into the returned controls, so later readers
    // of the plan in memory see them too.
    if (plan.ZoneEntry == 0) plan.ZoneEntry = 3;
    // A plan that never got its strategy gets the whole default one.
    if (plan.Forecheck == 0 || plan.PenaltyKillForecheck == 0) core::FillDefaultGamePlan(load);
    // Read after the default fill above, so a plan that was just filled shows its new values. A
    // system outside 1 to 3, such as 7, is shown as 0, the balanced one.
    c.OffenseOption = plan.OffensiveSystem >= 1 && plan.OffensiveSystem <= 3 ? plan.OffensiveSystem : 0;
    c.ZoneEntryScroll = plan.ZoneEntry;
    c.DontUseLineSpecificSettingsCheck = plan.IgnoreLineSpecific != 0;
    c.ForecheckScroll = plan.Forecheck;
    c.PKForecheckScroll = plan.PenaltyKillForecheck;
    c.dzDepthScroll = plan.DzDepth;
    c.PKdzDepthScroll = plan.PKDzDepth;
    c.dzAggressivenessScroll = plan.DzAggressiveness;
    // Checked on its own because the fill above depends on the two forecheck values only: a plan
    // with both of those set can still hold 0 here. The aggressiveness texts start at 1 too.
    if (plan.PKDzAggressiveness == 0) plan.PKDzAggressiveness = 1;
    c.PKdzAggressivenessScroll = plan.PKDzAggressiveness;
    // Some settings are reached by their byte offset in the plan's image instead of through a
    // member. Load and store must use the same offset constant for each of them.
    c.DontPullGoalieCheck = core::PlanImageByte(plan, core::kDontPullGoalieOffset) != 0;
    c.PullTrailingByTwoScroll = plan.PullTrailingByTwo;
    c.WaitForPossessionTrailingByTwo =
        core::PlanImageByte(plan, core::kWaitForPossessionTrailingByTwoOffset) != 0;
    c.PullTrailingByOneScroll = plan.PullTrailingByOne;
    c.WaitForPossessionTrailingByOne =
        core::PlanImageByte(plan, core::kWaitForPossessionTrailingByOneOffset) != 0;
    c.DefenseRosterCountList = plan.DefenceDressCode;
    c.BalancedMatchingOption = core::PlanImageByte(plan, core::kBalancedMatchingOffset) != 0;
    c.DefVsScoringOption = core::PlanImageByte(plan, core::kDefVsScoringMatchingOffset) != 0;
    c.RotateLinesOption = plan.RotateLines != 0;
    c.FillFromDepthOption = plan.FillFromDepth != 0;
    c.StartingFWDLineList = plan.StartingLine - 1;
    c.StartingDEFPairList = plan.StartingPair - 1;
    // These four bytes hold list indexes as they are, without the shift by one used for the
    // starting line and pair. The order is offensive zone forwards, offensive zone defence, then
    // the same two for the defensive zone.
    c.OffZoneFWDLineList = plan.ExtraUsageBytes[0];
    c.OffZoneDEFLineList = plan.ExtraUsageBytes[1];
    c.DefZoneFWDLineList = plan.ExtraUsageBytes[2];
    c.DefZoneDEFLineList = plan.ExtraUsageBytes[3];
    c.BreakoutScroll = plan.BreakoutBase;
    // The position in this list is the only link between a scroll bar and its plan field.
    // StoreStrategyControls writes indexes 0 to 7 back in the same order, the last two through
    // image offsets.
    c.BreakoutAdjScroll = {plan.BreakoutAdjHighPotential,
                           plan.BreakoutAdjLowPotential,
                           plan.BreakoutAdjLeading,
                           plan.BreakoutAdjTrailing,
                           plan.BreakoutAdjOvermatched,
                           plan.BreakoutAdjUndermatched,
                           core::PlanImageByte(plan, core::kBreakoutAdjForecheckLessTwoOffset),
                           core::PlanImageByte(plan, core::kBreakoutAdjForecheckMoreTwoOffset)};
    // The control arrays leave element 0 unused and run from 1 to 3, while the plan's arrays start
    // at 0, hence the i - 1.
    for (std::size_t i = 1; i <= 3; ++i) {
        c.IncreaseForecheckTrailingOneCheck[i] = plan.IncreaseTrailingByOne[i - 1] != 0;
        c.IncreaseForecheckTrailingTwoCheck[i] = plan.IncreaseTrailingByTwo[i - 1] != 0;
        c.DecreaseForecheckLeadingOneCheck[i] = plan.DecreaseLeadingByOne[i - 1] != 0;
        c.DecreaseForecheckLeadingTwoCheck[i] = plan.DecreaseLeadingByTwo[i - 1] != 0;
    }
    c.NeverMoreThanTwoCheck = plan.NeverMoreThanTwoForecheckers != 0;
    c.NeverLessThanOneCheck = plan.NeverLessThanOneForechecker != 0;
    c.NeverChangeByTwoCheck = plan.NeverChangeByMoreThanOne != 0;
    c.DontUseWhenHumanCoachedCheck = plan.KeepHumanTactics != 0;
    return c;
}

// Changes only the plan in memory and returns silently when the team has none. It does none of
// LoadCoach's repairs, so the values it is given are what the next load finds.
void StoreStrategyControls(core::TeamLoad& load, const StrategyControls& c) {
    core::GamePlanRecord* found = core::PlanOf(load.league, load.CurrentTeam);
    if (!found) return;
    core::GamePlanRecord& plan = *found;
    for (int p = 1; p <= 3; ++p)
        plan.YankGoalieSettings[static_cast<std::size_t>(p - 1)] = byteOf(c.YankGoalieList[p]);
    plan.FaceoffOption = c.FaceoffOption == 0 ? 0 : 1;
    plan.IgnoreLineSpecific = flag(c.DontUseLineSpecificSettingsCheck);
    plan.DefenceDressCode = byteOf(c.DefenseRosterCountList);
    // The same range test as in LoadCoach, so a value that is no known system is stored as 0 and
    // comes back as balanced.
    plan.OffensiveSystem = byteOf(c.OffenseOption >= 1 && c.OffenseOption <= 3 ? c.OffenseOption : 0);
    plan.ZoneEntry = byteOf(c.ZoneEntryScroll);
    // Neither forecheck value should be 0 here: LoadCoach takes a zero in either one as a plan
    // that never got a strategy and fills in the whole default plan. The 16-bit fields from here
    // on are cast without clamping, so the controls must keep their values within that range.
    plan.Forecheck = static_cast<std::int16_t>(c.ForecheckScroll);
    plan.PenaltyKillForecheck = static_cast<std::int16_t>(c.PKForecheckScroll);
    plan.DzDepth = static_cast<std::int16_t>(c.dzDepthScroll);
    plan.PKDzDepth = static_cast<std::int16_t>(c.PKdzDepthScroll);
    plan.DzAggressiveness = static_cast<std::int16_t>(c.dzAggressivenessScroll);
    plan.PKDzAggressiveness = static_cast<std::int16_t>(c.PKdzAggressivenessScroll);
    core::SetPlanImageByte(plan, core::kDontPullGoalieOffset, flag(c.DontPullGoalieCheck));
    plan.PullTrailingByTwo = static_cast<std::int16_t>(c.PullTrailingByTwoScroll);
    core::SetPlanImageByte(plan, core::kWaitForPossessionTrailingByTwoOffset,
                           flag(c.WaitForPossessionTrailingByTwo));
    plan.PullTrailingByOne = static_cast<std::int16_t>(c.PullTrailingByOneScroll);
    core::SetPlanImageByte(plan, core::kWaitForPossessionTrailingByOneOffset,
                           flag(c.WaitForPossessionTrailingByOne));
    // The two matching options go through image offsets, while rotate and fill below have members
    // of their own. All four use the option button encoding.
    core::SetPlanImageByte(plan, core::kBalancedMatchingOffset, optionByte(c.BalancedMatchingOption));
    core::SetPlanImageByte(plan, core::kDefVsScoringMatchingOffset, optionByte(c.DefVsScoringOption));
    plan.RotateLines = optionByte(c.RotateLinesOption);
    plan.FillFromDepth = optionByte(c.FillFromDepthOption);
    // The shift back to counting from 1: item 2 is stored as 3, and no selection (-1) as 0, which
    // loads as -1 again.
    plan.StartingLine = byteOf(c.StartingFWDLineList + 1);
    plan.StartingPair = byteOf(c.StartingDEFPairList + 1);
    // No shift here, so no selection and item 0 are both stored as 0, and both load as item 0.
    plan.ExtraUsageBytes = {byteOf(c.OffZoneFWDLineList), byteOf(c.OffZoneDEFLineList),
                            byteOf(c.DefZoneFWDLineList), byteOf(c.DefZoneDEFLineList)};
    plan.BreakoutBase = byteOf(c.BreakoutScroll);
    plan.BreakoutAdjHighPotential = byteOf(c.BreakoutAdjScroll[0]);
    plan.BreakoutAdjLowPotential = byteOf(c.BreakoutAdjScroll[1]);
    plan.BreakoutAdjLeading = byteOf(c.BreakoutAdjScroll[2]);
    plan.BreakoutAdjTrailing = byteOf(c.BreakoutAdjScroll[3]);
    plan.BreakoutAdjOvermatched = byteOf(c.BreakoutAdjScroll[4]);
    plan.BreakoutAdjUndermatched = byteOf(c.BreakoutAdjScroll[5]);
    core::SetPlanImageByte(plan, core::kBreakoutAdjForecheckLessTwoOffset, byteOf(c.BreakoutAdjScroll[6]));
    core::SetPlanImageByte(plan, core::kBreakoutAdjForecheckMoreTwoOffset, byteOf(c.BreakoutAdjScroll[7]));
    // Writes elements 1 to 3 of each control array into plan elements 0 to 2, the reverse of the
    // loop in LoadCoach.
    for (std::size_t i = 1; i <= 3; ++i) {
        plan.IncreaseTrailingByOne[i - 1] = flag(c.IncreaseForecheckTrailingOneCheck[i]);
        plan.IncreaseTrailingByTwo[i - 1] = flag(c.IncreaseForecheckTrailingTwoCheck[i]);
        plan.DecreaseLeadingByOne[i - 1] = flag(c.DecreaseForecheckLeadingOneCheck[i]);
        plan.DecreaseLeadingByTwo[i - 1] = flag(c.DecreaseForecheckLeadingTwoCheck[i]);
    }
    plan.NeverMoreThanTwoForecheckers = flag(c.NeverMoreThanTwoCheck);
    plan.NeverLessThanOneForechecker = flag(c.NeverLessThanOneCheck);
    plan.NeverChangeByMoreThanOne = flag(c.NeverChangeByTwoCheck);
    plan.KeepHumanTactics = flag(c.DontUseWhenHumanCoachedCheck);
}

// The values are matched to the struct by position, and all its fields are int, so swapping two
// would still compile. Aggressiveness comes before depth here, unlike in the load and store code
// above.
SideStrategyValues SideStrategyValuesOf(const core::GamePlanRecord& plan) {
    return {plan.OffensiveSystem,  plan.ZoneEntry,          plan.Forecheck, plan.PenaltyKillForecheck,
            plan.DzAggressiveness, plan.PKDzAggressiveness, plan.DzDepth,   plan.PKDzDepth};
}

// --- texts ---

std::string OffenseSystemText(int option) {
    // The default covers 0 as well as unknown values, which matches how load and store reduce them
    // to 0.
    switch (option) {
        case 1:
            return "Higher chance of outside shots being open.  An extra forward is often located outside, "
                   "with another forward likely in the screen position.  More plays begin at the point.  "
                   "Lower chance of inside and mid range shots being open.  Slightly higher potential on "
                   "turnovers.";
        case 2:
            return "Plays are more likely to begin behind the net.  Forwards in mid and inside positions are "
                   "more likely to be open.  Point opportunities are less likely to be available.  Higher "
                   "potential on turnovers.";
        case 3:
            return "A conservative, defensive minded system.  Fewer players are open for shots.  Turnovers "
                   "result in lower potential.";
        default:
            return "A balanced offensive system.";
    }
}

std::string ZoneEntryText(int value) {
    // The middle value 3 has no case of its own. It shares the balanced text with every value
    // outside 1 to 5.
    switch (value) {
        case 1:
            return "Fewer neutral zone turnovers and shot opportunities.";
        case 2:
            return "Slightly fewer neutral zone turnovers and shot opportunities";
        case 4:
            return "Slightly more neutral zone turnovers and shot opportunities.";
        case 5:
            return "More neutral zone turnovers and shot opportunities.";
        default:
            return "Balanced zone entry.";
    }
}

namespace {
// Scroll values count from 1, so value 1 takes the first text and value 7 the seventh. The upper
// bound is the length of the list passed in, which means that adding a text also widens the
// accepted range. Anything outside gives an empty optional, which tells the caller to leave its
// label alone.
std::optional<std::string> pick(int value, std::initializer_list<const char*> texts) {
    if (value < 1 || value > static_cast<int>(texts.size())) return std::nullopt;
    return std::string(*(texts.begin() + (value - 1)));
}
}  // namespace

// Seven steps, parallel to those of ForecheckText below. The value is a step and not a number of
// forecheckers: 4 reads "1-2" here and "balanced" there. Both lists must keep the same length and
// order.
std::optional<std::string> ForecheckLabelText(int value) {
    return pick(value, {"Forecheck: 0", "Forecheck: 0-1", "Forecheck: 1", "Forecheck: 1-2", "Forecheck: 2",
                        "Forecheck: 2-3", "Forecheck: 3"});
}
std::optional<std::string> ForecheckText(int value) {
    return pick(value, {"0 forecheckers used (very conservative).", "0-1 forecheckers used (conservative).",
                        "1 forechecker used (slightly conservative).", "1 to 2 forecheckers used (balanced).",
                        "2 forecheckers used (slightly aggressive).",
                        "2 to 3 forecheckers used (aggressive).", "3 forecheckers used (very aggressive)."});
}
// The penalty kill has three steps, again counted from 1, so value 1 means no forecheckers. That
// leaves 0 free as the mark of an unset plan.
std::optional<std::string> PKForecheckLabelText(int value) {
    return pick(value, {"Penalty Kill: 0", "Penalty Kill: 1", "Penalty Kill: 2"});
}
std::optional<std::string> PKForecheckText(int value) {
    return pick(value, {"0 forecheckers used on the penalty kill(standard).",
                        "1 forechecker used on the penalty kill(aggressive).",
                        "2 forecheckers used (very aggressive)."});
}
// The middle step 3 is the average. Lower values give up point shots, higher ones inside and mid
// range shots.
std::optional<std::string> DzDepthText(int value) {
    return pick(value, {"Allow more point shots and fewer inside/mid range shots.",
                        "Allow slightly more point shots and fewer inside/mid range shots.", "Average depth.",
                        "Allow slightly more inside/mid range shots and fewer point shots.",
                        "Allow more inside/mid range shots and fewer point shots."});
}
std::optional<std::string> DzAggressivenessText(int value) {
    return pick(value,
                {"Lower opponent shooting %. Lower potential turnovers.",
                 "Slightly lower opponent shooting %. Lower potential turnovers.", "Average aggressiveness.",
                 "Slightly higher opponent shooting %. Higher potential turnovers.",
                 "Higher opponent shooting %. Higher potential turnovers."});
}

// Formats seconds as a clock, leaving out a zero minute and padding the seconds: 125 gives "Under
// 2:05", 60 gives "Under 1:00" and 40 gives "Under :40". The argument must not be negative, since
// the padding test looks only for values below 10.
std::string PullGoalieText(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    std::string text = "Under ";
    if (minutes != 0) text += std::to_string(minutes);
    text += ":";
    if (rest < 10) text += "0";
    return text + std::to_string(rest);
}

// --- export ---

std::string ExportFileName(const std::string& teamName, int month, int day, int year) {
    // Ten characters and the terminator fit easily, and snprintf cuts anything longer to the
    // buffer. Month 3 and day 7 come out as 03-07.
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", month, day, year);
    // The team's name is record text; the file on disk is named in UTF-8.
    return platform::recordTextFileName(teamName) + " " + date + " Hockey.coa";
}

std::filesystem::path ExportGamePlan(core::TeamLoad& load, const std::string& name,
                                     const std::filesystem::path& folder) {
    // Checked before anything is changed. A team without a plan raises the same exception type as
    // a bad file name.
    if (!core::PlanOf(load.league, load.CurrentTeam))
        throw std::invalid_argument("no game plan for team " + std::to_string(load.CurrentTeam));
    // The players' own lineup settings travel in the plan; the team is on whichever side holds it.
    const int keptSide = load.CurrentSide;
    // Searches only when the current side does not already hold the team. IsGameSide is tested
    // first because CurrentSide is then used as an index. The loop has no break, so if several
    // sides hold the team the highest one is taken, and if none does CurrentSide stays as it was.
    if (!core::IsGameSide(load.CurrentSide) ||
        load.sides.SideTeam[static_cast<std::size_t>(load.CurrentSide)] != load.CurrentTeam)
        for (int side = 1; side <= core::kSideCount; ++side)
            if (load.sides.SideTeam[static_cast<std::size_t>(side)] == load.CurrentTeam)
                load.CurrentSide = side;
    BuildExportCoach(load);
    // The side was switched only for the build step. Putting it back before the write means that a
    // write that throws leaves the caller's side as it was.
    load.CurrentSide = keptSide;
    // The name comes from the team's name: it must stay one file inside the folder.
    return WriteCoachFile(folder.empty() ? load.league.LeagueFolder : folder, name,
                          *core::PlanOf(load.league, load.CurrentTeam));
}

}  // namespace team
