/*
 * Turns the scoreboard type and the team-name choice into ready texts, fonts and colours for both
 * sides. Without a setup record both choices count as 0, which gives home colours, Arial and city
 * names. A side whose team number lies outside the league's list keeps the defaults of its struct.
 * PeriodRecapOf takes its team label colours from the same result, so a change here shows there
 * too.
 */
#include "gamescreen/panels/ScoreboardLook.h"

#include "platform/Text.h"

namespace gamescreen {

ScoreboardLook BuildScoreboardLook(const engine::Game& g, const core::League& league,
                                   const core::SetupRecord* setup) {
    using platform::colours::Black;
    using platform::colours::White;
    const int type = setup ? setup->ScoreboardType : 0;
    const int names = setup ? setup->ScoreboardTeamName : 0;
    ScoreboardLook look;
    look.otherFont = type == 4                ? std::optional<std::string>("Terminal")
                     : type == 0 || type == 3 ? std::optional<std::string>("Arial")
                                              : std::nullopt;
    for (int side = 1; side <= 2; ++side) {
        const int t = g.Sides.SideTeam[static_cast<std::size_t>(side)];
        if (t < 1 || static_cast<std::size_t>(t) >= league.Teams.size()) continue;
        const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        ScoreboardSideLook& s = look.sides[static_cast<std::size_t>(side)];
        // Choice 2 mixes the two: side 1 shows its city, side 2 its nickname.
        const bool nickname = names == 1 || (names == 2 && side == 2);
        s.name.text = platform::TrimSpaces(nickname ? team.Nickname : team.City);
        s.nameFont = type == 4 ? "Terminal" : TeamFontName(league, t);
        Colour roadFore = DisplayColour(team.RoadForeColor), roadBack = DisplayColour(team.RoadBackColor);
        const Colour homeFore = DisplayColour(team.HomeForeColor),
                     homeBack = DisplayColour(team.HomeBackColor);
        // Text in the colour of its own ground could not be read, so both are replaced together;
        // the frame and boxes of side 1 use these copies below.
        if (roadFore == roadBack) {
            roadFore = homeFore;
            roadBack = homeBack;
        }
        if (type == 0 || type == 1) {
            s.name.fore = homeFore;
            s.name.back = homeBack;
            s.borderColour = DisplayColour(team.ThirdColor);
            s.borderFill = side == 1 ? roadBack : homeBack;
            const ColouredText sideColours{"", side == 1 ? roadFore : homeFore,
                                           side == 1 ? roadBack : homeBack};
            s.penaltyBox = sideColours;
            s.powerPlay = sideColours;
        } else {
            // For types other than 0 and 1, borderFill and powerPlay are left empty on purpose of
            // the struct's "nothing" rule.
            s.name.fore = White;
            s.name.back = Black;
            s.borderColour = White;
            s.penaltyBox = {"", White, Black};
        }
    }
    return look;
}

}  // namespace gamescreen
