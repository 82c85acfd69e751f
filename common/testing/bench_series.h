#pragma once
// The timings of one contestant of a benchmark: each run's milliseconds and
// what it found, with the minimum and the median the benchmarks print.

#include <algorithm>
#include <vector>

namespace vh::test {

struct BenchSeries {
  explicit BenchSeries(const char *n) : name(n) {}
  const char *name;
  std::vector<double> ms;
  long long found = -1;  // files or rows of the last run
  // A run: its milliseconds `ms` and what it `found`.
  template <class Run>
  void add(const Run &run) {
    ms.push_back(run.ms);
    found = static_cast<long long>(run.found);
  }
  double min() const { return *std::min_element(ms.begin(), ms.end()); }
  double median() const {
    std::vector<double> s = ms;
    std::sort(s.begin(), s.end());
    return s[s.size() / 2];
  }
};

}  // namespace vh::test
