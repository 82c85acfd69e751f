// VH_Workbench's locate window and HTML copy beside their peers, 5 rounds,
// interleaved, in one run:
//   - every find of a word, and of "*ing" (the words ending in "ing"),
//     collected over four open 5 MB texts (case-sensitive, all texts),
//     beside `rg -o -n -j1` over the same four files (goal <= 1.0 each);
//   - a 5 MB rich text, selected whole, as HTML source, beside
//     `soffice --headless --convert-to html` of the file (goal <= 1.0).
// The locate runs yield to the message loop on their time budget as they
// do for the user; a run is timed from the string put in to the list of
// finds drawn (the caret put back at the top of the first text before each
// run, untimed, as rg starts at the top of its files).
// Its files go in a folder of its own, made inside `folder` (else in the
// temporary folder) and removed at its end; `folder` itself is left as it was.
// Usage: locate_bench [folder [megabytes]]; megabytes is each text's size
// (5 by default; the ratio lines keep their names at other sizes).  Needs
// ripgrep and LibreOffice (./vh bench installs them).

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <cstdio>

#include "common/core/host.h"
#include "common/platform/documents/rtf_to_html.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/event_wait.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/document/locate_window.h"
#include "text_tool/document/workbench_bench_support.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench_host.h"
#include "text_tool/frame/workbench_settings.h"

namespace {

using namespace vh::workbench;
using vh::workbench::bench::FailOnPrompt;

constexpr int kRounds = 5;

// The texts' words, with words ending in "ing" among them.
QList<QByteArray> vocabulary() {
  QList<QByteArray> list = bench::words();
  for (const char *w : {"nothing", "being", "going", "thing", "morning", "Sitzung", "reading"}) list << QByteArray(w);
  return list;
}

// Lines that ripgrep wrote, one per find.
qint64 linesOf(const QByteArray &out) { return out.count('\n'); }

QByteArray runPeer(const QString &program, const QStringList &args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(600000)) {
    std::fprintf(stderr, "%s did not finish\n", qPrintable(program));
    std::exit(1);
  }
  return p.readAllStandardOutput();
}

