#include "common/core/dispatcher.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "common/core/directory_lister.h"
#include "common/core/launcher.h"
#include "common/core/test_host_settings.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/suite_paths.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

// A suite in the test folder with the word processor, database editor,
// sound player and image viewer, the user's PDF, HTML and own-extension
// programs, and LibreOffice at office/soffice.
class DispatcherTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    setDriveTableOverride({});
    for (const char *p : {"VH_Scribe/VH_Scribe", "VH_Vault/VH_Vault", "VH_Shelver/ToneCue/ToneCue",
                          "VH_Shelver/PixelGlance/PixelGlance", "user/pdf", "user/html", "user/logger",
                          "office/soffice"})
      writeFile(p, QByteArray());
    settings.host().setSetting("PdfProgram", path("user/pdf"));
    settings.host().setSetting("HtmlProgram", path("user/html"));
    settings.host().setSetting("OwnExtension", "LOG");
    settings.host().setSetting("OwnProgram", path("user/logger"));
    setOfficeSuiteLookup([this] { return officeSuite; });
    setProgramStarter([this](const ProgramStart &s) {
      started.append(s);
      return true;
    });
  }
  void TearDown() override {
    setProgramStarter({});
    setOfficeSuiteLookup({});
    setUrlOpener({});
    clearDriveTableOverride();
    test::ProgramFolderTest::TearDown();
  }

  test::ScopedRecordingHost settings{{"PdfProgram", "HtmlProgram", "OwnExtension", "OwnProgram",
                                      "OfficeWordProcessor", "OfficeSpreadsheet", "OfficePresentation",
                                      "OfficePublisher", "OfficeDatabase", "UseCustomViewer", "AskForWordProgram"}};
  QList<ProgramStart> started;
  QString officeSuite = path("office/soffice");
};

