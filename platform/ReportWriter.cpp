/*
 * Builds report lines in memory and turns them into file text and back. The printing calls return
 * the writer, so prints, tabs and line ends chain on one shared current line; takeLines hands over
 * the finished lines and leaves the writer empty for another report. The file functions convert
 * whole reports, while the width helpers cut or pad single fields.
 */
#include "platform/ReportWriter.h"

#include <algorithm>

#include "platform/Text1252.h"

namespace platform {

ReportWriter& ReportWriter::print(std::string_view text) {
    current_.append(text);
    open_ = true;
    return *this;
}

ReportWriter& ReportWriter::tab(int column) {
    column = std::max(column, 1);
    // Ending the line here also keeps the subtraction below from wrapping under zero. With 5
    // characters held, tab(6) adds no blanks and tab(5) starts a new line with 4.
    if (static_cast<int>(current_.size()) >= column) endLine();
    current_.append(static_cast<std::size_t>(column - 1) - current_.size(), ' ');
    open_ = true;
    return *this;
}

ReportWriter& ReportWriter::endLine() {
    lines_.push_back(std::move(current_));
    current_.clear();
    open_ = false;
    return *this;
}

ReportWriter& ReportWriter::line(std::string_view text) { return print(text).endLine(); }

std::vector<std::string> ReportWriter::takeLines() {
    if (open_) endLine();
    std::vector<std::string> out = std::move(lines_);
    lines_.clear();
    return out;
}

std::string ReportFileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) {
        text += cp1252ToUtf8(l);
        text += "\r\n";
    }
    return text;
}

std::vector<std::string> ReportFileLines(std::string_view text) {
    const std::string record = anyToCp1252(std::string(text));
    std::vector<std::string> lines;
    std::string current;
    bool open = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (c == '\n' || c == '\r') {
            // CR LF is one line end, so "a\r\nb" gives two lines without an empty one between.
            if (c == '\r' && i + 1 < record.size() && record[i + 1] == '\n') ++i;
            lines.push_back(std::move(current));
            current.clear();
            open = false;
        } else {
            current += c;
            open = true;
        }
    }
    if (open) lines.push_back(std::move(current));
    return lines;
}

std::string Spaces(int count) { return std::string(static_cast<std::size_t>(std::max(count, 0)), ' '); }

std::string Left(const std::string& s, int count) {
    return s.substr(0, static_cast<std::size_t>(std::max(count, 0)));
}

std::string Right(const std::string& s, int count) {
    // A negative count becomes 0 before the cast, which would otherwise make it huge.
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    return n >= s.size() ? s : s.substr(s.size() - n);
}

std::string Fixed(const std::string& s, int width) { return Left(s + Spaces(width), width); }

std::string RightAligned(const std::string& s, int width) { return Right(Spaces(width) + s, width); }

}  // namespace platform
