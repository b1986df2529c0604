/*
 * Assigns photo file names, nicknames and uniform numbers to the players of the loaded side. Each
 * showing runs onActivated, which rebuilds the player list and the photo columns; a click on a
 * player sets selected_, and a click on a photo or suggestion goes through choosePhoto into
 * chosen_. The buttons then combine the two. Edits go straight into the records in memory as they
 * are made, so the Ok button merely closes the window and there is nothing to undo them with. A
 * selected_ of 0 means no player, and the handlers for a single player then leave the records
 * alone.
 */
#include "team/ui/PlayerPhotosWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/teamload/RosterRepairs.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "team/edit/PlayerPhotos.h"

namespace team::ui {

namespace {

using platform::qt::fromProgramText;
using platform::qt::fromRecordText;
std::string fromBox(const QLineEdit* box) { return platform::qt::toRecordText(box->text()); }

// Shown in the confirmation of the name patterns; any name makes the pattern plain.
constexpr const char* kSampleFirst = "John";
constexpr const char* kSampleLast = "Smith";
constexpr int kSampleYear = 1957;

// A wait cursor for the length of one step.
struct BusyPointer {
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore. Doing it in
    // the destructor covers early returns and exceptions too.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take away one set by somebody else.
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

// Builds and connects the widgets but reads no player and no photo; that waits for the show event.
// The folder is taken over here and stays the same for the life of the window.
PlayerPhotosWindow::PlayerPhotosWindow(core::TeamLoad& load, std::filesystem::path photoFolder,
                                       QWidget* parent)
    : QDialog(parent), load_(load), folder_(std::move(photoFolder)) {
    setObjectName("HKPHOTOS");
    setWindowTitle("Player Photos");
    if (parent) setWindowIcon(parent->windowIcon());
    auto* top = new QHBoxLayout(this);

    // Left: the team, its players and the selected player's photo and boxes.
    auto* left = new QVBoxLayout;
    TEAMLABEL = new QLabel("Team", this);
    TEAMLABEL->setAutoFillBackground(true);
    QFont big = TEAMLABEL->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    TEAMLABEL->setFont(big);
    PLAYERlist = new QListWidget(this);
    PLAYERlist->setMinimumWidth(180);
    PLAYERlabel = new QLabel("Player", this);
    PLAYERlabel->setFont(big);
    LOGOImage = new QLabel(this);
    noPhotoLabel = new QLabel("No Photo Available", this);
    AVAILImage = new QLabel(this);
    // Fixed size and scaled contents together stretch each picture to the frame without keeping
    // its proportions: one of 600 by 600 is drawn as 120 by 160.
    for (QLabel* l : {LOGOImage, noPhotoLabel, AVAILImage}) {
        l->setFixedSize(120, 160);
        l->setFrameShape(QFrame::Box);
        l->setScaledContents(true);
        l->setAlignment(Qt::AlignCenter);
    }
    FileNameLabel = new QLabel("File Name:", this);
    NicknameText = new QLineEdit(this);
    NicknameText->setMaxLength(25);
    UniformText = new QLineEdit(this);
    UniformText->setMaxLength(2);
    UniformText->setMaximumWidth(40);
    auto* photoRow = new QHBoxLayout;
    // Both labels share the row, and DisplayPlayerPhoto shows one and hides the other.
    photoRow->addWidget(LOGOImage);
    photoRow->addWidget(noPhotoLabel);
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel("Nickname", this), 0, 0);
    boxes->addWidget(NicknameText, 0, 1);
    boxes->addWidget(new QLabel("Uniform #", this), 1, 0);
    boxes->addWidget(UniformText, 1, 1);
    left->addWidget(TEAMLABEL);
    left->addWidget(PLAYERlist, 1);
    left->addWidget(PLAYERlabel);
    left->addLayout(photoRow);
    left->addWidget(FileNameLabel);
    left->addLayout(boxes);
    top->addLayout(left);

