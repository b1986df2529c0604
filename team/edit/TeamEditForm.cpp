/*
 * Moves a team's data between its stored records and the editor's text boxes, and checks the boxes
 * before a save. TeamEditFormOf builds the boxes, and both CheckTeamForm and the storing code
 * compare a filled form with what the records hold, so an untouched text box is neither refused
 * nor rewritten. The save functions don't run the check themselves: a caller that wants refusals
 * calls CheckTeamForm before SaveTeamEditor. SaveTeamOnSwitch shares the helpers for records and
 * other names but has its own rules for blank names. The remaining functions repair or change
 * single settings in memory, and the caller has to save them.
 */
#include "team/edit/TeamEditForm.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "core/records/PlayerFile.h"
#include "core/settings/ArenaSounds.h"
#include "core/teamload/SaveTeam.h"
#include "platform/FormFields.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/Text1252.h"

namespace team {

namespace {

// Trims before cutting, so leading blanks don't use up the width. The cut itself can leave a blank
// at the end: "AB CD" at width 3 gives "AB ". A box of blanks gives an empty string.
std::string fit(const std::string& text, std::size_t width) {
    std::string t = platform::TrimSpaces(text);
    if (t.size() > width) t.resize(width);
    return t;
}

// A name box still showing the stored name keeps the field's bytes.
bool nameEdited(const std::string& box, const std::string& field) {
    // Both sides are trimmed, so a stored "Boston   " and a box "Boston" count as equal and the
    // padding in the field survives. Adding only outer blanks is no edit either.
    return platform::TrimSpaces(box) != platform::TrimSpaces(field);
}

// The record value setters in box order: wins, losses, ties, overtime losses, goals for, against.
using Setter = std::function<bool(long long)>;

// The setter holds a reference to the field, so it must not outlive the record. storeRecords
// builds and uses its setters within one call.
template <class T>
Setter setterFor(T& field) {
    return [&field](long long v) {
        // Tested before the cast, which would wrap: in an unsigned 8-bit field 300 would become
        // 44. The lower end is not tested here, so callers must drop negative numbers first, as
        // storeRecords does.
        if (v > std::numeric_limits<T>::max()) return false;
        field = static_cast<T>(v);
        return true;
    };
}

// The twelve record boxes: a number of 0 or more that fits its field is stored, halves to even.
// A box still showing the stored value, an empty box and a text that is no number store nothing.
void storeRecords(const TeamEditForm& f, core::TeamRecord& t, core::GamePlanRecord& plan) {
    // Taken before any setter runs, so every box is compared with the value stored before this
    // save.
    const TeamEditForm shown = TeamEditFormOf(t, plan);
    // Rows and columns must follow the order TeamEditFormOf uses for Records, or a box would be
    // compared with one field and stored in another. The real goals live in the game plan, the
    // replay goals in the team record.
    const std::array<std::array<Setter, 6>, 2> setters{{
        {setterFor(t.RealWins), setterFor(t.RealLosses), setterFor(t.RealTies),
         setterFor(t.RealOvertimeLosses), setterFor(plan.RealGoalsFor), setterFor(plan.RealGoalsAgainst)},
        {setterFor(t.ReplayWins), setterFor(t.ReplayLosses), setterFor(t.ReplayTies),
         setterFor(t.ReplayOvertimeLosses), setterFor(t.ReplayGoalsFor()), setterFor(t.ReplayGoalsAgainst())},
    }};
    for (std::size_t kind = 0; kind < 2; ++kind)
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string text = platform::TrimSpaces(f.Records[kind][i]);
            if (text.empty() || text == shown.Records[kind][i]) continue;
            // The number is read as a fraction and rounded only when stored. The sign is tested
            // before that, so -0.4 is dropped instead of rounding to 0.
            const std::optional<double> v = platform::CheckedNumber(text);
            if (!v || *v < 0) continue;
            // 2.5 is stored as 2 and 3.5 as 4. The setter's result is ignored: a number too large
            // for its field simply leaves the old value.
            setters[kind][i](platform::RoundHalfEven(*v));
        }
}

// The other names: a blank box keeps the stored name, the editor cannot clear one.
void storeAka(const TeamEditForm& f, core::TeamRecord& t) {
    for (std::size_t i = 0; i < 3; ++i) {
        // Only trailing blanks go, so a leading blank is stored and counts toward the three
        // characters: " ABC" becomes " AB".
        const std::string aka = platform::TrimTrailingSpaces(f.Aka[i]);
        if (!aka.empty() && nameEdited(aka, t.AlsoKnownAs[i])) t.AlsoKnownAs[i] = aka.substr(0, 3);
    }
}

}  // namespace

