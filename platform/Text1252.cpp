/*
 * Converts text between Windows-1252 and UTF-8 and gives record text its upper case and its sort
 * order. Both directions share one table for bytes 0x80 to 0x9F, the only ones whose code point
 * may differ from the byte. The functions that take either encoding let isUtf8 decide first and
 * convert only when the text is not already in the wanted form. Comparing goes through a key that
 * spells each letter without its accent.
 */
#include "platform/Text1252.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {
// Code points of bytes 0x80..0x9F; the unassigned ones map to themselves.
constexpr std::uint16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough here, because the table and the plain bytes give no code point above
// 0xFFFF. 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::string cp1252ToUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    // The loop variable must be unsigned: as a signed char, bytes from 0x80 up would be negative
    // and miss the table.
    for (unsigned char c : s) {
        std::uint32_t cp = (c >= 0x80 && c < 0xA0) ? kHigh[c - 0x80] : c;
        appendUtf8(out, cp);
    }
    return out;
}

std::string utf8ToCp1252(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp;
        std::size_t len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else {
            out += '?';
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text fails here, before any byte past the end is
        // read.
        bool ok = i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // Only the lead byte is given up, so the bytes after it are read afresh: E2 followed
            // by "ab" gives "?ab".
            out += '?';
            ++i;
            continue;
        }
        i += len;
        // Code points 0x80 to 0x9F are left to the table: U+0081 finds its byte there, while
        // U+0080 has no entry and becomes '?'.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == cp) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

// Stricter than the decoder above: leads C0 and C1 are refused at once, since they could only
// spell characters that fit in one byte. Empty text counts as UTF-8.
bool isUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t len = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > s.size()) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

std::string anyToUtf8(const std::string& s) { return isUtf8(s) ? s : cp1252ToUtf8(s); }

std::string anyToCp1252(const std::string& s) { return isUtf8(s) ? utf8ToCp1252(s) : s; }

std::string linesToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    // Each pass takes one line and the whole run of line ends after it, so blank lines survive.
    // The minimums turn "not found" into the end of the text, which ends the loop.
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        out += anyToCp1252(std::string(text.substr(start, end - start)));
        const std::size_t next = std::min(text.find_first_not_of("\r\n", end), text.size());
        out.append(text.substr(end, next - end));
        start = next;
    }
    return out;
}

namespace {

// The letters a Windows-1252 byte reads as: itself below 0x80, its base letter(s) for an
// accented letter, itself for any other sign.
std::string_view readAs(unsigned char c, const char& self) {
    // 0xC0 .. 0xFF; an empty entry keeps the byte itself.
    static constexpr std::string_view kLatin[64] = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
        "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
        "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};
    // `self` comes by reference because the view returned for an unchanged byte points at it; it
    // must outlive that view.
    if (c >= 0xC0 && !kLatin[c - 0xC0].empty()) return kLatin[c - 0xC0];
    switch (c) {
        case 0x8A:
            return "S";
        case 0x8C:
            return "OE";
        case 0x8E:
            return "Z";
        case 0x9A:
            return "s";
        case 0x9C:
            return "oe";
        case 0x9E:
            return "z";
        case 0x9F:
            return "Y";
        default:
            return {&self, 1};
    }
}

std::string readingKey(std::string_view s) {
    std::string key;
    key.reserve(s.size());
    for (const char& c : s) key += readAs(static_cast<unsigned char>(c), c);
    return key;
}

}  // namespace

// The length never changes, so fixed-width fields keep their columns. 0xFF needs its own case
// because 0x20 less would give 0xDF, a different letter.
std::string Cp1252Upper(std::string s) {
    for (char& ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        unsigned char u = c;
        if (c >= 'a' && c <= 'z')
            u = static_cast<unsigned char>(c - 0x20);
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)  // \xF7 is the division sign
            u = static_cast<unsigned char>(c - 0x20);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)  // s, oe and z with their marks
            u = static_cast<unsigned char>(c - 0x10);
        else if (c == 0xFF)
            u = 0x9F;
        ch = static_cast<char>(u);
    }
    return s;
}

int CompareAsRead(std::string_view a, std::string_view b) {
    // Keys may differ in length from their texts: \xDF and "ss" share the key "ss", and the byte
    // compare then puts "ss" first. Zero comes back only for identical texts.
    if (const int byReading = readingKey(a).compare(readingKey(b)); byReading != 0) return byReading;
    return a.compare(b);
}

}  // namespace platform
