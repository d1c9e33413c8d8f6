#include "sponsor/PageFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>
#include <type_traits>

namespace {

class NetworkPageFetch final : public sponsor::PageFetch {
public:
    NetworkPageFetch(QNetworkAccessManager& manager, const QUrl& url, int maxRedirects,
                     qint64 bufferBytes, Events events)
        : events_(std::move(events))
    {
        QNetworkRequest request(url);
        request.setMaximumRedirectsAllowed(maxRedirects);
        reply_ = manager.get(request);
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
        // Dropped while the reply may still be telling its end: it goes once
        // that is over, or with its manager.
        reply_->deleteLater();
    }

    QByteArray read(qint64 max) override { return reply_->read(max); }

    bool failed() const override { return reply_->error() != QNetworkReply::NoError; }

    QString mimeType() const override
    {
        const QString header = reply_->header(QNetworkRequest::ContentTypeHeader).toString();
        return header.section(u';', 0, 0).trimmed();
    }

private:
    std::unique_ptr<QObject> listener_ = std::make_unique<QObject>();
    QNetworkReply* reply_ = nullptr;
    Events events_;
};

// One manager for all the loader's pages: each manager has a thread of its
// own, which would otherwise start and end with every page.
class NetworkPageFetcher final : public sponsor::PageFetcher {
public:
    NetworkPageFetcher()
    {
        // An https page must not be sent on to plain http.
        manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }

    std::unique_ptr<sponsor::PageFetch> start(const QUrl& url, int maxRedirects, qint64 bufferBytes,
                                              sponsor::PageFetch::Events events) override
    {
        return std::make_unique<NetworkPageFetch>(manager_, url, maxRedirects, bufferBytes,
                                                  std::move(events));
    }

private:
    QNetworkAccessManager manager_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) sponsor::PageFetcher* calvorinMakePageFetcher()
{
    static_assert(std::is_same_v<decltype(&calvorinMakePageFetcher), sponsor::MakePageFetcher>);
    return new NetworkPageFetcher;
}
