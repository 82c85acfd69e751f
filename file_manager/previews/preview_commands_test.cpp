// The file preview's commands as the user reaches them: marks, rename,
// copy, move and delete through the question window, full screen and the
// splitter, the zoom window, and saving, printing and typing in its text.

#include <QApplication>
#include <QAbstractButton>
#include <QMenuBar>
#include <QClipboard>
#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QMimeData>
#include <QPdfDocument>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/control_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/core/name_dialogs.h"
#include "common/core/recycle_bin.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "common/text_windows/character_table.h"
#include "common/testing/environment_override.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/image_view.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/output_options.h"
#include "common/text_windows/text_window_print.h"
#include "file_manager/core/picker_form.h"
#include "file_manager/main_window/quick_view.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/previews/file_preview.h"
#include "file_manager/previews/preview_dialogs.h"

namespace vh::shelver {
namespace {

QList<bool> marks(const char *pattern) {
  QList<bool> m;
  for (const char *p = pattern; *p; ++p) m << (*p == 'x');
  return m;
}

QString pattern(const QList<bool> &m) {
  QString s;
  for (bool b : m) s += b ? QLatin1Char('x') : QLatin1Char('.');
  return s;
}

TEST(PreviewMarks, ClicksAndSpansMarkTheRowsBetweenMarks) {
  const QStringList texts{"a", "b", "", "d", "e", "f"};
  struct Case {
    const char *kind, *before;
    int row;
    const char *after;
  } cases[] = {
      {"shift", "......", 1, ".x...."},  // nothing marked below: only the row
      {"shift", "....x.", 1, ".x.xx."},  // down to the next mark; the empty text stays unmarked
      {"ctrl", "......", 3, "xx.x.."},   // nothing above: from the top
      {"ctrl", ".x....", 4, ".x.xx."},
      {"span", "......", -1, "xx.xxx"},  // nothing marked: the whole list
      {"span", ".x..x.", -1, ".x.xx."},
  };
  for (const Case &c : cases) {
    const QString kind = QString::fromLatin1(c.kind);
    const QList<bool> out = kind == "shift"  ? shiftClickMarks(texts, marks(c.before), c.row)
                            : kind == "ctrl" ? ctrlClickMarks(texts, marks(c.before), c.row)
                                             : spanMarks(texts, marks(c.before));
    EXPECT_EQ(pattern(out), QString::fromLatin1(c.after)) << c.kind << " " << c.before;
  }
}

TEST(PreviewMarks, CopiedNamesTakeEachItemsOwnFolderAndEndEveryLine) {
  const QStringList texts{"a.txt", "b.txt", " ", "c.txt"};
  const QStringList folders{"/one/", "/two", "/x/", "/three/"};
  int count = 0;
  EXPECT_EQ(copiedFileNamesText(texts, folders, marks("xxxx"), true, &count),
            "/one/a.txt\r\n/two/b.txt\r\n/three/c.txt\r\n");
  EXPECT_EQ(count, 3);
  EXPECT_EQ(copiedFileNamesText(texts, folders, marks("...x"), false, &count), "c.txt\r\n");
  EXPECT_EQ(copiedFileNamesText({}, {}, {}, true, &count), "");
  EXPECT_EQ(count, 0);
}

TEST(PreviewDialogs, ZoomEntriesAndQuotes) {
  EXPECT_EQ(zoomEntries().value(zoomEntryFor(100)), "100%");
  EXPECT_EQ(zoomEntryFor(80), 0);   // no entry of its own: "30%"
  EXPECT_EQ(zoomEntryFor(175), 0);  // accepted, but not offered
  EXPECT_TRUE(zoomAccepted(175));
  EXPECT_FALSE(zoomAccepted(80));
  EXPECT_EQ(zoomOfEntry("62%"), 62);
  struct Case {
    char typed;
    const char *before;
    char16_t out;
  } cases[] = {{'"', "", 0x201C},  {'"', "a", 0x201D}, {'"', "(", 0x201C}, {'"', "'", 0x201C},
               {'\'', "", 0x2018}, {'\'', "a", 0x2019}, {'\'', "\"", 0x2018}, {'\'', " ", 0x2018}};
  for (const Case &c : cases)
    EXPECT_EQ(smartQuoteFor(QLatin1Char(c.typed), QString::fromLatin1(c.before)), QChar(c.out))
        << c.typed << " after " << c.before;
}

class PreviewCommandsTest : public ShelverFixture {
 protected:
  void SetUp() override {
    ShelverFixture::SetUp();
    previewState() = PreviewState{};
    env.set("XDG_DATA_HOME", path("data").toUtf8());
    setTrashFolders({path("data/Trash")});
  }
  void TearDown() override {
    if (frmFilePreview *w = openPreview()) {
      w->viewer->setChanged(false);
      w->List1->clearSelection();
      w->close();
    }
    QApplication::processEvents();
    frmRenameListFile::setRunner({});
    frmAskWhichOp::setRunner({});
    frmCopyMove::setRunner({});
    frmFilePreview_Help::setRunner({});
    frmGetFileFromTree::setRunner({});
    setPrintDialogRunner({});
    frmPrintExport::setRunner({});
    setTrashFolders({});
    previewState() = PreviewState{};
    ShelverFixture::TearDown();
  }
  frmFilePreview *openPreview() const {
    if (!window) return nullptr;
    for (frmFilePreview *w : window->findChildren<frmFilePreview *>())
      if (w->isVisible()) return w;
    return nullptr;
  }
  // Alt+V from the main window, the named file current.
  frmFilePreview *preview(const QString &current = QString()) {
    start({root});
    installPreviewCommands(*window);
    window->dirListView->clearSelection();
    QTest::keyClick(window->dirListView, Qt::Key_V, Qt::AltModifier);
    QApplication::processEvents();
    frmFilePreview *w = openPreview();
    if (w && !current.isEmpty()) w->List1->setCurrentRow(row(*w, current), QItemSelectionModel::NoUpdate);
    if (w) w->ShowCurrentFile(1);
    prompts().messages.clear();
    return w;
  }
  static int row(const frmFilePreview &w, const QString &name) {
    for (int i = 0; i < w.List1->count(); ++i)
      if (w.List1->item(i)->text() == name) return i;
    return -1;
  }
  static QStringList items(const frmFilePreview &w) {
    QStringList names;
    for (int i = 0; i < w.List1->count(); ++i) names << w.List1->item(i)->text();
    return names;
  }
  static void run(frmFilePreview &w, const char *name) {
    QAction *a = w.command(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
    QApplication::processEvents();
  }
  test::EnvironmentOverride env;
  static QByteArray bytesOf(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// Alt+S in the preview's list goes to the next name holding the text: the
// marks above it go, those below it stay.
TEST_F(PreviewCommandsTest, AltSFindsTheNextNameHoldingTheTextAndKeepsOnlyTheMarksBelowIt) {
  frmFilePreview *w = preview();
  ASSERT_NE(w, nullptr);
  const QStringList names = items(*w);
  const int from = int(names.indexOf("Jan1.txt")), target = int(names.indexOf("Jan4.txt"));
  ASSERT_GE(from, 0);
  ASSERT_GT(target, from + 1);
  for (int i = 0; i < w->List1->count(); ++i) w->List1->item(i)->setSelected(true);
  w->List1->setCurrentRow(from, QItemSelectionModel::NoUpdate);
  frmFindString::setRunner([](frmFindString &f) {
    f.cboFindString->setEditText("jan4");
    f.cmdFind->click();
  });
  w->List1->setFocus();
  QTest::keyClick(w->List1, Qt::Key_S, Qt::AltModifier);
  QApplication::processEvents();
  frmFindString::setRunner({});
  EXPECT_EQ(w->List1->currentRow(), target);
  QStringList marked;
  for (int i = 0; i < w->List1->count(); ++i)
    if (w->List1->item(i)->isSelected()) marked << w->List1->item(i)->text();
  EXPECT_EQ(marked, names.mid(target));
}

TEST_F(PreviewCommandsTest, F2RenamesTheCurrentFileThroughTheRenameDialog) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  QString shownOld;
  frmRenameListFile::setRunner([&](frmRenameListFile &d) {
    shownOld = d.lblOldName->text();
    d.txtNewName->setText("First day.txt");
    d.cmdAccept->click();
  });
  w->List1->setFocus();
  QTest::keyClick(w->List1, Qt::Key_F2);
  QApplication::processEvents();
  EXPECT_EQ(shownOld, "Jan1.txt");
  EXPECT_TRUE(QFileInfo::exists(root + "/First day.txt"));
  EXPECT_FALSE(QFileInfo::exists(root + "/Jan1.txt"));
  EXPECT_TRUE(items(*w).contains("First day.txt"));
  EXPECT_EQ(w->List1->currentItem()->text(), "First day.txt");
  EXPECT_EQ(w->RereadMainListOnClose, 1);
  // The caption names the renamed file's place in the list read again.
  EXPECT_TRUE(w->windowTitle().endsWith(" [ no. " + QString::number(row(*w, "First day.txt") + 1) + " of " +
                                        QString::number(w->List1->count()) + " files ]"))
      << qPrintable(w->windowTitle());
}

// The new name is typed in the user's input-line font of the settings.
TEST_F(PreviewCommandsTest, TheRenameBoxTakesTheInputLineFontOfTheSettings) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  window->settings.set(285, QStringLiteral("Liberation Mono"));
  window->settings.set(286, 17);
  QFont shown;
  frmRenameListFile::setRunner([&](frmRenameListFile &d) {
    shown = d.txtNewName->font();
    d.cmdReject->click();
  });
  QTest::keyClick(w->List1, Qt::Key_F2);
  QApplication::processEvents();
  EXPECT_EQ(shown.family(), "Liberation Mono");
  EXPECT_EQ(shown.pointSize(), 17);
  EXPECT_FALSE(shown.bold());
  EXPECT_TRUE(QFileInfo::exists(root + "/Jan1.txt"));
}

// A new name that sorts elsewhere in the folder: the renamed file stays the
// current item and the one shown, whichever rows the others now take.
TEST_F(PreviewCommandsTest, ARenamedFileStaysCurrentAndShownWhereverItsNameSorts) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  frmRenameListFile::setRunner([&](frmRenameListFile &d) {
    d.txtNewName->setText("Zz last.txt");
    d.cmdAccept->click();
  });
  QTest::keyClick(w->List1, Qt::Key_F2);
  QApplication::processEvents();
  ASSERT_TRUE(QFileInfo::exists(root + "/Zz last.txt"));
  ASSERT_NE(w->List1->currentItem(), nullptr);
  EXPECT_EQ(w->List1->currentItem()->text(), "Zz last.txt");
  EXPECT_EQ(w->ShownFile, root + "/Zz last.txt");
  EXPECT_EQ(w->List1->currentRow(), w->List1->count() - 1);
  EXPECT_TRUE(w->windowTitle().endsWith(" [ no. " + QString::number(w->List1->count()) + " of " +
                                        QString::number(w->List1->count()) + " files ]"))
      << qPrintable(w->windowTitle());
}

TEST_F(PreviewCommandsTest, ARefusedNameKeepsTheDialogOpenAndTheFileAsItWas) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  struct Case {
    const char *name, *says;
  } cases[] = {{"../Jan1.txt", "/"}, {"sub/x.txt", "/"}, {"Jan4.txt", "A file with this name already exists"},
               {"..", "Not a file name"}};
  for (const Case &c : cases) {
    prompts().messages.clear();
    bool stayedOpen = false;
    frmRenameListFile::setRunner([&](frmRenameListFile &d) {
      d.show();
      d.txtNewName->setText(QString::fromLatin1(c.name));
      d.cmdAccept->click();
      stayedOpen = d.isVisible();
      // Escape keeps the refused name as the result: still refused.
      QTest::keyClick(d.txtNewName, Qt::Key_Escape);
      stayedOpen = stayedOpen && d.isVisible();
      d.cmdReject->click();
    });
    run(*w, "mnuEdit_Pename");
    EXPECT_TRUE(stayedOpen) << c.name;
    ASSERT_GE(prompts().messages.size(), 1) << c.name;
    EXPECT_TRUE(prompts().messages[0].text.contains(QString::fromLatin1(c.says))) << c.name;
    EXPECT_TRUE(QFileInfo::exists(root + "/Jan1.txt")) << c.name;
    EXPECT_EQ(w->List1->item(row(*w, "Jan1.txt"))->text(), "Jan1.txt");
  }
}

TEST_F(PreviewCommandsTest, CtrlUInTheRenameBoxMakesAFileName) {
  Host::current().setValue("RenameName", "x.txt");
  Host::current().setValue("RenameFolder", root);
  frmRenameListFile d;
  d.txtNewName->setText("my new file.txt ");
  QTest::keyClick(d.txtNewName, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(d.txtNewName->text(), "my_new_file.txt");
  d.txtNewName->setText("my new file.txt ");
  QTest::keyClick(d.txtNewName, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(d.txtNewName->text(), "My_New_File.txt");
}

// The question window opened to copy can delete as well: the file it
// deleted is gone from the main window's list once the preview closes.
TEST_F(PreviewCommandsTest, AFileDeletedFromTheCopyQuestionLeavesTheMainListWhenThePreviewCloses) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  w->List1->item(row(*w, "Jan1.txt"))->setSelected(true);
  frmAskWhichOp::setRunner([&](frmAskWhichOp &d) {
    d.show();
    EXPECT_TRUE(d.optCopy->isChecked());
    d.optDelete->setChecked(true);
    prompts().queueAnswer(mb::Yes);
    d.cmdOk->click();
    d.close();
  });
  QTest::keyClick(w->List1, Qt::Key_C, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_FALSE(QFileInfo::exists(root + "/Jan1.txt"));
  EXPECT_TRUE(items(*w).contains(kPreviewPlaceholder));
  w->List1->clearSelection();
  w->close();
  QApplication::processEvents();
  QStringList listed;
  for (int i = 0; i < window->listModel->rowCount(); ++i) listed << window->listModel->row(i).name;
  EXPECT_FALSE(listed.contains("Jan1.txt")) << qPrintable(listed.join(' '));
  EXPECT_TRUE(listed.contains("Jan2.txt"));
}

TEST_F(PreviewCommandsTest, DeleteMovesTheMarkedFilesToTheTrashAndNamesOnesThatStayed) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  w->List1->item(row(*w, "Jan1.txt"))->setSelected(true);
  w->List1->item(row(*w, "Jan3.rtf"))->setSelected(true);
  QStringList offered;
  frmAskWhichOp::setRunner([&](frmAskWhichOp &d) {
    d.show();
    for (int i = 0; i < d.lstSelectedFiles->count(); ++i) offered << d.lstSelectedFiles->item(i)->text();
    EXPECT_TRUE(d.optDelete->isChecked());
    prompts().queueAnswer(mb::Yes);
    d.cmdOk->click();
    d.close();
  });
  QTest::keyClick(w->List1, Qt::Key_Delete);
  QApplication::processEvents();
  EXPECT_EQ(offered, (QStringList{"Jan1.txt", "Jan3.rtf"}));
  EXPECT_FALSE(QFileInfo::exists(root + "/Jan1.txt"));
  EXPECT_FALSE(QFileInfo::exists(root + "/Jan3.rtf"));
  EXPECT_TRUE(QFileInfo::exists(path("data/Trash/files/Jan1.txt")));
  EXPECT_FALSE(items(*w).contains("Jan1.txt"));
  EXPECT_EQ(messages(), QStringList{"Delete 2 file(s) ?"});

  // A trash that cannot take the file: it stays, is named, keeps its name.
  env.set("XDG_DATA_HOME", (root + "/Jan4.txt/data").toUtf8());
  w->List1->clearSelection();
  w->List1->item(row(*w, "Jan2.txt"))->setSelected(true);
  prompts().messages.clear();
  QStringList after;
  frmAskWhichOp::setRunner([&](frmAskWhichOp &d) {
    d.show();
    prompts().queueAnswer(mb::Yes);
    d.cmdOk->click();
    for (int i = 0; i < d.lstSelectedFiles->count(); ++i) after << d.lstSelectedFiles->item(i)->text();
    d.close();
  });
  run(*w, "mnuEdit_Delete");
  EXPECT_TRUE(QFileInfo::exists(root + "/Jan2.txt"));
  EXPECT_EQ(after, QStringList{"Jan2.txt"});
  ASSERT_EQ(messages().size(), 2);
  EXPECT_TRUE(messages()[1].contains("Jan2.txt")) << qPrintable(messages()[1]);
}

// A second delete in the same window counts only the files it would
// delete: entries deleted before show the placeholder and take no part,
// even selected again; with only those selected nothing is asked.
TEST_F(PreviewCommandsTest, TheDeleteQuestionCountsOnlyTheFilesItDeletes) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  for (const char *name : {"Jan1.txt", "Jan2.txt", "Jan3.rtf"}) w->List1->item(row(*w, name))->setSelected(true);
  frmAskWhichOp::setRunner([&](frmAskWhichOp &d) {
    d.show();
    ASSERT_EQ(d.lstSelectedFiles->count(), 3);
    d.optDelete->setChecked(true);
    d.lstSelectedFiles->item(1)->setSelected(false);  // Jan2.txt stays out
    prompts().queueAnswer(mb::Yes);
    d.cmdOk->click();
    // All three selected again: two are the placeholder now.
    d.cmdSelectAll->click();
    prompts().queueAnswer(mb::Yes);
    d.cmdOk->click();
    // Only placeholders selected: nothing to delete, nothing asked.
    d.cmdDeselectAll->click();
    d.lstSelectedFiles->item(0)->setSelected(true);
    d.cmdOk->click();
    d.close();
  });
  run(*w, "mnuEdit_Delete");
  EXPECT_FALSE(QFileInfo::exists(root + "/Jan1.txt"));
  EXPECT_FALSE(QFileInfo::exists(root + "/Jan2.txt"));
  EXPECT_FALSE(QFileInfo::exists(root + "/Jan3.rtf"));
  ASSERT_EQ(messages().size(), 3) << messages().join("|").toStdString();
  EXPECT_EQ(messages()[0], "Delete 2 file(s) ?");
  EXPECT_EQ(messages()[1], "Delete 1 file(s) ?");
  EXPECT_EQ(messages()[2], "No items selected!");
}

// "&Info" lists the selected files; "Cop&y text" puts that list on the
// clipboard and says how to paste it, in the program's words.
TEST_F(PreviewCommandsTest, TheQuestionWindowsInfoTextGoesToTheClipboard) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  for (const char *name : {"Jan1.txt", "Jan2.txt"}) w->List1->item(row(*w, name))->setSelected(true);
  QString info;
  frmAskWhichOp::setRunner([&](frmAskWhichOp &d) {
    d.show();
    d.lstSelectedFiles->item(1)->setSelected(false);
    d.cmdCopy->click();  // no text shown yet: nothing
    d.cmdInfo->click();
    info = d.txtFileInfo->toPlainText();
    d.cmdCopy->click();
    d.close();
  });
  run(*w, "mnuEdit_Copy");
  EXPECT_TRUE(info.contains("Jan1.txt;  size: ")) << info.toStdString();
  EXPECT_FALSE(info.contains("Jan2.txt")) << "only the selected entries";
  EXPECT_TRUE(info.contains("[ 1 ] files  --  total size:  ")) << info.toStdString();
  EXPECT_EQ(QApplication::clipboard()->text(), info);
  EXPECT_EQ(messages(), QStringList{"You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option."});
}

