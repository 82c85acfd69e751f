#include <QApplication>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QBuffer>
#include <QMenuBar>
#include <QClipboard>
#include <QColorSpace>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QListWidget>
#include <QSlider>
#include <QTest>
#include <QPushButton>
#include <QToolButton>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/single_instance.h"
#include "common/core/window_placement.h"
#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/documents/test_camera_jpeg.h"
#include "common/platform/documents/test_png_header.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/widgets/image_view.h"
#include "common/testing/shipped_settings_layer.h"
#include "media_viewers/image_viewer/image_texts.h"
#include "media_viewers/image_viewer/picture_pane.h"
#include "media_viewers/image_viewer/preview_windows.h"
#include "media_viewers/image_viewer/test_viewer_fixture.h"
#include "media_viewers/image_viewer/viewer_dialogs.h"

namespace vh::pixelglance::test {
namespace {

using vh::test::PromptRecorder;

QString caption(const QString &path, int position, int count) {
  return path + QStringLiteral("  [ ") + QString::number(position) + QStringLiteral(" of ") +
         QString::number(count) + QStringLiteral(" ]");
}

// --- Settings and start-up ------------------------------------------------------

TEST_F(ViewerTest, SettingsLinesAreReadByTheirRules) {
  // Fewer than 34 lines; "abc" on a number line; line 25 holding 0.5.
  QStringList lines(25);
  lines[0] = QStringLiteral("/pictures");
  lines[5] = QStringLiteral("abc");
  lines[11] = QStringLiteral("  12");
  lines[18] = QStringLiteral("1");
  lines[24] = QStringLiteral(".5");
  settingsFile(lines);
  start(QString());
  const Globals &g = G();
  EXPECT_EQ(g.text(line::PickerFolder), QStringLiteral("/pictures"));
  EXPECT_EQ(g.number(line::BackgroundMode), 0);
  EXPECT_EQ(g.number(line::MenuFontSize), 12);
  EXPECT_EQ(g.number(line::ButtonBarShown), 1);
  EXPECT_DOUBLE_EQ(g.zoomIncrement, 0.1);
  // An empty line gives 0.
  EXPECT_EQ(g.number(line::ButtonColour), 0);
  window->close();
  const QByteArray written = readFile(QString::fromLatin1(kSettingsFileName));
  EXPECT_EQ(written.count("\r\n"), 34);
  EXPECT_EQ(written.split('\n')[24], QByteArray("0.5\r"));  // line 25 goes back, not the step in use
}

TEST_F(ViewerTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtTheClose) {
  const QString ini = path(QString::fromLatin1(kSettingsFileName));
  QFile::remove(ini);
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), ini));
  start(QString());
  prompts().clear();
  window->close();
  QStringList told;
  for (const auto &m : prompts().messages)
    if (m.text.contains(QStringLiteral("could not be read when the program started"))) told << m.text;
  EXPECT_EQ(told.size(), 1);
  EXPECT_EQ(QFileInfo(ini).symLinkTarget(), QStringLiteral("/proc/self/mem"));
}

TEST_F(ViewerTest, AMissingSettingsFileIsNamedAndTheFirstStartHasNoBlackBar) {
  window = std::make_unique<frmViewImage>();
  host->setMainWindow(window.get());
  window->startUp(QString());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_TRUE(prompts().messages[0].text.contains(path(QString::fromLatin1(kSettingsFileName))));
  EXPECT_EQ(G().number(line::ButtonColour), -1);
  EXPECT_NE(window->picToolbar->palette().color(QPalette::Window), QColor(Qt::black));
}

// The box of the corpus program's form, which this program compiles in.
QString cannotLocate(const QString &path) {
  return QStringLiteral("Cannot locate the following program/file:\r\n\r\n") + path +
         QStringLiteral("\r\n\r\nCheck the path before the name and see whether\r\n"
                        "the program/file exists on your hard disk.");
}

TEST_F(ViewerTest, TheCannotLocateBoxesEndWithTheAdviceToCheckThePath) {
  window = std::make_unique<frmViewImage>();
  host->setMainWindow(window.get());
  window->startUp(imagePath(QStringLiteral("a.png")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, cannotLocate(path(QString::fromLatin1(kSettingsFileName))));
  // "&Your image editor" with no editor set: the box names the empty path.
  prompts().clear();
  frmSetMyProg::setRunner([](frmSetMyProg &w) { w.cmdOk->click(); });
  ASSERT_TRUE(trigger("mnuYourEditor"));
  frmSetMyProg::setRunner(nullptr);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, cannotLocate(QStringLiteral("( Filename empty! )")));
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(ViewerTest, TheBackgroundColoursTheWindowAndLeavesTheButtonBarItsOwn) {
  QStringList lines(19);
  lines[5] = QStringLiteral("1");   // white
  lines[15] = QStringLiteral("-1");  // no button colour chosen
  lines[18] = QStringLiteral("1");  // the bar shown
  settingsFile(lines);
  start(imagePath(QStringLiteral("a.png")));
  const QColor bar = QApplication::palette().color(QPalette::Window);
  EXPECT_EQ(window->centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(window->picToolbar->palette().color(QPalette::Window), bar);
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(window->ImageKit1, Qt::Key_F5);
  EXPECT_EQ(G().number(line::BackgroundMode), 2);
  EXPECT_EQ(window->centralWidget()->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(window->picToolbar->palette().color(QPalette::Window), bar);
}

TEST_F(ViewerTest, TheShippedSettingsStartWithoutAWordAndAMissingFileIsNamedUnderTheProgramsName) {
  ASSERT_TRUE(vh::test::layShippedSettings(QStringLiteral("PixelGlance"), folder()));
  EXPECT_FALSE(readFile(QString::fromLatin1(kSettingsFileName)).contains(QFile::encodeName(folder())));
  window = std::make_unique<frmViewImage>();
  host->setMainWindow(window.get());
  window->startUp(QString());
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(G().number(line::ButtonColour), -1);
  window.reset();
  ASSERT_TRUE(QFile::remove(path(QString::fromLatin1(kSettingsFileName))));
  resetGlobals();
  const vh::test::ProgramTitleScope title(QStringLiteral("PixelGlance"));
  window = std::make_unique<frmViewImage>();
  host->setMainWindow(window.get());
  window->startUp(QString());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].title, "PixelGlance");
}

TEST_F(ViewerTest, AQuotedCommandLineOpensTheImageAndItsFolder) {
  picture(QStringLiteral("my photo.png"));
  start(startupArgument({QStringLiteral("\"") + imagePath(QStringLiteral("my photo.png")) + QStringLiteral("\"")}));
  // a, b, c, d, e, my photo: the sixth of six.
  EXPECT_EQ(G().CurrentImageIndex, 5);
  EXPECT_EQ(window->windowTitle(), caption(imagePath(QStringLiteral("my photo.png")), 6, 6));
  EXPECT_EQ(QDir::currentPath(), images);
  EXPECT_TRUE(window->ImageKit1->hasImage());
}

TEST_F(ViewerTest, AQuoteAtOneEndOnlyKeepsTheRestOfThePath) {
  // Only a surrounding pair goes; a lone quote stays and names no file.
  const QString line = imagePath(QStringLiteral("b.png")) + QStringLiteral("\"");
  EXPECT_EQ(startupArgument({line}), line);
  EXPECT_EQ(startupArgument({QStringLiteral("\"") + imagePath(QStringLiteral("b.png")) + QStringLiteral("\"")}),
            imagePath(QStringLiteral("b.png")));
}

TEST_F(ViewerTest, AFileOfAnotherTypeIsShownWithTheIndexAtTheStart) {
  QImage(20, 20, QImage::Format_RGB32).save(imagePath(QStringLiteral("z.webp.png")));
  QFile::rename(imagePath(QStringLiteral("z.webp.png")), imagePath(QStringLiteral("z.pic")));
  start(imagePath(QStringLiteral("z.pic")));
  EXPECT_EQ(G().CurrentImageIndex, 0);
  EXPECT_EQ(window->File1.count(), 5);
}

// --- Walking through the folder -----------------------------------------------------

TEST_F(ViewerTest, NextAndPreviousStopAtTheEnds) {
  start(imagePath(QStringLiteral("c.png")));
  ASSERT_TRUE(trigger("mnuNext"));
  ASSERT_TRUE(trigger("mnuNext"));
  EXPECT_EQ(window->windowTitle(), caption(imagePath(QStringLiteral("e.png")), 5, 5));
  trigger("mnuNext");
  EXPECT_EQ(G().CurrentImageIndex, 4);
  trigger("mnuFirst");
  trigger("mnuPrevious");
  EXPECT_EQ(G().CurrentImageIndex, 0);
  trigger("mnuNext");
  EXPECT_EQ(window->windowTitle(), caption(imagePath(QStringLiteral("b.png")), 2, 5));
  trigger("mnuLast");
  EXPECT_EQ(G().CurrentImageIndex, 4);
}

TEST_F(ViewerTest, TheDisplaysKeysWalkAndZoom) {
  start(imagePath(QStringLiteral("a.png")));
  QTest::keyClick(window->ImageKit1, Qt::Key_Space);
  QTest::keyClick(window->ImageKit1, Qt::Key_PageDown);
  EXPECT_EQ(G().CurrentImageIndex, 2);
  QTest::keyClick(window->ImageKit1, Qt::Key_Up);
  EXPECT_EQ(G().CurrentImageIndex, 1);
  QTest::keyClick(window->ImageKit1, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(G().CurrentImageIndex, 4);
  QTest::keyClick(window->ImageKit1, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(G().CurrentImageIndex, 0);
  QTest::keyClick(window->ImageKit1, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(window->ImageKit1->mode(), ImageView::Zoomed);
  EXPECT_NEAR(window->ImageKit1->zoomX(), 1.1, 1e-9);
}

TEST_F(ViewerTest, LastImageOfAnEmptyFolderChangesNothing) {
  QDir(images).removeRecursively();
  QDir().mkpath(images);
  start(images + QStringLiteral("/none.png"));
  trigger("mnuLast");
  EXPECT_EQ(G().CurrentImageIndex, 0);
  trigger("mnuNext");
  EXPECT_EQ(G().CurrentImageIndex, 0);
}

TEST_F(ViewerTest, WithoutAPictureItsCommandsAreGreyedAndTheCaptionCountsNothing) {
  QDir(images).removeRecursively();
  QDir().mkpath(images);
  start(QString());
  EXPECT_FALSE(window->windowTitle().contains(" of 0 ]")) << window->windowTitle().toStdString();
  for (const char *name : {"mnuZoomIn", "mnuZoomOut", "mnuRotateRight", "mnuRotateLeft", "mnuNext", "mnuPrevious",
                           "mnuFirst", "mnuLast", "mnuSave", "mnuSaveAs", "mnuDelete", "mnuBrighten", "mnuDarken"})
    EXPECT_FALSE(window->action(QString::fromLatin1(name))->isEnabled()) << name;
  for (const char *name : {"imgZoomIn", "imgNext", "cmdRotateLeft"})
    EXPECT_FALSE(window->button(QString::fromLatin1(name))->isEnabled()) << name;
  // What needs no picture still works.
  for (const char *name : {"mnuOpen", "mnuSettings", "mnuExit"})
    EXPECT_TRUE(window->action(QString::fromLatin1(name))->isEnabled()) << name;
  // A picture opened: its commands come back.
  picture(QStringLiteral("a.png"));
  window->OpenImagePath(imagePath(QStringLiteral("a.png")));
  EXPECT_TRUE(window->action(QStringLiteral("mnuZoomIn"))->isEnabled());
  EXPECT_TRUE(window->button(QStringLiteral("imgZoomIn"))->isEnabled());
}

TEST_F(ViewerTest, WithoutAPictureTheCopyButtonSaysNothingIsCopied) {
  QDir(images).removeRecursively();
  QDir().mkpath(images);
  start(QString());
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  QToolButton *copy = window->button(QStringLiteral("imgCopy"));
  ASSERT_TRUE(copy);
  QTest::mouseClick(copy, Qt::LeftButton);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
  EXPECT_FALSE(copy->isEnabled());
  EXPECT_FALSE(window->button(QStringLiteral("imgInfo"))->isEnabled());
}

TEST_F(ViewerTest, TheSettingsWindowClosesWithoutAWordWhereThereIsNoPicture) {
  QDir(images).removeRecursively();
  QDir().mkpath(images);
  start(QString());
  bool shown = false;
  frmSettings::setRunner([&shown](frmSettings &w) {
    shown = true;
    w.cmdClose->click();
  });
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(window->ImageKit1, Qt::Key_F3);
  frmSettings::setRunner(nullptr);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_FALSE(window->ImageKit1->hasImage());
}

TEST_F(ViewerTest, AnUnreadableFileShowsNoPictureButTheCaptionNamesIt) {
  writeFile(QStringLiteral("images/broken.png"), "not a png");
  start(imagePath(QStringLiteral("a.png")));
  EXPECT_TRUE(window->ImageKit1->hasImage());
  window->OpenImagePath(imagePath(QStringLiteral("broken.png")));
  EXPECT_FALSE(window->ImageKit1->hasImage());
  EXPECT_TRUE(window->windowTitle().startsWith(imagePath(QStringLiteral("broken.png"))));
  // It says the picture cannot be shown, and why.
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This picture cannot be shown:\r\n\r\n" +
                                                    imagePath(QStringLiteral("broken.png")) + "\r\n\r\n"));
  EXPECT_FALSE(prompts().messages[0].text.endsWith("(unknown)"));
  const QStringList lines = mainImageInfoLines(ImageFacts{imagePath(QStringLiteral("broken.png")), QSize(), 0}, QDateTime());
  EXPECT_EQ(lines[3], " Width: (cannot be read)");
}

TEST_F(ViewerTest, WindowsExplorerSaysWhenNoFileManagerCanShowTheFolder) {
  start(imagePath(QStringLiteral("a.png")));
  setUrlOpener([](const QUrl &) { return false; });
  prompts().clear();
  for (QAction *a : window->findChildren<QAction *>())
    if (a->objectName() == QLatin1String("mnuExplorer")) a->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No file manager could be started"));
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(folderOf(imagePath(QStringLiteral("a.png"))))));
}

