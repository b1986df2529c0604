#include "season/GameFilmLookup.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "season/GameFilm.h"

namespace season {

namespace {

namespace fs = std::filesystem;

std::string blankFirst(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }
std::string dayDigits(int n) { return (n < 10 && n >= 0 ? "0" : "") + std::to_string(n); }

std::string monthAbbreviation(const core::SeasonMonthNameList& months, int month) {
    return month >= 1 && month <= 12 ? months[static_cast<std::size_t>(month)].substr(0, 3) : std::string();
}

// The older films' team part: only the ten characters that program left out.
std::string legacyTeamPart(const std::string& name) {
    std::string out;
    for (char c : platform::TrimSpaces(name))
        if (std::string_view("/\\*-@#!&%$").find(c) == std::string_view::npos) out += c;
    return out;
}

// An older film name up to its teams: the game index right-aligned in four, the date.
std::string legacyFront(int currentGameIndex, int gameMonth, int gameDay,
                        const core::SeasonMonthNameList& months) {
    std::string index = std::to_string(currentGameIndex);
    if (index.size() > 4) index = index.substr(index.size() - 4);
    index = std::string(4 - index.size(), ' ') + index;
    if (gameMonth > 12) gameMonth -= 12;
    return index + " " + monthAbbreviation(months, gameMonth) + blankFirst(gameDay) + " ";
}

bool startsWith(std::string_view s, std::string_view front) { return s.substr(0, front.size()) == front; }
bool endsWith(std::string_view s, std::string_view back) {
    return s.size() >= back.size() && s.substr(s.size() - back.size()) == back;
}

// A film name of the folder: the name on disk and the record text it stands for.
struct FilmName {
    std::string onDisk;
    std::string text;
};

// How a film name holds a game whose team names may have changed: what stands before and after
// the teams (never changed) and the separator between them.
struct NameShape {
    std::string front;          // number and date
    std::string between;        // the visitor's score and a blank, or " @ "
    std::string back;           // the home score (none in an older name) and ".flm"
    std::string visitor, home;  // the team parts the game gets now
};

// The films of the folder written in that shape, but for the one of today's name. Where more
// than one is there, those keeping one of the team parts the game gets now; none when that leaves
// more than one.
std::vector<const FilmName*> filmsOfShape(const std::vector<FilmName>& names, const NameShape& shape,
                                          const std::string& todaysName) {
    std::vector<const FilmName*> found, keepingATeam;
    for (const FilmName& n : names) {
        if (platform::asciiLower(n.text) == platform::asciiLower(todaysName)) continue;
        const std::string lower = platform::asciiLower(n.text);
        if (!startsWith(n.text, shape.front) || !endsWith(lower, platform::asciiLower(shape.back))) continue;
        if (n.text.size() < shape.front.size() + shape.back.size()) continue;
        const std::string_view teams = std::string_view(n.text).substr(
            shape.front.size(), n.text.size() - shape.front.size() - shape.back.size());
        if (teams.find(shape.between) == std::string_view::npos) continue;
        found.push_back(&n);
        if (startsWith(teams, shape.visitor + shape.between) || endsWith(teams, shape.between + shape.home))
            keepingATeam.push_back(&n);
    }
    if (found.size() <= 1) return found;
    if (keepingATeam.size() == 1) return keepingATeam;
    return {};
}

bool holdsFrames(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return !ec && size > 0;
}

}  // namespace

std::string LegacyFilmFileName(int currentGameIndex, int gameMonth, int gameDay,
                               const core::SeasonMonthNameList& seasonMonthNames,
                               const std::string& visitorName, const std::string& homeName) {
    return legacyFront(currentGameIndex, gameMonth, gameDay, seasonMonthNames) + legacyTeamPart(visitorName) +
           " @ " + legacyTeamPart(homeName) + ".flm";
}

GameFilmKey PlayedGameFilmKey(const core::GameRecord& played, const std::vector<core::GameRecord>& schedule,
                              const core::TeamTable& teams) {
    int index = 0;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const core::GameRecord& s = schedule[i];
        if (platform::TrimSpaces(s.Status) == "P" && s.Day == played.Day && s.Month == played.Month &&
            s.VisitorTeam == played.VisitorTeam && s.HomeTeam == played.HomeTeam &&
            s.VisitorScore == played.VisitorScore && s.HomeScore == played.HomeScore)
            index = static_cast<int>(i) + 1;
    }
    const auto cityOf = [&teams](int team) {
        return team >= 1 && static_cast<std::size_t>(team) < teams.size()
                   ? platform::TrimSpaces(teams[static_cast<std::size_t>(team)].City)
                   : std::string();
    };
    int visitorScore = played.VisitorScore;
    int homeScore = played.HomeScore;
    if (played.OvertimeKind == 2) visitorScore = homeScore = std::min(visitorScore, homeScore);
    // Season months count from September.
    const int month = played.Month;
    const int seasonMonth = month >= 1 && month <= 8 ? month + 4 : month - 8;
    return {
        index,    seasonMonth, played.Day, cityOf(played.VisitorTeam), visitorScore, cityOf(played.HomeTeam),
        homeScore};
}

