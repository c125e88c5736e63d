/*
 * Turns a request's text into a JSON value and reads typed members out of it, throwing BadRequest
 * at the first departure from what the caller allows. parseBody makes the value; a StrictObject
 * built over an object in it checks the member names once, in its constructor, and its getters
 * check type and range on each read. A StrictObject refers to the value without copying it, so the
 * parsed value must outlive it.
 */
#include "StrictJson.h"

#include <set>
#include <vector>

namespace server {

namespace {

constexpr int kDeepest = 8;

// A scalar counts 0 and a container one more than its deepest item: 5 gives 0, [] gives 1,
// {"a":[1]} gives 2. Eight nested containers therefore pass and nine are refused.
int depth(const nlohmann::json& v) {
    int deepest = 0;
    if (v.is_structured())
        for (const auto& item : v) deepest = std::max(deepest, depth(item));
    return v.is_structured() ? deepest + 1 : 0;
}

}  // namespace

nlohmann::json parseBody(std::string_view body) {
    // A member named twice would be read as its last value here and perhaps as its first
    // elsewhere (a proxy, a log): such a body is refused.
    std::vector<std::set<std::string>> names;
    bool twice = false;
    const auto watch = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        // One set per open object, so {"a":{"a":1}} passes while {"a":1,"a":2} is caught.
        if (event == Event::object_start) names.emplace_back();
        if (event == Event::object_end && !names.empty()) names.pop_back();
        if (event == Event::key && !names.empty() &&
            !names.back().insert(parsed.get<std::string>()).second)
            twice = true;
        // Returning false would drop the element from the result; a repeated name is noted here
        // and refused after the parse.
        return true;
    };
    // With exceptions off, a syntax error comes back as a discarded value, which has to be tested
    // before anything else uses it.
    nlohmann::json value = nlohmann::json::parse(body, watch, false);
    if (value.is_discarded()) throw BadRequest("the body is not JSON");
    if (twice) throw BadRequest("the body names a member twice");
    if (depth(value) > kDeepest) throw BadRequest("the body nests too deep");
    return value;
}

StrictObject::StrictObject(const nlohmann::json& value, std::string_view what,
                           std::initializer_list<std::string_view> required,
                           std::initializer_list<std::string_view> optional)
    : value_(value), what_(what) {
    if (!value.is_object()) throw BadRequest(what_ + " is not an object");
    for (std::string_view name : required)
        if (!value.contains(name)) throw BadRequest(where(name) + " is missing");
    for (const auto& [name, member] : value.items()) {
        const auto known = [&](std::initializer_list<std::string_view> names) {
            for (std::string_view n : names)
                if (n == name) return true;
            return false;
        };
        if (!known(required) && !known(optional))
            throw BadRequest(where(name) + " is not expected");
    }
}

// at() throws the library's own exception for an absent name, not BadRequest, so ask has() before
// reading an optional member.
const nlohmann::json& StrictObject::member(std::string_view name) const {
    return value_.at(name);
}

std::string StrictObject::where(std::string_view name) const {
    return what_ + "." + std::string(name);
}

std::int64_t integerIn(const nlohmann::json& v, std::int64_t lo, std::int64_t hi,
                       const std::string& where) {
    if (!v.is_number_integer()) throw BadRequest(where + " is not an integer");
    // Tested before the signed conversion, which would wrap: 18446744073709551615 would become -1.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
        throw BadRequest(where + " is out of range");
    const std::int64_t n = v.get<std::int64_t>();
    if (n < lo || n > hi) throw BadRequest(where + " is out of range");
    return n;
}

std::int64_t StrictObject::integer(std::string_view name, std::int64_t lo, std::int64_t hi) const {
    return integerIn(member(name), lo, hi, where(name));
}

bool StrictObject::boolean(std::string_view name) const {
    if (!member(name).is_boolean()) throw BadRequest(where(name) + " is not true or false");
    return member(name).get<bool>();
}

std::string StrictObject::text(std::string_view name) const {
    if (!member(name).is_string()) throw BadRequest(where(name) + " is not text");
    return member(name).get<std::string>();
}

const nlohmann::json& StrictObject::array(std::string_view name) const {
    if (!member(name).is_array()) throw BadRequest(where(name) + " is not a list");
    return member(name);
}

const nlohmann::json& StrictObject::object(std::string_view name) const {
    if (!member(name).is_object()) throw BadRequest(where(name) + " is not an object");
    return member(name);
}

}  // namespace server
