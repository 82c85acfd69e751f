// VH_Shelver's windows on the screens the suite is laid out for: each opens as its
// user opens it, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/document_structure_window.h"
#include "common/text_windows/output_options.h"
#include "common/text_windows/word_export.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "file_manager/core/ext_prog_window.h"
#include "file_manager/main_window/alter_names_command.h"
#include "file_manager/backup/backup_window.h"
#include "file_manager/backup/drive_list_window.h"
#include "file_manager/backup/name_length_window.h"
#include "file_manager/backup/option_dialogs.h"
#include "file_manager/core/program_choice_window.h"
#include "common/platform/widgets/text_control.h"
#include "file_manager/editors/comment_manager.h"
#include "file_manager/editors/conversion_window.h"
#include "file_manager/editors/footnote_window.h"
#include "file_manager/editors/internal_editor.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/track_changes.h"
#include "common/file_dialogs/custom_list_editor.h"
#include "common/file_dialogs/edit_node_window.h"
#include "common/file_dialogs/program_details_dialog.h"
#include "file_manager/lists/grid_colours_window.h"
#include "file_manager/lists/list_commands.h"
#include "file_manager/lists/sets_of_lists_window.h"
#include "file_manager/lists/sets_of_files_window.h"
#include "file_manager/main_window/date_filter_window.h"
#include "file_manager/main_window/folder_op_windows.h"
#include "file_manager/main_window/folder_tool_commands.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/test_shelver_main.h"
#include "file_manager/main_window/tool_window_commands.h"
#include "file_manager/previews/copy_target_window.h"
#include "file_manager/previews/tool_lists_commands.h"
#include "common/platform/system/event_wait.h"
#include "file_manager/two_drive/manipulate_dirs_window.h"