// --- Zoom and fit -------------------------------------------------------------------

TEST_F(ViewerTest, ZoomStepsAndTheirLowerBound) {
  start(imagePath(QStringLiteral("a.png")));
  trigger("mnuZoomOut");
  EXPECT_NEAR(window->ImageKit1->zoomX(), 0.9, 1e-9);
  for (int i = 0; i < 20; ++i) trigger("mnuZoomOut");
  EXPECT_NEAR(window->ImageKit1->zoomX(), 0.1, 1e-9);  // 0.0 would fall below 0.01
  trigger("mnuActualSize");
  EXPECT_EQ(window->ImageKit1->mode(), ImageView::Normal);
  EXPECT_DOUBLE_EQ(window->ImageKit1->zoomX(), 1.0);
  // The slider zooms one step whatever it moved; 512 does nothing.
  window->ZoomSlider->setValue(300);
  EXPECT_NEAR(window->ImageKit1->zoomX(), 1.1, 1e-9);
  window->ZoomSlider->setValue(511);
  window->ZoomSlider->setValue(512);
  EXPECT_NEAR(window->ImageKit1->zoomX(), 1.2, 1e-9);
}

TEST_F(ViewerTest, DoubleClickOnAWideDisplayFitsToItsHeightAndBack) {
  start(imagePath(QStringLiteral("a.png")));
  ASSERT_GT(window->ImageKit1->width(), window->ImageKit1->height());
  window->ToggleStretch();
  EXPECT_EQ(window->ImageKit1->mode(), ImageView::FitHeight);
  window->ToggleStretch();
  EXPECT_EQ(window->ImageKit1->mode(), ImageView::Normal);
  trigger("mnuFullScreen");
  EXPECT_EQ(window->ImageKit1->mode(), ImageView::FitHeight);
}

TEST_F(ViewerTest, OnlyAClickOnTheSurfaceWalksNotOneOnThePictureOrTheBar) {
  start(imagePath(QStringLiteral("b.png")));
  ASSERT_TRUE(trigger("mnuToggleBar"));
  const QString second = caption(imagePath(QStringLiteral("b.png")), 2, 5);
  ASSERT_EQ(window->windowTitle(), second);
  QWidget *picture = window->ImageKit1->viewport();
  QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
  QTest::mouseClick(picture, Qt::RightButton, {}, picture->rect().center());
  QTest::mouseClick(window->picToolbar, Qt::LeftButton, {}, QPoint(window->picToolbar->width() - 4, 4));
  EXPECT_EQ(window->windowTitle(), second);
  // A double-click turns the stretch on for the picture clicked, not the next.
  QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
  EXPECT_EQ(window->windowTitle(), second);
  EXPECT_EQ(window->StretchOn, 1);
  // Maximised, the display leaves a strip of the surface below it.
  window->showMaximized();
  QApplication::processEvents();
  ASSERT_TRUE(window->isMaximized());
  QWidget *surface = window->centralWidget();
  const QPoint strip(surface->width() / 2, surface->height() - 4);
  ASSERT_EQ(surface->childAt(strip), nullptr);
  QTest::mouseClick(surface, Qt::LeftButton, {}, strip);
  EXPECT_EQ(window->windowTitle(), caption(imagePath(QStringLiteral("c.png")), 3, 5));
  QTest::mouseClick(surface, Qt::RightButton, {}, strip);
  EXPECT_EQ(window->windowTitle(), second);
}

TEST_F(ViewerTest, EscShowsAHiddenButtonBarAndItsMenuItemsGo) {
  start(imagePath(QStringLiteral("a.png")));
  EXPECT_FALSE(window->picToolbar->isVisible());
  EXPECT_TRUE(window->barlessItems[0]->isVisible());
  QTest::keyClick(window->ImageKit1, Qt::Key_Escape);
  EXPECT_TRUE(window->picToolbar->isVisible());
  EXPECT_FALSE(window->barlessItems[0]->isVisible());
  QTest::keyClick(window->ImageKit1, Qt::Key_Escape);
  EXPECT_TRUE(window->picToolbar->isVisible());
}

// --- Image operations ---------------------------------------------------------------

TEST_F(ViewerTest, RotatingWritesTheTurnedPictureAtOnce) {
  start(imagePath(QStringLiteral("a.png")));
  ASSERT_TRUE(trigger("mnuRotateRight"));
  EXPECT_EQ(QImageReader(imagePath(QStringLiteral("a.png"))).size(), QSize(40, 60));
  picture(QStringLiteral("f.bmp"), 30, 10);
  window->OpenImagePath(imagePath(QStringLiteral("f.bmp")));
  window->button(QStringLiteral("cmdRotateLeft"))->click();
  QImageReader bmp(imagePath(QStringLiteral("f.bmp")));
  EXPECT_EQ(bmp.format(), QByteArray("bmp"));
  EXPECT_EQ(bmp.size(), QSize(10, 30));
}

