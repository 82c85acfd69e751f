#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QAction>
#include <QUrl>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/link_helpers.h"
#include "common/platform/documents/text_format.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"

namespace vh {
namespace {

class FieldWindowsTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Host &h = Host::current();
    h.setValue("FieldTextTarget", QVariant::fromValue<QObject *>(&text));
    setProgramStarter([this](const ProgramStart &s) {
      started << s;
      return true;
    });
    setUrlOpener([this](const QUrl &u) {
      opened << u;
      return true;
    });
  }
  void TearDown() override {
    Host &h = Host::current();
    for (const char *name : {"FieldTextTarget", "FieldEditMode", "FieldEditorKind", "FieldEditText", "FieldEditData",
                             "NewFieldLabel", "LinkHandedIn", "FieldContentsText", "FieldCurrentId",
                             "UseBrowserProgram", "BrowserProgram"})
      h.setValue(QLatin1String(name), QVariant());
    setProgramStarter({});
    setUrlOpener({});
    setTextWindowPicker({});
    ProgramFolderTest::TearDown();
  }
  // A text with a text field "Harbour" (data "boats") at its start.
  int makeField() {
    text.setText("Harbour notes");
    text.setSelStart(0);
    const int id = text.fieldInsert(QString());
    text.setFieldCurrent(id);
    text.setFieldText("Harbour");
    text.setFieldType(0);
    text.setFieldData("boats");
    return id;
  }
  TextControl text;
  QList<ProgramStart> started;
  QList<QUrl> opened;
};

