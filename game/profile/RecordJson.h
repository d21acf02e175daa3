#pragma once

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

// The saved form of the profile records: public fields in declaration order, reactive cells as
// {"Value":v,"HasValue":true}, enums as numbers, floats as their shortest 32-bit text.
class RecordWriter {
public:
    template <class T>
    static OrderedJson Value(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_integral_v<T>) {
            return value;
        } else if constexpr (std::is_same_v<T, float>) {
            return platform::JsonUtil::Float(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            return value ? value->ToJson() : OrderedJson(nullptr);
        } else {
            return value.ToJson();
        }
    }

    template <class T>
    static OrderedJson Cell(const platform::rx::ReactiveProperty<T>& cell) {
        OrderedJson out = OrderedJson::object();
        out["Value"] = Value(cell.Value());
        out["HasValue"] = true;
        return out;
    }

    template <class T>
    static OrderedJson List(const std::vector<T>& list) {
        OrderedJson out = OrderedJson::array();
        for (const auto& element : list)
            out.push_back(Value(element));
        return out;
    }
};

// Reads the saved form back into a record made by its constructor. A member that is missing or null
// keeps the constructor's value; members the record does not have are ignored. A member of the wrong
// kind is logged as a warning and keeps its default too, so one bad member never loses the record.
class RecordReader {
public:
    explicit RecordReader(std::string record) : record_(std::move(record)) {}

    template <class T>
    void Member(const OrderedJson& object, std::string_view name, T& out) const {
        const OrderedJson* value = Present(object, name);
        if (!value) return;
        T read = out;
        if (Value(*value, read, name)) out = std::move(read);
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

    // A list replaces the default; null elements are skipped (logged).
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
        for (const auto& element : *value) {
            if (element.is_null()) {
                Warn(name, "holds a null element; skipped");
                continue;
            }
            T item{};
            if (Value(element, item, name)) read.push_back(std::move(item));
        }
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
    void Warn(std::string_view name, std::string_view problem) const;
    bool WrongKind(std::string_view name, const OrderedJson& value, std::string_view expected) const;

    const std::string& record() const { return record_; }

private:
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
};

} // namespace rr::game
