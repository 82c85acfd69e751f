// VH_Scribe's fields list as the user opens it (Ctrl+Insert on the
// document): its menus and keys, the name and contents boxes, the filter,
// the find box, the row height, the ticked rows, "Stop", the export pane;
// and the link window's browser check and coding.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;
using vh::test::PromptRecorder;

class ScribeFieldsListTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmListFields::setRunner({});
    frmShowFieldContents::setRunner({});
    setUrlOpener({});
    setSuiteRootOverride(QString());
    setProgramStarter({});
    ScribeTest::TearDown();
  }
  static vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
  static QString lastText() { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; }
  // A field over `label` at the end of the text, on a line of its own:
  // a text field with `data`, or a link to it.
  static int addField(TextControl *t, const QString &label, const QString &data, bool link = false) {
    t->setSelStart(t->textLength());
    t->setSelLength(0);
    t->setSelText(QStringLiteral("\r\n"));
    t->setSelStart(t->textLength());
    const int id = t->fieldInsert(label);
    t->setFieldCurrent(id);
    t->setFieldType(link ? 1 : 0);
    if (link)
      t->setFieldTypeData(data);
    else
      t->setFieldData(data);
    return id;
  }
  // The document with three fields, its list opened from the document's
  // Ctrl+Insert and shown; `drive` works in it.
  void withList(const std::function<void(frmListFields &)> &drive) {
    TextControl *t = active()->TXTextControl1;
    frmListFields::setRunner([&](frmListFields &w) {
      w.setWindowModality(Qt::ApplicationModal);
      w.show();
      QApplication::setActiveWindow(&w);
      QApplication::processEvents();
      drive(w);
      if (w.isVisible()) w.cmdCancel_Click();
    });
    QTest::keyClick(t->editor(), Qt::Key_Insert, Qt::ControlModifier);
  }
  void startWithFields() {
    start(writeFile(QStringLiteral("harbour.txt"), "The harbour"));
    main->show();
    TextControl *t = active()->TXTextControl1;
    boats = addField(t, QStringLiteral("Boats"), QStringLiteral("the fishing boats"));
    site = addField(t, QStringLiteral("Site"), QStringLiteral("https://harbour.example/"), true);
    nets = addField(t, QStringLiteral("Nets and boats"), QStringLiteral("mended nets"));
    t->setSelStart(0);
    active()->TXTextControl1->setDataChanged(false);
  }
  static QAction *menuItem(QMenuBar *bar, const QString &menu, const QString &caption) {
    for (QAction *top : bar->actions()) {
      if (top->text() != menu || !top->menu()) continue;
      for (QAction *a : top->menu()->actions())
        if (a->text() == caption) return a;
    }
    return nullptr;
  }
  int boats = 0, site = 0, nets = 0;
};

// Every menu item is in its menu with its key, and the keys reach their
// commands: Ctrl+G hides the export pane Ctrl+E showed.
TEST_F(ScribeFieldsListTest, TheMenusHoldEveryCommandWithItsKey) {
  startWithFields();
  bool paneShown = false, paneHidden = false;
  int rows = -1;
  QSize minimum;
  withList([&](frmListFields &w) {
    rows = w.igFields->rowCount();
    minimum = w.minimumSize();
    const struct {
      const char *menu, *caption;
      QKeySequence key;
    } items[] = {
        {"&File", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"&Edit", "Edit &field from text", QKeySequence(Qt::Key_F5)},
        {"&Edit", "Select &all", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"&Edit", "&Clip selection", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"&Edit", "&Delete", QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        {"&View", "&Goto field", QKeySequence(Qt::Key_F12)},
        {"&View", "&URL/ File", QKeySequence(Qt::Key_F8)},
        {"&View", "&Export to text window", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"&View", "To&ggle window view", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"&View", "Centre &window", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2)},
        {"&View", "&Font", QKeySequence()},
        {"&View", "Row &height", QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"&View", "&Refresh", QKeySequence()},
        {"&Position", "Resize to &right", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"&Position", "Resize to &left", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"&Position", "Resize to &bottom", QKeySequence(Qt::CTRL | Qt::Key_B)},
    };
    for (const auto &i : items) {
      QAction *a = menuItem(w.menuBar, QLatin1String(i.menu), QLatin1String(i.caption));
      ASSERT_TRUE(a) << i.caption;
      EXPECT_EQ(a->shortcut(), i.key) << i.caption;
    }
    QStringList popup;
    for (QAction *a : w.mnuGridPopup->actions()) popup << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(popup, (QStringList{"Goto field", "Edit &field from text", "Goto URL / Load file", "-", "Refresh", "-",
                                  "Clip list", "Export to window", "Toggle view", "Select all", "-", "Delete", "Exit"}));
    w.SelectAll();
    w.igFields->setFocus();
    QTest::keyClick(w.igFields, Qt::Key_E, Qt::ControlModifier);
    paneShown = w.rtfAllFields->isVisible() && w.rtfAllFields->text().contains(QStringLiteral("Field No. Boats:"));
    QTest::keyClick(w.igFields, Qt::Key_G, Qt::ControlModifier);
    paneHidden = !w.fraContents->isVisible();
  });
  EXPECT_EQ(rows, 3);
  EXPECT_GE(minimum.width(), twipsToPixels(10440));
  EXPECT_TRUE(paneShown);
  EXPECT_TRUE(paneHidden);
}

