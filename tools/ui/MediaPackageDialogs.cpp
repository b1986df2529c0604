/*
 * Lets the user pick teams and package kinds, or existing packages, and hands those choices to the
 * package functions along with the folder shown in the picker. Each constructor builds its
 * controls, wires them and calls startIn last, because that call already reads the picker and, for
 * the install window, fills the package list. The create window refills its team list on each show
 * event, while the install window refills its list whenever the folder changes. Both command
 * handlers turn down an empty selection, run the work under a wait cursor and then report the
 * result in one message.
 */
#include "tools/ui/MediaPackageDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"

namespace tools::ui {

namespace {

// Qt stacks override cursors, so each set needs exactly one restore. Tying the restore to the
// destructor keeps the pair balanced even when the guarded work throws.
struct WaitCursorOn {
    WaitCursorOn() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursorOn() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

MediaPackageCreateDialog::MediaPackageCreateDialog(core::Session& session, ModWindowState& state,
                                                   QWidget* parent)
    : ModFolderDialog(session, state, "HKModToolCreateZips", "Create User Zip Files", parent) {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(folderFrame("Save Zips To:", kSaveZipsLookIn), 2);

    auto* teamsFrame = new QGroupBox("Teams To Include", this);
    auto* teamsLayout = new QVBoxLayout(teamsFrame);
    TeamList = new QListWidget(teamsFrame);
    TeamList->setObjectName("TeamList");
    TeamList->setSelectionMode(QAbstractItemView::MultiSelection);
    teamsLayout->addWidget(TeamList, 1);
    auto* selectRow = new QHBoxLayout;
    SelectAllCommand = new QPushButton("Select All", teamsFrame);
    SelectAllCommand->setObjectName("SelectAllCommand");
    DeSelectAllTeamsCommand = new QPushButton("Deselect All", teamsFrame);
    DeSelectAllTeamsCommand->setObjectName("DeSelectAllTeamsCommand");
    selectRow->addWidget(SelectAllCommand);
    selectRow->addWidget(DeSelectAllTeamsCommand);
    teamsLayout->addLayout(selectRow);
    layout->addWidget(teamsFrame, 2);

    auto* filesFrame = new QGroupBox("Files To Create", this);
    auto* filesLayout = new QVBoxLayout(filesFrame);
    for (int k = 0; k < kMediaPackageKinds; ++k) {
        // These captions, made with no description at all, stand until the text first changes;
        // from then on onDescriptionTextChanged passes a string, even if it is empty.
        IncludeCheck[static_cast<std::size_t>(k)] =
            new QCheckBox(qs(MediaPackageName(k, std::nullopt)), filesFrame);
        IncludeCheck[static_cast<std::size_t>(k)]->setObjectName(QString("IncludeCheck(%1)").arg(k));
        filesLayout->addWidget(IncludeCheck[static_cast<std::size_t>(k)]);
    }
    filesLayout->addWidget(new QLabel("Description(Recommended)", filesFrame));
    DescriptionText = new QLineEdit(filesFrame);
    DescriptionText->setObjectName("DescriptionText");
    filesLayout->addWidget(DescriptionText);
    filesLayout->addStretch(1);
    CreateZipsCommand = new QPushButton("Create Zips", filesFrame);
    CreateZipsCommand->setObjectName("CreateZipsCommand");
    filesLayout->addWidget(CreateZipsCommand);
    filesLayout->addWidget(cancelButton(filesFrame));
    layout->addWidget(filesFrame, 2);

    connect(DescriptionText, &QLineEdit::textChanged, this, [this] { onDescriptionTextChanged(); });
    connect(SelectAllCommand, &QPushButton::clicked, this, [this] { TeamList->selectAll(); });
    connect(DeSelectAllTeamsCommand, &QPushButton::clicked, this, [this] { TeamList->clearSelection(); });
    connect(CreateZipsCommand, &QPushButton::clicked, this, [this] { onCreateZipsClicked(); });
    startIn(1000, 560);
}

void MediaPackageCreateDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    onActivated();
}

// Clearing the description emits textChanged if it held text, which rewrites the captions through
// onDescriptionTextChanged. The kind check boxes are not touched, so their ticks carry over
// between showings.
void MediaPackageCreateDialog::onActivated() {
    DescriptionText->clear();
    TeamList->clear();
    // rows_ holds the league index behind each list row, so the two must be rebuilt together and
    // in the same order. If ModTeamRows gives {0, 2, 5}, list row 1 stands for Teams[2].
    rows_ = ModTeamRows(session_.league.Teams);
    for (int t : rows_)
        TeamList->addItem(
            qs(platform::TrimTrailingSpaces(session_.league.Teams[static_cast<std::size_t>(t)].City)));
}

// The captions double as package names: onCreateZipsClicked reads back whatever text stands on a
// ticked box, so rewording a caption here also changes the name passed on.
void MediaPackageCreateDialog::onDescriptionTextChanged() {
    const std::string description = DescriptionText->text().toStdString();
    for (int k = 0; k < kMediaPackageKinds; ++k)
        IncludeCheck[static_cast<std::size_t>(k)]->setText(qs(MediaPackageName(k, description)));
}

void MediaPackageCreateDialog::onCreateZipsClicked() {
    auto& d = platform::qt::dialogs();
    std::vector<int> teams;
    // Walking by row yields the teams in list order, whatever order they were clicked in, and
    // gives the index needed to look up rows_.
    for (int r = 0; r < TeamList->count(); ++r)
        if (TeamList->item(r)->isSelected()) teams.push_back(rows_.at(static_cast<std::size_t>(r)));
    if (teams.empty()) {
        d.message(this, "Please select one or more teams!");
        return;
    }
    // The two vectors are filled in step, so names[i] belongs to kinds[i] and is not indexed by
    // kind: if only box 1 is ticked, kinds is {1} and its caption is names[0].
    std::vector<int> kinds;
    std::vector<std::string> names;
    for (int k = 0; k < kMediaPackageKinds; ++k)
        if (IncludeCheck[static_cast<std::size_t>(k)]->isChecked()) {
            kinds.push_back(k);
            names.push_back(IncludeCheck[static_cast<std::size_t>(k)]->text().toStdString());
        }
    if (kinds.empty()) {
        d.message(this, "Please select zip files to create!");
        return;
    }
    MediaPackageResult result;
    // The cursor guard lives inside the try block, so the normal cursor is back before the catch
    // body runs and before the message opens. If the call throws, the assignment never happens:
    // result stays as it was built, the exception's text is added to its Problems, and the message
    // below still appears.
    try {
        WaitCursorOn wait;
        result = CreateMediaPackages(ModTargetOf(session_), teams, names, kinds, Picker->folder(),
                                     ModMediaOf(session_));
    } catch (const std::exception& e) {
        result.Problems.push_back(e.what());
    }
    d.message(this, qs(MediaPackagesCreatedText(result, static_cast<int>(teams.size()), Picker->folder())),
              "Zip Files Created!");
}

// ZipFileList must exist before startIn, whose UpdateModFolder call reaches this class's override
// and fills the list. That works because the object already has this class's type while its own
// constructor body runs; the same call made in the base constructor would reach only the base
// version.
MediaPackageInstallDialog::MediaPackageInstallDialog(core::Session& session, ModWindowState& state,
                                                     QWidget* parent)
    : ModFolderDialog(session, state, "HKModToolInstallZips", "Install User Zip Files", parent) {
    auto* layout = new QHBoxLayout(this);
    auto* listFrame = new QGroupBox("Select Files To Install", this);
    auto* listLayout = new QVBoxLayout(listFrame);
    ZipFileList = new QListWidget(listFrame);
    ZipFileList->setObjectName("ZipFileList");
    ZipFileList->setSelectionMode(QAbstractItemView::MultiSelection);
    listLayout->addWidget(ZipFileList, 1);
    InstallZipsCommand = new QPushButton("Install Zips", listFrame);
    InstallZipsCommand->setObjectName("InstallZipsCommand");
    listLayout->addWidget(InstallZipsCommand);
    listLayout->addWidget(cancelButton(listFrame));
    layout->addWidget(listFrame, 1);
    layout->addWidget(folderFrame("Look In Folder", kInstallZipsLookIn), 1);

    connect(InstallZipsCommand, &QPushButton::clicked, this, [this] { onInstallZipsClicked(); });
    startIn(820, 520);
}

// Extends the base step rather than replacing it; without that call the label and the shared
// working folder would stay at the previous folder.
void MediaPackageInstallDialog::UpdateModFolder() {
    ModFolderDialog::UpdateModFolder();
    BuildZipFileList();
}

// Refilling drops the selection, so packages picked in one folder cannot be carried over to
// another. Each row's text is the bare package name, which onInstallZipsClicked reads back, so
// decorating it here would alter the name passed on.
void MediaPackageInstallDialog::BuildZipFileList() {
    ZipFileList->clear();
    for (const std::string& n : ListMediaPackages(Picker->folder())) ZipFileList->addItem(qs(n));
}

void MediaPackageInstallDialog::onInstallZipsClicked() {
    auto& d = platform::qt::dialogs();
    std::vector<std::string> packages;
    for (int r = 0; r < ZipFileList->count(); ++r)
        if (ZipFileList->item(r)->isSelected())
            packages.push_back(ZipFileList->item(r)->text().toStdString());
    if (packages.empty()) {
        d.message(this, "You must select at least one file to install!");
        return;
    }
    // At most five file names are spelled out: a single existing file "a" gives "replaces 1 file
    // ...: a.", exactly five end with a full stop, and seven give the first five followed by ",
    // ...". Only a Yes answer returns true.
    const ReplaceQuestion ask = [this, &d](const std::string& package,
                                           const std::vector<std::string>& existing) {
        std::string text = package + " replaces " + std::to_string(existing.size()) + " file" +
                           (existing.size() == 1 ? "" : "s") + " already in the media folder";
        for (std::size_t i = 0; i < existing.size() && i < 5; ++i)
            text += (i == 0 ? ": " : ", ") + existing[i];
        text += existing.size() > 5 ? ", ..." : ".";
        text += "\n\nReplace them?";
        return d.question(this, qs(text), "Install User Zip Files") == platform::qt::Answer::Yes;
    };
    MediaInstallResult result;
    {
        // The inner scope ends the wait cursor before the closing message opens.
        WaitCursorOn wait;
        result = InstallMediaPackages(Picker->folder(), packages, ModMediaOf(session_), ask);
    }
    d.message(this, qs(MediaPackagesInstalledText(result)), "Zips Installed!");
}

}  // namespace tools::ui
