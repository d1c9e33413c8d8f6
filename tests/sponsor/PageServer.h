#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>
#include <map>

class QTcpSocket;

namespace sponsor::test {

struct PageResponse {
    QByteArray status = "200 OK";
    QByteArray contentType = "text/html";
    QByteArray body;
    QByteArray location; // sent for a redirect
    bool silent = false; // takes the request and never answers

    static PageResponse page(QByteArray body, QByteArray contentType = "text/html");
    static PageResponse failing(QByteArray status, QByteArray body);
    static PageResponse redirectTo(QByteArray path);
    static PageResponse neverAnswering();
};

// A small HTTP server on 127.0.0.1 serving fixed pages by path; any other
// path is a 404.
class PageServer {
public:
    PageServer();

    void serve(const QByteArray& path, PageResponse response);
    QString url(const QByteArray& path) const;

private:
    void readRequest(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& path);

    QTcpServer server_;
    std::map<QByteArray, PageResponse> pages_;
};

} // namespace sponsor::test
