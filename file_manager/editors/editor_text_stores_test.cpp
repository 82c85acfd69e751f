// VH_Shelver's editor with its small strings and mini texts, each opened
// by the editor's own key, menu item or button.

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include "common/core/host.h"
#include "common/core/mini_texts.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/small_strings.h"
#include "file_manager/editors/test_editor_fixture.h"

namespace vh::shelver {
namespace {

class EditorTextStoresTest : public EditorFixture {
 protected:
  void TearDown() override {
    frmSmallStrings::setRunner({});
    frmFormattedStrings::setRunner({});
    EditorFixture::TearDown();
  }
  static void show(frm_RTF_HTM &w, const QString &text, int caret) {
    QApplication::setActiveWindow(&w);
    w.ThisTextCtrl->setText(text);
    w.ThisTextCtrl->setSelStart(caret);
    w.ThisTextCtrl->setSelLength(0);
    w.ThisTextCtrl->editor()->setFocus();
  }
  static void trigger(QWidget &w, const char *name) {
    QAction *a = w.findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    a->trigger();
  }
  static QString plainTextOf(const QString &file) {
    QTextDocument doc;
    const IoResult r = loadTextDocument(file, TextFormatFromExtension(file, 0), &doc);
    return r.ok ? doc.toRawText() : QStringLiteral("<unreadable>");
  }
  void useList(const QString &name, const QByteArray &bytes) {
    ASSERT_TRUE(writeTo(root + "/" + name, bytes));
    Host::current().setSetting(QStringLiteral("SmallStrings.File"), QString(root + "/" + name));
  }
};

TEST_F(EditorTextStoresTest, CtrlNineInsertsTheEntryChosenByEnterAtTheCaretAndCloses) {
  startShelver();
  useList("list.txt", "alpha\r\nbeta\r\n");
  QString caption, text;
  bool closed = false;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    frmSmallStrings::setRunner([&](frmSmallStrings &s) {
      s.show();
      QApplication::processEvents();
      caption = s.windowTitle();
      s.iGrid1->setCurRow(2);
      s.iGrid1->view()->setFocus();
      QTest::keyClick(s.iGrid1->view(), Qt::Key_Return);
      closed = s.result() == QDialog::Accepted && !s.isVisible();
    });
    show(w, "ab", 1);
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_9, Qt::ControlModifier);
    QApplication::processEvents();
    text = w.ThisTextCtrl->text();
    EXPECT_EQ(Host::current().DialogResult, 0);
  });
  EXPECT_EQ(caption, "list.txt   [ 2 items ]");
  EXPECT_TRUE(closed);
  EXPECT_EQ(text, "abetab");
}

TEST_F(EditorTextStoresTest, SavingThreeStringsWritesOneLineEachAndCountsThemAFailedSaveKeepsTheMark) {
  startShelver();
  useList("list.txt", "one\r\ntwo\r\nthree\r\n");
  const QString saved = root + "/saved.rtf";
  // A path below a regular file cannot be written, whoever runs the test.
  const QString unwritable = root + "/a.rtf/saved.rtf";
  QStringList picks{unwritable, saved};
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    EXPECT_TRUE(pick.save);
    EXPECT_EQ(pick.title, "Save list to disk");
    return picks.isEmpty() ? std::nullopt : std::optional<QString>(picks.takeFirst());
  });
  QString failedCaption, caption;
  int alteredAfterFailure = -1, alteredAfterSave = -1;
  qsizetype said = 0;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    frmSmallStrings::setRunner([&](frmSmallStrings &s) {
      s.show();
      s.Altered = 1;
      said = prompts().messages.size();
      trigger(s, "mnuSave");
      failedCaption = s.windowTitle();
      alteredAfterFailure = s.Altered;
      trigger(s, "mnuSave");
      caption = s.windowTitle();
      alteredAfterSave = s.Altered;
      trigger(s, "mnuExit");
    });
    show(w, "x", 0);
    QAction *item = actionNamed(w, QStringLiteral("Sma&ll strings    ( Ctrl-9 )"));
    ASSERT_TRUE(item);
    item->trigger();
  });
  EXPECT_EQ(prompts().messages.size(), said + 1) << "the failed save is said";
  EXPECT_TRUE(prompts().messages.value(int(said)).text.contains(unwritable));
  EXPECT_EQ(failedCaption, "list.txt   [ 3 items ]");
  EXPECT_EQ(alteredAfterFailure, 1);
  EXPECT_EQ(caption, "saved.rtf   [ 3 items ]");
  EXPECT_EQ(alteredAfterSave, 0);
  EXPECT_EQ(plainTextOf(saved), QString("one") + QChar(0x2029) + "two" + QChar(0x2029) + "three" + QChar(0x2029));
  EXPECT_EQ(Host::current().setting(QStringLiteral("SmallStrings.File")).toString(), saved);
}