    // Right: the folder's photos, the suggestions, the buttons and the name patterns.
    auto* right = new QVBoxLayout;
    FolderLabel = new QLabel("Photo Folder: ", this);
    FolderLabel->setTextFormat(Qt::PlainText);  // a folder's name is never markup
    PleaseWaitLabel = new QLabel("Loading Player Photos..", this);
    PleaseWaitLabel->hide();
    right->addWidget(FolderLabel);
    right->addWidget(new QLabel("All Available Photos:", this));
    auto* lists = new QHBoxLayout;
    for (std::size_t k = 0; k < PhotoList.size(); ++k) {
        PhotoList[k] = new QListWidget(this);
        PhotoList[k]->setObjectName(QStringLiteral("PhotoList%1").arg(k + 1));
        lists->addWidget(PhotoList[k]);
        // Columns are numbered from 1 for onPhotoListClicked, which takes the 1 off again. The
        // lambdas capture this copy by value, as k has moved on by the time they run.
        const int index = static_cast<int>(k) + 1;
        // Also covers moving through the list with the keyboard. A mouse click on a new row sends
        // this signal and itemClicked; the second call just chooses the same name again.
        connect(PhotoList[k], &QListWidget::currentRowChanged, this,
                [this, index](int row) { onPhotoListClicked(index, row); });
        // A second click on the current row chooses it again (after a suggestion was chosen).
        connect(PhotoList[k], &QListWidget::itemClicked, this, [this, index](QListWidgetItem* item) {
            onPhotoListClicked(index, PhotoList[static_cast<std::size_t>(index - 1)]->row(item));
        });
    }
    right->addLayout(lists, 2);
    right->addWidget(PleaseWaitLabel);
    auto* middle = new QHBoxLayout;
    auto* suggested = new QVBoxLayout;
    suggested->addWidget(new QLabel("Suggested  Photos:", this));
    SuggestedList = new QListWidget(this);
    suggested->addWidget(SuggestedList);
    suggested->addWidget(new QLabel("Search", this));
    SearchText = new QLineEdit(this);
    suggested->addWidget(SearchText);
    middle->addLayout(suggested, 1);
    middle->addWidget(AVAILImage);
    auto* buttons = new QVBoxLayout;
    USECommand = new QPushButton("Use Photo", this);
    AssignAllCommand = new QPushButton("Assign Photo To All Players", this);
    DELETECOMMAND = new QPushButton("Delete This Photo Assignment", this);
    DELETEALLCommand = new QPushButton("Delete All Assignments For This Team", this);
    okButton = new QPushButton("&Ok", this);
    for (QPushButton* b : {USECommand, AssignAllCommand, DELETECOMMAND, DELETEALLCommand, okButton})
        buttons->addWidget(b);
    middle->addLayout(buttons);
    right->addLayout(middle, 1);

    auto* reset = new QGroupBox("Reset All Player Photos", this);
    auto* resetGrid = new QGridLayout(reset);
    FirstLastCheck = new QCheckBox("Default Photo Names - First_Last", reset);
    LastFirstCheck = new QCheckBox("Default Photo Names - Last_First", reset);
    ComaFirstLastCheck = new QCheckBox("Default Photo Names - First,Last", reset);
    ComaLastFirstCheck = new QCheckBox("Default Photo Names - Last,First", reset);
    PlayerYearPrefixCheck = new QCheckBox("Player Year Prefix (Year-Name)", reset);
    PlayerYearSuffixCheck = new QCheckBox("Player Year Suffix (Name-Year)", reset);
    CustomSuffixText = new QLineEdit(reset);
    CustomSuffixText->setMaxLength(11);
    PhotoTypeList = new QComboBox(reset);
    // Editable, so a type other than the two offered can be typed; onDefaultPhotoClicked reads the
    // text, not the index.
    PhotoTypeList->setEditable(true);
    PhotoTypeList->addItems({"jpg", "bmp"});
    PhotoTypeList->setEditText("jpg");
    DefaultPhotoCommand = new QPushButton("Default Photo Names", reset);
    resetGrid->addWidget(FirstLastCheck, 0, 0);
    resetGrid->addWidget(LastFirstCheck, 1, 0);
    resetGrid->addWidget(ComaFirstLastCheck, 2, 0);
    resetGrid->addWidget(ComaLastFirstCheck, 3, 0);
    resetGrid->addWidget(PlayerYearPrefixCheck, 0, 1);
    resetGrid->addWidget(PlayerYearSuffixCheck, 1, 1);
    resetGrid->addWidget(new QLabel("Custom Suffix", reset), 2, 1);
    resetGrid->addWidget(CustomSuffixText, 3, 1);
    resetGrid->addWidget(new QLabel("Photo File Type", reset), 0, 2);
    resetGrid->addWidget(PhotoTypeList, 1, 2);
    resetGrid->addWidget(DefaultPhotoCommand, 3, 2);
    right->addWidget(reset);
    top->addLayout(right, 1);

