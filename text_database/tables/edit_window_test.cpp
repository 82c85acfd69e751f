// The text edit window as VH_Cabinet's users reach it: "Text &edit window"
// (Ctrl+E) and the table's copy commands open it in the program's form;
// its open and save ask the directory lister.

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/file_dialogs/file_information_window.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "common/core/text_receivers.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include "text_database/edit_window/symbol_tables_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class EditWindowTest : public CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    setSaveNoticePause(0);
  }
  void TearDown() override {
    frm_RTF_HTM::setRunner(nullptr);
    setClosingBoxRunner({});
    CabinetTest::TearDown();
  }
  void trigger(const char *item) {
    QAction *action = frame->findChild<QAction *>(item);
    ASSERT_TRUE(action) << item;
    action->trigger();
  }
  // Caption and key of every item of the window's menus, menu by menu.
  static QStringList menuItems(frm_RTF_HTM &w) {
    QStringList items;
    for (QAction *m : w.menuBar->actions()) {
      items << m->text();
      for (QAction *a : m->menu()->actions())
        items << QStringLiteral("  ") + a->text() + QStringLiteral(" | ") + a->shortcut().toString();
    }
    return items;
  }
  // The decision the closing question gives.
  void closingAnswer(int decision) {
    setClosingBoxRunner([decision](QWidget *) { Host::current().setValue("CloseFileDecision", decision); });
  }
};

TEST_F(EditWindowTest, CtrlEOpensTheWindowOnANewTextWithTheProgramsMenusAndButtons) {
  start();
  QAction *command = frame->findChild<QAction *>("mnuView_TextEdit");
  ASSERT_TRUE(command);
  EXPECT_EQ(command->shortcut(), QKeySequence("Ctrl+E"));
  int shown = 0;
  QStringList items, tips;
  QString title;
  int zoom = 0;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    ++shown;
    title = w.windowTitle();
    zoom = w.ThisTextCtrl->zoomFactor();
    items = menuItems(w);
    for (QPushButton *b : w.picToolbar->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
      if (!b->isHidden()) tips << b->toolTip();
  });
  command->trigger();
  ASSERT_EQ(shown, 1);
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
  EXPECT_EQ(title, "Untitled.rtf");
  // Settings line 52 never written: the text at its natural size.
  EXPECT_EQ(zoom, 100);
  EXPECT_EQ(items, (QStringList{"&File",
                                "  &Open text file | Ctrl+O",
                                "  &New text | Ctrl+N",
                                "  &Save | Ctrl+S",
                                "  Sa&ve as...  | Ctrl+F12",
                                "  &Info on file | Ctrl+I",
                                "  E&xit    ( Alt--F4 ) | ",
                                "&Edit",
                                "  &Find string | Ctrl+F",
                                "  Find and &replace | Ctrl+R",
                                "  Copy-&Paste | F12",
                                "  &Word list | Ctrl+K",
                                "  &Align and indent | Ctrl+F2",
                                "  &Unicode characters | Ctrl+U",
                                "  AS&CII table | Shift+F6",
                                "  Sym&bols | F3",
                                "  F&onts | F4",
                                "  Paragrap&h formatting | F5",
                                "  Bu&llets and numbering | Ctrl+F5",
                                "  Get &HTML code | Ctrl+H",
                                "  Convert HT&ML to formatting | Ctrl+M",
                                "&View",
                                "  Zoom &in    ( Ctrl+NumPlus ) | ",
                                "  Zoom &out    ( Ctrl+NumMinus ) | ",
                                "  Page set&up | F6",
                                "  &View mode    ( Alt-F3 ) | ",
                                "  &Control characters | Ctrl+F3",
                                "  Set co&lours | Ctrl+L",
                                "&Misc",
                                "  Windows E&xplorer | Ctrl+Shift+F9",
                                "  Insert &date | Ctrl+D",
                                "  Show time and date | F11"}));
  // The tool bar from the left; the laid-out order is the bar's order.
  EXPECT_EQ(tips.size(), 20);
  EXPECT_TRUE(tips.contains("Exit text editor"));
  EXPECT_TRUE(tips.contains("View Windows clipboard and paste to text"));
  EXPECT_FALSE(tips.contains("Edit file"));
}

