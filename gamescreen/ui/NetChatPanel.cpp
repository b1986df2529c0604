#include "gamescreen/ui/NetChatPanel.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "gamescreen/network/NetSession.h"
#include "platform/Text.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

using platform::qt::fromRecordText;

}  // namespace

std::string ChatLine(const core::League& league, const engine::Game& game, bool own,
                     const std::string& text) {
    const int local = game.start.NetLocalSide == 2 ? 2 : 1;
    const int side = own ? local : 3 - local;
    const auto team = static_cast<std::size_t>(game.Sides.SideTeam[static_cast<std::size_t>(side)]);
    std::string abbreviation;
    if (team < league.Teams.size())
        abbreviation = std::string(platform::TrimSpacesView(league.Teams[team].Abbreviation));
    std::string said = text;
    while (!said.empty() && said.back() == ' ') said.pop_back();
    return abbreviation + ">" + said;
}

NetChatPanel::NetChatPanel(NetSession& session, const core::League& league, const engine::Game& game,
                           QMainWindow& window)
    : QWidget(&window), session_(session), league_(league), game_(game) {
    setObjectName("ChatPanel");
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
        connect(b, &QPushButton::clicked, this, [this, i] { onChatClicked(i); });
        ChatCommand[static_cast<std::size_t>(i)] = b;
        row->addWidget(b);
    }
    connect(ChatSendText, &QLineEdit::returnPressed, this, [this] { onChatClicked(2); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(ChatList, 1);
    layout->addLayout(row);
    // A few lines: the game stays in view above it.
    ChatList->setMinimumHeight(50);
    setMaximumHeight(120);
    ChatFrame = new QDockWidget("Chat", &window);
    ChatFrame->setObjectName("ChatFrame");
    ChatFrame->setWidget(this);
    window.addDockWidget(Qt::BottomDockWidgetArea, ChatFrame);
    session_.chatArrived = [this](const std::string& text) { Received(text); };
}

NetChatPanel::~NetChatPanel() { session_.chatArrived = nullptr; }

void NetChatPanel::onChatClicked(int index) {
    switch (index) {
        case 0:
            ChatList->clear();
            ChatSendText->clear();
            break;
        case 1:
            ChatFrame->hide();
            break;
        case 2: {
            const std::string typed = platform::qt::toRecordText(ChatSendText->text());
            ChatList->addItem(fromRecordText(ChatLine(league_, game_, true, typed)));
            ChatSendText->clear();
            session_.SendChat(typed);
            ChatList->scrollToBottom();
            break;
        }
        default:
            break;
    }
}

void NetChatPanel::Received(const std::string& text) {
    ChatFrame->show();
    ChatFrame->raise();
    ChatList->addItem(fromRecordText(ChatLine(league_, game_, false, text)));
    ChatList->scrollToBottom();
    if (speak) speak(text);
}

}  // namespace gamescreen::ui
