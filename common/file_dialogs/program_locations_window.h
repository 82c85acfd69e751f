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

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {

class frmProgramLocations : public QDialog, public ModalDriver<frmProgramLocations> {
 public:
  struct Options {
    // The form the suite's programs carry ("Locations of MS Office
    // programs"): whether the Word program is on disk, the button that
    // moves it between the two program-files folders, the four locate
    // buttons through the suite's tree picker (the Access path follows
    // Word's only).  Otherwise the launcher's form.
    bool suiteForm = false;
    // A caption in place of the form's own (empty: the form's).
    QString caption;
    // The program's frame under the office programs.
    std::function<QWidget *(frmProgramLocations &)> lowerFrame;
    std::function<void(frmProgramLocations &)> decorate;
  };
  explicit frmProgramLocations(Options options, QWidget *parent = nullptr);
  static void showModal(Options options, QWidget *parent = nullptr);

  // Word, Excel, PowerPoint, Publisher, Access.
  std::array<QLineEdit *, 5> prgText{};
  std::array<QPushButton *, 5> locate{};
  QPushButton *cmdSameForAll, *cmdClose;
  QPushButton *cmdPlus86 = nullptr;  // the suite's form only
  QLabel *lblFileExsts = nullptr;
  QWidget *Frame1 = nullptr;

  void Locate(int kind);
  void SameForAll();
  // "&Add/Remove "(86)"": the Word path moved between "Program Files" and
  // "Program Files (x86)".
  void Plus86();
  void ShowWordExists();

 private:
  bool suiteForm_ = false;
};

// The roles of the five programs, Word first.
const std::array<QString, 5> &officeProgramRoles();
// The four other paths for a Word program: its folder followed by the
// office program, which serves every kind.
QStringList sameLocationAsWord(const QString &wordPath);
// The first " (x86)" of a path taken out, or put in after its first
// "Files"; a path with neither stays.
QString togglePlus86(const QString &path);
// The suite's form of the window, modally over `parent`.
void ShowProgramLocationsWindow(QWidget *parent);

}  // namespace vh
