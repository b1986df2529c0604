#pragma once
// The small text files of the program (data-root file, recent leagues, edition stamps,
// status file): a statement per line ended by CR LF, its items separated by commas, a text
// item in double quotes and a number bare. They are read back one item at a time, the
// quotes removed, whatever the line breaks.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {

class DelimitedWriter {
public:
    // A text item in double quotes; a quote inside it is doubled so it reads back whole.
    DelimitedWriter& text(const std::string& item);
    // A whole number, written bare.
    DelimitedWriter& number(long long value);
    // Ends the statement with CR LF.
    DelimitedWriter& endStatement();

    const std::string& str() const { return out_; }
    // Replaces the file atomically; throws platform::FileError naming the file.
    void save(const std::filesystem::path& file) const;

private:
    void separate();

    std::string out_;
    bool statementOpen_ = false;
};

class DelimitedReader {
public:
    explicit DelimitedReader(std::string content) : content_(std::move(content)) {}
    // The whole file; a missing file reads as empty (and sets *existed to false).
    // Throws platform::FileError naming the file when it exists but cannot be read.
    static DelimitedReader fromFile(const std::filesystem::path& file, bool* existed = nullptr);

    // True when no item is left (only blanks remain on the current line at the end).
    bool atEnd() const;
    // The next item, its quotes removed (a bare item is trimmed of trailing blanks);
    // nullopt at the end. An empty line gives one empty item.
    std::optional<std::string> next();

private:
    void skipBlanks();
    void skipSeparator();

    std::string content_;
    std::size_t pos_ = 0;
};

// Every item of a text, in order.
std::vector<std::string> ReadDelimitedItems(const std::string& content);

}  // namespace core
