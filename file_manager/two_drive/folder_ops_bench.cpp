// VH_Shelver's folder operations beside the programs a user would take
// instead.  The sides run in turns within each round (each round starting
// one side further on), targets are emptied outside the timing, and each
// ratio is the median of the ratios within the rounds.
// Usage: folder_ops_bench [--rounds N] [--pending-files N]

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "common/platform/system/message_box.h"
#include "common/testing/bench_rounds.h"
#include "file_manager/two_drive/files_pending.h"

namespace {

// The question after the copy ("View target directory ...?") is answered
// No, and any other box is noted: a run that asks has gone wrong.
struct AnswerNo : vh::PromptInterceptor {
  int message(const vh::MessageRequest &request) override {
    if (!request.text.contains(QStringLiteral("files copied."))) std::printf("asked: %s\n", qPrintable(request.text));
    return vh::mb::No;
  }
  std::optional<QString> input(const vh::InputRequest &) override { return std::nullopt; }
};

int argValue(const QStringList &args, const QString &name, int fallback) {
  const qsizetype at = args.indexOf(name);
  return at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
}

// The files pending window's copy of 2,000 checked entries into a chosen
// folder beside `cp --preserve=timestamps` of the same files: both write
// every file with its time.
void pendingFilesRound(const QStringList &args, int rounds) {
  const int files = argValue(args, QStringLiteral("--pending-files"), 2000);
  QTemporaryDir root;
  const QString source = root.path() + "/pending", target = root.path() + "/target";
  QDir().mkpath(source);
  QStringList paths;
  qint64 total = 0;
  for (int i = 0; i < files; ++i) {
    const QString p = source + QStringLiteral("/file %1.txt").arg(i, 5, 10, QLatin1Char('0'));
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly)) return void(std::printf("cannot write %s\n", qPrintable(p)));
    // 4 to 48 KB of text, so the copy is not only opening files.
    const QByteArray line = QByteArray("A line of the pending corpus file ") + QByteArray::number(i) + "\r\n";
    const int size = 4096 + (i * 7919) % 45056;
    QByteArray body;
    while (body.size() < size) body += line;
    f.write(body);
    total += body.size();
    paths << p;
  }
  std::printf("%d pending files, %.0f MB in %s\n", files, double(total) / 1048576.0, qPrintable(source));

  AnswerNo answers;
  vh::setPromptInterceptor(&answers);
  vh::shelver::FilesPendingServices services;
  services.chooseTarget = [&](int) { return target; };
  vh::shelver::frmFilesPending window(services);
  QApplication::clipboard()->setText(paths.join(QLatin1Char('\n')));
  window.PasteFromClipboard();
  window.CheckAll(true);
  if (window.checkedRows().size() != files) std::printf("only %lld entries listed\n", qint64(window.checkedRows().size()));

  const auto emptyTarget = [&] {
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    vh::bench::runQuietly(QStringLiteral("sync"), {});
  };
  QStringList cpArgs{QStringLiteral("--preserve=timestamps")};
  cpArgs << paths << target + QLatin1Char('/');
  vh::bench::Rounds bench;
  bench.add(QStringLiteral("pending copy"), [&] { window.CopyCheckedEntries(1); }, emptyTarget);
  bench.add(QStringLiteral("cp --preserve=timestamps"), [&] { vh::bench::runQuietly(QStringLiteral("cp"), cpArgs); },
            emptyTarget);
  bench.run(rounds);
  if (QDir(target).entryList(QDir::Files).size() != files) std::printf("the last copy is not complete\n");
  bench.printTimes();
  bench.printRatio(QStringLiteral("pending copy"), QStringLiteral("cp --preserve=timestamps"));
  std::printf("ratio pending-copy/cp-preserve-timestamps %.2f\n",
              bench.ratio(QStringLiteral("pending copy"), QStringLiteral("cp --preserve=timestamps")));
  vh::setPromptInterceptor(nullptr);
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const int rounds = std::max(5, argValue(args, QStringLiteral("--rounds"), 5));
  pendingFilesRound(args, rounds);
  std::printf("goal: each at most 1.0\n");
  return 0;
}
