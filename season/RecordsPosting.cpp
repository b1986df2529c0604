#include "season/RecordsPosting.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FolderStore.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace season {

namespace {

constexpr int kListSize = 5;
constexpr int kCheckedCategories = 300;

void swapEntries(core::RecordsBookRecord& r, std::size_t a, std::size_t b) {
    std::swap(r.RecordValues[a], r.RecordValues[b]);
    std::swap(r.RecordHolders[a], r.RecordHolders[b]);
    std::swap(r.RecordTeams[a], r.RecordTeams[b]);
    std::swap(r.RecordOpponents[a], r.RecordOpponents[b]);
    std::swap(r.RecordSeasons[a], r.RecordSeasons[b]);
}

std::string postingAbbreviationOf(const core::League& league, int team) {
    if (team < 0 || static_cast<std::size_t>(team) >= league.Teams.size()) return {};
    return league.Teams[static_cast<std::size_t>(team)].Abbreviation;
}

struct CheckedCategory {
    int category = 0;
    RecordFigure figure = RecordFigure::None;
};

// The categories the check compares, each with its figure. The names never change, so they
// are looked up once, not for every game. A category without a name is not checked; a named
// one the check does not fill counts 0.
const std::vector<CheckedCategory>& checkedCategories() {
    static const std::vector<CheckedCategory> checked = [] {
        std::vector<CheckedCategory> list;
        const auto& names = core::RecordCategoryNames();
        for (int c = 1; c <= kCheckedCategories && static_cast<std::size_t>(c) < names.size(); ++c) {
            const std::string& name = names[static_cast<std::size_t>(c)];
            if (!name.empty()) list.push_back({c, RecordFigureOf(name)});
        }
        return list;
    }();
    return checked;
}

// Writes a list of the kept book into its slot when its packed form differs from the bytes it
// was read from (the kept book reads as the file does, so those are the slot's), and decodes it
// again as a reload of the file would (texts cut to their fields).
void storeList(const std::filesystem::path& file, core::RecordsBookRecord& list, std::size_t recordNumber) {
    const platform::Bytes bytes = platform::packRecord(list);
    if (!std::equal(bytes.begin(), bytes.end(), list.raw.begin())) {
        platform::writeFileAt(file, (recordNumber - 1) * core::RecordsBookRecord::kLength, bytes);
        std::copy(bytes.begin(), bytes.end(), list.raw.begin());
    }
    platform::Unpacker in(list.raw.data());
    core::RecordsBookRecord::mapFields(in, list);
}

}  // namespace

RecordFigure RecordFigureOf(std::string_view categoryName) {
    static constexpr std::pair<std::string_view, RecordFigure> kNames[] = {
        {"goals", RecordFigure::Goals},
        {"assists", RecordFigure::Assists},
        {"shots", RecordFigure::Shots},
        {"points", RecordFigure::Points},
        {"pim", RecordFigure::PenaltyMinutes},
        {"plus/minus", RecordFigure::PlusMinus},
        {"faceoffs won", RecordFigure::FaceoffsWon},
        {"faceoffs lost", RecordFigure::FaceoffsLost},
        {"hits", RecordFigure::Hits},
        {"blocks", RecordFigure::Blocks},
        {"takeaways", RecordFigure::Takeaways},
        {"missed net", RecordFigure::MissedNet},
        {"shifts", RecordFigure::Shifts},
        {"giveaways", RecordFigure::Giveaways},
        {"power play goals", RecordFigure::PowerPlayGoals},
        {"power play assists", RecordFigure::PowerPlayAssists},
        {"shorthand goals", RecordFigure::ShorthandGoals},
        {"shorthand assists", RecordFigure::ShorthandAssists},
        {"fights", RecordFigure::Fights},
        {"total penalties", RecordFigure::TotalPenalties},
        {"minor penalties", RecordFigure::MinorPenalties},
        {"major penalties", RecordFigure::MajorPenalties},
        {"saves", RecordFigure::Saves},
        {"goals allowed", RecordFigure::GoalsAllowed},
    };
    const std::string name = platform::asciiLower(std::string(categoryName));
    for (const auto& [n, figure] : kNames)
        if (name == n) return figure;
    return RecordFigure::None;
}

