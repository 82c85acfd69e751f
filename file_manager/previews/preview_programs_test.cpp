// The file preview's hand-over of its file to programs (F5, Alt+Backspace,
// F9), its picture commands (fit, turn, save, clipboard, the large view
// with its tile programs) and its PDF find, as the user reaches them from
// the preview's menus and keys.

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <Magick++.h>

#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/file_pick.h"
#include "common/file_dialogs/tile_preview.h"
#include "common/file_dialogs/tile_programs_dialog.h"
#include "common/format_dialogs/jpeg_quality_dialog.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/widgets/image_view.h"
#include "common/platform/widgets/text_control.h"
#include "common/quick_view/quick_view_box.h"
#include "common/viewer_dialogs/folio_lens.h"
#include "common/viewer_dialogs/open_with.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/core/picker_form.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/previews/file_preview.h"
#include "file_manager/previews/image_processor.h"
#include "file_manager/previews/image_windows.h"
#include "file_manager/previews/preview_programs.h"

namespace vh::shelver {
namespace {

class PreviewProgramsTest : public ShelverFixture {
 protected:
  void SetUp() override {
    ShelverFixture::SetUp();
    previewState() = PreviewState{};
    setProgramStarter([this](const ProgramStart &s) {
      starts << s;
      return true;
    });
  }
  void TearDown() override {
    if (preview) preview->close();
    QApplication::processEvents();
    frmFilePreview::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmSetTilePrograms::setRunner({});
    frmTileShow::setRunner({});
    frmJpgQuality::setRunner({});
    frmPDF_FindStr::setRunner({});
    setTextWindowPicker(nullptr);
    previewState() = PreviewState{};
    ShelverFixture::TearDown();
  }
  // Alt+V on the main window's list, the file `name` made current.
  frmFilePreview &openOn(const QString &name) {
    start({root});
    installPreviewCommands(*window);
    QTest::keyClick(window->dirListView, Qt::Key_V, Qt::AltModifier);
    QApplication::processEvents();
    for (frmFilePreview *w : window->findChildren<frmFilePreview *>())
      if (w->isVisible()) preview = w;
    EXPECT_NE(preview, nullptr);
    for (int i = 0; i < preview->List1->count(); ++i)
      if (preview->List1->item(i)->text() == name) preview->List1->setCurrentRow(i);
    QApplication::processEvents();
    prompts().messages.clear();
    starts.clear();
    return *preview;
  }
  void press(int k, Qt::KeyboardModifiers mods = {}) {
    preview->activateWindow();
    preview->List1->setFocus();
    QTest::keyClick(preview->List1, Qt::Key(k), mods);
    QApplication::processEvents();
  }
  static void writePicture(const QString &path, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixel(0, 0, qRgb(0, 0, 255));
    ASSERT_TRUE(image.save(path));
  }
  QList<ProgramStart> starts;
  frmFilePreview *preview = nullptr;
};

TEST_F(PreviewProgramsTest, F5HandsTheFileToTheProgramOfItsType) {
  writeFile("VH_Workbench/VH_Workbench", "");
  writeFile("progs/painter", "#!/bin/sh\n");
  writeFile("progs/htm-viewer", "#!/bin/sh\n");
  writeFile("EXT_PROG.LST", QString("HTM\n" + path("progs/htm-viewer") + "\n").toUtf8());
  writePicture(root + "/photo one.png", 4, 2);
  writeFile("texts/page.xhtm", "<p>x</p>");
  writeFile("texts/run.bat", "echo\n");
  struct Case {
    const char *name;
    QString program;
    QStringList arguments;
  } cases[] = {
      {"photo one.png", path("progs/painter"), {root + "/photo one.png"}},
      {"run.bat", root + "/run.bat", {}},
      // "HTM" is not the whole extension of page.xhtm: the text editor.
      {"page.xhtm", path("VH_Workbench/VH_Workbench"), {root + "/page.xhtm"}},
      {"Jan1.txt", path("VH_Workbench/VH_Workbench"), {root + "/Jan1.txt"}},
  };
  for (const Case &c : cases) {
    openOn(c.name);
    window->settings.set(line::ExtProgList, path("EXT_PROG.LST"));
    Host::current().setSetting("TileImageProgram", path("progs/painter"));
    press(Qt::Key_F5);
    ASSERT_EQ(starts.size(), 1) << c.name;
    EXPECT_EQ(starts[0].program, c.program) << c.name;
    EXPECT_EQ(starts[0].arguments, c.arguments) << c.name;
    EXPECT_TRUE(prompts().messages.isEmpty()) << c.name;
    preview->close();
    preview = nullptr;
    window.reset();
  }
}

TEST_F(PreviewProgramsTest, AltBackspaceOpensWithTheChosenProgramAndNoOnTheWordQuestionShowsTheText) {
  writeFile("bin/viewer", "#!/bin/sh\n");
  QFile::setPermissions(path("bin/viewer"), QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst", "viewer\r\n" + path("bin").toUtf8() + "/\r\n;\r\n");
  writeFile("texts/my report.doc", "{\\rtf1 Report text\\par}");
  openOn("my report.doc");
  frmOpenFileWith::setRunner([](frmOpenFileWith &o) {
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
    o.mnuLoadFile->trigger();
  });
  press(Qt::Key_Backspace, Qt::AltModifier);
  frmOpenFileWith::setRunner({});
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0].arguments, QStringList{root + "/my report.doc"});
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(root + "/my report.doc"));