// Trashing many marked files from the question window shows how far the
// run has got; Esc stops it between two files, and the files not reached
// keep their names and their marks.
TEST_F(PreviewCommandsTest, DeletingManyFilesShowsProgressAndEscStopsBetweenTwoFiles) {
  constexpr int kFiles = 200;
  for (int i = 0; i < kFiles; ++i) writeFile(QStringLiteral("texts/m%1.txt").arg(i, 3, 10, QChar('0')), "x");
  frmFilePreview *w = preview();
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < w->List1->count(); ++i)
    if (w->List1->item(i)->text().startsWith(QLatin1Char('m'))) w->List1->item(i)->setSelected(true);
  QString shownText;
  bool finished = false;
  std::function<void()> stopWhenUnderWay = [&] {
    if (finished) return;
    for (QWidget *top : QApplication::topLevelWidgets()) {
      auto *progress = qobject_cast<QProgressDialog *>(top);
      if (!progress || !progress->isVisible() || progress->value() < 64) continue;
      shownText = progress->labelText();
      QTest::keyClick(progress, Qt::Key_Escape);
      return;
    }
    QTimer::singleShot(0, stopWhenUnderWay);
  };
  int stillMarked = -1, placeholders = 0;
  frmAskWhichOp::setRunner([&](frmAskWhichOp &d) {
    d.show();
    EXPECT_TRUE(d.optDelete->isChecked());
    QTimer::singleShot(0, stopWhenUnderWay);
    prompts().queueAnswer(mb::Yes);
    d.cmdOk->click();
    finished = true;
    stillMarked = int(d.lstSelectedFiles->selectedItems().size());
    for (int i = 0; i < d.lstSelectedFiles->count(); ++i)
      if (d.lstSelectedFiles->item(i)->text() == kPreviewPlaceholder) ++placeholders;
    d.close();
  });
  QTest::keyClick(w->List1, Qt::Key_Delete);
  QApplication::processEvents();
  finished = true;
  EXPECT_EQ(shownText, "Moving the files to the Recycle Bin (Esc stops) ...");
  const int left = int(QDir(root).entryList({"m*.txt"}, QDir::Files).size());
  EXPECT_GT(left, 0);
  EXPECT_LT(left, kFiles - 60);
  EXPECT_EQ(stillMarked, left);
  EXPECT_EQ(placeholders, kFiles - left);
  EXPECT_EQ(int(QDir(path("data/Trash/files")).entryList({"m*.txt"}, QDir::Files).size()), kFiles - left);
}

