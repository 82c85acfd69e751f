#include "common/text_windows/storage_area.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QIcon>
#include <QLabel>
#include <QTreeWidget>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <QAction>
#include <QTest>
#include <QPushButton>
#include <QSpinBox>
#include <QTextTable>

#include "common/core/host.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/html_codes.h"
#include <QListWidget>
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/storage_notice.h"
#include "common/text_windows/test_hosted_fixture.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/core/text_receivers.h"
#include "common/text_windows/text_windows_host.h"
#include "common/text_windows/topical_notes_window.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

const QChar kMark(u'\u00a7');

// --- Rules -------------------------------------------------------------------

TEST(StorageAreaRules, SeparatorIsFortyNineCharacters) {
  EXPECT_EQ(storageSeparatorLine().size(), 49);
  EXPECT_TRUE(storageSeparatorLine().startsWith("+-+-"));
  EXPECT_TRUE(storageSeparatorLine().endsWith("-+"));
}

TEST(StorageAreaRules, TreeFollowsTheMarkers) {
  struct Case {
    const char *name;
    QString text;
    QStringList texts;
    QList<int> levels, parents, positions;
  };
  const QString m(kMark);
  const Case cases[] = {
      {"none", "plain text", {}, {}, {}, {}},
      {"two levels", m + "1One\r\nx\r\n" + m + "2Two\r\n" + m + "1Three", {"One", "Two", "Three"}, {1, 2, 1}, {-1, 0, -1},
       {1, 11, 18}},
      {"digit 7 is level 1 text", m + "7Seven", {"7Seven"}, {1}, {-1}, {1}},
      {"level 2 first goes under X_1", m + "2Sub\r\n" + m + "1Top", {"Sub", "Top"}, {2, 1}, {-1, -1}, {1, 8}},
      // The search goes on at the closing marker, which starts a node of its own.
      {"second marker ends the heading", m + "1Head" + m + " tail", {"Head", " tail"}, {1, 1}, {-1, -1}, {1, 7}},
      {"tab shows as four blanks", m + "1a\tb", {"a    b"}, {1}, {-1}, {1}},
      {"level 3 after level 1", m + "1A\r\n" + m + "3C", {"A", "C"}, {1, 3}, {-1, 0}, {1, 6}},
  };
  for (const Case &c : cases) {
    const QList<StorageTreeNode> nodes = buildStorageTree(c.text, kMark);
    ASSERT_EQ(nodes.size(), c.texts.size()) << c.name;
    for (int i = 0; i < nodes.size(); ++i) {
      EXPECT_EQ(nodes[i].key, QStringLiteral("X_%1").arg(i + 1)) << c.name;
      EXPECT_EQ(nodes[i].text, c.texts[i]) << c.name;
      EXPECT_EQ(nodes[i].level, c.levels[i]) << c.name;
      EXPECT_EQ(nodes[i].parent, c.parents[i]) << c.name;
      EXPECT_EQ(nodes[i].position, c.positions[i]) << c.name;
    }
  }
}

TEST(StorageAreaRules, SectionAroundTheCaret) {
  const QString m(kMark);
  const QString text = "intro " + m + "1A body " + m + "1B end";
  EXPECT_EQ(storageSectionAround(text, 2, kMark), std::make_pair(0, 6));  // no marker before: from the start
  EXPECT_EQ(storageSectionAround(text, 10, kMark), std::make_pair(6, 9));
  EXPECT_EQ(storageSectionAround(text, int(text.size()), kMark), std::make_pair(15, int(text.size()) - 15));
}

// The caret and the section as a text control counts them: a character
// beyond the basic plane before the markers is one place, not two.
// The tree's nodes also say where their markers stand as a text control
// counts places: a window selects a heading there.
TEST(StorageAreaRules, TreeNodesKnowTheirPlaceInTheControl) {
  const QString m(kMark);
  const QString face = QString::fromUcs4(U"\U0001F600");
  const QString text = face + " " + m + "1A" + face + "\r" + m + "2B";
  const QList<StorageTreeNode> nodes = buildStorageTree(text, kMark);
  ASSERT_EQ(nodes.size(), 2);
  EXPECT_EQ(nodes[0].position, 4);
  EXPECT_EQ(nodes[0].place, 3);
  EXPECT_EQ(nodes[1].position, 10);
  EXPECT_EQ(nodes[1].place, 8);
}

TEST(StorageAreaRules, SectionAroundTheCaretInTheControlsPositions) {
  const QString m(kMark);
  const QString text = QString::fromUcs4(U"\U0001F600") + " " + m + "1A body " + m + "1B end";
  EXPECT_EQ(storageSectionAtCaret(text, 5, kMark), std::make_pair(2, 9));
  EXPECT_EQ(storageSectionAtCaret(text, 18, kMark), std::make_pair(11, 7));
  EXPECT_EQ(storageSectionAtCaret(text, 1, kMark), std::make_pair(0, 2));
}

TEST(StorageAreaRules, SameFileThroughAnotherSpelling) {
  QTemporaryDir dir;
  const QString file = dir.filePath("a.rtf");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  EXPECT_TRUE(sameStorageFile(file, dir.filePath("sub/../a.rtf")));
  ASSERT_TRUE(QFile::link(file, dir.filePath("link.rtf")));
  EXPECT_TRUE(sameStorageFile(file, dir.filePath("link.rtf")));
  EXPECT_TRUE(sameStorageFile(dir.filePath("new.rtf"), dir.filePath("sub/../new.rtf")));
  EXPECT_FALSE(sameStorageFile(file, dir.filePath("b.rtf")));
  EXPECT_FALSE(sameStorageFile(file, QString()));
}

TEST(StorageAreaRules, DepositWithMarkerAndSeparator) {
  TextControl text;
  text.setText("old");
  StorageDepositOptions o;
  o.addTreeMarker = true;
  o.useSeparator = true;
  o.treeLabel = "  ";
  depositIntoStorage(text, "new", 0, o, kMark, 8);
  EXPECT_EQ(text.text(), "old\r\n" + QString(kMark) + "1Heading\r\n\r\nnew\r\n" + storageSeparatorLine() + "\r\n\r\n");
  const QList<StorageTreeNode> nodes = buildStorageTree(text.text(), kMark);
  ASSERT_EQ(nodes.size(), 1);
  EXPECT_EQ(nodes[0].text, "Heading");
  text.setSelStart(nodes[0].position - 1);
  text.setSelLength(1);
  EXPECT_EQ(text.foreColor(), 0xD0D0D0);
}

TEST(StorageAreaRules, ABlankLabelCanLeaveTheDepositsFirstLineAsTheHeading) {
  TextControl text;
  text.setText("old");
  StorageDepositOptions o;
  o.addTreeMarker = true;
  o.treeLabel = " ";
  o.blankLabelTakesFirstLine = true;
  o.breaksBeforeMarker = 2;
  depositIntoStorage(text, "first line\r\nmore", 0, o, kMark, 8);
  EXPECT_EQ(text.text(), "old\r\n\r\n" + QString(kMark) + "1first line\r\nmore\r\n\r\n");
  const QList<StorageTreeNode> nodes = buildStorageTree(text.text(), kMark, true);
  ASSERT_EQ(nodes.size(), 1);
  EXPECT_EQ(nodes[0].text, "first line");
}

