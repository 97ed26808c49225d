#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The outcome of a fallible engine operation: a value, or a one-line error that says what went wrong.
template <typename T>
class [[nodiscard]] Result final {
public:
    static Result Ok(T value) { return Result(std::move(value), {}); }
    static Result Error(std::string message) { return Result(std::nullopt, std::move(message)); }

    bool HasValue() const { return value.has_value(); }
    explicit operator bool() const { return value.has_value(); }
    T& Value() { return *value; }
    const T& Value() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }
    const std::string& ErrorText() const { return error; }

private:
    Result(std::optional<T> v, std::string e)
        : value(std::move(v))
        , error(std::move(e))
    {
    }
    std::optional<T> value;
    std::string error;
};

// The outcome of a fallible operation that gives no value.
class [[nodiscard]] Status final {
public:
    static Status Ok() { return Status({}); }
    static Status Error(std::string message) { return Status(std::move(message)); }
    bool IsOk() const { return error.empty(); }
    explicit operator bool() const { return error.empty(); }
    const std::string& ErrorText() const { return error; }

private:
    explicit Status(std::string e)
        : error(std::move(e))
    {
    }
    std::string error;
};

} // namespace engine
