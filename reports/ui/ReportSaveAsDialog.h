#pragma once
// Form name: HkZorinSaveFile (its objectName).
// The save-as window of the viewer's text and HTML saves: a folder list, the files of the folder
// that carry the extension, and a name box. It opens on the league folder.
#include <filesystem>
#include <string>

#include "reports/ui/FolderFileLists.h"

namespace reports {

class ReportSaveAsDialog : public FolderFileWindow {
    Q_OBJECT
public:
    // `extension` is ".txt" or ".htm".
    ReportSaveAsDialog(const std::filesystem::path& startFolder, const std::string& extension,
                       QWidget* parent = nullptr);

    // The chosen folder and the typed name with the extension; SaveFileName stays empty after
    // Cancel or when the window is closed otherwise.
    std::filesystem::path SaveFileFolder;
    std::string SaveFileName;  // UTF-8

    void onSaveClicked() override;
    void onCancelClicked() override;

protected:
    void FolderShown(const std::filesystem::path& folder) override { SaveFileFolder = folder; }
};

}  // namespace reports