TEST(StorageAreaRules, StrictTreesLeaveOutHeadingsWithoutAParent) {
  const QString m(kMark);
  struct Case {
    QString text;
    QStringList strict, loose;  // "level:text>parent index" of each node
  };
  auto shape = [](const QList<StorageTreeNode> &nodes) {
    QStringList l;
    for (const StorageTreeNode &n : nodes) l << QString::number(n.level) + ":" + n.text + ">" + QString::number(n.parent);
    return l;
  };
  const Case cases[] = {
      // A level-3 heading with no level 2 before it.
      {m + "1A\n" + m + "3x\n" + m + "2B\n", {"1:A>-1", "2:B>0"}, {"1:A>-1", "3:x>0", "2:B>0"}},
      // Under the level 2 of an earlier section.
      {m + "2A\n" + m + "1B\n" + m + "3C\n", {"2:A>-1", "1:B>-1", "3:C>0"}, {"2:A>-1", "1:B>-1", "3:C>1"}},
      // A second marker on the line starts no heading in a strict tree.
      {m + "2 w" + m + "more\n", {"2: w>-1"}, {"2: w>-1", "1:more>-1"}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(shape(buildStorageTree(c.text, kMark, true)), c.strict) << c.text.toStdString();
    EXPECT_EQ(shape(buildStorageTree(c.text, kMark)), c.loose) << c.text.toStdString();
  }
  // Keys count every heading, also those left out.
  const QList<StorageTreeNode> nodes = buildStorageTree(cases[0].text, kMark, true);
  EXPECT_EQ(nodes[1].key, "X_3");
}

// A heading line in a size of its own: marker, level, label and the breaks
// before them small, the text after in the body's size; the separator's
// line breaks as asked and in plain characters.
TEST(StorageAreaRules, AHeadingSizeWritesTheWholeHeadingLineSmall) {
  TextControl text;
  text.setText("old");
  StorageDepositOptions o;
  o.addTreeMarker = true;
  o.useSeparator = true;
  o.treeLabel = "L";
  o.greyMarker = false;
  o.headingFontSize = 8;
  o.bodyFontSize = 12;
  o.breaksBeforeMarker = 2;
  o.breaksBeforeSeparator = 2;
  o.breaksAfterSeparator = 1;
  o.plainSeparator = true;
  o.separator = "+-+";
  text.setSelStart(text.textLength());
  text.setFontBold(1);
  depositIntoStorage(text, "new", 0, o, kMark, 8);
  EXPECT_EQ(text.text(), "old\r\n\r\n" + QString(kMark) + "1L\r\n\r\nnew\r\n\r\n+-+\r\n");
  auto at = [&text](const QString &s) {
    text.setSelStart(int(text.text().indexOf(s)));
    text.setSelLength(1);
  };
  at(QString(kMark));
  EXPECT_EQ(text.fontSize(), 8);
  at("L");
  EXPECT_EQ(text.fontSize(), 8);
  at("new");
  EXPECT_EQ(text.fontSize(), 12);
  at("+-+");
  EXPECT_EQ(text.fontSize(), 12);
  EXPECT_EQ(text.fontBold(), 0);
  EXPECT_EQ(buildStorageTree(text.text(), kMark, true).value(0).text, "L");
}

TEST(StorageAreaRules, DepositAtStartLeavesAnEmptyLineBefore) {
  TextControl text;
  text.setText("old");
  StorageDepositOptions o;
  o.textAtStart = true;
  depositIntoStorage(text, "new", 0, o, kMark, 8);
  EXPECT_EQ(text.text(), "\r\nnew\r\n\r\nold");
}

// --- The windows -----------------------------------------------------------------

// The colours dialog answers as the test tells it.
class StorageHost : public TextWindowsHost {
 public:
  std::function<void()> colours, wordList;
  void showTextColoursDialog() override {
    if (colours) colours();
  }
  void showWordList() override {
    if (wordList) wordList();
  }
  QList<double> sizesHanded;
  void showSmallStrings() override { sizesHanded << value("TargetFontSize", 0).toDouble(); }
  std::function<void()> symbols;
  void showSymbolsWindow() override {
    sizesHanded << value("TargetFontSize", 0).toDouble();
    if (symbols) symbols();
  }
  QStringList fieldContents;
  void showFieldContents() override { fieldContents << value("FieldContentsText").toString(); }
};

class StorageAreaTest : public test::HostedTest<StorageHost> {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    setSaveNoticePause(0);
    setTextWindowPicker([this](const TextWindowPick &pick) -> std::optional<QString> {
      picks.append(pick);
      if (answers.empty()) return std::nullopt;
      const QString a = answers.front();
      answers.pop_front();
      return a;
    });
    frmNotifyTmpClip::setRunner([this](frmNotifyTmpClip &n) {
      ++notices;
      lastSuggestion = n.Text2->text();
      if (noticeAction) noticeAction(n);
    });
    receiver.setText("receiver");
    registerTextReceiver(0, [this] { return TextReceiver{&receiver, [this] { ++receiverAltered; }}; });
  }
  void TearDown() override {
    unregisterTextReceiver(0);
    frmClipTmp::setRunner(nullptr);
    frmNotifyTmpClip::setRunner(nullptr);
    ClipboardViewerWindow::setRunner(nullptr);
    setTextWindowPicker(nullptr);
    setOfficeProgramLookup(nullptr);
    HostedTest::TearDown();
  }
  // Opens the storage area as a caller does, acts on it and closes it.
  void open(const std::function<void(frmClipTmp &)> &act, const QString &deposit = QString(), int target = 0) {
    host_.setValue("ClipInsertTarget", target);
    host_.setValue("ClipDepositKind", 0);
    host_.setValue("ClipDepositText", deposit);
    frmClipTmp::setRunner([&](frmClipTmp &w) {
      w.FirstActivation();
      if (act) act(w);
      w.close();
    });
    host_.showStorageArea();
  }
  QString messageTexts() const {
    QStringList all;
    for (const MessageRequest &m : prompts().messages) all << m.text;
    return all.join("|");
  }

  QList<TextWindowPick> picks;
  std::deque<QString> answers;
  int notices = 0;
  QString lastSuggestion;
  std::function<void(frmNotifyTmpClip &)> noticeAction = [](frmNotifyTmpClip &n) { n.Accept(); };
  TextControl receiver;
  int receiverAltered = 0;
};

TEST_F(StorageAreaTest, FirstOpeningLoadsTheFileOnceARun) {
  const QString file = writeFile("Cumulative_Clip.rtf", "{\\rtf1\\ansi stored\\par}");
  host_.setValue("ClipFilePath", file);
  QString seen;
  open([&](frmClipTmp &w) { seen = w.TXTempClip->text(); });
  EXPECT_TRUE(seen.startsWith("stored"));
  writeFile("Cumulative_Clip.rtf", "{\\rtf1\\ansi changed\\par}");
  open([&](frmClipTmp &w) { seen = w.TXTempClip->text(); });
  EXPECT_TRUE(seen.startsWith("stored")) << seen.toStdString();
}

TEST_F(StorageAreaTest, DepositIsStoredSavedReloadedAndInserted) {
  // No file yet: the first opening takes the program folder's.
  const QString file = path("Cumulative_Clip.rtf");
  host_.setValue("ClipAutoSave", 1);
  noticeAction = [](frmNotifyTmpClip &n) {
    n.chkAddToCMarker->setChecked(true);
    n.chkUseSeparator->setChecked(true);
    n.Text1->setText("First");
    n.Accept();
  };
  open(nullptr, "collected words");
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(host_.value("ClipTreeLabel").toString(), "First");
  EXPECT_TRUE(host_.value("ClipDepositText").toString().isEmpty());
  ASSERT_TRUE(QFile::exists(file));  // auto-saved on close

  // A new run reads the file back.
  host_.setValue("ClipLoadPending", 1);
  host_.setValue("ClipKeptRtf", QByteArray());
  int nodes = 0;
  QString text;
  open([&](frmClipTmp &w) {
    nodes = w.tvClipboard->topLevelItemCount();
    text = w.TXTempClip->text();
    prompts().queueAnswer(mb::Yes);
    w.InsertEntireContents();
  });
  EXPECT_EQ(nodes, 1);
  EXPECT_TRUE(text.contains("collected words"));
  EXPECT_TRUE(text.contains(storageSeparatorLine()));
  EXPECT_TRUE(receiver.text().contains("collected words"));
  EXPECT_EQ(receiverAltered, 1);
}

