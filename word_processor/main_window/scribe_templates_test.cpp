// The template list reached from VH_Scribe's Edit menu ("T&emplate").

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/templates_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/ansi.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeTemplatesTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmTemplates::setRunner(nullptr);
    frmDrafts::setRunner(nullptr);
    setListFileChooser({});
    setProgramStarter({});
    setUrlOpener({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeTemplatesTest, ATemplateIsInsertedIntoTheTextOrOpenedAsADocument) {
  const QString letter = writeFile("letter.txt", "Dear friend,");
  writeFile("Templates.lst", ";\r\nLetter\r\n" + letter.toUtf8() + "\r\n;\r\n");
  start(writeFile("text.txt", "P.S."));
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  SlotOf(active())->Altered = 0;
  frmTemplates::setRunner([](frmTemplates &w) {
    w.lstDescription->setCurrentRow(0);
    w.action("Insert file into text")->trigger();  // Ctrl+T
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Template")));
  EXPECT_TRUE(t->text().startsWith("Dear friend,")) << t->text().toStdString();
  EXPECT_EQ(SlotOf(active())->Altered, -1);

  const int before = openWindows();
  frmTemplates::setRunner([](frmTemplates &w) { w.action("Load selected file")->trigger(); });  // Ctrl+L
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Template")));
  EXPECT_EQ(openWindows(), before + 1);
  ASSERT_TRUE(active());
  EXPECT_EQ(active()->caption(), letter);
  EXPECT_EQ(SlotOf(active())->Altered, -1);
}

// A list kept from Windows names its templates "C:\\folder\\file": they are
// found through the drive table, as every list of the suite finds its files.
TEST_F(ScribeTemplatesTest, ATemplateNamedTheWindowsWayIsOpenedFromTheList) {
  const QString letter = writeFile("Brief f\u00fcr M\u00fcller.txt", "Sehr geehrte Frau M\u00fcller,");
  ASSERT_TRUE(letter.startsWith(QLatin1Char('/')));
  const QString windowsForm = QStringLiteral("C:") + QString(letter).replace(QLatin1Char('/'), QLatin1Char('\\'));
  writeFile("Templates.lst", toAnsi(";\r\nBrief\r\n" + windowsForm + "\r\n;\r\n"));
  start(writeFile("text.txt", "P.S."));
  const int before = openWindows();
  prompts().clear();
  frmTemplates::setRunner([](frmTemplates &w) {
    w.lstDescription->setCurrentRow(0);
    QTest::keyClick(w.lstDescription, Qt::Key_Return);
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Template")));
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(openWindows(), before + 1);
  ASSERT_TRUE(active());
  EXPECT_EQ(active()->caption(), letter);
}

// A settings file kept from Windows names the list itself that way.
TEST_F(ScribeTemplatesTest, ATemplateListNamedTheWindowsWayIsRead) {
  QDir(folder()).mkdir(QStringLiteral("Vorlagen"));
  const QString list = writeFile("Vorlagen/Liste.lst", toAnsi(QStringLiteral(";\r\nBrief\r\n") + path("letter.txt") +
                                                                  QStringLiteral("\r\n;\r\n")));
  start(writeFile("text.txt", "P.S."));
  host->keepValue(QStringLiteral("TemplateListPath"),
                  QString(QStringLiteral("C:") + QString(list).replace(QLatin1Char('/'), QLatin1Char('\\'))));
  prompts().clear();
  QStringList shown;
  frmTemplates::setRunner([&](frmTemplates &w) {
    for (int i = 0; i < w.lstDescription->count(); ++i) shown << w.lstDescription->item(i)->text();
    w.action("Close window")->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Template")));
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(shown, QStringList{QStringLiteral("Brief")});
}

// "&Add file to list" and "&Save template list" ask in the tree file picker,
// whose title says what is asked for.
TEST_F(ScribeTemplatesTest, AddingAndSavingAskInTheTreePickerWithTheirTitles) {
  const QString letter = writeFile("letter.txt", "Dear friend,");
  writeFile("Templates.lst", ";\r\nOld\r\n" + letter.toUtf8() + "\r\n;\r\n");
  start(writeFile("text.txt", "P.S."));
  struct Asked {
    QString title, pattern, start;
    bool save;
  };
  QList<Asked> asked;
  const QString memo = writeFile("memo.rtf", "{\\rtf1 memo}");
  setListFileChooser([&](QWidget *, const QString &title, const QString &pattern, const QString &from, bool save) {
    asked.append({title, pattern, from, save});
    return save ? path("Templates.lst") : memo;
  });
  frmTemplates::setRunner([](frmTemplates &w) {
    w.action("Add file to list")->trigger();      // Ctrl+A
    w.action("Save template list")->trigger();    // Ctrl+S
    w.action("Close window")->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Template")));
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0].title, "Select text template");
  EXPECT_EQ(asked[0].pattern, "*.*");
  EXPECT_FALSE(asked[0].save);
  EXPECT_EQ(asked[1].title, "Save template list to disk");
  EXPECT_EQ(asked[1].pattern, "*.lst;*.cfl;*.txt;*.asc");
  EXPECT_EQ(asked[1].start, path("Templates.lst"));
  EXPECT_TRUE(asked[1].save);
  EXPECT_TRUE(readFile("Templates.lst").contains(QByteArray(QByteArray("\r\nmemo\r\n") + memo.toUtf8() + "\r\n")));
}

TEST_F(ScribeTemplatesTest, TheTemplatesWindowOpensWhereItWasLeftByTheSettingsFile) {
  writeFile("Templates.lst", ";\r\nLetter\r\n" + writeFile("letter.txt", "x").toUtf8() + "\r\n;\r\n");
  start(writeFile("text.txt", "P.S."));
  TwipsRect left;
  frmTemplates::setRunner([&](frmTemplates &w) {
    w.show();
    applyPlacement(&w, {1500, 1200, 9000, 6000});
    QApplication::processEvents();
    left = placementOf(&w);
    w.action("Close window")->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Template")));
  // Lines 611 to 614: top, left, width, height.
  EXPECT_EQ(G().settings.number(611), left.top);
  EXPECT_EQ(G().settings.number(612), left.left);
  EXPECT_EQ(G().settings.number(613), left.width);
  EXPECT_EQ(G().settings.number(614), left.height);
  TwipsRect reopened;
  frmTemplates::setRunner([&](frmTemplates &w) {
    w.show();
    QApplication::processEvents();
    reopened = placementOf(&w);
    w.action("Close window")->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Template")));
  EXPECT_EQ(reopened.width, left.width);
  EXPECT_EQ(reopened.height, left.height);
}

TEST_F(ScribeTemplatesTest, TheDraftsOfTheBackupFolderFromTheFileMenu) {
  QDir(folder()).mkdir("backup");
  writeFile("backup/Draft_(2026-03-02)_01.rtf", "{\\rtf1\\ansi kept draft\\par}");
  start(writeFile("text.txt", "x"));
  host->keepValue("BackupFolder", path("backup"));
  QString shown;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    shown = w.TXTextControl1->text();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Drafts")));
  EXPECT_TRUE(shown.startsWith("kept draft")) << shown.toStdString();
}

TEST_F(ScribeTemplatesTest, SaveDraftKeepsTheActiveTextAndEditDraftOpensItAsADocument) {
  QDir(folder()).mkdir("backup");
  start(writeFile("text.txt", "words of the text"));
  host->keepValue("BackupFolder", path("backup"));
  const int before = openWindows();
  QString saved;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    w.cmdSaveDraft->click();
    saved = w.SelectedDraftPath();
    w.cmdEditDraft->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Drafts")));
  ASSERT_TRUE(QFile::exists(saved)) << saved.toStdString();
  EXPECT_TRUE(QFileInfo(saved).fileName().startsWith("Draft_("));
  EXPECT_EQ(openWindows(), before + 1);
  ASSERT_TRUE(active());
  EXPECT_TRUE(active()->TXTextControl1->text().startsWith("words of the text"));
}

// "&Small explorer" opens the backup folder in the small explorer; X or F9
// held with Ctrl+Shift or with Alt open the text's own folder.
TEST_F(ScribeTemplatesTest, TheDraftsWindowsExplorerButtonAndKeys) {
  QDir(folder()).mkdir("backup");
  QDir(folder()).mkdir("texts");
  writeFile("backup/Draft_(2026-03-02)_01.rtf", "{\\rtf1\\ansi kept draft\\par}");
  start(writeFile("texts/text.txt", "x"));
  host->keepValue("BackupFolder", path("backup"));
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program + QLatin1Char(' ') + s.arguments.join(QLatin1Char(' '));
    return true;
  });
  QStringList opened;
  setUrlOpener([&](const QUrl &url) {
    opened << url.toLocalFile();
    return true;
  });
  QString caption;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    caption = w.cmdYourProg->text();
    w.cmdYourProg->click();
    QTest::keyClick(w.File1, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(w.File1, Qt::Key_F9, Qt::AltModifier);
    QTest::keyClick(w.File1, Qt::Key_X, Qt::ControlModifier);  // not an explorer key
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Drafts")));
  EXPECT_EQ(caption, QStringLiteral("&Small explorer"));
  const QString said = prompts().messages.isEmpty() ? QString() : prompts().messages[0].text;
  EXPECT_TRUE(started.join(' ').contains(path("backup")) || said.contains(QStringLiteral("Small")))
      << started.join(' ').toStdString() << said.toStdString();
  ASSERT_EQ(opened.size(), 2) << opened.join(' ').toStdString();
  for (const QString &f : opened) EXPECT_EQ(QDir(f).absolutePath(), QDir(path("texts")).absolutePath());
}

}  // namespace
}  // namespace vh::scribe
