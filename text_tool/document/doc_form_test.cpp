// The text tool through its windows: started with texts, opened from the
// File menu, edited, saved, backed up and closed with the saving question.

#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QTextDocument>
#include <QProgressBar>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "common/core/dispatcher.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/program_start.h"
#include "common/text_windows/interrupt_notice.h"
#include "text_tool/document/find_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/frame/workbench_lists.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench::test {
namespace {

const QByteArray kRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Rich {\\b bold} text.\\par}";

TEST_F(WorkbenchTest, StartsWithAFileInAMaximisedWindow) {
  const QString file = writeFile("texts/a b.txt", "First line\r\nSecond line\r\n");
  start({QStringLiteral("\"") + file + QStringLiteral("\"")});
  ASSERT_EQ(openTexts(), 1);
  mdiDocForm *w = active();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), file);
  EXPECT_EQ(w->Tag, 1);
  EXPECT_EQ(w->rtfRichTextBox1->text(), QStringLiteral("First line\r\nSecond line\r\n"));
  EXPECT_FALSE(w->rtfRichTextBox1->dataChanged());
  EXPECT_TRUE(frame->subWindowOf(w)->isMaximized());
  EXPECT_EQ(QDir::currentPath(), path("texts"));
  EXPECT_EQ(statusText("drive"), file);
  EXPECT_EQ(statusText("altered"), QString());
  // A maximised text shows its path in the frame's caption, after the name.
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("VH_Workbench - [") + file + QStringLiteral("]"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(WorkbenchTest, StartsWithoutATextOrWithAnEmptyOne) {
  start();
  EXPECT_EQ(openTexts(), 0);
  EXPECT_EQ(frame->GLOBAL.NoDocumentYet, 1);
  frame.reset();
  frame = std::make_unique<frmMDIParent>();
  host = std::make_unique<WorkbenchHost>(*frame);
  Host::install(host.get());
  installDocumentWindows(frame->GLOBAL);
  frame->GLOBAL.settings.set(line::StartWithEmptyText, 1);
  start();
  ASSERT_EQ(openTexts(), 1);
  EXPECT_EQ(active()->Caption(), path("Untitled_1.txt"));
}

TEST_F(WorkbenchTest, AFolderOrAMissingFileOnTheCommandLine) {
  QDir().mkpath(path("folder"));
  start({path("folder")});
  EXPECT_EQ(openTexts(), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot load the following file:\r\n\r\n") + path("folder")));
  prompts().clear();
  // A file that is not there is named, not silently replaced by nothing.
  frame->MDIForm_Load({path("missing.txt")});
  EXPECT_EQ(openTexts(), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, cannotLocateText(path("missing.txt"), CannotLocateForm::Brief));
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
}

TEST_F(WorkbenchTest, ALongOpenShowsItsProgressAndEscapeStopsIt) {
  start();
  Workbench &g = frame->GLOBAL;
  g.LoadStepChars = 1000;
  g.LoadProgressChars = 5000;
  const QByteArray bytes = QByteArray("word ").repeated(20000);
  const QString big = writeFile("big.txt", bytes);
  int notices = 0;
  frmInterrupt::setRunner([&](frmInterrupt &) { ++notices; });
  QList<int> values;
  bool shownMeanwhile = false, escape = true;
  QObject::connect(frame->prgLoading, &QProgressBar::valueChanged, frame.get(), [&](int v) {
    values << v;
    shownMeanwhile = shownMeanwhile || frame->prgLoading->isVisible();
    // The user presses Escape while the text comes in.
    if (escape && values.size() == 3)
      QCoreApplication::postEvent(frame.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  });
  openEach({big});
  EXPECT_TRUE(shownMeanwhile);
  EXPECT_EQ(openTexts(), 0);
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(frame->prgLoading->isVisible());
  EXPECT_LT(values.size(), 10);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Not stopped, it opens whole, the progress to its end.
  values.clear();
  escape = false;
  openEach({big});
  frmInterrupt::setRunner(nullptr);
  ASSERT_EQ(openTexts(), 1);
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QString::fromLatin1(bytes));
  EXPECT_GE(values.size(), 20);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(values.last(), 1000);
  EXPECT_FALSE(frame->prgLoading->isVisible());
  EXPECT_EQ(notices, 1);
}

TEST_F(WorkbenchTest, TheSessionsEndStopsAnOpenAndClosesTheProgram) {
  start();
  frame->WatchForTermination();
  Workbench &g = frame->GLOBAL;
  g.LoadStepChars = 1000;
  g.LoadProgressChars = 0;
  const QString big = writeFile("big.txt", QByteArray("word ").repeated(20000));
  int notices = 0;
  frmInterrupt::setRunner([&](frmInterrupt &) { ++notices; });
  bool raised = false;
  QObject::connect(frame->prgLoading, &QProgressBar::valueChanged, frame.get(), [&] {
    if (raised) return;
    raised = true;
    ::raise(SIGTERM);
  });
  openEach({big});
  EXPECT_TRUE(raised);
  EXPECT_EQ(openTexts(), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }, 5000));
  EXPECT_EQ(notices, 0);
  frmInterrupt::setRunner(nullptr);
}

TEST_F(WorkbenchTest, TheSessionsEndClosesTheProgramAsItsOwnExitDoes) {
  const QString a = writeFile("texts/a.txt", "a\r\n");
  start({a});
  frame->WatchForTermination();
  ASSERT_EQ(openTexts(), 1);
  ::raise(SIGTERM);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }, 5000));
  EXPECT_EQ(frame->closingTexts(), QStringList({a}));
  EXPECT_TRUE(QFileInfo::exists(path("VH_TOOL.TXZ")));
}

TEST_F(WorkbenchTest, TheSessionsEndClosesABoxThatIsOpenAndThenTheProgram) {
  start();
  frame->WatchForTermination();
  // A box on screen, as the user sees it.
  QMessageBox box(QMessageBox::Information, QStringLiteral("VH_Workbench"), QStringLiteral("Shown"), QMessageBox::Ok,
                  frame.get());
  QTimer::singleShot(0, &box, [] { ::raise(SIGTERM); });
  box.exec();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }, 5000));
  EXPECT_FALSE(box.isVisible());
}

TEST_F(WorkbenchTest, TheSessionsEndWithABoxOfTheStartClosesTheWindowOnceItIsShown) {
  frame->WatchForTermination();
  frame->MDIForm_Load({});
  // A box of the start (a missing file, say) is open when the session ends.
  QMessageBox box(QMessageBox::Information, QStringLiteral("VH_Workbench"), QStringLiteral("Shown"), QMessageBox::Ok);
  QTimer::singleShot(0, &box, [] { ::raise(SIGTERM); });
  box.exec();
  EXPECT_FALSE(box.isVisible());
  frame->show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }, 5000));
}

TEST_F(WorkbenchTest, OpensTwoTextsFromTheFileMenu) {
  const QString plain = writeFile("a.txt", "plain\r\n");
  const QString rich = writeFile("b.rtf", kRtf);
  start();
  answers.push_back(DialogAnswer{{plain, rich}});
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("MenuFile_OpenFile"));
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].saveMode, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Load  >   2   <  text files?"));
  EXPECT_EQ(openTexts(), 2);
  EXPECT_EQ(loadLists, 1);  // two texts opened: the list of loaded texts follows
  EXPECT_EQ(inSlot(1)->TextFormat, textformat::Plain);
  EXPECT_EQ(inSlot(2)->TextFormat, textformat::Rtf);
  EXPECT_TRUE(inSlot(2)->rtfRichTextBox1->text().startsWith(QStringLiteral("Rich bold text.")));
  EXPECT_EQ(frame->lvLoadedFiles->topLevelItemCount(), 2);
}

