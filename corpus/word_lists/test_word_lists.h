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
  // A dataset with the text extension "txt" whose node 2, "Pictures", is a
  // heading with a picture for its file over two texts, followed by a second
  // branch: the window is opened on it, with the search wiring.
  void startOnBranchUnderAPicture() {
    const QString dataset = writeFile(QStringLiteral("Pictures.vhx"),
                                      "$\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nCourier New\r\n9\r\n90\r\n"
                                      "txt\r\n3\r\n1\r\n"
                                      "Top\r\nDUMMY.RTF\r\n***\r\n"
                                      "    Pictures\r\nSample\\media\\harbour.png\r\n***\r\n"
                                      "        One\r\nSample\\letters\\harbour_letter.txt\r\n***\r\n"
                                      "        Two\r\nSample\\letters\\garden_note.txt\r\n***\r\n"
                                      "    Essays\r\nDUMMY.RTF\r\n***\r\n"
                                      "        Three\r\nSample\\essays\\clocks.txt\r\n***\r\n");
    window.reset();
    window = std::make_unique<CorpusMainWindow>();
    window->startUp({dataset});
    installSearchWiring(*window);
  }
  std::unique_ptr<CorpusMainWindow> window;
};

}  // namespace vh::corpus
