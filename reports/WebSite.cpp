#include "reports/WebSite.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "reports/ExchangeSort.h"
#include "reports/ReportFile.h"
#include "reports/ReportFiles.h"

namespace reports {

namespace {

constexpr int kTeamSlots = 288;
constexpr int kDivisions = 24;
constexpr int kResultLimit = 100;  // a count above this is a damaged record: printed as 0
// The compact standings show a team's whole stored city and a group's whole name, as the
// standings reports do; the page is preformatted, so the wider column keeps its alignment.
constexpr std::size_t kWebStandingsNameWidth = 20;

std::string padRight(std::string s, std::size_t width) {
    s.resize(std::max(s.size(), width), ' ');
    return s;
}
std::string cutPad(const std::string& s, std::size_t width) {
    std::string t = s.substr(0, std::min(s.size(), width));
    t.resize(width, ' ');
    return t;
}
// The last `width` characters of blanks followed by the text.
std::string lastOf(const std::string& text, std::size_t width) {
    const std::string padded = std::string(width, ' ') + text;
    return padded.substr(padded.size() - width);
}
std::string rightNumber(long long v, std::size_t width) {
    const std::string t = std::to_string(v);
    return t.size() >= width ? t : std::string(width - t.size(), ' ') + t;
}
std::string trimmed(const std::string& s) { return platform::TrimSpaces(s); }
std::string html(const std::string& s) { return htmlText(s); }

// A page as it is written: lines may stay open and be continued by the next write.
class Page {
public:
    void add(const std::string& text) { open_ += text; }
    void line(const std::string& text = {}) {
        lines_.push_back(open_ + text);
        open_.clear();
    }
    std::string text() const {
        std::string out;
        for (const auto& l : lines_) out += l + "\r\n";
        if (!open_.empty()) out += open_ + "\r\n";
        return out;
    }

private:
    std::vector<std::string> lines_;
    std::string open_;
};

// Skeleton lines 1 to 10; `rule` is line 7.
void head(Page& page, const std::string& title, const std::string& heading, bool rule) {
    page.line("<htmL>");
    page.line("<HEAD>");
    page.line("<TITLE>" + html(title) + "</TITLE>");
    page.line("<FONT  COLOR=BLUE>");
    page.line("<H1>" + html(heading) + "</H1>");
    page.line("</FONT>");
    if (rule) page.line("<HR>");
    page.line("<FONT   FACE=COURIER NEW>");
    page.line("<BODY>");
    page.line("<PRE>");
}

void footer(Page& page, const std::string& updated = {}) {
    page.line("</PRE>");
    page.line("</FONT>");
    page.line("<HR>");
    page.line("<ADDRESS>");
    if (!updated.empty()) {
        page.line();
        page.line("           Last Updated:" + updated);
    }
    page.line("</ADDRESS>");
    page.line("</BODY>");
    page.line("</HEAD>");
    page.line("</htmL>");
}

// Report lines whose text after its leading blanks begins "League Le" become red headings.
void leaderHeadings(Page& page, const std::vector<std::string>& lines) {
    for (const auto& l : lines) {
        if (platform::TrimLeadingSpaces(l).rfind("League Le", 0) == 0) {
            page.line("<HR>");
            page.line("<FONT COLOR=RED FACE=ARIAL>");
            page.line("<H2>  " + html(l) + "</H2>");
            page.line("</FONT>");
            page.line();
        } else {
            page.line(html(l));
        }
    }
}

struct Build {
    const core::League& league;
    const WebSiteChoices& choices;
    std::filesystem::path folder;
    WebSiteResult result;
    std::string updated;

    std::string leagueName() const { return trimmed(league.Rules.LeagueRules.LeagueName); }

    void write(const std::string& name, const Page& page) {
        try {
            WriteSavedReport(folder / name, page.text(), SaveAnswer::Output);
            result.written.push_back(name);
        } catch (const std::exception& e) {
            result.failures.push_back("The page " + name + " could not be written: " + e.what());
        }
    }

