/*
 * Matches photo files with players by name and turns typed boxes into the text a record keeps.
 * ReadPhotoFolder converts file names to record text first, so the list it returns can be split
 * into columns or searched for a player's names or his present photo. The functions hold no state:
 * the caller keeps the list and the players and passes them in. Results that point into them are
 * plain indexes, good only while that list or side stays unchanged.
 */
#include "team/edit/PlayerPhotos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace team {

namespace {

constexpr std::size_t kPhotoFieldWidth = 25;
constexpr std::size_t kNicknameWidth = 25;
constexpr std::size_t kUniformWidth = 2;
constexpr std::size_t kNameWidth = 15;
// The locate step and the suggestions look at one name fewer than the listing keeps.
constexpr std::size_t kSearchedNames = kMaxPhotoNames - 1;

std::string leftChars(const std::string& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

// Folds A to Z only, whatever the locale, so accented letters must match in case as well.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// An empty part is found in every text, so a blank last name lets each photo through.
bool containsNoCase(const std::string& text, const std::string& part) {
    return lower(text).find(lower(part)) != std::string::npos;
}

// The cut makes names that agree in their first 15 characters equal for the sort.
std::string paddedLastName(const core::PlayerRecord& p) {
    std::string s = leftChars(p.LastName, kNameWidth);
    s.resize(kNameWidth, ' ');
    return s;
}

}  // namespace

std::vector<std::string> ReadPhotoFolder(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) return names;
    for (const auto& entry : it) {
        std::error_code kindError;
        if (!entry.is_regular_file(kindError)) continue;
        // Names are compared with the players' names and stored in their records: record text.
        std::string name = platform::recordTextOfFileName(entry.path().filename().string());
        if (names.size() < kMaxPhotoNames)
            names.push_back(std::move(name));
        else
            names.back() = std::move(name);
    }
    return names;
}

std::array<std::vector<std::string>, 3> SplitPhotoColumns(const std::vector<std::string>& names) {
    std::array<std::vector<std::string>, 3> columns;
    const std::size_t n = names.size();
    if (n < 10) {
        columns[0] = names;
        return columns;
    }
    // Counting from 1 brings the last share to exactly 1. The limits lie just under one and two
    // thirds, so 12 names split 3, 4 and 5: 4/12 is already above 0.333 and 8/12 above 0.666.
    for (std::size_t i = 1; i <= n; ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(n);
        const std::size_t column = share <= 0.333 ? 0 : share <= 0.666 ? 1 : 2;
        columns[column].push_back(names[i - 1]);
    }
    return columns;
}

std::vector<int> PhotoPlayerOrder(std::span<const core::PlayerRecord> side, int team) {
    std::vector<int> order;
    // Slot 0 is never looked at, and a side shorter than 51 entries ends the walk early.
    for (int slot = 1; slot <= 50 && slot < static_cast<int>(side.size()); ++slot)
        if (side[static_cast<std::size_t>(slot)].TeamNumber == team) order.push_back(slot);
    // The same exchange sort the list always had, so players with equal names keep its order.
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i; j < order.size(); ++j)
            if (paddedLastName(side[static_cast<std::size_t>(order[i])]) >
                paddedLastName(side[static_cast<std::size_t>(order[j])]))
                std::swap(order[i], order[j]);
    return order;
}

std::vector<std::string> SuggestedPhotos(const std::vector<std::string>& names, const std::string& firstName,
                                         const std::string& lastName) {
    const std::string first = platform::TrimSpaces(firstName);
    const std::string last = platform::TrimSpaces(lastName);
    std::vector<std::string> both, lastOnly;
    // Only a full list loses an entry here, its last one, which ReadPhotoFolder keeps overwriting;
    // a shorter list is searched whole.
    const std::size_t searched = std::min(names.size(), kSearchedNames);
    for (std::size_t i = 0; i < searched; ++i) {
        if (!containsNoCase(names[i], last)) continue;
        (containsNoCase(names[i], first) ? both : lastOnly).push_back(names[i]);
    }
    both.insert(both.end(), lastOnly.begin(), lastOnly.end());
    return both;
}

int FindPhotoName(const std::vector<std::string>& names, const std::string& photoFile) {
    const std::string wanted = lower(platform::TrimTrailingSpaces(photoFile));
    const std::size_t searched = std::min(names.size(), kSearchedNames);
    for (std::size_t i = 0; i < searched; ++i)
        if (lower(names[i]) == wanted) return static_cast<int>(i);
    return -1;
}

std::string StoredNickname(const std::string& boxText) {
    // Both ends are judged on the typed text, so an empty box gets two quotes.
    const std::string typed = platform::TrimSpaces(boxText);
    const bool opens = !typed.empty() && typed.front() == '\'';
    const bool closes = !typed.empty() && typed.back() == '\'';
    std::string s = typed;
    if (!opens) s.insert(s.begin(), '\'');
    if (!closes) s.push_back('\'');
    // Cutting comes after the quotes are added, so 23 characters typed without quotes are the
    // longest nickname kept whole.
    return leftChars(s, kNicknameWidth);
}

std::string StoredUniform(const std::string& boxText) {
    if (boxText.empty()) return {};
    const double value = platform::LeadingNumber(boxText);
    std::string text;
    // The 1e15 limit keeps the cast within long long; fractions, infinities and larger values take
    // the %g path.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        text = std::to_string(static_cast<long long>(value));
    } else {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", value);
        text = buffer;
    }
    return leftChars(text, kUniformWidth);
}

std::optional<std::string> PhotoFieldText(const std::string& name) {
    if (name.size() > kPhotoFieldWidth) return std::nullopt;
    return name;
}

std::string PhotoNameTooLongMessage(const std::string& name) {
    return name + " is longer than the " + std::to_string(kPhotoFieldWidth) +
           " characters a photo name holds: rename the file to use it.";
}

}  // namespace team
