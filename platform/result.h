// A value, or one line on why there is none. The browser build cannot catch exceptions.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace periapsis {

struct Failure {
    std::string reason;
};

template <class Value>
class [[nodiscard]] Result {
public:
    Result(Value value) : content_(std::move(value)) {}
    Result(Failure failure) : content_(std::move(failure)) {}

    explicit operator bool() const { return content_.index() == 0; }
    Value& operator*() { return std::get<Value>(content_); }
    const Value& operator*() const { return std::get<Value>(content_); }
    Value* operator->() { return &**this; }
    const Value* operator->() const { return &**this; }
    const Failure& failure() const { return std::get<Failure>(content_); }

private:
    std::variant<Value, Failure> content_;
};

}  // namespace periapsis
