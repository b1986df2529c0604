// A league folder may come from anyone, and its journal with it: opening the league follows the
// journal only to the league's own files and to the program's all-leagues records book, and never
// through a link; a journal naming any other file is kept aside untouched, the user hears which
// file it named, and the league opens as its files stand.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/DataFolders.h"
#include "core/league/League.h"
#include "core/league/LeagueSwitch.h"
#include "platform/FolderJournal.h"
#include "platform/RecordFile.h"
#include "tests/support/CraftedJournal.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using pelvane::test::CraftedJournal;

// Reads the file whole as text, so an assertion can compare it with a literal and print both when
// they differ.
std::string diskText(const fs::path& file) {
    const platform::Bytes bytes = platform::readDiskFile(file);
    return std::string(bytes.begin(), bytes.end());
}

// Looks for part as a substring of each message and stops at the first hit. An empty list gives
// false, so a check that nothing was said about the journal also holds when there are no messages.
bool journalMentions(const std::vector<std::string>& messages, const std::string& part) {
    for (const std::string& m : messages)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

// A session started in a fresh home (the program's all-leagues records book in its data tree),
// the league to open and another league beside it under its Seasons folder, and files elsewhere.
class LeagueJournalNames : public ::testing::Test {
protected:
    // Members are initialised in the order of declaration, and paths is computed from home, so
    // home has to stay above it. The reverse order of destruction also means the session goes
    // before the folders it was using.
    pelvane::test::TempFolder home, install, tmp;
    core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    core::Session session;
    fs::path hockey, league, other, empty, elsewhere;

    // The session starts first, on a data tree without these leagues. The three fixture leagues
    // are then written as siblings under Seasons, so that "../victim" seen from League means
    // Seasons/victim.
    void SetUp() override {
        std::vector<std::string> messages;
        core::StartSession(session, paths, install.path(), messages);
        hockey = core::HockeyFolder(paths.DataRoot);
        league = hockey / "Seasons" / "League";
        other = hockey / "Seasons" / "Other";
        empty = hockey / "Seasons" / "Empty";
        elsewhere = tmp.path() / "Elsewhere";
        pelvane::test::WriteFixtureLeague(league, 2, 8);
        pelvane::test::WriteFixtureLeague(other, 2, 8);
        pelvane::test::WriteFixtureLeague(empty, 2, 8);
        fs::create_directories(elsewhere);
    }
    // Runs before the members are destroyed, so the session is closed while its folders are still
    // on disk.
    void TearDown() override { core::CloseSession(session); }
};

}  // namespace

