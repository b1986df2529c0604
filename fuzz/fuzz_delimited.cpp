// The reader of the small delimited text files on arbitrary text: it must not crash and must
// finish. Every item but a final one consumes at least one character, so more items than
// characters means the reader stopped moving. The items read are then written back as text
// items and must read back unchanged, whatever characters they hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/records/DelimitedText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    core::DelimitedReader reader(text);
    std::size_t items = 0;
    while (!reader.atEnd()) {
        if (!reader.next()) break;
        if (++items > size + 1) {
            std::fprintf(stderr, "DelimitedReader: %zu items from %zu characters\n", items, size);
            std::abort();
        }
    }
    if (!reader.atEnd() || reader.next()) {
        std::fprintf(stderr, "DelimitedReader: next() gave nothing but atEnd() is false\n");
        std::abort();
    }

    const std::vector<std::string> all = core::ReadDelimitedItems(text);
    if (all.size() > size + 1) {
        std::fprintf(stderr, "ReadDelimitedItems: %zu items from %zu characters\n", all.size(), size);
        std::abort();
    }

    core::DelimitedWriter writer;
    for (std::size_t i = 0; i < all.size(); ++i) {
        writer.text(all[i]);
        if (i % 3 == 2) writer.endStatement();
    }
    if (all.size() % 3 != 0) writer.endStatement();
    if (core::ReadDelimitedItems(writer.str()) != all) {
        std::fprintf(stderr, "DelimitedWriter: text items do not read back as written\n");
        std::abort();
    }
    return 0;
}