int RecordFigureValue(RecordFigure figure, const core::PlayerRecord& p, int kind) {
    const auto& s = p.Stats[core::PlayerRecord::kindIndex(kind)];
    const bool season = kind == 2;
    const int minors = season ? p.ReplayMinors : p.GameMinors;
    const int majors = season ? p.ReplayMajors : p.GameMajors;
    switch (figure) {
        case RecordFigure::None:
            return 0;
        case RecordFigure::Goals:
            return s.Goals;
        case RecordFigure::Assists:
            return s.Assists;
        case RecordFigure::Shots:
            return s.ShotsOnGoal;
        case RecordFigure::Points:
            return s.Goals + s.Assists;
        case RecordFigure::PenaltyMinutes:
            return s.PenaltyMinutes;
        case RecordFigure::PlusMinus:
            return s.PlusMinus;
        case RecordFigure::FaceoffsWon:
            return s.FaceoffsWon;
        case RecordFigure::FaceoffsLost:
            return s.FaceoffsLost;
        case RecordFigure::Hits:
            return s.Hits;
        case RecordFigure::Blocks:
            return s.BlockedShots;
        case RecordFigure::Takeaways:
            return s.Takeaways;
        case RecordFigure::MissedNet:
            return s.MissedShots;
        case RecordFigure::Shifts:
            return s.Shifts;
        case RecordFigure::Giveaways:
            return s.Giveaways;
        case RecordFigure::PowerPlayGoals:
            return s.PowerPlayGoals;
        case RecordFigure::PowerPlayAssists:
            return s.PowerPlayAssists;
        case RecordFigure::ShorthandGoals:
            return s.ShortHandedGoals;
        case RecordFigure::ShorthandAssists:
            return s.ShortHandedAssists;
        case RecordFigure::Fights:
            return season ? p.ReplayFights : p.CurrentGameFights;
        case RecordFigure::TotalPenalties:
            return minors + majors;
        case RecordFigure::MinorPenalties:
            return minors;
        case RecordFigure::MajorPenalties:
            return majors;
        case RecordFigure::Saves:
            return s.Saves;
        case RecordFigure::GoalsAllowed:
            return s.GoalsAgainst;
    }
    return 0;
}

void InsertSeasonRecordEntry(core::RecordsBookRecord& r, int value, const std::string& shortName,
                             const std::string& team, const std::string& opponent, int year) {
    const auto v = platform::ClampInt16(value);
    std::size_t found = kListSize;
    for (std::size_t i = 0; i < kListSize && found == kListSize; ++i)
        if (platform::TrimTrailingSpacesView(r.RecordHolders[i]) ==
                platform::TrimTrailingSpacesView(shortName) &&
            platform::TrimTrailingSpacesView(r.RecordTeams[i]) == platform::TrimTrailingSpacesView(team))
            found = i;
    if (found < kListSize - 1) {
        r.RecordValues[found] = v;
    } else {
        const std::size_t e = kListSize - 1;
        r.RecordValues[e] = v;
        r.RecordHolders[e] = shortName;
        r.RecordTeams[e] = team;
        r.RecordOpponents[e] = opponent;
        r.RecordSeasons[e] = std::to_string(year);
    }
    for (std::size_t i = 0; i < kListSize; ++i)
        for (std::size_t j = i; j < kListSize; ++j)
            if (r.RecordValues[i] < r.RecordValues[j]) swapEntries(r, i, j);
}

void InsertGameRecordEntry(core::RecordsBookRecord& r, int value, const std::string& shortName,
                           const std::string& team, const std::string& opponent, const RecordsDate& date) {
    const std::size_t e = kListSize - 1;
    r.RecordValues[e] = platform::ClampInt16(value);
    r.RecordHolders[e] = platform::TrimTrailingSpaces(shortName);
    std::string when =
        std::to_string(date.CalendarMonth) + "/" + std::to_string(date.Day) + "/" + std::to_string(date.Year);
    if (when.size() > 10) when.resize(10);
    r.RecordSeasons[e] = when;
    r.RecordTeams[e] = team;
    r.RecordOpponents[e] = opponent;
    // One pass upward: a new value passes smaller ones only and stays below an equal older one.
    for (std::size_t k = e; k >= 1; --k)
        if (r.RecordValues[k - 1] < r.RecordValues[k]) swapEntries(r, k - 1, k);
}

