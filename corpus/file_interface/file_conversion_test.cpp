#include <QAction>
#include <QCloseEvent>
#include <QTemporaryDir>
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
#include <cerrno>
#include <functional>
#include <initializer_list>
#include <memory>
#include <unistd.h>
#include <vector>

#include "common/core/directory_lister.h"
#include "common/platform/documents/test_office_stand_in.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/positional_settings.h"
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

// The batch path: many small files written together, each counted (in the
// files converted, the count and the closing message) only once its batch
// is on the disk.
class BatchedConversionTest : public FileConversionTest {
 protected:
  void TearDown() override {
    test::batchDiskFaults() = {};
    FileConversionTest::TearDown();
  }
  // n pages b000.htm ... whose text is "text <i>".
  QStringList writePages(int n) {
    QStringList names;
    for (int i = 0; i < n; ++i) {
      const QString name = QStringLiteral("b%1.htm").arg(i, 3, 10, QLatin1Char('0'));
      writeFile("data/" + name, "<p>text " + QByteArray::number(i) + "</p>");
      names << name;
    }
    return names;
  }
  static QStringList outputsOf(const QStringList &names) {
    QStringList out;
    for (const QString &n : names) out << conversionOutputName(n, HtmlToText);
    return out;
  }
  // Every listed file converted, the prompts answered in turn; what the
  // run said, in order.
  QStringList convertAll(frm_HTML_convert &c, std::initializer_list<int> answers) {
    c.SelectAllFiles();
    prompts().clear();
    for (int answer : answers) prompts().queueAnswer(answer);
    c.cmdProceed->click();
    return said();
  }
  QStringList said() const {
    QStringList texts;
    for (const auto &m : prompts().messages) texts << m.text;
    return texts;
  }
};

TEST_F(BatchedConversionTest, ManyFilesAreCountedOnlyOnceTheirBatchIsOnTheDisk) {
  const int n = int(ConversionSaves::kBatchFiles) + 6;
  const QStringList names = writePages(n);
  settings.set(kConversionTypeLine, HtmlToText);
  frm_HTML_convert c(settings, path("data"), names);
  // How many files the window counted converted when each file was flushed.
  std::vector<qsizetype> countedAtFlush;
  test::batchDiskFaults().flush = [&](int fd) {
    countedAtFlush.push_back(c.convertedFiles().size());
    return ::fdatasync(fd);
  };
  const QStringList texts = convertAll(c, {mb::Yes});
  EXPECT_EQ(texts, QStringList({texts.value(0), QString::number(n) + " files converted.\r\n"}));
  EXPECT_EQ(c.convertedFiles(), outputsOf(names));
  EXPECT_EQ(c.lblCurrentFileNumber->text(), QString::number(n));
  ASSERT_EQ(countedAtFlush.size(), size_t(n));
  const qsizetype batch = ConversionSaves::kBatchFiles;
  for (int i = 0; i < n; ++i) EXPECT_EQ(countedAtFlush[size_t(i)], i < batch ? 0 : batch) << i;
  for (int i = 0; i < n; ++i) EXPECT_EQ(read("data/" + outputsOf(names)[i]), "text " + QByteArray::number(i)) << i;
  // No temporary stays beside them.
  EXPECT_EQ(QDir(path("data")).entryList(QDir::Files | QDir::Hidden).size(), 2 * n + 3);
}

// Where the file system has no unnamed temporaries each file is put in place
// as it is written: it is counted then, and a failed flush is said in its
// turn, not after the whole run.
TEST_F(BatchedConversionTest, WithoutUnnamedTemporariesEachFileCountsAsItLands) {
  const int n = int(ConversionSaves::kBatchFiles) + 6;
  const QStringList names = writePages(n);
  settings.set(kConversionTypeLine, HtmlToText);
  frm_HTML_convert c(settings, path("data"), names);
  test::batchDiskFaults().namedTemporaries = true;
  // At each flush: the files counted so far and the messages said so far.
  std::vector<std::pair<qsizetype, qsizetype>> atFlush;
  test::batchDiskFaults().flush = [&](int fd) {
    atFlush.push_back({c.convertedFiles().size(), prompts().messages.size()});
    if (atFlush.size() == 3) {
      errno = EIO;
      return -1;
    }
    return ::fdatasync(fd);
  };
  const QStringList texts = convertAll(c, {mb::Yes});
  ASSERT_EQ(texts.size(), 3) << texts.join("|").toStdString();
  EXPECT_TRUE(texts[1].contains(QDir::toNativeSeparators(path("data/b002.TXT")))) << texts[1].toStdString();
  EXPECT_TRUE(texts[1].contains(qt_error_string(EIO))) << texts[1].toStdString();
  EXPECT_EQ(texts[2], QString::number(n - 1) + " files converted.\r\n");
  ASSERT_EQ(atFlush.size(), size_t(n));
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(atFlush[size_t(i)].first, i <= 2 ? i : i - 1) << i;
    EXPECT_EQ(atFlush[size_t(i)].second, i <= 2 ? 1 : 2) << i;
  }
  QStringList converted = outputsOf(names);
  converted.removeAt(2);
  EXPECT_EQ(c.convertedFiles(), converted);
  EXPECT_FALSE(QFileInfo::exists(path("data/b002.TXT")));
  EXPECT_EQ(read("data/b069.TXT"), "text 69");
  EXPECT_EQ(QDir(path("data")).entryList(QDir::Files | QDir::Hidden).size(), 2 * n - 1 + 3);
}

