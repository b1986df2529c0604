/*
 * Fills a fixed set of card widgets from the game and league that setInputs supplies. openIn and
 * the command buttons change mode_, teamSide_ and pageOffset_, then call DisplayPlayerCards, which
 * asks ChooseCards for the page, builds each face and finally places the buttons. choices_
 * remembers which player each card shows, so a click on a name can be turned into a side and slot.
 * Inputs must be set before the first fill, and the window sized before it, because card positions
 * are worked out only there.
 */
#include "gamescreen/ui/PlayerCardGalleryWindow.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "gamescreen/ui/PlayerCardView.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/Twips.h"

namespace gamescreen::ui {

namespace {
constexpr int kPerRow = 6;
constexpr std::uint8_t kTipDone = 99;
constexpr int kLastLowerCard = 10;  // ">" pages on only while this card still shows a player
}  // namespace

PlayerCardGalleryWindow::PlayerCardGalleryWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HkPlayerCardsALL"));
    setWindowTitle(QStringLiteral("Player Cards"));
    court_ = new QLabel(this);
    court_->setObjectName(QStringLiteral("CardCourtImage"));
    court_->setScaledContents(true);
    court_->setStyleSheet(QStringLiteral("background-color: #dfe8ef;"));
    // The cards are made once and reused for every page. The handler captures the card's index and
    // looks up choices_ when clicked, so it reports the player shown at that moment; the check on
    // slot and side keeps an empty choice from being emitted.
    for (int i = 0; i < kCardCount; ++i) {
        auto* c = new PlayerCardView(this);
        c->hide();
        connect(c, &PlayerCardView::nameClicked, this, [this, i] {
            const CardChoice& ch = choices_[static_cast<std::size_t>(i)];
            if (ch.slot > 0 && (ch.side == 1 || ch.side == 2)) emit playerCardRequested(ch.side, ch.slot);
        });
        cards_[static_cast<std::size_t>(i)] = c;
    }
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("CloseCommand"));
    ice_ = new QPushButton(QStringLiteral("Ice"), this);
    ice_->setObjectName(QStringLiteral("CourtCommand"));
    // Sides are 1 and 2; team_[0] stays null and must not be used.
    for (int s = 1; s <= 2; ++s) {
        team_[static_cast<std::size_t>(s)] = new QPushButton(QStringLiteral("Team"), this);
        team_[static_cast<std::size_t>(s)]->setObjectName(QStringLiteral("TeamCommand%1").arg(s));
        connect(team_[static_cast<std::size_t>(s)], &QPushButton::clicked, this,
                [this, s] { TeamCommandClick(s); });
    }
    arrows_[0] = new QPushButton(QStringLiteral("<"), this);
    arrows_[1] = new QPushButton(QStringLiteral(">"), this);
    arrows_[0]->setObjectName(QStringLiteral("ArrowCommand0"));
    arrows_[1]->setObjectName(QStringLiteral("ArrowCommand1"));
    connect(close_, &QPushButton::clicked, this, &PlayerCardGalleryWindow::CloseCommandClick);
    connect(ice_, &QPushButton::clicked, this, &PlayerCardGalleryWindow::CourtCommandClick);
    connect(arrows_[0], &QPushButton::clicked, this, [this] { ArrowCommandClick(0); });
    connect(arrows_[1], &QPushButton::clicked, this, [this] { ArrowCommandClick(1); });
    resize(platform::qt::FitToScreen(QSize(1400, 672)));
}

// Stores the inputs without refilling the cards; openIn or DisplayPlayerCards has to follow. With
// no background image the pixmap is cleared and the label's plain colour shows.
void PlayerCardGalleryWindow::setInputs(CardViewInputs inputs) {
    in_ = std::move(inputs);
    court_->setPixmap(in_.background.isNull() ? QPixmap() : QPixmap::fromImage(in_.background));
}

void PlayerCardGalleryWindow::openIn(CardViewMode mode, int teamSide) {
    mode_ = mode;
    teamSide_ = teamSide;
    pageOffset_ = 0;
    DisplayPlayerCards();
}

void PlayerCardGalleryWindow::placeAcrossScreen(int width) {
    // A width of 1000 gives a height of 480. On a screen 1920 by 1080 the window then sits 460
    // pixels from the left and 27 from the top; area.x() and area.y() keep it on its own display
    // when there are several.
    resize(width, static_cast<int>(0.48 * width));
    const QScreen* display = screen();
    if (display == nullptr) return;
    const QRect area = display->geometry();
    move(area.x() + (area.width() - width) / 2,
         area.y() + static_cast<int>(std::lround(0.025 * area.height())));
}

