#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/frame/field_windows.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {
namespace {

QAction *barItem(QMenuBar *bar, const QString &caption) {
  for (QAction *a : bar->actions())
    if (a->text() == caption) return a;
  return nullptr;
}

QAction *popupItem(QMenu *menu, const QString &caption) {
  for (QAction *a : menu->actions())
    if (a->text() == caption) return a;
  return nullptr;
}

// The link Goto link works on, and the links it never hands to a browser:
// texts, lists, rich texts and Word files, in any case.
TEST(FieldWindows, TheLinkToGoToAndTheOnesNotForABrowser) {
  EXPECT_EQ(trimmedLink("  https://example.org/a \n\n"), "https://example.org/a");
  EXPECT_EQ(trimmedLink("x\n"), "x");
  struct Case {
    const char *link;
    bool browser;
  } cases[] = {{"https://example.org/", true}, {"/data/page.HTML", true}, {"/data/notes.txt", false},
               {"C:/a/list.Lst", false},       {"b.asc", false},          {"c.RTF", false},
               {"d.doc", false},               {"e.DocX", false},         {"f.docs", true}};
  for (const Case &c : cases) EXPECT_EQ(!linkLoadsAsFile(QString::fromUtf8(c.link)), c.browser) << c.link;
  EXPECT_EQ(percentCodedLink(QStringLiteral("a b}~")), "a b}%7E");
}

class FieldWindowsTest : public CorpusMainWindowTest {
 protected:
  void TearDown() override {
    frmListFields::setRunner({});
    frmShowFieldContents::setRunner({});
    frmViewEditField::setRunner({});
    setProgramStarter({});
    CorpusCommands::shared().clearProvided();
    Host::install(nullptr);
    CorpusMainWindowTest::TearDown();
  }
  QList<ProgramStart> started;
  void recordStarts() {
    setProgramStarter([this](const ProgramStart &s) {
      started << s;
      return true;
    });
  }
  QStringList said() const {
    QStringList out;
    for (const auto &m : prompts().messages) out << m.text;
    return out;
  }
  // Three fields in the text pane: "alpha" (text field), "beta" (a link)
  // and "gamma" (text field), with plain words between.
  static void fillFields(TextControl &t) {
    t.setText(QStringLiteral("One "));
    const auto add = [&t](const QString &label, int type, const QString &data, const QString &after) {
      t.setSelStart(t.textLength());
      const int id = t.fieldInsert(label);
      t.setFieldCurrent(id);
      t.setFieldType(type);
      if (type == 0)
        t.setFieldData(data);
      else
        t.setFieldTypeData(data);
      t.setSelStart(t.textLength());
      t.setSelText(after);
    };
    add(QStringLiteral("alpha"), 0, QStringLiteral("data a"), QStringLiteral(" two "));
    add(QStringLiteral("beta"), 1, QStringLiteral("-oops"), QStringLiteral(" three "));
    add(QStringLiteral("gamma"), 0, QStringLiteral("data g"), QStringLiteral(" end"));
  }
  // "One beta": "beta" a link field to `link`, the caret inside it.
  static void putLinkFieldInto(TextControl &pane, const QString &link) {
    pane.setText(QStringLiteral("One "));
    pane.setSelStart(pane.textLength());
    const int id = pane.fieldInsert(QStringLiteral("beta"));
    pane.setFieldCurrent(id);
    pane.setFieldType(1);
    pane.setFieldData(link);
    pane.setSelStart(6);
  }
};

// Ctrl+Ins lists the text pane's fields in the suite's field list, in the
// corpus program's form: its menus, its deletion question on line 179, its
// place on lines 443-446, links only to the user's browser.
TEST_F(FieldWindowsTest, CtrlInsListsTheFieldsAndDeletesTheChosenOnesKeepingTheirText) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  startOnSample(w);
  installFieldListWiring(w);
  TextControl &pane = *w.textPane();
  fillFields(pane);
  w.settings.set(179, 1);  // confirm deletions
  w.settings.set(450, 0);
  const QString browser = writeFile("bin/browser", "#!/bin/sh\n");
  w.settings.set(421, browser);
  recordStarts();
  int shown = 0;
  frmListFields::setRunner([&](frmListFields &f) {
    ++shown;
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), "Fields in text");
    QStringList menu;
    for (QAction *a : f.menuBar->actions()) menu << a->text();
    EXPECT_EQ(menu, (QStringList{"E&xit", "&Delete", "Select &all", "&Clip selection", "&View text window", "&Hide",
                                 "&Refresh", "&Goto field", "&URL/ File"}));
    QStringList popup;
    for (QAction *a : f.mnuGridPopup->actions()) popup << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(popup, (QStringList{"URL/File", "Goto field", "-", "Refresh", "-", "Clip list", "View window",
                                  "Hide window", "-", "Select all", "Delete", "-", "Exit"}));
    ASSERT_EQ(f.igFields->rowCount(), 3);
    EXPECT_EQ(f.igFields->item(1, 1)->text(), "beta");
    EXPECT_EQ(f.igFields->item(1, 3)->text(), "hyperlink");
    EXPECT_EQ(f.igFields->item(0, 2)->text(), "data a");
    // The field's start counted from 1; Goto field goes to it minus 1.
    EXPECT_EQ(f.igFields->item(0, 4)->text(), "5");
    EXPECT_EQ(f.igFields->font().family(), "Calibri");
    // URL/File: a text field is refused; with the browser not chosen a
    // link goes nowhere; chosen, the browser gets it as a path of its own,
    // never as one of its options.
    f.igFields->setCurrentCell(0, 0);
    barItem(f.menuBar, "&URL/ File")->trigger();
    f.igFields->setCurrentCell(1, 0);
    barItem(f.menuBar, "&URL/ File")->trigger();
    EXPECT_TRUE(started.isEmpty());
    w.settings.set(450, 1);
    popupItem(f.mnuGridPopup, "URL/File")->trigger();
    // The arrow keys move the caret to the field.
    QTest::keyClick(f.igFields, Qt::Key_Down);
    EXPECT_EQ(f.igFields->currentRow(), 2);
    EXPECT_EQ(pane.selStart(), f.fields[2].location - 1);
    // F4 shows the contents pane; View text window writes the chosen rows.
    f.igFields->clearSelection();
    f.igFields->selectionModel()->select(f.igFields->model()->index(0, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(f.igFields, Qt::Key_F4);
    EXPECT_FALSE(f.fraContents->isHidden());
    barItem(f.menuBar, "&View text window")->trigger();
    EXPECT_TRUE(f.rtfAllFields->text().contains("Text: alpha")) << f.rtfAllFields->text().toStdString();
    // The first and the last field go; No keeps them first.
    f.igFields->clearSelection();
    f.igFields->selectionModel()->select(f.igFields->model()->index(0, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    f.igFields->selectionModel()->select(f.igFields->model()->index(2, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    prompts().queueAnswer(mb::No);
    QTest::keyClick(f.igFields, Qt::Key_Delete);
    EXPECT_EQ(f.igFields->rowCount(), 3);
    prompts().queueAnswer(mb::Yes);
    popupItem(f.mnuGridPopup, "Delete")->trigger();
    ASSERT_EQ(f.igFields->rowCount(), 1);
    EXPECT_EQ(f.igFields->item(0, 1)->text(), "beta");
    EXPECT_EQ(pane.selStart(), 4);
    QTest::keyClick(f.igFields, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
  });
  QTest::keyClick(&w, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(pane.text(), "One alpha two beta three gamma end");
  pane.setSelStart(5);
  EXPECT_EQ(pane.fieldAtInputPos(), 0);
  EXPECT_TRUE(said().contains("Only available with hyperlink fields.")) << said().join("|").toStdString();
  EXPECT_TRUE(said().contains("Delete [ 2 ] field(s) from text (labels remain) ?\t"));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, browser);
  ASSERT_EQ(started[0].arguments.size(), 1);
  EXPECT_FALSE(started[0].arguments[0].startsWith('-')) << started[0].arguments[0].toStdString();
  EXPECT_TRUE(started[0].arguments[0].endsWith("-oops"));
  EXPECT_GT(w.settings.number(443), 0);

  // Without the question (line 179 at 0) the field goes at once; Enter goes
  // to a field and closes the list.
  w.settings.set(179, 0);
  prompts().clear();
  frmListFields::setRunner([&](frmListFields &f) {
    ++shown;
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(f.igFields->rowCount(), 1);
    f.igFields->selectionModel()->select(f.igFields->model()->index(0, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(f.igFields, Qt::Key_Delete);
    EXPECT_EQ(f.igFields->rowCount(), 0);
  });
  QTest::keyClick(&w, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_TRUE(prompts().messages.isEmpty()) << said().join("|").toStdString();
  fillFields(pane);
  frmListFields::setRunner([&](frmListFields &f) {
    ++shown;
    f.show();
    QApplication::processEvents();
    f.igFields->setCurrentCell(2, 0);
    QTest::keyClick(f.igFields, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
  });
  pane.setSelStart(0);
  QTest::keyClick(&w, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(pane.selStart(), QStringLiteral("One alpha two beta three ").size());
}

// Delete with no row chosen says so in the program's own words, as an
// information, and leaves the fields in the text.
TEST_F(FieldWindowsTest, DeleteWithNoRowChosenSaysNoItemsSelectedAndKeepsTheFields) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  startOnSample(w);
  installFieldListWiring(w);
  TextControl &pane = *w.textPane();
  fillFields(pane);
  w.settings.set(179, 1);
  frmListFields::setRunner([&](frmListFields &f) {
    f.show();
    QApplication::processEvents();
    f.igFields->clearSelection();
    QTest::keyClick(f.igFields, Qt::Key_Delete);
    EXPECT_EQ(f.igFields->rowCount(), 3);
    f.close();
  });
  prompts().clear();
  QTest::keyClick(&w, Qt::Key_Insert, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1) << said().join("|").toStdString();
  EXPECT_EQ(prompts().messages[0].text, "No items selected.");
  EXPECT_EQ(prompts().messages[0].icon, mb::Information);
  pane.setSelStart(5);
  EXPECT_NE(pane.fieldAtInputPos(), 0);
}

// A click on a link in the main text pane opens the link window; "&Goto
// link" hands the address to the chosen browser as an argument of its own
// and never one a program would take for an option.
TEST_F(FieldWindowsTest, AClickedLinkOpensItsWindowWhichGoesThereWithTheChosenBrowser) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  startOnSample(w);
  installLinkWindowWiring(w);
  showAndActivate(w);
  TextControl &pane = *w.textPane();
  pane.setText(QString());
  QTextCursor c(pane.document());
  QTextCharFormat href;
  href.setAnchor(true);
  href.setAnchorHref(QStringLiteral("https://www.example.org/a b"));
  c.insertText(QStringLiteral("the example"), href);
  c.insertText(QStringLiteral(" after"), QTextCharFormat());
  const QString browser = writeFile("bin/browser", "#!/bin/sh\n");
  w.settings.set(421, browser);
  w.settings.set(450, 0);
  recordStarts();
  int shown = 0;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &f) {
    ++shown;
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.txtHyperLabel->text(), "the example");
    EXPECT_EQ(f.txtHyperLink->text(), "https://www.example.org/a b");
    EXPECT_EQ(f.lblWhichBrowser->text(), browser);
    // The corpus program's window follows links only.
    EXPECT_FALSE(barItem(f.menuBar, "&Write back changes")->isVisible());
    // Not ticked: nothing starts.
    barItem(f.menuBar, "&Goto link")->trigger();
    EXPECT_TRUE(started.isEmpty());
    f.chkWhichBrowser->click();
    EXPECT_EQ(w.settings.number(450), 1);
    QTest::keyClick(f.txtHyperLink, Qt::Key_Return);
    // A Word file is not for a browser.
    f.txtHyperLink->setText(QStringLiteral("/data/letter.DOCX"));
    f.cmdGotoLink->click();
    // A link a browser would read as an option goes as a path.
    f.txtHyperLink->setText(QStringLiteral("--remote-debugging-port=1"));
    f.cmdGotoLink->click();
    f.txtHyperLink->setText(QString::fromUtf8("\u00e9\u20ac~"));
    barItem(f.menuBar, "Link to &Hex")->trigger();
    // A character of the Windows code page by its code there.
    EXPECT_EQ(f.txtHyperLink->text(), "%E9%80%7E");
    barItem(f.menuBar, "E&xit")->trigger();
    EXPECT_FALSE(f.isVisible());
  });
  QWidget *viewport = pane.editor()->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, pane.editor()->cursorRect(QTextCursor(pane.document())).center() + QPoint(4, 0));
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[0].program, browser);
  EXPECT_EQ(started[0].arguments, QStringList{"https://www.example.org/a b"});
  ASSERT_EQ(started[1].arguments.size(), 1);
  EXPECT_FALSE(started[1].arguments[0].startsWith('-'));
  // A click on plain text opens nothing.
  QTextCursor end(pane.document());
  end.movePosition(QTextCursor::End);
  QTest::mouseClick(viewport, Qt::LeftButton, {}, pane.editor()->cursorRect(end).center() - QPoint(4, 0));
  EXPECT_EQ(shown, 1);
}

// A link field (not an address run) opens the window with its text and data,
// and the window fits on both screens.
TEST_F(FieldWindowsTest, ALinkFieldUnderTheCaretShowsItsTextAndAddress) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  startOnSample(w);
  TextControl &pane = *w.textPane();
  putLinkFieldInto(pane, QStringLiteral("/data/page.html"));
  QString label, link;
  QSize size;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &f) {
    label = f.txtHyperLabel->text();
    link = f.txtHyperLink->text();
    size = f.size();
  });
  EXPECT_TRUE(showLinkAt(pane, QPoint(-50, -50)));
  EXPECT_EQ(label, "beta");
  EXPECT_EQ(link, "/data/page.html");
  EXPECT_LE(size.width(), 1280);
  EXPECT_LE(size.height(), 720);
  pane.setSelStart(2);
  EXPECT_FALSE(showLinkAt(pane, QPoint(-50, -50)));
}

