// The secondary text window as VH_Scribe opens it: typing with the
// program's auto-correction, the tips of its fields, and the program's
// small strings and quick find window over the window's own text.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/small_strings.h"
#include "common/text_windows/storage_area.h"
#include "word_processor/editing_aids/find_string_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/structure_window.h"
#include "word_processor/text_stores/topical_notes.h"
#include <QTreeWidget>

namespace vh::scribe::test {
namespace {

class ScribeTextWindowTest : public ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    setSaveNoticePause(0);
  }
  void TearDown() override {
    frm_RTF_HTM::setRunner({});
    frmMyGetFile::setRunner({});
    frmFindString::setRunner({});
    frmSmallStrings::setRunner({});
    frmQuickNameSize::setRunner({});
    ScribeTest::TearDown();
  }
  // "Start new text" (Ctrl+N) of the file dialog that File > Open shows:
  // the secondary text window on a new text, driven by act.
  void openNewTextWindow(const std::function<void(frm_RTF_HTM &)> &act) {
    int shown = 0;
    frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
      ++shown;
      w.show();
      act(w);
      w.TextAltered = false;
      w.ThisTextCtrl->setDataChanged(false);
      w.close();
    });
    frmMyGetFile::setRunner([](frmMyGetFile &d) {
      d.show();
      d.StartNewText();
      d.Cancel();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
    EXPECT_EQ(shown, 1);
  }
  static QAction *menuItem(QMenuBar *bar, const QString &caption) {
    for (QAction *a : bar->findChildren<QAction *>())
      if (a->text() == caption) return a;
    return nullptr;
  }
};

TEST_F(ScribeTextWindowTest, TypingCorrectsWithTheProgramsAutoCorrectionList) {
  // Auto-correction on (line 51) with its list (line 52), as a former run
  // left them.
  QByteArray settings;
  for (int i = 1; i <= 1245; ++i)
    settings += (i == 51 ? QByteArray("1") : i == 52 ? path(QStringLiteral("corrections.lst")).toUtf8() : QByteArray()) +
                "\r\n";
  writeFile(kSettingsFileName, settings);
  writeFile(QStringLiteral("corrections.lst"), "teh\r\nthe\r\nadn\r\nand\r\n");
  start();
  QString typed;
  openNewTextWindow([&](frm_RTF_HTM &w) {
    QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("so teh cat adn dog."));
    typed = w.ThisTextCtrl->text();
  });
  // A full stop ends a word as the documents' punctuation has it.
  EXPECT_EQ(typed, QStringLiteral("so the cat and dog."));
}

TEST_F(ScribeTextWindowTest, ALinkFieldNamesItsTargetInTheTipAndATextFieldItsData) {
  start();
  QString linkTip, fieldTip;
  int link = 0, field = 0;
  openNewTextWindow([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral("see  and "));
    t.setSelStart(4);
    link = t.fieldInsert(QStringLiteral("harbour"));
    ASSERT_NE(link, 0);
    t.setFieldType(1);
    t.setFieldTypeData(QStringLiteral("https://example.org/harbour"));
    t.setSelStart(t.textLength());
    field = t.fieldInsert(QStringLiteral("quay"));
    ASSERT_NE(field, 0);
    t.setFieldData(QStringLiteral("stone\r\nwall"));
    Q_EMIT t.FieldEntered(link);
    linkTip = t.toolTip();
    Q_EMIT t.FieldEntered(field);
    fieldTip = t.toolTip();
  });
  EXPECT_EQ(linkTip, QStringLiteral("Field No. %1: https://example.org/harbour").arg(link));
  EXPECT_EQ(fieldTip, QStringLiteral("Field No. %1: stone  wall").arg(field));
}

