// The two-drive display's long runs beside the system's own tools, in at
// least five interleaved rounds (each round starting one side further on),
// each ratio the median of the ratios within the rounds:
// - the pane copy: 20,000 files (about 500 MB, none empty) of one folder
//   copied by the copy run the panes use, beside `cp` of the same files;
//   the target is emptied outside the timing;
// - a tile page: twelve 24-megapixel JPEGs made into tiles the way the
//   tile view fills its page, beside ImageMagick's `convert -thumbnail` of
//   each to the same size;
// - the branch scan: "Files in tree branch" lists a tree of 100,000 files
//   (--branch-files N) through its own window's scan, rows shown as it
//   goes, beside `find -type f` over the same tree.
// --branch-only runs the branch scan and its peer alone, without making the
// copy's 500 MB and the photographs.
// Usage: two_drive_bench [--rounds N] [--files N] [--megabytes N] [--branch-files N] [--branch-only]

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStorageInfo>
#include <cstdio>
#include <memory>

#include "common/file_dialogs/copy_move.h"
#include "common/file_dialogs/tile_preview.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_text_tree.h"
#include "common/testing/bench_work_folder.h"
#include "common/testing/environment_override.h"
#include "file_manager/two_drive/branch_files_window.h"

namespace {

// Files of one folder, of lengths round the average, none empty.
qint64 writeFlatFolder(const QString &folder, int files, int megabytes) {
  QDir().mkpath(folder);
  const qint64 average = qint64(megabytes) * 1024 * 1024 / files;
  QByteArray block(int(average * 2 + 1), 'x');
  for (int i = 0; i < block.size(); i += 61) block[i] = '\n';
  qint64 total = 0;
  for (int i = 0; i < files; ++i) {
    const qint64 length = 1 + (average / 2) + (qint64(i) * 7919) % average;
    QFile f(folder + QStringLiteral("/text%1.txt").arg(i, 5, 10, QLatin1Char('0')));
    if (!f.open(QIODevice::WriteOnly)) continue;
    f.write(block.constData(), length);
    total += length;
  }
  return total;
}

// A photograph-like picture: gradients and shapes that JPEG does not
// squeeze to nothing.
void writePhoto(const QString &path, int seed) {
  QImage image(6000, 4000, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      line[x] = qRgb((x * 255 / 6000 + seed * 20) & 0xFF, (y * 255 / 4000) & 0xFF, ((x ^ y) + seed) & 0xFF);
  }
  QPainter p(&image);
  for (int i = 0; i < 40; ++i) {
    p.setBrush(QColor::fromHsv((i * 37 + seed * 11) % 360, 200, 220));
    p.drawEllipse((i * 613) % 5600, (i * 389) % 3600, 400 + i * 10, 300 + i * 7);
  }
  p.end();
  image.save(path, "JPEG", 90);
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::requirePeers({{"cp", "coreutils"}, {"sync", "coreutils"}, {"convert", "imagemagick"}, {"find", "findutils"}});
  const auto [rounds, files, megabytes] = vh::bench::treeBenchArgs(app.arguments());
  const QStringList args = app.arguments();
  const qsizetype branchAt = args.indexOf(QStringLiteral("--branch-files"));
  const int branchFiles = branchAt > 0 && branchAt + 1 < args.size() ? std::max(1, args.at(branchAt + 1).toInt()) : 100000;
  const bool branchOnly = args.contains(QStringLiteral("--branch-only"));
  vh::bench::WorkFolder root;
  vh::test::EnvironmentOverride environment;
  environment.set("XDG_DATA_HOME", (root.path() + "/home").toUtf8());
  vh::bench::Rounds bench;

  // What the copy and the tile page work on, kept for the whole run.
  const QString source = root.path() + "/top", target = root.path() + "/bottom";
  const QString photos = root.path() + "/photos", thumbs = root.path() + "/thumbs";
  vh::CopyMoveJob job;
  QStringList pictures;
  // A tile of a 1280 x 1024 screen's tile view.
  const QSize tile(300, 225);
  const auto emptyTarget = [&] {
    vh::bench::requireRemoved(target);
    QDir().mkpath(target);
    vh::bench::runQuietly(QStringLiteral("sync"), {});
  };
  if (!branchOnly) {
    // --- The pane copy ---
    const qint64 total = writeFlatFolder(source, files, megabytes);
    std::printf("%d files, %.0f MB in %s\n", files, double(total) / 1048576.0, qPrintable(source));
    job.mode = 1;
    job.sourceFolder = source;
    job.targetFolder = target;
    job.names = QDir(source).entryList(QDir::Files, QDir::Name);
    bench.add(
        QStringLiteral("pane copy"),
        [&] {
          const QStorageInfo storage(target);
          job.totalSpace = storage.bytesTotal();
          job.freeSpace = storage.bytesAvailable();
          vh::CopyMoveCallbacks cb;
          cb.keepGoing = [] { return true; };
          const vh::CopyMoveOutcome o = vh::runCopyMove(job, cb);
          if (o.written != job.names.size())
            std::printf("pane copy: %d of %lld written\n", o.written, qint64(job.names.size()));
        },
        emptyTarget);
    // cp keeps the times too, as the copy run does.
    bench.add(
        QStringLiteral("cp"),
        [&] { vh::bench::runQuietly(QStringLiteral("cp"), {"-r", "--preserve=timestamps", source + "/.", target}); },
        emptyTarget);

    // --- A tile page ---
    QDir().mkpath(photos);
    QDir().mkpath(thumbs);
    for (int i = 0; i < vh::kTilesPerPage; ++i) {
      pictures << photos + QStringLiteral("/photo%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
      writePhoto(pictures.last(), i);
    }
    bench.add(QStringLiteral("tile page"), [&] {
      for (const QString &p : pictures) {
        const QPixmap shown = QPixmap::fromImage(vh::fittedPicture(p, tile));
        if (shown.isNull()) std::printf("tile page: %s not shown\n", qPrintable(p));
      }
    });
    bench.add(QStringLiteral("convert -thumbnail"), [&] {
      for (const QString &p : pictures)
        vh::bench::runQuietly(QStringLiteral("convert"),
                              {p, QStringLiteral("-thumbnail"), QStringLiteral("%1x%2").arg(tile.width()).arg(tile.height()),
                               thumbs + "/" + QFileInfo(p).fileName()});
    });
  }

  // --- The branch scan ---
  const QString branch = root.path() + "/branch";
  // Small files: the scan's work is the walk and the rows, not the bytes.
  vh::bench::writeTextTree(branch, branchFiles, std::max(1, branchFiles / 10000));
  std::printf("branch scan: %d files below %s\n", branchFiles, qPrintable(branch));
  qint64 listed = 0;
  std::unique_ptr<vh::shelver::frmBranchFiles> window;
  // The window opens before the timing; F8's scan is timed.
  bench.add(
      QStringLiteral("branch files scan"),
      [&] {
        window->ScanBranch();
        listed = window->model->rowCount();
      },
      [&] {
        vh::shelver::BranchFilesServices services;
        services.topFolder = branch + "/Corpus";
        window.reset();
        window = std::make_unique<vh::shelver::frmBranchFiles>(services);
      });
  bench.add(QStringLiteral("find -type f"),
            [&] { vh::bench::runQuietly(QStringLiteral("find"), {branch + "/Corpus", "-type", "f"}); });

  bench.run(rounds);
  window.reset();
  bench.printTimes();
  if (listed != branchFiles) std::printf("branch scan listed %lld of %d files\n", listed, branchFiles);
  if (!branchOnly) {
    bench.printRatio(QStringLiteral("pane copy"), QStringLiteral("cp"));
    bench.printRatio(QStringLiteral("tile page"), QStringLiteral("convert -thumbnail"));
  }
  bench.printRatio(QStringLiteral("branch files scan"), QStringLiteral("find -type f"));
  std::printf("goals: pane copy at most 1.25 x cp, tile page no slower than convert, branch scan no slower than find\n");
  if (!branchOnly) {
    std::printf("ratio pane-copy/cp %.2f\n", bench.ratio(QStringLiteral("pane copy"), QStringLiteral("cp")));
    std::printf("ratio tile-page/convert %.2f\n",
                bench.ratio(QStringLiteral("tile page"), QStringLiteral("convert -thumbnail")));
  }
  std::printf("ratio branch-scan/find %.2f\n", bench.ratio(QStringLiteral("branch files scan"), QStringLiteral("find -type f")));
  return 0;
}
