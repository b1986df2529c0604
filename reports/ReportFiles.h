#pragma once
// Saving the report the viewer holds as a text file or an HTML page, and the HTML page the
// router opens. The files end their lines with CR LF.
#include <filesystem>
#include <string>
#include <vector>

namespace reports {

enum class SaveAnswer { Output, Append, Cancel };  // overwrite, add to the file, nothing

// The file a save writes: the chosen folder as it is (its case kept) and the name as typed, with
// blanks trimmed at both ends; the extension (".txt" / ".htm", compared without regard to case)
// is added only when the name does not already end in it. A file of that name in another letter
// case is that file. Empty when the name is blank or is not a bare file name.
std::filesystem::path SaveReportPath(const std::filesystem::path& folder, const std::string& name,
                                     const std::string& extension);

// Whether saving over `file` asks first: it exists and holds at least 20 bytes.
bool AsksBeforeOverwrite(const std::filesystem::path& file);

// The text file's content: every line as it is, hidden lines included, each ended by CR LF.
std::string ReportTextFile(const std::vector<std::string>& lines);

// Text as HTML: the markup characters (&, <, >, ") escaped and every character outside ASCII,
// read as Windows-1252, written as a numeric character reference. Every page the program writes
// passes its text through this, so a page reads the same whatever encoding a browser assumes.
std::string htmlText(const std::string& cp1252);

// The HTML page of report lines (Windows-1252). The tag lines are the page's fixed skeleton; the
// report's text is escaped (&, <, >, ") and every character outside ASCII is written as a
// numeric character reference, so the page reads the same whatever encoding a browser assumes.
// The first line is bold, lines beginning with "." are left out.
std::string HtmlStatReport(const std::vector<std::string>& lines);

// Writes `content` to `file`: Output replaces it, Append adds two empty lines and the content
// after what it holds. The file is replaced atomically. Throws platform::FileError.
void WriteSavedReport(const std::filesystem::path& file, const std::string& content, SaveAnswer answer);

}  // namespace reports
