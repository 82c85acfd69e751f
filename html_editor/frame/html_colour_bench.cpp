// Opening a large HTML page coloured, beside `highlight -S html -O rtf` on
// the same file, at 5 MB and at 20 MB, so that a colouring growing faster
// than the page shows.  The page (table rows with links, attributes
// and entities, and a script) is generated; ours reads and decodes it as
// the opener does, puts it into a shown source box (offscreen) with the
// caret at the text's start, as the opener leaves it, and colours
// it into the box's document, which the box lays out as far as it shows
// it; highlight reads the page and writes its RTF to a file.
// Every contestant runs once per round, the rounds interleave them (see
// common/testing/bench_rounds.h).
// Usage: html_colour_bench [--rounds N] [--megabytes N] (one size only)

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <cstdio>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "html_editor/frame/html_colour.h"

namespace {

QByteArray generatedPage(qint64 bytes) {
  QByteArray page =
      "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>Price list &amp; links</title>\r\n"
      "<script type=\"text/javascript\">\r\nfunction pick(a, b) { if (a < b && b > 0) { return a; } return b; }\r\n"
      "</script>\r\n</head>\r\n<body class=\"main\">\r\n<table border=\"1\" cellpadding=\"2\">\r\n";
  for (int row = 1; page.size() < bytes; ++row) {
    const QByteArray n = QByteArray::number(row);
    page += "<tr class=\"row\" id=\"r" + n + "\"><td align=right>" + n + "</td><td><a href=\"page" + n +
            ".html\" title=\"Page &quot;" + n + "&quot;\">Item " + n + " &ndash; caf&eacute;</a></td>"
            "<td>&euro;&nbsp;" + n + ",00; \"quoted\"</td></tr>\r\n";
  }
  page += "</table>\r\n</body>\r\n</html>\r\n";
  return page;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int rounds = 5;
  QList<qint64> sizes = {5, 20};
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--rounds")) rounds = std::max(5, args[i + 1].toInt());
    if (args[i] == QLatin1String("--megabytes")) sizes = {std::max<qint64>(1, args[i + 1].toLongLong())};
  }
  const QString highlight = vh::bench::requirePeer("highlight", "highlight");
  for (const qint64 megabytes : sizes) {
    vh::bench::WorkFolder dir;
    const QString file = dir.filePath(QStringLiteral("page.html"));
    const QString out = dir.filePath(QStringLiteral("page.rtf"));
    {
      QFile f(file);
      if (!f.open(QIODevice::WriteOnly)) return 1;
      f.write(generatedPage(megabytes * 1000 * 1000));
    }
    std::printf("page: %lld bytes\n", static_cast<long long>(QFile(file).size()));

    int runs = 0;
    vh::bench::Rounds r;
    const QString ours = QStringLiteral("open and colour"), peer = QStringLiteral("highlight -O rtf");
    r.add(ours, [&] {
      QFile f(file);
      if (!f.open(QIODevice::ReadOnly)) return;
      const vh::DecodedText decoded = vh::decodePlainText(f.readAll());
      vh::TextControl box;
      // As the program's opener gives the box its text: the caret at the start.
      box.setTextAtStart(decoded.text);
      box.setSelStart(0);
      // Shown, as the program's source box is: a shown box lays its text out.
      box.resize(800, 600);
      box.show();
      QCoreApplication::processEvents();
      const QSignalBlocker block(&box);
      const vh::pagewright::ColouredText coloured =
          vh::pagewright::colourHtmlSource(vh::pagewright::rawText(*box.document()), true);
      vh::pagewright::applyColouredText(*box.document(), coloured, false);
      runs = int(coloured.runs.size());
    });
    r.add(peer, [&] {
      QProcess p;
      p.start(highlight, {QStringLiteral("-S"), QStringLiteral("html"), QStringLiteral("-O"), QStringLiteral("rtf"),
                          QStringLiteral("-i"), file, QStringLiteral("-o"), out});
      p.waitForFinished(-1);
    });
    r.run(rounds);
    std::printf("coloured runs: %d\n", runs);
    r.printTimes();
    r.printRatio(ours, peer);
    std::printf("ratio open_colour_%lldmb/highlight %.2f\n", static_cast<long long>(megabytes), r.ratio(ours, peer));
  }
  return 0;
}
