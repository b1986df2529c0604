// Game-plan exchange files: the per-slot copy of the players' settings into the plan, its
// inverse, the file name, and the import's checks against its team.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/records/TeamFiles.h"
#include "core/teamload/DefaultStrategy.h"
#include "core/teamload/SaveTeam.h"
#include "platform/MailMessage.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "team/exchange/CoachFiles.h"
#include "team/exchange/GamePlanMail.h"
#include "team/strategy/TeamStrategy.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/SideFixture.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kTeam = 5;

// Packs the whole record and picks one byte, so the tests can address a setting by its position in
// the stored layout instead of by field name.
std::uint8_t playerByte(const core::PlayerRecord& p, std::size_t offset) {
    std::array<std::uint8_t, core::PlayerRecord::kLength> bytes{};
    core::packPlayerInto(p, bytes.data());
    return bytes[offset];
}
// Goes through the packed form and back: the other bytes are written back as they were packed, and
// only the one at offset changes.
void setPlayerByte(core::PlayerRecord& p, std::size_t offset, std::uint8_t value) {
    std::array<std::uint8_t, core::PlayerRecord::kLength> bytes{};
    core::packPlayerInto(p, bytes.data());
    bytes[offset] = value;
    core::unpackPlayerInto(p, bytes.data(), bytes.size());
}
platform::Bytes imageOf(const core::GamePlanRecord& plan) {
    platform::Bytes bytes = platform::packRecord(plan);
    // Brings the image to exactly kLength bytes, filling with zeros if the packed record is
    // shorter, so the tests can index high offsets.
    bytes.resize(core::GamePlanRecord::kLength, 0);
    return bytes;
}

// Player bytes the copy carries, with the plan offset of slot 1 and its stride per slot; the
// usage group behind the stamp is marked.
struct Link {
    // Offset of the setting in the packed player record.
    std::size_t player;
    std::size_t plan;  // slot 1
    // Bytes from one slot's value to the next: 1 for single bytes, 2 for pairs, 150 for whole
    // blocks.
    std::size_t slotStride;
    // True for the usage group, which is restored only when the plan's stamp byte is 199.
    bool guarded;
};
const std::vector<Link>& links() {
    static const std::vector<Link> table = [] {
        std::vector<Link> t = {{77, 749, 1, false},   {1155, 799, 1, false}, {4, 849, 1, false},
                               {784, 4599, 1, false}, {785, 4649, 1, false}, {788, 4799, 1, false},
                               {789, 4849, 1, false}, {790, 4899, 1, false}, {1461, 29991, 1, true}};
        // Player bytes 763 to 776 each get a row of 50 slot bytes, the rows starting at 3899, 3949
        // and so on up to 4549.
        for (std::size_t j = 0; j < 14; ++j) t.push_back({763 + j, 3899 + 50 * j, 1, false});
        // Two blocks of 150 bytes per player, sampled at both ends and in between. Fifty slots of
        // 150 bytes fill 4950 to 12449, so the second block starts at 12450.
        for (std::size_t b : {0u, 1u, 77u, 149u}) {
            t.push_back({854 + b, 4950 + b, 150, false});
            t.push_back({1004 + b, 12450 + b, 150, false});
        }
        // Here the plan is turned round: each n has a row of 100 bytes with two per slot. For n =
        // 99 and slot 3, player byte 1356 lands at 19950 + 9900 + 4 = 29854.
        for (std::size_t n : {0u, 1u, 99u}) {
            t.push_back({1158 + 2 * n, 19950 + 100 * n, 2, false});
            t.push_back({1159 + 2 * n, 19951 + 100 * n, 2, false});
        }
        // These rows begin at 30091, not straight after the 29991 row, which ends at 30040. The 50
        // bytes between them belong to no link.
        for (std::size_t j = 1; j <= 10; ++j) t.push_back({1461 + j, 30091 + 50 * (j - 1), 1, true});
        return t;
    }();
    return table;
}
// Slots count from 1, so slot 1 sits at l.plan itself. For player byte 854, slot 3 is at 4950 + 2
// * 150 = 5250.
std::size_t planAt(const Link& l, int slot) {
    return l.plan + l.slotStride * static_cast<std::size_t>(slot - 1);
}
// Results run from 1 to 250 and are never 0, so a cleared byte can't pass for a restored one. Byte
// 77 in slot 3 gives 542 % 250 + 1 = 43. Slots 3 and 6 always differ for the same byte.
std::uint8_t valueFor(const Link& l, int slot) {
    return static_cast<std::uint8_t>((l.player * 7 + slot) % 250 + 1);
}

