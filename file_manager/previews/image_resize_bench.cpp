// "Alter si&ze of image files" beside ImageMagick: 200 generated
// 12-megapixel JPEG photos resized to 50 % and written at quality 80 by
// the resizing window's run (the routine its save button calls after the
// question), and by `mogrify -resize 50% -quality 80` into a folder of its
// own; the rounds interleave the two (common/testing/bench_rounds.h).
// Usage: image_resize_bench [--rounds N] [--files N]

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>

#include <cstdio>

#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/previews/image_alter_size.h"

namespace {

// A photo-like picture: gradients with detail, so the JPEG coder has work.
QImage photo(int seed) {
  QImage image(4000, 3000, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient g(0, 0, 4000, 3000);
  g.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 160, 220));
  g.setColorAt(1, QColor::fromHsv((seed * 91 + 120) % 360, 200, 90));
  p.fillRect(image.rect(), g);
  for (int i = 0; i < 400; ++i) {
    p.setPen(QColor::fromHsv((seed + i * 13) % 360, 180, 200));
    p.drawEllipse(QPoint((i * 997 + seed * 31) % 4000, (i * 613 + seed * 17) % 3000), 20 + i % 150, 10 + i % 90);
  }
  return image;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::requirePeer("mogrify", "imagemagick");
  int rounds = 5, files = 200;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args.at(i) == QLatin1String("--rounds")) rounds = std::max(5, args.at(i + 1).toInt());
    if (args.at(i) == QLatin1String("--files")) files = std::max(1, args.at(i + 1).toInt());
  }
  vh::bench::WorkFolder root(QDir::currentPath() + QStringLiteral("/image_resize_bench-XXXXXX"));
  const QString source = root.path() + QStringLiteral("/photos");
  const QString ours = root.path() + QStringLiteral("/ours");
  const QString peer = root.path() + QStringLiteral("/mogrify");
  for (const QString &f : {source, ours, peer}) QDir().mkpath(f);
  QStringList names;
  for (int i = 0; i < files; ++i) {
    const QString name = QStringLiteral("photo%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    photo(i).save(source + QLatin1Char('/') + name, "JPEG", 92);
    names << name;
  }
  std::printf("%d JPEG photos of 4000 x 3000 pixels in %s\n", files, qPrintable(source));

  vh::shelver::ShelverSettings settings;
  vh::shelver::frmImageAlterSize window(settings, source, {});
  window.optSizeType1->setChecked(true);
  window.lstPercentageSize->setCurrentItem(window.lstPercentageSize->findItems(QStringLiteral("50%"), Qt::MatchExactly).value(0));
  window.lstJPEGQuality->setCurrentItem(window.lstJPEGQuality->findItems(QStringLiteral("80%"), Qt::MatchExactly).value(0));
  window.lstExtensions->setCurrentRow(0);  // JPG
  window.setOutputFolder(ours);
  int written = 0;

  vh::bench::Rounds r;
  const QString oursName = QStringLiteral("resizing window's run");
  const QString peerName = QStringLiteral("mogrify -resize 50% -quality 80");
  QStringList mogrifyArgs{QStringLiteral("-path"), peer, QStringLiteral("-resize"), QStringLiteral("50%"),
                          QStringLiteral("-quality"), QStringLiteral("80")};
  mogrifyArgs += names;
  r.add(oursName, [&] { written = window.RunResize(); },
        [&] {
          // The list anew (written entries are marked and unchecked).
          window.FillImageList();
          window.CheckAll(true);
        });
  r.add(peerName, [&] { vh::bench::runQuietly(QStringLiteral("mogrify"), mogrifyArgs, source); });
  r.run(rounds);
  std::printf("\n%d files written by the run; %lld by mogrify\n", written,
              static_cast<long long>(QDir(peer).entryList(QDir::Files).size()));
  const QImage check(ours + QStringLiteral("/photo000.jpg"));
  // The first value of the first quantization table: libjpeg's table at
  // quality 80 starts at 6, so both sides are seen to write at 80.
  const auto firstQuantizer = [](const QString &path) {
    QFile f(path);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const qsizetype at = bytes.indexOf(QByteArray("\xFF\xDB", 2));
    return at < 0 || at + 5 >= bytes.size() ? -1 : int(uchar(bytes[at + 5]));
  };
  std::printf("ours: %d x %d, first quantizer %d; mogrify's %d\n", check.width(), check.height(),
              firstQuantizer(ours + QStringLiteral("/photo000.jpg")), firstQuantizer(peer + QStringLiteral("/photo000.jpg")));
  r.printTimes();
  r.printRatio(oursName, peerName);
  std::printf("ratio image_resize/mogrify %.2f\n", r.ratio(oursName, peerName));
  return 0;
}
