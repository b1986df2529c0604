/*
 * Carries a player's data between his record and the text boxes of the editor. DisplayPlayer fills
 * a form from the record; SaveStats, CheckPlayerForm and PlayerFormEdited each run it again on a
 * copy and compare, so a box counts as edited only when its trimmed text differs from what the
 * record would show. They therefore need the same `kind` and `salaryRule` the form was filled
 * with. CheckPlayerForm belongs before SaveStats, because the save skips a value it cannot take
 * without reporting it. The two field tables drive display, check and save alike.
 */
#include "team/edit/PlayerEditForm.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/FormFields.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace team {

namespace {

using core::PlayerRecord;

// Lowest and highest number a box may hold, in the units the user types, so minutes for a time
// box.
struct BoxRange {
    double lo = 0;
    double hi = 0;
};
using core::StatBlockRecord;

// One statistics box: its field in the block, the range the editor accepts, and whether a 0
// is shown (plus/minus) or left blank. Time boxes are minutes over a field in seconds.
struct StatField {
    EditBox box;
    // The block mixes field widths. Visiting the variant recovers the real type, which the save
    // and the check use as a further limit.
    std::variant<std::uint8_t StatBlockRecord::*, std::int16_t StatBlockRecord::*,
                 std::int32_t StatBlockRecord::*>
        member;
    // Both limits are in box units; for a time box the save multiplies the upper one by 60.
    long long lo;
    long long hi;
    // Also lets negative numbers through, which the display otherwise leaves blank like 0.
    bool showZero = false;
    bool minutes = false;
};

// A statistic needs a row here to be shown, checked and saved. The order of the rows does not
// matter, since each names its own box.
const std::array<StatField, 34> kStatFields{{
    {EditBox::GP, &StatBlockRecord::GamesPlayed, 0, 99},
    {EditBox::Goals, &StatBlockRecord::Goals, 0, 199},
    {EditBox::Ast, &StatBlockRecord::Assists, 0, 299},
    {EditBox::PlusMinus, &StatBlockRecord::PlusMinus, -9999, 9999, true},
    {EditBox::PIM, &StatBlockRecord::PenaltyMinutes, 0, 9999},
    {EditBox::TOI, &StatBlockRecord::IceSeconds, 0, 9999, false, true},
    {EditBox::TOIPP, &StatBlockRecord::PowerPlaySeconds, 0, 9999, false, true},
    {EditBox::TOIPK, &StatBlockRecord::ShortHandedSeconds, 0, 9999, false, true},
    {EditBox::Shifts, &StatBlockRecord::Shifts, 0, 9999},
    {EditBox::SOG, &StatBlockRecord::ShotsOnGoal, 0, 9999},
    {EditBox::PPG, &StatBlockRecord::PowerPlayGoals, 0, 199},
    {EditBox::PPA, &StatBlockRecord::PowerPlayAssists, 0, 299},
    {EditBox::SHG, &StatBlockRecord::ShortHandedGoals, 0, 199},
    {EditBox::SHA, &StatBlockRecord::ShortHandedAssists, 0, 9999},
    {EditBox::FOW, &StatBlockRecord::FaceoffsWon, 0, 1999},
    {EditBox::FOL, &StatBlockRecord::FaceoffsLost, 0, 1999},
    {EditBox::GWG, &StatBlockRecord::GameWinningGoals, 0, 99},
    {EditBox::MsS, &StatBlockRecord::MissedShots, 0, 999},
    {EditBox::PenAtt, &StatBlockRecord::PenaltyShotAttempts, 0, 999},
    {EditBox::PenGoals, &StatBlockRecord::PenaltyShotGoals, 0, 199},
    {EditBox::GvA, &StatBlockRecord::Giveaways, 0, 9999},
    {EditBox::ENG, &StatBlockRecord::EmptyNetGoals, 0, 199},
    {EditBox::Hits, &StatBlockRecord::Hits, 0, 1999},
    {EditBox::BkS, &StatBlockRecord::BlockedShots, 0, 1999},
    {EditBox::TkA, &StatBlockRecord::Takeaways, 0, 999},
    {EditBox::GoalsAgainst, &StatBlockRecord::GoalsAgainst, 0, 999},
    {EditBox::PenShotsAgainst, &StatBlockRecord::PenaltyShotsFaced, 0, 299},
    {EditBox::PenGoalsAgainst, &StatBlockRecord::PenaltyShotGoalsAgainst, 0, 299},
    {EditBox::Wins, &StatBlockRecord::Wins, 0, 99},
    {EditBox::Losses, &StatBlockRecord::Losses, 0, 99},
    {EditBox::Ties, &StatBlockRecord::Ties, 0, 99},
    {EditBox::Saves, &StatBlockRecord::Saves, 0, 9999},
    {EditBox::Shutouts, &StatBlockRecord::Shutouts, 0, 99},
    {EditBox::OvertimeLosses, &StatBlockRecord::OvertimeLosses, 0, 99},
}};

// The byte ratings; offence, defence and goalie are kept in tenths.
struct RatingField {
    // The box takes 0 to 10 for every row; `tenths` says whether the field holds ten times that
    // number.
    EditBox box;
    std::uint8_t PlayerRecord::*member;
    bool tenths;
};

const std::array<RatingField, 15> kRatingFields{{
    {EditBox::Offense, &PlayerRecord::OffenseRating, true},
    {EditBox::Defense, &PlayerRecord::DefenseRating, true},
    {EditBox::Goalie, &PlayerRecord::GoalieRating, true},
    {EditBox::Passing, &PlayerRecord::PassingRating, false},
    {EditBox::Faceoff, &PlayerRecord::FaceoffRating, false},
    {EditBox::ShotIn, &PlayerRecord::ScoringInRating, false},
    {EditBox::ShotOut, &PlayerRecord::ScoringOutRating, false},
    {EditBox::Skate, &PlayerRecord::SkatingRating, false},
    {EditBox::PenShot, &PlayerRecord::PenaltyShotRating, false},
    {EditBox::Sports, &PlayerRecord::SportsmanshipRating, false},
    {EditBox::Block, &PlayerRecord::ShotBlockingRating, false},
    {EditBox::Hit, &PlayerRecord::HittingRating, false},
    {EditBox::ForceTO, &PlayerRecord::TakeawayRating, false},
    {EditBox::PenaltyKill, &PlayerRecord::PenaltyKillLevel, false},
    {EditBox::Durability, &PlayerRecord::DurabilityRating, false},
}};

// The order fixes the meaning of the form's Positions entries. Display and save both index with
// it, so a change here changes which check box belongs to which flag.
std::array<std::uint8_t PlayerRecord::*, 5> positionFlags() {
    return {&PlayerRecord::PlaysLeftWing, &PlayerRecord::PlaysCenter, &PlayerRecord::PlaysRightWing,
            &PlayerRecord::PlaysDefense, &PlayerRecord::PlaysGoal};
}

template <class T>
constexpr long long lowest() {
    // Widened to long long so that the limits of differently sized fields compare directly with
    // the bounds of the tables.
    return std::numeric_limits<T>::min();
}
template <class T>
constexpr long long highest() {
    return std::numeric_limits<T>::max();
}

// A box as the save reads it: an empty box is 0, a text that is no number is nothing (the
// window refuses it before the save, so it never reaches a field).
std::optional<double> readBox(const PlayerEditForm& form, EditBox b) {
    if (platform::TrimSpaces(form[b]).empty()) return 0.0;
    return platform::CheckedNumber(form[b]);
}

// Stores `value` (already scaled) into `field` when it lies in lo..hi and fits the field's type.
template <class T>
void storeChecked(T& field, double value, long long lo, long long hi) {
    // The range is tested on the value before rounding and the type on the value after it: 99.4
    // against an upper limit of 99 is refused although it would round to 99. A refused value
    // leaves the field untouched.
    const long long v = platform::RoundHalfEven(value);
    if (value < static_cast<double>(lo) || value > static_cast<double>(hi)) return;
    if (v < lowest<T>() || v > highest<T>()) return;
    field = static_cast<T>(v);
}

// Trimming comes first so that leading blanks do not use up the width: " BOST" at width 3 becomes
// "BOS".
std::string fitText(const std::string& boxText, std::size_t width) {
    std::string t = platform::TrimSpaces(boxText);
    if (t.size() > width) t.resize(width);
    return t;
}

std::string minutesText(long long seconds) {
    // Adding a half before cutting rounds to the nearest minute: 89 seconds show 1, 90 seconds
    // show 2.
    return BoxNumber(static_cast<double>(platform::IntPart(seconds / 60.0 + 0.5)));
}

// Pointers into one player record, through which the display reads and the save writes. They must
// not outlive that record.
struct PenaltyRefs {
    // Kind 1 keeps bytes, kind 2 a mix of Integers and bytes.
    std::variant<std::uint8_t*, std::int16_t*> minors, majors;
    std::uint8_t* misconducts;
    std::uint8_t* gameMisconducts;
    std::uint8_t* fights;
};

PenaltyRefs penaltiesOf(PlayerRecord& p, int kind) {
    // Kind 1 gives the Real counts; any other value gives the Replay counts.
    if (kind == 1)
        return {&p.RealMinors, &p.RealMajors, &p.RealMisconducts, &p.RealGameMisconducts, &p.RealFights};
    return {&p.ReplayMinors, &p.ReplayMajors, &p.ReplayMisconducts, &p.ReplayGameMisconducts,
            &p.ReplayFights};
}

long long readRef(const std::variant<std::uint8_t*, std::int16_t*>& r) {
    return std::visit([](auto* f) { return static_cast<long long>(*f); }, r);
}

}  // namespace

