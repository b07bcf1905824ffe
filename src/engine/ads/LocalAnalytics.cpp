/*
 * Turns each analytics call into one JSON object, which goes to the log and then, if a path is
 * set, to the end of a file.
 */
#include "engine/ads/LocalAnalytics.h"

#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

namespace pk {

void LocalAnalytics::start() {
    append("start", "", "");
}

void LocalAnalytics::progression(ProgressionStatus status, const std::string& label) {
    append("progression", status == ProgressionStatus::Start ? "start" : "complete", label);
}

void LocalAnalytics::append(const std::string& event, const std::string& status,
                            const std::string& label) {
    using namespace std::chrono;
    // Seconds since the system clock's epoch, with the fraction kept.
    double now = duration<double>(system_clock::now().time_since_epoch()).count();
    nlohmann::json line = {{"time", now}, {"event", event}, {"status", status}, {"label", label}};
    std::string text = line.dump();
    log::info("analytics " + text);
    if (m_path.empty()) return;
    std::ofstream out(m_path, std::ios::app);
    if (out) out << text << '\n';
    // Tested after the write, so a file that could not be opened is also reported.
    if (!out) log::warn("analytics: cannot write " + m_path);
}

} // namespace pk
