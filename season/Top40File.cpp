#include "season/Top40File.h"

#include <algorithm>
#include <vector>

#include "platform/FolderStore.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace season {

namespace {

constexpr std::size_t kValueOffset = 1;
constexpr std::size_t kNameOffset = 1921;
constexpr std::size_t kNameWidth = 15;
constexpr std::size_t kGameOffset = 9121;
constexpr std::size_t kBoxOffset = 18721;
constexpr std::size_t kTextWidth = 20;

std::size_t entryIndex(int rank, int category) {
    return static_cast<std::size_t>(12 * (rank - 1) + (category - 1));
}

float top40Value(int category, const core::PlayerRecord& p) {
    const auto& s = p.Stats[core::PlayerRecord::kindIndex(3)];
    switch (category) {
        case 1:
            return static_cast<float>(s.Goals + s.Assists);
        case 2:
            return s.Goals;
        case 3:
            return s.Assists;
        case 4:
            return s.PenaltyMinutes;
        case 5:
            return s.Saves;
        case 6:
            return p.GreatSaves[core::PlayerRecord::pairIndex(3)];
        case 7:
            return s.Hits;
        case 8:
            return s.BlockedShots;
        case 9:
            return s.Takeaways;
        case 10:
            return s.Giveaways;
        default:
            return 0;
    }
}

std::string abbreviationOf(const core::League& league, int team) {
    if (team < 0 || static_cast<std::size_t>(team) >= league.Teams.size()) return {};
    return league.Teams[static_cast<std::size_t>(team)].Abbreviation;
}

// A new file's lists in the first kWritten bytes of a record: the marker, value 0 and blank
// texts on file, not the zeros of a new record.
void blankLists(std::uint8_t* p) {
    p[0] = kTop40Marker;
    for (int r = 1; r <= Top40Table::kRanks; ++r)
        for (int c = 1; c <= Top40Table::kCategories; ++c) {
            const std::size_t n = entryIndex(r, c);
            platform::putF32(p, kValueOffset + 4 * n, 0);
            platform::putText(p, kNameOffset + kNameWidth * n, kNameWidth, "");
            platform::putText(p, kGameOffset + kTextWidth * n, kTextWidth, "");
            platform::putText(p, kBoxOffset + kTextWidth * n, kTextWidth, "");
        }
}

// What stands at one rank of a list once a game is merged: the entry of an old rank, or (old
// rank 0) one of the game's performances.
struct Place {
    float Value = 0;
    int OldRank = 0;
    std::size_t Offer = 0;
};

struct Performance {
    const std::string* Name = nullptr;
    std::size_t Side = 0;
};

// A game merged into the lists as ranks moved and performances entered, so that a table or the
// file's bytes can follow it without a list being rebuilt for every entering performance.
struct GameMerge {
    std::array<std::string, 3> Games{};  // [side] the game text
    std::vector<Performance> Performances;
    std::array<std::array<Place, Top40Table::kRanks + 1>, Top40Table::kFilled + 1>
        Lists{};  // [category][rank]
    std::array<bool, Top40Table::kFilled + 1> Changed{};
};

// Offers every player of both sides' teams in each category to the lists whose values before
// the game valueAt(rank, category) gives.
template <class ValueAt>
void mergeGame(GameMerge& m, ValueAt valueAt, const core::League& league, const core::GameSides& sides,
               int calendarMonth, int day) {
    for (int c = 1; c <= Top40Table::kFilled; ++c)
        for (int r = 1; r <= Top40Table::kRanks; ++r) m.Lists[c][r] = Place{valueAt(r, c), r, 0};
    for (std::size_t side = 1; side <= 2; ++side) {
        const int teamNumber = sides.SideTeam[side];
        m.Games[side] =
            Top40GameText(abbreviationOf(league, teamNumber),
                          abbreviationOf(league, sides.SideTeam[side == 1 ? 2 : 1]), calendarMonth, day);
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            const core::PlayerRecord& p = sides.SidePlayers[side][slot];
            if (p.PlayerNumber == 0 || p.TeamNumber != teamNumber) continue;
            for (int c = 1; c <= Top40Table::kFilled; ++c) {
                auto& list = m.Lists[c];
                const float value = top40Value(c, p);
                if (value < list[Top40Table::kRanks].Value) continue;
                int rank = 1;
                while (rank < Top40Table::kRanks && list[rank].Value > value) ++rank;
                for (int r = Top40Table::kRanks; r > rank; --r) list[r] = list[r - 1];
                list[rank] = Place{value, 0, m.Performances.size()};
                m.Performances.push_back(Performance{&p.ShortName, side});
                m.Changed[c] = true;
            }
        }
    }
}

