#pragma once
// The last per-slot steps of the roster read: one-time upgrades under marker bytes, the drawn form value,
// uniform numbers and nicknames, photo names, the player-number limit, range clamps and the slot's
// availability. The helpers below are the parts other code and tests reach on their own.
#include <string>
#include <vector>

#include "core/records/PlayerRecord.h"
#include "core/teamload/TeamLoad.h"

namespace core {

// Runs at the end of reading the player in roster slot `slot` (1..50) of the side.
void RepairPlayerAtEndOfRosterRead(TeamLoad& load, int slot);

// Roster entries and record numbers above this are taken off the side (and reported).
inline constexpr int kMaxRosterPlayerNumber = 30000;

// The photo name a player gets when his own is missing or was set from his team:
// "<LastName>_<FirstName>.jpg", the name cut to 26 characters and the whole to the 25
// characters of the photo field (so a long name loses some of its extension).
std::string DefaultPhotoName(const PlayerRecord& player);

// The name patterns a user may give every player of a team at once.
enum class PhotoNamePattern { FirstLast, LastFirst, FirstCommaLast, LastCommaFirst };

struct PhotoNameFormat {
    PhotoNamePattern pattern = PhotoNamePattern::FirstLast;
    bool yearPrefix = false;   // "<year>-" in front
    bool yearSuffix = false;   // "-<year>" behind
    std::string customSuffix;  // when not empty it replaces both year parts, appended as typed
    std::string fileType = "jpg";
};

// A photo name from trimmed first and last names in `format`: the base is cut to the 25
// characters of the photo field, trimmed, then ".<type>" is added and the whole cut again, so a
// long name loses some or all of its extension.
std::string PatternPhotoName(const std::string& firstName, const std::string& lastName, int year,
                             const PhotoNameFormat& format);

// A built-in photo correction: a player whose last name starts with LastNamePrefix and whose
// photo name starts with PhotoCityPrefix (7 characters) gets the default photo name.
struct NamedPhotoRule {
    std::string LastNamePrefix;
    std::string PhotoCityPrefix;
};

// The built-in corrections. They name real people, so the program ships none of its own; the
// table is empty and the step it drives changes nothing.
const std::vector<NamedPhotoRule>& BuiltInNamedPhotoRules();

// Applies `rules` to one player's photo name.
void ApplyNamedPhotoRules(PlayerRecord& player, const std::vector<NamedPhotoRule>& rules);

}  // namespace core
