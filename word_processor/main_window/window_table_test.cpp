// VH_Scribe's windows on the screens the suite is laid out for: each opens as its
// user opens it, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>

#include "common/platform/widgets/text_control.h"
#include "common/testing/layout_check.h"
#include "word_processor/annotations/marker_points_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/main_window/toc_chooser.h"
#include "word_processor/main_window/track_changes_windows.h"

namespace vh::scribe::test {
namespace {

class WindowTable : public ScribeTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  const QString text = writeFile(QStringLiteral("A letter from the harbour.txt"), "Dear friend,\r\nthe boats are in.\r\n");
  start(text);
  main->show();
  // The shared windows open as the user sees them.
  ClipboardViewerWindow::setRunner({});
  frmClipTmp::setRunner({});
  frmSavingOptions::setRunner({});
  auto command = [this](const char *name) { return [this, name] { vh::test::runCommand(main.get(), QLatin1String(name)); }; };
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, main.get()},
      {QStringLiteral("file chooser"), command("mnuFile_Open")},
      {QStringLiteral("recent files"), command("mnuFile_Recent")},
      {QStringLiteral("file information"), command("mnuFile_Info")},
      {QStringLiteral("saving options"), command("mnuSavingOptions")},
      {QStringLiteral("quick copy"), command("mnuFile_QuickCopy")},
      {QStringLiteral("auto reload"), command("mnuFile_AutoReload")},
      {QStringLiteral("running header"), command("mnuFile_RunningHeader")},
      {QStringLiteral("page setup"), command("mnuFile_PageSetup")},
      {QStringLiteral("alt-key macros"), command("mnuInsert_AltMacro")},
      {QStringLiteral("macro editor"), command("mnuFormat_Macro")},
      {QStringLiteral("output options"), command("mnuFile_Print")},
      {QStringLiteral("marker numbering"), command("mnuEdit_Numbering")},
      {QStringLiteral("export to word"), command("mnuStr_ConvertTextToWord")},
      {QStringLiteral("total word list"), command("mnuStr_TotalWordList")},
      {QStringLiteral("words per section"), command("mnuStr_SectionsWords")},
      {QStringLiteral("sections in text"), command("mnuInsert_ShowDivisions")},
      {QStringLiteral("text blocks"), command("mnuStr_TextSections")},
      {QStringLiteral("text array"), command("mnuMacro_TxtArr")},
      {QStringLiteral("text blocks file"), [this] {
         QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier);
       }},
      {QStringLiteral("remove markers, collect comments"), command("mnuMerge_CleanText")},
      {QStringLiteral("word counts"), [this] {
         QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
       }},
      {QStringLiteral("reference check"), command("mnuMisc_CollectRefs")},
      {QStringLiteral("reference manager"), command("mnuMisc_ManageRefs")},
      {QStringLiteral("thumbnails"), command("mnuWindow_Thumbnails")},
      {QStringLiteral("direct save"), [this] { main->RunDockstripCommand(4); }},
      {QStringLiteral("find and replace"), command("mnuEdit_Search")},
      {QStringLiteral("directory lister"), command("mnuMisc_DirList")},
      {QStringLiteral("program window size"), command("mnuWindow_ScreenSize")},
      {QStringLiteral("storage area"), command("mnuEdit_ViewClipboard")},
      {QStringLiteral("clipboard viewer"), command("mnuEdit_ViewAndPaste")},
      {QStringLiteral("mini texts"), command("mnuInsert_FormattedString")},
      {QStringLiteral("clip boxes"), command("mnuSnipwatch")},
      {QStringLiteral("topical notes"), command("mnuInsert_QuickCopy")},
      {QStringLiteral("comment file"), [this] {
         QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_L, Qt::AltModifier | Qt::ShiftModifier);
       }},
      {QStringLiteral("template list"), command("mnuEdit_Template")},
      {QStringLiteral("style sheets"), command("mnuFormat_Stylesheet")},
      {QStringLiteral("HTML codes"), command("mnuFormat_HTMLCodes")},
      {QStringLiteral("spell check parameters"), command("mnuSpellChecker")},
      {QStringLiteral("point of exit"), command("mnuInsert_PointOfExit")},
      {QStringLiteral("heading fonts"), command("mnuMerge_HeadingFont")},
      {QStringLiteral("ToC marker"), command("mnuMerge_EnterToC")},
      {QStringLiteral("table of contents chooser"), command("mnuStr_MakeWordToC")},
      {QStringLiteral("table of contents"), [command] {
         frmToC_Word::setRunner([](frmToC_Word &c) { c.cmdScribeToC->click(); });
         command("mnuStr_MakeWordToC")();
         frmToC_Word::setRunner({});
       }},
      {QStringLiteral("locate window"), command("mnuEdit_Locate")},
      {QStringLiteral("calculation options"), command("MenuTools_CalcOptions")},
      {QStringLiteral("quick font"), command("mnuEdit_NameSize")},
      {QStringLiteral("align and indent"), command("mnuEdit_Indent")},
      {QStringLiteral("tab width"), command("mnuEdit_SetTab")},
      {QStringLiteral("shapes and symbols"), command("mnuEdit_Elements")},
      {QStringLiteral("character table"), command("mnuEdit_Symbol")},
      {QStringLiteral("appearance"), command("mnuAppearance")},
      {QStringLiteral("settings"), command("mnuMisc_Parameters")},
      {QStringLiteral("comment choice"), command("mnuView_CommentFile")},
      {QStringLiteral("single comment"), [this] {
         TextControl *t = active()->TXTextControl1;
         if (t->commentCount() == 0) {
           t->setSelStart(0);
           t->setSelLength(4);
           t->commentInsert(QStringLiteral("A note"), QStringLiteral("Anna"), QStringLiteral("AN"), QDateTime::currentDateTime());
         }
         t->setSelStart(2);
         t->setSelLength(0);
         auto *e = qobject_cast<QTextEdit *>(t->editor());
         QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->cursorRect().center());
         QApplication::processEvents();
       }},
      {QStringLiteral("fields list"), command("mnuView_ListAllFields")},
      {QStringLiteral("structure chooser"), [this, command] { G().settings.set(1066, 1); command("mnuMerge_GenStruct")(); }},
      {QStringLiteral("go to page"), [this, command] {
         G().settings.set(1008, 1);
         command("mnuView_PagesInText")();
       }},
      {QStringLiteral("held positions"), command("mnuView_HoldPosition")},
      {QStringLiteral("track changes"), command("mnuEdit_TrackChanges")},
      {QStringLiteral("review changes"), [this, command] {
         TextControl *t = active()->TXTextControl1;
         t->setTrackChangesEnabled(true);
         t->setSelStart(0);
         QTest::keyClicks(t->editor(), QStringLiteral("My "));
         t->setSelStart(0);
         frmTrackChanges::setRunner([](frmTrackChanges &w) { w.cmdReviewing->click(); });
         command("mnuEdit_TrackChanges")();
         frmTrackChanges::setRunner({});
       }},
      {QStringLiteral("tracked change question"), [this] {
         active()->TXTextControl1->setSelStart(1);
         main->RunDocumentCommand(QStringLiteral("AcceptRejectChange"));
       }},
      {QStringLiteral("auto replace"), command("mnuEdit_AutoReplace")},
      {QStringLiteral("auto correction"), command("mnuFormat_AutoCorrect")},
      {QStringLiteral("coloured text finder"), [this] {
         QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_Y, Qt::ShiftModifier | Qt::AltModifier);
       }},
      {QStringLiteral("sort chooser"), [this, command] {
         active()->TXTextControl1->setSelStart(0);
         active()->TXTextControl1->setSelLength(10);
         command("mnuFormat_SortSelection")();
       }},
      {QStringLiteral("goto options"), command("mnuEdit_Goto")},
      {QStringLiteral("text position"), command("mnuView_LeftMarginOffset")},
      {QStringLiteral("more commands"), command("MenuMisc_MoreCommands")},
      {QStringLiteral("find chooser"), [this, command] {
         G().settings.set(1063, 1);
         command("mnuEdit_Search")();
       }},
      {QStringLiteral("paste chooser"), [this, command] {
         G().settings.set(1065, 1);
         command("mnuEdit_Paste")();
       }},
      {QStringLiteral("goto chooser"), [this] {
         G().settings.set(1086, 1);
         active()->DoCtrlGAction(1);
       }},
      {QStringLiteral("searches panel"), [this] { main->RunDockstripCommand(11); }},
      {QStringLiteral("buffers panel"), [this] { main->RunDockstripCommand(12); }},
      {QStringLiteral("clipboards panel"), [this] { main->RunDockstripCommand(13); }},
      {QStringLiteral("editors panel"), [this] { main->RunDockstripCommand(14); }},
      {QStringLiteral("file management panel"), [this] { main->RunDockstripCommand(16); }},
      {QStringLiteral("key shortcuts"), [] { Host::current().showSharedWindow(QStringLiteral("KeyShortcuts")); }},
      {QStringLiteral("anchors and targets"), command("mnuView_AnchorTarget")},
      {QStringLiteral("anchor target"), [] { Host::current().showSharedWindow(QStringLiteral("AnchorTargetWindow")); }},
      {QStringLiteral("row height"), [] { Host::current().showSharedWindow(QStringLiteral("RowHeight")); }},
      {QStringLiteral("word-compatible bookmarks"), [this] {
         QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier);
       }},
      {QStringLiteral("hyperlinks"), command("mnuInsert_TXHyperlink")},
      {QStringLiteral("field editor"), [this] { active()->run(QStringLiteral("mnuView_InsertField_Clack")); }},
      {QStringLiteral("text to table"), command("mnuFormat_SelTextToTable")},
      {QStringLiteral("table grid editor"), command("mnuFormat_TableToListView")},
      {QStringLiteral("marker-point list"), [this] {
         QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
       }},
      {QStringLiteral("graphics settings"), [this] { frmGraphicsSettings::showModal(main.get()); }},
      {QStringLiteral("footnote manager"), command("mnuFootnotes")},
      {QStringLiteral("undo buffers"), command("mnuUndoBuff")},
      {QStringLiteral("quick undelete"), command("mnuQuickUndelete")},
      {QStringLiteral("images and objects"), command("mnuInsert_ImagesObjects")},
      {QStringLiteral("form fields"), command("mnuEdit_FormFields")},
      {QStringLiteral("e-mail hyperlink list"), command("mnuInsert_Hyperlink")},
      {QStringLiteral("help window"), [this, command] {
         G().settings.set(line::HelpTextFile, QStringLiteral(VH_PROJECT_DIR "/word_processor/VH_Scribe_Help.rtf"));
         command("mnuMisc_Text")();
       }},
  }));
}

}  // namespace
}  // namespace vh::scribe::test