TEST_F(ScribeTextWindowTest, SmallStringsGoIntoTheWindowThatAskedForThem) {
  start(writeFile(QStringLiteral("doc.txt"), "document"));
  G().settings.set(line::SmallStringsFile, writeFile(QStringLiteral("strings.txt"), "ibid.\r\nop. cit.\r\n"));
  int shown = 0;
  frmSmallStrings::setRunner([&](frmSmallStrings &s) {
    ++shown;
    s.iGrid1->setCurRow(shown);
    s.cmdOk->click();
  });
  QString windowText, storageText;
  bool altered = false;
  openNewTextWindow([&](frm_RTF_HTM &w) {
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_9, Qt::ControlModifier);
    windowText = w.ThisTextCtrl->text();
    altered = w.isAltered();
  });
  frmClipTmp::setRunner([&](frmClipTmp &w) {
    w.FirstActivation();
    w.action(QStringLiteral("Small strings"))->trigger();
    storageText = w.TXTempClip->text();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ViewClipboard")));
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(windowText, QStringLiteral("ibid."));
  EXPECT_TRUE(altered);
  EXPECT_TRUE(storageText.contains(QStringLiteral("op. cit."))) << storageText.toStdString();
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("document"));
}

// "&Topical notes" (F1) of the window opens the notes for the window's own
// text: its selection goes to the top of the notes, which stay over it.
TEST_F(ScribeTextWindowTest, TopicalNotesFromTheWindowTakeItsSelection) {
  start(writeFile(QStringLiteral("doc.txt"), "document words"));
  G().settings.set(753, writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Notes\\par}"));
  G().settings.set(1010, path(QStringLiteral("aux.lst")));
  active()->TXTextControl1->setSelStart(0);
  active()->TXTextControl1->setSelLength(8);
  int notesShown = 0, openingCode = -1;
  QString notesText;
  frmQuickClip::setRunner([&](frmQuickClip &n) {
    ++notesShown;
    openingCode = n.openingCode;
    notesText = n.TXTextControl1->text();
    n.TXTextControl1->setDataChanged(false);
    n.close();
  });
  openNewTextWindow([&](frm_RTF_HTM &w) {
    // Modal, as the program shows it.
    w.hide();
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    w.ThisTextCtrl->setText(QStringLiteral("secondary words"));
    w.ThisTextCtrl->setSelStart(10);
    w.ThisTextCtrl->setSelLength(5);
    QAction *notes = menuItem(w.menuBar, QStringLiteral("&Topical notes"));  // F1
    ASSERT_TRUE(notes);
    notes->trigger();
  });
  frmQuickClip::setRunner({});
  if (frmQuickClip *left = frmQuickClip::loaded()) {
    left->TXTextControl1->setDataChanged(false);
    left->close();
  }
  EXPECT_EQ(notesShown, 1);
  EXPECT_EQ(openingCode, 1);
  EXPECT_TRUE(notesText.startsWith(QStringLiteral("words\n\f\n"))) << notesText.toStdString();
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("document words"));
}

TEST_F(ScribeTextWindowTest, UpperCaseFromTheFontsCommandKeepsEachCharactersFont) {
  start();
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstAttr->setCurrentRow(2);  // upper case
    q.cmdApply_Click();
  });
  QString text, first, last;
  openNewTextWindow([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral("serif sans"));
    t.setSelStart(0);
    t.setSelLength(10);
    t.setFontName(QStringLiteral("DejaVu Sans"));
    t.setSelLength(5);
    t.setFontName(QStringLiteral("DejaVu Serif"));
    t.setSelLength(10);
    QAction *fonts = menuItem(w.menuBar, QStringLiteral("F&onts"));  // F4
    ASSERT_TRUE(fonts);
    fonts->trigger();
    text = t.text();
    t.setSelStart(1);
    t.setSelLength(1);
    first = t.fontName();
    t.setSelStart(8);
    t.setSelLength(1);
    last = t.fontName();
  });
  EXPECT_EQ(text, QStringLiteral("SERIF SANS"));
  EXPECT_EQ(first, QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(last, QStringLiteral("DejaVu Sans"));
}