TEST_F(EditorTextStoresTest, AMissingListIsNamedAndTheWindowStillOpensEmpty) {
  startShelver();
  const QString missing = root + "/gone/VH_SmallStrings.rtf";
  Host::current().setSetting(QStringLiteral("SmallStrings.File"), missing);
  int rows = -1;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    frmSmallStrings::setRunner([&](frmSmallStrings &s) {
      rows = s.iGrid1->RowCount();
      trigger(s, "mnuExit");
    });
    show(w, "x", 0);
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_9, Qt::ControlModifier);
  });
  EXPECT_EQ(rows, 0);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains(QDir::toNativeSeparators(missing)) ||
              prompts().messages.last().text.contains(missing))
      << qPrintable(prompts().messages.last().text);
}

TEST(SmallStringsPlacement, APlaceNearOrBeyondTheScreensEdgeOpens360TwipsIn) {
  const TwipsRect screen{0, 0, 28800, 16200};
  struct Case {
    TwipsRect saved, expected;
  } cases[] = {
      {{1000, 2000, 5000, 4000}, {1000, 2000, 5000, 4000}},
      {{1000, 16000, 5000, 4000}, {1000, 360, 5000, 4000}},
      {{1000, 30000, 5000, 4000}, {1000, 360, 5000, 4000}},
      {{28600, 2000, 5000, 4000}, {360, 2000, 5000, 4000}},
      {{28559, 15959, 5000, 4000}, {28559, 15959, 5000, 4000}},
  };
  for (const Case &c : cases) EXPECT_EQ(SmallStringsPlaceOnScreen(c.saved, screen), c.expected) << c.saved.top;
}

TEST_F(EditorTextStoresTest, TextBuffersInsertsAWholeBoxOverTheSelectionAndLeavesTheBoxSelected) {
  ASSERT_TRUE(writeTo(root + "/mini/VH_Shelver_Text_01.rtf", "{\\rtf1\\ansi Boxed\\par}"));
  startShelver();
  Host::current().keepValue(QStringLiteral("MiniTextsFolder"), QString(root + "/mini"));
  QString text;
  int boxSelection = -1, boxLength = -1, opened = 0;
  bool altered = false;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    frmFormattedStrings::setRunner([&](frmFormattedStrings &m) {
      ++opened;
      if (opened > 1) return;
      m.show();
      m.boxes[0]->setSelStart(2);
      m.boxes[0]->setSelLength(0);
      m.imgLoad[0]->click();
      boxSelection = m.boxes[0]->selLength();
      boxLength = m.boxes[0]->textLength();
    });
    show(w, "[old]", 1);
    w.ThisTextCtrl->setSelLength(3);
    w.TextAltered = false;
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_Backspace, Qt::AltModifier);
    QApplication::processEvents();
    text = w.ThisTextCtrl->text();
    altered = w.TextAltered;
    // The tool strip's button opens the same window.
    QPushButton *buffers = w.findChild<QPushButton *>(QStringLiteral("cmdTextBuffers"));
    ASSERT_TRUE(buffers);
    buffers->click();
  });
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(text.startsWith("[Boxed")) << qPrintable(text);
  EXPECT_TRUE(text.endsWith("]")) << qPrintable(text);
  EXPECT_FALSE(text.contains("old"));
  EXPECT_TRUE(altered);
  EXPECT_GT(boxLength, 0);
  EXPECT_EQ(boxSelection, boxLength);
}

}  // namespace
}  // namespace vh::shelver
