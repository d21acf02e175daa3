#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace rr::framework {

// The type of value a port carries: one object per C++ type (its address is the identity), with a
// stored name that finds it again after loading.
class NodeValueType {
public:
    template <class T>
    static const NodeValueType* Of() {
        static const NodeValueType* type = Register(typeid(T).name());
        return type;
    }
    // The type stored under `qualifiedName`, or none when no such type has been named yet.
    static const NodeValueType* Find(std::string_view qualifiedName);

    const std::string& QualifiedName() const { return name_; }

    NodeValueType(const NodeValueType&) = delete;
    NodeValueType& operator=(const NodeValueType&) = delete;

private:
    explicit NodeValueType(std::string name) : name_(std::move(name)) {}
    static const NodeValueType* Register(std::string_view qualifiedName);

    std::string name_;
};

} // namespace rr::framework