// The filter lists the fields whose text holds it in any case; ticked with
// no filter text it lists none; both are kept in the settings.
TEST_F(ScribeFieldsListTest, TheFilterListsOnlyTheFieldsWhoseTextHoldsIt) {
  startWithFields();
  int none = -1, some = -1;
  QString count;
  QStringList listed;
  withList([&](frmListFields &w) {
    w.chkUseTemplate->setChecked(true);
    w.txtTemplate->clear();
    QTest::keyClick(w.cmdReload, Qt::Key_Return);
    none = w.igFields->rowCount();
    w.txtTemplate->setText(QStringLiteral("BOATS"));
    w.cmdReload->click();
    some = w.igFields->rowCount();
    count = w.lblCount->text();
    for (int r = 0; r < w.igFields->rowCount(); ++r) listed << w.igFields->item(r, 1)->text();
  });
  EXPECT_EQ(none, 0);
  EXPECT_EQ(some, 2);
  EXPECT_EQ(count, QStringLiteral("2"));
  EXPECT_EQ(listed, (QStringList{"Boats", "Nets and boats"}));
  EXPECT_EQ(G().settings.text(1224), QStringLiteral("BOATS"));
  EXPECT_EQ(G().settings.number(1225), 1);
}

// "&Save" writes the boxes into the row's field even when the document's
// caret has moved to another field since; a text field stays one, and the
// document is altered.
TEST_F(ScribeFieldsListTest, SaveWritesIntoTheRowsFieldWhereverTheCaretIs) {
  startWithFields();
  TextControl *t = active()->TXTextControl1;
  bool saveOffered = false, saveHiddenAfter = false;
  QString typeAfterRefresh, contentsAfterRefresh;
  withList([&](frmListFields &w) {
    w.igFields->setCurrentCell(0, 1);
    QTest::keyClick(w.igFields, Qt::Key_Home);
    EXPECT_EQ(w.txtText->text(), QStringLiteral("Boats"));
    EXPECT_FALSE(w.cmdAccept->isVisible());
    QTest::keyClicks(w.txtContents, QStringLiteral(" and yachts"));
    saveOffered = w.cmdAccept->isVisible();
    // The caret goes on to the last field.
    t->setFieldCurrent(nets);
    t->setSelStart(t->fieldStart());
    QTest::keyClick(w.txtContents, Qt::Key_Return);
    saveHiddenAfter = !w.cmdAccept->isVisible();
    w.mnuRefresh_Click();
    typeAfterRefresh = w.igFields->item(0, 3)->text();
    contentsAfterRefresh = w.igFields->item(0, 2)->text();
  });
  EXPECT_TRUE(saveOffered);
  EXPECT_TRUE(saveHiddenAfter);
  t->setFieldCurrent(boats);
  EXPECT_EQ(t->fieldType(), 0);
  EXPECT_EQ(t->fieldData(), QStringLiteral("the fishing boats and yachts"));
  t->setFieldCurrent(nets);
  EXPECT_EQ(t->fieldData(), QStringLiteral("mended nets"));
  EXPECT_EQ(typeAfterRefresh, QStringLiteral("text field"));
  EXPECT_EQ(contentsAfterRefresh, QStringLiteral("the fishing boats and yachts"));
  EXPECT_TRUE(t->dataChanged());
}

