#pragma once
// frmParameters, "Settings": the word processor's program-wide options.  A
// check box writes its setting the moment it is clicked, a font or colour
// the moment its dialog is accepted; the program writes its settings file
// when it ends.  The settings are reached by role (the program binds each
// role to one of its lines): "PreviewHtmlAsText", "Windows10Style",
// "UseButtonColours", ... (see kParameterBoxes), the fonts "MenuFont.*",
// "ControlFont.*", "TopicalList.BarFont*" (the side bars), "LoadedFiles.Font*", "NameBox.Font*",
// the colours "ButtonColour", "CurrentFileColour", "LoadedFiles.Colour",
// "Wallpaper.File", "Wallpaper.Password" (only the protected form) and
// "SpellDictionaryFolder".

#include <QDialog>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace vh {

// The window's size, in twips, while the quote options are shown.
inline constexpr int kQuotesPlaceWidth = 4305, kQuotesPlaceHeight = 5175;

struct ParametersOptions {
  // The program's command of that name (its menu item's object name): false
  // when it has none, and the window then says the option is not available.
  std::function<bool(const QString &command)> runCommand;
  // What a chosen font, colour or menu height changes on the main window
  // at once: "MenuFont", "DockstripFont", "LoadedFilesFont", "ButtonColour",
  // "CurrentFileColour", "LoadedFilesColour", "MenuHeight" (value: rows).
  std::function<void(const QString &what, int value)> apply;
  // The program's picker: title, pattern, start path, whether a folder may
  // be taken; "" when cancelled.
  std::function<QString(QWidget *owner, const QString &title, const QString &pattern, const QString &start,
                        bool folder)>
      pick;
};

// A check box of the window: its name, caption and setting role; `atClose`
// boxes are taken only when the window closes.
struct ParameterBox {
  const char *name;
  const char *caption;
  const char *role;
  bool atClose = false;
};
extern const ParameterBox kParameterBoxes[];
extern const int kParameterBoxCount;

// The quick font dialog for one of the program's fonts ("MenuFont",
// "ControlFont", "DockstripFont", "LoadedFilesFont", "InputLineFont"),
// preset from its setting roles and stored into them when accepted; true
// when a font was chosen.
bool ChooseSettingsFont(const QString &which);

// The menu height typed in the input box: rows 14 to 27, else nullopt.
std::optional<int> menuHeightRows(const QString &answer);

class frmParameters : public QDialog, public ModalDriver<frmParameters> {
 public:
  explicit frmParameters(ParametersOptions options, QWidget *parent = nullptr);
  static void showModal(ParametersOptions options, QWidget *parent = nullptr);

  QCheckBox *box(const char *name) const;
  QRadioButton *Option1, *Option2, *Option3;             // the start window
  QRadioButton *optPaste[3];                             // the meaning of Ctrl+V
  QLineEdit *txtWallpaper, *txtReturnPassword;
  QLabel *lblSpellCheckDictLocation;
  QMenuBar *menuBar;
  QPushButton *cmdExit;

  // The quick font dialog for one of "MenuFont", "ControlFont",
  // "DockstripFont", "LoadedFilesFont", "InputLineFont".
  void ChooseFont(const QString &which);
  // "ButtonColour", "CurrentFileColour", "LoadedFilesColour".
  void ChooseColour(const QString &which);
  void MenuHeight();
  void ChooseDictionaryFolder();
  void ChooseWallpaperFile();
  // A program command; the not-available text when it has none.
  void Run(const QString &command);

 protected:
  void done(int result) override;

 private:
  void buildMenus();
  ParametersOptions options_;
  QList<QCheckBox *> boxes_;
  bool passwordTouched_ = false;
};

}  // namespace vh
