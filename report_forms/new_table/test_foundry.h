#pragma once
// VH_Foundry as main.cpp assembles it, for its tests: a fresh program
// folder, the file dialogs answered from a queue, the field editor filled
// from a queue of rows, and every other modal window left to the test.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/save_question.h"
#include "report_forms/new_table/foundry_window.h"

namespace vh::foundry {

class FoundryTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      dialogs.push_back(r);
      if (answers.empty()) return std::nullopt;
      auto a = answers.front();
      answers.pop_front();
      return a;
    });
    // The editor takes the next queued row as if typed and chosen, then
    // Accept; with none queued it is cancelled.
    frmInput::setRunner([this](frmInput &d) {
      ++editorShown;
      editorOpenedWith.push_back(d.values());
      if (edits.empty()) {
        d.mnuCancel->trigger();
        return;
      }
      const FieldRow row = edits.front();
      edits.pop_front();
      d.txtFieldName->setText(row.name);
      for (int i = 0; i < d.lstFieldType->count(); ++i)
        if (d.lstFieldType->item(i)->text().trimmed() == row.type) d.lstFieldType->setCurrentRow(i);
      d.cboFieldLength->setCurrentIndex(d.cboFieldLength->findText(row.length));
      d.cboFieldDecimal->setCurrentIndex(d.cboFieldDecimal->findText(row.decimals));
      d.cmdProceed->click();
      if (!d.accepted) d.mnuCancel->trigger();
    });
    frmWarn::setRunner([this](frmWarn &d) {
      warnLabels.push_back(d.lblWarn->text());
      d.cmdNoSave->click();
    });
  }
  void TearDown() override {
    if (window && window->isVisible()) {
      frmWarn::setRunner([](frmWarn &d) { d.cmdNoSave->click(); });
      frmDoExit::setRunner([](frmDoExit &d) { d.cmdYes->click(); });
      window->close();
    }
    frmInput::setRunner(nullptr);
    frmWarn::setRunner(nullptr);
    frmDoExit::setRunner(nullptr);
    frmTreeHelp::setRunner(nullptr);
    setFileDialogHook(nullptr);
    window.reset();
    Host::install(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  // The program as main.cpp assembles it.
  frmFoundry &start() {
    window = std::make_unique<frmFoundry>();
    host = std::make_unique<Host>();
    host->setMainWindow(window.get());
    Host::install(host.get());
    window->startUp();
    window->show();
    return *window;
  }
  void run(const char *command) { window->action(QLatin1String(command))->trigger(); }
  // Edits a row through its double-click.
  void editRow(int row, const FieldRow &values) {
    edits.push_back(values);
    QTreeWidgetItem *item = window->ListView1->topLevelItem(row);
    window->ListView1->setCurrentItem(item);
    Q_EMIT window->ListView1->itemDoubleClicked(item, 0);
  }

  std::unique_ptr<frmFoundry> window;
  std::unique_ptr<Host> host;
  std::deque<std::optional<QString>> answers;
  QList<FileDialogRequest> dialogs;
  std::deque<FieldRow> edits;
  QList<FieldRow> editorOpenedWith;
  QStringList warnLabels;
  int editorShown = 0;
};

}  // namespace vh::foundry
