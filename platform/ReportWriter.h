#pragma once
// Text reports: lines of fixed-width columns, written into the league's report file "PVN.txt"
// for the report router. The writer follows the line printer the layouts were made for: print
// columns count from 1, and moving to a column the line has already reached continues on the
// next line at that column.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A finished report: its lines and the kind the router and the viewer go by.
struct ReportText {
    std::string kind;
    std::vector<std::string> lines;
};

class ReportWriter {
public:
    // Appends text to the current line.
    ReportWriter& print(std::string_view text);
    // Moves to print column `column` (1-based; below 1 counts as 1). When the line already holds
    // `column` or more characters, the line is ended and the next one starts at that column.
    ReportWriter& tab(int column);
    // Ends the current line (an empty one when nothing was printed).
    ReportWriter& endLine();
    // Prints a whole line.
    ReportWriter& line(std::string_view text = {});

    // The finished lines; an unfinished last line is ended first.
    std::vector<std::string> takeLines();
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    std::string current_;
    bool open_ = false;  // something was printed on the current line
};

// The report file's text: each line (record text, laid out by characters) in UTF-8, ended by
// CR LF, so the columns still line up in any program that opens the file.
std::string ReportFileText(const std::vector<std::string>& lines);
// The report file's lines as record text again (CR LF or LF endings). A file that is not valid
// UTF-8 was written by an older version in Windows-1252 and is read as that.
std::vector<std::string> ReportFileLines(std::string_view text);

// Text helpers of the layouts (texts are Windows-1252, one byte a character); trimming is
// platform/Text.h's.
std::string Spaces(int count);
std::string Left(const std::string& s, int count);   // the first `count` characters
std::string Right(const std::string& s, int count);  // the last `count` characters
// A text at a fixed width: cut, or padded with blanks on the right.
std::string Fixed(const std::string& s, int width);
// Right-aligned in a fixed width: padded on the left, the rightmost characters kept.
std::string RightAligned(const std::string& s, int width);

}  // namespace platform
