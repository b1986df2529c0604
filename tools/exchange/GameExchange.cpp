/*
 * Bundles the box scores of played games into one exchange file and supplies the texts around it:
 * the list of games to choose from, the file name and the closing report. ExportRowsOf gives each
 * row a 1-based record number, which ExportGames uses to find the game and its box score file.
 * Each game takes a fixed number of equal records in the output, so the number of games in a file
 * can be worked out from its length alone.
 */
#include "tools/exchange/GameExchange.h"

#include <algorithm>

#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace tools::exchange {

namespace {

// Drops NUL characters as well as blanks, since stored text can be filled out with either.
std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

std::string trim(std::string s) {
    s = trimRight(std::move(s));
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::string withoutBlanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\0') out += c;
    return out;
}

// A number outside the table, or 0, gives an empty name rather than an error, so a row can still
// be built.
std::string teamName(const std::vector<core::TeamRecord>& teams, int team) {
    if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) return {};
    return trimRight(teams[static_cast<std::size_t>(team)].City);
}

// A number as the list shows it: one leading blank before a number that is not negative.
std::string signedNumber(int n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

}  // namespace

// Counts a last record that is at least half there, then drops incomplete games. With four records
// to a game, 7.5 record lengths count as 8 records and 2 games, but 7.4 as only 1 game.
int GamesListedForLength(std::uintmax_t length) {
    const auto records = (length + kExchangeRecordLength / 2) / kExchangeRecordLength;
    return static_cast<int>(records / kRecordsPerGame);
}

int GamesImportedForLength(std::uintmax_t length) {
    const auto records = (length + 3 * kExchangeRecordLength / 4) / kExchangeRecordLength;
    return static_cast<int>(records / kRecordsPerGame);
}

std::optional<std::string> ExportFileNameOf(const std::string& typed) {
    std::string name = trimRight(typed);
    // Names of five characters or fewer are refused after trimming, which also makes the
    // four-character tail below always available.
    if (name.size() <= 5) return std::nullopt;
    const std::string tail = platform::asciiLower(name.substr(name.size() - 4));
    // The tail is compared in lower case, so a name ending in ".HKX" stays as typed.
    if (tail != ".hkx") name += kExchangeExtension;
    return name;
}

std::string DefaultExportName(const std::string& leagueFolderName, const std::string& screenName,
                              const std::string& todayMmDdYyyy) {
    return leagueFolderName + " " + trim(screenName) + " " + todayMmDdYyyy;
}

std::vector<ExportRow> ExportRowsOf(const std::vector<core::GameRecord>& played,
                                    const std::vector<core::TeamRecord>& teams) {
    std::vector<ExportRow> rows;
    // Runs from the last game to the first. The test comes before the decrement because i is
    // unsigned and could not go below 0.
    for (std::size_t i = played.size(); i-- > 0;) {
        const core::GameRecord& g = played[i];
        if (g.VisitorTeam < 1 || g.VisitorTeam > 288) continue;
        // The limit counts kept rows, so games dropped for their visitor number do not use it up.
        if (rows.size() >= static_cast<std::size_t>(kMaxExportRows)) break;
        ExportRow row;
        row.ScoresRecord = static_cast<int>(i) + 1;
        row.Score = teamName(teams, g.VisitorTeam) + signedNumber(g.VisitorScore) + "  " +
                    teamName(teams, g.HomeTeam) + signedNumber(g.HomeScore) + " ";
        row.Date = std::to_string(g.Month) + "/" + std::to_string(g.Day) + "/" + std::to_string(g.Year);
        row.Played =
            withoutBlanks(g.PlayedDateText.substr(0, std::min<std::size_t>(12, g.PlayedDateText.size())));
        rows.push_back(std::move(row));
    }
    return rows;
}

ExportOutcome ExportGames(const std::filesystem::path& leagueFolder,
                          const std::vector<core::GameRecord>& played, const std::vector<int>& scoresRecords,
                          const std::filesystem::path& file) {
    ExportOutcome out;
    platform::Bytes image;
    for (int record : scoresRecords) {
        if (record < 1 || static_cast<std::size_t>(record) > played.size()) {
            out.skipped.push_back("Game " + std::to_string(record) + ": not a played game.");
            continue;
        }
        const core::GameRecord& g = played[static_cast<std::size_t>(record - 1)];
        const std::string boxName = trim(g.BoxFile);
        const std::string label = std::to_string(g.Month) + "/" + std::to_string(g.Day) + "/" +
                                  std::to_string(g.Year) + " (" +
                                  (boxName.empty() ? "no box score" : boxName) + ")";
        // The stored name must be a plain file name before it is looked up, so that it cannot lead
        // out of the league folder.
        if (boxName.empty() || !platform::isBareFileName(boxName) ||
            !platform::existsInFolder(leagueFolder, boxName)) {
            out.skipped.push_back("Game " + label + ": its box score file is missing.");
            continue;
        }
        bool existed = false;
        platform::Bytes box =
            platform::readWholeFile(platform::findInFolder(leagueFolder, boxName), &existed);
        // Checked again after reading, because the file can disappear after the first test; an
        // empty one counts as missing too.
        if (!existed || box.empty()) {
            out.skipped.push_back("Game " + label + ": its box score file is missing.");
            continue;
        }
        // The four records as they stand, each filled out to its whole record.
        box.resize(kExchangeRecordLength * kRecordsPerGame, 0);
        // After the resize each game has the same length, longer box files being cut and shorter
        // ones filled with zeros, so games follow one another at fixed steps in the order
        // requested.
        image.insert(image.end(), box.begin(), box.end());
        ++out.written;
    }
    // With no game to write, no file is created or replaced, and out.file stays empty.
    if (out.written == 0) return out;
    platform::writeFileAtomic(file, image);
    out.file = file;
    return out;
}

std::string ExportReport(const ExportOutcome& outcome) {
    std::string text = "Games Exported To:" + outcome.file.string() + "\r\n" +
                       std::to_string(outcome.written) +
                       (outcome.written == 1 ? " game written." : " games written.");
    if (!outcome.skipped.empty()) {
        text += "\r\n" + std::to_string(outcome.skipped.size()) + " skipped:";
        for (const auto& line : outcome.skipped) text += "\r\n" + line;
    }
    return text;
}

}  // namespace tools::exchange
