// VH_Pagewright's template list ("Load a tem&plate", Alt+F8) and the
// directory lister of the list of loaded texts, driven through the
// program's own commands.

#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

#include "common/core/launcher.h"
#include "common/core/load_list_window.h"
#include "common/file_dialogs/templates.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/not_a_file.h"
#include "common/file_dialogs/templates_window.h"
#include "common/format_dialogs/plain_text_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {

class PagewrightTemplatesTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    writeSettings();
    start();
    writeFile(QStringLiteral("one.htm"), "<P>one</P>");
    writeFile(QStringLiteral("two.htm"), "<P>two</P>");
    list = writeFile(QStringLiteral("NET_TMPL.LST"), "; my templates\r\nFirst page\r\none.htm\r\n;\r\nSecond page\r\n" +
                                                          path(QStringLiteral("two.htm")).toUtf8() + "\r\n");
    G().settings.setValue(line::TemplateList, list);
    G().settings.setValue(line::UseWindowsDialogs, 1);
    Host::current().setValue(QStringLiteral("TemplateListPath"), QVariant());
    prompts().clear();
  }
  void TearDown() override {
    frmTemplates::setRunner({});
    PagewrightTest::TearDown();
  }
  QString lastMessage() { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; }
  QString list;
};

TEST_F(PagewrightTemplatesTest, LoadSelectedFileOpensTheTemplateInANewDocument) {
  QString caption;
  QStringList files;
  frmTemplates::setRunner([&](frmTemplates &w) {
    caption = w.windowTitle();
    for (int i = 0; i < w.lstFiles->count(); ++i) files << w.lstFiles->item(i)->text();
    EXPECT_FALSE(w.menuBar);
    w.lstDescription->setCurrentRow(1);
    w.cmdOk->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));  // Alt+F8
  EXPECT_EQ(caption, list + QStringLiteral("  |  2 items"));
  EXPECT_EQ(files, QStringList({QStringLiteral("one.htm"), QStringLiteral("two.htm")}));
  ASSERT_EQ(openWindows(), 1);  // the empty untitled window gave way
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(path(QStringLiteral("two.htm"))));
  EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<P>two</P>"));
  EXPECT_EQ(G().settings.number(line::TemplateInsertOption), 0);
  // The next opening selects the template picked last; a template named
  // without a folder lies beside its list.
  int selected = -1;
  frmTemplates::setRunner([&](frmTemplates &w) {
    selected = w.lstDescription->currentRow();
    w.lstDescription->setCurrentRow(0);
    QTest::keyClick(w.lstDescription, Qt::Key_Return);
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(path(QStringLiteral("one.htm"))));
}

// "&View selected file" (Space in the list) shows the template in the
// program's own viewer: a page as its code, rich text formatted.
TEST_F(PagewrightTemplatesTest, ViewSelectedFileShowsTheTemplateInTheViewer) {
  writeFile(QStringLiteral("letter.rtf"), "{\\rtf1\\ansi letter}");
  list = writeFile(QStringLiteral("NET_TMPL.LST"), "First page\r\none.htm\r\nLetter\r\nletter.rtf\r\n");
  QStringList viewed;
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) { viewed << QStringLiteral("plain:") + w.ThisTextCtrl->toPlainText(); });
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &) {
    viewed << QStringLiteral("formatted:") + QFileInfo(Host::current().value(QStringLiteral("TextWindowFile")).toString()).fileName();
  });
  frmTemplates::setRunner([](frmTemplates &w) {
    w.lstDescription->setCurrentRow(0);
    QTest::keyClick(w.lstDescription, Qt::Key_Space);
    w.lstDescription->setCurrentRow(1);
    w.cmdViewFile->click();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));  // Alt+F8
  frm_RTF_ASC::setRunner({});
  frm_RTF_HTM::setRunner({});
  EXPECT_EQ(viewed, QStringList({QStringLiteral("plain:<P>one</P>"), QStringLiteral("formatted:letter.rtf")}));
  EXPECT_TRUE(prompts().messages.isEmpty()) << lastMessage().toStdString();
  EXPECT_EQ(openWindows(), 1);
}

