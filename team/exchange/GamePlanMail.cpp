/*
 * Lists the league members a game plan can go to and builds the message for one of them.
 * MailGamePlan works in a fixed chain, each step using the file of the one before: export copy,
 * coach file, zip, message. A failure at any step ends the chain with its text in error, and
 * written turns true only after the last one.
 */
#include "team/exchange/GamePlanMail.h"

#include <exception>

#include "platform/MailMessage.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Zip.h"
#include "season/GameMail.h"
#include "team/exchange/CoachFiles.h"

namespace team {

std::vector<MailMember> GamePlanMailMembers(const core::AddressBookRecord& book) {
    const std::vector<std::string> addresses = season::MailRecipients(book, season::MailKind::Members);
    std::vector<MailMember> out;
    // Points at the first address not yet matched; it moves on with each member taken, so two
    // members sharing an address use up one entry each.
    std::size_t next = 0;
    // MailRecipients keeps member order, so the places follow from the same walk.
    for (int m = 1; m <= core::kAddressBookPlaces && next < addresses.size(); ++m) {
        const auto i = static_cast<std::size_t>(m);
        if (book.MemberInUse[i] != 1 || platform::TrimSpaces(book.MemberEmails[i]) != addresses[next])
            continue;
        if (platform::TrimSpaces(book.MemberNames[i]).size() <= 2) continue;
        out.push_back({m, platform::TrimSpaces(book.MemberNames[i]), addresses[next]});
        ++next;
    }
    return out;
}

GamePlanMail MailGamePlan(core::TeamLoad& load, const std::filesystem::path& folder,
                          const std::string& coaName, const std::string& address) {
    GamePlanMail out;
    // The zip and the message share the coach file's name without its ending: "A.coa" leads to
    // "A.zip" and "A.eml".
    const std::string stem = std::filesystem::path(coaName).stem().string();
    const auto zipFile = platform::joinBareName(folder, stem + ".zip");
    const auto mailFile = platform::joinBareName(folder, stem + ".eml");
    // The team number is tested here too, because it indexes Plans below. A folder part in coaName
    // is dropped by stem() and so passes; WriteCoachFile refuses it, and its exception becomes the
    // error.
    if (!zipFile || !mailFile || load.CurrentTeam < 1 ||
        static_cast<std::size_t>(load.CurrentTeam) >= load.league.Plans.size()) {
        out.error = "\"" + coaName + "\" is not a plain file name";
        return out;
    }
    try {
        // Refreshes the plan in memory first, so the file carries the players' current settings.
        BuildExportCoach(load);
        const auto coa =
            WriteCoachFile(folder, coaName, load.league.Plans[static_cast<std::size_t>(load.CurrentTeam)]);
        std::string zipError;
        if (!platform::ZipSingleFile(*zipFile, coa, zipError)) {
            out.error = zipError;
            return out;
        }
        platform::MailMessage mail;
        mail.to = {address};
        // The message's subject and text are record text; the coach file's name is as on disk.
        mail.subject = platform::recordTextOfFileName(stem);
        mail.text = "Game plan " + platform::recordTextOfFileName(coaName) + "\r\n";
        mail.attachment = *zipFile;
        platform::WriteMailFile(*mailFile, mail);
    } catch (const std::exception& e) {
        out.error = e.what();
        return out;
    }
    out.written = true;
    out.message = *mailFile;
    return out;
}

}  // namespace team
