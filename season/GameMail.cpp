/*
 * Picks the recipients of a mailing from the address book and builds a message file from a stored
 * game, either with its text box score as the note or with the game attached as a zip. Both
 * compose functions settle the recipients first, so a mailing without any touches no file. The
 * message is written last, once everything it needs is there. Failures come back as an outcome
 * with written false, and standard exceptions from the file work are turned into the same outcome.
 */
#include "season/GameMail.h"

#include <exception>
#include <fstream>

#include "platform/MailMessage.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Zip.h"
#include "season/BoxScoreFile.h"

namespace season {

namespace {

constexpr std::size_t kMaxReportLines = 10000;  // what the report viewer's line store holds

MailOutcome failed() {
    MailOutcome out;
    out.message = kMailFailedMessage;
    return out;
}

}  // namespace

std::vector<std::string> MailRecipients(const core::AddressBookRecord& book, MailKind kind) {
    std::vector<std::string> out;
    // Places count from 1, so element 0 of the member arrays is never read.
    for (int m = 1; m <= core::kAddressBookPlaces; ++m) {
        const auto i = static_cast<std::size_t>(m);
        const bool wanted = kind == MailKind::Members       ? true
                            : kind == MailKind::GameReports ? book.MemberAutoReport[i] == 1
                                                            : book.MemberStatistician[i] == 1;
        // Flags count only when exactly 1; any other value leaves the member out.
        if (book.MemberInUse[i] != 1 || !wanted) continue;
        // Lengths are taken after trimming: " Al " counts 2 and is skipped, "Ann" counts 3 and
        // stays.
        if (platform::TrimSpaces(book.MemberNames[i]).size() <= 2) continue;
        if (platform::TrimSpaces(book.MemberEmails[i]).size() <= 6) continue;
        out.push_back(platform::TrimSpaces(book.MemberEmails[i]));
    }
    return out;
}

std::string GameMailTitle(const std::string& visitorName, int visitorGoals, const std::string& homeName,
                          int homeGoals) {
    // A negative number gets no blank before it, as its minus sign parts it from the name: -1
    // gives "Aaaa-1".
    auto goals = [](int n) { return (n >= 0 ? " " : "") + std::to_string(n); };
    return platform::TrimTrailingSpaces(visitorName) + goals(visitorGoals) + " " +
           platform::TrimTrailingSpaces(homeName) + goals(homeGoals);
}

MailOutcome ComposeBoxScoreMail(const std::filesystem::path& folder, const core::AddressBookRecord& book,
                                const std::string& title, const std::string& boxFileName) {
    try {
        platform::MailMessage mail;
        mail.to = MailRecipients(book, MailKind::GameReports);
        // The default outcome has written false and an empty message, so the caller can tell this
        // from a failure.
        if (mail.to.empty()) return {};
        if (!platform::isBareFileName(boxFileName)) return failed();
        const std::optional<StoredGame> game = LoadBoxScoreFile(folder, boxFileName);
        if (!game || game->TextLines.empty() || game->TextLines.size() > kMaxReportLines) return failed();
        std::string text;
        // The line break goes before each line, so the note opens with an empty line and the last
        // line ends without a break.
        for (const std::string& line : game->TextLines) text += "\r\n" + line;
        mail.subject = title;
        mail.text = text + std::string(12, ' ');
        const auto file = platform::unusedRecordName(folder, title + " box score", ".eml");
        if (!file) return failed();
        platform::WriteMailFile(*file, mail);
        MailOutcome out;
        out.written = true;
        out.file = *file;
        return out;
    } catch (const std::exception&) {
        return failed();
    }
}

MailOutcome ComposeGameDataMail(const std::filesystem::path& folder, const core::AddressBookRecord& book,
                                const std::string& title, const std::string& boxFileName) {
    platform::MailMessage mail;
    mail.to = MailRecipients(book, MailKind::Statistician);
    if (mail.to.empty()) {
        MailOutcome out;
        out.message = kNoStatisticianMessage;
        return out;
    }
    try {
        // Every name is settled before the first copy, so a title that cannot form a file name
        // leaves nothing behind in the folder.
        const auto exchange = platform::joinRecordName(folder, title + ".HKX");
        const auto archive = platform::joinRecordName(folder, title + ".zip");
        const auto messageFile = platform::unusedRecordName(folder, title + " game data", ".eml");
        if (!exchange || !archive || !messageFile || !platform::isBareFileName(boxFileName) ||
            !platform::existsInFolder(folder, boxFileName))
            return failed();
        // The exchange file holds the stored game's four records as they are.
        std::filesystem::copy_file(platform::findInFolder(folder, boxFileName), *exchange,
                                   std::filesystem::copy_options::overwrite_existing);
        std::string zipError;
        if (!platform::ZipSingleFile(*archive, *exchange, zipError)) return failed();
        mail.subject = title + " .HKX game file";
        mail.text = "Attached please find the following .HKX file in zipped format:\r\n" + title + "    ";
        mail.attachment = *archive;
        platform::WriteMailFile(*messageFile, mail);
        MailOutcome out;
        out.written = true;
        out.file = *messageFile;
        return out;
    } catch (const std::exception&) {
        return failed();
    }
}

}  // namespace season