// Each case plants a two-step journal in the league folder, opens the league and compares the disk
// with what the case allows. The first step makes the harmless file "Planted" and the second names
// the file under test, so "Planted" shows whether anything of the journal was carried out.
TEST_F(LeagueJournalNames, OnlyTheLeaguesOwnFilesAndTheProgramsRecordsBookAreChanged) {
    const std::string own = "the user's own file", notes = "notes beside the records book";
    const fs::path book = hockey / "HkRecords", secret = tmp.path() / "secret.txt",
                   made = tmp.path() / "made.txt";
    // A second way to the records book through a linked folder. The case using it expects the
    // journal to be followed, unlike the case where the book itself is a link.
    fs::create_directory_symlink(hockey, tmp.path() / "ToHockey");
    // For a refused case, written is the file the second step would have reached, or some file
    // that must stay as it was. Where the named file must not exist at all, as in the league
    // without a records book, secret stands there and the missing file is checked separately.
    struct Case {
        const char* what;
        std::string name, temporary;
        bool applied;
        fs::path written;  // the file the journal's second step changes when it is followed (if there)
        // Runs after the clean-up of the round, to put links or folders in place for that case
        // alone. Left empty, it is skipped.
        std::function<void()> prepare = {};
        // Handed to CraftedJournal. The one case with false shows that an unfinished journal
        // naming an outside file is also kept aside and reported, and not silently dropped.
        bool finished = true;
    } cases[] = {
        {"up out of the league", "../victim", "", false, hockey / "Seasons" / "victim"},
        {"another folder's file", (elsewhere / "victim").string(), "", false, elsewhere / "victim"},
        {"the program's records book", book.string(), "", true, book},
        {"the program's records book by a link to its folder",
         (tmp.path() / "ToHockey" / "HkRecords").string(), "", true, book},
        {"another league's records book", (other / "HkRecords").string(), "", false, other / "HkRecords"},
        {"a records book where none was", (empty / "HkRecords").string(), "", false, secret},
        {"the records book in another letter case", (hockey / "HKRECORDS").string(), "", false, book},
        {"another file of its folder", (hockey / "HkRecords.bak").string(), "", false,
         hockey / "HkRecords.bak"},
        {"a way round to another records book", (hockey / ".." / "Seasons" / "Other" / "HkRecords").string(),
         "", false, other / "HkRecords"},
        {"a '.' part", (hockey / "." / "HkRecords").string(), "", false, book},
        {"an empty part", hockey.string() + "//HkRecords", "", false, book},
        {"a relative path", "../../HkRecords", "", false, book},
        {"the league folder itself", ".", "", false, book},
        {"another file put in the records book's place", book.string(), "Notes", false, book},
        {"a league file that is a link out", "HkLeaders", "", false, secret,
         [&] { fs::create_symlink(secret, league / "HkLeaders"); }},
        {"a league file that is a link to a file not there", "HkNew", "", false, secret,
         [&] { fs::create_symlink(made, league / "HkNew"); }},
        {"a league file that is a folder", "Sub", "", false, secret,
         [&] { fs::create_directory(league / "Sub"); }},
        {"a new file whose temporary is a link out", "BOX9.BOX", ".BOX9.BOX.tmp1", false, secret,
         [&] { fs::create_symlink(secret, league / ".BOX9.BOX.tmp1"); }},
        {"the program's records book that is a link out", book.string(), "", false, secret,
         [&] {
             fs::remove(book);
             fs::create_symlink(secret, book);
         }},
        {"up out of the league, unfinished",
         "../victim",
         "",
         false,
         hockey / "Seasons" / "victim",
         {},
         false},
    };
    const std::string keptAs = "Hockey-Journal (names files outside the folder, not applied)";
    // Files that keep their text in every case, followed or refused. The program's own records
    // book is left out because the applied cases change it.
    const std::vector<fs::path> guarded = {hockey / "Seasons" / "victim", elsewhere / "victim",
                                           other / "HkRecords", hockey / "HkRecords.bak", secret};
    // Cases share one set of folders, so each round first undoes what the previous one may have
    // left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing a link deletes the link and not the file it points to. This has to come before
        // the writes below, because one case leaves the records book as a link to secret, and the
        // book must be a plain file again.
        for (const fs::path& f : {league / "HkLeaders", league / "HkNew", league / ".BOX9.BOX.tmp1", book})
            fs::remove(f);
        fs::remove_all(league / "Sub");
        fs::remove_all(empty / "HkRecords");
        fs::remove(made);
        for (const fs::path& f : guarded) platform::writeFileAtomic(f, own);
        platform::writeFileAtomic(book, own);
        platform::writeFileAtomic(hockey / "Notes", notes);
        // With the name free again, a refused journal is kept under exactly this name. If the
        // earlier one stayed, the new one would get " 2" at the end, as the last part of this test
        // shows.
        fs::remove(league / keptAs);
        // Left over from an applied case, it would make a later refused case look as if its first
        // step had run.
        fs::remove(league / "Planted");
        if (c.prepare) c.prepare();
        // The league's own step comes first: nothing of a refused journal is made.
        const platform::Bytes journal = CraftedJournal({{"Planted", "planted", ""},
                                                        {c.name,
                                                         c.temporary.empty()      ? "owned"
                                                         : c.temporary == "Notes" ? notes
                                                                                  : own,
                                                         c.temporary}},
                                                       c.finished);
        // Written last, just before the league is opened, so the opening is the first thing to
        // meet it.
        platform::writeFileAtomic(league / platform::kJournalFileName, journal);

        const core::LeagueSwitchResult opened = core::MakeActiveLeague(session, league.string());
        // Holds for refused journals too: the league must open whatever its journal names.
        ASSERT_TRUE(opened.FolderFound) << (opened.messages.empty() ? "" : opened.messages[0]);

        // The journal leaves its place either way, carried out or renamed, so the next opening
        // does not meet it again.
        EXPECT_FALSE(fs::exists(league / platform::kJournalFileName));
        // The planted step stands before the refused one, so its absence proves that all names are
        // checked before any step is carried out.
        EXPECT_EQ(fs::exists(league / "Planted"), c.applied);
        // One case offers Notes as the temporary to be moved onto the records book. Notes must
        // still be there with its own text.
        EXPECT_EQ(diskText(hockey / "Notes"), notes);
        // The step overwrites from the start of the file and leaves the rest: the 5 letters of
        // "owned" replace "the u" in "the user's own file", which gives "ownedser's own file".
        EXPECT_EQ(diskText(c.written), c.applied ? "ownedser's own file" : own);
        for (const fs::path& f : guarded) EXPECT_EQ(diskText(f), own) << f;
        EXPECT_FALSE(fs::exists(empty / "HkRecords"));
        // The target of the dangling link: writing through that link would have created it.
        EXPECT_FALSE(fs::exists(made));
        // A journal that was followed leaves no kept copy and no word to the user, and the checks
        // below are for refused ones.
        if (c.applied) {
            EXPECT_FALSE(fs::exists(league / keptAs));
            EXPECT_FALSE(journalMentions(opened.messages, "journal")) << opened.messages.size();
            continue;
        }
        // Compared byte for byte, so the journal must be moved aside as it is and not written
        // anew.
        EXPECT_EQ(platform::readDiskFile(league / keptAs), journal);
        EXPECT_TRUE(journalMentions(opened.messages,
                                    "The league's journal of an unfinished save was not applied: it "
                                    "names "))
            << (opened.messages.empty() ? "" : opened.messages[0]);
        EXPECT_TRUE(journalMentions(opened.messages,
                                    "The league is opened as its files stand, and the journal is kept "
                                    "as \"" +
                                        keptAs + "\" in the league folder."));
    }
    // A second such journal never takes the place of the first one kept.
    const platform::Bytes second = CraftedJournal({{"../victim", "again", ""}});
    // The last case in the table is a refused one and nothing has been cleared since, so its kept
    // journal still holds the plain name. A table ending in an applied case would break this part.
    platform::writeFileAtomic(league / platform::kJournalFileName, second);
    const core::LeagueSwitchResult opened = core::MakeActiveLeague(session, league.string());
    EXPECT_EQ(platform::readDiskFile(league / (keptAs + " 2")), second);
    EXPECT_TRUE(fs::exists(league / keptAs));
    EXPECT_TRUE(journalMentions(opened.messages, "kept as \"" + keptAs + " 2\""));
}

