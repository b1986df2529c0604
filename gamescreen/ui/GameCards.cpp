#include "gamescreen/ui/GameCards.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "gamescreen/panels/BoxScorePanel.h"
#include "gamescreen/panels/LineupPanel.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/LineupMouseOverPanel.h"
#include "gamescreen/ui/MouseOverBoxPanel.h"
#include "gamescreen/ui/PlayerCardGalleryWindow.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "gamescreen/ui/RinkView.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Twips.h"

namespace gamescreen::ui {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

constexpr std::uint8_t kCardsTipDone = 99;
constexpr const char* kCardsTipText = "You can view player cards by left clicking the ice image.";
constexpr const char* kCardsTipTitle = "Did you know?";

// The grid's own area, where its mouse events arrive.
QWidget* areaOf(QWidget* w) {
    if (auto* scroll = qobject_cast<QAbstractScrollArea*>(w)) return scroll->viewport();
    return w;
}

}  // namespace

GameCards::GameCards(GameWindow& window, const ScreenSources& sources)
    : QObject(&window), window_(window), sources_(sources) {
    core::FillPlayerWordTables(ownWords_);
    card_ = new PlayerCardView(window_.IcePicture);
    card_->setObjectName("CardPicture0");
    // The card opens over half the ice while the pointer rests on a marker; a press goes through
    // it to the rink, so the marker it names, or one it covers, can still be clicked.
    card_->setAttribute(Qt::WA_TransparentForMouseEvents);
    card_->hide();
    box_ = new MouseOverBoxPanel(window_.centralWidget());
    box_->setObjectName("MouseOverBoxPicture");
    // It lies over the top of the game: a click on it, or the pointer leaving it, puts it away.
    box_->installEventFilter(this);

    // The controls whose mouse moves open or close the cards and the box score.
    window_.IcePicture->installEventFilter(this);
    for (int side = 1; side <= 2; ++side) {
        QWidget* grid = areaOf(window_.TeamGrid[at(side)]);
        lineupAreas_[at(side)] = grid;
        grid->setMouseTracking(true);
        grid->installEventFilter(this);
    }
    lineup_ = new LineupMouseOverPanel(window_.IcePicture);
    // The units are listed inside the lineup tab, so their panel opens over the rink beside it.
    lineup_->setAttribute(Qt::WA_TransparentForMouseEvents);
    unitAreas_ = {areaOf(window_.ForwardLineList), areaOf(window_.DefencePairList)};
    // The line and pair names over the line-change grids open the same panel.
    headerAreas_ = {areaOf(window_.ForwardsGridHeader), areaOf(window_.DefensemenGridHeader)};
    for (QWidget* header : headerAreas_) {
        header->setMouseTracking(true);
        header->installEventFilter(this);
    }
    for (QWidget* list : unitAreas_) {
        list->setMouseTracking(true);
        list->installEventFilter(this);
    }
    window_.ClockLabel->setMouseTracking(true);
    window_.ClockLabel->installEventFilter(this);
    // The tab strip's mouse puts the card and the box away; the prompt's, the unit panel.
    window_.LineupTab->tabBar()->setMouseTracking(true);
    window_.LineupTab->tabBar()->installEventFilter(this);
    window_.PlayCallLabel->setMouseTracking(true);
    window_.PlayCallLabel->installEventFilter(this);
    for (QWidget* w :
         {areaOf(window_.PlayByPlay), window_.findChild<QWidget*>("ScoreboardPicture"),
          window_.findChild<QWidget*>("PbpPanel"), window_.findChild<QWidget*>("PlayBoxPicture")})
        if (w != nullptr) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    connect(window_.IcePicture, &RinkView::markerHovered, this, &GameCards::hoverMarker);

    // "Cards" beside the window's other commands.
    cardsCommand_ = new QPushButton("Cards");
    cardsCommand_->setObjectName("CardsCommand");
    cardsCommand_->setFocusPolicy(Qt::NoFocus);
    // It stands in the row of the window's commands, in reach in a watched game and a shootout
    // too, when the row's line and call commands are away.
    if (QWidget* frame = window_.findChild<QWidget*>("LineCommandsRow"))
        if (auto* row = qobject_cast<QHBoxLayout*>(frame->layout()))
            row->insertWidget(row->count() - 1, cardsCommand_);
    connect(cardsCommand_, &QPushButton::clicked, this, [this] { openCardView(true); });
}