// The issue of a new text: "Save" asks the lister for a name rather than
// writing "Untitled.rtf" into the current folder.
TEST_F(EditWindowTest, SavingANewTextAsksTheListerForItsName) {
  start();
  QDir(folder()).mkpath("texts");
  chooseAnswer(path("texts/notes.txt"));
  bool altered = true;
  QString title;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelText(QStringLiteral("first line"));
    ASSERT_TRUE(w.isAltered());
    menuItem(w, "&Save")->trigger();
    altered = w.isAltered();
    title = w.windowTitle();
  });
  trigger("mnuView_TextEdit");
  EXPECT_EQ(chooserTitles, QStringList{"Save text to disk"});
  EXPECT_FALSE(altered);
  EXPECT_EQ(readFile("texts/notes.txt").trimmed(), "first line");
  EXPECT_FALSE(QFileInfo::exists(path("Untitled.rtf")));
  EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("Untitled.rtf")));
  // The caption is the path the text now has, and nothing else.
  EXPECT_EQ(title, QFileInfo(path("texts/notes.txt")).absoluteFilePath());
}

// A save that cannot write keeps the text altered, and closing on it with
// "Save" whose name is then cancelled keeps the window open.
TEST_F(EditWindowTest, AFailedOrCancelledSaveKeepsTheTextAlteredAndTheWindowOpen) {
  start();
  writeFile("blocker", "a file, not a folder");
  chooseAnswer(path("blocker/notes.rtf"));
  bool savedAnswer = true, alteredAfter = false, closedOnCancel = true, closedOnNoSave = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelText(QStringLiteral("keep me"));
    savedAnswer = w.SaveAs();
    alteredAfter = w.isAltered();
    chooser = nullptr;  // the lister is cancelled
    closingAnswer(closedecision::Save);
    closedOnCancel = w.close();
    closingAnswer(closedecision::Cancel);
    closedOnCancel = closedOnCancel || w.close();
    EXPECT_EQ(w.ThisTextCtrl->text().trimmed(), "keep me");
    closingAnswer(closedecision::NoSave);
    closedOnNoSave = w.close();
  });
  trigger("mnuView_TextEdit");
  EXPECT_FALSE(savedAnswer);
  EXPECT_TRUE(alteredAfter);
  EXPECT_FALSE(messageTexts().isEmpty());  // the failure is said
  EXPECT_FALSE(closedOnCancel);
  EXPECT_TRUE(closedOnNoSave);
  EXPECT_EQ(QFileInfo(path("blocker")).size(), qint64(sizeof("a file, not a folder") - 1));
}

// "&Open text file" asks the lister in the program's words; a page loaded
// as HTML is saved as HTML.
TEST_F(EditWindowTest, OpenAsksTheListerAndASaveKeepsTheFormatLoaded) {
  start();
  writeFile("page.xhtml", "<html><body><p>Hello <b>there</b></p></body></html>");
  chooseAnswer(path("page.xhtml"));
  QString text;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    menuItem(w, "&Open text file")->trigger();
    text = w.ThisTextCtrl->text();
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelText(QStringLiteral("Say "));
    menuItem(w, "&Save")->trigger();
    EXPECT_FALSE(w.isAltered());
  });
  trigger("mnuView_TextEdit");
  ASSERT_FALSE(chooserTitles.isEmpty());
  EXPECT_EQ(chooserTitles[0], "Load a file into text window");
  EXPECT_TRUE(text.contains("Hello there")) << text.toStdString();
  const QString saved = QString::fromUtf8(readFile("page.xhtml"));
  EXPECT_TRUE(saved.contains("Say Hello")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("<b", Qt::CaseInsensitive) || saved.contains("font-weight", Qt::CaseInsensitive))
      << saved.toStdString();
}

