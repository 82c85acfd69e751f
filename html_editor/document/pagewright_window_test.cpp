// VH_Pagewright driven through its own windows: start-up, the three views,
// the altered mark, the keys of the source box, closing and exit.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>
#include <QWebEnginePage>

#include <QListWidget>
#include <QTreeWidget>
#include "common/core/load_list_window.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/system/drives.h"
#include "common/testing/event_wait.h"
#include "common/testing/layout_check.h"
#include "common/testing/shipped_settings_layer.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/storage_area.h"
#include "common/web_view/page_view.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/core/loaded_files_panel.h"
#include "common/core/loaded_files_size_window.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {


// The page's text as the browser view shows it.
QString pageText(QWebEngineView *view) {
  QString text;
  bool done = false;
  view->page()->toPlainText([&](const QString &t) {
    text = t;
    done = true;
  });
  if (!vh::test::waitUntil([&] { return done; }, 10000)) ADD_FAILURE() << "the page gave no text";
  return text;
}

bool waitForLoad(QWebEngineView *view, QSignalSpy &spy) {
  (void)view;
  return spy.count() > 0 || spy.wait(20000);
}

TEST_F(PagewrightTest, AFirstStartSaysTheSettingsAreMissingAndOpensAnUntitledDocument) {
  const vh::test::ProgramTitleScope title(QStringLiteral("VH_Pagewright"));
  start();
  ASSERT_GE(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_EQ(prompts().messages[0].title, QStringLiteral("VH_Pagewright"));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("VH_Pagewright.ini")));
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled_1.htm"));
  EXPECT_EQ(active()->lblTxtPadName, QStringLiteral("TextPad_1.rtf"));
  EXPECT_EQ(active()->Tag, 1);
  EXPECT_EQ(G().ProgramReady, -1);
  EXPECT_EQ(G().ViewMode, view::Source);
  EXPECT_EQ(active()->selectedTab(), view::Source);
  EXPECT_TRUE(frame->subWindowOf(active())->isMaximized());
  // No colour of its own: the window keeps the desktop's.
  EXPECT_EQ(frame->appliedBackColour(), -1);
  // The maximised document names itself in the main window's title.
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("VH_Pagewright - [Untitled_1.htm]"));
}

// A document window made for a slot but never shown in a child window goes
// with the main window, before the table its own end writes to: left
// behind, it would outlive the program's state.
TEST_F(PagewrightTest, ADocumentWindowNeverShownGoesWithTheMainWindow) {
  writeSettings();
  start();
  Pagewright &g = frame->GLOBAL;
  const int slot = g.NewDocumentSlot();
  QPointer<DocumentWindowBase> unshown = g.windowOfSlot(slot);
  ASSERT_TRUE(unshown);
  ASSERT_EQ(frame->subWindowOf(unshown), nullptr);
  frame.reset();
  EXPECT_TRUE(unshown.isNull());
}

TEST_F(PagewrightTest, TheShippedSettingsAreReadWithoutAWordAndNameTheFilesBesideTheProgram) {
  const QByteArray shipped = pagewrightShippedSettings();
  EXPECT_FALSE(shipped.contains(folder().toUtf8())) << "the file of one machine names none of its folders";
  EXPECT_FALSE(shipped.contains(QDir::currentPath().toUtf8()));
  writeFile(QStringLiteral("VH_Pagewright.mac"), "<b>\r\n");
  writeFile(QStringLiteral("VH_Pagewright.ini"), shipped);
  start();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(G().settings.text(line::MacroFile), path(QStringLiteral("VH_Pagewright.mac")));
  EXPECT_EQ(G().Macros[1], QStringLiteral("<b>"));
  EXPECT_EQ(G().settings.text(line::CodeListFile), path(QStringLiteral("HTM_CODE.LST")));
  EXPECT_EQ(G().settings.text(line::DocumentFont), QStringLiteral("Courier New"));
  ASSERT_EQ(openWindows(), 1);
}

TEST_F(PagewrightTest, TheMainWindowAndItsDocumentShowTheirControlsWholeOnBothScreens) {
  writeSettings();
  start();
  ASSERT_EQ(openWindows(), 1);
  for (const QSize size : {vh::test::kLargeScreenWindow, vh::test::kSmallScreenWindow}) {
    EXPECT_EQ(vh::test::layoutProblemsAt(frame.get(), size).join(QLatin1Char('\n')).toStdString(), "") << size.width();
  }
}

TEST_F(PagewrightTest, AChosenWindowColourPaintsTheMainWindow) {
  PositionalSettings s = pagewrightSettingsLayout();
  s.setValue(line::MainBackColour, 0x00FF00);  // green, as Windows writes it
  s.setValue(line::DocumentFontSize, 12);
  ASSERT_TRUE(s.writeFile(path(QStringLiteral("VH_Pagewright.ini"))));
  start();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(frame->appliedBackColour(), 0x00FF00);
  EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(0, 255, 0));
  EXPECT_EQ(active()->rtfText->document()->defaultFont().pointSize(), 12);
}

TEST_F(PagewrightTest, TheCommandLineFileIsOpenedWithItsQuotesRemoved) {
  writeSettings();
  const QString file = writeFile(QStringLiteral("a page.htm"), "<P>caf\xc3\xa9</P>\r\n");
  start({QStringLiteral("\"") + file + QStringLiteral("\"")});
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(file));
  EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<P>caf\u00e9</P>\r\n"));
  EXPECT_FALSE(active()->rtfText->dataChanged());
  // The loaded text keeps the source font of the settings.
  EXPECT_EQ(active()->rtfText->document()->defaultFont().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(active()->rtfText->document()->defaultFont().pointSize(), 9);
  EXPECT_EQ(G().ChosenFileCount, 1);
  EXPECT_EQ(G().settings.text(line::DefaultDirectory), QDir::toNativeSeparators(folder()));
  EXPECT_EQ(QDir::currentPath(), QDir(folder()).absolutePath());
  // The text pad is a text of its own, never the page's file.
  active()->TabV_E->setCurrentIndex(view::TextPad);
  EXPECT_EQ(active()->Caption(), QStringLiteral("TextPad_1.rtf"));
  active()->TabV_E->setCurrentIndex(view::Source);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(file));
}

// The settings make the folder of the last run current before the command
// line is read: a name given relative to the folder of the start is still
// that folder's file, not one of the same name in the other.
TEST_F(PagewrightTest, ARelativeCommandLineNameIsTheStartFoldersFile) {
  const QString kept = writeFile(QStringLiteral("last run/page.htm"), "<p>other</p>");
  const QString given = writeFile(QStringLiteral("here/page.htm"), "<p>given</p>");
  PositionalSettings s = pagewrightSettingsLayout();
  s.setValue(line::CurrentFolder, QDir::toNativeSeparators(QFileInfo(kept).absolutePath()));
  ASSERT_TRUE(s.writeFile(path(QStringLiteral("VH_Pagewright.ini"))));
  QDir::setCurrent(QFileInfo(given).absolutePath());
  frame->MDIForm_Load({QStringLiteral("page.htm")});
  frame->show();
  QApplication::processEvents();
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(given));
  EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<p>given</p>"));
}

