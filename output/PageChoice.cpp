/*
 * Names the four papers the program offers, finds one by name in any case, and builds the Qt page
 * layout a page setup dialog opens with. That layout takes the chosen paper and orientation where
 * they are given and the template's where not, and always the template's margins.
 */
#include "PageChoice.h"

#include <array>
#include <utility>

namespace output {

namespace {

// paperNames lists the papers in this order, and paperNamed returns the first one that matches.
const std::array<std::pair<const char*, QPageSize::PageSizeId>, 4> papers = {{
    {"Letter", QPageSize::Letter},
    {"Legal", QPageSize::Legal},
    {"A4", QPageSize::A4},
    {"A5", QPageSize::A5},
}};

} // namespace

QStringList paperNames()
{
    QStringList names;
    for (const auto& [name, id] : papers)
        names << QLatin1String(name);
    return names;
}

std::optional<QPageSize::PageSizeId> paperNamed(const QString& name)
{
    for (const auto& [candidate, id] : papers)
        if (name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return id;
    return std::nullopt;
}

// With no paper chosen, the template's size goes from thousandths of a millimetre to millimetres,
// e.g. 210000 × 297000 gives 210 × 297. FuzzyMatch lets Qt take a standard size lying close to it.
// The margins are divided the same way.
QPageLayout pageLayoutFor(const PageSetup& page, const PageChoice& choice)
{
    const QPageSize size = choice.paper
                               ? QPageSize(*choice.paper)
                               : QPageSize(QSizeF(page.paperSize) / 1000.0, QPageSize::Millimeter,
                                           page.paperName, QPageSize::FuzzyMatch);
    const PageOrientation orientation = choice.orientation.value_or(page.orientation);
    return QPageLayout(size,
                       orientation == PageOrientation::landscape ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait,
                       QMarginsF(page.margins) / 1000.0, QPageLayout::Millimeter);
}

} // namespace output