// These strings are also the baseline for deciding whether a box was edited. A change to the
// trimming or number format here changes what CheckTeamForm and storeRecords treat as untouched.
TeamEditForm TeamEditFormOf(const core::TeamRecord& t, const core::GamePlanRecord& plan) {
    TeamEditForm f;
    f.City = platform::TrimSpaces(t.City);
    f.Nickname = platform::TrimSpaces(t.Nickname);
    f.AlternateNickname = platform::TrimSpaces(plan.AlternateNickname);
    f.Abbreviation = platform::TrimSpaces(t.Abbreviation);
    f.Coach = platform::TrimSpaces(t.CoachName);
    f.Email = platform::TrimSpaces(t.Email);
    f.Arena = platform::TrimSpaces(t.Arena);
    // A stored zone above 3 shows as 0. ApplyTeamEdits has no "unchanged" test for the zone, so
    // saving such a form also writes the 0.
    f.TimeZone = t.TimeZone <= 3 ? t.TimeZone : 0;
    f.Anthem = t.AnthemIndex;
    for (std::size_t i = 0; i < 3; ++i) f.Aka[i] = platform::TrimSpaces(t.AlsoKnownAs[i]);
    const long long real[6] = {t.RealWins,           t.RealLosses,      t.RealTies,
                               t.RealOvertimeLosses, plan.RealGoalsFor, plan.RealGoalsAgainst};
    const long long replay[6] = {t.ReplayWins,           t.ReplayLosses,     t.ReplayTies,
                                 t.ReplayOvertimeLosses, t.ReplayGoalsFor(), t.ReplayGoalsAgainst()};
    for (std::size_t i = 0; i < 6; ++i) {
        f.Records[0][i] = std::to_string(real[i]);
        f.Records[1][i] = std::to_string(replay[i]);
    }
    return f;
}

// Cuts a long name to its width instead of refusing it. The widths here must stay equal to kWidths
// in CheckTeamForm, or a name that passed the check could be stored shortened.
void ApplyTeamNames(const TeamEditForm& f, core::TeamRecord& t, core::GamePlanRecord& plan) {
    // With `needed` false, an emptied box clears its field: an emptied coach box differs from the
    // stored coach, and fit then returns an empty string.
    const auto store = [](const std::string& box, std::string& field, std::size_t width, bool needed) {
        // A team's city, nickname and abbreviation are never emptied (the window refuses that).
        if (!nameEdited(box, field) || (needed && platform::TrimSpaces(box).empty())) return;
        field = fit(box, width);
    };
    store(f.City, t.City, 20, true);
    store(f.Nickname, t.Nickname, 20, true);
    store(f.AlternateNickname, plan.AlternateNickname, 20, false);
    store(f.Abbreviation, t.Abbreviation, 3, true);
    store(f.Coach, t.CoachName, 41, false);
    store(f.Email, t.Email, 50, false);
    store(f.Arena, t.Arena, 30, false);
}

std::string TeamEditBoxLabel(int field) {
    static constexpr const char* kNames[] = {"City",  "Nickname", "Alternate", "Abbreviation", "Coach",
                                             "Email", "Arena",    "AKA 1",     "AKA 2",        "AKA 3"};
    static constexpr const char* kColumns[] = {"W", "L", "T", "OL", "GF", "GA"};
    if (field >= 0 && field < kTeamRecordBoxes) return kNames[field];
    // Field 17 gives box 7, which is in the second row at column 1: "Replay L". Numbers outside
    // 0..21 get an empty label.
    const int box = field - kTeamRecordBoxes;
    if (box < 0 || box >= 12) return "";
    return std::string(box < 6 ? "Real " : "Replay ") + kColumns[box % 6];
}

