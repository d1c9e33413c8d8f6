/*
 * Reads and writes the report template as JSON. parseTemplate first lets QJsonDocument check the
 * syntax, reporting a failure with its line and column. readLayout then walks the object through
 * ObjectReader, whose every check throws Invalid with a message naming where it happened;
 * parseTemplate catches that and returns it as a TemplateError with no position. readTemplate
 * gathers a device's bytes under a size cap before parsing, and loadTemplateFile adds the path to
 * any error. templateBytes writes the same keys through the same word tables the reader uses, and
 * saveTemplateFile hands those bytes to replaceFileWith.
 */
#include "ReportTemplate.h"

#include "calc/ScheduleRow.h"
#include "output/files/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cmath>
#include <set>

namespace output {

namespace {

// The "format" key must hold exactly this text; saving always writes it.
inline constexpr auto formatTag = "Calvorin report template";
// Two metres: far beyond any paper, small enough that sums never overflow.
inline constexpr int maxLength = 2000000;
// The default cap on a text value, counted as QString::size (UTF-16 code units), not as bytes.
inline constexpr int maxTextLength = 10000;

// Thrown only by ObjectReader::fail and caught only in parseTemplate, so the first problem found
// ends the read and is the only one reported.
struct Invalid {
    QString what;
};

// Limits read as plain grouped numbers: "2,000,000", never "2e+06".
QString plainNumber(double value)
{
    // A fixed English locale gives comma grouping whatever the user's locale is. Whole values
    // below 1e15 go through qint64, so 2000000 shows as "2,000,000"; any other value uses the
    // shortest digits that read back, so 0.5 shows as "0.5".
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return english.toString(static_cast<qint64>(value));
    return english.toString(value, 'f', QLocale::FloatingPointShortest);
}

// Reads one JSON object, naming where it is in each complaint.
class ObjectReader {
public:
    // where names the object in messages, for example "page margins"; the root reader gets an
    // empty one, so its complaints carry no prefix.
    ObjectReader(const QJsonObject& object, QString where)
        : object_(object), where_(std::move(where))
    {}

    [[noreturn]] void fail(const QString& what) const
    {
        // Example: "header band, component 2: \"width\" must lie between 0 and 2,000,000".
        throw Invalid{where_.isEmpty() ? what : where_ + QStringLiteral(": ") + what};
    }

    bool has(const char* key) const { return object_.contains(QLatin1String(key)); }

    // Only an absent key counts as missing. A JSON null is present, so it passes here and is then
    // refused by the typed readers below.
    QJsonValue value(const char* key) const
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined())
            fail(QStringLiteral("\"%1\" is missing").arg(QLatin1String(key)));
        return value;
    }

    // The nested reader takes the caller's where in place of this one rather than adding to it, so
    // each caller spells out the full place.
    ObjectReader object(const char* key, const QString& where) const
    {
        const QJsonValue v = value(key);
        if (!v.isObject())
            fail(QStringLiteral("\"%1\" must be an object").arg(QLatin1String(key)));
        return ObjectReader(v.toObject(), where);
    }

    QJsonArray array(const char* key) const
    {
        const QJsonValue v = value(key);
        if (!v.isArray())
            fail(QStringLiteral("\"%1\" must be a list").arg(QLatin1String(key)));
        return v.toArray();
    }

    QString text(const char* key, int maxLength = maxTextLength) const
    {
        const QJsonValue v = value(key);
        if (!v.isString())
            fail(QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key)));
        QString s = v.toString();
        if (s.size() > maxLength)
            fail(QStringLiteral("\"%1\" is longer than %2 characters")
                     .arg(QLatin1String(key), plainNumber(maxLength)));
        return s;
    }

    // A name is at most 100 characters and must not be blank once trimmed, but the returned text
    // keeps its own spaces.
    QString name(const char* key) const
    {
        QString s = text(key, 100);
        if (s.trimmed().isEmpty())
            fail(QStringLiteral("\"%1\" is empty").arg(QLatin1String(key)));
        return s;
    }

    // Both bounds are inclusive. The test is negated so that any value that fails to compare, NaN
    // included, is refused too.
    double number(const char* key, double low, double high) const
    {
        const QJsonValue v = value(key);
        if (!v.isDouble())
            fail(QStringLiteral("\"%1\" must be a number").arg(QLatin1String(key)));
        const double d = v.toDouble();
        if (!(d >= low && d <= high))
            fail(QStringLiteral("\"%1\" must lie between %2 and %3")
                     .arg(QLatin1String(key), plainNumber(low), plainNumber(high)));
        return d;
    }

    // The range is checked on the double before the whole-number test and the cast. A huge value
    // such as 1e10 therefore fails as out of range, and the cast only ever sees values inside
    // [low, high].
    int integer(const char* key, int low, int high) const
    {
        const double d = number(key, low, high);
        if (d != std::floor(d))
            fail(QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(key)));
        return static_cast<int>(d);
    }

    bool boolean(const char* key) const
    {
        const QJsonValue v = value(key);
        if (!v.isBool())
            fail(QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key)));
        return v.toBool();
    }

    // One of a few words, given as {word, value} pairs.
    template <typename T>
    T choice(const char* key, std::initializer_list<std::pair<const char*, T>> choices) const
    {
        // Matching is exact and case-sensitive. The allowed words are gathered in table order for
        // the message, for example "\"type\" must be one of \"label\", \"dbText\", \"line\"".
        const QString word = text(key);
        QStringList words;
        for (const auto& [candidate, result] : choices) {
            if (word == QLatin1String(candidate))
                return result;
            words << QStringLiteral("\"%1\"").arg(QLatin1String(candidate));
        }
        // fail never returns, so no value is needed after the loop.
        fail(QStringLiteral("\"%1\" must be one of %2").arg(QLatin1String(key), words.join(", ")));
    }

