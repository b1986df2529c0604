#include "core/teamload/RosterRepairs.h"

#include <stdexcept>
#include <string>

#include "core/league/HistoricalTables.h"
#include "core/teamload/ComputerGM.h"
#include "platform/Text.h"

namespace core {

namespace {

// Upper case of Windows-1252 text: ASCII letters, the accented Latin-1 letters and the four
// letters of the 0x80 row that have an upper-case partner.
std::string upper1252(const std::string& s) {
    std::string out = s;
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        unsigned char u = c;
        if (c >= 'a' && c <= 'z')
            u = static_cast<unsigned char>(c - 32);
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            u = static_cast<unsigned char>(c - 32);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)
            u = static_cast<unsigned char>(c - 16);
        else if (c == 0xFF)
            u = 0x9F;
        ch = static_cast<char>(u);
    }
    return out;
}

std::string leftChars(const std::string& s, std::size_t n) {
    return s.substr(0, n < s.size() ? n : s.size());
}

std::string rightChars(const std::string& s, std::size_t n) {
    return n >= s.size() ? s : s.substr(s.size() - n);
}

constexpr std::size_t kPhotoNameWidth = 25;

// The form value the replay engine may use under the league's alternate-reality rule: three
// independent chances of a small swing either way.
std::int16_t drawAlternateForm(Dice& dice) {
    int form = 0;
    const int chances[] = {2, 4, 10};
    for (int sides : chances) {
        if (dice.RollDie(sides) == 1) {
            // Two separate rolls, in a fixed order, so a seeded run repeats exactly.
            const int up = dice.RollDie(3);
            const int down = dice.RollDie(3);
            form += up - down;
        }
    }
    if (form > 10) form = 10;
    if (form < -10) form = -10;
    return static_cast<std::int16_t>(form);
}

// A photo name that was set from the team (its city, its logo) rather than for the player.
bool photoNamedAfterTeam(const PlayerRecord& p, const TeamRecord& team) {
    const std::string photo = upper1252(platform::TrimSpaces(p.PhotoName));
    const std::string city = platform::TrimSpaces(team.City);
    const std::string upperCity = upper1252(city);
    return photo == upper1252(city + ".JPG") || photo == upper1252(platform::TrimSpaces(team.LogoFile)) ||
           photo == upperCity || photo == upperCity + "1.JPG" || photo == upperCity + "2.JPG" ||
           (leftChars(p.PhotoName, 7) == "Montrea" && leftChars(team.City, 7) == "Seattle");
}

bool hasPictureExtension(const std::string& photoName) {
    const std::string ext = upper1252(rightChars(platform::TrimSpaces(photoName), 3));
    return ext == "WMF" || ext == "BMP" || ext == "JPG";
}

// Clears a text field and lets the historical table fill it. The tables may not know the
// player (ours ship empty), and then the player keeps what he had rather than losing it.
template <class Apply>
void replaceFromHistory(std::string& field, Apply apply) {
    const std::string before = field;
    field.clear();
    apply();
    if (platform::TrimSpaces(field).empty()) field = before;
}

std::string limitMessage(const TeamRecord& team, int slot, int rosterEntry, const PlayerRecord& p) {
    std::string text = "Roster slot " + std::to_string(slot) + " of " + platform::TrimSpaces(team.City) +
                       " names player " + std::to_string(rosterEntry);
    if (p.PlayerNumber != rosterEntry) text += " (record number " + std::to_string(p.PlayerNumber) + ")";
    text += ", above the player-number limit of " + std::to_string(kMaxRosterPlayerNumber) +
            "; the player was taken off the roster.";
    return text;
}

}  // namespace

std::string DefaultPhotoName(const PlayerRecord& player) {
    const std::string name = platform::TrimSpaces(
        leftChars(platform::TrimSpaces(player.LastName) + "_" + platform::TrimSpaces(player.FirstName), 26));
    return leftChars(name + ".jpg", kPhotoNameWidth);
}

std::string PatternPhotoName(const std::string& firstName, const std::string& lastName, int year,
                             const PhotoNameFormat& format) {
    const std::string first = platform::TrimSpaces(firstName);
    const std::string last = platform::TrimSpaces(lastName);
    std::string base;
    switch (format.pattern) {
        case PhotoNamePattern::FirstLast:
            base = first + "_" + last;
            break;
        case PhotoNamePattern::LastFirst:
            base = last + "_" + first;
            break;
        case PhotoNamePattern::FirstCommaLast:
            base = first + "," + last;
            break;
        case PhotoNamePattern::LastCommaFirst:
            base = last + "," + first;
            break;
    }
    if (!format.customSuffix.empty()) {
        base += format.customSuffix;
    } else {
        if (format.yearPrefix) base = std::to_string(year) + "-" + base;
        if (format.yearSuffix) base += "-" + std::to_string(year);
    }
    const std::string stored = platform::TrimSpaces(leftChars(base, kPhotoNameWidth));
    return leftChars(stored + "." + format.fileType, kPhotoNameWidth);
}