TEST_F(ViewerTest, AFileOfSeveralPicturesIsNeverWrittenBackByATurnOrASave) {
  // Two frames of 4 x 4 pixels (red, then blue): the one shown, written
  // over the file, would be all that was left of it.
  const QByteArray gif = QByteArray::fromHex(
      "47494638396104000400f00000ff000000000021f904000000000021ff0b4e45545343415045322e3003010000002c00000000040004000002"
      "04848f09050021f90400000000002c0000000004000400800000ff0000000204848f0905003b");
  const QString file = writeFile(QStringLiteral("images/moving.gif"), gif);
  start(file);
  ASSERT_TRUE(window->ImageKit1->hasImage());
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(window->ImageKit1, Qt::Key_F8);
  QTest::keyClick(window->ImageKit1, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const auto &m : prompts().messages) {
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Saving this file failed!\r\n\r\n") + file)) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("more than one picture"))) << m.text.toStdString();
  }
  EXPECT_EQ(readFile(QStringLiteral("images/moving.gif")), gif);
  // Under another name the picture shown is all the new file is meant to hold.
  const QString copy = imagePath(QStringLiteral("still.gif"));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return copy; });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuSaveAs"));
  setFileDialogHook(nullptr);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(QImageReader(copy).imageCount(), 1);
}

TEST_F(ViewerTest, AJpegCutOffBeforeItsEndIsNeverWrittenBack) {
  QImage image(200, 150, QImage::Format_RGB32);
  QPainter(&image).fillRect(image.rect(), QLinearGradient(0, 0, 200, 150));
  QByteArray whole;
  QBuffer buffer(&whole);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "JPEG", 90));
  const QByteArray cut = whole.left(whole.size() * 6 / 10);
  const QString file = writeFile(QStringLiteral("images/cut.jpg"), cut);
  start(file);
  ASSERT_TRUE(window->ImageKit1->hasImage());
  ASSERT_TRUE(trigger("mnuRotateLeft"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("ends before its end")));
  EXPECT_EQ(readFile(QStringLiteral("images/cut.jpg")), cut);
}