GameCards::~GameCards() = default;

void GameCards::hoverMarker(int marker) {
    if (marker == 0) {
        hideCard();
        hideBoxPanel();
        return;
    }
    bool playCardUp = false;
    for (std::size_t k = 1; k <= 3; ++k)
        if (window_.CardPicture[k] != nullptr && window_.CardPicture[k]->isVisible()) playCardUp = true;
    if (game_ == nullptr || !MarkerCardMayOpen(card_->isVisible(), playCardUp)) return;
    const CardTarget target = CardTargetOfMarker(*game_, marker);
    if (target.slot == 0) return;
    // A place the lineup grid shows as dashes (a lineup kept hidden) opens nothing.
    if (const QTableWidgetItem* item = window_.TeamGrid[at(target.side)]->item(target.position, 1))
        if (item->text().startsWith("---")) return;
    openCard(target);
}

void GameCards::hoverLineup(int side, int position) {
    if (game_ == nullptr || side < 1 || side > 2 || position < 1 || position > 6) {
        hideCard();
        return;
    }
    const CardTarget target = CardTargetOfMarker(*game_, (side - 1) * 6 + position);
    const QTableWidgetItem* item = window_.TeamGrid[at(side)]->item(position, 1);
    if (target.slot == 0 || (item != nullptr && item->text().startsWith("---"))) {
        hideCard();
        return;
    }
    if (card_->isVisible() && target_ && target_->side == target.side && target_->slot == target.slot) return;
    openCard(target);
}

void GameCards::openCard(const CardTarget& target) {
    const engine::Game& g = *game_;
    RinkView* ice = window_.IcePicture;
    const RinkModel& rink = ice->model();
    const double W = ice->widthTwips(), H = ice->heightTwips();
    const MouseOverPlacement place = PlaceMouseOverCard(
        ice->orientation(), 0, W, H, H, rink.Puck.Left * W / std::max(1.0, rink.PictureWidth));
    const QPoint origin = ice->iceRect().topLeft().toPoint();
    MouseOverCardLook look =
        CardLookAt(place, window_.shownModel().scoreboard.teams[at(target.side)], sources_.photoFolder);
    look.imageScale = sources_.league.Rules.ImageScale;
    look.career = sources_.career;
    look.showCareerStats = sources_.league.Rules.LeagueRules.DisplayCareerStats == 1;
    const core::WordTables& words = sources_.words != nullptr ? *sources_.words : ownWords_;
    card_->setGeometry(origin.x() + platform::qt::twipsToPixels(place.left),
                       origin.y() + platform::qt::twipsToPixels(place.top),
                       platform::qt::twipsToPixels(place.W), platform::qt::twipsToPixels(place.H));
    card_->setFace(MouseOverCardFace(g, sources_.league, words, target, 0, look));
    // The card carries the team's logo when the scoreboard shows one.
    const QLabel* logo = window_.TeamImage[at(target.side)];
    card_->setLogo(logo != nullptr && logo->isVisible() ? logo->pixmap().toImage() : QImage());
    target_ = target;
    card_->raise();
    card_->show();
}

void GameCards::hideCard() {
    card_->hide();
    target_.reset();
}

void GameCards::showBoxPanel() {
    box_->raise();
    if (box_->isVisible() || game_ == nullptr) return;
    const engine::Game& g = *game_;
    std::string month;
    if (sources_.monthNames != nullptr && g.start.GameMonth >= 1 && g.start.GameMonth <= 12)
        month = (*sources_.monthNames)[at(g.start.GameMonth)];
    const QWidget* board = window_.findChild<QWidget*>("ScoreboardPicture");
    box_->placeUnder(board != nullptr ? board->geometry() : QRect(), window_.centralWidget()->size());
    box_->setLines(MouseOverBoxLines(g, sources_.league, month));
    box_->show();
}

void GameCards::hideBoxPanel() { box_->hide(); }

