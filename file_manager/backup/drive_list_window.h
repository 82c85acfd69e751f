#pragma once
// frmListDrivesWithNames: every drive with its label, type, size and free
// space, to choose a source drive (mode 1) or a target drive (mode 0) for
// the batch and backup windows, or only to see them (any other mode).

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "file_manager/core/shelver_settings.h"

class QPushButton;
class QTreeWidget;

namespace vh::shelver {

namespace drivelistline {
inline constexpr int Top = 452, Left = 453, Height = 454, Width = 455, FontName = 285, FontSize = 286;
}

class frmListDrivesWithNames : public QDialog, public ModalDriver<frmListDrivesWithNames> {
  Q_OBJECT
 public:
  frmListDrivesWithNames(ShelverSettings &settings, int mode, QWidget *parent = nullptr);
  // DriveListResult: the drive chosen ("D:"), "" when none was.
  static QString choose(ShelverSettings &settings, int mode, QWidget *parent = nullptr);
  // The caption of a mode.
  static QString captionOf(int mode);
  // One record per row, as "Copy to clip&board" puts them.
  QString clipboardText() const;

  QTreeWidget *ListView1;
  QPushButton *cmdOk, *cmdCancel, *cmdExplore, *cmdPutInClip;
  QString DriveListResult;

 protected:
  void done(int result) override;

 private:
  void Select();
  ShelverSettings &settings_;
};

}  // namespace vh::shelver
