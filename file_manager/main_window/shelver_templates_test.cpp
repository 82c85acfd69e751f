// The templates window of "Load file tem&plate    ( Alt-F8 )" in the file
// manager's form, driven from the main window: a template chosen and
// opened by its type, one started with a chosen program, viewed, added,
// another list opened, the list saved at closing, the window's place.

#include <QAction>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "common/core/overwrite_prompt.h"
#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/templates.h"
#include "common/file_dialogs/templates_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "file_manager/main_window/shelver_templates.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class ShelverTemplatesTest : public ShelverFixture {
 protected:
  void SetUp() override {
    ShelverFixture::SetUp();
    writeFile("texts/letter.tpl", "Dear ...");
    writeFile("texts/my memo.tpl", "Memo");
    writeFile("texts/budget.xls", "sheet");
    writeFile("texts/Letter.head.tpl", "Head");
    list = writeFile("Templates.lst", (";\r\nLetter\r\n" + root + "/letter.tpl\r\n;\r\n" + templateDivider() + "\r\n" +
                                       templateDivider() + "\r\n;\r\nMemo with a blank\r\n" + root +
                                       "/my memo.tpl\r\n;\r\nBudget\r\n" + root + "/budget.xls\r\n;\r\nGone\r\n" + root +
                                       "/gone.tpl\r\n")
                                          .toUtf8());
  }
  void TearDown() override {
    frmTemplates::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmOpenFileWith::setRunner({});
    ShelverFixture::TearDown();
  }
  void startLogging() {
    writeFile("access.log", "");
    ShelverSettings s;
    s.set(line::LogOnlyUpdate, 1);
    s.set(line::LogLoadedFiles, 1);
    s.set(line::AccessLogFile, path("access.log"));
    start({root}, s.serialize());
  }
  void pickerAnswers(const QString &answer) {
    frmGetFileFromTree::setRunner([answer, this](frmGetFileFromTree &p) {
      pickerTitles << Host::current().value(QStringLiteral("PickerTitle")).toString() + " " +
                          Host::current().value(QStringLiteral("PickerPattern")).toString();
      if (answer.isEmpty()) return p.reject();
      const QFileInfo info(answer);
      p.SetTreePath(info.absolutePath());
      p.txtFileName->setText(info.fileName());
      p.Accept();
    });
  }
  // Alt+F8 in the file list with the window driven as given.
  void showTemplates(const std::function<void(frmTemplates &)> &drive) {
    int shown = 0;
    frmTemplates::setRunner([&](frmTemplates &w) {
      ++shown;
      w.show();
      QApplication::setActiveWindow(&w);
      drive(w);
    });
    window->dirListView->setFocus();
    QTest::keyClick(window->dirListView, Qt::Key_F8, Qt::AltModifier);
    QApplication::processEvents();
    frmTemplates::setRunner({});
    EXPECT_EQ(shown, 1);
  }
  static void select(frmTemplates &w, const QString &description) {
    for (int i = 0; i < w.entries.size(); ++i)
      if (w.entries[i].description == description) return w.lstDescription->setCurrentRow(i);
    FAIL() << description.toStdString();
  }
  QString list;
  QStringList pickerTitles;
};

