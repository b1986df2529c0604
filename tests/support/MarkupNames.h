#pragma once
// Names that are not plain ASCII and hold markup characters, as record text (Windows-1252) and
// as the UTF-8 every window, page, file name and mail must show. The fixture league carries them
// when asked (FixtureOptions::markupNames).
#include <string>

namespace pelvane::test::markup {

// Team 1's city and nickname.
inline const std::string kCity = "\xC5ldervoss, N\xF8rd";
inline const std::string kCityUtf8 = "\xC3\x85ldervoss, N\xC3\xB8rd";
inline const std::string kNickname = "<Lamp> & \"Co\"";
// Team 1's first two players, first and last names.
inline const std::string kFirst1 = "Zo\xEB";
inline const std::string kLast1 = "O'Brien, \"Jr\"";
inline const std::string kFull1Utf8 = "Zo\xC3\xAB O'Brien, \"Jr\"";
inline const std::string kFirst2 = "<b>Al";
inline const std::string kLast2 = "Nord\xE9 & <i>";
inline const std::string kFull2Utf8 = "<b>Al Nord\xC3\xA9 & <i>";

}  // namespace pelvane::test::markup
