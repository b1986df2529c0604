// Seeds of the targets that read what comes from outside the league's own records: the report file
// and a saved report (as the program writes them, and as an older version wrote them), a team
// file the league check reads, and folders a league from anyone may bring to the journal's
// recovery (journals naming files outside the folder, links in a league file's place).
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Bytes.h"
#include "platform/RecordFile.h"
#include "platform/ReportWriter.h"
#include "reports/ReportFiles.h"
#include "tests/fuzz_corpus/FuzzCorpus.h"
#include "tests/support/CraftedJournal.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace pelvane::corpus {

namespace {

platform::Bytes bytesOf(const std::string& text) { return platform::Bytes(text.begin(), text.end()); }

// A folder in the journal target's form: each file as its name's length, the name, four length
// bytes and its bytes; a name beginning with '@' is a link to the outside file its bytes name.
struct SeedFile {
    std::string name;
    platform::Bytes bytes;
};
platform::Bytes folderSeed(const std::vector<SeedFile>& files) {
    platform::Bytes out;
    for (const SeedFile& f : files) {
        out.push_back(static_cast<std::uint8_t>(f.name.size()));
        out.insert(out.end(), f.name.begin(), f.name.end());
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(f.bytes.size() >> (8 * k)));
        out.insert(out.end(), f.bytes.begin(), f.bytes.end());
    }
    return out;
}

}  // namespace

void WriteOutsideSeeds(const fs::path& root) {
    namespace markup = pelvane::test::markup;
    // A report as the program writes it, with names that are not plain ASCII and markup.
    const std::vector<std::string> lines = {"Pelvane League Report",
                                            std::string(markup::kCity) + ", " + markup::kLast1 + "  12  7",
                                            "", std::string(markup::kLast2) + " <b>&</b>"};
    const std::string report = platform::ReportFileText(lines);
    WriteSeed(root, "fuzz_report_lines", "report-utf8", std::nullopt, bytesOf(report));
    std::string older;  // an older version's report file: Windows-1252, LF endings
    for (const std::string& l : lines) older += l + "\n";
    WriteSeed(root, "fuzz_report_lines", "report-cp1252", std::nullopt, bytesOf(older));

    // A saved report as the program saves it, then appended to; and one an older version saved.
    pelvane::test::TempFolder tmp;
    const fs::path saved = tmp.path() / "Saved.txt";
    reports::WriteSavedReport(saved, report, reports::SaveAnswer::Output);
    WriteSeed(root, "fuzz_saved_report", "saved-once", std::nullopt, platform::readDiskFile(saved));
    reports::WriteSavedReport(saved, report, reports::SaveAnswer::Append);
    WriteSeed(root, "fuzz_saved_report", "saved-twice", std::nullopt, platform::readDiskFile(saved));
    WriteSeed(root, "fuzz_saved_report", "saved-cp1252", std::nullopt, bytesOf(older));

    // The first records of a team file of four teams, and of one whose teams are all deleted.
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path() / "league", 4, 2);
    platform::Bytes teams = platform::readDiskFile(fx.folder / core::kTeamFileName);
    teams.resize(std::min<std::size_t>(teams.size(), 3 * core::TeamRecord::kLength));
    WriteSeed(root, "fuzz_folder_holds_league", "teams", std::uint8_t{0}, teams);
    for (std::size_t t = 0; t + 1 < teams.size(); t += core::TeamRecord::kLength) teams[t] = 0;
    WriteSeed(root, "fuzz_folder_holds_league", "teams-deleted", std::uint8_t{1}, teams);

    // Journals a league from anyone may hold: naming files outside its folder, another league's
    // records book, and league files that are links out of the folder (to a file there or not).
    using pelvane::test::CraftedJournal;
    const std::string journal = "Hockey-Journal";
    const platform::Bytes own = bytesOf("a league file");
    WriteSeed(root, "fuzz_journal", "names-up-out", std::nullopt,
              folderSeed({{"SCORES", own},
                          {journal, CraftedJournal({{"SCORES", "x", ""}, {"../secret.txt", "x", ""}})}}));
    WriteSeed(root, "fuzz_journal", "names-another-book", std::nullopt,
              folderSeed({{journal, CraftedJournal({{"/tmp/Other League/HkRecords", "x", ""}})}}));
    WriteSeed(root, "fuzz_journal", "link-out", std::nullopt,
              folderSeed({{"@HkLeaders", bytesOf("secret.txt")},
                          {journal, CraftedJournal({{"HkLeaders", "x", ""}})}}));
    WriteSeed(root, "fuzz_journal", "link-to-none", std::nullopt,
              folderSeed({{"@HkNew", bytesOf("made.txt")}, {journal, CraftedJournal({{"HkNew", "x", ""}})}}));
    WriteSeed(
        root, "fuzz_journal", "temporary-linked", std::nullopt,
        folderSeed({{"@.BOX9.BOX.tmp1", bytesOf("secret.txt")},
                    {journal, CraftedJournal({{"BOX9.BOX", "the user's own file", ".BOX9.BOX.tmp1"}})}}));
    WriteSeed(root, "fuzz_journal", "journal-linked", std::nullopt,
              folderSeed({{"@" + journal, bytesOf("secret.txt")}}));
}

}  // namespace pelvane::corpus