// What the user reads names the file the journal named and why it was not followed.
TEST_F(LeagueJournalNames, TheMessageNamesTheFileTheJournalNamed) {
    const fs::path secret = tmp.path() / "secret.txt";
    platform::writeFileAtomic(secret, std::string("the user's own file"));
    fs::create_symlink(secret, league / "HkLeaders");
    // Control characters in a name are shown as question marks, so the newline and the \x01 of the
    // last case give "bad?name/?" and cannot break up the message.
    const struct {
        std::string name, says;
    } cases[] = {
        {"HkLeaders",
         "it names \"HkLeaders\", which is a link to another file, and no file is written through a "
         "link."},
        {(other / "HkRecords").string(),
         "it names \"" + (other / "HkRecords").string() + "\", a file outside its folder."},
        {std::string("bad\nname/\x01"), "it names \"bad?name/?\", a file outside its folder."},
    };
    for (const auto& c : cases) {
        platform::writeFileAtomic(league / platform::kJournalFileName,
                                  CraftedJournal({{c.name, "owned", ""}}));
        const core::LeagueSwitchResult opened = core::MakeActiveLeague(session, league.string());
        ASSERT_FALSE(opened.messages.empty()) << c.name;
        // rfind with position 0 matches only at the very start, so this is a starts-with test. The
        // end of the message is left open, since the kept journals of earlier rounds are not
        // removed here.
        EXPECT_EQ(opened.messages[0].rfind(
                      "The league's journal of an unfinished save was not applied: " + c.says, 0),
                  0u)
            << opened.messages[0];
    }
    // Checked once after all cases, because the link from HkLeaders to this file stays in place
    // throughout.
    EXPECT_EQ(diskText(secret), "the user's own file");
}
