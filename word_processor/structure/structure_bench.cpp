// The outputs of a text's structure, each beside a peer, in interleaved
// rounds with a ratio line per round kind.
//
// Table of contents: a generated RTF document of 300 pages with 1,000
// marked headings loaded in a text control, its table of contents made
// with every heading's printed page, a target at each heading and a link
// in each entry, and the document saved as RTF; beside LibreOffice
// converting the same file to PDF (soffice --headless --convert-to pdf),
// which lays out the same pages.
//
// Word list: the word list of the whole text (20 MB of dict-gcide's
// dictionary) built and saved as its list file and its dBASE table, beside
// mawk counting the same words (c[$i]++).
// Arguments: the number of rounds (at least 5, default 5), the pages
// (default 300) and the headings (default 1,000).

#include <QApplication>
#include <QFile>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "word_processor/structure/table_of_contents_window.h"
#include "word_processor/structure/word_list_bench_round.h"

namespace {

constexpr int kRtf = 5;

// Pages of plain paragraphs with a page break after each page; the
// headings ("§1", "§2" and "§3" at the start of a paragraph) spread over
// them evenly.
QString writeTocSource(const QString &folder, int pages, int headings) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Liberation Serif;}}"
                   "\\paperw11907\\paperh16840\\margl1440\\margr1440\\f0\\fs24\r\n";
  const QByteArray words =
      "The recordings of the season were transcribed in full and the texts added to the corpus; each carries "
      "a header naming the speaker, the place and the year of the recording. ";
  int made = 0;
  for (int p = 0; p < pages; ++p) {
    for (int para = 0; para < 9; ++para) {
      const int due = int((qint64(p) * 9 + para + 1) * headings / (qint64(pages) * 9));
      if (made < due) {
        ++made;
        rtf += "\\pard\\sb240\\sa120\\b \\'a7" + QByteArray::number(made % 3 + 1) + "Heading " +
               QByteArray::number(made) + " of the harbour\\b0\\par\r\n";
      }
      rtf += "\\pard\\sa120\\fi360 " + words + words + "\\par\r\n";
    }
    if (p + 1 < pages) rtf += "\\pard\\page\r\n";
  }
  rtf += "}\r\n";
  const QString path = folder + QStringLiteral("/headings.rtf");
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(rtf) != rtf.size()) std::exit(1);
  std::printf("document: %d pages, %d headings, %.1f MB of RTF\n", pages, made, rtf.size() / 1e6);
  return path;
}

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  vh::bench::requirePeer("soffice", "libreoffice-writer-nogui");
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  const int pages = std::max(1, argc > 2 ? std::atoi(argv[2]) : 300);
  const int headings = std::max(1, argc > 3 ? std::atoi(argv[3]) : 1000);
  vh::bench::WorkFolder dir;
  vh::bench::Rounds bench;

  // --- Table of contents with pages ---
  const QString source = writeTocSource(dir.path(), pages, headings);
  const QStringList officeArgs = {QStringLiteral("-env:UserInstallation=") +
                                      QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
                                  QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                  QStringLiteral("--outdir"), dir.filePath(QStringLiteral("office")), source};
  auto runOffice = [&] {
    if (!vh::bench::runProcess(QStringLiteral("soffice"), officeArgs).ok ||
        !QFile::exists(dir.filePath(QStringLiteral("office/headings.pdf")))) {
      std::fprintf(stderr, "soffice did not convert the document\n");
      std::exit(3);
    }
  };
  runOffice();  // its first start makes the profile
  const QString tocOurs = QStringLiteral("VH_Scribe load + table of contents with pages and links + save");
  const QString tocPeer = QStringLiteral("soffice --headless --convert-to pdf");
  bench.add(tocOurs, [&] {
    vh::TextControl doc;
    vh::TextControl pane;
      if (!doc.load(source, kRtf)) std::exit(4);
    const vh::scribe::TocTable table =
        vh::scribe::buildTableOfContents(doc, pane, QStringLiteral("\u00a7"), true, 0);
    if (table.text.size() != headings || pane.tableRows(table.id) != headings + 2 ||
        table.page.back().toInt() < pages * 9 / 10) {
      std::fprintf(stderr, "the table holds %lld entries, the last on page %s\n", qlonglong(table.text.size()),
                   qPrintable(table.page.value(table.page.size() - 1)));
      std::exit(5);
    }
    if (!doc.save(dir.filePath(QStringLiteral("ours.rtf")), kRtf)) std::exit(6);
  });
  bench.add(tocPeer, runOffice);

  // --- Word list of the whole text, saved as list and table ---
  QString wordListText;
  if (!vh::scribe::bench::WordListRound::prepareText(dir.path(), &wordListText)) return 7;
  vh::scribe::bench::WordListRound wordList;
  wordList.add(bench, wordListText, dir.path());

  bench.run(rounds);
  bench.printTimes();
  bench.printRatio(tocOurs, tocPeer);
  std::printf("ratio structure_toc_vs_libreoffice %.3f\n", bench.ratio(tocOurs, tocPeer));
  wordList.print(bench);
  return 0;
}
