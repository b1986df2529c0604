#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/records/PlayoffFile.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using core::PlayoffRecord;
using platform::Bytes;

namespace {

// Teams 1..288 active; a test may switch some off.
std::vector<std::int16_t> allActive() {
    std::vector<std::int16_t> active(289, 1);
    active[0] = 0;
    return active;
}

// An upgraded record (markers set) with the given options, every round best of seven, and
// team 100 + p seeded at place p.
PlayoffRecord bracket(int teamsPerBracket, int reSeed) {
    PlayoffRecord p = platform::unpackRecord<PlayoffRecord>({});
    p.PlayoffMarker111 = 111;
    p.PlayoffMarker22 = 22;
    p.PlayoffMarker199 = 199;
    p.TeamsPerBracket = static_cast<std::uint8_t>(teamsPerBracket);
    p.ReSeed = static_cast<std::uint8_t>(reSeed);
    for (std::size_t r = 1; r <= 5; ++r) p.WinsNeeded[r] = 4;
    for (std::size_t place = 1; place <= 16; ++place) p.Seeds[place] = static_cast<std::int16_t>(100 + place);
    return p;
}

void pair(PlayoffRecord& p, int series, int home, int visitor) {
    p.SeriesHome[static_cast<std::size_t>(series)] = static_cast<std::int16_t>(home);
    p.SeriesVisitor[static_cast<std::size_t>(series)] = static_cast<std::int16_t>(visitor);
}

void homeWins(PlayoffRecord& p, int series, int wins = 4) {
    p.SeriesHomeWins[static_cast<std::size_t>(series)] = static_cast<std::uint8_t>(wins);
}
void visitorWins(PlayoffRecord& p, int series, int wins = 4) {
    p.SeriesVisitorWins[static_cast<std::size_t>(series)] = static_cast<std::uint8_t>(wins);
}

std::pair<int, int> pairing(const PlayoffRecord& p, int series) {
    return {p.SeriesHome[static_cast<std::size_t>(series)],
            p.SeriesVisitor[static_cast<std::size_t>(series)]};
}

void normalise(PlayoffRecord& p, int leagueYear = 2025) {
    const auto active = allActive();
    core::NormalisePlayoffs(p, leagueYear, active);
}

Bytes patterned(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 37 + 11) % 251);
    return b;
}

}  // namespace

TEST(PlayoffRecordLayout, FieldsSitAtTheirOffsets) {
    PlayoffRecord p = platform::unpackRecord<PlayoffRecord>({});
    p.Seeds[16] = 0x0102;
    p.SeriesHome[0] = 7;
    p.SeriesVisitor[15] = 8;
    p.SeriesVisitorWins[3] = 2;
    p.SeriesHomeWins[3] = 3;
    p.WinsNeeded[5] = 4;
    p.SeriesLastHomeGoals[15] = 6;
    p.SeriesStartDay[1] = 9;
    p.GameBoxFiles[PlayoffRecord::gameEntry(2, 3)] = "BOX12.BOX";
    p.GameResults[PlayoffRecord::gameEntry(7, 15)] = "final";
    p.GameDays[127] = 31;
    p.swapHomeIce(15) = 1;
    p.TeamsPerBracket = 1;
    const Bytes b = platform::packRecord(p);
    ASSERT_EQ(b.size(), 9506u);
    EXPECT_EQ(b[32], 0x02);
    EXPECT_EQ(b[33], 0x01);
    EXPECT_EQ(b[34], 7);
    EXPECT_EQ(b[66 + 30], 8);
    EXPECT_EQ(b[133], 2);
    EXPECT_EQ(b[149], 3);
    EXPECT_EQ(b[168], 4);
    EXPECT_EQ(b[200], 6);
    EXPECT_EQ(b[221], 9);
    EXPECT_EQ(std::string(b.begin() + 236 + 35 * 20, b.begin() + 236 + 36 * 20), "BOX12.BOX           ");
    EXPECT_EQ(b[2796 + 127 * 50], 'f');
    EXPECT_EQ(b[9483], 31);
    EXPECT_EQ(b[9502], 1);
    EXPECT_EQ(b[9505], 1);
}

