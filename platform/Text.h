#pragma once
// Small text helpers shared by every module. Record text is Windows-1252 bytes; these work on
// bytes and touch only ASCII letters and the given characters.
#include <string>
#include <string_view>

namespace platform {

// The text without any of `chars` at either end.
inline std::string TrimChars(std::string_view s, std::string_view chars) {
    const std::size_t first = s.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(chars) - first + 1));
}

// The text without blanks at either end, as fixed-width record text is read.
inline std::string TrimSpaces(std::string_view s) { return TrimChars(s, " "); }

// The same as a view into `s`, for paths that must not allocate (the engine's per-play texts).
inline std::string_view TrimSpacesView(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The text without blanks at its end (the padding of a fixed-width field), or at its start.
inline std::string_view TrimTrailingSpacesView(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}
inline std::string TrimTrailingSpaces(std::string_view s) { return std::string(TrimTrailingSpacesView(s)); }
inline std::string TrimLeadingSpaces(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

// ASCII letters in upper case; other bytes as they are.
inline std::string AsciiUpper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The longest start of UTF-8 text that fits in `maxBytes` and ends between characters, so a
// cut name never ends in half a letter.
inline std::size_t Utf8CutPoint(std::string_view utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes) return utf8.size();
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    return end;
}

}  // namespace platform