TEST_F(WorkbenchTest, TypingMarksTheTextAlteredAndSaveWritesIt) {
  const QString file = writeFile("a.txt", QByteArray("caf\xE9\r\n"));
  start({file});
  type(QStringLiteral("Ab"));
  mdiDocForm *w = active();
  EXPECT_TRUE(w->rtfRichTextBox1->dataChanged());
  EXPECT_EQ(frame->GLOBAL.DocSlots[1].Altered, -1);
  EXPECT_EQ(frame->GLOBAL.AlteredSinceBackup, 1);
  EXPECT_EQ(statusText("altered"), QStringLiteral("Text altered"));
  ASSERT_TRUE(trigger("MenuFile_Save"));
  // Saved in the code page it came in, the caption unchanged.
  EXPECT_EQ(readFile(file), QByteArray("Abcaf\xE9\r\n"));
  EXPECT_FALSE(w->rtfRichTextBox1->dataChanged());
  EXPECT_EQ(frame->GLOBAL.DocSlots[1].Altered, 0);
  EXPECT_EQ(statusText("altered"), QString());
  EXPECT_EQ(w->Caption(), file);
  EXPECT_TRUE(requests.isEmpty());
}

TEST_F(WorkbenchTest, LineFeedsStayLineFeeds) {
  const QString lf = writeFile("lf.txt", "a\nb\n");
  const QString mixed = writeFile("mixed.txt", "a\r\nb\n");
  const QString mixedCopy = path("mixed_copy.txt");
  start({lf});
  type(QStringLiteral("x"));
  trigger("MenuFile_Save");
  EXPECT_EQ(readFile(lf), QByteArray("xa\nb\n"));
  // Saved under a new name, too.
  answers.push_back(DialogAnswer{{path("copy.txt")}});
  trigger("MenuFile_SaveAs");
  EXPECT_EQ(readFile("copy.txt"), QByteArray("xa\nb\n"));
  // Lines of two kinds would end alike: the text goes under another name,
  // with CR LF throughout, and its file stays as it was.
  openEach({mixed});
  type(QStringLiteral("y"));
  answers.push_back(DialogAnswer{{mixedCopy}});
  trigger("MenuFile_Save");
  EXPECT_EQ(readFile(mixed), QByteArray("a\r\nb\n"));
  EXPECT_EQ(readFile(mixedCopy), QByteArray("ya\r\nb\r\n"));
}

TEST_F(WorkbenchTest, CarriageReturnsAloneStayAsTheyCame) {
  const QString cr = writeFile("mac.txt", "caf\xE9\rb\r");
  start({cr});
  type(QStringLiteral("x"));
  trigger("MenuFile_Save");
  EXPECT_EQ(readFile(cr), QByteArray("xcaf\xE9\rb\r"));
  answers.push_back(DialogAnswer{{path("copy.txt")}});
  trigger("MenuFile_SaveAs");
  EXPECT_EQ(readFile("copy.txt"), QByteArray("xcaf\xE9\rb\r"));
}

TEST_F(WorkbenchTest, AUtf16TextComesBackInUtf16) {
  const QByteArray bytes("\xFF\xFE" "a\x00\r\x00\n\x00", 8);
  const QString file = writeFile("wide.txt", bytes);
  start({file});
  ASSERT_EQ(openTexts(), 1);
  type(QStringLiteral("b"));
  trigger("MenuFile_Save");
  EXPECT_EQ(readFile(file), QByteArray("\xFF\xFE" "b\x00" "a\x00\r\x00\n\x00", 10));
}

// Line feeds alone in a text of two bytes a character are its line ends
// too: they come back as they came.
TEST_F(WorkbenchTest, AUtf16TextOfLineFeedsKeepsThem) {
  const QByteArray bytes("\xFF\xFE" "a\x00\n\x00" "c\x00\n\x00", 10);
  const QString file = writeFile("wide.txt", bytes);
  start({file});
  ASSERT_EQ(openTexts(), 1);
  type(QStringLiteral("b"));
  trigger("MenuFile_Save");
  EXPECT_EQ(readFile(file), QByteArray("\xFF\xFE" "b\x00" "a\x00\n\x00" "c\x00\n\x00", 12));
}

TEST_F(WorkbenchTest, RichTextIsKnownByItsContentNotByItsName) {
  // A plain text with ".rtf" inside its name stays plain, and rich text
  // under another name stays rich when saved.
  const QString plain = writeFile("notes.rtf.txt", "just text\r\n");
  const QString rich = writeFile("letter.txt", kRtf);
  start({plain});
  EXPECT_EQ(active()->TextFormat, textformat::Plain);
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("just text\r\n"));
  frame->GLOBAL.FileToOpen = rich;
  frame->GLOBAL.LoadTextFiles(0);
  ASSERT_EQ(openTexts(), 2);
  mdiDocForm *w = active();
  EXPECT_EQ(w->TextFormat, textformat::Rtf);
  type(QStringLiteral("X"));
  trigger("MenuFile_Save");
  EXPECT_TRUE(readFile(rich).startsWith("{\\rtf"));
  TextControl back;
  ASSERT_TRUE(back.load(rich, textformat::Rtf));
  EXPECT_TRUE(back.text().startsWith(QStringLiteral("XRich bold text."))) << back.text().toStdString();
}

