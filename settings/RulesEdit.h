#pragma once
// The league rules form's logic: its list conversions, the usage penalty labels, the team
// rows of the favourite and pause lists, the logo preview rule and the web address check.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records/RulesRecord.h"
#include "core/records/TeamRecord.h"

namespace settings {

// "Max Roster Size": item 0 "No Limit", then "10 Players".."50 Players". A stored 0 or 50 shows
// "No Limit"; "No Limit" saves 0.
int RosterMaximumIndex(std::uint8_t stored);
std::uint8_t RosterMaximumValue(int index);

// The usage level list item of index k: k + 1 followed by "% Of Real Life Usage".
std::string UsageLevelItem(int index);

// The usage settings the form shows: the regular set, or the playoff module's when
// PlayoffLeagueFlag is 1; none for any other flag.
struct UsageSet {
    std::array<std::uint8_t, 3>* skaterLevels = nullptr;  // Mild, Moderate, Major
    std::array<std::uint8_t, 3>* goalieLevels = nullptr;
    std::uint8_t* skaterSwitch = nullptr;
    std::uint8_t* goalieSwitch = nullptr;
    explicit operator bool() const { return skaterLevels != nullptr; }
};
UsageSet ChosenUsageSet(core::RulesRecord& rules);

// The start label: the lowest stored level that is not 0 (of equal ones the higher level).
std::string SkaterUsageStartText(bool switchOn, const std::array<std::uint8_t, 3>& levels);
std::string GoalieUsageStartText(bool switchOn, const std::array<std::uint8_t, 3>& levels);

// The active teams 1..288 ordered by their 20-character name as stored.
std::vector<int> BuildTeamRows(const core::TeamTable& teams);
// The team's name as a list shows it (trailing spaces removed).
std::string TeamRowText(const core::TeamRecord& team);

// Alternate reality can be switched only before any team has a season result.
bool SeasonStarted(const core::TeamTable& teams);

// A clicked logo file is previewed when it ends in .JPG, .BMP, .GIF or .WMF (any case) and
// holds at least 20 bytes.
bool LogoPreviewQualifies(const std::string& fileName, std::uintmax_t size);
// A logo file the list offers: .JPG, .JPEG, .BMP, .WMF or .GIF, any case.
bool LogoListed(const std::string& fileName);

// The league web address as it may be opened: only an http or https address (trimmed).
std::optional<std::string> OpenableWebAddress(const std::string& stored);
// The refusal of a web address box that holds anything else: "League Website must be ...".
std::string WebAddressMessage(const std::string& field);

// The picture height-to-width ratio of a PlayerHeightToWidth list index.
double PhotoRatio(int index);

}  // namespace settings
