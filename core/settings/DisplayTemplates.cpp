/*
 * Reads, writes and builds the table of rink templates, each placing two groups of skaters around
 * a puck carrier. A load takes the program folder's file, swaps in a factory set when that file is
 * too short, and unpacks each 300-byte slot into a table numbered from 1. A save writes the kept
 * templates in a fixed grouping and then loads the file again, so memory and file share one
 * numbering. The factory set is computed here from lanes and depths, and goes through the same
 * record packing as a save.
 */
#include "core/settings/DisplayTemplates.h"

#include <algorithm>

#include "core/settings/ProgramFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace fs = std::filesystem;

namespace {

// The zones a save keeps, in file order. Shooter and Other are absent, so templates with those
// boxes are dropped. BuildFactoryDisplayTemplates appends its groups in this same order.
constexpr TemplateBox kPlayBoxOrder[3] = {TemplateBox::Offense, TemplateBox::Neutral, TemplateBox::Defense};
// Indexed by the numeric value of TemplateBox, so the words must stay in the enum's order. Entry 0
// is the empty word of Other.
constexpr std::string_view kBoxWords[] = {"", "OFFENSE", "NEUTRAL", "DEFENSE", "SHOOTER"};

std::uint8_t digitAt(std::string_view s, std::size_t i) {
    return i < s.size() && s[i] >= '0' && s[i] <= '9' ? static_cast<std::uint8_t>(s[i] - '0')
                                                      : Manpower::kNone;
}

// Int(length / 300 + 0.9) in whole numbers: a last record of at least 30 bytes counts.
std::size_t templateCountFor(std::size_t length) {
    // Adding 270 before the whole division makes 30 bytes the threshold: 329 bytes give 599 / 300
    // = 1 template, 330 give 600 / 300 = 2.
    return (length + DisplayTemplateRecord::kLength - 30) / DisplayTemplateRecord::kLength;
}

// Factory layout, in fractions of the zone picture with the attacked goal at the top.
// Lanes of the places 1 LW, 2 C, 3 RW, 4 LD, 5 RD, and the depth of each offensive spot code
// (1 behind the net, 2 screen, 3 in the slot, 4 mid, 5 out at the line).
constexpr double kLaneX[6] = {0, 0.22, 0.5, 0.78, 0.3, 0.7};
constexpr double kSpotY[6] = {0, 0.08, 0.22, 0.35, 0.5, 0.78};
// Spot code by place, with index 0 unused: wings 4, centre 3, defensemen 5. In the offensive zone
// it also picks the depth; the other two zones only store it as the area code.
constexpr std::uint8_t kUsualSpot[6] = {0, 4, 3, 4, 5, 5};

DisplayTemplateRecord factoryTemplate(TemplateBox playBox, int carrier) {
    DisplayTemplateRecord t{};
    t.TemplateInUse = 1;
    t.PlayBox = playBox;
    t.Manpower = "5-5";
    t.PuckCarrier = static_cast<std::uint8_t>(carrier);
    return t;
}

// Each defender stands between his man and the net, a little toward the middle; the
// carrier's man closes in on him.
void coverAttackers(DisplayTemplateRecord& t, double gap) {
    // Needs the first group and PuckCarrier already set. With a gap of 0.07, an attacker at x
    // 0.22, y 0.5 gets his man at x 0.5 - 0.28 * 0.8 = 0.276, y 0.43, or y 0.465 if he carries the
    // puck. The sixth entry of each array stays 0.
    for (std::size_t p = 0; p < 5; ++p) {
        const double g = static_cast<int>(p + 1) == t.PuckCarrier ? gap / 2 : gap;
        t.SecondGroupX[p] = 0.5 + (t.FirstGroupX[p] - 0.5) * 0.8;
        t.SecondGroupY[p] = std::clamp(t.FirstGroupY[p] - g, 0.04, 0.96);
    }
}

DisplayTemplateRecord offenseTemplate(int carrier, int carrierSpot) {
    DisplayTemplateRecord t = factoryTemplate(TemplateBox::Offense, carrier);
    for (int p = 1; p <= 5; ++p) {
        // Only the carrier's spot varies; the other four keep their usual ones. At spots 1 and 2
        // the distance from the middle is halved, so lane 0.22 becomes 0.36.
        const int spot = p == carrier ? carrierSpot : kUsualSpot[p];
        // Around the net the skaters gather toward the middle.
        const double x = spot <= 2 ? 0.5 + (kLaneX[p] - 0.5) * 0.5 : kLaneX[p];
        t.FirstGroupX[static_cast<std::size_t>(p - 1)] = x;
        t.FirstGroupY[static_cast<std::size_t>(p - 1)] = kSpotY[spot];
        t.PlaceAreas[static_cast<std::size_t>(p - 1)] = static_cast<std::uint8_t>(spot);
    }
    coverAttackers(t, 0.07);
    return t;
}

DisplayTemplateRecord neutralTemplate(int carrier) {
    DisplayTemplateRecord t = factoryTemplate(TemplateBox::Neutral, carrier);
    constexpr double kY[6] = {0, 0.45, 0.55, 0.45, 0.8, 0.8};
    for (int p = 1; p <= 5; ++p) {
        t.FirstGroupX[static_cast<std::size_t>(p - 1)] = kLaneX[p];
        // The carrier stands 0.05 nearer the attacked goal than his place's usual depth: a left
        // defenseman moves from 0.8 to 0.75.
        t.FirstGroupY[static_cast<std::size_t>(p - 1)] = kY[p] - (p == carrier ? 0.05 : 0);
        t.PlaceAreas[static_cast<std::size_t>(p - 1)] = kUsualSpot[p];
    }
    coverAttackers(t, 0.15);
    return t;
}

DisplayTemplateRecord defenseTemplate(int carrier) {
    DisplayTemplateRecord t = factoryTemplate(TemplateBox::Defense, carrier);
    // Two forecheckers: enough for any forecheck count the game asks for.
    t.ForecheckersChoice = 2;
    constexpr double kY[6] = {0, 0.6, 0.65, 0.6, 0.85, 0.85};
    for (int p = 1; p <= 5; ++p) {
        t.FirstGroupX[static_cast<std::size_t>(p - 1)] = kLaneX[p];
        t.FirstGroupY[static_cast<std::size_t>(p - 1)] = kY[p] - (p == carrier ? 0.1 : 0);
        t.PlaceAreas[static_cast<std::size_t>(p - 1)] = kUsualSpot[p];
    }
    coverAttackers(t, 0.12);
    return t;
}

}  // namespace