// Without a game or a league it does nothing, and the cards stay as they were. Otherwise it
// rebuilds the whole page, so it can be called after any change of mode, side or page.
void PlayerCardGalleryWindow::DisplayPlayerCards() {
    if (in_.game == nullptr || in_.league == nullptr) return;
    const engine::Game& g = *in_.game;
    // The ice view has no pages, so an offset left from a team or roster view is dropped.
    if (mode_ == CardViewMode::Ice) pageOffset_ = 0;
    CardPageInputs pin{&g.Sides, &g.ice.OnIceSlots, &g.energy.GameIceSeconds, in_.rosterRows, in_.rosterSide};
    const CardPage page = ChooseCards(mode_, teamSide_, pageOffset_, pin);
    // Returns before a card or choice is touched, so the previous page stays on the screen.
    if (page.notAvailable) {
        const QString text = QStringLiteral("Not available until the game starts!");
        platform::qt::dialogs().message(this, text, text);
        return;
    }
    const double w = width(), h = height();
    // Six cards and their gaps take 0.004 + 6 x 0.16 + 5 x 0.006 = 0.994 of the width. The lower
    // row ends at 0.48 + 0.462 = 0.942 of the height, which leaves a strip for the buttons: about
    // 39 pixels at a height of 672.
    const double cardW = 0.16 * w, cardH = 0.462 * h;
    for (int i = 0; i < kCardCount; ++i) {
        PlayerCardView* view = cards_[static_cast<std::size_t>(i)];
        view->hide();
        const CardChoice& ch = page.cards[static_cast<std::size_t>(i)];
        // Stored for empty cards too, so no choice from the previous page survives.
        choices_[static_cast<std::size_t>(i)] = ch;
        const int column = i < kPerRow ? i : i - kPerRow;
        const double top = (i < kPerRow ? 0.01 : 0.48) * h;
        const double left = 0.004 * w + column * (cardW + 0.006 * w);
        view->setGeometry(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                          static_cast<int>(std::lround(cardW)), static_cast<int>(std::lround(cardH)));
        // An empty place keeps its card hidden, which is also what the ">" command looks at.
        if (ch.slot < 1) continue;
        const auto s = static_cast<std::size_t>(ch.side);
        const core::PlayerRecord& player = g.Sides.SidePlayers[s][static_cast<std::size_t>(ch.slot)];
        const core::TeamRecord& team = in_.league->Teams[static_cast<std::size_t>(g.Sides.SideTeam[s])];
        PlayerCardRequest rq;
        rq.player = &player;
        rq.form = CardForm::AllPlayers;
        rq.position = ch.positionCode;
        if (in_.words != nullptr && ch.positionCode > 0)
            rq.positionText = in_.words->PositionCodes[static_cast<std::size_t>(ch.positionCode)];
        rq.teamNickname = team.Nickname;
        rq.teamBack = in_.back[s];
        rq.teamFore = in_.fore[s];
        rq.teamThirdColour = team.ThirdColor;
        // The size is read back from the view, so setGeometry has to come first; the face is then
        // built for the rounded pixel size actually used.
        rq.W = platform::qt::pixelsToTwips(view->width());
        rq.H = platform::qt::pixelsToTwips(view->height());
        rq.imageScale = in_.imageScale;
        rq.photoFolder = in_.photoFolder;
        rq.inGame = g.Sides.GameInProgress;
        rq.tables = {g.energy.GameIceSeconds[s][static_cast<std::size_t>(ch.slot)], g.Sides.GameInProgress,
                     true};
        rq.career = in_.career;
        rq.showCareerStats = in_.showCareerStats;
        view->setFace(BuildPlayerCard(rq));
        view->setLogo(in_.logos[s]);
        view->show();
    }
    placeCommands();
    // Shown once per edition: for editionYear 2024 the flag becomes 24, and the tip stays away
    // until the year changes. The flag is a single byte, which covers the years 2000 to 2255.
    if (in_.nameTipEdition != nullptr && *in_.nameTipEdition != in_.editionYear - 2000) {
        *in_.nameTipEdition = static_cast<std::uint8_t>(in_.editionYear - 2000);
        if (in_.saveSetup) in_.saveSetup();
        platform::qt::dialogs().message(
            this, QStringLiteral("You can view the full player card by clicking a player name."),
            QStringLiteral("Did you know?"));
    }
}