int TeamRecordBoxMost(int column) { return column < 4 ? 99 : 999; }

// The loop index serves as box number, as index into names and kWidths, and as label number, so
// these must keep one order. The three other names, time zone and anthem are not checked here.
std::optional<platform::FieldRefusal> CheckTeamForm(const TeamEditForm& f, const core::TeamRecord& t,
                                                    const core::GamePlanRecord& plan) {
    platform::FieldCheck check;
    const TeamEditForm shown = TeamEditFormOf(t, plan);
    // The names in the form's order, each to its field's width; a box left as shown is the
    // record's own and is not checked again.
    const std::pair<const std::string*, const std::string*> names[] = {
        {&f.City, &shown.City},
        {&f.Nickname, &shown.Nickname},
        {&f.AlternateNickname, &shown.AlternateNickname},
        {&f.Abbreviation, &shown.Abbreviation},
        {&f.Coach, &shown.Coach},
        {&f.Email, &shown.Email},
        {&f.Arena, &shown.Arena}};
    static constexpr std::size_t kWidths[] = {20, 20, 20, 3, 41, 50, 30};
    for (int box = 0; box < 7; ++box) {
        const std::string& typed = *names[box].first;
        // The shown text is already trimmed, so only the typed one needs trimming.
        if (platform::TrimSpaces(typed) == *names[box].second) continue;
        const std::string label = TeamEditBoxLabel(box);
        // Once the width test fails, the other tests for this box are skipped. Alternate nickname,
        // coach and arena get no test beyond the width.
        if (!check.fits(box, label, typed, kWidths[box])) continue;
        if (box == kTeamCityBox || box == kTeamNicknameBox || box == kTeamAbbreviationBox)
            check.name(box, label, typed, *names[box].second);
        if (box == kTeamEmailBox) check.mailAddress(box, label, typed);
    }
    for (std::size_t kind = 0; kind < 2; ++kind)
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string& text = f.Records[kind][i];
            // A stored value above the box's most passes while it is untouched, for example 150
            // wins. It is tested against 99 only once the text changes.
            if (platform::TrimSpaces(text) == shown.Records[kind][i]) continue;
            // Replay ties, kind 1 and column 2, give 10 + 6 + 2 = 18.
            const int field = TeamRecordBox(static_cast<int>(kind), static_cast<int>(i));
            // The boxes show a 0 as "0": an emptied box holds no number and is refused as one.
            check.numberIn(field, TeamEditBoxLabel(field), text, 0, TeamRecordBoxMost(static_cast<int>(i)),
                           -1);
        }
    return check.refusal();
}

void ApplyTeamEdits(const TeamEditForm& f, core::TeamRecord& t, core::GamePlanRecord& plan) {
    ApplyTeamNames(f, t, plan);
    // -1 means no line is picked. Without this test the cast would store it as 255.
    if (f.TimeZone >= 0) t.TimeZone = static_cast<std::uint8_t>(f.TimeZone);
    if (f.Anthem >= 0) t.AnthemIndex = static_cast<std::uint8_t>(f.Anthem);
    storeAka(f, t);
    storeRecords(f, t, plan);
    // Runs after the names are stored, so a city typed in this same save activates the slot. A
    // slot without a city keeps its Active value; nothing here switches one off.
    if (!platform::TrimTrailingSpaces(t.City).empty()) t.Active = 1;
}

