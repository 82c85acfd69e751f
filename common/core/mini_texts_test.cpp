#include "common/core/mini_texts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QMenu>
#include <QMainWindow>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/text_receivers.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class MiniTextsTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Host::install(&host);
    setMiniTextsPicker([this](const MiniTextsPick &) { return pick; });
    document.setText("doc");
    registerTextReceiver(0, [this] { return TextReceiver{&document, {}}; });
  }
  void TearDown() override {
    unregisterTextReceiver(0);
    setOfficeProgramLookup(nullptr);
    setMiniTextsPicker(nullptr);
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  QString boxText(const QString &file) {
    QTextDocument d;
    EXPECT_TRUE(loadTextDocument(file, textformat::Rtf, &d).ok) << file.toStdString();
    return d.toPlainText();
  }
  Host host;
  TextControl document;
  std::optional<QString> pick;
};

TEST_F(MiniTextsTest, SaveAllWritesEveryBoxIncludingThePanesEdits) {
  frmFormattedStrings w("VH_Scribe");
  EXPECT_EQ(w.TextsAltered, 0);
  w.boxes[0]->setText("first");
  EXPECT_EQ(w.TextsAltered, 1);
  w.EnlargeBox(2);
  w.TXTextControl1->setText("edited in the pane");
  ASSERT_TRUE(w.SaveAll());
  EXPECT_FALSE(w.paneShown());
  EXPECT_EQ(w.TextsAltered, 0);
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(QFile::exists(w.boxFile(n))) << n;
  EXPECT_EQ(w.boxFile(1), path("VH_Scribe_Text_01.rtf"));
  EXPECT_EQ(boxText(w.boxFile(1)), "first");
  EXPECT_EQ(boxText(w.boxFile(2)), "edited in the pane");
}

TEST_F(MiniTextsTest, PaneTypingCountsAndClosingAsks) {
  frmFormattedStrings w("VH_Workbench");
  w.EnlargeBox(5);
  EXPECT_EQ(w.TextsAltered, 0);
  w.TXTextControl1->setSelText("typed");
  EXPECT_EQ(w.TextsAltered, 1);
  prompts().queueAnswer(mb::Cancel);
  w.close();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The contents of the Mini Texts have been altered."));
  EXPECT_EQ(w.boxes[4]->text(), "typed");  // taken back from the pane, kept
}

TEST_F(MiniTextsTest, EscapeAsksBeforeAlteredTextsGoAndYesSavesThem) {
  frmFormattedStrings w("VH_Workbench");
  w.show();
  w.boxes[2]->setText("typed");
  prompts().queueAnswer(mb::Cancel);
  QTest::keyClick(w.boxes[2]->editor(), Qt::Key_Escape);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The contents of the Mini Texts have been altered."));
  EXPECT_TRUE(w.isVisible());
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.boxes[2]->editor(), Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(boxText(w.boxFile(3)), "typed");
}

TEST_F(MiniTextsTest, ABoxsKeysAreItsOwnWhereTheProgramHasTheSameKeyForAllItsWindows) {
  QMainWindow main;
  QStringList ran;
  QMenu *menu = main.menuBar()->addMenu(QStringLiteral("&View"));
  for (const char *key : {"Ctrl+F3", "Ctrl+F7"})
    addMenuCommand(menu, key, QLatin1String(key), QLatin1String(key), [&ran, key] { ran << QLatin1String(key); });
  main.show();
  frmFormattedStrings w("VH_Scribe", &main);
  w.show();
  QApplication::setActiveWindow(&w);
  TextControl &box = *w.boxes[3];
  box.setFocus();
  const bool before = box.controlChars();
  QTest::keyClick(box.editor(), Qt::Key_F3, Qt::ControlModifier);
  EXPECT_NE(box.controlChars(), before);
  // A key the boxes leave alone is still the program's.
  QTest::keyClick(box.editor(), Qt::Key_F7, Qt::ControlModifier);
  EXPECT_EQ(ran, QStringList{"Ctrl+F7"});
}

TEST_F(MiniTextsTest, AnotherFolderAsksFirstAndEmptiesBoxesWithoutAFile) {
  QDir(folder()).mkdir("other");
  {
    TextControl t;
    t.setText("other seven");
    ASSERT_TRUE(t.save(path("other/VH_Scribe_Text_07.rtf"), textformat::Rtf));
  }
  frmFormattedStrings w("VH_Scribe");
  w.boxes[0]->setText("unsaved");
  pick = path("other");
  prompts().queueAnswer(mb::Yes);
  w.ChooseFolder();
  EXPECT_EQ(boxText(path("VH_Scribe_Text_01.rtf")), "unsaved");  // saved in the folder left
  EXPECT_EQ(w.boxes[0]->text(), "");
  EXPECT_EQ(w.boxes[6]->text(), "other seven");
  EXPECT_EQ(w.TextsAltered, 0);
  EXPECT_EQ(w.windowTitle(), "Folder: " + path("other"));
}

