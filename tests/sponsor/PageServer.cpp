#include "PageServer.h"

#include <QHostAddress>
#include <QTcpSocket>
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
    PageResponse response = page(std::move(body));
    response.status = std::move(status);
    return response;
}

PageResponse PageResponse::redirectTo(QByteArray path)
{
    PageResponse response = failing("302 Found", {});
    response.location = std::move(path);
    return response;
}

PageResponse PageResponse::neverAnswering()
{
    PageResponse response;
    response.silent = true;
    return response;
}

PageServer::PageServer()
{
    if (!server_.listen(QHostAddress::LocalHost))
        throw std::runtime_error("the test page server cannot listen on 127.0.0.1");
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead,
                             [this, socket] { readRequest(socket); });
    });
}

void PageServer::serve(const QByteArray& path, PageResponse response)
{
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
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    // "GET /path HTTP/1.1"
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    answer(socket, requestLine.value(1));
}

void PageServer::answer(QTcpSocket* socket, const QByteArray& path)
{
    const auto found = pages_.find(path);
    const PageResponse response =
        found != pages_.end() ? found->second : PageResponse::failing("404 Not Found", {});
    if (response.silent)
        return;
    QByteArray head = "HTTP/1.1 " + response.status + "\r\nContent-Type: " + response.contentType +
                      "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                      "\r\nConnection: close\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    socket->write(head + "\r\n" + response.body);
    socket->disconnectFromHost();
}

} // namespace sponsor::test
