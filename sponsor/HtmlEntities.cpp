/*
 * Decodes HTML character references in plain text without an HTML import. appendDecodedEntities
 * scans for each "&", asks reference to read one there, and copies the text between references
 * unchanged. reference sends "&#" to numericReference and anything else to namedReference. Numeric
 * values pass through numericCharacter; names are looked up in one sorted table built once from
 * the two constant tables. Each reader returns the character and how many characters it consumed,
 * which tells the scan where to go on.
 */
#include "HtmlEntities.h"

#include "TextDecoding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace sponsor {

namespace {

// U+00A0 to U+00FF in order.
constexpr std::array<std::string_view, 96> latin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// Names whose code points are given directly, unlike latin1Names, where the position gives the
// code point.
constexpr std::array<std::pair<std::string_view, char32_t>, 55> otherNames = {{
    {"quot", 34},     {"amp", 38},      {"apos", 39},     {"lt", 60},       {"gt", 62},
    {"OElig", 338},   {"oelig", 339},   {"Scaron", 352},  {"scaron", 353},  {"Yuml", 376},
    {"fnof", 402},    {"circ", 710},    {"tilde", 732},   {"ensp", 8194},   {"emsp", 8195},
    {"thinsp", 8201}, {"zwnj", 8204},   {"zwj", 8205},    {"lrm", 8206},    {"rlm", 8207},
    {"ndash", 8211},  {"mdash", 8212},  {"lsquo", 8216},  {"rsquo", 8217},  {"sbquo", 8218},
    {"ldquo", 8220},  {"rdquo", 8221},  {"bdquo", 8222},  {"dagger", 8224}, {"Dagger", 8225},
    {"bull", 8226},   {"hellip", 8230}, {"permil", 8240}, {"prime", 8242},  {"Prime", 8243},
    {"lsaquo", 8249}, {"rsaquo", 8250}, {"oline", 8254},  {"frasl", 8260},  {"euro", 8364},
    {"trade", 8482},  {"larr", 8592},   {"uarr", 8593},   {"rarr", 8594},   {"darr", 8595},
    {"harr", 8596},   {"minus", 8722},  {"infin", 8734},  {"ne", 8800},     {"le", 8804},
    {"ge", 8805},     {"spades", 9824}, {"clubs", 9827},  {"hearts", 9829}, {"diams", 9830},
}};

constexpr char32_t replacementCharacter = 0xFFFD;
// Names longer than this are never looked up, so every table name must fit within it.
constexpr qsizetype longestName = 6;

using NamedCharacters = std::vector<std::pair<std::string_view, char32_t>>;

// Every name with its character, sorted by name for a binary search: a page
// may hold a reference every few characters.
const NamedCharacters& namedCharacters()
{
    // Built on first use from both tables. Index i of latin1Names becomes 0xA0 + i, so the first
    // name maps to 0xA0 and the 96th to 0xFF. Sorting pairs orders them by name first, which is
    // the order the lower_bound comparator in namedCharacter assumes.
    static const NamedCharacters sorted = [] {
        NamedCharacters names(otherNames.begin(), otherNames.end());
        for (std::size_t i = 0; i < latin1Names.size(); ++i)
            names.emplace_back(latin1Names[i], static_cast<char32_t>(0xA0 + i));
        std::sort(names.begin(), names.end());
        return names;
    }();
    return sorted;
}

std::optional<char32_t> namedCharacter(QStringView name)
{
    // Copies the name into a fixed buffer of narrow chars so it can be compared with the table's
    // string_views. A name with any non-ASCII unit, or one longer than longestName, matches
    // nothing. Lookup is case-sensitive: "Agrave" and "agrave" are separate entries.
    std::array<char, longestName> ascii{};
    if (name.size() > longestName)
        return std::nullopt;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].unicode() >= 0x80)
            return std::nullopt;
        ascii[i] = static_cast<char>(name[i].unicode());
    }
    const std::string_view key(ascii.data(), static_cast<std::size_t>(name.size()));
    const NamedCharacters& names = namedCharacters();
    const auto found =
        std::lower_bound(names.begin(), names.end(), key,
                         [](const auto& entry, std::string_view k) { return entry.first < k; });
    // Only an exact match counts, so a prefix such as "am" finds nothing even though "amp" sorts
    // right after it.
    if (found == names.end() || found->first != key)
        return std::nullopt;
    return found->second;
}