// The list's own menu keys run its commands, though the main window has
// them too: F8 on a text field's row says it is no link, F12 goes to the
// row's field and closes the list.
TEST_F(ScribeFieldsListTest, TheListsOwnKeysComeBeforeTheMainWindows) {
  startWithFields();
  TextControl *t = active()->TXTextControl1;
  bool closedByF12 = false;
  withList([&](frmListFields &w) {
    // Beside the main window, as the document opens it.
    w.hide();
    w.setWindowModality(Qt::NonModal);
    w.show();
    QApplication::setActiveWindow(&w);
    w.igFields->setCurrentCell(0, 1);
    w.igFields->setFocus();
    QTest::keyClick(w.igFields, Qt::Key_F8);
    EXPECT_EQ(lastText(), QStringLiteral("Only available with hyperlink fields!"));
    w.igFields->setCurrentCell(2, 1);
    QTest::keyClick(w.igFields, Qt::Key_F12);
    closedByF12 = !w.isVisible();
  });
  EXPECT_TRUE(closedByF12);
  t->setFieldCurrent(nets);
  EXPECT_EQ(t->selStart(), t->fieldStart() - 1);
}

// A note kept as rich text is listed by its words: a new name saved alone
// keeps the note as it was, formatting and all.
TEST_F(ScribeFieldsListTest, SavingANewNameKeepsARichTextNoteWhole) {
  startWithFields();
  TextControl *t = active()->TXTextControl1;
  const QString note = QStringLiteral("{\\rtf1\\ansi {\\b fishing} boats\\par}");
  t->setFieldCurrent(boats);
  t->setFieldData(note);
  QString shown;
  withList([&](frmListFields &w) {
    w.igFields->setCurrentCell(0, 1);
    QTest::keyClick(w.igFields, Qt::Key_Home);
    shown = w.txtContents->text();
    w.txtText->selectAll();
    QTest::keyClicks(w.txtText, QStringLiteral("Ships"));
    QTest::keyClick(w.txtText, Qt::Key_Return);
  });
  EXPECT_EQ(shown.trimmed(), QStringLiteral("fishing boats"));
  t->setFieldCurrent(boats);
  EXPECT_EQ(t->fieldText(), QStringLiteral("Ships"));
  EXPECT_EQ(t->fieldData(), note);
  EXPECT_TRUE(t->dataChanged());
}

// A note kept as rich text is listed by exactly its words: characters
// beyond ASCII typed into it, escaped ones, ones beyond the basic plane,
// and none at all.
TEST_F(ScribeFieldsListTest, ARichTextNoteIsListedByExactlyItsWords) {
  startWithFields();
  TextControl *t = active()->TXTextControl1;
  struct Case {
    QString note, listed;
  };
  const QList<Case> cases = {{QStringLiteral("{\\rtf1\\ansi {\\b Grüße} aus Köln 😀 𝄞\\par}"), QStringLiteral("Grüße aus Köln 😀 𝄞")},
                             {QStringLiteral("{\\rtf1\\ansi Gr\\'fc\\'dfe \\u937?}"), QStringLiteral("Grüße Ω")},
                             {QStringLiteral("{\\rtf1\\ansi }"), QString()}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.note.toStdString());
    t->setFieldCurrent(boats);
    t->setFieldData(c.note);
    QString listed = QStringLiteral("(not listed)");
    withList([&](frmListFields &w) {
      for (int r = 0; r < w.igFields->rowCount(); ++r)
        if (w.igFields->item(r, 0)->text() == QString::number(boats)) listed = w.igFields->item(r, 2)->text();
    });
    EXPECT_EQ(listed.trimmed().toStdString(), c.listed.toStdString());
  }
}

