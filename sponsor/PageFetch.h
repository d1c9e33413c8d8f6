#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace sponsor {

// A page being fetched from the network (http or https). The fetching is a
// module of its own, libcalvorin-network.so, loaded the first time a page
// comes from the network, so that Qt Network and the libraries it brings
// (Kerberos, libproxy...) are not loaded at the program's start.
class PageFetch {
public:
    // Called on the thread that started the fetch, as its bytes arrive and
    // once when it ends. The fetch may be destroyed from either.
    struct Events {
        std::function<void()> bytesArrived;
        std::function<void()> finished;
    };

    virtual ~PageFetch() = default;

    // At most max of the bytes that arrived and were not yet read.
    virtual QByteArray read(qint64 max) = 0;
    // Once finished: whether the page could not be fetched whole.
    virtual bool failed() const = 0;
    // The MIME type the server gave, without its parameters.
    virtual QString mimeType() const = 0;
};

// Fetches the pages of one loader, one after another. Its connections, and
// the thread Qt Network runs them on, last from one page to the next and end
// with it.
class PageFetcher {
public:
    virtual ~PageFetcher() = default;

    // Starts fetching url, following at most maxRedirects redirections,
    // never to a less safe scheme, and holding at most bufferBytes that were
    // not read. The fetch must be dropped before its fetcher.
    virtual std::unique_ptr<PageFetch> start(const QUrl& url, int maxRedirects, qint64 bufferBytes,
                                             PageFetch::Events events) = 0;
};

inline constexpr char networkModuleLibrary[] = "libcalvorin-network.so";

// The module's entry point: a new fetcher.
using MakePageFetcher = PageFetcher* (*)();
inline constexpr char makePageFetcherSymbol[] = "calvorinMakePageFetcher";

} // namespace sponsor
