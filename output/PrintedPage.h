#pragma once

#include "ReportLayout.h"

#include <QMargins>
#include <QSize>

class QPageLayout;

namespace output {

// The page a report is printed on: the paper as it lies (turned for
// landscape) and the margins the report keeps to, in thousandths of a
// millimetre.
struct PrintedPage {
    QSize size;
    QMargins margins;

    // The template's own page.
    static PrintedPage of(const PageSetup& page);
    // A device's page, with margins no smaller than the template's where
    // the paper leaves room for them.
    static PrintedPage of(const QPageLayout& device, const PageSetup& least);

    QRect printableArea() const;

    friend bool operator==(const PrintedPage&, const PrintedPage&) = default;
};

} // namespace output
