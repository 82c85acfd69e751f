#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTreeView>
#include <memory>

#include "common/core/directory_lister.h"
#include "common/platform/documents/test_office_stand_in.h"
#include "common/platform/documents/text_document_io.h"
#include <QFileInfo>
#include "common/testing/program_folder_fixture.h"
#include "common/testing/prompt_recorder.h"
#include "corpus/file_interface/file_conversion.h"
#include "corpus/file_interface/file_interface.h"

namespace vh::corpus {
namespace {

TEST(FileConversionRules, EligibilityByTheLastFourCharacters) {
  const QStringList names{"a.htm", "b.html", "c.xhtml", "d.txt", "x.docx", "y.doc", "r.RTF", "m.xml", "ab"};
  struct Case {
    int type;
    QStringList eligible;
  };
  const Case cases[] = {{HtmlToRtf, {"a.htm", "b.html", "c.xhtml"}},
                        {WordToText, {"x.docx", "y.doc"}},
                        {RtfToText, {"r.RTF"}},
                        {XmlToText, {"m.xml"}}};
  for (const Case &c : cases) {
    QStringList got;
    for (const QString &n : names)
      if (isEligibleForConversion(n, conversionFilterText(c.type))) got << n;
    EXPECT_EQ(got, c.eligible) << c.type;
  }
  // A ".doc" passes the filter of the Word types but is not converted.
  EXPECT_FALSE(passesConversionTest("y.doc", WordToRtf, false));
  EXPECT_TRUE(passesConversionTest("x.DOCX", WordToRtf, false));
  // HTML read as plain text converts nothing.
  EXPECT_FALSE(passesConversionTest("a.htm", HtmlToText, true));
  EXPECT_EQ(conversionOutputName("page.htm", HtmlToRtf), "page.RTF");
  EXPECT_EQ(conversionOutputName("my.page.html", HtmlToText), "my.page.TXT");
}

TEST(FileConversionRules, MarkupAndWhiteSpace) {
  EXPECT_EQ(stripMarkup("a <unclosed tag"), "a ");
  EXPECT_EQ(removeExcessWhiteSpace("a   b"), "a b");
  EXPECT_EQ(removeExcessWhiteSpace("a\r\n\r\n\r\nb"), "a\r\nb");
  EXPECT_EQ(removeExcessWhiteSpace("a\r\n \r\nb"), "a\r\n \r\nb");
  EXPECT_EQ(removeExcessWhiteSpace("a\t\tb"), "a\t\tb");
}

// Entities are read, not dropped, and an "&" that starts none keeps the
// text after it.
TEST(FileConversionRules, EntitiesAreDecodedAndALoneAmpersandKeepsTheRest) {
  const struct {
    const char *in;
    QString out;
  } cases[] = {
      {"<r>x &amp; y</r>", "x & y"},
      {"&lt;b&gt; &quot;q&quot; &apos;s&apos;", "<b> \"q\" 's'"},
      {"&#65;&#x42;&#X43;&#x20AC;", QStringLiteral("ABC\u20AC")},
      {"&#x1F600;", QString::fromUcs4(U"\U0001F600", 1)},
      {"Tom & Jerry and more text", "Tom & Jerry and more text"},
      {"a &unclosed", "a &unclosed"},
      {"fish & chips; vinegar", "fish & chips; vinegar"},
      {"&nbsp;&#0;&#xD800;&#x110000;&#;&#xZZ;", "&nbsp;&#0;&#xD800;&#x110000;&#;&#xZZ;"},
      {"<![CDATA[a < b && c]]>d", "a < b && cd"},
      {"x<!-- a > b -->y", "xy"},
      {"<?xml version=\"1.0\"?><r>t</r>", "t"},
  };
  for (const auto &c : cases) EXPECT_EQ(stripMarkup(QString::fromUtf8(c.in)), c.out) << c.in;
  // A ";" beyond the longest entity ends none; a large text of lone "&"s
  // comes through whole.
  EXPECT_EQ(stripMarkup("&#0000000000065;"), "&#0000000000065;");
  EXPECT_EQ(stripMarkup("&amp;&#00000065;"), "&A");
  const QString ampersands = QString(200000, QLatin1Char('&')) + QStringLiteral("end;");
  EXPECT_EQ(stripMarkup(ampersands), ampersands);
}

TEST(FileConversionRules, XmlTextKeepsItsEncodingReadable) {
  // UTF-16 with its mark is read as such; what the code page holds is
  // written in it, anything else as UTF-8.
  QByteArray utf16("\xFF\xFE", 2);
  for (const char c : QByteArray("<r>caf&#233;</r>")) utf16 += QByteArray(1, c) + QByteArray(1, '\0');
  EXPECT_EQ(xmlFileAsText(utf16, false), QByteArray("caf\xE9"));
  EXPECT_EQ(xmlFileAsText("<r>&#x3B1;</r>", false), QByteArray("\xCE\xB1"));
  EXPECT_EQ(xmlFileAsText("<r>a   b</r>\r\n\r\n<s/>", true), QByteArray("a b\r\n"));
}

class FileConversionTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    writeFile("data/a.htm", "<html><body><p>Hello <b>world</b></p></body></html>");
    writeFile("data/m.xml", "<r>x &amp;   y</r>\r\n\r\n\r\n<s>z</s>");
    writeFile("data/notes.txt", "plain");
    state.FileDialogStartFolder = QDir::cleanPath(path("data"));
    state.FileDialogMode = 99;
  }
  void TearDown() override {
    frm_HTML_convert::setRunner({});
    ProgramFolderTest::TearDown();
  }
  std::unique_ptr<frmMyGetFile> openLister() {
    auto w = std::make_unique<frmMyGetFile>(state, settings);
    w->show();
    return w;
  }
  QByteArray read(const QString &name) {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  CorpusSettings settings;
  FileDialogState state;
};

TEST_F(FileConversionTest, TheButtonConvertsHtmlToTextAndMarksTheNewFile) {
  settings.set(kConversionTypeLine, HtmlToText);
  auto w = openLister();
  int shown = 0;
  frm_HTML_convert::setRunner([&](frm_HTML_convert &c) {
    ++shown;
    EXPECT_EQ(c.windowTitle(), "Folder:  " + QDir::toNativeSeparators(QDir::cleanPath(path("data"))));
    EXPECT_TRUE(c.optType[HtmlToText]->isChecked());
    ASSERT_EQ(c.eligibleCount(), 1);
    EXPECT_TRUE(c.lstHTMLfiles->item(0)->isSelected());
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    c.cmdProceed->click();
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("You have chosen to convert 1 files.\r\n\r\n"));
    EXPECT_EQ(prompts().messages[1].text, "1 files converted.\r\n");
    EXPECT_EQ(c.lblCurrentFile->text(), "a.TXT");
    c.cmdClose->click();
  });
  w->cmdHTMLConvert->click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(read("data/a.TXT"), "Hello world");
  EXPECT_EQ(read("data/a.htm"), "<html><body><p>Hello <b>world</b></p></body></html>");
  // The folder was listed again with the new file marked and ticked.
  const QStringList names = w->listedNames();
  const int row = int(names.indexOf("a.TXT"));
  ASSERT_GE(row, 0);
  EXPECT_TRUE(w->listModel->isChecked(row));
  EXPECT_TRUE(w->ListView1->selectionModel()->isRowSelected(row, {}));
}