TEST_F(WorkbenchTest, BinaryFilesAreRefusedAndTheOthersStillOpen) {
  const QString binary = writeFile("image.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  const QString good = writeFile("good.txt", "fine\r\n");
  start();
  answers.push_back(DialogAnswer{{binary, good}});
  prompts().queueAnswer(mb::Yes);
  trigger("MenuFile_OpenFile");
  EXPECT_EQ(openTexts(), 1);
  EXPECT_EQ(active()->Caption(), good);
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Cannot load the following file:\r\n\r\n") + binary + "\r\n\r\nIt holds binary data"));
  // The slot of the refused file was given back and taken by the next.
  EXPECT_EQ(frame->GLOBAL.slotCount(), 1);
  EXPECT_EQ(active()->Tag, 1);
}

TEST_F(WorkbenchTest, AnEmptyAndATruncatedFile) {
  const QString empty = writeFile("empty.txt", QByteArray());
  const QString truncated = writeFile("cut.rtf", "{\\rtf1\\ansi{\\b half");
  start({empty});
  ASSERT_EQ(openTexts(), 1);
  EXPECT_EQ(active()->rtfRichTextBox1->textLength(), 0);
  frame->GLOBAL.FileToOpen = truncated;
  frame->GLOBAL.LoadTextFiles(0);
  // Either shown as far as it goes or refused with its reason; never a
  // window without a text.
  for (int s = 1; s < frame->GLOBAL.DocSlots.size(); ++s)
    if (frame->GLOBAL.DocSlots[s].Free == 0) {
      EXPECT_NE(inSlot(s), nullptr);
    }
}

TEST_F(WorkbenchTest, AnOpenFileIsNotOpenedTwice) {
  const QString file = writeFile("a.txt", "a\r\n");
  start({file});
  frame->GLOBAL.FileToOpen = file;
  frame->GLOBAL.LoadTextFiles(0);
  EXPECT_EQ(openTexts(), 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This file already loaded: \r\n\r\n") + file + QStringLiteral("\r\n"));
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(loadLists, 1);
}

TEST_F(WorkbenchTest, AWordFileIsOfferedToTheWordProcessor) {
  const QString doc = writeFile("report.doc", "not really word");
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  start();
  frame->GLOBAL.FileToOpen = doc;
  prompts().queueAnswer(mb::Cancel);
  frame->GLOBAL.LoadTextFiles(0);
  EXPECT_EQ(openTexts(), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("This file has the extension .DOC and is probably a Word file.\r\n\r\n"
                           "Do you wish to load it with Microsoft Word ?\r\n\r\n"
                           "(otherwise the internal file viewer will be used)\r\n\r\n"));
  setProgramStarter({});
}

TEST_F(WorkbenchTest, ANewTextIsSavedUnderANameMadeFromItsSelection) {
  start();
  ASSERT_TRUE(trigger("MenuFile_NewFile"));
  ASSERT_EQ(openTexts(), 1);
  mdiDocForm *w = active();
  // Ctrl+N with nothing open: the new window is not the untouched one
  // that gives way to the next text.
  EXPECT_EQ(w->Caption(), path("Untitled_1.txt"));
  type(QStringLiteral("it's my day/2: notes"));
  w->rtfRichTextBox1->setSelStart(0);
  w->rtfRichTextBox1->setSelLength(20);
  const QString target = path("chosen.txt");
  answers.push_back(DialogAnswer{{target}});
  trigger("MenuFile_Save");
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].saveMode, 1);
  EXPECT_EQ(requests[0].saveName, QStringLiteral("it-s_my_day_2__notes.txt"));
  EXPECT_EQ(readFile(target), QByteArray("it's my day/2: notes"));
  EXPECT_EQ(w->Caption(), target);
  EXPECT_FALSE(w->rtfRichTextBox1->dataChanged());
}

TEST_F(WorkbenchTest, ACancelledSaveDialogLeavesTheTextAltered) {
  start();
  trigger("MenuFile_NewFile");
  type(QStringLiteral("words"));
  answers.push_back(std::nullopt);
  trigger("MenuFile_Save");
  EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged());
  EXPECT_EQ(active()->Caption(), path("Untitled_1.txt"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].saveName, QStringLiteral("Untitled_1.txt"));
  EXPECT_EQ(requests[0].targetFolder, folder() + QStringLiteral("/"));
}

TEST_F(WorkbenchTest, AFileUnderAnUntitledFolderSavesInPlace) {
  const QString file = writeFile("Untitled Folder/a.txt", "a\r\n");
  start({file});
  type(QStringLiteral("b"));
  trigger("MenuFile_Save");
  EXPECT_TRUE(requests.isEmpty());
  EXPECT_EQ(readFile(file), QByteArray("ba\r\n"));
}

TEST_F(WorkbenchTest, SaveAsWritesRichTextForAnRtfName) {
  const QString file = writeFile("a.txt", "plain\r\n");
  start({file});
  const QString target = path("a copy.rtf");
  answers.push_back(DialogAnswer{{target}});
  trigger("MenuFile_SaveAs");
  EXPECT_TRUE(readFile(target).startsWith("{\\rtf"));
  EXPECT_EQ(active()->Caption(), target);
  EXPECT_EQ(active()->TextFormat, textformat::Rtf);
  // A name that the window cannot write is refused before anything is
  // written over it.
  const QString word = writeFile("keep.docx", "PK original");
  answers.push_back(DialogAnswer{{word}});
  trigger("MenuFile_SaveAs");
  EXPECT_EQ(readFile(word), QByteArray("PK original"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith(
      QStringLiteral("This text cannot be saved in the format of the following file:")));
}

TEST_F(WorkbenchTest, CtrlF12WritesABackupCopyBesideOrInTheBackupFolder) {
  const QString file = writeFile("t/a.rtf", kRtf);
  start({file});
  mdiDocForm *w = active();
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_F12, Qt::ControlModifier);
  EXPECT_TRUE(QFileInfo::exists(path("t/a_(backup).rtf")));
  QDir().mkpath(path("backups"));
  frame->GLOBAL.settings.set(line::BackupFolder, path("backups"));
  type(QStringLiteral("x"));
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_F12, Qt::ControlModifier);
  EXPECT_TRUE(readFile(path("backups/a_(backup).rtf")).startsWith("{\\rtf"));
  EXPECT_EQ(frame->GLOBAL.SavedByKey, 0);
}

TEST_F(WorkbenchTest, SaveAllSavesTheAlteredTextsAndReports) {
  const QString a = writeFile("a.txt", "a\r\n");
  const QString b = writeFile("b.txt", "b\r\n");
  const QString c = writeFile("c.txt", "c\r\n");
  start({a});
  openEach({b, c});
  frame->showDocument(inSlot(1));
  type(QStringLiteral("1"));
  frame->showDocument(inSlot(3));
  type(QStringLiteral("3"));
  trigger("MenuFile_SaveAll");
  EXPECT_EQ(readFile(a), QByteArray("1a\r\n"));
  EXPECT_EQ(readFile(b), QByteArray("b\r\n"));
  EXPECT_EQ(readFile(c), QByteArray("3c\r\n"));
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(lastReport, 2);
  EXPECT_EQ(lastUnaltered, 1);
}

TEST_F(WorkbenchTest, SaveAllStopsAtAFailedSaveAndStillReportsWhatWasSaved) {
  const QString a = writeFile("a.txt", "a\r\n");
  const QString b = writeFile("b.txt", "b\r\n");
  const QString c = writeFile("c.txt", "c\r\n");
  start({a});
  openEach({b, c});
  for (int slot : {1, 2, 3}) {
    frame->showDocument(inSlot(slot));
    type(QStringLiteral("x"));
  }
  // A folder where b's file goes: its save cannot be written.
  ASSERT_TRUE(QFile::remove(b));
  ASSERT_TRUE(QDir().mkpath(b));
  QStringList notSaved;
  frmSavedAlteredFiles::setRunner([&](frmSavedAlteredFiles &w) {
    ++reports;
    lastReport = w.ListView1->topLevelItemCount();
    for (int i = 0; i < w.lstNotSaved->topLevelItemCount(); ++i) notSaved << w.lstNotSaved->topLevelItem(i)->text(0);
  });
  trigger("MenuFile_SaveAll");
  EXPECT_EQ(readFile(a), QByteArray("xa\r\n"));
  EXPECT_EQ(readFile(c), QByteArray("c\r\n")) << "the run stops at the failure";
  EXPECT_TRUE(inSlot(2)->rtfRichTextBox1->dataChanged());
  EXPECT_TRUE(inSlot(3)->rtfRichTextBox1->dataChanged());
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(lastReport, 1);
  EXPECT_EQ(notSaved, QStringList{"b.txt"});
}

