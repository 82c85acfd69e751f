// Generated 8,000 x 6,000 JPEG and PNG pictures opened in VH_Pagewright's
// picture window fitted to 1,600 x 1,000, beside djpeg -scale 1/4 (JPEG)
// and ImageMagick's convert -resize 1600x1000 (PNG) on the same files, in
// one run with the rounds interleaved: 15 rounds of the JPEG pair (a job
// of under 100 ms, where five rounds gave a median of start-up noise), then
// 5 of the PNG pair.  Both JPEG sides decode at one quarter, 2000 x 1500;
// ours then scales that to the 1333 x 1000 shown, on one thread as djpeg:
// the ratios are of wall time, the -cpu line of processor time.
//
//   ./vh bench picture_window_bench [--ours N]
//
// --ours N: our JPEG side alone, N times after one warming open, for a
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
#include "html_editor/frame/picture_window.h"

namespace {

QImage photo() {
  QImage image(8000, 6000, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient g(0, 0, image.width(), image.height());
  g.setColorAt(0, QColor(40, 110, 170));
  g.setColorAt(1, QColor(220, 180, 120));
  p.fillRect(image.rect(), g);
  for (int i = 0; i < 90; ++i) {
    p.setBrush(QColor::fromHsv((i * 53) % 360, 150, 70 + (i * 17) % 180));
    p.setPen(Qt::NoPen);
    p.drawEllipse((i * 977) % image.width(), (i * 631) % image.height(), 300 + (i * 71) % 1600, 200 + (i * 53) % 1200);
  }
  return image;
}

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const auto arguments = vh::bench::parseOursArguments(app.arguments(), false, "picture_window_bench [--ours N]");
  if (!arguments) return 2;
  // --ours runs our side alone, for a profiler: no peer then.
  const QString djpeg = arguments->ours ? QString() : vh::bench::requirePeer("djpeg", "libjpeg-turbo-progs");
  const QString convert = arguments->ours ? QString() : vh::bench::requirePeer("convert", "imagemagick");
  vh::bench::WorkFolder scratch;
  const QString jpeg = scratch.filePath(QStringLiteral("field.jpg")), png = scratch.filePath(QStringLiteral("field.png"));
  {
    const QImage image = photo();
    QImageWriter j(jpeg, "jpeg");
    j.setQuality(90);
    QImageWriter n(png, "png");
    if (!j.write(image) || !n.write(image)) {
      std::fprintf(stderr, "cannot write the pictures in %s\n", qPrintable(scratch.path()));
      return 1;
    }
  }
  QWidget main;
  vh::Host::current().setMainWindow(&main);
  // The window opens at the main window's size; the main window is sized so
  // that the picture itself gets 1,600 x 1,000 pixels from the start, as a
  // window that opens at its size and stays there.
  {
    main.resize(1600, 1000);
    vh::pagewright::frmViewImage empty(QString{});
    // Not shown yet: its picture will get the area inside its frame.
    const QSize port = empty.imgPicture->contentsRect().size();
    main.resize(1600 + 1600 - port.width(), 1000 + 1000 - port.height());
  }
  int shown = 0;
  vh::pagewright::frmViewImage::setRunner([&](vh::pagewright::frmViewImage &w) {
    w.show();
    QApplication::processEvents();
    const QSize port = w.imgPicture->viewport()->size();
    if (port != QSize(1600, 1000)) std::fprintf(stderr, "the picture got %d x %d\n", port.width(), port.height());
    const QImage drawn = w.imgPicture->shownPicture();
    if (!drawn.isNull() && drawn.width() <= 1600 && drawn.height() <= 1000) ++shown;
    w.close();
  });
  const auto open = [](const QString &file) { return [file] { vh::pagewright::frmViewImage::showModal(file); }; };
  const auto run = [](const QString &program, const QStringList &arguments) {
    return [program, arguments] {
      QProcess p;
      p.start(program, arguments);
      p.waitForFinished(-1);
    };
  };
  // Warms the file cache for every side.
  open(jpeg)();
  // --ours N opens the JPEG N times more and nothing else, for a profiler.
  if (const int times = arguments->ours) {
    for (int i = 0; i < times; ++i) open(jpeg)();
    std::printf("opened %d times, shown %d\n", times, shown);
    return 0;
  }
  open(png)();
  vh::bench::Rounds rounds, pngRounds;
  const QString mineJpeg = QStringLiteral("picture window, JPEG opened and fitted");
  const QString mineHpng = QStringLiteral("picture window, PNG opened and fitted");
  const QString theirJpeg = QStringLiteral("djpeg -scale 1/4 -outfile /dev/null");
  const QString theirPng = QStringLiteral("convert -resize 1600x1000 null:");
  rounds.add(mineJpeg, open(jpeg));
  rounds.add(theirJpeg, run(djpeg, {QStringLiteral("-scale"), QStringLiteral("1/4"), QStringLiteral("-outfile"),
                                    QStringLiteral("/dev/null"), jpeg}));
  pngRounds.add(mineHpng, open(png));
  pngRounds.add(theirPng, run(convert, {png, QStringLiteral("-resize"), QStringLiteral("1600x1000"), QStringLiteral("null:")}));
  rounds.run(15);
  rounds.printTimes();
  rounds.printRatio(mineJpeg, theirJpeg);
  pngRounds.run(5);
  pngRounds.printTimes();
  pngRounds.printRatio(mineHpng, theirPng);
  std::printf("fitted pictures shown: %d\n", shown);
  std::printf("ratio picture_window_jpeg_vs_djpeg %.3f\n", rounds.ratio(mineJpeg, theirJpeg));
  std::printf("ratio picture_window_jpeg_vs_djpeg-cpu %.3f\n", rounds.cpuRatio(mineJpeg, theirJpeg));
  std::printf("ratio picture_window_png_vs_convert %.3f\n", pngRounds.ratio(mineHpng, theirPng));
  vh::pagewright::frmViewImage::setRunner({});
  vh::Host::current().setMainWindow(nullptr);
  return 0;
}