// Esc and the close box during a run stop it as Stop does; the window stays
// open until the run has ended.
TEST_F(FileConversionTest, EscAndTheCloseBoxStopARun) {
  writeFile("data/b.htm", "<p>second</p>");
  settings.set(kConversionTypeLine, HtmlToText);
  auto w = openLister();
  QStringList said;
  bool stillShown[2] = {false, false};
  frm_HTML_convert::setRunner([&](frm_HTML_convert &c) {
    c.show();
    ASSERT_EQ(c.eligibleCount(), 2);
    c.SelectAllFiles();
    for (int round = 0; round < 2; ++round) {
      // The key and the close box reach the window once the run serves
      // its events before the first file.
      if (round == 0)
        QCoreApplication::postEvent(&c, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
      else
        QCoreApplication::postEvent(&c, new QCloseEvent);
      prompts().clear();
      prompts().queueAnswer(mb::Yes);
      c.cmdProceed->click();
      for (const auto &m : prompts().messages) said << m.text;
      stillShown[round] = c.isVisible();
    }
    c.cmdClose->click();
  });
  w->cmdHTMLConvert->click();
  EXPECT_TRUE(stillShown[0]);
  EXPECT_TRUE(stillShown[1]);
  ASSERT_EQ(said.size(), 6) << said.join("|").toStdString();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(said[3 * round + 1], "User interrupted file conversion.");
    EXPECT_EQ(said[3 * round + 2], "0 files converted.\r\n");
  }
  EXPECT_FALSE(QFileInfo::exists(path("data/a.TXT")));
  EXPECT_FALSE(QFileInfo::exists(path("data/b.TXT")));
}

