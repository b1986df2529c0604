#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Bytes.h"
#include "platform/RecordFile.h"
#include "platform/Text1252.h"
#include "season/GameFilm.h"
#include "support/MarkupNames.h"
#include "support/TempFolder.h"
#include "tests/support/SeasonMonths.h"

namespace {

core::SeasonMonthNameList months() { return pelvane::test::SeasonMonthNames(); }

TEST(GameFilm, FileNameLeavesOutSeparatorsAndKeepsEveryDigit) {
    const auto m = months();
    EXPECT_EQ(season::FilmFileNameFor(123, 2, 5, m, "Riverton", 3, "Lake-side", 2),
              "123 0205 Oct 5 Riverton 3 Lakeside 2.flm");
    EXPECT_EQ(season::FilmFileNameFor(0, 11, 30, m, "A/B\\C", 10, "#!&", 0), "0 1130 Jul 30 ABC 10  0.flm");
    // Nothing of a team name can leave the league folder.
    EXPECT_EQ(season::FilmFileNameFor(1, 1, 1, m, "../..", 1, "x:y", 2).find('/'), std::string::npos);
}

// A film named after a city outside plain ASCII is written under the UTF-8 spelling of its name
// (the name goes into packages and archives as it is on disk).
TEST(GameFilm, AFilmNamedAfterACityOutsideAsciiIsWrittenUnderItsUtf8Name) {
    using namespace pelvane::test::markup;
    pelvane::test::TempFolder tmp;
    const std::string name = season::FilmFileNameFor(3, 2, 12, months(), kCity, 5, "Ivrenport", 1);
    EXPECT_EQ(name, "3 0212 Oct 12 " + kCity + " 5 Ivrenport 1.flm");
    season::WriteGameFilm(tmp.path(), name, std::vector<season::FilmFrame>(2));
    const auto onDisk = tmp.path() / platform::cp1252ToUtf8(name);
    ASSERT_TRUE(std::filesystem::exists(onDisk));
    EXPECT_EQ(season::ReadGameFilm(onDisk).frames.size(), 2u);
}

TEST(GameFilm, FramesAtTheirOffsetsAndAShorterFilmLeavesNoStaleFrames) {
    season::FilmFrame f;
    f.VisitorName = "Brackwater Foxes and more";
    f.HomeName = "Aldmoor";
    f.Period = 2;
    f.SecondsLeft = 754;
    f.VisitorScore = 1;
    f.HomeScore = 3;
    f.LineCount = 2;
    f.Lines[0] = "  Shot by Kalomer, saved.  ";
    f.LineSides[0] = 1;
    const auto r = season::PackFilmFrame(f);
    ASSERT_EQ(r.size(), 1869u);
    EXPECT_EQ(std::string(r.begin(), r.begin() + 15), "Brackwater Foxe");
    EXPECT_EQ(std::string(r.begin() + 15, r.begin() + 30), "Aldmoor        ");
    EXPECT_EQ(r[30], 2);
    EXPECT_EQ(platform::getI16(r.data(), 31), 754);
    EXPECT_EQ(r[34], 3);
    EXPECT_EQ(std::string(r.begin() + 36, r.begin() + 60), "Shot by Kalomer, saved. ");
    EXPECT_EQ(r[1836], 99);
    EXPECT_EQ(r[1837], 1);
    EXPECT_EQ(platform::getI16(r.data(), 1867), 2017);

    pelvane::test::TempFolder tmp;
    season::WriteGameFilm(tmp.path(), "film.flm", std::vector<season::FilmFrame>(3, f));
    EXPECT_EQ(std::filesystem::file_size(tmp.path() / "film.flm"), 2u * 2000u + 1869u);
    season::WriteGameFilm(tmp.path(), "film.flm", std::vector<season::FilmFrame>(1, f));
    EXPECT_EQ(std::filesystem::file_size(tmp.path() / "film.flm"), 1869u);
    season::WriteGameFilm(tmp.path(), "empty.flm", {});
    EXPECT_EQ(std::filesystem::file_size(tmp.path() / "empty.flm"), 0u);
}

// Frames of a film share nothing: a frame with every line long and a frame with one short line
// after it, each slot's tail left zero and the last slot ending with its frame.
TEST(GameFilm, EachSlotHoldsOnlyItsOwnFrame) {
    season::FilmFrame full;
    full.Lines.fill(std::string(70, 'x'));
    full.LineSides.fill(2);
    season::FilmFrame sparse;
    sparse.Lines[3] = "  Goal  ";
    pelvane::test::TempFolder tmp;
    season::WriteGameFilm(tmp.path(), "f.flm", {full, sparse, full});
    const auto bytes = platform::readWholeFile(tmp.path() / "f.flm");
    ASSERT_EQ(bytes.size(), 2u * 2000u + 1869u);
    auto text = [&](std::size_t from, std::size_t n) {
        return std::string(bytes.begin() + static_cast<long>(from),
                           bytes.begin() + static_cast<long>(from + n));
    };
    struct Case {
        std::size_t slot;
        std::string lines;  // the 30 lines of 60 characters
        std::uint8_t side;
    };
    const std::string blank(60, ' ');
    std::string sparseLines;
    for (int i = 0; i < 30; ++i) sparseLines += i == 3 ? "Goal" + std::string(56, ' ') : blank;
    for (const Case& c :
         {Case{0, std::string(1800, 'x'), 2}, Case{1, sparseLines, 0}, Case{2, std::string(1800, 'x'), 2}}) {
        SCOPED_TRACE(c.slot);
        const std::size_t base = c.slot * 2000;
        EXPECT_EQ(text(base + 36, 1800), c.lines);
        EXPECT_EQ(bytes[base + 1836], 99);
        EXPECT_EQ(text(base + 1837, 30), std::string(30, static_cast<char>(c.side)));
        EXPECT_EQ(platform::getI16(bytes.data(), base + 1867), 2017);
        if (c.slot < 2) {
            EXPECT_EQ(text(base + 1869, 131), std::string(131, '\0'));
        }
    }
}

}  // namespace