  // The Word question answered No: the internal editor shows the file.
  starts.clear();
  window->settings.set(line::AskWordForDoc, 1);
  prompts().queueAnswer(mb::No);
  press(Qt::Key_F5);
  EXPECT_TRUE(starts.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file has the extension .DOC(X)"));
  EXPECT_EQ(viewed.value(0), root + "/my report.doc");
}

// Yes to the Word question puts a note in the text's place: an altered
// text is asked about first, and Cancel keeps it and starts nothing.
TEST_F(PreviewProgramsTest, YesOnTheWordQuestionAsksAboutAnAlteredTextFirst) {
  writeFile("texts/my report.doc", "{\\rtf1 Report text\\par}");
  frmFilePreview &w = openOn("my report.doc");
  ASSERT_TRUE(w.viewer->showsText());
  TextControl &t = *w.viewer->TXTextControl1;
  t.setSelStart(0);
  t.setSelText(QStringLiteral("Added "));
  ASSERT_TRUE(w.viewer->changed());
  window->settings.set(line::AskWordForDoc, 1);
  prompts().queueAnswer(mb::Yes);     // load it with Word
  prompts().queueAnswer(mb::Cancel);  // the alteration
  press(Qt::Key_F5);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.endsWith("This text has been altered. Save it to disk?"))
      << qPrintable(prompts().messages[1].text);
  EXPECT_TRUE(starts.isEmpty());
  EXPECT_TRUE(w.viewer->changed());
  EXPECT_TRUE(t.text().startsWith("Added ")) << qPrintable(t.text());
  EXPECT_EQ(w.ShowsTypeNote, 0);
  w.viewer->setChanged(false);
}

TEST_F(PreviewProgramsTest, AnEmptyImageProgramIsToldAndStaysEmpty) {
  writePicture(root + "/p.png", 4, 2);
  openOn("p.png");
  Host::current().setSetting("TileImageProgram", QString());
  press(Qt::Key_F5);
  EXPECT_TRUE(starts.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("( Filename empty! )")) << qPrintable(prompts().messages[0].text);
  EXPECT_EQ(window->settings.text(95), QString());
}

// The folder listed is the current one: a program named by its bare name
// is the one on PATH, never a file of that name among the files listed.
TEST_F(PreviewProgramsTest, AnImageProgramNamedBareIsNeverAFileOfTheListedFolder) {
  writePicture(root + "/p.png", 4, 2);
  writeFile("only-here-painter", "#!/bin/sh\n");
  openOn("p.png");
  const QString kept = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(root));
  Host::current().setSetting("TileImageProgram", QStringLiteral("only-here-painter"));
  press(Qt::Key_F5);
  QDir::setCurrent(kept);
  EXPECT_TRUE(starts.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("only-here-painter")) << qPrintable(prompts().messages[0].text);
}

