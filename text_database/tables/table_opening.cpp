#include "text_database/tables/table_opening.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/viewer_dialogs/recent_files.h"
#include "text_database/frame/cabinet_frame.h"
#include "text_database/frame/cabinet_messages.h"
#include "text_database/lister/cabinet_lister.h"
#include "text_database/tables/table_window.h"

namespace vh::cabinet {

namespace {

QString fileNameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

}  // namespace

void installTableWiring(CabinetFrame &frame) {
  frame.openTextDatabases = [&frame](const QString &path, int newWindow) {
    OpenTextDatabases(frame, path, newWindow);
  };
  frame.closeUntouchedUntitledTable = [&frame] { CloseUntouchedUntitledTable(frame); };
  frame.saveRecentTablesList = [&frame] { return SaveRecentTablesList(frame); };
  frame.newTableWindow = [&frame]() -> QWidget * {
    TableWindow *t = CreateTableWindow(frame);
    if (t) frame.RefreshCommands();
    return t;
  };
}

TableWindow *activeTable(const CabinetFrame &frame) { return qobject_cast<TableWindow *>(frame.activeTableWindow()); }

QString ChooseTableFile(CabinetFrame &frame, const QString &title, bool saveMode, const QString &currentFile,
                        QStringList *chosen, const QString &pattern,
                        std::function<QString(const QString &)> saveNameRule, bool proposedFolderStarts) {
  Host &h = Host::current();
  SetListerPattern(pattern);
  h.setValue(QStringLiteral("PickerCaption"), title);
  h.setValue(QStringLiteral("PickerMode"), saveMode ? 1 : 0);
  // A save proposes the table's file; an open leaves the last proposal.
  if (saveMode) h.setValue(QStringLiteral("ProposedFileName"), currentFile);
  h.setValue(QStringLiteral("ChosenPath"), QString());
  h.DialogResult = 0;
  ShowCabinetLister(&frame, std::move(saveNameRule), proposedFolderStarts);
  h.setValue(QStringLiteral("PickerMode"), 0);
  // Nothing chosen, or a file handed to its own program: nothing to open.
  if (h.DialogResult != 1) return QString();
  const QString path = h.value(QStringLiteral("ChosenPath")).toString();
  if (chosen) *chosen = h.value(QStringLiteral("ChosenPaths")).toStringList();
  return path;
}

void OpenTextDatabases(CabinetFrame &frame, const QString &path, int newWindow) {
  QStringList names{path};
  if (path.isEmpty()) {
    QStringList chosen;
    const QString picked = ChooseTableFile(frame, QStringLiteral("Select a text database to edit"), false, QString(), &chosen);
    if (picked.isEmpty()) return;
    if (chosen.size() < 2) {
      names = {picked};
    } else {
      const int answer = msgBox(QStringLiteral("Load  >   ") + QString::number(chosen.size()) +
                                    QStringLiteral("   <  text databases?"),
                                mb::YesNo | mb::Question);
      if (answer != mb::Yes) return;
      names = chosen;
    }
  }

  for (QString name : std::as_const(names)) {
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
      name = name.mid(1, name.size() - 2);
    for (const DocumentSlot &s : std::as_const(frame.state.DocumentSlots)) {
      // The same file under another spelling of its path (a link, "..")
      // counts too: two tabs on one file would save over each other.  A
      // new table's proposed name is no file of its own.
      const auto *open = qobject_cast<const TableWindow *>(s.window.data());
      if (s.Free == 0 && !s.FilePath.trimmed().isEmpty() &&
          (s.FilePath == name ||
           (open && QFileInfo(name).isFile() && WritesOverLoadedFile(name, open->TableFilePath())))) {
        msgBox(QStringLiteral("The following file has already been loaded: \r\n\r\n") + name +
                   QStringLiteral("\t\r\n"),
               mb::OkOnly | mb::Critical);
        frame.ShowLoadedTables();
        return;
      }
    }
    TableWindow *window = newWindow == 1 ? NewTableWindow(frame) : activeTable(frame);
    if (!window) continue;
    bool loaded = true;
    if (name.endsWith(QLatin1String(".tbx"), Qt::CaseInsensitive)) {
      window->TxtDbFile = name;
      loaded = window->ReadTableData();
    }
    if (DocumentSlot *slot = window->Slot() >= 1 && window->Slot() <= frame.state.DocumentSlots.size()
                                 ? &frame.state.DocumentSlots[window->Slot() - 1]
                                 : nullptr) {
      slot->FilePath = name;
      slot->FileName = fileNameOf(name);
      window->setWindowTitle(frame.settings.number(line::PathInCaption) == 1 ? slot->FilePath : slot->FileName);
    }
    // A table that could not be read is not offered again from the list.
    if (loaded) AddToRecentTables(name, 0);
  }
  if (names.size() >= 2) frame.ShowLoadedTables();
}

TableWindow *NewTableWindow(CabinetFrame &frame, int) { return CreateTableWindow(frame); }

TableWindow *CreateTableWindow(CabinetFrame &frame) {
  const int s = TakeFreeTableSlot(frame);
  if (s == 0) return nullptr;
  auto *window = new TableWindow(frame, s);
  const QString caption = QStringLiteral("Untitled_") + QString::number(s) + QStringLiteral(".tbx");
  window->setWindowTitle(caption);
  DocumentSlot &slot = frame.state.DocumentSlots[s - 1];
  slot.FilePath = caption;
  slot.FileName = caption;
  slot.window = window;
  frame.addTableWindow(window);
  frame.state.CurrentTableSlot = s;
  return window;
}

int TakeFreeTableSlot(CabinetFrame &frame) {
  QList<DocumentSlot> &slots = frame.state.DocumentSlots;
  for (int i = 0; i < slots.size(); ++i) {
    if (slots[i].Free != 0) {
      slots[i].Free = 0;
      slots[i].Reserved = 0;
      return i + 1;
    }
  }
  slots.push_back(DocumentSlot{});
  return int(slots.size());
}

void CloseUntouchedUntitledTable(CabinetFrame &frame) {
  const QList<DocumentSlot> &slots = frame.state.DocumentSlots;
  if (slots.size() != 1 || slots[0].Free != 0 || slots[0].Altered != 0 || !slots[0].window) return;
  QWidget *window = slots[0].window;
  if (!window->windowTitle().startsWith(QLatin1String("Untitled"))) return;
  frame.activateTableWindow(window);
  window->setFocus();
  if (auto *t = qobject_cast<TableWindow *>(window)) t->mnuFile_Exit_Clack();
}

void AddToRecentTables(const QString &path, qint64 position) {
  QStringList table = recentFileTable();
  addRecentTableEntry(table, path, position);
  setRecentFileTable(table);
}

bool SaveRecentTablesList(CabinetFrame &frame) {
  const QStringList table = recentFileTable();
  QStringList lines;
  for (int slot = kRecentFirstSlot; slot <= kRecentLastSlot && slot < table.size(); ++slot)
    if (!table[slot].isEmpty()) lines.append(table[slot]);
  const QString path =
      RecentFilesListPath().isEmpty() ? cabinetFile(QStringLiteral("VH_Cabinet.rec")) : RecentFilesListPath();
  QString error;
  if (writeListFile(path, lines, &error)) return true;
  ShowSaveFailure(path, error);
  return false;
}

}  // namespace vh::cabinet
