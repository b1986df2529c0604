// The commit journal's recovery, which runs at every start of a league whose folder holds a
// journal, on an arbitrary folder. The input is the folder's files, one after another: a byte
// with the name's length, the bare name, four bytes with the file's length (little-endian; a
// last file may be cut short) and its bytes; the file "Hockey-Journal" among them is the
// journal. The recovery either leaves no journal behind or throws platform::FileError: a crash,
// undefined behaviour, a leak, any other exception or a journal still there is a fault; a
// journal set aside must be there under the name the recovery gives. The recovery is given no
// file of another folder that a journal may name, so every whole path (and "." or "..") makes
// the journal one that is set aside: the target never touches a file outside the run's folder.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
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

bool bareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Writes the input's files.
void writeFolder(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    while (at < size) {
        const std::size_t nameLength = data[at++];
        if (size - at < nameLength) return;
        const std::string name(reinterpret_cast<const char*>(data + at), nameLength);
        at += nameLength;
        std::size_t length = 0;
        for (int k = 0; k < 4 && at < size; ++k) length |= static_cast<std::size_t>(data[at++]) << (8 * k);
        if (length > size - at) length = size - at;
        if (bareName(name)) {
            std::ofstream out(folder() / name, std::ios::binary);
            out.write(reinterpret_cast<const char*>(data + at), static_cast<std::streamsize>(length));
        }
        at += length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder(), ec)) fs::remove_all(entry.path(), ec);
    writeFolder(data, size);
    try {
        std::string why;
        const platform::JournalRecovery done = platform::RecoverJournal(folder(), &why);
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
    return 0;
}