// A box file read in part (broken rich text) or not at all (a folder of
// that name aside, a file of another kind) is named when the window
// opens, and "Save all" writes over it only when the user says so.
TEST_F(MiniTextsTest, AFileThatCouldNotBeReadWholeIsWrittenOverOnlyAfterAQuestion) {
  const QByteArray broken = "{\\rtf1\\ansi kept\\par {\\b cut";
  const QString three = path("VH_Scribe_Text_03.rtf");
  {
    QFile f(three);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(broken);
  }
  frmFormattedStrings w("VH_Scribe");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("could not be read whole")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(three)));
  EXPECT_EQ(w.unreadBoxes(), QSet<int>{3});
  w.boxes[0]->setText("first");

  prompts().queueAnswer(mb::No);
  EXPECT_FALSE(w.SaveAll());
  QFile f(three);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), broken);
  f.close();
  EXPECT_EQ(boxText(w.boxFile(1)), "first");  // the others are written
  EXPECT_EQ(w.TextsAltered, 1);              // what was kept back is still unsaved

  prompts().queueAnswer(mb::Yes);
  EXPECT_TRUE(w.SaveAll());
  EXPECT_EQ(w.TextsAltered, 0);
  EXPECT_TRUE(w.unreadBoxes().isEmpty());
  EXPECT_TRUE(boxText(three).startsWith("kept"));
}

// A box file that holds no text (a picture saved under its name) is not
// shown as noise and saved over as rich text: it counts as not read whole.
TEST_F(MiniTextsTest, ABoxFileHoldingNoTextIsNeverSavedOverUnasked) {
  const QByteArray picture("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x01\x00", 20);
  const QByteArray withPicture("{\\rtf1\\ansi see {\\pict\\pngblip 89504e47}\\par}");
  struct Case {
    QByteArray bytes;
    const char *says;
  } cases[] = {
      {picture, "It holds no text."},
      {withPicture, "pictures, embedded objects"},
  };
  for (const Case &c : cases) {
    prompts().clear();
    const QString four = writeFile("VH_Workbench_Text_04.rtf", c.bytes);
    frmFormattedStrings w("VH_Workbench");
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains("could not be read whole")) << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(c.says)) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(w.unreadBoxes(), QSet<int>{4});
    w.boxes[0]->setText("first");
    prompts().queueAnswer(mb::No);
    EXPECT_FALSE(w.SaveAll());
    QFile f(four);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), c.bytes);
    EXPECT_EQ(boxText(w.boxFile(1)), "first");
    w.TextsAltered = 0;
  }
}

