/*
 * Runs the network play dialogs and the objects behind them. NetPlay owns at most one session at a
 * time, host or client, together with the transport, game side, screen and sound that depend on
 * it, and makeSession swaps the whole set when the role changes. The dialogs hold no connection
 * state: their buttons call NetPlay or its session, and the session's change callback runs
 * sessionChanged, which copies the flags into the game and refreshes both dialogs. The passphrase
 * is kept in NetPlay, so it outlives a session and is shared by the host and join dialogs.
 */
#include "gamescreen/ui/NetPlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

QString qs(const std::string& s) { return platform::qt::fromProgramText(s); }

// The passphrase travels in the greeting as Windows-1252, so each machine compares the same
// bytes whatever it runs on; a character outside that set has no byte to send. The first such
// character, or an empty text when every one can be sent.
QString unsendableCharacter(const QString& text) {
    // Walks whole code points rather than QChar units, so an emoji made of two surrogates is
    // reported as one character and not as half of one. Each is turned into record text and back:
    // "é" returns unchanged and passes, while "Ł" has no Windows-1252 byte, comes back different
    // and is returned.
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (platform::qt::fromRecordText(platform::qt::toRecordText(one)) != one) return one;
    }
    return {};
}

QString unsendableMessage(const QString& character) {
    return "The passphrase cannot hold \"" + character +
           "\": only the letters and signs of the Windows-1252 character set can be sent to the other "
           "computer.";
}

QLineEdit* passphraseBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName("PassphraseText");
    box->setPlaceholderText("Passphrase both players enter");
    // The limit counts UTF-16 units. Every Windows-1252 character is one unit and one byte, so for
    // a text that can be sent it limits the bytes as well.
    box->setMaxLength(static_cast<int>(kNetPassphraseWidth));
    return box;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

NetHostDialog::NetHostDialog(NetPlay& net, QWidget* parent) : QDialog(parent), net_(net) {
    setObjectName("HKINTERNEThost");
    setWindowTitle(kNetWaitingText);
    auto* layout = new QVBoxLayout(this);
    MESSAGELABEL = new QLabel(kNetWaitingText, this);
    MESSAGELABEL->setObjectName("MESSAGELABEL");
    PassphraseText = passphraseBox(this);
    ACCEPTCommand = new QPushButton("&Accept Call", this);
    ACCEPTCommand->setObjectName("ACCEPTCommand");
    DECLINECommand = new QPushButton("&Decline Call", this);
    DECLINECommand->setObjectName("DECLINECommand");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ACCEPTCommand);
    buttons->addWidget(DECLINECommand);
    layout->addWidget(MESSAGELABEL);
    layout->addWidget(PassphraseText);
    layout->addLayout(buttons);
    // Nothing can be answered before a call comes; refresh() enables the buttons from the
    // session's status.
    ACCEPTCommand->setEnabled(false);
    DECLINECommand->setEnabled(false);
    connect(ACCEPTCommand, &QPushButton::clicked, this, [this] { onAcceptClicked(); });
    connect(DECLINECommand, &QPushButton::clicked, this, [this] { onDeclineClicked(); });
    // The host's passphrase takes effect at each edit, without a confirming button, so a caller is
    // met with whatever the box holds at that time.
    connect(PassphraseText, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString bad = unsendableCharacter(text);
        if (bad.isEmpty()) {
            net_.setPassphrase(platform::qt::toRecordText(text));
            return;
        }
        // The passphrase stays as it was before the character that cannot be sent.
        platform::qt::dialogs().message(this, unsendableMessage(bad));
        // setText fires textChanged again, but the stored passphrase passes the check, so the
        // nested run only stores the same value and ends. A paste is undone whole: with "abc"
        // stored, pasting "dŁe" brings the box back to "abc".
        PassphraseText->setText(platform::qt::fromRecordText(net_.passphrase()));
    });
    resize(420, 150);
}

// Redraws the dialog from the session alone, so it can be called at any time and any number of
// times. A client session leaves it untouched.
void NetHostDialog::refresh() {
    NetSession* s = net_.session();
    if (s == nullptr || s->role() != NetRole::Host) return;
    const bool ringing = s->status() == NetSession::Status::Ringing;
    MESSAGELABEL->setText(qs(s->messageText()));
    setWindowTitle(ringing ? "Incoming Call!" : kNetWaitingText);
    // The call is taken only once the caller has said who it is.
    ACCEPTCommand->setEnabled(ringing && s->peerIdentified());
    DECLINECommand->setEnabled(ringing);
    // A call brings the window up even when it was hidden.
    if (ringing && !isVisible()) show();
}

void NetHostDialog::onAcceptClicked() {
    // The window stays open when the session does not take the call, so the user can still answer
    // or decline.
    if (net_.session() != nullptr && net_.session()->AcceptCall()) hide();
}

