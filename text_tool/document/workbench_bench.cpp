// VH_Workbench beside LibreOffice: a generated 20 MB Windows-1252 text and
// a 5 MB rich text, each opened in a document window and saved, against
// `soffice --headless --convert-to` of the same files (same format in and
// out), 5 times each, interleaved, in one run.  Then the status line after
// a key on the 20 MB text, once it is laid out (goal: under 20 ms).
// Its files go in a folder of its own, made inside `folder` (else in the
// temporary folder) and removed at its end; `folder` itself is left as it was.
// Usage: workbench_bench [folder [text MB [RTF MB]]] (20 and 5 unless
// given; the ratio lines name the sizes measured); needs LibreOffice
// (./vh bench installs libreoffice-writer-nogui).

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/core/host.h"
#include "common/platform/system/event_wait.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_work_folder.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench_host.h"
#include "text_tool/frame/workbench_settings.h"
#include "text_tool/document/workbench_bench_support.h"

namespace {

using namespace vh::workbench;
using vh::workbench::bench::FailOnPrompt;
using vh::workbench::bench::plainText;
using vh::workbench::bench::richText;
using vh::workbench::bench::writeFile;

constexpr int kRounds = 5;

struct Series {
  const char *name;
  std::vector<double> ms;
  double min() const { return *std::min_element(ms.begin(), ms.end()); }
  double median() const {
    std::vector<double> s = ms;
    std::sort(s.begin(), s.end());
    return s[s.size() / 2];
  }
};

// Opens the file in a document window and saves it under another name, as
// the program does; the window then goes without a question.
double openAndSave(frmMDIParent &frame, const QString &file, const QString &saved) {
  Workbench &g = frame.GLOBAL;
  QElapsedTimer clock;
  clock.start();
  g.FileToOpen = file;
  g.LoadTextFiles(0);
  DocumentWindow *w = g.activeDocument();
  if (!w || g.SaveTextFile(w, w->Tag, 0, saved) != -1) {
    std::fprintf(stderr, "open or save failed: %s\n", qPrintable(file));
    std::exit(1);
  }
  const double ms = double(clock.nsecsElapsed()) / 1e6;
  frame.closeDocument(w);
  QApplication::processEvents();
  return ms;
}

double soffice(const QString &program, const QString &profile, const QString &file, const QString &format,
               const QString &outDir) {
  QProcess p;
  QElapsedTimer clock;
  clock.start();
  p.start(program, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                    QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"), format,
                    QStringLiteral("--outdir"), outDir, file});
  if (!p.waitForFinished(600000) || p.exitCode() != 0) {
    std::fprintf(stderr, "soffice failed on %s: %s\n", qPrintable(file), p.readAll().constData());
    std::exit(1);
  }
  return double(clock.nsecsElapsed()) / 1e6;
}

bool laidOut(const vh::TextControl *box) {
  const QTextLayout *last = box->document()->lastBlock().layout();
  return last && last->lineCount() > 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  FailOnPrompt failOnPrompt;
  vh::setPromptInterceptor(&failOnPrompt);
  // The peer first: its texts (25 MB) are not made for a run that cannot compare.
  const QString program = vh::bench::requirePeer("soffice", "libreoffice-writer-nogui");
  // A folder of its own, inside the folder given or the temporary one.
  const vh::bench::WorkFolder work(vh::bench::workFolderTemplate(argc > 1 ? argv[1] : nullptr, "vh_workbench_bench"));
  vh::bench::requireWorkFolder(work);
  const QString root = work.path();
  QDir().mkpath(root + QStringLiteral("/lo"));
  const QString text = root + QStringLiteral("/text.txt");
  const QString rich = root + QStringLiteral("/rich.rtf");
  const double textMb = argc > 2 ? std::atof(argv[2]) : 20, rtfMb = argc > 3 ? std::atof(argv[3]) : 5;
  if (textMb <= 0 || rtfMb <= 0) return 1;
  if (!writeFile(text, plainText(qsizetype(textMb * 1024 * 1024))) || !writeFile(rich, richText(qsizetype(rtfMb * 1024 * 1024))))
    return 1;
  const QString profile = root + QStringLiteral("/profile");

  vh::setProgramFolderOverride(root);
  frmMDIParent frame;
  // The settings file an installation lays beside the program.
  if (!frame.GLOBAL.settings.lines().writeFile(WorkbenchSettings::defaultPath())) return 1;
  WorkbenchHost host(frame);
  vh::Host::install(&host);
  installDocumentWindows(frame.GLOBAL);
  frame.GLOBAL.QuietSave = 1;  // the saving notice's half-second pause is no work
  frame.MDIForm_Load({});
  frame.resize(1200, 800);
  frame.show();
  QApplication::processEvents();

  // LibreOffice makes its profile on its first start; that start is not measured.
  soffice(program, profile, rich, QStringLiteral("rtf"), root + QStringLiteral("/lo"));

  Series oursText{"VH_Workbench text", {}}, loText{"soffice text", {}};
  Series oursRtf{"VH_Workbench RTF", {}}, loRtf{"soffice RTF", {}};
  for (int round = 0; round < kRounds; ++round) {
    oursText.ms.push_back(openAndSave(frame, text, root + QStringLiteral("/saved.txt")));
    loText.ms.push_back(soffice(program, profile, text, QStringLiteral("txt"), root + QStringLiteral("/lo")));
    oursRtf.ms.push_back(openAndSave(frame, rich, root + QStringLiteral("/saved.rtf")));
    loRtf.ms.push_back(soffice(program, profile, rich, QStringLiteral("rtf"), root + QStringLiteral("/lo")));
  }

  // The status line after a key, with the text laid out.
  frame.GLOBAL.FileToOpen = text;
  frame.GLOBAL.LoadTextFiles(0);
  auto *w = qobject_cast<mdiDocForm *>(frame.GLOBAL.activeDocument());
  QElapsedTimer layout;
  layout.start();
  while (!laidOut(w->rtfRichTextBox1) && layout.elapsed() < 120000) vh::waitProcessingEvents(20);
  const double layoutMs = double(layout.elapsed());
  Series status{"status line after a key", {}}, key{"the key itself", {}};
  QTextEdit *editor = w->rtfRichTextBox1->editor();
  editor->setFocus();
  for (int round = 0; round < kRounds; ++round) {
    w->rtfRichTextBox1->setSelStart(w->rtfRichTextBox1->textLength() / 2 + round * 1000);
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(editor, &press);
    key.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    clock.restart();
    w->ShowCaretLine();
    status.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(editor, &release);
  }
  w->rtfRichTextBox1->setDataChanged(false);
  frame.GLOBAL.DocSlots[w->Tag].Altered = 0;
  frame.closeDocument(w);

  for (const Series *s : {&oursText, &loText, &oursRtf, &loRtf, &status, &key})
    std::printf("%-28s min %9.1f ms   median %9.1f ms\n", s->name, s->min(), s->median());
  std::printf("text %g MB, RTF %g MB; layout of the text in the background: %.0f ms\n", textMb, rtfMb, layoutMs);
  const QByteArray textSize = QByteArray::number(textMb), rtfSize = QByteArray::number(rtfMb);
  std::printf("ratio open_save_%smb_text_vs_soffice %.2f\n", textSize.constData(), oursText.median() / loText.median());
  std::printf("ratio open_save_%smb_rtf_vs_soffice %.2f\n", rtfSize.constData(), oursRtf.median() / loRtf.median());
  std::printf("ratio status_line_vs_20ms %.3f\n", status.median() / 20.0);
  vh::Host::install(nullptr);
  return 0;
}
