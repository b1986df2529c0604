/*
 * Serves the league's fixed identities from tables and puts people's names together at random. A
 * club's index picks its row and, by plain division, also its division and time zone, so the order
 * of the rows carries meaning. ClubIdentityOf draws once, for the arena, while PersonNames draws
 * until it finds a free name and remembers what it gave out. That memory belongs to the object, so
 * one PersonNames must serve the whole league for names to stay unique.
 */
#include "tools/sample_league/SampleNames.h"

#include <array>
#include <stdexcept>

#include "tools/sample_league/SampleMath.h"

namespace tools::sample {

namespace {

// Plain pointers and numbers let the table be constexpr. Colours are kept red first here and
// turned round by colorValue only when an identity is built.
struct ClubRow {
    const char* city;
    const char* nickname;
    const char* abbreviation;
    std::uint32_t back;   // 0xRRGGBB
    std::uint32_t third;  // 0xRRGGBB
};

// Our own places and club names, four divisions of eight.
constexpr std::array<ClubRow, kSampleTeams> kClubs = {{
    // Lantern division
    {"Aldervoss", "Lamplighters", "ALD", 0x1B2A4A, 0xC99700},
    {"Brannoch Falls", "Ferrymen", "BRA", 0x7A1F3D, 0xD9D9D6},
    {"Corvalee", "Stormcrows", "COR", 0x111111, 0xC8102E},
    {"Drummask", "Ironbarks", "DRU", 0x4A3728, 0xE0A526},
    {"Elsinvar", "Tidecallers", "ELS", 0x00707A, 0xF2F2F2},
    {"Fallowmere", "Snowhares", "FAL", 0x5B9BD5, 0x1B2A4A},
    {"Grenvoe", "Kilnmasters", "GRE", 0xB8733B, 0x111111},
    {"Hathermouth", "Moorhounds", "HAT", 0x1E5631, 0xC9B37E},
    // Saltmarsh division
    {"Ivrenport", "Brass Otters", "IVR", 0xA6192E, 0xC99700},
    {"Jorvasse", "Ridgebacks", "JOR", 0x4B2E83, 0xB0B7BC},
    {"Kelderwick", "Harpooners", "KEL", 0x1F4FA3, 0xE35205},
    {"Lunsmoor", "Greyfins", "LUN", 0x4A5A6A, 0x8DC8E8},
    {"Morrowquay", "Emberjacks", "MOR", 0xE35205, 0x111111},
    {"Nethrow", "Sleetwings", "NET", 0x2A6EBB, 0xFFFFFF},
    {"Oskavale", "Coppercoats", "OSK", 0x6A1B2A, 0xB8733B},
    {"Pelvane", "Shorebreakers", "PEL", 0x003B5C, 0x48C1C4},
    // Ironwood division
    {"Quellbrook", "Quillbacks", "QUE", 0x2E8B3A, 0xF2C75C},
    {"Rhunmere", "Thornbirds", "RHU", 0x3C1053, 0xC8102E},
    {"Skelwater", "Saltrunners", "SKE", 0x0C2340, 0xA2AAAD},
    {"Tarnhollow", "Tarnwolves", "TAR", 0x53565A, 0xD22630},
    {"Ulvercairn", "Cairnstones", "ULV", 0x7C878E, 0x0C2340},
    {"Vessaly", "Bramblecats", "VES", 0x9B2335, 0x2E8B3A},
    {"Wexvane", "Windlassers", "WEX", 0x00558C, 0xFFC72C},
    {"Yarlow Ridge", "Millstones", "YAR", 0x5C4033, 0xD9C89E},
    // Glacier division
    {"Zephrin", "Flintlocks", "ZEP", 0x212721, 0xB5A36A},
    {"Amberquay", "Ambercrests", "AMB", 0xC26E00, 0x1B2A4A},
    {"Belltorr", "Bellringers", "BEL", 0x862633, 0xF1BE48},
    {"Cindervale", "Cinder Foxes", "CIN", 0xB7410E, 0x222222},
    {"Drovemark", "Drovers", "DRO", 0x385E3C, 0xEFD19F},
    {"Emberlyn", "Nightjars", "EMB", 0x1D1D3B, 0x9E7BB5},
    {"Frostmark", "Frostbiters", "FRO", 0x6CACE4, 0x0B1F41},
    {"Greyloft", "Greylags", "GRY", 0x5E6A71, 0xE87722},
}};

// Held as std::string because SampleConferenceName returns a reference to an entry, which has to
// outlive the call.
const std::array<std::string, kSampleConferences> kConferenceNames = {"Harbour", "Summit"};
const std::array<std::string, kSampleDivisions> kDivisionNames = {"Lantern", "Saltmarsh", "Ironwood",
                                                                  "Glacier"};

// ClubIdentityOf rolls a die of 8 over this list, so a change in its length needs the same change
// there.
constexpr std::array<const char*, 8> kArenaWords = {"Arena",  "Ice Hall", "Coliseum", "Gardens",
                                                    "Centre", "Icehouse", "Forum",    "Dome"};

// Swaps red and blue: 0x1B2A4A becomes 0x4A2A1B. The top byte stays 0, so the signed result is
// never negative.
std::int32_t colorValue(std::uint32_t rgb) {
    const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return static_cast<std::int32_t>(r | (g << 8) | (b << 16));
}

// Text on a dark ground is white, on a light ground black.
std::uint32_t textOn(std::uint32_t rgb) {
    const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // The weights add up to 1000, so brightness runs from 0 to 255000. 0x6CACE4 gives 159248 and
    // takes black text; 0x5B9BD5 gives 142476 and takes white.
    return 299 * r + 587 * g + 114 * b > 150000 ? 0x000000 : 0xFFFFFF;
}

}  // namespace

// Numbers start at 1. A 0 turns into a huge index after the cast, so at() throws std::out_of_range
// instead of reading outside the array.
const std::string& SampleConferenceName(int conference) {
    return kConferenceNames.at(static_cast<std::size_t>(conference - 1));
}

const std::string& SampleDivisionName(int division) {
    return kDivisionNames.at(static_cast<std::size_t>(division - 1));
}

ClubIdentity ClubIdentityOf(int k, core::Dice& dice) {
    const ClubRow& row = kClubs.at(static_cast<std::size_t>(k));
    ClubIdentity club;
    club.City = row.city;
    club.Nickname = row.nickname;
    club.Abbreviation = row.abbreviation;
    // City must be filled in before this, as the arena name begins with it. This is the function's
    // only draw.
    club.Arena = club.City + " " + kArenaWords[static_cast<std::size_t>(dice.RollDie(8) - 1)];
    club.HomeBack = colorValue(row.back);
    // textOn expects the red-first colour, so it gets the table value and not the converted
    // HomeBack.
    club.HomeFore = colorValue(textOn(row.back));
    club.Third = colorValue(row.third);
    // The two conferences lie east and west; the divisions step across the time zones.
    const int division = k / kSampleTeamsPerDivision;
    // 0 for the first four clubs of a division, 1 for the last four. Club 12 is in division index
    // 1, half 1, and so gets zone 1.
    const int half = (k % kSampleTeamsPerDivision) / 4;
    static constexpr int kZones[kSampleDivisions][2] = {{0, 0}, {0, 1}, {1, 2}, {3, 3}};
    club.TimeZone = static_cast<std::uint8_t>(kZones[division][half]);
    return club;
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& FirstNameParts() {
    static const std::vector<std::string> names = {
        "Aric",    "Bastian", "Corin",   "Dario",    "Elric",   "Fenton", "Gavril",  "Hale",    "Ivar",
        "Jory",    "Kasimir", "Lennart", "Marek",    "Niall",   "Orin",   "Piet",    "Quentin", "Rasmus",
        "Soren",   "Tavin",   "Ulric",   "Vesper",   "Wendell", "Yorick", "Zane",    "Anselm",  "Bram",
        "Caspian", "Declan",  "Emeric",  "Florian",  "Gideon",  "Henrik", "Ilan",    "Jarek",   "Kell",
        "Leif",    "Mattis",  "Nils",    "Oskar",    "Pavel",   "Rune",   "Silas",   "Tobin",   "Ulf",
        "Viggo",   "Warrick", "Yannick", "Aurel",    "Benedek", "Cyril",  "Dmitri",  "Evander", "Fritjof",
        "Gunnar",  "Hadrian", "Jorund",  "Kolby",    "Lorcan",  "Mikael", "Nestor",  "Osric",   "Perrin",
        "Ronan",   "Stellan", "Teodor",  "Valdemar", "Wystan",  "Ansgar", "Brecken", "Cormac",  "Dorian",
        "Einar",   "Falk"};
    return names;
}

const std::vector<std::string>& SurnameStarts() {
    static const std::vector<std::string> starts = {
        "Ask",  "Bran", "Carr", "Dell", "Ebb",  "Fenn",  "Gall", "Harr",  "Ives",  "Jess",
        "Kett", "Lamm", "Marl", "Nord", "Orr",  "Prell", "Quan", "Rusk",  "Sorr",  "Tarr",
        "Ulst", "Vell", "Warr", "Yarl", "Zell", "Brock", "Cran", "Drum",  "Frey",  "Glen",
        "Hoxt", "Kran", "Lusk", "Mott", "Nyss", "Pask",  "Rawl", "Strad", "Thorn", "Voss"};
    return starts;
}

// The longest start and the longest ending have 5 letters each, so a surname reaches at most 10 of
// the 12 allowed; longer parts must keep within that sum.
const std::vector<std::string>& SurnameEndings() {
    static const std::vector<std::string> endings = {
        "ade",  "alon",  "ancy", "ard",   "aven",  "axe",   "eck",   "edge", "elm", "emer",
        "enby", "erow",  "esk",  "ettle", "evane", "ibald", "ick",   "ider", "ill", "imer",
        "inch", "iss",   "obel", "olm",   "omb",   "ond",   "orrow", "ost",  "ove", "owl",
        "ubb",  "uddle", "ulme", "umber", "undy",  "usk",   "ycke",  "yle",  "yne", "ythe"};
    return endings;
}

// Draws whole names and throws away those already taken, at three rolls an attempt. With 40 starts
// and 40 endings, one club can hold at most 1600 different surnames.
PersonNames::Name PersonNames::Next(int club) {
    const auto& firsts = FirstNameParts();
    const auto& starts = SurnameStarts();
    const auto& endings = SurnameEndings();
    // The limit turns an endless search into an exception. It can also be reached while a few free
    // names remain, if the draws keep missing them.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        Name n;
        n.First = firsts[static_cast<std::size_t>(dice_.RollDie(static_cast<int>(firsts.size())) - 1)];
        n.Last = starts[static_cast<std::size_t>(dice_.RollDie(static_cast<int>(starts.size())) - 1)] +
                 endings[static_cast<std::size_t>(dice_.RollDie(static_cast<int>(endings.size())) - 1)];
        // Both checks come before either insert, so a name refused for one club's surname clash is
        // not marked as used and can still go to another club.
        if (usedFull_.count(n.First + " " + n.Last)) continue;
        if (club >= 0 && usedOnClub_.count({club, n.Last})) continue;
        usedFull_.insert(n.First + " " + n.Last);
        if (club >= 0) usedOnClub_.insert({club, n.Last});
        return n;
    }
    throw std::logic_error("the name parts have run out");
}

}  // namespace tools::sample