EnteredLists CheckPlayerGameRecords(core::RecordsBook& book, const core::League& league,
                                    const core::GameSides& sides,
                                    const core::PerSlot<std::int32_t>& timeOnIce, const RecordsDate& date) {
    struct Entrant {
        const core::PlayerRecord* player;
        std::size_t side;
    };
    std::array<std::string, 3> teams;
    std::array<std::string, 3> opponents;
    std::vector<Entrant> entrants;
    for (std::size_t side = 1; side <= 2; ++side) {
        const int teamNumber = sides.SideTeam[side];
        teams[side] = postingAbbreviationOf(league, teamNumber);
        opponents[side] = postingAbbreviationOf(league, sides.SideTeam[side == 1 ? 2 : 1]);
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            const core::PlayerRecord& p = sides.SidePlayers[side][slot];
            if (timeOnIce[side][slot] != 0 && p.TeamNumber == teamNumber) entrants.push_back({&p, side});
        }
    }
    // A list sees the players in the same order whichever list comes first: lists do not
    // touch one another.
    EnteredLists entered;
    for (int kind = 2; kind <= 3; ++kind)
        for (const CheckedCategory& c : checkedCategories()) {
            auto& list = book.Record(c.category, kind);
            // A figure the check does not fill is 0 for everyone: it enters only below a fifth
            // value under 0.
            if (c.figure == RecordFigure::None && list.RecordValues[kListSize - 1] >= 0) continue;
            for (const Entrant& e : entrants) {
                const core::PlayerRecord& p = *e.player;
                const int value = RecordFigureValue(c.figure, p, kind);
                if (value <= list.RecordValues[kListSize - 1]) continue;
                if (kind == 2)
                    InsertSeasonRecordEntry(list, value, p.ShortName, teams[e.side], opponents[e.side],
                                            date.Year);
                else
                    InsertGameRecordEntry(list, value, p.ShortName, teams[e.side], opponents[e.side], date);
                entered.set(core::RecordsBook::RecordNumber(c.category, kind));
            }
        }
    return entered;
}

void PostGameRecords(const std::filesystem::path& recordsFolder, const core::League& league,
                     const core::GameSides& sides, const core::PerSlot<std::int32_t>& timeOnIce,
                     const RecordsDate& date) {
    std::filesystem::path folder = recordsFolder.empty() ? league.LeagueFolder : recordsFolder;
    const std::filesystem::path file = platform::findInFolder(folder, core::kRecordsFileName);
    platform::FolderStore* store = platform::FolderStore::covering(file);
    std::shared_ptr<core::RecordsBook> book = store ? store->kept<core::RecordsBook>(file) : nullptr;
    EnteredLists entered;
    if (!book) {
        // The whole book is read and written back, every list in its stored form.
        core::RecordsBook whole = core::LoadRecords(folder, league.LeagueFolder);
        entered = CheckPlayerGameRecords(whole, league, sides, timeOnIce, date);
        core::SaveRecords(folder, whole);
        if (!store) return;
        // Through a run of games the book stays decoded, as the file now reads: a list no value
        // entered was saved as it was read, so it already reads so; an entered one is decoded
        // again below (its saved bytes written once more, unchanged).
        book = std::make_shared<core::RecordsBook>(std::move(whole));
    } else {
        // Let go while it changes: should anything fail before it is kept again, the next game
        // reads the file.
        store->keep(file, std::shared_ptr<core::RecordsBook>());
        entered = CheckPlayerGameRecords(*book, league, sides, timeOnIce, date);
    }
    // Only a list a value entered can differ from what the file holds: the kept book reads as
    // the file does, and no one else has changed the file since it was kept.
    for (const CheckedCategory& c : checkedCategories())
        for (int kind = 2; kind <= 3; ++kind) {
            const std::size_t number = core::RecordsBook::RecordNumber(c.category, kind);
            if (entered.test(number)) storeList(file, book->Record(c.category, kind), number);
        }
    store->keep(file, book);
}

}  // namespace season
