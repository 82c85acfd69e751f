#pragma once
// frmJpgQuality: the JPEG quality asked for before a picture is written as
// a JPEG (the file manager's previews and capture, the browser's capture).

#include <QDialog>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPushButton;

namespace vh {

// "10%" to "100%" in steps of ten in the frame "JPG quality"; the stored
// quality preselected (none for a value that is no entry, such as 85 from
// an edited settings file).
class frmJpgQuality : public QDialog, public ModalDriver<frmJpgQuality> {
 public:
  frmJpgQuality(int stored, QWidget *parent = nullptr);
  // The quality chosen, nothing when cancelled.
  static std::optional<int> choose(int stored, QWidget *parent = nullptr);

  QListWidget *lstQuality;
  QPushButton *cmdProceed;
  QPushButton *cmdCancel;
  // "&Procced", Enter or a double click: the selected quality; with none
  // selected the stored one when it is a quality (1 to 100), else the
  // user is asked to choose (a picture is never written at quality 0).
  void Proceed();
  std::optional<int> chosen() const { return chosen_; }

 private:
  int stored_;
  std::optional<int> chosen_;
};

}  // namespace vh
