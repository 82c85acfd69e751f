// The XML pane's tag colouring of a generated 20 MB XML file, the whole
// pane, beside `highlight -S xml -O rtf` colouring the same file.  Each
// side is a process of its own that reads the file and colours all of it.
// Then the locator collecting every find of one word (case aside, whole
// words, about 170,000 finds) in the pane as it stands, beside
// `grep -o -b -i -w -F` listing the same word's places in the file.
//
//   xml_pane_bench [rounds]     (5 by default)
// Without highlight or grep it ends with status 2 before timing anything.

#include <QApplication>
#include <QFile>
#include <QPlainTextDocumentLayout>
#include <QStandardPaths>
#include <QTextDocument>
#include <cstdio>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "common/text_windows/locate_search.h"
#include "xml_viewer/viewer/tag_colouring.h"

namespace {

QByteArray makeXml() {
  // Fifteen words: each is one word in fifteen, about 170,000 times.
  static const char *const words[] = {"river",  "stone", "k\xC3\xB6nig", "light",  "caf\xC3\xA9",
                                      "quiet",  "north", "garden",      "window", "paper",
                                      "summer", "field", "harbour",     "lantern", "meadow"};
  QByteArray out;
  out.reserve(21 * 1024 * 1024);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<corpus>\n";
  unsigned seed = 11;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (int s = 0; out.size() < 20 * 1024 * 1024; ++s) {
    out += "  <s n=\"" + QByteArray::number(s) + "\" lang=\"en\">";
    for (int w = 0; w < 10; ++w) {
      out += words[next() % 15];
      out += w == 5 ? " &amp; " : " ";
    }
    out += "</s>\n";
  }
  out += "</corpus>\n";
  return out;
}

int colourWhole(int argc, char **argv, const QString &path) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return 1;
  QTextDocument document;
  document.setPlainText(QString::fromUtf8(in.readAll()));
  document.setModified(false);
  vh::xml::TagColouring colouring;
  colouring.setDocument(&document);
  colouring.rehighlight();
  return document.isModified() ? 1 : 0;
}

// Answers the locator's question about the finds of the round before
// (Yes, empty the list) and its no-find warning, without a window.
class Answers : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &) override { return vh::mb::Yes; }
  std::optional<QString> input(const vh::InputRequest &) override { return std::nullopt; }
};

const QString kWord = QStringLiteral("Garden");

}  // namespace

int main(int argc, char **argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--colour") return colourWhole(argc, argv, QString::fromLocal8Bit(argv[2]));
  const int rounds = argc > 1 ? std::max(5, atoi(argv[1])) : 5;
  const QString highlight = vh::bench::requirePeer("highlight", "highlight");
  const QString grep = vh::bench::requirePeer("grep", "grep");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::bench::WorkFolder dir;
  const QString file = dir.filePath(QStringLiteral("pane.xml"));
  {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(makeXml()) < 0) return 1;
  }
  const QString self = QCoreApplication::applicationFilePath();
  vh::bench::Rounds r;
  r.add(QStringLiteral("colour"), [&] { vh::bench::runProcess(self, {QStringLiteral("--colour"), file}); });
  r.add(QStringLiteral("highlight -S xml -O rtf"), [&] {
    vh::bench::runProcess(highlight, {QStringLiteral("-S"), QStringLiteral("xml"), QStringLiteral("-O"),
                                      QStringLiteral("rtf"), QStringLiteral("-i"), file, QStringLiteral("-o"),
                                      dir.filePath(QStringLiteral("out.rtf"))});
  });
  // The pane as the user has it when the locator starts: loaded once.
  vh::TextControl pane;
  // Never shown: the plain layout spares laying out 20 MB the rich way,
  // which the search does not need.
  pane.document()->setDocumentLayout(new QPlainTextDocumentLayout(pane.document()));
  {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return 1;
    pane.setText(QString::fromUtf8(in.readAll()));
  }
  vh::LocateDocumentList documents;
  documents.add(&pane, QStringLiteral("pane.xml"));
  vh::LocateSearch search(documents);
  search.options.CollectAllFinds = 1;
  search.options.IgnoreCase = 1;
  search.options.WholeWord = 1;
  // Tags end words, as grep -w takes them.
  search.options.WordDelimiterChars = QStringLiteral("<>");
  Answers answers;
  vh::setPromptInterceptor(&answers);
  qsizetype finds = 0;
  r.add(QStringLiteral("locate"), [&] {
    pane.setSelStart(0);
    pane.setSelLength(0);
    search.RunLocateSearch(kWord);
    finds = search.finds.size();
  });
  r.add(QStringLiteral("grep -o -b -i -w -F"), [&] {
    vh::bench::runProcess(grep, {QStringLiteral("-o"), QStringLiteral("-b"), QStringLiteral("-i"), QStringLiteral("-w"),
                                 QStringLiteral("-F"), kWord, file});
  });
  r.run(rounds);
  r.printTimes();
  std::printf("finds of \"%s\": %lld\n", qPrintable(kWord), static_cast<long long>(finds));
  r.printRatio(QStringLiteral("locate"), QStringLiteral("grep -o -b -i -w -F"));
  std::printf("ratio locate %.2f\n", r.ratio(QStringLiteral("locate"), QStringLiteral("grep -o -b -i -w -F")));
  r.printRatio(QStringLiteral("colour"), QStringLiteral("highlight -S xml -O rtf"));
  std::printf("ratio colour %.2f\n", r.ratio(QStringLiteral("colour"), QStringLiteral("highlight -S xml -O rtf")));
  return 0;
}
