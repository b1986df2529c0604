#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "gamescreen/presenter/FilmViewer.h"
#include "platform/Bytes.h"
#include "tests/support/TempFolder.h"

namespace {

using gamescreen::FilmViewer;

season::FilmFrame frame(int n, int seconds, int lineCount) {
    season::FilmFrame f;
    f.VisitorName = "Brackwater";
    f.HomeName = "Aldmoor";
    f.Period = 2;
    f.SecondsLeft = seconds;
    f.VisitorScore = n % 4;
    f.HomeScore = 1;
    f.LineCount = lineCount;
    for (int i = 0; i < season::kFilmLinesPerFrame; ++i)
        f.Lines[static_cast<std::size_t>(i)] = "Play " + std::to_string(n) + " line " + std::to_string(i + 1);
    return f;
}

// Writes raw records of `slot` bytes: `count` of them, the last cut to `lastLength`.
void writeRecords(const std::filesystem::path& file, std::size_t slot, int count, std::size_t lastLength,
                  const std::vector<std::uint8_t>& record) {
    std::ofstream out(file, std::ios::binary);
    for (int n = 0; n < count; ++n) {
        std::vector<std::uint8_t> r = record;
        r.resize(n + 1 == count ? lastLength : slot, 0);
        out.write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(r.size()));
    }
}

TEST(FilmViewerTest, ACurrentFilmOf49869BytesLoadsAs25PlaysAndStepsThroughThem) {
    pelvane::test::TempFolder tmp;
    std::vector<season::FilmFrame> frames;
    for (int n = 1; n <= 25; ++n) frames.push_back(frame(n, 300 + n, n == 3 ? 40 : 2));
    season::WriteGameFilm(tmp.path(), "1 0101 Oct 1 A 2 B 1.flm", frames);
    ASSERT_EQ(std::filesystem::file_size(tmp.path() / "1 0101 Oct 1 A 2 B 1.flm"), 49869u);

    std::string message;
    auto viewer = gamescreen::OpenFilm(tmp.path(), "1 0101 Oct 1 A 2 B 1.flm", message);
    ASSERT_TRUE(viewer.has_value()) << message;
    EXPECT_EQ(viewer->Count(), 25);
    EXPECT_TRUE(viewer->LoadNote().empty());

    // The third play: its count byte says 40, the record holds 30 lines, each 60 wide.
    EXPECT_TRUE(viewer->SetScroll(3));
    auto shown = viewer->Shown();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->playLabel, " 3 of  25");
    EXPECT_EQ(shown->clock, " 5:03");
    EXPECT_EQ(shown->visitorName, "Brackwater     ");
    EXPECT_EQ(shown->visitorScore, "3");
    EXPECT_EQ(shown->period, "2");
    ASSERT_EQ(shown->lines.size(), 30u);
    EXPECT_EQ(shown->lines[0], "  " + std::string("Play 3 line 1").append(47, ' '));

    // Stepping: Next stops at the last play; Previous from play 1 goes to 0, still play 1.
    EXPECT_TRUE(viewer->Last());
    EXPECT_FALSE(viewer->Next());
    EXPECT_EQ(viewer->CurrentPlay(), 25);
    EXPECT_TRUE(viewer->First());
    EXPECT_FALSE(viewer->First());
    EXPECT_TRUE(viewer->Previous());
    EXPECT_EQ(viewer->ScrollValue(), 0);
    EXPECT_EQ(viewer->Shown()->playLabel, " 1 of  25");
    EXPECT_FALSE(viewer->Previous());
    EXPECT_TRUE(viewer->Next());
    EXPECT_EQ(viewer->CurrentPlay(), 1);
}

TEST(FilmViewerTest, OlderFilmsLongFilmsAndUnreadableFilms) {
    pelvane::test::TempFolder tmp;
    // An older film: 10 records of 1000 bytes, the last 959; 20 lines of 45 characters.
    std::vector<std::uint8_t> legacy(959, ' ');
    legacy[30] = 1;
    platform::putI16(legacy.data(), 31, 45);
    legacy[35] = 25;
    for (std::size_t i = 0; i < 20; ++i) legacy[36 + i * 45] = static_cast<std::uint8_t>('a' + i);
    writeRecords(tmp.path() / "old.flm", 1000, 10, 959, legacy);
    std::string message;
    auto old = gamescreen::OpenFilm(tmp.path(), "old.flm", message);
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->Count(), 10);
    ASSERT_EQ(old->Shown()->lines.size(), 20u);
    EXPECT_EQ(old->Shown()->lines[19], "  t" + std::string(44, ' '));
    EXPECT_EQ(old->Shown()->clock, " 0:45");
    for (const auto& [seconds, text] : {std::pair{549, " 9:09"}, {0, " 0:00"}, {610, " 10:10"}})
        EXPECT_EQ(gamescreen::FilmClockText(seconds), text) << seconds;

    // More plays than the viewer holds: the first 1500, with a note.
    std::vector<std::uint8_t> current = season::PackFilmFrame(frame(1, 0, 0));
    writeRecords(tmp.path() / "long.flm", 2000, 1600, 1869, current);
    auto longFilm = gamescreen::OpenFilm(tmp.path(), "long.flm", message);
    ASSERT_TRUE(longFilm.has_value());
    EXPECT_EQ(longFilm->Count(), 1500);
    EXPECT_NE(longFilm->LoadNote().find("1600"), std::string::npos);
    EXPECT_EQ(longFilm->Shown()->clock, " 0:00");
    EXPECT_TRUE(longFilm->Shown()->lines.empty());  // a count byte of 0 shows the scoreboard only

    // An empty film has no play to show; a missing one is told, not fatal.
    writeRecords(tmp.path() / "empty.flm", 2000, 0, 0, {});
    auto empty = gamescreen::OpenFilm(tmp.path(), "empty.flm", message);
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(empty->Shown().has_value());
    EXPECT_FALSE(gamescreen::OpenFilm(tmp.path(), "gone.flm", message).has_value());
    EXPECT_NE(message.find("gone.flm"), std::string::npos);
    EXPECT_FALSE(gamescreen::OpenFilm(tmp.path(), "../old.flm", message).has_value());

    // The list takes names with ".flm" anywhere in their ending, and nothing else.
    std::ofstream(tmp.path() / "notes.txt") << "x";
    std::ofstream(tmp.path() / "x.flm2") << "x";
    EXPECT_EQ(gamescreen::FilmFileNames(tmp.path()),
              (std::vector<std::string>{"empty.flm", "long.flm", "old.flm", "x.flm2"}));

    // Films of the season come by the game date in their names, not as text sorts them.
    for (const char* name : {"12 0208 Oct 8 A 1 B 2.flm", "3 0811 Apr 11 A 1 B 2.flm",
                             "104 0208 Oct 8 C 0 D 1.flm", "40 0130 Sep 30 A 2 B 1.flm"})
        std::ofstream(tmp.path() / name) << "x";
    const auto names = gamescreen::FilmFileNames(tmp.path());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"40 0130 Sep 30 A 2 B 1.flm", "12 0208 Oct 8 A 1 B 2.flm",
                                        "104 0208 Oct 8 C 0 D 1.flm", "3 0811 Apr 11 A 1 B 2.flm"}));
    EXPECT_EQ(names.back(), "x.flm2");
}

}  // namespace
