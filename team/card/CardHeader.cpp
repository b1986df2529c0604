/*
 * Turns a player record and the state of the card into the banner, labels, status line, club
 * colours and search addresses of the player card. FillCardHeader does most of the work in one
 * pass, where later steps overwrite earlier ones, so the order of its blocks decides which text
 * wins. Team numbers go through CardDisplayTeam first, and teamOf then yields no club for numbers
 * outside the league, which the label code takes as "no team". The remaining functions stand apart
 * from that pass and return their result by value.
 */
#include "team/card/CardHeader.h"

#include <array>
#include <cstdio>

#include "core/teamload/SideSetup.h"
#include "platform/Numbers.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "team/roster/RosterPictures.h"
#include "team/roster/RosterScreen.h"

namespace team {

namespace {

using platform::TrimSpaces;

std::string headerNum(long long v) { return std::to_string(v); }

// The club of a team number, or null for 0, 777, 999 and numbers beyond the loaded teams. Callers
// must test for null; the pointer refers into the league and lives only as long as its team list
// stays unchanged.
const core::TeamRecord* teamOf(const core::League& league, int team) {
    if (team < 1 || team > 288 || static_cast<std::size_t>(team) >= league.Teams.size()) return nullptr;
    return &league.Teams[static_cast<std::size_t>(team)];
}

// "0", "00" and any number above 0 are uniform numbers; letters are not.
bool isUniformNumber(const std::string& text) {
    if (text.empty()) return false;
    // Both read as the number 0, so the test for a number above 0 would turn them away.
    if (text == "0" || text == "00") return true;
    return platform::LeadingNumber(text) > 0;
}

}  // namespace

// 1005 gives 5. The special numbers 777 and 999 lie below 1000 and pass through unchanged.
int CardDisplayTeam(int team) { return team > 1000 ? team - 1000 : team; }

CardClubLook CardClubLookOf(core::League& league, int currentTeam) {
    CardClubLook look;
    // The raw number is tested here, so 1005 skips the font lookup, while the colours below are
    // still taken from club 5.
    if (currentTeam >= 1 && currentTeam <= core::kMaxTeams)
        look.Font =
            core::ApplyTeamFont(league, currentTeam, [](const std::string& name) { return !name.empty(); });
    // The lookup may have replaced the default with an empty name.
    if (look.Font.empty()) look.Font = "Arial";
    const int team = CardDisplayTeam(currentTeam);
    if (team >= 1 && team <= core::kMaxTeams && static_cast<std::size_t>(team) < league.Teams.size()) {
        const core::TeamRecord& t = league.Teams[static_cast<std::size_t>(team)];
        look.Fore = t.HomeForeColor;
        look.Back = t.HomeBackColor;
        look.Border = t.ThirdColor;
    }
    return look;
}

InjuryExemptLook InjuryExemptLookOf(int injuryExemptionsRule) {
    switch (injuryExemptionsRule) {
        case 0:
            return {true, "Injury Exempt(NA)", "Injury Exemptions Not Allowed Per League Rules", false};
        case 1:
            return {true, "Injury Exempt", "Injury Exemption Setting", true};
        default:
            // Changes stays false here, which tells the caller to leave the check as it is.
            return {};
    }
}

// The minutes are cut, not rounded: 17.9 shows as 17.
std::string CardEstMinutesText(double estimatedMinutes, int gamesPerTeam) {
    return "Est Minutes: " + std::to_string(platform::IntPart(estimatedMinutes)) +
           "   G:" + std::to_string(gamesPerTeam);
}

std::string TransactionRuleNotice(int useTransactionDates) {
    return useTransactionDates == 1 ? std::string{} : "  This League Does Not Use Transaction Dates.  ";
}

CardHeaderTexts FillCardHeader(const core::PlayerRecord& p, const CardHeaderInputs& in) {
    CardHeaderTexts h;
    const core::RulesRecord& rules = in.league.Rules.LeagueRules;
    const int team = CardDisplayTeam(in.CurrentTeam);
    const core::TeamRecord* club = teamOf(in.league, team);
    const std::string first = TrimSpaces(p.FirstName), last = TrimSpaces(p.LastName);

    // Original team: only a roster player whose original team is another club.
    if (in.OnRosterSlot && club != nullptr) {
        // Compared without regard to case or outer blanks. A blank original team differs from the
        // club too and gives "()", which the clean-up further down removes.
        const std::string original = TrimSpaces(p.OriginalTeam);
        if (platform::AsciiUpper(original) != platform::AsciiUpper(TrimSpaces(club->Abbreviation)))
            h.OriginalTeamLabel = "(" + original + ")";
    }
    // Runs after the roster rule and overrides it: a prospect's original team shows even when it
    // equals the club.
    if (in.DraftView && !TrimSpaces(p.OriginalTeam).empty())
        h.OriginalTeamLabel = "(" + TrimSpaces(p.OriginalTeam) + ")";
    const std::string shownOriginal = TrimSpaces(h.OriginalTeamLabel);
    if (shownOriginal == "()" || shownOriginal == "(" || platform::AsciiUpper(shownOriginal) == "(ULT)")
        h.OriginalTeamLabel.clear();

    h.InternetCommand = first + " " + last + " on the Web";
    if (p.ConsecutiveGoalieGames > 0)
        h.GoalieConseqLabel = "Consecutive games at goalie:" + headerNum(p.ConsecutiveGoalieGames) + " (" +
                              headerNum(p.ConsecutiveGoalieLimit) + ")";
    h.EnforcerShown = p.Enforcer != 0;
    h.GenericPhoto = GenericPhotoOf(p);
    if (club != nullptr && club->TeamKind == "C") h.CollegeLabel = p.CollegeClass;
    // The league rule picks the figure: 0 the salary, 1 the hidden salary, any other value shows
    // 0. Amounts are held in thousands, so 1250 becomes "Salary: 1,250,000".
    const long long salary = rules.SalaryValue == 0 ? p.Salary : rules.SalaryValue == 1 ? p.HiddenSalary : 0;
    h.SalaryLabel = "Salary: " + platform::FormatNumber(static_cast<double>(salary) * 1000, "###,###,##0");

    // Positions, each with its rating unless real figures are hidden.
    static constexpr std::array<const char*, 5> kPositions = {"Left Wing", "Center", "Right Wing", "Defense",
                                                              "Goalie"};
    // This array, the ratings and the names share one index, so their order must stay the same.
    // The three forward positions all use the offence rating.
    const std::array<int, 5> plays = {p.PlaysLeftWing, p.PlaysCenter, p.PlaysRightWing, p.PlaysDefense,
                                      p.PlaysGoal};
    const std::array<int, 5> rating = {p.OffenseRating, p.OffenseRating, p.OffenseRating, p.DefenseRating,
                                       p.GoalieRating};
    std::string positions;
    for (std::size_t i = 0; i < 5; ++i) {
        if (plays[i] != 1) continue;
        positions += std::string("    ") + kPositions[i] + " ";
        // Ratings are in tenths of a point: 85 shows "(8.5)", 100 shows "(10.0)" and 101 or more
        // "(10+)".
        if (rules.HideRealStats != 1)
            positions +=
                rating[i] > 100 ? "(10+)" : "(" + platform::FormatNumber(rating[i] / 10.0, "#0.0") + ")";
    }
    // Trimming takes off the gap before the first position; the gaps between positions stay.
    h.PositionLabel = " " + TrimSpaces(positions) + " ";
    if (p.Age != 0) h.AgeLabel = headerNum(p.Age) + " years old";
    // Zero inches is a valid height, as in 6' 0'', so only feet and weight are tested.
    if (p.HeightFeet != 0 && p.BodyWeight > 0)
        h.HeightWeightLabel =
            headerNum(p.HeightFeet) + "' " + headerNum(p.HeightInches) + "''   " + headerNum(p.BodyWeight);

    // Status: out, hurt for a while, the ice-time meter; a suspension replaces the words.
    std::string status = " Injury Status: Healthy";
    // A return month counts at any time, but the game's own injury status only while a game is in
    // progress.
    if (p.InjuryReturnMonth != 0 || (in.GameInProgress && in.GameInjuryStatus == 99)) {
        status = " Injury Status: Out";
        h.InjuryRedBack = true;
    } else if (in.GameInProgress && in.GameInjuryStatus >= 1 && in.GameInjuryStatus <= 98) {
        status = " Injury Status: Temporary Injury";
        h.InjuryRedText = true;
    }
    // The meter gives way to both injury states. The limit of 288 keeps it off free agent and
    // combined cards; an earlier-team card passes, since its number is already reduced.
    if (in.Stamina >= 1 && in.Stamina <= 99 && !h.InjuryRedBack && !h.InjuryRedText && team <= 288) {
        status = " Injury Status: TOI Meter " + headerNum(in.Stamina) + "% ";
        h.InjuryRedBack = true;
    }
    h.InjuryLabel = " " + status + " ";
    // Copied before a suspension replaces the label, so the tooltip still tells the injury status.
    // The red flags also stay as the injury set them.
    h.InjuryToolTip = h.InjuryLabel + " Click to change injury return date.";
    if (p.SuspensionGames != 0)
        h.InjuryLabel =
            "Suspended " + headerNum(p.SuspensionGames) + (p.SuspensionGames == 1 ? " game." : " games.");

    const int year = p.BaseYear;
    char yy[8];
    // The remainder keeps two digits across a century: 1999 gives "1999-00", 2008 gives "2008-09".
    std::snprintf(yy, sizeof yy, "%02d", (year + 1) % 100);
    h.YearLabel = " " + headerNum(year) + "-" + yy + " ";

    h.Caption = first + " " + last;
    // The kind of card names the team; a player who is a free agent now says so on any card.
    // A card of no team (team 0) shows the name alone, with no dash before an empty name.
    if (in.CurrentTeam == 777)
        h.PlayerLabel = " " + h.Caption + " - Total";
    else if (club != nullptr)
        h.PlayerLabel = " " + h.Caption + " - " + TrimSpaces(club->City);
    else
        h.PlayerLabel = " " + h.Caption;
    // Tests the record's own team, not the card's, and so replaces even the " - Total" banner.
    // Otherwise the nickname follows the city, unless both are the same word.
    if (p.TeamNumber == 999)
        h.PlayerLabel = " " + h.Caption + " - Free Agent";
    else if (club != nullptr && club->City != club->Nickname)
        h.PlayerLabel += " " + TrimSpaces(club->Nickname);
    const std::string uniform = TrimSpaces(p.UniformNumber);
    // Comes last because the steps above rebuild the label from the caption and would drop the
    // number.
    if (isUniformNumber(uniform)) h.PlayerLabel = uniform + " " + h.PlayerLabel;
    h.NicknameLabel = TrimSpaces(p.Nickname);
    return h;
}

std::optional<std::filesystem::path> CardUniformFile(const std::filesystem::path& uniformsFolder,
                                                     const std::string& name) {
    // Uniform names shorter than "uh.gif" are placeholders, and tiny files hold no picture.
    constexpr std::size_t kMinUniformName = 6;
    constexpr std::uintmax_t kMinUniformBytes = 50;
    const platform::PictureKinds kinds{{platform::PictureKind::Bitmap, platform::PictureKind::Jpeg,
                                        platform::PictureKind::Gif, platform::PictureKind::Metafile},
                                       platform::JpegEndings::LastFour};
    // Both minimums go to the finder along with the accepted picture kinds; an empty result means
    // there is no picture to show.
    return platform::FindPhotoFile(uniformsFolder, name, {kMinUniformBytes, kMinUniformName, kinds});
}

namespace {

// The words of a search query, percent-encoded: only unreserved characters stay as they are.
std::string queryOf(const std::string& searchBase, const std::string& words) {
    if (searchBase.rfind("https://", 0) != 0 && searchBase.rfind("http://", 0) != 0) return {};
    std::string encoded;
    // The byte must be unsigned: a negative char would widen to eight hex digits and be cut off by
    // the buffer. As it is, a blank gives "%20" and byte E9 gives "%E9".
    for (unsigned char c : words) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the closing zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            encoded += hex;
        }
    }
    return searchBase + encoded;
}

}  // namespace

std::string CardWebSearchAddress(const std::string& searchBase, const core::PlayerRecord& p) {
    return queryOf(searchBase, "hockey statistics " + TrimSpaces(p.FirstName) + " " + TrimSpaces(p.LastName) +
                                   " Hockey " + headerNum(p.BaseYear));
}

std::string PhotoSearchAddress(const std::string& searchBase, const core::PlayerRecord& p) {
    // The leading blank is encoded as well, so the words begin with "%20".
    return queryOf(searchBase,
                   " " + TrimSpaces(p.FirstName) + " " + TrimSpaces(p.LastName) + " hockey Images");
}

}  // namespace team
