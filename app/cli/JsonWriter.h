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
    // Shortest digits (see NumberText.h).
    void real(double value);
    void real(long double value);
    void null();

private:
    void beforeValue();

    std::string& out_;
    bool first_ = true;
};

} // namespace cli
