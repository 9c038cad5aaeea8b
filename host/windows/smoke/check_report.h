#pragma once

#include <cstdio>
#include <string>

// Prints one line per check, "PASS <name>" or "FAIL <name>: <detail>", and counts failures.
class CheckReport {
public:
    void check(bool passed, const std::string &name, const std::string &detail = {}) {
        if (passed) {
            std::printf("PASS %s\n", name.c_str());
        } else {
            std::printf("FAIL %s: %s\n", name.c_str(), detail.c_str());
            ++m_failed;
        }
        std::fflush(stdout);
    }

    int failed() const { return m_failed; }

private:
    int m_failed = 0;
};
