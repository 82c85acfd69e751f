// The PDF preview of a long text: a generated RTF document of 300 pages
// (running header and footer, footnotes, a table a page) loaded in a text
// control, written as PDF and its last page shown (opened and rendered as
// the preview shows it), beside LibreOffice converting the same file to PDF
// (soffice --headless --convert-to pdf), in interleaved rounds.
// Arguments: the number of rounds (at least 5, default 5) and of pages
// (default 300).

#include <QApplication>
#include <QFile>
#include <QPdfDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "word_processor/main_window/test_bench_document.h"

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  const int pages = std::max(1, argc > 2 ? std::atoi(argv[2]) : 300);
  vh::bench::WorkFolder dir;
  const QString source = vh::scribe::test::writeBenchSource(dir.path(), pages);

  const auto runOffice = vh::scribe::test::officeConversion(source, dir.path(), QStringLiteral("pdf"));
  runOffice();  // its first start makes the profile

  const QString ours = QStringLiteral("VH_Scribe RTF to PDF, last page shown");
  const QString theirs = QStringLiteral("soffice --convert-to pdf");
  vh::bench::Rounds bench;
  bench.add(ours, [&] {
    vh::TextControl tx;
    if (!tx.load(source, 5)) std::exit(4);
    const QString pdf = dir.filePath(QStringLiteral("ours.pdf"));
    if (!tx.save(pdf, 12)) std::exit(5);
    QPdfDocument doc;
    if (doc.load(pdf) != QPdfDocument::Error::None || doc.pageCount() < 1) std::exit(6);
    const QSizeF size = doc.pagePointSize(doc.pageCount() - 1);
    if (doc.render(doc.pageCount() - 1, (size * 1.5).toSize()).isNull()) std::exit(7);
  });
  bench.add(theirs, runOffice);
  bench.run(rounds);
  bench.printTimes();
  bench.printRatio(ours, theirs);
  std::printf("ratio pdf_preview_vs_libreoffice %.3f\n", bench.ratio(ours, theirs));
  return 0;
}