// The bytes of a picture file as Qt writes it.
QByteArray pictureBytes(const QImage &image, const char *format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// A BMP or a GIF cut short reads without an error, the missing rows made
// up; written back, the made-up rows would take the place of the rest.
TEST_F(ViewerTest, ABmpOrGifCutShortIsNeverWrittenBack) {
  QImage image(120, 80, QImage::Format_RGB32);
  QPainter(&image).fillRect(image.rect(), QLinearGradient(0, 0, 120, 80));
  const QByteArray gif = QByteArray::fromHex(
      "47494638396104000400f00000ff000000000021f904000000000021ff0b4e45545343415045322e3003010000002c00000000040004000002"
      "04848f09050021f90400000000002c0000000004000400800000ff0000000204848f0905003b");
  // Qt writes no GIF; the suite's writer does.
  ASSERT_TRUE(saveImageWhole(image, path(QStringLiteral("whole.gif"))));
  const QByteArray wholeGif = readFile(QStringLiteral("whole.gif"));
  struct Case {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"cut.bmp", pictureBytes(image, "BMP").left(pictureBytes(image, "BMP").size() * 2 / 3)},
      {"cut.gif", wholeGif.left(wholeGif.size() * 2 / 3)},
      // Its first frame whole, the second gone: shown as a still picture.
      {"halfmoving.gif", gif.left(gif.indexOf(QByteArray::fromHex("21f90400000000002c"), 40))},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(QStringLiteral("images/") + QLatin1String(c.name), c.bytes);
    start(file);
    ASSERT_TRUE(window->ImageKit1->hasImage());
    ASSERT_FALSE(window->ImageKit1->picture().isNull()) << "the reader shows the file";
    ASSERT_TRUE(trigger("mnuRotateLeft"));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Saving this file failed!\r\n\r\n") + file));
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("ends before its end")));
    EXPECT_EQ(readFile(QStringLiteral("images/") + QLatin1String(c.name)), c.bytes);
    window.reset();
  }
  // Whole, the same pictures are turned and written at once.
  const QString whole = writeFile(QStringLiteral("images/whole.bmp"), pictureBytes(image, "BMP"));
  start(whole);
  ASSERT_TRUE(trigger("mnuRotateLeft"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(QImageReader(whole).size(), QSize(80, 120));
}

// A 32-bit BMP with an alpha mask, 2 x 1 pixels: the alpha values given.
QByteArray bmpWithAlpha(uchar left, uchar right) {
  QByteArray b;
  const auto put = [&b](quint32 value, int size) {
    for (int i = 0; i < size; ++i) b += char((value >> (8 * i)) & 0xFF);
  };
  b += "BM";
  put(14 + 108 + 8, 4);
  put(0, 4);
  put(14 + 108, 4);
  put(108, 4);  // a version 4 header, which carries the alpha mask
  put(2, 4);
  put(1, 4);
  put(1, 2);
  put(32, 2);
  put(3, 4);  // bit fields
  put(8, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  put(0x00FF0000, 4);
  put(0x0000FF00, 4);
  put(0x000000FF, 4);
  put(0xFF000000, 4);
  put(0x73524742, 4);  // sRGB
  b += QByteArray(48, '\0');
  put(0x000000FF | quint32(left) << 24, 4);
  put(0x0000FF00 | quint32(right) << 24, 4);
  return b;
}

TEST_F(ViewerTest, ABmpWithSeeThroughPixelsIsNotWrittenBackOpaque) {
  const QByteArray clear = bmpWithAlpha(0, 255);
  const QString file = writeFile(QStringLiteral("images/clear.bmp"), clear);
  start(file);
  ASSERT_TRUE(window->ImageKit1->picture().hasAlphaChannel());
  ASSERT_TRUE(trigger("mnuRotateRight"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Saving this file failed!\r\n\r\n") + file));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("see-through")));
  EXPECT_EQ(readFile(QStringLiteral("images/clear.bmp")), clear);
  // A PNG named .jpg is read as what it is; a JPEG would lose its clear parts too.
  QImage half(4, 4, QImage::Format_ARGB32);
  half.fill(Qt::transparent);
  half.setPixel(0, 0, qRgba(255, 0, 0, 255));
  const QByteArray png = pictureBytes(half, "PNG");
  const QString misnamed = writeFile(QStringLiteral("images/clear.jpg"), png);
  window->OpenImagePath(misnamed);
  prompts().clear();
  ASSERT_TRUE(trigger("mnuSave"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("see-through")));
  EXPECT_EQ(readFile(QStringLiteral("images/clear.jpg")), png);
  // Every pixel opaque: nothing is lost, and the turn is written.
  const QString opaque = writeFile(QStringLiteral("images/opaque.bmp"), bmpWithAlpha(255, 255));
  window->OpenImagePath(opaque);
  prompts().clear();
  ASSERT_TRUE(trigger("mnuRotateRight"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(QImageReader(opaque).size(), QSize(1, 2));
}

// It is shown standing, as taken; a turn written back is the one turn the
// user asked for, for every viewer (the orientation then says upright),
// and a copy is upright too.
TEST_F(ViewerTest, APhotoTakenOnItsSideIsShownAndWrittenAsTaken) {
  const QString file = writeFile(QStringLiteral("images/phone.jpg"), vh::test::cameraJpeg(320, 160, 6));
  QImageReader asSeen(file);
  asSeen.setAutoTransform(true);
  const QImage seen = asSeen.read();
  ASSERT_EQ(seen.size(), QSize(160, 320));
  start(file);
  EXPECT_EQ(window->ImageKit1->imageSize(), QSize(160, 320));
  const QImage shown = window->ImageKit1->picture();
  ASSERT_EQ(shown.size(), QSize(160, 320));
  EXPECT_GT(shown.pixelColor(120, 40).red(), 200) << "the red quarter stands at the top right";
  EXPECT_GT(shown.pixelColor(40, 40).blue(), 200);
  ASSERT_TRUE(trigger("mnuRotateRight"));
  ASSERT_TRUE(prompts().messages.isEmpty());
  QImageReader written(file);
  EXPECT_EQ(written.transformation(), QImageIOHandler::TransformationNone) << "the orientation now says upright";
  written.setAutoTransform(true);
  const QImage turned = written.read();
  ASSERT_EQ(turned.size(), QSize(320, 160)) << "turned once from standing";
  EXPECT_GT(turned.pixelColor(280, 120).red(), 200) << "the red quarter at the bottom right";
  EXPECT_GT(turned.pixelColor(40, 40).blue(), 200);
  // A copy under another name of a photo still on its side: upright.
  const QString second = writeFile(QStringLiteral("images/phone2.jpg"), vh::test::cameraJpeg(320, 160, 6));
  window->OpenImagePath(second);
  const QString copy = imagePath(QStringLiteral("copy.png"));
  setFileDialogHook([copy](const FileDialogRequest &) -> std::optional<QString> { return copy; });
  ASSERT_TRUE(trigger("mnuSaveAs"));
  setFileDialogHook({});
  const QImage copied(copy);
  ASSERT_EQ(copied.size(), QSize(160, 320));
  EXPECT_GT(copied.pixelColor(120, 40).red(), 200);
}

// The two previews show the photo standing, as the main window does.
TEST_F(ViewerTest, ThePreviewsShowAPhotoTakenOnItsSideAsTaken) {
  writeFile(QStringLiteral("images/phone.jpg"), vh::test::cameraJpeg(320, 160, 6));
  start(imagePath(QStringLiteral("a.png")));
  QList<QSize> sizes;
  QList<QColor> topRight;
  const auto look = [&](PreviewWindowBase &w) {
    sizes << w.pane->ownSize();
    const QImage &shown = w.pane->Image1->picture;
    topRight << shown.pixelColor(shown.width() * 3 / 4, shown.height() / 8);
  };
  frmTempViewImage::setRunner(look);
  previewFromImageList(QStringLiteral("phone.jpg"));
  frmTempViewImage::setRunner(nullptr);
  frmQuickView::setRunner(look);
  quickViewFromPicker(QStringLiteral("phone.jpg"));
  frmQuickView::setRunner(nullptr);
  ASSERT_EQ(sizes.size(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(sizes[i], QSize(160, 320)) << (i ? "quick view" : "image list preview");
    EXPECT_GT(topRight[i].red(), 200) << (i ? "quick view" : "image list preview");
  }
}

// The program itself, started on a picture named like one of Qt's own
// switches: the name reaches the window as the picture to show, and Qt
// takes nothing of it (with "-reverse" it laid the window out right to left
// and showed the first picture of the folder instead).
TEST(PixelGlanceProgram, APictureNamedLikeAQtSwitchIsThePictureShown) {
  QTemporaryDir root;
  const QString folder = root.filePath(QStringLiteral("VH_Shelver/PixelGlance"));
  const QString pictures = root.filePath(QStringLiteral("pictures"));
  ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(pictures));
  const QString program = folder + QStringLiteral("/PixelGlance");
  ASSERT_TRUE(QFile::copy(QStringLiteral(VH_PIXELGLANCE_PROGRAM), program));
  QFile settings(folder + QStringLiteral("/PixelGlance.ini"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write(QByteArray("\r\n").repeated(34));
  settings.close();
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(pictures + QStringLiteral("/a.png")));
  ASSERT_TRUE(image.save(pictures + QStringLiteral("/-reverse"), "PNG"));
  const QString runtime = root.filePath(QStringLiteral("run"));
  ASSERT_TRUE(QDir().mkpath(runtime));
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcess copy;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  env.insert(QStringLiteral("HOME"), root.path());
  copy.setProcessEnvironment(env);
  copy.setWorkingDirectory(pictures);
  copy.start(program, {QStringLiteral("-reverse")});
  ASSERT_TRUE(copy.waitForStarted());
  const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
  std::optional<QString> title;
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 20000 && copy.state() == QProcess::Running) {
    title = queryRunningTitle(QStringLiteral("PixelGlance"));
    if (title && title->contains(QStringLiteral(" of "))) break;
    QTest::qWait(100);
  }
  qputenv("XDG_RUNTIME_DIR", savedRuntime);
  copy.kill();
  copy.waitForFinished();
  ASSERT_TRUE(title.has_value()) << copy.readAllStandardError().toStdString();
  EXPECT_EQ(*title, pictures + QStringLiteral("/-reverse  [ 1 of 1 ]"));
}

// The user's editor, or any other program, wrote the file after it was
// shown: a turn or a save would put the old picture over that work.
TEST_F(ViewerTest, AFileChangedOnDiskSinceItWasReadIsNotWrittenOver) {
  const QString file = imagePath(QStringLiteral("a.png"));
  start(file);
  ASSERT_FALSE(window->ImageKit1->picture().isNull());
  // Our own turn is no change by another program: a second one follows.
  ASSERT_TRUE(trigger("mnuRotateRight"));
  ASSERT_TRUE(trigger("mnuRotateRight"));
  ASSERT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(QImageReader(file).size(), QSize(60, 40));
  // Then another program writes it.
  picture(QStringLiteral("a.png"), 30, 30, qRgb(200, 10, 10));
  QFile changed(file);
  ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
  ASSERT_TRUE(changed.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
  changed.close();
  const QByteArray theirs = readFile(QStringLiteral("images/a.png"));
  for (const char *command : {"mnuRotateLeft", "mnuSave"}) {
    SCOPED_TRACE(command);
    prompts().clear();
    ASSERT_TRUE(trigger(command));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Saving this file failed!\r\n\r\n") + file));
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("changed on disk")));
    EXPECT_EQ(readFile(QStringLiteral("images/a.png")), theirs);
  }
  // Shown again, it is theirs that is turned.
  prompts().clear();
  trigger("mnuNext");
  trigger("mnuPrevious");
  ASSERT_TRUE(trigger("mnuRotateLeft"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(QColor(QImage(file).pixel(0, 0)), QColor(200, 10, 10));
}

TEST_F(ViewerTest, ATurnedJpegKeepsItsExifBlockInColourAndInGrey) {
  struct Case {
    const char *name;
    QImage::Format format;
    const char *turn;
  };
  for (const Case &c : {Case{"camera.jpg", QImage::Format_RGB32, "mnuRotateRight"},
                        Case{"grey.jpg", QImage::Format_Grayscale8, "mnuRotateLeft"}}) {
    SCOPED_TRACE(c.name);
    QImage image(30, 20, c.format);
    image.fill(QColor(200, 40, 40));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPEG", 90));
    // An Exif block with an empty list of entries, after the start marker.
    const QByteArray body = QByteArray("Exif\0\0II*\0\x08\0\0\0\0\0", 16);
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF)).append(body);
    const QString file =
        writeFile(QStringLiteral("images/") + QLatin1String(c.name), jpeg.left(2) + segment + jpeg.mid(2));
    ASSERT_EQ(jpegExifSegment(file), segment);
    start(file);
    const bool grey = c.format == QImage::Format_Grayscale8;
    ASSERT_EQ(window->ImageKit1->isGreyscale(), grey);
    ASSERT_TRUE(trigger(c.turn));
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(QImageReader(file).size(), QSize(20, 30));
    EXPECT_EQ(jpegExifSegment(file), segment);
    EXPECT_EQ(QImage(file).isGrayscale(), grey);
  }
}

// A photo in a wider colour space than sRGB carries its profile in APP2
// segments (split in parts when large); without them, turned, its colours
// would come out dull.
// Captions, keywords and ratings typed in by the user live in the XMP
// block and the IPTC record.
TEST_F(ViewerTest, ATurnedJpegKeepsItsCaptionsAndKeywords) {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(QColor(120, 60, 30));
  const QByteArray jpeg = pictureBytes(image, "JPEG");
  const auto segment = [](const char *marker, const QByteArray &body) -> QByteArray {
    return QByteArray(marker, 2) + char((body.size() + 2) >> 8) + char((body.size() + 2) & 0xFF) + body;
  };
  const QByteArray xmp = segment("\xFF\xE1", QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) +
                                                 "<x:xmpmeta><dc:subject>Gro\xC3\x9Fmutter</dc:subject></x:xmpmeta>");
  const QByteArray iptc = segment("\xFF\xED", QByteArray("Photoshop 3.0\0", 14) + "8BIM\x04\x04\0\0\0\0\0\x05\x1c\x02\x19\0\x01K");
  const QString file = writeFile(QStringLiteral("images/family.jpg"), jpeg.left(2) + xmp + iptc + jpeg.mid(2));
  ASSERT_EQ(jpegDescriptionSegments(file), xmp + iptc);
  start(file);
  ASSERT_TRUE(trigger("mnuRotateLeft"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(QImageReader(file).size(), QSize(20, 30));
  EXPECT_EQ(jpegDescriptionSegments(file), xmp + iptc);
}

// A JPEG's comment is the user's text: turned, it stays as it was written
// (Qt's writer would put "Description: " before it).
TEST_F(ViewerTest, ATurnedJpegKeepsItsCommentAsWritten) {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(QColor(120, 60, 30));
  const QByteArray jpeg = pictureBytes(image, "JPEG");
  const QByteArray body = "Gr\xC3\xBC\xC3\x9F" "e aus Wien";
  const QByteArray comment = QByteArray("\xFF\xFE", 2) + char((body.size() + 2) >> 8) + char((body.size() + 2) & 0xFF) + body;
  const QString file = writeFile(QStringLiteral("images/note.jpg"), jpeg.left(2) + comment + jpeg.mid(2));
  ASSERT_EQ(jpegCommentSegments(file), comment);
  start(file);
  ASSERT_TRUE(trigger("mnuRotateLeft"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(QImageReader(file).size(), QSize(20, 30));
  EXPECT_EQ(jpegCommentSegments(file), comment);
}

TEST_F(ViewerTest, ATurnedJpegKeepsItsColourProfile) {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(QColor(20, 160, 90));
  const QByteArray jpeg = pictureBytes(image, "JPEG");
  ASSERT_FALSE(jpeg.isEmpty());
  QByteArray profile;
  for (const char part : {'\1', '\2'}) {
    const QByteArray body = QByteArray("ICC_PROFILE\0", 12) + part + '\2' + QByteArray(40, char('A' + part));
    profile += QByteArray("\xFF\xE2", 2) + char((body.size() + 2) >> 8) + char((body.size() + 2) & 0xFF) + body;
  }
  const QString file = writeFile(QStringLiteral("images/wide.jpg"), jpeg.left(2) + profile + jpeg.mid(2));
  ASSERT_EQ(jpegColourProfileSegments(file), profile);
  start(file);
  ASSERT_TRUE(trigger("mnuRotateRight"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(QImageReader(file).size(), QSize(20, 30));
  EXPECT_EQ(jpegColourProfileSegments(file), profile);
  // A profile Qt reads is written by Qt itself, once.
  image.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
  const QString adobe = writeFile(QStringLiteral("images/adobe.jpg"), pictureBytes(image, "JPEG"));
  ASSERT_EQ(QImage(adobe).colorSpace(), QColorSpace(QColorSpace::AdobeRgb));
  window->OpenImagePath(adobe);
  prompts().clear();
  for (const char *turn : {"mnuRotateRight", "mnuRotateRight"}) ASSERT_TRUE(trigger(turn));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(QImage(adobe).colorSpace(), QColorSpace(QColorSpace::AdobeRgb));
  EXPECT_EQ(readFile(QStringLiteral("images/adobe.jpg")).count("ICC_PROFILE"), 1);
}

TEST_F(ViewerTest, ATurnedPngKeepsItsColourSpace) {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(QColor(20, 160, 90));
  image.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
  const QString file = writeFile(QStringLiteral("images/wide.png"), pictureBytes(image, "PNG"));
  ASSERT_EQ(QImage(file).colorSpace(), QColorSpace(QColorSpace::AdobeRgb));
  start(file);
  ASSERT_TRUE(trigger("mnuRotateLeft"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(QImageReader(file).size(), QSize(20, 30));
  EXPECT_EQ(QImage(file).colorSpace(), QColorSpace(QColorSpace::AdobeRgb));
}

TEST_F(ViewerTest, ATurnedGifWithAClearBackgroundKeepsItsColours) {
  // A GIF holds 256 colours at most: turned and written back, each pixel
  // keeps its own, the see-through ones included.  6 x 4 pixels: three
  // columns of red (255, 0, 0), one blue pixel (30, 140, 220), the rest clear.
  const QString file = writeFile(
      QStringLiteral("images/sign.gif"),
      QByteArray::fromHex("47494638396106000400f10000ff00001e8cdc00000000000021f90401000002002c0000000006000400000208848506"
                          "12a2e80e2a003b"));
  const QImage before = QImage(file).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(before.pixel(0, 0), qRgb(255, 0, 0));
  ASSERT_EQ(before.pixel(4, 1), qRgb(30, 140, 220));
  start(file);
  ASSERT_TRUE(trigger("mnuRotateRight"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  const QImage after = QImage(file).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(after.size(), QSize(4, 6));
  const QImage expected = before.transformed(QTransform().rotate(90));
  int differing = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) {
      const QRgb a = after.pixel(x, y), e = expected.pixel(x, y);
      if (qAlpha(a) != qAlpha(e) || (qAlpha(e) != 0 && a != e)) ++differing;
    }
  EXPECT_EQ(differing, 0);
}

// A turn is written back over the file at once: a file whose picture the
// writers cannot hold whole (printing inks, tags, an animation's frames, a
// motion photo's video) stays as it was, and the box says why.
TEST_F(ViewerTest, ATurnNeverWritesBackWhatThePictureCannotHold) {
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(QColor(200, 40, 40));
  const QByteArray png = pictureBytes(image, "PNG");
  const QByteArray jpeg = pictureBytes(image, "JPEG");
  const QByteArray animation = QByteArray::fromHex("000000086163544c") + QByteArray::fromHex("0000000200000000");
  // acTL with its CRC, after the header chunk.
  const auto crc = [](const QByteArray &bytes) -> QByteArray {
    quint32 c = 0xFFFFFFFFu;
    for (const char ch : bytes) {
      c ^= uchar(ch);
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    c = ~c;
    return QByteArray(1, char(c >> 24)) + char(c >> 16) + char(c >> 8) + char(c);
  };
  const QByteArray moving = png.left(33) + animation + crc(animation.mid(4)) + png.mid(33);
  // A 2 x 1 grey TIFF with an Artist tag ("me").
  const QByteArray tiff = QByteArray::fromHex(
      "49492a00080000000a0000010300010000000200000001010300010000000100000002010300010000000800000003010300010000000100"
      "0000060103000100000001000000110104000100000086000000150103000100000001000000160103000100000001000000170104000100"
      "0000020000003b010200030000006d6500000000000010f0");
  const QByteArray inks = QByteArray::fromHex(
      "ffd8ffee000e41646f626500640000000002ffdb0043000302020302020303030304030304050805050404050a070706080c0a0c0c0b0a0b"
      "0b0d0e12100d0e110e0b0b1016101113141515150c0f171816141812141514ffdb00430103040405040509050509140d0b0d141414141414"
      "1414141414141414141414141414141414141414141414141414141414141414141414141414141414141414ffc000140800040006040111"
      "00021101031101041100ffc4001500010100000000000000000000000000000809ffc40014100100000000000000000000000000000000ff"
      "c4001501010100000000000000000000000000000709ffc40014110100000000000000000000000000000000ffda000e0401000211031104"
      "00003f00441cd2a954dfffd9");
  struct Case {
    const char *name;
    QByteArray bytes;
    const char *reason;
  } cases[] = {
      {"inks.jpg", inks, "printing inks"},
      {"artist.tif", tiff, "(Artist)"},
      {"moving.png", moving, "more than one picture"},
      {"motion.jpg", jpeg + QByteArray("\0\0\0\x18" "ftypmp42\0\0\0\0mp42isom", 24), "motion photo"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(QStringLiteral("images/") + QLatin1String(c.name), c.bytes);
    start(file);
    ASSERT_FALSE(window->ImageKit1->picture().isNull()) << "the reader shows the file";
    ASSERT_TRUE(trigger("mnuRotateRight"));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Saving this file failed!\r\n\r\n") + file));
    EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String(c.reason))) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(readFile(QStringLiteral("images/") + QLatin1String(c.name)), c.bytes);
    window.reset();
  }
}

// 16-bit and palette pictures are held as they are stored: turned, every
// pixel keeps its value and the file its depth.
TEST_F(ViewerTest, ATurnedDeepOrPalettePngKeepsItsDepthAndPixels) {
  QImage deep(3, 2, QImage::Format_RGBA64);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) deep.setPixelColor(x, y, QColor::fromRgba64(x * 1001 + 7, y * 30011 + 3, 65535 - x, 65535));
  QImage palette(3, 2, QImage::Format_Indexed8);
  palette.setColorTable({qRgb(10, 20, 30), qRgba(250, 0, 0, 128), qRgb(0, 250, 0)});
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) palette.setPixel(x, y, (x + y) % 3);
  for (const QImage &source : {deep, palette}) {
    SCOPED_TRACE(int(source.format()));
    const QString file = writeFile(QStringLiteral("images/held.png"), pictureBytes(source, "PNG"));
    const QImage before(file);
    start(file);
    ASSERT_TRUE(trigger("mnuRotateLeft"));
    EXPECT_TRUE(prompts().messages.isEmpty());
    const QImage after(file);
    EXPECT_EQ(after.format(), before.format());
    EXPECT_EQ(after, before.transformed(QTransform().rotate(-90)));
    window.reset();
  }
}

// A file whose name asks for another format than it holds is written in
// the format of its name: a picture that format cannot hold (16 bits a
// colour, more than a GIF's 256 colours) stays in its file.
TEST_F(ViewerTest, ATurnNeverWritesAPictureIntoAFormatThatCannotHoldIt) {
  QImage deep(3, 2, QImage::Format_RGBA64);
  deep.fill(QColor::fromRgba64(1001, 30011, 65000, 65535));
  QImage photo(20, 20, QImage::Format_RGB32);
  for (int i = 0; i < 400; ++i) photo.setPixel(i % 20, i / 20, qRgb(i % 256, i / 256 * 60, 90));
  struct Case {
    const char *name;
    QByteArray bytes;
    const char *reason;
  } cases[] = {
      {"deep.jpg", pictureBytes(deep, "PNG"), "16 bits a colour"},
      {"deep.bmp", pictureBytes(deep, "PNG"), "16 bits a colour"},
      {"photo.gif", pictureBytes(photo, "PNG"), "256 colours"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(QStringLiteral("images/") + QLatin1String(c.name), c.bytes);
    start(file);
    ASSERT_FALSE(window->ImageKit1->picture().isNull());
    ASSERT_TRUE(trigger("mnuRotateRight"));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Saving this file failed!\r\n\r\n") + file));
    EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String(c.reason))) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(readFile(QStringLiteral("images/") + QLatin1String(c.name)), c.bytes);
    window.reset();
  }
  // 256 colours or fewer go into the GIF exactly.
  QImage few(20, 20, QImage::Format_RGB32);
  for (int i = 0; i < 400; ++i) few.setPixel(i % 20, i / 20, qRgb(i % 200, 10, 90));
  const QString file = writeFile(QStringLiteral("images/few.gif"), pictureBytes(few, "PNG"));
  start(file);
  ASSERT_TRUE(trigger("mnuRotateRight"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), few.transformed(QTransform().rotate(90)));
}

TEST_F(ViewerTest, ATurnThatFillsTheDiskSaysItFailedAndLeavesThePictureWhole) {
  // Pictures smaller than a file stream's buffer: all of one meets the
  // full disk at once, when the file is closed.
  for (const char *name : {"noise.png", "noise.bmp", "noise.gif", "noise.jpg"}) {
    SCOPED_TRACE(name);
    QImage noise(40, 30, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < noise.height(); ++y)
      for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
    const QString file = imagePath(QString::fromLatin1(name));
    // Qt has no GIF writer; the suite's picture writer makes them all.
    ASSERT_TRUE(saveImageWhole(noise, file));
    const QByteArray bytes = readFile(QStringLiteral("images/") + QString::fromLatin1(name));
    ASSERT_GT(bytes.size(), 1500);
    start(file);
    ASSERT_TRUE(window->ImageKit1->hasImage());
    {
      const vh::test::WriteLimit limit(1000);
      ASSERT_TRUE(limit.active());
      ASSERT_TRUE(trigger("mnuRotateRight"));
    }
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Saving this file failed!\r\n\r\n") + file);
    EXPECT_EQ(readFile(QStringLiteral("images/") + QString::fromLatin1(name)), bytes) << "the file is as it was";
    EXPECT_EQ(QDir(images).entryList({QStringLiteral("noise*")}, QDir::Files | QDir::Hidden),
              QStringList{QString::fromLatin1(name)})
        << "no temporary left";
    window.reset();
    QFile::remove(file);
  }
}

TEST_F(ViewerTest, SaveAsWritesTheChosenFormatAndNamesItOnlyAfterSuccess) {
  start(imagePath(QStringLiteral("a.png")));
  QString answer = imagePath(QStringLiteral("copy.jpeg"));
  setFileDialogHook([&answer](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, QStringLiteral("Save image to disk"));
    return answer;
  });
  ASSERT_TRUE(trigger("mnuSaveAs"));
  EXPECT_EQ(QImageReader(answer).format(), QByteArray("jpeg"));
  EXPECT_EQ(G().CurrentImagePath, answer);
  EXPECT_TRUE(window->windowTitle().startsWith(answer));
  // An ending nothing can write: the message, and the old name stays.
  answer = imagePath(QStringLiteral("copy.ico"));
  trigger("mnuSaveAs");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Saving this file failed!\r\n\r\n") + answer);
  EXPECT_EQ(G().CurrentImagePath, imagePath(QStringLiteral("copy.jpeg")));
  EXPECT_FALSE(QFile::exists(answer));
  setFileDialogHook(nullptr);
}

// The names Qt's own save dialog lists in the folder under the request's
// first filter.
QStringList namesListedBy(const FileDialogRequest &r, const QString &folder) {
  QFileDialog dialog(nullptr, r.title, folder, r.filters.join(QStringLiteral(";;")));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Its list is built when it is first shown.
  dialog.show();
  auto *model = dialog.findChild<QFileSystemModel *>();
  if (!model) return {};
  const QModelIndex root = model->index(folder);
  QStringList names;
  // The model reads the folder on a thread of its own.
  if (!QTest::qWaitFor([&] { return model->rowCount(root) > 0; }, 5000)) return {};
  for (int i = 0; i < model->rowCount(root); ++i) names << model->fileName(model->index(i, 0, root));
  names.sort();
  return names;
}

TEST_F(ViewerTest, TheSaveAsDialogListsThePicturesOfTheFolder) {
  start(imagePath(QStringLiteral("a.png")));
  QImage(8, 8, QImage::Format_RGB32).save(imagePath(QStringLiteral("f.jpg")));
  QStringList listed;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    listed = namesListedBy(r, images);
    return std::nullopt;
  });
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(window->ImageKit1, Qt::Key_F12, Qt::ShiftModifier);
  setFileDialogHook(nullptr);
  EXPECT_EQ(listed, (QStringList{"a.png", "b.png", "c.png", "d.png", "e.png", "f.jpg"}));
}

TEST_F(ViewerTest, ANameWithoutExtensionIsAskedAboutAndSavedAsJpeg) {
  start(imagePath(QStringLiteral("a.png")));
  const QString target = path(QStringLiteral("photo"));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return target; });
  prompts().queueAnswer(mb::No);
  window->button(QStringLiteral("cmdSaveImageAs"))->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, noExtensionQuestion(target));
  EXPECT_FALSE(QFile::exists(target + QStringLiteral(".jpg")));
  prompts().queueAnswer(mb::Yes);
  window->button(QStringLiteral("cmdSaveImageAs"))->click();
  EXPECT_EQ(QImageReader(target + QStringLiteral(".jpg")).format(), QByteArray("jpeg"));
  EXPECT_TRUE(window->windowTitle().startsWith(target + QStringLiteral(".jpg")));
  setFileDialogHook(nullptr);
}

// The dialog asked about the name as chosen; the JPEG of that name is
// another file, never replaced without its own question.
TEST_F(ViewerTest, AJpegNamedOnlyByTheEndingPutOnIsNotReplacedUnasked) {
  start(imagePath(QStringLiteral("a.png")));
  const QString target = path(QStringLiteral("photo"));
  writeFile(QStringLiteral("photo.jpg"), "the old picture");
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return target; });
  prompts().queueAnswer(mb::Yes);  // save it as a JPG file
  prompts().queueAnswer(mb::No);   // do not overwrite
  window->button(QStringLiteral("cmdSaveImageAs"))->click();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text,
            QStringLiteral("This file already exists. Overwrite it?\r\n\r\n") + target + QStringLiteral(".jpg"));
  EXPECT_EQ(readFile(QStringLiteral("photo.jpg")), QByteArray("the old picture"));
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Yes);
  window->button(QStringLiteral("cmdSaveImageAs"))->click();
  EXPECT_EQ(QImageReader(target + QStringLiteral(".jpg")).format(), QByteArray("jpeg"));
  setFileDialogHook(nullptr);
}