// The table's cell copy opens the same window, in the program's form.
TEST_F(EditWindowTest, TheCellCopyFeedsTheWindowInTheProgramsForm) {
  start({copyOfSample("work.tbx")});
  ASSERT_TRUE(active());
  QString fed;
  bool programsForm = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    fed = w.ThisTextCtrl->text();
    programsForm = menuItem(w, "AS&CII table") != nullptr;
  });
  active()->iGrid1->setCurRow(1);
  active()->iGrid1->setCurCol(1);
  trigger("mnuEdit_CopyCellToText");
  EXPECT_TRUE(programsForm);
  EXPECT_EQ(fed.trimmed(), active()->iGrid1->CellText(1, 1).trimmed());
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// The writing tools whose windows this program does not have yet answer
// with the suite's not-available text and leave the text as it was.
TEST_F(EditWindowTest, WritingToolsOpenTheSharedWindowsOrSayNotAvailable) {
  start();
  QStringList unanswered, opened;
  bool colours = false, compact = false;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &d) {
    colours = true;
    compact = d.compact;
  });
  frmIndent::setRunner([&](frmIndent &) { opened << "indent"; });
  frmASCIIBox::setRunner([&](frmASCIIBox &) { opened << "characters"; });
  frmElements::setRunner([&](frmElements &) { opened << "symbols"; });
  frmQuickNameSize::setRunner([&](frmQuickNameSize &) { opened << "fonts"; });
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    // The colours window is the shared one, in the program's compact form,
    // from the field editor of a text field.
    w.show();
    coloursWindowFromFieldEditor(w);
    w.hide();
    for (const char *caption : {"&Align and indent", "AS&CII table", "Sym&bols", "F&onts"}) {
      prompts().clear();
      QAction *a = menuItem(w, QLatin1String(caption));
      ASSERT_TRUE(a) << caption;
      a->trigger();
      if (!messageTexts().isEmpty()) unanswered << caption;
    }
    // The symbol tables on settings line 63, none named yet: an empty table.
    frmSymbolTables::setRunner([&](frmSymbolTables &) { opened << "symbol tables"; });
    prompts().clear();
    QAction *unicode = menuItem(w, QStringLiteral("&Unicode characters"));
    ASSERT_TRUE(unicode);
    unicode->trigger();
    frmSymbolTables::setRunner({});
    if (!messageTexts().isEmpty()) unanswered << "&Unicode characters";
    w.clearAltered();
  });
  trigger("mnuView_TextEdit");
  frmSetForegroundColour::setRunner({});
  frmIndent::setRunner({});
  frmASCIIBox::setRunner({});
  frmElements::setRunner({});
  frmQuickNameSize::setRunner({});
  EXPECT_TRUE(unanswered.isEmpty()) << unanswered.join(", ").toStdString();
  EXPECT_TRUE(colours);
  EXPECT_TRUE(compact);
  EXPECT_EQ(opened, (QStringList{"indent", "characters", "symbols", "fonts", "symbol tables"}));
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// Files the window cannot give back as they are: each opens without a
// crash, and a save never writes over what was not read whole.
TEST_F(EditWindowTest, FilesItCannotGiveBackAreNeverSavedOver) {
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  QByteArray binary;
  for (int i = 0; i < 4096; ++i) binary += char(i * 7 % 256);
  const Case cases[] = {
      {"latin.txt", QByteArray("caf\xe9 cr\xe8me\r\n")},
      {"broken.rtf", QByteArray("{\\rtf1\\ansi {\\b bold")},
      {"data.bin", binary},
      {"sheet.pdf", QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")},
      // Lines ending in three ways: a save would end them all alike.
      {"mixed.txt", QByteArray("one\r\ntwo\nthree\rfour\r\n")},
  };
  start();
  for (const Case &c : cases) {
    writeFile(c.name, c.bytes);
    prompts().clear();
    chooserTitles.clear();
    chooseAnswer(path(c.name));
    frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
      menuItem(w, "&Open text file")->trigger();
      w.ThisTextCtrl->setSelStart(0);
      w.ThisTextCtrl->setSelText(QStringLiteral("x"));
      chooser = nullptr;  // a name asked for is not given
      menuItem(w, "&Save")->trigger();
      w.clearAltered();
    });
    trigger("mnuView_TextEdit");
    const QByteArray after = readFile(c.name);
    // Saved over only where the file came back whole with the edit, its
    // bytes (the code page of a plain text among them) as they were.
    EXPECT_TRUE(after == c.bytes || after == QByteArray("x") + c.bytes) << c.name;
  }
}