private:
    QJsonObject object_;
    QString where_;
};

// Reading (choice) and writing (wordOf) share these tables, so a saved word is always one the
// reader accepts.
const std::initializer_list<std::pair<const char*, ComponentKind>> kindWords = {
    {"label", ComponentKind::label},
    {"dbText", ComponentKind::dbText},
    {"line", ComponentKind::line}};
const std::initializer_list<std::pair<const char*, TextAlignment>> alignmentWords = {
    {"left", TextAlignment::left},
    {"center", TextAlignment::center},
    {"right", TextAlignment::right}};
const std::initializer_list<std::pair<const char*, LineOrientation>> orientationWords = {
    {"horizontal", LineOrientation::horizontal}, {"vertical", LineOrientation::vertical}};
const std::initializer_list<std::pair<const char*, PageOrientation>> pageOrientationWords = {
    {"portrait", PageOrientation::portrait}, {"landscape", PageOrientation::landscape}};
// This order is also the order in which bands are read and written, so a name used in both the
// header and the footer is reported in the footer.
const std::initializer_list<std::pair<const char*, BandKind>> bandWords = {
    {"header", BandKind::header}, {"detail", BandKind::detail}, {"footer", BandKind::footer}};

// Reverse lookup from value to word. A value missing from the table gives an empty text, which
// choice would refuse on reading.
template <typename T>
QString wordOf(std::initializer_list<std::pair<const char*, T>> words, T value)
{
    for (const auto& [word, candidate] : words)
        if (candidate == value)
            return QLatin1String(word);
    return {};
}

// Each of the four values is a whole number from 0 to maxLength; zero width or height is accepted.
QRect readBounds(const ObjectReader& r)
{
    return QRect(r.integer("left", 0, maxLength), r.integer("top", 0, maxLength),
                 r.integer("width", 0, maxLength), r.integer("height", 0, maxLength));
}

ReportFont readFont(const ObjectReader& r)
{
    ReportFont font;
    font.family = r.name("family");
    font.size = r.number("size", 1, 200);
    font.bold = r.boolean("bold");
    return font;
}

// The keys read depend on the type. A line stops after weight and orientation, a label after text
// and autoSize, and a data text after its field and displayFormat. Keys that do not belong to the
// type are ignored.
ReportComponent readComponent(const ObjectReader& r, const QString& where)
{
    ReportComponent c;
    c.kind = r.choice("type", kindWords);
    c.name = r.name("name");
    // userName is optional and falls back to name; unlike name, it may be blank.
    c.userName = r.has("userName") ? r.text("userName", 100) : c.name;
    c.bounds = readBounds(r);
    if (c.kind == ComponentKind::line) {
        c.lineWeight = r.number("weight", 0, 72);
        c.orientation = r.choice("orientation", orientationWords);
        return c;
    }
    c.font = readFont(r.object("font", where + QStringLiteral(", font")));
    c.alignment = r.choice("alignment", alignmentWords);
    if (c.kind == ComponentKind::label) {
        c.text = r.text("text");
        c.autoSize = r.boolean("autoSize");
        return c;
    }
    c.field = r.text("field");
    // The field must name a schedule field, so the renderer never meets an unknown one.
    if (!calc::fieldByName(c.field.toStdString()))
        r.fail(QStringLiteral("\"%1\" is not a field of the schedule").arg(c.field));
    c.displayFormat = r.text("displayFormat", 100);
    return c;
}