TEST_F(DispatcherTest, SuiteAndUserProgramsByExtension) {
  struct Case {
    QString file;
    QString program;  // relative; "" = nothing starts
    int result;
  };
  const QList<Case> cases = {
      {"report.Rtf", "VH_Scribe/VH_Scribe", 1},
      {"a.pdf", "user/pdf", 1},
      {"x.log", "user/logger", 1},
      {"t.DBF", "VH_Vault/VH_Vault", 1},
      {"s.wav", "VH_Shelver/ToneCue/ToneCue", 1},
      {"s.mp3", "VH_Shelver/ToneCue/ToneCue", 1},
      {"p.jpg", "VH_Shelver/PixelGlance/PixelGlance", 1},
      {"p.jpeg", "VH_Shelver/PixelGlance/PixelGlance", 1},  // the long forms too
      {"p.tif", "VH_Shelver/PixelGlance/PixelGlance", 1},
      {"a.tiff", "VH_Shelver/PixelGlance/PixelGlance", 1},
      {"p.ico", "VH_Shelver/PixelGlance/PixelGlance", 1},
      {"w.htm", "user/html", 1},
      {"w.xhtml", "user/html", 1},
      {"w.php", "user/html", 1},
      {"notes.txt", "", 0},
      {"noext", "", 0},
  };
  for (const Case &c : cases) {
    started.clear();
    const QString file = path("docs/" + c.file);
    EXPECT_EQ(OpenByExtension(file), c.result) << c.file.toStdString();
    if (c.program.isEmpty()) {
      EXPECT_TRUE(started.isEmpty()) << c.file.toStdString();
    } else {
      ASSERT_EQ(started.size(), 1) << c.file.toStdString();
      EXPECT_EQ(started[0].program, path(c.program)) << c.file.toStdString();
      EXPECT_EQ(started[0].arguments, QStringList{file});
    }
  }
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(DispatcherTest, OfficeQuestionsAndTheirCodes) {
  struct Case {
    QString file;
    QString question;  // "" = no question
    int answer;
    int result;
    QString switchText;  // "" = nothing starts
  };
  const QString ppt = "File has the extension .PPT(X).\r\n\r\nLoad it with Microsoft Powerpoint ?";
  const QString pub = "File has the extension .PUB.\r\n\r\nLoad it with Microsoft Publisher ?";
  const QString mdb = "File has the extension .MDB / .ACCDB.\r\n\r\nLoad it with Microsoft Access ?";
  const QString xls = "File has the extension .XLS(X).\r\n\r\nLoad it with Microsoft Excel ?";
  const QList<Case> cases = {
      {"letter.docx", "", 0, 1, "--writer"},
      {"letter.DOC", "", 0, 1, "--writer"},
      {"deck.pptx", ppt, mb::Yes, 1, "--impress"},
      {"deck.pptx", ppt, mb::No, 1, ""},
      {"deck.ppt", ppt, mb::Cancel, -1, ""},
      {"flyer.pub", pub, mb::Yes, 1, "--draw"},
      {"db.accdb", mdb, mb::Yes, 1, "--base"},
      {"db.mdb", mdb, mb::Cancel, -1, ""},
      {"sheet.xlsx", xls, mb::Yes, 1, "--calc"},
      {"sheet.xls", xls, mb::No, 1, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    started.clear();
    prompts().clear();
    if (!c.question.isEmpty()) prompts().queueAnswer(c.answer);
    const QString file = path(c.file);
    EXPECT_EQ(OpenByExtension(file), c.result);
    if (c.question.isEmpty()) {
      EXPECT_TRUE(prompts().messages.isEmpty());
    } else {
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_EQ(prompts().messages[0].text, c.question);
      EXPECT_EQ(prompts().messages[0].buttons, mb::YesNoCancel);
      EXPECT_EQ(prompts().messages[0].icon, mb::Question);
    }
    if (c.switchText.isEmpty()) {
      EXPECT_TRUE(started.isEmpty());
    } else {
      ASSERT_EQ(started.size(), 1);
      EXPECT_EQ(started[0].program, path("office/soffice"));
      EXPECT_EQ(started[0].arguments, (QStringList{c.switchText, file}));
    }
  }
}

TEST_F(DispatcherTest, TheWordProcessorsEditionShowsWhatItCanInItsTextWindow) {
  struct Case {
    QString file;
    int mode;
    int customViewer;
    int askForWord;
    std::optional<int> answer;  // of the one question shown
    int result;
    QString shown;    // "text window" when the file was shown there
    QString program;  // relative; "" = nothing starts
  };
  const QString viewer = "text window";
  const QList<Case> cases = {
      {"report.rtf", 1, 0, 0, {}, 1, viewer, ""},
      {"report.rtf", 1, 1, 0, {}, 1, viewer, ""},  // the file dialog's mode: opened whatever the viewer
      {"report.rtf", 0, 1, 0, {}, 0, "", ""},      // the caller's own viewer shows it
      {"notes.dox", 1, 0, 0, {}, 1, viewer, ""},   // every type handed over has a row
      {"notes.txt", 1, 0, 0, {}, 1, viewer, ""},
      {"a.pdf", 1, 0, 0, {}, 1, "", "user/pdf"},
      {"t.dbf", 1, 0, 0, {}, 1, "", "VH_Vault/VH_Vault"},
      {"s.mp3", 1, 0, 0, {}, 1, "", "VH_Shelver/ToneCue/ToneCue"},
      {"p.png", 1, 0, 0, mb::Ok, 1, "", ""},  // images: not available here
      {"letter.docx", 1, 0, 0, {}, 1, viewer, ""},
      {"letter.docx", 1, 0, 1, mb::Yes, 1, "", "office/soffice"},
      {"letter.doc", 1, 0, 1, mb::No, 1, viewer, ""},
      {"letter.doc", 1, 0, 1, mb::Cancel, -1, "", ""},
      {"show.pps", 1, 0, 0, mb::Yes, 1, "", "office/soffice"},
      {"sheet.xls", 1, 0, 0, mb::No, 1, "", ""},
      {"x.log", 1, 0, 0, {}, 1, viewer, ""},  // no own-extension row in this edition
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file.toStdString() + " mode " + std::to_string(c.mode));
    started.clear();
    prompts().clear();
    settings.host().calls.clear();
    settings.host().setSetting("UseCustomViewer", c.customViewer);
    settings.host().setSetting("AskForWordProgram", c.askForWord);
    if (c.answer) prompts().queueAnswer(*c.answer);
    const QString file = writeFile("docs/" + c.file, "x");
    EXPECT_EQ(OpenByExtension(file, c.mode), c.result);
    EXPECT_EQ(prompts().messages.size(), c.answer ? 1 : 0);
    EXPECT_EQ(settings.host().calls, c.shown.isEmpty() ? QStringList{} : QStringList{c.shown + " " + file});
    if (!c.shown.isEmpty()) {
      EXPECT_EQ(settings.host().SelectedFileName, file);
    }
    if (c.program.isEmpty()) {
      EXPECT_TRUE(started.isEmpty());
    } else {
      ASSERT_EQ(started.size(), 1);
      EXPECT_EQ(started[0].program, path(c.program));
    }
  }
  prompts().clear();
  prompts().queueAnswer(mb::Ok);
  OpenByExtension(path("p.png"), 1);
  EXPECT_EQ(prompts().messages[0].text, "This option is not available in the Varnholt suite.");
  prompts().clear();
  prompts().queueAnswer(mb::No);
  settings.host().setSetting("AskForWordProgram", 1);
  OpenByExtension(path("letter.docx"), 1);
  EXPECT_EQ(prompts().messages[0].text, "File has the extension .DOC(X).\r\n\r\nLoad it with Microsoft Word ?\r\n"
                                        "(otherwise the internal file viewer will be used)");
}

TEST_F(DispatcherTest, TheWordProcessorsEditionTakesARelativeHtmlNameInTheCurrentFolder) {
  writeFile("docs/page.htm", "x");
  ASSERT_TRUE(QDir::setCurrent(path("docs")));
  EXPECT_EQ(OpenByExtension("page.htm", 1), 1);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, path("user/html"));
  EXPECT_EQ(started[0].arguments, QStringList{path("docs/page.htm")});
}

