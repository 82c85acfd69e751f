// The table of contents, its chooser, the ToC marker dialog and the
// section pop-up menu, driven through the program's own menu commands and
// keys.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/file_dialogs/file_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/main_window/toc_chooser.h"
#include "word_processor/structure/section_scan.h"
#include "word_processor/structure/table_of_contents_window.h"
#include "word_processor/structure/toc_marker_windows.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

const QString kSection = QStringLiteral("\u00a7");

class ScribeTocTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmToC_Word::setRunner({});
    frmEnterToC::setRunner({});
    frmMyGetFile::setRunner({});
    setSectionMenuAnswer({});
    if (frmTableOfContents *w = frmTableOfContents::current()) delete w;
    ScribeTest::TearDown();
  }
  TextControl *startWith(const QString &content) {
    start(writeFile(QStringLiteral("a.txt"), "x"));
    if (!active()) return nullptr;
    active()->TXTextControl1->setText(content);
    return active()->TXTextControl1;
  }
  void menu(const char *name) {
    QAction *a = main->findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    a->trigger();
  }
  static void run(frmTableOfContents *w, const char *name) { w->findChild<QAction *>(QLatin1String(name))->trigger(); }
  // Alt+Shift+F12 with the program's own kind chosen.
  frmTableOfContents *openContents(TextControl *t) {
    frmToC_Word::setRunner([](frmToC_Word &c) { c.cmdScribeToC->click(); });
    QTest::keyClick(t->editor(), Qt::Key_F12, Qt::AltModifier | Qt::ShiftModifier);
    frmToC_Word::setRunner({});
    return frmTableOfContents::current();
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  // Text of many lines with a heading every `every` lines.
  static QString longText(int headings, int every) {
    QStringList lines;
    for (int h = 1; h <= headings; ++h) {
      lines << kSection + QString::number(h % 2 ? 1 : 2) + QStringLiteral("Heading %1").arg(h);
      for (int i = 0; i < every; ++i) lines << QStringLiteral("Body line %1 of heading %2").arg(i).arg(h);
    }
    return lines.join(QStringLiteral("\r\n"));
  }
};

TEST(TocEntries, EveryMarkerIsAnEntryAndTheScanAlwaysMovesOn) {
  struct Case {
    QString text;
    QStringList texts;
    QList<int> levels, positions;
  };
  const QString m = kSection;
  const QList<Case> cases = {
      {m + "1One\r\nbody\r\n" + m + "3Three\r\n", {"One", "Three"}, {1, 3}, {1, 14}},
      // An empty heading and a heading at the end without a line end.
      {m + "1\r\n" + m + "2Last", {"", "Last"}, {1, 2}, {1, 5}},
      // The closing marker Ctrl+6 puts after a selected heading is its text.
      {m + "2Head" + m + "\r\nx", {"Head" + m}, {2}, {1}},
      // Letters are levels; another character is level 0; a marker in a word counts.
      {m + "cC\r\nwo" + m + "xrd\r\n", {"C", "rd"}, {3, 0}, {1, 8}},
      {"no markers", {}, {}, {}},
      {m, {""}, {0}, {1}},
  };
  for (const Case &c : cases) {
    const QList<TocEntry> entries = scanTocEntries(c.text, m);
    ASSERT_EQ(entries.size(), c.texts.size()) << c.text.toStdString();
    for (qsizetype i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].text, c.texts[i]) << c.text.toStdString();
      EXPECT_EQ(entries[i].level, c.levels[i]) << c.text.toStdString();
      EXPECT_EQ(entries[i].position, c.positions[i]) << c.text.toStdString();
    }
  }
  EXPECT_TRUE(scanTocEntries(m + "1x", QString()).isEmpty());
  EXPECT_EQ(tocTargetName(1, QStringLiteral("    Sub")), QStringLiteral("ToC_001 \u2014     Sub"));
  EXPECT_EQ(leadingNumber(QStringLiteral(" -2 pages")), -2);
  EXPECT_EQ(leadingNumber(QStringLiteral("Page")), 0);
}

