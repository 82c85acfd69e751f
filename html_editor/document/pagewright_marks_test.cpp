// VH_Pagewright's status-bar marks: the altered mark and the caret's line,
// as the keys, the undo and the program's own menu commands leave them.

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "common/platform/system/message_box.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {

class PagewrightMarksTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    writeSettings();
  }
  QString panelText(const char *key) { return frame->panel(QLatin1String(key))->text(); }
  // What the loaded-texts window ("S&how loaded texts", F8) lists as
  // altered.
  bool listedAltered() {
    bool altered = false;
    frmLoadList::setRunner([&altered](frmLoadList &w) {
      for (QTreeWidgetItemIterator it(w.FileTree); *it; ++it)
        for (int c = 0; c < w.FileTree->columnCount(); ++c)
          altered = altered || (*it)->text(c).contains(QStringLiteral("* * *"));
    });
    frame->runCommand(QStringLiteral("mnuFile_AreLoaded"));
    frmLoadList::setRunner([](frmLoadList &) {});
    return altered;
  }
  void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
};

TEST_F(PagewrightMarksTest, AnUndoBackToTheTextAsSavedClearsTheAlteredMark) {
  const QString page = writeFile(QStringLiteral("page.htm"), "<p>one</p>\r\n<p>two</p>\r\n");
  start({page});
  ASSERT_TRUE(active());
  active()->rtfText->setSelStart(3);
  QApplication::processEvents();
  // Typed characters, Backspace and Delete: each undone back to the file.
  const struct {
    const char *what;
    std::function<void()> edit;
    int undos;
  } cases[] = {
      {"typing", [this] { type(QStringLiteral("xy")); }, 1},
      {"Backspace", [this] { key(Qt::Key_Backspace); }, 1},
      {"Delete", [this] { key(Qt::Key_Delete); }, 1},
      {"typing then Backspace", [this] {
         type(QStringLiteral("ab"));
         key(Qt::Key_Backspace);
       }, 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    active()->rtfText->setSelStart(3);
    c.edit();
    ASSERT_TRUE(active()->rtfText->dataChanged());
    ASSERT_EQ(panelText("altered"), QStringLiteral("Text altered"));
    for (int i = 0; i < c.undos; ++i) undo();
    EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<p>one</p>\r\n<p>two</p>\r\n"));
    EXPECT_FALSE(active()->rtfText->dataChanged());
    EXPECT_EQ(panelText("altered"), QString());
    EXPECT_FALSE(listedAltered());
    // A redo makes it altered again, and the mark says so.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(active()->rtfText->dataChanged());
    EXPECT_EQ(panelText("altered"), QStringLiteral("Text altered"));
    undo();
    ASSERT_EQ(panelText("altered"), QString());
  }
  // Saved with a change, the text undone to what the file held before is
  // no longer what the file holds: altered.
  active()->rtfText->setSelStart(3);
  type(QStringLiteral("z"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));  // Ctrl+F12
  ASSERT_EQ(readFile(QStringLiteral("page.htm")), QByteArray("<p>zone</p>\r\n<p>two</p>\r\n"));
  EXPECT_EQ(panelText("altered"), QString());
  undo();
  EXPECT_TRUE(active()->rtfText->dataChanged());
  EXPECT_EQ(panelText("altered"), QStringLiteral("Text altered"));
  EXPECT_TRUE(listedAltered());
}

TEST_F(PagewrightMarksTest, TheLinePanelNamesTheCaretsLineFromTheStartToTheLastClose) {
  QByteArray lines;
  for (int i = 1; i <= 200; ++i) lines += "<p>" + QByteArray::number(i) + "</p>\r\n";
  const QString page = writeFile(QStringLiteral("page.htm"), lines);
  start({page});
  ASSERT_TRUE(active());
  EXPECT_EQ(panelText("line"), QStringLiteral("Line 1 of 201"));
  // A click (no key) puts the caret elsewhere.
  active()->rtfText->setSelStart(int(lines.indexOf("<p>3<")));
  QApplication::processEvents();
  EXPECT_EQ(panelText("line"), QStringLiteral("Line 3 of 201"));
  // Insert > "&Text..." brings three lines in at the caret.
  G().settings.setValue(line::UseWindowsDialogs, 1);
  const QString piece = writeFile(QStringLiteral("piece.txt"), "a\r\nb\r\nc\r\n");
  setFileDialogHook([&piece](const FileDialogRequest &) -> std::optional<QString> { return piece; });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInsert_Text")));
  QApplication::processEvents();
  EXPECT_EQ(panelText("line"), QStringLiteral("Line 6 of 204"));
  // A new text in front: its own line.
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  QApplication::processEvents();
  EXPECT_EQ(panelText("line"), QStringLiteral("Line 1 of 1"));
  // The last text closed: no line of a text that is gone.
  frmMyMsgBox::setRunner(
      [](frmMyMsgBox &) { Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::NoSave); });
  while (!frame->mdiArea->subWindowList().isEmpty()) {
    frame->mdiArea->subWindowList().constFirst()->close();
    QApplication::processEvents();
  }
  EXPECT_EQ(panelText("line"), QString());
}

// Each text makes the folder it was loaded in the current one when it
// comes to the front, and the panel names the folder that is current.
TEST_F(PagewrightMarksTest, TheFolderPanelFollowsTheTextBroughtToTheFront) {
  QDir().mkpath(path(QStringLiteral("one")));
  QDir().mkpath(path(QStringLiteral("two \u00fc")));
  const QString a = writeFile(QStringLiteral("one/a.htm"), "<p>a</p>");
  const QString b = writeFile(QStringLiteral("two \u00fc/b.htm"), "<p>b</p>");
  start({a});
  QDir::setCurrent(path(QStringLiteral("two \u00fc")));
  G().FileToOpen = b;
  G().OpenDocuments(0);
  ASSERT_EQ(openWindows(), 2);
  QApplication::processEvents();
  QStringList current;
  for (const int slot : {1, 2, 1}) {
    SCOPED_TRACE(slot);
    frame->mdiArea->setActiveSubWindow(frame->subWindowOf(G().DocumentWindows[slot]));
    QApplication::processEvents();
    current << QDir::currentPath();
    EXPECT_EQ(panelText("drive"), QDir::toNativeSeparators(QDir::currentPath()));
    EXPECT_EQ(panelText("line"), QStringLiteral("Line 1 of 1"));
  }
  EXPECT_NE(current[0], current[1]);
  EXPECT_EQ(current[0], current[2]);
}

TEST_F(PagewrightMarksTest, AStartWithoutAFileShowsTheLineOfTheEmptyText) {
  start();
  ASSERT_TRUE(active());
  EXPECT_EQ(panelText("line"), QStringLiteral("Line 1 of 1"));
  EXPECT_EQ(panelText("altered"), QString());
}

}  // namespace
}  // namespace vh::pagewright::test
