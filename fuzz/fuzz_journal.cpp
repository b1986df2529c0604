// The commit journal's recovery, which runs at every start of a league whose folder holds a
// journal, on an arbitrary folder. The input is the folder's files, one after another: a byte
// with the name's length, the bare name, four bytes with the file's length (little-endian; a
// last file may be cut short) and its bytes; the file "Hockey-Journal" among them is the
// journal. A name beginning with '@' makes a link of the rest of the name to a file of a folder
// outside the run's folder, the one the bytes name (a bare name; "secret.txt" else), which may be
// there or not: a league folder from anyone may hold links. The recovery either leaves no journal
// behind or throws platform::FileError: a crash, undefined behaviour, a leak, any other exception
// or a journal still there is a fault; a journal set aside must be there under the name the
// recovery gives. The recovery may change the one file of another folder it is given (a records
// book of a folder of its own), and nothing else outside the run's folder: a file of the outside
// folder changed, made or removed is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "fuzz/FuzzFolder.h"
#include "platform/FolderJournal.h"
#include "platform/RecordFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path& folder() {
    static const fs::path dir = pelvane::fuzz::MakeScratchFolder("pelvane-fuzz-journal");
    return dir;
}
// What links lead to, and the records book the recovery may change.
const fs::path& outside() {
    static const fs::path dir = pelvane::fuzz::MakeScratchFolder("pelvane-fuzz-journal-outside");
    return dir;
}
const fs::path& books() {
    static const fs::path dir = pelvane::fuzz::MakeScratchFolder("pelvane-fuzz-journal-books");
    return dir;
}

bool bareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The outside folder's files as they are.
std::map<std::string, std::string> outsideFiles() {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(outside(), ec)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// Writes the input's files.
void writeFolder(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    while (at < size) {
        const std::size_t nameLength = data[at++];
        if (size - at < nameLength) return;
        std::string name(reinterpret_cast<const char*>(data + at), nameLength);
        at += nameLength;
        std::size_t length = 0;
        for (int k = 0; k < 4 && at < size; ++k) length |= static_cast<std::size_t>(data[at++]) << (8 * k);
        if (length > size - at) length = size - at;
        const std::string bytes(reinterpret_cast<const char*>(data + at), length);
        at += length;
        const bool link = !name.empty() && name[0] == '@';
        if (link) name.erase(0, 1);
        if (!bareName(name)) continue;
        std::error_code ec;
        // A name met again replaces what the folder held under it: the input's own file is never
        // written through a link it made before (that change would be the input's, not the
        // recovery's).
        fs::remove(folder() / name, ec);
        if (link)
            fs::create_symlink(outside() / (bareName(bytes) ? bytes : "secret.txt"), folder() / name, ec);
        else
            writeFile(folder() / name, bytes);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    for (const fs::path& dir : {folder(), outside(), books()})
        for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
    writeFile(outside() / "secret.txt", "the user's own file");
    writeFile(outside() / "HkRecords", "another league's records book");
    writeFile(books() / "HkRecords", "the program's records book");
    const std::map<std::string, std::string> before = outsideFiles();
    writeFolder(data, size);
    try {
        std::string why;
        const platform::JournalRecovery done =
            platform::RecoverJournal(folder(), &why, books() / "HkRecords");
        if (done != platform::JournalRecovery::Busy && fs::exists(folder() / platform::kJournalFileName)) {
            std::fprintf(stderr, "the journal is still there after its recovery (%s)\n", why.c_str());
            std::abort();
        }
        if (done == platform::JournalRecovery::SetAside && !fs::exists(folder() / why)) {
            std::fprintf(stderr, "the journal set aside is not there as \"%s\"\n", why.c_str());
            std::abort();
        }
    } catch (const platform::FileError&) {
        // A journal that cannot be made whole or taken back is refused by name.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "journal: %s\n", e.what());
        std::abort();
    }
    if (outsideFiles() != before) {
        std::fprintf(stderr, "the recovery changed a file outside the league folder\n");
        std::abort();
    }
    return 0;
}
