// VH_Shelver's way into the suite's shared windows: the spell check of the
// secondary text window from its start dialog to its statistics, the print
// preview of "&Print text" paged and printed to a PDF file, the find and
// replace of the text editor window, and the right button's "Text" menu.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include "common/core/click_options.h"
#include "common/format_dialogs/print_preview_window.h"
#include "common/format_dialogs/spell_check_windows.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/document_structure_window.h"
#include "common/text_windows/find_replace_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_window_print.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

const char kNotAvailableText[] = "This option is not available in the Varnholt suite.";

class ShelverSharedWindowsTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    writeFile("texts/letter.rtf", "{\\rtf1\\ansi We recieve teh letters.\\par}");
    writeFile("texts/notes.txt", "one two one\r\n");
  }
  void SetUp() override {
    ShelverFixture::SetUp();
    setSaveNoticePause(0);
    setClosingBoxRunner([](QWidget *) {
      Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::NoSave);
    });
  }
  void TearDown() override {
    setClosingBoxRunner({});
    setSaveNoticePause(500);
    frmStartSpellCheck::setRunner({});
    frmSpellCheck::setRunner({});
    frmSpellCheckStats::setRunner({});
    frmPrintPreview::setRunner({});
    frmFindReplace::setRunner({});
    frmClickOptions::setRunner({});
    setPrintDialogRunner({});
    ShelverFixture::TearDown();
  }
  void viewFile(const QString &name) {
    window->dirListView->setFocus();
    window->selectNames({name});
    window->action("&View file    ( SpaceBar )")->trigger();
  }
  static QAction *actionNamed(QWidget &w, const QString &caption) {
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == caption) return a;
    return nullptr;
  }
};

TEST_F(ShelverSharedWindowsTest, TheTextWindowsSpellCheckerRunsFromItsStartDialogToItsStatistics) {
  start({root});
  QStringList statistics;
  QString clipped, textAfter;
  bool proposedEntireText = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.show();
    QApplication::processEvents();
    frmStartSpellCheck::setRunner([&](frmStartSpellCheck &s) {
      EXPECT_EQ(s.windowTitle(), "Parameters for spell checking");
      proposedEntireText = s.optEntireText->isChecked();
      s.optAmerican->setChecked(true);
      s.cmdStart->click();
    });
    frmSpellCheck::setRunner([&](frmSpellCheck &c) {
      EXPECT_EQ(c.currentWord(), "recieve");
      c.txtReplacement->setText("receive");
      c.cmdReplace->click();
      EXPECT_EQ(c.currentWord(), "teh");
      c.cmdIgnore->click();
    });
    frmSpellCheckStats::setRunner([&](frmSpellCheckStats &st) {
      EXPECT_EQ(st.windowTitle(), "Statistics on spell checking");
      for (QLabel *l : {st.lblCaption, st.lblFolder, st.lblCharacters, st.lblWords, st.lblMisspellings,
                        st.lblReplacements})
        statistics << l->text();
      st.cmdClip->click();
      clipped = QApplication::clipboard()->text();
      st.cmdOK->click();
    });
    QAction *spell = actionNamed(w, "Spell chec&ker");
    ASSERT_NE(spell, nullptr);
    spell->trigger();
    textAfter = w.ThisTextCtrl->text();
    w.ThisTextCtrl->setDataChanged(false);
    w.TextAltered = false;
    w.close();
  });
  viewFile("letter.rtf");
  frm_RTF_HTM::setRunner({});
  EXPECT_TRUE(proposedEntireText) << "nothing was selected";
  EXPECT_TRUE(textAfter.startsWith("We receive teh letters."));
  ASSERT_EQ(statistics.size(), 6);
  EXPECT_EQ(statistics[0], "letter.rtf");
  EXPECT_EQ(statistics[1], root);
  EXPECT_EQ(statistics.mid(3), QStringList({"4", "2", "1"}));
  EXPECT_EQ(clipped, "\r\nFile: letter.rtf\r\nFolder: " + root + "\r\n\r\nWords: 4\r\nChars.: " + statistics[2] +
                         "\r\n\r\nMispellings: 2\r\nReplacements: 1\r\n");
  EXPECT_EQ(Host::current().keptValue("SpellAmericanEnglish").toInt(), 1) << "the dictionary choice is kept";
}

