#pragma once

// A benchmark program defines the figures it reports; after all benchmarks have run, each
// figure is computed from their results and printed as "name: value unit".

#include <functional>
#include <map>
#include <string>

namespace bench {

struct Result {
    double realTimeNsPerIteration = 0;
    std::map<std::string, double> counters;
};

class Results {
public:
    void add(const std::string &benchmark, Result result) { m_results[benchmark] = std::move(result); }
    // Real time of one iteration, in milliseconds; 0 when the benchmark did not run.
    double milliseconds(const std::string &benchmark) const;
    // A user counter as Google Benchmark computed it (rates are per second); 0 when absent.
    double counter(const std::string &benchmark, const std::string &name) const;

private:
    std::map<std::string, Result> m_results;
};

using FigureFunction = std::function<double(const Results &)>;

// Registers a figure at static-initialisation time; returns a value so it can seed a constant.
bool addFigure(std::string name, std::string unit, FigureFunction compute);

} // namespace bench

#define BRANTEL_FIGURE_CONCAT_(a, b) a##b
#define BRANTEL_FIGURE_CONCAT(a, b) BRANTEL_FIGURE_CONCAT_(a, b)
#define BRANTEL_FIGURE(name, unit, ...)                                                            \
    static const bool BRANTEL_FIGURE_CONCAT(brantelFigure_, __LINE__) =                            \
        ::bench::addFigure(name, unit, __VA_ARGS__)
