/*
 * Parses JSON text while a callback watches the parser's events, so excess nesting or a repeated
 * key stops the parse at once.
 */
#include "engine/platform/StrictJson.h"

#include <set>
#include <vector>

namespace pk {

using nlohmann::json;

json parseStrictJson(const std::string& text, int maxDepth) {
    std::vector<std::set<std::string>> open; // the keys seen in each object being read
    json::parser_callback_t onEvent = [&](int depth, json::parse_event_t event, json& parsed) {
        // depth is 0 for the outermost container, so a maxDepth of 32 accepts 32 levels and
        // refuses the 33rd.
        if ((event == json::parse_event_t::object_start ||
             event == json::parse_event_t::array_start) &&
            depth >= maxDepth)
            throw JsonShapeError("nested deeper than " + std::to_string(maxDepth) + " levels");
        // Each object gets its own set until it ends, so nested or neighbouring objects may reuse
        // a key.
        if (event == json::parse_event_t::object_start) {
            open.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            if (!open.empty()) open.pop_back();
        } else if (event == json::parse_event_t::key && !open.empty()) {
            const auto& key = parsed.get_ref<const std::string&>();
            if (!open.back().insert(key).second)
                throw JsonShapeError("key '" + key + "' appears twice in one object");
        }
        return true;
    };
    return json::parse(text, onEvent);
}

} // namespace pk