TEST_F(ScribeTextWindowTest, FindStringSearchesTheWindowsOwnTextAndOutsetGoesBackToItsCaret) {
  start(writeFile(QStringLiteral("doc.txt"), "a document without it"));
  writeFile(QLatin1String(kFindStringsFileName), QByteArray());  // the searches kept so far: none
  int findShown = 0, selStart = -1, selLength = -1, afterOutset = -1;
  TextControl *t = nullptr;
  frmFindString::setRunner([&](frmFindString &f) {
    ++findShown;
    ASSERT_TRUE(t);
    f.txtFindString->setText(QStringLiteral("needle"));
    f.mnuFind_Click();
    selStart = t->selStart();
    selLength = t->selLength();
    f.mnuOutset_Click();
    afterOutset = t->selStart();
  });
  openNewTextWindow([&](frm_RTF_HTM &w) {
    t = w.ThisTextCtrl;
    t->setText(QStringLiteral("hay hay needle hay"));
    t->setSelStart(2);
    QAction *find = menuItem(w.menuBar, QStringLiteral("&Find string"));  // Ctrl+F
    ASSERT_TRUE(find);
    find->trigger();
  });
  EXPECT_EQ(findShown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(selStart, 8);
  EXPECT_EQ(selLength, 6);
  EXPECT_EQ(afterOutset, 2);
  // The document was not searched.
  EXPECT_EQ(active()->TXTextControl1->selLength(), 0);
}

// "Tree &structure" of the window shows the headings of its own text, under
// its own name, and Goto hands the heading back to it.
TEST_F(ScribeTextWindowTest, TreeStructureNamesTheWindowsTextAndGoesToItsHeading) {
  start();
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(189, 1);  // a single click moves the text marker
  QString caption, clicked;
  int nodes = 0;
  TextControl *secondary = nullptr;
  frmDocStruct::setRunner([&](frmDocStruct &s) {
    caption = s.windowTitle();
    nodes = int(s.treePosition.size());
    if (!s.node(2)) return;
    s.NodeClick(s.node(1));
    if (secondary) clicked = secondary->selText();
    s.treeEntries->setCurrentItem(s.node(2));
    s.GotoSelectedHeading();
  });
  QString selected;
  openNewTextWindow([&](frm_RTF_HTM &w) {
    secondary = w.ThisTextCtrl;
    w.setWindowTitle(QStringLiteral("/tmp/notes/harbour.rtf"));
    w.ThisTextCtrl->setText(QStringLiteral("\u00A71 Quay\r\ntext\r\n\u00A71 Pier\r\nmore"));
    w.ThisTextCtrl->setSelStart(0);
    QAction *structure = menuItem(w.findChild<QMenuBar *>(), QStringLiteral("Tree &structure"));
    ASSERT_TRUE(structure);
    structure->trigger();
    selected = w.ThisTextCtrl->selText();
  });
  frmDocStruct::setRunner({});
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(caption, QStringLiteral("Structure of text: harbour.rtf"));
  EXPECT_EQ(selected, QStringLiteral(" Pier"));
  EXPECT_EQ(clicked, QStringLiteral(" Quay"));
}

// Shift+Alt+G in the text puts the main window back at the place the
// settings file keeps and the text window at its own kept place.
TEST_F(ScribeTextWindowTest, ShiftAltGPutsTheMainWindowAndTheTextWindowBackAtTheirKeptPlaces) {
  QByteArray ini;
  for (int i = 1; i <= 1245; ++i) {
    const char *value = i == 151 ? "600" : i == 152 ? "900" : i == 153 ? "7500" : i == 154 ? "5250"
                      : i == 977 ? "1200" : i == 978 ? "1500" : i == 979 ? "6000" : i == 980 ? "4500" : "";
    ini += QByteArray(value) + "\r\n";
  }
  writeFile(kSettingsFileName, ini);
  start();
  const TwipsRect mainKept = placementOf(main.get());
  ASSERT_EQ(mainKept.width, 7500);
  applyPlacement(main.get(), TwipsRect{2400, 1800, 6000, 4200});
  TwipsRect mainAfter, windowAfter;
  openNewTextWindow([&](frm_RTF_HTM &w) {
    applyPlacement(&w, TwipsRect{3000, 2700, 4800, 3600});
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_G, Qt::ShiftModifier | Qt::AltModifier);
    mainAfter = placementOf(main.get());
    windowAfter = placementOf(&w);
  });
  EXPECT_TRUE(mainAfter == mainKept);
  EXPECT_TRUE((windowAfter == TwipsRect{1500, 1200, 6000, 4500}));
}

}  // namespace
}  // namespace vh::scribe::test