TEST(PlayoffRecordLayout, RoundTripKeepsEveryByte) {
    const Bytes image = patterned(PlayoffRecord::kLength);
    const PlayoffRecord p = platform::unpackRecord<PlayoffRecord>(image);
    EXPECT_EQ(platform::packRecord(p), Bytes(image.begin(), image.begin() + 9506));
}

TEST(PlayoffFile, SaveKeepsTheRestOfTheFile) {
    pelvane::test::TempFolder temp;
    const fs::path file = temp.path() / "HKPLAYOFF";
    const Bytes image = patterned(30000 + 500);
    platform::writeFileAtomic(file, image);
    const PlayoffRecord p = platform::unpackRecord<PlayoffRecord>(
        platform::RecordFile::open(file, PlayoffRecord::kLength).read(1));
    core::SavePlayoffs(p, temp.path());
    EXPECT_EQ(platform::readWholeFile(file), image);
}

TEST(PlayoffFile, LoadOfAMissingFileWritesAnUpgradedEmptyBracket) {
    pelvane::test::TempFolder temp;
    const auto active = allActive();
    PlayoffRecord p;
    core::LoadPlayoffs(p, temp.path(), 2025, active);
    const Bytes onDisk = platform::readWholeFile(temp.path() / "HKPLAYOFF");
    ASSERT_EQ(onDisk.size(), 9506u);
    EXPECT_EQ(onDisk, platform::packRecord(p));
    EXPECT_EQ(p.WinsNeeded[1], 4);
    EXPECT_EQ(p.WinsNeeded[0], 0);
    EXPECT_EQ(p.SeriesHome[0], 0);

    // A second load of the written file changes nothing.
    PlayoffRecord again;
    core::LoadPlayoffs(again, temp.path(), 2025, active);
    EXPECT_EQ(platform::readWholeFile(temp.path() / "HKPLAYOFF"), onDisk);
}

TEST(PlayoffDefaults, BracketOptionsFollowTheLeagueYear) {
    struct Case {
        int leagueYear;
        int teamsPerBracket;
        int reSeed;
    };
    for (const Case c :
         {Case{1980, 1, 1}, Case{2010, 1, 1}, Case{2012, 1, 1}, Case{2013, 0, 0}, Case{2025, 0, 0}}) {
        PlayoffRecord p = platform::unpackRecord<PlayoffRecord>({});
        core::ApplyPlayoffDefaults(p, c.leagueYear);
        EXPECT_EQ(p.TeamsPerBracket, c.teamsPerBracket) << c.leagueYear;
        EXPECT_EQ(p.ReSeed, c.reSeed) << c.leagueYear;
        EXPECT_EQ(p.PlayoffMarker111, 111);
        EXPECT_EQ(p.PlayoffMarker22, 22);
        EXPECT_EQ(p.PlayoffMarker199, 199);
    }
}

TEST(PlayoffDefaults, UpgradesRunOncePerMarker) {
    PlayoffRecord p = bracket(0, 0);
    p.WinsNeeded[2] = 0;
    p.WinsNeeded[3] = 2;
    p.PlayoffMarker22 = 0;
    p.swapHomeIce(13) = 1;
    p.swapHomeIce(15) = 1;
    core::ApplyPlayoffDefaults(p, 1990);
    EXPECT_EQ(p.WinsNeeded[2], 4);
    EXPECT_EQ(p.WinsNeeded[3], 2);
    EXPECT_EQ(p.swapHomeIce(13), 0);
    EXPECT_EQ(p.swapHomeIce(15), 0);
    // Markers 111 and 199 were set: the league year and old defaults play no part.
    EXPECT_EQ(p.TeamsPerBracket, 0);
    EXPECT_EQ(p.ReSeed, 0);
}

