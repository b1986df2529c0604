/*
 * Carries a network game's bytes over Qt sockets, turning their signals into the onConnected,
 * onBytes, onClosed and onFailed callbacks, each called only when set. The host side holds at most
 * one call in socket_; the client side bounds its connect with connectTimer_ and mutes its own
 * closes with closing_. PostPump moves the session's dispatch into the event loop, and
 * NetEventWaiter keeps that loop turning while a caller waits.
 */
#include "gamescreen/ui/NetTcpTransport.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace gamescreen::ui {

namespace {

// The host listens on IPv4 and IPv6 together, so an IPv4 caller can appear as an IPv6-mapped
// address; converting it back gives the plain dotted form.
std::string peerText(const QTcpSocket& socket) {
    QHostAddress address = socket.peerAddress();
    bool ipv4 = false;
    const quint32 v4 = address.toIPv4Address(&ipv4);
    if (ipv4) address = QHostAddress(v4);
    return address.toString().toStdString();
}

}  // namespace

NetTcpHost::NetTcpHost(QObject* parent) : QObject(parent) {
    connect(&server_, &QTcpServer::newConnection, this, &NetTcpHost::incoming);
}

NetTcpHost::~NetTcpHost() {
    onClosed = nullptr;
    drop();
}

bool NetTcpHost::Listen(quint16 port, QString& error) {
    // A repeated call keeps the present listener and its port, whatever port is passed.
    if (server_.isListening()) return true;
    if (server_.listen(QHostAddress::Any, port)) return true;
    error = QString("Network games could not listen on port %1: %2").arg(port).arg(server_.errorString());
    return false;
}

void NetTcpHost::incoming() {
    // One newConnection signal may stand for several waiting callers, so the queue is emptied
    // here.
    while (QTcpSocket* next = server_.nextPendingConnection()) {
        if (socket_) {  // one call at a time: a second caller is turned away
            next->abort();
            next->deleteLater();
            continue;
        }
        socket_ = next;
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket_, &QTcpSocket::readyRead, this, [this] {
            if (!socket_) return;
            const QByteArray bytes = socket_->readAll();
            if (onBytes) onBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
        });
        // socket_ is cleared before onClosed runs, so the callback already finds the line free;
        // deleteLater because the socket is still emitting this signal.
        connect(socket_, &QTcpSocket::disconnected, this, [this] {
            if (!socket_) return;
            socket_->deleteLater();
            socket_ = nullptr;
            if (onClosed) onClosed();
        });
        if (onConnected) onConnected(peerText(*socket_));
    }
}

void NetTcpHost::drop() {
    if (!socket_) return;
    QTcpSocket* s = socket_;
    socket_ = nullptr;
    // Detached before disconnecting, so a close made on this side never reaches onClosed.
    s->disconnect(this);
    s->disconnectFromHost();
    s->deleteLater();
}

void NetTcpHost::Send(const platform::Bytes& bytes) {
    if (socket_)
        socket_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

void NetTcpHost::Close() { drop(); }

NetTcpClient::NetTcpClient(QObject* parent) : QObject(parent) {
    connectTimer_.setSingleShot(true);
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(&socket_, &QTcpSocket::connected, this, [this] {
        connectTimer_.stop();
        if (onConnected) onConnected(address_.toStdString());
    });
    connect(&socket_, &QTcpSocket::readyRead, this, [this] {
        const QByteArray bytes = socket_.readAll();
        if (onBytes) onBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
    });
    connect(&socket_, &QTcpSocket::disconnected, this, [this] {
        if (closing_) return;
        if (onClosed) onClosed();
    });
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        // Only a connect that has not completed is reported here; a lost connection is `disconnected`.
        if (closing_ || !connectTimer_.isActive()) return;
        // Stopped first, so the timeout cannot report the same failed connect again.
        connectTimer_.stop();
        const QString reason = QString("Could not reach %1: %2").arg(address_, socket_.errorString());
        socket_.abort();
        if (onFailed) onFailed(reason.toStdString());
    });
    connect(&connectTimer_, &QTimer::timeout, this, [this] {
        closing_ = true;
        socket_.abort();
        closing_ = false;
        if (onFailed)
            onFailed(QString("No answer from %1 within %2 seconds.")
                         .arg(address_)
                         .arg(connectTimer_.interval() / 1000)
                         .toStdString());
    });
}

NetTcpClient::~NetTcpClient() {
    closing_ = true;
    socket_.abort();
}

void NetTcpClient::Connect(const QString& address, quint16 port, int boundMs) {
    address_ = address.trimmed().toUpper();
    closing_ = true;
    socket_.abort();
    // Close() leaves closing_ set; without this reset, a later loss of the new connection would go
    // unreported.
    closing_ = false;
    // Must run before connectToHost: the error handler ignores errors while the timer is inactive.
    connectTimer_.start(boundMs);
    socket_.connectToHost(address_, port);
}

void NetTcpClient::Send(const platform::Bytes& bytes) {
    socket_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// What was written still goes out; the close made here is not reported back as the peer's.
void NetTcpClient::Close() {
    connectTimer_.stop();
    // Stays set until the next Connect, since the disconnect may complete later.
    closing_ = true;
    socket_.disconnectFromHost();
}

// Destroying context cancels queued calls, but the session is held by reference and must outlive
// them.
void PostPump(NetSession& session, QObject* context) {
    session.schedulePump = [&session, context] {
        QMetaObject::invokeMethod(
            context, [&session] { session.Pump(); }, Qt::QueuedConnection);
    };
}

// done is tested before each pass and again on return, so an answer arriving in the last pass
// counts. Other handlers run meanwhile and may change the caller's state. A bound of 0 processes
// no events.
bool NetEventWaiter::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds bound) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < bound.count())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

}  // namespace gamescreen::ui
