#pragma once
// The chat of a network game, over the rink's top left corner: the lines said ("ABC>text", the
// speaker's team abbreviation first), the text to send, and Clear, Hide and Send. A line that
// arrives, or the window's Internet > "Chat", brings the panel up.
#include <QFrame>
#include <array>
#include <functional>
#include <string>

#include "core/league/League.h"
#include "engine/game/Game.h"

class QListWidget;
class QLineEdit;
class QPushButton;

namespace gamescreen {
class NetSession;
}

namespace gamescreen::ui {

class GameWindow;

// "ABC>text": the team abbreviation of this machine's side (`own`) or of the other side.
std::string ChatLine(const core::League& league, const engine::Game& game, bool own, const std::string& text);

class NetChatPanel : public QFrame {
    Q_OBJECT
public:
    // The panel of `window`, over its rink; the session's chat comes to it while it lives.
    NetChatPanel(NetSession& session, const core::League& league, const engine::Game& game,
                 GameWindow& window);
    ~NetChatPanel() override;

    // 0 "Clear", 1 "Hide", 2 "Send".
    void onChatClicked(int index);
    // A chat text from the other machine.
    void Received(const std::string& text);
    // Hears each received text (the preference decides whether it is spoken); may stay unset.
    std::function<void(const std::string&)> speak;

    QListWidget* ChatList = nullptr;
    QLineEdit* ChatSendText = nullptr;
    std::array<QPushButton*, 3> ChatCommand{};
    QFrame* ChatFrame = nullptr;  // the panel itself, as the window names it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The panel keeps the rink's top left corner, as wide as a share of the rink.
    void place();

    NetSession& session_;
    const core::League& league_;
    const engine::Game& game_;
};

}  // namespace gamescreen::ui
