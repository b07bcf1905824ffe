#pragma once
// Every target the sound report found missed, one line each, in the order found.

#include <cstdio>
#include <string>
#include <vector>

namespace pk::report {

class Misses {
public:
    void add(const std::string& name, const char* what, float value, const char* op, float limit) {
        char line[200];
        std::snprintf(line, sizeof line, "%s: %s %.1f, target %s %.1f", name.c_str(), what, value,
                      op, limit);
        m_lines.emplace_back(line);
    }
    void add(std::string line) { m_lines.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

} // namespace pk::report
