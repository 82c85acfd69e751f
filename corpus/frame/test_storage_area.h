#pragma once
// The corpus main window with the storage area's window recorded as it
// opens: for the storage area's tests and the screenshot tool.

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/secondary_text_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/storage_area.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {

class StorageAreaTest : public CorpusMainWindowTest {
 protected:
  void SetUp() override {
    CorpusMainWindowTest::SetUp();
    storageState() = StorageState{};
    setSaveNoticePause(0);
    frmClipTmp::setRunner([this](frmClipTmp &s) {
      ++storageShown;
      lastMode = storageState().mode;
      shownText = s.rtfClipboard->text();
      insertEnabled = s.cmdInsert->isEnabled() || s.mnuEntire->isEnabled();
      if (inStorage) inStorage(s);
    });
  }
  void TearDown() override {
    frmClipTmp::setRunner({});
    frmDoExit::setRunner({});
    setSaveNoticePause(500);
    storageState() = StorageState{};
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
  int storageShown = 0, lastMode = -2;
  bool insertEnabled = true;
  QString shownText;
  std::function<void(frmClipTmp &)> inStorage;
};

}  // namespace vh::corpus
