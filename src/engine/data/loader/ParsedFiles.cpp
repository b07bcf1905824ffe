#include "engine/data/loader/ParsedFiles.h"

#include <utility>

namespace pk::loader {

std::shared_ptr<const json> ParsedFiles::parse(const Source& src) {
    std::string text = readText(src);
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_files.find(src.canonical); it != m_files.end() && it->second.text == text)
            return it->second.parsed;
    }
    // Parsed outside the lock: the other loads need not wait for it. Only what
    // parses is kept; a fault is found again, with the same words, every time.
    auto parsed = std::make_shared<const json>(parseText(text, src));
    std::lock_guard lock(m_mutex);
    m_files[src.canonical] = File{std::move(text), parsed};
    return parsed;
}

} // namespace pk::loader
