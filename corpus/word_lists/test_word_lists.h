#pragma once
// The corpus program on the sample corpus with its search wiring, from
// whose menus the word lists' windows are reached; each window's fixture
// adds its own wiring and answers.

#include <memory>

#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/search/search_wiring.h"

namespace vh::corpus {

class WordListsTest : public CorpusMainWindowTest {
 protected:
  void SetUp() override {
    CorpusMainWindowTest::SetUp();
    window = std::make_unique<CorpusMainWindow>();
    startOnSample(*window);
    installSearchWiring(*window);
  }
  void TearDown() override {
    window.reset();
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
  std::unique_ptr<CorpusMainWindow> window;
};

}  // namespace vh::corpus
