/*
 * Blends the new season's player file, in place, with the file of the season before.
 * BlendNewSeasonRatings picks the players with enough games, finds their earlier records by name
 * and hands each match to BlendWithEarlierSeason, which changes the record in memory. The file is
 * saved once all players are done, and the list of unmatched players is built from the marks left
 * in `done`. As the result goes back into the file it was read from, a second run blends the
 * blended ratings again.
 */
#include "tools/dev/RatingBlend.h"

#include <algorithm>
#include <filesystem>

#include "core/records/PlayerFile.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "tools/dev/ImportCommon.h"

namespace tools {

namespace {

std::uint8_t blended(int c, int p, int own, int theirs, int limit) {
    // Adding 0.5 before the fraction is dropped rounds to the nearest whole number. The limit is
    // measured from the new season's rating: 80 against 50 at 80/20 gives 74, which a limit of 5
    // holds at 75. A limit of 0 means none.
    long long v = platform::IntPart((c * own + p * theirs) / 100.0 + 0.5);
    if (limit > 0) v = std::clamp<long long>(v, c - limit, c + limit);
    return platform::ClampByte(v);
}

// A rating that follows defence: the two seasons' ratings averaged, each taken relative to its
// season's defence, around the blended defence.
std::uint8_t relativeToDefence(int c, int p, double d, double previousD) {
    // With `c` 10, `d` 80, `p` 6 and `previousD` 70 the ratings stand at +2 and -1 against a tenth
    // of defence; their mean of 0.5 on top of 8 gives 8.5, stored as 9.
    return platform::ClampByte(platform::IntPart(d / 10 + ((c - d / 10) + (p - previousD / 10)) / 2 + 0.5));
}

// A name as the two seasons are matched on: in capitals, accented letters too, so "Nord\xE9"
// finds "NORD\xC9".
std::string nameKey(const std::string& name) { return platform::Cp1252Upper(platform::TrimSpaces(name)); }

}  // namespace

void BlendWithEarlierSeason(core::PlayerRecord& n, const core::PlayerRecord& k) {
    // Positions are only added: an earlier 1 sets the flag, an earlier 0 leaves it.
    for (auto m : {&core::PlayerRecord::PlaysLeftWing, &core::PlayerRecord::PlaysCenter,
                   &core::PlayerRecord::PlaysRightWing, &core::PlayerRecord::PlaysDefense,
                   &core::PlayerRecord::PlaysGoal})
        if (k.*m == 1) n.*m = 1;
    n.OffenseRating = blended(n.OffenseRating, k.OffenseRating, 80, 20, 5);
    n.DefenseRating = blended(n.DefenseRating, k.DefenseRating, 70, 30, 5);
    n.SkatingRating = blended(n.SkatingRating, k.SkatingRating, 50, 50, 3);
    n.FaceoffRating = blended(n.FaceoffRating, k.FaceoffRating, 50, 50, 3);
    n.ScoringInRating = blended(n.ScoringInRating, k.ScoringInRating, 30, 70, 1);
    n.ScoringOutRating = blended(n.ScoringOutRating, k.ScoringOutRating, 30, 70, 1);
    n.HittingRating = blended(n.HittingRating, k.HittingRating, 70, 30, 0);
    // Must stay below the defence line: `n.DefenseRating` is the blended value by now, and both
    // this rating and shot blocking are set around it.
    n.TakeawayRating =
        relativeToDefence(n.TakeawayRating, k.TakeawayRating, n.DefenseRating, k.DefenseRating);
    n.ShotBlockingRating =
        relativeToDefence(n.ShotBlockingRating, k.ShotBlockingRating, n.DefenseRating, k.DefenseRating);
    n.PenaltyShotRating = blended(n.PenaltyShotRating, k.PenaltyShotRating, 70, 30, 0);
    if (k.Enforcer == 1) n.Enforcer = 1;
}

ToolOutcome BlendNewSeasonRatings(const TeamToolTarget& target, DevPrompter& prompter,
                                  int shortScheduleSeason) {
    ToolOutcome out;
    if (!prompter.question("Adjust New Season File?")) return out;
    WaitCursor wait(prompter);
    const core::TeamTable& teams = target.League.Teams;
    const int year = LeagueSeasonYear(teams);
    const std::filesystem::path folder = target.Folders.Seasons / ("HK" + std::to_string(year));
    const std::filesystem::path previousFolder = target.Folders.Seasons / ("HK" + std::to_string(year - 1));
    for (const auto& f : {folder, previousFolder})
        if (!std::filesystem::is_directory(f)) {
            prompter.message("Season folder not found: " + f.string());
            return out;
        }
    core::LeaguePlayers current = core::readLeaguePlayers(folder);
    const core::LeaguePlayers previous = core::readLeaguePlayers(previousFolder);
    // In the short season the mark is 30 * 70 / 82, about 25.6, so 26 games are enough.
    const double threshold = year == shortScheduleSeason ? 30.0 * 70 / 82 : 30.0;

    std::vector<bool> done(current.size(), false);
    for (std::size_t n = 1; n < current.size(); ++n) {
        core::PlayerRecord& p = current[n];
        const int games = detail::real(p).GamesPlayed;
        if (games < threshold) {
            // Marked as done though unchanged, which keeps him off the list.
            done[n] = true;
            continue;
        }
        const std::string first = nameKey(p.FirstName);
        const std::string last = nameKey(p.LastName);
        // An earlier record needs 20 games. The search runs on after a match, so a second one
        // blends again, with the limits then counted from the rating just changed.
        for (std::size_t k = 1; k < previous.size(); ++k) {
            const core::PlayerRecord& e = previous[k];
            if (nameKey(e.FirstName) != first || nameKey(e.LastName) != last ||
                e.Stats[core::PlayerRecord::kindIndex(1)].GamesPlayed <= 19)
                continue;
            done[n] = true;
            BlendWithEarlierSeason(p, e);
        }
    }
    core::saveLeaguePlayers(folder, current);

    std::string text;
    std::string label;
    for (std::size_t n = 1; n < current.size(); ++n) {
        const core::PlayerRecord& p = current[n];
        if (p.TeamNumber >= 1 && p.TeamNumber <= core::kMaxTeams)
            label = TeamAbbreviationKey(teams, p.TeamNumber).empty()
                        ? std::string("   ")
                        : teams[static_cast<std::size_t>(p.TeamNumber)].Abbreviation.substr(0, 3);
        else if (p.TeamNumber != 0)
            label = "FA ";
        label.resize(3, ' ');
        if (done[n]) continue;
        text +=
            label + " " + platform::TrimSpaces(p.LastName) + "," + platform::TrimSpaces(p.FirstName) + "\r\n";
    }
    platform::writeFileAtomic(folder / "Player Not Changed.txt", text);
    // The empty part appended to the folder gives its text a closing separator before the file
    // name.
    prompter.message("Complete! Check" + (folder / "").string() + "Player Not Changed.txt");
    return out;
}

}  // namespace tools
