// The pictures of VH_Grower's file check window and header editor that the
// documentation shows: a small corpus, its second item being completed.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "dataset_maker/grower_globals.h"
#include "dataset_maker/grower_window.h"
#include "dataset_maker/item_windows.h"
#include "dataset_maker/viewer_windows.h"

namespace vh::grower {
namespace {

class GrowerPictures : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    globals() = GrowerGlobals{};
    QDir().mkpath(path("harbour/letters"));
    writeFile("harbour/letters/first.txt", "Dear friend,\r\n");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(70, 130, 200));
    picture.save(path("harbour/quay.jpg"));
    DatasetValues v;
    v.HomeFolder = "$";
    v.FileExtension = "txt";
    writeFile("harbour/harbour.vhx",
              DatasetFileBytes(v, {{"Harbour letters"}, {"    The first letter", "letters/first.txt", "quay.jpg"}},
                               path("harbour/harbour.vhx")));
  }
  void TearDown() override {
    frmCheckFiles::setRunner({});
    frmEditHeader::setRunner({});
    frm_RTF_ASC::setRunner({});
    frmViewImage::setRunner({});
    ProgramFolderTest::TearDown();
  }
};

TEST_F(GrowerPictures, FileCheckAndHeader) {
  frmGrower w;
  w.startUp(QString());
  ASSERT_TRUE(w.LoadDatasetFile(path("harbour/harbour.vhx")));
  w.resize(1100, 700);
  w.selectRow(1);
  frmCheckFiles::setRunner([](frmCheckFiles &c) {
    c.show();
    QApplication::processEvents();
    test::keepPicture(c, QStringLiteral("grower-file-check.png"));
    c.cmdOK->click();
  });
  w.action("&File(s) for item")->trigger();
  frmEditHeader::setRunner([](frmEditHeader &h) {
    h.show();
    QApplication::processEvents();
    test::keepPicture(h, QStringLiteral("grower-header.png"));
    h.cmdOk->click();
  });
  w.action("Edit &header")->trigger();
  frm_RTF_ASC::setRunner([](frm_RTF_ASC &t) {
    t.resize(820, 520);
    t.show();
    QApplication::processEvents();
    test::keepPicture(t, QStringLiteral("grower-text-window.png"));
    t.close();
  });
  w.action("File &list")->trigger();
  frmViewImage::setRunner([](frmViewImage &v) {
    v.resize(820, 520);
    v.show();
    QApplication::processEvents();
    test::keepPicture(v, QStringLiteral("grower-image-window.png"));
    v.close();
  });
  w.action("View &second file for item")->trigger();
}

}  // namespace
}  // namespace vh::grower