    // A page's picture, copied beside it under its own name (UTF-8 on disk), so that the site
    // shows it wherever the folder is put. The name to link it by, or "" when there is no
    // picture to show: no name, a name the site cannot take, or no such file (both told).
    std::string copyPicture(const std::string& recordName, const std::filesystem::path& from,
                            const std::string& what) {
        if (trimmed(recordName).empty()) return {};
        const auto name = SitePictureName(recordName);
        if (!name) {
            result.notes.push_back("The " + what + " is left off its page: its file name \"" +
                                   trimmed(recordName) + "\" cannot name a file of the site.");
            return {};
        }
        const auto source = platform::joinRecordName(from, *name);
        std::error_code ec;
        if (from.empty() || !source || !std::filesystem::is_regular_file(*source, ec)) {
            result.notes.push_back("The " + what + " is left off its page: \"" + *name +
                                   "\" is not in the logo folder.");
            return {};
        }
        const std::filesystem::path target = folder / platform::recordTextFileName(*name);
        std::error_code same;
        if (!std::filesystem::equivalent(*source, target, same))
            std::filesystem::copy_file(*source, target, std::filesystem::copy_options::overwrite_existing,
                                       ec);
        if (ec) {
            result.failures.push_back("The picture " + *name + " could not be copied: " + ec.message());
            return {};
        }
        return *name;
    }