TEST_F(PreviewCommandsTest, CopyAndMoveHandEachFileByItsFullPathAndMovedOnesBecomeThePlaceholder) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  w->List1->item(row(*w, "Jan1.txt"))->setSelected(true);
  w->List1->item(row(*w, "Jan4.txt"))->setSelected(true);
  QDir().mkpath(path("target"));
  QStringList handed;
  int mode = 0;
  frmCopyMove::setRunner([&](frmCopyMove &) {
    Host &h = Host::current();
    handed = h.value("MarkedFilePaths").toStringList();
    mode = h.value("CopyMoveMode").toInt();
    // The move of the first file only: the second could not go.
    if (mode == 2) QFile::rename(handed.value(0), path("target/Jan1.txt"));
    h.setValue("CopyMoveRan", 1);
    h.setValue("CopyMoveTargetFolder", path("target"));
  });
  QStringList entries;
  frmAskWhichOp::setRunner([&](frmAskWhichOp &d) {
    d.show();
    EXPECT_TRUE(d.optMove->isChecked());
    d.cmdOk->click();
    for (int i = 0; i < d.lstSelectedFiles->count(); ++i) entries << d.lstSelectedFiles->item(i)->text();
    d.close();
  });
  run(*w, "mnuEdit_Move");
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(handed, (QStringList{root + "/Jan1.txt", root + "/Jan4.txt"}));
  EXPECT_EQ(entries, (QStringList{kPreviewPlaceholder, "Jan4.txt"}));
  // The preview reads its folder again: the moved file is gone from it.
  EXPECT_FALSE(items(*w).contains("Jan1.txt"));
  EXPECT_TRUE(items(*w).contains("Jan4.txt"));
  EXPECT_EQ(w->RereadMainListOnClose, 1);
  EXPECT_EQ(window->settings.text(838), path("target"));
  EXPECT_EQ(window->settings.number(779), 1);
}

// Opened on marked files, the question window names the size and date of
// the last of them, as after a click on it.
TEST_F(PreviewCommandsTest, TheQuestionWindowOpensWithTheSizeAndDateOfItsLastEntry) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  w->List1->item(row(*w, "Jan1.txt"))->setSelected(true);
  w->List1->item(row(*w, "Jan4.txt"))->setSelected(true);
  QString info, marked;
  QStringList selected;
  frmAskWhichOp::setRunner([&](frmAskWhichOp &d) {
    d.show();
    info = d.lblCurrentFileInfo->text();
    marked = d.lblMarkedForDeletion->text();
    for (QListWidgetItem *e : d.lstSelectedFiles->selectedItems()) selected << e->text();
    d.close();
  });
  w->List1->setFocus();
  QTest::keyClick(w->List1, Qt::Key_C, Qt::ControlModifier);
  QApplication::processEvents();
  const QFileInfo last(root + "/Jan4.txt");
  EXPECT_EQ(info, askedFileInfoLine({last.fileName(), last.size(), last.lastModified()}));
  EXPECT_EQ(marked, "Selected:  2");
  EXPECT_EQ(selected, (QStringList{"Jan1.txt", "Jan4.txt"}));
}

TEST_F(PreviewCommandsTest, InAListOfCurrentFilesCopyAndNamesTakeEachFilesOwnFolder) {
  writeFile("one/a.txt", "a");
  writeFile("two/b.txt", "b");
  writeFile("work.cfl", (path("one/a.txt") + "\r\n" + path("two/b.txt") + "\r\n").toUtf8());
  frmFilePreview *w = preview();
  ASSERT_NE(w, nullptr);
  frmGetFileFromTree::setRunner([this](frmGetFileFromTree &) {
    Host::current().setValue(shelverPickerForm().pathValue, path("work.cfl"));
    Host::current().DialogResult = 1;
  });
  run(*w, "mnuCurrentFiles");
  ASSERT_EQ(items(*w), (QStringList{"a.txt", "b.txt"}));
  w->List1->item(0)->setSelected(true);
  w->List1->item(1)->setSelected(true);
  prompts().queueAnswer(mb::Yes);
  run(*w, "mnuFile_Names");
  EXPECT_EQ(QApplication::clipboard()->text(), path("one/a.txt") + "\r\n" + path("two/b.txt") + "\r\n");
  EXPECT_EQ(messages().value(1), "Names of 2 files deposited in clipboard.\t");

  QStringList handed;
  frmCopyMove::setRunner([&](frmCopyMove &) { handed = Host::current().value("MarkedFilePaths").toStringList(); });
  frmAskWhichOp::setRunner([&](frmAskWhichOp &d) {
    d.show();
    d.optCopy->setChecked(true);
    d.cmdOk->click();
    d.close();
  });
  run(*w, "mnuEdit_Copy");
  EXPECT_EQ(handed, (QStringList{path("one/a.txt"), path("two/b.txt")}));
  // The drag hands the same files, as a copy.
  QMimeData *drag = w->List1->model()->mimeData({w->List1->model()->index(0, 0)});
  ASSERT_NE(drag, nullptr);
  ASSERT_EQ(drag->urls().size(), 2);
  EXPECT_EQ(drag->urls()[1].toLocalFile(), path("two/b.txt"));
  delete drag;
  // Move, rename and delete do not work on a list of current files.
  prompts().messages.clear();
  run(*w, "mnuEdit_Move");
  run(*w, "mnuEdit_Pename");
  run(*w, "mnuEdit_Delete");
  EXPECT_EQ(messages(), QStringList(3, "Option not available when viewing current files."));
}

TEST_F(PreviewCommandsTest, ADuplicateIsListedBelowItsSourceAndDeletingTheLastItemLeavesTheNewLastCurrent) {
  frmFilePreview *w = preview("Jan2.txt");
  ASSERT_NE(w, nullptr);
  const int source = row(*w, "Jan2.txt");
  frmDupFile::setRunner([](frmDupFile &d) {
    d.Text2->setText("Jan2 copy.txt");
    d.cmdAccept->click();
  });
  QTest::keyClick(w->List1, Qt::Key_Insert, Qt::ControlModifier);
  frmDupFile::setRunner({});
  EXPECT_TRUE(QFileInfo::exists(root + "/Jan2 copy.txt"));
  ASSERT_GT(w->List1->count(), source + 1);
  EXPECT_EQ(w->List1->item(source + 1)->text(), "Jan2 copy.txt");
  EXPECT_EQ(w->lstPath.value(source + 1), root + "/");
  EXPECT_EQ(w->RereadMainListOnClose, 1) << "the main window lists the copy once the preview closes";
  EXPECT_TRUE(w->windowTitle().endsWith(" of " + QString::number(w->List1->count()) + " files ]"))
      << qPrintable(w->windowTitle());

  const int last = w->List1->count() - 1;
  const QString lastName = w->List1->item(last)->text();
  w->List1->setCurrentRow(last, QItemSelectionModel::NoUpdate);
  w->List1->clearSelection();
  frmAskWhichOp::setRunner([this](frmAskWhichOp &d) {
    d.show();
    // No marks: only the current file is offered.
    EXPECT_EQ(d.lstSelectedFiles->count(), 0);
    prompts().queueAnswer(mb::Yes);
    d.cmdOk->click();
  });
  run(*w, "mnuEdit_Delete");
  EXPECT_FALSE(QFileInfo::exists(root + "/" + lastName));
  EXPECT_EQ(w->List1->currentRow(), w->List1->count() - 1);
}

