// A game's team load from the league's stored copy of the team files (TeamLoad::FromStoredCopy)
// against the same load from the files themselves: the sides, the league's tables of the team,
// the messages, the game date and the dice drawn are the same, field by field, whatever changed
// the files between two loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/SaveTeam.h"
#include "core/teamload/TeamLoad.h"
#include "platform/FolderStore.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using pelvane::test::FixtureLoadContext;

// Every field a record's serializer names, with its file offset, as text; numbers by their bits.
struct FieldList {
    std::vector<std::pair<std::size_t, std::string>> fields;

    template <class T>
    void field(std::size_t off, const T& v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof v);
        fields.emplace_back(off, std::to_string(bits));
    }
    void text(std::size_t off, std::size_t, const std::string& v) {
        fields.emplace_back(off, "\"" + v + "\"");
    }
    template <class T, std::size_t N>
    void array(std::size_t off, const std::array<T, N>& a) {
        for (std::size_t i = 0; i < N; ++i) field(off + i * sizeof(T), a[i]);
    }
    template <class Texts>
    void texts(std::size_t off, std::size_t width, const Texts& a) {
        for (std::size_t i = 0; i < a.size(); ++i) text(off + i * width, width, a[i]);
    }
};

template <class R>
void expectSameRecord(const R& a, const R& b, const std::string& what) {
    FieldList fa, fb;
    R::mapFields(fa, a);
    R::mapFields(fb, b);
    ASSERT_EQ(fa.fields.size(), fb.fields.size()) << what;
    for (std::size_t i = 0; i < fa.fields.size(); ++i)
        if (fa.fields[i] != fb.fields[i]) {
            ADD_FAILURE() << what << ": the field at offset " << fa.fields[i].first << " is "
                          << fa.fields[i].second << " from the files, " << fb.fields[i].second
                          << " from the stored copy";
            return;
        }
    EXPECT_EQ(a.raw, b.raw) << what << ": the kept image";
}

// Tables of numbers compare by their bytes (the same doubles, not merely equal ones).
template <class T>
bool same(const T& a, const T& b) {
    if constexpr (std::is_trivially_copyable_v<T>)
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    else
        return a == b;
}

#define EXPECT_SAME_MEMBER(m) EXPECT_TRUE(same(a.m, b.m)) << #m << " differs"

