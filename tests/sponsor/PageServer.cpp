/*
 * Serves canned HTTP responses on the loopback interface for tests. The constructor starts
 * listening and wires each accepted socket: incoming bytes go to readRequest, written bytes add to
 * a running total, and a closed socket is deleted. readRequest gathers bytes until the headers
 * end, then answer looks the path up among the pages given to serve, falling back to a 404. A
 * plain response is written whole with a length and the connection closed; a response with a tail
 * sends its headers and then keeps the socket busy through sendForever.
 */
#include "PageServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <stdexcept>

namespace sponsor::test {

PageResponse PageResponse::page(QByteArray body, QByteArray contentType)
{
    PageResponse response;
    response.body = std::move(body);
    response.contentType = std::move(contentType);
    return response;
}

PageResponse PageResponse::failing(QByteArray status, QByteArray body)
{
    // A failing response is an ordinary page with its status replaced, so it keeps the default
    // content type.
    PageResponse response = page(std::move(body));
    response.status = std::move(status);
    return response;
}

PageResponse PageResponse::redirectTo(QByteArray path)
{
    // A redirect is a 302 with an empty body; answer writes the Location header only when location
    // is set.
    PageResponse response = failing("302 Found", {});
    response.location = std::move(path);
    return response;
}

PageResponse PageResponse::neverAnswering()
{
    PageResponse response;
    // Only silent is set, and answer returns before writing anything, so the request stays
    // unanswered until the client gives up.
    response.silent = true;
    return response;
}

PageResponse PageResponse::endless(Tail tail)
{
    PageResponse response;
    response.tail = tail;
    return response;
}

namespace {

// The headers before a tail: a body that never ends is chunked, a stalled
// one promises more than it sends, and endless headers never end the list.
QByteArray headOfTail(const PageResponse& response)
{
    QByteArray head = "HTTP/1.1 " + response.status + "\r\nContent-Type: " + response.contentType;
    switch (response.tail) {
    case Tail::stall:
        return head + "\r\nContent-Length: 1000\r\n\r\n";
    case Tail::flood:
    case Tail::drip:
        return head + "\r\nTransfer-Encoding: chunked\r\n\r\n";
    default:
        return head + "\r\n";
    }
}

QByteArray pieceOfTail(Tail tail)
{
    switch (tail) {
    case Tail::flood:
        // Chunk sizes are hexadecimal, so "10000" announces 0x10000 = 65536 bytes, the same count
        // as the filler that follows.
        return "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n";
    case Tail::drip:
        return "1\r\nx\r\n";
    case Tail::headers:
        return "X-Filler: " + QByteArray(1000, 'a') + "\r\n";
    default:
        // Stall gets an empty piece, which makes sendForever write nothing more and leaves the
        // connection open after the headers.
        return {};
    }
}

} // namespace

PageServer::PageServer()
{
    // No port is given, so the system picks a free one, which url reads back through serverPort. A
    // failed listen throws so that the test stops at once.
    if (!server_.listen(QHostAddress::LocalHost))
        throw std::runtime_error("the test page server cannot listen on 127.0.0.1");
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        // Several connections may queue before this slot runs, so the loop drains every pending
        // one.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead,
                             [this, socket] { readRequest(socket); });
            QObject::connect(socket, &QTcpSocket::bytesWritten,
                             [this](qint64 bytes) { sent_ += bytes; });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void PageServer::serve(const QByteArray& path, PageResponse response)
{
    // Serving a path again replaces its earlier response.
    pages_[path] = std::move(response);
}

QString PageServer::url(const QByteArray& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2")
        .arg(server_.serverPort())
        .arg(QString::fromLatin1(path));
}

void PageServer::readRequest(QTcpSocket* socket)
{
    // A request may arrive in pieces, so the bytes so far are kept on the socket as a property and
    // joined with each new read.
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    // Nothing is answered until the blank line ending the headers arrives; any request body is
    // ignored.
    if (!request.contains("\r\n\r\n"))
        return;
    // "GET /path HTTP/1.1"
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    // If the request line has no second field, value(1) gives an empty path, which gets a 404
    // unless an empty path was served.
    answer(socket, requestLine.value(1));
}

void PageServer::answer(QTcpSocket* socket, const QByteArray& path)
{
    const auto found = pages_.find(path);
    // The response is taken as a copy, so a later serve call does not change a reply already under
    // way.
    const PageResponse response =
        found != pages_.end() ? found->second : PageResponse::failing("404 Not Found", {});
    if (response.silent)
        return;
    if (response.tail != Tail::none) {
        socket->write(headOfTail(response));
        sendForever(socket, response.tail);
        return;
    }
    QByteArray head = "HTTP/1.1 " + response.status + "\r\nContent-Type: " + response.contentType +
                      "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                      "\r\nConnection: close\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    socket->write(head + "\r\n" + response.body);
    // disconnectFromHost waits until the queued bytes are written before closing, so the whole
    // body still reaches the client.
    socket->disconnectFromHost();
}

void PageServer::sendForever(QTcpSocket* socket, Tail tail)
{
    const QByteArray piece = pieceOfTail(tail);
    if (piece.isEmpty())
        return;
    if (tail == Tail::drip) {
        // Parented to the socket, the timer is deleted with it once the reader hangs up and the
        // socket is deleted.
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket,
                         [socket, piece] { socket->write(piece); });
        // One 1-byte chunk every 20 ms, about 50 body bytes a second.
        timer->start(20);
        return;
    }
    // A new piece whenever the last one has left, until the reader hangs up.
    socket->write(piece);
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket, piece] {
        // A piece is added only when less than one piece is still queued, so at most about two
        // pieces sit in the buffer and memory stays bounded while the reader never runs dry.
        if (socket->bytesToWrite() < piece.size())
            socket->write(piece);
    });
}

} // namespace sponsor::test
