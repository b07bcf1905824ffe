#pragma once
// The analytics service as a local file: each call appends one JSON line
// (time, event, status, label) to analytics.jsonl and writes a log line.
// Nothing about the device or the child is recorded: this is a children's game.

#include "engine/ads/AdKits.h"

#include <string>

namespace pk {

class LocalAnalytics final : public AnalyticsService {
public:
    /// `path` is the jsonl file (in the user's data folder); empty = log only.
    explicit LocalAnalytics(std::string path) : m_path(std::move(path)) {}
    void start() override;
    void progression(ProgressionStatus status, const std::string& label) override;
    const std::string& path() const { return m_path; }

private:
    void append(const std::string& event, const std::string& status, const std::string& label);
    std::string m_path;
};

} // namespace pk
