#pragma once
// An e-mail message as a ".eml" file (internet message format, MIME): the default mail program
// opens it as a message ready to send. This takes the place of sending through a mail session.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Subject, text and addresses are record text (Windows-1252); the message says them in UTF-8,
// the subject and attachment name encoded for mail headers.
struct MailMessage {
    std::vector<std::string> to;  // addresses
    std::string subject;
    std::string text;                  // the note text, lines ending CR LF
    std::filesystem::path attachment;  // one attached file; empty for none
    std::string attachmentType = "application/zip";
};

// The message in internet message format: headers, the text part and the attachment in base64.
// Throws std::runtime_error naming the attachment when it cannot be read.
std::string ComposeMail(const MailMessage& message);

// A header value as mail headers carry it: plain ASCII as it is, anything else as UTF-8
// encoded words ("=?UTF-8?B?...?="), each within the 75 characters a word may take.
std::string EncodeMailHeaderText(const std::string& recordText);

// Writes the message to `file` (replacing it). Throws std::runtime_error on failure.
void WriteMailFile(const std::filesystem::path& file, const MailMessage& message);

}  // namespace platform
