#pragma once
// The network game's connection over TCP: the host's listening socket, which carries the one
// accepted call, and the client's socket with a bounded connect. Bytes are handed to the session
// as they arrive; the session dispatches them from the event loop (`PostPump`).
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>

#include "gamescreen/network/NetHostGame.h"
#include "gamescreen/network/NetSession.h"
#include "gamescreen/network/NetTransport.h"

namespace gamescreen::ui {

inline constexpr int kNetworkGamePort = 1452;
inline constexpr int kNetConnectBoundMs = 15000;

class NetTcpHost : public QObject, public NetTransport {
    Q_OBJECT

public:
    explicit NetTcpHost(QObject* parent = nullptr);
    ~NetTcpHost() override;

    // Listens on every address; false with the reason when the port is taken. Port 0: any free port.
    bool Listen(quint16 port, QString& error);
    quint16 port() const { return server_.serverPort(); }
    bool listening() const { return server_.isListening(); }
    void StopListening() { server_.close(); }

    void Send(const platform::Bytes& bytes) override;
    // Ends the call; the host keeps listening for the next one.
    void Close() override;

private:
    void incoming();
    void drop();

    QTcpServer server_;
    QPointer<QTcpSocket> socket_;
};

class NetTcpClient : public QObject, public NetTransport {
    Q_OBJECT

public:
    explicit NetTcpClient(QObject* parent = nullptr);
    ~NetTcpClient() override;

    // Connects to the address (trimmed; the case of a name does not matter) within a bound: a
    // connect that fails or does not complete in time is reported through onFailed.
    void Connect(const QString& address, quint16 port = kNetworkGamePort, int boundMs = kNetConnectBoundMs);
    bool connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }

    void Send(const platform::Bytes& bytes) override;
    void Close() override;

private:
    QTcpSocket socket_;
    QTimer connectTimer_;
    bool closing_ = false;
    QString address_;
};

// Dispatches the session's frames from the event loop instead of inside the socket's read.
void PostPump(NetSession& session, QObject* context);

// Waits for the other machine with the event loop running (sockets, timers, repaints), up to a bound.
class NetEventWaiter : public NetWaiter {
public:
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds bound) override;
};

}  // namespace gamescreen::ui
