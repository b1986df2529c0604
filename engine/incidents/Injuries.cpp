/*
 * Decides at a stoppage whether a player is hurt, and takes him off the ice if so. ResolveInjury
 * drives it: manual entry goes straight to departure, while automatic play passes a row of gates,
 * tries several sources for a victim in turn, then fixes the state and budget before departure
 * writes the lines and empties his position. With no injury pending, the same call may let players
 * hurt for now return. The steps talk through the shared Game, above all InjuryPending and
 * GameInjuryStatus, so the status must be set before departure runs. Results come from one dice
 * stream, so adding, dropping or reordering a roll changes the outcomes after it.
 */
#include "engine/incidents/Injuries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/incidents/IncidentRules.h"
#include "platform/Numbers.h"

namespace engine {

namespace {

using incidents::NewLine;
using incidents::NewSummaryLine;
using incidents::PlayerAt;
using incidents::TeamGamesPlayed;
using incidents::Trimmed;
using play::OtherSide;
using play::SideTeamRecord;

constexpr int kFirstModernYear = 1930;  // base years outside 1930..2050 count as 2009 for a departure
constexpr int kDefaultYear = 2009;

// Halves go to the even neighbour: 6.5 missed games become 6, but 7.5 become 8.
int round(double x) { return static_cast<int>(platform::RoundHalfEven(x)); }

// A view into the slot table, not a copy, so it must not outlive a change of that entry.
std::string_view name(const Game& g, int side, int slot) { return g.Sides.SlotNames[side][slot]; }

// The games the player "owes" the injury list: his real season's missed games scaled to this
// league's season, less the games he has already missed. No professional games in the era
// row means no budget at all.
struct Budget {
    // Tells a season without era data apart from a real budget of 0; callers must test it before
    // they use games.
    bool known = false;
    int games = 0;
};

// One historical league's season ran short for two clubs that folded or moved part way through:
// in a 1975 league whose first team is Chicago, Minnesota played 57 games and Ottawa 41. The
// year is that of the home side's team, the last team the game loaded. 0 for every other club.
int shortSeasonGames(const GameContext& ctx, int side) {
    const core::League& league = ctx.league;
    // Teams is read from index 1, so the table needs two entries before the first club can be
    // looked at.
    if (league.Teams.size() < 2 || Trimmed(league.Teams[1].City) != "Chicago" ||
        SideTeamRecord(ctx, 2).SeasonYear != 1975)
        return 0;
    const std::string_view club = Trimmed(SideTeamRecord(ctx, side).City);
    return club == "Minnesota" ? 57 : club == "Ottawa" ? 41 : 0;
}

// Stats[0] holds the real season and Stats[1] the replayed one. With 82 era games, a 41-game
// league and 62 real games, he owes (82 - 62) * 0.5 = 10; if his team has played 20 and he 16,
// four are already missed and 6 remain. The pick and the departure share this sum, but only the
// departure replaces odd base years, knows college teams and short seasons, and cuts the result
// off at 0.
Budget seasonBudget(const GameContext& ctx, int side, int slot, bool forDeparture) {
    const Game& g = ctx.game;
    const core::PlayerRecord& p = PlayerAt(g, side, slot);
    int year = p.BaseYear;
    if (forDeparture && (year < kFirstModernYear || year > core::EraTable::kLastFileYear))
        year = kDefaultYear;
    const core::EraRecord& era = ctx.era.forYear(year);  // clamped to the table's years
    const int seasonGames = g.Sides.SideSeasonGames[side];
    const int real = p.Stats[0].GamesPlayed;
    const int universal = ctx.rules().UniversalDurability;
    const bool college = forDeparture && SideTeamRecord(ctx, side).TeamKind == "C";
    int missed = 0;
    if (college) {
        // A college team's season is its own: no scaling, under universal durability too.
        missed = universal != 0 ? (10 - universal) * era.CollegeGames : era.CollegeGames - real;
    } else {
        // Leaving here also keeps the division below from meeting a season of zero games.
        if (era.ProGames <= 0) return {};
        const double scale = static_cast<double>(seasonGames) / era.ProGames;
        missed = universal != 0 ? round((10 - universal) * era.ProGames * scale)
                                : round((era.ProGames - real) * scale);
    }
    const int played = TeamGamesPlayed(ctx, side);
    // The pick gets the raw figure, which is negative for a player who has missed more than he
    // owes; such a budget fails each test against a plain die in budgetPick.
    if (!forDeparture) return {true, missed - (played - p.Stats[1].GamesPlayed)};
    // The short season replaces whatever was worked out above and is not scaled: a Minnesota
    // player with 50 real games owes 57 - 50 = 7.
    if (const int games = shortSeasonGames(ctx, side); games > 0) missed = games - real;
    if (missed < 0) missed = 0;
    int budget = missed - (played - p.Stats[1].GamesPlayed);
    if (budget < 1) budget = 0;
    return {true, budget};
}

// A nonzero league-wide setting overrides the player's own rating.
int durabilityOf(const GameContext& ctx, const core::PlayerRecord& p) {
    const int universal = ctx.rules().UniversalDurability;
    return universal != 0 ? universal : p.DurabilityRating;
}

bool onTeam(const Game& g, int side, int slot) {
    return PlayerAt(g, side, slot).TeamNumber == g.Sides.SideTeam[side];
}

// Path a: the season's injury budget picks a skater on the ice.
int budgetPick(GameContext& ctx, const std::array<int, 3>& injuredCount, int& side, bool& byBudget) {
    // Returns 0 when nobody is picked. By then side may already have been rolled, so the caller
    // can use it only together with a nonzero slot.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int d13 = dice.RollDie(13);
    if (!(d13 == 1 && g.ice.SkatersOnIce[1] > 3 && g.ice.SkatersOnIce[2] > 3 &&
          g.box.DelayedPenaltyState == 0 && g.flow.PlayResult != Word::Penalty &&
          g.flow.PlayResult != Word::Icing && g.box.PenaltyEventKind == 0 &&
          g.driver.ClearDestination != Word::Icing))
        return 0;
    side = dice.RollDie(2);
    // The ceiling is rolled anew, from 3 to 9 injured, so a side with nine or more gets no further
    // injury from this path.
    if (injuredCount[static_cast<std::size_t>(side)] >= 2 + dice.RollDie(7)) return 0;
    // Positions 1 to 5 are the skaters and 6 is the goalie, so this path cannot pick a goalie by
    // position. An empty position holds 0.
    const int slot = g.ice.OnIceSlots[side][dice.RollDie(5)];
    if (slot <= 0 || g.box.PenaltyBoxSeconds[side][slot] > 0) return 0;
    const Budget b = seasonBudget(ctx, side, slot, false);
    if (!b.known) return 0;
    const int played = TeamGamesPlayed(ctx, side);
    // Games left to play, with the season taken as at least 10 games and an unplayed season
    // counted as one game in: 82 games with 60 played leaves 22.
    const int remaining = std::max<int>(g.Sides.SideSeasonGames[side], 10) - (played == 0 ? 1 : played);
    const int budget = b.games;
    bool chosen = false;
    // One success among the six tests is enough, yet all six roll their dice, because |= does not
    // stop early. A budget of 8 passes this one 8 times in 40, the next 8/20 * 5/10, also one in
    // five.
    chosen |= budget >= dice.RollDie(40);
    {
        const int a = dice.RollDie(20), c = dice.RollDie(10);
        chosen |= budget >= a && c <= 5;
    }
    {
        const int a = dice.RollDie(10), c = dice.RollDie(10);
        chosen |= budget >= a && c <= 2;
    }
    // Half the time, a player who owes at least as many games as are left is chosen outright.
    chosen |= dice.RollDie(2) == 1 && budget >= remaining;
    {
        const int a = dice.RollDie(2);
        const double r = dice.Fraction();
        // Weighs the budget against a random part of the games left: with 22 left and r = 0.3 the
        // bar is 6.6, which a budget of 8 clears.
        chosen |= a == 1 && r * remaining <= budget;
    }
    {
        const int a = dice.RollDie(2);
        const double r = dice.Fraction();
        // The stricter form, where the bar starts at half the games left: the same 22 and r = 0.3
        // give 0.65 * 22 = 14.3, too much for a budget of 8.
        chosen |= a == 1 && (0.5 + 0.5 * r) * remaining <= budget;
    }
    if (!chosen) return 0;
    byBudget = true;
    return slot;
}

// Path f: the goalie hurt on a save he froze, when a healthy backup is dressed.
int goaliePick(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    // Prefers the side recorded as defending when the play began, since the puck may have changed
    // hands by the time the save is frozen.
    const int side = g.marks.PlayStartSides[1] == 0 ? g.flow.DefendingSide : g.marks.PlayStartSides[1];
    const int goalie = g.ice.OnIceSlots[side][6];
    const core::PlayerRecord& p = PlayerAt(g, side, goalie);
    // Both dice are rolled ahead of the test, so the stream moves on equally whether or not the
    // play was a save.
    const int d50 = dice.RollDie(50), d300 = dice.RollDie(300);
    if (!(((p.ConsecutiveGoalieGames >= p.ConsecutiveGoalieLimit && d50 == 1) || d300 == 1) &&
          rules.Injuries == 1 && g.flow.PlayResult == Word::Save && rules.NoGoalieInjuries == 0 &&
          g.ice.ExtraAttacker[side] == 0 && g.marks.SaveFollowUp == Word::Freeze &&
          g.pbp.PbpLineCount <= 12 && g.box.DelayedPenaltyState == 0 && g.box.PenaltyEventKind == 0 &&
          goalie > 0))
        return 0;
    // Every teammate is a candidate with his own die, whatever the other terms give.
    bool backup = false;
    // The loop goes on after a backup is found so that each teammate uses up his die. The bar is 6
    // to 25 real games: a goalie with 25 passes whatever the die shows, one with 5 cannot.
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (slot == goalie || !onTeam(g, side, slot)) continue;
        const core::PlayerRecord& b = PlayerAt(g, side, slot);
        const int d20 = dice.RollDie(20);
        if (b.PlaysGoal == 1 && g.Sides.AvailableFlags[side][slot] == 0 &&
            g.injury.GameInjuryStatus[side][slot] == 0 && b.Stats[0].GamesPlayed >= 5 + d20)
            backup = true;
    }
    int played = TeamGamesPlayed(ctx, side);
    if (played == 0) played = 1;
    const int year = p.BaseYear < 1900 ? 2010 : p.BaseYear;
    // The extra 1 keeps the division from meeting zero and holds a full season just under 1: 60 of
    // 82 games gives 60 / 83 = 0.723. The replay share is built the same way, so the two can be
    // compared.
    const double realShare = p.Stats[0].GamesPlayed / (ctx.era.forYear(year).ProGames + 1.0);
    const double replayShare = p.Stats[1].GamesPlayed / (played + 1.0);
    const int durability = durabilityOf(ctx, p);
    bool hurt = false;
    {
        const int a = dice.RollDie(10), b = dice.RollDie(20);
        const double r = dice.Fraction();
        // Hurts a goalie who is used more than in his real season. With 30 of 35 replayed games
        // his share is 0.833, which is 0.110 above 0.723 and clears 0.3 * r at r = 0.3. The next
        // test waits for more team games but asks for a smaller excess.
        hurt |= a == 1 && played >= 10 + b && replayShare - realShare > 0.3 * r;
    }
    {
        const int a = dice.RollDie(10), b = dice.RollDie(20);
        const double r = dice.Fraction();
        hurt |= a == 1 && played >= 20 + b && replayShare - realShare > 0.2 * r;
    }
    {
        const int a = dice.RollDie(10), b = dice.RollDie(3);
        hurt |= a == 1 && durability <= b;
    }
    {
        const int a = dice.RollDie(10), b = dice.RollDie(10), c = dice.RollDie(50);
        hurt |= a == 1 && durability <= b && (replayShare > realShare || c == 1);
    }
    hurt |= dice.RollDie(100) == 1;
    // Overuse catches up quickly: with 40 real games, his 41st replayed game gives a one in five
    // chance and the 45th makes it certain.
    hurt |= p.Stats[1].GamesPlayed >= p.Stats[0].GamesPlayed + dice.RollDie(5);
    {
        const int a = dice.RollDie(10), b = dice.RollDie(3);
        hurt |= a == 1 && p.ConsecutiveGoalieGames >= p.ConsecutiveGoalieLimit + b;
    }
    {
        const int a = dice.RollDie(20), b = dice.RollDie(10);
        // Must stay last, because it cancels what the tests above decided: once 11 to 30 team
        // games are played, a goalie not used beyond his real share is spared nine times in ten.
        if (played >= 10 + a && replayShare <= realShare && b <= 9) hurt = false;
    }
    return hurt && backup ? goalie : 0;
}

// The one-game injury list: "<name>(<abbreviation>)-game ".
void listOneGame(GameContext& ctx, int side, int slot) {
    Game& g = ctx.game;
    // The flag keeps a player from being listed twice. Duplicates would do more than look odd,
    // since ResolveInjury uses the length of this list to hold back further injuries.
    if (g.injury.OneGameInjuryListed[side][slot] == 1) return;
    g.injury.OneGameInjuryList.append(name(g, side, slot))
        .append("(")
        .append(Trimmed(SideTeamRecord(ctx, side).Abbreviation))
        .append(")-game ");
    g.injury.OneGameInjuryListed[side][slot] = 1;
}

// The record's marks of this injury (before the outcome lines).
void markRecord(GameContext& ctx, core::PlayerRecord& p, int state, int budget) {
    core::Dice& dice = ctx.dice;
    const int d5 = dice.RollDie(5), d3 = dice.RollDie(3), d15 = dice.RollDie(15);
    // A budget of 0 sets the flag one time in five; a budget of 15 or more raises that to 1/5 +
    // 4/5 * 1/3, or 7 in 15.
    p.InjuryFlag = (d5 == 1 || (d3 == 1 && budget >= d15)) ? 1 : 0;
    // Later rolls overwrite earlier ones: first 1..11, then sometimes 1..21, then one time in ten
    // 51..60. InjuryName has no entry for 60, so the name can come back empty.
    int kind = dice.RollDie(11);
    if (dice.RollDie(3) == 1) kind = dice.RollDie(21);
    if (dice.RollDie(10) == 1) kind = 50 + dice.RollDie(10);
    const int d20 = dice.RollDie(20);
    // The serious kinds, 80..101, need a player out for the game and a budget of at least 22;
    // above 40 they are certain.
    if (state == kOutForGame && budget > 20 + d20) kind = 79 + dice.RollDie(22);
    p.InjuryKind = static_cast<std::uint8_t>(kind);
}

// Appends " (<injury>)" to the last line, or to the one before a closing "..".
void nameTheInjury(Game& g, int kind) {
    const std::string_view injury = InjuryName(kind);
    if (injury.empty()) return;  // a kind without a name gets no empty brackets
    // Lines are numbered from 1, so the count is also the index of the last line.
    int n = g.pbp.PbpLineCount;
    if (n > 1 && g.pbp.PbpLines[static_cast<std::size_t>(n)] == "..") --n;
    if (n < 1) return;
    g.pbp.PbpLines[static_cast<std::size_t>(n)].append(" (").append(injury).append(")");
}

// Expects GameInjuryStatus to be set already, as it chooses the wording by it. When announced is
// true, the last play-by-play line must be the announcement, because that line gets rewritten
// here.
void departure(GameContext& ctx, int side, int slot, bool manual, bool announced, int budget) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    core::PlayerRecord& p = PlayerAt(g, side, slot);
    const int state = g.injury.GameInjuryStatus[side][slot];
    const std::string_view who = name(g, side, slot);

