#include "common/text_windows/clipboard_viewer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include "common/core/file_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class ViewAndPasteWindowTest : public vh::test::ProgramFolderTest {
 protected:
  void TearDown() override {
    frmViewAndPaste::setRunner({});
    setFileDialogHook({});
    QApplication::clipboard()->clear();
    ProgramFolderTest::TearDown();
  }
  static ViewAndPasteForm form() {
    return ViewAndPasteForm::clipboardViewer(QString(), [](QWidget *) {});
  }
  // "Bold" in bold, then " words", as rich and as plain text.
  static void putRichText() {
    auto *data = new QMimeData;
    data->setData("text/rtf", "{\\rtf1\\ansi {\\b Bold} words}");
    data->setText("Bold words");
    QApplication::clipboard()->setMimeData(data);
  }
};

TEST_F(ViewAndPasteWindowTest, RichTextFillsTheThreeViewsAndTheToggleStepsThroughThem) {
  putRichText();
  TextControl target;
  frmViewAndPaste w(target, form());
  EXPECT_EQ(w.windowTitle(), "Current contents of Windows clipboard");
  EXPECT_TRUE(w.TXTextControl1->isVisibleTo(&w));
  EXPECT_EQ(w.Label1->text(), "full RTF");
  EXPECT_EQ(w.TXTextControl1->text(), "Bold words");
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "Bold words");
  EXPECT_EQ(w.Text1->toPlainText(), "Bold words");
  QStringList labels;
  for (int i = 0; i < 3; ++i) {
    w.mnuToggle->trigger();
    labels << w.Label1->text();
  }
  EXPECT_EQ(labels, QStringList({"basic RTF", "plain text", "full RTF"}));
  EXPECT_EQ(w.ViewState, 0);
}

TEST_F(ViewAndPasteWindowTest, TheClipboardViewersFormHasPictureButtonsAndItsOwnFaces) {
  putRichText();
  TextControl target;
  frmViewAndPaste w(target, form());
  for (QPushButton *b : {w.cmdExit, w.cmdSaveContents, w.cmdBasicRTF, w.cmdAllTypes, w.cmdRetrieve}) {
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    EXPECT_FALSE(b->toolTip().isEmpty());
  }
  EXPECT_EQ(w.cmdAllTypes->toolTip(), "View all types of clipboard contents");
  EXPECT_EQ(w.Label1->alignment(), Qt::AlignCenter);
  EXPECT_EQ(w.Label1->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(w.Label1->font().family(), "Arial");
  EXPECT_EQ(w.Text1->font().family(), "Cambria");
  EXPECT_EQ(w.Text1->font().pointSizeF(), 12);
}

TEST_F(ViewAndPasteWindowTest, RetrieveHandsTheSelectionOrTheWholeFullView) {
  putRichText();
  TextControl target;
  target.setText("x");
  target.setSelStart(1);
  {
    frmViewAndPaste w(target, form());
    w.TXTextControl1->setSelStart(0);
    w.TXTextControl1->setSelLength(4);
    w.cmdRetrieve->click();
    EXPECT_EQ(w.DialogResult, 1);
  }
  EXPECT_EQ(target.text(), "xBold");
  target.setSelStart(0);
  target.setSelLength(4);
  target.setFontBold(0);
  {
    // Nothing selected: the whole view.
    frmViewAndPaste w(target, form());
    QTest::keyClick(w.cmdBasicRTF, Qt::Key_F12);
    EXPECT_EQ(w.DialogResult, 1);
  }
  EXPECT_EQ(target.text().left(10), "Bold words");
  target.setSelStart(1);
  EXPECT_EQ(target.fontBold(), 1);
}

TEST_F(ViewAndPasteWindowTest, WithoutTextTheNoticeNamesWhatIsThereAndNothingIsHanded) {
  auto *data = new QMimeData;
  data->setImageData(QImage(4, 4, QImage::Format_RGB32));
  data->setUrls({QUrl::fromLocalFile("/tmp/a.txt")});
  QApplication::clipboard()->setMimeData(data);
  TextControl target;
  target.setText("kept");
  frmViewAndPaste w(target, form());
  EXPECT_EQ(w.TXTextControl1->document()->toPlainText(),
            "\nWindows clipboard contains  an image \n\nClick on \"All types\" above to view.\n");
  EXPECT_TRUE(w.RichTextBox1->toPlainText().isEmpty());
  EXPECT_TRUE(w.Text1->toPlainText().isEmpty());
  // Nothing to save either.
  int dialogs = 0;
  setFileDialogHook([&dialogs](const FileDialogRequest &) -> std::optional<QString> {
    ++dialogs;
    return QString();
  });
  w.cmdSaveContents->click();
  EXPECT_EQ(dialogs, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  w.cmdRetrieve->click();
  EXPECT_EQ(w.DialogResult, 0);
  EXPECT_EQ(target.text(), "kept");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text, "The Windows clipboard does not contain text: nothing was pasted.");
}

TEST_F(ViewAndPasteWindowTest, SaveWritesTheFullViewByTheNamesEndingAndSaysWhenItCannot) {
  putRichText();
  TextControl target;
  frmViewAndPaste w(target, form());
  w.cmdBasicRTF->click();
  w.cmdBasicRTF->click();  // the plain view shown: the full view is saved
  QString title;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    title = r.title;
    return path("clip.RTF");
  });
  EXPECT_TRUE(w.saveContents());
  EXPECT_EQ(title, "Save clipboard contents to file");
  EXPECT_TRUE(readFile("clip.RTF").startsWith("{\\rtf"));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("clip.txt"); });
  w.mnuSaveContents->trigger();
  EXPECT_EQ(readFile("clip.txt"), "Bold words");
  QDir().mkpath(path("folder.txt"));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("folder.txt"); });
  EXPECT_FALSE(w.saveContents());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
}

TEST_F(ViewAndPasteWindowTest, EscapeClosesWithoutHandingAndAllTypesRunsTheFormsWindow) {
  QApplication::clipboard()->setText("plain");
  TextControl target;
  int allTypes = 0;
  ViewAndPasteForm f = ViewAndPasteForm::clipboardViewer(QString(), [&allTypes](QWidget *) { ++allTypes; });
  frmViewAndPaste w(target, f);
  w.mnuAllTypes->trigger();
  EXPECT_EQ(allTypes, 1);
  EXPECT_EQ(w.RichTextBox1->toPlainText(), "plain");
  // F12 on Retrieve does nothing special.
  QTest::keyClick(w.cmdRetrieve, Qt::Key_F12);
  EXPECT_EQ(w.DialogResult, 0);
  QTest::keyClick(w.cmdRetrieve, Qt::Key_Escape);
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_TRUE(target.text().isEmpty());
}

}  // namespace
}  // namespace vh
