#pragma once
// The made-up identities of the sample league: its name, conferences and divisions, the 32
// clubs (city, nickname, abbreviation, arena, colours, time zone) and the people, whose names
// are put together from name parts of our own.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/Dice.h"

namespace tools::sample {

inline constexpr const char* kSampleLeagueName = "Pelvane Sample League";
inline constexpr int kSampleConferences = 2;
inline constexpr int kSampleDivisions = 4;
inline constexpr int kSampleTeamsPerDivision = 8;
inline constexpr int kSampleTeams = kSampleDivisions * kSampleTeamsPerDivision;

// Conference c (1..2) and division d (1..4) names, at most 15 characters.
const std::string& SampleConferenceName(int conference);
const std::string& SampleDivisionName(int division);

struct ClubIdentity {
    std::string City;                                    // at most 20 characters
    std::string Nickname;                                // at most 20 characters
    std::string Abbreviation;                            // 3 capital letters, unique in the league
    std::string Arena;                                   // at most 30 characters
    std::int32_t HomeFore = 0, HomeBack = 0, Third = 0;  // colour values 0x00BBGGRR
    std::uint8_t TimeZone = 0;                           // 0 Eastern .. 3 Pacific
};

// Club k (0..31) of the league; clubs 8d..8d+7 form division d+1. The arena's wording is
// drawn with the dice.
ClubIdentity ClubIdentityOf(int k, core::Dice& dice);

// Draws people's names that are unique within the league: the same first name and surname
// are never handed out twice, and surnames are never repeated on one club.
class PersonNames {
public:
    explicit PersonNames(core::Dice& dice) : dice_(dice) {}
    struct Name {
        std::string First;  // at most 9 characters
        std::string Last;   // at most 12 characters
    };
    // `club` keeps surnames apart within one club (any number; -1 for none).
    Name Next(int club);

private:
    core::Dice& dice_;
    std::set<std::string> usedFull_;
    std::set<std::pair<int, std::string>> usedOnClub_;
};

// The whole name lists, for tests: every first name, every surname start and ending.
const std::vector<std::string>& FirstNameParts();
const std::vector<std::string>& SurnameStarts();
const std::vector<std::string>& SurnameEndings();

}  // namespace tools::sample
