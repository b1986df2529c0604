#include "platform/MailMessage.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace platform {

namespace {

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
    if (line != 0) out += "\r\n";
    return out;
}

// The text part with CR LF line ends; its text is Windows-1252, as the part's charset says.
std::string textPart(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace

std::string ComposeMail(const MailMessage& m) {
    const std::string boundary = "----=_PelvaneHockey_part";
    std::string to;
    for (const std::string& address : m.to) to += (to.empty() ? "" : ", ") + address;
    std::string out;
    out += "To: " + to + "\r\n";
    out += "Subject: " + m.subject + "\r\n";
    out += "X-Unsent: 1\r\n";  // mail programs open the file as a message to send
    out += "MIME-Version: 1.0\r\n";
    if (m.attachment.empty()) {
        out += "Content-Type: text/plain; charset=windows-1252\r\n\r\n";
        out += textPart(m.text) + "\r\n";
        return out;
    }
    std::ifstream in(m.attachment, std::ios::binary);
    if (!in) throw std::runtime_error("The attachment " + m.attachment.string() + " could not be read.");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = m.attachment.filename().string();
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/plain; charset=windows-1252\r\n\r\n";
    out += textPart(m.text) + "\r\n";
    out += "--" + boundary + "\r\n";
    out += "Content-Type: " + m.attachmentType + "; name=\"" + name + "\"\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n\r\n";
    out += base64(bytes);
    out += "--" + boundary + "--\r\n";
    return out;
}

void WriteMailFile(const std::filesystem::path& file, const MailMessage& message) {
    const std::string text = ComposeMail(message);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush())
        throw std::runtime_error("The message " + file.string() + " could not be written.");
}

}  // namespace platform