TEST_F(PreviewCommandsTest, MarkingCommandsAskFirst) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->List1, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(w->List1->selectedItems().size(), w->List1->count());
  EXPECT_EQ(messages().value(0), "Select " + QString::number(w->List1->count()) + " files ?");
  prompts().queueAnswer(mb::No);
  run(*w, "mnuEdit_DeselectAll");
  EXPECT_EQ(w->List1->selectedItems().size(), w->List1->count());
  prompts().queueAnswer(mb::Yes);
  run(*w, "mnuEdit_DeselectAll");
  EXPECT_TRUE(w->List1->selectedItems().isEmpty());
  // Shift+click marks down to the next mark; a right click marks nothing.
  w->List1->item(3)->setSelected(true);
  const QRect first = w->List1->visualItemRect(w->List1->item(1));
  QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, Qt::ShiftModifier, first.center());
  EXPECT_TRUE(w->List1->item(1)->isSelected());
  EXPECT_TRUE(w->List1->item(2)->isSelected());
  EXPECT_TRUE(w->List1->item(3)->isSelected());
  EXPECT_FALSE(w->List1->item(0)->isSelected());
  QTimer::singleShot(0, w, [w] { w->mnuPopupMenu->close(); });
  QTest::mouseClick(w->List1->viewport(), Qt::RightButton, {}, w->List1->visualItemRect(w->List1->item(0)).center());
  EXPECT_FALSE(w->List1->item(0)->isSelected());
  w->List1->clearSelection();
  // NumPad + and - mark and unmark the current item.
  QTest::keyClick(w->List1, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_TRUE(w->List1->currentItem()->isSelected());
  QTest::keyClick(w->List1, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_FALSE(w->List1->currentItem()->isSelected());
}

TEST_F(PreviewCommandsTest, F12HidesTheListAndTheSplitterStartsWhereTheSettingAllows) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  w->resize(1200, 700);
  QApplication::processEvents();
  w->viewer->TXTextControl1->setFocus();
  QTest::keyClick(w->viewer->TXTextControl1->editor(), Qt::Key_F12);
  QApplication::processEvents();
  EXPECT_EQ(w->FullScreen, 1);
  EXPECT_FALSE(w->listPane->isVisible());
  EXPECT_FALSE(w->cmdDelete->isEnabled());
  EXPECT_FALSE(w->cmdRename->isEnabled());
  w->cmdFullScreen->click();
  EXPECT_EQ(w->FullScreen, 0);
  EXPECT_TRUE(w->listPane->isVisible());
  EXPECT_TRUE(w->cmdDelete->isEnabled());

  // The window keeps at least 6000 twips each way.
  w->resize(100, 100);
  EXPECT_GE(w->width(), twipsToPixels(6000));
  EXPECT_GE(w->height(), twipsToPixels(6000));
  w->resize(1200, 700);
  QApplication::processEvents();
  const int width = w->imgSplitV->width();
  for (const auto &[saved, expected] : {std::pair{30, 240}, {width * 3 / 4 + 1, 240}, {300, 300}}) {
    window->settings.set(134, saved);
    w->ArrangeBesideSplitter(1);
    EXPECT_EQ(w->imgSplitV->sizes().value(0), expected) << saved;
    EXPECT_EQ(window->settings.number(134), expected);
  }
}

// The splitter kept from the last session is where the window opens, not
// only where a later resize puts it.
TEST_F(PreviewCommandsTest, TheWindowOpensWithTheSplitterWhereTheSettingKeptIt) {
  for (const auto &[saved, expected] : {std::pair{300, 300}, {30, 240}}) {
    start({root});
    installPreviewCommands(*window);
    window->settings.set(134, saved);
    QTest::keyClick(window->dirListView, Qt::Key_V, Qt::AltModifier);
    QApplication::processEvents();
    frmFilePreview *w = openPreview();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->imgSplitV->sizes().value(0), expected) << saved;
    EXPECT_EQ(window->settings.number(134), expected) << saved;
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
}

// The strip left of the text belongs to the normal view only: the page
// view drops it, in the list view and in full screen, also for the next
// text shown.
TEST_F(PreviewCommandsTest, ThePageViewHasNoLeftMarginStrip) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->viewer->showsText());
  const auto page = [w] { return w->viewer->TXTextControl1->viewMode() == TextControl::PageView; };
  for (int step = 0; step < 2; ++step) {
    EXPECT_EQ(w->viewer->lblleftMargin->isVisible(), !page()) << step;
    run(*w, "mnuView_ViewMode");
  }
  if (!page()) run(*w, "mnuView_ViewMode");
  ASSERT_TRUE(page());
  run(*w, "mnuView_FullScreen");
  EXPECT_FALSE(w->viewer->lblleftMargin->isVisible());
  run(*w, "mnuView_FullScreen");
  w->List1->setCurrentRow(row(*w, "Jan4.txt"));
  QApplication::processEvents();
  ASSERT_TRUE(w->viewer->showsText());
  EXPECT_TRUE(page());
  EXPECT_FALSE(w->viewer->lblleftMargin->isVisible());
}

// A file the viewer cannot show leaves the list the whole width; a resize
// meanwhile keeps the splitter's place for the next file and session.
TEST_F(PreviewCommandsTest, AResizeWithNoViewerShownKeepsTheSplittersPlace) {
  writeFile("texts/bad.pdf", "%PDF-1.4 not really");
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  w->resize(1200, 700);
  QApplication::processEvents();
  window->settings.set(134, 300);
  w->ArrangeBesideSplitter(1);
  w->List1->setCurrentRow(row(*w, "bad.pdf"));
  QApplication::processEvents();
  ASSERT_FALSE(w->viewer->isVisible());
  w->resize(1100, 650);
  QApplication::processEvents();
  EXPECT_EQ(window->settings.number(134), 300);
  w->List1->setCurrentRow(row(*w, "Jan4.txt"));
  QApplication::processEvents();
  ASSERT_TRUE(w->viewer->isVisible());
  EXPECT_EQ(w->imgSplitV->sizes().value(0), 300);
}

TEST_F(PreviewCommandsTest, TheZoomWindowSetsTheTextsZoomAndTheSetting) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  window->settings.set(211, 80);
  int openedOn = -1;
  frmFilePreview_Help::setRunner([&](frmFilePreview_Help &d) {
    openedOn = d.cboZoom->currentIndex();
    d.cboZoom->setCurrentIndex(d.cboZoom->findText("150%"));
    d.ZoomChosen();
    d.cmdExit->click();
  });
  QTest::keyClick(w->List1, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_EQ(openedOn, 0);
  EXPECT_EQ(w->viewer->TXTextControl1->zoomFactor(), 150);
  EXPECT_EQ(window->settings.number(211), 150);
}

TEST_F(PreviewCommandsTest, CtrlSSavesTheEditedTextAndAFailedSaveKeepsItAltered) {
  writeFile("texts/note.txt", "first line\r\nsecond line\r\n");
  frmFilePreview *w = preview("note.txt");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->viewer->showsText());
  TextControl &t = *w->viewer->TXTextControl1;
  const QByteArray before = bytesOf(root + "/note.txt");
  t.setSelStart(0);
  t.setSelText("New ");
  w->viewer->setChanged(true);
  run(*w, "mnuText_SaveFile");
  EXPECT_EQ(bytesOf(root + "/note.txt"), "New " + before);
  EXPECT_EQ(messages(), QStringList{"File saved to disk:\r\n\r\n" + root + "/note.txt"});
  EXPECT_FALSE(w->viewer->changed());

  // Save as: the text goes to the new file, and a later save goes there too.
  const QString copy = path("saved/copy.txt");
  QDir().mkpath(path("saved"));
  QString title;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    title = Host::current().value(shelverPickerForm().titleValue).toString();
    Host::current().setValue(shelverPickerForm().pathValue, copy);
    Host::current().DialogResult = 1;
  });
  prompts().messages.clear();
  run(*w, "mnuFile_SaveAs");
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(bytesOf(copy), "New " + before);
  EXPECT_EQ(w->ShownFile, copy);
  EXPECT_EQ(title, "Save text file to disk");
  EXPECT_EQ(messages(), QStringList{"File saved to disk:\r\n\r\n" + copy});
  t.setSelStart(0);
  t.setSelText("Then ");
  w->viewer->setChanged(true);
  run(*w, "mnuText_SaveFile");
  EXPECT_EQ(bytesOf(copy), "Then New " + before);
  EXPECT_EQ(bytesOf(root + "/note.txt"), "New " + before);

  // The file's folder is gone and a plain file stands in its place.
  t.setSelStart(0);
  t.setSelText("More ");
  w->viewer->setChanged(true);
  prompts().messages.clear();
  ASSERT_TRUE(QDir(path("saved")).removeRecursively());
  writeFile("saved", "not a folder");
  run(*w, "mnuText_SaveFile");
  EXPECT_TRUE(w->viewer->changed());
  for (const QString &m : messages()) EXPECT_FALSE(m.startsWith("File saved to disk:")) << qPrintable(m);
  EXPECT_FALSE(messages().isEmpty());
}

TEST_F(PreviewCommandsTest, TextsOfAnyEncodingAndLineEndsGoBackWholeOrNotAtAll) {
  struct Case {
    const char *name;
    QByteArray bytes;
    bool mustRoundTrip;
  } cases[] = {
      {"crlf.txt", "one\r\ntwo\r\n", true},
      {"lf.txt", "one\ntwo\n", true},
      {"cr.txt", "one\rtwo", true},
      {"mixed.txt", "a\r\nb\nc\rd", false},
      {"utf8.txt", "caf\xC3\xA9 \xE2\x80\x94 na\xC3\xAFve\r\n", true},
      {"latin1.txt", "caf\xE9\r\n", true},
      {"utf16.txt", QByteArray("\xFF\xFEh\0i\0", 6), true},
      {"nul.txt", QByteArray("a\0b", 3), false},
      {"broken.rtf", "{\\rtf1 unfinished", false},
      {"empty.txt", "", false},
  };
  start({root});
  QuickViewBox viewer;
  for (const Case &c : cases) {
    const QString file = root + "/" + QString::fromLatin1(c.name);
    writeFile("texts/" + QString::fromLatin1(c.name), c.bytes);
    const int format = TextFormatFromExtension(file, 0);
    const PreviewTextRead read = LoadPreviewText(viewer, file, format, 100);
    const bool whole = read.whole;
    if (c.mustRoundTrip) {
      EXPECT_TRUE(whole) << c.name;
    }
    prompts().messages.clear();
    EXPECT_EQ(SavePreviewTextOver(*viewer.TXTextControl1, file, format, read), whole) << c.name;
    EXPECT_EQ(bytesOf(file), c.bytes) << c.name;
    // A refusal says why.
    if (!whole) {
      EXPECT_EQ(prompts().messages.size(), 1) << c.name;
    }
  }
  // An edited text of line feeds keeps them, and its encoding.
  writeFile("texts/edited.txt", "caf\xC3\xA9\none\n");
  const QString edited = root + "/edited.txt";
  const PreviewTextRead read = LoadPreviewText(viewer, edited, textformat::Plain, 100);
  ASSERT_TRUE(read.whole);
  viewer.TXTextControl1->setSelStart(0);
  viewer.TXTextControl1->setSelText("New ");
  EXPECT_TRUE(SavePreviewTextOver(*viewer.TXTextControl1, edited, textformat::Plain, read));
  EXPECT_EQ(bytesOf(edited), "New caf\xC3\xA9\none\n");
}

