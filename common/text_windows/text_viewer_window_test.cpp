#include "common/text_windows/text_viewer_window.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include "common/core/host.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh::text_viewer {
namespace {

class TextViewerTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    setSaveNoticePause(0);
  }
  void TearDown() override {
    Host &h = Host::current();
    for (const char *n : {"ShowTextPath", "ShowTextPlain", "ShowTextSavePath", "ShowTextFields", "ShowTextRich"})
      h.setValue(QLatin1String(n), QVariant());
    h.DialogResult = 0;
    setTextWindowPicker({});
    setSaveNoticePause(500);
    ProgramFolderTest::TearDown();
  }
};

TEST_F(TextViewerTest, ContentCodesGoFirstThenTheTextsThenTheFile) {
  Host &h = Host::current();
  h.setValue("ShowTextPlain", "plain words");
  {
    frmShowText w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.TXTextControl1->text(), "plain words");
    w.close();
  }
  h.setValue("ShowTextPlain", QString());
  h.setValue("ShowTextFields", "Field 1: data");
  {
    frmShowText w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.TXTextControl1->text(), "Field 1: data");
    EXPECT_EQ(w.txtWhatType->text(), "Text fields Windows clipboard.");
    EXPECT_TRUE(h.value("ShowTextFields").toString().isEmpty());
    w.close();
  }
  h.setValue("ShowTextPath", writeFile("shown.txt", "from the file\r\n"));
  {
    frmShowText w;
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.TXTextControl1->text().startsWith("from the file"));
    EXPECT_EQ(w.windowTitle(), "shown.txt");
    w.close();
  }
  h.setValue("ShowTextPath", path("gone.txt"));
  prompts().clear();
  {
    frmShowText w;
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
    w.close();
  }
}

// The markup view (result code 555) shows its text with the codes turned
// into formatting; characters beyond the basic plane keep their place.
TEST_F(TextViewerTest, TheMarkupViewKeepsCharactersBeyondTheBasicPlane) {
  Host &h = Host::current();
  h.DialogResult = 555;
  h.setValue("ShowTextMarkup", QString::fromUtf8("😀<B>😀b</B> <I>i</I>😀 end"));
  frmShowText w;
  w.show();
  QApplication::processEvents();
  h.setValue("ShowTextMarkup", QVariant());
  TextControl &t = *w.TXTextControl1;
  EXPECT_EQ(t.text(), QString::fromUtf8("😀😀b i😀 end"));
  auto at = [&t](int p, int n) {
    t.setSelStart(p);
    t.setSelLength(n);
  };
  at(1, 2);
  EXPECT_EQ(t.fontBold(), 1);
  at(0, 1);
  EXPECT_EQ(t.fontBold(), 0);
  at(4, 1);
  EXPECT_EQ(t.fontItalic(), 1);
  at(5, 5);
  EXPECT_EQ(t.fontItalic(), 0);
  w.close();
}

TEST_F(TextViewerTest, ASaveThatFailsIsSaidAndXClosesOnlyOutsideTheText) {
  Host &h = Host::current();
  h.setValue("ShowTextPlain", "text to keep");
  frmShowText w;
  w.show();
  QApplication::processEvents();
  writeFile("plain", "x");
  setTextWindowPicker([this](const TextWindowPick &p) -> std::optional<QString> {
    EXPECT_EQ(p.title, "Save text to disk");
    return path("plain/out.txt");
  });
  prompts().clear();
  EXPECT_FALSE(w.SaveText());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The text was not saved to this file:"));
  setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path("out.txt"); });
  EXPECT_TRUE(w.SaveText());
  EXPECT_TRUE(readFile("out.txt").startsWith("text to keep"));
  // Typed into the text, x is a letter of the text.
  w.TXTextControl1->editor()->setFocus();
  w.TXTextControl1->setSelStart(0);
  QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_X);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.TXTextControl1->text().startsWith("x"));
  w.cmdExit->setFocus();
  QTest::keyClick(w.cmdExit, Qt::Key_X);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(TextViewerTest, AFileNotReadWholeIsNeverSavedOverItself) {
  Host &h = Host::current();
  const QByteArray bytes("data\0with NUL\r\n", 16);
  h.setValue("ShowTextPath", writeFile("binary.txt", bytes));
  frmShowText w;
  w.show();
  QApplication::processEvents();
  setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path("binary.txt"); });
  prompts().clear();
  w.cmdSave->click();
  ASSERT_FALSE(prompts().messages.empty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith("This text is not saved over its file, which was not read whole"));
  EXPECT_EQ(readFile("binary.txt"), bytes);
  setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path("other.txt"); });
  w.cmdSave->click();
  EXPECT_TRUE(readFile("other.txt").startsWith("data"));
  w.close();
}

