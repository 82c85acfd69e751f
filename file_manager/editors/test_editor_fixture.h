#pragma once
// VH_Shelver started on a folder of texts with its editor and conversion
// commands, as main.cpp assembles it, for the editor's and the conversion
// window's tests and the screenshot tool.

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QMenuBar>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <utility>

#include "common/file_dialogs/file_pick.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/closing_box.h"
#include "file_manager/editors/internal_editor.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {

// A PDF of A4 pages, each a list of lines drawn at their heights from the
// top (in the writer's units, 1,200 an inch), in `font`.
inline QByteArray pdfOfLines(const QList<QList<std::pair<int, QString>>> &pages, const QFont &font = QFont()) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setPageSize(QPageSize(QPageSize::A4));
  QPainter painter(&writer);
  painter.setFont(font);
  for (qsizetype p = 0; p < pages.size(); ++p) {
    if (p) writer.newPage();
    for (const auto &[height, line] : pages.at(p)) painter.drawText(400, height, line);
  }
  painter.end();
  return bytes;
}

class EditorFixture : public ShelverFixture {
 protected:
  void makeFiles() override {
    ASSERT_TRUE(writeTo(root + "/a.rtf", "{\\rtf1\\ansi First text\\par}"));
    ASSERT_TRUE(writeTo(root + "/b.txt", "second"));
    ASSERT_TRUE(writeTo(root + "/c.rtf", "{\\rtf1\\ansi Third\\par}"));
    ASSERT_TRUE(writeTo(root + "/skip.bin", "not a text"));
  }
  void TearDown() override {
    setProgramTextWindowForm({});
    setTextWindowPicker({});
    setClosingBoxRunner({});
    ShelverFixture::TearDown();
  }
  static bool writeTo(const QString &file, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }
  static QByteArray readFrom(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  void startShelver() {
    start({root});
    installEditorCommands(*window);
    setSaveNoticePause(0);
  }
  static QAction *actionNamed(QWidget &w, const QString &caption) {
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == caption) return a;
    return nullptr;
  }
  // The editor opened on `name` through the main window's "View file",
  // driven by `drive` while it is shown.
  void inEditor(const QString &name, const std::function<void(frm_RTF_HTM &)> &drive) {
    frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
      w.resize(1000, 700);
      w.show();
      QApplication::processEvents();
      drive(w);
      w.ThisTextCtrl->setDataChanged(false);
      w.TextAltered = false;
      w.close();
    });
    window->dirListView->setFocus();
    window->selectNames({name});
    window->action("&View file    ( SpaceBar )")->trigger();
    frm_RTF_HTM::setRunner({});
  }
};

}  // namespace vh::shelver