TEST_F(DispatcherTest, TheTextWindowAsksBeforeALargeFile) {
  const QString big = writeFile("big.rtf", QByteArray(1000001, 'x'));
  prompts().queueAnswer(mb::No);
  EXPECT_EQ(OpenByExtension(big, 1), 1);
  EXPECT_TRUE(settings.host().calls.isEmpty());
  prompts().queueAnswer(mb::Yes);
  OpenByExtension(big, 1);
  EXPECT_EQ(settings.host().calls, QStringList{"text window " + big});
}

TEST_F(DispatcherTest, OfficeProgramLocations) {
  // The user's own program wins when it exists.
  settings.host().setSetting("OfficeSpreadsheet", writeFile("user/sheets", QByteArray()));
  OfficeProgram o = LocateOfficeProgram("EXCEL.EXE");
  EXPECT_TRUE(o.found);
  EXPECT_EQ(o.program, path("user/sheets"));
  EXPECT_TRUE(o.arguments.isEmpty());
  settings.host().setSetting("OfficeSpreadsheet", path("user/gone"));
  EXPECT_EQ(LocateOfficeProgram("EXCEL.EXE").program, path("office/soffice"));
  EXPECT_FALSE(LocateOfficeProgram("excel.exe").found);  // names compare exactly
  // A name that begins at no root is never the current folder's namesake:
  // the office suite serves instead.
  const QString kept = QDir::currentPath();
  writeFile("user/localsheets", QByteArray());
  ASSERT_TRUE(QDir::setCurrent(path("user")));
  settings.host().setSetting("OfficeSpreadsheet", "localsheets");
  const OfficeProgram local = LocateOfficeProgram("EXCEL.EXE");
  QDir::setCurrent(kept);
  EXPECT_EQ(local.program, path("office/soffice"));
  EXPECT_EQ(local.arguments, QStringList{"--calc"});

  // No office suite anywhere: the cannot-locate box names it, result 1.
  officeSuite.clear();
  EXPECT_EQ(OpenByExtension(path("letter.docx")), 1);
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, cannotLocateText("soffice"));
}

