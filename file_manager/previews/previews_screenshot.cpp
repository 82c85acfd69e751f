// The pictures of VH_Shelver the documentation shows: the file preview on a
// folder of letters (Alt+V) with its copy, move and delete question, its
// rename dialog and its zoom window, the two-drive display (F6) on two folders and
// its directory information (Shift+F9), the tile view (Ctrl+Alt+T) on a
// folder of pictures and texts with its copy target window, the image window on a picture, the branch
// files window (Ctrl+T) after a scan and the branch report (Shift+F9), the
// image resizing window, the image window's "More effects", the file
// manager's own browser on a page of the disk, and its PDF window with the
// note pane and the find window.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QtTest/QTest>
#include "common/testing/event_wait.h"
#include <QWebEngineView>

#include "common/testing/program_folder_fixture.h"
#include "common/platform/system/message_box.h"
#include "common/testing/screenshot.h"
#include "file_manager/main_window/test_shelver_main.h"
#include "file_manager/main_window/two_drive_commands.h"
#include "file_manager/main_window/branch_commands.h"
#include "file_manager/previews/file_preview.h"
#include "file_manager/previews/preview_programs.h"
#include "common/file_dialogs/tile_preview.h"
#include "common/file_dialogs/tile_programs_dialog.h"
#include "file_manager/previews/preview_dialogs.h"
#include "file_manager/previews/tile_view.h"
#include "file_manager/previews/copy_target_window.h"
#include "common/core/folder_tree.h"
#include "file_manager/previews/image_processor.h"
#include "file_manager/previews/legacy_browser.h"
#include "file_manager/previews/pdf_window_host.h"
#include "common/viewer_dialogs/folio_lens.h"
#include "common/platform/widgets/text_control.h"
#include "file_manager/core/shelver_settings.h"
#include <QLineEdit>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include "common/web_view/page_view.h"
#include "common/web_view/web_engine_start.h"
#include "file_manager/previews/image_alter_size.h"
#include "file_manager/previews/image_windows.h"
#include "file_manager/two_drive/branch_files_window.h"
#include "file_manager/two_drive/branch_info_window.h"
#include "file_manager/two_drive/double_dialogs.h"
#include "file_manager/two_drive/double_window.h"

namespace vh::shelver {
namespace {

class PreviewsPicture : public vh::test::ProgramFolderTest {
 protected:
  // Three pictures of a harbour sky in texts/Pictures.
  void writePictures() {
    QDir().mkpath(path(QStringLiteral("texts/Pictures")));
    QImage picture(640, 400, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 400);
    sky.setColorAt(0, QColor(90, 140, 210));
    sky.setColorAt(1, QColor(230, 200, 150));
    painter.fillRect(picture.rect(), sky);
    painter.setBrush(QColor(40, 70, 40));
    painter.drawEllipse(QPoint(320, 520), 520, 240);
    painter.end();
    for (const char *n : {"Harbour at dusk.jpg", "Quay.png", "Tides.jpg"})
      picture.save(path(QStringLiteral("texts/Pictures/") + QString::fromLatin1(n)));
  }
};

TEST_F(PreviewsPicture, PictureOfTheFilePreview) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"),
            "Dear friend,\r\n\r\nThe boats came in late tonight, and the quay was full of nets.\r\n");
  writeFile(QStringLiteral("texts/Letters/Notes on the tides.txt"), "High water at six.");
  writeFile(QStringLiteral("texts/Letters/Winter accounts.xlsx"), "x");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))}, [](frmFileManager &m) { installPreviewCommands(m); });
  shelver.main.action(QStringLiteral("Prev&iew files   ( Alt-V )"))->trigger();
  QApplication::processEvents();
  frmFilePreview *w = shelver.main.findChild<frmFilePreview *>();
  ASSERT_TRUE(w);
  w->resize(1100, 640);
  w->List1->setCurrentRow(0);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("shelver-file-preview.png"));
  w->close();
}