TEST_F(PreviewProgramsTest, F9SetsTheTileProgramsThroughBrowseOnly) {
  writeFile("progs/painter", "#!/bin/sh\n");
  openOn("Jan1.txt");
  window->settings.set(93, "/old/rtf");
  std::optional<QString> pick;
  QStringList titles;
  setTextWindowPicker([&](const TextWindowPick &p) {
    titles << p.title;
    return pick;
  });
  int shown = 0;
  frmSetTilePrograms::setRunner([&](frmSetTilePrograms &d) {
    ++shown;
    EXPECT_EQ(d.prgText[0]->text(), "/old/rtf");
    pick = std::nullopt;  // cancelled: unchanged
    d.Browse(3);
    pick = path("progs/missing");  // row 1 takes only a file that exists
    d.Browse(1);
    d.Browse(5);  // the others take any name
    pick = path("progs/painter");
    d.Browse(3);
    d.prgText[1]->setText("typed, not taken");
    d.cmdOK->click();
  });
  press(Qt::Key_F9);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(titles.value(0), "Get program for editing image files");
  EXPECT_EQ(window->settings.text(93), "/old/rtf");
  EXPECT_EQ(window->settings.text(95), path("progs/painter"));
  EXPECT_EQ(window->settings.text(97), path("progs/missing"));
  EXPECT_EQ(window->settings.text(94), QString());
}

// The picker asked about the name as chosen; the JPEG of that name is
// another file, never replaced without its own question.
TEST_F(PreviewProgramsTest, AJpegNamedOnlyByTheEndingPutOnIsNotReplacedUnasked) {
  writePicture(root + "/wide.png", 8, 4);
  frmFilePreview &w = openOn("wide.png");
  ASSERT_TRUE(previewShowsImage(w));
  const QString target = path("photo");
  writeFile("photo.jpg", "the old picture");
  frmGetFileFromTree::setRunner([target](frmGetFileFromTree &) {
    Host::current().setValue(shelverPickerForm().pathValue, target);
    Host::current().DialogResult = 1;
  });
  int qualities = 0;
  frmJpgQuality::setRunner([&](frmJpgQuality &q) {
    ++qualities;
    q.reject();
  });
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);  // save it as a JPG file
  prompts().queueAnswer(mb::No);   // do not overwrite
  press(Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text, "This file already exists. Overwrite it?\r\n\r\n" + target + ".jpg");
  EXPECT_EQ(qualities, 0);
  EXPECT_EQ(readFile("photo.jpg"), "the old picture");
  frmJpgQuality::setRunner({});
  frmGetFileFromTree::setRunner({});
}

