#pragma once
// Form names: HKINTERNEThost, HKINTERNETclient and HKINTCHOOSETEAM (their objectNames).
// The network game's windows and the connection behind them, for the main window's Internet
// menu: the host's incoming-call window, the client's join window, the choose-team window of a
// network game start, and Disconnect. One object per run, owned by the main window; the game's
// role flags follow the connection.
#include <QDialog>
#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/records/SoundsRecord.h"
#include "core/settings/EraTable.h"
#include "core/settings/NarratorTranslations.h"
#include "engine/game/Game.h"
#include "gamescreen/network/NetClientGame.h"
#include "gamescreen/network/NetHostGame.h"
#include "gamescreen/network/NetSession.h"
#include "gamescreen/ui/NetClientScreen.h"
#include "gamescreen/ui/NetTcpTransport.h"
#include "platform/qt/QtMediaPlayer.h"
#include "platform/qt/QtSpeechEngine.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gamescreen::ui {

class NetPlay;

// "Incoming Call!": waits for a caller on the game's port, shows the caller's address, and takes
// the call only when its user presses Accept.
class NetHostDialog : public QDialog {
    Q_OBJECT
public:
    explicit NetHostDialog(NetPlay& net, QWidget* parent = nullptr);
    void refresh();
    void onAcceptClicked();
    void onDeclineClicked();
    // Escape or the close box: the window goes and, with no call accepted, the hosting with it.
    void reject() override;

    QLabel* MESSAGELABEL = nullptr;
    QLineEdit* PassphraseText = nullptr;
    QPushButton* ACCEPTCommand = nullptr;
    QPushButton* DECLINECommand = nullptr;

private:
    NetPlay& net_;
};

// "Join Internet Game Session": the host's address and the passphrase, Connect and Cancel.
class NetJoinDialog : public QDialog {
    Q_OBJECT
public:
    explicit NetJoinDialog(NetPlay& net, QWidget* parent = nullptr);
    void onActivated();
    void refresh();
    void onConnectClicked();
    void onCancelClicked();

    QLabel* MESSAGELabel = nullptr;
    QLineEdit* IPText = nullptr;
    QLineEdit* PassphraseText = nullptr;
    QPushButton* CONNECTCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

private:
    NetPlay& net_;
};

// "Choose Team For Internet Opponent": which side the other machine coaches.
class NetTeamChoiceDialog : public QDialog {
    Q_OBJECT
public:
    NetTeamChoiceDialog(NetPlay& net, const std::string& visitorName, const std::string& homeName,
                        QWidget* parent = nullptr);
    void onTeamClicked(int side);
    int chosenSide() const { return chosen_; }

    std::array<QPushButton*, 3> TeamCommand{};
    QPushButton* cancelButton = nullptr;

private:
    NetPlay& net_;
    int chosen_ = 0;
};

class NetPlay : public QObject {
    Q_OBJECT
public:
    // `game` is the main window's game (its role flags follow the connection); `league` and `era`
    // are the client's own, of which it takes only the rules and folder.
    NetPlay(engine::Game& game, const core::League& league, const core::EraTable& era,
            QWidget* parent = nullptr);
    ~NetPlay() override;

    // "Host Game Session": listens on the port and shows the incoming-call window.
    void HostGameSession();
    // "Join Game Session": shows the join window.
    void JoinGameSession();
    // "Disconnect" and the program's exit.
    void Disconnect();
    // The host window closed or its call declined: unless a call was accepted, the call waiting
    // is declined and the port no longer listens; the next "Host Game Session" listens again.
    void CloseHostWindow();

    // The main window's network label.
    std::string LabelText() const;
    // A connection stands (or is being made), whatever game is played on it: Disconnect ends it.
    bool connected() const { return session_ && session_->status() != NetSession::Status::Idle; }