TEST_F(ViewerTest, ThreeBrightenClicksRaiseTheLevelsBySix) {
  start(imagePath(QStringLiteral("a.png")));
  for (int i = 0; i < 3; ++i) trigger("mnuBrighten");
  EXPECT_EQ(G().number(line::Brightness), 3);
  EXPECT_EQ(QColor(window->ImageKit1->picture().pixel(0, 0)), QColor(96, 126, 156));
  // Nothing is written to the file.
  EXPECT_EQ(QColor(QImage(imagePath(QStringLiteral("a.png"))).pixel(0, 0)), QColor(90, 120, 150));
  prompts().clear();
  trigger("mnuRestore");
  EXPECT_EQ(QColor(window->ImageKit1->picture().pixel(0, 0)), QColor(90, 120, 150));
  EXPECT_EQ(G().number(line::Brightness), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Values for brightness and auto stretch reset."));
}

TEST_F(ViewerTest, DeletingMovesTheFileToTheTrashAndShowsTheNext) {
  start(imagePath(QStringLiteral("b.png")));
  int asked = 0;
  frmAskDelete::setRunner([&](frmAskDelete &w) {
    if (++asked == 1) {
      EXPECT_EQ(w.lblFile->text(), QStringLiteral("b.png  [ 2 of 5 ]"));
    }
    w.cmdYes->click();
  });
  ASSERT_TRUE(trigger("mnuDelete"));
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(QFile::exists(imagePath(QStringLiteral("b.png"))));
  EXPECT_TRUE(QFile::exists(trashFolder() + QStringLiteral("/b.png")));
  EXPECT_EQ(window->windowTitle(), caption(imagePath(QStringLiteral("c.png")), 2, 4));
  // The last one deleted: the one before it.
  trigger("mnuLast");
  trigger("mnuDelete");
  EXPECT_EQ(window->windowTitle(), caption(imagePath(QStringLiteral("d.png")), 3, 3));
  // "NO" deletes nothing.
  frmAskDelete::setRunner([](frmAskDelete &w) { w.cmdNo->click(); });
  trigger("mnuDelete");
  EXPECT_TRUE(QFile::exists(imagePath(QStringLiteral("d.png"))));
  frmAskDelete::setRunner(nullptr);
}

TEST_F(ViewerTest, AFailedMoveToTheTrashIsReportedAndTheFileStays) {
  start(imagePath(QStringLiteral("a.png")));
  // A file where the trash folder would be: no trash can be made.
  QDir().mkpath(home.path() + QStringLiteral("/.local/share"));
  QFile blocker(home.path() + QStringLiteral("/.local/share/Trash"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  frmAskDelete::setRunner([](frmAskDelete &w) { w.cmdYes->click(); });
  trigger("mnuDelete");
  frmAskDelete::setRunner(nullptr);
  EXPECT_TRUE(QFile::exists(imagePath(QStringLiteral("a.png"))));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot move the following item to the Recycle Bin:")));
}

TEST_F(ViewerTest, WallpaperWithoutAPortalSaysSoAndTheRecordGoesHome) {
  start(imagePath(QStringLiteral("a.png")));
  setWallpaperSetter([](const QString &) { return false; });
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("mnuWallpaper"));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_EQ(prompts().messages[1].text,
            QStringLiteral("Could not set picture as desktop background.\t\r\n\r\n") + imagePath(QStringLiteral("a.png")));
  const QByteArray record = readFile(home.filePath(QStringLiteral("WallpaperFile_(PB_Set).txt")));
  EXPECT_TRUE(record.startsWith(QByteArray(QByteArray("\r\nName of wallpaper file:\r\n\r\n") + imagePath(QStringLiteral("a.png")).toUtf8())));
  EXPECT_EQ(record.count("\r\n"), 8);
  // With a portal: the success names the record's path.
  setWallpaperSetter([](const QString &) { return true; });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  trigger("mnuWallpaper");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.endsWith(QStringLiteral("See \"") + wallpaperRecordPath() +
                                                  QStringLiteral("\" for the file name.")));
}

TEST_F(ViewerTest, TheInformationLinesOfTheShownImage) {
  start(imagePath(QStringLiteral("a.png")));
  QStringList shown;
  frmImageInfo::setRunner([&](frmImageInfo &w) { shown = w.txtInfo->toPlainText().remove(QLatin1Char('\r')).split(QLatin1Char('\n')); });
  ASSERT_TRUE(trigger("mnuInfo"));
  frmImageInfo::setRunner(nullptr);
  ASSERT_GE(shown.size(), 15);
  EXPECT_EQ(shown[1], QStringLiteral(" File: a.png"));
  EXPECT_EQ(shown[3], QStringLiteral(" Width: 60"));
  EXPECT_EQ(shown[4], QStringLiteral(" Height: 40"));
  EXPECT_EQ(shown[5], QStringLiteral(" Colour depth: 24 bit"));
  EXPECT_EQ(shown[10], QStringLiteral(" Folder: ") + images);
  // An empty file: nothing between the label and " bytes".
  writeFile(QStringLiteral("zero.png"), QByteArray());
  EXPECT_EQ(mainImageInfoLines({path(QStringLiteral("zero.png")), {}, 0}, QDateTime::currentDateTime())[8],
            QStringLiteral(" File size:  bytes"));
}

TEST_F(ViewerTest, TheInformationOfAGifGivesTheDepthOfItsColourTable) {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(qRgb(200, 30, 30));
  for (int x = 0; x < 30; ++x) image.setPixel(x, x % 20, qRgb(x * 8, 255 - x * 8, 0));
  ASSERT_TRUE(saveImageWhole(image, imagePath(QStringLiteral("f.gif"))));
  start(imagePath(QStringLiteral("f.gif")));
  ASSERT_TRUE(window->ImageKit1->hasImage());
  QStringList shown;
  frmImageInfo::setRunner([&](frmImageInfo &w) { shown = w.txtInfo->toPlainText().remove(QLatin1Char('\r')).split(QLatin1Char('\n')); });
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(window->ImageKit1, Qt::Key_I, Qt::ControlModifier);
  frmImageInfo::setRunner(nullptr);
  ASSERT_GE(shown.size(), 15);
  // 31 colours: a table of 32 entries, five bits a pixel.
  EXPECT_EQ(shown[5], QStringLiteral(" Colour depth: 5 bit"));
}

TEST_F(ViewerTest, TheInformationOfASixteenBitColourPngGivesFortyEightBits) {
  QImage image(12, 10, QImage::Format_RGBX64);
  image.fill(QColor(10, 200, 90));
  ASSERT_TRUE(image.save(imagePath(QStringLiteral("deep.png"))));
  start(imagePath(QStringLiteral("deep.png")));
  QStringList shown;
  frmImageInfo::setRunner([&](frmImageInfo &w) { shown = w.txtInfo->toPlainText().remove(QLatin1Char('\r')).split(QLatin1Char('\n')); });
  ASSERT_TRUE(trigger("mnuInfo"));
  frmImageInfo::setRunner(nullptr);
  ASSERT_GE(shown.size(), 15);
  // Three colours of 16 bits; the fourth word Qt keeps beside them is no part of the file.
  EXPECT_EQ(shown[5], QStringLiteral(" Colour depth: 48 bit"));
}

TEST_F(ViewerTest, TheUsersEditorGetsTheFileAsOneArgument) {
  const QString editor = writeFile(QStringLiteral("editor"), "#!/bin/sh\n");
  QStringList lines(34);
  lines[8] = editor;
  lines[9] = QStringLiteral("1");
  settingsFile(lines);
  picture(QStringLiteral("with blank.png"));
  start(imagePath(QStringLiteral("with blank.png")));
  frmSetMyProg::setRunner([](frmSetMyProg &w) { w.cmdOk->click(); });
  ASSERT_TRUE(trigger("mnuYourEditor"));
  frmSetMyProg::setRunner(nullptr);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, editor);
  EXPECT_EQ(started[0].arguments, QStringList{imagePath(QStringLiteral("with blank.png"))});
  // No editor: the cannot-locate box, nothing starts.
  G().set(line::YourProgramPath, path(QStringLiteral("missing")));
  frmSetMyProg::setRunner([](frmSetMyProg &w) { w.cmdOk->click(); });
  trigger("mnuYourEditor");
  frmSetMyProg::setRunner(nullptr);
  EXPECT_EQ(started.size(), 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path(QStringLiteral("missing"))));
}