TEST_F(WorkbenchTest, TheClosingQuestionEachWay) {
  const QString file = writeFile("a.txt", "a\r\n");
  start({file});
  type(QStringLiteral("x"));
  closingAnswer = -1;  // Cancel
  EXPECT_FALSE(frame->closeDocument(active()));
  EXPECT_EQ(openTexts(), 1);
  EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged());
  closingAnswer = 0;  // No save
  EXPECT_TRUE(frame->closeDocument(active()));
  QApplication::processEvents();
  EXPECT_EQ(openTexts(), 0);
  EXPECT_EQ(readFile(file), QByteArray("a\r\n"));
  start({file});
  type(QStringLiteral("y"));
  closingAnswer = 100;  // Direct save
  EXPECT_TRUE(frame->closeDocument(active()));
  EXPECT_EQ(readFile(file), QByteArray("ya\r\n"));
  EXPECT_EQ(closingQuestions, 3);
}

TEST_F(WorkbenchTest, TheStatusBarForgetsAClosedText) {
  const QString a = writeFile("a.txt", "a\r\n");
  start({a});
  type(QStringLiteral("x"));
  ASSERT_EQ(statusText("altered"), QStringLiteral("Text altered"));
  closingAnswer = 0;  // No save
  ASSERT_TRUE(frame->closeDocument(active()));
  QApplication::processEvents();
  EXPECT_EQ(openTexts(), 0);
  EXPECT_EQ(statusText("altered"), QString());
  EXPECT_EQ(statusText("drive"), QString());
}

// The line panel tells of no text once the last one has closed; with a
// text left, of that one.
TEST_F(WorkbenchTest, TheLinePanelForgetsTheLastClosedText) {
  const QString a = writeFile("a.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
  const QString b = writeFile("b.txt", "one\r\ntwo\r\n");
  start({a});
  openEach({b});
  ASSERT_TRUE(QTest::qWaitFor([this] { return statusText("line").endsWith(QStringLiteral(" of 3")); }, 2000))
      << statusText("line").toStdString();
  ASSERT_TRUE(frame->closeDocument(active()));
  ASSERT_TRUE(QTest::qWaitFor([this] { return statusText("line").endsWith(QStringLiteral(" of 7")); }, 2000))
      << statusText("line").toStdString();
  ASSERT_TRUE(frame->closeDocument(active()));
  QApplication::processEvents();
  EXPECT_EQ(openTexts(), 0);
  EXPECT_EQ(statusText("line"), QString());
}

// A file the text does not hold as it stands on disk (a rich text cut off
// inside a picture, bytes its encoding has no character for) is never
// written over: the save asks for another name.
TEST_F(WorkbenchTest, AFileNotReadWholeIsSavedOnlyUnderAnotherName) {
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"cut.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Start {\\b bold} a{\\pict\\pngblip\\bin999999 xyzabc"},
      {"stray.txt", "\xEF\xBB\xBF" "BOM \xFF\xFE broken\r\n"},
  };
  start();
  for (const auto &c : cases) {
    const QString file = writeFile(c.name, c.bytes);
    const qsizetype before = prompts().messages.size();
    openEach({file});
    ASSERT_EQ(active()->Caption(), file) << c.name;
    type(QStringLiteral("x"));
    // The save under its own name, from the menu and with Ctrl+F12.
    answers.push_back(DialogAnswer{{file}});
    ASSERT_TRUE(trigger("MenuFile_Save"));
    answers.push_back(std::nullopt);
    QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F12, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(readFile(file), c.bytes) << c.name;
    EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged()) << c.name;
    const QString refusal =
        QStringLiteral("This text is not saved over its file, which was not read whole :\r\n\r\n") + file;
    const QStringList texts = messageTexts().mid(before);
    // Asked for another name twice, and the file chosen again refused.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const QString &t) { return t.startsWith(refusal); }), 3)
        << c.name << ": " << texts.join(" / ").toStdString();
    ASSERT_GE(requests.size(), 2);
    EXPECT_EQ(requests.back().saveName, fileNameOf(file)) << c.name;
    // Another name takes the text, and the file it came from stays.
    const QString copy = path(QStringLiteral("copy_") + c.name);
    answers.push_back(DialogAnswer{{copy}});
    ASSERT_TRUE(trigger("MenuFile_Save"));
    EXPECT_EQ(active()->Caption(), copy) << c.name;
    EXPECT_FALSE(active()->rtfRichTextBox1->dataChanged()) << c.name;
    EXPECT_TRUE(QFile::exists(copy)) << c.name;
    EXPECT_EQ(readFile(file), c.bytes) << c.name;
  }
}

TEST_F(WorkbenchTest, AFailedDirectSaveKeepsTheWindow) {
  const QString file = writeFile("a.txt", "a\r\n");
  start({file});
  type(QStringLiteral("x"));
  // Where the file was, a folder now stands: nothing can be written there.
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir().mkpath(file));
  closingAnswer = 100;
  EXPECT_FALSE(frame->closeDocument(active()));
  EXPECT_EQ(openTexts(), 1);
  EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged());
  EXPECT_EQ(frame->GLOBAL.DocSlots[1].Free, 0);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith(QStringLiteral("File: ") + file + "\r\n\r\nError No.: "));
  EXPECT_EQ(prompts().messages.back().icon, mb::Critical);
}

// Under a file-size limit (ulimit -f) a save that would pass it fails and
// says so, and the program goes on with its texts; without the start's
// preparation the limit's signal ends this test at the save.
TEST_F(WorkbenchTest, ASaveBeyondTheFileSizeLimitFailsAndTheProgramGoesOn) {
  const QByteArray before(64 * 1024, 'a');
  const QString file = writeFile("big.txt", before);
  start({file});
  type(QStringLiteral("x"));
  const auto defaultHandler = std::signal(SIGXFSZ, SIG_DFL);
  failWritesPastFileSizeLimit();  // as the program's start does
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limit = saved;
  limit.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  trigger("MenuFile_Save");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, defaultHandler);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith(QStringLiteral("File: ") + file + "\r\n\r\nError No.: "));
  EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged());
  EXPECT_EQ(readFile(file), before);
}

TEST_F(WorkbenchTest, ExitWritesTheListOfOpenTexts) {
  const QString a = writeFile("a.txt", "a\r\n");
  const QString b = writeFile("b.rtf", kRtf);
  writeFile("VH_Workbench.rec", "C:\\old\\x.txt | 5*2024.03.07   14:05\r\nz\r\n");
  start({a});
  frame->GLOBAL.FileToOpen = b;
  frame->GLOBAL.LoadTextFiles(0);
  ASSERT_TRUE(trigger("MenuFile_Exit"));
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(readFile("VH_TOOL.TXZ"), (a + "\r\n" + b + "\r\n").toUtf8());
  // The texts opened stand above the records read, newest first; a
  // one-character line is not written.
  const QList<QByteArray> lines = readFile("VH_Workbench.rec").split('\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[0].startsWith((b + " | ").toUtf8()));
  EXPECT_TRUE(lines[1].startsWith((a + " | ").toUtf8()));
  EXPECT_EQ(lines[2], QByteArray("C:\\old\\x.txt | 5*2024.03.07   14:05\r"));
  EXPECT_TRUE(lines[3].isEmpty());
}

TEST_F(WorkbenchTest, ACancelledQuestionStopsTheExit) {
  const QString a = writeFile("a.txt", "a\r\n");
  start({a});
  type(QStringLiteral("x"));
  closingAnswer = -1;
  trigger("MenuFile_Exit");
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->GLOBAL.ProgramClosing, 0);
  EXPECT_FALSE(QFileInfo::exists(path("VH_TOOL.TXZ")));
  closingAnswer = 1;  // Save, under its name through the dialog
  answers.push_back(DialogAnswer{{a}});
  trigger("MenuFile_Exit");
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(readFile(a), QByteArray("xa\r\n"));
  EXPECT_EQ(readFile("VH_TOOL.TXZ"), (a + "\r\n").toUtf8());
}