TEST_F(PreviewCommandsTest, CtrlPPrintsTheTextToAPdfAndRestoresTheView) {
  writeFile("texts/note.txt", "a line to print\r\n");
  frmFilePreview *w = preview("note.txt");
  ASSERT_NE(w, nullptr);
  TextControl &t = *w->viewer->TXTextControl1;
  t.setViewMode(TextControl::NormalView);
  const QString pdf = path("printed.pdf");
  int pages = 0;
  setPrintDialogRunner([&](QPrinter &printer, int count, PrintRange &range) {
    pages = count;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    range = {1, count, 1};
    return true;
  });
  frmPrintExport::setRunner([](frmPrintExport &o) { o.cmdPrint->click(); });
  run(*w, "mnuFile_Print");
  EXPECT_GE(pages, 1);
  EXPECT_TRUE(bytesOf(pdf).startsWith("%PDF"));
  EXPECT_EQ(t.viewMode(), TextControl::NormalView);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// "&Print file" shows the output options first: closed there, nothing is
// printed and the text is back in normal view; exported from there, the
// export is the whole job; only "&Print" goes on to the print dialog.
TEST_F(PreviewCommandsTest, CtrlPShowsTheOutputOptionsAndPrintsOnlyWhenTheyAskForIt) {
  writeFile("texts/note.txt", "a line to print\r\n");
  frmFilePreview *w = preview("note.txt");
  ASSERT_NE(w, nullptr);
  TextControl &t = *w->viewer->TXTextControl1;
  const QString exported = path("texts/exported.pdf");
  struct Case {
    const char *button;
    int startView;
    bool printed;
    int viewAfter;
  } cases[] = {{"cmdCancel", TextControl::NormalView, false, TextControl::NormalView},
               {"cmdCancel", TextControl::PageView, false, TextControl::NormalView},
               {"cmdExportToPDF", TextControl::NormalView, false, TextControl::NormalView},
               {"cmdPrint", TextControl::NormalView, true, TextControl::NormalView},
               {"cmdPrint", TextControl::PageView, true, TextControl::PageView}};
  for (const Case &c : cases) {
    t.setViewMode(c.startView);
    QString caption;
    int viewShown = -1;
    frmPrintExport::setRunner([&](frmPrintExport &o) {
      caption = o.txtFileName->text();
      viewShown = t.viewMode();
      o.findChild<QPushButton *>(QString::fromLatin1(c.button))->click();
    });
    setTextWindowPicker([&](const TextWindowPick &) -> std::optional<QString> { return exported; });
    frmPDFOptions::setRunner([](frmPDFOptions &o) { o.cmdOK->click(); });
    bool dialogShown = false;
    setPrintDialogRunner([&](QPrinter &, int, PrintRange &) {
      dialogShown = true;
      return false;
    });
    QTest::keyClick(t.editor(), Qt::Key_P, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(viewShown, int(TextControl::PageView)) << c.button << " the options see the pages";
    EXPECT_EQ(caption, QStringLiteral("note.txt")) << c.button;
    EXPECT_EQ(dialogShown, c.printed) << c.button;
    EXPECT_EQ(t.viewMode(), c.viewAfter) << c.button << " from view " << c.startView;
  }
  EXPECT_TRUE(bytesOf(exported).startsWith("%PDF")) << "the export wrote the text";
  frmPDFOptions::setRunner({});
  setTextWindowPicker({});
}

TEST_F(PreviewCommandsTest, QuotesTypedInTheTextBecomeCurlyWhenTheSettingSaysSo) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  TextControl &t = *w->viewer->TXTextControl1;
  t.setText("");
  t.setFocus();
  window->settings.set(186, 1);
  QTest::keyClicks(t.editor(), "\"a\"");
  EXPECT_EQ(t.text(), QString::fromUtf16(u"\u201Ca\u201D"));
  window->settings.set(186, 0);
  t.setText("");
  QTest::keyClicks(t.editor(), "'");
  EXPECT_EQ(t.text(), "'");
  // Tab with a selection leaves the selection; without one it types a tab.
  t.setText("xy");
  t.selectAll();
  QTest::keyClick(t.editor(), Qt::Key_Tab);
  EXPECT_EQ(t.text(), "xy");
  t.setSelStart(1);
  QTest::keyClick(t.editor(), Qt::Key_Tab);
  EXPECT_EQ(t.text(), "x\ty");
  // "Insert s&ymbol" (Shift+F6): the character table puts its character at the caret.
  t.setText("ab");
  t.setSelStart(1);
  frmASCIIBox::setRunner([](frmASCIIBox &d) {
    d.Grid1->setCurrentCell(4, 1);
    d.pick();
  });
  QTest::keyClick(t.editor(), Qt::Key_F6, Qt::ShiftModifier);
  frmASCIIBox::setRunner({});
  EXPECT_EQ(t.text().size(), 3);
  EXPECT_TRUE(t.text().startsWith("a") && t.text().endsWith("b")) << qPrintable(t.text());
  // Pressing the ruler shows the guide line down the text; letting go hides it.
  QWidget *ruler = w->findChild<QWidget *>("tabHairline");
  ASSERT_NE(ruler, nullptr);
  QWidget *bar = w->viewer->TXRuler1;
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(60, 5));
  EXPECT_TRUE(ruler->isVisible());
  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(60, 5));
  EXPECT_FALSE(ruler->isVisible());
  // Alt+S swaps the characters round the caret.
  t.setText("ab");
  t.setSelStart(1);
  QTest::keyClick(t.editor(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(t.text(), "ba");
}

// Alt+S swaps the characters round the caret and leaves the caret after
// them, so pressing it again carries the same character on; Alt+C puts a
// line of its own at the top and gives the whole text one plain look,
// keeping the selection where it stood.
TEST_F(PreviewCommandsTest, AltSCarriesACharacterOnAndAltCGivesTheWholeTextOneLook) {
  writeFile("texts/note.txt", "abc\r\n");
  frmFilePreview *w = preview("note.txt");
  ASSERT_NE(w, nullptr);
  TextControl &t = *w->viewer->TXTextControl1;
  t.setText("abc");
  t.setSelStart(1);
  QTest::keyClick(t.editor(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(t.text(), "bac");
  EXPECT_EQ(t.selStart(), 2);
  QTest::keyClick(t.editor(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(t.text(), "bca");
  // At the start there is no character before the caret: nothing changes.
  t.setSelStart(0);
  QTest::keyClick(t.editor(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(t.text(), "bca");

  t.setText("one two");
  t.selectAll();
  t.setFontName("Arial");
  t.setFontUnderline(1);
  t.setSelStart(4);
  t.setSelLength(3);
  QTest::keyClick(t.editor(), Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(t.text().remove('\r'), "\none two");
  EXPECT_EQ(t.selStart(), 4);
  EXPECT_EQ(t.selLength(), 3);
  t.selectAll();
  EXPECT_EQ(t.fontName(), "Cambria");
  EXPECT_EQ(t.fontUnderline(), 0);
  w->viewer->setChanged(false);
}

TEST_F(PreviewCommandsTest, MyFontsColoursAndTheListFontTakeWhatTheirWindowsChose) {
  writeFile("texts/note.txt", "small words\r\n");
  frmFilePreview *w = preview("note.txt");
  ASSERT_NE(w, nullptr);
  TextControl &t = *w->viewer->TXTextControl1;
  t.setSelStart(0);
  t.setSelLength(5);
  frmQuickNameSize::setRunner([](frmQuickNameSize &) {
    Host &h = Host::current();
    h.setValue("QuickFontApplied", 1);
    h.setValue("QuickFontName", "DejaVu Serif");
    h.setValue("QuickFontSize", 14);
    h.setValue("QuickFontAttrIndex", 2);
    h.setValue("NoStyleChange", 0);
    h.setValue("FontStyleFlags", QVariantList{1, 0, 0, 0, 0, 0});
  });
  run(*w, "mnuText_MyFonts");
  frmQuickNameSize::setRunner({});
  EXPECT_TRUE(t.text().startsWith("SMALL words")) << qPrintable(t.text());
  t.setSelStart(0);
  t.setSelLength(5);
  EXPECT_EQ(t.fontName(), "DejaVu Serif");
  EXPECT_EQ(t.fontSize(), 14);
  EXPECT_EQ(t.fontBold(), 1);

  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0, 0, 255)); });
  window->settings.set(705, 1);
  window->settings.set(706, 0);
  run(*w, "mnuButtonColour");
  EXPECT_EQ(window->settings.number(724), 0xFF0000);  // Windows order: blue in the high byte
  setColourDialog(nullptr);

  setFontDialog([](QWidget *, const QFont &) { return std::optional<QFont>(QFont("DejaVu Sans Mono", 13)); });
  QTest::keyClick(w->List1, Qt::Key_F3, Qt::ShiftModifier);
  setFontDialog(nullptr);
  EXPECT_EQ(window->settings.text(570), "DejaVu Sans Mono");
  EXPECT_EQ(window->settings.number(571), 13);
  EXPECT_EQ(w->List1->font().pointSize(), 13);

  // Alt+Q: Yes resets the styles with the font; Cancel leaves the text.
  window->settings.set(182, "DejaVu Sans");
  window->settings.set(183, 11);
  t.setFocus();
  w->viewer->setChanged(false);
  prompts().queueAnswer(mb::Cancel);
  QTest::keyClick(t.editor(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_FALSE(w->viewer->changed());
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(t.editor(), Qt::Key_Q, Qt::AltModifier);
  t.setSelStart(0);
  t.setSelLength(5);
  EXPECT_EQ(t.fontName(), "DejaVu Sans");
  EXPECT_EQ(t.fontSize(), 11);
  EXPECT_EQ(t.fontBold(), 0);
  EXPECT_TRUE(w->viewer->changed());
}

TEST_F(PreviewCommandsTest, TextCommandsWithoutATextSaySo) {
  writeFile("texts/clip.mp4", "x");
  writeFile("texts/bad.pdf", "not a pdf");
  frmFilePreview *w = preview("clip.mp4");
  ASSERT_NE(w, nullptr);
  // A note naming the kind is no text to save.
  run(*w, "mnuText_SaveFile");
  EXPECT_EQ(messages(), QStringList{"Option only with text files."});
  w->List1->setCurrentRow(row(*w, "bad.pdf"), QItemSelectionModel::NoUpdate);
  w->ShowCurrentFile(1);
  ASSERT_FALSE(w->viewer->isVisible());
  prompts().messages.clear();
  run(*w, "mnuText_SaveFile");
  run(*w, "mnuText_Replace");
  run(*w, "mnuEdit_QuickCopy");
  run(*w, "mnuText_Find");
  EXPECT_EQ(messages(), (QStringList{"Option only with texts or images.", "Option only with text files.",
                                     "Option only with texts or images.", "Option only with texts or PDFs."}));
}


TEST_F(PreviewCommandsTest, CtrlPToAPdfFileWritesEveryPageOfTheText) {
  QByteArray text;
  for (int i = 0; i < 300; ++i) text += "line " + QByteArray::number(i) + "\r\n";
  writeFile("texts/long.txt", text);
  frmFilePreview *w = preview("long.txt");
  ASSERT_NE(w, nullptr);
  const QString pdf = path("printed.pdf");
  struct Case {
    int from, to;  // 0: to the last page
    int copies;
  } cases[] = {{1, 0, 1}, {2, 3, 1}, {1, 0, 2}};
  frmPrintExport::setRunner([](frmPrintExport &o) { o.cmdPrint->click(); });
  for (const Case &c : cases) {
    int pages = 0;
    setPrintDialogRunner([&](QPrinter &printer, int count, PrintRange &range) {
      pages = count;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      range = {c.from, c.to == 0 ? count : c.to, c.copies};
      return true;
    });
    QFile::remove(pdf);
    QTest::keyClick(w->viewer->TXTextControl1->editor(), Qt::Key_P, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_GT(pages, 3) << "the text fills several pages";
    QPdfDocument doc;
    doc.load(pdf);
    EXPECT_EQ(doc.pageCount(), (c.to == 0 ? pages : c.to) - c.from + 1) << c.from << "-" << c.to;
    EXPECT_TRUE(prompts().messages.isEmpty());
  }
}

TEST_F(PreviewCommandsTest, ClipTextOrImageOfThePopupPutsAShownPictureOnTheClipboard) {
  QImage picture(24, 12, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(root + "/pic.png"));
  frmFilePreview *w = preview("pic.png");
  ASSERT_NE(w, nullptr);
  QApplication::clipboard()->clear();
  // The right click opens the popup; its entry runs the command.
  QTimer::singleShot(0, w, [w] {
    for (QAction *a : w->mnuPopupMenu->actions())
      if (a->text() == "Clip text/image") a->trigger();
    w->mnuPopupMenu->close();
  });
  QTest::mouseClick(w->List1->viewport(), Qt::RightButton, {}, w->List1->visualItemRect(w->List1->currentItem()).center());
  QApplication::processEvents();
  const QImage clipped = QApplication::clipboard()->image();
  EXPECT_EQ(clipped.size(), picture.size());
  for (const QString &m : messages()) EXPECT_FALSE(m.contains("not available")) << qPrintable(m);
}

TEST_F(PreviewCommandsTest, TheQuestionWindowKeepsItsPlaceHoweverItCloses) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  for (int way = 0; way < 3; ++way) {
    for (int line : {775, 776, 777, 778}) window->settings.set(line, 0);
    frmAskWhichOp::setRunner([way](frmAskWhichOp &d) {
      d.show();
      d.resize(d.width() + 40, d.height() + 30);
      if (way == 0) QTest::keyClick(d.cmdOk, Qt::Key_Escape);  // Esc on a button
      if (way == 1) QTest::keyClick(d.lstSelectedFiles, Qt::Key_Escape);
      if (way == 2) d.cmdCancel->click();
    });
    // The preview is the active window again, as after its modal window.
    w->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(w->List1, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_GT(window->settings.number(777), 0) << way;
    EXPECT_GT(window->settings.number(778), 0) << way;
  }
}

// A name whose bytes the system's encoding cannot hold is listed with a
// stand-in character; a path made of that text reaches the file whose name
// really is that text, or none.  No command of the preview may act on that
// namesake: it is not shown, dragged, described, duplicated, copied or
// deleted in the other's place.
TEST_F(PreviewCommandsTest, ANameTheEncodingCannotHoldReachesNoOtherFile) {
  const QByteArray folder = QFile::encodeName(root);
  const auto make = [&folder](const char *name, const char *text) {
    const QByteArray p = folder + "/" + name;
    FILE *f = std::fopen(p.constData(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  };
  make("bad\xff.txt", "own bytes");
  make("bad\xef\xbf\xbd.txt", "the namesake");
  const QString namesake = root + QStringLiteral("/bad\uFFFD.txt");
  frmFilePreview *w = preview();
  ASSERT_NE(w, nullptr);
  int bad = -1;
  for (int i = 0; i < window->listModel->rowCount(); ++i)
    if (!window->listModel->row(i).nameReachable()) bad = i;
  ASSERT_GE(bad, 0);
  ASSERT_EQ(w->List1->item(bad)->text(), QStringLiteral("bad\uFFFD.txt"));
  w->List1->setCurrentRow(bad, QItemSelectionModel::ClearAndSelect);
  w->ShowCurrentFile(1);
  EXPECT_FALSE(w->viewer->TXTextControl1->text().contains("namesake"));
  // The namesake itself, picked next, is shown as it is.
  const int real = bad == 0 ? 1 : bad - 1;
  ASSERT_EQ(w->List1->item(real)->text(), QStringLiteral("bad\uFFFD.txt"));
  w->List1->setCurrentRow(real, QItemSelectionModel::NoUpdate);
  w->ShowCurrentFile(0);
  EXPECT_TRUE(w->viewer->TXTextControl1->text().contains("namesake"));
  w->List1->setCurrentRow(bad, QItemSelectionModel::ClearAndSelect);
  w->ShowCurrentFile(1);
  EXPECT_FALSE(w->viewer->TXTextControl1->text().contains("namesake"));
  prompts().messages.clear();
  w->viewer->TXTextControl1->setText(QStringLiteral("typed over"));
  w->viewer->setChanged(true);
  run(*w, "mnuText_SaveFile");
  w->viewer->setChanged(false);
  EXPECT_EQ(bytesOf(namesake), QByteArray("the namesake"));

  QMimeData *drag = w->List1->model()->mimeData({w->List1->model()->index(bad, 0)});
  ASSERT_NE(drag, nullptr);
  EXPECT_TRUE(drag->urls().isEmpty()) << qPrintable(drag->urls().value(0).toString());
  delete drag;

  prompts().messages.clear();
  w->cmdInfo->click();
  QApplication::processEvents();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].contains("not valid in the system's encoding")) << qPrintable(messages()[0]);

  bool asked = false;
  frmDupFile::setRunner([&](frmDupFile &) { asked = true; });
  prompts().messages.clear();
  run(*w, "mnuEdit_Duplicate");
  frmDupFile::setRunner({});
  EXPECT_FALSE(asked);
  EXPECT_EQ(messages().size(), 1);

  QStringList offered;
  frmAskWhichOp::setRunner([&](frmAskWhichOp &d) {
    d.show();
    for (int i = 0; i < d.lstSelectedFiles->count(); ++i) offered << d.lstSelectedFiles->item(i)->text();
    prompts().queueAnswer(mb::Yes);
    d.cmdOk->click();
    d.close();
  });
  prompts().messages.clear();
  QTest::keyClick(w->List1, Qt::Key_Delete);
  QApplication::processEvents();
  EXPECT_TRUE(offered.isEmpty()) << qPrintable(offered.join(", "));
  EXPECT_EQ(bytesOf(namesake), QByteArray("the namesake"));
  EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(folder + "/bad\xff.txt")));
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_TRUE(messages()[0].contains("not valid in the system's encoding")) << qPrintable(messages()[0]);

  // Marked beside a file of a valid name, that one is still deleted.
  w->List1->clearSelection();
  const int bad2 = [&] {
    for (int i = 0; i < window->listModel->rowCount(); ++i)
      if (!window->listModel->row(i).nameReachable()) return i;
    return -1;
  }();
  ASSERT_GE(bad2, 0);
  w->List1->item(bad2)->setSelected(true);
  w->List1->item(row(*w, "Jan1.txt"))->setSelected(true);
  offered.clear();
  prompts().messages.clear();
  run(*w, "mnuEdit_Delete");
  EXPECT_EQ(offered, QStringList{"Jan1.txt"});
  EXPECT_FALSE(QFileInfo::exists(root + "/Jan1.txt"));
  EXPECT_EQ(bytesOf(namesake), QByteArray("the namesake"));
}

// A named pipe or a link to a device in the folder is listed once the
// folder is read again: picked, the viewer says what it is, at once, and
// does not claim that nothing is there.
TEST_F(PreviewCommandsTest, APipeOrADevicePickedInTheListIsNamedAsSuchWithoutWaiting) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(root + "/pipe.txt").constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", root + "/zero.txt"));
  frmFilePreview *w = preview();
  ASSERT_NE(w, nullptr);
  run(*w, "mnuFile_Reread");
  for (const char *name : {"pipe.txt", "zero.txt"}) {
    const int r = row(*w, name);
    ASSERT_GE(r, 0) << name;
    prompts().messages.clear();
    w->List1->setCurrentRow(r, QItemSelectionModel::NoUpdate);
    w->ShowCurrentFile(1);
    EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join(" | "));
    EXPECT_TRUE(w->viewer->isVisible()) << name;
    EXPECT_TRUE(w->viewer->TXTextControl1->text().contains("a device or a pipe")) << name;
    // Nothing of it can be saved over the pipe or the device.
    w->viewer->setChanged(true);
    prompts().messages.clear();
    run(*w, "mnuText_SaveFile");
    w->viewer->setChanged(false);
    EXPECT_EQ(messages(), QStringList{"Option only with text files."}) << name;
  }
}

TEST_F(PreviewCommandsTest, DeleteWithAnyModifierInTheListAsksInTheQuestionWindow) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
                                  Qt::KeyboardModifiers(Qt::AltModifier)}) {
    bool asked = false;
    frmAskWhichOp::setRunner([&](frmAskWhichOp &d) {
      d.show();
      asked = d.optDelete->isChecked();
      d.close();
    });
    QTest::keyClick(w->List1, Qt::Key_Delete, m);
    QApplication::processEvents();
    EXPECT_TRUE(asked) << int(m);
  }
  EXPECT_TRUE(QFileInfo::exists(root + "/Jan1.txt"));
}