// The editor named by its bare name is the one on the search path, never a
// file of that name in the folder of the pictures (the current folder).
TEST_F(ViewerTest, AnEditorNamedBareIsFoundOnThePathNeverInThePicturesFolder) {
  const QString planted = writeFile(QStringLiteral("images/editor"), "#!/bin/sh\n");
  QFile(planted).setPermissions(QFile(planted).permissions() | QFileDevice::ExeOwner);
  const QString bin = path(QStringLiteral("bin"));
  QDir().mkpath(bin);
  const QByteArray savedPath = qgetenv("PATH");
  qputenv("PATH", bin.toUtf8());
  QStringList lines(34);
  lines[8] = QStringLiteral("editor");
  lines[9] = QStringLiteral("1");
  settingsFile(lines);
  start(imagePath(QStringLiteral("a.png")));
  ASSERT_EQ(QDir::currentPath(), images);
  frmSetMyProg::setRunner([](frmSetMyProg &w) { w.cmdOk->click(); });
  ASSERT_TRUE(trigger("mnuYourEditor"));
  EXPECT_TRUE(started.isEmpty()) << started.value(0).program.toStdString();
  EXPECT_EQ(prompts().messages.size(), 1) << "none on the search path: the cannot-locate box";
  prompts().clear();
  const QString onPath = writeFile(QStringLiteral("bin/editor"), "#!/bin/sh\n");
  QFile(onPath).setPermissions(QFile(onPath).permissions() | QFileDevice::ExeOwner);
  ASSERT_TRUE(trigger("mnuYourEditor"));
  frmSetMyProg::setRunner(nullptr);
  qputenv("PATH", savedPath);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, onPath);
  EXPECT_EQ(started[0].arguments, QStringList{imagePath(QStringLiteral("a.png"))});
}

