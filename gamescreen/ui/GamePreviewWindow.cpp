/*
 * Shows the two teams, the arena and the date of one game and records whether the user chose to
 * play it. The opener fills the window through onActivated and reads PlayNowChosen once the window
 * has gone. Both buttons only hide the window, so the object and its widgets can be filled again
 * for another game. The background picture lies outside the grid and is sized by hand.
 */
#include "gamescreen/ui/GamePreviewWindow.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>

#include "platform/Text1252.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {
using platform::qt::fromRecordText;
constexpr int kLogoSize = 96;
}  // namespace

GamePreviewWindow::GamePreviewWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("HkUpcomingGamePreview");
    setWindowTitle("Game Preview");
    // Not added to the grid, so no layout moves it: setBackground and resizeEvent have to keep it
    // as large as the window.
    BackgroundImage = new QLabel(this);
    BackgroundImage->setObjectName("BackgroundImage");
    BackgroundImage->setScaledContents(true);
    BackgroundImage->hide();
    auto* grid = new QGridLayout(this);
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        TeamImage[s] = new QLabel(this);
        TeamImage[s]->setObjectName(QString("TeamImage%1").arg(side));
        TeamImage[s]->setFixedSize(kLogoSize, kLogoSize);
        TeamImage[s]->setScaledContents(true);
        TeamImage[s]->hide();
        TeamLabel[s] = new QLabel(this);
        TeamLabel[s]->setObjectName(QString("TeamLabel%1").arg(side));
        TeamLabel[s]->setTextFormat(Qt::PlainText);  // a club name is shown as written, never as markup
        TeamLabel[s]->setAlignment(Qt::AlignCenter);
        grid->addWidget(TeamImage[s], 0, side - 1);
        grid->addWidget(TeamLabel[s], 1, side - 1);
    }
    ArenaLabel = new QLabel(this);
    ArenaLabel->setObjectName("ArenaLabel");
    GameDateLabel = new QLabel(this);
    GameDateLabel->setObjectName("GameDateLabel");
    ArenaLabel->setAlignment(Qt::AlignCenter);
    GameDateLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(ArenaLabel, 2, 0, 1, 2);
    grid->addWidget(GameDateLabel, 3, 0, 1, 2);
    PlayNowCommand = new QPushButton("Play Now!", this);
    PlayNowCommand->setObjectName("PlayNowCommand");
    OkCommand = new QPushButton("Cancel", this);
    OkCommand->setObjectName("OkCommand");
    grid->addWidget(PlayNowCommand, 4, 0);
    grid->addWidget(OkCommand, 4, 1);
    connect(PlayNowCommand, &QPushButton::clicked, this, [this] { onPlayNowClicked(); });
    connect(OkCommand, &QPushButton::clicked, this, [this] { onOkClicked(); });
}

void GamePreviewWindow::onActivated(const std::optional<GamePreviewView>& view) {
    // Cleared before the early return below, so a choice made for an earlier game does not count
    // for this one, even when there is no game to show.
    PlayNowChosen = false;
    if (!view) {
        hide();
        return;
    }
    for (std::size_t s = 1; s <= 2; ++s) {
        TeamLabel[s]->setText(fromRecordText(view->teams[s].text));
        TeamLabel[s]->setStyleSheet(platform::qt::colourStyle(view->teams[s].fore, view->teams[s].back));
        // The window is reused, so the earlier game's logo goes first. A team with no logo, or
        // with one that fails to load, would otherwise appear under the last team's picture.
        TeamImage[s]->hide();
        TeamImage[s]->clear();
        if (!view->logos[s]) continue;
        // The path is bytes in the system's file-name encoding; decodeName turns them into the
        // QString that QPixmap expects.
        const QPixmap logo(QFile::decodeName(view->logos[s]->c_str()));
        if (logo.isNull()) continue;  // an unreadable picture leaves the logo hidden
        TeamImage[s]->setPixmap(logo);
        TeamImage[s]->show();
    }
    ArenaLabel->setText(fromRecordText(view->arena));
    GameDateLabel->setText(fromRecordText(view->date));
}

// Hiding leaves the result of a running exec() at 0, just as "Cancel" does, so the flag carries
// the answer. It is set first, so whatever reacts to the hiding already finds it.
void GamePreviewWindow::onPlayNowClicked() {
    PlayNowChosen = true;
    hide();
}

void GamePreviewWindow::onOkClicked() { hide(); }

void GamePreviewWindow::setBackground(const QPixmap& picture) {
    BackgroundImage->setPixmap(picture);
    // A null picture hides the label, and the window's plain background shows again.
    BackgroundImage->setVisible(!picture.isNull());
    BackgroundImage->setGeometry(rect());
    // Sent to the bottom of the stack, or the picture would cover the controls if it had been
    // raised above them.
    BackgroundImage->lower();
}

void GamePreviewWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Scaled contents stretch the picture to the new size without keeping its proportions.
    BackgroundImage->setGeometry(rect());
}

}  // namespace gamescreen::ui