TEST_F(WorkbenchTest, TheExitConfirmationKeepsAWindowAsItWas) {
  const QString a = writeFile("a.txt", "a\r\n");
  frame->GLOBAL.settings.set(line::ConfirmExit, 1);
  start({a});
  type(QStringLiteral("x"));
  closingAnswer = 0;   // No save
  exitAnswer = false;  // but the text stays
  trigger("MenuFile_Exit");
  EXPECT_EQ(exitQuestions, 1);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(openTexts(), 1);
  // Still altered, so the next close asks again, and the exit is off.
  EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged());
  EXPECT_EQ(frame->GLOBAL.DocSlots[1].Altered, -1);
  EXPECT_EQ(frame->GLOBAL.ProgramClosing, 0);
  exitAnswer = true;
  trigger("MenuFile_Exit");
  EXPECT_EQ(closingQuestions, 2);
  EXPECT_FALSE(frame->isVisible());
}

// The timed backups of a text go at exit only once the exit confirmation
// lets it close: a text kept open by "&No" keeps its backups.
TEST_F(WorkbenchTest, AWindowTheExitConfirmationKeepsKeepsItsBackups) {
  const QString a = writeFile("a.txt", "a\r\n");
  frame->GLOBAL.settings.set(line::ConfirmExit, 1);
  frame->GLOBAL.settings.set(line::DeleteBackupsAtExit, 1);
  start({a});
  type(QStringLiteral("x"));
  const QString backup = QDir(frame->GLOBAL.backupFolder())
                             .filePath(QLatin1String(kBackupPrefix) + QString::number(active()->Tag) + QStringLiteral(".RTF"));
  {
    QFile f(backup);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 xa\\par}");
  }
  closingAnswer = 0;   // No save
  exitAnswer = false;  // but the text stays
  trigger("MenuFile_Exit");
  EXPECT_EQ(exitQuestions, 1);
  EXPECT_EQ(openTexts(), 1);
  EXPECT_TRUE(QFileInfo::exists(backup));
  exitAnswer = true;
  trigger("MenuFile_Exit");
  EXPECT_FALSE(frame->isVisible());
  EXPECT_FALSE(QFileInfo::exists(backup));
}

TEST_F(WorkbenchTest, TheLoneEmptyUntitledTextGivesWay) {
  const QString a = writeFile("a.txt", "a\r\n");
  frame->GLOBAL.settings.set(line::StartWithEmptyText, 1);
  start();
  ASSERT_EQ(openTexts(), 1);
  frame->GLOBAL.FileToOpen = a;
  frame->GLOBAL.LoadTextFiles(0);
  QApplication::processEvents();
  EXPECT_EQ(openTexts(), 1);
  EXPECT_EQ(active()->Caption(), a);
  EXPECT_EQ(active()->Tag, 1);
}

TEST_F(WorkbenchTest, TheLoadedTextsListSwitchesAndCloses) {
  const QString a = writeFile("a.txt", "a\r\n");
  const QString b = writeFile("b.txt", "b\r\n");
  start({a});
  frame->GLOBAL.FileToOpen = b;
  frame->GLOBAL.LoadTextFiles(0);
  loadListAction = [](frmLoadList &w) {
    Host::current().setValue(QStringLiteral("ChosenDocumentSlot"), 1);
  };
  trigger("MenuFile_LoadedFiles");
  EXPECT_EQ(active()->Tag, 1);
  loadListAction = [](frmLoadList &w) {
    Host::current().setValue(QStringLiteral("ChosenDocumentSlot"), 2);
    Host::current().DialogResult = 999;
  };
  trigger("MenuFile_LoadedFiles");
  QApplication::processEvents();
  EXPECT_EQ(openTexts(), 1);
  EXPECT_EQ(frame->GLOBAL.DocSlots[2].Free, -1);
}

TEST_F(WorkbenchTest, TheLoadedTextsListKeepsItsSplitterInTheSettingsFile) {
  const QString a = writeFile("a.txt", "a\r\n");
  start({a});
  frame->GLOBAL.settings.set(line::LoadListSplitter, 0);
  loadListAction = [](frmLoadList &w) {
    w.resize(900, 500);
    w.show();
    QApplication::processEvents();
    w.splitV->setSizes({300, w.splitV->width() - w.splitV->handleWidth() - 300});
    w.close();
  };
  trigger("MenuFile_LoadedFiles");
  EXPECT_EQ(frame->GLOBAL.settings.number(line::LoadListSplitter), 300);
  // The next opening puts the splitter back where it was left.
  int shown = 0;
  loadListAction = [&shown](frmLoadList &w) {
    w.resize(900, 500);
    w.show();
    QApplication::processEvents();
    shown = w.splitV->sizes().value(0);
    w.close();
  };
  trigger("MenuFile_LoadedFiles");
  EXPECT_EQ(shown, 300);
}

TEST_F(WorkbenchTest, CommandsThatNeedATextAreGreyedWithoutOneAndTheOthersWork) {
  start();
  const QStringList needText = {"mnuFile_OpenInSameDir", "mnuFile_AddToTopicalList", "MenuFile_Save",
                                "MenuFile_SaveAs", "MenuFile_SaveAll", "mnuFile_Append", "cmdDrafts",
                                "MenuFile_Info", "mnuPrint", "MenuTools_WordList", "MenuTools_Clustering",
                                "MenuTools_Tagging", "MenuTools_Punctuation", "MenuTools_WhiteSpace",
                                "mnuEdit_WordList", "mnuEdit_SortLines", "mnuFormat_Macro"};
  for (const QString &name : needText) {
    EXPECT_FALSE(frame->action(name)->isEnabled()) << name.toStdString();
    EXPECT_TRUE(trigger(name)) << name.toStdString();
  }
  // Their keys do nothing either.
  QTest::keyClick(frame.get(), Qt::Key_P, Qt::ControlModifier);
  QTest::keyClick(frame.get(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // What needs no text works without one.
  for (const char *name : {"MenuFile_NewFile", "MenuFile_OpenFile", "MenuFile_LoadedFiles", "MenuFile_DirList",
                           "mnuFile_Backup", "MenuFile_Explore", "mnuFile_FavouriteLocations", "MenuFile_Exit"})
    EXPECT_TRUE(frame->action(QLatin1String(name))->isEnabled()) << name;
  EXPECT_TRUE(trigger("mnuFile_Backup"));
  EXPECT_EQ(backupWindows, 1);
  EXPECT_TRUE(trigger("MenuFile_LoadedFiles"));
  EXPECT_EQ(loadLists, 1);
  answers.push_back(std::nullopt);
  EXPECT_TRUE(trigger("MenuFile_DirList"));
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].mode, fdmode::Lister);
  // A text opened: the commands apply; closed again: greyed again.
  openEach({writeFile("a.txt", "a\r\n")});
  ASSERT_NE(active(), nullptr);
  for (const QString &name : needText) EXPECT_TRUE(frame->action(name)->isEnabled()) << name.toStdString();
  ASSERT_TRUE(frame->closeDocument(active()));
  QApplication::processEvents();
  EXPECT_EQ(openTexts(), 0);
  for (const QString &name : needText) EXPECT_FALSE(frame->action(name)->isEnabled()) << name.toStdString();
}