TEST_F(ViewerTest, SetYourProgramBrowsesProgramsAndPicturesForThem) {
  start(imagePath(QStringLiteral("a.png")));
  const QString editor = writeFile(QStringLiteral("editor"), "#!/bin/sh\n");
  QList<FileDialogRequest> asked;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    asked << r;
    return asked.size() == 1 ? editor : imagePath(QStringLiteral("b.png"));
  });
  frmSetMyProg::setRunner([](frmSetMyProg &w) {
    w.cmdGetProgram->click();
    w.cmdGetFile->click();
    w.cmdCancel->click();
  });
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(window->ImageKit1, Qt::Key_F9);
  frmSetMyProg::setRunner(nullptr);
  setFileDialogHook(nullptr);
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0].title, QStringLiteral("Select a program to use"));
  // Only what can be run, as the programs' filter does.
  EXPECT_TRUE(asked[0].executablesOnly);
  EXPECT_EQ(asked[1].title, QStringLiteral("Select a file to load with your program"));
  EXPECT_FALSE(asked[1].executablesOnly);
  EXPECT_EQ(G().text(line::YourProgramPath), editor);
  EXPECT_EQ(G().FileToLoadWithProgram, imagePath(QStringLiteral("b.png")));
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(ViewerTest, CopyToTheClipboard) {
  start(imagePath(QStringLiteral("a.png")));
  trigger("mnuClip");
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(60, 40));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Image placed in Windows Clipboard"));
}

// --- Opening through the picker and the image list -------------------------------------

TEST_F(ViewerTest, OpenThroughThePickerShowsThePickedImageInItsFolder) {
  start(QString());
  const QString other = path(QStringLiteral("other"));
  QDir().mkpath(other);
  QImage(10, 10, QImage::Format_RGB32).save(other + QStringLiteral("/x.png"));
  QImage(10, 10, QImage::Format_RGB32).save(other + QStringLiteral("/y.png"));
  G().set(line::MenuFontName, QStringLiteral("Liberation Mono"));
  G().set(line::MenuFontBold, -1);
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Load image file"));
    EXPECT_EQ(p.txtSearchSpec->currentText(), kImageFilePattern);
    // The picker's menu bar takes the user's menu font.
    ASSERT_NE(p.menuBar, nullptr);
    EXPECT_EQ(p.menuBar->font().family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(p.menuBar->font().bold());
    p.txtFileName->setText(other + QStringLiteral("/y.png"));
    p.txtFullPath->setText(other);
    p.cmdOk->click();
  });
  ASSERT_TRUE(trigger("mnuOpen"));
  frmGetFileFromTree::setRunner(nullptr);
  EXPECT_EQ(window->windowTitle(), caption(other + QStringLiteral("/y.png"), 2, 2));
  EXPECT_EQ(G().text(line::PickerFolder), other);
}

TEST_F(ViewerTest, AnImagePickedFromTheListShowsItsPosition) {
  start(imagePath(QStringLiteral("a.png")));
  ASSERT_TRUE(trigger("mnuImageList"));
  EXPECT_TRUE(window->frameDirList->isVisible());
  window->filDirList->setCurrentRow(4);
  QTest::keyClick(window->filDirList, Qt::Key_Return);
  EXPECT_EQ(window->windowTitle(), caption(imagePath(QStringLiteral("e.png")), 5, 5));
  EXPECT_FALSE(window->frameDirList->isVisible());
}

TEST_F(ViewerTest, ThePreviewWalksTheListWithoutChangingTheMainWindow) {
  start(imagePath(QStringLiteral("a.png")));
  trigger("mnuImageList");
  window->filDirList->setCurrentRow(1);
  QStringList seen;
  frmTempViewImage::setRunner([&](frmTempViewImage &w) {
    seen << w.windowTitle();
    QTest::keyClick(&w, Qt::Key_Space);
    seen << w.windowTitle();
    QTest::keyClick(&w, Qt::Key_End);
    QTest::keyClick(&w, Qt::Key_PageDown);  // no wrap-around
    seen << w.windowTitle();
    EXPECT_TRUE(w.pane->hasPicture());
  });
  QTest::keyClick(window->filDirList, Qt::Key_Space);
  frmTempViewImage::setRunner(nullptr);
  EXPECT_EQ(seen, (QStringList{imagePath(QStringLiteral("b.png")), imagePath(QStringLiteral("c.png")),
                               imagePath(QStringLiteral("e.png"))}));
  EXPECT_EQ(G().CurrentImagePath, imagePath(QStringLiteral("a.png")));
}

// --- Appearance and placement ------------------------------------------------------------

TEST_F(ViewerTest, ProgramWindowSizeByPercentAndItsChoiceIsKept) {
  start(imagePath(QStringLiteral("a.png")));
  frmWindowSize::setRunner([](frmWindowSize &w) {
    EXPECT_EQ(w.lstSize->item(6)->text(), QStringLiteral("  85%"));
    EXPECT_EQ(w.cmdSize->text(), QStringLiteral("&Percent"));
    w.lstSize->setCurrentRow(6);
    w.cmdSize->click();
  });
  ASSERT_TRUE(trigger("mnuWindowSize"));
  frmWindowSize::setRunner(nullptr);
  EXPECT_EQ(G().number(line::WindowPercentChoice), 6);
  const auto area = workAreaOf(window.get());
  ASSERT_TRUE(area);
  EXPECT_NEAR(placementOf(window.get()).width, area->width * 85 / 100, 30);
}

TEST_F(ViewerTest, ACancelledButtonColourLeavesItUnset) {
  start(imagePath(QStringLiteral("a.png")));
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return std::nullopt; });
  trigger("mnuButtonColour");
  EXPECT_EQ(G().number(line::ButtonColour), -1);
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(255, 0, 0); });
  trigger("mnuButtonColour");
  setColourDialog(nullptr);
  EXPECT_EQ(G().number(line::ButtonColour), 255);
  EXPECT_EQ(window->ImageKit1->background(), QColor(255, 0, 0));
}

}  // namespace
}  // namespace vh::pixelglance::test