    connect(PLAYERlist, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onPlayerListClicked(PLAYERlist->row(item)); });
    connect(SuggestedList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onSuggestedListClicked(SuggestedList->row(item)); });
    connect(USECommand, &QPushButton::clicked, this, [this] { onUseClicked(); });
    connect(AssignAllCommand, &QPushButton::clicked, this, [this] { onAssignAllClicked(); });
    connect(DELETECOMMAND, &QPushButton::clicked, this, [this] { onDeleteClicked(); });
    connect(DELETEALLCommand, &QPushButton::clicked, this, [this] { onDeleteAllClicked(); });
    connect(DefaultPhotoCommand, &QPushButton::clicked, this, [this] { onDefaultPhotoClicked(); });
    // textChanged also fires when the program fills the box, unlike textEdited. Showing a player
    // therefore runs these handlers, and selected_ must already be that player.
    connect(NicknameText, &QLineEdit::textChanged, this, [this] { onNicknameTextChanged(); });
    connect(UniformText, &QLineEdit::textChanged, this, [this] { onUniformTextChanged(); });
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Opens at its designed size, or at the screen's size on a smaller screen.
    resize(platform::qt::FitToScreen(sizeHint()));
    platform::qt::UseMainWindowTexture(this);
}

// The slot number is the array index itself. Slots run from 1 to kSideSlots and 0 stands for no
// player, so callers test selected_ before coming here. The result is a reference into the side:
// assigning to it is the edit.
core::PlayerRecord& PlayerPhotosWindow::slot(int s) {
    return load_.sides.SidePlayers[static_cast<std::size_t>(load_.CurrentSide)][static_cast<std::size_t>(s)];
}

// A show event also comes when a minimised window is restored, so onActivated has to be
// repeatable; it then drops the selected player and reads the folder afresh.
void PlayerPhotosWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    onActivated();
}

// Returns false both when no file matches the name and when the file is no readable picture. The
// label is then left as it was, and callers decide whether to hide or keep what it shows.
bool PlayerPhotosWindow::loadInto(QLabel* image, const std::string& name) {
    const auto file = platform::FindPhotoFile(folder_, name);
    QPixmap picture;
    if (!file || !picture.load(QFile::decodeName(file->c_str()))) return false;
    image->setPixmap(picture);
    return true;
}

void PlayerPhotosWindow::onActivated() {
    FolderLabel->setText(fromProgramText("Photo Folder: " + folder_.string() + "/"));
    const auto team = static_cast<std::size_t>(load_.CurrentTeam);
    QString style;
    // A team number outside the table leaves the label's text alone, and the empty style removes
    // colours set for an earlier team.
    if (team < load_.league.Teams.size()) {
        const core::TeamRecord& t = load_.league.Teams[team];
        TEAMLABEL->setText(fromRecordText(platform::TrimTrailingSpaces(t.City)));
        style = platform::qt::colourStyle(t.HomeForeColor, t.HomeBackColor);
    }
    TEAMLABEL->setStyleSheet(style);
    PLAYERlabel->setStyleSheet(style);
    PLAYERlabel->clear();
    CustomSuffixText->clear();
    AssignAllCommand->setEnabled(false);
    USECommand->hide();
    // From here until a player is clicked, the text boxes and the single-player buttons write
    // nothing.
    selected_ = 0;

    const auto& side = load_.sides.SidePlayers[static_cast<std::size_t>(load_.CurrentSide)];
    // Translates list rows to slots and must match the rows added below. If order_ begins 7, 3,
    // then row 0 shows slot 7 and a click on it sets selected_ to 7.
    order_ = PhotoPlayerOrder(side, load_.CurrentTeam);
    PLAYERlist->clear();
    for (int s : order_) {
        const core::PlayerRecord& p = slot(s);
        PLAYERlist->addItem(
            fromRecordText(platform::TrimSpaces(p.LastName) + "," + platform::TrimSpaces(p.FirstName)));
    }

    const BusyPointer busy;
    PleaseWaitLabel->show();
    ignoreClick_ = false;
    for (QListWidget* list : PhotoList) {
        // Clearing a list with a current row would report a row change to onPhotoListClicked. The
        // blocker is released at the end of each pass.
        const QSignalBlocker quiet(list);
        list->clear();
    }
    SuggestedList->clear();
    names_ = ReadPhotoFolder(folder_);
    // Read from left to right, the columns have to repeat names_ in the same order, because
    // onPlayerListClicked finds a photo's row by counting through them.
    const auto columns = SplitPhotoColumns(names_);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const QSignalBlocker quiet(PhotoList[k]);
        for (const std::string& name : columns[k]) PhotoList[k]->addItem(fromRecordText(name));
    }
    PleaseWaitLabel->hide();
}