// "&File info" of the closing box: the program's file-information window
// on the file, with the box's name, folder, size and date.
TEST_F(EditWindowTest, TheClosingBoxsFileInfoShowsTheProgramsForm) {
  start();
  writeFile("notes.txt", "some notes\r\n");
  chooseAnswer(path("notes.txt"));
  QStringList captions, fields;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    for (QLabel *l : std::as_const(w.captionLabels)) captions << l->text();
    fields << w.Text1->text() << w.Text2->text() << w.Label3->text();
  });
  bool boxShown = false;
  frmMyMsgBox::setRunner([&](frmMyMsgBox &b) {
    boxShown = true;
    b.cmdInfo->click();
    b.cmdNo->click();
  });
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    menuItem(w, "&Open text file")->trigger();
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelText(QStringLiteral("more "));
    w.close();
  });
  trigger("mnuView_TextEdit");
  frmMyMsgBox::setRunner(nullptr);
  frmTxtInfo::setRunner(nullptr);
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(captions, (QStringList{"File name", "File path", "File size", "Archived"}));
  ASSERT_EQ(fields.size(), 3);
  EXPECT_EQ(fields[0], "notes.txt");
  EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(fields[1])), QDir::cleanPath(folder()));
  EXPECT_EQ(readFile("notes.txt"), "some notes\r\n");
}

// The closing box of the text edit window opens at the width and with the
// "Confirm no save of file" tick of the settings file, and hands both back
// to it for the next start.
TEST_F(EditWindowTest, TheClosingBoxsWidthAndConfirmNoSaveComeFromAndGoToTheSettingsFile) {
  startWith({{line::ClosingBoxWidth, "12000"}, {line::ConfirmNoSave, "1"}});
  writeFile("notes.txt", "some notes\r\n");
  chooseAnswer(path("notes.txt"));
  bool ticked = false;
  int width = 0;
  frmMyMsgBox::setRunner([&](frmMyMsgBox &b) {
    ticked = b.chkDecisionConfirmNoSave->isChecked();
    width = pixelsToTwips(b.width());
    b.chkDecisionConfirmNoSave->click();
    b.resize(twipsToPixels(10500), b.height());
    b.cmdCancel->click();
  });
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    menuItem(w, "&Open text file")->trigger();
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelText(QStringLiteral("more "));
    w.close();
    w.clearAltered();
    w.close();
  });
  trigger("mnuView_TextEdit");
  frmMyMsgBox::setRunner(nullptr);
  EXPECT_TRUE(ticked);
  EXPECT_EQ(width, 12000);
  EXPECT_EQ(frame->settings.number(line::ConfirmNoSave), 0);
  EXPECT_EQ(frame->settings.number(line::ClosingBoxWidth), 10500);
  EXPECT_EQ(readFile("notes.txt"), "some notes\r\n");
}

// A file of 50 MB in the lister: Space asks before it is shown, and No
// shows nothing and changes nothing.
TEST_F(EditWindowTest, AFileOfFiftyMegabytesIsShownOnlyAfterTheQuestion) {
  const QByteArray line("a line of plain text that fills the file up\r\n");
  QByteArray big;
  big.reserve(50 * 1024 * 1024 + line.size());
  while (big.size() < 50 * 1024 * 1024) big += line;
  writeFile("big/large.txt", big);
  start();
  int windows = 0;
  frm_RTF_HTM::setRunner([&windows](frm_RTF_HTM &) { ++windows; });
  Host::current().keepValue("PickerFolder", path("big"));
  chooser = [this](frmGetFileFromTree &w) {
    w.ListItems->setCurrentItem(w.ListItems->topLevelItem(0));
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.ListView1, Qt::Key_Space);
    w.Cancel();
  };
  trigger("mnuFile_DirLister");
  EXPECT_EQ(windows, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].buttons, mb::YesNo);
  EXPECT_EQ(QFileInfo(path("big/large.txt")).size(), big.size());
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// "&Info on file" (Ctrl+I) tells a saved file's size in bytes with its
// thousands separators, and a text never saved as size 0, not yet saved.
TEST_F(EditWindowTest, InfoOnFileTellsTheSizeInBytes) {
  start();
  writeFile("sized.txt", QByteArray(1234, 'a'));
  chooseAnswer(path("sized.txt"));
  QList<QStringList> shown;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    QStringList texts;
    for (QLabel *l : w.findChildren<QLabel *>()) texts << l->text();
    shown << texts;
  });
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    QAction *info = menuItem(w, "&Info on file");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->shortcut(), QKeySequence("Ctrl+I"));
    info->trigger();
    menuItem(w, "&Open text file")->trigger();
    w.cmdInfo->click();
  });
  trigger("mnuView_TextEdit");
  frmTxtInfo::setRunner(nullptr);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[0].contains("0")) << shown[0].join(" | ").toStdString();
  EXPECT_TRUE(shown[0].contains("(not yet saved!)")) << shown[0].join(" | ").toStdString();
  EXPECT_TRUE(shown[1].contains("1,234 bytes")) << shown[1].join(" | ").toStdString();
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// A file opened with "&Open text file" that names no page margins is laid
// out with margins of 240 twips; one that names its own keeps them, and a
// new text keeps the control's.
TEST_F(EditWindowTest, AFileOpenedWithoutMarginsOfItsOwnGetsNarrowOnes) {
  start();
  writeFile("plain.txt", "Grüße aus Köln\r\n");
  writeFile("margins.rtf", "{\\rtf1\\ansi\\margl2000\\margr2100\\margt2200\\margb2300 Text\\par}");
  struct Margins {
    int left, top, right, bottom;
    bool operator==(const Margins &) const = default;
  };
  const auto marginsOf = [](TextControl &t) {
    return Margins{t.pageMarginL(), t.pageMarginT(), t.pageMarginR(), t.pageMarginB()};
  };
  Margins fresh{}, plain{}, own{};
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    fresh = marginsOf(*w.ThisTextCtrl);
    chooseAnswer(path("plain.txt"));
    menuItem(w, "&Open text file")->trigger();
    plain = marginsOf(*w.ThisTextCtrl);
    chooseAnswer(path("margins.rtf"));
    menuItem(w, "&Open text file")->trigger();
    own = marginsOf(*w.ThisTextCtrl);
  });
  trigger("mnuView_TextEdit");
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
  EXPECT_NE(fresh, (Margins{240, 240, 240, 240}));
  EXPECT_EQ(plain, (Margins{240, 240, 240, 240}));
  EXPECT_EQ(own, (Margins{2000, 2200, 2100, 2300}));
}

