#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/text_colours_dialog.h"

namespace vh {
namespace {

class WordListColoursTest : public test::ProgramFolderTest {
 protected:
  void TearDown() override {
    setColourDialog({});
    for (const char *n : {"TextForeColour", "TextBackColour", "LastForeColour", "LastBackColour", "FieldEditorOpen",
                          "ColourApplyMode", "AltYForeColour", "ColoursCompact"})
      Host::current().setValue(QLatin1String(n), QVariant());
    ProgramFolderTest::TearDown();
  }
};

TEST_F(WordListColoursTest, AListFileReadsItsEntriesAndWhatTheListWritesReadsBack) {
  const QByteArray file("; comment\r\n\r\nword\r\n  spaced  \nlone\rlast");
  const QStringList entries = readHeldWordListBytes(file);
  EXPECT_EQ(entries, (QStringList{"word", "  spaced  ", "lone", "last"}));
  EXPECT_EQ(readHeldWordListBytes(heldWordListBytes(entries)), entries);
  // A second byte-order mark after the file's own is no part of the entry.
  EXPECT_EQ(readHeldWordListBytes("\xEF\xBB\xBF\xEF\xBB\xBFword\r\n"), QStringList{"word"});
  EXPECT_FALSE(heldEntryProblem(QString(QChar(0xFEFF)) + "x").isEmpty());
  // Entries a file would not read back are refused.
  EXPECT_FALSE(heldEntryProblem("").isEmpty());
  EXPECT_FALSE(heldEntryProblem("   ").isEmpty());
  EXPECT_FALSE(heldEntryProblem(";not a comment").isEmpty());
  EXPECT_FALSE(heldEntryProblem("two\nlines").isEmpty());
  EXPECT_TRUE(heldEntryProblem("a ;b").isEmpty());
  // Handed-over lines: duplicates, blanks and comment-like lines stay out.
  QStringList list{"word"};
  EXPECT_EQ(addWaitingLines(list, "word\rnew\r;semi\r\r  \rnew\r"), 1);
  EXPECT_EQ(list, (QStringList{"word", "new"}));
  // Sorting ignores case and keeps equal entries in their order.
  QStringList sortable{"b", "B", "a", "A", "b"};
  sortHeldEntries(sortable);
  EXPECT_EQ(sortable, (QStringList{"a", "A", "b", "B", "b"}));
}

TEST_F(WordListColoursTest, ReadSortAndSaveGiveTheSameOrderAndBytesForTrickyEntries) {
  // Each line as a file may hold it: UTF-8, Windows-1252 and ASCII side by
  // side, an empty line and a comment left out, case pairs and entries with
  // equal keys that must keep the order they were read in.
  const QByteArray file =
      "; kept list\r\n"
      "Zebra\r\n"
      "\r\n"
      "apple\r\n"
      "Apple\r\n"
      "\xc3\xa9"
      "clair\r\n"  // UTF-8
      "\xc9"
      "clair\r\n"  // Windows-1252
      "apple\r\n"
      "STRASSE\r\n"
      "Strasse\r\n"
      "\x80"
      "uro\r\n"
      "\xce\xa9"
      "mega\r\n"
      "\xc3\x83\xc2\xa9"
      "t\r\n"  // reads as two Windows-1252 characters only if not UTF-8
      "apples\n"
      "b";
  QStringList entries = readHeldWordListBytes(file);
  EXPECT_EQ(entries, (QStringList{"Zebra", "apple", "Apple", u"\u00e9clair"_qs, u"\u00c9clair"_qs, "apple", "STRASSE",
                                  "Strasse", u"\u20acuro"_qs, u"\u03a9mega"_qs, u"\u00c3\u00a9t"_qs, "apples", "b"}));
  sortHeldEntries(entries);
  EXPECT_EQ(entries, (QStringList{"apple", "Apple", "apple", "apples", "b", "STRASSE", "Strasse", "Zebra",
                                  u"\u00c3\u00a9t"_qs, u"\u00e9clair"_qs, u"\u00c9clair"_qs, u"\u03a9mega"_qs,
                                  u"\u20acuro"_qs}));
  // What Windows-1252 holds is saved in it, unless those bytes would read
  // back as other (UTF-8) text; the rest is saved as UTF-8.
  EXPECT_EQ(heldWordListBytes(entries), QByteArray("apple\r\nApple\r\napple\r\napples\r\nb\r\nSTRASSE\r\nStrasse\r\nZebra\r\n"
                                                   "\xc3\x83\xc2\xa9t\r\n\xe9"
                                                   "clair\r\n\xc9"
                                                   "clair\r\n\xce\xa9mega\r\n\x80uro\r\n"));
  EXPECT_EQ(readHeldWordListBytes(heldWordListBytes(entries)), entries);
}

TEST_F(WordListColoursTest, AnUnnamedListAutosavedGoesBesideTheProgramAndClipboardSaysHowToPaste) {
  HeldWordListState state;
  state.autoSave = true;
  state.entries = {"one", "two"};
  {
    frmHoldWordList w(state, {});
    w.lstWordList->selectAll();
    w.mnuClip_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "one\r\ntwo\r\n");
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("You can retrieve these contents"));
    w.lstWordList->clearSelection();
    w.mnuClip_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "") << "nothing chosen: an empty clipboard";
    EXPECT_EQ(prompts().messages.size(), 1);
    w.close();
  }
  EXPECT_EQ(state.path, QDir(programFolder()).filePath("New_WordList.lst"));
  EXPECT_EQ(readHeldWordListBytes([&] {
              QFile f(state.path);
              return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }()),
            (QStringList{"one", "two"}));
  QFile::remove(state.path);
}

