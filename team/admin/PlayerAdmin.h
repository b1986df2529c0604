#pragma once
// Adding players to a team and taking them off it: create, copy, release, delete, trade and
// import. Each works on the team loaded for roster work (`load.CurrentTeam` in
// `load.CurrentSide`) and writes what it changes to the league folder before it reports success;
// the questions it needs are asked by the window first. A refusal changes nothing, in memory or
// on disk.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/teamload/TeamLoad.h"

namespace team {

// Player numbers are stored as 16-bit integers: no path may make a larger one.
inline constexpr long long kPlayerNumberLimit = 32767;
// A trade refuses numbers from here on, an import numbers above it.
inline constexpr long long kTradeNumberLimit = 32000;
inline constexpr long long kImportNumberLimit = 32000;
inline constexpr int kFreeAgentTeam = 999;
inline constexpr int kEarlierTeamOffset = 1000;  // team + 1000: a former player's record

// What a command did: `done` when the change was made and written; otherwise `message` (with
// `title`, empty for none) says why not. A done command may carry a message too (an import's
// count).
struct AdminOutcome {
    bool done = false;
    std::string message;
    std::string title;
    int slot = 0;          // the slot that received or lost the player
    int playerNumber = 0;  // the number a new record was given
    int count = 0;         // players an import placed
};

// Games the player has played in the replayed season.
int ReplayGames(const core::PlayerRecord& p);

// The number the next record appended to the league's player file gets: the whole part of
// (file length / 1500 + roundingTerm) + 1. Creation, copying and import count a trailing half
// record with 0.5; releases and trades use 0.9.
long long NewPlayerNumber(const std::filesystem::path& leagueFolder, double roundingTerm);

// Slot a created player takes: the lowest slot that holds no current player of the team (an
// earlier-team record's slot included); 0 when all 50 do.
int FreeCreateSlot(const core::TeamLoad& load);

// Creates a "Noname" centre from a zeroed record in the lowest free slot, numbered after the end
// of the player file, counts the dressed players and saves the team.
AdminOutcome CreatePlayer(core::TeamLoad& load);

// Copies the player in `sourceSlot` under a new number into the lowest empty roster entry (or
// the non-team slot with the fewest replay games), saves the team and loads it again.
AdminOutcome CopyPlayer(core::TeamLoad& load, int sourceSlot);

// How much of the team's line data a release clears along with the player.
enum class ReleaseStyle {
    RosterWindow,  // depth orders, lines, and the daily starting goalie when he leaves no record
    Multiple,      // depth orders and lines
    Plain          // nothing (release all)
};

// Releases the player in `slot` to the free-agent pool. Without replay games his record becomes
// team 999 at his number and the roster entry 0; with them, a free-agent copy is appended under a
// new number and his old record stays in the slot as team + 1000. Both records are written
// together. The team record is saved by the next save of the team.
AdminOutcome ReleasePlayer(core::TeamLoad& load, int slot, ReleaseStyle style);
// Releases several slots in the order given; stops at the first failure. `done` counts in slot.
AdminOutcome ReleasePlayers(core::TeamLoad& load, const std::vector<int>& slots, ReleaseStyle style);
// Every current player of the team, in slot order.
AdminOutcome ReleaseAllPlayers(core::TeamLoad& load);

// Deletes the player in `slot` (team 0, written at once, roster entry 0, daily starting goalie
// cleared). Refused for a player with replay games.
AdminOutcome DeletePlayer(core::TeamLoad& load, int slot);
// Deletes several players whether or not they have played, in one write.
AdminOutcome DeletePlayers(core::TeamLoad& load, const std::vector<int>& slots);

// What a trade may have to ask while it looks for room.
struct TradeQuestions {
    // "Roster full! ..." on a roster taken up by former players with replay games.
    std::function<bool(const std::string& question, const std::string& title)> allowFullRoster;
    // "Reset statistics to zero with his new team?", asked for a player with replay games.
    std::function<bool()> resetStatistics;
};

// Trades the player in `slot` to team `toTeam`: the receiving team (loaded into the other side)
// gets a copy under a new number in its lowest empty entry, and is saved; the old record stays in
// the sender's slot as team + 1000 (with replay games) or team 0 and is written at its number.
// The sender's team record is left for the caller to save.
AdminOutcome TradePlayer(core::TeamLoad& load, int slot, int toTeam, const TradeQuestions& ask);

// Room for an import: the lowest slot that is neither a current player nor a former or
// free-agent record with replay games; 0 when none. The transactions window also takes, when
// there is no such slot, the record with the fewest replay games (80 at most).
enum class ImportRoom { KeptRecordsOnly, FewestReplayGames };
int ImportRoomSlot(const core::TeamLoad& load, ImportRoom rule = ImportRoom::KeptRecordsOnly);

// One team of another league, as the import's team list shows it.
struct ImportTeamLine {
    int team = 0;
    std::string text;  // year, a blank, the 20-character name
};
// The active teams of the league in `folder`, by name; the folder is only read.
std::vector<ImportTeamLine> ImportTeamList(const std::filesystem::path& folder);
// Players are imported from another league: the league open for roster work (`load`) lists no
// teams to import from, since a player copied from his own league would play for two of its teams
// at once. The message says so; nothing when `folder` is another folder.
std::optional<std::string> ImportFolderRefusal(const core::TeamLoad& load,
                                               const std::filesystem::path& folder);
// Whether `folder` is the folder of the league open for roster work.
bool IsOpenLeagueFolder(const core::TeamLoad& load, const std::filesystem::path& folder);
// One player of that team, as the import's player list shows him.
struct ImportPlayerLine {
    core::PlayerRecord player;
    std::string text;
};
inline constexpr const char* kImportPlayerHeading =
    "Available Players      Pos       GP    Off    Def   Goalie";
// The players of team `team` of the league in `folder` (read only), in roster order.
std::vector<ImportPlayerLine> ImportPlayerList(const std::filesystem::path& folder, int team);

// Places the players into the team in order, each under a new number in the lowest slot that
// holds no current player of the team (an earlier-team record's included) and saved with the
// team before the next; the other league is never written. The message is the
// closing count, or the reason the import stopped.
AdminOutcome ImportPlayers(core::TeamLoad& load, const std::vector<core::PlayerRecord>& players);

}  // namespace team
