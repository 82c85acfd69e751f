// The conversion of files to text beside the system's own tools, measured
// side by side in interleaved rounds (common/testing/bench_rounds.h):
//   - one XML file (200 MB by default) to text: ours reads it, strips the
//     markup, decodes the entities and writes the text beside it, as
//     "From XML to ASCII" does; the peer is
//     `xmllint --xpath 'string(/)'` on the same file;
//   - 2,000 generated HTML files (about 100 MB) to text: ours loads each
//     as HTML and saves it as plain text as the window does (the message
//     loop run between files, the saves made durable in batches, each file
//     counted once its batch is on the disk); the peer is one
//     `soffice --headless --convert-to txt` run over the same files, with
//     a profile of its own made before the rounds.
// Each part prints its times and a `ratio xml_to_text` or `ratio
// html_to_text` line (ours / peer; goal 1.0 or less; the lines had no name
// before).  Both peers are needed, soffice too though the XML pair does not
// run it: a run gives both ratios or none, so an office that is missing (or
// converts nothing in its untimed first runs, made ready before the XML
// pair for that reason) never passes for a run with one ratio less.  Without
// either peer the benchmark says which package is missing and ends with
// status 2 before it times anything.
// Usage: file_conversion_bench [--rounds N] [--xml-mb N] [--html-files N] [--html-kb N]

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/positional_settings.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "corpus/file_interface/file_conversion.h"

namespace {

using vh::bench::runQuietly;

QByteArray xmlRecord(int i) {
  return "  <entry id=\"" + QByteArray::number(i) + "\"><title>Entry &amp; title " + QByteArray::number(i) +
         "</title><!-- note --><body>Some text &lt;here&gt; with &#233;t&#xE9; and "
         "<![CDATA[raw < text]]> to be kept.</body></entry>\n";
}

void writeXml(const QString &path, qint64 bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<corpus>\n");
  for (int i = 0; f.size() < bytes; ++i) f.write(xmlRecord(i));
  f.write("</corpus>\n");
}

void writeHtmlFiles(const QString &folder, int files, int kilobytes) {
  QDir().mkpath(folder);
  for (int n = 0; n < files; ++n) {
    QByteArray page = "<html><head><title>Page " + QByteArray::number(n) + "</title></head><body>\n";
    while (page.size() < kilobytes * 1024)
      page += "<p>A paragraph of <b>bold</b> and <i>italic</i> words, &amp; an entity, in page " +
              QByteArray::number(n) + ".</p>\n";
    page += "</body></html>\n";
    QFile f(QDir(folder).filePath(QStringLiteral("page%1.html").arg(n, 5, 10, QLatin1Char('0'))));
    if (f.open(QIODevice::WriteOnly)) f.write(page);
  }
}

}  // namespace

