#include "sponsor/PageFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>
#include <type_traits>

namespace {

class NetworkPageFetch final : public sponsor::PageFetch {
public:
    NetworkPageFetch(const QUrl& url, int maxRedirects, qint64 bufferBytes, Events events)
        : manager_(new QNetworkAccessManager), events_(std::move(events))
    {
        // An https page must not be sent on to plain http.
        manager_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkRequest request(url);
        request.setMaximumRedirectsAllowed(maxRedirects);
        reply_ = manager_->get(request);
        // Without a bound the network thread takes a flooding page in as fast
        // as it comes, far past what the reader takes.
        reply_->setReadBufferSize(bufferBytes);
        // Through the listener, which goes first when the fetch is dropped,
        // so that aborting is never heard as an end. Each event is called
        // from a copy: the fetch, and its events with it, may be dropped
        // while one is being told.
        QObject::connect(reply_, &QNetworkReply::readyRead, listener_.get(),
                         [this] { std::function<void()>(events_.bytesArrived)(); });
        QObject::connect(reply_, &QNetworkReply::finished, listener_.get(),
                         [this] { std::function<void()>(events_.finished)(); });
    }

    ~NetworkPageFetch() override
    {
        listener_.reset();
        reply_->abort();
        // Dropped while the reply may still be telling its end: the manager
        // and the reply, its child, go once that is over.
        manager_.release()->deleteLater();
    }

    QByteArray read(qint64 max) override { return reply_->read(max); }

    bool failed() const override { return reply_->error() != QNetworkReply::NoError; }

    QString mimeType() const override
    {
        const QString header = reply_->header(QNetworkRequest::ContentTypeHeader).toString();
        return header.section(u';', 0, 0).trimmed();
    }

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
    std::unique_ptr<QObject> listener_ = std::make_unique<QObject>();
    QNetworkReply* reply_ = nullptr;
    Events events_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) sponsor::PageFetch*
calvorinStartPageFetch(const QUrl& url, int maxRedirects, qint64 bufferBytes,
                       sponsor::PageFetch::Events events)
{
    static_assert(std::is_same_v<decltype(&calvorinStartPageFetch), sponsor::StartPageFetch>);
    return new NetworkPageFetch(url, maxRedirects, bufferBytes, std::move(events));
}
