// The shooter's picture in the shootout and penalty-shot play-call boxes: his photo when one is
// at hand, else his team's image from the scoreboard (gamescreen/ShootoutPanel.h); and the
// continue panel on which the computer's shooter waits for the other side's human.
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "gamescreen/panels/ShootoutPanel.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/Text.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

// Pixel height of both shooter pictures, and their width too until a photo's own proportions
// replace it.
constexpr int kImageHeight = 64;

// The box owns the label through Qt parenting. The box needs its layout before this call: without
// one the label is still made, but nothing places it.
QLabel* shooterImage(const QString& name, QWidget* box) {
    auto* image = new QLabel(box);
    image->setObjectName(name);
    image->setScaledContents(true);
    image->setFixedSize(kImageHeight, kImageHeight);
    image->hide();
    if (auto* column = box->layout()) column->addWidget(image);
    return image;
}

}  // namespace

// Both play-call boxes must exist first, and the continue panel becomes a sibling of the shootout
// box, shown or hidden independently of it.
void GameWindow::buildShootoutImages() {
    ShootOutImage = shooterImage("ShootOutImage", ShootOutPlayCallPicture);
    PenaltyShotImage = shooterImage("PenaltyShotImage", PenaltyShotPlayCallPicture);

    // The continue panel sits with the play-call pictures.
    PenaltyShootoutContinuePicture = new QWidget(ShootOutPlayCallPicture->parentWidget());
    PenaltyShootoutContinuePicture->setObjectName("PenaltyShootoutContinuePicture");
    auto* column = new QVBoxLayout(PenaltyShootoutContinuePicture);
    column->setContentsMargins(2, 2, 2, 2);
    PenaltyShootoutContinueLabel = new QLabel(PenaltyShootoutContinuePicture);
    PenaltyShootoutContinueLabel->setObjectName("PenaltyShootoutContinueLabel");
    PenaltyShootoutContinueLabel->setAlignment(Qt::AlignCenter);
    PenaltyShootoutContinueLabel->setMargin(4);
    column->addWidget(PenaltyShootoutContinueLabel);
    PenaltyShootoutContinueCommand = new QPushButton("1-Continue", PenaltyShootoutContinuePicture);
    PenaltyShootoutContinueCommand->setObjectName("PenaltyShootoutContinueCommand");
    // A click here leaves the keyboard focus where it was.
    PenaltyShootoutContinueCommand->setFocusPolicy(Qt::NoFocus);
    column->addWidget(PenaltyShootoutContinueCommand);
    column->addStretch();
    // The press only emits the signal; the panel stays up until showShootoutContinue runs again
    // and finds the wait over.
    connect(PenaltyShootoutContinueCommand, &QPushButton::clicked, this,
            [this] { emit shootoutContinueClicked(); });
    if (QLayout* panels = ShootOutPlayCallPicture->parentWidget()->layout())
        panels->addWidget(PenaltyShootoutContinuePicture);
    PenaltyShootoutContinuePicture->hide();
}

// Sets the panel's visibility and returns the same answer, so the caller knows whether the game is
// waiting on a press.
bool GameWindow::showShootoutContinue(const engine::Game& game) {
    // In a network game only the waiting side's machine offers the press.
    const int local = game.start.NetLocalSide;
    // A local side of 0 or less passes whichever side has the puck. Otherwise the shooter's own
    // machine is left out: with PuckSide 2, local side 1 shows the panel and local side 2 does
    // not.
    const bool waiting = game.control.ShootoutContinueShown && !game.flow.GameOver &&
                         (local <= 0 || local != (game.flow.PuckSide == 2 ? 2 : 1));
    if (waiting) {
        const int side = game.flow.PuckSide == 2 ? 2 : 1;
        const int team = game.Sides.SideTeam[static_cast<std::size_t>(side)];
        std::string name;
        // A team number outside the list leaves the name empty, and the caption then starts with a
        // blank line.
        if (team >= 1 && static_cast<std::size_t>(team) < sources_.league.Teams.size())
            name = platform::TrimSpaces(sources_.league.Teams[static_cast<std::size_t>(team)].City);
        const bool shootout = game.flow.PlaySituation == engine::Word::Shootout;
        PenaltyShootoutContinueLabel->setText(platform::qt::fromRecordText(name) + "\n" +
                                              (shootout ? "Continue Shootout" : "Penalty Shot"));
        // Takes the style the scoreboard's name label has at this moment, so the scoreboard should
        // be painted first.
        PenaltyShootoutContinueLabel->setStyleSheet(TeamLabel[static_cast<std::size_t>(side)]->styleSheet());
    }
    PenaltyShootoutContinuePicture->setVisible(waiting);
    return waiting;
}

// The team's image goes in first, a photo may replace it, and the penalty-shot copy comes last so
// that it gets the final picture. With nothing to show, both labels stay as they were.
void GameWindow::paintShootoutImages(const engine::Game& game) {
    const ShootoutPictures pictures =
        ShootoutShooterPicture(game, sources_.league.Rules.ImageScale, sources_.photoFolder);
    if (!pictures.shown) return;
    const int side = DrawnOffenseSide(game) == 2 ? 2 : 1;
    ShootOutImage->setPixmap(TeamImage[static_cast<std::size_t>(side)]->pixmap());
    // Back to a square, since an earlier shooter's photo may have left another width.
    ShootOutImage->setFixedSize(kImageHeight, kImageHeight);
    ShootOutImage->show();
    PenaltyShotImage->setFixedSize(kImageHeight, kImageHeight);
    if (pictures.photo) {
        // A photo that will not decode leaves the team's image in place.
        QPixmap photo;
        if (photo.load(QFile::decodeName(pictures.file.c_str()))) {
            ShootOutImage->setPixmap(photo);
            // Scaled contents stretch to the label, so its width must carry the photo's
            // proportions: a ratio of 0.75 gives 64 * 0.75 = 48. The floor of 1 keeps a tiny ratio
            // from giving zero width.
            const int width =
                std::max(1, static_cast<int>(std::lround(kImageHeight * pictures.widthPerHeight)));
            ShootOutImage->setFixedSize(width, kImageHeight);
            PenaltyShotImage->setFixedSize(width, kImageHeight);
        }
    }
    if (pictures.penaltyShotCopies) {
        PenaltyShotImage->setPixmap(ShootOutImage->pixmap());
        // isHidden reports only the label's own state; isVisible would also be false whenever the
        // surrounding box is not on screen.
        PenaltyShotImage->setVisible(!ShootOutImage->isHidden());
    }
}

}  // namespace gamescreen::ui