TEST_F(ShelverTemplatesTest, TheMenusAndKeysAreTheFileManagersAndEnterOpensTheTemplateByItsType) {
  start({root});
  showTemplates([&](frmTemplates &w) {
    EXPECT_EQ(w.windowTitle(), list + "  |  5 items");
    const struct {
      const char *caption, *key;
    } items[] = {{"Auto load file", "Ctrl+T"},        {"Select program for file", "Ctrl+L"},
                 {"Information on file", "Ctrl+I"},   {"Open template list", "Ctrl+O"},
                 {"Save template list", "Ctrl+S"},    {"Close window", "Ctrl+Q"},
                 {"View selected file", "Ctrl+W"},    {"Add file to list", "Ctrl+A"},
                 {"Delete file from list", "Shift+Del"}, {"Item up", "Ctrl+U"},
                 {"Item down", "Ctrl+D"},             {"Dividing line", "Ctrl+G"}};
    for (const auto &i : items) {
      QAction *a = w.action(QString::fromLatin1(i.caption));
      ASSERT_NE(a, nullptr) << i.caption;
      EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(i.key))) << i.caption;
    }
    EXPECT_EQ(w.action("Load selected file"), nullptr);
    for (const char *name : {"cmdInsertFile", "cmdLoadFile", "cmdView", "cmdFileOpen", "cmdFileInfo", "cmdAddFile",
                             "cmdFileSave", "cmdExitProg", "cmdDelete", "cmdDivider", "cmdUp", "cmdDown"})
      EXPECT_NE(w.findChild<QPushButton *>(QLatin1String(name)), nullptr) << name;
    // Nothing happens on the divider; Ctrl+Enter chooses as Enter does.
    select(w, templateDivider());
    QTest::keyClick(w.lstDescription, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    select(w, "Letter");
    QTest::keyClick(w.lstDescription, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(viewed, QStringList{root + "/letter.tpl"});
  EXPECT_EQ(Host::current().value("TemplateInsertFlag").toInt(), 0);
  // The chosen template is selected again at the next opening.
  showTemplates([&](frmTemplates &w) {
    EXPECT_EQ(w.lstDescription->currentRow(), 0);
    QTest::keyClick(w.lstDescription, Qt::Key_Escape);
  });
  EXPECT_EQ(viewed.size(), 1);
}

TEST_F(ShelverTemplatesTest, AutoLoadFileChoosesTheTemplate) {
  start({root});
  showTemplates([&](frmTemplates &w) {
    select(w, "Letter");
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
  });
  EXPECT_EQ(viewed, QStringList{root + "/letter.tpl"});
  showTemplates([&](frmTemplates &w) {
    select(w, "Letter");
    w.findChild<QPushButton *>("cmdInsertFile")->click();
  });
  EXPECT_EQ(viewed.size(), 2);
}

TEST_F(ShelverTemplatesTest, AnEntryWithoutAFolderIsChosenBesideItsList) {
  // A list that names its templates without a folder, as one shipped
  // beside the program does.
  const QString other = writeFile("texts/Shipped.lst", QByteArray(";\r\nLetter\r\nletter.tpl\r\n;\r\n"));
  ShelverSettings s;
  s.set(50, other);
  start({root}, s.serialize());
  showTemplates([&](frmTemplates &w) {
    select(w, "Letter");
    QTest::keyClick(w.lstDescription, Qt::Key_Return);
  });
  EXPECT_EQ(viewed, QStringList{root + "/letter.tpl"});
  showTemplates([&](frmTemplates &w) { QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier); });
  EXPECT_EQ(viewed, (QStringList{root + "/letter.tpl", root + "/letter.tpl"}));
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

TEST_F(ShelverTemplatesTest, TheMenuKeysActWhileTheDescriptionBoxHasTheFocus) {
  start({root});
  pickerAnswers(QString());
  showTemplates([&](frmTemplates &w) {
    select(w, "Memo with a blank");
    w.txtDescription->setFocus();
    // Ctrl+A adds a file, not selects the box's text.
    QTest::keyClick(w.txtDescription, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(pickerTitles, QStringList{"Select text template *.tpl"});
    // Shift+Del deletes the entry (after its question), not cuts the text.
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.txtDescription, Qt::Key_Delete, Qt::ShiftModifier);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("Remove the following item?"));
    EXPECT_EQ(w.entries.size(), 4);
    EXPECT_EQ(w.ListAltered, 1);
    w.ListAltered = 0;
    QTest::keyClick(w.txtDescription, Qt::Key_Q, Qt::ControlModifier);
  });
}

TEST_F(ShelverTemplatesTest, ATemplateStartsWithAChosenProgramAsOneArgumentAndIsRecordedAsOpened) {
  startLogging();
  QList<ProgramStart> starts;
  setProgramStarter([&](const ProgramStart &s) {
    starts << s;
    return true;
  });
  int asked = 0;
  int result = 1;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &) {
    ++asked;
    EXPECT_EQ(Host::current().value("OpenWithFile").toString(), root + "/my memo.tpl");
    Host::current().setValue(QStringLiteral("OpenWithCommand"), QStringLiteral("/usr/bin/writer --new"));
    Host::current().DialogResult = result;
  });
  showTemplates([&](frmTemplates &w) {
    select(w, templateDivider());
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(asked, 0);
    select(w, "Memo with a blank");
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(starts.size(), 1);
    // The whole command is the program (no shell splits it); the path is
    // an argument of its own, blank and all.
    EXPECT_EQ(starts[0].program, "/usr/bin/writer --new");
    EXPECT_EQ(starts[0].arguments, QStringList{root + "/my memo.tpl"});
    // An entry with arguments of its own (2) keeps them, the path last.
    result = 2;
    w.findChild<QPushButton *>("cmdLoadFile")->click();
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts[1].program, "/usr/bin/writer");
    EXPECT_EQ(starts[1].arguments, (QStringList{"--new", root + "/my memo.tpl"}));
    // Given up: nothing starts.
    result = 0;
    w.findChild<QPushButton *>("cmdLoadFile")->click();
    EXPECT_EQ(starts.size(), 2);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
  });
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(root + "/my memo.tpl"));
  ASSERT_EQ(window->accessLog.entries.size(), 1);
  EXPECT_TRUE(window->accessLog.entries[0].startsWith(root + "/my memo.tpl | "));
  EXPECT_TRUE(viewed.isEmpty());
}

