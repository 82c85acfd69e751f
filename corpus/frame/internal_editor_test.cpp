#include "corpus/frame/internal_editor.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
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

// The editor shows the corpus program's own menus; their items reach the
// editor's commands, the storage area and the program's commands, and the
// field items say that this installation lacks them.
TEST_F(InternalEditorTest, OwnMenusReachTheirCommands) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  installStorageArea(w);
  installInternalEditor(w);
  QStringList ran;
  CorpusCommands::shared().provide(QStringLiteral("RunCalculator"), [&ran] { ran << "RunCalculator"; });
  int storageMode = -2;
  frmClipTmp::setRunner([&](frmClipTmp &) { storageMode = storageState().mode; });
  QStringList menus, fileItems;
  QString saveAsKey;
  bool hadStorageButton = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) {
    QAction *cumClip = nullptr, *fields = nullptr, *calculator = nullptr;
    for (QAction *m : e.menuBar->actions()) {
      menus << m->text();
      for (QAction *a : m->menu()->actions()) {
        if (m->text() == "&File") fileItems << a->text();
        if (a->text() == "&Goto storage area") cumClip = a;
        if (a->text() == "&List all fields") fields = a;
        if (a->text() == "R&un calculator") calculator = a;
      }
    }
    saveAsKey = e.mnuSaveAs->shortcut().toString();
    ASSERT_TRUE(cumClip && fields && calculator);
    e.cmdClipTmp->click();
    hadStorageButton = storageMode == storagemode::ForEditor;
    storageMode = -2;
    cumClip->trigger();
    prompts().messages.clear();
    fields->trigger();
    calculator->trigger();
  });
  w.menuAction("Open internal text &editor")->trigger();
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "F&ormat", "&Miscellaneous"}));
  EXPECT_EQ(fileItems, (QStringList{"&Open file", "&New file", "&Save", "Sa&ve as...    ( Ctrl-Shift-S )",
                                    "&Directory lister", "E&xit"}));
  EXPECT_EQ(saveAsKey, "F12");
  EXPECT_TRUE(hadStorageButton);
  EXPECT_EQ(storageMode, storagemode::ForEditor);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This option is not available in the Varnholt suite.");
  EXPECT_EQ(ran, QStringList{"RunCalculator"});
}

}  // namespace
}  // namespace vh::corpus
