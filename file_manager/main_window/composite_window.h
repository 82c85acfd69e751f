#pragma once
// Composite files of the main window: "Build co&mposite file" joins the
// selected files through frmJoinFiles "Create composite file"; "&Deconstruct
// composite file" splits the selected composite into the files its header
// lines name, each part from its header line to the next one.

#include <QDialog>
#include <QStringList>

#include "common/core/composite_format.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::shelver {

class ShelverSettings;

// The format a source file is read in, by its upper-cased ending.
int compositeSourceFormat(const QString &name);
// The extension of the output, by the first selected file.
QString compositeDefaultExtension(const QString &firstName);

// A split's outcome, for the closing box.
QString compositeSplitReport(const CompositeSplit &split, const QString &composite);

class frmJoinFiles : public QDialog, public ModalDriver<frmJoinFiles> {
 public:
  frmJoinFiles(ShelverSettings &settings, const QString &folder, const QStringList &selected, const QString &extension,
               QWidget *parent = nullptr);
  static void showModal(ShelverSettings &settings, const QString &folder, const QStringList &selected,
                        const QString &extension, QWidget *parent = nullptr);

  void cmdJoin_Click();

  QLabel *Label1 = nullptr, *lblFileName = nullptr, *lblRunningCount = nullptr;
  QLineEdit *txtJoinedFile = nullptr;
  QCheckBox *chkAddFileInfo = nullptr;
  QPushButton *cmdJoin = nullptr, *cmdExit = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  ShelverSettings &settings_;
  QString folder_;
  QStringList selected_;
};

}  // namespace vh::shelver
