#include "tools/sample_league/SampleSchedule.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "platform/RecordCodec.h"
#include "tools/sample_league/SampleMath.h"

namespace tools::sample {

namespace {

// Days since 1970-01-01 of a calendar date (proleptic Gregorian).
long daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// 0 Sunday .. 6 Saturday.
int weekday(long days) { return static_cast<int>(((days % 7) + 7 + 4) % 7); }

// The n-th given weekday (0 Sunday) of a month.
long nthWeekday(int y, int m, int wd, int n) {
    long first = daysFromCivil(y, m, 1);
    while (weekday(first) != wd) ++first;
    return first + 7 * (n - 1);
}

}  // namespace

std::vector<ScheduledGame> SampleMatchups(const std::vector<std::vector<int>>& divisions) {
    if (divisions.size() != 4) throw std::logic_error("the sample schedule needs four divisions");
    for (const auto& d : divisions)
        if (d.size() != 8) throw std::logic_error("the sample schedule needs divisions of eight");
    std::vector<ScheduledGame> games;
    auto add = [&](int visitor, int home, int times) {
        for (int k = 0; k < times; ++k) games.push_back({visitor, home, 0, 0});
    };
    // Division rivals: round a circle of eight, each club plays its two neighbours three
    // times (two at home against the next one, one against the previous one) and the other
    // five four times, two at each end.
    for (const auto& div : divisions)
        for (int i = 0; i < 8; ++i)
            for (int j = i + 1; j < 8; ++j) {
                const int a = div[static_cast<std::size_t>(i)], b = div[static_cast<std::size_t>(j)];
                if (j == i + 1 || (i == 0 && j == 7)) {
                    // The club earlier on the circle is at home twice.
                    const bool aFirst = j == i + 1;
                    const int host = aFirst ? a : b, guest = aFirst ? b : a;
                    add(guest, host, 2);
                    add(host, guest, 1);
                } else {
                    add(a, b, 2);
                    add(b, a, 2);
                }
            }
    // The other division of the conference: three games, the extra home game split so that
    // each club hosts four of the eight twice.
    for (int c = 0; c < 2; ++c) {
        const auto& x = divisions[static_cast<std::size_t>(2 * c)];
        const auto& y = divisions[static_cast<std::size_t>(2 * c + 1)];
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) {
                const int a = x[static_cast<std::size_t>(i)], b = y[static_cast<std::size_t>(j)];
                if ((i + j) % 8 < 4) {
                    add(b, a, 2);
                    add(a, b, 1);
                } else {
                    add(a, b, 2);
                    add(b, a, 1);
                }
            }
    }
    // The other conference: home and away.
    for (int i = 0; i < 2; ++i)
        for (int j = 2; j < 4; ++j)
            for (int a : divisions[static_cast<std::size_t>(i)])
                for (int b : divisions[static_cast<std::size_t>(j)]) {
                    add(a, b, 1);
                    add(b, a, 1);
                }
    return games;
}

