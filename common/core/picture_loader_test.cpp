#include "common/core/picture_loader.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QPalette>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

namespace vh {
namespace {

QString picture(const QTemporaryDir &dir, const QString &name, const QColor &colour, QSize size = {40, 20}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  const QString path = dir.filePath(name);
  EXPECT_TRUE(image.save(path));
  return path;
}

TEST(PictureLoader, ASecondBackgroundReplacesTheFirstAtOnce) {
  QTemporaryDir dir;
  QWidget window;
  window.resize(200, 100);
  ASSERT_TRUE(SetFormBackground(picture(dir, "red.png", Qt::red, {20, 20}), &window, false));
  ASSERT_TRUE(SetFormBackground(picture(dir, "blue.png", Qt::blue, {20, 20}), &window, false));
  const QImage shown = window.palette().brush(QPalette::Window).texture().toImage();
  ASSERT_EQ(shown.size(), QSize(200, 100));
  EXPECT_EQ(QColor(shown.pixel(100, 50)), QColor(Qt::blue));
  EXPECT_EQ(QColor(shown.pixel(5, 50)), QColor(Qt::white));  // beside the picture kept in shape
}

TEST(PictureLoader, AFileThatCannotBeReadKeepsWhatWasShown) {
  QTemporaryDir dir;
  QLabel box;
  box.resize(80, 40);
  ASSERT_TRUE(LoadPictureIntoBox(picture(dir, "red.png", Qt::red), &box, true));
  EXPECT_EQ(box.pixmap().size(), box.contentsRect().size());
  EXPECT_FALSE(LoadPictureIntoBox(dir.filePath("none.png"), &box, true));
  EXPECT_FALSE(box.pixmap().isNull());
  ASSERT_TRUE(LoadPictureIntoBox(picture(dir, "own.png", Qt::green, {7, 9}), &box, false));
  EXPECT_EQ(box.pixmap().size(), QSize(7, 9));
  QMdiArea area;
  area.resize(120, 90);
  EXPECT_TRUE(SetMdiBackground(picture(dir, "bg.png", Qt::red), &area, true));
  EXPECT_FALSE(SetMdiBackground(dir.filePath("none.png"), &area, true));
}

}  // namespace
}  // namespace vh