// names is shared by all three bands, so a component name must be unique across the whole
// template. Its size counts the components read so far, and the check runs before each one is
// read, so the template fails on component 1001.
ReportBand readBand(const ObjectReader& bands, const char* key, std::set<QString>& names)
{
    const QString bandWhere = QStringLiteral("%1 band").arg(QLatin1String(key));
    const ObjectReader r = bands.object(key, bandWhere);
    ReportBand band;
    band.height = r.integer("height", 0, maxLength);
    const QJsonArray components = r.array("components");
    for (qsizetype i = 0; i < components.size(); ++i) {
        // Components are numbered from 1 in messages.
        const QString where = QStringLiteral("%1, component %2").arg(bandWhere).arg(i + 1);
        if (!components[i].isObject())
            r.fail(QStringLiteral("component %1 must be an object").arg(i + 1));
        if (names.size() >= maxTemplateComponents)
            r.fail(QStringLiteral("the template has more than %1 components")
                       .arg(plainNumber(maxTemplateComponents)));
        ReportComponent c = readComponent(ObjectReader(components[i].toObject(), where), where);
        if (!names.insert(c.name).second)
            r.fail(QStringLiteral("the component name \"%1\" is used twice").arg(c.name));
        band.components.push_back(std::move(c));
    }
    // A band shorter than its components, as once saved, would print its
    // rows over one another.
    band.height = std::max(band.height, band.lowestBottom());
    return band;
}

// Paper sides must be at least 10000 units. Margins are checked only in total, through
// printableArea.
PageSetup readPage(const ObjectReader& r)
{
    PageSetup page;
    page.paperName = r.text("paper", 100);
    page.paperSizeCode = r.integer("paperSizeCode", 0, 1000);
    page.orientation = r.choice("orientation", pageOrientationWords);
    page.paperSize =
        QSize(r.integer("width", 10000, maxLength), r.integer("height", 10000, maxLength));
    const ObjectReader m = r.object("margins", QStringLiteral("page margins"));
    page.margins = QMargins(m.integer("left", 0, maxLength), m.integer("top", 0, maxLength),
                            m.integer("right", 0, maxLength), m.integer("bottom", 0, maxLength));
    // Example: 10000 wide with left and right margins of 5000 each leaves an empty printable area
    // and is refused.
    if (page.printableArea().isEmpty())
        r.fail(QStringLiteral("the margins leave no room on the paper"));
    page.copies = r.integer("copies", 1, 999);
    page.printerName = r.text("printer", 100);
    page.binName = r.text("bin", 100);
    page.documentName = r.text("documentName", 100);
    return page;
}

ReportLayout readLayout(const ObjectReader& root)
{
    // has is tested first so that a missing "format" gets this message rather than "is missing". A
    // non-string value reads as an empty text and fails the comparison too.
    if (!root.has("format") || root.value("format").toString() != QLatin1String(formatTag))
        root.fail(QStringLiteral("this is not a report template (\"format\" is not \"%1\")")
                      .arg(QLatin1String(formatTag)));
    const int version = root.integer("version", 1, 1000000);
    // Any version from 1 up to templateVersion is read; only newer ones are refused.
    if (version > templateVersion)
        root.fail(QStringLiteral("the template is of version %1; this program reads version %2")
                      .arg(version)
                      .arg(templateVersion));
    ReportLayout layout;
    layout.name = root.name("name");
    layout.dataPipeline = root.name("dataPipeline");
    // Only the pipeline a default ReportLayout names is accepted.
    if (layout.dataPipeline != ReportLayout().dataPipeline)
        root.fail(QStringLiteral("the report reads the data pipeline \"%1\"; only \"%2\" exists")
                      .arg(layout.dataPipeline, ReportLayout().dataPipeline));
    layout.page = readPage(root.object("page", QStringLiteral("page")));
    const ObjectReader bands = root.object("bands", QStringLiteral("bands"));
    std::set<QString> names;
    for (const auto& [key, kind] : bandWords)
        layout.band(kind) = readBand(bands, key, names);
    // These two checks give the renderer a detail band that has height and fits the space
    // detailSpace reports, so every page has room for at least one row.
    if (layout.band(BandKind::detail).height <= 0)
        root.fail(QStringLiteral("the detail band has no height"));
    if (layout.band(BandKind::detail).height > layout.detailSpace())
        root.fail(QStringLiteral("the header, detail and footer bands do not fit on one page"));
    return layout;
}