TEST_F(PreviewCommandsTest, CtrlAltLAndRInTheTextAndThePictureMoveTheWindowAsInTheList) {
  QImage picture(24, 12, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(root + "/pic.png"));
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  for (const char *shown : {"Jan1.txt", "pic.png"}) {
    ASSERT_GE(row(*w, shown), 0) << shown;
    for (Qt::Key key : {Qt::Key_L, Qt::Key_R}) {
      w->List1->setCurrentRow(row(*w, shown), QItemSelectionModel::NoUpdate);
      w->ShowCurrentFile(1);
      QWidget *target = QString::fromLatin1(shown).endsWith(".png") ? static_cast<QWidget *>(w->viewer->ImageKit1)
                                                                    : w->viewer->TXTextControl1->editor();
      const QRect before = w->geometry();
      prompts().messages.clear();
      QTest::keyClick(w->List1, key, Qt::ControlModifier | Qt::AltModifier);
      QApplication::processEvents();
      const QRect fromList = w->geometry();
      const QStringList listSaid = messages();
      w->setGeometry(before);
      QApplication::processEvents();
      prompts().messages.clear();
      QTest::keyClick(target, key, Qt::ControlModifier | Qt::AltModifier);
      QApplication::processEvents();
      EXPECT_EQ(w->geometry(), fromList) << shown << int(key);
      EXPECT_EQ(messages(), listSaid) << shown << int(key);
      EXPECT_TRUE(fromList != before || !listSaid.isEmpty()) << "the key moved the window or said why not";
    }
  }
}

