// What a new user meets: the shipped settings and files, a start file that
// is missing or is no text, the page defaults, the first window, Save all
// with a failing save, a settings file that cannot be read whole, and the
// secondary text window's "&Edit file".

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/text_windows/clock_window.h"
#include "common/core/saved_files_report.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/drawn_contrast.h"
#include "common/testing/shipped_settings_layer.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/annotations/anchors_window.h"
#include "word_processor/annotations/comments_window.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_settings.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/text_stores/small_strings.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

const QString kShippedFolder = QStringLiteral(VH_SUITE_DIR "/VH_Scribe");

QString firstStartMessages(const QList<MessageRequest> &messages) {
  QString all;
  for (const MessageRequest &m : messages) all += m.text + QStringLiteral("\n---\n");
  return all;
}

class ScribeFirstStartTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmShowText::setRunner({});
    text_viewer::frmShowText::setRunner({});
    frmAnchorTargot::setRunner({});
    frmSymbolTables::setRunner({});
    frmSmallStrings::setRunner({});
    frm_RTF_HTM::setRunner({});
    frmSavedAlteredFiles::setRunner({});
    ScribeTest::TearDown();
  }
  // The settings file of the test's program folder with the given lines.
  void writeSettings(const QList<std::pair<int, QString>> &values) {
    ScribeSettings s(folder());
    for (const auto &[line, value] : values) s.set(line, value);
    ASSERT_TRUE(s.write(path(kSettingsFileName)));
  }
  // Ctrl+9 in the box or the table.
  static void ctrl9(QWidget *target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_9, Qt::ControlModifier);
    QCoreApplication::sendEvent(target, &press);
    // The application takes its modifier state from key presses only: a
    // press without modifiers (of no key) lets go of Ctrl for later tests.
    QKeyEvent settle(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &settle);
  }
  void copyShipped(const QString &name) {
    QFile::remove(path(name));
    ASSERT_TRUE(QFile::copy(QDir(kShippedFolder).filePath(name), path(name))) << name.toStdString();
  }
};

TEST_F(ScribeFirstStartTest, TheShippedSettingsFileIsReadWithoutAWordAndNamesTheProgramsOwnFiles) {
  ASSERT_TRUE(QFileInfo::exists(QDir(kShippedFolder).filePath(kSettingsFileName)))
      << "the build lays the settings file beside the program";
  // Laid afresh: the file beside the built program is that user's own once
  // the program has run from the build tree and saved its settings.
  QFile::remove(path(kSettingsFileName));
  ASSERT_TRUE(vh::test::layShippedSettings(QStringLiteral("VH_Scribe"), folder()));
  QFile file(path(kSettingsFileName));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(bytes.count("\r\n"), kSettingsLines);
  // Nothing of the build tree: an installation may lie anywhere.
  EXPECT_FALSE(bytes.contains(QDir(VH_SUITE_DIR).absolutePath().toUtf8()));
  EXPECT_FALSE(bytes.contains(VH_PROJECT_DIR));
  EXPECT_FALSE(bytes.contains(QFile::encodeName(folder())));
  EXPECT_TRUE(bytes.contains("\r\nUnicode_Tables.rtf\r\n"));
  ResetGlobal(folder());
  G().frame = main.get();
  G().IsForeground = [] { return true; };
  bindScribeSettings(*host);
  prompts().clear();
  main->startUp(QString());
  EXPECT_TRUE(prompts().messages.isEmpty()) << firstStartMessages(prompts().messages).toStdString();
  EXPECT_EQ(G().settings.text(line::SymbolTablePath), path(QStringLiteral("Unicode_Tables.rtf")));
  EXPECT_EQ(G().settings.text(576), path(QStringLiteral("OpenFilePrograms.lst")));
}

