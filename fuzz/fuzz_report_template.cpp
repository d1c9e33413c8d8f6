// The report template from any bytes: either a layout the renderer can rely
// on, which saves and loads back unchanged, or an error that says why.
#include "FuzzCheck.h"
#include "calc/ScheduleRow.h"
#include "output/ReportTemplate.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <set>
#include <variant>

namespace {

// Band heights and component bounds must lie in 0..2000000; a negative left, or a width of
// 3000000, fails the check.
constexpr int maxLength = 2000000;
constexpr qsizetype maxNameLength = 100;
constexpr qsizetype maxTextLength = 10000;

bool isLength(int value)
{
    return value >= 0 && value <= maxLength;
}

bool isName(const QString& name)
{
    // The name is trimmed only for the emptiness test, so a name of spaces alone is rejected,
    // while the length limit counts the untrimmed characters.
    return !name.trimmed().isEmpty() && name.size() <= maxNameLength;
}

void checkComponent(const output::ReportComponent& c)
{
    // The user name may be empty; only its length is limited.
    FUZZ_CHECK(isName(c.name) && c.userName.size() <= maxNameLength);
    FUZZ_CHECK(isLength(c.bounds.left()) && isLength(c.bounds.top()));
    FUZZ_CHECK(isLength(c.bounds.width()) && isLength(c.bounds.height()));
    // A line has no font, text or field to check, so its checks end with the weight.
    if (c.kind == output::ComponentKind::line) {
        FUZZ_CHECK(c.lineWeight >= 0 && c.lineWeight <= 72);
        return;
    }
    FUZZ_CHECK(isName(c.font.family) && c.font.size >= 1 && c.font.size <= 200);
    if (c.kind == output::ComponentKind::label)
        FUZZ_CHECK(c.text.size() <= maxTextLength);
    else
        FUZZ_CHECK(calc::fieldByName(c.field.toStdString()).has_value());
}

void checkLayout(const output::ReportLayout& layout)
{
    // The data pipeline must be the one a default-constructed layout has.
    FUZZ_CHECK(isName(layout.name) && layout.dataPipeline == output::ReportLayout().dataPipeline);
    const output::PageSetup& page = layout.page;
    FUZZ_CHECK(!page.printableArea().isEmpty());
    FUZZ_CHECK(page.copies >= 1 && page.copies <= 999);
    std::set<QString> names;
    for (const output::ReportBand& band : layout.bands) {
        FUZZ_CHECK(isLength(band.height));
        for (const output::ReportComponent& component : band.components) {
            checkComponent(component);
            // A name that is already in the set makes insert return false, so names are unique
            // across all bands together, not just within one.
            FUZZ_CHECK(names.insert(component.name).second);
        }
    }
    // One row always fits on a page, so the renderer always moves on.
    const int detail = layout.band(output::BandKind::detail).height;
    FUZZ_CHECK(detail > 0 && detail <= layout.detailSpace());

    // The layout must save, load back equal, and save again to the same bytes, so saving depends
    // on nothing but the layout.
    const QByteArray saved = output::templateBytes(layout);
    const output::TemplateResult again = output::parseTemplate(saved);
    const auto* reloaded = std::get_if<output::ReportLayout>(&again);
    FUZZ_CHECK(reloaded != nullptr && *reloaded == layout);
    FUZZ_CHECK(output::templateBytes(*reloaded) == saved);
}

// The position, when there is one, lies within the bytes read.
void checkError(const output::TemplateError& error, const QByteArray& bytes)
{
    // Parsing raw bytes has no file, so no file name may appear in the error.
    FUZZ_CHECK(!error.what.trimmed().isEmpty() && error.file.isEmpty());
    const QString message = error.message();
    // The message ends with the reason, with its control characters spelled out, and contains no
    // raw control character anywhere.
    FUZZ_CHECK(message.endsWith(output::withControlsSpelledOut(error.what)));
    FUZZ_CHECK(std::none_of(message.begin(), message.end(),
                            [](QChar c) { return c.category() == QChar::Other_Control; }));
    // Zero for both line and column means no position; one of them zero alone is rejected.
    FUZZ_CHECK((error.line == 0) == (error.column == 0));
    // Bytes with two '\n' hold up to three lines, so the line may be one more than the newline
    // count; the column may likewise point one past the last byte.
    FUZZ_CHECK(error.line >= 0 && error.line <= bytes.count('\n') + 1);
    FUZZ_CHECK(error.column >= 0 && error.column <= bytes.size() + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const output::TemplateResult result = output::parseTemplate(bytes);
    if (const auto* layout = std::get_if<output::ReportLayout>(&result))
        checkLayout(*layout);
    else
        checkError(std::get<output::TemplateError>(result), bytes);
    // The fuzzer entry point always returns 0.
    return 0;
}