// Delete works on the ticked rows only; for a preview's list it and the
// other changing commands are refused with the recent-files message.
TEST_F(ScribeFieldsListTest, DeleteTakesTheTickedRowsAndAPreviewsListRefusesIt) {
  startWithFields();
  TextControl *t = active()->TXTextControl1;
  const QString before = t->text();
  QStringList refusals;
  withList([&](frmListFields &w) {
    Host::current().setValue(QStringLiteral("FieldListFromNotePane"), 1);
    w.igFields->item(0, 0)->setCheckState(Qt::Checked);
    prompts().clear();
    w.cmdDelete_Click();
    w.cmdSave_Click();
    w.cmdWebsite_Click();
    w.mnuEditFieldFromText_Click();
    w.mnuAnchorsTargets_Click();
    for (const auto &m : prompts().messages) refusals << m.text;
    Host::current().setValue(QStringLiteral("FieldListFromNotePane"), 0);
    // Rows 1 and 3 ticked, row 2 only selected.
    w.igFields->item(2, 0)->setCheckState(Qt::Checked);
    w.igFields->selectRow(1);
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.igFields, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(lastText(), QStringLiteral("Delete 2 field(s) from text (labels remain) ?\t"));
    EXPECT_EQ(w.igFields->rowCount(), 1);
  });
  EXPECT_EQ(refusals, QStringList(5, QStringLiteral("Option not available from \"Recent Files\"")));
  EXPECT_EQ(t->fieldNext(0), site);
  EXPECT_EQ(t->fieldNext(site), 0);
  EXPECT_EQ(t->text(), before);
}

// After a delete the boxes show the field that now has the row: "&Save"
// never writes a deleted field's name and note over the one that took its
// place.
TEST_F(ScribeFieldsListTest, AfterADeleteTheBoxesShowTheRowsOwnField) {
  startWithFields();
  TextControl *t = active()->TXTextControl1;
  withList([&](frmListFields &w) {
    QTest::keyClick(w.igFields, Qt::Key_Home);
    ASSERT_EQ(w.txtText->text(), QStringLiteral("Boats"));
    w.igFields->item(0, 0)->setCheckState(Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.igFields, Qt::Key_Delete, Qt::ShiftModifier);
    ASSERT_EQ(w.igFields->rowCount(), 2);
    EXPECT_EQ(w.txtText->text(), QStringLiteral("Site"));
    EXPECT_EQ(w.txtContents->text(), QStringLiteral("https://harbour.example/"));
    EXPECT_FALSE(w.cmdAccept->isVisible());
    // The grid has the keys again: Escape there would close the list.
    EXPECT_EQ(QApplication::focusWidget(), w.igFields);
    QTest::keyClicks(w.txtContents, QStringLiteral("x"));
    QTest::keyClick(w.txtContents, Qt::Key_Return);
  });
  t->setFieldCurrent(site);
  EXPECT_EQ(t->fieldText(), QStringLiteral("Site"));
  EXPECT_EQ(t->fieldTypeData(), QStringLiteral("https://harbour.example/x"));
  t->setFieldCurrent(nets);
  EXPECT_EQ(t->fieldData(), QStringLiteral("mended nets"));
}

// Find goes on from the row after the current one and says when nothing
// more is found; the find text is kept.
TEST_F(ScribeFieldsListTest, FindGoesToTheNextRowWhoseTextHoldsIt) {
  startWithFields();
  int first = -1;
  QString end;
  withList([&](frmListFields &w) {
    w.igFields->setCurrentCell(0, 0);
    w.txtFindBookmark->setText(QStringLiteral("boats"));
    QTest::keyClick(w.txtFindBookmark, Qt::Key_Return);
    first = w.igFields->currentRow();
    prompts().clear();
    w.cmdFindBookmark->click();
    end = lastText();
  });
  EXPECT_EQ(first, 2);
  EXPECT_EQ(end, QStringLiteral("No (further) find for: \r\n\r\n\"boats\""));
  EXPECT_EQ(G().settings.text(1223), QStringLiteral("boats"));
}

// The typed row height (Ctrl+Shift+Enter) and the slider set every row's
// height; the slider keeps a value only from 13 to 360.
TEST_F(ScribeFieldsListTest, TheRowHeightBoxAndSliderSizeEveryRow) {
  startWithFields();
  int typed = 0, slid = 0, kept = 0;
  withList([&](frmListFields &w) {
    w.txtRowHeight->setText(QStringLiteral("30.4"));
    QTest::keyClick(w.txtRowHeight, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.txtRowHeight->text(), QStringLiteral("30"));
    EXPECT_EQ(w.sldRowHeight->value(), 30);
    typed = w.igFields->rowHeight(2);
    w.sldRowHeight->setValue(48);
    slid = w.igFields->rowHeight(1);
    w.sldRowHeight->setValue(5);
    kept = w.igFields->rowHeight(0);
  });
  EXPECT_EQ(typed, 30);
  EXPECT_EQ(slid, 48);
  EXPECT_EQ(kept, 48);
  EXPECT_EQ(G().settings.number(811), 48);
}