FoundGameFilm FindGameFilm(const fs::path& leagueFolder, const GameFilmKey& key,
                           const core::SeasonMonthNameList& seasonMonthNames) {
    const GameFilmKey& k = key;
    FoundGameFilm out;
    out.lookedFor = FilmFileNameFor(k.CurrentGameIndex, k.GameMonth, k.GameDay, seasonMonthNames,
                                    k.VisitorName, k.VisitorScore, k.HomeName, k.HomeScore);
    const std::string legacy = LegacyFilmFileName(k.CurrentGameIndex, k.GameMonth, k.GameDay,
                                                  seasonMonthNames, k.VisitorName, k.HomeName);

    std::vector<FilmName> names;
    for (std::string& onDisk : platform::folderEntryNames(leagueFolder)) {
        std::string text = platform::recordTextOfFileName(onDisk);
        names.push_back({std::move(onDisk), std::move(text)});
    }
    NameShape current;
    current.front = std::to_string(k.CurrentGameIndex) + " " + dayDigits(k.GameMonth) + dayDigits(k.GameDay) +
                    " " + monthAbbreviation(seasonMonthNames, k.GameMonth) + blankFirst(k.GameDay) + " ";
    current.between = blankFirst(k.VisitorScore) + " ";
    current.back = blankFirst(k.HomeScore) + ".flm";
    current.visitor = FilmTeamPart(k.VisitorName);
    current.home = FilmTeamPart(k.HomeName);
    NameShape older;
    older.front = legacyFront(k.CurrentGameIndex, k.GameMonth, k.GameDay, seasonMonthNames);
    older.between = " @ ";
    older.back = ".flm";
    older.visitor = legacyTeamPart(k.VisitorName);
    older.home = legacyTeamPart(k.HomeName);

    // In order of preference; the first with frames wins, else the first there at all.
    std::vector<fs::path> candidates;
    auto byName = [&](const std::string& name) {
        const auto path = platform::joinRecordName(leagueFolder, name);
        std::error_code ec;
        if (path && fs::is_regular_file(*path, ec)) candidates.push_back(*path);
    };
    auto byShape = [&](const NameShape& shape, const std::string& todaysName) {
        for (const FilmName* n : filmsOfShape(names, shape, todaysName))
            candidates.push_back(leagueFolder / n->onDisk);
    };
    byName(out.lookedFor);
    byShape(current, out.lookedFor);
    byName(legacy);
    byShape(older, legacy);
    for (const fs::path& c : candidates)
        if (holdsFrames(c)) {
            out.file = c;
            return out;
        }
    if (!candidates.empty()) out.file = candidates.front();
    return out;
}

}  // namespace season
