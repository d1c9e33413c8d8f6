#pragma once

#include "ReportLayout.h"

#include <QPageLayout>
#include <QPageSize>
#include <QStringList>
#include <optional>

namespace output {

// The paper and orientation a report is printed on when no print dialog is
// asked: each left empty keeps the template's.
struct PageChoice {
    std::optional<QPageSize::PageSizeId> paper;
    std::optional<PageOrientation> orientation;
};

// The papers offered by name: "Letter", "Legal", "A4", "A5".
QStringList paperNames();
// A paper by one of those names, in any case.
std::optional<QPageSize::PageSizeId> paperNamed(const QString& name);

// The template's page, or the paper and orientation chosen instead, with the
// template's margins: what a page setup dialog starts from.
QPageLayout pageLayoutFor(const PageSetup& page, const PageChoice& choice = {});

} // namespace output