TEST_F(PreviewProgramsTest, PicturesAreFittedTurnedSavedAndCopied) {
  writePicture(root + "/wide.png", 8, 4);
  frmFilePreview &w = openOn("wide.png");
  ASSERT_TRUE(previewShowsImage(w));
  const QStringList before = QDir(root).entryList(QDir::Files);
  EXPECT_EQ(w.viewer->ImageKit1->mode(), ImageView::Normal) << "a picture comes in at its natural size";
  w.findChild<QAction *>("mnuStretchImage")->trigger();
  EXPECT_EQ(w.viewer->ImageKit1->mode(), ImageView::FitWindow);
  w.findChild<QAction *>("mnuStretchImage")->trigger();
  EXPECT_EQ(w.viewer->ImageKit1->mode(), ImageView::Normal) << "twice returns to the natural display";
  press(Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(w.viewer->ImageKit1->mode(), ImageView::FitWindow);
  press(Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(w.viewer->ImageKit1->mode(), ImageView::FitWindow) << "plus always fits";
  press(Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(w.viewer->ImageKit1->mode(), ImageView::Normal);

  press(Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QImage(root + "/wide.png").size(), QSize(4, 8));
  EXPECT_EQ(QDir(root).entryList(QDir::Files), before) << "no temporary file left";

  // Saved as TIF and ICO: written, not counted as failed.
  for (const char *name : {"copy.tif", "copy.ico"}) {
    const QString target = path(name);
    frmGetFileFromTree::setRunner([target](frmGetFileFromTree &) {
      Host::current().setValue(shelverPickerForm().pathValue, target);
      Host::current().DialogResult = 1;
    });
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);  // not with the file manager
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1) << name;
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Image copied to this folder:")) << qPrintable(prompts().messages[0].text);
    EXPECT_FALSE(QImage(target).isNull()) << name;
  }

  // Cancelling the JPEG quality writes nothing and says nothing failed.
  {
    const QString target = path("copy.jpg");
    frmGetFileFromTree::setRunner([target](frmGetFileFromTree &) {
      Host::current().setValue(shelverPickerForm().pathValue, target);
      Host::current().DialogResult = 1;
    });
    frmJpgQuality::setRunner([](frmJpgQuality &q) { q.reject(); });
    prompts().messages.clear();
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(prompts().messages.isEmpty()) << qPrintable(prompts().messages.value(0).text);
    EXPECT_FALSE(QFileInfo::exists(target));
    frmJpgQuality::setRunner({});
  }

  QApplication::clipboard()->clear();
  prompts().messages.clear();
  press(Qt::Key_F4, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(4, 8));
  EXPECT_EQ(prompts().messages.size(), 1);
}

// "&Save current file" over the picture's own file keeps a photo's
// captions, keywords and comment, and refuses a picture in printing inks,
// which would come back in screen colours.
TEST_F(PreviewProgramsTest, APictureSavedOverItsFileKeepsItsCaptionsAndInksAreRefused) {
  QImage photo(32, 16, QImage::Format_RGB32);
  photo.fill(QColor(90, 120, 160));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(photo.save(&buffer, "JPEG", 90));
  const auto segment = [](uchar marker, const QByteArray &body) -> QByteArray {
    QByteArray s;
    s.append(char(0xFF)).append(char(marker)).append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF));
    return s + body;
  };
  const QByteArray xmp = segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + "<x:xmpmeta>Hafen</x:xmpmeta>");
  const QByteArray comment = segment(0xFE, "Quay at dawn");
  writeFile("texts/photo.jpg", jpeg.left(2) + xmp + comment + jpeg.mid(2));
  Magick::InitializeMagick(nullptr);
  {
    Magick::Image cmyk(Magick::Geometry(24, 16), Magick::Color("red"));
    cmyk.colorSpace(Magick::CMYKColorspace);
    cmyk.write(QString(root + "/print.jpg").toStdString());
  }
  const QByteArray inks = readFile("texts/print.jpg");
  frmJpgQuality::setRunner([](frmJpgQuality &q) {
    q.lstQuality->setCurrentRow(8);  // 90%
    q.cmdProceed->click();
  });
  frmFilePreview &w = openOn("photo.jpg");
  for (const char *name : {"photo.jpg", "print.jpg"}) {
    for (int i = 0; i < w.List1->count(); ++i)
      if (w.List1->item(i)->text() == name) w.List1->setCurrentRow(i);
    QApplication::processEvents();
    ASSERT_TRUE(previewShowsImage(w)) << name;
    const QString target = root + "/" + name;
    frmGetFileFromTree::setRunner([target](frmGetFileFromTree &) {
      Host::current().setValue(shelverPickerForm().pathValue, target);
      Host::current().DialogResult = 1;
    });
    prompts().queueAnswer(mb::No);  // not with the file manager
    press(Qt::Key_S, Qt::ControlModifier);
  }
  EXPECT_EQ(jpegDescriptionSegments(root + "/photo.jpg"), xmp);
  EXPECT_EQ(jpegCommentSegments(root + "/photo.jpg"), comment) << "as it stood, once";
  EXPECT_EQ(readFile("texts/print.jpg"), inks) << "the file is as it was";
  const QString all = messages().join("|");
  EXPECT_TRUE(all.contains("printing inks (CMYK)")) << all.toStdString();
  EXPECT_TRUE(messages().value(0).startsWith("Image copied to this folder:")) << all.toStdString();
}

