#include "file_manager/main_window/tool_window_commands.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QLineEdit>

#include "common/platform/system/message_box.h"
#include "file_manager/main_window/append_data_window.h"
#include "file_manager/main_window/file_list_windows.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/main_window/windows_options_window.h"
#include "file_manager/main_window/word_count_window.h"

namespace vh::shelver {

namespace {

// A Ctrl+click on a file of the main list adds its name to the open
// collector.
class CollectorClicks : public QObject {
 public:
  CollectorClicks(frmFileManager &main) : QObject(&main), main_(main) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    frmCollectFileNames *collector = frmCollectFileNames::current();
    if (!collector || mouse->button() != Qt::LeftButton || mouse->modifiers() != Qt::ControlModifier) return false;
    const QModelIndex at = main_.dirListView->indexAt(mouse->position().toPoint());
    if (!at.isValid()) return false;
    Q_UNUSED(watched);
    collector->AddName(main_.listModel->row(at.row()).name);
    return false;
  }

 private:
  frmFileManager &main_;
};

}  // namespace

void installToolWindowCommands(frmFileManager &main) {
  CommandTable &c = main.commands;
  c.provide(QStringLiteral("Append clipboard data to file"), [&main] {
    if (main.warnTreeOnly()) return;
    const QModelIndex current = main.dirListView->currentIndex();
    const bool selected = current.isValid() && main.dirListView->selectionModel()->isRowSelected(current.row(), {});
    main.ops.FileOpName = selected ? main.listModel->row(current.row()).name : QString();
    frmAppendData::showModal(main);
  });
  c.provide(QStringLiteral("&Word count on files    ( Alt-F2 )"), [&main] {
    frmWordsLines::showModal(main);
    main.NoteFolderVisited(main.txtFullPath->text());
  });
  c.provide(QStringLiteral("Copy file list to &buffer"), [&main] {
    if (!main.warnTreeOnly()) frmCopyFileList::showModal(main);
  });
  c.provide(QStringLiteral("Collect file names from &folders"), [&main] {
    if (!main.warnTreeOnly()) frmCollectFileNames::showBeside(main);
  });
  c.provide(QStringLiteral("&Windows/Program options"), [&main] { frmWindowsOptions::showModal(main); });
  // Beside the main window from its own menu and button; modally over a
  // window that runs modally (the settings dialog's entry).
  c.provide(QString::fromLatin1(kLoadPrograms), [&main] {
    QWidget *modal = QApplication::activeModalWidget();
    frmProgramGroups::showFrom(main, modal ? modal : &main);
  });
  c.provide(QString::fromLatin1(kUserFolders), [&main] { frmUserFolders::showModal(main); });
  main.dirListView->viewport()->installEventFilter(new CollectorClicks(main));
}

}  // namespace vh::shelver
