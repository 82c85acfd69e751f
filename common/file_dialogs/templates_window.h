#pragma once
// frmTemplates: the user's list of text templates, from which one is
// opened as a new document or inserted into the active one (host values
// "ChosenTemplatePath", "TemplateInsertFlag" 1 insert / 0 open; the list
// file is "TemplateListPath").  frmCustomTemplate ("Enter template to be
// used"): the file-name patterns of the file dialog's "&Template" button
// ("TemplatePattern" in and out, DialogResult 1 proceed / -1 cancel).

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

#include "common/file_dialogs/templates.h"
#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QCheckBox;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh {

// The HTML editor's form of the window: a row of buttons in place of the
// menus ("&Load selected file", "&Insert file into current text", "&View
// selected file", "&Get template list", "C&opy text to list", "Get &file",
// "&Delete item", "&Save list", "&Cancel"), the description taken into the
// list by "C&opy text to list" (Enter in its box), Ctrl+Enter closing
// without a template, and the window centred at every opening.
struct TemplatesForm {
  bool buttons = false;
  // "&Get template list": the program's own choice of a list file; nothing
  // when the user chose none.  Without one the suite's file dialog asks.
  std::function<std::optional<QString>()> chooseList;

  // The file manager's form: a launcher of templates.  Its File menu has
  // "Au&to load file" (Ctrl+T, as Enter and Ctrl+Enter: the template
  // chosen) and "Se&lect program for file" (Ctrl+L: the template started
  // with a program of the open-with window, as one argument of its own);
  // its buttons are named (cmdInsertFile, cmdLoadFile, cmdView,
  // cmdFileOpen, cmdFileInfo, cmdAddFile, cmdFileSave, cmdExitProg,
  // cmdDelete, cmdDivider, cmdUp, cmdDown); templates are "*.tpl" files
  // ("Select text template"), lists "*.lst;*.txt;*.asc" ("Select list of
  // templates"); the menus take the user's menu font.
  bool fileManager = false;
  // Asks for a file (title, pattern, the path proposed, save mode): the
  // path, "" when given up.  Without it the suite's file dialog asks.
  std::function<QString(const QString &title, const QString &pattern, const QString &proposed, bool save)> pickFile;
  // "Vie&w selected file" on a template that exists (without it the
  // program's text window shows it).
  std::function<void(const QString &path)> viewFile;
  // Told each template that a program chosen in the open-with window was
  // started on.
  std::function<void(const QString &path)> openedWithProgram;
  // The colour of the window and its buttons (Windows colour value); -1
  // keeps the style's.
  qint64 buttonColour = -1;
  // The program's box for a list that could not be written (the window's
  // own when empty).
  std::function<void(const QString &path, const QString &error)> saveFailed;
};

class frmTemplates : public QDialog, public ModalDriver<frmTemplates> {
 public:
  explicit frmTemplates(QWidget *parent = nullptr) : frmTemplates(parent, TemplatesForm{}) {}
  frmTemplates(QWidget *parent, TemplatesForm form);
  static void showModal(QWidget *parent = nullptr) { showModal(parent, TemplatesForm{}); }
  static void showModal(QWidget *parent, TemplatesForm form);

  void ReadTemplateList();
  void CloseTemplateList(int mode);
  void Choose(int insert);
  void AddFile();
  void DeleteEntry();
  void MoveEntry(int step);
  void AddDivider();
  void ViewFile();
  void FileInfo();
  void OpenTemplateList();
  // "Se&lect program for file": the open-with window on the selected
  // template (nothing on the divider).
  void OpenWithProgram();
  // False when the list is still unsaved (cancelled or the write failed).
  bool SaveTemplateList();
  QAction *action(const QString &caption) const;

  // The description box's text as the selected entry's description.
  void CopyTextToList();

  QMenuBar *menuBar = nullptr;
  // The button form's (null in the menu form).
  QPushButton *cmdOk = nullptr, *cmdInsert = nullptr, *cmdViewFile = nullptr, *cmdGetTemplate = nullptr,
              *cmdCopyAlteredText = nullptr, *cmdGetFile = nullptr, *cmdDeleteItem = nullptr, *cmdSaveList = nullptr,
              *cmdCancel = nullptr;
  QLineEdit *txtDescription = nullptr;
  QListWidget *lstDescription = nullptr, *lstFiles = nullptr;
  QList<TemplateEntry> entries;
  int ListAltered = 0;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void fillLists(int select);
  void showCaption();
  QString resolvedPath(int row);
  bool askSaveAltered();
  void buildMenus();
  void buildButtons();
  std::optional<QString> pick(const QString &title, const QString &pattern, const QString &proposed, bool save);
  // "&Add file to list" and "&Save template list": the tree file picker
  // (the program's own picker where it gives one).
  std::optional<QString> pickWithTree(const QString &title, const QString &pattern, const QString &proposed, bool save);
  TemplatesForm form_;
  bool filling_ = false;
  bool closing_ = false;
};

// The file manager's template rebuilt from its seven file groups (HTML,
// PDF, text, Office, images, audio, video, in that order): each group's
// text is cut out where it stands, and a ticked group is put back at the
// end unless one of its single patterns is left; "*.*" counts as empty and
// an empty result is "*.*".
QString rebuildCustomTemplate(const QString &box, const QList<bool> &ticked);

class frmCustomTemplate : public QDialog, public ModalDriver<frmCustomTemplate> {
 public:
  // listPath: the program's pattern list.
  explicit frmCustomTemplate(const QString &listPath, QWidget *parent = nullptr);
  // The pattern chosen, nullopt when cancelled.
  static std::optional<QString> ask(const QString &listPath, const QString &pattern, QWidget *parent = nullptr);

  QListWidget *lstTemplates = nullptr;
  QLineEdit *txtCustomTemplate = nullptr;
  QPushButton *cmdGetTemplate = nullptr, *cmdStoreTemplate = nullptr, *cmdDelete = nullptr, *cmdPorceed = nullptr,
              *cmdCancel = nullptr;
  // The file manager's form (host value "CustomTemplateGroups" 1): the
  // seven group boxes, kept by the settings roles "CustomTemplate.Group0"
  // to "CustomTemplate.Group6", rebuilding the box while the setting
  // "CustomTemplate.Rebuild" is 1; "C&lear" and the menu bar.
  QList<QCheckBox *> groupBoxes;
  QPushButton *cmdClear = nullptr;
  void Proceed();
  void Cancel();
  void Clear();
  // The selected line into the box (a double click or Enter in the list);
  // the selected line removed after the question (Delete in the list).
  void TakeTemplate();
  void DeleteTemplate();

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void rebuild();
  // The caption names the list and counts its lines as they now stand.
  void showItemCount();
  QString path_;
  QStringList read_;
  bool written_ = false;
  bool readFailed_ = false;
  bool clearing_ = false;
};

}  // namespace vh
