#pragma once
// E-mailing a team's game plan to a league member: the coach file, zipped, attached to a ".eml"
// message in the league folder that the default mail program opens ready to send.
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/AddressBook.h"
#include "core/teamload/TeamLoad.h"

namespace team {

inline constexpr const char* kEmptyAddressBookMessage = "Your address book is empty!";

// A member the game plan can be mailed to: in use, a name longer than 2 characters and an
// address longer than 6 (both trimmed).
struct MailMember {
    int place = 0;  // 1..50
    std::string name;
    std::string address;
};
std::vector<MailMember> GamePlanMailMembers(const core::AddressBookRecord& book);

struct GamePlanMail {
    bool written = false;
    std::filesystem::path message;  // the ".eml"
    std::string error;              // why nothing was written
};

// Builds the export copy of load.CurrentTeam's plan, writes it as the coach file `coaName` in
// `folder`, zips it beside it and writes the message to `address`.
GamePlanMail MailGamePlan(core::TeamLoad& load, const std::filesystem::path& folder,
                          const std::string& coaName, const std::string& address);

}  // namespace team
