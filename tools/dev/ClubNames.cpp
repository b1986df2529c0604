/*
 * Holds the fixed tables that turn the club names of each kind of import file into the names the
 * league's teams carry. Each function builds its table on the first call and returns a reference
 * to that same object from then on, so callers share it and copy it when they want to add rows.
 * MapClubName searches a table from the top and takes the first row that fits, which makes row
 * order part of the data.
 */
#include "tools/dev/ClubNames.h"

namespace tools {

const ClubNameTable& ProjectionScheduleClubNames() {
    // Rows without a third value keep the default last season of 9999, so they hold for every
    // season up to that year.
    static const ClubNameTable table{
        {"NY Rangers", "New York R"}, {"NY Islanders", "New York I"}, {"St Louis", "St. Louis"}};
    return table;
}

const ClubNameTable& TeamRecordsClubNames() {
    static const ClubNameTable table{{"New York Islanders", "New York I"},
                                     {"New York Rangers", "New York R"}};
    return table;
}

const ClubNameTable& TeamShotsClubNames() {
    // This row maps an abbreviation to an abbreviation, unlike the city names in the other tables.
    static const ClubNameTable table{{"Cal", "Cgy"}};
    return table;
}

const ClubNameTable& AsPlayedClubNames() {
    // By the city the league's team carries, then the clubs' names in the files.
    static const struct {
        const char* city;
        // Each club becomes a row of its own, so the order within a list does not matter. A club
        // listed under two cities would go to the city that stands first.
        std::vector<const char*> clubs;
    } byCity[] = {
        {"Alberta", {"Alberta Oilers"}},
        {"Anaheim", {"Mighty Ducks of Anaheim", "Anaheim Ducks"}},
        {"Arizona", {"Arizona Coyotes"}},
        {"Atlanta", {"Atlanta Thrashers", "Atlanta Flames"}},
        {"Birmingham", {"Birmingham Bulls"}},
        {"Boston", {"Boston Bruins"}},
        {"Buffalo", {"Buffalo Sabres"}},
        {"Calgary", {"Calgary Flames", "Calgary Cowboys"}},
        {"California", {"California Golden Seals"}},
        {"Carolina", {"Carolina Hurricanes"}},
        {"Chicago", {"Chicago Cougars", "Chicago Blackhawks", "Chicago Black Hawks"}},
        {"Cincinnati", {"Cincinnati Stingers"}},
        {"Cleveland", {"Cleveland Barons", "Cleveland Crusaders"}},
        {"Colorado", {"Colorado Rockies", "Colorado Avalanche"}},
        {"Columbus", {"Columbus Blue Jackets"}},
        {"Dallas", {"Dallas Stars"}},
        {"Denver/Ottawa", {"Denver Spurs/Ottawa Civics"}},
        {"Detroit", {"Detroit Red Wings"}},
        {"Edmonton", {"Edmonton Oilers"}},
        {"Florida", {"Florida Panthers"}},
        {"Hartford", {"Hartford Whalers"}},
        {"Houston", {"Houston Aeros"}},
        {"Indianapolis", {"Indianapolis Racers"}},
        {"Kansas City", {"Kansas City Scouts"}},
        {"Los Angeles", {"Los Angeles Sharks", "Los Angeles Kings"}},
        {"Minnesota", {"Minnesota Fighting Saints", "Minnesota North Stars", "Minnesota Wild"}},
        {"Montreal", {"Montreal Canadiens"}},
        {"Nashville", {"Nashville Predators"}},
        {"New England", {"New England Whalers"}},
        {"New Jersey", {"New Jersey Devils"}},
        {"New York", {"New York Raiders"}},
        {"New York A", {"New York Americans"}},
        {"New York I", {"New York Islanders"}},
        {"New York R", {"New York Rangers"}},
        {"Oakland", {"Oakland Seals"}},
        {"Ottawa", {"Ottawa Nationals", "Ottawa Senators"}},
        {"Philadelphia", {"Philadelphia Blazers", "Philadelphia Flyers"}},
        {"Phoenix", {"Phoenix Coyotes", "Phoenix Roadrunners"}},
        {"Pittsburgh", {"Pittsburgh Penguins"}},
        {"Quebec", {"Quebec Nordiques"}},
        {"San Diego", {"San Diego Mariners"}},
        {"San Jose", {"San Jose Sharks"}},
        {"Seattle", {"Seattle Kraken"}},
        {"St. Louis", {"St. Louis Blues"}},
        {"Tampa Bay", {"Tampa Bay Lightning"}},
        {"Toronto", {"Toronto Maple Leafs", "Toronto Toros"}},
        {"Utah", {"Utah Hockey Club"}},
        {"Vancouver", {"Vancouver Canucks"}},
        {"Vegas", {"Vegas Golden Knights"}},
        {"Washington", {"Washington Capitals"}},
        {"Winnipeg", {"Winnipeg Jets"}},
    };
    // The lambda runs once and flattens the city lists into one row per club.
    static const ClubNameTable table = [] {
        // The early seasons' one New York club comes first, so it wins while it fits.
        ClubNameTable t{{"New York Rangers", "New York", 1960}};
        // These rows follow the limited one and have no early end. "New York Rangers" in 1955
        // stops at the first row and gives "New York"; in 1975 that row no longer fits and the
        // search goes on to "New York R". A lookup that leaves the year at 0 also gets "New York".
        for (const auto& row : byCity)
            for (const char* club : row.clubs) t.push_back({club, row.city});
        return t;
    }();
    return table;
}

}  // namespace tools
