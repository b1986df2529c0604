#pragma once
// A small league in memory for the league reports: nine teams in divisions 1, 2 and 5 (slots 1-4,
// 13-14, 49-51), results chosen for the rankings' edge cases, a few played games decided after
// regulation, and a handful of players with replayed-season statistics.
#include <cstdint>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "platform/Bytes.h"

namespace reports::test {

struct TeamSpec {
    int slot;
    const char* city;
    int wins, losses, ties, overtimeLosses;
    int goalsFor, goalsAgainst;
    const char* lastTen = "";
};

inline core::TeamRecord& setTeam(core::League& league, const TeamSpec& s) {
    core::TeamRecord& t = league.Teams[static_cast<std::size_t>(s.slot)];
    t.Active = 1;
    t.City = s.city;
    t.Nickname = std::string(s.city) + "s";
    t.Abbreviation = std::string(s.city).substr(0, 3);
    t.TeamKind = "P";
    t.ReplayWins = static_cast<std::int16_t>(s.wins);
    t.ReplayLosses = static_cast<std::int16_t>(s.losses);
    t.ReplayTies = static_cast<std::int16_t>(s.ties);
    t.ReplayOvertimeLosses = static_cast<std::int16_t>(s.overtimeLosses);
    t.ReplayGoalsFor() = static_cast<std::int16_t>(s.goalsFor);
    t.ReplayGoalsAgainst() = static_cast<std::int16_t>(s.goalsAgainst);
    const std::string ten = s.lastTen;
    for (std::size_t k = 0; k < ten.size() && k < 10; ++k) t.LastGameResults[k + 1] = std::string(1, ten[k]);
    t.raw.assign(core::TeamRecord::kLength, 0);
    return t;
}

inline core::GameRecord playedGame(int visitor, int home, int vs, int hs, int overtimeKind) {
    core::GameRecord g{};
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.VisitorScore = static_cast<std::int16_t>(vs);
    g.HomeScore = static_cast<std::int16_t>(hs);
    g.OvertimeKind = static_cast<std::uint8_t>(overtimeKind);
    return g;
}

// Rules: 2-1-0 with the overtime-loss point and a shootout (layout B), ROW not shown.
inline core::League ReportsLeague() {
    core::League league;
    league.Teams.assign(core::kTeamTableSize, core::TeamRecord{});
    core::RulesRecord& rules = league.Rules.LeagueRules;
    rules.LeagueName = "Fixture League";
    const char* divisions[] = {"North", "South", "East", "West", "Far Reaches Division"};
    for (std::size_t d = 0; d < 5; ++d) rules.DivisionNames[d] = divisions[d];
    rules.ConferenceNames[0] = "  Eastern";
    rules.ConferenceNames[1] = "Western Conference";
    rules.OvertimeLossPoint = 1;
    rules.Shootout = 2;

    // Division 1: three teams level on 10 points below a team on 12 (8 games, 6-2, +4).
    setTeam(league, {1, "Aldmoor", 4, 3, 0, 2, 20, 22});
    setTeam(league, {2, "Brackwater", 5, 4, 0, 0, 25, 24});
    setTeam(league, {3, "Corran", 3, 2, 0, 4, 18, 19});
    core::TeamRecord& dunmore = setTeam(league, {4, "Dunmore", 6, 2, 0, 0, 20, 16, "WWLWWOLWWT"});
    dunmore.HomeWins = 4;
    dunmore.HomeLosses = 1;
    // Division 2: 10 wins of which 3 after regulation and 2 overtime losses; a college team.
    setTeam(league, {13, "Eskerby", 10, 5, 0, 2, 50, 40});
    core::TeamRecord& fallow = setTeam(league, {14, "Fallowfield Heights", 6, 2, 0, 0, 30, 26});
    fallow.TeamKind = "C";
    fallow.ScheduleStrength = 4;
    // Division 5: two teams on 44 points, ROW 20 and 22; a team of 9-3.
    setTeam(league, {49, "Gorse", 22, 18, 0, 0, 110, 100}).ShootoutWins = 2;
    setTeam(league, {50, "Holm", 22, 18, 0, 0, 105, 101});
    setTeam(league, {51, "Ingle", 9, 3, 0, 0, 40, 30});

    for (int i = 0; i < 3; ++i) league.PlayedGames.push_back(playedGame(13, 14, 4, 3, i == 2 ? 2 : 1));
    league.PlayedGames.push_back(playedGame(14, 13, 3, 2, 1));  // the other side's win in overtime
    league.PlayedGames.push_back(playedGame(13, 14, 5, 1, 0));  // a win in regulation
    return league;
}

inline core::PlayerRecord skater(int team, const char* first, const char* last, int goals, int assists,
                                 int defense = 0) {
    core::PlayerRecord p;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.FirstName = first;
    p.LastName = last;
    p.PlaysCenter = 1;
    p.DefenseRating = static_cast<std::uint8_t>(defense);
    p.stats(2).GamesPlayed = 40;
    p.stats(2).Goals = static_cast<std::uint8_t>(goals);
    p.stats(2).Assists = static_cast<std::int16_t>(assists);
    return p;
}

inline core::PlayerRecord goalie(int team, const char* first, const char* last, int games, int against,
                                 int saves, int shutouts) {
    core::PlayerRecord p;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.FirstName = first;
    p.LastName = last;
    p.PlaysGoal = 1;
    p.stats(2).GamesPlayed = static_cast<std::uint8_t>(games);
    p.stats(2).GoalsAgainst = static_cast<std::int16_t>(against);
    p.stats(2).Saves = static_cast<std::int16_t>(saves);
    p.stats(2).Shutouts = static_cast<std::uint8_t>(shutouts);
    return p;
}

// Record n at element n: a left wing of 30 goals and 40 assists on a team winning 0.667 (106 as an
// all-star with his defence rating of 60, 100 as an MVP), goalies on the 0.55 teams, and records that
// take no part (a free agent, a damaged team number).
inline core::LeaguePlayers ReportsPlayers() {
    core::LeaguePlayers players(1);
    core::PlayerRecord wing = skater(13, "Lennart", "Brockolm", 30, 40, 60);
    wing.PlaysLeftWing = 1;
    wing.PlaysCenter = 0;
    players.push_back(wing);
    players.push_back(goalie(49, "Ottar", "Venn", 30, 80, 920, 4));
    players.push_back(goalie(50, "Pim", "Sollis", 36, 80, 920, 5));
    players.push_back(skater(4, "Rurik", "Aal", 12, 20));
    core::PlayerRecord d = skater(2, "Stig", "Mor", 5, 25, 80);
    d.PlaysDefense = 1;
    players.push_back(d);
    players.push_back(skater(999, "Free", "Agent", 90, 90));
    players.push_back(skater(-3, "Damaged", "Record", 90, 90));
    return players;
}

}  // namespace reports::test