void expectSameSides(const core::GameSides& a, const core::GameSides& b) {
    for (int side = 1; side <= core::kSideCount; ++side)
        for (int slot = 0; slot <= core::kSideSlots + 1; ++slot)
            expectSameRecord(a.SidePlayers[side][slot], b.SidePlayers[side][slot],
                             "side " + std::to_string(side) + " slot " + std::to_string(slot));
    EXPECT_SAME_MEMBER(SideTeam);
    EXPECT_SAME_MEMBER(SideControl);
    EXPECT_SAME_MEMBER(GameInProgress);
    EXPECT_SAME_MEMBER(SideSeasonGames);
    EXPECT_SAME_MEMBER(SideAvailabilityRefreshed);
    EXPECT_SAME_MEMBER(AvailableFlags);
    EXPECT_SAME_MEMBER(ActiveFlags);
    EXPECT_SAME_MEMBER(DressedSkaterLimit);
    EXPECT_SAME_MEMBER(DressedGoalieLimit);
    EXPECT_SAME_MEMBER(DressedSkaterCount);
    EXPECT_SAME_MEMBER(DressedGoalieCount);
    EXPECT_SAME_MEMBER(DressedForwardCount);
    EXPECT_SAME_MEMBER(DressedDefenceCount);
    EXPECT_SAME_MEMBER(DressedCentreCount);
    EXPECT_SAME_MEMBER(ResumePending);
    EXPECT_SAME_MEMBER(FirstPlayRun);
    EXPECT_SAME_MEMBER(GmUserRequest);
    EXPECT_SAME_MEMBER(ProtectMarks);
    EXPECT_SAME_MEMBER(GmSeasonInfo);
    EXPECT_SAME_MEMBER(GamesRemaining);
    EXPECT_SAME_MEMBER(TeamGameNumber);
    EXPECT_SAME_MEMBER(GamesDue);
    EXPECT_SAME_MEMBER(PlayRatios);
    EXPECT_SAME_MEMBER(AutofillUseInactive);
    EXPECT_SAME_MEMBER(SpecialTeamsOnly);
    EXPECT_SAME_MEMBER(ImportedDepthText);
    EXPECT_SAME_MEMBER(ImportedPowerPlayText);
    EXPECT_SAME_MEMBER(ImportedPenaltyKillText);
    EXPECT_SAME_MEMBER(GameInjuryList);
    EXPECT_SAME_MEMBER(LineMembership);
    EXPECT_SAME_MEMBER(PairMembership);
    EXPECT_SAME_MEMBER(LineUsageShare);
    EXPECT_SAME_MEMBER(PairUsageShare);
    EXPECT_SAME_MEMBER(PowerPlayUsageShare);
    EXPECT_SAME_MEMBER(PenaltyKillUsageShare);
    EXPECT_SAME_MEMBER(EstimatedToi);
    EXPECT_SAME_MEMBER(IceMinutesPerGame);
    EXPECT_SAME_MEMBER(HitsPer60);
    EXPECT_SAME_MEMBER(PenaltyMinutesPer60);
    EXPECT_SAME_MEMBER(ShotsPer60);
    EXPECT_SAME_MEMBER(AssistsPer60);
    EXPECT_SAME_MEMBER(GoalsPer60);
    EXPECT_SAME_MEMBER(NonFightPimPer60);
    EXPECT_SAME_MEMBER(FightTendency);
    EXPECT_SAME_MEMBER(Stamina);
    EXPECT_SAME_MEMBER(RestedEnergy);
    EXPECT_SAME_MEMBER(EvenMinutesPerGame);
    EXPECT_SAME_MEMBER(PowerPlayMinutesPerGame);
    EXPECT_SAME_MEMBER(ShortHandedMinutesPerGame);
    EXPECT_SAME_MEMBER(ShootingPct);
    EXPECT_SAME_MEMBER(ShotPctFactor);
    EXPECT_SAME_MEMBER(GameKind);
    EXPECT_SAME_MEMBER(PlayoffGame);
    EXPECT_SAME_MEMBER(RealFightDataFlag);
    EXPECT_SAME_MEMBER(FullSeason2020Flag);
    EXPECT_SAME_MEMBER(SlotNames);
    EXPECT_SAME_MEMBER(SlotShortNames);
}

#undef EXPECT_SAME_MEMBER

// One fixture league loaded twice: `files` loads as every window does, `stored` as a game does.
// With the parameter false its records are of an older edition, so that every one-time upgrade
// of the load runs (and must run again at every load until a save keeps it).
class StoredCopyLoad : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        pelvane::test::FixtureOptions options;
        options.upgraded = GetParam();
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 26, options);
        files = pelvane::test::MakeLoadContext(&fx);
        stored = pelvane::test::MakeLoadContext(&fx);
    }

    // Loads `team` into `side` both ways and expects the same outcome of the two.
    void loadBoth(int team, int side, const std::string& when) {
        SCOPED_TRACE(when + ": team " + std::to_string(team) + " on side " + std::to_string(side));
        for (FixtureLoadContext* c : {files.get(), stored.get()}) {
            c->load.CurrentTeam = team;
            c->load.CurrentSide = side;
            c->load.FromStoredCopy = c == stored.get();
            c->load.messages.clear();
            c->sides->SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(team);
            core::LoadTeam(c->load);
        }
        expectSameSides(*files->sides, *stored->sides);
        const auto t = static_cast<std::size_t>(team);
        expectSameRecord(files->league.Teams[t], stored->league.Teams[t], "team record");
        expectSameRecord(files->league.Plans[t], stored->league.Plans[t], "game plan");
        expectSameRecord(files->league.TeamSounds[t], stored->league.TeamSounds[t], "sounds record");
        EXPECT_EQ(files->load.messages, stored->load.messages);
        EXPECT_EQ(files->gameMonth, stored->gameMonth);
        EXPECT_EQ(files->gameDay, stored->gameDay);
        EXPECT_EQ(files->dice.Draws(), stored->dice.Draws());
    }

    core::PlayerRecord filePlayer(std::size_t number) { return core::readPlayer(fx.folder, number); }

    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<FixtureLoadContext> files, stored;
};

