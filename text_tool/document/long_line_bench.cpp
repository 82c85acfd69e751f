// VH_Workbench opening texts of one line in which no line may break (a
// sequence of letters without a blank), of 100,000, 200,000 and 400,000
// characters, each until its window is laid out at 1,200 pixels: the time
// must grow with the length, not with its square (goal: the 400,000 one
// under 1.5 times four 100,000 ones).  Median of 5 rounds, interleaved.
// Its files go in a folder of its own, made inside `folder` (else in the
// temporary folder) and removed at its end; `folder` itself is left as it was.
// Usage: long_line_bench [folder]

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/core/host.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench_host.h"
#include "text_tool/frame/workbench_settings.h"
#include "text_tool/document/workbench_bench_support.h"

namespace {

using namespace vh::workbench;
using vh::workbench::bench::FailOnPrompt;
using vh::workbench::bench::writeFile;

constexpr int kRounds = 5;

QByteArray sequence(int length) {
  QByteArray text(length, 'a');
  for (int i = 0; i < length; ++i) text[i] = "acgt"[(i * 7 + i / 3) % 4];
  return text;
}

// Opens the file and lays the whole text out, as showing it does.
double openAndLayOut(frmMDIParent &frame, const QString &file) {
  Workbench &g = frame.GLOBAL;
  QElapsedTimer clock;
  clock.start();
  g.FileToOpen = file;
  g.LoadTextFiles(0);
  DocumentWindow *w = g.activeDocument();
  if (!w) {
    std::fprintf(stderr, "open failed: %s\n", qPrintable(file));
    std::exit(1);
  }
  QTextDocument *doc = w->rtfRichTextBox1->document();
  doc->documentLayout()->blockBoundingRect(doc->lastBlock());
  const double ms = double(clock.nsecsElapsed()) / 1e6;
  if (doc->firstBlock().layout()->lineCount() < 10) {
    std::fprintf(stderr, "the line was not wrapped: %s\n", qPrintable(file));
    std::exit(1);
  }
  frame.closeDocument(w);
  QApplication::processEvents();
  return ms;
}

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  FailOnPrompt failOnPrompt;
  vh::setPromptInterceptor(&failOnPrompt);
  // A folder of its own, inside the folder given or the temporary one.
  const vh::bench::WorkFolder work(vh::bench::workFolderTemplate(argc > 1 ? argv[1] : nullptr, "vh_long_line_bench"));
  vh::bench::requireWorkFolder(work);
  const QString root = work.path();
  QDir().mkpath(root);
  const int lengths[] = {100000, 200000, 400000};
  QStringList files;
  for (int n : lengths) {
    files << root + QStringLiteral("/line_%1.txt").arg(n);
    if (!writeFile(files.last(), sequence(n))) return 1;
  }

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
  QApplication::processEvents();

  std::vector<double> ms[3];
  for (int round = 0; round < kRounds; ++round)
    for (int i = 0; i < 3; ++i) ms[i].push_back(openAndLayOut(frame, files[i]));
  for (int i = 0; i < 3; ++i)
    std::printf("one line of %7d characters   median %8.1f ms\n", lengths[i], vh::bench::median(ms[i]));
  std::printf("ratio long_line_400k_vs_4x_100k %.2f\n", vh::bench::median(ms[2]) / (4 * vh::bench::median(ms[0])));
  vh::Host::install(nullptr);
  return 0;
}