TEST_F(StorageAreaTest, CancelledNoticeStoresNothingButCounts) {
  noticeAction = [](frmNotifyTmpClip &n) { n.Cancel(); };
  for (int i = 0; i < 3; ++i) open(nullptr, "x");
  noticeAction = [](frmNotifyTmpClip &n) { n.Accept(); };
  QString text;
  open([&](frmClipTmp &w) { text = w.TXTempClip->text(); }, "kept");
  EXPECT_EQ(lastSuggestion, "Text section 4");
  EXPECT_EQ(text, "kept\r\n\r\n");
}

TEST_F(StorageAreaTest, NoticeShowsARichDepositAsItIsStoredWhenTheCallerNamesNoKind) {
  // A caller that hands over rich text without saying its kind: the
  // storage area takes it as rich text, and so must the notice's preview.
  TextControl source;
  source.setText(QString::fromUtf8("Grüße 😀 aus Köln"));
  source.selectAll();
  const QString rtf = QString::fromUtf8(source.rtfSelText());
  QString preview;
  noticeAction = [&](frmNotifyTmpClip &n) {
    preview = n.TXTextControl1->text();
    n.Accept();
  };
  host_.setValue("ClipInsertTarget", 0);
  host_.setValue("ClipDepositText", rtf);
  QString stored;
  frmClipTmp::setRunner([&](frmClipTmp &w) {
    w.FirstActivation();
    stored = w.TXTempClip->text();
    w.close();
  });
  host_.showStorageArea();
  EXPECT_EQ(preview, QString::fromUtf8("Grüße 😀 aus Köln"));
  EXPECT_TRUE(stored.startsWith(preview)) << stored.toStdString();
}

TEST_F(StorageAreaTest, ItsSymbolsButtonPutsTheChosenSymbolAtTheCaretOfItsText) {
  host_.symbols = [] { frmElements::showModal(); };
  frmElements::setRunner([](frmElements &e) {
    e.lstSymbols->setCurrentRow(int(frmElements::symbolCodes().indexOf(223)));
    e.cmdAccept2->click();
  });
  QString text;
  QVariant targetAfter;
  open([&](frmClipTmp &w) {
    w.TXTempClip->setText("ab");
    w.TXTempClip->setSelStart(1);
    w.cmdSymbol->click();
    text = w.TXTempClip->text();
    targetAfter = host_.value("SymbolInsertTarget");
  });
  frmElements::setRunner(nullptr);
  host_.symbols = nullptr;
  EXPECT_EQ(text, QString::fromUtf8("a\u00DFb"));
  EXPECT_EQ(targetAfter.value<QObject *>(), nullptr) << "the target is not kept once the window closed";
}

TEST_F(StorageAreaTest, UnreadableFirstFileIsNeverOverwrittenByAutoSave) {
  setOfficeProgramLookup([] { return QString(); });  // no LibreOffice: a .docx cannot be read
  const QByteArray original = "PK\x03\x04 a word document";
  const QString file = writeFile("notes.docx", original);
  host_.setValue("ClipFilePath", file);
  host_.setValue("ClipAutoSave", 1);
  open(nullptr, "new words");
  EXPECT_EQ(readFile("notes.docx"), original);
  EXPECT_TRUE(messageTexts().contains("was not saved on closing")) << messageTexts().toStdString();
}

TEST_F(StorageAreaTest, OpeningAFileThatFailsKeepsThePath) {
  const QString good = writeFile("good.rtf", "{\\rtf1\\ansi good\\par}");
  host_.setValue("ClipFilePath", good);
  setOfficeProgramLookup([] { return QString(); });
  const QString bad = writeFile("bad.docx", "PK not readable");
  answers = {bad};
  open([&](frmClipTmp &w) { w.OpenFileFromDisk(); });
  EXPECT_EQ(host_.value("ClipFilePath").toString(), good);
}

TEST_F(StorageAreaTest, OpeningAnotherFileAsksAboutAlteredText) {
  const QString other = writeFile("other.rtf", "{\\rtf1\\ansi other\\par}");
  host_.setValue("ClipFilePath", path("store.rtf"));
  QString text;
  open([&](frmClipTmp &w) {
    w.TXTempClip->setSelText("typed");
    answers = {other};
    prompts().queueAnswer(mb::Cancel);
    w.OpenFileFromDisk();
    text = w.TXTempClip->text();
  });
  EXPECT_TRUE(messageTexts().contains("Save it before another file is loaded")) << messageTexts().toStdString();
  EXPECT_TRUE(text.contains("typed"));
  EXPECT_TRUE(picks.isEmpty());
}

TEST_F(StorageAreaTest, AppendRefusesTheStorageFileUnderAnotherSpelling) {
  const QString file = writeFile("store.rtf", "{\\rtf1\\ansi stored\\par}");
  host_.setValue("ClipFilePath", file);
  ASSERT_TRUE(QDir(folder()).mkdir("sub"));
  answers = {path("sub/../store.rtf")};
  open([&](frmClipTmp &w) { w.AppendToFile(); });
  EXPECT_TRUE(messageTexts().contains("File for append must be different from that for entire text."));
}

TEST_F(StorageAreaTest, AppendPutsTheTextOnTopAndLeavesAnUnreadableFileAlone) {
  const QString append = writeFile("append.rtf", "{\\rtf1\\ansi older\\par}");
  setOfficeProgramLookup([] { return QString(); });
  const QByteArray docx = "PK\x03\x04 not convertible";
  const QString unreadable = writeFile("append.docx", docx);
  bool selected = false;
  open([&](frmClipTmp &w) {
    w.TXTempClip->setText("collection");
    answers = {append};
    w.AppendToFile();
    selected = w.TXTempClip->selLength() == w.TXTempClip->textLength();
    answers = {unreadable};
    w.AppendToFile();
  });
  EXPECT_TRUE(selected);
  QTextDocument back;
  ASSERT_TRUE(loadTextDocument(append, textformat::Rtf, &back).ok);
  const QString text = back.toPlainText();
  EXPECT_LT(text.indexOf("collection"), text.indexOf("older"));
  EXPECT_EQ(readFile("append.docx"), docx);
}

TEST_F(StorageAreaTest, AppendLeavesAFileItCouldReadOnlyInPartAlone) {
  const QByteArray cutOff = "{\\rtf1\\ansi older\\par {\\b lost";
  const QString append = writeFile("partial.rtf", cutOff);
  open([&](frmClipTmp &w) {
    w.TXTempClip->setText("collection");
    answers = {append};
    w.AppendToFile();
  });
  EXPECT_EQ(readFile("partial.rtf"), cutOff);
  EXPECT_TRUE(messageTexts().contains("was not changed")) << messageTexts().toStdString();
}

TEST_F(StorageAreaTest, NewTextThenAutoSaveWritesNothing) {
  const QString file = writeFile("store.rtf", "{\\rtf1\\ansi stored\\par}");
  host_.setValue("ClipFilePath", file);
  host_.setValue("ClipAutoSave", 1);
  open([&](frmClipTmp &w) {
    prompts().queueAnswer(mb::Yes);
    w.NewText();
    w.TXTempClip->setSelText("scratch");
  });
  EXPECT_EQ(host_.value("ClipFilePath").toString(), QString());
  EXPECT_EQ(readFile("store.rtf"), QByteArray("{\\rtf1\\ansi stored\\par}"));
}