// After "&Folder" a box whose file in the new folder cannot be read whole
// is not written over, neither with what could be read nor with the old
// folder's text.
TEST_F(MiniTextsTest, AnUnreadableFileInTheNewFolderIsNeverWrittenOverWithTheOldText) {
  QDir(folder()).mkdir("other");
  const QByteArray foreign = "{\\rtf1\\ansi second {\\i half";
  {
    QFile f(path("other/VH_Scribe_Text_02.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(foreign);
  }
  frmFormattedStrings w("VH_Scribe");
  w.boxes[1]->setText("old folder's text");
  pick = path("other");
  prompts().queueAnswer(mb::No);  // not saved in the folder left
  w.ChooseFolder();
  EXPECT_TRUE(w.unreadBoxes().contains(2));
  EXPECT_NE(w.boxes[1]->text(), "old folder's text");
  prompts().queueAnswer(mb::No);
  w.SaveAll();
  QFile f(path("other/VH_Scribe_Text_02.rtf"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray after = f.readAll();
  EXPECT_EQ(after, foreign);
}

// A box that cannot be written is named with its path; the others are saved.
TEST_F(MiniTextsTest, ABoxThatCannotBeWrittenIsNamedWithItsPath) {
  QDir(folder()).mkpath("VH_Scribe_Text_05.rtf/inside");  // a folder where the file belongs
  frmFormattedStrings w("VH_Scribe");
  w.boxes[0]->setText("first");
  EXPECT_FALSE(w.SaveAll());
  bool named = false;
  for (const auto &m : prompts().messages)
    if (m.text.contains("Cannot save this file") && m.text.contains(QDir::toNativeSeparators(path("VH_Scribe_Text_05.rtf"))))
      named = true;
  EXPECT_TRUE(named);
  EXPECT_EQ(boxText(w.boxFile(1)), "first");
  EXPECT_EQ(w.TextsAltered, 1);
}

// A kept size too small for the boxes is not taken; the setting rises to
// 6468 by 7080 twips and the place is still taken.
TEST_F(MiniTextsTest, AKeptSizeTooSmallRisesToTheSmallestTheWindowKeeps) {
  host.setValue("MiniTextsPlacement.Left", 1440);
  host.setValue("MiniTextsPlacement.Top", 1440);
  host.setValue("MiniTextsPlacement.Width", 3000);
  host.setValue("MiniTextsPlacement.Height", 9000);
  frmFormattedStrings w("VH_Scribe");
  EXPECT_EQ(host.value("MiniTextsPlacement.Width").toInt(), 6468);
  EXPECT_EQ(host.value("MiniTextsPlacement.Height").toInt(), 9000);
  host.setValue("MiniTextsPlacement.Width", 7000);
  host.setValue("MiniTextsPlacement.Height", 7079);
  frmFormattedStrings again("VH_Scribe");
  EXPECT_EQ(host.value("MiniTextsPlacement.Width").toInt(), 7000);
  EXPECT_EQ(host.value("MiniTextsPlacement.Height").toInt(), 7080);
}

TEST_F(MiniTextsTest, ABoxGoesIntoTheDocument) {
  frmFormattedStrings w("VH_Scribe");
  w.boxes[2]->setText("stamp ");
  document.setSelStart(0);
  w.InsertBoxIntoText(3);
  EXPECT_TRUE(document.text().startsWith("stamp")) << document.text().toStdString();
}

// The text tool's window inserts only the selected part of a box, the
// whole box when nothing is selected.
TEST_F(MiniTextsTest, TheTextToolsFormInsertsTheSelectedPartOnly) {
  MiniTextsForm form;
  form.insertSelectedPart = true;
  frmFormattedStrings w("VH_Workbench", form);
  w.boxes[0]->setText("one two three");
  w.boxes[0]->setSelStart(4);
  w.boxes[0]->setSelLength(3);
  document.setSelStart(0);
  w.InsertBoxIntoText(1);
  EXPECT_EQ(document.text(), "twodoc");
  w.boxes[0]->setSelStart(0);
  document.setText("doc");
  document.setSelStart(3);
  w.InsertBoxIntoText(1);
  EXPECT_EQ(document.text(), "docone two three");
}

// A file goes into a box in the form its name ends in, whatever the case;
// one that is missing, holds no text or needs LibreOffice where there is
// none is named and the box keeps its text.
TEST_F(MiniTextsTest, AFileLoadsByItsEndingAndOneThatCannotBeReadLeavesTheBox) {
  frmFormattedStrings w("VH_Workbench");
  w.boxes[0]->setText("kept");
  const QString plain = writeFile("note.Txt", "<b>plain</b>");
  const QString page = writeFile("page.ASP", "<html><body><b>bold</b> page</body></html>");
  EXPECT_TRUE(w.LoadBoxFromFile(1, plain));
  EXPECT_EQ(w.boxes[0]->text(), "<b>plain</b>");
  EXPECT_TRUE(w.LoadBoxFromFile(2, page));
  EXPECT_EQ(w.boxes[1]->text(), "bold page");
  w.boxes[0]->setText("kept");
  prompts().clear();
  struct Case {
    QString path;
    QString says;
  } cases[] = {
      {path("missing.rtf"), "Cannot locate the following program/file:"},
      {writeFile("data.bin", QByteArray("\x00\x01\x02zz", 5)), "It holds no text."},
      {writeFile("picture.rtf", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16)), "It holds no text."},
      {writeFile("letter.docx", "PK\x03\x04 not really"), ""},
  };
  setOfficeProgramLookup([] { return QString(); });
  for (const Case &c : cases) {
    prompts().clear();
    EXPECT_FALSE(w.LoadBoxFromFile(1, c.path)) << c.path.toStdString();
    ASSERT_EQ(prompts().messages.size(), 1) << c.path.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(c.says)) << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(c.path).section(u'/', -1)));
    EXPECT_EQ(w.boxes[0]->text(), "kept") << c.path.toStdString();
  }
}

