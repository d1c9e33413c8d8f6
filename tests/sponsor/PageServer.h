#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>
#include <map>

class QTcpSocket;

namespace sponsor::test {

// What a hostile server sends after its headers instead of a whole body.
enum class Tail {
    none,   // the body, then the connection closes
    stall,  // nothing more, the connection held open
    flood,  // body chunks forever, as fast as they are taken
    drip,   // one small body chunk every few milliseconds, forever
    headers // header lines forever, never reaching the body
};

struct PageResponse {
    QByteArray status = "200 OK";
    QByteArray contentType = "text/html";
    QByteArray body;
    QByteArray location; // sent for a redirect
    bool silent = false; // takes the request and never answers
    Tail tail = Tail::none;

    static PageResponse page(QByteArray body, QByteArray contentType = "text/html");
    static PageResponse failing(QByteArray status, QByteArray body);
    static PageResponse redirectTo(QByteArray path);
    static PageResponse neverAnswering();
    static PageResponse endless(Tail tail);
};

// A small HTTP server on 127.0.0.1 serving fixed pages by path; any other
// path is a 404.
class PageServer {
public:
    PageServer();

    void serve(const QByteArray& path, PageResponse response);
    QString url(const QByteArray& path) const;
    // Bytes the server has handed to the network so far, over all requests.
    qint64 sentBytes() const { return sent_; }

private:
    void readRequest(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& path);
    static void sendForever(QTcpSocket* socket, Tail tail);

    QTcpServer server_;
    std::map<QByteArray, PageResponse> pages_;
    qint64 sent_ = 0;
};

} // namespace sponsor::test