    NetSession* session() { return session_.get(); }
    NetHostGame* hostGame() { return hostGame_.get(); }
    NetClientGame* clientGame() { return clientGame_.get(); }
    // The client's game window (made with the client's session; its window opens on the host's
    // first decision point).
    NetClientScreen* clientScreen() { return clientScreen_.get(); }
    // This machine hosts and its call has been accepted: a game started now is a network game.
    bool hosting() const { return session_ && hostGame_ && session_->NetHost; }
    // The host's game start: the choose-team window, modally; the side the other machine coaches,
    // 0 when none was chosen.
    int ChooseClientSide(const std::string& visitorName, const std::string& homeName, QWidget* parent);
    // How the choose-team window is shown: exec() unless set (tests answer it here).
    std::function<void(NetTeamChoiceDialog&)> chooseHook;
    // The preferences the client's game window and its box score read (may stay null).
    const core::SetupRecord* setup = nullptr;
    // The month names the client's game window names the game's date with (may stay null).
    const core::SeasonMonthNameList* monthNames = nullptr;
    // Where the client's game window takes its sounds and speech from; the client plays the
    // host's plays silent unless all three are set.
    const core::ProgramSoundsRecord* soundTable = nullptr;
    const core::NarratorTranslations* translations = nullptr;
    std::filesystem::path soundsFolder;
    // The ring played on the host when a call arrives ("RING.WAV" of the program folder; a missing
    // file rings silently), and the player it rings on (unset: one of its own, made on first use).
    std::filesystem::path ringFile = "RING.WAV";
    platform::MediaPlayer* ringPlayer = nullptr;
    // Hears the chat texts the other machine sends, on either side (the main window speaks
    // them when the preference "Internet Chat" asks for it).
    std::function<void(const std::string&)> speakChat;
    // Gives each client game window made the program's windows and preferences (its quick
    // substitution, box score, Options switches and windows, rosters, reports and help), over the
    // client's copy of the game; `voice` is the client's narrator (may be null). Unset: those of
    // the client's window open nothing.
    std::function<void(NetClientGame& client, NetClientScreen& screen, platform::SpeechEngine* voice)>
        clientScreenMade;
    NetHostDialog* hostWindow() { return hostWindow_; }
    NetJoinDialog* clientWindow() { return clientWindow_; }
    NetTcpHost* hostTransport() { return hostTcp_.get(); }
    NetTcpClient* clientTransport() { return clientTcp_.get(); }

    // The port hosted and joined: the game's own; tests use a free one.
    quint16 port = kNetworkGamePort;
    // How long a caller has to say which version it runs before the host drops it; tests shorten it.
    int identifyBoundMs = kNetIdentifyBoundMs;
    std::function<void()> changed;  // the main window refreshes its label and menus

    // The client's connect from its window. The passphrase is Windows-1252, as it travels.
    void connectTo(const QString& address, const std::string& passphrase);
    void setPassphrase(const std::string& passphrase);
    const std::string& passphrase() const { return passphrase_; }

private:
    void makeSession(NetRole role);
    void sessionChanged();

    engine::Game& game_;
    const core::League& league_;
    const core::EraTable& era_;
    QWidget* parent_;
    NetEventWaiter waiter_;
    std::unique_ptr<NetTcpHost> hostTcp_;
    std::unique_ptr<NetTcpClient> clientTcp_;
    std::unique_ptr<NetSession> session_;
    std::unique_ptr<NetHostGame> hostGame_;
    std::unique_ptr<NetClientGame> clientGame_;
    // The client window's players, voice and media, made with it; they outlive the window.
    std::vector<std::unique_ptr<platform::qt::QtMediaPlayer>> clientPlayers_;
    std::unique_ptr<platform::qt::QtSpeechEngine> clientVoice_;
    std::unique_ptr<GameMedia> clientMedia_;
    std::unique_ptr<NetClientScreen> clientScreen_;
    std::unique_ptr<platform::qt::QtMediaPlayer> ownRing_;
    bool ringing_ = false;  // the call now waiting has rung
    NetHostDialog* hostWindow_ = nullptr;
    NetJoinDialog* clientWindow_ = nullptr;
    std::string passphrase_;
};

}  // namespace gamescreen::ui