std::string BoxNumber(double value) {
    char buf[40];
    // Ten significant digits print the largest 32-bit number, 2147483647, in full, and trailing
    // zeros are dropped: 8.0 gives "8", 7.5 gives "7.5".
    std::snprintf(buf, sizeof buf, "%.10g", value);
    std::string s(buf);
    return s == "-0" ? "0" : s;
}

// Takes the record as changeable because it can reset the enforcer flag. A caller that must leave
// the record alone passes a copy, as the other functions here do.
PlayerEditForm DisplayPlayer(PlayerRecord& p, int kind, int salaryRule) {
    PlayerEditForm f;
    const StatBlockRecord& s = p.stats(kind);
    const StatBlockRecord& real = p.stats(1);

    // Under any other rule the box stays empty. The figure shown here is for display only:
    // SaveStats takes the box only under kShowUserSalary.
    if (salaryRule == kShowPlayerValue) {
        f[EditBox::Salary] = BoxNumber(p.Salary);
        f.SalaryEnabled = false;
    } else if (salaryRule == kShowUserSalary) {
        f[EditBox::Salary] = BoxNumber(p.HiddenSalary);
        f.SalaryEnabled = true;
    }
    f[EditBox::OriginalTeam] = platform::TrimSpaces(p.OriginalTeam);

    // The "Create Stats" lists always start from the real statistics.
    f.Levels.Games = (real.GamesPlayed >= 1 && real.GamesPlayed <= 97) ? real.GamesPlayed : 0;
    // The added 0.01 avoids a division by zero for a player without games. It also pulls an exact
    // average just below the whole minute: 72000 seconds in 60 games are 1200 / 60.01 = 19.997,
    // which gives 19.
    const long long perGame = platform::IntPart(real.IceSeconds / 60.0 / (real.GamesPlayed + 0.01));
    // Only 1 to 60 minutes are accepted. One minute of ice time with no games gives 1 / 0.01 = 100
    // and so ends as 0.
    f.Levels.Minutes = (perGame > 0 && perGame < 61) ? static_cast<int>(perGame) : 0;

    f[EditBox::Suspension] = BoxNumber(p.SuspensionGames);
    f[EditBox::Nickname] = platform::TrimSpaces(p.Nickname);
    f[EditBox::Uniform] = platform::TrimSpaces(p.UniformNumber);
    f[EditBox::First] = platform::TrimSpaces(p.FirstName);
    f[EditBox::Last] = platform::TrimSpaces(p.LastName);
    f[EditBox::Short] = platform::TrimSpaces(p.ShortName);

    // This writes to the record passed in, not just to the form.
    if (p.Enforcer > 1) p.Enforcer = 0;
    f.Enforcer = p.Enforcer == 1;
    const auto flags = positionFlags();
    for (std::size_t i = 0; i < flags.size(); ++i) f.Positions[i] = p.*flags[i] == 1;
    // A year or age of 0 leaves its box empty.
    if (p.BaseYear > 0) f[EditBox::Year] = BoxNumber(p.BaseYear);
    if (p.Age != 0) f[EditBox::Age] = BoxNumber(p.Age);

    // A stored 80 shows as "8" for the goalie rating but "8.0" for offense and defense. Typing "8"
    // over "8.0" therefore counts as an edit, yet it stores the same 80.
    for (const RatingField& r : kRatingFields) {
        const int v = p.*r.member;
        if (r.box == EditBox::Goalie)
            f[r.box] = BoxNumber(v / 10.0);
        else if (r.tenths)
            f[r.box] = platform::FormatNumber(v / 10.0, "#0.0");
        else
            f[r.box] = BoxNumber(v);
    }
    f[EditBox::HeightFeet] = BoxNumber(p.HeightFeet);
    f[EditBox::HeightInches] = BoxNumber(p.HeightInches);
    f[EditBox::Weight] = BoxNumber(p.BodyWeight);

    for (const StatField& sf : kStatFields) {
        const long long v = std::visit([&](auto m) { return static_cast<long long>(s.*m); }, sf.member);
        if (v > 0 || sf.showZero) f[sf.box] = sf.minutes ? minutesText(v) : BoxNumber(static_cast<double>(v));
    }

    const PenaltyRefs pen = penaltiesOf(p, kind);
    auto showCount = [&](EditBox b, long long v) {
        if (v > 0) f[b] = BoxNumber(static_cast<double>(v));
    };
    showCount(EditBox::Minors, readRef(pen.minors));
    showCount(EditBox::Majors, readRef(pen.majors));
    showCount(EditBox::Misconducts, *pen.misconducts);
    showCount(EditBox::GameMisconducts, *pen.gameMisconducts);
    // Unlike the other penalty counts, fights show a 0, and the save accepts a 0 for them.
    f[EditBox::Fights] = BoxNumber(*pen.fights);
    return f;
}