TEST_F(StorageAreaTest, InsertionsGoOnlyToARegisteredCaller) {
  open([&](frmClipTmp &w) {
    w.TXTempClip->setText("abc");
    prompts().queueAnswer(mb::No);
    w.InsertEntireContents();
  });
  EXPECT_EQ(receiver.text(), "receiver");
  open([&](frmClipTmp &w) { w.InsertSelection(); }, QString(), -1);
  EXPECT_EQ(receiver.text(), "receiver");
  receiver.setSelStart(0);
  open([&](frmClipTmp &w) {
    w.TXTempClip->setSelStart(0);
    w.TXTempClip->setSelLength(2);
    w.InsertSelection();
  });
  EXPECT_TRUE(receiver.text().startsWith("ab")) << receiver.text().toStdString();
  EXPECT_EQ(host_.value("InsertStartPos").toInt(), 0);
}

TEST_F(StorageAreaTest, EveryDepositTakesTheSameSizeAcrossOpenings) {
  noticeAction = [](frmNotifyTmpClip &n) {
    n.chkAddToCMarker->setChecked(true);
    n.Accept();
  };
  open(nullptr, "first");
  double first = 0, second = 0;
  open([&](frmClipTmp &w) {
    const QString text = w.TXTempClip->text();
    w.TXTempClip->setSelStart(int(text.indexOf("first")) + 1);
    first = w.TXTempClip->fontSize();
    w.TXTempClip->setSelStart(int(text.indexOf("second")) + 1);
    second = w.TXTempClip->fontSize();
  }, "second");
  EXPECT_GT(first, 0);
  EXPECT_EQ(first, second);
}

TEST_F(StorageAreaTest, TheOpenerIsTheCallerAgainAfterClosing) {
  host_.setValue("CallerCode", 1);
  int whileOpen = 0;
  open([&](frmClipTmp &) { whileOpen = host_.value("CallerCode").toInt(); });
  EXPECT_EQ(whileOpen, 46);
  EXPECT_EQ(host_.value("CallerCode").toInt(), 1);
  // An opener that names no target afterwards inserts nowhere.
  EXPECT_EQ(host_.value("ClipInsertTarget").toInt(), -1);
  frmClipTmp::setRunner([](frmClipTmp &w) {
    w.TXTempClip->setText("x");
    w.InsertSelection();
  });
  host_.showStorageArea();
  EXPECT_EQ(receiver.text(), "receiver");
  // A cancelled deposit is not offered again, nor its kind taken by the next.
  noticeAction = [](frmNotifyTmpClip &n) { n.Cancel(); };
  open(nullptr, "plain words");
  EXPECT_EQ(host_.value("ClipDepositText").toString(), QString());
  EXPECT_EQ(host_.value("ClipDepositKind").toInt(), 2);
}

TEST_F(StorageAreaTest, CaretKeptBeyondAShorterTextIsIgnored) {
  host_.setValue("ClipCaretPos", 500);
  int caret = -1;
  open([&](frmClipTmp &w) { caret = w.TXTempClip->selStart(); });
  EXPECT_GE(caret, 0);
  EXPECT_LT(caret, 500);
}

// --- The clipboard viewer ---------------------------------------------------------

class ClipboardViewerTest : public StorageAreaTest {
 protected:
  void view(const std::function<void(ClipboardViewerWindow &)> &act, int caller = 0, int request = 0) {
    host_.setValue("CallerCode", caller);
    host_.DialogResult = request;
    ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &w) {
      w.FirstActivation();
      act(w);
      w.close();
    });
    host_.showClipboardViewer();
  }
};

TEST_F(ClipboardViewerTest, RetrieveWithoutTextPastesNothingAndSaysSo) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QApplication::clipboard()->setImage(picture);
  QString shown;
  view([&](ClipboardViewerWindow &w) {
    shown = w.Text1->toPlainText();
    w.Retrieve();
  });
  EXPECT_TRUE(shown.contains("( Windows clipboard does not contain text )"));
  EXPECT_EQ(receiver.text(), "receiver");
  EXPECT_EQ(host_.DialogResult, 0);
  EXPECT_TRUE(messageTexts().contains("nothing was pasted"));
}

TEST_F(ClipboardViewerTest, RetrievePastesIntoTheCallerAndAnUnknownCallerGetsZero) {
  auto *data = new QMimeData;
  data->setData("text/rtf", "{\\rtf1\\ansi {\\b rich} words\\par}");
  data->setText("own plain");
  QApplication::clipboard()->setMimeData(data);
  QString plainView;
  receiver.setSelStart(0);
  view([&](ClipboardViewerWindow &w) {
    plainView = w.Text1->toPlainText();
    w.Retrieve();
  });
  EXPECT_EQ(plainView, "own plain");  // the clipboard's own plain text
  EXPECT_TRUE(receiver.text().startsWith("rich words")) << receiver.text().toStdString();
  EXPECT_EQ(host_.DialogResult, 1);

  view([&](ClipboardViewerWindow &w) { w.Retrieve(); }, 12345);
  EXPECT_EQ(host_.DialogResult, 0);

  // Opened to view only, Retrieve pastes nothing.
  const QString before = receiver.text();
  view([&](ClipboardViewerWindow &w) { w.Retrieve(); }, 0, 99);
  EXPECT_EQ(receiver.text(), before);
  EXPECT_EQ(host_.DialogResult, 0);
}

// Rich text that cannot be read leaves the HTML beside it to show and to
// paste, also when the clipboard has no plain text.
TEST_F(ClipboardViewerTest, HtmlStandsInForRichTextThatCannotBeRead) {
  auto *data = new QMimeData;
  data->setData("text/rtf", QByteArray("{\\rtf1\\ansi broken\0 data}", 26));
  data->setHtml("<p>from <b>html</b></p>");
  QApplication::clipboard()->setMimeData(data);
  QString full;
  receiver.setText(QString());
  view([&](ClipboardViewerWindow &w) {
    full = w.TXTextControl1->text();
    w.Retrieve();
  });
  EXPECT_EQ(full, "from html");
  EXPECT_EQ(receiver.text(), "from html");
  EXPECT_EQ(host_.DialogResult, 1);
}

TEST_F(ClipboardViewerTest, TextStylesCycleThroughTheThreeViews) {
  QApplication::clipboard()->setText("text");
  QList<int> modes;
  view([&](ClipboardViewerWindow &w) {
    for (int i = 0; i < 3; ++i) {
      w.TextStyles();
      modes << w.viewerMode();
    }
  });
  EXPECT_EQ(modes, (QList<int>{1, 2, 0}));
}

TEST_F(ClipboardViewerTest, EscClosesOnlyFromTheFullViewAndTheGrid) {
  QApplication::clipboard()->setText("text");
  QList<bool> openAfterEsc;
  bool closed = false;
  view([&](ClipboardViewerWindow &w) {
    QObject::connect(&w, &QDialog::finished, &w, [&closed] { closed = true; });
    w.show();
    w.TextStyles();
    w.TextStyles();  // the plain view
    QTest::keyClick(w.Text1, Qt::Key_Escape);
    openAfterEsc << !closed;
    QTest::keyClick(w.iGridListBar, Qt::Key_Escape);
    openAfterEsc << !closed;
  });
  EXPECT_EQ(openAfterEsc, (QList<bool>{true, false}));
}

// The side grid's row under the pointer is light with black text and the
// hand pointer; leaving it gives the row the bar's grey with white text.
TEST_F(ClipboardViewerTest, TheGridRowUnderThePointerIsLightAndTheOthersGrey) {
  QApplication::clipboard()->setText("text");
  QList<QColor> colours;
  bool handShown = false, handGone = false;
  view([&](ClipboardViewerWindow &w) {
    w.show();
    QApplication::processEvents();
    QTableWidgetItem *row = w.iGridListBar->item(2, 0);
    ASSERT_TRUE(row);
    colours << row->background().color() << row->foreground().color();
    QTest::mouseMove(w.iGridListBar->viewport(), w.iGridListBar->visualItemRect(row).center());
    QApplication::processEvents();
    colours << row->background().color() << row->foreground().color();
    handShown = w.iGridListBar->testAttribute(Qt::WA_SetCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w.iGridListBar->viewport(), &leave);
    colours << row->background().color() << row->foreground().color();
    handGone = !w.iGridListBar->testAttribute(Qt::WA_SetCursor);
  });
  const QColor grey(0x93, 0x94, 0x9D), light(0xFF, 0xFF, 0xF7);
  EXPECT_EQ(colours, (QList<QColor>{grey, Qt::white, light, Qt::black, grey, Qt::white}));
  EXPECT_TRUE(handShown);
  EXPECT_TRUE(handGone);
}