void putChangedText(std::uint8_t* p, std::size_t off, std::size_t width, const std::string& v) {
    if (platform::getTextView(p, off, width) != v) platform::putText(p, off, width, v);
}

}  // namespace

Top40Entry& Top40Table::at(int rank, int category) {
    return entries.at(static_cast<std::size_t>(rank)).at(static_cast<std::size_t>(category));
}
const Top40Entry& Top40Table::at(int rank, int category) const {
    return entries.at(static_cast<std::size_t>(rank)).at(static_cast<std::size_t>(category));
}

Top40Table UnpackTop40(const platform::Bytes& record) {
    Top40Table t;
    t.raw = record;
    t.raw.resize(Top40Table::kLength, 0);
    const std::uint8_t* p = t.raw.data();
    t.Marker = p[0];
    for (int r = 1; r <= Top40Table::kRanks; ++r)
        for (int c = 1; c <= Top40Table::kCategories; ++c) {
            const std::size_t n = entryIndex(r, c);
            Top40Entry& e = t.at(r, c);
            e.Value = platform::getF32(p, kValueOffset + 4 * n);
            e.Name = platform::getText(p, kNameOffset + kNameWidth * n, kNameWidth);
            e.Game = platform::getText(p, kGameOffset + kTextWidth * n, kTextWidth);
            e.BoxFile = platform::getText(p, kBoxOffset + kTextWidth * n, kTextWidth);
        }
    return t;
}

platform::Bytes PackTop40(const Top40Table& t) {
    platform::Bytes out = t.raw;
    out.resize(Top40Table::kLength, 0);
    std::uint8_t* p = out.data();
    p[0] = t.Marker;
    for (int r = 1; r <= Top40Table::kRanks; ++r)
        for (int c = 1; c <= Top40Table::kCategories; ++c) {
            const std::size_t n = entryIndex(r, c);
            const Top40Entry& e = t.at(r, c);
            platform::putF32(p, kValueOffset + 4 * n, e.Value);
            putChangedText(p, kNameOffset + kNameWidth * n, kNameWidth, e.Name);
            putChangedText(p, kGameOffset + kTextWidth * n, kTextWidth, e.Game);
            putChangedText(p, kBoxOffset + kTextWidth * n, kTextWidth, e.BoxFile);
        }
    out.resize(Top40Table::kWritten);
    return out;
}

Top40Table ReadTop40File(const std::filesystem::path& leagueFolder) {
    const auto file =
        platform::RecordFile::open(platform::findInFolder(leagueFolder, kTop40FileName), Top40Table::kLength);
    return UnpackTop40(file.read(1));
}

Top40Table ReadTop40FileIfPresent(const std::filesystem::path& leagueFolder) {
    platform::Bytes record = platform::readWholeFile(platform::findInFolder(leagueFolder, kTop40FileName));
    if (record.size() > Top40Table::kLength) record.resize(Top40Table::kLength);
    return UnpackTop40(record);
}

void WriteTop40File(const std::filesystem::path& leagueFolder, const Top40Table& table) {
    auto file = platform::RecordFile::open(platform::findInFolder(leagueFolder, kTop40FileName),
                                           Top40Table::kLength, false);
    file.write(1, PackTop40(table));
    file.save();
}

std::string Top40GameText(const std::string& teamAbbreviation, const std::string& opponentAbbreviation,
                          int calendarMonth, int day) {
    auto fixed3 = [](std::string s) {
        s.resize(3, ' ');
        return s;
    };
    std::string month = std::to_string(calendarMonth);
    if (month.size() < 2) month.insert(0, 2 - month.size(), ' ');
    return fixed3(teamAbbreviation) + " vs " + fixed3(opponentAbbreviation) + " " +
           month.substr(month.size() - 2) + "/" + std::to_string(day);
}

void MergeTop40(Top40Table& table, const core::League& league, const core::GameSides& sides,
                int calendarMonth, int day, const std::string& boxFileName) {
    if (table.Marker != kTop40Marker) {
        table.Marker = kTop40Marker;
        table.raw.resize(Top40Table::kLength, 0);
        blankLists(table.raw.data());
        for (auto& rank : table.entries) rank.fill(Top40Entry{});
    }
    GameMerge m;
    mergeGame(
        m, [&](int r, int c) { return table.at(r, c).Value; }, league, sides, calendarMonth, day);
    for (int c = 1; c <= Top40Table::kFilled; ++c) {
        if (!m.Changed[c]) continue;
        std::array<Top40Entry, Top40Table::kRanks + 1> old;
        for (int r = 1; r <= Top40Table::kRanks; ++r) old[r] = std::move(table.at(r, c));
        for (int r = 1; r <= Top40Table::kRanks; ++r) {
            const Place& s = m.Lists[c][r];
            if (s.OldRank != 0) {
                table.at(r, c) = std::move(old[s.OldRank]);
            } else {
                const Performance& p = m.Performances[s.Offer];
                table.at(r, c) = Top40Entry{s.Value, *p.Name, m.Games[p.Side], boxFileName};
            }
        }
    }
}

