#pragma once
// The encyclopedia's record book: the best single seasons of a slot in 78 categories, in three
// books (skaters, goalies, teams), each category keeping its top N. The book reads the seasons
// already loaded from the slot's files and returns the three grids the window shows and prints.
#include <array>
#include <string>
#include <vector>

#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"
#include "history/HistorySearch.h"
#include "platform/Grid.h"

namespace history {

inline constexpr int kRecordCategoryCount = 78;
inline constexpr int kMaxRecordsPerCategory = 20;
// Categories 1..33 form the skater book, 34..40 the goalie book, 41..78 the team book.
const std::array<const char*, kRecordCategoryCount>& recordCategories();

// One ranked season of a category.
struct RecordEntry {
    std::string Value;  // as shown
    double Number = 0;  // the shown value read back: ties are judged on it
    std::string Name;
    std::string Abbreviation;
    int Year = 0;
};

// The top-N list of one category. A later season equal to the last kept value replaces it.
class RecordList {
public:
    RecordList(int topN, bool ascending) : topN_(topN), ascending_(ascending) {}
    void offer(double value, RecordEntry entry);
    const std::vector<RecordEntry>& entries() const { return entries_; }
    // An ascending list that was offered seasons shows its heading even when it took none.
    bool showsHeading() const { return !entries_.empty() || (ascending_ && offered_); }

private:
    int topN_;
    bool ascending_;
    bool offered_ = false;
    std::vector<RecordEntry> entries_;
};

// The three record grids: 5 columns, the title in row 0; a spacer row before every heading but
// the first; entries as value, name, abbreviation, year. `topN` is clamped to 1..20. The player
// pass reads the block of the view's kind (1 real, 2 otherwise); teams always read kind 2.
std::array<platform::Grid, 3> buildRecordBook(const std::vector<core::PlayerRecord>& players,
                                              const std::vector<core::TeamRecord>& teams,
                                              const SearchFilter& filter, StatsView view, int topN);

// The three grids side by side as fixed-width report lines: 40-character blocks at print
// columns 1, 42 and 84.
std::vector<std::string> recordBookPrintout(const std::array<platform::Grid, 3>& books);

}  // namespace history