TEST_F(ScribeFirstStartTest, ASettingsFileThatCannotBeReadWholeIsNotWrittenOverAtExit) {
  // The kernel refuses to read this file even to root.
  const QString unreadable = QStringLiteral("/proc/sys/vm/drop_caches");
  {
    QFile probe(unreadable);
    ASSERT_TRUE(QFileInfo(unreadable).isFile());
    ASSERT_FALSE(probe.open(QIODevice::ReadOnly));
  }
  const QString settings = path(kSettingsFileName);
  ASSERT_TRUE(QFile::link(unreadable, settings));
  prompts().clear();
  start();
  ASSERT_EQ(prompts().messages.size(), 1) << firstStartMessages(prompts().messages).toStdString();
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The settings file cannot be read")));
  EXPECT_TRUE(prompts().messages[0].text.endsWith(QStringLiteral("the settings of this session are not saved.")));
  EXPECT_EQ(G().settings.number(line::DefaultTabWidth), 567);
  prompts().clear();
  EXPECT_TRUE(main->close());
  // Not even tried: no failed save is reported, the link is as it was.
  EXPECT_TRUE(prompts().messages.isEmpty()) << firstStartMessages(prompts().messages).toStdString();
  EXPECT_EQ(QFileInfo(settings).symLinkTarget(), unreadable);
}

// A pipe or a folder where the settings file belongs is there, not
// missing: the start says it cannot be read, and the exit writes nothing
// in its place (a pipe would even swallow the write).
TEST_F(ScribeFirstStartTest, APipeOrAFolderAtTheSettingsFilesNameIsSaidAndLeftAsItIs) {
  const QString settings = path(kSettingsFileName);
  for (const bool pipe : {true, false}) {
    if (pipe) ASSERT_EQ(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
    else ASSERT_TRUE(QDir().mkpath(settings));
    prompts().clear();
    start();
    ASSERT_EQ(prompts().messages.size(), 1) << firstStartMessages(prompts().messages).toStdString();
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The settings file cannot be read")));
    EXPECT_TRUE(prompts().messages[0].text.endsWith(QStringLiteral("the settings of this session are not saved.")));
    prompts().clear();
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(prompts().messages.isEmpty()) << firstStartMessages(prompts().messages).toStdString();
    const QFileInfo after(settings);
    EXPECT_TRUE(after.exists());
    EXPECT_FALSE(after.isFile());
    if (pipe) ASSERT_TRUE(QFile::remove(settings));
    else ASSERT_TRUE(QDir(settings).removeRecursively());
    // A fresh main window for the next case, as the fixture makes one.
    G().RedundantCopy = 1;
    main.reset();
    Host::install(nullptr);
    host.reset();
    main = std::make_unique<ScribeMainWindow>();
    host = std::make_unique<ScribeHost>(main.get());
    Host::install(host.get());
  }
}

TEST_F(ScribeFirstStartTest, ASettingsFileLargerThanAnyTheProgramWritesKeepsItsTail) {
  // A first line longer than the reader takes: the rest of the file, and
  // every later line in it, would be lost by a write.
  QByteArray big(PositionalSettings::kMaxFileBytes + 100, 'x');
  big += "\r\n1\r\n2\r\n";
  writeFile(kSettingsFileName, big);
  prompts().clear();
  start();
  ASSERT_EQ(prompts().messages.size(), 1) << firstStartMessages(prompts().messages).toStdString();
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The settings file is larger than any")));
  EXPECT_TRUE(prompts().messages[0].text.endsWith(QStringLiteral("the settings of this session are not saved.")));
  prompts().clear();
  EXPECT_TRUE(main->close());
  EXPECT_TRUE(prompts().messages.isEmpty()) << firstStartMessages(prompts().messages).toStdString();
  EXPECT_EQ(readFile(kSettingsFileName), big);
}

TEST_F(ScribeFirstStartTest, AStartFileThatDoesNotExistIsNamed) {
  const QString missing = path(QStringLiteral("never written.rtf"));
  start(missing);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, cannotLocateText(missing, CannotLocateForm::Brief));
  EXPECT_FALSE(QFileInfo::exists(missing));
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(ScribeFirstStartTest, AFileThatIsNotWhatItsNameSaysIsRefusedAndNeverWritten) {
  const QByteArray binary("PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0word/document.xml\0\xff\xfe", 36);
  for (const char *name : {"letter.rtf", "notes.txt", "page.html"}) {
    SCOPED_TRACE(name);
    const QString file = writeFile(QString::fromLatin1(name), binary);
    prompts().clear();
    if (!main->isVisible() && G().frame == nullptr) start(file);
    else LoadTextFiles(file);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, notWhatItsNameSaysText(file));
    EXPECT_EQ(openWindows(), 0);
    EXPECT_EQ(readFile(QString::fromLatin1(name)), binary);
  }
  // Handed over by a second copy, it is refused the same way.
  const QString handed = writeFile(QStringLiteral("handed.rtf"), binary);
  prompts().clear();
  EXPECT_TRUE(main->txtCommand_Change(handed));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, notWhatItsNameSaysText(handed));
  EXPECT_EQ(openWindows(), 0);
  for (const QString &entry : G().recent.entries)
    EXPECT_FALSE(entry.contains(QStringLiteral("letter.rtf")) || entry.contains(QStringLiteral("handed.rtf")));
}

