#pragma once
// Report kinds and which of a report's lines stand out. The viewer shows header rows in reverse
// video; the printer prints its emphasised lines bold (and underlined). Both read the same rules
// of words a line ends or begins with, per kind, but print leaves out a few of them.
#include <string>

namespace reports {

// The box kinds are exactly "BOX" and "BOXSCORE".
bool IsBoxKind(const std::string& reportKind);
// The router and the scrolling handlers treat every kind beginning "BOX" as a box score.
bool BeginsWithBox(const std::string& reportKind);

enum class RowStyle { Plain, Header, HeaderUnderlined };

// The viewer's style of line `lineNumber` (1-based) of a report of `reportKind`: line 1 is always
// a header row, then the kind's rules may add to it.
RowStyle ViewerRowStyle(const std::string& reportKind, int lineNumber, const std::string& line);

struct PrintEmphasis {
    bool bold = false;
    bool underline = false;
    bool operator==(const PrintEmphasis&) const = default;
};

// The printed emphasis of a line: the kind's rules without the viewer's line-1 rule, except that
// "DATABASE" underlines and bolds only its first line and "RECORDS" and "LEADERS" bold theirs.
PrintEmphasis PrintLineEmphasis(const std::string& reportKind, int lineNumber, const std::string& line);

}  // namespace reports
