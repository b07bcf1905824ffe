#pragma once
// Sound clips for tests that need sounds to play: one second of silence per
// name, as WAV files in a folder of their own, and an engine audio reading them.
// Without a clip the engine's audio ends a "playing" source at once.

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include <unistd.h>

namespace pk::test {

class TestClips {
public:
    TestClips(Engine& engine, std::initializer_list<const char*> names) {
        std::filesystem::create_directories(m_dir);
        for (const char* n : names)
            writeSilence(m_dir / (std::string(n) + ".wav"));
        engine.setAudio(std::make_unique<Audio>(SoundFolder(m_dir.string())));
    }
    ~TestClips() { std::filesystem::remove_all(m_dir); }
    TestClips(const TestClips&) = delete;
    TestClips& operator=(const TestClips&) = delete;

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    // One second of 8 kHz, 8-bit mono silence.
    static void writeSilence(const std::filesystem::path& p) {
        constexpr std::uint32_t rate = 8000, bytes = rate;
        std::ofstream o(p, std::ios::binary);
        auto put = [&](std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i)
                o.put(char(v >> (8 * i) & 0xff));
        };
        o.write("RIFF", 4);
        put(36 + bytes, 4);
        o.write("WAVEfmt ", 8);
        put(16, 4);
        put(1, 2);    // PCM
        put(1, 2);    // mono
        put(rate, 4); // samples per second
        put(rate, 4); // bytes per second
        put(1, 2);    // block align
        put(8, 2);    // bits per sample
        o.write("data", 4);
        put(bytes, 4);
        for (std::uint32_t i = 0; i < bytes; ++i)
            o.put(char(0x80));
    }

    std::filesystem::path m_dir =
        std::filesystem::temp_directory_path() /
        ("pk-input-clips-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
};

} // namespace pk::test