TemplateBox TemplateBoxFromText(std::string_view text) {
    text = platform::TrimSpacesView(text);
    // The match is exact after trimming, capitals included, so "offense" gives Other.
    for (std::size_t b = 1; b < std::size(kBoxWords); ++b)
        if (kBoxWords[b] == text) return static_cast<TemplateBox>(b);
    return TemplateBox::Other;
}

std::string_view TemplateBoxText(TemplateBox box) {
    const auto b = static_cast<std::size_t>(box);
    return b < std::size(kBoxWords) ? kBoxWords[b] : std::string_view();
}

Manpower::Manpower(std::string_view text) {
    const std::string_view t = platform::TrimSpacesView(text);
    attackers_ = digitAt(t, 0);
    // "5-5" fills both digits. "5" or "5-x" keeps attackers 5 but leaves defenders at kNone, which
    // is what marks the text as not a pair.
    if (t.size() == 3 && t[1] == '-' && attackers_ != kNone) defenders_ = digitAt(t, 2);
    // Keeps the untrimmed text, so Text() returns what was read. For a pair it stays empty, and
    // equality then rests on the two digits.
    if (defenders_ == kNone) other_ = std::string(text);
}

std::string Manpower::Text() const {
    if (!IsPair()) return other_;
    return {static_cast<char>('0' + attackers_), '-', static_cast<char>('0' + defenders_)};
}

std::string DisplayTemplateRecord::PlayBoxCaption() const {
    return PlayBox == TemplateBox::Other ? OtherPlayBox : std::string(TemplateBoxText(PlayBox));
}

void DisplayTemplateRecord::SetPlayBox(std::string_view text) {
    PlayBox = TemplateBoxFromText(text);
    // Clearing the text for a known word keeps an earlier Other text from lingering in the record.
    OtherPlayBox = PlayBox == TemplateBox::Other ? std::string(text) : std::string();
}

const DisplayTemplateRecord& DisplayTemplateSet::at(int index) const {
    static const DisplayTemplateRecord kEmpty{};
    // Both limits are tested because the count and the vector are separate public fields that can
    // disagree. The reference returned for a real template lasts only until the next load replaces
    // the vector.
    if (index < 1 || index > DisplayTemplateCount ||
        static_cast<std::size_t>(index) >= DisplayTemplates.size())
        return kEmpty;
    return DisplayTemplates[static_cast<std::size_t>(index)];
}