// "Stop" ends a listing: the rows listed so far stay, and it is said.
TEST_F(ScribeFieldsListTest, StopEndsTheListing) {
  startWithFields();
  TextControl *t = active()->TXTextControl1;
  for (int n = 0; n < 40; ++n) addField(t, QStringLiteral("more %1").arg(n), QStringLiteral("data"));
  int rows = -1;
  QString said;
  bool menusBack = false;
  withList([&](frmListFields &w) {
    QTimer::singleShot(0, &w, [&w] { QTest::keyClick(w.cmdEscape, Qt::Key_Escape); });
    prompts().clear();
    w.mnuRefresh_Click();
    rows = w.igFields->rowCount();
    said = lastText();
    menusBack = w.menuBar->isEnabled() && !w.listing();
  });
  EXPECT_LT(rows, 43);
  EXPECT_EQ(said, QStringLiteral("Operation interrupted."));
  EXPECT_TRUE(menusBack);
}

// "&Load" shows a link row's link in the link window to look at: a label
// written there never reaches the field.
TEST_F(ScribeFieldsListTest, LoadShowsTheLinkWithoutWritingBack) {
  startWithFields();
  TextControl *t = active()->TXTextControl1;
  QString shownLabel, shownLink;
  withList([&](frmListFields &w) {
    w.igFields->setCurrentCell(1, 1);
    QTest::keyClick(w.igFields, Qt::Key_Down);
    QTest::keyClick(w.igFields, Qt::Key_Up);
    frmShowFieldContents::setRunner([&](frmShowFieldContents &c) {
      shownLabel = c.txtHyperLabel->text();
      shownLink = c.txtHyperLink->text();
      c.txtHyperLabel->setText(QStringLiteral("changed"));
      c.mnuWrite_Click();
    });
    w.cmdWebsite->click();
  });
  EXPECT_EQ(shownLabel, QStringLiteral("Site"));
  EXPECT_EQ(shownLink, QStringLiteral("https://harbour.example/"));
  t->setFieldCurrent(site);
  EXPECT_EQ(t->fieldText(), QStringLiteral("Site"));
}

// Docking below the main window: the main window keeps the upper two
// thirds of the work area, the list the rest; a low screen refuses.
TEST(FieldsListPlacement, BelowTheMainWindowTakesTheLowerThird) {
  const TwipsRect area{0, 300, 19200, 9000};
  const auto places = DockFormBelowMain({1000, 900, 12000, 7000}, {0, 0, 6000, 4000}, area, 10000);
  ASSERT_TRUE(places);
  EXPECT_EQ(places->main.top, 300);
  EXPECT_EQ(places->main.height, 6000);
  EXPECT_EQ(places->form.left, 1000);
  EXPECT_EQ(places->form.width, 12000);
  EXPECT_EQ(places->form.top, 6300);
  EXPECT_EQ(places->form.height, 3000);
  EXPECT_FALSE(DockFormBelowMain({}, {}, area, 5000));
}

