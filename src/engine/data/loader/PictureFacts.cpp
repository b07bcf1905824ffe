#include "engine/data/loader/PictureFacts.h"

#include "engine/data/SvgCheck.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace pk::loader {

PictureFacts::PictureFacts(std::string dataDir) : m_assets(std::move(dataDir)) {}

bool PictureFacts::exists(const std::string& image) {
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_facts.find(image); it != m_facts.end() && it->second.exists) return true;
    }
    // The file system is asked outside the lock: the other loads need not wait for it.
    if (!m_assets.exists(image)) return false;
    std::lock_guard lock(m_mutex);
    m_facts[image].exists = true;
    return true;
}

std::optional<Vec2> PictureFacts::worldSize(const std::string& image) {
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_facts.find(image); it != m_facts.end() && it->second.size)
            return it->second.size;
    }
    std::optional<Vec2> size = m_assets.readWorldSize(image);
    if (!size) return size;
    std::lock_guard lock(m_mutex);
    Fact& fact = m_facts[image];
    // A file that has a size is a file that exists.
    fact.exists = true;
    if (!fact.size) fact.size = size;
    return fact.size;
}

std::optional<std::string> PictureFacts::damage(const std::string& image, bool& first) {
    first = false;
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_facts.find(image); it != m_facts.end() && it->second.checked)
            return it->second.damage;
    }
    // Read and checked outside the lock, as sizes are; a picture mended on
    // disk is not looked at again this run (the renderer keeps what it read).
    std::ifstream in(m_assets.fullPath(image), std::ios::binary);
    std::optional<std::string> found;
    if (in) {
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        found = svgDamage(text);
    }
    std::lock_guard lock(m_mutex);
    Fact& fact = m_facts[image];
    if (!fact.checked) {
        fact.checked = true;
        fact.damage = std::move(found);
    }
    if (fact.damage && !fact.told) first = fact.told = true;
    return fact.damage;
}

} // namespace pk::loader
