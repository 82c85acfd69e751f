// A 40-megapixel photo opened in VH_Grower's image window and fitted to
// it (F12), side by side in one run (7 rounds, interleaved), beside djpeg
// decoding the same file at one quarter of its size.  Both decode at one
// quarter, 1936 x 1291: the smallest of libjpeg's scales that still fills
// the window's 1,200 x 800 without enlarging (one eighth, 968 x 645, would
// not); ours then scales that to the window and shows it, on one thread
// as djpeg: the ratio is of wall time, the -cpu line of processor time.
//
//   ./vh bench image_window_bench [file.jpg] [--ours N]
//
// --ours N: our side alone, N times after one warming open, for a
// profiler; no peer is run or needed, no ratio printed.

#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

#include "common/core/host.h"
#include "common/platform/widgets/image_view.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "dataset_maker/grower_globals.h"
#include "dataset_maker/viewer_windows.h"

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const auto arguments =
      vh::bench::parseOursArguments(app.arguments(), true, "image_window_bench [file.jpg] [--ours N]");
  if (!arguments) return 2;
  // --ours runs our side alone, for a profiler: no peer then.
  const QString djpeg = arguments->ours ? QString() : vh::bench::requirePeer("djpeg", "libjpeg-turbo-progs");
  vh::bench::WorkFolder scratch;
  const bool given = !arguments->file.isEmpty();
  QString file = given ? arguments->file : scratch.filePath(QStringLiteral("harbour.jpg"));
  if (!given) {
    // 7744 x 5164: 40 megapixels of gradients and shapes, as a photo compresses.
    QImage photo(7744, 5164, QImage::Format_RGB32);
    QPainter p(&photo);
    QLinearGradient g(0, 0, photo.width(), photo.height());
    g.setColorAt(0, QColor(60, 120, 190));
    g.setColorAt(1, QColor(230, 190, 110));
    p.fillRect(photo.rect(), g);
    for (int i = 0; i < 80; ++i) {
      p.setBrush(QColor::fromHsv((i * 47) % 360, 140, 80 + (i * 13) % 170));
      p.setPen(Qt::NoPen);
      p.drawEllipse((i * 977) % photo.width(), (i * 631) % photo.height(), 300 + (i * 71) % 1500, 200 + (i * 53) % 1100);
    }
    p.end();
    QImageWriter writer(file, "jpeg");
    writer.setQuality(90);
    if (!writer.write(photo)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  QWidget main;
  main.resize(1280, 860);
  vh::Host::current().setMainWindow(&main);
  int shown = 0;
  vh::grower::frmViewImage::setRunner([&](vh::grower::frmViewImage &w) {
    w.resize(1200, 800);
    w.show();
    w.mnuToggleStretch->trigger();
    if (!w.ImageKit1->shownPicture().isNull()) ++shown;
    w.close();
  });
  auto open = [&] {
    vh::grower::globals().ViewFileName = file;
    vh::grower::frmViewImage::showModal(&main);
  };
  auto peer = [&] {
    QProcess p;
    p.start(djpeg, {QStringLiteral("-scale"), QStringLiteral("1/4"), QStringLiteral("-outfile"), QStringLiteral("/dev/null"), file});
    p.waitForFinished(-1);
  };
  open();  // warms the file cache for both
  // --ours N opens it N times more and nothing else, for a profiler.
  if (const int times = arguments->ours) {
    for (int i = 0; i < times; ++i) open();
    std::printf("opened %d times, shown %d\n", times, shown);
    return 0;
  }
  vh::bench::Rounds rounds;
  const QString mine = QStringLiteral("image window, opened and fitted");
  const QString theirs = QStringLiteral("djpeg -scale 1/4 -outfile /dev/null");
  rounds.add(mine, open);
  rounds.add(theirs, peer);
  rounds.run(7);
  rounds.printTimes();
  rounds.printRatio(mine, theirs);
  std::printf("shown pictures: %d\n", shown);
  std::printf("ratio image_window_vs_djpeg %.3f\n", rounds.ratio(mine, theirs));
  std::printf("ratio image_window_vs_djpeg-cpu %.3f\n", rounds.cpuRatio(mine, theirs));
  vh::grower::frmViewImage::setRunner({});
  vh::Host::current().setMainWindow(nullptr);
  return 0;
}