// Writes the edited boxes of the form into the record, one by one. A value out of range or not a
// number is skipped and the rest are still stored.
void SaveStats(const PlayerEditForm& f, int kind, int salaryRule, PlayerRecord& p) {
    // A box still showing what the record holds was not edited: its field keeps its bytes, as
    // a box shows less than the field holds (minutes of a time kept in seconds, say).
    PlayerRecord copy = p;
    // Taken once, before the first write, so that fields stored further down cannot change what
    // counts as edited.
    const PlayerEditForm shown = DisplayPlayer(copy, kind, salaryRule);
    const auto edited = [&](EditBox b) {
        return platform::TrimSpaces(f[b]) != platform::TrimSpaces(shown[b]);
    };
    // The number of an edited box that holds one.
    const auto typed = [&](EditBox b) -> std::optional<double> {
        // Nothing is returned both for an untouched box and for a text that is no number, so
        // callers treat the two alike.
        if (!edited(b)) return std::nullopt;
        return readBox(f, b);
    };

    // A suspension of 100 or more was set by the league, not typed: the box leaves it alone.
    if (p.SuspensionGames <= 99)
        if (const auto v = typed(EditBox::Suspension)) storeChecked(p.SuspensionGames, *v, 0, 255);
    if (salaryRule == kShowUserSalary)
        if (const auto v = typed(EditBox::Salary); v && *v >= 0)
            storeChecked(p.HiddenSalary, *v, 0, highest<std::int32_t>());

    const auto storeText = [&](EditBox b, std::string& field, std::size_t width) {
        if (!edited(b)) return;
        // A player's first and last name are never emptied (the window refuses that first, and
        // a text longer than its field, which would be cut here).
        const bool required = b == EditBox::First || b == EditBox::Last;
        if (required && platform::TrimSpaces(f[b]).empty()) return;
        // An optional text such as the nickname can be emptied this way.
        field = fitText(f[b], width);
    };
    // The widths repeat those of EditBoxWidth, which the check uses; the two must be changed
    // together.
    storeText(EditBox::First, p.FirstName, 15);
    storeText(EditBox::Last, p.LastName, 15);
    storeText(EditBox::Short, p.ShortName, 15);
    storeText(EditBox::Nickname, p.Nickname, 25);
    storeText(EditBox::Uniform, p.UniformNumber, 2);
    storeText(EditBox::OriginalTeam, p.OriginalTeam, 3);

    // A check box left as shown keeps its byte (a flag stored as 2 shows unchecked).
    if (f.Enforcer != shown.Enforcer) p.Enforcer = f.Enforcer ? 1 : 0;
    const auto storeIn = [&](auto& field, EditBox b, long long lo, long long hi) {
        if (const auto v = typed(b)) storeChecked(field, *v, lo, hi);
    };
    // An emptied box reads as 0. That is stored for the inches, whose range starts at 0, while
    // weight, feet, year and age start higher and keep their old value.
    storeIn(p.BodyWeight, EditBox::Weight, 1, 499);
    storeIn(p.HeightFeet, EditBox::HeightFeet, 1, 9);
    storeIn(p.HeightInches, EditBox::HeightInches, 0, 11);
    storeIn(p.BaseYear, EditBox::Year, 1900, 2100);
    storeIn(p.Age, EditBox::Age, 1, 110);
    const auto flags = positionFlags();
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (f.Positions[i] != shown.Positions[i]) p.*flags[i] = f.Positions[i] ? 1 : 0;

    for (const RatingField& r : kRatingFields) {
        const auto v = typed(r.box);
        // The range is tested on the number as typed, before scaling, so the largest stored result
        // is 100 and fits the byte.
        if (!v || *v < 0 || *v > 10) continue;
        // Halves round to the even neighbour: an offense of 7.25 becomes 72.5 and is stored as 72,
        // a passing rating of 7.5 is stored as 8.
        p.*r.member = static_cast<std::uint8_t>(platform::RoundHalfEven(r.tenths ? *v * 10 : *v));
    }

    StatBlockRecord& s = p.stats(kind);
    for (const StatField& sf : kStatFields) {
        const auto v = typed(sf.box);
        if (!v || *v < static_cast<double>(sf.lo) || *v > static_cast<double>(sf.hi)) continue;
        std::visit(
            [&](auto m) {
                // The time boxes all start at 0, so only the upper limit needs scaling: 9999
                // minutes allow up to 599940 seconds, provided the field's type can hold them.
                storeChecked(s.*m, sf.minutes ? *v * 60 : *v, sf.lo, sf.minutes ? sf.hi * 60 : sf.hi);
            },
            sf.member);
    }

    PenaltyRefs pen = penaltiesOf(p, kind);
    storeIn(*pen.fights, EditBox::Fights, 0, 199);
    // A penalty count is never cleared through the editor: 0 leaves the stored count.
    auto storeCount = [&](auto& ref, EditBox b, long long below) {
        const auto v = typed(b);
        // The upper limit is exclusive: with 200 the largest whole count taken is 199.
        if (!v || *v <= 0 || *v >= static_cast<double>(below)) return;
        std::visit([&](auto* field) { storeChecked(*field, *v, 0, below); }, ref);
    };
    storeCount(pen.minors, EditBox::Minors, 200);
    storeCount(pen.majors, EditBox::Majors, 100);
    // These counts are plain byte pointers, wrapped here because storeCount visits a variant.
    std::variant<std::uint8_t*, std::int16_t*> misc = pen.misconducts;
    std::variant<std::uint8_t*, std::int16_t*> gameMisc = pen.gameMisconducts;
    storeCount(misc, EditBox::Misconducts, 50);
    storeCount(gameMisc, EditBox::GameMisconducts, 50);
}

