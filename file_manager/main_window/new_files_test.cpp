// "Create new file" (Ctrl+Shift+N), "Load file tem&plate" (Alt+F8) and the
// file-type bar's custom template, each from the program's own entry.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QStandardPaths>

#include "common/file_dialogs/name_entry_windows.h"
#include "common/platform/documents/text_document_io.h"
#include "common/file_dialogs/templates_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class NewFilesTest : public ShelverFixture {};

TEST_F(NewFilesTest, CtrlShiftNMakesTheFileInTheListedFolderAndSelectsIt) {
  start({root});
  int shown = 0;
  frmCreateNewFile::setRunner([&](frmCreateNewFile &w) {
    ++shown;
    // A name that leaves the folder is refused.
    w.txtNewFile->setText("../outside");
    w.optPlainText->setChecked(true);
    EXPECT_FALSE(w.Proceed());
    w.txtNewFile->setText("notes");
    EXPECT_TRUE(w.Proceed());
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  frmCreateNewFile::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(QFileInfo::exists(root + "/../outside.txt"));
  QFile made(root + "/notes.txt");
  ASSERT_TRUE(made.open(QIODevice::ReadOnly));
  EXPECT_EQ(made.readAll(), QByteArray("\r\n\r\n"));
  EXPECT_EQ(window->selectedNames(), QStringList{"notes.txt"});
  EXPECT_TRUE(window->TodaysFolders.contains(window->txtFullPath->text()));
}

TEST_F(NewFilesTest, CtrlShiftNFollowsTheFileManagersNamingRulesAndKeepsTheKind) {
  start({root});
  struct Case {
    const char *typed;
    const char *ticked;
    const char *made;
    int kind;
  };
  // The ending typed as the program knows it stands; any other is cut.
  const Case cases[] = {{"Report.TXT", "optRTFText", "Report.rtf", 5},
                        {"Plan", "optWordXFile", "Plan.docx", 13},
                        {"my.notes", "optPlainText", "my.txt", 1},
                        {"Draft.txt", "optRTFText", "Draft.txt", 1},
                        {"page.htm", "optPlainText", "page.htm", 4}};
  int previousKind = 0;
  for (const Case &c : cases) {
    int keptAtLoad = 0;
    frmCreateNewFile::setRunner([&](frmCreateNewFile &w) {
      keptAtLoad = w.optPlainText->isChecked() ? 1 : w.optRTFText->isChecked() ? 5 : w.optWordXFile->isChecked() ? 13 : 0;
      w.txtNewFile->setText(c.typed);
      w.findChild<QRadioButton *>(c.ticked)->setChecked(true);
      EXPECT_TRUE(w.Proceed()) << c.typed;
    });
    window->dirListView->setFocus();
    QTest::keyClick(window->dirListView, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(root + "/" + c.made)) << c.typed;
    EXPECT_EQ(window->settings.number(284), c.kind) << c.typed;
    // The window opens on the kind of the file made before.
    if (previousKind) {
      EXPECT_EQ(keptAtLoad, previousKind) << c.typed;
    }
    previousKind = c.kind;
  }
  // An empty name and a name in use: the file manager's words, nothing written.
  frmCreateNewFile::setRunner([&](frmCreateNewFile &w) {
    w.txtNewFile->setText("  ");
    EXPECT_FALSE(w.Proceed());
    w.txtNewFile->setText("Plan.docx");
    EXPECT_FALSE(w.Proceed());
    EXPECT_EQ(w.optHTMLFile->text(), "HTML internet file");
  });
  prompts().messages.clear();
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  frmCreateNewFile::setRunner({});
  EXPECT_EQ(messages(), (QStringList{"Enter file name.",
                                     "A file with this name exists in the current directory!\t\r\n\r\nPlan.docx\r\n"}));
}

TEST_F(NewFilesTest, CtrlShiftNNeverReplacesAFileMadeUnderItsNameWhileItWasBeingMade) {
  const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  ASSERT_FALSE(office.isEmpty()) << "LibreOffice makes the Word files";
  start({root});
  // Another program makes Plan.docx while the new file's conversion runs.
  setOfficeProgramLookup([&] {
    if (!QFileInfo::exists(root + "/Plan.docx")) writeFile("texts/Plan.docx", "the other program's file");
    return office;
  });
  bool made = true;
  frmCreateNewFile::setRunner([&](frmCreateNewFile &w) {
    w.txtNewFile->setText("Plan");
    w.optWordXFile->setChecked(true);
    made = w.Proceed();
  });
  prompts().messages.clear();
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  frmCreateNewFile::setRunner({});
  setOfficeProgramLookup(nullptr);
  EXPECT_FALSE(made);
  EXPECT_EQ(readFile("texts/Plan.docx"), "the other program's file");
  EXPECT_EQ(messages(), QStringList{"A file with this name exists in the current directory!\t\r\n\r\nPlan.docx\r\n"});
  // Nothing of the file that was being made is left beside it.
  EXPECT_EQ(QDir(root).entryList({QStringLiteral("*.docx")}, QDir::Files | QDir::Hidden), QStringList{"Plan.docx"});
}

TEST_F(NewFilesTest, TheCustomTemplateButtonListsThePatternChosen) {
  start({root});
  frmCustomTemplate::setRunner([&](frmCustomTemplate &w) {
    EXPECT_EQ(w.txtCustomTemplate->text(), window->txtSearchSpec->currentText());
    w.txtCustomTemplate->setText("*.rtf");
    w.Proceed();
  });
  window->toolButton("cmdCustomTemplate")->click();
  QApplication::processEvents();
  frmCustomTemplate::setRunner({});
  EXPECT_EQ(window->txtSearchSpec->currentText(), "*.rtf");
  EXPECT_EQ(names(), QStringList{"Jan3.rtf"});
}

TEST_F(NewFilesTest, TheCustomTemplatesGroupBoxesRebuildThePatternAndAreKept) {
  start({root});
  window->settings.set(line::FileTypeBar, 1);
  window->txtSearchSpec->setCurrentText("*.*");
  QString afterPdf, afterClear;
  int groups = 0;
  frmCustomTemplate::setRunner([&](frmCustomTemplate &w) {
    groups = int(w.groupBoxes.size());
    ASSERT_EQ(groups, 7);
    w.findChild<QCheckBox *>("chkGroup1")->click();  // "PDF files"
    afterPdf = w.txtCustomTemplate->text();
    EXPECT_EQ(window->settings.number(491), 1);
    w.findChild<QCheckBox *>("chkGroup2")->click();  // "Text files"
    w.cmdClear->click();
    afterClear = w.txtCustomTemplate->text();
    EXPECT_EQ(window->settings.number(491), 0);
    EXPECT_EQ(window->settings.number(490), 0);
    w.findChild<QCheckBox *>("chkGroup2")->click();
    w.Proceed();
  });
  window->toolButton("cmdCustomTemplate")->click();
  QApplication::processEvents();
  frmCustomTemplate::setRunner({});
  EXPECT_EQ(afterPdf, "*.pdf");
  EXPECT_TRUE(afterClear.isEmpty());
  EXPECT_EQ(window->txtSearchSpec->currentText(), "*.rtf;*.txt;*.lst;*.asc");
  EXPECT_EQ(window->settings.number(490), 1) << "the ticked group is kept";
  // "All files" lists everything and unticks every group of the template,
  // so that the template builds no group back in the next time.
  for (const int groupLine : {488, 489, 491, 493, 494, 495}) window->settings.set(groupLine, 1);
  window->toolButton("cmdShowAllFiles")->click();
  QApplication::processEvents();
  EXPECT_EQ(window->txtSearchSpec->currentText(), "*.*");
  EXPECT_EQ(names().size(), 6);
  for (const int groupLine : {488, 489, 490, 491, 493, 494, 495})
    EXPECT_EQ(window->settings.number(groupLine), 0) << groupLine;
  EXPECT_EQ(window->settings.number(line::FileTypeBar), 1) << "the bar's own line is no group";
}

TEST_F(NewFilesTest, CtrlNOpensANewTextAndTheListShowsWhatWasSavedWhenTheEditorCloses) {
  start({root});
  QTest::keyClick(window->dirListView, Qt::Key_N, Qt::ControlModifier);
  QApplication::processEvents();
  frm_RTF_HTM *editor = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *e = dynamic_cast<frm_RTF_HTM *>(w); e && e->isVisible()) editor = e;
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->FilePath, "Untitled.rtf");
  // A file saved into the listed folder meanwhile (as the editor's "Save
  // as" does) is in the list once the editor has closed, not before.
  writeFile("texts/Saved.rtf", "{\\rtf1 saved}");
  EXPECT_FALSE(names().contains("Saved.rtf"));
  editor->ThisTextCtrl->setModified(false);
  editor->close();
  QApplication::processEvents();
  EXPECT_TRUE(names().contains("Saved.rtf")) << names().join(' ').toStdString();
  EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
  // A second new text while one is open is refused.
  run("&New file via edit");
  int open = 0;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (dynamic_cast<frm_RTF_HTM *>(w) && w->isVisible()) ++open;
  EXPECT_EQ(open, 1);
  run("&New file via edit");
  EXPECT_EQ(messages(), QStringList{"Close the internal editor to start a new file."});
}