// Team 5 on side 1: slot 3 holds its player with a distinct value in every carried byte, slot 4
// a player of another team, slot 6 the team's second player.
struct CoachSide : pelvane::test::SideFixture {
    CoachSide() : SideFixture(kTeam, 1) {
        // The 0xEE fill marks bytes the export has not written. Unpacking the filled image on the
        // next line makes the plan's fields start from the same pattern as its raw bytes.
        plan().raw.assign(core::GamePlanRecord::kLength, 0xEE);
        plan() = platform::unpackRecord<core::GamePlanRecord>(plan().raw);
        for (int slot : {3, 4, 6}) {
            player(slot).PlayerNumber = static_cast<std::int16_t>(100 + slot);
            player(slot).TeamNumber = slot == 4 ? 9 : kTeam;
            for (const Link& l : links()) setPlayerByte(player(slot), l.player, valueFor(l, slot));
            // Slots 3 and 6 get 1 and slot 4 gets 2, the value that must not reach the plan.
            line(2, slot) = static_cast<std::uint8_t>(slot % 3 + 1);
            pair(30, slot) = 2;
        }
    }
};

TEST(BuildExportCoach, CopiesEachTeamPlayersSettingsIntoHisSlotsBytes) {
    CoachSide f;
    setPlayerByte(f.player(3), 786, 42);  // not part of the copy
    team::BuildExportCoach(f.load);
    const platform::Bytes image = imageOf(f.plan());
    // The plan's first two bytes hold the team number, low byte first. The fixture filled them
    // with 0xEE, so the export must have written them.
    EXPECT_EQ(image[0] | (image[1] << 8), kTeam);
    EXPECT_EQ(image[team::kPlayerSettingsStampOffset], 199);
    for (const Link& l : links()) {
        for (int slot : {3, 6})
            EXPECT_EQ(image[planAt(l, slot)], valueFor(l, slot)) << "player byte " << l.player;
        EXPECT_EQ(image[planAt(l, 4)], 0xEE) << "another team's slot, player byte " << l.player;
        EXPECT_EQ(image[planAt(l, 1)], 0xEE) << "an empty slot, player byte " << l.player;
    }
    // Line rows start at 899 with 50 bytes per unit, both unit and slot counted from 1: unit 2,
    // slot 3 is 899 + 50 + 2 = 951. Pair rows follow at 2399 in the same way, so unit 30, slot 6
    // is 3854.
    EXPECT_EQ(image[899 + 50 * 1 + 2], 1);  // line unit 2, slot 3
    EXPECT_EQ(image[899 + 50 * 1 + 5], 1);  // slot 6
    EXPECT_EQ(image[2399 + 50 * 29 + 5], 2);
    EXPECT_EQ(image[899 + 50 * 1 + 3], 0xEE);
    // The gap between the first usage row and the next must keep its fill; a row placed 50 bytes
    // too early would show here.
    for (std::size_t at = 30041; at <= 30090; ++at) ASSERT_EQ(image[at], 0xEE) << at;
}

TEST(BuildExportCoach, ATeamWithoutPlayersKeepsTheStamp) {
    pelvane::test::SideFixture f(kTeam, 1);
    // 7 differs from the 199 that the export writes when the side has players of the team, so a
    // stamp written without any copied settings would be noticed.
    f.plan().UsageByte(team::kPlayerSettingsStampOffset) = 7;
    team::BuildExportCoach(f.load);
    EXPECT_EQ(imageOf(f.plan())[team::kPlayerSettingsStampOffset], 7);
}

