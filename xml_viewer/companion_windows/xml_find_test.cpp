#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <gtest/gtest.h>

#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/text_windows/find_string_dialog.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/node_table.h"
#include "xml_viewer/viewer/tagscope_settings.h"
#include "xml_viewer/viewer/tree_find_window.h"

namespace vh::xml::test {
namespace {

const QByteArray kBirds =
    "<birds><bird><song>la</song></bird><Bird><song>LA</song></Bird><nest/><bird/></birds>";

class XmlFind : public TagscopeTest {
 protected:
  void SetUp() override {
    TagscopeTest::SetUp();
    findDialogState() = FindDialogState();
    w().startUp({});
    writeData(QStringLiteral("birds.xml"), kBirds);
    chooseInData(QStringLiteral("birds.xml"));
    trigger("mnuFile_Open");
    chooser = nullptr;
    prompts().messages.clear();
  }
  void TearDown() override {
    frmFindString::setRunner(nullptr);
    frmFindTextInTree::setRunner(nullptr);
    TagscopeTest::TearDown();
  }
  int selectedNode() { return w().treeModel->nodeOf(w().tvTreeView->currentNodeIndex()); }
};

TEST_F(XmlFind, CtrlDInThePaneOpensTheFindWindowAndDeletesNothing) {
  w().selectTab(2);
  const QString before = w().XML_contents->text();
  w().XML_contents->setSelStart(0);
  int opened = 0;
  frmFindString::setRunner([&](frmFindString &d) {
    ++opened;
    d.cboFindString->setEditText(QStringLiteral("song"));
    d.cmdFind->click();
    d.reject();
  });
  QKeyEvent press(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier);
  QApplication::sendEvent(w().XML_contents->editor(), &press);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(w().XML_contents->text(), before);
  EXPECT_EQ(w().XML_contents->selText(), u"song");
  EXPECT_FALSE(w().XML_contents->dataChanged());
}

TEST_F(XmlFind, FindInThePaneGoesDownAsksToRestartAndKeepsTheChangedFlag) {
  w().selectTab(2);
  w().XML_contents->setSelStart(0);
  QString caption;
  QList<int> finds;
  frmFindString::setRunner([&](frmFindString &d) {
    caption = d.windowTitle();
    EXPECT_TRUE(d.cboFindString->currentText().isEmpty()) << "a selection in the pane is not proposed";
    d.cboFindString->setEditText(QStringLiteral("song>"));
    for (int i = 0; i < 4; ++i) {
      d.cmdFind->click();
      finds << w().XML_contents->selStart();
    }
    prompts().queueAnswer(mb::Yes);
    d.cmdFind->click();  // past the last of four: the question
    d.cmdFind->click();
    finds << w().XML_contents->selStart();
    d.cboFindString->setEditText(QStringLiteral("song>"));
    d.cmdFind->click();
    EXPECT_EQ(d.cboFindString->count(), 1) << "a string searched twice is one entry";
    d.close();
  });
  trigger("mnuEdit_Find");  // Ctrl+D
  EXPECT_EQ(caption, u"Find string in Text section / XML file contents");
  const QString text = QString::fromLatin1(kBirds);
  EXPECT_EQ(finds, (QList<int>{int(text.indexOf(u"song>")), int(text.indexOf(u"song>", 20)),
                               int(text.indexOf(u"song>", 40)), int(text.lastIndexOf(u"song>")),
                               int(text.indexOf(u"song>"))}));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            u"No (further) find for this string:\r\n\r\n\"song>\"\r\n\r\nStart search from beginning of text ?");
  EXPECT_EQ(prompts().messages[0].icon, mb::Question);
  EXPECT_EQ(prompts().messages[0].defaultCode(), mb::Yes) << "Enter searches on from the start";
  EXPECT_FALSE(w().XML_contents->dataChanged());
}

// The place the find window had at the last exit (settings lines 52 and
// 53); 0 means never kept, and that coordinate is left to the window.
TEST_F(XmlFind, TheFindWindowTakesAKeptTopOrLeftEachOnItsOwn) {
  struct Case {
    int top, left;
  };
  for (const Case c : {Case{3000, 0}, Case{0, 2400}}) {
    w().settings.setValue(line::FindStringTop, c.top);
    w().settings.setValue(line::FindStringLeft, c.left);
    // As at the start of a run: the place comes from the settings lines.
    for (const char *kept : {"FindDialog.Top", "FindDialog.Left"})
      Host::current().setValue(QString::fromLatin1(kept), QVariant());
    QPoint at;
    frmFindString::setRunner([&](frmFindString &d) { at = d.pos(); });
    trigger("mnuEdit_Find");  // Ctrl+D
    if (c.top > 0) {
      EXPECT_EQ(at.y(), twipsToPixels(c.top));
    }
    if (c.left > 0) {
      EXPECT_EQ(at.x(), twipsToPixels(c.left));
    }
  }
}

TEST_F(XmlFind, TheTextSectionProposesItsSelectionAndNoClosesTheQuestion) {
  w().selectTab(1);
  w().txtRTF->setPlainText(QStringLiteral("a Wren and a wren"));
  QTextCursor c = w().txtRTF->textCursor();
  c.setPosition(2);
  c.setPosition(6, QTextCursor::KeepAnchor);
  w().txtRTF->setTextCursor(c);
  bool closedByNo = false;
  frmFindString::setRunner([&](frmFindString &d) {
    EXPECT_EQ(d.cboFindString->currentText(), u"Wren");
    d.cmdFind->click();
    EXPECT_EQ(w().txtRTF->textCursor().selectionStart(), 13) << "case aside by default";
    prompts().queueAnswer(mb::No);
    d.cmdFind->click();
    closedByNo = !d.isVisible();
  });
  trigger("mnuPopFindString2");
  EXPECT_TRUE(closedByNo);
  EXPECT_EQ(prompts().messages.size(), 1);
}

// A no-break space is a character of its own: a search with a blank
// passes it by, and one holding it finds it.
TEST_F(XmlFind, TheTextSectionTellsANoBreakSpaceFromABlank) {
  w().selectTab(1);
  const QString nbsp(QChar(0x00A0));
  w().txtRTF->setPlainText(QStringLiteral("z.") + nbsp + QStringLiteral("B. und z. B.\nz.") + nbsp + QStringLiteral("B."));
  struct Case {
    QString search;
    QList<int> finds;
  };
  const Case cases[] = {{QStringLiteral("z. B."), {10}},
                        {QStringLiteral("z.") + nbsp + QStringLiteral("B."), {0, 16}},
                        {nbsp + QStringLiteral("B"), {2, 18}}};
  for (const Case &c : cases) {
    w().txtRTF->moveCursor(QTextCursor::Start);
    QList<int> finds;
    QStringList selected;
    prompts().messages.clear();
    frmFindString::setRunner([&](frmFindString &d) {
      d.cboFindString->setEditText(c.search);
      d.chkCase->setChecked(true);
      for (int i = 0; i < 3; ++i) {
        prompts().queueAnswer(mb::No);
        d.cmdFind->click();
        if (!prompts().messages.isEmpty()) break;
        finds << w().txtRTF->textCursor().selectionStart();
        selected << w().txtRTF->textCursor().selection().toRawText();
      }
    });
    trigger("mnuPopFindString2");
    EXPECT_EQ(finds, c.finds) << c.search.toStdString();
    for (const QString &s : selected) EXPECT_EQ(s, c.search);
    EXPECT_EQ(prompts().messages.size(), 1) << "the question after the last find";
  }
}

TEST_F(XmlFind, FindInTreeWalksDocumentOrderCaseAsideAndRemembersItsString) {
  QList<int> found;
  frmFindTextInTree::setRunner([&](frmFindTextInTree &d) {
    EXPECT_EQ(d.windowTitle(), u"Find string in tree");
    d.txtStrToFind->setText(QStringLiteral("BIRD"));
    d.GotoTop();  // "birds", node 0, is skipped
    for (int i = 0; i < 3; ++i) {
      d.cmdSearch->click();
      found << selectedNode();
    }
    d.cmdSearch->click();
    found << selectedNode();
    d.cmdClose->click();
  });
  trigger("mnuEdit_FindInTree");  // Ctrl+F
  const NodeTable &t = *w().treeModel->table();
  ASSERT_EQ(found.size(), 4);
  EXPECT_EQ(t.name(found[0]), u"bird");
  EXPECT_EQ(t.name(found[1]), u"Bird");
  EXPECT_EQ(t.name(found[2]), u"bird");
  EXPECT_LT(found[0], found[1]);
  EXPECT_LT(found[1], found[2]);
  EXPECT_EQ(found[3], found[2]) << "no further find leaves the selection";
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, u"No (further) find for this string:\r\n\r\n\"BIRD\"");
  EXPECT_EQ(w().settings.text(line::TreeFindString), u"BIRD");
  QString proposed;
  frmFindTextInTree::setRunner([&](frmFindTextInTree &d) { proposed = d.txtStrToFind->text(); });
  trigger("mnuPopSearchTree");
  EXPECT_EQ(proposed, u"BIRD");
}