TEST(PlayoffAdvance, WinnersMoveIntoTheirNextSeries) {
    struct Case {
        const char* what;
        void (*setUp)(PlayoffRecord&);
        int series;
        std::pair<int, int> expected;  // home, visitor of `series` afterwards
    };
    const Case cases[] = {
        {"first-round visitor with 4 wins becomes home of 9",
         [](PlayoffRecord& p) {
             pair(p, 1, 101, 108);
             visitorWins(p, 1);
         },
         9,
         {108, 0}},
        {"3 wins do not move",
         [](PlayoffRecord& p) {
             pair(p, 1, 101, 108);
             visitorWins(p, 1, 3);
         },
         9,
         {0, 0}},
        {"a home place taken makes the winner visitor",
         [](PlayoffRecord& p) {
             pair(p, 1, 101, 108);
             homeWins(p, 1);
             pair(p, 2, 104, 105);
             homeWins(p, 2);
         },
         9,
         {101, 104}},
        {"series 3 and 4 feed series 10",
         [](PlayoffRecord& p) {
             pair(p, 3, 102, 107);
             homeWins(p, 3);
         },
         10,
         {102, 0}},
        {"series 7 feeds series 12",
         [](PlayoffRecord& p) {
             pair(p, 7, 110, 115);
             visitorWins(p, 7);
         },
         12,
         {115, 0}},
        {"home team wins when both reached the mark",
         [](PlayoffRecord& p) {
             pair(p, 5, 109, 116);
             homeWins(p, 5);
             visitorWins(p, 5);
         },
         11,
         {109, 0}},
        {"a winner already in the sister series stays there",
         [](PlayoffRecord& p) {
             pair(p, 1, 101, 108);
             homeWins(p, 1);
             pair(p, 10, 101, 0);
             homeWins(p, 10, 1);
         },
         9,
         {0, 0}},
        {"the final's winner is the champion in entry 0",
         [](PlayoffRecord& p) {
             pair(p, 15, 101, 109);
             visitorWins(p, 15);
             pair(p, 13, 101, 104);
             pair(p, 14, 109, 110);
             homeWins(p, 13);
             homeWins(p, 14);
         },
         0,
         {109, 0}},
        {"a champion place already taken by another team gives the visitor place",
         [](PlayoffRecord& p) {
             pair(p, 15, 101, 109);
             homeWins(p, 15);
             pair(p, 0, 150, 0);
             pair(p, 13, 101, 104);
             pair(p, 14, 109, 110);
             homeWins(p, 13);
             homeWins(p, 14);
         },
         0,
         {150, 101}},
    };
    for (const Case& c : cases) {
        PlayoffRecord p = bracket(0, 0);
        c.setUp(p);
        core::AdvancePlayoffWinners(p);
        EXPECT_EQ(pairing(p, c.series), c.expected) << c.what;
    }
}

TEST(PlayoffAdvance, ReSeedingGivesTheBetterSeedHomeIceInRoundTwo) {
    PlayoffRecord p = bracket(0, 1);
    pair(p, 1, 101, 104);  // seed 4 wins
    visitorWins(p, 1);
    pair(p, 2, 102, 103);  // seed 2 wins
    homeWins(p, 2);
    core::AdvancePlayoffWinners(p);
    EXPECT_EQ(pairing(p, 9), std::make_pair(102, 104));

    // Without re-seeding the first winner keeps home ice.
    PlayoffRecord q = bracket(0, 0);
    pair(q, 1, 101, 104);
    visitorWins(q, 1);
    pair(q, 2, 102, 103);
    homeWins(q, 2);
    core::AdvancePlayoffWinners(q);
    EXPECT_EQ(pairing(q, 9), std::make_pair(104, 102));
}