    // The departure line, spoken as well.
    {
        const int d = dice.RollDie(10);
        const std::string_view text = d <= 2   ? " is slowly leaving the ice"
                                      : d <= 4 ? " is leaving the game"
                                               : " is leaving the ice";
        std::string& l = NewLine(g, side);
        l.append(who).append(text);
        g.pbp.PbpSpeechLines[static_cast<std::size_t>(g.pbp.PbpLineCount)].assign(l);
    }
    int summary = 0;
    if (announced) {
        // The announcement line tells it; the departure line is only spoken with the next line.
        g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)].clear();
        // Withdraws the departure line just added, so that the count points at the announcement
        // again.
        if (g.pbp.PbpLineCount > 0) --g.pbp.PbpLineCount;
        const int d = dice.RollDie(10);
        const std::string_view text = d <= 3   ? " is being helped from the ice"
                                      : d == 4 ? " is slowly leaving the ice"
                                      : d == 5 ? " is hurt"
                                      : d == 6 ? " is injured"
                                               : " is hurt and leaving the ice";
        const auto n = static_cast<std::size_t>(g.pbp.PbpLineCount);
        g.pbp.PbpLines[n].assign(who).append(text);
        g.pbp.PbpSpeechLines[n].assign(g.pbp.PbpLines[n]);
        // The announcement was entered under the side with the puck; the rewritten line belongs to
        // the injured player's side.
        g.pbp.PbpLineSides[n] = side;
        NewSummaryLine(g).append(who).append(" injured");
        // Remembered so that the outcome below replaces this entry instead of adding a second one
        // for the same injury.
        summary = g.pbp.EventSummaryCount;
        const int d3 = dice.RollDie(3);
        if (state == kOutForGame || d3 == 1) NewLine(g, side).append("..");
    }
    // The order matters: the kind must be drawn before it can be named, and named before the
    // outcome lines, or the brackets would end up behind a line such as "he's out".
    markRecord(ctx, p, state, budget);
    nameTheInjury(g, p.InjuryKind);

    if (state == kOutForGame) {
        const int d = dice.RollDie(10);
        NewLine(g, side).append(d <= 3   ? "he's out"
                                : d <= 5 ? "he's done for the game"
                                         : "he won't be returning");
        const int d100 = dice.RollDie(100), d10 = dice.RollDie(10);
        // A rare false hope: the last line is replaced and three more follow, but his state stays
        // out for the game.
        if (d100 == 1 && budget >= 5 + d10) {
            incidents::CurrentLine(g).assign("he may return");
            NewLine(g, side).append("check that");
            NewLine(g, side).append("he doesn't look good");
            NewLine(g, side).append("he's done for the game");
        }
        // Without an announcement there is no summary entry to reuse, so a new one is opened.
        std::string& entry =
            summary > 0 ? g.pbp.EventSummaryLines[static_cast<std::size_t>(summary)] : NewSummaryLine(g);
        entry.assign(who).append(" injured-out");
        // Manual entry has already listed him in ResolveInjury, whatever the limit rule says.
        if (!manual && ctx.rules().OneGameInjuryLimit == 1) listOneGame(ctx, side, slot);
    } else if (!manual) {
        const int d = dice.RollDie(10);
        std::string& l = NewLine(g, side);
        l.append(d <= 3 ? "he could be back" : "he may return");
        // With enough time left the wording turns more hopeful: in the third period that means
        // more than 600 seconds on the clock, and exactly 600 is not enough.
        if (g.clock.CurrentPeriod <= 2 || g.clock.PeriodSecondsLeft > 600) {
            const int e = dice.RollDie(10);
            l.assign(e <= 2   ? "he'll be back"
                     : e <= 5 ? "he should return"
                     : e <= 7 ? "he'll return"
                              : "he should be back");
        }
        if (summary > 0)
            g.pbp.EventSummaryLines[static_cast<std::size_t>(summary)].assign(who).append(" injured-temp");
    }

    // All six positions are checked, so he is removed even if he stands in more than one.
    for (int pos = 1; pos <= 6; ++pos) {
        if (g.ice.OnIceSlots[side][pos] != slot) continue;
        g.ice.OnIceSlots[side][pos] = 0;
        if (pos == 6 && g.ice.ExtraAttacker[side] == 0) g.ice.CurrentGoalies[side] = 0;
    }
    // Closes the injury; left set, the next call would skip its search and treat the same player
    // again.
    g.marks.InjuryPending = false;
}

