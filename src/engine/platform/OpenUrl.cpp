#include "engine/platform/OpenUrl.h"

#include "engine/platform/Log.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <cstdio>
#include <map>
#include <string>

#ifdef __EMSCRIPTEN__
// A new browser tab (src/engine/platform/web/library.js).
extern "C" void pk_web_open_url(const char* address);
#endif

namespace pk {
namespace {

struct State {
    std::map<int, std::function<void(std::string_view)>> listeners;
    int nextHandle = 1;
    bool enabled = true;
};

State& state() {
    static State s;
    return s;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Why url may not be opened, or nullptr when it may. A browser or the system handler would
// act on other schemes (file:, intent:, javascript:) and on addresses with hidden characters.
const char* refusal(std::string_view url) {
    size_t rest = 0;
    if (startsWithNoCase(url, "https://"))
        rest = 8;
    else if (startsWithNoCase(url, "http://"))
        rest = 7;
    else
        return "not an http(s) address";
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') return "it contains a space";
        if (c < 0x20 || c == 0x7f) return "it contains a control character";
        if (c >= 0x80) return "it contains a non-ASCII character";
    }
    const size_t hostEnd = url.find_first_of("/?#", rest);
    if ((hostEnd == std::string_view::npos ? url.size() : hostEnd) == rest)
        return "it names no host";
    return nullptr;
}

// The refused text goes into the log; its control characters must not start new lines there.
std::string printable(std::string_view text) {
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace

bool openUrl(std::string_view url) {
    if (const char* why = refusal(url)) {
        log::warn("refused to open '" + printable(url) + "': " + why);
        return false;
    }
    // Copy first: a listener may remove itself while we iterate.
    auto listeners = state().listeners;
    for (auto& [handle, listener] : listeners)
        listener(url);

    const std::string address(url);
#ifdef __EMSCRIPTEN__
    if (state().enabled) pk_web_open_url(address.c_str());
#else
    if (state().enabled && SDL_OpenURL(address.c_str()) != 0) {
        log::warn("could not open " + address + ": " + SDL_GetError());
        return false;
    }
#endif
    log::info("opened " + address);
    return true;
}

int addUrlListener(std::function<void(std::string_view url)> listener) {
    State& s = state();
    s.listeners.emplace(s.nextHandle, std::move(listener));
    return s.nextHandle++;
}

void removeUrlListener(int handle) {
    state().listeners.erase(handle);
}

void setUrlOpeningEnabled(bool enabled) {
    state().enabled = enabled;
}

} // namespace pk