void PlayerPhotosWindow::onPlayerListClicked(int row) {
    const BusyPointer busy;
    USECommand->show();
    if (row < 0 || row >= static_cast<int>(order_.size())) return;
    // Set before the boxes are filled: their handlers store into selected_, so a later assignment
    // would write this player's nickname and number into the player shown before.
    selected_ = order_[static_cast<std::size_t>(row)];
    const core::PlayerRecord& p = slot(selected_);
    const std::string name = platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName);
    PLAYERlabel->setText(fromRecordText(name));
    FileNameLabel->setText(fromRecordText("File Name: " + platform::TrimSpaces(p.PhotoName)));
    USECommand->setText(platform::qt::recordCaption("Use Photo For " + name));
    // Copies first: filling a box stores it back into the record.
    const std::string nickname = platform::TrimSpaces(p.Nickname);
    const std::string uniform = platform::TrimSpaces(p.UniformNumber);
    NicknameText->setText(fromRecordText(nickname));
    UniformText->setText(fromRecordText(uniform));
    DisplayPlayerPhoto();

    // Clearing the selections is not a choice of photo.
    for (QListWidget* list : PhotoList) {
        // The flag is raised and lowered around each call because setCurrentRow(-1) sends no
        // signal when the list has no current row. Left raised, it would swallow the user's next
        // real click.
        ignoreClick_ = true;
        list->setCurrentRow(-1);
        ignoreClick_ = false;
    }
    const int found = FindPhotoName(names_, slot(selected_).PhotoName);
    if (found >= 0) {
        // Selecting the current photo in its column counts as clicking it.
        int rest = found;
        // Turns a position in names_ into a column and a row. With columns of 10, 10 and 9 names,
        // position 14 passes the first column, leaving 4, and selects row 4 of the second. The
        // signal is let through, so the player's own photo also becomes chosen_.
        for (int k = 0; k < 3; ++k) {
            QListWidget* list = PhotoList[static_cast<std::size_t>(k)];
            if (rest < list->count()) {
                list->setCurrentRow(rest);
                break;
            }
            rest -= list->count();
        }
    }
    // No blocker is needed here, since this list is connected through itemClicked alone, which
    // filling does not send.
    SuggestedList->clear();
    for (const std::string& s : SuggestedPhotos(names_, p.FirstName, p.LastName))
        SuggestedList->addItem(fromRecordText(s));
    // Starts the preview with the player's own photo. If none was loaded, LOGOImage has been
    // cleared and the preview goes blank too.
    AVAILImage->setPixmap(LOGOImage->pixmap());
}

// Begins from the state without a photo and switches to the picture once it has loaded, so each
// early way out leaves the right label visible.
void PlayerPhotosWindow::DisplayPlayerPhoto() {
    noPhotoLabel->setText({});
    noPhotoLabel->show();
    LOGOImage->hide();
    // Clearing as well as hiding matters: onPlayerListClicked copies this pixmap to the preview
    // and would otherwise show the previous player's face.
    LOGOImage->clear();
    if (selected_ < 1) return;
    if (loadInto(LOGOImage, slot(selected_).PhotoName)) {
        noPhotoLabel->hide();
        LOGOImage->show();
    }
}

// The choice changes only after its picture has loaded. A name that fails leaves the preview,
// chosen_ and the button as they were, so preview and choice do not drift apart here.
void PlayerPhotosWindow::choosePhoto(const std::string& name) {
    if (!loadInto(AVAILImage, name)) return;
    chosen_ = name;
    AssignAllCommand->setEnabled(true);
}

void PlayerPhotosWindow::onPhotoListClicked(int index, int row) {
    // One raised flag swallows one signal.
    if (ignoreClick_) {
        ignoreClick_ = false;
        return;
    }
    // Row -1 arrives when a list loses its current row.
    if (index < 1 || index > 3 || row < 0) return;
    QListWidget* list = PhotoList[static_cast<std::size_t>(index - 1)];
    if (row >= list->count()) return;
    choosePhoto(platform::TrimTrailingSpaces(platform::qt::toRecordText(list->item(row)->text())));
}

void PlayerPhotosWindow::onSuggestedListClicked(int row) {
    if (row < 0 || row >= SuggestedList->count()) return;
    choosePhoto(platform::TrimSpaces(platform::qt::toRecordText(SuggestedList->item(row)->text())));
}

void PlayerPhotosWindow::onUseClicked() {
    if (chosen_.empty())
        return platform::qt::dialogs().message(this, "No Photo Selected!", "No Photo Selected!");
    if (selected_ < 1) return;
    // Yields no value for a name the record's field cannot hold; the record then keeps its old
    // photo.
    const std::optional<std::string> name = PhotoFieldText(chosen_);
    if (!name) return refuseLongPhotoName();
    core::PlayerRecord& p = slot(selected_);
    p.PhotoName = *name;
    LOGOImage->show();
    // Loads by the stored name rather than chosen_, so the picture shown is the one the record
    // will lead to.
    if (loadInto(LOGOImage, p.PhotoName)) noPhotoLabel->hide();
}