// The state of an automatic departure, revised from the one drawn at the announcement: hurt for
// now (1..3) or out for the game. A most durable player's large budget shrinks to a few games.
int revisedState(GameContext& ctx, int side, int slot, int& budget, bool byBudget,
                 const std::array<int, 3>& injuredCount) {
    // The rules run in order and a later one overwrites an earlier one, so moving a line changes
    // the odds. The result is also stored in GameInjuryStatus, where departure reads it, and
    // budget may come back smaller.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::PlayerRecord& p = PlayerAt(g, side, slot);
    const int replay = p.Stats[1].GamesPlayed, real = p.Stats[0].GamesPlayed;
    int state = g.injury.GameInjuryStatus[side][slot];
    auto out = [&state] { state = kOutForGame; };
    auto shortTerm = [&state, &dice] { state = dice.RollDie(3); };
    if (dice.RollDie(100) == 1) out();
    if (g.ice.OnIceSlots[side][6] == slot) out();
    {
        const int a = dice.RollDie(5), b = dice.RollDie(100);
        // With a budget of 10 this fires 40 times in 100, the next 30 and the third about 13, so
        // together they put him out about 64 percent of the time.
        if (budget >= a && b <= 40) out();
    }
    {
        const int a = dice.RollDie(10), b = dice.RollDie(100);
        if (budget >= a && b <= 30) out();
    }
    {
        const int a = dice.RollDie(15), b = dice.RollDie(100);
        if (budget >= a && b <= 20) out();
    }
    {
        const int a = dice.RollDie(20), b = dice.RollDie(100);
        if (budget > 0 && replay >= a && b <= 55) out();
    }
    {
        const int a = dice.RollDie(20), b = dice.RollDie(100);
        if (budget > 0 && replay >= 20 + a && b <= 55) out();
    }
    // The die stands first in the test so that it is rolled for any budget. At budget 0, only the
    // one in a hundred roll and the goalie rule above can have put him out.
    if (dice.RollDie(2) == 1 && budget == 0) shortTerm();
    // Every die of a rule is rolled whether or not its other terms hold.
    if (const int d = dice.RollDie(10); budget > 10 + d && real < replay) out();
    if (const int d = dice.RollDie(100); budget > 0 && d <= 60) out();
    if (const int d = dice.RollDie(40); budget > 0 && replay >= 30 + d) out();
    // An injury that did not come from the budget, such as one from a hit, is made short two times
    // in three.
    if (const int d = dice.RollDie(3); !byBudget && d <= 2) shortTerm();
    if (const int d = dice.RollDie(10); budget == 0 && d <= 8) shortTerm();
    if (const double r = dice.Fraction(); budget > 0 && replay > 40 + 35 * r) out();
    if (dice.RollDie(20) == 1) shortTerm();
    {
        const int a = dice.RollDie(10), b = dice.RollDie(10);
        if (injuredCount[static_cast<std::size_t>(side)] > a && b <= 9) shortTerm();
    }
    // Comes after the budget rules on purpose: they judged the full figure, and only the stored
    // budget and the record marks see the 1 to 3 games.
    if (durabilityOf(ctx, p) == 10 && budget >= 3) budget = dice.RollDie(3);
    // Stored before the sweep so that he is counted in it, and he too may be brought back by it.
    g.injury.GameInjuryStatus[side][slot] = state;
    // The side sweep: a second injury may bring back a teammate who was out.
    int count = 0;
    for (int s = 1; s <= core::kSideSlots; ++s) {
        if (!onTeam(g, side, s)) continue;
        int& st = g.injury.GameInjuryStatus[side][s];
        // Counted before the roll below, so a player brought back in this same pass still adds to
        // the crowd.
        if (PlayerAt(g, side, s).InjuryReturnMonth != 0 || st == kOutForGame) ++count;
        if (st == kOutForGame && dice.RollDie(10) <= 3) st = dice.RollDie(3);
    }
    // Read again because the sweep may have changed his own entry.
    state = g.injury.GameInjuryStatus[side][slot];
    // The bar is 4 to 13 players, so fewer than four unavailable teammates, himself included,
    // leave his state alone.
    if (count >= 3 + dice.RollDie(10)) shortTerm();
    {
        const int a = dice.RollDie(2), b = dice.RollDie(5);
        // One chance in five in the first period, one in ten in the second and none later.
        if (g.clock.CurrentPeriod <= a && b == 1) shortTerm();
    }
    // A crowded infirmary or an early period shortens the stay the sweep left him with.
    g.injury.GameInjuryStatus[side][slot] = state;
    return state;
}

}  // namespace

