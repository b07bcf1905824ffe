/*
 * Two listeners fill the record, and the destructor removes both by handle.
 */
#include "app/harness/Recorder.h"

#include "engine/platform/OpenUrl.h"

namespace pk::harness {

Recorder::Recorder() {
    // Both callbacks capture `this`, so neither may outlive the object.
    m_logHandle = log::addListener([this](log::Level level, std::string_view line) {
        if (level == log::Level::Error) ++m_errors;
        m_lines.push_back({level, std::string(line)});
    });
    m_urlHandle = addUrlListener([this](std::string_view url) { m_opened.emplace_back(url); });
}

Recorder::~Recorder() {
    log::removeListener(m_logHandle);
    removeUrlListener(m_urlHandle);
}

} // namespace pk::harness
