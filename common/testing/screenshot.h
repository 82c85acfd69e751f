#pragma once
// The pictures of the suite's windows that the documentation shows are
// made by screenshot tools (the *_screenshot.cpp files of a folder, built
// into one program per folder and run by `./vh screenshots [FOLDER]`),
// never by the tests.  Each draws a window as a test fixture sets it up and
// keeps its picture under the name the documentation uses.

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>

namespace vh::test {

// The picture's file: in the folder VH_SCREENSHOT_DIR names, else in the
// current folder.
inline QString screenshotPath(const QString &name) {
  const QString folder = qEnvironmentVariable("VH_SCREENSHOT_DIR", QStringLiteral("."));
  QDir().mkpath(folder);
  return QDir(folder).filePath(name);
}

// Keeps the picture of `widget` as it stands under `name` ("corpus-list.png").
inline void keepPicture(QWidget &widget, const QString &name) {
  const QString file = screenshotPath(name);
  EXPECT_TRUE(widget.grab().save(file)) << file.toStdString();
  std::printf("%s\n", qPrintable(QDir::cleanPath(QFileInfo(file).absoluteFilePath())));
}

}  // namespace vh::test
