#pragma once
// The model league: a new league folder for the next season of a draft league. Teams, rules and
// the make-up of each roster come from the original league; every player record comes from a
// new season's player file in a second folder. A new player joins the team whose roster in the
// original league holds his namesake born the same year; all others become free agents.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/records/PlayerRecord.h"

namespace tools::folders {

inline constexpr int kFreeAgentTeam = 999;

struct ModelLeagueFolders {
    std::string Original;   // the draft league to model
    std::string NewData;    // the folder of the new season's "HKPLAYER"
    std::string NewFolder;  // the league to build: a folder inside the seasons folder
};

struct ModelLeagueHooks {
    std::function<void(const std::string& text, const std::string& title)> Message;
    // A Yes/No question with the critical icon; true for Yes. Without it the answer is No.
    std::function<bool(const std::string& text, const std::string& title)> AskCritical;
    std::function<void(bool wait)> WaitCursor;
};

struct ModelLeagueOutcome {
    bool Built = false;     // the new folder holds the model league
    bool Switched = false;  // and it is the active league
    int PlayerCount = 0;    // records of the new player file
    int Matched = 0;        // players who joined a team
    std::vector<std::string> messages;
};

// Who a player is for the match: first and last name, each trimmed of blanks, run together
// (compared exactly, case kept), and the year of birth, the record's season year less his age.
struct ModelMatchKey {
    std::string Name;
    int BirthYear = 0;
    bool operator==(const ModelMatchKey&) const = default;
    auto operator<=>(const ModelMatchKey&) const = default;
};
ModelMatchKey MatchKeyOf(const core::PlayerRecord& p);

// Records of a new-data player file of that length: the whole part of length / 1500 + 0.75.
std::size_t ModelPlayerCount(std::uintmax_t fileLength);

// "&Begin Model": the checks, the question, the build and the switch to the new league. After a
// refusal or a No nothing is written; a failed step is reported and the active league stays.
ModelLeagueOutcome BuildModelLeague(core::Session& session, const ModelLeagueFolders& folders,
                                    const ModelLeagueHooks& hooks);

}  // namespace tools::folders
