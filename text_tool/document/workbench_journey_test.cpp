// One sitting of a user, through the windows: a text opened with the text
// tool's file chooser, its word list and 3-word clusters, tags put in
// automatically and by confirmation, and a macro with a loop and a
// replace-all.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_runner.h"
#include "common/platform/widgets/grid.h"
#include "common/text_windows/show_text_window.h"
#include "text_tool/analysis/cluster_window.h"
#include "text_tool/analysis/macro_window.h"
#include "text_tool/analysis/tagging_window.h"
#include "text_tool/analysis/word_list_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchJourneyTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmMyGetFile::setRunner(nullptr);
    setForeignFileOpener({});
    frmWordList::setRunner(nullptr);
    frmCluster::setRunner(nullptr);
    frmTagging::setRunner(nullptr);
    frmTagConfirm::setRunner(nullptr);
    frmShowText::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  QString text() const { return active()->rtfRichTextBox1->text(); }
};

void tick(QListWidget *list, const QStringList &texts) {
  for (int i = 0; i < list->count(); ++i)
    if (texts.contains(list->item(i)->text())) list->item(i)->setCheckState(Qt::Checked);
}

TEST_F(WorkbenchJourneyTest, ChooserWordListClustersTaggingAndMacro) {
  const QString story = writeFile("texts/story.txt", "the cat sat on the mat\r\nthe cat sat down");
  writeFile("texts/scan.pdf", "%PDF");
  writeFile("VH_Workbench_MacroCommands.lst", "{Find}\r\n");
  start();
  prompts().clear();

  // File > Open through the chooser: a PDF in the choice goes to its own
  // program and nothing comes back; the text alone then opens.
  setOwnFileDialogRunner(nullptr);
  QStringList handedOn;
  setForeignFileOpener([&](const QString &path) { handedOn << path; });
  QString title, caption;
  QStringList patterns;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(QFileInfo(story).absolutePath());
    title = d.windowTitle();
    caption = d.cmdRetrieve->text();
    for (int i = 0; i < d.txtSearchSpec->count(); ++i) patterns << d.txtSearchSpec->itemText(i);
    d.selectNames({"scan.pdf", "story.txt"});
    d.cmdRetrieve->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(Host::current().ChosenFile.isEmpty());
    d.selectNames({"story.txt"});
    d.cmdRetrieve->click();
    EXPECT_FALSE(d.isVisible());
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(handedOn, QStringList({QFileInfo(story).absolutePath() + "/scan.pdf"}));
  EXPECT_EQ(title, QStringLiteral("Select file(s) to load  | Total size: 44"));
  EXPECT_EQ(caption, QStringLiteral("&Load file(s)"));
  EXPECT_EQ(patterns.size(), 14);
  EXPECT_EQ(patterns.value(4), QStringLiteral("*.lst;*.txt;*.asc;*.tar"));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(text(), QStringLiteral("the cat sat on the mat\r\nthe cat sat down"));
  const QString file = active()->Caption();

  // The word list.
  QStringList words;
  frmShowText::setRunner([](frmShowText &) {});
  frmWordList::setRunner([&](frmWordList &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    for (int r = 1; r <= w.WordListView->RowCount(); ++r)
      words << w.WordListView->CellText(r, 1) + QLatin1Char('|') + w.WordListView->CellText(r, 2);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordList")));
  EXPECT_EQ(words, QStringList({"cat|0002", "down|0001", "mat|0001", "on|0001", "sat|0002", "the|0003"}));

  // The 3-word clusters, by cluster and by frequency.
  QStringList byCluster, byFrequency;
  QString statistics;
  frmCluster::setRunner([&](frmCluster &w) {
    w.Option[2]->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    statistics = prompts().messages.last().text;
    byCluster = w.rows(*w.lstClusters);
    w.cmdSortFrequency->click();
    byFrequency = w.rows(*w.lstFrequency);
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  EXPECT_EQ(byCluster, QStringList({"cat sat down\t1", "cat sat on  \t1", "mat the cat \t1", "on the mat  \t1",
                                    "sat on the  \t1", "the cat sat \t2", "the mat the \t1"}));
  EXPECT_EQ(byFrequency, QStringList({"0002\tthe cat sat", "0001\tthe mat the", "0001\tsat on the", "0001\ton the mat",
                                      "0001\tmat the cat", "0001\tcat sat on", "0001\tcat sat down"}));
  EXPECT_TRUE(statistics.contains(QStringLiteral("Word total \t10\t")));
  EXPECT_TRUE(statistics.contains(QStringLiteral("Examined    \t8\t")));

  // Tagging: "cat" automatically, then "mat" asked for and accepted.
  frame->GLOBAL.settings.set(line::TagWordListFile, writeFile("lists/words.lst", "cat\r\nmat\r\n"));
  frame->GLOBAL.settings.set(line::TagListFile, writeFile("lists/tags.lst", "_NN\r\n"));
  frmShowText::setRunner([](frmShowText &) {});
  frmTagging::setRunner([&](frmTagging &w) {
    tick(w.lstInputForms, {"cat"});
    w.cmdImportForms->click();
    w.frm1Option1->click();
    w.frm2Option1->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
    w.cmdExit->click();
  });
  active()->rtfRichTextBox1->setSelStart(0);
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging")));
  EXPECT_EQ(text(), QStringLiteral("the cat_NN sat on the mat\r\nthe cat_NN sat down"));
  int asked = 0;
  frmTagConfirm::setRunner([&](frmTagConfirm &c) {
    ++asked;
    c.cmdAccept->click();
  });
  frmTagging::setRunner([&](frmTagging &w) {
    tick(w.lstInputForms, {"mat"});
    w.cmdImportForms->click();
    w.frm1Option2->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
    w.cmdExit->click();
  });
  active()->rtfRichTextBox1->setSelStart(0);
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging")));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(text(), QStringLiteral("the cat_NN sat on the mat_NN\r\nthe cat_NN sat down"));

  // A macro with a loop and a replace-all.
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_Macro")));
  auto *m = qobject_cast<frmMacroFunction *>(frame->GLOBAL.MacroWindow.data());
  ASSERT_NE(m, nullptr);
  m->txtMacro->setPlainText(QStringLiteral("{GotoTop}\n{RepeatTimes}\n3\n{RepeatStart}\n{Type}\n\"<^n>\"\n{RepeatEnd}\n"
                                           "{FindAll}\n_NN\n{ReplaceWith}\n/noun\n"));
  m->cmdStartMacro->click();
  EXPECT_EQ(text(), QStringLiteral("<1><2><3>the cat/noun sat on the mat/noun\r\nthe cat/noun sat down"));
  EXPECT_NE(frame->GLOBAL.DocSlots[active()->Tag].Altered, 0);
  EXPECT_EQ(active()->Caption(), file);
  m->close();
  QApplication::processEvents();
}

}  // namespace
}  // namespace vh::workbench::test