// A click opens the link field whose character it is on: not a click past
// the end of the line or below the text, though the caret then stands right
// after the link field that ends the text, and not the field before the one
// clicked.
TEST_F(FieldWindowsTest, AClickOpensTheLinkFieldItIsOnAndNothingPastTheTextsEnd) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  startOnSample(w);
  installLinkWindowWiring(w);
  showAndActivate(w);
  TextControl &pane = *w.textPane();
  pane.setText(QStringLiteral("One "));
  const auto link = [&pane](const QString &label, const QString &address) {
    pane.setSelStart(pane.textLength());
    const int id = pane.fieldInsert(label);
    pane.setFieldCurrent(id);
    pane.setFieldType(1);
    pane.setFieldTypeData(address);
  };
  link(QStringLiteral("alpha"), QStringLiteral("/data/a.html"));
  link(QStringLiteral("beta"), QStringLiteral("/data/b.html"));
  QStringList opened;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &f) { opened << f.txtHyperLabel->text(); });
  QTextEdit &edit = *pane.editor();
  QWidget *viewport = edit.viewport();
  const auto gapRect = [&edit](int position) {
    QTextCursor c(edit.document());
    c.setPosition(position);
    return edit.cursorRect(c);
  };
  const int beta = int(QStringLiteral("One alpha").size());
  const QRect lastGap = gapRect(beta + 4);
  const struct {
    const char *where;
    QPoint at;
    QString opens;
  } clicks[] = {
      {"past the line's end", QPoint(lastGap.right() + 200, lastGap.center().y()), QString()},
      {"below the text", QPoint(lastGap.left(), lastGap.bottom() + 200), QString()},
      {"on beta's first character", gapRect(beta).center() + QPoint(1, 0), QStringLiteral("beta")},
      {"on alpha's last character", gapRect(beta).center() - QPoint(2, 0), QStringLiteral("alpha")},
      {"on plain text", gapRect(1).center() + QPoint(1, 0), QString()},
  };
  for (const auto &c : clicks) {
    SCOPED_TRACE(c.where);
    opened.clear();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, c.at);
    EXPECT_EQ(opened, c.opens.isEmpty() ? QStringList() : QStringList{c.opens});
  }
}

