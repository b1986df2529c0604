/*
 * Two windows that edit a single player record through a reference, so the record must outlive
 * them. In the photo window a click on a file only previews it and fills a pending choice; the
 * record changes when that choice is assigned or the photo is deleted. The injury window fills its
 * controls from the record and checks the suspension text before it saves. A completed edit ends
 * in accept(), while Exit and Cancel go to reject() and drop whatever was pending.
 */
#include "team/ui/PlayerCardDialogs.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FormRefusal.h"
#include "platform/qt/RecordText.h"
#include "team/card/CardHeader.h"
#include "team/edit/PlayerPhotos.h"

namespace team::ui {

namespace {
using platform::qt::fromRecordText;
using platform::qt::recordCaption;
using platform::qt::toRecordText;
std::string shownName(const core::PlayerRecord& p) {
    return platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName);
}
}  // namespace

// photoFolder is moved from in the initialiser list, so the body must read folder_ instead.
PhotoAssignmentDialog::PhotoAssignmentDialog(core::PlayerRecord& player, std::filesystem::path photoFolder,
                                             QWidget* parent)
    : QDialog(parent), player_(player), folder_(std::move(photoFolder)) {
    setObjectName("HkPlayerPhotoAssignment");
    const std::string name = shownName(player_);
    setWindowTitle(fromRecordText("Assign Photo For " + name));
    auto* grid = new QGridLayout(this);
    photoFileList = new QListWidget(this);
    std::error_code error;
    // With the error_code overload, a folder that is missing or cannot be opened gives an empty
    // list instead of an exception from the constructor.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string file = entry.path().filename().string();
        // The name test alone would also let in a subfolder called something like "old.jpg", hence
        // the regular-file check.
        if (entry.is_regular_file() &&
            platform::IsPictureName(
                file, platform::PictureKinds{platform::PictureKind::Jpeg, platform::PictureKind::Bitmap}))
            photoFileList->addItem(platform::qt::fromProgramText(file));
    }
    // Directory iteration has no guaranteed order.
    photoFileList->sortItems();
    TempImage = new QLabel(this);
    CurrentImage = new QLabel(this);
    // Scaled contents stretch each picture to the full 120 by 160 box, so its proportions are not
    // kept.
    for (QLabel* l : {TempImage, CurrentImage}) {
        l->setFixedSize(120, 160);
        l->setFrameShape(QFrame::Box);
        l->setScaledContents(true);
    }
    // When no file is found for the stored name, the label stays an empty frame.
    if (const auto current = platform::FindPhotoFile(folder_, player_.PhotoName))
        CurrentImage->setPixmap(QPixmap(QFile::decodeName(current->c_str())));
    AssignCommand = new QPushButton(recordCaption("Assign Above Photo To " + name), this);
    DeleteCommand = new QPushButton(recordCaption("Delete Current Photo For " + name), this);
    InternetCommand = new QPushButton(recordCaption("Find " + name + " Photos Online"), this);
    ExitCommand = new QPushButton("Exit", this);
    grid->addWidget(photoFileList, 0, 0, 3, 1);
    grid->addWidget(TempImage, 0, 1);
    grid->addWidget(new QLabel("Current Photo", this), 1, 2);
    grid->addWidget(CurrentImage, 0, 2);
    grid->addWidget(AssignCommand, 1, 1);
    grid->addWidget(DeleteCommand, 2, 2);
    grid->addWidget(InternetCommand, 3, 1);
    grid->addWidget(ExitCommand, 3, 2);
    connect(photoFileList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onPhotoFileClicked(platform::qt::toRecordText(item->text())); });
    connect(AssignCommand, &QPushButton::clicked, this, [this] { onAssignClicked(); });
    connect(DeleteCommand, &QPushButton::clicked, this, [this] { onDeleteClicked(); });
    connect(InternetCommand, &QPushButton::clicked, this, [this] { onInternetClicked(); });
    connect(ExitCommand, &QPushButton::clicked, this, &QDialog::reject);
}

void PhotoAssignmentDialog::onInternetClicked() {
    const std::string address = PhotoSearchAddress(ImageSearchBase, player_);
    platform::qt::WaitCursor wait;
    // An empty address counts as a failure too, and the short circuit keeps it from reaching the
    // browser call.
    if (address.empty() || !platform::qt::openWebPage(this, address))
        platform::qt::dialogs().message(this, "Unable To Find Find Page!", "Unable To Find Find Page!");
}