TEST_F(PagewrightTest, ABadCommandLineSaysSoAndStartsEmpty) {
  writeSettings();
  const QString file = writeFile(QStringLiteral("b.htm"), "x");
  const QStringList bad[] = {
      {QStringLiteral("\"") + file},  // a leading quote without its end is taken whole
      {folder()},                     // a folder names no file
      {path(QStringLiteral("none.htm"))},
  };
  for (const QStringList &arguments : bad) {
    frame.reset();
    frame = std::make_unique<frmMDIParent>();
    host = std::make_unique<PagewrightHost>(*frame);
    Host::install(host.get());
    installDocumentWindows(frame->GLOBAL);
    prompts().clear();
    start(arguments);
    ASSERT_EQ(prompts().messages.size(), 1) << arguments.join(u' ').toStdString();
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
    EXPECT_TRUE(prompts().messages[0].text.contains(arguments.join(u' ')));
    ASSERT_EQ(openWindows(), 1);
    EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled_1.htm"));
  }
}

TEST_F(PagewrightTest, TypedHtmlIsShownAsAPageAndTheToggleGoesRound) {
  writeSettings();
  start();
  type(QStringLiteral("<html><head><meta charset=\"windows-1252\"></head><body><h1>Hello page</h1><p>Omega \u03a9 caf\u00e9</p></body></html>"));
  EXPECT_TRUE(active()->rtfText->dataChanged());
  EXPECT_EQ(frame->panel(QStringLiteral("altered"))->text(), QStringLiteral("Text altered"));

  // The tab strip, as a click on "Web page view".
  active()->TabV_E->setCurrentIndex(view::WebPage);
  ASSERT_NE(active()->View, nullptr);
  QSignalSpy loaded(active()->View, &QWebEngineView::loadFinished);
  ASSERT_TRUE(waitForLoad(active()->View, loaded));
  EXPECT_EQ(G().ViewMode, view::WebPage);
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled_1.htm"));
  EXPECT_EQ(G().PreviewTempPath, previewFilePath(QDir::currentPath()));
  // A character beyond Windows-1252 reaches the page: the file is UTF-8
  // with its mark, which the page's own declaration does not override.
  EXPECT_TRUE(readFile(G().PreviewTempPath).startsWith("\xef\xbb\xbf<html>"));
  EXPECT_TRUE(readFile(G().PreviewTempPath).contains("Omega \xce\xa9 caf\xc3\xa9"));
  const QString shown = pageText(active()->View);
  EXPECT_TRUE(shown.contains(QStringLiteral("Hello page"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Omega \u03a9 caf\u00e9"))) << shown.toStdString();

  // From the page with an empty pad the toggle returns to the source.
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_ToggleViewMode")));
  EXPECT_EQ(active()->selectedTab(), view::Source);
  EXPECT_EQ(G().ViewMode, view::Source);
  EXPECT_TRUE(active()->rtfText->isVisibleTo(active()));
  EXPECT_FALSE(active()->View->isVisibleTo(active()));

  // With text in the pad it goes on to the pad, whose name is the caption.
  active()->TxtPad->setText(QStringLiteral("Formatted words"));
  frame->runCommand(QStringLiteral("mnuFormat_ToggleViewMode"));
  EXPECT_EQ(active()->selectedTab(), view::WebPage);
  frame->runCommand(QStringLiteral("mnuFormat_ToggleViewMode"));
  EXPECT_EQ(active()->selectedTab(), view::TextPad);
  EXPECT_EQ(G().ViewMode, view::TextPad);
  EXPECT_EQ(active()->Caption(), QStringLiteral("TextPad_1.rtf"));
  EXPECT_TRUE(active()->TxtPad->isVisibleTo(active()));
  EXPECT_EQ(active()->TxtPad->document()->defaultFont().family(), QStringLiteral("Cambria"));
  frame->runCommand(QStringLiteral("mnuFormat_ToggleViewMode"));
  EXPECT_EQ(active()->selectedTab(), view::Source);
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled_1.htm"));
}

TEST_F(PagewrightTest, AnEmptySourceCannotBePreviewed) {
  writeSettings();
  start();
  frame->runCommand(QStringLiteral("mnuFormat_ToggleViewMode"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Cannot switch to Web Page View: No code yet entered !"));
  EXPECT_EQ(active()->selectedTab(), view::Source);
  EXPECT_EQ(G().ViewMode, view::Source);
  EXPECT_EQ(active()->View, nullptr);
}

TEST_F(PagewrightTest, APreviewThatCannotBeWrittenInTheCurrentFolderGoesToTheProgramFolder) {
  writeSettings();
  start();
  type(QStringLiteral("<p>x</p>"));
  // The current folder is gone (a removed stick, a deleted folder): no
  // file can be made in it.
  const QString gone = path(QStringLiteral("gone"));
  QDir().mkpath(gone);
  QDir::setCurrent(gone);
  ASSERT_TRUE(QDir().rmdir(gone));
  active()->TabV_E->setCurrentIndex(view::WebPage);
  EXPECT_EQ(G().PreviewTempPath, previewFilePath(folder()));
  EXPECT_TRUE(QFileInfo::exists(G().PreviewTempPath));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(PagewrightTest, ThePreviewIsWrittenInTheFolderThePickerShowsWithALineEndAfterTheSource) {
  writeSettings();
  const QString shown = path(QStringLiteral("shown"));
  QDir().mkpath(shown);
  start();
  type(QStringLiteral("<p>y</p>"));
  // The picker, opened from the menu, shows another folder and is left.
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(shown);
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  QDir::setCurrent(folder());
  active()->TabV_E->setCurrentIndex(view::WebPage);
  EXPECT_EQ(G().PreviewTempPath, previewFilePath(shown));
  EXPECT_EQ(QDir::currentPath(), shown);
  EXPECT_FALSE(QFileInfo::exists(previewFilePath(folder())));
  // The whole source, then a line end, even after one of its own.
  EXPECT_EQ(readFile(G().PreviewTempPath), QByteArray("\xef\xbb\xbf<p>y</p>\r\n"));
  active()->TabV_E->setCurrentIndex(view::Source);
  key(Qt::Key_Return);
  active()->TabV_E->setCurrentIndex(view::WebPage);
  EXPECT_EQ(readFile(G().PreviewTempPath), QByteArray("\xef\xbb\xbf<p>y</p>\r\n\r\n"));
}

// Every preview deletes what stands under the copy's name in its folder, so
// no page is saved under that name: the text keeps its own name and mark.
TEST_F(PagewrightTest, NoPageIsSavedUnderThePreviewCopysName) {
  writeSettings();
  start();
  G().settings.setValue(line::UseWindowsDialogs, 1);
  const QString pages = path(QStringLiteral("pages"));
  ASSERT_TRUE(QDir().mkpath(pages));
  const QString copy = previewFilePath(pages);
  setFileDialogHook([&copy](const FileDialogRequest &) -> std::optional<QString> { return copy; });
  type(QStringLiteral("<p>mine</p>"));
  QDir::setCurrent(pages);
  frame->runCommand(QStringLiteral("mnuFormat_ToggleViewMode"));
  ASSERT_EQ(G().PreviewTempPath, copy);
  frame->runCommand(QStringLiteral("mnuFormat_ToggleViewMode"));  // the pad is empty: back to the source
  const QString caption = active()->Caption();
  prompts().clear();
  frame->runCommand(QStringLiteral("mnuFile_SaveAs"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("is kept for the copy the web page view shows")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(active()->Caption(), caption);
  EXPECT_TRUE(active()->rtfText->dataChanged());
  EXPECT_EQ(readFile(copy), QByteArray("\xef\xbb\xbf<p>mine</p>\r\n"));
  // The text pad's file neither.
  active()->TxtPad->setText(QStringLiteral("notes"));
  prompts().clear();
  G().SaveTextPad();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(readFile(copy), QByteArray("\xef\xbb\xbf<p>mine</p>\r\n"));
}

// A page of that name made elsewhere and opened here is the user's file:
// while its window holds it, no preview writes over it, and neither the
// closing of a window nor of the program removes it.
TEST_F(PagewrightTest, APageOpenedUnderThePreviewCopysNameIsNeitherWrittenOverNorRemoved) {
  writeSettings();
  start();
  G().settings.setValue(line::UseWindowsDialogs, 1);
  const QString pages = path(QStringLiteral("pages"));
  ASSERT_TRUE(QDir().mkpath(pages));
  const QString copy = previewFilePath(pages);
  writeFile(QStringLiteral("pages/") + QLatin1String(kPreviewFileName), "<p>mine</p>");
  setFileDialogHook([&copy](const FileDialogRequest &) -> std::optional<QString> { return copy; });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(active()->Caption(), QDir::toNativeSeparators(copy));
  // Its own preview and a second page's go beside the program instead.
  QDir::setCurrent(pages);
  frame->runCommand(QStringLiteral("mnuFormat_ToggleViewMode"));
  EXPECT_EQ(G().PreviewTempPath, previewFilePath(G().programFolder));
  EXPECT_EQ(readFile(copy), QByteArray("<p>mine</p>"));
  frame->runCommand(QStringLiteral("mnuFormat_ToggleViewMode"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  type(QStringLiteral("<p>other</p>"));
  QDir::setCurrent(pages);
  frame->runCommand(QStringLiteral("mnuFormat_ToggleViewMode"));
  ASSERT_NE(previewFilePath(G().programFolder), copy);
  EXPECT_EQ(G().PreviewTempPath, previewFilePath(G().programFolder));
  EXPECT_EQ(readFile(copy), QByteArray("<p>mine</p>"));
  // Closing the windows and leaving leave the page where it is.
  frmMyMsgBox::setRunner([](frmMyMsgBox &w) { w.cmdNo->click(); });
  frmDoExit::setRunner([](frmDoExit &w) { w.cmdYes->click(); });
  frame->close();
  QApplication::processEvents();
  EXPECT_EQ(openWindows(), 0);
  EXPECT_EQ(readFile(copy), QByteArray("<p>mine</p>"));
  EXPECT_FALSE(QFileInfo::exists(previewFilePath(G().programFolder)));
}

TEST_F(PagewrightTest, TheWebAddressNoticeIsHiddenAndItsOkHidesIt) {
  writeSettings();
  start();
  mdiDocForm *w = active();
  ASSERT_TRUE(w->WebLoadFrame);
  EXPECT_FALSE(w->WebLoadFrame->isVisible());
  QStringList texts;
  for (QLabel *l : w->WebLoadFrame->findChildren<QLabel *>()) texts << l->text();
  EXPECT_TRUE(texts.contains("Trying to open the following web address"));
  EXPECT_TRUE(texts.contains("Total bytes received :"));
  EXPECT_EQ(w->cmdWebOk->text(), "Ok");
  w->WebLoadFrame->show();
  w->cmdWebOk->click();
  EXPECT_FALSE(w->WebLoadFrame->isVisible());
}

TEST_F(PagewrightTest, OnACdRomThePreviewIsWrittenBesideTheProgram) {
  writeSettings();
  start();
  type(QStringLiteral("<p>disc</p>"));
  // The current folder lies on a CD-ROM drive (the test's folder, whose
  // owner may write it all the same).
  const QString disc = path(QStringLiteral("disc"));
  QDir().mkpath(disc);
  Drive root;
  root.letter = QChar('C');
  root.root = QStringLiteral("/");
  Drive cd;
  cd.letter = QChar('E');
  cd.root = disc;
  cd.type = DriveType::CdRom;
  setDriveTableOverride({root, cd});
  EXPECT_EQ(Pagewright::DriveTypeOf(disc), 4);
  EXPECT_EQ(Pagewright::DriveTypeOf(QStringLiteral("E:")), 4);
  EXPECT_EQ(Pagewright::DriveTypeOf(QStringLiteral("Q:")), 0);
  QDir::setCurrent(disc);
  active()->TabV_E->setCurrentIndex(view::WebPage);
  EXPECT_EQ(G().PreviewTempPath, previewFilePath(folder()));
  EXPECT_TRUE(QFileInfo::exists(G().PreviewTempPath));
  EXPECT_FALSE(QFileInfo::exists(previewFilePath(disc)));

  // Elsewhere it goes into the current folder.
  root.root = QStringLiteral("/");
  setDriveTableOverride({root});
  active()->TabV_E->setCurrentIndex(view::Source);
  active()->TabV_E->setCurrentIndex(view::WebPage);
  EXPECT_EQ(G().PreviewTempPath, previewFilePath(disc));
  EXPECT_FALSE(QFileInfo::exists(previewFilePath(folder())));
}

TEST_F(PagewrightTest, AltBackspaceTogglesTheView) {
  writeSettings();
  start();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  QWidget *editor = active()->rtfText->editor();
  editor->setFocus();
  // An empty source stays where it is.
  QTest::keyClick(editor, Qt::Key_Backspace, Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Cannot switch to Web Page View: No code yet entered !"));
  EXPECT_EQ(active()->selectedTab(), view::Source);

  type(QStringLiteral("<p>t</p>"));
  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(active()->selectedTab(), view::WebPage);
  EXPECT_EQ(G().ViewMode, view::WebPage);
  // The key switched the view and took nothing from the text.
  EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<p>t</p>"));
  QTest::keyClick(active()->View->focusProxy() ? active()->View->focusProxy() : active()->View, Qt::Key_Backspace,
                  Qt::AltModifier);
  EXPECT_EQ(active()->selectedTab(), view::Source);
}

TEST_F(PagewrightTest, TheAlteredMarkWaitsForTheProgramToBeReady) {
  writeSettings();
  start();
  G().ProgramReady = 0;
  type(QStringLiteral("a"));
  EXPECT_EQ(frame->panel(QStringLiteral("altered"))->text(), QString());
  EXPECT_EQ(G().DocumentSlots[1].Altered, 0);
  G().ProgramReady = -1;
  G().DocumentSlots[1].IgnoreNextChange = 1;
  type(QStringLiteral("b"));
  EXPECT_EQ(G().DocumentSlots[1].Altered, 0);  // the change cleared the mark instead
  EXPECT_EQ(G().DocumentSlots[1].IgnoreNextChange, 0);
  type(QStringLiteral("c"));
  EXPECT_EQ(G().DocumentSlots[1].Altered, -1);
  EXPECT_EQ(frame->panel(QStringLiteral("altered"))->text(), QStringLiteral("Text altered"));
  EXPECT_EQ(G().BackupDue, 1);
}

TEST_F(PagewrightTest, TheClearKeyShowsTheLoadedFilesAndSwitchesOnlyToAnOpenSlot) {
  writeSettings();
  start();
  // A first window with text stays when a file is opened.
  type(QStringLiteral("x"));
  G().FileToOpen = writeFile(QStringLiteral("two.htm"), "<p>2</p>");
  G().OpenDocuments(0);
  ASSERT_EQ(openWindows(), 2);
  DocumentWindowBase *second = active();
  ASSERT_EQ(second->Tag, 2);
  QList<int> answers{0, 1, 5};  // slot 0 is never a document, 5 does not exist
  QList<int> listed;
  frmLoadList::setRunner([&](frmLoadList &) {
    Host::current().setValue(QStringLiteral("ChosenDocumentSlot"), answers.takeFirst());
  });
  for (int i = 0; i < 3; ++i) {
    key(Qt::Key_Clear);
    listed << active()->Tag;
  }
  frmLoadList::setRunner({});
  EXPECT_EQ(listed, (QList<int>{2, 1, 1}));
  EXPECT_EQ(G().ChosenDocumentSlot, 5);
}

// The loaded-files panel's "Show info on selected file" does nothing here:
// it never shows the facts of a file shown before, nor changes the text.
TEST_F(PagewrightTest, TheLoadedTextsInfoButtonShowsNothing) {
  writeSettings();
  const QString one = writeFile(QStringLiteral("one.htm"), "<p>1</p>");
  start({one});
  G().FileToOpen = writeFile(QStringLiteral("two.htm"), "<p>2</p>");
  G().OpenDocuments(0);
  ASSERT_EQ(openWindows(), 2);
  int shown = 0;
  frmTxtInfo::setRunner([&shown](frmTxtInfo &) { ++shown; });
  key(Qt::Key_F9, Qt::ShiftModifier);  // the facts of two.htm
  ASSERT_EQ(shown, 1);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_ShowLoadedFiles")));  // Ctrl+F9
  QTreeWidget *list = frame->picLoadedFiles->lvLoadedFiles;
  ASSERT_EQ(list->topLevelItemCount(), 2);
  list->setCurrentItem(list->topLevelItem(0));
  DocumentWindowBase *before = active();
  frame->picLoadedFiles->cmdLFInfo->click();
  frmTxtInfo::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(active(), before);
}

TEST_F(PagewrightTest, ShiftF9ShowsTheFacts_OfTheDocumentsOwnFile) {
  writeSettings();
  QDir().mkpath(path(QStringLiteral("web")));
  const QString file = writeFile(QStringLiteral("web/page.htm"), "<p>12345</p>");
  start({file});
  QStringList facts;
  frmTxtInfo::setRunner([&](frmTxtInfo &) { facts = Host::current().value(QStringLiteral("FileInfoTexts")).toStringList(); });
  key(Qt::Key_F9, Qt::ShiftModifier);
  ASSERT_GE(facts.size(), 4);
  EXPECT_EQ(facts[0], QStringLiteral("page.htm"));
  EXPECT_EQ(facts[2], QStringLiteral("12"));
  EXPECT_TRUE(QDir::fromNativeSeparators(facts[3]).contains(QStringLiteral("/web"))) << facts[3].toStdString();

  facts.clear();
  G().FileToOpen.clear();
  active()->setCaption(QStringLiteral("Untitled_1.htm"));
  key(Qt::Key_F9, Qt::ShiftModifier);
  frmTxtInfo::setRunner({});
  ASSERT_GE(facts.size(), 3);
  EXPECT_EQ(facts[1], QStringLiteral("(not yet saved!)"));
  EXPECT_EQ(facts[2], QStringLiteral("0"));
}

// A new page is named without a folder; a file of that name in the current
// folder belongs to someone else, and the facts shown are not its, nor may
// "&More info" or the open-with button reach it.
TEST_F(PagewrightTest, TheFileInformationOfANewPageIsNotThatOfAStrangerOfItsName) {
  writeSettings();
  start();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  const QString caption = active()->Caption();
  ASSERT_TRUE(QFileInfo(caption).isRelative()) << qPrintable(caption);
  writeFile(caption, "someone else's page");
  QStringList facts;
  bool moreInfo = true, viewWith = true;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    facts = Host::current().value(QStringLiteral("FileInfoTexts")).toStringList();
    moreInfo = !w.cmdMoreInfo->isHidden();
    viewWith = w.findChild<QPushButton *>(QStringLiteral("cmdViewWith"))->isEnabled();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Info")));
  frmTxtInfo::setRunner({});
  ASSERT_GE(facts.size(), 3);
  EXPECT_EQ(facts[0], caption);
  EXPECT_EQ(facts[1], QStringLiteral("(not yet saved!)"));
  EXPECT_EQ(facts[2], QStringLiteral("0"));
  EXPECT_FALSE(moreInfo);
  EXPECT_FALSE(viewWith);
}

TEST_F(PagewrightTest, ShiftAltGGivesTheMainWindowItsKeptPlace) {
  writeSettings();
  start();
  G().settings.setValue(line::MainLeft, 600);
  G().settings.setValue(line::MainTop, 900);
  G().settings.setValue(line::MainWidth, 9000);
  G().settings.setValue(line::MainHeight, 6000);
  frame->resize(200, 150);
  key(Qt::Key_G, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(placementOf(frame.get()).width, 9000);
  EXPECT_EQ(placementOf(frame.get()).height, 6000);
}

TEST_F(PagewrightTest, AnUntitledDocumentWhoseSaveIsCancelledStopsTheExit) {
  writeSettings();
  start();
  type(QStringLiteral("<p>kept</p>"));
  QString asked;
  frmMyMsgBox::setRunner([&](frmMyMsgBox &) {
    asked = Host::current().value(QStringLiteral("CloseFilePath")).toString();
    Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::DirectSave);
  });
  // An untitled text asks for its name, also for a direct save; the
  // picker is left without a name.
  QString pickerName;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    pickerName = d.txtFileName->text();
    d.Cancel();
  });
  int exits = 0;
  frmDoExit::setRunner([&](frmDoExit &) { ++exits; });
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(asked, QStringLiteral("Untitled_1.htm"));
  EXPECT_EQ(pickerName, QStringLiteral("Untitled_1.htm"));
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<p>kept</p>"));
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(G().DocumentSlots[1].Free, 0);

  // Cancel keeps it as well.
  frmMyMsgBox::setRunner([](frmMyMsgBox &) {});
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(openWindows(), 1);
}

TEST_F(PagewrightTest, TheClosingBoxOfADocumentWindowNamesItsButtonsAndFitsTheScreen) {
  writeSettings();
  start();
  type(QStringLiteral("<p>kept</p>"));
  QStringList small;
  QSize boxSize;
  bool whole = true;
  frmMyMsgBox::setRunner([&](frmMyMsgBox &box) {
    box.show();
    for (QPushButton *b : {box.cmdInfo, box.cmdClip, box.cmdExplorer, box.cmdSmallExplorer})
      small << b->text() + QLatin1Char('|') + b->toolTip();
    for (QPushButton *b : box.findChildren<QPushButton *>())
      if (b->isVisible() && b->width() < b->sizeHint().width()) whole = false;
    boxSize = box.frameGeometry().size();
  });
  // The document window's own close box.
  frame->mdiArea->activeSubWindow()->close();
  EXPECT_EQ(small, QStringList({"File info|More info on current file", "Clip info|Deposit info in clipboard",
                                "Explorer|Windows Explorer", "Small Explorer|Small Explorer"}));
  EXPECT_TRUE(whole);
  EXPECT_LE(boxSize.width(), 1280);
  EXPECT_LE(boxSize.height(), 720);
  EXPECT_EQ(openWindows(), 1);  // no decision: the window stays
}

// The suite's shared windows open by default: the picker's text-pane
// "Clip" and "Paste" show the storage area and the clipboard viewer, the
// closing box's "Clip info" the viewer and its "Save d&raft" the drafts.
TEST_F(PagewrightTest, ThePickersTextPaneAndTheClosingBoxOpenTheStorageAreaViewerAndDrafts) {
  writeSettings();
  start();
  type(QStringLiteral("<p>kept</p>"));
  int drafts = 0, viewers = 0, storage = 0;
  frmDrafts::setRunner([&](frmDrafts &) { ++drafts; });
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &) { ++viewers; });
  frmClipTmp::setRunner([&](frmClipTmp &) { ++storage; });
  frmMyGetFile::setRunner([](frmMyGetFile &d) {
    d.show();
    d.cmdTXCumClip->click();
    d.cmdTXViewAndPaste->click();
    d.toolButtons.first()->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(storage, 1);
  EXPECT_EQ(viewers, 1);
  frmMyMsgBox::setRunner([](frmMyMsgBox &box) {
    box.cmdClip->click();
    box.cmdDrafts->click();
  });
  ASSERT_EQ(openWindows(), 1);
  frame->mdiArea->subWindowList().constFirst()->close();
  EXPECT_EQ(viewers, 2);
  EXPECT_EQ(drafts, 1);
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains("not available")) << m.text.toStdString();
  frmDrafts::setRunner({});
  ClipboardViewerWindow::setRunner({});
  frmClipTmp::setRunner({});
}

// "Save d&raft" in the closing box keeps the text as a draft copy: the
// window then closes without saving, its file left as it was.
TEST_F(PagewrightTest, ADraftSavedFromTheClosingBoxLetsTheWindowCloseWithoutSaving) {
  writeSettings();
  writeFile(QStringLiteral("page.htm"), "<p>old</p>");
  const QString drafts = path(QStringLiteral("drafts"));
  ASSERT_TRUE(QDir().mkpath(drafts));
  start({path(QStringLiteral("page.htm"))});
  ASSERT_EQ(openWindows(), 1);
  Host::current().keepValue(QStringLiteral("BackupFolder"), drafts);
  active()->rtfText->setSelStart(active()->rtfText->textLength());
  type(QStringLiteral("<p>new</p>"));
  ASSERT_TRUE(active()->rtfText->dataChanged());
  frmMyMsgBox::setRunner([](frmMyMsgBox &box) { box.cmdDrafts->click(); });
  frmDrafts::setRunner([](frmDrafts &w) {
    w.SaveDraft();
    w.CloseWindow();
  });
  frame->mdiArea->subWindowList().constFirst()->close();
  QApplication::processEvents();
  frmDrafts::setRunner({});
  const QStringList written = QDir(drafts).entryList(QDir::Files);
  ASSERT_EQ(written.size(), 1);
  EXPECT_TRUE(readFile(QStringLiteral("drafts/") + written.first()).contains("<p>new</p>"));
  EXPECT_EQ(openWindows(), 0);
  EXPECT_EQ(G().DocumentSlots[1].Free, -1);
  EXPECT_EQ(readFile(QStringLiteral("page.htm")), QByteArray("<p>old</p>"));
}

TEST_F(PagewrightTest, AnAlteredTextPadRefusesTheClose) {
  writeSettings();
  start();
  active()->TxtPad->setText(QStringLiteral("pad"));
  active()->TxtPad->setDataChanged(true);
  EXPECT_FALSE(frame->close());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("The Text Pad contents have been changed.\r\n\r\nSave or discard them and try again"));
  EXPECT_EQ(openWindows(), 1);
}

// Closed while its text pad is shown, an altered source is asked about and
// saved under its own name: the pad's file, in the caption then, is left
// as it was.
TEST_F(PagewrightTest, ClosingFromTheTextPadSavesTheSourceUnderItsOwnName) {
  writeSettings();
  const QString page = writeFile(QStringLiteral("page.htm"), "<p>a</p>");
  const QString notes = writeFile(QStringLiteral("notes.txt"), "pad words");
  start({page});
  type(QStringLiteral("x"));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return notes; });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_Load")));
  ASSERT_EQ(active()->TxtPad->text(), QStringLiteral("pad words"));
  active()->TabV_E->setCurrentIndex(view::TextPad);
  ASSERT_EQ(active()->Caption(), QDir::toNativeSeparators(notes));
  QString asked;
  frmMyMsgBox::setRunner([&](frmMyMsgBox &) {
    asked = Host::current().value(QStringLiteral("CloseFilePath")).toString();
    Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::DirectSave);
  });
  frame->mdiArea->activeSubWindow()->close();
  EXPECT_EQ(asked, QDir::toNativeSeparators(page));
  EXPECT_EQ(openWindows(), 0);
  EXPECT_EQ(readFile(QStringLiteral("page.htm")), QByteArray("x<p>a</p>"));
  EXPECT_EQ(readFile(QStringLiteral("notes.txt")), QByteArray("pad words"));
}

// Each document window keeps its own view: the commands of the window that
// comes to the front act on what it shows, not on the view another window
// was left in.
TEST_F(PagewrightTest, TheViewFollowsTheWindowThatComesToTheFront) {
  writeSettings();
  start();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  ASSERT_EQ(openWindows(), 2);
  mdiDocForm *second = active();
  second->TabV_E->setCurrentIndex(view::TextPad);
  ASSERT_EQ(G().ViewMode, view::TextPad);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_PrevWindow")));
  ASSERT_NE(active(), second);
  ASSERT_EQ(active()->selectedTab(), view::Source);
  EXPECT_EQ(G().ViewMode, view::Source);
  // Ctrl+V in the source box shown pastes there, not into the other
  // window's pad or this window's hidden one.
  QApplication::clipboard()->setText(QStringLiteral("<B>"));
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(active()->rtfText->text().startsWith(QStringLiteral("<B>")));
  EXPECT_TRUE(active()->TxtPad->text().isEmpty());
  EXPECT_TRUE(second->TxtPad->text().isEmpty());
  // Back to the window showing its pad: the pad's commands are its own again.
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_NextWindow")));
  ASSERT_EQ(active(), second);
  EXPECT_EQ(G().ViewMode, view::TextPad);
}

TEST_F(PagewrightTest, LeavingWithoutSavingWritesTheSettingsAndTheCaretEntry) {
  writeSettings();
  const QString file = writeFile(QStringLiteral("c.htm"), "<p>c</p>");
  start({file});
  G().settings.setValue(line::DoubleCheckExit, 1);
  type(QStringLiteral("x"));
  const QString preview = writeFile(QStringLiteral("_$_$_$_.html"), "old");
  G().PreviewTempPath = preview;
  frmMyMsgBox::setRunner(
      [](frmMyMsgBox &) { Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::NoSave); });
  prompts().queueAnswer(mb::No);  // "Unload text although it has been altered?"
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Unload text although it has been altered?"));

  // Yes, then No at the exit question: the settings are written all the same.
  prompts().queueAnswer(mb::Yes);
  frmDoExit::setRunner([](frmDoExit &) { Host::current().DialogResult = 0; });
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(openWindows(), 0);
  EXPECT_FALSE(QFileInfo::exists(preview));
  QList<QByteArray> lines = readFile(QStringLiteral("VH_Pagewright.ini")).split('\n');
  EXPECT_EQ(lines.size(), 239);  // 238 lines and nothing after the last end
  EXPECT_TRUE(readFile(QStringLiteral("VH_Pagewright.rec")).startsWith(QByteArray(QDir::toNativeSeparators(file).toUtf8() + " | ")));

  frmDoExit::setRunner([](frmDoExit &) { Host::current().DialogResult = 1; });
  EXPECT_TRUE(frame->close());
  PositionalSettings back = pagewrightSettingsLayout();
  back.readFile(path(QStringLiteral("VH_Pagewright.ini")));
  EXPECT_EQ(back.number(line::DoubleCheckExit), 1);
  EXPECT_GT(back.number(line::MainWidth), 0);
}

TEST_F(PagewrightTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtExit) {
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path(QStringLiteral("VH_Pagewright.ini"))));
  start();
  prompts().clear();
  frmDoExit::setRunner([](frmDoExit &) { Host::current().DialogResult = 1; });
  EXPECT_TRUE(frame->close());
  QStringList told;
  for (const auto &m : prompts().messages)
    if (m.text.contains(QStringLiteral("could not be read when the program started"))) told << m.text;
  EXPECT_EQ(told.size(), 1);
  EXPECT_EQ(QFileInfo(path(QStringLiteral("VH_Pagewright.ini"))).symLinkTarget(), QStringLiteral("/proc/self/mem"));
}

TEST_F(PagewrightTest, AHandedOverFileOpensInAWindowOfItsOwn) {
  writeSettings();
  start();
  const QString file = writeFile(QStringLiteral("handed.htm"), "<p>h</p>");
  EXPECT_FALSE(Host::current().openFile(path(QStringLiteral("missing.htm"))));
  EXPECT_EQ(openWindows(), 1);
  EXPECT_TRUE(Host::current().openFile(file));
  // The empty untitled window made way for the file, which takes its slot.
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(file));
  EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<p>h</p>"));
  EXPECT_EQ(active()->Tag, 1);
  // A second file gets a window of its own.
  const QString second = writeFile(QStringLiteral("second.htm"), "<p>s</p>");
  EXPECT_TRUE(Host::current().openFile(second));
  ASSERT_EQ(openWindows(), 2);
  EXPECT_EQ(active()->Tag, 2);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(second));
  EXPECT_EQ(G().FileToOpen, second);
}

