// VH_Scribe's field tools from its own menus and keys: the anchors window's
// target marks, list edits, swaps and clips; the field editor's renumbering,
// marker check, next label, notes view and write-back; the row height
// dialog on the fields list; an anchor's target window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/storage_area.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "word_processor/annotations/anchor_dialogs.h"
#include "word_processor/editing_aids/find_string_window.h"
#include "word_processor/annotations/anchor_target_window.h"
#include "word_processor/annotations/anchors_window.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/annotations/row_height_window.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/find_in_tree_window.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeFieldToolsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmAnchorTargot::setRunner({});
    frmEnterAnchorTarget::setRunner({});
    frmViewEditField::setRunner({});
    frmListFields::setRunner({});
    frmRowHeight::setRunner({});
    delete frmShowFootnote::current();
    ScribeTest::TearDown();
  }
  TextControl *startWith(const char *content) {
    start(writeFile(QStringLiteral("a.txt"), content));
    main->show();
    return active() ? active()->TXTextControl1 : nullptr;
  }
  // A text field over the characters at position.
  static int field(TextControl *t, int position, const QString &label, const QString &data = QString()) {
    t->setSelStart(position);
    t->setSelLength(int(label.size()));
    t->setSelText(QString());
    const int id = t->fieldInsert(label);
    t->setFieldCurrent(id);
    t->setFieldType(0);
    t->setFieldData(data);
    return id;
  }
  static QStringList labels(TextControl *t) {
    QStringList out;
    for (int id = t->fieldNext(0); id; id = t->fieldNext(id)) {
      t->setFieldCurrent(id);
      out << t->fieldText();
    }
    return out;
  }
  static QStringList fieldsWithData(TextControl *t) {
    QStringList out;
    for (int id = t->fieldNext(0); id; id = t->fieldNext(id)) {
      t->setFieldCurrent(id);
      out << t->fieldText() + QLatin1Char('=') + t->fieldData();
    }
    return out;
  }
  template <class W>
  static void trigger(W &w, const char *name) {
    QAction *a = w.template findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    a->trigger();
  }
  static QString lastMessage() {
    const auto &m = PromptRecorder::current().messages;
    return m.isEmpty() ? QString() : m.back().text;
  }
  static bool said(const QString &text) {
    for (const auto &m : PromptRecorder::current().messages)
      if (m.text.contains(text)) return true;
    return false;
  }
  // Shown and active, so its menu keys reach it.
  // Modal as the program runs it, so the main window's keys stay out.
  static void showActive(QWidget &w) {
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
  }
  void setMarkers() {
    G().settings.set(1074, QStringLiteral("["));
    G().settings.set(1075, QStringLiteral("]"));
  }
  // The field editor on the field at the caret, by Alt+Shift+F2.
  void editFieldAt(TextControl *t, int position, std::function<void(frmViewEditField &)> run) {
    frmViewEditField::setRunner(std::move(run));
    t->setSelStart(position);
    t->setSelLength(0);
    QTest::keyClick(t->editor(), Qt::Key_F2, Qt::AltModifier | Qt::ShiftModifier);
    frmViewEditField::setRunner({});
  }
};

TEST_F(ScribeFieldToolsTest, OneTargetMarkAtATimeAndATargetBeforeTheAnchorStaysInPlace) {
  TextControl *t = startWith("First part. Second part.");
  ASSERT_TRUE(t);
  ScribeSettings &s = G().settings;
  s.set(line::AnchorTemplate, QStringLiteral("[#]"));
  s.set(line::TargetTemplate, QStringLiteral("#."));
  t->setSelStart(11);
  t->setSelLength(0);
  QList<int> targets;
  QList<int> marks;
  frmEnterAnchorTarget::setRunner([](frmEnterAnchorTarget &d) { d.cmdAccept->click(); });
  frmAnchorTargot::setRunner([&](frmAnchorTargot &w) {
    TextControl *p = w.TXTextControl1;
    for (int at : {20, -1, 5}) {
      p->setSelStart(at < 0 ? p->textLength() : at);
      QTest::keyClick(p->editor(), Qt::Key_Insert);
      targets << w.TargetPosition;
      marks << int(p->text().count(QStringLiteral("###")));
    }
    trigger(w, "mnuNew");
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  // 20 in the preview is 17 of the text (after "***"); the end is the
  // text's end; 5 lies before the anchor and is taken as it is.
  EXPECT_EQ(targets, QList<int>({17, 24, 5}));
  EXPECT_EQ(marks, QList<int>({1, 1, 1}));
  EXPECT_EQ(fieldsWithData(t), QStringList({"1.=TX-S1-1", "[1]=AX-S1-1"}));
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("First\n1.\t"))) << t->text().toStdString();
  EXPECT_TRUE(t->text().contains(QStringLiteral("part.[1] Second part."))) << t->text().toStdString();
}