TEST_F(WordListColoursTest, AppendingKeepsTheFilesEncodingAndLineEndsAndRefusesWhatItCannotKeep) {
  QString why;
  EXPECT_EQ(appendedListBytes("caf\xE9\r\n", {"new"}, false, &why), QByteArray("caf\xE9\r\nnew\r\n"));
  EXPECT_EQ(appendedListBytes("a\nb", {"x", "y"}, false), QByteArray("a\nb\nx\ny\n"));
  // No item chosen: the file as it was, without a line end added to its last line.
  EXPECT_EQ(appendedListBytes("a\r\nb", {}, false), QByteArray("a\r\nb"));
  EXPECT_EQ(appendedListBytes("\xEF\xBB\xBF" "a\r\n", {QString::fromUtf8("\xC3\xA9")}, true),
            QByteArray("\xEF\xBB\xBF\xC3\xA9\r\na\r\n"));
  EXPECT_FALSE(appendedListBytes(QByteArray("a\0b", 3), {"x"}, false, &why));
  EXPECT_TRUE(why.contains("NUL"));
  // Windows-1252 cannot hold a Cyrillic letter: the file is not rewritten in another encoding.
  EXPECT_FALSE(appendedListBytes("plain\r\n", {QString::fromUtf8("\xD0\xB4")}, false, &why));

  HeldWordListState state;
  state.entries = {"one", "two", "three"};
  frmHoldWordList w(state, {});
  w.lstWordList->setCurrentRow(0);
  w.mnuMoveUp_Click();
  EXPECT_EQ(state.entries.first(), "one") << "the first entry does not move up";
  w.mnuMoveDown_Click();
  EXPECT_EQ(state.entries, (QStringList{"two", "one", "three"}));
  w.lstWordList->setCurrentRow(2);
  w.mnuMoveDown_Click();
  EXPECT_EQ(state.entries.last(), "three");
  w.close();
}

