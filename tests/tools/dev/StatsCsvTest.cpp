/*
 * Pins down the pieces the imports share: reading comma-separated text, recognising header and
 * total rows, mapping team texts, and matching a row to a player. CsvFields moves forward with
 * every read, so the order of the checks on one object is part of what is tested. The matching and
 * mapping rules are given as tables of cases, where near misses matter as much as hits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/dev/DevFixture.h"
#include "tools/dev/StatsCsv.h"

namespace {

using tools::AbbreviationMap;
using tools::CsvFields;

TEST(StatsCsvFields, ReadsQuotedCommasSkipsLeadingBlanksAndCountsFieldsNotLines) {
    // The second row lacks a field, so the count-driven reader takes the next row's first field.
    CsvFields f("Team,\"Smith, Jr\",  7\r\nMON,Bo\nTOR,Al,3\n");
    // The quotes go but the comma inside them stays, the blanks before 7 are dropped, and neither
    // character of the line ending remains in the last field.
    EXPECT_EQ(f.row(3), (std::vector<std::string>{"Team", "Smith, Jr", "7"}));
    EXPECT_EQ(f.row(3), (std::vector<std::string>{"MON", "Bo", "TOR"}));
    // The shift from the short row lasts: TOR was already used up as the third field of the row
    // before, so the next read gives Al.
    EXPECT_EQ(f.text(), "Al");
    EXPECT_DOUBLE_EQ(f.number(), 3);
    EXPECT_TRUE(f.atEnd());
    EXPECT_EQ(f.text(), "");  // past the end
    CsvFields numbers(",x,12:30,-4.5");
    EXPECT_DOUBLE_EQ(numbers.number(), 0);   // empty
    EXPECT_DOUBLE_EQ(numbers.number(), 0);   // not a number
    EXPECT_DOUBLE_EQ(numbers.number(), 12);  // leading number only
    EXPECT_DOUBLE_EQ(numbers.number(), -4.5);
}

// The two tests differ in strictness. A header must be spelled exactly, so "team" is not one,
// while total and free-agent marks are accepted in any case and with blanks around them.
TEST(StatsCsvFields, HeaderRowsAreRecognisedAnywhereByTheirFirstField) {
    const struct {
        const char* first;
        bool header;
        bool totalOrFree;
    } cases[] = {{"Team", true, false}, {"Tm", true, false},   {"team", false, false}, {"TOT", false, true},
                 {"tot", false, true},  {" FA ", false, true}, {"MON", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(tools::IsHeaderField(c.first), c.header) << c.first;
        EXPECT_EQ(tools::IsTotalOrFreeAgent(c.first), c.totalOrFree) << c.first;
    }
    // The fixed-count form: a header in the middle is then read as data.
    CsvFields f("Tm,Player\nMON,Al\nTm,Player\n");
    // Steps over the two header fields; the reader itself does not treat the first line in any
    // special way.
    f.skip(2);
    EXPECT_EQ(f.row(2), (std::vector<std::string>{"MON", "Al"}));
    EXPECT_EQ(f.row(2), (std::vector<std::string>{"Tm", "Player"}));
}

// The same text can need a different answer in each import, so the tables cannot be merged: CBH
// becomes CHI for the season import and stays CBH in the standard table. A text without an entry
// comes back unchanged. The mixed-case "Mon" still finds its team, because the lookup ignores
// case.
TEST(StatsCsvAbbreviations, EachImportsTableMapsItsOwnEntries) {
    const struct {
        const char* text;
        AbbreviationMap map;
        const char* expected;
    } cases[] = {
        {" mtl ", AbbreviationMap::Standard, "MON"},   {"LAK", AbbreviationMap::Standard, "LA"},
        {"TBL", AbbreviationMap::Standard, "TB"},      {"VGK", AbbreviationMap::Standard, "VEG"},
        {"VGK", AbbreviationMap::SkaterText, "VGK"},   {"CBH", AbbreviationMap::Standard, "CBH"},
        {"CBH", AbbreviationMap::SeasonImport, "CHI"}, {"VGS", AbbreviationMap::Standard, "VGS"},
        {"VGS", AbbreviationMap::Fights, "VEG"},       {"VGS", AbbreviationMap::Advanced, "VEG"},
        {"CAL", AbbreviationMap::Fights, "CGY"},       {"CAL", AbbreviationMap::Advanced, "CAL"},
        {"mtl", AbbreviationMap::MontrealOnly, "Mon"}, {"LAK", AbbreviationMap::MontrealOnly, "LAK"},
        {"MTL", AbbreviationMap::None, "MTL"},         {"BOS", AbbreviationMap::Standard, "BOS"},
    };
    for (const auto& c : cases) EXPECT_EQ(tools::MapTeamText(c.text, c.map), c.expected) << c.text;
}

TEST(StatsCsvTeams, FirstActiveTeamByAbbreviationAndTheUnknownTeamRule) {
    pelvane::test::DevLeague fx({"MON", "Veg", "MON", "TOR"});
    fx.teams[1].Active = 0;  // the first MON is inactive: the second one is found
    EXPECT_EQ(tools::FindActiveTeam(fx.teams, "MON"), 3);
    EXPECT_EQ(tools::FindActiveTeam(fx.teams, "veg"), 2);
    // Team numbers start at 1, which leaves 0 free to mean that no active team was found.
    EXPECT_EQ(tools::FindActiveTeam(fx.teams, "BOS"), 0);
    // Three-letter BOS stops an import, while ABCD is too long to be taken for a team and does
    // not. TOT passes only when the caller asks for the exemption, as its two rows show.
    const struct {
        const char* mapped;
        bool exempt;
        bool stops;
    } cases[] = {{"BOS", false, true}, {"ABCD", false, false}, {"TOR", false, false},
                 {"TOT", true, false}, {"TOT", false, true},   {"FA", true, false}};
    for (const auto& c : cases)
        EXPECT_EQ(tools::UnknownTeamStops(fx.teams, c.mapped, c.exempt), c.stops) << c.mapped;
}

// The split is made at the first blank, so "van der Berg" stays whole. The identifier has to be
// cut off beforehand, or it would end up in the last name.
TEST(StatsCsvNames, BackslashIdentifierIsCutAndTheLastNameKeepsItsWords) {
    const auto bare = tools::SplitPlayerName(tools::CutAtBackslash("Jan van der Berg"));
    const auto tagged = tools::SplitPlayerName(tools::CutAtBackslash("Jan van der Berg\\bergja01"));
    EXPECT_EQ(bare.First, "Jan");
    EXPECT_EQ(bare.Last, "van der Berg");
    EXPECT_EQ(tagged.First, bare.First);
    EXPECT_EQ(tagged.Last, bare.Last);
    // Without a blank there is nothing to split, and the last name is empty.
    EXPECT_EQ(tools::SplitPlayerName("Madonna").Last, "");
}

// The full form needs the whole name to agree, so a trailing identifier breaks it. The prefix form
// accepts that tail because it only compares the beginning, and the initial form needs the first
// letter and a row that ends in the last name.
TEST(StatsCsvNames, TheFourMatchFormsTellTheirRowsApart) {
    core::LeaguePlayers players;
    core::PlayerRecord& p = pelvane::test::AddPlayer(players, 1, "Carl", "Dorn");
    p.BodyWeight = 190;
    p.Age = 27;
    auto& real = p.Stats[0];
    real.GamesPlayed = 80;
    real.PlusMinus = -3;
    real.PenaltyMinutes = 12;
    const std::string team = "MON";
    const struct {
        const char* name;
        const char* rowTeam;
        bool full, prefix, initial;
    } cases[] = {
        {"CARL DORN", "MON", true, false, true},  // upper case only counts for full and initial
        {"Carl Dorn", "MON", true, true, true},    {"Carl Dorn\\dornca01", "MON", false, true, false},
        {"C. Dorn", "MON", false, false, true},    {"Karl Dorn", "MON", false, false, false},
        {"Carl Dorn", "TOR", false, false, false},  // another team never matches
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tools::FullNameMatch(p, team, c.name, c.rowTeam), c.full) << c.name;
        EXPECT_EQ(tools::PrefixNameMatch(p, team, c.name, c.rowTeam), c.prefix) << c.name;
        EXPECT_EQ(tools::InitialNameMatch(p, team, c.name, c.rowTeam), c.initial) << c.name;
    }
    // After team and name come weight, age, games, plus-minus and penalty minutes, all equal to
    // the player's. The name is compared loosely: "Ca." is enough for Carl, while "Cx" below is
    // not.
    tools::ProfileRow row{"MON", "Ca. Dorn", 190, 27, 80, -3, 12};
    EXPECT_TRUE(tools::ProfileMatch(p, team, row));
    // One differing figure rejects the row, even when only the sign is wrong, as with 3 against
    // -3.
    row.PlusMinus = 3;
    EXPECT_FALSE(tools::ProfileMatch(p, team, row));
    // The figure is put back so that the name alone decides the next check.
    row.PlusMinus = -3;
    row.Name = "Cx Dorn";
    EXPECT_FALSE(tools::ProfileMatch(p, team, row));
    // Two empty team texts are equal, so this refusal needs a rule of its own beyond comparing
    // them.
    EXPECT_FALSE(tools::ProfileMatch(p, "", {"", "Ca", 190, 27, 80, -3, 12}));  // no team: no match
}

TEST(StatsCsvNotFound, ANoToAnyPlayerEndsTheQuestions) {
    tools::ScriptedPrompter yes;
    EXPECT_TRUE(tools::AskAboutMissing(yes, {"Al Bo MON", "Cy Do TOR"}));
    EXPECT_EQ(yes.questions.size(), 2u);
    tools::ScriptedPrompter no;
    no.answers = {false};
    EXPECT_FALSE(tools::AskAboutMissing(no, {"Al Bo MON", "Cy Do TOR"}));
    // The second player is not asked about once the first has had a no; the false result tells the
    // caller to give up.
    ASSERT_EQ(no.questions.size(), 1u);
    EXPECT_EQ(no.questions[0], "Al Bo MON Not Found In CSV!");
}

}  // namespace

TEST(StatsCsvFolders, SeasonsAreTheProgramsOwnLeagueFolders) {
    pelvane::test::TempFolder root;
    const auto seasons = root.path() / "vossfield-data" / "Hockey" / "Seasons";
    std::filesystem::create_directories(seasons);
    // Compares the folders on disk and not the spelling of their paths, which is why the folder
    // had to be created first.
    EXPECT_TRUE(std::filesystem::equivalent(tools::DevFolders::under(root.path()).Seasons, seasons));
}