void NetHostDialog::onDeclineClicked() { net_.CloseHostWindow(); }

// Escape and the title bar's close button arrive here. QDialog's own reject is not called, so
// hiding the window is left to CloseHostWindow, which also ends the waiting.
void NetHostDialog::reject() { net_.CloseHostWindow(); }

// ---------------------------------------------------------------------------------------------

NetJoinDialog::NetJoinDialog(NetPlay& net, QWidget* parent) : QDialog(parent), net_(net) {
    setObjectName("HKINTERNETclient");
    setWindowTitle("Join Internet Game Session");
    auto* layout = new QVBoxLayout(this);
    MESSAGELabel = new QLabel(kNetEnterAddressText, this);
    MESSAGELabel->setObjectName("MESSAGELabel");
    IPText = new QLineEdit(this);
    IPText->setObjectName("IPText");
    PassphraseText = passphraseBox(this);
    CONNECTCommand = new QPushButton("&Connect", this);
    CONNECTCommand->setObjectName("CONNECTCommand");
    CancelCommand = new QPushButton("&Cancel", this);
    CancelCommand->setObjectName("CancelCommand");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CONNECTCommand);
    buttons->addWidget(CancelCommand);
    layout->addWidget(MESSAGELabel);
    layout->addWidget(IPText);
    layout->addWidget(PassphraseText);
    layout->addLayout(buttons);
    connect(CONNECTCommand, &QPushButton::clicked, this, [this] { onConnectClicked(); });
    connect(CancelCommand, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    resize(420, 170);
}

// Clears what an earlier attempt left behind: its address, its message and a Connect button it had
// disabled. The passphrase box is filled by JoinGameSession afterwards.
void NetJoinDialog::onActivated() {
    CONNECTCommand->setEnabled(true);
    IPText->clear();
    MESSAGELabel->setText(kNetEnterAddressText);
}

void NetJoinDialog::refresh() {
    NetSession* s = net_.session();
    if (s == nullptr || s->role() != NetRole::Client) return;
    MESSAGELabel->setText(qs(s->messageText()));
    // A connect that failed or timed out says why and may be tried again.
    CONNECTCommand->setEnabled(s->status() == NetSession::Status::Idle);
    // Once the session counts this machine as a connected client, the dialog has done its work.
    if (s->NetClient) hide();
}

void NetJoinDialog::onConnectClicked() {
    const QString bad = unsendableCharacter(PassphraseText->text());
    if (!bad.isEmpty()) {
        platform::qt::dialogs().message(this, unsendableMessage(bad));
        return;
    }
    // Button and message change before connectTo, because a refresh during that call may already
    // report a failure and enable the button again; set afterwards, they would overwrite that
    // result.
    CONNECTCommand->setEnabled(false);
    MESSAGELabel->setText(kNetLocatingText);
    net_.connectTo(IPText->text(), platform::qt::toRecordText(PassphraseText->text()));
}

void NetJoinDialog::onCancelClicked() {
    // Only a client session is ended here; a host session is not this dialog's to close.
    if (net_.session() != nullptr && net_.session()->role() == NetRole::Client) net_.session()->Disconnect();
    hide();
}

// ---------------------------------------------------------------------------------------------

NetTeamChoiceDialog::NetTeamChoiceDialog(NetPlay& net, const std::string& visitorName,
                                         const std::string& homeName, QWidget* parent)
    : QDialog(parent), net_(net) {
    setObjectName("HKINTCHOOSETEAM");
    setWindowTitle("Choose Team For Internet Opponent");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(" Choose team for internet opponent:", this));
    // Side 1 is the visitor and side 2 the home team, and TeamCommand is indexed by the side
    // itself. The lambda takes side by value, since the loop variable is gone by the time of a
    // click.
    for (int side = 1; side <= 2; ++side) {
        // The team's name as written: an '&' of it is no shortcut key.
        auto* b = new QPushButton(
            "Opponent coach " + platform::qt::recordCaption(side == 1 ? visitorName : homeName), this);
        b->setObjectName(QString("TeamCommand%1").arg(side));
        connect(b, &QPushButton::clicked, this, [this, side] { onTeamClicked(side); });
        TeamCommand[static_cast<std::size_t>(side)] = b;
        layout->addWidget(b);
    }
    cancelButton = new QPushButton("&Cancel", this);
    cancelButton->setObjectName("Command1");
    connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
    layout->addWidget(cancelButton);
}