TEST_F(TagscopeTest, FindInTreeWithoutAFileSaysThereIsNoFind) {
  w().startUp({});
  prompts().messages.clear();
  frmFindTextInTree::setRunner([&](frmFindTextInTree &d) {
    d.txtStrToFind->setText(QStringLiteral("bird"));
    d.cmdSearch->click();
    d.cmdClose->click();
  });
  trigger("mnuEdit_FindInTree");  // Ctrl+F
  frmFindTextInTree::setRunner(nullptr);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, u"No (further) find for this string:\r\n\r\n\"bird\"");
}

TEST(FindNodeAfter, SearchesEveryNodeOfALargeTable) {
  // Beyond 32,767 nodes, and without tree items.
  QString text = QStringLiteral("<r>");
  for (int i = 0; i < 40000; ++i) text += QStringLiteral("<a/>");
  text += QStringLiteral("<needle/></r>");
  const NodeTable t = NodeTable::parse(text);
  ASSERT_EQ(t.count(), 40002);
  EXPECT_EQ(findNodeAfter(t, -1, QStringLiteral("NEED")), 40001);
  EXPECT_EQ(findNodeAfter(t, 40001, QStringLiteral("need")), -1);
  EXPECT_EQ(findNodeAfter(t, -1, QString()), -1);
  EXPECT_EQ(findNodeAfter(t, 0, QStringLiteral("r")), -1) << "the node searched from is not a find";
}

}  // namespace
}  // namespace vh::xml::test