void SaveTeamEditor(const TeamEditForm& f, core::League& league, int team) {
    const bool inTable = team >= 1 && team <= core::kMaxTeams;
    // A team number out of range falls back to entry 0, which takes the edits in memory. The
    // return below then keeps it from being written to file.
    const auto at = static_cast<std::size_t>(inTable ? team : 0);
    ApplyTeamEdits(f, league.Teams.at(at), league.Plans.at(at));
    if (!inTable) return;
    // A league load leaves the sounds table empty until a team is loaded; the record read
    // back keeps Ok from blanking the team's arena sounds on file.
    if (league.TeamSounds.size() <= at) league.TeamSounds.resize(core::kTeamTableSize);
    if (league.TeamSounds[at].raw.empty())
        league.TeamSounds[at] = core::readTeamSounds(league.LeagueFolder, team);
    // Comes last, so the files receive both the applied boxes and the sounds record read back
    // above.
    core::WriteTeamFiles(league, team);
}

void SaveTeamOnSwitch(const TeamEditForm& f, core::TeamLoad& load) {
    if (load.CurrentTeam < 1 || load.CurrentTeam > core::kMaxTeams) return;
    const auto at = static_cast<std::size_t>(load.CurrentTeam);
    core::TeamRecord& t = load.league.Teams.at(at);
    core::GamePlanRecord& plan = load.league.Plans.at(at);
    plan.FontMarker = 123;
    // Names the user emptied keep their stored value when walking from team to team.
    const auto keepUnlessBlank = [](const std::string& box, std::string& field, std::size_t width) {
        // Unlike fit, this keeps leading blanks: "  Boston" is stored with both. The blank test is
        // separate, so an emptied box leaves the field alone.
        const std::string v = platform::TrimTrailingSpaces(box);
        if (nameEdited(box, field) && !platform::TrimSpaces(v).empty())
            field = v.substr(0, std::min(width, v.size()));
    };
    keepUnlessBlank(f.City, t.City, 20);
    keepUnlessBlank(f.Nickname, t.Nickname, 20);
    keepUnlessBlank(f.AlternateNickname, plan.AlternateNickname, 20);
    keepUnlessBlank(f.Abbreviation, t.Abbreviation, 3);
    // Coach, e-mail and arena may be cleared, so a blank box empties the field here.
    const auto store = [](const std::string& box, std::string& field, std::size_t width) {
        if (nameEdited(box, field)) field = fit(box, width);
    };
    store(f.Coach, t.CoachName, 41);
    store(f.Email, t.Email, 50);
    store(f.Arena, t.Arena, 30);
    storeAka(f, t);
    if (f.Anthem >= 0) t.AnthemIndex = static_cast<std::uint8_t>(f.Anthem);
    if (f.TimeZone >= 0) t.TimeZone = static_cast<std::uint8_t>(f.TimeZone);
    storeRecords(f, t, plan);
    if (t.ScheduleStrength > 10) t.ScheduleStrength = 0;
    // Must follow the storing of the abbreviation, so that players get the new one, and precede
    // SaveTeam, so that their change is saved too.
    FillBlankOriginalTeams(load);
    t.Active = 1;
    core::SaveTeam(load);
}

void FillBlankOriginalTeams(core::TeamLoad& load) {
    if (load.CurrentTeam < 1 || load.CurrentTeam > core::kMaxTeams || !core::IsGameSide(load.CurrentSide))
        return;
    const core::TeamRecord& t = load.league.Teams.at(static_cast<std::size_t>(load.CurrentTeam));
    // With a blank abbreviation there is nothing useful to copy, and the players stay as they are.
    if (platform::TrimSpaces(t.Abbreviation).empty()) return;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        core::PlayerRecord& p =
            load.sides
                .SidePlayers[static_cast<std::size_t>(load.CurrentSide)][static_cast<std::size_t>(slot)];
        if (platform::TrimSpaces(p.OriginalTeam).empty()) p.OriginalTeam = t.Abbreviation;
    }
}

std::vector<int> TeamListOrder(const core::TeamTable& teams) {
    std::vector<int> order;
    // The second bound keeps a table shorter than the highest team number from being read past its
    // end.
    for (int team = 1; team <= core::kMaxTeams && team < static_cast<int>(teams.size()); ++team)
        if (teams[static_cast<std::size_t>(team)].Active == 1) order.push_back(team);
    // The stored field is compared with its trailing blanks, byte by byte as unsigned codes.
    const auto padded = [&teams](int team) {
        std::string c = teams[static_cast<std::size_t>(team)].City;
        // Pads short names and cuts long ones, so "Boston" and "Boston  " compare as equal.
        c.resize(20, ' ');
        return c;
    };
    // Stable, so teams with the same city stay in number order: 4 comes before 9.
    std::stable_sort(order.begin(), order.end(),
                     [&padded](int a, int b) { return platform::CompareAsRead(padded(a), padded(b)) < 0; });
    return order;
}

