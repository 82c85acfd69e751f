#pragma once
// VH_Tabulist as main.cpp assembles it, for its tests and its screenshot tool:
// a program folder with the sample table, the file dialogs answered from a
// queue and every modal window left to the test.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/table_viewer.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/grid.h"
#include "common/testing/clipboard_rtf.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/save_question.h"
#include "report_forms/tabulist_host.h"
#include "report_forms/tabulist_window.h"

namespace vh::tabulist {

class TabulistTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    copyFolder(QStringLiteral(VH_PROJECT_DIR "/database_editor/sample"), QStringLiteral("Sample"));
    exportChoices() = ExportChoices{};
    loadedReportForm() = LoadedReportForm{};
    QApplication::clipboard()->clear();
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      dialogs.push_back(r);
      if (answers.empty()) return std::nullopt;
      auto a = answers.front();
      answers.pop_front();
      return a;
    });
  }
  void TearDown() override {
    frmWarn::setRunner(nullptr);
    frmDoExit::setRunner(nullptr);
    frmDatabase::setRunner(nullptr);
    frmExpType::setRunner(nullptr);
    setFileDialogHook(nullptr);
    window.reset();
    Host::install(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  // The program as main.cpp assembles it.
  frmTabulist &start() {
    window = std::make_unique<frmTabulist>();
    host = std::make_unique<TabulistHost>(*window);
    Host::install(host.get());
    window->startUp();
    window->show();
    return *window;
  }
  // On the sample table, row 0 given italics through "Set 1".
  frmTabulist &startOnAlteredForm() {
    writeSettings(sample(), QString());
    frmTabulist &w = start();
    w.lstFieldValues->setCurrentRow(0);
    w.cmdSet1->click();
    doubleClick(w.lstRTFCodes, 2);
    return w;
  }
  void writeSettings(const QString &model, const QString &form) {
    QStringList lines(22, QStringLiteral("0"));
    lines[0] = lines[1] = lines[5] = lines[6] = lines[13] = lines[16] = QString();
    lines[2] = model;
    lines[3] = form;
    lines[9] = path("VH_Tabulist.clw");
    writeFile("VH_Tabulist.ini", lines.join("\r\n").toUtf8() + "\r\n");
  }
  void doubleClick(QListWidget *list, int row) {
    list->setCurrentRow(row);
    Q_EMIT list->itemDoubleClicked(list->item(row));
  }
  // Alt and a letter, as typed into the window in front.
  static void alt(Qt::Key key) {
    QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(to, key, Qt::AltModifier);
  }
  QString rowText(int row) const { return window->lstFieldValues->item(row)->text(); }
  static QString clipboardRtfText() { return vh::test::clipboardRtfText(); }
  QString sample() const { return path("Sample/Birds.dbf"); }

  std::unique_ptr<frmTabulist> window;
  std::unique_ptr<TabulistHost> host;
  std::deque<std::optional<QString>> answers;
  QList<FileDialogRequest> dialogs;
};

}  // namespace vh::tabulist
