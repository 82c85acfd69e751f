// The table of contents as the rest of VH_Scribe reaches it: its links
// followed by a click in the text (also after the text was saved and read
// again), the structure window's two commands, the section manager's
// right-click menu and the storage area's Ctrl+6.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/platform/documents/text_format.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/storage_area.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/storage_notice.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/smart_quotes.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/main_window/toc_chooser.h"
#include "word_processor/structure/section_manager_window.h"
#include "word_processor/structure/structure_window.h"
#include "word_processor/structure/table_of_contents_window.h"
#include "word_processor/structure/toc_marker_windows.h"

namespace vh::scribe {
namespace {

const QString kLinkMark = QStringLiteral("\u00a7");

class ScribeTocLinksTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmToC_Word::setRunner({});
    frmEnterToC::setRunner({});
    frmDocStruct::setRunner({});
    frmTableOfContents::setRunner({});
    frmClipTmp::setRunner(nullptr);
    setSectionMenuAnswer({});
    if (frmTableOfContents *w = frmTableOfContents::current()) delete w;
    if (frmReorderSections *w = frmReorderSections::instance()) delete w;
    ScribeTest::TearDown();
  }
  TextControl *startWith(const QString &content) {
    start(writeFile(QStringLiteral("a.txt"), "x"));
    if (!active()) return nullptr;
    G().settings.set(line::TocMarker, kLinkMark);
    G().settings.set(line::SecondOutlineMarker, QStringLiteral("#"));
    G().settings.set(line::TocMarkerSelection, 1);
    G().settings.set(line::TocMarkerChoice, 1);
    active()->TXTextControl1->setText(content);
    return active()->TXTextControl1;
  }
  // Alt+Shift+F12 with the program's own kind chosen.
  frmTableOfContents *openContents(TextControl *t) {
    frmToC_Word::setRunner([](frmToC_Word &c) { c.cmdScribeToC->click(); });
    QTest::keyClick(t->editor(), Qt::Key_F12, Qt::AltModifier | Qt::ShiftModifier);
    frmToC_Word::setRunner({});
    return frmTableOfContents::current();
  }
  // A plain left click on the character at a Qt position of the text.
  static void clickAt(TextControl *t, int qtPosition) {
    QTextCursor c(t->document());
    c.setPosition(qtPosition);
    t->editor()->setTextCursor(c);
    t->editor()->ensureCursorVisible();
    const QRect r = t->editor()->cursorRect(c);
    QTest::mouseClick(t->editor()->viewport(), Qt::LeftButton, {}, QPoint(r.right() + 2, r.center().y()));
  }
  // The Qt position of the first character of a text's n-th occurrence.
  static int occurrence(TextControl *t, const QString &what, int n) {
    QTextCursor c(t->document());
    for (int i = 0; i < n; ++i) c = t->document()->find(what, c);
    return c.isNull() ? -1 : c.selectionStart();
  }
  static QString chapters() {
    QStringList lines;
    const QStringList titles = {QStringLiteral("One"), QStringLiteral("Two \"quoted\""), QStringLiteral("Three")};
    for (const QString &title : titles) {
      lines << kLinkMark + QStringLiteral("1") + title;
      for (int i = 0; i < 40; ++i) lines << QStringLiteral("Body line %1 under %2").arg(i).arg(title);
    }
    return lines.join(QStringLiteral("\r\n"));
  }
};

