// The pictures of VH_Grower's file check window and header editor that the
// documentation shows: a small corpus, its second item being completed.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "common/web_view/page_view.h"
#include "common/web_view/web_engine_start.h"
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
    frmPreview::setRunner({});
    frmTxtInfo::setRunner({});
    frmBrowser::setRunner({});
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
  frmPreview::setRunner([](frmPreview &p) {
    p.resize(700, 460);
    p.show();
    QApplication::processEvents();
    test::keepPicture(p, QStringLiteral("grower-tree-preview.png"));
    p.close();
  });
  w.action("&Preview tree")->trigger();
  frmTxtInfo::setRunner([](frmTxtInfo &i) {
    i.show();
    QApplication::processEvents();
    test::keepPicture(i, QStringLiteral("grower-information.png"));
    i.close();
  });
  w.action("&Info on dataset")->trigger();
  frmASCIIBox::setRunner([](frmASCIIBox &b) {
    b.show();
    QApplication::processEvents();
    test::keepPicture(b, QStringLiteral("grower-symbol-window.png"));
    b.close();
  });
  frm_RTF_ASC::setRunner([](frm_RTF_ASC &t) {
    t.mnuMoreSymbols->trigger();
    t.close();
  });
  w.action("File &list")->trigger();
  frmASCIIBox::setRunner({});
}

TEST_F(GrowerPictures, Browser) {
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  prepareWebEngine();
  writeFile("harbour/quay.htm",
            "<html><head><title>The quay</title></head><body><h1>The quay</h1>"
            "<p>Boats come in with the morning tide.</p></body></html>");
  DatasetValues v;
  v.HomeFolder = "$";
  writeFile("harbour/harbour.vhx",
            DatasetFileBytes(v, {{"Harbour"}, {"    The quay", "quay.htm"}}, path("harbour/harbour.vhx")));
  frmGrower w;
  w.startUp(QString());
  ASSERT_TRUE(w.LoadDatasetFile(path("harbour/harbour.vhx")));
  w.selectRow(1);
  frmBrowser::setRunner([](frmBrowser &b) {
    b.resize(820, 520);
    b.show();
    QSignalSpy finished(b.WebBrowser1, &QWebEngineView::loadFinished);
    finished.wait(10000);
    // The page draws itself a moment after it has loaded.
    QTest::qWait(500);
    test::keepPicture(b, QStringLiteral("grower-browser.png"));
    b.close();
  });
  w.action("View &first file for item")->trigger();
}

}  // namespace
}  // namespace vh::grower
