#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class QNetworkReply;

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

    void readBody();
    void finishReply();
    void convert(QByteArray body, QString mimeType);
    void finishConversion();
    void fail();
    void complete(const QString& pageText);
    void dropLoad();
    QString mimeTypeOf(const QNetworkReply& reply) const;

    QString baseFolder_;
    PageLimits limits_;
    QNetworkAccessManager manager_;
    QPointer<QNetworkReply> reply_;
    TextConverter converter_;
    // The page of the last navigation, being turned into text.
    QPointer<Conversion> conversion_;
    QByteArray body_;
    QTimer deadline_;
    QTimer failSoon_;
};

} // namespace sponsor