TEST_F(ShelverSharedWindowsTest, PrintTextPreviewsThePagesAndPrintsTheChosenOnesToAPdfFile) {
  QString long_text;
  for (int i = 0; i < 400; ++i) long_text += QStringLiteral("Line %1 of the long letter.\\par ").arg(i);
  writeFile("texts/long.rtf", ("{\\rtf1\\ansi " + long_text + "}").toUtf8());
  start({root});
  const QString pdf = path("printed.pdf");
  int pages = 0;
  QStringList shownPages;
  bool drew = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.show();
    QApplication::processEvents();
    frmPrintPreview::setRunner([&](frmPrintPreview &p) {
      p.show();
      QApplication::processEvents();
      pages = p.pageCount();
      shownPages << p.lblPage->text();
      EXPECT_FALSE(p.btnPrevious->isEnabled());
      p.btnNext->click();
      shownPages << p.lblPage->text();
      p.btnNext->setFocus();
      QTest::keyClick(p.btnNext, Qt::Key_PageDown);
      shownPages << p.lblPage->text();
      QTest::keyClick(p.btnNext, Qt::Key_PageUp);
      shownPages << p.lblPage->text();
      p.picPage1->repaint();
      drew = p.picPage1->drewPage;
      p.cboPagesInText->setCurrentIndex(pages - 1);
      p.cboPagesInText->activated(pages - 1);
      EXPECT_FALSE(p.btnNext->isEnabled()) << "the last page";
      setPrintDialogRunner([&](QPrinter &printer, int all, PrintRange &range) {
        EXPECT_EQ(all, pages);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        range = {2, 3, 1};
        return true;
      });
      p.mnuPrint->trigger();
      EXPECT_EQ(p.page(), pages) << "printing leaves the preview on its page";
      p.close();
    });
    QAction *print = actionNamed(w, "&Print text");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->shortcut(), QKeySequence("Ctrl+P"));
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_P, Qt::ControlModifier);
    w.close();
  });
  viewFile("long.rtf");
  frm_RTF_HTM::setRunner({});
  ASSERT_GE(pages, 3);
  EXPECT_EQ(shownPages, QStringList({QString("Page 1 of %1").arg(pages), QString("Page 2 of %1").arg(pages),
                                     QString("Page 3 of %1").arg(pages), QString("Page 2 of %1").arg(pages)}));
  EXPECT_TRUE(drew) << "the page box drew the page";
  QFile printed(pdf);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  const QByteArray bytes = printed.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2)
      << "pages 2 and 3 only";
}

TEST_F(ShelverSharedWindowsTest, TheTextWindowsStructureShowsItsHeadingsAndSelectsTheChosenOne) {
  start({root});
  text_editor::frm_RTF_ASC::setOpenedHook({});
  window->dirListView->setFocus();
  window->selectNames({"notes.txt"});
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  QApplication::processEvents();
  text_editor::frm_RTF_ASC *editor = text_editor::frm_RTF_ASC::loaded();
  ASSERT_NE(editor, nullptr);
  const QString S = QStringLiteral("\u00A7");
  TextControl &t = *editor->ThisTextCtrl;
  t.setText(S + "1Harbour\r\nquay\r\n" + S + "2Boats\r\n" + S + "1Town");
  t.setSelStart(2);
  QStringList tree;
  frmDocStruct::setRunner([&](frmDocStruct &d) {
    d.show();
    QApplication::processEvents();
    for (int n = 1; n <= d.outline.size(); ++n) tree << d.outline.text(n);
    d.outline.select(3);
    QTest::keyClick(d.treeEntries, Qt::Key_F12);
  });
  // The window's own "&Structure" key.
  QApplication::setActiveWindow(editor);
  t.editor()->setFocus();
  QTest::keyClick(t.editor(), Qt::Key_F7, Qt::ControlModifier);
  frmDocStruct::setRunner({});
  EXPECT_EQ(tree, QStringList({"Harbour", "Boats", "Town"}));
  EXPECT_EQ(t.selText(), "Town");
  EXPECT_FALSE(prompts().messages.size() > 0 && prompts().messages.last().text.contains("not available"));
  editor->ThisTextCtrl->setDataChanged(false);
  editor->close();
}