TEST_F(DispatcherTest, ExportedSpreadsheetOpensOrIsNamed) {
  const QString sheet = writeFile("out/list.xlsx", "x");
  struct Case {
    const char *name;
    bool withOffice;
    bool cut;
    bool started;
    QStringList texts;
  };
  const QList<Case> cases = {
      {"opens in the spreadsheet program", true, false, true, {}},
      {"cut at the row limit, then opens", true, true, true, {spreadsheetRowLimitText(sheet, 1048576)}},
      {"no program: the path is said", false, false, false, {spreadsheetWithoutProgramText(sheet)}},
      {"both", false, true, false, {spreadsheetRowLimitText(sheet, 1048576), spreadsheetWithoutProgramText(sheet)}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    started.clear();
    prompts().clear();
    officeSuite = c.withOffice ? path("office/soffice") : QString();
    EXPECT_EQ(ShowExportedSpreadsheet(sheet, 1048576, c.cut), c.started);
    if (c.started) {
      ASSERT_EQ(started.size(), 1);
      EXPECT_EQ(started[0].program, path("office/soffice"));
      EXPECT_EQ(started[0].arguments, (QStringList{"--calc", sheet}));
    } else {
      EXPECT_TRUE(started.isEmpty());
    }
    QStringList shown;
    for (const MessageRequest &m : prompts().messages) shown << m.text;
    EXPECT_EQ(shown, c.texts);
  }
  EXPECT_TRUE(spreadsheetRowLimitText(sheet, 1048576).contains("Only the first 1,048,576 rows were written to:"));
  EXPECT_TRUE(spreadsheetWithoutProgramText(sheet).endsWith(sheet));
}

// Whatever its name holds, the file goes to its program as exactly that
// file: one argument, the whole path, never a switch or a namesake.
TEST_F(DispatcherTest, EveryNameReachesItsProgramAsItStands) {
  writeFile("docs/target.pdf", "x");
  ASSERT_TRUE(QFile::link(path("docs/target.pdf"), path("docs/link.pdf")));
  const QStringList names = {" lead blank.pdf", "trail blank .pdf", "\u00c4rger \u00fc\u00df.pdf",
                             "\u041a\u0438\u0440\u0438\u043b\u043b.pdf", "say \"hi\".pdf", "\"quoted\".pdf",
                             "#1 100%.pdf", "-switch.pdf", "--help.pdf", "UPPER.PDF", "link.pdf",
                             "back\\slash.pdf"};
  for (const QString &name : names) {
    SCOPED_TRACE(name.toStdString());
    started.clear();
    const QString file = name == "link.pdf" ? path("docs/link.pdf") : writeFile("docs/" + name, "x");
    EXPECT_EQ(OpenByExtension(file), 1);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program, path("user/pdf"));
    EXPECT_EQ(started[0].arguments, QStringList{file});
  }
  // A name relative to the current folder is that folder's file, handed
  // whole, so a leading "-" is never read as a switch.
  const QString kept = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(path("docs")));
  for (const QString &name : {QStringLiteral("-switch.pdf"), QStringLiteral(" lead blank.pdf")}) {
    SCOPED_TRACE("relative " + name.toStdString());
    started.clear();
    EXPECT_EQ(OpenByExtension(name), 1);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].arguments, QStringList{path("docs/" + name)});
    started.clear();
    EXPECT_EQ(OpenByExtension(QString(name).replace(".pdf", ".docx")), 1);
  }
  // Even one that is not there is never handed as a switch.
  started.clear();
  EXPECT_EQ(OpenByExtension("--gone.pdf"), 1);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].arguments, QStringList{path("docs/--gone.pdf")});
  QDir::setCurrent(kept);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// A name whose bytes no encoding holds reads back as another name: the