// Repairs the records in memory only; nothing is written until a later save.
void PrepareTeamDisplay(core::TeamLoad& load) {
    if (load.CurrentTeam < 1 || load.CurrentTeam > core::kMaxTeams) return;
    const auto at = static_cast<std::size_t>(load.CurrentTeam);
    core::TeamRecord& t = load.league.Teams.at(at);
    if (t.TimeZone > 3) t.TimeZone = 0;
    if (t.ScheduleStrength > 10) t.ScheduleStrength = 0;
    // 16777215 is 0xFFFFFF, white. Inactive slots keep their zero colours.
    if (t.Active == 1 && t.HomeForeColor == 0 && t.HomeBackColor == 0) t.HomeBackColor = 16777215;
    // The table grows before the reference below is taken, because a resize can move its elements
    // and leave the reference dangling.
    if (load.league.TeamSounds.size() <= at) load.league.TeamSounds.resize(core::kTeamTableSize);
    core::TeamSoundsRecord& sounds = load.league.TeamSounds[at];
    if (!sounds.isSetUp()) {
        sounds.SoundsMark = core::TeamSoundsRecord::kSetUpMark;
        core::CopyDefaultArenaSounds(load);
    }
}

bool UseAsBaseYear(core::TeamRecord& team, const core::EraTable& era, int year) {
    // The range test has to precede the table lookup. Either average being zero also refuses the
    // year, before the team is touched.
    if (year < core::EraTable::kFirstYear || year > core::EraTable::kLastFileYear) return false;
    const core::EraRecord& e = era.forYear(year);
    if (e.ProGames == 0 || e.ProGoalsPerGame == 0) return false;
    team.SeasonYear = static_cast<std::int16_t>(year);
    return true;
}

// Stores the year without checking it, so callers should pass one that UseAsBaseYear has accepted.
void SetSidePlayersBaseYear(core::GameSides& sides, int side, int year) {
    if (!core::IsGameSide(side)) return;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)].BaseYear =
            static_cast<std::int16_t>(year);
}

void SetScheduleStrength(core::TeamLoad& load, int value) {
    // An out-of-range value is rejected before anything changes. After that the team is updated
    // even when no valid side is loaded; only the players are then skipped.
    if (load.CurrentTeam < 1 || load.CurrentTeam > core::kMaxTeams || value < 0 || value > 10) return;
    load.league.Teams.at(static_cast<std::size_t>(load.CurrentTeam)).ScheduleStrength =
        static_cast<std::uint8_t>(value);
    if (!core::IsGameSide(load.CurrentSide)) return;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        load.sides.SidePlayers[static_cast<std::size_t>(load.CurrentSide)][static_cast<std::size_t>(slot)]
            .ScheduleStrength = static_cast<std::uint8_t>(value);
}

std::optional<std::string> CheckAbbreviation(const std::string& text, const std::string& storedCity) {
    static constexpr std::string_view kRefused = "/*!@?#=\\";
    // Only three characters are stored, so later ones don't matter: "ABC*" passes, "AB*" is
    // refused.
    for (std::size_t i = 0; i < text.size() && i < 3; ++i)
        if (kRefused.find(text[i]) != std::string_view::npos)
            return platform::TrimSpaces(platform::TrimSpaces(storedCity).substr(0, 3));
    return std::nullopt;
}

// Calling it twice restores the original colours.
void ReverseHomeRoadColors(core::TeamRecord& t) {
    std::swap(t.HomeForeColor, t.RoadForeColor);
    std::swap(t.HomeBackColor, t.RoadBackColor);
}

}  // namespace team