TEST_F(PreviewCommandsTest, AnAlteredTextIsSettledBeforeItsFileIsCopiedOrMoved) {
  writeFile("texts/note.txt", "first\r\n");
  frmFilePreview *w = preview("note.txt");
  ASSERT_NE(w, nullptr);
  TextControl &t = *w->viewer->TXTextControl1;
  QDir().mkpath(path("target"));
  bool opened = false;
  frmAskWhichOp::setRunner([&](frmAskWhichOp &d) {
    opened = true;
    d.show();
    d.close();
  });
  // Cancel: nothing opens, the change stays.
  t.setSelStart(0);
  t.setSelText("New ");
  w->viewer->setChanged(true);
  prompts().queueAnswer(mb::Cancel);
  w->activateWindow();
  QTest::keyClick(w->List1, Qt::Key_X, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_FALSE(opened);
  EXPECT_TRUE(w->viewer->changed());
  EXPECT_EQ(bytesOf(root + "/note.txt"), "first\r\n");
  // Yes: the file holds the change before the question window moves it.
  QByteArray whenMoved;
  frmCopyMove::setRunner([&](frmCopyMove &) {
    Host &h = Host::current();
    const QString from = h.value("MarkedFilePaths").toStringList().value(0);
    whenMoved = bytesOf(from);
    QFile::rename(from, path("target/") + QFileInfo(from).fileName());
    h.setValue("CopyMoveRan", 1);
  });
  frmAskWhichOp::setRunner([&](frmAskWhichOp &d) {
    opened = true;
    d.show();
    d.optMove->setChecked(true);
    d.cmdOk->click();
    d.close();
  });
  prompts().queueAnswer(mb::Yes);
  w->activateWindow();
  QApplication::processEvents();
  QTest::keyClick(w->List1, Qt::Key_X, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(opened);
  EXPECT_EQ(whenMoved, "New first\r\n");
  EXPECT_FALSE(w->viewer->changed());
  EXPECT_FALSE(QFileInfo::exists(root + "/note.txt"));

  // No: the file goes as it is on disk, and no later question writes the
  // refused change back where it was.
  writeFile("texts/other.txt", "other\r\n");
  w->RereadDirectory();
  w->List1->setCurrentRow(row(*w, "other.txt"), QItemSelectionModel::NoUpdate);
  w->ShowCurrentFile(1);
  t.setSelStart(0);
  t.setSelText("Changed ");
  w->viewer->setChanged(true);
  prompts().queueAnswer(mb::No);
  w->activateWindow();
  QApplication::processEvents();
  QTest::keyClick(w->List1, Qt::Key_X, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(whenMoved, "other\r\n");
  EXPECT_FALSE(w->viewer->changed());
  w->List1->setCurrentRow(0);
  QApplication::processEvents();
  EXPECT_FALSE(QFileInfo::exists(root + "/other.txt"));
}

TEST_F(PreviewCommandsTest, CtrlFiveShowsThePageValuesAndCtrlSevenSetsThem) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  TextControl &t = *w->viewer->TXTextControl1;
  const int width = t.pageWidth();
  double shown = 0;
  PageSetupDialog::setRunner([&](PageSetupDialog &d) {
    shown = d.spnWidth->value();
    d.spnWidth->setValue(shown + 3);
    d.accept();
  });
  t.setFocus();
  QTest::keyClick(t.editor(), Qt::Key_5, Qt::ControlModifier);
  EXPECT_NEAR(shown, twipsToCm(width), 0.01);
  EXPECT_EQ(t.pageWidth(), width);  // only shown
  QTest::keyClick(t.editor(), Qt::Key_7, Qt::ControlModifier);
  PageSetupDialog::setRunner({});
  EXPECT_GT(t.pageWidth(), width);
}

// The tab width ticked as the default is kept from run to run, with its tick.
TEST_F(PreviewCommandsTest, TheDefaultTabWidthIsKeptInTheSettings) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  TextControl &t = *w->viewer->TXTextControl1;
  window->settings.set(187, 0);
  window->settings.set(188, 0);
  int shown = 0;
  frmTabWidth::setRunner([&](frmTabWidth &d) {
    ++shown;
    d.chkDefault->setChecked(true);
    d.txtTabWidth->setText("900");
    d.cmdApply->click();
    d.cmdExit->click();
  });
  w->activateWindow();
  t.setFocus();
  QApplication::processEvents();
  QTest::keyClick(t.editor(), Qt::Key_T, Qt::ControlModifier);
  frmTabWidth::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(window->settings.number(187), 900);
  EXPECT_EQ(window->settings.number(188), 1);
}

TEST_F(PreviewCommandsTest, AlignIndentSpacingAndTabsOpenTheSuitesWindowsOnTheText) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  TextControl &t = *w->viewer->TXTextControl1;
  QStringList opened;
  frmIndent::setRunner([&](frmIndent &) {
    opened << "indent mode " + Host::current().value("IndentMode").toString();
  });
  frmParaSpacing::setRunner([&](frmParaSpacing &) { opened << "spacing"; });
  frmTabWidth::setRunner([&](frmTabWidth &) { opened << "tabs"; });
  t.setFocus();
  QTest::keyClick(t.editor(), Qt::Key_2, Qt::ControlModifier);
  QTest::keyClick(t.editor(), Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(t.editor(), Qt::Key_4, Qt::ControlModifier | Qt::ShiftModifier);
  w->activateWindow();
  QApplication::processEvents();
  QTest::keyClick(t.editor(), Qt::Key_T, Qt::ControlModifier);
  frmIndent::setRunner({});
  frmParaSpacing::setRunner({});
  frmTabWidth::setRunner({});
  EXPECT_EQ(opened, (QStringList{"indent mode 0", "indent mode 1", "spacing", "tabs"}));
  EXPECT_EQ(Host::current().value("IndentMode").toInt(), 0);
}

TEST_F(PreviewCommandsTest, EveryKeyOfTheWindowBelongsToOneCommandAndAltXAndAltYListASessionFolder) {
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  // Menu shortcuts, button letters and menu-bar letters of the window.
  QMap<QString, QStringList> owners;
  for (QAction *a : w->findChildren<QAction *>())
    for (const QKeySequence &k : a->shortcuts()) owners[k.toString()] << a->objectName() + " " + a->text();
  for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
    if (const QKeySequence k = QKeySequence::mnemonic(b->text()); !k.isEmpty())
      owners[k.toString()] << b->objectName();
  for (QAction *m : w->findChild<QMenuBar *>()->actions())
    if (const QKeySequence k = QKeySequence::mnemonic(m->text()); !k.isEmpty()) owners[k.toString()] << m->text();
  for (auto it = owners.cbegin(); it != owners.cend(); ++it)
    EXPECT_EQ(it.value().size(), 1) << qPrintable(it.key()) << ": " << qPrintable(it.value().join(", "));
  int opened = 0;
  frmFoldersToday::setRunner([&](frmFoldersToday &) { ++opened; });
  for (Qt::Key key : {Qt::Key_X, Qt::Key_Y}) {
    w->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(w->List1, key, Qt::AltModifier);
    QApplication::processEvents();
  }
  frmFoldersToday::setRunner({});
  EXPECT_EQ(opened, 2);
}

TEST_F(PreviewCommandsTest, EveryMenuPopupAndButtonEntryWithATextOrAPictureShownReachesACommandOfItsOwn) {
  QImage picture(24, 12, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(root + "/pic.png"));
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->viewer->showsText());
  // The work-session folders window keeps itself open while its list is
  // unsaved; it is reached and left at once.
  int sessionFolders = 0;
  frmFoldersToday::setRunner([&](frmFoldersToday &) { ++sessionFolders; });
  // Whatever window an entry opens is closed again at once.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, w, [this, w] {
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != w) modal->close();
    for (QWidget *top : QApplication::topLevelWidgets())
      if (top != w && top != window.get() && top->isVisible() && top->isModal()) top->close();
  });
  closer.start(20);
  // Not yet built, or closing the window.
  const QStringList notYet{"mnuFile_Exit", "Exit this level"};
  for (const char *shown : {"Jan1.txt", "pic.png"}) {
    for (QMenu *menu : {w->menuFile, w->menuEdit, w->menuView, w->menuText, w->menuMisc, w->menuHelp, w->mnuPopupMenu}) {
      for (QAction *a : menu->actions()) {
        if (a->isSeparator() || notYet.contains(a->objectName()) || notYet.contains(a->text())) continue;
        prompts().messages.clear();
        ASSERT_GE(row(*w, shown), 0) << shown;
        w->List1->setCurrentRow(row(*w, shown), QItemSelectionModel::NoUpdate);
        w->ShowCurrentFile(1);
        a->trigger();
        QApplication::processEvents();
        for (const QString &m : messages())
          EXPECT_FALSE(m.contains("not available in the Varnholt suite"))
              << shown << " " << qPrintable(a->objectName() + a->text());
        ASSERT_TRUE(w->isVisible()) << shown << " " << qPrintable(a->objectName() + a->text());
        w->viewer->setChanged(false);
      }
    }
    // The band's buttons likewise (Exit closes).
    for (QPushButton *b : w->findChildren<QPushButton *>()) {
      if (b->parentWidget() != w->cmdExit->parentWidget() || b == w->cmdExit) continue;
      prompts().messages.clear();
      w->List1->setCurrentRow(row(*w, shown), QItemSelectionModel::NoUpdate);
      w->ShowCurrentFile(1);
      if (b->isEnabled()) b->click();
      QApplication::processEvents();
      for (const QString &m : messages())
        EXPECT_FALSE(m.contains("not available in the Varnholt suite")) << shown << " " << qPrintable(b->objectName());
      ASSERT_TRUE(w->isVisible()) << shown << " " << qPrintable(b->objectName());
      w->viewer->setChanged(false);
    }
  }
  closer.stop();
  frmFoldersToday::setRunner({});
  EXPECT_GT(sessionFolders, 0);
}