void PhotoAssignmentDialog::onPhotoFileClicked(const std::string& name) {
    choice_ = ChoosePhotoFile(folder_, name);
    QPixmap picture;
    const auto path = platform::joinRecordName(folder_, name);
    // Size 0 marks a choice without a usable picture. It is forced here when the name cannot be
    // joined to the folder or Qt cannot load the file, so that AssignPhoto later sees the same
    // result as the preview. The pixmap is then null, and setting it clears the picture left by an
    // earlier click.
    if (choice_.size > 0 && (!path || !picture.load(QFile::decodeName(path->c_str())))) choice_.size = 0;
    TempImage->setPixmap(picture);
}

void PhotoAssignmentDialog::onAssignClicked() {
    // Both refusals return before accept(), so the window stays open and another file can be
    // chosen.
    switch (AssignPhoto(player_, choice_)) {
        case PhotoAssignment::NoPicture:
            return platform::qt::dialogs().message(this, kBlankImage, kBlankImage);
        case PhotoAssignment::NameTooLong:
            return platform::qt::dialogs().message(
                this, fromRecordText(PhotoNameTooLongMessage(choice_.name)), kPhotoNameTooLongTitle);
        case PhotoAssignment::Assigned:
            break;
    }
    accept();
}

void PhotoAssignmentDialog::onDeleteClicked() {
    // Only the name in the record is blanked; the picture file stays in the folder and can be
    // assigned again.
    player_.PhotoName = kBlankPhoto;
    accept();
}

InjuryResetDialog::InjuryResetDialog(core::PlayerRecord& player, const core::SeasonMonthNameList& months,
                                     QWidget* parent)
    : QDialog(parent), player_(player) {
    setObjectName("HkInjuryReset");
    setWindowTitle(fromRecordText("Reset Injury For " + shownName(player_)));
    auto* grid = new QGridLayout(this);
    ReturnMonthList = new QComboBox(this);
    // This entry takes index 0, which makes each later index equal its month number: index 3 shows
    // months[3].
    ReturnMonthList->addItem("Delete Injury");
    for (int m = 1; m <= 12; ++m)
        ReturnMonthList->addItem(fromRecordText(months[static_cast<std::size_t>(m)]));
    ReturnDayList = new QComboBox(this);
    for (int d = 1; d <= 31; ++d) ReturnDayList->addItem(QString::number(d));
    SuspensionText = new QLineEdit(this);
    SaveCommand = new QPushButton("Save", this);
    CancelCommand = new QPushButton("Cancel", this);
    grid->addWidget(new QLabel("Return Month", this), 0, 0);
    grid->addWidget(ReturnMonthList, 0, 1);
    grid->addWidget(new QLabel("Return Day", this), 1, 0);
    grid->addWidget(ReturnDayList, 1, 1);
    grid->addWidget(new QLabel("Current Suspension", this), 2, 0);
    grid->addWidget(SuspensionText, 2, 1);
    grid->addWidget(SaveCommand, 3, 0);
    grid->addWidget(CancelCommand, 3, 1);
    // A stored month of 0 or above 12 selects "Delete Injury".
    ReturnMonthList->setCurrentIndex(player_.InjuryReturnMonth <= 12 ? player_.InjuryReturnMonth : 0);
    // Days start at 1 but indexes at 0, so day 15 selects index 14. A day outside 1 to 31 selects
    // nothing (-1).
    ReturnDayList->setCurrentIndex(
        player_.InjuryReturnDay >= 1 && player_.InjuryReturnDay <= 31 ? player_.InjuryReturnDay - 1 : -1);
    SuspensionText->setText(QString::number(player_.SuspensionGames));
    connect(SaveCommand, &QPushButton::clicked, this, [this] { onSaveClicked(); });
    connect(CancelCommand, &QPushButton::clicked, this, &QDialog::reject);
}

void InjuryResetDialog::onSaveClicked() {
    const std::string suspension = toRecordText(SuspensionText->text());
    // The check comes before any saving, so a refused suspension text also holds back the month
    // and day, and the window stays open for a correction.
    if (const auto refusal = CheckInjuryReset(player_, suspension)) {
        platform::qt::showRefusal(this, refusal->message, SuspensionText);
        return;
    }
    // Raw list indexes are passed, not dates: month 3, day 15 goes in as 3 and 14, month 0 asks
    // for deletion, and a day of -1 means none was selected.
    SaveInjuryReset(player_, ReturnMonthList->currentIndex(), ReturnDayList->currentIndex(), suspension);
    accept();
}

}  // namespace team::ui
