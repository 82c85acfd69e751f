#pragma once
// Side-by-side timing for the benchmarks: every contestant runs once per
// round, the rounds interleave them (each round starting one contestant
// further on, so none always runs first on a cold or a loaded machine), and
// a ratio is taken within each round before its median is taken.  Under
// load from other work both sides of a ratio share the same moments, which
// is what makes the ratios fair where the absolute times are not.
// Header-only, so any benchmark can use it without linking the test harness.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

namespace vh::bench {

// Ends the benchmark (status 2, said) unless the peer `p` ran to its end
// (`finished`: the wait did not time out or fail), and, where `mustSucceed`,
// with status 0.  A peer that never started would be timed as doing its
// work in no time; one not waited to its end or that crashed did not do its
// work in the time taken: never a round.
inline void requireWholeRun(QProcess &p, bool finished, bool mustSucceed) {
  const QByteArray program = p.program().toLocal8Bit();
  if (p.error() == QProcess::FailedToStart) {
    std::fprintf(stderr, "%s could not be started: %s (./vh bench installs the peers)\n", program.constData(),
                 qPrintable(p.errorString()));
    std::exit(2);
  }
  if (!finished || p.exitStatus() != QProcess::NormalExit) {
    std::fprintf(stderr, "%s did not run to its end: %s; a run that is not whole is no round\n", program.constData(),
                 qPrintable(p.errorString()));
    std::exit(2);
  }
  if (mustSucceed && p.exitCode() != 0) {
    std::fprintf(stderr, "%s failed (status %d): a failed run is no round; the benchmark ends\n", program.constData(),
                 p.exitCode());
    std::exit(2);
  }
}

// A peer program run with its output thrown away, as a terminal that does
// not scroll would; in `folder` where one is given.  A whole-tree copy may
// take minutes, so the wait is long.
inline void runQuietly(const QString &program, const QStringList &args, const QString &folder = QString()) {
  QProcess p;
  p.setStandardOutputFile(QProcess::nullDevice());
  if (!folder.isEmpty()) p.setWorkingDirectory(folder);
  p.start(program, args);
  requireWholeRun(p, p.waitForFinished(600000), false);
}

// A peer's run with its output written to `output`, which must succeed:
// one that failed did not do its work, so the benchmark ends (status 2)
// rather than count it as a round.  Started through QProcess as runQuietly
// is, so that what starting it costs stays what these peers were timed with.
inline void runToFile(const QString &program, const QStringList &args, const QString &output) {
  QProcess p;
  p.setStandardOutputFile(output);
  p.start(program, args);
  requireWholeRun(p, p.waitForFinished(-1), true);
}

// Processor time in ms, of this process's threads and of its reaped
// children, user and system together.
inline double cpuMs() {
  auto ms = [](const rusage &u) {
    return (double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
  };
  rusage self{}, children{};
  getrusage(RUSAGE_SELF, &self);
  getrusage(RUSAGE_CHILDREN, &children);
  return ms(self) + ms(children);
}

inline double median(std::vector<double> v) {
  if (v.empty())
    return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class Rounds {
 public:
  // The contestant's work; the time of the whole call is its time.
  void add(const QString &name, std::function<void()> work) { sides_.push_back({name, std::move(work), {}, {}, {}}); }
  // The same, with a step before each run that is not timed (a window
  // taken away from the folder it is to list anew, say).
  void add(const QString &name, std::function<void()> work, std::function<void()> untimedBefore) {
    sides_.push_back({name, std::move(work), {}, {}, std::move(untimedBefore)});
  }

  void run(int rounds) {
    for (int r = 0; r < rounds; ++r) {
      for (size_t k = 0; k < sides_.size(); ++k) {
        Side &s = sides_[(k + size_t(r)) % sides_.size()];
        if (s.before) s.before();
        const double cpu = cpuMs();
        QElapsedTimer t;
        t.start();
        s.work();
        s.ms.push_back(double(t.nsecsElapsed()) / 1e6);
        s.cpu.push_back(cpuMs() - cpu);
      }
    }
  }

  // The rounds' count and every contestant's times, then the heading of
  // the ratios that printRatio adds.
  void printTimes() const {
    std::printf("%zu rounds, interleaved:\n", sides_.empty() ? size_t(0) : sides_.front().ms.size());
    for (const Side &s : sides_)
      std::printf("  %-34s min %9.1f ms   median %9.1f ms   processor median %9.1f ms\n", qPrintable(s.name),
                  *std::min_element(s.ms.begin(), s.ms.end()), median(s.ms), median(s.cpu));
    std::printf("ratios (min and median over the rounds):\n");
  }

  // ours / peer in each round, each pair measured within the same round.
  std::vector<double> ratios(const QString &ours, const QString &peer) const {
    const Side &a = side(ours);
    const Side &b = side(peer);
    std::vector<double> r;
    for (size_t i = 0; i < a.ms.size() && i < b.ms.size(); ++i)
      r.push_back(a.ms[i] / b.ms[i]);
    return r;
  }
  double ratio(const QString &ours, const QString &peer) const { return median(ratios(ours, peer)); }
  // The same for processor time: what a job on several threads costs
  // beside a peer on one.
  double cpuRatio(const QString &ours, const QString &peer) const {
    const Side &a = side(ours);
    const Side &b = side(peer);
    std::vector<double> r;
    for (size_t i = 0; i < a.cpu.size() && i < b.cpu.size(); ++i)
      if (b.cpu[i] > 0) r.push_back(a.cpu[i] / b.cpu[i]);
    return median(r);
  }
  double minRatio(const QString &ours, const QString &peer) const {
    const std::vector<double> r = ratios(ours, peer);
    return r.empty() ? 0 : *std::min_element(r.begin(), r.end());
  }

  void printRatio(const QString &ours, const QString &peer) const {
    std::printf("  %-34s min %6.2f   median %6.2f\n", qPrintable(ours + QStringLiteral(" / ") + peer),
                minRatio(ours, peer), ratio(ours, peer));
  }

 private:
  struct Side {
    QString name;
    std::function<void()> work;
    std::vector<double> ms;
    std::vector<double> cpu;  // processor ms, same runs
    std::function<void()> before;
  };
  const Side &side(const QString &name) const {
    return *std::find_if(sides_.begin(), sides_.end(), [&](const Side &s) { return s.name == name; });
  }
  std::vector<Side> sides_;
};

// A benchmark's arguments: an optional file of its own (where it takes
// one) and `--ours N`, our side alone N times over for a profiler, in any
// order.  nullopt after the usage line, for a missing or bad N or anything
// else; the caller then exits 2.
struct OursArguments {
  QString file;
  int ours = 0;  // 0: a normal run, both sides
};
inline std::optional<OursArguments> parseOursArguments(const QStringList &args, bool takesFile, const char *usage) {
  OursArguments parsed;
  for (qsizetype i = 1; i < args.size(); ++i) {
    bool number = false;
    if (args[i] == QLatin1String("--ours")) {
      parsed.ours = i + 1 < args.size() ? args[i + 1].toInt(&number) : 0;
      ++i;
      if (!number || parsed.ours <= 0) {
        std::fprintf(stderr, "--ours needs a count of opens above 0\nusage: %s\n", usage);
        return std::nullopt;
      }
    } else if (takesFile && parsed.file.isEmpty() && !args[i].startsWith(QLatin1Char('-'))) {
      parsed.file = args[i];
    } else {
      std::fprintf(stderr, "unknown argument %s\nusage: %s\n", qPrintable(args[i]), usage);
      return std::nullopt;
    }
  }
  return parsed;
}

}  // namespace vh::bench