TEST_F(PagewrightTemplatesTest, InsertFileIntoCurrentTextPutsTheTemplateAtTheCaret) {
  active()->rtfText->setText(QStringLiteral("<BODY></BODY>"));
  active()->rtfText->setSelStart(6);
  frmTemplates::setRunner([&](frmTemplates &w) {
    w.lstDescription->setCurrentRow(0);
    w.cmdInsert->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<BODY><P>one</P></BODY>"));
  EXPECT_EQ(G().settings.number(line::TemplateInsertOption), 1);
}

TEST_F(PagewrightTemplatesTest, CancelAndCtrlEnterCloseWithoutATemplate) {
  for (const bool ctrlEnter : {false, true}) {
    frmTemplates::setRunner([&](frmTemplates &w) {
      if (ctrlEnter) QTest::keyClick(w.lstDescription, Qt::Key_Return, Qt::ControlModifier);
      else w.cmdCancel->click();
    });
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));
    EXPECT_EQ(openWindows(), 1);
    EXPECT_TRUE(active()->Caption().startsWith(QStringLiteral("Untitled")));
    EXPECT_TRUE(prompts().messages.isEmpty()) << lastMessage().toStdString();
  }
}

TEST_F(PagewrightTemplatesTest, EditsAreRefusedWhereTheListWouldReadThemBackShiftedAndSavedWhole) {
  const QString saved = path(QStringLiteral("saved.lst"));
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    if (r.kind == FileDialogRequest::Save) return saved;
    return std::nullopt;  // "Get &file" cancelled
  });
  frmTemplates::setRunner([&](frmTemplates &w) {
    w.lstDescription->setCurrentRow(0);
    for (const QString &bad : {QStringLiteral(";hidden"), QString()}) {
      prompts().clear();
      w.txtDescription->setText(bad);
      w.cmdCopyAlteredText->click();
      EXPECT_EQ(prompts().messages.size(), 1) << bad.toStdString();
      EXPECT_EQ(w.entries[0].description, QStringLiteral("First page"));
    }
    EXPECT_EQ(w.ListAltered, 0);
    w.txtDescription->setText(QStringLiteral("Front page"));
    QTest::keyClick(w.txtDescription, Qt::Key_Return);  // Enter = "C&opy text to list"
    EXPECT_EQ(w.lstDescription->item(0)->text(), QStringLiteral("Front page"));
    w.cmdGetFile->click();
    EXPECT_EQ(w.entries.size(), 2);
    // Delete answered No keeps the entry; the closing question comes all the same.
    prompts().queueAnswer(mb::No);
    w.lstDescription->setCurrentRow(1);
    QTest::keyClick(w.lstDescription, Qt::Key_Delete);
    EXPECT_EQ(w.entries.size(), 2);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.lstDescription, Qt::Key_Escape);
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Save altered template list before exiting?")));
  QList<TemplateEntry> back;
  ASSERT_TRUE(readTemplateList(saved, back));
  ASSERT_EQ(back.size(), 2);
  EXPECT_EQ(back[0].description, QStringLiteral("Front page"));
  EXPECT_EQ(back[0].path, QStringLiteral("one.htm"));
  EXPECT_EQ(back[1].description, QStringLiteral("Second page"));
  EXPECT_EQ(G().settings.text(line::TemplateList), saved);
}

TEST_F(PagewrightTemplatesTest, GetFileNamesTheEntryAfterTheFileNotItsFolder) {
  QDir().mkpath(path(QStringLiteral("my.folder")));
  const QString readme = writeFile(QStringLiteral("my.folder/readme"), "text");
  QString title, filter;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    title = r.title;
    filter = r.filters.value(0);
    return readme;
  });
  frmTemplates::setRunner([&](frmTemplates &w) {
    w.cmdGetFile->click();
    ASSERT_EQ(w.entries.size(), 3);
    EXPECT_EQ(w.entries[2].description, QStringLiteral("readme"));
    EXPECT_EQ(w.lstFiles->item(2)->text(), QStringLiteral("readme"));
    w.ListAltered = 0;
    w.cmdCancel->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));
  EXPECT_EQ(title, QStringLiteral("Select text template"));
  EXPECT_TRUE(filter.startsWith(QStringLiteral("RTF Format"))) << filter.toStdString();
}

TEST_F(PagewrightTemplatesTest, GetTemplateListReadsTheListTheProgramsDialogChose) {
  const QString other =
      writeFile(QStringLiteral("other.lst"), "Other\r\n" + path(QStringLiteral("one.htm")).toUtf8() + "\r\n");
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return other; });
  QStringList shown;
  frmTemplates::setRunner([&](frmTemplates &w) {
    QTest::keyClick(w.lstDescription, Qt::Key_F5);
    for (int i = 0; i < w.lstDescription->count(); ++i) shown << w.lstDescription->item(i)->text();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));
  EXPECT_EQ(shown, QStringList{QStringLiteral("Other")});
  EXPECT_EQ(G().settings.text(line::TemplateList), QDir::toNativeSeparators(other));
}