TEST_F(ShelverSharedWindowsTest, TheTextEditorsMenusReachFindAndReplaceAndItsRightButtonMenu) {
  start({root});
  text_editor::frm_RTF_ASC::setOpenedHook({});
  window->dirListView->setFocus();
  window->selectNames({"notes.txt"});
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  QApplication::processEvents();
  text_editor::frm_RTF_ASC *editor = text_editor::frm_RTF_ASC::loaded();
  ASSERT_NE(editor, nullptr);
  // Ctrl+R: the find-and-replace dialog on the text box, replace all.
  editor->ThisTextCtrl->setSelStart(0);
  editor->ThisTextCtrl->setSelLength(3);
  QString preset;
  frmFindReplace::setRunner([&](frmFindReplace &d) {
    preset = d.Text1->text();
    d.Text2->setText("1");
    d.cmdFindButton->click();
    d.cmdReplaceAllButton->click();
  });
  prompts().queueAnswer(mb::Yes);  // replace all
  prompts().queueAnswer(mb::Yes);  // "2 replacements made."
  prompts().queueAnswer(mb::No);   // stays where the replacing ended
  QTest::keyClick(editor->ThisTextCtrl->editor(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(preset, "one") << editor->ThisTextCtrl->text().toStdString();
  EXPECT_TRUE(editor->ThisTextCtrl->text().startsWith("1 two 1"));
  EXPECT_TRUE(editor->hasChanges());
  // The right button: "Copy/move text", "Select all   ( Ctrl-A )".
  QString menuName;
  frmClickOptions::setRunner([&](QMenu &menu) -> QAction * {
    menuName = menu.objectName();
    return frmClickOptions::findItem(menu, "Select all   ( Ctrl-A )");
  });
  editor->ThisTextCtrl->setSelLength(0);
  QTest::mousePress(editor->ThisTextCtrl->editor()->viewport(), Qt::RightButton);
  EXPECT_EQ(menuName, "MnuEditor");
  EXPECT_EQ(editor->ClickChoice, 8);
  EXPECT_EQ(editor->ThisTextCtrl->selLength(), editor->ThisTextCtrl->text().size());
  // Closed without a choice: nothing happens.
  frmClickOptions::setRunner([](QMenu &) -> QAction * { return nullptr; });
  editor->ThisTextCtrl->setSelLength(0);
  QTest::mousePress(editor->ThisTextCtrl->editor()->viewport(), Qt::RightButton);
  EXPECT_EQ(editor->ClickChoice, 0);
  EXPECT_EQ(editor->ThisTextCtrl->selLength(), 0);
  editor->cmdExitProg->click();
  QApplication::processEvents();
}

TEST_F(ShelverSharedWindowsTest, TheRightButtonInTheTextWindowPopsTheTextMenuAndRunsTheWindowsCommands) {
  start({root});
  QStringList menus;
  QString textAfterCut, clipped, textAfterUndo;
  bool alteredAfterCut = false, selectedAll = false;
  int dismissed = -1;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.show();
    QApplication::processEvents();
    QWidget *viewport = w.ThisTextCtrl->editor()->viewport();
    const auto choose = [&](const char *caption) {
      frmClickOptions::setRunner([&, caption](QMenu &menu) -> QAction * {
        menus << menu.objectName();
        return caption ? frmClickOptions::findItem(menu, QString::fromLatin1(caption)) : nullptr;
      });
      QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(10, 10));
      QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(10, 10));
      QApplication::processEvents();
    };
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(0);
    choose(nullptr);
    dismissed = frmClickOptions::ClickChoice;
    const bool unchangedAfterDismiss = !w.isAltered() && w.ThisTextCtrl->selLength() == 0;
    EXPECT_TRUE(unchangedAfterDismiss);
    choose("Select all   ( Ctrl-A )");
    selectedAll = w.ThisTextCtrl->selLength() > 0 && w.ThisTextCtrl->selLength() >= w.ThisTextCtrl->text().size() - 2;
    choose("Cut text   ( Ctrl-X )");
    textAfterCut = w.ThisTextCtrl->text();
    clipped = QApplication::clipboard()->text();
    alteredAfterCut = w.isAltered();
    choose("Undo last step   ( Ctrl-Z )");
    textAfterUndo = w.ThisTextCtrl->text();
    w.ThisTextCtrl->setDataChanged(false);
    w.TextAltered = false;
    choose("Exit text editor   ( Alt-F4 )");
  });
  viewFile("letter.rtf");
  frm_RTF_HTM::setRunner({});
  EXPECT_EQ(menus, QStringList({"MnuEditor", "MnuEditor", "MnuEditor", "MnuEditor", "MnuEditor"}));
  EXPECT_EQ(dismissed, 0);
  EXPECT_TRUE(selectedAll);
  EXPECT_TRUE(textAfterCut.trimmed().isEmpty()) << textAfterCut.toStdString();
  EXPECT_TRUE(clipped.startsWith("We recieve teh letters.")) << clipped.toStdString();
  EXPECT_TRUE(alteredAfterCut);
  EXPECT_TRUE(textAfterUndo.startsWith("We recieve teh letters.")) << textAfterUndo.toStdString();
  EXPECT_EQ(frmClickOptions::ClickChoice, 15);
}

