// Stepping with Next through a folder of 100 photos of 24 megapixels, each
// shown fitted to the window, beside djpeg decoding the same files at the
// same quarter scale (-scale 1/4) to /dev/null, side by side in one run
// (5 rounds, interleaved).  The viewer asks the decoder for the fitted
// size, about 1,260 x 840 here, which the JPEG decoder reaches by decoding
// at a quarter scale, as djpeg does, and then scaling down.
//
//   ./vh bench pixelglance_bench [folder]
// A folder given is used as it is; without one the photos are made in a
// temporary folder first.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cstdio>

#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/image_view.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "media_viewers/image_viewer/viewer_globals.h"
#include "media_viewers/image_viewer/viewer_host.h"
#include "media_viewers/image_viewer/viewer_window.h"

namespace {

constexpr int kPhotos = 100;
constexpr int kWidth = 6000, kHeight = 4000;

// A photo-like picture: soft gradients, shapes and grain, a little
// different in each file.
QImage makePhoto(int seed) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient sky(0, 0, kWidth, kHeight);
  sky.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 120, 230));
  sky.setColorAt(1, QColor::fromHsv((seed * 37 + 140) % 360, 160, 90));
  p.fillRect(image.rect(), sky);
  QRandomGenerator random(quint32(seed + 1));
  for (int i = 0; i < 60; ++i) {
    p.setBrush(QColor::fromHsv(random.bounded(360), random.bounded(256), random.bounded(256)));
    p.setPen(Qt::NoPen);
    p.drawEllipse(random.bounded(kWidth), random.bounded(kHeight), 200 + random.bounded(1200), 200 + random.bounded(900));
  }
  p.end();
  for (int y = 0; y < kHeight; y += 1) {
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < kWidth; x += 3) {
      const int grain = int(random.bounded(17)) - 8;
      const QRgb c = line[x];
      line[x] = qRgb(std::clamp(qRed(c) + grain, 0, 255), std::clamp(qGreen(c) + grain, 0, 255),
                     std::clamp(qBlue(c) + grain, 0, 255));
    }
  }
  return image;
}

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString djpeg = vh::bench::requirePeer("djpeg", "libjpeg-turbo-progs");
  vh::bench::WorkFolder scratch;
  QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path() + QStringLiteral("/photos");
  QStringList files;
  if (argc <= 1) {
    QDir().mkpath(folder);
    std::printf("making %d photos of %d x %d ...\n", kPhotos, kWidth, kHeight);
    std::fflush(stdout);
    for (int i = 0; i < kPhotos; ++i) {
      const QString file = folder + QStringLiteral("/photo_") + QString::number(i).rightJustified(3, QLatin1Char('0')) +
                           QStringLiteral(".jpg");
      QImageWriter writer(file, "jpeg");
      writer.setQuality(90);
      if (!writer.write(makePhoto(i))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
      }
    }
  }
  for (const QString &n : QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
    files << folder + QLatin1Char('/') + n;
  std::printf("%lld photos in %s\n", qlonglong(files.size()), qPrintable(folder));

  // The viewer as a user starts it, fitting every picture to its window.
  vh::bench::WorkFolder programFolder;
  vh::setProgramFolderOverride(programFolder.path());
  vh::pixelglance::ViewerHost host;
  vh::Host::install(&host);
  QFile settings(programFolder.filePath(QStringLiteral("PixelGlance.ini")));
  settings.open(QIODevice::WriteOnly);
  for (int l = 1; l <= 34; ++l) settings.write(l == 34 ? "1\r\n" : l == 19 ? "1\r\n" : "\r\n");
  settings.close();
  vh::pixelglance::frmViewImage window;
  host.setMainWindow(&window);
  window.resize(1280, 860);
  window.show();
  int shown = 0;
  auto walk = [&] {
    window.startUp(files.first());
    window.ImageKit1->shownPicture();
    for (int i = 1; i < files.size(); ++i) {
      window.GoNext();
      // What the screen shows of it: the picture decoded at its fitted size.
      if (!window.ImageKit1->shownPicture().isNull()) ++shown;
    }
  };
  auto peer = [&] {
    for (const QString &f : files) {
      QProcess p;
      p.start(djpeg, {QStringLiteral("-scale"), QStringLiteral("1/4"), QStringLiteral("-outfile"), QStringLiteral("/dev/null"), f});
      p.waitForFinished(-1);
    }
  };
  walk();  // warms the file cache for both
  vh::bench::Rounds rounds;
  rounds.add(QStringLiteral("PixelGlance Next, fitted"), walk);
  rounds.add(QStringLiteral("djpeg -scale 1/4"), peer);
  rounds.run(5);
  rounds.printTimes();
  rounds.printRatio(QStringLiteral("PixelGlance Next, fitted"), QStringLiteral("djpeg -scale 1/4"));
  std::printf("shown pictures: %d\n", shown);
  std::printf("ratio pixelglance_next_vs_djpeg %.3f\n",
              rounds.ratio(QStringLiteral("PixelGlance Next, fitted"), QStringLiteral("djpeg -scale 1/4")));
  window.close();
  vh::Host::install(nullptr);
  return 0;
}
