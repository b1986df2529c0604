#include "team/edit/TeamEditForm.h"

#include <functional>
#include <limits>
#include <utility>

#include "core/records/PlayerFile.h"
#include "core/teamload/SaveTeam.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace team {

namespace {

std::string fit(const std::string& text, std::size_t width) {
    std::string t = platform::TrimSpaces(text);
    if (t.size() > width) t.resize(width);
    return t;
}

// The record value setters in box order: wins, losses, ties, overtime losses, goals for, against.
using Setter = std::function<bool(long long)>;

template <class T>
Setter setterFor(T& field) {
    return [&field](long long v) {
        if (v > std::numeric_limits<T>::max()) return false;
        field = static_cast<T>(v);
        return true;
    };
}

}  // namespace

TeamEditForm TeamEditFormOf(const core::TeamRecord& t, const core::GamePlanRecord& plan) {
    TeamEditForm f;
    f.City = platform::TrimSpaces(t.City);
    f.Nickname = platform::TrimSpaces(t.Nickname);
    f.AlternateNickname = platform::TrimSpaces(plan.AlternateNickname);
    f.Abbreviation = platform::TrimSpaces(t.Abbreviation);
    f.Coach = platform::TrimSpaces(t.CoachName);
    f.Email = platform::TrimSpaces(t.Email);
    f.Arena = platform::TrimSpaces(t.Arena);
    f.TimeZone = t.TimeZone <= 3 ? t.TimeZone : 0;
    f.Anthem = t.AnthemIndex;
    for (std::size_t i = 0; i < 3; ++i) f.Aka[i] = platform::TrimSpaces(t.AlsoKnownAs[i]);
    const long long real[6] = {t.RealWins,           t.RealLosses,      t.RealTies,
                               t.RealOvertimeLosses, plan.RealGoalsFor, plan.RealGoalsAgainst};
    const long long replay[6] = {t.ReplayWins,           t.ReplayLosses,     t.ReplayTies,
                                 t.ReplayOvertimeLosses, t.ReplayGoalsFor(), t.ReplayGoalsAgainst()};
    for (std::size_t i = 0; i < 6; ++i) {
        f.Records[0][i] = std::to_string(real[i]);
        f.Records[1][i] = std::to_string(replay[i]);
    }
    return f;
}

void ApplyTeamEdits(const TeamEditForm& f, core::TeamRecord& t, core::GamePlanRecord& plan) {
    t.City = fit(f.City, 20);
    t.Nickname = fit(f.Nickname, 20);
    plan.AlternateNickname = fit(f.AlternateNickname, 20);
    t.Abbreviation = fit(f.Abbreviation, 3);
    t.CoachName = fit(f.Coach, 41);
    t.Email = fit(f.Email, 50);
    t.Arena = fit(f.Arena, 30);
    t.TimeZone = static_cast<std::uint8_t>(f.TimeZone);
    t.AnthemIndex = static_cast<std::uint8_t>(f.Anthem);
    // A blank other-name box keeps the stored name: the editor cannot clear one.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string aka = platform::TrimTrailingSpaces(f.Aka[i]);
        if (!aka.empty()) t.AlsoKnownAs[i] = aka.substr(0, 3);
    }
    const std::array<std::array<Setter, 6>, 2> setters{{
        {setterFor(t.RealWins), setterFor(t.RealLosses), setterFor(t.RealTies),
         setterFor(t.RealOvertimeLosses), setterFor(plan.RealGoalsFor), setterFor(plan.RealGoalsAgainst)},
        {setterFor(t.ReplayWins), setterFor(t.ReplayLosses), setterFor(t.ReplayTies),
         setterFor(t.ReplayOvertimeLosses), setterFor(t.ReplayGoalsFor()), setterFor(t.ReplayGoalsAgainst())},
    }};
    for (std::size_t kind = 0; kind < 2; ++kind)
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string text = platform::TrimSpaces(f.Records[kind][i]);
            if (text.empty()) continue;  // an empty box is no number: nothing is stored
            const long long v = platform::RoundHalfEven(platform::LeadingNumber(text));
            if (v >= 0) setters[kind][i](v);
        }
    if (!platform::TrimTrailingSpaces(t.City).empty()) t.Active = 1;
}

void SaveTeamEditor(const TeamEditForm& f, core::League& league, int team) {
    const bool inTable = team >= 1 && team <= core::kMaxTeams;
    const auto at = static_cast<std::size_t>(inTable ? team : 0);
    ApplyTeamEdits(f, league.Teams.at(at), league.Plans.at(at));
    if (!inTable) return;
    // A league load leaves the sounds table empty until a team is loaded; the record read
    // back keeps Ok from blanking the team's arena sounds on file.
    if (league.TeamSounds.size() <= at) league.TeamSounds.resize(core::kTeamTableSize);
    if (league.TeamSounds[at].raw.empty())
        league.TeamSounds[at] = core::readTeamSounds(league.LeagueFolder, team);
    core::WriteTeamFiles(league, team);
}

std::optional<std::string> CheckAbbreviation(const std::string& text, const std::string& storedCity) {
    static constexpr std::string_view kRefused = "/*!@?#=\\";
    for (std::size_t i = 0; i < text.size() && i < 3; ++i)
        if (kRefused.find(text[i]) != std::string_view::npos)
            return platform::TrimSpaces(platform::TrimSpaces(storedCity).substr(0, 3));
    return std::nullopt;
}

void ReverseHomeRoadColors(core::TeamRecord& t) {
    std::swap(t.HomeForeColor, t.RoadForeColor);
    std::swap(t.HomeBackColor, t.RoadBackColor);
}

}  // namespace team