// With no browser chosen (the shipped setting) the window says so once: the
// message box gives the activation back to the window, and a second question
// on that activation would keep the user from ever reaching the window.
TEST_F(FieldWindowsTest, AMissingBrowserIsSaidOnceAndNotOnEveryActivation) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  startOnSample(w);
  TextControl &pane = *w.textPane();
  putLinkFieldInto(pane, QStringLiteral("https://example.org/"));
  w.settings.set(421, QString());
  qsizetype before = 0, after = 0;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &f) {
    before = prompts().messages.size();
    for (int i = 0; i < 3; ++i) {
      QEvent activate(QEvent::WindowActivate);
      QApplication::sendEvent(&f, &activate);
    }
    after = prompts().messages.size();
  });
  EXPECT_TRUE(showLinkAt(pane, QPoint(-50, -50)));
  EXPECT_EQ(after - before, 1);
}

// The field windows answer the program's window keys: Ctrl+G opens the
// storage area from the list and the link window, Ctrl+M the file manager
// from all three; in the field editor Ctrl+G is its own menu's.
TEST_F(FieldWindowsTest, TheFieldWindowsAnswerTheProgramsWindowKeys) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  startOnSample(w);
  installProgramSmallWindows();
  installFieldListWiring(w);
  fillFields(*w.textPane());
  w.settings.set(421, writeFile("bin/browser", "#!/bin/sh\n"));
  QStringList ran;
  for (const char *command : {"StorageArea", "RunFileManager"})
    CorpusCommands::shared().provide(QLatin1String(command), [&ran, command] { ran << QLatin1String(command); });
  frmListFields::setRunner([&](frmListFields &f) {
    f.show();
    QApplication::processEvents();
    QTest::keyClick(f.igFields, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(f.igFields, Qt::Key_M, Qt::ControlModifier);
  });
  CorpusCommands::shared().run(QStringLiteral("ListFields"));
  EXPECT_EQ(ran, (QStringList{"StorageArea", "RunFileManager"}));

  ran.clear();
  frmShowFieldContents::setRunner([&](frmShowFieldContents &f) {
    f.show();
    QApplication::processEvents();
    QTest::keyClick(f.txtHyperLink, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(f.txtHyperLink, Qt::Key_M, Qt::ControlModifier);
  });
  Host::current().showFieldContents();
  EXPECT_EQ(ran, (QStringList{"StorageArea", "RunFileManager"}));

  ran.clear();
  frmViewEditField::setRunner([&](frmViewEditField &f) {
    f.show();
    QApplication::processEvents();
    QTest::keyClick(f.txtFieldEntry->editor(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(f.txtFieldEntry->editor(), Qt::Key_M, Qt::ControlModifier);
  });
  Host::current().showSharedWindow(QStringLiteral("FieldEditor"));
  EXPECT_EQ(ran, QStringList{"RunFileManager"});
}

// "&Program for file" of the link window: the program chosen in the
// open-with list is started on the linked file once, not twice.
TEST_F(FieldWindowsTest, ProgramForFileStartsTheChosenProgramOnTheLinkOnce) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  startOnSample(w);
  recordStarts();
  const QString tool = writeFile("bin/viewer", "#!/bin/sh\n");
  QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst", "viewer\r\n" + path("bin").toUtf8() + "\r\n");
  const QString linked = writeFile("notes.txt", "x");
  TextControl &pane = *w.textPane();
  putLinkFieldInto(pane, linked);
  frmOpenFileWith::setRunner([](frmOpenFileWith &o) {
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
    o.mnuLoadFile->trigger();
  });
  frmShowFieldContents::setRunner([](frmShowFieldContents &f) {
    for (QAction *a : f.findChildren<QAction *>())
      if (a->text() == QLatin1String("&Program for file")) {
        a->trigger();
        break;
      }
  });
  EXPECT_TRUE(showLinkAt(pane, QPoint(-50, -50)));
  frmOpenFileWith::setRunner({});
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, tool);
  EXPECT_EQ(started[0].arguments, QStringList{linked});
}

}  // namespace
}  // namespace vh::corpus