TEST_F(WordListColoursTest, OpeningAListTakesItsNameOnlyWhenReadSoAutosaveNeverWritesOverAnotherFile) {
  const QString folder = programFolder();
  auto write = [](const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  auto bytesOf = [](const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QString own = QDir(folder).filePath("own.lst");
  const QString other = QDir(folder).filePath("other.lst");
  const QString binary = QDir(folder).filePath("picture.lst");
  write(own, "one\r\ntwo\r\n");
  write(other, "keep\r\nthis\r\n");
  write(binary, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  const QByteArray binaryBefore = bytesOf(binary);

  struct Case {
    const char *name;
    QString chosen;
    int answer;  // to "Clear existing list … ?"
    QString pathAfter;
    QStringList entriesAfter;
    QByteArray chosenAfter;
  };
  const Case cases[] = {
      {"cancelled question", other, mb::Cancel, own, {"one", "two"}, "keep\r\nthis\r\n"},
      {"a file that is no list", binary, mb::Yes, own, {"one", "two"}, binaryBefore},
      {"a good file, list cleared", other, mb::Yes, other, {"keep", "this"}, "keep\r\nthis\r\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    HeldWordListState state;
    state.path = own;
    state.autoSave = true;
    state.fileRead = true;
    state.entries = {"one", "two"};
    HeldWordListHooks hooks;
    hooks.chooseFile = [&](const QString &, const QString &, bool) { return c.chosen; };
    prompts().clear();
    prompts().queueAnswer(c.answer);
    {
      frmHoldWordList w(state, hooks);
      QAction *open = w.findChild<QAction *>("mnuLoad");
      ASSERT_NE(open, nullptr);
      EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
      open->trigger();
      w.close();  // autosave
    }
    EXPECT_EQ(state.path, c.pathAfter);
    EXPECT_EQ(state.entries, c.entriesAfter);
    EXPECT_EQ(bytesOf(c.chosen), c.chosenAfter) << "the chosen file is not written over";
    write(own, "one\r\ntwo\r\n");
  }
}

TEST_F(WordListColoursTest, AListFileThatCannotBeReadAtFirstShowingIsSaidAndNeverWrittenOver) {
  const QString path = QDir(programFolder()).filePath("words.lst");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("bin\0ary\r\n", 9));
  }
  HeldWordListState state;
  state.path = path;
  state.autoSave = true;
  {
    frmHoldWordList w(state, {});
    w.show();
    w.close();
  }
  bool cannotOpen = false, cannotWrite = false;
  for (const auto &m : prompts().messages) {
    cannotOpen = cannotOpen || (m.text.startsWith("Can't open file: ") && m.text.contains("NUL"));
    cannotWrite = cannotWrite || m.text.startsWith("Can't write file: ");
  }
  EXPECT_TRUE(cannotOpen);
  EXPECT_TRUE(cannotWrite) << "the autosave says why it did not write";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("bin\0ary\r\n", 9));
}

TEST_F(WordListColoursTest, ApplyTakesTheListPairAndACancelOrBlackIsKeptAsSuch) {
  EXPECT_EQ(colourListPair(7, false).fore, 0);
  EXPECT_EQ(colourListPair(7, false).back, 0x80FFFF);
  EXPECT_EQ(colourListPair(11, false).fore, 0xFFFFFF);
  EXPECT_EQ(colourListPair(11, true).back, 0xC0C0C0);
  EXPECT_EQ(typedColourNumber("255"), 255);
  EXPECT_EQ(typedColourNumber("16777215"), 0xFFFFFF);
  EXPECT_FALSE(typedColourNumber("16777216"));
  EXPECT_FALSE(typedColourNumber("-1"));
  EXPECT_FALSE(typedColourNumber("red"));
  Host &host = Host::current();
  {
    frmSetForegroundColour d;
    d.lstColourOptions->setCurrentRow(7);
    d.cmdApply->click();
    EXPECT_EQ(host.DialogResult, 1);
    EXPECT_EQ(host.value("ColourApplyMode").toInt(), 1);
    EXPECT_EQ(host.value("LastBackColour").toLongLong(), 0x80FFFF);
  }
  // From the field editor: the text colours, not the last ones.
  host.setValue("FieldEditorOpen", 1);
  {
    frmSetForegroundColour d;
    d.lstColourOptions->setCurrentRow(1);
    d.cmdApply->click();
    EXPECT_EQ(host.value("TextForeColour").toLongLong(), 0x0000FF);
    EXPECT_EQ(host.value("LastBackColour").toLongLong(), 0x80FFFF);
  }
  host.setValue("FieldEditorOpen", 0);
  // Black can be chosen; a cancel changes nothing.
  std::optional<QColor> answer = QColor(Qt::black);
  setColourDialog([&](QWidget *, const QColor &, bool) { return answer; });
  {
    frmSetForegroundColour d;
    d.TextForeColour = 0x123456;
    d.cmdOtherFore_Click();
    EXPECT_EQ(d.TextForeColour, 0);
    EXPECT_TRUE(d.customColours);
    answer.reset();
    d.TextBackColour = 0x654321;
    d.cmdOtherBack_Click();
    EXPECT_EQ(d.TextBackColour, 0x654321);
    // A typed number outside the colours is refused; the colour stays.
    d.txtColourFore->setText("99999999");
    d.typedAltY(true);
    const long kept = d.AltYForeColour;
    EXPECT_NE(kept, 99999999);
    d.txtColourFore->setText("255");
    d.typedAltY(true);
    EXPECT_EQ(d.AltYForeColour, 255);
    d.cmdCancel->click();
    EXPECT_EQ(host.DialogResult, -1);
  }
}

// Typing into the Alt-Y number boxes recolours the sample at once; a text
// without digits is black.
TEST_F(WordListColoursTest, ATypedAltYNumberWithoutDigitsIsBlack) {
  Host::current().keepValue("AltYForeColour", 0x00FF00);
  Host::current().keepValue("AltYBackColour", 0xFFFF00);
  const struct {
    const char *typed;
    long fore;
  } cases[] = {{"255", 0x0000FF}, {"red", 0}, {"", 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    frmSetForegroundColour d;
    d.txtColourFore->selectAll();
    if (*c.typed)
      QTest::keyClicks(d.txtColourFore, QString::fromLatin1(c.typed));
    else
      QTest::keyClick(d.txtColourFore, Qt::Key_Delete);
    EXPECT_EQ(d.AltYForeColour, c.fore);
    EXPECT_EQ(d.lblAltY->palette().color(QPalette::WindowText), colourFromValue(c.fore));
    d.cmdCancel->click();
    Host::current().keepValue("AltYForeColour", 0x00FF00);
  }
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// Plain letters are folded on a short path; the order must be the one the
// folded characters give, whatever mix of letters a list holds.
TEST(HeldWordListSort, PlainAndAccentedEntriesSortAsTheirFoldedCharacters) {
  const QList<QStringList> cases = {
      {"Zebra", "zebra", QString::fromUtf8("\xC3\x84pfel"), "apple longer than eight", "Apple longer than eight b",
       QString::fromUtf8("\xC3\xA9""b\xC3\xA8ne"), "Ebene", "ebene", "a", "A", "[x]", "_y", "abcdefgh", "ABCDEFGH",
       "abcdefghi", QString::fromUtf8("Stra\xC3\x9F""e"), "Strasse", "strasse"},
      {"b", "", "B", "a"},
  };
  for (const QStringList &entries : cases) {
    QStringList expected = entries;
    std::stable_sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
      return a.toCaseFolded().toUtf8() < b.toCaseFolded().toUtf8();
    });
    QStringList sorted = entries;
    sortHeldEntries(sorted);
    EXPECT_EQ(sorted, expected);
  }
}

}  // namespace
}  // namespace vh
