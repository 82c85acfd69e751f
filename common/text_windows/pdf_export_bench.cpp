// The PDF export of a 300-page text beside LibreOffice's conversion of the
// same RTF file (soffice --headless --convert-to pdf), both from the file
// on disk, interleaved over the rounds.  Prints "ratio pdf_export_bench x"
// (ours / LibreOffice, median over the rounds).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>

#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "common/text_windows/output_options.h"

namespace {

// About 300 pages of letter-size text: paragraphs of plain words, some
// bold and italic runs.
QByteArray generatedRtf() {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs24 ";
  const char *words[] = {"harbour", "quay", "boats", "evening", "tide", "market", "letters", "ferry", "bridge", "town"};
  unsigned seed = 7;
  for (int paragraph = 0; paragraph < 3500; ++paragraph) {
    for (int w = 0; w < 45; ++w) {
      seed = seed * 1103515245u + 12345u;
      const char *word = words[(seed >> 16) % 10];
      if (w == 7) rtf += "{\\b " + QByteArray(word) + "} ";
      else if (w == 21) rtf += "{\\i " + QByteArray(word) + "} ";
      else rtf += QByteArray(word) + ' ';
    }
    rtf += "\\par\n";
  }
  return rtf + '}';
}

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const QString soffice = vh::bench::requirePeer("soffice", "libreoffice-writer-nogui");
  vh::bench::WorkFolder dir;
  const QString source = dir.filePath(QStringLiteral("text.rtf"));
  {
    QFile f(source);
    if (!f.open(QIODevice::WriteOnly) || f.write(generatedRtf()) < 0) return 1;
  }
  const QString ours = dir.filePath(QStringLiteral("ours.pdf"));
  const QString profile = QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString();
  const QString peerFolder = dir.filePath(QStringLiteral("peer"));
  QDir().mkpath(peerFolder);
  int pages = 0;
  vh::bench::Rounds bench;
  bench.add(QStringLiteral("VH PDF export"), [&] {
    vh::TextControl text;
    text.load(source, 5);
    pages = text.currentPages();
    vh::WriteTextPdf(text, ours, {}, false);
  });
  bench.add(QStringLiteral("soffice --convert-to pdf"), [&] {
    vh::bench::runQuietly(soffice, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                                    QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                                    peerFolder, source});
  });
  bench.run(5);
  std::printf("a text of %d pages; our PDF %lld bytes, LibreOffice's %lld bytes\n", pages,
              QFileInfo(ours).size(), QFileInfo(peerFolder + QStringLiteral("/text.pdf")).size());
  bench.printTimes();
  bench.printRatio(QStringLiteral("VH PDF export"), QStringLiteral("soffice --convert-to pdf"));
  std::printf("ratio pdf_export_bench %.3f\n",
              bench.ratio(QStringLiteral("VH PDF export"), QStringLiteral("soffice --convert-to pdf")));
  return 0;
}
