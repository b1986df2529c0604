#include "season/GameFilm.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace season {

namespace {

constexpr std::size_t kFilmNameWidth = 15;
constexpr std::size_t kLineWidth = 60;
constexpr std::size_t kLinesOffset = 36;
constexpr std::size_t kMarkerOffset = 1836;
constexpr std::size_t kLineSidesOffset = 1837;
constexpr std::size_t kVersionOffset = 1867;
constexpr std::int16_t kFilmVersion = 2017;

std::uint8_t byteOf(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

std::string twoDigits(int n) { return (n < 10 && n >= 0 ? "0" : "") + std::to_string(n); }
std::string plain(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

}  // namespace

std::string FilmTeamPart(const std::string& name) {
    std::string out;
    for (char c : platform::TrimSpaces(name))
        if (std::string_view("/\\*-@#!&%$:?\"<>|").find(c) == std::string_view::npos &&
            static_cast<unsigned char>(c) >= 32)
            out += c;
    return out;
}

std::string FilmFileNameFor(int currentGameIndex, int gameMonth, int gameDay,
                            const core::SeasonMonthNameList& seasonMonthNames, const std::string& visitorName,
                            int visitorScore, const std::string& homeName, int homeScore) {
    const std::string month = gameMonth >= 1 && gameMonth <= 12
                                  ? seasonMonthNames[static_cast<std::size_t>(gameMonth)].substr(0, 3)
                                  : "";
    return std::to_string(currentGameIndex) + " " + twoDigits(gameMonth) + twoDigits(gameDay) + " " + month +
           plain(gameDay) + " " + FilmTeamPart(visitorName) + plain(visitorScore) + " " +
           FilmTeamPart(homeName) + plain(homeScore) + ".flm";
}

namespace {

// Writes `text` into a field of `width` bytes, cut to the width and padded with blanks.
void putField(std::uint8_t* p, std::size_t off, std::size_t width, std::string_view text) {
    const std::size_t n = std::min(width, text.size());
    if (n > 0) std::memcpy(p + off, text.data(), n);  // an empty view may hold no pointer at all
    std::memset(p + off + n, ' ', width - n);
}

// A frame's fields before its lines, whichever frame they were read from.
struct FrameHead {
    std::string_view visitorName, homeName;
    int period = 0, secondsLeft = 0, visitorScore = 0, homeScore = 0, lineCount = 0;
};

FrameHead headOf(const FilmFrame& f) {
    return {f.VisitorName, f.HomeName, f.Period, f.SecondsLeft, f.VisitorScore, f.HomeScore, f.LineCount};
}

// A frame handed over line by line: line i and its side.
struct FilmFrameLines {
    const FilmFrame& f;
    std::string_view next(std::size_t i) { return f.Lines[i]; }
    int side(std::size_t i) const { return f.LineSides[i]; }
};

// A name the presenter keeps in a fixed field, without the blanks and zeros that pad it.
std::string_view paddedName(const std::array<char, 15>& name) {
    std::size_t size = name.size();
    while (size > 0 && (name[size - 1] == ' ' || name[size - 1] == '\0')) --size;
    return {name.data(), size};
}

FrameHead headOf(const engine::FilmFrame& f) {
    return {paddedName(f.VisitorName),
            paddedName(f.HomeName),
            f.Period,
            f.SecondsLeft,
            f.Scores[0],
            f.Scores[1],
            f.LineCount};
}

// The presenter's frame read in place: its lines stand one after another in the film's text,
// each starting where the one before it ends (as engine::FilmLine counts it, without counting
// again from the frame's first line for every line). Read in order, line 0 first; a line past
// the end of the text reads as blank.
static_assert(engine::kFilmFrameLineCount == kFilmLinesPerFrame, "a recorded frame has the file's lines");
struct RecordedFrameLines {
    std::string_view text;
    const engine::FilmFrame& f;
    std::size_t start = f.TextStart;
    std::string_view next(std::size_t i) {
        const std::size_t length = f.LineLengths[i];
        const std::size_t at = start;
        start += length;
        return at + length <= text.size() ? text.substr(at, length) : std::string_view{};
    }
    int side(std::size_t i) const { return f.LineSides[i]; }
};

// What a slot's block of lines holds: blanks all through but for the lines of `written`, once
// `blank` is set. A slot packed frame after frame then blanks again only the lines the frame
// before wrote, most of a frame's lines being blank.
struct SlotLines {
    bool blank = false;
    std::uint32_t written = 0;  // bit i: line i holds text
};
static_assert(kFilmLinesPerFrame <= 32, "a frame's lines fit one bit each in a word");

// One frame's stored bytes at `p`: every one of its kFilmFrameWritten bytes is written, so a
// slot packed again holds nothing of the frame before. The lines are asked for in order; `slot`
// tells what the lines block at `p` holds, and is kept up to date.
template <typename Lines>
void packFilmFrameAt(std::uint8_t* p, const FrameHead& h, Lines lines, SlotLines& slot) {
    putField(p, 0, kFilmNameWidth, h.visitorName);
    putField(p, kFilmNameWidth, kFilmNameWidth, h.homeName);
    platform::putByte(p, 30, byteOf(h.period));
    platform::putI16(p, 31, static_cast<std::int16_t>(std::clamp(h.secondsLeft, -32768, 32767)));
    platform::putByte(p, 33, byteOf(h.visitorScore));
    platform::putByte(p, 34, byteOf(h.homeScore));
    platform::putByte(p, 35, byteOf(h.lineCount));
    // Most of a frame's lines are blank: the block is blanked and only the lines with text are
    // copied in.
    if (!slot.blank) {
        std::memset(p + kLinesOffset, ' ', kLineWidth * kFilmLinesPerFrame);
        slot = {true, 0};
    }
    for (std::uint32_t left = slot.written; left != 0; left &= left - 1)
        std::memset(p + kLinesOffset + static_cast<std::size_t>(std::countr_zero(left)) * kLineWidth, ' ',
                    kLineWidth);
    slot.written = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kFilmLinesPerFrame); ++i) {
        const std::string_view line = platform::TrimSpacesView(lines.next(i));
        if (!line.empty()) {
            std::memcpy(p + kLinesOffset + i * kLineWidth, line.data(), std::min(kLineWidth, line.size()));
            slot.written |= std::uint32_t{1} << i;
        }
        platform::putByte(p, kLineSidesOffset + i, byteOf(lines.side(i)));
    }
    platform::putByte(p, kMarkerOffset, 99);
    platform::putI16(p, kVersionOffset, kFilmVersion);
}

// The film file's bytes of `n` frames (at most 500), frame i packed into a slot by
// packAt(slot, i, slotLines). Each frame fills the start of its slot and the rest of the slot is zero; the
// last slot ends with its frame. The frames are packed one by one in a slot whose zero tail stays
// as it is and appended from there, rather than zeroing the whole film to write over it.
template <typename PackAt>
std::vector<std::uint8_t> packFilm(std::size_t n, const PackAt& packAt) {
    n = std::min<std::size_t>(n, kFilmFrameCapacity);
    platform::Bytes bytes;
    bytes.reserve(n == 0 ? 0 : (n - 1) * kFilmRecordLength + kFilmFrameWritten);
    std::array<std::uint8_t, kFilmRecordLength> slot{};
    SlotLines slotLines;
    for (std::size_t i = 0; i < n; ++i) {
        packAt(slot.data(), i, slotLines);
        const std::size_t used = i + 1 < n ? kFilmRecordLength : kFilmFrameWritten;
        bytes.insert(bytes.end(), slot.begin(), slot.begin() + static_cast<std::ptrdiff_t>(used));
    }
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> PackFilmFrame(const FilmFrame& f) {
    std::vector<std::uint8_t> r(kFilmFrameWritten, 0);
    SlotLines fresh;
    packFilmFrameAt(r.data(), headOf(f), FilmFrameLines{f}, fresh);
    return r;
}

std::vector<std::uint8_t> PackGameFilm(const std::vector<FilmFrame>& frames) {
    return packFilm(frames.size(), [&frames](std::uint8_t* slot, std::size_t i, SlotLines& lines) {
        packFilmFrameAt(slot, headOf(frames[i]), FilmFrameLines{frames[i]}, lines);
    });
}

std::vector<std::uint8_t> PackRecordedFilm(const engine::ControlState& control) {
    const auto& frames = control.FilmFrames;
    return packFilm(frames.size(), [&](std::uint8_t* slot, std::size_t i, SlotLines& lines) {
        packFilmFrameAt(slot, headOf(frames[i]), RecordedFrameLines{control.FilmText, frames[i]}, lines);
    });
}

void UnpackRecordedFilm(const std::vector<std::uint8_t>& bytes, int frames, engine::ControlState& control) {
    control.FilmFrames.clear();
    control.FilmText.clear();
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(frames, 0)),
                                                static_cast<std::size_t>(kFilmFrameCapacity));
    control.FilmFrames.reserve(static_cast<std::size_t>(kFilmFrameCapacity));
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t base = i * kFilmRecordLength;
        if (base + kFilmFrameWritten > bytes.size()) break;
        const std::uint8_t* p = bytes.data() + base;
        engine::FilmFrame& f = control.FilmFrames.emplace_back();
        std::memcpy(f.VisitorName.data(), p, kFilmNameWidth);
        std::memcpy(f.HomeName.data(), p + kFilmNameWidth, kFilmNameWidth);
        f.Period = platform::getByte(p, 30);
        f.SecondsLeft = platform::getI16(p, 31);
        f.Scores = {platform::getByte(p, 33), platform::getByte(p, 34)};
        f.LineCount = platform::getByte(p, 35);
        f.Marker = platform::getByte(p, kMarkerOffset);
        f.TextStart = static_cast<std::uint32_t>(control.FilmText.size());
        for (std::size_t k = 0; k < static_cast<std::size_t>(kFilmLinesPerFrame); ++k) {
            const std::string_view line = platform::TrimSpacesView(std::string_view(
                reinterpret_cast<const char*>(p + kLinesOffset + k * kLineWidth), kLineWidth));
            control.FilmText.append(line);
            f.LineLengths[k] = static_cast<std::uint8_t>(line.size());
            f.LineSides[k] = platform::getByte(p, kLineSidesOffset + k);
        }
    }
}

