/*
 * Feeds small delimited texts to a reader, checks a writer's exact output, and then carries items
 * through a real file in a temporary folder. The writer's result goes back through the same
 * reading code, so the two sides are held to one format. Quotes belong to the format and not to
 * the item: a bare 2025 and a quoted text both come back as plain strings. Reading is stateful, so
 * the next() expectations depend on their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/DelimitedText.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace {

using core::DelimitedReader;
using core::DelimitedWriter;
using core::ReadDelimitedItems;
using Items = std::vector<std::string>;

struct ReadCase {
    const char* name;
    std::string content;
    Items items;
};

TEST(DelimitedTextTest, ReadsItemsOneAtATime) {
    // A line end closes an item rather than opening a new one: "a", an empty line and "b" give
    // three items, not four, although the text ends with a line end.
    const std::vector<ReadCase> cases = {
        {"empty file", "", {}},
        {"one text line", "\"D:\"\r\n", {"D:"}},
        {"bare number", "2025\r\n", {"2025"}},
        {"items of one statement", "\"a\",2025,\"b c\"\r\n", {"a", "2025", "b c"}},
        {"one item a line", "\"/x/One/\"\r\n\"/x/Two/\"\r\n", {"/x/One/", "/x/Two/"}},
        {"blanks around items", "  \"x y\"  ,  12  \r\n", {"x y", "12"}},
        {"bare line ends", "\"a\"\n\"b\"\r\"c\"", {"a", "b", "c"}},
        {"no final line end", "\"last\"", {"last"}},
        {"empty line is an empty item", "\"a\"\r\n\r\n\"b\"\r\n", {"a", "", "b"}},
        {"doubled quote inside text", "\"say \"\"hi\"\"\"\r\n", {"say \"hi\""}},
        {"comma and backslash inside quotes", "\"C:\\a,b\\\"\r\n", {"C:\\a,b\\"}},
        {"text after closing quote dropped", "\"a\"junk,\"b\"\r\n", {"a", "b"}},
        {"unterminated quote runs to the end", "\"open", {"open"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadDelimitedItems(c.content), c.items) << c.name;
}

TEST(DelimitedTextTest, ReaderStopsAtEnd) {
    // The blanks after the line end must not count as another item, so the reader is at its end
    // after one next().
    DelimitedReader reader("\"a\"\r\n   ");
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.next(), "a");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.next(), std::nullopt);
}

TEST(DelimitedTextTest, WriterQuotesTextAndLeavesNumbersBare) {
    DelimitedWriter w;
    w.text("Open").endStatement();
    w.text("a").number(2025).number(-7).text("").endStatement();
    w.text("q\"q").endStatement();
    EXPECT_EQ(w.str(), "\"Open\"\r\n\"a\",2025,-7,\"\"\r\n\"q\"\"q\"\r\n");
    EXPECT_EQ(ReadDelimitedItems(w.str()), (Items{"Open", "a", "2025", "-7", "", "q\"q"}));
}

TEST(DelimitedTextTest, FileRoundTripAndMissingFile) {
    pelvane::test::TempFolder tmp;
    const auto file = tmp.path() / "Stamp";

    // Starts as true so that the false below can only come from fromFile.
    bool existed = true;
    DelimitedReader missing = DelimitedReader::fromFile(file, &existed);
    EXPECT_FALSE(existed);
    EXPECT_TRUE(missing.atEnd());
    EXPECT_FALSE(std::filesystem::exists(file));

    DelimitedWriter()
        .text("/home/u/Seasons/My League/")
        .endStatement()
        .number(2025)
        .endStatement()
        .save(file);
    const platform::Bytes bytes = platform::readWholeFile(file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "\"/home/u/Seasons/My League/\"\r\n2025\r\n");
    DelimitedReader reader = DelimitedReader::fromFile(file, &existed);
    EXPECT_TRUE(existed);
    EXPECT_EQ(reader.next(), "/home/u/Seasons/My League/");
    EXPECT_EQ(reader.next(), "2025");
    EXPECT_EQ(reader.next(), std::nullopt);
}

TEST(DelimitedTextTest, UnreadableFileThrowsNamingIt) {
    pelvane::test::TempFolder tmp;
    const auto folder = tmp.path() / "NotAFile";
    // A folder exists under that name but has no content to read, which must throw instead of
    // passing for a missing file.
    std::filesystem::create_directory(folder);
    try {
        DelimitedReader::fromFile(folder);
        FAIL() << "expected a FileError";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("NotAFile"), std::string::npos);
    }
}

}  // namespace