void GameCards::hoverUnit(bool forwards, int unit) {
    if (game_ == nullptr || unit < 1 || unit > (forwards ? 4 : 3)) {
        lineup_->hide();
        return;
    }
    const engine::Game& g = *game_;
    if (window_.PauseCommand->isVisible()) return;
    if (g.flow.PlaySituation == engine::Word::PenaltyShot) {
        platform::qt::dialogs().beep();
        return;
    }
    const int column = 2 + 2 * unit;
    // Moving along the same unit repaints nothing.
    if (lineup_->isVisible() && column == shownColumn_ && forwards == shownForwards_) return;
    showUnitPanel(forwards, column, (forwards ? "Line " : "Pair ") + std::to_string(unit));
}

void GameCards::hoverLinesHeader(bool forwards, int x) {
    if (game_ == nullptr) return;
    const engine::Game& g = *game_;
    QTableWidget* header = forwards ? window_.ForwardsGridHeader : window_.DefensemenGridHeader;
    // Nothing while the grid takes no clicks (between the user's turns, or with the lines
    // locked), the other machine decides, or the game waits on its pause button.
    const bool otherMachinesTurn =
        g.start.NetLocalSide > 0 && window_.ControlShape->styleSheet().contains(QStringLiteral("#ff0000"));
    if (!header->isEnabled() || otherMachinesTurn || window_.PauseCommand->isVisible()) return;
    if (g.flow.PlaySituation == engine::Word::PenaltyShot) {
        platform::qt::dialogs().beep();
        return;
    }
    const int oldColumn = headerColumn_;
    if (const int column = header->columnAt(x); column >= 0) headerColumn_ = column;
    const QTableWidgetItem* item = header->item(0, headerColumn_);
    const QString text = item != nullptr ? item->text().trimmed() : QString();
    const bool lineName = forwards ? QStringList{"Line 1", "Line 2", "Line 3", "Line 4"}.contains(text)
                                   : QStringList{"Pair 1", "Pair 2", "Pair 3", "Pair 4"}.contains(text);
    const int kind = forwards ? 1 : 2;
    if (!lineName) {
        lineup_->hide();
        headerKind_ = kind;
        return;
    }
    // Moving along the same name repaints nothing.
    const bool redraw = !lineup_->isVisible() || headerColumn_ != oldColumn || headerKind_ != kind;
    headerKind_ = kind;
    if (redraw) showUnitPanel(forwards, headerColumn_, text.toStdString());
}

void GameCards::showUnitPanel(bool forwards, int column, const std::string& name) {
    const engine::Game& g = *game_;
    shownColumn_ = column;
    shownForwards_ = forwards;
    const int side = g.flow.PuckSide == 2 ? 2 : 1;
    const ColouredText& team = window_.shownModel().scoreboard.teams[at(side)];
    lineup_->setPanel(
        BuildLineupPanel(g, sources_.league, forwards, column, name,
                         sources_.league.Rules.LeagueRules.HideRealStats == 1, sources_.photoFolder),
        team.fore, team.back);
    const QRectF ice = window_.IcePicture->iceRect();
    lineup_->setGeometry(static_cast<int>(ice.left()) + 8, static_cast<int>(ice.top()) + 8,
                         std::min(window_.LineupTab->width(), static_cast<int>(ice.width()) - 16),
                         static_cast<int>(ice.height()) - 16);
    lineup_->raise();
    lineup_->show();
}