// A file handed over while the empty untitled text is being saved waits
// until its name has been chosen: opening at once would have closed that
// window under the save.
TEST_F(PagewrightTest, AFileHandedOverDuringASaveOpensWhenTheSaveIsDone) {
  writeSettings();
  start();
  const QString handed = writeFile(QStringLiteral("handed.htm"), "<p>h</p>");
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.setWindowModality(Qt::ApplicationModal);
    d.show();
    EXPECT_TRUE(Host::current().openFile(handed));
    EXPECT_EQ(openWindows(), 1);
    d.GoToFolder(folder());
    d.txtFileName->setText(QStringLiteral("saved.htm"));
    d.cmdRetrieve->click();
  });
  key(Qt::Key_F12, Qt::ControlModifier);  // "&Save   (  Ctrl-F12 )"
  frmMyGetFile::setRunner({});
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("saved.htm"))));
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(handed));
  EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<p>h</p>"));
}

// While the exit asks its questions a handed-over file waits; an exit
// called off opens it.
TEST_F(PagewrightTest, AFileHandedOverDuringTheExitQuestionsOpensWhenTheExitIsCalledOff) {
  writeSettings();
  start();
  const QString handed = writeFile(QStringLiteral("handed.htm"), "<p>h</p>");
  frmDoExit::setRunner([&](frmDoExit &) {
    EXPECT_TRUE(Host::current().openFile(handed));
    Host::current().DialogResult = 0;  // "No": the program stays
  });
  frame->close();
  frmDoExit::setRunner({});
  EXPECT_EQ(openWindows(), 0);
  QApplication::processEvents();
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(handed));
}

