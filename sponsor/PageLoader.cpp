#include "PageLoader.h"

#include "PageText.h"
#include "shipped/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <optional>
#include <utility>

namespace sponsor {

namespace {

// Pages still being turned into text when the application ends are finished
// as it ends, and the worker threads end with them, rather than while the
// program's last globals go.
void finishConversionsWithTheApplication()
{
    static const bool registered = [] {
        qAddPostRoutine([] { QThreadPool::globalInstance()->waitForDone(); });
        return true;
    }();
    Q_UNUSED(registered);
}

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
    if (!isLoadable(url))
        failSoon_.start();
    else if (url.isLocalFile())
        loadFile(url.toLocalFile());
    else
        fetch(url);
}

// A local page is read, never more than one byte past the limit, and turned
// into text on a worker thread, as a fetched page is.
void PageLoader::loadFile(const QString& path)
{
    startConversion(
        [path, maxBytes = limits_.maxBytes, converter = converter_]() -> std::optional<QString> {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return std::nullopt;
            const QByteArray body = file.read(maxBytes + 1);
            if (file.error() != QFileDevice::NoError || body.size() > maxBytes)
                return std::nullopt;
            return converter(body, QMimeDatabase().mimeTypeForFileNameAndData(path, body).name());
        });
}

void PageLoader::fetch(const QUrl& url)
{
    if (!fetcher_) {
        std::string error;
        const auto makeFetcher = shipped::ProgramModule(networkModuleLibrary)
                                     .entryAs<MakePageFetcher>(makePageFetcherSymbol, error);
        if (!makeFetcher) {
            failSoon_.start();
            return;
        }
        fetcher_.reset(makeFetcher());
    }
    // The fetch holds at most one byte past the limit, so that a huge page
    // is not taken in whole before it is refused.
    fetch_ = fetcher_->start(url, limits_.maxRedirects, limits_.maxBytes + 1,
                             {[this] { readBody(); }, [this] { finishFetch(); }});
    deadline_.start(limits_.timeout);
}

void PageLoader::readBody()
{
    body_ += fetch_->read(limits_.maxBytes + 1 - body_.size());
    if (body_.size() > limits_.maxBytes)
        fail();
}

void PageLoader::finishFetch()
{
    readBody();
    if (!fetch_)
        return;
    if (fetch_->failed()) {
        fail();
        return;
    }
    const QString mimeType = fetch_->mimeType();
    convert(std::exchange(body_, {}), mimeType);
}

void PageLoader::convert(QByteArray body, QString mimeType)
{
    startConversion([converter = converter_, body = std::move(body),
                     mimeType = std::move(mimeType)] { return converter(body, mimeType); });
}

// A hostile page may take a while even to a linear converter; the window
// goes on meanwhile and gets the text through a queued signal.
void PageLoader::startConversion(std::function<std::optional<QString>()> work)
{
    dropLoad();
    conversion_ = new Conversion(this);
    connect(conversion_, &Conversion::finished, this, &PageLoader::finishConversion);
    finishConversionsWithTheApplication();
    conversion_->setFuture(QtConcurrent::run(std::move(work)));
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
    fetch_.reset();
}

} // namespace sponsor