TEST_P(StoredCopyLoad, RunsOfLoadsGiveWhatTheFilesGive) {
    for (int round = 1; round <= 2; ++round)
        for (const auto& [team, side] :
             std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {1, 2}, {3, 1}, {4, 2}})
            loadBoth(team, side, "round " + std::to_string(round));
    // A load during a game keeps the date and takes the real-life absences.
    files->sides->GameInProgress = stored->sides->GameInProgress = true;
    loadBoth(2, 1, "during a game");
    // What was changed in memory and not saved is lost at the next load, as the files hold it.
    for (FixtureLoadContext* c : {files.get(), stored.get()}) {
        c->league.Teams[3].Arena = "Unsaved Arena";
        c->league.Plans[3].Forecheck = 7;
        c->league.TeamSounds[3].sound(1, 1) = "Unsaved.mp3";
    }
    loadBoth(3, 2, "after unsaved changes");
    EXPECT_NE(stored->league.Teams[3].Arena, "Unsaved Arena");
    EXPECT_NE(stored->league.TeamSounds[3].sound(1, 1), "Unsaved.mp3");
}

TEST_P(StoredCopyLoad, WhatThisProgramWritesReachesTheNextLoad) {
    loadBoth(1, 1, "first");
    loadBoth(2, 2, "first");

    // A side saved with changes: team record, plan, sounds and players.
    stored->league.Teams[2].Arena = "New Arena";
    stored->league.Plans[2].Forecheck = 6;
    stored->league.TeamSounds[2].sound(3, 4) = "New.mp3";
    stored->sides->SidePlayers[2][5].FirstName = "Renamed";
    stored->sides->SidePlayers[2][7].OffenseRating = 17;
    core::SaveTeam(stored->load);
    loadBoth(2, 2, "after a save");
    EXPECT_EQ(stored->league.Teams[2].Arena, "New Arena");
    EXPECT_EQ(stored->sides->SidePlayers[2][5].FirstName, "Renamed");

    // One player written on his own, one team record and one plan.
    core::PlayerRecord p = filePlayer(static_cast<std::size_t>(fx.rosterPlayer(1, 3)));
    p.LastName = "Written";
    core::writePlayer(fx.folder, static_cast<std::size_t>(fx.rosterPlayer(1, 3)), p);
    core::TeamRecord t = stored->league.Teams[1];
    t.Nickname = "Otters";
    core::SaveTeamRecord(fx.folder, 1, t);
    loadBoth(1, 1, "after single records were written");
    EXPECT_EQ(stored->sides->SidePlayers[1][3].LastName, "Written");
    EXPECT_EQ(stored->league.Teams[1].Nickname, "Otters");

    // A roster entry past the end of the player file, then the player written there.
    const auto added = static_cast<std::size_t>(fx.playerCount + 1);
    t.RosterPlayer(40) = static_cast<std::int16_t>(added);
    core::SaveTeamRecord(fx.folder, 1, t);
    loadBoth(1, 2, "with a roster entry past the player file");
    EXPECT_EQ(stored->load.messages.size(), 1u);
    p.PlayerNumber = static_cast<std::int16_t>(added);
    p.LastName = "Added";
    core::writePlayer(fx.folder, added, p);
    loadBoth(1, 2, "after the player was added");
    EXPECT_EQ(stored->sides->SidePlayers[2][40].LastName, "Added");

    // The sounds file removed: every team's sounds read as never set up.
    platform::removeFile(platform::findInFolder(fx.folder, core::kTeamSoundsFileName));
    loadBoth(2, 1, "without a sounds file");
}

// The roster's records are read together into one buffer, kept from load to load: an entry past
// the end of the player file reads as an empty record, not as what the last load read there.
TEST_P(StoredCopyLoad, ARosterEntryPastThePlayerFileReadsAsEmptyAfterAnotherTeamsRoster) {
    loadBoth(1, 1, "first");
    core::TeamRecord t = stored->league.Teams[2];
    t.RosterPlayer(2) = static_cast<std::int16_t>(fx.playerCount + 3);
    core::SaveTeamRecord(fx.folder, 2, t);
    loadBoth(2, 1, "with its second entry past the player file");
    EXPECT_EQ(stored->load.messages.size(), 1u);
    EXPECT_EQ(stored->sides->SidePlayers[1][2].LastName, "");
    EXPECT_EQ(stored->sides->SidePlayers[1][3].PlayerNumber, fx.rosterPlayer(2, 3));
}

