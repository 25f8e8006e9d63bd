#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace vantor {

enum class errc {
  invalid_argument,
  not_found,
  not_allowed,
  unsupported,
  corrupt_data,
  io,
  engine,
  unavailable,  // a service the host relies on cannot be reached or used now
  internal,
};

struct error {
  errc code;
  std::string message;
  // A stable code the page reads (e.g. "GIT_CONFLICT"); when set, the page is answered
  // { code, message } instead of the bare message.
  std::string page_code{};
};

inline error fail(errc code, std::string message) {
  return error{code, std::move(message)};
}

// Value or error, as std::expected would give us; failures at run time travel as values.
template <class T>
class [[nodiscard]] result {
 public:
  result(T value)
      : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT(google-explicit-constructor)
  result(error failure)
      : state_(std::in_place_index<1>, std::move(failure)) {
  }  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  [[nodiscard]] const error& failure() const { return std::get<1>(state_); }

  // The next step, given this value; a failure passes through untouched.
  template <class F>
  auto and_then(F&& next) const& -> std::invoke_result_t<F, const T&> {
    if (!ok()) {
      return failure();
    }
    return std::forward<F>(next)(value());
  }
  template <class F>
  auto and_then(F&& next) && -> std::invoke_result_t<F, T&&> {
    if (!ok()) {
      return failure();
    }
    return std::forward<F>(next)(std::move(*this).value());
  }

 private:
  std::variant<T, error> state_;
};

template <>
class [[nodiscard]] result<void> {
 public:
  result() = default;
  result(error failure) : failure_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool ok() const { return !failure_.has_value(); }
  explicit operator bool() const { return ok(); }
  [[nodiscard]] const error& failure() const { return *failure_; }

 private:
  std::optional<error> failure_;
};

}  // namespace vantor

// Inside a function that returns a result: binds `name` to the value of `expr`, a result, or
// returns its failure.
#define VANTOR_TRY(name, expr)          \
  auto name##_or_failure = (expr);      \
  if (!name##_or_failure) {             \
    return name##_or_failure.failure(); \
  }                                     \
  auto name = std::move(name##_or_failure).value()

// Inside a function that returns a result: returns the failure of `expr`, a result whose value
// is not needed.
#define VANTOR_CHECK(expr)                   \
  do {                                       \
    if (auto checked_ = (expr); !checked_) { \
      return checked_.failure();             \
    }                                        \
  } while (false)
