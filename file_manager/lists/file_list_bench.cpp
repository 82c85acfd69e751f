// The file-list window on a long list, as VH_Shelver opens it from its
// main window: the list of 300,000 path lines read into the rows, then one
// blank row added to it (every change of the rows shows them anew), and
// a few hundred rows taken over from the clipboard, highlighted.
// Arguments: the number of rounds (at least 5, default 5) and the number
// of rows (default 300,000).  Ends with status 3 when a prompt would have
// stood in the way or the rows are not what was written.

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QFile>

#include <cstdio>
#include <cstdlib>

#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "file_manager/lists/file_list_window.h"
#include "file_manager/lists/list_commands.h"
#include "file_manager/main_window/test_shelver_main.h"

namespace {

// A box the program shows (the missing settings file at its first start)
// is answered as its default button would be and counted: a long list must
// not ask anything.
class AnswerPrompts : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &request) override {
    ++count;
    return request.defaultCode();
  }
  std::optional<QString> input(const vh::InputRequest &) override { return std::nullopt; }
  int count = 0;
};

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  AnswerPrompts prompts;
  vh::setPromptInterceptor(&prompts);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  const int rows = std::max(1, argc > 2 ? std::atoi(argv[2]) : 300000);
  vh::bench::WorkFolder dir;
  vh::setProgramFolderOverride(dir.path());
  vh::setSuiteRootOverride(dir.path());
  const QString listPath = dir.filePath(QStringLiteral("long.lst"));
  {
    QFile f(listPath);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    for (int i = 0; i < rows; ++i) f.write("/srv/corpus/letters " + QByteArray::number(i % 97) + "/letter " + QByteArray::number(i) + ".txt\r\n");
  }
  QString pasted;
  for (int i = 0; i < 300; ++i) pasted += QStringLiteral("/srv/corpus/pasted/note %1.txt\r\n").arg(i);

  vh::shelver::test::StartedShelver shelver({dir.path()}, [](vh::shelver::frmFileManager &m) {
    vh::shelver::installFileListCommands(m);
  });
  shelver.main.action(QString::fromLatin1(vh::shelver::kQuickCopyNamesCommand))->trigger();
  QApplication::processEvents();
  QApplication::processEvents();
  auto *w = shelver.main.findChild<vh::shelver::frmMaintainFiles *>(QStringLiteral("frmMaintainFiles"));
  if (!w) return 3;
  w->FileListPath = listPath;
  const int promptsBefore = prompts.count;
  // The time until the window shows the rows: the list lays them out once
  // the events run.
  const auto shown = [] { QApplication::processEvents(); };

  vh::bench::Rounds bench;
  bench.add(QStringLiteral("read the list"), [&] {
    if (!w->ReadMaintainFilesList(1) || w->rows().size() != rows) std::exit(3);
    shown();
  });
  bench.add(
      QStringLiteral("add a blank row"),
      [&] {
        w->EnterBlankRow();
        shown();
      },
      [&] {
        if (!w->ReadMaintainFilesList(1)) std::exit(3);
        shown();
      });
  bench.add(
      QStringLiteral("add 300 rows from the clipboard"),
      [&] {
        QApplication::clipboard()->setText(pasted);
        vh::shelver::frmMaintainFilesClip::setRunner([](vh::shelver::frmMaintainFilesClip &c) { c.cmdRetrieve->click(); });
        w->AddItemsFromClipboard();
        if (w->rows().size() != rows + 300) std::exit(3);
        shown();
      },
      [&] {
        if (!w->ReadMaintainFilesList(1)) std::exit(3);
        shown();
      });
  bench.run(rounds);
  if (prompts.count != promptsBefore) {
    std::fprintf(stderr, "the window asked or told something on the long list\n");
    return 3;
  }
  bench.printTimes();
  w->Modified = 0;
  w->close();
  return 0;
}
