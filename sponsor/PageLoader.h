#pragma once

#include "PageFetch.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace sponsor {

// Bounds against a hostile or broken page; crossing one fails the load.
struct PageLimits {
    qint64 maxBytes = 1024 * 1024;
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    int maxRedirects = 5;
};

// Loads the sponsored message page in the background and yields its
// rendered text. Stands in for a hidden browser, so it never runs scripts.
class PageLoader : public QObject {
    Q_OBJECT

public:
    // Turns a page's bytes and MIME type into its text, or none when the
    // type has no text. Runs on a worker thread.
    using TextConverter = std::function<std::optional<QString>(QByteArrayView, QStringView)>;

    // An address without a scheme names a file in baseFolder.
    explicit PageLoader(QString baseFolder, PageLimits limits = {}, QObject* parent = nullptr);
    ~PageLoader() override;

    // Drops the load under way, if any, and starts loading address (http,
    // https or file). Returns at once; documentComplete follows.
    void navigate(const QString& address);

    QUrl resolve(const QString& address) const;

    // The page text is made by pageText unless a test puts another
    // converter in its place.
    void setTextConverter(TextConverter converter) { converter_ = std::move(converter); }

signals:
    // Once for every navigation that no later one replaced: the page's
    // rendered text, or an empty text when the page could not be loaded.
    void documentComplete(const QString& pageText);

private:
    using Conversion = QFutureWatcher<std::optional<QString>>;

    void loadFile(const QString& path);
    void fetch(const QUrl& url);
    void readBody();
    void finishFetch();
    void convert(QByteArray body, QString mimeType);
    void startConversion(std::function<std::optional<QString>()> work);
    void finishConversion();
    void fail();
    void complete(const QString& pageText);
    void dropLoad();

    QString baseFolder_;
    PageLimits limits_;
    // Made on the first page from the network.
    std::unique_ptr<PageFetcher> fetcher_;
    std::unique_ptr<PageFetch> fetch_;
    TextConverter converter_;
    // The page of the last navigation, being turned into text.
    QPointer<Conversion> conversion_;
    QByteArray body_;
    QTimer deadline_;
    QTimer failSoon_;
};

} // namespace sponsor
