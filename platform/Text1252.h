#pragma once
// Record text is Windows-1252 and stays so in memory (fixed widths count characters).
// These convert at the edges: to UTF-8 for windows, HTML and CSV, and back.
#include <string>

namespace platform {

// Every byte maps to a character; the five unassigned bytes map to U+0081 etc. as-is.
std::string cp1252ToUtf8(const std::string& s);
// Characters with no Windows-1252 byte become '?'; invalid UTF-8 bytes become '?'.
std::string utf8ToCp1252(const std::string& s);

}  // namespace platform