// A flush the device fails is said for that file, which is not counted and
// keeps its old text; the files around it are converted.
TEST_F(BatchedConversionTest, AFailedFlushIsSaidForItsFileNeverCountedAsConverted) {
  const QStringList names = writePages(5);
  writeFile("data/b002.TXT", "old text");
  settings.set(kConversionTypeLine, HtmlToText);
  frm_HTML_convert c(settings, path("data"), names);
  int flushes = 0;
  test::batchDiskFaults().flush = [&](int fd) {
    if (++flushes == 3) {
      errno = EIO;
      return -1;
    }
    return ::fdatasync(fd);
  };
  // Convert; overwrite b002.TXT; do not ask for the others.
  const QStringList texts = convertAll(c, {mb::Yes, mb::Yes, mb::No});
  ASSERT_EQ(texts.size(), 5) << texts.join("|").toStdString();
  EXPECT_TRUE(texts[1].contains("b002.TXT"));
  EXPECT_TRUE(texts[3].contains(QDir::toNativeSeparators(path("data/b002.TXT"))));
  EXPECT_TRUE(texts[3].contains(qt_error_string(EIO))) << texts[3].toStdString();
  EXPECT_EQ(texts[4], "4 files converted.\r\n");
  EXPECT_EQ(c.convertedFiles(), QStringList({"b000.TXT", "b001.TXT", "b003.TXT", "b004.TXT"}));
  EXPECT_EQ(read("data/b002.TXT"), "old text");
  EXPECT_EQ(read("data/b004.TXT"), "text 4");
}

// A write the disk refuses while other files wait is tried once more alone
// after them; refused alone too, it is said in its turn, never counted.
TEST_F(BatchedConversionTest, ARefusedWriteIsTriedAloneAndElseSaidInItsTurn) {
  struct Case {
    const char *what;
    std::function<bool(qsizetype waiting)> refuse;
    QStringList converted;
  };
  const Case cases[] = {
      {"refused beside waiting files", [](qsizetype waiting) { return waiting > 0; },
       {"b000.TXT", "b001.TXT", "b002.TXT"}},
      {"refused alone as well", [](qsizetype waiting) { return waiting == 0; }, {}},
  };
  for (const Case &k : cases) {
    QDir(path("data")).removeRecursively();
    const QStringList names = writePages(3);
    settings.set(kConversionTypeLine, HtmlToText);
    frm_HTML_convert c(settings, path("data"), names);
    test::batchDiskFaults().refuseWrite = k.refuse;
    const QStringList texts = convertAll(c, {mb::Yes});
    test::batchDiskFaults() = {};
    EXPECT_EQ(c.convertedFiles(), k.converted) << k.what;
    ASSERT_EQ(texts.size(), 2 + 3 - k.converted.size()) << k.what;
    for (qsizetype i = 1; i + 1 < texts.size(); ++i)
      EXPECT_TRUE(texts[i].contains(QStringLiteral("b%1.TXT").arg(i - 1, 3, 10, QLatin1Char('0')))) << k.what;
    EXPECT_EQ(texts.last(), QString::number(k.converted.size()) + " files converted.\r\n") << k.what;
    EXPECT_EQ(QDir(path("data")).entryList(QDir::Files | QDir::Hidden).size(), 3 + k.converted.size()) << k.what;
  }
}

