// "&Select custom program": the program-choice window on the selected file,
// opened from the View menu, its starts, its settings and its faults.

#include "file_manager/core/program_choice_window.h"
#include "file_manager/main_window/settings_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QPushButton>

#include "common/core/tree_file_picker.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

const char kCaption[] = "&Select custom program    ( Ctrl-Backspace )";
const char kFolioLens[] = "C:\\Drive_G\\Varnholt\\Folio_Lens\\Folio_Lens.exe";

class ProgramChoiceTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    writeFile("texts/Report.pdf", "%PDF-1.4\n");
    writeFile("texts/page.xhtml", "<html><body>Hi</body></html>");
    writeFile("texts/Letter.doc", "letter");
    writeFile("texts/notes.txt", "a note");
    writeFile("bin/pdfread", "");
    writeFile("bin/wordly", "");
    writeFile("bin/browse", "");
  }
  void TearDown() override {
    frmSpaceBarAction::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmOpenFileWith::setRunner({});
    ShelverFixture::TearDown();
  }
  // Runs the menu command on `name` with `act` in the window; false when it
  // did not open.
  bool choose(const QString &name, const std::function<void(frmSpaceBarAction &)> &act) {
    window->selectNames({name});
    bool shown = false;
    closed = false;
    frmSpaceBarAction::setRunner([&](frmSpaceBarAction &w) {
      shown = true;
      QObject::connect(&w, &QDialog::finished, [this] { closed = true; });
      act(w);
    });
    run(kCaption);
    frmSpaceBarAction::setRunner({});
    return shown;
  }
  ShelverSettings &settings() { return window->settings; }
  // "viewer", an executable of bin/, as the one program of the open-with list.
  void offerViewerProgram() {
    writeFile("bin/viewer", "#!/bin/sh\n");
    QFile::setPermissions(path("bin/viewer"), QFile::ReadOwner | QFile::ExeOwner);
    writeFile("OpenFilePrograms.lst", "viewer\r\n" + path("bin").toUtf8() + "/\r\n;\r\n");
  }
  // The open-with window answers with the first program of its list.
  static void pickFirstListedProgram() {
    frmOpenFileWith::setRunner([](frmOpenFileWith &o) {
      o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
      o.mnuLoadFile->trigger();
    });
  }
  bool closed = false;  // the window closed itself
};

