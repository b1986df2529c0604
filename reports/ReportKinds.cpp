/*
 * Decides which report lines stand out by matching the words at their start or end, under rules
 * picked by the exact report kind. kindRuleStyle holds the rules that viewer and printer share and
 * knows nothing of line numbers. ViewerRowStyle and PrintLineEmphasis build on its result, adding
 * their own line-1 rules and handling "DATABASE" themselves. No state is kept between lines, so
 * they can be styled in any order.
 */
#include "reports/ReportKinds.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/Text.h"

namespace reports {

namespace {

bool kindEndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// substr stops at the end of s, so a line shorter than head simply compares unequal.
bool kindBeginsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

bool endsWithAny(std::string_view s, std::initializer_list<std::string_view> tails) {
    return std::any_of(tails.begin(), tails.end(), [s](std::string_view t) { return kindEndsWith(s, t); });
}

// The last n characters (the whole text when it is shorter).
std::string lastChars(const std::string& s, std::size_t n) {
    return n >= s.size() ? s : s.substr(s.size() - n);
}

// What the kind's own rules make of a line, without the line-1 rules of viewer and printer.
RowStyle kindRuleStyle(const std::string& kind, const std::string& line) {
    // Tail tests that need leading blanks, such as "  T", use right; both would lose them on a
    // line holding nothing else.
    const std::string right = platform::TrimTrailingSpaces(line);
    const std::string both = platform::TrimSpaces(line);
    RowStyle style = RowStyle::Plain;
    // The stronger style wins whatever the order of the rules: HeaderUnderlined replaces anything,
    // Header only replaces Plain.
    auto add = [&style](RowStyle s) {
        if (s == RowStyle::HeaderUnderlined || style == RowStyle::Plain) style = s;
    };
    if (kind == "QUICKLEAGUEREPORT") {
        if (endsWithAny(right, {"Last 10", "All-Star Teams", "Power Rankings", "League Leaders",
                                "MVP Award Standings"}))
            add(RowStyle::HeaderUnderlined);
    } else if (kind == "REALVSREPLAY") {
        if (endsWithAny(both, {"PROD", "Pen%", "SO", "BkS"})) add(RowStyle::HeaderUnderlined);
    } else if (kind == "PLAYERREPORT") {
        if (kindBeginsWith(both, "Ratings") ||
            endsWithAny(both, {"PROD", "Pen%", "SHA", "Fight", "Deflect", "Streak"}))
            add(RowStyle::HeaderUnderlined);
    } else if (kind == "GAMEPLAN") {
        if (kindBeginsWith(both, "Depth") || kindBeginsWith(both, "Rotat")) add(RowStyle::HeaderUnderlined);
    } else if (kind == "TEAMREPORT") {
        // Compares exactly five characters, so "Pct  Avg" with two blanks matches and "Pct Avg"
        // with one does not.
        const std::string last5 = lastChars(right, 5);
        if (last5 == "  Avg" || last5 == "Sport" || last5 == "eturn" || last5 == "  OR%" || last5 == "  FO%")
            add(RowStyle::HeaderUnderlined);
        if (endsWithAny(right, {"Age", "Goal", "Dur", "PSv%", "TkA", "Fights", "Inj Return"}))
            add(RowStyle::HeaderUnderlined);
    } else if (IsBoxKind(kind)) {
        // Finds "SOG" with two characters after it, as in "SOG T"; a longer line ending in "SOG"
        // itself does not match here.
        if (lastChars(right, 5).substr(0, 3) == "SOG") add(RowStyle::HeaderUnderlined);
        if (kindBeginsWith(both, "Shootout")) add(RowStyle::HeaderUnderlined);
        if (endsWithAny(right, {"EV", "TOI", " OL", "Rate", "  T", "Summary"}))
            add(RowStyle::HeaderUnderlined);
        // Tests the untrimmed line because the two leading blanks are part of the match.
        if (kindBeginsWith(line, "  TOTAL")) add(RowStyle::Header);
    } else if (kind == "STANDINGS") {
        if (kindEndsWith(right, "Last 10")) add(RowStyle::HeaderUnderlined);
    } else if (kind == "RECORDS") {
        if (kindEndsWith(platform::AsciiUpper(line), "SEASON)")) add(RowStyle::Header);
        if (endsWithAny(platform::AsciiUpper(both), {"GAME)", "A HALF", "A QUARTER"})) add(RowStyle::Header);
    } else if (kind == "LEADERS") {
        // The title must fill the 16-character window but for blanks: "Scoring Average  Pts"
        // matches, while "Steal Average PG" keeps its "PG" and does not.
        const std::string head = platform::TrimTrailingSpaces(
            platform::AsciiUpper(platform::TrimLeadingSpaces(line).substr(0, 16)));
        if (head == "SCORING AVERAGE" || head == "REBOUND AVERAGE" || head == "ASSIST AVERAGE" ||
            head == "STEAL AVERAGE" || head == "BLOCK AVERAGE")
            add(RowStyle::Header);
    }
    return style;
}

PrintEmphasis emphasisOf(RowStyle style) {
    return {style != RowStyle::Plain, style == RowStyle::HeaderUnderlined};
}

}  // namespace

bool IsBoxKind(const std::string& reportKind) { return reportKind == "BOX" || reportKind == "BOXSCORE"; }

// Unlike IsBoxKind this accepts any longer kind, such as "BOXES"; a kind shorter than three
// characters compares unequal without throwing.
bool BeginsWithBox(const std::string& reportKind) { return reportKind.compare(0, 3, "BOX") == 0; }

RowStyle ViewerRowStyle(const std::string& reportKind, int lineNumber, const std::string& line) {
    RowStyle style = kindRuleStyle(reportKind, line);
    // kindRuleStyle has no branch for this kind, so style is still Plain here.
    if (reportKind == "DATABASE") {
        if (lineNumber == 1 || kindEndsWith(platform::TrimTrailingSpaces(line), "FO%"))
            style = RowStyle::HeaderUnderlined;
    }
    // Only a Plain line is raised, so a first line that the rules underlined keeps its underline.
    if (lineNumber == 1 && style == RowStyle::Plain) style = RowStyle::Header;
    return style;
}

PrintEmphasis PrintLineEmphasis(const std::string& reportKind, int lineNumber, const std::string& line) {
    if (reportKind == "DATABASE") return lineNumber == 1 ? PrintEmphasis{true, true} : PrintEmphasis{};
    // Kinds not listed print without emphasis: "QUICKLEAGUEREPORT" has header rows in the viewer
    // but plain lines on paper.
    static const std::string_view printed[] = {"REALVSREPLAY", "PLAYERREPORT", "GAMEPLAN",
                                               "TEAMREPORT",   "BOXSCORE",     "BOX",
                                               "STANDINGS",    "RECORDS",      "LEADERS"};
    if (std::find(std::begin(printed), std::end(printed), reportKind) == std::end(printed)) return {};
    PrintEmphasis e = emphasisOf(kindRuleStyle(reportKind, line));
    // Sets bold alone; the rules of these two kinds never underline.
    if (lineNumber == 1 && (reportKind == "RECORDS" || reportKind == "LEADERS")) e.bold = true;
    return e;
}

}  // namespace reports