void GameCards::openCardView(bool fromCommand) {
    // The spotlight cards go whether or not the view opens.
    window_.HideSpotlights();
    if (game_ == nullptr) return;
    // The command opens nothing while the other machine decides or the game waits on its pause
    // button.
    if (fromCommand && (window_.OtherMachineDecides() ||
                        (window_.PauseCommand->isVisible() && window_.PauseCommand->text() == "Pause")))
        return;
    // The tip tells of the ice press: the press itself needs no telling.
    if (fromCommand && window_.cardsTipShown != nullptr && *window_.cardsTipShown != kCardsTipDone) {
        *window_.cardsTipShown = kCardsTipDone;
        if (window_.saveSetup) window_.saveSetup();
        platform::qt::dialogs().message(&window_, kCardsTipText, kCardsTipTitle);
    }
    if (cardView_ == nullptr) {
        cardView_ = new PlayerCardGalleryWindow(&window_);
        cardView_->setWindowModality(Qt::ApplicationModal);
        connect(cardView_, &PlayerCardGalleryWindow::playerCardRequested, this, [this](int side, int slot) {
            if (window_.openPlayerCard) window_.openPlayerCard(side, slot);
        });
    }
    CardViewInputs in;
    in.game = game_;
    in.league = &sources_.league;
    in.words = sources_.words != nullptr ? sources_.words : &ownWords_;
    in.photoFolder = sources_.photoFolder;
    in.imageScale = sources_.league.Rules.ImageScale;
    in.career = sources_.career;
    in.showCareerStats = sources_.league.Rules.LeagueRules.DisplayCareerStats == 1;
    in.nameTipEdition = window_.cardNameTipEdition;
    in.closeTipShown = window_.cardCloseTipShown;
    in.editionYear = window_.editionYear;
    in.saveSetup = window_.saveSetup;
    for (int side = 1; side <= 2; ++side) {
        const ColouredText& team = window_.shownModel().scoreboard.teams[at(side)];
        in.back[at(side)] = team.back;
        in.fore[at(side)] = team.fore;
        // As on the marker card: the team's logo when the scoreboard shows one.
        const QLabel* logo = window_.TeamImage[at(side)];
        if (logo != nullptr && logo->isVisible()) in.logos[at(side)] = logo->pixmap().toImage();
    }
    cardView_->setInputs(std::move(in));
    const int width = static_cast<int>(0.99 * window_.width());
    cardView_->placeAcrossScreen(width);
    cardView_->openIn(CardViewMode::Ice);
    cardView_->show();
    cardView_->raise();
}

bool GameCards::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == box_) {
        if (type == QEvent::MouseButtonPress || type == QEvent::Leave) hideBoxPanel();
        return type == QEvent::MouseButtonPress;
    }
    if (watched == window_.ClockLabel) {
        if (type == QEvent::Enter || type == QEvent::MouseMove) showBoxPanel();
        // The clock's moves stop here: the scoreboard behind it would hide the box again.
        return type == QEvent::MouseMove;
    }
    for (std::size_t k = 0; k < unitAreas_.size(); ++k) {
        if (watched != unitAreas_[k]) continue;
        auto* list = k == 0 ? window_.ForwardLineList : window_.DefencePairList;
        if (type == QEvent::MouseMove) {
            const QListWidgetItem* item =
                list->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            hoverUnit(k == 0, item != nullptr ? item->data(Qt::UserRole).toInt() : 0);
        }
        if (type == QEvent::Leave) lineup_->hide();
        return false;
    }
    for (std::size_t k = 0; k < headerAreas_.size(); ++k)
        if (watched == headerAreas_[k]) {
            if (type == QEvent::MouseMove)
                hoverLinesHeader(k == 0, static_cast<QMouseEvent*>(event)->position().toPoint().x());
            return false;
        }
    for (int side = 1; side <= 2; ++side) {
        if (watched != lineupAreas_[at(side)]) continue;
        QTableWidget* grid = window_.TeamGrid[at(side)];
        if (type == QEvent::MouseMove)
            hoverLineup(side, grid->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y()));
        if (type == QEvent::Leave) hideCard();
        return false;
    }
    if (watched == window_.LineupTab->tabBar()) {
        if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
            type == QEvent::MouseButtonRelease) {
            hideCard();
            hideBoxPanel();
        }
        return false;
    }
    if (watched == window_.PlayCallLabel) {
        if (type == QEvent::MouseMove) lineup_->hide();
        return false;
    }
    if (watched == window_.IcePicture) {
        // The card is the marker's the pointer rests on: it goes when the pointer leaves the
        // rink, whatever lies beside it (a covered play box takes no mouse moves). A unit's
        // panel opened from the lists or the grids' header goes once the pointer is on the ice.
        if (type == QEvent::Leave) hideCard();
        if (type == QEvent::MouseMove) lineup_->hide();
        if (type == QEvent::MouseButtonPress) {
            auto* press = static_cast<QMouseEvent*>(event);
            // A left press on the bare ice opens the cards of the players on the ice.
            if (press->button() == Qt::LeftButton && window_.IcePicture->markerAt(press->position()) == 0)
                openCardView(false);
        }
        return false;
    }
    if (type == QEvent::MouseMove) {
        hideCard();
        hideBoxPanel();
        lineup_->hide();
    }
    return false;
}

}  // namespace gamescreen::ui