TEST(PlayoffLoad, StalePairingsAreRebuiltFromWinners) {
    PlayoffRecord p = bracket(0, 0);
    pair(p, 1, 101, 104);
    homeWins(p, 1);
    pair(p, 9, 150, 151);  // left over from an earlier pairing
    pair(p, 13, 152, 153);
    normalise(p);
    EXPECT_EQ(pairing(p, 9), std::make_pair(101, 0));
    EXPECT_EQ(pairing(p, 13), std::make_pair(0, 0));

    // Once round 2 has a win, its pairings stay.
    PlayoffRecord q = bracket(0, 0);
    pair(q, 9, 150, 151);
    homeWins(q, 9, 1);
    normalise(q);
    EXPECT_EQ(pairing(q, 9), std::make_pair(150, 151));
}

// A round-2 series that posting paired from round 1's winners, in the order the series ended,
// is never paired again by a load: the bracket as posting saved it is the bracket as read, and
// the file is not rewritten.
TEST(PlayoffLoad, APairingPostingMadeFromWinnersIsNotPairedAgain) {
    pelvane::test::TempFolder temp;
    const auto active = allActive();
    PlayoffRecord p = bracket(0, 0);
    for (int s = 1; s <= 4; ++s) pair(p, s, 100 + s, 108 - s + 1);
    homeWins(p, 2);  // series 2 ended first: its winner took series 9's home slot
    homeWins(p, 1);
    pair(p, 9, 102, 101);
    visitorWins(p, 4);  // series 4's winner waits alone in series 10
    pair(p, 10, 105, 0);
    core::SavePlayoffs(p, temp.path());
    const Bytes saved = platform::readWholeFile(temp.path() / "HKPLAYOFF");
    PlayoffRecord read;
    core::LoadPlayoffs(read, temp.path(), 2025, active);
    EXPECT_EQ(pairing(read, 9), std::make_pair(102, 101));
    EXPECT_EQ(pairing(read, 10), std::make_pair(105, 0));
    EXPECT_EQ(platform::readWholeFile(temp.path() / "HKPLAYOFF"), saved);
    // A team no feeding series sent on is stale, and the series is built again from the winners.
    pair(p, 9, 102, 150);
    normalise(p);
    EXPECT_EQ(pairing(p, 9), std::make_pair(101, 102));
}

TEST(PlayoffLoad, EightTeamBracketsAreRePairedBySeedBeforeRoundTwo) {
    PlayoffRecord p = bracket(1, 1);
    // First bracket, round 1: 1-8, 4-5, 2-7, 3-6 (series 1..4); the four better seeds win.
    pair(p, 1, 101, 108);
    homeWins(p, 1);
    pair(p, 2, 104, 105);
    homeWins(p, 2);
    pair(p, 3, 102, 107);
    homeWins(p, 3);
    pair(p, 4, 103, 106);
    homeWins(p, 4);
    normalise(p);
    EXPECT_EQ(pairing(p, 9), std::make_pair(101, 104));
    EXPECT_EQ(pairing(p, 10), std::make_pair(102, 103));

    // Upsets: seeds 8, 5, 7 and 3 go through. A load re-pairs before it advances winners, so
    // the first load pairs them as the bracket runs (better seed at home), the next by rank:
    // 3-8 and 5-7.
    PlayoffRecord q = bracket(1, 1);
    pair(q, 1, 101, 108);
    visitorWins(q, 1);
    pair(q, 2, 104, 105);
    visitorWins(q, 2);
    pair(q, 3, 102, 107);
    visitorWins(q, 3);
    pair(q, 4, 103, 106);
    homeWins(q, 4);
    normalise(q);
    EXPECT_EQ(pairing(q, 9), std::make_pair(105, 108));
    EXPECT_EQ(pairing(q, 10), std::make_pair(103, 107));
    for (int load = 0; load < 2; ++load) normalise(q);
    EXPECT_EQ(pairing(q, 9), std::make_pair(103, 108));
    EXPECT_EQ(pairing(q, 10), std::make_pair(105, 107));

    // Four teams set by hand, no round-1 result behind them: best against worst, the middle two.
    PlayoffRecord r = bracket(1, 1);
    pair(r, 9, 108, 105);
    pair(r, 10, 103, 107);
    normalise(r);
    EXPECT_EQ(pairing(r, 9), std::make_pair(103, 108));
    EXPECT_EQ(pairing(r, 10), std::make_pair(105, 107));
}