TEST_F(ScribeTocTest, TheMarkerTheTableLooksForFollowsTheSettingAndZeroIsTheOneCtrl6Enters) {
  ASSERT_TRUE(startWith(QStringLiteral("x")));
  G().settings.set(line::TocMarker, QStringLiteral("\u00a7"));
  G().settings.set(line::SecondOutlineMarker, QStringLiteral("#"));
  struct Case {
    int choice, useMarker2;
    QString marker;
  };
  for (const Case &c : {Case{1, 1, "\u00a7"}, Case{2, 0, "#"}, Case{0, 0, "\u00a7"}, Case{0, 1, "#"}, Case{7, 0, "\u00a7"}}) {
    G().settings.set(line::TocMarkerChoice, c.choice);
    G().settings.set(line::UseTocMarker2, c.useMarker2);
    EXPECT_EQ(tocMarker(), c.marker) << c.choice << " " << c.useMarker2;
  }
}

TEST_F(ScribeTocTest, AltShiftF12BuildsATableWithPagesLinksAndTargetsFromTheChooser) {
  TextControl *t = startWith(longText(6, 45));
  ASSERT_TRUE(t);
  G().settings.set(line::TocMarkerChoice, 1);
  // A target of the user's own stays through every build.
  ASSERT_GT(t->targetInsert(QStringLiteral("mine"), 15), 0);
  t->setSelStart(40);
  frmTableOfContents *w = openContents(t);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Table of contents"));
  w->chkInsertBookmark->setChecked(true);
  EXPECT_EQ(G().settings.number(line::InsertTocBookmarks), 1);
  run(w, "mnuRemake");
  TextControl &pane = *w->TXTextControl1;
  ASSERT_GT(w->TableId, 0);
  ASSERT_EQ(pane.tableRows(w->TableId), 8);
  EXPECT_EQ(pane.tableCellText(w->TableId, 1, 1), QStringLiteral("Contents"));
  EXPECT_EQ(pane.tableCellText(w->TableId, 2, 2), QStringLiteral("Page"));
  EXPECT_EQ(pane.tableCellText(w->TableId, 3, 1), QStringLiteral("Heading 1"));
  EXPECT_EQ(pane.tableCellText(w->TableId, 4, 1), QStringLiteral("    Heading 2"));
  EXPECT_EQ(pane.tableCellAttribute(w->TableId, 3, 1, 1), 7000);
  EXPECT_EQ(pane.tableCellAttribute(w->TableId, 3, 2, 1), 1200);
  // Each page number is the printed page of the heading.
  const QList<TocEntry> entries = scanTocEntries(t->text(), kSection);
  ASSERT_EQ(entries.size(), 6);
  int lastPage = 0;
  for (int k = 0; k < 6; ++k) {
    const int page = t->pageAtPosition(entries[k].position - 1);
    EXPECT_EQ(pane.tableCellText(w->TableId, k + 3, 2), QString::number(page)) << k;
    EXPECT_GE(page, lastPage);
    lastPage = page;
  }
  EXPECT_GT(lastPage, 1);
  EXPECT_EQ(t->viewMode(), int(TextControl::PageView));
  // A target at each heading, a link to it in each entry.
  QStringList names;
  for (int id = t->targetNext(0); id; id = t->targetNext(id)) names << t->targetName(id);
  ASSERT_EQ(names.size(), 7);
  EXPECT_EQ(names[0], QStringLiteral("ToC_001 \u2014 Heading 1"));
  EXPECT_EQ(names[1], QStringLiteral("mine"));
  EXPECT_EQ(names[2], QStringLiteral("ToC_002 \u2014     Heading 2"));
  EXPECT_EQ(t->targetPosition(t->targetFind(names[0])), entries[0].position - 1);
  int links = 0;
  names.removeAt(1);
  for (int f = pane.fieldNext(0); f; f = pane.fieldNext(f)) {
    pane.setFieldCurrent(f);
    EXPECT_EQ(pane.fieldType(), 2);
    EXPECT_EQ(pane.fieldData(), names[links++]);
  }
  EXPECT_EQ(links, 6);
  // A second build replaces the targets of the first and keeps the user's.
  run(w, "mnuRemake");
  int count = 0;
  for (int id = t->targetNext(0); id; id = t->targetNext(id)) ++count;
  EXPECT_EQ(count, 7);
  EXPECT_TRUE(t->targetFind(QStringLiteral("mine")));

  // Goto: the caret just after the marker of the entry's heading; rows of
  // the header go to the top.
  pane.setSelStart(pane.tableCellStart(w->TableId, 5, 2) - 1);
  w->cmdGoto->click();
  EXPECT_EQ(t->selStart(), entries[2].position);
  pane.setSelStart(pane.tableCellStart(w->TableId, 1, 1) - 1);
  run(w, "mnuGotoEntry");
  EXPECT_EQ(t->selStart(), 0);

  // Alter increment: numbers move, "Page" and text stay.
  pane.setTableCellText(w->TableId, 8, 2, QStringLiteral("x9"));
  const QString before = pane.tableCellText(w->TableId, 3, 2);
  pane.setSelStart(pane.tableCellStart(w->TableId, 3, 1) - 1);
  prompts().queueInput(QStringLiteral("10"));
  run(w, "mnuAlterIncrement");
  ASSERT_FALSE(prompts().inputs.isEmpty());
  EXPECT_EQ(prompts().inputs.back().prompt, QStringLiteral("Alter numbers in right column by this value:"));
  EXPECT_EQ(pane.tableCellText(w->TableId, 3, 2), QString::number(before.toInt() + 10));
  EXPECT_EQ(pane.tableCellText(w->TableId, 2, 2), QStringLiteral("Page"));
  EXPECT_EQ(pane.tableCellText(w->TableId, 8, 2), QStringLiteral("x9"));

  // Transfer to the top: the table and then a page break before the text;
  // the links come along.
  G().settings.set(line::TocAtTop, 1);
  const int lengthBefore = t->textLength();
  run(w, "mnuTransfer");
  const qsizetype contents = t->text().indexOf(QStringLiteral("Contents"));
  EXPECT_GE(contents, 2);
  EXPECT_LE(contents, 4);
  EXPECT_GT(t->textLength(), lengthBefore);
  EXPECT_TRUE(t->rtfSelText().contains("HYPERLINK \\\\l \"ToC_001 \\'97 Heading 1\""));

  // Closing puts the caret back where it was at the opening.
  w->cmdClose->click();
  EXPECT_EQ(t->selStart(), 40);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(ScribeTocTest, PlainTablesHonourTheIncrementAndAHeadingWithoutMarkersGivesTheHeaderAlone) {
  TextControl *t = startWith(QStringLiteral("\u00a71Alpha\r\nbody\r\n\u00a73Gamma"));
  ASSERT_TRUE(t);
  G().settings.set(line::TocMarkerChoice, 1);
  frmTableOfContents *w = openContents(t);
  ASSERT_TRUE(w);
  w->chkInsertBookmark->setChecked(false);
  w->chkUsePageIncrement->setChecked(true);
  w->txtPageNoIncrement->setText(QStringLiteral("-2"));
  EXPECT_EQ(G().settings.text(line::PageIncrement), QStringLiteral("-2"));
  w->cmdRemake->click();
  TextControl &pane = *w->TXTextControl1;
  EXPECT_EQ(pane.tableRows(w->TableId), 4);
  EXPECT_EQ(pane.tableCellText(w->TableId, 3, 2), QStringLiteral("-1"));
  EXPECT_EQ(pane.tableCellText(w->TableId, 4, 1), QStringLiteral("        Gamma"));
  EXPECT_EQ(pane.fieldNext(0), 0);
  EXPECT_EQ(t->targetNext(0), 0);
  // Off, the increment is left out.
  w->chkUsePageIncrement->setChecked(false);
  run(w, "mnuRemake");
  EXPECT_EQ(pane.tableCellText(w->TableId, 3, 2), QStringLiteral("1"));
  // Marker 2 is not in the text: the two header rows alone.
  G().settings.set(line::TocMarkerChoice, 2);
  run(w, "mnuRemake");
  EXPECT_EQ(pane.tableRows(w->TableId), 2);
  // Alt+S in the pane swaps the letters round the caret.
  pane.setText(QStringLiteral("abc"));
  pane.setSelStart(2);
  QTest::keyClick(pane.editor(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(pane.text(), QStringLiteral("acb"));
}

// Characters beyond the basic plane before and in headings: the entries
// are the headings, "&Goto" lands on each marker, a marker or level that
// is such a character is taken whole, and "&Transfer" changes nothing of
// the text but adds the table before or after it.
TEST_F(ScribeTocTest, HeadingsWithCharactersBeyondTheBasicPlaneAreEntriesWholeAndTheTextStaysAsItWas) {
  const QString ship = QString::fromUtf8("\U0001F6A2"), tree = QString::fromUtf8("\U0001F384"),
                smile = QString::fromUtf8("\U0001F600"), tag = QString::fromUtf8("\U0001F516");
  const QString original = smile + QStringLiteral(" intro\r\n\u00a71\u00dcber ") + ship +
                           QStringLiteral(" Stra\u00dfe\r\nbody \u041a\u0438\u0440\u0438\u043b\u043b\u0438\u0446\u0430\r\n\u00a72\u0401\u043b\u043a\u0430 ") +
                           tree + QStringLiteral("\r\n\u00a7") + smile + QStringLiteral("Emoji level");
  TextControl *t = startWith(original);
  ASSERT_TRUE(t);
  G().settings.set(line::TocMarkerChoice, 1);
  G().settings.set(line::TocMarker, QStringLiteral("\u00a7"));
  frmTableOfContents *w = openContents(t);
  ASSERT_TRUE(w);
  w->chkInsertBookmark->setChecked(false);
  w->chkUsePageIncrement->setChecked(false);
  run(w, "mnuRemake");
  TextControl &pane = *w->TXTextControl1;
  ASSERT_EQ(pane.tableRows(w->TableId), 5);
  EXPECT_EQ(pane.tableCellText(w->TableId, 3, 1), QStringLiteral("\u00dcber ") + ship + QStringLiteral(" Stra\u00dfe"));
  EXPECT_EQ(pane.tableCellText(w->TableId, 4, 1), QStringLiteral("    \u0401\u043b\u043a\u0430 ") + tree);
  // The level character is the whole emoji; the heading follows it.
  EXPECT_EQ(pane.tableCellText(w->TableId, 5, 1), QStringLiteral("Emoji level"));
  // Goto: the caret just after each marker, by the control's count.
  const QList<int> markers = {9, 42, 52};
  for (int k = 0; k < 3; ++k) {
    pane.setSelStart(pane.tableCellStart(w->TableId, k + 3, 1) - 1);
    run(w, "mnuGotoEntry");
    EXPECT_EQ(t->selStart(), markers[k] + 1) << k;
    t->setSelStart(markers[k]);
    t->setSelLength(1);
    EXPECT_EQ(t->selText(), QStringLiteral("\u00a7")) << k;
  }
  // Transfer to the end and to the top: the text itself stays as it was.
  G().settings.set(line::TocAtTop, 0);
  run(w, "mnuTransfer");
  EXPECT_TRUE(t->text().startsWith(original));
  G().settings.set(line::TocAtTop, 1);
  run(w, "mnuTransfer");
  // The text whole after the table and its page break.
  const QString after = t->text();
  const qsizetype kept = after.indexOf(original);
  ASSERT_GT(kept, 0) << after.toStdString();
  EXPECT_TRUE(after.left(kept).contains(QStringLiteral("Contents")));
  EXPECT_EQ(after.indexOf(original, kept + 1), -1);

  // A marker beyond the basic plane is one character: the halves of other
  // emoji are no headings.
  G().settings.set(line::TocMarker, tag);
  t->setText(smile + QStringLiteral(" ") + ship + QStringLiteral("\r\n") + tag + QStringLiteral("1Head ") + smile +
             QStringLiteral("\r\nbody ") + tree);
  run(w, "mnuRemake");
  ASSERT_EQ(pane.tableRows(w->TableId), 3);
  EXPECT_EQ(pane.tableCellText(w->TableId, 3, 1), QStringLiteral("Head ") + smile);
  pane.setSelStart(pane.tableCellStart(w->TableId, 3, 1) - 1);
  run(w, "mnuGotoEntry");
  EXPECT_EQ(t->selStart(), 6);
  // Alt+S swaps characters whole: an emoji and a letter.
  pane.setText(QStringLiteral("a") + ship + QStringLiteral("b"));
  pane.setSelStart(2);
  QTest::keyClick(pane.editor(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(pane.text(), QStringLiteral("ab") + ship);
}

// The text open in the document window is that window's: the table is
// not saved over it, by its name or through a link.
TEST_F(ScribeTocTest, TheTableIsNotSavedOverTheTextOpenInTheDocumentWindow) {
  start(writeFile(QStringLiteral("a.rtf"), "{\\rtf1 \\'a71Alpha\\par body}"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  G().settings.set(line::TocMarkerChoice, 1);
  const QByteArray before = readFile(QStringLiteral("a.rtf"));
  const QString link = path(QStringLiteral("link.rtf"));
  ASSERT_TRUE(QFile::link(path(QStringLiteral("a.rtf")), link));
  frmTableOfContents *w = openContents(t);
  ASSERT_TRUE(w);
  run(w, "mnuRemake");
  for (const QString &target : {path(QStringLiteral("a.rtf")), link}) {
    frmMyGetFile::setRunner([&](frmMyGetFile &) {
      Host::current().ChosenFile = target;
      Host::current().DialogResult = 1;
    });
    prompts().clear();
    run(w, "mnuSave");
    EXPECT_EQ(readFile(QStringLiteral("a.rtf")), before);
    ASSERT_EQ(prompts().messages.size(), 1) << target.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(path(QStringLiteral("a.rtf")))) << prompts().messages[0].text.toStdString();
  }
}

TEST_F(ScribeTocTest, SaveWritesThePaneAndAFailedSaveIsSaidAndWritesNothing) {
  TextControl *t = startWith(QStringLiteral("\u00a71Alpha\r\nbody"));
  ASSERT_TRUE(t);
  G().settings.set(line::TocMarkerChoice, 1);
  frmTableOfContents *w = openContents(t);
  ASSERT_TRUE(w);
  run(w, "mnuRemake");
  const QString good = path(QStringLiteral("toc.rtf"));
  const QString blocker = writeFile(QStringLiteral("plain"), "x");
  const QString bad = blocker + QStringLiteral("/toc.rtf");
  QString asked;
  for (const QString &target : {good, bad}) {
    frmMyGetFile::setRunner([&](frmMyGetFile &) {
      Host &h = Host::current();
      asked = h.value(QStringLiteral("FileDialogTitle")).toString();
      h.ChosenFile = target;
      h.DialogResult = 1;
    });
    prompts().clear();
    w->cmdSave->click();
    EXPECT_EQ(asked, QStringLiteral("Save table to disk"));
    EXPECT_EQ(G().settings.text(line::TocTableFile), target);
  }
  QFile saved(good);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().contains("Alpha"));
  EXPECT_FALSE(QFile::exists(bad));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(bad)) << prompts().messages[0].text.toStdString();
  // A cancelled dialog writes nothing and says nothing.
  frmMyGetFile::setRunner([](frmMyGetFile &) { Host::current().DialogResult = 0; });
  prompts().clear();
  QFile::remove(good);
  w->cmdSave->click();
  EXPECT_FALSE(QFile::exists(good));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ScribeTocTest, TheWordStyleChoicePutsATableOfContentsFieldAtTheChosenEnd) {
  TextControl *t = startWith(QStringLiteral("\u00a71Alpha\r\nbody"));
  ASSERT_TRUE(t);
  G().settings.set(line::TocMarkerChoice, 1);
  G().settings.set(line::TocAtTop, 1);
  frmToC_Word::setRunner([](frmToC_Word &c) {
    EXPECT_TRUE(c.Option1->isChecked());
    c.Option2->setChecked(true);
    c.cmdProceed->click();
  });
  menu("mnuStr_MakeWordToC");
  EXPECT_EQ(G().settings.number(line::TocAtTop), 0);
  EXPECT_FALSE(frmTableOfContents::current());
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("\u00a71Alpha\r\nbody\r\n\r\nAlpha")));
  t->setFieldCurrent(t->fieldNext(0));
  EXPECT_EQ(t->fieldData(), QStringLiteral("TOC \\o \"1-6\" \\h"));
  // Cancel does nothing; the VH Scribe kind leaves the placement as it was.
  const QString text = t->text();
  frmToC_Word::setRunner([](frmToC_Word &c) { c.cmdCancel->click(); });
  menu("mnuStr_MakeWordToC");
  EXPECT_EQ(t->text(), text);
  frmToC_Word::setRunner([](frmToC_Word &c) {
    c.Option1->setChecked(true);
    c.cmdScribeToC->click();
  });
  menu("mnuStr_MakeWordToC");
  EXPECT_EQ(G().settings.number(line::TocAtTop), 0);
  EXPECT_TRUE(frmTableOfContents::current());
}

// The context menu's item of that caption (in its sub-menus too).
QAction *contextItem(QMenu *menu, const QString &caption) {
  for (QAction *a : menu->actions()) {
    if (a->menu()) {
      if (QAction *inner = contextItem(a->menu(), caption)) return inner;
    } else if (a->text() == caption) {
      return a;
    }
  }
  return nullptr;
}

int tocFields(TextControl *t) {
  int n = 0;
  for (int id = t->fieldNext(0); id != 0; id = t->fieldNext(id)) {
    t->setFieldCurrent(id);
    if (t->fieldData().startsWith(QLatin1String("TOC "))) ++n;
  }
  return n;
}

// A second Word-style table of contents takes the first one's place; the
// context menu brings it up to date with the headings and takes it out.
TEST_F(ScribeTocTest, TheWordStyleTableOfContentsIsOneAndTheContextMenuUpdatesAndDeletesIt) {
  TextControl *t = startWith(QStringLiteral("\u00a71Alpha\r\nbody"));
  ASSERT_TRUE(t);
  G().settings.set(line::TocMarkerChoice, 1);
  G().settings.set(line::TocAtTop, 0);
  frmToC_Word::setRunner([](frmToC_Word &c) {
    c.Option2->setChecked(true);
    c.cmdProceed->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_F12, Qt::AltModifier | Qt::ShiftModifier);
  QTest::keyClick(t->editor(), Qt::Key_F12, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(tocFields(t), 1);
  EXPECT_EQ(t->text().count(QStringLiteral("Alpha")), 2);

  // A new heading: "Update ToC" lists it.
  t->setSelStart(0);
  t->setSelLength(0);
  t->setSelText(QStringLiteral("\u00a72Beta\r\n"));
  SlotOf(active())->Altered = 0;
  QMenu *menu = active()->contextMenu(false);
  QAction *update = contextItem(menu, QStringLiteral("Update ToC"));
  QAction *remove = contextItem(menu, QStringLiteral("Delete ToC"));
  ASSERT_TRUE(update);
  ASSERT_TRUE(remove);
  prompts().clear();
  update->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(t->text().count(QStringLiteral("Beta")), 2);
  EXPECT_NE(SlotOf(active())->Altered, 0);

  // "Delete ToC": the headings stay, the table of contents goes.
  remove->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(tocFields(t), 0);
  EXPECT_EQ(t->text().count(QStringLiteral("Alpha")), 1);
  EXPECT_EQ(t->text().count(QStringLiteral("Beta")), 1);
  // With none in the text both do nothing.
  const QString text = t->text();
  update->trigger();
  remove->trigger();
  EXPECT_EQ(t->text(), text);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ScribeTocTest, Ctrl6EntersTheChosenLevelAndTheDialogStoresItsSettingsAtOnce) {
  TextControl *t = startWith(QStringLiteral("Heading here\r\nbody"));
  ASSERT_TRUE(t);
  G().settings.set(line::TocMarker, QStringLiteral("\u00a7"));
  G().settings.set(line::TocMarkerSize, 14);
  // The third level, letters off: "3"; a size not in the list stays.
  frmEnterToC::setRunner([](frmEnterToC &d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Table of Contents marker"));
    EXPECT_EQ(d.lstFontSize->currentRow(), -1);
    d.lstLevel->setCurrentRow(2);
    EXPECT_EQ(d.lstLevelAlpha->currentRow(), 2);
    d.cmdOk->click();
  });
  t->setSelStart(0);
  t->setSelLength(7);  // "Heading"
  QTest::keyClick(t->editor(), Qt::Key_6, Qt::ControlModifier);
  EXPECT_EQ(t->text(), QStringLiteral("\u00a73Heading\u00a7 here\r\nbody"));
  EXPECT_EQ(t->selStart(), 2);
  EXPECT_EQ(G().settings.number(line::TocMarkerSize), 14);
  EXPECT_EQ(G().LastTocLevelIndex, 2);
  // Next time: letters, the fifth entry preselected, marker typed with blanks,
  // size 10 chosen, marker 2 in use.
  frmEnterToC::setRunner([](frmEnterToC &d) {
    EXPECT_EQ(d.lstLevel->currentRow(), 2);
    d.chkUseLetters->setChecked(true);
    d.chkUserMarker_2->setChecked(true);
    d.txtMarker_2->setText(QStringLiteral("  #  "));
    d.Option3->click();
    d.lstLevelAlpha->setCurrentRow(4);
    d.lstFontSize->setCurrentRow(3);
    QTest::keyClick(d.lstLevelAlpha, Qt::Key_Return);
  });
  t->setSelStart(t->textLength());
  t->setSelLength(0);
  menu("mnuMerge_EnterToC");
  EXPECT_TRUE(t->text().endsWith(QStringLiteral("body#e")));
  EXPECT_EQ(G().settings.text(line::SecondOutlineMarker), QStringLiteral("#"));
  EXPECT_EQ(G().settings.number(line::TocLetters), 1);
  EXPECT_EQ(G().settings.number(line::UseTocMarker2), 1);
  EXPECT_EQ(G().settings.number(line::TocMarkerSelection), 3);
  EXPECT_EQ(G().settings.number(line::TocMarkerSize), 10);
  t->setSelStart(t->textLength() - 1);
  t->setSelLength(1);
  EXPECT_EQ(t->fontSize(), 10);
  // Cancel enters nothing; the settings changed before it stay.
  const QString text = t->text();
  frmEnterToC::setRunner([](frmEnterToC &d) {
    d.chkUseFading->setChecked(true);
    d.cmdCancel->click();
  });
  menu("mnuMerge_EnterToC");
  EXPECT_EQ(t->text(), text);
  EXPECT_EQ(G().settings.number(line::TocFaded), 1);
  // "Alt+Digit = ToC marker" is the Alt-key macro window's heading mode,
  // which that window keeps as -1.
  G().settings.set(line::AltDigitHeading, -1);
  bool altDigit = false;
  frmEnterToC::setRunner([&altDigit](frmEnterToC &d) {
    altDigit = d.chkAltPlusDigit->isChecked();
    d.cmdCancel->click();
  });
  menu("mnuMerge_EnterToC");
  EXPECT_TRUE(altDigit);
  // Markers-only mode takes no level.
  SetDialogStatus(22);
  bool disabled = false;
  frmEnterToC::setRunner([&disabled](frmEnterToC &d) { disabled = !d.cmdOk->isEnabled(); });
  frmEnterToC::showModal(main.get());
  SetDialogStatus(0);
  EXPECT_TRUE(disabled);
}

TEST_F(ScribeTocTest, TheSectionMenuReportsEachChoiceAndNothingWhenClosed) {
  ASSERT_TRUE(startWith(QStringLiteral("x")));
  struct Case {
    const char *item;
    int choice;
  };
  for (const Case &c : {Case{"mnuGoto", 77}, Case{"mnuShowPane", 66}, Case{"mnu0Level", 111}, Case{"mnuTextBox", 44},
                        Case{"mnu1Level", 1}, Case{"mnu4Level", 4}, Case{"mnu6Levels", 6}, Case{"mnuClip", 33},
                        Case{"mnuClose", 22}, Case{"", 0}}) {
    setSectionMenuAnswer([&c] { return QLatin1String(c.item); });
    EXPECT_EQ(ShowSectionMenu(main.get(), QPoint(10, 10)), c.choice) << c.item;
    EXPECT_EQ(G().SectionMenuChoice, c.choice);
  }
}

}  // namespace
}  // namespace vh::scribe