void UpdateTop40File(const core::League& league, const core::GameSides& sides, int calendarMonth, int day,
                     const std::string& boxFileName) {
    // The game is merged into the file's bytes: a posting moves a part of the lists, and the
    // other entries keep their bytes without being decoded and encoded again. Each entry moved
    // or entered is written as PackTop40 writes it, and bytes past the record stay as found.
    const std::filesystem::path path = platform::findInFolder(league.LeagueFolder, kTop40FileName);
    bool existed = false;
    platform::Bytes image = platform::readWholeFile(path, &existed);
    bool whole = !existed || image.size() < Top40Table::kWritten;  // the file is written whole
    if (image.size() < Top40Table::kWritten) image.resize(Top40Table::kWritten, 0);
    std::uint8_t* p = image.data();
    if (p[0] != kTop40Marker) {
        blankLists(p);
        whole = true;
    }
    // The bytes changed in each of the record's four parts (values, names, game texts, file
    // names): [first, last).
    constexpr std::size_t kParts[] = {kValueOffset, kNameOffset, kGameOffset, kBoxOffset};
    std::array<std::size_t, 4> first{}, last{};
    first.fill(Top40Table::kWritten);
    const auto changed = [&](std::size_t off, std::size_t width) {
        std::size_t part = 3;
        while (off < kParts[part]) --part;
        first[part] = std::min(first[part], off);
        last[part] = std::max(last[part], off + width);
    };
    GameMerge m;
    mergeGame(
        m, [&](int r, int c) { return platform::getF32(p, kValueOffset + 4 * entryIndex(r, c)); }, league,
        sides, calendarMonth, day);
    // Writes a field's new text where it reads otherwise.
    const auto put = [&](std::size_t off, std::size_t width, const std::string& text) {
        if (platform::getTextView(p, off, width) == text) return;
        platform::putText(p, off, width, text);
        changed(off, width);
    };
    std::string moved;
    for (int c = 1; c <= Top40Table::kFilled; ++c) {
        if (!m.Changed[c]) continue;
        // Entries only move down a list, so going up from the last rank reads each moved entry
        // where it stood before its place there is written over.
        for (int r = Top40Table::kRanks; r >= 1; --r) {
            const Place& s = m.Lists[c][r];
            if (s.OldRank == r) continue;
            const std::size_t n = entryIndex(r, c);
            const std::int32_t oldBits = platform::getI32(p, kValueOffset + 4 * n);
            platform::putF32(p, kValueOffset + 4 * n, s.Value);
            if (platform::getI32(p, kValueOffset + 4 * n) != oldBits) changed(kValueOffset + 4 * n, 4);
            if (s.OldRank != 0) {
                const std::size_t k = entryIndex(s.OldRank, c);
                moved.assign(platform::getTextView(p, kNameOffset + kNameWidth * k, kNameWidth));
                put(kNameOffset + kNameWidth * n, kNameWidth, moved);
                moved.assign(platform::getTextView(p, kGameOffset + kTextWidth * k, kTextWidth));
                put(kGameOffset + kTextWidth * n, kTextWidth, moved);
                moved.assign(platform::getTextView(p, kBoxOffset + kTextWidth * k, kTextWidth));
                put(kBoxOffset + kTextWidth * n, kTextWidth, moved);
            } else {
                const Performance& e = m.Performances[s.Offer];
                put(kNameOffset + kNameWidth * n, kNameWidth, *e.Name);
                put(kGameOffset + kTextWidth * n, kTextWidth, m.Games[e.Side]);
                put(kBoxOffset + kTextWidth * n, kTextWidth, boxFileName);
            }
        }
    }
    // In a posting's store the changed parts are written in place: the store then looks for
    // changed bytes only there, not through the whole file, and commits them with the rest of
    // the posting. Without a store the file is replaced whole, atomically.
    bool any = whole;
    for (std::size_t part = 0; part < 4; ++part) any = any || first[part] < last[part];
    if (!any) return;
    if (whole || platform::FolderStore::covering(path) == nullptr) {
        platform::writeFileAtomic(path, std::move(image));
        return;
    }
    for (std::size_t part = 0; part < 4; ++part)
        if (first[part] < last[part])
            platform::writeFileAt(path, first[part], platform::Bytes(p + first[part], p + last[part]));
}

}  // namespace season
