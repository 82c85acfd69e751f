// Manage auto reloading (File menu, Ctrl+Alt+F9): the list read and
// written whole with its tick marks, the start file a quoted, executable
// shell script, the ticked files opened at once at their carets, and an
// altered list not dropped at close unasked.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "common/core/auto_reload_list.h"
#include "word_processor/lists_and_settings/auto_reload_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

TEST(AutoReloadList, OnlyTheTickEndingIsTakenOffAndWritingGivesTheLinesBack) {
  struct Case {
    const char *line;
    const char *text;
    bool ticked;
  };
  const Case cases[] = {
      {"/t/a.rtf | 120 | Y", "/t/a.rtf | 120", true},
      {"/t/b.rtf | N", "/t/b.rtf", false},
      // No ending: the path keeps its ".rtf" and is not ticked.
      {"/t/c.rtf", "/t/c.rtf", false},
      {"/t/d | Y.rtf | N", "/t/d | Y.rtf", false},
  };
  for (const Case &c : cases) {
    const std::optional<AutoReloadItem> item = autoReloadItemFromLine(QString::fromUtf8(c.line));
    ASSERT_TRUE(item) << c.line;
    EXPECT_EQ(item->text, QString::fromUtf8(c.text)) << c.line;
    EXPECT_EQ(item->ticked, c.ticked) << c.line;
  }
  EXPECT_FALSE(autoReloadItemFromLine(QStringLiteral(";comment | Y")));
  EXPECT_FALSE(autoReloadItemFromLine(QString()));
  EXPECT_EQ(autoReloadEntryPath(QStringLiteral(" /t/a.rtf | 120")), QStringLiteral("/t/a.rtf"));
  EXPECT_EQ(autoReloadEntryCaret(QStringLiteral("/t/a.rtf | 120")), 120);
  EXPECT_EQ(autoReloadEntryCaret(QStringLiteral("/t/a.rtf | x")), 0);
  EXPECT_EQ(autoReloadEntryCaret(QStringLiteral("/t/a.rtf")), 0);
}

TEST(AutoReloadList, TheStartFileIsNamedAfterTheListAndQuotesItsArguments) {
  EXPECT_EQ(startFileForList(QStringLiteral("/t/My list.lst")), QStringLiteral("/t/My list.sh"));
  EXPECT_EQ(startFileForList(QStringLiteral("/t/list")), QStringLiteral("/t/list.sh"));
  EXPECT_EQ(withListEnding(QStringLiteral("/t/a.LST"), QStringLiteral(".lst")), QStringLiteral("/t/a.LST"));
  EXPECT_EQ(withListEnding(QStringLiteral("/t/a"), QStringLiteral(".lst")), QStringLiteral("/t/a.lst"));
  EXPECT_EQ(shellQuoted(QStringLiteral("it's $HOME")), QStringLiteral("'it'\\''s $HOME'"));
  EXPECT_EQ(autoReloadStartScript(QStringLiteral("/p/VH_Scribe"), QStringLiteral("/t/a b.lst")),
            QStringLiteral("#!/bin/sh\nexec '/p/VH_Scribe' '/A-/t/a b.lst'\n"));
}

TEST(AutoReloadList, AnEntryThatWouldReadBackAsAnotherIsRefusedAndNothingIsWritten) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("l.lst"));
  QString error;
  for (const AutoReloadItem &bad : {AutoReloadItem{QStringLiteral(";x.rtf"), true}, AutoReloadItem{QStringLiteral("a\nb"), true},
                                    AutoReloadItem{QStringLiteral("  "), false}}) {
    EXPECT_FALSE(writeAutoReloadItems(file, {{QStringLiteral("/t/ok.rtf"), true}, bad}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(file));
  }
}

TEST(AutoReloadList, AStartFileThatCannotBeWrittenIsReportedAndWhatStoodThereIsKept) {
  QTemporaryDir dir;
  // A folder where the start file belongs: no one, root included, can write a file there.
  const QString inTheWay = dir.filePath(QStringLiteral("l.sh"));
  ASSERT_TRUE(QDir().mkpath(inTheWay + QStringLiteral("/kept")));
  // And a path under a regular file.
  const QString plain = dir.filePath(QStringLiteral("plain"));
  {
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  for (const QString &path : QStringList{inTheWay, plain + QStringLiteral("/l.sh")}) {
    QString error;
    EXPECT_FALSE(writeAutoReloadStartFile(path, QStringLiteral("/p/VH_Scribe"), QStringLiteral("/t/l.lst"), &error))
        << path.toStdString();
    EXPECT_FALSE(error.isEmpty()) << path.toStdString();
  }
  EXPECT_TRUE(QFileInfo(inTheWay + QStringLiteral("/kept")).isDir());

  const QString good = dir.filePath(QStringLiteral("good.sh"));
  QString error;
  ASSERT_TRUE(writeAutoReloadStartFile(good, QStringLiteral("/p/VH_Scribe"), QStringLiteral("/t/l.lst"), &error))
      << error.toStdString();
  QFile f(good);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), autoReloadStartScript(QStringLiteral("/p/VH_Scribe"), QStringLiteral("/t/l.lst")).toUtf8());
  EXPECT_TRUE(QFileInfo(good).permissions() & QFileDevice::ExeOwner);
}

class ScribeAutoReloadTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmAutoReload::setRunner({});
    ScribeTest::TearDown();
  }
  static QStringList rows(const QTreeWidget *list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      out << list->topLevelItem(i)->text(0) + (list->topLevelItem(i)->checkState(0) == Qt::Checked ? "+" : "-");
    return out;
  }
};

TEST_F(ScribeAutoReloadTest, FromTheFileMenuTheListIsReadSavedWithItsStartFileAndTheTickedTextOpensAtItsCaret) {
  QString text;
  for (int i = 0; i < 40; ++i) text += QStringLiteral("line %1 of the first text\r\n").arg(i);
  const QString first = writeFile(QStringLiteral("first.txt"), text.toLatin1());
  const QString second = writeFile(QStringLiteral("second.txt"), "second");
  const QString list = writeFile(QStringLiteral("reload.lst"),
                                 (first + " | 120 | Y\r\n;a comment\r\n\r\n" + second + "\r\n").toUtf8());
  start();
  G().settings.set(line::AutoReloadListFile, list);
  G().settings.set(1120, 1);
  G().settings.set(673, 1);
  frmAutoReload::setRunner([&](frmAutoReload &w) {
    w.show();  // the first activation reads the list
    EXPECT_EQ(rows(w.lstLoadedFiles), (QStringList{first + " | 120+", second + "-"}));
    EXPECT_TRUE(w.chkAutoSaveBatchFile->isChecked());
    w.txtBatchFile->setText(QString());
    ASSERT_TRUE(w.SaveList());
    prompts().queueAnswer(mb::Yes);
    w.cmdLoadNow->click();
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_AutoReload")));
  QFile saved(list);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The comment line is the user's: written back, at the top.
  EXPECT_EQ(saved.readAll(), (";a comment\r\n" + first + " | 120 | Y\r\n" + second + " | N\r\n").toUtf8());
  // The start file: named after the list, executable, one quoted command.
  const QString script = path(QStringLiteral("reload.sh"));
  ASSERT_TRUE(QFileInfo(script).isExecutable());
  QFile s(script);
  ASSERT_TRUE(s.open(QIODevice::ReadOnly));
  const QByteArray ending = QByteArray("' '/A-") + QFileInfo(list).absoluteFilePath().toUtf8() + QByteArray("'\n");
  EXPECT_TRUE(s.readAll().endsWith(ending));
  // The ticked text is open at its caret; the other is not.
  ASSERT_EQ(openWindows(), 1);
  EXPECT_TRUE(SameFile(active()->caption(), first));
  EXPECT_EQ(active()->TXTextControl1->selStart(), 120);
}

TEST_F(ScribeAutoReloadTest, AnAlteredListIsNotDroppedAtCloseAndAFailedSaveKeepsTheWindowOpen) {
  writeFile(QStringLiteral("a file"), "not a folder");
  start();
  G().settings.set(line::AutoReloadListFile, path(QStringLiteral("a file/reload.lst")));
  G().settings.set(673, 0);
  bool openAfterFailure = false, openAfterCancel = false;
  frmAutoReload::setRunner([&](frmAutoReload &w) {
    w.show();
    w.lstLoadedFiles->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("/t/x.rtf")}));
    w.altered = true;
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    w.close();
    openAfterCancel = w.isVisible();
    // Yes saves; the list cannot be written under a file: said, kept open.
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.lstLoadedFiles, Qt::Key_Escape);
    openAfterFailure = w.isVisible();
    ASSERT_GE(prompts().messages.size(), 3);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("The list has been altered. Save it to disk?"));
    EXPECT_TRUE(prompts().messages[2].text.startsWith(QStringLiteral("Cannot save this file :")))
        << prompts().messages[2].text.toStdString();
    prompts().queueAnswer(mb::No);
    w.close();
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_AutoReload")));
  EXPECT_TRUE(openAfterCancel);
  EXPECT_TRUE(openAfterFailure);
  EXPECT_EQ(Host::current().DialogResult, 0);
}

// "Save list as ...": the picker asks about the name as typed, but the list
// is written under it with ".lst" added; a list already standing there is
// asked about before it is written over.
TEST_F(ScribeAutoReloadTest, SaveListAsAsksBeforeWritingOverTheListItsEndingNames) {
  const QString kept = writeFile(QStringLiteral("mylist.lst"), "/t/kept.rtf | Y\r\n");
  start();
  G().settings.set(line::AutoReloadListFile, path(QStringLiteral("reload.lst")));
  G().settings.set(673, 0);
  QStringList typed{QStringLiteral("mylist"), QStringLiteral("other")};
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText(typed.takeFirst());
    p.Accept();
  });
  // The program's question shows the disk version; "No" names another file.
  QStringList asked;
  frmAskOverwrite::setRunner([&](frmAskOverwrite &p) {
    asked << Host::current().value(QStringLiteral("OverwriteFilePath")).toString();
    p.cmdNo->click();
  });
  frmAutoReload::setRunner([&](frmAutoReload &w) {
    w.show();
    w.lstLoadedFiles->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("/t/new.rtf")}));
    w.altered = true;
    w.SaveListAs();
    w.altered = false;
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_AutoReload")));
  frmGetFileFromTree::setRunner({});
  frmAskOverwrite::setRunner({});
  EXPECT_EQ(asked, QStringList{QFileInfo(kept).absoluteFilePath()});
  QFile f(kept);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "/t/kept.rtf | Y\r\n");
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("other.lst"))));
}

}  // namespace
}  // namespace vh::scribe