// A folder setting missing here is looked for in its other drive-folder
// form before the program folder serves.
TEST_F(MiniTextsTest, AMissingFolderWithNoOtherFormFallsBackToTheProgramFolder) {
  host.setValue("MiniTextsFolder", path("nowhere/texts"));
  frmFormattedStrings w("VH_Workbench");
  EXPECT_EQ(w.windowTitle(), "Folder: " + programFolder());
}

// A folder setting in Windows form is found through the drive table: on
// its drive, else in its mirror (C:\Drive_D\...), else on the drive a
// mirror path names; the program folder when none is there.
TEST_F(MiniTextsTest, AFolderInWindowsFormIsFoundOnItsDriveOrItsMirror) {
  Drive c, d;
  c.letter = u'C';
  c.root = path("c");
  d.letter = u'D';
  d.root = path("d");
  QDir().mkpath(path("c/Drive_D/Mirrored"));
  QDir().mkpath(path("d/Texts"));
  QDir().mkpath(path("d/Only"));
  setDriveTableOverride({c, d});
  struct Case {
    QString setting, folder;
  } cases[] = {
      {"D:\\Texts", path("d/Texts")},
      {"D:\\Mirrored", path("c/Drive_D/Mirrored")},
      {"C:\\Drive_D\\Only", path("d/Only")},
      {"D:\\Nowhere", programFolder()},
  };
  for (const Case &k : cases) {
    host.setValue("MiniTextsFolder", k.setting);
    frmFormattedStrings w("VH_Workbench");
    EXPECT_EQ(QDir::cleanPath(w.windowTitle().mid(8)), QDir::cleanPath(k.folder)) << k.setting.toStdString();
    EXPECT_EQ(QDir::cleanPath(QFileInfo(w.boxFile(1)).absolutePath()), QDir::cleanPath(k.folder));
  }
  clearDriveTableOverride();
}

// With no folder set, the program folder is found before the boxes load:
// its files are in the boxes at the first opening, and "Save all" writes
// there.
TEST_F(MiniTextsTest, AnEmptyFolderSettingLoadsAndSavesTheProgramFoldersBoxesAtTheFirstOpening) {
  {
    TextControl t;
    t.setText("stored four");
    ASSERT_TRUE(t.save(path("VH_Scribe_Text_04.rtf"), textformat::Rtf));
  }
  host.setValue("MiniTextsFolder", QString());
  frmFormattedStrings w("VH_Scribe");
  EXPECT_EQ(w.boxes[3]->text(), "stored four");
  w.boxes[3]->setText("edited four");
  ASSERT_TRUE(w.SaveAll());
  EXPECT_EQ(boxText(path("VH_Scribe_Text_04.rtf")), "edited four");
}

// The file manager names the missing box files, in one box; the others
// leave those boxes empty without a word.
TEST_F(MiniTextsTest, MissingBoxFilesAreNamedOnlyWhereTheProgramSaysSo) {
  {
    TextControl t;
    t.setText("one");
    ASSERT_TRUE(t.save(path("VH_Shelver_Text_01.rtf"), textformat::Rtf));
  }
  frmFormattedStrings quiet("VH_Shelver");
  EXPECT_TRUE(prompts().messages.isEmpty());
  MiniTextsForm form;
  form.reportMissingBoxFiles = true;
  frmFormattedStrings w("VH_Shelver", form);
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString said = prompts().messages[0].text;
  EXPECT_TRUE(said.contains("Cannot locate the following program/file:")) << said.toStdString();
  EXPECT_FALSE(said.contains("VH_Shelver_Text_01.rtf"));
  for (int n = 2; n <= 12; ++n)
    EXPECT_TRUE(said.contains(QStringLiteral("VH_Shelver_Text_%1.rtf").arg(n, 2, 10, QLatin1Char('0')))) << n;
  EXPECT_EQ(w.boxes[0]->text(), "one");
}

// A folder holding none of the box files (a fresh install) is new: its
// boxes start empty without a word, also where missing files are named;
// once "Save all" wrote the set, a file gone from it is named.
TEST_F(MiniTextsTest, AFolderWithNoneOfTheBoxFilesSaysNothingUntilSomeOfTheSetIsGone) {
  MiniTextsForm form;
  form.reportMissingBoxFiles = true;
  {
    frmFormattedStrings fresh("VH_File", form);
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
    fresh.boxes[6]->setText("seven");
    ASSERT_TRUE(fresh.SaveAll());
  }
  ASSERT_TRUE(QFile::remove(path("VH_File_Text_07.rtf")));
  frmFormattedStrings again("VH_File", form);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("VH_File_Text_07.rtf"));
  EXPECT_FALSE(prompts().messages[0].text.contains("VH_File_Text_06.rtf"));
}

