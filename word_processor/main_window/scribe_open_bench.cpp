// Opens a generated RTF document of about 10 MB (2,000 pages, each with a
// running header, a table, a footnote and a page break) in a text control
// in page view and saves it as RTF, beside LibreOffice doing the same
// (soffice --headless --convert-to rtf), side by side in interleaved
// rounds.  Arguments: the number of rounds (at least 5, default 5) and the
// number of pages (default 2,000).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "word_processor/main_window/test_bench_document.h"


int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  const int pages = std::max(1, argc > 2 ? std::atoi(argv[2]) : 2000);
  vh::bench::WorkFolder dir;
  const QString source = vh::scribe::test::writeBenchSource(dir.path(), pages);

  const auto runOffice = vh::scribe::test::officeConversion(source, dir.path(), QStringLiteral("rtf"));
  runOffice();  // its first start makes the profile

  vh::bench::Rounds bench;
  bench.add(QStringLiteral("VH_Scribe open in page view + save"), [&] {
    vh::TextControl tx;
    tx.resize(1000, 800);
    tx.setViewMode(vh::TextControl::PageView);
    if (!tx.load(source, 5)) std::exit(4);
    tx.show();
    QApplication::processEvents();
    // The whole document laid out in pages, not only what is on show.
    if (tx.document()->pageCount() < 1) std::exit(6);
    if (!tx.save(dir.filePath(QStringLiteral("ours.rtf")), 5)) std::exit(5);
  });
  bench.add(QStringLiteral("soffice --convert-to rtf"), runOffice);
  bench.run(rounds);
  bench.printTimes();
  bench.printRatio(QStringLiteral("VH_Scribe open in page view + save"), QStringLiteral("soffice --convert-to rtf"));
  std::printf("ratio scribe_open_vs_libreoffice %.3f\n",
              bench.ratio(QStringLiteral("VH_Scribe open in page view + save"), QStringLiteral("soffice --convert-to rtf")));
  return 0;
}
