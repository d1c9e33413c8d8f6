#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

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

inline constexpr char networkModuleLibrary[] = "libcalvorin-network.so";

// The module's entry point: starts fetching url, following at most
// maxRedirects redirections, never to a less safe scheme, and holding at most
// bufferBytes that were not read.
using StartPageFetch = PageFetch* (*)(const QUrl& url, int maxRedirects, qint64 bufferBytes,
                                      PageFetch::Events events);
inline constexpr char startPageFetchSymbol[] = "calvorinStartPageFetch";

} // namespace sponsor
