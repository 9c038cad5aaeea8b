// planocloud-sim: runs the PlanoCloud test server until interrupted.
#include "planocloud_sim/simulator.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <pthread.h>
#include <string>

namespace {

// Printed to stdout for --help and to stderr after an unknown argument.
void usage(std::ostream &out) {
    out << "usage: planocloud-sim [--port <n>] [--host <address>] [--db <file>] [--seed] [--verbose]\n"
           "  --port     port to listen on (default 8080; 0 picks a free one)\n"
           "  --host     address to listen on (default 127.0.0.1)\n"
           "  --db       SQLite file for the data (default: in memory)\n"
           "  --seed     fill the demo tenants when the database holds none\n"
           "  --verbose  print one line per answered request\n";
}

} // namespace

int main(int argc, char **argv) {
    planocloud::SimulatorOptions options;
    options.port = 8080;
    // Unlike the option's default, keep-alive is on, since it only slows stop(), which here runs
    // once at exit.
    options.keepAlive = true;
    // Arguments are read in order, so a repeated option keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Consumes the next argument by advancing i; when there is none, the program exits with
        // status 2.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << argument << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (argument == "--port") {
            const std::string text = value();
            char *end = nullptr;
            const long port = std::strtol(text.c_str(), &end, 10);
            // The end check rejects trailing text such as "80x", and the range check rejects "-1"
            // or "70000"; "0" passes and picks a free port.
            if (*end != '\0' || port < 0 || port > 65535) {
                std::cerr << "invalid port: " << text << "\n";
                return 2;
            }
            options.port = static_cast<int>(port);
        } else if (argument == "--host") {
            options.host = value();
        } else if (argument == "--db") {
            options.databasePath = value();
        } else if (argument == "--seed") {
            options.seed = true;
        } else if (argument == "--verbose") {
            // endl flushes each line, so log lines show up at once.
            options.log = [](const std::string &line) { std::cerr << line << std::endl; };
        } else if (argument == "--help" || argument == "-h") {
            usage(std::cout);
            return 0;
        } else {
            std::cerr << "unknown argument: " << argument << "\n";
            usage(std::cerr);
            return 2;
        }
    }

    // The server threads inherit this mask, so only sigwait below receives the stop signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocking happens before the Simulator exists, so every thread it starts carries the mask.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        planocloud::Simulator simulator(options);
        // Throws std::runtime_error when the address cannot be bound; the catch below turns that
        // into exit status 1.
        simulator.start();
        std::cout << "discovery: " << simulator.discoveryUrl() << "\n"
                  << "portal: " << simulator.defaultPortalUrl() << "\n"
                  << "api-host: " << simulator.baseUrl() << "\n"
                  << "error-reports: " << simulator.errorReportDsn() << "\n";
        if (options.seed) {
            for (const planocloud::DemoLogin &login : planocloud::demoLogins())
                std::cout << "login: tenant=" << login.tenant << " user=" << login.username
                          << " password=" << login.password << " rights=" << planocloud::rightsText(login.rights)
                          << "\n";
        }
        // Flushed before blocking so that a reader of stdout sees the addresses and logins at
        // once.
        std::cout << std::flush;
        int received = 0;
        // Blocks until SIGINT or SIGTERM arrives; which one it was is not used.
        sigwait(&stopSignals, &received);
        // Stops the server explicitly before the simulator goes out of scope.
        simulator.stop();
    } catch (const std::exception &error) {
        std::cerr << "planocloud-sim: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
