#pragma once
// The generated rich text the word processor's benchmarks work on: pages
// of a running header and footer, ten paragraphs with a footnote, a table
// of three rows, and a page break.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace vh::scribe::test {

inline QByteArray generateBenchDocument(int pages) {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Liberation Serif;}{\\f1\\fswiss Liberation Sans;}}"
      "{\\colortbl;\\red180\\green20\\blue20;\\red20\\green90\\blue180;}"
      "{\\info{\\title Field notes}{\\author Bench}}\\paperw11907\\paperh16840\\margl1440\\margr1440\r\n"
      "{\\header \\pard\\qr\\f1\\fs18 Field notes on the harbour dialects\\par}\r\n"
      "{\\footer \\pard\\qc\\f1\\fs16 Varnholt corpus\\par}\r\n";
  const QByteArray words =
      "The recordings of the season were transcribed in full and the texts added to the corpus; "
      "each carries a header naming the speaker, the place and the year, and \\'e9t\\'e9 stands beside plain words. ";
  for (int p = 0; p < pages; ++p) {
    rtf += "\\pard\\sb240\\sa120\\f1\\fs28\\b Section " + QByteArray::number(p + 1) + "\\b0\\par\r\n";
    for (int para = 0; para < 10; ++para) {
      rtf += "\\pard\\sa120\\fi360\\f0\\fs24 ";
      for (int k = 0; k < 2; ++k) rtf += words;
      if (para == 3)
        rtf += "{\\super\\chftn}{\\footnote \\pard\\f0\\fs20{\\super\\chftn} Interview " + QByteArray::number(p) +
               ", speaker " + QByteArray::number(para) + ".}";
      rtf += "{\\cf1\\i quoted} {\\cf2\\b marked} words.\\par\r\n";
    }
    rtf += "\\trowd\\cellx3000\\cellx6000\\cellx9000\r\n";
    for (int row = 0; row < 3; ++row) {
      rtf += "\\pard\\intbl Speaker " + QByteArray::number(row) + "\\cell\\pard\\intbl " +
             QByteArray::number(p * 3 + row) + " words\\cell\\pard\\intbl northern quarter\\cell\\row\r\n";
      if (row < 2) rtf += "\\trowd\\cellx3000\\cellx6000\\cellx9000\r\n";
    }
    rtf += "\\pard\\page\r\n";
  }
  rtf += "}\r\n";
  return rtf;
}

// The generated document of `pages` pages written as "notes.rtf" in the
// folder; its path.  Ends the program when it cannot be written.
inline QString writeBenchSource(const QString &folder, int pages) {
  const QString source = folder + QStringLiteral("/notes.rtf");
  const QByteArray rtf = generateBenchDocument(pages);
  QFile f(source);
  if (!f.open(QIODevice::WriteOnly) || f.write(rtf) != rtf.size()) std::exit(1);
  f.close();
  std::printf("document: %d pages, %.1f MB of RTF\n", pages, rtf.size() / 1e6);
  return source;
}

// LibreOffice converting `source` into `format` in `folder`, as one round
// of a benchmark: it makes its profile in `folder` on the first call (so the
// caller runs it once before the rounds), ends the program when nothing
// was written, and removes what it wrote.  Ends the program with 2 when
// soffice is not installed.
inline std::function<void()> officeConversion(const QString &source, const QString &folder, const QString &format) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) {
    std::fprintf(stderr, "soffice is not installed (libreoffice-writer-nogui): ./vh bench installs it\n");
    std::exit(2);
  }
  const QString profile = QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString();
  const QString written = folder + QStringLiteral("/office/") +
                          source.mid(source.lastIndexOf(QLatin1Char('/')) + 1).section(QLatin1Char('.'), 0, -2) +
                          QLatin1Char('.') + format;
  return [=] {
    QProcess p;
    p.start(soffice, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                      QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), folder + QStringLiteral("/office"),
                      source});
    p.waitForFinished(-1);
    if (!QFile::exists(written)) {
      std::fprintf(stderr, "LibreOffice wrote nothing: %s\n", p.readAllStandardError().constData());
      std::exit(3);
    }
    QFile::remove(written);
  };
}

}  // namespace vh::scribe::test