// Browsers read the C1 range as Windows-1252 and refuse what is no character.
char32_t numericCharacter(char32_t code)
{
    // Codes 0x80 to 0x9F go to fromWindows1252 instead of being used as code points.
    if (code >= 0x80 && code < 0xA0)
        return fromWindows1252(static_cast<unsigned char>(code));
    const bool surrogate = code >= 0xD800 && code < 0xE000;
    // Zero, lone surrogates and values past 0x10FFFF all become U+FFFD, including the 0x110000
    // clamp set by numericReference.
    if (code == 0 || code > 0x10FFFF || surrogate)
        return replacementCharacter;
    return code;
}

// code is the decoded character; length tells appendDecodedEntities where to resume.
struct Reference {
    char32_t code = 0;
    qsizetype length = 0; // characters consumed, "&" included
};

// The digit's value, or -1 when the character is no digit of that base.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    // Letters a to f are read for either base and then refused when their value is not below base:
    // in base 10, "a" gives 10 and so -1.
    return value < base ? value : -1;
}

std::optional<Reference> numericReference(QStringView text)
{
    // text starts with "&#"; an "x" or "X" after it switches to hex digits from the fourth
    // character. Example: "&#233;" reads 2, 3, 3 in base 10, giving code 233 and length 6 with the
    // ";". "&#xE9" gives 0xE9 with length 5.
    const bool hex = text.size() > 2 && (text[2] == u'x' || text[2] == u'X');
    const int base = hex ? 16 : 10;
    const qsizetype digitsStart = hex ? 3 : 2;
    qsizetype end = digitsStart;
    char32_t code = 0;
    // Digits are read until the first non-digit. The clamp also keeps code * base within char32_t,
    // since 0x110000 * 16 still fits in 32 bits.
    for (int digit = 0; end < text.size() && (digit = digitValue(text[end], base)) >= 0; ++end) {
        // Past the last code point the value only needs to stay out of range.
        code = std::min<char32_t>(code * base + digit, 0x110000);
    }
    // With no digits, as in "&#;" or "&#x", there is no reference and the "&" stays as text.
    if (end == digitsStart)
        return std::nullopt;
    // The ";" is consumed only when it directly follows the digits.
    if (end < text.size() && text[end] == u';')
        ++end;
    return Reference{numericCharacter(code), end};
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

std::optional<Reference> namedReference(QStringView text)
{
    // A named reference needs a letter right after the "&", so "& " and "&1" stay as text.
    if (text.size() < 2 || !isAsciiLetter(text[1]))
        return std::nullopt;
    // Looking no further than the longest name keeps a page full of "&"
    // linear.
    const QStringView candidate = text.first(std::min(text.size(), longestName + 2));
    // The window holds the "&", up to six name characters and the ";", eight characters in all.
    const auto end = std::find(candidate.begin(), candidate.end(), u';');
    const qsizetype semicolon = end - candidate.begin();
    // Unlike a numeric reference, a named one needs its ";" inside the window: "&amp" alone and
    // "&ampersand;" both stay as written.
    if (end == candidate.end() || semicolon < 2)
        return std::nullopt;
    // Example: "&lt;" has its ";" at index 3, so the name is "lt" and the reference consumes 4
    // characters.
    const std::optional<char32_t> code = namedCharacter(text.sliced(1, semicolon - 1));
    if (!code)
        return std::nullopt;
    return Reference{*code, semicolon + 1};
}

std::optional<Reference> reference(QStringView text)
{
    // A lone "&" at the end of the text goes to namedReference, which refuses it.
    return text.size() > 1 && text[1] == u'#' ? numericReference(text) : namedReference(text);
}

} // namespace

void appendDecodedEntities(QStringView text, QString& decoded)
{
    // Text is copied in runs: an "&" that starts no reference stays in its run.
    qsizetype copied = 0;
    auto amp = std::find(text.begin(), text.end(), u'&');
    while (amp != text.end()) {
        const qsizetype at = amp - text.begin();
        const std::optional<Reference> found = reference(text.sliced(at));
        // Example "a&b&lt;c": the first "&" starts "&b&lt;", whose name "b&lt" is unknown, so next
        // is 2. The second "&" reads "&lt;", which appends "a&b" and "<" and sets copied to 7. The
        // final append adds "c", giving "a&b<c".
        qsizetype next = at + 1;
        if (found) {
            decoded += text.sliced(copied, at - copied);
            decoded += QStringView(QChar::fromUcs4(found->code));
            copied = next = at + found->length;
        }
        // Without a reference the search resumes just past the "&", so each "&" is examined once.
        amp = std::find(text.begin() + next, text.end(), u'&');
    }
    // Whatever follows the last reference is copied unchanged; when none was found, that is the
    // whole text.
    decoded += text.sliced(copied);
}

} // namespace sponsor
