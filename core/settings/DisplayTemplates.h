#pragma once
// The rink view's situation templates ("HkDisplay.dat" in the program folder): for a zone of
// the ice, a manpower situation and the puck carrier's place, where each skater marker stands,
// as fractions of the rink picture. Shared by all leagues; the program ships a factory copy
// "HkDisplay" that replaces a missing or nearly empty file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Bytes.h"

namespace core {

// The zone of the ice a template is drawn for, read once from its stored word. "SHOOTER" is
// an older word the editor still shows as an offensive template; a save keeps only the first
// three. Other is any other text, kept as it was read.
enum class TemplateBox : std::uint8_t { Other, Offense, Neutral, Defense, Shooter };

// The box a stored word names; blanks at either end do not count.
TemplateBox TemplateBoxFromText(std::string_view text);
// The stored word of a box; empty for Other.
std::string_view TemplateBoxText(TemplateBox box);

// A template's manpower ("5-5": skaters of the side with the puck, a dash, skaters of the other
// side), read once from its text so the draws compare numbers. A text that is not a digit, a
// dash and a digit keeps its leading digit, if any, and is itself kept for the file.
class Manpower {
public:
    static constexpr std::uint8_t kNone = 0xFF;

    Manpower() = default;
    // Not explicit: the editor and the game hand their strength texts straight in.
    Manpower(std::string_view text);
    Manpower(const char* text) : Manpower(std::string_view(text)) {}
    Manpower(const std::string& text) : Manpower(std::string_view(text)) {}

    // The digit the text starts with, or kNone.
    std::uint8_t Attackers() const { return attackers_; }
    // The digit after the dash of a "digit-digit" text, or kNone.
    std::uint8_t Defenders() const { return defenders_; }
    bool IsPair() const { return defenders_ != kNone; }
    // The text as the file stores it.
    std::string Text() const;

    bool operator==(const Manpower&) const = default;

private:
    std::uint8_t attackers_ = kNone;
    std::uint8_t defenders_ = kNone;
    std::string other_;  // the text when it is not a pair
};

// One template: a 300-byte slot of which the first 227 bytes hold fields.
struct DisplayTemplateRecord {
    static constexpr std::size_t kLength = 300;
    static constexpr std::size_t kWritten = 227;

    platform::Bytes raw;
    std::uint8_t TemplateInUse = 0;  // 1 in use; anything else is dropped by the next save
    TemplateBox PlayBox = TemplateBox::Other;
    std::string OtherPlayBox;      // the stored text of an Other box, for the file and the captions
    core::Manpower Manpower;       // such as "5-5"
    std::uint8_t PuckCarrier = 0;  // place 1..5 of the skater with the puck
    std::uint8_t UsageChoice = 0;
    std::uint8_t ShotQualityChoice = 0;
    std::uint8_t ForecheckersChoice = 0;
    std::array<double, 6> FirstGroupX{};  // markers 1..6 at [0..5]
    std::array<double, 6> FirstGroupY{};
    std::array<std::uint8_t, 6> PlaceAreas{};  // area (spot) code of markers 1..6
    std::array<double, 6> SecondGroupX{};      // markers 7..12 at [0..5]
    std::array<double, 6> SecondGroupY{};
    std::uint8_t NewestTemplate = 0;  // 1 on the template the display test area saved last

    // The play box as text: its word, or the stored text of an Other box.
    std::string PlayBoxCaption() const;
    // Sets the play box from a stored text.
    void SetPlayBox(std::string_view text);

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.field(0, r.TemplateInUse);
        // The words are parsed here, once per read, and written back from the parsed values; a
        // text that reads the same is not rewritten, so the file keeps its bytes.
        if constexpr (std::is_const_v<Self>) {
            io.text(1, 20, r.PlayBoxCaption());
            io.text(21, 3, r.Manpower.Text());
        } else {
            std::string box, manpower;
            io.text(1, 20, box);
            io.text(21, 3, manpower);
            r.SetPlayBox(box);
            r.Manpower = core::Manpower(manpower);
        }
        io.field(24, r.PuckCarrier);
        io.field(25, r.UsageChoice);
        io.field(26, r.ShotQualityChoice);
        io.field(27, r.ForecheckersChoice);
        io.array(28, r.FirstGroupX);
        io.array(76, r.FirstGroupY);
        io.array(124, r.PlaceAreas);
        io.array(130, r.SecondGroupX);
        io.array(178, r.SecondGroupY);
        io.field(226, r.NewestTemplate);
    }
};

inline constexpr const char* kDisplayTemplatesFileName = "HkDisplay.dat";
inline constexpr const char* kDisplayTemplatesFactoryFileName = "HkDisplay";
// A program copy shorter than this is replaced by the factory copy before reading.
inline constexpr std::size_t kDisplayTemplatesMinimumLength = 100;
inline constexpr int kMaxDisplayTemplates = 10000;

struct DisplayTemplateSet {
    // Templates 1..DisplayTemplateCount at [1..]; [0] is never used.
    std::vector<DisplayTemplateRecord> DisplayTemplates;
    int DisplayTemplateCount = 0;

    // Template `index`; an empty record for an index outside 1..DisplayTemplateCount, so a
    // draw over an empty table finds nothing instead of reading past it.
    const DisplayTemplateRecord& at(int index) const;
};

// Fills `set` from "HkDisplay.dat" in `programFolder`. A missing file or one under 100 bytes is
// first replaced by the factory copy "HkDisplay" of `installFolder` (only read), or, when the
// install folder has none, by BuildFactoryDisplayTemplates(). The count is
// Int(length / 300 + 0.9), so a last record of at least 30 bytes counts. Throws
// platform::FileError naming the file when it cannot be read or holds more than 10000
// templates; the table is then left as it was. A file longer than 10000 templates is set aside
// first (SetAsideOverlongProgramFile, its note to `notes`) and the factory copy taken.
void LoadDisplayTemplates(DisplayTemplateSet& set, const std::filesystem::path& programFolder,
                          const std::filesystem::path& installFolder,
                          std::vector<std::string>* notes = nullptr);

// Rewrites "HkDisplay.dat" (atomically) with the templates in use, grouped: "OFFENSE" with puck
// carrier 1, 2 .. 5, then "NEUTRAL" 1..5, then "DEFENSE" 1..5, table order within a group;
// any other play box or carrier is left out. Then reloads `set` from the file. The factory copy
// is never written.
void SaveDisplayTemplates(DisplayTemplateSet& set, const std::filesystem::path& programFolder,
                          const std::filesystem::path& installFolder);

// The factory templates the program uses when no "HkDisplay" is installed: for manpower "5-5",
// every offensive-zone combination of puck carrier (1..5) and the carrier's spot (1..5), then
// one neutral-zone and one defensive-zone template per carrier, already in save order. The
// bytes a save of them writes.
platform::Bytes BuildFactoryDisplayTemplates();

}  // namespace core
