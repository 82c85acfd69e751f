#pragma once
// frmAppearance: whether the main window shows its side bar and tool bar,
// the size of its buttons and the menu font, and two schemes of these kept
// in text files beside the program to switch between two looks.  Settings
// roles "ShowDockstrip", "ShowToolBar", "ButtonSize" (0 to 4) and
// "MenuFont.Name", ".Size", ".Bold"; the file manager's variant also
// "TreeListFont.Name", ".Size", ".Bold".  DialogResult 1 after "&Accept and
// close": the caller then shows the settings on its main window.

#include <QDialog>
#include <array>

#include "common/platform/system/modal_driver.h"
#include "common/core/appearance_scheme.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vh {

struct AppearanceOptions {
  QString folder;  // the program's folder: the caption and the schemes' place
  QString schemeOne = QStringLiteral("VH_Workbench_Scheme-1.txt");
  QString schemeTwo = QStringLiteral("VH_Workbench_Scheme-2.txt");
  // The file manager's "&Tree/list font" and its three scheme lines.
  bool treeFont = false;
};
// VH_Shelver's options in its folder.
AppearanceOptions shelverAppearanceOptions(const QString &folder);

class frmAppearance : public QDialog, public ModalDriver<frmAppearance> {
 public:
  explicit frmAppearance(AppearanceOptions options, QWidget *parent = nullptr);
  // DialogResult 1 when accepted.
  static int showModal(AppearanceOptions options, QWidget *parent = nullptr);

  QCheckBox *chkDockstrip, *chkToolBar;
  std::array<QRadioButton *, 5> optSize{};  // Option1 .. Option5
  QLineEdit *txtMenuFont;
  QLineEdit *txtTreeListFont;  // the file manager's only
  QPushButton *cmdMenuFont, *cmdTreeFont;
  QGroupBox *fraSchemeOne, *fraSchemeTwo;
  QPlainTextEdit *txtSchemeOne, *txtSchemeTwo;
  QPushButton *cmdSaveToOne, *cmdSaveToTwo, *cmdSchemeOne, *cmdSchemeTwo, *cmdAccept, *cmdClose;

  // The window's present state as a scheme.
  AppearanceScheme currentScheme() const;
  // Shown in the scheme's box and written whole to its file (1 or 2).
  bool SaveScheme(int which);
  // The scheme's box applied to the settings and the controls.
  void UseScheme(int which);
  void ChooseMenuFont();
  void ChooseTreeFont();
  QString schemePath(int which) const;

 protected:
  void done(int result) override;

 private:
  void showMenuFont();
  void showFont(QLineEdit *sample, const QString &role);
  void readSchemeFile(int which);
  AppearanceOptions options_;
};

}  // namespace vh
