#pragma once
// Mailing a finished game to the league's members: its text box score to every member who asked
// for game reports, and the game itself, zipped as an exchange file, to the league statistician.
// Each mailing is written as a ".eml" message in the league folder for the default mail program
// to open and send.
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/AddressBook.h"

namespace season {

inline constexpr const char* kMailFailedMessage = "Unable to send boxscore!";
inline constexpr const char* kNoStatisticianMessage =
    "You must specify a statistician in your league address book!";

// Members: every member in use, as the game-plan mailing lists them.
enum class MailKind { GameReports, Statistician, Members };

// The addresses of the members who get the mailing, in member order: in use, a name longer than
// 2 characters and an address longer than 6 (both trimmed), and the mailing's flag set.
std::vector<std::string> MailRecipients(const core::AddressBookRecord& book, MailKind kind);

// "Aaaa 3 Bbbb 2": the team names without trailing blanks, each followed by its goals.
std::string GameMailTitle(const std::string& visitorName, int visitorGoals, const std::string& homeName,
                          int homeGoals);

struct MailOutcome {
    bool written = false;        // a message file is ready to open
    std::filesystem::path file;  // the ".eml" message
    std::string message;         // for the user: why nothing was written; empty otherwise
};

// The box score mailing: the text box score of the stored game `boxFileName`, as the posting
// wrote it, is the note text; whatever report was shown since is not. Written as "<title> box
// score.eml". No recipient: nothing written and no message.
MailOutcome ComposeBoxScoreMail(const std::filesystem::path& leagueFolder,
                                const core::AddressBookRecord& book, const std::string& title,
                                const std::string& boxFileName);

// The game data mailing: the stored game `boxFileName` copied as "<title>.HKX", zipped as
// "<title>.zip" and attached, written as "<title> game data.eml". A zip that cannot be made
// fails the mailing; it is never sent with an older archive.
//
// Neither message replaces an earlier one: a name already taken gets a number (" (2)").
MailOutcome ComposeGameDataMail(const std::filesystem::path& leagueFolder,
                                const core::AddressBookRecord& book, const std::string& title,
                                const std::string& boxFileName);

}  // namespace season
