/*
 * Converts between stored league rules and what an editing form lists, and answers questions about
 * teams, logo files and web addresses. Roster maximums and usage levels pass between numbers and
 * list positions by a fixed offset. ChosenUsageSet hands out pointers into the caller's rules
 * record, which must outlive them; the other functions return plain values and change nothing they
 * are given.
 */
#include "settings/RulesEdit.h"

#include <algorithm>
#include <cctype>

#include "core/league/LeagueRules.h"
#include "platform/Bytes.h"
#include "platform/PictureFiles.h"

namespace settings {

namespace {

std::string rulesUpper(std::string s) {
    // The inner cast matters: toupper is undefined for a negative char, which an accented letter
    // can be.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string usageStart(const char* who, const char* none, bool switchOn,
                       const std::array<std::uint8_t, 3>& levels) {
    int best = 99999;
    int level = 0;
    for (int k = 3; k >= 1; --k) {
        // A 0 marks a level that is not set. Of the rest the smallest wins: {0, 89, 99} gives 89,
        // which is shown as 90% because the list starts at 1%.
        const int index = levels[static_cast<std::size_t>(k - 1)];
        if (index != 0 && index < best) {
            best = index;
            level = k;
        }
    }
    if (switchOn && level != 0) return std::string(who) + " penalties start at " + UsageLevelItem(best);
    return none;
}

}  // namespace

int RosterMaximumIndex(std::uint8_t stored) {
    // Position 0 stands for 0, for anything under 10 and for 50 or more; 10 gives 1 and 49 gives
    // 40.
    if (stored == 0 || stored >= 50 || stored < 10) return 0;
    return stored - 9;
}

std::uint8_t RosterMaximumValue(int index) {
    if (index <= 0) return 0;
    // The reverse step: 1 gives 10 and 40 gives 49, and larger positions stop at 50.
    return static_cast<std::uint8_t>(std::min(index + 9, 50));
}

std::string UsageLevelItem(int index) { return std::to_string(index + 1) + "% Of Real Life Usage"; }

UsageSet ChosenUsageSet(core::RulesRecord& rules) {
    UsageSet set;
    if (rules.PlayoffLeagueFlag == 0) {
        set.skaterLevels = &rules.SkaterUsageThresholds;
        set.goalieLevels = &rules.GoalieUsageThresholds;
        set.skaterSwitch = &rules.UsagePenalties[0];
        set.goalieSwitch = &rules.UsagePenalties[1];
    } else if (rules.PlayoffLeagueFlag == 1) {
        set.skaterLevels = &rules.PlayoffSkaterUsageThresholds;
        set.goalieLevels = &rules.PlayoffGoalieUsageThresholds;
        set.skaterSwitch = &rules.PlayoffUsagePenalties[0];
        set.goalieSwitch = &rules.PlayoffUsagePenalties[1];
    }
    // A flag other than 0 or 1 fills in nothing, so the set comes back as it was constructed.
    return set;
}

std::string SkaterUsageStartText(bool switchOn, const std::array<std::uint8_t, 3>& levels) {
    return usageStart("Skater", "No skater usage penalties.", switchOn, levels);
}

std::string GoalieUsageStartText(bool switchOn, const std::array<std::uint8_t, 3>& levels) {
    return usageStart("Goalie", "No goalie usage penalties.", switchOn, levels);
}

std::vector<int> BuildTeamRows(const core::TeamTable& teams) {
    // Holds indexes into the team table, not list positions; index 0 is skipped.
    std::vector<int> rows;
    for (int t = 1; t <= static_cast<int>(core::kMaxTeams) && t < static_cast<int>(teams.size()); ++t)
        if (teams[static_cast<std::size_t>(t)].Active == 1) rows.push_back(t);
    // Compared as stored: the name padded to its 20 characters.
    auto padded = [&](int t) {
        std::string n = teams[static_cast<std::size_t>(t)].City.substr(0, 20);
        n.resize(20, ' ');
        return n;
    };
    // The lists' own exchange order: two teams of one name stand in the order it leaves them,
    // which no stable sort gives (Bay, Bay, Ash comes out Ash, then the second Bay first).
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (padded(rows[i]) > padded(rows[j])) std::swap(rows[i], rows[j]);
    return rows;
}

std::string TeamRowText(const core::TeamRecord& team) {
    std::string n = team.City;
    while (!n.empty() && n.back() == ' ') n.pop_back();
    return n;
}

bool SeasonStarted(const core::TeamTable& teams) {
    for (int t = 1; t <= static_cast<int>(core::kMaxTeams) && t < static_cast<int>(teams.size()); ++t) {
        const core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        // One result on any team is enough, whether or not that team is active.
        if (team.ReplayWins > 0 || team.ReplayLosses > 0 || team.ReplayTies > 0 ||
            team.ReplayOvertimeLosses > 0)
            return true;
    }
    return false;
}

bool LogoPreviewQualifies(const std::string& fileName, std::uintmax_t size) {
    // The preview reads only the last four characters, so a ".jpeg" logo is listed but not shown.
    constexpr platform::PictureKinds kPreviewed{{platform::PictureKind::Jpeg, platform::PictureKind::Bitmap,
                                                 platform::PictureKind::Gif, platform::PictureKind::Metafile},
                                                platform::JpegEndings::JpgOnly};
    return size >= 20 && platform::IsPictureName(fileName, kPreviewed);
}

bool LogoListed(const std::string& fileName) {
    return platform::IsPictureName(fileName, platform::kAllPictures);
}

std::optional<std::string> OpenableWebAddress(const std::string& stored) {
    const auto b = stored.find_first_not_of(' ');
    // Must come before substr, which throws when asked to start past the end.
    if (b == std::string::npos) return std::nullopt;
    const std::string address = stored.substr(b, stored.find_last_not_of(' ') - b + 1);
    // The uppercase copy serves only the tests, so the address returned keeps its own case. Only
    // spaces were trimmed, so a leading tab makes the prefix test fail.
    const std::string u = rulesUpper(address);
    const bool http = u.rfind("HTTP://", 0) == 0 || u.rfind("HTTPS://", 0) == 0;
    if (!http || address.find_first_of(" \t\r\n\"") != std::string::npos) return std::nullopt;
    // A bare scheme passes the tests above and needs its own refusal.
    if (u == "HTTP://" || u == "HTTPS://") return std::nullopt;
    return address;
}

std::string WebAddressMessage(const std::string& field) {
    return field + " must be a web address beginning with http:// or https://.";
}

double PhotoRatio(int index) { return core::ImageScaleFor(index, 1.5); }

}  // namespace settings
