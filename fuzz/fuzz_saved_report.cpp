// A report saved with Append (reports::WriteSavedReport) onto whatever the file already holds: a
// report saved earlier in UTF-8, one an older version saved in Windows-1252, or anything else
// under that name. The input is the file as it stands. The file afterwards is what it held (as
// UTF-8), two empty lines and the report, and is valid UTF-8; the save either makes it or throws
// platform::FileError: a crash, undefined behaviour, a leak or any other exception is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzFolder.h"
#include "platform/RecordFile.h"
#include "platform/Text1252.h"
#include "reports/ReportFiles.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = pelvane::fuzz::MakeScratchFolder("pelvane-fuzz-saved-report");
    const fs::path file = folder / "Saved Report.txt";
    const std::string old(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(old.data(), static_cast<std::streamsize>(old.size()));
    }
    // A report's lines as the program writes them: UTF-8 with names that are not plain ASCII.
    const std::string report = "\xC3\x85ldervoss, N\xC3\xB8rd <b>Al Nord\xC3\xA9 & <i>\r\n";
    try {
        reports::WriteSavedReport(file, report, reports::SaveAnswer::Append);
    } catch (const platform::FileError&) {
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "saved report: %s\n", e.what());
        std::abort();
    }
    const platform::Bytes saved = platform::readDiskFile(file);
    const std::string text(saved.begin(), saved.end());
    if (text != platform::anyToUtf8(old) + "\r\n\r\n" + report || !platform::isUtf8(text)) {
        std::fprintf(stderr, "the saved report is not the old text, two empty lines and the report\n");
        std::abort();
    }
    return 0;
}
