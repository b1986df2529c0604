#include "season/LeadersFile.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/FolderStore.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace season {

namespace {

constexpr std::size_t kLeadersNameOffset = 1;
constexpr std::size_t kLeadersNameWidth = 25;
constexpr std::size_t kTeamOffset = 8526;
constexpr std::size_t kTeamWidth = 3;
constexpr std::size_t kLeadersValueOffset = 9549;
constexpr std::size_t kNumberOffset = 10231;
constexpr double kPlusMinusShare = 0.7;  // of the team's games, to count for plus-minus
constexpr double kSavePctShare = 0.4;    // more than this share, for save percentage
constexpr int kSavesPerGame = 5;

std::size_t leadersEntryIndex(int rank, int category) {
    return static_cast<std::size_t>(31 * rank + category);
}

std::int16_t clamp16(long long v) { return platform::ClampInt16(v); }

// The player's value in a category; kNotQualified where he does not count.
std::int16_t leaderValue(int category, const core::PlayerRecord& p, int teamGames) {
    const auto& s = p.Stats[core::PlayerRecord::kindIndex(2)];
    switch (category) {
        case 1:
            return clamp16(s.Goals + s.Assists);
        case 2:
            return s.Goals;
        case 3:
            return s.Assists;
        case 4:
            return s.GamesPlayed >= kPlusMinusShare * teamGames ? s.PlusMinus : kNotQualified;
        case 5:
            if (s.GamesPlayed > kSavePctShare * teamGames && s.Saves > 0 &&
                s.Saves >= kSavesPerGame * s.GamesPlayed)
                return clamp16(platform::RoundHalfEven(static_cast<double>(s.Saves) /
                                                       (s.GoalsAgainst + s.Saves) * 10000.0));
            return kNotQualified;
        case 6:
            return s.Shutouts;
        case 7:
            return s.PenaltyMinutes;
        case 8:
            return p.ReplayFights;
        default:
            return 0;
    }
}

bool qualifierCategory(int category) { return category == 4 || category == 5; }

}  // namespace

LeaderEntry& LeadersTable::at(int rank, int category) {
    return entries.at(static_cast<std::size_t>(rank)).at(static_cast<std::size_t>(category));
}
const LeaderEntry& LeadersTable::at(int rank, int category) const {
    return entries.at(static_cast<std::size_t>(rank)).at(static_cast<std::size_t>(category));
}

namespace {

// Decodes the entries of categories 0..lastCategory from t.raw into the table's own strings,
// which keep their storage.
void decodeEntries(LeadersTable& t, int lastCategory) {
    const std::uint8_t* p = t.raw.data();
    t.Marker = p[0];
    for (int r = 0; r <= LeadersTable::kRanks; ++r)
        for (int c = 0; c <= lastCategory; ++c) {
            const std::size_t n = leadersEntryIndex(r, c);
            LeaderEntry& e = t.at(r, c);
            e.Name.assign(
                platform::getTextView(p, kLeadersNameOffset + kLeadersNameWidth * n, kLeadersNameWidth));
            e.Abbreviation.assign(platform::getTextView(p, kTeamOffset + kTeamWidth * n, kTeamWidth));
            e.Value = platform::getI16(p, kLeadersValueOffset + 2 * n);
            e.PlayerNumber = platform::getI16(p, kNumberOffset + 2 * n);
        }
}

}  // namespace

LeadersTable UnpackLeaders(const platform::Bytes& record) {
    LeadersTable t;
    t.raw = record;
    t.raw.resize(LeadersTable::kLength, 0);
    decodeEntries(t, LeadersTable::kCategories);
    return t;
}

namespace {

// The record to write, with the entries of categories 0..lastCategory packed over the table's
// raw bytes (those of later categories stand in raw as they were read).
platform::Bytes packEntries(const LeadersTable& t, int lastCategory) {
    // Every field lies in the written part: the rest of the record is not copied.
    const auto kept = static_cast<std::ptrdiff_t>(std::min(t.raw.size(), LeadersTable::kWritten));
    platform::Bytes out(t.raw.begin(), t.raw.begin() + kept);
    out.resize(LeadersTable::kWritten, 0);
    std::uint8_t* p = out.data();
    p[0] = t.Marker;
    for (int r = 0; r <= LeadersTable::kRanks; ++r)
        for (int c = 0; c <= lastCategory; ++c) {
            const std::size_t n = leadersEntryIndex(r, c);
            const LeaderEntry& e = t.at(r, c);
            // An unchanged text keeps its stored bytes (a never-written field stays zeros).
            if (platform::getTextView(p, kLeadersNameOffset + kLeadersNameWidth * n, kLeadersNameWidth) !=
                e.Name)
                platform::putText(p, kLeadersNameOffset + kLeadersNameWidth * n, kLeadersNameWidth, e.Name);
            if (platform::getTextView(p, kTeamOffset + kTeamWidth * n, kTeamWidth) != e.Abbreviation)
                platform::putText(p, kTeamOffset + kTeamWidth * n, kTeamWidth, e.Abbreviation);
            platform::putI16(p, kLeadersValueOffset + 2 * n, e.Value);
            platform::putI16(p, kNumberOffset + 2 * n, e.PlayerNumber);
        }
    return out;
}

}  // namespace

platform::Bytes PackLeaders(const LeadersTable& t) { return packEntries(t, LeadersTable::kCategories); }

