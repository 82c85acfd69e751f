// The pictures of VH_Shelver the documentation shows: the chooser
// "Folder operations" (F8) over the main window, on a folder of texts, and
// the main window with its QuickView box on a text, the date filter
// window beside it, and the program-choice window on a PDF file.

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QListWidget>
#include <QTableView>

#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "file_manager/core/program_choice_window.h"
#include "file_manager/main_window/date_filter_window.h"
#include "file_manager/main_window/folder_op_windows.h"
#include "file_manager/main_window/quick_view.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/test_shelver_main.h"

namespace vh::shelver {
namespace {

class FolderOpsPicture : public vh::test::ProgramFolderTest {};

TEST_F(FolderOpsPicture, PictureOfTheFolderOperationsChooser) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"), "Dear friend,");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))});
  bool shot = false;
  frmDirOps::setRunner([&shot](frmDirOps &w) {
    w.show();
    w.lstTopics->setCurrentRow(2);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-folder-operations.png"));
    shot = true;
    w.reject();
  });
  shelver.main.action(QStringLiteral("Folder operations"))->trigger();
  frmDirOps::setRunner({});
  EXPECT_TRUE(shot);
}

TEST_F(FolderOpsPicture, PictureOfTheQuickViewBox) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"),
            "Dear friend,\r\n\r\nThe boats came in late tonight, and the quay was full of nets.\r\n");
  writeFile(QStringLiteral("texts/Letters/Notes on the tides.txt"), "High water at six.");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))});
  shelver.main.resize(1400, 760);
  QApplication::processEvents();
  shelver.main.action(QStringLiteral("Show QuickView box"))->trigger();
  // Wide enough for the text's bars.
  for (int i = 0; i < 10; ++i) shelver.main.QuickViewWidthStep(1);
  shelver.main.selectNames({QStringLiteral("A letter from the harbour.txt")});
  QApplication::processEvents();
  EXPECT_TRUE(shelver.main.QuickViewFrame->isVisible());
  vh::test::keepPicture(shelver.main, QStringLiteral("shelver-quickview.png"));
}

TEST_F(FolderOpsPicture, PictureOfTheDateFilter) {
  const char *const letters[] = {"A letter from the harbour.txt", "Notes on the tides.txt", "The lighthouse keeper.rtf",
                                 "Winter accounts.txt"};
  for (int i = 0; i < 4; ++i) {
    const QString name = path(QStringLiteral("texts/Letters/") + QLatin1String(letters[i]));
    writeFile(QStringLiteral("texts/Letters/") + QLatin1String(letters[i]), "Dear friend,");
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(QDateTime(QDate(2024, 3, 1 + 7 * i), QTime(10, 0)), QFileDevice::FileModificationTime);
  }
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))});
  shelver.main.action(QStringLiteral("Set date filter for listing"))->trigger();
  auto *w = qobject_cast<frmDateFilter *>(shelver.main.dateFilter_.data());
  ASSERT_NE(w, nullptr);
  w->lstDays->setCurrentIndex(7);
  w->lstMonths->setCurrentIndex(2);
  w->lstYears->setCurrentIndex(w->lstYears->findText(QStringLiteral("2024")));
  w->FillFileList();
  w->lstFiles->setCurrentRow(0);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("shelver-date-filter.png"));
  w->hide();
}

TEST_F(FolderOpsPicture, PictureOfTheProgramChoiceWindow) {
  writeFile(QStringLiteral("texts/Letters/Harbour accounts.pdf"), "%PDF-1.4\n");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))});
  shelver.main.selectNames({QStringLiteral("Harbour accounts.pdf")});
  bool shot = false;
  frmSpaceBarAction::setRunner([&shot](frmSpaceBarAction &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-program-choice.png"));
    shot = true;
    w.reject();
  });
  shelver.main.action(QStringLiteral("&Select custom program    ( Ctrl-Backspace )"))->trigger();
  frmSpaceBarAction::setRunner({});
  EXPECT_TRUE(shot);
}

TEST_F(FolderOpsPicture, PictureOfTheTreeFilePicker) {
  for (const char *name : {"A letter from the harbour.txt", "Notes on the tides.txt", "The lighthouse keeper.rtf"})
    writeFile(QStringLiteral("texts/Letters/") + QLatin1String(name), "Dear friend,");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))});
  shelver.main.action(QStringLiteral("Bro&wse files and folders"))->trigger();
  QWidget *picker = shelver.main.browser_.data();
  ASSERT_NE(picker, nullptr);
  picker->resize(1100, 640);
  QApplication::processEvents();
  vh::test::keepPicture(*picker, QStringLiteral("shelver-tree-picker.png"));
  picker->close();
}

}  // namespace
}  // namespace vh::shelver