TEST_F(PagewrightTest, DroppedFilesOpenInOrderAndDataThatIsNoFileListIsRefused) {
  writeSettings();
  start();
  QMimeData text;
  text.setText(QStringLiteral("words"));
  EXPECT_FALSE(frame->MDIForm_OLEDragDrop(&text));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Data is an unspecified format."));
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);

  QMimeData files;
  QList<QUrl> urls;
  for (const char *name : {"d1.htm", "d2.htm", "d3.htm"})
    urls << QUrl::fromLocalFile(writeFile(QLatin1String(name), name));
  files.setUrls(urls);
  int listsShown = 0;
  frmLoadList::setRunner([&](frmLoadList &) {
    ++listsShown;
    // The list window had the focus.
    active()->TabV_E->setFocus();
  });
  // The directory lister (F2) stands open beside the window.
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_DirList")));
  ASSERT_TRUE(Pagewright::IsFormLoaded(QStringLiteral("frmMyGetFile")));
  EXPECT_TRUE(frame->MDIForm_OLEDragDrop(&files));
  frmLoadList::setRunner({});
  EXPECT_EQ(listsShown, 1);
  EXPECT_FALSE(Pagewright::IsFormLoaded(QStringLiteral("frmMyGetFile")));
  // Back in the source box of the active document.
  EXPECT_EQ(active()->focusWidget(), active()->rtfText->editor());
  // The empty untitled window made way for the first of them.
  ASSERT_EQ(openWindows(), 3);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(urls[2].toLocalFile()));
  EXPECT_EQ(G().DocumentWindows[1]->Caption(), QDir::toNativeSeparators(urls[0].toLocalFile()));
}