// A turned JPEG is written over its file: on a new settings file, whose
// quality line holds 0, it still comes back as the picture it was, turned,
// and at the quality last chosen when there is one.
TEST_F(PreviewProgramsTest, ATurnedJpegKeepsItsLookOnANewSettingsFileToo) {
  QImage original(64, 32, QImage::Format_RGB32);
  for (int y = 0; y < original.height(); ++y)
    for (int x = 0; x < original.width(); ++x) original.setPixel(x, y, qRgb(x * 4, 255 - y * 8, (x + y) * 2));
  const qint64 qualities[] = {0, 100};
  for (const qint64 quality : qualities) {
    ASSERT_TRUE(original.save(root + "/turn.jpg", "JPEG", 95));
    const QImage before(root + "/turn.jpg");
    frmFilePreview &w = openOn("turn.jpg");
    ASSERT_TRUE(previewShowsImage(w));
    window->settings.set(506, quality);
    press(Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage after = QImage(root + "/turn.jpg").convertToFormat(QImage::Format_RGB32);
    const QImage expected = before.transformed(QTransform().rotate(90)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(after.size(), expected.size()) << quality;
    qint64 difference = 0;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x) {
        const QRgb a = after.pixel(x, y), e = expected.pixel(x, y);
        difference += std::abs(qRed(a) - qRed(e)) + std::abs(qGreen(a) - qGreen(e)) + std::abs(qBlue(a) - qBlue(e));
      }
    EXPECT_LT(difference / (after.width() * after.height() * 3), 4) << "line 506 holding " << quality;
    preview->close();
    QApplication::processEvents();
    preview = nullptr;
  }
}

// Shift+F7 turns the marked pictures of the list (a marked text is left
// out); with nothing marked it warns.
TEST_F(PreviewProgramsTest, ShiftF7TurnsTheMarkedPictures) {
  writePicture(root + "/a.png", 8, 4);
  writePicture(root + "/b.jpg", 8, 4);
  frmFilePreview &w = openOn("Jan1.txt");
  w.List1->clearSelection();
  press(Qt::Key_F7, Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No files selected!");
  QString title;
  frmRotateInfo::setRunner([&title](frmRotateInfo &i) {
    title = i.windowTitle();
    i.Option1->setChecked(true);
    i.cmdProceed->click();
  });
  for (int i = 0; i < w.List1->count(); ++i) {
    const QString t = w.List1->item(i)->text();
    if (t == "a.png" || t == "b.jpg" || t == "Jan1.txt") w.List1->item(i)->setSelected(true);
  }
  press(Qt::Key_F7, Qt::ShiftModifier);
  frmRotateInfo::setRunner({});
  EXPECT_EQ(title, "Rotate  [ 2 ]  files");
  EXPECT_EQ(QImage(root + "/a.png").size(), QSize(4, 8));
  EXPECT_EQ(QImage(root + "/b.jpg").size(), QSize(4, 8));
  EXPECT_EQ(readFile("texts/Jan1.txt").size(), 100);
}

// An icon of two sizes saved over itself would keep only the size shown.
TEST_F(PreviewProgramsTest, CtrlSNeverWritesOnePictureOverAFileOfSeveral) {
  const auto icon = [](int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    EXPECT_TRUE(writer.write(image));
    return buffer.data();
  };
  // Two one-picture icons joined: one directory of two entries, then both
  // pictures, each entry pointing at its own.
  const QByteArray small = icon(16), large = icon(32);
  const auto le32 = [](quint32 v) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = char((v >> (8 * i)) & 0xff);
    return bytes;
  };
  QByteArray both = QByteArray::fromHex("000001000200");
  both += small.mid(6, 12) + le32(6 + 32);
  both += large.mid(6, 12) + le32(6 + 32 + quint32(small.size() - 22));
  both += small.mid(22) + large.mid(22);
  const QString file = writeFile("texts/both.ico", both);
  ASSERT_GT(picturesInFile(file), 1);
  frmFilePreview &w = openOn("both.ico");
  ASSERT_TRUE(previewShowsImage(w));
  frmGetFileFromTree::setRunner([file](frmGetFileFromTree &) {
    Host::current().setValue(shelverPickerForm().pathValue, file);
    Host::current().DialogResult = 1;
  });
  press(Qt::Key_S, Qt::ControlModifier);
  frmGetFileFromTree::setRunner({});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Saving this file failed!")) << qPrintable(prompts().messages[0].text);
  EXPECT_TRUE(prompts().messages[0].text.contains("more than one picture"));
  EXPECT_EQ(readFile("texts/both.ico"), both) << "the file is as it was";
}

TEST_F(PreviewProgramsTest, APictureSavedOntoAFullDiskSaysItFailedAndLeavesTheOldFile) {
  // Smaller than a file stream's buffer, so all of it meets the full disk
  // at once, when the file is closed.
  QImage noise(40, 30, QImage::Format_RGB32);
  quint32 seed = 7;
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
  ASSERT_TRUE(noise.save(root + "/noise.png"));
  frmFilePreview &w = openOn("noise.png");
  ASSERT_TRUE(previewShowsImage(w));
  for (const char *name : {"kept.ico", "kept.png"}) {
    SCOPED_TRACE(name);
    const QByteArray old(3000, 'o');
    const QString target = writeFile(QStringLiteral("texts/") + QString::fromLatin1(name), old);
    prompts().messages.clear();
    frmGetFileFromTree::setRunner([target](frmGetFileFromTree &) {
      Host::current().setValue(shelverPickerForm().pathValue, target);
      Host::current().DialogResult = 1;
    });
    {
      const vh::test::WriteLimit limit(1000);
      ASSERT_TRUE(limit.active());
      press(Qt::Key_S, Qt::ControlModifier);
    }
    frmGetFileFromTree::setRunner({});
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Saving this file failed!\r\n\r\n" + target);
    EXPECT_EQ(readFile(QStringLiteral("texts/") + QString::fromLatin1(name)), old) << "the file is as it was";
    EXPECT_EQ(QDir(root).entryList({"kept*"}, QDir::Files | QDir::Hidden), QStringList{QString::fromLatin1(name)})
        << "no temporary left";
    QFile::remove(target);
  }
}

// The viewer's "Save as" button with a picture shown: the text of the file
// shown before is no longer on the screen and is never saved under a name.
TEST_F(PreviewProgramsTest, TheViewersSaveAsButtonSavesNoTextWhileAPictureIsShown) {
  writePicture(root + "/p.png", 8, 4);
  frmFilePreview &w = openOn("Jan1.txt");
  ASSERT_TRUE(w.viewer->showsText());
  for (int i = 0; i < w.List1->count(); ++i)
    if (w.List1->item(i)->text() == "p.png") w.List1->setCurrentRow(i);
  QApplication::processEvents();
  ASSERT_TRUE(previewShowsImage(w));
  const QString target = path("stale.txt");
  int picks = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    ++picks;
    Host::current().setValue(shelverPickerForm().pathValue, target);
    Host::current().DialogResult = 1;
  });
  prompts().messages.clear();
  w.viewer->cmdTXSaveAs->click();
  QApplication::processEvents();
  EXPECT_EQ(picks, 0);
  EXPECT_FALSE(QFileInfo::exists(target));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Option only with text files.");
}