    // A report passes through "PVN.txt", as every report of the program does; nullopt (and a
    // failure noted) when the report could not be made or the file written or read.
    std::optional<std::vector<std::string>> throughReportFile(
        const std::string& what, const std::function<std::vector<std::string>()>& make) {
        try {
            if (!make) throw std::runtime_error("no report builder");
            WriteReportFile(league.LeagueFolder, make());
            return ReadReportFile(league.LeagueFolder);
        } catch (const std::exception& e) {
            result.failures.push_back("The " + what + " report could not be made: " + e.what());
            return std::nullopt;
        }
    }
};

const core::TeamRecord* siteTeamAt(const core::TeamTable& teams, int n) {
    return n >= 0 && static_cast<std::size_t>(n) < teams.size() ? &teams[static_cast<std::size_t>(n)]
                                                                : nullptr;
}

std::string siteCityOf(const core::TeamTable& teams, int n) {
    const core::TeamRecord* t = siteTeamAt(teams, n);
    return t ? trimmed(t->City) : std::string();
}

std::string gameLine(const core::TeamTable& teams, int visitor, int visitorScore, int home, int homeScore) {
    return siteCityOf(teams, visitor) + platform::NumText(visitorScore) + " " + siteCityOf(teams, home) +
           platform::NumText(homeScore);
}

// The recent games the front page lists and the box pages publish: newest first, "U" games
// passed over, at most 10 per list step ("All Games" no limit).
std::vector<int> recentGames(const std::vector<core::GameRecord>& played, int gameList) {
    std::vector<int> out;
    const std::size_t limit =
        gameList >= 1 && gameList <= 5 ? static_cast<std::size_t>(10 * gameList) : SIZE_MAX;
    for (std::size_t i = played.size(); i >= 1 && out.size() < limit; --i)
        if (trimmed(played[i - 1].Status) != "U") out.push_back(static_cast<int>(i));
    return out;
}

struct WebTeam {
    int number;
    std::string name;
};

// The teams in city order by the exchange sort (character codes; equal names stay put).
std::vector<WebTeam> teamsByCity(const core::TeamTable& teams, bool trim) {
    std::vector<WebTeam> list;
    for (int n = 1; n <= kTeamSlots; ++n) {
        const core::TeamRecord* t = siteTeamAt(teams, n);
        if (!t || t->Active != 1 || trimmed(t->City).empty()) continue;
        list.push_back({n, trim ? trimmed(t->City) : t->City});
    }
    exchangeSort(
        list, [](const WebTeam& a, const WebTeam& b) { return platform::CompareAsRead(a.name, b.name) > 0; });
    return list;
}

bool hasPlayed(const core::TeamRecord& t) {
    return t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses != 0;
}

std::string teamName(const core::TeamRecord& t) {
    const std::string city = trimmed(t.City), nick = trimmed(t.Nickname);
    return nick != city ? city + " " + nick : city;
}

void frontPage(Build& b, const std::vector<std::string>& standings) {
    Page page;
    head(page, b.leagueName(), b.leagueName(), true);
    page.line("<BASEFONT FACE=COURIER NEW>");
    for (const auto& l : standings) page.line(html(l));
    if (b.choices.Records) {
        page.line("<HR>");
        page.line("<A HREF=");
        page.add("records.htm>League Record Book</A>");
    }
    page.add("       ");
    if (b.choices.Leaders) {
        page.line("<A HREF=");
        page.add("leaders.htm>League Leaders</A>");
    }
    page.add("       ");
    if (b.choices.TeamCompare) {
        page.line("<A HREF=");
        page.add("teamcharts.htm>Team Charts</A><HR>");
    }
    const auto& teams = b.league.Teams;
    if (b.choices.GameList > 0) {
        page.line("<FONT  COLOR=BLUE FACE=ARIAL>");
        page.line("<H1>Recent Games</H1>");
        page.line("</FONT>");
        for (int i : recentGames(b.league.PlayedGames, b.choices.GameList)) {
            const core::GameRecord& g = b.league.PlayedGames[static_cast<std::size_t>(i - 1)];
            const std::string text =
                trimmed(siteCityOf(teams, g.VisitorTeam) + " " + std::to_string(g.VisitorScore) + " " +
                        siteCityOf(teams, g.HomeTeam) + " " + std::to_string(g.HomeScore));
            // A game without a published box score is listed without a link, so that no link
            // of the page leads nowhere.
            if (const auto name = BoxPageName(trimmed(g.BoxFile))) {
                page.line("<A HREF=");
                page.add(*name + ">" + html(text));
                page.line("</A>");
            } else {
                page.line(html(text));
            }
        }
        page.line("<HR>");
    }
    if (b.choices.TeamPages) {
        for (const WebTeam& w : teamsByCity(teams, true)) {
            const core::TeamRecord& t = teams[static_cast<std::size_t>(w.number)];
            std::string text = w.name + " ";
            if (trimmed(t.Nickname) != w.name) text += " " + trimmed(t.Nickname);
            text += "  " + trimmed(t.CoachName);
            page.line("<A HREF=");
            page.line("teampage" + std::to_string(w.number) + ".htm>" + html(text));
            page.line("</A>");
        }
    }
    footer(page, b.updated);
    b.write("index.htm", page);
}

}  // namespace

std::string WebUpdateStamp(const std::tm& t) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d %02d:%02d:%02d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

std::optional<std::string> BoxPageName(const std::string& boxFile) {
    if (boxFile.rfind("BOX", 0) != 0 || boxFile.size() < 4 || !platform::isBareFileName(boxFile))
        return std::nullopt;
    // The name goes unquoted into a link and becomes a file of the site: only letters, digits
    // and the dot, dash and underscore of file names, so that no name can close the link, open a
    // tag or reach outside the site's folder.
    const auto plain = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '-' || c == '_';
    };
    if (!std::all_of(boxFile.begin(), boxFile.end(), plain) || boxFile.find("..") != std::string::npos)
        return std::nullopt;
    std::string stem = boxFile.substr(0, boxFile.size() - 4);
    for (char& c : stem)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return stem + ".htm";
}