void PlayerPhotosWindow::onAssignAllClicked() {
    const std::optional<std::string> name = PhotoFieldText(chosen_);
    // Length is checked before the question, so nobody confirms an assignment that is then
    // refused.
    if (!name) return refuseLongPhotoName();
    const QString text = fromRecordText("Assign " + chosen_ + " to ALL players?");
    if (platform::qt::dialogs().question(this, text, text) != platform::qt::Answer::Yes) return;
    // Covers the whole side and not order_, so a slot left out of the player list gets the name as
    // well.
    for (int s = 1; s <= core::kSideSlots; ++s) slot(s).PhotoName = *name;
}

// Shared by Use Photo and Assign All; both refuse on account of chosen_, which is why it takes no
// argument.
void PlayerPhotosWindow::refuseLongPhotoName() {
    platform::qt::dialogs().message(this, fromRecordText(PhotoNameTooLongMessage(chosen_)),
                                    kPhotoNameTooLongTitle);
}

void PlayerPhotosWindow::onDeleteClicked() {
    if (selected_ < 1) return;
    // Takes the name out of the record only: the picture file stays, and so does chosen_, ready
    // for Use Photo.
    slot(selected_).PhotoName.clear();
    LOGOImage->hide();
}

void PlayerPhotosWindow::onDeleteAllClicked() {
    const QString text = "Delete Photo Assignments For All Players?";
    if (platform::qt::dialogs().question(this, text, text) != platform::qt::Answer::Yes) return;
    // Stores a file name where the single delete leaves the field empty, so code asking whether a
    // player has a photo meets both forms.
    for (int s = 1; s <= core::kSideSlots; ++s) slot(s).PhotoName = "Blank.jpg";
    LOGOImage->hide();
}

void PlayerPhotosWindow::onNicknameTextChanged() {
    if (selected_ < 1) return;
    slot(selected_).Nickname = StoredNickname(fromBox(NicknameText));
}

void PlayerPhotosWindow::onUniformTextChanged() {
    if (selected_ < 1) return;
    slot(selected_).UniformNumber = StoredUniform(fromBox(UniformText));
}

void PlayerPhotosWindow::onDefaultPhotoClicked() {
    const std::pair<QCheckBox*, core::PhotoNamePattern> patterns[] = {
        {FirstLastCheck, core::PhotoNamePattern::FirstLast},
        {LastFirstCheck, core::PhotoNamePattern::LastFirst},
        {ComaFirstLastCheck, core::PhotoNamePattern::FirstCommaLast},
        {ComaLastFirstCheck, core::PhotoNamePattern::LastCommaFirst}};
    core::PhotoNameFormat format;
    int checked = 0;
    // The boxes do not exclude each other, so they are counted. The pattern kept is that of the
    // last one checked, which matters only when the count is 1 and the tests below let it through.
    for (const auto& [box, pattern] : patterns)
        if (box->isChecked()) {
            ++checked;
            format.pattern = pattern;
        }
    auto& d = platform::qt::dialogs();
    if (checked == 0)
        return d.message(this, "You must select a photo format!", "You must select a photo format!");
    if (checked > 1)
        return d.message(this, "You may select only one photo format!",
                         "You may select only one photo format!");
    // Year prefix and suffix are independent of the pattern and of each other; both may be on.
    format.yearPrefix = PlayerYearPrefixCheck->isChecked();
    format.yearSuffix = PlayerYearSuffixCheck->isChecked();
    format.customSuffix = fromBox(CustomSuffixText);
    format.fileType = platform::qt::toRecordText(PhotoTypeList->currentText());
    // The sample goes through the same function and format as the loop below, so the question
    // shows the very form that will be stored.
    const QString ask =
        fromRecordText("Assign photo names in the format: " +
                       core::PatternPhotoName(kSampleFirst, kSampleLast, kSampleYear, format) + "?");
    if (d.question(this, ask, ask) != platform::qt::Answer::Yes) return;
    for (int s = 1; s <= core::kSideSlots; ++s) {
        core::PlayerRecord& p = slot(s);
        // Built from the record's names and base year without looking in the folder, so a stored
        // name may have no picture; DisplayPlayerPhoto then shows none.
        p.PhotoName = core::PatternPhotoName(p.FirstName, p.LastName, p.BaseYear, format);
    }
    d.message(this, "Player Photos Have Been Reset!", "Player Photos Have Been Reset!");
}

}  // namespace team::ui
