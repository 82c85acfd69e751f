#pragma once
// The corpus main window's tests and the tests of the pieces it reaches
// share one fixture: a program folder holding the sample corpus, with the
// load choice, the standard file dialog and the recent-corpora window
// answered by the test.

#include <QApplication>
#include <QFile>
#include <QTest>
#include <functional>

#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/ask_load_dialog.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/help_tips_window.h"
#include "corpus/frame/recent_corpora_window.h"

namespace vh::corpus {

class CorpusMainWindowTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    copyFolder(QStringLiteral(VH_PROJECT_DIR "/corpus/sample"), QStringLiteral("Sample"));
    QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/DUMMY.RTF"), path("DUMMY.RTF"));
    AskLoadDialog::setRunner([this](AskLoadDialog &d) {
      ++askLoadShown;
      if (askLoad) askLoad(d);
    });
    setFileDialogRunner([this](const FileDialogAsk &ask) {
      asked << ask;
      return dialogAnswer;
    });
    RecentCorporaWindow::setRunner([this](RecentCorporaWindow &window) {
      ++recentShown;
      if (recentAnswer) recentAnswer(window);
    });
    frmQuickHelp::setRunner([this](frmQuickHelp &tips) {
      ++helpTipsShown;
      if (helpTips) helpTips(tips);
    });
  }
  void TearDown() override {
    frmQuickHelp::setRunner({});
    RecentCorporaWindow::setRunner({});
    setFileDialogRunner({});
    AskLoadDialog::setRunner({});
    ProgramFolderTest::TearDown();
  }
  static void showAndActivate(QWidget &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  }
  void startOnSample(CorpusMainWindow &w) {
    w.runImageViewer = [this](const QString &f) { viewed << f; };
    w.runSoundPlayer = [this](const QString &f) { played << f; };
    w.startUp({path("Sample/ZRN.VHX")});
  }
  // Two of the sample's letters loaded directly, as for saving their list;
  // the folder of the letters.
  QString startOnTwoLettersLoadedDirectly(CorpusMainWindow &w) {
    w.startUp({});
    const QString letters = path("Sample/letters");
    w.DirectLoadMode = 1;
    dialogAnswer = {letters + "/harbour_letter.txt", letters + "/garden_note.txt"};
    w.loadDataset(true, false);
    return letters;
  }
  QList<FileDialogAsk> asked;
  QStringList dialogAnswer, viewed, played;
  std::function<void(AskLoadDialog &)> askLoad;  // none: Esc
  int askLoadShown = 0;
  std::function<void(RecentCorporaWindow &)> recentAnswer;  // none: Exit
  int recentShown = 0;
  std::function<void(frmQuickHelp &)> helpTips;  // none: Exit
  int helpTipsShown = 0;
};

}  // namespace vh::corpus