// Stop with files waiting for the disk: they are put in place and counted
// before the run says it was interrupted, and nothing after them is made.
TEST_F(BatchedConversionTest, StopPutsTheWaitingFilesInPlaceFirst) {
  const QStringList names = writePages(6);
  settings.set(kConversionTypeLine, HtmlToText);
  frm_HTML_convert c(settings, path("data"), names);
  // Stop is clicked while the run serves its events before the fourth
  // file (each file serves them twice), the three before it waiting.
  struct StopAtServing : QObject {
    frm_HTML_convert *window = nullptr;
    int served = 0;
    bool event(QEvent *e) override {
      if (e->type() != QEvent::User) return QObject::event(e);
      if (++served == 7) window->cmdProceed->click();
      else QCoreApplication::postEvent(this, new QEvent(QEvent::User));
      return true;
    }
  } stopper;
  stopper.window = &c;
  qsizetype shownAtFlush = -1;
  test::batchDiskFaults().flush = [&](int fd) {
    shownAtFlush = prompts().messages.size();
    return ::fdatasync(fd);
  };
  QCoreApplication::postEvent(&stopper, new QEvent(QEvent::User));
  EXPECT_EQ(convertAll(c, {mb::Yes}).mid(1),
            QStringList({"User interrupted file conversion.", "3 files converted.\r\n"}));
  EXPECT_EQ(shownAtFlush, 1);  // only the question had been asked
  EXPECT_EQ(c.convertedFiles(), QStringList({"b000.TXT", "b001.TXT", "b002.TXT"}));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(read("data/" + outputsOf(names)[i]), "text " + QByteArray::number(i));
  EXPECT_FALSE(QFileInfo::exists(path("data/b003.TXT")));
}

// Two pages that make one output: the second is asked about, as when each
// file was on the disk before the next began, and its text is what stays.
TEST_F(BatchedConversionTest, AnOutputMadeTwiceInARunIsAskedAboutTheSecondTime) {
  writeFile("data/page.htm", "<p>first</p>");
  writeFile("data/page.html", "<p>second</p>");
  settings.set(kConversionTypeLine, HtmlToText);
  frm_HTML_convert c(settings, path("data"), {"page.htm", "page.html"});
  const QStringList texts = convertAll(c, {mb::Yes, mb::Yes, mb::Yes});
  ASSERT_EQ(texts.size(), 4) << texts.join("|").toStdString();
  EXPECT_TRUE(texts[1].startsWith("This file exists in the current directory.\r\n\r\npage.TXT"));
  EXPECT_EQ(texts[3], "2 files converted.\r\n");
  EXPECT_EQ(read("data/page.TXT"), "second");
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// No to "every file in this group?" lets the rest of the run overwrite
// without asking again; the files converted are the ones named.
TEST_F(FileConversionTest, NoToConfirmingEachOverwriteOverwritesTheRestUnasked) {
  writeFile("data/b.htm", "<p>Second</p>");
  writeFile("data/c.htm", "<p>Third</p>");
  writeFile("data/a.TXT", "old a");
  writeFile("data/b.TXT", "old b");
  writeFile("data/c.TXT", "old c");
  settings.set(kConversionTypeLine, HtmlToText);
  auto w = openLister();
  frm_HTML_convert::setRunner([&](frm_HTML_convert &c) {
    c.SelectAllFiles();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // the run
    prompts().queueAnswer(mb::Yes);  // overwrite a.TXT
    prompts().queueAnswer(mb::No);   // not each one
    c.cmdProceed->click();
    ASSERT_EQ(prompts().messages.size(), 4);
    EXPECT_EQ(prompts().messages[2].text, "Confirm overwriting of every file in this group?\t\r\n");
    EXPECT_EQ(prompts().messages[3].text, "3 files converted.\r\n");
    EXPECT_EQ(c.convertedFiles(), QStringList({"a.TXT", "b.TXT", "c.TXT"}));
    c.cmdClose->click();
  });
  w->cmdHTMLConvert->click();
  EXPECT_TRUE(read("data/b.TXT").contains("Second"));
  EXPECT_TRUE(read("data/c.TXT").contains("Third"));
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// A source whose bytes are no text, are not of the character set they name,
// or name one that cannot be read, is said with its name and not written
// out; a file that names its character set is read in it.
TEST(FileConversionRules, SourcesAreReadInTheirOwnCharacterSetOrRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char *name;
    QByteArray bytes;
    int type;
    QByteArray written;  // empty: refused
    const char *reason;
  };
  const Case cases[] = {
      {"cyr.htm", "<html><head><meta charset=\"windows-1251\"></head><body>\xCF\xF0\xE8</body></html>", HtmlToText,
       "\xD0\x9F\xD1\x80\xD0\xB8", ""},
      {"cyr.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-5\"?><r>\xBF\xE0\xD8 &amp; y</r>", XmlToText,
       "\xD0\x9F\xD1\x80\xD0\xB8 & y", ""},
      {"latin.xml", "<?xml version='1.0' encoding='iso-8859-1'?><r>K\xE4se</r>", XmlToText, "K\xE4se", ""},
      {"plain.xml", "<r>K\xE4se</r>", XmlToText, "K\xE4se", ""},
      {"bin.xml", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), XmlToText, "", "It is not a text file."},
      {"bin.htm", QByteArray("<p>a\0\0b</p>", 11), HtmlToText, "", "It is not a text file."},
      {"bin.rtf", QByteArray("MZ\x90\0\3\0\0\0", 8), RtfToText, "", "It is not a text file."},
      {"zero.rtf", QByteArray("{\\rtf1 a\0b}", 11), RtfToText, "", "is not rich text"},
      {"odd.xml", "<?xml version=\"1.0\" encoding=\"x-no-such-set\"?><r>a</r>", XmlToText, "",
       "Its character set \"x-no-such-set\" cannot be read here."},
      {"lie.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>K\xE4se</r>", XmlToText, "K\xE4se", ""},
      {"about.htm", "<p>Write charset=koi9-z in the head: K\xE4se</p>", HtmlToText, "Write charset=koi9-z in the head: K\xE4se", ""},
      {"koi.htm", "<meta charset=\"koi8-r\"><p>\xF0\xD2\xC9</p>", HtmlToText, "\xD0\x9F\xD1\x80\xD0\xB8", ""},
      {"badcyr.xml", "<?xml version=\"1.0\" encoding=\"shift_jis\"?><r>\x81</r>", XmlToText, "",
       "It holds bytes that are not of its character set \"shift_jis\"."},
      {"cut.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello \\par cut", RtfToText, "", "could be read"},
  };
  for (const Case &c : cases) {
    const QString source = dir.filePath(QString::fromLatin1(c.name));
    ASSERT_TRUE(writeWholeFile(source, c.bytes));
    QByteArray bytes;
    QString error;
    const bool made = convertedFileBytes(source, c.type, false, &bytes, &error);
    if (c.written.isEmpty()) {
      EXPECT_FALSE(made) << c.name << " gave " << bytes.toStdString();
      EXPECT_TRUE(error.contains(QDir::toNativeSeparators(source))) << error.toStdString();
      EXPECT_TRUE(error.contains(QString::fromLatin1(c.reason))) << c.name << ": " << error.toStdString();
    } else {
      EXPECT_TRUE(made) << c.name << ": " << error.toStdString();
      EXPECT_EQ(bytes.trimmed(), c.written) << c.name;
    }
  }
}

