/*
 * Writes generated leagues into temporary folders and checks them first as bytes, against each
 * other and against the installed league, and then by the numbers in their records. The matchup
 * and apportioning steps are also called directly, where their results can be counted by hand. The
 * byte comparison and the logo check read the install folder, so the sample league and the logo
 * archive must be there before these tests run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "core/league/SampleLeagueInstall.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamRecord.h"
#include "core/settings/EraTable.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Zip.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempFolder.h"
#include "tools/mods/StockMedia.h"
#include "tools/sample_league/SampleLeague.h"
#include "tools/sample_league/SampleMath.h"
#include "tools/sample_league/SampleSchedule.h"

namespace fs = std::filesystem;

namespace {

// Maps each file's name to its whole content, so two folders compare equal whatever order the
// directory is read in. Names count as spelled on disk, and subfolders are passed over.
std::map<std::string, platform::Bytes> filesOf(const fs::path& folder) {
    std::map<std::string, platform::Bytes> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) files[e.path().filename().string()] = platform::readWholeFile(e.path());
    return files;
}

}  // namespace

TEST(SampleLeagueGenerator, TheSameSeedGivesTheSameBytesAsTheBuildShipped) {
    pelvane::test::TempFolder a, b;
    tools::WriteSampleLeague(a.path());
    // Files of an older run are replaced whole, whatever they held.
    platform::writeFileAtomic(b.path() / "HKTEAMS", platform::Bytes(600000, 0x5A));
    // The lower-case name matters: a leftover `hkplayer`, or one refilled under its old spelling,
    // would be another key in the map and make the folders differ.
    platform::writeFileAtomic(b.path() / "hkplayer", platform::Bytes(3000000, 0x5A));
    tools::WriteSampleLeague(b.path());
    const auto files = filesOf(a.path());
    EXPECT_EQ(files, filesOf(b.path()));
    // Whole maps are compared, so a file too many or too few in the installed folder fails as well
    // as a changed byte.
    EXPECT_EQ(files, filesOf(fs::path(PELVANE_INSTALL_DIR) / core::kSampleLeagueFolderName));
    for (const char* name : {"HKTEAMS", "HKPLAYER", "HKgameplan", "HKRULES", "Sked.skd", "SeasonEra.dat"})
        EXPECT_TRUE(files.count(name)) << name;
}

// A season replayed just as the sample league's players played it must not leave the game's
// league calibration at a limit: the era row says what the calibration compares the season with.
TEST(SampleLeagueGenerator, ItsSeasonKeepsTheCalibrationFactorsInsideTheirLimits) {
    pelvane::test::TempFolder folder;
    tools::WriteSampleLeague(folder.path());
    core::EraTable era;
    ASSERT_TRUE(core::TakeSeasonEraRows(folder.path(), era));
    const core::EraRecord& e = era.forYear(tools::kSampleLeagueYear);
    double goals = 0, shots = 0, pim = 0, fighters = 0;
    for (const core::PlayerRecord& p : core::readLeaguePlayers(folder.path())) {
        // Only records with a positive team number count towards the season's totals.
        if (p.TeamNumber < 1) continue;
        goals += p.stats(1).Goals;
        shots += p.stats(1).ShotsOnGoal;
        pim += p.stats(1).PenaltyMinutes;
        fighters += p.RealFights;  // a fight counts once for each of its two teams
    }
    // Team games, not games: each game counts once for either side, which matches totals summed
    // over all players.
    const double teamGames = 32.0 * e.ProGames;
    // The save percentage is on a scale of 100, so 90 would give 0.1 goals per shot.
    const double goalsPerShot = 1 - e.ProSavePct / 100;
    struct Factor {
        const char* name;
        double played, era, power, low, high;
    };
    // Each played rate is set against the era's rate for one team. Goals divided by goals per shot
    // give shots: 3 goals at 0.1 are 30 shots. Penalty minutes are halved because the era row
    // counts both teams. Fights are not: one fight in one game is 2 fighters over 2 team games,
    // which is already 1 per game. The added 0.01 keeps the divisor above zero in an era without
    // fights.
    const Factor factors[] = {
        {"shot rate", shots / teamGames, e.ProGoalsPerGame / goalsPerShot, 3, 0.95, 1.05},
        {"shooting", goals / shots, goalsPerShot, 3, 0.9, 1.1},
        {"penalty rate", pim / teamGames, e.ProPimPerGame / 2, 3, 0.9, 1.1},
        {"fight rate", fighters / teamGames, e.FightsPerGame + 0.01, 2, 0.5, 1.5},
    };
    for (const Factor& f : factors) {
        // The power narrows what is allowed: cubed, the limits 0.95 and 1.05 leave the shot rate
        // only about 1.7 percent either way. A factor exactly at a limit fails too.
        const double factor = std::pow(f.played / f.era, f.power);
        EXPECT_GT(factor, f.low) << f.name;
        EXPECT_LT(factor, f.high) << f.name;
    }
}

TEST(SampleLeagueGenerator, AnotherSeedGivesAnotherLeague) {
    pelvane::test::TempFolder a, b;
    tools::WriteSampleLeague(a.path(), 1);
    tools::WriteSampleLeague(b.path(), 2);
    EXPECT_NE(platform::readWholeFile(a.path() / "HKPLAYER"), platform::readWholeFile(b.path() / "HKPLAYER"));
    EXPECT_NE(platform::readWholeFile(a.path() / "Sked.skd"), platform::readWholeFile(b.path() / "Sked.skd"));
}

TEST(SampleLeagueGenerator, MatchupsGiveEveryClubEightyTwoGamesHalfAtHome) {
    // Team numbers leave gaps between divisions: 1 to 8, 13 to 20, 25 to 32 and 37 to 44.
    std::vector<std::vector<int>> divisions(4);
    for (int d = 0; d < 4; ++d)
        for (int k = 0; k < 8; ++k) divisions[static_cast<std::size_t>(d)].push_back(12 * d + k + 1);
    const auto games = tools::sample::SampleMatchups(divisions);
    // 32 clubs with 82 games each, halved because a game has two clubs.
    ASSERT_EQ(games.size(), 1312u);
    std::map<int, int> home, away;
    std::map<std::pair<int, int>, int> meetings;
    for (const auto& g : games) {
        ++home[g.home];
        ++away[g.visitor];
        // The lower number comes first in the key, so home and away games of the same two clubs
        // add up in one entry.
        ++meetings[{std::min(g.home, g.visitor), std::max(g.home, g.visitor)}];
    }
    for (const auto& [team, n] : home) {
        EXPECT_EQ(n, 41) << team;
        EXPECT_EQ(away[team], 41) << team;
    }
    // Undoes the numbering above: 13 gives 12 / 12 = 1, and 44 gives 43 / 12 = 3.
    auto divisionOf = [](int team) { return (team - 1) / 12; };
    for (const auto& [pair, n] : meetings) {
        // Divisions 0 and 1 form one half of the league, 2 and 3 the other. A club plays 16
        // opponents of the other half twice and 8 of the neighbouring division three times, 56
        // games in all. The remaining 26 fall on 7 division rivals, so five are met four times and
        // two three times.
        const int da = divisionOf(pair.first), db = divisionOf(pair.second);
        if (da == db)
            EXPECT_TRUE(n == 3 || n == 4) << pair.first << "-" << pair.second;
        else if (da / 2 == db / 2)
            EXPECT_EQ(n, 3) << pair.first << "-" << pair.second;
        else
            EXPECT_EQ(n, 2) << pair.first << "-" << pair.second;
    }
    // All 496 possible pairs must occur; the loop above sees only those that met at least once.
    EXPECT_EQ(meetings.size(), 32u * 31 / 2);
}

TEST(SampleLeagueGenerator, ApportionSplitsExactlyWithinCaps) {
    using tools::sample::Apportion;
    struct Case {
        long long total;
        std::vector<double> weights;
        std::vector<int> caps;
        std::vector<int> expected;
    };
    // An empty cap list sets no limits, and -1 leaves a single entry without one. In the fifth
    // case the weighted entries stop at their caps of 2 and 3, and the 2 left over go to the entry
    // with weight zero.
    const std::vector<Case> cases = {
        {10, {1, 1, 1}, {}, {4, 3, 3}},        // the remainder goes to the earlier entries
        {10, {3, 1}, {}, {8, 2}},              // in proportion
        {10, {9, 1}, {5, -1}, {5, 5}},         // a capped entry passes the rest on
        {6, {0, 0, 0}, {}, {2, 2, 2}},         // no weights: shared evenly
        {7, {1, 0, 5}, {2, 9, 3}, {2, 2, 3}},  // zero weight takes only what nobody else can
        {0, {1, 2}, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<int> parts = Apportion(c.total, c.weights, c.caps);
        EXPECT_EQ(parts, c.expected) << c.total;
    }
    // The caps add up to 9, so 10 cannot be placed; this must throw and not return a short split.
    EXPECT_THROW(Apportion(10, {1, 1}, {4, 5}), std::logic_error);
}

// Every club's logo as its record names it is in the shipped logo archive: a record naming a
// file the archive does not hold gives broken pictures on the web site and no logos in packages.
TEST(SampleLeagueGenerator, EveryTeamsLogoIsShippedUnderTheNameItsRecordGives) {
    std::vector<std::string> entries;
    std::string error;
    ASSERT_TRUE(
        platform::ZipEntryNames(fs::path(PELVANE_INSTALL_DIR) / tools::kStockLogosArchive, entries, error))
        << error;
    const fs::path file = fs::path(PELVANE_INSTALL_DIR) / core::kSampleLeagueFolderName / "HKTEAMS";
    const platform::RecordFile records(file, core::TeamRecord::kLength, platform::readWholeFile(file));
    int active = 0;
    // Records are numbered from 1, so the count itself is a valid number.
    for (std::size_t t = 1; t <= records.recordCount(); ++t) {
        const auto team = platform::unpackRecord<core::TeamRecord>(records.read(t));
        if (team.Active != 1) continue;
        ++active;
        // The name is trimmed of its padding and then compared exactly, so a difference in case
        // counts as a missing logo.
        const std::string logo = platform::TrimSpaces(team.LogoFile);
        EXPECT_NE(std::find(entries.begin(), entries.end(), logo), entries.end()) << logo;
    }
    // Without this count a team file with no active records would pass, as the loop would check
    // nothing.
    EXPECT_EQ(active, 32);
}
