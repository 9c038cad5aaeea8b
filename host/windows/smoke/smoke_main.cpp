// The smoke test of the Windows host under Wine, a program of the test build only: it links the
// host's window code with a recording frame-attribute setter and drives it with the stub
// engine. The shipped program contains none of it.
//
//   brantel_host_smoke window --dpi=120 --origin=12,12 --size=1600x900 --minimum=1010x920
//   brantel_host_smoke arguments
//   brantel_host_smoke resources

#include "argument_checks.h"
#include "check_report.h"
#include "resource_checks.h"
#include "window_checks.h"

#include <cstdio>
#include <string>

namespace {

bool parseWindowExpectations(int argc, char **argv, WindowExpectations &expected) {
    int found = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (std::sscanf(option.c_str(), "--dpi=%u", &expected.dpi) == 1)
            found |= 1;
        else if (std::sscanf(option.c_str(), "--origin=%d,%d", &expected.origin.x, &expected.origin.y) == 2)
            found |= 2;
        else if (std::sscanf(option.c_str(), "--size=%dx%d", &expected.size.width, &expected.size.height) == 2)
            found |= 4;
        else if (std::sscanf(option.c_str(), "--minimum=%dx%d", &expected.minimum.width, &expected.minimum.height) == 2)
            found |= 8;
        else
            return false;
    }
    return found == 15;
}

} // namespace

int main(int argc, char **argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    CheckReport report;
    WindowExpectations expected;
    if (command == "window" && parseWindowExpectations(argc, argv, expected)) {
        runWindowChecks(expected, report);
    } else if (command == "arguments" && argc == 2) {
        runArgumentChecks(report);
    } else if (command == "resources" && argc == 2) {
        runResourceChecks(report);
    } else {
        std::fputs("usage: brantel_host_smoke window --dpi=N --origin=X,Y --size=WxH --minimum=WxH\n"
                   "       brantel_host_smoke arguments | resources\n",
                   stderr);
        return 2;
    }
    return report.failed() == 0 ? 0 : 1;
}
