/*
 * Turns a team's identity and look into a fixed-layout mod file and back, and applies such files
 * to teams. Creating runs from the loaded team through ModFromTeam and ModFileName to
 * WriteTeamModFile; importing lists a folder, picks files by the city at the start of their names,
 * checks the decoded record against the team and hands it to ApplyModToTeam. The file name is
 * therefore part of the format: its padded city column is what the import matches on. Teams are
 * worked on in place in the league's tables, so each must be loaded before it is read and saved
 * after it is changed.
 */
#include "tools/mods/TeamMods.h"

#include <algorithm>
#include <cstdlib>

#include "core/ExchangeSort.h"
#include "core/teamload/SaveTeam.h"
#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "tools/dev/TeamSide.h"

namespace tools {

namespace {

// The one description of the byte layout, run with Put to write and Get to read, so both
// directions agree on every offset. Each offset is the previous one plus its width: the logo at
// 117 is 40 wide, so the road uniform starts at 157. Moving or resizing a field changes the
// meaning of existing mod files.
template <class Io, class Mod>
void mapMod(Io& io, Mod& m) {
    io.text(0, 15, m.CityName);
    io.text(15, 15, m.Nickname);
    io.text(30, 3, m.Abbreviation);
    io.field(33, m.FirstYear);
    io.field(35, m.LastYear);
    // Three codes of 3 bytes each, at 37, 40 and 43.
    for (std::size_t k = 0; k < 3; ++k) io.text(37 + 3 * k, 3, m.AkaAbbreviations[k]);
    io.field(46, m.HomeTextColor);
    io.field(50, m.HomeBackColor);
    io.field(54, m.RoadTextColor);
    io.field(58, m.RoadBackColor);
    io.field(62, m.ThirdColor);
    io.text(66, 50, m.TeamFont);
    io.field(116, m.ReservedByte);
    io.text(117, 40, m.LogoFile);
    io.text(157, 30, m.RoadUniformFile);
    io.text(187, 30, m.HomeUniformFile);
    io.text(217, 30, m.CoachPhotoFile);
    io.text(247, 40, m.HomeGoalSound);
    io.text(287, 40, m.HorizontalRinkFile);
    io.text(327, 40, m.VerticalRinkFile);
    // The fields end at 407; the 40 bytes from there to kWritten are not mapped, so reading
    // ignores them.
    io.text(367, 40, m.ArenaFile);
}

// The overload is picked by the member's type in TeamModRecord, so changing that type also changes
// how many bytes are written here and read in Get.
struct Put {
    std::uint8_t* p;
    void field(std::size_t off, std::uint8_t v) const { platform::putByte(p, off, v); }
    void field(std::size_t off, std::int16_t v) const { platform::putI16(p, off, v); }
    void field(std::size_t off, std::int32_t v) const { platform::putI32(p, off, v); }
    void text(std::size_t off, std::size_t width, const std::string& v) const {
        platform::putText(p, off, width, v);
    }
};
// Reads through a bare pointer without a length; DecodeTeamMod checks the size before using it.
struct Get {
    const std::uint8_t* p;
    void field(std::size_t off, std::uint8_t& v) const { v = platform::getByte(p, off); }
    void field(std::size_t off, std::int16_t& v) const { v = platform::getI16(p, off); }
    void field(std::size_t off, std::int32_t& v) const { v = platform::getI32(p, off); }
    void text(std::size_t off, std::size_t width, std::string& v) const {
        v = platform::getText(p, off, width);
    }
};

// Only pads: a string already at or over the width comes back whole, so callers that need a fixed
// column cut it first.
std::string padRight(std::string s, std::size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

// Refuses two dots in a row anywhere in the name, not just as a path step, so "a..b.jpg" is turned
// down as well.
bool bareName(const std::string& name) {
    return platform::isBareFileName(name) && name.find("..") == std::string::npos;
}

}  // namespace

// The buffer starts as zeros, which is what leaves the unmapped tail zero.
platform::Bytes EncodeTeamMod(const TeamModRecord& mod) {
    platform::Bytes out(TeamModRecord::kWritten, 0);
    Put put{out.data()};
    mapMod(put, mod);
    return out;
}

std::optional<TeamModRecord> DecodeTeamMod(const platform::Bytes& bytes) {
    if (bytes.size() < TeamModRecord::kWritten) return std::nullopt;
    TeamModRecord mod;
    Get get{bytes.data()};
    mapMod(get, mod);
    return mod;
}

// Reads the old content first so that only the leading field bytes are replaced.
bool WriteTeamModFile(const std::filesystem::path& file, const TeamModRecord& mod, std::string& error) {
    try {
        bool existed = false;
        platform::Bytes bytes = platform::readWholeFile(file, &existed);
        if (!existed) bytes.assign(TeamModRecord::kLength, 0);
        // An existing file that is too short grows just to the 447 field bytes; the full record
        // length is given to new files only.
        if (bytes.size() < TeamModRecord::kWritten) bytes.resize(TeamModRecord::kWritten, 0);
        const platform::Bytes fields = EncodeTeamMod(mod);
        std::copy(fields.begin(), fields.end(), bytes.begin());
        platform::writeFileAtomic(file, bytes);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// A read error also ends as nullopt, so callers cannot tell an unreadable file from a missing or
// short one.
std::optional<TeamModRecord> ReadTeamModFile(const std::filesystem::path& file) {
    try {
        bool existed = false;
        const platform::Bytes bytes = platform::readWholeFile(file, &existed);
        if (!existed) return std::nullopt;
        return DecodeTeamMod(bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Keeps the last four digits: 1987 becomes "00001987" and then "1987", while 12345 gives "2345".
std::string ModFirstYearText(int year) {
    const std::string s = "0000" + std::to_string(year);
    return s.substr(s.size() - 4);
}

// Fills up with nines on the right, so 50 gives "5099"; a longer number keeps its first four
// digits, 12345 giving "1234".
std::string ModLastYearText(int year) { return (std::to_string(year) + "9999").substr(0, 4); }

// City "Boston", "BOS", 1970 to 1979 and "Home" give "Boston", 14 spaces of padding, then " BOS
// 1970-1979 Home.HKM". The padding keeps the abbreviation out of the first 15 characters, which
// IsModCandidate compares. An empty description leaves a space before ".HKM".
std::string ModFileName(const std::string& city, const std::string& abbreviation, int firstYear, int lastYear,
                        const std::string& description) {
    const std::string name =
        padRight(city.substr(0, std::min<std::size_t>(city.size(), 20)), 20) + " " +
        padRight(abbreviation.substr(0, std::min<std::size_t>(abbreviation.size(), 3)), 3) + " " +
        ModFirstYearText(firstYear) + "-" + ModLastYearText(lastYear) + " " +
        platform::TrimSpaces(description) + ".HKM";
    return platform::TrimSpaces(name);
}

// Reading stops at the first character that is not a digit, so "1987-88" gives 1987. "+7" gives 7,
// and a negative number gives 0.
int ModYearFromText(const std::string& text) {
    const std::string t = platform::TrimSpaces(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    long value = 0;
    bool digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        digits = true;
        // Further digits are skipped once the value reaches 100000, so a long run cannot overflow:
        // "123456789" stops at 123456 and is then cut to 9999.
        if (value < 100000) value = value * 10 + (t[i] - '0');
        ++i;
    }
    if (!digits) return 0;
    if (negative) return 0;
    return static_cast<int>(std::min<long>(value, 9999));
}

// Since at most 15 characters of the name are compared, a trimmed city longer than that matches no
// file.
bool IsModCandidate(const std::string& fileName, const std::string& teamCity) {
    return platform::TrimSpaces(fileName.substr(0, std::min<std::size_t>(fileName.size(), 15))) ==
           platform::TrimSpaces(teamCity);
}

std::vector<std::string> ListModFiles(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const std::string& n : platform::folderEntryNames(folder)) {
        if (n.size() < 4 || platform::asciiLower(n.substr(n.size() - 4)) != ".hkm") continue;
        std::error_code ec;
        // Tested with the name as found on disk, before it is turned into record text; an error
        // here just drops the entry.
        if (!std::filesystem::is_regular_file(folder / n, ec)) continue;
        out.push_back(platform::recordTextOfFileName(n));
    }
    // Letter case is ignored, so names differing only in case have no fixed order between them.
    // ImportTeamMods applies mods in this order.
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return platform::asciiLower(a) < platform::asciiLower(b);
    });
    return out;
}

std::optional<std::filesystem::path> ModFilePath(const std::filesystem::path& folder,
                                                 const std::string& name) {
    return platform::joinRecordName(folder, name);
}

// The years are narrowed to 16 bits; the 0..9999 that ModYearFromText returns fits.
TeamModRecord ModFromTeam(const core::TeamRecord& team, const core::GamePlanRecord& plan, int firstYear,
                          int lastYear) {
    TeamModRecord m;
    m.CityName = team.City;
    m.Nickname = team.Nickname;
    m.Abbreviation = team.Abbreviation;
    m.FirstYear = static_cast<std::int16_t>(firstYear);
    m.LastYear = static_cast<std::int16_t>(lastYear);
    m.AkaAbbreviations = team.AlsoKnownAs;
    m.HomeTextColor = team.HomeForeColor;
    m.HomeBackColor = team.HomeBackColor;
    m.RoadTextColor = team.RoadForeColor;
    m.RoadBackColor = team.RoadBackColor;
    m.ThirdColor = team.ThirdColor;
    m.TeamFont = plan.TeamFont;
    m.LogoFile = team.LogoFile;
    // Index 0 is the road uniform and index 1 the home one, as in ApplyModToTeam.
    m.RoadUniformFile = team.UniformFiles[0];
    m.HomeUniformFile = team.UniformFiles[1];
    m.CoachPhotoFile = team.CoachPhotoFile;
    m.HomeGoalSound = team.GoalSoundFile;
    m.HorizontalRinkFile = team.HorizontalIceFile;
    m.VerticalRinkFile = team.VerticalIceFile;
    m.ArenaFile = team.ArenaPhotoFile;
    // Fields are narrower than the team's: only their first characters are kept.
    return *DecodeTeamMod(EncodeTeamMod(m));
}

bool ModPictureFound(const std::filesystem::path& folder, const std::string& name) {
    platform::PhotoFileRule rule;
    rule.minBytes = 10;
    rule.kinds = platform::kAllPictures;
    return bareName(platform::TrimSpaces(name)) && platform::FindPhotoFile(folder, name, rule).has_value();
}

// The name must already carry its extension. A failed size query counts as not found.
bool ModSoundFound(const std::filesystem::path& folder, const std::string& name) {
    const std::string n = platform::TrimSpaces(name);
    if (!bareName(n)) return false;
    const std::filesystem::path p = platform::findInFolder(folder, n);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return false;
    const auto size = std::filesystem::file_size(p, ec);
    return !ec && size >= 10;
}

// Colours, nickname and the other abbreviations are copied outright; media names and the font are
// taken only when found, otherwise the team keeps its old value and an item is added to the
// result. City, abbreviation, third colour and arena photo are not copied. The order of the calls
// below is the order of the items in the returned text.
std::string ApplyModToTeam(const TeamModRecord& mod, core::TeamRecord& team, core::GamePlanRecord& plan,
                           const ModMediaFolders& folders, const FontTest& fontUsable) {
    std::string missing;
    auto item = [&](const std::string& name) { missing += " *" + name + "* "; };
    team.HomeForeColor = mod.HomeTextColor;
    team.HomeBackColor = mod.HomeBackColor;
    team.RoadForeColor = mod.RoadTextColor;
    team.RoadBackColor = mod.RoadBackColor;
    team.Nickname = mod.Nickname;
    team.AlsoKnownAs = mod.AkaAbbreviations;
    // Rinks are reported without their names, so two missing rinks read " *Rink*  *Rink* ".
    auto picture = [&](const std::string& field, const std::filesystem::path& folder, std::string& target,
                       bool rink) {
        const std::string name = platform::TrimSpaces(field);
        if (ModPictureFound(folder, name))
            target = name;
        else if (rink)
            missing += " *Rink* ";
        else
            item(name);
    };
    picture(mod.LogoFile, folders.Logos, team.LogoFile, false);
    picture(mod.HomeUniformFile, folders.Uniforms, team.UniformFiles[1], false);
    picture(mod.CoachPhotoFile, folders.Photos, team.CoachPhotoFile, false);
    picture(mod.RoadUniformFile, folders.Uniforms, team.UniformFiles[0], false);
    const std::string sound = platform::TrimSpaces(mod.HomeGoalSound);
    // The extension is added for the look-up only; the team stores the name without it.
    if (ModSoundFound(folders.Sounds, sound + ".wav"))
        team.GoalSoundFile = sound;
    else
        item(sound);
    const std::string font = platform::TrimSpaces(mod.TeamFont);
    // An empty `fontUsable` makes the font count as missing. The test sees the whole name, and
    // only then is it cut to 30 characters.
    if (fontUsable && fontUsable(font))
        plan.TeamFont = font.substr(0, std::min<std::size_t>(font.size(), 30));
    else
        item(font);
    picture(mod.VerticalRinkFile, folders.Rinks, team.VerticalIceFile, true);
    picture(mod.HorizontalRinkFile, folders.Rinks, team.HorizontalIceFile, true);
    return missing;
}

std::vector<int> ModTeamRows(const core::TeamTable& teams) {
    std::vector<int> rows;
    for (int t = 1; t <= core::kMaxTeams && t < static_cast<int>(teams.size()); ++t)
        if (teams[static_cast<std::size_t>(t)].Active == 1) rows.push_back(t);
    // Padding makes a short name compare as if followed by spaces.
    auto key = [&](int t) { return padRight(teams[static_cast<std::size_t>(t)].City, 20); };
    // The lists' own exchange sort, so teams of one city name stand as its swaps leave them.
    core::exchangeSort(rows, [&](int earlier, int later) {
        // True asks for a swap: the later row's key is strictly smaller, so equal names are not
        // swapped. Comparing as unsigned puts accented characters after plain letters instead of
        // before them.
        const std::string ka = key(later), kb = key(earlier);
        return std::lexicographical_compare(ka.begin(), ka.end(), kb.begin(), kb.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
    return rows;
}

// Teams are loaded but not saved, and a failure is noted and the loop moves on to the next team.
// The same two years go into the record and into the file name.
std::vector<std::string> CreateTeamMods(const TeamToolTarget& target, const std::vector<int>& teams,
                                        const std::filesystem::path& folder, const ModCreateOptions& options,
                                        std::vector<std::string>& failed) {
    std::vector<std::string> written;
    detail::TeamSide side(target);
    for (int t : teams) {
        side.loadTeam(t);
        const core::TeamRecord& team = target.League.Teams[static_cast<std::size_t>(t)];
        const core::GamePlanRecord& plan = target.League.Plans[static_cast<std::size_t>(t)];
        int first = team.SeasonYear, last = team.SeasonYear;
        if (!options.TeamYear) {
            first = ModYearFromText(options.FirstYearText);
            last = ModYearFromText(options.LastYearText);
        }
        const TeamModRecord mod = ModFromTeam(team, plan, first, last);
        const std::string name = ModFileName(team.City, team.Abbreviation, first, last, options.Description);
        if (!bareName(name)) {
            failed.push_back(platform::TrimSpaces(team.City) + ": \"" + name + "\" cannot be a file name");
            continue;
        }
        std::string error;
        const auto file = ModFilePath(folder, name);
        // When there is no path, the write is skipped and `error` is still empty, so the reason is
        // filled in below.
        if (!file || !WriteTeamModFile(*file, mod, error)) {
            if (!file) error = "\"" + name + "\" cannot be a file name";
            failed.push_back(platform::TrimSpaces(team.City) + ": " + error);
            continue;
        }
        written.push_back(name);
    }
    return written;
}

// Neither city nor match rules are checked, so any mod can be put on any team. The team is saved
// even when items are missing.
std::string AssignTeamMod(const TeamToolTarget& target, int team, const TeamModRecord& mod,
                          const ModMediaFolders& media, const FontTest& fontUsable) {
    detail::TeamSide side(target);
    side.loadTeam(team);
    const std::string missing =
        ApplyModToTeam(mod, target.League.Teams[static_cast<std::size_t>(team)],
                       target.League.Plans[static_cast<std::size_t>(team)], media, fontUsable);
    core::SaveTeam(side.load);
    return missing;
}

// Every accepted mod is applied, not just the first: a later file overwrites an earlier one, and
// where its media are missing the earlier value stays. The folder is listed once, before the first
// team.
std::vector<std::string> ImportTeamMods(const TeamToolTarget& target, const std::vector<int>& teams,
                                        const std::filesystem::path& folder, const ModMatchRules& rules,
                                        const ModMediaFolders& media, const FontTest& fontUsable) {
    std::vector<std::string> report{"HKM MOD Import Summary", ""};
    const std::vector<std::string> files = ListModFiles(folder);
    detail::TeamSide side(target);
    for (int t : teams) {
        side.loadTeam(t);
        core::TeamRecord& team = target.League.Teams[static_cast<std::size_t>(t)];
        core::GamePlanRecord& plan = target.League.Plans[static_cast<std::size_t>(t)];
        const std::string city = platform::TrimSpaces(team.City);
        int found = 0;
        std::string missing;
        for (const std::string& file : files) {
            if (!IsModCandidate(file, team.City)) continue;
            const auto path = ModFilePath(folder, file);
            const std::optional<TeamModRecord> mod = path ? ReadTeamModFile(*path) : std::nullopt;
            bool accepted = mod.has_value();
            // Each rule tests `accepted` first, which also keeps an empty `mod` from being
            // dereferenced.
            if (accepted && rules.Abbreviation &&
                platform::AsciiUpper(platform::TrimSpaces(team.Abbreviation)) !=
                    platform::AsciiUpper(platform::TrimSpaces(mod->Abbreviation)))
                accepted = false;
            if (accepted && rules.Nickname &&
                platform::AsciiUpper(platform::TrimSpaces(team.Nickname)) !=
                    platform::AsciiUpper(platform::TrimSpaces(mod->Nickname)))
                accepted = false;
            // Both ends count: a 1985 team takes a mod for 1980-1985 but not one for 1986-1990.
            if (accepted && rules.Year &&
                (team.SeasonYear < mod->FirstYear || team.SeasonYear > mod->LastYear))
                accepted = false;
            if (accepted) {
                ++found;
                missing += ApplyModToTeam(*mod, team, plan, media, fontUsable);
            }
            // These lines are added per candidate file with the count so far, so two accepted
            // files give "1 file found" and then "2 files found", and a team without candidates
            // gets no line.
            report.emplace_back();
            if (found == 0)
                report.push_back(city + ": No files found");
            else
                report.push_back(city + ": " + std::to_string(found) +
                                 (found == 1 ? " file found" : " files found"));
        }
        // Items from all applied mods are gathered into one line, so a name missing in two of them
        // appears twice.
        if (!missing.empty()) report.push_back(city + " missing files: " + missing);
        core::SaveTeam(side.load);
    }
    return report;
}

}  // namespace tools
