// The image commands of the main window: saving, rotating (written back at
// once), brightness, restoring, deleting to the trash, the wallpaper, the
// clipboard, the image information, the user's editor, the file manager and
// the desktop; then the button colour, menu font and window placement.

#include <QApplication>
#include <QClipboard>
#include <QColorSpace>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QSlider>
#include <QToolButton>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/recycle_bin.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/format_dialogs/window_size_place.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/system/wallpaper.h"
#include "common/platform/widgets/image_view.h"
#include "media_viewers/image_viewer/image_texts.h"
#include "media_viewers/image_viewer/viewer_dialogs.h"
#include "media_viewers/image_viewer/viewer_globals.h"
#include "media_viewers/image_viewer/viewer_window.h"

namespace vh::pixelglance {

namespace {

struct HourglassCursor {
  HourglassCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~HourglassCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// --- Saving and rotating -------------------------------------------------------

bool frmViewImage::saveTo(const QString &target, QString *refusal) {
  const QString format = imageWriterFormat(target);
  // Written over the file it was read from, the picture shown must be all
  // that file holds: the other frames, pages or sizes, or the part of a
  // cut-off picture past what could be read, would be gone for good.
  const bool overItself = WritesOverLoadedFile(target, G().CurrentImagePath);
  QByteArray exif;
  if (overItself) {
    // Another program (the user's editor among them) may have written the
    // file since it was read: the picture shown would replace its work.
    if (QFileInfo::exists(target) && !read_.matches(target)) {
      *refusal = QStringLiteral("This file was changed on disk after its picture was read; the picture shown would "
                                "replace those changes, so the file is as it was. Open it again to turn or save it.");
      return false;
    }
    // Nor is a picture in printing inks put back in screen colours, and
    // the picture must come back as it was read (a file whose ending names
    // another format than it holds, a PNG named .jpg, a 16-bit PNG named
    // .jpg or a photo named .gif, among them): only JPEG's own coding may
    // change its pixels.
    if (const QString loss = pictureWriteBackLoss(ImageKit1->picture(), target); !loss.isEmpty()) {
      *refusal = loss;
      return false;
    }
    // The camera, date and place of a JPEG stay with it, its captions and
    // keywords, and its colour profile.  The picture is shown as it was
    // taken, its camera's turn applied: written so, its orientation says
    // upright, or every other viewer would turn it a second time.  Qt's
    // writer puts in a profile it could read itself; one it could not is
    // carried over as it stands.
    if (format == QLatin1String("jpeg"))
      exif = jpegHeaderParts(target).segments(ImageKit1->cameraTurn() != QImageIOHandler::TransformationNone,
                                              ImageKit1->picture().colorSpace().isValid());
  }
  QImage image = ImageKit1->picture();
  // The writers take 8-bit grey, 24-bit colour or 8-bit palette pictures;
  // the converted picture is also the one shown.
  if (format == QLatin1String("jpeg")) {
    if (ImageKit1->isGreyscale()) {
      if (image.format() != QImage::Format_Grayscale8) image = image.convertToFormat(QImage::Format_Grayscale8);
    } else if (image.format() != QImage::Format_RGB888) {
      image = image.convertToFormat(QImage::Format_RGB888);
    }
  } else if (format == QLatin1String("gif")) {
    image = gifPicture(image);
  }
  // A conversion that found no memory must not blank the picture shown.
  if (image.isNull()) return false;
  if (image.cacheKey() != ImageKit1->picture().cacheKey()) ImageKit1->setPicture(image);
  // Not saveJpegWhole, which would make a grey picture 24-bit: this writer
  // keeps it 8-bit grey and still carries the Exif block into it.
  if (overItself && format == QLatin1String("jpeg")) {
    // The comments go over as they stand; the text the reader made of them
    // would be written as a second, altered comment.
    QImage bare(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    bare.setColorSpace(image.colorSpace());
    bare.setDotsPerMeterX(image.dotsPerMeterX());
    bare.setDotsPerMeterY(image.dotsPerMeterY());
    return saveImageWhole(bare, target, nullptr, exif);
  }
  return saveImageWhole(image, target, nullptr, exif);
}

void frmViewImage::SaveImage(int askForName) {
  Globals &g = G();
  QString target = g.CurrentImagePath;
  if (askForName == 1) {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.title = QStringLiteral("Save image to disk");
    request.fileName = g.CurrentImagePath;
    request.initialFolder = folderOf(g.CurrentImagePath);
    request.filters = dialogFilters(QStringLiteral(
        "Image files (*.jpg;*.jpeg;*.png;*.bmp;*.gif;*.tif)|*.jpg;*.jpeg;*.png;*.bmp;*.gif;*.tif"));
    const std::optional<QString> chosen = RunFileDialog(request);
    if (!chosen || chosen->isEmpty()) return;
    target = *chosen;
  }
  if (!ImageKit1->hasImage()) return;
  LastOperationOk = false;
  if (!target.contains(QLatin1Char('.'))) {
    if (msgBox(noExtensionQuestion(target), mb::YesNo | mb::Question) != mb::Yes) return;
    if (!takeJpegEnding(target)) return;
  }
  QString refusal;
  {
    HourglassCursor hourglass;
    LastOperationOk = saveTo(target, &refusal);
    // The caption names the new file only once it is written.
    if (LastOperationOk) {
      g.CurrentImagePath = target;
      read_.take(target);
      ShowCaption();
    }
  }
  QCoreApplication::processEvents();
  if (!LastOperationOk)
    msgBox(QStringLiteral("Saving this file failed!\r\n\r\n") + target +
               (refusal.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + refusal),
           mb::OkOnly | mb::Critical);
}

void frmViewImage::rotate(bool clockwise) {
  LastOperationOk = ImageKit1->rotate(clockwise);
  if (!LastOperationOk) return;
  SaveImage(0);
  ImageKit1->viewport()->update();
}

void frmViewImage::RotateLeft() { rotate(false); }
void frmViewImage::RotateRight() { rotate(true); }

// --- Levels and restoring --------------------------------------------------------

void frmViewImage::Brighten() {
  Globals &g = G();
  g.set(line::Brightness, g.number(line::Brightness) + 1);
  const int amount = int(g.number(line::Brightness));
  LastOperationOk = ImageKit1->adjustLevels(amount, amount, amount);
}

void frmViewImage::Darken() {
  Globals &g = G();
  g.set(line::Darkness, g.number(line::Darkness) - 1);
  const int amount = int(g.number(line::Darkness));
  LastOperationOk = ImageKit1->adjustLevels(amount, amount, amount);
}

void frmViewImage::RestoreOriginal() {
  if (ImageKit1->hasImage()) ImageKit1->setPicture(ImageKit1->originalPicture());
  Globals &g = G();
  g.set(line::Brightness, 0);
  g.set(line::Darkness, 0);
  g.set(line::AutoStretchOnLoad, 0);
  g.set(line::AutoAdjustMode, 0);
  msgBox(QStringLiteral("Values for brightness and auto stretch reset."), mb::OkOnly | mb::Information);
}

// --- Deleting ----------------------------------------------------------------------

void frmViewImage::DeleteImage() {
  if (File1.count() == 0) return;
  Globals &g = G();
  frmAskDelete::showModal(this);
  if (g.DialogResult != 1) return;
  // A failed move is reported; the file is never deleted for good instead.
  DeleteToRecycleBin(g.CurrentImagePath, 0, -1);
  QCoreApplication::processEvents();
  File1.reread();
  if (File1.count() == 0) {
    g.CurrentImageIndex = 0;
    ImageKit1->clear();
    ImageKit1->hide();
    return;
  }
  g.CurrentImageIndex = std::min(g.CurrentImageIndex, File1.count() - 1);
  loadPath(File1.pathAt(g.CurrentImageIndex));
}

// --- Wallpaper -----------------------------------------------------------------------

void frmViewImage::SetAsDesktopBack() {
  const QString path = G().CurrentImagePath;
  if (msgBox(QStringLiteral("Make this file your desktop wallpaper ?\r\n\r\n") + path + QStringLiteral("\r\n"),
             mb::YesNo | mb::DefaultButton2 | mb::Question) != mb::Yes)
    return;
  if (!SetDesktopWallpaper(path)) {
    msgBox(QStringLiteral("Could not set picture as desktop background.\t\r\n\r\n") + path, mb::OkOnly | mb::Critical);
  } else {
    msgBox(QStringLiteral("Picture has been set as desktop background.\t\r\n\r\n") + path +
               QStringLiteral("\r\n\r\nSee \"") + wallpaperRecordPath() + QStringLiteral("\" for the file name."),
           mb::OkOnly | mb::Information);
  }
  WriteWallpaperRecord(path, QDateTime::currentDateTime());
}

// --- Clipboard, information, editor, file manager, desktop ---------------------------

void frmViewImage::CopyImageToClipboard() {
  // Without a picture nothing is placed, and the box would say it was.
  if (!ImageKit1->hasImage()) return;
  QGuiApplication::clipboard()->setImage(ImageKit1->picture());
  msgBox(QStringLiteral("Image placed in Windows Clipboard"), mb::OkOnly | mb::Information);
}

void frmViewImage::BuildImageInfo() {
  ImageFacts facts;
  facts.path = G().CurrentImagePath;
  facts.size = ImageKit1->imageSize();
  facts.depth = ImageKit1->depth();
  G().ImageInfoLines = mainImageInfoLines(facts, QDateTime::currentDateTime());
  frmImageInfo::showModal(this);
}

void frmViewImage::YourEditor() {
  Globals &g = G();
  g.DialogResult = 0;
  g.FileToLoadWithProgram = g.CurrentImagePath;
  frmSetMyProg::showModal(this);
  if (g.DialogResult <= 0) return;
  RunYourProgram(g.FileToLoadWithProgram);
}

void frmViewImage::ExplorerWindow() {
  const QString saved = QDir::currentPath();
  const QString title = windowTitle();
  const QString folder = title.left(title.lastIndexOf(QLatin1Char('/')) + 1);
  ExploreFolder(!folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::currentPath());
  QDir::setCurrent(saved);
}

void frmViewImage::GotoDesktop() { ToggleDesktop(); }

// --- Appearance and placement ----------------------------------------------------------

void frmViewImage::ApplyButtonColour() {
  const qint64 colour = G().number(line::ButtonColour);
  if (colour == -1) return;
  const QColor c = colourFromValue(long(colour));
  auto paint = [&c](QWidget *w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  };
  paint(picToolbar);
  ImageKit1->setBackground(c);
  for (QToolButton *b : findChildren<QToolButton *>())
    if (b->objectName() != QLatin1String("imgExit")) paint(b);
}

void frmViewImage::SetButtonColour() {
  const long chosen = PickColour(this, true, long(G().number(line::ButtonColour)));
  G().set(line::ButtonColour, qint64(chosen));
  if (chosen != -1) ApplyButtonColour();
}

void frmViewImage::ApplyMenuFont() { vh::ApplyMenuFont(menuBar()); }

void frmViewImage::SetMenuFont() {
  Globals &g = G();
  const std::optional<FontSetting> chosen =
      ChooseFontSetting(this, {g.text(line::MenuFontName), int(g.number(line::MenuFontSize)), g.number(line::MenuFontBold) != 0});
  if (!chosen) return;
  g.set(line::MenuFontName, chosen->name);
  g.set(line::MenuFontSize, chosen->size);
  g.set(line::MenuFontBold, chosen->bold ? -1 : 0);
  ApplyMenuFont();
}

void frmViewImage::CentreOnScreen() {
  const std::optional<TwipsRect> area = workAreaOf(this);
  if (!area) return;
  setWindowState(Qt::WindowNoState);
  const int height = int(std::lround(0.95 * area->height)), width = int(std::lround(0.95 * area->width));
  applyPlacement(this, {(area->width - width) / 2 + area->left, (area->height - height) / 2 + area->top, width, height});
}

void frmViewImage::ProgramWindowSize() {
  Globals &g = G();
  g.DialogResult = 0;
  const WindowSizeAnswer answer = showImageViewerWindowSize(this, int(g.number(line::WindowSizeChoice)),
                                                            int(g.number(line::WindowPercentChoice)));
  g.DialogResult = answer.result;
  if (answer.result == 1) g.set(line::WindowSizeChoice, answer.index);
  if (answer.result == 2) g.set(line::WindowPercentChoice, answer.index);
  if (answer.result <= 0) return;
  const std::optional<TwipsRect> area = workAreaOf(this);
  if (!area) return;
  setWindowState(Qt::WindowNoState);
  applyPlacement(this, windowSizePlace(answer.result, answer.index, imageViewerPercents(), *area, placementOf(this)));
}

// --- Shared routines of the program ----------------------------------------------------

QString wallpaperRecordPath() { return QDir::home().filePath(QStringLiteral("WallpaperFile_(PB_Set).txt")); }

bool WriteWallpaperRecord(const QString &imagePath, const QDateTime &when) {
  QByteArray bytes;
  for (const QString &l : wallpaperRecordLines(imagePath, when)) bytes += encodeFileLine(l) + "\r\n";
  QString error;
  if (writeWholeFile(wallpaperRecordPath(), bytes, &error)) return true;
  ReportSaveFailure(wallpaperRecordPath(), error);
  return false;
}

bool RunYourProgram(const QString &filePath) {
  Globals &g = G();
  QString path = filePath;
  LocateFileOnAnyDrive(path);
  // Found as every start of the suite finds it: a bare name along the
  // search path, never a file of the current folder (the pictures' own).
  const QString program = userProgramPath(g.text(line::YourProgramPath));
  if (program.isEmpty()) {
    ShowCannotLocate(g.text(line::YourProgramPath));
    return false;
  }
  const QString saved = QDir::currentPath();
  QCoreApplication::processEvents();
  // The editor gets the file as one argument, whatever it holds.
  const bool started = startProgram(program, g.number(line::LoadCurrentFileWithProgram) == 1 ? QStringList{path}
                                                                                               : QStringList{});
  QDir::setCurrent(saved);
  return started;
}

}  // namespace vh::pixelglance