// A JPEG or BMP keeps no see-through pixels: saved from the preview they
// come out as the picture shows them, not black.
TEST_F(PreviewProgramsTest, ASeeThroughPictureSavedAsJpegOrBmpLooksAsShown) {
  QImage clear(16, 16, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  clear.setPixel(8, 8, qRgb(255, 0, 0));
  ASSERT_TRUE(clear.save(root + "/clear.png"));
  frmJpgQuality::setRunner([](frmJpgQuality &q) {
    q.lstQuality->setCurrentRow(8);  // 90%
    q.cmdProceed->click();
  });
  frmFilePreview &w = openOn("clear.png");
  ASSERT_TRUE(previewShowsImage(w));
  const QColor shown = w.viewer->ImageKit1->background();
  for (const char *name : {"flat.jpg", "flat.bmp"}) {
    const QString target = path(name);
    frmGetFileFromTree::setRunner([target](frmGetFileFromTree &) {
      Host::current().setValue(shelverPickerForm().pathValue, target);
      Host::current().DialogResult = 1;
    });
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);  // not with the file manager
    press(Qt::Key_S, Qt::ControlModifier);
    const QImage saved(target);
    ASSERT_FALSE(saved.isNull()) << name;
    const QColor corner = saved.pixelColor(0, 0);
    EXPECT_EQ(corner.alpha(), 255) << name;
    EXPECT_LE(std::abs(corner.red() - shown.red()) + std::abs(corner.green() - shown.green()) +
                  std::abs(corner.blue() - shown.blue()),
              12)
        << name << " " << qPrintable(corner.name()) << " over " << qPrintable(shown.name());
  }
}

