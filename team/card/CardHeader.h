#pragma once
// The upper part of the player card: the name banner, the labels beside the photo and the
// status, as texts the window draws.
#include <filesystem>
#include <optional>
#include <string>

#include "core/league/League.h"
#include "core/records/PlayerRecord.h"

namespace team {

struct CardHeaderInputs {
    const core::League& league;
    int CurrentTeam = 0;        // 1..288, 999 free agent, 777 combined totals
    bool OnRosterSlot = false;  // shown from a roster slot (1..50) of a loaded side
    bool GameInProgress = false;
    int GameInjuryStatus = 0;  // this game: 1..98 hurt for a while, 99 out
    int Stamina = 0;           // percent; 1..99 shows the ice-time meter
};

struct CardHeaderTexts {
    std::string Caption;      // window caption: first and last name
    std::string PlayerLabel;  // the banner
    std::string NicknameLabel;
    std::string PositionLabel;
    std::string AgeLabel;
    std::string HeightWeightLabel;
    std::string YearLabel;
    std::string SalaryLabel;
    std::string CollegeLabel;
    std::string OriginalTeamLabel;
    std::string GoalieConseqLabel;
    std::string InternetCommand;  // "<First> <Last> on the Web"
    bool EnforcerShown = false;
    std::string InjuryLabel;
    std::string InjuryToolTip;
    bool InjuryRedBack = false;  // white on red: out, or the ice-time meter
    bool InjuryRedText = false;  // red on the usual background: hurt for a while
};

// The team a card of `team` stands for: an earlier-team record (team + 1000) shows the team
// itself. Only the display changes; the record keeps its team number.
int CardDisplayTeam(int team);

CardHeaderTexts FillCardHeader(const core::PlayerRecord& p, const CardHeaderInputs& in);

// The picture of a team's uniform (`name` as the team record stores it) in the uniforms folder:
// a picture name of six characters or more and a file of 50 bytes or more. Nothing is created.
std::optional<std::filesystem::path> CardUniformFile(const std::filesystem::path& uniformsFolder,
                                                     const std::string& name);

// The search address for the player: `searchBase` (an http or https query address ending in
// its query parameter) and the percent-encoded words. Empty when the base is not http(s).
std::string CardWebSearchAddress(const std::string& searchBase, const core::PlayerRecord& p);

}  // namespace team
