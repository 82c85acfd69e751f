#pragma once
// frmTextProperties: the document properties of the active text (title,
// subject, author, keywords, with its dates beside them), which the saves
// of RTF, HTML, DOC and DOCX write into the file.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vh::scribe {

class frmTextProperties : public QDialog, public ModalDriver<frmTextProperties> {
 public:
  explicit frmTextProperties(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QCheckBox *chkAutoUseYourName, *chkAutoUseFileName;
  QLineEdit *txtYourUserName, *Text_Title, *Text_Subject, *Text_Author, *Text_Keywords, *Text_CreationDate, *Text_ModDate;
  QPushButton *cmdLanguage, *cmdSave, *cmdCancel;

  void Save();

 private:
  QString fileName_;
};

}  // namespace vh::scribe
