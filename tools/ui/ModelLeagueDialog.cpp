#include "tools/ui/ModelLeagueDialog.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "tools/folders/NewLeagueFolder.h"

namespace fs = std::filesystem;

namespace tools::ui {

namespace {

QString text(const std::string& s) { return platform::qt::fromProgramText(s); }

// The window as drawn: three folder frames side by side over the buttons.
constexpr int kDesignedWidth = 900, kDesignedHeight = 560;

constexpr const char* kExplanation =
    "The Model League form may be used to quickly update a draft league with player data from a new season "
    "file. The Original League folder must be the league you would like to model with new data. TIP: Before "
    "modeling open the New Data folder, use Tools to release all players and then Draft > Draft Players and "
    "select Tools > Delete Partial Players.";

// A frame of a text box over its folder list; a move of the list copies its folder into the box.
QGroupBox* folderFrame(QWidget* parent, const char* caption, const char* textName, QLineEdit*& box,
                       platform::qt::FolderPicker*& list) {
    auto* frame = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(frame);
    box = new QLineEdit(frame);
    box->setObjectName(textName);
    list = new platform::qt::FolderPicker(frame);
    layout->addWidget(box);
    layout->addWidget(list);
    QObject::connect(list, &platform::qt::FolderPicker::folderChanged, box,
                     [box, list] { box->setText(QFile::decodeName(list->folder().c_str())); });
    return frame;
}

}  // namespace

ModelLeagueDialog::ModelLeagueDialog(core::Session& session, QWidget* parent)
    : NewLeagueDialog(session, "HkModelLeague", "Model League", parent) {
    QVBoxLayout* layout = column_;
    explanationLabel = new QLabel(kExplanation, this);
    explanationLabel->setObjectName("Label1");
    explanationLabel->setWordWrap(true);
    layout->addWidget(explanationLabel);

    auto* frames = new QHBoxLayout;
    frames->addWidget(folderFrame(this, "Original League Folder", "OldText", OldText, OldDir));
    frames->addWidget(folderFrame(this, "Use New Data From", "SourceText", SourceText, FromDir));
    frames->addWidget(folderFrame(this, "Create New League Folder", "NewText", NewText, NewDir));
    OldDir->setObjectName("OldDir");
    FromDir->setObjectName("FromDir");
    NewDir->setObjectName("NewDir");
    layout->addLayout(frames, 1);

    addButtons(beginModelButton, "&Begin Model", "Command1", CancelCommand, "CancelCommand",
               [this] { onBeginModelClicked(); });
    // Most of the screen's height, so the three folder lists show many folders at once.
    resize(platform::qt::FitToScreenHeight(QSize(kDesignedWidth, kDesignedHeight), 0.85, 0.98));
}

void ModelLeagueDialog::onActivated() {
    const fs::path seasons = folders::SeasonsFolder(session_);
    const std::string league = session_.league.LeagueFolder.string();
    OldDir->setFolder(session_.league.LeagueFolder);
    OldText->setText(text(league));
    FromDir->setFolder(seasons);
    NewDir->setFolder(seasons);
    // The lists' moves above rewrite the boxes; the boxes' starting texts come last.
    OldText->setText(text(league));
    SourceText->setText(text(seasons.string()));
    NewText->setText(text((seasons / "New Folder").string()));
}

void ModelLeagueDialog::onBeginModelClicked() {
    folders::ModelLeagueHooks hooks;
    hooks.Message = [this](const std::string& t, const std::string& title) { message(t, title); };
    hooks.AskCritical = [this](const std::string& t, const std::string& title) {
        return askCritical(t, title);
    };
    hooks.WaitCursor = waitCursor;
    outcome_ = folders::BuildModelLeague(
        session_,
        {OldText->text().toStdString(), SourceText->text().toStdString(), NewText->text().toStdString()},
        hooks);
    // The switch itself tells the user: the main window shows the new league once this one hides.
    if (outcome_.Built) hide();
}

}  // namespace tools::ui