TEST_F(ScribeFieldToolsTest, TheListSwapsEditsClipsAndGoesToFieldsByTheirIdentifiers) {
  TextControl *t = startWith("See one and two here.\n");
  ASSERT_TRUE(t);
  const int first = field(t, 4, QStringLiteral("[1]"), QStringLiteral("AX-S1-1"));
  const int second = field(t, 12, QStringLiteral("[22]"), QStringLiteral("AX-S1-2"));
  t->setSelStart(0);
  frmAnchorTargot::setRunner([&](frmAnchorTargot &w) {
    QTreeWidget *list = w.ListView1;
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QString::number(first));
    EXPECT_EQ(list->topLevelItem(1)->text(0), QString::number(second));
    // Down from the first row: both fields trade text and contents.
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(fieldsWithData(t), QStringList({"[22]=AX-S1-2", "[1]=AX-S1-1"}));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("[22]"));
    EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("AX-S1-1"));
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    // Down from the last row: nothing moves.
    QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(fieldsWithData(t), QStringList({"[22]=AX-S1-2", "[1]=AX-S1-1"}));
    // Enter shows the row's field in the value strip.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(w.lblFieldNumber->text(), QString::number(second));
    // The preview follows the text the swap changed: "[1]" there now, so
    // that a target chosen in it is the text's place.
    EXPECT_EQ(w.lblFieldLength->text(), QStringLiteral("3"));
    EXPECT_TRUE(w.TXTextControl1->text().startsWith(QStringLiteral("***See [22] and [1]here.")))
        << w.TXTextControl1->text().toStdString();
    // F2 edits the row's contents; Enter accepts into the text.
    QTest::keyClick(list, Qt::Key_F2);
    ASSERT_FALSE(w.Frame1->isHidden());
    w.txtContents->setText(QStringLiteral("TX-S1-9"));
    QTest::keyClick(w.txtContents, Qt::Key_Return);
    EXPECT_TRUE(w.Frame1->isHidden());
    t->setFieldCurrent(second);
    EXPECT_EQ(t->fieldData(), QStringLiteral("TX-S1-9"));
    // Clip: no ticks refuses; two ticks tab-separated.
    trigger(w, "mnuClip");
    EXPECT_EQ(lastMessage(), QStringLiteral("No ticks in checkboxes (items selected)."));
    trigger(w, "mnuSelectAll");
    PromptRecorder::current().queueAnswer(mb::Yes);
    trigger(w, "mnuClip");
    const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].split(QLatin1Char('\t')), QStringList({QString::number(second), "[1]", "TX-S1-9", "14"}));
    PromptRecorder::current().queueAnswer(mb::No);
    trigger(w, "mnuClip");
    EXPECT_EQ(QApplication::clipboard()->text().count(QStringLiteral("\r\n")), 2 * 5);
    // Deselect all asks first.
    PromptRecorder::current().queueAnswer(mb::Yes);
    trigger(w, "mnuDeselectAll");
    EXPECT_EQ(lastMessage(), QStringLiteral("Deselect 2 items?"));
    EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
    // Ctrl+Enter goes to the row's field and closes the window.
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_Return, Qt::ControlModifier);
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  EXPECT_EQ(t->selStart(), 4);
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, -1);
}