TEST_F(NewFilesTest, AltF8OpensTheChosenTemplateByItsTypeAndAMissingOneIsTold) {
  start({root});
  QString chosen = root + "/Jan1.txt";
  frmTemplates::setRunner([&](frmTemplates &) { Host::current().setValue("ChosenTemplatePath", chosen); });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_F8, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(viewed, QStringList{root + "/Jan1.txt"});
  chosen = root + "/gone.txt";
  prompts().messages.clear();
  run("Load file tem&plate    ( Alt-F8 )");
  frmTemplates::setRunner({});
  // (The template window says first that its own list is missing here.)
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot locate the following program/file:"));
  EXPECT_TRUE(prompts().messages.last().text.contains("gone.txt"));
  EXPECT_EQ(viewed.size(), 1) << viewed.join("|").toStdString();
}

TEST_F(NewFilesTest, AltF8ReadsATemplateListSavedAsUtf16ByItsCharacters) {
  start({root});
  const QString umlaut = root + QStringLiteral("/Brief M\u00fcller.txt"), cyrillic = root + QStringLiteral("/\u041e\u0442\u0447\u0451\u0442.txt");
  writeFile(QStringLiteral("texts/Brief M\u00fcller.txt"), "Sehr geehrte\r\n");
  writeFile(QStringLiteral("texts/\u041e\u0442\u0447\u0451\u0442.txt"), "x\r\n");
  const QString text = QStringLiteral(";\r\nBrief an M\u00fcller\r\n") + umlaut + QStringLiteral("\r\n;\r\n\u041e\u0442\u0447\u0451\u0442\r\n") +
                       cyrillic + QStringLiteral("\r\n;\r\n");
  QByteArray bytes("\xff\xfe", 2);
  for (const QChar c : text) bytes += QByteArray(reinterpret_cast<const char *>(&c), 2);
  writeFile("Templates.lst", bytes);
  window->settings.set(50, path("Templates.lst"));
  QStringList descriptions, paths;
  frmTemplates::setRunner([&](frmTemplates &w) {
    for (const TemplateEntry &e : w.entries) descriptions << e.description, paths << e.path;
    w.lstDescription->setCurrentRow(1);
    w.Choose(0);
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_F8, Qt::AltModifier);
  QApplication::processEvents();
  frmTemplates::setRunner({});
  EXPECT_EQ(descriptions, QStringList({QStringLiteral("Brief an M\u00fcller"), QStringLiteral("\u041e\u0442\u0447\u0451\u0442")}));
  EXPECT_EQ(paths, QStringList({umlaut, cyrillic}));
  EXPECT_EQ(viewed, QStringList{cyrillic});
  EXPECT_EQ(readFile("Templates.lst"), bytes);
}

}  // namespace
}  // namespace vh::shelver
