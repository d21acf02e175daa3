/*
 * Holds the parts of the record reader and writer that need no templates. On the reading side,
 * Present filters out missing and null members, and each fault passes through Warn, which marks
 * the record repaired and tallies the message. On the writing side, text is appended directly, and
 * one comma flag shared by all calls decides where separators go.
 */
#include "game/profile/RecordJson.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rr::game {

const OrderedJson* RecordReader::Present(const OrderedJson& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

void RecordReader::Warn(std::string_view name, std::string_view problem, std::string_view kind) const {
    repaired_ = true;
    // The tally key is the member plus the kind, or the problem text when no kind is given. Levels
    // of -3 and -7 both give "level|is below 0; read as 0", so they share one warning.
    tally_.Add(std::string(name) + '|' + std::string(kind.empty() ? problem : kind),
               "Profile record \"" + record_ + "\": member \"" + std::string(name) + "\" " +
                   std::string(problem));
}

// Returns false in every case, so a failed read can report and return in one statement.
bool RecordReader::WrongKind(std::string_view name, const OrderedJson& value,
                             std::string_view expected) const {
    Warn(name,
         "holds " + std::string(value.type_name()) + ", not " + std::string(expected) + "; default kept");
    return false;
}

bool StorableFloat(float value, std::string_view what) {
    if (std::isfinite(value)) return true;
    platform::Log::Error(std::string(what) + ": " + (std::isnan(value) ? "NaN" : "an infinite value") +
                         " cannot be saved; the old value is kept");
    return false;
}

} // namespace rr::game

namespace rr::game {

void RecordWriter::Integer(std::int64_t value) {
    Separate();
    // Room for the longest 64-bit value, "-9223372036854775808", at 20 characters; no terminator
    // is written.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
    // Makes the next item start with a comma. Key clears the flag, so "level" followed by 3 gives
    // "level":3 with no comma between them.
    needComma_ = true;
}

void RecordWriter::EntryKey(std::int32_t key) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, key);
    // Goes through Key because JSON member names are strings: 7 is written as "7" in quotes.
    Key(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// Does not write a separator itself; Key and Value call Separate first.
void RecordWriter::String(std::string_view value) {
    // The cast matters where char is signed: byte 0xC3 would compare as -61 and pass for ASCII.
    const bool ascii =
        std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        // The JSON library checks the UTF-8 and replaces what is invalid.
        text_ += OrderedJson(std::string(value)).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    text_ += '"';
    for (const char c : value) {
        switch (c) {
        case '"':
            text_ += "\\\"";
            break;
        case '\\':
            text_ += "\\\\";
            break;
        case '\b':
            text_ += "\\b";
            break;
        case '\f':
            text_ += "\\f";
            break;
        case '\n':
            text_ += "\\n";
            break;
        case '\r':
            text_ += "\\r";
            break;
        case '\t':
            text_ += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                text_ += "\\u00";
                text_ += kHex[(c >> 4) & 0xF];
                text_ += kHex[c & 0xF];
            } else {
                text_ += c;
            }
        }
    }
    text_ += '"';
}

} // namespace rr::game
