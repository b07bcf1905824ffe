// Fuzzes the settings reader: the input is a settings file, read alone and as an
// override of the shipped settings, then every key the game reads. Any input must
// give settings or a SettingsError, never a crash, a hang or another exception.

#include "FuzzData.h"

#include "engine/platform/Settings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pk::fuzz::ScratchFolder folder;
    static const std::string base = folder.write("settings.json", R"({
      "font": "", "parentalGate": true,
      "urls": {"storePage": "https://example.com/a", "privacyPolicy": "https://example.com/p"},
      "ads": {"mode": "test", "fill": "always", "display": {"bannerId": "b"},
              "video": {"gameId": "g", "testMode": true}},
      "lives": 3, "volume": 0.5
    })");
    std::string input = folder.write("input.json", {reinterpret_cast<const char*>(data), size});
    for (const auto& [first, second] : {std::pair{input, std::string()}, std::pair{base, input}}) {
        try {
            pk::Settings s = pk::Settings::load(first, second);
            for (const char* key : {"font", "urls.storePage", "ads.mode", "ads.display.bannerId"}) {
                try {
                    (void)s.string(key);
                } catch (const pk::SettingsError&) {
                }
            }
            for (const char* key : {"lives", "volume", "parentalGate"}) {
                try {
                    (void)s.integer(key);
                    (void)s.number(key);
                } catch (const pk::SettingsError&) {
                }
                try {
                    (void)s.boolean(key);
                } catch (const pk::SettingsError&) {
                }
            }
        } catch (const pk::SettingsError&) {
        }
    }
    return 0;
}
