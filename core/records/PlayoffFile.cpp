#include "core/records/PlayoffFile.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr int kNotSeeded = 999;

std::size_t idx(int series) { return static_cast<std::size_t>(series); }

bool hasWin(const PlayoffRecord& p, int series) {
    return p.SeriesVisitorWins[idx(series)] != 0 || p.SeriesHomeWins[idx(series)] != 0;
}

bool anyWin(const PlayoffRecord& p, int first, int last) {
    for (int s = first; s <= last; ++s)
        if (hasWin(p, s)) return true;
    return false;
}

bool roundTwoBegun(const PlayoffRecord& p) { return anyWin(p, 9, 12); }
bool roundThreeBegun(const PlayoffRecord& p) { return anyWin(p, 13, 14); }

bool eightTeamReSeeding(const PlayoffRecord& p) { return p.TeamsPerBracket == 1 && p.ReSeed == 1; }

void swapTeams(PlayoffRecord& p, int series) {
    std::swap(p.SeriesHome[idx(series)], p.SeriesVisitor[idx(series)]);
}

void clearPairing(PlayoffRecord& p, int series) {
    p.SeriesHome[idx(series)] = 0;
    p.SeriesVisitor[idx(series)] = 0;
}

// Rank of each team within its bracket (1..8 by seed place); 999 for a team not seeded or
// not active, and for numbers outside the team slots.
class SeedRanks {
public:
    SeedRanks(const PlayoffRecord& p, PlayoffTeamActivity teamActive)
        : ranks_(kPlayoffTeamSlots + 1, kNotSeeded) {
        for (int t = 1; t <= kPlayoffTeamSlots; ++t) {
            if (static_cast<std::size_t>(t) >= teamActive.size() ||
                teamActive[static_cast<std::size_t>(t)] != 1)
                continue;
            for (int place = 1; place <= 16; ++place)
                if (p.Seeds[idx(place)] == t) ranks_[idx(t)] = place > 8 ? place - 8 : place;
        }
    }
    int of(int team) const { return team >= 1 && team <= kPlayoffTeamSlots ? ranks_[idx(team)] : kNotSeeded; }

private:
    std::vector<int> ranks_;
};

// Re-pairs one bracket's round-2 series by seed rank: best against worst in `upper`, the
// middle two in `lower`. A lone team goes to `loneSeries` as home team.
void rePairBracket(PlayoffRecord& p, const SeedRanks& ranks, int upper, int lower, int loneSeries) {
    const bool bothUnplayedAndSet = !hasWin(p, upper) && !hasWin(p, lower) &&
                                    p.SeriesVisitor[idx(upper)] != 0 && p.SeriesVisitor[idx(lower)] != 0;
    if (!bothUnplayedAndSet && roundTwoBegun(p)) return;

    std::vector<std::int16_t> teams;
    for (std::int16_t t : {p.SeriesVisitor[idx(upper)], p.SeriesHome[idx(upper)], p.SeriesVisitor[idx(lower)],
                           p.SeriesHome[idx(lower)]})
        if (t != 0) teams.push_back(t);
    clearPairing(p, upper);
    clearPairing(p, lower);
    std::stable_sort(teams.begin(), teams.end(),
                     [&ranks](std::int16_t a, std::int16_t b) { return ranks.of(a) < ranks.of(b); });

    switch (teams.size()) {
        case 1:
            p.SeriesHome[idx(loneSeries)] = teams[0];
            break;
        case 2:
            p.SeriesHome[idx(upper)] = teams[0];
            p.SeriesVisitor[idx(upper)] = teams[1];
            break;
        case 3:
            p.SeriesHome[idx(upper)] = teams[0];
            p.SeriesHome[idx(lower)] = teams[1];
            p.SeriesVisitor[idx(lower)] = teams[2];
            break;
        case 4:
            p.SeriesHome[idx(upper)] = teams[0];
            p.SeriesVisitor[idx(upper)] = teams[3];
            p.SeriesHome[idx(lower)] = teams[1];
            p.SeriesVisitor[idx(lower)] = teams[2];
            break;
        default:
            break;
    }
}

int roundOf(int series) { return series <= 8 ? 1 : series <= 12 ? 2 : series <= 14 ? 3 : 4; }

int nextSeriesOf(int series) {
    static const int kNext[16] = {0, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 0};
    return kNext[idx(series)];
}

