#include "StrictJson.h"

namespace server {

namespace {

constexpr int kDeepest = 8;

int depth(const nlohmann::json& v) {
    int deepest = 0;
    if (v.is_structured())
        for (const auto& item : v) deepest = std::max(deepest, depth(item));
    return v.is_structured() ? deepest + 1 : 0;
}

}  // namespace

nlohmann::json parseBody(std::string_view body) {
    nlohmann::json value = nlohmann::json::parse(body, nullptr, false);
    if (value.is_discarded()) throw BadRequest("the body is not JSON");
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
        if (!known(required) && !known(optional)) throw BadRequest(where(name) + " is not expected");
    }
}

const nlohmann::json& StrictObject::member(std::string_view name) const {
    return value_.at(name);
}

std::string StrictObject::where(std::string_view name) const {
    return what_ + "." + std::string(name);
}

std::int64_t integerIn(const nlohmann::json& v, std::int64_t lo, std::int64_t hi,
                       const std::string& where) {
    if (!v.is_number_integer()) throw BadRequest(where + " is not an integer");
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
