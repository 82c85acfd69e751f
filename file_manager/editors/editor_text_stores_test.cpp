// VH_Shelver's editor with its small strings and mini texts, each opened
// by the editor's own key, menu item or button.

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "common/core/mini_texts.h"
#include "common/core/text_receivers.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/find_replace_window.h"
#include "common/text_windows/small_strings.h"
#include "common/text_windows/storage_area.h"
#include "common/text_windows/topical_notes_window.h"
#include "file_manager/editors/comment_manager.h"
#include "file_manager/editors/test_editor_fixture.h"

namespace vh::shelver {
namespace {

class EditorTextStoresTest : public EditorFixture {
 protected:
  void TearDown() override {
    frmSmallStrings::setRunner({});
    frmFormattedStrings::setRunner({});
    frmStoreSelectedText::setRunner({});
    frmClipTmp::setRunner({});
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
  ASSERT_TRUE(writeTo(root + "/mini/VH_File_Text_01.rtf", "{\\rtf1\\ansi Boxed\\par}"));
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

// A list file that cannot be read (one only saved, never opened; one too
// large to be a list; one missing) leaves the list shown, the file it is
// saved to and the setting as they were: a save proposes the list's own
// file, never the one that was not read.
TEST_F(EditorTextStoresTest, AListFileThatCannotBeReadChangesNeitherTheListNorItsFile) {
  startShelver();
  useList("list.txt", "alpha\r\nbeta\r\n");
  ASSERT_TRUE(writeTo(root + "/strings.pdf", "%PDF-1.4 not a list"));
  {
    QFile big(root + "/huge.txt");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64(17) * 1024 * 1024));
  }
  const QString kept = root + "/list.txt";
  for (const QString &bad : QStringList{root + "/strings.pdf", root + "/huge.txt", root + "/none/gone.txt"}) {
    QString proposed;
    setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
      if (pick.save) {
        proposed = pick.proposed;
        return std::nullopt;
      }
      return bad;
    });
    QStringList entries;
    QString caption;
    qsizetype before = 0, after = 0;
    inEditor("a.rtf", [&](frm_RTF_HTM &w) {
      frmSmallStrings::setRunner([&](frmSmallStrings &s) {
        s.show();
        before = prompts().messages.size();
        trigger(s, "mnuOpen");
        after = prompts().messages.size();
        entries = s.entries();
        caption = s.windowTitle();
        trigger(s, "mnuSave");
        trigger(s, "mnuExit");
      });
      show(w, "x", 0);
      QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_9, Qt::ControlModifier);
    });
    EXPECT_EQ(after, before + 1) << "the file not read is said: " << qPrintable(bad);
    EXPECT_EQ(entries, QStringList({"alpha", "beta"})) << qPrintable(bad);
    EXPECT_EQ(caption, "list.txt   [ 2 items ]") << qPrintable(bad);
    EXPECT_EQ(proposed, kept) << qPrintable(bad);
    EXPECT_EQ(Host::current().setting(QStringLiteral("SmallStrings.File")).toString(), kept) << qPrintable(bad);
  }
  EXPECT_EQ(readFrom(root + "/strings.pdf"), "%PDF-1.4 not a list");
}

// The row chosen is the row the list opens on the next time.
TEST_F(EditorTextStoresTest, TheRowLastChosenIsReselectedAtTheNextOpening) {
  startShelver();
  useList("list.txt", "alpha\r\nbeta\r\ngamma\r\n");
  int openedOn = -1;
  QString editBox;
  int opening = 0;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    frmSmallStrings::setRunner([&](frmSmallStrings &s) {
      if (++opening == 1) {
        s.iGrid1->setCurRow(3);
        trigger(s, "mnuExit");
        return;
      }
      openedOn = s.iGrid1->CurRow();
      editBox = s.TXTextControl1->text();
      trigger(s, "mnuExit");
    });
    show(w, "x", 0);
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_9, Qt::ControlModifier);
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_9, Qt::ControlModifier);
  });
  EXPECT_EQ(opening, 2);
  EXPECT_EQ(openedOn, 3);
  EXPECT_EQ(editBox, "gamma");
}

