/*
 * Checks the news ticker file by appending records through AppendTickerRecord and reading the
 * bytes back, and checks the wording of its notes through TickerNoteFor. An append lets the note
 * rules rewrite the text, writes 65 bytes of fields at the next 70-byte slot, and hands the text
 * and the raised sequence number back through its arguments. The helper game builds a starting
 * game that the cases then adjust, and recordAt decodes one slot of a file image.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/records/NewsTicker.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using core::TickerGame;
using core::TickerRecord;
using platform::Bytes;

namespace {

// Both goalies are on the ice with 20 saves, so a scoreless game is a tie between them until a
// case changes one. The visitor's names carry blanks on both sides, which the notes must not show.
TickerGame game(int period, int visitorGoals, int homeGoals) {
    TickerGame g;
    g.GameMonth = 3;
    g.GameDay = 14;
    g.CurrentPeriod = period;
    g.PeriodSecondsLeft = 600;
    g.Visitor = {12, static_cast<std::int16_t>(visitorGoals), " VIS ", 0, true, " Visitorgoalie ", 20};
    g.Home = {7, static_cast<std::int16_t>(homeGoals), "HOM", 0, true, "Homegoalie", 20};
    return g;
}

// Record numbers start at 1, so number 2 is read from byte 70.
TickerRecord recordAt(const Bytes& file, std::size_t number) {
    return platform::unpackRecord<TickerRecord>(platform::RecordFile({}, 70, file).read(number));
}

}  // namespace

TEST(TickerRecordLayout, FieldsSitAtTheirOffsetsAndRoundTrip) {
    // Letters only, with no blanks or zeros, so no text is trimmed on the way in. The packed
    // record has 65 bytes because the last 5 of the slot belong to no field.
    Bytes image(70);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(0x41 + i % 26);
    TickerRecord r = platform::unpackRecord<TickerRecord>(image);
    EXPECT_EQ(platform::packRecord(r), Bytes(image.begin(), image.begin() + 65));

    r.TickerSecondsLeft = 0x0102;
    r.TickerHome = 0x0304;
    r.TickerHomeGoals = 5;
    r.TickerNote = "note";
    const Bytes b = platform::packRecord(r);
    EXPECT_EQ(b[4], 0x02);
    EXPECT_EQ(b[5], 0x01);
    EXPECT_EQ(b[9], 0x04);
    EXPECT_EQ(b[10], 0x03);
    EXPECT_EQ(b[13], 5);
    EXPECT_EQ(std::string(b.begin() + 15, b.begin() + 65), "note" + std::string(46, ' '));
}

TEST(TickerAppend, RecordsFollowOneAnotherAndTheLastEndsAfterItsFields) {
    pelvane::test::TempFolder temp;
    const fs::path file = temp.path() / "HkTicker";
    // Each append stores the current number and then raises it by one, so three appends from 13
    // store 13, 14 and 15 and leave 16.
    std::int16_t sequence = 13;
    for (int n = 1; n <= 3; ++n) {
        TickerGame g = game(2, n, 0);
        g.GameOver = n == 3;
        std::string text = "1 12:00 VIS Scorer";
        core::AppendTickerRecord(g, text, sequence, temp.path());
        // The file ends with the last record's fields, not its slot: 65, 135, then 205 bytes.
        EXPECT_EQ(fs::file_size(file), 70u * static_cast<unsigned>(n - 1) + 65u) << n;
    }
    EXPECT_EQ(sequence, 16);
    const Bytes image = platform::readWholeFile(file);
    for (std::size_t n = 1; n <= 3; ++n) {
        const TickerRecord r = recordAt(image, n);
        EXPECT_EQ(r.TickerOrder, 12 + n);
        EXPECT_EQ(r.TickerMonth, 3);
        EXPECT_EQ(r.TickerDay, 14);
        EXPECT_EQ(r.TickerPeriod, 2);
        EXPECT_EQ(r.TickerSecondsLeft, 600);
        EXPECT_EQ(r.TickerFinal, n == 3 ? 1 : 0);
        EXPECT_EQ(r.TickerVisitor, 12);
        EXPECT_EQ(r.TickerHome, 7);
        EXPECT_EQ(r.TickerVisitorGoals, static_cast<std::int16_t>(n));
        EXPECT_EQ(r.TickerNote, "1 12:00 VIS Scorer");
    }
    // The gap between a record's 65 bytes and the next record is zero-filled.
    EXPECT_EQ(Bytes(image.begin() + 65, image.begin() + 70), Bytes(5, 0));
}

TEST(TickerAppend, RecordNumberComesFromTheRoundedFileLength) {
    struct Case {
        std::size_t length;
        std::size_t offset;  // where the new record starts
    };
    // The record count is the length divided by 70, rounded half up. 34 bytes count as no record,
    // so the new one overwrites them at 0; 35 bytes count as one, so it goes to 70; 105 is one and
    // a half and counts as two.
    for (const Case c :
         {Case{0, 0}, Case{34, 0}, Case{35, 70}, Case{65, 70}, Case{70, 70}, Case{100, 70}, Case{105, 140}}) {
        pelvane::test::TempFolder temp;
        const fs::path file = temp.path() / "HkTicker";
        if (c.length) platform::writeFileAtomic(file, Bytes(c.length, 0xEE));
        std::int16_t sequence = 1;
        std::string text;
        core::AppendTickerRecord(game(1, 0, 0), text, sequence, temp.path());
        const Bytes image = platform::readWholeFile(file);
        ASSERT_EQ(image.size(), c.offset + 65) << c.length;
        EXPECT_EQ(image[c.offset], 1) << c.length;  // the order byte
        EXPECT_EQ(std::string(image.begin() + static_cast<long>(c.offset) + 15, image.end()),
                  std::string(50, ' '));
        // Old bytes before the new record stay and the gap is filled with zeros. With a length of
        // 35, bytes 0 to 34 keep 0xEE and 35 to 69 are zero.
        for (std::size_t i = 0; i < c.offset; ++i)
            ASSERT_EQ(image[i], i < c.length ? 0xEE : 0) << c.length << " at " << i;
    }
}

TEST(TickerNote, RulesRewriteTheNote) {
    struct Case {
        const char* what;
        TickerGame game;
        std::string before;
        std::string after;
    };
    // The game is taken by value, so an edit changes only the copy returned for that case.
    auto with = [](TickerGame g, auto edit) {
        edit(g);
        return g;
    };
    // Many cases come in pairs on either side of a limit. A shutout note needs the third period or
    // later, one scoreless team and a goal text from period 1; a streak needs at least five games,
    // and a winning streak goes before a longer losing one.
    const Case cases[] = {
        {"scoreless in the second: the busier goalie",
         with(game(2, 0, 0), [](TickerGame& g) { g.Visitor.GoalieSaves = 23; }), "",
         "VIS Visitorgoalie 23 Saves"},
        {"equal saves: the home goalie", game(2, 0, 0), "", "HOM Homegoalie 20 Saves"},
        {"scoreless first period: unchanged", game(1, 0, 0), "x", "x"},
        {"no goalie on the ice to name: unchanged",
         with(game(2, 0, 0),
              [](TickerGame& g) {
                  // With the home goalie off the ice and no saves by the visitor, neither side has
                  // a goalie to name.
                  g.Home.GoalieOnIce = false;
                  g.Visitor.GoalieSaves = 0;
              }),
         "x", "x"},
        {"home 2-0 in the third, goals in the first: home shutout", game(3, 0, 2), "1 04:10 HOM Scorer",
         "HOM Homegoalie 20 Saves"},
        {"visitor 1-0 in overtime, goal in the first: visitor shutout", game(4, 1, 0), "1  4:10 VIS Scorer",
         "VIS Visitorgoalie 20 Saves"},
        {"latest goal in the second: goal text stays", game(3, 0, 2), "2 11:00 HOM Scorer",
         "2 11:00 HOM Scorer"},
        {"both teams scored: goal text stays", game(3, 1, 2), "1 11:00 HOM Scorer", "1 11:00 HOM Scorer"},
        {"the second period is too early", game(2, 0, 2), "1 11:00 HOM Scorer", "1 11:00 HOM Scorer"},
        {"visitor losing six, home winning five: the home streak",
         with(game(1, 0, 0),
              [](TickerGame& g) {
                  // 3601 is the smallest value that lets a streak through; the last case uses 3600
                  // with a streak of nine and gets no note.
                  g.PeriodSecondsLeft = 3601;
                  g.Visitor.Streak = -6;
                  g.Home.Streak = 5;
              }),
         "", "HOM - 5 Game Win Streak"},
        {"visitor winning seven",
         with(game(1, 0, 0),
              [](TickerGame& g) {
                  g.PeriodSecondsLeft = 3700;
                  g.Visitor.Streak = 7;
              }),
         "", "VIS - 7 Game Win Streak"},
        {"home losing five",
         with(game(1, 0, 0),
              [](TickerGame& g) {
                  g.PeriodSecondsLeft = 3700;
                  g.Home.Streak = -5;
              }),
         "", "HOM - 5 Game Losing Streak"},
        {"a streak of four is not news",
         with(game(1, 0, 0),
              [](TickerGame& g) {
                  g.PeriodSecondsLeft = 3700;
                  g.Home.Streak = 4;
                  g.Visitor.Streak = -4;
              }),
         "", ""},
        {"streaks only while more than 3600 seconds are left",
         with(game(1, 0, 0),
              [](TickerGame& g) {
                  g.PeriodSecondsLeft = 3600;
                  g.Home.Streak = 9;
              }),
         "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(core::TickerNoteFor(c.game, c.before), c.after) << c.what;
}

TEST(TickerNote, NotesAreCutToFiftyCharacters) {
    pelvane::test::TempFolder temp;
    std::int16_t sequence = 1;

    // A rewritten note is cut in memory and in the file.
    TickerGame g = game(2, 0, 0);
    // Saves are level, so the home goalie is named. The 50 characters are used up by "HOM " and 46
    // letters, and the count of saves is lost.
    g.Home.GoalieLastName = std::string(60, 'L');
    std::string text;
    core::AppendTickerRecord(g, text, sequence, temp.path());
    EXPECT_EQ(text, ("HOM " + std::string(60, 'L')).substr(0, 50));

    // A long goal text the rules leave alone is kept whole in memory, cut in the file.
    const std::string goal = "1 12:00 VIS " + std::string(60, 'S');
    text = goal;
    // A visitor's goal in the first period matches no rule, so the 72 characters come back
    // unchanged while the record keeps the first 50.
    core::AppendTickerRecord(game(1, 1, 0), text, sequence, temp.path());
    EXPECT_EQ(text, goal);

    const Bytes image = platform::readWholeFile(temp.path() / "HkTicker");
    EXPECT_EQ(recordAt(image, 1).TickerNote, ("HOM " + std::string(60, 'L')).substr(0, 50));
    EXPECT_EQ(recordAt(image, 2).TickerNote, goal.substr(0, 50));
    EXPECT_EQ(image.size(), 135u);
}

TEST(TickerAppend, AFolderInTheFilesPlaceIsAFileErrorAndChangesNothing) {
    pelvane::test::TempFolder temp;
    fs::create_directory(temp.path() / "HkTicker");
    std::int16_t sequence = 5;
    std::string text = "1 12:00 VIS Scorer";
    // This scoreless second period would turn the text into a goalie note. The unchanged text and
    // sequence therefore show that the caller's values are not updated when the write fails.
    TickerGame g = game(2, 0, 0);
    EXPECT_THROW(core::AppendTickerRecord(g, text, sequence, temp.path()), platform::FileError);
    EXPECT_EQ(sequence, 5);
    EXPECT_EQ(text, "1 12:00 VIS Scorer");
}