TEST_F(ShelverTemplatesTest, ViewingGoesByTypeAndAMissingTemplateIsSaid) {
  start({root});
  showTemplates([&](frmTemplates &w) {
    select(w, "Memo with a blank");
    QTest::keyClick(w.lstDescription, Qt::Key_Space);
    EXPECT_EQ(viewed, QStringList{root + "/my memo.tpl"});
    EXPECT_EQ(window->ops.FileOpName, root + "/my memo.tpl");
    // A sheet goes to the program for its type (or the box that says it
    // is not there), not to the editor.
    select(w, "Budget");
    started.clear();
    prompts().messages.clear();
    QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(viewed.size(), 1);
    EXPECT_FALSE(started.isEmpty() && messages().isEmpty());
    EXPECT_EQ(window->ops.FileOpName, root + "/budget.xls");
    select(w, "Gone");
    prompts().messages.clear();
    QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("Cannot locate the following program/file:"));
    EXPECT_TRUE(messages()[0].contains("gone.tpl"));
    prompts().messages.clear();
    w.findChild<QPushButton *>("cmdExitProg")->click();
  });
  EXPECT_EQ(viewed.size(), 1);
}

TEST(ShelverTemplateTypes, TheOfficePagesAndTablesGoByTypeTheRestToTheEditor) {
  for (const char *byType : {"a.PPT", "a.pps", "a.pptx", "a.xls", "a.XLSX", "a.htm", "a.html", "a.xhtml", "a.dbf", "a.pub"})
    EXPECT_TRUE(templateViewedByType(QString::fromLatin1(byType))) << byType;
  for (const char *editor : {"a.tpl", "a.rtf", "a.txt", "a.doc", "htm", "a.htm.bak"})
    EXPECT_FALSE(templateViewedByType(QString::fromLatin1(editor))) << editor;
}

