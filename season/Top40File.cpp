#include "season/Top40File.h"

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

void putChangedText(std::uint8_t* p, std::size_t off, std::size_t width, const std::string& v) {
    if (platform::getTextView(p, off, width) != v) platform::putText(p, off, width, v);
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
        // The texts are blanks on file as well, not the zeros of a new record.
        table.raw.resize(Top40Table::kLength, 0);
        for (int c = 1; c <= Top40Table::kCategories; ++c)
            for (int r = 1; r <= Top40Table::kRanks; ++r) {
                table.at(r, c) = Top40Entry{};
                const std::size_t n = entryIndex(r, c);
                platform::putText(table.raw.data(), kNameOffset + kNameWidth * n, kNameWidth, "");
                platform::putText(table.raw.data(), kGameOffset + kTextWidth * n, kTextWidth, "");
                platform::putText(table.raw.data(), kBoxOffset + kTextWidth * n, kTextWidth, "");
            }
    }
    for (std::size_t side = 1; side <= 2; ++side) {
        const int teamNumber = sides.SideTeam[side];
        const std::string game =
            Top40GameText(abbreviationOf(league, teamNumber),
                          abbreviationOf(league, sides.SideTeam[side == 1 ? 2 : 1]), calendarMonth, day);
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            const core::PlayerRecord& p = sides.SidePlayers[side][slot];
            if (p.PlayerNumber == 0 || p.TeamNumber != teamNumber) continue;
            for (int c = 1; c <= Top40Table::kFilled; ++c) {
                const float value = top40Value(c, p);
                if (value < table.at(Top40Table::kRanks, c).Value) continue;
                int rank = 1;
                while (rank < Top40Table::kRanks && table.at(rank, c).Value > value) ++rank;
                for (int r = Top40Table::kRanks; r > rank; --r) table.at(r, c) = table.at(r - 1, c);
                table.at(rank, c) = Top40Entry{value, p.ShortName, game, boxFileName};
            }
        }
    }
}

void UpdateTop40File(const core::League& league, const core::GameSides& sides, int calendarMonth, int day,
                     const std::string& boxFileName) {
    Top40Table table = ReadTop40File(league.LeagueFolder);
    MergeTop40(table, league, sides, calendarMonth, day, boxFileName);
    WriteTop40File(league.LeagueFolder, table);
}

}  // namespace season
