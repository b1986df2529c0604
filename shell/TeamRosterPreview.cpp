/*
 * Turns a team record and the players loaded for one side into a coloured label and a block of
 * fixed-width text. TeamRosterPreviewOf writes the label and the column heading, then goes over
 * the side's slots for forwards, defencemen and one goalie in turn. These passes share one table
 * of slots already listed, so a player with several position flags takes one line, in the first
 * pass that picks him. The small helpers pad names and numbers to set widths, which keeps the
 * figures under their headings. ScenarioSituationRows stands apart and only joins labels to fixed
 * words.
 */
#include "shell/TeamRosterPreview.h"

#include <array>
#include <cstdlib>

#include "platform/Text.h"

namespace shell {

namespace {

// The position flags in the order their codes are shown. The code text goes by the flag's
// number, so a defence flag reads "LD" and a goalie flag "RD", as the roster screens of the
// game teams form have always shown them.
constexpr std::array<const char*, 6> kPreviewPositionCodes = {"", "LW", "C", "RW", "LD", "RD"};

// A number wider than its column is kept whole and pushes the rest of the line to the right.
std::string previewRightAligned(long value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// Pads on the right and also cuts a longer text, so the numbers that follow start at the same
// character on each line.
std::string previewFitted(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string previewFullName(const core::PlayerRecord& p) {
    return platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName);
}

// The number columns under "GP   G   A  Pts   +/-   PIM"; the plus-minus is a sign ("+", "-"
// or a space for zero) and its size.
std::string previewNumbers(const core::StatBlockRecord& s) {
    const int points = s.Goals + s.Assists;
    const char sign = s.PlusMinus > 0 ? '+' : s.PlusMinus < 0 ? '-' : ' ';
    // The sign is added by hand because to_string writes no plus: 7 gives "+7", -7 gives "-7" and
    // zero gives " 0", each then filled on the left to six characters.
    std::string plusMinus = std::string(1, sign) + std::to_string(std::abs(static_cast<int>(s.PlusMinus)));
    if (plusMinus.size() < 6) plusMinus.insert(0, 6 - plusMinus.size(), ' ');
    // After a 25-character name these widths put the right edges at 29, 33, 37, 42, 48 and 54,
    // where the words of the heading line end. Change a width and the heading must change with it.
    return previewRightAligned(s.GamesPlayed, 4) + previewRightAligned(s.Goals, 4) +
           previewRightAligned(s.Assists, 4) + previewRightAligned(points, 5) + plusMinus +
           previewRightAligned(s.PenaltyMinutes, 6);
}

bool isForward(const core::PlayerRecord& p) {
    return p.PlaysLeftWing == 1 || p.PlaysCenter == 1 || p.PlaysRightWing == 1;
}

}  // namespace

TeamRosterPreview TeamRosterPreviewOf(const core::TeamRecord& record, int team, const core::GameSides& sides,
                                      int side, bool leagueGame) {
    TeamRosterPreview preview;
    preview.Label = std::to_string(record.SeasonYear) + " " + platform::TrimSpaces(record.City);
    // Ties and overtime losses alone do not bring the record out: 0-0-1-0 leaves the label as year
    // and city.
    if (leagueGame && record.ReplayWins + record.ReplayLosses >= 1)
        preview.Label += "  (" + std::to_string(record.ReplayWins) + "-" +
                         std::to_string(record.ReplayLosses) + "-" + std::to_string(record.ReplayTies) + "-" +
                         std::to_string(record.ReplayOvertimeLosses) + ")";
    preview.LabelFore = record.HomeForeColor;
    preview.LabelBack = record.HomeBackColor;

    std::vector<std::string>& lines = preview.Lines;
    lines.emplace_back();
    lines.emplace_back();
    lines.push_back(std::string(27, ' ') + "GP   G   A  Pts   +/-   PIM");

    const auto& players = sides.SidePlayers[static_cast<std::size_t>(side)];
    // Indexed by slot number, which starts at 1, so place 0 stays unused.
    std::array<bool, static_cast<std::size_t>(core::kSideSlots) + 2> listed{};
    // Ranking and printed figures read the same block, so a line's points agree with its place.
    const auto realStats = [](const core::PlayerRecord& p) -> const core::StatBlockRecord& {
        return p.stats(1);
    };

    // Best scorers first; equal points in slot order.
    const auto listScorers = [&](auto plays, int most, auto namePart) {
        int shown = 0;
        // Counts the points down and takes the players who match exactly, which orders them
        // without moving any slot. With 40, 55 and 40 points in slots 1, 2 and 3, the lines come
        // out as slots 2, 1, 3. A player without points never matches, so fewer than `most` lines
        // may appear.
        for (int points = 199; points >= 1 && shown < most; --points)
            for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots) && shown < most;
                 ++slot) {
                const core::PlayerRecord& p = players[slot];
                const core::StatBlockRecord& s = realStats(p);
                if (p.TeamNumber != team || !plays(p) || s.Goals + s.Assists != points || listed[slot])
                    continue;
                listed[slot] = true;
                ++shown;
                lines.push_back(previewFitted(namePart(p), 25) + previewNumbers(s));
            }
    };
    listScorers(isForward, 5, [](const core::PlayerRecord& p) {
        std::string name = " " + previewFullName(p) + " ";
        const std::array<std::uint8_t, 6> flags = {
            0, p.PlaysLeftWing, p.PlaysCenter, p.PlaysRightWing, p.PlaysDefense, p.PlaysGoal};
        // The codes follow the name, so they are the first to go when a long name is cut to 25
        // characters.
        for (std::size_t code = 1; code <= 5; ++code)
            if (flags[code] == 1) name += std::string(kPreviewPositionCodes[code]) + " ";
        return name;
    });
    listScorers([](const core::PlayerRecord& p) { return p.PlaysDefense == 1; }, 3,
                [](const core::PlayerRecord& p) { return " " + previewFullName(p) + " D "; });

    // The goalie who has played the most games.
    bool goalieShown = false;
    // The same countdown, on games played: of two goalies with equal games the lower slot wins,
    // and one without a game is not shown.
    for (int games = 199; games >= 1 && !goalieShown; --games)
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots) && !goalieShown;
             ++slot) {
            const core::PlayerRecord& p = players[slot];
            if (p.TeamNumber != team || p.PlaysGoal != 1 || realStats(p).GamesPlayed != games || listed[slot])
                continue;
            listed[slot] = true;
            goalieShown = true;
            const int rating = p.GoalieRating;
            // The rating counts tenths: 87 reads "8.7", 100 reads "10.0" and 101 reads "10+".
            const std::string shownRating =
                rating <= 100 ? std::to_string(rating / 10) + "." + std::to_string(rating % 10) : "10+";
            lines.push_back(std::string(15, ' ') + "Goalie: " + previewFullName(p) + " " + shownRating);
        }
    return preview;
}

std::vector<std::string> ScenarioSituationRows(const std::string& visitorLabel,
                                               const std::string& homeLabel) {
    return {"Faceoff", visitorLabel + " Possession", homeLabel + " Possession"};
}

}  // namespace shell