// The notes take the entry from their own Ctrl+9 and menu item, whatever
// caller code the cumulative clipboard or another window left behind.
TEST_F(EditorTextStoresTest, TheNotesInsertTheEntryThoughAnotherWindowLeftItsCallerCode) {
  startShelver();
  useList("list.txt", "alpha\r\nbeta\r\n");
  QStringList notes;
  frmSmallStrings::setRunner([&](frmSmallStrings &s) {
    s.iGrid1->setCurRow(2);
    s.iGrid1->view()->setFocus();
    QTest::keyClick(s.iGrid1->view(), Qt::Key_Return);
  });
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &w) {
    w.show();
    for (int way = 0; way < 2; ++way) {
      Host::current().setValue(QStringLiteral("CallerCode"), way == 0 ? 46 : 1);
      w.RichTextBox1->setText(QStringLiteral("[]"));
      w.RichTextBox1->setSelStart(1);
      if (way == 0) QTest::keyClick(w.RichTextBox1->editor(), Qt::Key_9, Qt::ControlModifier);
      else w.findChild<QAction *>(QStringLiteral("mnuSmallStrings"))->trigger();
      notes << w.RichTextBox1->text();
    }
    w.RichTextBox1->setText(QString());
    prompts().queueAnswer(mb::No);
    w.close();
  });
  Host::current().setValue(QStringLiteral("TopicalNotesModal"), 1);
  Host::current().showTopicalNotes();
  Host::current().setValue(QStringLiteral("TopicalNotesModal"), 0);
  frmStoreSelectedText::setRunner({});
  EXPECT_EQ(notes, QStringList({"[beta]", "[beta]"}));
}

// Enter in the grid while the cumulative clipboard opened the window puts
// the row's string into the clipboard's text in the strings font; F12
// ("&Copy to dictionary") takes the entry as Enter does.
TEST_F(EditorTextStoresTest, TheCumulativeClipboardTakesTheEntryInTheStringsFontByEnterAndByF12) {
  startShelver();
  useList("list.txt", "alpha\r\nbeta\r\n");
  Host::current().setSetting(QStringLiteral("SmallStrings.Font"), QStringLiteral("Liberation Mono"));
  QStringList clips;
  QString font;
  int way = 0;
  frmSmallStrings::setRunner([&](frmSmallStrings &s) {
    s.iGrid1->setCurRow(1);
    s.iGrid1->view()->setFocus();
    if (way == 0) QTest::keyClick(s.iGrid1->view(), Qt::Key_Return);
    else trigger(s, "mnuCopyToDictionary");
  });
  frmClipTmp::setRunner([&](frmClipTmp &w) {
    w.FirstActivation();
    for (way = 0; way < 2; ++way) {
      w.TXTempClip->setText(QStringLiteral("<>"));
      w.TXTempClip->setSelStart(1);
      QAction *item = w.action(QStringLiteral("Small strings"));
      ASSERT_TRUE(item);
      item->trigger();
      clips << w.TXTempClip->text();
      w.TXTempClip->setSelStart(2);
      w.TXTempClip->setSelLength(1);
      font = w.TXTempClip->fontName();
    }
    w.TXTempClip->setText(QString());
    w.close();
  });
  run("C&umulative clipboard");
  frmClipTmp::setRunner({});
  EXPECT_EQ(clips, QStringList({"<alpha>", "<alpha>"}));
  EXPECT_EQ(font, "Liberation Mono");
}

// The comment window's Ctrl+9 puts the entry into its comment box, even
// though the cumulative clipboard left its caller code behind.
TEST_F(EditorTextStoresTest, TheCommentWindowTakesTheEntryIntoItsBox) {
  startShelver();
  useList("list.txt", "alpha\r\nbeta\r\n");
  frmSmallStrings::setRunner([&](frmSmallStrings &s) {
    s.iGrid1->setCurRow(2);
    s.iGrid1->view()->setFocus();
    QTest::keyClick(s.iGrid1->view(), Qt::Key_Return);
  });
  QString comment;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    Host::current().setValue(QStringLiteral("CallerCode"), 46);
    frmCommentManage::setRunner([&](frmCommentManage &c) {
      c.show();
      QApplication::processEvents();
      c.txtComment->setText(QStringLiteral("[]"));
      c.txtComment->setSelStart(1);
      c.txtComment->editor()->setFocus();
      QTest::keyClick(c.txtComment->editor(), Qt::Key_9, Qt::ControlModifier);
      comment = c.txtComment->text();
      c.DialogResult = 0;
      c.txtComment->setText(QString());
      c.hide();
    });
    show(w, "First", 0);
    w.ThisTextCtrl->setSelLength(5);
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QApplication::processEvents();
    frmCommentManage::setRunner({});
  });
  EXPECT_EQ(comment, "[beta]");
}