const char* EditBoxCaption(EditBox b) {
    // Indexed by the value of the box, so the order must follow the EditBox enumeration exactly.
    static constexpr std::array<const char*, kEditBoxCount> kCaptions{
        "First",
        "Last",
        "Short",
        "Nickname",
        "Salary(M)",
        "Height (ft)",
        "(in)",
        "Weight",
        "Year",
        "Age",
        "Uniform",
        "Original Team",
        "Current Suspension",
        "Offense",
        "Defense",
        "Goalie",
        "Passing",
        "Faceoff",
        "Scoring-In",
        "Scoring-Out",
        "Skating",
        "Penalty Shot",
        "Sportsmanship",
        "Shot Blocking",
        "Hitting",
        "Takeaway",
        "Penalty Kill",
        "Durability",
        "GP",
        "Goals",
        "Ast",
        "+/-",
        "PIM",
        "TOI",
        "Shifts",
        "TOI/PP",
        "TOI/PK",
        "SOG",
        "PPG",
        "SHG",
        "PPA",
        "SHA",
        "FOW",
        "FOL",
        "GWG",
        "MsS",
        "GvA",
        "PenAtt",
        "PenG",
        "ENG",
        "Hits",
        "BkS",
        "TkA",
        "G-Allow",
        "W",
        "L",
        "T",
        "OT",
        "SO",
        "Svs",
        "PenAtt",
        "PenG",
        "Minor",
        "Major",
        "Misc",
        "GMisc",
        "Fights",
    };
    // A list that is too short leaves null pointers at its end and fails here. Two captions in the
    // wrong order are not noticed.
    static_assert(kCaptions.back() != nullptr, "a caption for every box");
    const auto i = static_cast<std::size_t>(b);
    return i < kCaptions.size() ? kCaptions[i] : "";
}

