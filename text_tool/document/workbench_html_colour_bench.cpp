// VH_Workbench's HTML colouring beside its peer, 5 rounds, interleaved:
// 20 MB of HTML source in a text coloured by character formats, beside
// `highlight -O rtf --syntax html` of the same file (goal <= 1.0).  Ours
// colours the text in a shown text box, as the View menu's command colours
// the document window's box, which lays out what it shows; the text is laid
// into a fresh box before each round, untimed.  highlight reads the file and
// writes its RTF to a file.  The text goes into the box as the File menu's
// open puts it in, a paragraph a line (the file's lines end in LF alone).
// Usage: workbench_html_colour_bench [megabytes]; needs highlight (./vh bench
// installs it).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextDocument>

#include <cstdio>
#include <memory>

#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "text_tool/document/html_colouring.h"

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const qsizetype megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 20;
  const QString highlight = vh::bench::requirePeer("highlight", "highlight");
  vh::bench::WorkFolder dir;
  const QString source = dir.filePath(QStringLiteral("page.html"));
  QByteArray html;
  const QByteArray piece =
      "<p class=\"note\">The boats &amp; the quay; <a href=\"harbour.html#north\">north</a> at noon.</p>\n"
      "<div id=\"w\"><span style=\"color: red\">Winds</span> &lt;strong&gt; today</div>\n";
  html.reserve(megabytes * 1024 * 1024 + piece.size());
  while (html.size() < megabytes * 1024 * 1024) html += piece;
  {
    QFile f(source);
    if (!f.open(QIODevice::WriteOnly) || f.write(html) != html.size()) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(source));
      return 1;
    }
  }
  const QString text = QString::fromLatin1(html);
  std::unique_ptr<vh::TextControl> box;
  const auto lay = [&] {
    box.reset();
    box = std::make_unique<vh::TextControl>();
    // Shown before the text goes in, as the document window is.
    box->resize(800, 600);
    box->show();
    QCoreApplication::processEvents();
    // As the File menu's open puts a plain text in: a paragraph a line.
    box->loadPlainTextInSteps(text, vh::TextEncoding::Ansi, 1 << 18, nullptr);
    QCoreApplication::processEvents();
  };
  vh::bench::Rounds r;
  const QString ours = QStringLiteral("colour %1 MB of HTML").arg(megabytes), peer = QStringLiteral("highlight -O rtf --syntax html");
  r.add(ours, [&] {
    vh::workbench::colourHtmlDocument(*box->document());
    // What the box shows is laid out before the command returns.
    QCoreApplication::processEvents();
  }, lay);
  r.add(peer, [&] {
    vh::bench::runQuietly(highlight, {QStringLiteral("-O"), QStringLiteral("rtf"), QStringLiteral("--syntax"),
                                      QStringLiteral("html"), QStringLiteral("-i"), source, QStringLiteral("-o"),
                                      dir.filePath(QStringLiteral("page.rtf"))});
  });
  r.run(5);
  std::printf("HTML: %lld bytes\n", static_cast<long long>(html.size()));
  r.printTimes();
  r.printRatio(ours, peer);
  std::printf("ratio html_colour_%lldmb_vs_highlight %.2f\n", static_cast<long long>(megabytes), r.ratio(ours, peer));
  return 0;
}
