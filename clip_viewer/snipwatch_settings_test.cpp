#include "clip_viewer/snipwatch_settings.h"

#include <QFile>
#include <QFileDevice>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::snipwatch {
namespace {

using SnipwatchSettingsTest = test::ProgramFolderTest;

// The file as the writer makes it, from one value per line.
QByteArray fileOf(const QStringList &lines) {
  QByteArray out;
  for (const QString &l : lines) out += l.toUtf8() + "\r\n";
  return out;
}

TEST_F(SnipwatchSettingsTest, StartValuesWithoutAFile) {
  SnipwatchSettings s;
  s.read(path("VH_Snipwatch.ini"));  // missing: nothing is said
  s.read(QString());
  EXPECT_TRUE(prompts().messages.isEmpty());
  for (int l = 1; l <= kSettingsLines; ++l) {
    switch (l) {
      case line::CumulativeTextFile: EXPECT_EQ(s.text(l), "Snipwatch_Contents.rtf"); break;
      case line::ButtonColour: EXPECT_EQ(s.number(l), -1) << "no colour, never black"; break;
      case line::StorageFolder:
      case line::ControlFontName:
      case line::YourBrowser:
      case line::TopicalNotesFile:
      case line::ListBarFontName: EXPECT_EQ(s.text(l), "") << l; break;
      default: EXPECT_EQ(s.number(l), 0) << l;
    }
  }
}

TEST_F(SnipwatchSettingsTest, WrittenAndReadBackGivesTheSame42Values) {
  SnipwatchSettings s;
  for (int l = 1; l <= kSettingsLines; ++l) s.set(l, l * 100 - 7);
  s.set(line::StorageFolder, QString::fromUtf8("/home/ann/Clips ü/Δ"));
  s.set(line::CumulativeTextFile, "  blanks kept.rtf ");
  s.set(line::ButtonColour, 0xF7FFFF);
  s.set(line::ControlFontName, "Liberation Sans");
  s.set(line::ControlFontBold, -1);
  s.set(line::YourBrowser, "/usr/bin/firefox");
  s.set(line::TopicalNotesFile, "/home/ann/notes.rtf");
  s.set(line::ListBarFontName, "");
  s.set(line::MainWindowTop, -120);
  ASSERT_TRUE(s.write(path("VH_Snipwatch.ini")));
  const QByteArray bytes = readFile("VH_Snipwatch.ini");
  EXPECT_EQ(bytes.count("\r\n"), 42);
  EXPECT_TRUE(bytes.startsWith("-120\r\n193\r\n293\r\n393\r\n"));

  SnipwatchSettings back;
  back.read(path("VH_Snipwatch.ini"));
  for (int l = 1; l <= kSettingsLines; ++l) EXPECT_EQ(back.lines().lineText(l), s.lines().lineText(l)) << l;

  // The same file with its line ends changed on Linux reads the same.
  QByteArray editedOnLinux = bytes;
  editedOnLinux.replace("\r\n", "\n");
  SnipwatchSettings fromLinux;
  fromLinux.read(writeFile("edited.ini", editedOnLinux));
  for (int l = 1; l <= kSettingsLines; ++l) EXPECT_EQ(fromLinux.lines().lineText(l), s.lines().lineText(l)) << l;
}

TEST_F(SnipwatchSettingsTest, ShortLongAndJunkFiles) {
  struct Case {
    const char *what;
    QByteArray bytes;
    int line;
    QVariant expected;
  };
  QStringList fifty;
  for (int i = 1; i <= 50; ++i) fifty << QString::number(i);
  QStringList ten = fifty.mid(0, 10);
  const Case cases[] = {
      {"ten lines set ten", fileOf(ten), 10, 10},
      {"ten lines leave the rest", fileOf(ten), 11, 0},
      {"ten lines leave the colour", fileOf(ten), line::ButtonColour, -1},
      {"fifty lines: 42 taken", fileOf(fifty), 42, 42},
      {"text for a number gives 0", fileOf({"abc"}), 1, 0},
      {"leading number taken", fileOf({"  77px"}), 1, 77},
      {"rounded to the setting", fileOf({"12.5", "13.5"}), 2, 14},
      {"out of a 16-bit range: kept", fileOf({"0", "0", "0", "0", "99999"}), 5, 0},
      {"CR alone ends a line", QByteArray("1\r2\r3\r"), 3, 3},
      {"last line without an end", QByteArray("1\r\n2"), 2, 2},
      {"zero bytes dropped", QByteArray("4\0002\r\n", 5), 1, 42},
      {"a lone LF stays in a text", QByteArray("1\r2\r3\r4\r5\r/a\nb\r"), line::StorageFolder, "/a\nb"},
      {"LF-only file: a later line", QByteArray("1\n2\n3\n4\n5\n/a b\n7\n"), line::StorageFolder, "/a b"},
      {"LF-only file: the line after it", QByteArray("1\n2\n3\n4\n5\n/a b\n7\n"), 7, 7},
      {"LF-only file: the first line", QByteArray("1\n2\n3\n4\n5\n/a b\n7\n"), 1, 1},
      {"LF-only file without a last end", QByteArray("1\n2"), 2, 2},
      {"UTF-8 path", fileOf({"1", "2", "3", "4", "5", QString::fromUtf8("/tmp/ß")}), line::StorageFolder,
       QString::fromUtf8("/tmp/ß")},
      {"Windows-1252 path", QByteArray("1\r2\r3\r4\r5\r/tmp/\xdf\r"), line::StorageFolder,
       QString::fromUtf8("/tmp/ß")},
  };
  for (const Case &c : cases) {
    SnipwatchSettings s;
    s.parse(c.bytes);
    EXPECT_EQ(s.lines().value(c.line).toString(), c.expected.toString()) << c.what;
    // Read from a file the same.
    SnipwatchSettings f;
    f.read(writeFile("junk.ini", c.bytes));
    EXPECT_EQ(f.lines().value(c.line).toString(), c.expected.toString()) << c.what;
  }
}

// The same lines as an editor's "Unicode" forms save them.
QByteArray inForm(const QString &text, QStringConverter::Encoding form) {
  return QStringEncoder(form, QStringConverter::Flag::WriteBom).encode(text);
}

TEST_F(SnipwatchSettingsTest, AFileSavedAsUtf16OrUtf32IsReadByItsCharacters) {
  const QString browser = QString::fromUtf8("/home/Дмитрий/Мой браузер ü");
  QStringList values;
  for (int l = 1; l <= kSettingsLines; ++l) values << QString::number(l);
  values[line::ButtonColour - 1] = "8388607";
  values[line::YourBrowser - 1] = browser;
  values[line::StorageFolder - 1] = "/tmp/a b";
  const QString text = values.join("\r\n") + "\r\n";
  struct Case {
    const char *form;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"UTF-16 LE", inForm(text, QStringConverter::Utf16LE)},
      {"UTF-16 BE", inForm(text, QStringConverter::Utf16BE)},
      {"UTF-32 LE", inForm(text, QStringConverter::Utf32LE)},
      {"UTF-32 BE", inForm(text, QStringConverter::Utf32BE)},
      {"UTF-8 with its mark", inForm(text, QStringConverter::Utf8)},
      {"UTF-16 LE, LF alone", inForm(values.join("\n") + "\n", QStringConverter::Utf16LE)},
      {"UTF-16 LE, CR alone, no last end", inForm(values.join("\r"), QStringConverter::Utf16LE)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.form);
    SnipwatchSettings parsed;
    EXPECT_TRUE(parsed.parse(c.bytes));
    SnipwatchSettings read;
    read.read(writeFile("VH_Snipwatch.ini", c.bytes));
    for (const SnipwatchSettings *s : {&parsed, &read}) {
      EXPECT_EQ(s->number(line::MainWindowTop), 1) << "the mark is no part of the first line";
      EXPECT_EQ(s->number(line::MainWindowLeft), 2);
      EXPECT_EQ(s->text(line::StorageFolder), "/tmp/a b");
      EXPECT_EQ(s->number(line::ButtonColour), 8388607);
      EXPECT_EQ(s->text(line::YourBrowser), browser);
      EXPECT_EQ(s->number(line::ClipFormatsWindowHeight), 42);
    }
    // Read whole: the exit writes the same settings in the program's form.
    ASSERT_TRUE(read.write(path("VH_Snipwatch.ini")));
    SnipwatchSettings back;
    back.read(path("VH_Snipwatch.ini"));
    EXPECT_EQ(back.text(line::YourBrowser), browser);
    EXPECT_EQ(readFile("VH_Snipwatch.ini").count("\r\n"), 42);
  }
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(SnipwatchSettingsTest, ADamagedUtf16FileIsLeftAsItIs) {
  const QByteArray cases[] = {
      QByteArray("\xff\xfe" "1\0\r\0\n\0\x00\xd8" "2\0", 12),  // a lone high surrogate
      QByteArray("\xff\xfe" "1\0\r\0\n\0" "2", 9),                // an odd last byte
      QByteArray("\xff\xfe\0\0" "1\0\0\0\xff\xff\xff\xff", 12),     // no UTF-32 character
  };
  for (const QByteArray &bytes : cases) {
    const QString file = writeFile("VH_Snipwatch.ini", bytes);
    SnipwatchSettings s;
    EXPECT_FALSE(s.parse(bytes));
    s.read(file);
    EXPECT_EQ(s.number(line::MainWindowTop), 0) << "no line of it is taken";
    EXPECT_EQ(s.text(line::CumulativeTextFile), "Snipwatch_Contents.rtf");
    prompts().clear();
    EXPECT_FALSE(s.write(file));
    EXPECT_EQ(readFile("VH_Snipwatch.ini"), bytes);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains("could not be read when the program started"));
  }
}