TEST(PlayoffLoad, ALoneRoundTwoTeamIsHomeOfSeriesNineOrTwelve) {
    PlayoffRecord p = bracket(1, 1);
    pair(p, 2, 104, 105);
    homeWins(p, 2);  // first bracket: 104 goes through
    pair(p, 6, 110, 113);
    visitorWins(p, 6);  // second bracket: 113 goes through
    normalise(p);
    EXPECT_EQ(pairing(p, 11), std::make_pair(113, 0));  // advanced after this load's re-pairing
    normalise(p);
    EXPECT_EQ(pairing(p, 9), std::make_pair(104, 0));
    EXPECT_EQ(pairing(p, 10), std::make_pair(0, 0));
    EXPECT_EQ(pairing(p, 12), std::make_pair(113, 0));
    EXPECT_EQ(pairing(p, 11), std::make_pair(0, 0));
}

TEST(PlayoffLoad, RoundThreeGoesToTheBetterSeedAndRanksIgnoreInactiveTeams) {
    PlayoffRecord p = bracket(1, 1);
    pair(p, 13, 103, 101);  // seed 1 visiting seed 3
    homeWins(p, 9, 4);      // round 2 has begun, so its pairings stay
    normalise(p);
    EXPECT_EQ(pairing(p, 13), std::make_pair(101, 103));

    // An inactive team has no seed rank and never takes home ice by it.
    PlayoffRecord q = bracket(1, 1);
    pair(q, 13, 103, 101);
    homeWins(q, 9, 4);
    auto active = allActive();
    active[101] = 0;
    core::NormalisePlayoffs(q, 2025, active);
    EXPECT_EQ(pairing(q, 13), std::make_pair(103, 101));
}

TEST(PlayoffLoad, HomeIceSwapIsNotTurnedOverByEveryLoad) {
    // The final, swapped by the user: the stored pairing already holds the swap.
    PlayoffRecord p = bracket(0, 1);
    pair(p, 15, 109, 101);
    p.swapHomeIce(15) = 1;
    for (int load = 0; load < 3; ++load) {
        normalise(p);
        EXPECT_EQ(pairing(p, 15), std::make_pair(109, 101)) << load;
    }

    // Series 13 without re-seeding is rebuilt from the round-2 winners at every load; the
    // user's swap is made again on the rebuilt pairing.
    PlayoffRecord q = bracket(0, 0);
    pair(q, 9, 101, 104);
    homeWins(q, 9);
    pair(q, 10, 102, 103);
    visitorWins(q, 10);
    pair(q, 13, 103, 101);  // 101 would be home by the rebuild; the user swapped
    q.swapHomeIce(13) = 1;
    for (int load = 0; load < 3; ++load) {
        normalise(q);
        EXPECT_EQ(pairing(q, 13), std::make_pair(103, 101)) << load;
    }

    // With eight-team re-seeding the better seed gets home ice back, and the swap again.
    PlayoffRecord r = bracket(1, 1);
    pair(r, 13, 103, 101);
    homeWins(r, 9, 4);
    r.swapHomeIce(13) = 1;
    for (int load = 0; load < 3; ++load) {
        normalise(r);
        EXPECT_EQ(pairing(r, 13), std::make_pair(103, 101)) << load;
    }

    // A series that has begun is never swapped.
    PlayoffRecord s = bracket(0, 1);
    pair(s, 13, 103, 101);
    s.swapHomeIce(13) = 1;
    homeWins(s, 13, 1);
    pair(s, 9, 101, 104);
    homeWins(s, 9);
    normalise(s);
    EXPECT_EQ(pairing(s, 13), std::make_pair(103, 101));
}
