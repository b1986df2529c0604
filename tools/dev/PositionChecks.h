#pragma once
// Checks of the players' positions against their real faceoffs and special-teams ice time, after a
// season's positions and lines are in place: the check-up of every rostered player, the faceoff
// position report and the centre removal. A forward may play centre here only when he takes
// faceoffs, so centre-wings whose faceoff rate is almost nil lose the centre flag.
#include <string>
#include <vector>

#include "tools/dev/TeamTools.h"

namespace tools {

// What the check-up knows of one rostered player besides his record.
struct CheckUpContext {
    double GamesTimesMinutes = 0;  // real games played times estimated minutes per game
    bool FirstPowerPlay = false, SecondPowerPlay = false;
    bool FirstPenaltyKill = false, SecondPenaltyKill = false;
};
// The check-up's findings for one player, each the text that follows his name; clears the centre
// flag of a centre-wing whose faceoff rate is below 0.5 instead of listing him. A player without
// minutes has no faceoff rate and skips the faceoff tests.
std::vector<std::string> CheckUpFindings(core::PlayerRecord& player, const CheckUpContext& context);
// Every rostered player of every active team checked; the teams where the check cleared a centre
// flag saved; the findings returned as the report.
ToolOutcome CheckUpReport(const TeamToolTarget& target, DevPrompter& prompter);

// A record's real minutes played (time on ice in seconds over 60) and faceoffs per 60 minutes.
double MinutesPlayed(const core::PlayerRecord& player);
double FaceoffsPer60(const core::PlayerRecord& player);

// The sections of the faceoff position report a record belongs to (0 to 3, in report order):
// centre only with few faceoffs, centre-wing with few, wing with many, listed at all three forward
// positions. Teams 1 to 288 and free agents only.
std::vector<int> FaceoffReportSections(const core::PlayerRecord& player);
// A record's report line: "Last,First", the team's abbreviation (or "FA") at column 25, minutes,
// faceoffs and faceoffs per 60 from column 33.
std::string FaceoffReportLine(const core::PlayerRecord& player, const core::TeamTable& teams);
// The position report over every record of the player file.
ToolOutcome FaceoffPositionReport(const TeamToolTarget& target, DevPrompter& prompter);

// Whether the centre removal takes a record's centre flag: a centre-wing with at least 100 minutes
// and fewer than 3 faceoffs per 60.
bool LosesCentreForFewFaceoffs(const core::PlayerRecord& player);
// Every such record, whatever its team, loses the centre flag and its centre depth places.
ToolOutcome RemoveCentreForFewFaceoffs(const TeamToolTarget& target, DevPrompter& prompter);

}  // namespace tools
