/*
 * Carries a player's record one season forward and reports projected games and ratings for
 * goalies. ProjectPlayer adds a year to the age first, then runs blendSeason over the second and
 * third seasons in that order, because the later pass works on figures the earlier one has already
 * blended; only then does it clear the rest and scale a partial season. GoalieProjections stands
 * apart from that path: it reads three season folders itself and sums weighted figures by name.
 */
#include "tools/dev/Projection.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "tools/dev/ImportCommon.h"

namespace tools {

namespace {

// Nearest whole number (halves to even), kept within the field.
template <class T>
T stored(double v) {
    const long long n = platform::RoundHalfEven(v);
    return static_cast<T>(
        std::clamp<long long>(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <class T>
void blend(T& field, T other, double own, double theirs) {
    // At 0.65 and 0.35 a field of 80 against an earlier 60 gives 52 + 21 = 73. The result is
    // written back rounded, so a later blend starts from the whole number.
    field = stored<T>(field * own + other * theirs);
}

// The twelve blended ratings and the six blended statistics of a record.
void blendRecord(core::PlayerRecord& r, const core::PlayerRecord& o, double own, double theirs) {
    for (auto m : {&core::PlayerRecord::OffenseRating, &core::PlayerRecord::DefenseRating,
                   &core::PlayerRecord::FaceoffRating, &core::PlayerRecord::PassingRating,
                   &core::PlayerRecord::ScoringInRating, &core::PlayerRecord::ScoringOutRating,
                   &core::PlayerRecord::SkatingRating, &core::PlayerRecord::PenaltyShotRating,
                   &core::PlayerRecord::SportsmanshipRating, &core::PlayerRecord::ShotBlockingRating,
                   &core::PlayerRecord::HittingRating, &core::PlayerRecord::TakeawayRating})
        blend(r.*m, o.*m, own, theirs);
    core::StatBlockRecord& a = detail::real(r);
    const core::StatBlockRecord& b = o.Stats[core::PlayerRecord::kindIndex(1)];
    blend(a.GamesPlayed, b.GamesPlayed, own, theirs);
    blend(a.Goals, b.Goals, own, theirs);
    blend(a.Assists, b.Assists, own, theirs);
    blend(a.ShotsOnGoal, b.ShotsOnGoal, own, theirs);
    blend(a.PenaltyMinutes, b.PenaltyMinutes, own, theirs);
    blend(a.IceSeconds, b.IceSeconds, own, theirs);
    r.PenaltyKillLevel = std::max(r.PenaltyKillLevel, o.PenaltyKillLevel);
}

// Names compared as the stored 15-character fields: exactly, blanks and case included.
std::string field15(const std::string& s) {
    std::string f = s.substr(0, 15);
    f.resize(15, ' ');
    return f;
}
bool sameName(const core::PlayerRecord& a, const core::PlayerRecord& b) {
    return field15(a.FirstName) == field15(b.FirstName) && field15(a.LastName) == field15(b.LastName);
}

// One earlier season's pass; true when a record counted.
bool blendSeason(core::PlayerRecord& r, const core::LeaguePlayers& season, int years, double own,
                 double theirs, bool resetPlusMinus) {
    bool counted = false;
    for (std::size_t k = 1; k < season.size(); ++k) {
        const core::PlayerRecord& o = season[k];
        // The age tells namesakes apart. `r.Age` is already one year on, so a player of 25 in the
        // most recent season stands at 26 here and must be 24 in the season before (24 + 2) or 23
        // in the one before that (23 + 3).
        if (!sameName(r, o) || r.Age != o.Age + years) continue;
        r.Enforcer = 0;
        core::StatBlockRecord& a = detail::real(r);
        if (resetPlusMinus) a.PlusMinus = a.GamesPlayed <= 15 ? 1 : 0;
        const int theirGames = o.Stats[core::PlayerRecord::kindIndex(1)].GamesPlayed;
        // The earlier record needs 20 games and the two together 50. In the first pass 40 and 20
        // count, and the blend leaves 26 + 7 = 33 games, the figure the next matching record is
        // tested against. The loop runs on after a match, so several records blend in turn.
        if (theirGames < 20 || theirGames + a.GamesPlayed < 50) continue;
        counted = true;
        blendRecord(r, o, own, theirs);
    }
    return counted;
}

}  // namespace

void ProjectPlayer(core::PlayerRecord& r, const core::LeaguePlayers& second,
                   const core::LeaguePlayers& third) {
    r.Age = static_cast<std::uint8_t>(std::min(r.Age + 1, 255));
    bool counted = blendSeason(r, second, 2, 0.65, 0.35, true);
    // The call has to stand before `counted`: the other way round, a counting second season would
    // short-circuit the `||` and the third season would not be blended.
    counted = blendSeason(r, third, 3, 0.9, 0.1, false) || counted;

    core::StatBlockRecord& s = detail::real(r);
    const core::StatBlockRecord kept = s;
    s = core::StatBlockRecord{};
    s.GamesPlayed = kept.GamesPlayed;
    s.Goals = kept.Goals;
    s.Assists = kept.Assists;
    s.ShotsOnGoal = kept.ShotsOnGoal;
    s.PenaltyMinutes = kept.PenaltyMinutes;
    s.IceSeconds = kept.IceSeconds;
    s.PlusMinus = kept.PlusMinus;
    s.GameWinningGoals = kept.GameWinningGoals;
    s.GamesStarted = kept.GamesStarted;
    s.PenaltyShotAttempts = kept.PenaltyShotAttempts;
    r.GoalieRating = 0;
    r.InactiveMark = 0;
    r.AlwaysActiveWhenAvailable = 0;
    r.OnlyActiveInEmergencies = 0;
    r.LeftWingDepth = r.RightWingDepth = r.CentreDepth = r.DefenceDepth = r.GoaliePriority = 0;
    r.PowerPlayForwardDepth1 = r.PowerPlayForwardDepth2 = r.PowerPlayForwardDepth3 = r.PowerPlayDefenceDepth =
        0;
    r.PenaltyKillDepth = {};
    r.SavedForwardPlaces = {};
    r.SavedDefencePlaces = {};
    r.ActiveStartMonth = 1;
    r.ActiveStartDay = 1;
    r.ActiveEndMonth = 12;
    r.ActiveEndDay = 31;
    r.InactiveStartMonth = {};
    r.InactiveStartDay = {};
    r.InactiveStopMonth = {};
    r.InactiveStopDay = {};

    double factor = 1;
    // 25 games give a factor of 2, so 10 goals become 20; from 50 games up nothing changes. Zero
    // games leave the factor at 1 and avoid a division by zero.
    if (s.GamesPlayed > 0 && s.GamesPlayed < 50) factor = 50.0 / s.GamesPlayed;
    // Judged on the blended games before the scaling, which would lift 12 games to 50 and hide the
    // thin sample.
    if (s.GamesPlayed <= 15) s.PlusMinus = 1;
    if (!counted) s.PlusMinus = 1;
    // A factor of 0 wipes the six scaled totals of a goalie.
    if (r.PlaysGoal == 1) factor = 0;
    s.GamesPlayed = stored<std::uint8_t>(s.GamesPlayed * factor);
    s.Goals = stored<std::uint8_t>(s.Goals * factor);
    s.Assists = stored<std::int16_t>(s.Assists * factor);
    s.ShotsOnGoal = stored<std::int16_t>(s.ShotsOnGoal * factor);
    s.PenaltyMinutes = stored<std::int16_t>(s.PenaltyMinutes * factor);
    s.IceSeconds = stored<std::int32_t>(s.IceSeconds * factor);
    r.ShortName = r.LastName;
}

std::filesystem::path CombinedSeasonFolder(const DevFolders& folders, int year) {
    return folders.Seasons / ("HK" + std::to_string(year) + "-Combined");
}

ToolOutcome GoalieProjections(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    const int year = LeagueSeasonYear(target.League.Teams);
    std::array<core::LeaguePlayers, 3> seasons;
    for (int k = 1; k <= 3; ++k) {
        const std::filesystem::path folder = CombinedSeasonFolder(target.Folders, year - k);
        if (!std::filesystem::is_directory(folder)) {
            prompter.message("Season folder not found: " + folder.string());
            return out;
        }
        seasons[static_cast<std::size_t>(k - 1)] = core::readLeaguePlayers(folder);
    }
    auto goalie = [](const core::PlayerRecord& p) {
        return p.PlaysGoal == 1 && p.TeamNumber >= 1 && p.TeamNumber <= 999;
    };
    auto nameOf = [](const core::PlayerRecord& p) {
        return platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName);
    };
    struct Entry {
        std::string name;
        double games = 0, shots = 0, rating = 0;
    };
    std::vector<Entry> entries;
    const double weights[] = {0.6, 0.3, 0.1};
    for (std::size_t n = 1; n < seasons[0].size(); ++n) {
        const core::PlayerRecord& p = seasons[0][n];
        if (!goalie(p)) continue;
        const core::StatBlockRecord& s = p.Stats[core::PlayerRecord::kindIndex(1)];
        const double shots = s.GoalsAgainst + s.Saves;
        // The rating is summed weighted by shots and divided by the summed shots when printed, so
        // busier seasons count for more. The division by 10 stays in the result: 1000 shots at 85
        // add 100 * 85 * 0.6 = 5100, and 5100 / 600 prints as 8.5.
        entries.push_back({nameOf(p), s.GamesPlayed * 0.6, shots * 0.6, shots / 10 * p.GoalieRating * 0.6});
    }
    for (std::size_t k = 1; k < 3; ++k)
        for (Entry& e : entries)
            for (std::size_t n = 1; n < seasons[k].size(); ++n) {
                const core::PlayerRecord& p = seasons[k][n];
                // Older seasons only add to goalies listed from the latest one. The match is on
                // the trimmed full name without the age, and two latest records of one name each
                // collect the same older figures.
                if (!goalie(p) || nameOf(p) != e.name) continue;
                const core::StatBlockRecord& s = p.Stats[core::PlayerRecord::kindIndex(1)];
                const double shots = s.GoalsAgainst + s.Saves;
                e.games += s.GamesPlayed * weights[k];
                if (s.GamesPlayed == 0) e.games = 0;
                e.shots += shots * weights[k];
                e.rating += shots / 10 * p.GoalieRating * weights[k];
            }

    out.ReportLines.push_back(std::string(29, ' ') + " GP");
    for (const Entry& e : entries) {
        // Below 20 weighted games the projection is 0, from 20 to 40 it is lifted to 40, and above
        // that the fraction is dropped. Seasons of 55, 45 and 40 games give 33 + 13.5 + 4 = 50.5,
        // shown as 50.
        const long long games = e.games < 20 ? 0 : (e.games <= 40 ? 40 : platform::IntPart(e.games));
        std::string gamesText = std::to_string(games);
        if (gamesText.size() < 3) gamesText.insert(0, 3 - gamesText.size(), ' ');
        // A rating above 0 can only come from a season with shots, so the test also keeps the
        // division away from zero.
        std::string ratingText = platform::FormatNumber(e.rating > 0 ? e.rating / e.shots : 0.0, "##0.0");
        if (ratingText.size() < 6) ratingText.insert(0, 6 - ratingText.size(), ' ');
        std::string line = e.name;
        if (line.size() > 29) {  // the figures go to column 30 of the next line
            out.ReportLines.push_back(line);
            line.clear();
        }
        line.resize(29, ' ');
        out.ReportLines.push_back(line + gamesText + ratingText);
    }
    return out;
}

}  // namespace tools