// The other round-2 series of the same bracket for a round-1 series; else the next series.
int sisterSeriesOf(int series) {
    static const int kSister[9] = {0, 10, 10, 9, 9, 12, 12, 11, 11};
    return series <= 8 ? kSister[idx(series)] : nextSeriesOf(series);
}

// The last seed place (1..16) holding the team, or -1 when it holds no such team.
int seedPlaceOf(const PlayoffRecord& p, int team) {
    int found = -1;
    for (int place = 1; place <= 16; ++place)
        if (p.Seeds[idx(place)] == team) found = place;
    return found;
}

// Gives the better seed place home ice in each round-2 series.
void orderRoundTwoBySeedPlace(PlayoffRecord& p) {
    int place = 0;  // a team not among the seeds takes the place found for the team before it
    for (int s = 9; s <= 12; ++s) {
        // A series still waiting for a team is left alone: an empty place would otherwise
        // match the empty seed places and push the lone team into the visitor's place.
        if (p.SeriesVisitor[idx(s)] == 0 || p.SeriesHome[idx(s)] == 0) continue;
        const int visitorPlace = seedPlaceOf(p, p.SeriesVisitor[idx(s)]);
        if (visitorPlace >= 0) place = visitorPlace;
        const int visitor = place;
        const int homePlace = seedPlaceOf(p, p.SeriesHome[idx(s)]);
        if (homePlace >= 0) place = homePlace;
        if (place > visitor) swapTeams(p, s);
    }
}

}  // namespace

void ApplyPlayoffDefaults(PlayoffRecord& p, int leagueYear) {
    for (std::size_t r = 1; r <= 5; ++r)
        if (p.WinsNeeded[r] == 0) p.WinsNeeded[r] = 4;
    if (p.PlayoffMarker111 != 111) {
        p.ReSeed = 1;
        p.PlayoffMarker111 = 111;
    }
    if (p.PlayoffMarker22 != 22) {
        p.PlayoffMarker22 = 22;
        for (int s = 13; s <= 15; ++s) p.swapHomeIce(s) = 0;
    }
    if (p.PlayoffMarker199 != 199) {
        p.PlayoffMarker199 = 199;
        // Older leagues played eight-team brackets re-seeded each round.
        const bool older = leagueYear < 2013;
        p.TeamsPerBracket = older ? 1 : 0;
        p.ReSeed = older ? 1 : 0;
    }
}

namespace {

// The team that has reached its round's wins in series k, else 0.
int seriesWinner(const PlayoffRecord& p, int k) {
    const std::uint8_t needed = p.WinsNeeded[idx(roundOf(k))];
    int winner = 0;
    if (p.SeriesVisitorWins[idx(k)] == needed) winner = p.SeriesVisitor[idx(k)];
    if (p.SeriesHomeWins[idx(k)] == needed) winner = p.SeriesHome[idx(k)];
    return winner;
}

// A pairing is stale when it holds a team that no series feeding it has sent on (left over from
// an earlier bracket). One made of the feeders' winners stands as posting placed it: building it
// again from the winners would pair it a second time, in another order.
bool stalePairing(const PlayoffRecord& p, int series, int firstFeeder, int lastFeeder) {
    for (const std::int16_t team : {p.SeriesHome[idx(series)], p.SeriesVisitor[idx(series)]}) {
        if (team == 0) continue;
        bool sent = false;
        for (int k = firstFeeder; k <= lastFeeder && !sent; ++k) sent = seriesWinner(p, k) == team;
        if (!sent) return true;
    }
    return false;
}

}  // namespace

void ClearStalePlayoffPairings(PlayoffRecord& p) {
    if (!roundTwoBegun(p) && !eightTeamReSeeding(p))
        for (int s = 9; s <= 12; ++s)
            if (stalePairing(p, s, s <= 10 ? 1 : 5, s <= 10 ? 4 : 8)) clearPairing(p, s);
    if (!roundThreeBegun(p) && p.ReSeed != 1)
        for (int s = 13; s <= 14; ++s)
            if (stalePairing(p, s, s == 13 ? 9 : 11, s == 13 ? 10 : 12)) clearPairing(p, s);
}