std::string EditBoxLabel(EditBox b, bool goalieCopy) {
    // The caller says that the text was typed into the goalie copy of a box, so the prefix is
    // added whatever the box is.
    if (goalieCopy) return std::string("Goalie ") + EditBoxCaption(b);
    // A caption such as "(in)" is clear only beside its neighbour; in a message of its own it
    // needs the full words.
    switch (b) {
        case EditBox::First:
            return "First name";
        case EditBox::Last:
            return "Last name";
        case EditBox::HeightInches:
            return "Height (in)";
        default:
            break;
    }
    // Some goalie boxes share a skater box's caption; their label says whose they are.
    const bool goalie = b >= EditBox::GoalsAgainst && b <= EditBox::PenGoalsAgainst;
    // The range test relies on the enumeration keeping the goalie boxes together between its two
    // ends.
    return std::string(goalie ? "Goalie " : "") + EditBoxCaption(b);
}

std::size_t EditBoxWidth(EditBox b) {
    switch (b) {
        case EditBox::First:
        case EditBox::Last:
        case EditBox::Short:
            return 15;
        case EditBox::Nickname:
            return 25;
        case EditBox::Uniform:
            return 2;
        case EditBox::OriginalTeam:
            return 3;
        default:
            // Zero marks a box that is not plain text; CheckPlayerForm then looks for a number
            // range instead.
            return 0;
    }
}