std::optional<std::string> SitePictureName(const std::string& recordName) {
    std::string name = trimmed(recordName);
    std::replace(name.begin(), name.end(), '\\', '/');
    if (const auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    // The letters of the record's code page beyond ASCII: the accented Latin letters and the few
    // letters of 0x80..0xBF (no symbols, no undefined codes).
    const auto letter = [](unsigned char c) {
        if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
        for (const unsigned char l : {0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F, 0xAA, 0xB5, 0xBA})
            if (c == l) return true;
        return false;
    };
    const auto safe = [&](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
               c == '.' || c == '-' || c == '_' || c == '(' || c == ')' || letter(c);
    };
    if (name.empty() || name.front() == '.' || name.find("..") != std::string::npos ||
        !std::all_of(name.begin(), name.end(), safe))
        return std::nullopt;
    return name;
}

std::vector<std::string> WebStandingsReport(const core::TeamTable& teams, const core::RulesRecord& rules) {
    struct Row {
        int team;
        double fraction;
    };
    std::vector<Row> rows;
    std::array<bool, kDivisions + 1> used{};
    for (int n = 1; n <= kTeamSlots; ++n) {
        const core::TeamRecord* t = siteTeamAt(teams, n);
        if (!t || t->Active != 1) continue;
        const int decided = t->ReplayWins + t->ReplayLosses;
        rows.push_back({n, decided > 0 ? static_cast<double>(t->ReplayWins) / decided : 0});
        used[static_cast<std::size_t>(platform::IntPart(n / 12.0 + 0.999))] = true;
    }
    exchangeSort(rows, [](const Row& a, const Row& b) { return a.fraction < b.fraction; });
    const bool overtimePoint = rules.OvertimeLossPoint == 1;
    std::vector<std::string> out{platform::TrimTrailingSpaces(rules.LeagueName) + " Standings", ""};
    for (int d = 1; d <= kDivisions; ++d) {
        if (!used[static_cast<std::size_t>(d)]) continue;
        out.emplace_back();
        const std::string name =
            platform::TrimLeadingSpaces(rules.DivisionNames[static_cast<std::size_t>(d - 1)]);
        out.push_back(padRight(name.substr(0, std::min(kWebStandingsNameWidth, name.size())),
                               kWebStandingsNameWidth + 1) +
                      (overtimePoint ? " W  L OL  PTS   GF  GA" : " W  L  T  PTS   GF  GA"));
        for (const Row& r : rows) {
            if (platform::IntPart(r.team / 12.0 + 0.999) != d) continue;
            // The corrections work on copies: a damaged record prints as zeros, the team table
            // keeps what it holds.
            const core::TeamRecord& t = teams[static_cast<std::size_t>(r.team)];
            long long w = t.ReplayWins, l = t.ReplayLosses, ties = t.ReplayTies, otl = t.ReplayOvertimeLosses;
            long long gf = t.ReplayGoalsFor(), ga = t.ReplayGoalsAgainst();
            // A streak past 100 (a win after a tie is stored as 100) is damage as well.
            if (l > kResultLimit || w > kResultLimit || t.SeasonCounter1179 > kResultLimit) w = l = 0;
            std::string line = cutPad(t.City, kWebStandingsNameWidth) + rightNumber(w, 3) + rightNumber(l, 3);
            if (otl > kResultLimit || ties > kResultLimit || l > kResultLimit) otl = ties = w = l = 0;
            line += rightNumber(overtimePoint ? otl : ties, 3) + "  ";
            line += rightNumber(2 * w + ties + (overtimePoint ? otl : 0), 3) + " ";
            if (w == 0 && l == 0 && ties == 0 && otl == 0) gf = ga = 0;
            line += rightNumber(gf, 4) + rightNumber(ga, 4);
            out.push_back(line);
        }
    }
    return out;
}

std::vector<std::string> WebTeamChartsReport(const ComparisonGrid& grid) {
    std::vector<std::string> out;
    if (grid.cells.empty()) return out;
    const std::size_t cols = grid.cells.front().size();
    if (cols < 4) return out;
    auto width = [](const std::string& title) -> std::size_t {
        const std::string t = trimmed(title);
        if (t == "AVE" || t == "PTS" || t == "PENATT" || t == "PENGOALS" || t == "AVG") return 7;
        if (t == "Fights") return 8;
        if (t == "OL" || t == "W" || t == "T" || t == "L") return 3;
        if (t == "SOW") return 4;
        return 5;
    };
    std::vector<std::vector<std::string>> rows(grid.cells.begin() + 1, grid.cells.end());
    const std::size_t last = cols - 1;
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        return platform::LeadingNumber(a[last]) > platform::LeadingNumber(b[last]);
    });
    rows.insert(rows.begin(), grid.cells.front());
    for (const auto& row : rows) {
        // The name takes positions 1 to 11, so every row's values start in position 12.
        std::string line = cutPad(trimmed(row[0]), 11);
        for (std::size_t c = 1; c < cols; ++c) {
            if (c == cols - 3 || c == cols - 2) continue;
            line += lastOf(trimmed(row[c]), width(grid.cells.front()[c]));
        }
        out.push_back(line);
    }
    out.emplace_back();
    return out;
}

