// VH_Shelver's operations on many folders beside the system's tools: a
// tree of 20,000 files in 4,400 folders on drive C of a test drive table
// is copied by the folder manipulation to drive D beside `cp -a`, and
// searched for every folder ("*.*") by the folder search beside `find
// -type d`.  The sides run in turns within each round (each round starting
// one side further on), targets are emptied outside the timing, and each
// ratio is the median of the ratios within the rounds.
// The tree holds 100 MB by default; VH_FOLDER_OPS_MEGABYTES (or
// --megabytes) scales it, 500 for the full load.
// Then the files pending window copies 2,000 checked files into a folder
// beside `cp --preserve=timestamps`.
// Usage: folder_ops_bench [--rounds N] [--files N] [--megabytes N] [--pending-files N]

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "common/file_dialogs/folder_search_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_text_tree.h"
#include "common/testing/bench_work_folder.h"
#include "common/testing/environment_override.h"
#include "file_manager/two_drive/files_pending.h"
#include "file_manager/two_drive/manipulate_dirs.h"

namespace {

constexpr int kTopFolders = 40, kSubfolders = 109;  // 40 + 40 x 109 = 4,400 folders

// `files` files, none empty, spread over the leaf folders; about
// `megabytes` MB in all.
qint64 writeFolderTree(const QString &base, int files, int megabytes) {
  const qint64 average = qint64(megabytes) * 1024 * 1024 / files;
  QByteArray block(int(average * 2 + 1), 'x');
  for (int i = 0; i < block.size(); ++i) block[i] = char('a' + (i * 7) % 26);
  QStringList leaves;
  for (int t = 0; t < kTopFolders; ++t)
    for (int s = 0; s < kSubfolders; ++s) {
      leaves << QStringLiteral("%1/Corpus/topic%2/set%3").arg(base).arg(t, 2, 10, QChar('0')).arg(s, 3, 10, QChar('0'));
      QDir().mkpath(leaves.last());
    }
  qint64 total = 0;
  for (int i = 0; i < files; ++i) {
    QFile f(QStringLiteral("%1/text%2.txt").arg(leaves.at(i % leaves.size())).arg(i, 5, 10, QChar('0')));
    const qint64 size = 1 + (qint64(i) * 7919 % (average * 2));
    if (f.open(QIODevice::WriteOnly)) f.write(block.constData(), size);
    total += size;
  }
  return total;
}

void addFolderRounds(vh::bench::Rounds &bench, const QString &source, const QString &d) {
  const QString copied = d + "/Corpus";
  const auto emptyTarget = [copied] {
    vh::bench::requireRemoved(copied);
    vh::bench::runQuietly(QStringLiteral("sync"), {});
  };
  bench.add(
      QStringLiteral("folder manipulation copy"),
      [source, d] {
        const vh::shelver::ManipulateOutcome o =
            vh::shelver::manipulateFolders(vh::shelver::ManipulateOp::Copy, {source}, d, {});
        if (o.foldersDone != 1) std::printf("copy: %lld entries not copied\n", qint64(o.notDone.size()));
      },
      emptyTarget);
  bench.add(QStringLiteral("cp -a"), [source, d] { vh::bench::runQuietly(QStringLiteral("cp"), {"-a", source, d + "/"}); },
            emptyTarget);
  bench.add(QStringLiteral("folder search *.*"), [source] {
    qint64 walked = 0;
    const QStringList finds = vh::findFolders(source, QStringLiteral("*.*"), nullptr, &walked);
    if (finds.size() != kTopFolders * (kSubfolders + 1) + 1) std::printf("search: %lld finds\n", qint64(finds.size()));
  });
  bench.add(QStringLiteral("find -type d"),
            [source] { vh::bench::runQuietly(QStringLiteral("find"), {source, "-type", "d"}); });
}

void printFolderRatios(const vh::bench::Rounds &bench) {
  bench.printRatio(QStringLiteral("folder manipulation copy"), QStringLiteral("cp -a"));
  bench.printRatio(QStringLiteral("folder search *.*"), QStringLiteral("find -type d"));
  std::printf("ratio folder-manipulation-copy/cp-a %.2f\n",
              bench.ratio(QStringLiteral("folder manipulation copy"), QStringLiteral("cp -a")));
  std::printf("ratio folder-search/find-type-d %.2f\n",
              bench.ratio(QStringLiteral("folder search *.*"), QStringLiteral("find -type d")));
}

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
  vh::bench::WorkFolder root;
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
    vh::bench::requireRemoved(target);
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
  vh::bench::requirePeers({{"cp", "coreutils"}, {"find", "findutils"}, {"sync", "coreutils"}});
  QStringList args = app.arguments();
  if (!args.contains(QStringLiteral("--megabytes")))
    args << QStringLiteral("--megabytes") << (qEnvironmentVariableIsSet("VH_FOLDER_OPS_MEGABYTES")
                                                  ? qEnvironmentVariable("VH_FOLDER_OPS_MEGABYTES")
                                                  : QStringLiteral("100"));
  const auto [rounds, files, megabytes] = vh::bench::treeBenchArgs(args);

  vh::bench::WorkFolder root;
  vh::test::EnvironmentOverride environment;
  environment.set("XDG_DATA_HOME", (root.path() + "/home").toUtf8());
  const QString c = root.path() + "/c", d = root.path() + "/d";
  vh::bench::setBenchDrives({{QChar('C'), c}, {QChar('D'), d}});
  const qint64 total = writeFolderTree(c, files, megabytes);
  std::printf("%d files, %.0f MB, %d folders in %s\n", files, double(total) / 1048576.0,
              kTopFolders * (kSubfolders + 1), qPrintable(c));

  vh::bench::Rounds bench;
  addFolderRounds(bench, c + "/Corpus", d);
  bench.run(rounds);
  bench.printTimes();
  printFolderRatios(bench);
  pendingFilesRound(args, rounds);
  std::printf("goal: each at most 1.0\n");
  vh::clearDriveTableOverride();
  return 0;
}
