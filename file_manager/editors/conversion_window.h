#pragma once
// frmConvert ("File conversion from input to output format"): the files
// selected in the main window converted by the chosen conversion, each
// output beside its input; frmConversionType, the confirmation before a
// run.  The run itself is runConversion (file_conversion.h).

#include <QDialog>
#include <QList>
#include <QStringList>

#include "common/platform/system/modal_driver.h"
#include "file_manager/editors/file_conversion.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vh::shelver {

class ShelverSettings;

// The settings lines of the conversion.
namespace conversionline {
inline constexpr int RemoveLineEnds = 504, PageMarkers = 505, WordIsDocx = 824, Top = 825, Left = 826, Width = 827,
                     Height = 828, LastCode = 830;
}

class frmConversionType : public QDialog, public ModalDriver<frmConversionType> {
  Q_OBJECT
 public:
  frmConversionType(ShelverSettings &settings, int count, QWidget *parent = nullptr);
  // 1 Proceed, 0 Cancel.
  static int ask(ShelverSettings &settings, int count, QWidget *parent = nullptr);
  QLabel *lblCount = nullptr;
  QCheckBox *chkRemoveLineEnds = nullptr, *chkPageMarkers = nullptr;
  QPushButton *cmdProceed = nullptr, *cmdCancel = nullptr;
  int answer = 0;
};

class frmConvert : public QDialog, public ModalDriver<frmConvert> {
  Q_OBJECT
 public:
  frmConvert(ShelverSettings &settings, const QStringList &files, QWidget *parent = nullptr);
  ~frmConvert() override;
  static void showModal(ShelverSettings &settings, const QStringList &files, QWidget *parent = nullptr);

  // "&Proceed": asks, then converts; the end says how many were written.
  void Proceed();
  // "&Stop (Escape)": the run ends before the next file.
  void RequestStop() { stopRequested_ = true; }
  bool running() const { return running_; }
  int chosenCode() const;

  QList<QRadioButton *> options;  // by conversion code
  QCheckBox *chkWordFilesAreDOCX = nullptr;
  QPushButton *cmdGo = nullptr, *cmdStop = nullptr, *cmdExit = nullptr;
  QLabel *lblFilesToConvert = nullptr, *lblCurrentFileNumber = nullptr, *lblCurrentFile = nullptr;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void reject() override;

 private:
  void keepPlace();
  ShelverSettings &settings_;
  QStringList files_;
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace vh::shelver
