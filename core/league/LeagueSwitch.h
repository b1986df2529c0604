#pragma once
// Making another league folder the active league: it goes to the top of the recent leagues,
// the setup stores it, and the league's rules, teams and game plans, schedule and records are
// read again. Every window that offers a league folder (the league selection form, the recent
// league lists) switches through here.
#include <string>
#include <vector>

#include "core/Session.h"

namespace core {

// How a new top entry moves the recent list down: the league selection and the model league
// move entries 1 to 29 (entry 30 drops off); the league tools that make or unpack a league move
// only entries 1 to 19, so entry 20 drops off and entries 21 to 30 keep their places.
enum class RecentShift { AllEntries, FirstNineteen };

struct LeagueSwitchResult {
    // True when the folder became the active league; false when it was refused, and then
    // the active league, the recent list and the loaded tables are as they were.
    bool FolderFound = false;
    // When the folder cannot be entered: "<folder> is not available!", shown with the stop
    // icon as both text and title. Empty otherwise.
    std::string NotAvailable;
    // Other notes for the user: why a league that could not be read was refused, or what the
    // reload met on the way.
    std::vector<std::string> messages;
};

// Makes NewLeagueFolder the active league of the session, first proving the folder can be
// entered. Sets NewsPainted to 0 in either case; the opening screen's NewsHold is the caller's.
LeagueSwitchResult SwitchActiveLeague(Session& session, const std::string& NewLeagueFolder,
                                      RecentShift shift = RecentShift::AllEntries);

// The switch itself, for a folder the caller knows to exist (one picked from a folder list):
// the folder goes to the top of the recent list, which is saved, the setup is saved and read
// again and the league is reloaded. The new league is read before anything is changed, so a
// folder whose files cannot be read is refused (FolderFound false, the reason in messages).
LeagueSwitchResult MakeActiveLeague(Session& session, const std::string& folder,
                                    RecentShift shift = RecentShift::AllEntries);

// What the league selection form lists of the recent leagues: entries 1 to 20, trimmed of
// blanks, leaving out those of 3 characters or less.
std::vector<std::string> RecentLeagueChoices(const DataFolders& folders);

// Takes a league folder that is gone out of the recent list (every entry naming it, with or
// without its closing '/', any case), the later entries moving up. True when one was there; the
// caller saves the list.
bool ForgetRecentLeague(DataFolders& folders, const std::string& folder);

// True when a folder text names the seasons folder itself rather than a league below it: its
// last 8 characters, in upper case, are "/SEASONS" or "SEASONS/".
bool IsSeasonsFolderItself(const std::string& folder);

}  // namespace core