TEST_F(ScribeTocLinksTest, AClickOnATransferredEntryGoesToItsHeadingAlsoAfterSavingAndReading) {
  TextControl *t = startWith(chapters());
  ASSERT_TRUE(t);
  frmTableOfContents *w = openContents(t);
  ASSERT_TRUE(w);
  w->chkInsertBookmark->setChecked(true);
  SlotOf(active())->Altered = 0;
  w->cmdRemake->click();
  // The targets are a change of the text: closing it asks about them.
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  G().settings.set(line::TocAtTop, 1);
  w->cmdTransfer->click();
  w->cmdClose->click();

  const struct {
    const char *title;
    int target;
  } entries[] = {{"Three", 3}, {"Two \"quoted\"", 2}, {"One", 1}};
  const auto followAll = [&](const char *when) {
    for (const auto &e : entries) {
      const QString title = QString::fromUtf8(e.title);
      const int id = t->targetFind(QStringLiteral("ToC_00%1 \u2014 ").arg(e.target) + title);
      ASSERT_GT(id, 0) << when << " " << e.title;
      // The entry in the table stands before the heading in the text.
      const int entry = occurrence(t, title, 1);
      ASSERT_GE(entry, 0);
      t->setSelStart(0);
      clickAt(t, entry + 1);
      EXPECT_EQ(t->selStart(), t->targetPosition(id)) << when << " " << e.title;
      EXPECT_TRUE(t->text().mid(t->selStart()).startsWith(kLinkMark + QStringLiteral("1") + title)) << when;
    }
  };
  followAll("transferred");

  // Saved as rich text and read again, the entries are links to places in
  // the text and still lead there, the quoted heading's too.
  const QString file = path(QStringLiteral("with-contents.rtf"));
  ASSERT_TRUE(t->save(file, TextFormatFromExtension(file)));
  ASSERT_TRUE(t->load(file, TextFormatFromExtension(file)));
  followAll("read again");
}

TEST_F(ScribeTocLinksTest, AClickOnALinkToNoTargetLeavesTheCaret) {
  TextControl *t = startWith(QStringLiteral("before link after"));
  ASSERT_TRUE(t);
  t->setSelStart(7);
  ASSERT_GT(t->fieldInsert(QStringLiteral("link")), 0);
  t->setFieldType(2);
  t->setFieldData(QStringLiteral("ToC_009 \u2014 gone"));
  const int at = occurrence(t, QStringLiteral("link"), 1);
  clickAt(t, at + 1);
  // The caret stays where the click put it, inside the link.
  EXPECT_GT(t->selStart(), at);
  EXPECT_LE(t->selStart(), at + 4);
}