TEST_F(PreviewProgramsTest, PictureCommandsOnATextSayOnlyWithImages) {
  frmFilePreview &w = openOn("Jan1.txt");
  w.findChild<QAction *>("mnuRotateOne")->trigger();
  w.findChild<QAction *>("mnuPDF_DocInfo")->trigger();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Option only with images.");
  EXPECT_EQ(prompts().messages[1].text, "Option only with PDFs.");
}

// A double click on the picture shows it large; Edit there with no image
// program tells so, leaves the setting and does not say the file was
// edited; "&Programs" opens the tile programs dialog.
TEST_F(PreviewProgramsTest, TheLargeViewsEditWithoutAProgramChangesNothing) {
  writeFile("bin/viewer", "#!/bin/sh\n");
  QFile::setPermissions(path("bin/viewer"), QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst", "viewer\r\n" + path("bin").toUtf8() + "/\r\n;\r\n");
  writePicture(root + "/p q.png", 8, 4);
  frmFilePreview &w = openOn("p q.png");
  Host::current().setSetting("TileImageProgram", QString());
  int dialogs = 0;
  frmSetTilePrograms::setRunner([&](frmSetTilePrograms &) { ++dialogs; });
  QString caption;
  bool imageShown = false;
  frmTileShow::setRunner([&](frmTileShow &s) {
    caption = s.windowTitle();
    imageShown = s.Image1->isVisible() || !s.Image1->pixmap().isNull();
    s.show();
    QApplication::processEvents();
    s.Image1->setFocus();
    QTest::keyClick(s.Image1, Qt::Key_Return);
    s.mnuPrograms->trigger();
    // Choose program: the path, blanks and all, is the program's one argument.
    frmOpenFileWith::setRunner([](frmOpenFileWith &o) {
      o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
      o.mnuLoadFile->trigger();
    });
    s.mnuChooseProgram->trigger();
    frmOpenFileWith::setRunner({});
    s.mnuExit->trigger();
  });
  const QRect inside = w.viewer->ImageKit1->viewport()->rect();
  QTest::mouseDClick(w.viewer->ImageKit1->viewport(), Qt::LeftButton, {}, inside.center());
  QApplication::processEvents();
  EXPECT_EQ(caption, root + "/p q.png");
  EXPECT_TRUE(imageShown);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("( Filename empty! )"));
  EXPECT_EQ(window->settings.text(95), QString());
  EXPECT_EQ(Host::current().value("TileFileEdited").toInt(), 0);
  EXPECT_EQ(dialogs, 1);
  ASSERT_EQ(starts.size(), 1) << "only the chosen program";
  EXPECT_EQ(starts[0].arguments, QStringList{root + "/p q.png"});
}