// A box keeps its page through "Save all" and the next load; a file
// without a page of its own leaves the box's margins at 240 twips.
TEST_F(MiniTextsTest, ABoxKeepsItsPageThroughASaveAndALoadAndMarginsAre240TwipsOtherwise) {
  {
    QFile f(path("VH_Scribe_Text_02.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi no page\\par}");
  }
  {
    frmFormattedStrings w("VH_Scribe");
    TextControl &box = *w.boxes[0];
    EXPECT_EQ(box.pageMarginL(), 240);
    EXPECT_EQ(box.pageMarginB(), 240);
    EXPECT_EQ(w.boxes[1]->pageMarginT(), 240);
    EXPECT_EQ(w.boxes[1]->pageMarginR(), 240);
    box.setText("paged");
    box.setPageWidth(8000);
    box.setPageHeight(9000);
    box.setPageMarginL(300);
    box.setPageMarginT(400);
    box.setPageMarginR(500);
    box.setPageMarginB(600);
    ASSERT_TRUE(w.SaveAll());
  }
  frmFormattedStrings again("VH_Scribe");
  const TextControl &box = *again.boxes[0];
  EXPECT_EQ(box.text(), "paged");
  EXPECT_EQ(QList<int>({box.pageWidth(), box.pageHeight(), box.pageMarginL(), box.pageMarginT(), box.pageMarginR(),
                        box.pageMarginB()}),
            QList<int>({8000, 9000, 300, 400, 500, 600}));
}

// The word processor's form: a box goes in over the document's selection,
// only its selected part when it has one, the whole box (left selected)
// when not.
TEST_F(MiniTextsTest, TheWordProcessorsFormReplacesTheDocumentsSelection) {
  MiniTextsForm form;
  form.insertSelectedPart = true;
  form.keepWholeBoxSelected = true;
  form.replaceDocumentSelection = true;
  frmFormattedStrings w("VH_Scribe", form);
  w.boxes[0]->setText("one two");
  document.setText("[old]");
  document.setSelStart(1);
  document.setSelLength(3);
  w.boxes[0]->setSelStart(3);
  w.boxes[0]->setSelLength(0);
  w.InsertBoxIntoText(1);
  EXPECT_EQ(document.text(), "[one two]");
  EXPECT_EQ(w.boxes[0]->selLength(), w.boxes[0]->textLength());
  w.boxes[0]->setSelStart(4);
  w.boxes[0]->setSelLength(3);
  document.setSelStart(0);
  document.setSelLength(1);
  w.InsertBoxIntoText(1);
  EXPECT_EQ(document.text(), "twoone two]");
  EXPECT_EQ(w.boxes[0]->selText(), "two");
  // The document's receiver is the program's again.
  const std::optional<TextReceiver> r = textReceiver(0);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->replaceSelection);
}

// A receiver put in place while a window is open gives way to the one
// registered before it; with none before, the code receives nothing.
TEST(ScopedTextReceiverTest, TheReceiverRegisteredBeforeIsBackAfterwards) {
  TextControl first, second;
  {
    const ScopedTextReceiver only(77, [&] { return TextReceiver{&second, {}}; });
    EXPECT_EQ(textReceiver(77)->text.data(), &second);
  }
  EXPECT_FALSE(textReceiver(77));
  registerTextReceiver(77, [&] { return TextReceiver{&first, {}}; });
  {
    const ScopedTextReceiver over(77, [&] { return TextReceiver{&second, {}}; });
    EXPECT_EQ(textReceiver(77)->text.data(), &second);
  }
  EXPECT_EQ(textReceiver(77)->text.data(), &first);
  unregisterTextReceiver(77);
}

// Beside the text the window is one: asking again brings it forward.
TEST_F(MiniTextsTest, TheWindowBesideTheTextIsOpenedOnce) {
  frmFormattedStrings *w = frmFormattedStrings::showModeless("VH_Scribe", MiniTextsForm{});
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(frmFormattedStrings::showModeless("VH_Scribe", MiniTextsForm{}), w);
  EXPECT_EQ(frmFormattedStrings::openModeless(), w);
  delete w;
  EXPECT_EQ(frmFormattedStrings::openModeless(), nullptr);
}

}  // namespace
}  // namespace vh
