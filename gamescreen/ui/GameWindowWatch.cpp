// The game window's button of a watched computer game (and of a zoom's stop point) on the rink,
// and the "Replay" frame of the play-by-play lines shown so far.
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GameWindowWidgets.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/Twips.h"

namespace gamescreen::ui {

namespace {

// The list stands this far inside the frame's sides, together; "Hide" this far above its bottom.
constexpr double kReplayListInsetTwips = 250;
constexpr double kReplayHideLiftTwips = 500;
// The list is this many button heights shorter than the frame.
constexpr double kReplayListButtonRows = 3.5;

}  // namespace

void GameWindow::placePauseCommand() {
    // Centred across the rink, one and a half of its own heights above the rink's bottom edge.
    PauseCommand->adjustSize();
    const int w = PauseCommand->width();
    const int h = PauseCommand->height();
    PauseCommand->move(IcePicture->width() / 2 - w / 2, IcePicture->height() - (3 * h) / 2);
}

void GameWindow::ShowPauseCommand(const QString& caption, platform::Colour back) {
    PauseCommand->setText(caption);
    PauseCommand->setStyleSheet(platform::qt::colourStyle(platform::colours::Black, back));
    placePauseCommand();
    PauseCommand->raise();
    PauseCommand->show();
    PauseCommand->repaint();
}

void GameWindow::HidePauseCommand() { PauseCommand->hide(); }

void GameWindow::buildReplayFrame(QWidget* central) {
    auto* frame = new QFrame(central);
    frame->setObjectName("ReplayFrame");
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    ReplayFrame = frame;
    ReplayList = new QListWidget(frame);
    ReplayList->setObjectName("ReplayList");
    HideReplayCommand = namedButton("HideReplayCommand", frame);
    HideReplayCommand->setText("Hide");
    connect(HideReplayCommand, &QPushButton::clicked, this, [this] { onHideReplayClicked(); });
    frame->hide();
}

void GameWindow::onReplayClicked() {
    // The frame lies over the play-by-play panel, its size and corner.
    const QWidget* panel = findChild<QWidget*>("PbpPanelArea");
    QWidget* parent = ReplayFrame->parentWidget();
    const QPoint corner = panel->mapTo(parent, QPoint(0, 0));
    ReplayFrame->setGeometry(corner.x(), corner.y(), panel->width(), panel->height());
    const int W = ReplayFrame->width();
    const int H = ReplayFrame->height();
    HideReplayCommand->adjustSize();
    const int buttonH = HideReplayCommand->height();
    const int inset = platform::qt::twipsToPixels(kReplayListInsetTwips);
    const int listW = std::max(0, W - inset);
    const int listH = std::max(0, H - static_cast<int>(kReplayListButtonRows * buttonH));
    ReplayList->setGeometry((W - listW) / 2, inset / 2, listW, listH);
    HideReplayCommand->move(W / 2 - HideReplayCommand->width() / 2,
                            H - buttonH - platform::qt::twipsToPixels(kReplayHideLiftTwips));
    if (ReplayList->count() > 0) ReplayList->setCurrentRow(ReplayList->count() - 1);
    ReplayFrame->raise();
    ReplayFrame->show();
}

void GameWindow::onHideReplayClicked() { ReplayFrame->hide(); }

void GameWindow::HideReplayFrame() { ReplayFrame->hide(); }

}  // namespace gamescreen::ui