TEST_F(SnipwatchSettingsTest, AHugeLineIsCutAndTheRestStillRead) {
  QByteArray bytes = "1\r\n2\r\n3\r\n4\r\n5\r\n" + QByteArray(200000, 'x') + "\r\n7\r\n";
  SnipwatchSettings s;
  s.read(writeFile("big.ini", bytes));
  EXPECT_FALSE(SnipwatchSettings().parse(bytes));
  EXPECT_EQ(s.text(line::StorageFolder).size(), kLongestSettingsLine);
  EXPECT_EQ(s.number(7), 7);
  // Not read whole, the file is left as it is at the exit.
  EXPECT_FALSE(s.write(path("big.ini")));
  EXPECT_EQ(readFile("big.ini"), bytes);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("could not be read when the program started"));
  // A line of the longest length taken is read whole and written again.
  const QByteArray longest = "1\r\n2\r\n3\r\n4\r\n5\r\n" + QByteArray(kLongestSettingsLine, 'y') + "\r\n";
  SnipwatchSettings whole;
  whole.read(writeFile("longest.ini", longest));
  EXPECT_TRUE(whole.write(path("longest.ini")));
  EXPECT_EQ(whole.text(line::StorageFolder), QString(kLongestSettingsLine, 'y'));
  // The same in a UTF-16 file.
  SnipwatchSettings wide;
  wide.read(writeFile("wide.ini", QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)
                                      .encode(QString::fromLatin1(bytes))));
  EXPECT_EQ(wide.number(7), 7);
  EXPECT_FALSE(wide.write(path("wide.ini")));
}

TEST_F(SnipwatchSettingsTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  const QString file = writeFile("VH_Snipwatch.ini", "old\r\n");
  SnipwatchSettings s;
  bool written = true;
  {
    test::WriteLimit limit(64);  // as on a full disk
    ASSERT_TRUE(limit.active());
    written = s.write(file);
  }
  EXPECT_FALSE(s.write(path("no such folder/VH_Snipwatch.ini")));
  EXPECT_FALSE(written);
  EXPECT_EQ(readFile("VH_Snipwatch.ini"), "old\r\n");
  ASSERT_EQ(prompts().messages.size(), 2);
  const QString text = prompts().messages[0].text;
  EXPECT_TRUE(text.startsWith("Cannot save this file :\r\n\r\n" + file + "\r\n\r\n"
                              "The error was probably triggered for the following reason : \r\n\r\n\""))
      << text.toStdString();
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
}

}  // namespace
}  // namespace vh::snipwatch
