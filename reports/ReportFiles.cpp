/*
 * Turns report lines into text or HTML content held in memory and puts that content on disk.
 * SaveReportPath settles the file, AsksBeforeOverwrite tells whether a question is due,
 * ReportTextFile or HtmlStatReport builds the content, and WriteSavedReport acts on the answer.
 * The functions share no state, so the caller carries path, content and answer from one to the
 * next.
 */
#include "reports/ReportFiles.h"

#include <system_error>

#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"

namespace reports {

namespace {

constexpr std::uintmax_t kQuestionBytes = 20;  // shorter files are overwritten without asking

bool endsWithNoCase(const std::string& s, const std::string& tail) {
    // The size test comes first because the unsigned subtraction would wrap for a shorter s and
    // make substr throw.
    return s.size() >= tail.size() &&
           platform::AsciiUpper(s.substr(s.size() - tail.size())) == platform::AsciiUpper(tail);
}

}  // namespace

std::string htmlText(const std::string& cp1252) {
    const std::string utf8 = platform::cp1252ToUtf8(cp1252);
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            switch (c) {
                case '&':
                    out += "&amp;";
                    break;
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                case '"':
                    out += "&quot;";
                    break;
                default:
                    out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        // The lead byte gives the number of continuation bytes, each adding six bits. Windows-1252
        // 0xE9 arrives as C3 A9: extra is 1, code starts at 3 and becomes 3 * 64 + 41 = 233,
        // written as "&#233;".
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        unsigned long code = c & (extra == 3 ? 0x07u : extra == 2 ? 0x0Fu : 0x1Fu);
        // The bound keeps a sequence cut off at the end from being read past the string.
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        out += "&#" + std::to_string(code) + ";";
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::filesystem::path SaveReportPath(const std::filesystem::path& folder, const std::string& name,
                                     const std::string& extension) {
    std::string file = platform::TrimSpaces(name);
    if (file.empty()) return {};
    // Added before the bare-name test so that the test sees the final name: "week1" becomes
    // "week1.txt", while "WEEK1.TXT" stays as typed.
    if (!endsWithNoCase(file, extension)) file += extension;
    if (!platform::isBareFileName(file)) return {};
    // The name as typed; a file already there in another spelling is the same file.
    return platform::findInFolder(folder, file);
}

bool AsksBeforeOverwrite(const std::filesystem::path& file) {
    // With an error code a missing file does not throw; ec must be tested before size, which holds
    // no real length after a failure.
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    return !ec && size >= kQuestionBytes;
}

std::string ReportTextFile(const std::vector<std::string>& lines) {
    std::string text;
    // For other programs: UTF-8, which text programs read without being told.
    for (const auto& l : lines) text += platform::cp1252ToUtf8(l) + "\r\n";
    return text;
}

std::string HtmlStatReport(const std::vector<std::string>& lines) {
    std::string page;
    auto put = [&page](const std::string& s) {
        page += s;
        page += "\r\n";
    };
    put("<HTML>");
    put("<HEAD>");
    put("<BASEFONT FACE=COURIER NEW>");
    put("<BODY>");
    put("<PRE>");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        // The index counts hidden lines too, so a hidden first line leaves the page without a bold
        // title.
        if (!l.empty() && l[0] == '.') continue;  // hidden lines
        // Only the title line is bold; the tag closes on its own line.
        put(i == 0 ? "<B>" + htmlText(l) + "</B>" : htmlText(l));
    }
    put("</PRE>");
    put("</BODY>");
    put("</HEAD>");
    put("</HTML>");
    return page;
}

void WriteSavedReport(const std::filesystem::path& file, const std::string& content, SaveAnswer answer) {
    if (answer == SaveAnswer::Cancel) return;
    std::string bytes;
    if (answer == SaveAnswer::Append) {
        bool existed = false;
        const platform::Bytes old = platform::readWholeFile(file, &existed);
        // A file saved by an older version holds Windows-1252: it goes on in UTF-8 whole.
        bytes = platform::anyToUtf8(std::string(old.begin(), old.end()));
        // After old text ending in CR LF these show as two empty lines; otherwise the first only
        // ends its last line.
        bytes += "\r\n\r\n";
    }
    // For Output, bytes is still empty here, so the content alone replaces the file.
    bytes += content;
    platform::writeFileAtomic(file, bytes);
}

}  // namespace reports
