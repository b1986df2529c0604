/*
 * Creates a blank league in a folder of its own and then makes it the active league.
 * CreateBlankLeague checks the folder name, whether the folder is in use and whether it holds
 * files, clears old league files, and has buildBlankLeague write the rules and teams. Blank teams
 * are placed in memory, saved together, and then coloured one by one. The build fills a separate
 * League object, so the session's league is not replaced before the final switch, though the
 * colours draw on the session's dice.
 */
#include "tools/folders/BlankLeague.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <system_error>

#include "core/league/LeagueRules.h"
#include "core/league/LeagueSwitch.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "platform/FolderLock.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "tools/folders/FolderSide.h"
#include "tools/folders/NewLeagueFolder.h"

namespace fs = std::filesystem;

namespace tools::folders {

namespace {

constexpr const char* kInvalidTitle = "Invalid Choice!";
constexpr int kBrightPart = 200;       // a colour part above this is bright
constexpr int kSlotsPerDivision = 12;  // team slot s lies in division (s + 11) div 12
constexpr int kLeagueNameWidth = 30;
constexpr std::uint8_t kBlankTeamFlag736 = 37;
constexpr std::int32_t kBlankWhite = 0xFFFFFF;

void message(const BlankLeagueHooks& hooks, const std::string& text, const std::string& title) {
    if (hooks.Message) hooks.Message(text, title);
}

bool ask(const BlankLeagueHooks& hooks, const std::string& text) {
    return hooks.AskError && hooks.AskError(text, kInvalidTitle);
}

// Creates the file empty, or cuts it to zero length when it exists.
void blankEmptyFile(const fs::path& folder, const std::string& name) {
    // Only a plain file name is accepted. This matters for the schedule file, whose name comes
    // from the rules text and must not lead outside the league folder.
    const auto path = platform::joinBareName(folder, name);
    if (!path) throw platform::FileError(folder / name, "is not a plain file name in the league folder");
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    if (!out) throw platform::FileError(*path, "could not be created");
}

// Shows the wait cursor for as long as the object lives, so every early return restores it. It
// keeps a reference to the hooks, which must outlive it.
class WaitCursor {
public:
    explicit WaitCursor(const BlankLeagueHooks& hooks) : hooks_(hooks) {
        if (hooks_.WaitCursor) hooks_.WaitCursor(true);
    }
    ~WaitCursor() {
        if (hooks_.WaitCursor) hooks_.WaitCursor(false);
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    const BlankLeagueHooks& hooks_;
};

// Gives the blank teams of the choice their names, year and marks in `league.Teams`, division
// by division, each in the lowest free slot of its division.
void placeBlankTeams(core::League& league, const BlankLeagueChoice& choice) {
    const fs::path& folder = league.LeagueFolder;
    // Numbers the teams across all divisions, while slots restart at each division's block of 12.
    // With 4 teams per division in an empty league, "Team 5" opens division 2 in slot 13.
    int n = 0;
    for (int d = 1; d <= choice.Divisions; ++d) {
        for (int k = 1; k <= choice.TeamsPerDivision; ++k) {
            int slot = 0;
            for (int s = kSlotsPerDivision * (d - 1) + 1; s <= kSlotsPerDivision * d && slot == 0; ++s)
                if (league.Teams[static_cast<std::size_t>(s)].Active != 1) slot = s;
            // A full division ends only its own loop; the next division is still filled, and the
            // numbering has no gap.
            if (slot == 0) break;
            ++n;
            const std::string name = "Team " + std::to_string(n);
            // The new-team fill first (fresh plan, empty roster), then what a blank team is.
            core::InitializeNewTeam(folder, league.Teams, league.Plans, slot, name, choice.TeamYear,
                                    [](int) {});
            core::TeamRecord& t = league.Teams[static_cast<std::size_t>(slot)];
            t.Abbreviation = name.substr(0, 3);
            t.SeasonYear = static_cast<std::int16_t>(choice.TeamYear);
            t.TeamFlag736 = kBlankTeamFlag736;
        }
    }
}

// Handles the active teams in number order, one colour draw each, so the same dice sequence gives
// the same colours. Road colours are the home pair swapped.
void colourBlankTeams(core::Session& session, core::League& league) {
    FolderSide side(league, session.program.Era, session.dice);
    for (int j = 1; j <= core::kMaxTeams; ++j) {
        if (league.Teams[static_cast<std::size_t>(j)].Active != 1) continue;
        side.loadTeam(j);
        core::TeamRecord& t = side.team();
        t.HomeBackColor = kBlankWhite;
        t.HomeForeColor = BlankTeamColor(session.dice);
        t.RoadForeColor = t.HomeBackColor;
        t.RoadBackColor = t.HomeForeColor;
        t.ThirdColor = 0;
        side.saveTeam();
    }
}

// Builds the league files in `folder`; throws on a failed step.
void buildBlankLeague(core::Session& session, const fs::path& folder, const BlankLeagueChoice& choice) {
    // The rules file must be empty before LoadLeagueRules reads it below, or an earlier league's
    // settings would carry into this one.
    for (const char* name : {core::kPlayerFileName, core::kTeamFileName, "HKRULES", core::kScoresFileName})
        blankEmptyFile(folder, name);

    core::League league;
    league.LeagueFolder = folder;
    core::LoadLeagueRules(folder, league.Rules, choice.TeamYear);
    // The schedule file's name is known only once the rules are loaded, so it cannot join the list
    // above.
    if (!league.Rules.ScheduleFileText.empty()) blankEmptyFile(folder, league.Rules.ScheduleFileText);
    core::RulesRecord& rules = league.Rules.LeagueRules;
    rules.LeagueName = choice.FolderName.substr(0, kLeagueNameWidth);
    rules.PeriodFormat = {3, 20};  // 3 periods of 20 minutes
    rules.Injuries = 1;
    core::SaveLeagueRules(folder, rules);

    // Has to run before placeBlankTeams, which searches the loaded team list for free slots. With
    // no divisions asked for, the list is still saved, without blank teams.
    core::LoadTeamsAndGamePlans(folder, league.Teams, league.Plans, league.TeamTables,
                                core::EraShotsFrom(session.program.Era));
    if (choice.Divisions >= 1 && choice.TeamsPerDivision >= 1) placeBlankTeams(league, choice);
    core::SaveTeams(folder, league.Teams);
    colourBlankTeams(session, league);
}

}  // namespace

// A draw of 250, 90, 210 has two bright parts and is thrown again; 250, 90, 30 passes and gives
// 250 + 256 * 90 + 65536 * 30 = 1989370.
int BlankTeamColor(core::Dice& dice) {
    for (;;) {
        // Three separate statements fix the order of the draws; inside one expression C++ would
        // not guarantee it.
        const int red = dice.RollDie(256) - 1;
        const int green = dice.RollDie(256) - 1;
        const int blue = dice.RollDie(256) - 1;
        const int bright = (red > kBrightPart) + (green > kBrightPart) + (blue > kBrightPart);
        if (bright < 2) return red + 256 * green + 65536 * blue;
    }
}

BlankLeagueOutcome CreateBlankLeague(core::Session& session, const BlankLeagueChoice& choice,
                                     const BlankLeagueHooks& hooks) {
    BlankLeagueOutcome out;
    if (platform::TrimSpaces(choice.FolderName).empty()) {
        message(hooks, "You Must Specify A Folder Name!", kInvalidTitle);
        return out;
    }
    const std::optional<fs::path> target = LeagueFolderIn(SeasonsFolder(session), choice.FolderName);
    if (!target) {
        message(hooks, choice.FolderName + " is not a folder name! Type one name without \\ or /.",
                kInvalidTitle);
        return out;
    }
    const std::string folderText = LeagueFolderText(*target);
    // Checked before the overwrite questions and before any file is touched, so a folder in use is
    // left as it is.
    if (InUseElsewhere(*target)) {
        message(hooks,
                platform::FolderInUseText("league folder", *target) + " Close the other program first.",
                kInvalidTitle);
        return out;
    }
    // Overwriting takes two Yes answers. A folder that exists but holds no files is used without
    // asking.
    if (HoldsFiles(*target)) {
        if (!ask(hooks, folderText + "\r\rAlready Exists!\r\rOverwrite Teams And Players?")) return out;
        if (!ask(hooks,
                 folderText +
                     "\r\rAlready Exists!\r\rPlease Confirm!\r\rWARNING: Overwrite Teams And Players?"))
            return out;
    }

    {
        // The enclosing block ends this object's life before the closing "Created!" message, so
        // the user does not get that message under a wait cursor.
        WaitCursor wait(hooks);
        std::string error;
        std::error_code ec;
        fs::create_directories(*target, ec);
        // The directory test decides, not the error code: a folder that was already there is as
        // good as a new one.
        if (!fs::is_directory(*target)) {
            message(hooks, folderText + " could not be created. The active league is unchanged.",
                    kInvalidTitle);
            return out;
        }
        // Two leagues never share a folder: what an earlier league left there goes first.
        if (!EmptyLeagueFiles(*target, error)) {
            message(hooks, error + " The active league is unchanged.", kInvalidTitle);
            return out;
        }
        try {
            buildBlankLeague(session, *target, choice);
        } catch (const std::exception& e) {
            message(
                hooks,
                std::string(e.what()) + "\r\rThe league was not completed; the active league is unchanged.",
                kInvalidTitle);
            return out;
        }
        // Reached only after a complete build. If the folder cannot be opened, the built files
        // stay on disk but Created remains false.
        const core::LeagueSwitchResult switched =
            core::MakeActiveLeague(session, folderText, core::RecentShift::FirstNineteen);
        out.messages = switched.messages;
        if (!switched.FolderFound) {
            message(hooks, folderText + " was built but could not be opened. The active league is unchanged.",
                    kInvalidTitle);
            return out;
        }
    }
    out.Created = true;
    out.Folder = folderText;
    message(hooks, platform::AsciiUpper(choice.FolderName) + " Created!", "New League Folder Created!");
    return out;
}

}  // namespace tools::folders
