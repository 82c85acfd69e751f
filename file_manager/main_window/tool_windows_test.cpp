// The main window's tool windows, each opened through the program's own
// menu entry or key: the clipboard append, the word count, the file-list
// report and the name collector, the Windows and program options, the
// load-programs and the user-and-system-folders windows.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTextDocument>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QStringEncoder>
#include <QTreeWidget>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "common/core/file_helpers.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/testing/environment_override.h"
#include "common/testing/prompt_recorder.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/system/suite_paths.h"
#include "file_manager/main_window/append_data_window.h"
#include "file_manager/main_window/file_list_windows.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/main_window/tool_window_commands.h"
#include "file_manager/main_window/windows_options_window.h"
#include "file_manager/main_window/word_count_window.h"

namespace vh::shelver {
namespace {

class ToolWindowsTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    writeFile("texts/notes.txt", "old text");
    writeFile("texts/two.txt", "one two ");
    writeFile("texts/binary.dat", QByteArray("a\0b\0c", 5));
    writeFile("texts/styled.rtf", "{\\rtf1\\ansi one {\\b two} three\\par}");
  }
  void startHere() {
    start({root});
    installToolWindowCommands(*window);
    prompts().messages.clear();
  }
  void select(const QStringList &names) {
    window->selectNames(names);
    QApplication::processEvents();
  }
  QString read(const QString &name) {
    QFile f(root + "/" + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  void TearDown() override {
    frmAppendData::setRunner({});
    frmWordsLines::setRunner({});
    frmCopyFileList::setRunner({});
    frmWindowsOptions::setRunner({});
    frmUserFolders::setRunner({});
    frmProgramGroups::setRunner({});
    if (frmCollectFileNames *c = frmCollectFileNames::current()) delete c;
    if (frmProgramGroups *p = frmProgramGroups::openBeside()) delete p;
    ShelverFixture::TearDown();
  }
};

// --- Append clipboard data to file ---

TEST_F(ToolWindowsTest, AppendPutsTheEditedClipboardAtTheEndAndAutosaveWritesTheFileWhole) {
  startHere();
  select({"notes.txt"});
  QApplication::clipboard()->setText(QStringLiteral(" new"));
  int shown = 0;
  frmAppendData::setRunner([&](frmAppendData &w) {
    ++shown;
    EXPECT_EQ(w.txtCurrentFile->text(), " notes.txt");
    EXPECT_EQ(w.TXTextControl1->text(), " new");
    EXPECT_EQ(w.TXTextControl2->text(), "old text");
    w.TXTextControl1->setSelStart(w.TXTextControl1->textLength());
    w.TXTextControl1->setSelText(QStringLiteral("er"));  // the user edits the clipboard text
    w.Option2->setChecked(true);
    w.cmdProceed->click();
    EXPECT_EQ(w.TXTextControl2->text(), "old text newer");
    // The caret stays at the old end, at the start of what was appended.
    EXPECT_EQ(w.TXTextControl2->selStart(), 8);
    // The clipboard now holds the text as edited.
    EXPECT_EQ(QApplication::clipboard()->text(), " newer");
    w.cmdExitAutosave->click();
  });
  run("Append clipboard data to file");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(read("notes.txt"), "old text newer");
  EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));
  EXPECT_EQ(window->settings.number(line::AppendPlace), 2);
}

TEST_F(ToolWindowsTest, AppendToTopAndExitWithoutSavingLeavesTheFileAsItWas) {
  startHere();
  select({"notes.txt"});
  QApplication::clipboard()->setText(QStringLiteral("head "));
  frmAppendData::setRunner([&](frmAppendData &w) {
    w.Option1->setChecked(true);
    w.cmdProceed->click();
    EXPECT_EQ(w.TXTextControl2->text(), "head old text");
    EXPECT_EQ(w.TXTextControl2->selStart(), 0);
    w.cmdExit->click();
  });
  // The tool bar's button runs the same command.
  window->toolButton("cmdAppend")->click();
  QApplication::processEvents();
  EXPECT_EQ(read("notes.txt"), "old text");
  EXPECT_EQ(window->settings.number(line::AppendPlace), 1);
}

TEST_F(ToolWindowsTest, AFileThatDidNotLoadIsNeverWrittenOver) {
  startHere();
  select({"binary.dat"});
  QApplication::clipboard()->setText(QStringLiteral("text"));
  frmAppendData::setRunner([&](frmAppendData &w) {
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This file cannot be read as text"));
    w.cmdProceed->click();
    w.cmdExitAutosave->click();
    // Refused: the window stays with its text.
    EXPECT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.startsWith("This file was not loaded whole"));
    EXPECT_EQ(w.TXTextControl2->text(), "text");
  });
  run("Append clipboard data to file");
  EXPECT_EQ(read("binary.dat").toLatin1(), QByteArray("a\0b\0c", 5));
}

