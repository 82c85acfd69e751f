// The export of a marked-up text to a word-processor document, as a user
// runs it, beside the same job done with pandoc.  The text is a generated
// RTF of about 300 pages with 5,000 tag pairs and 500 notes in guillemets.
// Ours: the export as the programs make it (the RTF read, its markup
// converted, the RTF copy written), then LibreOffice loading that RTF as a
// document.  The peer: pandoc making a DOCX of the same text written in its
// own markup (the same words, the same 5,000 formatted runs - bold, italic,
// underline, struck, raised, lowered and "Heading 2" spans - and the same
// 500 notes as footnotes), then LibreOffice loading that DOCX, since a
// pandoc user opens the DOCX in the word processor to get where the export
// leaves ours.  The export hands its RTF to Writer as a new document (soffice
// -n), which needs a window; the bench machine has LibreOffice without one,
// so on both sides the load is the same headless stand-in, LibreOffice
// loading the document and writing it as ODT (soffice --headless
// --convert-to odt): the same kind of document read and written on both
// sides.  Timed beside, with a ratio line of their own: the conversion
// alone (read, convert, write) against LibreOffice making a DOCX of the
// unconverted RTF (no footnotes, no formatting: less work than either).
// Interleaved rounds; argument: the number of rounds (at least 5).

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "word_processor/lists_and_settings/word_export.h"

namespace {

// As pandoc's markdown writes the same runs; a note is a footnote.
QString pandocRun(const QString &tag, const QString &word) {
  if (tag == QLatin1String("B")) return QStringLiteral("**") + word + QStringLiteral("**");
  if (tag == QLatin1String("I")) return QLatin1Char('*') + word + QLatin1Char('*');
  if (tag == QLatin1String("U")) return QLatin1Char('[') + word + QStringLiteral("]{.underline}");
  if (tag == QLatin1String("S")) return QStringLiteral("~~") + word + QStringLiteral("~~");
  if (tag == QLatin1String("SUP")) return QLatin1Char('^') + word + QLatin1Char('^');
  if (tag == QLatin1String("SUB")) return QLatin1Char('~') + word + QLatin1Char('~');
  return QLatin1Char('[') + word + QStringLiteral("]{custom-style=\"Heading 2\"}");
}

QString makeText(bool forPandoc = false) {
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
        text += forPandoc ? pandocRun(tag, word)
                          : QString(QLatin1Char('<') + tag + QLatin1Char('>') + word + QStringLiteral("</") + tag + QLatin1Char('>'));
        ++pairs;
      } else if (notes < 500 && w == 30 && paragraph % 3 == 0) {
        text += forPandoc ? QString(QStringLiteral("^[a note on ") + word + QLatin1Char(']'))
                          : QString(QStringLiteral("\u00aba note on ") + word + QStringLiteral("\u00bb"));
        ++notes;
      } else {
        text += word;
      }
      text += QLatin1Char(' ');
    }
    text += QLatin1String(forPandoc ? "\n\n" : "\n");
  }
  return text;
}

// LibreOffice loading `file` and writing it as `format` into `folder`.  The
// office ends well even when it could not load the file: only the document
// it wrote tells a load that was done.
bool officeConvert(const QString &office, const QString &format, const QString &file, const QString &folder) {
  const QString out = QDir(folder).filePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') + format);
  QFile::remove(out);
  QDir().mkpath(folder);
  QProcess p;
  p.start(office, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"),
                   folder, file});
  return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
         QFileInfo(out).size() > 0;
}

}  // namespace

int main(int argc, char *argv[]) {
  // Run where no screen is, as the other benchmarks are.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  const QString office = vh::officeProgram();
  if (office.isEmpty()) vh::bench::missingPeer("soffice (LibreOffice)", "libreoffice-writer-nogui");
  const QString pandoc = vh::bench::requirePeer("pandoc", "pandoc");
  vh::bench::WorkFolder dir;
  const QString markdown = dir.filePath(QStringLiteral("source.md"));
  {
    QFile f(markdown);
    if (!f.open(QIODevice::WriteOnly) || f.write(makeText(true).toUtf8()) < 0 || !f.flush()) return 4;
  }
  const QString source = dir.filePath(QStringLiteral("source.rtf"));
  {
    QTextDocument doc;
    doc.setPlainText(makeText());
    if (!vh::saveTextDocument(source, vh::textformat::Rtf, doc, {}).ok) return 4;
  }
  const QString ours = QStringLiteral("export + soffice loads the RTF"),
                convert = QStringLiteral("conversion to RTF"),
                office_ = QStringLiteral("soffice --convert-to docx"),
                peer = QStringLiteral("pandoc -t docx + soffice loads the DOCX");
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
  const QString loaded = QStringLiteral("odt");
  bench.add(ours, [&] {
    conversion();
    if (!officeConvert(office, loaded, converted, dir.filePath(QStringLiteral("ours/loaded")))) std::exit(8);
  });
  bench.add(convert, conversion);
  bench.add(office_, [&] {
    if (!officeConvert(office, QStringLiteral("docx"), source, dir.filePath(QStringLiteral("unconverted"))))
      std::exit(9);
  });
  const QString docx = dir.filePath(QStringLiteral("peer/source.docx"));
  bench.add(peer, [&] {
    QFile::remove(docx);
    QProcess p;
    p.start(pandoc, {QStringLiteral("-f"), QStringLiteral("markdown"), QStringLiteral("-t"), QStringLiteral("docx"),
                     QStringLiteral("-o"), docx, markdown});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) std::exit(11);
    if (!officeConvert(office, loaded, docx, dir.filePath(QStringLiteral("peer/loaded")))) std::exit(12);
  });
  bench.run(rounds);
  bench.printTimes();
  bench.printRatio(ours, peer);
  bench.printRatio(convert, office_);
  std::printf("ratio word_export_bench %.3f\n", bench.ratio(ours, peer));
  std::printf("ratio word_export_conversion_bench %.3f\n", bench.ratio(convert, office_));
  return 0;
}
