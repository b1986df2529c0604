#pragma once
// The league's address book, record 1 of "HKADDRESSBOOK" in the league folder: up to 50
// members. Every array is indexed by member place 1..50; element 0 is stored but not used.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Bytes.h"

namespace core {

inline constexpr const char* kAddressBookFileName = "HKADDRESSBOOK";
inline constexpr int kAddressBookPlaces = 50;

struct AddressBookRecord {
    static constexpr std::size_t kLength = 30000;
    static constexpr std::size_t kWritten = 7334;

    platform::Bytes raw;                         // byte 7293 and everything after the league name are kept
    std::array<std::uint8_t, 51> MemberInUse{};  // 1 = place in use
    std::array<std::string, 51> MemberNames;
    std::array<std::string, 51> MemberEmails;
    std::array<std::uint8_t, 51> MemberAutoReport{};    // 1 = send automatic game reports
    std::array<std::uint8_t, 51> MemberStatistician{};  // 1 = the league statistician
    std::string AddressBookLeagueName;

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.array(0, r.MemberInUse);
        io.texts(51, 70, r.MemberNames);
        io.texts(3621, 70, r.MemberEmails);
        io.array(7191, r.MemberAutoReport);
        io.array(7242, r.MemberStatistician);
        io.text(7294, 40, r.AddressBookLeagueName);
    }
};

// Reads the league's address book; a missing file is created empty and gives a book with
// every place free. Throws platform::FileError naming the file when the league folder or
// the file cannot be read; nothing is then changed and no other folder is tried.
AddressBookRecord LoadAddressBook(const std::filesystem::path& leagueFolder);

// Writes the book as record 1 of the league's "HKADDRESSBOOK"; the rest of the record slot
// is kept. Throws platform::FileError naming the file on failure (the file unchanged).
void SaveAddressBook(const std::filesystem::path& leagueFolder, const AddressBookRecord& book);

}  // namespace core
