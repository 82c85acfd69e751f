// The export of a marked-up text to a word-processor document: a generated
// RTF of about 300 pages with 5,000 tag pairs and 500 notes in guillemets
// read, its markup converted, written as RTF and made a DOCX by
// LibreOffice, beside LibreOffice making a DOCX of the same RTF alone, in
// interleaved rounds.  The conversion alone (read, convert, write) is
// measured beside LibreOffice as well.  Arguments: the number of rounds
// (at least 5).

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/testing/bench_rounds.h"
#include "word_processor/lists_and_settings/word_export.h"

namespace {

QString makeText() {
  static const char *words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "corpus", "text", "word", "line"};
  static const char *tags[] = {"B", "I", "U", "S", "SUP", "SUB", "H2"};
  QString text;
  int pairs = 0, notes = 0;
  // About 3,000 characters a page.
  for (int paragraph = 0; text.size() < 900'000; ++paragraph) {
    for (int w = 0; w < 60; ++w) {
      const QString word = QLatin1String(words[(paragraph + w) % 9]);
      if (pairs < 5000 && w % 12 == 3) {
        const QString tag = QLatin1String(tags[pairs % 7]);
        text += QLatin1Char('<') + tag + QLatin1Char('>') + word + QStringLiteral("</") + tag + QLatin1Char('>');
        ++pairs;
      } else if (notes < 500 && w == 30 && paragraph % 3 == 0) {
        text += QStringLiteral("\u00aba note on ") + word + QStringLiteral("\u00bb");
        ++notes;
      } else {
        text += word;
      }
      text += QLatin1Char(' ');
    }
    text += QStringLiteral("\n");
  }
  return text;
}

bool officeToDocx(const QString &office, const QString &rtf, const QString &folder) {
  QProcess p;
  p.start(office, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("docx"),
                   QStringLiteral("--outdir"), folder, rtf});
  return p.waitForFinished(600000) && p.exitCode() == 0;
}

}  // namespace

int main(int argc, char *argv[]) {
  QGuiApplication app(argc, argv);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  const QString office = vh::officeProgram();
  if (office.isEmpty()) {
    std::fprintf(stderr, "LibreOffice (soffice) is not installed\n");
    return 3;
  }
  QTemporaryDir dir;
  const QString source = dir.filePath(QStringLiteral("source.rtf"));
  {
    QTextDocument doc;
    doc.setPlainText(makeText());
    if (!vh::saveTextDocument(source, vh::textformat::Rtf, doc, {}).ok) return 4;
  }
  const QString ours = QStringLiteral("export to DOCX"), convert = QStringLiteral("conversion to RTF"),
                peer = QStringLiteral("soffice --convert-to docx");
  QDir().mkpath(dir.filePath(QStringLiteral("ours")));
  QDir().mkpath(dir.filePath(QStringLiteral("peer")));
  const QString converted = dir.filePath(QStringLiteral("ours/source.rtf"));
  auto conversion = [&] {
    QTextDocument doc;
    if (!vh::loadTextDocument(source, vh::textformat::Rtf, &doc).ok) std::exit(5);
    vh::scribe::WordExportOptions o;
    o.removeTocMarkers = true;
    const vh::scribe::WordExportCounts c = vh::scribe::ConvertMarkupForExport(doc, o);
    if (c.footnotes != 500 || c.tagPairs + c.headings != 5000) std::exit(6);
    if (!vh::saveTextDocument(converted, vh::textformat::Rtf, doc, {}).ok) std::exit(7);
  };
  if (qEnvironmentVariableIsSet("WORD_EXPORT_BENCH_PARTS")) {
    for (int i = 0; i < 3; ++i) {
      QElapsedTimer t;
      t.start();
      QTextDocument doc;
      if (!vh::loadTextDocument(source, vh::textformat::Rtf, &doc).ok) return 5;
      const qint64 loaded = t.nsecsElapsed();
      std::unique_ptr<QTextDocument> copy(doc.clone());
      const qint64 cloned = t.nsecsElapsed();
      vh::scribe::WordExportOptions o;
      o.removeTocMarkers = true;
      vh::scribe::ConvertMarkupForExport(*copy, o);
      const qint64 converted_ = t.nsecsElapsed();
      if (!vh::saveTextDocument(converted, vh::textformat::Rtf, *copy, {}).ok) return 7;
      const qint64 saved = t.nsecsElapsed();
      std::printf("load %.1f  clone %.1f  convert %.1f  save %.1f ms\n", loaded / 1e6, (cloned - loaded) / 1e6,
                  (converted_ - cloned) / 1e6, (saved - converted_) / 1e6);
    }
    return 0;
  }
  // WORD_EXPORT_BENCH_KEEP=<folder>: the source and the converted RTF are
  // left there to compare, and no rounds are run.
  if (const QString keep = qEnvironmentVariable("WORD_EXPORT_BENCH_KEEP"); !keep.isEmpty()) {
    conversion();
    QDir().mkpath(keep);
    QFile::remove(keep + QStringLiteral("/source.rtf"));
    QFile::remove(keep + QStringLiteral("/converted.rtf"));
    return QFile::copy(source, keep + QStringLiteral("/source.rtf")) &&
                   QFile::copy(converted, keep + QStringLiteral("/converted.rtf"))
               ? 0
               : 10;
  }
  vh::bench::Rounds bench;
  bench.add(ours, [&] {
    conversion();
    if (!officeToDocx(office, converted, dir.filePath(QStringLiteral("ours")))) std::exit(8);
  });
  bench.add(convert, conversion);
  bench.add(peer, [&] {
    if (!officeToDocx(office, source, dir.filePath(QStringLiteral("peer")))) std::exit(9);
  });
  bench.run(rounds);
  bench.printTimes();
  bench.printRatio(ours, peer);
  bench.printRatio(convert, peer);
  std::printf("ratio word_export_bench %.3f\n", bench.ratio(ours, peer));
  std::printf("ratio word_export_conversion_bench %.3f\n", bench.ratio(convert, peer));
  return 0;
}
