#pragma once
// Request bodies read strictly: one JSON object with exactly the members a request names
// (none missing, none unknown), each of its type and range; anything else is a BadRequest
// whose text says what is wrong.

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace server {

struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The JSON value of `body`; BadRequest when it is not one JSON value (or nests deeper
/// than a request can).
nlohmann::json parseBody(std::string_view body);

class StrictObject {
  public:
    /// `value` must be an object whose members are all `required` plus any of `optional`.
    StrictObject(const nlohmann::json& value, std::string_view what,
                 std::initializer_list<std::string_view> required,
                 std::initializer_list<std::string_view> optional = {});

    bool has(std::string_view name) const { return value_.contains(name); }
    std::int64_t integer(std::string_view name, std::int64_t lo, std::int64_t hi) const;
    bool boolean(std::string_view name) const;
    std::string text(std::string_view name) const;
    const nlohmann::json& array(std::string_view name) const;
    const nlohmann::json& object(std::string_view name) const;

  private:
    const nlohmann::json& member(std::string_view name) const;
    std::string where(std::string_view name) const;

    const nlohmann::json& value_;
    std::string what_;
};

/// An integer in [lo, hi] (not a float, not a boolean); BadRequest naming `where` if not.
std::int64_t integerIn(const nlohmann::json& value, std::int64_t lo, std::int64_t hi,
                       const std::string& where);

}  // namespace server
