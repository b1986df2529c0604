#pragma once
// The upper part of the player card: the name banner, the labels beside the photo and the
// status, as texts the window draws.
#include <filesystem>
#include <optional>
#include <string>

#include "core/league/League.h"
#include "core/records/PlayerRecord.h"
#include "platform/Colour.h"

namespace team {

struct CardHeaderInputs {
    const core::League& league;
    int CurrentTeam = 0;        // 1..288, 999 free agent, 777 combined totals
    bool OnRosterSlot = false;  // shown from a roster slot (1..50) of a loaded side
    bool GameInProgress = false;
    int GameInjuryStatus = 0;  // this game: 1..98 hurt for a while, 99 out
    int Stamina = 0;           // percent; 1..99 shows the ice-time meter
    bool DraftView = false;    // a prospect of the draft room: his original team is his club of origin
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
    // The generic picture shown without a photo of his own: 1 skater, 4 defenceman, 5 goalie
    // (a goalie who also plays defence gets the goalie's).
    int GenericPhoto = 1;
};

// The team a card of `team` stands for: an earlier-team record (team + 1000) shows the team
// itself. Only the display changes; the record keeps its team number.
int CardDisplayTeam(int team);

// The club's look on the card: the banner's font and colours, which the grids' fixed cells
// take too. A card of no club (free agent, combined totals, team 0) is white on black in
// "Arial". The font is looked up before an earlier-team number is taken back to its club, so
// such a card keeps "Arial". Only a blank font name in the club's plan becomes "Arial" (in
// memory); a font this machine lacks is left to the window to substitute.
struct CardClubLook {
    std::string Font = "Arial";
    platform::Colour Fore = platform::Rgb(255, 255, 255);
    platform::Colour Back = platform::Rgb(0, 0, 0);
    // The border round the name banner: the club's third colour, else the banner's own dark blue.
    platform::Colour Border = platform::Rgb(0, 0, 192);
};
CardClubLook CardClubLookOf(core::League& league, int currentTeam);

// The usage tab's injury-exemption check as the league's exemption rule leaves it: rule 0
// shows it unavailable and locked, rule 1 usable; any other value keeps the last look.
struct InjuryExemptLook {
    bool Changes = false;
    std::string Caption;
    std::string ToolTip;
    bool Enabled = false;
};
InjuryExemptLook InjuryExemptLookOf(int injuryExemptionsRule);

// The notice shown over the usage tab when the league does not go by transaction dates
// (any value of the rule but 1); empty when it does.
std::string TransactionRuleNotice(int useTransactionDates);

// "Est Minutes: 17   G:82": the loaded player's estimated minutes a game (whole part) and the
// games per team of his statistics' season.
std::string CardEstMinutesText(double estimatedMinutes, int gamesPerTeam);

// The possession metrics' help: a heading and its explanation for each grid row.
struct MetricHelp {
    const char* Heading;
    const char* Description;
};
inline constexpr const char* kMetricsHelpTitle = "Even Strength Possession Metrics";
inline constexpr MetricHelp kMetricsHelp[9] = {
    {"Goals For (GF)", "Team goals while on ice."},
    {"Goals Against (GA)", "Opponent goals while on ice."},
    {"Team Shooting%", "Team shooting% while on ice."},
    {"Team Save%", "Team save% while on ice."},
    {"PDO", "Team shooting + save% (Avg=100)."},
    {"Corsi", "Team SOG+MISS+BLOCK divided by total SOG+MISS+BLOCK of team + opponent (Avg=50)."},
    {"Corsi - Rel", "Corsi relative to team. (Avg=0)."},
    {"Fenwick", "Team SOG+MISS divided by total SOG+MISS of team + opponent (Avg=50)."},
    {"Fenwick - Rel", "Fenwick relative to team (Avg=0)."},
};

CardHeaderTexts FillCardHeader(const core::PlayerRecord& p, const CardHeaderInputs& in);

// The picture of a team's uniform (`name` as the team record stores it) in the uniforms folder:
// a picture name of six characters or more and a file of 50 bytes or more. Nothing is created.
std::optional<std::filesystem::path> CardUniformFile(const std::filesystem::path& uniformsFolder,
                                                     const std::string& name);

// The search address for the player: `searchBase` (an http or https query address ending in
// its query parameter) and the percent-encoded words. Empty when the base is not http(s).
std::string CardWebSearchAddress(const std::string& searchBase, const core::PlayerRecord& p);
// The image search for the player's photos: `searchBase` as above, then " <first> <last> hockey
// Images" percent-encoded. Empty when the base is not http(s).
std::string PhotoSearchAddress(const std::string& searchBase, const core::PlayerRecord& p);

}  // namespace team