TEST_F(ScribeFirstStartTest, PageDefaultsOfTheSettingsAreRoundedToTwipsAndTakeTheHeaderDistance) {
  // The header distance of the running header is the one texts take; the
  // page dialog's stored default gap is only that dialog's.
  writeSettings({{line::Centimetres, QStringLiteral("1")},
                 {line::DefaultMarginLeft, QStringLiteral("2.5")},
                 {line::DefaultMarginTop, QStringLiteral("1.5")},
                 {line::DefaultPaperWidth, QStringLiteral("21")},
                 {line::HeaderDistance, QStringLiteral("1.25")},
                 {line::DefaultHeaderGap, QStringLiteral("3")}});
  start(writeFile(QStringLiteral("plain.txt"), "text\r\n"));
  ASSERT_NE(active(), nullptr);
  TextControl *loaded = active()->TXTextControl1;
  EXPECT_EQ(loaded->pageMarginL(), 1418);  // 2.5 x 567 = 1417.5
  EXPECT_EQ(loaded->pageMarginT(), 850);   // 850.5, a half to the even neighbour
  EXPECT_EQ(loaded->pageWidth(), 11907);
  EXPECT_EQ(loaded->headerFooterPosition(1), 709);  // 708.75
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
  TextControl *fresh = active()->TXTextControl1;
  ASSERT_NE(fresh, loaded);
  EXPECT_EQ(fresh->pageMarginL(), 1418);
  EXPECT_EQ(fresh->pageWidth(), 11907);
  EXPECT_EQ(fresh->headerFooterPosition(1), 709);
}

TEST_F(ScribeFirstStartTest, TheFirstTextFillsTheWorkspaceWithTheProgramsIcon) {
  start(writeFile(QStringLiteral("first.txt"), "one\r\n"));
  main->resize(1200, 800);
  main->show();
  QApplication::processEvents();
  DocumentWindow *w = active();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->subWindow());
  EXPECT_TRUE(w->subWindow()->isMaximized());
  EXPECT_GE(w->subWindow()->width(), main->mdiArea->viewport()->width() - 2);
  EXPECT_FALSE(w->subWindow()->windowIcon().isNull());
  EXPECT_EQ(w->subWindow()->windowIcon().cacheKey(), main->windowIcon().cacheKey());
  LoadTextFiles(writeFile(QStringLiteral("second.txt"), "two\r\n"));
  ASSERT_NE(active(), w);
  EXPECT_EQ(active()->subWindow()->windowIcon().cacheKey(), main->windowIcon().cacheKey());
}