// A rich text cut off before its end shows what could be read; saved over
// its file, that part would take the place of the whole.
TEST_F(TextViewerTest, ACutOffRichTextOpenedFromTheMenuIsNeverSavedOverItself) {
  Host &h = Host::current();
  h.setValue("ShowTextPlain", "first text");
  frmShowText w;
  w.show();
  QApplication::processEvents();
  const QByteArray cut("{\\rtf1\\ansi {\\b bold} and then the file");
  writeFile("cut.rtf", cut);
  setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path("cut.rtf"); });
  auto action = [&w](const QString &caption) {
    for (QAction *a : w.menuBar->findChildren<QAction *>())
      if (a->text() == caption) return a;
    return static_cast<QAction *>(nullptr);
  };
  prompts().clear();
  ASSERT_NE(action("&Open file"), nullptr);
  action("&Open file")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("was loaded as far as it could be read"));
  EXPECT_TRUE(w.TXTextControl1->text().startsWith("bold"));
  prompts().clear();
  action("&Save text")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This text is not saved over its file, which was not read whole"));
  EXPECT_EQ(readFile("cut.rtf"), cut);
  // Under another name the text is saved as any text is.
  setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path("kept.rtf"); });
  action("&Save text")->trigger();
  EXPECT_TRUE(readFile("kept.rtf").startsWith("{\\rtf1"));
  w.close();
}

// A save would end every line alike: a file whose lines end in more than one
// way is never saved over, one whose lines all end alone in LF or CR keeps
// them.
TEST_F(TextViewerTest, TheViewerSavesAFileOverItselfOnlyWithItsOwnLineEnds) {
  const struct {
    const char *name;
    QByteArray bytes;
    bool savedOver;
  } cases[] = {{"mixed.txt", QByteArray("a\r\nb\nc\rd"), false},
               {"lf.txt", QByteArray("Gr\xfc\xdf" "e\nzwei\n"), true},
               {"cr.txt", QByteArray("one\rtwo\rthree"), true},
               {"crlf.txt", QByteArray("\xef\xbb\xbf\xd0\xbf\xd1\x80\xd0\xb8\r\n\xf0\x9f\x98\x80 last"), true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Host::current().setValue("ShowTextPath", writeFile(c.name, c.bytes));
    frmShowText w;
    w.show();
    QApplication::processEvents();
    setTextWindowPicker([this, &c](const TextWindowPick &) -> std::optional<QString> { return path(c.name); });
    prompts().clear();
    // Edited, so that a save that goes through writes the text anew.
    w.TXTextControl1->setSelStart(0);
    w.TXTextControl1->setSelText("x");
    w.TXTextControl1->setSelStart(0);
    w.TXTextControl1->setSelLength(1);
    w.TXTextControl1->setSelText("");
    QAction *save = nullptr;
    for (QAction *a : w.menuBar->findChildren<QAction *>())
      if (a->text() == "&Save text") save = a;
    ASSERT_NE(save, nullptr);
    save->trigger();
    EXPECT_EQ(readFile(c.name), c.bytes);
    EXPECT_EQ(prompts().messages.size(), c.savedOver ? 0u : 1u);
    if (!c.savedOver && !prompts().messages.empty())
      EXPECT_TRUE(prompts().messages[0].text.startsWith("This text is not saved over its file, which was not read whole"));
    w.close();
  }
}

// "Copy clipboard text + endnotes" with no document to copy into skips its
// steps and still closes the viewer, as after a copy.
TEST_F(TextViewerTest, CopyClipboardTextAndEndnotesWithNoDocumentStillClosesTheViewer) {
  Host &h = Host::current();
  h.setValue("ShowTextPlain", "a note");
  setViewerDocuments({}, {});
  frmShowText w;
  w.show();
  QApplication::processEvents();
  ASSERT_TRUE(w.isVisible());
  w.cmdCopyBack->click();
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace vh::text_viewer
