#pragma once
// Grids exported to comma-separated files. The caller copies its grid (texts and column widths,
// 0 for a hidden column) into a platform::Grid; the export writes every row, row 0 included,
// and every column that is not hidden.
#include <filesystem>
#include <string>

#include "platform/Grid.h"

namespace reports {

// The file a CSV save writes: the name trimmed, ".csv" added unless it already ends so (any
// case), inside the chosen folder. Empty when the name is too short to be one ("" or ".csv")
// or is not a bare file name.
std::filesystem::path CsvFilePath(const std::filesystem::path& folder, const std::string& name);

// Whether saving over `file` asks first: it exists and is not empty.
bool CsvAsksBeforeOverwrite(const std::filesystem::path& file);

// The file's content (UTF-8, rows ending CR LF). Values are trimmed; below row 0 a column whose
// title begins "VAL" or "SAL" writes numbers as whole numbers without separators. A field that
// holds a comma, a quote or a line break is quoted, its quotes doubled; commas stand only
// between exported columns. A column whose title is blank is titled by its place in the file,
// "Column 2".
std::string CsvText(const platform::Grid& grid);

}  // namespace reports
