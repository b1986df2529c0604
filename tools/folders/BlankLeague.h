#pragma once
// A league started from nothing: a new folder under the seasons folder with empty league files,
// default rules carrying the league name and, when asked, blank teams laid out by divisions.
// The new folder becomes the active league once it is complete.
#include <functional>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/Session.h"

namespace tools::folders {

inline constexpr int kBlankFirstYear = 1920;  // the year list runs 1920..2050
inline constexpr int kBlankLastYear = 2050;
inline constexpr int kBlankMaxDivisions = 8;
inline constexpr int kBlankMaxTeamsPerDivision = 10;

struct BlankLeagueChoice {
    std::string FolderName;  // as typed, blanks kept
    int TeamYear = 0;
    int Divisions = 0;  // 0 = no blank teams
    int TeamsPerDivision = 0;
};

struct BlankLeagueHooks {
    std::function<void(const std::string& text, const std::string& title)> Message;
    // A Yes/No question with the error icon; true for Yes. Without it the answer is No.
    std::function<bool(const std::string& text, const std::string& title)> AskError;
    std::function<void(bool wait)> WaitCursor;
};

struct BlankLeagueOutcome {
    bool Created = false;
    std::string Folder;                 // the new league folder text, once created
    std::vector<std::string> messages;  // notes of the switch to the new league
};

// A blank team's home text colour: red, green and blue drawn in that order (0..255 each) until
// at most one of them is above 200, so the white background keeps the text readable.
int BlankTeamColor(core::Dice& dice);

// The whole creation. Nothing is changed when the name is refused or a question is answered
// No; a step that fails is reported (Message) and the previous league stays active.
BlankLeagueOutcome CreateBlankLeague(core::Session& session, const BlankLeagueChoice& choice,
                                     const BlankLeagueHooks& hooks);

}  // namespace tools::folders