// Lines the buttons up along the bottom edge from their own sizes. The order matters: the ice
// button is placed before the team buttons, which are measured from it, and each team button takes
// its caption's width before it is moved.
void PlayerCardGalleryWindow::placeCommands() {
    const int T = static_cast<int>(std::lround(height() - 1.15 * close_->height()));
    close_->move(static_cast<int>(std::lround(width() - 1.1 * close_->width())), T);
    const bool inGame = in_.game != nullptr && in_.game->Sides.GameInProgress;
    ice_->setVisible(inGame);
    ice_->move((width() - ice_->width()) / 2, T);
    for (int s = 1; s <= 2; ++s) {
        QPushButton* b = team_[static_cast<std::size_t>(s)];
        b->setVisible(inGame && !in_.rosterVisible);
        if (in_.league != nullptr && in_.game != nullptr) {
            const auto team = static_cast<std::size_t>(in_.game->Sides.SideTeam[static_cast<std::size_t>(s)]);
            b->setText(platform::qt::fromRecordText(platform::TrimSpaces(in_.league->Teams[team].City)));
            b->adjustSize();
        }
    }
    // Leaves a fifth of the ice button's width free on either side. With that button 100 wide at x
    // 650 and team 1's button 80 wide, team 1 goes to 550 and team 2 to 770.
    team_[1]->move(static_cast<int>(std::lround(ice_->x() - 0.2 * ice_->width() - team_[1]->width())), T);
    team_[2]->move(static_cast<int>(std::lround(ice_->x() + 1.2 * ice_->width())), T);
    const bool paged = mode_ != CardViewMode::Ice;
    arrows_[0]->setVisible(paged);
    arrows_[1]->setVisible(paged);
    arrows_[0]->move(7, T);
    arrows_[1]->move(static_cast<int>(std::lround(7 + 1.1 * arrows_[0]->width())), T);
    // Cards and buttons are siblings, so the buttons are raised to stay clickable where they
    // overlap.
    for (QWidget* b : {close_, ice_, team_[1], team_[2], arrows_[0], arrows_[1]}) b->raise();
}

void PlayerCardGalleryWindow::TeamCommandClick(int side) {
    teamSide_ = side;
    mode_ = CardViewMode::Team;
    pageOffset_ = 0;
    DisplayPlayerCards();
}

void PlayerCardGalleryWindow::CourtCommandClick() {
    mode_ = CardViewMode::Ice;
    DisplayPlayerCards();
}

// Moves the offset by 2, in the units ChooseCards uses, and never below 0; "<" on the first page
// just fills it again.
void PlayerCardGalleryWindow::ArrowCommandClick(int which) {
    if (which == 0) {
        pageOffset_ = std::max(0, pageOffset_ - 2);
        DisplayPlayerCards();
        return;
    }
    // isVisibleTo asks whether the card would show if the window did, so the test also holds while
    // the window itself is hidden.
    if (!cards_[kLastLowerCard]->isVisibleTo(this)) return;
    pageOffset_ += 2;
    DisplayPlayerCards();
}

// Goes back to the first page, and the first time explains the other way to close. The flag is set
// and saved after the message, so later closings go straight to hide().
void PlayerCardGalleryWindow::CloseCommandClick() {
    pageOffset_ = 0;
    if (in_.closeTipShown != nullptr && *in_.closeTipShown != kTipDone) {
        platform::qt::dialogs().message(
            this, QStringLiteral("Did you know you can click the ice to close the player card screen."),
            QStringLiteral("Did You Know?"));
        *in_.closeTipShown = kTipDone;
        if (in_.saveSetup) in_.saveSetup();
    }
    hide();
}

void PlayerCardGalleryWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    court_->setGeometry(rect());
    // The rink fills the whole window and must stay beneath its siblings, or it would cover the
    // cards and buttons.
    court_->lower();
}

// QLabel leaves a plain mouse press unhandled, so a press on court_ travels up to the dialog. This
// way of closing shows no tip.
void PlayerCardGalleryWindow::mousePressEvent(QMouseEvent* event) {
    // A click on the rink closes the view; the page is kept for the next opening's refill.
    QDialog::mousePressEvent(event);
    hide();
}

}  // namespace gamescreen::ui
