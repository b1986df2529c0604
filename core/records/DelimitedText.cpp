/*
 * Builds and parses comma-separated statements held in one string. The writer appends items to
 * out_, with statementOpen_ telling whether a comma must come first, and save hands the finished
 * text to the platform layer. The reader moves pos_ forward through content_: next skips blanks,
 * takes one item and steps over one separator, so the following call starts at the next item.
 */
#include "core/records/DelimitedText.h"

#include <string>

#include "platform/RecordFile.h"

namespace core {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

void DelimitedWriter::separate() {
    // The comma goes before an item, not after it, so a statement never ends in one: text("a"),
    // number(5), endStatement() give "a",5 and CR LF.
    if (statementOpen_) out_ += ',';
    statementOpen_ = true;
}

DelimitedWriter& DelimitedWriter::text(const std::string& item) {
    separate();
    out_ += '"';
    for (char c : item) {
        if (c == '"') out_ += '"';
        out_ += c;
    }
    out_ += '"';
    return *this;
}

DelimitedWriter& DelimitedWriter::number(long long value) {
    separate();
    out_ += std::to_string(value);
    return *this;
}

DelimitedWriter& DelimitedWriter::endStatement() {
    out_ += "\r\n";
    statementOpen_ = false;
    return *this;
}

void DelimitedWriter::save(const std::filesystem::path& file) const { platform::writeFileAtomic(file, out_); }

DelimitedReader DelimitedReader::fromFile(const std::filesystem::path& file, bool* existed) {
    platform::Bytes bytes = platform::readWholeFile(file, existed);
    return DelimitedReader(std::string(bytes.begin(), bytes.end()));
}

void DelimitedReader::skipBlanks() {
    while (pos_ < content_.size() && isBlank(content_[pos_])) ++pos_;
}

void DelimitedReader::skipSeparator() {
    if (pos_ >= content_.size()) return;
    const char c = content_[pos_];
    if (c == ',') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        // CR LF counts as one separator; taken as two, it would add an empty item after every
        // line.
        if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
    } else if (c == '\n') {
        ++pos_;
    }
}

bool DelimitedReader::atEnd() const {
    // Looks ahead on a copy of the position, since a const test must not consume blanks.
    std::size_t p = pos_;
    while (p < content_.size() && isBlank(content_[p])) ++p;
    return p >= content_.size();
}

std::optional<std::string> DelimitedReader::next() {
    skipBlanks();
    if (pos_ >= content_.size()) return std::nullopt;

    std::string item;
    if (content_[pos_] == '"') {
        ++pos_;
        while (pos_ < content_.size()) {
            const char c = content_[pos_++];
            if (c != '"') {
                item += c;
            } else if (pos_ < content_.size() && content_[pos_] == '"') {
                // A doubled quote stands for one, so "a""b" reads as a"b; a lone quote closes the
                // item.
                item += '"';
                ++pos_;
            } else {
                break;
            }
        }
        // Anything between the closing quote and the separator is not part of the item.
        while (pos_ < content_.size() && content_[pos_] != ',' && !isLineEnd(content_[pos_])) ++pos_;
    } else {
        while (pos_ < content_.size() && content_[pos_] != ',' && !isLineEnd(content_[pos_]))
            item += content_[pos_++];
        while (!item.empty() && isBlank(item.back())) item.pop_back();
    }
    skipSeparator();
    return item;
}

std::vector<std::string> ReadDelimitedItems(const std::string& content) {
    DelimitedReader reader(content);
    std::vector<std::string> items;
    while (auto item = reader.next()) items.push_back(std::move(*item));
    return items;
}

}  // namespace core
