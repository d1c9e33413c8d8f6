#pragma once

#include "OutputStream.h"
#include "calc/ComputeAction.h"
#include "calc/DealComparison.h"
#include "calc/LoanTotals.h"

#include <span>
#include <string>
#include <vector>

namespace cli {

// One loan file that computed, ready to be compared.
struct LoadedOffer {
    std::string path;
    calc::ComputedLoan loan;
    calc::LoanFigures figures;
    calc::ComparedOffer offer;
};

// The files of `amortize --compare`, each loaded and computed in turn. A
// file that cannot be is left out, with a message that names it and why.
struct LoadedOffers {
    std::vector<LoadedOffer> offers;
    std::vector<std::string> refusals;
};

LoadedOffers loadOffers(std::span<const std::string> paths, const calc::Date& today);

// The figures of the offers side by side: a row per figure, a column per
// file, each column as wide as its widest text and aligned right; "*" marks
// the least of a row where less is better, "none" a figure an offer lacks.
void writeComparisonText(std::span<const LoadedOffer> offers,
                         const calc::DealComparison& comparison, OutputStream& out);

// The same as CSV: a header "figure" and the files, then a row per figure,
// plain numbers, an empty field where an offer lacks the figure.
void writeComparisonCsv(std::span<const LoadedOffer> offers, const calc::DealComparison& comparison,
                        OutputStream& out);

// The same as JSON: {"deals": [{"file", and the members of the file's
// --json object without its rows and years}...], "cheapest": INDEX,
// "breakEvenRate": [RATE or null...]}.
void writeComparisonJson(std::span<const LoadedOffer> offers,
                         const calc::DealComparison& comparison, OutputStream& out);

// The offers as they are compared, in the order given.
std::vector<calc::ComparedOffer> comparedOffers(std::span<const LoadedOffer> offers);

} // namespace cli