TEST(ProgramChoicePath, OnlyEnclosingQuotesAreDropped) {
  const std::pair<const char *, const char *> cases[] = {
      {"\"/t/my file.txt\"", "/t/my file.txt"},
      {"/t/it\"s.txt", "/t/it\"s.txt"},  // a quote inside the name keeps every character
      {"/t/plain.txt", "/t/plain.txt"},
      {"\"", "\""},
      {"", ""},
  };
  for (const auto &[in, out] : cases) EXPECT_EQ(pathOfArgument(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST_F(ProgramChoiceTest, APdfSuggestsTheSuitesViewerUntilYourProgramIsAlwaysUsed) {
  start({root});
  settings().set(line::PdfProgram, path("bin/pdfread"));
  settings().set(line::AlwaysPdfProgram, 0);
  const bool shown = choose("Report.pdf", [&](frmSpaceBarAction &w) {
    EXPECT_EQ(w.windowTitle(), "Name and path for current file");
    EXPECT_EQ(w.txtFileName->text(), "Report.pdf");
    EXPECT_EQ(w.txtFilePath->text(), root);
    EXPECT_EQ(w.lblSuggestedProgram->text(), kFolioLens);
    EXPECT_EQ(w.lblWhichPDFProgram->text(), path("bin/pdfread"));
    EXPECT_FALSE(w.chkAlwaysUseYourPDFViewer->isChecked());
    w.chkAlwaysUseYourPDFViewer->setChecked(true);
    EXPECT_EQ(w.lblSuggestedProgram->text(), path("bin/pdfread"));
    w.cmdAccept->click();
  });
  ASSERT_TRUE(shown) << messages().join("|").toStdString();
  EXPECT_TRUE(closed);
  EXPECT_EQ(settings().number(line::AlwaysPdfProgram), 1);
  EXPECT_EQ(started, QStringList{"pdfread " + root + "/Report.pdf"});
  // The choice is asked for only while the command runs.
  EXPECT_EQ(window->ops.SelectProgramMode, 0);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messages().join("|").toStdString();
}

TEST_F(ProgramChoiceTest, AFileThatIsGoneShowsRedOnWhite) {
  start({root});
  ASSERT_TRUE(QFile::remove(root + "/Report.pdf"));
  const bool shown = choose("Report.pdf", [](frmSpaceBarAction &w) {
    EXPECT_EQ(w.txtFileName->text(), "Report.pdf");
    EXPECT_TRUE(w.txtFileName->styleSheet().contains("red"));
    EXPECT_TRUE(w.txtFilePath->styleSheet().contains("white"));
  });
  EXPECT_TRUE(shown);
  start({root});
  choose("notes.txt", [](frmSpaceBarAction &w) { EXPECT_TRUE(w.txtFileName->styleSheet().isEmpty()); });
}

TEST_F(ProgramChoiceTest, YourWordProgramStartsAndTheWindowStays) {
  start({root});
  settings().set(line::WordEditor, path("bin/wordly"));
  settings().set(line::InternalDocViewer, 0);
  const bool shown = choose("Letter.doc", [&](frmSpaceBarAction &w) {
    w.cmdWord->click();
    EXPECT_FALSE(closed);
    EXPECT_EQ(started, QStringList{"wordly " + root + "/Letter.doc"});
    w.cmdExit->click();
  });
  EXPECT_TRUE(shown) << messages().join("|").toStdString();
  EXPECT_TRUE(closed);
}

// A name wholly in double quotes is a name: the window and the program it
// starts get the file as it is named.
TEST_F(ProgramChoiceTest, ANameInQuotesReachesItsProgramWithItsQuotes) {
  writeFile("texts/\"report\"", "named with quotes");
  writeFile("texts/report", "its namesake without");
  start({root});
  settings().set(line::WordEditor, path("bin/wordly"));
  const bool shown = choose("\"report\"", [&](frmSpaceBarAction &w) {
    EXPECT_EQ(w.txtFileName->text(), "\"report\"");
    EXPECT_TRUE(w.txtFileName->styleSheet().isEmpty()) << "the file is there";
    w.cmdWord->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(shown) << messages().join("|").toStdString();
  EXPECT_EQ(started, QStringList{"wordly " + root + "/\"report\""});
}

// "File inf&o" shows the program's own file-information window, with its
// "&Update" and the starts of its own, and the choice stays open.
TEST_F(ProgramChoiceTest, FileInfoShowsTheProgramsFileInformationWindow) {
  start({root});
  QStringList texts;
  bool ownWindow = false;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    texts = Host::current().value("FileInfoTexts").toStringList();
    ownWindow = w.findChild<QPushButton *>("cmdUpdate") && w.findChild<QPushButton *>("cmdAutoView");
  });
  const bool shown = choose("notes.txt", [&](frmSpaceBarAction &w) {
    w.cmdInfo->click();
    EXPECT_FALSE(closed);
    w.cmdExit->click();
  });
  frmTxtInfo::setRunner({});
  ASSERT_TRUE(shown);
  EXPECT_TRUE(ownWindow);
  ASSERT_EQ(texts.size(), 6);
  EXPECT_EQ(texts[0], "notes.txt");
  EXPECT_EQ(texts[3], root);
}

TEST_F(ProgramChoiceTest, EditAsTextOnXhtmlOpensTheBrowserOrThePlainTextWindow) {
  start({root});
  settings().set(line::BrowserProgram, path("bin/browse"));
  settings().set(line::AskHtmlAsText, 0);
  ASSERT_TRUE(choose("page.xhtml", [](frmSpaceBarAction &w) { w.cmdEditText->click(); }));
  EXPECT_TRUE(closed);
  EXPECT_EQ(started, QStringList{"browse " + root + "/page.xhtml"});
  EXPECT_TRUE(viewed.isEmpty());
  started.clear();
  settings().set(line::AskHtmlAsText, 1);
  ASSERT_TRUE(choose("page.xhtml", [](frmSpaceBarAction &w) { w.cmdEditText->click(); }));
  EXPECT_TRUE(started.isEmpty()) << started.join("|").toStdString();
  EXPECT_EQ(viewed, QStringList{root + "/page.xhtml"}) << messages().join("|").toStdString();
}

TEST_F(ProgramChoiceTest, EditAsRichTextOnHtmlStartsTheHtmlEditorOrTheBrowser) {
  writeFile("VH_Pagewright/VH_Pagewright", "");
  writeFile("texts/page.htm", "<html></html>");
  start({root});
  settings().set(line::BrowserProgram, path("bin/browse"));
  settings().set(line::AskHtmlAsText, 0);
  ASSERT_TRUE(choose("page.htm", [](frmSpaceBarAction &w) { w.cmdEditRTF->click(); }));
  EXPECT_TRUE(closed);
  ASSERT_EQ(started.size(), 1) << messages().join("|").toStdString();
  EXPECT_TRUE(started.value(0).startsWith("VH_Pagewright")) << started.value(0).toStdString();
  EXPECT_TRUE(started.value(0).endsWith(root + "/page.htm")) << started.value(0).toStdString();
  started.clear();
  settings().set(line::AskHtmlAsText, 1);
  ASSERT_TRUE(choose("page.htm", [](frmSpaceBarAction &w) { w.cmdEditRTF->click(); }));
  EXPECT_EQ(started, QStringList{"browse " + root + "/page.htm"});
  // Any other file, ".xhtml" too (its ".HTM" is not there as such), goes to
  // the program's text window.
  started.clear();
  ASSERT_TRUE(choose("page.xhtml", [](frmSpaceBarAction &w) { w.cmdEditRTF->click(); }));
  EXPECT_TRUE(started.isEmpty());
  EXPECT_EQ(viewed, QStringList{root + "/page.xhtml"});
}

// "Edit as rich t&ext" opens the rich-text window, on a plain text too.
TEST_F(ProgramChoiceTest, EditAsRichTextOpensTheRichTextWindowOnAPlainText) {
  start({root});
  QStringList richText;
  frm_RTF_HTM::setRunner([&richText](frm_RTF_HTM &w) { richText << w.FilePath; });
  ASSERT_TRUE(choose("notes.txt", [](frmSpaceBarAction &w) { w.cmdEditRTF->click(); }));
  frm_RTF_HTM::setRunner({});
  EXPECT_TRUE(closed);
  EXPECT_EQ(richText, QStringList{root + "/notes.txt"});
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(ProgramChoiceTest, TheSuitesWordProcessorStartsOnTheFileAndTheWindowCloses) {
  writeFile("VH_Scribe/VH_Scribe", "");
  start({root});
  ASSERT_TRUE(choose("notes.txt", [](frmSpaceBarAction &w) { w.cmdScribe->click(); }));
  EXPECT_TRUE(closed);
  ASSERT_EQ(started.size(), 1) << messages().join("|").toStdString();
  EXPECT_TRUE(started.value(0).startsWith("VH_Scribe ")) << started.value(0).toStdString();
  EXPECT_TRUE(started.value(0).endsWith(root + "/notes.txt")) << started.value(0).toStdString();
}

TEST_F(ProgramChoiceTest, AChosenPdfProgramIsKeptAndSuggested) {
  start({root});
  settings().set(line::AlwaysPdfProgram, 1);
  QString title;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    title = p.windowTitle();
    p.SetTreePath(path("bin"));
    p.txtFileName->setText("pdfread");
    p.Accept();
  });
  choose("Report.pdf", [&](frmSpaceBarAction &w) {
    w.cmdGetPDFProgram->click();
    EXPECT_EQ(w.lblWhichPDFProgram->text(), path("bin/pdfread"));
    EXPECT_EQ(w.lblSuggestedProgram->text(), path("bin/pdfread"));
  });
  EXPECT_TRUE(title.contains("Get program for PDF files")) << title.toStdString();
  EXPECT_EQ(settings().text(line::PdfProgram), path("bin/pdfread"));
  // Given up, the program stays.
  frmGetFileFromTree::setRunner([](frmGetFileFromTree &p) { p.Cancel(); });
  choose("Report.pdf", [](frmSpaceBarAction &w) { w.cmdGetRTFEditor->click(); });
  EXPECT_EQ(settings().text(line::RtfEditor), QString());
}

TEST_F(ProgramChoiceTest, TheImageEditorSaysNotAvailableAndSettingsOpensTheSettingsDialog) {
  start({root});
  int settingsShown = 0;
  frmSettings::setRunner([&](frmSettings &s) {
    ++settingsShown;
    s.cmdCloseSettings->click();
  });
  choose("notes.txt", [](frmSpaceBarAction &w) {
    w.cmdImageEditor->click();
    w.cmdSettings->click();
  });
  frmSettings::setRunner({});
  EXPECT_FALSE(closed);
  EXPECT_EQ(settingsShown, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("not available")) << prompts().messages[0].text.toStdString();
}

TEST_F(ProgramChoiceTest, OpenWithStartsTheChosenProgramOnTheFile) {
  offerViewerProgram();
  start({root});
  pickFirstListedProgram();
  choose("notes.txt", [](frmSpaceBarAction &w) { w.cmdOpenWith->click(); });
  EXPECT_EQ(started, QStringList{"viewer " + root + "/notes.txt"});
}

// "&Open file with ..." of the main window: the file the chosen program
// starts on is recorded in the recent files and its folder noted as
// visited; a cancelled choice records nothing.
TEST_F(ProgramChoiceTest, OpenFileWithFromTheMenuRecordsTheFileAndItsFolder) {
  offerViewerProgram();
  start({root});
  window->TodaysFolders.clear();  // the start folder was noted at the start
  window->selectNames({"notes.txt"});
  frmOpenFileWith::setRunner([](frmOpenFileWith &o) { o.reject(); });
  run("&Open file with ...    ( Alt-Backspace )");
  EXPECT_TRUE(started.isEmpty());
  EXPECT_FALSE(window->recentFiles.RecentPaths.contains(root + "/notes.txt"));
  EXPECT_FALSE(window->TodaysFolders.contains(root));
  pickFirstListedProgram();
  run("&Open file with ...    ( Alt-Backspace )");
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(started, QStringList{"viewer " + root + "/notes.txt"});
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(root + "/notes.txt"));
  EXPECT_TRUE(window->TodaysFolders.contains(root));
}

// With "Store each loaded file in log" on, a file started through "&Open
// file with ..." is entered in the log of loaded files as well.
TEST_F(ProgramChoiceTest, OpenFileWithFromTheMenuEntersTheFileInTheLogOfLoadedFiles) {
  offerViewerProgram();
  writeFile("access.log", "");
  ShelverSettings s;
  s.set(line::LogOnlyUpdate, 1);
  s.set(line::AccessLogFile, path("access.log"));
  s.set(line::LogLoadedFiles, 1);
  start({root}, s.serialize());
  ASSERT_EQ(window->accessLog.count, 0);
  window->selectNames({"notes.txt"});
  pickFirstListedProgram();
  run("&Open file with ...    ( Alt-Backspace )");
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(started, QStringList{"viewer " + root + "/notes.txt"});
  ASSERT_EQ(window->accessLog.entries.size(), 1) << window->accessLog.entries.join("|").toStdString();
  EXPECT_TRUE(window->accessLog.entries[0].startsWith(root + "/notes.txt | "));
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(root + "/notes.txt"));
}