TEST(ApplyCoachToSide, RestoresTheExportedSettingsAndTheStampGuardsTheUsageGroup) {
    for (const int stamp : {199, 0}) {
        SCOPED_TRACE(stamp);
        CoachSide f;
        team::BuildExportCoach(f.load);
        platform::Bytes image = imageOf(f.plan());
        // Only the stamp in the exported image changes. Both rounds therefore carry the same
        // settings, and any difference in the result comes from the stamp.
        image[team::kPlayerSettingsStampOffset] = static_cast<std::uint8_t>(stamp);
        const auto exported = platform::unpackRecord<core::GamePlanRecord>(image);
        // Clearing happens after the image is taken, so a value that comes back can only come from
        // the image. Slot 4 is cleared too and must stay 0, since its player belongs to team 9.
        for (int slot : {3, 4, 6}) {
            for (const Link& l : links()) setPlayerByte(f.player(slot), l.player, 0);
            f.line(2, slot) = 0;
        }
        team::ApplyCoachToSide(f.load, exported);
        for (const Link& l : links()) {
            // With stamp 0 the usage bytes keep their cleared 0, while the unguarded settings are
            // still restored.
            const std::uint8_t want = l.guarded && stamp != 199 ? 0 : valueFor(l, 3);
            EXPECT_EQ(playerByte(f.player(3), l.player), want) << "player byte " << l.player;
            EXPECT_EQ(playerByte(f.player(4), l.player), 0) << "another team's player, byte " << l.player;
        }
        EXPECT_EQ(f.line(2, 3), 1);
        EXPECT_EQ(f.line(2, 4), 0);
    }
}

TEST(CoachExportFileName, NamesLeagueCityAndDateAsSafeBareNames) {
    struct Case {
        const char* league;
        const char* city;
        int month, day, year;
        const char* name;
    };
    // The league keeps its letter case, while the city is put in capitals and loses its trailing
    // blanks. Slashes, backslashes and colons become dashes, and ".." becomes "--", so neither
    // part can name a folder. Month and day are padded to two digits.
    const Case cases[] = {
        {"Pelvane Sample League", "Corrin Bay   ", 3, 7, 2026,
         "Pelvane Sample League CORRIN BAY Coach 03-07-2026.coa"},
        {"L", "a/b\\c:d", 12, 31, 1999, "L A-B-C-D Coach 12-31-1999.coa"},
        {"..", "..", 1, 1, 2000, "-- -- Coach 01-01-2000.coa"},
    };
    for (const Case& c : cases) {
        const std::string name = team::CoachExportFileName(c.league, c.city, c.month, c.day, c.year);
        EXPECT_EQ(name, c.name);
        EXPECT_TRUE(platform::isBareFileName(name));
    }
}

// A fixture league on disk: team 2's plan exported to a folder of its own.
struct CoachLeague {
    // Declaration order matters: fx and drop are built from tmp's path, and ctx is given a pointer
    // to fx. Members are destroyed in reverse, so ctx goes before fx and tmp goes last.
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx = pelvane::test::WriteFixtureLeague(tmp.path() / "League", 3, 20);
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx = pelvane::test::MakeLoadContext(&fx);
    std::filesystem::path drop = tmp.path() / "Drop";

    CoachLeague() { std::filesystem::create_directories(drop); }
    // The team and side must be set before LoadTeam runs. Side 1 is used for each team, so a later
    // call puts another team in the place of the one loaded before.
    void loadSide(int team) {
        ctx->load.CurrentTeam = team;
        ctx->load.CurrentSide = 1;
        ctx->sides->SideTeam[1] = static_cast<std::int16_t>(team);
        core::LoadTeam(ctx->load);
    }
    // BuildExportCoach has to run before the write, as it puts the team number and the players'
    // settings into the plan that is then written. The exported team stays loaded on side 1.
    std::filesystem::path exportTeam(int team, const std::string& name) {
        loadSide(team);
        team::BuildExportCoach(ctx->load);
        return team::WriteCoachFile(drop, name, ctx->league.Plans[static_cast<std::size_t>(team)]);
    }
};