// The kind number selects a table by range and an entry by offset: 92 is entry 12 of the serious
// table, "concussion", and 58 is entry 7 of the minor one, "hip pointer". The views point at
// literals and stay valid.
std::string_view InjuryName(int kind) {
    // The position is the kind number that is kept on the player's record, so inserting or sorting
    // names would rename injuries already stored. Repeated names make that injury more likely.
    static constexpr std::array<std::string_view, 22> kCommon = {
        "shaken", "ankle", "knee", "hamstring", "knee",        "wrist", "elbow",   "stinger",
        "finger", "neck",  "hand", "shoulder",  "arm",         "groin", "triceps", "thumb",
        "toe",    "back",  "foot", "leg",       "undisclosed", "ribs"};
    static constexpr std::array<std::string_view, 9> kMinor = {
        "intestinal", "eye", "stomach", "elbow", "jaw", "foot", "toe", "hip pointer", "calf"};
    static constexpr std::array<std::string_view, 22> kSerious = {"knee",
                                                                  "ankle",
                                                                  "knee",
                                                                  "wrist",
                                                                  "elbow",
                                                                  "neck",
                                                                  "hand",
                                                                  "shoulder",
                                                                  "hip",
                                                                  "back",
                                                                  "achilles",
                                                                  "ACL",
                                                                  "concussion",
                                                                  "dislocated elbow",
                                                                  "fractured fibula",
                                                                  "torn pectoral",
                                                                  "broken foot",
                                                                  "broken ankle",
                                                                  "back",
                                                                  "collarbone",
                                                                  "torn patellar tendon",
                                                                  "bruised lung"};
    if (kind >= 0 && kind <= 21) return kCommon[static_cast<std::size_t>(kind)];
    if (kind >= 51 && kind <= 59) return kMinor[static_cast<std::size_t>(kind - 51)];
    if (kind >= 80 && kind <= 101) return kSerious[static_cast<std::size_t>(kind - 80)];
    // Covers the gaps 22..50 and 60..79 as well as negative kinds and those above 101.
    return {};
}