// What "Exit and &Autosave" leaves on disk: the old bytes and the appended
// text, in the kind, encoding and line ends the file had; a file the
// document cannot give back as it was is refused and stays as it was.
// A rich text holding an object (or a picture) the document cannot take is
// shown, but neither Autosave nor Save writes it back without it.
TEST_F(ToolWindowsTest, ARichTextWithContentTheDocumentDropsIsNeverWrittenBack) {
  const QByteArray withObject =
      "{\\rtf1\\ansi before {\\object\\objemb{\\*\\objdata 01050000}{\\result shown}} after\\par}";
  writeFile("texts/object.rtf", withObject);
  startHere();
  select({"object.rtf"});
  QApplication::clipboard()->setText(QStringLiteral(" added"));
  frmAppendData::setRunner([&](frmAppendData &w) {
    EXPECT_TRUE(w.TXTextControl2->text().contains("before")) << w.TXTextControl2->text().toStdString();
    w.Option2->setChecked(true);
    w.cmdProceed->click();
    prompts().messages.clear();
    w.cmdExitAutosave->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This file was not loaded whole and is not written over"))
        << prompts().messages[0].text.toStdString();
    w.cmdExit->click();
  });
  run("Append clipboard data to file");
  QFile f(root + "/object.rtf");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), withObject);
  f.close();
  // "&Save" under a link to the file, the overwrite question answered Yes,
  // still reaches the file that was not loaded whole.
  ASSERT_TRUE(QFile::link(root + "/object.rtf", root + "/view.rtf"));
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(root);
    p.txtFileName->setText("view.rtf");
    p.Accept();
  });
  frmAskOverwrite::setRunner([](frmAskOverwrite &q) { q.cmdYes->click(); });
  frmAppendData::setRunner([&](frmAppendData &w) {
    w.cmdProceed->click();
    prompts().messages.clear();
    w.cmdSave->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This file was not loaded whole and is not written over"))
        << prompts().messages[0].text.toStdString();
    w.cmdExit->click();
  });
  run("Append clipboard data to file");
  frmGetFileFromTree::setRunner({});
  frmAskOverwrite::setRunner({});
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), withObject);
  EXPECT_TRUE(QFileInfo(root + "/view.rtf").isSymLink());
}

TEST_F(ToolWindowsTest, AutosaveKeepsTheFilesKindEncodingAndLineEndsOrRefuses) {
  const QByteArray page = "<html><head><script>var x = 1;</script></head><body><p class=\"k\">Hi</p></body></html>";
  const struct {
    const char *name;
    QByteArray before;
    bool written;
    QByteArray after;  // the whole file, or (rich text) a piece it must hold
  } cases[] = {
      {"lf.txt", "a\nb\n", true, "a\nb\nZZ"},
      {"crlf.txt", "a\r\nb\r\n", true, "a\r\nb\r\nZZ"},
      {"latin.txt", "caf\xe9\n", true, "caf\xe9\nZZ"},
      {"utf16.txt", QByteArray("\xff\xfe" "a\0\r\0\n\0", 8), true, QByteArray("\xff\xfe" "a\0\r\0\n\0Z\0Z\0", 12)},
      {"vt.txt", "a\vb\fc\td\r\n", true, "a\vb\fc\td\r\nZZ"},
      {"ls.txt", "a\xe2\x80\xa8" "b\r\n", false, "a\xe2\x80\xa8" "b\r\n"},
      {"cr.txt", "a\rb\r", true, "a\rb\rZZ"},
      {"mixed.txt", "a\r\nb\nc\r\n", false, "a\r\nb\nc\r\n"},
      {"nofinal.txt", "a\nb", true, "a\nbZZ"},
      {"rich.txt", "{\\rtf1\\ansi one {\\b two}\\par}", true, "\\b"},
      {"page.htm", page, false, page},
  };
  startHere();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(QStringLiteral("texts/") + c.name, c.before);
    window->commands.run(QStringLiteral("Re-read file listing    ( Insert )"));
    select({c.name});
    QApplication::clipboard()->setText(QStringLiteral("ZZ"));
    prompts().messages.clear();
    frmAppendData::setRunner([&](frmAppendData &w) {
      w.Option2->setChecked(true);
      w.cmdProceed->click();
      w.cmdExitAutosave->click();
    });
    run("Append clipboard data to file");
    QFile f(root + "/" + c.name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    if (QByteArray(c.name) == "rich.txt") {
      EXPECT_TRUE(bytes.startsWith("{\\rtf1")) << bytes.constData();
      EXPECT_TRUE(bytes.contains(c.after)) << bytes.constData();
      EXPECT_TRUE(bytes.contains("ZZ")) << bytes.constData();
    } else {
      EXPECT_EQ(bytes, c.after);
    }
    if (c.written) {
      EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));
    } else {
      ASSERT_EQ(messages().size(), 1);
      EXPECT_TRUE(messages()[0].startsWith("This file was not loaded whole")) << qPrintable(messages()[0]);
    }
  }
}

// "&Save" writes the pane under the name chosen in the tree picker and goes
// on with that name; the file the text came from stays as it was.
TEST_F(ToolWindowsTest, SaveWritesUnderTheChosenNameAndKeepsTheOldFile) {
  startHere();
  select({"notes.txt"});
  QApplication::clipboard()->setText(QStringLiteral(" more"));
  QString proposedName;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    proposedName = p.txtFileName->text();
    p.SetTreePath(root);
    p.txtFileName->setText("copy.txt");
    p.Accept();
  });
  frmAppendData::setRunner([&](frmAppendData &w) {
    w.Option2->setChecked(true);
    w.cmdProceed->click();
    w.cmdSave->click();
    EXPECT_EQ(w.txtCurrentFile->text(), " " + root + "/copy.txt");
    EXPECT_FALSE(w.TXTextControl2->dataChanged());
    w.cmdExit->click();
  });
  run("Append clipboard data to file");
  frmGetFileFromTree::setRunner({});
  // The picker proposed the file's own name, not its folder's.
  EXPECT_EQ(proposedName, "notes.txt");
  EXPECT_EQ(read("copy.txt"), "old text more");
  EXPECT_EQ(read("notes.txt"), "old text");
  EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));
  // An existing name is asked about first; No writes nothing.
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(root);
    p.txtFileName->setText("two.txt");
    p.Accept();
  });
  int asked = 0;
  frmAskOverwrite::setRunner([&](frmAskOverwrite &q) {
    ++asked;
    q.cmdNo->click();
  });
  frmAppendData::setRunner([&](frmAppendData &w) {
    w.cmdProceed->click();
    w.cmdSave->click();
    EXPECT_EQ(w.txtCurrentFile->text(), " notes.txt");  // the name stays
    w.cmdExit->click();
  });
  run("Append clipboard data to file");
  frmGetFileFromTree::setRunner({});
  frmAskOverwrite::setRunner({});
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(read("two.txt"), "one two ");
}