void NetTeamChoiceDialog::onTeamClicked(int side) {
    NetSession* s = net_.session();
    // The choice is refused but the dialog stays open, so the user can click again once the
    // opponent is ready.
    if (s == nullptr || !s->OpponentReady) {
        platform::qt::dialogs().beep();
        platform::qt::dialogs().message(this, "Your opponent is not ready!");
        return;
    }
    chosen_ = side;
    accept();
}

// ---------------------------------------------------------------------------------------------

NetPlay::NetPlay(engine::Game& game, const core::League& league, const core::EraTable& era, QWidget* parent)
    : game_(game), league_(league), era_(era), parent_(parent) {}

// The screen goes first because it refers to the session, the client game and the media. The
// session's callbacks capture this object, so they are cleared before the remaining members are
// destroyed.
NetPlay::~NetPlay() {
    clientScreen_.reset();
    clientMedia_.reset();
    if (session_) {
        session_->changed = nullptr;
        session_->tell = nullptr;
    }
}

void NetPlay::makeSession(NetRole role) {
    // A session of the same role is kept with its state, so reopening a dialog does not drop a
    // connection.
    if (session_ && session_->role() == role) return;
    if (session_) session_->Disconnect();
    // Users are destroyed before what they use: the screen before its media, the media before the
    // client game whose league it was built with, and both games before the session. The old
    // transport goes last, below, since the session was built on it.
    clientScreen_.reset();
    clientMedia_.reset();
    hostGame_.reset();
    clientGame_.reset();
    session_.reset();
    NetTransport* transport = nullptr;
    if (role == NetRole::Host) {
        clientTcp_.reset();
        if (!hostTcp_) hostTcp_ = std::make_unique<NetTcpHost>();
        transport = hostTcp_.get();
    } else {
        hostTcp_.reset();
        if (!clientTcp_) clientTcp_ = std::make_unique<NetTcpClient>();
        transport = clientTcp_.get();
    }
    session_ = std::make_unique<NetSession>(role, *transport, passphrase_);
    PostPump(*session_, this);
    session_->changed = [this] { sessionChanged(); };
    session_->tell = [this](const std::string& text) { platform::qt::dialogs().message(parent_, qs(text)); };
    if (role == NetRole::Host) {
        NetSession* const session = session_.get();
        session_->scheduleIdentifyCheck = [this, session](int serial) {
            // The timer may fire after the session was replaced, so the captured pointer is only
            // compared until it matches the current one. The serial goes back to the session,
            // which can tell by it which check this was.
            QTimer::singleShot(identifyBoundMs, this, [this, session, serial] {
                if (session_.get() == session) session->IdentifyBoundPassed(serial);
            });
        };
    }
    if (role == NetRole::Host) {
        hostGame_ = std::make_unique<NetHostGame>(*session_, waiter_);
        session_->game = hostGame_.get();
    } else {
        clientGame_ = std::make_unique<NetClientGame>(*session_, league_, era_, setup);
        session_->game = clientGame_.get();
        clientScreen_ = std::make_unique<NetClientScreen>(*clientGame_, *session_, setup);
        if (monthNames) clientScreen_->setMonthNames(*monthNames);
        // Without all three sources no media is made and the client's screen stays silent. The
        // seven players and the voice are made once and reused by later client sessions.
        if (setup != nullptr && soundTable != nullptr && translations != nullptr) {
            if (clientPlayers_.empty())
                for (int i = 0; i < 7; ++i)
                    clientPlayers_.push_back(std::make_unique<platform::qt::QtMediaPlayer>());
            if (!clientVoice_) clientVoice_ = std::make_unique<platform::qt::QtSpeechEngine>();
            const auto& p = clientPlayers_;
            clientMedia_ = std::make_unique<GameMedia>(
                SoundPlayers{p[0].get(), p[1].get(), p[2].get(), p[3].get(), p[4].get(), p[5].get(),
                             p[6].get()},
                clientVoice_.get(),
                MediaSources{*setup, *soundTable, clientGame_->netLeague(), *translations, soundsFolder});
            clientScreen_->setMedia(clientMedia_.get());
        }
        // Reads speakChat when a text arrives, so it may be set or changed after the session was
        // made.
        clientScreen_->speakChat = [this](const std::string& text) {
            if (speakChat) speakChat(text);
        };
        // Comes last, when game, screen and media are joined. The voice pointer is null if none
        // has been made.
        if (clientScreenMade) clientScreenMade(*clientGame_, *clientScreen_, clientVoice_.get());
    }
}