TEST_F(PagewrightTest, ProgramWindowSizeFromTheWindowMenuSizesTheFrame) {
  writeSettings();
  start();
  int percents = 0;
  bool textOptions = true;
  frmWindowSize::setRunner([&](frmWindowSize &d) {
    percents = d.lstSize->count();
    textOptions = d.chkMaxHeight != nullptr;
    d.lstSize->setCurrentRow(2);  // 50 %
    d.cmdSize->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_ScreenSize")));
  frmWindowSize::setRunner({});
  EXPECT_EQ(percents, 9);
  EXPECT_FALSE(textOptions);
  const std::optional<TwipsRect> area = workAreaOf(frame.get());
  ASSERT_TRUE(area);
  const TwipsRect now = placementOf(frame.get());
  EXPECT_NEAR(now.width, area->width / 2, 30);
  EXPECT_NEAR(now.height, area->height / 2, 30);
  EXPECT_TRUE(frame->isMenuKey(QKeySequence(QStringLiteral("Ctrl+Shift+F2"))));
}

TEST_F(PagewrightTest, TheOpenWithWindowReadsTheListOfItsSettingsLine) {
  start();
  writeFile("progs.lst", "tool\r\n/opt/Program Files/Tools/\r\n;\r\n");
  G().settings.setValue(line::OpenWithListFile, path("progs.lst"));
  host->setValue(QStringLiteral("OpenWithFile"), path("a.htm"));
  QString list;
  frmOpenFileWith::setRunner([&list](frmOpenFileWith &o) {
    list = o.listPath();
    o.mnuExit->trigger();
  });
  host->showOpenWithDialog();
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(list, path("progs.lst"));
  // The window's height is kept on the program's own line.
  EXPECT_GE(G().settings.number(line::OpenWithHeight), 7000);
}

TEST_F(PagewrightTest, ShowLoadedTextsShowsTheSharedPanelOfTheOpenPages) {
  const QString page = writeFile(QStringLiteral("page.htm"), "<p>x</p>");
  start({page});
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_ShowLoadedFiles")));  // Ctrl+F9
  LoadedFilesPanel *panel = frame->picLoadedFiles;
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(G().settings.number(line::LoadedPanelShown), 1);
  ASSERT_EQ(panel->lvLoadedFiles->topLevelItemCount(), 1);
  EXPECT_EQ(panel->lvLoadedFiles->topLevelItem(0)->text(0), QStringLiteral("[1]"));
  EXPECT_EQ(panel->lvLoadedFiles->topLevelItem(0)->text(1), QStringLiteral("page.htm"));
  // The buttons from the left: hide, place, size, list to the clipboard,
  // info, column widths, refresh, switch.
  const QList<QPushButton *> order{panel->cmdLFExit,   panel->cmdLFPosition,  panel->cmdLFSize,
                                   panel->cmdLFMakeList, panel->cmdLFInfo,    panel->cmdLF_HoldCols,
                                   panel->cmdLFUpdate, panel->cmdLFSwitchToText};
  for (int i = 1; i < order.size(); ++i)
    EXPECT_LT(order[i - 1]->x(), order[i]->x()) << order[i]->objectName().toStdString();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_ShowLoadedFiles")));
  EXPECT_FALSE(panel->isVisible());
}

// A save refills the loaded-files panel: the saved text loses its mark and
// a text saved under a new name shows that name.
TEST_F(PagewrightTest, ASaveRefillsTheLoadedTextsPanel) {
  writeSettings();
  const QString page = writeFile(QStringLiteral("page.htm"), "<p>x</p>");
  start({page});
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_ShowLoadedFiles")));  // Ctrl+F9
  QTreeWidget *list = frame->picLoadedFiles->lvLoadedFiles;
  type(QStringLiteral("<p>y</p>"));
  frame->picLoadedFiles->cmdLFUpdate->click();
  ASSERT_EQ(list->topLevelItemCount(), 1);
  ASSERT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("[1] *"));
  key(Qt::Key_F12, Qt::ControlModifier);  // "&Save   (  Ctrl-F12 )"
  ASSERT_FALSE(active()->rtfText->dataChanged());
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("[1]"));

  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  frame->picLoadedFiles->cmdLFUpdate->click();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  ASSERT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("Untitled_2.htm"));
  type(QStringLiteral("<p>new</p>"));
  frmMyGetFile::setRunner([this](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    d.txtFileName->setText(QStringLiteral("named.htm"));
    d.cmdRetrieve->click();
  });
  key(Qt::Key_F10);  // "Save &As...   ( F10 )"
  ASSERT_EQ(active()->Caption(), QDir::toNativeSeparators(path(QStringLiteral("named.htm"))));
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("[2]"));
  EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("named.htm"));
}

