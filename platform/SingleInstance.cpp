/*
 * Lets a later start pass a request string to the copy already running. The running copy listens
 * on a local socket whose name nameFor derives; handOver connects, writes the request as a
 * QDataStream QString and waits for one kTaken byte; answer reads the whole request, replies,
 * disconnects and queues OnRequest on the event loop.
 */
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QTimer>

#include "QtPath.h"

namespace {

// The single reply byte that tells handOver the request arrived.
constexpr char kTaken = '+';

bool answers(const QString& name) {
    QLocalSocket probe;
    probe.connectToServer(name);
    // A live server accepts within 100 ms; a socket file left behind does not.
    return probe.waitForConnected(100);
}

}  // namespace

QString SingleInstance::nameFor(const std::filesystem::path& userFiles) {
    // Hashed: a path may be longer than a socket name allows, and the home
    // folder tells users apart on a machine they share.
    const QByteArray key = (QDir::homePath() + '\n' + pathToQString(userFiles)).toUtf8();
    // Only the first 24 hex digits of the SHA-256 go into the name.
    return "tarnwell-" + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24);
}

bool SingleInstance::handOver(const QString& name, const QString& request, std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    socket.connectToServer(name);
    // Every wait draws on one deadline, so connecting and the reply together take at most timeout.
    if (!socket.waitForConnected(int(deadline.remainingTime()))) return false;
    QDataStream out(&socket);
    out << request;
    socket.flush();
    // Waits for at least the reply byte; a wait that times out or a connection closed without it
    // fails.
    while (socket.bytesAvailable() == 0)
        if (!socket.waitForReadyRead(int(deadline.remainingTime()))) return false;
    char reply = 0;
    return socket.getChar(&reply) && reply == kTaken;
}

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
    // UserAccessOption limits the socket to the user running this copy.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(*socket); });
            // readyRead may fire several times before the whole request is in; the socket deletes
            // itself once the client disconnects.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool SingleInstance::listen(const QString& name) {
    if (server_.listen(name)) return true;
    if (server_.serverError() != QAbstractSocket::AddressInUseError || answers(name)) return false;
    // A copy that was killed left its socket behind: nobody answers there.
    QLocalServer::removeServer(name);
    return server_.listen(name);
}

void SingleInstance::answer(QLocalSocket& socket) {
    QDataStream in(&socket);
    in.startTransaction();
    QString request;
    in >> request;
    // The transaction rolls back a partial read, so the next readyRead starts the request from its
    // beginning.
    if (!in.commitTransaction()) return;  // the rest is still on its way
    socket.putChar(kTaken);
    socket.flush();
    socket.disconnectFromServer();
    // Deferred to the event loop, so OnRequest runs after the reply is out and outside the
    // socket's signal.
    QTimer::singleShot(0, this, [this, request] {
        if (OnRequest) OnRequest(request);
    });
}
