#pragma once
// Tests only: a VH_Vault frame in a temporary program folder with its host
// installed, the sample table copied in, and every modal window answered.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <functional>
#include <memory>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/load_list_window.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/widgets/grid.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/database_windows/table_source.h"
#include "common/database_windows/record_dialogs.h"
#include "common/database_windows/cell_size_dialog.h"
#include "common/database_windows/record_form.h"
#include "common/database_windows/select_window.h"
#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/record_storage.h"
#include "database_editor/delimited_text.h"
#include "database_editor/locate_replace.h"
#include "database_editor/sort_delete_window.h"
#include "database_editor/table_window.h"
#include "database_editor/vault_files.h"
#include "database_editor/vault_frame.h"
#include "database_editor/vault_host.h"

namespace vh::vault::test {

// A settings file of 124 lines, the given ones set.
inline QByteArray settingsFile(const QHash<int, QByteArray> &set) {
  QByteArray out;
  for (int n = 1; n <= 124; ++n) out += set.value(n) + "\r\n";
  return out;
}

class VaultTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    copyFolder(QStringLiteral(VH_SOURCE_DIR "/sample"), QStringLiteral("Sample"));
    writeFile("VH_Vault.ini", settingsFile({}));
    frame = std::make_unique<VaultFrame>();
    host = std::make_unique<VaultHost>(*frame);
    Host::install(host.get());
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      dialogs.push_back(r);
      if (answers.empty()) return std::nullopt;
      auto a = answers.front();
      answers.pop_front();
      return a;
    });
    frmDoExit::setRunner([this](frmDoExit &box) {
      ++exitQuestions;
      (exitAnswer ? box.cmdYes : box.cmdNo)->click();
    });
    setOwnFileDialogRunner([] { ADD_FAILURE() << "the own file dialog opened"; });
    // A window a test did not expect fails it rather than waiting.
    frmRowBuffer::setRunner([](frmRowBuffer &) { ADD_FAILURE() << "the row buffer opened"; });
    frmCardEdit::setRunner([](frmCardEdit &) { ADD_FAILURE() << "the card opened"; });
    frmSortDel::setRunner([](frmSortDel &) { ADD_FAILURE() << "the sort window opened"; });
    frmDelimDb::setRunner([](frmDelimDb &) { ADD_FAILURE() << "the delimiter window opened"; });
    frmGlobalReplace::setRunner([](frmGlobalReplace &) { ADD_FAILURE() << "the replace window opened"; });
    frmSelect::setRunner([](frmSelect &) { ADD_FAILURE() << "the selection list opened"; });
    frmFullScreen::setRunner([](frmFullScreen &) { ADD_FAILURE() << "the full-screen view opened"; });
    frmResize::setRunner([](frmResize &) { ADD_FAILURE() << "the cell size window opened"; });
    frmLoadList::setRunner([this](frmLoadList &w) {
      ++loadLists;
      if (loadListAction) loadListAction(w);
    });
  }
  void TearDown() override {
    frmLoadList::setRunner(nullptr);
    frmDoExit::setRunner(nullptr);
    frmRowBuffer::setRunner(nullptr);
    frmCardEdit::setRunner(nullptr);
    frmSortDel::setRunner(nullptr);
    frmDelimDb::setRunner(nullptr);
    frmGlobalReplace::setRunner(nullptr);
    frmSelect::setRunner(nullptr);
    frmFullScreen::setRunner(nullptr);
    frmResize::setRunner(nullptr);
    setOwnFileDialogRunner(nullptr);
    setFileDialogHook(nullptr);
    frame->ClosingWithoutQuestion = true;
    frame->close();
    frame.reset();
    Host::install(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  // Starts with the settings written so far.
  void start(const QStringList &arguments = {}) { frame->startUp(arguments); }
  // Starts with these lines in the settings file.
  void startWith(const QHash<int, QByteArray> &lines, const QStringList &arguments = {}) {
    writeFile("VH_Vault.ini", settingsFile(lines));
    frame->startUp(arguments);
  }
  QString sample(const QString &name = QStringLiteral("Birds.dbf")) const { return path("Sample/" + name); }
  // Tables open as on a read-only medium: the system refuses them for
  // writing, whoever runs the test.  nullptr puts the usual opener back.
  static void openTablesAsOnAReadOnlyMedium() {
    TableWindow::setTableOpener([](const QString &path, dbase::Table::Mode mode, dbase::Problem *problem) {
      if (mode == dbase::Table::Mode::Exclusive) {
        if (problem) *problem = dbase::Problem{dbase::Error::NoAccess, QStringLiteral("Read-only file system")};
        return std::unique_ptr<dbase::Table>();
      }
      return dbase::Table::open(path, mode, problem);
    });
  }
  // A copy of the sample under another name, with its memo file.
  QString copyOfSample(const QString &base) {
    QFile::copy(sample("Birds.dbf"), path("Sample/" + base + ".dbf"));
    QFile::copy(sample("Birds.dbt"), path("Sample/" + base + ".dbt"));
    return path("Sample/" + base + ".dbf");
  }
  TableWindow *active() const { return frame->activeTable(); }
  int openWindows() const { return int(frame->mdiArea->subWindowList().size()); }
  bool trigger(const QString &name) { return frame->runCommand(name); }
  void edit(TableWindow *t, int row, int col, const QString &text) {
    QAbstractItemModel *m = t->grdDataGrid->view()->model();
    m->setData(m->index(row, col), text, Qt::EditRole);
  }
  void moveTo(TableWindow *t, int row, int col) {
    QTableView *v = t->grdDataGrid->view();
    v->selectionModel()->setCurrentIndex(v->model()->index(row, col), QItemSelectionModel::ClearAndSelect);
  }
  QStringList messageTexts() const {
    QStringList l;
    for (const MessageRequest &m : prompts().messages) l << m.text;
    return l;
  }

  std::unique_ptr<VaultFrame> frame;
  std::unique_ptr<VaultHost> host;
  std::deque<std::optional<QString>> answers;
  QList<FileDialogRequest> dialogs;
  bool exitAnswer = true;
  int exitQuestions = 0;
  int loadLists = 0;
  std::function<void(frmLoadList &)> loadListAction;
};

// The copy commands' windows (the storage, the output chooser) fail a
// test that does not answer them, and every test starts with an empty
// storage and no output name.
class VaultCopyTest : public VaultTest {
 protected:
  void SetUp() override {
    VaultTest::SetUp();
    recordStorage() = RecordStorage();
    exportChoices().OutputDbName.clear();
    frmLimbo::setRunner([](frmLimbo &) { ADD_FAILURE() << "the storage opened"; });
    frmChooseDbOutput::setRunner([](frmChooseDbOutput &) { ADD_FAILURE() << "the output chooser opened"; });
  }
  void TearDown() override {
    frmLimbo::setRunner(nullptr);
    frmChooseDbOutput::setRunner(nullptr);
    // Records a test moved into the storage would be asked about at the
    // closing exit.
    recordStorage() = RecordStorage();
    VaultTest::TearDown();
  }
};

}  // namespace vh::vault::test
