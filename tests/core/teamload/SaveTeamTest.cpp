#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/SaveTeam.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/SideFixture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using core::PlayerRecord;

constexpr int kSavedTeam = 3;
constexpr int kSide = 2;

// Team 3 loaded on side 2 of a league folder whose "HKPLAYER" holds players 1..10
// (player n named "Pn", of team 3 for n <= 3 and team 6 otherwise).
struct SavedSide : pelvane::test::SideFixture {
    pelvane::test::TempFolder tmp;
    platform::Bytes playersBefore;

    SavedSide() : SideFixture(kSavedTeam, kSide, 5) {
        league.LeagueFolder = tmp.path();
        league.Teams[kSavedTeam].Active = 1;
        league.Teams[kSavedTeam].City = "Saverton";
        league.TeamSounds[kSavedTeam].SoundsMark = core::TeamSoundsRecord::kSetUpMark;
        std::vector<PlayerRecord> filed(11);
        std::vector<core::PlayerToWrite> writes;
        for (int n = 1; n <= 10; ++n) {
            filed[n] = onFile(n, n <= 3 ? kSavedTeam : 6);
            writes.push_back({static_cast<std::size_t>(n), &filed[n]});
        }
        core::writePlayers(tmp.path(), writes);
        playersBefore = fileBytes(core::kPlayerFileName);
    }
    static PlayerRecord onFile(int number, int team) {
        PlayerRecord p;
        p.PlayerNumber = static_cast<std::int16_t>(number);
        p.TeamNumber = static_cast<std::int16_t>(team);
        p.LastName = "P" + std::to_string(number);
        return p;
    }
    // Puts player `number` into roster entry and side slot `slot`, as a load would.
    PlayerRecord& rostered(int slot, int number, int team = kSavedTeam) {
        league.Teams[kSavedTeam].RosterPlayer(slot) = static_cast<std::int16_t>(number);
        PlayerRecord& p = sides->SidePlayers[kSide][slot];
        p = onFile(number, team);
        return p;
    }
    platform::Bytes fileBytes(const char* name) const {
        return platform::readWholeFile(platform::findInFolder(tmp.path(), name));
    }
    platform::Bytes playerBytes(const platform::Bytes& file, int number) const {
        const auto start = file.begin() + (number - 1) * static_cast<std::ptrdiff_t>(PlayerRecord::kLength);
        return platform::Bytes(start, start + PlayerRecord::kLength);
    }
    template <class R>
    R recordOnFile(const char* name, int number) const {
        auto file = platform::RecordFile::open(platform::findInFolder(tmp.path(), name), R::kLength, false);
        return platform::unpackRecord<R>(file.read(static_cast<std::size_t>(number)));
    }
};

TEST(SaveTeam, TeamNumbersOutsideTheLeagueWriteNothing) {
    pelvane::test::TempFolder tmp;
    for (int team : {0, 289}) {
        pelvane::test::SideFixture f(team, 1, 1);
        f.league.LeagueFolder = tmp.path();
        core::SaveTeam(f.load);
    }
    EXPECT_TRUE(fs::is_empty(tmp.path()));
}

TEST(SaveTeam, OutsideAGameWritesTheTeamsRecordsAndStoresLinePlaces) {
    SavedSide s;
    PlayerRecord& own = s.rostered(1, 2);
    own.Salary = 777;
    PlayerRecord& left = s.rostered(2, 5, 6);        // has left for team 6: written, no places kept
    s.league.Teams[kSavedTeam].RosterPlayer(3) = 9;  // the slot is empty
    PlayerRecord& unlisted = s.rostered(4, 7);
    s.league.Teams[kSavedTeam].RosterPlayer(4) = 0;  // no roster entry: not written
    unlisted.Salary = 999;
    auto& g = *s.sides;
    for (int slot : {1, 2}) {
        g.LineMembership[5][kSide][slot] = 2;
        g.PairMembership[21][kSide][slot] = 1;
        g.LineMembership[22][kSide][slot] = 3;
        g.PairMembership[23][kSide][slot] = 2;
    }
    core::GamePlanRecord& plan = s.league.Plans[kSavedTeam];
    for (int list = 1; list <= 5; ++list) plan.SlotUnitByte(list, 2) = 1;
    plan.SlotByte(2) = 1;
    plan.SlotUnitByte(3, 1) = 1;

    core::SaveTeam(s.load);

    const PlayerRecord saved = core::readPlayer(s.tmp.path(), 2);
    EXPECT_EQ(saved.Salary, 777);
    EXPECT_EQ(saved.SavedForwardPlaces[PlayerRecord::unitIndex(5)], 2);
    EXPECT_EQ(saved.SavedDefencePlaces[PlayerRecord::unitIndex(21)], 1);
    EXPECT_EQ(saved.SavedForwardPlace22, 3);
    EXPECT_EQ(saved.SavedDefencePlace23, 2);
    const PlayerRecord other = core::readPlayer(s.tmp.path(), 5);
    EXPECT_EQ(other.TeamNumber, 6);
    EXPECT_EQ(other.SavedForwardPlaces[PlayerRecord::unitIndex(5)], 0);
    EXPECT_EQ(other.SavedForwardPlace22, 0);
    EXPECT_EQ(left.SavedDefencePlace23, 0);

    // Exactly players 2 and 5 were rewritten; every other record is as it was.
    const platform::Bytes after = s.fileBytes(core::kPlayerFileName);
    ASSERT_EQ(after.size(), s.playersBefore.size());
    for (int n : {1, 3, 4, 6, 7, 8, 9, 10})
        EXPECT_EQ(s.playerBytes(after, n), s.playerBytes(s.playersBefore, n)) << "player " << n;

    // The empty slot's roster entry is cleared in memory only: the team record went first.
    EXPECT_EQ(s.league.Teams[kSavedTeam].RosterPlayer(3), 0);
    const auto team = s.recordOnFile<core::TeamRecord>(core::kTeamFileName, kSavedTeam);
    EXPECT_EQ(team.City, "Saverton");
    EXPECT_EQ(team.RosterPlayer(3), 9);
    EXPECT_EQ(s.fileBytes(core::kTeamFileName).size(),
              2 * core::TeamRecord::kLength + core::TeamRecord::kWritten);

    const auto filedPlan = s.recordOnFile<core::GamePlanRecord>(core::kGamePlanFileName, kSavedTeam);
    for (int list = 1; list <= 5; ++list) EXPECT_EQ(filedPlan.SlotUnitByte(list, 2), 0) << list;
    EXPECT_EQ(filedPlan.SlotByte(2), 0);
    EXPECT_EQ(filedPlan.SlotUnitByte(3, 1), 1);
    EXPECT_EQ(filedPlan.NewTeamByte, 0);  // the dressed list is only taken during a game
    EXPECT_EQ(core::readTeamSounds(s.tmp.path(), kSavedTeam).SoundsMark, core::TeamSoundsRecord::kSetUpMark);
}