// A box left blank on a new player can equal what the empty record shows and would pass as
// unedited, so CheckPlayerForm examines these in any case. Inches are not among them, since 0 is a
// valid entry there.
bool NeededForNewPlayer(EditBox b) {
    return b == EditBox::HeightFeet || b == EditBox::Weight || b == EditBox::Age;
}

std::optional<platform::FieldRefusal> CheckPlayerForm(const PlayerEditForm& f, int kind, int salaryRule,
                                                      const PlayerRecord& p, bool newPlayer) {
    // A box still showing what the record holds is not the user's input: a stored value outside
    // the editor's range (a weight never entered) stays as it is and asks nothing.
    PlayerRecord copy = p;
    const PlayerEditForm shown = DisplayPlayer(copy, kind, salaryRule);
    // A box without an entry is one the save would ignore, and the loop below skips it.
    std::array<std::optional<BoxRange>, kEditBoxCount> ranges{};
    const auto range = [&ranges](EditBox b, double lo, double hi) {
        ranges[static_cast<std::size_t>(b)] = BoxRange{lo, hi};
    };
    // The same ranges the save keeps to, box by box.
    if (p.SuspensionGames <= 99) range(EditBox::Suspension, 0, 255);
    if (salaryRule == kShowUserSalary)
        range(EditBox::Salary, 0, static_cast<double>(highest<std::int32_t>()));
    range(EditBox::HeightFeet, 1, 9);
    range(EditBox::HeightInches, 0, 11);
    range(EditBox::Weight, 1, 499);
    range(EditBox::Year, 1900, 2100);
    range(EditBox::Age, 1, 110);
    for (const RatingField& r : kRatingFields) range(r.box, 0, 10);
    for (const StatField& sf : kStatFields)
        std::visit(
            [&](auto m) {
                // The field's own type bounds the box too: a byte holds no more than 255.
                using T = std::remove_reference_t<decltype(StatBlockRecord{}.*m)>;
                const long long scale = sf.minutes ? 60 : 1;
                // The field's limits are turned into box units before they are compared. A byte
                // field with a table limit of 9999 allows 255, and a 16-bit field in seconds would
                // allow 32767 / 60 = 546 minutes.
                const long long lo = std::max(sf.lo, (lowest<T>() + scale - 1) / scale);
                const long long hi = std::min(sf.hi, highest<T>() / scale);
                range(sf.box, static_cast<double>(lo), static_cast<double>(hi));
            },
            sf.member);
    // A penalty count is never cleared through the editor: it takes 1 and more.
    range(EditBox::Minors, 1, 199);
    // These are inclusive, so they lie one below the exclusive limits that SaveStats passes to
    // storeCount.
    range(EditBox::Majors, 1, 99);
    range(EditBox::Misconducts, 1, 49);
    range(EditBox::GameMisconducts, 1, 49);
    range(EditBox::Fights, 0, 199);

    platform::FieldCheck check;
    // Boxes are examined in enumeration order and the loop ends at the first refusal, so the user
    // hears of one box at a time.
    for (std::size_t i = 0; i < kEditBoxCount && !check.refused(); ++i) {
        const auto b = static_cast<EditBox>(i);
        const bool needed = newPlayer && NeededForNewPlayer(b);
        if (!needed && platform::TrimSpaces(f[b]) == platform::TrimSpaces(shown[b])) continue;
        const int field = static_cast<int>(i);
        const std::string label = EditBoxLabel(b, f.TypedInGoalieCopy[i]);
        // A positive width sends the box to the text checks, and it never reaches the number check
        // below.
        if (const std::size_t width = EditBoxWidth(b); width > 0) {
            if (!check.fits(field, label, f[b], width)) continue;
            if (b == EditBox::First || b == EditBox::Last) check.name(field, label, f[b], shown[b]);
            continue;
        }
        // This applies to a suspension of 100 or more and to the salary under a rule other than
        // kShowUserSalary.
        if (!ranges[i]) continue;  // a number the save does not take
        check.numberIn(field, label, f[b], ranges[i]->lo, ranges[i]->hi);
    }
    return check.refusal();
}

// Tells whether the form differs from the record in a box, a position or the enforcer flag. The
// "Create Stats" levels are not compared, so choosing other levels does not by itself count as an
// edit.
bool PlayerFormEdited(const PlayerEditForm& f, int kind, int salaryRule, const PlayerRecord& p) {
    PlayerRecord copy = p;
    const PlayerEditForm shown = DisplayPlayer(copy, kind, salaryRule);
    for (std::size_t i = 0; i < kEditBoxCount; ++i)
        if (platform::TrimSpaces(f.boxes[i]) != platform::TrimSpaces(shown.boxes[i])) return true;
    return f.Positions != shown.Positions || f.Enforcer != shown.Enforcer;
}

}  // namespace team