TEST(ImportCoachFile, FromTheMainWindowAppliesSavesAndDeletesTheFile) {
    CoachLeague lg;
    const auto file = lg.exportTeam(2, "two.coa");
    EXPECT_EQ(std::filesystem::file_size(file), core::GamePlanRecord::kLength);
    // Change a setting in the league's files, then import: the exported value comes back.
    lg.loadSide(2);
    const std::uint8_t exported = lg.ctx->sides->SidePlayers[1][2].AlwaysActiveWhenAvailable;
    // Flips the setting to a value sure to differ from the exported one: 0 becomes 1 and anything
    // else becomes 0.
    lg.ctx->sides->SidePlayers[1][2].AlwaysActiveWhenAvailable =
        static_cast<std::uint8_t>(exported == 0 ? 1 : 0);
    core::SaveTeam(lg.ctx->load);
    // Puts another team on side 1, so the import can't lean on team 2 still being loaded.
    lg.loadSide(1);

    // With 0 as the last argument the team is taken from the file itself; a team number there
    // demands a match, as the refusal test shows with 1.
    const team::CoachImportResult r = team::ImportCoachFile(lg.ctx->load, file, 0);
    EXPECT_EQ(r.status, team::CoachImportStatus::Applied);
    EXPECT_EQ(r.message,
              "Brackwater gameplan is updated!\n\nImport Folder: " + lg.drop.string() + "/two.coa");
    EXPECT_FALSE(std::filesystem::exists(file));
    // A new context loads team 2 from the league's files, which proves that the import saved the
    // value and did not just change it in memory.
    auto again = pelvane::test::MakeLoadContext(&lg.fx);
    again->load.CurrentTeam = 2;
    again->sides->SideTeam[1] = 2;
    core::LoadTeam(again->load);
    EXPECT_EQ(again->sides->SidePlayers[1][2].AlwaysActiveWhenAvailable, exported);
}

TEST(ImportCoachFile, RefusesAnotherTeamsOrAForeignFileAndLeavesItInPlace) {
    CoachLeague lg;
    const auto other = lg.exportTeam(3, "three.coa");
    const auto shortFile = lg.drop / "short.coa";
    std::ofstream(shortFile) << "not a plan";
    core::GamePlanRecord far = lg.ctx->league.Plans[3];
    // The low byte comes first: 0x2C + 0x01 * 256 = 44 + 256 = 300.
    core::SetPlanImageByte(far, 0, 0x2C);  // team 300
    core::SetPlanImageByte(far, 1, 0x01);
    const auto farFile = team::WriteCoachFile(lg.drop, "far.coa", far);
    // A plan as the league file holds it, never exported: it names no team.
    core::GamePlanRecord unnamed = lg.ctx->league.Plans[3];
    core::SetPlanImageByte(unnamed, 0, 0);
    core::SetPlanImageByte(unnamed, 1, 0);
    const auto unnamedFile = team::WriteCoachFile(lg.drop, "unnamed.coa", unnamed);

    lg.loadSide(1);
    // Taken after the exports and loads, so the comparison at the end covers just the refused
    // imports: none of them may change the league's plan file.
    const auto before = platform::readWholeFile(lg.fx.folder / "HKgameplan");
    struct Case {
        std::filesystem::path file;
        int forTeam;
        team::CoachImportStatus status;
        std::string message;
    };
    // WrongTeam needs a file that names a real team of the league, just not the one asked for. A
    // bad length or an unknown team number gives NotACoachFile.
    const Case cases[] = {
        {other, 1, team::CoachImportStatus::WrongTeam, "Coach file does not match Aldmoor!"},
        {shortFile, 0, team::CoachImportStatus::NotACoachFile, "short.coa is not a game plan file!"},
        {farFile, 0, team::CoachImportStatus::NotACoachFile,
         "far.coa names no team of this league (team 300)!"},
        {unnamedFile, 0, team::CoachImportStatus::NotACoachFile,
         "unnamed.coa names no team of this league (team 0)!"},
    };
    for (const Case& c : cases) {
        const auto r = team::ImportCoachFile(lg.ctx->load, c.file, c.forTeam);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(std::filesystem::exists(c.file));
    }
    EXPECT_EQ(platform::readWholeFile(lg.fx.folder / "HKgameplan"), before);
}