TEST(SaveTeam, DuringAGameRecordsWhoDressedAndKeepsTheStoredLines) {
    for (bool withIceTime : {true, false}) {
        SavedSide s;
        auto& g = *s.sides;
        g.GameInProgress = true;
        PlayerRecord& active = s.rostered(1, 1);
        active.SavedForwardPlaces[PlayerRecord::unitIndex(2)] = 3;
        g.LineMembership[2][kSide][1] = 1;  // a change made during the game
        s.rostered(2, 2);
        g.AvailableFlags[kSide][2] = 1;  // put out of the lineup after playing
        s.rostered(3, 3);
        g.AvailableFlags[kSide][3] = 1;  // scratched
        s.rostered(4, 4, 6);             // another team's player
        core::GameIceSecondsTable ice{};
        ice[kSide][2] = 300;
        ice[kSide][4] = 300;
        core::SaveTeam(s.load, withIceTime ? &ice : nullptr);

        const auto plan = s.recordOnFile<core::GamePlanRecord>(core::kGamePlanFileName, kSavedTeam);
        EXPECT_EQ(plan.NewTeamByte, 1);
        EXPECT_EQ(plan.SlotByte(1), 1);
        EXPECT_EQ(plan.SlotByte(2), withIceTime ? 1 : 0);
        EXPECT_EQ(plan.SlotByte(3), 0);
        EXPECT_EQ(plan.SlotByte(4), 0);
        EXPECT_EQ(plan.SlotByte(5), 0);
        EXPECT_EQ(core::readPlayer(s.tmp.path(), 1).SavedForwardPlaces[PlayerRecord::unitIndex(2)], 3);
    }
}

TEST(SaveTeam, TheRecordAReleasedOrTradedPlayerLeavesGoesOverHisOldRecordForTheTeam) {
    // A release or trade of player 2 gave him a new number and left his old record in slot 1 with
    // the team's number + 1000; record 2 on file still shows him on the team.
    SavedSide s;
    PlayerRecord& left = s.rostered(1, 2, 1000 + kSavedTeam);
    left.LastName = "Zo\xEB O'Brien";  // held as stored, in Windows-1252
    // The same record already on file, changed since (as the card or a load repair would).
    core::writePlayer(s.tmp.path(), 3, SavedSide::onFile(3, 1000 + kSavedTeam));
    PlayerRecord& kept = s.rostered(2, 3, 1000 + kSavedTeam);
    kept.Salary = 515;
    core::SaveTeam(s.load);

    const PlayerRecord two = core::readPlayer(s.tmp.path(), 2);
    EXPECT_EQ(two.TeamNumber, 1000 + kSavedTeam);
    EXPECT_EQ(two.LastName, "Zo\xEB O'Brien");
    EXPECT_EQ(core::readPlayer(s.tmp.path(), 3).Salary, 515);
    EXPECT_EQ(s.league.Teams[kSavedTeam].RosterPlayer(1), 2);  // the team keeps listing it
}

TEST(SaveTeam, TradedPlayersEarlierTeamCopyNeverOverwritesHisCurrentRecord) {
    SavedSide s;
    // Record 8 on file is the earlier-team copy of player 4, who now plays for team 6.
    PlayerRecord copyOnFile = SavedSide::onFile(8, 1000 + kSavedTeam);
    core::writePlayer(s.tmp.path(), 8, copyOnFile);
    const platform::Bytes before = s.fileBytes(core::kPlayerFileName);

    PlayerRecord& stale = s.rostered(1, 8, 1000 + kSavedTeam);
    stale.PlayerNumber = 4;  // the copy still carries his own number
    stale.LastName = "Stale";
    PlayerRecord& copy = s.rostered(2, 8, 1000 + kSavedTeam);
    copy.Salary = 4242;
    core::SaveTeam(s.load);

    const platform::Bytes after = s.fileBytes(core::kPlayerFileName);
    EXPECT_EQ(s.playerBytes(after, 4), s.playerBytes(before, 4));
    EXPECT_EQ(core::readPlayer(s.tmp.path(), 4).LastName, "P4");
    // Over itself the copy is saved as usual.
    EXPECT_EQ(core::readPlayer(s.tmp.path(), 8).Salary, 4242);
}

}  // namespace