// In a narrow panel the computed number column still shows each text's
// altered mark whole, and a width the user held stays as held.
TEST_F(PagewrightTest, TheAlteredMarkOfTheLoadedTextsIsNeverCutOff) {
  writeSettings();
  const QString page = writeFile(QStringLiteral("page.htm"), "<p>x</p>");
  start({page});
  frame->resize(1100, 650);
  QApplication::processEvents();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_ShowLoadedFiles")));  // Ctrl+F9
  QApplication::processEvents();
  LoadedFilesPanel *panel = frame->picLoadedFiles;
  QTreeWidget *list = panel->lvLoadedFiles;
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));  // Ctrl+N
  QApplication::processEvents();
  type(QStringLiteral("<p>y</p>"));
  panel->cmdLFUpdate->click();  // "Refresh file list"
  QApplication::processEvents();
  ASSERT_EQ(list->topLevelItemCount(), 12);
  const QString marked = list->topLevelItem(11)->text(0);
  ASSERT_EQ(marked, QStringLiteral("[12] *"));
  const int shown = list->columnWidth(0);
  EXPECT_GE(shown, QFontMetrics(list->font()).horizontalAdvance(marked));

  G().settings.setValue(line::LoadedColumnNo, 450);
  panel->cmdLFUpdate->click();
  EXPECT_EQ(list->columnWidth(0), twipsToPixels(450));
}

