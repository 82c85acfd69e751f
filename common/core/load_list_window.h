#pragma once
// frmLoadList, "Following asterisks mean text has been altered": the files
// a multi-document program has open, as a small tree under " Open files",
// each line with the file's size and date on disk.  From it the user
// switches to a file, copies the list, opens the file's folder, and (in
// the database editor) opens another table or closes the chosen one.
//
// The caller sets the host value "ChosenDocumentSlot" to -1 and DialogResult
// to 0, shows the window and reads both afterwards: the slot to switch to,
// and DialogResult 888 (open another file) or 999 (close the chosen one)
// when the host offers those buttons (host value "LoadList.OpenAndClose" 1).
// A host that starts new texts from here (host value "LoadList.NewText" 1)
// gets the slot -2 for its "&New text" button.
// With the host value "LoadList.Tabs" 1 it is the web browser's list of
// open tabs, "Currently loaded tabs": each entry's path is the tab's
// caption, shown whole, and no preview, long form or small explorer.
// With the host value "LoadList.Plain" 1 the list has no preview, small
// explorer or centring button, and "E&xplorer" opens the current folder.
// With the host value "LoadList.Tables" 1 it is the table program's list:
// no preview or small explorer, and "E&xplorer" opens the current folder.
// Settings by role: "LoadList.Height", ".Width", ".Top", ".Left" (twips)
// and "LoadList.Long" (1: whole paths).

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <optional>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/dialog_closing.h"

class QLabel;
class QPushButton;
class QSplitter;
class QTextDocument;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {

struct LoadListEntry {
  LoadListEntry() = default;
  LoadListEntry(int slot_, QString path_, bool altered_ = false, std::optional<QString> filePath_ = std::nullopt)
      : slot(slot_), path(std::move(path_)), altered(altered_), filePath(std::move(filePath_)) {}
  int slot = 0;
  QString path;
  bool altered = false;
  // The file whose size and date the entry shows, where the path shown is
  // not the whole path (a caption of the name alone); "" for none at all
  // (a table never saved); unset: `path`.
  std::optional<QString> filePath;
  // Where a program's list differs from the shared form: its place in the
  // list, shown as "[n]  " in front (0: none); the mark of a changed file;
  // and whether an entry whose file is not on disk still shows the empty
  // bracket.
  int number = 0;
  QString marker = QStringLiteral("  * * * ");
  bool bracketWithoutFile = true;
};

// The size and date of a file: "  [ disk size: 1,234; modified: dd.mm.yyyy, hh:mm ]",
// both empty where no file (a folder is none) stands at the path.
QString loadListInfoText(const QString &path);
QString loadListLongLine(const LoadListEntry &entry);
QString loadListShortLine(const LoadListEntry &entry);

// What the preview pane shows of a slot (rich text or plain); the host sets
// it, and without one the pane stays empty.
using LoadListPreview = std::function<QString(int slot)>;
// What the preview shows of a text: its first 8,194 characters with their
// formatting, as HTML; the text's own selection is not touched.
QString loadListPreviewOf(const QTextDocument &text);
void setLoadListPreview(LoadListPreview preview);

// What "Directory &lister" does with the selected file's folder (the
// current folder when the root is selected); without one the button shows
// the not-available message.

class frmLoadList : public QDialog, public ModalDriver<frmLoadList> {
 public:
  frmLoadList(const QList<LoadListEntry> &entries, int activeSlot, QWidget *parent = nullptr);
  static void showModal(const QList<LoadListEntry> &entries, int activeSlot, QWidget *parent = nullptr);

  QTreeWidget *FileTree;
  QTextEdit *RichTextBox1;
  QSplitter *splitV;  // tree | preview; its place is kept as "LoadList.Splitter"
  QLabel *Label1;
  QPushButton *cmdExit, *cmdToClip, *cmdToggleForm, *cmdExplorer, *cmdFileScanner, *cmdDirLister, *cmdSwitch,
      *cmdCentreOnScreen;
  QPushButton *cmdOpen = nullptr, *cmdCloseText = nullptr, *cmdNewText = nullptr;

  void SwitchToSelected();
  void ListToClipboard();
  void ToggleLongShort();
  QString selectedFolder() const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  void showEvent(QShowEvent *event) override;

 private:
  void preview(QTreeWidgetItem *item);
  int selectedSlot() const;
  QList<LoadListEntry> entries_;
  DialogClosing closing_{this, [this] { return keepPlace(); }};
  bool keepPlace();
  bool tabsForm_ = false;
  bool plainForm_ = false;
  bool tablesForm_ = false;
};

}  // namespace vh