TEST_F(PagewrightTemplatesTest, AMissingListIsNamedAndAMissingTemplateOpensNothing) {
  G().settings.setValue(line::TemplateList, path(QStringLiteral("none.lst")));
  frmTemplates::setRunner([](frmTemplates &w) {
    EXPECT_EQ(w.lstDescription->count(), 0);
    w.cmdCancel->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("none.lst"))) << lastMessage().toStdString();
  G().settings.setValue(line::TemplateList, list);
  QFile::remove(path(QStringLiteral("two.htm")));
  prompts().clear();
  frmTemplates::setRunner([](frmTemplates &w) {
    w.lstDescription->setCurrentRow(1);
    w.cmdOk->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("two.htm"))) << lastMessage().toStdString();
  EXPECT_EQ(openWindows(), 1);
  EXPECT_TRUE(active()->Caption().startsWith(QStringLiteral("Untitled")));
}

TEST_F(PagewrightTemplatesTest, AListThatIsAPipeOrAFolderIsNamedSoAndNotReportedMissing) {
  const QString pipe = path(QStringLiteral("pipe.lst"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QDir(folder()).mkpath(QStringLiteral("folder.lst"));
  for (const QString &named : {pipe, path(QStringLiteral("folder.lst"))}) {
    SCOPED_TRACE(named.toStdString());
    G().settings.setValue(line::TemplateList, named);
    prompts().clear();
    int rows = -1;
    frmTemplates::setRunner([&](frmTemplates &w) {
      rows = w.lstDescription->count();
      w.cmdCancel->click();
    });
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));  // Alt+F8
    EXPECT_EQ(rows, 0);
    EXPECT_FALSE(lastMessage().startsWith(QStringLiteral("Cannot locate"))) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains(named)) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().endsWith(notAFileReason(QFileInfo(named)))) << lastMessage().toStdString();
  }
}

// A list an editor saved as UTF-16 is read by its characters, umlauts
// too; a list of other bytes is named, shows nothing and is not written
// over by a save of the empty list.
TEST_F(PagewrightTemplatesTest, AListSavedAsUtf16ReadsByItsCharactersAndABinaryOneIsLeftAlone) {
  const QString text = QStringLiteral(";\r\nGr\u00fc\u00dfe page\r\n") + path(QStringLiteral("two.htm")) +
                       QStringLiteral("\r\n;\r\nFirst\r\none.htm\r\n;\r\n");
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  QByteArray le("\xff\xfe", 2), be("\xfe\xff", 2);
  for (const QChar c : text) {
    le.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
  }
  for (const Case &c : {Case{"le.lst", le}, Case{"be.lst", be}}) {
    G().settings.setValue(line::TemplateList, writeFile(QString::fromLatin1(c.name), c.bytes));
    Host::current().setValue(QStringLiteral("TemplateListPath"), QVariant());
    QStringList shown;
    frmTemplates::setRunner([&](frmTemplates &w) {
      for (int i = 0; i < w.lstDescription->count(); ++i) shown << w.lstDescription->item(i)->text();
      w.lstDescription->setCurrentRow(0);
      w.cmdOk->click();
    });
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));
    EXPECT_EQ(shown, QStringList({QStringLiteral("Gr\u00fc\u00dfe page"), QStringLiteral("First")})) << c.name;
    EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<P>two</P>")) << c.name;
  }

  const QByteArray binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\r\nsome.htm\r\n", 28);
  const QString picture = writeFile(QStringLiteral("picture.lst"), binary);
  G().settings.setValue(line::TemplateList, picture);
  Host::current().setValue(QStringLiteral("TemplateListPath"), QVariant());
  prompts().clear();
  int count = -1;
  QString caption;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    if (r.kind == FileDialogRequest::Save) return picture;
    return path(QStringLiteral("one.htm"));
  });
  frmTemplates::setRunner([&](frmTemplates &w) {
    count = w.lstDescription->count();
    caption = w.windowTitle();
    w.cmdGetFile->click();
    w.cmdSaveList->click();
    w.ListAltered = 0;
    w.cmdCancel->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(caption, QString(picture + QStringLiteral("  |  0 items")));
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages.first().text.contains(QStringLiteral("not a list of templates")))
      << prompts().messages.first().text.toStdString();
  // The program's file-error box, with the reason.
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Cannot save this file :"))) << lastMessage().toStdString();
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("Possible reason :  \""))) << lastMessage().toStdString();
  EXPECT_EQ(prompts().messages.last().icon, mb::Critical);
  QFile f(picture);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), binary);
}