namespace vh::shelver {
namespace {

class WindowTable : public vh::test::ProgramFolderTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  writeFile(QStringLiteral("texts/A letter from the harbour.txt"), "Dear friend,");
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) {
    installBackupCommands(m);
    installNameLengthCommand(m);
    installToolWindowCommands(m);
    installToolListCommands(m);
    installFolderToolCommands(m);
    installEditorCommands(m);
    installFileListCommands(m);
    installAlterNamesCommand(m);
  });
  // The screen capture's pause before its picture is for the user's eye.
  setEventWaitHook([](int) {});
  frmFileManager &main = shelver.main;
  auto menu = [&main](const char *caption) {
    return [&main, caption] { vh::test::runCaptionedCommand(&main, QLatin1String(caption)); };
  };
  // A window of the editor, opened by the editor's own key over a new text.
  auto inEditor = [&main](int key, Qt::KeyboardModifiers mods) {
    return [&main, key, mods] {
      frm_RTF_HTM::setRunner([key, mods](frm_RTF_HTM &w) {
        w.show();
        QApplication::setActiveWindow(&w);
        w.ThisTextCtrl->setText(QStringLiteral("Dear friend, the boats came in late."));
        w.ThisTextCtrl->editor()->setFocus();
        QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key(key), mods);
        w.ThisTextCtrl->setDataChanged(false);
        w.TextAltered = false;
        w.close();
      });
      vh::test::runCaptionedCommand(&main, QStringLiteral("&New file via edit"));
      frm_RTF_HTM::setRunner({});
    };
  };
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &main},
      {QStringLiteral("main window with the QuickView box"), menu("Show QuickView box"), false, &main},
      {QStringLiteral("main window with the side bar"), menu("_Dockstrip [Alt-R]"), false, &main},
      {QStringLiteral("backup of one drive"), menu("&Backup one drive")},
      {QStringLiteral("archive of files"), menu("&Archive files")},
      {QStringLiteral("backup of selected folders"), menu("Backup &selected directories")},
      {QStringLiteral("batch backup"), menu("Batc&h copy")},
      {QStringLiteral("disk scan"), menu("Scan disk d&rive")},
      {QStringLiteral("name-length check"), menu("Chec&k for overlong names    ( Alt-L )")},
      {QStringLiteral("recent files"), menu("&Recent files / folders")},
      {QStringLiteral("your current files"), menu("&Your current files")},
      {QStringLiteral("drive list"),
       [&main] {
         auto *w = new frmListDrivesWithNames(main.settings, 99, &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("type of update"),
       [&main] {
         auto *w = new frmTypeOfUpdate(main.settings, &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("filter presets"),
       [&main] {
         auto *w = new frmBackupFilter(main.settings, &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("top folder of the target"),
       [&main, this] {
         auto *w = new frmGetTargetPath(path(QStringLiteral("texts")), QString(), &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("folder operations"), menu("Folder operations")},
      {QStringLiteral("folder manipulation"), menu("Manipulate folders")},
      {QStringLiteral("folder search"), menu("Find fo&lder/ copy tree    ( Ctrl-Alt-F11 )")},
      {QStringLiteral("folder manipulation's drive confirmation"),
       [&main, this] {
         auto *w = new frmManipDirsConfirm(path(QStringLiteral("texts")), QStringLiteral("/media/backup"),
                                           manipulateDrivesText(ManipulateOp::Copy, 2, 3), &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("date filter"), menu("Set date filter for listing")},
      {QStringLiteral("calendar"),
       [&main] {
         auto *w = new frmCalendar(QDate::currentDate(), &main.settings, &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("program choice"),
       [&main, this] {
         main.ops.FileOpArgument = path(QStringLiteral("texts/A letter from the harbour.txt"));
         main.ops.SuggestedProgram = QStringLiteral("C:\\Drive_G\\Varnholt\\Folio_Lens\\Folio_Lens.exe");
         auto *w = new frmSpaceBarAction(main.settings, main.ops, &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("tree file picker"), menu("Bro&wse files and folders")},
      {QStringLiteral("settings"), menu("Settings")},
      {QStringLiteral("directory information"), menu("Directory information    ( Ctrl-Shift-I )")},
      {QStringLiteral("file information"),
       [&main, menu] {
         main.selectNames({QStringLiteral("A letter from the harbour.txt")});
         menu("File information")();
       }},
      {QStringLiteral("log of opened files"), menu("View lo&g file")},
      {QStringLiteral("file templates"), menu("Load file tem&plate    ( Alt-F8 )")},
      {QStringLiteral("main commands"), menu("&Main commands as list   ( Alt-M )")},
      {QStringLiteral("clipboard append"),
       [&main, menu] {
         main.selectNames({QStringLiteral("A letter from the harbour.txt")});
         menu("Append clipboard data to file")();
       }},
      {QStringLiteral("word count"), menu("&Word count on files    ( Alt-F2 )")},
      {QStringLiteral("file list report"), menu("Copy file list to &buffer")},
      {QStringLiteral("file-name collector"), menu("Collect file names from &folders")},
      {QStringLiteral("Windows and program options"), menu("&Windows/Program options")},
      {QStringLiteral("load programs"), menu("Load pro&gram(s)")},
      {QStringLiteral("user and system folders"), menu("&User and system folders")},
      {QStringLiteral("recycle bin"),
       [&main] {
         auto *w = new frmRecycleBin(main.settings, &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("folder copy in progress"),
       [&main, this] {
         auto *w = new frmFolderOps(QStringLiteral("Copying"), path(QStringLiteral("texts")), QStringLiteral("/media/backup"), &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("copy target of the tile view"),
       [&main, this] {
         frmCopy::showModal(main, path(QStringLiteral("texts")), {QStringLiteral("A letter from the harbour.txt")}, &main);
       }},
      {QStringLiteral("files pending"), menu("Open \"files pending\" window")},
      {QStringLiteral("batch execute"), menu("Batch e&xecute commands")},
      {QStringLiteral("alter file names"),
       [&main, menu] {
         main.selectNames({QStringLiteral("A letter from the harbour.txt")});
         menu("Alter &file names")();
       }},
      {QStringLiteral("programs for file types"), [&main] { frmExt_And_Prog::showModal({}, &main); }},
      {QStringLiteral("program choice of a set of files"), [&main] { frmProgramChoice::showModal(&main); }},
      {QStringLiteral("screen capture"), menu("Capture screen    ( Ctrl-Shift-C )")},
      {QStringLiteral("video play list"), menu("Pla&y list of video files   ( Ctrl-Alt-Y )")},
      {QStringLiteral("sound play list"), menu("&Play list of sound files   ( Ctrl-Alt-P )")},
      {QStringLiteral("file list"), menu("&Quick copy file names    ( Ctrl+Shift-F )")},
      {QStringLiteral("sets of files"), menu("Show sets of files    ( Alt-F5 )")},
      {QStringLiteral("sets of lists"),
       [&main, this] {
         writeFile(QStringLiteral("texts/Work.cfl"), QByteArray());
         writeFile(QStringLiteral("texts/Group.cfl"), (path(QStringLiteral("texts/Work.cfl")) + QStringLiteral("\r\n")).toUtf8());
         main.settings.set(sets_of_lists_line::GroupPath, path(QStringLiteral("texts/Group.cfl")));
         Host::current().showSharedWindow(QStringLiteral("SetsOfLists"));
       }},
      {QStringLiteral("load with program"),
       [this] {
         Host::current().setValue(QStringLiteral("AskLoadFile"), path(QStringLiteral("texts/A letter from the harbour.txt")));
         Host::current().showSharedWindow(QStringLiteral("AskLoad"));
       }},
      {QStringLiteral("grid colours"), [&main] { frmColoursForGrid::ask(main.settings, &main); }},
      {QStringLiteral("custom program list"), [&main] { frmCustomList::showModal({}, &main); }},
      {QStringLiteral("program details"),
       [&main] {
         CustomProgramList list;
         frmGetFullInfo details(list, 0, {}, &main);
         frmGetFullInfo::showModal(details);
       }},
      {QStringLiteral("entry editor"),
       [&main, this] { frmEditNode::editEntry({QStringLiteral("A letter from the harbour.txt"), path(QStringLiteral("texts/"))}, &main); }},
      {QStringLiteral("folder operation notice"),
       [&main, this] {
         auto *w = new frmFolderOpNotify(QStringLiteral(">  COPY  <"), path(QStringLiteral("texts")),
                                         QStringLiteral("/media/backup/texts"), path(QStringLiteral("texts")), &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("internal editor"), menu("&New file via edit")},
      {QStringLiteral("document structure"),
       [&main] {
         // From the editor's own key, over a text with headings.
         frm_RTF_HTM::setRunner([](frm_RTF_HTM &w) {
           w.show();
           QApplication::setActiveWindow(&w);
           w.ThisTextCtrl->setText(QStringLiteral("\u00A71The harbour\r\n\u00A72Boats at the quay\r\n\u00A71The town"));
           w.ThisTextCtrl->editor()->setFocus();
           QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_F7, Qt::ControlModifier);
           w.ThisTextCtrl->setDataChanged(false);
           w.TextAltered = false;
           w.close();
         });
         vh::test::runCaptionedCommand(&main, QStringLiteral("&New file via edit"));
         frm_RTF_HTM::setRunner({});
       }},
      {QStringLiteral("Table of Contents marker"),
       [&main] {
         // From the structure window's "Toggle markers for tree" (Ctrl+G).
         frm_RTF_HTM::setRunner([](frm_RTF_HTM &w) {
           w.show();
           QApplication::setActiveWindow(&w);
           w.ThisTextCtrl->setText(QStringLiteral("\u00A71The harbour\r\n\u00A71The town"));
           w.ThisTextCtrl->editor()->setFocus();
           frmDocStruct::setRunner([](frmDocStruct &d) {
             d.show();
             QApplication::setActiveWindow(&d);
             QTest::keyClick(d.treeEntries, Qt::Key_G, Qt::ControlModifier);
           });
           QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_F7, Qt::ControlModifier);
           frmDocStruct::setRunner({});
           w.ThisTextCtrl->setDataChanged(false);
           w.TextAltered = false;
           w.close();
         });
         vh::test::runCaptionedCommand(&main, QStringLiteral("&New file via edit"));
         frm_RTF_HTM::setRunner({});
       }},
      {QStringLiteral("track changes"),
       [&main] {
         frm_RTF_HTM::setRunner([](frm_RTF_HTM &w) {
           w.show();
           QApplication::setActiveWindow(&w);
           QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
           w.close();
         });
         vh::test::runCaptionedCommand(&main, QStringLiteral("&New file via edit"));
         frm_RTF_HTM::setRunner({});
       }},
      {QStringLiteral("review changes"),
       [&main] {
         frm_RTF_HTM::setRunner([](frm_RTF_HTM &w) {
           w.show();
           QApplication::setActiveWindow(&w);
           w.ThisTextCtrl->setTrackChangesEnabled(true);
           w.ThisTextCtrl->editor()->setFocus();
           QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("Dear friend"));
           w.ThisTextCtrl->setSelStart(0);
           frmTrackChanges::setRunner([](frmTrackChanges &t) { t.cmdReviewing->click(); });
           QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
           frmTrackChanges::setRunner({});
           w.ThisTextCtrl->setDataChanged(false);
           w.TextAltered = false;
           w.close();
         });
         vh::test::runCaptionedCommand(&main, QStringLiteral("&New file via edit"));
         frm_RTF_HTM::setRunner({});
       }},
      {QStringLiteral("text colours"), inEditor(Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier)},
      {QStringLiteral("paragraph spacing"), inEditor(Qt::Key_4, Qt::ControlModifier | Qt::ShiftModifier)},
      {QStringLiteral("position text"), inEditor(Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier)},
      {QStringLiteral("editor word count"), inEditor(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier)},
      {QStringLiteral("make table"), inEditor(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier)},
      {QStringLiteral("smart quotes"), inEditor(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier)},
      {QStringLiteral("character table"), inEditor(Qt::Key_F6, Qt::ShiftModifier)},
      {QStringLiteral("HTML codes"), inEditor(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier)},
      {QStringLiteral("small strings"), inEditor(Qt::Key_9, Qt::ControlModifier)},
      {QStringLiteral("mini texts"), inEditor(Qt::Key_Backspace, Qt::AltModifier)},
      {QStringLiteral("strings for key presses"),
       [&main] {
         frm_RTF_HTM::setRunner([](frm_RTF_HTM &w) {
           w.show();
           w.findChild<QAction *>(QStringLiteral("Strings for key &combinations"))->trigger();
           w.close();
         });
         vh::test::runCaptionedCommand(&main, QStringLiteral("&New file via edit"));
         frm_RTF_HTM::setRunner({});
       }},
      {QStringLiteral("file conversion"),
       [&main] {
         main.selectNames({QStringLiteral("A letter from the harbour.txt")});
         vh::test::runCaptionedCommand(&main, QStringLiteral("Con&vert file type    ( Ctrl-Shift-V )"));
       }},
      {QStringLiteral("conversion confirmation"),
       [&main] {
         auto *w = new frmConversionType(main.settings, 12, &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("topical notes"),
       [] {
         Host::current().setValue(QStringLiteral("TopicalNotesModal"), 1);
         Host::current().showTopicalNotes();
         Host::current().setValue(QStringLiteral("TopicalNotesModal"), 0);
       }},
      {QStringLiteral("cumulative clipboard"), menu("C&umulative clipboard")},
      {QStringLiteral("clipboard view"), [] { Host::current().showClipboardViewer(); }},
      {QStringLiteral("word list"), [] { Host::current().showWordList(); }},
      {QStringLiteral("comment window"),
       [&main] {
         auto *w = new frmCommentManage(nullptr, &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("footnote window"),
       [&main] {
         auto *text = new TextControl(&main);
         text->hide();
         text->setText(QStringLiteral("Dear friend,"));
         auto *w = new frmFootnoteManage(text, QStringLiteral("A letter from the harbour.txt"), &main);
         w->Form_Activate();
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("output options"),
       [&main, this] {
         OutputOptionsForm form;
         form.caption = path(QStringLiteral("texts/A letter from the harbour.txt"));
         auto *w = new frmPrintExport(form, &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("PDF settings"),
       [&main] {
         auto *w = new frmPDFOptions(nullptr, &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
      {QStringLiteral("export to word processor"),
       [&main, this] {
         auto *w = new frmExportToWord(path(QStringLiteral("texts/A letter from the harbour.txt")), &main);
         w->setAttribute(Qt::WA_DeleteOnClose);
         w->show();
       }},
  }));
  setProgramTextWindowForm({});
  setEventWaitHook({});
}

TEST_F(WindowTable, TheSetsOfFilesTakeTheirProgramFromTheProgramChoice) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  vh::test::runCaptionedCommand(&shelver.main, QStringLiteral("Show sets of files    ( Alt-F5 )"));
  auto *sets = shelver.main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"));
  ASSERT_TRUE(sets);
  ASSERT_EQ(sets->rows().size(), 1);
  const qsizetype said = prompts().messages.size();
  int shown = 0;
  frmProgramChoice::setRunner([&](frmProgramChoice &w) {
    ++shown;
    w.List1->setCurrentRow(5);
    w.cmdAccept->click();
  });
  vh::test::runCaptionedCommand(sets, QStringLiteral("C&hoose from list"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(sets->rows()[0].program, "VH_Scribe.exe");
  // Given up: the cell keeps its program.
  frmProgramChoice::setRunner([&](frmProgramChoice &w) {
    ++shown;
    w.cmdCancel->click();
  });
  vh::test::runCaptionedCommand(sets, QStringLiteral("C&hoose from list"));
  frmProgramChoice::setRunner({});
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(sets->rows()[0].program, "VH_Scribe.exe");
  EXPECT_EQ(prompts().messages.size(), said);
  sets->close();
}

}  // namespace
}  // namespace vh::shelver
