/*
 * Moves the records book between its file and memory, and builds the table that names its
 * categories. Loading and saving walk the same pairs, categories 1 to 400 with kinds 2 and 3, and
 * both turn a pair into a file record through RecordNumber, so what one writes the other finds.
 * The names are separate from the book: they are indexed by category number and are not stored in
 * the file.
 */
#include "core/records/RecordsBook.h"

#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace core {

namespace fs = std::filesystem;
using platform::RecordFile;

// Built at the first call and kept for the whole run, so the reference returned stays valid.
const std::array<std::string, 60>& RecordCategoryNames() {
    static const std::array<std::string, 60> names = [] {
        std::array<std::string, 60> n;
        // The order here is the category number: moving or inserting a name would relabel records
        // already saved in the file.
        const char* skaters[] = {"Goals",
                                 "Assists",
                                 "Shots",
                                 "Points",
                                 "PIM",
                                 "Plus/Minus",
                                 "Faceoffs Won",
                                 "Faceoffs Lost",
                                 "Hits",
                                 "Blocks",
                                 "Takeaways",
                                 "Time On Ice",
                                 "Missed Net",
                                 "Shifts",
                                 "Giveaways",
                                 "Game Winning Goals",
                                 "Power Play TOI",
                                 "Power Play Goals",
                                 "Power Play Assists",
                                 "Shorthand TOI",
                                 "Shorthand Goals",
                                 "Shorthand Assists",
                                 "Fights",
                                 "Total Penalties",
                                 "Minor Penalties",
                                 "Major Penalties",
                                 "Suspension Games",
                                 "Penalty Shot/Shootout Goals",
                                 "1st Star",
                                 "Total Stars",
                                 "Point Streak",
                                 "Goal Streak",
                                 "Assist Streak",
                                 "Penalty Shot Streak",
                                 "Penalties Killed"};
        const char* goalies[] = {"Saves",         "Goals Allowed",         "Shutouts",    "Wins",
                                 "Shootout Wins", "Time On Ice",           "Save Streak", "Shutout Streak",
                                 "Save%",         "Goals Allowed Per Game"};
        // Category 0 stays empty. "Goals" lands at 1 and "Penalties Killed", the 35th name, at 35.
        for (std::size_t i = 0; i < std::size(skaters); ++i) n[1 + i] = skaters[i];
        // "Saves" lands at 50 and the tenth name at 59, the last element, so one more goalie name
        // would run past the array.
        for (std::size_t i = 0; i < std::size(goalies); ++i) n[50 + i] = goalies[i];
        return n;
    }();
    return names;
}

RecordsBook LoadRecords(fs::path& recordsFolder, const fs::path& leagueFolder) {
    // Changes the caller's own path, so a later SaveRecords given that path has a folder to write
    // to.
    if (recordsFolder.empty()) recordsFolder = leagueFolder;
    RecordFile file = RecordFile::open(platform::findInFolder(recordsFolder, kRecordsFileName),
                                       RecordsBookRecord::kLength, true);
    RecordsBook book;
    // Each list is decoded where it stays, from the slot's bytes read (a whole record's length,
    // zero past the end of the file): a book of 800 lists is read at the first game of a run.
    for (int c = 1; c <= RecordsBook::kCategories; ++c)
        for (int k = 2; k <= 3; ++k) {
            // A reference into the book: the bytes and the decoded fields land in it without a
            // copy.
            RecordsBookRecord& r = book.Record(c, k);
            // The unpacker below reads from this buffer, so it must be filled first.
            r.raw = file.read(RecordsBook::RecordNumber(c, k));
            platform::Unpacker in(r.raw.data());
            RecordsBookRecord::mapFields(in, r);
        }
    return book;
}

void SaveRecords(const fs::path& recordsFolder, const RecordsBook& book) {
    // Never fall back to whatever folder happens to be current.
    if (recordsFolder.empty())
        throw platform::FileError(fs::path(kRecordsFileName), "has no folder: load the records book first");
    RecordFile file = RecordFile::open(platform::findInFolder(recordsFolder, kRecordsFileName),
                                       RecordsBookRecord::kLength, false);
    // Category 50 of kind 3 goes to file record (50 - 1) * 2 + 3 = 101.
    for (int c = 1; c <= RecordsBook::kCategories; ++c)
        for (int k = 2; k <= 3; ++k)
            file.write(RecordsBook::RecordNumber(c, k), platform::packRecord(book.Record(c, k)));
    file.save();
}

}  // namespace core
