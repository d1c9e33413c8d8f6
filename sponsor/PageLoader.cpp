#include "PageLoader.h"

#include "PageText.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtConcurrent/QtConcurrentRun>
#include <optional>
#include <utility>

namespace sponsor {

namespace {

// An http or https address, or a regular local file: opening a pipe would
// hold the window until something writes to it.
bool isLoadable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == u"file")
        return QFileInfo(url.toLocalFile()).isFile();
    return scheme == u"http" || scheme == u"https";
}

} // namespace

PageLoader::PageLoader(QString baseFolder, PageLimits limits, QObject* parent)
    : QObject(parent), baseFolder_(std::move(baseFolder)), limits_(limits), converter_(pageText)
{
    // An https page must not be sent on to plain http.
    manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &PageLoader::fail);
    // Addresses that cannot be loaded still complete, but never before
    // navigate has returned, as a real load would.
    failSoon_.setSingleShot(true);
    failSoon_.setInterval(0);
    connect(&failSoon_, &QTimer::timeout, this, &PageLoader::fail);
}

PageLoader::~PageLoader()
{
    dropLoad();
}

QUrl PageLoader::resolve(const QString& address) const
{
    const QUrl url(address);
    if (url.scheme().isEmpty())
        return QUrl::fromLocalFile(QDir(baseFolder_).absoluteFilePath(address));
    return url;
}

void PageLoader::navigate(const QString& address)
{
    dropLoad();
    const QUrl url = address.isEmpty() ? QUrl() : resolve(address);
    if (!isLoadable(url)) {
        failSoon_.start();
        return;
    }
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(limits_.maxRedirects);
    reply_ = manager_.get(request);
    // Without a bound the network thread takes a flooding page in as fast as
    // it comes, far past the cap, before readBody gets to refuse it.
    reply_->setReadBufferSize(limits_.maxBytes + 1);
    connect(reply_, &QNetworkReply::readyRead, this, &PageLoader::readBody);
    connect(reply_, &QNetworkReply::finished, this, &PageLoader::finishReply);
    deadline_.start(limits_.timeout);
}

void PageLoader::readBody()
{
    // Never more than one byte past the limit, so that a huge file is not
    // read whole before it is refused.
    body_ += reply_->read(limits_.maxBytes + 1 - body_.size());
    if (body_.size() > limits_.maxBytes)
        fail();
}

void PageLoader::finishReply()
{
    readBody();
    if (!reply_)
        return;
    if (reply_->error() != QNetworkReply::NoError) {
        fail();
        return;
    }
    const QString mimeType = mimeTypeOf(*reply_);
    convert(std::exchange(body_, {}), mimeType);
}

void PageLoader::convert(QByteArray body, QString mimeType)
{
    dropLoad();
    // A hostile page may take a while even to a linear converter; the
    // window goes on meanwhile and gets the text through a queued signal.
    conversion_ = new Conversion(this);
    connect(conversion_, &Conversion::finished, this, &PageLoader::finishConversion);
    conversion_->setFuture(
        QtConcurrent::run([converter = converter_, body = std::move(body),
                           mimeType = std::move(mimeType)] { return converter(body, mimeType); }));
}

void PageLoader::finishConversion()
{
    const std::optional<QString> text = conversion_->result();
    if (!text) {
        fail();
        return;
    }
    complete(*text);
}

QString PageLoader::mimeTypeOf(const QNetworkReply& reply) const
{
    if (reply.url().isLocalFile())
        return QMimeDatabase().mimeTypeForFileNameAndData(reply.url().toLocalFile(), body_).name();
    const QString header = reply.header(QNetworkRequest::ContentTypeHeader).toString();
    return header.section(u';', 0, 0).trimmed();
}

void PageLoader::fail()
{
    complete(QString());
}

void PageLoader::complete(const QString& pageText)
{
    dropLoad();
    emit documentComplete(pageText);
}

void PageLoader::dropLoad()
{
    deadline_.stop();
    failSoon_.stop();
    body_.clear();
    // A superseded conversion runs to its end, unheard.
    if (Conversion* conversion = conversion_.data()) {
        conversion_ = nullptr;
        conversion->disconnect(this);
        conversion->deleteLater();
    }
    if (QNetworkReply* reply = reply_.data()) {
        reply_ = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

} // namespace sponsor