// A web address is shown and written back with its accents as UTF-8 codes,
// whichever codes the box holds; a path is shown and written back as the
// file's own name.
TEST_F(FieldWindowsTest, OnlyWebAddressesAreWrittenBackCodedAsUtf8) {
  const struct {
    QString field, shown, box, written;
  } cases[] = {
      {QString::fromUtf8("https://a.org/m\xC3\xBC" "de"), "https://a.org/m%C3%BCde", "https://a.org/m%C3%BCde",
       "https://a.org/m%C3%BCde"},
      // "Link to &Hex" codes by the Windows code page; written back as UTF-8.
      {"https://a.org/", "https://a.org/", "https://a.org/m%FCde", "https://a.org/m%C3%BCde"},
      {QString::fromUtf8("/texts/M\xC3\xBCller.pdf"), QString::fromUtf8("/texts/M\xC3\xBCller.pdf"),
       "/texts/M%FCller.pdf", QString::fromUtf8("/texts/M\xC3\xBCller.pdf")},
      {"www.a.org/\"q\"", "www.a.org/\"q\"", "www.a.org/\"q\"\n", "www.a.org/\"q\""},
      // Codes of characters up to 125 are the name's own: never read back.
      {"https://a.org/a%20b", "https://a.org/a%20b", "https://a.org/a%20b%FC", "https://a.org/a%20b%C3%BC"},
      {"/texts/50%25 off.txt", "/texts/50%25 off.txt", "/texts/50%25 off.txt", "/texts/50%25 off.txt"},
      {"/texts/a%41%7E.txt", "/texts/a%41%7E.txt", "/texts/a%41%7E.txt", "/texts/a%41~.txt"},
      {"/texts/100%", "/texts/100%", "/texts/100%", "/texts/100%"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(shownLink(c.field), c.shown) << c.field.toStdString();
    EXPECT_EQ(writtenBackLink(c.box), c.written) << c.box.toStdString();
  }
}

TEST_F(FieldWindowsTest, LinksArePercentCodedAndProgramsNeverStartedFromThem) {
  const struct {
    QString link, coded;
  } cases[] = {
      {"http://a.org/x~y", "http://a.org/x%7Ey"},
      {QString::fromUtf8("http://a.org/caf\xC3\xA9"), "http://a.org/caf%E9"},
      // Outside the code page: its UTF-8 bytes, not "?".
      {QString::fromUtf8("http://a.org/\xD0\xB4"), "http://a.org/%D0%B4"},
      {QString::fromUtf8("x\xF0\x9F\x98\x80"), "x%F0%9F%98%80"},
  };
  for (const auto &c : cases) EXPECT_EQ(percentCodedLink(c.link), c.coded) << c.link.toStdString();
  EXPECT_EQ(trimmedLink(" a.rtf\n\n"), "a.rtf");
  EXPECT_TRUE(linkLoadsAsFile("A.RTF\n"));
  EXPECT_TRUE(linkNamesProgram("setup.exe"));
  // A desktop opens a Java archive by running it.
  EXPECT_TRUE(linkNamesProgram("tool.jar"));
  const QString script = writeFile("tool.sh", "#!/bin/sh\n");
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(linkNamesProgram("file://" + script));
  EXPECT_FALSE(OpenLink(script));
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(opened.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This link names a program"));
}

TEST_F(FieldWindowsTest, GotoLinkStartsTheBrowserWithTheLinkAsOneArgument) {
  Host &h = Host::current();
  h.setValue("FieldEditText", "Harbour");
  h.setValue("FieldContentsText", "https://example.org/a b;rm -rf x");
  h.setValue("UseBrowserProgram", 1);
  h.setValue("BrowserProgram", "/usr/bin/mybrowser");
  frmShowFieldContents w;
  EXPECT_EQ(w.txtHyperLabel->text(), "Harbour");
  EXPECT_FALSE(w.cmdGotoLink->isHidden());
  EXPECT_TRUE(w.cmdLoadFile->isHidden());
  w.mnuGotoLink_Click();
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, "/usr/bin/mybrowser");
  EXPECT_EQ(started[0].arguments, QStringList{"https://example.org/a b;rm -rf x"});
  // Greyed: nothing.
  h.setValue("UseBrowserProgram", 2);
  w.mnuGotoLink_Click();
  EXPECT_EQ(started.size(), 1);
  EXPECT_TRUE(opened.isEmpty());
  // A link that looks like one of the browser's switches reaches it as a
  // file's full path, never as a switch.
  h.setValue("UseBrowserProgram", 1);
  w.txtHyperLink->setText("--renderer-cmd-prefix=touch x");
  w.mnuGotoLink_Click();
  ASSERT_EQ(started.size(), 2);
  ASSERT_EQ(started[1].arguments.size(), 1);
  EXPECT_TRUE(QFileInfo(started[1].arguments[0]).isAbsolute());
  EXPECT_FALSE(started[1].arguments[0].startsWith('-'));
}

TEST_F(FieldWindowsTest, WriteBackGoesIntoTheFieldsOwnTextAndNotForAHandedInLink) {
  const int id = makeField();
  Host &h = Host::current();
  h.setValue("FieldCurrentId", id);
  h.setValue("FieldContentsText", "https://old.example");
  frmShowFieldContents w;
  w.txtHyperLabel->setText("Port");
  w.txtHyperLink->setText("https://new.example");
  w.mnuWrite_Click();
  text.setFieldCurrent(id);
  EXPECT_EQ(text.fieldText(), "Port");
  EXPECT_EQ(text.fieldType(), 1);
  EXPECT_EQ(text.fieldTypeData(), "https://new.example");
  h.setValue("LinkHandedIn", 1);
  w.txtHyperLink->setText("https://other.example");
  w.mnuWrite_Click();
  text.setFieldCurrent(id);
  EXPECT_EQ(text.fieldTypeData(), "https://new.example");
}

TEST_F(FieldWindowsTest, WriteBackWithoutACurrentFieldSaysSoAndStaysOpen) {
  text.setText("no fields");
  Host &h = Host::current();
  h.setValue("FieldEditMode", 1);
  h.setValue("FieldEditText", "x");
  frmViewEditField w;
  w.show();
  EXPECT_FALSE(w.mnuWriteBack_Click());
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cursor not within a field.");
  // An empty label is refused and changes nothing.
  const int id = makeField();
  text.setFieldCurrent(id);
  w.txtFieldLabel->setText("   ");
  EXPECT_FALSE(w.mnuWriteBack_Click());
  text.setFieldCurrent(text.fieldNext(0));
  EXPECT_EQ(text.fieldText(), "Harbour");
  w.altered = false;
  w.close();
}

TEST_F(FieldWindowsTest, UpdateColoursCountsAndSingleFieldCommandsRefuseTheListPane) {
  EXPECT_EQ(coloursUpdatedText(0), "Colours updated for 0 fields");
  EXPECT_EQ(coloursUpdatedText(1234), "Colours updated for 1,234 fields");
  EXPECT_EQ(fieldSaveFormat("a.HTM"), fieldSaveFormat("b.html"));
  EXPECT_EQ(allFieldsHeading(3, "say \"hi\""), "\n- - - [ Field: 3:  \"say \"hi\"\"  ] - - - - - - -\n\n");
  makeField();
  Host::current().setValue("FieldEditMode", 1);
  frmViewEditField w;
  w.show();
  w.mnuAllFields_Click();
  EXPECT_TRUE(w.txtAllFields->text().contains(":  \"Harbour\"  ] - - -")) << w.txtAllFields->text().toStdString();
  EXPECT_TRUE(w.txtAllFields->text().contains("boats"));
  prompts().clear();
  EXPECT_FALSE(w.mnuWriteBack_Click());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Option only available when editing a single field.");
  w.mnuHideAllFieldsPane_Click();
  prompts().clear();
  w.mnuUpdateColours_Click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Colours updated for 1 fields");
  // A save that cannot be written is said, and the caption keeps its file.
  writeFile("plain", "x");
  setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path("plain/under.rtf"); });
  const QString caption = w.windowTitle();
  prompts().clear();
  EXPECT_FALSE(w.AskSaveFile());
  EXPECT_EQ(w.windowTitle(), caption);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("The text was not saved to this file:"));
  w.altered = false;
  w.close();
}