TEST_F(PreviewCommandsTest, BackspaceCopiesTheContentsRichForRtfNamesAndPlainForOthers) {
  writeFile("texts/letter.rtf", "{\\rtf1\\ansi {\\b Bold} words\\par}");
  writeFile("texts/note.txt", "plain words\r\n");
  frmFilePreview *w = preview("note.txt");
  ASSERT_NE(w, nullptr);
  struct Case {
    const char *file;
    bool rich;
    const char *text;
  } cases[] = {{"note.txt", false, "plain words"}, {"letter.rtf", true, "Bold words"}};
  for (const Case &c : cases) {
    w->List1->setCurrentRow(row(*w, c.file), QItemSelectionModel::NoUpdate);
    w->ShowCurrentFile(1);
    ASSERT_TRUE(w->viewer->showsText()) << c.file;
    QApplication::clipboard()->clear();
    QTest::keyClick(w->List1, Qt::Key_Backspace);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->hasFormat("text/rtf"), c.rich) << c.file;
    EXPECT_TRUE(data->text().contains(QString::fromLatin1(c.text))) << c.file << " " << qPrintable(data->text());
    // The banner, then the buttons again.
    EXPECT_TRUE(w->lblFileName->isVisible());
    EXPECT_FALSE(w->cmdCopy->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->cmdCopy->isVisible(); }, 5000));
    EXPECT_FALSE(w->lblFileName->isVisible());
  }
}

// Backspace on a picture copies the picture shown, also when its file was
// changed or deleted by another program since.
TEST_F(PreviewCommandsTest, BackspaceCopiesThePictureShownWhateverHappenedToItsFileSince) {
  QImage picture(24, 12, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(root + "/pic.png"));
  frmFilePreview *w = preview("pic.png");
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->viewer->ImageKit1->picture().isNull());
  QImage other(40, 30, QImage::Format_RGB32);
  other.fill(Qt::green);
  ASSERT_TRUE(other.save(root + "/pic.png"));
  QApplication::clipboard()->clear();
  QTest::keyClick(w->List1, Qt::Key_Backspace);
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(24, 12));
  ASSERT_TRUE(QFile::remove(root + "/pic.png"));
  QApplication::clipboard()->clear();
  QTest::keyClick(w->List1, Qt::Key_Backspace);
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(24, 12));
}

TEST_F(PreviewCommandsTest, TheMenusStandInOrderAndDirectoryListerOpensTheBrowsingPickerOnTheListsFolder) {
  QImage picture(24, 12, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(root + "/pic.png"));
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  QStringList menus;
  for (QAction *a : w->findChild<QMenuBar *>()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "&Text", "&PDF", "&Miscellaneous", "&Help"}));
  QStringList fileEntries;
  for (QAction *a : w->menuFile->actions())
    if (!a->isSeparator()) fileEntries << a->objectName();
  EXPECT_EQ(fileEntries, (QStringList{"mnuCurrentFiles", "mnuFile_Info", "mnuFile_Template", "mnuFavouriteLocations",
                                      "mnuTodaysFolders", "mnuText_SaveFile", "mnuFile_SaveAs", "mnuDirLister",
                                      "mnuFile_Reread", "mnuFile_Names", "mnuFile_ImageToClip", "mnuFile_Background",
                                      "mnuFile_Exit"}));
  EXPECT_EQ(w->command("mnuDirLister")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
  EXPECT_EQ(w->command("mnuWallpaper")->shortcut(), QKeySequence(Qt::Key_F7));
  int pickers = 0;
  QString folder;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    ++pickers;
    folder = QDir::currentPath();
  });
  const QString here = QDir::currentPath();
  run(*w, "mnuDirLister");
  EXPECT_EQ(pickers, 1) << "the menu entry opens it";
  QTest::keyClick(w->List1, Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(pickers, 2) << "Alt+L in the list";
  QTest::keyClick(w->viewer->TXTextControl1->editor(), Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(pickers, 3) << "Alt+L in the text";
  EXPECT_EQ(QDir::currentPath(), here) << "the current folder comes back";
  frmGetFileFromTree::setRunner({});
  // The keys the three share: Ctrl+Alt+X explores the list's folder.
  opened.clear();
  QTest::keyClick(w->List1, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toLocalFile().chopped(opened[0].toLocalFile().endsWith('/') ? 1 : 0), root);
}

TEST_F(PreviewCommandsTest, F12OnThePictureGoesFullScreenWhereEscAndSpaceAreSwallowed) {
  QImage picture(24, 12, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(root + "/pic.png"));
  frmFilePreview *w = preview("pic.png");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->viewer->ImageKit1->isVisible());
  QTest::keyClick(w->viewer->ImageKit1, Qt::Key_F12);
  EXPECT_EQ(w->FullScreen, 1);
  QTest::keyClick(w->viewer->ImageKit1, Qt::Key_F12);
  EXPECT_EQ(w->FullScreen, 1) << "swallowed in full screen";
  QTest::keyClick(w->viewer->ImageKit1, Qt::Key_Escape);
  QTest::keyClick(w->viewer->ImageKit1, Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_TRUE(w->isVisible()) << "Esc in full screen does nothing";
  w->ToggleFullScreen();
}

// A line of today's folders kept in Windows form lists the folder the
// drive table puts there.
TEST_F(PreviewCommandsTest, AltXListsTheSessionFolderALineInWindowsFormNames) {
  QList<Drive> drives = fakeDrives("C");
  setDriveTableOverride(drives);
  QDir().mkpath(drives[0].root + "/Arbeit Jörg");
  QFile note(drives[0].root + "/Arbeit Jörg/notiz ä.txt");
  ASSERT_TRUE(note.open(QIODevice::WriteOnly));
  note.close();
  writeFile("today.lst", QByteArray("C:\\Arbeit J\xF6rg\r\n"));
  frmFilePreview *w = preview("Jan1.txt");
  ASSERT_NE(w, nullptr);
  window->settings.lines().setValue(831, path("today.lst"));
  QStringList offered;
  frmFoldersToday::setRunner([&](frmFoldersToday &t) {
    t.show();
    offered = t.entries();
    t.lstFoldersToday->setCurrentRow(0);
    t.GotoFolder();
  });
  w->activateWindow();
  QApplication::processEvents();
  QTest::keyClick(w->List1, Qt::Key_X, Qt::AltModifier);
  QApplication::processEvents();
  frmFoldersToday::setRunner({});
  ASSERT_FALSE(offered.isEmpty());
  EXPECT_EQ(offered.first(), "C:\\Arbeit Jörg");
  EXPECT_GE(row(*w, "notiz ä.txt"), 0);
}

}  // namespace
}  // namespace vh::shelver