TEST_F(PreviewsPicture, PictureOfTheTileShowWindowAndItsPrograms) {
  writePictures();
  test::StartedShelver shelver({path(QStringLiteral("texts/Pictures"))}, [](frmFileManager &m) { installPreviewCommands(m); });
  shelver.main.action(QStringLiteral("Prev&iew files   ( Alt-V )"))->trigger();
  QApplication::processEvents();
  frmFilePreview *w = shelver.main.findChild<frmFilePreview *>();
  ASSERT_TRUE(w);
  w->List1->setCurrentRow(1);
  QApplication::processEvents();
  Host::current().setSetting(QStringLiteral("TileImageProgram"), QStringLiteral("/usr/bin/gimp"));
  bool shown = false, programs = false;
  frmSetTilePrograms::setRunner([&programs](frmSetTilePrograms &d) {
    d.show();
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("shelver-tile-programs.png"));
    programs = true;
  });
  frmTileShow::setRunner([&shown](frmTileShow &s) {
    s.resize(900, 620);
    s.show();
    QApplication::processEvents();
    s.ShowFile();
    QApplication::processEvents();
    vh::test::keepPicture(s, QStringLiteral("shelver-tile-show.png"));
    shown = true;
    s.mnuPrograms->trigger();
  });
  ShowPreviewImageLarge(*w);
  frmTileShow::setRunner({});
  frmSetTilePrograms::setRunner({});
  EXPECT_TRUE(shown);
  EXPECT_TRUE(programs);
  w->close();
}

TEST_F(PreviewsPicture, PictureOfThePreviewsQuestionAndRenameWindows) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"), "Dear friend,");
  writeFile(QStringLiteral("texts/Letters/Notes on the tides.txt"), "High water at six.");
  writeFile(QStringLiteral("texts/Letters/Winter accounts.txt"), "Nets, rope, tar.");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))}, [](frmFileManager &m) { installPreviewCommands(m); });
  shelver.main.action(QStringLiteral("Prev&iew files   ( Alt-V )"))->trigger();
  QApplication::processEvents();
  frmFilePreview *w = shelver.main.findChild<frmFilePreview *>();
  ASSERT_TRUE(w);
  w->List1->setCurrentRow(0);
  w->List1->item(0)->setSelected(true);
  w->List1->item(2)->setSelected(true);
  bool asked = false, renamed = false;
  frmAskWhichOp::setRunner([&asked](frmAskWhichOp &d) {
    d.show();
    d.cmdInfo->click();
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("shelver-preview-question.png"));
    asked = true;
    d.close();
  });
  w->command(QStringLiteral("mnuEdit_Copy"))->trigger();
  frmRenameListFile::setRunner([&renamed](frmRenameListFile &d) {
    d.show();
    d.txtNewName->setText(QStringLiteral("A letter from the quay.txt"));
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("shelver-preview-rename.png"));
    renamed = true;
    d.cmdReject->click();
  });
  w->command(QStringLiteral("mnuEdit_Pename"))->trigger();
  bool zoomed = false;
  frmFilePreview_Help::setRunner([&zoomed](frmFilePreview_Help &d) {
    d.show();
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("shelver-preview-zoom.png"));
    zoomed = true;
    d.close();
  });
  w->command(QStringLiteral("frmText_Zoom"))->trigger();
  frmFilePreview_Help::setRunner({});
  frmAskWhichOp::setRunner({});
  frmRenameListFile::setRunner({});
  EXPECT_TRUE(asked);
  EXPECT_TRUE(renamed);
  EXPECT_TRUE(zoomed);
  w->List1->clearSelection();
  w->close();
}

TEST_F(PreviewsPicture, PictureOfTheTwoDriveDisplay) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"), "Dear friend,");
  writeFile(QStringLiteral("texts/Copies/Notes on the tides.txt"), "High water at six.");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))}, [](frmFileManager &m) { installTwoDriveCommands(m); });
  Host::current().setSetting(QStringLiteral("Double.BottomFolder"), path(QStringLiteral("texts/Copies")));
  bool shot = false;
  frmDouble::setRunner([&shot](frmDouble &d) {
    d.resize(1200, 760);
    d.show();
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("shelver-two-drive-display.png"));
    shot = true;
    d.close();
  });
  OpenTwoDriveDisplay(shelver.main, true);
  frmDouble::setRunner({});
  EXPECT_TRUE(shot);
}

TEST_F(PreviewsPicture, PictureOfTheTwoDriveDirectoryInformation) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"), "Dear friend,");
  writeFile(QStringLiteral("texts/Letters/Notes on the tides.txt"), "High water at six.");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))}, [](frmFileManager &m) { installTwoDriveCommands(m); });
  bool shot = false;
  frmDDInfo::setRunner([&shot](frmDDInfo &d) {
    d.show();
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("shelver-two-drive-directory-info.png"));
    shot = true;
  });
  frmDouble::setRunner([](frmDouble &d) {
    d.show();
    QApplication::processEvents();
    d.findChild<QAction *>(QStringLiteral("mnuDirInfo"))->trigger();
    d.close();
  });
  OpenTwoDriveDisplay(shelver.main, true);
  frmDouble::setRunner({});
  frmDDInfo::setRunner({});
  EXPECT_TRUE(shot);
}