TEST_F(WorkbenchTest, WindowsExplorerWithoutAFileManagerSaysSo) {
  // Neither xdg-open nor xdg-mime can be found: no file manager, whoever
  // runs the test.
  const QByteArray savedPath = qgetenv("PATH");
  QDir().mkpath(path("emptybin"));
  qputenv("PATH", path("emptybin").toLocal8Bit());
  const QString a = writeFile("texts/a.txt", "a\r\n");
  start({a});
  prompts().clear();
  EXPECT_EQ(frame->action(QStringLiteral("MenuFile_Explore"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F9")));
  EXPECT_TRUE(trigger("MenuFile_Explore"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No file manager could be started for this folder:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(path("texts"))));
  // The loaded-texts list's Explorer says the same.
  prompts().clear();
  loadListAction = [](frmLoadList &w) { w.cmdExplorer->click(); };
  EXPECT_TRUE(trigger("MenuFile_LoadedFiles"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No file manager could be started for this folder:"));
  qputenv("PATH", savedPath);
}

TEST_F(WorkbenchTest, TheFindCommandOpensTheFindWindowBesideTheText) {
  const QString a = writeFile("a.txt", "a\r\n");
  start({a});
  // ("&Favourite locations" opens the shared favourites window: see the
  // chooser's tests.)
  prompts().clear();
  ASSERT_TRUE(trigger("MenuEdit_Find"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_NE(frmFindForm::findWindow(), nullptr);
  frmFindForm::findWindow()->close();
}

TEST_F(WorkbenchTest, TheBackupIntervalWindowFromTheFileMenu) {
  const QString a = writeFile("a.txt", "a\r\n");
  QDir().mkpath(path("bk"));
  start({a});
  QPoint centre, mainCentre;
  QSize size;
  backupAction = [&](frmBackup &w) {
    centre = w.geometry().center();
    mainCentre = frame->geometry().center();
    size = w.size();
    w.cmbInterval->setCurrentIndex(3);
    w.Text1->setText(path("bk"));
    w.cmdAccept_Click();
  };
  trigger("mnuFile_Backup");
  EXPECT_EQ(backupWindows, 1);
  // It stands in the middle of the main window at the size it shows in.
  EXPECT_LE((centre - mainCentre).manhattanLength(), 4) << centre.x() << "," << centre.y() << " main " << mainCentre.x()
                                                       << "," << mainCentre.y();
  EXPECT_GE(size.width(), 200);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::BackupInterval), 3);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::BackupFolder), path("bk"));
}

TEST_F(WorkbenchTest, IntervalBackupsOneTickAMinute) {
  const QString a = writeFile("a.txt", "a\r\n");
  const QString b = writeFile("b.rtf", kRtf);
  QDir().mkpath(path("bk"));
  frame->GLOBAL.settings.set(line::BackupFolder, path("bk"));
  frame->GLOBAL.settings.set(line::BackupInterval, 2);
  start({a});
  frame->GLOBAL.FileToOpen = b;
  frame->GLOBAL.LoadTextFiles(0);
  type(QStringLiteral("r"));
  frame->showDocument(inSlot(1));
  type(QStringLiteral("p"));
  Workbench &g = frame->GLOBAL;
  g.BackupCounter = 1;
  // Two windows tick within the same minute: one count.
  inSlot(1)->Timer1_Timer(60000);
  inSlot(2)->Timer1_Timer(60500);
  EXPECT_EQ(g.BackupCounter, 2);
  EXPECT_FALSE(QFileInfo::exists(path("bk/VH_Workbench_BackUp_1.ASC")));
  // Not in front: nothing is written and the next tick tries again.
  foreground = false;
  inSlot(1)->Timer1_Timer(120000);
  EXPECT_FALSE(QFileInfo::exists(path("bk/VH_Workbench_BackUp_1.ASC")));
  EXPECT_EQ(g.AlteredSinceBackup, 1);
  foreground = true;
  inSlot(2)->Timer1_Timer(180000);
  EXPECT_EQ(readFile("bk/VH_Workbench_BackUp_1.ASC"), QByteArray("pa\r\n"));
  EXPECT_TRUE(readFile("bk/VH_Workbench_BackUp_2.RTF").startsWith("{\\rtf"));
  EXPECT_EQ(g.AlteredSinceBackup, 0);
  EXPECT_EQ(g.BackupCounter, 1);
  // The texts are still altered: a backup is no save.
  EXPECT_TRUE(inSlot(1)->rtfRichTextBox1->dataChanged());
  // Closing a window deletes its backup.
  closingAnswer = 0;
  frame->closeDocument(inSlot(1));
  EXPECT_FALSE(QFileInfo::exists(path("bk/VH_Workbench_BackUp_1.ASC")));
}

TEST_F(WorkbenchTest, AMissingBackupFolderIsReportedOnceARun) {
  const QString a = writeFile("a.txt", "a\r\n");
  const QString b = writeFile("b.txt", "b\r\n");
  frame->GLOBAL.settings.set(line::BackupFolder, path("gone"));
  frame->GLOBAL.settings.set(line::BackupInterval, 1);
  start({a});
  frame->GLOBAL.FileToOpen = b;
  frame->GLOBAL.LoadTextFiles(0);
  type(QStringLiteral("1"));
  frame->showDocument(inSlot(1));
  type(QStringLiteral("2"));
  inSlot(1)->Timer1_Timer(60000);
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 1);
  EXPECT_EQ(texts[0], QStringLiteral("The following backup directory does not exist: \r\n\r\n") + path("gone") +
                          QStringLiteral("\r\n\r\nYou can now specify an existing directory."));
  EXPECT_EQ(backupWindows, 1);
  // Still to be backed up at the next run.
  EXPECT_EQ(frame->GLOBAL.AlteredSinceBackup, 1);
}

TEST_F(WorkbenchTest, TheStatusLineShowsTheCaretLine) {
  QByteArray text;
  for (int i = 1; i <= 10; ++i) text += "line " + QByteArray::number(i) + "\r\n";
  text.chop(2);
  const QString a = writeFile("a.txt", text);
  start({a});
  mdiDocForm *w = active();
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_Home);
  EXPECT_EQ(statusText("line"), QStringLiteral("Line 1 of 10"));
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(statusText("line"), QStringLiteral("Line 10 of 10"));
  // A text that ends in a line break has a last, empty line, and the caret
  // at the end stands on it.
  openEach({writeFile("b.txt", "one\r\ntwo\r\nthree\r\n")});
  w = active();
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(statusText("line"), QStringLiteral("Line 4 of 4"));
  QTest::keyClick(w->rtfRichTextBox1->editor(), Qt::Key_Up);
  EXPECT_EQ(statusText("line"), QStringLiteral("Line 3 of 4"));
  // Going back to the first text shows its own line, not the other's.
  frame->showDocument(inSlot(1));
  QApplication::processEvents();
  EXPECT_EQ(statusText("line"), QStringLiteral("Line 10 of 10"));
}

TEST_F(WorkbenchTest, DroppedFilesOpenAndOtherDataIsRefused) {
  const QString a = writeFile("a.txt", "a\r\n");
  start();
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile(a)});
  EXPECT_TRUE(frame->MDIForm_OLEDragDrop(&files));
  EXPECT_EQ(openTexts(), 1);
  QMimeData text;
  text.setText(QStringLiteral("words"));
  EXPECT_FALSE(frame->MDIForm_OLEDragDrop(&text));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Data is an unspecified format."));
}