// A double click on a row runs its command, but not before the first
// activation has filled the views.
TEST_F(ClipboardViewerTest, AGridDoubleClickRunsItsRowOnlyAfterTheFirstActivation) {
  QApplication::clipboard()->setText("text");
  QList<int> modes;
  host_.setValue("CallerCode", 0);
  host_.DialogResult = 0;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &w) {
    w.show();
    const QPoint styles = w.iGridListBar->visualItemRect(w.iGridListBar->item(1, 0)).center();
    modes << w.viewerMode();
    QTest::mouseDClick(w.iGridListBar->viewport(), Qt::LeftButton, Qt::NoModifier, styles);
    modes << w.viewerMode();
    w.FirstActivation();
    QTest::mouseDClick(w.iGridListBar->viewport(), Qt::LeftButton, Qt::NoModifier, styles);
    modes << w.viewerMode();
    w.close();
  });
  host_.showClipboardViewer();
  ASSERT_EQ(modes.size(), 3);
  EXPECT_EQ(modes[1], modes[0]);
  EXPECT_EQ(modes[2], (modes[0] + 1) % 3);
}

TEST_F(ClipboardViewerTest, StorageAreaReachesTheViewerAndTakesItsRetrieve) {
  QApplication::clipboard()->setText("from the clipboard");
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &w) {
    w.FirstActivation();
    w.Retrieve();
  });
  QString text;
  open([&](frmClipTmp &w) {
    w.ShowWindowsClipboard();
    text = w.TXTempClip->text();
  });
  EXPECT_TRUE(text.contains("from the clipboard")) << text.toStdString();
}

