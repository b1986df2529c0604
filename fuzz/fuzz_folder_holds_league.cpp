// Whether a folder holds a league (core::FolderHoldsLeague), which every start asks of the listed
// and the default league folders before anything is opened, on any team file. The first byte
// chooses the file name's spelling (byte % 3: "HKTEAMS", "hkteams", "HkTeams"); the rest is the
// file. The answer is true exactly when a team record the file holds (of the first 288) is marked
// in use, or the file is too long to be a team file (opening it then says why): a crash,
// undefined behaviour, a leak, an exception or another answer is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/league/SampleLeagueInstall.h"
#include "core/records/TeamFiles.h"
#include "core/records/TeamRecord.h"
#include "fuzz/FuzzFolder.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = pelvane::fuzz::MakeScratchFolder("pelvane-fuzz-holds-league");
    if (size == 0) return 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
    static const char* const kSpellings[] = {"HKTEAMS", "hkteams", "HkTeams"};
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    {
        std::ofstream out(folder / kSpellings[data[0] % 3], std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    bool expected = bytes.size() > core::kTeamFileMaxBytes;
    constexpr std::size_t kRecord = core::TeamRecord::kLength;
    for (std::size_t t = 0; !expected && t < static_cast<std::size_t>(core::kMaxTeams); ++t) {
        // A part record of one byte or more counts, read zero-filled past the end.
        const std::size_t at = t * kRecord;
        if (at >= bytes.size()) break;
        const auto byteAt = [&](std::size_t i) {
            return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
        };
        expected = byteAt(at) == 1 && byteAt(at + 1) == 0;
    }
    try {
        if (core::FolderHoldsLeague(folder) != expected) {
            std::fprintf(stderr, "the folder was judged otherwise (expected %d)\n", expected ? 1 : 0);
            std::abort();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "holds league: %s\n", e.what());
        std::abort();
    }
    return 0;
}
