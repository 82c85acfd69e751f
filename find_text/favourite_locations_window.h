#pragma once
// frmFavouriteLocations: VH_Seeker's ten favourite folders, kept in the
// settings lines 128 to 137.  A row is edited in place, set from a file
// picked in the tree file picker, or chosen: the window then closes and
// hands the folder to the main window.

#include <QDialog>
#include <QString>
#include <array>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace vh::seeker {

class SeekerSettings;

inline constexpr int kFavouriteRows = 10;

// A kept location as a folder of this system: a Windows-form path goes
// through the drive table ("X:\..." and "L:\Drive_X\..."); a path that
// names no folder, in either its own form or the other drive-folder form,
// comes back as tried ("" for a blank row).
QString favouriteFolder(const QString &location);

class frmFavouriteLocations : public QDialog, public ModalDriver<frmFavouriteLocations> {
  Q_OBJECT
 public:
  frmFavouriteLocations(SeekerSettings &settings, QWidget *parent);
  // The location chosen, "" when none was.
  static QString choose(SeekerSettings &settings, QWidget *parent);

  std::array<QLineEdit *, kFavouriteRows> txtProg{};
  std::array<QToolButton *, kFavouriteRows> imgLoad{}, imgSet{};
  QPushButton *cmdExit = nullptr;

  // Row n from 0.
  void GoToLocation(int n);
  void PickLocation(int n);
  QString chosen() const { return chosen_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  SeekerSettings &settings_;
  QString chosen_;
};

}  // namespace vh::seeker
