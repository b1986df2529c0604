#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/control/ControlState.h"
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

// A last record counts as a frame once a tenth of its slot is written: the writer leaves the
// slot's tail out (1869 of 2000 bytes, 959 of 1000), a cut-off copy leaves less than that.
TEST(GameFilm, APartlyWrittenLastRecordCountsFromATenthOfItsSlot) {
    pelvane::test::TempFolder tmp;
    const std::vector<std::uint8_t> four = season::PackGameFilm(std::vector<season::FilmFrame>(4));
    ASSERT_EQ(four.size(), 3u * 2000u + 1869u);
    struct Case {
        bool current;  // a film with its version word; else an older film of 1000-byte records
        std::size_t length;
        std::size_t frames;
    };
    for (const Case& c : {Case{true, 0, 0}, Case{true, 1869, 1}, Case{true, 2000, 1}, Case{true, 6199, 3},
                          Case{true, 6200, 4}, Case{true, 7869, 4}, Case{false, 959, 1}, Case{false, 1099, 1},
                          Case{false, 1100, 2}}) {
        std::vector<std::uint8_t> bytes(c.length, 0);
        if (c.current)
            std::copy(four.begin(), four.begin() + static_cast<std::ptrdiff_t>(c.length), bytes.begin());
        const auto file = tmp.path() / ("f" + std::to_string(c.length) + ".flm");
        platform::writeFileAtomic(file, bytes);
        const season::LoadedFilm film = season::ReadGameFilm(file);
        EXPECT_EQ(film.frames.size(), c.frames) << c.length;
        EXPECT_EQ(film.currentFormat, c.current && c.length >= 1869) << c.length;
    }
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

namespace presenterfilm {

// A frame as the presenter records it: its names in fixed fields padded with `pad`, its lines
// (already trimmed, as the presenter keeps them) one after another in the film's text.
void record(engine::ControlState& c, const std::string& visitor, const std::string& home, char pad,
            int period, int secondsLeft, std::array<std::uint8_t, 2> scores,
            const std::vector<std::pair<int, std::string>>& lines, std::uint8_t side) {
    engine::FilmFrame& f = c.FilmFrames.emplace_back();
    f.VisitorName.fill(pad);
    f.HomeName.fill(pad);
    visitor.copy(f.VisitorName.data(), f.VisitorName.size());
    home.copy(f.HomeName.data(), f.HomeName.size());
    f.Period = static_cast<std::uint8_t>(period);
    f.SecondsLeft = static_cast<std::int16_t>(secondsLeft);
    f.Scores = scores;
    f.LineCount = static_cast<std::uint8_t>(lines.size());
    f.Marker = 99;
    f.TextStart = static_cast<std::uint32_t>(c.FilmText.size());
    for (const auto& [n, text] : lines) {
        c.FilmText += text;
        f.LineLengths[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(text.size());
    }
    for (std::size_t n = 0; n < f.LineSides.size(); ++n)
        f.LineSides[n] = static_cast<std::uint8_t>(n % 3 == 0 ? side : 3 - side);
}

}  // namespace presenterfilm

// The film the presenter recorded is packed straight from its frames: the file holds the same
// bytes as a film of the same frames handed over line by line, and reads back as those frames.
TEST(GameFilm, ThePresentersFilmPacksToTheBytesOfItsFrames) {
    using namespace pelvane::test::markup;
    const std::string wide(60, 'w');
    engine::ControlState c;
    // A city of exactly the field's 15 characters, padded names (with zeros and with blanks),
    // markup in the lines, a line of the full width, blank lines between, an overtime clock
    // below zero, and more frames than one slot so the slots' tails show.
    presenterfilm::record(c, kCity, "Ivrenport", '\0', 1, 1200, {0, 0}, {{0, "Faceoff won by " + kLast2}}, 1);
    presenterfilm::record(c, "Lakeside", kCity, ' ', 3, -4, {2, 5},
                          {{0, kFirst1 + " " + kLast1}, {2, wide}, {29, "end"}}, 2);
    presenterfilm::record(c, "", "", '\0', 4, 0, {7, 1}, {}, 0);

    std::vector<season::FilmFrame> frames(3);
    frames[0].VisitorName = kCity;
    frames[0].HomeName = "Ivrenport";
    frames[0].Period = 1;
    frames[0].SecondsLeft = 1200;
    frames[0].LineCount = 1;
    frames[0].Lines[0] = "Faceoff won by " + kLast2;
    frames[1].VisitorName = "Lakeside";
    frames[1].HomeName = kCity;
    frames[1].Period = 3;
    frames[1].SecondsLeft = -4;
    frames[1].VisitorScore = 2;
    frames[1].HomeScore = 5;
    frames[1].LineCount = 3;
    frames[1].Lines[0] = kFirst1 + " " + kLast1;
    frames[1].Lines[2] = wide;
    frames[1].Lines[29] = "end";
    frames[2].Period = 4;
    frames[2].VisitorScore = 7;
    frames[2].HomeScore = 1;
    for (std::size_t n = 0; n < 30; ++n) {
        frames[0].LineSides[n] = n % 3 == 0 ? 1 : 2;
        frames[1].LineSides[n] = n % 3 == 0 ? 2 : 1;
        frames[2].LineSides[n] = n % 3 == 0 ? 0 : 3;
    }

    const std::vector<std::uint8_t> packed = season::PackRecordedFilm(c);
    ASSERT_EQ(packed.size(), 2u * 2000u + 1869u);
    EXPECT_EQ(packed, season::PackGameFilm(frames));

    pelvane::test::TempFolder tmp;
    season::WritePackedGameFilm(tmp.path(), "f.flm", packed);
    const season::LoadedFilm film = season::ReadGameFilm(tmp.path() / "f.flm");
    ASSERT_EQ(film.frames.size(), 3u);
    EXPECT_EQ(film.frames[0].VisitorName, kCity);
    EXPECT_EQ(film.frames[0].HomeName, "Ivrenport      ");
    EXPECT_EQ(film.frames[1].HomeName, kCity);
    EXPECT_EQ(film.frames[1].SecondsLeft, -4);
    EXPECT_EQ(film.frames[1].HomeScore, 5);
    EXPECT_EQ(film.frames[1].Lines[0],
              (kFirst1 + " " + kLast1).append(60 - kFirst1.size() - 1 - kLast1.size(), ' '));
    EXPECT_EQ(film.frames[1].Lines[2], wide);
    EXPECT_EQ(film.frames[1].Lines[1], std::string(60, ' '));
    EXPECT_EQ(film.frames[1].LineSides[0], 2);
    EXPECT_EQ(film.frames[1].LineSides[1], 1);
    EXPECT_EQ(film.frames[1].Period, 3);
    EXPECT_EQ(film.frames[2].VisitorName, std::string(15, ' '));

    // A film keeps its first 500 frames.
    EXPECT_EQ(season::PackGameFilm(std::vector<season::FilmFrame>(501)).size(), 499u * 2000u + 1869u);
    // No film recorded: no bytes.
    EXPECT_TRUE(season::PackRecordedFilm(engine::ControlState{}).empty());
}

}  // namespace