TEST(ExportGamePlan, TheStrategyWindowsExportCarriesTheSlotSettings) {
    CoachLeague lg;
    lg.loadSide(1);
    // Set in memory and not saved, so the exported byte has to come from the side's loaded
    // players.
    lg.ctx->sides->SidePlayers[1][4].OnlyActiveInEmergencies = 1;
    const auto file = team::ExportGamePlan(lg.ctx->load, team::ExportFileName("Aldmoor", 1, 2, 2026));
    const platform::Bytes bytes = platform::readWholeFile(file);
    // A fatal check, because the lines below index into the bytes.
    ASSERT_GE(bytes.size(), 30000u);
    EXPECT_EQ(bytes[team::kPlayerSettingsStampOffset], 199);
    // The row at 799 holds player byte 1155 for each slot, so slot 4 is at 799 + 3.
    EXPECT_EQ(bytes[799 + 3], 1);
    EXPECT_EQ(file.filename().string(), "Aldmoor 01-02-2026 Hockey.coa");
}

TEST(GamePlanMail, MembersAndTheMessageWithTheZippedCoachFile) {
    core::AddressBookRecord book;
    const struct {
        int inUse;
        const char* name;
        const char* email;
    } members[] = {{1, "Ann Lee", "ann@ex.org"},
                   {1, "Bo", "bo@ex.org"},
                   {1, "Cal Moss", "c@e.io"},
                   {1, "Eve Stone", "eve@ex.org"}};
    // The book's entries are filled from index 1, so the last member, m = 3, becomes place 4.
    for (std::size_t m = 0; m < std::size(members); ++m) {
        book.MemberInUse[m + 1] = static_cast<std::uint8_t>(members[m].inUse);
        book.MemberNames[m + 1] = members[m].name;
        book.MemberEmails[m + 1] = members[m].email;
    }
    const auto list = team::GamePlanMailMembers(book);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].place, 4);
    EXPECT_EQ(list[1].name, "Eve Stone");
    EXPECT_TRUE(team::GamePlanMailMembers(core::AddressBookRecord{}).empty());

    CoachLeague lg;
    lg.loadSide(2);
    const auto mail =
        team::MailGamePlan(lg.ctx->load, lg.drop, "L BRACKWATER Coach 01-02-2026.coa", "eve@ex.org");
    ASSERT_TRUE(mail.written) << mail.error;
    // The message and the zip land in the same folder as the coach file and share its name, with
    // only the ending changed.
    EXPECT_EQ(mail.message, lg.drop / "L BRACKWATER Coach 01-02-2026.eml");
    EXPECT_TRUE(std::filesystem::exists(lg.drop / "L BRACKWATER Coach 01-02-2026.zip"));
    std::ifstream in(mail.message, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("eve@ex.org"), std::string::npos);
    EXPECT_NE(text.find("L BRACKWATER Coach 01-02-2026.zip"), std::string::npos);
    EXPECT_FALSE(team::MailGamePlan(lg.ctx->load, lg.drop, "../x.coa", "eve@ex.org").written);

    // A city outside ASCII: the coach file is named in UTF-8 on disk, and the message says the
    // name once in UTF-8, not its UTF-8 bytes read again as Windows-1252.
    const std::string city = "\xC5ldervoss, N\xF8rd";  // record text
    const std::string coa = platform::recordTextFileName("L " + city + " Coach 01-02-2026.coa");
    const auto named = team::MailGamePlan(lg.ctx->load, lg.drop, coa, "eve@ex.org");
    ASSERT_TRUE(named.written) << named.error;
    std::ifstream namedIn(named.message, std::ios::binary);
    const std::string namedText((std::istreambuf_iterator<char>(namedIn)), std::istreambuf_iterator<char>());
    EXPECT_NE(namedText.find("Game plan L \xC3\x85ldervoss, N\xC3\xB8rd Coach 01-02-2026.coa"),
              std::string::npos);
    // Å is C3 85 in UTF-8. Read again as Windows-1252, the C3 would become Ã, which encodes as C3
    // 83, so that pair gives away a second encoding.
    EXPECT_EQ(namedText.find("\xC3\x83"), std::string::npos) << "a name encoded twice";
    // The subject is built from the record text, not from the UTF-8 file name, and leaves out the
    // ".coa" ending.
    const std::string subject = platform::EncodeMailHeaderText("L " + city + " Coach 01-02-2026");
    EXPECT_NE(namedText.find("Subject: " + subject), std::string::npos);
}

}  // namespace