TEST_F(ShelverTemplatesTest, AddedTemplatesAndAnotherListAskBeforeTheAlteredListIsDroppedAndTheListIsWrittenWhole) {
  start({root});
  const QString other = writeFile("other.lst", ("Other\r\n" + root + "/letter.tpl\r\n").toUtf8());
  showTemplates([&](frmTemplates &w) {
    pickerAnswers(root + "/Letter.head.tpl");
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(w.entries.size(), 6);
    EXPECT_EQ(w.entries.last().description, "Letter.head");
    EXPECT_EQ(w.ListAltered, 1);
    // F5 asks about the altered list first; Cancel keeps it.
    pickerAnswers(other);
    prompts().queueAnswer(mb::Cancel);
    QTest::keyClick(w.lstDescription, Qt::Key_F5);
    EXPECT_EQ(w.entries.size(), 6);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Save altered template list before another is opened?"));
    prompts().messages.clear();
    // Yes saves it (the picker proposes the list's own name), then opens the other.
    int picks = 0;
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      const QString answer = picks++ == 0 ? list : other;
      pickerTitles << Host::current().value(QStringLiteral("PickerTitle")).toString() + " " +
                          Host::current().value(QStringLiteral("PickerPattern")).toString();
      const QFileInfo info(answer);
      p.SetTreePath(info.absolutePath());
      p.txtFileName->setText(info.fileName());
      p.Accept();
    });
    int overwrites = 0;
    frmAskOverwrite::setRunner([&](frmAskOverwrite &q) {
      ++overwrites;
      q.cmdYes->click();
    });
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.lstDescription, Qt::Key_F5);
    frmAskOverwrite::setRunner({});
    EXPECT_EQ(overwrites, 1) << "the picker asks before it replaces the list";
    EXPECT_EQ(prompts().messages.size(), 1);
    ASSERT_EQ(w.entries.size(), 1);
    EXPECT_EQ(w.entries[0].description, "Other");
    EXPECT_EQ(w.windowTitle(), other + "  |  1 items");
    prompts().messages.clear();
    w.AddDivider();
    // Closing asks; No leaves the other list as it was.
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.lstDescription, Qt::Key_Escape);
  });
  EXPECT_EQ(pickerTitles.value(0), "Select text template *.tpl");
  EXPECT_EQ(pickerTitles.value(1), "Save template list to disk *.lst;*.txt;*.asc");
  EXPECT_EQ(pickerTitles.value(2), "Select list of templates *.lst;*.txt;*.asc");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Save altered template list before exiting?"));
  EXPECT_EQ(window->settings.text(50), other);
  EXPECT_EQ(readFile("other.lst"), ("Other\r\n" + root + "/letter.tpl\r\n").toUtf8());
  // The first list was written whole with the added template.
  QList<TemplateEntry> back;
  ASSERT_TRUE(readTemplateList(list, back));
  ASSERT_EQ(back.size(), 6);
  EXPECT_EQ(back.last().description, "Letter.head");
  EXPECT_EQ(back.last().path, root + "/Letter.head.tpl");
  EXPECT_TRUE(back[1].isDivider());
}

TEST_F(ShelverTemplatesTest, APlaceSavedBeyondTheScreenComesBackInsideIt) {
  ShelverSettings s;
  s.set(529, 900000);
  s.set(530, 900000);
  s.set(531, 9000);
  s.set(532, 6000);
  start({root}, s.serialize());
  TwipsRect area;
  showTemplates([&](frmTemplates &w) {
    area = *workAreaOf(&w);
    const TwipsRect at = placementOf(&w);
    EXPECT_LE(at.left, area.left + area.width - kWindowMargin);
    EXPECT_LE(at.top, area.top + area.height - kWindowMargin);
    w.move(w.pos() - QPoint(10, 10));
    w.findChild<QPushButton *>("cmdExitProg")->click();
  });
  // Kept for the next run in lines 529 to 532.
  EXPECT_GT(window->settings.number(531), 0);
  EXPECT_LT(window->settings.number(530), 900000);
  EXPECT_LT(window->settings.number(529), 900000);
}

}  // namespace
}  // namespace vh::shelver
