#include "text_tool/frame/workbench_lists.h"

#include <QSet>
#include <gtest/gtest.h>

#include "text_tool/frame/workbench.h"

namespace vh::workbench {
namespace {

TEST(StartCommand, TheCommandLineForms) {
  const QSet<QString> files = {QStringLiteral("/A-level/a.txt"), QStringLiteral("/t/a b.txt")};
  const auto exists = [&](const QString &p) { return files.contains(p); };
  const struct {
    const char *line;
    StartCommand::Kind kind;
    const char *file, *list;
  } cases[] = {
      {"", StartCommand::Empty, "", ""},
      {"/t/a b.txt", StartCommand::File, "/t/a b.txt", ""},
      {"\"/t/a b.txt\"", StartCommand::File, "/t/a b.txt", ""},
      {"/t/missing.txt", StartCommand::File, "/t/missing.txt", ""},
      // An existing file whose path begins like the switch is a file.
      {"/A-level/a.txt", StartCommand::File, "/A-level/a.txt", ""},
      {"/A-/lists/mine.lst", StartCommand::AutoReload, "", "/lists/mine.lst"},
      {"/A-\"/my lists/mine.lst\"", StartCommand::AutoReload, "", "/my lists/mine.lst"},
      {"/A-", StartCommand::AutoReload, "", ""},
      // The switch counts only at the start.
      {"/t//A-x.lst", StartCommand::File, "/t//A-x.lst", ""},
      {"\"", StartCommand::File, "\"", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    const StartCommand command = parseStartCommand(QString::fromUtf8(c.line), exists);
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.file, QString::fromUtf8(c.file));
    EXPECT_EQ(command.listFile, QString::fromUtf8(c.list));
  }
}

TEST(AutoReloadList, LinesWithAndWithoutCaret) {
  const struct {
    const char *line, *path;
    int caret;
  } cases[] = {
      {"C:\\T\\a.txt | 250", "C:\\T\\a.txt", 250},
      {"/t/b.txt", "/t/b.txt", 0},
      {"  /t/c.txt   |  17", "/t/c.txt", 17},
      {"/t/d.txt | -5", "/t/d.txt", 0},
      {"/t/e.txt | abc", "/t/e.txt", 0},
      {"/t/f.txt | 99999999999999999999", "/t/f.txt", 0},
      {"\"/t/g h.txt\" | 3", "/t/g h.txt", 3},
      {"/t/x|y.txt", "/t/x|y.txt", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    const AutoReloadEntry e = parseAutoReloadLine(QString::fromUtf8(c.line));
    EXPECT_EQ(e.path, QString::fromUtf8(c.path));
    EXPECT_EQ(e.caret, c.caret);
  }
  EXPECT_EQ(autoReloadLines({"a", "b", "", "c"}), (QStringList{"a", "b"}));
}

TEST(BackupFolderList, PairsAndBadLines) {
  QStringList lines{"/texts|/backups/texts", "no bar here", "/other|/backups/other", "/texts|/second"};
  for (int i = 0; i < 72; ++i) lines << QStringLiteral("/f%1|/b%1").arg(i);
  const BackupFolderList list = parseBackupFolderLines(lines);
  EXPECT_EQ(list.entries.size(), 73);
  EXPECT_EQ(list.entries[0], QString());
  EXPECT_EQ(list.linesWithoutBar, 1);
  EXPECT_EQ(list.linesBeyondLimit, 4);
  EXPECT_EQ(pairedBackupFolder(list.entries, "/texts", "/general"), QStringLiteral("/backups/texts"));
  EXPECT_EQ(pairedBackupFolder(list.entries, "/other", "/general"), QStringLiteral("/backups/other"));
  EXPECT_EQ(pairedBackupFolder(list.entries, "/Texts", "/general"), QStringLiteral("/general"));
  EXPECT_EQ(pairedBackupFolder(list.entries, "no bar here", "/general"), QStringLiteral("/general"));
  EXPECT_EQ(pairedBackupFolder(list.entries, "/f67", "/general"), QStringLiteral("/b67"));
  EXPECT_EQ(pairedBackupFolder(list.entries, "/f68", "/general"), QStringLiteral("/general"));  // the 73rd line
  const QString text = backupFolderListProblemText("/lists/b.bkp", list);
  EXPECT_TRUE(text.contains(QStringLiteral("1 line(s) without \"|\"")));
  EXPECT_TRUE(text.contains(QStringLiteral("4 line(s) beyond the 72")));
}

TEST(RecentFilesList, WrittenBackAsRead) {
  QStringList lines;
  for (int i = 1; i <= 75; ++i) lines << QStringLiteral("/t/%1.txt | 0*2024.03.07   14:05").arg(i);
  lines[1] = QStringLiteral(" x ");
  const QStringList entries = recentEntriesFromLines(lines);
  EXPECT_EQ(entries.size(), 74);
  EXPECT_EQ(entries[1], lines[0]);
  EXPECT_EQ(entries[72], lines[71]);
  const QStringList written = recentLinesToWrite(entries);
  EXPECT_EQ(written.size(), 71);  // 72 kept, the one-character one dropped
  EXPECT_EQ(written.front(), lines[0]);
  EXPECT_EQ(written.back(), lines[71]);
}

TEST(WorkbenchNames, SelectionNamesBackupNamesAndUntitledTexts) {
  EXPECT_EQ(nameFromSelection(QStringLiteral("it's my day")), QStringLiteral("it-s_my_day.txt"));
  EXPECT_EQ(nameFromSelection(QString::fromUtf8("it\u2019s")), QStringLiteral("it-s.txt"));
  EXPECT_EQ(nameFromSelection(QStringLiteral("a/b:c\\d\r\ne\tf")), QStringLiteral("a_b_c_d__e_f.txt"));
  EXPECT_EQ(backupCopyName(QStringLiteral("/t/a.rtf")), QStringLiteral("a_(backup).rtf"));
  EXPECT_EQ(backupCopyName(QStringLiteral("/t.d/a")), QStringLiteral("a_(backup)"));
  EXPECT_EQ(backupCopyName(QStringLiteral("/t/a.b.txt")), QStringLiteral("a.b_(backup).txt"));
  EXPECT_EQ(backupCopyName(QStringLiteral("/t/.profile")), QStringLiteral(".profile_(backup)"));
  EXPECT_TRUE(isUntitled(QStringLiteral("/b/Untitled_3.txt")));
  EXPECT_FALSE(isUntitled(QStringLiteral("/home/u/Untitled Folder/a.txt")));
  EXPECT_EQ(fileNameOf(QStringLiteral("/a/b.txt")), QStringLiteral("b.txt"));
  EXPECT_EQ(folderOf(QStringLiteral("/a/b.txt")), QStringLiteral("/a"));
}

TEST(WorkbenchNames, TheKindOfAFilesBytes) {
  const struct {
    QByteArray bytes;
    TextFileKind kind;
  } cases[] = {
      {"plain text\r\n", TextFileKind::Plain},
      {"", TextFileKind::Plain},
      {"{\\rtf1\\ansi hello}", TextFileKind::Rtf},
      {QByteArray("PK\x03\x04\0\0", 6), TextFileKind::Binary},
      {QByteArray("\xFF\xFE" "a\0", 4), TextFileKind::Plain},
      {QByteArray("\xFE\xFF\0a", 4), TextFileKind::Plain},
      {QByteArray("ab\0cd", 5), TextFileKind::Binary},
      // A zero character behind a byte-order mark: saved again, UTF-16
      // "FF FE" and a zero character would read back as UTF-32.
      {QByteArray("\xFE\xFF\0\0\0a", 6), TextFileKind::Binary},
      {QByteArray("\xFF\xFE\xFF\xFE\0\0\0", 7), TextFileKind::Binary},
      {QByteArray("\xFF\xFE\0\0a\0\0\0", 8), TextFileKind::Plain},  // UTF-32: "a"
  };
  for (const auto &c : cases) EXPECT_EQ(textFileKind(c.bytes), c.kind) << c.bytes.toHex().toStdString();
}

}  // namespace
}  // namespace vh::workbench
