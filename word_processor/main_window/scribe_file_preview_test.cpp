// The file preview of the word processor's open dialog, reached by the
// dialog's own menu item: paging through a folder's files, notices for what is
// no text, which are never saved over their files, the altered text asked
// about before the preview leaves or closes, and a file chosen to load.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <gtest/gtest.h>
#include <optional>

#include "common/file_dialogs/file_dialog.h"
#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/core/name_dialogs.h"
#include "common/file_dialogs/file_preview_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/parameters_window.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe::test {
namespace {

TEST(FilePreviewNotices, KindsGoByTheEndingInAnyCase) {
  const struct {
    const char *name;
    const char *kind;
  } cases[] = {
      {"photo.jpg", "Image file:"},  {"PHOTO.JPEG", "Image file:"}, {"clip.mp4", "Video file:"},
      {"clip.MPEG", "Video file:"},  {"sheet.xlsx", "Microsoft Excel file:"}, {"a.pdf", "PDF file:"},
      {"tool.exe", "Program:"},      {"t.dbf", "Database:"},        {"song.wav", "Audio file:"},
      {"letter.docx", ""},           {"letter.rtf", ""},            {"notes.txt", ""},
      {"page.htm", ""},              {"noending", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(previewNoticeKind(QString::fromUtf8(c.name)), QLatin1String(c.kind)) << c.name;
  EXPECT_EQ(previewNoticeText("PDF file:", "/x/a.pdf"), "\r\n\r\nPDF file:\r\n\r\n/x/a.pdf");
  EXPECT_EQ(previewCaption("/x/a.txt", 1, 5), "/x/a.txt  [ 2 of 5 files ]");
  EXPECT_EQ(previewCaption("", -1, 0), "  [ 0 of 0 files ]");
  EXPECT_TRUE(looksBinary(QByteArray("MZ\0\0\x90", 5)));
  EXPECT_FALSE(looksBinary("plain words"));
  EXPECT_FALSE(looksBinary(QByteArray("\xFF\xFE" "a\0b\0", 6)));  // UTF-16 text
}

class ScribeFilePreviewTest : public ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    setDriveTableOverride(fakeDrives("C"));
  }
  void TearDown() override {
    frmMyGetFile::setRunner({});
    frmFilePreview::setRunner({});
    QWidget keys;
    keys.show();
    QTest::keyClick(&keys, Qt::Key_Control);
    ScribeTest::TearDown();
  }
  // The program's open dialog on c/texts with `name` chosen; its
  // "&Preview files  ( Alt-V )" opens the preview, which `session` drives.
  enum class Entry { MenuItem, AltV };
  void previewFrom(const QString &name, const std::function<void(frmFilePreview &)> &session,
                   Entry entry = Entry::MenuItem) {
    frmFilePreview::setRunner([&](frmFilePreview &w) {
      w.show();
      QApplication::setActiveWindow(&w);
      session(w);
      if (w.isVisible()) w.close();
    });
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.setWindowModality(Qt::ApplicationModal);
      d.show();
      QApplication::setActiveWindow(&d);
      d.GoToChosenFolder(path("c/texts"));
      d.selectNames({name});
      for (int i = 0; i < d.listModel->rowCount(); ++i)
        if (d.listModel->row(i).name == name)
          d.ListView1->selectionModel()->setCurrentIndex(d.listModel->index(i, 0), QItemSelectionModel::NoUpdate);
      d.ListView1->setFocus();
      QAction *preview = d.findChild<QAction *>(QStringLiteral("mnuPreview"));
      ASSERT_NE(preview, nullptr);
      if (entry == Entry::AltV)
        QTest::keyClick(d.ListView1, Qt::Key_V, Qt::AltModifier);
      else
        preview->trigger();
      if (d.isVisible()) d.Cancel();
    });
    ASSERT_TRUE(main->runCommand("mnuFile_Open"));
  }
  static void keyInText(frmFilePreview &w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    w.TXTextControl1->editor()->setFocus();
    QTest::keyClick(w.TXTextControl1->editor(), k, mods);
  }
};