// The link window of a clicked link says a browser that is not on disk on
// its first activation; "Link to &Hex" codes as the window's opening does:
// a web address's accents as UTF-8 codes, a path untouched.
TEST_F(ScribeFieldsListTest, TheLinkWindowChecksTheBrowserAndCodesAsItOpens) {
  start(writeFile(QStringLiteral("text.txt"), "Some text"));
  main->show();
  TextControl *t = active()->TXTextControl1;
  const int id = addField(t, QStringLiteral("file"), QString::fromUtf8("/texts/M\xC3\xBCller.pdf"), true);
  // A browser path under a regular file: no file can be there.
  const QString browser = writeFile(QStringLiteral("plain.txt"), "x") + QStringLiteral("/browser");
  Host::current().keepValue(QStringLiteral("BrowserProgram"), browser);
  QString onDisk, pathCoded, webCoded;
  int boxes = -1;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &c) {
    prompts().clear();
    c.show();
    QApplication::setActiveWindow(&c);
    QApplication::processEvents();
    boxes = int(prompts().messages.size());
    onDisk = c.lblFileExists ? c.lblFileExists->text() : QString();
    c.mnuAscToHex_Click();
    pathCoded = c.txtHyperLink->text();
    c.txtHyperLink->setText(QString::fromUtf8("https://a.org/caf\xC3\xA9~"));
    c.mnuAscToHex_Click();
    webCoded = c.txtHyperLink->text();
    c.close();
  });
  Q_EMIT t->FieldClicked(id);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(onDisk, QStringLiteral("NO"));
  EXPECT_EQ(pathCoded, QString::fromUtf8("/texts/M\xC3\xBCller.pdf"));
  EXPECT_EQ(webCoded, QStringLiteral("https://a.org/caf%C3%A9%7E"));
}

// "&URL/ File" (F8) opens exactly the file a link names, blanks, umlauts,
// "#" and "%" and all, a text in the suite's text editor; a file that is not there is said by its own name,
// and no program is started on it; an address by its look
// ("example.com/page") goes to the browser as an address.
TEST_F(ScribeFieldsListTest, UrlFileOpensTheNamedFileSaysAMissingOneAndTakesAddressesByTheirLook) {
  start(writeFile(QStringLiteral("links.txt"), "Links"));
  main->show();
  TextControl *t = active()->TXTextControl1;
  QDir().mkpath(path(QStringLiteral("a b")));
  const QString there = writeFile(QString::fromUtf8("a b/M\xC3\xBCller #1 %20.txt"), "target");
  const QString missing = path(QStringLiteral("a b/no such file.pdf"));
  addField(t, QStringLiteral("there"), there, true);
  addField(t, QStringLiteral("missing"), missing, true);
  addField(t, QStringLiteral("address"), QStringLiteral("example.com/page"), true);
  const QString workbench = writeFile(QStringLiteral("suite/VH_Workbench/VH_Workbench"), "#!/bin/sh\n");
  QFile::setPermissions(workbench, QFile::permissions(workbench) | QFileDevice::ExeOwner);
  setSuiteRootOverride(path(QStringLiteral("suite")));
  QList<QUrl> opened;
  QList<ProgramStart> started;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return true;
  });
  setProgramStarter([&](const ProgramStart &p) {
    started << p;
    return true;
  });
  QStringList said;
  withList([&](frmListFields &w) {
    for (int row = 0; row < 3; ++row) {
      w.igFields->setCurrentCell(row, 1);
      prompts().clear();
      w.findChild<QAction *>(QStringLiteral("mnuURLFile"))->trigger();
      said << lastText();
    }
  });
  // The text goes to the suite's text editor, named whole as one argument.
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].program == workbench) << started[0].program.toStdString();
  EXPECT_TRUE(started[0].arguments.contains(there)) << started[0].arguments.join(QStringLiteral("|")).toStdString();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], QUrl(QStringLiteral("http://example.com/page")));
  EXPECT_TRUE(said[0].isEmpty()) << said[0].toStdString();
  EXPECT_TRUE(said[1].contains(missing)) << said[1].toStdString();
  EXPECT_TRUE(said[2].isEmpty()) << said[2].toStdString();
}