// program would get another file, or none, so nothing is started.
TEST_F(DispatcherTest, ANameNoEncodingHoldsStartsNothing) {
  const QByteArray folder = QFile::encodeName(path("docs"));
  QDir().mkpath(path("docs"));
  for (const QByteArray &raw : {QByteArray("bad\xff.pdf"), QByteArray("bad\xff.rtf")}) {
    const QByteArray full = folder + "/" + raw;
    FILE *f = std::fopen(full.constData(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  // Its namesake in valid characters is the file a wrong start would reach.
  writeFile(QStringLiteral("docs/bad\ufffd.pdf"), "other");
  for (const QString &ext : {QStringLiteral(".pdf"), QStringLiteral(".rtf")}) {
    SCOPED_TRACE(ext.toStdString());
    started.clear();
    prompts().clear();
    // The name as the system's listing gives it.
    const QString listed = QFile::decodeName(QByteArray("bad\xff") + ext.toLatin1());
    ASSERT_TRUE(listed.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(OpenByExtension(path("docs/" + listed)), 1);
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, unreachableNameText(listed));
  }
}

TEST_F(DispatcherTest, MissingUserProgramIsReported) {
  settings.host().setSetting("PdfProgram", QString());
  EXPECT_EQ(OpenByExtension(path("a.pdf")), 1);
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, cannotLocateText(QString()));
}

TEST(FileKindTest, KindsByExtension) {
  struct Case {
    QString ext;
    int code;
    QString description;
  };
  const QList<Case> cases = {
      {".rtf", 2, "Rich Text Format"}, {".LST", 3, "List file"},   {".docx", 4, "Word"},
      {".xls", 5, "Excel"},            {".pptx", 6, "PowerPoint"}, {".pub", 7, "Publisher"},
      {".accdb", 8, "Access"},         {".TIFF", 9, "Image"},      {".tif", 9, "Image"},
      {".jpeg", 9, "Image"},           {".jpg", 9, "Image"},       {".pdf", 10, "PDF file"},
      {".exe", 11, "Program"},         {".wav", 12, "Audio"},      {".mpeg", 13, "Video"},
      {".zip", 14, "ZIP file"},        {".xhtml", 15, "Internet"}, {".ini", 16, "Initialisation"},
      {".dic", 17, "Dictionary"},      {".ibx", 18, "Email inbox"}, {".obx", 19, "Email outbox"},
      {".txt", 21, "Text file"},       {".asc", 21, "ASCII file"}, {".xyz", 1, "Unidentified"},
      {"", 1, "Unidentified"},
  };
  for (const Case &c : cases) {
    const FileKind k = FileKindFromExtension(c.ext);
    EXPECT_EQ(k.code, c.code) << c.ext.toStdString();
    EXPECT_EQ(k.description, c.description) << c.ext.toStdString();
  }
}

TEST_F(DispatcherTest, MediaPlayerAndSystemFolders) {
  EXPECT_TRUE(RunMediaPlayer(path("a.wav")));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, path("VH_Shelver/ToneCue/ToneCue"));
  // A name of the current folder goes whole: "-" begins no switch.
  const QString kept = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder()));
  EXPECT_TRUE(RunMediaPlayer("-a.wav"));
  QDir::setCurrent(kept);
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[1].arguments, QStringList{path("-a.wav")});

  QFile::remove(path("VH_Shelver/ToneCue/ToneCue"));
  QList<QUrl> opened;
  bool desktopOpens = true;
  setUrlOpener([&](const QUrl &u) {
    opened.append(u);
    return desktopOpens;
  });
  EXPECT_TRUE(RunMediaPlayer(path("a.wav")));
  EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(path("a.wav"))});
  desktopOpens = false;
  EXPECT_FALSE(RunMediaPlayer(path("a.wav")));
  EXPECT_EQ(prompts().messages.size(), 1);

  setSuiteRootOverride(path("suite"));
  ReadSystemFolders();
  EXPECT_EQ(Host::current().value("ProgramFilesFolder").toString(), folder() + "/");
  EXPECT_TRUE(Host::current().value("FontsFolder").toString().endsWith('/'));
  EXPECT_EQ(CutAtNull(QString("abc") + QChar(0) + "def"), "abc");
  EXPECT_EQ(CutAtNull("abc"), "abc");
}

}  // namespace
}  // namespace vh
