#include "corpus/frame/internal_editor.h"

#include <QAction>
#include <QPushButton>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/secondary_text_window.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/storage_area.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

class InternalEditorTest : public CorpusMainWindowTest {
 protected:
  void TearDown() override {
    frm_RTF_HTM::setRunner({});
    frm_RTF_HTM::setPreparer({});
    frmClipTmp::setRunner({});
    storageState() = StorageState{};
    Host::install(nullptr);
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
};

// Ctrl+E's command opens a new text, once; its storage command hands the
// selection to the storage area, whose insert puts the contents back into
// the editor's text.
TEST_F(InternalEditorTest, NewTextOneAtATimeWithTheStorageAreaBehindIt) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  installStorageArea(w);
  installInternalEditor(w);
  storageState().contents.clear();
  int editors = 0;
  QString title, storageText, editorAfter;
  int storageMode = -2;
  frmClipTmp::setRunner([&](frmClipTmp &s) {
    storageMode = storageState().mode;
    storageText = s.rtfClipboard->text();
    EXPECT_TRUE(s.cmdInsert->isEnabled());
    prompts().queueAnswer(mb::Yes);
    s.cmdInsert->click();
  });
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) {
    ++editors;
    title = e.windowTitle();
    storageState().altered = 0;
    e.ThisTextCtrl->setText("alpha beta");
    EXPECT_EQ(storageState().altered, 1);
    // A second Ctrl+E finds this editor open.
    w.menuAction("Open internal text &editor")->trigger();
    e.ThisTextCtrl->setSelStart(6);
    e.ThisTextCtrl->setSelLength(4);
    e.CumulativeClipboard();
    editorAfter = e.ThisTextCtrl->text();
    e.clearAltered();
  });
  w.menuAction("Open internal text &editor")->trigger();
  EXPECT_EQ(editors, 1);
  EXPECT_EQ(title, "File :  Untitled.rtf");
  EXPECT_EQ(storageMode, storagemode::AddRtf);
  EXPECT_TRUE(storageText.startsWith("beta")) << storageText.toStdString();
  EXPECT_EQ(storageState().altered, 1);
  // The whole storage went in where "beta" was selected.
  EXPECT_TRUE(editorAfter.startsWith("alpha beta")) << editorAfter.toStdString();
  EXPECT_TRUE(editorAfter.contains("+-+-+-")) << editorAfter.toStdString();
  EXPECT_EQ(openEditorText(), nullptr);
}

}  // namespace
}  // namespace vh::corpus
