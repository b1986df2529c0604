/*
 * Saves the dialog's grid as a CSV file in the folder being browsed, under the typed name. The
 * base window supplies the folder lists, the name box and the buttons, and its button clicks
 * arrive at the two overrides here. Saving runs from path check to overwrite question to write,
 * and an early return at any of them keeps the window open.
 */
#include "reports/ui/CsvExportDialog.h"

#include <QFile>
#include <QLineEdit>
#include <exception>

#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "reports/CsvExport.h"

namespace reports {

namespace {
constexpr const char* kCsvExtension = ".csv";
}  // namespace

CsvExportDialog::CsvExportDialog(const std::filesystem::path& leagueFolder, QWidget* parent)
    : FolderFileWindow(kCsvExtension, parent) {
    setObjectName("HkCsv");
    setWindowTitle(QStringLiteral("Export To CSV File"));
    ShowFolder(leagueFolder);
}

void CsvExportDialog::onSaveClicked() {
    auto& d = platform::qt::dialogs();
    const auto file = CsvFilePath(Folder, FileNameText->text().toStdString());
    if (file.empty()) {
        d.message(this, QStringLiteral("Please select a valid file name!"));
        return;
    }
    if (CsvAsksBeforeOverwrite(file)) {
        const QString question =
            QFile::decodeName(file.c_str()) + QStringLiteral(" Already Exists. Overwrite?");
        if (d.question(this, question) != platform::qt::Answer::Yes) return;
    }
    // Building the text is inside the try as well, so an exception from either step is reported
    // and the dialog is not accepted.
    try {
        platform::writeFileAtomic(file, CsvText(Grid));
    } catch (const std::exception& e) {
        d.message(
            this,
            QStringLiteral("The file could not be written.\r") + platform::qt::fromProgramText(e.what()),
            QStringLiteral("Export To CSV File"), platform::qt::Icon::Critical);
        return;
    }
    // Reached only after the write returned without throwing, so an accepted dialog means the file
    // was written.
    accept();
}

void CsvExportDialog::onCancelClicked() { reject(); }

}  // namespace reports
