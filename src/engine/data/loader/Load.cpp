#include "engine/data/loader/Load.h"

#include <algorithm>

namespace pk::loader {
namespace fs = std::filesystem;

Load::Load(const std::string& dataDir, const ScriptRegistry& registry)
    : m_dataDir(dataDir), m_registry(registry), m_assets(dataDir) {}

const Source& Load::addSource(const fs::path& file, const Source* includedBy) {
    std::error_code ec;
    Source s;
    s.file = file;
    s.canonical = fs::weakly_canonical(file, ec);
    if (ec) s.canonical = fs::absolute(file, ec).lexically_normal();
    fs::path data = fs::weakly_canonical(m_dataDir, ec);
    fs::path rel = s.canonical.lexically_relative(data);
    bool inside = !ec && !rel.empty() && *rel.begin() != "..";
    s.shown = inside ? rel.generic_string() : file.lexically_normal().generic_string();
    s.includedBy = includedBy;
    return m_sources.emplace_back(std::move(s));
}

void Load::checkImage(const std::string& image, const At& at) {
    fs::path p(image);
    bool escapes = std::any_of(p.begin(), p.end(), [](const fs::path& c) { return c == ".."; });
    if (p.is_absolute() || escapes)
        at.fail("'" + image + "' must be a path inside the data folder, like \"art/x.svg\"");
    if (!m_assets.exists(image))
        at.fail("no picture file '" + image + "' (looked for " + m_assets.fullPath(image) + ")");
}

void Load::countInclude(const At& at) {
    if (++m_includes > kMaxIncludes)
        at.fail("more than " + std::to_string(kMaxIncludes) +
                " includes in one scene (do included files include each other more than once?)");
}

void Load::finish() {
    for (auto& step : m_deferred)
        step();
}

} // namespace pk::loader
