/*
 * Turns a MailMessage into the text of a mail file and writes it to disk. ComposeMail puts the
 * headers first, then either the bare text or, when an attachment is named, a multipart body
 * holding the text and the file in base64. Subject and body arrive as Windows-1252 and leave as
 * UTF-8; the helpers pass strings along and share no state. WriteMailFile composes the whole
 * message before it opens its target, so an unreadable attachment throws while an existing file is
 * still untouched.
 */
#include "platform/MailMessage.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/Text.h"
#include "platform/Text1252.h"

namespace platform {

namespace {

// Three bytes become four digits; missing bytes count as zero and show as '='. The single byte
// 0x41 gives "QQ==" and a line end. Empty input gives an empty string.
std::string base64(const std::string& bytes) {
    static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t line = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
        const auto b2 = i + 2 < bytes.size() ? static_cast<unsigned char>(bytes[i + 2]) : 0u;
        const unsigned v = (b0 << 16) | (b1 << 8) | b2;
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[v & 63] : '=';
        // Mail lines stay within 76 characters.
        if ((line += 4) == 76) {
            out += "\r\n";
            line = 0;
        }
    }
    // Only an unfinished line is ended here: 57 bytes fill exactly 76 characters and got their
    // line end in the loop. So any non-empty result ends in one CR LF, which the closing boundary
    // relies on to start its own line.
    if (line != 0) out += "\r\n";
    return out;
}

// Line breaks and other control characters below 0x20 fail too, so a subject holding one is
// encoded instead of breaking the header.
bool plainAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80 || (c < 0x20 && c != '\t')) return false;
    return true;
}

// The text part with CR LF line ends, in UTF-8, as the part's header says.
std::string textPart(const std::string& text) {
    const std::string utf8 = cp1252ToUtf8(text);
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Looks back in the input, not the output, so an existing CR LF stays single and each LF
        // of a blank line gets its own CR.
        if (utf8[i] == '\n' && (i == 0 || utf8[i - 1] != '\r')) out += '\r';
        out += utf8[i];
    }
    return out;
}

// Ends with the blank line that closes a header block, so the text must follow directly. Testing
// the stored bytes suffices, as ASCII is the same in both encodings.
std::string textPartHeader(const std::string& text) {
    bool sevenBit = true;
    for (unsigned char c : text)
        if (c >= 0x80) sevenBit = false;
    return std::string("Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: ") +
           (sevenBit ? "7bit" : "8bit") + "\r\n\r\n";
}

// A file name (UTF-8) as the attachment's parameters: quoted when plain ASCII, otherwise as
// the extended parameter of RFC 2231 beside an encoded-word form for older readers.
std::string fileParameter(const std::string& key, const std::string& utf8) {
    bool plain = plainAscii(utf8);
    for (char c : utf8)
        if (c == '"' || c == '\\') plain = false;
    // A quote or backslash would need escaping inside the quotes, so such names are
    // percent-encoded as well: a"b.txt becomes a%22b.txt.
    if (plain) return key + "=\"" + utf8 + "\"";
    static const char* kHex = "0123456789ABCDEF";
    std::string pct;
    for (unsigned char c : utf8) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
            c == '-' || c == '_')
            pct += static_cast<char>(c);
        else
            pct += std::string{'%', kHex[c >> 4], kHex[c & 15]};
    }
    return key + "*=UTF-8''" + pct;
}

}  // namespace

std::string EncodeMailHeaderText(const std::string& recordText) {
    if (plainAscii(recordText)) return recordText;
    const std::string utf8 = cp1252ToUtf8(recordText);
    // "=?UTF-8?B?" and "?=" take 12 of a word's 75 characters: 63 base64 characters hold 45 bytes,
    // cut only between characters.
    constexpr std::size_t kBytesPerWord = 45;
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t end = i + platform::Utf8CutPoint(std::string_view(utf8).substr(i), kBytesPerWord);
        std::string word = base64(utf8.substr(i, end - i));
        // 45 bytes make 60 digits, too few for a break inside, so only the final line end needs
        // removing.
        if (word.size() >= 2 && word.compare(word.size() - 2, 2, "\r\n") == 0) word.resize(word.size() - 2);
        // The leading blank continues the header; readers drop it between two encoded words.
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + word + "?=";
        i = end;
    }
    return out;
}

std::string ComposeMail(const MailMessage& m) {
    const std::string boundary = "----=_PelvaneHockey_part";
    std::string to;
    for (const std::string& address : m.to) to += (to.empty() ? "" : ", ") + address;
    std::string out;
    out += "To: " + to + "\r\n";
    out += "Subject: " + EncodeMailHeaderText(m.subject) + "\r\n";
    out += "X-Unsent: 1\r\n";  // mail programs open the file as a message to send
    out += "MIME-Version: 1.0\r\n";
    if (m.attachment.empty()) {
        // Without an attachment these lines finish the message's own headers.
        out += textPartHeader(m.text);
        out += textPart(m.text) + "\r\n";
        return out;
    }
    std::ifstream in(m.attachment, std::ios::binary);
    if (!in) throw std::runtime_error("The attachment " + m.attachment.string() + " could not be read.");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // File names on disk are UTF-8; one an older version wrote raw is Windows-1252.
    const std::string name = anyToUtf8(m.attachment.filename().string());
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n";
    out += textPartHeader(m.text);
    out += textPart(m.text) + "\r\n";
    out += "--" + boundary + "\r\n";
    out += "Content-Type: " + m.attachmentType + "; " + fileParameter("name", name) + "\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "Content-Disposition: attachment; " + fileParameter("filename", name) + "\r\n\r\n";
    out += base64(bytes);
    out += "--" + boundary + "--\r\n";
    return out;
}

void WriteMailFile(const std::filesystem::path& file, const MailMessage& message) {
    const std::string text = ComposeMail(message);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Flushing here makes a late write error throw; the stream's destructor would swallow it.
    if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush())
        throw std::runtime_error("The message " + file.string() + " could not be written.");
}

}  // namespace platform
