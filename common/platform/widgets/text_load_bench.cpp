// Putting a large text into the text control beside a plain QTextEdit, 5
// rounds, interleaved, at 1, 5 and 20 MB of HTML source (one size with
// --megabytes N).  Every side reads the same file from disk and decodes it,
// puts it into a fresh box, and lets the events that follow run once (what
// a user waits for before the text shows):
//   - ours, unshown and shown at 800x600: the text as paragraphs, as a
//     program hands a file's lines to setTextAtStart;
//   - ours from the file: TextControl::load of the plain text, shown;
//   - the peer, unshown and shown at 800x600: QTextEdit::setPlainText;
//   - cat of the file to /dev/null, as the floor (no ratio).
// The goal is linear growth and ratios at or below 1.0 against QTextEdit
// in the same state.  A text whose lines end in LF alone, taken as line
// breaks, is one paragraph, which Qt lays out whole at a cost that grows
// with its square; programs hand such files over as paragraphs, so that
// case is not timed here.

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTextEdit>

#include <cstdio>
#include <memory>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"

namespace {

QByteArray htmlOf(qsizetype megabytes) {
  const QByteArray piece =
      "<p class=\"note\">The boats &amp; the quay; <a href=\"harbour.html#north\">north</a> at noon.</p>\r\n"
      "<div id=\"w\"><span style=\"color: red\">Winds</span> &lt;strong&gt; today</div>\r\n";
  QByteArray html;
  html.reserve(megabytes * 1024 * 1024 + piece.size());
  while (html.size() < megabytes * 1024 * 1024) html += piece;
  return html;
}

QString readText(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return vh::decodePlainText(f.readAll()).text;
}

template <typename Box>
void showBox(Box &box) {
  box.resize(800, 600);
  box.show();
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QList<qsizetype> sizes{1, 5, 20};
  for (int i = 1; i + 1 < argc; ++i)
    if (QByteArray(argv[i]) == "--megabytes") sizes = {QByteArray(argv[i + 1]).toLongLong()};
  const QString cat = vh::bench::requirePeer("cat", "coreutils");
  vh::bench::WorkFolder dir;
  for (const qsizetype megabytes : sizes) {
    const QString file = dir.filePath(QStringLiteral("page%1.html").arg(megabytes));
    {
      const QByteArray html = htmlOf(megabytes);
      QFile f(file);
      if (!f.open(QIODevice::WriteOnly) || f.write(html) != html.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
      }
    }
    std::unique_ptr<vh::TextControl> control;
    std::unique_ptr<QTextEdit> edit;
    const auto freshControl = [&](bool shown) {
      return [&, shown] {
        edit.reset();
        control = std::make_unique<vh::TextControl>();
        if (shown) showBox(*control);
      };
    };
    const auto freshEdit = [&](bool shown) {
      return [&, shown] {
        control.reset();
        edit = std::make_unique<QTextEdit>();
        if (shown) showBox(*edit);
      };
    };
    const auto intoControl = [&] {
      control->setTextAtStart(readText(file));
      QCoreApplication::processEvents();
    };
    const auto intoEdit = [&] {
      edit->setPlainText(readText(file));
      QCoreApplication::processEvents();
    };
    const QString size = QString::number(megabytes) + QStringLiteral(" MB");
    const QString oursUnshown = QStringLiteral("TextControl unshown, ") + size,
                  oursShown = QStringLiteral("TextControl shown, ") + size,
                  oursFile = QStringLiteral("TextControl::load shown, ") + size,
                  peerUnshown = QStringLiteral("QTextEdit unshown, ") + size,
                  peerShown = QStringLiteral("QTextEdit shown, ") + size, floor = QStringLiteral("cat, ") + size;
    vh::bench::Rounds r;
    r.add(oursUnshown, intoControl, freshControl(false));
    r.add(peerUnshown, intoEdit, freshEdit(false));
    r.add(oursShown, intoControl, freshControl(true));
    r.add(peerShown, intoEdit, freshEdit(true));
    r.add(oursFile, [&] {
      control->load(file, vh::textformat::Plain);
      QCoreApplication::processEvents();
    }, freshControl(true));
    r.add(floor, [&] { vh::bench::runQuietly(cat, {file}); });
    r.run(5);
    control.reset();
    edit.reset();
    r.printTimes();
    r.printRatio(oursUnshown, peerUnshown);
    r.printRatio(oursShown, peerShown);
    r.printRatio(oursFile, peerShown);
    std::printf("ratio text_load_%lldmb_unshown/qtextedit %.2f\n", static_cast<long long>(megabytes),
                r.ratio(oursUnshown, peerUnshown));
    std::printf("ratio text_load_%lldmb_shown/qtextedit %.2f\n", static_cast<long long>(megabytes),
                r.ratio(oursShown, peerShown));
    std::printf("ratio text_load_%lldmb_file_shown/qtextedit %.2f\n", static_cast<long long>(megabytes),
                r.ratio(oursFile, peerShown));
    std::fflush(stdout);
  }
  return 0;
}
