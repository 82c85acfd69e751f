#pragma once
// frmAutoLoadListFiles (Ctrl+Alt+Backspace in the file list): the selected
// list file handed to the word processor or the text tool, each started
// with "/A-" and the list's path so that it loads every file the list names.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vh::shelver {

class ShelverSettings;

// "/A-" + folder (with its separator) + name, with no blank between.
QString autoLoadArgument(const QString &folder, const QString &name);

class frmAutoLoadListFiles : public QDialog, public ModalDriver<frmAutoLoadListFiles> {
  Q_OBJECT
 public:
  frmAutoLoadListFiles(ShelverSettings &settings, const QString &folder, const QString &fileName, QWidget *parent = nullptr);
  static void showModal(ShelverSettings &settings, const QString &folder, const QString &fileName, QWidget *parent = nullptr);
  QRadioButton *Option1[2];
  QGroupBox *Frame2;
  QLabel *lblAutoLoadFileName, *lblAutoLoadFilePath;
  QPushButton *cmdPorceed, *cmdCancel;
  QString AutoLoadFolder, AutoLoadFileName;
  void Proceed();

 private:
  ShelverSettings &settings_;
};

}  // namespace vh::shelver
