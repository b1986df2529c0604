#pragma once
// Record text is Windows-1252 and stays so in memory (fixed widths count characters).
// These convert at the edges: to UTF-8 for windows, HTML and CSV, and back.
#include <string>
#include <string_view>

namespace platform {

// Every byte maps to a character; the five unassigned bytes map to U+0081 etc. as-is.
std::string cp1252ToUtf8(const std::string& s);
// Characters with no Windows-1252 byte become '?'; invalid UTF-8 bytes become '?'.
std::string utf8ToCp1252(const std::string& s);
// Whether `s` is well-formed UTF-8 (plain ASCII is). Text written by older versions as raw
// Windows-1252 bytes with any letter above 0x7F almost never is.
bool isUtf8(const std::string& s);
// Text that may be either: UTF-8 as it is, anything else read as Windows-1252.
std::string anyToUtf8(const std::string& s);
// The other way: UTF-8 as record text, anything else taken as record text already.
std::string anyToCp1252(const std::string& s);
// Text of several lines, each read on its own as anyToCp1252 reads it, so a file whose older
// lines are Windows-1252 and newer ones UTF-8 reads whole. Line ends are kept as they are.
std::string linesToCp1252(std::string_view text);

// Record text in capitals, every Windows-1252 letter with an upper-case form taken to it
// ("\xE5ld" to "\xC5LD", "\xFF" to "\x9F"), so that a search ignores case in names that are
// not plain ASCII as well.
std::string Cp1252Upper(std::string s);

// Record-text names compared as a person reads them: a letter with an accent sorts with its own
// letter ("\xC5ldervoss" beside "Aldmoor", not after "Zephrin"), \xC6 as AE, \xDF as ss; names
// that read alike fall back to their bytes. Plain ASCII compares exactly as its bytes do.
// Negative, zero or positive, as a compare.
int CompareAsRead(std::string_view a, std::string_view b);

}  // namespace platform