TEST_P(StoredCopyLoad, WhatAnotherProgramWritesReachesTheNextLoad) {
    loadBoth(3, 1, "first");
    // The team file rewritten in place, past this program's file routines.
    platform::Bytes teams = platform::readWholeFile(fx.folder / "HKTEAMS");
    core::TeamRecord t = platform::unpackRecord<core::TeamRecord>(platform::Bytes(
        teams.begin() + 2 * core::TeamRecord::kLength, teams.begin() + 3 * core::TeamRecord::kLength));
    t.Arena = "Elsewhere";
    const platform::Bytes record = platform::packRecord(t);
    std::copy(record.begin(), record.end(), teams.begin() + 2 * core::TeamRecord::kLength);
    {
        std::fstream out(fx.folder / "HKTEAMS", std::ios::binary | std::ios::in | std::ios::out);
        out.write(reinterpret_cast<const char*>(teams.data()), static_cast<std::streamsize>(teams.size()));
    }
    // The same length and, within the clock's tick, perhaps the same time: the change is told
    // by the file's change time at least once the tick has passed.
    const fs::file_time_type later = fs::last_write_time(fx.folder / "HKTEAMS") + std::chrono::seconds(2);
    fs::last_write_time(fx.folder / "HKTEAMS", later);
    loadBoth(3, 1, "after another program's change");
    EXPECT_EQ(stored->league.Teams[3].Arena, "Elsewhere");
}

TEST_P(StoredCopyLoad, ARunOfGamesInMemorySeesItsOwnChangesAndItsUndos) {
    loadBoth(1, 1, "before the run");
    platform::FolderStore run(fx.folder);
    loadBoth(1, 1, "in the run");
    {
        platform::FolderTransaction posting(fx.folder);
        stored->sides->SidePlayers[1][2].FirstName = "Undone";
        stored->league.Plans[1].Forecheck = 5;
        core::SaveTeam(stored->load);
        loadBoth(1, 1, "inside the posting");
        EXPECT_EQ(stored->sides->SidePlayers[1][2].FirstName, "Undone");
        // Left without its commit: the posting is undone.
    }
    loadBoth(1, 1, "after the undone posting");
    EXPECT_NE(stored->sides->SidePlayers[1][2].FirstName, "Undone");
    {
        platform::FolderTransaction posting(fx.folder);
        stored->league.Teams[1].Arena = "Kept";
        core::SaveTeam(stored->load);
        posting.commit();
    }
    loadBoth(1, 1, "after the kept posting");
    EXPECT_EQ(stored->league.Teams[1].Arena, "Kept");
}

// In a run the files a save left as they were are not read again at the next load: a file that
// a save, an undo or a new run changed is, whichever of the team files it is.
TEST_P(StoredCopyLoad, ARunOfGamesInMemorySeesEachTeamFileThatChanged) {
    const std::string kHorn = "Zo\xEB <b>Horn</b> & \"Jr\".mp3";  // record text, not UTF-8
    auto run = std::make_unique<platform::FolderStore>(fx.folder);
    loadBoth(2, 1, "in the run");
    loadBoth(2, 1, "nothing changed");
    const auto saveStored = [&](const auto& change) {
        change(*stored);
        core::SaveTeam(stored->load);
    };
    saveStored([&](FixtureLoadContext& c) { c.league.TeamSounds[2].sound(2, 3) = kHorn; });
    loadBoth(2, 1, "after the sounds alone changed");
    EXPECT_EQ(stored->league.TeamSounds[2].sound(2, 3), kHorn);
    saveStored([](FixtureLoadContext& c) { c.league.Plans[2].Forecheck = 4; });
    loadBoth(2, 1, "after the plan alone changed");
    EXPECT_EQ(stored->league.Plans[2].Forecheck, 4);
    saveStored([](FixtureLoadContext& c) { c.league.Teams[2].Arena = pelvane::test::markup::kCity; });
    loadBoth(2, 1, "after the team record alone changed");
    EXPECT_EQ(stored->league.Teams[2].Arena, pelvane::test::markup::kCity);
    {
        platform::FolderTransaction posting(fx.folder);
        stored->league.TeamSounds[2].sound(2, 3) = "Undone.mp3";
        core::SaveTeam(stored->load);
        loadBoth(2, 1, "inside a posting");
        EXPECT_EQ(stored->league.TeamSounds[2].sound(2, 3), "Undone.mp3");
    }
    loadBoth(2, 1, "after the undone posting");
    EXPECT_EQ(stored->league.TeamSounds[2].sound(2, 3), kHorn);
    // The run ends and the sounds file is changed while no store serves it; a new run reads it.
    run.reset();
    saveStored([](FixtureLoadContext& c) { c.league.TeamSounds[2].sound(2, 3) = "Between.mp3"; });
    run = std::make_unique<platform::FolderStore>(fx.folder);
    loadBoth(2, 1, "in a new run");
    EXPECT_EQ(stored->league.TeamSounds[2].sound(2, 3), "Between.mp3");
}