TEST_F(PreviewProgramsTest, CtrlFOnAPdfOpensTheFindWindowThatListsEveryFindWithItsPage) {
  const QString pdf = root + "/doc.pdf";
  {
    QPdfWriter writer(pdf);
    QPainter painter(&writer);
    painter.setFont(QFont("DejaVu Sans", 14));
    painter.drawText(200, 400, "alpha beta alpha");
    writer.newPage();
    painter.drawText(200, 400, "alpha gamma");
  }
  frmFilePreview &w = openOn("doc.pdf");
  ASSERT_TRUE(previewShowsPdf(w));
  QStringList entries;
  QString fileShown;
  int pageAtSecondEntry = -1;
  frmPDF_FindStr::setRunner([&](frmPDF_FindStr &f) {
    fileShown = f.txtFileName->text();
    f.txtSeeker->setText("alpha");
    f.newSearch = true;
    f.chkJustCollectFinds->setChecked(true);
    f.cmdFind->click();
    for (int i = 0; i < f.lstStringFinds->count(); ++i) entries << f.lstStringFinds->item(i)->text();
    // Going back to the find on the second page shows that page.
    f.lstStringFinds->setCurrentRow(2);
    f.cmdGotoPage->click();
    pageAtSecondEntry = previewPdfView(w)->pageNavigator()->currentPage();
    f.cmdExit->click();
  });
  press(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(fileShown, "doc.pdf");
  EXPECT_EQ(entries, (QStringList{"001 | Page no.: 1", "002 | Page no.: 1", "003 | Page no.: 2"}));
  EXPECT_EQ(pageAtSecondEntry, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "3 find(s) for this string: \r\n\r\n\"alpha\"");
  EXPECT_EQ(window->settings.text(730), "alpha") << "the text is kept";

  // Whole words only, set in the window and kept in line 732: "alph" is in
  // every "alpha" but no word; from the PDF menu.
  prompts().messages.clear();
  entries.clear();
  frmPDF_FindStr::setRunner([&](frmPDF_FindStr &f) {
    f.txtSeeker->setText("alph");
    f.newSearch = true;
    f.chkJustCollectFinds->setChecked(false);
    f.chkMatchWholeWord->click();
    f.cmdFind->click();
    for (int i = 0; i < f.lstStringFinds->count(); ++i) entries << f.lstStringFinds->item(i)->text();
    f.cmdExit->click();
  });
  w.findChild<QAction *>("mnuPDF_FindString")->trigger();
  EXPECT_TRUE(entries.isEmpty());
  EXPECT_EQ(window->settings.number(732), 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No (further) find for this string: \r\n\r\n\"alph\"");
  frmPDF_FindStr::setRunner({});
}

// The page layout (line 728, which the PDF window writes too) is the one
// in force when each PDF is shown: a facing layout pages on through the
// document, a single one shows a page at a time again.
TEST_F(PreviewProgramsTest, EachPdfShownTakesThePageLayoutInForceThen) {
  for (const char *name : {"a.pdf", "b.pdf", "c.pdf"}) {
    QPdfWriter writer(root + "/" + name);
    QPainter painter(&writer);
    painter.drawText(200, 400, "one");
    writer.newPage();
    painter.drawText(200, 400, "two");
  }
  const auto show = [&](frmFilePreview &w, const QString &name) {
    for (int i = 0; i < w.List1->count(); ++i)
      if (w.List1->item(i)->text() == name) w.List1->setCurrentRow(i);
    QApplication::processEvents();
  };
  frmFilePreview &w = openOn("a.pdf");
  ASSERT_TRUE(previewShowsPdf(w));
  window->settings.set(728, 3);
  show(w, "b.pdf");
  ASSERT_TRUE(previewShowsPdf(w));
  EXPECT_EQ(previewPdfView(w)->pageMode(), QPdfView::PageMode::MultiPage);
  window->settings.set(728, 1);
  show(w, "c.pdf");
  ASSERT_TRUE(previewShowsPdf(w));
  EXPECT_EQ(previewPdfView(w)->pageMode(), QPdfView::PageMode::SinglePage);
}

TEST_F(PreviewProgramsTest, ThePdfSidePanelListsThePagesOfThePdfShownAndGoesWithoutOne) {
  const QString pdf = root + "/three.pdf";
  {
    QPdfWriter writer(pdf);
    QPainter painter(&writer);
    painter.drawText(200, 400, "one");
    writer.newPage();
    painter.drawText(200, 400, "two");
    writer.newPage();
    painter.drawText(200, 400, "three");
  }
  writePicture(root + "/pic.png", 40, 30);
  frmFilePreview &w = openOn("three.pdf");
  ASSERT_TRUE(previewShowsPdf(w));
  window->settings.set(729, 0);
  w.findChild<QAction *>("mnuPDF_SidePanel")->trigger();
  auto *panel = w.findChild<QListWidget *>("pdfSidePanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->count(), 3);
  EXPECT_EQ(window->settings.number(729), 1);
  for (int i = 0; i < w.List1->count(); ++i)
    if (w.List1->item(i)->text() == "pic.png") w.List1->setCurrentRow(i);
  QApplication::processEvents();
  EXPECT_FALSE(panel->isVisible()) << "no PDF, no pages of the last one";
  // Without a PDF the PDF menu says so.
  prompts().messages.clear();
  w.findChild<QAction *>("mnuPDF_SidePanel")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Option only with PDFs.");
  EXPECT_EQ(window->settings.number(729), 1);
}

}  // namespace
}  // namespace vh::shelver