TEST_F(ScribeTocLinksTest, TheStructureWindowOpensTheTableModallyAndTheMarkerDialogForMarkersOnly) {
  TextControl *t = startWith(kLinkMark + "1 One\r\nbody\r\n#1 Hash\r\nbody\r\n" + kLinkMark + "1 Two\r\nend");
  ASSERT_TRUE(t);
  bool dialogShown = false, okEnabled = true, tableShown = false;
  int rowsInTable = 0, nodesBefore = 0, nodesAfter = 0;
  bool structureOpenAfterTable = true;
  frmEnterToC::setRunner([&](frmEnterToC &d) {
    dialogShown = true;
    okEnabled = d.cmdOk->isEnabled();
    EXPECT_EQ(DialogStatus(), 22);
    d.Option3->click();  // both markers
    d.cmdCancel->click();
  });
  frmTableOfContents::setRunner([&](frmTableOfContents &c) {
    tableShown = true;
    c.cmdRemake->click();
    rowsInTable = c.TXTextControl1->tableRows(c.TableId);
    c.close();
  });
  frmDocStruct::setRunner([&](frmDocStruct &s) {
    nodesBefore = int(s.treeLevels.size());
    s.findChild<QAction *>(QStringLiteral("mnuMarker"))->trigger();
    nodesAfter = int(s.treeLevels.size());
    QAction *contents = s.findChild<QAction *>(QStringLiteral("mnuTableOfContents"));
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->shortcut(), QKeySequence(QStringLiteral("Ctrl+F5")));
    contents->trigger();
    structureOpenAfterTable = s.isVisible();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  EXPECT_TRUE(dialogShown);
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(DialogStatus(), 0);
  EXPECT_EQ(G().settings.number(line::TocMarkerSelection), 3);
  EXPECT_EQ(nodesBefore, 2);
  EXPECT_EQ(nodesAfter, 3);  // the tree is built again with both markers
  EXPECT_TRUE(tableShown);
  EXPECT_EQ(rowsInTable, 4);  // "Contents", "Page" and the two headings of marker 1
  EXPECT_FALSE(structureOpenAfterTable);
}

TEST_F(ScribeTocLinksTest, TheSectionManagersRightClickShowsTheSectionMenu) {
  TextControl *t = startWith(kLinkMark + "1 One\r\nfirst\r\n" + kLinkMark + "2 Sub\r\nsub\r\n" + kLinkMark + "1 Two\r\nend");
  ASSERT_TRUE(t);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ReorderSections")));
  frmReorderSections *w = frmReorderSections::instance();
  ASSERT_TRUE(w);
  Grid *g = w->iGrid1;
  ASSERT_EQ(g->RowCount(), 3);
  const auto rightClick = [g] {
    const QRect cell = g->view()->visualRect(g->view()->model()->index(0, 1));
    QTest::mouseClick(g->view()->viewport(), Qt::RightButton, {}, cell.center());
  };
  QStringList shown;
  setSectionMenuAnswer([&] {
    shown << QStringLiteral("shown");
    return QString();  // a click beside the menu
  });
  rightClick();
  EXPECT_EQ(shown.size(), 1);
  EXPECT_EQ(G().SectionMenuChoice, 0);
  EXPECT_FALSE(g->RowVisible(2));
  setSectionMenuAnswer([] { return QStringLiteral("mnu2Level"); });
  rightClick();
  EXPECT_EQ(G().SectionMenuChoice, 2);
  EXPECT_TRUE(g->RowVisible(2));
  EXPECT_EQ(G().settings.number(602), 2);
}

TEST_F(ScribeTocLinksTest, TheStorageAreasCtrl6EntersTheLevelOfTheMarkerDialog) {
  TextControl *t = startWith(QStringLiteral("plain"));
  ASSERT_TRUE(t);
  frmNotifyTmpClip::setRunner([](frmNotifyTmpClip &n) { n.close(); });
  const struct {
    bool letters, accept;
    const char *expected;
  } cases[] = {{false, true, "3Title"}, {true, true, "cTitle"}, {false, false, "Title"}};
  for (const auto &c : cases) {
    int dialogs = 0;
    frmEnterToC::setRunner([&](frmEnterToC &d) {
      ++dialogs;
      d.chkUseLetters->setChecked(c.letters);
      d.lstLevel->setCurrentRow(2);
      if (c.accept) d.cmdOk->click();
      else d.cmdCancel->click();
    });
    QString stored;
    frmClipTmp::setRunner([&](frmClipTmp &w) {
      w.TXTempClip->setText(QStringLiteral("Title"));
      w.TXTempClip->setSelStart(0);
      QTest::keyClick(w.TXTempClip->editor(), Qt::Key_6, Qt::ControlModifier);
      stored = w.TXTempClip->text();
      w.close();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ViewClipboard")));
    EXPECT_EQ(dialogs, 1) << c.expected;
    EXPECT_EQ(stored, (c.accept ? kLinkMark : QString()) + QLatin1String(c.expected));
  }
  frmNotifyTmpClip::setRunner(nullptr);
}

TEST_F(ScribeTocLinksTest, ThePaneTypesSmartQuotesAndTabNeverReplacesASelection) {
  TextControl *t = startWith(kLinkMark + "1 One\r\nbody");
  ASSERT_TRUE(t);
  frmTableOfContents *w = openContents(t);
  ASSERT_TRUE(w);
  TextControl &pane = *w->TXTextControl1;
  pane.setText(QStringLiteral("say "));
  pane.setSelStart(4);
  G().settings.set(line::SmartQuotes, 1);
  QTest::keyClicks(pane.editor(), QStringLiteral("\"hi"));
  EXPECT_EQ(pane.text(), QStringLiteral("say \u201chi"));
  pane.setSelStart(0);
  pane.setSelLength(3);
  QTest::keyClick(pane.editor(), Qt::Key_Tab);
  EXPECT_EQ(pane.text(), QStringLiteral("say \u201chi"));
  pane.setSelLength(0);
  QTest::keyClick(pane.editor(), Qt::Key_Tab);
  EXPECT_EQ(pane.text(), QStringLiteral("\tsay \u201chi"));
}

}  // namespace
}  // namespace vh::scribe
