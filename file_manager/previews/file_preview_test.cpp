// The file preview as the main window opens it: a folder's files or a
// list of current files beside the viewer each file's kind calls for.

#include <QApplication>
#include <QListWidget>
#include <QStackedWidget>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/core/tree_file_picker.h"
#include "common/platform/widgets/text_control.h"
#include "file_manager/core/picker_form.h"
#include "file_manager/main_window/quick_view.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/previews/file_preview.h"

namespace vh::shelver {
namespace {

TEST(PreviewChoice, TheNameEndingChoosesTheViewer) {
  struct Case {
    const char *name;
    bool htmlAsText;
    PreviewChoice::Viewer viewer;
    const char *type;
  } cases[] = {
      {"a.jpg", false, PreviewChoice::Image, ""},     {"A.PNG", false, PreviewChoice::Image, ""},
      {"a.tiff", false, PreviewChoice::Text, ""},     {"a.jpe", false, PreviewChoice::Text, ""},
      {"a.html", false, PreviewChoice::Page, ""},     {"a.html", true, PreviewChoice::Text, ""},
      {"a.rtf", true, PreviewChoice::Text, ""},       {"a.docx", false, PreviewChoice::Text, ""},
      {"a.xlsx", false, PreviewChoice::Note, "Microsoft Excel file"},
      {"a.pptx", false, PreviewChoice::Note, "Microsoft Powerpoint file"},
      {"a.pub", false, PreviewChoice::Note, "Microsoft Publisher file"},
      {"a.accdb", false, PreviewChoice::Note, "Microsoft Access file"},
      {"a.pdf", false, PreviewChoice::Pdf, ""},       {"a.com", false, PreviewChoice::Note, "Program file"},
      {"a.dbf", false, PreviewChoice::Database, ""},  {"a.mp4", false, PreviewChoice::Note, "Video file"},
      {"a.flv", false, PreviewChoice::Note, "Video file"}, {"a.wav", false, PreviewChoice::Note, "Audio file"},
      {"noending", false, PreviewChoice::Text, ""},
  };
  for (const Case &c : cases) {
    const PreviewChoice choice = previewChoiceOf(QString::fromLatin1(c.name), c.htmlAsText);
    EXPECT_EQ(choice.viewer, c.viewer) << c.name;
    EXPECT_EQ(choice.type, QString::fromLatin1(c.type)) << c.name;
  }
  EXPECT_EQ(previewTypeNote("Video file", "/home/ann/clip.mp4"),
            "\nType:  Video file\n\nFile:  clip.mp4\n\nPath:  /home/ann/");
  EXPECT_EQ(previewPositionCaption(true, "/t/", 1, 7), "/t/ [ no. 2 of 7 files ]");
  EXPECT_EQ(previewPositionCaption(false, "/t/", -1, 0), " [ no. 0 of 0 files ]");
}

class FilePreviewTest : public ShelverFixture {
 protected:
  void SetUp() override {
    ShelverFixture::SetUp();
    previewState() = PreviewState{};
  }
  void TearDown() override {
    if (frmFilePreview *w = openPreview()) w->close();
    QApplication::processEvents();
    frmFilePreview::setRunner({});
    frmGetFileFromTree::setRunner({});
    previewState() = PreviewState{};
    ShelverFixture::TearDown();
  }
  void startWithPreview() {
    start({root});
    installPreviewCommands(*window);
  }
  frmFilePreview *openPreview() const {
    if (!window) return nullptr;
    for (frmFilePreview *w : window->findChildren<frmFilePreview *>())
      if (w->isVisible()) return w;
    return nullptr;
  }
  QStringList items(const frmFilePreview &w) const {
    QStringList names;
    for (int i = 0; i < w.List1->count(); ++i) names << w.List1->item(i)->text();
    return names;
  }
  void answerPicker(const QString &file) {
    frmGetFileFromTree::setRunner([file](frmGetFileFromTree &) {
      Host::current().setValue(shelverPickerForm().pathValue, file);
      Host::current().DialogResult = 1;
    });
  }
};

TEST_F(FilePreviewTest, AltVListsTheMainWindowsFilesAndShowsTheOnePicked) {
  writeFile("texts/Jan1.txt", "first day");
  startWithPreview();
  window->dirListView->clearSelection();
  QTest::keyClick(window->dirListView, Qt::Key_V, Qt::AltModifier);
  QApplication::processEvents();
  frmFilePreview *w = openPreview();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(items(*w), names());
  ASSERT_EQ(w->lstPath.size(), w->List1->count());
  for (const QString &folder : w->lstPath) EXPECT_EQ(folder, root + "/");
  // No item was selected in the main window: nothing is shown.
  EXPECT_EQ(w->List1->currentRow(), -1);
  EXPECT_TRUE(w->ShownFile.isEmpty());
  EXPECT_EQ(w->windowTitle(), root + "/ [ no. 0 of " + QString::number(names().size()) + " files ]");

  w->List1->setCurrentRow(names().indexOf("Jan1.txt"));
  EXPECT_EQ(w->ShownFile, root + "/Jan1.txt");
  EXPECT_TRUE(w->viewer->showsText());
  EXPECT_EQ(w->viewer->TXTextControl1->text(), "first day");
  // Forward one file: the next name, from the same folder.
  w->cmdForward->click();
  EXPECT_EQ(w->ShownFile, root + "/" + names().value(names().indexOf("Jan1.txt") + 1));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(FilePreviewTest, ANoteNamesTheKindOfAFileItCannotShow) {
  writeFile("texts/clip.mp4", "x");
  startWithPreview();
  window->action(QStringLiteral("Prev&iew files   ( Alt-V )"))->trigger();
  frmFilePreview *w = openPreview();
  ASSERT_NE(w, nullptr);
  w->List1->setCurrentRow(items(*w).indexOf("clip.mp4"));
  EXPECT_EQ(w->ShowsTypeNote, 1);
  EXPECT_EQ(w->viewer->TXTextControl1->text().replace("\r\n", "\n").replace('\r', '\n'),
            previewTypeNote("Video file", root + "/clip.mp4"));
}

TEST_F(FilePreviewTest, CtrlShiftOOpensAListOfCurrentFilesAndRereadListsTheFolderWithItsOwnFolders) {
  writeFile("elsewhere/far.txt", "far away");
  writeFile("elsewhere/near.rtf", "{\\rtf1 near}");
  QByteArray list;
  list += (path("elsewhere/far.txt") + "\r\n").toUtf8();
  list += (path("gone.txt") + "\r\n").toUtf8();
  list += (path("elsewhere") + "/\r\n").toUtf8();
  for (int i = 0; i < 55; ++i) list += (path("elsewhere/near.rtf") + "\r\n").toUtf8();
  writeFile("work.cfl", list);
  startWithPreview();
  answerPicker(path("work.cfl"));
  QStringList listed, folders, afterReread, foldersAfterReread;
  QString shown, caption;
  frmFilePreview::setRunner([&](frmFilePreview &w) {
    w.show();
    QApplication::processEvents();
    listed = items(w);
    folders = w.lstPath;
    shown = w.ShownFile;
    caption = w.windowTitle();
    w.findChild<QAction *>("mnuFile_Reread")->trigger();
    afterReread = items(w);
    foldersAfterReread = w.lstPath;
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  // The first line, then 47 of the 55 near ones: the gone file and the
  // folder are left out, and no more than 48 lines count.
  ASSERT_EQ(listed.size(), 1 + 45);
  EXPECT_EQ(listed.first(), "far.txt");
  for (const QString &f : folders) EXPECT_EQ(f, path("elsewhere") + "/");
  EXPECT_EQ(shown, path("elsewhere/far.txt"));
  EXPECT_EQ(caption, " [ no. 1 of 46 files ]");
  EXPECT_EQ(window->settings.text(379), path("work.cfl"));
  // The reread lists the main window's folder, each name with that folder.
  EXPECT_EQ(afterReread, names());
  ASSERT_EQ(foldersAfterReread.size(), afterReread.size());
  for (const QString &f : foldersAfterReread) EXPECT_EQ(f, root + "/");
  EXPECT_EQ(previewState().PreviewListMode, 0);
}

TEST_F(FilePreviewTest, AMissingTextFileInFolderModeIsNamedAndClosingWithTwoMarksAsks) {
  startWithPreview();
  window->action(QStringLiteral("Prev&iew files   ( Alt-V )"))->trigger();
  frmFilePreview *w = openPreview();
  ASSERT_NE(w, nullptr);
  ASSERT_GE(w->List1->count(), 2);
  w->List1->setCurrentRow(1);
  prompts().messages.clear();
  const QString first = w->List1->item(0)->text();
  QFile::remove(root + "/" + first);
  w->List1->setCurrentRow(0);
  ASSERT_EQ(prompts().messages.size(), 1U);
  EXPECT_TRUE(prompts().messages[0].text.contains(root + "/" + first));
  prompts().messages.clear();
  w->List1->item(0)->setSelected(true);
  w->List1->item(1)->setSelected(true);
  prompts().queueAnswer(mb::No);
  w->close();
  QApplication::processEvents();
  ASSERT_EQ(prompts().messages.size(), 1U);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("There are 2 marked files in the list on the left."));
  EXPECT_NE(openPreview(), nullptr) << "No keeps the window";
}


// What a file holds on disk.
QByteArray bytesOf(const QString &file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(FilePreviewTest, AnAlteredTextThatWasNotReadWholeIsNeverSavedOverItsFile) {
  const QByteArray binary("MZ\0\x01\x02 program bytes\0\xff", 22);
  writeFile("texts/Jan0.txt", binary);
  writeFile("texts/Jan1.txt", "first day");
  startWithPreview();
  QTest::keyClick(window->dirListView, Qt::Key_V, Qt::AltModifier);
  frmFilePreview *w = openPreview();
  ASSERT_NE(w, nullptr);
  const QString shown = root + "/Jan0.txt";
  w->List1->setCurrentRow(items(*w).indexOf("Jan0.txt"));
  ASSERT_EQ(w->ShownFile, shown);
  // The box says the file holds no text; the user types into it anyway.
  w->viewer->TXTextControl1->setFocus();
  QTest::keyClicks(w->viewer->TXTextControl1->editor(), "typed");
  ASSERT_TRUE(w->viewer->changed());
  prompts().messages.clear();
  // Yes to the question, then the copy offered under the same name.
  answerPicker(shown);
  prompts().queueAnswer(mb::Yes);
  w->cmdForward->click();
  EXPECT_EQ(bytesOf(shown), binary);
  EXPECT_EQ(w->ShownFile, shown) << "the altered text stays shown";
  EXPECT_TRUE(w->viewer->changed());
  ASSERT_GE(prompts().messages.size(), 2U);
  EXPECT_TRUE(prompts().messages[0].text.endsWith("This text has been altered. Save it to disk?"));
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This text is not saved over its file, which was not read whole"));

  // Nor does the box's own Save As write it there.
  prompts().messages.clear();
  answerPicker(shown);
  w->viewer->cmdTXSaveAs->click();
  EXPECT_EQ(bytesOf(shown), binary);
  EXPECT_TRUE(w->viewer->changed());
  ASSERT_EQ(prompts().messages.size(), 1U);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This text is not saved over its file, which was not read whole"));

  // Under another name it is saved, and the preview moves on.
  prompts().messages.clear();
  answerPicker(path("kept.txt"));
  prompts().queueAnswer(mb::Yes);
  w->cmdForward->click();
  EXPECT_EQ(bytesOf(shown), binary);
  EXPECT_TRUE(bytesOf(path("kept.txt")).contains("typed"));
  EXPECT_EQ(w->ShownFile, root + "/Jan1.txt");
}

TEST_F(FilePreviewTest, AnAlteredTextReadWholeIsSavedOverItsFileOnYes) {
  writeFile("texts/Jan1.txt", "first day");
  startWithPreview();
  QTest::keyClick(window->dirListView, Qt::Key_V, Qt::AltModifier);
  frmFilePreview *w = openPreview();
  ASSERT_NE(w, nullptr);
  w->List1->setCurrentRow(items(*w).indexOf("Jan1.txt"));
  QTextCursor end(w->viewer->TXTextControl1->editor()->document());
  end.movePosition(QTextCursor::End);
  w->viewer->TXTextControl1->editor()->setTextCursor(end);
  QTest::keyClicks(w->viewer->TXTextControl1->editor(), " and more");
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  w->cmdForward->click();
  EXPECT_EQ(bytesOf(root + "/Jan1.txt"), "first day and more");
  EXPECT_EQ(prompts().messages.size(), 1U);
}

// While HTML files are viewed as text, the preview shows and edits their
// source: saved under another name or after the question, it goes back
// as that text, never as a page made of it.
TEST_F(FilePreviewTest, AnHtmlFileViewedAsTextGoesBackAsItsSourceHoweverItIsSaved) {
  writeFile("texts/Jan0.html", "<p>old</p>");
  writeFile("texts/Jan1.txt", "first day");
  startWithPreview();
  window->settings.set(851, 1);
  QTest::keyClick(window->dirListView, Qt::Key_V, Qt::AltModifier);
  frmFilePreview *w = openPreview();
  ASSERT_NE(w, nullptr);
  w->List1->setCurrentRow(items(*w).indexOf("Jan0.html"));
  ASSERT_EQ(w->ShownFile, root + "/Jan0.html");
  const auto typeAtEnd = [w](const char *typed) {
    QTextCursor end(w->viewer->TXTextControl1->editor()->document());
    end.movePosition(QTextCursor::End);
    w->viewer->TXTextControl1->editor()->setTextCursor(end);
    QTest::keyClicks(w->viewer->TXTextControl1->editor(), QString::fromLatin1(typed));
  };
  typeAtEnd("<b>new</b>");
  const QString copy = root + "/Jan0 copy.html";
  int picked = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    ++picked;
    Host::current().setValue(shelverPickerForm().pathValue, copy);
    Host::current().DialogResult = 1;
  });
  prompts().messages.clear();
  w->command(QStringLiteral("mnuFile_SaveAs"))->trigger();
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(bytesOf(copy), "<p>old</p><b>new</b>");
  EXPECT_EQ(w->ShownFile, copy);

  // The copy is the file shown now: a later change goes over it on Yes,
  // with no name asked.
  typeAtEnd("!");
  prompts().queueAnswer(mb::Yes);
  w->cmdForward->click();
  EXPECT_EQ(picked, 1) << "no name asked";
  EXPECT_EQ(bytesOf(copy), "<p>old</p><b>new</b>!");
  EXPECT_EQ(bytesOf(root + "/Jan0.html"), "<p>old</p>");
}

TEST_F(FilePreviewTest, EndingTheProgramAsksTheOpenPreviewAboutItsAlteredText) {
  writeFile("texts/Jan1.txt", "first day");
  startWithPreview();
  QTest::keyClick(window->dirListView, Qt::Key_V, Qt::AltModifier);
  frmFilePreview *w = openPreview();
  ASSERT_NE(w, nullptr);
  w->List1->setCurrentRow(items(*w).indexOf("Jan1.txt"));
  QTest::keyClicks(w->viewer->TXTextControl1->editor(), "x");
  ASSERT_TRUE(w->viewer->changed());
  prompts().messages.clear();
  prompts().queueAnswer(mb::Cancel);
  EXPECT_FALSE(window->close()) << "Cancel keeps the program running";
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(root + "/Jan1.txt"));
  EXPECT_NE(openPreview(), nullptr);
  EXPECT_EQ(bytesOf(root + "/Jan1.txt"), "first day");
}


TEST_F(FilePreviewTest, APdfThatDoesNotOpenIsNamedAndLeavesNoViewerShown) {
  writeFile("texts/Jan0.pdf", "%PDF-1.4 not really");
  startWithPreview();
  window->dirListView->clearSelection();
  QTest::keyClick(window->dirListView, Qt::Key_V, Qt::AltModifier);
  frmFilePreview *w = openPreview();
  ASSERT_NE(w, nullptr);
  prompts().messages.clear();
  w->List1->setCurrentRow(items(*w).indexOf("Jan0.pdf"));
  EXPECT_EQ(w->ShownFile, root + "/Jan0.pdf");
  ASSERT_EQ(prompts().messages.size(), 1U);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Couldn't open this file: \r\n\r\n" + root + "/Jan0.pdf"));
  EXPECT_FALSE(w->viewer->isVisible());
}

}  // namespace
}  // namespace vh::shelver
