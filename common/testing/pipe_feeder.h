#pragma once
// Feeds a named pipe once a reader has opened it, so that code which
// (wrongly) reads the pipe as a file gets a line rather than hanging the
// test for good; code that never opens it lets the feeder give up after a
// few seconds, or at once when the feeder goes out of scope.

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

namespace vh::test {

class PipeFeeder {
 public:
  explicit PipeFeeder(const QString &fifo, const QByteArray &text = "fed through the pipe\n")
      : path_(QFile::encodeName(fifo)), text_(text) {
    thread_ = std::thread([this] {
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!stop_ && std::chrono::steady_clock::now() < until) {
        // Without a reader a non-blocking open fails; with one it succeeds.
        const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          (void)!::write(fd, text_.constData(), size_t(text_.size()));
          ::close(fd);
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  ~PipeFeeder() {
    stop_ = true;
    thread_.join();
  }
  PipeFeeder(const PipeFeeder &) = delete;
  PipeFeeder &operator=(const PipeFeeder &) = delete;

 private:
  QByteArray path_;
  QByteArray text_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace vh::test