TEST_F(PreviewsPicture, PictureOfTheTileView) {
  QDir().mkpath(path(QStringLiteral("texts/Harbour")));
  for (int i = 0; i < 6; ++i) {
    QImage picture(480, 320, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(i * 50, 120, 230));
    QPainter p(&picture);
    p.setBrush(QColor::fromHsv(i * 50 + 25, 200, 160));
    p.drawEllipse(60 + i * 20, 40, 240, 200);
    p.end();
    ASSERT_TRUE(picture.save(path(QStringLiteral("texts/Harbour/Harbour %1.jpg").arg(i + 1)), "JPEG"));
  }
  writeFile(QStringLiteral("texts/Harbour/Notes on the tides.txt"), "High water at six.\r\nLow water at noon.");
  writeFile(QStringLiteral("texts/Harbour/Boats.lst"), "Marta\r\nSeagull\r\nNorth Star");
  test::StartedShelver shelver({path(QStringLiteral("texts/Harbour"))}, [](frmFileManager &m) { installTileViewCommands(m); });
  shelver.main.action(QStringLiteral("Tile vie&w files   ( Alt-T )"))->trigger();
  QApplication::processEvents();
  frmTilePreview *w = frmTilePreview::current();
  ASSERT_TRUE(w);
  w->resize(1100, 720);
  w->FillTiles(999);
  w->Check[1]->setChecked(true);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("shelver-tile-view.png"));
  w->lstMarkedFiles->clearSelection();
  w->close();
}

TEST_F(PreviewsPicture, PictureOfTheTileViewsCopyTarget) {
  writeFile(QStringLiteral("texts/Harbour/Notes on the tides.txt"), "High water at six.");
  writeFile(QStringLiteral("texts/Harbour/Boats.lst"), "Marta\r\nSeagull");
  QDir().mkpath(path(QStringLiteral("texts/Archive/2024")));
  test::StartedShelver shelver({path(QStringLiteral("texts/Harbour"))}, [](frmFileManager &m) { installTileViewCommands(m); });
  shelver.main.action(QStringLiteral("Tile vie&w files   ( Alt-T )"))->trigger();
  QApplication::processEvents();
  frmTilePreview *w = frmTilePreview::current();
  ASSERT_TRUE(w);
  w->lstMarkedFiles->item(0)->setSelected(true);
  w->lstMarkedFiles->item(1)->setSelected(true);
  bool shot = false;
  frmCopy::setRunner([&](frmCopy &c) {
    c.resize(560, 620);
    c.SetTreePath(path(QStringLiteral("texts/Archive/2024")));
    c.show();
    c.dirTree->scrollToItem(c.dirTree->currentItem(), QAbstractItemView::PositionAtCenter);
    QApplication::processEvents();
    vh::test::keepPicture(c, QStringLiteral("shelver-copy-target.png"));
    shot = true;
    c.hide();
  });
  w->mnuCopy->trigger();
  frmCopy::setRunner({});
  EXPECT_TRUE(shot);
  w->lstMarkedFiles->clearSelection();
  w->close();
}

TEST_F(PreviewsPicture, PictureOfTheImageWindow) {
  writePictures();
  test::StartedShelver shelver({path(QStringLiteral("texts/Pictures"))}, [](frmFileManager &m) { installPreviewCommands(m); });
  frmImageProcessor *w = frmImageProcessor::showModeless(shelver.main, path(QStringLiteral("texts/Pictures/Quay.png")), false);
  w->resize(1000, 680);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("shelver-image-window.png"));
  w->close();
  QApplication::processEvents();
}

TEST_F(PreviewsPicture, PictureOfTheImageResizingAndMoreEffectsWindows) {
  writePictures();
  test::StartedShelver shelver({path(QStringLiteral("texts/Pictures"))}, [](frmFileManager &m) { installPreviewCommands(m); });
  bool resized = false, effects = false;
  frmImageAlterSize::setRunner([&resized](frmImageAlterSize &w) {
    w.resize(1100, 720);
    w.show();
    w.CheckAll(true);
    for (int i = 0; i < 50 && !w.thumbnailsDone(); ++i) QApplication::processEvents();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-image-resizing.png"));
    resized = true;
  });
  shelver.main.action(QStringLiteral("Alter si&ze of image files"))->trigger();
  frmImageAlterSize::setRunner({});
  frmImageProcessor *w = frmImageProcessor::showModeless(shelver.main, path(QStringLiteral("texts/Pictures/Quay.png")), false);
  QApplication::processEvents();
  frmImageMoreEffects::setRunner([&effects](frmImageMoreEffects &m) {
    m.resize(900, 520);
    m.show();
    m.lstOperation->setCurrentRow(10);
    m.ApplyOperation();
    QApplication::processEvents();
    vh::test::keepPicture(m, QStringLiteral("shelver-image-more-effects.png"));
    effects = true;
    m.mnuReject->trigger();
  });
  w->MoreEffects();
  frmImageMoreEffects::setRunner({});
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(resized && effects);
}