// Line and column (1-based, in characters) of a byte offset.
std::pair<int, int> lineAndColumn(const QByteArray& bytes, qsizetype offset)
{
    int line = 1;
    int column = 1;
    for (qsizetype i = 0; i < std::min(offset, bytes.size()); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

// Writes the keys readComponent reads for the component's type; userName is always written, even
// when it equals name.
QJsonObject writeComponent(const ReportComponent& c)
{
    QJsonObject o{
        {"type", wordOf(kindWords, c.kind)}, {"name", c.name},        {"userName", c.userName},
        {"left", c.bounds.left()},           {"top", c.bounds.top()}, {"width", c.bounds.width()},
        {"height", c.bounds.height()}};
    if (c.kind == ComponentKind::line) {
        o["weight"] = c.lineWeight;
        o["orientation"] = wordOf(orientationWords, c.orientation);
        return o;
    }
    o["font"] =
        QJsonObject{{"family", c.font.family}, {"size", c.font.size}, {"bold", c.font.bold}};
    o["alignment"] = wordOf(alignmentWords, c.alignment);
    if (c.kind == ComponentKind::label) {
        o["text"] = c.text;
        o["autoSize"] = c.autoSize;
    } else {
        o["field"] = c.field;
        o["displayFormat"] = c.displayFormat;
    }
    return o;
}

// Mirrors readPage key for key, margins included as a nested object.
QJsonObject writePage(const PageSetup& page)
{
    return QJsonObject{
        {"paper", page.paperName},
        {"paperSizeCode", page.paperSizeCode},
        {"orientation", wordOf(pageOrientationWords, page.orientation)},
        {"width", page.paperSize.width()},
        {"height", page.paperSize.height()},
        {"margins", QJsonObject{{"left", page.margins.left()},
                                {"top", page.margins.top()},
                                {"right", page.margins.right()},
                                {"bottom", page.margins.bottom()}}},
        {"copies", page.copies},
        {"printer", page.printerName},
        {"bin", page.binName},
        {"documentName", page.documentName},
    };
}

} // namespace

// Syntax errors carry a line and column. Errors in content carry 0 for both, which
// TemplateError::message prints with no position.
TemplateResult parseTemplate(const QByteArray& bytes)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The parser stops just past the first character it cannot take.
        const auto [line, column] = lineAndColumn(bytes, std::max(0, parseError.offset - 1));
        return TemplateError{{}, line, column, parseError.errorString()};
    }
    // A valid JSON document that is not an object, such as an array, is refused here.
    if (!document.isObject())
        return TemplateError{{}, 0, 0, QStringLiteral("this is not a report template")};
    try {
        // The root reader's where is empty, so top-level complaints have no prefix.
        return readLayout(ObjectReader(document.object(), {}));
    } catch (const Invalid& invalid) {
        return TemplateError{{}, 0, 0, invalid.what};
    }
}

// Reads 64 KiB chunks until read returns 0, failing on -1. The size check after each append stops
// the read as soon as the total passes maxTemplateBytes, so at most one chunk beyond the cap is
// held.
TemplateResult readTemplate(QIODevice& device)
{
    QByteArray bytes;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 count = device.read(chunk, sizeof chunk);
        if (count < 0)
            return TemplateError{{}, 0, 0, device.errorString()};
        if (count == 0)
            break;
        bytes.append(chunk, count);
        if (bytes.size() > maxTemplateBytes)
            return TemplateError{{}, 0, 0, QStringLiteral("the file is too large for a template")};
    }
    return parseTemplate(bytes);
}

namespace {

// Reads the file when it is one. A pipe would wait for a writer forever and a
// device may never end, so neither is opened.
TemplateResult readTemplateFile(const QString& path)
{
    // A path that does not exist gets past both checks; QFile::open then fails and reports why.
    const QFileInfo info(path);
    if (info.isDir())
        return TemplateError{{}, 0, 0, QStringLiteral("this is a folder")};
    if (info.exists() && !info.isFile())
        return TemplateError{{}, 0, 0, QStringLiteral("this is not a regular file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TemplateError{{}, 0, 0, file.errorString()};
    return readTemplate(file);
}

} // namespace

// The path is added only to errors; a layout is returned as it was read.
TemplateResult loadTemplateFile(const QString& path)
{
    TemplateResult result = readTemplateFile(path);
    if (auto* error = std::get_if<TemplateError>(&result))
        error->file = path;
    return result;
}

// version is always the current templateVersion, whatever the layout was read from.
QByteArray templateBytes(const ReportLayout& layout)
{
    QJsonObject bands;
    for (const auto& [key, kind] : bandWords) {
        QJsonArray components;
        for (const auto& component : layout.band(kind).components)
            components.append(writeComponent(component));
        bands[QLatin1String(key)] =
            QJsonObject{{"height", layout.band(kind).height}, {"components", components}};
    }
    const QJsonObject root{
        {"format", QLatin1String(formatTag)},
        {"version", templateVersion},
        {"name", layout.name},
        {"dataPipeline", layout.dataPipeline},
        {"page", writePage(layout.page)},
        {"bands", bands},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<TemplateError> saveTemplateFile(const ReportLayout& layout, const QString& path)
{
    const QByteArray bytes = templateBytes(layout);
    const auto error = replaceFileWith(QFile::encodeName(path).toStdString(),
                                       {bytes.constData(), static_cast<std::size_t>(bytes.size())});
    if (error)
        return TemplateError{path, 0, 0, QString::fromStdString(error->reason)};
    return std::nullopt;
}

} // namespace output
