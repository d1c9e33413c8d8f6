#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace cli {

// Writes one JSON text into a string, placing the commas and colons.
// Numbers are written as given: the caller chooses their digits.
class JsonWriter {
public:
    // Takes what has been written so far, and may empty the string.
    using Drain = std::function<void(std::string& text)>;

    explicit JsonWriter(std::string& out, Drain drain = {}) : out_(out), drain_(std::move(drain)) {}

    // Between values of a long array: hands the text on once it is long.
    void drainIfLong();

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next value in an object.
    void key(std::string_view name);

    void string(std::string_view text);
    void number(std::string_view digits);
    void integer(std::int64_t value);
    // Shortest digits (see NumberText.h).
    void real(double value);
    void real(long double value);
    void boolean(bool value);
    void null();

private:
    void beforeValue();

    std::string& out_;
    Drain drain_;
    bool first_ = true;
};

} // namespace cli