// The list's keys for the selected file: Ctrl+Backspace offers the
// program choice as "&Select custom program" does; Space views, which for
// a Word file with "Use internal viewer for DOC(X) files" is the internal
// viewer, never Word's question.
TEST_F(ProgramChoiceTest, CtrlBackspaceInTheListOffersTheProgramChoiceForTheSelectedFile) {
  start({root});
  window->selectNames({"Report.pdf"});
  window->dirListView->setFocus();
  QString offered;
  frmSpaceBarAction::setRunner([&](frmSpaceBarAction &w) {
    offered = w.txtFileName->text();
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_Backspace, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(offered, "Report.pdf");
  EXPECT_TRUE(started.isEmpty()) << started.join("|").toStdString();
  EXPECT_EQ(window->ops.SelectProgramMode, 0);
  EXPECT_EQ(window->txtFullPath->text(), root) << "Ctrl+Backspace is not Backspace's way up";
}

TEST_F(ProgramChoiceTest, SpaceViewsAWordFileInTheInternalViewerWhenThatIsTheSetting) {
  start({root});
  settings().set(line::InternalDocViewer, 1);
  window->selectNames({"Letter.doc"});
  window->dirListView->setFocus();
  bool offered = false;
  frmSpaceBarAction::setRunner([&](frmSpaceBarAction &w) {
    offered = true;
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_FALSE(offered);
  EXPECT_EQ(viewed, QStringList{root + "/Letter.doc"});
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

TEST(ProgramChoiceListTest, AcceptGivesTheProgramNameAndTheSeparatorIsNotTaken) {
  Host &h = Host::current();
  h.setValue("ChosenProgramIndex", 0);
  h.setValue("ChosenProgramName", QString());
  {
    frmProgramChoice w;
    ASSERT_EQ(w.List1->count(), 9);
    EXPECT_EQ(w.List1->item(4)->text(), QString(12, QChar(0x2014)));
    w.List1->setCurrentRow(4);
    w.cmdAccept->click();
    EXPECT_TRUE(h.value("ChosenProgramName").toString().isEmpty());
    w.List1->setCurrentRow(5);
    QTest::keyClick(w.List1, Qt::Key_Return);
    EXPECT_EQ(h.value("ChosenProgramName").toString(), "VH_Scribe.exe");
  }
  // The row is kept for the next opening; Cancel leaves the name alone.
  h.setValue("ChosenProgramName", QString("kept"));
  frmProgramChoice again;
  EXPECT_EQ(again.List1->currentRow(), 5);
  again.cmdCancel->click();
  EXPECT_EQ(h.value("ChosenProgramName").toString(), "kept");
}

}  // namespace
}  // namespace vh::shelver
