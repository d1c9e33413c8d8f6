#pragma once

#include "ReportComponent.h"

#include <QMargins>
#include <QSize>
#include <array>
#include <optional>
#include <vector>

namespace output {

// Thousandths of a millimetre per point (1/72 inch).
inline constexpr double micronsPerPoint = 25400.0 / 72.0;

enum class PageOrientation { portrait, landscape };

struct PageSetup {
    QString paperName = QStringLiteral("Letter");
    int paperSizeCode = 1;
    PageOrientation orientation = PageOrientation::portrait;
    QSize paperSize{215900, 279401}; // portrait, thousandths of a millimetre
    QMargins margins{6350, 6350, 6350, 6350};
    int copies = 1;
    QString printerName = QStringLiteral("Default");
    QString binName = QStringLiteral("Default");
    QString documentName = QStringLiteral("Report");

    // The paper as it is printed, turned for landscape.
    QSize orientedSize() const;
    // The area inside the margins.
    QRect printableArea() const;

    friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

enum class BandKind { header, detail, footer };
inline constexpr std::array<BandKind, 3> bandKinds = {BandKind::header, BandKind::detail,
                                                      BandKind::footer};

QString bandTitle(BandKind kind);

struct ReportBand {
    int height = 0; // thousandths of a millimetre
    std::vector<ReportComponent> components;

    // The lowest bottom edge of the components: the least height the band
    // may have, or rows and bands would print over one another.
    int lowestBottom() const;

    friend bool operator==(const ReportBand&, const ReportBand&) = default;
};

// A whole report: page setup and the header, detail and footer bands.
struct ReportLayout {
    QString name = QStringLiteral("Report1");
    QString dataPipeline = QStringLiteral("ppDBPipeline1");
    PageSetup page;
    std::array<ReportBand, 3> bands;

    ReportBand& band(BandKind kind) { return bands[static_cast<std::size_t>(kind)]; }
    const ReportBand& band(BandKind kind) const { return bands[static_cast<std::size_t>(kind)]; }

    // A component by its component name, in any band; null when there is none.
    ReportComponent* find(const QString& name);
    const ReportComponent* find(const QString& name) const;
    // The band holding a component, if any.
    std::optional<BandKind> bandOf(const QString& name) const;

    // The tallest the detail band may be for one row to fit beside the header
    // and footer on a page.
    int detailSpace() const;

    friend bool operator==(const ReportLayout&, const ReportLayout&) = default;
};

} // namespace output