// A save writes a team's sounds record unless the file already holds it as it would be written:
// a record changed in memory, one the file changed under since its load and one whose slot the
// file holds only in part are written.
TEST_P(StoredCopyLoad, ASaveWritesTheSoundsRecordTheFileDoesNotHoldAsItIs) {
    const fs::path sounds = platform::findInFolder(fx.folder, core::kTeamSoundsFileName);
    const auto slotOf = [&](int team) {
        const platform::Bytes file = platform::readWholeFile(sounds);
        const auto from = static_cast<std::size_t>(team - 1) * core::TeamSoundsRecord::kLength;
        return platform::Bytes(file.begin() + static_cast<std::ptrdiff_t>(std::min(from, file.size())),
                               file.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                  from + core::TeamSoundsRecord::kWritten, file.size())));
    };
    // Only a store keeps other programs out: without one a save writes the record in any case.
    loadBoth(2, 1, "without a store");
    EXPECT_FALSE(stored->league.Stored.SoundsAsStored(fx.folder, 2, stored->league.TeamSounds[2]));
    {
        platform::FolderStore run(fx.folder);
        loadBoth(2, 1, "in a run");
        // An older edition's record is set up by the load, so it differs from the file's.
        EXPECT_EQ(stored->league.Stored.SoundsAsStored(fx.folder, 2, stored->league.TeamSounds[2]),
                  GetParam());
        core::TeamSoundsRecord changed = stored->league.TeamSounds[2];
        changed.sound(4, 1) = "Changed.mp3";
        EXPECT_FALSE(stored->league.Stored.SoundsAsStored(fx.folder, 2, changed));
    }

    // In a run, the record written on its own after the load: the save puts the loaded one back.
    {
        platform::FolderStore run(fx.folder);
        loadBoth(3, 1, "in a run");
        core::TeamSoundsRecord other = stored->league.TeamSounds[3];
        other.sound(0, 0) = "Other.mp3";
        core::writeTeamSounds(fx.folder, 3, other);
        core::SaveTeam(stored->load);
        EXPECT_EQ(slotOf(3), platform::packRecord(stored->league.TeamSounds[3]));
    }

    // The last team's slot cut short after its first names, then a run: the save lengthens it.
    const std::uintmax_t cut = 3 * core::TeamSoundsRecord::kLength + 120;
    if (platform::existingFileLength(sounds).value_or(0) > cut) fs::resize_file(sounds, cut);
    platform::FolderStore run(fx.folder);
    loadBoth(4, 2, "with its sounds slot cut short");
    core::SaveTeam(stored->load);
    EXPECT_EQ(slotOf(4), platform::packRecord(stored->league.TeamSounds[4]));
    EXPECT_EQ(platform::existingFileLength(sounds).value_or(0),
              3 * core::TeamSoundsRecord::kLength + core::TeamSoundsRecord::kWritten);
}

INSTANTIATE_TEST_SUITE_P(Editions, StoredCopyLoad, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Upgraded" : "Older"; });

}  // namespace