void ResolveInjury(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();

    if (g.modes.ManualEntry == 1) {
        const int side = g.incident.ManualInjurySide, slot = g.incident.ManualInjurySlot;
        // An unusable side or slot leaves the game state untouched.
        if (!(core::IsGameSide(side) && slot > 0 && slot <= core::kSideSlots)) return;
        g.injury.InjuredSide = side;
        g.injury.InjuredSlot = slot;
        g.marks.InjuryPending = true;
        // As for an injury the dice find: both benches may change for it at the next decision.
        g.resolution.InjuryOnPlay = true;
        // Must precede departure, which would otherwise word the outcome by his old status.
        g.injury.GameInjuryStatus[side][slot] = kOutForGame;
        listOneGame(ctx, side, slot);
        g.injury.InjuryBudget = 0;  // manual entry works out no budget
        departure(ctx, side, slot, true, false, 0);
        return;
    }

    // Gates, in order; the first that holds ends the call.
    if (dice.RollDie(10) <= 3) return;
    // A return at one of these gates also skips the recovery pass further down, and leaves an
    // injury that is already pending for a later call.
    if (rules.Injuries == 0) return;
    if (g.flow.PlayResult == Word::Penalty) return;
    if (!IsFaceoff(g.flow.PlaySituation)) return;
    if (g.flow.PlayResult == Word::Clear && g.driver.ClearDestination != Word::DefenseZone) return;
    if (g.incident.IcingLineLock[1] == 1 || g.incident.IcingLineLock[2] == 1) return;
    if (g.flow.GameOver) return;
    const int listLength = static_cast<int>(g.injury.OneGameInjuryList.size());
    for (int base : {30, 20, 10}) {
        const int a = dice.RollDie(10), b = dice.RollDie(10);
        // The length is in characters. At 25 the first round cannot stop the call, the second does
        // so 36 times in 100 and the third 90, so about 6 calls in 100 get through; at 45 it is
        // one in a thousand.
        if (listLength > base + a && b <= 9) return;
    }
    const int regulation = rules.PeriodFormat[0];
    // Quiets the end of the last regulation period and overtime: with 100 seconds left, a die
    // above 40 ends the call, two times in three.
    if (const int d = dice.RollDie(120);
        g.clock.CurrentPeriod >= regulation && g.clock.PeriodSecondsLeft < 60 + d)
        return;
    {
        const int a = dice.RollDie(2), b = dice.RollDie(2);
        // Stops half the calls in the first period and a quarter in the second, but not when an
        // injury is already pending.
        if (g.clock.CurrentPeriod <= a && !g.marks.InjuryPending && b == 1) return;
    }

    // Indexed by side, 1 or 2; entry 0 is unused.
    std::array<int, 3> injuredCount{};
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (onTeam(g, side, slot) && PlayerAt(g, side, slot).InjuryReturnMonth != 0)
                ++injuredCount[static_cast<std::size_t>(side)];

    bool byBudget = false;
    // An injury already pending has its player set, so the search is skipped and byBudget stays
    // false.
    if (!g.marks.InjuryPending) {
        const int offense = g.flow.PuckSide;
        const int playOffense = g.marks.PlayStartSides[0] == 0 ? g.flow.PuckSide : g.marks.PlayStartSides[0];
        const int playDefense = OtherSide(playOffense);
        // The sources are tried in a fixed order and each later one rolls only while slot is 0, so
        // an early find also saves the later dice.
        int side = 0, slot = budgetPick(ctx, injuredCount, side, byBudget);
        if (slot == 0 && g.injury.HitInjurySlot > 0 && core::IsGameSide(g.injury.HitInjurySide)) {
            // The player marked by a hit counts only if he still holds a skater's position.
            for (int pos = 1; pos <= 5; ++pos)
                if (g.ice.OnIceSlots[g.injury.HitInjurySide][pos] == g.injury.HitInjurySlot) {
                    side = g.injury.HitInjurySide;
                    slot = g.injury.HitInjurySlot;
                }
        }
        if (slot == 0) {
            const int d10 = dice.RollDie(10);
            if (g.incident.RunOverSlot > 0 && d10 == 1 && g.box.DelayedPenaltyState == 0 &&
                g.box.PenaltyEventKind == 0) {
                side = offense;
                slot = g.incident.RunOverSlot;
            }
        }
        if (slot == 0) {
            const int d20 = dice.RollDie(20);
            if (d20 == 1 && g.incident.PlayStartCarrierSlot > 0 &&
                g.incident.HitPlayerSlot == g.incident.PlayStartCarrierSlot &&
                g.flow.DefendingSide == playOffense && StartsWith(g.flow.PlayResult, WordHead::To) &&
                g.box.DelayedPenaltyState == 0 && g.box.PenaltyEventKind == 0) {
                side = playOffense;
                slot = g.incident.PlayStartCarrierSlot;
            }
        }
        if (slot == 0) {
            const int d50 = dice.RollDie(50);
            if (d50 == 1 && g.flow.PlayResult == Word::Block && g.ice.SkatersOnIce[playDefense] > 3 &&
                g.driver.ClearDestination != Word::Icing && g.pbp.PbpLineCount <= 12 &&
                g.participants.BlockerSlot > 0 && g.box.DelayedPenaltyState == 0 &&
                g.box.PenaltyEventKind == 0) {
                const int durability =
                    durabilityOf(ctx, PlayerAt(g, playDefense, g.participants.BlockerSlot));
                const int a = dice.RollDie(5), b = dice.RollDie(4);
                // A blocker of durability 8 is hurt when a is 3 or more, or else one time in four:
                // 0.6 + 0.4 * 0.25 = 70 percent.
                if (durability <= 5 + a || b == 1) {
                    side = playDefense;
                    slot = g.participants.BlockerSlot;
                }
            }
        }
        if (slot == 0) {
            slot = goaliePick(ctx);
            if (slot > 0) side = playDefense;
        }
        if (slot > 0 && core::IsGameSide(side)) {
            g.injury.InjuredSide = side;
            g.injury.InjuredSlot = slot;
            g.marks.InjuryPending = true;
        }
    }

    if (!g.marks.InjuryPending) {
        if (g.box.DelayedPenaltyState != 0) return;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                int& st = g.injury.GameInjuryStatus[side][slot];
                if (st < 1 || st > 3 || !onTeam(g, side, slot)) continue;  // the dense table first
                // The status sets how soon he may be back: at each pass 1 gives one chance in
                // three, 2 one in ten and 3 one in thirty. Players out for the game were skipped
                // above.
                if (dice.RollDie(st == 1 ? 3 : st == 2 ? 10 : 30) != 1) continue;
                // Only the status is cleared; he is not put back on the ice here.
                st = 0;
                if (g.pbp.PlayNotice.size() > 10) g.pbp.PlayNotice += '\r';
                g.pbp.PlayNotice.append(" ").append(name(g, side, slot)).append(" is ready to return.");
                NewLine(g, g.flow.PuckSide).append(name(g, side, slot)).append(" is ready to return");
            }
        return;
    }

    const int side = g.injury.InjuredSide, slot = g.injury.InjuredSlot;
    if (!core::IsGameSide(side) || slot <= 0 || slot > core::kSideSlots) {
        g.marks.InjuryPending = false;  // nobody to take off
        return;
    }
    if (rules.InjuryExemptions == 1 && PlayerAt(g, side, slot).InjuryExempt == 1) return;

    g.fightIncident.PlayEventFlags[1] = 1;
    // The decision point after the play lets both benches change for the injury.
    g.resolution.InjuryOnPlay = true;
    // A provisional line: departure rewrites it, and it must be the last line when that happens.
    NewLine(g, g.flow.PuckSide)
        .append(name(g, side, slot))
        .append(dice.RollDie(10) <= 3 ? " is injured" : " is hurt");
    // A first draw of 1 to 3 that revisedState starts from and may raise to out for the game.
    g.injury.GameInjuryStatus[side][slot] = dice.RollDie(3);
    const Budget b = seasonBudget(ctx, side, slot, true);
    int budget = b.known ? b.games : 0;
    // Runs before the budget is stored because it may shrink it. The returned state is not needed,
    // as departure reads it from GameInjuryStatus.
    revisedState(ctx, side, slot, budget, byBudget, injuredCount);
    g.injury.InjuryBudget = budget;
    departure(ctx, side, slot, false, true, budget);
}

}  // namespace engine
