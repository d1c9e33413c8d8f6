#include "TerminalText.h"

#include <algorithm>

namespace cli {

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t sequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
    }
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

// U+0080 to U+009F, which some terminals obey as controls.
bool isC1Control(std::string_view sequence)
{
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
           static_cast<unsigned char>(sequence[1]) <= 0x9F;
}

void appendHex(std::string& out, unsigned char byte)
{
    constexpr char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

} // namespace

std::string escapeControls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += text[i++];
        } else if (const std::size_t length = sequenceLength(text.substr(i));
                   length > 0 && !isC1Control(text.substr(i, length))) {
            out += text.substr(i, length);
            i += length;
        } else {
            // A C0 or C1 control, DEL, or a byte of a broken sequence.
            const std::size_t bytes = std::max<std::size_t>(length, 1);
            for (std::size_t k = 0; k < bytes; ++k)
                appendHex(out, static_cast<unsigned char>(text[i + k]));
            i += bytes;
        }
    }
    return out;
}

std::string escapeShortened(std::string_view text)
{
    constexpr std::size_t longest = 64;
    if (text.size() <= longest)
        return escapeControls(text);
    return escapeControls(text.substr(0, longest)) + "...";
}

} // namespace cli
