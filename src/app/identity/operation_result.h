#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace app {

// How an asynchronous operation ended, reported in place of an exception.
struct OperationResult {
    static OperationResult Success() { return {true, ""}; }

    std::string ToString() const {
        return fmt::format("{0}: {1}, {2}: {3}", "IsSuccess", IsSuccess ? "True" : "False", "Message", Message);
    }
    bool operator==(const OperationResult&) const = default;

    bool IsSuccess = false;
    std::string Message;  // the reason of a failure
};

// The same, for an operation that gives a value.
template <class T>
struct OperationResultOf {
    std::string ToString() const {
        return fmt::format("OperationResult {{ IsSuccess = {}, Message = {}, Result = {} }}",
                           IsSuccess ? "True" : "False", Message, Result);
    }
    bool operator==(const OperationResultOf&) const = default;

    T Result{};
    bool IsSuccess = false;
    std::string Message;
};

}  // namespace app

template <>
struct std::hash<app::OperationResult> {
    size_t operator()(const app::OperationResult& result) const { return std::hash<std::string>{}(result.ToString()); }
};

template <class T>
struct std::hash<app::OperationResultOf<T>> {
    size_t operator()(const app::OperationResultOf<T>& result) const {
        return std::hash<std::string>{}(result.ToString());
    }
};
