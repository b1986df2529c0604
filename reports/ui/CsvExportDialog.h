#pragma once
// Form name: HkCsv (its objectName).
// "Export To CSV File": a window that writes a grid of text to a comma-separated file. The
// window that exports fills Grid (texts and column widths, 0 for a hidden column) and shows it.
#include <filesystem>

#include "platform/Grid.h"
#include "reports/ui/FolderFileLists.h"

namespace reports {

class CsvExportDialog : public FolderFileWindow {
    Q_OBJECT
public:
    // Opens on the league folder.
    explicit CsvExportDialog(const std::filesystem::path& leagueFolder, QWidget* parent = nullptr);

    platform::Grid Grid;  // never shown; the caller copies its grid here

    // Writes the file, asking before replacing one that is not empty; the window stays open after
    // a refusal, a bad name or a failed write (which is reported).
    void onSaveClicked() override;
    void onCancelClicked() override;
};

}  // namespace reports