const std::vector<NamedPhotoRule>& BuiltInNamedPhotoRules() {
    static const std::vector<NamedPhotoRule> rules;
    return rules;
}

void ApplyNamedPhotoRules(PlayerRecord& player, const std::vector<NamedPhotoRule>& rules) {
    for (const NamedPhotoRule& rule : rules) {
        if (rule.LastNamePrefix.empty()) continue;  // would match every player
        if (leftChars(player.LastName, rule.LastNamePrefix.size()) == rule.LastNamePrefix &&
            leftChars(player.PhotoName, 7) == leftChars(rule.PhotoCityPrefix, 7))
            player.PhotoName = DefaultPhotoName(player);
    }
}

void RepairPlayerAtEndOfRosterRead(TeamLoad& load, int slot) {
    if (!IsGameSide(load.CurrentSide))
        throw std::out_of_range("side " + std::to_string(load.CurrentSide) + " is outside 1..2");
    if (load.CurrentTeam < 1 || load.CurrentTeam > kMaxTeams ||
        static_cast<std::size_t>(load.CurrentTeam) >= load.league.Teams.size())
        throw std::out_of_range("team " + std::to_string(load.CurrentTeam) + " is not in the team table");
    TeamRecord& team = load.league.Teams[static_cast<std::size_t>(load.CurrentTeam)];
    const int rosterEntry = team.RosterPlayer(slot);  // throws for a slot outside 1..50
    const auto side = static_cast<std::size_t>(load.CurrentSide);
    const auto s = static_cast<std::size_t>(slot);
    PlayerRecord& p = load.sides.SidePlayers[side][s];

    if (rosterEntry >= 1) {
        // Form: drawn again at every load until the player has replay games.
        if (!(p.FormMarker == 99 && p.stats(2).GamesPlayed != 0)) {
            p.FormMarker = 99;
            p.RealityAdjustment = drawAlternateForm(load.dice);
        }
        if (p.KindTotalsMarker != 99) {
            p.KindTotalsMarker = 99;
            p.PowerPlayShots.fill(0);
        }
        if (p.UniformMarker != 22) {
            p.UniformMarker = 22;
            replaceFromHistory(p.UniformNumber, [&] { ApplyHistoricalUniformNumber(load, slot); });
        }
        if (p.NicknameMarker != 22) {
            p.NicknameMarker = 22;
            replaceFromHistory(p.Nickname, [&] { ApplyHistoricalNickname(load, slot); });
        }
        if (p.KindCounterMarker != 99) {
            p.KindCounterMarker = 99;
            p.ShotsByZone.fill(0);
            p.GoalsByZone.fill(0);
        }
        if (p.PhotoMarker != 119) {
            p.PhotoMarker = 119;
            if (photoNamedAfterTeam(p, team)) p.PhotoName = DefaultPhotoName(p);
        }
        ApplyNamedPhotoRules(p, BuiltInNamedPhotoRules());
        if (!hasPictureExtension(p.PhotoName)) p.PhotoName = DefaultPhotoName(p);

        if (rosterEntry > kMaxRosterPlayerNumber || p.PlayerNumber > kMaxRosterPlayerNumber) {
            load.messages.push_back(limitMessage(team, slot, rosterEntry, p));
            team.RosterPlayer(slot) = 0;
            p.TeamNumber = 0;
            p.PlayerNumber = 0;
        }
        if (p.GamesWithoutMisconduct > 99) p.GamesWithoutMisconduct = 99;
        if (p.BaseYear < 1900) p.BaseYear = team.SeasonYear;
    }

    // Every slot, filled or empty.
    const int withinActivePeriod = SetPlayerAvailability(load, slot);
    if (p.AbsenceGameCount >= 100) p.AbsenceGameCount = 0;
    // Only a definite "outside his dates" counts; no answer (-1) is not an absence.
    if (load.sides.GameInProgress && withinActivePeriod == 0) ++p.AbsenceGameCount;
    if (p.PenaltyShotRating >= 11) p.PenaltyShotRating = 10;
}

}  // namespace core