// A save that cannot write (the file became a folder meanwhile) is told,
// keeps the window with its altered text and never says it saved.
TEST_F(ToolWindowsTest, AnAutosaveThatCannotWriteKeepsTheWindowAndItsChanges) {
  writeFile("texts/lf.txt", "a\nb\n");
  startHere();
  for (const char *name : {"notes.txt", "lf.txt"}) {
    SCOPED_TRACE(name);
    select({name});
    QApplication::clipboard()->setText(QStringLiteral("ZZ"));
    prompts().messages.clear();
    frmAppendData::setRunner([&](frmAppendData &w) {
      w.cmdProceed->click();
      ASSERT_TRUE(QFile::remove(root + "/" + name));
      ASSERT_TRUE(QDir(root).mkdir(name));
      w.cmdExitAutosave->click();
      EXPECT_NE(w.result(), QDialog::Accepted);  // the window stays
      EXPECT_TRUE(w.TXTextControl2->dataChanged());
      ASSERT_EQ(messages().size(), 1);
      EXPECT_TRUE(messages()[0].contains("could not be written")) << qPrintable(messages()[0]);
      w.cmdExit->click();
    });
    run("Append clipboard data to file");
    EXPECT_TRUE(QFileInfo(root + "/" + name).isDir());
  }
}

TEST_F(ToolWindowsTest, APictureOnlyClipboardShowsTheNoTextLineAndNoSelectionIsCannotLocate) {
  startHere();
  window->dirListView->clearSelection();
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QApplication::clipboard()->setImage(picture);
  frmAppendData::setRunner([&](frmAppendData &w) {
    EXPECT_EQ(w.TXTextControl1->text(), "(no text in Windows clipboard)");
    EXPECT_EQ(w.TXTextControl2->text(), "");
    // The upper pane has the focus, also without a text to paste.
    EXPECT_TRUE(w.focusWidget() && w.TXTextControl1->isAncestorOf(w.focusWidget()));
  });
  run("Append clipboard data to file");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
}

TEST_F(ToolWindowsTest, RichClipboardTextKeepsTheKindOfTheFileItGoesInto) {
  startHere();
  const QByteArray rtf = "{\\rtf1\\ansi added {\\b bold}\\par}";
  for (const char *name : {"notes.txt", "styled.rtf"}) {
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setText(QStringLiteral("added bold"));
    QApplication::clipboard()->setMimeData(data);
    select({QString::fromLatin1(name)});
    frmAppendData::setRunner([&](frmAppendData &w) {
      EXPECT_EQ(w.TXTextControl1->text(), "added bold");
      w.Option2->setChecked(true);
      w.cmdProceed->click();
      w.cmdExitAutosave->click();
    });
    run("Append clipboard data to file");
  }
  // The plain text stays plain; the rich text stays rich, its own words kept.
  EXPECT_TRUE(read("notes.txt").startsWith("old text"));
  EXPECT_TRUE(read("notes.txt").contains("added bold"));
  EXPECT_FALSE(read("notes.txt").contains("rtf1"));
  EXPECT_TRUE(read("styled.rtf").startsWith("{\\rtf1"));
  QTextDocument back;
  ASSERT_TRUE(loadTextDocument(root + "/styled.rtf", textformat::Rtf, &back).ok);
  EXPECT_TRUE(back.toPlainText().startsWith("one two three"));
  EXPECT_TRUE(back.toPlainText().contains("added bold"));
}

TEST_F(ToolWindowsTest, AppendIsRefusedWithoutAFileList) {
  startHere();
  window->ScreenMode = 2;
  int shown = 0;
  frmAppendData::setRunner([&](frmAppendData &) { ++shown; });
  run("Append clipboard data to file");
  run("Copy file list to &buffer");
  run("Collect file names from &folders");
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(messages(), QStringList(3, "Option only available when a list of files is visible."));
  window->ScreenMode = 0;
}

// --- Word count ---

TEST(WordCount, RunsOfNonSeparatorsInEachText) {
  const struct {
    const char *text;
    qint64 words;
  } cases[] = {
      {"one two", 2}, {"one two ", 2}, {"one  two", 2}, {"one\r\n", 1}, {"", 0},  {"   ", 0},
      {"a\x0b" "b", 1},  // a vertical tab is part of a word
      {"\tone\ftwo\nthree", 3},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(countWordsInBytes(QByteArray(c.text)), c.words) << c.text;
    EXPECT_EQ(countWords(QString::fromLatin1(c.text)), c.words) << c.text;
  }
}

