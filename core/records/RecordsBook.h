#pragma once
// The book of single-game records, "HkRecords": for each record category and each of the
// statistics kinds 2 and 3, the five best single-game performances.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Bytes.h"

namespace core {

inline constexpr const char* kRecordsFileName = "HkRecords";

// One category of one statistics kind; places 1..5 are elements 0..4.
struct RecordsBookRecord {
    static constexpr std::size_t kLength = 300;
    static constexpr std::size_t kWritten = 200;

    platform::Bytes raw;
    std::array<std::int16_t, 5> RecordValues{};
    std::array<std::string, 5> RecordHolders;    // the player's ShortName
    std::array<std::string, 5> RecordTeams;      // his team's abbreviation
    std::array<std::string, 5> RecordOpponents;  // the opponent's abbreviation
    std::array<std::string, 5> RecordSeasons;    // the season year as text

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.array(0, r.RecordValues);
        io.texts(10, 20, r.RecordHolders);
        io.texts(110, 3, r.RecordTeams);
        io.texts(125, 3, r.RecordOpponents);
        io.texts(140, 12, r.RecordSeasons);
    }
};

// RecordsBook[category 1..400][kind 2..3]. Categories 1..35 are skater records, 50..59
// goalie records; the others stay empty.
class RecordsBook {
public:
    static constexpr int kCategories = 400;

    RecordsBook() : records_(2 * kCategories) {}

    RecordsBookRecord& Record(int category, int kind) { return records_.at(index(category, kind)); }
    const RecordsBookRecord& Record(int category, int kind) const {
        return records_.at(index(category, kind));
    }

    // The file record of a category and kind: records 2..801, record 1 is never used.
    static std::size_t RecordNumber(int category, int kind) {
        return static_cast<std::size_t>((category - 1) * 2 + kind);
    }

private:
    static std::size_t index(int category, int kind) {
        if (category < 1 || category > kCategories || kind < 2 || kind > 3)
            throw std::out_of_range("records book: no category " + std::to_string(category) + " of kind " +
                                    std::to_string(kind));
        return RecordNumber(category, kind) - 2;
    }
    std::vector<RecordsBookRecord> records_;
};

// The category names by category number (1..59); unused categories have an empty name.
const std::array<std::string, 60>& RecordCategoryNames();

// Reads the book from recordsFolder / "HkRecords". An empty recordsFolder first becomes the
// league folder. A missing file is created empty and reads as an empty book. Throws
// platform::FileError naming the file when it cannot be read.
RecordsBook LoadRecords(std::filesystem::path& recordsFolder, const std::filesystem::path& leagueFolder);

// Writes the book to recordsFolder / "HkRecords". Throws platform::FileError when
// recordsFolder is empty (LoadRecords has not chosen it) or the file cannot be written.
void SaveRecords(const std::filesystem::path& recordsFolder, const RecordsBook& book);

}  // namespace core
