#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

// Writes one JSON text into a string, placing the commas and colons.
// Numbers are written as given: the caller chooses their digits.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next value in an object.
    void key(std::string_view name);

    void string(std::string_view text);
    void number(std::string_view digits);
    void integer(std::int64_t value);
    // The shortest digits that read back as the same double.
    void real(double value);
    // A long double through the double nearest to it, or with its own
    // shortest digits when it lies beyond the range of double.
    void real(long double value);
    void null();

private:
    void beforeValue();

    std::string& out_;
    bool first_ = true;
};

} // namespace cli