// The plain or rich text window (the main window's "View file" without the
// editor's commands) takes the entry into its own text, by Ctrl+9 and by
// its menu item; with nothing to receive it the entry is not dropped in
// silence.
TEST_F(EditorTextStoresTest, ThePlainOrRichTextWindowTakesTheEntryAndNoReceiverIsSaid) {
  start({root});
  useList("list.txt", "alpha\r\nbeta\r\n");
  frmSmallStrings::setRunner([&](frmSmallStrings &s) {
    s.iGrid1->setCurRow(2);
    s.iGrid1->view()->setFocus();
    QTest::keyClick(s.iGrid1->view(), Qt::Key_Return);
  });
  QStringList texts;
  bool altered = false;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "ab", 1);
    w.TextAltered = false;
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_9, Qt::ControlModifier);
    texts << w.ThisTextCtrl->text();
    altered = w.TextAltered;
    show(w, "ab", 2);
    QAction *item = actionNamed(w, QStringLiteral("S&mall strings    ( Ctrl-9 )"));
    ASSERT_TRUE(item);
    item->trigger();
    texts << w.ThisTextCtrl->text();
  });
  EXPECT_EQ(texts, QStringList({"abetab", "abbeta"}));
  EXPECT_TRUE(altered);
  // No text receives: said.
  const qsizetype said = prompts().messages.size();
  Host::current().DialogResult = 0;
  Host::current().setValue(QStringLiteral("CallerCode"), 0);
  Host::current().showSmallStrings();
  ASSERT_EQ(prompts().messages.size(), said + 1);
  EXPECT_TRUE(prompts().messages.last().text.contains("No text receives the small string"));
}

// Mini texts: a missing box file is named (one box for all of them), and
// the active document another window registered receives again once the
// window has closed.
TEST_F(EditorTextStoresTest, MiniTextsNameMissingBoxFilesAndGiveTheActiveDocumentBack) {
  ASSERT_TRUE(writeTo(root + "/mini/VH_File_Text_01.rtf", "{\\rtf1\\ansi Boxed\\par}"));
  startShelver();
  Host::current().keepValue(QStringLiteral("MiniTextsFolder"), QString(root + "/mini"));
  TextControl other;
  registerTextReceiver(0, [&] { return TextReceiver{&other, {}}; });
  qsizetype said = 0;
  QString missingBox;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    frmFormattedStrings::setRunner([&](frmFormattedStrings &m) { m.imgLoad[0]->click(); });
    show(w, "x", 0);
    said = prompts().messages.size();
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_Backspace, Qt::AltModifier);
  });
  ASSERT_GE(prompts().messages.size(), said + 1);
  missingBox = prompts().messages.value(int(said)).text;
  EXPECT_TRUE(missingBox.contains("Cannot locate")) << qPrintable(missingBox);
  EXPECT_TRUE(missingBox.contains("VH_File_Text_02.rtf")) << qPrintable(missingBox);
  EXPECT_TRUE(missingBox.contains("VH_File_Text_12.rtf")) << qPrintable(missingBox);
  EXPECT_FALSE(missingBox.contains("VH_File_Text_01.rtf")) << qPrintable(missingBox);
  const std::optional<TextReceiver> back = textReceiver(0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->text.data(), &other);
  unregisterTextReceiver(0);
}

// After "&Open file" the cursor and the edit box are on the same row of
// the new list, so "Accept text line" writes the box back where it came
// from and no entry is copied over another.
TEST_F(EditorTextStoresTest, AListOpenedShowsTheEntryOfTheCurrentRowAndAcceptChangesNoOtherRow) {
  startShelver();
  useList("list.txt", "alpha\r\nbeta\r\ngamma\r\n");
  ASSERT_TRUE(writeTo(root + "/other.txt", "one\r\ntwo\r\nthree\r\n"));
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    if (pick.save) return std::nullopt;
    return QString(root + "/other.txt");
  });
  int opening = 0, row = -1;
  QString editBox;
  QStringList entries;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    frmSmallStrings::setRunner([&](frmSmallStrings &s) {
      if (++opening == 1) {
        s.iGrid1->setCurRow(3);
        trigger(s, "mnuExit");
        return;
      }
      trigger(s, "mnuOpen");
      row = s.iGrid1->CurRow();
      editBox = s.TXTextControl1->text();
      s.TXTextControl1->editor()->setFocus();
      QTest::keyClick(s.TXTextControl1->editor(), Qt::Key_L, Qt::ControlModifier);
      entries = s.entries();
      s.Altered = 0;
      trigger(s, "mnuExit");
    });
    show(w, "x", 0);
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_9, Qt::ControlModifier);
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_9, Qt::ControlModifier);
  });
  ASSERT_EQ(opening, 2);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(editBox, "one");
  EXPECT_EQ(entries, QStringList({"one", "two", "three"}));
}

