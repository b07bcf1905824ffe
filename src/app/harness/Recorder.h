#pragma once
// What a harness run has seen since it began: every log line, the number of
// errors among them, and each web address the game asked to open. It listens
// from construction to destruction; conditions read it, nothing else writes it.

#include "engine/platform/Log.h"

#include <string>
#include <vector>

namespace pk::harness {

class Recorder {
public:
    struct Line {
        log::Level level;
        std::string text;
    };

    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    const std::vector<Line>& lines() const { return m_lines; }
    const std::vector<std::string>& opened() const { return m_opened; }
    /// Error lines since the run began.
    int errors() const { return m_errors; }

private:
    std::vector<Line> m_lines;
    std::vector<std::string> m_opened;
    int m_errors = 0;
    int m_logHandle = 0;
    int m_urlHandle = 0;
};

} // namespace pk::harness