TEST_F(ShelverSharedWindowsTest, TheFolderAndListMenusCarryTheirNumbersAndSubmenus) {
  start({root});
  window->settings.lines().setValue(line::MenuFontName, QStringLiteral("DejaVu Serif"));
  std::unique_ptr<QMenu> dirs = window->folderPopup(), list = window->listPopup();
  EXPECT_EQ(dirs->font().family(), "DejaVu Serif") << "the user's menu font";
  EXPECT_EQ(dirs->objectName(), "mnuDirs");
  EXPECT_EQ(list->objectName(), "MnuList");
  struct Case {
    QMenu *menu;
    const char *caption;
    int number;
  };
  const Case cases[] = {{dirs.get(), "Remove USB drive", 1},   {dirs.get(), "Si&ze of tree branch", 8},
                        {dirs.get(), "&Folder operations", 133}, {list.get(), "&Open file with ...", 1},
                        {list.get(), "Rename &Unicode file", 100}, {list.get(), "Build composite file", 122}};
  for (const Case &c : cases) {
    QAction *a = frmClickOptions::findItem(*c.menu, QString::fromLatin1(c.caption));
    ASSERT_NE(a, nullptr) << c.caption;
    EXPECT_EQ(a->data().toInt(), c.number) << c.caption;
  }
  // "&New file", number 14, is the main window's "&New file via edit": the
  // internal editor on a new text, without the not-available text.
  prompts().clear();
  frmClickOptions::findItem(*list, "&New file")->trigger();
  EXPECT_EQ(frmClickOptions::ClickChoice, 14);
  EXPECT_TRUE(prompts().messages.isEmpty());
  frm_RTF_HTM *editor = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *e = qobject_cast<frm_RTF_HTM *>(w); e && e->isVisible()) editor = e;
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->FilePath, "Untitled.rtf");
  editor->close();
}

}  // namespace
}  // namespace vh::shelver