TEST_F(PreviewsPicture, PictureOfTheBranchWindows) {
  for (const char *n : {"Letters/A letter from the harbour.txt", "Letters/Winter accounts.txt", "Letters/Old/Notes.rtf",
                        "Letters/Old/Tides 1921.txt", "Letters/Pictures/Quay.txt"})
    writeFile(QStringLiteral("texts/") + QString::fromLatin1(n), "Dear friend, the boats came in late tonight.");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))});
  bool files = false, info = false;
  frmBranchFiles::setRunner([&files](frmBranchFiles &w) {
    w.resize(1100, 520);
    w.show();
    w.ScanBranch();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-branch-files.png"));
    files = true;
  });
  frmBranchInfo::setRunner([&info](frmBranchInfo &w) {
    w.resize(760, 600);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-branch-information.png"));
    info = true;
  });
  ShowBranchFiles(shelver.main);
  prompts().queueAnswer(mb::Yes);
  ShowBranchInfo(shelver.main);
  frmBranchFiles::setRunner({});
  frmBranchInfo::setRunner({});
  EXPECT_TRUE(files && info);
}

TEST_F(PreviewsPicture, PictureOfTheLegacyBrowser) {
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  prepareWebEngine();
  writeFile(QStringLiteral("texts/Harbour.htm"),
            "<html><head><title>The harbour</title></head><body style='font-family:serif'><h1>The harbour</h1>"
            "<p>The boats came in late tonight, and the quay was full of nets.</p></body></html>");
  test::StartedShelver shelver({path(QStringLiteral("texts"))});
  bool shot = false;
  frmBrowserLegacy::setRunner([&shot](frmBrowserLegacy &w) {
    w.resize(1000, 600);
    w.show();
    EXPECT_TRUE(vh::test::waitUntil([&w] { return w.WebBrowser1->title() == "The harbour"; }, 20000));
    // The page is drawn a moment after it is there.
    QTest::qWait(1500);
    vh::test::keepPicture(w, QStringLiteral("shelver-legacy-browser.png"));
    shot = true;
  });
  frmBrowserLegacy::showModal(shelver.main, path(QStringLiteral("texts/Harbour.htm")));
  frmBrowserLegacy::setRunner({});
  EXPECT_TRUE(shot);
}

TEST_F(PreviewsPicture, PictureOfThePdfWindowWithItsNoteAndFind) {
  const QString pdf = path(QStringLiteral("texts/Harbour report.pdf"));
  QDir().mkpath(QFileInfo(pdf).absolutePath());
  {
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A5));
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    const char *pages[] = {"The harbour at dawn: the boats came in late, and the quay was full of nets.",
                           "Tides: high water at six; the harbour empties by noon.", "Accounts of the harbour master."};
    for (int i = 0; i < 3; ++i) {
      if (i > 0) writer.newPage();
      painter.drawText(QRect(300, 300, 5000, 3000), Qt::AlignLeft | Qt::TextWordWrap, QString::fromLatin1(pages[i]));
    }
  }
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installPreviewCommands(m); });
  shelver.main.settings.set(797, 1);
  bool shot = false;
  frm_Folio_Lens::setRunner([&shot](frm_Folio_Lens &w) {
    w.resize(1100, 680);
    w.show();
    QApplication::processEvents();
    w.TextNote->setText(QStringLiteral("Page 1; PDF text: \n\n\"the quay was full of nets\"\n\n"));
    w.TextNote->document()->setModified(false);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-pdf-note.png"));
    frmPDFFindString::setRunner([&shot](frmPDFFindString &box) {
      box.show();
      box.txtSeeker->setText(QStringLiteral("harbour"));
      Q_EMIT box.txtSeeker->textEdited(box.txtSeeker->text());
      box.chkJustCollectFinds->setChecked(true);
      box.cmdFind->click();
      QApplication::processEvents();
      vh::test::keepPicture(box, QStringLiteral("shelver-pdf-find.png"));
      shot = true;
      box.close();
    });
    w.FindString();
    frmPDFFindString::setRunner({});
    w.close();
  });
  ShowInternalPdfViewer(shelver.main, pdf, nullptr);
  frm_Folio_Lens::setRunner({});
  EXPECT_TRUE(shot);
}

}  // namespace
}  // namespace vh::shelver
