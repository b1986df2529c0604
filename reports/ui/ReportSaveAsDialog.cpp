/*
 * Takes a file name for the folder shown, completes its extension and leaves both in public fields
 * for the caller to read after the dialog closes.
 */
#include "reports/ui/ReportSaveAsDialog.h"

#include <QLineEdit>

#include "platform/Text.h"
#include "platform/qt/Dialogs.h"

namespace reports {

ReportSaveAsDialog::ReportSaveAsDialog(const std::filesystem::path& startFolder, const std::string& extension,
                                       QWidget* parent)
    : FolderFileWindow(extension, parent) {
    setObjectName("HkZorinSaveFile");
    setWindowTitle(QStringLiteral("Choose file name and location."));
    ShowFolder(startFolder);
}

void ReportSaveAsDialog::onSaveClicked() {
    const QString name = FileNameText->text().trimmed();
    if (name.isEmpty()) {
        platform::qt::dialogs().message(this, QStringLiteral("You must enter a file name!"));
        return;
    }
    // The extension is added only when the name does not carry it already.
    SaveFileName = name.toStdString();
    const std::string upper = platform::AsciiUpper(SaveFileName);
    const std::string ext = platform::AsciiUpper(extension_);
    // Case is ignored: with ".txt", "Stats.TXT" stays as typed and "stats" becomes "stats.txt".
    // The length test comes first because the subtraction would wrap for a shorter name.
    if (upper.size() < ext.size() || upper.compare(upper.size() - ext.size(), ext.size(), ext) != 0)
        SaveFileName += extension_;
    accept();
}

// The folder is emptied too, as FolderShown has already set it.
void ReportSaveAsDialog::onCancelClicked() {
    SaveFileName.clear();
    SaveFileFolder.clear();
    reject();
}

}  // namespace reports