// The window exists once: "View" in the lister of its own "&Open text
// file" (or in the open-with window or recent files reached from there)
// opens no second window over it, and the text, its name and its place as
// the text that the clipboard viewer inserts into stay as they were.
TEST_F(EditWindowTest, AViewAskedFromItsOwnListerOpensNoSecondWindow) {
  start();
  writeFile("texts/other.txt", "other text\r\n");
  chooser = [this](frmGetFileFromTree &w) {
    w.SetTreePath(path("texts"));
    ASSERT_TRUE(w.selectName("other.txt"));
    w.ViewFile();
    w.Cancel();
  };
  int shown = 0;
  QString title, text;
  bool receives = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    if (++shown > 1) return;
    w.ThisTextCtrl->setText(QStringLiteral("mine"));
    w.clearAltered();
    menuItem(w, "&Open text file")->trigger();
    title = w.windowTitle();
    text = w.ThisTextCtrl->text();
    const std::optional<TextReceiver> r = textReceiver(1);
    receives = r && r->text == w.ThisTextCtrl;
  });
  trigger("mnuView_TextEdit");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(title, "Untitled.rtf");
  EXPECT_EQ(text.trimmed(), "mine");
  EXPECT_TRUE(receives);
}

// The "Saving:" notice stands half a second after the file is written; a
// change made meanwhile is not in the file, so the text is altered after
// the save and closing asks about it.
TEST_F(EditWindowTest, AChangeWhileTheSavingNoticeStandsKeepsTheTextAltered) {
  start();
  writeFile("notes.txt", "first\r\n");
  chooseAnswer(path("notes.txt"));
  setSaveNoticePause(300);
  bool alteredAfter = false;
  QByteArray onDisk;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    menuItem(w, "&Open text file")->trigger();
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelText(QStringLiteral("saved "));
    // Put in at the first event the program takes after the write: while
    // the notice stands.
    w.beforeSave = [&w](const QString &, int) {
      QTimer::singleShot(0, &w, [&w] {
        w.ThisTextCtrl->setSelStart(0);
        w.ThisTextCtrl->setSelText(QStringLiteral("late "));
      });
    };
    menuItem(w, "&Save")->trigger();
    w.beforeSave = {};
    alteredAfter = w.isAltered();
    onDisk = readFile("notes.txt");
    w.clearAltered();
  });
  trigger("mnuView_TextEdit");
  setSaveNoticePause(0);
  EXPECT_EQ(onDisk, "saved first\r\n");
  EXPECT_TRUE(alteredAfter);
}

}  // namespace
}  // namespace vh::cabinet::test