// A folder with none of the box files (a fresh install) opens its empty
// boxes without a word; the get image of a box fills it from the
// clipboard view, and the box files carry the file manager's name.
TEST_F(EditorTextStoresTest, MiniTextsOfANewFolderSayNothingAndTheGetImageOpensTheClipboardView) {
  ASSERT_TRUE(QDir().mkpath(root + "/fresh"));
  startShelver();
  Host::current().keepValue(QStringLiteral("MiniTextsFolder"), QString(root + "/fresh"));
  int target = -1;
  QString tip, saved;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    frmFormattedStrings::setRunner([&](frmFormattedStrings &m) {
      ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &) {
        target = Host::current().value(QStringLiteral("MiniTextTarget")).toInt();
      });
      tip = m.imgGet[2]->toolTip();
      m.imgGet[2]->click();
      ClipboardViewerWindow::setRunner({});
      m.boxes[0]->setText(QStringLiteral("kept"));
      ASSERT_TRUE(m.SaveAll());
      saved = m.boxFile(1);
    });
    show(w, "x", 0);
    const qsizetype said = prompts().messages.size();
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(prompts().messages.size(), said) << qPrintable(prompts().messages.value(int(said)).text);
  });
  EXPECT_EQ(target, 3);
  EXPECT_EQ(tip, "Paste from the clipboard view into box");
  EXPECT_EQ(QFileInfo(saved).fileName(), "VH_File_Text_01.rtf");
  EXPECT_TRUE(QFileInfo(root + "/fresh/VH_File_Text_12.rtf").isFile());
}

TEST_F(EditorTextStoresTest, CtrlShiftF2InTheFirstMiniTextCentresTheWindowOnTheMainWindowKeepingItsSize) {
  startShelver();
  Host::current().keepValue(QStringLiteral("MiniTextsFolder"), QString(root));
  QWidget *main = Host::current().mainWindow();
  ASSERT_TRUE(main);
  main->setGeometry(100, 80, 1000, 600);
  QRect before, afterSecondBox, afterFirstBox;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    frmFormattedStrings::setRunner([&](frmFormattedStrings &m) {
      m.show();
      m.setGeometry(5, 5, 700, 500);
      QApplication::processEvents();
      before = m.geometry();
      // Only box 1 takes the key.
      QTest::keyClick(m.boxes[1]->editor(), Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
      afterSecondBox = m.geometry();
      QTest::keyClick(m.boxes[0]->editor(), Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
      QApplication::processEvents();
      afterFirstBox = m.geometry();
    });
    show(w, "x", 0);
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_Backspace, Qt::AltModifier);
  });
  EXPECT_EQ(afterSecondBox, before);
  EXPECT_EQ(afterFirstBox.size(), before.size());
  const QPoint centre = afterFirstBox.center(), mainCentre = main->geometry().center();
  EXPECT_LE(std::abs(centre.x() - mainCentre.x()), 2) << centre.x() << " " << mainCentre.x();
  EXPECT_LE(std::abs(centre.y() - mainCentre.y()), 2) << centre.y() << " " << mainCentre.y();
}

