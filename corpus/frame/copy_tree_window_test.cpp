#include "corpus/frame/copy_tree_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/platform/system/units.h"
#include "common/testing/prompt_recorder.h"
#include "corpus/frame/node_tree.h"

namespace vh::corpus {
namespace {

NodeTable sampleTable() {
  NodeTable t;
  const struct {
    int level;
    const char *text;
  } nodes[] = {{1, "Corpus"}, {2, "    Letters"}, {3, "        To Anna"}, {2, "Essays"}};
  for (const auto &n : nodes) {
    NodeRecord r;
    r.Level = n.level;
    r.Label = QString::fromLatin1(n.text).trimmed();
    r.TreeText = QString::fromLatin1(n.text);
    t.append(r);
  }
  return t;
}

class CopyTreeTest : public ::testing::Test {
 protected:
  void TearDown() override { frmCopyTree::setRunner({}); }
  test::PromptRecorder &prompts() { return test::PromptRecorder::current(); }
};

TEST_F(CopyTreeTest, RefusedOutsideTreeDisplayOrAfterTheTextPane) {
  struct Case {
    int displayMode, activePane;
    bool shown;
  };
  const Case cases[] = {{0, 1, true}, {0, 0, true}, {1, 1, false}, {2, 1, false}, {0, 2, false}};
  for (const Case &c : cases) {
    int runs = 0;
    frmCopyTree::setRunner([&](frmCopyTree &) { ++runs; });
    EXPECT_EQ(showCopyTree(sampleTable(), c.displayMode, c.activePane), c.shown) << c.displayMode << c.activePane;
    EXPECT_EQ(runs, c.shown ? 1 : 0) << c.displayMode << c.activePane;
  }
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(CopyTreeTest, CopyPutsTheIndentedTreeOnTheClipboardAndExitDoesNot) {
  const QString expected = "Corpus\r\n\tLetters\r\n\t\tTo Anna\r\n\tEssays\r\n";
  ASSERT_EQ(treeAsText(sampleTable()), expected);
  struct Case {
    bool copy;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    QGuiApplication::clipboard()->setText("before");
    prompts().clear();
    int result = -1;
    frmCopyTree::setRunner([&](frmCopyTree &w) {
      EXPECT_EQ(w.windowTitle(), "Tree structure of corpus");
      EXPECT_EQ(w.cmdCopy->text(), "Copy to Windows clip&board");
      EXPECT_EQ(w.cmdExit->text(), "E&xit");
      (c.copy ? w.cmdCopy : w.cmdExit)->click();
      result = w.result();
    });
    showCopyTree(sampleTable(), 0, 1);
    EXPECT_EQ(result, c.copy ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copy ? expected : QString("before"));
    ASSERT_EQ(prompts().messages.size(), c.copy ? 1 : 0);
    if (c.copy) {
      EXPECT_TRUE(prompts().messages[0].text.startsWith("To retrieve contents, press Ctrl-V"));
    }
  }
}

TEST_F(CopyTreeTest, TextBoxFillsTheWindowLessItsMargins) {
  frmCopyTree w(treeAsText(sampleTable()));
  for (const QSize size : {QSize(500, 400), QSize(900, 700)}) {
    w.resize(size);
    w.show();
    EXPECT_EQ(w.Text1->width(), size.width() - twipsToPixels(240));
    EXPECT_EQ(w.Text1->height(), size.height() - twipsToPixels(740));
    EXPECT_GE(w.cmdCopy->y(), w.Text1->geometry().bottom());
    EXPECT_LE(w.cmdCopy->geometry().bottom(), size.height());
  }
}

}  // namespace
}  // namespace vh::corpus
