/*
 * Checks the import of a lines CSV, whose slot texts steer the depth ranking before the lines are
 * built again. The first fixture test runs the tool without texts, picks two low-ranked players
 * from that result and shows that texts lift them; the second shows that one bad row leaves the
 * files untouched. The sides object is shared by the runs of a test, so texts or settings left in
 * it by one run would reach the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/teamload/GameSides.h"
#include "platform/Text.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/LinesImport.h"

namespace {

using pelvane::test::TeamToolLeague;

struct LinesImportTest : ::testing::Test {
    TeamToolLeague l{2, 20, 0};
    std::unique_ptr<core::GameSides> sides = std::make_unique<core::GameSides>();

    tools::TeamToolTarget target() {
        tools::TeamToolTarget t = l.target();
        t.Sides = sides.get();
        return t;
    }
    void writeLines(const std::string& rows) {
        l.writeStats("HK2000 Lines.csv", "Tm,Player,Pos,EV,PP,PK\n" + rows);
    }
    // The fresh prompter drops messages and queued answers of an earlier run, so a test can
    // compare the whole message list. The fixture is loaded again afterwards, whether or not the
    // tool wrote.
    bool run() {
        l.prompter = {};
        const bool written = tools::ImportLines(target(), l.prompter).Written;
        l.reload();
        return written;
    }
    core::LeaguePlayers players() const { return core::readLeaguePlayers(l.fx.folder); }
};

// An empty text and exactly three dashes are known to both kinds. Otherwise the letters must fit
// the kind, bare, in a full pair of brackets, or followed by 1 or 2 and nothing more.
TEST(LinesImportSlotTexts, PowerPlayAndPenaltyKillTextsInAnyLetterCase) {
    const struct {
        const char* text;
        bool powerPlay, penaltyKill;
    } cases[] = {
        {"", true, true},       {"---", true, true},   {"PP1", true, false},  {"pp2", true, false},
        {"PP", true, false},    {"(pp)", true, false}, {"PK1", false, true},  {"Pk2", false, true},
        {"pk", false, true},    {"(PK)", false, true}, {"PP3", false, false}, {"PK0", false, false},
        {"PP12", false, false}, {"(PP", false, false}, {"--", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tools::KnownSpecialSlotText(c.text, "PP"), c.powerPlay);
        EXPECT_EQ(tools::KnownSpecialSlotText(c.text, "PK"), c.penaltyKill);
    }
}

TEST_F(LinesImportTest, SlotTextsRankTheirPlayersFirstAndAreClearedAfterwards) {
    // With no rows under the header the tool still ranks the players, which gives the baseline the
    // texts are measured against.
    writeLines("");
    ASSERT_TRUE(run());
    EXPECT_EQ(l.prompter.questions, std::vector<std::string>{"Import lines, reset depth and lines??"});
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{"DONE"});
    // Without texts: the centre the ranking likes least, and a forward off the first penalty kill.
    core::LeaguePlayers before = players();
    int lastCentre = 0;
    int killer = 0;
    for (int n = 1; n <= 20; ++n) {
        const core::PlayerRecord& p = before[static_cast<std::size_t>(n)];
        // A higher depth is a better rank, so the lowest value above 0 marks the last centre.
        if (p.CentreDepth > 0 && (lastCentre == 0 || p.CentreDepth < before[lastCentre].CentreDepth))
            lastCentre = n;
        // The centre is updated first for the same n, so the two picks can't be one man.
        if (p.PlaysDefense == 0 && p.PlaysGoal == 0 && p.PenaltyKillDepth[0] < 9 && n != lastCentre)
            killer = n;
    }
    ASSERT_NE(lastCentre, 0);
    ASSERT_NE(killer, 0);
    // The text must lift him to 10 below, which would prove nothing if he stood there already.
    ASSERT_LT(before[static_cast<std::size_t>(lastCentre)].CentreDepth, 10);

    const std::string centre = tools::FullName(before[static_cast<std::size_t>(lastCentre)]);
    const std::string forward = tools::FullName(before[static_cast<std::size_t>(killer)]);
    // Texts in columns 5 and 6 count in any letter case; the club-name table maps the team.
    // The last team's texts too, so none could be left behind by the last team loaded.
    const std::string last = tools::FullName(before[21]);
    ASSERT_LT(before[static_cast<std::size_t>(lastCentre)].PowerPlayForwardDepth2, 9);
    // The club column comes as Ald-x for the mapped name and as ALD and BRA for plain
    // abbreviations. Record 21 is the first man of team 2, as each team has 20 players.
    writeLines("Ald-x," + centre + ",C,C1,pp1,---\nALD," + forward + ",LW,,,pk1\nBRA," + last +
               ",F,F1,PP1,PK\n");
    tools::TeamToolTarget t = target();
    t.ClubNames = {{"Ald-x", "ALD"}};
    l.prompter = {};
    ASSERT_TRUE(tools::ImportLines(t, l.prompter).Written);
    const core::LeaguePlayers after = players();
    EXPECT_EQ(after[static_cast<std::size_t>(lastCentre)].CentreDepth, 10);
    EXPECT_GE(after[static_cast<std::size_t>(lastCentre)].PowerPlayForwardDepth2, 9);
    EXPECT_GE(after[static_cast<std::size_t>(killer)].PenaltyKillDepth[0], 9);
    // The loop runs from 0 to one past kSideSlots, so the entries at both ends of the text arrays
    // are checked as well.
    for (int slot = 0; slot <= core::kSideSlots + 1; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        EXPECT_EQ(sides->ImportedDepthText[s], "") << slot;
        EXPECT_EQ(sides->ImportedPowerPlayText[s], "") << slot;
        EXPECT_EQ(sides->ImportedPenaltyKillText[s], "") << slot;
    }
    EXPECT_EQ(sides->AutofillUseInactive, 0);
    // The user's own choice to let the builders use inactive players outlives the run.
    sides->AutofillUseInactive = 1;
    // This run reads the same CSV through target(), which sets no club names of its own, and still
    // succeeds.
    ASSERT_TRUE(run());
    EXPECT_EQ(sides->AutofillUseInactive, 1);
    // Every team has lines again: the first three forward lines have their three places.
    for (int team : {1, 2})
        for (int unit = 1; unit <= 3; ++unit) {
            int places = 0;
            // A nonzero entry means that the player holds a place on that line, whichever place it
            // is.
            for (int n = (team - 1) * 20 + 1; n <= team * 20; ++n)
                places += after[static_cast<std::size_t>(n)]
                              .SavedForwardPlaces[static_cast<std::size_t>(unit - 1)] != 0;
            EXPECT_EQ(places, 3) << "team " << team << " line " << unit;
        }
}

// The first case puts a good row before the bad one: had the tool written as it read, the ALD
// player would already be changed. The others cover a man listed under the wrong team, a name in
// the wrong letter case and slot texts that are not known.
TEST_F(LinesImportTest, ARowOffTheRosterOrAnUnknownTextChangesNothing) {
    const std::string someone = tools::FullName(players()[1]);
    const struct {
        std::string rows;
        std::string message;
    } cases[] = {
        {"ALD," + someone + ",C,C1,PP1,PK1\nBRA,Nobody Here,C,C1,,\n",
         "Can't find this guy on roster: BRA-Nobody Here"},
        {"BRA," + someone + ",C,C1,,\n", "Can't find this guy on roster: BRA-" + someone},
        {"ALD," + platform::AsciiUpper(someone) + ",C,C1,,\n",
         "Can't find this guy on roster: ALD-" + platform::AsciiUpper(someone)},
        {"ALD," + someone + ",C,C1,PP3,\n", "MISSING PP SLOT TEXT"},
        {"ALD," + someone + ",C,C1,,X\n", "MISSING PK SLOT TEXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        writeLines(c.rows);
        const platform::Bytes playerBytes = l.bytes("HKPLAYER");
        const platform::Bytes planBytes = l.bytes("HKgameplan");
        const platform::Bytes teamBytes = l.bytes("HKTEAMS");
        EXPECT_FALSE(run());
        EXPECT_EQ(l.prompter.messages, std::vector<std::string>{c.message});
        // The wait state must be closed on the early way out too.
        EXPECT_EQ(l.prompter.waitDepth, 0);
        EXPECT_EQ(l.bytes("HKPLAYER"), playerBytes);
        EXPECT_EQ(l.bytes("HKgameplan"), planBytes);
        EXPECT_EQ(l.bytes("HKTEAMS"), teamBytes);
    }
}

}  // namespace