TEST_F(StorageAreaTest, CtrlShift1ColoursTheSelectionOrSetsTheDefaultColours) {
  host_.colours = [this] {
    host_.DialogResult = 0;
    host_.setValue("ColourApplyMode", 1);
    host_.setValue("ColourTarget", 1);
    host_.setValue("LastForeColour", 0x0000FF);
  };
  long chosen = -1;
  open([&](frmClipTmp &w) {
    TextControl &t = *w.TXTempClip;
    t.setText("red words");
    t.setSelStart(0);
    t.setSelLength(3);
    QTest::keyClick(t.editor(), Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    t.setSelStart(1);
    t.setSelLength(0);
    chosen = t.foreColor();
  });
  EXPECT_EQ(chosen, 0x0000FF);

  // Both defaults: the window's background and the text colour, which the
  // secondary text window starts with.
  host_.colours = [this] {
    host_.DialogResult = 0;
    host_.setValue("ColourApplyMode", 3);
    host_.setValue("ColourTarget", 0);
    host_.setValue("DefaultBackColour", 0xE0FFFF);
    host_.setValue("DefaultForeColour", 0x800000);
  };
  QColor base;
  open([&](frmClipTmp &w) {
    QAction *colours = nullptr;
    for (QAction *a : w.findChildren<QAction *>()) {
      if (a->text() == QStringLiteral("Set text co&lours    ( Ctrl-Shift-1 )")) colours = a;
    }
    ASSERT_TRUE(colours);
    colours->trigger();
    base = w.TXTempClip->editor()->palette().color(QPalette::Base);
  });
  EXPECT_EQ(base, colourFromValue(0xE0FFFF));
  EXPECT_EQ(host_.keptValue("TextWindowBackColour").toLongLong(), 0xE0FFFF);
  EXPECT_EQ(host_.keptValue("TextWindowForeColour").toLongLong(), 0x800000);

  // Cancelled: nothing changes.
  host_.colours = [this] { host_.setValue("ColourApplyMode", 1); };
  host_.keepValue("TextWindowForeColour", 0);
  open([&](frmClipTmp &w) { w.TextColours(); });
  EXPECT_EQ(host_.keptValue("TextWindowForeColour").toLongLong(), 0);
}

TEST_F(StorageAreaTest, InsertTableMakesANewTableAtTheCaret) {
  InsertTableDialog::setRunner([](InsertTableDialog &d) {
    d.spnRows->setValue(2);
    d.spnColumns->setValue(3);
    d.accept();
  });
  int rows = 0, columns = 0;
  bool altered = false;
  QString text;
  open([&](frmClipTmp &w) {
    TextControl &t = *w.TXTempClip;
    t.setText("collected");
    t.setSelStart(t.textLength());
    t.setDataChanged(false);
    QAction *table = w.action(QStringLiteral("Table"));
    ASSERT_TRUE(table);
    table->trigger();
    if (QTextTable *made = t.editor()->textCursor().currentTable()) {
      rows = made->rows();
      columns = made->columns();
    }
    altered = w.isAltered();
    text = t.text();
  });
  InsertTableDialog::setRunner({});
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(columns, 3);
  EXPECT_TRUE(altered);
  EXPECT_TRUE(text.startsWith("collected")) << text.toStdString();
}

TEST_F(StorageAreaTest, ViewModeTurnsTheMarginStripGreyAndBackToWhite) {
  QList<QColor> strips;
  open([&](frmClipTmp &w) {
    ASSERT_TRUE(w.lblLeftMargin);
    QAction *view = w.action(QStringLiteral("View mode"));
    ASSERT_TRUE(view);
    strips << w.lblLeftMargin->palette().color(QPalette::Window);
    view->trigger();
    strips << w.lblLeftMargin->palette().color(QPalette::Window);
    view->trigger();
    strips << w.lblLeftMargin->palette().color(QPalette::Window);
    EXPECT_TRUE(w.lblLeftMargin->isVisibleTo(&w));
  });
  EXPECT_EQ(strips, QList<QColor>({Qt::white, colourFromValue(0xC0C0C0), Qt::white}));
}

TEST_F(StorageAreaTest, TheButtonsTakeTheDialogButtonColourButTheExitButtonAndTheStrip) {
  host_.keepValue("ButtonColour", 0x80FFFF);
  host_.keepValue("Windows10Style", 0);
  host_.keepValue("UseButtonColours", 1);
  QColor window, button, exitButton, strip;
  open([&](frmClipTmp &w) {
    window = w.palette().color(QPalette::Window);
    button = w.cmdFileSave->palette().color(QPalette::Button);
    exitButton = w.cmdExitProg->palette().color(QPalette::Button);
    strip = w.lblLeftMargin->palette().color(QPalette::Window);
  });
  EXPECT_EQ(window, colourFromValue(0x80FFFF));
  EXPECT_EQ(button, colourFromValue(0x80FFFF));
  EXPECT_NE(exitButton, colourFromValue(0x80FFFF));
  EXPECT_EQ(strip, QColor(Qt::white));
  // The desktop's style keeps the window's own look.
  host_.keepValue("Windows10Style", 1);
  open([&](frmClipTmp &w) { button = w.cmdFileSave->palette().color(QPalette::Button); });
  EXPECT_NE(button, colourFromValue(0x80FFFF));
}

TEST_F(StorageAreaTest, CtrlAltLWrapsTheSelectionInTheChosenTagPair) {
  frmHTMLCodes::setRunner([](frmHTMLCodes &c) {
    c.lstClient->setCurrentRow(6);
    c.Choose();
  });
  QString after;
  open([&](frmClipTmp &w) {
    TextControl &t = *w.TXTempClip;
    t.setText("Title");
    t.selectAll();
    QTest::keyClick(t.editor(), Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    after = t.text();
  });
  frmHTMLCodes::setRunner(nullptr);
  EXPECT_EQ(after, "<H1>Title</H1>");
}

TEST_F(StorageAreaTest, TheFontAndWebmailKeysOfTheTextWindowsWorkInTheText) {
  host_.keepValue("CustomFontName", "Courier New");
  host_.keepValue("CustomFontSize", 17);
  host_.keepValue("DefaultFontName", "Arial");
  host_.keepValue("DefaultFontSize", 9);
  QString custom, plain, text;
  double customSize = 0, plainSize = 0;
  open([&](frmClipTmp &w) {
    TextControl &t = *w.TXTempClip;
    t.setText("Title");
    t.selectAll();
    QTest::keyClick(t.editor(), Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    custom = t.fontName();
    customSize = t.fontSize();
    QTest::keyClick(t.editor(), Qt::Key_Q, Qt::AltModifier);
    plain = t.fontName();
    plainSize = t.fontSize();
    prompts().queueInput(std::nullopt);
    QTest::keyClick(t.editor(), Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
    text = t.text();
  });
  EXPECT_EQ(custom, "Courier New");
  EXPECT_EQ(customSize, 17);
  EXPECT_EQ(plain, "Arial");
  EXPECT_EQ(plainSize, 9);
  EXPECT_EQ(text, "Title");  // Alt+Q typed nothing
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter URL for webmail interface.");
}

TEST_F(StorageAreaTest, TheWordsButtonHandsTheSelectionToTheWordListOrInsertsThePickedEntry) {
  host_.setValue("ClipFilePath", writeFile("store.rtf", "{\\rtf1\\ansi alpha\\par   beta  \\par}"));
  host_.setValue("HeldWordListText", QStringLiteral("kept\r"));
  QString held, afterPick, afterNothing;
  bool alteredByHanding = true, alteredByPick = false;
  open([&](frmClipTmp &w) {
    TextControl &t = *w.TXTempClip;
    t.setSelStart(0);
    t.setSelLength(t.text().indexOf("beta") + 6);
    host_.wordList = [&] { held = host_.value("HeldWordListText").toString(); };
    w.cmdWordList->click();
    alteredByHanding = w.isAltered();
    t.setSelStart(0);
    t.setSelLength(0);
    host_.wordList = [&] { host_.setValue("WordListPick", QStringLiteral("XY")); };
    w.cmdWordList->click();
    afterPick = t.text();
    alteredByPick = w.isAltered();
    host_.wordList = [] {};
    w.cmdWordList->click();
    afterNothing = t.text();
  });
  EXPECT_EQ(held, QStringLiteral("kept\ralpha\rbeta\r"));
  EXPECT_FALSE(alteredByHanding);
  EXPECT_TRUE(afterPick.startsWith("XYalpha")) << afterPick.toStdString();
  EXPECT_TRUE(alteredByPick);
  EXPECT_EQ(afterNothing, afterPick);
}

// Ctrl+K over a selection: the list gets the selection's first 1,024
// characters, and the entry picked there goes in where the selection began.
TEST_F(StorageAreaTest, CtrlKOverASelectionPutsThePickedEntryWhereTheSelectionBegan) {
  const QString longWord = QString(1500, QLatin1Char('w'));
  host_.setValue("ClipFilePath",
                 writeFile("store.rtf", "{\\rtf1\\ansi alpha beta\\par " + longWord.toLatin1() + "\\par}"));
  QString held, afterPick, afterCancel, heldLong;
  bool alteredByPick = false, alteredByCancel = true;
  open([&](frmClipTmp &w) {
    TextControl &t = *w.TXTempClip;
    t.setSelStart(int(t.text().indexOf("beta")));
    t.setSelLength(4);
    host_.setValue("HeldWordListText", QString());
    host_.wordList = [&] {
      held = host_.value("HeldWordListText").toString();
      host_.setValue("WordListPick", QStringLiteral("XY"));
    };
    w.action(QStringLiteral("Word list"))->trigger();  // Ctrl+K
    afterPick = t.text();
    alteredByPick = w.isAltered();
    w.SaveStorageFile();
    // Closed without a pick, the text stays as it was.
    t.setSelStart(0);
    t.setSelLength(5);
    host_.wordList = [] {};
    w.action(QStringLiteral("Word list"))->trigger();  // Ctrl+K
    afterCancel = t.text();
    alteredByCancel = w.isAltered();
    // A long selection hands only its first 1,024 characters.
    t.setSelStart(int(t.text().indexOf(longWord)));
    t.setSelLength(int(longWord.size()));
    host_.setValue("HeldWordListText", QString());
    host_.wordList = [&] { heldLong = host_.value("HeldWordListText").toString(); };
    w.action(QStringLiteral("Word list"))->trigger();  // Ctrl+K
  });
  EXPECT_EQ(held, QStringLiteral("beta\r"));
  EXPECT_TRUE(afterPick.startsWith("alpha XYbeta")) << afterPick.toStdString();
  EXPECT_TRUE(alteredByPick);
  EXPECT_EQ(afterCancel, afterPick);
  EXPECT_FALSE(alteredByCancel);
  EXPECT_EQ(heldLong, QString(1024, QLatin1Char('w')) + QLatin1Char('\r'));
}

// A program whose picks go in plain (the file manager's) has the entry
// picked for a selection go in plain too, as one picked at the caret.
TEST_F(StorageAreaTest, CtrlKOverASelectionPutsThePickInPlainWhereTheProgramsPicksArePlain) {
  setProgramHeldWordListForm([](HeldWordListHooks &hooks) { hooks.plainAtCaret = true; });
  struct FormBack {
    ~FormBack() { setProgramHeldWordListForm({}); }
  } formBack;
  host_.setValue("ClipFilePath", writeFile("store.rtf", "{\\rtf1\\ansi {\\b alpha beta}\\par}"));
  QString afterPick;
  int pickBold = -1, betaBold = -1;
  open([&](frmClipTmp &w) {
    TextControl &t = *w.TXTempClip;
    const int beta = int(t.text().indexOf("beta"));
    t.setSelStart(beta);
    t.setSelLength(4);
    host_.wordList = [&] { host_.setValue("WordListPick", QStringLiteral("XY")); };
    w.action(QStringLiteral("Word list"))->trigger();  // Ctrl+K
    afterPick = t.text();
    t.setSelStart(beta);
    t.setSelLength(2);
    pickBold = t.fontBold();
    t.setSelStart(beta + 2);
    t.setSelLength(4);
    betaBold = t.fontBold();
  });
  EXPECT_TRUE(afterPick.startsWith("alpha XYbeta")) << afterPick.toStdString();
  EXPECT_EQ(pickBold, 0);
  EXPECT_EQ(betaBold, 1);
}

TEST_F(StorageAreaTest, CtrlNineAndCtrlThreeHandTheTextsFontSizeLikeTheirMenuItems) {
  open([&](frmClipTmp &w) {
    TextControl &t = *w.TXTempClip;
    t.setText("abc");
    t.selectAll();
    t.setFontSize(21);
    t.setSelLength(0);
    QTest::keyClick(t.editor(), Qt::Key_9, Qt::ControlModifier);
    QTest::keyClick(t.editor(), Qt::Key_3, Qt::ControlModifier);
  });
  EXPECT_EQ(host_.sizesHanded, (QList<double>{21, 21}));
}

TEST_F(StorageAreaTest, ADamagedStorageFileIsNamedAsDamagedNotAsAFailedCommand) {
  host_.setValue("ClipFilePath", writeFile("store.rtf", "{\\rtf1\\ansi kept\\par {\\b cut"));
  open(nullptr);
  EXPECT_TRUE(messageTexts().contains("was loaded as far as it could be read")) << messageTexts().toStdString();
  EXPECT_FALSE(messageTexts().contains("Try again in a moment")) << messageTexts().toStdString();
}

// Pointing at a field shows its number and data (the link target where it
// has none); a plain click clears the tip and only places the caret, a
// click with Ctrl on a link field opens the field-contents window.
TEST_F(StorageAreaTest, FieldsShowTheirTipAndAClickWithCtrlOnALinkOpensItsContents) {
  open([&](frmClipTmp &w) {
    TextControl &t = *w.TXTempClip;
    t.setText("see ");
    t.setSelStart(4);
    const int link = t.fieldInsert("here");
    ASSERT_NE(link, 0);
    t.setFieldCurrent(link);
    t.setFieldType(1);
    t.setFieldTypeData("https://example.org/a\r\nb");
    Q_EMIT t.FieldEntered(link);
    EXPECT_EQ(t.toolTip(), fieldTipText(link, "https://example.org/a\r\nb"));
    EXPECT_FALSE(t.toolTip().contains('\n'));
    Q_EMIT t.MouseDown(1, 0, 0, 0);
    EXPECT_TRUE(t.toolTip().isEmpty());
    t.setSelStart(6);
    Q_EMIT t.MouseUp(1, 0, 0, 0);
    EXPECT_TRUE(host_.fieldContents.isEmpty());
    Q_EMIT t.MouseUp(1, shift::Ctrl, 0, 0);
    EXPECT_EQ(host_.fieldContents, QStringList{"https://example.org/a\r\nb"});
    EXPECT_EQ(host_.value("FieldContentsFieldText").toString(), "here");
    // Outside a field, or on a field that is no link, nothing opens.
    t.setSelStart(1);
    Q_EMIT t.MouseUp(1, shift::Ctrl, 0, 0);
    t.setFieldCurrent(link);
    t.setFieldType(0);
    t.setSelStart(6);
    Q_EMIT t.MouseUp(1, shift::Alt, 0, 0);
    EXPECT_EQ(host_.fieldContents.size(), 1);
  });
}

// The status bar has the panels "Page", "Line" and "Section"; the tree's
// nodes show a closed book, an open one while selected.
TEST_F(StorageAreaTest, TheStatusBarShowsLineAndSectionAndTheTreeShowsBooks) {
  open([&](frmClipTmp &w) {
    EXPECT_TRUE(w.TXStatusBar1->lblSection->isVisibleTo(&w));
    EXPECT_TRUE(w.TXStatusBar1->lblSection->text().startsWith("Section: "));
    EXPECT_TRUE(w.TXStatusBar1->lblLine->text().startsWith("Line: "));
    EXPECT_FALSE(w.TXStatusBar1->lblColumn->isVisibleTo(&w));
    EXPECT_FALSE(w.TXStatusBar1->lblZoom->isVisibleTo(&w));
    w.TXTempClip->setText(QString(tocMarkerChar()) + "1Heading\r\nbody\r\n" + QString(tocMarkerChar()) + "1");
    w.RefreshTree();
    ASSERT_EQ(w.tvClipboard->topLevelItemCount(), 2);
    const QIcon book = w.tvClipboard->topLevelItem(0)->icon(0);
    ASSERT_FALSE(book.isNull());
    EXPECT_NE(book.pixmap(16, QIcon::Normal).toImage(), book.pixmap(16, QIcon::Selected).toImage());
    // A node without text has no picture.
    EXPECT_TRUE(w.tvClipboard->topLevelItem(1)->icon(0).isNull());
  });
}

// --- The file manager's form, and what it shares with the notes ---------------

TEST(HtmlTagsByName, EachCodePairsWithItsOwnName) {
  struct Case {
    const char *name;
    QString text;
    QList<int> kinds;  // of the pairs found, in the order they close
  };
  const Case cases[] = {
      {"italic", "<I>abc</I>", {0}},
      {"bold", "<B>abc</B>", {1}},
      {"underline", "<U>abc</U>", {2}},
      {"superscript", "<SUP>abc</SUP>", {3}},
      {"subscript", "<SUB>abc</SUB>", {4}},
      {"heading 1", "<H1>abc</H1>", {5}},
      {"heading 2", "<H2>abc</H2>", {6}},
      {"heading 3", "<H3>abc</H3>", {7}},
      {"heading 4", "<H4>abc</H4>", {8}},
      {"lower case", "<b>abc</b>", {1}},
      // A closing code closes its own name, not the last code opened.
      {"crossed", "<B>a<I>b</B>c</I>", {1, 0}},
      // A code straight after another is found too.
      {"back to back", "<B><I>x</I></B>", {0, 1}},
      {"nested same name", "<B>a<B>b</B>c</B>", {1, 1}},
      {"unknown code", "<P>abc</P>", {}},
      {"never closed", "<B>abc", {}},
      {"closed first", "</B>abc<B>", {}},
      {"stray angle", "a < b <B>c</B>", {1}},
  };
  for (const Case &c : cases) {
    const QList<HtmlTagPairSpan> pairs = htmlTagPairsByName(c.text);
    QList<int> kinds;
    for (const HtmlTagPairSpan &p : pairs) kinds << p.kind;
    EXPECT_EQ(kinds, c.kinds) << c.name;
  }
}

TEST(HtmlTagsByName, ConvertedCodesBecomeFormattingAndGo) {
  struct Case {
    const char *name;
    QString text;
    std::function<bool(TextControl &)> formatted;  // on the letters "abc"
  };
  const Case cases[] = {
      {"italic", "x<I>abc</I>y", [](TextControl &t) { return t.fontItalic() == 1; }},
      {"bold", "x<B>abc</B>y", [](TextControl &t) { return t.fontBold() == 1; }},
      {"underline", "x<U>abc</U>y", [](TextControl &t) { return t.fontUnderline() == 1; }},
      {"superscript", "x<SUP>abc</SUP>y", [](TextControl &t) { return t.baseLine() > 0; }},
      {"subscript", "x<SUB>abc</SUB>y", [](TextControl &t) { return t.baseLine() < 0; }},
      {"heading 1", "x<H1>abc</H1>y", [](TextControl &t) { return t.fontBold() == 1 && t.fontSize() == 12; }},
      {"heading 2", "x<H2>abc</H2>y", [](TextControl &t) { return t.fontSize() == 14; }},
      {"heading 3", "x<H3>abc</H3>y", [](TextControl &t) { return t.fontSize() == 16; }},
      {"heading 4", "x<H4>abc</H4>y", [](TextControl &t) { return t.fontBold() == 1 && t.fontSize() == 18; }},
      {"after a deleted code", "x<U><B>abc</B></U>y", [](TextControl &t) { return t.fontBold() == 1 && t.fontUnderline() == 1; }},
  };
  for (const Case &c : cases) {
    TextControl t;
    t.selectAll();
    t.setFontSize(10);
    t.setText(c.text);
    t.selectAll();
    t.setFontSize(10);
    EXPECT_TRUE(convertHtmlTagsByName(t, 60)) << c.name;
    EXPECT_EQ(t.text(), "xabcy") << c.name;
    t.setSelStart(1);
    t.setSelLength(3);
    EXPECT_TRUE(c.formatted(t)) << c.name;
    t.setSelStart(4);
    t.setSelLength(1);
    EXPECT_EQ(t.fontBold(), 0) << c.name << ": the letter after the codes stays plain";
    EXPECT_EQ(t.fontSize(), 10) << c.name;
  }
  TextControl unknown;
  unknown.setText("<P>para</P>");
  EXPECT_FALSE(convertHtmlTagsByName(unknown, 60));
  EXPECT_EQ(unknown.text(), "<P>para</P>");
}

class AppendTextTest : public test::ProgramFolderTest {
 protected:
  TextControl scratch;
  QByteArray piece() {
    TextControl t;
    t.setText("added words");
    t.selectAll();
    return t.rtfSelText();
  }
};

TEST_F(AppendTextTest, APlainTextTakesThePieceOnTopWithTheSeparator) {
  const QString file = writeFile("list.txt", "older line\r\n");
  QString problem;
  ASSERT_TRUE(appendTextToFile(scratch, file, piece(), "====", &problem)) << problem.toStdString();
  const QByteArray back = readFile("list.txt");
  EXPECT_TRUE(back.startsWith("\r\nadded words")) << back.toStdString();
  EXPECT_LT(back.indexOf("===="), back.indexOf("older line"));
  EXPECT_GT(back.indexOf("===="), back.indexOf("added words"));
}

TEST_F(AppendTextTest, TheTargetKeepsItsOwnPageOrTakesTheScratchPageWhenAsked) {
  const QByteArray wide = "{\\rtf1\\ansi\\paperw16838\\paperh11906\\margl2268 older line\\par}";
  struct Case {
    const char *name;
    bool keepPage;
    int width, height, left;
  };
  const Case cases[] = {{"kept", true, 16838, 11906, 2268}, {"the scratch's", false, 9000, 12000, 700}};
  for (const Case &c : cases) {
    const QString file = writeFile("wide.rtf", wide);
    TextControl scratch;
    scratch.setPageWidth(9000);
    scratch.setPageHeight(12000);
    scratch.setPageMarginL(700);
    QString problem;
    ASSERT_TRUE(appendTextToFile(scratch, file, piece(), "====", &problem, nullptr, c.keepPage))
        << c.name << problem.toStdString();
    TextControl back;
    ASSERT_TRUE(back.load(file, textformat::Rtf)) << c.name;
    EXPECT_TRUE(back.text().startsWith("\r\nadded words")) << c.name;
    EXPECT_GT(back.text().indexOf("older line"), back.text().indexOf("====")) << c.name;
    EXPECT_EQ(back.loadSaveAttribute(TextControl::PageWidthAttr), c.width) << c.name;
    EXPECT_EQ(back.loadSaveAttribute(TextControl::PageHeightAttr), c.height) << c.name;
    EXPECT_EQ(back.loadSaveAttribute(TextControl::PageMarginLAttr), c.left) << c.name;
  }
}

TEST_F(AppendTextTest, OnlyTextKindsAreWrittenAndEveryRefusalSaysWhy) {
  const QByteArray picture = "\x89PNG\r\n\x1a\n\0\0\0binary";
  const QString png = writeFile("photo.png", picture);
  const QByteArray program = QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0", 12);
  const QString binaryTxt = writeFile("disguised.txt", program + QByteArray(200, '\0'));
  const QByteArray cutOff = "{\\rtf1\\ansi older\\par {\\b lost";
  const QString damaged = writeFile("cut.rtf", cutOff);
  struct Case {
    const char *name;
    QString path;
    QByteArray before;
    const char *said;
  };
  const Case cases[] = {
      {"a picture", png, picture, "only to text, RTF, DOC, DOCX and HTML"},
      {"a binary named .txt", binaryTxt, program + QByteArray(200, '\0'), "was not changed"},
      {"a cut-off RTF", damaged, cutOff, "was not changed"},
  };
  for (const Case &c : cases) {
    QString problem;
    EXPECT_FALSE(appendTextToFile(scratch, c.path, piece(), "====", &problem)) << c.name;
    EXPECT_TRUE(problem.contains(QLatin1String(c.said))) << c.name << ": " << problem.toStdString();
    QFile f(c.path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), c.before) << c.name;
  }
}

TEST_F(AppendTextTest, AFailedWriteIsSaidAndNothingIsMade) {
  // A folder under a regular file: no one can write there, root neither.
  writeFile("plain", "x");
  QString problem;
  EXPECT_FALSE(appendTextToFile(scratch, path("plain/new.rtf"), piece(), "====", &problem));
  EXPECT_TRUE(problem.startsWith("Cannot save this file :")) << problem.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path("plain/new.rtf")));
}

TEST_F(AppendTextTest, ANotesSelectionGoesOnTopWithAPageBreakBelowIt) {
  TextControl notes;
  notes.setText("old line");
  TextControl source;
  source.setText("one word here");
  source.setSelStart(4);
  source.setSelLength(4);
  storeSelectionAtTop(notes, source.rtfSelText(), source.selLength());
  EXPECT_EQ(notes.text().left(4), "word");
  EXPECT_TRUE(notes.text().contains(QChar(12)));
  EXPECT_TRUE(notes.text().endsWith("old line"));
  EXPECT_GT(notes.text().indexOf("old line"), notes.text().indexOf(QChar(12)));
}

TEST_F(StorageAreaTest, TheFileManagersFormClosesAfterInsertingAndOffersNoInsertWithoutATarget) {
  host_.setValue("StorageAreaFileManagerForm", 1);
  bool insertOffered = true;
  open([&](frmClipTmp &w) { insertOffered = w.cmdInsertAll->isEnabled() || w.action("Insert selection")->isEnabled(); },
       QString(), -1);
  EXPECT_FALSE(insertOffered) << "opened from the main window's menu";

  receiver.setText("receiver");
  receiver.setSelStart(3);
  bool stillOpen = true;
  open([&](frmClipTmp &w) {
    EXPECT_TRUE(w.cmdInsertAll->isEnabled());
    w.TXTempClip->setText("clip text");
    // "No" leaves the window open and the text as it was.
    prompts().queueAnswer(mb::No);
    w.InsertEntireContents();
    EXPECT_EQ(receiver.text(), "receiver");
    prompts().queueAnswer(mb::Yes);
    w.InsertEntireContents();
    stillOpen = w.isVisible();
  });
  EXPECT_FALSE(stillOpen);
  EXPECT_EQ(host_.DialogResult, 1);
  EXPECT_EQ(host_.value("ClipInsertPosition").toInt(), 3);
  EXPECT_TRUE(receiver.text().contains("clip text"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.front().text, "Insert entire contents into current text ?");
  EXPECT_EQ(prompts().messages.front().buttons, mb::YesNo);
  host_.setValue("StorageAreaFileManagerForm", 0);
}

TEST_F(StorageAreaTest, AppendToAFileOfAnotherKindIsRefusedAndSaid) {
  const QByteArray picture = "\x89PNG\r\n\x1a\nbinary";
  const QString png = writeFile("photo.png", picture);
  open([&](frmClipTmp &w) {
    w.TXTempClip->setText("collection");
    answers = {png};
    w.AppendToFile();
  });
  EXPECT_EQ(readFile("photo.png"), picture);
  EXPECT_TRUE(messageTexts().contains("only to text, RTF, DOC, DOCX and HTML")) << messageTexts().toStdString();
}

TEST_F(StorageAreaTest, TheFileManagersConversionPairsCodesByNameOverTheWholeText) {
  host_.setValue("StorageAreaFileManagerForm", 1);
  QString text;
  int bold = -1;
  open([&](frmClipTmp &w) {
    w.TXTempClip->setText("<B>abc</B> and <I>x</I>");
    w.TXTempClip->setSelStart(0);
    w.TXTempClip->setSelLength(2);
    prompts().queueAnswer(mb::Yes);
    w.DoConvertHTML();
    text = w.TXTempClip->text();
    w.TXTempClip->setSelStart(0);
    w.TXTempClip->setSelLength(3);
    bold = w.TXTempClip->fontBold();
  });
  EXPECT_EQ(text, "abc and x");
  EXPECT_EQ(bold, 1);
  host_.setValue("StorageAreaFileManagerForm", 0);
}

}  // namespace
}  // namespace vh