TEST_F(WorkbenchTest, AnAutoReloadListOpensItsFiles) {
  const QString a = writeFile("t/a.txt", "0123456789\r\n");
  const QString b = writeFile("t/b.txt", "b\r\n");
  const QString c = writeFile("t/c.txt", "c\r\n");
  const QString list = writeFile("mine.lst", (a + " | 4\r\n" + b + "\r\n" + path("t/none.txt") + "\r\n\r\n" + c + "\r\n").toUtf8());
  start({QStringLiteral("/A-") + list});
  EXPECT_EQ(openTexts(), 2);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("The following files have been loaded : \r\n\r\n") + a + "\r\n" + b + "\r\n");
  EXPECT_EQ(inSlot(1)->rtfRichTextBox1->selStart(), 4);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::AutoReloadMode), 0);
  prompts().clear();
  frame->MDIForm_Load({QStringLiteral("/A-") + path("missing.lst")});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("missing.lst")));
}

// An auto-reload list by a name that is there but is no list (a pipe, a
// folder) is said to be unreadable, with its reason, not to be missing; the
// start opens nothing and does not wait on the pipe.
TEST_F(WorkbenchTest, AnAutoReloadListThatIsAPipeOrAFolderIsSaidToBeUnreadable) {
  const QString fifo = path("reload.fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QDir().mkdir(path("reload.lst"));
  start({QStringLiteral("/A-") + fifo});
  EXPECT_EQ(openTexts(), 0);
  for (const QString &list : {fifo, path("reload.lst")}) {
    SCOPED_TRACE(list.toStdString());
    prompts().clear();
    frame->MDIForm_Load({QStringLiteral("/A-") + list});
    EXPECT_EQ(openTexts(), 0);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot load the following file:")))
        << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(list));
  }
}

// A text behind the active one keeps the width it was laid out at: in a
// window a few characters wide a long text takes minutes to lay out anew.
TEST_F(WorkbenchTest, ATextBehindANewerOneKeepsTheFramesWidth) {
  QByteArray lines;
  for (int i = 0; i < 200; ++i) lines += "Line " + QByteArray::number(i) + " of a longer text\r\n";
  const QString a = writeFile("t/a.txt", lines);
  const QString b = writeFile("t/b.txt", "b\r\n");
  const QString c = writeFile("t/c.txt", "c\r\n");
  const QString list = writeFile("two.lst", (a + "\r\n" + b + "\r\n").toUtf8());
  start({QStringLiteral("/A-") + list});
  ASSERT_EQ(openTexts(), 2);
  ASSERT_TRUE(Host::current().openFile(c));
  QApplication::processEvents();
  ASSERT_EQ(openTexts(), 3);
  const int width = frame->subWindowOf(inSlot(3))->width();
  for (int slot = 1; slot <= 2; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(frame->subWindowOf(inSlot(slot))->width(), width);
    // Less only its window's frame and scroll bar.
    EXPECT_GT(inSlot(slot)->rtfRichTextBox1->document()->textWidth(),
              inSlot(3)->rtfRichTextBox1->document()->textWidth() * 0.9);
  }
}

TEST_F(WorkbenchTest, AHandedOverPathOpensInTheRunningCopy) {
  const QString a = writeFile("a.txt", "a\r\n");
  start();
  EXPECT_FALSE(Host::current().openFile(path("none.txt")));
  EXPECT_TRUE(Host::current().openFile(a));
  EXPECT_EQ(openTexts(), 1);
  EXPECT_EQ(active()->Caption(), a);
}

// A file whose read fails (here at its first byte) opens no window under
// its name, where an empty text would be saved over it.
TEST_F(WorkbenchTest, AFileThatCannotBeReadToItsEndOpensNoWindow) {
  start();
  prompts().clear();
  Host::current().openFile(QStringLiteral("/proc/self/mem"));
  EXPECT_EQ(openTexts(), 0);
  EXPECT_FALSE(prompts().messages.isEmpty());
}

TEST_F(WorkbenchTest, ARightClickOffersNewOpenAndSelectAll) {
  const QString a = writeFile("a.txt", "abc\r\n");
  start({a});
  QMenu *menu = active()->popupMenu();
  const QList<QAction *> items = menu->actions();
  ASSERT_GE(items.size(), 11);
  EXPECT_EQ(items[0]->text(), QStringLiteral("Start &new file"));
  EXPECT_EQ(items[1]->text(), QStringLiteral("&Open a text file"));
  EXPECT_EQ(items[10]->text(), QStringLiteral("Select &entire text"));
  items[10]->trigger();
  EXPECT_EQ(active()->rtfRichTextBox1->selLength(), 5);
  items[0]->trigger();
  EXPECT_EQ(openTexts(), 2);
}

TEST_F(WorkbenchTest, SaveAsStartsAtTheTextsOwnNameAndFolder) {
  const QString a = writeFile("t/a.txt", "a\r\n");
  const QString other = writeFile("u/other.txt", "o\r\n");
  start({other});
  answers.push_back(DialogAnswer{{path("u/copy.txt")}});
  trigger("MenuFile_SaveAs");
  frame->GLOBAL.FileToOpen = a;
  frame->GLOBAL.LoadTextFiles(0);
  answers.push_back(std::nullopt);
  trigger("MenuFile_SaveAs");
  ASSERT_EQ(requests.size(), 2);
  // Not the name chosen for the other text, nor its folder.
  EXPECT_EQ(requests[1].saveName, QStringLiteral("a.txt"));
  EXPECT_EQ(requests[1].targetFolder, path("t") + QStringLiteral("/"));
  EXPECT_EQ(active()->Caption(), a);
}

TEST_F(WorkbenchTest, SaveAsNeverWritesOverAFileThatIsNoText) {
  const QString a = writeFile("a.txt", "a\r\n");
  const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const QString png = writeFile("photo.png", picture);
  start({a});
  answers.push_back(DialogAnswer{{png}});
  trigger("MenuFile_SaveAs");
  EXPECT_EQ(readFile(png), picture);
  EXPECT_EQ(active()->Caption(), a);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(
      QStringLiteral("This text cannot be saved in the format of the following file:\r\n\r\n") + png));
}

TEST_F(WorkbenchTest, AFileHandedOverDuringAnOpenWaitsItsTurn) {
  const QString a = writeFile("a.txt", "a\r\n");
  const QString b = writeFile("b.txt", "b\r\n");
  start();
  // The hand-over arrives while the first open yields with its window
  // half set up.
  bool handedOver = false;
  QTimer::singleShot(0, frame.get(), [&] { handedOver = Host::current().openFile(b); });
  frame->GLOBAL.FileToOpen = a;
  frame->GLOBAL.LoadTextFiles(0);
  ASSERT_TRUE(handedOver);
  EXPECT_EQ(openTexts(), 1);
  EXPECT_EQ(frame->GLOBAL.pendingOpens(), QStringList{b});
  for (int i = 0; i < 50 && openTexts() < 2; ++i) QTest::qWait(20);
  ASSERT_EQ(openTexts(), 2);
  EXPECT_EQ(inSlot(1)->Caption(), a);
  EXPECT_EQ(inSlot(2)->Caption(), b);
  EXPECT_TRUE(frame->GLOBAL.pendingOpens().isEmpty());
}