// A file's words are those of its text: a byte-order mark is no word of
// its own and no part of the first one, whatever the encoding.
TEST(WordCount, AFilesWordsAreThoseOfItsDecodedText) {
  QTemporaryDir dir;
  const struct {
    QByteArray bytes;
    qint64 words, characters;
  } cases[] = {
      {"\xef\xbb\xbf one", 1, 4},
      {"\xef\xbb\xbf \n", 0, 2},
      {"\xef\xbb\xbfone two", 2, 7},
      {"caf\xc3\xa9 au lait", 3, 12},
      {"caf\xe9 au lait", 3, 12},
      {QByteArray("\xff\xfe" " \0o\0n\0e\0", 10), 1, 4},
      {QByteArray("\xfe\xff" "\0o\0n\0e\0 \0t\0w\0o", 16), 2, 7},
  };
  int i = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.bytes.toHex().constData());
    const QString path = dir.filePath(QStringLiteral("f%1.txt").arg(++i));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    const std::optional<FileWordCount> count = countFileWords(path);
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(count->words, c.words);
    EXPECT_EQ(count->characters, c.characters);
    EXPECT_EQ(count->bytes, c.bytes.size());
  }
  // Bytes behind a mark that are no valid UTF-8 count as the text they
  // are read as.
  const QByteArray cut = "\xef\xbb\xbfone \xd7";
  QFile f(dir.filePath(QStringLiteral("cut.txt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(cut);
  f.close();
  const std::optional<FileWordCount> count = countFileWords(f.fileName());
  ASSERT_TRUE(count.has_value());
  EXPECT_EQ(count->words, countWords(decodePlainText(cut).text));
}

TEST_F(ToolWindowsTest, AltF2CountsTheSelectedFilesAndLeavesAnUnreadableOneBlankAndNamed) {
  startHere();
  writeFile("texts/empty.txt", "");
  window->RereadDir();
  QApplication::processEvents();
  select({"binary.dat", "empty.txt", "styled.rtf", "two.txt"});
  int shown = 0;
  frmWordsLines::setRunner([&](frmWordsLines &w) {
    ++shown;
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 4);
    EXPECT_EQ(w.lblFileCount->text(), "  4");
    w.txtWordsPerPage->setText("2");
    w.cmdProceed->click();
    const auto cell = [&](int row, int column) { return w.ListView1->topLevelItem(row)->text(column); };
    EXPECT_EQ(cell(0, 0), "binary.dat");
    EXPECT_EQ(cell(0, 3), "");  // never counted with another file's text
    EXPECT_EQ(cell(0, 4), "0%");
    EXPECT_EQ(cell(1, 3), "0");  // an empty file has no word, shown as 0
    EXPECT_EQ(cell(1, 1), "0");
    EXPECT_EQ(cell(2, 3), "3");  // the rich text's words, not its codes
    EXPECT_EQ(cell(3, 3), "2");
    EXPECT_EQ(cell(3, 2), "8");
    EXPECT_EQ(cell(3, 4), "40%");
    EXPECT_EQ(w.lblWordCount->text(), "  5");
    EXPECT_EQ(w.lblPageCount->text(), "  3");
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains("binary.dat"));
    prompts().messages.clear();
    w.cmdPutInClip->click();
    const QString report = QApplication::clipboard()->text();
    EXPECT_TRUE(report.startsWith("\r\nWord counts for 4 files\r\n\r\nFile name    \tbinary.dat\r\n"));
    EXPECT_TRUE(report.endsWith("Total word count  \t5\r\n\r\n"));
    EXPECT_EQ(messages(),
              QStringList{"You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option."});
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_F2, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(window->settings.number(line::WordsPerPage), 2);
}

// A text larger than a piece of the reading is counted as it is read
// whole, in every encoding, whatever character stands where one piece ends.
TEST(WordCount, ALargeTextCountsAsItsWholeDecodedText) {
  QTemporaryDir dir;
  const qsizetype piece = 4 * 1024 * 1024;
  const QString word = QString::fromUtf8("Ä€\U0001F600 ");
  // Each encoding's text of a few characters, the first piece's end moved
  // through it by as many characters before it.
  struct Case {
    const char *name;
    QByteArray mark;
    std::function<QByteArray(const QString &)> encode;
  };
  const auto as = [](QStringConverter::Encoding e) {
    return [e](const QString &text) { return QByteArray(QStringEncoder(e)(text)); };
  };
  const Case cases[] = {
      {"utf8", {}, as(QStringConverter::Utf8)},
      {"utf8mark", "\xEF\xBB\xBF", as(QStringConverter::Utf8)},
      {"utf16le", QByteArray("\xFF\xFE", 2), as(QStringConverter::Utf16LE)},
      {"utf16be", QByteArray("\xFE\xFF", 2), as(QStringConverter::Utf16BE)},
      {"utf32le", QByteArray("\xFF\xFE\0\0", 4), as(QStringConverter::Utf32LE)},
      {"ansi", {}, [](const QString &text) {
         return QString(text).replace(QChar(0x20AC), u'e').replace(QChar(0xD83D), u'x').replace(QChar(0xDE00), u'y').toLatin1();
       }},
  };
  for (const Case &c : cases)
    for (int shift = 0; shift < 6; ++shift) {
      SCOPED_TRACE(std::string(c.name) + " shift " + std::to_string(shift));
      const QByteArray unit = c.encode(word);
      QByteArray bytes = c.mark + c.encode(QString(shift, u'a'));
      while (bytes.size() < 2 * piece + 64) bytes += unit;
      const QString path = dir.filePath(QStringLiteral("%1-%2.txt").arg(QLatin1String(c.name)).arg(shift));
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      ASSERT_EQ(f.write(bytes), bytes.size());
      f.close();
      const DecodedText whole = decodePlainText(bytes);
      const bool bytewise = whole.encoding == TextEncoding::Ansi || whole.encoding == TextEncoding::Utf8;
      int asked = 0;
      const std::optional<FileWordCount> count = countFileWords(path, nullptr, [&] { return ++asked > 0; });
      ASSERT_TRUE(count.has_value());
      EXPECT_FALSE(count->stopped);
      EXPECT_GE(asked, 1);
      EXPECT_EQ(count->words, bytewise ? countWordsInBytes(bytes) : countWords(whole.text));
      EXPECT_EQ(count->characters, whole.text.size());
      EXPECT_EQ(count->bytes, bytes.size());
    }
}

// A named pipe or a device put where the listed file was is refused at
// once, not waited on.
TEST(WordCount, APipeOrADeviceIsRefusedUnread) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.txt"))));
  for (const QString &path : {fifo, dir.filePath(QStringLiteral("zero.txt"))}) {
    QString reason;
    EXPECT_FALSE(countFileWords(path, &reason).has_value()) << qPrintable(path);
    EXPECT_EQ(reason, notAFileReason()) << qPrintable(path);
  }
}

// Escape while one large file is read stops the count there: that file
// and the rest stay blank.
TEST_F(ToolWindowsTest, EscapeWhileALargeFileIsReadStopsItThere) {
  startHere();
  QByteArray large;
  while (large.size() < 9 * 1024 * 1024) large += "word ";
  writeFile("texts/large.txt", large);
  window->RereadDir();
  QApplication::processEvents();
  select({"large.txt", "two.txt"});
  frmWordsLines::setRunner([&](frmWordsLines &w) {
    // Posted when the run lets the window's events in before the file, so
    // that it arrives at the next look: while the file is read.
    QTimer::singleShot(0, &w, [&w] {
      QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    w.cmdProceed->click();
    EXPECT_EQ(w.StopFlag, 27);
    for (int i = 0; i < 2; ++i)
      for (int c = 1; c < 4; ++c) EXPECT_EQ(w.ListView1->topLevelItem(i)->text(c), "") << i << " " << c;
    EXPECT_EQ(w.TotalWords, 0);
    EXPECT_EQ(w.windowTitle(), "Text statistics");
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_F2, Qt::AltModifier);
  QApplication::processEvents();
}

// A name whose bytes are no text shows stand-in characters that spell a
// namesake of valid bytes beside it: its row is not counted with the
// namesake's words, and the message says why.
TEST_F(ToolWindowsTest, ANameThatIsNoTextIsNotCountedWithItsNamesakesWords) {
  const QByteArray raw = QFile::encodeName(path("texts")) + "/bad\xff.txt";
  const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "one", 3), 3);
  ::close(fd);
  const QString shown = QFile::decodeName(raw).section(QLatin1Char('/'), -1);
  writeFile("texts/" + shown, "the namesake has five words");
  startHere();
  int rawRow = -1;
  for (int r = 0; r < window->listModel->rowCount(); ++r)
    if (!window->listModel->row(r).nameReachable()) rawRow = r;
  ASSERT_GE(rawRow, 0);
  window->dirListView->selectionModel()->select(window->listModel->index(rawRow, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  frmWordsLines::setRunner([&](frmWordsLines &w) {
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.cmdProceed->click();
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(3), "");
    EXPECT_EQ(w.TotalWords, 0);
    EXPECT_EQ(messages(), QStringList{"These files could not be read as text and were not counted:\r\n\r\n" + shown +
                                      "  (its name is not valid in the system's encoding)"});
  });
  run("&Word count on files    ( Alt-F2 )");
}

TEST_F(ToolWindowsTest, EscapeBeforeTheFirstFileLeavesEveryRowBlank) {
  startHere();
  select({"notes.txt", "two.txt"});
  frmWordsLines::setRunner([&](frmWordsLines &w) {
    // Pressed while the count runs: seen where it lets the window's events in.
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    w.cmdProceed->click();
    EXPECT_EQ(w.StopFlag, 27);
    EXPECT_EQ(w.result(), 0);  // Escape does not close it
    for (int i = 0; i < 2; ++i) EXPECT_EQ(w.ListView1->topLevelItem(i)->text(3), "");
    EXPECT_EQ(w.lblWordCount->text(), "  0");
    EXPECT_EQ(w.windowTitle(), "Text statistics");
  });
  run("&Word count on files    ( Alt-F2 )");
}

TEST_F(ToolWindowsTest, EscapeDuringARunLeavesTheRestBlankAndSharesTheCountedWords) {
  startHere();
  select({"notes.txt", "styled.rtf", "two.txt"});
  frmWordsLines::setRunner([&](frmWordsLines &w) {
    bool pressed = false;
    // Pressed once the first file's counts are in.
    QObject::connect(w.ListView1->model(), &QAbstractItemModel::dataChanged, &w, [&] {
      if (pressed || w.ListView1->topLevelItem(0)->text(3).isEmpty()) return;
      pressed = true;
      QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    w.cmdProceed->click();
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(3), "2");
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(4), "100%");
    for (int i = 1; i < 3; ++i) {
      EXPECT_EQ(w.ListView1->topLevelItem(i)->text(3), "") << i;
      EXPECT_EQ(w.ListView1->topLevelItem(i)->text(4), "0%") << i;
    }
    EXPECT_EQ(w.lblWordCount->text(), "  2");
  });
  run("&Word count on files    ( Alt-F2 )");
}

TEST_F(ToolWindowsTest, TwoHundredFiftyWordsAPageMakeFivePagesOf1234Words) {
  startHere();
  QByteArray words;
  for (int i = 0; i < 1234; ++i) words += "w ";
  writeFile("texts/long.txt", words);
  window->RereadDir();
  QApplication::processEvents();
  select({"long.txt"});
  frmWordsLines::setRunner([&](frmWordsLines &w) {
    w.txtWordsPerPage->setText("250");
    w.cmdProceed->click();
    EXPECT_EQ(w.lblPageCount->text(), "  5");
    EXPECT_EQ(w.lblWordCount->text(), "  1,234");
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(4), "100%");
  });
  run("&Word count on files    ( Alt-F2 )");
}

// --- File list report and collector ---

TEST(FileListReport, SizesStartInOneColumnAndNothingSelectedListsNoFile) {
  const QList<FileListEntry> files = {{"a.txt", "12", "01/02/2024", 12, true},
                                      {"longer-name.txt", "1,200", "02/02/2024", 1200, false}};
  const QDateTime now(QDate(2024, 3, 5), QTime(9, 7));
  FileListReportOptions o;
  o.sizeAndDate = true;
  const QString report = fileListReport(files, "/data/texts", "*.*", o, now);
  EXPECT_TRUE(report.startsWith("\r\nPath: /data/texts\r\n\r\nFiles in this directory:\r\n\r\n"));
  const qsizetype longest = QString("longer-name.txt").size();
  EXPECT_TRUE(report.contains("a.txt" + QString(longest + 6 - 5, ' ') + "12" + QString(10, ' ') + "01/02/2024\r\n"));
  EXPECT_TRUE(report.contains("longer-name.txt" + QString(6, ' ') + "1,200"));
  EXPECT_TRUE(report.contains("No. of files   2\r\nTotal size     1,212\r\nFile template  *.*\r\n"));
  EXPECT_TRUE(report.endsWith("Time  09:07\r\nDate  Tuesday, Mar 5 2024\r\n"));
  o = {};
  o.onlySelected = true;
  o.fullPath = true;
  const QString selected = fileListReport(files, "/data/texts", "*.*", o, now);
  EXPECT_TRUE(selected.contains("\r\n/data/texts/a.txt\r\n"));
  EXPECT_FALSE(selected.contains("longer-name"));
  const QString none = fileListReport({{"b.txt", "1", "", 1, false}}, "/d", "*.*", o, now);
  EXPECT_TRUE(none.contains("No. of files   0\r\nTotal size     0\r\n"));
}

TEST_F(ToolWindowsTest, CopyFileListMakesTheReportOfTheShownFolder) {
  startHere();
  int shown = 0;
  frmCopyFileList::setRunner([&](frmCopyFileList &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), window->dirList);
    w.cmdMakeList->click();
    const QString text = w.Text1->toPlainText();
    EXPECT_TRUE(text.contains("notes.txt\n"));
    EXPECT_TRUE(text.contains("No. of files   4\n"));
  });
  run("Copy file list to &buffer");
  EXPECT_EQ(shown, 1);
}