void WriteGameFilm(const std::filesystem::path& leagueFolder, const std::string& fileName,
                   const std::vector<FilmFrame>& frames) {
    WritePackedGameFilm(leagueFolder, fileName, PackGameFilm(frames));
}

void WritePackedGameFilm(const std::filesystem::path& leagueFolder, const std::string& fileName,
                         std::vector<std::uint8_t> packed) {
    const auto path = platform::joinRecordName(leagueFolder, fileName);
    if (!path) throw platform::FileError(leagueFolder / "?", "\"" + fileName + "\" is not a bare file name.");
    platform::writeFileAtomic(*path, std::move(packed));
}

LoadedFilm ReadGameFilm(const std::filesystem::path& file) {
    bool existed = true;
    const platform::Bytes bytes = platform::readWholeFile(file, &existed);
    if (!existed) throw platform::FileError(file, "The film file was not found.");
    LoadedFilm film;
    auto fixedText = [&](std::size_t off, std::size_t width) {
        std::string s(width, ' ');
        for (std::size_t i = 0; i < width && off + i < bytes.size(); ++i) {
            const auto c = static_cast<char>(bytes[off + i]);
            s[i] = c == '\0' ? ' ' : c;
        }
        return s;
    };
    auto byteAt = [&](std::size_t off) -> int { return off < bytes.size() ? bytes[off] : 0; };
    auto i16At = [&](std::size_t off) -> int {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(byteAt(off) | (byteAt(off + 1) << 8)));
    };
    film.currentFormat = bytes.size() >= kVersionOffset + 2 && i16At(kVersionOffset) == kFilmVersion;
    const std::size_t slot = film.currentFormat ? kFilmRecordLength : kLegacyFilmRecordLength;
    film.lineWidth = film.currentFormat ? static_cast<int>(kLineWidth) : 45;
    film.linesPerFrame = film.currentFormat ? kFilmLinesPerFrame : kLegacyFilmLinesPerFrame;
    // A last record shorter than its slot counts once a tenth of it is there: the writer leaves
    // the slot's tail out, a copy cut short leaves less.
    film.recordsInFile = static_cast<int>((bytes.size() * 10 + slot * 9) / (slot * 10));
    const int loaded = std::min(film.recordsInFile, kFilmViewerCapacity);
    film.frames.reserve(static_cast<std::size_t>(loaded));
    for (int n = 0; n < loaded; ++n) {
        const std::size_t base = static_cast<std::size_t>(n) * slot;
        FilmFrame f;
        f.VisitorName = fixedText(base, kFilmNameWidth);
        f.HomeName = fixedText(base + kFilmNameWidth, kFilmNameWidth);
        f.Period = byteAt(base + 30);
        f.SecondsLeft = i16At(base + 31);
        f.VisitorScore = byteAt(base + 33);
        f.HomeScore = byteAt(base + 34);
        f.LineCount = byteAt(base + 35);
        const auto width = static_cast<std::size_t>(film.lineWidth);
        for (std::size_t i = 0; i < static_cast<std::size_t>(film.linesPerFrame); ++i)
            f.Lines[i] = fixedText(base + kLinesOffset + i * width, width);
        if (film.currentFormat) {
            for (std::size_t i = 0; i < static_cast<std::size_t>(kFilmLinesPerFrame); ++i)
                f.LineSides[i] = byteAt(base + kLineSidesOffset + i);
            f.SideMarker = byteAt(base + kMarkerOffset);
        }
        film.frames.push_back(std::move(f));
    }
    return film;
}

}  // namespace season