// From the file window's Ctrl+F12: the page in its own character set is
// converted, the binary one is said and no file is made for it.
TEST_F(FileConversionTest, CtrlF12ConvertsByTheDeclaredCharsetAndSaysWhatItCannotRead) {
  writeFile("data/a.htm", "<html><head><meta charset=windows-1251></head><body>\xCF\xF0\xE8</body></html>");
  writeFile("data/b.htm", QByteArray("<p>x\0\0y</p>", 11));
  settings.set(kConversionTypeLine, HtmlToText);
  auto w = openLister();
  frm_HTML_convert::setRunner([&](frm_HTML_convert &c) {
    c.SelectAllFiles();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    c.cmdProceed->click();
    ASSERT_EQ(prompts().messages.size(), 3);
    EXPECT_TRUE(prompts().messages[1].text.contains("b.htm")) << prompts().messages[1].text.toStdString();
    EXPECT_TRUE(prompts().messages[1].text.contains("It is not a text file.")) << prompts().messages[1].text.toStdString();
    EXPECT_EQ(prompts().messages[2].text, "1 files converted.\r\n");
    c.cmdClose->click();
  });
  QAction *convert = nullptr;
  for (QAction *a : w->findChildren<QAction *>())
    if (a->text() == QLatin1String("Convert &HTML files")) convert = a;
  ASSERT_NE(convert, nullptr);
  EXPECT_EQ(convert->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F12));
  convert->trigger();
  EXPECT_EQ(read("data/a.TXT").trimmed(), QByteArray("\xD0\x9F\xD1\x80\xD0\xB8"));
  EXPECT_FALSE(QFileInfo::exists(path("data/b.TXT")));
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// An output name that is a link to the source is not written through: the
// original stays, and the run says why.
TEST_F(FileConversionTest, AnOutputThatLeadsToTheSourceLeavesTheSourceAlone) {
  writeFile("data/m.xml", "<r>keep me</r>");
  ASSERT_EQ(::symlink("m.xml", QFile::encodeName(path("data/m.TXT")).constData()), 0);
  settings.set(kConversionTypeLine, XmlToText);
  auto w = openLister();
  frm_HTML_convert::setRunner([&](frm_HTML_convert &c) {
    c.SelectAllFiles();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // the run
    prompts().queueAnswer(mb::Yes);  // overwrite m.TXT, were it asked
    prompts().queueAnswer(mb::Yes);  // each one
    c.cmdProceed->click();
    const QString said = prompts().messages.size() > 1 ? prompts().messages[prompts().messages.size() - 2].text : QString();
    EXPECT_TRUE(said.contains("It leads to the file to be converted, m.xml")) << said.toStdString();
    EXPECT_EQ(prompts().messages.last().text, "0 files converted.\r\n");
    c.cmdClose->click();
  });
  w->cmdHTMLConvert->click();
  EXPECT_EQ(read("data/m.xml"), "<r>keep me</r>");
}

}  // namespace
}  // namespace vh::corpus