TEST_F(ToolWindowsTest, TheReportsTotalIsOfTheFilesAsTheyAreOnDiskNow) {
  startHere();
  // Grown since the folder was listed: the list still shows the old size.
  writeFile("texts/notes.txt", "old text and a good deal more of it");
  qint64 onDisk = 0;
  for (const QFileInfo &f : QDir(root).entryInfoList(QDir::Files)) onDisk += f.size();
  QString text;
  frmCopyFileList::setRunner([&](frmCopyFileList &w) {
    w.cmdMakeList->click();
    text = w.Text1->toPlainText();
  });
  run("Copy file list to &buffer");
  EXPECT_TRUE(text.contains("Total size     " + QString::number(onDisk) + "\n")) << qPrintable(text);
}

TEST_F(ToolWindowsTest, ACollectorNeverPlacedOpensSmallInTheTopLeftCornerNotOverTheMainWindow) {
  startHere();
  run("Collect file names from &folders");
  frmCollectFileNames *c = frmCollectFileNames::current();
  ASSERT_NE(c, nullptr);
  const std::optional<TwipsRect> area = workAreaOf(window.get());
  ASSERT_TRUE(area.has_value());
  const TwipsRect place = placementOf(c);
  EXPECT_EQ(place.left, area->left + kWindowMargin);
  EXPECT_EQ(place.top, area->top + kWindowMargin);
  EXPECT_NEAR(place.height, 3200, 15);  // whole pixels
  EXPECT_GE(place.width, 4800);
  EXPECT_LT(place.width, placementOf(window.get()).width);
}