TEST_F(ScribeFirstStartTest, SaveAllListsAFailedSaveAsNotSaved) {
  const QString kept = writeFile(QStringLiteral("kept.txt"), "kept\r\n");
  const QString saved = writeFile(QStringLiteral("saved.txt"), "old\r\n");
  const QString lost = writeFile(QStringLiteral("blocked.txt"), "old\r\n");
  start(kept);
  for (const QString &file : {saved, lost}) {
    LoadTextFiles(file);
    active()->TXTextControl1->setSelStart(0);
    active()->TXTextControl1->setSelText(QStringLiteral("new "));
  }
  // A folder now stands where the file should be written.
  ASSERT_TRUE(QFile::remove(lost));
  ASSERT_TRUE(QDir().mkpath(lost));
  QStringList savedNames, unaltered, failed, failedReasons;
  bool failedShown = false;
  double savedRowContrast = 0;
  QString clipped, chosenPath, chosenAfter;
  frmSavedAlteredFiles::setRunner([&](frmSavedAlteredFiles &report) {
    for (int i = 0; i < report.ListView1->topLevelItemCount(); ++i) savedNames << report.ListView1->topLevelItem(i)->text(0);
    for (int i = 0; i < report.ListView2->topLevelItemCount(); ++i) unaltered << report.ListView2->topLevelItem(i)->text(0);
    for (int i = 0; i < report.lstNotSaved->topLevelItemCount(); ++i) {
      failed << report.lstNotSaved->topLevelItem(i)->text(0);
      failedReasons << report.lstNotSaved->topLevelItem(i)->text(2);
    }
    report.show();
    QApplication::processEvents();
    failedShown = report.lstNotSaved->isVisible();
    // The current row, the saved text, can be read.
    if (report.ListView1->currentItem() == report.ListView1->topLevelItem(0))
      savedRowContrast = vh::test::drawnRowContrast(report.ListView1, report.ListView1->model()->index(0, 0));
    report.mnuClip->trigger();
    clipped = QApplication::clipboard()->text();
    // A row chosen among the texts not saved is the one "View" and "File
    // info" then take.
    report.lstNotSaved->setFocus();
    report.lstNotSaved->setCurrentItem(report.lstNotSaved->topLevelItem(0));
    chosenPath = report.selectedPath();
    report.ListView2->setFocus();
    report.ListView2->setCurrentItem(report.ListView2->topLevelItem(0));
    chosenAfter = report.selectedPath();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_SaveAll")));
  EXPECT_TRUE(firstStartMessages(prompts().messages).contains(QStringLiteral("Error saving file:")));
  EXPECT_EQ(savedNames, QStringList{QStringLiteral("saved.txt")});
  EXPECT_EQ(unaltered, QStringList{QStringLiteral("kept.txt")});
  EXPECT_EQ(failed, QStringList{QStringLiteral("blocked.txt")});
  EXPECT_EQ(chosenPath, lost);
  EXPECT_EQ(chosenAfter, kept);
  ASSERT_EQ(failedReasons.size(), 1);
  EXPECT_FALSE(failedReasons[0].isEmpty());
  EXPECT_TRUE(failedShown);
  EXPECT_GE(savedRowContrast, 3.0);
  EXPECT_TRUE(clipped.contains(QStringLiteral("Altered files that could not be saved:\r\n\r\n") +
                               QDir::toNativeSeparators(lost)));
  EXPECT_EQ(G().DocumentSlots[SlotHoldingFile(lost) - 1].Altered, -1);
}

TEST_F(ScribeFirstStartTest, EditFileInTheSecondaryTextWindowOpensTheFileAsADocument) {
  start();
  const QString file = writeFile(QStringLiteral("shown.txt"), "shown text\r\n");
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &w) { w.mnuEditFile->trigger(); });
  Host::current().setValue(QStringLiteral("TextWindowMode"), 0);
  Host::current().setValue(QStringLiteral("TextWindowFile"), file);
  Host::current().showTextWindow();  // as the recent files, topical list and open-with windows show a file
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), file);
  EXPECT_EQ(G().OpenRequestState, 0);
  EXPECT_EQ(Host::current().value(QStringLiteral("EditFileRequest")).toInt(), 0);
}

TEST_F(ScribeFirstStartTest, TheAnchorsHelpIsShippedAndShownFromTheWindow) {
  copyShipped(QStringLiteral("VH_AnchorsAndTargets.rtf"));
  start(writeFile(QStringLiteral("a.txt"), "text\r\n"));
  QString shown;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &w) {
    w.show();
    QApplication::processEvents();
    shown = w.TXTextControl1->editor()->toPlainText();
    w.close();
  });
  frmAnchorTargot::setRunner([](frmAnchorTargot &w) {
    QAction *help = w.findChild<QAction *>(QStringLiteral("mnuHelp"));
    ASSERT_TRUE(help);
    help->trigger();
    w.close();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_AnchorTarget")));
  EXPECT_TRUE(prompts().messages.isEmpty()) << firstStartMessages(prompts().messages).toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("AX-S1-3")));
  EXPECT_TRUE(shown.contains(QStringLiteral("Delete checked items")));
}