TEST_F(ScribeFilePreviewTest, PagesThroughTheFolderAndNeverSavesANoticeOverItsFile) {
  start();
  writeFile("c/texts/a.txt", "alpha words");
  writeFile("c/texts/b.png", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
  writeFile("c/texts/c.txt", QByteArray("MZ\0\0\x90\0binary", 12));
  writeFile("c/texts/d.txt", "delta");
  bool ran = false;
  previewFrom("b.png", [&](frmFilePreview &w) {
    ran = true;
    ASSERT_EQ(w.List1->count(), 4);
    // The file chosen in the dialog comes first: a picture, named only.
    EXPECT_EQ(w.windowTitle(), path("c/texts/b.png") + "  [ 2 of 4 files ]");
    EXPECT_FALSE(w.showsFileText());
    EXPECT_TRUE(w.TXTextControl1->text().contains("Image file:"));
    // In the pane's font, as a text of a file would be.
    w.TXTextControl1->selectAll();
    EXPECT_EQ(w.TXTextControl1->fontName(), "Calibri");
    EXPECT_EQ(w.TXTextControl1->fontSize(), 12);
    w.TXTextControl1->setSelStart(0);
    // Ctrl+S must not write the notice over the picture.
    prompts().clear();
    QTest::keyClick(w.List1, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Only a text read from its file can be saved"));
    EXPECT_EQ(readFile("c/texts/b.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));

    // Back to the first file, which loads as text.
    keyInText(w, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_TRUE(w.showsFileText());
    EXPECT_EQ(w.TXTextControl1->text(), "alpha words");
    // Ctrl+PageUp on the first entry shows it again.
    keyInText(w, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(w.currentFile(), path("c/texts/a.txt"));

    // A binary file is named, not loaded.
    w.MoveBy(2);
    EXPECT_EQ(w.currentFile(), path("c/texts/c.txt"));
    EXPECT_FALSE(w.showsFileText());
    EXPECT_TRUE(w.TXTextControl1->text().contains("Binary file:"));

    // An edit, then Ctrl+PageDown: Cancel stays on the altered text.
    keyInText(w, Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(w.currentFile(), path("c/texts/d.txt"));
    w.TXTextControl1->setSelStart(5);
    QTest::keyClicks(w.TXTextControl1->editor(), " plus");
    EXPECT_TRUE(w.altered());
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    keyInText(w, Qt::Key_PageUp, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              path("c/texts/d.txt") + "\r\n\r\nThis text has been altered. Save it to disk?\r\n");
    EXPECT_EQ(w.currentFile(), path("c/texts/d.txt"));
    // Closing asks too; Yes saves the edit.
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.List1, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(readFile("c/texts/d.txt"), "delta plus");
}

// A rich text whose bytes the preview would not write back as they were
// (another program's groups) is never saved over its file; the edit stays.
TEST_F(ScribeFilePreviewTest, ARichTextNotReadWholeIsNeverSavedOverItsFile) {
  start();
  const QByteArray rtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\*\\generator Other Writer 1.0;}"
                       "{\\*\\unknowngroup kept here}hello\\par}");
  writeFile("c/texts/e.rtf", rtf);
  bool ran = false;
  previewFrom("e.rtf", [&](frmFilePreview &w) {
    ran = true;
    ASSERT_TRUE(w.showsFileText());
    w.TXTextControl1->setSelStart(5);
    QTest::keyClicks(w.TXTextControl1->editor(), " there");
    ASSERT_TRUE(w.altered());
    prompts().clear();
    QTest::keyClick(w.List1, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This text is not saved over its file, which was not read whole"));
    EXPECT_TRUE(w.altered());
    // Closing: "Yes" fails the same way and keeps the window; "No" leaves.
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.List1, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(w.isVisible());
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.List1, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(readFile("c/texts/e.rtf"), rtf);
}

// The dialog's View menu has the same letter; the list's own key wins.
TEST_F(ScribeFilePreviewTest, AltVInTheOpenDialogsListOpensThePreview) {
  start();
  writeFile("c/texts/a.txt", "alpha words");
  writeFile("c/texts/b.txt", "beta");
  bool ran = false;
  previewFrom(
      "b.txt",
      [&](frmFilePreview &w) {
        ran = true;
        EXPECT_EQ(w.currentFile(), path("c/texts/b.txt"));
        EXPECT_EQ(w.TXTextControl1->text(), "beta");
      },
      Entry::AltV);
  EXPECT_TRUE(ran);
}

// A click on another file of the list while the text is altered asks first;
// Cancel keeps the altered file both shown and selected, so the file that
// "&Load and edit file" takes is the one the list marks.
TEST_F(ScribeFilePreviewTest, CancelAfterAClickKeepsTheShownFileSelectedInTheList) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  writeFile("c/texts/b.txt", "beta");
  writeFile("c/texts/c.txt", "gamma");
  bool ran = false;
  previewFrom("b.txt", [&](frmFilePreview &w) {
    ran = true;
    ASSERT_EQ(w.currentFile(), path("c/texts/b.txt"));
    w.TXTextControl1->setSelStart(4);
    QTest::keyClicks(w.TXTextControl1->editor(), " edited");
    ASSERT_TRUE(w.altered());
    const int shown = w.List1->currentRow();
    ASSERT_EQ(w.List1->item(shown)->text(), "b.txt");
    const QList<QListWidgetItem *> others = w.List1->findItems("c.txt", Qt::MatchExactly);
    ASSERT_EQ(others.size(), 1);
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, w.List1->visualItemRect(others.first()).center());
    QApplication::processEvents();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(w.currentFile(), path("c/texts/b.txt"));
    EXPECT_EQ(w.List1->currentRow(), shown);
    const QList<QListWidgetItem *> selected = w.List1->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first()->text(), "b.txt");
    // Leaving without saving: the file on disk is as it was.
    prompts().queueAnswer(mb::No);
    w.close();
  });
  ASSERT_TRUE(ran);
  EXPECT_EQ(readFile("c/texts/b.txt"), "beta");
}

// In the "Save as" dialog the preview's "&Load and edit file" opens the
// file chosen there as a text of its own; the text being saved is not
// written over it, and the dialog stays for its name.
TEST_F(ScribeFilePreviewTest, LoadAndEditFromTheSaveDialogsPreviewOpensTheFile) {
  start();
  const QByteArray rtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}alpha words\\par}");
  writeFile("c/texts/a.rtf", rtf);
  ASSERT_TRUE(main->runCommand("mnuFile_New"));
  ASSERT_NE(active(), nullptr);
  active()->TXTextControl1->setText("the new text");
  const int before = openWindows();
  bool previewed = false, stayed = false;
  frmFilePreview::setRunner([&](frmFilePreview &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    previewed = w.currentFile() == path("c/texts/a.rtf");
    QTest::keyClick(w.List1, Qt::Key_F12);
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.setWindowModality(Qt::ApplicationModal);
    d.show();
    QApplication::setActiveWindow(&d);
    d.GoToChosenFolder(path("c/texts"));
    d.selectNames({"a.rtf"});
    for (int i = 0; i < d.listModel->rowCount(); ++i)
      if (d.listModel->row(i).name == "a.rtf")
        d.ListView1->selectionModel()->setCurrentIndex(d.listModel->index(i, 0), QItemSelectionModel::NoUpdate);
    QAction *preview = d.findChild<QAction *>(QStringLiteral("mnuPreview"));
    ASSERT_NE(preview, nullptr);
    preview->trigger();
    stayed = d.isVisible();
    if (d.isVisible()) d.Cancel();
  });
  main->runCommand("mnuFile_SaveAs");
  EXPECT_TRUE(previewed);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(readFile("c/texts/a.rtf"), rtf);
  EXPECT_EQ(openWindows(), before + 1);
  ASSERT_NE(active(), nullptr);
  EXPECT_TRUE(active()->TXTextControl1->text().startsWith("alpha words"));
}

TEST_F(ScribeFilePreviewTest, FindsInTheTextAndTheListAndLoadsTheFileChosen) {
  start();
  writeFile("c/texts/first.txt", "one Two three two");
  writeFile("c/texts/second.txt", "second");
  previewFrom("first.txt", [&](frmFilePreview &w) {
    prompts().clear();
    prompts().queueInput(QString("two"));
    keyInText(w, Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(prompts().inputs.size(), 1);
    EXPECT_EQ(prompts().inputs[0].title, "Ctrl-F = Find string, Ctrl-N = Next find");
    EXPECT_EQ(prompts().inputs[0].prompt, "Enter string to search for");
    EXPECT_EQ(prompts().inputs[0].acceptCaption, "&Search");
    EXPECT_TRUE(prompts().inputs[0].answerButtonsOnly);
    EXPECT_EQ(w.TXTextControl1->selStart(), 4);  // without regard to case
    keyInText(w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w.TXTextControl1->selStart(), 14);
    keyInText(w, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "No (further) find for this string: \r\n\r\n\"two\"\r\n");
    EXPECT_EQ(prompts().inputs.size(), 1);  // find next asked nothing

    // In the list: Ctrl+Alt+F to the box, Enter finds "sec".
    QTest::keyClick(w.List1, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClicks(w.txtFindThisString, "sec");
    QTest::keyClick(w.txtFindThisString, Qt::Key_Return);
    EXPECT_EQ(w.currentFile(), path("c/texts/second.txt"));
    // F12 chooses it; the dialog loads it into a document window.
    QTest::keyClick(w.List1, Qt::Key_F12);
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_NE(active(), nullptr);
  EXPECT_TRUE(main->windowTitle().contains("second.txt") || active()->windowTitle().contains("second.txt"));
}

// The preview's Alt keys in the text are the text's own, not the letters of
// the window's menus ("&File", "&Search"): Alt+S swaps, Alt+F finds.
TEST_F(ScribeFilePreviewTest, AltKeysInTheTextAreNotTakenByTheMenus) {
  start();
  writeFile("c/texts/swap.txt", "abc xyz");
  previewFrom("swap.txt", [&](frmFilePreview &w) {
    ASSERT_TRUE(w.showsFileText());
    w.TXTextControl1->setSelStart(1);
    keyInText(w, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(w.TXTextControl1->text(), "bac xyz");
    EXPECT_TRUE(w.altered());
    // At the very start there is nothing to swap.
    w.TXTextControl1->setSelStart(0);
    keyInText(w, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(w.TXTextControl1->text(), "bac xyz");
    prompts().clear();
    prompts().queueInput(QString("xyz"));
    keyInText(w, Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(prompts().inputs.size(), 1);
    EXPECT_EQ(w.TXTextControl1->selStart(), 4);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.List1, Qt::Key_Q, Qt::ControlModifier);
  });
  EXPECT_EQ(readFile("c/texts/swap.txt"), "abc xyz");
}

// "&Search in list of files" asks with the text last searched for, all of it
// selected only while "Always select text when window opens" is on.
TEST_F(ScribeFilePreviewTest, SearchInTheListSelectsTheLastTextOnlyWhenTheSettingSaysSo) {
  start();
  writeFile("c/texts/first.txt", "one");
  writeFile("c/texts/second.txt", "two");
  QStringList selected;
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    selected << f.txtStrToFind->selectedText();
    f.txtStrToFind->setText("sec");
    f.Search();
  });
  for (int on : {0, 1}) {
    G().settings.set(1068, on);
    Host::current().setValue(QStringLiteral("ListSearchText"), QStringLiteral("sec"));
    previewFrom("first.txt", [&](frmFilePreview &w) {
      w.mnuSearchInList->trigger();
      EXPECT_EQ(w.List1->currentItem()->text(), "second.txt");
    });
  }
  frmFindStingInList::setRunner({});
  EXPECT_EQ(selected, QStringList({"", "sec"}));
}

// The open dialog's "Directory &info" is the word processor's own text: the
// folder, the listed files and their size, the template, the drive.
TEST_F(ScribeFilePreviewTest, DirectoryInfoOfTheOpenDialogIsTheWordProcessorsText) {
  start();
  writeFile("c/texts/a.txt", "12345");
  writeFile("c/texts/b.txt", "123");
  QStringList lines;
  frmDirectoryInfo::setRunner([&](frmDirectoryInfo &w) { lines = w.Text1->toPlainText().split('\n'); });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToChosenFolder(path("c/texts"));
    QAction *info = d.findChild<QAction *>(QStringLiteral("mnuFile_Info"));
    ASSERT_NE(info, nullptr);
    info->trigger();
    d.Cancel();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_Open"));
  frmDirectoryInfo::setRunner({});
  ASSERT_GE(lines.size(), 6);
  for (QString &l : lines) l.remove('\r');
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Current dir.\t" + path("c/texts"));
  EXPECT_EQ(lines[2], "All files\t\t2");
  EXPECT_EQ(lines[3], "Total size\t\t8");
  EXPECT_EQ(lines[4], "Current template\t*.*");
  EXPECT_TRUE(lines.last().startsWith("Date       ")) << lines.last().toStdString();
}

// The preview's own settings window can switch "In preview, view HTML files
// as text" while a page is shown as its source: Ctrl+S then writes the source
// back as it was read, never the source escaped into a new page.
TEST_F(ScribeFilePreviewTest, APageShownAsItsSourceIsSavedAsItsSourceAfterTheSettingWasSwitchedOff) {
  start();
  const QByteArray page("<html><body><p>Hallo <b>Welt</b></p></body></html>\n");
  writeFile("c/texts/page.html", page);
  Host::current().setSetting("PreviewHtmlAsText", 1);
  frmParameters::setRunner([](frmParameters &p) {
    auto *box = p.findChild<QCheckBox *>("chkViewHTMLAsText");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isChecked());
    box->click();
  });
  bool ran = false;
  previewFrom("page.html", [&](frmFilePreview &w) {
    ran = true;
    ASSERT_TRUE(w.showsFileText());
    ASSERT_TRUE(w.TXTextControl1->text().startsWith("<html><body>"));
    w.mnuSettings->trigger();
    EXPECT_EQ(Host::current().setting("PreviewHtmlAsText", 1).toInt(), 0);
    w.TXTextControl1->editor()->setFocus();
    w.TXTextControl1->setSelStart(0);
    QTest::keyClicks(w.TXTextControl1->editor(), "X");
    ASSERT_TRUE(w.altered());
    QTest::keyClick(w.List1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.altered());
  });
  frmParameters::setRunner({});
  ASSERT_TRUE(ran);
  EXPECT_EQ(readFile("c/texts/page.html"), "X" + page);
}

// Under a limit on the size of files the preview's check whether a text
// comes back whole cannot write its trial copy: the file is shown all the
// same, nothing speaks of the copy, and the file is never saved over.
TEST_F(ScribeFilePreviewTest, AFileLargerThanTheSizeLimitIsShownWithoutAMessageAndNotSavedOver) {
  start();
  QByteArray big;
  for (int i = 0; i < 4000; ++i) big += "line " + QByteArray::number(i) + " with some words\r\n";
  writeFile("c/texts/big.txt", big);
  std::optional<vh::test::WriteLimit> limit;
  bool ran = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToChosenFolder(path("c/texts"));
    d.selectNames({"big.txt"});
    QAction *preview = d.findChild<QAction *>(QStringLiteral("mnuPreview"));
    ASSERT_NE(preview, nullptr);
    prompts().clear();
    limit.emplace(rlim_t(16 * 1024));
    ASSERT_TRUE(limit->active());
    preview->trigger();
    limit.reset();
    d.Cancel();
  });
  frmFilePreview::setRunner([&](frmFilePreview &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ran = true;
    EXPECT_TRUE(w.showsFileText());
    EXPECT_TRUE(w.TXTextControl1->text().startsWith("line 0 with some words"));
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
    w.TXTextControl1->setSelStart(0);
    QTest::keyClicks(w.TXTextControl1->editor(), "X");
    QTest::keyClick(w.List1, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This text is not saved over its file, which was not read whole"));
    prompts().queueAnswer(mb::No);
    w.close();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_Open"));
  EXPECT_TRUE(ran);
  EXPECT_EQ(readFile("c/texts/big.txt"), big);
}

}  // namespace
}  // namespace vh::scribe::test
