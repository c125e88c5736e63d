#include "platform/JsonText.h"

namespace engine {

namespace {

using nlohmann::json;

JsonRead damaged(std::string problem) {
    return {json(json::value_t::discarded), std::move(problem)};
}

}  // namespace

JsonRead readJson(std::string_view text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.substr(0, bom.size()) == bom) text.remove_prefix(bom.size());
    // The parser ends the text at a zero byte as if nothing followed it. JSON allows none
    // anywhere (inside a string it must be written \u0000), so any is damage.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        return damaged("not valid JSON (a zero byte at byte " + std::to_string(zero + 1) + ")");

    struct TooDeep {};
    try {
        // The parser keeps its own stack, but whatever walks the value afterwards would
        // recurse: stop at the first value nested too deep.
        return {json::parse(text,
                            [](int depth, json::parse_event_t event, json&) {
                                if (depth >= kMaxJsonDepth &&
                                    (event == json::parse_event_t::object_start ||
                                     event == json::parse_event_t::array_start))
                                    throw TooDeep{};
                                return true;
                            }),
                {}};
    } catch (const TooDeep&) {
        return damaged("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    } catch (const json::parse_error& e) {
        return damaged("not valid JSON (error at byte " + std::to_string(e.byte) + ")");
    } catch (const json::exception&) {
        // The parser also refuses a number too large for a double (1e99999).
        return damaged("not valid JSON (a number is out of range)");
    }
}

}  // namespace engine