void NetPlay::sessionChanged() {
    // Each call rings once as it arrives; the call is taken at once, whatever the user answers.
    const bool ringing =
        session_ && session_->role() == NetRole::Host && session_->status() == NetSession::Status::Ringing;
    // Sounds only on the change into ringing. The session may report again during the same call,
    // for example when the caller is identified, and ringing_ keeps that from starting the sound
    // anew; it falls back to false when the call ends, ready for the next.
    if (ringing && !ringing_) {
        if (ringPlayer == nullptr) {
            if (!ownRing_) ownRing_ = std::make_unique<platform::qt::QtMediaPlayer>();
            ringPlayer = ownRing_.get();
        }
        ringPlayer->Play(ringFile);
    }
    ringing_ = ringing;
    if (session_) {
        game_.start.NetHost = session_->NetHost;
        game_.start.NetClient = session_->NetClient;
        // With neither role active the game has no network side left, so the local side returns to
        // 0.
        if (!session_->NetHost && !session_->NetClient) game_.start.NetLocalSide = 0;
    }
    if (hostWindow_ != nullptr) hostWindow_->refresh();
    if (clientWindow_ != nullptr) clientWindow_->refresh();
    if (changed) changed();
}

void NetPlay::HostGameSession() {
    makeSession(NetRole::Host);
    // When already listening, only the window is shown again. If listening fails, the user gets
    // the transport's error and no waiting window opens.
    if (!hostTcp_->listening()) {
        QString error;
        if (!hostTcp_->Listen(port, error)) {
            platform::qt::dialogs().message(parent_, error);
            return;
        }
    }
    if (hostWindow_ == nullptr) hostWindow_ = new NetHostDialog(*this, parent_);
    hostWindow_->PassphraseText->setText(platform::qt::fromRecordText(passphrase_));
    hostWindow_->refresh();
    hostWindow_->show();
}

void NetPlay::JoinGameSession() {
    // makeSession would disconnect the host session to make a client one, so a host that is
    // ringing, connected or otherwise not idle must be disconnected by the user first. An idle one
    // is simply replaced.
    if (session_ && session_->role() == NetRole::Host && session_->status() != NetSession::Status::Idle) {
        platform::qt::dialogs().message(parent_,
                                        "This computer is hosting a game session; disconnect it first.");
        return;
    }
    makeSession(NetRole::Client);
    if (clientWindow_ == nullptr) clientWindow_ = new NetJoinDialog(*this, parent_);
    clientWindow_->onActivated();
    clientWindow_->PassphraseText->setText(platform::qt::fromRecordText(passphrase_));
    clientWindow_->show();
}

void NetPlay::CloseHostWindow() {
    const bool accepted =
        session_ && session_->role() == NetRole::Host && session_->status() == NetSession::Status::Connected;
    // After an accepted call, closing the window merely hides it and the game goes on. Otherwise a
    // ringing call is declined and the port stops listening, so no call can come in behind a
    // closed window.
    if (!accepted) {
        if (session_ && session_->role() == NetRole::Host &&
            session_->status() == NetSession::Status::Ringing)
            session_->DeclineCall();
        if (hostTcp_) hostTcp_->StopListening();
    }
    if (hostWindow_ != nullptr) hostWindow_->hide();
    // Called directly so that the ringing state, the game's flags and the dialogs are brought up
    // to date here as well.
    sessionChanged();
}

void NetPlay::Disconnect() {
    if (session_) session_->Disconnect();
    // Ending the session alone would leave the port open to further calls.
    if (hostTcp_) hostTcp_->StopListening();
    if (hostWindow_ != nullptr) hostWindow_->hide();
    sessionChanged();
}

std::string NetPlay::LabelText() const {
    if (!session_) return "";
    if (session_->NetHost) return "Hosting Internet Game Session";
    if (session_->NetClient) return kNetConnectedLabelText;
    return "";
}

// Returns the side the opponent coaches, or 0 at once when this machine is not hosting. Both sides
// are zeroed before asking, so no earlier game's choice stands while the dialog is open; the
// caller gets the answer only as the return value.
int NetPlay::ChooseClientSide(const std::string& visitorName, const std::string& homeName, QWidget* parent) {
    if (!hosting()) return 0;
    session_->NetClientSide = 0;
    session_->NetHostSide = 0;
    NetTeamChoiceDialog choose(*this, visitorName, homeName, parent);
    if (chooseHook)
        chooseHook(choose);
    else
        choose.exec();
    return choose.chosenSide();
}

void NetPlay::setPassphrase(const std::string& passphrase) {
    passphrase_ = passphrase;
    // Updates the running session too; one made later receives passphrase_ when it is constructed.
    if (session_) session_->setPassphrase(passphrase);
}

void NetPlay::connectTo(const QString& address, const std::string& passphrase) {
    makeSession(NetRole::Client);
    setPassphrase(passphrase);
    // The passphrase and the start of the attempt are given to the session before the transport
    // begins, so whatever Connect reports, even at once, meets a session that is prepared for it.
    session_->ConnectStarted();
    clientTcp_->Connect(address, port);
}

}  // namespace gamescreen::ui