// A double click on a row goes to its field and closes the list, as Enter
// does.
TEST_F(ScribeFieldsListTest, ADoubleClickGoesToTheRowsField) {
  startWithFields();
  TextControl *t = active()->TXTextControl1;
  bool open = true;
  withList([&](frmListFields &w) {
    const QRect cell = w.igFields->visualRect(w.igFields->model()->index(2, 1));
    QTest::mouseClick(w.igFields->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(w.igFields->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    open = w.isVisible();
  });
  EXPECT_FALSE(open);
  t->setFieldCurrent(nets);
  EXPECT_EQ(t->selStart(), t->fieldStart() - 1);
}

// Deleting a field whose label holds characters beyond the basic plane
// gives only the label plain colours: the words after it keep their own.
TEST_F(ScribeFieldsListTest, DeletingAFieldKeepsTheLookOfTheWordsAfterIt) {
  start(writeFile(QStringLiteral("look.txt"), "Before "));
  main->show();
  TextControl *t = active()->TXTextControl1;
  const QString smiles = QString::fromUtf8("\xF0\x9F\x99\x82\xF0\x9F\x99\x82\xF0\x9F\x99\x82");
  t->setSelStart(t->textLength());
  const int id = t->fieldInsert(smiles);
  t->setFieldCurrent(id);
  t->setFieldData(QStringLiteral("note"));
  t->setSelStart(t->textLength());
  t->setSelText(QStringLiteral("after"));
  const int after = t->textLength() - 5;
  t->setSelStart(after);
  t->setSelLength(5);
  t->setForeColor(0x0000FF);
  t->setTextBkColor(0x00FFFF);
  t->setFontUnderline(1);
  withList([&](frmListFields &w) {
    w.igFields->item(0, 0)->setCheckState(Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    w.findChild<QAction *>(QStringLiteral("mnuDelete"))->trigger();
  });
  EXPECT_EQ(t->fieldNext(0), 0);
  EXPECT_EQ(t->text(), QStringLiteral("Before ") + smiles + QStringLiteral("after"));
  for (int p = after; p < after + 5; ++p) {
    t->setSelStart(p);
    t->setSelLength(1);
    EXPECT_EQ(t->foreColor(), 0x0000FF) << p;
    EXPECT_EQ(t->textBkColor(), 0x00FFFF) << p;
    EXPECT_EQ(t->fontUnderline(), 1) << p;
  }
}

// "&Save" of a new name and new contents goes back with one undo.
TEST_F(ScribeFieldsListTest, OneUndoTakesBackASavedRow) {
  startWithFields();
  TextControl *t = active()->TXTextControl1;
  const QString before = t->text();
  withList([&](frmListFields &w) {
    w.igFields->setCurrentCell(1, 1);
    QTest::keyClick(w.igFields, Qt::Key_Down);
    QTest::keyClick(w.igFields, Qt::Key_Up);
    w.txtText->setText(QString::fromUtf8("Hafen \xC3\xBC"));
    w.txtContents->setText(QStringLiteral("https://port.example/"));
    QTest::keyClick(w.txtContents, Qt::Key_Return);
  });
  t->setFieldCurrent(site);
  ASSERT_EQ(t->fieldText(), QString::fromUtf8("Hafen \xC3\xBC"));
  main->action(QStringLiteral("mnuUndo"))->trigger();
  t->setFieldCurrent(site);
  EXPECT_EQ(t->fieldText(), QStringLiteral("Site"));
  EXPECT_EQ(t->fieldTypeData(), QStringLiteral("https://harbour.example/"));
  EXPECT_EQ(t->text(), before);
}

// After a find (or a right click) made another row current, "&Save"
// still writes the two boxes into the field they show, never into the
// found one.
TEST_F(ScribeFieldsListTest, SaveAfterAFindWritesIntoTheFieldTheBoxesShow) {
  startWithFields();
  TextControl *t = active()->TXTextControl1;
  int found = -1;
  withList([&](frmListFields &w) {
    w.igFields->setCurrentCell(0, 1);
    QTest::keyClick(w.igFields, Qt::Key_Down);
    QTest::keyClick(w.igFields, Qt::Key_Up);
    ASSERT_EQ(w.txtText->text(), QStringLiteral("Boats"));
    w.txtFindBookmark->setText(QStringLiteral("nets"));
    QTest::keyClick(w.txtFindBookmark, Qt::Key_Return);
    found = w.igFields->currentRow();
    w.txtText->setText(QString::fromUtf8("Boote \xC3\xBC"));
    QTest::keyClick(w.txtText, Qt::Key_Return);
  });
  EXPECT_EQ(found, 2);
  t->setFieldCurrent(boats);
  EXPECT_EQ(t->fieldText(), QString::fromUtf8("Boote \xC3\xBC"));
  EXPECT_EQ(t->fieldData(), QStringLiteral("the fishing boats"));
  t->setFieldCurrent(nets);
  EXPECT_EQ(t->fieldText(), QStringLiteral("Nets and boats"));
  EXPECT_EQ(t->fieldData(), QStringLiteral("mended nets"));
}

}  // namespace
}  // namespace vh::scribe