platform::Bytes BuildFactoryDisplayTemplates() {
    std::vector<DisplayTemplateRecord> templates;
    // Gives 25 offensive templates, then 5 neutral and 5 defensive ones, 35 in all.
    for (int carrier = 1; carrier <= 5; ++carrier)
        for (int spot = 1; spot <= 5; ++spot) templates.push_back(offenseTemplate(carrier, spot));
    for (int carrier = 1; carrier <= 5; ++carrier) templates.push_back(neutralTemplate(carrier));
    for (int carrier = 1; carrier <= 5; ++carrier) templates.push_back(defenseTemplate(carrier));

    platform::RecordFile file({}, DisplayTemplateRecord::kLength);
    std::size_t r = 0;
    for (const auto& t : templates) file.write(++r, platform::packRecord(t));
    return file.image();
}

void LoadDisplayTemplates(DisplayTemplateSet& set, const fs::path& programFolder,
                          const fs::path& installFolder, std::vector<std::string>* notes) {
    const fs::path path = platform::findInFolder(programFolder, kDisplayTemplatesFileName);
    // The longest file of 10000 templates (a last record under 30 bytes is not counted).
    SetAsideOverlongProgramFile(
        path, std::uintmax_t{kMaxDisplayTemplates} * DisplayTemplateRecord::kLength + 29, notes);
    platform::Bytes image = platform::readWholeFile(path);
    if (image.size() < kDisplayTemplatesMinimumLength) {
        platform::Bytes factory;
        if (!installFolder.empty() &&
            platform::existsInFolder(installFolder, kDisplayTemplatesFactoryFileName))
            factory = platform::readWholeFile(
                platform::findInFolder(installFolder, kDisplayTemplatesFactoryFileName));
        else
            factory = BuildFactoryDisplayTemplates();
        // Without a program folder the factory set is used as it is: an empty folder would be the
        // current one.
        if (!programFolder.empty()) platform::writeFileAtomic(path, factory);
        image = std::move(factory);
    }

    // Must be taken before the image is moved into the record file below.
    const std::size_t count = templateCountFor(image.size());
    if (count > static_cast<std::size_t>(kMaxDisplayTemplates))
        throw platform::FileError(path, "holds " + std::to_string(count) + " display templates; at most " +
                                            std::to_string(kMaxDisplayTemplates) + " can be loaded");

    const platform::RecordFile file(path, DisplayTemplateRecord::kLength, std::move(image));
    // One extra element, because slot 0 stays unused and record r lands at index r.
    std::vector<DisplayTemplateRecord> loaded(count + 1);
    for (std::size_t r = 1; r <= count; ++r)
        loaded[r] = platform::unpackRecord<DisplayTemplateRecord>(file.read(r));
    // The set changes only here, after every step that can throw on a bad file, so a failed load
    // leaves the old table in place.
    set.DisplayTemplates = std::move(loaded);
    set.DisplayTemplateCount = static_cast<int>(count);
}

void SaveDisplayTemplates(DisplayTemplateSet& set, const fs::path& programFolder,
                          const fs::path& installFolder) {
    // Without a program folder (a game played in memory) the edit stays in memory: an empty
    // folder would put the file in whatever directory the program was started from.
    if (programFolder.empty()) return;
    const fs::path path = platform::findInFolder(programFolder, kDisplayTemplatesFileName);
    // The size is cast to int before 1 is subtracted, so an empty vector gives -1 and the loop
    // below does not run, instead of wrapping to a huge number.
    const int last = std::min(set.DisplayTemplateCount, static_cast<int>(set.DisplayTemplates.size()) - 1);

    platform::RecordFile file(path, DisplayTemplateRecord::kLength);
    std::size_t written = 0;
    // One pass over the table per zone and carrier keeps table order within each group without
    // sorting.
    for (const TemplateBox playBox : kPlayBoxOrder) {
        for (int carrier = 1; carrier <= 5; ++carrier) {
            for (int i = 1; i <= last; ++i) {
                const DisplayTemplateRecord& t = set.DisplayTemplates[static_cast<std::size_t>(i)];
                if (t.TemplateInUse != 1 || t.PlayBox != playBox || t.PuckCarrier != carrier) continue;
                // Thrown before save() is reached, so the file on disk has not been touched.
                if (written == static_cast<std::size_t>(kMaxDisplayTemplates))
                    throw platform::FileError(
                        path, "more than " + std::to_string(kMaxDisplayTemplates) +
                                  " display templates cannot be saved; the file is unchanged");
                file.write(++written, platform::packRecord(t));
            }
        }
    }
    file.save();
    // Renumbers the templates in memory to match the file, so indexes held from before the save
    // may now mean other templates. If nothing was kept, the file is under the 100-byte minimum
    // and this load brings in the factory set.
    LoadDisplayTemplates(set, programFolder, installFolder);
}

}  // namespace core