void ReSeedPlayoffRounds(PlayoffRecord& p, PlayoffTeamActivity teamActive) {
    if (!eightTeamReSeeding(p)) return;
    const SeedRanks ranks(p, teamActive);
    for (int s = 13; s <= 14; ++s) {
        const std::int16_t home = p.SeriesHome[idx(s)];
        const std::int16_t visitor = p.SeriesVisitor[idx(s)];
        if (home != 0 && visitor != 0 && ranks.of(visitor) < ranks.of(home) && !hasWin(p, s)) swapTeams(p, s);
    }
    rePairBracket(p, ranks, 9, 10, 9);
    rePairBracket(p, ranks, 11, 12, 12);
}

void AdvancePlayoffWinners(PlayoffRecord& p) {
    for (int k = 1; k <= kPlayoffSeriesCount; ++k) {
        const std::uint8_t needed = p.WinsNeeded[idx(roundOf(k))];
        std::int16_t winner = 0;
        if (p.SeriesVisitorWins[idx(k)] == needed) winner = p.SeriesVisitor[idx(k)];
        if (p.SeriesHomeWins[idx(k)] == needed) winner = p.SeriesHome[idx(k)];
        if (winner == 0) continue;  // no winner, or wins recorded for an empty place

        const std::size_t next = idx(nextSeriesOf(k));
        const std::size_t sister = idx(sisterSeriesOf(k));
        if (p.SeriesHome[next] == winner || p.SeriesVisitor[next] == winner ||
            p.SeriesHome[sister] == winner || p.SeriesVisitor[sister] == winner)
            continue;
        if (p.SeriesHome[next] == 0)
            p.SeriesHome[next] = winner;
        else
            p.SeriesVisitor[next] = winner;
        if (p.ReSeed == 1) orderRoundTwoBySeedPlace(p);
    }
}

void NormalisePlayoffs(PlayoffRecord& p, int leagueYear, PlayoffTeamActivity teamActive) {
    ApplyPlayoffDefaults(p, leagueYear);

    std::array<std::pair<std::int16_t, std::int16_t>, 16> asRead{};
    for (int s = 13; s <= 15; ++s) asRead[idx(s)] = {p.SeriesHome[idx(s)], p.SeriesVisitor[idx(s)]};

    ClearStalePlayoffPairings(p);
    ReSeedPlayoffRounds(p, teamActive);
    AdvancePlayoffWinners(p);

    // The stored pairing already carries the user's swap; it is made again only where this
    // load built the pairing anew, otherwise every load would turn it over once more.
    for (int s = 13; s <= 15; ++s) {
        const bool rebuilt = std::pair{p.SeriesHome[idx(s)], p.SeriesVisitor[idx(s)]} != asRead[idx(s)];
        if (rebuilt && p.swapHomeIce(s) == 1 && p.SeriesHome[idx(s)] != 0 && p.SeriesVisitor[idx(s)] != 0 &&
            !hasWin(p, s))
            swapTeams(p, s);
    }
}

void LoadPlayoffs(PlayoffRecord& playoffState, const fs::path& leagueFolder, int leagueYear,
                  PlayoffTeamActivity teamActive) {
    const platform::RecordFile file = platform::RecordFile::open(
        platform::findInFolder(leagueFolder, kPlayoffFileName), PlayoffRecord::kLength);
    PlayoffRecord p = platform::unpackRecord<PlayoffRecord>(file.read(1));
    NormalisePlayoffs(p, leagueYear, teamActive);
    // Written only when the normalised bracket differs from the file and the folder takes
    // changes, so that a league on read-only media opens (the bracket is then normalised in
    // memory only); and a stored bracket is never rewritten for a league without an active team
    // (a damaged team file), whose pairings would all be cleared.
    bool anyActive = false;
    for (std::size_t t = 1; t < teamActive.size() && !anyActive; ++t) anyActive = teamActive[t] == 1;
    platform::RecordFile normalised = file;
    normalised.write(1, platform::packRecord(p));
    if ((anyActive || file.byteLength() == 0) && normalised.image() != file.image() &&
        platform::FolderAcceptsWrites(leagueFolder))
        normalised.save();
    playoffState = std::move(p);
}

void SavePlayoffs(const PlayoffRecord& playoffs, const fs::path& leagueFolder) {
    platform::RecordFile file = platform::RecordFile::open(
        platform::findInFolder(leagueFolder, kPlayoffFileName), PlayoffRecord::kLength);
    file.write(1, platform::packRecord(playoffs));
    file.save();
}

}  // namespace core