// The file in work is named before it is written, so a write that fails
// leaves its name on show beside the error, with the count unchanged.
TEST_F(FileConversionTest, TheFileInWorkIsShownBeforeItIsWritten) {
  QDir(path("data")).mkdir("a.TXT");  // a folder where the output goes
  settings.set(kConversionTypeLine, HtmlToText);
  auto w = openLister();
  QString shownName, shownNumber;
  frm_HTML_convert::setRunner([&](frm_HTML_convert &c) {
    prompts().clear();
    for (int i = 0; i < 3; ++i) prompts().queueAnswer(mb::Yes);
    c.cmdProceed->click();
    shownName = c.lblCurrentFile->text();
    shownNumber = c.lblCurrentFileNumber->text();
    c.cmdClose->click();
  });
  w->cmdHTMLConvert->click();
  EXPECT_EQ(shownName, "a.TXT");
  EXPECT_EQ(shownNumber, "0");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, "0 files converted.\r\n");
}

TEST_F(FileConversionTest, TypeSwitchesRefilterAndXmlLosesItsMarkup) {
  settings.set(kConversionTypeLine, HtmlToRtf);
  auto w = openLister();
  frm_HTML_convert::setRunner([&](frm_HTML_convert &c) {
    prompts().clear();
    c.optType[WordToRtf]->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              "There are no .DOCX files in the current directory !\t\r\n\r\nTry a different conversion type (see options).");
    c.cmdProceed->click();
    EXPECT_EQ(prompts().messages.value(1).text, "No files elegible for conversion (list on left is empty).");
    // Switching leaves nothing marked.
    c.optType[XmlToText]->click();
    ASSERT_EQ(c.eligibleCount(), 1);
    c.cmdProceed->click();
    EXPECT_EQ(prompts().messages.value(2).text, "No files selected in list on left.");
    c.chkRemoveWhiteSpace->setChecked(true);
    c.SelectAllFiles();
    prompts().queueAnswer(mb::Yes);
    c.cmdProceed->click();
    EXPECT_EQ(c.convertedFiles(), QStringList{"m.TXT"});
    // A second run meets its own output: No to overwriting ends it.
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::No);
    c.cmdProceed->click();
    EXPECT_TRUE(prompts().messages.value(1).text.startsWith("This file exists in the current directory.\r\n\r\nm.TXT"));
    EXPECT_EQ(prompts().messages.value(2).text, "0 files converted.\r\n");
    c.cmdClose->click();
  });
  w->cmdHTMLConvert->click();
  EXPECT_EQ(read("data/m.TXT"), "x & y\r\nz");
  EXPECT_EQ(settings.number(kConversionTypeLine), XmlToText);
}