std::vector<ScheduledGame> DateSampleSchedule(std::vector<ScheduledGame> games, int seasonYear,
                                              core::Dice& dice) {
    Shuffle(games, dice);
    std::vector<double> tieBreak(games.size());
    for (double& t : tieBreak) t = dice.Fraction();

    // The game days: second Tuesday of October to the third Thursday of April, without
    // Christmas (24-26 December) and a five-day break from the first Sunday of February.
    const long first = nthWeekday(seasonYear, 10, 2, 2);
    const long last = nthWeekday(seasonYear + 1, 4, 4, 3);
    const long breakStart = nthWeekday(seasonYear + 1, 2, 0, 1);
    std::vector<long> days;
    for (long d = first; d <= last; ++d) {
        int y, m, dd;
        civilFromDays(d, y, m, dd);
        if (m == 12 && dd >= 24 && dd <= 26) continue;
        if (d >= breakStart && d < breakStart + 5) continue;
        days.push_back(d);
    }
    static constexpr std::array<double, 7> kDayWeight = {0.9, 0.55, 1.15, 0.8, 1.25, 0.75, 1.6};

    std::map<int, int> played;       // games so far per team
    std::map<int, long> lastDay;     // the team's latest game day
    std::map<int, long> dayBefore;   // the game day before that
    std::map<int, int> seasonGames;  // per team
    for (const auto& g : games) {
        ++seasonGames[g.visitor];
        ++seasonGames[g.home];
    }
    std::vector<bool> done(games.size(), false);
    std::size_t left = games.size();
    std::vector<ScheduledGame> dated;
    dated.reserve(games.size());

    auto dayFor = [&](std::size_t k) {
        return k < days.size() ? days[k] : days.back() + static_cast<long>(k - days.size() + 1);
    };
    for (std::size_t k = 0; left > 0; ++k) {
        if (k > days.size() + 60) throw std::logic_error("the sample schedule cannot be dated");
        const long day = dayFor(k);
        // Share the games still to play over the days still to come by their weights.
        int target = 16;
        if (k < days.size()) {
            double weightLeft = 0;
            for (std::size_t j = k; j < days.size(); ++j)
                weightLeft += kDayWeight[static_cast<std::size_t>(weekday(days[j]))];
            const double w = kDayWeight[static_cast<std::size_t>(weekday(day))];
            target = static_cast<int>(static_cast<double>(left) * w / weightLeft + 0.5);
            target = std::clamp(target, 1, 16);
        }
        const double progress = static_cast<double>(k + 1) / static_cast<double>(days.size());
        std::map<int, bool> busy;
        for (int n = 0; n < target; ++n) {
            double bestScore = -1e18;
            std::size_t best = games.size();
            for (std::size_t i = 0; i < games.size(); ++i) {
                if (done[i]) continue;
                const ScheduledGame& g = games[i];
                if (busy[g.visitor] || busy[g.home]) continue;
                double score = tieBreak[i];
                bool allowed = true;
                for (int team : {g.visitor, g.home}) {
                    const bool yesterday = lastDay.count(team) && lastDay[team] == day - 1;
                    const bool twoBefore = dayBefore.count(team) && dayBefore[team] == day - 2;
                    if (yesterday && twoBefore) allowed = false;  // never three days running
                    score += 3.0 * (seasonGames[team] * std::min(progress, 1.0) - played[team]);
                    if (yesterday) score -= 4.0;
                }
                if (!allowed) continue;
                if (score > bestScore) {
                    bestScore = score;
                    best = i;
                }
            }
            if (best == games.size()) break;
            done[best] = true;
            --left;
            ScheduledGame g = games[best];
            for (int team : {g.visitor, g.home}) {
                busy[team] = true;
                ++played[team];
                dayBefore[team] = lastDay.count(team) ? lastDay[team] : -1000;
                lastDay[team] = day;
            }
            int y;
            civilFromDays(day, y, g.month, g.day);
            dated.push_back(g);
        }
    }
    return dated;
}

std::vector<core::GameRecord> ScheduleRecords(const std::vector<ScheduledGame>& games, int seasonYear) {
    std::vector<core::GameRecord> records;
    records.reserve(games.size());
    for (const auto& s : games) {
        core::GameRecord g = platform::unpackRecord<core::GameRecord>({});
        g.CoachFlags = {"C", "C"};
        g.Month = static_cast<std::uint8_t>(s.month);
        g.Day = static_cast<std::uint8_t>(s.day);
        // The schedule carries the league year on every game, whatever its calendar year.
        g.Year = static_cast<std::int16_t>(seasonYear);
        g.Status = std::string(1, 'U');  // (a string literal here trips a false GCC 12 -Wrestrict)
        g.VisitorTeam = static_cast<std::int16_t>(s.visitor);
        g.HomeTeam = static_cast<std::int16_t>(s.home);
        records.push_back(g);
    }
    return records;
}

}  // namespace tools::sample
