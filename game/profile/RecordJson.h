#pragma once

#include "platform/core/WarningTally.h"
#include "platform/io/JsonUtil.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rr::game {

using platform::OrderedJson;

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};
} // namespace detail

// Writes the saved form of the profile records straight to text: public fields in declaration
// order, compact, reactive cells as {"Value":v,"HasValue":true}, enums as numbers, floats as their
// shortest 32-bit text. Writing text directly (no JSON tree) keeps a save well under a millisecond.
class RecordWriter {
public:
    RecordWriter() { text_.reserve(1024); }

    void BeginObject() {
        Separate();
        text_ += '{';
        needComma_ = false;
    }
    void EndObject() {
        text_ += '}';
        needComma_ = true;
    }
    void BeginArray() {
        Separate();
        text_ += '[';
        needComma_ = false;
    }
    void EndArray() {
        text_ += ']';
        needComma_ = true;
    }
    // A member name; the value follows.
    void Key(std::string_view name) {
        Separate();
        String(name);
        text_ += ':';
        needComma_ = false;
    }

    template <class T>
    void Value(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            Separate();
            text_ += value ? "true" : "false";
            needComma_ = true;
        } else if constexpr (std::is_enum_v<T>) {
            Integer(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_integral_v<T>) {
            Integer(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_same_v<T, float>) {
            Separate();
            text_ += platform::JsonUtil::FloatText(value);
            needComma_ = true;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            Separate();
            String(value);
            needComma_ = true;
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            if (value) {
                value->Write(*this);
            } else {
                Separate();
                text_ += "null";
                needComma_ = true;
            }
        } else {
            value.Write(*this);
        }
    }

    template <class T>
    void Member(std::string_view name, const T& value) {
        Key(name);
        Value(value);
    }

    template <class T>
    void Cell(std::string_view name, const platform::rx::ReactiveProperty<T>& cell) {
        Key(name);
        BeginObject();
        Member("Value", cell.Value());
        Member("HasValue", true);
        EndObject();
    }

    template <class T>
    void List(std::string_view name, const std::vector<T>& list) {
        Key(name);
        BeginArray();
        for (const auto& element : list)
            Value(element);
        EndArray();
    }

    // A dictionary as an object of its entries in enumeration order; an integer key as its decimal text.
    template <class Map>
    void Dictionary(std::string_view name, const Map& map) {
        Key(name);
        BeginObject();
        for (const auto& [key, value] : map) {
            EntryKey(key);
            Value(value);
        }
        EndObject();
    }

    std::string& text() { return text_; }

private:
    void Separate() {
        if (needComma_) text_ += ',';
    }
    void Integer(std::int64_t value);
    void EntryKey(std::string_view key) { Key(key); }
    void EntryKey(std::int32_t key);
    // A JSON string; invalid UTF-8 is replaced rather than written through.
    void String(std::string_view value);

    std::string text_;
    bool needComma_ = false;
};

// Reads the saved form back into a record made by its constructor. A member that is missing or null
// keeps the constructor's value; members the record does not have are ignored. A member of the wrong
// kind is logged as a warning and keeps its default too, so one bad member never loses the record.
// Any such repair marks the record `repaired()`, so the caller can keep the original text. Warnings
// are gathered per member and fault and logged once each, with a count, when the reader ends.
class RecordReader {
public:
    explicit RecordReader(std::string record) : record_(std::move(record)) {}
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    template <class T>
    void Member(const OrderedJson& object, std::string_view name, T& out) const {
        const OrderedJson* value = Present(object, name);
        if (!value) return;
        T read = out;
        if (Value(*value, read, name)) out = std::move(read);
    }

    // The member that identifies a list element (its id or type). When present but unreadable the
    // element is dropped by the list: defaulting it would overwrite the real element of that key.
    template <class T>
    void KeyMember(const OrderedJson& object, std::string_view name, T& out) const {
        const OrderedJson* value = Present(object, name);
        if (!value) return;
        T read = out;
        if (Value(*value, read, name))
            out = std::move(read);
        else
            rejected_ = true;
    }

    // A saved counter or level: below 0 reads as 0 (logged).
    template <class T>
    void CountMember(const OrderedJson& object, std::string_view name, T& out) const {
        Member(object, name, out);
        NotBelowZero(name, out);
    }