TEST_F(ScribeFirstStartTest, TheCommentsHelpIsShippedAndShownFromTheCommentsWindow) {
  copyShipped(QStringLiteral("VH_CommentsHelp.rtf"));
  start(writeFile(QStringLiteral("c.rtf"), "{\\rtf1\\ansi A {\\*\\atrfstart 1}word{\\*\\atrfend 1}{\\*\\atnauthor Ann}"
                                           "\\chatn {\\*\\annotation{\\*\\atnref 1}\\pard Note} here.}"));
  QString shown;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &w) {
    w.show();
    QApplication::processEvents();
    shown = w.TXTextControl1->editor()->toPlainText();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  QPointer<frmCommentInline> comments = frmCommentInline::current();
  ASSERT_TRUE(comments);
  QAction *help = comments->findChild<QAction *>(QStringLiteral("mnuHelpComments"));
  ASSERT_TRUE(help);
  prompts().clear();
  help->trigger();
  text_viewer::frmShowText::setRunner({});
  EXPECT_TRUE(prompts().messages.isEmpty()) << firstStartMessages(prompts().messages).toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Write back to text")));
  EXPECT_TRUE(shown.contains(QStringLiteral("Alt+Shift+C")));
  comments->close();
}

TEST_F(ScribeFirstStartTest, TheSymbolTablesOpenOnTheShippedTablesAndCtrl9ReturnsToTheTable) {
  copyShipped(QStringLiteral("Unicode_Tables.rtf"));
  start(writeFile(QStringLiteral("a.txt"), "text\r\n"));
  G().settings.set(line::SymbolTablePath, path(QStringLiteral("Unicode_Tables.rtf")));
  int smallStrings = 0;
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    ++smallStrings;
    w.close();
  });
  frmSymbolTables::setRunner([&](frmSymbolTables &d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Unicode_Tables.rtf"));
    const QString table = d.ThisTextCtrl->text();
    EXPECT_TRUE(table.contains(QChar(0x0283)));  // esh, of the consonants
    EXPECT_TRUE(table.contains(QChar(0x03B8)));  // theta
    d.txtBoxPhonetic->editor()->setFocus();
    ctrl9(d.txtBoxPhonetic->editor());
    EXPECT_EQ(smallStrings, 1);
    EXPECT_EQ(d.focusWidget(), d.ThisTextCtrl->editor());
    ctrl9(d.ThisTextCtrl->editor());
    EXPECT_EQ(smallStrings, 2);
    EXPECT_EQ(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
    d.close();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_FromSymbolTables")));
  EXPECT_FALSE(firstStartMessages(prompts().messages).contains(QStringLiteral("not available")));
}

TEST_F(ScribeFirstStartTest, MissingSymbolTablesAreNamedRatherThanShownEmpty) {
  start(writeFile(QStringLiteral("a.txt"), "text\r\n"));
  const QString missing = path(QStringLiteral("Unicode_Tables.rtf"));
  G().settings.set(line::SymbolTablePath, missing);
  frmSymbolTables::setRunner([](frmSymbolTables &d) { d.close(); });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_FromSymbolTables")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, cannotLocateText(missing, CannotLocateForm::Brief));
}

TEST_F(ScribeFirstStartTest, SmallExplorerLooksForItsProgramAndNamesItWhereItIsMissing) {
  start(writeFile(QStringLiteral("a.txt"), "text\r\n"));
  frmSmallStrings::setRunner([this](frmSmallStrings &w) {
    QAction *explorer = w.findChild<QAction *>(QStringLiteral("mnuSmallExplorer"));
    ASSERT_TRUE(explorer);
    EXPECT_EQ(explorer->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F1")));
    prompts().clear();
    explorer->trigger();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSmallStrings")));
  const QString said = firstStartMessages(prompts().messages);
  EXPECT_FALSE(said.contains(QStringLiteral("not available"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("SmallExplorer"))) << said.toStdString();
  // The overwrite prompt's button and menu item go the same way.
  frmAskOverwrite prompt(writeFile(QStringLiteral("old.txt"), "old\r\n"));
  prompts().clear();
  prompt.cmdScanner->click();
  EXPECT_TRUE(firstStartMessages(prompts().messages).contains(QStringLiteral("SmallExplorer")));
  QAction *menu = prompt.findChild<QAction *>(QStringLiteral("mnuScanner"));
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->text(), QStringLiteral("&Small Explorer"));
  // Its timer shows the clock window, not the not-available text.
  int clocks = 0;
  frmShowTimer::setRunner([&clocks](frmShowTimer &) { ++clocks; });
  prompts().clear();
  prompt.cmdTimer->click();
  frmShowTimer::setRunner(nullptr);
  EXPECT_EQ(clocks, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::scribe
