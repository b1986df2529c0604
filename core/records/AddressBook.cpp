/*
 * Loads and saves the address book as record 1 of a fixed-length record file, opening the file
 * afresh on each call.
 */
#include "core/records/AddressBook.h"

#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace core {

namespace fs = std::filesystem;
using platform::RecordFile;

AddressBookRecord LoadAddressBook(const fs::path& leagueFolder) {
    fs::path path = platform::findInFolder(leagueFolder, kAddressBookFileName);
    std::error_code ec;
    // Checked before the open, which may create a missing file, so an absent league folder is
    // reported instead of passing for an empty book.
    if (!fs::is_directory(leagueFolder, ec))
        throw platform::FileError(path, "cannot be read: the league folder is missing");
    RecordFile file = RecordFile::open(path, AddressBookRecord::kLength, true);
    return platform::unpackRecord<AddressBookRecord>(file.read(1));
}

void SaveAddressBook(const fs::path& leagueFolder, const AddressBookRecord& book) {
    RecordFile file = RecordFile::open(platform::findInFolder(leagueFolder, kAddressBookFileName),
                                       AddressBookRecord::kLength, false);
    file.write(1, platform::packRecord(book));
    file.save();
}

}  // namespace core