TEST_F(ToolWindowsTest, TheCollectorTakesCtrlClicksAndImportsAndAsksOnClosing) {
  startHere();
  run("Collect file names from &folders");
  frmCollectFileNames *c = frmCollectFileNames::current();
  ASSERT_NE(c, nullptr);
  const QRect row = window->dirListView->visualRect(window->listModel->index(0, 0));
  const QString first = window->listModel->row(0).name;
  QTest::mouseClick(window->dirListView->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  EXPECT_EQ(c->txtFileNameList->toPlainText(), "");
  QTest::mouseClick(window->dirListView->viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
  EXPECT_EQ(c->txtFileNameList->toPlainText(), first + "\n");
  EXPECT_EQ(c->mnuFullPath->text(), "Toggle path / file name");
  c->mnuFullPath->trigger();
  EXPECT_EQ(c->mnuFullPath->text(), "Toggle (FULL PATH)");
  select({"two.txt"});
  c->mnuImport->trigger();
  EXPECT_TRUE(c->txtFileNameList->toPlainText().endsWith(window->dirList + "/two.txt\n"));
  c->mnuFullPath->trigger();
  // Cancel keeps the window open and collecting.
  prompts().queueAnswer(mb::Cancel);
  c->close();
  EXPECT_EQ(frmCollectFileNames::current(), c);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Save text contents to Windows clipboard?");
  prompts().queueAnswer(mb::Yes);
  c->close();
  QApplication::processEvents();
  EXPECT_EQ(frmCollectFileNames::current(), nullptr);
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(first + "\r\n"));
}

// Leaving the program asks about the collected names too: Cancel keeps the
// collector and the program, No lets both go.
TEST_F(ToolWindowsTest, LeavingTheProgramAsksAboutTheCollectedNames) {
  startHere();
  run("Collect file names from &folders");
  frmCollectFileNames *c = frmCollectFileNames::current();
  ASSERT_NE(c, nullptr);
  select({"two.txt"});
  c->mnuImport->trigger();
  prompts().queueAnswer(mb::Cancel);
  run("E&xit");
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(frmCollectFileNames::current(), c);
  EXPECT_EQ(messages(), QStringList{"Save text contents to Windows clipboard?"});
  prompts().queueAnswer(mb::No);
  run("E&xit");
  QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(frmCollectFileNames::current(), nullptr);
}

// --- Windows and program options ---

TEST_F(ToolWindowsTest, CtrlGStartsTheDesktopsToolsAsTheUserAndSaysWhatIsMissing) {
  vh::test::EnvironmentOverride env;
  writeFile("bin/x-terminal-emulator", "#!/bin/sh\n");
  QFile::setPermissions(path("bin/x-terminal-emulator"), QFileDevice::ExeOwner | QFileDevice::ReadOwner);
  env.set("PATH", path("bin").toUtf8());
  startHere();
  started.clear();
  int shown = 0;
  frmWindowsOptions::setRunner([&](frmWindowsOptions &w) {
    ++shown;
    w.button("cmdCommand")->click();
    EXPECT_EQ(started, QStringList{"x-terminal-emulator "});
    EXPECT_TRUE(prompts().messages.isEmpty());
    w.button("cmdNotePad")->click();  // no editor on PATH
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
    EXPECT_TRUE(prompts().messages[0].text.contains("gedit"));
    prompts().messages.clear();
    // The capture answers as the main window's menu entry, not built in this
    // window's library alone.
    w.button("cmdScreenCapture")->click();
    w.button("cmdFolders")->click();
    w.menuEntry("M&S Config")->trigger();
    EXPECT_EQ(messages(), QStringList({"This option is not available in the Varnholt suite.",
                                       "This option in not available in the Varnholt suite.",
                                       "This option in not available in the Varnholt suite."}));
    EXPECT_EQ(w.button("cmdNotePad")->toolTip(), "Load NotePad");
    EXPECT_EQ(started.size(), 1);
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_G, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(shown, 1);
}

TEST_F(ToolWindowsTest, AToolTheSystemRefusesToStartIsTold) {
  vh::test::EnvironmentOverride env;
  writeFile("bin/x-terminal-emulator", "#!/bin/sh\n");
  QFile::setPermissions(path("bin/x-terminal-emulator"), QFileDevice::ExeOwner | QFileDevice::ReadOwner);
  env.set("PATH", path("bin").toUtf8());
  startHere();
  setProgramStarter([](const ProgramStart &) { return false; });
  EXPECT_FALSE(RunSystemTool(*systemToolOf("cmdCommand")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The program could not be started:"));
}

// --- Load programs ---

TEST(ProgramGroupStart, TheProgramAndTheFileAreEachOneArgument) {
  const ProgramGroupStart s = programGroupStart(" /opt/My Tools/run ", "/data/a b.txt", true);
  EXPECT_EQ(s.program, "/opt/My Tools/run");
  EXPECT_EQ(s.arguments, QStringList{"/data/a b.txt"});
  EXPECT_TRUE(programGroupStart("/opt/run", "/data/a.txt", false).arguments.isEmpty());
}

TEST_F(ToolWindowsTest, F9LoadsTheProgramWithItsFileAndAnEmptyFileBoxClearsTheTick) {
  startHere();
  writeFile("My Tools/run", "#!/bin/sh\n");
  QList<ProgramStart> starts;
  setProgramStarter([&](const ProgramStart &s) {
    starts << s;
    return true;
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_F9);
  QApplication::processEvents();
  frmProgramGroups *w = frmProgramGroups::openBeside();
  ASSERT_NE(w, nullptr);
  w->prgText1->setText(path("My Tools/run"));
  w->txtYourFileToLoad->setText(root + "/a b.txt");
  w->chkLoadCurrentFile->setChecked(true);
  w->cmdOk->click();
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0].program, path("My Tools/run"));
  EXPECT_EQ(starts[0].arguments, QStringList{root + "/a b.txt"});
  EXPECT_EQ(window->settings.text(line::YourProgram), path("My Tools/run"));
  EXPECT_EQ(window->settings.number(line::LoadFileWithProgram), 1);
  w->txtYourFileToLoad->clear();
  w->cmdOk->click();
  ASSERT_EQ(starts.size(), 2);
  EXPECT_TRUE(starts[1].arguments.isEmpty());
  EXPECT_FALSE(w->chkLoadCurrentFile->isChecked());
  EXPECT_EQ(window->settings.number(line::LoadFileWithProgram), 0);
  w->prgText1->setText(path("nowhere/run"));
  w->cmdOk->click();
  EXPECT_EQ(starts.size(), 2);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
}

// The program and the file kept in Windows form are the ones the drive
// table gives; a program path that begins at no root is never looked for
// in whatever folder happens to be current.
TEST_F(ToolWindowsTest, F9LoadsTheProgramAndFileTheDriveTableGivesAndNoProgramOfTheCurrentFolder) {
  startHere();
  writeFile("My Tools/run", "#!/bin/sh\n");
  Drive d;
  d.letter = QLatin1Char('D');
  d.root = QFileInfo(path("My Tools")).path();
  setDriveTableOverride({d});
  QList<ProgramStart> starts;
  setProgramStarter([&](const ProgramStart &s) {
    starts << s;
    return true;
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_F9);
  QApplication::processEvents();
  frmProgramGroups *w = frmProgramGroups::openBeside();
  ASSERT_NE(w, nullptr);
  w->prgText1->setText("D:\\My Tools\\run");
  w->txtYourFileToLoad->setText("D:\\a b.txt");
  w->chkLoadCurrentFile->setChecked(true);
  w->cmdOk->click();
  ASSERT_EQ(starts.size(), 1) << messages().join("|").toStdString();
  EXPECT_EQ(starts[0].program, path("My Tools/run"));
  EXPECT_EQ(starts[0].arguments, QStringList{d.root + "/a b.txt"});
  // The same program named from the current folder: not started.
  const QString here = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(d.root));
  w->prgText1->setText("My Tools/run");
  w->cmdOk->click();
  QDir::setCurrent(here);
  clearDriveTableOverride();
  EXPECT_EQ(starts.size(), 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
}

TEST_F(ToolWindowsTest, APlacementSavedOffTheScreenOpensAt360Twips) {
  startHere();
  window->settings.set(line::AppendTop, 900000);
  window->settings.set(line::AppendLeft, 900000);
  window->settings.set(line::AppendWidth, 100);
  frmAppendData::setRunner([&](frmAppendData &w) {
    const TwipsRect place = placementOf(&w);
    EXPECT_EQ(place.left, 360);
    EXPECT_EQ(place.top, 360);
    EXPECT_GE(place.width, 9600);
    w.reject();  // the close keeps the place it opened at
  });
  run("Append clipboard data to file");
  EXPECT_EQ(window->settings.number(line::AppendLeft), 360);
}

TEST_F(ToolWindowsTest, TheStorageAreasYourProgramOpensTheLoadProgramsWindow) {
  startHere();
  int shown = 0;
  frmProgramGroups::setRunner([&](frmProgramGroups &) { ++shown; });
  bool found = false;
  // The storage area runs modally: its "&Your program" opens the window over it.
  QTimer::singleShot(0, [&] {
    QWidget *area = QApplication::activeModalWidget();
    if (!area) return;
    for (QAction *a : area->findChildren<QAction *>())
      if (a->text() == "&Your program" && !found) {
        found = true;
        a->trigger();
      }
    area->close();
  });
  run("C&umulative clipboard");
  EXPECT_TRUE(found);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));
}

// --- User and system folders ---

TEST_F(ToolWindowsTest, CtrlDGoesToTheChosenFolderAndAnEmptyEntryDoesNothing) {
  vh::test::EnvironmentOverride env;
  env.set("HOME", path("home").toUtf8());
  env.set("XDG_CONFIG_HOME", path("home/.config").toUtf8());
  writeFile("home/Documents/letter.txt", "x");
  startHere();
  int shown = 0;
  frmUserFolders::setRunner([&](frmUserFolders &w) {
    ++shown;
    ASSERT_EQ(w.lstUserFolders->count(), 8);
    EXPECT_EQ(w.lstUserFolders->item(0)->text(), path("home/Documents"));
    EXPECT_EQ(w.lstUserFolders->item(2)->text(), "");  // no favourites folder
    w.lstUserFolders->setCurrentRow(2);
    w.cmdGotoFolder->click();
    EXPECT_EQ(w.result(), 0);  // still open
    w.lstUserFolders->setCurrentRow(0);
    QTest::keyClick(w.lstUserFolders, Qt::Key_Return);
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_D, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(window->txtFullPath->text(), path("home/Documents"));
  EXPECT_EQ(names(), QStringList{"letter.txt"});
}

// The program-files entry is the folder the suite is installed in, and
// "&Goto folder" takes the main window there.
TEST_F(ToolWindowsTest, TheProgramFilesEntryIsTheFolderThatHoldsTheSuite) {
  const QString keptRoot = suiteRoot();
  writeFile("apps/Varnholt/VH_Shelver/VH_Shelver", "");
  setSuiteRootOverride(path("apps/Varnholt"));
  startHere();
  QString entry;
  frmUserFolders::setRunner([&](frmUserFolders &w) {
    entry = w.lstUserFolders->item(4)->text();
    w.lstUserFolders->setCurrentRow(4);
    w.cmdGotoFolder->click();
  });
  run("&User and system folders");
  setSuiteRootOverride(keptRoot);
  EXPECT_EQ(entry, path("apps"));
  EXPECT_EQ(window->txtFullPath->text(), path("apps"));
}

TEST_F(ToolWindowsTest, TheTreePickersCtrlDOpensTheUserFolders) {
  startHere();
  int shown = 0;
  frmUserFolders::setRunner([&](frmUserFolders &) { ++shown; });
  run("Bro&wse files and folders");
  auto *picker = dynamic_cast<frmGetFileFromTree *>(window->browser_.data());
  ASSERT_NE(picker, nullptr);
  picker->ListView1->setFocus();
  QTest::keyClick(picker->ListView1, Qt::Key_D, Qt::ControlModifier);
  QTest::keyClick(picker->TreeView1, Qt::Key_D, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));
  picker->close();
}

// "&Files" only lets the user browse: the tree picker, or the system's file
// dialog while a tree picker is open already.
TEST_F(ToolWindowsTest, TheUserFoldersFilesBrowseInThePickerOrTheSystemDialog) {
  startHere();
  QStringList pickers, dialogs;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    pickers << p.windowTitle();
    p.Cancel();
  });
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    dialogs << r.title;
    return root + "/notes.txt";
  });
  frmUserFolders::setRunner([&](frmUserFolders &w) {
    w.cmdFiles->click();
    w.cmdExit->click();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F4, Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_EQ(pickers, QStringList{"All files"});
  EXPECT_TRUE(dialogs.isEmpty());
  frmGetFileFromTree::setRunner({});
  run("Bro&wse files and folders");
  auto *picker = dynamic_cast<frmGetFileFromTree *>(window->browser_.data());
  ASSERT_NE(picker, nullptr);
  QTest::keyClick(picker->ListView1, Qt::Key_D, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(dialogs, QStringList{"All files"});
  EXPECT_EQ(window->dirList, root);  // the file chosen is not used
  EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));
  picker->close();
  setFileDialogHook(nullptr);
}

}  // namespace
}  // namespace vh::shelver