std::vector<std::string> PrintTeamGrid(const platform::Grid& grid) {
    // The name takes 12 places and a value 5 ("PROD" 7), each widened where a cell of its column
    // would fill it, so that a name and the value after it, or two values, never run together
    // (a name of 12 characters into its position, an FO% of 100.0 after the takeaways).
    std::vector<std::size_t> widths(static_cast<std::size_t>(std::max(grid.cols(), 1)), 0);
    for (int c = 1; c < grid.cols(); ++c) {
        std::size_t& w = widths[static_cast<std::size_t>(c)];
        w = c == 1 ? 12 : platform::AsciiUpper(trimmed(grid.text(0, c))) == "PROD" ? 7 : 5;
        for (int r = 0; r < grid.rows(); ++r) w = std::max(w, trimmed(grid.text(r, c)).size() + 1);
    }
    std::vector<std::string> out;
    for (int r = 0; r < grid.rows(); ++r) {
        std::string line;
        for (int c = 1; c < grid.cols(); ++c) {
            const std::string text = trimmed(grid.text(r, c));
            const std::size_t w = widths[static_cast<std::size_t>(c)];
            line += c == 1 ? cutPad(text, w) : lastOf(text, w);
        }
        out.push_back(line);
    }
    return out;
}

WebSiteResult BuildWebsite(const core::League& league, const WebSiteChoices& choices,
                           const WebSiteReports& reports, const StoredGames& games,
                           const std::string& updated) {
    Build b{league, choices, league.LeagueFolder / kWebsiteFolderName, {}, updated};
    std::error_code ec;
    std::filesystem::create_directories(b.folder, ec);
    if (!std::filesystem::is_directory(b.folder)) {
        b.result.failures.push_back("The folder " + b.folder.string() + " could not be made.");
        return b.result;
    }
    const std::string name = b.leagueName();

    std::vector<std::string> standings;
    if (choices.Standings) {
        if (auto lines = b.throughReportFile(
                "standings", [&] { return WebStandingsReport(league.Teams, league.Rules.LeagueRules); }))
            standings = *lines;
    }
    frontPage(b, standings);

    if (choices.Records) {
        if (auto lines = b.throughReportFile("records", reports.Records)) {
            Page page;
            head(page, name, name + " Records", true);
            page.line("<BASEFONT FACE=COURIER NEW>");
            for (const auto& l : *lines) page.line(html(l));
            footer(page);
            b.write("records.htm", page);
        }
    }
    if (choices.TeamCompare) {
        if (auto lines = b.throughReportFile("team charts", [&] {
                return WebTeamChartsReport(BuildGeneralGrid(league, SelectTeams(0), false, 0));
            })) {
            Page page;
            head(page, name, name + " Team Charts", false);
            page.line("<BASEFONT FACE=COURIER NEW>");
            leaderHeadings(page, *lines);
            footer(page);
            b.write("teamcharts.htm", page);
        }
    }
    if (choices.Leaders) {
        if (auto lines = b.throughReportFile("leaders", [&] {
                std::vector<std::string> all{"   Pelvane Hockey Leader Boards", ""};
                if (!reports.Leaders) throw std::runtime_error("no report builder");
                const auto board = reports.Leaders();
                all.insert(all.end(), board.begin(), board.end());
                return all;
            })) {
            Page page;
            head(page, name, name + " Leaders", false);
            page.line("<BASEFONT FACE=COURIER NEW>");
            leaderHeadings(page, *lines);
            footer(page);
            b.write("leaders.htm", page);
        }
    }
    if (choices.TeamPages) {
        for (const WebTeam& w : teamsByCity(league.Teams, false)) {
            const core::TeamRecord& t = league.Teams[static_cast<std::size_t>(w.number)];
            const auto lines = b.throughReportFile("team " + trimmed(t.City), [&] {
                if (!hasPlayed(t))
                    return std::vector<std::string>{trimmed(t.City) + " has not played any games."};
                if (!reports.TeamStats) throw std::runtime_error("no report builder");
                auto grid = reports.TeamStats(w.number);
                grid.emplace_back();
                grid.emplace_back();
                return grid;
            });
            if (!lines) continue;
            const std::string team = teamName(t);
            const std::string logo =
                b.copyPicture(t.LogoFile, reports.LogoFolder, "logo of " + trimmed(t.City));
            Page page;
            page.line("<htmL>");
            page.line("<HEAD>");
            page.line("<TITLE>" + html(team) + "</TITLE>" +
                      (logo.empty() ? std::string()
                                    : "<IMG SRC=\"" + html(logo) + "\" Align = RIGHT HEIGHT = 100>"));
            page.line("<FONT  COLOR=BLUE>");
            page.line("<H1>" + html(team) + "    </H1></FONT>");
            page.line("<H1>" + html(t.CoachName) + "</H1>");
            page.line("<HR>");
            page.line("<FONT   FACE=COURIER NEW>");
            page.line("<BODY>");
            page.line("<PRE>");
            page.line("<BASEFONT FACE=COURIER NEW COLOR=NAVY>");
            for (const auto& l : *lines) {
                if (platform::TrimLeadingSpaces(l).rfind('.', 0) == 0) {
                    page.line("<HR>");
                    page.line();
                } else {
                    page.line(html(l));
                }
            }
            footer(page);
            b.write("teampage" + std::to_string(w.number) + ".htm", page);
        }
    }
    if (choices.GameList > 0) {
        // The games the front page lists, so that every link of it has its page.
        const auto& played = games.PlayedGames();
        for (int i : recentGames(played, choices.GameList)) {
            const core::GameRecord& game = played[static_cast<std::size_t>(i - 1)];
            const std::string boxFile = trimmed(game.BoxFile);
            const auto pageName = BoxPageName(boxFile);
            if (!pageName) {
                // The user hears which game the site leaves without its box score, and why.
                if (!boxFile.empty())
                    b.result.notes.push_back("The game " +
                                             gameLine(league.Teams, game.VisitorTeam, game.VisitorScore,
                                                      game.HomeTeam, game.HomeScore) +
                                             " is listed without its box score: its box score file name \"" +
                                             boxFile + "\" cannot name a page of the site.");
                continue;
            }
            const auto stored = games.LoadBoxScoreFile(boxFile);
            if (!stored) {
                b.result.failures.push_back("The box score " + boxFile + " could not be read.");
                continue;
            }
            Page page;
            page.line("<htmL>");
            page.line("<HEAD>");
            // Headed with the final as the played games keep it: a shootout's winner one goal up,
            // as the front page's link and the recent games show it.
            page.line("<H1>" +
                      html(gameLine(league.Teams, game.VisitorTeam, game.VisitorScore, game.HomeTeam,
                                    game.HomeScore)) +
                      "</H1>");
            page.line("<HR>");
            page.line("<FONT   FACE=COURIER NEW>");
            page.line("<BODY>");
            page.line("<PRE>");
            page.line("<BASEFONT FACE=COURIER NEW COLOR=NAVY>");
            for (const auto& l : stored->TextLines) page.line(html(l));
            footer(page);
            b.write(*pageName, page);
        }
    }
    return b.result;
}

}  // namespace reports
