// The pictures of VH_Workbench's structure tree, marker window, locate
// window, layered numbering, held positions and track-changes window that
// the documentation shows, its secondary text window and its auto-replace
// window, the automatic tagging window, the topical notes, the undo
// buffers, the code check, the case and cleanup windows, the section
// replacement and the reference collector.

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/system/message_box.h"
#include "common/testing/screenshot.h"
#include "common/file_dialogs/backup_folders_window.h"
#include "common/text_windows/auto_replace_window.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/clip_boxes_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/held_positions_window.h"
#include "common/text_windows/topical_notes_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/case_alteration_window.h"
#include "common/text_windows/replace_sections_window.h"
#include "common/text_windows/undo_buffers_window.h"
#include "text_tool/analysis/cleanup_window.h"
#include "text_tool/analysis/code_check_window.h"
#include "text_tool/analysis/pair_tagging_window.h"
#include "text_tool/analysis/reference_collect_window.h"
#include "text_tool/document/marking_windows.h"
#include "text_tool/document/locate_window.h"
#include "text_tool/document/numbering_window.h"
#include "text_tool/document/parameters_window.h"
#include "text_tool/document/structure_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/document/toc_marker_window.h"

namespace vh::workbench::test {
namespace {

class WorkbenchPictures : public WorkbenchTest {};

TEST_F(WorkbenchPictures, StructureTree) {
  start();
  openEach({writeFile("Harbour report.txt",
                      "\xA7" "1Harbour report\r\n\xA7" "2The boats\r\n\xA7" "3Fishing boats\r\n\xA7" "3Ferries\r\n"
                      "\xA7" "2The quays\r\n\xA7" "1Weather\r\n\xA7" "2Winds\r\n\xA7" "2Tides\r\n")});
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  w->OpenUpOneLevel();
  w->OpenUpOneLevel();
  w->resize(420, 460);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("workbench-structure-tree.png"));
  delete w;
}

TEST_F(WorkbenchPictures, TocMarkerWindow) {
  start();
  openEach({writeFile("a.txt", "Heading")});
  frmEnterToC::setRunner([](frmEnterToC &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-toc-marker.png"));
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuView_EnterToCMarker"));
  frmEnterToC::setRunner(nullptr);
}

TEST_F(WorkbenchPictures, LocateWindow) {
  start();
  openEach({writeFile("Harbour report.txt",
                      "The morning ferry was waiting at the quay while the fishing boats were coming in.\r\n"
                      "Nothing was moving in the evening; the lighthouse kept shining.\r\n")});
  active()->rtfRichTextBox1->setSelStart(0);
  ASSERT_TRUE(trigger("MenuEdit_Locate"));
  frmLocate *w = frame->findChild<frmLocate *>();
  ASSERT_NE(w, nullptr);
  w->LocString->setText(QStringLiteral("*ing"));
  w->Check3->setChecked(true);
  w->txtFlankingChars->setText(QStringLiteral("16"));
  w->cmdLocate->click();
  w->resize(760, 420);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("workbench-locate.png"));
  w->close();
}

TEST_F(WorkbenchPictures, LayeredNumbering) {
  start();
  openEach({writeFile("Harbour report.txt",
                      "\xA7" "1Harbour report\r\n\xA7" "2The boats\r\n\xA7" "3Fishing boats\r\n\xA7" "3Ferries\r\n"
                      "\xA7" "2The quays\r\n\xA7" "1Weather\r\n\xA7" "2Winds\r\n\xA7" "2Tides\r\n")});
  frmNumberToC::setRunner([](frmNumberToC &w) {
    w.show();
    w.resize(560, 420);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-numbering.png"));
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuMerge_Layers"));
  frmNumberToC::setRunner(nullptr);
}

TEST_F(WorkbenchPictures, HeldPositions) {
  start();
  openEach({writeFile("Harbour report.txt",
                      "The morning ferry was waiting at the quay.\r\nThe fishing boats were coming in.\r\n"
                      "The ferry left at noon; the boats stayed.\r\n")});
  active()->rtfRichTextBox1->setSelStart(50);
  ASSERT_TRUE(trigger("mnuView_HoldPosition"));
  active()->rtfRichTextBox1->setSelStart(95);
  ASSERT_TRUE(trigger("mnuView_HoldPosition"));
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_NE(w, nullptr);
  w->resize(720, 300);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("workbench-held-positions.png"));
  w->close();
}

TEST_F(WorkbenchPictures, TrackChanges) {
  start();
  frame->GLOBAL.settings.set(line::InsertionColour, 0x00B000);
  frame->GLOBAL.settings.set(line::DeletionColour, 0x0000D0);
  frame->GLOBAL.settings.set(line::ForegroundColour, 0);
  openEach({writeFile("a.txt", "text")});
  frmTrackChanges::setRunner([](frmTrackChanges &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-track-changes.png"));
    w.btnOk->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_TrackChanges"));
  frmTrackChanges::setRunner(nullptr);
}

TEST_F(WorkbenchPictures, SecondaryTextWindow) {
  start();
  const QString file = writeFile("Harbour notes.doc",
                                 "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 \\b Harbour notes\\b0\\par "
                                 "The morning ferry was waiting at the quay.\\par }");
  text_editor::frm_RTF_ASC::setRunner([](text_editor::frm_RTF_ASC &w) {
    w.resize(760, 420);
    w.show();
    w.ThisTextCtrl->setSelStart(w.ThisTextCtrl->textLength());
    w.ThisTextCtrl->setSelText(QStringLiteral(" More to come."));
    w.ShowAlteredState();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-secondary-text-window.png"));
    w.ThisTextCtrl->setDataChanged(false);
    w.TextChanged = false;
    w.close();
  });
  answers.push_back(DialogAnswer{{file}});
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("MenuFile_OpenFile"));
  text_editor::frm_RTF_ASC::setRunner(nullptr);
}

TEST_F(WorkbenchPictures, AutomaticTaggingAndTopicalNotes) {
  frame->GLOBAL.settings.set(line::AutoTagListFile,
                             writeFile("tags.lst", "; nouns and verbs\r\n_NN\r\ncat;dog;bird\r\n_VB\r\nruns;sings;flies\r\n"
                                                   "_JJ\r\nquick; brown; lazy\r\n"));
  frame->GLOBAL.settings.set(line::AutoTagWordsOnly, 1);
  frame->GLOBAL.settings.set(line::TopicalNotesFile, writeFile("notes.txt", "Ideas for chapter two\r\n"));
  start();
  openEach({writeFile("a.txt", "The quick brown cat runs past the lazy dog.")});
  frmAutoTag::setRunner([](frmAutoTag &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-automatic-tagging.png"));
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("MenuTools_Tagging2"));
  frmAutoTag::setRunner(nullptr);
  TextControl *box = qobject_cast<mdiDocForm *>(frame->GLOBAL.activeDocument())->rtfRichTextBox1;
  box->setSelStart(4);
  box->setSelLength(15);
  frmStoreSelectedText::setRunner([](frmStoreSelectedText &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-topical-notes.png"));
    w.close();
  });
  ASSERT_TRUE(trigger("mnuEdit_QuickClip"));
  frmStoreSelectedText::setRunner(nullptr);
  topicalNotesMemory().clear();
}

TEST_F(WorkbenchPictures, AutoReplaceWindow) {
  frame->GLOBAL.settings.set(line::AutoReplaceListFile,
                             writeFile("spelling.lst", "colour\r\ncolor\r\nharbour\r\nharbor\r\ntheatre\r\ntheater\r\n"
                                                       "travelled\r\ntraveled\r\n"));
  start();
  openEach({writeFile("a.txt", "The colour of the harbour.")});
  frmAutoReplace::setRunner([](frmAutoReplace &w) {
    w.show();
    w.LV_Normalise->topLevelItem(1)->setSelected(true);
    w.Text1->setText(QStringLiteral("centre"));
    w.Text2->setText(QStringLiteral("center"));
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-auto-replace.png"));
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("MenuEdit_AutoReplace"));
  frmAutoReplace::setRunner(nullptr);
}


TEST_F(WorkbenchPictures, WindowsClipsAndTheClipboardView) {
  start();
  openEach({writeFile("Harbour report.txt", "The boats are in.")});
  ASSERT_TRUE(trigger("mnuSnipwatch"));
  frmWinClips *clips = frmWinClips::loaded();
  ASSERT_NE(clips, nullptr);
  for (const char *clip : {"The boats are in.", "Ferries leave at nine.", "Winds from the west, later north.",
                           "Tides: high water 6:40"}) {
    QApplication::clipboard()->setText(QLatin1String(clip));
    QApplication::processEvents();
  }
  clips->resize(720, 620);
  QApplication::processEvents();
  vh::test::keepPicture(*clips, QStringLiteral("workbench-windows-clips.png"));
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) {
    v.show();
    QApplication::processEvents();
    vh::test::keepPicture(v, QStringLiteral("workbench-clipboard-view.png"));
  });
  ASSERT_TRUE(trigger("mnuEdit_ViewAndPaste"));
  ClipboardViewerWindow::setRunner(nullptr);
  clips->Altered = 0;
  clips->close();
  QApplication::processEvents();
}

TEST_F(WorkbenchPictures, TextBuffers) {
  start();
  openEach({writeFile("Harbour report.txt", "The boats are in. Ferries leave at nine. Winds from the west.")});
  TextControl *box = active()->rtfRichTextBox1;
  for (const auto &[from, length] : {std::pair{0, 17}, std::pair{18, 22}, std::pair{41, 20}}) {
    box->setSelStart(from);
    box->setSelLength(length);
    ASSERT_TRUE(trigger("mnuStoreToBuff"));
  }
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_NE(w, nullptr);
  w->resize(560, 520);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("workbench-text-buffers.png"));
  w->close();
  QApplication::processEvents();
}

TEST_F(WorkbenchPictures, BackupFolders) {
  start();
  frame->GLOBAL.settings.set(line::BackupFoldersList,
                             writeFile("dirs.bkp", "/home/texts/harbour|/media/backup/harbour\r\n"
                                                   "/home/texts/weather|/media/backup/weather\r\n"));
  frmBackupDirs::setRunner([](frmBackupDirs &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-backup-folders.png"));
    w.close();
  });
  frmParameters::setRunner([](frmParameters &p) {
    for (QAction *menu : p.menuBar->actions())
      if (menu->menu())
        for (QAction *a : menu->menu()->actions())
          if (a->text() == QStringLiteral("Bac&kup directory for files")) a->trigger();
  });
  ASSERT_TRUE(trigger("mnuMisc_UserSettings"));
  frmParameters::setRunner(nullptr);
  frmBackupDirs::setRunner({});
}

TEST_F(WorkbenchPictures, UndoBuffers) {
  start();
  openEach({writeFile("a.txt", "The first line.\r\nA second line.\r\nThird.\r\n")});
  TextControl *t = active()->rtfRichTextBox1;
  for (int length : {16, 15}) {
    t->setSelStart(0);
    t->setSelLength(length);
    QTest::keyClick(t->editor(), Qt::Key_Delete);
  }
  frmUndoBuffs::setRunner([](frmUndoBuffs &w) {
    w.resize(520, 420);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-undo-buffers.png"));
    w.reject();
  });
  trigger("mnuUndoBuff");
  frmUndoBuffs::setRunner(nullptr);
}

TEST_F(WorkbenchPictures, CodeCheck) {
  frame->GLOBAL.settings.set(line::CodesFile, writeFile("codes.lst", "; pairs\r\n<i>\t</i>\r\n<b>\t</b>\r\n[\t]\r\n"));
  frame->GLOBAL.settings.set(line::OtherCharsFile, writeFile("chars.lst", "\xe9\r\n\xe8\r\n"));
  frame->GLOBAL.settings.set(line::DoCodeCheck, 1);
  start();
  openEach({writeFile("coded.txt", "A <b>bold</b> word and <i>slanted</i> words [note].\r\nThen <b>one not closed.\r\n")});
  frmCodeCheck::setRunner([](frmCodeCheck &w) {
    w.resize(820, 440);
    w.show();
    vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdStart->click();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-code-check.png"));
    w.reject();
  });
  trigger("mnuMacro_CodeCheck");
  frmCodeCheck::setRunner(nullptr);
}

TEST_F(WorkbenchPictures, CaseAndCleanup) {
  start();
  openEach({writeFile("c.txt", "the house of the rising sun\r\n\r\n\r\nnext line\r\n")});
  active()->rtfRichTextBox1->setSelStart(0);
  active()->rtfRichTextBox1->setSelLength(27);
  frmCaseAlteration::setRunner([](frmCaseAlteration &w) {
    w.resize(560, 400);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-case-alteration.png"));
    w.reject();
  });
  trigger("mnuFormat_Capitalise");
  frmCaseAlteration::setRunner(nullptr);
  frmCleanup::setRunner([](frmCleanup &w) {
    w.chkCleanUp_RemoveEmptyLines->click();
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-cleanup.png"));
    w.reject();
  });
  trigger("mnuFormat_Cleanup");
  frmCleanup::setRunner(nullptr);
  cleanupOptions() = CleanupOptions{};
}

TEST_F(WorkbenchPictures, SectionReplacement) {
  start();
  openEach({writeFile("s.txt", "The cat sat on the mat.\r\nA Cat and a caterpillar.\r\n")});
  frmReplaceSections::setRunner([](frmReplaceSections &w) {
    w.txtSectionToFind->setText(QStringLiteral("cat"));
    w.txtSectionToReplace->setText(QStringLiteral("dog"));
    w.chkConfirmSectionReplace->setChecked(false);
    vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    w.resize(720, 480);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-replace-sections.png"));
    w.CopyAltered = false;
    w.reject();
  });
  trigger("mnuMisc_ReplaceSections");
  frmReplaceSections::setRunner(nullptr);
  sectionBoxes() = SectionBoxes{};
}

TEST_F(WorkbenchPictures, ReferenceCollector) {
  start();
  openEach({writeFile("r.txt", "As shown by Smith and Jones (1998: 23), and later (Brown 2004; Smith 1998), the "
                               "harbour grew (see below); Miller (2010) agrees.\r\n")});
  trigger("mnuMisc_CollectRefs");
  frmCollectRefs *w = frmCollectRefs::current();
  ASSERT_NE(w, nullptr);
  w->cmdCollect->click();
  w->resize(760, 520);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("workbench-reference-collector.png"));
  w->close();
  QApplication::processEvents();
}

}  // namespace
}  // namespace vh::workbench::test