namespace vh::pixelglance::test {
namespace {

TEST_F(ViewerTest, TheQuickViewOfThePickerShowsTheImageAtItsOwnSizeThenFitted) {
  start(imagePath(QStringLiteral("a.png")));
  // A main window larger than the quick view's least size, which it takes.
  applyPlacement(window.get(), {600, 600, 10500, 9000});
  picture(QStringLiteral("tall.png"), 30, 80);
  QStringList info;
  QSize own, fitted;
  frmQuickView::setRunner([&](frmQuickView &q) {
    EXPECT_EQ(q.windowTitle(), imagePath(QStringLiteral("tall.png")));
    EXPECT_EQ(q.geometry(), window->geometry());  // over the main window, not the picker
    own = q.pane->pictureRect().size();
    QTest::keyClick(&q, Qt::Key_F12);
    fitted = q.pane->pictureRect().size();
    frmImageInfo::setRunner([&](frmImageInfo &w) { info = w.txtInfo->toPlainText().remove(QLatin1Char('\r')).split(QLatin1Char('\n')); });
    QTest::keyClick(&q, Qt::Key_I, Qt::ControlModifier);
    frmImageInfo::setRunner(nullptr);
    // From the main window's own colour the cycle goes to the button face.
    G().set(line::BackgroundMode, 3);
    QTest::keyClick(&q, Qt::Key_F6);
    EXPECT_EQ(G().number(line::BackgroundMode), 0);
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName(QStringLiteral("tall.png")));
    p.cmdViewFile->click();
    p.cmdCancel->click();
  });
  trigger("mnuOpen");
  frmGetFileFromTree::setRunner(nullptr);
  frmQuickView::setRunner(nullptr);
  EXPECT_EQ(own, QSize(30, 80));
  EXPECT_GT(fitted.height(), 80);  // a portrait fills the pane's height
  ASSERT_GE(info.size(), 13);
  EXPECT_EQ(info[1], QStringLiteral(" File: tall.png"));
  EXPECT_EQ(info[3], QStringLiteral(" Width: 30"));
  EXPECT_EQ(info[9], QStringLiteral(" Folder: ") + images);
  // Closing the picker without Proceed leaves the image shown.
  EXPECT_EQ(G().CurrentImagePath, imagePath(QStringLiteral("a.png")));
}

}  // namespace
}  // namespace vh::pixelglance::test

namespace vh::pixelglance::test {
namespace {

TEST_F(ViewerTest, TheSettingsWindowAppliesEachChangeAtOnceAndTheImageIsLoadedAgain) {
  start(imagePath(QStringLiteral("a.png")));
  frmSettings::setRunner([](frmSettings &w) {
    w.txtBrightness->setText(QStringLiteral("7a"));
    EXPECT_EQ(G().number(line::Brightness), 7);
    w.txtDarkness->setText(QStringLiteral("99999"));  // beyond 16 bits: unchanged
    EXPECT_EQ(G().number(line::Darkness), 0);
    w.optBrighten->setChecked(true);
    w.optFitHeight->setChecked(true);
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuSettings"));
  frmSettings::setRunner(nullptr);
  EXPECT_EQ(G().number(line::AutoAdjustMode), 1);
  // Loaded again with the new values: brightened by 7 x 5, fitted to the height.
  EXPECT_EQ(window->ImageKit1->mode(), ImageView::FitHeight);
  EXPECT_EQ(QColor(window->ImageKit1->picture().pixel(0, 0)), QColor(125, 155, 185));
  frmSettings::setRunner([](frmSettings &w) {
    w.txtBrightness->clear();
    w.cmdClose->click();
  });
  trigger("mnuSettings");
  frmSettings::setRunner(nullptr);
  EXPECT_EQ(G().number(line::Brightness), 0);
}

TEST_F(ViewerTest, CentringMakesTheWindowNinetyFivePercentOfTheWorkArea) {
  start(imagePath(QStringLiteral("a.png")));
  window->button(QStringLiteral("cmdCentreOnScreen"))->click();
  const auto area = workAreaOf(window.get());
  ASSERT_TRUE(area);
  const TwipsRect place = placementOf(window.get());
  EXPECT_NEAR(place.width, area->width * 95 / 100, 30);
  EXPECT_NEAR(place.left, area->left + (area->width - place.width) / 2, 30);
}

}  // namespace
}  // namespace vh::pixelglance::test

namespace vh::pixelglance::test {
namespace {

TEST_F(ViewerTest, APictureTooLargeForMemoryIsRefusedWithAMessage) {
  const QString bomb = writeFile(QStringLiteral("images/bomb.png"), vh::test::pngHeaderOnly(100000, 100000));
  start(imagePath(QStringLiteral("a.png")));
  window->OpenImagePath(bomb);
  EXPECT_FALSE(window->ImageKit1->hasImage());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, imageTooLargeText(bomb, QSize(100000, 100000)));
  // The previews show nothing for it either, without a word.
  prompts().clear();
  G().PreviewPath = bomb;
  frmQuickView::setRunner([](frmQuickView &q) { EXPECT_FALSE(q.pane->hasPicture()); });
  frmQuickView::showModal(window.get());
  frmQuickView::setRunner(nullptr);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::pixelglance::test

namespace vh::pixelglance::test {
namespace {

TEST_F(ViewerTest, TheQuickViewsExternalProgramButtonStartsTheUsersEditor) {
  const QString editor = writeFile(QStringLiteral("editor"), "#!/bin/sh\n");
  QStringList lines(34);
  lines[8] = editor;
  lines[9] = QStringLiteral("1");
  settingsFile(lines);
  start(imagePath(QStringLiteral("a.png")));
  G().PreviewPath = imagePath(QStringLiteral("c.png"));
  frmQuickView::setRunner([](frmQuickView &q) { q.toolButton(QStringLiteral("cmdLoadUp"))->click(); });
  frmQuickView::showModal(window.get());
  frmQuickView::setRunner(nullptr);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, editor);
  EXPECT_EQ(started[0].arguments, QStringList{imagePath(QStringLiteral("c.png"))});
}

}  // namespace
}  // namespace vh::pixelglance::test

namespace vh::pixelglance::test {
namespace {

// Where the shown window puts the picture: whole in its pane and centred
// from top to bottom, the menu bar above the toolbar counted.
void expectWholeAndCentred(PreviewWindowBase &w) {
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QRect pane = w.pane->rect(), shown = w.pane->pictureRect();
  EXPECT_TRUE(pane.contains(shown)) << "pane " << pane.height() << ", picture " << shown.top() << ".." << shown.bottom();
  EXPECT_NEAR(shown.top(), (pane.height() - shown.height()) / 2, 1);
}

TEST_F(ViewerTest, BothPreviewsShowTheirFirstPictureWholeBelowTheirMenuBar) {
  start(imagePath(QStringLiteral("a.png")));
  picture(QStringLiteral("tall.png"), 300, 800);
  // The temporary window from the image list ...
  bool previewed = false;
  frmTempViewImage::setRunner([&](frmTempViewImage &w) {
    previewed = true;
    expectWholeAndCentred(w);
  });
  previewFromImageList(QStringLiteral("tall.png"));
  frmTempViewImage::setRunner(nullptr);
  EXPECT_TRUE(previewed);
  // ... and the quick view from the picker's View file.
  bool viewed = false;
  frmQuickView::setRunner([&](frmQuickView &q) {
    viewed = true;
    expectWholeAndCentred(q);
  });
  quickViewFromPicker(QStringLiteral("tall.png"));
  frmQuickView::setRunner(nullptr);
  EXPECT_TRUE(viewed);
}

}  // namespace
}  // namespace vh::pixelglance::test

namespace vh::pixelglance::test {
namespace {

// F4 in either preview on a file that cannot be read: the clipboard keeps
// its text and no box claims a picture was placed; a readable one is copied.
TEST_F(ViewerTest, ThePreviewsCopyOnlyAPictureTheyShow) {
  writeFile(QStringLiteral("images/empty.png"), "");
  start(imagePath(QStringLiteral("a.png")));
  for (const bool quick : {false, true}) {
    for (const QString &name : {QStringLiteral("empty.png"), QStringLiteral("b.png")}) {
      SCOPED_TRACE((quick ? "quick view, " : "temporary window, ") + name.toStdString());
      QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
      prompts().clear();
      const auto copy = [](PreviewWindowBase &w) { QTest::keyClick(&w, Qt::Key_F4); };
      if (quick) {
        frmQuickView::setRunner(copy);
        quickViewFromPicker(name);
      } else {
        frmTempViewImage::setRunner(copy);
        previewFromImageList(name);
      }
      frmTempViewImage::setRunner(nullptr);
      frmQuickView::setRunner(nullptr);
      if (name == QStringLiteral("empty.png")) {
        EXPECT_TRUE(prompts().messages.isEmpty());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
      } else {
        ASSERT_EQ(prompts().messages.size(), 1);
        EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Image deposited in Windows clipboard")));
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(60, 40));
      }
    }
  }
}

}  // namespace
}  // namespace vh::pixelglance::test

namespace vh::pixelglance::test {
namespace {

// An icon of a few pixels, shown at its own size in the quick view, grows
// with every + of the keypad and shrinks again with -.
TEST_F(ViewerTest, TheQuickViewZoomsAPictureOfAFewPixels) {
  picture(QStringLiteral("icon.png"), 8, 6);
  start(imagePath(QStringLiteral("a.png")));
  QList<int> widths;
  frmQuickView::setRunner([&](frmQuickView &q) {
    widths << q.pane->pictureRect().width();
    QTest::keyClick(&q, Qt::Key_Plus, Qt::KeypadModifier);
    widths << q.pane->pictureRect().width();
    QTest::keyClick(&q, Qt::Key_Plus, Qt::KeypadModifier);
    widths << q.pane->pictureRect().width();
    QTest::keyClick(&q, Qt::Key_Minus, Qt::KeypadModifier);
    widths << q.pane->pictureRect().width();
  });
  quickViewFromPicker(QStringLiteral("icon.png"));
  frmQuickView::setRunner(nullptr);
  EXPECT_EQ(widths, (QList<int>{8, 9, 10, 9}));
}

}  // namespace
}  // namespace vh::pixelglance::test