TEST_F(WorkbenchTest, TheLoadedTextsListStartsANewText) {
  const QString a = writeFile("a.txt", "a\r\n");
  start({a});
  loadListAction = [](frmLoadList &w) {
    ASSERT_NE(w.cmdNewText, nullptr);
    w.cmdNewText->click();
  };
  trigger("MenuFile_LoadedFiles");
  ASSERT_EQ(openTexts(), 2);
  EXPECT_EQ(active()->Caption(), path("Untitled_2.txt"));
}

TEST_F(WorkbenchTest, ANewTextTakesTheFirstFreeSlot) {
  const QString a = writeFile("a.txt", "a\r\n");
  const QString b = writeFile("b.txt", "b\r\n");
  const QString c = writeFile("c.txt", "c\r\n");
  start({a});
  openEach({b, c});
  ASSERT_TRUE(frame->closeDocument(inSlot(2)));
  QApplication::processEvents();
  trigger("MenuFile_NewFile");
  mdiDocForm *w = active();
  EXPECT_EQ(w->Tag, 2);
  EXPECT_EQ(w->Caption(), path("Untitled_2.txt"));
  EXPECT_EQ(frame->GLOBAL.slotCount(), 3);
}

TEST_F(WorkbenchTest, ALongSelectionProposesTheUntitledName) {
  start();
  trigger("MenuFile_NewFile");
  type(QString(64, QLatin1Char('w')));
  active()->rtfRichTextBox1->setSelStart(0);
  active()->rtfRichTextBox1->setSelLength(64);
  answers.push_back(std::nullopt);
  trigger("MenuFile_Save");
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].saveName, QStringLiteral("Untitled_1.txt"));
}

TEST_F(WorkbenchTest, CtrlF12WritesTheCopyIntoThePairedBackupFolder) {
  const QString file = writeFile("t/a.txt", "a\r\n");
  QDir().mkpath(path("general"));
  QDir().mkpath(path("paired"));
  const QString list =
      writeFile("folders.bkp", (path("elsewhere") + "|" + path("general") + "\r\n" + path("t") + "|" + path("paired") + "\r\n").toUtf8());
  frame->GLOBAL.settings.set(line::BackupFoldersList, list);
  frame->GLOBAL.settings.set(line::BackupFolder, path("general"));
  start({file});
  type(QStringLiteral("x"));
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F12, Qt::ControlModifier);
  EXPECT_EQ(readFile(file), QByteArray("xa\r\n"));
  EXPECT_EQ(readFile("paired/a_(backup).txt"), QByteArray("xa\r\n"));
  EXPECT_FALSE(QFileInfo::exists(path("general/a_(backup).txt")));
}

TEST_F(WorkbenchTest, AWordFileAnsweredYesGoesToTheWordProcessor) {
  const QString doc = writeFile("report.doc", "not really word");
  const QString other = writeFile("later.txt", "l\r\n");
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  setOfficeSuiteLookup([] { return QStringLiteral("/opt/office/soffice"); });
  start();
  answers.push_back(DialogAnswer{{doc, other}});
  prompts().queueAnswer(mb::Yes);  // two files
  prompts().queueAnswer(mb::Yes);  // the Word question
  trigger("MenuFile_OpenFile");
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, QStringLiteral("/opt/office/soffice"));
  EXPECT_EQ(started[0].arguments, (QStringList{"--writer", doc}));
  // The Word file ends the open.
  EXPECT_EQ(openTexts(), 0);
  setOfficeSuiteLookup({});
  setProgramStarter({});
}

TEST_F(WorkbenchTest, TrackedDeletionStaysStruckThrough) {
  const QString a = writeFile("a.txt", "keep gone\r\n");
  start({a});
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(5);
  box->setSelLength(4);
  frame->GLOBAL.TrackChanges = 1;
  DeleteSelection(frame->GLOBAL);
  EXPECT_EQ(box->text(), QStringLiteral("keep gone\r\n"));
  box->setSelStart(6);
  EXPECT_EQ(box->fontStrikethru(), 1);
  EXPECT_TRUE(box->dataChanged());
  frame->GLOBAL.TrackChanges = 0;
  box->setSelStart(5);
  box->setSelLength(4);
  DeleteSelection(frame->GLOBAL);
  EXPECT_EQ(box->text(), QStringLiteral("keep \r\n"));
}

TEST_F(WorkbenchTest, TheLoadedTextsListOpensTheDirectoryListerOnTheTextsFolder) {
  const QString a = writeFile("t/a.txt", "a\r\n");
  start({a});
  loadListAction = [](frmLoadList &w) { w.cmdDirLister->click(); };
  trigger("MenuFile_LoadedFiles");
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].mode, fdmode::Lister);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::FileDialogFolder), path("t") + QStringLiteral("/"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  // The File menu's "Directory lister" (F2) opens the same lister.
  ASSERT_TRUE(trigger("MenuFile_DirList"));
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[1].mode, fdmode::Lister);
}

TEST_F(WorkbenchTest, AWindowBeingSavedIsNotClosedMeanwhile) {
  const QString a = writeFile("a.txt", "a\r\n");
  start({a});
  type(QStringLiteral("x"));
  // A close arrives while the save yields to pending events.
  bool closed = true;
  mdiDocForm *w = active();
  QTimer::singleShot(0, frame.get(), [&] { closed = frame->closeDocument(w); });
  trigger("MenuFile_Save");
  EXPECT_FALSE(closed);
  EXPECT_EQ(closingQuestions, 0);
  EXPECT_EQ(openTexts(), 1);
  EXPECT_EQ(readFile(a), QByteArray("xa\r\n"));
  EXPECT_FALSE(active()->rtfRichTextBox1->dataChanged());
}

TEST_F(WorkbenchTest, Utf8StaysUtf8AndNothingTypedIsLost) {
  const QString utf8 = writeFile("u.txt", QByteArray("na\xC3\xAFve\r\n"));
  const QString ansi = writeFile("w.txt", QByteArray("caf\xE9\r\n"));
  start({utf8});
  type(QStringLiteral("x"));
  trigger("MenuFile_Save");
  EXPECT_EQ(readFile(utf8), QByteArray("xna\xC3\xAFve\r\n"));
  // A character the Windows code page cannot hold turns the text into
  // UTF-8 rather than into a question mark.
  openEach({ansi});
  QKeyEvent omega(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x03A9)));
  QApplication::sendEvent(active()->rtfRichTextBox1->editor(), &omega);
  trigger("MenuFile_Save");
  EXPECT_EQ(readFile(ansi), QByteArray("\xCE\xA9" "caf\xC3\xA9\r\n"));
}

TEST_F(WorkbenchTest, AFaultyBackupFoldersListIsNamedAtStart) {
  QByteArray lines = (path("t") + "|" + path("b") + "\r\nno bar here\r\n").toUtf8();
  for (int i = 0; i < 72; ++i) lines += "/f" + QByteArray::number(i) + "|/b\r\n";
  const QString list = writeFile("folders.bkp", lines);
  frame->GLOBAL.settings.set(line::BackupFoldersList, list);
  start();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            backupFolderListProblemText(list, parseBackupFolderLines(readListFile(list).lines)));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("1 line(s) without")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("2 line(s) beyond the 72")));
  // The lines it could use still pair their folders.
  EXPECT_EQ(frame->GLOBAL.BackupFolderFor(path("t")), path("b"));
}

}  // namespace
}  // namespace vh::workbench::test