    // A reactive cell keeps its object and takes the stored "Value"; "HasValue" is not read.
    template <class T>
    void CellMember(const OrderedJson& object, std::string_view name,
                    platform::rx::ReactiveProperty<T>& cell) const {
        const OrderedJson* value = Present(object, name);
        if (!value) return;
        if (!value->is_object()) {
            WrongKind(name, *value, "a cell object");
            return;
        }
        const OrderedJson* inner = Present(*value, "Value");
        if (!inner) return;
        T read = cell.Value();
        if (Value(*inner, read, name)) cell.SetValue(std::move(read));
    }

    // A cell holding a saved counter or level: below 0 reads as 0 (logged).
    template <class T>
    void CountCellMember(const OrderedJson& object, std::string_view name,
                         platform::rx::ReactiveProperty<T>& cell) const {
        CellMember(object, name, cell);
        T value = cell.Value();
        if (NotBelowZero(name, value)) cell.SetValue(value);
    }

    // A list replaces the default; null elements and elements whose key member is unreadable are
    // skipped (logged).
    template <class T>
    void ListMember(const OrderedJson& object, std::string_view name, std::vector<T>& out) const {
        const OrderedJson* value = Present(object, name);
        if (!value) return;
        if (!value->is_array()) {
            WrongKind(name, *value, "an array");
            return;
        }
        std::vector<T> read;
        read.reserve(value->size());
        const bool outer = rejected_;
        for (const auto& element : *value) {
            if (element.is_null()) {
                Warn(name, "holds a null element; skipped");
                continue;
            }
            T item{};
            rejected_ = false;
            const bool taken = Value(element, item, name);
            if (rejected_) {
                Warn(name, "holds an element whose id or type is unreadable; element dropped");
                continue;
            }
            if (taken) read.push_back(std::move(item));
        }
        rejected_ = outer;
        out = std::move(read);
    }

    // One value: false (logged) when it is of the wrong kind.
    template <class T>
    bool Value(const OrderedJson& value, T& out, std::string_view name) const {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            if (!platform::JsonUtil::ReadValue(value, number))
                return WrongKind(name, value, "an enum number");
            out = static_cast<T>(number);
            return true;
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            if (!platform::JsonUtil::ReadValue(value, out)) return WrongKind(name, value, ExpectedKind<T>());
            return true;
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            if (!value.is_object()) return WrongKind(name, value, "an object");
            auto record = std::make_shared<typename detail::IsSharedPtr<T>::Target>();
            record->Read(value, *this);
            out = std::move(record);
            return true;
        } else {
            if (!value.is_object()) return WrongKind(name, value, "an object");
            T record{};
            record.Read(value, *this);
            out = std::move(record);
            return true;
        }
    }

    // The member when present and not null.
    static const OrderedJson* Present(const OrderedJson& object, std::string_view name);
    // A repair of member `name`; warnings of one member and `kind` (the problem itself when empty)
    // are logged once, with a count.
    void Warn(std::string_view name, std::string_view problem, std::string_view kind = {}) const;
    bool WrongKind(std::string_view name, const OrderedJson& value, std::string_view expected) const;
    // A value the record cannot hold (a time out of range, an unknown id), replaced by `fallback`.
    template <class T>
    void Replace(std::string_view name, T& out, T fallback, std::string_view why) const {
        Warn(name, std::string(why) + "; read as " + std::to_string(fallback));
        out = fallback;
    }

    const std::string& record() const { return record_; }
    // True once any member was repaired (skipped, defaulted, dropped or clamped).
    bool repaired() const { return repaired_; }
    // Logs the gathered warnings now (the destructor does it otherwise).
    void FlushWarnings() const { tally_.Flush(); }

private:
    template <class T>
    bool NotBelowZero(std::string_view name, T& value) const {
        if constexpr (std::is_signed_v<T>) {
            if (value < 0) {
                Replace(name, value, T{0}, "is below 0");
                return true;
            }
        }
        return false;
    }

    template <class T>
    static constexpr std::string_view ExpectedKind() {
        if constexpr (std::is_same_v<T, bool>)
            return "a boolean";
        else if constexpr (std::is_integral_v<T>)
            return "an integer in range";
        else if constexpr (std::is_floating_point_v<T>)
            return "a number";
        else
            return "a string";
    }

    std::string record_;
    mutable platform::WarningTally tally_;
    mutable bool repaired_ = false;
    mutable bool rejected_ = false;
};

// NaN and infinities cannot be saved (JSON writes them as null, lost on the next read): false, with
// an error naming `what`, so the caller keeps the old value.
bool StorableFloat(float value, std::string_view what);

} // namespace rr::game