int main(int argc, char **argv) {
  // A text document reads HTML as the program does only with the fonts of
  // a GUI application (without them it takes about twice as long); no
  // window is shown, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  int rounds = 5, xmlMb = 200, htmlFiles = 2000, htmlKb = 50;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args.at(i) == QLatin1String("--rounds")) rounds = std::max(5, args.at(i + 1).toInt());
    if (args.at(i) == QLatin1String("--xml-mb")) xmlMb = std::max(1, args.at(i + 1).toInt());
    if (args.at(i) == QLatin1String("--html-files")) htmlFiles = std::max(1, args.at(i + 1).toInt());
    if (args.at(i) == QLatin1String("--html-kb")) htmlKb = std::max(1, args.at(i + 1).toInt());
  }
  const QString xmllint = vh::bench::requirePeer("xmllint", "libxml2-utils");
  // The soffice that the program's own office conversions run.
  const QString soffice = vh::officeProgram();
  if (soffice.isEmpty()) vh::bench::missingPeer("soffice (LibreOffice)", "libreoffice-writer-nogui");
  vh::bench::WorkFolder work;
  if (!work.isValid()) return 1;

  // The HTML files and the office are made ready first, so that an office
  // that cannot convert ends the benchmark before anything is timed.
  const QString html = work.filePath(QStringLiteral("html"));
  writeHtmlFiles(html, htmlFiles, htmlKb);
  const QStringList names = QDir(html).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  // A profile of its own: with the user's, a LibreOffice already running
  // (another program's, another benchmark's) would be handed the files and
  // the run would end before they were converted.  Made once, untimed.
  const QStringList start{QStringLiteral("-env:UserInstallation=") +
                              QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt"),
                          QStringLiteral("--outdir"), work.filePath(QStringLiteral("peer"))};
  runQuietly(soffice, start + QStringList{QDir(html).filePath(names.value(0))});
  // A first start that made the profile and converted nothing (an office
  // that restarts itself once the profile is made) would leave the rest of
  // its setting up to the first timed round: once more, else the end with
  // status 2 here, before either part is timed.
  const QString warmed =
      work.filePath(QStringLiteral("peer/") + QFileInfo(names.value(0)).completeBaseName() + QStringLiteral(".txt"));
  if (!QFileInfo::exists(warmed)) runQuietly(soffice, start + QStringList{QDir(html).filePath(names.value(0))});
  if (!QFileInfo::exists(warmed)) {
    std::fprintf(stderr,
                 "soffice (Debian package libreoffice-writer-nogui) converted nothing in its untimed first runs (%s)\n",
                 qPrintable(warmed));
    return 2;
  }

  {
    const QString xml = work.filePath(QStringLiteral("big.xml"));
    writeXml(xml, qint64(xmlMb) * 1024 * 1024);
    const QString ours = QStringLiteral("XML to text (ours)");
    const QString peer = QStringLiteral("xmllint --xpath 'string(/)'");
    vh::bench::Rounds r;
    r.add(ours, [&] {
      QFile in(xml);
      if (!in.open(QIODevice::ReadOnly)) return;
      vh::writeWholeFile(work.filePath(QStringLiteral("big.TXT")), vh::corpus::xmlFileAsText(in.readAll(), false));
    });
    r.add(peer, [&] { runQuietly(xmllint, {QStringLiteral("--xpath"), QStringLiteral("string(/)"), xml}); });
    r.run(rounds);
    std::printf("XML file of %d MB:\n", xmlMb);
    r.printTimes();
    r.printRatio(ours, peer);
    std::printf("ratio xml_to_text %.2f\n\n", r.ratio(ours, peer));
  }

  const QString ours = QStringLiteral("HTML files to text (ours)");
  const QString peer = QStringLiteral("soffice --convert-to txt");
  vh::bench::Rounds r;
  r.add(ours, [&] {
    const QString out = work.filePath(QStringLiteral("ours"));
    QDir().mkpath(out);
    qsizetype saved = 0;
    vh::corpus::ConversionSaves saves([&](const QString &, const QString &, const QString &problem) {
      if (problem.isEmpty()) ++saved;
    });
    for (const QString &name : names) {
      QCoreApplication::processEvents();
      QByteArray bytes;
      QString error;
      if (!vh::corpus::convertedFileBytes(QDir(html).filePath(name), vh::corpus::HtmlToText, false, &bytes, &error))
        continue;
      const QString output = vh::corpus::conversionOutputName(name, vh::corpus::HtmlToText);
      saves.save(output, QDir(out).filePath(output), bytes);
    }
    saves.commit();
    if (saved != names.size())
      std::fprintf(stderr, "ours converted %lld of %lld files\n", static_cast<long long>(saved),
                   static_cast<long long>(names.size()));
  });
  r.add(peer, [&] {
    QStringList arguments = start;
    for (const QString &name : names) arguments << QDir(html).filePath(name);
    runQuietly(soffice, arguments);
  });
  r.run(rounds);
  std::printf("%d HTML files of %d KB:\n", htmlFiles, htmlKb);
  r.printTimes();
  r.printRatio(ours, peer);
  std::printf("ratio html_to_text %.2f\n", r.ratio(ours, peer));
  return 0;
}
