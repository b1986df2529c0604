// The report file's reader (platform::ReportFileLines), which reads "PVN.txt" and every saved
// report back, on any text: the file a report left, or one an editor or another program wrote
// over it. The input is the file. Every line comes back as record text without a line end, and
// the lines written out again (ReportFileText) read back the same: a crash, undefined behaviour, a
// leak, a line holding its line end or a line changed on the way is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ReportWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = platform::ReportFileLines(text);
    for (const std::string& line : lines)
        if (line.find_first_of("\r\n") != std::string::npos) {
            std::fprintf(stderr, "a line holds its line end\n");
            std::abort();
        }
    if (platform::ReportFileLines(platform::ReportFileText(lines)) != lines) {
        std::fprintf(stderr, "the lines written out read back otherwise\n");
        std::abort();
    }
    return 0;
}