LeadersTable ReadLeadersFile(const std::filesystem::path& leagueFolder) {
    const auto file = platform::RecordFile::open(platform::findInFolder(leagueFolder, kLeadersFileName),
                                                 LeadersTable::kLength);
    return UnpackLeaders(file.read(1));
}

void WriteLeadersFile(const std::filesystem::path& leagueFolder, const LeadersTable& table) {
    auto file = platform::RecordFile::open(platform::findInFolder(leagueFolder, kLeadersFileName),
                                           LeadersTable::kLength, false);
    file.write(1, PackLeaders(table));
    file.save();
}

void SortLeaderList(LeadersTable& table, int category) {
    for (int i = 1; i <= LeadersTable::kRanks; ++i)
        for (int j = i; j <= LeadersTable::kRanks; ++j)
            if (table.at(i, category).Value < table.at(j, category).Value)
                std::swap(table.at(i, category), table.at(j, category));
}

void MergeLeaders(LeadersTable& table, const core::League& league, const core::GameSides& sides) {
    if (table.Marker != kLeadersMarker) {
        table.Marker = kLeadersMarker;
        // Player numbers are cleared too: entries are matched by them. The names are blanks on
        // file as well, not the zeros of a new record.
        table.raw.resize(LeadersTable::kLength, 0);
        for (int c = 1; c <= LeadersTable::kCategories; ++c)
            for (int r = 1; r <= LeadersTable::kRanks; ++r) {
                table.at(r, c) = LeaderEntry{"", "0", 0, 0};
                platform::putText(table.raw.data(),
                                  kLeadersNameOffset + kLeadersNameWidth * leadersEntryIndex(r, c),
                                  kLeadersNameWidth, "");
            }
    }
    for (std::size_t side = 1; side <= 2; ++side) {
        const int teamNumber = sides.SideTeam[side];
        if (teamNumber < 0 || static_cast<std::size_t>(teamNumber) >= league.Teams.size()) continue;
        const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(teamNumber)];
        const int teamGames =
            team.ReplayWins + team.ReplayLosses + team.ReplayTies + team.ReplayOvertimeLosses;
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            const core::PlayerRecord& p = sides.SidePlayers[side][slot];
            if (p.PlayerNumber == 0 || p.TeamNumber != teamNumber) continue;
            // Built once the player goes on a list: most of both sides never do.
            std::string name;
            bool named = false;
            for (int c = 1; c <= LeadersTable::kFilled; ++c) {
                const std::int16_t value = leaderValue(c, p, teamGames);
                const LeaderEntry& tenth = table.at(LeadersTable::kRanks, c);
                // A season total goes on only above the tenth; plus-minus and save percentage,
                // which can fall, always go on for a player already listed.
                if (!qualifierCategory(c) && value <= tenth.Value) continue;
                int rank = 0;
                for (int r = 1; r <= LeadersTable::kRanks && rank == 0; ++r)
                    if (table.at(r, c).PlayerNumber == p.PlayerNumber) rank = r;
                if (rank == 0) {
                    // A newcomer takes rank 10 only from a lower value (or an empty place):
                    // every player of both sides is offered each game, and a lower value
                    // taking the tenth place would push the real tenth out of the list.
                    if (qualifierCategory(c) && value == kNotQualified) continue;
                    if (!(value > tenth.Value ||
                          (qualifierCategory(c) && platform::TrimSpaces(tenth.Name).empty())))
                        continue;
                    rank = LeadersTable::kRanks;
                }
                if (!named) {
                    name = platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName);
                    if (name.size() > 25) name.resize(25);
                    named = true;
                }
                table.at(rank, c) = LeaderEntry{name, team.Abbreviation, value, p.PlayerNumber};
                SortLeaderList(table, c);
            }
        }
    }
}

void UpdateLeadersFile(const core::League& league, const core::GameSides& sides) {
    if (sides.PlayoffGame) return;
    const std::filesystem::path path = platform::findInFolder(league.LeagueFolder, kLeadersFileName);
    platform::FolderStore* store = platform::FolderStore::covering(path);
    if (store == nullptr) {
        LeadersTable table = ReadLeadersFile(league.LeagueFolder);
        MergeLeaders(table, league, sides);
        WriteLeadersFile(league.LeagueFolder, table);
        return;
    }
    // Through a run of games the decoded table is kept beside the file, so each game merges into
    // it instead of decoding the whole file again. It is taken out while it is worked on: should
    // the write fail, no half-merged table is left standing for the file.
    std::shared_ptr<LeadersTable> table = store->kept<LeadersTable>(path);
    if (table)
        store->keep<LeadersTable>(path, nullptr);
    else
        table = std::make_shared<LeadersTable>(ReadLeadersFile(league.LeagueFolder));
    // A merge changes the filled categories only, unless it sets the lists up; the entries of
    // the others are as decoded from the bytes they stand in.
    const int merged = table->Marker == kLeadersMarker ? LeadersTable::kFilled : LeadersTable::kCategories;
    MergeLeaders(*table, league, sides);
    const platform::Bytes written = packEntries(*table, merged);
    // The file was read whole as record 1 (and so exists): the record goes in place.
    platform::writeFileAt(path, 0, written);
    // The merged entries as a fresh read would decode them: texts cut to their width and
    // trimmed. The bytes past the written part stay as they were read.
    std::copy(written.begin(), written.end(), table->raw.begin());
    decodeEntries(*table, merged);
    store->keep(path, std::move(table));
}

}  // namespace season
