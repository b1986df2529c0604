/*
 * Shows the chat of a network game as a small panel laid over the rink. Typed text is listed here
 * and handed to the session, while text from the other machine comes in through the session's
 * chatArrived callback, which the panel holds from construction to destruction. Both kinds pass
 * through ChatLine, which puts the speaker's team in front. An event filter on the rink keeps the
 * panel's size in step with it.
 */
#include "gamescreen/ui/NetChatPanel.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gamescreen/network/NetSession.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/RinkView.h"
#include "platform/Text.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

using platform::qt::fromRecordText;

}  // namespace

// The sides are 1 and 2, so 3 - local is the other one: with local 2, a received text belongs to
// side 1. A NetLocalSide other than 2 counts as 1.
std::string ChatLine(const core::League& league, const engine::Game& game, bool own,
                     const std::string& text) {
    const int local = game.start.NetLocalSide == 2 ? 2 : 1;
    const int side = own ? local : 3 - local;
    const auto team = static_cast<std::size_t>(game.Sides.SideTeam[static_cast<std::size_t>(side)]);
    std::string abbreviation;
    // A negative team number turns into a huge one in the cast and fails this test too; the line
    // then starts with a bare ">".
    if (team < league.Teams.size())
        abbreviation = std::string(platform::TrimSpacesView(league.Teams[team].Abbreviation));
    std::string said = text;
    while (!said.empty() && said.back() == ' ') said.pop_back();
    return abbreviation + ">" + said;
}

NetChatPanel::NetChatPanel(NetSession& session, const core::League& league, const engine::Game& game,
                           GameWindow& window)
    : QFrame(window.IcePicture), session_(session), league_(league), game_(game) {
    // It lies over the rink rather than under the game, so the window keeps the height the game
    // needs on a small screen.
    setObjectName("ChatFrame");
    ChatFrame = this;
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    ChatList = new QListWidget(this);
    ChatList->setObjectName("ChatList");
    ChatSendText = new QLineEdit(this);
    ChatSendText->setObjectName("ChatSendText");
    auto* row = new QHBoxLayout;
    row->addWidget(ChatSendText, 1);
    const char* captions[] = {"Clear", "Hide", "Send"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QString("ChatCommand%1").arg(i));
        // A click leaves the keyboard focus where it was, so a button never takes the keys meant
        // for the game or the text box.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { onChatClicked(i); });
        ChatCommand[static_cast<std::size_t>(i)] = b;
        row->addWidget(b);
    }
    connect(ChatSendText, &QLineEdit::returnPressed, this, [this] { onChatClicked(2); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(ChatList, 1);
    layout->addLayout(row);
    // A child widget is not told when its parent is resized, so the panel watches the rink's
    // events.
    window.IcePicture->installEventFilter(this);
    place();
    raise();
    show();
    window.ChatMenu->setEnabled(true);
    connect(window.ChatMenu, &QAction::triggered, this, [this] {
        raise();
        show();
    });
    // The callback holds a bare pointer to this panel, so the destructor must take it back, and
    // the session must outlive the panel.
    session_.chatArrived = [this](const std::string& text) { Received(text); };
}

bool NetChatPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only looks on: the event is passed along, so the rink still handles its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    return QFrame::eventFilter(watched, event);
}

void NetChatPanel::place() {
    // Four lines of chat and the input row, over two fifths of the rink's width.
    constexpr double kRinkShare = 0.4;
    const QWidget* rink = parentWidget();
    // On a very low rink the panel is cut to the rink's height.
    const int height = std::min(
        rink->height(), ChatList->fontMetrics().lineSpacing() * 4 + ChatSendText->sizeHint().height() + 16);
    // A rink 1000 wide gives 400. On a narrow rink the layout's minimum width wins, so the input
    // row still fits.
    setGeometry(0, 0, std::max(minimumSizeHint().width(), static_cast<int>(rink->width() * kRinkShare)),
                height);
}

NetChatPanel::~NetChatPanel() { session_.chatArrived = nullptr; }

void NetChatPanel::onChatClicked(int index) {
    switch (index) {
        case 0:
            ChatList->clear();
            ChatSendText->clear();
            break;
        case 1:
            hide();
            break;
        case 2: {
            // Taken before the box is cleared. The text is sent without the team prefix, which is
            // added only for the list.
            const std::string typed = platform::qt::toRecordText(ChatSendText->text());
            ChatList->addItem(fromRecordText(ChatLine(league_, game_, true, typed)));
            ChatSendText->clear();
            session_.SendChat(typed);
            ChatList->scrollToBottom();
            // The line is said: the keys go back to the game's calls.
            ChatSendText->clearFocus();
            break;
        }
        default:
            break;
    }
}

// Brings the panel back even if the user has hidden it. The listener gets the bare text, without
// the team prefix.
void NetChatPanel::Received(const std::string& text) {
    show();
    raise();
    ChatList->addItem(fromRecordText(ChatLine(league_, game_, false, text)));
    ChatList->scrollToBottom();
    if (speak) speak(text);
}

}  // namespace gamescreen::ui