// The loaded-files panel and the side bar both kept shown at the left edge:
// both show at the next start, side by side and as high as the window.
TEST_F(PagewrightTest, TheSideBarAndTheLoadedTextsPanelShowTogetherAtTheLeft) {
  PositionalSettings s = pagewrightSettingsLayout();
  s.setValue(line::SideBarShown, 1);
  s.setValue(line::LoadedPanelShown, 1);
  s.setValue(line::LoadedPanelPosition, 0);
  ASSERT_TRUE(s.writeFile(path(QStringLiteral("VH_Pagewright.ini"))));
  start();
  frame->resize(1200, 800);
  QApplication::processEvents();
  QWidget *bar = frame->picDockstrip;
  LoadedFilesPanel *panel = frame->picLoadedFiles;
  ASSERT_TRUE(bar->isVisible());
  ASSERT_TRUE(panel->isVisible());
  EXPECT_GT(bar->height(), frame->height() / 2);
  EXPECT_GT(panel->height(), frame->height() / 2);
  const QRect barPlace(bar->mapTo(frame.get(), QPoint(0, 0)), bar->size());
  const QRect panelPlace(panel->mapTo(frame.get(), QPoint(0, 0)), panel->size());
  EXPECT_FALSE(barPlace.intersects(panelPlace));
  EXPECT_LT(barPlace.left(), panelPlace.left());
}

