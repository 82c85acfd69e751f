#pragma once
// frmProgramLocations: where the five office programs lie (settings by
// role "OfficeWordProcessor", "OfficeSpreadsheet", "OfficePresentation",
// "OfficePublisher", "OfficeDatabase").  Each locate button picks one
// program; "&All have same location as Word" gives the other four the
// Word program's folder; every change is kept at once.  A program adds a
// frame of its own options below.

#include <QDialog>
#include <array>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QPushButton;

namespace vh {

class frmProgramLocations : public QDialog, public ModalDriver<frmProgramLocations> {
 public:
  struct Options {
    // The program's frame under the office programs.
    std::function<QWidget *(frmProgramLocations &)> lowerFrame;
    std::function<void(frmProgramLocations &)> decorate;
  };
  explicit frmProgramLocations(Options options = {}, QWidget *parent = nullptr);
  static void showModal(Options options = {}, QWidget *parent = nullptr);

  // Word, Excel, PowerPoint, Publisher, Access.
  std::array<QLineEdit *, 5> prgText{};
  std::array<QPushButton *, 5> locate{};
  QPushButton *cmdSameForAll, *cmdClose;
  QWidget *Frame1 = nullptr;

  void Locate(int kind);
  void SameForAll();
};

// The roles of the five programs, Word first.
const std::array<QString, 5> &officeProgramRoles();
// The four other paths for a Word program: its folder followed by the
// office program, which serves every kind.
QStringList sameLocationAsWord(const QString &wordPath);

}  // namespace vh