// A text field's contents written back with two lines and a tab keep them
// when the text is saved as rich text and read again.
TEST_F(FieldWindowsTest, TextFieldContentsOfSeveralLinesSurviveARichTextSave) {
  const int id = makeField();
  text.setFieldCurrent(id);
  Host &h = Host::current();
  h.setValue("FieldEditMode", 1);
  h.setValue("FieldEditorKind", 0);
  h.setValue("FieldEditText", "Harbour");
  h.setValue("FieldEditData", "boats");
  frmViewEditField w;
  w.show();
  w.txtFieldEntry->setText("first line\r\nsecond\tline");
  const QString written = w.txtFieldEntry->text();
  w.mnuWriteBack->trigger();
  text.setFieldCurrent(text.fieldNext(0));
  ASSERT_EQ(text.fieldData(), written);
  ASSERT_TRUE(text.save(path("harbour.rtf"), textformat::Rtf));
  TextControl back;
  ASSERT_TRUE(back.load(path("harbour.rtf"), textformat::Rtf));
  back.setFieldCurrent(back.fieldNext(0));
  EXPECT_EQ(back.fieldText(), "Harbour");
  EXPECT_EQ(back.fieldData().toStdString(), written.toStdString());
}

// A write-back replaces the field it opened on and nothing else: the
// fields touching it on either side, their data and every other character
// of the text stay as they were.
TEST_F(FieldWindowsTest, WriteBackKeepsTheNeighbouringFieldsAndTheRestOfTheText) {
  text.setText("Start  end");
  auto fieldAt = [this](int at, const QString &label, const QString &data) {
    text.setSelStart(at);
    text.setSelLength(0);
    const int id = text.fieldInsert(QString());
    text.setFieldCurrent(id);
    text.setFieldText(label);
    text.setFieldType(0);
    text.setFieldData(data);
    return id;
  };
  const int first = fieldAt(6, "One", "uno");
  const int second = fieldAt(9, "Two", "dos");
  const int third = fieldAt(12, "Three", "tres");
  ASSERT_EQ(text.text(), "Start OneTwoThree end");
  Host &h = Host::current();
  text.setFieldCurrent(second);
  h.setValue("FieldEditMode", 1);
  h.setValue("FieldEditorKind", 0);
  h.setValue("FieldEditText", "Two");
  h.setValue("FieldEditData", "dos");
  frmViewEditField w;
  w.show();
  w.txtFieldLabel->setText("Deux");
  w.txtFieldEntry->setText("zwei");
  w.mnuWriteBack->trigger();
  EXPECT_EQ(text.text(), "Start OneDeuxThree end");
  QStringList seen;
  for (int id = text.fieldNext(0); id != 0; id = text.fieldNext(id)) {
    text.setFieldCurrent(id);
    seen << text.fieldText() + "=" + text.fieldData();
  }
  EXPECT_EQ(seen, QStringList({"One=uno", "Deux=zwei", "Three=tres"}));
  text.setFieldCurrent(first);
  EXPECT_EQ(text.fieldData(), "uno");
  text.setFieldCurrent(third);
  EXPECT_EQ(text.fieldData(), "tres");
}

// Save to disk never writes one field's text over the document the fields
// are in (the name it offers first, in a program that keeps none apart),
// also where a link leads there: it says why and leaves the file whole.
TEST_F(FieldWindowsTest, SaveToDiskRefusesTheDocumentTheFieldIsIn) {
  writeFile("story.rtf", "the whole story");
  ASSERT_TRUE(QFile::link(path("story.rtf"), path("story link.rtf")));
  const int id = makeField();
  text.setFieldCurrent(id);
  Host &h = Host::current();
  h.setValue("FieldEditMode", 1);
  h.setValue("FieldEditText", "Harbour");
  h.setValue("FieldTextDocument", path("story.rtf"));
  h.setValue("TextWindowFile", path("story.rtf"));
  frmViewEditField w;
  w.show();
  for (const char *chosen : {"story.rtf", "story link.rtf"}) {
    const QString target = path(QString::fromLatin1(chosen));
    setTextWindowPicker([target](const TextWindowPick &) -> std::optional<QString> { return target; });
    prompts().clear();
    EXPECT_FALSE(w.AskSaveFile()) << chosen;
    ASSERT_EQ(prompts().messages.size(), 1) << chosen;
    EXPECT_TRUE(prompts().messages[0].text.startsWith("The field's text cannot be saved over the document it is in:"))
        << prompts().messages[0].text.toStdString();
    EXPECT_EQ(readFile("story.rtf"), "the whole story");
  }
  // Another name is saved as ever.
  setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path("field.txt"); });
  EXPECT_TRUE(w.AskSaveFile());
  EXPECT_TRUE(QFileInfo(path("field.txt")).isFile());
  h.setValue("FieldTextDocument", QVariant());
  h.setValue("TextWindowFile", QVariant());
  w.altered = false;
  w.close();
}

}  // namespace
}  // namespace vh
