#pragma once
// frmTextProperties, " Document properties ": a text's title, subject,
// author and keywords with its creation and modification dates, and the
// "Auto use your name" and "Auto use file name" options.  The caller hands
// the properties in and says what "&Save" does with them; without a save
// the window only shows them.

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vh {

struct DocumentProperties {
  QString title, subject, author, keywords;
  QDateTime created, modified;
};

struct DocumentPropertiesForm {
  // The name "Auto use file name" puts in the title.
  QString fileName;
  DocumentProperties properties;
  QString yourName;
  bool autoYourName = false, autoFileName = false;
  // "&Language"; none hides the button.
  std::function<void()> language;
  // "&Save": true when the properties are kept (the window closes); none
  // leaves the window to show them.
  std::function<bool(const DocumentPropertiesForm &)> save;
  // Said under the fields when there is no save.
  QString note;
};

// A file's properties as the text control reads them; false, with the
// reason, when the file cannot be read.  `writable` tells whether the file
// would be written back exactly as it was read, so that saving changes
// nothing but its properties.
struct FileProperties {
  DocumentProperties properties;
  bool writable = false;
};
bool readFileProperties(const QString &path, FileProperties &out, QString &error);
// Writes the properties into the file whole; false (with the reason) when
// the file cannot be read back as it is or the write fails.
bool writeFileProperties(const QString &path, const DocumentProperties &properties, QString &error);

class frmTextProperties : public QDialog, public ModalDriver<frmTextProperties> {
 public:
  explicit frmTextProperties(DocumentPropertiesForm form, QWidget *parent = nullptr);
  static void showModal(DocumentPropertiesForm form, QWidget *parent = nullptr);

  QCheckBox *chkAutoUseYourName, *chkAutoUseFileName;
  QLineEdit *txtYourUserName, *Text_Title, *Text_Subject, *Text_Author, *Text_Keywords, *Text_CreationDate, *Text_ModDate;
  QPushButton *cmdLanguage, *cmdSave, *cmdCancel;

  void Save();
  // The fields and options as they stand.
  DocumentPropertiesForm current() const;

 private:
  DocumentPropertiesForm form_;
};

}  // namespace vh