// A template that is a named pipe is there but no file: it is refused
// with that reason, never said to be missing, and nothing waits on it.
TEST_F(PagewrightTemplatesTest, ATemplateThatIsAPipeIsRefusedWithItsReasonNotReportedMissing) {
  const QString pipe = path(QStringLiteral("pipe.htm"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  G().settings.setValue(line::TemplateList,
                        writeFile(QStringLiteral("pipes.lst"), "Pipe\r\n" + pipe.toUtf8() + "\r\n"));
  Host::current().setValue(QStringLiteral("TemplateListPath"), QVariant());
  // "&Insert file into current text", then "&Load selected file".
  for (QPushButton *frmTemplates::*button : {&frmTemplates::cmdInsert, &frmTemplates::cmdOk}) {
    prompts().clear();
    frmTemplates::setRunner([&](frmTemplates &w) {
      w.lstDescription->setCurrentRow(0);
      (w.*button)->click();
    });
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));
    ASSERT_FALSE(prompts().messages.isEmpty());
    const QString first = prompts().messages.first().text;
    EXPECT_FALSE(first.contains(QStringLiteral("Cannot locate"))) << first.toStdString();
    EXPECT_TRUE(first.contains(pipe)) << first.toStdString();
    EXPECT_TRUE(first.contains(notAFileReason())) << first.toStdString();
    for (int s = 1; s < G().DocumentSlots.size(); ++s)
      if (G().DocumentSlots[s].Free == 0 && G().DocumentWindows[s])
        EXPECT_NE(G().DocumentWindows[s]->lblFileName, QDir::toNativeSeparators(pipe));
  }
}

TEST_F(PagewrightTemplatesTest, TheShippedListNamesTemplatesThatAreThere) {
  const QString shipped = QStringLiteral(VH_SUITE_DIR "/VH_Pagewright/NET_TMPL.LST");
  QList<TemplateEntry> entries;
  ASSERT_TRUE(readTemplateList(shipped, entries));
  ASSERT_GE(entries.size(), 1);
  for (const TemplateEntry &e : entries) {
    EXPECT_TRUE(templateDescriptionProblem(e.description).isEmpty()) << e.description.toStdString();
    EXPECT_TRUE(QFileInfo(templateFilePath(e.path, shipped)).isFile()) << e.path.toStdString();
  }
}