// "Append text to file" of the notes and of the cumulative clipboard, both
// opened from the editor's menu, reads the chosen file and writes it again:
// a file whose save would not give back what it holds (a picture or an
// object the text drops, lines ended in more than one way) is left as it
// is, and the box says why.
TEST_F(EditorTextStoresTest, AppendFromTheEditorsNotesAndClipLeavesAFileItWouldNotWriteBackAsItIs) {
  const struct {
    const char *name;
    QByteArray bytes;
  } targets[] = {
      {"picture.rtf", "{\\rtf1\\ansi Before {\\pict\\wmetafile8\\picw100\\pich100 0100090000} after\\par}"},
      {"object.rtf", "{\\rtf1\\ansi Before {\\object\\objemb{\\*\\objdata 0102}{\\result Shown}} after\\par}"},
      {"ends.txt", "one\r\ntwo\nthree\r"},
  };
  startShelver();
  for (const auto &target : targets) ASSERT_TRUE(writeTo(root + "/" + target.name, target.bytes));
  const auto unchanged = [&] {
    for (const auto &target : targets) EXPECT_EQ(readFrom(root + "/" + target.name), target.bytes) << target.name;
  };
  int notesRefused = 0, clipRefused = 0;
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &n) {
    n.RichTextBox1->setText(QStringLiteral("noted words"));
    for (const auto &target : targets) {
      frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
        p.SetTreePath(root);
        p.txtFileName->setText(QString::fromLatin1(target.name));
        p.Accept();
      });
      prompts().messages.clear();
      trigger(n, "mnuAppend");
      if (!prompts().messages.isEmpty() && prompts().messages.last().text.contains(QLatin1String("nothing was appended")))
        ++notesRefused;
    }
    frmGetFileFromTree::setRunner({});
    n.RichTextBox1->setText(QString());
    n.TextAltered = 0;
    n.close();
  });
  frmClipTmp::setRunner([&](frmClipTmp &c) {
    c.FirstActivation();
    c.TXTempClip->setText(QStringLiteral("clipped words"));
    for (const auto &target : targets) {
      setTextWindowPicker([&](const TextWindowPick &) { return std::optional<QString>(root + "/" + target.name); });
      prompts().messages.clear();
      c.action(QStringLiteral("Append text to file"))->trigger();
      if (!prompts().messages.isEmpty() && prompts().messages.last().text.contains(QLatin1String("nothing was appended")))
        ++clipRefused;
    }
    setTextWindowPicker({});
    c.TXTempClip->setText(QString());
    c.TXTempClip->setDataChanged(false);
    c.close();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    actionNamed(w, QStringLiteral("&Topical notes    ( Ctrl-Backspace )"))->trigger();
    actionNamed(w, QStringLiteral("C&umulative clipboard"))->trigger();
  });
  EXPECT_EQ(notesRefused, 3);
  EXPECT_EQ(clipRefused, 3);
  unchanged();
}

// Notes read from a file whose save would not give back what it holds (a
// picture the text drops, lines ended in more than one way) are never
// written over it: neither by "&Save text" nor by the autosave as the
// window closes, which then asks, and Cancel keeps the window open.
TEST_F(EditorTextStoresTest, TheEditorsNotesNeverSaveOverANotesFileTheyWouldNotGiveBackAsItIs) {
  const struct {
    const char *name;
    QByteArray bytes;
  } files[] = {
      {"notes.rtf", "{\\rtf1\\ansi Noted {\\pict\\wmetafile8\\picw100\\pich100 0100090000} here\\par}"},
      {"notes.txt", "one\r\ntwo\nthree\r"},
  };
  startShelver();
  Host::current().setSetting(QStringLiteral("TopicalNotes.AutoSave"), 1);
  for (const auto &file : files) {
    const QString notes = root + "/" + file.name;
    ASSERT_TRUE(writeTo(notes, file.bytes));
    Host::current().setSetting(QStringLiteral("TopicalNotes.File"), notes);
    int refusals = 0;
    bool keptOpen = false;
    frmStoreSelectedText::setRunner([&](frmStoreSelectedText &n) {
      n.show();
      n.RichTextBox1->setSelStart(0);
      n.RichTextBox1->setSelText(QStringLiteral("typed "));
      ASSERT_EQ(n.TextAltered, 1);
      prompts().messages.clear();
      trigger(n, "mnuSave");
      refusals += prompts().messages.size();
      EXPECT_EQ(n.TextAltered, 1);
      // Closing: the autosave is refused too (its box first), and Cancel
      // keeps the window.
      prompts().clear();
      prompts().queueAnswer(mb::Ok);
      prompts().queueAnswer(mb::Cancel);
      n.close();
      keptOpen = n.isVisible();
      ASSERT_EQ(prompts().messages.size(), 2);
      EXPECT_EQ(prompts().messages[1].text, QStringLiteral("Text has been altered. Save it before proceeding?"));
      prompts().queueAnswer(mb::Ok);
      prompts().queueAnswer(mb::No);
      n.close();
    });
    inEditor("a.rtf", [&](frm_RTF_HTM &w) { actionNamed(w, QStringLiteral("&Topical notes    ( Ctrl-Backspace )"))->trigger(); });
    EXPECT_EQ(refusals, 1) << file.name;
    EXPECT_TRUE(keptOpen) << file.name;
    EXPECT_EQ(readFrom(notes), file.bytes) << file.name;
  }
}