TEST_F(PagewrightTest, TheLoadedTextsColumnsFillThePanelAtEverySizeChosen) {
  const QString page = writeFile(QStringLiteral("page.htm"), "<p>x</p>");
  start({page});
  frame->resize(1100, 650);
  QApplication::processEvents();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_ShowLoadedFiles")));  // Ctrl+F9
  LoadedFilesPanel *panel = frame->picLoadedFiles;
  QTreeWidget *list = panel->lvLoadedFiles;
  // The automatic widths are shares of the list as the panel now stands,
  // not as it stood before it was shown or sized again.
  const auto expectShares = [&](const char *when) {
    QApplication::processEvents();
    const double w = list->width();
    EXPECT_NEAR(list->columnWidth(1), w / 24 * 11.5, 0.06 * w) << when;
    EXPECT_NEAR(list->columnWidth(2), w / 24 * 11, 0.06 * w) << when;
  };
  expectShares("shown");
  for (const int row : {7, 2}) {
    frmLoadedFilesWinPosition::setRunner([row](frmLoadedFilesWinPosition &d) {
      d.lstValues->setCurrentRow(row);
      d.cmdPresetSize->click();
    });
    panel->cmdLFSize->click();
    frmLoadedFilesWinPosition::setRunner({});
    EXPECT_EQ(G().settings.number(line::LoadedPanelSize), row);
    expectShares(row == 7 ? "50%" : "20%");
  }
  // Docked at the bottom, the columns follow the main window's width.
  G().settings.setValue(line::LoadedPanelPosition, 2);
  panel->ArrangeLoadedFilesPanel();
  QApplication::processEvents();
  expectShares("at the bottom");
  frame->resize(1500, 800);
  QApplication::processEvents();
  expectShares("resized");
}

}  // namespace
}  // namespace vh::pagewright::test

namespace vh::pagewright::test {
namespace {

// The text chosen in the loaded-files panel takes the window state of the
// one in front: cascaded or tiled texts stay so, maximised ones stay so.
// Two files of one name in two folders are told apart by their slots.
TEST_F(PagewrightTest, TheLoadedTextsPanelSwitchesToTheChosenTextInTheStateOfTheOneInFront) {
  writeSettings();
  QDir().mkpath(path(QStringLiteral("a")));
  QDir().mkpath(path(QStringLiteral("b")));
  const QString first = writeFile(QStringLiteral("a/same.htm"), "<p>a</p>");
  start({first});
  G().FileToOpen = writeFile(QStringLiteral("b/same.htm"), "<p>b</p>");
  G().OpenDocuments(0);
  ASSERT_EQ(openWindows(), 2);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_ShowLoadedFiles")));  // Ctrl+F9
  LoadedFilesPanel *panel = frame->picLoadedFiles;
  QTreeWidget *list = panel->lvLoadedFiles;
  const auto choose = [&](int row) {
    panel->cmdLFUpdate->click();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    list->setCurrentItem(list->topLevelItem(row));
    panel->cmdLFSwitchToText->click();  // "Switch to currently selected text "
    QApplication::processEvents();
  };
  struct Case {
    const char *arrange;  // the menu item that lays the texts out first
    bool maximised;
  };
  for (const Case &c : {Case{"mnuWindow_Cascade", false}, Case{"mnuWindow_TileVertical", false}, Case{nullptr, true}}) {
    if (c.arrange) {
      ASSERT_TRUE(frame->runCommand(QLatin1String(c.arrange)));
    } else {
      frame->mdiArea->activeSubWindow()->showMaximized();
    }
    QApplication::processEvents();
    for (const int row : {0, 1, 0}) {
      choose(row);
      mdiDocForm *shown = active();
      ASSERT_TRUE(shown);
      EXPECT_EQ(QDir::fromNativeSeparators(shown->Caption()), row == 0 ? first : path(QStringLiteral("b/same.htm")));
      QMdiSubWindow *sub = frame->subWindowOf(shown);
      ASSERT_TRUE(sub);
      EXPECT_EQ(sub->isMaximized(), c.maximised) << (c.arrange ? c.arrange : "maximised") << " row " << row;
      if (!c.maximised) {
        for (QMdiSubWindow *other : frame->mdiArea->subWindowList()) EXPECT_FALSE(other->isMaximized());
      }
    }
  }
}

// The last text closed leaves the panel empty, not naming a text that is
// gone; an altered one asks first, and its No keeps it listed.
TEST_F(PagewrightTest, TheLoadedTextsPanelEmptiesWhenTheLastTextCloses) {
  writeSettings();
  const QString page = writeFile(QStringLiteral("page.htm"), "<p>x</p>");
  start({page});
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_ShowLoadedFiles")));  // Ctrl+F9
  QTreeWidget *list = frame->picLoadedFiles->lvLoadedFiles;
  type(QStringLiteral("<p>y</p>"));
  frame->picLoadedFiles->cmdLFUpdate->click();
  ASSERT_EQ(list->topLevelItemCount(), 1);
  int asked = 0;
  frmMyMsgBox::setRunner([&asked](frmMyMsgBox &) {
    ++asked;
    Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::Cancel);
  });
  frame->mdiArea->activeSubWindow()->close();
  QApplication::processEvents();
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(openWindows(), 1);
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("[1] *"));
  frmMyMsgBox::setRunner(
      [](frmMyMsgBox &) { Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::NoSave); });
  frame->mdiArea->activeSubWindow()->close();
  QApplication::processEvents();
  ASSERT_EQ(openWindows(), 0);
  EXPECT_EQ(list->topLevelItemCount(), 0);
  EXPECT_EQ(readFile(QStringLiteral("page.htm")), QByteArray("<p>x</p>"));
}

}  // namespace
}  // namespace vh::pagewright::test
