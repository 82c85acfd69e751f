// The text pad as HTML on the clipboard, beside `soffice --headless
// --convert-to html` on the same rich text.  The text (about 300 pages:
// headings, paragraphs in several fonts, bold and italic runs, lists,
// tables and the pad's markers) is generated as RTF; ours loads it into an
// unshown pad, writes the HTML, cuts the body, expands the markers and puts
// the result on the clipboard.  Rounds interleave (common/testing/bench_rounds.h).
// Usage: textpad_html_bench [--rounds N] [--pages N]

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <cstdio>

#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "html_editor/document/html_tools.h"

namespace {

QByteArray generatedRtf(int pages) {
  QByteArray rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}{\\f2 Courier New;}}\n"
      "{\\colortbl;\\red192\\green0\\blue0;\\red0\\green0\\blue160;}\n";
  for (int page = 1; page <= pages; ++page) {
    const QByteArray n = QByteArray::number(page);
    rtf += "\\pard\\sb240\\sa120\\f1\\fs32\\b Chapter " + n + "\\b0\\par\n";
    for (int p = 0; p < 4; ++p)
      rtf += "\\pard\\f0\\fs24 The harbour master \\b counted\\b0  the \\i boats\\i0  at dawn, page " + n +
             ", and wrote the tally\\~in \\cf1 red\\cf0  and \\cf2 blue\\cf0  ink; \\f2 code " + n +
             "\\f0  came after.\\par\n";
    rtf += "\\pard #bar\\par\n\\pard #image: figure" + n + ".gif#\\par\n";
    for (int item = 1; item <= 3; ++item)
      rtf += "\\pard\\fi-360\\li720 \\bullet\\tab Item " + QByteArray::number(item) + " of list " + n + "\\par\n";
    rtf += "\\pard\\trowd\\cellx2000\\cellx4000\\cellx6000\n";
    for (int row = 1; row <= 4; ++row) {
      rtf += "\\intbl Cell " + QByteArray::number(row) + ".1\\cell Cell " + QByteArray::number(row) +
             ".2\\cell \\b Cell\\b0  " + QByteArray::number(row) + ".3\\cell\\row\n";
      if (row < 4) rtf += "\\trowd\\cellx2000\\cellx4000\\cellx6000\n";
    }
    rtf += "\\pard\\page\n";
  }
  rtf += "}\n";
  return rtf;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int rounds = 5, pages = 300;
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--rounds")) rounds = std::max(5, args[i + 1].toInt());
    if (args[i] == QLatin1String("--pages")) pages = std::max(1, args[i + 1].toInt());
  }
  const QString soffice = vh::bench::requirePeer("soffice", "libreoffice-writer-nogui");
  vh::bench::WorkFolder dir;
  const QString file = dir.filePath(QStringLiteral("pad.rtf"));
  {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(generatedRtf(pages));
  }
  std::printf("text: %d pages, %lld bytes of RTF\n", pages, static_cast<long long>(QFile(file).size()));

  qsizetype htmlSize = 0;
  vh::bench::Rounds r;
  const QString ours = QStringLiteral("pad to HTML clipboard"), peer = QStringLiteral("soffice --convert-to html");
  r.add(ours, [&] {
    vh::TextControl pad;
    if (!pad.load(file, 5)) return;
    const QString html = vh::pagewright::padHtmlForClipboard(pad.document()->toHtml(), true);
    QApplication::clipboard()->setText(html);
    htmlSize = html.size();
  });
  r.add(peer, [&] {
    vh::bench::runQuietly(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("html"),
                                    QStringLiteral("--outdir"), dir.path(), file});
  });
  r.run(rounds);
  std::printf("HTML characters: %lld\n", static_cast<long long>(htmlSize));
  r.printTimes();
  r.printRatio(ours, peer);
  std::printf("ratio pad_html/soffice %.2f\n", r.ratio(ours, peer));
  return 0;
}
