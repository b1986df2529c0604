#include "season/RecordsPosting.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <utility>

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

std::string abbreviationOf(const core::League& league, int team) {
    if (team < 0 || static_cast<std::size_t>(team) >= league.Teams.size()) return {};
    return league.Teams[static_cast<std::size_t>(team)].Abbreviation;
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
        if (platform::TrimTrailingSpaces(r.RecordHolders[i]) == platform::TrimTrailingSpaces(shortName) &&
            platform::TrimTrailingSpaces(r.RecordTeams[i]) == platform::TrimTrailingSpaces(team))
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

void CheckPlayerGameRecords(core::RecordsBook& book, const core::League& league, const core::GameSides& sides,
                            const core::PerSlot<std::int32_t>& timeOnIce, const RecordsDate& date) {
    // Each category's figure is found from its name once per game, not once per player.
    const auto& names = core::RecordCategoryNames();
    // A category without a name is not checked; a named one the check does not fill counts 0.
    std::array<RecordFigure, kCheckedCategories + 1> figures{};
    std::array<bool, kCheckedCategories + 1> named{};
    for (int c = 1; c <= kCheckedCategories && static_cast<std::size_t>(c) < names.size(); ++c) {
        const std::string& name = names[static_cast<std::size_t>(c)];
        named[static_cast<std::size_t>(c)] = !name.empty();
        figures[static_cast<std::size_t>(c)] = RecordFigureOf(name);
    }
    for (std::size_t side = 1; side <= 2; ++side) {
        const int teamNumber = sides.SideTeam[side];
        const std::string team = abbreviationOf(league, teamNumber);
        const std::string opponent = abbreviationOf(league, sides.SideTeam[side == 1 ? 2 : 1]);
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            const core::PlayerRecord& p = sides.SidePlayers[side][slot];
            if (timeOnIce[side][slot] == 0 || p.TeamNumber != teamNumber) continue;
            for (int kind = 2; kind <= 3; ++kind)
                for (int c = 1; c <= kCheckedCategories; ++c) {
                    if (!named[static_cast<std::size_t>(c)]) continue;
                    const int value = RecordFigureValue(figures[static_cast<std::size_t>(c)], p, kind);
                    auto& list = book.Record(c, kind);
                    if (value <= list.RecordValues[kListSize - 1]) continue;
                    if (kind == 2)
                        InsertSeasonRecordEntry(list, value, p.ShortName, team, opponent, date.Year);
                    else
                        InsertGameRecordEntry(list, value, p.ShortName, team, opponent, date);
                }
        }
    }
}

void PostGameRecords(const std::filesystem::path& recordsFolder, const core::League& league,
                     const core::GameSides& sides, const core::PerSlot<std::int32_t>& timeOnIce,
                     const RecordsDate& date) {
    std::filesystem::path folder = recordsFolder.empty() ? league.LeagueFolder : recordsFolder;
    const std::filesystem::path file = platform::findInFolder(folder, core::kRecordsFileName);
    platform::FolderStore* store = platform::FolderStore::covering(file);
    std::shared_ptr<core::RecordsBook> book = store ? store->kept<core::RecordsBook>(file) : nullptr;
    if (!book) {
        // The whole book is read and written back, every list in its stored form.
        core::RecordsBook whole = core::LoadRecords(folder, league.LeagueFolder);
        CheckPlayerGameRecords(whole, league, sides, timeOnIce, date);
        core::SaveRecords(folder, whole);
        // Through a run of games the book stays decoded, as the file now reads.
        if (store) store->keep(file, std::make_shared<core::RecordsBook>(core::LoadRecords(folder, folder)));
        return;
    }
    // Let go while it changes: should anything fail before it is kept again, the next game
    // reads the file.
    store->keep(file, std::shared_ptr<core::RecordsBook>());
    CheckPlayerGameRecords(*book, league, sides, timeOnIce, date);
    // Only a checked category's lists can change: each one whose stored bytes differ is written
    // in place, and every checked list is read back as a reload of the file would read it.
    const auto& names = core::RecordCategoryNames();
    platform::Bytes slot(core::RecordsBookRecord::kLength);
    for (int c = 1; c <= kCheckedCategories && static_cast<std::size_t>(c) < names.size(); ++c) {
        if (names[static_cast<std::size_t>(c)].empty()) continue;
        for (int kind = 2; kind <= 3; ++kind) {
            core::RecordsBookRecord& list = book->Record(c, kind);
            const platform::Bytes bytes = platform::packRecord(list);
            const std::uintmax_t at =
                (core::RecordsBook::RecordNumber(c, kind) - 1) * core::RecordsBookRecord::kLength;
            std::fill(slot.begin(), slot.end(), std::uint8_t{0});
            platform::readFileAt(file, at, slot.data(), slot.size());
            if (!std::equal(bytes.begin(), bytes.end(), slot.begin())) {
                platform::writeFileAt(file, at, bytes);
                std::copy(bytes.begin(), bytes.end(), slot.begin());
            }
            list = platform::unpackRecord<core::RecordsBookRecord>(slot);
        }
    }
    store->keep(file, book);
}

}  // namespace season