TEST_F(FileConversionTest, HtmlBecomesRtfOnAnA4Page) {
  settings.set(kConversionTypeLine, HtmlToRtf);
  auto w = openLister();
  frm_HTML_convert::setRunner([&](frm_HTML_convert &c) {
    prompts().queueAnswer(mb::Yes);
    c.cmdProceed->click();
    c.cmdClose->click();
  });
  w->cmdHTMLConvert->click();
  const QByteArray rtf = read("data/a.RTF");
  EXPECT_TRUE(rtf.startsWith("{\\rtf")) << rtf.left(40).toStdString();
  EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16837")) << rtf.left(200).toStdString();
  EXPECT_TRUE(rtf.contains("\\margl1440")) << rtf.left(200).toStdString();
  EXPECT_TRUE(rtf.contains("Hello"));
}

// The six conversions in one opening of the window, each chosen by its
// option button; Word files go through the office program (a stand-in
// that hands back the rich text the test put into them).
TEST_F(FileConversionTest, AllSixConversionsFromTheirOptionButtons) {
  writeFile("data/r.rtf", "{\\rtf1\\ansi Rich {\\b text}\\par}");
  writeFile("data/x.docx", "{\\rtf1\\ansi Word text\\par}");
  const QString office =
      vh::test::writeOfficeStandIn(folder(), "cp \"$in\" \"$out/${b%.*}.$ext\"");
  ASSERT_FALSE(office.isEmpty());
  setOfficeProgramLookup([office] { return office; });
  settings.set(kConversionTypeLine, HtmlToRtf);
  auto w = openLister();
  frm_HTML_convert::setRunner([&](frm_HTML_convert &c) {
    c.chkRemoveWhiteSpace->setChecked(false);  // kept from earlier openings
    for (const int type : {RtfToText, HtmlToRtf, HtmlToText, WordToRtf, WordToText, XmlToText}) {
      c.optType[type]->click();
      c.SelectAllFiles();
      prompts().clear();
      prompts().queueAnswer(mb::Yes);
      c.cmdProceed->click();
      EXPECT_EQ(prompts().messages.value(1).text, "1 files converted.\r\n") << type;
    }
    c.cmdClose->click();
  });
  w->cmdHTMLConvert->click();
  setOfficeProgramLookup(nullptr);
  EXPECT_EQ(read("data/r.TXT"), "Rich text");
  EXPECT_TRUE(read("data/a.RTF").contains("Hello"));
  EXPECT_EQ(read("data/a.TXT"), "Hello world");
  EXPECT_TRUE(read("data/x.RTF").startsWith("{\\rtf"));
  EXPECT_TRUE(read("data/x.RTF").contains("Word text"));
  EXPECT_EQ(read("data/x.TXT"), "Word text");
  EXPECT_EQ(read("data/m.TXT"), "x &   y\r\n\r\n\r\nz");
  EXPECT_EQ(settings.number(kConversionTypeLine), XmlToText);
}

// Without the office program a Word file is named and passed over; nothing
// is written for it and it is not counted.
TEST_F(FileConversionTest, WordWithoutTheOfficeProgramIsNamedAndSkipped) {
  writeFile("data/x.docx", "PK not really a document");
  setOfficeProgramLookup([] { return QString(); });
  settings.set(kConversionTypeLine, WordToText);
  auto w = openLister();
  frm_HTML_convert::setRunner([&](frm_HTML_convert &c) {
    prompts().queueAnswer(mb::Yes);
    c.cmdProceed->click();
    ASSERT_EQ(prompts().messages.size(), 3);
    EXPECT_TRUE(prompts().messages[1].text.contains("x.TXT")) << prompts().messages[1].text.toStdString();
    EXPECT_EQ(prompts().messages[2].text, "0 files converted.\r\n");
    c.cmdClose->click();
  });
  w->cmdHTMLConvert->click();
  setOfficeProgramLookup(nullptr);
  EXPECT_FALSE(QFileInfo::exists(path("data/x.TXT")));
}

}  // namespace
}  // namespace vh::corpus