// The note box's own keys: the selection to the storage area, the desktop,
// and the file manager on the text's folder.
TEST_F(ScribeFieldToolsTest, TheNoteBoxHandsItsSelectionToTheStorageAreaShowsTheDesktopAndTheTextsFolder) {
  TextControl *t = startWith("a [3] b");
  ASSERT_TRUE(t);
  field(t, 2, QStringLiteral("[3]"), QStringLiteral("the note"));
  QStringList opened;
  setUrlOpener([&opened](const QUrl &url) {
    opened << url.toLocalFile();
    return true;
  });
  QStringList deposits;
  int target = 0;
  frmClipTmp::setRunner([&](frmClipTmp &) {
    deposits << Host::current().value(QStringLiteral("ClipDepositText")).toString();
    target = Host::current().value(QStringLiteral("ClipInsertTarget")).toInt();
  });
  bool minimised = false, restored = false;
  PromptRecorder::current().messages.clear();
  editFieldAt(t, 3, [&](frmViewEditField &w) {
    showActive(w);
    TextControl *box = w.txtFieldEntry;
    box->selectAll();
    QTest::keyClick(box->editor(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(box->hasFocus() || box->editor()->hasFocus());
    QTest::keyClick(box->editor(), Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
    minimised = w.isMinimized();
    QTest::keyClick(box->editor(), Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
    restored = !w.isMinimized();
    QTest::keyClick(box->editor(), Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    // Nothing selected: an empty text goes.
    box->setSelLength(0);
    QTest::keyClick(box->editor(), Qt::Key_Y, Qt::ControlModifier);
    w.close();
  });
  frmClipTmp::setRunner({});
  setUrlOpener({});
  // As rich text; the storage area inserts nothing back into the editor.
  ASSERT_EQ(deposits.size(), 2);
  EXPECT_TRUE(deposits[0].startsWith(QStringLiteral("{\\rtf"))) << deposits[0].toStdString();
  EXPECT_TRUE(deposits[0].contains(QStringLiteral("the note")));
  EXPECT_TRUE(deposits[1].isEmpty());
  EXPECT_EQ(target, -1);
  EXPECT_TRUE(minimised);
  EXPECT_TRUE(restored);
  EXPECT_EQ(opened, QStringList{QFileInfo(active()->caption()).absolutePath()});
  EXPECT_FALSE(said(QStringLiteral("not available")));
}

// Renumbering and listing every note (F5) walk through all fields: the
// write-back afterwards (F12) still replaces the field the editor opened on.
TEST_F(ScribeFieldToolsTest, WriteBackAfterListingAndRenumberingReplacesTheFieldOpenedOn) {
  TextControl *t = startWith("a [3] b [7] c");
  ASSERT_TRUE(t);
  field(t, 2, QStringLiteral("[3]"), QStringLiteral("first"));
  field(t, 8, QStringLiteral("[7]"), QStringLiteral("second"));
  editFieldAt(t, 3, [](frmViewEditField &w) {
    showActive(w);
    EXPECT_EQ(w.txtFieldLabel->text(), QStringLiteral("[3]"));
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdRenumberFields->click();
    QTest::keyClick(&w, Qt::Key_F5);
    QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+Shift+F5")));
    w.txtFieldLabel->setText(QStringLiteral("[1]"));
    w.txtFieldEntry->setText(QStringLiteral("changed"));
    QTest::keyClick(&w, Qt::Key_F12);
    EXPECT_FALSE(w.isVisible());
  });
  const QStringList fields = fieldsWithData(t);
  ASSERT_EQ(fields.size(), 2);
  // The note is kept as rich text.
  EXPECT_TRUE(fields[0].startsWith(QStringLiteral("[1]=")) && fields[0].contains(QStringLiteral("changed")))
      << fields[0].toStdString();
  EXPECT_EQ(fields[1], QStringLiteral("[2]=second"));
}

TEST_F(ScribeFieldToolsTest, RenumberingGivesOneTwoThreeAndStopsWhereAStrayMarkerStands) {
  TextControl *t = startWith("a [3] b [7] c [9] d");
  ASSERT_TRUE(t);
  field(t, 2, QStringLiteral("[3]"));
  field(t, 8, QStringLiteral("[7]"));
  field(t, 14, QStringLiteral("[9]"));
  editFieldAt(t, 3, [](frmViewEditField &w) {
    ASSERT_TRUE(w.cmdRenumberFields);
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdRenumberFields->click();
  });
  EXPECT_EQ(labels(t), QStringList({"[1]", "[2]", "[3]"}));
  EXPECT_EQ(lastMessage(), QStringLiteral("Renumbering completed."));
  EXPECT_FALSE(said(QStringLiteral("fields renumbered")));
  // A "[" typed in the running text stops it there, and says where.
  t->setSelStart(11);
  t->setSelText(QStringLiteral(" [x"));
  PromptRecorder::current().messages.clear();
  editFieldAt(t, 3, [](frmViewEditField &w) {
    w.txtFieldLabel->setFocus();
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdRenumberFields->click();
  });
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("2 fields renumbered.")));
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("character 13"))) << lastMessage().toStdString();
  EXPECT_FALSE(said(QStringLiteral("Renumbering completed.")));
  EXPECT_EQ(t->selStart(), 12);
}

// Characters beyond the basic plane before the fields (one position each
// in the text, two in its letters) neither stop the renumbering nor make
// the marker check see a marker outside a field.
TEST_F(ScribeFieldToolsTest, RenumberingAndTheMarkerCheckCountEmojiAsOneCharacter) {
  TextControl *t = startWith("\xF0\x9F\x99\x82\xF0\x9F\x99\x82\xF0\x9F\x99\x82\xF0\x9F\x99\x82 [3] b \xF0\x9F\x99\x82\xF0\x9F\x99\x82\xF0\x9F\x99\x82 [7] c");
  ASSERT_TRUE(t);
  field(t, 5, QStringLiteral("[3]"));
  field(t, 15, QStringLiteral("[7]"));
  ASSERT_EQ(labels(t), QStringList({"[3]", "[7]"}));
  const QString before = t->text();
  editFieldAt(t, 6, [](frmViewEditField &w) {
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdRenumberFields->click();
  });
  EXPECT_EQ(labels(t), QStringList({"[1]", "[2]"}));
  EXPECT_EQ(lastMessage(), QStringLiteral("Renumbering completed."));
  EXPECT_EQ(t->text(), QString(before).replace(QStringLiteral("[3]"), QStringLiteral("[1]")).replace(QStringLiteral("[7]"), QStringLiteral("[2]")));
  setMarkers();
  bool open = false;
  editFieldAt(t, 6, [&open](frmViewEditField &w) {
    PromptRecorder::current().queueAnswer(mb::Yes);
    open = w.mnuConsistency_Click();
    if (w.isVisible()) w.close();
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(lastMessage(), QStringLiteral("No field marker inconsistencies found."));
}

TEST_F(ScribeFieldToolsTest, RenumberingRefusesALabelWithoutDigitsOrWithoutAStartMarker) {
  const struct {
    const char *label;
    const char *message;
  } cases[] = {
      {"note", "No digits in text fields; renumbering cancelled."},
      {"12)", "has no start marker before its number"},
  };
  TextControl *t = startWith("");
  ASSERT_TRUE(t);
  for (const auto &c : cases) {
    t->setText(QStringLiteral("a xxxxx b 5 c"));
    field(t, 2, QString::fromLatin1(c.label));
    PromptRecorder::current().messages.clear();
    editFieldAt(t, 3, [](frmViewEditField &w) { w.cmdRenumberFields->click(); });
    EXPECT_TRUE(lastMessage().contains(QString::fromLatin1(c.message))) << c.label;
    EXPECT_EQ(labels(t), QStringList({QString::fromLatin1(c.label)}));
    EXPECT_FALSE(said(QStringLiteral("Renumbering completed.")));
  }
}

TEST_F(ScribeFieldToolsTest, TheMarkerCheckFindsAStrayMarkerAndTheNextLabelFollowsTheLastField) {
  TextControl *t = startWith("a [1] b [2] c ] d");
  ASSERT_TRUE(t);
  field(t, 2, QStringLiteral("[1]"));
  field(t, 8, QStringLiteral("[2]"));
  setMarkers();
  bool open = true;
  editFieldAt(t, 3, [&open](frmViewEditField &w) {
    EXPECT_EQ(w.txtFieldStart->text(), QStringLiteral("["));
    PromptRecorder::current().queueAnswer(mb::Yes);
    open = w.mnuConsistency_Click();
  });
  EXPECT_FALSE(open);
  EXPECT_EQ(lastMessage(), QStringLiteral("Right margin  \"]\"  found outside a field."));
  EXPECT_EQ(t->selStart(), 14);
  // A new field at the end: the next label is [3].
  QString proposed;
  frmViewEditField::setRunner([&proposed](frmViewEditField &w) {
    w.cmdMakeFootntoe->click();
    proposed = w.txtFieldLabel->text();
    w.altered = false;
    w.close();
  });
  t->setSelStart(16);
  t->setSelLength(1);
  QTest::keyClick(t->editor(), Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(proposed, QStringLiteral("[3]"));
}

TEST_F(ScribeFieldToolsTest, WriteBackPutsTheNewFieldInBeforeTheOldGoesAndNotesShowAsEndnotes) {
  TextControl *t = startWith("see [5] here");
  ASSERT_TRUE(t);
  field(t, 4, QStringLiteral("[5]"), QStringLiteral("a note"));
  setMarkers();
  QString notes;
  editFieldAt(t, 5, [&notes](frmViewEditField &w) {
    showActive(w);
    QTest::keyClick(w.txtFieldEntry->editor(), Qt::Key_F5, Qt::ControlModifier);
    notes = w.txtAllFields->text();
    // The note box's commands wait while all fields show.
    EXPECT_FALSE(w.mnuWriteBack_Click());
    EXPECT_EQ(lastMessage(), QStringLiteral("Option only available when editing a single field."));
    QTest::keyClick(w.txtAllFields->editor(), Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    w.txtFieldLabel->setText(QStringLiteral("[6]"));
    QTest::keyClick(w.txtFieldEntry->editor(), Qt::Key_F12);
  });
  EXPECT_TRUE(notes.contains(QStringLiteral("Notes"))) << notes.toStdString();
  EXPECT_TRUE(notes.contains(QStringLiteral("5\ta note"))) << notes.toStdString();
  EXPECT_EQ(t->text(), QStringLiteral("see [6] here"));
  EXPECT_EQ(labels(t), QStringList({"[6]"}));
}

TEST_F(ScribeFieldToolsTest, TheRowHeightDialogTriesEachHeightOnTheFieldsList) {
  TextControl *t = startWith("one two three four five six seven eight nine ten eleven twelve");
  ASSERT_TRUE(t);
  field(t, 0, QStringLiteral("one"));
  field(t, 4, QStringLiteral("two"));
  G().settings.set(811, 20);
  int opened = 0;
  frmRowHeight::setRunner([&opened](frmRowHeight &d) {
    ++opened;
    showActive(d);
    EXPECT_EQ(d.List1->currentItem()->text(), QStringLiteral("20"));
    EXPECT_EQ(d.List1->count(), 256);
    QTableView *grid = d.parentWidget()->findChild<QTableView *>(QStringLiteral("igFields"));
    ASSERT_TRUE(grid);
    // A click tries the height on every row of a small grid.
    QListWidgetItem *item = d.List1->item(29);
    d.List1->setCurrentItem(item);
    QTest::mouseClick(d.List1->viewport(), Qt::LeftButton, {}, d.List1->visualItemRect(item).center());
    EXPECT_EQ(grid->rowHeight(0), 30);
    EXPECT_EQ(grid->rowHeight(1), 30);
    d.cmdArrowDown->click();
    EXPECT_EQ(grid->rowHeight(1), 31);
    d.cmdAccept->click();
  });
  frmListFields::setRunner([](frmListFields &l) {
    showActive(l);
    for (QAction *a : l.findChildren<QAction *>())
      if (a->text() == QStringLiteral("Row &height")) a->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ListAllFields")));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(G().settings.number(811), 31);
}

TEST_F(ScribeFieldToolsTest, ALargeGridTriesTheCurrentRowAloneAndExitCarriesTheHeightToAll) {
  QByteArray words;
  for (int i = 0; i < 50; ++i) words += "word ";
  TextControl *t = startWith(words.constData());
  ASSERT_TRUE(t);
  for (int i = 0; i < 50; ++i) field(t, i * 5, QStringLiteral("word"));
  G().settings.set(811, 0);
  frmRowHeight::setRunner([](frmRowHeight &d) {
    EXPECT_EQ(d.List1->currentItem()->text(), QStringLiteral("1"));
    d.cmdArrowUp->click();  // nothing before "1"
    EXPECT_EQ(d.List1->currentRow(), 0);
    QTableView *grid = d.parentWidget()->findChild<QTableView *>(QStringLiteral("igFields"));
    ASSERT_TRUE(grid);
    grid->setCurrentIndex(grid->model()->index(3, 0));
    d.List1->setCurrentRow(39);
    d.Preview();
    EXPECT_EQ(grid->rowHeight(3), 40);
    EXPECT_NE(grid->rowHeight(10), 40);
    d.cmdExit->click();
    EXPECT_EQ(grid->rowHeight(10), 40);
  });
  frmListFields::setRunner([](frmListFields &l) {
    showActive(l);
    for (QAction *a : l.findChildren<QAction *>())
      if (a->text() == QStringLiteral("Row &height")) a->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ListAllFields")));
  EXPECT_EQ(G().settings.number(811), 0);
  EXPECT_EQ(Host::current().DialogResult, 0);
}

TEST_F(ScribeFieldToolsTest, TheAnchorTargetWindowShowsTheTargetParagraphAndGivesTheCaretBack) {
  TextControl *t = startWith("Text with an anchor [1] in it.\r\nNotes\r\n1. The note text.\r\nAfter.");
  ASSERT_TRUE(t);
  const int anchor = field(t, 20, QStringLiteral("[1]"), QStringLiteral("AX-S1-1"));
  // A paragraph ends in CR LF in the text's positions.
  const int target = int(t->text().indexOf(QStringLiteral("1. The")));
  field(t, target, QStringLiteral("1."), QStringLiteral("TX-S1-1"));
  t->setSelStart(20);
  t->setSelLength(0);
  Host &h = Host::current();
  h.setValue(QStringLiteral("AnchorFieldNumber"), anchor);
  h.setValue(QStringLiteral("AnchorFieldText"), QStringLiteral("[1]"));
  h.setValue(QStringLiteral("AnchorFieldContents"), QStringLiteral("AX-S1-1"));
  ASSERT_TRUE(h.showSharedWindow(QStringLiteral("AnchorTargetWindow")));
  frmShowFootnote *w = frmShowFootnote::current();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->txtText->text(), QStringLiteral("AX-S1-1"));
  EXPECT_TRUE(w->TXTextControl1->text().startsWith(QStringLiteral("1. The note text.")));
  EXPECT_FALSE(w->TXTextControl1->text().contains(QStringLiteral("After")));
  EXPECT_TRUE(w->TXTextControl2->text().startsWith(QStringLiteral(". . .Text with")));
  // "&Close window": the caret goes back to the anchor.
  trigger(*w, "mnuClose");
  EXPECT_EQ(t->selStart(), 20);
  EXPECT_EQ(t->selLength(), 0);
  // "&Goto endnote" leaves the target paragraph selected.
  ASSERT_TRUE(h.showSharedWindow(QStringLiteral("AnchorTargetWindow")));
  trigger(*frmShowFootnote::current(), "mnuGotoEndnote");
  EXPECT_EQ(t->selStart(), target);
  EXPECT_TRUE(t->selText().startsWith(QStringLiteral("1. The note text.")));
  EXPECT_TRUE(t->selText().endsWith(QLatin1Char('\n')));
  EXPECT_FALSE(t->selText().contains(QStringLiteral("After")));
  // No target with the tag: said, and nothing shown.
  h.setValue(QStringLiteral("AnchorFieldContents"), QStringLiteral("AX-S1-4"));
  ASSERT_TRUE(h.showSharedWindow(QStringLiteral("AnchorTargetWindow")));
  EXPECT_EQ(lastMessage(), QStringLiteral("No find for this endnote."));
  EXPECT_EQ(frmShowFootnote::current()->TXTextControl1->textLength(), 0);
}

// Emoji before the anchor and the target count one position each in the
// text's positions, two in its plain string: the target's paragraph is
// still shown and selected exactly, up to its line's end.
TEST_F(ScribeFieldToolsTest, TheAnchorTargetWindowFindsTheTargetParagraphBehindEmoji) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  t->setText(emoji + emoji + QStringLiteral(" anchor [1] in it.\r\nNotes ") + emoji + QStringLiteral("\r\n1. The note ") +
             emoji + QStringLiteral(".\r\nAfter."));
  // The control's position of a place in its plain string.
  auto position = [t](const QString &needle) {
    const QString plain = t->text();
    const qsizetype at = plain.indexOf(needle);
    int pairs = 0;
    for (qsizetype i = 0; i < at; ++i) pairs += plain.at(i).isHighSurrogate();
    return int(at) - pairs;
  };
  const int at = position(QStringLiteral("[1]"));
  const int anchor = field(t, at, QStringLiteral("[1]"), QStringLiteral("AX-S1-1"));
  const int target = position(QStringLiteral("1. The"));
  field(t, target, QStringLiteral("1."), QStringLiteral("TX-S1-1"));
  t->setSelStart(at);
  t->setSelLength(0);
  Host &h = Host::current();
  h.setValue(QStringLiteral("AnchorFieldNumber"), anchor);
  h.setValue(QStringLiteral("AnchorFieldText"), QStringLiteral("[1]"));
  h.setValue(QStringLiteral("AnchorFieldContents"), QStringLiteral("AX-S1-1"));
  ASSERT_TRUE(h.showSharedWindow(QStringLiteral("AnchorTargetWindow")));
  frmShowFootnote *w = frmShowFootnote::current();
  ASSERT_TRUE(w);
  const QString note = QStringLiteral("1. The note ") + emoji + QStringLiteral(".\r\n");
  EXPECT_EQ(w->TXTextControl1->text().left(note.size() - 2), note.left(note.size() - 2));
  EXPECT_FALSE(w->TXTextControl1->text().contains(QLatin1Char('A'))) << w->TXTextControl1->text().toStdString();
  trigger(*w, "mnuGotoEndnote");
  EXPECT_EQ(t->selStart(), target);
  EXPECT_EQ(t->selText(), note);
}

// Browsing anchors from the document (Ctrl+Alt+F7), the anchor target
// window beside the list: Ctrl+F in its boxes is their own find, though
// the main window has Ctrl+F too.
TEST_F(ScribeFieldToolsTest, TheAnchorTargetWindowsBoxesKeepTheirOwnKeys) {
  TextControl *t = startWith("Text with an anchor [1] in it.\r\nNotes\r\n1. The note text.\r\n");
  ASSERT_TRUE(t);
  field(t, 20, QStringLiteral("[1]"), QStringLiteral("AX-S1-1"));
  field(t, int(t->text().indexOf(QStringLiteral("1. The"))), QStringLiteral("1."), QStringLiteral("TX-S1-1"));
  QWidget *findOver = nullptr;
  // The main window's search, had it taken the key.
  frmFindString::setRunner([&](frmFindString &d) {
    findOver = t;
    d.reject();
  });
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
    findOver = d.parentWidget();
    d.reject();
  });
  frmShowFootnote *shown = nullptr;
  frmListFields::setRunner([&](frmListFields &list) {
    list.show();
    QApplication::processEvents();
    shown = frmShowFootnote::current();
    if (!shown) return list.close(), void();
    QApplication::setActiveWindow(shown);
    shown->TXTextControl2->setFocus();
    QTest::keyClick(shown->TXTextControl2->editor(), Qt::Key_F, Qt::ControlModifier);
    list.close();
  });
  QTest::keyClick(t->editor(), Qt::Key_F7, Qt::ControlModifier | Qt::AltModifier);
  FindReplaceDialog::setRunner({});
  frmFindString::setRunner({});
  ASSERT_TRUE(shown);
  EXPECT_EQ(findOver, static_cast<QWidget *>(shown));
}

TEST_F(ScribeFieldToolsTest, TheAnchorsWindowKeepsItsPlaceAndSplitterAndOpensWithThePreviewReady) {
  TextControl *t = startWith("One anchor here. Notes at the end.");
  ASSERT_TRUE(t);
  ScribeSettings &s = G().settings;
  s.set(line::AnchorsLeft, 300);
  s.set(line::AnchorsTop, 300);
  s.set(line::AnchorsWidth, 11400);
  s.set(line::AnchorsHeight, 6300);
  s.set(839, 200);
  t->setSelStart(10);
  int finds = 0, leftWidth = 0;
  TwipsRect kept;
  frmFindTextInTree::setRunner([&finds](frmFindTextInTree &) { ++finds; });
  frmAnchorTargot::setRunner([&](frmAnchorTargot &w) {
    // The kept place is the frame's: the inside is a few pixels less.
    EXPECT_NEAR(w.width(), twipsToPixels(11400), 12);
    EXPECT_NEAR(w.height(), twipsToPixels(6300), 40);
    showActive(w);
    auto *split = w.findChild<QSplitter *>();
    EXPECT_EQ(split->sizes().constFirst(), 200);
    // Insert right away goes to the preview.
    EXPECT_EQ(QApplication::focusWidget(), w.TXTextControl1->editor());
    QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(finds, 1);
    w.cmdFind->click();
    EXPECT_EQ(finds, 2);
    for (const char *name : {"cmdHelp", "cmdCentreWindow", "cmdExit"})
      EXPECT_TRUE(w.findChild<QPushButton *>(QLatin1String(name))) << name;
    w.resize(twipsToPixels(11000), twipsToPixels(6100));
    split->setSizes({150, 400});
    leftWidth = split->sizes().constFirst();
    kept = placementOf(&w);
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  frmFindTextInTree::setRunner({});
  EXPECT_EQ(s.number(line::AnchorsWidth), kept.width);
  EXPECT_EQ(s.number(line::AnchorsHeight), kept.height);
  EXPECT_EQ(s.number(line::AnchorsLeft), kept.left);
  EXPECT_EQ(s.number(839), leftWidth);
}

TEST_F(ScribeFieldToolsTest, TheAnchorsPreviewHasItsStatusBarFollowingItsCaret) {
  TextControl *t = startWith("First line of the text.\r\nSecond line with the anchor.");
  ASSERT_TRUE(t);
  t->setSelStart(3);
  QString lineAtOpen, columnAtOpen, lineLater, columnLater, sectionLater;
  bool pageShown = true, zoomShown = true;
  QString font;
  frmAnchorTargot::setRunner([&](frmAnchorTargot &w) {
    showActive(w);
    TextStatusBar *bar = w.findChild<TextStatusBar *>(QStringLiteral("TXStatusBar1"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->textControl(), w.TXTextControl1);
    EXPECT_TRUE(w.isAncestorOf(bar));
    lineAtOpen = bar->lblLine->text();
    columnAtOpen = bar->lblColumn->text();
    // The caret in the second paragraph, seventh character.
    w.TXTextControl1->setSelStart(int(w.TXTextControl1->text().indexOf(QStringLiteral("Second"))) + 6);
    bar->sync();
    lineLater = bar->lblLine->text();
    columnLater = bar->lblColumn->text();
    sectionLater = bar->lblSection->text();
    pageShown = bar->lblPage->isVisible();
    zoomShown = bar->lblZoom->isVisible() || bar->lblLength->isVisible();
    font = bar->font().family();
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  // The preview's caret stands after the "***" put in at the text's caret.
  EXPECT_EQ(lineAtOpen, QStringLiteral("Line: 1"));
  EXPECT_EQ(columnAtOpen, QStringLiteral("Col: 7"));
  EXPECT_EQ(lineLater, QStringLiteral("Line: 2"));
  EXPECT_EQ(columnLater, QStringLiteral("Col: 7"));
  EXPECT_EQ(sectionLater, QStringLiteral("Section: 1"));
  EXPECT_FALSE(pageShown);  // normal view: no pages
  EXPECT_FALSE(zoomShown);
  EXPECT_EQ(font, QStringLiteral("Segoe UI"));
}

TEST_F(ScribeFieldToolsTest, TheMarkerCheckClosingTheEditorAsksBeforeAnEditedNoteIsDropped) {
  TextControl *t = startWith("a [1] b [ c");
  ASSERT_TRUE(t);
  field(t, 2, QStringLiteral("[1]"), QStringLiteral("old note"));
  setMarkers();
  bool stayed = false;
  editFieldAt(t, 3, [&stayed](frmViewEditField &w) {
    showActive(w);
    w.txtFieldEntry->setSelStart(0);
    w.txtFieldEntry->setSelText(QStringLiteral("new "));
    ASSERT_TRUE(w.altered);
    // The check's question, then the closing question: kept open.
    PromptRecorder::current().queueAnswer(mb::Yes);
    PromptRecorder::current().queueAnswer(mb::Ok);
    PromptRecorder::current().queueAnswer(mb::Cancel);
    EXPECT_FALSE(w.mnuConsistency_Click());
    stayed = w.isVisible();
    // Yes now writes the note into the field as the editor closes.
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.close();
  });
  EXPECT_TRUE(said(QStringLiteral("Left margin  \"[\"  found outside a field.")));
  EXPECT_TRUE(said(QStringLiteral("Write back changes to field?")));
  EXPECT_TRUE(stayed);
  t->setFieldCurrent(t->fieldNext(0));
  EXPECT_TRUE(t->fieldData().contains(QStringLiteral("new old note"))) << t->fieldData().toStdString();
}

TEST_F(ScribeFieldToolsTest, YesAtTheClosingQuestionOfANewFieldCreatesIt) {
  TextControl *t = startWith("a word here");
  ASSERT_TRUE(t);
  frmViewEditField::setRunner([](frmViewEditField &w) {
    showActive(w);
    w.txtFieldLabel->setText(QStringLiteral("[9]"));
    w.txtFieldEntry->setSelText(QStringLiteral("typed note"));
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.close();
  });
  t->setSelStart(2);
  t->setSelLength(4);
  QTest::keyClick(t->editor(), Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_TRUE(said(QStringLiteral("Write back changes to field?")));
  EXPECT_EQ(labels(t), QStringList({"[9]"}));
  t->setFieldCurrent(t->fieldNext(0));
  EXPECT_TRUE(t->fieldData().contains(QStringLiteral("typed note")));
}

// A new field over no selection is offered the label of the field made
// last; one over a selection takes the selection.
TEST_F(ScribeFieldToolsTest, ANewFieldWithoutASelectionIsOfferedTheLastLabel) {
  TextControl *t = startWith("a word here and there");
  ASSERT_TRUE(t);
  QStringList offered;
  frmViewEditField::setRunner([&](frmViewEditField &w) {
    offered << w.txtFieldLabel->text();
    if (offered.size() == 1) w.txtFieldLabel->setText(QString::fromUtf8("[7] \xC3\xBC"));
    w.mnuNewField_Click();
  });
  t->setSelStart(2);
  t->setSelLength(4);
  QTest::keyClick(t->editor(), Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  t->setSelStart(t->textLength());
  t->setSelLength(0);
  QTest::keyClick(t->editor(), Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  t->setSelStart(int(t->text().indexOf(QStringLiteral("there"))));
  t->setSelLength(5);
  QTest::keyClick(t->editor(), Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  frmViewEditField::setRunner({});
  EXPECT_EQ(offered, QStringList({QStringLiteral("word"), QString::fromUtf8("[7] \xC3\xBC"), QStringLiteral("there")}));
}

TEST_F(ScribeFieldToolsTest, AFieldWrittenBackWithoutALabelIsNamedByItsNumber) {
  TextControl *t = startWith("see [5] here");
  ASSERT_TRUE(t);
  const int id = field(t, 4, QStringLiteral("[5]"), QStringLiteral("a note"));
  editFieldAt(t, 5, [](frmViewEditField &w) {
    showActive(w);
    w.txtFieldLabel->setText(QString());
    QTest::keyClick(w.txtFieldEntry->editor(), Qt::Key_F12);
  });
  EXPECT_EQ(labels(t), QStringList({QStringLiteral("Field ") + QString::number(id)}));
}

// The editor's Save to disk (Ctrl+S in its note box) never writes the
// note over the document the field is in.
TEST_F(ScribeFieldToolsTest, SaveToDiskFromTheEditorRefusesTheDocumentsOwnFile) {
  TextControl *t = startWith("see [5] here");
  ASSERT_TRUE(t);
  field(t, 4, QStringLiteral("[5]"), QStringLiteral("a note"));
  const QString document = path(QStringLiteral("a.txt"));
  setTextWindowPicker([document](const TextWindowPick &) -> std::optional<QString> { return document; });
  editFieldAt(t, 5, [](frmViewEditField &w) {
    showActive(w);
    QTest::keyClick(w.txtFieldEntry->editor(), Qt::Key_S, Qt::ControlModifier);
    w.altered = false;
    w.close();
  });
  setTextWindowPicker({});
  EXPECT_TRUE(said(QStringLiteral("The field's text cannot be saved over the document it is in:")));
  EXPECT_EQ(readFile(QStringLiteral("a.txt")), QByteArray("see [5] here"));
}

// Nor over another text the program holds open, also where a link leads
// there: that text stays on disk as it was.
TEST_F(ScribeFieldToolsTest, SaveToDiskFromTheEditorRefusesAnotherOpenText) {
  const QString other = writeFile(QString::fromUtf8("other \xC3\xBC.txt"), "the other text");
  ASSERT_TRUE(QFile::link(other, path(QStringLiteral("link to other.txt"))));
  start(other);
  LoadTextFiles(writeFile(QStringLiteral("a.txt"), "see [5] here"));
  main->show();
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  ASSERT_EQ(t->text(), QStringLiteral("see [5] here"));
  field(t, 4, QStringLiteral("[5]"), QStringLiteral("a note"));
  for (const QString &chosen : {other, path(QStringLiteral("link to other.txt"))}) {
    PromptRecorder::current().clear();
    setTextWindowPicker([chosen](const TextWindowPick &) -> std::optional<QString> { return chosen; });
    editFieldAt(t, 5, [](frmViewEditField &w) {
      showActive(w);
      QTest::keyClick(w.txtFieldEntry->editor(), Qt::Key_S, Qt::ControlModifier);
      w.altered = false;
      w.close();
    });
    setTextWindowPicker({});
    EXPECT_TRUE(said(QStringLiteral("The field's text cannot be saved over a text open in the program:")));
    EXPECT_EQ(readFile(QString::fromUtf8("other \xC3\xBC.txt")), QByteArray("the other text"));
  }
}

// A save that cannot be written (a name under a regular file) is said, the
// caption names no file, and the edited note is still asked about.
TEST_F(ScribeFieldToolsTest, AFailedSaveToDiskIsSaidAndTheNoteStaysAltered) {
  TextControl *t = startWith("see [5] here");
  ASSERT_TRUE(t);
  field(t, 4, QStringLiteral("[5]"), QStringLiteral("a note"));
  const QString blocked = writeFile(QStringLiteral("plain.txt"), "x") + QStringLiteral("/note.rtf");
  setTextWindowPicker([blocked](const TextWindowPick &) -> std::optional<QString> { return blocked; });
  QString caption;
  bool asked = false, failureSaid = false;
  editFieldAt(t, 5, [&](frmViewEditField &w) {
    showActive(w);
    w.altered = true;
    QTest::keyClick(w.txtFieldEntry->editor(), Qt::Key_S, Qt::ControlModifier);
    caption = w.windowTitle();
    failureSaid = said(QStringLiteral("The text was not saved to this file:"));
    PromptRecorder::current().clear();
    PromptRecorder::current().queueAnswer(mb::No);
    w.close();
    asked = said(QStringLiteral("Write back changes to field?"));
  });
  setTextWindowPicker({});
  EXPECT_FALSE(caption.startsWith(QStringLiteral("File: "))) << caption.toStdString();
  EXPECT_TRUE(failureSaid);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(QFileInfo::exists(blocked));
}

TEST_F(ScribeFieldToolsTest, TheEditorsFieldColoursAreTheSettingsNewFieldsTake) {
  TextControl *t = startWith("a word here");
  ASSERT_TRUE(t);
  // Without a settings file: green on white, not colour 0 on colour 0.
  const ScribeSettings first(folder());
  EXPECT_EQ(first.number(806), 0x008000);
  EXPECT_EQ(first.number(810), 0xFFFFFF);
  G().settings.set(810, 0xFFFFFF);
  frmViewEditField::setRunner([](frmViewEditField &w) {
    // What the colour command keeps lands in the settings lines.
    Host::current().keepValue(QStringLiteral("TextFieldForeColour"), qlonglong(0x0000FF));
    Host::current().keepValue(QStringLiteral("LinkFontName"), QStringLiteral("Cambria"));
    w.txtFieldLabel->setText(QStringLiteral("[1]"));
    w.cmdNewField->click();
  });
  t->setSelStart(2);
  t->setSelLength(4);
  QTest::keyClick(t->editor(), Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(G().settings.number(806), 0x0000FF);
  EXPECT_EQ(G().settings.text(500), QStringLiteral("Cambria"));
  t->setFieldCurrent(t->fieldNext(0));
  t->setSelStart(t->fieldStart() - 1);
  t->setSelLength(1);
  EXPECT_EQ(t->foreColor(), 0x0000FF);
  EXPECT_EQ(t->textBkColor(), 0xFFFFFF);
  EXPECT_EQ(t->fontName(), QStringLiteral("Cambria"));
}

TEST_F(ScribeFieldToolsTest, TheNoteBoxTypesTheKeyPressStringAndTheListingTypesTabs) {
  TextControl *t = startWith("see [5] here");
  ASSERT_TRUE(t);
  field(t, 4, QStringLiteral("[5]"), QStringLiteral("a note"));
  G().settings.set(267, QStringLiteral("-- end --"));
  QString entry, listing;
  editFieldAt(t, 5, [&](frmViewEditField &w) {
    showActive(w);
    w.txtFieldEntry->setSelStart(0);
    QTest::keyClick(w.txtFieldEntry->editor(), Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    entry = w.txtFieldEntry->text();
    QTest::keyClick(w.txtFieldEntry->editor(), Qt::Key_F5);
    w.txtAllFields->setSelStart(0);
    QTest::keyClick(w.txtAllFields->editor(), Qt::Key_Tab);
    QTest::keyClick(w.txtAllFields->editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    listing = w.txtAllFields->text();
    w.altered = false;
    w.close();
  });
  EXPECT_TRUE(entry.startsWith(QStringLiteral("-- end --"))) << entry.toStdString();
  EXPECT_TRUE(listing.startsWith(QStringLiteral("\t\t"))) << listing.toStdString();
}

TEST_F(ScribeFieldToolsTest, EscapeAndTheCloseBoxOfTheRowHeightDialogCarryTheHeightAsExitDoes) {
  QByteArray words;
  for (int i = 0; i < 50; ++i) words += "word ";
  TextControl *t = startWith(words.constData());
  ASSERT_TRUE(t);
  for (int i = 0; i < 50; ++i) field(t, i * 5, QStringLiteral("word"));
  G().settings.set(811, 0);
  frmRowHeight::setRunner([](frmRowHeight &d) {
    showActive(d);
    QTableView *grid = d.parentWidget()->findChild<QTableView *>(QStringLiteral("igFields"));
    ASSERT_TRUE(grid);
    grid->setCurrentIndex(grid->model()->index(3, 0));
    d.List1->setCurrentRow(39);
    d.Preview();
    d.close();
    EXPECT_EQ(grid->rowHeight(10), 40);
  });
  frmListFields::setRunner([](frmListFields &l) {
    showActive(l);
    for (QAction *a : l.findChildren<QAction *>())
      if (a->text() == QStringLiteral("Row &height")) a->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ListAllFields")));
  EXPECT_EQ(G().settings.number(811), 0);
}

}  // namespace
}  // namespace vh::scribe
