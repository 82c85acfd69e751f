#pragma once
// frmTemplates: the user's list of text templates, from which one is
// opened as a new document or inserted into the active one (host values
// "ChosenTemplatePath", "TemplateInsertFlag" 1 insert / 0 open; the list
// file is "TemplateListPath").  frmCustomTemplate ("Enter template to be
// used"): the file-name patterns of the file dialog's "&Template" button
// ("TemplatePattern" in and out, DialogResult 1 proceed / -1 cancel).

#include <QDialog>
#include <QList>

#include "common/file_dialogs/templates.h"
#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QCheckBox;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh {

class frmTemplates : public QDialog, public ModalDriver<frmTemplates> {
 public:
  explicit frmTemplates(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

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
  // False when the list is still unsaved (cancelled or the write failed).
  bool SaveTemplateList();
  QAction *action(const QString &caption) const;

  QMenuBar *menuBar = nullptr;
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

 protected:
  void done(int result) override;

 private:
  void rebuild();
  QString path_;
  QStringList read_;
  bool written_ = false;
  bool readFailed_ = false;
  bool clearing_ = false;
};

}  // namespace vh