void soffice(const QString &program, const QString &profile, const QString &file, const QString &outDir) {
  QProcess p;
  p.start(program, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                    QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                    QStringLiteral("html"), QStringLiteral("--outdir"), outDir, file});
  if (!p.waitForFinished(600000) || p.exitCode() != 0) {
    std::fprintf(stderr, "soffice failed on %s: %s\n", qPrintable(file), p.readAll().constData());
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  FailOnPrompt failOnPrompt;
  vh::setPromptInterceptor(&failOnPrompt);
  const QString rg = vh::bench::requirePeer("rg", "ripgrep");
  const QString office = vh::bench::requirePeer("soffice", "libreoffice-writer-nogui");
  const double megabytes = argc > 2 ? QByteArray(argv[2]).toDouble() : 5.0;
  if (!(megabytes > 0)) {
    std::fprintf(stderr, "usage: locate_bench [folder [megabytes]]\n");
    return 2;
  }
  const auto textBytes = qsizetype(megabytes * 1024 * 1024);
  // A folder of its own, inside the folder given or the temporary one.
  const vh::bench::WorkFolder work(vh::bench::workFolderTemplate(argc > 1 ? argv[1] : nullptr, "vh_locate_bench"));
  vh::bench::requireWorkFolder(work);
  const QString root = work.path();
  QDir().mkpath(root + QStringLiteral("/lo"));
  QStringList texts;
  for (unsigned i = 0; i < 4; ++i) {
    texts << QStringLiteral("%1/text%2.txt").arg(root).arg(i);
    if (!bench::writeFile(texts.back(), bench::plainText(textBytes, 21 + i, vocabulary()))) return 1;
  }
  const QString rich = root + QStringLiteral("/rich.rtf");
  if (!bench::writeFile(rich, bench::richText(textBytes))) return 1;

  vh::setProgramFolderOverride(root);
  frmMDIParent frame;
  // The settings file an installation lays beside the program.
  if (!frame.GLOBAL.settings.lines().writeFile(WorkbenchSettings::defaultPath())) return 1;
  WorkbenchHost host(frame);
  vh::Host::install(&host);
  installDocumentWindows(frame.GLOBAL);
  frame.MDIForm_Load({});
  frame.resize(1200, 800);
  frame.show();
  for (const QString &t : texts) {
    frame.GLOBAL.FileToOpen = t;
    frame.GLOBAL.LoadTextFiles(0);
  }
  if (frame.GLOBAL.AnyTextLoaded() == 0) return 1;
  // The texts are laid out in the background once opened; a user searches
  // them long after, so the runs are measured once that is done.
  QElapsedTimer layout;
  layout.start();
  const auto laidOut = [&frame] {
    for (int s = 1; s <= frame.GLOBAL.slotCount(); ++s)
      if (DocumentWindow *w = frame.GLOBAL.windowOfSlot(s)) {
        const QTextLayout *last = w->rtfRichTextBox1->document()->lastBlock().layout();
        if (!last || last->lineCount() == 0) return false;
      }
    return true;
  };
  while (!laidOut() && layout.elapsed() < 300000) vh::waitProcessingEvents(20);

  // The locate window over the four texts: case-sensitive, every text,
  // every find collected.
  frame.showDocument(frame.GLOBAL.windowOfSlot(1));
  frmLocate *locate = frmLocate::showFor(frame.GLOBAL, &frame);
  locate->Check1->setChecked(true);
  locate->Check2->setChecked(true);
  locate->Check3->setChecked(true);
  locate->Check4->setChecked(false);
  QApplication::processEvents();
  // The first text brought to the front is laid out anew (in the
  // background, at its new width); that too is done long before a user's
  // search.
  const QTextDocument *front = frame.GLOBAL.windowOfSlot(1)->rtfRichTextBox1->document();
  layout.restart();
  while ((!front->lastBlock().layout() || front->lastBlock().layout()->lineCount() == 0) && layout.elapsed() < 300000)
    vh::waitProcessingEvents(20);
  auto collect = [&](const QString &pattern) {
    frame.showDocument(frame.GLOBAL.windowOfSlot(1));
    locate->LocString->setText(pattern);
    locate->RunLocate();
    // The list lays its rows out once the run has ended: that belongs to
    // the run.
    QApplication::processEvents();
  };
  qint64 oursWord = 0, oursIng = 0, rgWord = 0, rgIng = 0;
  const QString word = QStringLiteral("Korpus");
  vh::bench::Rounds r;
  const QString ourWordName = QStringLiteral("locate \"Korpus\""), rgWordName = QStringLiteral("rg -o -n -j1 Korpus");
  const QString ourIngName = QStringLiteral("locate \"*ing\""), rgIngName = QStringLiteral("rg -o -n -j1 \\S*ing\\b");
  const QString ourHtmlName = QStringLiteral("5 MB RTF selection to HTML"),
                loHtmlName = QStringLiteral("soffice --convert-to html");
  // The rich text stays out of the open texts, so that "all texts" are
  // the four plain ones; it is converted from a text box of its own.
  vh::TextControl rtfHolder;
  if (!rtfHolder.load(rich, vh::textformat::Rtf)) {
    std::fprintf(stderr, "cannot read the rich text\n");
    return 1;
  }
  // The finds of the run before are let go untimed: that is no part of the
  // search measured.
  // The caret goes back to the top of the first text, where each run
  // starts, before the run rather than in it.
  const auto forgetFinds = [&] {
    frame.GLOBAL.LocateFinds.clear();
    frame.GLOBAL.LocateSources.clear();
    locate->lstFinds->refresh();
    frame.GLOBAL.windowOfSlot(1)->rtfRichTextBox1->setSelStart(0);
    QApplication::processEvents();
  };
  r.add(ourWordName, [&] {
    collect(word);
    oursWord = locate->lstFinds->count();
  }, forgetFinds);
  r.add(rgWordName, [&] {
    rgWord = linesOf(runPeer(rg, QStringList{QStringLiteral("-o"), QStringLiteral("-n"), QStringLiteral("-j1"),
                                             QStringLiteral("-F"), word} + texts));
  });
  r.add(ourIngName, [&] {
    collect(QStringLiteral("*ing"));
    oursIng = locate->lstFinds->count();
  }, forgetFinds);
  r.add(rgIngName, [&] {
    rgIng = linesOf(runPeer(rg, QStringList{QStringLiteral("-o"), QStringLiteral("-n"), QStringLiteral("-j1"),
                                            QStringLiteral("\\S*ing\\b")} + texts));
  });
  qsizetype htmlChars = 0;
  r.add(ourHtmlName, [&] {
    rtfHolder.selectAll();
    htmlChars = vh::rtfToHtml(rtfHolder.rtfSelText()).size();
  });
  const QString profile = root + QStringLiteral("/profile");
  // LibreOffice makes its profile on its first start; that start is not measured.
  soffice(office, profile, rich, root + QStringLiteral("/lo"));
  r.add(loHtmlName, [&] { soffice(office, profile, rich, root + QStringLiteral("/lo")); });
  r.run(kRounds);

  std::printf("texts: 4 of %lld bytes; finds: locate %lld / rg %lld for the word, %lld / %lld for *ing; HTML %lld characters\n",
              static_cast<long long>(textBytes), static_cast<long long>(oursWord), static_cast<long long>(rgWord),
              static_cast<long long>(oursIng), static_cast<long long>(rgIng), static_cast<long long>(htmlChars));
  if (oursWord != rgWord) std::printf("warning: the word's finds differ\n");
  r.printTimes();
  r.printRatio(ourWordName, rgWordName);
  r.printRatio(ourIngName, rgIngName);
  r.printRatio(ourHtmlName, loHtmlName);
  std::printf("ratio locate_word_4x5mb_vs_rg %.2f\n", r.ratio(ourWordName, rgWordName));
  std::printf("ratio locate_star_ing_4x5mb_vs_rg %.2f\n", r.ratio(ourIngName, rgIngName));
  std::printf("ratio rtf_selection_5mb_to_html_vs_soffice %.2f\n", r.ratio(ourHtmlName, loHtmlName));
  locate->close();
  for (int s = 1; s <= frame.GLOBAL.slotCount(); ++s)
    if (DocumentWindow *w = frame.GLOBAL.windowOfSlot(s)) {
      w->rtfRichTextBox1->setDataChanged(false);
      frame.closeDocument(w);
    }
  vh::Host::install(nullptr);
  return 0;
}