TEST_F(PagewrightTemplatesTest, TheLoadedFilesListNumbersTheTextsAndMarksTheAlteredOnes) {
  const QString page = writeFile(QStringLiteral("page.htm"), "<P>x</P>");
  G().FileToOpen = page;
  G().OpenDocuments(0);
  G().NewDocument();
  active()->rtfText->setText(QStringLiteral("<P>new</P>"));
  QStringList nodes;
  frmLoadList::setRunner([&](frmLoadList &w) {
    QTreeWidgetItem *root = w.FileTree->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i) nodes << root->child(i)->text(0);
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_AreLoaded")));  // F8
  ASSERT_EQ(nodes.size(), 2);
  EXPECT_TRUE(nodes[0].startsWith(QStringLiteral("[1]  page.htm  [ disk size: 8; modified: "))) << nodes[0].toStdString();
  EXPECT_EQ(nodes[1], QStringLiteral("[2]  ") + active()->Caption() + QStringLiteral("   * * * "));
}

TEST_F(PagewrightTemplatesTest, ANeverSavedTextShowsNoSizeOfAFileOfItsNameInTheCurrentFolder) {
  G().NewDocument();
  const QString name = active()->Caption();
  ASSERT_TRUE(QFileInfo(name).isRelative()) << name.toStdString();
  // Another's file of the same name where the program stands.
  writeFile(name, "someone else's page, 38 bytes long...");
  ASSERT_TRUE(QDir::setCurrent(folder()));
  QStringList nodes;
  frmLoadList::setRunner([&](frmLoadList &w) {
    QTreeWidgetItem *root = w.FileTree->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i) nodes << root->child(i)->text(0);
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_AreLoaded")));  // F8
  ASSERT_FALSE(nodes.isEmpty());
  EXPECT_EQ(nodes.last(), QStringLiteral("[%1]  ").arg(active()->Tag) + name) << nodes.last().toStdString();
}

TEST_F(PagewrightTemplatesTest, SwitchingToAnAlteredTextShowsItsAlteredMark) {
  const QString page = writeFile(QStringLiteral("page.htm"), "<P>x</P>");
  G().FileToOpen = page;
  G().OpenDocuments(0);
  G().DocumentWindows[1]->rtfText->setText(QStringLiteral("<P>changed</P>"));
  G().NewDocument();
  ASSERT_EQ(openWindows(), 2);
  ASSERT_EQ(frame->panel(QStringLiteral("altered"))->text(), QString());
  frmLoadList::setRunner([](frmLoadList &w) {
    QTreeWidgetItem *root = w.FileTree->topLevelItem(0);
    w.FileTree->setCurrentItem(root->child(0));
    w.cmdSwitch->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_AreLoaded")));  // F8
  ASSERT_EQ(active(), G().DocumentWindows[1]);
  EXPECT_EQ(frame->panel(QStringLiteral("altered"))->text(), QStringLiteral("Text altered"));
}

TEST_F(PagewrightTemplatesTest, TheLoadedFilesListOpensTheDirectoryLister) {
  G().settings.setValue(line::UseWindowsDialogs, 0);
  frmLoadList::setRunner([](frmLoadList &w) { w.cmdDirLister->click(); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_AreLoaded")));  // F8
  QApplication::processEvents();
  frmMyGetFile *lister = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *p = qobject_cast<frmMyGetFile *>(w); p && p->isVisible()) lister = p;
  ASSERT_TRUE(lister);
  EXPECT_TRUE(prompts().messages.isEmpty()) << lastMessage().toStdString();
  lister->close();
}

}  // namespace
}  // namespace vh::pagewright::test

namespace vh::pagewright::test {
namespace {

TEST_F(PagewrightTemplatesTest, TheLoadedFilesListHasOnlyItsOwnButtonsAndExploresTheCurrentFolder) {
  const QString page = writeFile(QStringLiteral("page.htm"), "<P>x</P>");
  G().FileToOpen = page;
  G().OpenDocuments(0);
  const QString elsewhere = path(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  QList<QUrl> explored;
  setUrlOpener([&](const QUrl &url) {
    explored << url;
    return true;
  });
  QStringList menu;
  bool scanner = true, centre = true, preview = true;
  frmLoadList::setRunner([&](frmLoadList &w) {
    scanner = !w.cmdFileScanner->isHidden();
    centre = !w.cmdCentreOnScreen->isHidden();
    preview = !w.RichTextBox1->isHidden();
    for (QAction *a : w.findChildren<QAction *>())
      if (!a->text().isEmpty()) menu << a->text();
    // The text of the page is selected; the current folder is another.
    QDir::setCurrent(elsewhere);
    w.cmdExplorer->click();
  });
  const QString kept = QDir::currentPath();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_AreLoaded")));  // F8
  QDir::setCurrent(kept);
  setUrlOpener({});
  EXPECT_FALSE(scanner);
  EXPECT_FALSE(centre);
  EXPECT_FALSE(preview);
  EXPECT_EQ(menu, QStringList({QStringLiteral("&Close"), QStringLiteral("List to clip&board"),
                               QStringLiteral("Long/short &display"), QStringLiteral("E&xplorer"),
                               QStringLiteral("Directory &lister"), QStringLiteral("&Switch to text")}));
  ASSERT_EQ(explored.size(), 1);
  EXPECT_EQ(QDir(explored[0].toLocalFile()).absolutePath(), QDir(elsewhere).absolutePath());
  // The other programs' list keeps its own form.
  EXPECT_EQ(Host::current().value(QStringLiteral("LoadList.Plain")).toInt(), 0);
}

}  // namespace
}  // namespace vh::pagewright::test

namespace vh::pagewright::test {
namespace {

TEST_F(PagewrightTemplatesTest, EnterInTheDescriptionBoxCopiesTheTextAndKeepsTheWindowOpen) {
  const int before = openWindows();
  bool open = false;
  QString description;
  frmTemplates::setRunner([&](frmTemplates &w) {
    // Shown, so that the default button "&Load selected file" could answer Enter.
    w.show();
    QApplication::processEvents();
    w.lstDescription->setCurrentRow(0);
    w.txtDescription->setFocus();
    w.txtDescription->setText(QStringLiteral("Front page"));
    QTest::keyClick(w.txtDescription, Qt::Key_Return);
    QApplication::processEvents();
    open = w.isVisible() && w.result() == 0;
    description = w.lstDescription->item(0)->text();
    prompts().queueAnswer(mb::No);
    w.cmdCancel->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));  // Alt+F8
  EXPECT_TRUE(open);
  EXPECT_EQ(description, QStringLiteral("Front page"));
  // Cancelled: no template was opened.
  EXPECT_EQ(openWindows(), before);
}

}  // namespace
}  // namespace vh::pagewright::test