// The cumulative clipboard opened from the editor loads its clip file; one
// whose save would not give back what it holds (a picture the text drops)
// is never written over: not by "Sa&ve to disk" under its own name, which
// says why and keeps the clip altered, nor by the autosave on closing.
TEST_F(EditorTextStoresTest, TheEditorsCumulativeClipboardNeverSavesOverAClipFileItWouldNotGiveBack) {
  const QByteArray bytes = "{\\rtf1\\ansi Clip {\\pict\\wmetafile8\\picw100\\pich100 0100090000} here\\par}";
  startShelver();
  const QString clip = root + "/clip.rtf";
  ASSERT_TRUE(writeTo(clip, bytes));
  Host &host = Host::current();
  host.keepValue(QStringLiteral("ClipFilePath"), clip);
  host.keepValue(QStringLiteral("ClipAutoSave"), 1);
  host.setValue(QStringLiteral("ClipLoadPending"), 1);
  bool loaded = false, stillAltered = false;
  int said = 0;
  frmClipTmp::setRunner([&](frmClipTmp &c) {
    c.FirstActivation();
    loaded = c.TXTempClip->text().contains(QLatin1String("Clip"));
    c.TXTempClip->setSelStart(0);
    c.TXTempClip->setSelText(QStringLiteral("typed "));
    setTextWindowPicker([&](const TextWindowPick &) { return std::optional<QString>(clip); });
    prompts().messages.clear();
    c.action(QStringLiteral("Save to disk"))->trigger();
    said = prompts().messages.size();
    stillAltered = c.isAltered();
    setTextWindowPicker({});
    c.close();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) { actionNamed(w, QStringLiteral("C&umulative clipboard"))->trigger(); });
  EXPECT_TRUE(loaded);
  EXPECT_EQ(said, 1);
  EXPECT_TRUE(stillAltered);
  EXPECT_EQ(readFrom(clip), bytes);
}

// The notes opened from the editor's menu show the file manager's bar, in
// its order; Align opens the paragraph dialog, Replace the find and replace
// window, Font the quick font.
TEST_F(EditorTextStoresTest, TheEditorsNotesBarHoldsTheFileManagersButtonsInItsOrder) {
  startShelver();
  QStringList shown;
  int paragraph = 0, replace = 0, quickFont = 0;
  ParagraphDialog::setRunner([&](ParagraphDialog &) { ++paragraph; });
  frmFindReplace::setRunner([&](frmFindReplace &) { ++replace; });
  Host::current().setSharedWindow(QStringLiteral("QuickFont"), [&] { ++quickFont; });
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &n) {
    n.show();
    QApplication::processEvents();
    QList<std::pair<int, QString>> buttons;
    for (QToolButton *b : n.Picture1->findChildren<QToolButton *>())
      if (b->isVisible()) buttons.append({b->x(), b->objectName()});
    std::sort(buttons.begin(), buttons.end());
    for (const auto &b : buttons) shown << b.second;
    for (const char *name : {"cmdAlign", "cmdReplace", "cmdFonts"}) {
      QToolButton *b = n.Picture1->findChild<QToolButton *>(QLatin1String(name));
      ASSERT_TRUE(b) << name;
      b->click();
    }
    n.TextAltered = 0;
    n.close();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) { actionNamed(w, QStringLiteral("&Topical notes    ( Ctrl-Backspace )"))->trigger(); });
  ParagraphDialog::setRunner({});
  frmFindReplace::setRunner({});
  EXPECT_EQ(shown, QStringList({"cmdOpen", "cmdNew", "cmdFileSave", "cmdSaveAs", "cmdAppend", "cmdAutoSave", "cmdFileInfo",
                                "cmdDate", "cmdAlign", "cmdFonts", "cmdFind", "cmdReplace", "cmdSymbol",
                                "cmdCentreOnScreen", "cmdExitProg"}));
  EXPECT_EQ(paragraph, 1);
  EXPECT_EQ(replace, 1);
  EXPECT_EQ(quickFont, 1);
}

}  // namespace
}  // namespace vh::shelver
